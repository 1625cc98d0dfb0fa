// The intro story Form18: eleven illustrated pages of how the colonists came
// to Salamis; a click or Enter turns the page, the last one leads to the main
// menu.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <string>

#include "state/Game.h"

class QLabel;

namespace kv::ui {

inline constexpr int kStoryPages = 11;
// The text of page n (1 to 11).
const std::string& StoryPageText(int n);
// The picture name of page n in the picture store ("storyPage1" ...).
QString StoryPagePicture(int n);

class IntroStory : public QWidget {
  Q_OBJECT
 public:
  explicit IntroStory(Game& g);
  QWidget* page_ = nullptr;  // Picture1
  QLabel* picture_ = nullptr;  // Picture2
  QLabel* storyLabel_ = nullptr;  // Label1
  QLabel* continueLabel_ = nullptr;  // Label2
  // picArrayHolder(1) .. picArrayHolder(11): index 0 unused.
  std::array<QPixmap, kStoryPages + 1> picArrayHolder;
  // The number of pages turned.
  Int16 PageIndex = 0;
  // The page shown now (1 to 11).
  int CurrentPage() const { return shownPage_; }
  bool Closed() const { return closed_; }
  // Turns the page: the next text and picture, or after the last page the end.
  void NextPage();

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void PlacePage();
  void Unload();
  Game& g_;
  int shownPage_ = 1;
  bool closed_ = false;
  bool turning_ = false;
};

// Shows the intro story from its first page (maximised); returns the window.
IntroStory* ShowIntroStory(Game& g);

}  // namespace kv::ui
