// SPDX-License-Identifier: GPL-3.0-or-later
// What the store's file operations share on every system.
#include "history/StoreFiles.h"

namespace vantrel::store {

bool PutFile(const std::string &folder, const std::string &target, std::string_view bytes, bool exclusive)
{
    const std::string temporary = WriteTemporary(folder, bytes);
    SyncTemporaries({temporary});
    return PlaceTemporary(temporary, target, exclusive, true);
}

} // namespace vantrel::store
