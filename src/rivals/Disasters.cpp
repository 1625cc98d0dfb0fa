/*
 * Rolls for natural disasters and applies their damage. RunDisasterPass walks the colonies, skips
 * shielded ones and draws once for every risk in the row of the colony's body. A hit goes to
 * ApplyDisaster, which works out the toll, has StrikeColony carry it out, and then counts, logs
 * and shows the report. The two tables are joined by disaster name alone, so a name must be
 * spelled alike in both.
 */
#include "rivals/Disasters.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "colony/ColonyDamage.h"
#include "player/Interaction.h"

namespace kv {

namespace {

struct Damage {
  std::string_view name;
  int killedBase, killedSpread;        // base + draw of 0..spread-1
  int buildingsBase, buildingsSpread;
};

// Before shelter is taken into account, a Lava Spill calls for 15 to 19 dead and 2 to 6 buildings,
// while a Solar Flare takes no buildings.
constexpr std::array<Damage, 6> kDamage = {{
    {"Lava Spill", 15, 5, 2, 5},
    {"Solar Flare", 15, 10, 0, 0},
    {"Earthquake", 20, 4, 2, 4},
    {"Meteorite Shower", 10, 4, 1, 2},
    {"Electrical Storm", 14, 4, 0, 2},
    {"Avalanche", 8, 2, 2, 3},
}};

// A disaster of a body's row: one chance in `odds`, hit when the draw equals `hit`.
struct Risk {
  std::string_view name;
  int odds;
  // Has to lie in 0..odds-1, or the disaster never happens.
  int hit;
};

struct BodyRisks {
  std::string_view body;
  std::array<Risk, 4> risks;
  // Entries past this count are zero-filled and must not be drawn: odds of 0 give a draw of 0,
  // which equals their hit of 0 and would count as a strike.
  int count;
};

constexpr std::array<BodyRisks, 8> kRisks = {{
    {"Tempus", {{{"Lava Spill", 150, 5}, {"Solar Flare", 250, 5}, {"Earthquake", 750, 5}, {"Meteorite Shower", 400, 5}}}, 4},
    {"Delos", {{{"Earthquake", 750, 5}, {"Meteorite Shower", 200, 5}}}, 2},
    {"Corinthian Asteroids", {{{"Meteorite Shower", 200, 5}}}, 1},
    {"Salamis", {{{"Meteorite Shower", 2500, 5}, {"Earthquake", 575, 6}, {"Electrical Storm", 750, 7}}}, 3},
    {"Samos", {{{"Meteorite Shower", 450, 5}, {"Earthquake", 575, 5}, {"Electrical Storm", 575, 5}}}, 3},
    {"Crete", {{{"Earthquake", 875, 5}, {"Meteorite Shower", 750, 5}}}, 2},
    {"Thera", {{{"Electrical Storm", 225, 5}, {"Avalanche", 575, 5}, {"Earthquake", 400, 5}}}, 3},
    {"Argos", {{{"Avalanche", 225, 5}}}, 1},
}};

int Draw(Game& g, int n) { return n <= 0 ? 0 : static_cast<int>(IntFloor(n * g.rng.Rnd())); }

}  // namespace

std::string DisasterArticle(const std::string& disasterName) {
  return !disasterName.empty() && (disasterName[0] == 'E' || disasterName[0] == 'A') ? "An" : "A";
}

DisasterReport ApplyDisaster(Game& g, const std::string& disasterName, int colonyIndex) {
  DisasterReport rep;
  // A bad index returns an empty report before anything is drawn, counted or shown.
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g.Colonies.size())) return rep;

  int killed = 0, toDestroy = 0;
  for (const Damage& d : kDamage) {
    if (d.name != disasterName) continue;
    killed = d.killedBase + (d.killedSpread > 0 ? Draw(g, d.killedSpread) : 0);
    toDestroy = d.buildingsBase + (d.buildingsSpread > 0 ? Draw(g, d.buildingsSpread) : 0);
  }

  const Colony& c = g.Colonies[colonyIndex];
  killed = ShelteredToll(killed, FinishedBuildings(c, Tile::Bank), IsTrue(g.BloodDrive));
  // A negative People would make the toll negative, so the floor at 0 has to come after this
  // limit.
  if (c.People < killed) killed = c.People;
  if (killed < 0) killed = 0;  // a colony with no people left loses nobody

  const ColonyStrike s = StrikeColony(g, colonyIndex, killed, toDestroy);
  rep.killed = s.killed;
  rep.lostBuildings = s.lostBuildings;

  g.StoryState.Disasters = Sat16(g.StoryState.Disasters + 1);

  rep.text = DisasterArticle(disasterName) + " " + disasterName + " has hit " + s.name + " on " + s.planet + ".  " +
             s.toll;
  AddEvent(g, rep.text);
  ShowMessage(g, 1, rep.text, "picAdvisor");
  return rep;
}

bool ShieldedFromDisasters(const Colony& c) { return FinishedBuildings(c, Tile::EnergyShield) != 0; }

std::vector<std::string> BodyDisasters(const std::string& body) {
  std::vector<std::string> names;
  for (const BodyRisks& b : kRisks)
    if (b.body == body)
      for (int k = 0; k < b.count; ++k) names.emplace_back(b.risks[static_cast<std::size_t>(k)].name);
  return names;
}

void RunDisasterPass(Game& g) {
  // ColonyUpper is used as the last index, not as a count. With no colonies the second value is -1
  // and the loop does not run.
  const int last = std::min<int>(g.ColonyUpper, static_cast<int>(g.Colonies.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    if (ShieldedFromDisasters(g.Colonies[i])) continue;
    const std::string planet = g.Colonies[i].Planet;
    for (const BodyRisks& b : kRisks) {
      if (b.body != planet) continue;
      // Each risk has its own draw, so one pass can bring several disasters to a colony: on Delos
      // an earthquake at 1 in 750 and then meteorites at 1 in 200.
      for (int k = 0; k < b.count; ++k)
        if (Draw(g, b.risks[k].odds) == b.risks[k].hit) ApplyDisaster(g, std::string(b.risks[k].name), i);
    }
  }
}

}  // namespace kv
