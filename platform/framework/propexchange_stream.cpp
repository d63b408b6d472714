/*
 * Saves a property set as a list of named, tagged byte records and loads it back from such a list.
 * Saving encodes each value and appends it through Add. Loading looks a name up through Find,
 * which also marks the record as read, then decodes it by its stored tag and converts it to the
 * type asked for. The encoders and decoders must agree on field order and width, because the bytes
 * of a value carry no field names. Scalars and fonts that cannot be used fall back to defaults,
 * but a damaged picture throws.
 */
#include "framework/propexchange_stream.h"

#include <bit>
#include <cstring>

#include "framework/archive_exception.h"
#include "framework/fontholder.h"
#include "framework/pictholder.h"
#include "framework/little_endian.h"
#include "framework/propexchange_picture.h"
#include "framework/propexchange_variant.h"
#include "framework/propexchange_version.h"

namespace {

using vx::StreamTag;

// Bits of the font record's last byte: italic and strikethrough together give 1 + 4 = 5. They are
// part of the stored layout, so changing one would misread existing records.
constexpr BYTE kItalic = 1;
constexpr BYTE kUnderline = 2;
constexpr BYTE kStrikethrough = 4;

// Each type here needs the matching case in EncodeValue and DecodeValue. Types not listed, VT_BSTR
// among them, are tagged as strings.
StreamTag TagOf(VARTYPE vt) {
    switch (vt) {
    case VT_I2: return StreamTag::Short;
    case VT_I4: return StreamTag::Long;
    case VT_R4: return StreamTag::Float;
    case VT_BOOL: return StreamTag::Bool;
    case vx::kExchangeColor: return StreamTag::Color;
    default: return StreamTag::String;
    }
}

std::vector<BYTE> EncodeValue(VARTYPE vt, const void* value) {
    vx::LittleEndianWriter out;
    switch (vt) {
    case VT_I2: out.U16(static_cast<WORD>(*static_cast<const SHORT*>(value))); break;
    case VT_I4: out.U32(static_cast<DWORD>(*static_cast<const LONG*>(value))); break;
    // The float's bits are stored unchanged, so it loads exactly: 1.0 is written as 0x3F800000.
    case VT_R4: out.U32(std::bit_cast<DWORD>(*static_cast<const FLOAT*>(value))); break;
    case VT_BOOL: out.U8(*static_cast<const BOOL*>(value) ? 1 : 0); break;
    case vx::kExchangeColor: out.U32(*static_cast<const DWORD*>(value)); break;
    case VT_BSTR: {
        const std::string& text = *static_cast<const std::string*>(value);
        // Neither a length nor a terminator is written; the size of the record's value marks the
        // end of the text.
        out.Bytes(std::span(reinterpret_cast<const BYTE*>(text.data()), text.size()));
        break;
    }
    default: break;
    }
    return out.Take();
}

// A stored scalar as a VARIANT of its own type; empty when its bytes do not fit its tag.
vx::Variant DecodeValue(const vx::StoredProperty& stored) {
    vx::LittleEndianReader in(stored.value);
    vx::Variant result;
    VARIANT& v = *result.Get();
    switch (stored.tag) {
    case StreamTag::Short: v.vt = VT_I2; v.iVal = static_cast<SHORT>(in.U16()); break;
    case StreamTag::Long: v.vt = VT_I4; v.lVal = static_cast<LONG>(in.U32()); break;
    case StreamTag::Float: v.vt = VT_R4; v.fltVal = std::bit_cast<FLOAT>(in.U32()); break;
    case StreamTag::Bool: v.vt = VT_BOOL; v.boolVal = in.U8() ? VARIANT_TRUE : VARIANT_FALSE; break;
    case StreamTag::Color: v.vt = VT_UI4; v.ulVal = in.U32(); break;
    // A string takes all the remaining bytes, so it returns before the check for leftovers.
    case StreamTag::String: {
        std::span<const BYTE> text = in.Rest();
        return vx::Variant(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    }
    // Font and picture records give an empty variant, which ExchangeValueFromVariant refuses, so a
    // scalar asked for under such a name takes its default.
    default: return vx::Variant();
    }
    // Leftover bytes mean the value does not belong to its tag, as with a Long record of six
    // bytes, where two remain.
    if (!in.AtEnd()) return vx::Variant();
    return result;
}

// The record is the name's length, its UTF-16 units, the size, weight, character set and style
// flags. "Arial" takes 2 + 10 + 8 + 2 + 2 + 1 = 25 bytes.
std::vector<BYTE> EncodeFont(const FONTDESC& font, vx::OleStringView name) {
    vx::LittleEndianWriter out;
    // The length field has 16 bits, so a longer name is cut to 65535 units to keep the count and
    // the characters in step.
    std::size_t length = std::min<std::size_t>(name.size(), 0xFFFF);
    out.U16(static_cast<WORD>(length));
    for (std::size_t i = 0; i < length; ++i) out.U16(name[i]);
    // A CY counts ten-thousandths, so 8.25 points is stored as 82500.
    out.U64(static_cast<ULONGLONG>(font.cySize.int64));
    out.U16(static_cast<WORD>(font.sWeight));
    out.U16(static_cast<WORD>(font.sCharset));
    out.U8(static_cast<BYTE>((font.fItalic ? kItalic : 0) | (font.fUnderline ? kUnderline : 0) |
                             (font.fStrikethrough ? kStrikethrough : 0)));
    return out.Take();
}

// Fills `font` (its name pointing into `name`); false when the bytes are no font record.
bool DecodeFont(std::span<const BYTE> bytes, FONTDESC& font, vx::OleString& name) {
    vx::LittleEndianReader in(bytes);
    WORD length = in.U16();
    std::span<const BYTE> characters = in.Bytes(std::size_t{length} * 2);
    name.clear();
    // Units are put together low byte first, as U16 wrote them; the bound keeps the second byte of
    // each pair in range.
    for (std::size_t i = 0; i + 1 < characters.size(); i += 2)
        name.push_back(static_cast<OLECHAR>(characters[i] | (characters[i + 1] << 8)));
    font = FONTDESC{};
    font.cbSizeofstruct = sizeof(FONTDESC);
    font.cySize.int64 = static_cast<LONGLONG>(in.U64());
    font.sWeight = static_cast<SHORT>(in.U16());
    font.sCharset = static_cast<SHORT>(in.U16());
    BYTE flags = in.U8();
    font.fItalic = (flags & kItalic) != 0;
    font.fUnderline = (flags & kUnderline) != 0;
    font.fStrikethrough = (flags & kStrikethrough) != 0;
    // Taken once the name is complete, since appending could move its buffer. The caller must keep
    // `name` alive and unchanged while it uses `font`.
    font.lpstrName = name.data();
    // By now `font` is filled even if the record is bad, so the caller may use it only after true.
    return in.AtEnd() && !name.empty();
}

}  // namespace

// The flags are sized from records_, not from the moved-from parameter. This relies on records_
// being declared before read_.
CStreamPropExchange::CStreamPropExchange(std::vector<vx::StoredProperty> stored)
    : records_(std::move(stored)), read_(records_.size(), false) {
    m_bLoading = TRUE;
}

BOOL CStreamPropExchange::ExchangeVersion(DWORD& version, DWORD defaultVersion, BOOL) {
    BOOL found = vx::ExchangeVersionProp(*this, version, defaultVersion);
    m_dwVersion = version;
    return found;
}

BOOL CStreamPropExchange::ExchangeProp(LPCSTR name, VARTYPE vt, void* value, const void* defaultValue) {
    if (!m_bLoading) {
        Add(name, TagOf(vt), EncodeValue(vt, value));
        return TRUE;
    }
    const vx::StoredProperty* stored = Find(name);
    // The stored type may differ from the one asked for: a Long of 7 loads into a SHORT, but 70000
    // overflows it and the default is used.
    if (stored && SUCCEEDED(vx::ExchangeValueFromVariant(*DecodeValue(*stored).Get(), vt, value))) return TRUE;
    if (defaultValue) vx::CopyExchangeValue(vt, value, defaultValue);
    return FALSE;
}

BOOL CStreamPropExchange::ExchangeFontProp(LPCSTR name, CFontHolder& font, const FONTDESC* defaultFont) {
    if (!m_bLoading) {
        FONTDESC description{};
        vx::OleString face;
        // With neither a font nor a default no record is written, and a later load treats the font
        // as absent.
        if (font.Describe(description, face)) Add(name, StreamTag::Font, EncodeFont(description, face));
        else if (defaultFont) Add(name, StreamTag::Font, EncodeFont(*defaultFont, defaultFont->lpstrName));
        return TRUE;
    }
    const vx::StoredProperty* stored = Find(name);
    FONTDESC description{};
    vx::OleString face;
    if (stored && stored->tag == StreamTag::Font && DecodeFont(stored->value, description, face)) {
        // A description no font object takes (a negative size, a weight beyond 1000) counts
        // as damaged: the default font, as for an absent one.
        font.InitializeFont(&description);
        if (font.m_pFont) return TRUE;
    }
    font.InitializeFont(defaultFont);
    return FALSE;
}

BOOL CStreamPropExchange::ExchangePictureProp(LPCSTR name, CPictureHolder& picture) {
    if (!m_bLoading) {
        // A record is written even for a holder without a picture, so that loading can tell a
        // stored "none" from an absent name.
        Add(name, StreamTag::Picture, vx::EncodeStoredPicture(picture.m_pPict));
        return TRUE;
    }
    const vx::StoredProperty* stored = Find(name);
    if (!stored) return FALSE;
    // Unlike a font record with the wrong tag, this is an error and not a reason to fall back.
    if (stored->tag != StreamTag::Picture)
        throw CArchiveException(CArchiveException::badSchema, name, CTL_E_INVALIDPICTURE);
    vx::StorePicture(picture, vx::DecodeStoredPicture(stored->value, name).Get());
    return TRUE;
}

std::vector<std::string> CStreamPropExchange::UnreadNames() const {
    std::vector<std::string> names;
    // The loop is bounded by read_, which Add does not extend, so an exchange used for saving
    // reports no names.
    for (std::size_t i = 0; i < read_.size(); ++i)
        if (!read_[i]) names.push_back(records_[i].name);
    return names;
}

// With duplicate names the first record wins and later ones stay unread. The pointer is valid only
// until records_ grows, so no Add may come between finding a record and using it.
const vx::StoredProperty* CStreamPropExchange::Find(LPCSTR name) {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].name == name) {
            read_[i] = true;
            return &records_[i];
        }
    }
    return nullptr;
}

void CStreamPropExchange::Add(LPCSTR name, vx::StreamTag tag, std::vector<BYTE> value) {
    records_.push_back(vx::StoredProperty{name, tag, std::move(value)});
}
