/*
 * Builds a fixed-size, frameless black box centred on the screen, paints its red outline and
 * closes it on a mouse press. ShowFarewellBox runs it modally, so its caller waits until the box
 * has gone.
 */
#include "program/ui/Farewell.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "state/Windows.h"
#include "ui/Fonts.h"
#include "ui/GameDialog.h"

namespace kv::ui {

FarewellBox::FarewellBox(Game&, QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(FormName(WindowId::Farewell));
  setWindowTitle("Kalvoris");
  setFixedSize(kWidth, kHeight);
  FillBlack(this);
  setCursor(Qt::PointingHandCursor);

  auto label = [this](const char* name, const QString& text, QRect r) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setFont(GameFont("Arial", 14.25, true));
    l->setStyleSheet("QLabel { color: #ff0000; background: transparent; }");
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setGeometry(r);
    // A click on a label is a click on the box.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
  };
  thanksLabel_ = label("Label1", "Thank you for playing Kalvoris!", QRect(12, 22, kWidth - 24, 62));
  waitingLabel_ = label("Label2", "The colonists of Salamis will be waiting for your return.", QRect(12, 98, kWidth - 24, 80));

  // Without any screen the box is simply not moved. On a 1920 by 1080 screen at the origin it
  // lands at (796, 440).
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (s) {
    const QRect a = s->geometry();
    move(a.left() + (a.width() - width()) / 2, a.top() + (a.height() - height()) / 2);
  }
}

void FarewellBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  // A 2-pixel outline whose outer edge is the shape's rectangle.
  p.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const QRect r = Shape1();
  // The pen straddles the path, one pixel to each side, hence the inset by 1. Shape1 is 327 by 199
  // at (1, 1), so the path is 325 by 197 at (2, 2).
  p.drawRect(QRect(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2));
}

void FarewellBox::mousePressEvent(QMouseEvent*) { close(); }

void ShowFarewellBox(Game& g) {
  // The box lives on the stack and must not be given WA_DeleteOnClose, which would delete it a
  // second time.
  FarewellBox box(g);
  ExecModal(&box);
}

}  // namespace kv::ui
