// What went wrong when a picture file's bytes were read, and the result type of every decoder.
#pragma once

#include <optional>
#include <utility>

namespace vx {

enum class ImageError {
    Truncated,    // the data ends before a structure it announces
    BadSignature, // not the format it was read as
    BadHeader,    // a header field holds an impossible value
    Unsupported,  // well formed, but a variant we do not read (e.g. an unknown compression)
    TooLarge,     // dimensions beyond the limits in image_limits.h
    BadData,      // the pixel or record stream itself is damaged
};

const char* DescribeImageError(ImageError error);

// A decoded value or the reason there is none.
template <class T>
class [[nodiscard]] DecodeResult {
public:
    DecodeResult(T value) : value_(std::move(value)) {}
    DecodeResult(ImageError error) : error_(error) {}

    explicit operator bool() const { return value_.has_value(); }
    // Meaningful only when the result holds no value.
    ImageError error() const { return error_; }

    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    std::optional<T> value_;
    ImageError error_ = ImageError::BadData;
};

} // namespace vx
