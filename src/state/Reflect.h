// Field-by-field reflection of the game state by the records' own names, for
// the headless driver's dump (JSON) and its `set PATH VALUE`. The saved part
// comes from the saved layout, which names every value a slot keeps; the
// session is listed here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/GameState.h"
#include "state/SavedLayout.h"

namespace kv {

// A visitor gets: Field(name, Int16&), Field(name, Int32&), Field(name, Text&),
// Field(name, std::uint8_t&), Field(name, Currency&), Field(name, Tagged&),
// BeginObject(name)/EndObject(), BeginArray(name, size)/EndArray(). A name is
// a std::string_view, empty for array elements.
template <class V, class T> void Obj(V& v, std::string_view name, T& t) {
  v.BeginObject(name);
  Reflect(v, t);
  v.EndObject();
}
template <class V, class T, std::size_t N> void ArrField(V& v, std::string_view name, std::array<T, N>& a) {
  v.BeginArray(name, N);
  for (auto& e : a) v.Field("", e);
  v.EndArray();
}
template <class V, class T, std::size_t N> void ArrObj(V& v, std::string_view name, std::array<T, N>& a) {
  v.BeginArray(name, N);
  for (auto& e : a) Obj(v, "", e);
  v.EndArray();
}

// The saved layout's names handed to a visitor: an archive of the layout that
// knows no files and checks nothing.
template <class V>
class LayoutNames : public saved::LayoutWalk {
 public:
  explicit LayoutNames(V& v) : v_(v) {}

  void I16(std::string_view name, Int16& x) { v_.Field(name, x); }
  void I32(std::string_view name, Int32& x) { v_.Field(name, x); }
  void Byte(std::string_view name, std::uint8_t& x) { v_.Field(name, x); }
  void Str(std::string_view name, Text& x) { v_.Field(name, x); }
  void Fixed(std::string_view name, Text& x, std::size_t) { v_.Field(name, x); }
  void Money(std::string_view name, Currency& x) { v_.Field(name, x); }
  void BeginObject(std::string_view name) { v_.BeginObject(name); }
  void EndObject() { v_.EndObject(); }
  void BeginArray(std::string_view name, std::size_t n) { v_.BeginArray(name, n); }
  void EndArray() { v_.EndArray(); }

 private:
  V& v_;
};

// What a saved game holds, by the saved layout (the event log is dumped by the
// driver's `events`).
template <class V> void Reflect(V& v, SavedState& s) {
  LayoutNames<V> names(v);
  SavedLayout(names, s);
}

// ---- the running session, which no slot keeps ---------------------------------------
template <class V> void Reflect(V& v, RosterShip& r) {
  v.Field("Present", r.Present); v.Field("Alive", r.Alive); v.Field("ShipType", r.ShipType);
  v.Field("HitPoints", r.HitPoints);
}
template <class V> void Reflect(V& v, CombatVessel& c) {
  v.Field("Present", c.Present); v.Field("Alive", c.Alive); v.Field("ShipType", c.ShipType);
  v.Field("Spare", c.Spare); v.Field("Armor", c.Armor); v.Field("Shields", c.Shields);
  ArrField(v, "LeftWeaponPower", c.LeftWeaponPower); ArrField(v, "RightWeaponPower", c.RightWeaponPower);
}
template <class V> void Reflect(V& v, TalkingTo& t) { v.Field("Agency", t.Agency); }
// The running session.
template <class V> void Reflect(V& v, Session& s) {
  v.Field("TurnClock", s.TurnClock); v.Field("BuildMode", s.BuildMode); v.Field("DestroyMode", s.DestroyMode);
  v.Field("PlacingCapturedColony", s.PlacingCapturedColony); v.Field("CurrentPlayList", s.CurrentPlayList);
  v.Field("WSwitch", s.WSwitch); v.Field("SkipFarewell", s.SkipFarewell); v.Field("TempVariant", s.TempVariant);
  v.Field("TempVariant2", s.TempVariant2); v.Field("ModalWait", s.ModalWait); v.Field("MessageKind", s.MessageKind);
  v.Field("MessageText", s.MessageText); v.Field("MessagePicture", s.MessagePicture);
  Obj(v, "CurrentTalk", s.CurrentTalk);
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
