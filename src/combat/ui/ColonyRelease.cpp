// A battle that ends inside a rule (a raid without a lobby, an attack whose
// vessel was lost) gives the colony screen back through this name.
#include "combat/Combat.h"
#include "shell/ui/ColonyLink.h"
#include "shell/ui/Registry.h"

namespace kv::ui {
namespace {
KV_REGISTER_WINDOW(kReleaseColonyScreen, [](Game& g) {
  ReleaseColonyScreen(g);  // enabled, over the backdrop, active
});
}  // namespace
}  // namespace kv::ui
