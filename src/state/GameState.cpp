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
class FlagNormaliser {
 public:
  static constexpr bool kFiles = false;
  static constexpr bool kReading = false;

  void Begin(const std::string&, std::size_t, int) {}
  void Rec(int) {}
  void End() {}
  void I16(std::string_view, Int16&) {}
  void Flag(Int16& v) { Normalise(v); }
  void I32(std::string_view, Int32&) {}
  void Byte(std::string_view, std::uint8_t&) {}
  void Str(std::string_view, Text&) {}
  void Fixed(std::string_view, Text&, std::size_t) {}
  void Money(std::string_view, Currency&) {}
  void BeginObject(std::string_view) {}
  void EndObject() {}
  void BeginArray(std::string_view, std::size_t) {}
  void EndArray() {}
  // Every entry the array holds, whatever its upper index says.
  template <class T>
  int Entries(std::vector<T>& arr, Int16&, const std::string&, const char*, const char*) {
    return static_cast<int>(arr.size());
  }
  template <class T>
  T& Entry(std::vector<T>& arr, int j) {
    return arr[static_cast<std::size_t>(j)];
  }
  template <class T>
  void Range(const T&, long long, long long, const char*) {}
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
