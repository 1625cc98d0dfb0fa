// The Diplomacy window offscreen: opened by name as Meet opens it, its topics,
// an answer through Do It, the gift panel and its bars, Done.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <functional>
#include <QTest>

#include "colony/ui/GovernmentWindow.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "rivals/Rivals.h"
#include "rivals/ui/DiplomacyWindow.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Pictures.h"
#include "ui/QtPlayer.h"
#include "ui/Registry.h"

namespace kv {
namespace {

// The fixture owns the window under test: Open and the Meet test switch off deletion on close, so
// a test can still read the window after Done, and TearDown deletes it exactly once.
struct DiplomacyWindowFixture : ::testing::Test {
  test::TestGame tg{5};
  Game& g = tg.g;
  ui::DiplomacyWindow* w = nullptr;
  void SetUp() override {
    InitGameState(g);
    InitRivals(g);
    g.BackdropsOn = kTrue;
  }
  void TearDown() override {
    if (w) delete w;
  }
  // As the Government window's Meet does it.
  void Open(const char* agency, const char* caption) {
    // The agency has to be set before the window opens, because the topics and the relations line
    // are filled in for it on loading.
    g.CurrentTalk.Agency = agency;
    ASSERT_TRUE(ui::OpenRegisteredWindow(g, WindowId::Diplomacy));
    w = qobject_cast<ui::DiplomacyWindow*>(ui::FindWindow(WindowId::Diplomacy));
    ASSERT_NE(w, nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    // The window does not name its partner itself; whoever opens it writes this line, as the Meet
    // test shows with the real Government window.
    w->partyLabel_->setText(caption);
  }
  std::vector<std::string> Topics() const {
    std::vector<std::string> v;
    for (int i = 0; i < w->topicList_->count(); ++i) v.push_back(w->topicList_->item(i)->text().toStdString());
    return v;
  }
  // Selecting a topic does nothing by itself; the click on Do It carries it out. Exactly one match
  // is required, so a topic listed twice fails as well. A failed ASSERT leaves only this helper,
  // and the test goes on.
  void Choose(const std::string& topic) {
    const auto items = w->topicList_->findItems(QString::fromStdString(topic), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << topic;
    w->topicList_->setCurrentItem(items[0]);
    QTest::mouseClick(w->doItButton_, Qt::LeftButton);
  }
};

TEST_F(DiplomacyWindowFixture, LoadsTalkingWithTheLeaderAndTheTopicsOfTheWord) {
  // The stored word is padded with spaces, while the label is expected without them, and the
  // topics must still be those for "Peace OK".
  g.RebelRelation = "Peace OK            ";
  Open("Rebels", "URF Leader:");
  EXPECT_EQ(w->windowTitle(), "Diplomatic Relations");
  EXPECT_EQ(w->size(), QSize(320, 221));
  EXPECT_FALSE(w->Giving());
  EXPECT_EQ(w->relationsLabel_->text(), "Current Relations: Peace OK");
  EXPECT_EQ(w->talkAboutLabel_->text(), "Talk About:");
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Cancel Peace Treaty", "Give Gift", "Demand Tribute", "Declare War"}));
  EXPECT_TRUE(w->doItButton_->isEnabled());
  EXPECT_TRUE(w->topicList_->isEnabled());
  EXPECT_EQ(w->leaderPic_->pixmap().toImage(), ui::ContainerPicture("picRebelAdvisor").toImage());
  // The gift panel lies beyond the right edge while talking.
  EXPECT_GE(w->giftPanel_->x(), w->width());
  test::SaveGrab(w, "Form15_talk");
}

TEST_F(DiplomacyWindowFixture, DoItCarriesOutTheTopicAndListsAgain) {
  g.AASARelation = "War Passive";
  g.AASAMood = 41;
  // Opened over the Government window, which it disables while it is up.
  QWidget gov;
  // A plain widget is enough to stand for the Government window, since the only thing that marks
  // it as one is this object name.
  gov.setObjectName("Form2");
  gov.show();
  Open("AASA", "AASA Leader:");
  EXPECT_FALSE(gov.isEnabled());
  QTest::mouseClick(w->doItButton_, Qt::LeftButton);  // nothing chosen: nothing happens
  EXPECT_TRUE(tg.player.Messages().empty());
  Choose("Propose Peace Treaty");
  EXPECT_EQ(g.AASARelation, "Peace OK");
  // Accepting the treaty raises the mood by 10, from 41 to 51, and that is the mood the tribute
  // below is judged by.
  EXPECT_EQ(g.AASAMood, 51);
  EXPECT_EQ(tg.player.Messages(), (std::vector<std::string>{
                                      "message 1 picAASAAdvisor: We accept your terms.  We welcome your friendship."}));
  EXPECT_EQ(w->relationsLabel_->text(), "Current Relations: Peace OK");
  EXPECT_EQ(Topics().front(), "Propose Trade Agreement");
  // A tribute leaves the list as it stood.
  w->topicList_->clear();
  // The list is cut down to this one entry so that a rebuild would show: the count still being 1
  // after Do It means the list was left alone, unlike after the treaty, which brought new topics.
  w->topicList_->addItem("Demand Tribute");
  const int ore = g.Colonies[0].Ore;
  Choose("Demand Tribute");
  EXPECT_EQ(w->topicList_->count(), 1);
  EXPECT_EQ(g.Colonies[0].Ore, ore + 50);  // a mood of 51 pays
  // Done gives the Government window back.
  QTest::mouseClick(w->doneButton_, Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(gov.isEnabled());
}

TEST_F(DiplomacyWindowFixture, TheTopicsGoByTheAgencyAndTheAnswersByThePartnerLine) {
  g.SEAMRelation = "War Agressive";
  // A countdown under way, with this topic at the head of the list. The leader's consent sets it
  // to -1 and costs 12 points of mood, 105 to 93.
  g.StoryState.NovaCountdown = 40;
  g.SEAMMood = 105;
  Open("SEAM", "SEAM Leader:");
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Urge SEAM to stop tests", "Propose Non-aggressions Pact"}));
  Choose("Urge SEAM to stop tests");
  EXPECT_EQ(g.StoryState.NovaCountdown, -1);
  EXPECT_EQ(g.SEAMMood, 93);
  EXPECT_EQ(Topics().front(), "Urge SEAM to stop tests") << "stays until the list is rebuilt";
}

TEST_F(DiplomacyWindowFixture, TheGiftPanelTakesWhatTheBarsAllowAndPleasesTheLeader) {
  g.AASARelation = "Peace OK";
  g.AASAMood = 50;
  Colony& c = g.Colonies[0];
  // The stocks are picked to meet each limit: 40 ore is less than a full bar of 100, 300 food is
  // more than one, and there is no money at all.
  c.Ore = 40;
  c.Food = 300;
  c.People = 100;
  g.Money = 0;
  Open("AASA", "AASA Leader:");
  Choose("Give Gift");
  EXPECT_TRUE(w->Giving());
  // Giving widens the window from 320 to 556 pixels, which brings the panel into view. Do It, Done
  // and the topic list are disabled meanwhile, so the panel can only be left by its own buttons.
  EXPECT_EQ(w->size(), QSize(556, 221));
  EXPECT_FALSE(w->doItButton_->isEnabled());
  EXPECT_FALSE(w->doneButton_->isEnabled());
  EXPECT_FALSE(w->topicList_->isEnabled());
  EXPECT_LT(w->giftPanel_->geometry().right(), w->width());
  // The bars: 100 at the top, 0 at the bottom.
  QScrollBar* ore = w->bars_[GiftOre];
  // A bar runs from -100 at the top to 0 at the bottom, and the amount is the value with its sign
  // turned round.
  EXPECT_EQ(ore->value(), 0);
  EXPECT_EQ(ore->value(), ore->maximum()) << "0 at the bottom";
  // Each step sends its own change, as a drag does. The amount follows up to 39, one less than the
  // 40 in stock, and stays there while the bar itself runs on to 100.
  for (int v = 1; v <= 100; ++v) ore->setValue(-v);  // a drag to the top
  EXPECT_EQ(ore->value(), ore->minimum()) << "100 at the top";
  EXPECT_EQ(w->Amounts()[GiftOre], 39);
  EXPECT_EQ(w->amountLabels_[GiftOre]->text(), "Ore: 39");
  w->bars_[GiftFood]->setValue(-63);
  EXPECT_EQ(w->amountLabels_[GiftFood]->text(), "Food: 63");
  w->bars_[GiftFunds]->setValue(-5);
  EXPECT_EQ(w->amountLabels_[GiftFunds]->text(), "Funds: 0") << "no money to give";
  test::SaveGrab(w, "Form15_gift");

  // Cancel keeps the amounts; Give hands them over.
  QTest::mouseClick(w->cancelButton_, Qt::LeftButton);
  EXPECT_FALSE(w->Giving());
  EXPECT_TRUE(w->doItButton_->isEnabled());
  EXPECT_EQ(w->Amounts()[GiftOre], 39);
  // Opening the panel again must not reset the amounts kept by Cancel: Give hands over 39 ore and
  // 63 food without a bar being touched.
  Choose("Give Gift");
  QTest::mouseClick(w->giveButton_, Qt::LeftButton);
  EXPECT_FALSE(w->Giving());
  EXPECT_EQ(tg.player.Messages().back(), "message 0 picNada: You generously give a large gift.");
  // 40 - 39 = 1 ore and 300 - 63 = 237 food are left. The 102 in the mood sum is the two gifts
  // together, 39 + 63.
  EXPECT_EQ(c.Ore, 1);
  EXPECT_EQ(c.Food, 237);
  EXPECT_EQ(g.AASAMood, 76);  // 50 + 102 / 4 = 75.5, to the even 76
  EXPECT_EQ(w->Amounts(), GiftAmounts{});
  for (int k = 0; k < GiftKinds; ++k) EXPECT_EQ(w->amountLabels_[k]->text(), QString(kGiftCaptions[k]) + "0");
  // Amounts and labels are back to 0 but the bar still stands at 100, so after a gift a bar's
  // place does not tell the amount until it is moved again.
  EXPECT_EQ(w->bars_[GiftOre]->value(), -100) << "the bars keep their places";
  EXPECT_TRUE(w->doItButton_->isEnabled());
  EXPECT_TRUE(w->topicList_->isEnabled());
}

// The player's ways of moving a bar: the arrow at the top and the Up key raise
// the amount, their opposites lower it; Home is the top (100), End the bottom.
TEST_F(DiplomacyWindowFixture, TheGiftBarsRiseUpwards) {
  g.AASARelation = "Peace OK";
  // Plenty of ore, so the limit by stock stays out of the way and the Home key can reach the full
  // 100.
  g.Colonies[0].Ore = 1000;
  Open("AASA", "AASA Leader:");
  Choose("Give Gift");
  QScrollBar* ore = w->bars_[GiftOre];
  // Finds where the current style draws a part of the bar. QScrollBar's own way of filling in
  // these options is protected, so they are copied here by hand; they must match the bar,
  // upsideDown above all, or the clicks would land on the wrong part.
  auto part = [ore](QStyle::SubControl sc) {
    QStyleOptionSlider opt;
    opt.initFrom(ore);
    opt.subControls = QStyle::SC_All;
    opt.orientation = ore->orientation();
    opt.minimum = ore->minimum();
    opt.maximum = ore->maximum();
    opt.sliderPosition = ore->sliderPosition();
    opt.sliderValue = ore->value();
    opt.singleStep = ore->singleStep();
    opt.pageStep = ore->pageStep();
    opt.upsideDown = ore->invertedAppearance();
    return ore->style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, ore);
  };
  const int amountAtStart = w->Amounts()[GiftOre];
  ASSERT_EQ(amountAtStart, 0);
  const QRect up = part(QStyle::SC_ScrollBarSubLine);
  const QRect down = part(QStyle::SC_ScrollBarAddLine);
  ASSERT_LT(up.center().y(), down.center().y()) << "the up arrow is the upper one";
  struct Step {
    const char* what;
    std::function<void()> act;
    int amount;
  };
  // The steps build on each other, each starting where the last one left the bar: 0, 1, 2, 1, 2,
  // 1, 100, 0. Reordering them or leaving one out changes the amounts expected after it.
  const Step steps[] = {
      {"up arrow", [&] { QTest::mouseClick(ore, Qt::LeftButton, {}, up.center()); }, 1},
      {"up arrow again", [&] { QTest::mouseClick(ore, Qt::LeftButton, {}, up.center()); }, 2},
      {"down arrow", [&] { QTest::mouseClick(ore, Qt::LeftButton, {}, down.center()); }, 1},
      {"Up key", [&] { QTest::keyClick(ore, Qt::Key_Up); }, 2},
      {"Down key", [&] { QTest::keyClick(ore, Qt::Key_Down); }, 1},
      {"Home key: the top", [&] { QTest::keyClick(ore, Qt::Key_Home); }, 100},
      {"End key: the bottom", [&] { QTest::keyClick(ore, Qt::Key_End); }, 0},
  };
  for (const Step& st : steps) {
    st.act();
    EXPECT_EQ(w->Amounts()[GiftOre], st.amount) << st.what;
    EXPECT_EQ(w->amountLabels_[GiftOre]->text(), QStringLiteral("Ore: %1").arg(st.amount)) << st.what;
  }
}

TEST_F(DiplomacyWindowFixture, TheButtonsClick) {
  g.SoundEffectsOn = kTrue;
  Open("AASA", "AASA Leader:");
  // Nothing is selected, so the click carries out no topic and only the button's sounds are
  // logged, two for one click. The log is not cleared after opening, so opening the window must
  // not log a sound either.
  QTest::mouseClick(w->doItButton_, Qt::LeftButton);
  const auto sounds = tg.player.Lines("sound");
  EXPECT_EQ(sounds, (std::vector<std::string>{"sound: Bntclck1.wav", "sound: Bntclck2.wav"}));
}

// Meet in the real Government window opens the real Diplomacy window with the
// URF's partner line, and Done gives the Government window back.
TEST_F(DiplomacyWindowFixture, MeetOpensItAndDoneGivesTheGovernmentWindowBack) {
  // The real player interface lets Meet open the real window. It is local to this test, so g.ui
  // must point back to the scripted player before the test ends, as the last line does.
  ui::QtPlayer qt(g);
  g.ui = &qt;
  g.RebelBase.Planet = "Tempus";
  g.ProbeKnowledge.ProbeCount[*ProbeCountIndex("Tempus")] = 1;
  auto* gov = ui::OpenGovernment(g);
  // Kept alive past its closing because it is read again after Done; the test deletes it by hand
  // at the end.
  gov->setAttribute(Qt::WA_DeleteOnClose, false);
  const auto found = gov->partyList_->findItems("URF", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  gov->partyList_->setCurrentItem(found[0]);
  QTest::mouseClick(gov->meetButton_, Qt::LeftButton);
  // Meet opened this window, not Open(), so the test has to find it and store it in the fixture's
  // pointer itself; TearDown then deletes it.
  w = qobject_cast<ui::DiplomacyWindow*>(ui::FindWindow(WindowId::Diplomacy));
  ASSERT_NE(w, nullptr);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  EXPECT_EQ(w->partyLabel_->text(), "URF Leader:");
  // The party is listed as "URF" on screen but goes by "Rebels" in the talk data, so the two names
  // must not be mixed up when looking it up.
  EXPECT_EQ(g.CurrentTalk.Agency, "Rebels");
  EXPECT_EQ(w->relationsLabel_->text(), "Current Relations: War Passive");
  EXPECT_EQ(Topics(), (std::vector<std::string>{"Propose Peace Treaty", "Cancel Non-aggressions Pact"}));
  EXPECT_FALSE(gov->isEnabled());
  QTest::mouseClick(w->doneButton_, Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(gov->isEnabled());
  gov->close();
  delete gov;
  g.ui = &tg.player;
}

}  // namespace
}  // namespace kv
