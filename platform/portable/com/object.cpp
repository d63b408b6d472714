/*
 * Holds one unsynchronised tally, raised by ComObject's constructor and lowered by its destructor.
 */
#include "portable/com/object.h"

namespace vx {

namespace {
long liveObjects = 0;
}

long ObjectCount() { return liveObjects; }

void detail::CountObject(int delta) { liveObjects += delta; }

}  // namespace vx
