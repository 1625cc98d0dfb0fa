// The saved layout against the records: every saved field has a value of its
// own and comes back from a slot unchanged, and the layout and the reflection
// name as many fields as each record has, so a field missing from the layout
// (and so from the slot and the JSON) fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "save/SavedGame.h"
#include "save/SlotArchive.h"
#include "state/Reflect.h"
#include "state/SavedLayout.h"

namespace kv {
namespace {

// ---- the number of fields of a record ---------------------------------------------------
// A record is an aggregate: it takes as many initializers as it has fields,
// and one that converts to anything fills any field.
struct AnyValue {
  template <class T>
  operator T() const;  // only named in unevaluated braces
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
template <class T, std::size_t... I>
constexpr bool TakesInitializers(std::index_sequence<I...>) {
  return requires { T{(static_cast<void>(I), AnyValue{})...}; };
}
#pragma GCC diagnostic pop
template <class T, std::size_t N = 0>
constexpr std::size_t FieldCount() {
  if constexpr (TakesInitializers<T>(std::make_index_sequence<N + 1>{})) return FieldCount<T, N + 1>();
  else return N;
}
static_assert(FieldCount<SectorFlags>() == 7);
static_assert(FieldCount<StoryFlags>() == 22);

// ---- a value of its own for every field the layout names --------------------------------
// An archive of the layout that gives each value the next number (texts and
// money too), each upper index a small size of its own, and folds a value
// into the range the reader accepts.
class Distinct {
 public:
  static constexpr bool kFiles = false;
  explicit Distinct(int smallestUpper = 1) : smallest_(smallestUpper) {}
  static constexpr bool kReading = false;

  void Begin(const std::string&, std::size_t, int) {}
  void Rec(int) {}
  void End() {}
  void I16(std::string_view, Int16& v) { v = static_cast<Int16>(1 + Next() % 30000); }
  void I32(std::string_view, Int32& v) { v = 100000 + Next(); }  // beyond 16 bits
  void Byte(std::string_view, std::uint8_t& v) { v = static_cast<std::uint8_t>(Next()); }
  void Str(std::string_view, Text& v) { v = "t" + std::to_string(Next()); }
  void Fixed(std::string_view, Text& v, std::size_t) { v = "f" + std::to_string(Next()); }
  void Money(std::string_view, Currency& v) { v.raw = 12345678901234 + Next(); }  // beyond 32 bits
  void BeginObject(std::string_view) {}
  void EndObject() {}
  void BeginArray(std::string_view, std::size_t) {}
  void EndArray() {}
  template <class T>
  int Entries(std::vector<T>& arr, Int16& upper, const std::string&, const char*, const char*) {
    upper = static_cast<Int16>(smallest_ + sets_++ % 3);
    arr.assign(static_cast<std::size_t>(upper) + 1, T{});
    return upper + 1;
  }
  template <class T>
  T& Entry(std::vector<T>& arr, int j) {
    return arr[static_cast<std::size_t>(j)];
  }
  template <class T>
  void Range(T& v, long long lo, long long hi, const char*) {
    if (v < lo || v > hi) v = static_cast<T>(lo + static_cast<long long>(v) % (hi - lo + 1));
  }

 private:
  int Next() { return n_++; }
  int n_ = 1;
  int sets_ = 0;
  int smallest_;
};

// Every saved field set, each entry set of `smallestUpper` + 1 entries or a
// few more.
SavedState EverySavedFieldSet(int smallestUpper = 1) {
  SavedState s;
  Distinct d(smallestUpper);
  SavedLayout(d, s);
  // The event log is a file of its own, not named field by field.
  for (int i = 0; i < EventsQueue::kEntries; ++i) s.Events.SetEntry(i, "Turn 3:  report " + std::to_string(i));
  // A slot keeps one of the two button styles.
  s.ButtonStyleFile = "\\simpbtn.ccb";
  return s;
}

TEST(SlotLayout, EverySavedFieldComesBackFromASlot) {
  GameState written;
  static_cast<SavedState&>(written) = EverySavedFieldSet();
  SlotImage image;
  SlotError error;
  ASSERT_TRUE(EncodeSlot(written, image, error)) << error.description;
  MemorySlotSource source(image);
  GameState read;
  ASSERT_TRUE(DecodeSlot(source, read, error)) << error.number << " " << error.description;
  EXPECT_EQ(StateToJson(static_cast<SavedState&>(read)), StateToJson(static_cast<SavedState&>(written)));
  EXPECT_TRUE(static_cast<const SavedState&>(read) == static_cast<const SavedState&>(written));
  // And the values were set: a blank state reads otherwise.
  SavedState blank;
  EXPECT_NE(StateToJson(static_cast<SavedState&>(read)), StateToJson(blank));
}

// ---- large entry sets, read on several threads -----------------------------------------
// A slot whose entry sets are large enough to be read on several threads
// reads back the same, and a damaged one is refused with the fault a single
// thread meets first, however the entries fall to the threads: an entry
// without its first file before anything else, else the first fault in
// reading order (within an entry, across entries and across sets).
struct Harm {
  const char* file;
  enum Kind { Drop, Cut, Grow, BadTile } kind;
};
struct ManyThreadsCase {
  const char* name;
  std::vector<Harm> harms;
  const char* told;  // the file the refusal names ("" when the slot reads)
};
void PrintTo(const ManyThreadsCase& c, std::ostream* os) { *os << c.name; }

class ReadOnSeveralThreads : public ::testing::TestWithParam<ManyThreadsCase> {};

TEST_P(ReadOnSeveralThreads, TellsWhatOneThreadTells) {
  const ManyThreadsCase& c = GetParam();
  GameState written;
  static_cast<SavedState&>(written) = EverySavedFieldSet(40);
  ASSERT_GE(written.PlayerFleet.TransportUpper + 1, Reader::kSharedEntries);
  SlotImage image;
  SlotError error;
  ASSERT_TRUE(EncodeSlot(written, image, error)) << error.description;
  SlotImage harmed;
  for (SlotFile f : image) {
    bool dropped = false;
    for (const Harm& h : c.harms) {
      if (f.name != h.file) continue;
      switch (h.kind) {
        case Harm::Drop: dropped = true; break;
        case Harm::Cut: f.bytes.pop_back(); break;
        case Harm::Grow: f.bytes.append(4096, 'x'); break;
        case Harm::BadTile: f.bytes[0] = 26; break;  // the first tile: no tile code
      }
    }
    if (!dropped) harmed.push_back(std::move(f));
  }
  for (const Harm& h : c.harms)
    ASSERT_TRUE(std::any_of(image.begin(), image.end(), [&](const SlotFile& f) { return f.name == h.file; }))
        << h.file;

  MemorySlotSource alone(harmed, 1), shared(harmed, 6);
  GameState readAlone, readShared;
  SlotError errAlone, errShared;
  const bool okAlone = DecodeSlot(alone, readAlone, errAlone);
  const bool okShared = DecodeSlot(shared, readShared, errShared);
  ASSERT_EQ(okShared, okAlone);
  EXPECT_EQ(errShared.number, errAlone.number);
  EXPECT_EQ(errShared.description, errAlone.description);
  if (*c.told == '\0') {
    EXPECT_TRUE(okShared) << errShared.description;
    EXPECT_TRUE(static_cast<const SavedState&>(readShared) == static_cast<const SavedState&>(written));
  } else {
    EXPECT_NE(errShared.description.find(c.told), std::string::npos) << errShared.description;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Slots, ReadOnSeveralThreads,
    ::testing::Values(
        ManyThreadsCase{"Whole", {}, ""},
        ManyThreadsCase{"AMissingFirstFileBeforeAnEarlierFault",
                        {{"trans int 3.kva", Harm::Cut}, {"trans bool 30.kva", Harm::Drop}}, "trans bool 30.kva"},
        ManyThreadsCase{"AMissingFirstFileBeforeAnEarlierMissingFile",
                        {{"trans tittd 2.kva", Harm::Drop}, {"trans bool 35.kva", Harm::Drop}}, "trans bool 35.kva"},
        ManyThreadsCase{"TheEarlierEntryOfTwoFaults",
                        {{"trans int 25.kva", Harm::Cut}, {"trans str1 9.kva", Harm::Grow}}, "trans str1 9.kva"},
        ManyThreadsCase{"TheEarlierFileOfOneEntry",
                        {{"trans str2 5.kva", Harm::Grow}, {"trans int 5.kva", Harm::Cut}}, "trans int 5.kva"},
        ManyThreadsCase{"AValueOutOfRange", {{"col map 3.kva", Harm::BadTile}, {"col name 39.kva", Harm::Cut}},
                        "col map 3.kva"},
        ManyThreadsCase{"TheEarlierSet", {{"Escort bool 40.kva", Harm::Drop}, {"trans tittd 1.kva", Harm::Drop}},
                        "trans tittd 1.kva"},
        ManyThreadsCase{"TheLastFileOfTheLastEntry", {{"trans tittd 40.kva", Harm::Drop}}, "trans tittd 40.kva"}),
    [](const ::testing::TestParamInfo<ManyThreadsCase>& i) { return std::string(i.param.name); });

// A set large enough to be written on several threads gives its files in
// the layout's order and reads back whole; a text too long for its record
// in two entries is told for the earlier one.
class FileNames : public saved::LayoutWalk {
 public:
  static constexpr bool kFiles = true;
  void Begin(const std::string& name, std::size_t, int) { names.push_back(name); }
  std::vector<std::string> names;
};

TEST(SlotLayout, ALargeSetWrittenOnSeveralThreadsKeepsTheLayoutsOrder) {
  GameState written;
  static_cast<SavedState&>(written) = EverySavedFieldSet(Writer::kSharedEntries + 40);
  ASSERT_GE(written.Colonies.size(), static_cast<std::size_t>(Writer::kSharedEntries));
  SlotImage image;
  SlotError error;
  ASSERT_TRUE(EncodeSlot(written, image, error)) << error.description;
  FileNames walk;
  SavedLayout(walk, static_cast<SavedState&>(written));
  std::vector<std::string> names;
  for (const SlotFile& f : image) names.push_back(f.name);
  EXPECT_EQ(names, walk.names);
  MemorySlotSource source(image);
  GameState read;
  ASSERT_TRUE(DecodeSlot(source, read, error)) << error.description;
  EXPECT_TRUE(static_cast<const SavedState&>(read) == static_cast<const SavedState&>(written));

  const std::size_t early = written.Colonies.size() / 4, late = written.Colonies.size() - 2;
  written.Colonies[late].Name = std::string(60, 'n');
  written.Colonies[early].Name = std::string(60, 'n');
  EXPECT_FALSE(EncodeSlot(written, image, error));
  EXPECT_NE(error.description.find("col name " + std::to_string(early) + ".kva"), std::string::npos)
      << error.description;
}

// ---- the names against the records -------------------------------------------------------
// How many names each object of the reflection holds, by its path
// ("PlayerFleet.Probes(0).Dest").
class NameCounter {
 public:
  std::map<std::string, std::size_t> names;  // of every object and array
  std::size_t Top() const { return open_.front().names; }

  void BeginObject(std::string_view name) { Open(name); }
  void EndObject() { Close(); }
  void BeginArray(std::string_view name, std::size_t) { Open(name); }
  void EndArray() { Close(); }
  template <class T>
  void Field(std::string_view name, T&) {
    Counted(name);
  }

 private:
  struct Level {
    std::string path;
    std::size_t names = 0;
    int elements = 0;
  };
  std::vector<Level> open_{Level{}};

  std::string Counted(std::string_view name) {
    Level& l = open_.back();
    ++l.names;
    if (name.empty()) return l.path + "(" + std::to_string(l.elements++) + ")";
    return l.path.empty() ? std::string(name) : l.path + "." + std::string(name);
  }
  void Open(std::string_view name) {
    const std::string path = Counted(name);
    open_.push_back(Level{path});
  }
  void Close() {
    names.emplace(open_.back().path, open_.back().names);
    open_.pop_back();
  }
};

TEST(SlotLayout, NamesAsManyFieldsAsEachRecordHas) {
  SavedState s = EverySavedFieldSet();
  NameCounter saved;
  Reflect(saved, s);
  // Every field of the saved state but the event log, which is a file of its own.
  EXPECT_EQ(saved.Top(), FieldCount<SavedState>() - 1);
  const std::pair<const char*, std::size_t> records[] = {
      {"StoryState", FieldCount<StoryFlags>()},
      {"ProbeKnowledge", FieldCount<ScanCounts>()},
      {"PlayerFleet", FieldCount<Fleet>()},
      {"PlayerFleet.Transports(0)", FieldCount<CargoVessel>()},
      {"PlayerFleet.Transports(0).Sector", FieldCount<SectorFlags>()},
      {"PlayerFleet.Transports(0).Dest", FieldCount<Destination>()},
      {"PlayerFleet.Carriers(0)", FieldCount<CargoVessel>()},
      {"PlayerFleet.Probes(0)", FieldCount<Probe>()},
      {"PlayerFleet.Probes(0).Dest", FieldCount<Destination>()},
      {"PlayerFleet.Escorts(0)", FieldCount<Warship>()},
      {"PlayerFleet.StealthFighters(0)", FieldCount<Warship>()},
      {"PlayerFleet.Dreadnoughts(0).Dest.Sector", FieldCount<SectorFlags>()},
      {"DefaultLoadout", FieldCount<Loadout>()},
      // The topic and the three runs of counters, named as one object of topics.
      {"Technologies", FieldCount<TechState>() - 2},
      {"Technologies.Counters", kTechCount},
      {"Colonies(0)", FieldCount<Colony>()},
      {"Colonies(1).Sector", FieldCount<SectorFlags>()},
      {"AASAColonies(0)", FieldCount<RivalColony>()},
      {"SEAMColonies(0)", FieldCount<RivalColony>()},
      {"AlienColonies(0)", FieldCount<AlienColony>()},
      {"RebelBase", FieldCount<RebelColony>()},
  };
  for (const auto& [path, fields] : records) {
    ASSERT_TRUE(saved.names.count(path)) << path;
    EXPECT_EQ(saved.names.at(path), fields) << path;
  }

  GameState g;
  g.CombatVessels[0].Present = kTrue;
  NameCounter session;
  Reflect(session, static_cast<Session&>(g));
  EXPECT_EQ(session.Top(), FieldCount<Session>());
  EXPECT_EQ(session.names.at("CurrentTalk"), FieldCount<TalkingTo>());
  EXPECT_EQ(session.names.at("EnemyRoster(0)"), FieldCount<RosterShip>());
  EXPECT_EQ(session.names.at("CombatVessels(0)"), FieldCount<CombatVessel>());
}

}  // namespace
}  // namespace kv
