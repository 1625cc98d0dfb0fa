/*
 * Paints a push button from colours and a bevel width read out of a text file, and sounds its
 * mouse clicks. The constructor picks the file and SetStyleFile loads it into style_, which
 * paintEvent then uses in place of Qt's own drawing. The file is read only at that moment, so a
 * new ButtonStyleFile in the game state reaches an existing button only through another
 * SetStyleFile.
 */
#include "ui/AniButton.h"

#include <QFile>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>

#include "player/Interaction.h"
#include "state/FileKit.h"
#include "ui/Fonts.h"

namespace kv::ui {

ButtonStyle LoadButtonStyle(const QString& path) {
  ButtonStyle s;
  // Only a regular file of the program folder: a pipe or a link in its
  // place gives the default look and never waits.
  std::string bytes;
  if (ReadRegularFile(std::filesystem::path(QFile::encodeName(path).toStdString()), 1 << 16, bytes) != ReadResult::Ok)
    return s;
  QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QTextStream in(&text, QIODevice::ReadOnly);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const qsizetype eq = line.indexOf('=');
    // Drops a line without '=' or with nothing before it.
    if (eq <= 0) continue;
    const QString key = line.left(eq).trimmed();
    const QString val = line.mid(eq + 1).trimmed();
    QColor c(val);
    // The bevel is handled before the colour test, because a width such as "2" is no valid colour
    // and would be skipped there.
    if (key == "bevel") {
      bool ok = false;
      const int b = val.toInt(&ok);
      if (ok && b >= 0 && b <= 4) s.bevel = b;
      continue;
    }
    // An unreadable colour keeps the default, so one bad line spoils only its own entry.
    if (!c.isValid()) continue;
    if (key == "face_top") s.faceTop = c;
    else if (key == "face_bottom") s.faceBottom = c;
    else if (key == "pressed_top") s.pressedTop = c;
    else if (key == "pressed_bottom") s.pressedBottom = c;
    else if (key == "text") s.text = c;
    else if (key == "text_disabled") s.textDisabled = c;
    else if (key == "light") s.light = c;
    else if (key == "shadow") s.shadow = c;
  }
  return s;
}

AniButton::AniButton(Game& g, const QString& caption, QWidget* parent) : QPushButton(caption, parent), g_(g) {
  setFont(GameFont("MS Sans Serif", 8, true));
  setFocusPolicy(Qt::StrongFocus);
  SetStyleFile(g.ButtonStyleFile.empty() ? "\\anibtn3D1.ccb" : g.ButtonStyleFile);
}

void AniButton::SetStyleFile(const std::string& styleName) {
  style_ = LoadButtonStyle(QString::fromStdString(g_.GamePath(styleName).string()));
  update();
}

void AniButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool down = isDown() || isChecked();  // a chosen tab stays pressed
  const QRect r = rect();
  QLinearGradient grad(r.topLeft(), r.bottomLeft());
  grad.setColorAt(0, down ? style_.pressedTop : style_.faceTop);
  grad.setColorAt(1, down ? style_.pressedBottom : style_.faceBottom);
  p.fillRect(r, grad);
  // Each pass draws one outline a pixel further in: on a button 100 wide, pass 0 spans columns 0
  // to 99 and pass 1 columns 1 to 98. Swapping light and shadow makes a pressed button look
  // sunken.
  for (int i = 0; i < style_.bevel; ++i) {
    p.setPen(down ? style_.shadow : style_.light);
    p.drawLine(i, i, r.width() - 1 - i, i);
    p.drawLine(i, i, i, r.height() - 1 - i);
    p.setPen(down ? style_.light : style_.shadow);
    p.drawLine(i, r.height() - 1 - i, r.width() - 1 - i, r.height() - 1 - i);
    p.drawLine(r.width() - 1 - i, i, r.width() - 1 - i, r.height() - 1 - i);
  }
  p.setPen(isEnabled() ? style_.text : style_.textDisabled);
  p.setFont(font());
  QRect tr = r;
  if (down) tr.translate(1, 1);
  p.drawText(tr, Qt::AlignCenter | Qt::TextShowMnemonic, text());
  if (hasFocus()) {
    p.setPen(QPen(style_.light, 1, Qt::DotLine));
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's right and bottom, hence
    // the 3 against the 2: bevel 2 leaves 4 pixels free on each side.
    p.drawRect(r.adjusted(style_.bevel + 2, style_.bevel + 2, -style_.bevel - 3, -style_.bevel - 3));
  }
}

void AniButton::mousePressEvent(QMouseEvent* e) {
  if (sounds_ && e->button() == Qt::LeftButton) PlaySoundEffect(g_, "Bntclck1.wav");
  QPushButton::mousePressEvent(e);
}

void AniButton::mouseReleaseEvent(QMouseEvent* e) {
  // The sound comes before the base handler, which may emit clicked and run whatever is connected
  // to it.
  if (sounds_ && e->button() == Qt::LeftButton) PlaySoundEffect(g_, "Bntclck2.wav");
  QPushButton::mouseReleaseEvent(e);
}

}  // namespace kv::ui
