// COleControl as a container and a script reach it: through IDispatch, events, ambients and
// the site's trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/invoke.h"
#include "com/object.h"
#include "com/variant_value.h"
#include "framework/olecontrol.h"
#include "ole/dispids.h"
#include "ole/site_trace.h"

namespace {

// A control with a small dispatch table is given a client site and driven from outside, as a
// container or script would do it. A call goes from a name to a DISPID, then through the table's
// argument conversion into a typed setter. Its effects are checked in the control's members, in
// the site's ordered trace and in the events that reach an advised sink. SetUp connects control
// and site before each test, while the sink is advised by the event test itself.
constexpr IID kTestEvents = {0x1A2B3C4D, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr DISPID kRangeEvent = 1;

// A control with one property of each kind the table converts.
class TestControl final : public COleControl {
public:
    // The second IID names the event interface: it is the one FindConnectionPoint is asked for and
    // the one the sink answers to.
    TestControl() { InitializeIIDs(&IID_IDispatch, &kTestEvents); }

    SHORT GetWidth() { return width; }
    void SetWidth(SHORT value) {
        // ThrowError leaves the setter, so a refused value changes neither width nor the trace.
        // Its arguments reach the caller as the scode, description and help context of the
        // EXCEPINFO.
        if (value < 0 || value > 10) ThrowError(CTL_E_INVALIDPROPERTYVALUE, "Width must be 0 to 10", 77);
        width = value;
        // The order of these two calls is visible to the site, whose trace must read "modified"
        // and then "notify 1".
        SetModifiedFlag();
        // The 1 is Width's DISPID in the table below. The notice carries it even when the value
        // was put through DISPID_VALUE.
        BoundPropertyChanged(1);
    }
    BOOL GetFlag() { return flag; }
    void SetFlag(BOOL value) { flag = value; }
    SHORT GetReadOnly() { return 5; }
    // The table needs a setter here so that a write ends as an exception with
    // CTL_E_SETNOTSUPPORTED rather than as an unknown member.
    void SetReadOnly(SHORT) { SetNotSupported(); }
    void Ping() {
        // The sink gets a pointer to this local, so it has to write its answer before FireEvent
        // returns. Starting at 1 tells a real answer of 42 from none.
        SHORT answer = 1;
        FireEvent(kRangeEvent, vx::EventParams().Short(7).ShortRef(&answer));
        lastAnswer = answer;
    }

    // The table is a function-local static, built on the first call and shared by later ones.
    // Width's accessors are entered twice, as DISPID 1 and as DISPID_VALUE, which makes Width the
    // default member as well.
    const vx::DispatchTable& GetDispatchMap() const override {
        static const vx::DispatchTable table({
            vx::DispProperty<&TestControl::GetWidth, &TestControl::SetWidth, VT_I2>("Width", 1),
            vx::DispProperty<&TestControl::GetFlag, &TestControl::SetFlag, VT_BOOL>("Flag", 2),
            vx::DispProperty<&TestControl::GetReadOnly, &TestControl::SetReadOnly, VT_I2>("ReadOnly", 3),
            vx::DispProperty<&TestControl::GetText, &TestControl::SetText, VT_BSTR>("Caption", DISPID_CAPTION),
            vx::DispMethod<&TestControl::Ping>("Ping", 4),
            vx::DispProperty<&TestControl::GetWidth, &TestControl::SetWidth, VT_I2>("Width", DISPID_VALUE),
        });
        return table;
    }
    void GetClassID(CLSID* clsid) override { *clsid = GUID_NULL; }
    UINT GetUserTypeNameID() override { return 1; }
    DWORD GetMiscStatus() override { return 0; }

    SHORT width = 2;
    BOOL flag = FALSE;
    SHORT lastAnswer = 0;
};

// A site that answers ambients from a table and records what the control reports.
class TestSite final : public vx::ComObject<TestSite, IOleClientSite, IDispatch, IVxSiteTrace> {
public:
    HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { *count = 0; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                     UINT*) override {
        // The flag is read at each call, so a test can switch it between two queries. It is mapped
        // because a VARIANT holds true as -1, not 1.
        if (id == DISPID_AMBIENT_USERMODE) {
            result->vt = VT_BOOL;
            result->boolVal = userMode ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        }
        if (id == DISPID_AMBIENT_DISPLAYNAME) {
            result->vt = VT_BSTR;
            // The string is allocated for the caller, who frees it along with the result.
            result->bstrVal = SysAllocStringFromAnsi("Button7");
            return S_OK;
        }
        // Tells the control that the ambient is not supplied, upon which it falls back to its own
        // default, as AmbientUIDead does.
        return DISP_E_MEMBERNOTFOUND;
    }

    // These callbacks append to one shared list, so the trace keeps the order between different
    // kinds of notice and a test can compare it whole.
    void STDMETHODCALLTYPE OnModified() override { trace.push_back("modified"); }
    void STDMETHODCALLTYPE OnLayout() override { trace.push_back("layout"); }
    void STDMETHODCALLTYPE OnInvalidate(BOOL erase) override {
        trace.push_back(erase ? "invalidate 1" : "invalidate 0");
    }
    void STDMETHODCALLTYPE OnNotify(DISPID id) override { trace.push_back("notify " + std::to_string(id)); }
    void STDMETHODCALLTYPE OnControlInfo() override { trace.push_back("controlinfo"); }

    bool userMode = true;
    std::vector<std::string> trace;
};

// An event sink that records each event's DISPID and answers by-reference shorts with 42.
class TestSink final : public vx::ComObject<TestSink, IDispatch> {
public:
    // A connection point may ask its sink for the event interface itself. The sink implements
    // plain IDispatch, so that request is redirected; otherwise it would go to the base under an
    // IID not among its interfaces.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == kTestEvents) return ComObject::QueryInterface(IID_IDispatch, object);
        return ComObject::QueryInterface(iid, object);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { *count = 0; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        events.push_back(id);
        // Arguments arrive reversed: the last one first.
        if (params->cArgs == 2) {
            // For the event Ping fires, slot 1 holds the 7 passed first and slot 0 points at the
            // control's local answer. The count check above keeps both indexes in range.
            firstArgument = params->rgvarg[1].iVal;
            *params->rgvarg[0].piVal = 42;
        }
        return S_OK;
    }
    std::vector<DISPID> events;
    SHORT firstArgument = 0;
};

class ControlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        control = new TestControl;
        // This pointer owns the control, and the raw control pointer is good only as long as it
        // lives. The cast requires the controlling unknown to be the control's IDispatch.
        dispatch = ComPtr<IDispatch>::Adopt(static_cast<IDispatch*>(control->GetControllingUnknown()));
        site = vx::MakeCom<TestSite>();
        ComPtr<IOleObject> object = dispatch.As<IOleObject>();
        object->SetClientSite(site.Get());
    }

    // Looks the name up first, as a script does, and returns only the result of the put, which may
    // be a refusal the test wants. Leave info null when the exception details do not matter.
    HRESULT Put(const char* name, vx::Variant value, EXCEPINFO* info = nullptr) {
        DISPID id = DISPID_UNKNOWN;
        EXPECT_EQ(vx::GetIDOfName(dispatch.Get(), std::string_view(name), &id), S_OK);
        return vx::PutProperty(dispatch.Get(), id, *value.Get(), info);
    }
    // A failed read is reported here, but the variant is still returned and the test goes on.
    vx::Variant Get(DISPID id) {
        vx::Variant result;
        EXPECT_EQ(vx::GetProperty(dispatch.Get(), id, result.Put(), nullptr), S_OK);
        return result;
    }

    TestControl* control = nullptr;
    ComPtr<IDispatch> dispatch;
    ComPtr<TestSite> site;
};

TEST_F(ControlFixture, PropertyPutThroughNamesReachesTheSetterWithSideEffectsInOrder) {
    // Lower-case "width" finds Width, so the lookup ignores case, and the 32-bit 7 is converted to
    // the SHORT the setter takes.
    ASSERT_EQ(Put("width", vx::Variant(int32_t{7})), S_OK);
    EXPECT_EQ(control->width, 7);
    EXPECT_EQ(site->trace, (std::vector<std::string>{"modified", "notify 1"}));
    EXPECT_EQ(Get(1).Get()->iVal, 7);
    EXPECT_EQ(Get(DISPID_VALUE).Get()->vt, VT_I2);
}

TEST_F(ControlFixture, RefusedValueFillsExceptionInfoAndChangesNothing) {
    EXCEPINFO info{};
    EXPECT_EQ(Put("Width", vx::Variant(int32_t{11}), &info), DISP_E_EXCEPTION);
    EXPECT_EQ(info.scode, CTL_E_INVALIDPROPERTYVALUE);
    EXPECT_EQ(AnsiFromBstr(info.bstrDescription), "Width must be 0 to 10");
    EXPECT_EQ(info.dwHelpContext, 77u);
    // The strings in an EXCEPINFO belong to whoever made the call, so the test frees them.
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    // 11 is above the limit of 10, so the initial 2 stands and the site has heard nothing.
    EXPECT_EQ(control->width, 2);
    EXPECT_TRUE(site->trace.empty());
}

TEST_F(ControlFixture, ArgumentsAreConvertedOrRefusedBeforeTheSetter) {
    // 70000 does not fit a SHORT, whose largest value is 32767, so the conversion fails before
    // SetWidth runs. That is why the result is an overflow and not the exception SetWidth raises
    // for 11.
    EXPECT_EQ(Put("Width", vx::Variant(int32_t{70000})), DISP_E_OVERFLOW);
    EXPECT_EQ(Put("Width", vx::Variant("abc")), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Put("Width", vx::Variant("4")), S_OK);
    EXPECT_EQ(control->width, 4);
    // A true argument arrives as the BOOL 1, whatever the VARIANT held.
    EXPECT_EQ(Put("Flag", vx::Variant(int32_t{-5})), S_OK);
    EXPECT_EQ(control->flag, 1);
    // On the way out the BOOL 1 becomes VARIANT_TRUE again.
    EXPECT_EQ(Get(2).Get()->boolVal, VARIANT_TRUE);
}

TEST_F(ControlFixture, ReadOnlyPropertyRaisesSetNotSupported) {
    EXCEPINFO info{};
    EXPECT_EQ(Put("ReadOnly", vx::Variant(int32_t{1}), &info), DISP_E_EXCEPTION);
    EXPECT_EQ(info.scode, CTL_E_SETNOTSUPPORTED);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
}

TEST_F(ControlFixture, UnknownNamesAndMembersAreReported) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"Nope")};
    // Starts at a value other than DISPID_UNKNOWN, so the check below shows that the failed lookup
    // wrote it.
    DISPID id = 0;
    EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);
    vx::Variant result;
    EXPECT_EQ(vx::GetProperty(dispatch.Get(), 999, result.Put(), nullptr), DISP_E_MEMBERNOTFOUND);
}

TEST_F(ControlFixture, EventsReachAdvisedSinksWithByReferenceArguments) {
    ComPtr<IConnectionPointContainer> container = dispatch.As<IConnectionPointContainer>();
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(kTestEvents, point.Put()), S_OK);
    ComPtr<TestSink> sink = vx::MakeCom<TestSink>();
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(static_cast<IDispatch*>(sink.Get()), &cookie), S_OK);
    vx::Variant none;
    // 4 is Ping in the dispatch table. The event is delivered within this call, so the sink's
    // records and the control's answer can be checked as soon as it returns.
    ASSERT_EQ(vx::InvokeProperty(dispatch.Get(), 4, DISPATCH_METHOD, {}, none.Put(), nullptr), S_OK);
    EXPECT_EQ(sink->events, std::vector<DISPID>{kRangeEvent});
    EXPECT_EQ(sink->firstArgument, 7);
    EXPECT_EQ(control->lastAnswer, 42);
    // The cookie from Advise identifies the connection to end.
    point->Unadvise(cookie);
}

TEST_F(ControlFixture, AmbientsComeFromTheSiteOrTheirDefaults) {
    EXPECT_TRUE(control->AmbientUserMode());
    site->userMode = false;
    EXPECT_FALSE(control->AmbientUserMode());
    EXPECT_EQ(control->AmbientDisplayName(), "Button7");
    EXPECT_FALSE(control->AmbientUIDead());  // the site does not supply it
}

TEST_F(ControlFixture, ExtentTravelsInHimetricAndReadsBackInPixels) {
    ComPtr<IOleObject> object = dispatch.As<IOleObject>();
    SIZEL size{};
    // Until a size has been set there is no extent to report, and the call fails instead of
    // succeeding with zeros.
    EXPECT_EQ(object->GetExtent(DVASPECT_CONTENT, &size), static_cast<HRESULT>(0x80040007));
    control->SetInitialSize(100, 30);
    ASSERT_EQ(object->GetExtent(DVASPECT_CONTENT, &size), S_OK);
    // HIMETRIC has 2540 units to the inch. At 96 pixels per inch, 100 pixels are 2645.8 units,
    // rounded to 2646, and 30 pixels are 793.75, rounded to 794.
    EXPECT_EQ(size.cx, 2646);
    EXPECT_EQ(size.cy, 794);
    int cx = 0, cy = 0;
    control->GetControlSize(&cx, &cy);
    // Converted back, 2646 units are 100.006 pixels and 794 are 30.009, so rounding restores the
    // original size.
    EXPECT_EQ(cx, 100);
    EXPECT_EQ(cy, 30);
}

TEST_F(ControlFixture, CaptionIsAStockPropertyWithItsNotification) {
    ASSERT_EQ(Put("Caption", vx::Variant("Hello")), S_OK);
    EXPECT_EQ(control->InternalGetText(), "Hello");
    // The stock setter also asks for a repaint with erasing, between the modified mark and the
    // notice. -518 is DISPID_CAPTION.
    EXPECT_EQ(site->trace, (std::vector<std::string>{"modified", "invalidate 1", "notify -518"}));
}

TEST_F(ControlFixture, ResetGivesTheStockDefaultsAndAFont) {
    ComPtr<IPersistStreamInit> persist = dispatch.As<IPersistStreamInit>();
    ASSERT_EQ(persist->InitNew(), S_OK);
    // The high bit marks an OLE_COLOR as a system colour index, so these defaults follow the
    // user's colour scheme instead of fixing an RGB value.
    EXPECT_EQ(control->GetBackColor(), 0x8000000Fu);
    EXPECT_EQ(control->GetForeColor(), 0x80000012u);
    // Must stop the test on null, since the font is called through this pointer next.
    ASSERT_NE(control->InternalGetFont().m_pFont, nullptr);
    BSTR name = nullptr;
    control->InternalGetFont().m_pFont->get_Name(&name);
    EXPECT_EQ(AnsiFromBstr(name), "MS Sans Serif");
    SysFreeString(name);
    // Taking the defaults does not count as an edit, so a fresh control has nothing to save.
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
}

}  // namespace
