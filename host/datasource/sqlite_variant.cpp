/*
 * Translates single values both ways between SQLite and Automation variants. Reading goes by the
 * type the value is actually stored as, writing by the variant's type tag, and text passes through
 * the two UTF converters here. Malformed text never fails a conversion: the broken parts become
 * U+FFFD.
 */
#include "datasource/sqlite_variant.h"

#include <limits>
#include <string>

namespace vxhost {
namespace {

// A malformed byte costs one U+FFFD and decoding resumes at the very next byte, so a bad sequence
// cannot swallow good text after it. E2 82 at the end of the text gives two replacements.
std::u16string Utf16FromUtf8(const unsigned char* text, int length) {
    std::u16string out;
    for (int i = 0; i < length;) {
        const unsigned char lead = text[i];
        // The lead byte tells how many bytes follow; -1 marks a continuation byte with no lead. E2
        // 82 AC has two: 0x02 grows to 0x82, then to 0x20AC.
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        char32_t code = extra == 3 ? lead & 0x07u : extra == 2 ? lead & 0x0Fu : extra == 1 ? lead & 0x1Fu : lead;
        bool valid = extra >= 0 && i + extra < length;
        for (int k = 1; valid && k <= extra; ++k) {
            if ((text[i + k] & 0xC0) != 0x80) valid = false;
            else code = (code << 6) | (text[i + k] & 0x3Fu);
        }
        if (!valid) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        i += extra + 1;
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into the surrogates D83D and DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

// A surrogate pair is joined into one code point, the ++i consuming its second half. A surrogate
// without its partner is written as U+FFFD, the bytes EF BF BD.
std::string Utf8FromUtf16(const char16_t* text, std::size_t length) {
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (code >= 0xD800 && code < 0xE000)
            code = 0xFFFD;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

}  // namespace

vx::Variant VariantFromSqlite(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_value_int64(value);
        // Beyond 32 bits the number becomes a double, exact up to 2^53: 2147483648 survives, while
        // 9007199254740993 reads as 9007199254740992.
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            return vx::Variant(static_cast<std::int32_t>(number));
        return vx::Variant(static_cast<double>(number));
    }
    case SQLITE_FLOAT: return vx::Variant(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        // The text is fetched before its byte count, because fetching it may convert the value and
        // so change the count.
        const unsigned char* text = sqlite3_value_text(value);
        return vx::Variant(std::u16string_view(Utf16FromUtf8(text, sqlite3_value_bytes(value))));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const BYTE*>(sqlite3_value_blob(value));
        // SQLite returns a null pointer for an empty blob; it stays an empty array and does not
        // turn into Null.
        return vx::Variant(std::span<const BYTE>(bytes, bytes ? static_cast<std::size_t>(sqlite3_value_bytes(value)) : 0));
    }
    default: {
        vx::Variant null;
        null.Put()->vt = VT_NULL;
        return null;
    }
    }
}

int BindVariant(sqlite3_stmt* statement, int index, const VARIANT& value) {
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL: return sqlite3_bind_null(statement, index);
    case VT_I1: return sqlite3_bind_int64(statement, index, value.cVal);
    case VT_UI1: return sqlite3_bind_int64(statement, index, value.bVal);
    case VT_I2: return sqlite3_bind_int64(statement, index, value.iVal);
    case VT_UI2: return sqlite3_bind_int64(statement, index, value.uiVal);
    case VT_I4: return sqlite3_bind_int64(statement, index, value.lVal);
    case VT_UI4: return sqlite3_bind_int64(statement, index, value.ulVal);
    case VT_I8: return sqlite3_bind_int64(statement, index, value.llVal);
    // VARIANT_TRUE is -1, but the database gets 1.
    case VT_BOOL: return sqlite3_bind_int64(statement, index, value.boolVal ? 1 : 0);
    case VT_R4: return sqlite3_bind_double(statement, index, value.fltVal);
    case VT_R8: return sqlite3_bind_double(statement, index, value.dblVal);
    case VT_BSTR: {
        // SysStringLen keeps embedded zero characters and gives 0 for a null BSTR, which is
        // therefore bound as an empty string, not as NULL.
        const std::string text = Utf8FromUtf16(value.bstrVal, SysStringLen(value.bstrVal));
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which `text` frees on return.
        return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    case VT_ARRAY | VT_UI1: {
        LONG lower = 0, upper = -1;
        void* data = nullptr;
        if (FAILED(SafeArrayGetLBound(value.parray, 1, &lower)) || FAILED(SafeArrayGetUBound(value.parray, 1, &upper)) ||
            FAILED(SafeArrayAccessData(value.parray, &data)))
            return SQLITE_MISMATCH;
        // Both bounds are inclusive, so 0 to 4 is five bytes. SQLite copies them before the array
        // is unlocked.
        const int rc = sqlite3_bind_blob(statement, index, data, static_cast<int>(upper - lower + 1), SQLITE_TRANSIENT);
        SafeArrayUnaccessData(value.parray);
        return rc;
    }
    default: {
        // A VT_DATE, for example, arrives here. The recursion is one level deep, as the converted
        // value is a BSTR.
        vx::Variant text(value);
        if (FAILED(text.ChangeType(VT_BSTR))) return SQLITE_MISMATCH;
        return BindVariant(statement, index, *text.Get());
    }
    }
}

}  // namespace vxhost
