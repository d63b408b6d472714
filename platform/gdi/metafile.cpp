/*
 * Implements the metafile handle functions other than playing. A metafile is a byte vector held in
 * a MetafileObject; recordings, raw bytes and copies all end in Register, which makes a new
 * handle. Loading a file goes through SetMetaFileBitsEx, so both ways in share one validation. The
 * header type is rewritten on a by-value copy, which leaves the source object unchanged.
 */
#include "gdi/metafile.h"

#include "gdi/dc.h"
#include "gdi/device_context.h"
#include "gdi/metafile_object.h"
#include "gdi/metafile_recorder.h"
#include "system/file_io.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

HMETAFILE Register(std::vector<BYTE> bytes)
{
    return vx::AddGdi<HMETAFILE>(std::make_shared<vx::MetafileObject>(std::move(bytes)));
}

bool WriteFile(LPCSTR fileName, const std::vector<BYTE>& bytes)
{
    return vx::WriteFileAtomically(fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A disk metafile and a memory one differ only in the header's type.
std::vector<BYTE> WithType(std::vector<BYTE> bytes, WORD type)
{
    // The type is stored little-endian, so 1 becomes the bytes 01 00.
    if (bytes.size() >= 2) {
        bytes[0] = static_cast<BYTE>(type & 0xFF);
        bytes[1] = static_cast<BYTE>(type >> 8);
    }
    return bytes;
}

} // namespace

HDC CreateMetaFileA(LPCSTR fileName)
{
    // Null becomes an empty name, and CloseMetaFile writes a file only for a non-empty one.
    return vx::CreateMetafileDc(fileName ? fileName : "");
}

HMETAFILE CloseMetaFile(HDC dc)
{
    const auto target = vx::FindDc(dc);
    if (!target || !target->recorder) {
        return nullptr;
    }
    std::vector<BYTE> bytes = target->recorder->Finish();
    // The name is copied out before DeleteDC. If the write then fails, the result is null and the
    // DC is already gone.
    const std::string fileName = target->recorder->FileName();
    DeleteDC(dc);
    if (!fileName.empty() && !WriteFile(fileName.c_str(), bytes)) {
        return nullptr;
    }
    return Register(std::move(bytes));
}

UINT GetMetaFileBitsEx(HMETAFILE metafile, UINT size, void* buffer)
{
    const auto object = vx::FindGdi<vx::MetafileObject>(metafile);
    if (!object) {
        return 0;
    }
    const auto total = static_cast<UINT>(object->bytes.size());
    if (!buffer) {
        return total;
    }
    // A buffer that is too small gets nothing, not a partial copy.
    if (size < total) {
        return 0;
    }
    std::memcpy(buffer, object->bytes.data(), total);
    return total;
}

HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data)
{
    if (!data) {
        return nullptr;
    }
    const std::span<const BYTE> bytes(data, size);
    // Bytes beyond the metafile's own length are left out of the copy.
    const std::size_t length = vx::MetafileLength(bytes);
    if (length == 0) {
        return nullptr;
    }
    return Register(WithType(std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)),
                             vx::wmf::kMemoryMetafile));
}

HMETAFILE CopyMetaFileA(HMETAFILE metafile, LPCSTR fileName)
{
    const auto object = vx::FindGdi<vx::MetafileObject>(metafile);
    if (!object) {
        return nullptr;
    }
    // Only the file gets the disk type; the new handle keeps the source's bytes. A failed write
    // creates no handle.
    if (fileName && !WriteFile(fileName, WithType(object->bytes, vx::wmf::kDiskMetafile))) {
        return nullptr;
    }
    return Register(object->bytes);
}

HMETAFILE GetMetaFileA(LPCSTR fileName)
{
    if (!fileName) {
        return nullptr;
    }
    const std::optional<std::string> bytes = vx::ReadFileBytes(fileName);
    if (!bytes) {
        return nullptr;
    }
    return SetMetaFileBitsEx(static_cast<UINT>(bytes->size()), reinterpret_cast<const BYTE*>(bytes->data()));
}

BOOL DeleteMetaFile(HMETAFILE metafile)
{
    // The typed lookup runs first, so RemoveGdiObject is reached only for a handle that resolves
    // to a metafile.
    return vx::FindGdi<vx::MetafileObject>(metafile) && vx::RemoveGdiObject(metafile) ? TRUE : FALSE;
}
