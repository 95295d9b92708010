// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vantrel {

// The file the game reads when it opens path. Windows redirects what a 32-bit
// program without a manifest (the game, the older editors players used) writes
// under Program Files, Program Files (x86), Windows or ProgramData to the same
// path under %LOCALAPPDATA%\VirtualStore, and from then on such a program reads
// that copy. So for a path under one of those folders (as the system names them,
// in any language and letter case) this is the VirtualStore copy when that file
// exists; otherwise, and on every other system, path itself.
std::string FileTheGameReads(const std::string &path);

} // namespace vantrel
