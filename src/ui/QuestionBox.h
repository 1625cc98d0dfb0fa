// The game's own boxes for what the player interface asks and tells: a
// question with "&Yes" and "&No", a notice with "OK", a line of text with "OK"
// and "Cancel". Each is a game window like the others: a black framed box
// centred on the screen, its title on its first line, shown modally.
#pragma once

#include <QStringList>
#include <string>

#include "ui/GameDialog.h"

class QLabel;
class QLineEdit;

namespace kv::ui {

class AniButton;

class QuestionBox : public GameDialog {
  Q_OBJECT
 public:
  // `buttons` left to right; Enter presses the first, Esc the last.
  QuestionBox(Game& g, const QString& title, const QString& text, const QStringList& buttons, bool withLine = false,
              const QString& initial = {});
  // The index of the button that closed the box (the last one when it was
  // closed otherwise).
  int Answer() const { return answer_; }
  QString Line() const;

  QLabel* lblTitle_ = nullptr;
  QLabel* lblText_ = nullptr;
  QLineEdit* txtLine_ = nullptr;
  QList<AniButton*> buttons_;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Press(int index);
  int answer_ = -1;
};

// "&Yes" or "&No" (Esc, or the box going otherwise, is No).
bool AskQuestionBox(Game& g, const std::string& text, const std::string& title);
// A notice with "OK".
void TellBox(Game& g, const QString& text, const QString& title);
// The line typed, or nothing when the box was cancelled.
std::string AskLineBox(Game& g, const std::string& prompt, const std::string& title, const std::string& initial);

}  // namespace kv::ui
