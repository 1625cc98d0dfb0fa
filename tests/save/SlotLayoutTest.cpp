// The saved layout against the records: every saved field has a value of its
// own and comes back from a slot unchanged, and the layout and the reflection
// name as many fields as each record has, so a field missing from the layout
// (and so from the slot and the JSON) fails here.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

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
    upper = static_cast<Int16>(1 + sets_++ % 3);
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
};

SavedState EverySavedFieldSet() {
  SavedState s;
  Distinct d;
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
