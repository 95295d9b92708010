// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the Qt tests and the Windows runner, which has no Qt.

#include "save/IoError.h"

#include <string>

namespace testsupport {

// Runs op and returns the IoError code it fails with, or 0 when it succeeds.
template<typename Op>
int failureCode(Op op, std::string *message = nullptr)
{
    try {
        op();
    } catch (const vantrel::IoError &e) {
        if (message) {
            *message = e.what();
        }
        return e.code();
    }
    return 0;
}

} // namespace testsupport
