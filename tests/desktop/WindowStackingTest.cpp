// What the player sees on a real X server: the game maps one window, the
// screen, and every game window is inside it. After every way of closing every
// window opened from the main menu and the colony screen, the opener is the
// window on top at its centre and takes its access keys (typed through the X
// server, so they go where the server sends the focus); modal boxes, questions
// and the outside programs give the keys back; the desktop's close of the
// screen is the game's own end, refused while a battle waits; full-screen
// windows cover the screen and the start-up slides are centred. Run bare and
// with a window manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/types.h>

#include "colony/ui/ColonyForm.h"
#include "combat/ui/ColonyDefenceWindow.h"
#include "combat/Combat.h"
#include "common/BattleScenes.h"
#include "common/ScriptedPlayer.h"
#include "common/Windows.h"
#include "desktop/Desktop.h"
#include "player/Interaction.h"
#include "program/Reminders.h"
#include "program/ui/MainMenu.h"
#include "program/ui/StartupWindow.h"
#include "state/Codes.h"
#include "state/Windows.h"
#include "ui/BGScene.h"
#include "ui/ColonyLink.h"
#include "ui/QtPlayer.h"
#include "ui/QuestionBox.h"

namespace kv {
namespace {

using desktop::HasKeys;
using desktop::TopAt;
using desktop::TopAtCentre;
using desktop::TypeKeys;
using desktop::WaitUntil;

// The visible game window of that object name.
QWidget* Shown(const char* name) {
  for (QWidget* w : test::Windows())
    if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  return nullptr;
}

// The visible game window that shows a label with that text (a box).
QWidget* BoxSaying(const QString& text) {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* l = qobject_cast<QLabel*>(w); l && l->isVisible() && l->text() == text) return ui::GameWindowOf(l);
  return nullptr;
}

QRect ScreenRect() { return QGuiApplication::primaryScreen()->geometry(); }

// weston closes no window of a client: its shell sends no close, and its one
// binding for a window's end, super+K, kills the client (SIGKILL).
constexpr const char* kWestonClosesNoWindow = "weston closes no client's window (its super+K kills the client)";

// The game shows the desktop one window, whatever is open in it: the windows
// it has mapped at a step, printed for the record ("[mapped] ...") and
// expected one.
std::string OneWindowFault(const std::string& step) {
  const std::vector<std::string> mapped = desktop::MappedWindows();
  std::string names;
  for (const std::string& n : mapped) names += " " + n;
  std::printf("[mapped] %s: %zu:%s\n", step.c_str(), mapped.size(), names.c_str());
  return mapped.size() == 1 ? std::string() : step + ": KV maps " + std::to_string(mapped.size()) + " windows:" + names;
}
void ExpectOneWindow(const std::string& step) {
  const std::string fault = OneWindowFault(step);
  EXPECT_TRUE(fault.empty()) << fault;
}

// One way into a window and out of it again: the keys typed on the opener,
// the window that opens, and the keys that close it.
struct Way {
  const char* open;
  const char* window;
  const char* out;
};

// The real game on the real X server: the backdrop, the main menu at its first
// showing, the real player interface (modal boxes, questions). Every reminder
// is turned off.
class WindowStacking : public ::testing::Test {
 protected:
  test::TestGame tg;
  std::unique_ptr<ui::QtPlayer> player;
  ui::MainMenu* menu = nullptr;

  void SetUp() override {
    player = std::make_unique<ui::QtPlayer>(tg.g);
    tg.g.ui = player.get();
    ui::SetTheGame(&tg.g, player.get());
    for (int n = 1; n <= kReminderRecords; ++n) WriteReminderFlag(tg.g, n, 1);
    // The outside programs lie beside the game.
    const std::filesystem::path built = QCoreApplication::applicationDirPath().toStdString();
    for (const char* program : {"Help", "Credits"})
      std::filesystem::create_symlink(built / program, std::filesystem::path(tg.folder) / program);
    ui::LoadBGScene(tg.g);
    menu = ui::OpenMainMenu(tg.g);
    ASSERT_TRUE(WaitUntil([&] { return HasKeys(menu); })) << "the main menu never took the keys";
    ExpectOneWindow("the main menu");
  }

  void TearDown() override {
    if (anotherProgram_.state() != QProcess::NotRunning) {
      anotherProgram_.terminate();
      anotherProgram_.waitForFinished(3000);
    }
    tg.g.Ending = true;  // nothing is given back while everything goes
    for (QWidget* w : test::Windows()) w->hide();
    if (ui::ColonyForm* c = ui::TheColonyScreen()) delete c;
    for (QWidget* w : test::Windows()) w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::UnloadBGScene();
    tg.g.ui = nullptr;
  }

  // The opener has the keys and is the window on top at its centre.
  static void ExpectOnTopWithKeys(QWidget* opener, const std::string& after) {
    ASSERT_NE(opener, nullptr) << after;
    EXPECT_TRUE(WaitUntil([&] { return HasKeys(opener); })) << after << ": " << opener->objectName().toStdString()
                                                            << " has not got the keys back";
    EXPECT_TRUE(opener->isVisible()) << after;
    EXPECT_TRUE(opener->isEnabled()) << after;
    EXPECT_EQ(TopAtCentre(opener), opener) << after << ": " << opener->objectName().toStdString()
                                           << " is not on top";
    ExpectOneWindow(after);
  }

  // Opens the window by typing on the opener (which proves the opener has the
  // keys), checks it on top with the keys, closes it the way given, and
  // checks the opener is back.
  QWidget* Open(QWidget* opener, const Way& way) {
    const std::string what = std::string(way.open) + " -> " + way.window;
    TypeKeys(way.open);
    QWidget* w = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (w = Shown(way.window)) && HasKeys(w); }))
        << what << ": the window did not open with the keys";
    if (w) {
      EXPECT_EQ(TopAtCentre(w), w) << what;
      ExpectOneWindow(what);
    }
    (void)opener;
    return w;
  }
  void CloseAndCheck(QWidget* opener, QWidget* w, const Way& way) {
    const std::string what = std::string(way.window) + " closed by " + way.out;
    TypeKeys(way.out);
    EXPECT_TRUE(WaitUntil([&] { return !Shown(way.window); })) << what << ": still open";
    ExpectOnTopWithKeys(opener, what);
    (void)w;
  }
  void Walk(QWidget* opener, const std::vector<Way>& ways) {
    for (const Way& way : ways) {
      QWidget* w = Open(opener, way);
      if (!w) return;
      CloseAndCheck(opener, w, way);
    }
  }

  // A modal window runs its own event loop inside the event that opens it: what
  // is checked while it is up runs from a timer inside that loop. `name`
  // nullptr: whatever modal box comes up.
  static void ExpectModalTakesTheKeys(const char* name, const char* out, const std::function<void()>& open) {
    bool hadKeys = false;
    bool onTop = false;
    QTimer poll;  // looks, without running an event loop of its own
    int looks = 0;
    bool looked = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* box = name ? Shown(name) : ui::ModalWindow();
      const bool ready = box && HasKeys(box);
      if (!ready && ++looks < 100) return;
      poll.stop();
      looked = true;
      hadKeys = ready;
      onTop = box && TopAtCentre(box) == box;
      TypeKeys(out);
    });
    poll.start(40);
    open();
    EXPECT_TRUE(WaitUntil([&] { return looked && !ui::ModalWindow() && !(name && Shown(name)); }, 8000))
        << (name ? name : "the modal box") << " is still open";
    EXPECT_TRUE(hadKeys) << (name ? name : "the modal box") << " came up without the keys";
    EXPECT_TRUE(onTop) << (name ? name : "the modal box") << " is not on top";
  }

  ui::ColonyForm* StartGame() {
    TypeKeys("alt+n");
    ui::ColonyForm* c = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (c = ui::TheColonyScreen()) && HasKeys(c); }))
        << "New did not give the colony screen the keys";
    ExpectOneWindow("the colony screen of a new game");
    return c;
  }

  // A new game whose colony SEAM is bent on raiding (at war, the worst mood).
  ui::ColonyForm* StartGameAtWarWithSEAM() {
    ui::ColonyForm* c = StartGame();
    tg.g.SEAMRelation = std::string(Relation::WarAgressive);
    tg.g.SEAMMood = 0;
    return c;
  }

  static std::string NameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "nothing"; }

  // A point of the opener's place that the window leaves free (the opener in
  // sight there, or the backdrop over it), a few pixels in from its edge.
  static std::optional<QPoint> Beside(const QWidget* opener, const QWidget* w) {
    const QRect o = opener->frameGeometry().adjusted(6, 6, -6, -6);
    for (const QPoint p : {QPoint(o.center().x(), o.top()), QPoint(o.center().x(), o.bottom()),
                           QPoint(o.left(), o.center().y()), QPoint(o.right(), o.center().y())})
      if (!w->frameGeometry().contains(p)) return p;
    return std::nullopt;
  }

  // Another program's window beside the game (the manual, Help), for the
  // desktop's window switch to go to; it comes forward with the keys when it
  // starts, and stays open behind the game until the test ends.
  QProcess anotherProgram_;

  // The desktop's switch to another program's window and back to the game's.
  bool SwitchAwayAndBack(QWidget* w, const std::string& what) {
    if (!desktop::HasWindowManager()) return false;
    if (anotherProgram_.state() == QProcess::NotRunning) {
      anotherProgram_.setProcessEnvironment(desktop::ProgramEnvironment());
      anotherProgram_.start(QCoreApplication::applicationDirPath() + "/Help", QStringList{});
      EXPECT_TRUE(WaitUntil([&] { return !HasKeys(w); }, 8000)) << what << ": another program's window never came";
    } else {
      desktop::SwitchWindows();
      EXPECT_TRUE(WaitUntil([&] { return !HasKeys(w); }, 3000)) << what << ": the switch did not go away";
    }
    desktop::SwitchWindows();
    EXPECT_TRUE(WaitUntil([&] { return HasKeys(w); }, 3000)) << what << ": the switch did not come back";
    return true;
  }

  // What the desktop does to the game beside the game's own keys, each where
  // the desktop can: a click on the screen beside the window, a click on the
  // window under it, that window activated through the server, a switch to
  // another program's window and back, minimise and restore, a maximise
  // request. After each the window is still on top with the keys, and the
  // screen shows what it showed before, pixel for pixel, but where the pointer
  // was moved (weston draws its pointer into its picture).
  void ExpectStaysOnTop(QWidget* w, QWidget* opener, const std::string& what) {
    const QRect s = ScreenRect();
    desktop::MoveTo(s.bottomRight() - QPoint(1, 1));  // the pointer where the picture is known to show it
    desktop::Settle(200);
    const QImage before = desktop::ScreenPixels();
    std::vector<QPoint> pointer{desktop::PointerAt()};
    auto check = [&](const std::string& after) {
      EXPECT_TRUE(WaitUntil([&] { return HasKeys(w) && TopAtCentre(w) == w; }, 3000))
          << what << ", after " << after << ": on top " << NameOf(TopAtCentre(w)) << ", the keys on "
          << desktop::FocusedTitle();
      pointer.push_back(desktop::PointerAt());
      QRect changed;
      WaitUntil([&] { return (changed = desktop::ChangedArea(before, desktop::ScreenPixels(), pointer)).isEmpty(); },
                2000);
      EXPECT_TRUE(changed.isEmpty()) << what << ", after " << after << ": the screen changed at " << changed.x()
                                     << "," << changed.y() << " " << changed.width() << "x" << changed.height()
                                     << ", kept as " << desktop::KeepGrab(desktop::ScreenPixels(), "changed");
    };
    struct Action {
      std::string name;
      std::function<bool()> act;  // false: the desktop cannot do it here
    };
    std::vector<Action> actions;
    for (const QPoint corner : {s.topLeft() + QPoint(4, 4), s.bottomRight() - QPoint(4, 4)})
      if (!w->frameGeometry().contains(corner))
        actions.push_back({"a click on the screen beside it", [corner] {
                             desktop::ClickAt(corner);
                             return true;
                           }});
    if (opener) {
      if (const auto p = Beside(opener, w))
        actions.push_back({"a click on the window under it", [p] {
                             desktop::ClickAt(*p);
                             return true;
                           }});
      actions.push_back({"the window under it activated through the server",
                         [opener] { return desktop::ActivateThroughServer(opener); }});
    }
    actions.push_back({"a switch to another program and back", [&] { return SwitchAwayAndBack(w, what); }});
    actions.push_back({"minimise and restore", [&, w] {
                         return desktop::MinimiseAndRestore(w, [&] {
                           EXPECT_TRUE(WaitUntil([&] { return w->window()->isMinimized(); })) << what << ": not minimised";
                         });
                       }});
    actions.push_back({"a maximise request", [w] { return desktop::RequestMaximise(w); }});
    for (const Action& a : actions)
      if (a.act()) check(a.name);
  }

  // Opens each window, tries to bury it, closes it with its own keys.
  void BuryAndClose(QWidget* opener, const std::vector<Way>& ways) {
    for (const Way& way : ways) {
      QWidget* w = Open(opener, way);
      if (!w) return;
      ExpectStaysOnTop(w, opener, std::string(way.window) + " over " + NameOf(opener));
      CloseAndCheck(opener, w, way);
    }
  }

  // Plays a battle: `start` sets it off (a turn or a raid), and a timer that
  // runs inside every window's event loop hands `look` the window that has
  // stood up for `stableMs` (a modal box first), until `done` holds; `look`
  // returns whether it acted on it (else it is handed the window again).
  // Windows that never let it end are closed after `limitMs`, as a fault.
  void PlayBattle(ui::ColonyForm* colony, bool turn, int stableMs, int limitMs, const std::function<bool(QWidget*)>& look,
                  const std::function<bool()>& done, std::vector<std::string>& faults) {
    QPointer<QWidget> current;
    QElapsedTimer since;
    QElapsedTimer all;
    all.start();
    bool busy = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (busy) return;
      QWidget* w = ui::ModalWindow();
      if (!w) w = ui::TopWindow();
      if (all.elapsed() > limitMs) {  // a window that never took the keys: end the loops
        poll.stop();
        faults.push_back("stuck at " + NameOf(w));
        for (QWidget* open : test::Windows())
          if (open->isVisible() && open != colony) open->close();
        return;
      }
      if (!w || w == colony || w == ui::TheBGScene() || !w->isVisible()) return;
      if (w != current) {
        current = w;
        since.start();
        return;
      }
      if (since.elapsed() < stableMs) return;
      busy = true;
      if (look(w)) current = nullptr;
      busy = false;
    });
    poll.start(50);
    if (turn) {
      desktop::ClickAt(colony->oneTurnButton_->mapToGlobal(colony->oneTurnButton_->rect().center()));
    } else {
      QTimer::singleShot(0, colony, [this] { StartEnemyRaid(tg.g, Side::SEAM, 0); });
    }
    EXPECT_TRUE(WaitUntil(done, limitMs + 5000));
    desktop::Settle(300);
    poll.stop();
  }

  // Steps run one after another by a timer inside whatever event loop runs (a
  // modal box's own): each waits until it is ready, then acts; the act is
  // posted, so that one that opens a wait of its own leaves the timer looking.
  // Returns the steps that did not come ready within `limitMs` each.
  struct Scripted {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
  };
  static std::vector<std::string> RunSteps(const std::vector<Scripted>& steps, int limitMs = 5000) {
    std::size_t next = 0;
    bool posted = false;
    std::vector<std::string> faults;
    QElapsedTimer since;
    since.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (posted || next >= steps.size()) return;
      if (since.elapsed() > limitMs) {
        faults.push_back("never came: " + steps[next].what + " (the keys on " + desktop::FocusedTitle() + ")");
        next = steps.size();
        return;
      }
      if (!steps[next].ready()) return;
      posted = true;
      QTimer::singleShot(0, qApp, [&, i = next] {
        ++next;
        posted = false;
        since.restart();
        steps[i].act();
      });
    });
    poll.start(50);
    WaitUntil([&] { return next >= steps.size() && !posted; }, limitMs * static_cast<int>(steps.size() + 1));
    poll.stop();
    return faults;
  }

  QPoint TileCentre(ui::ColonyForm* c, int tile) const {
    QLabel* t = c->groundMapPic_[static_cast<std::size_t>(tile)];
    return t->mapToGlobal(t->rect().center());
  }
  int FindTile(const std::function<bool(Int16 code, Int16 countdown)>& wanted) const {
    const Colony& col = tg.g.Colonies[0];
    for (int i = 0; i < kTileCount; ++i)
      if (wanted(col.Tiles[i], col.Countdown[i])) return i;
    return -1;
  }
};

// Options and Save/Load stand over the menu, which stays in sight (disabled)
// and comes back on top with the keys however they are closed.
const std::vector<Way> kMenuWays = {
    {"alt+o", "Form14", "alt+c"}, {"alt+o", "Form14", "alt+v"},
    {"alt+l", "Form19", "alt+c"},
};

TEST_F(WindowStacking, TheMenuComesBackFromOptionsAndLoadAtTheFirstShowing) {
  // While a window is up the menu stays in sight behind it, disabled.
  QWidget* options = Open(menu, kMenuWays[0]);
  ASSERT_NE(options, nullptr);
  const QPoint menuTop(menu->frameGeometry().center().x(), menu->frameGeometry().top() + 8);
  EXPECT_EQ(TopAt(menuTop), menu);
  EXPECT_FALSE(menu->isEnabled());
  CloseAndCheck(menu, options, kMenuWays[0]);
  QWidget* load = Open(menu, kMenuWays[2]);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(TopAt(menuTop), menu);
  EXPECT_FALSE(menu->isEnabled());
  CloseAndCheck(menu, load, kMenuWays[2]);

  Walk(menu, kMenuWays);
  Walk(menu, {kMenuWays[0]});  // and the last way out left the keys on the menu
}

TEST_F(WindowStacking, TheMenuComesBackFromOptionsSaveAndLoadWithAGameRunning) {
  ui::ColonyForm* colony = StartGame();
  ASSERT_NE(colony, nullptr);
  QWidget* shown = Open(colony, {"alt+m", "Form7", ""});
  ASSERT_NE(shown, nullptr);
  menu = qobject_cast<ui::MainMenu*>(shown);
  std::vector<Way> ways = kMenuWays;
  ways.push_back({"alt+s", "Form19", "alt+c"});
  Walk(menu, ways);
  // Resume gives the colony screen back, on top with the keys.
  CloseAndCheck(colony, menu, {"", "Form7", "alt+r"});
}

// Every window of the colony screen's buttons, every way out.
TEST_F(WindowStacking, EveryWindowOfTheColonyScreenGivesItBack) {
  ui::ColonyForm* colony = StartGame();
  ASSERT_NE(colony, nullptr);
  Walk(colony, {
                   {"alt+i", "Form6", "alt+c"},
                   {"alt+r", "Form5", "alt+c"},
                   {"alt+v", "Form10", "alt+c"},
                   {"alt+s", "Form8", "alt+c"},
                   {"alt+g", "Form2", "alt+d"},
                   {"alt+e", "frmEventsQueue", "alt+u"},
                   {"alt+m", "Form7", "alt+r"},          {"alt+i", "Form6", "alt+c"},
               });
}

TEST_F(WindowStacking, WindowsOverWindowsGiveTheirOpenerBack) {
  ui::ColonyForm* colony = StartGame();
  ASSERT_NE(colony, nullptr);
  tg.g.Technologies.Set(Tech::Escort, -1);
  // Vehicles: the overview and the equipment window stand over it.
  QWidget* vehicles = Open(colony, {"alt+v", "Form10", ""});
  ASSERT_NE(vehicles, nullptr);
  desktop::Settle(300);  // painted
  std::printf("the screen with Vehicles open: %s\n",
              desktop::KeepGrab(desktop::ScreenPixels(), "colony_vehicles").c_str());
  Walk(vehicles, {{"alt+v", "Form12", "alt+c"}, {"alt+e", "Form13", "alt+c"}});
  CloseAndCheck(colony, vehicles, {"", "Form10", "alt+c"});
  // Government: Meet opens Diplomacy, whose Done gives the Government window back.
  tg.g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*ProbeCountIndex("Delos"))] = 1;
  QWidget* government = Open(colony, {"alt+g", "Form2", ""});
  ASSERT_NE(government, nullptr);
  Walk(government, {{"alt+m", "Form15", "alt+d"}});
  CloseAndCheck(colony, government, {"", "Form2", "alt+d"});
  Walk(colony, {{"alt+i", "Form6", "alt+c"}});
}

TEST_F(WindowStacking, TheGroundMapsWindowsAndBoxesGiveTheColonyScreenTheKeys) {
  ui::ColonyForm* colony = StartGame();
  ASSERT_NE(colony, nullptr);
  Colony& c = tg.g.Colonies[0];
  // Building information: a press on a finished building.
  const int building = FindTile([](Int16 code, Int16 countdown) {
    return countdown == 0 && !IsBareGround(code) && code != Tile::Factory;
  });
  ASSERT_GE(building, 0);
  for (const char* out : {"alt+d"}) {
    desktop::Settle(QApplication::doubleClickInterval() + 100);  // a press, not the second of a double click
    desktop::PressAt(TileCentre(colony, building));
    desktop::Release();
    QWidget* info = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (info = Shown("Form16")) && HasKeys(info); }))
        << "Building Information opened without the keys (before closing by " << out << "), the keys on "
        << desktop::FocusedTitle();
    CloseAndCheck(colony, info, {"", "Form16", out});
  }
  // Manufacture: a click on a finished factory.
  const int bare = FindTile([](Int16 code, Int16) { return IsBareGround(code); });
  ASSERT_GE(bare, 0);
  c.Tiles[bare] = Tile::Factory;
  c.Countdown[bare] = 0;
  colony->DrawColonyMap(0);
  desktop::ClickAt(TileCentre(colony, bare));
  QWidget* manufacture = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (manufacture = Shown("Form3")) && HasKeys(manufacture); }));
  CloseAndCheck(colony, manufacture, {"", "Form3", "alt+c"});
  // The Build dialog, modal, cancelled.
  const int ground = FindTile([](Int16 code, Int16) { return IsBareGround(code); });
  ASSERT_GE(ground, 0);
  TypeKeys("alt+b");
  ExpectModalTakesTheKeys("Form4", "alt+c", [&] { desktop::ClickAt(TileCentre(colony, ground)); });
  ExpectOnTopWithKeys(colony, "the Build dialog cancelled");
  // An advisor box: a click on a resource icon, closed with Enter.
  ExpectModalTakesTheKeys("frmCoustomMsg", "Return", [&] {
    desktop::ClickAt(colony->icons_[ui::ColonyForm::Food]->mapToGlobal(QPoint(16, 16)));
  });
  ExpectOnTopWithKeys(colony, "the advisor box closed");
  Walk(colony, {{"alt+i", "Form6", "alt+c"}});
}

// A stray click, an activation of what lies under it or Alt+Tab never buries
// an open window: every window of the main menu and of the colony screen,
// and the windows over those.
TEST_F(WindowStacking, NothingTheWindowSystemDoesBuriesAnOpenWindow) {
  BuryAndClose(menu, {{"alt+o", "Form14", "alt+c"}, {"alt+l", "Form19", "alt+c"}});
  ui::ColonyForm* colony = StartGame();
  ASSERT_NE(colony, nullptr);
  BuryAndClose(colony, {{"alt+i", "Form6", "alt+c"},
                        {"alt+r", "Form5", "alt+c"},
                        {"alt+v", "Form10", "alt+c"},
                        {"alt+s", "Form8", "alt+c"},
                        {"alt+g", "Form2", "alt+d"},
                        {"alt+e", "frmEventsQueue", "alt+u"}});
  QWidget* shown = Open(colony, {"alt+m", "Form7", ""});
  ASSERT_NE(shown, nullptr);
  ExpectStaysOnTop(shown, colony, "the main menu over the colony screen");
  BuryAndClose(shown, {{"alt+o", "Form14", "alt+c"}, {"alt+s", "Form19", "alt+c"}});
  CloseAndCheck(colony, shown, {"", "Form7", "alt+r"});
  tg.g.Technologies.Set(Tech::Escort, -1);
  QWidget* vehicles = Open(colony, {"alt+v", "Form10", ""});
  ASSERT_NE(vehicles, nullptr);
  BuryAndClose(vehicles, {{"alt+v", "Form12", "alt+c"}, {"alt+e", "Form13", "alt+c"}});
  CloseAndCheck(colony, vehicles, {"", "Form10", "alt+c"});
  tg.g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*ProbeCountIndex("Delos"))] = 1;
  QWidget* government = Open(colony, {"alt+g", "Form2", ""});
  ASSERT_NE(government, nullptr);
  BuryAndClose(government, {{"alt+m", "Form15", "alt+d"}});
  CloseAndCheck(colony, government, {"", "Form2", "alt+d"});
}

// The desktop's close of the screen: Alt+F4 through the window manager, a
// close request where there is none, or another program destroying its
// window (xdotool windowclose). Before there is a game the program ends,
// asking nothing.
void CloseTheScreen() {
  if (desktop::HasXWindowManager()) TypeKeys("alt+F4");
  else desktop::RequestClose(ui::TheBGScene());
}
void DestroyTheScreen() { desktop::DestroyFromOutside(ui::TheBGScene()); }

// The screen's end (`end`) before there is a game: the program ends, no
// question asked, nothing left on the desktop.
void ExpectTheProgramEndsAskingNothing(void (*end)()) {
  int exits = 0;
  ui::ThePlayer().exitProgram = [&] { ++exits; };
  end();
  EXPECT_TRUE(WaitUntil([&] { return exits == 1; })) << "the program did not end";
  EXPECT_TRUE(ui::TheGame().Ending);
  EXPECT_EQ(ui::ModalWindow(), nullptr) << "a question was asked";
  EXPECT_FALSE(ui::TheBGScene()->isVisible());
}

TEST_F(WindowStacking, TheScreensCloseBeforeAGameEndsTheProgramAskingNothing) {
  if (desktop::OnWayland()) GTEST_SKIP() << kWestonClosesNoWindow;
  ExpectTheProgramEndsAskingNothing(CloseTheScreen);
}

TEST_F(WindowStacking, TheScreenDestroyedBeforeAGameEndsTheProgramAskingNothing) {
  if (desktop::OnWayland()) GTEST_SKIP() << kWestonClosesNoWindow;
  ExpectTheProgramEndsAskingNothing(DestroyTheScreen);
}

// With a game the close is the colony screen's: "Are you sure you want to
// quit?" over whatever is up; No gives that window back on top with the keys.
// A screen destroyed by another program is made again and asks the same.
TEST_F(WindowStacking, TheScreensCloseInAGameAsksToQuitAndNoGivesTheWindowBack) {
  if (desktop::OnWayland()) GTEST_SKIP() << kWestonClosesNoWindow;
  ui::ColonyForm* colony = StartGame();
  ASSERT_NE(colony, nullptr);
  std::string asked;
  auto question = [&](const std::function<void()>& close) {
    asked.clear();
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<ui::QuestionBox*>(ui::ModalWindow())) asked = box->lblText_->text().toStdString();
    });
    look.start(20);
    ExpectModalTakesTheKeys("kvQuestionBox", "alt+n", close);
    EXPECT_EQ(asked, "Are you sure you want to quit?");
    EXPECT_FALSE(tg.g.Ending);
  };
  question(CloseTheScreen);
  ExpectOnTopWithKeys(colony, "the quit question answered No");
  QWidget* vehicles = Open(colony, {"alt+v", "Form10", ""});
  ASSERT_NE(vehicles, nullptr);
  question(CloseTheScreen);
  ExpectOnTopWithKeys(vehicles, "the quit question over Vehicles answered No");
  CloseAndCheck(colony, vehicles, {"", "Form10", "alt+c"});
  question(DestroyTheScreen);
  EXPECT_TRUE(WaitUntil([] { return ui::TheBGScene()->isVisible(); }));
  ExpectOnTopWithKeys(colony, "the quit question of a destroyed screen answered No");
  Walk(colony, {{"alt+i", "Form6", "alt+c"}});
}

// The screen's close while a turn waits on a question (a box with an event
// loop of its own, as the rules ask through the player interface): the quit
// question comes over it, on top with the keys; No gives the question back on
// top with the keys, and its answer still reaches the turn.
TEST_F(WindowStacking, TheScreensCloseWhileATurnWaitsOnAQuestionAsksOverIt) {
  if (desktop::OnWayland()) GTEST_SKIP() << kWestonClosesNoWindow;
  ui::ColonyForm* colony = StartGame();
  ASSERT_NE(colony, nullptr);
  const QString quit = "Are you sure you want to quit?";
  const QString question = "Shall the colony go on?";
  auto onTopWithKeys = [](QWidget* w) { return w && HasKeys(w) && TopAtCentre(w) == w; };
  bool answered = false;
  bool answer = false;
  const std::vector<Scripted> steps = {
      {"the question a turn waits on", [] { return true; },
       [&] {
         answer = kv::AskYesNo(tg.g, question.toStdString(), "Kalvoris");
         answered = true;
       }},
      {"the question on top with the keys", [&] { return onTopWithKeys(BoxSaying(question)); }, CloseTheScreen},
      {"the quit question over it with the keys", [&] { return onTopWithKeys(BoxSaying(quit)); },
       [] { TypeKeys("alt+n"); }},
      {"No gives the question back with the keys", [&] { return !BoxSaying(quit) && onTopWithKeys(BoxSaying(question)); },
       [] { TypeKeys("alt+y"); }},
  };
  const std::vector<std::string> faults = RunSteps(steps);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  EXPECT_TRUE(WaitUntil([&] { return answered; }));
  EXPECT_TRUE(answer) << "the question's Yes did not reach the turn";
  EXPECT_FALSE(tg.g.Ending);
  ExpectOnTopWithKeys(colony, "the question answered");
  ExpectOneWindow("the question answered");
}

TEST_F(WindowStacking, TheQuitQuestionAnsweredNoGivesTheMenuTheKeys) {
  ExpectModalTakesTheKeys(nullptr, "alt+n", [] { TypeKeys("alt+q"); });
  ExpectOnTopWithKeys(menu, "Quit answered No");
  Walk(menu, {kMenuWays[0]});
}

// Help and Credits are programs of their own: each opens over the game (on
// weston too, whose full-screen layer lies above other windows) with the keys,
// the keys it is given go to it and not to the game, and when it ends the menu
// has them back and the screen shows the game again as it was.
// Ends the Help and Credits the game started on this test's server that still
// run (by their process ids): however the test ends, none stays on the screen.
struct EndOutsidePrograms {
  ~EndOutsidePrograms() {
    const QString bin = QCoreApplication::applicationDirPath();
    const QByteArray server =
        QByteArray(desktop::OnWayland() ? "WAYLAND_DISPLAY=" : "DISPLAY=") +
        qgetenv(desktop::OnWayland() ? "WAYLAND_DISPLAY" : "DISPLAY");
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      const QString exe = QFileInfo("/proc/" + pid + "/exe").symLinkTarget();
      if (exe != bin + "/Help" && exe != bin + "/Credits") continue;
      QFile environ("/proc/" + pid + "/environ");
      if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(server)) continue;
      ::kill(pid.toInt(), SIGTERM);
    }
  }
};

TEST_F(WindowStacking, HelpAndCreditsOpenOverTheGameAndGiveTheKeysBack) {
  const EndOutsidePrograms endThem;
  struct Program {
    const char* name;
    const char* open;  // on the menu
    const char* out;   // in the program: Help's Close (not the menu's Credits), any key for the titles
    bool fullScreen;
  };
  const Program programs[] = {{"Help", "alt+h", "alt+c", false}, {"Credits", "alt+c", "Return", true}};
  for (const Program& p : programs) {
    SCOPED_TRACE(p.name);
    desktop::Settle(200);
    const QImage game = desktop::ScreenPixels();
    TypeKeys(p.open);
    QRect shown;
    EXPECT_TRUE(WaitUntil(
        [&] {
          if (QGuiApplication::focusWindow()) return false;  // the keys are still the game's
          shown = desktop::ChangedArea(game, desktop::ScreenPixels());
          return shown.width() >= 250 && shown.height() >= 250;
        },
        8000))
        << p.name << " did not come over the game with the keys; the screen changed at " << shown.width() << "x"
        << shown.height() << ", the keys on " << desktop::FocusedTitle();
    desktop::Settle(300);
    desktop::KeepGrab(desktop::ScreenPixels(), std::string(p.name) + "_over_the_game");
    if (p.fullScreen && !desktop::OnWayland()) {
      const std::string id = desktop::RunProgram("xdotool", {"getwindowfocus"});
      const std::string geometry = desktop::RunProgram("xdotool", {"getwindowgeometry", "--shell", QString::fromStdString(id)});
      EXPECT_NE(geometry.find("WIDTH=" + std::to_string(ScreenRect().width())), std::string::npos) << geometry;
      EXPECT_NE(geometry.find("HEIGHT=" + std::to_string(ScreenRect().height())), std::string::npos) << geometry;
    }
    TypeKeys(p.out);
    ExpectOnTopWithKeys(menu, std::string(p.name) + " closed");
    QRect changed;
    EXPECT_TRUE(WaitUntil([&] { return (changed = desktop::ChangedArea(game, desktop::ScreenPixels())).isEmpty(); }))
        << "after " << p.name << " the screen differs from the game's at " << changed.x() << "," << changed.y() << " "
        << changed.width() << "x" << changed.height();
    if (!HasKeys(menu)) TypeKeys("Escape");  // the program may still be up: it ends on a key
  }
  Walk(menu, {kMenuWays[0]});  // Alt+C went to Help, not to the menu's Credits
}

// How much of a window's own picture the screen shows where it lies: of the
// pixels its rendering draws (not black), the share the X server shows alike.
// A window mapped but never painted shows black there: near 0.
double ShareOnScreen(QWidget* w) {
  const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint tl = w->mapToGlobal(QPoint(0, 0));
  const QImage screen = desktop::ScreenPixels(QRect(tl, w->size()));
  if (own.size() != screen.size()) return 0;
  int drawn = 0;
  int alike = 0;
  for (int y = 0; y < own.height(); y += 3)
    for (int x = 0; x < own.width(); x += 3) {
      const QRgb o = own.pixel(x, y);
      if (qRed(o) + qGreen(o) + qBlue(o) < 40) continue;
      ++drawn;
      const QRgb s = screen.pixel(x, y);
      if (std::abs(qRed(o) - qRed(s)) + std::abs(qGreen(o) - qGreen(s)) + std::abs(qBlue(o) - qBlue(s)) < 30) ++alike;
    }
  return drawn == 0 ? 1.0 : static_cast<double>(alike) / drawn;
}

// A vessel of ours bound for Samos's colony Rome, one turn from it.
template <typename Vessel>
void OneTurnFromSamos(std::vector<Vessel>& vessels, Int16& upper, const char* mission = "") {
  vessels.assign(2, Vessel{});
  upper = 1;
  Vessel& v = vessels[0];
  v.Dest.Colony = mission;
  v.Exists = kTrue;
  v.Colony = "None";
  v.Planet = "None";
  v.Moving = kTrue;
  v.Dest.Planet = "Samos";
  v.Dest.Sector.NorthWest = kTrue;
  v.Dest.DistanceLeft = 1;
}

// A battle's windows come up one inside another's event loop: the advisor's
// boxes, the Science window a turn opens, the attack's picture, the lobbies,
// the battle and the windows after it. Each must be on the screen with its
// picture (not a black window), on top and with the keys, before the player's
// answer.
TEST_F(WindowStacking, EveryWindowOfABattleIsPaintedOnTheScreen) {
  ui::ColonyForm* colony = StartGameAtWarWithSEAM();
  ASSERT_NE(colony, nullptr);
  Game& g = tg.g;
  Fleet& f = g.PlayerFleet;
  struct Step {
    const char* window;
    const char* keys;
  };
  struct Scene {
    const char* name;
    std::function<void()> setUp;
    bool turn;  // by the one-turn button, else the raid starts at once
    std::vector<Step> steps;  // in the order they come
  };
  const std::vector<Scene> scenes = {
      {"an escort reaches Samos, aborts and retreats",
       [&] { OneTurnFromSamos(f.Escorts, f.EscortUpper); },
       true,
       {{FormName(WindowId::Science), "alt+c"},
        {FormName(WindowId::AttackLobby), "alt+s"},
        {FormName(WindowId::Combat), "alt+a"},
        {FormName(WindowId::AttackLobby), "alt+r"},
        {FormName(WindowId::DefeatedColony), "alt+l"}}},
      {"a carrier reaches Samos",
       [&] { OneTurnFromSamos(f.Carriers, f.CarrierUpper, "SEAM: Rome"); },
       true,
       {{FormName(WindowId::Carrier), "alt+d"}}},
      {"a raid on Plymouth, fought, aborted and surrendered",
       [&] {
         test::DockOne(f.Escorts, f.EscortUpper, "Plymouth", "Salamis");
         test::DockOne(f.Dreadnoughts, f.DreadnoughtUpper, "Plymouth", "Salamis");
         g.AttackerSide = Side::SEAM;
         g.DefenderSide = Side::Player;
         g.TargetColony = 0;
         g.AttackForce = 2;
       },
       false,
       {{FormName(WindowId::DefenceLobby), "alt+s"},
        {FormName(WindowId::Combat), "alt+a"},
        {FormName(WindowId::DefenceLobby), "alt+r"}}},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    scene.setUp();
    std::size_t next = 0;
    std::vector<std::string> seen;
    std::vector<std::string> faults;
    auto look = [&](QWidget* w) {
      const std::string name = w->objectName().toStdString();
      seen.push_back(name);
      const double share = ShareOnScreen(w);
      if (share < 0.9)
        faults.push_back(name + " shows " + std::to_string(static_cast<int>(share * 100)) + "% of its picture");
      if (!HasKeys(w)) faults.push_back(name + " came up without the keys");
      if (TopAtCentre(w) != w) faults.push_back(name + " is not on top");
      if (const std::string one = OneWindowFault(scene.name + std::string(": ") + name); !one.empty())
        faults.push_back(one);
      // The advisor's boxes (the attack's picture among them) close on Enter,
      // the Science window on Cancel, whenever they come.
      const char* keys = name == "frmCoustomMsg" ? "Return" : name == FormName(WindowId::Science) ? "alt+c" : "Escape";
      if (next < scene.steps.size() && name == scene.steps[next].window) keys = scene.steps[next++].keys;
      TypeKeys(keys);
      return true;
    };
    // 600 ms: its first paints have come.
    PlayBattle(colony, scene.turn, 600, 40000, look, [&] { return next == scene.steps.size() && HasKeys(colony); },
               faults);
    std::string order;
    for (const std::string& n : seen) order += n + " ";
    RecordProperty(scene.name, order);
    EXPECT_EQ(next, scene.steps.size()) << "windows seen: " << order;
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults) << "; windows seen: " << order;
  }
}

// The desktop's close of the screen (a WM_DELETE_WINDOW request) in every wait
// of each battle window: the volley running and after it, a lobby before,
// during and after a wave, the combat screen mid-wave, the beaten colony's
// window. While the battle waits for the player's decision the close is
// refused; once it does not, it asks to quit (answered No); the lobby
// activated through the server leaves the wave on top. Every battle ends with
// the colony screen back with the keys, nothing of the battle left waiting
// and its consequences applied.
TEST_F(WindowStacking, TheScreensCloseInEveryWaitOfABattle) {
  if (desktop::OnWayland()) GTEST_SKIP() << kWestonClosesNoWindow;
  ui::ColonyForm* colony = StartGameAtWarWithSEAM();
  ASSERT_NE(colony, nullptr);
  Game& g = tg.g;
  Fleet& f = g.PlayerFleet;
  const int volleyPause = ui::ColonyDefenceWindow::PauseMs();
  ui::ColonyDefenceWindow::PauseMs() = 150;
  struct Restore {
    int ms;
    ~Restore() { ui::ColonyDefenceWindow::PauseMs() = ms; }
  } restore{volleyPause};
  std::vector<std::string> messages;  // the advisor's texts, in order
  std::vector<std::string> faults;
  // Asks the window to close and checks, a while later, that it is still up.
  auto refused = [&](QWidget* w, const std::string& what) {
    QPointer<QWidget> guard(w);
    desktop::RequestClose(w);
    desktop::Settle(400);
    if (!guard || !guard->isVisible()) faults.push_back(what + ": closed by the window manager");
  };
  // The wave's window keeps the top and the keys whatever is done to the lobby.
  auto waveKeepsTheTop = [&](QWidget* combat, QWidget* lobby, const std::string& what) {
    refused(combat, what + ", the combat screen");
    refused(lobby, what + ", the lobby under it");
    desktop::ActivateThroughServer(lobby);
    desktop::SwitchWindows();
    if (!WaitUntil([&] { return HasKeys(combat) && TopAtCentre(combat) == combat; }, 3000))
      faults.push_back(what + ": the lobby came over the wave (on top " + NameOf(TopAtCentre(combat)) + ")");
    if (lobby->isEnabled()) faults.push_back(what + ": the lobby's buttons can be pressed during the wave");
  };
  int questionsDue = 0;
  int questionsSeen = 0;
  auto asked = [&](QWidget* w) {
    ++questionsDue;
    desktop::RequestClose(w);
  };
  // A lobby whose battle waits for the player's decision refuses the close;
  // the player then takes the middle button (Surrender, Retreat) by its key.
  auto refusedThenLeft = [&](const char* what) {
    return [&, what](QWidget* w) {
      refused(w, what);
      TypeKeys("alt+r");
    };
  };
  struct Step {
    const char* window;
    std::function<bool(QWidget*)> ready;  // nullptr: as soon as it has the keys
    std::function<void(QWidget*)> act;
  };
  auto keys = [](const char* k) { return [k](QWidget*) { TypeKeys(k); }; };
  auto volleyRunning = [](QWidget* w) { return w->findChild<QWidget*>("btnDone")->isHidden(); };
  auto volleyOver = [](QWidget* w) { return !w->findChild<QWidget*>("btnDone")->isHidden(); };
  QPointer<QWidget> lobbyOfTheWave;
  auto startWave = [&](QWidget* lobby) {
    lobbyOfTheWave = lobby;
    TypeKeys("alt+s");
  };
  auto fightWave = [&](const std::string& what) {
    return [&, what](QWidget* combat) {
      if (lobbyOfTheWave) waveKeepsTheTop(combat, lobbyOfTheWave, what);
      TypeKeys("alt+a");
    };
  };
  int towerTile = -1;  // the gun tower put up for the volley, and what stood there
  Int16 towerWas = 0;
  auto raid = [&](int force, bool tower) {
    return [&, force, tower] {
      if (towerTile >= 0) g.Colonies[0].Tiles[towerTile] = towerWas;
      towerTile = -1;
      test::DockOne(f.Escorts, f.EscortUpper, "Plymouth", "Salamis");
      test::DockOne(f.Dreadnoughts, f.DreadnoughtUpper, "Plymouth", "Salamis");
      g.AttackerSide = Side::SEAM;
      g.DefenderSide = Side::Player;
      g.TargetColony = 0;
      g.AttackForce = static_cast<Int16>(force);
      if (tower) {
        const int t = FindTile([](Int16 code, Int16) { return IsBareGround(code); });
        towerTile = t;
        towerWas = g.Colonies[0].Tiles[t];
        g.Colonies[0].Tiles[t] = Tile::GunTower;
        g.Colonies[0].Countdown[t] = 0;
      }
    };
  };
  struct Scene {
    const char* name;
    std::function<void()> setUp;
    bool turn;  // by the one-turn button, else the raid starts at once
    std::vector<Step> steps;
    const char* consequence;  // a text the advisor gives on the way out
  };
  const std::vector<Scene> scenes = {
      {"a raid: the volley closed while it runs and after it, the lobby closed before a wave",
       raid(3, true),
       false,
       {{FormName(WindowId::ColonyDefence), volleyRunning, [&](QWidget* w) { refused(w, "the volley running"); }},
        {FormName(WindowId::ColonyDefence), volleyOver, asked},
        {FormName(WindowId::ColonyDefence), volleyOver, keys("alt+d")},
        {FormName(WindowId::DefenceLobby), nullptr, refusedThenLeft("the defence lobby before a wave")}},
       "The enemy has attacked our undefended colony"},
      {"a raid: the lobby and the combat screen closed during a wave, the lobby after it",
       raid(2, false),
       false,
       {{FormName(WindowId::DefenceLobby), nullptr, startWave},
        {FormName(WindowId::Combat), nullptr, fightWave("a raid's wave")},
        {FormName(WindowId::DefenceLobby), nullptr, refusedThenLeft("the defence lobby after a wave")}},
       "The enemy has attacked our undefended colony"},
      {"an attack: the lobby closed before a wave, the beaten colony's window closed",
       [&] { OneTurnFromSamos(f.Escorts, f.EscortUpper); },
       true,
       {{FormName(WindowId::AttackLobby), nullptr, refusedThenLeft("the attack lobby before a wave")},
        {FormName(WindowId::DefeatedColony), nullptr,
         [&](QWidget* w) {
           refused(w, "the beaten colony's window before its launch");
           TypeKeys("alt+l");
         }}},
       nullptr},
      {"an attack: the combat screen closed during a wave, the lobby after it",
       [&] { OneTurnFromSamos(f.Escorts, f.EscortUpper); },
       true,
       {{FormName(WindowId::AttackLobby), nullptr, startWave},
        {FormName(WindowId::Combat), nullptr, fightWave("an attack's wave")},
        {FormName(WindowId::AttackLobby), nullptr, refusedThenLeft("the attack lobby after a wave")},
        {FormName(WindowId::DefeatedColony), nullptr, keys("alt+l")}},
       nullptr},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    faults.clear();
    messages.clear();
    questionsDue = questionsSeen = 0;
    scene.setUp();
    std::size_t next = 0;
    auto look = [&](QWidget* w) {
      if (!HasKeys(w)) return false;
      const std::string name = w->objectName().toStdString();
      if (const std::string one = OneWindowFault(scene.name + std::string(": ") + name); !one.empty())
        faults.push_back(one);
      if (next < scene.steps.size() && name == scene.steps[next].window &&
          (!scene.steps[next].ready || scene.steps[next].ready(w))) {
        const Step& step = scene.steps[next++];
        // Not from the looking timer: what the step sets off may wait in a
        // loop of its own, where that timer must go on looking.
        QTimer::singleShot(0, colony, [act = step.act, guard = QPointer<QWidget>(w)] {
          if (guard) act(guard);
        });
        return true;
      }
      if (name == FormName(WindowId::AdvisorBox)) {
        if (auto* text = w->findChild<QLabel*>("lblMessage")) messages.push_back(text->text().toStdString());
        TypeKeys("Return");
        return true;
      }
      if (name == FormName(WindowId::Science)) {
        TypeKeys("alt+c");
        return true;
      }
      if (name == "kvQuestionBox") {
        ++questionsSeen;
        TypeKeys("alt+n");
        return true;
      }
      return false;  // waits: the volley, say, until Done shows
    };
    PlayBattle(colony, scene.turn, 400, 50000, look,
               [&] { return next == scene.steps.size() && HasKeys(colony) && !g.ModalWait; }, faults);
    EXPECT_EQ(next, scene.steps.size());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_EQ(questionsSeen, questionsDue) << "the quit question came where the battle waits, or did not come";
    ExpectOnTopWithKeys(colony, scene.name);
    EXPECT_FALSE(g.ModalWait);
    EXPECT_EQ(ui::FindWindow(WindowId::DefenceLobby), nullptr);
    EXPECT_EQ(ui::FindWindow(WindowId::AttackLobby), nullptr);
    EXPECT_FALSE(Shown(FormName(WindowId::Combat)));
    if (scene.consequence) {
      EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                              [&](const std::string& m) { return m.find(scene.consequence) == 0; }))
          << "the surrender's bombardment did not come; the advisor said " << ::testing::PrintToString(messages);
    }
    // The player goes on: a window of the colony screen opens and closes.
    Walk(colony, {{"alt+i", "Form6", "alt+c"}});
  }
}

// The game's start from its first window, every reminder already seen; the
// windows it left are taken down after each test, also after a failed one.
struct StartupOnTheScreen : ::testing::Test {
  test::TestGame tg;
  ui::QtPlayer player{tg.g};
  int exits = 0;
  void SetUp() override {
    player.exitProgram = [this] { ++exits; };
    tg.g.ui = &player;
    ui::SetTheGame(&tg.g, &player);
    for (int n = 1; n <= kReminderRecords; ++n) WriteReminderFlag(tg.g, n, 1);
  }
  ui::StartupWindow* Start(int slideInterval) {
    ui::SetStartupSlideInterval(slideInterval);
    return ui::RunStartup(tg.g);
  }
  void TearDown() override {
    tg.g.Ending = true;
    ui::SetStartupSlideInterval(8000);
    for (QWidget* w : test::Windows()) {
      w->hide();
      w->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::UnloadBGScene();
    tg.g.ui = nullptr;
  }
};

// The screen closed by the desktop while the story follows the start-up
// slides: there is no game yet, and the program ends asking nothing.
TEST_F(StartupOnTheScreen, TheScreenClosedDuringTheIntroStoryEndsTheProgram) {
  if (desktop::OnWayland()) GTEST_SKIP() << kWestonClosesNoWindow;
  Start(300);
  QWidget* intro = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (intro = Shown("Form18")) && HasKeys(intro); }, 8000));
  desktop::Settle(300);
  desktop::RequestClose(ui::TheBGScene());
  EXPECT_TRUE(WaitUntil([&] { return exits == 1; }, 4000)) << "the program did not end";
  EXPECT_TRUE(tg.g.Ending);
  EXPECT_EQ(ui::ModalWindow(), nullptr);
}

// The start-up window, its slides and the intro story, on the whole screen.
TEST_F(StartupOnTheScreen, FullScreenWindowsCoverTheScreenAndTheSlidesAreCentred) {
  ui::StartupWindow* s = Start(400);
  QPointer<ui::StartupWindow> guard(s);
  const QRect screen = ScreenRect();
  ASSERT_TRUE(WaitUntil([&] { return s->isVisible() && s->imgMain_->isVisible() && HasKeys(s); }))
      << "the start-up window did not come up with the keys";
  EXPECT_EQ(s->frameGeometry(), screen);
  EXPECT_EQ(TopAt(screen.topLeft() + QPoint(2, 2)), s);
  EXPECT_EQ(TopAt(screen.bottomRight() - QPoint(2, 2)), s);
  auto expectCentred = [&](const char* slide) {
    const QRect r(s->imgMain_->mapToGlobal(QPoint(0, 0)), s->imgMain_->size());
    EXPECT_EQ(r.center(), screen.center()) << slide << " at " << r.x() << "," << r.y();
  };
  expectCentred("the first slide");  // 407 x 407 on 1024 x 768: at (308, 180)
  ExpectOneWindow("the start-up slides");
  bool titleSeen = false;
  QObject::connect(s, &ui::StartupWindow::slideShown, s, [&](const QString& name) {
    if (name == ui::kSlideTitle) {
      titleSeen = true;
      expectCentred("the title slide");
    }
  });
  ASSERT_TRUE(WaitUntil([&] { return titleSeen; }, 5000));
  // Then the story, on the whole screen with the keys, over the backdrop.
  QWidget* intro = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (intro = Shown("Form18")) && HasKeys(intro); }, 5000));
  ExpectOneWindow("the intro story");
  EXPECT_EQ(intro->frameGeometry(), screen);
  EXPECT_EQ(TopAt(screen.topLeft() + QPoint(2, 2)), intro);
  ASSERT_NE(ui::TheBGScene(), nullptr);
  EXPECT_EQ(ui::TheBGScene()->frameGeometry(), screen);
}

}  // namespace
}  // namespace kv
