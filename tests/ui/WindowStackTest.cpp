// The window stack's rules inside the one window, offscreen with input sent
// through the screen's window as the window system sends it: which window
// comes back when one goes, what a modal window holds (a click or an access
// key meant for a window under it changes nothing), and the desktop's close
// of the screen in each state (refused while a battle waits for the player).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "common/StandInColonyScreen.h"
#include "common/Windows.h"
#include "ui/AniButton.h"
#include "ui/BGScene.h"
#include "ui/QtPlayer.h"
#include "ui/QuestionBox.h"
#include "ui/WindowStack.h"

namespace kv {
namespace {

// A window with one button and its access key, counting its presses.
class Box : public QWidget {
 public:
  Box(const char* name, const QString& caption, QSize size = {300, 200}) {
    setObjectName(name);
    resize(size);
    // Centred on the screen, as the game's windows place themselves.
    const QRect a = QGuiApplication::primaryScreen()->geometry();
    move(a.left() + (a.width() - width()) / 2, a.top() + (a.height() - height()) / 2);
    button = new QPushButton(caption, this);
    button->setGeometry(10, 10, 120, 30);
    QObject::connect(button, &QPushButton::clicked, [this] { ++presses; });
  }
  QPushButton* button;
  int presses = 0;
};

// A window whose battle waits for the player while `waits` holds.
class BattleBox : public Box, public ui::WaitsForThePlayer {
 public:
  BattleBox() : Box("battle", "&Fight") {}
  bool Waits() const override { return waits; }
  bool waits = true;
};

// The colony screen's close as the real one does it: the program's end, which asks.
class AskingColonyScreen : public test::StandInColonyScreen {
 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    try {
      ui::ThePlayer().EndProgram();
    } catch (const GameEnded&) {
    }
  }
};

struct WindowStack : ::testing::Test {
  test::TestGame tg;
  Game& g = tg.g;
  ui::QtPlayer qt{g};
  int exits = 0;
  std::vector<std::unique_ptr<QWidget>> windows;

  void SetUp() override {
    g.ui = &qt;
    g.SkipFarewell = kTrue;
    qt.exitProgram = [this] { ++exits; };
    ui::SetTheGame(&g, &qt);
    ui::LoadBGScene(g);
  }
  void TearDown() override {
    g.Ending = true;
    for (QWidget* w : test::Windows()) w->hide();
    windows.clear();
    ui::UnloadBGScene();
    ui::SetTheGame(nullptr, nullptr);
    g.ui = nullptr;
  }
  template <class W, class... A>
  W* Make(A&&... a) {
    auto w = std::make_unique<W>(std::forward<A>(a)...);
    W* raw = w.get();
    windows.push_back(std::move(w));
    return raw;
  }
  static QWindow* Screen() { return ui::TheBGScene()->windowHandle(); }
  static QPoint InScreen(const QWidget* w, QPoint p) { return w->mapTo(ui::TheBGScene(), p); }
  static bool HasFocus(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
  }
  // A click and an access key through the screen's window, as the player's come.
  static void ClickThroughScreen(const QWidget* w, QPoint at) {
    QTest::mouseClick(Screen(), Qt::LeftButton, {}, InScreen(w, at));
    QApplication::processEvents();
  }
  static void AccessKey(char key) {
    QTest::keyClick(Screen(), static_cast<Qt::Key>(Qt::Key_A + (key - 'a')), Qt::AltModifier);
    QTest::qWait(250);  // a button's access key presses it a moment later
  }
};

// However a window goes, the window it stands over is given back enabled, on
// top and with the keys; while another window still stands over it, it waits.
TEST_F(WindowStack, AWindowGoneGivesItsOpenerBackOnTopWithTheKeys) {
  const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> ways = {
      {"closed", [](QWidget* w) { w->close(); }},
      {"hidden", [](QWidget* w) { w->hide(); }},
      {"deleted", [](QWidget* w) { delete w; }},
  };
  Box* opener = Make<Box>("opener", "&Xray", QSize(500, 400));
  ui::ShowOver(opener, nullptr, ui::Cover::Backdrop);
  for (const auto& [how, go] : ways) {
    SCOPED_TRACE(how);
    auto* over = new Box("over", "&Yes");
    ui::ShowOver(over, opener, ui::Cover::Opener);
    QApplication::processEvents();
    EXPECT_FALSE(opener->isEnabled());
    EXPECT_EQ(ui::TopWindow(), over);
    EXPECT_TRUE(HasFocus(over));
    go(over);
    if (std::string(how) != "deleted") delete over;
    QApplication::processEvents();
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_EQ(ui::TopWindow(), opener);
    EXPECT_TRUE(HasFocus(opener));
  }
  // Two windows over one: the first going gives nothing back.
  auto* first = Make<Box>("first", "&One", QSize(200, 100));
  auto* second = Make<Box>("second", "&Two", QSize(200, 100));
  ui::ShowOver(first, opener, ui::Cover::Opener);
  ui::ShowOver(second, opener, ui::Cover::Opener);
  first->close();
  QApplication::processEvents();
  EXPECT_FALSE(opener->isEnabled());
  EXPECT_EQ(ui::TopWindow(), second);
  second->close();
  QApplication::processEvents();
  EXPECT_TRUE(opener->isEnabled());
  EXPECT_EQ(ui::TopWindow(), opener);
}

// A window shown with the backdrop between: the opener is hidden behind a
// curtain as black as the screen, stacked just under the window, and a click
// on the curtain where the opener's button lies presses nothing.
// The screen's removal hands every window in it back to whoever made it,
// hidden: an opener is not taken in again by the window over it going, nor
// deleted with the screen.
TEST_F(WindowStack, TheScreenGoneHandsBackEveryWindowInItOpenersToo) {
  QPointer<QWidget> opener = new Box("opener", "&Xray", QSize(500, 400));
  QPointer<QWidget> over = new Box("over", "&Yes");
  ui::ShowOver(opener, nullptr, ui::Cover::Backdrop);
  ui::ShowOver(over, opener, ui::Cover::Opener);
  ui::UnloadBGScene();
  for (const QPointer<QWidget>& w : {opener, over}) {
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isHidden());
  }
  delete over.data();
  delete opener.data();
}

TEST_F(WindowStack, TheBackdropBetweenHidesTheOpenerAndTakesItsClicks) {
  Box* opener = Make<Box>("opener", "&Xray", QSize(600, 400));
  ui::ShowOver(opener, nullptr, ui::Cover::Backdrop);
  auto* over = Make<Box>("over", "&Yes", QSize(200, 100));
  ui::ShowOver(over, opener, ui::Cover::Backdrop, ui::Hold::Keep);
  QApplication::processEvents();
  const QPoint onButton = opener->button->geometry().center();
  ASSERT_FALSE(over->geometry().contains(InScreen(opener, onButton)));
  QWidget* at = ui::TheBGScene()->childAt(InScreen(opener, onButton));
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(at->objectName(), "kvCurtain");
  ClickThroughScreen(opener, onButton);
  EXPECT_EQ(opener->presses, 0);
  const QImage shown = ui::TheBGScene()->grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(InScreen(opener, onButton))), QColor(Qt::black));
  over->close();
  QApplication::processEvents();
  EXPECT_EQ(ui::GameWindowOf(ui::TheBGScene()->childAt(InScreen(opener, onButton))), opener);
  ClickThroughScreen(opener, onButton);
  EXPECT_EQ(opener->presses, 1);
}

// A modal window holds the input: a click on the window under it, a click
// beside it, and that window's access key change nothing; its own access key
// works; a window shown meanwhile comes up under it; once it is closed the
// window under it has the keys again.
TEST_F(WindowStack, AModalWindowHoldsTheMouseAndTheKeys) {
  Box* under = Make<Box>("under", "&Xray", QSize(600, 400));
  ui::ShowOver(under, nullptr, ui::Cover::Backdrop);
  Box modal("modal", "&Yes", QSize(200, 100));
  QObject::connect(modal.button, &QPushButton::clicked, &modal, &QWidget::close);
  Box* later = Make<Box>("later", "&Later", QSize(100, 60));
  bool looked = false;
  QTimer::singleShot(0, [&] {
    looked = true;
    QTest::qWait(50);
    EXPECT_EQ(ui::TopWindow(), &modal);
    EXPECT_EQ(ui::ModalWindow(), &modal);
    EXPECT_TRUE(HasFocus(&modal));
    ClickThroughScreen(under, under->button->geometry().center());
    ClickThroughScreen(under, QPoint(under->width() - 5, under->height() - 5));
    AccessKey('x');
    EXPECT_EQ(under->presses, 0) << "the window under the modal one took the input";
    EXPECT_EQ(ui::TopWindow(), &modal);
    ui::ShowOver(later, nullptr, ui::Cover::Opener);
    QApplication::processEvents();
    EXPECT_EQ(ui::TopWindow(), &modal) << "a window shown meanwhile came over the modal one";
    later->hide();
    AccessKey('y');
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &modal, &QWidget::close);
  limit.start(3000);
  ui::ExecModal(&modal);
  EXPECT_TRUE(looked);
  EXPECT_EQ(modal.presses, 1) << "the modal window's own access key did not work";
  EXPECT_TRUE(limit.isActive()) << "the modal window was closed by the time limit";
  QApplication::processEvents();
  EXPECT_EQ(ui::TopWindow(), under);
  EXPECT_TRUE(HasFocus(under));
  AccessKey('x');
  EXPECT_EQ(under->presses, 1);
}

// Answers the quit question the desktop's close of the screen brings, if one
// comes; returns its text ("" when none came).
std::string CloseTheScreenAnswering(bool yes) {
  std::string asked;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<ui::QuestionBox*>(ui::ModalWindow())) {
      asked = box->lblText_->text().toStdString();
      test::SaveGrab(ui::TheBGScene(), "screen_quit_question");
      box->buttons_[yes ? 0 : 1]->click();
    }
  });
  poll.start(5);
  ui::TheBGScene()->close();  // as Qt's wayland platform delivers it: not spontaneous
  QTest::qWait(100);
  return asked;
}

// The desktop's close of the screen: before a game the program ends asking
// nothing; with a game the quit question, No keeping everything as it was;
// while a battle waits for the player's decision nothing at all.
TEST_F(WindowStack, TheScreensCloseBeforeAGameEndsTheProgramUnlessABattleWaits) {
  Box* menu = Make<Box>("Form7", "&New");
  ui::ShowOver(menu, nullptr, ui::Cover::Backdrop);
  // Before a game: a battle's window up refuses, then the program ends.
  auto* battle = Make<BattleBox>();
  ui::ShowOver(battle, menu, ui::Cover::Opener);
  EXPECT_EQ(CloseTheScreenAnswering(true), "");
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(g.Ending);
  EXPECT_TRUE(battle->isVisible());
  battle->close();
  EXPECT_EQ(CloseTheScreenAnswering(true), "");
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(g.Ending);
}

TEST_F(WindowStack, TheScreensCloseInAGameAsksAndWaitsForABattle) {
  // A game: the colony screen's own close asks.
  g.AASATechLevel = 1;
  auto* colony = Make<AskingColonyScreen>();
  colony->resize(640, 480);
  ui::ShowOver(colony, nullptr, ui::Cover::Backdrop);
  EXPECT_EQ(CloseTheScreenAnswering(false), "Are you sure you want to quit?");
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(g.Ending);
  EXPECT_EQ(ui::TopWindow(), colony);
  EXPECT_TRUE(HasFocus(colony));
  // A battle over it that waits for the player: refused, asked nothing.
  auto* battle = Make<BattleBox>();
  ui::ShowOver(battle, colony, ui::Cover::Backdrop);
  EXPECT_EQ(CloseTheScreenAnswering(true), "");
  EXPECT_FALSE(g.Ending);
  EXPECT_EQ(ui::TopWindow(), battle);
  // Once it no longer waits, the close asks again.
  battle->waits = false;
  EXPECT_EQ(CloseTheScreenAnswering(true), "Are you sure you want to quit?");
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(g.Ending);
}

// The game's windows stay where the game puts them whatever size the desktop
// gives the screen: centred, the full-screen ones over all of it, never
// stretched.
TEST_F(WindowStack, WindowsStayCentredAndUnstretchedInAScreenOfAnotherSize) {
  Box* centred = Make<Box>("centred", "&Xray", QSize(632, 270));
  ui::ShowOver(centred, nullptr, ui::Cover::Backdrop);
  auto* full = Make<Box>("full", "&Full");
  ui::ShowFullScreen(full);
  for (const QSize size : {QSize(640, 480), QSize(1000, 700), QSize(800, 600)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    ui::TheBGScene()->showNormal();
    ui::TheBGScene()->resize(size);
    QApplication::processEvents();
    ASSERT_EQ(ui::TheBGScene()->size(), size);
    EXPECT_EQ(centred->size(), QSize(632, 270));
    EXPECT_EQ(centred->pos(), QPoint((size.width() - 632) / 2, (size.height() - 270) / 2));
    EXPECT_EQ(full->geometry(), QRect(QPoint(0, 0), size));
  }
}

}  // namespace
}  // namespace kv
