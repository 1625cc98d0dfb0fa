// First-time reminders: a longer explanation the first times the player meets
// a screen, until the player ticks "Don't show this message again". One flag
// per reminder lives in the reminders file "messages" of the program folder.
#pragma once

#include <string>

#include "state/Game.h"

namespace kv {

// The reminders the game shows (record numbers of the reminders file).
inline constexpr int kReminderWelcome = 1;
inline constexpr int kReminderColonyScreen = 3;
inline constexpr int kReminderFactories = 4;
inline constexpr int kReminderRecords = 20;
inline constexpr int kReminderRecordSize = 100;

// The reminders file: program folder followed by "\messages".
std::filesystem::path RemindersFile(const Game& g);
// Creates the file with twenty records, every flag 0 (show), when there is no
// file named "messages" yet. Returns false when it could not be written.
bool EnsureRemindersFile(const Game& g);
// The flag of record n (1..20): 0 show, 1 do not show again. A missing or
// short file, or a record number out of range, reads as 0.
Int16 ReadReminderFlag(const Game& g, int n);
// Writes the flag of record n; the file is created when missing. False when it
// could not be written (the reminder then simply shows again next time).
bool WriteReminderFlag(const Game& g, int n, Int16 flag);

// Shows reminder n with `text` unless the player turned it off: sets
// MessageKind := n and MessageText := text, then opens the reminder window
// "Form9" modally. Returns true when the reminder was shown.
bool ShowReminder(Game& g, int n, const std::string& text);

// The texts of the three reminders.
const std::string& WelcomeReminderText();
const std::string& ColonyScreenReminderText();
const std::string& FactoryReminderText();

}  // namespace kv
