// Which picture file format a run of bytes is, from its first bytes alone.
#pragma once

#include <span>

#include "base/types.h"

namespace vx {

enum class ImageFormat { Unknown, Bmp, Ico, Wmf, Emf, Png };

ImageFormat DetectImageFormat(std::span<const BYTE> bytes);

// "bmp", "ico", "wmf", "emf", "png", or "" for Unknown: the names saved property sets use.
const char* ImageFormatName(ImageFormat format);

} // namespace vx
