// The closing titles: a black screen on which the titles of Kalvoris roll
// slowly upward, over and over, until a key or a click ends them.
#pragma once

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace kv::credits {

struct Line {
  enum Kind { Title, Heading, Name, Gap } kind;
  const char* text;
};

inline const std::vector<Line>& Titles() {
  static const std::vector<Line> lines = {
      {Line::Title, "KALVORIS"},
      {Line::Name, "a new home among the stars"},
      {Line::Gap, ""},
      {Line::Heading, "Game Design"},
      {Line::Name, "The Kalvoris Team"},
      {Line::Gap, ""},
      {Line::Heading, "Programming"},
      {Line::Name, "The Kalvoris Team"},
      {Line::Gap, ""},
      {Line::Heading, "Pictures and Portraits"},
      {Line::Name, "drawn in code by the Kalvoris Team"},
      {Line::Gap, ""},
      {Line::Heading, "Sound Effects"},
      {Line::Name, "synthesised by the Kalvoris Team"},
      {Line::Gap, ""},
      {Line::Heading, "Music"},
      {Line::Name, "composed for General MIDI by the Kalvoris Team"},
      {Line::Gap, ""},
      {Line::Heading, "The Colonists of Plymouth"},
      {Line::Name, "the crew of the ULSA Heavy Transport"},
      {Line::Name, "and the two hundred who slept between the stars"},
      {Line::Gap, ""},
      {Line::Heading, "Built with"},
      {Line::Name, "Qt, SDL2_mixer and free fonts"},
      {Line::Gap, ""},
      {Line::Gap, ""},
      {Line::Name, "Thank you for playing Kalvoris."},
      {Line::Gap, ""},
      {Line::Name, "(press any key or click to close)"},
  };
  return lines;
}

class CreditsWindow : public QWidget {
 public:
  CreditsWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("Credits");
    setWindowTitle("Kalvoris");
    setCursor(Qt::BlankCursor);
    connect(&timer_, &QTimer::timeout, this, [this] {
      offset_ += 1;
      update();
    });
    timer_.start(30);
  }
  // How far the titles have rolled, in pixels.
  int Offset() const { return offset_; }
  void SetOffset(int o) { offset_ = o; }

 protected:
  // Any key but a modifier on its own: Alt, meant for Alt+F4, must not close
  // the titles and leave F4 to the window under them.
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Meta: case Qt::Key_Alt: case Qt::Key_AltGr:
      case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Hyper_L: case Qt::Key_Hyper_R:
      case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_ScrollLock:
        return;
      default: close();
    }
  }
  void mousePressEvent(QMouseEvent*) override { close(); }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int total = Height();
    // The titles start below the bottom edge and roll up; then again.
    const int cycle = total + height();
    int y = height() - (offset_ % cycle);
    for (const Line& l : Titles()) {
      const int h = LineHeight(l.kind);
      if (y + h > 0 && y < height()) {
        p.setFont(FontOf(l.kind));
        p.setPen(l.kind == Line::Title     ? QColor(240, 190, 80)
                 : l.kind == Line::Heading ? QColor(255, 80, 80)
                                           : QColor(230, 230, 230));
        p.drawText(QRect(0, y, width(), h), Qt::AlignCenter, QString::fromLatin1(l.text));
      }
      y += h;
    }
  }

 private:
  static int LineHeight(Line::Kind k) { return k == Line::Title ? 80 : k == Line::Heading ? 34 : k == Line::Gap ? 26 : 28; }
  static QFont FontOf(Line::Kind k) {
    QFont f(k == Line::Title ? "Liberation Serif" : "Liberation Sans");
    f.setPixelSize(k == Line::Title ? 60 : k == Line::Heading ? 22 : 19);
    f.setBold(k != Line::Name);
    return f;
  }
  static int Height() {
    int h = 0;
    for (const Line& l : Titles()) h += LineHeight(l.kind);
    return h;
  }

  QTimer timer_;
  int offset_ = 0;
};

}  // namespace kv::credits
