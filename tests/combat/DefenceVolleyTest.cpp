// The colony's tower volley: which towers fire, how often and how hard, and when
// a raider falls; and the damage text the lobbies show of a vessel.
#include <gtest/gtest.h>

#include "combat/BattleSetUp.h"
#include "combat/VolleyFixture.h"

namespace kv {
namespace {

TEST_F(VolleyFixture, TowerCountsNeedFinishedTowersAndTheShieldResearch) {
  Towers(Tile::GunTower, 7);
  Towers(Tile::EnergyShield, 2, 10);
  g.Colonies[0].Countdown[0] = 4;
  EXPECT_EQ(CountColonyTowers(g, 0).guns, 6);
  EXPECT_EQ(CountColonyTowers(g, 0).shields, 0);
  g.Technologies.Set(Tech::EnergyShield2Building, -1);
  EXPECT_EQ(CountColonyTowers(g, 0).shields, 2);
}

TEST_F(VolleyFixture, GunsFireFiveShotsEachAtMostFiveTowersAndHitsTakeForty) {
  Towers(Tile::GunTower, 7);
  Raiders(9, 30000);  // nothing falls
  RecordingView v;
  RunColonyDefenceVolley(g, v);
  EXPECT_EQ(v.Count("G") - v.Count(" "), 25);  // 25 shots, rows 0..4
  EXPECT_EQ(v.Count("G4"), 10);
  const int hits = v.Count("Hit");
  EXPECT_EQ(hits + v.Count("Miss"), 25);
  EXPECT_EQ(g.EnemyRoster[0].HitPoints, 30000 - 40 * hits);  // always the first living ship
  EXPECT_EQ(v.Count("S"), 0);
  EXPECT_EQ(tg.player.Lines("sound: QLD.Wav").size(), 25u);
  EXPECT_TRUE(tg.player.Messages().empty());
}

TEST_F(VolleyFixture, AShipOfNinetyFiveFallsAtTheThirdHitAndTheVolleyEnds) {
  Towers(Tile::GunTower, 1);
  Towers(Tile::EnergyShield, 1, 10);
  g.Technologies.Set(Tech::EnergyShield2Building, -1);
  for (int seed = 1; seed < 40; ++seed) {
    g.rng.Seed(static_cast<std::uint64_t>(seed));
    tg.player.log.clear();
    Raiders(1, 95);
    RecordingView v;
    RunColonyDefenceVolley(g, v);
    const int hits = v.Count("Hit");
    if (g.EnemyRoster[0].Alive == 0 && v.Count("Ship Destroyed") == 1) {
      EXPECT_EQ(hits, 3);
      EXPECT_EQ(v.lines.back(), "G0 Ship Destroyed");  // ends at once: the shields never act
      EXPECT_EQ(tg.player.Messages().back(),
                "message 1 picAdvisor: You have destroyed all enemy ships with your colony defenses.");
    } else if (g.EnemyRoster[0].Alive == 0) {
      EXPECT_EQ(v.Count("Ship Deflected"), 1);
      EXPECT_EQ(g.EnemyRoster[0].HitPoints, 0);
    } else {
      EXPECT_EQ(g.EnemyRoster[0].HitPoints, 95 - 40 * hits);
      EXPECT_TRUE(tg.player.Messages().empty());
    }
  }
}

// After the guns, each finished shield tower (at most five) deflects twice,
// row by row.
TEST_F(VolleyFixture, EachShieldTowerTakesTwoTurnsInItsOwnRow) {
  Towers(Tile::EnergyShield, 7);
  g.Technologies.Set(Tech::EnergyShield2Building, -1);
  Raiders(9, 30000);
  RecordingView v;
  RunColonyDefenceVolley(g, v);
  std::vector<std::string> rows;
  for (const auto& l : v.lines)
    if (l.size() == 2 && l[0] == 'S') rows.push_back(l);
  EXPECT_EQ(rows, (std::vector<std::string>{"S0", "S0", "S1", "S1", "S2", "S2", "S3", "S3", "S4", "S4"}));
  EXPECT_EQ(v.Count("G"), 0);
}

// A shield tower deflects a raider on three draws in five (a draw of 0 to 4
// above 1) and misses on the other two.
TEST_F(VolleyFixture, ShieldsDeflectOnThreeDrawsInFive) {
  Towers(Tile::EnergyShield, 5);
  g.Technologies.Set(Tech::EnergyShield2Building, -1);
  int deflected = 0, missed = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    g.rng.Seed(static_cast<std::uint64_t>(seed));
    Raiders(20, 30000);  // ten shots, none can run out of raiders
    RecordingView v;
    RunColonyDefenceVolley(g, v);
    deflected += v.Count("Ship Deflected");
    missed += v.Count("Miss");
  }
  ASSERT_EQ(deflected + missed, 600);
  EXPECT_NEAR(deflected / 600.0, 0.6, 0.06);
}

// A raider falls at the gun hit that takes its hit points below 1: exactly 0
// is a kill (a 200-point alien falls at the fifth hit), 1 is not.
TEST_F(VolleyFixture, ARaiderFallsAtTheHitThatLeavesItBelowOne) {
  struct Case { Int16 hitPoints; int hits; };
  const Case cases[] = {{40, 1}, {41, 2}, {65, 2}, {80, 2}, {95, 3}, {100, 3}, {120, 3}, {150, 4}, {200, 5}};
  Towers(Tile::GunTower, 5);  // 25 shots: enough for five hits
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitPoints);
    g.rng.Seed(static_cast<std::uint64_t>(c.hitPoints));
    Raiders(1, c.hitPoints);
    RecordingView v;
    RunColonyDefenceVolley(g, v);
    ASSERT_EQ(g.EnemyRoster[0].Alive, 0);
    EXPECT_EQ(g.EnemyRoster[0].HitPoints, 0);
    EXPECT_EQ(v.Count("Hit"), c.hits);
    EXPECT_EQ(v.Count("Ship Destroyed"), 1);
  }
}

// ---- the lobbies' damage text ---------------------------------------------------------

TEST_F(VolleyFixture, DamageTextAndBestProtection) {
  CombatVessel v;
  v.Armor = 20;
  v.Shields = 1;
  EXPECT_EQ(DamageText(g, v), "Damage: Undamaged");
  g.Technologies.Set(Tech::TitaniumArmor, -1);
  g.Technologies.Set(Tech::EnergyShield1, -1);
  struct Case { Int16 armor, shields; const char* text; };
  for (const Case c : {Case{16, 8, "Damage: Moderate Damage"}, Case{32, 8, "Damage: Undamaged"},
                       Case{16, 0, "Damage: Heavy Damage"}, Case{40, 8, "Damage: Scratched"},
                       Case{0, 0, "Damage: Undamaged"}, Case{2, 0, "Damage: About To Blow"},
                       Case{-2, 0, "Damage: Destroyed"}, Case{5, 0, "Damage: Hull  Is Buckling"},
                       Case{18, 8, "Damage: Mild Damage"},  // D = 70.8: just above 70
                       Case{0, 5, "Damage: Heavy Damage"}}) {  // D = 20.8: just above 20
    v.Armor = c.armor;
    v.Shields = c.shields;
    EXPECT_EQ(DamageText(g, v), c.text) << c.armor << "/" << c.shields;
  }
  // Exactly on a bound in whole numbers, a hair above it in doubles: armour
  // 4 of 20 with shields 2 of 10 is D = 20, "Hull  Is Buckling", not "Heavy".
  CombatVessel escort;
  test::TestGame bare{1};
  bare.g.Technologies.Set(Tech::EnergyShield2, -1);
  for (const Case c : {Case{4, 2, "Damage: Hull  Is Buckling"}, Case{12, 6, "Damage: Moderate Damage"},
                       Case{14, 7, "Damage: Moderate Damage"}, Case{18, 9, "Damage: Mild Damage"},
                       Case{2, 1, "Damage: About To Blow"}}) {
    escort.Armor = c.armor;
    escort.Shields = c.shields;
    EXPECT_EQ(DamageText(bare.g, escort), c.text) << c.armor << "/" << c.shields;
  }
  g.Technologies.Set(Tech::PhasedEnergyShield4, -1);
  g.Technologies.Set(Tech::AdvancedCompositeArmor, -1);
  EXPECT_EQ(BestShields(g), 50);
  EXPECT_EQ(BestArmor(g), 140);
}

}  // namespace
}  // namespace kv
