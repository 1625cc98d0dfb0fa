// The advisor message box frmCoustomMsg: plain text, a portrait beside the
// text, or a picture with the text as its caption.
#pragma once

#include <string>

#include "ui/GameDialog.h"

class QLabel;

namespace kv::ui {

class AniButton;

class AdvisorBox : public GameDialog {
  Q_OBJECT
 public:
  // Lays itself out from MessageKind, MessageText and MessagePicture.
  explicit AdvisorBox(Game& g, QWidget* parent = nullptr);
  QLabel* picMain_ = nullptr;
  QLabel* lblMessage_ = nullptr;
  AniButton* btnUnderstood_ = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
};

// ShowMessage's window side: shows the box modally and returns once closed.
void ShowAdvisorBox(Game& g, Int16 kind, const std::string& text, const std::string& picture);
// The box for the message the state holds (MessageKind, MessageText,
// MessagePicture), modal; returns once closed.
void RunAdvisorBox(Game& g);

}  // namespace kv::ui
