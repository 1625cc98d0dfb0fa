// The Solar Chart Form8: the star and its eleven bodies in a list; for the
// chosen body its name, picture and description, and below them the body's
// sector map with the chosen sector's icons and text. Opened from the colony
// screen, which stays disabled with automatic turns stopped until "&Close".
#pragma once

#include <QLabel>

#include "shell/ui/GameDialog.h"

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

  QLabel* Label1 = nullptr;  // "Planet:"
  QLabel* Label2 = nullptr;  // the chosen body's name
  QLabel* Label3 = nullptr;  // "Description:"
  QListWidget* List1 = nullptr;
  QLabel* Image1 = nullptr;        // the body's picture
  QPlainTextEdit* Label4 = nullptr;  // the body's description
  SSPanel* SSPanel1 = nullptr;     // "Region Explored:"
  SectorMapWidget* Picture2 = nullptr;
  QLabel* Picture8 = nullptr;  // occupant icon, over
  QLabel* Image33 = nullptr;   // the terrain icon
  QLabel* Label30 = nullptr;   // the sector's text
  AniButton* SSCommand9 = nullptr;  // "&Close"
  QLabel* Picture1 = nullptr;       // the one-pixel colour-table carrier
  QTimer* Timer1 = nullptr;

  // List1's Click: name, picture and description of the chosen body, then the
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
