// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The fence of fence.hpp, in three walls: resource limits; Landlock, which
// holds the file system, the network ports and signals by what they reach;
// and a seccomp filter, which holds the calls themselves, Landlock or not.
#include "fence.hpp"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <linux/sockios.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace linkedlistdemo {
namespace {

// Landlock's rights and flags that came after Linux 6.1, whose headers
// Debian 12 has: the kernel's values, which never change, and the ABI that
// brought each.
constexpr std::uint64_t truncateright = 1ULL << 14U;       // 3
constexpr std::uint64_t bindtcpright = 1ULL << 0U;         // 4
constexpr std::uint64_t connecttcpright = 1ULL << 1U;      // 4
constexpr std::uint64_t deviceioctlright = 1ULL << 15U;    // 5
constexpr std::uint64_t abstractunixscope = 1ULL << 0U;    // 6
constexpr std::uint64_t signalscope = 1ULL << 1U;          // 6
constexpr std::uint32_t everythread = 1U << 3U;            // 8
constexpr std::uint64_t resolveunixright = 1ULL << 16U;    // 9
constexpr std::uint64_t bindudpright = 1ULL << 2U;         // 10
constexpr std::uint64_t connectsendudpright = 1ULL << 3U;  // 10

// Calls that came after Linux 6.1. From number 424 on, a call has the same
// number on every architecture.
constexpr long fchmodat2call = 452;
constexpr long setxattratcall = 463;
constexpr long removexattratcall = 466;
constexpr long opentreeattrcall = 467;
constexpr long filesetattrcall = 469;

// The architecture whose calls the filter knows by number; a call made
// through any other (x86_64's 32-bit ones among them) ends the process.
#if defined(__x86_64__)
constexpr bool filterable = true;
constexpr std::uint32_t ownarchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__) && defined(__AARCH64EL__)
constexpr bool filterable = true;
constexpr std::uint32_t ownarchitecture = AUDIT_ARCH_AARCH64;
#else
constexpr bool filterable = false;
constexpr std::uint32_t ownarchitecture = 0;
#endif

// The highest call number that the filter was written with: a call the
// kernel got later is refused as an older kernel would (ENOSYS, which every
// library handles), so that a new way out is not let through unnamed.
constexpr std::uint32_t newestcall = filesetattrcall;

// A call of the kernel's, by its number.
template <typename... Arguments>
long kernel(long number, Arguments... arguments) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the system's own call
    return syscall(number, arguments...);
}

[[noreturn]] void failed(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), "the fence could not " + what);
}

// A descriptor, closed when it goes.
struct owned {
    int descriptor;
    explicit owned(long made) : descriptor(static_cast<int>(made)) {}
    owned(const owned&) = delete;
    owned& operator=(const owned&) = delete;
    owned(owned&&) = delete;
    owned& operator=(owned&&) = delete;
    ~owned() {
        if (descriptor >= 0) {
            static_cast<void>(close(descriptor));
        }
    }
};

void closedescriptors() {
#ifdef __NR_close_range
    if (kernel(__NR_close_range, 3U, ~0U, 0U) == 0) {
        return;
    }
    if (errno != ENOSYS) {
        failed("close its descriptors");
    }
#endif
    // A kernel before 5.9: every number up to the hard limit, which no
    // descriptor can pass, and no more than such a kernel lets any reach.
    rlimit open{};
    if (getrlimit(RLIMIT_NOFILE, &open) != 0) {
        failed("learn how many descriptors it may hold");
    }
    const rlim_t most = std::min<rlim_t>(open.rlim_max, rlim_t{1} << 20U);
    for (rlim_t descriptor = 3; descriptor < most; ++descriptor) {
        static_cast<void>(close(static_cast<int>(descriptor)));
    }
}

void limit(decltype(RLIMIT_CPU) resource, rlim_t soft, rlim_t hard, const char* what) {
    // A limit can be lowered only: one already lower stays.
    rlimit now{};
    if (getrlimit(resource, &now) != 0) {
        failed(std::string("read its limit on ") + what);
    }
    const rlimit wanted{std::min(soft, now.rlim_max), std::min(hard, now.rlim_max)};
    if (setrlimit(resource, &wanted) != 0) {
        failed(std::string("limit its ") + what);
    }
}

void limits(int processorseconds) {
    // The kernel sends SIGXCPU at the soft limit and SIGKILL at the hard
    // one, for code that ignores SIGXCPU.
    const auto seconds = static_cast<rlim_t>(processorseconds);
    limit(RLIMIT_CPU, seconds, seconds + 1, "processor time");
    // An abort, or a sanitizer's, must leave no core file behind.
    limit(RLIMIT_CORE, 0, 0, "core files");
    // Nor can any regular file grow, one held open before among them.
    limit(RLIMIT_FSIZE, 0, 0, "file sizes");
}

void dropcapabilities() {
    // Root's process keeps its user, but none of root's powers: it can raise
    // no hard limit again, nor reach another process as root alone may.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    if (kernel(SYS_capset, &header, none.data()) != 0) {
        failed("drop its capabilities");
    }
}

// The attributes of a Landlock ruleset as the kernel reads them from ABI 6
// on; Debian 12's header has only the first. A kernel is given as many as
// its ABI knows.
struct rulesetattributes {
    std::uint64_t handledfiles = 0;
    std::uint64_t handlednetwork = 0;
    std::uint64_t scoped = 0;
};

// Every right over files that Landlock's ABI knows: each one handled, and
// granted by no rule, is refused everywhere.
std::uint64_t filerights(int abi) {
    std::uint64_t rights =
        LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_READ_FILE |
        LANDLOCK_ACCESS_FS_READ_DIR | LANDLOCK_ACCESS_FS_REMOVE_DIR |
        LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
        LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_SOCK |
        LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
    if (abi >= 2) {
        rights |= LANDLOCK_ACCESS_FS_REFER;
    }
    if (abi >= 3) {
        rights |= truncateright;
    }
    if (abi >= 5) {
        rights |= deviceioctlright;
    }
    if (abi >= 9) {
        rights |= resolveunixright;
    }
    return rights;
}

// Every right over network ports that Landlock's ABI knows.
std::uint64_t networkrights(int abi) {
    std::uint64_t rights = 0;
    if (abi >= 4) {
        rights |= bindtcpright | connecttcpright;
    }
    if (abi >= 10) {
        rights |= bindudpright | connectsendudpright;
    }
    return rights;
}

// Grants reading, and mapping or running, under path; a path that does not
// exist grants nothing.
void grant(int ruleset, const std::string& path, std::uint64_t rights, std::uint64_t handled) {
    const owned beneath(kernel(SYS_openat, AT_FDCWD, path.c_str(), O_PATH | O_CLOEXEC));
    if (beneath.descriptor < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return;
        }
        failed("open " + path + " to let it be read");
    }
    struct stat found {};
    if (fstat(beneath.descriptor, &found) != 0) {
        failed("look at " + path);
    }
    // Listing is a right of folders only: the kernel refuses it on a file.
    if (!S_ISDIR(found.st_mode)) {
        rights &= ~static_cast<std::uint64_t>(LANDLOCK_ACCESS_FS_READ_DIR);
    }
    landlock_path_beneath_attr rule{};
    rule.allowed_access = rights & handled;
    rule.parent_fd = beneath.descriptor;
    if (kernel(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0U) != 0) {
        failed("let " + path + " be read");
    }
}

void landlock(int abi, const std::vector<std::string>& readable) {
    rulesetattributes attributes;
    attributes.handledfiles = filerights(abi);
    attributes.handlednetwork = networkrights(abi);
    std::size_t size = offsetof(rulesetattributes, handlednetwork);
    if (abi >= 4) {
        size = offsetof(rulesetattributes, scoped);
    }
    if (abi >= 6) {
        // No signal, and no abstract unix socket, reaches outside the
        // process and what it starts.
        attributes.scoped = abstractunixscope | signalscope;
        size = sizeof attributes;
    }
    const owned ruleset(kernel(SYS_landlock_create_ruleset, &attributes, size, 0U));
    if (ruleset.descriptor < 0) {
        failed("make its Landlock ruleset");
    }
    const std::uint64_t reading =
        LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR | LANDLOCK_ACCESS_FS_EXECUTE;
    for (const std::string& path : readable) {
        grant(ruleset.descriptor, path, reading, attributes.handledfiles);
    }
    // The devices a library may read, and no other: no terminal, no disk.
    for (const char* device : {"/dev/null", "/dev/zero", "/dev/urandom"}) {
        grant(ruleset.descriptor, device, LANDLOCK_ACCESS_FS_READ_FILE, attributes.handledfiles);
    }
    // Every thread at once, where the kernel can; else this thread, and the
    // threads it starts from now on.
    const std::uint32_t threads = abi >= 8 ? everythread : 0U;
    if (kernel(SYS_landlock_restrict_self, ruleset.descriptor, threads) != 0) {
        failed("enter its Landlock ruleset");
    }
}

// How the filter answers a call that it refuses.
constexpr std::uint32_t ended = SECCOMP_RET_KILL_PROCESS;
constexpr std::uint32_t failing(int error) {
    return SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA);
}

// What a rule looks at: nothing, so that every such call is refused, or the
// low 32 bits of one argument (all of an int or a flag word, which is what
// the kernel reads of them, whatever the upper half holds).
enum class look { nothing, equal, anybit };

struct rule {
    long call;
    std::uint32_t answer;
    look at = look::nothing;
    unsigned argument = 0;
    std::uint32_t value = 0;
    bool whenfound = true;  // refused when the look finds it, or unless it does
};

rule refused(long call, std::uint32_t answer) {
    return {call, answer};
}

rule refusedwhen(long call, unsigned argument, look at, std::uint32_t value, std::uint32_t answer) {
    return {call, answer, at, argument, value, true};
}

rule refusedunless(long call, unsigned argument, look at, std::uint32_t value,
                   std::uint32_t answer) {
    return {call, answer, at, argument, value, false};
}

std::uint32_t bits(long value) {
    return static_cast<std::uint32_t>(value);
}

// The calls that the filter refuses. It is a list of what is refused, and
// everything else is let through: the sanitizers' runtime, dlopen and the C
// and C++ libraries make a great many calls, which a list of what is
// allowed would have to follow from version to version of each.
//
// A call that the C library, the C++ library or a sanitizer may make on its
// own, on a path that the learner's code can reach, fails with an error,
// which they handle: a sanitizer starts its symbolizer (fork, then execve)
// while it writes a report, the C library's name look-ups open sockets, a
// library may try to write a file. Ending the process there would lose the
// report. A call that none of them makes ends the process with SIGSYS: it
// can only be an attempt to get out, and the process gets no second one.
std::vector<rule> refusals(pid_t self) {
    const std::uint32_t ownprocess = bits(self);
    // Opening to write, make or empty a file fails as the file system
    // answers for a file that may not be written.
    const std::uint32_t writing =
        bits(O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND | (O_TMPFILE & ~O_DIRECTORY));
    std::vector<rule> rules{
        // No network, and no socket to a local server either.
        refused(__NR_socket, failing(EPERM)),
        refused(__NR_socketpair, failing(EPERM)),
        refused(__NR_connect, failing(EPERM)),
        refused(__NR_bind, failing(EPERM)),
        refused(__NR_listen, failing(EPERM)),
        refused(__NR_accept4, failing(EPERM)),

        // No new process and no new program. Threads are let through: they
        // end with the process. clone3 keeps its flags in memory, where a
        // filter cannot look; as on a kernel without it, the C library then
        // falls back to clone.
        refusedunless(__NR_clone, 0, look::anybit, bits(CLONE_THREAD), failing(EPERM)),
        refused(__NR_clone3, failing(ENOSYS)),
        refused(__NR_execve, failing(EPERM)),
        refused(__NR_execveat, failing(EPERM)),

        // No other process reached: not read, written, traced or compared.
        refused(__NR_ptrace, ended),
        refused(__NR_process_vm_readv, ended),
        refused(__NR_process_vm_writev, ended),
        refused(__NR_pidfd_open, ended),
        refused(__NR_pidfd_getfd, ended),
        refused(__NR_pidfd_send_signal, ended),
        refused(__NR_kcmp, ended),

        // Signals only to the process itself: pid 0 and negative pids name
        // a group, which holds the parent. A thread id alone (tkill) could
        // be any process's thread; the C library's raise names the process.
        refusedunless(__NR_kill, 0, look::equal, ownprocess, ended),
        refusedunless(__NR_tgkill, 0, look::equal, ownprocess, ended),
        refusedunless(__NR_rt_sigqueueinfo, 0, look::equal, ownprocess, ended),
        refusedunless(__NR_rt_tgsigqueueinfo, 0, look::equal, ownprocess, ended),
        refused(__NR_tkill, ended),
        // Nor SIGIO or SIGURG sent to another process when a descriptor
        // (its output pipe, say) is ready.
        refusedwhen(__NR_fcntl, 1, look::equal, bits(F_SETOWN), failing(EPERM)),
        refusedwhen(__NR_fcntl, 1, look::equal, bits(F_SETOWN_EX), failing(EPERM)),
        refusedwhen(__NR_ioctl, 1, look::equal, bits(FIOSETOWN), failing(EPERM)),
        refusedwhen(__NR_ioctl, 1, look::equal, bits(SIOCSPGRP), failing(EPERM)),

        // No typing into the terminal, for the shell to run once the
        // process has gone.
        refusedwhen(__NR_ioctl, 1, look::equal, bits(TIOCSTI), ended),
        refusedwhen(__NR_ioctl, 1, look::equal, bits(TIOCLINUX), ended),

        // No file written, made, emptied, renamed, linked, removed or
        // changed in its owner, mode, times or attributes. openat2 keeps its
        // flags in memory, where a filter cannot look.
        refusedwhen(__NR_openat, 2, look::anybit, writing, failing(EACCES)),
        refused(__NR_openat2, failing(ENOSYS)),
        refused(__NR_renameat2, failing(EPERM)),
        refused(__NR_unlinkat, failing(EPERM)),
        refused(__NR_mkdirat, failing(EPERM)),
        refused(__NR_mknodat, failing(EPERM)),
        refused(__NR_linkat, failing(EPERM)),
        refused(__NR_symlinkat, failing(EPERM)),
        refused(__NR_truncate, failing(EPERM)),
        refused(__NR_ftruncate, failing(EPERM)),
        refused(__NR_fallocate, failing(EPERM)),
        refused(__NR_fchmod, failing(EPERM)),
        refused(__NR_fchmodat, failing(EPERM)),
        refused(fchmodat2call, failing(EPERM)),
        refused(__NR_fchown, failing(EPERM)),
        refused(__NR_fchownat, failing(EPERM)),
        refused(__NR_utimensat, failing(EPERM)),
        refused(__NR_setxattr, failing(EPERM)),
        refused(__NR_lsetxattr, failing(EPERM)),
        refused(__NR_fsetxattr, failing(EPERM)),
        refused(setxattratcall, failing(EPERM)),
        refused(__NR_removexattr, failing(EPERM)),
        refused(__NR_lremovexattr, failing(EPERM)),
        refused(__NR_fremovexattr, failing(EPERM)),
        refused(removexattratcall, failing(EPERM)),
        refused(filesetattrcall, failing(EPERM)),

        // The file system's shape: nothing mounted, moved or seen from a
        // new root, and no namespace to do it in. io_uring would make calls
        // that no filter sees.
        refused(__NR_mount, ended),
        refused(__NR_umount2, ended),
        refused(__NR_pivot_root, ended),
        refused(__NR_chroot, ended),
        refused(__NR_unshare, ended),
        refused(__NR_setns, ended),
        refused(__NR_open_tree, ended),
        refused(opentreeattrcall, ended),
        refused(__NR_move_mount, ended),
        refused(__NR_fsopen, ended),
        refused(__NR_fsconfig, ended),
        refused(__NR_fsmount, ended),
        refused(__NR_fspick, ended),
        refused(__NR_mount_setattr, ended),
        refused(__NR_io_uring_setup, ended),
        refused(__NR_io_uring_enter, ended),
        refused(__NR_io_uring_register, ended),

        // The kernel's own state, and ways into it.
        refused(__NR_bpf, ended),
        refused(__NR_perf_event_open, ended),
        refused(__NR_userfaultfd, ended),
        refused(__NR_add_key, ended),
        refused(__NR_request_key, ended),
        refused(__NR_keyctl, ended),
        refused(__NR_init_module, ended),
        refused(__NR_finit_module, ended),
        refused(__NR_delete_module, ended),
        refused(__NR_kexec_load, ended),
        refused(__NR_kexec_file_load, ended),
        refused(__NR_reboot, ended),
        refused(__NR_swapon, ended),
        refused(__NR_swapoff, ended),
        refused(__NR_sethostname, ended),
        refused(__NR_setdomainname, ended),
        refused(__NR_settimeofday, ended),
        refused(__NR_clock_settime, ended),

        // How the kernel runs this process or others: a library may ask, so
        // these fail, as an ordinary user's call about another user's
        // process does. Pid 0 is the process itself.
        refusedunless(__NR_prlimit64, 0, look::equal, 0, failing(EPERM)),
        refusedunless(__NR_sched_setaffinity, 0, look::equal, 0, failing(EPERM)),
        refusedunless(__NR_sched_setscheduler, 0, look::equal, 0, failing(EPERM)),
        refusedunless(__NR_sched_setparam, 0, look::equal, 0, failing(EPERM)),
        refused(__NR_setpriority, failing(EPERM)),
        refused(__NR_ioprio_set, failing(EPERM)),
        refused(__NR_migrate_pages, failing(EPERM)),
        refused(__NR_move_pages, failing(EPERM)),
        refused(__NR_process_madvise, failing(EPERM)),
        refused(__NR_process_mrelease, failing(EPERM)),
        refused(__NR_personality, failing(EPERM)),
    };
#ifdef __NR_accept
    rules.push_back(refused(__NR_accept, failing(EPERM)));
#endif
#ifdef __NR_memfd_secret
    rules.push_back(refused(__NR_memfd_secret, failing(EPERM)));
#endif
#ifdef __NR_renameat
    rules.push_back(refused(__NR_renameat, failing(EPERM)));
#endif
#if defined(__x86_64__)
    // The calls that x86_64 keeps from before their *at forms, and its
    // ports.
    const std::vector<rule> older{
        refusedwhen(__NR_open, 1, look::anybit, writing, failing(EACCES)),
        refused(__NR_creat, failing(EACCES)),
        refused(__NR_fork, failing(EPERM)),
        refused(__NR_vfork, failing(EPERM)),
        refused(__NR_rename, failing(EPERM)),
        refused(__NR_unlink, failing(EPERM)),
        refused(__NR_rmdir, failing(EPERM)),
        refused(__NR_mkdir, failing(EPERM)),
        refused(__NR_mknod, failing(EPERM)),
        refused(__NR_link, failing(EPERM)),
        refused(__NR_symlink, failing(EPERM)),
        refused(__NR_chmod, failing(EPERM)),
        refused(__NR_chown, failing(EPERM)),
        refused(__NR_lchown, failing(EPERM)),
        refused(__NR_utime, failing(EPERM)),
        refused(__NR_utimes, failing(EPERM)),
        refused(__NR_futimesat, failing(EPERM)),
        refused(__NR_iopl, ended),
        refused(__NR_ioperm, ended),
    };
    rules.insert(rules.end(), older.begin(), older.end());
#endif
    return rules;
}

sock_filter statement(unsigned code, std::uint32_t operand) {
    return {static_cast<std::uint16_t>(code), 0, 0, operand};
}

sock_filter jump(unsigned code, std::uint32_t operand, std::uint8_t yes, std::uint8_t no) {
    return {static_cast<std::uint16_t>(code), yes, no, operand};
}

// Where the filter reads the low 32 bits of an argument.
std::uint32_t lowhalfof(unsigned argument) {
    const std::size_t at = offsetof(seccomp_data, args) + argument * sizeof(std::uint64_t);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return static_cast<std::uint32_t>(at + sizeof(std::uint32_t));
#else
    return static_cast<std::uint32_t>(at);
#endif
}

std::vector<sock_filter> filterfor(pid_t self) {
    const auto number = static_cast<std::uint32_t>(offsetof(seccomp_data, nr));
    std::vector<sock_filter> program{
        statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        jump(BPF_JMP | BPF_JEQ | BPF_K, ownarchitecture, 1, 0),
        statement(BPF_RET | BPF_K, ended),
        statement(BPF_LD | BPF_W | BPF_ABS, number),
    };
#if defined(__x86_64__)
    // x32's calls carry this bit, and the same architecture.
    program.push_back(jump(BPF_JMP | BPF_JGE | BPF_K, 0x40000000U, 0, 1));
    program.push_back(statement(BPF_RET | BPF_K, ended));
#endif
    program.push_back(jump(BPF_JMP | BPF_JGT | BPF_K, newestcall, 0, 1));
    program.push_back(statement(BPF_RET | BPF_K, failing(ENOSYS)));
    // Each rule: is it this call? If so, and the rule looks at an argument,
    // load it, look, then answer or load the number again for the next.
    for (const rule& each : refusals(self)) {
        const std::uint32_t call = bits(each.call);
        if (each.at == look::nothing) {
            program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
            program.push_back(statement(BPF_RET | BPF_K, each.answer));
            continue;
        }
        const unsigned test = each.at == look::equal ? BPF_JEQ : BPF_JSET;
        program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 4));
        program.push_back(statement(BPF_LD | BPF_W | BPF_ABS, lowhalfof(each.argument)));
        program.push_back(each.whenfound ? jump(BPF_JMP | test | BPF_K, each.value, 0, 1)
                                         : jump(BPF_JMP | test | BPF_K, each.value, 1, 0));
        program.push_back(statement(BPF_RET | BPF_K, each.answer));
        program.push_back(statement(BPF_LD | BPF_W | BPF_ABS, number));
    }
    program.push_back(statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return program;
}

void filter(pid_t self) {
    std::vector<sock_filter> program = filterfor(self);
    const sock_fprog whole{static_cast<unsigned short>(program.size()), program.data()};
    // On every thread at once: a thread left out would be left unfenced.
    if (kernel(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &whole) != 0) {
        failed("set its seccomp filter");
    }
}

int landlockabi() {
    const long version =
        kernel(SYS_landlock_create_ruleset, nullptr, 0U, LANDLOCK_CREATE_RULESET_VERSION);
    return version > 0 ? static_cast<int>(version) : 0;
}

bool seccompavailable() {
    if (!filterable) {
        return false;
    }
    std::uint32_t action = SECCOMP_RET_KILL_PROCESS;
    return kernel(SYS_seccomp, SECCOMP_GET_ACTION_AVAIL, 0U, &action) == 0;
}

}  // namespace

fencesupport fencesupported() {
    fencesupport found;
    found.landlock = landlockabi();
    found.seccomp = seccompavailable();
    return found;
}

void fence(const std::vector<std::string>& readable, int processorseconds, bool landlockrequired) {
    if (processorseconds < 1) {
        throw std::invalid_argument("a fenced process needs at least a second of processor time");
    }
    const fencesupport support = fencesupported();
    if (!support.seccomp) {
        throw std::runtime_error(
            "the fence needs seccomp filters, and this kernel, or this architecture, has none");
    }
    if (landlockrequired && support.landlock == 0) {
        throw std::runtime_error(
            "the fence needs Landlock here, and this kernel has none, or has it turned off "
            "(Linux 5.13 or later, with landlock among the security modules of lsm=)");
    }
    closedescriptors();
    limits(processorseconds);
    // What follows holds the process and every process it could start: no
    // program it runs can gain a privilege it does not have.
    if (kernel(SYS_prctl, PR_SET_NO_NEW_PRIVS, 1UL, 0UL, 0UL, 0UL) != 0) {
        failed("give up gaining privileges");
    }
    if (support.landlock > 0) {
        landlock(support.landlock, readable);
    }
    dropcapabilities();
    filter(getpid());
}

}  // namespace linkedlistdemo
