// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What mend and check share: a euro.cfg's bytes, the mend they call for and the
// words vantrel-cli says it in.

#include "history/Changes.h"
#include "model/Mend.h"

#include <string>
#include <vector>

namespace vantrel::cli {

// The whole content of file, read once; a file that cannot be read is a Failure.
std::string ReadContent(const std::string &file);

// What the mend found, one sentence each: each kind with its lines, then each
// nation moved ("France: heading on line 28, not 27").
std::vector<std::string> MendFindings(const Mend &mend);

// The nations whose places may be off, one warning each.
std::vector<std::string> MendWarnings(const Mend &mend);

// The places the mend changes, from what the game reads of bytes to the mended
// places, in file order.
std::vector<PlaceChange> MendChanges(std::string_view bytes, const Mend &mend);

} // namespace vantrel::cli
