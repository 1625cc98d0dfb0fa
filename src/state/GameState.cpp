#include "state/GameState.h"

#include "state/Game.h"

namespace kv {

int GameState::FindColonyFirst(const std::string& name) const {
  for (int i = 0; i <= ColonyUpper && i < static_cast<int>(Colonies.size()); ++i)
    if (Colonies[i].Name == name) return i;
  return -1;
}

int GameState::FindColonyLast(const std::string& name) const {
  int found = -1;
  for (int i = 0; i <= ColonyUpper && i < static_cast<int>(Colonies.size()); ++i)
    if (Colonies[i].Name == name) found = i;
  return found;
}

int GameState::SelectedColonyFirst() const {
  const int i = FindColonyFirst(SelectedColonyName);
  return i < 0 ? 0 : i;
}

int GameState::SelectedColonyLast() const {
  const int i = FindColonyLast(SelectedColonyName);
  return i < 0 ? 0 : i;
}

std::filesystem::path Game::GamePath(const std::string& name) const {
  std::string n = name;
  while (!n.empty() && (n.front() == '\\' || n.front() == '/')) n.erase(n.begin());
  for (char& c : n)
    if (c == '\\') c = '/';
  return programFolder / n;
}

}  // namespace kv
