/*
 * Gives windows and open requests their text form: FormName picks a fixed name for an id, and
 * RequestName starts from that name and adds a suffix for the mode. Neither reads or changes any
 * shared state.
 */
#include "state/Windows.h"

namespace kv {

// A switch with no default: a window id without its name does not compile
// (-Wswitch, an error in the checked builds).
const char* FormName(WindowId id) {
  // The names follow neither the order nor the value of the ids, so none can be worked out:
  // Science has the value 3 but is "Form5", and Build, with the value 24, is "Form4".
  switch (id) {
    case WindowId::ColonyScreen: return "Form1";
    case WindowId::Government: return "Form2";
    case WindowId::Manufacture: return "Form3";
    case WindowId::Science: return "Form5";
    case WindowId::BaseInfo: return "Form6";
    case WindowId::MainMenu: return "Form7";
    case WindowId::SolarChart: return "Form8";
    case WindowId::Reminder: return "Form9";
    case WindowId::Vehicles: return "Form10";
    case WindowId::VehicleOverview: return "Form12";
    case WindowId::EquipVessels: return "Form13";
    case WindowId::Options: return "Form14";
    case WindowId::Diplomacy: return "Form15";
    case WindowId::BuildingInfo: return "Form16";
    case WindowId::IntroStory: return "Form18";
    case WindowId::SaveLoad: return "Form19";
    case WindowId::ColonyDefence: return "Form20";
    case WindowId::DefenceLobby: return "Form21";
    case WindowId::Farewell: return "Form22";
    case WindowId::AttackLobby: return "frmYouAttack";
    case WindowId::Combat: return "frmCombat";
    case WindowId::Carrier: return "frmCarrier";
    case WindowId::DefeatedColony: return "frmColDestroyed";
    case WindowId::EventsQueue: return "frmEventsQueue";
    case WindowId::Build: return "Form4";
    case WindowId::ChangeWeapons: return "frmChangeWeapons";
    case WindowId::AdvisorBox: return "frmCoustomMsg";
    case WindowId::Startup: return "frmStartup";
    case WindowId::Backdrop: return "BGScene";
  }
  return "";  // not reached: every id has its name above
}

std::string RequestName(WindowRequest r) {
  std::string s = FormName(r.id);
  // Show adds nothing, so a request made from a bare id reads the same as FormName alone;
  // DefeatedColony with Launch gives "frmColDestroyed:Launch".
  switch (r.mode) {
    case WindowMode::Show: break;
    case WindowMode::Launch: s += ":Launch"; break;
    case WindowMode::Release: s += ":Release"; break;
    case WindowMode::Return: s += ":Return"; break;
  }
  return s;
}

}  // namespace kv
