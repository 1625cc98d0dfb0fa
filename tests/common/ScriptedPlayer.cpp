/*
 * Plays the part of the player for rules that run without windows. Each call from the game becomes
 * a line in one shared log, so tests can check order as well as content. Questions are answered
 * from queues, and waits are ended in ProcessEvents, so nothing blocks. TestGame ties a game to
 * such a player and gives it a folder of its own.
 */
#include "common/ScriptedPlayer.h"

#include <filesystem>
#include <random>

#include "state/Windows.h"

namespace kv::test {

namespace {
const char* PartName(ScreenPart p) {
  switch (p) {
    case ScreenPart::ResourcePanel: return "ResourcePanel";
    case ScreenPart::ColonyMap: return "ColonyMap";
    case ScreenPart::ColonyList: return "ColonyList";
    case ScreenPart::TurnCounter: return "TurnCounter";
  }
  return "?";
}
}  // namespace

void ScriptedPlayer::ShowMessage(Int16 kind, const std::string& text, const std::string& picture) {
  log.push_back("message " + std::to_string(kind) + " " + picture + ": " + text);
}

bool ScriptedPlayer::AskYesNo(const std::string& text, const std::string&) {
  bool a = defaultYes;
  if (!yesNoAnswers.empty()) {
    a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
  }
  log.push_back("ask: " + text + (a ? " -> yes" : " -> no"));
  return a;
}

// An empty queue sets Ending as well as returning an empty line, since a caller that repeats its
// question until answered would otherwise never stop.
std::string ScriptedPlayer::AskLine(const std::string& prompt, const std::string&, const std::string&) {
  if (lineAnswers.empty()) {
    // Nothing left to type: the player closes the program at the box (a name
    // box asks until it gets an answer).
    log.push_back("line: " + prompt + " -> (closed)");
    g_.Ending = true;
    return {};
  }
  std::string a = lineAnswers.front();
  lineAnswers.pop_front();
  log.push_back("line: " + prompt + " -> " + a);
  return a;
}

void ScriptedPlayer::OpenWindow(WindowRequest request) {
  // Logged before the hook runs, so whatever the hook causes comes after the window's own line.
  log.push_back("window: " + RequestName(request));
  if (onOpenWindow) onOpenWindow(g_, request);
}

void ScriptedPlayer::ProcessEvents() {
  ++processEventsCalls;
  // A hook replaces the default closing entirely. It has to clear ModalWait or TempVariant itself,
  // or the wait goes on.
  if (onProcessEvents) {
    onProcessEvents(g_);
    return;
  }
  if (g_.ModalWait == kTrue) {
    log.push_back("close: waited window");
    g_.ModalWait = kFalse;
  }
  // The colony defence window is waited on through TempVariant.
  if (std::holds_alternative<bool>(g_.TempVariant.v) && g_.TempVariant.Truth()) {
    log.push_back("close: waited window");
    g_.TempVariant = false;
  }
}

void ScriptedPlayer::PlaySound(const std::string& fileName) { log.push_back("sound: " + fileName); }

void ScriptedPlayer::Refresh(ScreenPart part) { log.push_back(std::string("refresh: ") + PartName(part)); }

void ScriptedPlayer::DrawColonyMap(int colonyIndex) { log.push_back("map: " + std::to_string(colonyIndex)); }

void ScriptedPlayer::HoldColonyScreen() { log.push_back("screen: hold"); }

void ScriptedPlayer::ReleaseColonyScreen() { log.push_back("screen: release"); }

bool ScriptedPlayer::EndProgram() {
  // A forced end ignores allowEnd. A refused one is still logged but leaves Ending untouched.
  const bool forced = g_.TempVariant2.IsText("Force Quit");
  log.push_back(forced ? "end: forced" : "end");
  if (!forced && !allowEnd) return false;
  g_.Ending = true;
  return true;
}

std::vector<std::string> ScriptedPlayer::Lines(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& l : log)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

TestGame::TestGame(std::uint64_t seed) {
  g.rng.Seed(seed);
  g.rng.SetFixed(true);
  // The game keeps a pointer to the player beside it, so a TestGame must stay where it was built.
  g.ui = &player;
  std::random_device rd;
  // The random part keeps apart games that share the default seed.
  auto dir = std::filesystem::temp_directory_path() / ("kvtest-" + std::to_string(rd()) + std::to_string(seed));
  std::filesystem::create_directories(dir);
  folder = dir.string();
  g.programFolder = dir;
}

TestGame::~TestGame() {
  std::error_code ec;
  // The error_code form reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(folder, ec);
}

}  // namespace kv::test
