// The control's type library as the build compiles it, read the way hosts, property browsers
// and the property page read it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "VXCmdLib.h"
#include "com/unknown.h"
#include "typelib/typelib.h"
#include "typelib_test_support.h"

using namespace typelib_test;

namespace {

// A function that returns a value cannot use ASSERT, so a failed load is recorded and a null
// library is returned.
ComPtr<ITypeLib> LoadVXCmdLib() {
    ComPtr<ITypeLib> lib;
    std::u16string path = WidenAnsi(VX_GENERATED_DIR "/VXCmdLib.tlb");
    EXPECT_EQ(LoadTypeLib(path.c_str(), lib.Put()), S_OK);
    return lib;
}

// Type infos are found by name in the library that lib_ holds. GoogleTest builds a new fixture
// object for each test, so the library is loaded afresh every time.
class VXCmdLibTest : public ::testing::Test {
protected:
    // The search runs over the library's indices and compares names exactly, with case. When
    // nothing matches it records a failure and returns null, which is why callers check the result
    // with ASSERT_TRUE before using it.
    ComPtr<ITypeInfo> Info(const std::string& name) {
        for (UINT i = 0; i < lib_->GetTypeInfoCount(); ++i) {
            BStr found;
            lib_->GetDocumentation(static_cast<INT>(i), found.Put(), nullptr, nullptr, nullptr);
            if (found.Ansi() != name) continue;
            ComPtr<ITypeInfo> info;
            EXPECT_EQ(lib_->GetTypeInfo(i, info.Put()), S_OK);
            return info;
        }
        ADD_FAILURE() << "no type " << name;
        return {};
    }

    // Returns a copy so that callers need not pair GetTypeAttr with ReleaseTypeAttr. Plain fields
    // such as guid, cVars and wTypeFlags stay good in the copy, but pointers inside it must not be
    // followed, since the structure they came with has been released.
    static TYPEATTR Attr(ITypeInfo* info) {
        TYPEATTR* attr = nullptr;
        EXPECT_EQ(info->GetTypeAttr(&attr), S_OK);
        TYPEATTR copy = *attr;
        info->ReleaseTypeAttr(attr);
        return copy;
    }

    ComPtr<ITypeLib> lib_ = LoadVXCmdLib();
};

TEST_F(VXCmdLibTest, LibraryAttributesAndDocumentation) {
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(lib_->GetLibAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, VXCmdLib::LIBID_VXCmdLib);
    EXPECT_EQ(attr->wMajorVerNum, 4);
    EXPECT_EQ(attr->wMinorVerNum, 1);
    EXPECT_EQ(attr->lcid, 0x0409u);
    EXPECT_EQ(attr->syskind, SYS_WIN32);
    // The attributes belong to the library and go back through its own release call, after the
    // last field has been read.
    lib_->ReleaseTLibAttr(attr);

    BStr name, doc, helpFile;
    DWORD context = 0;
    // Index -1 asks for the documentation of the library itself rather than of one of its types.
    ASSERT_EQ(lib_->GetDocumentation(-1, name.Put(), doc.Put(), &context, helpFile.Put()), S_OK);
    EXPECT_EQ(name.Ansi(), "VXCmdLib");
    EXPECT_EQ(doc.Ansi(), "Tessarin Command Button Control");
    EXPECT_EQ(helpFile.Ansi(), "VXCmd.hlp");
    EXPECT_EQ(context, 1u);
}

TEST_F(VXCmdLibTest, TypesComeInTheLibrarysOrderWithTheirKinds) {
    // Position matters here: entry i is compared with type index i, so a type added to the library
    // must be inserted at the same place in this table.
    const std::vector<std::pair<std::string, TYPEKIND>> expected = {
        {"ICursor", TKIND_INTERFACE},      {"enumAP", TKIND_ENUM},          {"enumClrSource", TKIND_ENUM},
        {"enumBtnState", TKIND_ENUM},      {"ButtonStateC", TKIND_ENUM},    {"enumCapPos", TKIND_ENUM},
        {"CaptionPositionC", TKIND_ENUM},  {"enumBS", TKIND_ENUM},          {"BtnBorderStyleC", TKIND_ENUM},
        {"enumDataMethod", TKIND_ENUM},    {"DataMethodC", TKIND_ENUM},     {"enumMultiLine", TKIND_ENUM},
        {"MultiLineC", TKIND_ENUM},        {"enumChiselType", TKIND_ENUM},  {"ChiselTypeC", TKIND_ENUM},
        {"enumStyle", TKIND_ENUM},         {"StyleC", TKIND_ENUM},          {"enumMP", TKIND_ENUM},
        {"MousePointerC", TKIND_ENUM},     {"_DVXCmd", TKIND_DISPATCH},     {"_DVXCmdEvents", TKIND_DISPATCH},
        {"VXCmdBtn", TKIND_COCLASS},
    };
    // This has to be an ASSERT, because the loop below indexes the library by the table's size.
    ASSERT_EQ(lib_->GetTypeInfoCount(), expected.size());
    for (UINT i = 0; i < expected.size(); ++i) {
        BStr name;
        ASSERT_EQ(lib_->GetDocumentation(static_cast<INT>(i), name.Put(), nullptr, nullptr, nullptr), S_OK);
        TYPEKIND kind{};
        ASSERT_EQ(lib_->GetTypeInfoType(i, &kind), S_OK);
        EXPECT_EQ(name.Ansi(), expected[i].first) << "index " << i;
        EXPECT_EQ(kind, expected[i].second) << expected[i].first;
    }
    TYPEKIND kind{};
    // The index equal to the count is the first one out of range, and both calls must refuse it.
    // With 22 types the last valid index is 21.
    EXPECT_EQ(lib_->GetTypeInfoType(static_cast<UINT>(expected.size()), &kind), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(lib_->GetDocumentation(static_cast<INT>(expected.size()), nullptr, nullptr, nullptr, nullptr),
              TYPE_E_ELEMENTNOTFOUND);
}

// What one enumeration should look like. helpContext is compared only for enumerations that are
// not hidden, so the zeros given for hidden ones are placeholders.
struct EnumCase {
    std::string name;
    bool hidden;
    DWORD helpContext;
    std::vector<std::tuple<std::string, LONG, std::string>> members;  // name, value, doc string
};

// Builds the expected enumerations. Many come in pairs with equal values, a hidden one with short
// texts and a visible one with longer texts and a help context. Info finds them by name, so the
// order of the list is free, but the order of members inside an entry must follow the library.
std::vector<EnumCase> EnumCases() {
    // This table and pointerNames run in parallel with 17 entries each, and index i in both
    // describes the same pointer. An entry added to one needs its partner in the other.
    const std::vector<std::string> pointerDocs = {
        "Default", "Arrow", "Cross", "I-Beam", "Icon", "Size", "Size NE SW", "Size N S", "Size NW SE",
        "Size W E", "Up Arrow", "Hourglass", "No Drop", "Arrow and Hourglass", "Arrow and Question", "Size All",
        "Custom"};
    const std::vector<std::string> pointerNames = {
        "DEFAULT", "ARROW", "CROSS", "IBEAM", "ICON", "SIZE", "SIZENESW", "SIZENS", "SIZENWSE", "SIZEEW",
        "UPARROW", "HOURGLASS", "NODROP", "APPSTARTING", "ARROWANDQUESTION", "SIZEALL", "CUSTOM"};
    EnumCase mp{"enumMP", true, 0, {}}, mpc{"MousePointerC", false, 3027, {}};
    for (std::size_t i = 0; i < pointerNames.size(); ++i) {
        // Values follow the index from 0 to 15, but the last entry, index 16, is 99.
        LONG value = i == 16 ? 99 : static_cast<LONG>(i);
        // The one property-type member without the _VX prefix.
        std::string hiddenName = i == 14 ? "_MP_ARROWANDQUESTION" : "_VX_MP_" + pointerNames[i];
        mp.members.emplace_back(hiddenName, value, pointerDocs[i]);
        // Both enumerations grow from the same row. Index 3 gives _VX_MP_IBEAM with "I-Beam" in
        // the hidden one, and VX_IBEAM with "I-Beam mouse cursor" in the visible one, both with
        // value 3.
        mpc.members.emplace_back("VX_" + pointerNames[i], value, pointerDocs[i] + " mouse cursor");
    }
    return {
        {"enumAP", true, 0, {{"_VX_AP_FLAT", 0, "Flat"}, {"_VX_AP_3D", 1, "3D"}}},
        {"enumClrSource", true, 0, {{"_VX_CLR_CUSTOM", 0, "Custom"}, {"_VX_CLR_SYSTEM", 1, "System"}}},
        {"enumBtnState", true, 0, {{"_VX_BS_DOWN", 0, "Down"}, {"_VX_BS_UP", 1, "Up"}}},
        {"ButtonStateC", false, 3005, {{"VX_DOWN", 0, "Button Down"}, {"VX_UP", 1, "Button Up"}}},
        {"enumCapPos", true, 0,
         {{"_VX_CP_TOP", 0, "Top"}, {"_VX_CP_BOTTOM", 1, "Bottom"}, {"_VX_CP_LEFT", 2, "Left"},
          {"_VX_CP_RIGHT", 3, "Right"}, {"_VX_CP_OVERLAID", 4, "Overlaid"}}},
        {"CaptionPositionC", false, 3008,
         {{"VX_CAPTOP", 0, "Caption above picture"}, {"VX_CAPBOTTOM", 1, "Caption below picture"},
          {"VX_CAPLEFT", 2, "Caption to left of picture"}, {"VX_CAPRIGHT", 3, "Caption to right of picture"},
          {"VX_CAPOVERLAID", 4, "Caption overlaid on picture"}}},
        {"enumBS", true, 0,
         {{"_VX_BST_NONE", 0, "None"}, {"_VX_BST_ROUNDED", 1, "Rounded Corners"}, {"_VX_BST_SQUARE", 2, "Square Corners"}}},
        {"BtnBorderStyleC", false, 3001,
         {{"VX_NONE", 0, "No Border"}, {"VX_ROUNDED", 1, "Border with Rounded Corners"},
          {"VX_SQUARE", 2, "Border with Square Corners"}}},
        {"enumDataMethod", true, 0,
         {{"_VX_DV_NONE", 0, "None"}, {"_VX_DV_ADDNEW", 1, "Add New"}, {"_VX_DV_DELETE", 2, "Delete"},
          {"_VX_DV_UPDATE", 3, "Update"}, {"_VX_DV_BOOKMARK", 4, "Bookmark"}, {"_VX_DV_MOVEFIRST", 5, "Move First"},
          {"_VX_DV_MOVELAST", 6, "Move Last"}, {"_VX_DV_MOVENEXT", 7, "Move Next"},
          {"_VX_DV_MOVEPREV", 8, "Move Previous"}}},
        {"DataMethodC", false, 3017,
         {{"VX_NONE", 0, "No DataMethod"}, {"VX_ADDNEW", 1, "Add a new record"}, {"VX_DELETE", 2, "Delete a record"},
          {"VX_UPDATE", 3, "Update the current record"}, {"VX_BOOKMARK", 4, "Jump to bookmark"},
          {"VX_MOVEFIRST", 5, "Move to first record"}, {"VX_MOVELAST", 6, "Move to last record"},
          {"VX_MOVENEXT", 7, "Move to next record"}, {"VX_MOVEPREV", 8, "Move to previous record"}}},
        {"enumMultiLine", true, 0,
         {{"_VX_ML_NONE", 0, "None"}, {"_VX_ML_CENTER", 1, "Center"}, {"_VX_ML_LEFT", 2, "Left"},
          {"_VX_ML_RIGHT", 3, "Right"}}},
        {"MultiLineC", false, 3044,
         {{"VX_NONE", 0, "Single line of text"}, {"VX_MLCENTER", 1, "Center each line of text"},
          {"VX_MLLEFT", 2, "Left justify each line of text"}, {"VX_MLRIGHT", 3, "Right justify each line of text"}}},
        {"enumChiselType", true, 0, {{"_VX_CT_NONE", 0, "None"}, {"_VX_CT_INSET", 1, "Inset"}, {"_VX_CT_RAISED", 2, "Raised"}}},
        {"ChiselTypeC", false, 3013,
         {{"VX_NONE", 0, "Text not chiseled"}, {"VX_INSET", 1, "Inset text"}, {"VX_RAISED", 2, "Raised text"}}},
        {"enumStyle", true, 0, {{"_VX_ST_NORMAL", 0, "Command"}, {"_VX_ST_BUTTONBAR", 1, "Tool Bar"}}},
        {"StyleC", false, 3049, {{"VX_COMMAND", 0, "Command style button"}, {"VX_BUTTONBAR", 1, "Tool Bar style button"}}},
        mp,
        mpc,
    };
}

// The property page reads each member's constant value and documentation string, by index.
TEST_F(VXCmdLibTest, EnumerationMembersCarryTheirValuesAndDocumentationStrings) {
    for (const EnumCase& c : EnumCases()) {
        // The trace adds the enumeration's name to failures inside the loop, which would otherwise
        // not say which case they belong to.
        SCOPED_TRACE(c.name);
        ComPtr<ITypeInfo> info = Info(c.name);
        ASSERT_TRUE(info);
        TYPEATTR attr = Attr(info.Get());
        EXPECT_EQ(attr.typekind, TKIND_ENUM);
        EXPECT_EQ((attr.wTypeFlags & TYPEFLAG_FHIDDEN) != 0, c.hidden);
        // Stops before the loop if the counts differ, since i indexes both the type info and the
        // expected members.
        ASSERT_EQ(attr.cVars, c.members.size());
        for (UINT i = 0; i < attr.cVars; ++i) {
            VarView v = ReadVar(info.Get(), i);
            EXPECT_EQ(v.kind, VAR_CONST);
            EXPECT_EQ(v.name, std::get<0>(c.members[i]));
            EXPECT_EQ(v.value, std::get<1>(c.members[i])) << v.name;
            EXPECT_EQ(v.doc, std::get<2>(c.members[i])) << v.name;
        }
        // Starts at a number that no case expects, so a call that succeeded without writing the
        // context would fail the comparison.
        DWORD context = 7;
        ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, nullptr, nullptr, &context, nullptr), S_OK);
        if (!c.hidden) {
            EXPECT_EQ(context, c.helpContext);
        }
    }
}

// One row of the property table. The type is the text that TypeText produces, with a star for a
// pointer and the type's own name for aliases and enumerations.
struct PropertyCase {
    const char* name;
    DISPID id;
    const char* type;
    WORD flags;
};

// One-letter names keep the table's flag column narrow. Flags are compared for equality, so a 0 in
// that column means the property must have no flags at all.
constexpr WORD H = VARFLAG_FHIDDEN;
constexpr WORD B = VARFLAG_FBINDABLE;
constexpr WORD R = VARFLAG_FREQUESTEDIT;

// Rows stand in the library's order, because the test matches them by index. The negative ids are
// the standard ones for stock properties, such as -501 for BackColor. The order also fixes the
// indices that the colour test uses: Picture is 6, LightColor 7 and Font 30.
constexpr PropertyCase kProperties[] = {
    {"FontName", 3, "BSTR", H},           {"FontBold", 4, "VARIANT_BOOL", H},
    {"FontItalic", 5, "VARIANT_BOOL", H}, {"FontUnderline", 6, "VARIANT_BOOL", H},
    {"FontSize", 7, "float", H},          {"FontStrikethru", 8, "VARIANT_BOOL", H},
    {"Picture", 9, "IPictureDisp*", 0},   {"LightColor", 10, "OLE_COLOR", 0},
    {"ShadeColor", 11, "OLE_COLOR", 0},   {"BorderColor", 12, "OLE_COLOR", 0},
    {"BevelWidth", 13, "short", 0},       {"ButtonState", 14, "enumBtnState", 0},
    {"Toggle", 15, "VARIANT_BOOL", 0},    {"ZoomFactor", 16, "float", 0},
    {"CaptionPosition", 17, "enumCapPos", 0}, {"RoundedCorners", 18, "VARIANT_BOOL", H},
    {"Border", 19, "VARIANT_BOOL", H},    {"ColorSource", 20, "enumClrSource", H},
    {"Value", 21, "VARIANT_BOOL", 0},     {"SizePicture", 22, "VARIANT_BOOL", 0},
    {"MouseFocus", 23, "VARIANT_BOOL", 0}, {"PictureDown", 24, "IPictureDisp*", 0},
    {"PictureDisabled", 25, "IPictureDisp*", 0}, {"DataMethod", 26, "enumDataMethod", 0},
    {"MultiLine", 27, "enumMultiLine", 0}, {"ChiselColor", 28, "OLE_COLOR", 0},
    {"ChiselText", 29, "enumChiselType", 0}, {"DisabledColor", 30, "OLE_COLOR", 0},
    {"BackColor", -501, "OLE_COLOR", B | R}, {"ForeColor", -513, "OLE_COLOR", B | R},
    {"Font", -512, "IFontDisp*", B},      {"Caption", -518, "BSTR", B | R},
    {"Style", 1, "enumStyle", 0},         {"ToolTip", 31, "BSTR", 0},
    {"MousePointer", 32, "enumMP", 0},    {"MouseIcon", 33, "IPictureDisp*", 0},
    {"HdnHeight", 34, "OLE_YSIZE_PIXELS", H}, {"HdnWidth", 35, "OLE_XSIZE_PIXELS", H},
    {"BorderStyle", -504, "enumBS", 0},   {"Bookmark", 36, "VARIANT", 0},
    {"Enabled", -514, "VARIANT_BOOL", 0}, {"DataSource", 2, "ICursor*", B},
    {"hWnd", -515, "OLE_HANDLE", 0},      {"Appearance", 37, "enumAP", H},
};

TEST_F(VXCmdLibTest, DispatchInterfaceListsEveryPropertyWithItsDispidTypeAndFlags) {
    ComPtr<ITypeInfo> info = Info("_DVXCmd");
    ASSERT_TRUE(info);
    TYPEATTR attr = Attr(info.Get());
    EXPECT_EQ(attr.guid, VXCmdLib::DIID__DVXCmd);
    EXPECT_EQ(attr.typekind, TKIND_DISPATCH);
    EXPECT_EQ(attr.wTypeFlags, TYPEFLAG_FHIDDEN | TYPEFLAG_FDISPATCHABLE);
    // Guards the loop, which would otherwise read past the end of kProperties if the library had
    // more properties than the table.
    ASSERT_EQ(attr.cVars, std::size(kProperties));
    for (UINT i = 0; i < attr.cVars; ++i) {
        const PropertyCase& want = kProperties[i];
        VarView v = ReadVar(info.Get(), i);
        EXPECT_EQ(v.name, want.name) << "index " << i;
        EXPECT_EQ(v.memid, want.id) << want.name;
        EXPECT_EQ(v.type, want.type) << want.name;
        EXPECT_EQ(v.flags, want.flags) << want.name;
        // Members of a dispinterface are reached through Invoke and have no storage offset or
        // constant, so their kind is VAR_DISPATCH.
        EXPECT_EQ(v.kind, VAR_DISPATCH) << want.name;
    }

    ASSERT_EQ(attr.cFuncs, 2);
    const std::pair<const char*, DISPID> methods[] = {{"DoClick", -551}, {"AboutBox", -552}};
    // Functions are numbered apart from properties, so DoClick is function 0 although 44
    // properties were read before it.
    for (UINT i = 0; i < 2; ++i) {
        FuncView f = ReadFunc(info.Get(), i);
        EXPECT_EQ(f.name, methods[i].first);
        EXPECT_EQ(f.memid, methods[i].second);
        EXPECT_EQ(f.kind, FUNC_DISPATCH);
        EXPECT_EQ(f.result, "void");
        EXPECT_TRUE(f.params.empty());
    }

    // Every dispinterface derives from IDispatch of the standard library.
    HREFTYPE base = 0;
    // The base comes in two steps: implemented type 0 yields a handle, and the same type info that
    // issued the handle turns it into the IDispatch description.
    ASSERT_EQ(info->GetRefTypeOfImplType(0, &base), S_OK);
    ComPtr<ITypeInfo> dispatch;
    ASSERT_EQ(info->GetRefTypeInfo(base, dispatch.Put()), S_OK);
    EXPECT_EQ(TypeNameOf(dispatch.Get()), "IDispatch");
}

TEST_F(VXCmdLibTest, EventsCarryTheirParametersAndByReferenceFlags) {
    // Parameters passed by value carry just the in flag. Those passed by pointer carry both in and
    // out, because a handler can change them.
    constexpr USHORT In = PARAMFLAG_FIN;
    constexpr USHORT InOut = PARAMFLAG_FIN | PARAMFLAG_FOUT;
    struct EventCase {
        const char* name;
        DISPID id;
        std::vector<std::pair<std::string, USHORT>> params;
    };
    // The three mouse events share one signature, so it is written once.
    const std::vector<std::pair<std::string, USHORT>> mouse = {
        {"short Button", In}, {"short Shift", In}, {"OLE_XPOS_PIXELS X", In}, {"OLE_YPOS_PIXELS Y", In}};
    // Rows follow the library's order, as in the property table. A parameter's text joins its type
    // and its name, so "short* KeyCode" checks the two together.
    const EventCase events[] = {
        {"Click", -600, {}},
        {"KeyDown", -602, {{"short* KeyCode", InOut}, {"short Shift", In}}},
        {"KeyPress", -603, {{"short* KeyAscii", InOut}}},
        {"KeyUp", -604, {{"short* KeyCode", InOut}, {"short Shift", In}}},
        {"MouseDown", -605, mouse},
        {"MouseMove", -606, mouse},
        {"MouseUp", -607, mouse},
        {"Error", -608,
         {{"short Number", In}, {"BSTR* Description", InOut}, {"SCODE Scode", In}, {"BSTR Source", In},
          {"BSTR HelpFile", In}, {"long HelpContext", In}, {"VARIANT_BOOL* CancelDisplay", InOut}}},
        {"QueryMethod", 1, {{"short* Cancel", InOut}}},
    };
    ComPtr<ITypeInfo> info = Info("_DVXCmdEvents");
    ASSERT_TRUE(info);
    TYPEATTR attr = Attr(info.Get());
    EXPECT_EQ(attr.guid, VXCmdLib::DIID__DVXCmdEvents);
    EXPECT_EQ(attr.cVars, 0);
    // The event table is indexed by function number below, so the counts must agree first.
    ASSERT_EQ(attr.cFuncs, std::size(events));
    for (UINT i = 0; i < attr.cFuncs; ++i) {
        FuncView f = ReadFunc(info.Get(), i);
        EXPECT_EQ(f.name, events[i].name);
        EXPECT_EQ(f.memid, events[i].id) << f.name;
        EXPECT_EQ(f.invoke, INVOKE_FUNC) << f.name;
        // Has to stop the test on a mismatch, as the inner loop walks both parameter lists with
        // one index.
        ASSERT_EQ(f.params.size(), events[i].params.size()) << f.name;
        for (std::size_t p = 0; p < f.params.size(); ++p) {
            EXPECT_EQ(f.params[p].text, events[i].params[p].first) << f.name;
            EXPECT_EQ(f.params[p].flags, events[i].params[p].second) << f.params[p].text;
        }
    }
}

TEST_F(VXCmdLibTest, CoclassIsACreatableControlWithDefaultAndSourceInterfaces) {
    ComPtr<ITypeInfo> info;
    // The class is looked up by its identifier here, while the other types in this test file are
    // mostly found by name through Info.
    ASSERT_EQ(lib_->GetTypeInfoOfGuid(VXCmdLib::CLSID_VXCmdBtn, info.Put()), S_OK);
    EXPECT_EQ(TypeNameOf(info.Get()), "VXCmdBtn");
    TYPEATTR attr = Attr(info.Get());
    // Equality rather than a bit test, so an extra flag such as hidden would fail as well.
    EXPECT_EQ(attr.wTypeFlags, TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL);
    DWORD context = 0;
    ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, nullptr, nullptr, &context, nullptr), S_OK);
    EXPECT_EQ(context, 1u);

    // Both interfaces are defaults, but in opposite directions. The control implements _DVXCmd,
    // whereas the source flag marks _DVXCmdEvents as the interface it calls on its host.
    const std::pair<const char*, INT> implemented[] = {
        {"_DVXCmd", IMPLTYPEFLAG_FDEFAULT}, {"_DVXCmdEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
    ASSERT_EQ(attr.cImplTypes, 2);
    for (UINT i = 0; i < 2; ++i) {
        HREFTYPE ref = 0;
        INT flags = 0;
        ASSERT_EQ(info->GetRefTypeOfImplType(i, &ref), S_OK);
        // The flags belong to the link between class and interface, so they are asked of the
        // coclass by index and not of the interface itself.
        ASSERT_EQ(info->GetImplTypeFlags(i, &flags), S_OK);
        ComPtr<ITypeInfo> target;
        ASSERT_EQ(info->GetRefTypeInfo(ref, target.Put()), S_OK);
        EXPECT_EQ(TypeNameOf(target.Get()), implemented[i].first);
        EXPECT_EQ(flags, implemented[i].second);
    }
    HREFTYPE ref = 0;
    // With two implemented types, index 2 is the first one out of range.
    EXPECT_EQ(info->GetRefTypeOfImplType(2, &ref), TYPE_E_ELEMENTNOTFOUND);
}

// A host prints OLE_COLOR properties in hex: it follows the property's type to the standard
// library's alias and reads its name there.
TEST_F(VXCmdLibTest, ColourPropertyTypeResolvesToTheStandardLibrarysAlias) {
    ComPtr<ITypeInfo> info = Info("_DVXCmd");
    ASSERT_TRUE(info);
    VARDESC* desc = nullptr;
    ASSERT_EQ(info->GetVarDesc(7, &desc), S_OK);  // LightColor
    // The descriptor's handle and its pointer share a union, so the kind must be known before
    // hreftype is read.
    ASSERT_EQ(desc->elemdescVar.tdesc.vt, VT_USERDEFINED);
    ComPtr<ITypeInfo> colour;
    ASSERT_EQ(info->GetRefTypeInfo(desc->elemdescVar.tdesc.hreftype, colour.Put()), S_OK);
    // Comes after the handle has been used, since hreftype lives inside the descriptor. The
    // resolved type info holds its own reference and stays valid.
    info->ReleaseVarDesc(desc);

    EXPECT_EQ(TypeNameOf(colour.Get()), "OLE_COLOR");
    TYPEATTR attr = Attr(colour.Get());
    EXPECT_EQ(attr.typekind, TKIND_ALIAS);
    // The alias stands for an unsigned 32-bit integer.
    EXPECT_EQ(attr.tdescAlias.vt, VT_UI4);
    ComPtr<ITypeLib> home;
    UINT index = 0;
    // Asking the alias for its home library shows that the reference crossed from VXCmdLib into
    // stdole and did not end at a local copy.
    ASSERT_EQ(colour->GetContainingTypeLib(home.Put(), &index), S_OK);
    BStr libName;
    ASSERT_EQ(home->GetDocumentation(-1, libName.Put(), nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(libName.Ansi(), "stdole");

    // The pictures' and the font's interfaces carry their published identifiers.
    const std::pair<UINT, GUID> interfaces[] = {
        {6, {0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}}},   // Picture
        {30, {0xBEF6E003, 0xA874, 0x101A, {0x8B, 0xBA, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}}},  // Font
    };
    for (const auto& [var, iid] : interfaces) {
        ASSERT_EQ(info->GetVarDesc(var, &desc), S_OK);
        // These properties are pointers to an interface, unlike LightColor, so the handle sits one
        // level down behind lptdesc. Reading hreftype from the outer descriptor would take the
        // pointer's bits for a handle.
        ASSERT_EQ(desc->elemdescVar.tdesc.vt, VT_PTR);
        ComPtr<ITypeInfo> target;
        ASSERT_EQ(info->GetRefTypeInfo(desc->elemdescVar.tdesc.lptdesc->hreftype, target.Put()), S_OK);
        // The inner descriptor behind lptdesc goes away with desc, so the release waits until the
        // handle has been resolved.
        info->ReleaseVarDesc(desc);
        EXPECT_EQ(Attr(target.Get()).guid, iid);
        EXPECT_EQ(Attr(target.Get()).typekind, TKIND_DISPATCH);
    }
}

TEST_F(VXCmdLibTest, NamesAreFoundWithoutRegardToCase) {
    ComPtr<ITypeInfo> control = Info("_DVXCmd");
    ComPtr<ITypeInfo> events = Info("_DVXCmdEvents");
    ASSERT_TRUE(control && events);
    // The expected ids are given for failing cases too: a name that is found keeps its id even
    // when another name in the same call is unknown.
    struct Case {
        ITypeInfo* info;
        std::vector<std::u16string> names;
        HRESULT hr;
        std::vector<MEMBERID> ids;
    };
    // Parameter positions count from zero. MouseDown takes Button, Shift, X and Y, so asking for
    // mousedown, y and BUTTON gives -605, 3 and 0.
    const Case cases[] = {
        {control.Get(), {u"caption"}, S_OK, {-518}},
        {control.Get(), {u"BEVELWIDTH"}, S_OK, {13}},
        {control.Get(), {u"doclick"}, S_OK, {-551}},
        {control.Get(), {u"NoSuchProperty"}, DISP_E_UNKNOWNNAME, {MEMBERID_NIL}},
        // Names after the first are the method's parameters, numbered by position.
        {events.Get(), {u"mousedown", u"y", u"BUTTON"}, S_OK, {-605, 3, 0}},
        {events.Get(), {u"KeyDown", u"Nope"}, DISP_E_UNKNOWNNAME, {-602, MEMBERID_NIL}},
    };
    for (const Case& c : cases) {
        // GetIDsOfNames takes pointers to writable strings, and the table is const. The names
        // array points into these copies, so the vector must not be resized or destroyed before
        // the call.
        std::vector<std::u16string> copies = c.names;
        std::vector<LPOLESTR> names;
        for (auto& n : copies) names.push_back(n.data());
        // Filled with a number no case expects, so an entry the call left unwritten would show up
        // as a mismatch.
        std::vector<MEMBERID> ids(names.size(), 12345);
        EXPECT_EQ(c.info->GetIDsOfNames(names.data(), static_cast<UINT>(names.size()), ids.data()), c.hr)
            << NarrowAnsi(c.names[0]);
        EXPECT_EQ(ids, c.ids) << NarrowAnsi(c.names[0]);
    }

    std::u16string spelled = u"enummp";
    BOOL found = FALSE;
    // IsName writes the spelling back into the buffer it was given, so the string passed in must
    // be writable. The two spellings have equal length, which lets the result be compared with the
    // same string.
    ASSERT_EQ(lib_->IsName(spelled.data(), 0, &found), S_OK);
    EXPECT_TRUE(found);
    EXPECT_EQ(spelled, u"enumMP");  // the library's own spelling comes back
    std::u16string missing = u"enumNothing";
    // An unknown name is not an error: the call still returns S_OK. Since found is still TRUE from
    // the lookup above, the FALSE below must have been written by this call.
    ASSERT_EQ(lib_->IsName(missing.data(), 0, &found), S_OK);
    EXPECT_FALSE(found);
}

// The generated header and the library are one source of truth: the control's code names
// exactly what the library describes.
TEST_F(VXCmdLibTest, GeneratedHeaderAgreesWithTheLibrary) {
    ComPtr<ITypeInfo> info = Info("_DVXCmd");
    ASSERT_TRUE(info);
    // A sample of the members, taking in ordinary and stock properties and a method. The ids come
    // from the generated header and the names are looked up in the library.
    const std::pair<std::u16string, DISPID> members[] = {
        {u"FontName", VXCmdLib::_DVXCmd::FontName}, {u"Style", VXCmdLib::_DVXCmd::Style},
        {u"BackColor", VXCmdLib::_DVXCmd::BackColor}, {u"Appearance", VXCmdLib::_DVXCmd::Appearance},
        {u"AboutBox", VXCmdLib::_DVXCmd::AboutBox},
    };
    // Each pair is copied rather than bound to the const array, so that data() gives the writable
    // pointer LPOLESTR needs.
    for (auto [name, id] : members) {
        LPOLESTR names[] = {name.data()};
        // Zero is not the id of a member in this sample, so a lookup that wrote nothing could not
        // pass.
        MEMBERID found = 0;
        ASSERT_EQ(info->GetIDsOfNames(names, 1, &found), S_OK);
        EXPECT_EQ(found, id) << NarrowAnsi(name);
    }
    // These are checked when the test is compiled, so a header with other values stops the build.
    // Their numbers match those the tests above expect from the library.
    static_assert(VXCmdLib::_DVXCmdEvents::QueryMethod == 1);
    static_assert(VXCmdLib::enumMP::_VX_MP_CUSTOM == 99 && VXCmdLib::MousePointerC::VX_CUSTOM == 99);
    // VX_NONE occurs in more than one enumeration, so the header must keep each set of names in a
    // scope of its own.
    static_assert(VXCmdLib::BtnBorderStyleC::VX_NONE == 0 && VXCmdLib::DataMethodC::VX_NONE == 0);
    static_assert(VXCmdLib::CaptionPositionC::VX_CAPOVERLAID == 4);
    static_assert(VXCmdLib::VersionMajor == 4 && VXCmdLib::VersionMinor == 1);
    ComPtr<ITypeInfo> page;
    // The property page's class identifier is in the header, but the library has no type for it.
    // Looking it up must therefore fail, while ICursor, which is in both, is found.
    EXPECT_EQ(lib_->GetTypeInfoOfGuid(VXCmdLib::CLSID_VXCmdPropPage, page.Put()), TYPE_E_ELEMENTNOTFOUND);
    ComPtr<ITypeInfo> cursor;
    ASSERT_EQ(lib_->GetTypeInfoOfGuid(VXCmdLib::IID_ICursor, cursor.Put()), S_OK);
    EXPECT_EQ(TypeNameOf(cursor.Get()), "ICursor");
}

}  // namespace
