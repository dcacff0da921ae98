// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// Each call of the learner's function in a fenced process of its own, on
// Linux; judge.hpp says why.
#include "judge.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "fence.hpp"
#include "noted.hpp"

namespace linkedlistdemo {
namespace {

// The status with which the test program ends when grading asks for a fence
// that this machine cannot set up: nothing can then be graded here.
constexpr int cannotfence = 3;

// The status with which a call's process ends when the learner's code
// cannot be loaded, after saying why.
constexpr int cannotload = 4;

// How often the test program looks at a running call's memory and clock.
constexpr int lookevery = 10;  // milliseconds

// Whether a debugger holds the test program.
bool debugged() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0) {
            return std::stol(line.substr(std::string("TracerPid:").size())) != 0;
        }
    }
    return false;
}

// The test program's own file.
std::string programfile() {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) {
        throw std::runtime_error("the test program cannot find its own file");
    }
    return {path.data(), static_cast<std::size_t>(length)};
}

// The learner's code: LINKEDLISTDEMO_LEARNER where it is set (the grading
// kit sets it for each student), else the shared object beside the test
// program, NAME_mine.so for NAME_mine.
std::string learnerfile() {
    const char* const given = std::getenv("LINKEDLISTDEMO_LEARNER");
    return given != nullptr && *given != '\0' ? std::string(given) : programfile() + ".so";
}

std::string folderof(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

// Loads the learner's code and returns its learnerentry; throws where it
// cannot, with dlopen's own words.
const void* loadlearner() {
    const std::string file = learnerfile();
    void* const handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw std::runtime_error("the learner's code cannot be loaded: " + std::string(dlerror()));
    }
    const void* const entry = dlsym(handle, "learnerentry");
    if (entry == nullptr) {
        throw std::runtime_error(file + " holds no learnerentry: it is not an exercise's code");
    }
    return entry;
}

// The resident memory of a process, in bytes; 0 once it is gone.
std::size_t residentof(pid_t process) {
    std::ifstream statm("/proc/" + std::to_string(process) + "/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    if (!(statm >> size >> resident)) {
        return 0;
    }
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Copies LENGTH bytes at AT in the stopped process into the same place
// here: a copy of this process has its memory at the same addresses.
bool readback(pid_t process, void* at, std::size_t length) {
    iovec here{at, length};
    iovec there{at, length};
    return process_vm_readv(process, &here, 1, &there, 1, 0) == static_cast<ssize_t>(length);
}

// Whether the call returned, set by the fenced process and read back.
bool& returned() {
    static bool value = false;
    return value;
}

// Set in a fenced process: its end is the test program's to judge.
bool& infenced() {
    static bool value = false;
    return value;
}

// The fenced process: fences itself, loads the learner's code, calls the
// function, and stops for the test program to read what the call did. It
// never returns into the test program's code.
[[noreturn]] void fenced(int output, const std::function<void(const void*)>& call) {
    infenced() = true;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the system's own call
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0 ||
        dup2(output, STDERR_FILENO) < 0) {
        _exit(EXIT_FAILURE);
    }
    try {
        const std::string learner = learnerfile();
        const std::string program = programfile();
        fence({"/usr", "/lib", "/lib64", "/lib32", "/libx32", "/etc/ld.so.cache", "/proc/self",
               folderof(program), folderof(learner)},
              patience, std::getenv("LINKEDLISTDEMO_GRADING") != nullptr);
    } catch (const std::exception& failed) {
        const std::string said =
            std::string("the learner's code cannot be run apart here: ") + failed.what() + "\n";
        static_cast<void>(write(STDERR_FILENO, said.data(), said.size()));
        _exit(cannotfence);
    }
    const void* entry = nullptr;
    try {
        entry = loadlearner();
    } catch (const std::exception& failed) {
        const std::string said = std::string(failed.what()) + "\n";
        static_cast<void>(write(STDERR_FILENO, said.data(), said.size()));
        _exit(cannotload);
    }
    startnoting();
    call(entry);
    stopnoting();
    returned() = true;
    static_cast<void>(std::fflush(stdout));
    static_cast<void>(raise(SIGSTOP));
    _exit(EXIT_FAILURE);
}

// What a fenced process printed so far: how much, and the text, up to what
// a call may print.
struct printedsofar {
    std::size_t count = 0;
    std::string text;
};

// Keeps what the fenced process printed, up to what a call may print;
// returns false once it printed more. It is shown once the call is over,
// after the test's own words where the call failed.
bool pass(int output, printedsofar& printed) {
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t got = read(output, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return true;
        }
        const auto length = static_cast<std::size_t>(got);
        const std::size_t room = printed.count < printedmost ? printedmost - printed.count : 0;
        printed.text.append(chunk.data(), length < room ? length : room);
        printed.count += length;
        if (printed.count > printedmost) {
            return false;
        }
    }
}

// Where a sanitizer's report names a line of the learner's file, NAME.cpp,
// as exercises/NAME/NAME.cpp:LINE; empty where it names none.
std::string learnersline(const std::string& printed, const std::string& name) {
    const std::string file = "/" + name + ".cpp:";
    const std::size_t at = printed.find(file);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t digits = at + file.size();
    std::size_t end = digits;
    while (end < printed.size() && printed[end] >= '0' && printed[end] <= '9') {
        ++end;
    }
    return end == digits
               ? ""
               : "exercises/" + name + "/" + name + ".cpp:" + printed.substr(digits, end - digits);
}

std::string signalname(int number) {
    const char* const name = strsignal(number);
    return "signal " + std::to_string(number) + (name != nullptr ? std::string(", ") + name : "");
}

// What a crash means, in plain words, by the kind of fault that the
// sanitizer's report names; PRINTED is what the call printed.
std::string crashwords(const std::string& printed, const std::string& name, int signal) {
    const auto says = [&printed](const char* words) {
        return printed.find(words) != std::string::npos;
    };
    if (says("heap-use-after-free")) {
        return name +
               " followed a dangling link, to a cell that delete freed: keep the cell's next "
               "before you delete the cell";
    }
    if (says("attempting double-free")) {
        return name + " deleted a cell that was freed already: delete each cell once";
    }
    if (says("null pointer") || says("address points to the zero page")) {
        return name +
               " followed the empty link (nullptr): it read or changed ->next or ->value through "
               "a link that points at no cell, such as the next of the last cell, or the first "
               "of an empty chain";
    }
    if (says("signed integer overflow")) {
        return name + " made a number too large for its int: a signed integer overflow";
    }
    return name + " crashed (" + signalname(signal) + ")";
}

// How a fenced process that ran the call went: whether it ended or
// stopped by itself, with its status, or was stopped by the watch.
struct watched {
    bool ended = false;
    bool stopped = false;
    int status = 0;
};

// Watches the fenced process until it stops or ends, passing on what it
// prints, and stops it, with the fault said, once it prints too much, takes
// too much memory or runs too long on the clock.
watched watchcall(pid_t process, int output, std::size_t before, const std::string& name,
                  const std::string& test, printedsofar& printed, callfault& fault) {
    watched seen;
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
        pollfd ready{output, POLLIN, 0};
        static_cast<void>(poll(&ready, 1, lookevery));
        if (!pass(output, printed)) {
            fault.said = name + " printed more than " + std::to_string(printedmost >> 10U) +
                         " KB: does a loop in it print without end?";
            return seen;
        }
        if (waitpid(process, &seen.status, WNOHANG | WUNTRACED) == process) {
            seen.stopped = WIFSTOPPED(seen.status);
            seen.ended = !seen.stopped;
            return seen;
        }
        if (residentof(process) > before + memorymost) {
            fault.said = name + " took more than " + std::to_string(memorymost >> 20U) +
                         " MB of memory: does a loop in it make cells, or copies, without end?";
            return seen;
        }
        const std::chrono::duration<double> onclock = std::chrono::steady_clock::now() - started;
        if (onclock.count() > clockpatience) {
            fault.said = name + " did not return within " + std::to_string(clockpatience) +
                         " seconds on the clock";
            fault.shown = neverreturned(test);
            return seen;
        }
    }
}

// Reads back from the stopped process what the call did: false where the
// call had not returned when the process stopped.
bool readcall(pid_t process, const std::vector<changed>& kept) {
    bool read = readback(process, &returned(), sizeof(bool)) && returned();
    for (const changed& each : kept) {
        read = read && readback(process, each.at, each.size);
    }
    return read && readback(process, &notes(), sizeof(allocationnotes));
}

// The fault of a fenced process that ended by itself with STATUS, after it
// printed PRINTED.
void endedfault(int status, const std::string& name, const std::string& test,
                const std::string& printed, callfault& fault) {
    if (WIFEXITED(status)) {
        if (WEXITSTATUS(status) == cannotfence &&
            std::getenv("LINKEDLISTDEMO_GRADING") != nullptr) {
            // Nothing can be graded on this machine: the kit says so.
            std::_Exit(cannotfence);
        }
        fault.said = WEXITSTATUS(status) == cannotload
                         ? "the learner's code for " + name + " cannot be loaded, as said above"
                         : name + " ended its program (" + std::to_string(WEXITSTATUS(status)) +
                               ") before it returned: something in it called exit";
    } else if (WIFSIGNALED(status) &&
               (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL)) {
        // The kernel's limit on processor time: SIGXCPU, then SIGKILL for a
        // process that ignores it. The test program's own kill set a fault.
        fault.said = name + " did not return within " + std::to_string(patience) +
                     " seconds of processor time";
        fault.shown = neverreturned(test);
    } else {
        // The learner's line, where the sanitizer's report names one.
        fault.said = crashwords(printed, name, WTERMSIG(status));
        fault.place = learnersline(printed, name);
        fault.shown = name + " crashed (" + signalname(WTERMSIG(status)) + "), and said:\n";
    }
}

// Runs the call in a fenced process; see calllearner.
bool runfenced(const char* function, const std::string& test,
               const std::function<void(const void*)>& call, const std::vector<changed>& kept,
               callfault& fault) {
    std::array<int, 2> output{};
    if (pipe2(output.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for the call's output: " + std::string(strerror(errno)));
    }
    static_cast<void>(std::fflush(stdout));
    static_cast<void>(std::fflush(stderr));
    returned() = false;
    const std::size_t before = residentof(getpid());
    const pid_t process = fork();
    if (process < 0) {
        throw std::runtime_error("no process for the call: " + std::string(strerror(errno)));
    }
    if (process == 0) {
        close(output[0]);
        fenced(output[1], call);
    }
    close(output[1]);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the system's own call
    static_cast<void>(fcntl(output[0], F_SETFL, O_NONBLOCK));
    const std::string name = function;
    printedsofar printed;
    const watched seen = watchcall(process, output[0], before, name, test, printed, fault);
    // Stopped by itself once the call returned, or by the learner's code
    // before that, which then did not return.
    const bool read = seen.stopped && readcall(process, kept);
    if (seen.stopped && !read) {
        fault.said = name + " stopped its own process before it returned";
    }
    if (!seen.ended) {
        // Not yet waited for, so that its number is still its own.
        static_cast<void>(kill(process, SIGKILL));
        int status = 0;
        static_cast<void>(waitpid(process, &status, 0));
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the system's own call
    static_cast<void>(fcntl(output[0], F_SETFL, 0));
    static_cast<void>(pass(output[0], printed));
    close(output[0]);
    if (seen.ended) {
        endedfault(seen.status, name, test, printed.text, fault);
    }
    const bool returnedwell = !seen.ended && read && fault.said.empty();
    if (returnedwell) {
        // What a call that did its work printed, where the learner looks for it.
        static_cast<void>(write(STDOUT_FILENO, printed.text.data(), printed.text.size()));
    } else {
        // After the failure's words: the test's own lines, then the call's.
        fault.shown += printed.text;
    }
    return returnedwell;
}

}  // namespace

bool callsfenced() {
    static const bool fenced = !debugged();
    return fenced;
}

bool calllearner(const char* function, const std::string& test,
                 const std::function<void(const void*)>& call, const std::vector<changed>& kept,
                 callfault& fault) {
    if (callsfenced()) {
        return runfenced(function, test, call, kept, fault);
    }
    static const void* const entry = loadlearner();
    startnoting();
    call(entry);
    stopnoting();
    return true;
}

}  // namespace linkedlistdemo

// LeakSanitizer's check at a process's end, where the compiler has it, is
// off in a fenced process that the learner's code ends with exit: the fence
// denies the process it would start, and what a call made and left is the
// test program's to count (noted.hpp). The test program's own end is
// checked as ever.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" int __lsan_is_turned_off() {
    return linkedlistdemo::infenced() ? 1 : 0;
}
