// The start-up window frmStartup: black and maximised, it prepares the music,
// the reminders and the settings, then shows the logo slides one after the
// other and leads to the intro story; Enter skips straight to the main menu.
#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <array>

#include "state/Game.h"
#include "state/Windows.h"

class QLabel;
class QTimer;

namespace kv::ui {

// The time each slide stays, in milliseconds (8000; tests shorten it).
int StartupSlideInterval();
void SetStartupSlideInterval(int ms);

class StartupWindow : public QWidget {
  Q_OBJECT
 public:
  explicit StartupWindow(Game& g);
  // The load: everything before the first slide, then the slide timer on.
  void Load();

  QLabel* imgMain_ = nullptr;
  // imgSource_(0) .. imgSource_(2).
  std::array<QPixmap, 3> imgSource_;
  QTimer* tmrChanger_ = nullptr;
  // The number of slide changes made.
  Int16 SlideIndex = 0;
  // The pictures shown so far, by name, in order (the first slide included).
  QStringList shownSlides_;
  bool Finished() const { return finished_; }

 signals:
  // A slide has come up (its picture's name).
  void slideShown(const QString& name);
  // The start-up is over and hands over to that window ("Form18", "Form7").
  void handedOver(const QString& next);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Tick();
  void CentreSlide();
  void Finish(WindowId next);
  Game& g_;
  std::array<QString, 3> sourceNames_;
  bool loaded_ = false;
  bool finished_ = false;
};

// The start-up as the program runs it: the window maximised, then its load.
StartupWindow* RunStartup(Game& g);

// The slide pictures in the picture store.
inline constexpr const char* kSlidePublisher = "startupPublisher";    // 407 x 407
inline constexpr const char* kSlidePublisher2 = "startupPublisher2";  // 640 x 400
inline constexpr const char* kSlideMaker = "startupMaker";            // 500 x 375
inline constexpr const char* kSlideTitle = "startupTitle";            // 640 x 480

}  // namespace kv::ui
