// Pictures around existing handles (ownership, kinds, sizes), their interfaces and the
// IPictureDisp properties as a script reaches them.
#include <gtest/gtest.h>

#include "com/classfactory.h"
#include "gdi/icon.h"
#include "gdi/image/wmf_header.h"
#include "gdi/metafile.h"
#include "ole/picture.h"
#include "picture_fixtures.h"

namespace vx {
namespace {

using namespace test;

// Builds pictures around handles the tests made themselves and checks who deletes the handle,
// which kind and size is reported, how the picture is saved and what a script reaches through
// IDispatch. Wrap turns a PICTDESC and an ownership flag into a picture: with TRUE the handle dies
// with the last release, with FALSE the test must delete it. BitmapExists and GetIconSize probe a
// handle afterwards to tell the two apart.
ComPtr<IPicture> Wrap(PICTDESC desc, BOOL own) {
    ComPtr<IPicture> picture;
    EXPECT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, own, picture.PutVoid()), S_OK);
    return picture;
}

// The caller owns the result. CreateBitmap copies the pixels, so the image may go away on return;
// the cast makes the product a size_t before it can overflow an int.
HBITMAP SolidBitmap(int width, int height, COLORREF color) {
    std::vector<COLORREF> colors(static_cast<std::size_t>(width) * height, color);
    const PixelImage image = ImageOf(width, height, colors);
    return CreateBitmap(width, height, 1, 32, image.pixels.data());
}

// The copy is needed because the loaded picture owns its icon and destroys it when this function
// returns. The caller must destroy the copy or give it to an owning picture.
HICON QuarterIconHandle() {
    ComPtr<IPicture> loaded;
    LoadPictureFromBytes(QuarterIcon(32), loaded.Put());
    OLE_HANDLE handle = 0;
    loaded->get_Handle(&handle);
    return CopyIcon(reinterpret_cast<HICON>(static_cast<std::uintptr_t>(handle)));
}

// GetObjectA returns 0 for a handle that no longer names an object. Ask before creating another
// bitmap, which could be given the same handle value.
bool BitmapExists(HBITMAP bitmap) {
    BITMAP bm{};
    return GetObjectA(bitmap, sizeof bm, &bm) != 0;
}

TEST(PictureObject, OwnershipDecidesWhetherReleaseDeletesTheHandle) {
    for (BOOL own : {FALSE, TRUE}) {
        SCOPED_TRACE(own ? "owned" : "borrowed");
        HBITMAP bitmap = SolidBitmap(4, 4, R);
        PICTDESC desc{sizeof(PICTDESC), PICTYPE_BITMAP, {}};
        desc.bmp.hbitmap = bitmap;
        // Resetting the temporary drops the only reference, so the picture is gone before the next
        // line looks at the handle.
        Wrap(desc, own).Reset();
        EXPECT_EQ(BitmapExists(bitmap), !own);
        if (!own) DeleteObject(bitmap);

        HICON icon = QuarterIconHandle();
        PICTDESC iconDesc{sizeof(PICTDESC), PICTYPE_ICON, {}};
        iconDesc.icon.hicon = icon;
        Wrap(iconDesc, own).Reset();
        // A destroyed icon reports a width of 0, a living one its 32 pixels.
        EXPECT_EQ(GetIconSize(icon).cx, own ? 0 : 32);
        if (!own) DestroyIcon(icon);
    }
}

TEST(PictureObject, WrappedMetafilesTakeTheirExtentsAsFrame) {
    ComPtr<IPicture> loaded;
    ASSERT_EQ(LoadPictureFromBytes(ReadTestFile("wine_stretchdib_8x6.wmf"), loaded.Put()), S_OK);
    OLE_HANDLE handle = 0;
    loaded->get_Handle(&handle);
    // With a null file name the copy is made in memory. It belongs to the test and does not depend
    // on the loaded picture.
    HMETAFILE metafile = CopyMetaFileA(reinterpret_cast<HMETAFILE>(static_cast<std::uintptr_t>(handle)), nullptr);

    PICTDESC desc{sizeof(PICTDESC), PICTYPE_METAFILE, {}};
    desc.wmf.hmeta = metafile;
    // These extents differ from the 212 x 159 the file itself reports, so a width of 1000 can only
    // come from the PICTDESC.
    desc.wmf.xExt = 1000;
    desc.wmf.yExt = 500;
    auto picture = Wrap(desc, FALSE);
    LONG width = 0;
    picture->get_Width(&width);
    EXPECT_EQ(width, 1000);
    const PictureFile file = PictureFileBytes(picture.Get());
    ASSERT_EQ(file.format, "wmf");
    // A bare metafile handle carries no frame, so saving has to write the extents into the
    // placeable header; reading that header back must give 1000 x 500.
    auto header = ParsePlaceableMetafile(file.bytes);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->HimetricSize().cx, 1000);
    EXPECT_EQ(header->HimetricSize().cy, 500);
    picture.Reset();
    EXPECT_TRUE(DeleteMetaFile(metafile)); // a borrowed metafile outlives its picture
}

TEST(PictureObject, KindAndSizeOfWrappedHandles) {
    HBITMAP bitmap = SolidBitmap(4, 4, R);
    PICTDESC desc{sizeof(PICTDESC), PICTYPE_BITMAP, {}};
    desc.bmp.hbitmap = bitmap;
    auto picture = Wrap(desc, TRUE);
    SHORT type = 0;
    LONG width = 0;
    OLE_HANDLE handle = 0;
    picture->get_Type(&type);
    picture->get_Width(&width);
    picture->get_Handle(&handle);
    EXPECT_EQ(type, PICTYPE_BITMAP);
    EXPECT_EQ(width, 106); // 4 pixels at 96 per inch
    // The pointer is narrowed to 32 bits in the same way as the handle the picture reports.
    EXPECT_EQ(handle, static_cast<OLE_HANDLE>(reinterpret_cast<std::uintptr_t>(bitmap)));

    PICTDESC none{sizeof(PICTDESC), static_cast<UINT>(PICTYPE_NONE), {}};
    auto empty = Wrap(none, TRUE);
    // The variables still hold the bitmap's values, so the zeros expected below show that the
    // getters really write them.
    empty->get_Type(&type);
    empty->get_Width(&width);
    empty->get_Handle(&handle);
    EXPECT_EQ(type, PICTYPE_NONE);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(PictureFileBytes(empty.Get()).format, "");

    ComPtr<IPicture> uninitialised;
    // A null descriptor is allowed and gives an uninitialised picture, a state distinct from
    // PICTYPE_NONE: -1 against 0.
    ASSERT_EQ(OleCreatePictureIndirect(nullptr, IID_IPicture, TRUE, uninitialised.PutVoid()), S_OK);
    uninitialised->get_Type(&type);
    EXPECT_EQ(type, PICTYPE_UNINITIALIZED);
}

TEST(PictureObject, RefusesHandlesThatAreNotWhatTheyClaim) {
    PICTDESC desc{sizeof(PICTDESC), PICTYPE_BITMAP, {}};
    desc.bmp.hbitmap = reinterpret_cast<HBITMAP>(std::uintptr_t{0xBAD});
    // Starts non-null to show that a refused call clears the output.
    void* picture = reinterpret_cast<void*>(1);
    EXPECT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, &picture), E_INVALIDARG);
    EXPECT_EQ(picture, nullptr);
    // The picture types run from -1 to 4, so 9 names no kind at all.
    desc.picType = 9;
    EXPECT_EQ(OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, &picture), E_INVALIDARG);
}

TEST(PictureObject, WrappedHandlesSaveAsTheirFileFormat) {
    HBITMAP bitmap = SolidBitmap(2, 3, G);
    PICTDESC desc{sizeof(PICTDESC), PICTYPE_BITMAP, {}};
    desc.bmp.hbitmap = bitmap;
    // The picture owns the bitmap and deletes it at the end of this statement; the returned file
    // bytes live on their own.
    const PictureFile bmp = PictureFileBytes(Wrap(desc, TRUE).Get());
    ASSERT_EQ(bmp.format, "bmp");
    auto decoded = DecodeBmp(bmp.bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(Colors(decoded->image), std::vector<COLORREF>(6, G));

    PICTDESC iconDesc{sizeof(PICTDESC), PICTYPE_ICON, {}};
    iconDesc.icon.hicon = QuarterIconHandle();
    const PictureFile ico = PictureFileBytes(Wrap(iconDesc, TRUE).Get());
    ASSERT_EQ(ico.format, "ico");
    // The icon has passed through loading, CopyIcon and a new encoding, so mask and colours are
    // compared after decoding and not as file bytes.
    auto original = DecodeIco(QuarterIcon(32));
    auto saved = DecodeIco(ico.bytes);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mask, original->mask);
    EXPECT_EQ(Colors(saved->image), Colors(original->image));
}

TEST(PictureObject, OneObjectBehindAllItsInterfaces) {
    ComPtr<IPicture> picture;
    LoadPictureFromBytes(RgbBmp(), picture.Put());
    ComPtr<IPictureDisp> disp = picture.As<IPictureDisp>();
    ComPtr<IDispatch> dispatch = picture.As<IDispatch>();
    ComPtr<IUnknown> fromPicture = picture.As<IUnknown>();
    ASSERT_TRUE(disp && dispatch);
    // COM demands the same IUnknown pointer from every interface of one object, which makes this
    // comparison the test of identity.
    EXPECT_EQ(fromPicture, disp.As<IUnknown>());
    EXPECT_EQ(picture, disp.As<IPicture>());
    EXPECT_FALSE(picture.As<IClassFactory>());
}

// Reads a property as a script does, with no arguments. The VARIANT is returned without being
// cleared, which is fine for the integers read here; a string or object would have to be released
// by the caller.
VARIANT Get(IDispatch* dispatch, DISPID id, HRESULT* result = nullptr) {
    VARIANT value{};
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    const HRESULT hr = dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
    if (result) *result = hr;
    return value;
}

TEST(PictureObject, ScriptsReadThePictureProperties) {
    ComPtr<IPicture> picture;
    LoadPictureFromBytes(QuarterIcon(32), picture.Put());
    auto dispatch = picture.As<IPictureDisp>();
    OLE_HANDLE handle = 0;
    picture->get_Handle(&handle);

    struct Case {
        const char16_t* name;
        DISPID id;
        VARTYPE vt;
        LONG value;
    };
    const Case cases[] = {
        {u"Handle", DISPID_PICT_HANDLE, VT_I4, static_cast<LONG>(handle)},
        {u"HPAL", DISPID_PICT_HPAL, VT_I4, 0},
        {u"type", DISPID_PICT_TYPE, VT_I2, PICTYPE_ICON},
        {u"Width", DISPID_PICT_WIDTH, VT_I4, 847},
        {u"Height", DISPID_PICT_HEIGHT, VT_I4, 847},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
        // GetIDsOfNames takes pointers to writable characters, so the constant name is copied
        // first.
        std::u16string name(c.name);
        LPOLESTR names[] = {name.data()};
        DISPID id = -99;
        ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
        EXPECT_EQ(id, c.id);
        HRESULT hr = E_FAIL;
        const VARIANT value = Get(dispatch.Get(), id, &hr);
        ASSERT_EQ(hr, S_OK);
        EXPECT_EQ(value.vt, c.vt);
        // The type decides which union member is valid: the picture type comes as a 16-bit VT_I2,
        // the others as VT_I4.
        EXPECT_EQ(c.vt == VT_I2 ? value.iVal : value.lVal, c.value);
    }

    // Render is a method of IPicture but is not offered by name here. The id must become
    // DISPID_UNKNOWN and not stay 0, because 0 is a real id, DISPID_VALUE.
    std::u16string unknown = u"Render";
    LPOLESTR names[] = {unknown.data()};
    DISPID id = 0;
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);
    HRESULT hr = S_OK;
    // No property in the table above has id 1, and calling it is an error of its own, apart from
    // the unknown name.
    Get(dispatch.Get(), 1, &hr);
    EXPECT_EQ(hr, DISP_E_MEMBERNOTFOUND);
}

TEST(PictureObject, ScriptsSetTheBitmapPalette) {
    ComPtr<IPicture> picture;
    LoadPictureFromBytes(RgbBmp(), picture.Put());
    auto dispatch = picture.As<IPictureDisp>();
    VARIANT value{};
    value.vt = VT_I4;
    // Any number serves here, as the test only expects to read the same value back.
    value.lVal = 42;
    // A property put has to label its value with this special id as a named argument; hence one
    // argument, one of them named.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&value, &named, 1, 1};
    ASSERT_EQ(dispatch->Invoke(DISPID_PICT_HPAL, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                               nullptr),
              S_OK);
    OLE_HANDLE palette = 0;
    picture->get_hPal(&palette);
    EXPECT_EQ(palette, 42u);
    // The width can be read under this id but not set, and the refusal is reported as a missing
    // member.
    EXPECT_EQ(dispatch->Invoke(DISPID_PICT_WIDTH, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                               nullptr),
              DISP_E_MEMBERNOTFOUND);
}

} // namespace
} // namespace vx
