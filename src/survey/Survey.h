// Planetary survey: the turn step that finishes probe missions (a whole-body
// probe, a sector scan, a new colony) and tells their results.
#pragma once

#include "state/Game.h"

namespace kv {

// For every probe with a scan running: the countdown falls by 3; below 0 the
// mission's result is told (and a colony founded for "CO"), and the probe is
// spent (Exists 0, ScanCountdown 0).
void ProcessProbeArrivals(Game& g);

}  // namespace kv
