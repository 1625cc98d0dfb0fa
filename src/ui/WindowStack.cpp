#include "ui/WindowStack.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "ui/BGScene.h"

#ifdef KV_SEES_X_EVENTS
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace kv::ui {

namespace {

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
    // A hide by the program (a close is one); a window manager's minimising
    // is spontaneous and gives nothing back.
    if (o == window_ && e->type() == QEvent::Hide && !e->spontaneous() && !Reviving()) End();
    return false;
  }

 public:
  // Set while a window whose native window another program destroyed is put
  // back on the screen: its hiding then is not its going.
  static bool& Reviving() {
    static bool reviving = false;
    return reviving;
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

// The windows brought to the top, the latest last.
std::vector<QPointer<QWidget>>& Recent() {
  static auto* recent = new std::vector<QPointer<QWidget>>;
  return *recent;
}

void Remember(QWidget* w) {
  auto& r = Recent();
  r.erase(std::remove_if(r.begin(), r.end(), [w](const QPointer<QWidget>& p) { return !p || p == w; }), r.end());
  r.emplace_back(w);
}

void RaiseBackdropUnder(const QWidget* w) {
  if (BGScene* bg = TheBGScene(); bg && bg->isVisible() && bg != w) bg->raise();
}

// The backdrop, then (for a window straight over its opener) the opener and
// what it stands on, then the window.
void RaiseChain(QWidget* w, int depth) {
  const Keeper* k = Keeper::Of(w);
  QWidget* opener = k ? k->Opener() : nullptr;
  if (k && k->GetCover() == Cover::Opener && opener && opener->isVisible() && depth < 16)
    RaiseChain(opener, depth + 1);
  else
    RaiseBackdropUnder(w);
  w->raise();
}

// The window standing over `w` that nothing stands over in turn (w itself
// when nothing stands over it).
QWidget* TopOver(QWidget* w) {
  for (int depth = 0; w && depth < 16; ++depth) {
    QWidget* over = nullptr;
    for (Keeper* k : Keeper::Keepers())
      if (!k->Done() && k->Opener() == w && k->Window() && k->Window()->isVisible()) over = k->Window();
    if (!over) break;
    w = over;
  }
  return w;
}

// The window the player should be at: an application-modal box, else the
// top of what stands over the window most lately brought to the top.
QWidget* TopWindow() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  const auto& r = Recent();
  for (auto it = r.rbegin(); it != r.rend(); ++it)
    if (*it && (*it)->isVisible() && *it != TheBGScene()) return TopOver(it->data());
  return nullptr;
}

#ifdef KV_SEES_X_EVENTS
xcb_connection_t* XConnection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t XAtom(const char* name) {
  xcb_connection_t* c = XConnection();
  if (!c) return 0;
  xcb_atom_t atom = 0;
  if (xcb_intern_atom_reply_t* r =
          xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr)) {
    atom = r->atom;
    std::free(r);
  }
  return atom;
}

// Without a window manager: the input focus set with the server's time now.
void FocusWithoutWindowManager(QWidget* w) {
  xcb_connection_t* c = XConnection();
  if (!c || !w->testAttribute(Qt::WA_WState_Created)) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_atom_t check = XAtom("_NET_SUPPORTING_WM_CHECK");
  bool managed = false;
  if (xcb_get_property_reply_t* r = xcb_get_property_reply(
          c, xcb_get_property(c, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
    managed = xcb_get_property_value_length(r) > 0;
    std::free(r);
  }
  if (managed) return;
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(w->internalWinId()), XCB_CURRENT_TIME);
  xcb_flush(c);
}
#else
void FocusWithoutWindowManager(QWidget*) {}
#endif

// Makes a window the active one. Without a window manager the program's own
// request carries the time of the last event it heard, which the X server
// ignores once another program set the focus later: the request then says
// "now".
void Activate(QWidget* w) {
  w->activateWindow();
  FocusWithoutWindowManager(w);
}

// Hands the top back to `top` once the event that took it is over.
void HandTo(QWidget* top) {
  if (!top) return;
  QTimer::singleShot(0, top, [w = QPointer<QWidget>(top)] {
    if (w && w->isVisible()) BringToTop(w);
  });
}

// A window that something stands over (or the backdrop) became active or
// got the focus: the window on top takes them back.
void PassOn(QWidget* w) {
  QWidget* top = w == TheBGScene() ? TopWindow() : TopOver(w);
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != w) top = modal;
  if (top && top != w) HandTo(top);
}

// Set while a window destroyed from outside is closed as by the window manager.
bool gClosingFromOutside = false;

void Tie(QWidget* window, QWidget* under, bool modal);

// Another program destroyed the native window of a game window (xdotool's
// windowclose does): the window goes as by the window manager's close, and one
// that refuses that close is put back on the screen.
void Lost(QWidget* w) {
  if (!w->isVisible()) return;
  gClosingFromOutside = true;
  w->close();
  gClosingFromOutside = false;
  if (!w->isVisible()) return;
  QWidget* opener = OpenerOf(w);
  Keeper::Reviving() = true;
  w->hide();
  if (QWindow* native = w->windowHandle()) native->destroy();  // lets go of the dead one
  Tie(w, opener ? opener : static_cast<QWidget*>(TheBGScene()), w->windowModality() == Qt::WindowModal);
  w->show();
  Keeper::Reviving() = false;
  BringToTop(w);
}

#ifdef KV_SEES_X_EVENTS
class XWatch : public QAbstractNativeEventFilter {
 public:
  XWatch() : takeFocus_(XAtom("WM_TAKE_FOCUS")) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* ev = static_cast<const xcb_generic_event_t*>(message);
    if ((ev->response_type & 0x7F) == XCB_FOCUS_IN) {
      // The focus set on a window that Qt keeps inactive (under a
      // window-modal one), where its keys would go nowhere.
      const auto* f = reinterpret_cast<const xcb_focus_in_event_t*>(ev);
      if (f->detail == XCB_NOTIFY_DETAIL_POINTER || f->detail == XCB_NOTIFY_DETAIL_INFERIOR) return false;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->testAttribute(Qt::WA_WState_Created) && w->internalWinId() == f->event) {
          PassOn(w);
          break;
        }
      return false;
    }
    if ((ev->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
      // A window manager gives the backdrop the focus (a click, Alt+Tab) and
      // raises it over everything: the window on top takes both back.
      const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(ev);
      BGScene* bg = TheBGScene();
      if (takeFocus_ && m->format == 32 && m->data.data32[0] == takeFocus_ && bg &&
          bg->testAttribute(Qt::WA_WState_Created) && m->window == bg->internalWinId())
        HandTo(TopWindow());
      return false;
    }
    if ((ev->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(ev)->window;
    // The game's own windows it destroyed are hidden or have a new one by now.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->testAttribute(Qt::WA_WState_Created) && w->internalWinId() == gone)
        QTimer::singleShot(0, w, [w] { Lost(w); });
    return false;
  }

 private:
  xcb_atom_t takeFocus_ = 0;
};
#endif

// What the window system does beside the game's own calls: a window manager
// raises and focuses what the player clicks or picks with Alt+Tab, and closes
// what the player closes; without one the program itself activates a clicked
// window. A window something stands over - a disabled opener, the backdrop -
// passes the activation on to the window on top, and refuses the window
// manager's close.
class StackWatch : public QObject {
 public:
  static void Ensure() {
    static StackWatch* watch = nullptr;
    if (watch || !qApp) return;
    watch = new StackWatch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
#ifdef KV_SEES_X_EVENTS
    static XWatch xWatch;
    qApp->installNativeEventFilter(&xWatch);
#endif
    // The X server moves the focus to a window Qt keeps inactive (a window
    // under a window-modal one): its keys would go nowhere.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch, [](QWindow* focus) {
      if (!focus) return;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == focus) return PassOn(w);
    });
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::WindowActivate: {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow()) PassOn(w);
        break;
      }
      case QEvent::MouseButtonPress: {
        // A press on the backdrop, which a window manager raises over everything.
        BGScene* bg = TheBGScene();
        if (bg && o == bg->windowHandle()) HandTo(TopWindow());
        break;
      }
      case QEvent::Close: {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow() || !ClosedFromOutside(static_cast<QCloseEvent*>(e))) break;
        // The backdrop stays to the end; a held window waits for the one over it.
        if (w == TheBGScene() || TopOver(w) != w) {
          e->ignore();
          HandTo(w == TheBGScene() ? TopWindow() : TopOver(w));
          return true;
        }
        break;
      }
      default: break;
    }
    return false;
  }
};

// Ties a window to the one it stands on, as the window system understands:
// its transient parent (which a window manager keeps it above; X writes that
// only for a dialog's type of window), and window-modal where that one is
// held, so that it takes no input while the window is up.
void Tie(QWidget* window, QWidget* under, bool modal) {
  if (!window->isVisible()) {
    if (window->windowType() == Qt::Window)
      window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
  }
  window->winId();
  QWindow* parent = nullptr;
  if (under && under != window) {
    under->window()->winId();
    parent = under->window()->windowHandle();
  }
  if (window->windowHandle()) window->windowHandle()->setTransientParent(parent);
}

}  // namespace

void ShowOver(QWidget* window, QWidget* opener, Cover cover, Hold hold, std::function<void()> giveBack) {
  if (!window) return;
  if (opener == window) opener = nullptr;
  if (Keeper* k = Keeper::Of(window); k && window->isVisible()) {
    BringToTop(window);  // up already, over the opener it had
    return;
  }
  // A window shown again after it went stands over its new opener.
  for (Keeper* old : std::vector<Keeper*>(Keeper::Keepers()))
    if (old->parent() == window) delete old;
  StackWatch::Ensure();
  const bool disable = hold == Hold::Disable && opener;
  if (disable) opener->setEnabled(false);
  // Tied to its opener, or to the backdrop when nothing opened it; over an
  // opener in sight that is held it takes no input from it.
  QWidget* under = opener ? opener : static_cast<QWidget*>(TheBGScene());
  Tie(window, under, cover == Cover::Opener && opener && !opener->isEnabled());
  new Keeper(window, opener, cover, disable, opener ? std::move(giveBack) : nullptr);
  window->setEnabled(true);
  window->show();
  BringToTop(window);
}

QWidget* OpenerOf(const QWidget* window) {
  const Keeper* k = Keeper::Of(window);
  return k ? k->Opener() : nullptr;
}

void BringToTop(QWidget* window) {
  if (!window || !window->isVisible()) return;
  RaiseChain(window, 0);
  Activate(window);
  Remember(window);
}

void GiveBack(QWidget* window) {
  if (!window) return;
  window->setEnabled(true);
  BringToTop(window);
}

QWidget* KeyWindow() {
  if (QWidget* a = QApplication::activeWindow(); a && a != TheBGScene()) return a;
  const auto& r = Recent();
  for (auto it = r.rbegin(); it != r.rend(); ++it)
    if (*it && (*it)->isVisible() && (*it)->isEnabled()) return it->data();
  return nullptr;
}

KeepKeys::KeepKeys() : window_(KeyWindow()) {}

KeepKeys::~KeepKeys() {
  if (window_ && window_->isVisible()) BringToTop(window_);
}

void ExecModal(QWidget* w, Cover cover) {
  StackWatch::Ensure();
  KeepKeys keys;
  if (cover == Cover::Backdrop) RaiseBackdropUnder(w);
  QPointer<QWidget> guard(w);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  w->setWindowModality(Qt::ApplicationModal);
  w->show();
  w->raise();
  Activate(w);
  QEventLoop loop;
  struct Watcher : QObject {
    QEventLoop* loop;
    explicit Watcher(QEventLoop* l) : loop(l) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Hide || e->type() == QEvent::Close) loop->quit();
      return false;
    }
  } watcher(&loop);
  w->installEventFilter(&watcher);
  if (w->isVisible()) loop.exec();
  if (guard) guard->removeEventFilter(&watcher);
}

int ExecDialog(QDialog& dialog) {
  // Its answer is set before it hides; a dialog hidden from outside (the
  // program ending) returns too.
  ExecModal(&dialog);
  return dialog.result();
}

bool ClosedFromOutside(const QCloseEvent* e) { return e->spontaneous() || gClosingFromOutside; }

void ShowFullScreen(QWidget* w) {
  QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (s) w->setGeometry(s->geometry());
  w->showMaximized();
  if (s && w->geometry() != s->geometry()) w->setGeometry(s->geometry());
}

}  // namespace kv::ui
