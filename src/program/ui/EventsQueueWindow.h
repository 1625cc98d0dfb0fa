// The Events Queue window frmEventsQueue: the event log five lines a page,
// newest first, paged with the up and down arrows.
#pragma once

#include <array>

#include "ui/GameDialog.h"

class QLabel;

namespace kv::ui {

class AniButton;

class EventsQueueWindow : public GameDialog {
  Q_OBJECT
 public:
  static constexpr int kLines = 5;
  static constexpr int kLastPage = 10;

  explicit EventsQueueWindow(Game& g, QWidget* parent = nullptr);

  // The page shown, 0 to 10: page p shows entries 5p to 5p + 4.
  Int16 CurrentPage() const { return currentPage_; }
  void UpArrowClick();
  void DownArrowClick();
  // Whether the arrows show their enabled pictures.
  bool UpShownEnabled() const { return upEnabled_; }
  bool DownShownEnabled() const { return downEnabled_; }

  QWidget* picFrame_ = nullptr;
  QWidget* picScroller_ = nullptr;
  std::array<QLabel*, kLines> lblDescriptions_{};
  QLabel* picUp_ = nullptr;
  QLabel* picDown_ = nullptr;
  AniButton* btnUnderstood_ = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ShowPage();
  void UpdateArrows();

  Int16 currentPage_ = 0;
  bool upEnabled_ = false;
  bool downEnabled_ = false;
};

// Opens the window (not modal) over the backdrop, with the colony screen held.
EventsQueueWindow* OpenEventsQueueWindow(Game& g);

}  // namespace kv::ui
