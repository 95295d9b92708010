// SPDX-License-Identifier: GPL-3.0-or-later
// What the store's file operations share on every system.
#include "save/StoreFiles.h"

namespace vantrel::store {

bool Folder::put(const std::string &name, std::string_view bytes, bool exclusive, bool durable, bool sync) const
{
    return place(writeTemporary(bytes, sync), *this, name, exclusive, durable);
}

} // namespace vantrel::store
