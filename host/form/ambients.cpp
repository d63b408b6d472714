/*
 * Holds the current value of each ambient property and keeps it in its declared type. A fixed
 * table links script names, DISPIDs and types; IdOf and Set consult it, while Find reads the
 * stored entries.
 */
#include "form/ambients.h"

#include "gdi/syscolors.h"
#include "ole/dispids.h"

namespace vxhost {
namespace {

struct AmbientName {
    std::string_view name;
    DISPID id;
    VARTYPE type;
};

// A new ambient needs a row here and an entry in the constructor: Set takes the type from this
// table but overwrites only an entry that already exists.
constexpr AmbientName kAmbients[] = {
    {"UserMode", DISPID_AMBIENT_USERMODE, VT_BOOL},
    {"UIDead", DISPID_AMBIENT_UIDEAD, VT_BOOL},
    {"DisplayAsDefault", DISPID_AMBIENT_DISPLAYASDEFAULT, VT_BOOL},
    {"DisplayName", DISPID_AMBIENT_DISPLAYNAME, VT_BSTR},
    {"BackColor", DISPID_AMBIENT_BACKCOLOR, VT_I4},
};

const AmbientName* Describe(DISPID id) {
    for (const AmbientName& ambient : kAmbients) {
        if (ambient.id == id) return &ambient;
    }
    return nullptr;
}

}  // namespace

Ambients::Ambients(const std::string& displayName) {
    entries_.push_back({DISPID_AMBIENT_USERMODE, vx::Variant(true)});
    entries_.push_back({DISPID_AMBIENT_UIDEAD, vx::Variant(false)});
    entries_.push_back({DISPID_AMBIENT_DISPLAYASDEFAULT, vx::Variant(false)});
    entries_.push_back({DISPID_AMBIENT_DISPLAYNAME, vx::Variant(std::string_view(displayName))});
    entries_.push_back({DISPID_AMBIENT_BACKCOLOR, vx::Variant(static_cast<std::int32_t>(0x8000000F))});
}

std::optional<DISPID> Ambients::IdOf(std::string_view name) {
    for (const AmbientName& ambient : kAmbients) {
        if (ambient.name == name) return ambient.id;
    }
    return std::nullopt;
}

bool Ambients::Set(DISPID id, const vx::Variant& value) {
    const AmbientName* ambient = Describe(id);
    if (!ambient) return false;
    vx::Variant converted;
    // Converting into a separate variant leaves the stored value intact when the conversion fails.
    if (FAILED(VariantChangeType(converted.Put(), const_cast<VARIANT*>(value.Get()), 0, ambient->type))) return false;
    for (Entry& entry : entries_) {
        if (entry.id == id) entry.value = std::move(converted);
    }
    return true;
}

const vx::Variant* Ambients::Find(DISPID id) const {
    for (const Entry& entry : entries_) {
        if (entry.id == id) return &entry.value;
    }
    return nullptr;
}

COLORREF Ambients::BackColorRgb() const {
    const vx::Variant* value = Find(DISPID_AMBIENT_BACKCOLOR);
    // The default 0x8000000F has 0x80 on top and so asks for system colour 15.
    const auto colour = value && value->Type() == VT_I4 ? static_cast<DWORD>(value->Get()->lVal) : 0x8000000Fu;
    // An OLE colour with the high byte 0x80 names the system colour in its low byte.
    if ((colour >> 24) == 0x80) return GetSysColor(static_cast<int>(colour & 0xFF));
    // The high byte is dropped: 0x02FF0000 gives 0x00FF0000.
    return colour & 0x00FFFFFF;
}

}  // namespace vxhost
