// Connection points for objects that call back into sinks (events, property notifications).
//
// A ConnectionPoint is a member of the object that offers it; its reference count is the
// owner's, so a client holding the point keeps the owner alive. An owner may derive from
// ConnectionPointContainer, which finds its offered points by interface:
//
//   class Font : public vx::ComObject<Font, IFont, vx::ConnectionPointContainer> {
//       Font() { Offer(notify_); }
//       vx::ConnectionPoint notify_{this, uuidof<IPropertyNotifySink>()};
//       void Changed(DISPID id) {
//           notify_.ForEachSink<IPropertyNotifySink>([&](IPropertyNotifySink* s) { s->OnChanged(id); });
//       }
//   };
#pragma once

#include <span>
#include <vector>

#include "com/connection.h"
#include "com/unknown.h"

namespace vx {

class ConnectionPoint final : public IConnectionPoint {
public:
    // `owner` answers GetConnectionPointContainer and carries the point's reference count.
    ConnectionPoint(IConnectionPointContainer* owner, REFIID iid) : owner_(owner), iid_(iid) {}
    ~ConnectionPoint() = default;
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return owner_->AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return owner_->Release(); }

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) override;
    // Cookies count from 1; a sink that does not answer the point's interface is refused with
    // CONNECT_E_CANNOTCONNECT.
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) override;

    const IID& Interface() const { return iid_; }
    // For a point whose interface is known only later (an event interface read from type
    // information). Sinks already connected stay.
    void SetInterface(REFIID iid) { iid_ = iid; }
    bool HasSinks() const { return !sinks_.empty(); }

    // Calls `call` with each sink connected now, as the point's interface `Sink`. The sinks and
    // the owner are held for the whole loop, so a sink may unadvise, advise others or drop the
    // owner's last outside reference from inside the call; code after the loop must not rely
    // on the owner still living.
    template <class Sink = IUnknown, class Call>
    void ForEachSink(Call&& call) {
        ComPtr<IConnectionPointContainer> keepAlive(owner_);
        const std::vector<ComPtr<IUnknown>> snapshot = Snapshot();
        for (const ComPtr<IUnknown>& sink : snapshot) call(static_cast<Sink*>(sink.Get()));
    }

private:
    struct Connection {
        DWORD cookie;
        ComPtr<IUnknown> sink;  // the sink's pointer for the point's interface
    };
    std::vector<ComPtr<IUnknown>> Snapshot() const;

    IConnectionPointContainer* owner_;
    IID iid_;
    std::vector<Connection> sinks_;
    DWORD nextCookie_ = 1;
};

// FindConnectionPoint over `points`: the one for `iid`, AddRef'd, or CONNECT_E_NOCONNECTION.
HRESULT FindConnectionPoint(std::span<ConnectionPoint* const> points, REFIID iid, IConnectionPoint** point);

// IConnectionPointContainer over the points the object offers. Enumerating them is not
// offered (E_NOTIMPL).
class ConnectionPointContainer : public IConnectionPointContainer {
public:
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

protected:
    ConnectionPointContainer() = default;
    ~ConnectionPointContainer() = default;
    void Offer(ConnectionPoint& point) { points_.push_back(&point); }

private:
    std::vector<ConnectionPoint*> points_;
};

}  // namespace vx
