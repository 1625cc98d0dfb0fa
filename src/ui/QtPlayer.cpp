#include "ui/QtPlayer.h"

#include <QApplication>
#include <cstdio>

#include "audio/Audio.h"
#include "player/Interaction.h"
#include "program/Music.h"
#include "ui/AdvisorBox.h"
#include "ui/BGScene.h"
#include "ui/ColonyLink.h"
#include "ui/Latin1.h"
#include "ui/QuestionBox.h"
#include "ui/Registry.h"

namespace kv::ui {

namespace {
// Both are borrowed, not owned. SetTheGame must run before TheGame or ThePlayer, which dereference
// them.
Game* g_game = nullptr;
QtPlayer* g_player = nullptr;

}  // namespace

Game& TheGame() { return *g_game; }
Game* TheGameIfAny() { return g_game; }
QtPlayer& ThePlayer() { return *g_player; }
void SetTheGame(Game* g, QtPlayer* p) {
  g_game = g;
  g_player = p;
}

QtPlayer::QtPlayer(Game& g) : exitProgram([] { QCoreApplication::exit(0); }), g_(g) {}

void QtPlayer::ShowMessage(Int16 kind, const std::string& text, const std::string& picture) {
  ShowAdvisorBox(g_, kind, text, picture);
}

bool QtPlayer::AskYesNo(const std::string& text, const std::string& title) {
  return AskQuestionBox(g_, text, title);
}

std::string QtPlayer::AskLine(const std::string& prompt, const std::string& title, const std::string& initial) {
  return AskLineBox(g_, prompt, title, initial);
}

void QtPlayer::OpenWindow(WindowRequest request) {
  if (!OpenRegisteredWindow(g_, request))
    std::fprintf(stderr, "Kalvoris: window %s is not available.\n", RequestName(request).c_str());
}

bool QtPlayer::CanOpenWindow(WindowRequest request) { return WindowOpeners().count(request) != 0; }

void QtPlayer::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // The second pass sleeps until an event comes, so a loop that polls during a modal wait does not
  // spin.
  if (IsTrue(g_.ModalWait) && !g_.Ending) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtPlayer::WaitForEvents(const std::function<bool()>& stillWaiting) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Asked after the first pass, because that pass may have met the condition; blocking then could
  // last until some unrelated event. Only one blocking pass is made, so the caller has to loop.
  if (stillWaiting() && !g_.Ending) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtPlayer::PlaySound(const std::string& fileName) { audio::PlayWave(g_.GamePath(fileName).string()); }

void QtPlayer::Refresh(ScreenPart part) {
  if (ColonyScreenLink* c = ColonyScreenLinkOf()) c->Refresh(part);
}

void QtPlayer::DrawColonyMap(int colonyIndex) {
  if (ColonyScreenLink* c = ColonyScreenLinkOf()) c->DrawColonyMap(colonyIndex);
}

// The ui:: prefix picks the free function; without it the method would call itself forever.
void QtPlayer::HoldColonyScreen() { ui::HoldColonyScreen(); }

void QtPlayer::ReleaseColonyScreen() { ui::ReleaseColonyScreen(g_, true); }

void HideEveryWindow() {
  // The game windows first, the top one first: each wait on one returns.
  const QList<QWidget*> windows = GameWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (!(*it)->isHidden()) (*it)->hide();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->hide();
}

void EndFromOutside(Game& g) {
  if (g.Ending) return;
  // A battle waiting for the player's decision is never skipped.
  if (BattleWaits()) return;
  // With a game: the colony screen's close, which asks first.
  if (QWidget* c = ColonyScreen(); c && g.GameRunning()) {
    c->close();
    return;
  }
  // Before there is a game: the program ends, nothing to ask.
  g.SkipFarewell = kTrue;
  try {
    ForceQuit(g);
  } catch (const GameEnded&) {
  }
}

bool EndTheProgram(Game& g, const std::function<void()>& exit) {
  if (g.Ending) return true;
  if (!g.TempVariant2.IsText(std::string(Marker::ForceQuit))) {
    bool yes = false;
    try {
      yes = kv::AskYesNo(g, "Are you sure you want to quit?", "Kalvoris");
    } catch (const GameEnded&) {
      return true;
    }
    if (!yes) return false;
  }
  StopAutoTurns();
  EndMusic(g);
  if (!IsTrue(g.SkipFarewell)) {
    try {
      kv::OpenWindow(g, WindowId::Farewell);
    } catch (const GameEnded&) {
      return true;  // ended while the farewell box was up (a signal): done
    }
  }
  // Set before the windows are hidden, so that waits woken by the hiding find the game ended.
  g.Ending = true;
  // Every window goes; the waits and modal boxes still open return, and the
  // rules stop at their next step.
  HideEveryWindow();
  if (exit) exit();
  return true;
}

bool QtPlayer::EndProgram() { return EndTheProgram(g_, exitProgram); }

}  // namespace kv::ui
