// What the Manufacture and Base Information windows show of a colony.
#pragma once

#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

// The projects a factory of colony `c` may take, in list order.
std::vector<std::string> ProjectsOffered(const Game& g, const Colony& c);
// One of the eight project texts.
bool IsProjectText(const std::string& s);
// The Manufacture window's "&Select" and "Cancel &Project" on the factory on
// `tile` of colony `colonyIndex`: a project text becomes its project (any other
// text changes nothing); cancelling leaves it with none.
void SelectFactoryProject(Game& g, int colonyIndex, int tile, const std::string& project);
void CancelFactoryProject(Game& g, int colonyIndex, int tile);

// "Crime: None" ... "Crime: Out of Control"; "Crime:" for a negative morale.
std::string CrimeText(Int16 happiness);
struct Employment {
  int employed, unemployed;
};
Employment EmploymentOf(const Colony& c);
// Finished tiles (countdown 0) of each code 0..25.
std::array<int, 26> FinishedBuildingCounts(const Colony& c);
// Idle vessels of a kind docked at the named colony.
int DockedIdle(const Game& g, VesselKind kind, const std::string& colony);
// The sector label's text: the first flag set in the order North Polar, South
// Polar, North East, North West, Central, South East, South West.
std::string SectorLabelName(const SectorFlags& s);

}  // namespace kv
