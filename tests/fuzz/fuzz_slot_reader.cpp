// Fuzzes the slot reader: a sound turn-0 slot with one file replaced or
// overwritten in part by the input. Whatever the bytes, the reader either
// refuses the slot or gives a state that writes back to files that read the
// same again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "colony/Founding.h"
#include "fuzz/SoundSlot.h"
#include "game/FirstWorld.h"
#include "save/SavedGame.h"
#include "state/Game.h"
#include "state/Reflect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  kv::SlotImage image = kv::fuzz::SoundSlot();
  // Byte 0 picks the file; byte 1 says how: even replaces the whole file,
  // odd overwrites it from the offset in bytes 2 and 3 (the file grows where
  // the input runs past its end); 255 removes the file.
  const std::size_t pick = data[0] % image.size();
  std::string& file = image[pick].bytes;
  const std::string input(reinterpret_cast<const char*>(data + 4), size - 4);
  if (data[1] == 255) {
    image.erase(image.begin() + static_cast<std::ptrdiff_t>(pick));
  } else if (data[1] % 2 == 0) {
    file = input;
  } else {
    const std::size_t at = static_cast<std::size_t>(data[2] | (data[3] << 8)) % (file.size() + 1);
    if (file.size() < at + input.size()) file.resize(at + input.size());
    std::memcpy(file.data() + at, input.data(), input.size());
  }

  kv::MemorySlotSource source(image);
  kv::GameState first;
  kv::SlotError error;
  if (!kv::DecodeSlot(source, first, error)) {
    if (error.number == 0 || error.description.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  // Accepted: it must write back and read again to the very same state.
  kv::SlotImage again;
  if (!kv::EncodeSlot(first, again, error)) __builtin_trap();
  kv::MemorySlotSource source2(again);
  kv::GameState second;
  if (!kv::DecodeSlot(source2, second, error)) __builtin_trap();
  if (kv::StateToJson(first) != kv::StateToJson(second)) __builtin_trap();
  for (int i = 0; i < kv::EventsQueue::kEntries; ++i)
    if (first.Events.GetEvent(i) != second.Events.GetEvent(i)) __builtin_trap();
  return 0;
}
