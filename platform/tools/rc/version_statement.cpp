/*
 * Parses the fixed fields and nested blocks of a version statement and writes the resource's bytes
 * in the same pass. ParseVersionInfo gathers the fixed fields first, because they may come in any
 * order while their bytes have one, then opens the root block and lets ParseBlock and the value
 * parsers append to one shared VersionWriter. A block is opened before its children and closed
 * after them, since its length is known only then. The code after a call to TokenStream::Fail is
 * written as if that call does not return.
 */
#include "version_statement.h"

#include <string>
#include <string_view>

#include "byte_writer.h"
#include "com/bstr.h"

namespace vx::rc {
namespace {

constexpr WORD kBinaryValue = 0;
constexpr WORD kTextValue = 1;
constexpr DWORD kFixedInfoSignature = 0xFEEF04BD;
constexpr DWORD kFixedInfoVersion = 0x00010000;

// VS_FIXEDFILEINFO after its signature and structure version.
struct FixedInfo {
    DWORD fileVersion[2] = {};
    DWORD productVersion[2] = {};
    DWORD flagsMask = 0, flags = 0, os = 0, type = 0, subtype = 0;
};
// The size in bytes, 52: signature, structure version, the nine DWORDs of FixedInfo and a
// two-DWORD date. It must match the list in WriteFixedInfo.
constexpr WORD kFixedInfoSize = 13 * sizeof(DWORD);

class VersionWriter {
public:
    // Opens a block; returns where it starts, for Close.
    std::size_t Open(std::string_view key, WORD valueLength, WORD type) {
        // Padding goes in before the start is taken, so it counts in the parent's length and not
        // in this block's.
        out_.AlignToDword();
        const std::size_t start = out_.size();
        // Holds the place of the length until Close patches it.
        out_.U16(0);
        out_.U16(valueLength);
        out_.U16(type);
        Text(key);
        // The root shows why: 6 bytes of header and 32 of key end at 38, so its value starts at
        // 40.
        out_.AlignToDword();
        return start;
    }
    void Close(std::size_t start, const TokenStream& in) {
        const std::size_t length = out_.size() - start;
        // The length field has 16 bits, so this must come before the cast.
        if (length > 0xFFFF) in.Fail(in.Peek(), "the version resource is longer than 65535 bytes");
        out_.PatchU16(start, static_cast<WORD>(length));
    }
    void Text(std::string_view text) {
        out_.Units(WidenAnsi(text));
        out_.U16(0);
    }
    ByteWriter& out() { return out_; }

private:
    ByteWriter out_;
};

void WriteFixedInfo(VersionWriter& writer, const FixedInfo& fixed) {
    for (DWORD value : {kFixedInfoSignature, kFixedInfoVersion, fixed.fileVersion[0], fixed.fileVersion[1],
                        fixed.productVersion[0], fixed.productVersion[1], fixed.flagsMask, fixed.flags, fixed.os,
                        fixed.type, fixed.subtype, DWORD{0}, DWORD{0}})  // no file date
        writer.out().U32(value);
}

void ReadVersion(TokenStream& in, DWORD (&version)[2]) {
    // Kept before the numbers are consumed, so that a fault points at the first of them.
    const Token at = in.Peek();
    const std::vector<DWORD> parts = in.Numbers(4, "the version");
    for (DWORD part : parts) {
        if (part > 0xFFFF) in.Fail(at, "a version part is above 65535");
    }
    // Version 1, 2, 3, 4 becomes 0x00010002 and 0x00030004; a part above 65535 would not fit its
    // half.
    version[0] = parts[0] << 16 | parts[1];
    version[1] = parts[2] << 16 | parts[3];
}

// Stops at the first token that is no field keyword and leaves it for the caller. A field given
// twice keeps its last value.
FixedInfo ParseFixedInfo(TokenStream& in) {
    FixedInfo fixed;
    while (true) {
        if (in.TakeKeyword("FILEVERSION")) ReadVersion(in, fixed.fileVersion);
        else if (in.TakeKeyword("PRODUCTVERSION")) ReadVersion(in, fixed.productVersion);
        else if (in.TakeKeyword("FILEFLAGSMASK")) fixed.flagsMask = in.Number("the flags mask");
        else if (in.TakeKeyword("FILEFLAGS")) fixed.flags = in.Number("the flags");
        else if (in.TakeKeyword("FILEOS")) fixed.os = in.Number("the system");
        else if (in.TakeKeyword("FILETYPE")) fixed.type = in.Number("the file type");
        else if (in.TakeKeyword("FILESUBTYPE")) fixed.subtype = in.Number("the file subtype");
        else return fixed;
    }
}

// VALUE "key", "text" in a string table.
void ParseText(TokenStream& in, VersionWriter& writer) {
    const std::string key = in.String("the value's key");
    in.ExpectMark(",");
    const std::string text = in.String("the value");
    // Counts UTF-16 units with the terminator, so "1.0" gives 4. A count too big for the cast
    // means a block over 65535 bytes, which Close rejects.
    const std::size_t start = writer.Open(key, static_cast<WORD>(WidenAnsi(text).size() + 1), kTextValue);
    writer.Text(text);
    writer.Close(start, in);
}

// VALUE "key", language, code page [, language, code page ...]: pairs of WORDs.
void ParsePairs(TokenStream& in, VersionWriter& writer) {
    const std::string key = in.String("the value's key");
    // The header before the value needs its size, so the pairs are collected here first. One pair
    // gives a length of 4.
    ByteWriter value;
    do {
        in.ExpectMark(",");
        value.U16(static_cast<WORD>(in.Number("the language")));
        in.ExpectMark(",");
        value.U16(static_cast<WORD>(in.Number("the code page")));
    } while (in.Peek().IsMark(","));
    const std::vector<BYTE> bytes = value.Take();
    const std::size_t start = writer.Open(key, static_cast<WORD>(bytes.size()), kBinaryValue);
    writer.out().Bytes(bytes);
    writer.Close(start, in);
}

// The VALUEs between BEGIN and END: texts in a string table, numbers in VarFileInfo.
void ParseValues(TokenStream& in, VersionWriter& writer, void (*parseValue)(TokenStream&, VersionWriter&)) {
    in.ExpectBegin();
    while (!in.TakeEnd()) {
        if (!in.TakeKeyword("VALUE")) in.Fail(in.Peek(), "expected VALUE or END");
        parseValue(in, writer);
    }
}

void ParseBlock(TokenStream& in, VersionWriter& writer) {
    const Token at = in.Peek();
    const std::string key = in.String("the block's key");
    // StringFileInfo, VarFileInfo and the string tables have no value of their own, only children,
    // hence the length 0.
    const std::size_t start = writer.Open(key, 0, kTextValue);
    if (key == "StringFileInfo") {
        in.ExpectBegin();
        while (!in.TakeEnd()) {
            if (!in.TakeKeyword("BLOCK")) in.Fail(in.Peek(), "expected BLOCK or END");
            const std::size_t table = writer.Open(in.String("the string table's language"), 0, kTextValue);
            ParseValues(in, writer, ParseText);
            writer.Close(table, in);
        }
    } else if (key == "VarFileInfo") {
        ParseValues(in, writer, ParsePairs);
    } else {
        in.Fail(at, "expected the block \"StringFileInfo\" or \"VarFileInfo\"");
    }
    writer.Close(start, in);
}

}  // namespace

std::vector<BYTE> ParseVersionInfo(TokenStream& in) {
    const FixedInfo fixed = ParseFixedInfo(in);
    VersionWriter writer;
    // Open leaves the output aligned, so WriteFixedInfo must follow at once to put the value right
    // after the key.
    const std::size_t root = writer.Open("VS_VERSION_INFO", kFixedInfoSize, kBinaryValue);
    WriteFixedInfo(writer, fixed);
    in.ExpectBegin();
    while (!in.TakeEnd()) {
        if (!in.TakeKeyword("BLOCK")) in.Fail(in.Peek(), "expected BLOCK or END");
        ParseBlock(in, writer);
    }
    writer.Close(root, in);
    return writer.out().Take();
}

}  // namespace vx::rc
