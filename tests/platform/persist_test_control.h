// A control with one property of every type the exchange knows, with and without defaults,
// and the legacy-conversion steps, for the persistence tests and fuzzers.
#pragma once

#include <string>

#include "com/object.h"
#include "framework/olecontrol.h"

namespace persist_test {

inline constexpr DWORD kVersion = 0x00040001;  // 4.1

class PersistControl final : public COleControl {
public:
    PersistControl() { InitializeIIDs(&IID_IDispatch, &IID_IDispatch); }

    void DoPropExchange(CPropExchange* px) override {
        ExchangeVersion(px, kVersion);
        // The base class exchanges the stock properties here, between the version and the
        // control's own properties.
        COleControl::DoPropExchange(px);
        // The old font and Border are exchanged only during a conversion, so border otherwise
        // keeps its initial TRUE. The counter lets a test see how often this branch ran.
        if (IsConvertingVBX()) {
            ++legacyLoads;
            PX_VBXFontConvert(px, InternalGetFont());
            PX_Bool(px, "Border", border);
        }
        PX_Short(px, "BevelWidth", bevel, 2);
        PX_Long(px, "Offset", offset);
        PX_Bool(px, "Toggle", toggle, FALSE);
        PX_Bool(px, "OwnPicDisabled", owned);
        // The set high bit makes the default an index into the system colours rather than an RGB
        // value.
        PX_Color(px, "LightColor", light, 0x80000014);
        PX_Float(px, "ZoomFactor", zoom, 1.0f);
        PX_String(px, "ToolTip", tip, std::string());
    }

    const vx::DispatchTable& GetDispatchMap() const override {
        // One empty table is shared by all instances; the control exposes no automation members of
        // its own.
        static const vx::DispatchTable table({});
        return table;
    }
    void GetClassID(CLSID* clsid) override { *clsid = GUID_NULL; }
    UINT GetUserTypeNameID() override { return 1; }
    DWORD GetMiscStatus() override { return 0; }

    // The stock members, for checks.
    std::string& caption() { return m_strText; }
    // Returns a reference, so a test can set the stock member before a save as well as check it
    // after a load.
    OLE_COLOR& foreColor() { return m_clrForeColor; }
    OLE_COLOR& backColor() { return m_clrBackColor; }

    // Several initial values differ on purpose from the exchange defaults, such as 0 against 2 for
    // bevel and 0 against 1.0 for zoom, so a test can tell an applied default from a step that
    // never ran.
    SHORT bevel = 0;
    LONG offset = 0;
    BOOL toggle = FALSE;
    BOOL owned = FALSE;
    OLE_COLOR light = 0;
    FLOAT zoom = 0;
    std::string tip;
    BOOL border = TRUE;
    int legacyLoads = 0;
};

// Owns one control through its controlling IUnknown.
class ControlRef {
public:
    ControlRef() : control_(new PersistControl), unknown_(ComPtr<IUnknown>::Adopt(control_->GetControllingUnknown())) {}
    PersistControl* operator->() const { return control_; }
    operator IUnknown*() const { return unknown_.Get(); }
    PersistControl& operator*() const { return *control_; }
    // Asks through the controlling unknown, and the returned pointer holds its own reference.
    template <class I>
    ComPtr<I> As() const { return unknown_.As<I>(); }

private:
    // Must stay declared before unknown_, whose initialiser calls through it. It isn't a counted
    // reference, so it mustn't be used once unknown_ and other references are gone.
    PersistControl* control_;
    ComPtr<IUnknown> unknown_;
};

}  // namespace persist_test
