// The description of a scanned sector: its terrain and who holds it.
#pragma once

#include <string>
#include <string_view>

#include "state/GameState.h"

namespace kv {

// body one of the nine solid bodies, sector a full sector name ("North West").
std::string SectorDescription(const GameState& g, std::string_view body, std::string_view sector);

}  // namespace kv
