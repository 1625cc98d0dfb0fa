/*
 * Draws the sector map into an image and lets the colours of that image decide what a click means.
 * ClickAt tests the pixel under the point, redraws the map, floods the sector with light green,
 * writes the sector into the caller's record and has Show refresh the labels. Coordinates are
 * pixels of the drawing, without the border; scale_ turns them into device pixels. Reclick sends a
 * stored sector down the same path.
 */
#include "survey/ui/SectorMapWidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <vector>

#include "fleet/Sectors.h"
#include "survey/SectorDescription.h"
#include "survey/SectorMap.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"
#include "ui/Threed.h"

namespace kv::ui {

namespace {
// These colours are data as well as looks: Fill and ClickAt compare pixels with them exactly.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kDarkGreen = qRgb(0, 128, 0);
const QRgb kLightGreen = qRgb(0, 255, 0);
const QRgb kLightGrey = qRgb(192, 192, 192);

QPixmap Icon(int index) { return Container2Picture(QString("picIcons(%1)").arg(index)); }
}  // namespace

SectorMapWidget::SectorMapWidget(Game& g, SectorFlags& record, std::function<std::string()> body, Style style,
                                 QWidget* parent)
    : QWidget(parent), g_(g), record_(record), body_(std::move(body)), style_(style),
      border_(style == Style::Vehicles ? 2 : 0) {
  setFixedSize(305, 113);
  // Drawn with the screen's pixels, so that the map stays sharp on a 2x screen;
  // clicks and fills take the drawing's own pixels and go through scale_.
  scale_ = PictureScale();
  image_ = QImage(QSize(305 - 2 * border_, 113 - 2 * border_) * scale_, QImage::Format_RGB32);
  image_.setDevicePixelRatio(scale_);
  image_.fill(style_ == Style::Vehicles ? kLightGrey : kBlack);
  setCursor(Qt::PointingHandCursor);
}

void SectorMapWidget::SetOutputs(QLabel* occupant, QLabel* terrain, QLabel* text) {
  occupant_ = occupant;
  terrain_ = terrain;
  text_ = text;
}

void SectorMapWidget::Draw() {
  image_.fill(style_ == Style::Vehicles ? kLightGrey : kBlack);
  QPainter p(&image_);
  // Smoothing would blend colours along the lines, and the exact comparisons with black would miss
  // those pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(kBlack), 1));
  p.setBrush(QColor(kDarkGreen));
  const QPointF centre(image_.width() / (2.0 * scale_), image_.height() / (2.0 * scale_));
  p.drawEllipse(centre, 145.0, 145.0 * 0.33);
  p.setBrush(Qt::NoBrush);
  // Without a border the chart's drawing is 305 wide instead of 301, which moves the centre 2 to
  // the right; two lines end further right there to reach the outline.
  const bool chart = style_ == Style::SolarChart;
  p.drawLine(35, 26, 268, 26);
  p.drawLine(35, 83, chart ? 273 : 268, 83);
  p.drawLine(6, 55, 110, 55);
  p.drawLine(190, 55, chart ? 299 : 297, 55);
  p.drawLine(110, 26, 110, 83);
  p.drawLine(190, 26, 190, 83);
}

// Paints every pixel connected to (x, y) without crossing black (4-connected).
void SectorMapWidget::Fill(int x, int y) {
  x *= scale_;
  y *= scale_;
  if (!image_.rect().contains(x, y)) return;
  const QRgb start = image_.pixel(x, y);
  if (start == kBlack || start == kLightGreen) return;
  // An explicit stack avoids deep recursion. Neighbours are pushed untested and checked when
  // popped; a pixel pushed twice is already light green the second time and is skipped.
  std::vector<QPoint> stack{QPoint(x, y)};
  while (!stack.empty()) {
    const QPoint pt = stack.back();
    stack.pop_back();
    if (!image_.rect().contains(pt)) continue;
    const QRgb c = image_.pixel(pt);
    if (c == kBlack || c == kLightGreen) continue;
    image_.setPixel(pt, kLightGreen);
    stack.emplace_back(pt.x() + 1, pt.y());
    stack.emplace_back(pt.x() - 1, pt.y());
    stack.emplace_back(pt.x(), pt.y() + 1);
    stack.emplace_back(pt.x(), pt.y() - 1);
  }
}

// Leaves the labels alone; they are first filled by a click or by Reclick.
void SectorMapWidget::FirstDrawing() {
  Draw();
  Fill(158, 60);
  record_.Central = kTrue;
  update();
}

void SectorMapWidget::ClickAt(double x, double y) {
  const int px = static_cast<int>(std::lround(x));
  const int py = static_cast<int>(std::lround(y));
  if (!image_.rect().contains(px * scale_, py * scale_)) return;  // outside the drawing area
  const QRgb c = image_.pixel(px * scale_, py * scale_);
  if (c == kBlack || c == kLightGrey) return;  // the outline, a line, the background
  // Redrawing removes the previous highlight; without it every sector clicked so far would stay
  // lit.
  Draw();
  Fill(px, py);
  // The unrounded point decides the sector. Where SectorAt gives nothing, the record keeps its old
  // value.
  if (auto s = SectorAt(x, y)) record_ = SectorFlags::Only(static_cast<int>(*s));
  update();
  Show();
}

void SectorMapWidget::Reclick() {
  if (auto p = ReclickPoint(record_)) ClickAt(p->first, p->second);
}

void SectorMapWidget::Show() {
  const std::string body = body_ ? body_() : std::string();
  auto setIcon = [](QLabel* l, int index) {
    if (l) l->setPixmap(Icon(index));
  };
  auto setText = [this](const QString& t) {
    if (text_) text_->setText(t);
  };
  // Stars and gas giants are answered before the record is read, so no sector is looked up for
  // them.
  if (IsStar(body)) {
    setIcon(occupant_, 18);
    setText("No sector information for a star.");
    return;
  }
  if (IsGasGiant(body)) {
    setIcon(occupant_, 18);
    setText("No sector information for a gas giant.");
    return;
  }
  const auto shown = ShownSector(record_);
  if (!shown) return;
  const SectorView view = SectorMapView(g_, body, kSectorNames[static_cast<int>(*shown)]);
  setIcon(occupant_, view.occupant);
  if (view.terrain >= 0) setIcon(terrain_, view.terrain);
  setText(Q(view.text));
}

void SectorMapWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (border_ > 0) {
    p.fillRect(rect(), QColor(kLightGrey));
    DrawBevel(p, rect().adjusted(0, 0, -1, -1), false, border_);
  }
  p.drawImage(border_, border_, image_);
}

// The chart acts on the press and the Vehicles style on the release, so one click is not handled
// twice.
void SectorMapWidget::mousePressEvent(QMouseEvent* e) {
  if (style_ == Style::SolarChart) ClickAt(e->position().x() - border_, e->position().y() - border_);
}

void SectorMapWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (style_ == Style::Vehicles) ClickAt(e->position().x() - border_, e->position().y() - border_);
}

}  // namespace kv::ui
