// kv_play: what the player does on a colony, through the same rules as the
// Build dialog, destroy mode, the Government window, the Manufacture window and
// the colony screen's planet label.
#include <algorithm>
#include <cctype>

#include "PlayCommands.h"
#include "colony/Building.h"
#include "colony/ColonyReport.h"
#include "colony/Government.h"
#include "combat/Combat.h"
#include "state/Windows.h"

namespace kv::play {
namespace {

bool TileArg(Script& s, const std::string& w, int& tile) {
  if (WholeNumber(w, tile) && tile >= 0 && tile < kTileCount) return true;
  s.Error("a tile is a number 0 to 55: " + w);
  return false;
}

std::string Rest(const std::vector<std::string>& w, std::size_t from) {
  std::string r;
  for (std::size_t i = from; i < w.size(); ++i) r += (r.empty() ? "" : " ") + w[i];
  return r;
}

std::string Plain(std::string_view caption) {
  std::string out;
  for (char c : caption)
    if (c != '&') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// build TILE KIND: the Build dialog on that tile of the colony shown.
KV_PLAY_COMMAND("build", [](Script& s, const std::string& a) {
  const auto w = Words(a);
  int tile = 0;
  if (w.size() < 2) return s.Error("build needs TILE KIND");
  if (!TileArg(s, w[0], tile)) return;
  const std::string kind = Rest(w, 1);
  const Colony& c = s.g.Colonies[s.g.SelectedColonyLast()];
  if (!CanBuildOn(c, tile)) return s.Error("tile " + w[0] + " is no bare or cleared ground");
  const auto offered = BuildableItems(s.g.Technologies);
  if (std::none_of(offered.begin(), offered.end(), [&](const CatalogueItem* i) { return i->name == kind; }))
    return s.Error("the Build dialog does not offer " + kind);
  s.g.SelectedTile = static_cast<Int16>(tile);
  const bool built = BuildBuilding(s.g, kind);
  s.Flush();
  s.out << (built ? "built\n" : "refused\n");
});

// demolish TILE: destroy mode's click on that tile of the colony shown.
KV_PLAY_COMMAND("demolish", [](Script& s, const std::string& a) {
  int tile = 0;
  if (!TileArg(s, Trim(a), tile)) return;
  const DemolishResult r = Demolish(s.g, s.g.SelectedColonyLast(), tile);
  s.Flush();
  if (r == DemolishResult::NotABuilding) s.Error("tile " + Trim(a) + " holds no building");
  else s.out << (r == DemolishResult::Done ? "demolished\n" : "refused\n");
});

// policy NAME on|off: one box of the Government window, then its Done.
KV_PLAY_COMMAND("policy", [](Script& s, const std::string& a) {
  const auto w = Words(a);
  if (w.size() < 2 || (w.back() != "on" && w.back() != "off")) return s.Error("policy needs NAME on|off");
  const std::string name = Plain(Rest(std::vector<std::string>(w.begin(), w.end() - 1), 0));
  int box = -1;
  for (int i = 0; i < kPolicyCount; ++i)
    if (Plain(kPolicyCaptions[i]) == name) box = i;
  if (box < 0) return s.Error("no policy named " + name);
  if (!PolicyEnabled(s.g)[box]) return s.Error("the Government window does not let you change " + name + " now");
  PolicyBoxes b = PolicyValues(s.g);
  b[box] = w.back() == "on";
  ApplyPolicies(s.g, b);
});

// product TILE NAME: the Manufacture window of the finished Factory on TILE.
KV_PLAY_COMMAND("product", [](Script& s, const std::string& a) {
  const auto w = Words(a);
  int tile = 0;
  if (w.size() < 2) return s.Error("product needs TILE NAME");
  if (!TileArg(s, w[0], tile)) return;
  const int colony = s.g.SelectedColonyLast();
  const Colony& c = s.g.Colonies[colony];
  if (LookModeOpens(c, tile, TileTouch::Click) != WindowId::Manufacture)
    return s.Error("tile " + w[0] + " holds no finished Factory");
  const std::string name = Rest(w, 1);
  if (name == "none") return CancelFactoryProject(s.g, colony, tile);
  const auto offered = ProjectsOffered(s.g, c);
  if (std::find(offered.begin(), offered.end(), name) == offered.end())
    return s.Error("the Manufacture window does not offer " + name);
  SelectFactoryProject(s.g, colony, tile, name);
});

// bombard: the double click on the colony screen's planet label, which
// bombards the first colony with strength 3 whatever colony is shown.
KV_PLAY_COMMAND("bombard", [](Script& s, const std::string& a) {
  if (!a.empty()) return s.Error("bombard takes nothing: the planet label always bombards the first colony");
  BombardFromPlanetLabel(s.g);
  s.Flush();
});

}  // namespace
}  // namespace kv::play
