// A slot's files written from the game and read back, both driven by the
// saved layout (state/SavedLayout.h) over the writer and the reader of
// SlotArchive.
#include <utility>

#include "program/Settings.h"
#include "save/SavedGame.h"
#include "save/SlotArchive.h"
#include "state/SavedLayout.h"

namespace kv {

bool EncodeSlot(const GameState& s, SlotImage& image, SlotError& error) {
  image.clear();
  image.reserve(64);
  Writer w(image);
  try {
    SavedLayout(w, const_cast<GameState&>(s));  // the writer only reads the state
  } catch (const SlotFault& f) {
    error = f.e;
    return false;
  }
  return true;
}

bool DecodeSlot(SlotSource& source, GameState& out, SlotError& error) {
  Reader r(source);
  try {
    SavedLayout(r, out);
  } catch (const SlotFault& f) {
    error = f.e;
    return false;
  }
  // Only one of the two button styles: a saved name never points elsewhere.
  out.ButtonStyleFile = CheckedButtonStyle(out.ButtonStyleFile);
  return true;
}

void ApplySavedVariables(GameState&& from, GameState& to) {
  static_cast<SavedState&>(to) = std::move(static_cast<SavedState&>(from));
}

}  // namespace kv
