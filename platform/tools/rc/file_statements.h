// The statements that take a resource from a file:
//
//   NAME ICON "file.ico"      each image becomes an RT_ICON, numbered 1, 2 ... across the
//                             script in order, and NAME the RT_GROUP_ICON directory of them
//   NAME BITMAP "file.bmp"    the DIB after the file's 14-byte BITMAPFILEHEADER
//   NAME TYPE "file"          any other type, by name (upper-cased) or number: the file's bytes
#pragma once

#include <vector>

#include "compiled_resource.h"
#include "compile_error.h"

namespace vx::rc {

// The RT_ICON images and then the RT_GROUP_ICON directory; `nextImage` is the next image's
// number and moves past the file's images.
std::vector<CompiledResource> IconResources(std::vector<BYTE> file, const ResourceId& name, WORD language,
                                            WORD& nextImage, const SourcePosition& at);
std::vector<BYTE> BitmapResource(std::vector<BYTE> file, const SourcePosition& at);

}  // namespace vx::rc
