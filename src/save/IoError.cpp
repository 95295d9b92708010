// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/IoError.h"

#include <utility>

namespace vantrel {

std::string IoErrorMessage(int code)
{
    for (const IoCodeMessage &row : IoMessages) {
        if (row.Code == code) {
            return row.Message;
        }
    }
    return "I/O error " + std::to_string(code);
}

IoError::IoError(int code)
    : m_code(code)
    , m_message(IoErrorMessage(code))
{
}

IoError IoError::Damaged(int cause, std::string copy)
{
    IoError error(FileDamaged);
    // The message ends without a full stop, as every other: the front ends add it.
    error.m_message += ": writing it failed (" + IoErrorMessage(cause) + ") and its old content could not be put back.";
    if (!copy.empty()) {
        error.m_message += " A copy of the old content is in " + copy;
    } else {
        error.m_message += " No copy of the old content could be kept";
    }
    error.m_cause = cause;
    error.m_copy = std::move(copy);
    return error;
}

} // namespace vantrel
