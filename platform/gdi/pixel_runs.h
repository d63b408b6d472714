// Filling and copying runs of 32-bit pixels (platform-internal). Written as fixed blocks of
// eight so that the compiler turns each block into vector stores at the project's -O2, where a
// loop of unknown length stays one pixel at a time. Out of line: inlined into a large drawing
// routine, the block can end up in memory instead of registers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx {

void FillPixels(std::uint32_t* first, std::uint32_t* last, std::uint32_t pixel);

// Copies `count` pixels without their X byte, eight at a time; either side may be a DIB's bytes
// at any alignment.
void CopyColorPixels(void* out, const void* in, std::ptrdiff_t count);

} // namespace vx
