// ComPtr, the owning smart pointer for counted interface references.
#pragma once

#include <cstddef>
#include <utility>

#include "com/guid.h"
#include "com/unknown.h"

// Holds one counted reference; copying adds one, destruction releases it.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a new reference on `p` (like assigning a borrowed pointer).
    explicit ComPtr(T* p) : p_(p) { if (p_) p_->AddRef(); }
    ComPtr(const ComPtr& other) : p_(other.p_) { if (p_) p_->AddRef(); }
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    template <class U>
    ComPtr(const ComPtr<U>& other) : p_(other.Get()) { if (p_) p_->AddRef(); }
    ~ComPtr() { Reset(); }

    ComPtr& operator=(ComPtr other) noexcept { std::swap(p_, other.p_); return *this; }

    // Adopts a reference the caller already owns (an out parameter's result).
    static ComPtr Adopt(T* p) { ComPtr c; c.p_ = p; return c; }

    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

    void Reset() { if (T* p = std::exchange(p_, nullptr)) p->Release(); }
    // Gives up ownership without releasing.
    [[nodiscard]] T* Detach() { return std::exchange(p_, nullptr); }
    // For out parameters: releases what is held and hands out the slot.
    T** Put() { Reset(); return &p_; }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    // A new reference for an out parameter.
    T* CopyOut() const { if (p_) p_->AddRef(); return p_; }

    template <class U>
    ComPtr<U> As() const {
        ComPtr<U> result;
        if (p_) p_->QueryInterface(uuidof<U>(), result.PutVoid());
        return result;
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }
    friend bool operator==(const ComPtr& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// COM identity: two references are the same object when their IUnknowns are equal.
bool IsSameObject(IUnknown* a, IUnknown* b);
