// The Science window Form5: the topics, what each technology does, the choice
// of the topic that research works on, and the winning end.
#pragma once

#include <QString>

#include "ui/GameDialog.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace kv::ui {

class AniButton;
class SSPanel;

class ScienceWindow : public GameDialog {
  Q_OBJECT
 public:
  explicit ScienceWindow(Game& g, QWidget* parent = nullptr);

  // Selects the first entry whose text equals invName (its description,
  // picture and status follow); nothing when no entry matches.
  void SelectIt(const QString& invName);
  // categoryPicture_ := the category picture of the selected entry (an entry of no
  // category keeps the picture shown before).
  void ShowTopicPicture();
  // For a starting technology: its text and "Status: Invented".
  void DescribeStarterTopic();

  QLabel* topicsCaption_ = nullptr;  // Label6: "Research Topics:"
  QListWidget* topicList_ = nullptr;  // List1: the topics
  QLabel* entryLabel_ = nullptr;  // Label1: the selected entry
  QLabel* categoryPicture_ = nullptr;  // Image1: its category picture
  QLabel* descriptionCaption_ = nullptr;  // Label2: "Description:"
  QPlainTextEdit* descriptionText_ = nullptr;  // Label3: the description
  SSPanel* statusPanel_ = nullptr;  // SSPanel1: the status line
  AniButton* researchButton_ = nullptr;  // Command1: " &Research"
  AniButton* cancelButton_ = nullptr;  // Command2: "&Cancel"
  int pictureShown_ = 0;            // 1..12, 0 before the first

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void ListClick();
  void ResearchClick();
  void SetStatus(const QString& s);
  bool closed_ = false;
};

// Shows the window over the backdrop and holds the colony screen.
ScienceWindow* OpenScienceWindow(Game& g);

}  // namespace kv::ui
