/*
 * Turns a window id into its name and a window request into the log's text. The names sit in a
 * table indexed by the numeric value of WindowId, so the two orders must stay in step.
 */
#include "state/Windows.h"

#include <array>

namespace kv {

namespace {
// In the order of WindowId.
constexpr std::array<const char*, kWindowCount> kFormNames = {
    "Form1",  "Form2",  "Form3",  "Form5",  "Form6",        "Form7",     "Form8",
    "Form9",  "Form10", "Form12", "Form13", "Form14",       "Form15",    "Form16",
    "Form18", "Form19", "Form20", "Form21", "Form22",       "frmYouAttack",
    "frmCombat", "frmCarrier", "frmColDestroyed", "frmEventsQueue", "Form4", "frmChangeWeapons",
    "frmCoustomMsg", "frmStartup", "BGScene",
};
}  // namespace

const char* FormName(WindowId id) { return kFormNames[static_cast<std::size_t>(id)]; }

std::string RequestName(WindowRequest r) {
  std::string s = FormName(r.id);
  // Diplomacy asked for with Return gives "Form15:Return".
  switch (r.mode) {
    case WindowMode::Show: break;
    case WindowMode::Launch: s += ":Launch"; break;
    case WindowMode::Release: s += ":Release"; break;
    case WindowMode::Return: s += ":Return"; break;
  }
  return s;
}

}  // namespace kv
