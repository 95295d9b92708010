// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A seam for the tests, not part of the model's interface: the raw read and write
// calls, replaceable so that a test can make a read or a write fail part way, which
// a healthy machine will not do on demand.

#include <cstddef>

namespace vantrel {

#ifdef _WIN32
using SysSize = int;
#else
using SysSize = long;
#endif

struct FileHooks {
    SysSize (*Read)(int fd, void *buf, size_t n);
    SysSize (*Write)(int fd, const void *buf, size_t n);
};
extern FileHooks fileHooks;
extern const FileHooks systemFileHooks;

} // namespace vantrel
