// The game's windows by id. Rules and windows name a window by its WindowId;
// the name of each (its objectName, by which tests and the log know it)
// is written down once, in FormName's switch in Windows.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "state/WindowsFwd.h"

namespace kv {

enum class WindowId : std::uint8_t {
  ColonyScreen,     // Form1
  Government,       // Form2
  Manufacture,      // Form3
  Science,          // Form5
  BaseInfo,         // Form6
  MainMenu,         // Form7
  SolarChart,       // Form8
  Reminder,         // Form9
  Vehicles,         // Form10
  VehicleOverview,  // Form12
  EquipVessels,     // Form13
  Options,          // Form14
  Diplomacy,        // Form15
  BuildingInfo,     // Form16
  IntroStory,       // Form18
  SaveLoad,         // Form19
  ColonyDefence,    // Form20
  DefenceLobby,     // Form21
  Farewell,         // Form22
  AttackLobby,      // frmYouAttack
  Combat,           // frmCombat
  Carrier,          // frmCarrier
  DefeatedColony,   // frmColDestroyed
  EventsQueue,      // frmEventsQueue
  Build,            // Form4
  ChangeWeapons,    // frmChangeWeapons
  AdvisorBox,       // frmCoustomMsg
  Startup,          // frmStartup
  Backdrop,         // BGScene
};
// A new window goes before Backdrop, which stays last: kWindowCount counts them all.
inline constexpr int kWindowCount = static_cast<int>(WindowId::Backdrop) + 1;

// What a window is opened for beyond being shown: the beaten colony's window
// with its arrays launched, the colony screen given back after a battle, a
// lobby come back to after a wave.
enum class WindowMode : std::uint8_t { Show, Launch, Release, Return };

// A window and what it is opened for; a bare id is the window shown.
struct WindowRequest {
  constexpr WindowRequest(WindowId i, WindowMode m = WindowMode::Show) : id(i), mode(m) {}
  WindowId id;
  WindowMode mode;
  auto operator<=>(const WindowRequest&) const = default;
};

// The window's name: "Form5", "frmYouAttack", ...
const char* FormName(WindowId id);
// The request as the log writes it: the window's name, and ":Launch", ":Release"
// or ":Return" after it for a mode other than Show.
std::string RequestName(WindowRequest r);

}  // namespace kv
