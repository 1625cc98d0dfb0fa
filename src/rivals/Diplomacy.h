// Diplomacy with the leaders of AASA, SEAM and the URF: the topics a relation
// allows, the leaders' answers with their changes of relation and mood, and
// the gifts out of the first colony.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/Game.h"

namespace kv {

// The partner of a talk by the caption of the window's partner line ("AASA
// Leader:", "SEAM Leader:", "URF Leader:"), or by CurrentTalk.Agency ("AASA",
// "SEAM", "Rebels").
enum class TalkPartner { None, AASA, SEAM, URF };
TalkPartner PartnerByCaption(const std::string& caption);
TalkPartner PartnerByAgency(const std::string& agency);

// The leader's portrait for CurrentTalk.Agency.
std::string LeaderPicture(const std::string& agency);

// ListTalkTopics, the rules' part: strips the three words towards the player,
// then gives the relation line ("Current Relations: " and the word) and the
// topics of the partner (CurrentTalk.Agency) at its word, in list order.
struct TalkTopics {
  std::string relationLine;
  std::vector<std::string> topics;
};
TalkTopics ListTalkTopics(Game& g);

// Carries out a topic other than "Give Gift" with the partner named by the
// partner line; every answer is an advisor box with `leaderPicture` (or the
// player's own advisors where they speak). Returns true when the topic list
// is to be listed again; a topic the partner does not handle does nothing.
bool DoTalkTopic(Game& g, const std::string& partnerCaption, const std::string& topic,
                 const std::string& leaderPicture);

// The gift panel: the amounts of ore, power, air, food, people and funds.
enum GiftKind { GiftOre = 0, GiftPower, GiftAir, GiftFood, GiftPeople, GiftFunds, GiftKinds };
using GiftAmounts = std::array<Int16, GiftKinds>;
extern const std::array<const char*, GiftKinds> kGiftCaptions;  // "Ore: " ... "Funds: "

// A bar of the panel moved to `value`: the amount takes it only while it is
// below the stock it draws on. Returns whether the amount changed.
bool SetGiftAmount(const Game& g, GiftAmounts& amounts, int kind, int value);

// "&Give": the gift leaves the first colony (and the treasury), the partner's
// mood rises by a quarter of the total; the amounts go back to 0.
void GiveGift(Game& g, const std::string& partnerCaption, GiftAmounts& amounts);

}  // namespace kv
