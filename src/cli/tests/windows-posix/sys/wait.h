// SPDX-License-Identifier: GPL-3.0-or-later
// For the Windows build of the tests only (see ../grp.h).
#pragma once
#include <grp.h>

pid_t waitpid(pid_t pid, int *status, int options);
