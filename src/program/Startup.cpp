#include "program/Startup.h"

#include "program/Music.h"
#include "program/Reminders.h"
#include "program/Settings.h"

namespace kv {

Int16 CommandLineSwitch(const std::string& wholeCommandLine) { return wholeCommandLine == "/w" ? 1 : 0; }

void PrepareStartupMusic(Game& g) {
  PrepareMusic(g);    // the songs copied, the four lists filled
  ChoosePlayList(g);  // when none is chosen yet, one drawn at random
}

void StartupBeforeSlides(Game& g) {
  PrepareStartupMusic(g);
  EnsureRemindersFile(g);
  ShowReminder(g, kReminderWelcome, WelcomeReminderText());
}

void StartupSettings(Game& g) {
  g.ButtonStyleFile = std::string(kDefaultButtonStyle);
  g.MusicOn = kTrue;
  if (g.CurrentPlayList >= 1 && g.CurrentPlayList <= 4)
    PlayListNumber(g, g.CurrentPlayList).PlayTheList(g);  // the list's first tick: the suite
  LoadSettings(g);
}

}  // namespace kv
