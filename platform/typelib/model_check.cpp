/*
 * Decides whether a library model can be described, going through its types with their aliases,
 * implemented types, variables, functions and parameters and stopping at the first broken rule.
 * Names in this library are resolved against a set gathered beforehand; names in an import are
 * checked only for a valid import index and a non-empty name.
 */
#include "typelib/model_check.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "typelib/binary_format.h"

namespace vx::typelib {
namespace {

class Checker {
public:
    explicit Checker(const Library& library) : library_(library) {
        // The names are gathered before a type is checked, so a type may refer to one that comes
        // later in the list.
        for (const TypeEntry& t : library.types) localNames_.insert(t.name);
    }

    bool Valid() const {
        if (library_.syskind < SYS_WIN16 || library_.syskind > SYS_WIN64) return false;
        return std::all_of(library_.types.begin(), library_.types.end(),
                           [this](const TypeEntry& t) { return ValidType(t); });
    }

private:
    bool ValidName(const TypeName& n) const {
        if (n.library == kThisLibrary) return localNames_.contains(n.name);
        return n.library >= 0 && static_cast<std::size_t>(n.library) < library_.imports.size() && !n.name.empty();
    }

    bool ValidRef(const TypeRef& t) const {
        if (t.pointers > binary::kMaxPointers) return false;
        // This test comes before the range check because VT_USERDEFINED (29) lies above VT_HRESULT
        // (25).
        if (t.vt == VT_USERDEFINED) return ValidName(t.target);
        // Plain automation types; VT_PTR is expressed by `pointers`, arrays are not described.
        return t.vt >= VT_I2 && t.vt <= VT_HRESULT && t.vt != 15;
    }

    bool ValidType(const TypeEntry& t) const {
        switch (t.kind) {
        case TKIND_ENUM:
        case TKIND_INTERFACE:
        case TKIND_DISPATCH:
        case TKIND_COCLASS:
        case TKIND_ALIAS:
            break;
        default:
            return false;
        }
        // An alias needs a valid target, and other kinds must leave `aliasOf` at its default
        // VT_EMPTY.
        if (t.kind == TKIND_ALIAS ? !ValidRef(t.aliasOf) : t.aliasOf.vt != VT_EMPTY) return false;
        for (const ImplementedType& i : t.implemented)
            if (!ValidName(i.type)) return false;
        for (const Variable& v : t.variables)
            if (!ValidRef(v.type) || (t.kind == TKIND_ENUM && !v.value)) return false;
        for (const Function& f : t.functions) {
            // A function that returns nothing must say VT_VOID, since the default VT_EMPTY is
            // outside the accepted range.
            if (!ValidRef(f.result)) return false;
            if (f.invokeKind != INVOKE_FUNC && f.invokeKind != INVOKE_PROPERTYGET &&
                f.invokeKind != INVOKE_PROPERTYPUT && f.invokeKind != INVOKE_PROPERTYPUTREF)
                return false;
            for (const Parameter& p : f.params)
                if (!ValidRef(p.type)) return false;
        }
        return true;
    }

    const Library& library_;
    // Holds views into the names owned by `library_`, so the library must outlive the checker and
    // stay unchanged meanwhile.
    std::unordered_set<std::string_view> localNames_;
};

}  // namespace

bool IsDescribable(const Library& library) { return Checker(library).Valid(); }

}  // namespace vx::typelib
