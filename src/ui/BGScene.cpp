#include "ui/BGScene.h"
#include "ui/GameDialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QPointer>

#include "program/Music.h"
#include "state/Windows.h"
#include "ui/WindowStack.h"

namespace kv::ui {

namespace {
QPointer<BGScene>& Instance() {
  static QPointer<BGScene> scene;
  return scene;
}
}  // namespace

BGScene::BGScene(Game& g)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), g_(g) {
  setObjectName(FormName(WindowId::Backdrop));
  setWindowTitle("Kalvoris");
  setAttribute(Qt::WA_DeleteOnClose, false);
  FillBlack(this);
  setEnabled(false);  // it takes no input
  musicTimer_ = new QTimer(this);
  musicTimer_->setObjectName("Timer1");
  musicTimer_->setInterval(kMusicTickMs);
  connect(musicTimer_, &QTimer::timeout, this, &BGScene::Tick);
}

void BGScene::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
}

void BGScene::Tick() {
  ++ticks_;
  try {
    MusicTick(g_);
  } catch (const GameEnded&) {
    musicTimer_->stop();
  }
}

BGScene* LoadBGScene(Game& g) {
  auto& s = Instance();
  if (!s) {
    s = new BGScene(g);
    ShowFullScreen(s);
    s->musicTimer_->start();
  } else if (!s->isVisible()) {
    ShowFullScreen(s);
  }
  return s.data();
}

BGScene* TheBGScene() { return Instance().data(); }

void BringBGSceneToFront() {
  if (BGScene* s = TheBGScene(); s && s->isVisible()) s->raise();
}

void UnloadBGScene() {
  auto& s = Instance();
  if (s) {
    s->musicTimer_->stop();
    s->hide();
    delete s.data();
  }
}

}  // namespace kv::ui
