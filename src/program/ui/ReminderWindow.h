// The reminder window Form9: "Reminder:", the reminder's text, "Don't show
// this message again" and "&Okay", over the light blue horizon lines.
#pragma once

#include <QWidget>

#include "state/Game.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kv::ui {

class ReminderWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 420;
  static constexpr int kHeight = 262;
  // Loads itself from MessageKind (the reminder's record) and MessageText.
  explicit ReminderWindow(Game& g, QWidget* parent = nullptr);
  QLabel* lblReminder_ = nullptr;
  QLabel* lblMessageText_ = nullptr;
  QWidget* buttonStrip_ = nullptr;  // Picture1
  QCheckBox* chkNoMessage_ = nullptr;
  QPushButton* btnOkay_ = nullptr;
  // The outline shpBorder: left 1, top 1, 1 less than the inner size.
  QRect shpBorder() const { return QRect(1, 1, width() - 1, height() - 1); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Okay();
  Game& g_;
  int record_;
};

// Shows Form9 modally and returns once it has been closed.
void ShowReminderWindow(Game& g);

}  // namespace kv::ui
