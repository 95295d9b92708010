// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// Why a UTF-8 text cannot be stored as a place that holds held, in vantrel-cli's
// words, naming the first character in the way; empty when it can.
std::string WhyNotPlaceText(std::string_view utf8, std::string_view held = {});

} // namespace vantrel
