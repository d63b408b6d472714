/*
 * Gives the two variables that the header declares extern their single definition.
 */
#include "interaction/shared_state.h"

namespace interaction {

std::time_t LastLeaveTime = 0;
int nArrowShown = 0;

}  // namespace interaction
