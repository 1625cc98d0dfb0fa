// frmHelp, the window of the help program: the table of contents on the
// left, the 39 manual pages on the right, page buttons below.
#pragma once

#include <QWidget>
#include <array>

#include "help/HelpPages.h"

class QLabel;
class QPushButton;

namespace kv::help {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // The window's inner area in pixels; it never changes.
  static constexpr QSize kInnerSize{632, 394};
  // Where every page panel stands, and its size.
  static constexpr QRect kPageRect{210, 6, 415, 343};

  explicit HelpWindow(QWidget* parent = nullptr);

  // The index (0 to 38) of the page in front.
  int CurrentPage() const { return current_page_; }
  QWidget* Page(int index) const;
  // The text labels of a page, top to bottom (none on the cover).
  const std::vector<QLabel*>& PageLabels(int index) const;
  QLabel* PageNumberLabel() const { return page_number_; }
  QLabel* ContentsLabel(int entry) const;
  QPushButton* CloseButton() const { return close_button_; }
  QPushButton* PreviousButton() const { return previous_button_; }
  QPushButton* NextButton() const { return next_button_; }

 public slots:
  void NextPage();
  void PreviousPage();
  // Brings page index to the front (indexes outside 0 to 38 are ignored).
  void ShowPage(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildContents();
  void BuildPages();
  void UpdatePageNumber();

  qint16 current_page_ = 0;
  std::array<QWidget*, kPageCount> pages_{};
  std::array<std::vector<QLabel*>, kPageCount> page_labels_;
  std::array<QLabel*, 6> contents_{};
  QLabel* page_number_ = nullptr;
  QPushButton* close_button_ = nullptr;
  QPushButton* previous_button_ = nullptr;
  QPushButton* next_button_ = nullptr;
};

}  // namespace kv::help
