// What the Solar Chart tells of the star and each body: a text that grows with
// the whole-body probes finished there and with what the story has revealed,
// and the body's picture.
#pragma once

#include <string>
#include <string_view>

#include "state/GameState.h"

namespace kv {

// The description of a body of the chart's list (a name of ChartOrder), with
// its closing sentence "  You have probed ... N time(s).". UTF-8: two of the
// texts carry a typographic apostrophe. An unknown name gives only the closing
// sentence with the count 0.
std::string BodyDescription(const GameState& g, std::string_view body);

// The element of Container2's picPlanets for that body: 1..12 in ChartOrder,
// 13 for Salamis once terraformed; 0 for an unknown name.
int BodyPictureIndex(const GameState& g, std::string_view body);

}  // namespace kv
