/*
 * Maps each decoder error to a fixed English phrase, a string literal that the caller must not
 * free.
 */
#include "gdi/image/image_error.h"

namespace vx {

const char* DescribeImageError(ImageError error) {
    switch (error) {
    case ImageError::Truncated: return "the data is truncated";
    case ImageError::BadSignature: return "the data is not in the expected format";
    case ImageError::BadHeader: return "a header field is invalid";
    case ImageError::Unsupported: return "the format variant is not supported";
    case ImageError::TooLarge: return "the image is too large";
    case ImageError::BadData: return "the image data is damaged";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "unknown image error";
}

} // namespace vx
