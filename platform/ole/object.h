// The embedding interfaces between a container's site and the object it holds.
#pragma once

#include "com/dispatch.h"
#include "window/messages.h"

// Forward declarations are enough here because the interfaces below pass these types by pointer
// and never look inside them.
struct IOleContainer;
struct IOleClientSite;
// Links, data transfer and advise sinks, which the control does not offer; named by IOleObject.
struct IMoniker;
struct IDataObject;
struct IAdviseSink;
struct IEnumSTATDATA;
struct LOGPALETTE;

using SIZEL = SIZE;  // extents in HIMETRIC

// The aspect argument of SetExtent, GetExtent and GetMiscStatus takes this value for the object's
// normal embedded view.
inline constexpr DWORD DVASPECT_CONTENT = 1;

// Arguments for IOleObject::DoVerb. The predefined verbs are zero or negative, which leaves
// positive numbers for verbs an object defines itself. OLE fixes the values, so the gap between -5
// and -7 has to stay.
inline constexpr LONG OLEIVERB_PRIMARY = 0;
inline constexpr LONG OLEIVERB_SHOW = -1;
inline constexpr LONG OLEIVERB_OPEN = -2;
inline constexpr LONG OLEIVERB_HIDE = -3;
inline constexpr LONG OLEIVERB_UIACTIVATE = -4;
inline constexpr LONG OLEIVERB_INPLACEACTIVATE = -5;
inline constexpr LONG OLEIVERB_PROPERTIES = -7;

// Values for the saveOption argument of IOleObject::Close.
inline constexpr DWORD OLECLOSE_SAVEIFDIRTY = 0;
inline constexpr DWORD OLECLOSE_NOSAVE = 1;

// Bits that GetMiscStatus combines into one DWORD, so test them with a mask. An object that is
// both inside-out and active whenever visible reports 0x80 | 0x100 = 0x180.
inline constexpr DWORD OLEMISC_RECOMPOSEONRESIZE = 0x1;
inline constexpr DWORD OLEMISC_CANTLINKINSIDE = 0x10;
inline constexpr DWORD OLEMISC_INSIDEOUT = 0x80;
inline constexpr DWORD OLEMISC_ACTIVATEWHENVISIBLE = 0x100;
inline constexpr DWORD OLEMISC_ACTSLIKEBUTTON = 0x1000;
// Asks the container to call SetClientSite before it loads or initialises the object, so that the
// object can already query its site while it reads its state.
inline constexpr DWORD OLEMISC_SETCLIENTSITEFIRST = 0x20000;

struct OLEVERB {
    LONG lVerb;
    LPOLESTR lpszVerbName;  // task memory, freed by the receiver
    DWORD fuFlags;
    DWORD grfAttribs;
};

// A standard COM enumerator: Next returns S_FALSE when it delivers fewer items than asked for, so
// callers go by the fetched count and not by SUCCEEDED alone.
struct IEnumOLEVERB : IUnknown {
    static constexpr IID kIID = {0x00000104, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    virtual HRESULT STDMETHODCALLTYPE Next(ULONG count, OLEVERB* verbs, ULONG* fetched) = 0;
    virtual HRESULT STDMETHODCALLTYPE Skip(ULONG count) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
    virtual HRESULT STDMETHODCALLTYPE Clone(IEnumOLEVERB** copy) = 0;

protected:
    // Protected and non-virtual: an interface pointer cannot be deleted, only released, and the
    // destructor adds no slot to the vtable that callers depend on.
    ~IEnumOLEVERB() = default;
};

// The container's side of the pair: the object calls back through it, having received it in
// SetClientSite.
struct IOleClientSite : IUnknown {
    static constexpr IID kIID = {0x00000118, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    virtual HRESULT STDMETHODCALLTYPE SaveObject() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowObject() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL show) = 0;
    virtual HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() = 0;

protected:
    ~IOleClientSite() = default;
};

// The object's side of the pair. Callers reach methods by vtable position, so the order and
// signatures must not change, and methods an object does not support still need their slot.
struct IOleObject : IUnknown {
    static constexpr IID kIID = {0x00000112, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    // A container passes null here to detach the site before it lets the object go.
    virtual HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR containerApp, LPCOLESTR containerObject) = 0;
    virtual HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetMoniker(DWORD which, IMoniker* moniker) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitFromData(IDataObject* data, BOOL creation, DWORD reserved) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD reserved, IDataObject** data) = 0;
    // Runs a verb; for in-place activation `parent` is the container's window and `rect` the
    // object's place in it.
    virtual HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, MSG* msg, IOleClientSite* site, LONG index, HWND parent,
                                             LPCRECT rect) = 0;
    virtual HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** verbs) = 0;
    virtual HRESULT STDMETHODCALLTYPE Update() = 0;
    // S_OK means up to date and S_FALSE means not; both count as success, so compare with S_OK.
    virtual HRESULT STDMETHODCALLTYPE IsUpToDate() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* clsid) = 0;
    // The returned string is task memory that the caller frees.
    virtual HRESULT STDMETHODCALLTYPE GetUserType(DWORD form, LPOLESTR* name) = 0;
    // The size is in HIMETRIC, 2540 units to the inch, so an object 2 inches wide has cx = 5080.
    virtual HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) = 0;
    virtual HRESULT STDMETHODCALLTYPE Advise(IAdviseSink* sink, DWORD* connection) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unadvise(DWORD connection) = 0;
    virtual HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** advises) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE* palette) = 0;

protected:
    ~IOleObject() = default;
};
