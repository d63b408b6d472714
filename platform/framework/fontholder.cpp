/*
 * Holds a control's own font object, watches it for changes and realises it as a GDI font on
 * demand. Setting or initialising a font first goes through ReleaseFont, then Advise connects a
 * Sink to the new object. A later property change comes back through the Sink to FontChanged,
 * which clears the cached height and calls the change handler. Select compares that height with
 * the one it needs and makes a new GDI font only when they differ.
 */
#include "framework/fontholder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "com/object.h"
#include "gdi/fonts.h"
#include "gdi/logfont.h"
#include "gdi/objects.h"

// Listens to the held font's property notifications.
class CFontHolder::Sink final : public vx::ComObject<Sink, IPropertyNotifySink> {
public:
    explicit Sink(CFontHolder* holder) : holder_(holder) {}
    // The font object may still hold the sink after the holder lets go of it; with the pointer
    // cleared, a late notification does nothing.
    void Detach() { holder_ = nullptr; }

    HRESULT STDMETHODCALLTYPE OnChanged(LONG) override {
        if (holder_) holder_->FontChanged();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnRequestEdit(LONG) override { return S_OK; }

private:
    CFontHolder* holder_;
};

CFontHolder::CFontHolder() = default;

CFontHolder::~CFontHolder() {
    ReleaseFont();
    // ReleaseFont only clears the cached height, so the GDI font itself is deleted here.
    if (selected_) DeleteObject(selected_);
}

void CFontHolder::InitializeFont(const FONTDESC* description, IDispatch* existing) {
    ReleaseFont();
    ComPtr<IFont> font;
    if (existing) {
        ComPtr<IFont> source;
        if (SUCCEEDED(existing->QueryInterface(uuidof<IFont>(), source.PutVoid())) && source)
            source->Clone(font.Put());
    }
    // The description serves when no existing font is given, when it has no IFont, or when cloning
    // it fails. With neither source the holder is left without a font.
    if (!font && description) OleCreateFontIndirect(const_cast<FONTDESC*>(description), uuidof<IFont>(), font.PutVoid());
    m_pFont = font.Detach();
    Advise();
}

void CFontHolder::SetFont(IFont* font) {
    ReleaseFont();
    if (!font) return;
    ComPtr<IFont> copy;
    if (SUCCEEDED(font->Clone(copy.Put()))) m_pFont = copy.Detach();
    Advise();
}

void CFontHolder::ReleaseFont() {
    // Comes before the release because Unadvise needs m_pFont to find the connection point again.
    Unadvise();
    if (m_pFont) {
        m_pFont->Release();
        m_pFont = nullptr;
    }
    // Silent, since this also runs in the destructor and as the first step of a replacement. A
    // caller such as COleControl::SetFont reports the change itself.
    FontChanged(false);
}

IDispatch* CFontHolder::GetFontDispatch() {
    if (!m_pFont) return nullptr;
    IDispatch* dispatch = nullptr;
    m_pFont->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    return dispatch;
}

void CFontHolder::Advise() {
    if (!m_pFont) return;
    ComPtr<IConnectionPointContainer> container;
    if (FAILED(m_pFont->QueryInterface(uuidof<IConnectionPointContainer>(), container.PutVoid())) || !container)
        return;
    ComPtr<IConnectionPoint> point;
    if (FAILED(container->FindConnectionPoint(uuidof<IPropertyNotifySink>(), point.Put())) || !point) return;
    sink_ = new Sink(this);
    // A zero cookie marks a sink that was not connected; Unadvise then skips the connection point
    // and only lets the sink go.
    if (FAILED(point->Advise(static_cast<IPropertyNotifySink*>(sink_), &cookie_))) cookie_ = 0;
}

void CFontHolder::Unadvise() {
    if (!sink_) return;
    if (m_pFont && cookie_) {
        ComPtr<IConnectionPointContainer> container;
        ComPtr<IConnectionPoint> point;
        if (SUCCEEDED(m_pFont->QueryInterface(uuidof<IConnectionPointContainer>(), container.PutVoid())) &&
            SUCCEEDED(container->FindConnectionPoint(uuidof<IPropertyNotifySink>(), point.Put())))
            point->Unadvise(cookie_);
    }
    cookie_ = 0;
    sink_->Detach();
    sink_->Release();
    sink_ = nullptr;
}

void CFontHolder::FontChanged(bool notify) {
    // The realised font no longer matches; the next Select makes a new one.
    cachedHeight_ = 0;
    if (notify && onChange_) onChange_();
}

bool CFontHolder::Describe(FONTDESC& out, vx::OleString& name) const {
    if (!m_pFont) return false;
    BSTR face = nullptr;
    m_pFont->get_Name(&face);
    name = face ? vx::OleString(face, SysStringLen(face)) : vx::OleString();
    SysFreeString(face);
    out = FONTDESC{};
    out.cbSizeofstruct = sizeof(FONTDESC);
    // Points into the buffer of `name`, so `out` is usable only while `name` lives unchanged.
    out.lpstrName = name.data();
    m_pFont->get_Size(&out.cySize);
    m_pFont->get_Weight(&out.sWeight);
    m_pFont->get_Charset(&out.sCharset);
    m_pFont->get_Italic(&out.fItalic);
    m_pFont->get_Underline(&out.fUnderline);
    m_pFont->get_Strikethrough(&out.fStrikethrough);
    return true;
}

HFONT CFontHolder::Select(HDC dc, LONG cyLogical, LONG cyHimetric) {
    if (!m_pFont || cyHimetric == 0) return nullptr;
    // Points to device units: the size in HIMETRIC (2540 per inch, 72 points) scaled by the
    // target's ratio of device units to HIMETRIC.
    CY size{};
    m_pFont->get_Size(&size);
    // The size counts ten-thousandths of a point. 80000 gives 8 points, or 282.2 HIMETRIC; at 96
    // device units to 2540 HIMETRIC that is 10.67, so the height becomes -11. A negative lfHeight
    // asks GDI for character height rather than cell height.
    const double points = static_cast<double>(size.int64) / 10000.0;
    const double himetric = points * 2540.0 / 72.0;
    // A size beyond any height asks for the largest one rather than a height that wrapped.
    constexpr double kLargest = std::numeric_limits<LONG>::max();
    const LONG height = -static_cast<LONG>(std::lround(std::clamp(himetric * cyLogical / cyHimetric, -kLargest, kLargest)));
    if (!selected_ || height != cachedHeight_) {
        // The rest of the description (its name is a string to copy) only for a new font.
        FONTDESC description;
        vx::OleString name;
        Describe(description, name);
        LOGFONTA font{};
        font.lfHeight = height;
        font.lfWeight = description.sWeight;
        font.lfItalic = description.fItalic ? 1 : 0;
        font.lfUnderline = description.fUnderline ? 1 : 0;
        font.lfStrikeOut = description.fStrikethrough ? 1 : 0;
        font.lfCharSet = static_cast<BYTE>(description.sCharset);
        std::string face = NarrowAnsi(name);
        // Stopping one byte short of the zeroed array keeps a long face name terminated.
        std::strncpy(font.lfFaceName, face.c_str(), sizeof font.lfFaceName - 1);
        HFONT created = CreateFontIndirectA(&font);
        if (!created) return nullptr;
        // The old font goes only once the new one exists, so a failed creation leaves the holder
        // as it was.
        if (selected_) DeleteObject(selected_);
        selected_ = created;
        cachedHeight_ = height;
    }
    return static_cast<HFONT>(SelectObject(dc, selected_));
}
