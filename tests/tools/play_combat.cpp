// kv_play: the set-up of raids and attacks, the lobbies' ends and the beaten
// colony, as rules (the waves themselves are the battle's commands). Only a
// raid or an attack that the game itself could start is taken, and a lobby
// or the beaten colony's window answers only to the button it shows.
#include <algorithm>
#include <functional>
#include <string>

#include "PlayCommands.h"
#include "combat/BattleSetUp.h"
#include "combat/CarrierMission.h"
#include "combat/Combat.h"
#include "combat/DefeatedColony.h"
#include "combat/DefenceVolley.h"
#include "combat/Lobbies.h"
#include "fleet/Movement.h"
#include "rivals/Nations.h"
#include "state/Windows.h"

namespace kv::play {
namespace {

// The battle window the script has in front, as the game has only one at a time.
enum class Open { Nothing, DefenceLobby, AttackLobby, BeatenChoice, BeatenColonies };
Open inFront = Open::Nothing;

const char* OpenName(Open o) {
  switch (o) {
    case Open::DefenceLobby: return "the defence lobby";
    case Open::AttackLobby: return "the attack lobby";
    case Open::BeatenChoice:
    case Open::BeatenColonies: return "the beaten colony's window";
    case Open::Nothing: break;
  }
  return "nothing";
}

}  // namespace

const char* BattleWindowInFront() { return inFront == Open::Nothing ? nullptr : OpenName(inFront); }

namespace {

Int16 SideByName(const std::string& w) {
  if (w == "aasa") return Side::AASA;
  if (w == "seam") return Side::SEAM;
  if (w == "urf") return Side::URF;
  if (w == "aliens") return Side::Aliens;
  if (w == "arraysne") return Side::ArraysNE;
  if (w == "arrayscentral") return Side::ArraysCentral;
  return 0;
}

const char* SideName(Int16 side) {
  switch (side) {
    case Side::AASA: return "AASA";
    case Side::SEAM: return "SEAM";
    case Side::URF: return "URF";
    case Side::Aliens: return "the aliens";
    case Side::ArraysNE: return "the North East arrays";
    case Side::ArraysCentral: return "the Central arrays";
    default: return "nobody";
  }
}

Int16 VesselByName(const std::string& w) {
  if (w == "escort") return ShipType::Escort;
  if (w == "fighter") return ShipType::StealthFighter;
  if (w == "dreadnought") return ShipType::Dreadnought;
  return 0;
}

void Roster(Script& s) {
  std::string enemies, ours;
  for (int i = 0; i < 30; ++i) {
    const RosterShip& r = s.g.EnemyRoster[static_cast<std::size_t>(i)];
    if (r.Present == 0) continue;
    enemies += " " + std::to_string(r.ShipType) + (r.Alive != 0 ? "" : "x") + ":" + std::to_string(r.HitPoints);
  }
  for (int i = 0; i < 16; ++i) {
    const CombatVessel& v = s.g.CombatVessels[static_cast<std::size_t>(i)];
    if (v.Present != 0) ours += " " + std::to_string(v.ShipType) + (v.Alive != 0 ? "" : "x");
  }
  s.out << "enemy roster:" << (enemies.empty() ? " none" : enemies) << "\n";
  s.out << "our vessels:" << (ours.empty() ? " none" : ours) << "\n";
}

// The colony-defence window's volley: each row's result as the window shows it.
class PrintedVolley : public VolleyView {
 public:
  explicit PrintedVolley(test::ScriptedPlayer& player) : player_(player) {}
  void ShowRow(bool, int) override {}
  void ShowResult(bool shield, int row, const std::string& text) override {
    player_.log.push_back(std::string("volley: ") + (shield ? "shields " : "lasers ") + std::to_string(row) + ": " +
                          text);
  }
  void HideResult(bool, int) override {}
  void Pause() override {}

 private:
  test::ScriptedPlayer& player_;
};

void Click(Script& s, const std::string& caption) { s.player.log.push_back("click: " + caption); }

// The carrier window's choice for the carriers that arrive from now on.
CarrierChoice carrierChoice = CarrierChoice::ResourceRaid;

const char* CarrierChoiceCaption(CarrierChoice c) {
  switch (c) {
    case CarrierChoice::ResourceRaid: return "Resource Raid";
    case CarrierChoice::CaptureColony: return "Capture Colony";
    case CarrierChoice::Retreat: return "Retreat";
  }
  return "";
}

// The beaten colony's window: spared when it asks, then the vessel sent to the
// colony its list selects first.
void PlayBeatenWindow(Script& s, bool ask) {
  DefeatedColonyLoad(s.g);
  if (ask) {
    Click(s, "&Spare It");
    SpareEnemyColony(s.g);
  }
  const auto names = OwnColonyNames(s.g);
  Click(s, "&Launch");
  LaunchAttackingVessel(s.g, names.empty() ? std::string() : names.front());
  DefeatedColonyUnload(s.g);
}

// The battle windows of a turn, played through at once.
std::function<void(Game&, WindowRequest)> ThroughHook(Script& s) {
  return [&s](Game& g, WindowRequest name) {
    if (name == WindowId::ColonyDefence) {
      PrintedVolley volley(s.player);
      RunColonyDefenceVolley(g, volley);
    } else if (name == WindowId::DefenceLobby) {
      DefenceLobbyLoad(g);
      Click(s, DefenceLobbyLeaveCaption(g));
      DefenceLobbyLeave(g, DefenceLobbySurrenders(g));
      DefenceLobbyUnload(g);
    } else if (name == WindowId::AttackLobby) {
      AttackLobbyLoad(g);
      Click(s, AttackLobbyLeaveCaption(g));
      AttackLobbyLeave(g);
    } else if (name.id == WindowId::DefeatedColony) {
      PlayBeatenWindow(s, name == WindowId::DefeatedColony);
    } else if (name == WindowId::Carrier) {
      // The window opens with Resource Raid selected; another choice is clicked first.
      if (carrierChoice != CarrierChoice::ResourceRaid) Click(s, CarrierChoiceCaption(carrierChoice));
      Click(s, "&Do it");
      CarrierDoIt(g, carrierChoice);
    }
  };
}

bool LastShown(const Script& s, const std::string& line) {
  return !s.player.log.empty() && s.player.log.back() == line;
}

// raid SIDE COLONY FORCE: a raid as the nations' turn launches it, with a force
// its draws can give, on a colony it would draw; the colony-defence window
// fires the towers' volley and closes.
KV_PLAY_COMMAND("raid", [](Script& s, const std::string& args) {
  const auto w = Words(args);
  int colony = 0;
  int force = 0;
  const Int16 side = w.size() == 3 ? SideByName(w[0]) : 0;
  if (side < Side::AASA || side > Side::Aliens || !WholeNumber(w[2], force)) {
    s.Error("raid aasa|seam|urf|aliens COLONY FORCE");
    return;
  }
  if (!ColonyArg(s, w[1], colony)) return;
  const Colony& c = s.g.Colonies[static_cast<std::size_t>(colony)];
  if (!WorthRaiding(c)) {
    s.Error("no raid on " + c.Name + ": a raid draws only a colony of 10 building tiles or more (it has " +
            std::to_string(RaidBuildingTiles(c)) + ")");
    return;
  }
  const RaidForces forces = PossibleRaidForces(s.g, side);
  if (forces.most == 0) {
    s.Error(std::string("no raid by ") + SideName(side) +
            (side == Side::Aliens ? ": the aliens raid after turn 300 while a colony of theirs lives"
                                  : ": a nation raids while it lives and is at war with us"));
    return;
  }
  if (force < forces.least || force > forces.most) {
    s.Error(std::string("a raid by ") + SideName(side) + " now brings " + std::to_string(forces.least) + " to " +
            std::to_string(forces.most) + " ships (" + w[2] + ")");
    return;
  }
  s.g.TargetColony = static_cast<Int16>(colony);
  AnnounceRaid(s.g, side);
  s.g.AttackForce = static_cast<Int16>(force);
  s.g.AttackerSide = side;
  s.g.DefenderSide = Side::Player;
  // The volley as in a turn; the lobby stays open for the script's buttons.
  PrintedVolley volley(s.player);
  const auto through = s.player.onOpenWindow;
  s.player.onOpenWindow = [&volley](Game& g, WindowRequest name) {
    if (name == WindowId::ColonyDefence) RunColonyDefenceVolley(g, volley);
  };
  StartEnemyRaid(s.g, side, colony);
  s.player.onOpenWindow = through;
  if (LastShown(s, "window: Form21")) {
    DefenceLobbyLoad(s.g);
    inFront = Open::DefenceLobby;
  }
  s.Flush();
  Roster(s);
});

// Where the target of an attack lies, as its nation keeps it.
bool TargetSite(Script& s, Int16 side, int target, std::string& planet, std::string& sector) {
  auto colonyOf = [&](const auto& colonies, Int16 upper) {
    const int last = std::min<int>(upper, static_cast<int>(colonies.size()) - 1);
    if (target < 0 || target > last || !IsTrue(colonies[static_cast<std::size_t>(target)].Exists)) {
      std::string living;
      for (int i = 0; i <= last; ++i)
        if (IsTrue(colonies[static_cast<std::size_t>(i)].Exists)) living += " " + std::to_string(i);
      s.Error(std::string("no living colony ") + std::to_string(target) + " of " + SideName(side) +
              " (living:" + (living.empty() ? " none" : living) + ")");
      return false;
    }
    planet = colonies[static_cast<std::size_t>(target)].Planet;
    sector = colonies[static_cast<std::size_t>(target)].Sector;
    return true;
  };
  switch (side) {
    case Side::AASA: return colonyOf(s.g.AASAColonies, s.g.AASAColonyUpper);
    case Side::SEAM: return colonyOf(s.g.SEAMColonies, s.g.SEAMColonyUpper);
    case Side::Aliens: return colonyOf(s.g.AlienColonies, s.g.AlienColonyUpper);
    default: break;
  }
  if (target != 0) {
    s.Error(std::string("there is one site of ") + SideName(side) + ": target 0");
    return false;
  }
  if (side == Side::URF && !IsTrue(s.g.RebelBase.Exists)) {
    s.Error("the URF base is gone");
    return false;
  }
  planet = side == Side::URF ? std::string(s.g.RebelBase.Planet) : "Thera";
  sector = side == Side::URF ? std::string(s.g.RebelBase.Sector)
                             : side == Side::ArraysNE ? "North East" : "Central";
  return true;
}

// The warship of that kind and index, when it is in service and idle.
bool IdleWarship(Script& s, Int16 kind, int index, const std::string& name) {
  const Fleet& f = s.g.PlayerFleet;
  const std::vector<Warship>& ships =
      kind == ShipType::Escort ? f.Escorts : kind == ShipType::StealthFighter ? f.StealthFighters : f.Dreadnoughts;
  const Int16 upper =
      kind == ShipType::Escort ? f.EscortUpper : kind == ShipType::StealthFighter ? f.StealthFighterUpper : f.DreadnoughtUpper;
  const int last = std::min<int>(upper, static_cast<int>(ships.size()) - 1);
  if (index >= 0 && index <= last && IsTrue(ships[static_cast<std::size_t>(index)].Exists) &&
      !IsTrue(ships[static_cast<std::size_t>(index)].Moving))
    return true;
  std::string idle;
  for (int i = 0; i <= last; ++i)
    if (IsTrue(ships[static_cast<std::size_t>(i)].Exists) && !IsTrue(ships[static_cast<std::size_t>(i)].Moving))
      idle += " " + std::to_string(i);
  s.Error("no idle " + name + " " + std::to_string(index) + " (idle:" + (idle.empty() ? " none" : idle) + ")");
  return false;
}

// attack SIDE TARGET KIND INDEX: the player's idle warship goes to the target's
// site and arrives there as the vessels' step ends a voyage: its message, the
// attack set-up, then the attack lobby's load.
KV_PLAY_COMMAND("attack", [](Script& s, const std::string& args) {
  const auto w = Words(args);
  int target = 0;
  int index = 0;
  const Int16 side = w.size() == 4 ? SideByName(w[0]) : 0;
  const Int16 kind = w.size() == 4 ? VesselByName(w[2]) : 0;
  if (side == 0 || kind == 0 || !WholeNumber(w[1], target) || !WholeNumber(w[3], index)) {
    s.Error("attack aasa|seam|urf|aliens|arraysne|arrayscentral TARGET escort|fighter|dreadnought INDEX");
    return;
  }
  std::string planet;
  std::string sector;
  if (!IdleWarship(s, kind, index, w[2]) || !TargetSite(s, side, target, planet, sector)) return;
  const ArrivalAttack a = AttackOnArrival(s.g, kind, index, planet, sector);
  if (a.defender != side || a.targetColony != target) {
    const Text& word = side == Side::AASA ? s.g.AASARelation : side == Side::SEAM ? s.g.SEAMRelation : s.g.RebelRelation;
    const std::string why = a.defender != 0 ? " " + std::to_string(a.targetColony)
                            : side == Side::Aliens ? ""
                            : side >= Side::ArraysNE ? " (the arrays stand only while their countdown runs, until destroyed)"
                                                     : " (" + std::string(SideName(side)) + " is at " + word + ")";
    s.Error((kind == ShipType::Escort ? "an " : "a ") + w[2] + " arriving at " + planet + ", " + sector + " attacks " + SideName(a.defender) + why);
    return;
  }
  std::vector<Warship>& ships = kind == ShipType::Escort           ? s.g.PlayerFleet.Escorts
                                : kind == ShipType::StealthFighter ? s.g.PlayerFleet.StealthFighters
                                                                   : s.g.PlayerFleet.Dreadnoughts;
  Warship& v = ships[static_cast<std::size_t>(index)];
  v.Moving = kTrue;
  v.Dest.Planet = planet;
  v.Dest.Sector = SectorFlags{};
  if (const auto sec = SectorIndexByName(sector)) v.Dest.Sector[*sec] = kTrue;
  v.Dest.DistanceLeft = 0;
  const auto through = s.player.onOpenWindow;
  s.player.onOpenWindow = nullptr;  // the lobby stays open for the script's buttons
  WarshipArrives(s.g, kind, index);
  s.player.onOpenWindow = through;
  if (LastShown(s, "window: frmYouAttack")) {
    AttackLobbyLoad(s.g);
    inFront = Open::AttackLobby;
  }
  s.Flush();
  Roster(s);
});

// carrier raid|capture|retreat: the option the carrier window's "&Do it" acts
// on for every carrier that arrives at an enemy colony from now on (the
// window opens with Resource Raid selected). A capture asks for the new
// colony's name: the script's answers, for as long as they are refused.
KV_PLAY_COMMAND("carrier", [](Script& s, const std::string& args) {
  const auto w = Words(args);
  const std::string word = w.size() == 1 ? w[0] : "";
  if (word == "raid") carrierChoice = CarrierChoice::ResourceRaid;
  else if (word == "capture") carrierChoice = CarrierChoice::CaptureColony;
  else if (word == "retreat") carrierChoice = CarrierChoice::Retreat;
  else s.Error("carrier raid|capture|retreat");
});

// lobby exit|surrender|retreat: the open lobby's button as it reads now (the
// defence lobby's E&xit or Su&rrender, the attack lobby's &Retreat or &Exit).
KV_PLAY_COMMAND("lobby", [](Script& s, const std::string& args) {
  const auto w = Words(args);
  if (w.size() != 1 || (w[0] != "exit" && w[0] != "surrender" && w[0] != "retreat")) {
    s.Error("lobby exit|surrender|retreat");
    return;
  }
  if (inFront != Open::DefenceLobby && inFront != Open::AttackLobby) {
    s.Error(std::string("lobby: no lobby is open (") + OpenName(inFront) + ")");
    return;
  }
  const std::string caption =
      inFront == Open::AttackLobby ? AttackLobbyLeaveCaption(s.g) : DefenceLobbyLeaveCaption(s.g);
  std::string shown;
  for (char c : caption)
    if (c != '&') shown += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (w[0] != shown) {
    s.Error(std::string("lobby: the button of ") + OpenName(inFront) + " reads \"" + caption + "\"");
    return;
  }
  if (inFront == Open::AttackLobby) {
    const auto through = s.player.onOpenWindow;
    s.player.onOpenWindow = nullptr;  // the beaten colony's window waits for the script's buttons
    const AttackOutcome o = AttackLobbyLeave(s.g);
    s.player.onOpenWindow = through;
    if (o == AttackOutcome::VesselLost) {
      inFront = Open::Nothing;
    } else {
      DefeatedColonyLoad(s.g);
      inFront = LastShown(s, "window: frmColDestroyed") ? Open::BeatenChoice : Open::BeatenColonies;
    }
    s.Flush();
    s.out << "outcome: "
          << (o == AttackOutcome::Beaten ? "beaten" : o == AttackOutcome::VesselLost ? "vessel lost" : "withdraw")
          << "\n";
    return;
  }
  DefenceLobbyLeave(s.g, w[0] == "surrender");
  DefenceLobbyUnload(s.g);
  inFront = Open::Nothing;
  s.Flush();
});

// beaten destroy|spare|send COLONYNAME: the defeated-colony window's buttons,
// destroy or spare on its first panel, then the colony list's Launch.
KV_PLAY_COMMAND("beaten", [](Script& s, const std::string& args) {
  const auto sp = args.find(' ');
  const std::string button = args.substr(0, sp);
  const std::string name = sp == std::string::npos ? "" : Trim(args.substr(sp + 1));
  if ((button != "destroy" && button != "spare" && button != "send") || (button == "send") == name.empty()) {
    s.Error("beaten destroy|spare|send COLONYNAME");
    return;
  }
  if (inFront != Open::BeatenChoice && inFront != Open::BeatenColonies) {
    s.Error(std::string("beaten: the beaten colony's window is not open (") + OpenName(inFront) + ")");
    return;
  }
  if ((button == "send") != (inFront == Open::BeatenColonies)) {
    s.Error(inFront == Open::BeatenChoice ? "beaten: the window asks first: destroy or spare"
                                       : "beaten: the window shows its colony list: send COLONYNAME");
    return;
  }
  if (button == "destroy") DestroyEnemyColony(s.g);
  else if (button == "spare") SpareEnemyColony(s.g);
  else {
    const auto names = OwnColonyNames(s.g);
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      std::string all;
      for (const auto& n : names) all += (all.empty() ? "" : ", ") + n;
      s.Error("beaten: the colony list offers no " + name + " (it offers " + all + ")");
      return;
    }
    LaunchAttackingVessel(s.g, name);
    DefeatedColonyUnload(s.g);
  }
  inFront = button == "send" ? Open::Nothing : Open::BeatenColonies;
  s.Flush();
});

}  // namespace

void PlayBattleWindowsThrough(Script& s) { s.player.onOpenWindow = ThroughHook(s); }

}  // namespace kv::play
