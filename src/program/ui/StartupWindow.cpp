/*
 * Runs the logo slides that open the program and then hands over to the next window. RunStartup
 * shows the window first and calls Load, which does the set-up, puts up the first slide and starts
 * the timer; Tick then changes the picture or ends the sequence. The last tick and the Enter key
 * both go through Finish, which acts once and closes the window.
 */
#include "program/ui/StartupWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "player/Interaction.h"
#include "program/Startup.h"
#include "state/Windows.h"
#include "ui/BGScene.h"
#include "ui/GameDialog.h"
#include "ui/Pictures.h"
#include "ui/WindowStack.h"

namespace kv::ui {

namespace {
int g_slideMs = 8000;
}  // namespace

int StartupSlideInterval() { return g_slideMs; }
// Zero or a negative time restores 8000. A window reads the value in its constructor, so a change
// affects only windows made later.
void SetStartupSlideInterval(int ms) { g_slideMs = ms > 0 ? ms : 8000; }

StartupWindow::StartupWindow(Game& g) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), g_(g) {
  setObjectName(FormName(WindowId::Startup));
  setWindowTitle("Kalvoris");
  // close() in Finish also deletes the window, so the pointer from RunStartup must not be used
  // after the hand-over.
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  FillBlack(this);

  imgMain_ = new QLabel(this);
  imgMain_->setObjectName("imgMain");
  imgMain_->setPixmap(ContainerPicture(kSlidePublisher));
  imgMain_->resize(PictureSize(imgMain_->pixmap()));
  imgMain_->hide();  // until the set-up is done

  sourceNames_ = {kSlidePublisher2, kSlideMaker, kSlideTitle};
  for (std::size_t i = 0; i < imgSource_.size(); ++i) imgSource_[i] = ContainerPicture(sourceNames_[i]);

  tmrChanger_ = new QTimer(this);
  tmrChanger_->setObjectName("tmrChanger");
  tmrChanger_->setInterval(StartupSlideInterval());
  connect(tmrChanger_, &QTimer::timeout, this, &StartupWindow::Tick);
}

void StartupWindow::Load() {
  if (loaded_) return;
  loaded_ = true;
  try {
    StartupBeforeSlides(g_);  // waits for the welcome reminder to be closed
  } catch (const GameEnded&) {
    return;
  }
  if (finished_) return;
  tmrChanger_->start();
  StartupSettings(g_);
  CentreSlide();
  imgMain_->show();
  shownSlides_ << kSlidePublisher;
  emit slideShown(kSlidePublisher);
  if (g_.WSwitch == 0) {
    // Without /w the second publisher's logo is dropped from the sequence.
    imgSource_[0] = imgSource_[1];
    // Names shift together with the pictures, or slideShown would report the wrong one. The title
    // then stands in places 1 and 2, and Tick ends before it reaches place 2.
    sourceNames_[0] = sourceNames_[1];
    imgSource_[1] = imgSource_[2];
    sourceNames_[1] = sourceNames_[2];
  }
  BringToTop(this);
  setFocus();
}

void StartupWindow::CentreSlide() {
  imgMain_->move((width() - imgMain_->width()) / 2, (height() - imgMain_->height()) / 2);
}

void StartupWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  CentreSlide();
}

void StartupWindow::Tick() {
  if (finished_) return;
  // SlideIndex counts changes, so at 8000 ms the run without /w shows three slides and ends on the
  // third tick, after 24 seconds; with /w it is four slides and 32 seconds.
  if ((SlideIndex == 3 && g_.WSwitch == 1) || (SlideIndex == 2 && g_.WSwitch == 0)) {
    Finish(WindowId::IntroStory);
    return;
  }
  const auto i = static_cast<std::size_t>(SlideIndex);
  if (i >= imgSource_.size()) {  // a switch other than 0 or 1: end after the title
    Finish(WindowId::IntroStory);
    return;
  }
  imgMain_->setPixmap(imgSource_[i]);
  imgMain_->resize(PictureSize(imgSource_[i]));
  ++SlideIndex;
  CentreSlide();
  shownSlides_ << sourceNames_[i];
  emit slideShown(sourceNames_[i]);
}

void StartupWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter skips the story; only once the slides are up.
    if (tmrChanger_->isActive()) Finish(WindowId::MainMenu);
    return;
  }
  QWidget::keyPressEvent(e);
}

void StartupWindow::Finish(WindowId next) {
  if (finished_) return;
  // Set before the next window opens, so that a tick or key arriving meanwhile cannot hand over
  // twice.
  finished_ = true;
  tmrChanger_->stop();
  LoadBGScene(g_);
  emit handedOver(QLatin1String(FormName(next)));
  try {
    OpenWindow(g_, next);
  } catch (const GameEnded&) {
  }
  // The start-up window is never shown again.
  hide();
  close();
}

StartupWindow* RunStartup(Game& g) {
  auto* w = new StartupWindow(g);
  ShowFullScreen(w);
  BringToTop(w);
  w->Load();
  return w;
}

}  // namespace kv::ui
