/*
 * Tells size from position by the next word: unless it is `at`, both W and H must follow, and an
 * omitted part keeps Placement's defaults.
 */
#include "commands/placement_arguments.h"

namespace vxhost {

Placement TakePlacement(Arguments& args) {
    Placement placement;
    if (!args.AtEnd() && !args.Peek()->IsWord("at")) {
        const LONG width = args.Integer("W");
        const LONG height = args.Integer("H");
        placement.size = SIZE{width, height};
    }
    if (args.TakeIf("at")) {
        placement.at.x = args.Integer("X");
        placement.at.y = args.Integer("Y");
    }
    return placement;
}

}  // namespace vxhost
