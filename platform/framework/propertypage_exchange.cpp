/*
 * Ties dialog members to named automation properties of the objects selected for a property page.
 * The typed DDP functions funnel into Exchange, which on load reads the property into the member
 * and on save queues an assignment. DDP_PostProcessing then runs that queue, so it belongs after
 * the other exchange calls of a save. A Kind value stands in for the member's type, because the
 * member travels as a void pointer.
 */
#include "framework/propertypage_exchange.h"

#include <utility>

#include "com/bstr.h"
#include "com/variant_value.h"
#include "framework/dispatch_property.h"
#include "framework/olepropertypage.h"

namespace {

enum class Kind { integer, longInteger, real, text, check };

// Null when the dialog is not a property page; Exchange then does nothing.
COlePropertyPage* PageOf(CDataExchange* dx) { return dynamic_cast<COlePropertyPage*>(dx->m_pDlgWnd); }

VARTYPE TypeOf(Kind kind) {
    switch (kind) {
    case Kind::real: return VT_R4;
    case Kind::text: return VT_BSTR;
    default: return VT_I4;
    }
}

// The property of the first selected object, as the member's type; nothing when it cannot be
// read.
bool ReadProperty(COlePropertyPage* page, const std::string& property, Kind kind, vx::Variant& value) {
    ULONG count = 0;
    IDispatch* const* objects = page->GetObjectArray(&count);
    // Only the first object supplies the value shown, even when several are selected. On failure
    // the member keeps what it had.
    if (count == 0 || FAILED(vx::GetPropertyByName(objects[0], property, value))) return false;
    return SUCCEEDED(value.ChangeType(TypeOf(kind)));
}

// The kind must match the field's real type, since the casts are unchecked. A check becomes 0 or
// 1, so -1, the number behind VARIANT_TRUE, is stored as 1.
void Store(const VARIANT& v, Kind kind, void* field) {
    switch (kind) {
    case Kind::integer: *static_cast<int*>(field) = static_cast<int>(v.lVal); break;
    case Kind::longInteger: *static_cast<long*>(field) = v.lVal; break;
    case Kind::real: *static_cast<float*>(field) = v.fltVal; break;
    case Kind::text: *static_cast<std::string*>(field) = v.bstrVal ? NarrowAnsi(v.bstrVal) : std::string(); break;
    case Kind::check: *static_cast<int*>(field) = v.lVal != 0 ? 1 : 0; break;
    }
}

vx::Variant ValueOf(Kind kind, const void* field) {
    switch (kind) {
    case Kind::integer: return vx::Variant(static_cast<std::int32_t>(*static_cast<const int*>(field)));
    case Kind::longInteger: return vx::Variant(static_cast<std::int32_t>(*static_cast<const long*>(field)));
    case Kind::real: return vx::Variant(*static_cast<const float*>(field));
    case Kind::text: return vx::Variant(std::string_view(*static_cast<const std::string*>(field)));
    // Any nonzero member goes out as 1, so a third-state value of 2 does too.
    case Kind::check: return vx::Variant(static_cast<std::int32_t>(*static_cast<const int*>(field) ? 1 : 0));
    }
    return vx::Variant();
}

// The member's value to every selected object, then the control's mark cleared.
void Assign(COlePropertyPage* page, UINT id, const std::string& property, Kind kind, const void* member) {
    ULONG count = 0;
    IDispatch* const* objects = page->GetObjectArray(&count);
    for (ULONG i = 0; i < count; ++i) vx::PutPropertyByName(page->GetSafeHwnd(), objects[i], property, ValueOf(kind, member));
    page->SetControlStatus(id, FALSE);
}

void Exchange(CDataExchange* dx, int id, void* member, LPCSTR property, Kind kind) {
    COlePropertyPage* page = PageOf(dx);
    if (!page) return;
    if (dx->m_bSaveAndValidate) {
        // Assigned once the member holds the control's value, and only if no validation refuses.
        if (page->GetControlStatus(static_cast<UINT>(id)))
            dx->m_deferred.push_back([=, name = std::string(property)] { Assign(page, static_cast<UINT>(id), name, kind, member); });
        return;
    }
    vx::Variant value;
    // The member is filled here, so the call that shows it in the control must come later in the
    // exchange. Deferring the save is what lets that same order work in both directions.
    if (ReadProperty(page, property, kind, value)) Store(*value.Get(), kind, member);
}

}  // namespace

void DDP_Text(CDataExchange* dx, int id, int& member, LPCSTR property) { Exchange(dx, id, &member, property, Kind::integer); }
void DDP_Text(CDataExchange* dx, int id, long& member, LPCSTR property) {
    Exchange(dx, id, &member, property, Kind::longInteger);
}
void DDP_Text(CDataExchange* dx, int id, float& member, LPCSTR property) { Exchange(dx, id, &member, property, Kind::real); }
void DDP_Text(CDataExchange* dx, int id, std::string& member, LPCSTR property) {
    Exchange(dx, id, &member, property, Kind::text);
}
void DDP_Check(CDataExchange* dx, int id, int& member, LPCSTR property) { Exchange(dx, id, &member, property, Kind::check); }
void DDP_CBIndex(CDataExchange* dx, int id, int& member, LPCSTR property) {
    Exchange(dx, id, &member, property, Kind::integer);
}

void DDP_PostProcessing(CDataExchange* dx) {
    // On load the members were already filled directly, so there is nothing to run.
    if (!dx->m_bSaveAndValidate) return;
    // Taken first: an assignment's error box runs messages, and a save it starts has its own.
    const auto assignments = std::exchange(dx->m_deferred, {});
    // Runs in the order of the DDP calls, so properties that affect one another are assigned in
    // that sequence.
    for (const auto& assign : assignments) assign();
}
