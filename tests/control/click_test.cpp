// PerformClick, the one path of a completed click, reached here through DoClick and Value.
#include "button_fixture.h"

namespace vxtest {
namespace {

class ClickTest : public ButtonTest {
protected:
    void SetUp() override { CreateButton(); }
};

TEST_F(ClickTest, ClickPathDependsOnDataMethodAndCancel) {
    struct Case {
        SHORT dataMethod;
        SHORT cancel;
        Log events;
    };
    // The first row sets Cancel to 1 and still clicks, because without a record action nobody is
    // asked. The last uses -3 to show that a nonzero value other than 1 cancels too.
    const Case cases[] = {
        {0, 1, {"event Click"}},  // no QueryMethod without a record action
        {7, 0, {"event QueryMethod(0)", "event Click"}},
        {7, 1, {"event QueryMethod(0)"}},
        {2, -3, {"event QueryMethod(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "DataMethod " << c.dataMethod << " Cancel " << c.cancel);
        ASSERT_EQ(Put("DataMethod", vx::Variant(static_cast<std::int32_t>(c.dataMethod))).hr, S_OK);
        events->cancel = c.cancel;
        // Cleared after the assignment, whose own entries would otherwise mix with those of the
        // click.
        log.clear();
        ASSERT_EQ(Call("DoClick").hr, S_OK);
        EXPECT_EQ(log, c.events);
    }
}

TEST_F(ClickTest, NoClickWhileTheUserInterfaceIsDeadOrTheButtonDisabled) {
    // With a record action a click would raise QueryMethod first, so an empty log shows that
    // neither event was fired.
    ASSERT_EQ(Put("DataMethod", vx::Variant(5)).hr, S_OK);
    SetUIDead(true);
    log.clear();
    ASSERT_EQ(Call("DoClick").hr, S_OK);
    EXPECT_TRUE(log.empty());

    // The user interface is brought back to life first, so that the disabled state alone has to
    // stop the click.
    SetUIDead(false);
    ASSERT_EQ(Put("Enabled", vx::Variant(false)).hr, S_OK);
    log.clear();
    ASSERT_EQ(Call("DoClick").hr, S_OK);
    ASSERT_EQ(Put("Value", vx::Variant(true)).hr, S_OK);
    EXPECT_TRUE(log.empty());
}

TEST_F(ClickTest, OnlyTheLeftButtonClicks) {
    for (USHORT other : {RIGHT_BUTTON, MIDDLE_BUTTON}) button->OnClick(other);
    EXPECT_TRUE(log.empty());
    button->OnClick(LEFT_BUTTON);
    EXPECT_EQ(log, (Log{"event Click"}));
}

TEST_F(ClickTest, ClickHandlerSeesTheToggleStateBeforeTheFlip) {
    ASSERT_EQ(Put("Toggle", vx::Variant(true)).hr, S_OK);
    // Neither state has this value, so a handler that did not run shows up as -1.
    SHORT seen = -1;
    // A minimal sink that reads the button from inside its Click handler. Events reach it by
    // number through Invoke, so names and type information can be declined.
    struct Reader final : vx::ComObject<Reader, IDispatch> {
        CVXCmdCtrl* button;
        SHORT* seen;
        Reader(CVXCmdCtrl* b, SHORT* s) : button(b), seen(s) {}
        HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
        HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                         UINT*) override {
            if (id == VXCmdLib::_DVXCmdEvents::Click) *seen = button->GetButtonState();
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
            // The events interface is a dispinterface, called through IDispatch, so a request for
            // its id is answered with the IDispatch pointer, counted as COM requires. Other ids go
            // to the base.
            if (iid != VXCmdLib::DIID__DVXCmdEvents) return ComObject::QueryInterface(iid, out);
            AddRef();
            *out = static_cast<IDispatch*>(this);
            return S_OK;
        }
    };
    auto reader = vx::MakeCom<Reader>(button, &seen);
    ComPtr<IConnectionPointContainer> container;
    button->ExternalQueryInterface(uuidof<IConnectionPointContainer>(), container.PutVoid());
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(VXCmdLib::DIID__DVXCmdEvents, point.Put()), S_OK);
    DWORD cookie = 0;
    // This is a second connection beside the fixture's own sink, with its own cookie.
    ASSERT_EQ(point->Advise(static_cast<IDispatch*>(reader.Get()), &cookie), S_OK);
    ASSERT_EQ(Put("Value", vx::Variant(true)).hr, S_OK);
    // ReleaseButton drops just the fixture's connection, so this one has to be ended here, before
    // seen, which the reader points to, goes out of scope.
    point->Unadvise(cookie);
    // The handler saw 1, still up, while the state after the assignment is 0: the flip follows the
    // event.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(button->nButtonState, 0);
}

}  // namespace
}  // namespace vxtest
