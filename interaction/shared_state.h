// The interaction state shared by every button of the process (tests reset it between cases).
#pragma once

#include <ctime>

namespace interaction {

// When a button last saw the pointer outside itself, in whole calendar seconds; 0 at start.
extern std::time_t LastLeaveTime;
// How often the first-move arrow was shown: it is shown once per process, on the first mouse
// move over any button.
extern int nArrowShown;

}  // namespace interaction
