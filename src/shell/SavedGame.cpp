#include "shell/SavedGame.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_set>
#include <system_error>

#include "colony/ColonyMap.h"
#include "colony/Founding.h"
#include "colony/ResourcePanel.h"
#include "fleet/Compaction.h"
#include "shell/Interaction.h"
#include "shell/SaveSlots.h"
#include "shell/Settings.h"
#include "state/FileKit.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// ---- failure numbers of the file layer ---------------------------------------------
constexpr int kErrBadRecordLength = 59;  // a value longer than its record, a file longer than its records
constexpr int kErrFileNotFound = 53;
constexpr int kErrPastEnd = 62;          // a file shorter than its records
constexpr int kErrInvalidValue = 380;    // a value out of its range
constexpr int kErrPathAccess = 75;
constexpr int kErrDiskFull = 61;
constexpr int kErrDeviceIO = 57;

struct SlotFault {
  SlotError e;
};
[[noreturn]] void Fault(int number, std::string description) { throw SlotFault{{number, std::move(description)}}; }

SlotError FromErrno(int err, const std::string& what) {
  switch (err) {
    case ENOENT: return {kErrFileNotFound, "File not found (" + what + ")"};
    case EACCES:
    case EPERM:
    case EROFS: return {kErrPathAccess, "Path/File access error (" + what + ": " + std::strerror(err) + ")"};
    case ENOSPC:
    case EDQUOT: return {kErrDiskFull, "Disk full (" + what + ")"};
    default: return {kErrDeviceIO, "Device I/O error (" + what + ": " + std::strerror(err) + ")"};
  }
}

std::string EntryFile(const std::string& label, const char* kind, int j) {
  std::string n = label;
  n += ' ';
  n += kind;
  n += ' ';
  n += std::to_string(j);
  n += ".kva";
  return n;
}

std::string RightTrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// ---- the writer: one file at a time, records of a fixed length ------------------------
// Record n starts at (n - 1) * L; what a value leaves of its record is zero
// filler, and the last record ends with its last value.
class Writer {
 public:
  static constexpr bool kReading = false;
  explicit Writer(SlotImage& image) : image_(image) {}

  void Begin(std::string name, std::size_t recordLength, int /*records*/) {
    image_.push_back({std::move(name), {}});
    file_ = &image_.back().bytes;
    length_ = recordLength;
  }
  void Rec(int n) {
    recStart_ = static_cast<std::size_t>(n - 1) * length_;
    if (file_->size() < recStart_) file_->resize(recStart_, '\0');
  }
  void I16(const Int16& v) { Put(static_cast<std::uint16_t>(v), 2); }
  void I32(const Int32& v) { Put(static_cast<std::uint32_t>(v), 4); }
  void I64(const std::int64_t& v) { Put(static_cast<std::uint64_t>(v), 8); }
  void Byte(const std::uint8_t& v) { Put(v, 1); }
  void Str(const Text& s) {
    if (s.size() > 32767) TooLong();
    Put(static_cast<std::uint16_t>(s.size()), 2);
    file_->append(s);
    Fits();
  }
  void Fixed(const Text& s, std::size_t n) {
    std::string f = s.substr(0, n);
    f.resize(n, ' ');
    file_->append(f);
    Fits();
  }
  void End() {}
  bool Has(const std::string&) { return true; }
  template <class T>
  const T& Entry(const std::vector<T>& arr, int j) {
    static const T blank{};
    return j < static_cast<int>(arr.size()) ? arr[static_cast<std::size_t>(j)] : blank;
  }
  template <class T>
  void Size(const std::vector<T>&, Int16) {}
  void Range(long long, long long, long long, const char*) {}

 private:
  void Put(std::uint64_t v, int bytes) {
    PutLE(*file_, v, bytes);
    Fits();
  }
  void Fits() {
    if (file_->size() - recStart_ > length_) TooLong();
  }
  [[noreturn]] void TooLong() {
    Fault(kErrBadRecordLength, "Bad record length (a value does not fit its record in " + image_.back().name + ")");
  }
  SlotImage& image_;
  std::string* file_ = nullptr;
  std::size_t length_ = 0;
  std::size_t recStart_ = 0;
};

// ---- the reader: the same layout, every value checked -------------------------------
class Reader {
 public:
  static constexpr bool kReading = true;
  explicit Reader(SlotSource& source) : source_(source) {}

  void Begin(std::string name, std::size_t recordLength, int records) {
    name_ = std::move(name);
    length_ = recordLength;
    SlotError err;
    file_ = source_.Find(name_, recordLength * static_cast<std::size_t>(records), err);
    if (!file_) {
      if (err.number != 0) throw SlotFault{err};
      Fault(kErrFileNotFound, "File not found (" + name_ + ")");
    }
  }
  void Rec(int n) {
    recStart_ = static_cast<std::size_t>(n - 1) * length_;
    at_ = recStart_;
  }
  void I16(Int16& v) { v = static_cast<Int16>(static_cast<std::uint16_t>(Get(2))); }
  void I32(Int32& v) { v = static_cast<Int32>(static_cast<std::uint32_t>(Get(4))); }
  void I64(std::int64_t& v) { v = static_cast<std::int64_t>(Get(8)); }
  void Byte(std::uint8_t& v) { v = static_cast<std::uint8_t>(Get(1)); }
  void Str(Text& s) {
    const auto n = static_cast<Int16>(static_cast<std::uint16_t>(Get(2)));
    if (n < 0 || at_ - recStart_ + static_cast<std::size_t>(n) > length_)
      Fault(kErrBadRecordLength, "Bad record length (a text longer than its record in " + name_ + ")");
    Need(static_cast<std::size_t>(n));
    s.assign(file_->data() + at_, static_cast<std::size_t>(n));
    at_ += static_cast<std::size_t>(n);
  }
  void Fixed(Text& s, std::size_t n) {
    Need(n);
    s.assign(file_->data() + at_, n);
    at_ += n;
  }
  void End() { file_ = nullptr; }
  bool Has(const std::string& name) {
    SlotError err;
    // Only whether it is there: the size is checked when it is read.
    return source_.Find(name, static_cast<std::size_t>(-1), err) != nullptr;
  }
  template <class T>
  T& Entry(std::vector<T>& arr, int j) {
    return arr[static_cast<std::size_t>(j)];
  }
  // Sizes an array to 0..upper, fresh blank entries; the upper index has been
  // checked and the entries' first files seen before this.
  template <class T>
  void Size(std::vector<T>& arr, Int16 upper) {
    arr.assign(static_cast<std::size_t>(upper) + 1, T{});
  }
  void Range(long long v, long long lo, long long hi, const char* what) {
    if (v < lo || v > hi)
      Fault(kErrInvalidValue, std::string("Invalid value (") + what + " " + std::to_string(v) + " in " + name_ + ")");
  }

 private:
  void Need(std::size_t n) {
    if (at_ + n > length_ + recStart_)
      Fault(kErrBadRecordLength, "Bad record length (" + name_ + ")");
    if (at_ + n > file_->size()) Fault(kErrPastEnd, "Input past end of file (" + name_ + ")");
  }
  std::uint64_t Get(int bytes) {
    Need(static_cast<std::size_t>(bytes));
    const std::uint64_t v = GetLE(file_->data() + at_, bytes);
    at_ += static_cast<std::size_t>(bytes);
    return v;
  }
  SlotSource& source_;
  const std::string* file_ = nullptr;
  std::string name_;
  std::size_t length_ = 0;
  std::size_t recStart_ = 0;
  std::size_t at_ = 0;
};

// A file of 16-bit values, one per record.
template <class A>
void IntRecords(A& a, const char* name, std::size_t length, std::initializer_list<Int16*> values) {
  a.Begin(name, length, static_cast<int>(values.size()));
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

template <class A>
void SectorFile(A& a, const std::string& name, std::size_t length, SectorFlags& s) {
  a.Begin(name, length, 1);
  a.Rec(1);
  for (int i = 0; i < kSectorCount; ++i) a.I16(s[i]);
  a.End();
}

template <class A>
void DestinationFiles(A& a, const std::string& label, int j, Destination& d) {
  TextFile(a, EntryFile(label, "tidc", j), 50, d.Colony);
  TextFile(a, EntryFile(label, "tidp", j), 50, d.Planet);
  SectorFile(a, EntryFile(label, "tidr", j), 30, d.Sector);
  IntRecords(a, EntryFile(label, "tittd", j).c_str(), 10, {&d.DistanceLeft});
}

// Before an entry set is read: its upper index is in range and every entry
// has its first file, so the array is sized only for a slot that holds it.
template <class A>
void CheckSet(A& a, Int16 upper, const std::string& label, const char* firstKind, const char* what) {
  if constexpr (A::kReading) {
    if (upper < 0 || upper > kMaxSavedUpper)
      Fault(kErrInvalidValue, std::string("Invalid value (") + what + " " + std::to_string(upper) + ")");
    for (int j = 0; j <= upper; ++j)
      if (!a.Has(EntryFile(label, firstKind, j)))
        Fault(kErrFileNotFound, "File not found (" + EntryFile(label, firstKind, j) + ")");
  } else {
    (void)a, (void)upper, (void)label, (void)firstKind, (void)what;
  }
}

template <class A>
void CargoSet(A& a, const std::string& label, std::vector<CargoVessel>& arr, Int16 upper, const char* what) {
  CheckSet(a, upper, label, "bool", what);
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    CargoVessel& v = const_cast<CargoVessel&>(a.Entry(arr, j));
    IntRecords(a, EntryFile(label, "bool", j).c_str(), 10, {&v.Exists, &v.Moving});
    IntRecords(a, EntryFile(label, "int", j).c_str(), 20, {&v.Ore, &v.Power, &v.Air, &v.Food, &v.People});
    TextFile(a, EntryFile(label, "str1", j), 50, v.Colony);
    TextFile(a, EntryFile(label, "str2", j), 50, v.Planet);
    SectorFile(a, EntryFile(label, "reg", j), 30, v.Sector);
    DestinationFiles(a, label, j, v.Dest);
  }
}

template <class A>
void ProbeSet(A& a, std::vector<Probe>& arr, Int16 upper) {
  const std::string label = "probe";
  CheckSet(a, upper, label, "bool", "ProbeUpper");
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    Probe& p = const_cast<Probe&>(a.Entry(arr, j));
    IntRecords(a, EntryFile(label, "bool", j).c_str(), 10, {&p.Exists, &p.Moving});
    IntRecords(a, EntryFile(label, "int", j).c_str(), 5, {&p.ScanCountdown});
    TextFile(a, EntryFile(label, "str1", j), 30, p.Colony);
    TextFile(a, EntryFile(label, "str2", j), 30, p.Planet);
    TextFile(a, EntryFile(label, "str3", j), 30, p.MissionCode);
    SectorFile(a, EntryFile(label, "reg", j), 30, p.Sector);
    DestinationFiles(a, label, j, p.Dest);
  }
}

template <class A>
void WarshipSet(A& a, const std::string& label, std::vector<Warship>& arr, Int16 upper, const char* what) {
  CheckSet(a, upper, label, "bool", what);
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    Warship& w = const_cast<Warship&>(a.Entry(arr, j));
    IntRecords(a, EntryFile(label, "bool", j).c_str(), 6, {&w.Exists, &w.Moving});
    TextFile(a, EntryFile(label, "str1", j), 30, w.Colony);
    TextFile(a, EntryFile(label, "str2", j), 30, w.Planet);
    TextFile(a, EntryFile(label, "str3", j), 30, w.Orders);
    SectorFile(a, EntryFile(label, "reg", j), 30, w.Sector);
    DestinationFiles(a, label, j, w.Dest);
  }
}

bool IsTileCode(Int16 code) { return code == 0 || (code >= 1 && code <= 25) || code == Tile::Cleared; }

template <class A>
void ColonySet(A& a, std::vector<Colony>& arr, Int16 upper) {
  const std::string label = "col";
  if constexpr (A::kReading) a.Range(upper, 1, kMaxSavedUpper, "ColonyUpper");
  CheckSet(a, upper, label, "bool", "ColonyUpper");
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    Colony& c = const_cast<Colony&>(a.Entry(arr, j));
    IntRecords(a, EntryFile(label, "bool", j).c_str(), 10, {&c.ReproductionAllowed, &c.Offline});
    IntRecords(a, EntryFile(label, "int", j).c_str(), 30,
               {&c.Happiness, &c.Ore, &c.Power, &c.Food, &c.Air, &c.People, &c.OreSurplus, &c.PowerSurplus,
                &c.FoodSurplus, &c.AirSurplus});
    a.Begin(EntryFile(label, "map", j), 120, kTileCount);
    for (int k = 0; k < kTileCount; ++k) {
      a.Rec(k + 1);
      a.I16(c.Tiles[static_cast<std::size_t>(k)]);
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
  CheckSet(a, upper, label, "str1", what);
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    C& c = const_cast<C&>(a.Entry(arr, j));
    TextFile(a, EntryFile(label, "str1", j), 45, c.Planet);
    TextFile(a, EntryFile(label, "str2", j), 45, c.Sector);
    TextFile(a, EntryFile(label, "str3", j), 45, c.Name);
    IntRecords(a, EntryFile(label, "bool", j).c_str(), 10, {&c.Exists});
    IntRecords(a, EntryFile(label, "ints", j).c_str(), 20,
               {&c.Level, &c.LevelCountdown, &c.VehicleLevel, &c.VehicleCountdown, &c.ExpansionDay});
  }
}

template <class A>
void RebelSet(A& a, RebelColony& r, int index) {
  const std::string label = "kvai rebel";
  IntRecords(a, EntryFile(label, "bool", index).c_str(), 5, {&r.Exists});
  TextFile(a, EntryFile(label, "str1", index), 35, r.Planet);
  TextFile(a, EntryFile(label, "str2", index), 35, r.Sector);
  TextFile(a, EntryFile(label, "str3", index), 35, r.Name);
  IntRecords(a, EntryFile(label, "ints", index).c_str(), 15,
             {&r.Level, &r.LevelCountdown, &r.VehicleLevel, &r.VehicleCountdown});
}

// The whole slot, in writing and reading order.
template <class A>
void Layout(A& a, GameState& s) {
  // 1. the event log: 51 records of 26000 bytes, 500 characters used of each.
  a.Begin("equeue.kva", EventsQueue::kRecordLength, EventsQueue::kEntries);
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
    a.Range(b, 0, static_cast<long long>(kWeaponNames.size()) - 1, "weapon code");
  }
  a.End();

  // 14. science.kva: the topic, then the 63 counters.
  a.Begin("science.kva", 1000, 1);
  a.Rec(1);
  {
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
  for (Text* r : {&s.SEAMRelation, &s.SEAMAASARelation, &s.SEAMRebelRelation, &s.AASARelation,
                  &s.AASASEAMRelation, &s.AASARebelRelation, &s.RebelRelation, &s.RebelAASARelation,
                  &s.RebelSEAMRelation}) {
    a.Fixed(*r, 20);
    if constexpr (A::kReading) *r = RightTrim(*r);
  }
  a.End();

  // 18-21. the rivals' colonies; the URF base carries the index after the
  // last SEAM entry.
  RivalSet(a, "kvai aasacol", s.AASAColonies, s.AASAColonyUpper, "AASAColonyUpper");
  RivalSet(a, "kvai seamcol", s.SEAMColonies, s.SEAMColonyUpper, "SEAMColonyUpper");
  RebelSet(a, s.RebelBase, s.SEAMColonyUpper + 1);
  RivalSet(a, "kvai aliencol", s.AlienColonies, s.AlienColonyUpper, "AlienColonyUpper");
}

// ---- disk --------------------------------------------------------------------------------
// What this process last wrote into, or read from, each file of a slot, by
// the file's identity on disk: an unchanged file (same inode, size and
// times) need not be read again to know whether it holds the wanted bytes.
struct Digest {
  std::uint64_t a = 0, b = 0;
  friend bool operator==(const Digest&, const Digest&) = default;
};
Digest DigestOf(std::string_view s) {
  auto mix = [](std::uint64_t x) {
    x ^= x >> 31;
    x *= 0x7FB5D329728EA185ull;
    x ^= x >> 27;
    x *= 0x81DADEF4BC2DD44Dull;
    return x ^ (x >> 33);
  };
  Digest d{0x9E3779B97F4A7C15ull ^ s.size(), 0xC2B2AE3D27D4EB4Full + s.size()};
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    d.a = (d.a ^ w) * 0x100000001B3ull;
    d.a = (d.a << 29) | (d.a >> 35);
    d.b = (d.b + w) * 0x9FB21C651E98DF25ull;
    d.b = (d.b << 23) | (d.b >> 41);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, s.data() + i, s.size() - i);
  return {mix(d.a ^ tail), mix(d.b + tail + 1)};
}
struct KnownFile {
  off_t size = 0;
  timespec mtime{}, ctime{};
  Digest digest;
  bool Same(const struct stat& st) const {
    return st.st_size == size && st.st_mtim.tv_sec == mtime.tv_sec && st.st_mtim.tv_nsec == mtime.tv_nsec &&
           st.st_ctim.tv_sec == ctime.tv_sec && st.st_ctim.tv_nsec == ctime.tv_nsec;
  }
};
using FileId = std::pair<dev_t, ino_t>;
std::map<FileId, KnownFile>& KnownFiles() {
  static std::map<FileId, KnownFile> known;
  return known;
}
std::mutex& KnownFilesLock() {
  static std::mutex m;
  return m;
}
void Remember(const struct stat& st, const Digest& d) {
  std::lock_guard<std::mutex> lock(KnownFilesLock());
  KnownFiles()[{st.st_dev, st.st_ino}] = {st.st_size, st.st_mtim, st.st_ctim, d};
}
void Forget(const struct stat& st) {
  std::lock_guard<std::mutex> lock(KnownFilesLock());
  KnownFiles().erase({st.st_dev, st.st_ino});
}
// What this process knows of the file of status `st`, when it is unchanged.
std::optional<Digest> KnownDigest(const struct stat& st) {
  std::lock_guard<std::mutex> lock(KnownFilesLock());
  const auto it = KnownFiles().find({st.st_dev, st.st_ino});
  if (it == KnownFiles().end() || !it->second.Same(st)) return std::nullopt;
  return it->second.digest;
}

// True when the spare's file `name` (status `st`) holds exactly `bytes`:
// known from what this process wrote or read there, else read and compared.
bool HoldsBytes(int spareFd, const std::string& name, const struct stat& st, const std::string& bytes,
                const Digest& digest, std::string& scratch) {
  if (const auto known = KnownDigest(st)) return *known == digest;
  struct stat now {};
  if (static_cast<std::size_t>(st.st_size) != bytes.size() ||
      ReadRegularFile(spareFd, name.c_str(), bytes.size(), scratch, nullptr, &now) != ReadResult::Ok)
    return false;
  Remember(now, DigestOf(scratch));
  return scratch == bytes;
}

// Exchanges the slot and its spare in one step where the file system can;
// else in three renames through the aside directory, which RecoverSlot
// finishes or undoes when the program is killed between them.
bool ExchangeSlotDirs(const Game& g, int slot, int& err) {
  const fs::path dir = SlotDir(g, slot), spare = SlotSpareDir(g, slot), aside = SlotAsideDir(g, slot);
  if (sys::RenameAt(AT_FDCWD, spare.c_str(), AT_FDCWD, dir.c_str(), RENAME_EXCHANGE) == 0) return true;
  err = errno;
  if (err != EINVAL && err != ENOSYS && err != ENOTSUP) return false;
  std::error_code ec;
  if (fs::exists(fs::symlink_status(aside, ec))) {
    err = EEXIST;  // a swap cut short that could not be sorted out: it may hold a game
    return false;
  }
  if (sys::RenameAt(AT_FDCWD, dir.c_str(), AT_FDCWD, aside.c_str(), 0) != 0) {
    err = errno;
    return false;
  }
  if (sys::RenameAt(AT_FDCWD, spare.c_str(), AT_FDCWD, dir.c_str(), 0) != 0) {
    err = errno;
    sys::RenameAt(AT_FDCWD, aside.c_str(), AT_FDCWD, dir.c_str(), 0);
    return false;
  }
  sys::RenameAt(AT_FDCWD, aside.c_str(), AT_FDCWD, spare.c_str(), 0);  // else RecoverSlot does it
  return true;
}

// The program folder's entries on disk after the renames in it.
void FlushFolder(const Game& g) {
  const Fd folder(sys::OpenAt(AT_FDCWD, g.programFolder.c_str(), O_RDONLY | O_DIRECTORY));
  if (folder.ok()) sys::FsyncDir(folder.fd);
}

// Makes `f` a file of the spare open as `fd` holding exactly its bytes:
// left alone when it does already, else written over or anew.
bool PutSpareFile(int fd, const std::string& spareName, const SlotFile& f, bool held, std::string& scratch,
                  SlotError& error) {
  const Digest digest = DigestOf(f.bytes);
  struct stat st {};
  if (held && ::fstatat(fd, f.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISREG(st.st_mode) && HoldsBytes(fd, f.name, st, f.bytes, digest, scratch)) return true;
    // The spare is scratch space: a changed file is written over in place
    // (freeing and allocating a file's blocks costs more than the writing).
    Forget(st);
    int err = 0;
    const struct stat was = st;
    if (S_ISREG(was.st_mode) && OverwriteFile(fd, f.name.c_str(), was, f.bytes, err, &st)) {
      Remember(st, digest);
      return true;
    }
    if (sys::UnlinkAt(fd, f.name.c_str(), 0) != 0) {
      error = FromErrno(errno, spareName + "/" + f.name);
      return false;
    }
  }
  int err = 0;
  if (!WriteNewFile(fd, f.name.c_str(), f.bytes, err, &st)) {
    error = FromErrno(err, spareName + "/" + f.name);
    return false;
  }
  Remember(st, digest);
  return true;
}

// Makes the slot's spare directory hold exactly the files of `image`, the
// slot's name file (the last of them) written last, and flushes them to disk.
// Files the spare already holds byte for byte stay; everything else there
// (entries of vanished vessels, links, pipes, directories, whatever was put
// there) goes. A large slot is written by several threads.
bool FillSpare(const Game& g, int slot, const SlotImage& image, SlotError& error) {
  const fs::path spare = SlotSpareDir(g, slot);
  const std::string spareName = spare.filename().string();
  std::error_code ec;
  const auto status = fs::symlink_status(spare, ec);
  if (fs::exists(status) && !fs::is_directory(status)) fs::remove(spare, ec);  // a file or a link: never followed
  if (!fs::exists(fs::symlink_status(spare, ec)) && sys::MkdirAt(AT_FDCWD, spare.c_str(), 0755) != 0) {
    error = FromErrno(errno, spareName);
    return false;
  }
  const Fd fd = OpenDirectory(spare);
  if (!fd.ok()) {
    error = FromErrno(errno, spareName);
    return false;
  }
  std::unordered_set<std::string_view> wanted;
  wanted.reserve(image.size());
  for (const SlotFile& f : image) wanted.insert(f.name);
  std::unordered_set<std::string> held;  // regular files of the layout found there
  std::vector<std::string> strays;
  {
    const int listFd = ::dup(fd.fd);
    DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!d) {
      error = FromErrno(errno, spareName);
      if (listFd >= 0) ::close(listFd);
      return false;
    }
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
      std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      bool regular = e->d_type == DT_REG;
      if (e->d_type == DT_UNKNOWN) {
        struct stat st {};
        regular = ::fstatat(fd.fd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
      }
      if (regular && wanted.count(n)) held.insert(std::move(n));
      else strays.push_back(std::move(n));
    }
    const int listErr = errno;
    ::closedir(d);
    if (listErr != 0) {
      error = FromErrno(listErr, spareName);
      return false;
    }
  }
  for (const std::string& n : strays) {
    if (sys::UnlinkAt(fd.fd, n.c_str(), 0) == 0) continue;
    std::error_code rec;
    fs::remove_all(spare / n, rec);  // a directory in the spare: the game's own scratch space
    if (rec || fs::exists(fs::symlink_status(spare / n, rec))) {
      error = FromErrno(rec ? rec.value() : EIO, spareName + "/" + n);
      return false;
    }
  }

  // Every file but the name file, by as many threads as the slot is worth.
  const std::size_t body = image.empty() ? 0 : image.size() - 1;
  const unsigned threads = body < 1024 ? 1u : std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex errorLock;
  auto work = [&] {
    std::string scratch;
    SlotError mine;
    for (std::size_t i; !failed && (i = next++) < body;) {
      const SlotFile& f = image[i];
      if (PutSpareFile(fd.fd, spareName, f, held.count(f.name) > 0, scratch, mine)) continue;
      std::lock_guard<std::mutex> lock(errorLock);
      if (!failed.exchange(true)) error = mine;
    }
  };
  if (threads == 1) {
    work();
  } else {
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
  }
  if (failed) return false;
  std::string scratch;
  if (body < image.size() && !PutSpareFile(fd.fd, spareName, image.back(), held.count(image.back().name) > 0, scratch,
                                           error))
    return false;

  // Every byte on disk before the spare becomes the slot: a power cut after
  // the swap must not leave short files in the slot.
  if (sys::SyncFs(fd.fd) != 0) {
    error = FromErrno(errno, spareName);
    return false;
  }
  return true;
}

std::string FailureText(const SlotError& e, const char* tail) {
  return std::to_string(e.number) + " " + e.description + tail;
}

void SaveFailed(Game& g, int slot, const SlotError& e) {
  SlotError shown = e;
  shown.description += ".  The game was not saved; Saved Game " + std::to_string(slot + 1) + " keeps what it held.";
  ShowMessage(g, 0, FailureText(shown, kSaveFailureTail), "picNada");
}

}  // namespace

// ---- public ---------------------------------------------------------------------------------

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

MemorySlotSource::MemorySlotSource(const SlotImage& image) {
  for (const auto& f : image) files[f.name] = f.bytes;
}

const std::string* MemorySlotSource::Find(const std::string& name, std::size_t maxBytes, SlotError& error) {
  auto it = files.find(name);
  if (it == files.end()) return nullptr;
  if (it->second.size() > maxBytes) {
    error = {kErrBadRecordLength, "Bad record length (" + name + " is longer than its records)"};
    return nullptr;
  }
  return &it->second;
}

DirectorySlotSource::DirectorySlotSource(const fs::path& dir) : dir_(OpenDirectory(dir)) {
  if (!dir_.ok()) {
    listError = errno;
    return;
  }
  const int listFd = ::dup(dir_.fd);
  DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (!d) {
    listError = errno;
    if (listFd >= 0) ::close(listFd);
    return;
  }
  errno = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    exact_[n] = n;
    std::string low = n;
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    folded_.emplace(low, n);
  }
  listError = errno;
  ::closedir(d);
  listed = listError == 0;
  if (listed) ReadAheadAll();
}

void DirectorySlotSource::ReadAheadAll() {
  // Only a large slot, only the names a slot's files have, and never more
  // than a bounded amount in all: a directory full of strangers is read on
  // demand as any other.
  constexpr std::size_t kLargest = EventsQueue::kFileSize + EventsQueue::kRecordLength;
  constexpr std::size_t kBudget = std::size_t{256} << 20;
  std::vector<const std::string*> names;
  for (const auto& [name, onDisk] : exact_)
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".kva") == 0) names.push_back(&onDisk);
  if (names.size() < 1024) return;
  std::vector<ReadAhead> got(names.size());
  std::atomic<std::size_t> next{0}, total{0};
  auto work = [&] {
    for (std::size_t i; total < kBudget && (i = next++) < names.size();) {
      ReadAhead& r = got[i];
      r.result = ReadRegularFile(dir_.fd, names[i]->c_str(), kLargest, r.bytes, &r.err);
      total += r.bytes.size();
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  const std::size_t done = std::min(next.load(), names.size());
  ahead_.reserve(done);
  for (std::size_t i = 0; i < done; ++i)
    if (got[i].result != ReadResult::Failed || got[i].err != 0) ahead_.emplace(*names[i], std::move(got[i]));
}

const std::string* DirectorySlotSource::Find(const std::string& name, std::size_t maxBytes, SlotError& error) {
  auto it = exact_.find(name);
  if (it == exact_.end()) {
    std::string low = name;
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    it = folded_.find(low);
    if (it == folded_.end()) return nullptr;
  }
  if (maxBytes == static_cast<std::size_t>(-1)) return &it->second;  // presence only
  int err = 0;
  ReadResult result;
  const std::string* bytes = &buffer_;
  if (auto a = ahead_.find(it->second); a != ahead_.end()) {
    result = a->second.result;
    err = a->second.err;
    bytes = &a->second.bytes;
    if (result == ReadResult::Ok && bytes->size() > maxBytes) result = ReadResult::TooLong;
  } else {
    result = ReadRegularFile(dir_.fd, it->second.c_str(), maxBytes, buffer_, &err);
  }
  switch (result) {
    case ReadResult::Ok: return bytes;
    case ReadResult::NotAFile:
      error = {kErrPathAccess, "Path/File access error (" + name + " is not a file)"};
      return nullptr;
    case ReadResult::TooLong:
      error = {kErrBadRecordLength, "Bad record length (" + name + " is longer than its records)"};
      return nullptr;
    case ReadResult::Missing:
    case ReadResult::Failed: break;
  }
  error = FromErrno(err, name);
  return nullptr;
}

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

void ApplySavedVariables(const GameState& from, GameState& to) {
  to.Events = from.Events;
  to.StoryState = from.StoryState;
  to.ProbeKnowledge = from.ProbeKnowledge;
  to.PlayerFleet = from.PlayerFleet;
  to.DefaultLoadout = from.DefaultLoadout;
  to.Technologies = from.Technologies;
  to.Colonies = from.Colonies;
  to.ColonyUpper = from.ColonyUpper;
  to.TurnNumber = from.TurnNumber;
  to.FiveTurnCounter = from.FiveTurnCounter;
  to.ProductionCycle = from.ProductionCycle;
  to.AutoTurn = from.AutoTurn;
  to.Money = from.Money;
  to.MoneySurplus = from.MoneySurplus;
  to.MonetaryGovernment = from.MonetaryGovernment;
  to.OrePerMine = from.OrePerMine;
  to.PowerPerAntimatterPlant = from.PowerPerAntimatterPlant;
  to.PowerPerNuclearPlant = from.PowerPerNuclearPlant;
  to.PowerPerSolarPlant = from.PowerPerSolarPlant;
  to.AirPerAirGenerator = from.AirPerAirGenerator;
  to.FoodPerPlantation = from.FoodPerPlantation;
  to.EducationCampaign = from.EducationCampaign;
  to.AntiCrimeCampaign = from.AntiCrimeCampaign;
  to.BloodDrive = from.BloodDrive;
  to.AnnualCelebration = from.AnnualCelebration;
  to.IncomeTax = from.IncomeTax;
  to.TerraUnits = from.TerraUnits;
  to.SelectedColonyName = from.SelectedColonyName;
  to.SelectedTile = from.SelectedTile;
  to.FirstColonySlotUsed = from.FirstColonySlotUsed;
  to.StartingBuildingsPlaced = from.StartingBuildingsPlaced;
  to.StartingPeopleGiven = from.StartingPeopleGiven;
  to.GameInitialized = from.GameInitialized;
  to.SoundEffectsOn = from.SoundEffectsOn;
  to.MusicOn = from.MusicOn;
  to.BackdropsOn = from.BackdropsOn;
  to.ButtonStyleFile = from.ButtonStyleFile;
  to.SpareFlag = from.SpareFlag;
  to.SpareText = from.SpareText;
  to.SpareRates = from.SpareRates;
  to.AlienFleetNE = from.AlienFleetNE;
  to.AlienFleetCentral = from.AlienFleetCentral;
  to.AsteroidCountdown = from.AsteroidCountdown;
  to.TerraformNotes = from.TerraformNotes;
  to.NovaWarned = from.NovaWarned;
  to.NovaWarned50 = from.NovaWarned50;
  to.NovaWarned6 = from.NovaWarned6;
  to.SEAMLeaderThreat = from.SEAMLeaderThreat;
  to.ArraysFired = from.ArraysFired;
  to.ArraysWarned = from.ArraysWarned;
  to.AASAUprisingDone = from.AASAUprisingDone;
  to.VirusAnnounced = from.VirusAnnounced;
  to.VirusDeathsTold = from.VirusDeathsTold;
  to.VirusReminded = from.VirusReminded;
  to.StarDestroyerNotes = from.StarDestroyerNotes;
  to.NovaEarlyWarned = from.NovaEarlyWarned;
  to.AASAColonies = from.AASAColonies;
  to.SEAMColonies = from.SEAMColonies;
  to.AlienColonies = from.AlienColonies;
  to.AASAColonyUpper = from.AASAColonyUpper;
  to.SEAMColonyUpper = from.SEAMColonyUpper;
  to.AlienColonyUpper = from.AlienColonyUpper;
  to.RebelBase = from.RebelBase;
  to.AASATechLevel = from.AASATechLevel;
  to.SEAMTechLevel = from.SEAMTechLevel;
  to.RebelTechLevel = from.RebelTechLevel;
  to.AlienTechLevel = from.AlienTechLevel;
  to.AlienTechUpgrade = from.AlienTechUpgrade;
  to.SEAMTechUpgrade = from.SEAMTechUpgrade;
  to.AASATechUpgrade = from.AASATechUpgrade;
  to.SEAMRelation = from.SEAMRelation;
  to.SEAMAASARelation = from.SEAMAASARelation;
  to.SEAMRebelRelation = from.SEAMRebelRelation;
  to.AASARelation = from.AASARelation;
  to.AASASEAMRelation = from.AASASEAMRelation;
  to.AASARebelRelation = from.AASARebelRelation;
  to.RebelRelation = from.RebelRelation;
  to.RebelAASARelation = from.RebelAASARelation;
  to.RebelSEAMRelation = from.RebelSEAMRelation;
  to.AASAMood = from.AASAMood;
  to.SEAMMood = from.SEAMMood;
  to.RebelMood = from.RebelMood;
  to.AlienMood = from.AlienMood;
}

bool SaveGame(Game& g, int slot, const std::string& name) {
  if (slot < 0 || slot >= kSlotCount) return false;
  SlotImage image;
  SlotError error;
  if (!EncodeSlot(g, image, error)) {
    SaveFailed(g, slot, error);
    return false;
  }
  image.push_back({kSlotNameFile, SlotNameField(name)});  // the last file: the slot's own name

  // A swap cut short is sorted out first, and the table made to agree with
  // the slots: the other nine names are the ones the slots hold.
  RecoverSlot(g, slot);
  SavedGameNames names = RepairSlotTable(g);
  names[static_cast<std::size_t>(slot)] = SlotNameField(name);

  // The new game is made in the slot's spare directory; the slot's own
  // directory is not touched until the two are swapped.
  if (!FillSpare(g, slot, image, error)) {
    SaveFailed(g, slot, error);
    return false;
  }

  // Swap the new game in; the old one becomes the spare. From here on the
  // slot names itself: a kill before the table is written is mended from the
  // slot's name file at the next opening.
  const fs::path dir = SlotDir(g, slot);
  std::error_code ec;
  const bool hadOld = fs::exists(fs::symlink_status(dir, ec));
  int err = 0;
  if (hadOld ? !ExchangeSlotDirs(g, slot, err)
             : sys::RenameAt(AT_FDCWD, SlotSpareDir(g, slot).c_str(), AT_FDCWD, dir.c_str(), 0) != 0) {
    if (!hadOld) err = errno;
    SaveFailed(g, slot, FromErrno(err, dir.filename().string()));
    return false;
  }
  FlushFolder(g);
  std::string why;
  if (!WriteSlotTable(g, names, &why)) {
    // Put the old game back under its own name.
    if (hadOld) ExchangeSlotDirs(g, slot, err);
    else sys::RenameAt(AT_FDCWD, dir.c_str(), AT_FDCWD, SlotSpareDir(g, slot).c_str(), 0);
    FlushFolder(g);
    SaveFailed(g, slot, {kErrPathAccess, "Path/File access error (" + why + ")"});
    return false;
  }
  return true;
}

bool LoadGame(Game& g, int slot) {
  if (slot < 0 || slot >= kSlotCount) return false;
  auto failed = [&](const SlotError& e) {
    SlotError shown = e;
    shown.description +=
        ".  Saved Game " + std::to_string(slot + 1) + " was not loaded; the game goes on as it was.";
    ShowMessage(g, 0, FailureText(shown, kLoadFailureTail), "picNada");
    return false;
  };
  RecoverSlot(g, slot);
  DirectorySlotSource source(SlotDir(g, slot));
  if (!source.listed) {
    const int e = source.listError;
    if (e == ELOOP || e == ENOTDIR)
      return failed({kErrPathAccess, "Path/File access error (" + SlotDirName(slot) + " is not a directory of its own)"});
    return failed(FromErrno(e, SlotDirName(slot)));
  }
  GameState loaded;
  SlotError error;
  if (!DecodeSlot(source, loaded, error)) return failed(error);

  // A complete, sound slot: only now is the running game touched.
  if (!g.WorldExists()) {
    OpenWindow(g, "Form1");  // the colony screen's load builds a world
    if (!g.WorldExists()) BuildFirstWorld(g);
  }
  ApplySavedVariables(loaded, g);
  g.AutoTurn = kFalse;  // whatever the slot says: the loaded game waits for the player
  return true;
}

void SetLoadResults(Game& g) {
  int n = g.FindColonyFirst(g.SelectedColonyName);
  if (n < 0) {
    // A damaged slot names no colony: show the first one and make it the one shown everywhere.
    n = 0;
    if (!g.Colonies.empty()) g.SelectedColonyName = g.Colonies[0].Name;
  }
  DrawColonyMap(g, n);
  RefreshScreen(g, ScreenPart::ColonyList);
  RefreshScreen(g, ScreenPart::TurnCounter);
  RefreshResourcePanel(g);
  LoadSettings(g);  // the settings file's sound, music and button style win over the slot's
}

SavedGameNames PrepareSlots(Game& g) {
  for (int s = 0; s < kSlotCount; ++s) RecoverSlot(g, s);  // before an empty slot directory is made
  MakeSaveDirs(g);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(SlotTablePath(g), ec))) CreateFileTable(g);
  return RepairSlotTable(g);
}

bool SaveIntoSlot(Game& g, int slot, const std::string& typedName) {
  if (typedName.empty()) {
    ShowMessage(g, 0, kNoNameText, "picNada");
    return false;
  }
  if (IsFreeSlotName(typedName)) {
    ShowMessage(g, 0, kFreeNameText, "picNada");
    return false;
  }
  CompactArrays(g);
  return SaveGame(g, slot, typedName);
}

bool LoadFromSlot(Game& g, int slot, const std::string& shownName) {
  if (IsFreeSlotName(shownName)) {
    ShowMessage(g, 0, kCannotLoadText, "picNada");
    return false;
  }
  if (!LoadGame(g, slot)) return false;
  SetLoadResults(g);
  return true;
}

}  // namespace kv
