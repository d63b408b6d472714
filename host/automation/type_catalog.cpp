/*
 * Builds a catalog of a control's colour properties and events by walking its COM type information
 * once, then answers lookups from plain vectors, so no ITypeInfo is kept afterwards. The walk
 * starts from the coclass and hands its default source interfaces to ReadEvents and its other
 * default interfaces to ReadProperties; without a coclass, the object's own dispatch interface is
 * read for properties. Descriptions borrowed from an ITypeInfo go back to that same one through
 * HeldDesc. What cannot be read is left out without an error, so a catalog may be partly filled or
 * empty.
 */
#include "automation/type_catalog.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>

#include "com/bstr.h"
#include "ole/classinfo.h"
#include "ole/persist.h"
#include "typelib/typeinfo.h"
#include "typelib/typelib.h"
#include "world/registry_value.h"

namespace vxhost {
namespace {

// The sizes are compared first because strncasecmp takes one length for both sides and the views
// need not end in a null: "Click" and "Clicked" differ before a character is read.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Releases a type description through the type information that gave it.
template <class Desc, void (STDMETHODCALLTYPE ITypeInfo::*Release)(Desc*)>
class HeldDesc {
public:
    // The ITypeInfo is held without a reference, so it must outlive the holder. Callers declare
    // the holder after the ComPtr that owns the type information, and it is therefore destroyed
    // first.
    HeldDesc(ITypeInfo* info, Desc* desc) : info_(info), desc_(desc) {}
    // A copy would release the same description twice.
    HeldDesc(const HeldDesc&) = delete;
    HeldDesc& operator=(const HeldDesc&) = delete;
    ~HeldDesc() {
        if (desc_) (info_->*Release)(desc_);
    }
    Desc* operator->() const { return desc_; }
    explicit operator bool() const { return desc_ != nullptr; }

private:
    ITypeInfo* info_;
    Desc* desc_;
};
using HeldTypeAttr = HeldDesc<TYPEATTR, &ITypeInfo::ReleaseTypeAttr>;
using HeldFuncDesc = HeldDesc<FUNCDESC, &ITypeInfo::ReleaseFuncDesc>;
using HeldVarDesc = HeldDesc<VARDESC, &ITypeInfo::ReleaseVarDesc>;

// A failed call gives an empty holder, so callers test it before they reach through it.
HeldTypeAttr TypeAttrOf(ITypeInfo* info) {
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr))) attr = nullptr;
    return HeldTypeAttr(info, attr);
}

// OLE_COLOR is an alias the standard library declares; a member typed with it refers to it.
bool IsColour(ITypeInfo* owner, const TYPEDESC& type) {
    // The hreftype member of the description's union is meaningful only for VT_USERDEFINED.
    if (type.vt != VT_USERDEFINED) return false;
    ComPtr<ITypeInfo> referenced;
    if (FAILED(owner->GetRefTypeInfo(type.hreftype, referenced.Put())) || !referenced) return false;
    BStr name;
    if (FAILED(referenced->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr))) return false;
    // Only the name of the type referred to directly is compared, case included; an alias of
    // OLE_COLOR under another name is not followed.
    return name.Ansi() == "OLE_COLOR";
}

// The automation type a parameter carries: aliases resolved, enumerations as 32-bit integers.
VARTYPE AutomationType(ITypeInfo* owner, const TYPEDESC& type) {
    if (type.vt != VT_USERDEFINED) return type.vt;
    ComPtr<ITypeInfo> referenced;
    // A reference that cannot be resolved is treated like an enumeration.
    if (FAILED(owner->GetRefTypeInfo(type.hreftype, referenced.Put())) || !referenced) return VT_I4;
    const HeldTypeAttr attr = TypeAttrOf(referenced.Get());
    if (!attr) return VT_I4;
    // The recursion passes the referenced type information, because an hreftype means something
    // only to the ITypeInfo it came from. An alias of an enumeration takes two steps and ends as
    // VT_I4.
    if (attr->typekind == TKIND_ALIAS) return AutomationType(referenced.Get(), attr->tdescAlias);
    if (attr->typekind == TKIND_DISPATCH || attr->typekind == TKIND_INTERFACE) return VT_DISPATCH;
    return VT_I4;
}

std::vector<std::string> NamesOf(ITypeInfo* info, MEMBERID id, UINT count) {
    // One slot more than the parameters, since GetNames puts the member's own name first: an event
    // with two parameters needs three.
    std::vector<BSTR> names(count + 1, nullptr);
    UINT found = 0;
    std::vector<std::string> result;
    if (SUCCEEDED(info->GetNames(id, names.data(), static_cast<UINT>(names.size()), &found))) {
        for (UINT i = 0; i < found; ++i) result.push_back(AnsiFromBstr(names[i]));
    }
    // The strings belong to the caller. Slots that were not filled are still null, which
    // SysFreeString ignores.
    for (BSTR name : names) SysFreeString(name);
    return result;
}

// Goes from index to reference to type information; a failure at either step gives null.
ComPtr<ITypeInfo> ImplementedType(ITypeInfo* coclass, UINT index) {
    HREFTYPE ref = 0;
    ComPtr<ITypeInfo> type;
    if (SUCCEEDED(coclass->GetRefTypeOfImplType(index, &ref))) coclass->GetRefTypeInfo(ref, type.Put());
    return type;
}

// The locale a container of this world asks type information in.
constexpr LCID kEnglishUnitedStates = 0x0409;

// The class's own answer (IProvideClassInfo), else its type library as the registry names it
// for the class (CLSID\{...}\TypeLib and Version), as containers do for controls that do not say.
ComPtr<ITypeInfo> ClassInfoOf(IUnknown* object) {
    ComPtr<ITypeInfo> coclass;
    ComPtr<IProvideClassInfo> provider;
    // Success with a null pointer counts as no answer, and the registry is tried next.
    if (SUCCEEDED(object->QueryInterface(IProvideClassInfo::kIID, provider.PutVoid())) && provider &&
        SUCCEEDED(provider->GetClassInfo(coclass.Put())) && coclass)
        return coclass;
    ComPtr<IPersist> persist;
    CLSID clsid = {};
    if (FAILED(object->QueryInterface(IPersist::kIID, persist.PutVoid())) || !persist ||
        FAILED(persist->GetClassID(&clsid)))
        return nullptr;
    const std::string classKey = "CLSID\\" + GuidToString(clsid);
    const auto libid = GuidFromString(ReadUnnamedValue(HKEY_CLASSES_ROOT, classKey + "\\TypeLib").value_or(""));
    if (!libid) return nullptr;
    unsigned major = 0, minor = 0;
    // The major number alone is enough: "1.2" gives 1 and 2, while "1" leaves the minor number at
    // 0.
    if (std::sscanf(ReadUnnamedValue(HKEY_CLASSES_ROOT, classKey + "\\Version").value_or("").c_str(), "%u.%u", &major, &minor) < 1) return nullptr;
    ComPtr<ITypeLib> library;
    if (FAILED(LoadRegTypeLib(*libid, static_cast<WORD>(major), static_cast<WORD>(minor), kEnglishUnitedStates,
                              library.Put())) ||
        !library)
        return nullptr;
    // If the library does not describe the class, the null result sends Of on to the object's
    // dispatch interface.
    library->GetTypeInfoOfGuid(clsid, coclass.Put());
    return coclass;
}

}  // namespace

// The pointer leads into this description's own vector, so it lasts only as long as that vector is
// unchanged.
const EventParameter* EventDescription::Parameter(std::string_view wanted) const {
    for (const EventParameter& parameter : parameters) {
        if (SameName(parameter.name, wanted)) return &parameter;
    }
    return nullptr;
}

TypeCatalog TypeCatalog::Of(IUnknown* object) {
    TypeCatalog catalog;
    if (!object) return catalog;
    if (const ComPtr<ITypeInfo> coclass = ClassInfoOf(object)) {
        const HeldTypeAttr attr = TypeAttrOf(coclass.Get());
        for (UINT i = 0; attr && i < attr->cImplTypes; ++i) {
            INT flags = 0;
            // Interfaces not marked default are passed over, for events as well as for properties.
            if (FAILED(coclass->GetImplTypeFlags(i, &flags)) || !(flags & IMPLTYPEFLAG_FDEFAULT)) continue;
            ComPtr<ITypeInfo> type = ImplementedType(coclass.Get(), i);
            if (!type) continue;
            if (flags & IMPLTYPEFLAG_FSOURCE) {
                // The interface ID is kept even when ReadEvents then finds nothing to read.
                if (const HeldTypeAttr eventAttr = TypeAttrOf(type.Get())) catalog.eventInterface_ = eventAttr->guid;
                catalog.ReadEvents(type.Get());
            } else {
                catalog.ReadProperties(type.Get());
            }
        }
        // Once class information is found the dispatch interface is not consulted, whatever the
        // loop gathered.
        return catalog;
    }
    ComPtr<IDispatch> dispatch;
    ComPtr<ITypeInfo> info;
    if (SUCCEEDED(object->QueryInterface(IID_IDispatch, dispatch.PutVoid())) && dispatch &&
        SUCCEEDED(dispatch->GetTypeInfo(0, kEnglishUnitedStates, info.Put())) && info)
        catalog.ReadProperties(info.Get());
    return catalog;
}

// Type information may describe a property as a variable or as accessor functions, so both lists
// are read.
void TypeCatalog::ReadProperties(ITypeInfo* dispatch) {
    const HeldTypeAttr attr = TypeAttrOf(dispatch);
    if (!attr) return;
    for (UINT i = 0; i < attr->cVars; ++i) {
        VARDESC* raw = nullptr;
        if (FAILED(dispatch->GetVarDesc(i, &raw))) continue;
        const HeldVarDesc var(dispatch, raw);
        if (IsColour(dispatch, var->elemdescVar.tdesc)) colourProperties_.push_back(var->memid);
    }
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* raw = nullptr;
        if (FAILED(dispatch->GetFuncDesc(i, &raw))) continue;
        const HeldFuncDesc func(dispatch, raw);
        // A getter's type is its return type. A setter's is its last parameter, since the indexes
        // of an indexed property come before the value.
        const bool colour = func->invkind == INVOKE_PROPERTYGET ? IsColour(dispatch, func->elemdescFunc.tdesc)
                            : func->invkind == INVOKE_PROPERTYPUT && func->cParams > 0
                                ? IsColour(dispatch, func->lprgelemdescParam[func->cParams - 1].tdesc)
                                : false;
        // A property with both a getter and a setter is entered twice, which does not matter to
        // the search in StyleOf.
        if (colour) colourProperties_.push_back(func->memid);
    }
}

void TypeCatalog::ReadEvents(ITypeInfo* events) {
    const HeldTypeAttr attr = TypeAttrOf(events);
    if (!attr) return;
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* raw = nullptr;
        if (FAILED(events->GetFuncDesc(i, &raw))) continue;
        const HeldFuncDesc func(events, raw);
        const std::vector<std::string> names = NamesOf(events, func->memid, static_cast<UINT>(func->cParams));
        EventDescription event;
        event.id = func->memid;
        // An event with DISPID 5 and no name is called "#5".
        event.name = names.empty() ? "#" + std::to_string(func->memid) : names.front();
        for (SHORT p = 0; p < func->cParams; ++p) {
            const ELEMDESC& element = func->lprgelemdescParam[p];
            EventParameter parameter;
            // Because names[0] is the event, parameter p is names[p + 1]; a nameless first
            // parameter becomes "#0".
            parameter.name = static_cast<size_t>(p) + 1 < names.size() ? names[p + 1] : "#" + std::to_string(p);
            // One pointer level is taken off and remembered as byReference: a pointer to VT_I2
            // gives type VT_I2 with byReference set.
            const bool pointer = element.tdesc.vt == VT_PTR && element.tdesc.lptdesc;
            const TYPEDESC& target = pointer ? *element.tdesc.lptdesc : element.tdesc;
            parameter.byReference = pointer;
            parameter.type = AutomationType(events, target);
            parameter.style = IsColour(events, target) ? ValueStyle::OleColor : ValueStyle::Plain;
            event.parameters.push_back(std::move(parameter));
        }
        events_.push_back(std::move(event));
    }
}

// A DISPID the catalog has not recorded is Plain, so an empty catalog is usable.
ValueStyle TypeCatalog::StyleOf(DISPID property) const {
    return std::find(colourProperties_.begin(), colourProperties_.end(), property) != colourProperties_.end()
               ? ValueStyle::OleColor
               : ValueStyle::Plain;
}

// The result points into events_ and must not outlive the catalog.
const EventDescription* TypeCatalog::Event(DISPID id) const {
    for (const EventDescription& event : events_) {
        if (event.id == id) return &event;
    }
    return nullptr;
}

// Case is ignored, and the first event of that name in type information order is taken.
const EventDescription* TypeCatalog::Event(std::string_view name) const {
    for (const EventDescription& event : events_) {
        if (SameName(event.name, name)) return &event;
    }
    return nullptr;
}

}  // namespace vxhost
