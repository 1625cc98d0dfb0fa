// The clickable sector map of a body: the ellipse parted into seven sectors,
// the clicked sector filled light green, its icons and description shown.
// One widget serves the Vehicles window's four panels and the Solar Chart.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "state/Game.h"

class QLabel;

namespace kv::ui {

class SectorMapWidget : public QWidget {
  Q_OBJECT
 public:
  enum class Style { Vehicles, SolarChart };
  // record: the panel's sector record, written by clicks. body: the panel
  // list's current text.
  SectorMapWidget(Game& g, SectorFlags& record, std::function<std::string()> body, Style style,
                  QWidget* parent = nullptr);

  // The labels the map fills: occupant icon over terrain icon, and the text.
  void SetOutputs(QLabel* occupant, QLabel* terrain, QLabel* text);
  // The load's first drawing: Central highlighted and added to the record.
  void FirstDrawing();
  // The map click at a point of the drawing area.
  void ClickAt(double x, double y);
  // The list's click: re-selects the first flagged sector.
  void Reclick();
  // The drawing, at the screen's device pixel ratio (PictureScale).
  const QImage& Image() const { return image_; }
  // Offset of the drawing area inside the widget (the sunken border).
  int Border() const { return border_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void Draw();
  void Fill(int x, int y);
  void Show();

  Game& g_;
  SectorFlags& record_;
  std::function<std::string()> body_;
  Style style_;
  int border_;
  int scale_ = 1;  // device pixels per pixel of the drawing
  QImage image_;
  QLabel* occupant_ = nullptr;
  QLabel* terrain_ = nullptr;
  QLabel* text_ = nullptr;
};

}  // namespace kv::ui
