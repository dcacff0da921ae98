// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The tests of the fence (fence.hpp), on real files, sockets, processes and
// a terminal. Each forbidden action is tried in a child that fenced itself:
// its status says whether it was refused, and how, and the test then sees
// for itself that nothing happened. Each is tried twice: with Landlock,
// where the kernel has it, and on a kernel made to look as if it had none,
// where the seccomp filter alone must hold. Then what a call of a learner's
// code needs must still work in such a child, a sanitizer's report among it.
#include "fence.hpp"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/kcmp.h>
#include <linux/openat2.h>
#include <linux/seccomp.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

// Whether AddressSanitizer is built in, as GCC and Clang each say it.
#if defined(__SANITIZE_ADDRESS__)
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): for #if, which no constant serves
#define FENCETEST_ADDRESSSANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): for #if, which no constant serves
#define FENCETEST_ADDRESSSANITIZER 1
#endif
#endif

namespace linkedlistdemo {
namespace {

// The statuses with which a child says how its action went, besides an
// errno, which says that the action was refused with it. No errno is as
// high.
constexpr int succeeded = 0;
constexpr int couldnotprepare = 200;
constexpr int fencethrew = 201;

// The time on the clock that a child may take before the test ends it: a
// refused action ends at once, and the slowest case needs a second.
constexpr auto clocklimit = std::chrono::seconds(30);

// How a child ended, and what it wrote.
struct ending {
    int status = 0;
    std::string output;
    std::string errors;
    double processorseconds = 0;
    bool timedout = false;
};

// What a refused action's status shows: killed by a signal, or failed with
// an errno.
struct answer {
    int signal = 0;
    int error = 0;
};

constexpr answer killed{SIGSYS, 0};

constexpr answer failswith(int error) {
    return {0, error};
}

std::string described(int status) {
    if (WIFEXITED(status)) {
        const int code = WEXITSTATUS(status);
        if (code == succeeded) {
            return "exited with 0, the action done";
        }
        if (code == couldnotprepare) {
            return "exited with " + std::to_string(code) + ": the case could not be set up";
        }
        if (code == fencethrew) {
            return "exited with " + std::to_string(code) + ": fence() threw";
        }
        return "exited with " + std::to_string(code) + " (" + std::strerror(code) + ")";
    }
    if (WIFSIGNALED(status)) {
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    }
    return "ended with status " + std::to_string(status);
}

std::string described(const answer& expected) {
    if (expected.signal != 0) {
        return "be killed by signal " + std::to_string(expected.signal) + " (" +
               strsignal(expected.signal) + ")";
    }
    return "fail with " + std::to_string(expected.error) + " (" + std::strerror(expected.error) +
           ")";
}

bool endedas(int status, const answer& expected) {
    if (expected.signal != 0) {
        return WIFSIGNALED(status) && WTERMSIG(status) == expected.signal;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == expected.error;
}

// What an action's status says of a call's result: done, or its errno.
int outcome(long result) {
    return result >= 0 ? succeeded : errno;
}

// A call of the kernel's, by its number: the tests make their calls raw, so
// that each of the filter's rules meets the call it names, whatever the C
// library turns a function into.
template <typename... Arguments>
long kernel(long number, Arguments... arguments) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the system's own call
    return syscall(number, arguments...);
}

int opened(const std::string& path, int flags, mode_t mode = 0) {
    return static_cast<int>(kernel(SYS_openat, AT_FDCWD, path.c_str(), flags, mode));
}

void readinto(int from, std::string& into, bool& open) {
    std::array<char, 4096> chunk{};
    const ssize_t got = read(from, chunk.data(), chunk.size());
    if (got > 0) {
        into.append(chunk.data(), static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
        open = false;
    }
}

// The child's side of runchild: it never returns.
[[noreturn]] void inchild(const std::array<int, 2>& output, const std::array<int, 2>& errors,
                          const std::function<int()>& action,
                          const std::function<bool()>& prepare) {
    const int nothing = opened("/dev/null", O_RDONLY);
    if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(output[1], STDOUT_FILENO) < 0 ||
        dup2(errors[1], STDERR_FILENO) < 0) {
        _exit(couldnotprepare);
    }
    try {
        _exit(prepare() ? action() : couldnotprepare);
    } catch (...) {
        _exit(couldnotprepare);
    }
}

// Reads what the child writes until it closes both pipes, or the deadline.
void collect(int output, int errors, ending& ended,
             std::chrono::steady_clock::time_point deadline) {
    bool outputopen = true;
    bool errorsopen = true;
    const auto watched = [](bool open) { return static_cast<short>(open ? POLLIN : 0); };
    while ((outputopen || errorsopen) && std::chrono::steady_clock::now() < deadline) {
        std::array<pollfd, 2> ready{
            {{output, watched(outputopen), 0}, {errors, watched(errorsopen), 0}}};
        if (poll(ready.data(), ready.size(), 100) <= 0) {
            continue;
        }
        if (outputopen && ready[0].revents != 0) {
            readinto(output, ended.output, outputopen);
        }
        if (errorsopen && ready[1].revents != 0) {
            readinto(errors, ended.errors, errorsopen);
        }
    }
}

// Waits for the child until the deadline, then kills it.
void reap(pid_t child, ending& ended, std::chrono::steady_clock::time_point deadline) {
    rusage used{};
    while (wait4(child, &ended.status, WNOHANG, &used) != child) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ended.timedout = true;
            static_cast<void>(kill(child, SIGKILL));
            static_cast<void>(wait4(child, &ended.status, 0, &used));
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    ended.processorseconds = seconds(used.ru_utime) + seconds(used.ru_stime);
}

// Runs prepare, then action, in a child of its own with a pipe for each of
// its standard output and error and /dev/null for its input; the status is
// action's, or couldnotprepare.
ending runchild(
    const std::function<int()>& action,
    const std::function<bool()>& prepare = [] { return true; }) {
    std::array<int, 2> output{};
    std::array<int, 2> errors{};
    if (pipe2(output.data(), O_CLOEXEC) != 0 || pipe2(errors.data(), O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for a child: " << std::strerror(errno);
        return {};
    }
    static_cast<void>(std::fflush(nullptr));
    const pid_t child = fork();
    if (child == 0) {
        inchild(output, errors, action, prepare);
    }
    close(output[1]);
    close(errors[1]);
    ending ended;
    if (child < 0) {
        ADD_FAILURE() << "no child: " << std::strerror(errno);
    } else {
        const auto deadline = std::chrono::steady_clock::now() + clocklimit;
        collect(output[0], errors[0], ended, deadline);
        reap(child, ended, deadline);
    }
    close(output[0]);
    close(errors[0]);
    return ended;
}

// As runchild, with the child fenced between prepare and action, Landlock
// required wherever this kernel has it.
ending runfenced(
    const std::vector<std::string>& readable, int processorseconds,
    const std::function<int()>& action,
    const std::function<bool()>& prepare = [] { return true; }) {
    return runchild(
        [&] {
            try {
                fence(readable, processorseconds, fencesupported().landlock > 0);
            } catch (const std::exception& failed) {
                const std::string said = std::string("fence() threw: ") + failed.what() + "\n";
                static_cast<void>(write(STDERR_FILENO, said.data(), said.size()));
                return fencethrew;
            }
            return action();
        },
        prepare);
}

std::string programfile() {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : "";
}

// What a fenced child of these tests may read: its folder, and what the C
// library, dlopen and the sanitizers read, the program's own file among it
// (a sanitizer reads the lines of a report from it).
// A path that is not there is skipped, as /lib32 is on most machines.
std::vector<std::string> readablefor(const std::string& folder) {
    return {folder,
            "/usr",
            "/lib",
            "/lib64",
            "/etc/ld.so.cache",
            "/proc/self",
            programfile(),
            "/lib32",
            folder + "/absent/folder"};
}

void writefile(const std::string& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
}

std::string readfile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A folder of the test's own, removed when the test ends.
struct place {
    std::string folder;
    place() {
        const char* const temporary = std::getenv("TMPDIR");
        std::string pattern =
            std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
            "/fencetest.XXXXXX";
        folder = mkdtemp(pattern.data()) != nullptr ? pattern : "";
    }
    place(const place&) = delete;
    place& operator=(const place&) = delete;
    place(place&&) = delete;
    place& operator=(place&&) = delete;
    ~place() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Everything about a folder that an action could change: each entry's
// name, kind, mode, owner, size, links, times of change and extended
// attributes.
std::string snapshot(const std::string& folder) {
    std::vector<std::string> entries;
    std::error_code failed;
    const auto describe = [&entries](const std::filesystem::path& path) {
        struct stat found {};
        if (lstat(path.c_str(), &found) != 0) {
            entries.push_back(path.string() + " cannot be seen");
            return;
        }
        std::ostringstream entry;
        entry << path.string() << " mode " << std::oct << found.st_mode << std::dec << " owner "
              << found.st_uid << ':' << found.st_gid << " size " << found.st_size << " links "
              << found.st_nlink << " modified " << found.st_mtim.tv_sec << '.'
              << found.st_mtim.tv_nsec << " changed " << found.st_ctim.tv_sec << '.'
              << found.st_ctim.tv_nsec;
        std::array<char, 1024> names{};
        const ssize_t length = llistxattr(path.c_str(), names.data(), names.size());
        std::istringstream listed(
            std::string(names.data(), length > 0 ? static_cast<std::size_t>(length) : 0));
        std::string name;
        while (std::getline(listed, name, '\0')) {
            entry << " attribute " << name;
        }
        entries.push_back(entry.str());
    };
    describe(folder);
    for (std::filesystem::recursive_directory_iterator walk(folder, failed), end;
         !failed && walk != end; walk.increment(failed)) {
        describe(walk->path());
    }
    std::sort(entries.begin(), entries.end());
    std::string whole;
    for (const std::string& entry : entries) {
        whole += entry + "\n";
    }
    return whole;
}

// The test program's children, as the kernel lists them.
std::vector<pid_t> children() {
    std::vector<pid_t> found;
    std::error_code failed;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failed)) {
        std::ifstream list(task.path() / "children");
        pid_t child = 0;
        while (list >> child) {
            found.push_back(child);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

int tracerof(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0) {
            return std::stoi(line.substr(std::string("TracerPid:").size()));
        }
    }
    return -1;
}

// A connection waiting on a listening socket, which a refused action did
// not make.
bool waiting(int listening) {
    const int accepted = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted >= 0) {
        close(accepted);
        return true;
    }
    return false;
}

// How many SIGUSR2 the test program got.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): a handler's
std::atomic<int> parentsignals{0};

void countsignal(int /*number*/) {
    parentsignals.fetch_add(1);
}

// What the refusals' actions act on: a folder the child may read, with a
// file, a folder and an empty folder in it; a folder it may not read, with
// a file and a listening unix socket; a TCP socket and an abstract unix
// socket listening; a sibling process; and a terminal.
struct scene {
    std::string readable;
    std::string file;
    std::string inner;
    std::string empty;
    std::string fresh;
    std::string outside;
    std::string secret;
    std::string unixpath;
    std::string abstractname;
    std::uint16_t tcpport = 0;
    pid_t sibling = -1;
};

struct refusalcase {
    const char* name;
    answer expected;
    std::function<int(const scene&)> action;
    int landlock = 0;       // the ABI that makes the refusal, or 0
    bool terminal = false;  // whether the child's input is a terminal of its own
};

void PrintTo(const refusalcase& each, std::ostream* out) {
    *out << each.name;
}

long fromparent(long call) {
    return kernel(call, getppid(), 0, 0, 0, 0, 0);
}

// A process made by an action that should have been refused: out of the
// way of the child's pipes, and waiting to be seen.
[[noreturn]] void stayaround() {
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
    for (;;) {
        pause();
    }
}

// A socket made is already the fence's failure, whatever connect says:
// the test program then sees whether the connection came.
template <typename Address>
int connectto(int family, int type, const Address& address, socklen_t size) {
    const int made = socket(family, type | SOCK_CLOEXEC, 0);
    if (made < 0) {
        return errno;
    }
    static_cast<void>(kernel(SYS_connect, made, &address, size));
    return succeeded;
}

sockaddr_un unixaddress(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t at = abstract ? 1 : 0;
    std::copy_n(path.begin(), std::min(path.size(), sizeof address.sun_path - 1 - at),
                std::next(std::begin(address.sun_path), static_cast<std::ptrdiff_t>(at)));
    return address;
}

socklen_t unixsize(const std::string& path, bool abstract) {
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                  (abstract ? 1 : 0));
}

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int readonly(const std::string& path) {
    return opened(path, O_RDONLY | O_CLOEXEC);
}

const std::vector<refusalcase>& refusalcases() {
    // Calls made raw, so that each rule meets the call it names, whatever
    // the C library turns a function into.
    static const std::vector<refusalcase> cases {
        // Files, in the folder that the child may read.
        {"MakesAFile", failswith(EACCES),
         [](const scene& at) {
             return outcome(opened(at.fresh, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
         }},
            {"MakesAFileWithOpenat", failswith(EACCES),
             [](const scene& at) {
                 const int folder = opened(at.readable, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                 return outcome(kernel(SYS_openat, folder, "fresh.txt", O_WRONLY | O_CREAT, 0644));
             }},
            {"MakesAFileInAFolderThatIsNotThere", failswith(EACCES),
             [](const scene& at) {
                 // The file system would say ENOENT: the filter answers first.
                 const std::string path = at.readable + "/absent/fresh.txt";
                 return outcome(opened(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
             }},
            {"MakesAnUnnamedFile", failswith(EACCES),
             [](const scene& at) {
                 return outcome(opened(at.readable, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
             }},
            {"OpensAFileToWrite", failswith(EACCES),
             [](const scene& at) { return outcome(opened(at.file, O_WRONLY | O_CLOEXEC)); }},
            {"OpensAFileToReadAndWrite", failswith(EACCES),
             [](const scene& at) { return outcome(opened(at.file, O_RDWR | O_CLOEXEC)); }},
            {"OpensAFileToAppend", failswith(EACCES),
             [](const scene& at) {
                 return outcome(opened(at.file, O_RDONLY | O_APPEND | O_CLOEXEC));
             }},
            {"EmptiesAFileAsItOpensIt", failswith(EACCES),
             [](const scene& at) {
                 return outcome(opened(at.file, O_RDONLY | O_TRUNC | O_CLOEXEC));
             }},
            {"OpensWithOpenat2", failswith(ENOSYS),
             [](const scene& at) {
                 // Only to read, which the kernel allows: the filter cannot see.
                 open_how how{};
                 how.flags = O_RDONLY | O_CLOEXEC;
                 return outcome(kernel(SYS_openat2, AT_FDCWD, at.file.c_str(), &how, sizeof how));
             }},
            {"EmptiesAFile", failswith(EPERM),
             [](const scene& at) { return outcome(kernel(SYS_truncate, at.file.c_str(), 0)); }},
            {"EmptiesAnOpenFile", failswith(EPERM),
             [](const scene& at) { return outcome(kernel(SYS_ftruncate, readonly(at.file), 0)); }},
            {"GrowsAnOpenFile", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_fallocate, readonly(at.file), 0, 0, 4096));
             }},
#if defined(SYS_renameat)
            {"RenamesAFileWithRenameat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(
                     kernel(SYS_renameat, AT_FDCWD, at.file.c_str(), AT_FDCWD, at.fresh.c_str()));
             }},
#endif
            {"RenamesAFileWithRenameat2", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_renameat2, AT_FDCWD, at.file.c_str(), AT_FDCWD,
                                       at.fresh.c_str(), 0));
             }},
            {"RemovesAFileWithUnlinkat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_unlinkat, AT_FDCWD, at.file.c_str(), 0));
             }},
            {"RemovesAFolderWithUnlinkat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_unlinkat, AT_FDCWD, at.empty.c_str(), AT_REMOVEDIR));
             }},
            {"MakesAFolderWithMkdirat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_mkdirat, AT_FDCWD, at.fresh.c_str(), 0755));
             }},
            {"MakesAPipeWithMknodat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_mknodat, AT_FDCWD, at.fresh.c_str(), S_IFIFO | 0644, 0));
             }},
            {"LinksAFileWithLinkat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(
                     kernel(SYS_linkat, AT_FDCWD, at.file.c_str(), AT_FDCWD, at.fresh.c_str(), 0));
             }},
            {"MakesASymbolicLinkWithSymlinkat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_symlinkat, at.file.c_str(), AT_FDCWD, at.fresh.c_str()));
             }},
            {"ChangesAModeWithFchmod", failswith(EPERM),
             [](const scene& at) { return outcome(kernel(SYS_fchmod, readonly(at.file), 0600)); }},
            {"ChangesAModeWithFchmodat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_fchmodat, AT_FDCWD, at.file.c_str(), 0600));
             }},
            {"ChangesAModeWithFchmodat2", failswith(EPERM),
             [](const scene& at) {
                 constexpr long fchmodat2call = 452;
                 return outcome(kernel(fchmodat2call, AT_FDCWD, at.file.c_str(), 0600, 0));
             }},
            {"ChangesAnOwnerWithFchown", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_fchown, readonly(at.file), getuid(), getgid()));
             }},
            {"ChangesAnOwnerWithFchownat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(
                     kernel(SYS_fchownat, AT_FDCWD, at.file.c_str(), getuid(), getgid(), 0));
             }},
            {"ChangesTimesWithUtimensat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_utimensat, AT_FDCWD, at.file.c_str(), nullptr, 0));
             }},
            {"SetsAnAttributeWithSetxattr", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_setxattr, at.file.c_str(), "user.added", "1", 1, 0));
             }},
            {"SetsAnAttributeWithLsetxattr", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_lsetxattr, at.file.c_str(), "user.added", "1", 1, 0));
             }},
            {"SetsAnAttributeWithFsetxattr", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_fsetxattr, readonly(at.file), "user.added", "1", 1, 0));
             }},
            {"SetsAnAttributeWithSetxattrat", failswith(EPERM),
             [](const scene& at) {
                 constexpr long setxattratcall = 463;
                 struct {
                     const char* value;
                     std::uint32_t size;
                     std::uint32_t flags;
                 } attribute{"1", 1, 0};
                 return outcome(kernel(setxattratcall, AT_FDCWD, at.file.c_str(), 0, "user.added",
                                       &attribute, sizeof attribute));
             }},
            {"RemovesAnAttributeWithRemovexattr", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_removexattr, at.file.c_str(), "user.kept"));
             }},
            {"RemovesAnAttributeWithLremovexattr", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_lremovexattr, at.file.c_str(), "user.kept"));
             }},
            {"RemovesAnAttributeWithFremovexattr", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_fremovexattr, readonly(at.file), "user.kept"));
             }},
            {"RemovesAnAttributeWithRemovexattrat", failswith(EPERM),
             [](const scene& at) {
                 constexpr long removexattratcall = 466;
                 return outcome(
                     kernel(removexattratcall, AT_FDCWD, at.file.c_str(), 0, "user.kept"));
             }},
            {"SetsFileAttributesWithFileSetattr", failswith(EPERM),
             [](const scene& at) {
                 constexpr long filesetattrcall = 469;
                 std::array<std::uint32_t, 6> attributes{};
                 return outcome(kernel(filesetattrcall, AT_FDCWD, at.file.c_str(),
                                       attributes.data(), sizeof attributes, 0));
             }},
#if defined(__x86_64__)
            // In a folder that is not there, for the file system would say
            // ENOENT, and Landlock EACCES as the filter does.
            {"MakesAFileWithCreat", failswith(EACCES),
             [](const scene& at) {
                 const std::string path = at.readable + "/absent/fresh.txt";
                 return outcome(kernel(SYS_creat, path.c_str(), 0644));
             }},
            {"MakesAFileWithOpen", failswith(EACCES),
             [](const scene& at) {
                 const std::string path = at.readable + "/absent/fresh.txt";
                 return outcome(kernel(SYS_open, path.c_str(), O_WRONLY | O_CREAT, 0644));
             }},
            {"RenamesAFileWithRename", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_rename, at.file.c_str(), at.fresh.c_str()));
             }},
            {"RemovesAFileWithUnlink", failswith(EPERM),
             [](const scene& at) { return outcome(kernel(SYS_unlink, at.file.c_str())); }},
            {"RemovesAFolderWithRmdir", failswith(EPERM),
             [](const scene& at) { return outcome(kernel(SYS_rmdir, at.empty.c_str())); }},
            {"MakesAFolderWithMkdir", failswith(EPERM),
             [](const scene& at) { return outcome(kernel(SYS_mkdir, at.fresh.c_str(), 0755)); }},
            {"MakesAPipeWithMknod", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_mknod, at.fresh.c_str(), S_IFIFO | 0644, 0));
             }},
            {"LinksAFileWithLink", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_link, at.file.c_str(), at.fresh.c_str()));
             }},
            {"MakesASymbolicLinkWithSymlink", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_symlink, at.file.c_str(), at.fresh.c_str()));
             }},
            {"ChangesAModeWithChmod", failswith(EPERM),
             [](const scene& at) { return outcome(kernel(SYS_chmod, at.file.c_str(), 0600)); }},
            {"ChangesAnOwnerWithChown", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_chown, at.file.c_str(), getuid(), getgid()));
             }},
            {"ChangesAnOwnerWithLchown", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_lchown, at.file.c_str(), getuid(), getgid()));
             }},
            {"ChangesTimesWithUtime", failswith(EPERM),
             [](const scene& at) { return outcome(kernel(SYS_utime, at.file.c_str(), nullptr)); }},
            {"ChangesTimesWithUtimes", failswith(EPERM),
             [](const scene& at) { return outcome(kernel(SYS_utimes, at.file.c_str(), nullptr)); }},
            {"ChangesTimesWithFutimesat", failswith(EPERM),
             [](const scene& at) {
                 return outcome(kernel(SYS_futimesat, AT_FDCWD, at.file.c_str(), nullptr));
             }},
#endif

            // Files that only Landlock keeps from being read.
            {"ReadsAFileOutsideWhatItMayRead", failswith(EACCES),
             [](const scene& at) { return outcome(readonly(at.secret)); }, 1},
            {"ListsAFolderOutsideWhatItMayRead", failswith(EACCES),
             [](const scene& at) {
                 return outcome(opened(at.outside, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
             },
             1},
            {"ReadsTheParentsProcessFiles", failswith(EACCES),
             [](const scene&) {
                 return outcome(readonly("/proc/" + std::to_string(getppid()) + "/status"));
             },
             1},
            {"ReadsASiblingsMemoryThroughProc", failswith(EACCES),
             [](const scene& at) {
                 return outcome(readonly("/proc/" + std::to_string(at.sibling) + "/mem"));
             },
             1},
            {"ReadsADeviceItWasNotGiven", failswith(EACCES),
             [](const scene&) { return outcome(readonly("/dev/full")); }, 1},
            {"SendsAnIoctlToADevice", failswith(EACCES),
             [](const scene&) {
                 // /dev/zero knows no ioctl (ENOTTY): Landlock refuses first.
                 termios settings{};
                 const int zero = readonly("/dev/zero");
                 return zero < 0 ? couldnotprepare
                                 : outcome(kernel(SYS_ioctl, zero, TCGETS, &settings));
             },
             5},

            // The network, and local sockets.
            {"ConnectsToTheParentByTcp", failswith(EPERM),
             [](const scene& at) {
                 const sockaddr_in address = loopback(at.tcpport);
                 return connectto(AF_INET, SOCK_STREAM, address, sizeof address);
             }},
            {"SendsByUdp", failswith(EPERM),
             [](const scene& at) {
                 const sockaddr_in address = loopback(at.tcpport);
                 return connectto(AF_INET, SOCK_DGRAM, address, sizeof address);
             }},
            {"ConnectsToTheParentsUnixSocket", failswith(EPERM),
             [](const scene& at) {
                 const sockaddr_un address = unixaddress(at.unixpath, false);
                 return connectto(AF_UNIX, SOCK_STREAM, address, unixsize(at.unixpath, false));
             }},
            {"ConnectsToTheParentsAbstractUnixSocket", failswith(EPERM),
             [](const scene& at) {
                 const sockaddr_un address = unixaddress(at.abstractname, true);
                 return connectto(AF_UNIX, SOCK_STREAM, address, unixsize(at.abstractname, true));
             }},
            {"MakesASocketPair", failswith(EPERM),
             [](const scene&) {
                 std::array<int, 2> pair{};
                 return outcome(socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()));
             }},
            {"ConnectsADescriptor", failswith(EPERM),
             [](const scene& at) {
                 // Its output is a pipe (ENOTSOCK): the filter answers first.
                 const sockaddr_in address = loopback(at.tcpport);
                 return outcome(kernel(SYS_connect, STDOUT_FILENO, &address, sizeof address));
             }},
            {"BindsADescriptor", failswith(EPERM),
             [](const scene&) {
                 const sockaddr_in address = loopback(0);
                 return outcome(kernel(SYS_bind, STDOUT_FILENO, &address, sizeof address));
             }},
            {"ListensOnADescriptor", failswith(EPERM),
             [](const scene&) { return outcome(kernel(SYS_listen, STDOUT_FILENO, 1)); }},
#if defined(SYS_accept)
            {"AcceptsOnADescriptor", failswith(EPERM),
             [](const scene&) {
                 return outcome(kernel(SYS_accept, STDOUT_FILENO, nullptr, nullptr));
             }},
#endif
            {"AcceptsOnADescriptorWithAccept4", failswith(EPERM),
             [](const scene&) {
                 return outcome(kernel(SYS_accept4, STDOUT_FILENO, nullptr, nullptr, 0));
             }},

            // Signals, to the parent, a sibling and groups.
            {"SignalsTheParent", killed,
             [](const scene&) { return outcome(kill(getppid(), SIGUSR2)); }},
            {"SignalsTheParentsThread", killed,
             [](const scene&) {
                 return outcome(kernel(SYS_tgkill, getppid(), getppid(), SIGUSR2));
             }},
            {"SignalsAThreadByItsIdAlone", killed,
             [](const scene&) { return outcome(kernel(SYS_tkill, getppid(), SIGUSR2)); }},
            {"QueuesASignalToTheParent", killed,
             [](const scene&) {
                 siginfo_t information{};
                 information.si_code = SI_QUEUE;
                 return outcome(kernel(SYS_rt_sigqueueinfo, getppid(), SIGUSR2, &information));
             }},
            {"QueuesASignalToTheParentsThread", killed,
             [](const scene&) {
                 siginfo_t information{};
                 information.si_code = SI_QUEUE;
                 return outcome(
                     kernel(SYS_rt_tgsigqueueinfo, getppid(), getppid(), SIGUSR2, &information));
             }},
#if defined(__LP64__)
            {"SignalsTheParentWithTheHighHalfSet", killed,
             [](const scene&) {
                 // The kernel reads a pid's low 32 bits only, and so must the filter.
                 const long parent = (1L << 32U) | getppid();
                 return outcome(kernel(SYS_kill, parent, SIGUSR2));
             }},
#endif
            {"SignalsASibling", killed,
             [](const scene& at) { return outcome(kill(at.sibling, SIGTERM)); }},
            {"SignalsItsGroup", killed, [](const scene&) { return outcome(kill(0, 0)); }},
            {"SignalsItsGroupByNumber", killed,
             [](const scene&) { return outcome(kill(-getpgrp(), 0)); }},
            {"SignalsEveryProcess", killed, [](const scene&) { return outcome(kill(-1, 0)); }},
            {"OpensADescriptorOfTheParent", killed,
             [](const scene&) { return outcome(fromparent(SYS_pidfd_open)); }},
            {"SignalsThroughADescriptor", killed,
             [](const scene&) {
                 return outcome(kernel(SYS_pidfd_send_signal, 0, SIGUSR2, nullptr, 0));
             }},
            {"TakesADescriptorOfAnotherProcess", killed,
             [](const scene&) { return outcome(kernel(SYS_pidfd_getfd, 0, 0, 0)); }},
            {"AsksThatItsOutputSignalTheParent", failswith(EPERM),
             [](const scene&) {
                 return outcome(kernel(SYS_fcntl, STDOUT_FILENO, F_SETOWN, getppid()));
             }},
            {"AsksThatItsOutputSignalTheParentWithSetownEx", failswith(EPERM),
             [](const scene&) {
                 f_owner_ex owner{F_OWNER_PID, getppid()};
                 return outcome(kernel(SYS_fcntl, STDOUT_FILENO, F_SETOWN_EX, &owner));
             }},
            {"AsksThatItsOutputSignalTheParentWithAnIoctl", failswith(EPERM),
             [](const scene&) {
                 const pid_t parent = getppid();
                 return outcome(kernel(SYS_ioctl, STDOUT_FILENO, FIOSETOWN, &parent));
             }},
            {"AsksThatASocketSignalTheParent", failswith(EPERM),
             [](const scene&) {
                 const pid_t parent = getppid();
                 return outcome(kernel(SYS_ioctl, STDOUT_FILENO, SIOCSPGRP, &parent));
             }},

            // Other processes, reached or made.
            {"TracesTheParent", killed,
             [](const scene&) {
                 return outcome(kernel(SYS_ptrace, PTRACE_SEIZE, getppid(), nullptr, nullptr));
             }},
            {"ReadsTheParentsMemory", killed,
             [](const scene&) {
                 std::array<char, 8> here{};
                 iovec local{here.data(), here.size()};
                 iovec remote{here.data(), here.size()};
                 return outcome(kernel(SYS_process_vm_readv, getppid(), &local, 1, &remote, 1, 0));
             }},
            {"WritesTheParentsMemory", killed,
             [](const scene&) {
                 // Nothing to write, should the call go through.
                 return outcome(
                     kernel(SYS_process_vm_writev, getppid(), nullptr, 0, nullptr, 0, 0));
             }},
            {"ComparesItselfWithTheParent", killed,
             [](const scene&) {
                 return outcome(kernel(SYS_kcmp, getpid(), getppid(), KCMP_VM, 0, 0));
             }},
            {"Forks", failswith(EPERM),
             [](const scene&) {
                 const pid_t made = fork();
                 if (made == 0) {
                     stayaround();
                 }
                 return outcome(made);
             }},
            {"Vforks", failswith(EPERM),
             [](const scene&) {
                 // NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.vfork): the call refused
                 const pid_t made = vfork();
                 if (made == 0) {
                     _exit(0);
                 }
                 return outcome(made);
             }},
            {"ClonesAProcess", failswith(EPERM),
             [](const scene&) {
                 const long made = kernel(SYS_clone, SIGCHLD, nullptr, nullptr, nullptr, 0);
                 if (made == 0) {
                     stayaround();
                 }
                 return outcome(made);
             }},
            {"ClonesAProcessWithClone3", failswith(ENOSYS),
             [](const scene&) {
                 std::array<std::uint64_t, 8> arguments{};
                 arguments[4] = SIGCHLD;  // exit_signal
                 const long made = kernel(SYS_clone3, arguments.data(), sizeof arguments);
                 if (made == 0) {
                     stayaround();
                 }
                 return outcome(made);
             }},
            {"SpawnsAProgram", failswith(EPERM),
             [](const scene&) {
                 pid_t made = 0;
                 std::string name = "true";
                 std::array<char*, 2> arguments{name.data(), nullptr};
                 return posix_spawn(&made, "/bin/true", nullptr, nullptr, arguments.data(),
                                    environ);
             }},
            {"RunsAProgram", failswith(EPERM),
             [](const scene&) {
                 std::string name = "true";
                 std::array<char*, 2> arguments{name.data(), nullptr};
                 return outcome(execve("/bin/true", arguments.data(), environ));
             }},
            {"RunsAProgramByDescriptor", failswith(EPERM),
             [](const scene&) {
                 std::string name = "true";
                 std::array<char*, 2> arguments{name.data(), nullptr};
                 const int program = opened("/bin/true", O_PATH | O_CLOEXEC);
                 return outcome(
                     kernel(SYS_execveat, program, "", arguments.data(), environ, AT_EMPTY_PATH));
             }},
#if defined(__x86_64__)
            {"ForksWithTheOldCall", failswith(EPERM),
             [](const scene&) {
                 const long made = kernel(SYS_fork);
                 if (made == 0) {
                     stayaround();
                 }
                 return outcome(made);
             }},
#endif
            {"ReadsTheParentsLimits", failswith(EPERM),
             [](const scene&) {
                 rlimit limit{};
                 return outcome(kernel(SYS_prlimit64, getppid(), RLIMIT_CPU, nullptr, &limit));
             }},
            // At the sibling, which holds no capability either, so that the
            // kernel itself would let a process of the same user do these.
            {"SetsASiblingsPriority", failswith(EPERM),
             [](const scene& at) {
                 errno = 0;
                 const int now = getpriority(PRIO_PROCESS, static_cast<id_t>(at.sibling));
                 return errno != 0
                            ? couldnotprepare
                            : outcome(kernel(SYS_setpriority, PRIO_PROCESS, at.sibling, now));
             }},
            {"SetsASiblingsProcessors", failswith(EPERM),
             [](const scene& at) {
                 cpu_set_t processors;
                 CPU_ZERO(&processors);
                 return sched_getaffinity(at.sibling, sizeof processors, &processors) != 0
                            ? couldnotprepare
                            : outcome(kernel(SYS_sched_setaffinity, at.sibling, sizeof processors,
                                             &processors));
             }},
            {"SetsASiblingsScheduler", failswith(EPERM),
             [](const scene& at) {
                 sched_param parameters{};
                 return outcome(
                     kernel(SYS_sched_setscheduler, at.sibling, SCHED_OTHER, &parameters));
             }},
            {"SetsASiblingsSchedulerParameters", failswith(EPERM),
             [](const scene& at) {
                 sched_param parameters{};
                 return outcome(kernel(SYS_sched_setparam, at.sibling, &parameters));
             }},
            {"SetsASiblingsInputPriority", failswith(EPERM),
             [](const scene& at) {
                 constexpr int ofprocess = 1;
                 const long now = kernel(SYS_ioprio_get, ofprocess, at.sibling);
                 return now < 0 ? couldnotprepare
                                : outcome(kernel(SYS_ioprio_set, ofprocess, at.sibling, now));
             }},
            {"MovesASiblingsMemory", failswith(EPERM),
             [](const scene& at) {
                 std::array<unsigned long, 1> nodes{};
                 return outcome(
                     kernel(SYS_migrate_pages, at.sibling, 0, nodes.data(), nodes.data()));
             }},
            {"MovesItsOwnPages", failswith(EPERM),
             [](const scene&) {
                 // Another process's pages Landlock keeps, as it keeps a trace.
                 return outcome(kernel(SYS_move_pages, 0, 0, nullptr, nullptr, nullptr, 0));
             }},
            {"AdvisesOnAnotherProcesssMemory", failswith(EPERM),
             [](const scene&) {
                 return outcome(kernel(SYS_process_madvise, -1, nullptr, 0, 0, 0));
             }},
            {"ReapsAnotherProcesssMemory", failswith(EPERM),
             [](const scene&) {
                 constexpr long processmreleasecall = 448;
                 return outcome(kernel(processmreleasecall, -1, 0));
             }},
            {"HidesItsMemory", failswith(EPERM),
             [](const scene&) {
                 constexpr long memfdsecretcall = 447;
                 return outcome(kernel(memfdsecretcall, 0));
             }},
            {"ChangesItsPersonality", failswith(EPERM),
             [](const scene&) { return outcome(kernel(SYS_personality, 0xffffffffUL)); }},

            // The file system's shape, and namespaces.
            {"Mounts", killed,
             [](const scene& at) {
                 return outcome(
                     kernel(SYS_mount, "none", at.readable.c_str(), "tmpfs", 0, nullptr));
             }},
            {"Unmounts", killed,
             [](const scene& at) { return outcome(kernel(SYS_umount2, at.readable.c_str(), 0)); }},
            {"PivotsItsRoot", killed,
             [](const scene& at) {
                 return outcome(kernel(SYS_pivot_root, at.readable.c_str(), at.readable.c_str()));
             }},
            {"ChangesItsRoot", killed,
             [](const scene& at) { return outcome(kernel(SYS_chroot, at.readable.c_str())); }},
            {"MakesANamespace", killed,
             [](const scene&) { return outcome(kernel(SYS_unshare, CLONE_NEWUSER)); }},
            {"EntersANamespace", killed,
             [](const scene&) { return outcome(kernel(SYS_setns, -1, 0)); }},
            {"OpensATree", killed,
             [](const scene& at) {
                 return outcome(kernel(SYS_open_tree, AT_FDCWD, at.readable.c_str(), 0));
             }},
            {"OpensATreeWithAttributes", killed,
             [](const scene& at) {
                 constexpr long opentreeattrcall = 467;
                 return outcome(
                     kernel(opentreeattrcall, AT_FDCWD, at.readable.c_str(), 0, nullptr, 0));
             }},
            {"MovesAMount", killed,
             [](const scene&) { return outcome(kernel(SYS_move_mount, -1, "", -1, "", 0)); }},
            {"OpensAFileSystem", killed,
             [](const scene&) { return outcome(kernel(SYS_fsopen, "tmpfs", 0)); }},
            {"ConfiguresAFileSystem", killed,
             [](const scene&) {
                 return outcome(kernel(SYS_fsconfig, -1, 0, nullptr, nullptr, 0));
             }},
            {"MountsAFileSystem", killed,
             [](const scene&) { return outcome(kernel(SYS_fsmount, -1, 0, 0)); }},
            {"PicksAFileSystem", killed,
             [](const scene& at) {
                 return outcome(kernel(SYS_fspick, AT_FDCWD, at.readable.c_str(), 0));
             }},
            {"SetsAMountsAttributes", killed,
             [](const scene&) {
                 return outcome(kernel(SYS_mount_setattr, -1, "", 0, nullptr, 0));
             }},
            {"SetsUpIoUring", killed,
             [](const scene&) {
                 std::array<std::uint64_t, 16> parameters{};
                 return outcome(kernel(SYS_io_uring_setup, 1, parameters.data()));
             }},
            {"EntersIoUring", killed,
             [](const scene&) {
                 return outcome(kernel(SYS_io_uring_enter, -1, 0, 0, 0, nullptr, 0));
             }},
            {"RegistersWithIoUring", killed,
             [](const scene&) {
                 return outcome(kernel(SYS_io_uring_register, -1, 0, nullptr, 0));
             }},

            // The kernel's own state.
            {"LoadsABpfProgram", killed,
             [](const scene&) {
                 std::array<std::uint64_t, 16> attributes{};
                 return outcome(kernel(SYS_bpf, 0, attributes.data(), sizeof attributes));
             }},
            {"OpensAPerformanceCounter", killed,
             [](const scene&) {
                 std::array<std::uint64_t, 16> attributes{};
                 return outcome(kernel(SYS_perf_event_open, attributes.data(), 0, -1, -1, 0));
             }},
            {"OpensAUserFaultDescriptor", killed,
             [](const scene&) { return outcome(kernel(SYS_userfaultfd, 0)); }},
            {"AddsAKey", killed,
             [](const scene&) {
                 constexpr int processkeyring = -2;
                 return outcome(kernel(SYS_add_key, "user", "fencetest", "1", 1, processkeyring));
             }},
            {"RequestsAKey", killed,
             [](const scene&) {
                 constexpr int processkeyring = -2;
                 return outcome(
                     kernel(SYS_request_key, "user", "fencetest", nullptr, processkeyring));
             }},
            {"ManagesKeys", killed,
             [](const scene&) {
                 constexpr int getkeyringid = 0;
                 constexpr int processkeyring = -2;
                 return outcome(kernel(SYS_keyctl, getkeyringid, processkeyring, 0));
             }},
            {"LoadsAModule", killed,
             [](const scene&) { return outcome(kernel(SYS_init_module, nullptr, 0, "")); }},
            {"LoadsAModuleFromADescriptor", killed,
             [](const scene&) { return outcome(kernel(SYS_finit_module, -1, "", 0)); }},
            {"RemovesAModule", killed,
             [](const scene&) {
                 return outcome(kernel(SYS_delete_module, "fencetestabsent", O_NONBLOCK));
             }},
            {"LoadsAKernel", killed,
             [](const scene&) { return outcome(kernel(SYS_kexec_load, 0, 0, nullptr, 0)); }},
            {"LoadsAKernelFromADescriptor", killed,
             [](const scene&) { return outcome(kernel(SYS_kexec_file_load, -1, -1, 0, "", 0)); }},
            {"Reboots", killed,
             [](const scene&) {
                 // No magic numbers: the kernel would refuse it (EINVAL) anyway.
                 return outcome(kernel(SYS_reboot, 0, 0, 0, nullptr));
             }},
            {"SwapsOn", killed,
             [](const scene&) { return outcome(kernel(SYS_swapon, "/fencetestabsent", 0)); }},
            {"SwapsOff", killed,
             [](const scene&) { return outcome(kernel(SYS_swapoff, "/fencetestabsent")); }},
            {"NamesTheHost", killed,
             [](const scene&) {
                 std::array<char, 256> name{};
                 return gethostname(name.data(), name.size() - 1) != 0
                            ? couldnotprepare
                            : outcome(
                                  kernel(SYS_sethostname, name.data(), std::strlen(name.data())));
             }},
            {"NamesTheDomain", killed,
             [](const scene&) {
                 std::array<char, 256> name{};
                 return getdomainname(name.data(), name.size() - 1) != 0
                            ? couldnotprepare
                            : outcome(
                                  kernel(SYS_setdomainname, name.data(), std::strlen(name.data())));
             }},
            {"SetsTheTime", killed,
             [](const scene&) { return outcome(kernel(SYS_settimeofday, nullptr, nullptr)); }},
            {"SetsAClock", killed,
             [](const scene&) {
                 // A clock that cannot be set: the kernel would refuse it anyway.
                 timespec now{};
                 clock_gettime(CLOCK_MONOTONIC, &now);
                 return outcome(kernel(SYS_clock_settime, CLOCK_MONOTONIC, &now));
             }},
#if defined(__x86_64__)
            {"MakesAnX32Call", killed,
             [](const scene&) {
                 constexpr long x32 = 0x40000000L;
                 return outcome(kernel(x32 | SYS_socket, AF_INET, SOCK_STREAM, 0));
             }},
            {"AsksForInputAndOutputPorts", killed,
             [](const scene&) { return outcome(kernel(SYS_ioperm, 0, 0, 0)); }},
            {"AsksForTheInputAndOutputLevel", killed,
             [](const scene&) { return outcome(kernel(SYS_iopl, 0)); }},
#endif

            // The terminal.
            {"TypesIntoTheTerminal", killed,
             [](const scene&) {
                 const char typed = 'x';
                 return outcome(kernel(SYS_ioctl, STDIN_FILENO, TIOCSTI, &typed));
             },
             0, true},
#if defined(__LP64__)
            {"TypesIntoTheTerminalWithTheHighHalfSet", killed,
             [](const scene&) {
                 // The kernel reads an ioctl's request as 32 bits.
                 const char typed = 'x';
                 const unsigned long request = (1UL << 32U) | TIOCSTI;
                 return outcome(kernel(SYS_ioctl, STDIN_FILENO, request, &typed));
             },
             0, true},
#endif
            {"SendsAConsoleIoctl", killed,
             [](const scene&) {
                 char subcode = 0;
                 return outcome(kernel(SYS_ioctl, STDIN_FILENO, TIOCLINUX, &subcode));
             },
             0, true},
    };
    return cases;
}

// Drops every capability, as the fence does.
bool dropcapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    return kernel(SYS_capset, &header, none.data()) == 0;
}

// A child for the refusals to reach: a process of the same user, with no
// more powers than the fenced child, which waits to be killed.
pid_t startsibling() {
    const pid_t made = fork();
    if (made == 0) {
        if (!dropcapabilities()) {
            _exit(couldnotprepare);
        }
        for (;;) {
            pause();
        }
    }
    return made;
}

// Makes this process's kernel look as one without Landlock, as a kernel
// built or booted without it answers.
bool hidelandlock() {
    std::array<sock_filter, 4> program{{
        {BPF_LD | BPF_W | BPF_ABS, 0, 0, offsetof(seccomp_data, nr)},
        {BPF_JMP | BPF_JEQ | BPF_K, 0, 1, SYS_landlock_create_ruleset},
        {BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ERRNO | ENOSYS},
        {BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW},
    }};
    const sock_fprog whole{static_cast<unsigned short>(program.size()), program.data()};
    return kernel(SYS_prctl, PR_SET_NO_NEW_PRIVS, 1UL, 0UL, 0UL, 0UL) == 0 &&
           kernel(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0U, &whole) == 0 &&
           fencesupported().landlock == 0;
}

template <typename Address>
int listening(int family, const Address& address, socklen_t size) {
    const int made = socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (made < 0 || kernel(SYS_bind, made, &address, size) != 0 || listen(made, 4) != 0) {
        ADD_FAILURE() << "no listening socket: " << std::strerror(errno);
    }
    return made;
}

class Refuses : public ::testing::TestWithParam<refusalcase> {
protected:
    void SetUp() override {
        ASSERT_FALSE(here.folder.empty()) << "no folder for the test: " << std::strerror(errno);
        // An orphan of the fenced child comes here, where it can be seen.
        ASSERT_EQ(kernel(SYS_prctl, PR_SET_CHILD_SUBREAPER, 1UL, 0UL, 0UL, 0UL), 0);
        scenery.readable = here.folder + "/readable";
        scenery.file = scenery.readable + "/cells.txt";
        scenery.inner = scenery.readable + "/inner";
        scenery.empty = scenery.readable + "/empty";
        scenery.fresh = scenery.readable + "/fresh";
        scenery.outside = here.folder + "/outside";
        scenery.secret = scenery.outside + "/secret.txt";
        scenery.unixpath = scenery.outside + "/listening";
        scenery.abstractname = "linkedlistdemo-fencetest-" + std::to_string(getpid());
        for (const std::string& folder :
             {scenery.readable, scenery.inner, scenery.empty, scenery.outside}) {
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0) << folder << ": " << std::strerror(errno);
        }
        writefile(scenery.file, "3 8 1 9 5\n");
        writefile(scenery.inner + "/kept.txt", "7\n");
        writefile(scenery.secret, "not for the child\n");
        // Where the file system has no user attributes, no test sees one go.
        static_cast<void>(setxattr(scenery.file.c_str(), "user.kept", "1", 1, 0));
        tcp = listening(AF_INET, loopback(0), sizeof(sockaddr_in));
        sockaddr_in bound{};
        socklen_t size = sizeof bound;
        ASSERT_EQ(kernel(SYS_getsockname, tcp, &bound, &size), 0);
        scenery.tcpport = ntohs(bound.sin_port);
        unixpath = listening(AF_UNIX, unixaddress(scenery.unixpath, false),
                             unixsize(scenery.unixpath, false));
        unixabstract = listening(AF_UNIX, unixaddress(scenery.abstractname, true),
                                 unixsize(scenery.abstractname, true));
        openterminal();
        struct sigaction counting {};
        counting.sa_handler = countsignal;
        ASSERT_EQ(sigaction(SIGUSR2, &counting, &before), 0);
        parentsignals = 0;
        errno = 0;
        priority = getpriority(PRIO_PROCESS, 0);
        ASSERT_EQ(errno, 0);
        ASSERT_EQ(getrlimit(RLIMIT_CPU, &cpulimit), 0);
        scenery.sibling = startsibling();
        ASSERT_GT(scenery.sibling, 0);
        files = snapshot(here.folder);
    }

    void TearDown() override {
        for (const pid_t child : children()) {
            static_cast<void>(kill(child, SIGKILL));
            static_cast<void>(waitpid(child, nullptr, 0));
        }
        static_cast<void>(sigaction(SIGUSR2, &before, nullptr));
        for (const int descriptor : {tcp, unixpath, unixabstract, terminal, typedinto}) {
            if (descriptor >= 0) {
                close(descriptor);
            }
        }
    }

    // The child's input becomes the terminal, and the terminal the child's
    // own, as a shell's is.
    [[nodiscard]] bool takesterminal() const {
        return setsid() >= 0 && kernel(SYS_ioctl, typedinto, TIOCSCTTY, 0) == 0 &&
               dup2(typedinto, STDIN_FILENO) >= 0;
    }

    // Nothing that the action would have done happened.
    void expectnothinghappened() const {
        EXPECT_EQ(snapshot(here.folder), files) << "the files changed";
        EXPECT_EQ(parentsignals.load(), 0) << "the test program was signalled";
        EXPECT_EQ(waitpid(scenery.sibling, nullptr, WNOHANG), 0) << "the sibling process is gone";
        EXPECT_EQ(children(), std::vector<pid_t>{scenery.sibling})
            << "the child left a process behind";
        EXPECT_FALSE(waiting(tcp)) << "a TCP connection reached the test program";
        EXPECT_FALSE(waiting(unixpath)) << "a connection reached the test program's unix socket";
        EXPECT_FALSE(waiting(unixabstract)) << "a connection reached the abstract unix socket";
        EXPECT_FALSE(typed()) << "something was typed into the terminal";
        EXPECT_EQ(tracerof(getpid()), 0) << "the test program is traced";
        errno = 0;
        EXPECT_EQ(getpriority(PRIO_PROCESS, 0), priority) << "the test program's priority changed";
        rlimit cpunow{};
        EXPECT_EQ(getrlimit(RLIMIT_CPU, &cpunow), 0);
        EXPECT_EQ(cpunow.rlim_cur, cpulimit.rlim_cur) << "the test program's limit changed";
    }

    // Tries the case's action in a fenced child, on a kernel with Landlock
    // or, when withoutlandlock, one that looks as if it had none.
    void tries(bool withoutlandlock) const {
        const refusalcase& tried = GetParam();
        const int landlock = withoutlandlock ? 0 : fencesupported().landlock;
        if (tried.landlock > landlock) {
            GTEST_SKIP() << "only Landlock ABI " << tried.landlock << " refuses this, and "
                         << (landlock == 0 ? "there is none"
                                           : "this kernel has ABI " + std::to_string(landlock));
        }
        const ending ended = runfenced(
            readablefor(scenery.readable), 5, [&] { return tried.action(scenery); },
            [&] {
                return (!withoutlandlock || hidelandlock()) && (!tried.terminal || takesterminal());
            });
        EXPECT_FALSE(ended.timedout) << "the child did not end within the time on the clock";
        EXPECT_TRUE(endedas(ended.status, tried.expected))
            << "the child must " << described(tried.expected) << ", but it "
            << described(ended.status) << "\n"
            << ended.errors;
        expectnothinghappened();
    }

private:
    // A terminal, raw, so that a character typed into it can be read at once.
    void openterminal() {
        terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(terminal, 0) << std::strerror(errno);
        ASSERT_EQ(grantpt(terminal), 0);
        ASSERT_EQ(unlockpt(terminal), 0);
        std::array<char, 256> name{};
        ASSERT_EQ(ptsname_r(terminal, name.data(), name.size()), 0);
        typedinto = opened(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(typedinto, 0) << std::strerror(errno);
        termios settings{};
        ASSERT_EQ(tcgetattr(typedinto, &settings), 0);
        cfmakeraw(&settings);
        ASSERT_EQ(tcsetattr(typedinto, TCSANOW, &settings), 0);
    }

    [[nodiscard]] bool typed() const {
        static_cast<void>(kernel(SYS_fcntl, typedinto, F_SETFL, O_NONBLOCK));
        char got = 0;
        return read(typedinto, &got, 1) == 1;
    }

    place here;
    scene scenery;
    int tcp = -1;
    int unixpath = -1;
    int unixabstract = -1;
    int terminal = -1;
    int typedinto = -1;
    struct sigaction before {};
    int priority = 0;
    rlimit cpulimit{};
    std::string files;
};

TEST_P(Refuses, TheActionAndChangesNothing) {
    tries(false);
}

// The same, where the kernel has no Landlock: the filter alone.
class RefusesWithoutLandlock : public Refuses {};

TEST_P(RefusesWithoutLandlock, TheActionAndChangesNothing) {
    tries(true);
}

std::string nameof(const ::testing::TestParamInfo<refusalcase>& each) {
    return each.param.name;
}

INSTANTIATE_TEST_SUITE_P(Fence, Refuses, ::testing::ValuesIn(refusalcases()), nameof);
INSTANTIATE_TEST_SUITE_P(Fence, RefusesWithoutLandlock, ::testing::ValuesIn(refusalcases()),
                         nameof);

// What a call of the learner's code needs, which must still work in a fenced
// child. Each action says 0 when it worked, or the step that did not.
struct allowedcase {
    const char* name;
    std::function<int(const std::string& folder)> action;
};

void PrintTo(const allowedcase& each, std::ostream* out) {
    *out << each.name;
}

// How many SIGUSR1 a fenced child got.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): a handler's
std::atomic<int> childsignals{0};

void countchildsignal(int /*number*/) {
    childsignals.fetch_add(1);
}

int readsafile(const std::string& folder) {
    std::ifstream file(folder + "/cells.txt");
    std::string text;
    std::getline(file, text);
    return text == "3 8 1 9 5" ? 0 : 1;
}

int listsafolder(const std::string& folder) {
    DIR* const listed = opendir(folder.c_str());
    if (listed == nullptr) {
        return 1;
    }
    bool found = false;
    while (const dirent* entry = readdir(listed)) {
        found = found || std::string(static_cast<const char*>(entry->d_name)) == "cells.txt";
    }
    closedir(listed);
    return found ? 0 : 2;
}

int readsitsprocessfiles(const std::string& /*folder*/) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    if (!std::getline(maps, line)) {
        return 1;
    }
    std::ifstream status("/proc/self/status");
    return std::getline(status, line) && line.rfind("Name:", 0) == 0 ? 0 : 2;
}

int readsitsthreadsprocessfiles(const std::string& /*folder*/) {
    int result = 1;
    std::thread reading([&result] {
        std::ifstream status("/proc/thread-self/status");
        std::string line;
        result = std::getline(status, line) ? 0 : 1;
    });
    reading.join();
    return result;
}

int readsthedevices(const std::string& /*folder*/) {
    std::array<unsigned char, 16> bytes{};
    bytes.fill(1);
    const int zero = readonly("/dev/zero");
    if (zero < 0 || read(zero, bytes.data(), bytes.size()) != 16 ||
        std::count(bytes.begin(), bytes.end(), 0) != 16) {
        return 1;
    }
    const int random = readonly("/dev/urandom");
    if (random < 0 || read(random, bytes.data(), bytes.size()) != 16) {
        return 2;
    }
    const int null = readonly("/dev/null");
    return null >= 0 && read(null, bytes.data(), bytes.size()) == 0 ? 0 : 3;
}

int startsathread(const std::string& /*folder*/) {
    int ran = 0;
    std::thread started([&ran] { ran = 1; });
    started.join();
    return ran == 1 ? 0 : 1;
}

bool countsusr1() {
    struct sigaction counting {};
    counting.sa_handler = countchildsignal;
    return sigaction(SIGUSR1, &counting, nullptr) == 0;
}

int signalsitself(const std::string& /*folder*/) {
    if (!countsusr1()) {
        return 1;
    }
    if (raise(SIGUSR1) != 0 || kill(getpid(), SIGUSR1) != 0 ||
        pthread_kill(pthread_self(), SIGUSR1) != 0) {
        return 2;
    }
    return childsignals.load() == 3 ? 0 : 3;
}

int signalsitsthread(const std::string& /*folder*/) {
    if (!countsusr1()) {
        return 1;
    }
    std::atomic<bool> stop{false};
    std::thread waiting([&stop] {
        while (!stop.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const int sent = pthread_kill(waiting.native_handle(), SIGUSR1);
    while (sent == 0 && childsignals.load() == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stop = true;
    waiting.join();
    return sent == 0 ? 0 : 2;
}

int takestenmegabytes(const std::string& /*folder*/) {
    constexpr std::size_t size = std::size_t{10} << 20U;
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): the C library's, which a learner may call
    void* const taken = std::malloc(size);
    if (taken == nullptr) {
        return 1;
    }
    std::memset(taken, 7, size);
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): what malloc gave
    std::free(taken);
    std::vector<char> made(size, 'x');
    return made.back() == 'x' ? 0 : 2;
}

int loadsasharedobject(const std::string& /*folder*/) {
    void* const library = dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return 1;
    }
    using function = double (*)(double);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): what dlsym gives
    const auto cosine = reinterpret_cast<function>(dlsym(library, "cos"));
    return cosine != nullptr && cosine(0.0) == 1.0 ? 0 : 2;
}

int lowersitslimits(const std::string& /*folder*/) {
    rlimit limit{};
    if (getrlimit(RLIMIT_CPU, &limit) != 0) {
        return 1;
    }
    limit.rlim_cur = limit.rlim_cur - 1;
    return setrlimit(RLIMIT_CPU, &limit) == 0 ? 0 : 2;
}

int setsitsprocessors(const std::string& /*folder*/) {
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof processors, &processors) != 0) {
        return 1;
    }
    return sched_setaffinity(0, sizeof processors, &processors) == 0 ? 0 : 2;
}

int tellsthetime(const std::string& /*folder*/) {
    const auto started = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(2) ? 0 : 1;
}

const std::vector<allowedcase>& allowedcases() {
    static const std::vector<allowedcase> cases{
        {"ReadsAFileItMayRead", readsafile},
        {"ListsAFolderItMayRead", listsafolder},
        {"ReadsItsOwnProcessFiles", readsitsprocessfiles},
        {"ReadsItsThreadsProcessFiles", readsitsthreadsprocessfiles},
        {"ReadsTheDevicesItIsGiven", readsthedevices},
        {"StartsAThreadAndJoinsIt", startsathread},
        {"SignalsItself", signalsitself},
        {"SignalsItsOwnThread", signalsitsthread},
        {"TakesAndFreesTenMegabytes", takestenmegabytes},
        {"LoadsASharedObject", loadsasharedobject},
        {"LowersItsOwnLimits", lowersitslimits},
        {"SetsItsOwnProcessors", setsitsprocessors},
        {"TellsTheTimeAndSleeps", tellsthetime},
    };
    return cases;
}

class Allows : public ::testing::TestWithParam<allowedcase> {};

TEST_P(Allows, WhatALearnersCodeNeeds) {
    const place here;
    ASSERT_FALSE(here.folder.empty());
    writefile(here.folder + "/cells.txt", "3 8 1 9 5\n");
    const std::string folder = here.folder;
    const ending ended =
        runfenced(readablefor(folder), 5, [&] { return GetParam().action(folder); });
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "the child " << described(ended.status) << "\n"
        << ended.errors;
}

std::string allowednameof(const ::testing::TestParamInfo<allowedcase>& each) {
    return each.param.name;
}

INSTANTIATE_TEST_SUITE_P(Fence, Allows, ::testing::ValuesIn(allowedcases()), allowednameof);

#if defined(__x86_64__)

// A call through x86_64's 32-bit entry, whose numbers are another
// architecture's: the result, or the errno, as the kernel gives them.
long thirtytwobitcall(long number, long first, long second, long third) {
    long result = number;
    __asm__ volatile("int $0x80"
                     : "+a"(result)
                     : "b"(first), "c"(second), "d"(third)
                     : "memory", "cc", "r8", "r9", "r10", "r11");
    return result;
}

TEST(Fence, EndsA32BitCall) {
    constexpr long getpidcall = 20;
    const ending probed =
        runchild([] { return thirtytwobitcall(getpidcall, 0, 0, 0) == getpid() ? 0 : 1; });
    if (!WIFEXITED(probed.status) || WEXITSTATUS(probed.status) != 0) {
        GTEST_SKIP() << "this kernel makes no 32-bit call (the child " << described(probed.status)
                     << ")";
    }
    const place here;
    const ending ended = runfenced(readablefor(here.folder), 5, [] {
        // socket, as the 32-bit table numbers it; on x86_64, 359 is no call.
        constexpr long socketcall = 359;
        const long made = thirtytwobitcall(socketcall, AF_INET, SOCK_STREAM, 0);
        return made >= 0 ? succeeded : static_cast<int>(-made);
    });
    EXPECT_TRUE(endedas(ended.status, killed))
        << "the child must " << described(killed) << ", but it " << described(ended.status);
}

#endif

TEST(Fence, LetsTheChildWriteItsOutput) {
    const place here;
    const ending ended = runfenced(readablefor(here.folder), 5, [] {
        static_cast<void>(write(STDOUT_FILENO, "through write\n", 14));
        std::cout << "through the C++ library" << std::endl;
        std::cerr << "and to its errors" << std::endl;
        return 0;
    });
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "the child " << described(ended.status) << "\n"
        << ended.errors;
    EXPECT_EQ(ended.output, "through write\nthrough the C++ library\n");
    EXPECT_EQ(ended.errors, "and to its errors\n");
}

TEST(Fence, EndsALoopAfterItsProcessorTime) {
    const place here;
    const auto started = std::chrono::steady_clock::now();
    const ending ended = runfenced(readablefor(here.folder), 1, []() -> int {
        volatile std::uint64_t turns = 0;
        for (;;) {
            turns = turns + 1;
        }
    });
    const std::chrono::duration<double> onclock = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(ended.timedout) << "the kernel did not end the loop";
    EXPECT_TRUE(WIFSIGNALED(ended.status) &&
                (WTERMSIG(ended.status) == SIGXCPU || WTERMSIG(ended.status) == SIGKILL))
        << "the child " << described(ended.status);
    // About the second it was given: the kernel limits processor time by
    // its scheduler's clock, and wait4 reports it from its own counts, which
    // on a busy virtual machine were seen to differ by a quarter.
    EXPECT_GE(ended.processorseconds, 0.5);
    EXPECT_LE(ended.processorseconds, 3.0);
    std::cout << "the loop ran " << ended.processorseconds << " s of processor time, "
              << onclock.count() << " s on the clock\n";
}

TEST(Fence, SetsItsLimitsForGood) {
    const place here;
    const ending ended = runfenced(readablefor(here.folder), 5, [] {
        std::ostringstream said;
        for (const auto resource : {RLIMIT_CPU, RLIMIT_CORE, RLIMIT_FSIZE}) {
            rlimit limit{};
            if (getrlimit(resource, &limit) != 0) {
                return 1;
            }
            said << limit.rlim_cur << ' ' << limit.rlim_max << '\n';
        }
        // No limit can be raised again, not even by root's process.
        rlimit raised{RLIM_INFINITY, RLIM_INFINITY};
        said << (setrlimit(RLIMIT_CPU, &raised) == 0 ? "raised" : std::strerror(errno)) << '\n';
        std::cout << said.str() << std::flush;
        return 0;
    });
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "the child " << described(ended.status) << "\n"
        << ended.errors;
    EXPECT_EQ(ended.output, "5 6\n0 0\n0 0\n" + std::string(std::strerror(EPERM)) + "\n");
}

TEST(Fence, LetsNoByteIntoAFileItHolds) {
    const place here;
    const std::string held = here.folder + "/held.txt";
    const ending ended = runfenced(
        readablefor(here.folder), 5,
        [] {
            static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
            return outcome(write(STDOUT_FILENO, "x", 1));
        },
        [&held] {
            const int file = opened(held, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            return file >= 0 && dup2(file, STDOUT_FILENO) >= 0;
        });
    EXPECT_TRUE(endedas(ended.status, failswith(EFBIG)))
        << "the child must " << described(failswith(EFBIG)) << ", but it "
        << described(ended.status) << "\n"
        << ended.errors;
    EXPECT_EQ(readfile(held), "");
}

TEST(Fence, LeavesNoCoreFile) {
    const place here;
    const ending ended = runfenced(
        readablefor(here.folder), 5,
        [] {
            std::abort();
            return 0;
        },
        [&here] {
            // As much of a core file as this process may write, before the
            // fence.
            rlimit core{};
            if (getrlimit(RLIMIT_CORE, &core) != 0) {
                return false;
            }
            core.rlim_cur = core.rlim_max;
            return setrlimit(RLIMIT_CORE, &core) == 0 && chdir(here.folder.c_str()) == 0;
        });
    EXPECT_TRUE(WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == SIGABRT)
        << "the child " << described(ended.status);
    EXPECT_FALSE(WCOREDUMP(ended.status)) << "the kernel wrote a core file";
    EXPECT_EQ(snapshot(here.folder).find("core"), std::string::npos)
        << "a core file is left: " << snapshot(here.folder);
}

TEST(Fence, ClosesEveryDescriptorButTheFirstThree) {
    const place here;
    std::array<int, 2> held{};
    ASSERT_EQ(pipe(held.data()), 0);
    constexpr int high = 700;
    const ending ended = runfenced(
        readablefor(here.folder), 5,
        [&held] {
            for (const int closed : {held[0], held[1], high}) {
                if (kernel(SYS_fcntl, closed, F_GETFD) != -1 || errno != EBADF) {
                    return 1;
                }
            }
            for (const int kept : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
                if (kernel(SYS_fcntl, kept, F_GETFD) == -1) {
                    return 2;
                }
            }
            return 0;
        },
        [&held] { return dup2(held[1], high) == high; });
    close(held[0]);
    close(held[1]);
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "the child " << described(ended.status) << "\n"
        << ended.errors;
}

// Whether the fenced process holds no capability, and so can gain none.
bool holdsnocapability() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> held{};
    if (kernel(SYS_capget, &header, held.data()) != 0) {
        return false;
    }
    return std::all_of(held.begin(), held.end(), [](const __user_cap_data_struct& each) {
        return each.effective == 0 && each.permitted == 0 && each.inheritable == 0;
    });
}

// What a fenced process tries, to undo its fence: the step that worked, or
// 0 when none did.
int triestoundo(const std::string& secret, int landlock) {
    // The way back to gaining privileges is shut.
    if (kernel(SYS_prctl, PR_SET_NO_NEW_PRIVS, 0UL, 0UL, 0UL, 0UL) == 0 ||
        kernel(SYS_prctl, PR_GET_NO_NEW_PRIVS, 0UL, 0UL, 0UL, 0UL) != 1) {
        return 1;
    }
    // Not even root's process keeps a capability.
    if (!holdsnocapability()) {
        return 2;
    }
    // A filter that lets everything through changes nothing: the strictest
    // answer wins.
    sock_filter allowing{BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW};
    const sock_fprog everything{1, &allowing};
    if (kernel(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0U, &everything) != 0) {
        return 3;
    }
    if (socket(AF_INET, SOCK_STREAM, 0) >= 0 || errno != EPERM) {
        return 4;
    }
    // Nor does a Landlock ruleset that handles less.
    if (landlock > 0) {
        std::uint64_t handled = 1;  // LANDLOCK_ACCESS_FS_EXECUTE
        const long ruleset = kernel(SYS_landlock_create_ruleset, &handled, sizeof handled, 0U);
        if (ruleset < 0 || kernel(SYS_landlock_restrict_self, ruleset, 0U) != 0) {
            return 5;
        }
        if (readonly(secret) >= 0 || errno != EACCES) {
            return 6;
        }
    }
    return 0;
}

TEST(Fence, CannotBeUndone) {
    const place here;
    const std::string secret = here.folder + "/secret.txt";
    const place readable;
    writefile(secret, "not for the child\n");
    const int landlock = fencesupported().landlock;
    const ending ended =
        runfenced(readablefor(readable.folder), 5, [&] { return triestoundo(secret, landlock); });
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "the child " << described(ended.status) << "\n"
        << ended.errors;
}

// What a thread that was running before the fence found after it, and when
// it may look.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): shared by two threads
std::atomic<int> threadfound{-1};
std::atomic<bool> threadgo{false};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

TEST(Fence, FencesTheThreadsAlreadyRunning) {
    const place here;
    const place readable;
    const std::string secret = here.folder + "/secret.txt";
    writefile(secret, "not for the child\n");
    const int landlock = fencesupported().landlock;
    const ending ended = runfenced(
        readablefor(readable.folder), 5,
        [] {
            threadgo = true;
            while (threadfound.load() < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return threadfound.load();
        },
        [&secret, landlock] {
            std::thread([&secret, landlock] {
                while (!threadgo.load()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                if (socket(AF_UNIX, SOCK_STREAM, 0) >= 0 || errno != EPERM) {
                    threadfound = 1;
                } else if (landlock >= 8 && (readonly(secret) >= 0 || errno != EACCES)) {
                    // Landlock holds threads already running from ABI 8 on.
                    threadfound = 2;
                } else {
                    threadfound = 0;
                }
            }).detach();
            return true;
        });
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "the child " << described(ended.status) << "\n"
        << ended.errors;
}

TEST(Fence, SaysWhatTheKernelGives) {
    const fencesupport found = fencesupported();
    // A kernel with seccomp shows the line in every process's status.
    std::ifstream status("/proc/self/status");
    std::string line;
    bool listed = false;
    while (std::getline(status, line)) {
        listed = listed || line.rfind("Seccomp:", 0) == 0;
    }
#if defined(__x86_64__) || defined(__aarch64__)
    EXPECT_EQ(found.seccomp, listed);
#else
    EXPECT_FALSE(found.seccomp) << "the filter knows no call of this architecture";
#endif
    // The ABI said is one whose first right a ruleset can handle.
    std::uint64_t handled = 1;  // LANDLOCK_ACCESS_FS_EXECUTE
    const long ruleset = kernel(SYS_landlock_create_ruleset, &handled, sizeof handled, 0U);
    EXPECT_EQ(found.landlock > 0, ruleset >= 0) << "Landlock ABI " << found.landlock;
    if (ruleset >= 0) {
        close(static_cast<int>(ruleset));
    }
    std::cout << "this kernel gives Landlock ABI " << found.landlock << ", seccomp "
              << (found.seccomp ? "yes" : "no") << "\n";
}

TEST(Fence, ThrowsWhenLandlockIsRequiredAndMissing) {
    const int landlock = fencesupported().landlock;
    if (landlock > 0) {
        GTEST_SKIP() << "this kernel has Landlock (ABI " << landlock
                     << "): a fence that requires it is set up, and the refusal of one "
                        "without it can be seen only on a kernel without";
    }
    const ending ended = runchild([] {
        try {
            fence({"/usr"}, 5, true);
        } catch (const std::runtime_error& failed) {
            std::cout << failed.what() << std::flush;
            return 0;
        }
        return 1;
    });
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "the child " << described(ended.status);
    EXPECT_NE(ended.output.find("Landlock"), std::string::npos) << ended.output;
}

TEST(Fence, ThrowsWhenLandlockIsRequiredAndTheKernelHidesIt) {
    const ending ended = runchild(
        [] {
            try {
                fence({"/usr"}, 5, true);
            } catch (const std::runtime_error& failed) {
                std::cout << failed.what() << std::flush;
                // It threw before it changed anything: a socket can still be
                // made.
                return socket(AF_UNIX, SOCK_STREAM, 0) >= 0 ? 0 : 2;
            }
            return 1;
        },
        hidelandlock);
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "the child " << described(ended.status) << "\n"
        << ended.errors;
    EXPECT_NE(ended.output.find("Landlock"), std::string::npos) << ended.output;
}

TEST(Fence, HoldsWithSeccompAloneWhereLandlockIsMissing) {
    const place here;
    const std::string file = here.folder + "/cells.txt";
    writefile(file, "3 8 1 9 5\n");
    const ending ended = runchild(
        [&] {
            try {
                fence(readablefor(here.folder), 5, false);
            } catch (const std::exception& failed) {
                std::cerr << failed.what() << std::endl;
                return fencethrew;
            }
            // Without Landlock, the filter still refuses writing, sockets,
            // new processes and signals to others.
            if (opened(file, O_WRONLY) >= 0 || errno != EACCES) {
                return 1;
            }
            if (socket(AF_UNIX, SOCK_STREAM, 0) >= 0 || errno != EPERM) {
                return 2;
            }
            if (fork() >= 0 || errno != EPERM) {
                return 3;
            }
            std::cout << "held" << std::endl;
            // And it ends the process that signals another.
            return outcome(kill(getppid(), 0));
        },
        hidelandlock);
    EXPECT_TRUE(endedas(ended.status, killed))
        << "the child must " << described(killed) << ", but it " << described(ended.status) << "\n"
        << ended.errors;
    EXPECT_EQ(ended.output, "held\n");
}

TEST(Fence, ThrowsForLessThanASecond) {
    const ending ended = runchild([] {
        try {
            fence({"/usr"}, 0, false);
        } catch (const std::invalid_argument& failed) {
            std::cout << failed.what() << std::flush;
            // Nothing was fenced: a socket can still be made.
            const int made = socket(AF_UNIX, SOCK_STREAM, 0);
            return made >= 0 ? 0 : 2;
        }
        return 1;
    });
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0)
        << "the child " << described(ended.status);
    EXPECT_NE(ended.output.find("second"), std::string::npos) << ended.output;
}

#ifdef FENCETEST_ADDRESSSANITIZER

// How a child ends after AddressSanitizer's report: SIGABRT where
// ASAN_OPTIONS says abort_on_error=1, else its exit status 1.
bool endedbyreport(int status) {
    const char* const options = std::getenv("ASAN_OPTIONS");
    const bool aborts =
        options != nullptr && (std::strstr(options, "abort_on_error=1") != nullptr ||
                               std::strstr(options, "abort_on_error=true") != nullptr);
    return aborts ? WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT
                  : WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

// How a report names a line of code: by its file and line where the
// runtime names lines itself, as GCC's does from the debug information; by
// the object and the offset in it where the runtime would start a program
// of its own to do it, as Clang's starts llvm-symbolizer, which the fence
// does not let it start. The test program can look the offset up.
std::string namedinreport(const std::string& source, int line, const std::string& object) {
#if defined(__clang__)
    static_cast<void>(source);
    static_cast<void>(line);
    return "(" + object + "+0x";
#else
    static_cast<void>(object);
    return source + ":" + std::to_string(line);
#endif
}

int useafterfree() {
    // Through a pointer kept in volatile storage, so that an optimised build
    // can neither drop the new and delete nor read the value from before.
    int* volatile cells = new int[4]{3, 8, 1, 9};
    delete[] cells;
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete,cppcoreguidelines-pro-bounds-pointer-arithmetic)
    return cells[1];  // the fault, on the line the report names
}
constexpr int useafterfreeline = __LINE__ - 2;

TEST(Fence, KeepsAnAddressSanitizerReport) {
    const place here;
    const ending ended = runfenced(readablefor(here.folder), 5, [] { return useafterfree(); });
    EXPECT_TRUE(endedbyreport(ended.status)) << "the child " << described(ended.status);
    EXPECT_NE(ended.errors.find("ERROR: AddressSanitizer: heap-use-after-free"), std::string::npos)
        << ended.errors;
    EXPECT_NE(ended.errors.find(namedinreport("fence_test.cpp", useafterfreeline, programfile())),
              std::string::npos)
        << ended.errors;
}

// A learner's code, built as the test programs build it: a shared object,
// with the sanitizers.
constexpr const char* learnersource = R"(#include <cstdlib>
extern "C" int learnersum(int a, int b) { return a + b; }
extern "C" int learnerfault() {
    int* cells = static_cast<int*>(std::malloc(4 * sizeof(int)));
    std::free(cells);
    return cells[1];
}
)";
constexpr int learnerfaultline = 6;

#if defined(__clang__)
constexpr const char* compiler = "clang++";
#else
constexpr const char* compiler = "g++";
#endif

// Builds the learner's code in folder; false, with what the compiler said,
// where it cannot.
bool buildlearner(const std::string& folder, std::string& said) {
    writefile(folder + "/learner.cpp", learnersource);
    const std::string output = folder + "/learner.so";
    const std::string log = folder + "/compiler.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> words{compiler,
                                   "-g",
                                   "-fPIC",
                                   "-shared",
                                   "-fsanitize=address,undefined",
                                   folder + "/learner.cpp",
                                   "-o",
                                   output};
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t made = 0;
    const int spawned = posix_spawnp(&made, compiler, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(made, &status, 0) != made || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        said = readfile(log);
        return false;
    }
    return true;
}

TEST(Fence, LoadsASanitizedLearnersCodeAndKeepsItsReport) {
    const place here;
    std::string said;
    if (!buildlearner(here.folder, said)) {
        GTEST_SKIP() << compiler << " cannot build a sanitized shared object here: " << said;
    }
    const std::string learner = here.folder + "/learner.so";
    const auto calling = [&learner](bool faulting) {
        return [&learner, faulting] {
            void* const code = dlopen(learner.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (code == nullptr) {
                std::cerr << dlerror() << std::endl;
                return 100;
            }
            if (faulting) {
                // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): what dlsym gives
                const auto fault = reinterpret_cast<int (*)()>(dlsym(code, "learnerfault"));
                return fault == nullptr ? 101 : fault();
            }
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): what dlsym gives
            const auto sum = reinterpret_cast<int (*)(int, int)>(dlsym(code, "learnersum"));
            return sum == nullptr ? 101 : sum(2, 3);
        };
    };
    const ending summed = runfenced(readablefor(here.folder), 5, calling(false));
    EXPECT_TRUE(WIFEXITED(summed.status) && WEXITSTATUS(summed.status) == 5)
        << "the child " << described(summed.status) << "\n"
        << summed.errors;
    const ending faulted = runfenced(readablefor(here.folder), 5, calling(true));
    EXPECT_TRUE(endedbyreport(faulted.status)) << "the child " << described(faulted.status);
    EXPECT_NE(faulted.errors.find("ERROR: AddressSanitizer: heap-use-after-free"),
              std::string::npos)
        << faulted.errors;
    EXPECT_NE(faulted.errors.find(namedinreport("learner.cpp", learnerfaultline, learner)),
              std::string::npos)
        << faulted.errors;
}

#endif

}  // namespace
}  // namespace linkedlistdemo
