// The enable model against cursor events, the sink's identity and registration, and the
// process-wide guard against re-entrant availability passes.
#include "databinding_fixture.h"

namespace vxtest {
namespace {

class EnableTest : public BoundButtonTest {
protected:
    // One of each kind of cursor event: moves, an add begun and cancelled, an update.
    void EveryCursorEvent() {
        ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_CURRENT, +1), S_OK);
        ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_END, 0), S_OK);
        ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_BEGINNING, 0), S_OK);
        ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_BEGINNING, +1), S_OK);
        ASSERT_EQ(cursor->BeginUpdate(DB_UPDATE_ADD), S_OK);
        ASSERT_EQ(cursor->Cancel(), S_OK);
        ASSERT_EQ(cursor->BeginUpdate(DB_UPDATE_CURRENT), S_OK);
        ASSERT_EQ(cursor->Update(nullptr, nullptr, nullptr), S_OK);
    }
};

TEST_F(EnableTest, EnabledFalseHoldsAgainstEveryCursorEventAndTrueFollowsAvailabilityAgain) {
    OpenTable(3);
    CreateBound(7);
    ASSERT_TRUE(Enabled());
    ASSERT_EQ(Put("Enabled", vx::Variant(false)).hr, S_OK);
    EveryCursorEvent();
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(button->bEnableRequested, 0);
    EXPECT_EQ(button->bEnableAllowed, 1);

    ASSERT_EQ(Put("Enabled", vx::Variant(true)).hr, S_OK);
    EXPECT_TRUE(Enabled());
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_END, -1), S_OK);
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(button->bEnableRequested, 1);  // kept through the unavailable stretch
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_CURRENT, -1), S_OK);
    EXPECT_TRUE(Enabled());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 row1", "2 row2", "3 row3"}));
}

TEST_F(EnableTest, DataMethodZeroIgnoresCursorEventsAndDataSourceAssignments) {
    OpenTable(3);
    CreateBound(0);
    ASSERT_EQ(button->bEnableAllowed, 1);
    EveryCursorEvent();
    AssignSource(nullptr);
    EXPECT_TRUE(Enabled());
    EXPECT_EQ(button->bEnableAllowed, 1);
    EXPECT_EQ(button->bCanMove, 0);  // never computed
    for (const std::string& line : log) EXPECT_NE(line, "layout");  // no Enabled change redrew it
}

TEST_F(EnableTest, UnbindingDisablesAnActionButtonAndStopsItsNotifications) {
    OpenTable(3);
    CreateBound(7);
    ASSERT_TRUE(Enabled());
    AssignSource(nullptr);
    EXPECT_FALSE(Enabled());
    EXPECT_FALSE(button->pConnPoint);
    EXPECT_EQ(button->dwAdviseCookie, 0u);
    // The cursor no longer reaches the button.
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_CURRENT, +1), S_OK);
    EXPECT_FALSE(Enabled());
    log.clear();
    Click();  // disabled: nothing happens
    EXPECT_TRUE(log.empty());
}

TEST_F(EnableTest, SilentlyUnregisteredWhenTheSourceRefusesTheSink) {
    for (const char* refusal : {"Advise", "IConnectionPointContainer"}) {
        SCOPED_TRACE(refusal);
        OtherProgram("DROP TABLE IF EXISTS items");
        OpenTable(2);
        if (const IID* iid = vxhost::CursorFaults::InterfaceNamed(refusal)) cursor->Faults().Withhold(*iid);
        else cursor->Faults().FailNext(refusal, E_FAIL, 1);
        if (!button) CreateBound(7);
        else AssignSource(static_cast<ICursorMove*>(cursor.Get()));
        EXPECT_TRUE(Enabled());  // availability was computed at the assignment
        EXPECT_FALSE(button->pConnPoint);
        EXPECT_FALSE(button->pConnPointContainer);
        // The move to the last row goes unheard: the button stays enabled.
        ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_CURRENT, +1), S_OK);
        EXPECT_TRUE(Enabled());
        EXPECT_TRUE(TakeErrors().empty());
    }
}

TEST_F(EnableTest, TheSinkIsPartOfTheControlsIdentity) {
    CreateButton();
    ComPtr<INotifyDBEvents> sink;
    ASSERT_EQ(button->ExternalQueryInterface(uuidof<INotifyDBEvents>(), sink.PutVoid()), S_OK);
    ComPtr<IUnknown> fromSink, fromControl;
    ASSERT_EQ(sink->QueryInterface(IID_IUnknown, fromSink.PutVoid()), S_OK);
    ASSERT_EQ(button->ExternalQueryInterface(IID_IUnknown, fromControl.PutVoid()), S_OK);
    EXPECT_EQ(fromSink.Get(), fromControl.Get());
    // Counting on the sink counts on the control.
    const ULONG before = button->ExternalAddRef();
    sink->AddRef();
    EXPECT_EQ(button->ExternalRelease(), before);
    sink->Release();
    for (auto handler : {&INotifyDBEvents::OKToDo, &INotifyDBEvents::Cancelled, &INotifyDBEvents::SyncBefore,
                         &INotifyDBEvents::AboutToDo, &INotifyDBEvents::FailedToDo, &INotifyDBEvents::SyncAfter})
        EXPECT_EQ((sink.Get()->*handler)(DBEVENT_CURRENT_ROW_CHANGED, 0, nullptr), S_OK);  // never a veto
}

// A cursor that, while the button asks it for its edit mode, notifies the button again, as a
// source that notifies from inside the calls made on it may.
class ReentrantCursor final : public vx::ComObject<ReentrantCursor, ICursorUpdateARow> {
public:
    INotifyDBEvents* sink = nullptr;
    int editModeCalls = 0;

    HRESULT STDMETHODCALLTYPE BeginUpdate(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetColumn(const DBCOLUMNID*, DBBINDPARAMS*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetColumn(const DBCOLUMNID*, DBBINDPARAMS*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetEditMode(DWORD* mode) override {
        ++editModeCalls;
        EXPECT_EQ(CVXCmdCtrl::bAvailabilityBusy, TRUE);
        if (sink) sink->DidEvent(DBEVENT_CURRENT_ROW_CHANGED, 0, nullptr);
        *mode = DBEDITMODE_NONE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Update(DBCOLUMNID*, ULONG*, BYTE**) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Cancel() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Delete() override { return S_OK; }
};

TEST_F(EnableTest, ANotificationDuringAnAvailabilityPassIsDropped) {
    CreateButton();
    ASSERT_EQ(Put("DataMethod", vx::Variant(1)).hr, S_OK);
    auto source = vx::MakeCom<ReentrantCursor>();
    ComPtr<INotifyDBEvents> sink;
    ASSERT_EQ(button->ExternalQueryInterface(uuidof<INotifyDBEvents>(), sink.PutVoid()), S_OK);
    source->sink = sink.Get();
    AssignSource(source.Get());
    EXPECT_EQ(source->editModeCalls, 1);  // the nested DidEvent did not run a second pass
    EXPECT_EQ(CVXCmdCtrl::bAvailabilityBusy, FALSE);
    ASSERT_EQ(sink->DidEvent(DBEVENT_CURRENT_ROW_CHANGED, 0, nullptr), S_OK);
    EXPECT_EQ(source->editModeCalls, 2);  // the flag was cleared: the next event is handled
    EXPECT_TRUE(Enabled());
    source->sink = nullptr;
    AssignSource(nullptr);
}

}  // namespace
}  // namespace vxtest
