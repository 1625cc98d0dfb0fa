// The Government window's rules: which policies can be changed, the parties the
// player can talk to, meeting one, and the policies taking effect at the close.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

enum class Policy : int {
  Reproduction = 0,
  Education,
  AntiCrime,
  BloodDrive,
  Celebration,
  Commercialization,
  IncomeTax,
  Count
};
inline constexpr int kPolicyCount = static_cast<int>(Policy::Count);
inline constexpr std::array<std::string_view, kPolicyCount> kPolicyCaptions = {
    "Human &Reproduction", "&Education Campaign", "&Anti-Crime Campaign", "&Blood Drive",
    "A&nnual Celebration", "&Commercialization",  "&Income Tax"};

using PolicyBoxes = std::array<bool, kPolicyCount>;

// The ticks the window shows at its load, and which boxes it enables.
PolicyBoxes PolicyValues(const Game& g);
PolicyBoxes PolicyEnabled(const Game& g);
// "AASA", "SEAM", "URF", "Aliens" as known, or "None".
std::vector<std::string> ContactParties(const Game& g);
// "&Meet" with an agency: true when the Diplomacy window is to open (AASA,
// SEAM, URF); the aliens answer with a message.
bool MeetParty(Game& g, const std::string& party);
// The caption the Diplomacy window gets from "&Meet" with an agency: "AASA
// Leader:", "SEAM Leader:" or "URF Leader:".
std::string LeaderCaption(const std::string& party);
// The window's unload: the ticks take effect.
void ApplyPolicies(Game& g, const PolicyBoxes& boxes);

}  // namespace kv
