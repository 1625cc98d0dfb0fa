// Fuzzes the slot reader: a sound turn-0 slot with some of its files replaced
// or overwritten in part by the input. Whatever the bytes, the reader either
// refuses the slot or gives a state that writes back to files that read the
// same again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "colony/Founding.h"
#include "fuzz/SoundSlot.h"
#include "game/FirstWorld.h"
#include "save/SavedGame.h"
#include "state/Game.h"
#include "state/Reflect.h"

namespace {

// The sound slot, read in place: an input's edits are made to its files and
// undone after the run, so a run copies only the files it damages.
kv::MemorySlotSource& Sound() {
  static kv::MemorySlotSource source(kv::fuzz::SoundSlot());
  return source;
}

// Applies one edit (see kv::fuzz::kEditMark) to the sound slot; the file's
// bytes go to `undo` the first time an edit touches it.
void Edit(std::string_view edit, std::vector<std::pair<std::string, std::string>>& undo) {
  if (edit.size() < 4) return;
  auto& files = Sound().files;
  const kv::SlotImage& image = kv::fuzz::SoundSlot();
  const std::string& name = image[static_cast<unsigned char>(edit[0]) % image.size()].name;
  const auto it = files.find(name);
  if (it == files.end()) return;  // removed by an earlier edit
  bool seen = false;
  for (const auto& u : undo) seen = seen || u.first == name;
  if (!seen) undo.emplace_back(name, it->second);
  const auto how = static_cast<unsigned char>(edit[1]);
  const std::string_view input = edit.substr(4);
  std::string& file = it->second;
  if (how == 255) {
    files.erase(it);
  } else if (how % 2 == 0) {
    file.assign(input);
  } else {
    const std::size_t offset = static_cast<std::size_t>(static_cast<unsigned char>(edit[2]) |
                                                        (static_cast<unsigned char>(edit[3]) << 8));
    const std::size_t at = offset % (file.size() + 1);
    if (file.size() < at + input.size()) file.resize(at + input.size());
    std::memcpy(file.data() + at, input.data(), input.size());
  }
}

bool Check(kv::SlotSource& source) {
  kv::GameState first;
  kv::SlotError error;
  if (!kv::DecodeSlot(source, first, error)) {
    return error.number != 0 && !error.description.empty();  // a refusal always says why
  }
  // Accepted: it must write back and read again to the very same state.
  kv::SlotImage again;
  if (!kv::EncodeSlot(first, again, error)) return false;
  kv::MemorySlotSource source2(again);
  kv::GameState second;
  if (!kv::DecodeSlot(source2, second, error)) return false;
  if (kv::StateToJson(first) != kv::StateToJson(second)) return false;
  for (int i = 0; i < kv::EventsQueue::kEntries; ++i)
    if (first.Events.GetEvent(i) != second.Events.GetEvent(i)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  // The input is one or more edits, each after the mark of the one before:
  // byte 0 picks the file; byte 1 says how: even replaces the whole file,
  // odd overwrites it from the offset in bytes 2 and 3 (the file grows where
  // the input runs past its end); 255 removes the file.
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::vector<std::pair<std::string, std::string>> undo;
  std::size_t from = 0;
  while (from < all.size()) {
    const std::size_t mark = all.find(kv::fuzz::kEditMark, from);
    const std::size_t end = mark == std::string_view::npos ? all.size() : mark;
    Edit(all.substr(from, end - from), undo);
    from = mark == std::string_view::npos ? all.size() : mark + kv::fuzz::kEditMark.size();
  }
  const bool sound = Check(Sound());
  for (auto& [name, bytes] : undo) Sound().files[name] = std::move(bytes);
  if (!sound) __builtin_trap();
  return 0;
}
