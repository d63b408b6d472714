/*
 * Keeps a stream's contents in one growing vector with a single position that Read, Write and Seek
 * share. Seek may place the position beyond the end, and SetSize may leave it there, so Read and
 * Write each handle that case. StreamBytes works on any IStream through its interface: it saves
 * the position, rewinds, reads to the end and seeks back.
 */
#include "ole/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "com/object.h"

namespace vx {
namespace {

// Streams here are held in one vector; a position past the end reads nothing and a write
// there fills the gap with zeros, as a memory stream does.
class MemoryStream final : public ComObject<MemoryStream, IStream> {
public:
    explicit MemoryStream(std::span<const BYTE> bytes) : bytes_(bytes.begin(), bytes.end()) {}

    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG count, ULONG* read) override {
        if (!buffer && count) return E_POINTER;
        // Tested first because the unsigned subtraction would wrap for a position past the end.
        std::size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
        std::size_t n = std::min<std::size_t>(count, available);
        if (n) std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        if (read) *read = static_cast<ULONG>(n);
        // Reaching the end is no error: the caller sees it from a smaller count, or 0, in `read`.
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG count, ULONG* written) override {
        if (!buffer && count) return E_POINTER;
        // Checked before anything changes, so a refused write leaves bytes and position alone.
        // Comparing with the room left avoids overflow in the sum.
        if (position_ > kMaxSize || count > kMaxSize - position_) return STG_E_WRITEFAULT;
        std::size_t end = position_ + count;
        // With 4 bytes held and the position at 10, writing 2 grows the vector to 12 and bytes 4
        // to 9 become zero.
        if (end > bytes_.size()) bytes_.resize(end);
        if (count) std::memcpy(bytes_.data() + position_, buffer, count);
        position_ = end;
        if (written) *written = count;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER offset, DWORD origin, ULARGE_INTEGER* position) override {
        const LONGLONG move = offset.QuadPart;
        LONGLONG base = 0;
        switch (origin) {
        case STREAM_SEEK_SET: base = 0; break;
        case STREAM_SEEK_CUR: base = static_cast<LONGLONG>(position_); break;
        case STREAM_SEEK_END: base = static_cast<LONGLONG>(bytes_.size()); break;
        default: return E_INVALIDARG;
        }
        // Both tests come before the position is set, so a refused move leaves it unchanged. With
        // 10 bytes, -4 from the end gives 6 and -11 is refused.
        if ((move < 0 && base + move < 0) || (move > 0 && move > static_cast<LONGLONG>(kMaxSize) - base))
            return E_INVALIDARG;
        position_ = static_cast<std::size_t>(base + move);
        if (position) position->QuadPart = position_;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override {
        if (size.QuadPart > kMaxSize) return STG_E_WRITEFAULT;
        // The position stays where it is, even when the end moves below it.
        bytes_.resize(static_cast<std::size_t>(size.QuadPart));
        return S_OK;
    }

    // Memory holds every write at once: there is nothing to commit or to revert.
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Revert() override { return S_OK; }
    // Containers here read and write a control's stream only; they copy, lock, inspect or clone
    // none.
    HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IStream** copy) override {
        if (copy) *copy = nullptr;
        return E_NOTIMPL;
    }

private:
    // A stream is addressed with 32-bit counts here; beyond that the medium is full.
    static constexpr std::size_t kMaxSize = std::numeric_limits<LONG>::max();

    std::vector<BYTE> bytes_;
    std::size_t position_ = 0;
};

}  // namespace

HRESULT CreateMemoryStream(std::span<const BYTE> bytes, IStream** stream) {
    if (!stream) return E_POINTER;
    *stream = MakeCom<MemoryStream>(bytes).Detach();
    return S_OK;
}

std::vector<BYTE> StreamBytes(IStream* stream) {
    std::vector<BYTE> bytes;
    ULARGE_INTEGER position{};
    // A null stream, or one that cannot report its position, gives an empty vector.
    if (!stream || FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &position))) return bytes;
    stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
    BYTE chunk[4096];
    ULONG read = 0;
    while (SUCCEEDED(stream->Read(chunk, sizeof chunk, &read)) && read > 0) bytes.insert(bytes.end(), chunk, chunk + read);
    // Undoes the rewind above, so the caller can go on where it was.
    stream->Seek(LARGE_INTEGER{.QuadPart = static_cast<LONGLONG>(position.QuadPart)}, STREAM_SEEK_SET, nullptr);
    return bytes;
}

}  // namespace vx
