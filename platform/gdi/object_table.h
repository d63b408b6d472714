// The process-wide table of GDI objects behind the handles. A handle is a number that names an
// entry, never a pointer into memory, so a stale or forged handle is simply not found.
#pragma once

#include "base/types.h"

#include <memory>

namespace vx {

enum class GdiKind { Bitmap, Brush, Pen, Font, Palette, Dc, Metafile, Icon };

class GdiObject {
public:
    virtual ~GdiObject() = default;
    [[nodiscard]] virtual GdiKind Kind() const = 0;

    // Stock objects live for the whole process; deleting one succeeds and does nothing.
    bool stock = false;
    // How many device-context states hold the object selected; a selected object is not deleted.
    int selections = 0;
};

// Adds an object and returns its new handle.
void* AddGdiObject(std::shared_ptr<GdiObject> object);
[[nodiscard]] std::shared_ptr<GdiObject> FindGdiObject(const void* handle);
// Removes the entry; holders of the object keep it alive until they let go.
bool RemoveGdiObject(const void* handle);

template <class T>
[[nodiscard]] std::shared_ptr<T> FindGdi(const void* handle)
{
    auto object = FindGdiObject(handle);
    if (!object || object->Kind() != T::kKind) {
        return nullptr;
    }
    return std::static_pointer_cast<T>(std::move(object));
}

template <class Handle, class T>
Handle AddGdi(std::shared_ptr<T> object)
{
    return static_cast<Handle>(AddGdiObject(std::move(object)));
}

// Keeps an object counted as selected for as long as the reference lives.
template <class T>
class Selected {
public:
    Selected() = default;
    Selected(void* handle, std::shared_ptr<T> object) : handle_(handle), object_(std::move(object))
    {
        Pin();
    }
    Selected(const Selected& other) : handle_(other.handle_), object_(other.object_) { Pin(); }
    Selected& operator=(const Selected& other)
    {
        Selected copy(other);
        Swap(copy);
        return *this;
    }
    ~Selected()
    {
        if (object_) {
            --object_->selections;
        }
    }

    [[nodiscard]] void* Handle() const { return handle_; }
    [[nodiscard]] T* Get() const { return object_.get(); }
    [[nodiscard]] const std::shared_ptr<T>& Shared() const { return object_; }
    T* operator->() const { return object_.get(); }
    explicit operator bool() const { return object_ != nullptr; }

private:
    void Pin()
    {
        if (object_) {
            ++object_->selections;
        }
    }
    void Swap(Selected& other)
    {
        std::swap(handle_, other.handle_);
        std::swap(object_, other.object_);
    }

    void* handle_ = nullptr;
    std::shared_ptr<T> object_;
};

} // namespace vx
