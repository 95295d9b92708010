// SPDX-License-Identifier: GPL-3.0-or-later
// For the Windows build of the tests only: the POSIX names that the shared test
// helpers (model/tests/TestSupport.h) declare for their child processes, so that
// they compile with MinGW. The tests that run under Wine never call them, so
// nothing here is defined.
#pragma once
#include <cstddef>
#include <io.h>
#include <process.h>
#include <sys/types.h>
#include <unistd.h>

using uid_t = int;
using gid_t = int;
int fork();
int setgroups(std::size_t count, const gid_t *groups);
int setgid(gid_t gid);
int setuid(uid_t uid);
uid_t geteuid();
int pipe(int ends[2]);
unsigned alarm(unsigned seconds);
