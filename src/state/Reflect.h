// Field-by-field reflection of the game state by the records' own names, for
// the headless driver's dump (JSON) and its `set PATH VALUE`.
#pragma once

#include <string>
#include <vector>

#include "state/GameState.h"

namespace kv {

// A visitor gets: Field(name, Int16&), Field(name, Int32&), Field(name, Text&),
// Field(name, std::uint8_t&), Field(name, double-like Currency&),
// Field(name, Tagged&), BeginObject(name)/EndObject(), BeginArray(name, size)/EndArray().
// A name is empty for array elements.
template <class V> void Reflect(V& v, SectorFlags& s) {
  v.Field("NorthWest", s.NorthWest); v.Field("SouthWest", s.SouthWest); v.Field("NorthEast", s.NorthEast);
  v.Field("SouthEast", s.SouthEast); v.Field("Central", s.Central); v.Field("SouthPolar", s.SouthPolar);
  v.Field("NorthPolar", s.NorthPolar);
}
template <class V, class T> void Obj(V& v, const char* name, T& t) {
  v.BeginObject(name);
  Reflect(v, t);
  v.EndObject();
}
template <class V, class T> void Arr(V& v, const char* name, std::vector<T>& a) {
  v.BeginArray(name, a.size());
  for (auto& e : a) Obj(v, "", e);
  v.EndArray();
}
template <class V, class T, std::size_t N> void ArrField(V& v, const char* name, std::array<T, N>& a) {
  v.BeginArray(name, N);
  for (auto& e : a) v.Field("", e);
  v.EndArray();
}
template <class V, class T, std::size_t N> void ArrObj(V& v, const char* name, std::array<T, N>& a) {
  v.BeginArray(name, N);
  for (auto& e : a) Obj(v, "", e);
  v.EndArray();
}
template <class V> void Reflect(V& v, RosterShip& r) {
  v.Field("Present", r.Present); v.Field("Alive", r.Alive); v.Field("ShipType", r.ShipType);
  v.Field("HitPoints", r.HitPoints);
}
template <class V> void Reflect(V& v, CombatVessel& c) {
  v.Field("Present", c.Present); v.Field("Alive", c.Alive); v.Field("ShipType", c.ShipType);
  v.Field("Spare", c.Spare); v.Field("Armor", c.Armor); v.Field("Shields", c.Shields);
  ArrField(v, "LeftWeaponPower", c.LeftWeaponPower); ArrField(v, "RightWeaponPower", c.RightWeaponPower);
}
template <class V> void Reflect(V& v, Destination& d) {
  v.Field("Colony", d.Colony); v.Field("Planet", d.Planet); Obj(v, "Sector", d.Sector);
  v.Field("DistanceLeft", d.DistanceLeft);
}
template <class V> void Reflect(V& v, Colony& c) {
  v.Field("ReproductionAllowed", c.ReproductionAllowed); v.Field("Planet", c.Planet); Obj(v, "Sector", c.Sector);
  v.Field("Offline", c.Offline); ArrField(v, "Tiles", c.Tiles); ArrField(v, "Products", c.Products);
  ArrField(v, "Countdown", c.Countdown); v.Field("Happiness", c.Happiness); v.Field("Name", c.Name);
  v.Field("Ore", c.Ore); v.Field("Power", c.Power); v.Field("Food", c.Food); v.Field("Air", c.Air);
  v.Field("People", c.People); v.Field("OreSurplus", c.OreSurplus); v.Field("PowerSurplus", c.PowerSurplus);
  v.Field("FoodSurplus", c.FoodSurplus); v.Field("AirSurplus", c.AirSurplus);
}
template <class V> void Reflect(V& v, CargoVessel& c) {
  v.Field("Exists", c.Exists); v.Field("Colony", c.Colony); v.Field("Planet", c.Planet); Obj(v, "Sector", c.Sector);
  v.Field("Moving", c.Moving); Obj(v, "Dest", c.Dest); v.Field("Ore", c.Ore); v.Field("Power", c.Power);
  v.Field("Air", c.Air); v.Field("Food", c.Food); v.Field("People", c.People);
}
template <class V> void Reflect(V& v, Probe& p) {
  v.Field("Exists", p.Exists); v.Field("Colony", p.Colony); v.Field("Planet", p.Planet); Obj(v, "Sector", p.Sector);
  v.Field("MissionCode", p.MissionCode); v.Field("Moving", p.Moving); Obj(v, "Dest", p.Dest);
  v.Field("ScanCountdown", p.ScanCountdown);
}
template <class V> void Reflect(V& v, Warship& w) {
  v.Field("Exists", w.Exists); v.Field("Colony", w.Colony); v.Field("Planet", w.Planet); Obj(v, "Sector", w.Sector);
  v.Field("Moving", w.Moving); Obj(v, "Dest", w.Dest); v.Field("Orders", w.Orders);
}
template <class V> void Reflect(V& v, Fleet& f) {
  Arr(v, "Transports", f.Transports); Arr(v, "Carriers", f.Carriers); Arr(v, "Probes", f.Probes);
  Arr(v, "Escorts", f.Escorts); Arr(v, "StealthFighters", f.StealthFighters); Arr(v, "Dreadnoughts", f.Dreadnoughts);
  v.Field("TransportUpper", f.TransportUpper); v.Field("CarrierUpper", f.CarrierUpper);
  v.Field("ProbeUpper", f.ProbeUpper); v.Field("EscortUpper", f.EscortUpper);
  v.Field("StealthFighterUpper", f.StealthFighterUpper); v.Field("DreadnoughtUpper", f.DreadnoughtUpper);
}
template <class V> void Reflect(V& v, TechState& t) {
  v.Field("CurrentTopic", t.CurrentTopic);
  v.BeginObject("Counters");
  for (int i = 0; i < kTechCount; ++i) {
    const std::string n(kTechNames[i]);
    if (i < 50) v.Field(n.c_str(), t.Counters0to49[i]);
    else if (i < 52) v.Field(n.c_str(), t.Counters50to51[i - 50]);
    else v.Field(n.c_str(), t.Counters52to62[i - 52]);
  }
  v.EndObject();
}
template <class V> void Reflect(V& v, ScanCounts& s) {
  ArrField(v, "ProbeCount", s.ProbeCount); ArrField(v, "SectorScans", s.SectorScans);
}
template <class V> void Reflect(V& v, StoryFlags& s) {
  v.Field("AresProbesLost", s.AresProbesLost); v.Field("OnceInhabited", s.OnceInhabited);
  v.Field("Disasters", s.Disasters); v.Field("TopicsResearched", s.TopicsResearched);
  v.Field("TerraformOffered", s.TerraformOffered); v.Field("MetAASA", s.MetAASA);
  v.Field("BoredomWarned", s.BoredomWarned); v.Field("MetSEAM", s.MetSEAM); v.Field("MetURF", s.MetURF);
  v.Field("AliensFound", s.AliensFound); v.Field("AASAScanGiven", s.AASAScanGiven);
  v.Field("AlienHistoryReport", s.AlienHistoryReport); v.Field("TerraformDone", s.TerraformDone);
  v.Field("SEAMEventStarted", s.SEAMEventStarted); v.Field("NovaCountdown", s.NovaCountdown);
  v.Field("ArraysNEDestroyed", s.ArraysNEDestroyed); v.Field("ArraysCentralDestroyed", s.ArraysCentralDestroyed);
  v.Field("VirusOver", s.VirusOver); v.Field("VirusActive", s.VirusActive);
  v.Field("StarDestroyerCountdown", s.StarDestroyerCountdown); v.Field("ArraysCountdown", s.ArraysCountdown);
  v.Field("VirusCountdown", s.VirusCountdown);
}
template <class V> void Reflect(V& v, Loadout& l) { ArrField(v, "Bay", l.Bay); }
template <class V> void Reflect(V& v, RivalColony& c) {
  v.Field("Planet", c.Planet); v.Field("Sector", c.Sector); v.Field("Exists", c.Exists); v.Field("Name", c.Name);
  v.Field("Level", c.Level); v.Field("LevelCountdown", c.LevelCountdown); v.Field("VehicleLevel", c.VehicleLevel);
  v.Field("VehicleCountdown", c.VehicleCountdown); v.Field("ExpansionDay", c.ExpansionDay);
}
template <class V> void Reflect(V& v, AlienColony& c) {
  v.Field("Planet", c.Planet); v.Field("Sector", c.Sector); v.Field("Level", c.Level);
  v.Field("LevelCountdown", c.LevelCountdown); v.Field("Name", c.Name); v.Field("Exists", c.Exists);
  v.Field("VehicleLevel", c.VehicleLevel); v.Field("VehicleCountdown", c.VehicleCountdown);
  v.Field("ExpansionDay", c.ExpansionDay);
}
template <class V> void Reflect(V& v, RebelColony& c) {
  v.Field("Exists", c.Exists); v.Field("Planet", c.Planet); v.Field("Sector", c.Sector); v.Field("Level", c.Level);
  v.Field("LevelCountdown", c.LevelCountdown); v.Field("Name", c.Name); v.Field("VehicleLevel", c.VehicleLevel);
  v.Field("VehicleCountdown", c.VehicleCountdown);
}

// What a saved game holds (the event log is dumped by the driver's `events`).
template <class V> void Reflect(V& v, SavedState& s) {
  Obj(v, "StoryState", s.StoryState); Obj(v, "ProbeKnowledge", s.ProbeKnowledge);
  Obj(v, "PlayerFleet", s.PlayerFleet); Obj(v, "DefaultLoadout", s.DefaultLoadout);
  Obj(v, "Technologies", s.Technologies); Arr(v, "Colonies", s.Colonies); v.Field("ColonyUpper", s.ColonyUpper);
  v.Field("TurnNumber", s.TurnNumber); v.Field("FiveTurnCounter", s.FiveTurnCounter);
  v.Field("ProductionCycle", s.ProductionCycle); v.Field("AutoTurn", s.AutoTurn); v.Field("Money", s.Money);
  v.Field("MoneySurplus", s.MoneySurplus); v.Field("MonetaryGovernment", s.MonetaryGovernment);
  v.Field("OrePerMine", s.OrePerMine); v.Field("PowerPerAntimatterPlant", s.PowerPerAntimatterPlant);
  v.Field("PowerPerNuclearPlant", s.PowerPerNuclearPlant); v.Field("PowerPerSolarPlant", s.PowerPerSolarPlant);
  v.Field("AirPerAirGenerator", s.AirPerAirGenerator); v.Field("FoodPerPlantation", s.FoodPerPlantation);
  v.Field("EducationCampaign", s.EducationCampaign); v.Field("AntiCrimeCampaign", s.AntiCrimeCampaign);
  v.Field("BloodDrive", s.BloodDrive); v.Field("AnnualCelebration", s.AnnualCelebration);
  v.Field("IncomeTax", s.IncomeTax); v.Field("TerraUnits", s.TerraUnits);
  v.Field("SelectedColonyName", s.SelectedColonyName); v.Field("SelectedTile", s.SelectedTile);
  v.Field("FirstColonySlotUsed", s.FirstColonySlotUsed);
  v.Field("StartingBuildingsPlaced", s.StartingBuildingsPlaced);
  v.Field("StartingPeopleGiven", s.StartingPeopleGiven); v.Field("GameInitialized", s.GameInitialized);
  v.Field("SoundEffectsOn", s.SoundEffectsOn); v.Field("MusicOn", s.MusicOn); v.Field("BackdropsOn", s.BackdropsOn);
  v.Field("ButtonStyleFile", s.ButtonStyleFile); v.Field("SpareFlag", s.SpareFlag);
  v.Field("SpareText", s.SpareText); ArrField(v, "SpareRates", s.SpareRates);
  v.Field("AlienFleetNE", s.AlienFleetNE); v.Field("AlienFleetCentral", s.AlienFleetCentral);
  v.Field("AsteroidCountdown", s.AsteroidCountdown); ArrField(v, "TerraformNotes", s.TerraformNotes);
  v.Field("NovaWarned", s.NovaWarned); v.Field("NovaWarned50", s.NovaWarned50);
  v.Field("NovaWarned6", s.NovaWarned6); v.Field("SEAMLeaderThreat", s.SEAMLeaderThreat);
  v.Field("ArraysFired", s.ArraysFired); v.Field("ArraysWarned", s.ArraysWarned);
  v.Field("AASAUprisingDone", s.AASAUprisingDone); v.Field("VirusAnnounced", s.VirusAnnounced);
  v.Field("VirusDeathsTold", s.VirusDeathsTold); v.Field("VirusReminded", s.VirusReminded);
  ArrField(v, "StarDestroyerNotes", s.StarDestroyerNotes); v.Field("NovaEarlyWarned", s.NovaEarlyWarned);
  Arr(v, "AASAColonies", s.AASAColonies); Arr(v, "SEAMColonies", s.SEAMColonies);
  Arr(v, "AlienColonies", s.AlienColonies); v.Field("AASAColonyUpper", s.AASAColonyUpper);
  v.Field("SEAMColonyUpper", s.SEAMColonyUpper); v.Field("AlienColonyUpper", s.AlienColonyUpper);
  Obj(v, "RebelBase", s.RebelBase); v.Field("AASATechLevel", s.AASATechLevel);
  v.Field("SEAMTechLevel", s.SEAMTechLevel); v.Field("RebelTechLevel", s.RebelTechLevel);
  v.Field("AlienTechLevel", s.AlienTechLevel); v.Field("AlienTechUpgrade", s.AlienTechUpgrade);
  v.Field("SEAMTechUpgrade", s.SEAMTechUpgrade); v.Field("AASATechUpgrade", s.AASATechUpgrade);
  v.Field("SEAMRelation", s.SEAMRelation); v.Field("SEAMAASARelation", s.SEAMAASARelation);
  v.Field("SEAMRebelRelation", s.SEAMRebelRelation); v.Field("AASARelation", s.AASARelation);
  v.Field("AASASEAMRelation", s.AASASEAMRelation); v.Field("AASARebelRelation", s.AASARebelRelation);
  v.Field("RebelRelation", s.RebelRelation); v.Field("RebelAASARelation", s.RebelAASARelation);
  v.Field("RebelSEAMRelation", s.RebelSEAMRelation); v.Field("AASAMood", s.AASAMood);
  v.Field("SEAMMood", s.SEAMMood); v.Field("RebelMood", s.RebelMood); v.Field("AlienMood", s.AlienMood);
}
// The running session.
template <class V> void Reflect(V& v, Session& s) {
  v.Field("BuildMode", s.BuildMode); v.Field("DestroyMode", s.DestroyMode);
  v.Field("PlacingCapturedColony", s.PlacingCapturedColony); v.Field("CurrentPlayList", s.CurrentPlayList);
  v.Field("WSwitch", s.WSwitch); v.Field("SkipFarewell", s.SkipFarewell); v.Field("TempVariant", s.TempVariant);
  v.Field("TempVariant2", s.TempVariant2); v.Field("ModalWait", s.ModalWait); v.Field("MessageKind", s.MessageKind);
  v.Field("MessageText", s.MessageText); v.Field("MessagePicture", s.MessagePicture);
  ArrField(v, "BuildingPictures", s.BuildingPictures); ArrField(v, "OccupiedSectors", s.OccupiedSectors);
  v.Field("TradeCounter", s.TradeCounter); v.Field("AttackerSide", s.AttackerSide);
  v.Field("DefenderSide", s.DefenderSide); v.Field("AttackForce", s.AttackForce);
  v.Field("TargetColony", s.TargetColony); v.Field("AttackingVessel", s.AttackingVessel);
  v.Field("EquipFromCombat", s.EquipFromCombat); ArrObj(v, "EnemyRoster", s.EnemyRoster);
  ArrObj(v, "CombatVessels", s.CombatVessels); v.Field("RefillVessels", s.RefillVessels);
  v.Field("LobbyActive", s.LobbyActive); v.Field("CombatOrigin", s.CombatOrigin);
  v.Field("SelectedVessel", s.SelectedVessel); v.Field("SurplusDefenders", s.SurplusDefenders);
}
// The whole game state: the saved part, then the session.
template <class V> void Reflect(V& v, GameState& s) {
  Reflect(v, static_cast<SavedState&>(s));
  Reflect(v, static_cast<Session&>(s));
}

// The state as one JSON object keyed by the records' and variables' names.
std::string StateToJson(GameState& s);
// Only what a saved game holds, the same way.
std::string StateToJson(SavedState& s);
// SetStateField's answer for a path that names no field.
inline constexpr const char* kNoSuchField = "no field named that";
// Sets one field by its name path ("Colonies(0).Ore", "PlayerFleet.Probes(1).Dest.Planet",
// "Technologies.Counters.Jet Propulsion"); returns an error text, empty on success.
std::string SetStateField(GameState& s, const std::string& path, const std::string& value);

}  // namespace kv
