// kv_play: the start-up's set-up and the first-time reminders, headless. The
// reminder window is the scripted player's: it is noted, and "reminder N off"
// ticks its box as the player would.
#include "PlayCommands.h"
#include "program/Reminders.h"
#include "program/Startup.h"

namespace kv::play {
namespace {

const std::string& ReminderText(int n) {
  static const std::string none;
  switch (n) {
    case kReminderWelcome: return WelcomeReminderText();
    case kReminderColonyScreen: return ColonyScreenReminderText();
    case kReminderFactories: return FactoryReminderText();
    default: return none;
  }
}

KV_PLAY_COMMAND("startup", [](Script& s, const std::string& a) {
  // The rest of the line is the whole command line ("/w", or nothing).
  if (s.g.WorldExists()) {
    s.Error("startup: the start-up comes before the main menu; a world exists already");
    return;
  }
  s.g.WSwitch = CommandLineSwitch(a);
  StartupBeforeSlides(s.g);
  StartupSettings(s.g);
  s.Flush();
  if (s.g.MessageKind == kReminderWelcome && !s.g.MessageText.empty()) {
    s.out << "reminder 1: shown, \"" << s.g.MessageText.substr(0, s.g.MessageText.find(".  ") + 1) << "\"\n";
    s.g.MessageText.clear();
  }
  s.out << "startup: WSwitch " << s.g.WSwitch << ", " << StartupSlideCount(s.g) << " slides, play list "
        << s.g.CurrentPlayList << ", MusicOn " << s.g.MusicOn << ", SoundEffectsOn " << s.g.SoundEffectsOn
        << ", ButtonStyleFile " << s.g.ButtonStyleFile << "\n";
});

KV_PLAY_COMMAND("reminder", [](Script& s, const std::string& a) {
  const auto w = Words(a);
  int n = 0;
  if (w.empty() || !WholeNumber(w[0], n)) n = 0;
  if (n < 1 || n > kReminderRecords) {
    s.Error("reminder: a number from 1 to 20, then show, off or on");
    return;
  }
  // Only the reminders that the game shows have a window and its box.
  if (ReminderText(n).empty()) {
    s.Error("reminder " + std::to_string(n) + ": the game shows only reminders " +
            std::to_string(kReminderWelcome) + ", " + std::to_string(kReminderColonyScreen) + " and " +
            std::to_string(kReminderFactories));
    return;
  }
  const std::string what = w.size() > 1 ? w[1] : "show";
  if (what == "off" || what == "on") {
    WriteReminderFlag(s.g, n, what == "off" ? 1 : 0);
  } else if (what == "show") {
    const bool shown = ShowReminder(s.g, n, ReminderText(n));
    s.Flush();
    if (!shown) {
      s.out << "reminder " << n << ": turned off, not shown\n";
    } else {
      const std::string& t = s.g.MessageText;
      s.out << "reminder " << s.g.MessageKind << ": shown, \"" << t.substr(0, t.find(".  ") + 1) << "\"\n";
    }
    return;
  } else {
    s.Error("reminder: show, off or on");
    return;
  }
  s.out << "reminder " << n << ": flag " << ReadReminderFlag(s.g, n) << "\n";
});

}  // namespace
}  // namespace kv::play
