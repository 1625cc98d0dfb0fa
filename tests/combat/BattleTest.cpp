// The real-time battle stepped tick by tick with a fixed seed: the battlefield
// rules, the player's ship and its weapons, enemy ships, target selection,
// torpedoes, drones and mines, and whole waves won and lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "combat/Battle.h"
#include "combat/BattleRooms.h"
#include "combat/Lobbies.h"
#include "common/ScriptedPlayer.h"

namespace kv {
namespace {

struct BattleFixture : ::testing::Test {
  test::TestGame tg{777};
  Game& g = tg.g;
  Battle& b = TheBattle(g);

  void SetUp() override {
    g.SoundEffectsOn = kTrue;
    g.AttackerSide = Side::Player;
    g.DefenderSide = Side::AASA;
    g.SelectedVessel = 0;
    g.LobbyActive = kFalse;
    Vessel(ShipType::Escort, 20, 0);
  }
  void Vessel(Int16 type, Int16 armor, Int16 shields) {
    CombatVessel& v = g.CombatVessels[0];
    v = CombatVessel{};
    v.Present = v.Alive = kTrue;
    v.ShipType = type;
    v.Armor = armor;
    v.Shields = shields;
    v.LeftWeaponPower.fill(100);
    v.RightWeaponPower.fill(100);
  }
  void Roster(std::initializer_list<Int16> types) {
    for (auto& r : g.EnemyRoster) r = RosterShip{};
    int i = 0;
    for (Int16 t : types) {
      g.EnemyRoster[i].Present = g.EnemyRoster[i].Alive = kTrue;
      g.EnemyRoster[i].ShipType = t;
      g.EnemyRoster[i].HitPoints = 100;
      ++i;
    }
  }
  // Escort bays: left byte 2, right byte 3.
  void Escort(std::uint8_t left, std::uint8_t right) {
    g.DefaultLoadout.Bay[2] = left;
    g.DefaultLoadout.Bay[3] = right;
  }
  void Start(std::initializer_list<Int16> types) {
    Roster(types);
    ASSERT_TRUE(StartWave(g, 10));
    tg.player.log.clear();
  }
  // Keeps the enemy ships where the test put them.
  void Still() {
    for (auto& e : b.EnemyShips) {
      e.SpeedClass = 0;
      e.TorpedoStock = 0;
    }
  }
  std::vector<std::string> Messages() const { return tg.player.Messages(); }
  bool Logged(const std::string& line) const {
    const auto& l = tg.player.log;
    return std::find(l.begin(), l.end(), line) != l.end();
  }
};

// ---- battlefield rules ------------------------------------------------------------------

TEST_F(BattleFixture, PlayerStepsByHeadingWithTheFloorOfEachStep) {
  struct Case { Int16 heading, x, y, dx, dy; };
  const Case cases[] = {
      {0, 200, 200, 0, -10},  {45, 200, 200, 7, -8},  {90, 61, 211, 9, 0},  {90, 200, 200, 10, 0},
      {135, 200, 200, 7, 7},  {180, 200, 200, 0, 9},  {225, 200, 200, -8, 7}, {270, 200, 200, -10, 0},
      {315, 200, 200, -8, -8},
  };
  Start({9});
  for (const Case& c : cases) {
    YourShip& s = b.PlayerShip;
    s.Heading = c.heading;
    s.CX = c.x;
    s.CY = c.y;
    MovePlayerShip(g);
    EXPECT_EQ(s.CX, c.x + c.dx) << "heading " << c.heading;
    EXPECT_EQ(s.CY, c.y + c.dy) << "heading " << c.heading;
  }
}

TEST_F(BattleFixture, ShipsStayInsideTheEdges) {
  Start({9});
  YourShip& s = b.PlayerShip;
  s.Heading = 270;
  s.CX = 20;
  MovePlayerShip(g);
  EXPECT_EQ(s.CX, 16);
  s.Heading = 90;
  s.CX = kFieldW - 18;
  MovePlayerShip(g);
  EXPECT_EQ(s.CX, kFieldW - 16);
  s.Heading = 0;
  s.CY = 20;
  MovePlayerShip(g);
  EXPECT_EQ(s.CY, 16);
  s.Heading = 180;
  s.CY = kFieldH - 18;
  MovePlayerShip(g);
  EXPECT_EQ(s.CY, kFieldH - 16);
}

TEST(BattleGeometry, BeamHitTestByLateralDistanceOffsetAndRange) {
  // Heading up from (200, 300): a target beside the ship at 19 and 20 pixels
  // (the lateral distance is floored: 19 pixels to the right measure -19).
  EXPECT_TRUE(BeamHits(200, 300, 0, 219, 300, 600));
  EXPECT_FALSE(BeamHits(200, 300, 0, 220, 300, 600));
  // Heading right: 19 above the line is 17 after the floors, 19 below is -20.
  EXPECT_TRUE(BeamHits(200, 300, 90, 300, 281, 600));
  EXPECT_FALSE(BeamHits(200, 300, 90, 300, 319, 600));
  // Straight ahead at 199 and 200 pixels with range 200.
  EXPECT_TRUE(BeamHits(200, 300, 90, 399, 300, 200));
  EXPECT_FALSE(BeamHits(200, 300, 90, 400, 300, 200));
  // Exactly 90 degrees off: only when nearer than 20, to the left of a ship
  // heading down as to the right of one heading up (the first two above).
  EXPECT_TRUE(BeamHits(200, 300, 180, 181, 300, 600));
  EXPECT_FALSE(BeamHits(200, 300, 180, 180, 300, 600));
  EXPECT_FALSE(BeamHits(200, 300, 0, 240, 300, 600));
  // Behind the ship: never.
  EXPECT_FALSE(BeamHits(200, 300, 0, 200, 350, 600));
  // Straight above a ship heading 315, or up and right of it: never.
  EXPECT_FALSE(BeamHits(200, 300, 315, 200, 250, 600));
  EXPECT_FALSE(BeamHits(200, 300, 315, 210, 250, 600));
  // Up and left of a ship heading 0: the heading counts as 360.
  EXPECT_TRUE(BeamHits(200, 300, 0, 195, 200, 600));
  EXPECT_TRUE(BeamHits(200, 300, 315, 150, 250, 600));
}

TEST(BattleGeometry, ContactBelowTwentyPixelsRounded) {
  EXPECT_TRUE(InContact(0, 0, 19, 0));
  EXPECT_TRUE(InContact(0, 0, 14, 13));   // 19.1
  EXPECT_FALSE(InContact(0, 0, 14, 14));  // 19.8 rounds to 20
  EXPECT_FALSE(InContact(0, 0, 20, 0));
}

// ---- the player's ship -------------------------------------------------------------------------

TEST_F(BattleFixture, NewShipStandsFacingRightAndSpeedSetsTheTimer) {
  Start({9});
  EXPECT_EQ(b.PlayerShip.CX, 61);
  EXPECT_EQ(b.PlayerShip.CY, 211);
  EXPECT_EQ(b.PlayerShip.Heading, 90);
  EXPECT_EQ(b.PlayerShip.Interval, 0);
  BattleKeyDown(g, BattleKey::Up);
  EXPECT_EQ(b.PlayerShip.Interval, 250);
  EXPECT_EQ(b.CombatBars.G_Speed, 1);
  for (int i = 0; i < 9; ++i) BattleKeyDown(g, BattleKey::Up);
  EXPECT_EQ(b.PlayerShip.Interval, 25);
  BattleKeyDown(g, BattleKey::Up);
  EXPECT_EQ(b.PlayerShip.SpeedValue, 10);
  for (int i = 0; i < 12; ++i) BattleKeyDown(g, BattleKey::Down);
  EXPECT_EQ(b.PlayerShip.SpeedValue, 0);
  EXPECT_EQ(b.PlayerShip.Interval, 0);
  BattleKeyDown(g, BattleKey::Left);
  EXPECT_EQ(b.PlayerShip.Heading, 45);
  BattleKeyDown(g, BattleKey::Right);
  BattleKeyDown(g, BattleKey::Right);
  EXPECT_EQ(b.PlayerShip.Heading, 135);
}

TEST_F(BattleFixture, CarrierStepsFiveAndTakesItsTwoLoadoutBytes) {
  g.DefaultLoadout.Bay[0] = 2;
  g.DefaultLoadout.Bay[1] = 8;
  Vessel(ShipType::Carrier, 20, 0);
  Start({9});
  EXPECT_EQ(b.PlayerShip.LeftWeapons[0], 2);
  EXPECT_EQ(b.PlayerShip.RightWeapons[0], 8);
  EXPECT_EQ(b.PlayerShip.LeftWeapons[1], 0);
  b.PlayerShip.Heading = 0;
  MovePlayerShip(g);
  EXPECT_EQ(b.PlayerShip.CY, 206);
}

TEST_F(BattleFixture, ResearchGivesShieldsArmourAndPower) {
  Start({9});
  EXPECT_EQ(b.PlayerShip.MaxShields, 0);
  EXPECT_EQ(b.PlayerShip.MaxArmor, 20);
  EXPECT_EQ(b.PlayerShip.Power, 5);
  EXPECT_EQ(b.CombatBars.Shields, 0);  // nothing divides by 0
  g.Technologies.Set(Tech::EnergyShield3, -1);
  g.Technologies.Set(Tech::EnergyShield1, -1);
  g.Technologies.Set(Tech::CarbonCarbonFiberArmor, -1);
  g.Technologies.Set(Tech::FusionReactor1, -1);
  InitializePlayerShip(g, ShipType::Escort);
  EXPECT_EQ(b.PlayerShip.MaxShields, 12);
  EXPECT_EQ(b.PlayerShip.MaxArmor, 60);
  EXPECT_EQ(b.PlayerShip.Power, 30);
}

TEST_F(BattleFixture, HitsFallOnShieldsFirstThenArmour) {
  Vessel(ShipType::Escort, 20, 5);
  Start({9});
  b.PlayerShip.MaxShields = 10;
  PlayerShipIsHit(g, 75);
  EXPECT_EQ(b.PlayerShip.CurShields, 0);
  EXPECT_EQ(b.PlayerShip.CurArmor, 20);
  PlayerShipIsHit(g, 15);
  EXPECT_EQ(b.PlayerShip.CurArmor, 10);
  b.PlayerShip.CurArmor = 20;
  PlayerShipIsHit(g, 10);
  EXPECT_EQ(b.PlayerShip.CurArmor, 13);
  EXPECT_EQ(b.CombatBars.Armor, 65);
  g.LobbyActive = kTrue;
  PlayerShipIsHit(g, 10);
  EXPECT_EQ(b.PlayerShip.CurArmor, 13);
}

// Each charge raises the shields by 1 + Power / 10, rounded half to even, up
// to the most they hold.
TEST_F(BattleFixture, ShieldsRechargeByOnePlusATenthOfThePower) {
  struct Case { Int16 power, shields, most, after; };
  const Case cases[] = {
      {20, 0, 20, 3}, {15, 0, 20, 2}, {15, 1, 20, 4}, {5, 4, 20, 6}, {5, 5, 20, 6},
      {0, 7, 20, 8},  {40, 18, 20, 20}, {30, 20, 20, 20},
  };
  Start({9});
  for (const Case& c : cases) {
    YourShip& s = b.PlayerShip;
    s.Power = c.power;
    s.MaxShields = c.most;
    s.CurShields = c.shields;
    ChargePlayerShip(g);
    EXPECT_EQ(s.CurShields, c.after) << "power " << c.power << ", shields " << c.shields;
  }
}

// The ship's power comes from the best power source researched.
TEST_F(BattleFixture, ThePowerIsTheBestSourceResearched) {
  struct Row { int tech; Int16 power; };
  const Row rows[] = {{Tech::FusionReactor2, 55}, {Tech::FusionReactor1, 30}, {Tech::PlasmaGenerator2, 20},
                      {Tech::PlasmaGenerator1, 15}, {Tech::FuelCell2, 10}};
  Start({9});
  EXPECT_EQ(b.PlayerShip.Power, 5);
  for (const Row& r : rows) {
    for (const Row& other : rows) g.Technologies.Set(other.tech, 0);
    g.Technologies.Set(r.tech, -1);
    g.Technologies.Set(Tech::FuelCell2, -1);  // a weaker one beside it changes nothing
    Start({9});
    EXPECT_EQ(b.PlayerShip.Power, r.power) << r.tech;
  }
}

// Each enemy type's eight bays, as a wave starts it.
TEST_F(BattleFixture, EnemyTypesCarryTheirOwnBays) {
  struct Case { Int16 type; std::array<Int16, 8> bays; };
  const Case cases[] = {{5, {3, 5, 0, 0, 0, 0, 0, 0}}, {6, {3, 5, 2, 4, 0, 0, 0, 0}}, {7, {3, 3, 3, 5, 5, 5, 2, 4}},
                        {8, {2, 2, 2, 4, 0, 0, 0, 0}}, {9, {2, 5, 0, 0, 0, 0, 0, 0}}, {10, {3, 5, 3, 5, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    g.DefenderSide = c.type <= 7 ? Side::Aliens : Side::AASA;
    Start({c.type});
    std::array<Int16, 8> bays{};
    for (std::size_t i = 0; i < 8; ++i) bays[i] = b.EnemyShips[0].Weapons[i];
    EXPECT_EQ(bays, c.bays) << "type " << c.type;
  }
}

// The torpedoes' flight pictures, one call of the homing timer after another
// (-1: the call changed nothing): a torpedo of ours turns its three frames on
// two calls in three, an enemy torpedo on every other call.
TEST_F(BattleFixture, TorpedoPicturesTurnOnTwoCallsInThreeAndEnemyOnesEveryOther) {
  Start({9});
  PhotonTorpedo ours;
  ours.PhotonType = 2;  // frames 3 to 5
  ours.CurIndex = 4;
  EnemyTorpedo theirs;
  theirs.CurIndex = 2;
  std::vector<int> shown, enemyShown;
  for (int call = 0; call < 9; ++call) {
    b.view.torpedoImages[4].picture = -1;
    b.view.enemyTorpedoImages[2].picture = -1;
    battle::TorpedoChangePic(b, ours);
    battle::EnemyTorpedoChangePic(g, b, theirs);
    shown.push_back(b.view.torpedoImages[4].picture);
    enemyShown.push_back(b.view.enemyTorpedoImages[2].picture);
  }
  EXPECT_EQ(shown, (std::vector<int>{-1, 3, 4, -1, 5, 3, -1, 4, 5}));
  EXPECT_EQ(enemyShown, (std::vector<int>{-1, 0, -1, 1, -1, 2, -1, 0, -1}));
  EXPECT_EQ(b.view.enemyTorpedoImages[2].pictureSet, 1);  // AASA's torpedoes
}

// The defence lobby's Start sends the selected vessel into the wave, vessel 0
// included; a selection out of the sixteen slots is held to them.
TEST_F(BattleFixture, TheDefenceLobbysStartSendsTheSelectedVessel) {
  struct Case { Int16 selected, kept, type; };
  const Case cases[] = {{0, 0, ShipType::Dreadnought}, {1, 1, ShipType::Escort}, {-3, 0, ShipType::Dreadnought},
                        {40, 15, ShipType::StealthFighter}};
  g.AttackerSide = Side::AASA;
  g.DefenderSide = Side::Player;
  Roster({9, 9});
  for (const Case& c : cases) {
    Vessel(ShipType::Dreadnought, 20, 1);
    g.CombatVessels[1] = g.CombatVessels[0];
    g.CombatVessels[1].ShipType = ShipType::Escort;
    g.CombatVessels[15] = g.CombatVessels[0];
    g.CombatVessels[15].ShipType = ShipType::StealthFighter;
    g.SelectedVessel = c.selected;
    DefenceLobbyStart(g);
    EXPECT_EQ(g.SelectedVessel, c.kept) << c.selected;
    EXPECT_EQ(g.TempVariant2.Number(), c.type) << c.selected;
  }
}

TEST_F(BattleFixture, BeamsCostChargeAndRechargeByPower) {
  Escort(2, 1);
  Start({9});
  Still();
  b.PlayerShip.LeftWeaponPower[0] = 2;
  BattleKeyDown(g, BattleKey::Z);
  EXPECT_EQ(b.PlayerShip.LeftWeaponPower[0], -1);
  EXPECT_EQ(b.CombatBars.LWeps, 0);
  EXPECT_TRUE(b.Lasers[0].busy);
  EXPECT_EQ(b.Lasers[0].colour, 12);
  EXPECT_TRUE(Logged("sound: QPL.Wav"));
  BattleKeyDown(g, BattleKey::Z);  // short of charge: silent
  EXPECT_EQ(b.PlayerShip.LeftWeaponPower[0], -1);
  ChargePlayerShip(g);  // power 5: Int(5 / 3) + 2
  EXPECT_EQ(b.PlayerShip.LeftWeaponPower[0], 2);
  // The beam is drawn 400 pixels along the heading.
  EXPECT_EQ(b.Lasers[0].x1, 61);
  EXPECT_EQ(b.Lasers[0].x2, 61 + 399);
  TickEnemyShips(g);
  EXPECT_FALSE(b.Lasers[0].busy);
}

TEST_F(BattleFixture, OneBeamHitsEveryShipInItsPath) {
  Escort(3, 1);
  Start({8, 8, 8});
  Still();
  b.PlayerShip.Heading = 90;
  for (int i = 0; i < 3; ++i) {
    b.EnemyShips[i].CX = static_cast<Int16>(150 + 100 * i);
    b.EnemyShips[i].CY = 211;
  }
  const Int16 before = b.EnemyShips[0].iHitPoints;
  FirePlayerWeapon(g, true);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.EnemyShips[i].iHitPoints, before - 6) << i;
  EXPECT_EQ(b.PlayerShip.LeftWeaponPower[0], 96);
}

TEST_F(BattleFixture, TorpedoAndMineStoresGiveTheirShotsBySide) {
  struct Case { std::uint8_t code; bool left; int shots; };
  const Case cases[] = {{6, true, 15}, {6, false, 15}, {7, true, 10}, {7, false, 15},
                        {8, true, 5},  {8, false, 15}, {9, true, 2},  {9, false, 2}};
  for (const Case& c : cases) {
    Escort(c.code, c.code);
    Start({9});
    Still();
    int shots = 0;
    for (int i = 0; i < 40; ++i) {
      const int before = c.left ? b.PlayerShip.LeftWeaponPower[0] : b.PlayerShip.RightWeaponPower[0];
      FirePlayerWeapon(g, c.left);
      const int after = c.left ? b.PlayerShip.LeftWeaponPower[0] : b.PlayerShip.RightWeaponPower[0];
      if (after < before) ++shots;
      // Free the slots again so that only the store limits the shots.
      for (int t = 0; t < kTorpedoSlots; ++t) SetTorpedoActive(g, t, false);
      for (int m = 0; m < kMineSlots; ++m) SetMineActive(g, m, 0);
    }
    EXPECT_EQ(shots, c.shots) << "code " << int(c.code) << (c.left ? " left" : " right");
    const int store = c.left ? b.PlayerShip.LeftWeaponPower[0] : b.PlayerShip.RightWeaponPower[0];
    EXPECT_EQ(store, 0);
    const std::string empty = c.code == 8   ? "You have no remaining mines."
                              : c.code == 9 ? "You have no remaining Nuclear Drones."
                                            : "You have no remaining photon torpedos.";
    EXPECT_EQ(b.view.Message, empty);
  }
}

TEST_F(BattleFixture, TorpedoNeedsATargetAndLowersOnlyItsSide) {
  Escort(6, 1);
  Start({9});
  Still();
  ResetTarget(g);
  FirePlayerWeapon(g, true);
  EXPECT_EQ(b.view.Message, "To fire a Photon Torpedo, please select a target. (Press 'n')");
  EXPECT_EQ(b.PlayerShip.LeftWeaponPower[0], 100);
  SetTargetedIndex(g, 0);
  b.CombatBars.RWeps = 100;
  FirePlayerWeapon(g, true);
  EXPECT_EQ(b.PlayerShip.LeftWeaponPower[0], 93);
  EXPECT_EQ(b.CombatBars.LWeps, 93);
  EXPECT_EQ(b.CombatBars.RWeps, 100);
  const PhotonTorpedo& t = b.Torpedoes[0];
  EXPECT_TRUE(t.bActive);
  EXPECT_EQ(t.iAngle, 0);  // starts heading up
  EXPECT_EQ(t.CX, 61 + 49);
  EXPECT_EQ(t.CY, 210);  // the cosine of 90 degrees comes out just above 0
  EXPECT_EQ(t.iTargetShip, 0);
  EXPECT_TRUE(b.view.torpedoImages[0].visible);
  // All sixteen flying: the left Photon Torpedo 2 wording differs.
  Escort(7, 7);
  Start({9});
  Still();
  for (int i = 0; i < 8; ++i) {
    FirePlayerWeapon(g, false);
    FirePlayerWeapon(g, true);
  }
  FirePlayerWeapon(g, false);
  EXPECT_EQ(b.view.Message, "Photon Torpedos can not be deployed at this time.");
  FirePlayerWeapon(g, true);
  EXPECT_EQ(b.view.Message, "Photon Torpedos cannot be deployed at this time.");
}

TEST_F(BattleFixture, EmptyBayDoesNothing) {
  Escort(0, 0);
  Start({9});
  b.view.Message = "before";
  FirePlayerWeapon(g, true);
  FirePlayerWeapon(g, false);
  EXPECT_EQ(b.view.Message, "before");
  EXPECT_FALSE(b.Lasers[0].busy);
  EXPECT_TRUE(tg.player.Lines("sound").empty());
}

// What one torpedo or mine costs of its bay's store: the two sides differ for
// Photon Torpedo 2 and the Antimatter Mine.
TEST_F(BattleFixture, TorpedoesAndMinesCostTheirSidesOwnShare) {
  struct Case { std::uint8_t code; bool left; Int16 after; };
  const Case cases[] = {{6, true, 93}, {6, false, 93}, {7, true, 90}, {7, false, 93}, {8, true, 80}, {8, false, 93}};
  for (const Case& c : cases) {
    Escort(c.left ? c.code : 1, c.left ? 1 : c.code);
    Start({9});
    Still();
    FirePlayerWeapon(g, c.left);
    const Int16 charge = c.left ? b.PlayerShip.LeftWeaponPower[0] : b.PlayerShip.RightWeaponPower[0];
    EXPECT_EQ(charge, c.after) << "code " << int{c.code} << (c.left ? " left" : " right");
  }
}

TEST_F(BattleFixture, MineLiesBehindAndHurtsItsOwnShip) {
  Escort(8, 1);
  Vessel(ShipType::Escort, 200, 0);
  Start({9});
  Still();
  b.PlayerShip.Heading = 0;
  b.PlayerShip.CY = 150;
  FirePlayerWeapon(g, true);
  const AMine& m = b.Mines[0];
  ASSERT_TRUE(m.bActive);
  EXPECT_EQ(m.CX, 61);
  EXPECT_EQ(m.CY, 150 + 49);
  EXPECT_EQ(m.CurIndex, 0);  // drawn by its own image
  // Turn about and drive over it.
  RotatePlayerShip(g, 0);
  RotatePlayerShip(g, 0);
  RotatePlayerShip(g, 0);
  RotatePlayerShip(g, 0);
  b.PlayerShip.MaxArmor = 200;
  b.PlayerShip.CurArmor = 200;
  for (int i = 0; i < 5 && m.bActive; ++i) MovePlayerShip(g);
  EXPECT_FALSE(m.bActive);
  EXPECT_EQ(b.PlayerShip.CurArmor, 150);  // 75 / 1.5
  EXPECT_EQ(b.view.Message, "You have just ran into an antimatter mine.");
  // Frozen while its explosion shows; turns pressed meanwhile are lost.
  const Int16 y = b.PlayerShip.CY;
  RotatePlayerShip(g, 0);
  MovePlayerShip(g);
  EXPECT_EQ(b.PlayerShip.CY, y);
  AdvanceAnimations(g, 400);
  EXPECT_EQ(b.PlayerShip.Heading, 180);
}

TEST_F(BattleFixture, MineLivesTenSecondsAndBlinks) {
  Escort(8, 1);
  Start({9});
  Still();
  FirePlayerWeapon(g, true);
  for (int s = 1; s <= 9; ++s) {
    TickOneSecond(g);
    EXPECT_TRUE(b.Mines[0].bActive) << s;
    EXPECT_EQ(b.view.mineImages[0].picture, (s - 1) % 2);
  }
  TickOneSecond(g);
  EXPECT_FALSE(b.Mines[0].bActive);
  EXPECT_FALSE(b.view.mineImages[0].visible);
}

// ---- enemy ships ---------------------------------------------------------------------------

TEST_F(BattleFixture, EnemyShipsEnterByTypeAndTechLevel) {
  g.AASATechLevel = 4;
  g.DefenderSide = Side::AASA;
  Start({9, 10});
  const EnemyShip& e0 = b.EnemyShips[0];
  EXPECT_EQ(e0.CX, 300);
  EXPECT_EQ(e0.CY, 300);
  EXPECT_EQ(b.EnemyShips[1].CX, 330);
  EXPECT_EQ(e0.iMaxHitPoints, 65 + 20);
  EXPECT_EQ(e0.iHitPoints, 85);
  EXPECT_EQ(e0.TorpedoStock, 2);
  EXPECT_EQ(e0.Weapons[0], 2);
  EXPECT_EQ(e0.Weapons[1], 5);
  EXPECT_EQ(e0.Weapons[2], 0);
  EXPECT_EQ(e0.SpeedClass, 2);
  EXPECT_FALSE(b.EnemyShips[2].Existant);
  // Aliens: six a level; their torpedo stock from the aliens' level.
  g.DefenderSide = Side::Aliens;
  g.AlienTechLevel = 7;
  Start({7});
  EXPECT_EQ(b.EnemyShips[0].iMaxHitPoints, 200 + 42);
  EXPECT_EQ(b.EnemyShips[0].TorpedoStock, 5);
  EXPECT_EQ(b.EnemyShips[0].Weapons[7], 4);
  // The arrays: no bonus.
  g.DefenderSide = Side::ArraysNE;
  Start({6});
  EXPECT_EQ(b.EnemyShips[0].iMaxHitPoints, 150);
}

TEST_F(BattleFixture, NewEnemyNeverHeads315AndShowsItsPictureFromItsFirstTick) {
  bool seen[8] = {};
  for (int i = 0; i < 200; ++i) {
    Start({9});
    const int h = b.EnemyShips[0].iHeading;
    ASSERT_EQ(h % 45, 0);
    seen[h / 45] = true;
  }
  EXPECT_FALSE(seen[7]);
  EXPECT_TRUE(seen[0] && seen[6]);
  b.view.enemyImages[0].picType = 0;
  b.EnemyShips[0].SpeedClass = 2;
  TickEnemyShips(g);
  EXPECT_EQ(b.view.enemyImages[0].picType, 9);
}

TEST_F(BattleFixture, EnemyStepsThirteenPixelsByHeading) {
  struct Case { Int16 heading, x, dx, dy; };
  const Case cases[] = {{0, 200, 0, -13},  {45, 200, 9, -10}, {90, 100, 12, -1}, {90, 200, 13, -1},
                        {135, 200, 9, 9},  {180, 200, 0, 12}, {225, 200, -10, 9}, {270, 200, -13, 0},
                        {315, 200, -10, -10}};
  Start({9});
  for (const Case& c : cases) {
    EnemyShip& e = b.EnemyShips[0];
    e.SpeedClass = 2;
    e.TorpedoStock = 0;
    e.iHeading = c.heading;
    e.CX = c.x;
    e.CY = 200;
    // A waypoint straight ahead keeps the heading.
    e.WayX = static_cast<Int16>(c.x + 1000 * std::sin(c.heading * kDegToRad));
    e.WayY = static_cast<Int16>(200 - 1000 * std::cos(c.heading * kDegToRad));
    EnemyDoMovement(g, 0);
    EXPECT_EQ(e.iHeading, c.heading);
    // The speed change of step 5 may have run; the step itself is what counts.
    EXPECT_EQ(e.CX, std::clamp(c.x + c.dx, 16, kFieldW - 16)) << c.heading;
    EXPECT_EQ(e.CY, 200 + c.dy) << c.heading;
  }
}

TEST_F(BattleFixture, EnemyTurnsTowardsItsWaypoint) {
  Start({9});
  EnemyShip& e = b.EnemyShips[0];
  e.SpeedClass = 2;
  e.TorpedoStock = 0;
  e.CX = 200;
  e.CY = 200;
  e.iHeading = 0;
  e.WayX = 400;  // to the right
  e.WayY = 200;
  EnemyDoMovement(g, 0);
  EXPECT_EQ(e.iHeading, 45);
  // Up and left at a bearing near 350: the heading 0 counts as 360 and stays.
  e.CX = 200;
  e.CY = 300;
  e.iHeading = 0;
  e.WayX = 183;
  e.WayY = 200;
  EnemyDoMovement(g, 0);
  EXPECT_EQ(e.iHeading, 0);
}

TEST_F(BattleFixture, EnemyChoosesAWeaponOnOneCallInFive) {
  Start({10});
  EnemyShip& e = b.EnemyShips[0];
  const Int16 count = e.PickCount;
  EXPECT_EQ(count, 1);  // the call of Initialize chose
  for (int i = 0; i < 4; ++i) {
    e.CurWeapon = 7;
    EnemyPickWeapon(g, 0);
    EXPECT_EQ(e.CurWeapon, 7) << i;
  }
  EnemyPickWeapon(g, 0);
  EXPECT_NE(e.CurWeapon, 7);
  EXPECT_LT(e.CurWeapon, 4);
  // A type with two bays keeps the earlier ship's empty choice until its turn.
  e.CurWeapon = 5;
  Start({9});
  EXPECT_EQ(b.EnemyShips[0].CurWeapon, 5);
  b.EnemyShips[0].CX = 200;
  b.EnemyShips[0].iHeading = 90;
  b.PlayerShip.CX = 100;
  b.PlayerShip.CY = 300;
  b.EnemyShips[0].CX = 80;
  for (int i = 0; i < 20; ++i) EnemyFireWeapon(g, 0);
  EXPECT_EQ(b.EnemyShips[0].WeaponPower[5], 100);
  EXPECT_FALSE(b.Lasers[0].busy);
}

TEST_F(BattleFixture, EnemyBeamsHitOnThreeTriesInFourWithinTwentyThreeDegrees) {
  Vessel(ShipType::Escort, 30000, 0);
  Start({8});
  EnemyShip& e = b.EnemyShips[0];
  e.Weapons = {2, 0, 0, 0, 0, 0, 0, 0};
  e.CurWeapon = 0;
  e.CX = 100;
  e.CY = 211;
  e.iHeading = 90;
  b.PlayerShip.CX = 300;
  b.PlayerShip.CY = 211;
  b.PlayerShip.MaxArmor = 30000;
  b.PlayerShip.CurArmor = 30000;
  int fired = 0;
  for (int i = 0; i < 400; ++i) {
    e.WeaponPower[0] = 100;
    const Int16 before = b.PlayerShip.CurArmor;
    EnemyFireWeapon(g, 0);
    if (b.PlayerShip.CurArmor < before) {
      ++fired;
      EXPECT_EQ(b.PlayerShip.CurArmor, before - 2);  // Int(3 / 1.5)
      EXPECT_EQ(e.WeaponPower[0], 97);
    }
  }
  EXPECT_GT(fired, 260);
  EXPECT_LT(fired, 340);
  // A code-2 bay fires with a charge of 2 and is left at -1.
  for (int i = 0; i < 20 && e.WeaponPower[0] != -1; ++i) {
    e.WeaponPower[0] = 2;
    EnemyFireWeapon(g, 0);
  }
  EXPECT_EQ(e.WeaponPower[0], -1);
  // Out of the 23-degree cone: no shot.
  e.iHeading = 45;
  e.WeaponPower[0] = 100;
  for (int i = 0; i < 20; ++i) EnemyFireWeapon(g, 0);
  EXPECT_EQ(e.WeaponPower[0], 100);
}

// An enemy beam adds the level bonus Int(0.6 x L) of its side's tech level L
// to its damage; on the shields the whole of it is lost.
TEST_F(BattleFixture, EnemyBeamsAddSixTenthsOfTheTechLevel) {
  const int bonus[] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 6};
  for (int level = 0; level <= 10; ++level) {
    SCOPED_TRACE(level);
    g.AASATechLevel = static_cast<Int16>(level);
    Start({8});
    EnemyShip& e = b.EnemyShips[0];
    e.Weapons = {2, 0, 0, 0, 0, 0, 0, 0};  // a code-2 laser: 3 points
    e.CurWeapon = 0;
    e.CX = 100;
    e.CY = 211;
    e.iHeading = 90;
    YourShip& p = b.PlayerShip;
    p.CX = 300;
    p.CY = 211;
    p.MaxShields = p.CurShields = 30000;
    bool hit = false;
    for (int i = 0; i < 50 && !hit; ++i) {
      e.WeaponPower[0] = 100;
      EnemyFireWeapon(g, 0);
      hit = p.CurShields < 30000;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(30000 - p.CurShields, 3 + bonus[level]);
  }
}

TEST_F(BattleFixture, AlienIonBeamDrawnLongButHitsShort) {
  g.DefenderSide = Side::Aliens;
  g.AlienTechLevel = 0;
  Vessel(ShipType::Escort, 30000, 0);
  Start({6});
  EnemyShip& e = b.EnemyShips[0];
  e.Weapons = {4, 0, 0, 0, 0, 0, 0, 0};
  e.CurWeapon = 0;
  e.CX = 100;
  e.CY = 211;
  e.iHeading = 90;
  b.PlayerShip.CurArmor = 30000;
  b.PlayerShip.CX = 280;  // 180 away: out of range
  for (int i = 0; i < 10; ++i) {
    e.WeaponPower[0] = 100;
    EnemyFireWeapon(g, 0);
  }
  EXPECT_EQ(b.PlayerShip.CurArmor, 30000);
  ASSERT_TRUE(b.Lasers[0].busy);
  EXPECT_EQ(b.Lasers[0].x2, 100 + 299);
  EXPECT_EQ(b.Lasers[0].colour, 14);
  b.PlayerShip.CX = 240;
  for (int i = 0; i < 10; ++i) {
    e.WeaponPower[0] = 100;
    EnemyFireWeapon(g, 0);
  }
  EXPECT_LT(b.PlayerShip.CurArmor, 30000);
  EXPECT_EQ((30000 - b.PlayerShip.CurArmor) % 6, 0);  // Int(a - 8 / 1.5): 6 a hit
}

TEST_F(BattleFixture, EnemyRechargesAndMayRepairAboveItsStart) {
  g.AASATechLevel = 2;
  Start({9});
  EnemyShip& e = b.EnemyShips[0];
  e.WeaponPower[0] = 50;
  EnemyCharge(g, 0);
  EXPECT_EQ(e.WeaponPower[0], 58);
  for (int i = 0; i < 50; ++i) EnemyCharge(g, 0);
  EXPECT_EQ(e.WeaponPower[0], 100);
  EXPECT_GT(e.iHitPoints, e.iMaxHitPoints);
  SetTargetedIndex(g, 0);
  UpdateTargetLabel(g);
  EXPECT_EQ(b.view.TargetStatus, "Ship Status: Scratched");
}

TEST_F(BattleFixture, EnemyRunningIntoAMineTakesItsHitAfterTheExplosion) {
  Start({8, 8});
  Still();
  EnemyShip& e = b.EnemyShips[0];
  b.Mines[3].CX = e.CX;
  b.Mines[3].CY = e.CY;
  SetMineActive(g, 3, -1);
  const Int16 hp = e.iHitPoints;
  EnemyDoMovement(g, 0);
  const Int16 heading = e.iHeading;
  EXPECT_FALSE(b.Mines[3].bActive);
  EXPECT_EQ(b.view.Message, "An enemy ship has just ran into an antimatter mine.");
  EXPECT_TRUE(Logged("sound: QEX.Wav"));
  EXPECT_EQ(e.iHitPoints, hp);
  AdvanceAnimations(g, 300);
  EXPECT_EQ(e.iHitPoints, hp);
  e.iHeading = static_cast<Int16>((heading + 90) % 360);
  AdvanceAnimations(g, 100);
  EXPECT_EQ(e.iHitPoints, hp - 75);
  EXPECT_EQ(e.iHeading, heading);
}

TEST_F(BattleFixture, BeamsBeyondTheThirtyOneLinesAreNotDrawnButStillHit) {
  Escort(1, 1);
  Start({8});
  Still();
  b.EnemyShips[0].CX = 150;
  b.EnemyShips[0].CY = 211;
  const Int16 hp = b.EnemyShips[0].iHitPoints;
  for (int i = 0; i < 40; ++i) FirePlayerWeapon(g, true);
  EXPECT_TRUE(std::all_of(b.Lasers.begin(), b.Lasers.end(), [](const BeamLine& l) { return l.busy; }));
  EXPECT_EQ(b.EnemyShips[0].iHitPoints, hp - 40);
}

TEST_F(BattleFixture, ASlotKeepsNothingOfItsEarlierShipButPhaseAndChoice) {
  g.DefenderSide = Side::Aliens;
  Start({7});
  b.EnemyShips[0].TickPhase = 2;
  Start({5});
  const EnemyShip& e = b.EnemyShips[0];
  EXPECT_EQ(e.Weapons[0], 3);
  EXPECT_EQ(e.Weapons[1], 5);
  for (int i = 2; i < 8; ++i) EXPECT_EQ(e.Weapons[i], 0) << i;
  EXPECT_EQ(e.TickPhase, 2);
}

TEST_F(BattleFixture, WaypointsStayAHundredPixelsAwayFromTheShip) {
  Start({9});
  EnemyShip& e = b.EnemyShips[0];
  for (int i = 0; i < 200; ++i) {
    // The player's ship right beside the enemy: only a random point will do.
    b.PlayerShip.CX = static_cast<Int16>(e.CX + 30);
    b.PlayerShip.CY = e.CY;
    e.WayX = e.CX;
    e.WayY = e.CY;
    EnemyMakeWaypoint(g, 0);
    const double d = std::hypot(e.WayX - e.CX, e.WayY - e.CY);
    EXPECT_GE(d, 100) << i;
    EXPECT_GE(e.WayX, 32);
    EXPECT_LT(e.WayX, kFieldW - 32);
    EXPECT_GE(e.WayY, 32);
    EXPECT_LT(e.WayY, kFieldH - 32);
  }
  // Far away, the waypoint is the player's ship on two draws in three.
  int onPlayer = 0;
  for (int i = 0; i < 300; ++i) {
    e.CX = 450;
    e.CY = 400;
    b.PlayerShip.CX = 61;
    b.PlayerShip.CY = 61;
    e.WayX = e.CX;
    e.WayY = e.CY;
    EnemyMakeWaypoint(g, 0);
    if (e.WayX == 61 && e.WayY == 61) ++onPlayer;
  }
  EXPECT_GT(onPlayer, 170);
  EXPECT_LT(onPlayer, 230);
}

// ---- target selection ----------------------------------------------------------------------

TEST(BattleTarget, StatusWordsAtTheirBounds) {
  // Exact bounds fall into the lower band, judged in whole numbers.
  struct Case { int hp, max; const char* text; };
  const Case cases[] = {{100, 100, "Ship Status: Undamaged"},      {101, 100, "Ship Status: Scratched"},
                        {181, 200, "Ship Status: Scratched"},      {90, 100, "Ship Status: Mild Damage"},
                        {18, 20, "Ship Status: Mild Damage"},      {7, 10, "Ship Status: Moderate Damage"},
                        {70, 100, "Ship Status: Moderate Damage"}, {50, 100, "Ship Status: Heavy Damage"},
                        {20, 100, "Ship Status: Hull  Is Buckling"}, {13, 65, "Ship Status: Hull  Is Buckling"},
                        {10, 100, "Ship Status: About To Blow"},   {1, 200, "Ship Status: About To Blow"},
                        {0, 100, "Ship Status: Unknown"},          {5, 0, "Ship Status: Unknown"},
                        {-1, 100, "Ship Status: Destroyed"}};
  for (const Case& c : cases) EXPECT_EQ(ShipStatusText(c.hp, c.max), c.text) << c.hp << "/" << c.max;
}

TEST_F(BattleFixture, FirstTargetIsSlotOneAndVCyclesAndWraps) {
  Start({9, 9, 9, 9});
  EXPECT_EQ(b.CurrentTarget.slot, 1);
  EXPECT_TRUE(b.view.enemyImages[1].framed);
  EXPECT_EQ(b.view.TargetPicture, 9);
  EXPECT_EQ(b.view.TargetStatus, "Ship Status: Undamaged");
  BattleKeyDown(g, BattleKey::V);
  BattleKeyDown(g, BattleKey::V);
  EXPECT_EQ(b.CurrentTarget.slot, 3);
  BattleKeyDown(g, BattleKey::V);
  EXPECT_EQ(b.CurrentTarget.slot, 0);
  EXPECT_TRUE(b.view.enemyImages[0].framed);
  EXPECT_FALSE(b.view.enemyImages[3].framed);
  // N does what the torpedo and drone hints say: the next target, as V.
  EXPECT_EQ(BattleKeyDown(g, BattleKey::N), KeyResult::Done);
  EXPECT_EQ(b.CurrentTarget.slot, 1);
  EXPECT_TRUE(b.view.enemyImages[1].framed);
  EXPECT_FALSE(b.view.enemyImages[0].framed);
  BattleKeyDown(g, BattleKey::V);
  EXPECT_EQ(b.CurrentTarget.slot, 2);
  BattleKeyDown(g, BattleKey::V);
  BattleKeyDown(g, BattleKey::V);
  EXPECT_EQ(b.CurrentTarget.slot, 0);
  // A click frames the ship clicked.
  ClickEnemyImage(g, 2);
  EXPECT_EQ(b.CurrentTarget.slot, 2);
  EXPECT_TRUE(b.view.enemyImages[2].framed);
  EXPECT_FALSE(b.view.enemyImages[0].framed);
}

TEST_F(BattleFixture, SingleShipAndNoShip) {
  Start({9});
  EXPECT_EQ(b.CurrentTarget.slot, 0);
  NextTarget(g);
  EXPECT_EQ(b.CurrentTarget.slot, 0);
  EXPECT_TRUE(b.view.enemyImages[0].framed);
  b.EnemyShips[0].Existant = kFalse;
  NextTarget(g);
  EXPECT_EQ(b.view.Message, "There are no more ships to  target.");
  AbortWave(g);
  Roster({});
  EXPECT_FALSE(StartWave(g, 10));
  EXPECT_FALSE(b.TimersRunning);
  EXPECT_EQ(b.view.Message, "There are no more ships to  target.");
}

TEST_F(BattleFixture, TargetBelowZeroIsDroppedAndTheNextSecondMovesOn) {
  Start({8, 9, 10});
  ASSERT_EQ(b.CurrentTarget.slot, 1);
  // The target has died below 0 (a torpedo struck it where it died).
  b.EnemyShips[1].iHitPoints = -5;
  b.EnemyShips[1].Existant = kFalse;
  UpdateTargetLabel(g);
  EXPECT_EQ(b.view.TargetStatus, "Ship Status: No ship selected");
  EXPECT_FALSE(b.CurrentTarget.bIsTarget);
  EXPECT_EQ(b.view.TargetPicture, 8);  // slot 0's type
  TickOneSecond(g);
  EXPECT_TRUE(b.CurrentTarget.bIsTarget);
  EXPECT_EQ(b.CurrentTarget.slot, 2);  // the search after slot 0
  EXPECT_EQ(b.view.TargetPicture, 10);
  // A lone ship killed: the search chooses the dying ship itself.
  Start({9});
  EnemyIsHit(g, 0, 500);
  EXPECT_EQ(b.view.TargetStatus, "Ship Status: No ship selected");
  EXPECT_EQ(b.view.Message, "An enemy ship has just been destroyed.");
}

// ---- torpedoes, drones and mines ------------------------------------------------------------

TEST_F(BattleFixture, TorpedoHomesOnItsTargetOnlyAndPassesOthers) {
  Escort(6, 1);
  Start({8, 8});
  Still();
  // Target slot 0 at the far right; slot 1 sits right in the torpedo's path.
  b.EnemyShips[0].CX = 460;
  b.EnemyShips[0].CY = 211;
  b.EnemyShips[1].CX = 150;
  b.EnemyShips[1].CY = 180;
  ClickEnemyImage(g, 0);
  FirePlayerWeapon(g, true);
  PhotonTorpedo& t = b.Torpedoes[0];
  const Int16 hp1 = b.EnemyShips[1].iHitPoints;
  const Int16 hp0 = b.EnemyShips[0].iHitPoints;
  int angleSteps = 0;
  Int16 lastAngle = t.iAngle;
  for (int tick = 0; tick < 60 && !t.exploding; ++tick) {
    MoveTorpedo(g, 0);
    if (t.exploding) break;
    RotateTorpedo(g, 0);
    if (t.iAngle != lastAngle) {
      const int turn = std::abs(t.iAngle - lastAngle);
      EXPECT_TRUE(turn == 45 || turn == 315) << turn;
      ++angleSteps;
      lastAngle = t.iAngle;
    }
  }
  EXPECT_TRUE(t.exploding);
  EXPECT_GE(angleSteps, 1);
  EXPECT_EQ(b.EnemyShips[1].iHitPoints, hp1);
  EXPECT_EQ(b.EnemyShips[0].iHitPoints, hp0 - 10);
  EXPECT_EQ(b.view.Message, "Your photon torpedo just hit an enemy ship.");
  EXPECT_TRUE(t.bActive);
  AdvanceAnimations(g, 400);
  EXPECT_FALSE(t.bActive);
  EXPECT_FALSE(b.view.torpedoImages[0].visible);
}

TEST_F(BattleFixture, TorpedoAtNinetyKeepsItsHeightAndTorpedoesLiveTheirTime) {
  Escort(6, 7);
  Start({9});
  Still();
  FirePlayerWeapon(g, true);
  FirePlayerWeapon(g, false);
  PhotonTorpedo& t = b.Torpedoes[0];
  t.iAngle = 90;
  t.CX = 100;
  t.CY = 100;
  b.EnemyShips[0].CX = 400;
  b.EnemyShips[0].CY = 400;
  MoveTorpedo(g, 0);
  EXPECT_EQ(t.CY, 100);
  EXPECT_EQ(t.CX, 119);
  for (int s = 0; s < 4; ++s) TickOneSecond(g);
  EXPECT_TRUE(b.Torpedoes[0].bActive);
  EXPECT_TRUE(b.Torpedoes[1].bActive);
  TickOneSecond(g);
  EXPECT_FALSE(b.Torpedoes[0].bActive);  // Photon Torpedo 1: 5 seconds
  EXPECT_TRUE(b.Torpedoes[1].bActive);
  for (int s = 0; s < 4; ++s) TickOneSecond(g);
  EXPECT_TRUE(b.Torpedoes[1].bActive);
  TickOneSecond(g);
  EXPECT_FALSE(b.Torpedoes[1].bActive);  // Photon Torpedo 2: 10 seconds
}

TEST_F(BattleFixture, DroneNeverExpiresAndStrikesADeadTargetWhereItDied) {
  Escort(9, 1);
  Start({9, 9});
  Still();
  ClickEnemyImage(g, 1);
  FirePlayerWeapon(g, true);
  for (int s = 0; s < 120; ++s) TickOneSecond(g);
  ASSERT_TRUE(b.Torpedoes[0].bActive);
  EXPECT_EQ(b.Torpedoes[0].PhotonType, 3);
  EXPECT_EQ(b.view.torpedoImages[0].picture, 7);
  // The target dies meanwhile; the drone flies on to its last place.
  EnemyShip& e = b.EnemyShips[1];
  e.Existant = kFalse;
  const Int16 hp = e.iHitPoints;
  PhotonTorpedo& t = b.Torpedoes[0];
  t.CX = static_cast<Int16>(e.CX - 15);
  t.CY = e.CY;
  t.iAngle = 90;
  MoveTorpedo(g, 0);
  EXPECT_EQ(e.iHitPoints, hp - 100);
  EXPECT_TRUE(t.exploding);
}

TEST_F(BattleFixture, EnemyTorpedoDamageBySide) {
  struct Case { Int16 attacker, defender; int aasa, seam, rebel, alien; int damage; };
  const Case cases[] = {
      {Side::Player, Side::AASA, 5, 0, 0, 0, 13 + 6},  {Side::SEAM, Side::Player, 0, 3, 0, 0, 13 + 3},
      {Side::URF, Side::Player, 0, 0, 9, 0, 15},       {Side::Aliens, Side::Player, 0, 0, 0, 4, 13 + 4},
      {Side::Player, Side::ArraysNE, 0, 0, 0, 6, 13 + 7},
  };
  for (const Case& c : cases) {
    g.AttackerSide = c.attacker;
    g.DefenderSide = c.defender;
    g.AASATechLevel = static_cast<Int16>(c.aasa);
    g.SEAMTechLevel = static_cast<Int16>(c.seam);
    g.RebelTechLevel = static_cast<Int16>(c.rebel);
    g.AlienTechLevel = static_cast<Int16>(c.alien);
    Vessel(ShipType::Escort, 20, 0);
    Start({8});
    Still();
    b.PlayerShip.MaxShields = 100;
    b.PlayerShip.CurShields = 100;
    EnemyTorpedo& t = b.EnemyTorpedoes[2];
    t.CX = static_cast<Int16>(b.PlayerShip.CX);
    t.CY = static_cast<Int16>(b.PlayerShip.CY + 30);
    t.CurIndex = 2;
    SetEnemyTorpedoActive(g, 2, true);
    MoveEnemyTorpedo(g, 2);  // heading up: 23 pixels, within 20 of the ship
    EXPECT_EQ(b.PlayerShip.CurShields, 100 - c.damage) << c.attacker << "/" << c.defender;
    EXPECT_EQ(b.view.Message, "An enemy Photon Torpedo has just hit you.");
    EXPECT_TRUE(t.bActive);
    MoveEnemyTorpedo(g, 2);  // no second strike while its explosion shows
    EXPECT_EQ(b.PlayerShip.CurShields, 100 - c.damage);
    AdvanceAnimations(g, 400);
    EXPECT_FALSE(t.bActive);
    EXPECT_EQ(b.PlayerShip.Heading, 90);
  }
}

TEST_F(BattleFixture, EnemyTorpedoHomesOnThePlayerAndLivesSevenSeconds) {
  Start({8});
  Still();
  EnemyTorpedo& t = b.EnemyTorpedoes[0];
  t.CX = 300;
  t.CY = 300;
  t.CurIndex = 0;
  t.TimeFlying = 7;
  SetEnemyTorpedoActive(g, 0, true);
  TickHoming(g);  // the player is up and to the left: anticlockwise from 0
  EXPECT_EQ(t.iAngle, 315);
  for (int s = 0; s < 6; ++s) TickOneSecond(g);
  EXPECT_TRUE(t.bActive);
  TickOneSecond(g);
  EXPECT_FALSE(t.bActive);
}

TEST_F(BattleFixture, ALobbyInFrontRemovesEnemyTorpedoesButOnlyFreezesThePlayers) {
  Escort(6, 1);
  Start({8});
  Still();
  FirePlayerWeapon(g, true);
  EnemyTorpedo& ept = b.EnemyTorpedoes[1];
  ept.CX = 400;
  ept.CY = 400;
  ept.CurIndex = 1;
  SetEnemyTorpedoActive(g, 1, true);
  g.LobbyActive = kTrue;
  const Int16 x = b.Torpedoes[0].CX, y = b.Torpedoes[0].CY;
  TickEnemyShips(g);
  EXPECT_FALSE(ept.bActive);
  EXPECT_TRUE(b.Torpedoes[0].bActive);
  EXPECT_EQ(b.Torpedoes[0].CX, x);
  EXPECT_EQ(b.Torpedoes[0].CY, y);
  const Int16 hp = b.EnemyShips[0].iHitPoints;
  EnemyIsHit(g, 0, 50);
  EXPECT_EQ(b.EnemyShips[0].iHitPoints, hp);
}

// ---- battle time ---------------------------------------------------------------------------

// The headless clock fires each timer at its own multiples, as the screen's
// timers do: the player's ship every 275 - 25 x speed ms from its last start,
// the one-second work once a second however the time is cut into runs.
TEST_F(BattleFixture, EveryTimerFiresAtItsOwnMultiplesOnOneClock) {
  Vessel(ShipType::Dreadnought, 30000, 0);
  Start({9});
  Still();
  RotatePlayerShip(g, 1);
  RotatePlayerShip(g, 1);  // heading 0: ten pixels up a step
  b.PlayerShip.CY = 400;
  SetPlayerSpeed(g, 10);   // every 25 ms
  RunBattleFor(g, 100);
  EXPECT_EQ(b.PlayerShip.CY, 360);  // four steps, at 25, 50, 75 and 100 ms
  RunBattleFor(g, 60);
  RunBattleFor(g, 40);
  EXPECT_EQ(b.PlayerShip.CY, 320);  // 125 .. 200 ms, across two runs
  SetPlayerSpeed(g, 9);   // 50 ms from the key on
  RunBattleFor(g, 49);
  EXPECT_EQ(b.PlayerShip.CY, 320);
  RunBattleFor(g, 1);
  EXPECT_EQ(b.PlayerShip.CY, 310);
  SetPlayerSpeed(g, 0);
  // The one-second tick: a mine's life runs down once a second, also when the
  // second is played as two halves.
  AMine& m = b.Mines[0];
  m.CX = m.CY = 30;
  SetMineActive(g, 0, -1);
  ASSERT_EQ(m.LifeLeft, 10);
  const long long start = b.clock.now;
  RunBattleFor(g, 500);
  RunBattleFor(g, 500);
  ASSERT_EQ(b.clock.now, start + 1000);
  EXPECT_EQ(m.LifeLeft, 9);  // the wave's first second ends inside these two halves
  RunBattleFor(g, 749);
  EXPECT_EQ(m.LifeLeft, 9);
  RunBattleFor(g, 1);
  EXPECT_EQ(m.LifeLeft, 8);
  // A pause restarts every timer when it ends: the next second is a full one away.
  RunBattleFor(g, 300);
  TogglePause(g);
  RunBattleFor(g, 5000);
  EXPECT_EQ(m.LifeLeft, 8);
  TogglePause(g);
  RunBattleFor(g, 999);
  EXPECT_EQ(m.LifeLeft, 8);
  RunBattleFor(g, 1);
  EXPECT_EQ(m.LifeLeft, 7);
}

// A mine that runs out is gone: its last second blinks no image, not even
// mine image 0 (which its slot number falls back to once switched off).
TEST_F(BattleFixture, AMineRunningOutBlinksNoImage) {
  Start({9});
  Still();
  AMine& m = b.Mines[5];
  m.CX = m.CY = 30;
  SetMineActive(g, 5, -1);
  m.LifeLeft = 1;
  b.view.mineImages[0].picture = 7;  // no blink ever shows 7
  TickOneSecond(g);
  EXPECT_FALSE(m.bActive);
  EXPECT_FALSE(b.view.mineImages[5].visible);
  EXPECT_EQ(b.view.mineImages[0].picture, 7);
  EXPECT_FALSE(b.view.mineImages[0].visible);
}

// ---- pause, weapon change, abort ------------------------------------------------------------

TEST_F(BattleFixture, PauseStopsTimersAndKeys) {
  Start({9});
  ASSERT_TRUE(b.TimersRunning);
  TogglePause(g);
  EXPECT_FALSE(b.TimersRunning);
  EXPECT_EQ(BattleKeyDown(g, BattleKey::Up), KeyResult::Ignored);
  EXPECT_EQ(BattleKeyDown(g, BattleKey::C), KeyResult::Ignored);
  EXPECT_FALSE(BeginWeaponChange(g));
  EXPECT_EQ(b.PlayerShip.SpeedValue, 0);
  ClickEnemyImage(g, 0);  // clicks still choose
  EXPECT_TRUE(b.view.enemyImages[0].framed);
  AbortWave(g);
  EXPECT_EQ(Messages().back(), "message 0 picAdvisor: You fall back to take a breather.");
  // An Abort while paused: Pause on the ended wave starts no timers.
  TogglePause(g);
  EXPECT_FALSE(b.TimersRunning);
  TogglePause(g);
  // The next wave starts unpaused: steering, fire and Change work at once.
  Start({9});
  EXPECT_TRUE(b.TimersRunning);
  EXPECT_FALSE(b.view.PausedCaption);
  EXPECT_EQ(BattleKeyDown(g, BattleKey::Up), KeyResult::Done);
  EXPECT_TRUE(BeginWeaponChange(g));
  EndWeaponChange(g);
  TogglePause(g);
  EXPECT_TRUE(b.view.PausedCaption);
  EXPECT_FALSE(b.TimersRunning);
}

TEST_F(BattleFixture, WeaponChangeStopsTheTimersAndRechargesOnce) {
  g.DefaultLoadout.Bay = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 6, 7, 8, 9};
  Vessel(ShipType::Dreadnought, 20, 0);
  Start({9});
  EXPECT_EQ(BattleKeyDown(g, BattleKey::C), KeyResult::ChangeWeapons);
  ASSERT_TRUE(BeginWeaponChange(g));
  EXPECT_FALSE(b.TimersRunning);
  b.PlayerShip.CurLeftWeapon = 2;
  b.PlayerShip.CurRightWeapon = 1;
  b.PlayerShip.LeftWeaponPower[2] = 40;
  EndWeaponChange(g);
  EXPECT_TRUE(b.TimersRunning);
  EXPECT_EQ(b.CombatBars.LWeps, 40);  // a store: no recharge
  EXPECT_EQ(b.CombatBars.RWeps, 100);
  FirePlayerWeapon(g, true);  // Photon Torpedo 1 from left bay 2
  EXPECT_TRUE(b.Torpedoes[0].bActive);
  EXPECT_EQ(b.PlayerShip.LeftWeaponPower[2], 33);
}

TEST_F(BattleFixture, AbortWritesTheShipBackIntoItsVessel) {
  Escort(3, 6);
  Vessel(ShipType::Escort, 18, 0);
  Start({9});
  EXPECT_EQ(b.PlayerShip.CurArmor, 18);
  FirePlayerWeapon(g, true);
  FirePlayerWeapon(g, false);
  AbortWave(g);
  EXPECT_FALSE(b.TimersRunning);
  EXPECT_EQ(b.LastEnd, WaveEnd::Abort);
  const CombatVessel& v = g.CombatVessels[0];
  EXPECT_EQ(v.LeftWeaponPower[0], 96);
  EXPECT_EQ(v.RightWeaponPower[0], 93);
  EXPECT_EQ(v.Armor, 18);
  EXPECT_TRUE(v.Alive);
}

// ---- whole waves -----------------------------------------------------------------------------

TEST_F(BattleFixture, WaveWonByDronesEndsAfterTheLastExplosion) {
  Escort(9, 9);
  Start({9, 9});
  g.SelectedVessel = 0;
  int lobbyCalls = 0;
  b.onReturnToLobby = [&](Game&, WaveEnd e) {
    ++lobbyCalls;
    EXPECT_EQ(e, WaveEnd::WaveWon);
  };
  ClickEnemyImage(g, 0);
  FirePlayerWeapon(g, true);
  ClickEnemyImage(g, 1);
  FirePlayerWeapon(g, false);
  RunBattleFor(g, 60000);
  b.onReturnToLobby = nullptr;
  EXPECT_EQ(lobbyCalls, 1);
  EXPECT_EQ(b.LastEnd, WaveEnd::WaveWon);
  EXPECT_FALSE(b.TimersRunning);
  EXPECT_FALSE(g.EnemyRoster[0].Alive);
  EXPECT_FALSE(g.EnemyRoster[1].Alive);
  EXPECT_EQ(Messages().back(),
            "message 1 picAdvisor: Good shooting, sir.  You have destoyed all enemy ships in this wave.");
  EXPECT_EQ(g.CombatVessels[0].LeftWeaponPower[0], 50);
  EXPECT_EQ(g.CombatVessels[0].RightWeaponPower[0], 50);
  EXPECT_TRUE(g.CombatVessels[0].Alive);
  EXPECT_FALSE(b.view.enemyImages[0].visible);
  EXPECT_FALSE(b.view.enemyImages[1].visible);
}

TEST_F(BattleFixture, LastShipKilledByAMineEndsTheWaveToo) {
  Start({9});
  Still();
  EnemyShip& e = b.EnemyShips[0];
  e.iHitPoints = 10;
  b.Mines[0].CX = e.CX;
  b.Mines[0].CY = e.CY;
  SetMineActive(g, 0, -1);
  RunBattleFor(g, 2000);
  EXPECT_EQ(b.LastEnd, WaveEnd::WaveWon);
  EXPECT_FALSE(g.EnemyRoster[0].Alive);
}

TEST_F(BattleFixture, WaveLostAgainstAliensStandingStill) {
  g.AttackerSide = Side::Aliens;
  g.DefenderSide = Side::Player;
  g.AlienTechLevel = 10;
  Vessel(ShipType::Escort, 20, 0);
  Start({7, 7, 7, 7});
  RunBattleFor(g, 300000);
  EXPECT_EQ(b.LastEnd, WaveEnd::ShipLost);
  EXPECT_FALSE(g.CombatVessels[0].Alive);
  EXPECT_EQ(Messages().back(), "message 1 picAdvisor: Your vessel has been shot down.");
  EXPECT_TRUE(Logged("sound: QEX2.Wav"));
  EXPECT_EQ(g.CombatVessels[0].Armor, 20);  // a lost ship is not written back
  // Later hits before the lobby is active lower the armour without a second ending.
  const auto count = Messages().size();
  PlayerShipIsHit(g, 30);
  EXPECT_EQ(Messages().size(), count);
}

// A ship of a new game (armour 20, the lobby's shields 1, no shield research)
// against a SEAM raider of tech level 2 flying straight at it: lasers of
// Int(0.6 x 2) + 3 = 4, one shot a 90-ms tick at most. The shield takes the
// first hit whole, every later one costs Int(x - 4 / 1.5) = 3 armour, so the
// eighth hit (20, 17, ..., 2, -1) loses the ship, never before 8 ticks.
TEST_F(BattleFixture, NewGameShipFallsToTheEighthLaserOfALinedUpRaider) {
  g.AttackerSide = Side::SEAM;
  g.DefenderSide = Side::Player;
  g.SEAMTechLevel = 2;
  Vessel(ShipType::Dreadnought, 20, 1);
  Start({8});
  EXPECT_EQ(b.PlayerShip.MaxShields, 0);
  EXPECT_EQ(b.PlayerShip.CurShields, 1);
  EnemyShip& e = b.EnemyShips[0];
  e.CX = 361;
  e.CY = 211;
  e.iHeading = 270;
  e.WayX = b.PlayerShip.CX;
  e.WayY = b.PlayerShip.CY;
  e.CurWeapon = 0;  // a code-2 laser, range 400
  e.TorpedoStock = 0;
  std::vector<int> armour{b.PlayerShip.CurArmor};
  int ticks = 0, shieldTick = 0;
  while (b.LastEnd == WaveEnd::None && ticks < 40) {
    const Int16 shieldsBefore = b.PlayerShip.CurShields;
    RunBattleFor(g, kEnemyTickMs);
    ++ticks;
    if (shieldsBefore > 0 && b.PlayerShip.CurShields == 0) shieldTick = ticks;
    if (b.PlayerShip.CurArmor != armour.back()) {
      EXPECT_GT(shieldTick, 0) << "the shield takes the first hit";
      EXPECT_LT(shieldTick, ticks) << "one hit a tick";
      armour.push_back(b.PlayerShip.CurArmor);
    }
  }
  EXPECT_EQ(b.LastEnd, WaveEnd::ShipLost);
  EXPECT_EQ(armour, (std::vector<int>{20, 17, 14, 11, 8, 5, 2, -1}));
  EXPECT_GE(ticks, 8);
  EXPECT_LE(ticks, 16);  // three tries in four while lined up
}

TEST_F(BattleFixture, SameSeedSameBattle) {
  auto play = [](std::uint64_t seed) {
    test::TestGame t(seed);
    Game& gg = t.g;
    gg.AttackerSide = Side::SEAM;
    gg.DefenderSide = Side::Player;
    gg.SEAMTechLevel = 5;
    gg.CombatVessels[0] = CombatVessel{kTrue, kTrue, ShipType::Escort, 0, 20, 0, {100, 100, 100, 100},
                                       {100, 100, 100, 100}};
    for (int i = 0; i < 4; ++i) gg.EnemyRoster[i] = RosterShip{kTrue, kTrue, 8, 95};
    StartWave(gg, 10);
    RunBattleFor(gg, 20000);
    const Battle& bb = TheBattle(gg);
    std::string s;
    for (const auto& e : bb.EnemyShips) s += std::to_string(e.CX) + "," + std::to_string(e.CY) + ";";
    return s + std::to_string(bb.PlayerShip.CurArmor);
  };
  EXPECT_EQ(play(5), play(5));
  EXPECT_NE(play(5), play(6));
}

}  // namespace
}  // namespace kv
