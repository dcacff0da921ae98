// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// The text stream's short writes, POSIX's alone: a short write is made with
// a file-size limit or with a signal that interrupts a pipe write.

#include "textstream.hpp"

#include <array>
#include <csignal>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "harness.hpp"

namespace linkedlistdemo {
namespace {

// For a child: runs the put and ends with 0 when it raised the text failure
// and kept the column at 1, 2 when it raised another failure, 3 when it did
// not raise at all.
int shortput(const std::function<void()>& perform) {
    try {
        perform();
    } catch (const devicefailure& failure) {
        return std::string_view(failure.message) == textnotwritten && column() == 1 ? 0 : 2;
    }
    return 3;
}

// What a handler has read out of the pipe, and the pipe's read end. Only one
// child at a time uses them, after the fork.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
volatile std::sig_atomic_t drained = 0;
volatile std::sig_atomic_t drainedpipe = -1;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// Empties the non-blocking read end of the pipe.
extern "C" void drainpipe(int /*signal*/) {
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = ::read(drainedpipe, buffer.data(), buffer.size())) > 0) {
        drained = drained + static_cast<std::sig_atomic_t>(count);
    }
}

// For a child whose standard output is the write end of pipe: puts text
// with SIGALRM caught without SA_RESTART. The write fills the pipe and
// waits; the one SIGALRM that the parent then sends makes it return the
// count it moved, and the handler empties the pipe, so that a retry of the
// rest would go through. Ends as shortput does, or with 4 when more
// reached the pipe than that one write's bytes.
int interruptedput(int pipe, const std::string& text) {
    setup_streams();
    drainedpipe = pipe;
    struct sigaction interrupt {};
    interrupt.sa_handler = drainpipe;
    ::sigaction(SIGALRM, &interrupt, nullptr);
    const int outcome = shortput([&text] { put(text); });
    drainpipe(0);
    if (outcome != 0) {
        return outcome;
    }
    return drained > 0 && static_cast<std::size_t>(drained) < text.size() ? 0 : 4;
}

// Waits until the pipe whose write end is writer is full, as it is once
// the running child's write has filled it and waits, or is about to: a
// signal then interrupts that wait, or stops the write before it. It waits
// on the pipe's state, not on a time.
void waitfull(int writer, harness::child& running) {
    pollfd writable{writer, POLLOUT, 0};
    while (::poll(&writable, 1, 0) == 1 && (writable.revents & POLLOUT) != 0 && !running.ended()) {
        ::poll(nullptr, 0, 1);
    }
}

// How many bytes the empty pipe holds, found by filling it without
// blocking; it is empty again afterwards. The reader is non-blocking.
std::size_t capacityof(int reader, int writer) {
    const int flags = ::fcntl(writer, F_GETFL);
    ::fcntl(writer, F_SETFL, flags | O_NONBLOCK);
    const std::array<char, 512> block{};
    std::size_t capacity = 0;
    for (ssize_t count = 0; (count = ::write(writer, block.data(), block.size())) > 0;) {
        capacity += static_cast<std::size_t>(count);
    }
    ::fcntl(writer, F_SETFL, flags);
    std::array<char, 4096> buffer{};
    while (::read(reader, buffer.data(), buffer.size()) > 0) {
    }
    return capacity;
}

TEST(ShortWrite, IsAFailureAndIsNotRetried) {
    // At a file-size limit the kernel takes the bytes up to the limit.
    const harness::descriptor file = harness::temporaryfile();
    EXPECT_EQ(harness::inchild({-1, file.get(), -1, 5},
                               [] {
                                   setup_streams();
                                   return shortput([] { put(1234, 11); });
                               }),
              "exit 0");
    EXPECT_EQ(harness::filecontents(file.get()), "     ");

    // An interrupted pipe write is short, and there a retry would succeed.
    const auto [reader, writer] = harness::makepipe();
    ASSERT_EQ(::fcntl(reader.get(), F_SETFL, O_NONBLOCK), 0);
    const std::size_t capacity = capacityof(reader.get(), writer.get());
    ASSERT_GT(capacity, 0U);
    // More than the pipe holds, so that the write blocks; but the rest fits,
    // so that even one retry would take all of it.
    const std::string text(capacity * 3 / 2, 'x');
    const int pipe = reader.get();
    harness::child running = harness::startchild(
        {-1, writer.get(), -1}, [pipe, &text] { return interruptedput(pipe, text); });
    waitfull(writer.get(), running);
    running.kill(SIGALRM);
    EXPECT_EQ(running.wait(), "exit 0")
        << "the interrupted write must raise the text failure, unretried: exit 2 is another "
           "failure, 3 none, 4 a retry that wrote the rest";
}

}  // namespace
}  // namespace linkedlistdemo
