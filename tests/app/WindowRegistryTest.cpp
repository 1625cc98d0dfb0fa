// The game's windows by id: every id has its opener in the one list and a
// name of its own, and opening a window by its id brings up the window of that
// name.
#include <gtest/gtest.h>

#include <QApplication>
#include <set>
#include <string>

#include "common/Windows.h"
#include "app/GameWindows.h"
#include "common/ScriptedPlayer.h"
#include "program/Reminders.h"
#include "ui/Registry.h"

namespace kv {
namespace {

// The cast checks nothing, so callers keep i from 0 up to kWindowCount - 1.
WindowId IdAt(int i) { return static_cast<WindowId>(i); }

TEST(WindowRegistry, EveryWindowHasAnOpenerAndAFormNameOfItsOwn) {
  ui::RegisterGameWindows();  // a test before may have taken an opener out
  std::set<std::string> names;
  for (int i = 0; i < kWindowCount; ++i) {
    const std::string name = FormName(IdAt(i));
    EXPECT_FALSE(name.empty()) << i;
    // The second member of what insert returns is false when the set already holds the name, so a
    // shared name is reported at the later of its two ids.
    EXPECT_TRUE(names.insert(name).second) << name << " named twice";
    EXPECT_EQ(ui::WindowOpeners().count(IdAt(i)), 1u) << name << " has no opener";
  }
  EXPECT_EQ(FormName(WindowId::ColonyScreen), std::string("Form1"));
  EXPECT_EQ(FormName(WindowId::Backdrop), std::string("BGScene"));
}

TEST(WindowRegistry, TheOpenedForsAreListedAndLoggedAfterTheName) {
  ui::RegisterGameWindows();
  const WindowRequest modes[] = {{WindowId::ColonyScreen, WindowMode::Release},
                                 {WindowId::DefenceLobby, WindowMode::Return},
                                 {WindowId::AttackLobby, WindowMode::Return},
                                 {WindowId::DefeatedColony, WindowMode::Launch}};
  // Entry i is the logged name of modes[i]: the id's form name, a colon and the mode, so the two
  // arrays must keep the same order and length.
  const char* logged[] = {"Form1:Release", "Form21:Return", "frmYouAttack:Return", "frmColDestroyed:Launch"};
  for (std::size_t i = 0; i < std::size(modes); ++i) {
    EXPECT_EQ(ui::WindowOpeners().count(modes[i]), 1u) << logged[i];
    EXPECT_EQ(RequestName(modes[i]), logged[i]);
  }
  EXPECT_EQ(RequestName(WindowId::Science), "Form5");
  // An opener is listed for an id and a mode together: Science has one by its bare id, but that
  // does not answer for Science with Launch.
  EXPECT_EQ(ui::WindowOpeners().count({WindowId::Science, WindowMode::Launch}), 0u);
}

TEST(WindowRegistry, OpeningByIdBringsUpTheWindowOfItsName) {
  ui::RegisterGameWindows();
  test::TestGame tg(7);
  Game& g = tg.g;
  InitGameState(g);
  WriteReminderFlag(g, kReminderColonyScreen, 1);
  ASSERT_TRUE(ui::OpenRegisteredWindow(g, WindowId::ColonyScreen));
  QWidget* screen = ui::FindWindow(WindowId::ColonyScreen);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->objectName(), "Form1");
  for (WindowId id : {WindowId::Government, WindowId::BaseInfo, WindowId::Vehicles, WindowId::SolarChart,
                      WindowId::Science, WindowId::EventsQueue, WindowId::MainMenu, WindowId::Options,
                      WindowId::SaveLoad, WindowId::VehicleOverview, WindowId::EquipVessels}) {
    // A window left from an earlier pass would satisfy the checks below without the opener having
    // done anything.
    ASSERT_FALSE(ui::FindWindow(id)) << FormName(id) << " open before";
    ASSERT_TRUE(ui::OpenRegisteredWindow(g, id));
    QCoreApplication::processEvents();
    QWidget* w = ui::FindWindow(id);
    ASSERT_TRUE(w) << FormName(id) << " did not open";
    EXPECT_EQ(w->objectName().toStdString(), FormName(id));
    EXPECT_TRUE(w->isVisible()) << FormName(id);
    // Closes whatever else came up, not just w; the colony screen stays for the next pass.
    for (QWidget* top : kv::test::Windows())
      if (top != screen && top->isVisible() && top->objectName() != "BGScene") top->close();
    QCoreApplication::processEvents();
    // processEvents alone does not carry out deferred deletes at this level, so they are sent
    // explicitly before the next id is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Set before the delete, so code run by the screen's destruction already sees the game ending; g
  // itself lives until tg goes at the end of the test.
  g.Ending = true;
  delete screen;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kv
