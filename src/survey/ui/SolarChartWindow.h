// The Solar Chart Form8: the star and its eleven bodies in a list; for the
// chosen body its name, picture and description, and below them the body's
// sector map with the chosen sector's icons and text. Opened from the colony
// screen, which stays disabled with automatic turns stopped until "&Close".
#pragma once

#include <QLabel>

#include "ui/GameDialog.h"

class QListWidget;
class QPlainTextEdit;
class QTimer;

namespace kv::ui {

class AniButton;
class SSPanel;
class SectorMapWidget;

class SolarChartWindow : public GameDialog {
  Q_OBJECT
 public:
  explicit SolarChartWindow(Game& g, QWidget* parent = nullptr);

  // The chart's selected sector; lives and dies with the window.
  SectorFlags ChartSector;

  QLabel* planetCaption_ = nullptr;  // Label1: "Planet:"
  QLabel* bodyNameLabel_ = nullptr;  // Label2: the chosen body's name
  QLabel* descriptionCaption_ = nullptr;  // Label3: "Description:"
  QListWidget* bodyList_ = nullptr;  // List1
  QLabel* bodyPicture_ = nullptr;  // Image1: the body's picture
  QPlainTextEdit* descriptionText_ = nullptr;  // Label4: the body's description
  SSPanel* regionPanel_ = nullptr;  // SSPanel1: "Region Explored:"
  SectorMapWidget* sectorMap_ = nullptr;  // Picture2
  QLabel* occupantIcon_ = nullptr;  // Picture8: occupant icon, over
  QLabel* terrainIcon_ = nullptr;  // Image33: the terrain icon
  QLabel* sectorText_ = nullptr;  // Label30: the sector's text
  AniButton* closeButton_ = nullptr;  // SSCommand9: "&Close"
  QLabel* colourCarrier_ = nullptr;  // Picture1: the one-pixel colour-table carrier
  QTimer* raiseTimer_ = nullptr;  // Timer1

  // bodyList_'s Click: name, picture and description of the chosen body, then the
  // flagged sector pressed again on the map.
  void ListClick();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  bool closed_ = false;
};

// The colony screen's "&Solar Chart": a fresh chart, loaded, shown in front of
// BGScene, with the colony screen held. An open chart is only brought forward.
SolarChartWindow* OpenSolarChart(Game& g);

}  // namespace kv::ui
