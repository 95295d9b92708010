// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vantrel {

// How a program run as administrator ended.
struct ElevatedRun {
    int Status = -1;         // its exit status; -1 when it did not run
    bool Declined = false;   // the player gave no administrator's consent
    unsigned long Error = 0; // the system's error number, when it did not run
};

// Runs program (UTF-8) with arguments (one command line, UTF-8) as administrator,
// Windows asking for consent first (ShellExecuteExW, verb "runas"), over the
// window whose native handle is window (0 for none), and waits for it, calling
// whileWaiting now and then. Windows only; elsewhere it never runs.
ElevatedRun RunElevated(const std::string &program, const std::string &arguments, intptr_t window,
                        const std::function<void()> &whileWaiting);

} // namespace vantrel
