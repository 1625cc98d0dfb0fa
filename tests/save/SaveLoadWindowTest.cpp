// The Save and Load window, opened from the real main menu offscreen: its
// locks per mode, the three messages, saving, loading, deleting and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>

#include "colony/Founding.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "common/StandInColonyScreen.h"
#include "game/FirstWorld.h"
#include "program/ui/MainMenu.h"
#include "save/SaveSlots.h"
#include "save/SavedGame.h"
#include "save/ui/SaveLoadWindow.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Registry.h"
#include "ui/Threed.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ui::SaveLoadWindow;

class SaveLoadWindowTest : public ::testing::Test {
 protected:
  test::TestGame tg;
  Game& g = tg.g;
  // The colony screen opener that was registered before SetUp replaced it. It stays empty if there
  // was none, and TearDown tells by that whether to put it back or erase the entry.
  ui::WindowOpener savedForm1;
  // Turns null by itself when the widget is destroyed, so TearDown may delete through it even if
  // the screen has already gone or was never opened.
  QPointer<QWidget> colonyScreen;

  void SetUp() override {
    auto& m = ui::WindowOpeners();
    if (m.count(WindowId::ColonyScreen)) savedForm1 = m[WindowId::ColonyScreen];
    // A stand-in colony screen, so that closing the menu hands back to it.
    m[WindowId::ColonyScreen] = [this](Game&) {
      auto* w = new test::StandInColonyScreen;
      (new QTimer(w))->setObjectName("Timer1");
      w->show();
      colonyScreen = w;
    };
    g.GameInitialized = g.BackdropsOn = g.SoundEffectsOn = g.MusicOn = g.SpareFlag = kTrue;
    InitGameState(g);
    BuildFirstWorld(g);
    // Opens through the registry, so the opener stored above runs and fills `colonyScreen`. It has
    // to follow that registration.
    ui::OpenRegisteredWindow(g, WindowId::ColonyScreen);
  }
  void TearDown() override {
    auto& m = ui::WindowOpeners();
    if (savedForm1) m[WindowId::ColonyScreen] = savedForm1;
    else m.erase(WindowId::ColonyScreen);
    // Must be set before the windows below are closed, since closing the menu would otherwise hand
    // back to the colony screen.
    g.Ending = true;  // no hand-back while the fixture clears up
    for (WindowId n : {WindowId::SaveLoad, WindowId::MainMenu})
      if (QWidget* w = ui::FindWindow(n)) w->close();
    delete colonyScreen.data();
    // No event loop runs in these tests, so objects marked for later deletion stay alive until
    // their delete events are sent by hand. Without this, closed windows would last into the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The main menu's Save or Load, as the player presses it.
  SaveLoadWindow* Open(bool save) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // windows closed before
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. A
    // menu or window that fails to open comes back as null, so callers check the pointer before
    // they use it.
    EXPECT_TRUE(ui::OpenRegisteredWindow(g, WindowId::MainMenu));
    auto* menu = qobject_cast<ui::MainMenu*>(ui::FindWindow(WindowId::MainMenu));
    if (!menu) return nullptr;
    if (save) menu->SaveClick();
    else menu->LoadClick();
    return qobject_cast<SaveLoadWindow*>(ui::FindWindow(WindowId::SaveLoad));
  }
  // One entry per name box in slot order, true where the player can type; made to be compared with
  // `Only`.
  static std::vector<bool> Editable(SaveLoadWindow& w) {
    std::vector<bool> e;
    for (QLineEdit* t : w.slotNames_) e.push_back(!t->isReadOnly());
    return e;
  }
  // The expected pattern for ten slots: `Only(3)` is true at index 3 alone, and `Only(-1)` is
  // false throughout, meaning that all boxes are locked. `k` must stay below 10, as the index
  // isn't checked.
  static std::vector<bool> Only(int k) {
    std::vector<bool> e(10, false);
    if (k >= 0) e[static_cast<std::size_t>(k)] = true;
    return e;
  }
  static void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // Replaces the whole text: the old text is selected and removed first, so an empty `s` leaves
  // the box empty. The keys go through the box's own input handling, which setText would pass by,
  // so locks and refused characters count as they do for a player.
  static void Type(QLineEdit* t, const QString& s) {
    t->selectAll();
    QTest::keyClick(t, Qt::Key_Backspace);
    for (QChar c : s) {  // key by key, as typed (also characters without a key code)
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(t, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(t, &release);
    }
  }
  // Cuts one name out of the slot table, which holds 16 bytes per slot, padded with blanks: slot 3
  // is bytes 48 to 63. The file is read as binary so that the offsets hold. If the table ends
  // before the slot's offset, substr throws and the test fails.
  std::string TableName(int slot) {
    std::ifstream in(SlotTablePath(g), std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return b.substr(static_cast<std::size_t>(slot) * 16, 16);
  }
};

TEST_F(SaveLoadWindowTest, OpensWithItsSlotsAndMakesTheTableAndDirectories) {
  SaveLoadWindow* w = Open(true);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size(), QSize(544, 231));
  EXPECT_EQ(w->windowTitle(), "Save");
  EXPECT_EQ(w->actionButton_->text(), "&Save");
  EXPECT_EQ(w->btnDelete_->text(), "&Delete Game");
  EXPECT_EQ(w->cancelButton_->text(), "&Cancel");
  EXPECT_EQ(w->slotOptions_[0]->text(), "Saved Game &1:");
  // Slots count from 0 but labels from 1, so index 9 reads 10. The ampersand marks the shortcut
  // key, here 0, because 1 already belongs to the first slot.
  EXPECT_EQ(w->slotOptions_[9]->text(), "Saved Game 1&0:");
  EXPECT_EQ(w->slotOptions_[5]->geometry(), QRect(268, 16, 97, 19));
  EXPECT_EQ(w->slotNames_[9]->geometry(), QRect(368, 146, 143, 23));
  EXPECT_EQ(w->ChosenSlot(), 0);
  for (QLineEdit* t : w->slotNames_) EXPECT_EQ(t->text(), "**Empty**");
  for (int s = 0; s < kSlotCount; ++s) EXPECT_TRUE(fs::is_directory(SlotDir(g, s)));
  // Nine characters and seven blanks fill the 16 bytes.
  EXPECT_EQ(TableName(9), "**Empty**       ");
  EXPECT_FALSE(ui::FindWindow(WindowId::MainMenu)->isEnabled());
  test::SaveGrab(w, "Form19-save");
}

TEST_F(SaveLoadWindowTest, SavingUnlocksOnlyTheChosenSlotsBox) {
  SaveLoadWindow* w = Open(true);
  ASSERT_TRUE(w);
  EXPECT_EQ(Editable(*w), Only(0));
  Type(w->slotNames_[0], "Typed in one");
  Click(w->slotOptions_[3]);
  EXPECT_EQ(w->ChosenSlot(), 3);
  EXPECT_EQ(Editable(*w), Only(3));
  // Choosing another slot moves the lock but leaves the typed text alone. The table check further
  // down shows that this text isn't written when slot 3 is saved.
  EXPECT_EQ(w->slotNames_[0]->text(), "Typed in one");  // still on show, not saved
  Type(w->slotNames_[3], "Four");
  Click(w->actionButton_);
  EXPECT_TRUE(tg.player.Messages().empty());
  EXPECT_EQ(TableName(3), "Four            ");
  EXPECT_EQ(TableName(0), "**Empty**       ");
  EXPECT_TRUE(fs::exists(SlotDir(g, 3) / "ints.kva"));
  // A save that has run closes the window and the main menu.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ui::FindWindow(WindowId::SaveLoad));
  EXPECT_FALSE(ui::FindWindow(WindowId::MainMenu) && ui::FindWindow(WindowId::MainMenu)->isVisible());
}

TEST_F(SaveLoadWindowTest, TheSaveMessagesWriteNothing) {
  SaveLoadWindow* w = Open(true);
  ASSERT_TRUE(w);
  Click(w->actionButton_);  // the box reads "**Empty**"
  Type(w->slotNames_[0], "  **Empty** ");
  Click(w->actionButton_);  // the same, with blanks around it
  Type(w->slotNames_[0], "");
  Click(w->actionButton_);
  // One entry per press, in order. The second shows that blanks around the name are ignored when
  // it is compared with the free-slot text.
  EXPECT_EQ(tg.player.Messages(), (std::vector<std::string>{"message 0 picNada: Please choose a different filename.",
                                                             "message 0 picNada: Please choose a different filename.",
                                                             "message 0 picNada: Choose a file name, please."}));
  // is_empty throws for a path that doesn't exist, so this also needs the directory to be there.
  EXPECT_TRUE(fs::is_empty(SlotDir(g, 0)));
  EXPECT_TRUE(w->isVisible());
}

TEST_F(SaveLoadWindowTest, NamesThatAreBlanksOrTypedWithOtherCharacters) {
  SaveLoadWindow* w = Open(true);
  ASSERT_TRUE(w);
  Type(w->slotNames_[0], QString::fromUtf8("Bås €5"));  // the euro sign is no 8-bit character
  EXPECT_EQ(w->slotNames_[0]->text(), QString::fromUtf8("Bås 5"));
  Click(w->actionButton_);
  // Five characters and eleven blanks make 16 bytes; å is stored as the single byte E5. The escape
  // ends before the "s", which is no hex digit.
  EXPECT_EQ(TableName(0), std::string("B\xE5s 5           ", 16));

  // A name of blanks only is saved and shows as an empty box next time.
  w = Open(true);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->slotNames_[0]->text(), QString::fromUtf8("Bås 5"));
  Click(w->slotOptions_[1]);
  // Three blanks pass where an empty box is refused, so the check for a missing name doesn't trim.
  Type(w->slotNames_[1], "   ");
  Click(w->actionButton_);
  EXPECT_EQ(TableName(1), std::string(16, ' '));
  w = Open(false);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->slotNames_[1]->text(), "");
}

TEST_F(SaveLoadWindowTest, LoadingLocksEveryBoxAndRefusesAFreeSlot) {
  SaveLoadWindow* w = Open(false);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Load");
  EXPECT_EQ(w->actionButton_->text(), "&Load");
  EXPECT_EQ(Editable(*w), Only(-1));
  Click(w->slotOptions_[6]);
  EXPECT_EQ(Editable(*w), Only(-1));
  Click(w->actionButton_);
  EXPECT_EQ(tg.player.Messages(), std::vector<std::string>{"message 0 picNada: You can't load that one."});
  EXPECT_TRUE(w->isVisible());
  test::SaveGrab(w, "Form19-load");
}

TEST_F(SaveLoadWindowTest, LoadReplacesTheGameAndHandsBackWithAutomaticTurnsOff) {
  g.Colonies[0].Ore = 999;
  g.TurnNumber = 42;
  g.AutoTurn = kTrue;
  // SaveGame is called here without the window, which would otherwise have made the directories
  // and the table, so both are made first.
  MakeSaveDirs(g);
  CreateFileTable(g);
  ASSERT_TRUE(SaveGame(g, 7, "Eight"));
  // Changed after the save, so that 999 and 42 can come back only from the files.
  g.Colonies[0].Ore = 1;
  g.TurnNumber = 50;

  SaveLoadWindow* w = Open(false);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->slotNames_[7]->text(), "Eight");
  Click(w->slotOptions_[7]);
  // Drops what was logged up to here, so the refresh found below must come from the load itself.
  tg.player.log.clear();
  Click(w->actionButton_);
  EXPECT_TRUE(tg.player.Messages().empty());
  EXPECT_EQ(g.Colonies[0].Ore, 999);
  EXPECT_EQ(g.TurnNumber, 42);
  // The flag was on when the game was saved and still on before the load, so the load must have
  // turned it off.
  EXPECT_EQ(g.AutoTurn, kFalse);
  EXPECT_FALSE(tg.player.Lines("refresh: TurnCounter").empty());
  ASSERT_TRUE(colonyScreen);
  EXPECT_TRUE(colonyScreen->isEnabled());
  // The opener in SetUp never starts this timer, so the check fails if the hand-back starts it.
  EXPECT_FALSE(colonyScreen->findChild<QTimer*>("Timer1")->isActive());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ui::FindWindow(WindowId::SaveLoad));
}

TEST_F(SaveLoadWindowTest, DamagedSlotKeepsTheGameAndTheWindowOpen) {
  MakeSaveDirs(g);
  CreateFileTable(g);
  ASSERT_TRUE(SaveGame(g, 2, "Broken"));
  // The table still names the slot, so it looks taken although one of its files is gone.
  fs::remove(SlotDir(g, 2) / "col map 0.kva");
  g.Colonies[0].Ore = 5;
  SaveLoadWindow* w = Open(false);
  ASSERT_TRUE(w);
  Click(w->slotOptions_[2]);
  Click(w->actionButton_);
  ASSERT_EQ(tg.player.Messages().size(), 1u);
  EXPECT_EQ(g.Colonies[0].Ore, 5);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(SaveLoadWindowTest, DeleteEmptiesTheSlotInEitherModeAndStaysOpen) {
  MakeSaveDirs(g);
  CreateFileTable(g);
  ASSERT_TRUE(SaveGame(g, 4, "Five"));
  SaveLoadWindow* w = Open(false);
  ASSERT_TRUE(w);
  Click(w->slotOptions_[4]);
  Click(w->btnDelete_);
  EXPECT_EQ(w->slotNames_[4]->text(), "**Empty**");
  EXPECT_EQ(TableName(4), "**Empty**       ");
  // The files go but the directory stays, ready for the next save.
  EXPECT_TRUE(fs::is_empty(SlotDir(g, 4)));
  EXPECT_TRUE(w->isVisible());
  // After the delete the same slot, still chosen, is refused like one that was never used.
  Click(w->actionButton_);
  EXPECT_EQ(tg.player.Messages(), std::vector<std::string>{"message 0 picNada: You can't load that one."});
  // Delete makes no sound; the action button and Cancel click.
  EXPECT_TRUE(tg.player.Lines("sound").size() >= 2u);
}

TEST_F(SaveLoadWindowTest, CancelClosesOnlyTheWindow) {
  SaveLoadWindow* w = Open(true);
  ASSERT_TRUE(w);
  QWidget* menu = ui::FindWindow(WindowId::MainMenu);
  ASSERT_FALSE(menu->isEnabled());
  Click(w->cancelButton_);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ui::FindWindow(WindowId::SaveLoad));
  // Checked before `menu` is used again, since that plain pointer would dangle if Cancel had
  // closed the menu too.
  ASSERT_TRUE(ui::FindWindow(WindowId::MainMenu));
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(menu->isEnabled());
}

// Loading before any world exists, with the real colony screen: its load
// builds a fresh world, which the saved game then replaces.
TEST(SaveLoadWindowAtStart, LoadBuildsTheColonyScreenAndShowsTheSavedGame) {
  test::TestGame maker(3);
  maker.g.GameInitialized = kTrue;
  InitGameState(maker.g);
  BuildFirstWorld(maker.g);
  maker.g.TurnNumber = 42;
  maker.g.Colonies[0].Ore = 321;
  MakeSaveDirs(maker.g);
  CreateFileTable(maker.g);
  ASSERT_TRUE(SaveGame(maker.g, 0, "From before"));

  test::TestGame tg(4);
  Game& g = tg.g;
  // Both games share one folder, so this one finds the other's save. Set before the menu opens.
  g.programFolder = maker.g.programFolder;
  // The colony screen for real; the windows it opens (a reminder) stay scripted.
  tg.player.onOpenWindow = [](Game& game, WindowRequest name) {
    if (name == WindowId::ColonyScreen) ui::OpenRegisteredWindow(game, name);
  };
  ASSERT_TRUE(ui::OpenRegisteredWindow(g, WindowId::MainMenu));  // its first showing makes the new-game state
  auto* menu = qobject_cast<ui::MainMenu*>(ui::FindWindow(WindowId::MainMenu));
  ASSERT_TRUE(menu);
  ASSERT_FALSE(g.WorldExists());
  menu->LoadClick();
  auto* w = qobject_cast<SaveLoadWindow*>(ui::FindWindow(WindowId::SaveLoad));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->slotNames_[0]->text(), "From before");
  QTest::mouseClick(w->actionButton_, Qt::LeftButton);
  EXPECT_TRUE(tg.player.Messages().empty());
  QWidget* screen = ui::ColonyScreen();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(g.WorldExists());
  EXPECT_EQ(g.TurnNumber, 42);
  EXPECT_EQ(g.Colonies[0].Ore, 321);
  EXPECT_EQ(g.AutoTurn, kFalse);
  auto* label = screen->findChild<QLabel*>("Label7");
  ASSERT_TRUE(label);
  // The screen was built around the fresh world, so the label shows 42 only if it is brought up to
  // date after the saved game is in.
  EXPECT_EQ(label->text(), "Turns: 42");
  // The fixture's clearing up done by hand, in the same order of need: `Ending` first, so that
  // closing the windows hands nothing back.
  g.Ending = true;
  screen->close();
  delete screen;
  if (QWidget* m = ui::FindWindow(WindowId::MainMenu)) m->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kv
