/*
 * Keeps one flag per reminder in a small binary file of fixed-size records and opens the reminder
 * window only while a reminder's flag is false. The flag is read from disk at each showing, so
 * deleting the file brings the reminders back. Reading takes a missing or short file as flag 0,
 * while writing creates the file first. The reminder texts are built on first use and handed out
 * by reference.
 */
#include "shell/Reminders.h"

#include <array>
#include <fstream>

#include "shell/Interaction.h"

namespace kv {

std::filesystem::path RemindersFile(const Game& g) { return g.GamePath("\\messages"); }

bool EnsureRemindersFile(const Game& g) {
  const auto path = RemindersFile(g);
  std::error_code ec;
  // An existing file is left as it is, whatever its size; a short one is dealt with by the reader,
  // which returns 0 past its end.
  if (std::filesystem::exists(path, ec)) return true;
  // Twenty whole records: the flag (16-bit little-endian 0) and 98 bytes of
  // filler, zero.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::array<char, kReminderRecordSize> record{};
  for (int n = 1; n <= kReminderRecords; ++n) out.write(record.data(), record.size());
  return static_cast<bool>(out);
}

Int16 ReadReminderFlag(const Game& g, int n) {
  if (n < 1 || n > kReminderRecords) return 0;
  std::ifstream in(RemindersFile(g), std::ios::binary);
  if (!in) return 0;
  // Reminders count from 1 and records from byte 0, so reminder 3 starts two record lengths into
  // the file.
  in.seekg(static_cast<std::streamoff>(n - 1) * kReminderRecordSize);
  unsigned char b[2] = {0, 0};
  in.read(reinterpret_cast<char*>(b), 2);
  if (in.gcount() != 2) return 0;
  // Joined as unsigned first: the bytes FF FF give 65535, which becomes -1 as an Int16.
  return static_cast<Int16>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

bool WriteReminderFlag(const Game& g, int n, Int16 flag) {
  if (n < 1 || n > kReminderRecords) return false;
  const auto path = RemindersFile(g);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !EnsureRemindersFile(g)) return false;
  // Opened for reading as well as writing because output alone would empty the file and lose the
  // other flags. This mode does not create a file, hence the check before it.
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!f) return false;
  f.seekp(static_cast<std::streamoff>(n - 1) * kReminderRecordSize);
  const auto u = static_cast<std::uint16_t>(flag);
  const char b[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  f.write(b, 2);
  return static_cast<bool>(f);
}

bool ShowReminder(Game& g, int n, const std::string& text) {
  if (IsTrue(ReadReminderFlag(g, n))) return false;
  // Number and text are stored before the window opens, so they are in place when its code runs.
  g.MessageKind = static_cast<Int16>(n);
  g.MessageText = text;
  OpenWindow(g, WindowId::Reminder);
  return true;
}

const std::string& WelcomeReminderText() {
  static const std::string t =
      "Welcome to Kalvoris.  This game works best in 640x480 resolution, with small fonts and high color "
      "(16 bit) or true color.  To change them, open your desktop's display settings (on most desktops, "
      "right-click the desktop and choose Display Settings).  From time to "
      "time more messages like this one will come up to explain a new screen.  Tick the box below if you "
      "do not want to see one again.  If you would like to see them all again, delete the file called "
      "'messages' in the game's folder.  Have fun!";
  return t;
}

const std::string& ColonyScreenReminderText() {
  static const std::string t =
      "This is the screen in Kalvoris that you will spend most of your time in.  The buildings of your "
      "colony are in the centre; click an empty piece of ground to build there.  At the far left are "
      "your resources: people, money, food, air, power and ore, and below them the counts of your "
      "vessels.  Above the map the labels tell you which colony and which planet you are looking at; "
      "choose another colony from the colony list.  The watch at the bottom runs the time: the single "
      "arrow plays one turn, the double arrow turns automatic turns on and off, and the speed bar sets "
      "how fast automatic turns go.  That is about it - have fun!";
  return t;
}

const std::string& FactoryReminderText() {
  static const std::string t =
      "Factories manufacture vessels, or luxury items.  Luxury items increase the happiness rating for you "
      "colony.  As you research more things, more will be able to be manufactured.";
  return t;
}

}  // namespace kv
