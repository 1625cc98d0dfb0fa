/*
 * Turns the game state into a set of named record files and back, and moves that set between
 * memory and a slot's directory. One layout template runs over a writer and a reader, so both
 * directions share the same files, record lengths and value order. Saving encodes everything in
 * memory, fills the slot's spare directory, swaps it with the slot and then rewrites the name
 * table. Loading decodes into a separate state and copies it over the running game only once the
 * whole slot has been accepted. Layout failures travel as exceptions and become an error value at
 * EncodeSlot and DecodeSlot.
 */
#include "shell/SavedGame.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <set>
#include <system_error>

#include "colony/ColonyMap.h"
#include "colony/FirstWorld.h"
#include "colony/Founding.h"
#include "colony/ResourcePanel.h"
#include "fleet/Compaction.h"
#include "shell/Interaction.h"
#include "shell/SaveSlots.h"
#include "shell/Settings.h"
#include "state/Text.h"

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

// Carries an error from deep inside the layout to EncodeSlot or DecodeSlot, which catch it and
// return false. The layout functions therefore need no result checks between their steps.
struct SlotFault {
  SlotError e;
};
[[noreturn]] void Fault(int number, std::string description) { throw SlotFault{{number, std::move(description)}}; }

// Maps a system error to one of the file layer's numbers. What has no case of its own, EIO for
// example, becomes the device error with the system's text added. `err` has to be the errno of the
// failed call, taken before another call can change it.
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

// Label, kind and index are joined by spaces: "trans", "bool" and 0 give "trans bool 0.kva". These
// names are part of the saved format, so a changed label or kind would leave existing slots
// without the file the reader looks for.
std::string EntryFile(const std::string& label, const char* kind, int j) {
  std::string n = label;
  n += ' ';
  n += kind;
  n += ' ';
  n += std::to_string(j);
  n += ".kva";
  return n;
}

// Lowest byte first, whatever the byte order of the machine: 300 in two bytes becomes 2C 01. Bits
// above the asked width are dropped.
void PutLE(std::string& b, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
std::uint64_t GetLE(const char* p, int bytes) {
  std::uint64_t v = 0;
  // The step through unsigned char matters: a negative char would be sign-extended and set all the
  // higher bits of the result.
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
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
  // Lets the layout choose reader-only steps at compile time with `if constexpr`, so code that
  // changes the state is not even built for the writer.
  static constexpr bool kReading = false;
  explicit Writer(SlotImage& image) : image_(image) {}

  void Begin(std::string name, std::size_t recordLength, int /*records*/) {
    image_.push_back({std::move(name), {}});
    // Points into the last element of the image. The next push_back may move the elements, so the
    // pointer holds only until the next Begin, which sets it again.
    file_ = &image_.back().bytes;
    length_ = recordLength;
  }
  void Rec(int n) {
    recStart_ = static_cast<std::size_t>(n - 1) * length_;
    // A record is padded only when the next one starts. In ints.kva, 20 values with records of 42
    // bytes end at 19 * 42 + 2 = 800 bytes, not 840. The reader accepts such a short last record.
    if (file_->size() < recStart_) file_->resize(recStart_, '\0');
  }
  void I16(const Int16& v) { Put(static_cast<std::uint16_t>(v), 2); }
  void I32(const Int32& v) { Put(static_cast<std::uint32_t>(v), 4); }
  void I64(const std::int64_t& v) { Put(static_cast<std::uint64_t>(v), 8); }
  void Byte(const std::uint8_t& v) { Put(v, 1); }
  void Str(const Text& s) {
    // The length is stored in two bytes and read back as a signed number, so 32767 is the longest
    // text that survives the way back.
    if (s.size() > 32767) TooLong();
    Put(static_cast<std::uint16_t>(s.size()), 2);
    file_->append(s);
    Fits();
  }
  // Exactly n characters without a length in front: longer text is cut, shorter text padded with
  // spaces. The padding comes back on reading, and the callers trim it where it matters.
  void Fixed(const Text& s, std::size_t n) {
    std::string f = s.substr(0, n);
    f.resize(n, ' ');
    file_->append(f);
    Fits();
  }
  void End() {}
  bool Has(const std::string&) { return true; }
  // An upper index may reach past the end of the array. The entries beyond it are written as blank
  // ones, so the files 0..upper all exist, as CheckSet demands on loading. The blank is one shared
  // object, so nothing may be written through this reference.
  template <class T>
  const T& Entry(const std::vector<T>& arr, int j) {
    static const T blank{};
    return j < static_cast<int>(arr.size()) ? arr[static_cast<std::size_t>(j)] : blank;
  }
  template <class T>
  void Size(const std::vector<T>&, Int16) {}
  // Values are checked on reading only. The layout calls Range in steps that both directions
  // share, so the writer needs this empty counterpart.
  void Range(long long, long long, long long, const char*) {}

 private:
  void Put(std::uint64_t v, int bytes) {
    PutLE(*file_, v, bytes);
    Fits();
  }
  void Fits() {
    // Measured from the start of the current record, after the value has been appended. An
    // overlong value is therefore already in the image when the fault is thrown, and the image
    // must be dropped.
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

  // The record count sets the largest size accepted: 20 records of 42 bytes allow 840 bytes. A
  // file may be shorter, because the last record ends with its last value; missing data is noticed
  // when a value is read.
  void Begin(std::string name, std::size_t recordLength, int records) {
    name_ = std::move(name);
    length_ = recordLength;
    SlotError err;
    file_ = source_.Find(name_, recordLength * static_cast<std::size_t>(records), err);
    if (!file_) {
      // The source answers null both for a missing file and for one it could not deliver. Only in
      // the second case has it set an error number, and that error is passed on unchanged.
      if (err.number != 0) throw SlotFault{err};
      Fault(kErrFileNotFound, "File not found (" + name_ + ")");
    }
  }
  void Rec(int n) {
    // Jumps to the start of record n, so filler left over in the record before is skipped without
    // being looked at.
    recStart_ = static_cast<std::size_t>(n - 1) * length_;
    at_ = recStart_;
  }
  void I16(Int16& v) { v = static_cast<Int16>(static_cast<std::uint16_t>(Get(2))); }
  void I32(Int32& v) { v = static_cast<Int32>(static_cast<std::uint32_t>(Get(4))); }
  void I64(std::int64_t& v) { v = static_cast<std::int64_t>(Get(8)); }
  void Byte(std::uint8_t& v) { v = static_cast<std::uint8_t>(Get(1)); }
  void Str(Text& s) {
    const auto n = static_cast<Int16>(static_cast<std::uint16_t>(Get(2)));
    // `at_` already stands behind the two length bytes, so they count against the record: a record
    // of 50 bytes holds a text of at most 48. A length with the top bit set reads as negative and
    // is refused before it is turned into a size.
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
    // Earlier entries are replaced, not kept. The upper value is the last index, not a count, so 0
    // still gives one entry.
    arr.assign(static_cast<std::size_t>(upper) + 1, T{});
  }
  // Both bounds are included. The name of the value and of the current file go into the message,
  // which is what the player gets to see.
  void Range(long long v, long long lo, long long hi, const char* what) {
    if (v < lo || v > hi)
      Fault(kErrInvalidValue, std::string("Invalid value (") + what + " " + std::to_string(v) + " in " + name_ + ")");
  }

 private:
  void Need(std::size_t n) {
    // Two limits apply: a value may not run over the end of its record, nor over the end of the
    // file. The second catches a file that was cut short, since the last record may be shorter
    // than its full length.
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
  // The number of values is also the number of records, and a value's place in the list is its
  // record number, counted from 1.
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
    // Tested before the loop so that it bounds the loop and the array sized afterwards. An upper
    // index of 2 stands for entries 0, 1 and 2, and so for three first files that must be present.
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
    // The reader's Entry gives a changeable reference, the writer's a const one; the cast lets one
    // body serve both. While writing, the entry is only read, and it may be the shared blank.
    CargoVessel& v = const_cast<CargoVessel&>(a.Entry(arr, j));
    IntRecords(a, EntryFile(label, "bool", j).c_str(), 10, {&v.Exists, &v.Moving});
    // The order in this list is the file format: Ore is record 1 and People record 5, at bytes 0
    // and 80. Swapping two members would hand their values to each other when an existing slot is
    // loaded.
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

// The codes a map may hold: 0, 1 to 25, and the cleared mark. A new kind of building needs its
// code added here, or slots that contain it will no longer load.
bool IsTileCode(Int16 code) { return code == 0 || (code >= 1 && code <= 25) || code == Tile::Cleared; }

template <class A>
void ColonySet(A& a, std::vector<Colony>& arr, Int16 upper) {
  const std::string label = "col";
  // Stricter than CheckSet, which lets an upper index of 0 pass: a loaded game has at least the
  // colony entries 0 and 1.
  if constexpr (A::kReading) a.Range(upper, 1, kMaxSavedUpper, "ColonyUpper");
  CheckSet(a, upper, label, "bool", "ColonyUpper");
  a.Size(arr, upper);
  for (int j = 0; j <= upper; ++j) {
    Colony& c = const_cast<Colony&>(a.Entry(arr, j));
    IntRecords(a, EntryFile(label, "bool", j).c_str(), 10, {&c.ReproductionAllowed, &c.Offline});
    IntRecords(a, EntryFile(label, "int", j).c_str(), 30,
               {&c.Happiness, &c.Ore, &c.Power, &c.Food, &c.Air, &c.People, &c.OreSurplus, &c.PowerSurplus,
                &c.FoodSurplus, &c.AirSurplus});
    // One record per tile: tile k is in record k + 1. The products and countdown files below
    // follow the same numbering, so the three files describe a tile under the same record number.
    a.Begin(EntryFile(label, "map", j), 120, kTileCount);
    for (int k = 0; k < kTileCount; ++k) {
      a.Rec(k + 1);
      a.I16(c.Tiles[static_cast<std::size_t>(k)]);
      // The valid codes are not one unbroken range, so the test is made here and Range serves only
      // to throw. Its bounds 1 and 0 are crossed: no number is both at least 1 and at most 0, so
      // the call fails for any code and puts it into the message.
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
  // The presence check asks for "str1" here, not "bool" as for the vessels. The entry type may be
  // any that has the members named below.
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
  // A single base, not an array, so there is no upper index to check; a missing file is reported
  // when it is opened. With an upper SEAM index of 3 the files are numbered 4, as in "kvai rebel
  // bool 4.kva".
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
  // Both directions work on this local copy: the writer fills it from the log beforehand, the
  // reader fills it from the file and hands the tidied entries back afterwards.
  if constexpr (!A::kReading) queue = s.Events.Entries();
  for (int r = 0; r < EventsQueue::kEntries; ++r) {
    a.Rec(r + 1);
    a.Fixed(queue[static_cast<std::size_t>(r)], EventsQueue::kEntryLength);
  }
  a.End();
  if constexpr (A::kReading) {
    // Entries as AddEvent made them; a free entry reads "Empty", and what
    // follows a free entry is free too, so the log stays one unbroken run.
    bool free = false;
    for (int r = 0; r < EventsQueue::kEntries; ++r) {
      std::string e = RightTrim(queue[static_cast<std::size_t>(r)]);
      // `free` stays set once it has been set: entries "A", "Empty", "B" are loaded as "A",
      // "Empty", "Empty". An entry of blanks alone counts as free as well.
      if (free || Trim(e).empty() || Trim(e) == Marker::EmptyEntry) {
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
    // Checked as soon as it is read, although the colony sets it sizes come much later, so a bad
    // value ends the load before the files in between are read.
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
  // The raw 64-bit integer is stored as it stands, so the amount comes back exactly, without a
  // conversion that could round it.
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
    // The flags follow one another without gaps: 22 values of 2 bytes take 44 of the record's 50
    // bytes. Their order is the format, so a new flag can only go at the end, and slots saved
    // before it would then be too short to load.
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
  // The upper indexes come before the sets because the reader needs them to know how many entries
  // to look for and how large to make each array. Each is range-checked by the set that uses it.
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
    // Every bay code that gets through is a valid index into kWeaponNames. The byte is unsigned,
    // so only the upper bound can fail.
    a.Range(b, 0, static_cast<long long>(kWeaponNames.size()) - 1, "weapon code");
  }
  a.End();

  // 14. science.kva: the topic, then the 63 counters.
  a.Begin("science.kva", 1000, 1);
  a.Rec(1);
  {
    TechState& t = s.Technologies;
    // The topic has a variable length and moves the counters behind it: with a topic of 5
    // characters the first counter starts at byte 7, after the two length bytes and the text.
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
    // Takes off the spaces Fixed added to fill the 20 characters, so the word is the bare one
    // again in the loaded state.
    if constexpr (A::kReading) *r = RightTrim(*r);
  }
  a.End();

  // 18-21. the rivals' colonies; the URF base carries the index after the
  // last SEAM entry.
  RivalSet(a, "kvai aasacol", s.AASAColonies, s.AASAColonyUpper, "AASAColonyUpper");
  RivalSet(a, "kvai seamcol", s.SEAMColonies, s.SEAMColonyUpper, "SEAMColonyUpper");
  // The sum relies on the SEAM set having just been handled: on loading, its upper index has
  // passed CheckSet by now, so the number in the file names is at least 1.
  RebelSet(a, s.RebelBase, s.SEAMColonyUpper + 1);
  RivalSet(a, "kvai aliencol", s.AlienColonies, s.AlienColonyUpper, "AlienColonyUpper");
}

// ---- disk --------------------------------------------------------------------------------
// Writes one new file of the slot directory open as `dirFd`.
bool WriteWholeFile(int dirFd, const std::string& dirName, const std::string& name, const std::string& bytes,
                    SlotError& error) {
  const std::string where = dirName + "/" + name;
  // O_EXCL makes the call fail if the name is already taken, so an existing file is never
  // overwritten; the caller removes it first.
  const int fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = FromErrno(errno, where);
    return false;
  }
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  // One write may take only part of the bytes, so the rest is offered again, and an interrupted
  // call is repeated. A result of 0 is treated as an I/O error, because repeating it could loop
  // forever.
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = FromErrno(n < 0 ? errno : EIO, where);
      ::close(fd);
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // Some file systems report a failed write only at closing, so this result decides too whether
  // the file counts as written.
  if (::close(fd) != 0) {
    error = FromErrno(errno, where);
    return false;
  }
  return true;
}

// True when the slot's old directory holds the file with exactly these bytes.
bool SameFileIn(int oldDirFd, const std::string& name, const std::string& bytes, std::string& scratch) {
  // A link is not followed: opening it fails, it counts as different, and the caller puts a real
  // file in its place.
  const int fd = ::openat(oldDirFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink < 60000 &&
              static_cast<std::uintmax_t>(st.st_size) == bytes.size();
  // Contents are read only when the sizes agree. The buffer belongs to the caller and is reused
  // from file to file, which saves allocations.
  if (same) {
    scratch.resize(bytes.size());
    std::size_t got = 0;
    while (got < scratch.size()) {
      const ssize_t n = ::read(fd, scratch.data() + got, scratch.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    // A read that stopped early leaves `got` short, and the file then counts as different and is
    // written anew.
    same = got == bytes.size() && std::memcmp(scratch.data(), bytes.data(), got) == 0;
  }
  ::close(fd);
  return same;
}

// Exchanges two directory entries in one step where the file system can, else
// in two renames.
bool ExchangeEntries(const fs::path& a, const fs::path& b) {
  if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return true;
  // Only these three errors mean that the one-step exchange is not available here, and lead on to
  // the renames. Any other error is a real failure, and nothing has been moved.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  // The order of the renames: b moves aside, a takes b's name, and what was set aside takes a's
  // name. If the second one fails, b is moved back to its place.
  fs::path aside = b;
  aside += ".swap";
  std::error_code ec;
  fs::remove_all(aside, ec);
  fs::rename(b, aside, ec);
  if (ec) return false;
  fs::rename(a, b, ec);
  if (ec) {
    fs::rename(aside, b, ec);
    return false;
  }
  fs::rename(aside, a, ec);
  return true;
}

std::string FailureText(const SlotError& e, const char* tail) {
  // Gives, for instance, "61 Disk full (save1.old/ints.kva)" followed by the tail.
  return std::to_string(e.number) + " " + e.description + tail;
}

void SaveFailed(Game& g, int slot, const SlotError& e) {
  SlotError shown = e;
  // The message says that the slot keeps its old content, so this function belongs only on paths
  // where the swap has not taken place or has been taken back. Slots count from 0 in the code and
  // from 1 for the player.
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
    // The image then holds the files made up to the fault and is of no use; the caller must look
    // at the result first.
    error = f.e;
    return false;
  }
  return true;
}

MemorySlotSource::MemorySlotSource(const SlotImage& image) {
  for (const auto& f : image) files[f.name] = f.bytes;
}

// Null with `error` untouched means that the file does not exist; null with an error set means
// that it exists but is too long. Reader::Begin relies on this difference.
const std::string* MemorySlotSource::Find(const std::string& name, std::size_t maxBytes, SlotError& error) {
  auto it = files.find(name);
  if (it == files.end()) return nullptr;
  if (it->second.size() > maxBytes) {
    error = {kErrBadRecordLength, "Bad record length (" + name + " is longer than its records)"};
    return nullptr;
  }
  return &it->second;
}

DirectorySlotSource::DirectorySlotSource(const fs::path& dir) : dir_(dir) {
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return;
  // Stays unset when the directory cannot be opened, which lets LoadGame tell a missing slot
  // directory from one that merely lacks a file.
  listed = true;
  for (fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string n = it->path().filename().string();
    exact_[n] = n;
    // The second table finds names whose case has changed. When two names differ only in case,
    // emplace keeps the one listed first.
    folded_.emplace(AsciiLower(n), n);
  }
}

const std::string* DirectorySlotSource::Find(const std::string& name, std::size_t maxBytes, SlotError& error) {
  // The exact name wins; only if it is missing is the case ignored, so "INTS.KVA" on disk still
  // serves for "ints.kva".
  auto it = exact_.find(name);
  if (it == exact_.end()) {
    it = folded_.find(AsciiLower(name));
    if (it == folded_.end()) return nullptr;
  }
  // The pointer is only a yes here, it leads to the file's name and not to its contents. The file
  // is not opened and the buffer is untouched, so one that cannot be read fails later, when its
  // values are wanted.
  if (maxBytes == static_cast<std::size_t>(-1)) return &it->second;  // presence only
  const fs::path file = dir_ / it->second;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = FromErrno(errno, name);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = {kErrPathAccess, "Path/File access error (" + name + " is not a file)"};
    return nullptr;
  }
  // Compared before the buffer is sized, so an oversized file costs neither memory nor reading
  // time.
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    ::close(fd);
    error = {kErrBadRecordLength, "Bad record length (" + name + " is longer than its records)"};
    return nullptr;
  }
  // One buffer serves all files, so a returned pointer is good only until the next Find that
  // reads. The reader finishes one file before it begins another.
  buffer_.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < buffer_.size()) {
    const ssize_t n = ::read(fd, buffer_.data() + got, buffer_.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // If reading stopped early, the buffer is cut to what arrived, and the reader reports the end of
  // the file at the first value that is missing.
  buffer_.resize(got);
  return &buffer_;
}

// On false, `out` may be partly filled, since values are stored as they are read. It must
// therefore be a state of its own and not the running game.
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

// Copies the saved variables one by one and leaves the rest of the target as it is. A variable
// added to the layout needs a line here too, or it will be written, read and checked but never
// reach the running game.
void ApplySavedVariables(const GameState& from, GameState& to) {
  to.Events = from.Events;
  to.StoryState = from.StoryState;
  to.ProbeKnowledge = from.ProbeKnowledge;
  to.PlayerFleet = from.PlayerFleet;
  to.DefaultLoadout = from.DefaultLoadout;
  to.Technologies = from.Technologies;
  // An array and its upper index have to be copied together, here and for the rivals below,
  // because the index says how far the array is in use.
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

// Returns true only when both the swap and the new name table have succeeded. Every failure except
// a slot number out of range is shown to the player from here, so a caller need not report it
// again.
bool SaveGame(Game& g, int slot, const std::string& name) {
  if (slot < 0 || slot >= kSlotCount) return false;
  SlotImage image;
  SlotError error;
  // Encoding comes first and entirely in memory: a value that does not fit its record ends the
  // save before the disk is touched.
  if (!EncodeSlot(g, image, error)) {
    SaveFailed(g, slot, error);
    return false;
  }

  // The new game is made in the slot's spare directory, which holds the game
  // saved before the one in the slot (or nothing): files it already holds
  // byte for byte stay, the others are written anew, never changed in place.
  // The slot's own directory is not touched until the two are swapped.
  const fs::path dir = SlotDir(g, slot);
  const fs::path spare = SlotSpareDir(g, slot);
  const std::string spareName = spare.filename().string();
  std::error_code ec;
  const auto spareStatus = fs::symlink_status(spare, ec);
  // Something other than a directory under the spare's name is removed. A link is judged as
  // itself, so only the link goes and not what it leads to.
  if (fs::exists(spareStatus) && !fs::is_directory(spareStatus)) fs::remove_all(spare, ec);
  if (!fs::is_directory(fs::symlink_status(spare, ec))) {
    fs::create_directory(spare, ec);
    if (ec) {
      SaveFailed(g, slot, FromErrno(ec.value(), spareName));
      return false;
    }
  }
  {
    // The calls below that write, compare and unlink files work relative to this descriptor. A
    // link in the spare's place would make the opening fail.
    const int fd = ::open(spare.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      SaveFailed(g, slot, FromErrno(errno, spareName));
      return false;
    }
    // Starts with the names found in the spare; each file of the new game takes its own name out.
    // What is left at the end belongs to no file of the new game: with vessels 0..3 in the spare
    // and 0..2 in the game, the files numbered 3 remain and are removed.
    std::set<std::string> held;
    for (fs::directory_iterator it(spare, ec), end; !ec && it != end; it.increment(ec))
      held.insert(it->path().filename().string());
    std::string scratch;
    bool written = true;
    for (const SlotFile& f : image) {
      const bool there = held.erase(f.name) > 0;
      if (there && SameFileIn(fd, f.name, f.bytes, scratch)) continue;
      // The old file has to go first because WriteWholeFile refuses a name that exists.
      if (there && ::unlinkat(fd, f.name.c_str(), 0) != 0) {
        error = FromErrno(errno, spareName + "/" + f.name);
        written = false;
        break;
      }
      if (!WriteWholeFile(fd, spareName, f.name, f.bytes, error)) {
        written = false;
        break;
      }
    }
    // What the new game has no file for goes (entries that no longer exist).
    if (written)
      for (const std::string& n : held) {
        // Plain files and links go in one call; what it cannot remove, such as a directory, is
        // left to remove_all.
        if (::unlinkat(fd, n.c_str(), 0) == 0) continue;
        std::error_code rec;
        fs::remove_all(spare / n, rec);
        if (rec) {
          error = FromErrno(rec.value(), spareName + "/" + n);
          written = false;
          break;
        }
      }
    ::close(fd);
    if (!written) {
      SaveFailed(g, slot, error);
      return false;
    }
  }

  // The table with the slot's new name, the other nine as the file holds them.
  SavedGameNames names;
  // The result is not needed: names that cannot be read come back as free ones, so `names` is
  // complete in any case.
  ReadSlotTable(g, names);
  names[static_cast<std::size_t>(slot)] = SlotNameField(name);

  // Swap the new game in; the old one becomes the spare.
  const bool hadOld = fs::exists(fs::symlink_status(dir, ec));
  // With an old slot the two directories trade places, and the next save can reuse the unchanged
  // files of the older game. Without one the spare simply becomes the slot, and no spare is left.
  if (hadOld) {
    if (!ExchangeEntries(spare, dir)) {
      SaveFailed(g, slot, FromErrno(errno, dir.filename().string()));
      return false;
    }
  } else {
    fs::rename(spare, dir, ec);
    if (ec) {
      SaveFailed(g, slot, FromErrno(ec.value(), dir.filename().string()));
      return false;
    }
  }
  std::string why;
  // The table comes last, so a new name is written only when its game is already in place. If that
  // fails, the same exchange run a second time brings the old directory back.
  if (!WriteSlotTable(g, names, &why)) {
    // Put the old game back under its own name.
    if (hadOld) ExchangeEntries(spare, dir);
    else fs::rename(dir, spare, ec);
    SaveFailed(g, slot, {kErrPathAccess, "Path/File access error (" + why + ")"});
    return false;
  }
  return true;
}

bool LoadGame(Game& g, int slot) {
  if (slot < 0 || slot >= kSlotCount) return false;
  // Each failure goes through here before the running game has been changed, which is what the
  // message tells the player.
  auto failed = [&](const SlotError& e) {
    SlotError shown = e;
    shown.description +=
        ".  Saved Game " + std::to_string(slot + 1) + " was not loaded; the game goes on as it was.";
    ShowMessage(g, 0, FailureText(shown, kLoadFailureTail), "picNada");
    return false;
  };
  DirectorySlotSource source(SlotDir(g, slot));
  if (!source.listed) return failed({kErrFileNotFound, "File not found (" + SlotDirName(slot) + ")"});
  // A separate state takes the slot's values, so a fault halfway through leaves the running game
  // as it was.
  GameState loaded;
  SlotError error;
  if (!DecodeSlot(source, loaded, error)) return failed(error);
  NormaliseFlags(loaded);

  // A complete, sound slot: only now is the running game touched.
  if (!g.WorldExists()) {
    OpenWindow(g, WindowId::ColonyScreen);  // the colony screen's load builds a world
    // Asked a second time because opening the screen may already have built the world; it is built
    // here only if there still is none.
    if (!g.WorldExists()) BuildFirstWorld(g);
  }
  // Comes after the world has been built, so that the loaded values replace those of the new world
  // and not the other way round.
  ApplySavedVariables(loaded, g);
  // Needs the line above: TurnNumber now holds the loaded turn.
  g.TurnClock = g.TurnNumber;  // turns past the saved 32767 are counted on from there
  g.AutoTurn = kFalse;  // whatever the slot says: the loaded game waits for the player
  return true;
}

void SetLoadResults(Game& g) {
  // A negative result means that no colony has the selected name.
  int n = g.FindColonyFirst(g.SelectedColonyName);
  if (n < 0) {
    // A damaged slot names no colony: show the first one and make it the one shown everywhere.
    n = 0;
    if (!g.Colonies.empty()) g.SelectedColonyName = g.Colonies[0].Name;
  }
  // The state is settled by now; the drawing follows it, and the settings come last so that they
  // act on the loaded values.
  DrawColonyMap(g, n);
  RefreshScreen(g, ScreenPart::ColonyList);
  RefreshScreen(g, ScreenPart::TurnCounter);
  RefreshResourcePanel(g);
  LoadSettings(g);  // the settings file's sound, music and button style win over the slot's
}

SavedGameNames PrepareSlots(Game& g) {
  MakeSaveDirs(g);
  std::error_code ec;
  // Only a missing table is created; an existing one is left alone even if its size is wrong. If
  // creating it fails, the player is told, and the names below all come back as free.
  if (!fs::exists(SlotTablePath(g), ec)) CreateFileTable(g);
  SavedGameNames names;
  ReadSlotTable(g, names);
  return names;
}

bool SaveIntoSlot(Game& g, int slot, const std::string& typedName) {
  if (typedName.empty()) {
    ShowMessage(g, 0, kNoNameText, "picNada");
    return false;
  }
  // The name that marks a free slot cannot be used for a game: LoadFromSlot would refuse the slot
  // as empty.
  if (IsFreeSlotName(typedName)) {
    ShowMessage(g, 0, kFreeNameText, "picNada");
    return false;
  }
  // Run only after both name checks, so a refused save leaves the arrays as they were, and before
  // encoding, so the files hold the compacted arrays.
  CompactArrays(g);
  return SaveGame(g, slot, typedName);
}

bool LoadFromSlot(Game& g, int slot, const std::string& shownName) {
  // Decided by the name passed in; the table is not read again here.
  if (IsFreeSlotName(shownName)) {
    ShowMessage(g, 0, kCannotLoadText, "picNada");
    return false;
  }
  if (!LoadGame(g, slot)) return false;
  // The screens are redrawn only after a successful load, since a failed one has left the running
  // game and its display as they were.
  SetLoadResults(g);
  return true;
}

}  // namespace kv
