#include "ui/WindowStack.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "ui/BGScene.h"

namespace kv::ui {

namespace {

constexpr const char* kCurtainName = "kvCurtain";
// Where a game window stands in the screen: its offset from the centred place
// (a point), or the whole screen (true).
constexpr const char* kOffsetProperty = "kvOffsetFromCentre";
constexpr const char* kFullProperty = "kvFullScreen";
constexpr const char* kModalOverBackdrop = "kvModalOverBackdrop";

// The backdrop raised between a window and its opener: as black as the screen
// and as large, stacked just under the window. A click on it changes nothing.
class Curtain : public QWidget {
 public:
  explicit Curtain(QWidget* screen) : QWidget(screen) {
    setObjectName(kCurtainName);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(screen->rect());
    lower();
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
  }
};

Curtain* TheCurtain() {
  BGScene* s = TheScreen();
  for (QObject* o : s->children())
    if (auto* c = dynamic_cast<Curtain*>(o)) return c;
  return new Curtain(s);
}

bool IsGameWindow(const QObject* o) {
  const auto* w = qobject_cast<const QWidget*>(o);
  return w && w->parentWidget() && w->parentWidget() == TheBGScene() && !dynamic_cast<const Curtain*>(w);
}

// Puts a game window where it belongs in the screen as it is now: over the
// whole of it, or at its offset from the centre, kept inside while it fits.
void Place(QWidget* w) {
  const BGScene* s = TheBGScene();
  if (!s) return;
  if (w->property(kFullProperty).toBool()) {
    w->setGeometry(s->rect());
    return;
  }
  const QPoint d = w->property(kOffsetProperty).toPoint();
  QPoint p((s->width() - w->width()) / 2 + d.x(), (s->height() - w->height()) / 2 + d.y());
  p.setX(std::clamp(p.x(), 0, std::max(0, s->width() - w->width())));
  p.setY(std::clamp(p.y(), 0, std::max(0, s->height() - w->height())));
  w->move(p);
}

// Makes a window a game window in the screen. A window not yet in it stands
// where it was placed on the screen: its offset from the screen's centre is
// kept, so a centred window stays centred whatever size the screen gets.
void Adopt(QWidget* w) {
  // A window some other code shows on its own stays as it is.
  if (w == TheBGScene() || (w->isWindow() && w->isVisible())) return;
  BGScene* s = TheScreen();
  if (w->parentWidget() == s) return;
  if (!w->property(kOffsetProperty).isValid()) {
    const QScreen* scr = QGuiApplication::primaryScreen();
    const QRect area = scr ? scr->geometry() : s->geometry();
    const QPoint centred(area.left() + (area.width() - w->width()) / 2, area.top() + (area.height() - w->height()) / 2);
    w->setProperty(kOffsetProperty, w->isWindow() ? w->pos() - centred : QPoint());
  }
  const QString title = w->windowTitle();
  w->setParent(s, Qt::SubWindow | Qt::FramelessWindowHint);
  w->setWindowTitle(title);
  TheCurtain();
  Place(w);
}

// The screen shown (again, after the program hid everything) for a window
// coming up in it.
void ShowScreen() {
  if (BGScene* s = TheScreen(); !s->isVisible()) {
    s->showFullScreen();
    s->activateWindow();
  }
}

// ---- who stands over whom -------------------------------------------------------------

// Kept by a window shown over an opener, as its child: it hears the window go
// (hidden, closed or deleted) and gives the opener back once.
class Keeper : public QObject {
 public:
  Keeper(QWidget* window, QWidget* opener, Cover cover, bool disabledOpener, std::function<void()> giveBack)
      : QObject(window),
        window_(window),
        opener_(opener),
        cover_(cover),
        disabledOpener_(disabledOpener),
        giveBack_(std::move(giveBack)) {
    setObjectName("kvWindowKeeper");
    window->installEventFilter(this);
    Keepers().push_back(this);
  }
  ~Keeper() override {
    End();
    auto& all = Keepers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
  }
  Keeper(const Keeper&) = delete;
  Keeper& operator=(const Keeper&) = delete;

  // Never destroyed: a window may go after the program's statics have.
  static std::vector<Keeper*>& Keepers() {
    static auto* all = new std::vector<Keeper*>;
    return *all;
  }
  static Keeper* Of(const QWidget* window) {
    for (Keeper* k : Keepers())
      if (!k->done_ && k->window_ == window) return k;
    return nullptr;
  }

  QWidget* Opener() const { return opener_.data(); }
  QWidget* Window() const { return window_.data(); }
  Cover GetCover() const { return cover_; }
  bool Done() const { return done_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // A hide of the window itself (a close is one); the screen's minimising
    // hides nothing of it.
    if (o == window_ && e->type() == QEvent::Hide && !e->spontaneous() && window_->isHidden()) End();
    return false;
  }

 private:
  void End() {
    if (done_) return;
    done_ = true;
    QWidget* opener = opener_.data();
    if (!opener) return;
    // Another window still stands over the opener: it gives it back when it goes.
    for (Keeper* k : Keepers())
      if (k != this && !k->done_ && k->opener_ == opener && k->window_ && k->window_->isVisible()) {
        k->disabledOpener_ = k->disabledOpener_ || disabledOpener_;
        if (!k->giveBack_) k->giveBack_ = std::move(giveBack_);
        return;
      }
    if (giveBack_) {
      giveBack_();
      return;
    }
    if (disabledOpener_) opener->setEnabled(true);
    BringToTop(opener);
  }

  QPointer<QWidget> window_;
  QPointer<QWidget> opener_;
  Cover cover_;
  bool disabledOpener_;
  std::function<void()> giveBack_;
  bool done_ = false;
};

// The modal windows open, the outermost first.
std::vector<QPointer<QWidget>>& Modals() {
  static auto* modals = new std::vector<QPointer<QWidget>>;
  return *modals;
}

// True when `w` stands over `under` through the openers.
bool StandsOver(const QWidget* w, const QWidget* under) {
  for (int depth = 0; w && depth < 32; ++depth) {
    if (w == under) return true;
    w = OpenerOf(w);
  }
  return false;
}

// The backdrop, then (for a window straight over its opener) the opener and
// what it stands on, then the window.
void RaiseChain(QWidget* w, int depth) {
  // A modal window stands over whatever had the keys, the backdrop between
  // only when it asked for it.
  const auto& m = Modals();
  if (std::find(m.begin(), m.end(), w) != m.end()) {
    if (w->property(kModalOverBackdrop).toBool()) TheCurtain()->raise();
    w->raise();
    return;
  }
  const Keeper* k = Keeper::Of(w);
  QWidget* opener = k ? k->Opener() : nullptr;
  if (k && k->GetCover() == Cover::Opener && opener && !opener->isHidden() && depth < 16)
    RaiseChain(opener, depth + 1);
  else
    TheCurtain()->raise();
  w->raise();
}

// The modal windows open stay over a window raised that does not stand over
// them, the innermost on top.
void KeepModalsOnTop(const QWidget* raised) {
  const auto& m = Modals();
  std::size_t from = 0;
  for (std::size_t i = 0; i < m.size(); ++i)
    if (m[i] && StandsOver(raised, m[i])) from = i + 1;
  for (std::size_t i = from; i < m.size(); ++i)
    if (m[i] && !m[i]->isHidden()) RaiseChain(m[i], 0);
}

// ---- the keys -------------------------------------------------------------------------

bool Focusable(const QWidget* w, const QWidget* top) {
  return w && (w == top || top->isAncestorOf(w)) && w->isVisible() && w->isEnabled() &&
         (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The next (or previous) control of the window on top that takes the focus by
// the Tab key, after `from`; the focus goes round inside the window.
QWidget* NextInWindow(QWidget* top, QWidget* from, bool forward) {
  QWidget* w = from;
  for (int n = 0; n < 10000; ++n) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == from) break;
    if (Focusable(w, top)) return w;
  }
  return Focusable(from, top) ? from : nullptr;
}

// The focus inside the window on top: where it was in it last, else on its
// first control that takes it, else on the window itself.
void FocusTop() {
  QWidget* top = TopWindow();
  if (!top) return;
  const QWidget* f = QApplication::focusWidget();
  if (f && (f == top || top->isAncestorOf(f))) return;
  QWidget* want = top->focusWidget();
  if (!want || !(want == top || top->isAncestorOf(want)) || !want->isVisible() || !want->isEnabled())
    want = NextInWindow(top, top, true);
  (want ? want : top)->setFocus(Qt::ActiveWindowFocusReason);
}

// Once the event that changed the stack is over: the keys with the window on top.
void FocusTopSoon() {
  static bool pending = false;
  if (pending || !qApp) return;
  pending = true;
  QTimer::singleShot(0, qApp, [] {
    pending = false;
    FocusTop();
  });
}

// ---- what reaches the windows ---------------------------------------------------------------

bool IsMouse(QEvent::Type t) {
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick ||
         t == QEvent::MouseMove || t == QEvent::Wheel;
}

// The one owner of the screen's input: the mouse reaches the window on top
// only, the keys (access keys among them) only the window on top; the game
// windows in the screen are placed again when it changes its size.
class StackWatch : public QObject {
 public:
  static void Ensure() {
    static StackWatch* watch = nullptr;
    if (watch || !qApp) return;
    watch = new StackWatch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    BGScene* s = TheBGScene();
    if (!s) return false;
    const QEvent::Type t = e->type();
    if (o == s->windowHandle()) {
      if (t == QEvent::Expose) s->ExposureChanged();
      if (IsMouse(t)) return !MouseReachesTop(s, static_cast<QSinglePointEvent*>(e));
      if (t == QEvent::KeyPress || t == QEvent::KeyRelease) FocusTop();
      return false;
    }
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w == s) {
      if (t == QEvent::Resize) PlaceAll(s);
      if (t == QEvent::WindowActivate) FocusTop();
      return false;
    }
    if (!s->isAncestorOf(w)) return false;
    switch (t) {
      case QEvent::ShortcutOverride:
        FocusTop();  // the access keys look where the focus is
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        QWidget* top = TopWindow();
        if (!top || !(w == top || top->isAncestorOf(w))) {
          FocusTop();
          return true;
        }
        auto* k = static_cast<QKeyEvent*>(e);
        if (t == QEvent::KeyPress && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
          const bool forward = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
          QWidget* from = QApplication::focusWidget();
          if (QWidget* next = NextInWindow(top, from && top->isAncestorOf(from) ? from : top, forward)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
          }
        }
        return false;
      }
      case QEvent::FocusIn:
        if (QWidget* top = TopWindow(); top && !(w == top || top->isAncestorOf(w))) FocusTopSoon();
        return false;
      case QEvent::Show:
      case QEvent::Hide:
        if (IsGameWindow(w)) FocusTopSoon();
        return false;
      default: return false;
    }
  }

 private:
  // A press on the window on top (or a drag begun there) goes through; one
  // beside it or on a window under it changes nothing.
  bool MouseReachesTop(BGScene* s, const QSinglePointEvent* e) {
    const bool press = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    if (!press && dragging_) {
      if (e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton) dragging_ = false;
      return true;
    }
    QWidget* top = TopWindow();
    const QWidget* at = s->childAt(e->position().toPoint());
    const bool onTop = top && at && (at == top || top->isAncestorOf(at));
    if (press) dragging_ = onTop;
    if (!onTop && press) FocusTopSoon();
    return onTop;
  }

  static void PlaceAll(BGScene* s) {
    for (QObject* o : s->children())
      if (auto* c = dynamic_cast<Curtain*>(o)) c->setGeometry(s->rect());
    for (QWidget* w : GameWindows()) Place(w);
  }

  bool dragging_ = false;
};

}  // namespace

QList<QWidget*> GameWindows() {
  QList<QWidget*> out;
  if (BGScene* s = TheBGScene())
    for (QObject* o : s->children())
      if (IsGameWindow(o)) out << static_cast<QWidget*>(o);
  return out;
}

QWidget* GameWindowOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (IsGameWindow(w)) return const_cast<QWidget*>(w);
    if (w->isWindow()) return w == TheBGScene() ? nullptr : const_cast<QWidget*>(w);
  }
  return nullptr;
}

QWidget* TopWindow() {
  const QList<QWidget*> all = GameWindows();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->isVisibleTo(TheBGScene())) return *it;
  return nullptr;
}

QWidget* KeyWindow() { return TopWindow(); }

void ShowOver(QWidget* window, QWidget* opener, Cover cover, Hold hold, std::function<void()> giveBack) {
  if (!window) return;
  if (opener == window) opener = nullptr;
  StackWatch::Ensure();
  Adopt(window);
  if (Keeper* k = Keeper::Of(window); k && window->isVisible()) {
    BringToTop(window);  // up already, over the opener it had
    return;
  }
  // A window shown again after it went stands over its new opener.
  for (Keeper* old : std::vector<Keeper*>(Keeper::Keepers()))
    if (old->parent() == window) delete old;
  const bool disable = hold == Hold::Disable && opener;
  if (disable) opener->setEnabled(false);
  new Keeper(window, opener, cover, disable, opener ? std::move(giveBack) : nullptr);
  window->setEnabled(true);
  ShowScreen();
  window->show();
  BringToTop(window);
}

QWidget* OpenerOf(const QWidget* window) {
  const Keeper* k = Keeper::Of(window);
  return k ? k->Opener() : nullptr;
}

void BringToTop(QWidget* window) {
  if (!window) return;
  StackWatch::Ensure();
  Adopt(window);
  if (window->isHidden()) return;
  RaiseChain(window, 0);
  KeepModalsOnTop(window);
  if (BGScene* s = TheBGScene(); s && !s->isActiveWindow() && s->isVisible()) s->activateWindow();
  FocusTop();
}

void GiveBack(QWidget* window) {
  if (!window) return;
  window->setEnabled(true);
  BringToTop(window);
}

KeepKeys::KeepKeys() : window_(KeyWindow()) {}

KeepKeys::~KeepKeys() {
  if (window_ && window_->isVisible()) BringToTop(window_);
}

void ExecModal(QWidget* w, Cover cover) {
  StackWatch::Ensure();
  KeepKeys keys;
  QPointer<QWidget> guard(w);
  Adopt(w);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  w->setProperty(kModalOverBackdrop, cover == Cover::Backdrop);
  Modals().emplace_back(w);
  ShowScreen();
  w->show();
  BringToTop(w);
  QEventLoop loop;
  struct Watcher : QObject {
    QEventLoop* loop;
    explicit Watcher(QEventLoop* l) : loop(l) {}
    bool eventFilter(QObject* o, QEvent* e) override {
      if ((e->type() == QEvent::Hide && static_cast<QWidget*>(o)->isHidden()) || e->type() == QEvent::Close)
        loop->quit();
      return false;
    }
  } watcher(&loop);
  w->installEventFilter(&watcher);
  if (w->isVisible()) loop.exec();
  if (guard) guard->removeEventFilter(&watcher);
  auto& m = Modals();
  m.erase(std::remove_if(m.begin(), m.end(), [w](const QPointer<QWidget>& p) { return !p || p == w; }), m.end());
}

QWidget* ModalWindow() {
  const auto& m = Modals();
  for (auto it = m.rbegin(); it != m.rend(); ++it)
    if (*it && !(*it)->isHidden()) return it->data();
  return nullptr;
}

void ShowFullScreen(QWidget* w) {
  if (!w) return;
  if (w == TheBGScene()) {
    w->showFullScreen();
    return;
  }
  StackWatch::Ensure();
  w->setProperty(kFullProperty, true);
  Adopt(w);
  Place(w);
  ShowScreen();
  w->show();
}

void CentreInScreen(QWidget* w) {
  if (!w) return;
  w->setProperty(kOffsetProperty, QPoint());
  if (IsGameWindow(w)) Place(w);
}

bool BattleWaits() {
  for (QWidget* w : GameWindows())
    if (const auto* h = dynamic_cast<const WaitsForThePlayer*>(w); h && w->isVisible() && h->Waits()) return true;
  return false;
}

}  // namespace kv::ui
