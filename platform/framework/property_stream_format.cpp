/*
 * Turns a list of named, tagged values into one length-prefixed byte block and back, in memory or
 * over an IStream. Encoding computes the size first, then writes header and records, and
 * WritePropertySet sends the result in a single call. Both reading paths share DecodeHeader, which
 * applies the caps, and DecodeRecords, which must consume the payload exactly. A failed read hands
 * back no partial list.
 */
#include "framework/property_stream_format.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "framework/little_endian.h"

namespace vx {
namespace {

constexpr std::array<BYTE, 4> kMagic = {'V', 'X', 'P', 'S'};
constexpr WORD kLayout = 1;

struct Header {
    DWORD count = 0;
    DWORD payloadLength = 0;
};

std::optional<Header> DecodeHeader(std::span<const BYTE> bytes) {
    LittleEndianReader in(bytes);
    std::span<const BYTE> magic = in.Bytes(kMagic.size());
    WORD layout = in.U16();
    WORD reserved = in.U16();
    // Braced initialisers are evaluated left to right, so the count is read before the payload
    // length, in stored order.
    Header header{in.U32(), in.U32()};
    // One test covers all the reads above, and it comes first so that the magic bytes are compared
    // only when every read succeeded.
    if (!in.Ok() || !std::equal(magic.begin(), magic.end(), kMagic.begin()) || layout != kLayout || reserved != 0)
        return std::nullopt;
    // Checked before either number is used: DecodeRecords reserves room for the whole count up
    // front.
    if (header.count > kMaxPropertySetRecords || header.payloadLength > kMaxPropertySetPayload) return std::nullopt;
    return header;
}

std::optional<std::vector<StoredProperty>> DecodeRecords(std::span<const BYTE> payload, DWORD count) {
    LittleEndianReader in(payload);
    std::vector<StoredProperty> properties;
    properties.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        StoredProperty property;
        BYTE nameLength = in.U8();
        std::span<const BYTE> name = in.Bytes(nameLength);
        property.tag = static_cast<StreamTag>(in.U8());
        DWORD valueLength = in.U32();
        std::span<const BYTE> value = in.Bytes(valueLength);
        // The lengths come from the input, so each record is tested before its bytes are copied.
        // An empty name is refused, but an unknown tag is kept for the caller to judge.
        if (!in.Ok() || nameLength == 0) return std::nullopt;
        property.name.assign(name.begin(), name.end());
        property.value.assign(value.begin(), value.end());
        properties.push_back(std::move(property));
    }
    // Bytes left over mean that the record count and the payload length disagree.
    if (!in.AtEnd()) return std::nullopt;
    return properties;
}

}  // namespace

std::vector<BYTE> EncodePropertySet(std::span<const StoredProperty> properties) {
    // Serves both sizing and writing, so the two passes agree on a name that is cut.
    auto nameLength = [](const StoredProperty& property) { return std::min<std::size_t>(property.name.size(), 255); };
    // Sized first, so that the set is written in one piece.
    std::size_t payloadLength = 0;
    // A Long named "Left" takes 1 + 4 + 1 + 4 + 4 = 14 bytes; with the 16-byte header the set is
    // 30.
    for (const StoredProperty& property : properties) payloadLength += 1 + nameLength(property) + 1 + 4 + property.value.size();
    LittleEndianWriter out(kPropertySetHeaderSize + payloadLength);
    out.Bytes(kMagic);
    out.U16(kLayout);
    out.U16(0);
    out.U32(static_cast<DWORD>(properties.size()));
    out.U32(static_cast<DWORD>(payloadLength));
    for (const StoredProperty& property : properties) {
        out.U8(static_cast<BYTE>(nameLength(property)));
        out.Bytes(std::span(reinterpret_cast<const BYTE*>(property.name.data()), nameLength(property)));
        out.U8(static_cast<BYTE>(property.tag));
        out.U32(static_cast<DWORD>(property.value.size()));
        out.Bytes(property.value);
    }
    return out.Take();
}

std::optional<std::vector<StoredProperty>> DecodePropertySet(std::span<const BYTE> bytes) {
    // Also keeps the unsigned subtraction below from wrapping.
    if (bytes.size() < kPropertySetHeaderSize) return std::nullopt;
    std::optional<Header> header = DecodeHeader(bytes.first(kPropertySetHeaderSize));
    if (!header || bytes.size() - kPropertySetHeaderSize != header->payloadLength) return std::nullopt;
    return DecodeRecords(bytes.subspan(kPropertySetHeaderSize), header->count);
}

HRESULT ReadPropertySet(IStream* stream, std::vector<StoredProperty>& properties) {
    if (!stream) return E_POINTER;
    std::array<BYTE, kPropertySetHeaderSize> headerBytes{};
    ULONG read = 0;
    // A stream may report success for a short read, so the byte count is compared too.
    if (FAILED(stream->Read(headerBytes.data(), headerBytes.size(), &read)) || read != headerBytes.size())
        return STG_E_READFAULT;
    std::optional<Header> header = DecodeHeader(headerBytes);
    if (!header) return STG_E_INVALIDHEADER;
    // Read in chunks, so a length the stream does not hold never becomes one large allocation.
    std::vector<BYTE> payload;
    constexpr std::size_t kChunk = 64u << 10;
    while (payload.size() < header->payloadLength) {
        // A payload of 150000 bytes is read as 65536, 65536 and 18928.
        std::size_t want = std::min<std::size_t>(kChunk, header->payloadLength - payload.size());
        std::size_t start = payload.size();
        payload.resize(start + want);
        if (FAILED(stream->Read(payload.data() + start, static_cast<ULONG>(want), &read)) || read != want)
            return STG_E_READFAULT;
    }
    std::optional<std::vector<StoredProperty>> records = DecodeRecords(payload, header->count);
    if (!records) return STG_E_READFAULT;
    // The caller's list is replaced only by a complete set; on the error returns above it is
    // unchanged.
    properties = std::move(*records);
    return S_OK;
}

HRESULT WritePropertySet(IStream* stream, std::span<const StoredProperty> properties) {
    if (!stream) return E_POINTER;
    std::vector<BYTE> bytes = EncodePropertySet(properties);
    ULONG written = 0;
    HRESULT hr = stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    if (FAILED(hr)) return hr;
    return written == bytes.size() ? S_OK : STG_E_WRITEFAULT;
}

}  // namespace vx
