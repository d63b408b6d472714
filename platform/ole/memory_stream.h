// A stream over memory that grows as it is written, like CreateStreamOnHGlobal's: containers
// save a control into one and write the bytes to a file, or load a file's bytes through one.
#pragma once

#include <span>
#include <vector>

#include "ole/persist.h"

namespace vx {

// A new stream holding a copy of `bytes`, positioned at its start.
HRESULT CreateMemoryStream(std::span<const BYTE> bytes, IStream** stream);

// Every byte of `stream` from its start to its end; its position is left where it was.
std::vector<BYTE> StreamBytes(IStream* stream);

}  // namespace vx
