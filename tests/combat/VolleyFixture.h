// The colony's tower volley without its window: a view that records what the
// window would show, and a colony of bare ground with raiders and towers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/DefenceVolley.h"
#include "common/ScriptedPlayer.h"
#include "state/Game.h"

namespace kv {

// Keeps one line per row or result, "S" for a shield and "G" otherwise: row 2 gives "G2", its
// result "G2 text". Hiding and pausing leave no trace, so a volley runs without delay.
struct RecordingView : VolleyView {
  std::vector<std::string> lines;
  void ShowRow(bool shield, int row) override { lines.push_back((shield ? "S" : "G") + std::to_string(row)); }
  void ShowResult(bool shield, int row, const std::string& text) override {
    lines.push_back((shield ? "S" : "G") + std::to_string(row) + " " + text);
  }
  void HideResult(bool, int) override {}
  void Pause() override {}
  // Matches anywhere in a line, so "G1" also counts "G10" and the results of row 1.
  int Count(const std::string& s) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(s) != std::string::npos ? 1 : 0;
    return n;
  }
};

struct VolleyFixture : ::testing::Test {
  test::TestGame tg;
  // Must stay declared after tg, which it refers to.
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    g.SoundEffectsOn = kTrue;
    g.TargetColony = 0;
    Colony& c = g.Colonies[0];
    for (int t = 0; t < kTileCount; ++t) c.Tiles[t] = Tile::Ground1;
  }
  void Raiders(int n, Int16 hp) {
    g.AttackForce = static_cast<Int16>(n);
    // Empties the whole roster first, so a second call with fewer raiders leaves none behind.
    for (auto& r : g.EnemyRoster) r = RosterShip{};
    for (int i = 0; i < n; ++i) g.EnemyRoster[static_cast<std::size_t>(i)] = RosterShip{kTrue, kTrue, 8, hp};
  }
  // A non-zero from places a second kind behind the first without overwriting it.
  void Towers(Int16 code, int n, int from = 0) {
    for (int i = 0; i < n; ++i) g.Colonies[0].Tiles[static_cast<std::size_t>(from + i)] = code;
  }
};

}  // namespace kv
