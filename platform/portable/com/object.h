// ComObject: the reference count, QueryInterface and lifetime of a COM object, written once.
//
//   class Font final : public vx::ComObject<Font, IFont, IFontDisp> { ... };
//   ComPtr<Font> font = vx::MakeCom<Font>(args...);
//
// QueryInterface answers IUnknown, every listed interface and the bases of each (IDispatch for
// an interface derived from it, and any chain an interface names with `using Base = ...;`).
// Objects live on one thread (the single-threaded apartment), so the count is a plain integer.
#pragma once

#include <type_traits>
#include <utility>

#include "com/dispatch.h"
#include "com/unknown.h"

namespace vx {

// Live objects made with ComObject in this process. DllCanUnloadNow answers S_OK only at zero:
// the control framework's objects are built inside the platform library, so a count per shared
// object would miss them; counting them all errs on the side of staying loaded.
long ObjectCount();

namespace detail {
void CountObject(int delta);

template <class I, class = void>
struct DeclaredBase {
    using type = void;
};
template <class I>
struct DeclaredBase<I, std::void_t<typename I::Base>> {
    using type = typename I::Base;
};

// Whether `iid` names I or one of its bases; on a match stores the pointer as that interface.
template <class I>
bool FindInterface(I* self, REFIID iid, void** out) {
    if (iid == uuidof<I>()) {
        *out = self;
        return true;
    }
    using Base = typename DeclaredBase<I>::type;
    if constexpr (!std::is_void_v<Base>) {
        if (FindInterface<Base>(self, iid, out)) return true;
    }
    if constexpr (std::is_base_of_v<IDispatch, I> && !std::is_same_v<IDispatch, I>) {
        if (iid == IID_IDispatch) {
            *out = static_cast<IDispatch*>(self);
            return true;
        }
    }
    return false;
}
}  // namespace detail

template <class Derived, class First, class... Rest>
class ComObject : public First, public Rest... {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid == IID_IUnknown) {
            *out = Identity();
        } else if (!(detail::FindInterface<First>(this, iid, out) ||
                     (detail::FindInterface<Rest>(this, iid, out) || ...))) {
            return E_NOINTERFACE;
        }
        Identity()->AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        ULONG left = --references_;
        if (left == 0) {
            // Guards the destructor: a reference taken and dropped while the object is being
            // destroyed (a notification from a destructor) must not delete it a second time.
            references_ = 1;
            delete this;
        }
        return left;
    }

    // The one IUnknown pointer that stands for the object's identity (no reference added).
    IUnknown* Identity() { return static_cast<First*>(this); }

protected:
    // Starts with one reference, the one MakeCom hands out.
    ComObject() { detail::CountObject(+1); }
    virtual ~ComObject() { detail::CountObject(-1); }

private:
    ULONG references_ = 1;
};

// Creates a COM object and returns its first reference.
template <class T, class... Args>
ComPtr<T> MakeCom(Args&&... args) {
    return ComPtr<T>::Adopt(new T(std::forward<Args>(args)...));
}

}  // namespace vx
