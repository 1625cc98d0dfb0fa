// Which value of the game goes into which record of which file of a slot, in
// writing and reading order: one description that drives both the writer and
// the reader.
#include <initializer_list>

#include "shell/SavedGame.h"
#include "shell/SlotArchive.h"
#include "shell/Settings.h"

namespace kv {

namespace {

// A is the archive, either the Writer or the Reader, and the same calls in the same order serve
// both. Values are passed as pointers so that the Reader can store into them. Each value gets a
// record of its own, numbered from 1 by its place in the list: {&v.Exists, &v.Moving} makes two
// records, Exists in 1 and Moving in 2. Inserting or moving a value therefore changes which record
// the later ones use, and older slots would be read into the wrong fields.
template <class A>
void IntRecords(A& a, std::string name, std::size_t length, std::initializer_list<Int16*> values) {
  a.Begin(std::move(name), length, static_cast<int>(values.size()));
  int rec = 1;
  for (Int16* v : values) {
    a.Rec(rec++);
    a.I16(*v);
  }
  a.End();
}

// A file of one record holding one text.
template <class A>
void TextFile(A& a, const std::string& name, std::size_t length, Text& s) {
  a.Begin(name, length, 1);
  a.Rec(1);
  a.Str(s);
  a.End();
}

// Unlike IntRecords, this puts all the flags one after another into a single record, so a flag is
// known only by its position.
template <class A>
void SectorFile(A& a, const std::string& name, std::size_t length, SectorFlags& s) {
  a.Begin(name, length, 1);
  a.Rec(1);
  for (int i = 0; i < kSectorCount; ++i) a.I16(s[i]);
  a.End();
}

// These files share the label and index of the vessel they belong to. For probe 2 they are "probe
// tidc 2.kva", "probe tidp 2.kva", "probe tidr 2.kva" and "probe tittd 2.kva".
template <class A>
void DestinationFiles(A& a, const std::string& label, int j, Destination& d) {
  TextFile(a, EntryFile(label, "tidc", j), 50, d.Colony);
  TextFile(a, EntryFile(label, "tidp", j), 50, d.Planet);
  SectorFile(a, EntryFile(label, "tidr", j), 30, d.Sector);
  IntRecords(a, EntryFile(label, "tittd", j), 10, {&d.DistanceLeft});
}

// Before an entry set is read: its upper index is in range and every entry
// has its first file, so the array is sized only for a slot that holds it.
template <class A>
void CheckSet(A& a, Int16 upper, const std::string& label, const char* firstKind, const char* what) {
  // The branch is settled at compile time, so the Writer does not need a Has method. The casts to
  // void in the other branch merely keep the unused parameters from raising warnings.
  if constexpr (A::kReading) {
    // An upper of 0 is valid and means one entry, since the indexes run from 0 to upper inclusive.
    // The text in what serves the error message alone.
    if (upper < 0 || upper > kMaxSavedUpper)
      Fault(kErrInvalidValue, std::string("Invalid value (") + what + " " + std::to_string(upper) + ")");
    for (int j = 0; j <= upper; ++j)
      if (!a.Has(EntryFile(label, firstKind, j)))
        Fault(kErrFileNotFound, "File not found (" + EntryFile(label, firstKind, j) + ")");
  } else {
    (void)a, (void)upper, (void)label, (void)firstKind, (void)what;
  }
}

// The upper index comes by value, so the file that holds it must be laid out before this call. The
// vessel's files then follow entry by entry, and not kind by kind: all files of vessel 0 come
// before the first of vessel 1.
template <class A>
void CargoSet(A& a, const std::string& label, std::vector<CargoVessel>& arr, Int16 upper, const char* what) {
  CheckSet(a, upper, label, "bool", what);
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    // The cast lets one list of fields serve both archives. During writing the entry belongs to
    // the game's own state, so nothing in this loop may assign to it outside the archive calls.
    CargoVessel& v = const_cast<CargoVessel&>(a.Entry(arr, j));
    IntRecords(a, EntryFile(label, "bool", j), 10, {&v.Exists, &v.Moving});
    IntRecords(a, EntryFile(label, "int", j), 20, {&v.Ore, &v.Power, &v.Air, &v.Food, &v.People});
    TextFile(a, EntryFile(label, "str1", j), 50, v.Colony);
    TextFile(a, EntryFile(label, "str2", j), 50, v.Planet);
    SectorFile(a, EntryFile(label, "reg", j), 30, v.Sector);
    DestinationFiles(a, label, j, v.Dest);
  }
}

// Probes follow the pattern of CargoSet but have their own record lengths and a third text, so the
// two layouts cannot be merged without changing the files.
template <class A>
void ProbeSet(A& a, std::vector<Probe>& arr, Int16 upper) {
  const std::string label = "probe";
  CheckSet(a, upper, label, "bool", "ProbeUpper");
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    Probe& p = const_cast<Probe&>(a.Entry(arr, j));
    IntRecords(a, EntryFile(label, "bool", j), 10, {&p.Exists, &p.Moving});
    IntRecords(a, EntryFile(label, "int", j), 5, {&p.ScanCountdown});
    TextFile(a, EntryFile(label, "str1", j), 30, p.Colony);
    TextFile(a, EntryFile(label, "str2", j), 30, p.Planet);
    TextFile(a, EntryFile(label, "str3", j), 30, p.MissionCode);
    SectorFile(a, EntryFile(label, "reg", j), 30, p.Sector);
    DestinationFiles(a, label, j, p.Dest);
  }
}

// Escorts, stealth fighters and dreadnoughts all use this one layout, told apart by label. A
// change to a length or a field here changes the files of all three.
template <class A>
void WarshipSet(A& a, const std::string& label, std::vector<Warship>& arr, Int16 upper, const char* what) {
  CheckSet(a, upper, label, "bool", what);
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    Warship& w = const_cast<Warship&>(a.Entry(arr, j));
    IntRecords(a, EntryFile(label, "bool", j), 6, {&w.Exists, &w.Moving});
    TextFile(a, EntryFile(label, "str1", j), 30, w.Colony);
    TextFile(a, EntryFile(label, "str2", j), 30, w.Planet);
    TextFile(a, EntryFile(label, "str3", j), 30, w.Orders);
    SectorFile(a, EntryFile(label, "reg", j), 30, w.Sector);
    DestinationFiles(a, label, j, w.Dest);
  }
}

// The codes accepted are 0, 1 to 25 and Tile::Cleared. A new tile code has to be added here as
// well, or a slot that contains it will fail the check in ColonySet.
bool IsTileCode(Int16 code) { return code == 0 || (code >= 1 && code <= 25) || code == Tile::Cleared; }

template <class A>
void ColonySet(A& a, std::vector<Colony>& arr, Int16 upper) {
  const std::string label = "col";
  // Colonies need an upper index of at least 1, meaning entries 0 and 1, whereas CheckSet by
  // itself would let 0 through.
  if constexpr (A::kReading) a.Range(upper, 1, kMaxSavedUpper, "ColonyUpper");
  CheckSet(a, upper, label, "bool", "ColonyUpper");
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    Colony& c = const_cast<Colony&>(a.Entry(arr, j));
    IntRecords(a, EntryFile(label, "bool", j), 10, {&c.ReproductionAllowed, &c.Offline});
    IntRecords(a, EntryFile(label, "int", j), 30,
               {&c.Happiness, &c.Ore, &c.Power, &c.Food, &c.Air, &c.People, &c.OreSurplus, &c.PowerSurplus,
                &c.FoodSurplus, &c.AirSurplus});
    // The three tile files hold one record per tile. Tiles count from 0 and records from 1, so
    // tile 0 is in record 1 and tile k in record k + 1.
    a.Begin(EntryFile(label, "map", j), 120, kTileCount);
    for (int k = 0; k < kTileCount; ++k) {
      a.Rec(k + 1);
      a.I16(c.Tiles[static_cast<std::size_t>(k)]);
      // The accepted codes do not form one unbroken range, so IsTileCode decides. The range from 1
      // to 0 passed below admits no number and serves to report the bad code through the usual
      // range error.
      if constexpr (A::kReading)
        if (!IsTileCode(c.Tiles[static_cast<std::size_t>(k)]))
          a.Range(c.Tiles[static_cast<std::size_t>(k)], 1, 0, "tile code");
    }
    a.End();
    a.Begin(EntryFile(label, "mapf", j), 500, kTileCount);
    for (int k = 0; k < kTileCount; ++k) {
      a.Rec(k + 1);
      a.Str(c.Products[static_cast<std::size_t>(k)]);
    }
    a.End();
    TextFile(a, EntryFile(label, "planet", j), 25, c.Planet);
    SectorFile(a, EntryFile(label, "reg", j), 30, c.Sector);
    a.Begin(EntryFile(label, "mapc", j), 120, kTileCount);
    for (int k = 0; k < kTileCount; ++k) {
      a.Rec(k + 1);
      a.I16(c.Countdown[static_cast<std::size_t>(k)]);
    }
    a.End();
    TextFile(a, EntryFile(label, "name", j), 40, c.Name);
  }
}

// AASA, SEAM and alien colonies: the same five files by role.
template <class A, class C>
void RivalSet(A& a, const std::string& label, std::vector<C>& arr, Int16 upper, const char* what) {
  // The first file of a rival entry is "str1" and not "bool", so that is the one whose presence is
  // checked before the array is sized.
  CheckSet(a, upper, label, "str1", what);
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    C& c = const_cast<C&>(a.Entry(arr, j));
    TextFile(a, EntryFile(label, "str1", j), 45, c.Planet);
    TextFile(a, EntryFile(label, "str2", j), 45, c.Sector);
    TextFile(a, EntryFile(label, "str3", j), 45, c.Name);
    IntRecords(a, EntryFile(label, "bool", j), 10, {&c.Exists});
    IntRecords(a, EntryFile(label, "ints", j), 20,
               {&c.Level, &c.LevelCountdown, &c.VehicleLevel, &c.VehicleCountdown, &c.ExpansionDay});
  }
}

// There is a single rebel base and no array, so no set check comes first. Its index appears only
// in the file names: index 4 gives "kvai rebel bool 4.kva".
template <class A>
void RebelSet(A& a, RebelColony& r, int index) {
  const std::string label = "kvai rebel";
  IntRecords(a, EntryFile(label, "bool", index), 5, {&r.Exists});
  TextFile(a, EntryFile(label, "str1", index), 35, r.Planet);
  TextFile(a, EntryFile(label, "str2", index), 35, r.Sector);
  TextFile(a, EntryFile(label, "str3", index), 35, r.Name);
  IntRecords(a, EntryFile(label, "ints", index), 15,
             {&r.Level, &r.LevelCountdown, &r.VehicleLevel, &r.VehicleCountdown});
}

// The whole slot, in writing and reading order.
template <class A>
void Layout(A& a, GameState& s) {
  // 1. the event log: 51 records of 26000 bytes, 500 characters used of each.
  a.Begin("equeue.kva", EventsQueue::kRecordLength, EventsQueue::kEntries);
  // The log passes through this local array. In writing it is a copy of the entries; in reading it
  // starts as empty strings, and the state's log is set only after all the records have been read.
  std::array<std::string, EventsQueue::kEntries> queue;
  if constexpr (!A::kReading) queue = s.Events.Entries();
  for (int r = 0; r < EventsQueue::kEntries; ++r) {
    a.Rec(r + 1);
    a.Fixed(queue[static_cast<std::size_t>(r)], EventsQueue::kEntryLength);
  }
  a.End();
  if constexpr (A::kReading) {
    // Entries as AddEvent made them (zero bytes read as blanks); a free entry
    // reads "Empty", and what follows a free entry is free too, so the log
    // stays one unbroken run.
    bool free = false;
    // Once an entry is free, the flag stays set for the rest. If entries 0 to 4 hold texts, entry
    // 5 reads "Empty" and entry 6 holds a text, then entry 6 is also set to "Empty". Trim lets the
    // marker match when blanks surround it.
    for (int r = 0; r < EventsQueue::kEntries; ++r) {
      std::string e = EventsQueue::FromRecord(queue[static_cast<std::size_t>(r)]);
      if (free || Trim(e) == Marker::EmptyEntry) {
        free = true;
        e = std::string(Marker::EmptyEntry);
      }
      s.Events.SetEntry(r, e);
    }
  }

  // 2. ints.kva
  IntRecords(a, "ints.kva", 42,
             {&s.FiveTurnCounter, &s.ProductionCycle, &s.OrePerMine, &s.PowerPerAntimatterPlant,
              &s.PowerPerNuclearPlant, &s.PowerPerSolarPlant, &s.AirPerAirGenerator, &s.FoodPerPlantation,
              &s.SpareRates[0], &s.SpareRates[1], &s.SpareRates[2], &s.SpareRates[3], &s.SpareRates[4],
              &s.ColonyUpper, &s.TurnNumber, &s.SelectedTile, &s.TerraUnits, &s.AlienFleetNE,
              &s.AlienFleetCentral, &s.AsteroidCountdown});
  // These values are checked as soon as they are read because later steps build on them.
  // ColonyUpper sets how many colonies step 15 reads, and SelectedTile must lie between 0 and
  // kTileCount - 1 to name a tile.
  if constexpr (A::kReading) {
    a.Range(s.FiveTurnCounter, 0, 5, "FiveTurnCounter");
    a.Range(s.ProductionCycle, 0, 100, "ProductionCycle");
    a.Range(s.ColonyUpper, 1, kMaxSavedUpper, "ColonyUpper");
    a.Range(s.TurnNumber, 0, 32767, "TurnNumber");
    a.Range(s.SelectedTile, 0, kTileCount - 1, "SelectedTile");
  }

  // 3. bools.kva
  IntRecords(a, "bools.kva", 100,
             {&s.MonetaryGovernment, &s.SoundEffectsOn, &s.MusicOn, &s.SpareFlag, &s.BackdropsOn,
              &s.FirstColonySlotUsed, &s.StartingBuildingsPlaced, &s.StartingPeopleGiven, &s.GameInitialized,
              &s.AutoTurn, &s.TerraformNotes[0], &s.TerraformNotes[1], &s.TerraformNotes[2],
              &s.TerraformNotes[3], &s.NovaWarned, &s.NovaWarned50, &s.NovaWarned6, &s.SEAMLeaderThreat,
              &s.ArraysFired, &s.ArraysWarned, &s.AASAUprisingDone, &s.VirusAnnounced, &s.VirusDeathsTold,
              &s.VirusReminded, &s.StarDestroyerNotes[0], &s.StarDestroyerNotes[1], &s.StarDestroyerNotes[2],
              &s.StarDestroyerNotes[3], &s.NovaEarlyWarned, &s.EducationCampaign, &s.AntiCrimeCampaign,
              &s.BloodDrive, &s.AnnualCelebration, &s.IncomeTax});

  // 4-8. money and the three texts
  a.Begin("cur.kva", 10, 1);
  a.Rec(1);
  // The amount is stored as the raw 64-bit integer behind it, so no conversion can round it on the
  // way out or back.
  a.I64(s.MoneySurplus.raw);
  a.End();
  a.Begin("long.kva", 10, 1);
  a.Rec(1);
  a.I32(s.Money);
  a.End();
  TextFile(a, "strings1.kva", 100, s.SelectedColonyName);
  TextFile(a, "strings2.kva", 100, s.SpareText);
  TextFile(a, "strings3.kva", 100, s.ButtonStyleFile);
  // Only one of the two button styles: a saved name never points elsewhere.
  if constexpr (A::kReading) s.ButtonStyleFile = CheckedButtonStyle(s.ButtonStyleFile);

  // 9. events.kva: StoryFlags, 22 integers in one record.
  a.Begin("events.kva", 50, 1);
  a.Rec(1);
  {
    StoryFlags& f = s.StoryState;
    // The 22 values have no record numbers of their own, so this list is the file format. At two
    // bytes each they take 44 of the record's 50 bytes.
    for (Int16* v : {&f.AresProbesLost, &f.OnceInhabited, &f.Disasters, &f.TopicsResearched, &f.TerraformOffered,
                     &f.MetAASA, &f.BoredomWarned, &f.MetSEAM, &f.MetURF, &f.AliensFound, &f.AASAScanGiven,
                     &f.AlienHistoryReport, &f.TerraformDone, &f.SEAMEventStarted, &f.NovaCountdown,
                     &f.ArraysNEDestroyed, &f.ArraysCentralDestroyed, &f.VirusOver, &f.VirusActive,
                     &f.StarDestroyerCountdown, &f.ArraysCountdown, &f.VirusCountdown})
      a.I16(*v);
    a.Range(f.AresProbesLost, 0, 32767, "AresProbesLost");
    a.Range(f.Disasters, 0, 32767, "Disasters");
    a.Range(f.TopicsResearched, 0, 32767, "TopicsResearched");
  }
  a.End();

  // 10. planets.kva: ScanCounts, 75 integers in one record.
  a.Begin("planets.kva", 200, 1);
  a.Rec(1);
  // The probe counts and the sector scans share one record, so the second loop carries on where
  // the first stopped. The 75 integers take 150 of the 200 bytes.
  for (Int16& v : s.ProbeKnowledge.ProbeCount) {
    a.I16(v);
    a.Range(v, 0, 32767, "probe count");
  }
  for (Int16& v : s.ProbeKnowledge.SectorScans) {
    a.I16(v);
    a.Range(v, 0, 32767, "sector scan count");
  }
  a.End();

  // 11. vehicles1.kva, 12. the vessel sets
  Fleet& f = s.PlayerFleet;
  // The six upper indexes must be read before the vessel sets below, which take them as arguments
  // to know how many entries to expect.
  IntRecords(a, "vehicles1.kva", 20,
             {&f.TransportUpper, &f.CarrierUpper, &f.ProbeUpper, &f.EscortUpper, &f.StealthFighterUpper,
              &f.DreadnoughtUpper});
  CargoSet(a, "trans", f.Transports, f.TransportUpper, "TransportUpper");
  CargoSet(a, "atrans", f.Carriers, f.CarrierUpper, "CarrierUpper");
  ProbeSet(a, f.Probes, f.ProbeUpper);
  WarshipSet(a, "Escort", f.Escorts, f.EscortUpper, "EscortUpper");
  WarshipSet(a, "fighter", f.StealthFighters, f.StealthFighterUpper, "StealthFighterUpper");
  WarshipSet(a, "Dreadnought", f.Dreadnoughts, f.DreadnoughtUpper, "DreadnoughtUpper");

  // 13. eship.kva: the 16 bays, one byte each.
  a.Begin("eship.kva", 30, 1);
  a.Rec(1);
  for (std::uint8_t& b : s.DefaultLoadout.Bay) {
    a.Byte(b);
    // A bay holds an index into kWeaponNames, so the highest code allowed is one less than the
    // number of names.
    a.Range(b, 0, static_cast<long long>(kWeaponNames.size()) - 1, "weapon code");
  }
  a.End();

  // 14. science.kva: the topic, then the 63 counters.
  a.Begin("science.kva", 1000, 1);
  a.Rec(1);
  {
    // The text and the three groups follow one another in one record. Counters 50 and 51 are 32
    // bits wide, the others 16, so reading a group in another order or width would shift whatever
    // comes after it.
    TechState& t = s.Technologies;
    a.Str(t.CurrentTopic);
    for (Int16& v : t.Counters0to49) a.I16(v);
    for (Int32& v : t.Counters50to51) a.I32(v);
    for (Int16& v : t.Counters52to62) a.I16(v);
  }
  a.End();

  // 15. the colony sets
  ColonySet(a, s.Colonies, s.ColonyUpper);

  // 16. kvai ints.kva
  IntRecords(a, "kvai ints.kva", 30,
             {&s.SEAMColonyUpper, &s.AASAColonyUpper, &s.AlienColonyUpper, &s.SEAMTechLevel, &s.AASATechLevel,
              &s.AlienTechLevel, &s.RebelTechLevel, &s.SEAMTechUpgrade, &s.AASATechUpgrade, &s.AlienTechUpgrade,
              &s.AASAMood, &s.SEAMMood, &s.RebelMood, &s.AlienMood});
  a.Range(s.SEAMTechLevel, 0, 15, "SEAMTechLevel");
  a.Range(s.AASATechLevel, 0, 15, "AASATechLevel");
  a.Range(s.AlienTechLevel, 0, 15, "AlienTechLevel");
  a.Range(s.RebelTechLevel, 0, 15, "RebelTechLevel");

  // 17. kvai strings.kva: nine relation words of 20 characters.
  a.Begin("kvai strings.kva", 200, 1);
  a.Rec(1);
  // Nine words of 20 characters take 180 of the record's 200 bytes. Which relation a word
  // describes depends on its place in this list alone.
  for (Text* r : {&s.SEAMRelation, &s.SEAMAASARelation, &s.SEAMRebelRelation, &s.AASARelation,
                  &s.AASASEAMRelation, &s.AASARebelRelation, &s.RebelRelation, &s.RebelAASARelation,
                  &s.RebelSEAMRelation}) {
    a.Fixed(*r, 20);
    // The blanks that fill up the 20 characters are dropped, so that comparisons see the bare
    // word.
    if constexpr (A::kReading) *r = RightTrim(*r);
  }
  a.End();

  // 18-21. the rivals' colonies; the URF base carries the index after the
  // last SEAM entry.
  RivalSet(a, "kvai aasacol", s.AASAColonies, s.AASAColonyUpper, "AASAColonyUpper");
  RivalSet(a, "kvai seamcol", s.SEAMColonies, s.SEAMColonyUpper, "SEAMColonyUpper");
  // The index is worked out after the SEAM set has been laid out, and in reading that call has
  // already checked SEAMColonyUpper. With an upper of 3, the SEAM entries use 0 to 3 and the base
  // uses 4.
  RebelSet(a, s.RebelBase, s.SEAMColonyUpper + 1);
  RivalSet(a, "kvai aliencol", s.AlienColonies, s.AlienColonyUpper, "AlienColonyUpper");
}

}  // namespace

// Runs Layout with a Writer over the state. The image is emptied first, so its former content is
// gone even when this returns false. A SlotFault becomes the error returned; other exceptions pass
// through to the caller. The 64 reserved is a starting capacity, not a limit.
bool EncodeSlot(const GameState& s, SlotImage& image, SlotError& error) {
  image.clear();
  image.reserve(64);
  Writer w(image);
  try {
    Layout(w, const_cast<GameState&>(s));  // the writer only reads the state
  } catch (const SlotFault& f) {
    error = f.e;
    return false;
  }
  return true;
}

// Gets the order of files by running the same Layout with a Reader that is given a plan to fill,
// so it cannot drift from the real reading. The values go into a scratch state that is thrown
// away. A fault gives an empty list, not a partial one, so callers must accept an empty result.
std::vector<std::string> SlotReadingOrder(SlotSource& source) {
  std::vector<std::string> plan;
  Reader shape(source, &plan);
  try {
    GameState scratch;
    Layout(shape, scratch);
  } catch (const SlotFault&) {
    plan.clear();  // the decoding tells what is wrong
  }
  return plan;
}

// Values go straight into out as they are read. After a false return it may therefore hold a
// mixture of new and earlier values, so pass a state that can be discarded.
bool DecodeSlot(SlotSource& source, GameState& out, SlotError& error) {
  Reader r(source);
  try {
    Layout(r, out);
  } catch (const SlotFault& f) {
    error = f.e;
    return false;
  }
  return true;
}

// The casts limit the assignment to the SavedState part. Members that GameState adds to it keep
// their values in the target, whereas a plain assignment would overwrite them too.
void ApplySavedVariables(const GameState& from, GameState& to) {
  static_cast<SavedState&>(to) = static_cast<const SavedState&>(from);
}

}  // namespace kv
