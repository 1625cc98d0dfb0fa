#include "ui/BGScene.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "program/Music.h"
#include "state/Windows.h"
#include "ui/GameDialog.h"
#include "ui/QtPlayer.h"
#include "ui/WindowStack.h"

namespace kv::ui {

namespace {
// QPointer turns null by itself when the window is destroyed, so a load after UnloadBGScene builds
// a new one.
QPointer<BGScene>& Instance() {
  static QPointer<BGScene> scene;
  return scene;
}
}  // namespace

BGScene::BGScene() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(FormName(WindowId::Backdrop));
  setWindowTitle("Kalvoris");
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Smaller than the game's own screen size nothing fits; but never more than
  // the screen holds: a Wayland compositor ends a client whose full-screen
  // window is larger than the screen (a small screen at twice the scale).
  QSize least(640, 480);
  if (const QScreen* s = QGuiApplication::primaryScreen()) least = least.boundedTo(s->size());
  setMinimumSize(least);
  FillBlack(this);
  musicTimer_ = new QTimer(this);
  musicTimer_->setObjectName("Timer1");
  musicTimer_->setInterval(kMusicTickMs);
  connect(musicTimer_, &QTimer::timeout, this, &BGScene::Tick);
}

// Gone before its windows are: while they go, nothing finds a screen half
// destroyed.
BGScene::~BGScene() {
  if (Instance() == this) Instance() = nullptr;
}

void BGScene::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
}

void BGScene::Tick() {
  ++ticks_;
  if (!g_) return;
  try {
    MusicTick(*g_);
  } catch (const GameEnded&) {
    musicTimer_->stop();
  }
}

bool BGScene::Seen() const {
  return isVisible() && !isMinimized() && (!windowHandle() || windowHandle()->isExposed());
}

void BGScene::ExposureChanged() {
  SeenMayHaveChanged();
  // Only on X can another program take a program's window away; elsewhere a
  // window the compositor stops showing (minimised, covered) is merely unseen.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  if (!windowHandle() || windowHandle()->isExposed() || !isVisible() || isMinimized()) return;
  // Taken off the desktop while the game still shows it, and not minimised: a
  // window manager's minimising says so soon after; else another program
  // destroyed (or unmapped) the window.
  QTimer::singleShot(kLostAfterMs, this, [this] { LostMayHaveBeen(); });
}

void BGScene::LostMayHaveBeen() {
  Game* g = g_ ? g_ : TheGameIfAny();
  if (!windowHandle() || windowHandle()->isExposed() || !isVisible() || isMinimized() || (g && g->Ending)) return;
  // A window the window manager only hides (on another desktop, say) can still
  // be read; one another program destroyed cannot.
  if (QScreen* sc = screen(); sc && !sc->grabWindow(winId(), 0, 0, 1, 1).isNull()) return;
  // The window is made again, and the game ends as by the desktop's close.
  hide();
  windowHandle()->destroy();
  showFullScreen();
  activateWindow();
  if (g) EndFromOutside(*g);
}

void BGScene::SeenMayHaveChanged() {
  if (Seen() == seen_) return;
  seen_ = Seen();
  emit seenChanged(seen_);
}

void BGScene::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange) SeenMayHaveChanged();
  QWidget::changeEvent(e);
}

void BGScene::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  SeenMayHaveChanged();
}

void BGScene::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  SeenMayHaveChanged();
}

void BGScene::closeEvent(QCloseEvent* e) {
  // Only the desktop closes the screen (its close button, Alt+F4, the
  // compositor, another program): that is the game's own end, run once the
  // close is over. The program's end hides it, and then it may go.
  Game* g = g_ ? g_ : TheGameIfAny();
  if (!g || g->Ending) {
    e->accept();
    return;
  }
  e->ignore();
  QTimer::singleShot(0, this, [this] {
    if (Game* game = g_ ? g_ : TheGameIfAny()) EndFromOutside(*game);
  });
}

BGScene* TheScreen() {
  auto& s = Instance();
  if (!s) {
    s = new BGScene;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) s->setGeometry(screen->geometry());
    s->showFullScreen();
    s->activateWindow();
  }
  return s.data();
}

BGScene* LoadBGScene(Game& g) {
  BGScene* s = TheScreen();
  s->SetGame(g);
  if (!s->isVisible()) s->showFullScreen();
  if (!s->musicTimer_->isActive()) s->musicTimer_->start();
  return s;
}

BGScene* TheBGScene() { return Instance().data(); }

bool ScreenSeen() {
  const BGScene* s = TheBGScene();
  return s && s->Seen();
}

void UnloadBGScene() {
  auto& s = Instance();
  if (!s) return;
  s->musicTimer_->stop();
  // A window still in it belongs to whoever made it: it is handed back. The
  // top one first: a window that goes gives its opener back into the screen,
  // so an opener handed back before it would be taken in again, and go with
  // the screen.
  const QList<QWidget*> windows = GameWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    (*it)->hide();
    (*it)->setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
  }
  s->hide();
  delete s.data();
}

}  // namespace kv::ui
