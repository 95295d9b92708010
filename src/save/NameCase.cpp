// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/NameCase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vantrel {

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string PathInAnyCase(const std::string &path)
{
#ifdef _WIN32
    // The system itself matches names in any case.
    return path;
#else
    namespace fs = std::filesystem;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = path.substr(folder.size());
    if (name.empty() || name == "." || name == "..") {
        return path;
    }
    std::error_code error;
    // A dangling link is there too: writing through it is what a direct write does.
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() != fs::file_type::not_found) {
        return path; // there as written, or a failure the real operation reports
    }
    std::string best;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : fs::path(folder), error);
    for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
        const std::string entry = entries->path().filename().native();
        if (SameIgnoringAsciiCase(entry, name) && (best.empty() || entry < best)) {
            best = entry;
        }
    }
    return error || best.empty() ? path : folder + best;
#endif
}

} // namespace vantrel
