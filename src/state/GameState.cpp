#include "state/GameState.h"

#include "state/Game.h"
#include "state/SavedLayout.h"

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

namespace {

void Normalise(Bool16& f) { f = NormalFlag(f); }
template <class... F> void Normalise(Bool16& f, F&... rest) {
  Normalise(f);
  Normalise(rest...);
}
template <std::size_t N> void Normalise(std::array<Bool16, N>& a) {
  for (Bool16& f : a) Normalise(f);
}

// The saved layout walked for its flags: each value it marks as a flag is
// brought back to -1 or 0, every other value is left alone.
struct FlagNormaliser : saved::LayoutWalk {
  void Flag(Int16& v) { Normalise(v); }
};

}  // namespace

void NormaliseFlags(GameState& s) {
  // The saved flags, as the saved layout marks them.
  FlagNormaliser saved;
  SavedLayout(saved, static_cast<SavedState&>(s));
  // The session's flags, which no slot keeps.
  Normalise(s.BuildMode, s.DestroyMode, s.PlacingCapturedColony, s.SkipFarewell, s.ModalWait);
  Normalise(s.OccupiedSectors);
  Normalise(s.EquipFromCombat, s.RefillVessels, s.LobbyActive);
  for (RosterShip& r : s.EnemyRoster) Normalise(r.Present, r.Alive);
  for (CombatVessel& c : s.CombatVessels) Normalise(c.Present, c.Alive);
}

std::filesystem::path Game::GamePath(const std::string& name) const {
  std::string n = name;
  while (!n.empty() && (n.front() == '\\' || n.front() == '/')) n.erase(n.begin());
  for (char& c : n)
    if (c == '\\') c = '/';
  return programFolder / n;
}

}  // namespace kv
