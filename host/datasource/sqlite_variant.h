// Column values between SQLite and Automation: text is UTF-8 in the database and UTF-16 in a
// BSTR, blobs are byte arrays, integers that fit are VT_I4.
#pragma once

#include <sqlite3.h>

#include "com/variant_value.h"

namespace vxhost {

vx::Variant VariantFromSqlite(sqlite3_value* value);

// Binds `value` to parameter `index`; a type SQLite has no column for is bound as its text.
// SQLITE_OK or SQLite's error.
int BindVariant(sqlite3_stmt* statement, int index, const VARIANT& value);

}  // namespace vxhost
