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

namespace {

void Normalise(Bool16& f) { f = NormalFlag(f); }
template <class... F> void Normalise(Bool16& f, F&... rest) {
  Normalise(f);
  Normalise(rest...);
}
void Normalise(SectorFlags& s) {
  for (int i = 0; i < kSectorCount; ++i) Normalise(s[i]);
}
template <std::size_t N> void Normalise(std::array<Bool16, N>& a) {
  for (Bool16& f : a) Normalise(f);
}
template <class V> void NormaliseVessel(V& v) {
  Normalise(v.Exists, v.Moving);
  Normalise(v.Sector);
  Normalise(v.Dest.Sector);
}
template <class V> void NormaliseVessels(std::vector<V>& arr) {
  for (V& v : arr) NormaliseVessel(v);
}
template <class C> void NormaliseRivals(std::vector<C>& arr) {
  for (C& c : arr) Normalise(c.Exists);
}

}  // namespace

void NormaliseFlags(GameState& s) {
  StoryFlags& st = s.StoryState;
  Normalise(st.OnceInhabited, st.TerraformOffered, st.MetAASA, st.BoredomWarned, st.MetSEAM, st.MetURF,
            st.AliensFound, st.AASAScanGiven, st.AlienHistoryReport, st.TerraformDone, st.SEAMEventStarted,
            st.ArraysNEDestroyed, st.ArraysCentralDestroyed, st.VirusOver, st.VirusActive);
  Fleet& f = s.PlayerFleet;
  NormaliseVessels(f.Transports);
  NormaliseVessels(f.Carriers);
  NormaliseVessels(f.Probes);
  NormaliseVessels(f.Escorts);
  NormaliseVessels(f.StealthFighters);
  NormaliseVessels(f.Dreadnoughts);
  for (Colony& c : s.Colonies) {
    Normalise(c.ReproductionAllowed, c.Offline);
    Normalise(c.Sector);
  }
  Normalise(s.AutoTurn, s.MonetaryGovernment, s.EducationCampaign, s.AntiCrimeCampaign, s.BloodDrive,
            s.AnnualCelebration, s.IncomeTax, s.BuildMode, s.DestroyMode, s.PlacingCapturedColony,
            s.FirstColonySlotUsed, s.StartingBuildingsPlaced, s.StartingPeopleGiven, s.GameInitialized,
            s.SoundEffectsOn, s.MusicOn, s.BackdropsOn, s.SkipFarewell, s.SpareFlag, s.ModalWait);
  Normalise(s.TerraformNotes);
  Normalise(s.NovaWarned, s.NovaWarned50, s.NovaWarned6, s.SEAMLeaderThreat, s.ArraysFired, s.ArraysWarned,
            s.AASAUprisingDone, s.VirusAnnounced, s.VirusDeathsTold, s.VirusReminded);
  Normalise(s.StarDestroyerNotes);
  Normalise(s.NovaEarlyWarned);
  NormaliseRivals(s.AASAColonies);
  NormaliseRivals(s.SEAMColonies);
  NormaliseRivals(s.AlienColonies);
  Normalise(s.RebelBase.Exists);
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
