// Diplomacy: the topics each relation allows, every answer with its change of
// relation and mood, the tribute, the cure, the plea to SEAM and the gifts.
#include <gtest/gtest.h>

#include "common/ScriptedPlayer.h"
#include "rivals/Diplomacy.h"
#include "rivals/Rivals.h"

namespace kv {
namespace {

// Every test starts from a fresh game, InitGameState first and InitRivals after it. Word and Mood
// hand out references into that game, so a test sets a leader's state and reads back the outcome
// through the same call. Two strings name a partner: ListTalkTopics goes by the agency in
// CurrentTalk, DoTalkTopic by the caption it is given.
struct DiplomacyFixture : ::testing::Test {
  test::TestGame tg{99};
  Game& g = tg.g;
  void SetUp() override {
    InitGameState(g);
    InitRivals(g);
  }
  // Returns a reference, so assigning to the result changes the game itself. Whatever is neither
  // AASA nor SEAM falls through to the rebels, and Mood, Caption and Agency choose in the same
  // way.
  Text& Word(TalkPartner p) { return p == TalkPartner::AASA ? g.AASARelation : p == TalkPartner::SEAM ? g.SEAMRelation : g.RebelRelation; }
  Int16& Mood(TalkPartner p) { return p == TalkPartner::AASA ? g.AASAMood : p == TalkPartner::SEAM ? g.SEAMMood : g.RebelMood; }
  static const char* Caption(TalkPartner p) {
    return p == TalkPartner::AASA ? "AASA Leader:" : p == TalkPartner::SEAM ? "SEAM Leader:" : "URF Leader:";
  }
  // The third partner has two spellings: its agency is "Rebels" while its caption reads "URF
  // Leader:". Mixing them up would look up the wrong partner or none.
  static const char* Agency(TalkPartner p) {
    return p == TalkPartner::AASA ? "AASA" : p == TalkPartner::SEAM ? "SEAM" : "Rebels";
  }
};

TEST_F(DiplomacyFixture, EachRelationListsItsTopics) {
  using V = std::vector<std::string>;
  // These three close the list in each friendly relation, after the topics that belong to the
  // relation itself. The comparison is between vectors, so order counts as well as content.
  const V friendly = {"Give Gift", "Demand Tribute", "Declare War"};
  // Takes the first list by value and appends to that copy, which leaves friendly unchanged for
  // the next row.
  auto with = [](V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The rebels have no trade or research step: "Peace OK" offers them no trade proposal, and
  // "Peace Good" or "Peace Great" gives them an empty list, without even the three common topics.
  // "Never Met" is empty too, here tried with AASA.
  struct Case {
    const char* agency;
    const char* word;
    V topics;
  } cases[] = {
      {"AASA", "War Agressive", {"Propose Non-aggressions Pact"}},
      {"Rebels", "War Agressive", {"Propose Non-aggressions Pact"}},
      {"SEAM", "War Passive", {"Propose Peace Treaty", "Cancel Non-aggressions Pact"}},
      {"AASA", "Peace OK", with({"Propose Trade Agreement", "Cancel Peace Treaty"}, friendly)},
      {"SEAM", "Peace OK", with({"Propose Trade Agreement", "Cancel Peace Treaty"}, friendly)},
      {"Rebels", "Peace OK", with({"Cancel Peace Treaty"}, friendly)},
      {"AASA", "Peace Good", with({"Propose Research Treaty", "Cancel Trade Agreement"}, friendly)},
      {"Rebels", "Peace Good", {}},
      {"SEAM", "Peace Great", with({"Cancel Research Treaty"}, friendly)},
      {"Rebels", "Peace Great", {}},
      {"AASA", "Never Met", {}},
  };
  for (const Case& c : cases) {
    g.CurrentTalk.Agency = c.agency;
    // The trailing blanks must not spoil the match with the known words. ListTalkTopics trims them
    // and writes the trimmed word back to the game, so listing topics is not a read-only call.
    Word(PartnerByAgency(c.agency)) = std::string(c.word) + "           ";  // as a loaded game pads them
    const TalkTopics t = ListTalkTopics(g);
    EXPECT_EQ(t.topics, c.topics) << c.agency << " " << c.word;
    EXPECT_EQ(t.relationLine, std::string("Current Relations: ") + c.word);
    EXPECT_EQ(Word(PartnerByAgency(c.agency)), c.word) << "stripped and stored back";
  }
}

TEST_F(DiplomacyFixture, TheCureAndThePleaToSEAMAreListedOnlyWhileTheyMatter) {
  g.CurrentTalk.Agency = "AASA";
  g.AASARelation = "Peace Great";
  // The cure needs two flags: VirusActive set and VirusOver not set. VirusActive stays true below,
  // so setting VirusOver alone takes "Buy Cure" out and leaves four of the five topics.
  g.StoryState.VirusActive = kTrue;
  EXPECT_EQ(ListTalkTopics(g).topics,
            (std::vector<std::string>{"Cancel Research Treaty", "Buy Cure", "Give Gift", "Demand Tribute", "Declare War"}));
  g.StoryState.VirusOver = kTrue;
  EXPECT_EQ(ListTalkTopics(g).topics.size(), 4u);
  g.CurrentTalk.Agency = "SEAM";
  g.SEAMRelation = "War Agressive";
  // 1 is the smallest countdown that still lists the plea, which then comes before the relation's
  // own topics. At 0 the plea goes and only the pact proposal is left.
  g.StoryState.NovaCountdown = 1;
  EXPECT_EQ(ListTalkTopics(g).topics, (std::vector<std::string>{"Urge SEAM to stop tests", "Propose Non-aggressions Pact"}));
  g.StoryState.NovaCountdown = 0;
  EXPECT_EQ(ListTalkTopics(g).topics.size(), 1u);
}

// Every proposal and cancellation: from a word and mood to the new word and
// mood, the answer and who gives it.
TEST_F(DiplomacyFixture, ProposalsAndCancellationsMoveWordAndMood) {
  // The rows sit on both sides of each limit: a pact is refused at 30 and accepted at 31, peace at
  // 40 and 41, trade at 60 and 61, research at 70 and 71. An accepted pact sets the mood to 45,
  // whether it was 31 or 90, while the other treaties add to it: 41 becomes 51, 61 becomes 66, 71
  // becomes 81. Refusals differ by leader: at 30 AASA warms to 31 but SEAM stays at 30.
  struct Case {
    TalkPartner p;
    const char* topic;
    const char* word;
    int mood;
    const char* newWord;
    int newMood;
    const char* picture;
    const char* answer;
  } cases[] = {
      {TalkPartner::AASA, "Propose Non-aggressions Pact", "War Agressive", 31, "War Passive", 45, "picAASAAdvisor",
       "We accept your terms.  This war is not necessary."},
      {TalkPartner::SEAM, "Propose Non-aggressions Pact", "War Agressive", 90, "War Passive", 45, "picSEAMAdvisor",
       "We accept terms.  We value peace."},
      {TalkPartner::AASA, "Propose Non-aggressions Pact", "War Agressive", 30, "War Agressive", 31, "picAASAAdvisor",
       "I would rather die than make peace with you!"},
      {TalkPartner::AASA, "Propose Non-aggressions Pact", "War Agressive", -5, "War Agressive", 2, "picAASAAdvisor",
       "I would rather die than make peace with you!"},
      {TalkPartner::SEAM, "Propose Non-aggressions Pact", "War Agressive", 30, "War Agressive", 30, "picSEAMAdvisor",
       "No!  You do not deserve peace!"},
      {TalkPartner::URF, "Propose Non-aggressions Pact", "War Agressive", 10, "War Agressive", 11, "picRebelAdvisor", "No!"},
      {TalkPartner::URF, "Propose Peace Treaty", "War Passive", 41, "Peace OK", 51, "picRebelAdvisor",
       "Our relations are now formalized."},
      {TalkPartner::SEAM, "Propose Peace Treaty", "War Passive", 40, "War Passive", 40, "picSEAMAdvisor",
       "No, we have no need for more traitorous friends."},
      {TalkPartner::AASA, "Propose Trade Agreement", "Peace OK", 60, "Peace OK", 59, "picAASAAdvisor",
       "We do not need to trade with you."},
      {TalkPartner::AASA, "Propose Trade Agreement", "Peace OK", 61, "Peace Good", 66, "picAASAAdvisor",
       "Very well, trade lines will be opened.  Trade will be streamlined through our main colonies."},
      {TalkPartner::SEAM, "Propose Trade Agreement", "Peace OK", 1, "Peace OK", 2, "picSEAMAdvisor",
       "No, we have no need to trade with you."},
      {TalkPartner::SEAM, "Propose Research Treaty", "Peace Good", 71, "Peace Great", 81, "picSEAMAdvisor",
       "We agree, a Research Treaty would be beneficial to both of us.  We can help each other research faster and "
       "invent the newest technologies together!"},
      {TalkPartner::AASA, "Propose Research Treaty", "Peace Good", 70, "Peace Good", 70, "picAASAAdvisor",
       "No.  We do not believe that this is necessary."},
      {TalkPartner::AASA, "Declare War", "Peace OK", 30, "War Agressive", 2, "picAdvisor",
       "You have just declared war on the AASA."},
      {TalkPartner::URF, "Cancel Non-aggressions Pact", "War Passive", 80, "War Agressive", 40, "picAdvisor",
       "You have just declared war on the URF."},
      {TalkPartner::SEAM, "Declare War", "Peace Great", 50, "War Agressive", 10, "picAdvisor",
       "You have just declared war on SEAM."},
      {TalkPartner::AASA, "Cancel Peace Treaty", "Peace OK", 34, "War Agressive", 19, "picAASAAdvisor",
       "So, you do not want peace? Very well!"},
      {TalkPartner::AASA, "Cancel Peace Treaty", "Peace OK", 35, "War Passive", 20, "picAASAAdvisor",
       "So, you do not want peace? Very well!"},
      {TalkPartner::URF, "Cancel Peace Treaty", "Peace OK", 10, "War Agressive", 2, "picRebelAdvisor",
       "Very well, our relations are now terminated."},
      {TalkPartner::SEAM, "Cancel Trade Agreement", "Peace Good", 5, "Peace OK", 2, "picSEAMAdvisor",
       "Very well.  Our trade lines will be terminated."},
      {TalkPartner::AASA, "Cancel Research Treaty", "Peace Great", 99, "Peace Good", 50, "picAASAAdvisor",
       "Very well, out Research Treaty is canceled."},
      {TalkPartner::SEAM, "Cancel Research Treaty", "Peace Great", 9, "Peace Good", 50, "picSEAMAdvisor",
       "Very well.  I guess you do not value knowledge, it is your loss."},
  };
  // A cancelled peace treaty costs 15 points, and the mood left decides the new word: 35 leaves 20
  // and "War Passive", 34 leaves 19 and "War Agressive". Declaring war costs 40, so 80 becomes 40
  // and 50 becomes 10. Where the loss would pass below zero the rows end at 2, as with AASA at 30.
  // Cancelling research sets 50 outright, from 99 as from 9.
  for (const Case& c : cases) {
    // Word and mood are both set anew for each row, because the call before may have changed
    // either one. This keeps the rows independent of their order.
    Word(c.p) = c.word;
    Mood(c.p) = static_cast<Int16>(c.mood);
    tg.player.log.clear();
    // The leader's picture is passed in for the answers, yet the war rows expect picAdvisor: there
    // the player's own adviser speaks and the picture given is not used.
    const std::string leader = LeaderPicture(Agency(c.p));
    // True tells the caller to build the topic list again. Refused proposals return it too, even
    // though the word, and so the list, has not changed.
    EXPECT_TRUE(DoTalkTopic(g, Caption(c.p), c.topic, leader)) << c.topic << " lists again";
    EXPECT_EQ(Word(c.p), c.newWord) << Caption(c.p) << " " << c.topic << " at " << c.mood;
    EXPECT_EQ(Mood(c.p), c.newMood) << Caption(c.p) << " " << c.topic << " at " << c.mood;
    // Compares the whole log, so a second message or any other call to the player would fail the
    // row as well as a wrong text.
    EXPECT_EQ(tg.player.log, (std::vector<std::string>{std::string("message 1 ") + c.picture + ": " + c.answer}));
  }
}

TEST_F(DiplomacyFixture, TheURFHandlesNoTradeOrResearchAndNothingSelectedDoesNothing) {
  g.RebelRelation = "Peace OK";
  // 99 lies above the 60 and 70 that trade and research ask of the other leaders, so a low mood
  // cannot be what stops these topics.
  g.RebelMood = 99;
  EXPECT_FALSE(DoTalkTopic(g, "URF Leader:", "Propose Trade Agreement", "picRebelAdvisor"));
  EXPECT_FALSE(DoTalkTopic(g, "URF Leader:", "Cancel Research Treaty", "picRebelAdvisor"));
  EXPECT_FALSE(DoTalkTopic(g, "URF Leader:", "", "picRebelAdvisor"));
  EXPECT_FALSE(DoTalkTopic(g, "", "Declare War", "picRebelAdvisor"));
  // Word, mood and log are all untouched: a topic that is not handled returns false without a
  // message or any cost in mood.
  EXPECT_EQ(g.RebelRelation, "Peace OK");
  EXPECT_EQ(g.RebelMood, 99);
  EXPECT_TRUE(tg.player.log.empty());
}

TEST_F(DiplomacyFixture, TributeIsPaidInMoneyOrOreAndARefusalCoolsTheMood) {
  // A leader pays above a mood of 50, and paying costs 5 points: 51 becomes 46. MonetaryGovernment
  // picks the form, 50 in money (1000 to 1050) or 50 ore for the first colony (50 to 100). The low
  // rows fix each leader's own bottom: AASA goes from 3 to 2, SEAM ends at 4 from both 5 and 4,
  // and the URF goes from 3 to 0 but from 2 up to 10.
  struct Case {
    TalkPartner p;
    int mood;
    bool monetary;
    int newMood, money, ore;
    const char* answer;
  } cases[] = {
      {TalkPartner::AASA, 51, true, 46, 1050, 50, "We will give you fifty money units to show our appreciation."},
      {TalkPartner::SEAM, 60, true, 55, 1050, 50, "We will give you fifty money units to show are appreciation."},
      {TalkPartner::URF, 51, false, 46, 1000, 100, "We will give you fifty ore as our gratitude of you is high."},
      {TalkPartner::AASA, 50, false, 45, 1000, 50,
       "How dare you demand tribute from us!  You should brush up on you diplomatic skills, child!"},
      {TalkPartner::AASA, 3, false, 2, 1000, 50,
       "How dare you demand tribute from us!  You should brush up on you diplomatic skills, child!"},
      {TalkPartner::SEAM, 5, false, 4, 1000, 50, "No, we will not give you gifts!  What kind of a diplomat are you?"},
      {TalkPartner::SEAM, 4, false, 4, 1000, 50, "No, we will not give you gifts!  What kind of a diplomat are you?"},
      {TalkPartner::URF, 2, false, 10, 1000, 50, "No, we will not give you tribute."},
      {TalkPartner::URF, 3, false, 0, 1000, 50, "No, we will not give you tribute."},
  };
  for (const Case& c : cases) {
    // Money and ore are reset together, so each row can check that one of them grew and the other
    // did not.
    g.Money = 1000;
    g.Colonies[0].Ore = 50;
    g.MonetaryGovernment = ToBool16(c.monetary);
    Mood(c.p) = static_cast<Int16>(c.mood);
    Word(c.p) = "Peace OK";
    tg.player.log.clear();
    // False means the topics need no rebuilding, since a demand changes the mood but never the
    // word in these rows. The made-up picture name must come back in the message, which shows that
    // the answer uses the picture passed in.
    EXPECT_FALSE(DoTalkTopic(g, Caption(c.p), "Demand Tribute", "pic")) << "the list stays";
    EXPECT_EQ(Mood(c.p), c.newMood) << Caption(c.p) << c.mood;
    EXPECT_EQ(g.Money, c.money);
    EXPECT_EQ(g.Colonies[0].Ore, c.ore);
    EXPECT_EQ(Word(c.p), "Peace OK");
    EXPECT_EQ(tg.player.log, (std::vector<std::string>{std::string("message 1 pic: ") + c.answer}));
  }
}

TEST_F(DiplomacyFixture, TheCureCostsFiveHundredOfEachStock) {
  Colony& c = g.Colonies[0];
  c.Ore = c.Power = c.Air = 500;
  // One unit short in a single stock is enough to refuse the sale, and a refusal must take nothing
  // from the stocks that do suffice.
  c.Food = 499;
  EXPECT_FALSE(DoTalkTopic(g, "AASA Leader:", "Buy Cure", "picAASAAdvisor"));
  EXPECT_EQ(g.StoryState.VirusOver, kFalse);
  EXPECT_EQ(c.Ore, 500);
  EXPECT_NE(tg.player.log.back().find("We want 500 ore, power, air, and food."), std::string::npos);
  // Exactly 500 of each is enough, so the limit is inclusive and the first colony may be emptied
  // down to 0.
  c.Food = 500;
  // Drops the refusal from the log so that the whole log can be compared below: first the leader's
  // answer, then the adviser's news.
  tg.player.log.clear();
  EXPECT_FALSE(DoTalkTopic(g, "AASA Leader:", "Buy Cure", "picAASAAdvisor"));
  EXPECT_EQ(g.StoryState.VirusOver, kTrue);
  EXPECT_EQ((std::vector<int>{c.Ore, c.Power, c.Air, c.Food}), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(tg.player.log,
            (std::vector<std::string>{
                "message 1 picAASAAdvisor: Very well, you may have the cure to the virus that has attacked your colonists.",
                "message 1 picAdvisor1: Nice job, sir.  The plague has been eliminated.  The quarantine has been "
                "removed."}));
  EXPECT_FALSE(DoTalkTopic(g, "SEAM Leader:", "Buy Cure", "picSEAMAdvisor")) << "only AASA sells it";
}

TEST_F(DiplomacyFixture, SEAMStopsItsTestsOnlyAtMood105OrByChanceAbove) {
  g.StoryState.NovaCountdown = 80;
  // Chance plays a part only above 105, so 104 is tried fifty times to show that its refusal does
  // not depend on a draw. The mood is set inside the loop because each refusal takes a point, 104
  // to 103.
  for (int i = 0; i < 50; ++i) {
    g.SEAMMood = 104;
    EXPECT_FALSE(DoTalkTopic(g, "SEAM Leader:", "Urge SEAM to stop tests", "picSEAMAdvisor"));
    EXPECT_EQ(g.SEAMMood, 103);
    EXPECT_EQ(g.StoryState.NovaCountdown, 80);
  }
  EXPECT_NE(tg.player.log.back().find("No, we will not stop our tests."), std::string::npos);
  // At 0 the point lost would take the mood below zero. It goes to 10 instead, so a refusal here
  // leaves SEAM friendlier than before.
  g.SEAMMood = 0;
  DoTalkTopic(g, "SEAM Leader:", "Urge SEAM to stop tests", "picSEAMAdvisor");
  EXPECT_EQ(g.SEAMMood, 10);

  // Exactly 105 agrees. It costs 12 points, 105 to 93, and the countdown becomes -1, the value the
  // loop below counts as a yes.
  g.SEAMMood = 105;
  tg.player.log.clear();
  DoTalkTopic(g, "SEAM Leader:", "Urge SEAM to stop tests", "picSEAMAdvisor");
  EXPECT_EQ(g.SEAMMood, 93);
  EXPECT_EQ(g.StoryState.NovaCountdown, -1);
  EXPECT_EQ(tg.player.log,
            (std::vector<std::string>{"message 1 picSEAMAdvisor: Very well, we will stop our experiments.",
                                      "message 1 picAdvisor1: Nice job, Commander!  You have saved the solar system!"}));
  // Above 105: one chance in three.
  int agreed = 0;
  // Both values are set again on each pass: a yes leaves the countdown at -1, which would be
  // counted again, and the answer may move the mood off 200.
  for (int i = 0; i < 3000; ++i) {
    g.SEAMMood = 200;
    g.StoryState.NovaCountdown = 80;
    DoTalkTopic(g, "SEAM Leader:", "Urge SEAM to stop tests", "picSEAMAdvisor");
    if (g.StoryState.NovaCountdown == -1) ++agreed;
  }
  // About 1000 of the 3000 tries should agree, and the margin lets through roughly 910 to 1090.
  // That is some three and a half standard deviations, wide enough for chance and narrow enough to
  // tell a third from a quarter or a half.
  EXPECT_NEAR(agreed / 3000.0, 1.0 / 3, 0.03);
}

TEST_F(DiplomacyFixture, GiftBarsStopBelowTheStockAndGiftsRaiseTheMoodByAQuarter) {
  Colony& c = g.Colonies[0];
  c.Ore = 40;
  c.Power = c.Air = c.Food = 200;
  c.People = 150;
  g.Money = 0;
  GiftAmounts a{};
  // Moves the amount up one unit at a time, as a dragged bar does. With 40 ore in stock 39 is the
  // last value taken; 40 to 100 are refused and leave the amount as it was.
  for (int v = 0; v <= 100; ++v) SetGiftAmount(g, a, GiftOre, v);
  EXPECT_EQ(a[GiftOre], 39);
  EXPECT_FALSE(SetGiftAmount(g, a, GiftFunds, 10)) << "no money, no funds";
  EXPECT_EQ(a[GiftFunds], 0);

  // Nothing at all.
  GiftAmounts none{};
  // An empty gift still gets its message but leaves the mood at 50. Gift messages carry 0 and
  // picNada, where the leaders' answers carry 1 and a portrait.
  GiveGift(g, "AASA Leader:", none);
  EXPECT_EQ(tg.player.log.back(), "message 0 picNada: You generously give a gift of nothing.");
  EXPECT_EQ(g.AASAMood, 50);

  // The mood rises by a quarter of all units given, whatever their kind: 100 ore and 2 food make
  // 102, a quarter of which is 25.5. An exact half goes to the even neighbour, so 75.5 and 76.5
  // both end at 76, 57.5 at 58 and 10.5 at 10. Rounding halves upwards would break the second and
  // the last row.
  struct Case {
    const char* caption;
    int mood, ore, food;
    int newMood;
    const char* text;
  } cases[] = {
      {"AASA Leader:", 50, 100, 2, 76, "You generously give a large gift."},  // 50 + 25.5 -> 76
      {"AASA Leader:", 51, 100, 2, 76, "You generously give a large gift."},  // 51 + 25.5 -> 76
      {"URF Leader:", 50, 30, 0, 58, "You generously give a small gift."},    // 50 + 7.5 -> 58
      {"SEAM Leader:", 10, 2, 0, 10, "You generously give a small gift."},    // 10 + 0.5 -> 10
  };
  for (const Case& k : cases) {
    c.Ore = 500;
    c.Food = 500;
    // Must be a reference: the mood is written through it before the gift and read through it
    // afterwards.
    Int16& mood = std::string(k.caption) == "AASA Leader:" ? g.AASAMood
                  : std::string(k.caption) == "SEAM Leader:" ? g.SEAMMood
                                                              : g.RebelMood;
    mood = static_cast<Int16>(k.mood);
    GiftAmounts gift{};
    gift[GiftOre] = static_cast<Int16>(k.ore);
    gift[GiftFood] = static_cast<Int16>(k.food);
    GiveGift(g, k.caption, gift);
    EXPECT_EQ(mood, k.newMood) << k.caption << k.mood;
    EXPECT_EQ(c.Ore, 500 - k.ore);
    EXPECT_EQ(c.Food, 500 - k.food);
    // GiveGift clears the amounts in the caller's own array, so the same gift cannot be handed
    // over twice without being set again.
    EXPECT_EQ(gift, GiftAmounts{}) << "the amounts go back to 0";
    EXPECT_EQ(tg.player.log.back(), std::string("message 0 picNada: ") + k.text);
  }

  // People and funds leave too; nobody gives more than is left.
  g.Money = 80;
  c.People = 20;
  GiftAmounts rest{};
  // Set directly, past the check in SetGiftAmount, so GiveGift has to hold the limit itself: 50
  // people asked of 20 leave 0 and not -30, while 60 of 80 in funds leave 20.
  rest[GiftPeople] = 50;
  rest[GiftFunds] = 60;
  GiveGift(g, "SEAM Leader:", rest);
  EXPECT_EQ(c.People, 0);
  EXPECT_EQ(g.Money, 20);
}

}  // namespace
}  // namespace kv
