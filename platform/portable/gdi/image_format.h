// Which picture file format a run of bytes is, from its first bytes alone.
#pragma once

#include <span>

#include "base/types.h"

namespace vx {

// The signatures of the metafile formats.
inline constexpr DWORD kPlaceableMetafileKey = 0x9AC6CDD7;
inline constexpr DWORD kEnhMetafileSignature = 0x464D4520; // " EMF"

enum class ImageFormat { Unknown, Bmp, Ico, Wmf, Emf, Png };

ImageFormat DetectImageFormat(std::span<const BYTE> bytes);

// "bmp", "ico", "wmf", "emf", "png", or "" for Unknown: the names saved property sets use.
const char* ImageFormatName(ImageFormat format);

} // namespace vx
