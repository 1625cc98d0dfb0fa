// Our own 3-D panel, option button and check box: a light grey face with a
// raised bevel, as the game's dialogs show them.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QRadioButton>
#include <QString>

namespace kv::ui {

class SSPanel : public QFrame {
  Q_OBJECT
 public:
  explicit SSPanel(const QString& caption, QWidget* parent = nullptr);
  void SetCaption(const QString& c) {
    caption_ = c;
    update();
  }
  const QString& Caption() const { return caption_; }
  // The colour of the caption (black unless set).
  void SetCaptionColour(const QColor& c) {
    captionColour_ = c;
    update();
  }
  const QColor& CaptionColour() const { return captionColour_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString caption_;
  QColor captionColour_{Qt::black};
};

// The 3-D option button: setting its value from code raises its click, as a
// click by the player does (connect to `clicked` through SetValue).
class SSOption : public QRadioButton {
  Q_OBJECT
 public:
  explicit SSOption(const QString& caption, QWidget* parent = nullptr);
  // Value := true: checks it and raises its click.
  void SetValue(bool on);
 signals:
  void optionClick();
};

class SSCheck : public QCheckBox {
  Q_OBJECT
 public:
  explicit SSCheck(const QString& caption, QWidget* parent = nullptr);
};

// Draws a raised (or sunken) bevel of `width` pixels around r.
void DrawBevel(class QPainter& p, const QRect& r, bool raised, int width = 1);

}  // namespace kv::ui
