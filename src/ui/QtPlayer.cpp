#include "ui/QtPlayer.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <cstdio>

#include "audio/Audio.h"
#include "program/Music.h"
#include "ui/AdvisorBox.h"
#include "ui/ColonyLink.h"
#include "ui/Latin1.h"
#include "ui/Registry.h"

namespace kv::ui {

namespace {
Game* g_game = nullptr;
QtPlayer* g_player = nullptr;

}  // namespace

Game& TheGame() { return *g_game; }
QtPlayer& ThePlayer() { return *g_player; }
void SetTheGame(Game* g, QtPlayer* p) {
  g_game = g;
  g_player = p;
}

void QtPlayer::ShowMessage(Int16 kind, const std::string& text, const std::string& picture) {
  ShowAdvisorBox(g_, kind, text, picture);
}

bool QtPlayer::AskYesNo(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Question, Q(title), Q(text), QMessageBox::Yes | QMessageBox::No, KeyWindow());
  return ExecDialog(box) == QMessageBox::Yes;
}

std::string QtPlayer::AskLine(const std::string& prompt, const std::string& title, const std::string& initial) {
  QInputDialog box(KeyWindow());
  box.setWindowTitle(Q(title));
  box.setLabelText(Q(prompt));
  box.setTextValue(Q(initial));
  if (ExecDialog(box) != QDialog::Accepted) return {};
  const QString s = box.textValue();
  // Texts of the game are 8-bit: characters that cannot be held are dropped.
  QString kept;
  for (QChar c : s)
    if (c.unicode() >= 32 && c.unicode() < 256) kept += c;
  return S(kept);
}

void QtPlayer::OpenWindow(WindowRequest request) {
  if (!OpenRegisteredWindow(g_, request))
    std::fprintf(stderr, "Kalvoris: window %s is not available.\n", RequestName(request).c_str());
}

bool QtPlayer::CanOpenWindow(WindowRequest request) { return WindowOpeners().count(request) != 0; }

void QtPlayer::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (IsTrue(g_.ModalWait) && !g_.Ending) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtPlayer::WaitForEvents(const std::function<bool()>& stillWaiting) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (stillWaiting() && !g_.Ending) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtPlayer::PlaySound(const std::string& fileName) { audio::PlayWave(g_.GamePath(fileName).string()); }

void QtPlayer::Refresh(ScreenPart part) {
  if (refreshHook) refreshHook(part);
}

void QtPlayer::DrawColonyMap(int colonyIndex) {
  if (drawMapHook) drawMapHook(colonyIndex);
}

void QtPlayer::HoldColonyScreen() { ui::HoldColonyScreen(); }

void QtPlayer::ReleaseColonyScreen() { ui::ReleaseColonyScreen(g_, true); }

void HideEveryWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->hide();
}

bool QtPlayer::EndProgram() {
  if (endProgramHook) return endProgramHook();
  // No colony screen yet (the start-up, the first main menu): the same end.
  if (g_.Ending) return true;
  if (!g_.TempVariant2.IsText(std::string(Marker::ForceQuit)) &&
      !AskYesNo("Are you sure you want to quit?", "Kalvoris"))
    return false;
  EndMusic(g_);
  if (g_.SkipFarewell == 0) OpenWindow(WindowId::Farewell);
  if (g_.Ending) return true;  // ended while the farewell box was up (a signal)
  g_.Ending = true;
  HideEveryWindow();
  QCoreApplication::exit(0);
  return true;
}

}  // namespace kv::ui
