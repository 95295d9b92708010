// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/IoError.h"

#include <utility>

namespace vantrel {

// Returns the text of the first row in IoMessages whose code matches, or a generic text with the
// number; the one-argument constructor stores this result, the other its caller's message.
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

IoError::IoError(int code, std::string message)
    : m_code(code)
    , m_message(std::move(message))
{
}

} // namespace vantrel
