// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Child processes for the POSIX tests: a save as another user, or with limits
// that must not touch the test process.

#include "testsupport/TestSupport.h"

#include <cerrno>
#include <grp.h>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

// The first user a test that runs as root drops to, to save as someone else.
constexpr uid_t OtherUser = 4242;

// What valueInChild returns when the child gave no answer: it could not become the
// user asked for, or it crashed or hung (an alarm ends a child after a minute).
constexpr int NoAnswer = std::numeric_limits<int>::min();

// A child process running as user uid (with group uid and the extra groups) when
// that is not who the test runs as: 0 in the child, its pid in the parent. A child
// that cannot become that user ends at once.
inline pid_t forkAs(uid_t uid, const std::vector<gid_t> &groups = {})
{
    const pid_t pid = fork();
    if (pid == 0 && uid != geteuid()
        && (setgroups(groups.size(), groups.data()) != 0 || setgid(uid) != 0 || setuid(uid) != 0)) {
        _exit(1);
    }
    return pid;
}

// Runs fn in a child process (see forkAs) and returns its result, or NoAnswer.
// The result comes back through a pipe: an exit status keeps only 8 bits.
template<typename Fn>
int valueInChild(uid_t uid, Fn fn, const std::vector<gid_t> &groups = {})
{
    int ends[2];
    if (pipe(ends) != 0) {
        return NoAnswer;
    }
    const pid_t pid = forkAs(uid, groups);
    if (pid == 0) {
        close(ends[0]);
        alarm(60);
        const int value = fn();
        if (write(ends[1], &value, sizeof value) != sizeof value) {
            _exit(1);
        }
        _exit(0);
    }
    close(ends[1]);
    int value = 0;
    ssize_t got = -1;
    if (pid > 0) {
        do {
            got = read(ends[0], &value, sizeof value);
        } while (got < 0 && errno == EINTR);
        waitpid(pid, nullptr, 0);
    }
    close(ends[0]);
    return got == sizeof value ? value : NoAnswer;
}

// The IoError code op fails with in a child process (0 on success), or NoAnswer.
// Lets a test change limits and identity without touching the test process.
template<typename Op>
int codeInChild(uid_t uid, Op op, const std::vector<gid_t> &groups = {})
{
    return valueInChild(
        uid, [&] { return failureCode(op); }, groups);
}

} // namespace testsupport
