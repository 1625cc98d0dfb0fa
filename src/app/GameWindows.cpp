/*
 * Fills the shared table that turns a window request into the function that opens that window. A
 * request is a window id plus a mode, so one window can have several openers, such as a first
 * opening and a return to it. Registering opens nothing: each opener runs only when it is called
 * later, with the game passed in. Since the openers are tied to the window headers here, code that
 * goes through the table needs to know only the id and the mode.
 */
#include "app/GameWindows.h"

#include "colony/ui/BaseInfoWindow.h"
#include "colony/ui/BuildDialog.h"
#include "colony/ui/BuildingInfoWindow.h"
#include "colony/ui/ColonyForm.h"
#include "colony/ui/GovernmentWindow.h"
#include "colony/ui/ManufactureWindow.h"
#include "combat/ui/CarrierWindow.h"
#include "combat/ui/ChangeWeaponsWindow.h"
#include "combat/ui/ColonyDefenceWindow.h"
#include "combat/ui/CombatScreen.h"
#include "combat/ui/DefeatedColonyWindow.h"
#include "combat/ui/LobbyWindows.h"
#include "fleet/ui/EquipVessels.h"
#include "fleet/ui/VehicleOverview.h"
#include "fleet/ui/VehiclesWindow.h"
#include "program/ui/EventsQueueWindow.h"
#include "program/ui/Farewell.h"
#include "program/ui/IntroStory.h"
#include "program/ui/MainMenu.h"
#include "program/ui/OptionsWindow.h"
#include "program/ui/ReminderWindow.h"
#include "program/ui/StartupWindow.h"
#include "research/ui/ScienceWindow.h"
#include "rivals/ui/DiplomacyWindow.h"
#include "save/ui/SaveLoadWindow.h"
#include "survey/ui/SolarChartWindow.h"
#include "ui/AdvisorBox.h"
#include "ui/BGScene.h"
#include "ui/ColonyLink.h"
#include "ui/Registry.h"

namespace kv::ui {

// Has to run before a window is requested through the table, as these openers are not in it until
// then. Running it again just stores the same openers under the same requests.
void RegisterGameWindows() {
  // Entries without a mode use the request's default one. Each pair of id and mode must appear
  // once, because a later entry would replace an earlier one without notice. The lambdas capture
  // nothing, so they do not depend on this local array, which is gone when the function returns.
  // The two lobby returns ignore the game but still take it, to fit the common signature.
  const WindowEntry windows[] = {
      {{WindowId::Startup}, [](Game& g) { RunStartup(g); }},
      {{WindowId::Backdrop}, [](Game& g) { LoadBGScene(g); }},
      {{WindowId::IntroStory}, [](Game& g) { ShowIntroStory(g); }},
      {{WindowId::MainMenu}, [](Game& g) { OpenMainMenu(g); }},
      {{WindowId::Options}, [](Game& g) { ShowOptions(g); }},
      {{WindowId::SaveLoad}, [](Game& g) { OpenSaveLoadWindow(g); }},
      {{WindowId::Farewell}, [](Game& g) { ShowFarewellBox(g); }},
      {{WindowId::Reminder}, [](Game& g) { ShowReminderWindow(g); }},
      {{WindowId::EventsQueue}, [](Game& g) { OpenEventsQueueWindow(g); }},
      {{WindowId::ColonyScreen}, [](Game& g) { StartNewGameScreen(g); }},
      // A battle that ends inside a rule gives the colony screen back this way:
      // enabled, over the backdrop, active.
      {{WindowId::ColonyScreen, WindowMode::Release}, [](Game& g) { ReleaseColonyScreen(g); }},
      {{WindowId::Government}, [](Game& g) { OpenGovernment(g); }},
      {{WindowId::Diplomacy}, [](Game& g) { OpenDiplomacy(g); }},
      {{WindowId::Manufacture}, [](Game& g) { OpenManufacture(g); }},
      {{WindowId::BuildingInfo}, [](Game& g) { ShowBuildingInfo(g); }},
      {{WindowId::BaseInfo}, [](Game& g) { OpenBaseInfo(g); }},
      {{WindowId::Science}, [](Game& g) { OpenScienceWindow(g); }},
      {{WindowId::SolarChart}, [](Game& g) { OpenSolarChart(g); }},
      {{WindowId::Vehicles}, [](Game& g) { OpenVehicles(g); }},
      {{WindowId::VehicleOverview}, [](Game& g) { OpenVehicleOverview(g); }},
      {{WindowId::EquipVessels}, [](Game& g) { OpenEquipVessels(g, -1); }},
      {{WindowId::Carrier}, [](Game& g) { OpenCarrierWindow(g); }},
      {{WindowId::ChangeWeapons}, [](Game& g) { RunChangeWeapons(g); }},
      {{WindowId::Build}, [](Game& g) { RunBuildDialog(g); }},
      {{WindowId::AdvisorBox}, [](Game& g) { RunAdvisorBox(g); }},
      {{WindowId::ColonyDefence}, [](Game& g) { OpenColonyDefenceWindow(g); }},
      {{WindowId::DefenceLobby}, [](Game& g) { OpenDefenceLobby(g); }},
      {{WindowId::DefenceLobby, WindowMode::Return}, [](Game&) { BackToDefenceLobby(); }},
      {{WindowId::AttackLobby}, [](Game& g) { OpenAttackLobby(g); }},
      {{WindowId::AttackLobby, WindowMode::Return}, [](Game&) { BackToAttackLobby(); }},
      {{WindowId::Combat}, [](Game& g) { LoadCombatScreen(g)->StartWave(); }},
      {{WindowId::DefeatedColony}, [](Game& g) { OpenDefeatedColonyWindow(g, false); }},
      {{WindowId::DefeatedColony, WindowMode::Launch}, [](Game& g) { OpenDefeatedColonyWindow(g, true); }},
  };
  // The reference matters: plain `auto` would fill a copy, and the shared table would stay
  // unchanged.
  auto& openers = WindowOpeners();
  for (const WindowEntry& w : windows) openers[w.request] = w.open;
}

}  // namespace kv::ui
