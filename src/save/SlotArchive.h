// The bytes of a saved game's record files: the failure numbers of the file
// layer, the writer and the reader of fixed-length records (little-endian
// numbers, counted and fixed texts), and where a reader finds a slot's files.
// Which value goes where is the saved layout's (state/SavedLayout.h), which
// drives the writer and the reader as its archives.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/FileKit.h"
#include "state/GameState.h"
#include "state/SavedLayout.h"

namespace kv {

// ---- failure numbers of the file layer ---------------------------------------------
inline constexpr int kErrBadRecordLength = 59;  // a value longer than its record, a file longer than its records
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrPastEnd = 62;          // a file shorter than its records
inline constexpr int kErrInvalidValue = 380;    // a value out of its range
inline constexpr int kErrPathAccess = 75;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrDeviceIO = 57;

// One file of a slot: its name ("col map 3.kva") and its bytes.
struct SlotFile {
  std::string name;
  std::string bytes;
};
// Every file of a slot, in the order they are written.
using SlotImage = std::vector<SlotFile>;

// Why a slot could not be written or read: a number and a description, as the
// failure messages show them.
struct SlotError {
  int number = 0;
  std::string description;
};

// The files of a slot for the running game, in writing order. False (and
// `error` set) when a value does not fit its file (a text longer than its
// record).
bool EncodeSlot(const GameState& s, SlotImage& image, SlotError& error);

// Where a reader finds a slot's files. `Find` gives the bytes of the named file
// or nullptr when the slot has no such file; a file larger than `maxBytes` is
// refused through `error` (and nullptr) before it is read in full; a
// `maxBytes` of SIZE_MAX only asks whether the file is there. The bytes stay
// valid until the next `Find` with the same `scratch`. A source that reads
// on `Threads()` > 1 threads may be asked from that many at once, each
// with a scratch of its own.
class SlotSource {
 public:
  virtual ~SlotSource() = default;
  virtual const std::string* Find(const std::string& name, std::size_t maxBytes, std::string& scratch,
                                  SlotError& error) = 0;
  virtual unsigned Threads() const { return 1; }
};
// A slot held in memory (tests, the fuzz target); read on one thread unless
// told otherwise.
class MemorySlotSource : public SlotSource {
 public:
  explicit MemorySlotSource(const SlotImage& image, unsigned threads = 1);
  const std::string* Find(const std::string& name, std::size_t maxBytes, std::string& scratch,
                          SlotError& error) override;
  unsigned Threads() const override { return threads_; }
  std::map<std::string, std::string> files;

 private:
  unsigned threads_;
};
// A slot directory on disk, read on several threads; names are matched
// exactly, else without regard to letter case (a slot copied from another
// system).
class DirectorySlotSource : public SlotSource {
 public:
  explicit DirectorySlotSource(const std::filesystem::path& dir);
  const std::string* Find(const std::string& name, std::size_t maxBytes, std::string& scratch,
                          SlotError& error) override;
  unsigned Threads() const override;
  bool listed = false;  // the directory could be opened
  int listError = 0;    // why not (errno)

 private:
  const std::string* OnDisk(const std::string& name);
  Fd dir_;
  std::once_flag listing_;                               // the directory listed, the first time a name is missed
  std::unordered_map<std::string, std::string> folded_;  // lower-case name -> name on disk
};

// A failure inside the writer or the reader: thrown, caught at the edge of
// EncodeSlot and DecodeSlot.
struct SlotFault {
  SlotError e;
};

// The threads a large slot is written and read with.
unsigned SlotThreads();
// Calls `run(from, to)` for the runs [from, to) of `length` that make up
// 0..n, on up to `threads` threads, the caller one of them; `run` throws
// nothing.
void InRuns(int n, int length, unsigned threads, const std::function<void(int, int)>& run);
[[noreturn]] void Fault(int number, std::string description);
// The failure of a system call as the messages show it ("53 File not found ...").
SlotError FromErrno(int err, const std::string& what);

// ---- the writer: one file at a time, records of a fixed length ------------------------
// Record n starts at (n - 1) * L; what a value leaves of its record is zero
// filler, and the last record ends with its last value.
class Writer {
 public:
  static constexpr bool kFiles = true;
  static constexpr bool kReading = false;
  explicit Writer(SlotImage& image) : image_(image) {}

  void Begin(std::string name, std::size_t recordLength, int records) {
    image_.push_back({std::move(name), {}});
    file_ = &image_.back().bytes;
    if (records > 1) file_->reserve(recordLength * static_cast<std::size_t>(records));  // the most they take
    length_ = recordLength;
  }
  void Rec(int n) {
    recStart_ = static_cast<std::size_t>(n - 1) * length_;
    if (file_->size() < recStart_) file_->resize(recStart_, '\0');
  }
  void I16(std::string_view, const Int16& v) { Put(static_cast<std::uint16_t>(v), 2); }
  void I32(std::string_view, const Int32& v) { Put(static_cast<std::uint32_t>(v), 4); }
  void Money(std::string_view, const Currency& v) { Put(static_cast<std::uint64_t>(v.raw), 8); }
  void Byte(std::string_view, const std::uint8_t& v) { Put(v, 1); }
  void Str(std::string_view, const Text& s) {
    if (s.size() > 32767) TooLong();
    Put(static_cast<std::uint16_t>(s.size()), 2);
    file_->append(s);
    Fits();
  }
  void Fixed(std::string_view, const Text& s, std::size_t n) {
    const std::size_t kept = std::min(s.size(), n);
    file_->append(s, 0, kept);
    file_->append(n - kept, ' ');
    Fits();
  }
  void End() {}
  void BeginObject(std::string_view) {}
  void EndObject() {}
  void BeginArray(std::string_view, std::size_t) {}
  void EndArray() {}
  // Entries 0 to the upper index; one past the array's end is written blank.
  template <class T>
  int Entries(const std::vector<T>&, Int16 upper, const std::string&, const char*, const char*) {
    return upper + 1;
  }
  template <class T>
  T& Entry(const std::vector<T>& arr, int j) {
    static const T blank{};
    // The writer only reads what it is given.
    return const_cast<T&>(j < static_cast<int>(arr.size()) ? arr[static_cast<std::size_t>(j)] : blank);
  }
  // The files of entries 0 to n - 1 in their order; a large set is made on
  // several threads, a run of entries each into files of its own.
  static constexpr int kSharedEntries = 64;
  template <class E>
  void EachEntry(int n, E& entry) {
    if (n >= kSharedEntries && SlotThreads() > 1) {
      EachShared(n, [&entry](Writer& w, int j) { entry(w, j); });
      return;
    }
    for (int j = 0; j < n; ++j) entry(*this, j);
  }
  void Range(long long, long long, long long, const char*) {}

 private:
  void EachShared(int n, const std::function<void(Writer&, int)>& entry);
  void Put(std::uint64_t v, int bytes) {
    char le[8];
    for (int i = 0; i < bytes; ++i) le[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    file_->append(le, static_cast<std::size_t>(bytes));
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
// A large entry set is decoded on as many threads as the source reads with,
// each thread reading and decoding whole entries straight into the sized
// array; what is wrong with such a slot is told as one thread would have
// found it: the first entry without its first file, else the first fault in
// reading order.
class Reader {
 public:
  static constexpr bool kFiles = true;
  static constexpr bool kReading = true;
  // Entry sets of this many entries and more are read on several threads,
  // up to this upper index (a larger one is looked for entry by entry
  // before its array is sized).
  static constexpr int kSharedEntries = 16;
  static constexpr int kSharedUpper = 4096;
  explicit Reader(SlotSource& source) : source_(source) {}

  void Begin(std::string name, std::size_t recordLength, int records) {
    ++begun_;
    name_ = std::move(name);
    length_ = recordLength;
    SlotError err;
    file_ = source_.Find(name_, recordLength * static_cast<std::size_t>(records), scratch_, err);
    if (!file_) {
      if (err.number != 0) throw SlotFault{err};
      Fault(kErrFileNotFound, "File not found (" + name_ + ")");
    }
  }
  void Rec(int n) {
    recStart_ = static_cast<std::size_t>(n - 1) * length_;
    at_ = recStart_;
  }
  void I16(std::string_view, Int16& v) { v = static_cast<Int16>(static_cast<std::uint16_t>(Get(2))); }
  void I32(std::string_view, Int32& v) { v = static_cast<Int32>(static_cast<std::uint32_t>(Get(4))); }
  void Money(std::string_view, Currency& v) { v.raw = static_cast<std::int64_t>(Get(8)); }
  void Byte(std::string_view, std::uint8_t& v) { v = static_cast<std::uint8_t>(Get(1)); }
  void Str(std::string_view, Text& s) {
    const auto n = static_cast<Int16>(static_cast<std::uint16_t>(Get(2)));
    if (n < 0 || at_ - recStart_ + static_cast<std::size_t>(n) > length_)
      Fault(kErrBadRecordLength, "Bad record length (a text longer than its record in " + name_ + ")");
    Need(static_cast<std::size_t>(n));
    s.assign(file_->data() + at_, static_cast<std::size_t>(n));
    at_ += static_cast<std::size_t>(n);
  }
  void Fixed(std::string_view, Text& s, std::size_t n) {
    Need(n);
    s.assign(file_->data() + at_, n);
    at_ += n;
  }
  void End() { file_ = nullptr; }
  void BeginObject(std::string_view) {}
  void EndObject() {}
  void BeginArray(std::string_view, std::size_t) {}
  void EndArray() {}
  // Before an entry set is read: its upper index is in range and every entry
  // has its first file, so the array is sized (0..upper, fresh blank entries)
  // only for a slot that holds it. A set read on several threads is sized
  // at once (its size is bounded) and its first files looked for as they
  // are read.
  template <class T>
  int Entries(std::vector<T>& arr, Int16 upper, const std::string& label, const char* firstKind, const char* what) {
    if (upper < 0 || upper > kMaxSavedUpper)
      Fault(kErrInvalidValue, std::string("Invalid value (") + what + " " + std::to_string(upper) + ")");
    shared_ = upper + 1 >= kSharedEntries && upper <= kSharedUpper && source_.Threads() > 1;
    if (!shared_)
      for (int j = 0; j <= upper; ++j)
        if (!Has(EntryFile(label, firstKind, j)))
          Fault(kErrFileNotFound, "File not found (" + EntryFile(label, firstKind, j) + ")");
    arr.assign(static_cast<std::size_t>(upper) + 1, T{});
    return upper + 1;
  }
  template <class T>
  T& Entry(std::vector<T>& arr, int j) {
    return arr[static_cast<std::size_t>(j)];
  }
  // Entries 0 to n - 1 of the set Entries sized, each walked by `entry`
  // through a reader.
  template <class E>
  void EachEntry(int n, E& entry) {
    if (shared_) {
      shared_ = false;
      EachShared(n, [&entry](Reader& r, int j) { entry(r, j); });
      return;
    }
    for (int j = 0; j < n; ++j) entry(*this, j);
  }
  void Range(long long v, long long lo, long long hi, const char* what) {
    if (v < lo || v > hi)
      Fault(kErrInvalidValue, std::string("Invalid value (") + what + " " + std::to_string(v) + " in " + name_ + ")");
  }

 private:
  void EachShared(int n, const std::function<void(Reader&, int)>& entry);
  bool Has(const std::string& name) {
    SlotError err;
    // Only whether it is there: the size is checked when it is read.
    return source_.Find(name, static_cast<std::size_t>(-1), scratch_, err) != nullptr;
  }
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
  bool shared_ = false;  // the set Entries sized is read on several threads
  int begun_ = 0;        // files begun by this reader
  std::string scratch_;
  const std::string* file_ = nullptr;
  std::string name_;
  std::size_t length_ = 0;
  std::size_t recStart_ = 0;
  std::size_t at_ = 0;
};

}  // namespace kv
