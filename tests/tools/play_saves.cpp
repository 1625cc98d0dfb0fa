// kv_play: saving and loading through the Save and Load window's own actions.
#include <filesystem>
#include <string>
#include <system_error>

#include "PlayCommands.h"
#include "colony/Founding.h"
#include "game/NewGame.h"
#include "save/SaveSlots.h"
#include "save/SavedGame.h"

namespace kv::play {
namespace {

// "1".."10" as the window shows the slots; -1 for anything else.
int SlotArg(const std::string& w) {
  if (w.empty() || w.size() > 2 || w.find_first_not_of("0123456789") != std::string::npos) return -1;
  const int n = std::stoi(w);
  return n >= 1 && n <= kSlotCount ? n - 1 : -1;
}

// A script line is UTF-8; a slot name is 8-bit. Characters beyond Latin-1 and
// control characters are dropped, as the window's name box drops them.
std::string SlotNameFromUtf8(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    unsigned code = 0;
    std::size_t len = 1;
    if (c < 0x80) code = c;
    else if ((c & 0xE0) == 0xC0) code = c & 0x1Fu, len = 2;
    else if ((c & 0xF0) == 0xE0) code = c & 0x0Fu, len = 3;
    else if ((c & 0xF8) == 0xF0) code = c & 0x07u, len = 4;
    else code = 0xFFFF;  // not UTF-8: dropped
    for (std::size_t k = 1; k < len; ++k)
      code = i + k < s.size() ? (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu) : 0xFFFF;
    i += len;
    if (code >= 32 && code != 127 && code <= 255) out += static_cast<char>(code);
  }
  return out;
}

// An 8-bit name printed as UTF-8.
std::string Utf8(const std::string& latin1) {
  std::string out;
  for (char ch : latin1) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The main menu's first showing, when the script has not made a game yet.
void FirstShowing(Script& s) {
  if (IsTrue(s.g.GameInitialized)) return;
  NewGameState(s.g);
}

// save SLOT NAME: the window's "&Save" with slot SLOT (1..10) chosen and NAME typed.
KV_PLAY_COMMAND("save", [](Script& s, const std::string& a) {
  const auto sp = a.find(' ');
  const int slot = SlotArg(a.substr(0, sp));
  if (slot < 0) {
    s.Error("save needs a slot from 1 to 10 and a name (" + a + ")");
    return;
  }
  FirstShowing(s);
  PrepareSlots(s.g);
  std::string name = sp == std::string::npos ? std::string() : SlotNameFromUtf8(a.substr(sp + 1));
  if (name.size() > kSlotNameLength) name.resize(kSlotNameLength);
  if (SaveIntoSlot(s.g, slot, name)) {
    s.Flush();
    s.out << "saved: slot " << slot + 1 << " \"" << Utf8(name) << "\", turn " << s.g.TurnNumber << "\n";
  }
});

// load SLOT: the window's "&Load" with slot SLOT (1..10) chosen.
KV_PLAY_COMMAND("load", [](Script& s, const std::string& a) {
  const int slot = SlotArg(a);
  if (slot < 0) {
    s.Error("load needs a slot from 1 to 10 (" + a + ")");
    return;
  }
  FirstShowing(s);
  const SavedGameNames names = PrepareSlots(s.g);
  const std::string shown = Trim(names[static_cast<std::size_t>(slot)]);
  if (LoadFromSlot(s.g, slot, shown)) {
    s.Flush();
    s.out << "loaded: slot " << slot + 1 << " \"" << Utf8(shown) << "\", turn " << s.g.TurnNumber << "\n";
  }
});

// folder [DIR]: the program folder (slots, table, settings, reminders) becomes
// DIR, made when missing; without DIR the run's private temporary folder again.
KV_PLAY_COMMAND("folder", [](Script& s, const std::string& a) {
  static const std::filesystem::path privateFolder = s.g.programFolder;
  if (a.empty()) {
    s.g.programFolder = privateFolder;
    s.out << "folder: private\n";
    return;
  }
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::absolute(a, ec);
  if (!ec) std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    s.Error("folder cannot be used: " + a + (ec ? " (" + ec.message() + ")" : std::string()));
    return;
  }
  s.g.programFolder = dir;
  s.out << "folder: " << a << "\n";
});

// slots: the ten names as the window shows them.
KV_PLAY_COMMAND("slots", [](Script& s, const std::string&) {
  const SavedGameNames names = PrepareSlots(s.g);
  for (int k = 0; k < kSlotCount; ++k) s.out << "slot " << k + 1 << ": " << Utf8(ShownSlotName(names[static_cast<std::size_t>(k)])) << "\n";
});

// delete SLOT: the window's "&Delete Game".
KV_PLAY_COMMAND("delete", [](Script& s, const std::string& a) {
  const int slot = SlotArg(a);
  if (slot < 0) {
    s.Error("delete needs a slot from 1 to 10 (" + a + ")");
    return;
  }
  PrepareSlots(s.g);
  DeleteSlot(s.g, slot);
});

}  // namespace
}  // namespace kv::play
