/*
 * Passes the rules' requests to the interface in g.ui and falls back to default answers or to
 * doing nothing when there is none. Calls that may run a nested event loop check Ending before and
 * after it, because the program can end while a box is open; GameEnded then unwinds the asking
 * rule. Sounds and redraws skip that check.
 */
#include "player/Interaction.h"

#include "state/Windows.h"

namespace kv {

bool PlayerInterface::CanOpenWindow(WindowRequest) { return true; }

void CheckEnding(const Game& g) {
  if (g.Ending) throw GameEnded{};
}

void ShowMessage(Game& g, Int16 kind, const std::string& text, const std::string& picture) {
  // Stored before the first check, so the request stays in g even when that check throws or no
  // interface exists.
  g.MessageKind = kind;
  g.MessageText = text;
  g.MessagePicture = picture;
  CheckEnding(g);
  if (g.ui) g.ui->ShowMessage(kind, text, picture);
  CheckEnding(g);
}

bool AskYesNo(Game& g, const std::string& text, const std::string& title) {
  CheckEnding(g);
  const bool yes = g.ui ? g.ui->AskYesNo(text, title) : false;
  CheckEnding(g);
  return yes;
}

std::string AskLine(Game& g, const std::string& prompt, const std::string& title, const std::string& initial) {
  CheckEnding(g);
  std::string s = g.ui ? g.ui->AskLine(prompt, title, initial) : initial;
  CheckEnding(g);
  return s;
}

void OpenWindow(Game& g, WindowId id) { OpenWindow(g, id, WindowMode::Show); }

void OpenWindow(Game& g, WindowId id, WindowMode mode) {
  CheckEnding(g);
  if (g.ui) g.ui->OpenWindow({id, mode});
  CheckEnding(g);
}

void WaitWhile(Game& g, const std::function<bool()>& busy) {
  // The body comes before the test: with busy already false, events still get one pass.
  do {
    CheckEnding(g);
    if (g.ui) g.ui->WaitForEvents(busy);
    CheckEnding(g);
    if (!g.ui) break;  // nobody could ever clear the flag
  } while (busy());
}

void WaitWhileBusy(Game& g) {
  WaitWhile(g, [&g] { return IsTrue(g.ModalWait); });
}

void PlaySoundEffect(Game& g, const std::string& fileName) {
  if (IsTrue(g.SoundEffectsOn) && g.ui) g.ui->PlaySound(fileName);
}

void RefreshScreen(Game& g, ScreenPart part) {
  if (g.ui) g.ui->Refresh(part);
}

void DrawColonyMap(Game& g, int colonyIndex) {
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g.Colonies.size())) return;
  if (g.ui) g.ui->DrawColonyMap(colonyIndex);
}

bool CanOpenWindow(const Game& g, WindowId id) { return g.ui && g.ui->CanOpenWindow(id); }

void DisableColonyScreen(Game& g) {
  if (g.ui) g.ui->HoldColonyScreen();
}

void EnableColonyScreen(Game& g) {
  if (g.ui) g.ui->ReleaseColonyScreen();
}

void AddEvent(Game& g, const std::string& text) { g.Events.AddEvent(g.Turns(), text); }

void UnloadColonyScreen(Game& g) {
  CheckEnding(g);
  // Without an interface nobody can refuse, so the program ends. Ending is set before the throw so
  // that later checks throw as well.
  if (!g.ui || g.ui->EndProgram()) {
    g.Ending = true;
    throw GameEnded{};
  }
}

void ForceQuit(Game& g) {
  g.TempVariant2 = std::string(Marker::ForceQuit);
  UnloadColonyScreen(g);
  // Reached only when EndProgram returned false; otherwise the unload has already thrown.
  g.Ending = true;  // a forced quit cannot be refused
  throw GameEnded{};
}

}  // namespace kv
