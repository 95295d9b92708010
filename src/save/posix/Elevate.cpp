// SPDX-License-Identifier: GPL-3.0-or-later
// No Save as administrator here: a folder the user cannot write is the user's to
// open up (sudo, a group), as for any editor.
#include "save/Elevate.h"

#include <cerrno>

namespace vantrel {

ElevatedRun RunElevated(const std::string &, const std::string &, intptr_t, const std::function<void()> &)
{
    ElevatedRun run;
    run.Error = ENOSYS;
    return run;
}

} // namespace vantrel
