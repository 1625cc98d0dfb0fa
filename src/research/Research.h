// Research: the technology tree, the research step of every turn that earns
// points, spends them on the current topic and completes it, and the rules of
// the Science window (its list, status lines, texts, the choice of a topic and
// the winning end).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/Game.h"

namespace kv {

// ---- the tree ------------------------------------------------------------------
// The points a topic costs when it opens (TechIndex order).
Int32 TopicCost(int index);
// The opening rules of one pass, in their fixed order: every topic whose
// precondition holds and whose counter is still 0 gets its cost. Shows the
// advisor texts of Stealth Probe and Medical Center when they open.
void OpenTopics(Game& g);

// ---- research per turn -----------------------------------------------------------
// The research points of one pass: the finished laboratories (3 each) and
// research centres (7 each) of every colony, compounded by the universities,
// plus the colonies of partners at "Peace Great", plus 1.
Int32 ResearchPoints(const Game& g);

// The research step of every turn. When the topic current at its start
// completes, a second pass runs, the Science window Form5 opens and the step
// waits until it has been closed.
void AdvanceResearch(Game& g);

// ---- the Science window's rules -------------------------------------------------------
inline constexpr std::string_view kWinGame = "Win Game";
bool IsStartingTech(std::string_view entry);
// The entries of the topic list: the sixteen starting technologies, every
// opened or researched topic in the window's order, and "Win Game" once Heavy
// Transports is researched.
std::vector<std::string> ScienceTopicList(const Game& g);
// The status line of an entry ("Status: Invented", "Status: Uninvented;
// Progress: 120/ 500", "Status: N/A").
std::string TopicStatus(const Game& g, const std::string& entry);
// The category picture of an entry, 1 to 12; 0 for an entry of no category.
int TopicPicture(std::string_view entry);
// What the description box shows for an entry: the proposal of an open topic,
// the researched text of a researched one, the fixed text of a starting
// technology.
std::string TopicDescription(const Game& g, const std::string& entry);
// The proposal and researched texts of a topic (TechIndex order).
const std::string& TopicProposal(int index);
std::string TopicResearchedText(int index);

enum class ResearchChoice { Chosen, AlreadyInvented, NothingSelected, WinGame };
// The Science window's " &Research" on an entry with that status line: tells
// the player why nothing happens, or makes the entry the current topic and
// says so. "Win Game" is left to the caller (WinGame below).
ResearchChoice ChooseResearchTopic(Game& g, const std::string& entry, const std::string& status);
// The winning end: the two winning scenes, the farewell line, the closing
// titles (started by the caller's function, which may fail), then the forced
// end of the program. Never returns.
[[noreturn]] void WinGame(Game& g, const std::function<void()>& startCredits);

}  // namespace kv
