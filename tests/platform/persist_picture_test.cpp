// Pictures in saved sets: their file bytes travel unchanged, and damaged data raises the
// storage-format error a control catches around one picture.
#include <gtest/gtest.h>

#include "com/variant_value.h"
#include "framework/archive_exception.h"
#include "framework/propexchange_picture.h"
#include "gdi/image/bmp_file.h"
#include "gdi/image/ico_file.h"
#include "ole/bag_picture_text.h"
#include "ole/base64.h"
#include "ole/text_property_bag.h"

namespace {

std::vector<BYTE> SmallBmp() {
    // A width of 3 gives rows of 9 bytes at 24 bits per pixel, which BMP pads to 12, so the row
    // padding has to survive the round trip as well.
    vx::PixelImage image(3, 2);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<BYTE>(i * 11);
    return vx::EncodeBmp(image, 24);
}

std::vector<BYTE> SmallIco() {
    vx::PixelImage image(32, 32);
    // The mask passed to EncodeIco has one byte for each pixel, 1024 in all, not one bit.
    std::vector<BYTE> mask(32 * 32, 0);
    return vx::EncodeIco(image, mask);
}

ComPtr<IPicture> Load(const std::vector<BYTE>& bytes) {
    ComPtr<IPicture> picture;
    EXPECT_EQ(vx::LoadPictureFromBytes(bytes, picture.Put()), S_OK);
    return picture;
}

TEST(PersistPicture, PictureLineIsTheFormatAndTheFileBytesInBase64) {
    std::vector<BYTE> bmp = SmallBmp();
    std::string text = vx::FormatPictureText(Load(bmp).Get());
    EXPECT_EQ(text, "bmp:" + vx::EncodeBase64(bmp));
    EXPECT_EQ(vx::FormatPictureText(nullptr), "none");

    ComPtr<IPictureDisp> read;
    // The text goes back through the parser and is compared as file bytes, which catches a picture
    // that was encoded again on the way.
    ASSERT_EQ(vx::ParsePictureText(text, read.Put()), S_OK);
    ASSERT_TRUE(read);
    EXPECT_EQ(vx::PictureFileBytes(read.As<IPicture>().Get()).bytes, bmp);
    // read still holds the bitmap from the first parse. The word none must succeed and leave it
    // null, so S_OK alone doesn't promise a picture.
    ASSERT_EQ(vx::ParsePictureText("none", read.Put()), S_OK);
    EXPECT_FALSE(read);
}

TEST(PersistPicture, DamagedPictureLinesAreInvalidPicturesAndOtherTextIsNoPicture) {
    std::vector<BYTE> bmp = SmallBmp();
    std::vector<BYTE> cut(bmp.begin(), bmp.begin() + 20);
    struct Case {
        std::string text;
        HRESULT expected;
    };
    // The prefix decides the error. After bmp: or ico: anything unusable is an invalid picture,
    // including an empty payload and a sound file of the other format. Text without a known prefix
    // is a type mismatch, and so is "None", because the word must be in lower case.
    const Case cases[] = {
        {"bmp:" + vx::EncodeBase64(bmp), S_OK},
        {"ico:" + vx::EncodeBase64(SmallIco()), S_OK},
        {"bmp:@@@@", CTL_E_INVALIDPICTURE},                       // not base64
        {"bmp:" + vx::EncodeBase64(cut), CTL_E_INVALIDPICTURE},   // a file cut short
        {"ico:" + vx::EncodeBase64(bmp), CTL_E_INVALIDPICTURE},   // named as another format
        {"bmp:", CTL_E_INVALIDPICTURE},
        {"gif:R0lG", DISP_E_TYPEMISMATCH},
        {"None", DISP_E_TYPEMISMATCH},
        {"5", DISP_E_TYPEMISMATCH},
    };
    for (const Case& c : cases) {
        ComPtr<IPictureDisp> read;
        // Only the first 12 characters go into the message, since the base64 text of a whole file
        // would swamp it.
        EXPECT_EQ(vx::ParsePictureText(c.text, read.Put()), c.expected) << c.text.substr(0, 12);
    }
}

TEST(PersistPicture, TextBagReportsDamagedPictureDataOnItsLine) {
    auto bag = vx::MakeCom<vx::TextPropertyBag>("\nPicture = bmp:AAAA\n", "F.txt");
    vx::Variant value;
    // The type set before the call tells the bag which kind of value the caller wants, here an
    // object.
    value.Get()->vt = VT_DISPATCH;
    EXPECT_EQ(bag->Read(u"Picture", value.Get(), nullptr), CTL_E_INVALIDPICTURE);
    EXPECT_EQ(bag->Problems(), (std::vector<std::string>{"F.txt:2: Picture: the picture data is damaged"}));
}

TEST(PersistPicture, StreamRecordKeepsTheFileBytesAndNoneIsAnEmptyFormat) {
    std::vector<BYTE> bmp = SmallBmp();
    std::vector<BYTE> record = vx::EncodeStoredPicture(Load(bmp).Get());
    // Has to stop the test on failure, because the iterator arithmetic below needs one length byte
    // and three format characters.
    ASSERT_GT(record.size(), 4u);
    EXPECT_EQ(std::string(record.begin() + 1, record.begin() + 4), "bmp");
    EXPECT_EQ(record[0], 3);
    ComPtr<IPictureDisp> read = vx::DecodeStoredPicture(record, "Picture");
    ASSERT_TRUE(read);
    EXPECT_EQ(vx::PictureFileBytes(read.As<IPicture>().Get()).bytes, bmp);

    EXPECT_EQ(vx::EncodeStoredPicture(nullptr), std::vector<BYTE>{0});
    // A single zero byte decodes to a null picture without an exception, unlike the empty record
    // in the next test, which is damaged.
    EXPECT_FALSE(vx::DecodeStoredPicture(std::vector<BYTE>{0}, "Picture"));
}

TEST(PersistPicture, DamagedStreamRecordsThrowTheArchiveErrorNamingTheProperty) {
    std::vector<BYTE> bmp = SmallBmp();
    std::vector<BYTE> record = vx::EncodeStoredPicture(Load(bmp).Get());
    // Four bytes of format name leave 26 bytes of the file, which end inside the BMP info header.
    std::vector<BYTE> cutFile(record.begin(), record.begin() + 30);
    std::vector<BYTE> renamed = record;
    // The new name has the same length, so the record is still well formed and only the bytes
    // after it contradict the format.
    renamed[1] = 'e', renamed[2] = 'm', renamed[3] = 'f';
    // In order: no length byte at all, a name of 5 with only two characters present, a stray byte
    // after an empty format, a cut file, and a file under the wrong format name.
    const std::vector<BYTE> cases[] = {{}, {5, 'b', 'm'}, {0, 1}, cutFile, renamed};
    for (const std::vector<BYTE>& value : cases) {
        try {
            vx::DecodeStoredPicture(value, "PictureDown");
            // Reached only when the decoder returns normally, so a record that is wrongly accepted
            // fails the test.
            ADD_FAILURE() << "no error for a record of " << value.size() << " bytes";
        } catch (const CArchiveException& error) {
            // The archive exception carries the property's name in its file name member, which is
            // how a handler can tell which property was damaged.
            EXPECT_EQ(error.m_strFileName, "PictureDown");
            EXPECT_TRUE(FAILED(error.m_hr));
        }
    }
}

TEST(PersistPicture, BagReadsBecomeAbsentNoneAPictureOrTheArchiveError) {
    vx::Variant none;
    none.Get()->vt = VT_DISPATCH;
    none.Get()->pdispVal = nullptr;
    // E_INVALIDARG is the bag's answer for a name it doesn't have. It becomes an empty optional,
    // whereas a successful read of a null object becomes an optional that holds a null pointer;
    // the caller keeps its picture in the first case and clears it in the second.
    EXPECT_FALSE(vx::PictureFromBagRead(E_INVALIDARG, *none.Get(), "Picture").has_value());
    std::optional<ComPtr<IPictureDisp>> empty = vx::PictureFromBagRead(S_OK, *none.Get(), "Picture");
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(*empty);

    ComPtr<IPictureDisp> picture = Load(SmallBmp()).As<IPictureDisp>();
    vx::Variant held(static_cast<IDispatch*>(picture.Get()));
    EXPECT_TRUE(*vx::PictureFromBagRead(S_OK, *held.Get(), "Picture"));

    EXPECT_THROW(vx::PictureFromBagRead(CTL_E_INVALIDPICTURE, *none.Get(), "Picture"), CArchiveException);
    // A read can succeed and still deliver the wrong type; the number 5 raises the same exception
    // as a failed read.
    EXPECT_THROW(vx::PictureFromBagRead(S_OK, *vx::Variant(std::int32_t{5}).Get(), "Picture"), CArchiveException);
}

}  // namespace
