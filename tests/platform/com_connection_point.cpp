/*
 * Checks how a connection point registers sinks, notifies them and shares its owner's lifetime. A
 * client asks the Notifier's container for the point, advises a sink and gets a cookie, and Fire
 * then calls the registered sinks. Two tests let a sink change the connections or drop the owner
 * in the middle of that call. The destroyed flag, set by the Notifier's destructor, shows when its
 * last reference went.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "com/connection_point.h"
#include "com/object.h"
#include "com_test_objects.h"

namespace vx::test {
namespace {

struct INotifier : IUnknown {
    static constexpr IID kIID = {0x1C000001, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
};

// Offers one IPropertyNotifySink point and fires it on request.
class Notifier final : public ComObject<Notifier, INotifier, ConnectionPointContainer> {
public:
    // The body runs after point_ has been built by its member initializer, so Offer receives a
    // finished point.
    explicit Notifier(bool* destroyed) : destroyed_(destroyed) { Offer(point_); }
    ~Notifier() override { *destroyed_ = true; }

    void Fire(LONG id) {
        point_.ForEachSink<IPropertyNotifySink>([id](IPropertyNotifySink* sink) { sink->OnChanged(id); });
    }
    ConnectionPoint& Point() { return point_; }

private:
    bool* destroyed_;
    // The point is given its owner and the one interface its sinks must support.
    ConnectionPoint point_{this, IPropertyNotifySink::kIID};
};

// A sink that runs an action when notified.
class ActingSink final : public ComObject<ActingSink, IPropertyNotifySink> {
public:
    HRESULT STDMETHODCALLTYPE OnChanged(LONG id) override {
        // Recorded before the action runs, because the action may disconnect this sink or destroy
        // the notifier.
        calls.push_back(id);
        if (action) action();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnRequestEdit(LONG) override { return S_OK; }

    std::vector<LONG> calls;
    std::function<void()> action;
};

class NotifierTest : public ::testing::Test {
protected:
    // Goes the way a client does, through QueryInterface and the container. The returned reference
    // keeps the notifier alive as well.
    ComPtr<IConnectionPoint> FindPoint() {
        ComPtr<IConnectionPointContainer> container = notifier.As<IConnectionPointContainer>();
        ComPtr<IConnectionPoint> point;
        EXPECT_EQ(container->FindConnectionPoint(IPropertyNotifySink::kIID, point.Put()), S_OK);
        return point;
    }

    // Must be declared before notifier: members are destroyed in reverse order, and the Notifier's
    // destructor writes to this flag.
    bool destroyed = false;
    ComPtr<Notifier> notifier = MakeCom<Notifier>(&destroyed);
};

TEST_F(NotifierTest, AdvisesSinksWithCookiesFromOneAndRefusesOthers) {
    ComPtr<IConnectionPoint> point = FindPoint();
    ASSERT_TRUE(point);
    IID iid{};
    ASSERT_EQ(point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, IPropertyNotifySink::kIID);
    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(point->GetConnectionPointContainer(container.Put()), S_OK);
    // The point leads back to the object that owns it, compared by COM identity and not by
    // interface pointer.
    EXPECT_TRUE(IsSameObject(container.Get(), notifier->Identity()));

    ComPtr<RecordingSink> first = MakeCom<RecordingSink>(), second = MakeCom<RecordingSink>();
    DWORD cookie1 = 0, cookie2 = 0;
    ASSERT_EQ(point->Advise(first.Get(), &cookie1), S_OK);
    ASSERT_EQ(point->Advise(second.Get(), &cookie2), S_OK);
    EXPECT_EQ(cookie1, 1u);
    EXPECT_EQ(cookie2, 2u);

    // Neither a sink of another interface nor a point for another interface.
    ComPtr<Notifier> stranger = MakeCom<Notifier>(&destroyed);
    // Starts at a nonzero value so that the check below proves a refused Advise sets the cookie to
    // 0.
    DWORD cookie = 99;
    EXPECT_EQ(point->Advise(stranger->Identity(), &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    ComPtr<IConnectionPoint> none;
    EXPECT_EQ(notifier->FindConnectionPoint(IID_IDispatch, none.Put()), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(none, nullptr);

    notifier->Fire(7);
    EXPECT_EQ(point->Unadvise(cookie1), S_OK);
    // A cookie is spent once its sink is removed, so using it again finds no connection.
    EXPECT_EQ(point->Unadvise(cookie1), CONNECT_E_NOCONNECTION);
    notifier->Fire(8);
    EXPECT_EQ(first->changes, std::vector<LONG>{7});
    // Only the second sink was still connected for the second event, hence 7 and 8 here against 7
    // alone for the first.
    EXPECT_EQ(second->changes, (std::vector<LONG>{7, 8}));
}

TEST_F(NotifierTest, HoldsTheOwnerWhileAClientHoldsThePoint) {
    ComPtr<IConnectionPoint> point = FindPoint();
    ComPtr<RecordingSink> sink = MakeCom<RecordingSink>();
    DWORD cookie = 0;
    point->Advise(sink.Get(), &cookie);
    // Drops the fixture's reference; from here the client's point alone keeps the owner alive.
    notifier.Reset();
    EXPECT_FALSE(destroyed);
    point.Reset();
    EXPECT_TRUE(destroyed);
    // The owner's destruction released the sink.
    EXPECT_EQ(sink->AddRef(), 2u);
    // Undoes the AddRef above. Its result of 2 meant that only the local ComPtr still held the
    // sink; a leaked connection would have given 3.
    sink->Release();
}

TEST_F(NotifierTest, KeepsCallingTheSnapshotWhenASinkUnadvisesDuringTheCall) {
    ComPtr<IConnectionPoint> point = FindPoint();
    ComPtr<ActingSink> first = MakeCom<ActingSink>();
    ComPtr<ActingSink> second = MakeCom<ActingSink>();
    DWORD firstCookie = 0, secondCookie = 0;
    // The order matters: the first sink has to be called first, so that it removes the second
    // before that one's turn.
    point->Advise(first.Get(), &firstCookie);
    point->Advise(second.Get(), &secondCookie);
    // The first sink disconnects both, dropping the point's references to them.
    first->action = [&] {
        point->Unadvise(firstCookie);
        point->Unadvise(secondCookie);
    };
    notifier->Fire(3);
    EXPECT_EQ(first->calls, std::vector<LONG>{3});
    // The second sink is still told about 3 although it was disconnected by then, because the
    // round works on the list as it stood at the start.
    EXPECT_EQ(second->calls, std::vector<LONG>{3});
    EXPECT_FALSE(notifier->Point().HasSinks());
}

TEST_F(NotifierTest, SurvivesASinkThatDropsTheLastReferenceToTheOwner) {
    ComPtr<IConnectionPoint> point = FindPoint();
    ComPtr<ActingSink> sink = MakeCom<ActingSink>();
    DWORD cookie = 0;
    point->Advise(sink.Get(), &cookie);
    // A held point would keep the owner alive, so it has to go first for the sink to drop the last
    // reference.
    point.Reset();
    Notifier* raw = notifier.Get();
    // Runs inside Fire, so the owner loses its last reference while its own method is still on the
    // stack.
    sink->action = [&] { notifier.Reset(); };
    raw->Fire(5);
    // The owner is gone once Fire returns, so raw must not be used from here on.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(sink->calls, std::vector<LONG>{5});
}

}  // namespace
}  // namespace vx::test
