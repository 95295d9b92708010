// SPDX-License-Identifier: GPL-3.0-or-later
// No system but Windows redirects a program's writes to a VirtualStore.
#include "save/VirtualStore.h"

namespace vantrel {

std::string FileTheGameReads(const std::string &path)
{
    return path;
}

} // namespace vantrel
