// The colony screen Form1 offscreen: the first load of a new game, the turn by
// button, timer and Escape, the colony list, the planet label, the ground
// map's modes and every way of ending the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "colony/ColonyMap.h"
#include "colony/Founding.h"
#include "colony/ui/ColonyForm.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "player/Interaction.h"
#include "ui/AniButton.h"
#include "ui/Pictures.h"
#include "ui/QtPlayer.h"

namespace kv {
namespace {

// The scripted player, with the colony screen drawing what the rules ask for,
// as the program's player does.
struct FormPlayer : test::ScriptedPlayer {
  // The game goes to the scripted base and is also kept here, because EndProgram has to hand it to
  // EndTheProgram.
  explicit FormPlayer(Game& g) : ScriptedPlayer(g), game(g) {}
  Game& game;
  // Not owned. While this is null the hooks do only the scripted part, which covers the time
  // before SetUp sets it and after TearDown takes it away.
  ui::ColonyForm* form = nullptr;
  int exits = 0;  // the program's exits, each time the end has run
  void Refresh(ScreenPart p) override {
    ScriptedPlayer::Refresh(p);
    if (form) form->Refresh(p);
  }
  void DrawColonyMap(int i) override {
    ScriptedPlayer::DrawColonyMap(i);
    if (form) form->DrawColonyMap(i);
  }
  // With a form attached this runs the program's real ending, but the exit it is given only
  // counts, so the test process lives on and can check how often the end was reached.
  bool EndProgram() override {
    log.push_back("end");
    return form ? ui::EndTheProgram(game, [this] { ++exits; }) : ScriptedPlayer::EndProgram();
  }
};

// The order of the members matters: g refers into tg, player is built from g, and exits refers
// into player, so each must be declared after the one it uses.
struct ScreenFixture : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  FormPlayer player{g};
  ui::ColonyForm* form = nullptr;
  int& exits = player.exits;

  void SetUp() override {
    // Takes the place of tg.player, so the tests here read player.log and not the log of the
    // player inside tg.
    g.ui = &player;
    g.SoundEffectsOn = kTrue;
    InitGameState(g);
    form = new ui::ColonyForm(g);
    // Attached before Load, so that drawing asked for through the player during the load already
    // reaches the form.
    player.form = form;
    form->Load();
  }
  void TearDown() override {
    // Detached before the form is deleted, so that no hook can draw on a window that is going
    // away.
    player.form = nullptr;
    g.Ending = true;  // the close below is the test's, not the player's
    delete form;
  }
  std::string Text(QLabel* l) const { return l->text().toStdString(); }
  QImage TileImage(int i) const { return form->groundMapPic_[i]->pixmap().toImage(); }
  // Pictures are compared as QImage, whose equality looks at the content, so a tile matches
  // whichever pixmap it was drawn from.
  QImage Picture(const char* name) const { return ui::ContainerPicture(name).toImage(); }
};

TEST_F(ScreenFixture, ANewGameOpensOnPlymouth) {
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->size(), QSize(641, 464));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Text(form->colonyLabel_), "Colony: Plymouth");
  EXPECT_EQ(Text(form->planetLabel_), "Planet: Salamis");
  EXPECT_EQ(Text(form->turnLabel_), "Turn: 0");
  using S = ui::ColonyForm;
  const std::pair<S::Row, const char*> values[] = {{S::Colonists, "100"}, {S::Money, "0"},      {S::Food, "50"},
                                                   {S::Air, "50"},        {S::Power, "50"},     {S::Ore, "50"},
                                                   {S::Probes, "2"},      {S::Transports, "1"}};
  for (auto [row, text] : values) EXPECT_EQ(Text(form->values_[row]), text) << row;
  // Rows for ships the new game does not show are hidden as a pair, icon and number together.
  for (S::Row row : {S::Escorts, S::StealthFighters, S::Carriers, S::Dreadnoughts}) {
    EXPECT_TRUE(form->icons_[row]->isHidden());
    EXPECT_TRUE(form->values_[row]->isHidden());
  }
  ASSERT_EQ(form->colonyCombo_->count(), 1);
  EXPECT_EQ(form->colonyCombo_->currentText(), "Plymouth");
  EXPECT_TRUE(form->offlineLabel_->isHidden());
  // The timer already has its interval but does not run: automatic turns start switched off.
  EXPECT_FALSE(form->autoTurnTimer_->isActive());
  EXPECT_EQ(form->autoTurnTimer_->interval(), 800);
  EXPECT_EQ(form->autoTurnSpeed_->value(), 3);
  EXPECT_TRUE(g.WorldExists());
  // The tour of the colony screen, once the window is up.
  EXPECT_EQ(player.Lines("window"), std::vector<std::string>{"window: Form9"});
  EXPECT_EQ(g.MessageKind, 3);
  // The map shows colony 0's tiles, numbered row by row, 8 to a row: 16
  // begins the third row, 51 is the fourth of the seventh.
  for (auto [tile, column, row] : {std::tuple{0, 0, 0}, {7, 7, 0}, {16, 0, 2}, {51, 3, 6}, {55, 7, 6}})
    EXPECT_EQ(form->groundMapPic_[tile]->geometry(), QRect(column * 57, row * 57, 57, 57)) << tile;
  EXPECT_EQ(TileImage(16), Picture("Control"));
  for (int i = 0; i < kTileCount; ++i)
    EXPECT_EQ(TileImage(i), Picture(std::string(TilePictureName(g, 0, i)).c_str())) << i;

  form->grab().save(test::GrabFile("Form1_new_game"));
}

TEST_F(ScreenFixture, TheOneTurnButtonTakesATurnWithItsClick) {
  // Drops what the load logged, so that the first line left must be the button's click, played
  // before anything the turn itself reports.
  player.log.clear();
  QTest::mouseClick(form->oneTurnButton_, Qt::LeftButton);
  EXPECT_EQ(g.TurnNumber, 1);
  EXPECT_EQ(Text(form->turnLabel_), "Turn: 1");
  ASSERT_FALSE(player.log.empty());
  EXPECT_EQ(player.log.front(), "sound: mscclck1.wav");
  EXPECT_FALSE(g.TurnRunning);
}

// Each step is swapped for one that only writes its name, so the trace is exactly what the turn
// calls and no real rule changes the game meanwhile.
TEST_F(ScreenFixture, AClickRunsTheStepsInTheirOrder) {
  std::vector<std::string> trace;
  auto step = [&trace](const char* name) { return [&trace, name](Game&) { trace.push_back(name); }; };
  // A reference to the form's own table: the button's turn uses these steps, so replacing an entry
  // here is enough.
  TurnSteps& s = form->turnSteps;
  s.checkAllOffline = step("CheckAllOffline");
  s.updateMoraleAndCommerce = step("UpdateMoraleAndCommerce");
  s.advanceResearch = step("AdvanceResearch");
  s.runStoryEvents = step("RunStoryEvents");
  // Writes the index too, so the trace tells for which colonies the step ran.
  s.updateColonyEconomy = [&trace](Game&, int i) { trace.push_back("UpdateColonyEconomy " + std::to_string(i)); };
  s.advanceProduction = step("AdvanceProduction");
  s.moveVessels = step("MoveVessels");
  s.processProbeArrivals = step("ProcessProbeArrivals");
  s.refreshResourcePanel = step("RefreshResourcePanel");
  s.rivalsTurn = step("RivalsTurn");
  s.drawColonyMap = [&trace](Game&, int i) { trace.push_back("DrawColonyMap " + std::to_string(i)); };
  s.compactArrays = step("CompactArrays");
  g.TurnNumber = 99;
  QTest::mouseClick(form->oneTurnButton_, Qt::LeftButton);
  // The economy step runs for 0 and 1 because it goes up to and including ColonyUpper, which is 1
  // in a new game although Plymouth is the only colony listed. The map is drawn just for colony 0,
  // the one on screen.
  const std::vector<std::string> expected = {
      "CheckAllOffline",   "UpdateMoraleAndCommerce", "AdvanceResearch",      "RunStoryEvents",
      "UpdateColonyEconomy 0", "UpdateColonyEconomy 1", "AdvanceProduction", "MoveVessels",
      "ProcessProbeArrivals", "RefreshResourcePanel",  "RivalsTurn",           "DrawColonyMap 0",
      "CompactArrays"};
  EXPECT_EQ(trace, expected);
  // The number goes from 99 to 100 with all these steps replaced, so counting the turn is not the
  // work of any of them.
  EXPECT_EQ(Text(form->turnLabel_), "Turn: 100");
}

TEST_F(ScreenFixture, NoTurnWhileOneRunsOrTheScreenIsHeld) {
  g.TurnRunning = true;
  // Button and timer both go through TakeTurn, which answers false and does nothing when a turn
  // may not start.
  EXPECT_FALSE(form->TakeTurn(TurnForm::Button));
  g.TurnRunning = false;
  form->setEnabled(false);  // a dialog opened from the colony screen
  EXPECT_FALSE(form->TakeTurn(TurnForm::Timer));
  form->setEnabled(true);
  // A modal box open over the colony screen: the timer's tick is refused.
  bool refused = false;
  QWidget box;
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  // Lets Qt handle the events of showing the box before the turn is tried.
  QTest::qWait(10);
  refused = !form->TakeTurn(TurnForm::Timer);
  box.close();
  EXPECT_TRUE(refused);
  // Still 0 after three refusals: a refused turn is not counted. The call below then shows that
  // none of the guards outlasts its cause.
  EXPECT_EQ(g.TurnNumber, 0);
  EXPECT_TRUE(form->TakeTurn(TurnForm::Timer));
}

TEST_F(ScreenFixture, EscapeTogglesAutomaticTurnsAndTheSpeedBarSetsTheirPace) {
  QTest::keyClick(form, Qt::Key_Escape);
  EXPECT_EQ(g.AutoTurn, kTrue);
  EXPECT_TRUE(form->autoTurnTimer_->isActive());
  EXPECT_EQ(form->autoTurnTimer_->interval(), 800);  // until the bar is first moved
  form->autoTurnSpeed_->setValue(10);
  // The bar sets the pace downwards: 10 gives 65 ms and 0, further down, gives 1065 ms. On a
  // straight line between them the starting mark 3 would give 765, so the 800 before the first
  // move is a value of its own.
  EXPECT_EQ(form->autoTurnTimer_->interval(), 65);
  player.log.clear();
  // Waits for real ticks of the timer; at 65 ms two turns are due long before the 5 seconds run
  // out.
  EXPECT_TRUE(QTest::qWaitFor([this] { return g.TurnNumber >= 2; }, 5000));
  // The timer's turns play no click.
  EXPECT_TRUE(player.Lines("sound").empty());
  QTest::keyClick(form->colonyCombo_, Qt::Key_Escape);  // whatever has the focus
  EXPECT_EQ(g.AutoTurn, kFalse);
  EXPECT_FALSE(form->autoTurnTimer_->isActive());
  // Moved while automatic turns are off: the new pace is kept in the timer without starting it.
  form->autoTurnSpeed_->setValue(0);
  EXPECT_EQ(form->autoTurnTimer_->interval(), 1065);
  // Escape works in build mode too, although the turn buttons are locked.
  QTest::mouseClick(form->buildFacilityButton_, Qt::LeftButton);
  EXPECT_FALSE(form->autoTurnButton_->isEnabled());
  QTest::keyClick(form, Qt::Key_Escape);
  EXPECT_EQ(g.AutoTurn, kTrue);
  EXPECT_TRUE(form->autoTurnTimer_->isActive());
}

TEST_F(ScreenFixture, AfterALoadTheWatchShowsAutomaticTurnsOff) {
  form->ToggleAutoTurn();
  ASSERT_TRUE(form->autoTurnTimer_->isActive());
  g.AutoTurn = kFalse;  // what a load leaves
  // The rule changes only g.AutoTurn. The form stops its timer and redraws the watch when it is
  // asked to refresh the resource panel, so the refresh has to follow the change.
  RefreshScreen(g, ScreenPart::ResourcePanel);
  EXPECT_FALSE(form->autoTurnTimer_->isActive());
  EXPECT_EQ(form->autoTurnButton_->pixmap().toImage(), Picture("WatchAutoOff"));
}

TEST_F(ScreenFixture, TheColonyListDrawsEachColonyOfTheNameTheLastStays) {
  // Turns slot 1, the spare one after Plymouth, into a colony with ground of its own; the name,
  // planet and stock are then set by hand.
  GenerateColonyGround(g);
  Colony& c = g.Colonies[1];
  c.Name = "Knossos";
  c.Planet = "Crete";
  c.Ore = 7;
  c.Offline = kTrue;
  // The list does not follow g.Colonies by itself; it has to be rebuilt before the new name can be
  // picked.
  form->RefreshColonyList();
  ASSERT_EQ(form->colonyCombo_->count(), 2);
  player.log.clear();
  form->colonyCombo_->setCurrentIndex(1);
  // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so the
  // test sends it to reach the form's handler.
  emit form->colonyCombo_->activated(1);
  EXPECT_EQ(g.SelectedColonyName, "Knossos");
  EXPECT_EQ(Text(form->colonyLabel_), "Colony: Knossos");
  EXPECT_EQ(Text(form->planetLabel_), "Planet: Crete");
  EXPECT_EQ(Text(form->values_[ui::ColonyForm::Ore]), "7");
  EXPECT_FALSE(form->offlineLabel_->isHidden());
  EXPECT_EQ(TileImage(16), Picture("Control"));
  EXPECT_EQ(player.log.front(), "sound: mscclck1.wav");
  const QImage shot = form->grab().toImage();
  shot.save(test::GrabFile("Form1_offline_colony"));
  // The two-line frame runs unbroken past the colony and planet labels at the
  // top corners and past "THIS COLONY IS OFFLINE" at the bottom.
  const int w = shot.width();
  // At the window's width of 641 the right-hand points lie at x = 640 for the outer line and 639
  // for the inner one. The heights 10 and 448 are those of the top labels and of the offline
  // notice.
  for (const QPoint p : {QPoint(1, 10), QPoint(w - 1, 10), QPoint(1, 448), QPoint(w - 1, 448)})
    EXPECT_EQ(shot.pixelColor(p), QColor(192, 192, 192)) << "the frame's outer line at " << p.x() << "," << p.y();
  for (const QPoint p : {QPoint(3, 10), QPoint(w - 2, 10), QPoint(3, 448), QPoint(w - 2, 448)})
    EXPECT_EQ(shot.pixelColor(p), QColor(128, 128, 128)) << "the frame's inner line at " << p.x() << "," << p.y();
}

TEST_F(ScreenFixture, NoTileKeepsAPictureOfTheColonyShownBefore) {
  // Colony 1 without ground of its own (codes 0): switching to it leaves no
  // building of Plymouth on its map.
  g.Colonies[1].Name = "Empty Site";
  // The name alone puts slot 1 on the list; no ground has been generated for it.
  form->RefreshColonyList();
  form->colonyCombo_->setCurrentIndex(1);
  emit form->colonyCombo_->activated(1);
  // A tile code without a picture must empty its label. Merely skipping such a tile would leave
  // Plymouth's picture standing there.
  for (int i = 0; i < kTileCount; ++i) EXPECT_TRUE(form->groundMapPic_[i]->pixmap().isNull()) << i;
}

TEST_F(ScreenFixture, ADoubleClickOnThePlanetBombardsTheFirstColony) {
  GenerateColonyGround(g);
  g.Colonies[1].Name = "Knossos";
  g.Colonies[1].Planet = "Crete";
  // Starts on the second colony, so the checks below can tell that the double click moved the
  // screen back to the first one.
  g.SelectedColonyName = "Knossos";
  form->RefreshColonyList();
  QTest::mouseDClick(form->planetLabel_, Qt::LeftButton);
  EXPECT_EQ(g.SelectedColonyName, "Plymouth");
  EXPECT_EQ(Text(form->colonyLabel_), "Colony: Plymouth");
  EXPECT_EQ(Text(form->planetLabel_), "Planet: Salamis");
  // The label, the list and g.SelectedColonyName must all move together, or the screen would name
  // one colony and show another.
  EXPECT_EQ(form->colonyCombo_->currentText(), "Plymouth");
  ASSERT_EQ(player.Messages().size(), 1u);
  EXPECT_NE(player.Messages()[0].find("The enemy has attacked our undefended colony, Plymouth at Salamis."),
            std::string::npos);
  // Only a loss is required, not its size: Plymouth starts with 100 people.
  EXPECT_LT(g.Colonies[0].People, 100);
}

TEST_F(ScreenFixture, TheIconsExplainThemselvesAndTheButtonsOpenTheirWindows) {
  player.log.clear();
  QTest::mouseClick(form->icons_[ui::ColonyForm::Air], Qt::LeftButton);
  EXPECT_EQ(player.Messages(), std::vector<std::string>{
                                   "message 0 picNada: This icon represents the amount of air (life support) you have."});
  const std::pair<ui::AniButton*, const char*> buttons[] = {
      {form->colonyInfoButton_, "window: Form6"},  {form->researchButton_, "window: Form5"},
      {form->vehiclesButton_, "window: Form10"}, {form->solarChartButton_, "window: Form8"},
      {form->governmentButton_, "window: Form2"},  {form->eventHistoryButton_, "window: frmEventsQueue"},
      {form->mainMenuButton_, "window: Form7"}};
  for (auto [button, line] : buttons) {
    // Cleared for each button, so the comparison below also fails if a button opens a second
    // window.
    player.log.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(player.Lines("window"), std::vector<std::string>{line});
    // Nothing opened here, so the colony screen is not held.
    EXPECT_TRUE(form->isEnabled()) << line;
  }
}

TEST_F(ScreenFixture, DestroyModeDemolishesJudgingTheTileAsItIsNow) {
  Colony& c = g.Colonies[0];
  const int mine = static_cast<int>(std::find(c.Tiles.begin(), c.Tiles.end(), Tile::Mine) - c.Tiles.begin());
  // When no mine is found the index equals kTileCount, one past the last tile, so the test has to
  // stop here before using it.
  ASSERT_LT(mine, kTileCount);
  QTest::mouseClick(form->destroyFacilityButton_, Qt::LeftButton);
  EXPECT_EQ(g.DestroyMode, kTrue);
  EXPECT_FALSE(form->colonyInfoButton_->isEnabled());
  EXPECT_FALSE(form->colonyCombo_->isEnabled());
  // The control center is refused and the mode stays.
  QTest::mouseClick(form->groundMapPic_[16], Qt::LeftButton);
  EXPECT_EQ(player.Messages().back(), "message 0 picNada: You may not destroy the control center.");
  EXPECT_EQ(g.DestroyMode, kTrue);
  // Bare ground cannot be demolished.
  int ground = 0;
  while (!IsBareGround(c.Tiles[ground])) ++ground;
  QTest::mouseClick(form->groundMapPic_[ground], Qt::LeftButton);
  EXPECT_EQ(g.DestroyMode, kTrue);
  // Read after the two refused clicks, so the difference below is the refund of this one
  // demolition.
  const Int16 ore = c.Ore;
  QTest::mouseClick(form->groundMapPic_[mine], Qt::LeftButton);
  EXPECT_EQ(g.Colonies[0].Tiles[mine], Tile::Cleared);
  EXPECT_EQ(g.Colonies[0].Ore, ore + 7);
  // Only a demolition that succeeds ends the mode; the refused clicks above left it on.
  EXPECT_EQ(g.DestroyMode, kFalse);
  EXPECT_TRUE(form->colonyInfoButton_->isEnabled());
  EXPECT_EQ(TileImage(mine), Picture("Ground5"));
}

// Build and destroy mode lock every button of the screen, the watch and the
// colony list, and leaving the mode gives them all back.
TEST_F(ScreenFixture, BuildAndDestroyModeLockEveryControl) {
  for (ui::AniButton* mode : {form->buildFacilityButton_, form->destroyFacilityButton_}) {
    const std::string which = mode->objectName().toStdString();
    QTest::mouseClick(mode, Qt::LeftButton);
    // Collects the buttons by type from the whole window, so a button added later is checked as
    // well without being named here.
    const QList<ui::AniButton*> buttons = form->findChildren<ui::AniButton*>();
    // Without a lower bound, an empty list would let both loops below pass without checking
    // anything.
    ASSERT_GE(buttons.size(), 9);
    for (ui::AniButton* b : buttons) EXPECT_FALSE(b->isEnabled()) << which << ": " << b->objectName().toStdString();
    EXPECT_FALSE(form->oneTurnButton_->isEnabled()) << which;
    EXPECT_FALSE(form->autoTurnButton_->isEnabled()) << which;
    EXPECT_FALSE(form->colonyCombo_->isEnabled()) << which;
    // Leaving the mode also gives back the mode buttons themselves. If they stayed locked, the
    // next round's click would not reach its button.
    QTest::mousePress(form->groundMapPic_[0], Qt::RightButton);
    for (ui::AniButton* b : buttons) EXPECT_TRUE(b->isEnabled()) << which << ": " << b->objectName().toStdString();
    EXPECT_TRUE(form->oneTurnButton_->isEnabled()) << which;
    EXPECT_TRUE(form->colonyCombo_->isEnabled()) << which;
  }
}

TEST_F(ScreenFixture, ARightClickLeavesBuildMode) {
  QTest::mouseClick(form->buildFacilityButton_, Qt::LeftButton);
  EXPECT_EQ(g.BuildMode, kTrue);
  EXPECT_FALSE(form->oneTurnButton_->isEnabled());
  form->grab().save(test::GrabFile("Form1_build_mode"));
  // The press alone leaves the mode; no release is sent.
  QTest::mousePress(form->groundMapPic_[0], Qt::RightButton);
  EXPECT_EQ(g.BuildMode, kFalse);
  EXPECT_TRUE(form->oneTurnButton_->isEnabled());
  QTest::mouseClick(form->buildFacilityButton_, Qt::LeftButton);
  QTest::mousePress(form, Qt::RightButton, {}, QPoint(20, 420));  // the window's background
  EXPECT_EQ(g.BuildMode, kFalse);
}

TEST_F(ScreenFixture, QuittingAsksAndNoKeepsTheGame) {
  player.log.clear();
  player.yesNoAnswers = {false};
  // A no turns the close away: the window stays up, the program's exit is not reached, and the
  // game can be closed again later, as the second half does.
  form->close();
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(g.Ending);
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(player.Lines("ask"), std::vector<std::string>{"ask: Are you sure you want to quit? -> no"});
  player.log.clear();
  player.yesNoAnswers = {true};
  form->close();
  EXPECT_TRUE(g.Ending);
  // The yes runs the ending exactly once, and the farewell is the only window it opens.
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(player.Lines("window"), std::vector<std::string>{"window: Form22"});  // the farewell
}

TEST_F(ScreenFixture, AForcedQuitAsksNothingAndShowsTheFarewellUnlessSkipped) {
  g.SkipFarewell = kFalse;  // defeat, the story's endings, winning
  player.log.clear();
  // ForceQuit does not return to its caller: it throws GameEnded, which unwinds the rule that
  // called it. By then the ending has already run, so the exit is counted and g.Ending is set.
  EXPECT_THROW(ForceQuit(g), GameEnded);
  EXPECT_TRUE(player.Lines("ask").empty());
  EXPECT_EQ(player.Lines("window"), std::vector<std::string>{"window: Form22"});
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(g.Ending);
  // Nothing more can be asked or opened once the program ends.
  EXPECT_THROW(ShowMessage(g, 0, "late"), GameEnded);
}

// Takes the same path as the forced quit above; g.SkipFarewell alone decides that Form22 is not
// shown.
TEST_F(ScreenFixture, TheMainMenusRestartEndsWithoutQuestionOrFarewell) {
  g.SkipFarewell = kTrue;
  player.log.clear();
  EXPECT_THROW(ForceQuit(g), GameEnded);
  EXPECT_TRUE(player.Lines("ask").empty());
  EXPECT_TRUE(player.Lines("window").empty());
  EXPECT_EQ(exits, 1);
}

TEST_F(ScreenFixture, TheEndFromInsideAWaitStopsTheTurn) {
  // A window waited on by a turn step; the player quits meanwhile.
  player.onProcessEvents = [this](Game&) {
    // Marks the close as forced, so no question is asked in the middle of the turn.
    g.TempVariant2 = std::string(Marker::ForceQuit);
    form->close();
  };
  // The standard steps with two replaced, so the steps before the story run as in a real turn.
  TurnSteps steps = StandardTurnSteps();
  bool after = false;
  steps.runStoryEvents = [](Game& game) {
    // Makes WaitWhileBusy wait. While it waits it handles events, which calls the hook above; the
    // hook closes the form, and the wait then ends by throwing instead of returning.
    game.ModalWait = kTrue;
    WaitWhileBusy(game);
  };
  // This step comes right after the story step, so it would be the first to run if the turn went
  // on.
  steps.updateColonyEconomy = [&](Game&, int) { after = true; };
  // Called directly and not through the button, so GameEnded arrives here.
  EXPECT_THROW(RunTurn(g, TurnForm::Button, steps), GameEnded);
  EXPECT_FALSE(after);
  // The flag is cleared even though the turn is left by an exception.
  EXPECT_FALSE(g.TurnRunning);
  EXPECT_EQ(exits, 1);
  // With TurnRunning already false, it is the ended game that refuses another turn here.
  EXPECT_FALSE(form->TakeTurn(TurnForm::Button));
}

}  // namespace
}  // namespace kv
