#include "shell/Startup.h"

#include "shell/Music.h"
#include "shell/Reminders.h"
#include "shell/Settings.h"

namespace kv {

Int16 CommandLineSwitch(const std::string& wholeCommandLine) { return wholeCommandLine == "/w" ? 1 : 0; }

void PrepareStartupMusic(Game& g) {
  // The songs and play lists themselves come with the music; here only the
  // list is drawn, once per run.
  if (g.CurrentPlayList == 0) {
    g.rng.ReseedFromClock();
    g.CurrentPlayList = static_cast<Int16>(static_cast<int>(IntFloor(4.0 * g.rng.Rnd())) + 1);
  }
}

void StartupBeforeSlides(Game& g) {
  PrepareStartupMusic(g);
  EnsureRemindersFile(g);
  ShowReminder(g, kReminderWelcome, WelcomeReminderText());
}

void StartupSettings(Game& g) {
  g.ButtonStyleFile = std::string(kDefaultButtonStyle);
  g.MusicOn = kTrue;
  ApplyMusicSetting(g);  // the chosen list's first tick: the suite
  LoadSettings(g);
}

}  // namespace kv
