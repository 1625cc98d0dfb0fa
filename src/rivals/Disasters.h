// Natural disasters: lava, flares, quakes, meteorites, storms and avalanches that
// strike the player's colonies by the body they stand on.
#pragma once

#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

// What one disaster did to a colony, as the report tells it.
struct DisasterReport {
  int killed = 0;                    // people killed (never more than the colony had)
  std::vector<Int16> lostBuildings;  // tile codes, in the order destroyed
  std::string text;                  // the advisor's report and the log line
};

// ApplyDisaster(DisasterName, ColonyIndex): kills people, flattens buildings
// (never the Control Center), switches the colony screen to the colony and
// reports the damage. An unknown name kills nobody and destroys nothing.
DisasterReport ApplyDisaster(Game& g, const std::string& disasterName, int colonyIndex);

// The disaster pass of the story step: every colony without a finished Energy
// Shield is tested for each disaster of its body, in order.
void RunDisasterPass(Game& g);
// A finished Energy Shield keeps every disaster off a colony.
bool ShieldedFromDisasters(const Colony& c);
// The disasters that can strike a colony on that body, in the pass's order.
std::vector<std::string> BodyDisasters(const std::string& body);

// "A" or "An" for the disaster's name.
std::string DisasterArticle(const std::string& disasterName);

}  // namespace kv
