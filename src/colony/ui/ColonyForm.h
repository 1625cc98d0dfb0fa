// The colony screen Form1, the hub of the game: one colony at a time with its
// ground map, stocks and docked vessels, the colony list, the nine buttons and
// the watch (one turn, automatic turns, their speed, the turn counter). Its
// first load builds the first world; its unload is the one end of the program.
// One class over four files: ColonyForm.cpp (wiring, load, drawing from the
// state, the turn), ColonyFormLayout.cpp (controls, places, look),
// GroundMapModes.cpp (look, build and destroy) and DemolishAnimation.cpp.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <span>

#include "game/Turn.h"
#include "player/Player.h"
#include "state/Game.h"
#include "ui/ClickLabel.h"
#include "ui/ColonyLink.h"

class QComboBox;
class QScrollBar;
class QTimer;

namespace kv::ui {

class AniButton;

class ColonyForm : public QWidget, public ColonyScreenLink {
  Q_OBJECT
 public:
  // Builds the window; Load() then makes the first world and shows it.
  explicit ColonyForm(Game& g, QWidget* parent = nullptr);
  ~ColonyForm() override;

  // The first load: the first colony's ground, map and stocks, the rival
  // nations, the colony list, the panel; then the window is shown.
  void Load();

  // What the rules ask to be drawn again.
  void Refresh(ScreenPart part) override;
  // DrawColonyMap(ColonyIndex): every tile shows that colony's picture.
  void DrawColonyMap(int colonyIndex) override;
  // RefreshResourcePanel's display: stocks, money, vessels, red marks.
  void RefreshPanel();
  // The colony list from the colonies, and the labels of the colony shown.
  void RefreshColonyList();
  // One turn in the button's or the timer's form; refused (false) while a turn
  // runs, while the colony screen is disabled or while a modal dialog is open.
  bool TakeTurn(TurnForm form);
  // autoTurnButton_'s click and the Escape key: automatic turns on or off.
  void ToggleAutoTurn();
  // The auto-turn timer stopped while a window stands over the screen, and
  // started again when it is given back, only while AutoTurn is -1.
  void StopAutoTurns() override;
  void ResumeAutoTurns() override;
  void ShowLoadedTurns(int turns) override;

  // The steps a turn runs (tests put recording stand-ins in).
  TurnSteps turnSteps = StandardTurnSteps();

  // Controls, by the names the game gives them.
  QLabel* colonyLabel_ = nullptr;  // Label1: "Colony: ..."
  ClickLabel* planetLabel_ = nullptr;  // Label2: "Planet: ...", double click bombards
  QLabel* groundMap_ = nullptr;  // Picture1: the ground-map area
  std::array<ClickLabel*, kTileCount> groundMapPic_{};
  QComboBox* colonyCombo_ = nullptr;  // Combo1
  AniButton* colonyInfoButton_ = nullptr;  // Command3: Colony &Info
  AniButton* buildFacilityButton_ = nullptr;  // Command2: &Build Facility
  AniButton* destroyFacilityButton_ = nullptr;  // Command5: &Destroy Facility
  AniButton* researchButton_ = nullptr;  // Command4: &Research
  AniButton* vehiclesButton_ = nullptr;  // Command7: &Vehicles
  AniButton* solarChartButton_ = nullptr;  // Command8: &Solar Chart
  AniButton* governmentButton_ = nullptr;  // Command9: &Government
  AniButton* eventHistoryButton_ = nullptr;  // AniPushButton1: &Event History
  AniButton* mainMenuButton_ = nullptr;  // Command6: &Main Menu
  QWidget* watchPanel_ = nullptr;  // SSPanel1: the watch
  ClickLabel* oneTurnButton_ = nullptr;  // Image6: one turn
  ClickLabel* autoTurnButton_ = nullptr;  // Image8: automatic turns
  QScrollBar* autoTurnSpeed_ = nullptr;  // HScroll1
  QLabel* turnLabel_ = nullptr;  // Label7: "Turn: N"
  QLabel* offlineLabel_ = nullptr;  // Label16: "THIS COLONY IS OFFLINE"
  QTimer* autoTurnTimer_ = nullptr;  // Timer1

  // The panel: icons and their value labels, in the order colonists, money,
  // food, air, power, ore, probes, transports, escorts, stealth fighters,
  // carriers, dreadnoughts.
  enum Row { Colonists, Money, Food, Air, Power, Ore, Probes, Transports, Escorts, StealthFighters, Carriers,
             Dreadnoughts, RowCount };
  std::array<ClickLabel*, RowCount> icons_{};
  std::array<QLabel*, RowCount> values_{};

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  Game& g_;
  bool loaded_ = false;
  int mapColony_ = -1;  // the colony whose map the tiles show

  Game& game() { return g_; }
  // ColonyFormLayout.cpp: every control in its place, with its font and look.
  void BuildControls();
  void ConnectControls();
  // A handler that works the game refuses to run inside a turn or once the
  // program ends.
  bool Busy() const;
  void ColonyListClick();
  void IconClick(Row row);
  void OpenByButton(WindowId window);
  // The buttons down the right side, each written once: its control, name,
  // caption, top and click. The layout makes them, the connections wire them,
  // and build and destroy mode lock every one of them.
  struct SideButton {
    AniButton* ColonyForm::*button;
    const char* name;
    const char* caption;
    int top;
    void (*click)(ColonyForm&);
  };
  static std::span<const SideButton> SideButtons();
  // Opens that window; true when it is now on the screen.
  bool OpenShown(WindowId window);
  void ShowColonyLabels(int colonyIndex);
  // A value label's number, red for a shortage (ColonyFormLayout.cpp).
  void SetValue(Row row, long long value, bool red = false);

  // The ground map's look, build and destroy modes (GroundMapModes.cpp).
  enum class Mode { Look, Build, Destroy };
  void EnterMode(Mode m);
  void LeaveMode();
  void LockControls(bool locked);
  void SetTileCursors(Mode m);
  void ClearBorders();
  void TilePressed(int tile, Qt::MouseButton button);
  void TileClicked(int tile);
  void TileHovered(int tile);
  // The explosion, then the demolition (DemolishAnimation.cpp).
  void DemolishTile(int colony, int tile);
  bool ValidTarget(int tile) const;
  Mode mode_ = Mode::Look;
};

// The colony screen of the running game (the window by its name), or nullptr
// before there is one.
ColonyForm* TheColonyScreen();

// The main menu's New while no world exists, and a load into a fresh world:
// loads the colony screen once (the first world is built) and shows it.
ColonyForm* StartNewGameScreen(Game& g);

}  // namespace kv::ui
