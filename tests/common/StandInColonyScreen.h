// A stand-in for the colony screen in the window tests: a window by the colony
// screen's name whose automatic turns are the timer "Timer1" a test gives it,
// stopped and started again through the same link as the real screen.
#pragma once

#include <QTimer>
#include <QWidget>

#include "ui/ColonyLink.h"

namespace kv::test {

class StandInColonyScreen : public QWidget, public ui::ColonyScreenLink {
 public:
  StandInColonyScreen() { setObjectName(FormName(WindowId::ColonyScreen)); }
  void StopAutoTurns() override {
    if (QTimer* t = Timer()) t->stop();
  }
  void ResumeAutoTurns() override {
    if (QTimer* t = Timer()) t->start();
  }
  void ShowLoadedTurns(int) override {}
  void Refresh(ScreenPart) override {}
  void DrawColonyMap(int) override {}

 private:
  QTimer* Timer() const { return findChild<QTimer*>("Timer1"); }
};

}  // namespace kv::test
