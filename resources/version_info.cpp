/*
 * Builds the version resource in memory as a byte vector, from the version constants in the header
 * and the string pairs below. A writer appends nested blocks to one buffer: opening a block leaves
 * its length zero, and closing it fills the length in once the contents are known. Blocks must
 * therefore be closed after their children are written and before a sibling is opened.
 */
#include "resources/version_info.h"

#include <cstddef>
#include <string_view>

namespace {

constexpr WORD kBinaryValue = 0;
constexpr WORD kTextValue = 1;
constexpr DWORD kFixedInfoSignature = 0xFEEF04BD;
constexpr DWORD kFixedInfoVersion = 0x00010000;
constexpr DWORD kFileFlagsMask = 0x3F;
constexpr DWORD kOsWindows32 = 0x4;
constexpr DWORD kFileTypeDll = 0x2;
constexpr WORD kLanguageUsEnglish = 0x0409;
constexpr WORD kCodePageLatin1 = 1252;

struct StringValue {
    std::string_view key;
    std::string_view text;
};

constexpr StringValue kStrings[] = {
    {"CompanyName", "Tessarin"},
    {"FileDescription", "Tessarin Command Button OLE Control"},
    {"FileVersion", kModuleVersionText},
    {"InternalName", "VXCMD"},
    {"LegalCopyright", "Copyright (C) Tessarin"},
    {"OriginalFilename", "VXCmd32.OCX"},
    {"ProductName", "Tessarin Command Button"},
    {"ProductVersion", kModuleVersionText},
    {"OLESelfRegister", ""},
};

// Writes the nested blocks of a version resource: each block is its length, its value's
// length, its value type, its key in UTF-16 and its value, each part aligned to 32 bits, then
// its children; a block's length counts its children.
class VersionWriter {
public:
    // Opens a block; returns where it starts, for Close.
    std::size_t Open(std::string_view key, WORD valueLength, WORD type) {
        // Padding goes in before the start is taken, so it counts towards the enclosing block but
        // not towards this one.
        Align();
        std::size_t start = bytes_.size();
        Word(0);
        Word(valueLength);
        Word(type);
        // Going through unsigned char keeps a character above 0x7F from being sign-extended: 0xE9
        // becomes 0x00E9, not 0xFFE9.
        for (char c : key) Word(static_cast<unsigned char>(c));
        Word(0);
        Align();
        return start;
    }

    void Close(std::size_t start) {
        // Padding after the value is not in the length yet. "Translation" takes 6 + 22 + 2 = 30
        // bytes, padded to 32, and its 4-byte value makes 36. The field has 16 bits, so a block
        // must stay below 65536 bytes.
        std::size_t length = bytes_.size() - start;
        bytes_[start] = static_cast<BYTE>(length & 0xFF);
        bytes_[start + 1] = static_cast<BYTE>(length >> 8);
    }

    void Word(WORD value) {
        bytes_.push_back(static_cast<BYTE>(value & 0xFF));
        bytes_.push_back(static_cast<BYTE>(value >> 8));
    }

    void Dword(DWORD value) {
        Word(static_cast<WORD>(value & 0xFFFF));
        Word(static_cast<WORD>(value >> 16));
    }

    void Text(std::string_view text) {
        for (char c : text) Word(static_cast<unsigned char>(c));
        Word(0);
    }

    std::vector<BYTE> Take() { return std::move(bytes_); }

private:
    void Align() {
        while (bytes_.size() % 4 != 0) bytes_.push_back(0);
    }

    std::vector<BYTE> bytes_;
};

void WriteFixedInfo(VersionWriter& out) {
    // Two 16-bit parts share a DWORD, the more significant one on top: 4.1 gives 0x00040001.
    const DWORD versionHigh = static_cast<DWORD>(kModuleVersion[0]) << 16 | kModuleVersion[1];
    const DWORD versionLow = static_cast<DWORD>(kModuleVersion[2]) << 16 | kModuleVersion[3];
    for (DWORD value : {kFixedInfoSignature, kFixedInfoVersion, versionHigh, versionLow, versionHigh, versionLow,
                        kFileFlagsMask, DWORD{0}, kOsWindows32, kFileTypeDll, DWORD{0}, DWORD{0}, DWORD{0}})
        out.Dword(value);
}

}  // namespace

std::vector<BYTE> BuildVersionResource() {
    // Must match the number of DWORDs WriteFixedInfo writes, which is 13, or 52 bytes.
    constexpr WORD kFixedInfoSize = 13 * sizeof(DWORD);
    VersionWriter out;
    std::size_t root = out.Open("VS_VERSION_INFO", kFixedInfoSize, kBinaryValue);
    WriteFixedInfo(out);

    std::size_t stringInfo = out.Open("StringFileInfo", 0, kTextValue);
    // The key spells the language and code page in hexadecimal, 0x0409 and 0x04E4 (1252), and has
    // to agree with the Translation value below.
    std::size_t table = out.Open("040904E4", 0, kTextValue);
    for (const StringValue& entry : kStrings) {
        // A text value's length counts UTF-16 units with the terminator, so "VXCMD" gives 6, while
        // the binary blocks give theirs in bytes.
        std::size_t value = out.Open(entry.key, static_cast<WORD>(entry.text.size() + 1), kTextValue);
        out.Text(entry.text);
        out.Close(value);
    }
    out.Close(table);
    out.Close(stringInfo);

    std::size_t varInfo = out.Open("VarFileInfo", 0, kTextValue);
    std::size_t translation = out.Open("Translation", sizeof(DWORD), kBinaryValue);
    out.Word(kLanguageUsEnglish);
    out.Word(kCodePageLatin1);
    out.Close(translation);
    out.Close(varInfo);

    out.Close(root);
    return out.Take();
}
