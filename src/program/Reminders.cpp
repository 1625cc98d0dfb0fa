/*
 * Keeps one "do not show" flag per reminder in a file of fixed-size records and opens the reminder
 * window when the flag allows it. Reading and writing both load the whole file into a string and
 * find record n at byte (n - 1) * 100, so record 3 starts at byte 200. ShowReminder relies on the
 * reader returning 0 for whatever it cannot read, which means a reminder appears when in doubt.
 * The texts at the end are passed in by the caller.
 */
#include "program/Reminders.h"

#include <string>

#include "player/Interaction.h"
#include "state/FileKit.h"
#include "state/Windows.h"

namespace kv {

std::filesystem::path RemindersFile(const Game& g) { return g.GamePath("\\messages"); }

namespace {
// The reminders file as it stands, or nothing when there is no regular file.
bool ReadReminders(const Game& g, std::string& bytes) {
  // Every result other than Ok becomes false, so callers cannot tell a missing file from one that
  // failed to read.
  return ReadRegularFile(RemindersFile(g), 1 << 20, bytes) == ReadResult::Ok;
}
}  // namespace

bool EnsureRemindersFile(const Game& g) {
  const auto path = RemindersFile(g);
  std::error_code ec;
  const auto st = std::filesystem::symlink_status(path, ec);
  // symlink_status does not follow links, so a link or directory of this name counts as existing
  // and gives false. An existing regular file is left untouched, even a short one.
  if (std::filesystem::exists(st)) return std::filesystem::is_regular_file(st);
  // Twenty whole records: the flag (16-bit little-endian 0) and 98 bytes of
  // filler, zero.
  return ReplaceFile(path, std::string(static_cast<std::size_t>(kReminderRecords) * kReminderRecordSize, '\0'));
}

Int16 ReadReminderFlag(const Game& g, int n) {
  if (n < 1 || n > kReminderRecords) return 0;
  std::string bytes;
  if (!ReadReminders(g, bytes)) return 0;
  const std::size_t at = static_cast<std::size_t>(n - 1) * kReminderRecordSize;
  // Both flag bytes must be present: record 4 starts at 300, so the file needs at least 302 bytes.
  if (bytes.size() < at + 2) return 0;
  return GetI16At(reinterpret_cast<const unsigned char*>(bytes.data() + at));
}

bool WriteReminderFlag(const Game& g, int n, Int16 flag) {
  if (n < 1 || n > kReminderRecords) return false;
  std::string bytes;
  // Starting from an empty string also sets the flags of the other records back to 0.
  if (!ReadReminders(g, bytes)) bytes.clear();  // what is not a file is replaced by one
  const std::size_t whole = static_cast<std::size_t>(kReminderRecords) * kReminderRecordSize;
  // Only grows the string: a short file keeps its bytes and gains zeros up to 2000, and a longer
  // one keeps its tail. The write below therefore stays in bounds for n up to 20.
  if (bytes.size() < whole) bytes.resize(whole, '\0');
  PutI16At(reinterpret_cast<unsigned char*>(bytes.data() + static_cast<std::size_t>(n - 1) * kReminderRecordSize),
           flag);
  return ReplaceFile(RemindersFile(g), bytes);
}

bool ShowReminder(Game& g, int n, const std::string& text) {
  // A number outside 1 to 20 reads as 0 and so does not suppress the reminder.
  if (IsTrue(ReadReminderFlag(g, n))) return false;
  g.MessageKind = static_cast<Int16>(n);
  g.MessageText = text;
  OpenWindow(g, WindowId::Reminder);
  return true;
}

const std::string& WelcomeReminderText() {
  // Static, so the returned reference stays valid after the call.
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
