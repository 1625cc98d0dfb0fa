/*
 * Gives a panel, an option button and a check box one grey palette and bold font. Only the panel
 * paints itself, filling its face and calling DrawBevel; the other two leave their drawing to Qt.
 * A player's click and SetValue(true) both reach listeners as optionClick.
 */
#include "ui/Threed.h"

#include <QPainter>

#include "ui/Fonts.h"

namespace kv::ui {

namespace {
const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kLight(0xFF, 0xFF, 0xFF);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kDark(0x40, 0x40, 0x40);

void GreyFace(QWidget* w) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, kFace);
  pal.setColor(QPalette::Button, kFace);
  pal.setColor(QPalette::WindowText, Qt::black);
  pal.setColor(QPalette::ButtonText, Qt::black);
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  // These follow the general colours because setColor without a group writes the disabled group
  // too and would overwrite them.
  pal.setColor(QPalette::Disabled, QPalette::WindowText, kShadow);
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, kShadow);
  pal.setColor(QPalette::Disabled, QPalette::Text, kShadow);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}
}  // namespace

void DrawBevel(QPainter& p, const QRect& r, bool raised, int width) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < width; ++i) {
    // Each ring lies one pixel further in: for a 100 by 50 rectangle at 0,0, ring 0 spans 0 to 99
    // across and ring 1 spans 1 to 98. The bottom and right lines come second and so take the
    // corners shared with the top and left.
    const QRect b = r.adjusted(i, i, -i, -i);
    p.setPen(raised ? kLight : kShadow);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(raised ? kDark : kLight);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
  }
  p.restore();
}

SSPanel::SSPanel(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption) {
  GreyFace(this);
  setFont(GameFont("MS Sans Serif", 8, true));
}

void SSPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kFace);
  DrawBevel(p, rect().adjusted(0, 0, -1, -1), true, 2);
  if (!caption_.isEmpty()) {
    p.setPen(captionColour_);
    p.setFont(font());
    p.drawText(QRect(6, 4, width() - 12, 18), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption_);
  }
}

SSOption::SSOption(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  GreyFace(this);
  setFont(GameFont("MS Sans Serif", 8, true));
  // Qt emits clicked for a click but not for setChecked, so SetValue emits optionClick itself and
  // neither way raises it twice.
  connect(this, &QRadioButton::clicked, this, [this] { emit optionClick(); });
}

void SSOption::SetValue(bool on) {
  setChecked(on);
  if (on) emit optionClick();
}

SSCheck::SSCheck(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  GreyFace(this);
  setFont(GameFont("MS Sans Serif", 8, true));
}

}  // namespace kv::ui
