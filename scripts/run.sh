#!/usr/bin/env bash
# The main job: builds the host and the module, then runs the demonstration.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target vxhost vxmodule
# Without arguments vxhost runs the demo: in a window when a display is at hand, otherwise it
# renders the demo form to a PNG and says where it is.
exec build/release/bin/vxhost
