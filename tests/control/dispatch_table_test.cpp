// The dispatch table and the type library describe one surface: every library member is in
// the table under the same DISPID with a compatible type, and every table entry but the
// DISPID 0 alias of Value is in the library.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "VXCmdLib.h"
#include "control/control.h"
#include "typelib/typelib.h"

// Declared outside the unnamed namespace below: inside it they would name different objects and
// the link would fail. The extern is needed as well, since a const object at namespace scope is
// otherwise private to its own source file.
extern const unsigned char vx_typelib_VXCmdLib[];
extern const std::size_t vx_typelib_VXCmdLib_size;

namespace {

// The table's own vocabulary for a library type: what an accessor of that type converts to.
enum class Shape { i2, i4, boolean, r4, text, variant, object, other };

// Reduces an entry's type to the same Shape that ShapeOfLibraryType gives for the library, so the
// two sides can be compared although they spell their types differently.
Shape ShapeOfEntry(VARTYPE vt) {
    switch (vt) {
    case VT_I2: return Shape::i2;
    case VT_I4: return Shape::i4;
    case VT_BOOL: return Shape::boolean;
    case VT_R4: return Shape::r4;
    case VT_BSTR: return Shape::text;
    case VT_VARIANT: return Shape::variant;
    case VT_DISPATCH:
    case VT_UNKNOWN: return Shape::object;
    default: return Shape::other;
    }
}

// Enumerations are 16-bit properties; colours, handles and pixel sizes are 32-bit numbers.
Shape ShapeOfLibraryType(ITypeInfo* info, const TYPEDESC& type) {
    switch (type.vt) {
    case VT_I2: return Shape::i2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT: return Shape::i4;
    case VT_BOOL: return Shape::boolean;
    case VT_R4: return Shape::r4;
    case VT_BSTR: return Shape::text;
    case VT_VARIANT: return Shape::variant;
    // A pointer counts as an object without a look at what it points to.
    case VT_PTR: return Shape::object;
    case VT_USERDEFINED: {
        ComPtr<ITypeInfo> referenced;
        if (FAILED(info->GetRefTypeInfo(type.hreftype, referenced.Put()))) return Shape::other;
        TYPEATTR* attr = nullptr;
        referenced->GetTypeAttr(&attr);
        // An enumeration is a 16-bit number and an alias is followed to its base: a colour
        // declared as OLE_COLOR, an alias of an unsigned 32-bit type, ends as i4. The recursion
        // passes the referenced type info because a hreftype has meaning only within the info that
        // holds it.
        Shape shape = attr->typekind == TKIND_ENUM    ? Shape::i2
                      : attr->typekind == TKIND_ALIAS ? ShapeOfLibraryType(referenced.Get(), attr->tdescAlias)
                                                      : Shape::other;
        // Released only now because the lines above still read attr, tdescAlias included.
        referenced->ReleaseTypeAttr(attr);
        return shape;
    }
    default: return Shape::other;
    }
}

// For a method the shape is a filler: it is set to other and the tests compare shapes for
// properties only.
struct Member {
    DISPID id;
    Shape shape;
    bool method;
};

// Reads the library from the bytes linked into the test, so no registration is needed. Properties
// are taken from the variable descriptions and methods from the function descriptions. The map is
// keyed by name, so a repeated name would lower the count that the second test checks.
std::map<std::string, Member> LibraryMembers() {
    ComPtr<ITypeLib> library;
    EXPECT_EQ(vx::LoadTypeLibFromBytes({vx_typelib_VXCmdLib, vx_typelib_VXCmdLib_size}, library.Put()), S_OK);
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(library->GetTypeInfoOfGuid(VXCmdLib::DIID__DVXCmd, info.Put()), S_OK);
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    std::map<std::string, Member> members;
    auto nameOf = [&](MEMBERID id) {
        BStr name;
        UINT count = 0;
        // GetNames puts the member's own name first and parameter names after it, so asking for
        // one name is enough.
        info->GetNames(id, name.Put(), 1, &count);
        return name.Ansi();
    };
    for (UINT i = 0; i < attr->cVars; ++i) {
        VARDESC* var = nullptr;
        info->GetVarDesc(i, &var);
        members[nameOf(var->memid)] = {var->memid, ShapeOfLibraryType(info.Get(), var->elemdescVar.tdesc), false};
        info->ReleaseVarDesc(var);
    }
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* func = nullptr;
        info->GetFuncDesc(i, &func);
        members[nameOf(func->memid)] = {func->memid, Shape::other, true};
        info->ReleaseFuncDesc(func);
    }
    info->ReleaseTypeAttr(attr);
    return members;
}

TEST(DispatchTableTest, EveryLibraryMemberIsInTheTableWithItsDispidAndType) {
    CVXCmdCtrl* button = new CVXCmdCtrl;
    const vx::DispatchTable& table = button->GetDispatchMap();
    for (const auto& [name, member] : LibraryMembers()) {
        SCOPED_TRACE(name);
        // Looked up by DISPID here and by name at the end of the loop, so both ways into the table
        // must agree with the library.
        const vx::DispatchEntry* entry = table.Find(member.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, name);
        EXPECT_EQ(entry->isMethod, member.method);
        if (!member.method) {
            EXPECT_EQ(ShapeOfEntry(entry->vt), member.shape);
        }
        EXPECT_EQ(table.FindName(WidenAnsi(name)), member.id);
    }
    button->ExternalRelease();
}

TEST(DispatchTableTest, EveryTableEntryButTheValueAliasIsInTheLibrary) {
    CVXCmdCtrl* button = new CVXCmdCtrl;
    const auto members = LibraryMembers();
    EXPECT_EQ(members.size(), 46u);  // 44 properties and 2 methods
    const auto entries = button->GetDispatchMap().entries();
    // One more than the library's 46 because Value is listed twice, under its own DISPID and under
    // 0.
    EXPECT_EQ(entries.size(), 47u);
    for (const vx::DispatchEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        auto found = members.find(entry.name);
        ASSERT_NE(found, members.end());
        // The alias finds the library's Value by name, but that entry carries 21 and not 0, so the
        // DISPID comparison below must be skipped for it.
        if (entry.dispid == DISPID_VALUE) {
            EXPECT_STREQ(entry.name, "Value");
            continue;
        }
        EXPECT_EQ(found->second.id, entry.dispid);
    }
    // DISPID 0 comes after the library's own Value entry, so names still find 21.
    EXPECT_EQ(button->GetDispatchMap().FindName(u"value"), VXCmdLib::_DVXCmd::Value);
    button->ExternalRelease();
}

}  // namespace
