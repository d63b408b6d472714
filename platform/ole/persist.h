// Persistence interfaces: binary streams and text property bags.
#pragma once

#include "com/dispatch.h"

// Base of the persistence interfaces below. GetClassID names the class a container must create
// again before it hands the saved state back.
struct IPersist : IUnknown {
    static constexpr IID kIID = {0x0000010C, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    virtual HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) = 0;

protected:
    ~IPersist() = default;
};

// Origins for IStream::Seek. The move is signed, so CUR and END accept negative distances; a move
// of 0 from CUR just reports the current position.
inline constexpr DWORD STREAM_SEEK_SET = 0;
inline constexpr DWORD STREAM_SEEK_CUR = 1;
inline constexpr DWORD STREAM_SEEK_END = 2;

// Read can succeed with fewer bytes than requested at the end of the data, so a loader has to
// check the returned count as well as the HRESULT.
struct ISequentialStream : IUnknown {
    static constexpr IID kIID = {0x0C733A30, 0x2A1C, 0x11CE, {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};
    virtual HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG bytes, ULONG* read) = 0;
    virtual HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG bytes, ULONG* written) = 0;

protected:
    ~ISequentialStream() = default;
};

// A stream's statistics (Stat); nothing here reads them.
struct STATSTG;

// Adds random access to the sequential stream. Because it derives from ISequentialStream, Read and
// Write keep the slots directly after IUnknown's, and Seek follows them.
struct IStream : ISequentialStream {
    static constexpr IID kIID = {0x0000000C, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    virtual HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) = 0;
    virtual HRESULT STDMETHODCALLTYPE CopyTo(IStream* target, ULARGE_INTEGER bytes, ULARGE_INTEGER* read,
                                             ULARGE_INTEGER* written) = 0;
    virtual HRESULT STDMETHODCALLTYPE Commit(DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE Revert() = 0;
    virtual HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER bytes, DWORD lockType) = 0;
    virtual HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER bytes, DWORD lockType) = 0;
    virtual HRESULT STDMETHODCALLTYPE Stat(STATSTG* statistics, DWORD flags) = 0;
    // The copy shares the stream's data but has a seek position of its own, which starts where the
    // original's stands.
    virtual HRESULT STDMETHODCALLTYPE Clone(IStream** copy) = 0;

protected:
    ~IStream() = default;
};

// Saves and loads an object through a stream positioned by the caller, so an implementation starts
// at the current position and does not seek to the beginning.
struct IPersistStream : IPersist {
    static constexpr IID kIID = {0x00000109, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    // S_OK means changed since the last save and S_FALSE means unchanged. SUCCEEDED is true for
    // both, so it cannot tell them apart.
    virtual HRESULT STDMETHODCALLTYPE IsDirty() = 0;
    virtual HRESULT STDMETHODCALLTYPE Load(IStream* stream) = 0;
    // With clearDirty false the object stays dirty after writing, as when a container saves a copy
    // elsewhere.
    virtual HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clearDirty) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) = 0;

protected:
    ~IPersistStream() = default;
};

// IPersistStream's methods, in the same order, and InitNew.
struct IPersistStreamInit : IPersist {
    // This interface derives from IPersist and not from IPersistStream, so neither converts to the
    // other and QueryInterface has to answer each IID separately.
    static constexpr IID kIID = {0x7FD52380, 0x4E07, 0x101B, {0xAE, 0x2D, 0x08, 0x00, 0x2B, 0x2E, 0xC7, 0x13}};
    virtual HRESULT STDMETHODCALLTYPE IsDirty() = 0;
    virtual HRESULT STDMETHODCALLTYPE Load(IStream* stream) = 0;
    virtual HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clearDirty) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) = 0;
    // Gives a new object its default state; a container calls either this or Load, not both.
    virtual HRESULT STDMETHODCALLTYPE InitNew() = 0;

protected:
    ~IPersistStreamInit() = default;
};

// Receives the details of a property that failed to load, so that Load can report more than its
// single HRESULT.
struct IErrorLog : IUnknown {
    static constexpr IID kIID = {0x3127CA40, 0x446E, 0x11CE, {0x81, 0x35, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
    virtual HRESULT STDMETHODCALLTYPE AddError(LPCOLESTR property, EXCEPINFO* info) = 0;

protected:
    ~IErrorLog() = default;
};

// Stores properties by name, so unlike a stream the order of reading need not match the order of
// writing.
struct IPropertyBag : IUnknown {
    static constexpr IID kIID = {0x55272A00, 0x42CB, 0x11CE, {0x81, 0x35, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
    // `value`'s type on entry is the type the reader wants (VT_EMPTY: the bag's own).
    virtual HRESULT STDMETHODCALLTYPE Read(LPCOLESTR name, VARIANT* value, IErrorLog* log) = 0;
    virtual HRESULT STDMETHODCALLTYPE Write(LPCOLESTR name, VARIANT* value) = 0;

protected:
    ~IPropertyBag() = default;
};

// InitNew comes first here but last in IPersistStreamInit. The signatures are the same, so a class
// that implements both interfaces covers both slots with one override.
struct IPersistPropertyBag : IPersist {
    static constexpr IID kIID = {0x37D84F60, 0x42CB, 0x11CE, {0x81, 0x35, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
    virtual HRESULT STDMETHODCALLTYPE InitNew() = 0;
    virtual HRESULT STDMETHODCALLTYPE Load(IPropertyBag* bag, IErrorLog* log) = 0;
    // With saveAllProperties false the object may leave out properties that still have their
    // default value.
    virtual HRESULT STDMETHODCALLTYPE Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAllProperties) = 0;

protected:
    ~IPersistPropertyBag() = default;
};
