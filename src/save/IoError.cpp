// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/IoError.h"

#include <string_view>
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

namespace {

// format with its one %1 filled in with value.
std::string fill(std::string_view format, std::string_view value)
{
    const size_t at = format.find("%1");
    std::string text(format.substr(0, at));
    text.append(value);
    text.append(format.substr(at + 2));
    return text;
}

} // namespace

IoError IoError::Damaged(int cause, std::string copy)
{
    IoError error(FileDamaged);
    // The message ends without a full stop, as every other: the front ends add it.
    error.m_message = fill(DamagedMessage, IoErrorMessage(cause)) + ' '
                      + (copy.empty() ? std::string(DamagedNoCopy) : fill(DamagedCopyKept, copy));
    error.m_cause = cause;
    error.m_copy = std::move(copy);
    return error;
}

} // namespace vantrel
