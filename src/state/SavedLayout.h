// What a saved game holds, file by file: which value goes into which record of
// which file of a slot, and each value's name. This one description drives the
// slot's writer and reader (save/SlotArchive.h) and the reflection of the
// saved state by name (state/Reflect.h: the headless driver's JSON and `set`),
// so a field named here is written, read and shown alike.
//
// The description walks an archive `a`:
//   A::kFiles       the archive deals in files (a reflection has no event log)
//   A::kReading     values come from a slot: the reader's tidy-ups run
//   a.Begin(file, recordLength, records), a.Rec(n), a.End()
//                   a file, record n (from 1) of it, the end of the file
//   a.I16 / I32 / Byte / Str / Money(name, value), a.Fixed(name, value, length)
//                   one value of the record, in record order, by its name
//   a.BeginObject(name) / EndObject(), a.BeginArray(name, n) / EndArray()
//                   how the names nest; an element of an array has no name
//   a.Entries(arr, upper, label, firstKind, what)
//                   the number of entries of an upper-index array (a reader
//                   checks the upper index and sizes the array first)
//   a.Entry(arr, j) entry j of such an array
//   a.Range(value, lo, hi, what)
//                   a value that a reader refuses outside lo..hi
//   a.Flag(value)   optional: told after I16 that the value is a flag (-1 or
//                   0); only the flag normaliser (NormaliseFlags) asks for it
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/Codes.h"
#include "state/GameState.h"

namespace kv {

// The largest upper index a saved array may have.
inline constexpr int kMaxSavedUpper = 32766;

// "label kind j.kva", the file of entry j.
inline std::string EntryFile(const std::string& label, const char* kind, int j) {
  char number[16];
  const auto digits = static_cast<std::size_t>(std::to_chars(number, number + sizeof number, j).ptr - number);
  const std::size_t kindLength = std::strlen(kind);
  std::string n;
  n.reserve(label.size() + kindLength + digits + 6);
  n += label;
  n += ' ';
  n.append(kind, kindLength);
  n += ' ';
  n.append(number, digits);
  n += ".kva";
  return n;
}

inline std::string RightTrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

namespace saved {

// Records of one 16-bit integer each: a named value, or `count` values in a
// row that make one named array; a flag row holds flags (-1 or 0).
struct IntRow {
  std::string_view name;
  Int16* first;
  int count = 1;
  bool flag = false;
};

inline IntRow FlagRow(std::string_view name, Int16* first) { return IntRow{name, first, 1, true}; }

// An archive that walks the layout over the state as it stands: no files, no
// checks, every entry an array holds (whatever its upper index says), and
// nothing done with a value. Archives that want only some of the calls build
// on it and declare those (it has no Flag: one that wants the flags adds it).
struct LayoutWalk {
  static constexpr bool kFiles = false;
  static constexpr bool kReading = false;
  void Begin(const std::string&, std::size_t, int) {}
  void Rec(int) {}
  void End() {}
  void I16(std::string_view, Int16&) {}
  void I32(std::string_view, Int32&) {}
  void Byte(std::string_view, std::uint8_t&) {}
  void Str(std::string_view, Text&) {}
  void Fixed(std::string_view, Text&, std::size_t) {}
  void Money(std::string_view, Currency&) {}
  void BeginObject(std::string_view) {}
  void EndObject() {}
  void BeginArray(std::string_view, std::size_t) {}
  void EndArray() {}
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

// One 16-bit value; a flag is told to an archive that keeps flags to -1 and 0.
template <class A>
void Value16(A& a, std::string_view name, Int16& v, bool flag) {
  a.I16(name, v);
  if constexpr (requires { a.Flag(v); }) {
    if (flag) a.Flag(v);
  }
}

template <class A>
void IntRecords(A& a, const std::string& file, std::size_t length, std::initializer_list<IntRow> rows,
                bool flags = false) {
  int records = 0;
  for (const IntRow& r : rows) records += r.count;
  a.Begin(file, length, records);
  int rec = 1;
  for (const IntRow& r : rows) {
    if (r.count == 1) {
      a.Rec(rec++);
      Value16(a, r.name, *r.first, flags || r.flag);
      continue;
    }
    a.BeginArray(r.name, static_cast<std::size_t>(r.count));
    for (int i = 0; i < r.count; ++i) {
      a.Rec(rec++);
      Value16(a, "", r.first[i], flags || r.flag);
    }
    a.EndArray();
  }
  a.End();
}

// Records of flags only.
template <class A>
void FlagRecords(A& a, const std::string& file, std::size_t length, std::initializer_list<IntRow> rows) {
  IntRecords(a, file, length, rows, true);
}

// A file of one record holding one text.
template <class A>
void TextFile(A& a, const std::string& file, std::size_t length, std::string_view name, Text& s) {
  a.Begin(file, length, 1);
  a.Rec(1);
  a.Str(name, s);
  a.End();
}

// A file of one record holding a whole SectorFlags record.
template <class A>
void SectorFile(A& a, const std::string& file, std::size_t length, std::string_view name, SectorFlags& s) {
  a.Begin(file, length, 1);
  a.Rec(1);
  a.BeginObject(name);
  for (int i = 0; i < kSectorCount; ++i) Value16(a, SectorFlags::kNames[static_cast<std::size_t>(i)], s[i], true);
  a.EndObject();
  a.End();
}

template <class A>
void DestinationFiles(A& a, const std::string& label, int j, Destination& d) {
  a.BeginObject("Dest");
  TextFile(a, EntryFile(label, "tidc", j), 50, "Colony", d.Colony);
  TextFile(a, EntryFile(label, "tidp", j), 50, "Planet", d.Planet);
  SectorFile(a, EntryFile(label, "tidr", j), 30, "Sector", d.Sector);
  IntRecords(a, EntryFile(label, "tittd", j), 10, {{"DistanceLeft", &d.DistanceLeft}});
  a.EndObject();
}

// Every entry of an upper-index array, the files of each entry together.
// `files(e, entry, j)` walks the files of entry j through the archive `e` it
// is given: an archive that has EachEntry hands the entries out itself (to
// archives of its own on several threads, one entry each at a time), so the
// files of an entry never reach past that entry.
template <class A, class T, class Files>
void EntrySet(A& a, std::string_view name, std::vector<T>& arr, Int16& upper, const std::string& label,
              const char* firstKind, const char* what, Files files) {
  const int n = a.Entries(arr, upper, label, firstKind, what);
  a.BeginArray(name, static_cast<std::size_t>(n));
  auto entry = [&arr, &files](auto& e, int j) {
    e.BeginObject("");
    files(e, e.Entry(arr, j), j);
    e.EndObject();
  };
  if constexpr (requires { a.EachEntry(n, entry); }) {
    a.EachEntry(n, entry);
  } else {
    for (int j = 0; j < n; ++j) entry(a, j);
  }
  a.EndArray();
}

template <class A>
void CargoFiles(A& a, const std::string& label, CargoVessel& v, int j) {
  FlagRecords(a, EntryFile(label, "bool", j), 10, {{"Exists", &v.Exists}, {"Moving", &v.Moving}});
  IntRecords(a, EntryFile(label, "int", j), 20,
             {{"Ore", &v.Ore}, {"Power", &v.Power}, {"Air", &v.Air}, {"Food", &v.Food}, {"People", &v.People}});
  TextFile(a, EntryFile(label, "str1", j), 50, "Colony", v.Colony);
  TextFile(a, EntryFile(label, "str2", j), 50, "Planet", v.Planet);
  SectorFile(a, EntryFile(label, "reg", j), 30, "Sector", v.Sector);
  DestinationFiles(a, label, j, v.Dest);
}

template <class A>
void CargoSet(A& a, std::string_view name, const std::string& label, std::vector<CargoVessel>& arr, Int16& upper,
              const char* what) {
  EntrySet(a, name, arr, upper, label, "bool", what,
           [&label](auto& e, CargoVessel& v, int j) { CargoFiles(e, label, v, j); });
}

template <class A>
void ProbeFiles(A& a, const std::string& label, Probe& p, int j) {
  FlagRecords(a, EntryFile(label, "bool", j), 10, {{"Exists", &p.Exists}, {"Moving", &p.Moving}});
  IntRecords(a, EntryFile(label, "int", j), 5, {{"ScanCountdown", &p.ScanCountdown}});
  TextFile(a, EntryFile(label, "str1", j), 30, "Colony", p.Colony);
  TextFile(a, EntryFile(label, "str2", j), 30, "Planet", p.Planet);
  TextFile(a, EntryFile(label, "str3", j), 30, "MissionCode", p.MissionCode);
  SectorFile(a, EntryFile(label, "reg", j), 30, "Sector", p.Sector);
  DestinationFiles(a, label, j, p.Dest);
}

template <class A>
void ProbeSet(A& a, std::vector<Probe>& arr, Int16& upper) {
  const std::string label = "probe";
  EntrySet(a, "Probes", arr, upper, label, "bool", "ProbeUpper",
           [&label](auto& e, Probe& p, int j) { ProbeFiles(e, label, p, j); });
}

template <class A>
void WarshipFiles(A& a, const std::string& label, Warship& w, int j) {
  FlagRecords(a, EntryFile(label, "bool", j), 6, {{"Exists", &w.Exists}, {"Moving", &w.Moving}});
  TextFile(a, EntryFile(label, "str1", j), 30, "Colony", w.Colony);
  TextFile(a, EntryFile(label, "str2", j), 30, "Planet", w.Planet);
  TextFile(a, EntryFile(label, "str3", j), 30, "Orders", w.Orders);
  SectorFile(a, EntryFile(label, "reg", j), 30, "Sector", w.Sector);
  DestinationFiles(a, label, j, w.Dest);
}

template <class A>
void WarshipSet(A& a, std::string_view name, const std::string& label, std::vector<Warship>& arr, Int16& upper,
                const char* what) {
  EntrySet(a, name, arr, upper, label, "bool", what,
           [&label](auto& e, Warship& w, int j) { WarshipFiles(e, label, w, j); });
}

// 56 records of one value each, record k + 1 for tile k.
template <class A, class T, class Check>
void TileFile(A& a, const std::string& file, std::size_t length, std::string_view name,
              std::array<T, kTileCount>& tiles, Check check) {
  a.Begin(file, length, kTileCount);
  a.BeginArray(name, kTileCount);
  for (int k = 0; k < kTileCount; ++k) {
    T& t = tiles[static_cast<std::size_t>(k)];
    a.Rec(k + 1);
    if constexpr (std::is_same_v<T, Text>) a.Str("", t);
    else a.I16("", t);
    check(t);
  }
  a.EndArray();
  a.End();
}

template <class A>
void ColonyFiles(A& a, const std::string& label, Colony& c, int j) {
  FlagRecords(a, EntryFile(label, "bool", j), 10,
              {{"ReproductionAllowed", &c.ReproductionAllowed}, {"Offline", &c.Offline}});
  IntRecords(a, EntryFile(label, "int", j), 30,
             {{"Happiness", &c.Happiness}, {"Ore", &c.Ore}, {"Power", &c.Power}, {"Food", &c.Food},
              {"Air", &c.Air}, {"People", &c.People}, {"OreSurplus", &c.OreSurplus},
              {"PowerSurplus", &c.PowerSurplus}, {"FoodSurplus", &c.FoodSurplus}, {"AirSurplus", &c.AirSurplus}});
  // A tile holds a tile code: 0, 1 to 25, or cleared ground.
  TileFile(a, EntryFile(label, "map", j), 120, "Tiles", c.Tiles, [&](Int16& t) {
    if (t != Tile::Cleared) a.Range(t, 0, 25, "tile code");
  });
  TileFile(a, EntryFile(label, "mapf", j), 500, "Products", c.Products, [](Text&) {});
  TextFile(a, EntryFile(label, "planet", j), 25, "Planet", c.Planet);
  SectorFile(a, EntryFile(label, "reg", j), 30, "Sector", c.Sector);
  TileFile(a, EntryFile(label, "mapc", j), 120, "Countdown", c.Countdown, [](Int16&) {});
  TextFile(a, EntryFile(label, "name", j), 40, "Name", c.Name);
}

template <class A>
void ColonySet(A& a, std::vector<Colony>& arr, Int16& upper) {
  const std::string label = "col";
  EntrySet(a, "Colonies", arr, upper, label, "bool", "ColonyUpper",
           [&label](auto& e, Colony& c, int j) { ColonyFiles(e, label, c, j); });
}

// AASA, SEAM and alien colonies: the same five files by role.
template <class A>
void RivalFiles(A& a, const std::string& label, RivalColony& c, int j) {
  TextFile(a, EntryFile(label, "str1", j), 45, "Planet", c.Planet);
  TextFile(a, EntryFile(label, "str2", j), 45, "Sector", c.Sector);
  TextFile(a, EntryFile(label, "str3", j), 45, "Name", c.Name);
  FlagRecords(a, EntryFile(label, "bool", j), 10, {{"Exists", &c.Exists}});
  IntRecords(a, EntryFile(label, "ints", j), 20,
             {{"Level", &c.Level}, {"LevelCountdown", &c.LevelCountdown}, {"VehicleLevel", &c.VehicleLevel},
              {"VehicleCountdown", &c.VehicleCountdown}, {"ExpansionDay", &c.ExpansionDay}});
}

template <class A>
void RivalSet(A& a, std::string_view name, const std::string& label, std::vector<RivalColony>& arr, Int16& upper,
              const char* what) {
  EntrySet(a, name, arr, upper, label, "str1", what,
           [&label](auto& e, RivalColony& c, int j) { RivalFiles(e, label, c, j); });
}

// The URF base: its files carry the index after the last SEAM entry.
template <class A>
void RebelFiles(A& a, RebelColony& r, int index) {
  const std::string label = "kvai rebel";
  a.BeginObject("RebelBase");
  FlagRecords(a, EntryFile(label, "bool", index), 5, {{"Exists", &r.Exists}});
  TextFile(a, EntryFile(label, "str1", index), 35, "Planet", r.Planet);
  TextFile(a, EntryFile(label, "str2", index), 35, "Sector", r.Sector);
  TextFile(a, EntryFile(label, "str3", index), 35, "Name", r.Name);
  IntRecords(a, EntryFile(label, "ints", index), 15,
             {{"Level", &r.Level}, {"LevelCountdown", &r.LevelCountdown}, {"VehicleLevel", &r.VehicleLevel},
              {"VehicleCountdown", &r.VehicleCountdown}});
  a.EndObject();
}

// The event log: 51 records of 26000 bytes, 500 characters used of each.
template <class A>
void EventLogFile(A& a, EventsQueue& log) {
  a.Begin("equeue.kva", EventsQueue::kRecordLength, EventsQueue::kEntries);
  std::array<std::string, EventsQueue::kEntries> queue;
  if constexpr (!A::kReading) queue = log.Entries();
  for (int r = 0; r < EventsQueue::kEntries; ++r) {
    a.Rec(r + 1);
    a.Fixed("", queue[static_cast<std::size_t>(r)], EventsQueue::kEntryLength);
  }
  a.End();
  if constexpr (A::kReading) {
    // Entries as AddEvent made them (zero bytes read as blanks); a free entry
    // reads "Empty", and what follows a free entry is free too, so the log
    // stays one unbroken run.
    bool free = false;
    for (int r = 0; r < EventsQueue::kEntries; ++r) {
      std::string e = EventsQueue::FromRecord(queue[static_cast<std::size_t>(r)]);
      if (free || Trim(e) == Marker::EmptyEntry) {
        free = true;
        e = std::string(Marker::EmptyEntry);
      }
      log.SetEntry(r, e);
    }
  }
}

}  // namespace saved

// The whole slot, in writing and reading order.
template <class A>
void SavedLayout(A& a, SavedState& s) {
  using namespace saved;
  // 1. equeue.kva
  if constexpr (A::kFiles) EventLogFile(a, s.Events);

  // 2. ints.kva
  IntRecords(a, "ints.kva", 42,
             {{"FiveTurnCounter", &s.FiveTurnCounter}, {"ProductionCycle", &s.ProductionCycle},
              {"OrePerMine", &s.OrePerMine}, {"PowerPerAntimatterPlant", &s.PowerPerAntimatterPlant},
              {"PowerPerNuclearPlant", &s.PowerPerNuclearPlant}, {"PowerPerSolarPlant", &s.PowerPerSolarPlant},
              {"AirPerAirGenerator", &s.AirPerAirGenerator}, {"FoodPerPlantation", &s.FoodPerPlantation},
              {"SpareRates", s.SpareRates.data(), 5}, {"ColonyUpper", &s.ColonyUpper},
              {"TurnNumber", &s.TurnNumber}, {"SelectedTile", &s.SelectedTile}, {"TerraUnits", &s.TerraUnits},
              {"AlienFleetNE", &s.AlienFleetNE}, {"AlienFleetCentral", &s.AlienFleetCentral},
              {"AsteroidCountdown", &s.AsteroidCountdown}});
  a.Range(s.FiveTurnCounter, 0, 5, "FiveTurnCounter");
  a.Range(s.ProductionCycle, 0, 100, "ProductionCycle");
  a.Range(s.ColonyUpper, 1, kMaxSavedUpper, "ColonyUpper");
  a.Range(s.TurnNumber, 0, 32767, "TurnNumber");
  a.Range(s.SelectedTile, 0, kTileCount - 1, "SelectedTile");

  // 3. bools.kva
  FlagRecords(a, "bools.kva", 100,
             {{"MonetaryGovernment", &s.MonetaryGovernment}, {"SoundEffectsOn", &s.SoundEffectsOn},
              {"MusicOn", &s.MusicOn}, {"SpareFlag", &s.SpareFlag}, {"BackdropsOn", &s.BackdropsOn},
              {"FirstColonySlotUsed", &s.FirstColonySlotUsed},
              {"StartingBuildingsPlaced", &s.StartingBuildingsPlaced},
              {"StartingPeopleGiven", &s.StartingPeopleGiven}, {"GameInitialized", &s.GameInitialized},
              {"AutoTurn", &s.AutoTurn}, {"TerraformNotes", s.TerraformNotes.data(), 4},
              {"NovaWarned", &s.NovaWarned}, {"NovaWarned50", &s.NovaWarned50}, {"NovaWarned6", &s.NovaWarned6},
              {"SEAMLeaderThreat", &s.SEAMLeaderThreat}, {"ArraysFired", &s.ArraysFired},
              {"ArraysWarned", &s.ArraysWarned}, {"AASAUprisingDone", &s.AASAUprisingDone},
              {"VirusAnnounced", &s.VirusAnnounced}, {"VirusDeathsTold", &s.VirusDeathsTold},
              {"VirusReminded", &s.VirusReminded}, {"StarDestroyerNotes", s.StarDestroyerNotes.data(), 4},
              {"NovaEarlyWarned", &s.NovaEarlyWarned}, {"EducationCampaign", &s.EducationCampaign},
              {"AntiCrimeCampaign", &s.AntiCrimeCampaign}, {"BloodDrive", &s.BloodDrive},
              {"AnnualCelebration", &s.AnnualCelebration}, {"IncomeTax", &s.IncomeTax}});

  // 4-8. money and the three texts
  a.Begin("cur.kva", 10, 1);
  a.Rec(1);
  a.Money("MoneySurplus", s.MoneySurplus);
  a.End();
  a.Begin("long.kva", 10, 1);
  a.Rec(1);
  a.I32("Money", s.Money);
  a.End();
  TextFile(a, "strings1.kva", 100, "SelectedColonyName", s.SelectedColonyName);
  TextFile(a, "strings2.kva", 100, "SpareText", s.SpareText);
  TextFile(a, "strings3.kva", 100, "ButtonStyleFile", s.ButtonStyleFile);

  // 9. events.kva: StoryFlags, 22 integers in one record.
  a.Begin("events.kva", 50, 1);
  a.Rec(1);
  {
    StoryFlags& f = s.StoryState;
    a.BeginObject("StoryState");
    // The counters and countdowns among them are numbers; the rest are flags.
    for (const IntRow& r : {IntRow{"AresProbesLost", &f.AresProbesLost}, FlagRow("OnceInhabited", &f.OnceInhabited),
                            IntRow{"Disasters", &f.Disasters}, IntRow{"TopicsResearched", &f.TopicsResearched},
                            FlagRow("TerraformOffered", &f.TerraformOffered), FlagRow("MetAASA", &f.MetAASA),
                            FlagRow("BoredomWarned", &f.BoredomWarned), FlagRow("MetSEAM", &f.MetSEAM),
                            FlagRow("MetURF", &f.MetURF), FlagRow("AliensFound", &f.AliensFound),
                            FlagRow("AASAScanGiven", &f.AASAScanGiven),
                            FlagRow("AlienHistoryReport", &f.AlienHistoryReport),
                            FlagRow("TerraformDone", &f.TerraformDone), FlagRow("SEAMEventStarted", &f.SEAMEventStarted),
                            IntRow{"NovaCountdown", &f.NovaCountdown}, FlagRow("ArraysNEDestroyed", &f.ArraysNEDestroyed),
                            FlagRow("ArraysCentralDestroyed", &f.ArraysCentralDestroyed),
                            FlagRow("VirusOver", &f.VirusOver), FlagRow("VirusActive", &f.VirusActive),
                            IntRow{"StarDestroyerCountdown", &f.StarDestroyerCountdown},
                            IntRow{"ArraysCountdown", &f.ArraysCountdown}, IntRow{"VirusCountdown", &f.VirusCountdown}})
      Value16(a, r.name, *r.first, r.flag);
    a.EndObject();
    a.Range(f.AresProbesLost, 0, 32767, "AresProbesLost");
    a.Range(f.Disasters, 0, 32767, "Disasters");
    a.Range(f.TopicsResearched, 0, 32767, "TopicsResearched");
  }
  a.End();

  // 10. planets.kva: ScanCounts, 75 integers in one record.
  a.Begin("planets.kva", 200, 1);
  a.Rec(1);
  a.BeginObject("ProbeKnowledge");
  a.BeginArray("ProbeCount", s.ProbeKnowledge.ProbeCount.size());
  for (Int16& v : s.ProbeKnowledge.ProbeCount) {
    a.I16("", v);
    a.Range(v, 0, 32767, "probe count");
  }
  a.EndArray();
  a.BeginArray("SectorScans", s.ProbeKnowledge.SectorScans.size());
  for (Int16& v : s.ProbeKnowledge.SectorScans) {
    a.I16("", v);
    a.Range(v, 0, 32767, "sector scan count");
  }
  a.EndArray();
  a.EndObject();
  a.End();

  // 11. vehicles1.kva, 12. the vessel sets
  Fleet& f = s.PlayerFleet;
  a.BeginObject("PlayerFleet");
  IntRecords(a, "vehicles1.kva", 20,
             {{"TransportUpper", &f.TransportUpper}, {"CarrierUpper", &f.CarrierUpper},
              {"ProbeUpper", &f.ProbeUpper}, {"EscortUpper", &f.EscortUpper},
              {"StealthFighterUpper", &f.StealthFighterUpper}, {"DreadnoughtUpper", &f.DreadnoughtUpper}});
  CargoSet(a, "Transports", "trans", f.Transports, f.TransportUpper, "TransportUpper");
  CargoSet(a, "Carriers", "atrans", f.Carriers, f.CarrierUpper, "CarrierUpper");
  ProbeSet(a, f.Probes, f.ProbeUpper);
  WarshipSet(a, "Escorts", "Escort", f.Escorts, f.EscortUpper, "EscortUpper");
  WarshipSet(a, "StealthFighters", "fighter", f.StealthFighters, f.StealthFighterUpper, "StealthFighterUpper");
  WarshipSet(a, "Dreadnoughts", "Dreadnought", f.Dreadnoughts, f.DreadnoughtUpper, "DreadnoughtUpper");
  a.EndObject();

  // 13. eship.kva: the 16 bays, one byte each.
  a.Begin("eship.kva", 30, 1);
  a.Rec(1);
  a.BeginObject("DefaultLoadout");
  a.BeginArray("Bay", s.DefaultLoadout.Bay.size());
  for (std::uint8_t& b : s.DefaultLoadout.Bay) {
    a.Byte("", b);
    a.Range(b, 0, static_cast<long long>(kWeaponNames.size()) - 1, "weapon code");
  }
  a.EndArray();
  a.EndObject();
  a.End();

  // 14. science.kva: the topic, then the 63 counters by their topics' names.
  a.Begin("science.kva", 1000, 1);
  a.Rec(1);
  {
    TechState& t = s.Technologies;
    a.BeginObject("Technologies");
    a.Str("CurrentTopic", t.CurrentTopic);
    a.BeginObject("Counters");
    for (int i = 0; i < kTechCount; ++i) {
      const std::string_view n = kTechNames[static_cast<std::size_t>(i)];
      if (i < 50) a.I16(n, t.Counters0to49[static_cast<std::size_t>(i)]);
      else if (i < 52) a.I32(n, t.Counters50to51[static_cast<std::size_t>(i - 50)]);
      else a.I16(n, t.Counters52to62[static_cast<std::size_t>(i - 52)]);
    }
    a.EndObject();
    a.EndObject();
  }
  a.End();

  // 15. the colony sets
  ColonySet(a, s.Colonies, s.ColonyUpper);

  // 16. kvai ints.kva
  IntRecords(a, "kvai ints.kva", 30,
             {{"SEAMColonyUpper", &s.SEAMColonyUpper}, {"AASAColonyUpper", &s.AASAColonyUpper},
              {"AlienColonyUpper", &s.AlienColonyUpper}, {"SEAMTechLevel", &s.SEAMTechLevel},
              {"AASATechLevel", &s.AASATechLevel}, {"AlienTechLevel", &s.AlienTechLevel},
              {"RebelTechLevel", &s.RebelTechLevel}, {"SEAMTechUpgrade", &s.SEAMTechUpgrade},
              {"AASATechUpgrade", &s.AASATechUpgrade}, {"AlienTechUpgrade", &s.AlienTechUpgrade},
              {"AASAMood", &s.AASAMood}, {"SEAMMood", &s.SEAMMood}, {"RebelMood", &s.RebelMood},
              {"AlienMood", &s.AlienMood}});
  a.Range(s.SEAMTechLevel, 0, 15, "SEAMTechLevel");
  a.Range(s.AASATechLevel, 0, 15, "AASATechLevel");
  a.Range(s.AlienTechLevel, 0, 15, "AlienTechLevel");
  a.Range(s.RebelTechLevel, 0, 15, "RebelTechLevel");

  // 17. kvai strings.kva: nine relation words of 20 characters.
  a.Begin("kvai strings.kva", 200, 1);
  a.Rec(1);
  {
    struct TextRow {
      std::string_view name;
      Text* text;
    };
    for (const TextRow& r : {TextRow{"SEAMRelation", &s.SEAMRelation}, TextRow{"SEAMAASARelation", &s.SEAMAASARelation},
                             TextRow{"SEAMRebelRelation", &s.SEAMRebelRelation}, TextRow{"AASARelation", &s.AASARelation},
                             TextRow{"AASASEAMRelation", &s.AASASEAMRelation},
                             TextRow{"AASARebelRelation", &s.AASARebelRelation},
                             TextRow{"RebelRelation", &s.RebelRelation},
                             TextRow{"RebelAASARelation", &s.RebelAASARelation},
                             TextRow{"RebelSEAMRelation", &s.RebelSEAMRelation}}) {
      a.Fixed(r.name, *r.text, 20);
      if constexpr (A::kReading) *r.text = RightTrim(*r.text);
    }
  }
  a.End();

  // 18-21. the rivals' colonies; the URF base carries the index after the
  // last SEAM entry.
  RivalSet(a, "AASAColonies", "kvai aasacol", s.AASAColonies, s.AASAColonyUpper, "AASAColonyUpper");
  RivalSet(a, "SEAMColonies", "kvai seamcol", s.SEAMColonies, s.SEAMColonyUpper, "SEAMColonyUpper");
  RebelFiles(a, s.RebelBase, s.SEAMColonyUpper + 1);
  RivalSet(a, "AlienColonies", "kvai aliencol", s.AlienColonies, s.AlienColonyUpper, "AlienColonyUpper");
}

}  // namespace kv
