/*
 * Lets the player pick an idle vessel, a destination and a probe mission or cargo, and sends the
 * vessel off. The constructor builds one Panel for each tab, hidden tabs included, then fills the
 * lists and calls RefreshPanel, which picks the first idle vessel. From then on pos and current
 * say which vessel a panel shows: Step moves them, while CargoStep and Launch use current as the
 * index into the fleet array. The chosen cargo lives in the panel's load and is dropped on a
 * change of tab or vessel or after a launch. The launch rules themselves are called, not kept,
 * here.
 */
#include "fleet/ui/VehiclesWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "fleet/Equipment.h"
#include "fleet/ui/EquipVessels.h"
#include "fleet/ui/VehicleOverview.h"
#include "player/Interaction.h"
#include "survey/ProbeLaunch.h"
#include "survey/ui/SectorMapWidget.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"
#include "ui/Threed.h"

namespace kv::ui {

namespace {

// This array and the two below are indexed by tab number, so they must change together.
const char* kTabCaptions[6] = {"Probe", " Transport", "Carrier", "Escort", "Stealth Fighter", "Dreadnought"};
// The buttons do not stand in tab order: Escort (207) and Stealth Fighter (306) come before
// Carrier (405).
const int kTabLeft[6] = {9, 108, 405, 207, 306, 504};
const int kVehiclePicture[6] = {1, 2, 3, 6, 4, 5};  // picVehicles index of each tab
// The position in this list is cast to CargoResource when amounts are read or changed, so the
// order must match that enum.
const char* kCargoIcons[5] = {"picCargoFood", "picCargoAir", "picCargoPower", "picCargoOre", "picCargoPeople"};

// The label is sized to its first text; whoever changes the text must call adjustSize again or a
// longer one is cut off.
QLabel* PanelLabel(QWidget* parent, const QString& text, int x, int y, double size = 8.25, bool bold = true) {
  auto* l = new QLabel(text, parent);
  l->setFont(GameFont("MS Sans Serif", size, bold));
  l->move(x, y);
  l->adjustSize();
  return l;
}

// Idle vessels of a tab's kind, in array order.
std::vector<int> IdleIndexes(const Game& g, int tab) {
  const Fleet& f = g.PlayerFleet;
  std::vector<int> out;
  // The upper value is the last index in use, inclusive, so -1 means an empty fleet; the size test
  // keeps a larger value within the array. With upper 3 and idle vessels at 0 and 2 the result is
  // {0, 2}.
  auto scan = [&](const auto& arr, Int16 upper) {
    for (int i = 0; i <= upper && i < static_cast<int>(arr.size()); ++i)
      if (IsIdle(arr[static_cast<std::size_t>(i)])) out.push_back(i);
  };
  switch (tab) {
    case kTabProbe: scan(f.Probes, f.ProbeUpper); break;
    case kTabTransport: scan(f.Transports, f.TransportUpper); break;
    case kTabCarrier: scan(f.Carriers, f.CarrierUpper); break;
    case kTabEscort: scan(f.Escorts, f.EscortUpper); break;
    case kTabFighter: scan(f.StealthFighters, f.StealthFighterUpper); break;
    case kTabDreadnought: scan(f.Dreadnoughts, f.DreadnoughtUpper); break;
  }
  return out;
}

// The index must be a valid one of the tab's fleet array. Warships return their location text as
// it comes; only the other three kinds turn a blank colony into "(None)".
std::string BaseText(const Game& g, int tab, int index) {
  const Fleet& f = g.PlayerFleet;
  std::string t;
  switch (tab) {
    case kTabProbe: t = f.Probes[index].Colony; break;
    case kTabTransport: t = f.Transports[index].Colony; break;
    case kTabCarrier: t = f.Carriers[index].Colony; break;
    case kTabEscort: return WarshipLocation(f.Escorts[index]);
    case kTabFighter: return WarshipLocation(f.StealthFighters[index]);
    case kTabDreadnought: return WarshipLocation(f.Dreadnoughts[index]);
  }
  return Trim(t).empty() ? "(None)" : t;
}

// Null for Transport and Carrier, which is how BuildPanel knows to give them no map. The records
// outlive the window, so a map can hold a reference to one.
SectorFlags* MapRecord(int tab) {
  auto& s = VehicleSectors();
  switch (tab) {
    case kTabProbe: return &s.probe;
    case kTabEscort: return &s.escort;
    case kTabFighter: return &s.fighter;
    case kTabDreadnought: return &s.dreadnought;
  }
  return nullptr;
}

}  // namespace

VehicleMapSectors& VehicleSectors() {
  static VehicleMapSectors s;
  return s;
}

VehiclesWindow::VehiclesWindow(Game& g, QWidget* parent) : GameDialog(g, 632, 270, parent) {
  setObjectName(FormName(WindowId::Vehicles));
  setWindowTitle("Vehicles");
  SetBackdrop(true);
  setAttribute(Qt::WA_DeleteOnClose);
  const TechState& t = g.Technologies;

  // All six panels are built whatever has been researched, so later loops may use any panel's
  // widgets without a null test; map and cargo widgets are the exception.
  for (int i = 0; i < 6; ++i) BuildPanel(i, kTabCaptions[i]);
  for (int i = 0; i < 6; ++i) {
    auto* b = new AniButton(g, kTabCaptions[i], this);
    b->SetStyleFile("\\Anibtnve.ccb");
    b->SetClickSounds(false);
    b->setCheckable(true);
    b->setGeometry(kTabLeft[i], 3, 92, 31);
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QPushButton::clicked, this, [this, i] { ClickTab(i); });
    tabs[i] = b;
  }
  // The opening tab is set by hand instead of through ClickTab; it has to agree with CurrentTab,
  // which starts at 0, and with the frame left visible below.
  tabs[kTabProbe]->setChecked(true);
  for (int i = 0; i < 6; ++i)
    if (!VehicleTabShown(t, VehicleTab(i))) tabs[i]->hide();

  closeButton_ = new AniButton(g, "&Close", this);
  closeButton_->setGeometry(9, 238, 92, 25);
  overviewButton_ = new AniButton(g, "&Vehicle Overview", this);
  overviewButton_->setGeometry(105, 238, 119, 25);
  equipButton_ = new AniButton(g, "&Equip Vessels", this);
  equipButton_->setGeometry(228, 238, 92, 25);
  hintLabel_ = new QLabel(this);
  hintLabel_->setGeometry(327, 238, 298, 25);
  hintLabel_->setAlignment(Qt::AlignCenter);
  hintLabel_->setWordWrap(true);
  hintLabel_->setFont(GameFont("Small Fonts", 6.75));
  hintLabel_->setStyleSheet("QLabel { color: white; background: transparent; }");
  hintLabel_->hide();
  hintTimer_ = new QTimer(this);
  hintTimer_->setInterval(3000);
  // Stopping the timer in its own handler makes it run once for each start. The start below only
  // hides a label that is hidden already.
  connect(hintTimer_, &QTimer::timeout, this, [this] {
    hintLabel_->hide();
    hintTimer_->stop();
  });
  hintTimer_->start();
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  connect(overviewButton_, &QPushButton::clicked, this, [this] {
    OpenVehicleOverview(game());
  });
  connect(equipButton_, &QPushButton::clicked, this, [this] {
    // The warships' tabs by their battle type; the probe and transport have none.
    constexpr Int16 kTabShipType[6] = {0, 0, ShipType::Carrier, ShipType::Escort, ShipType::StealthFighter,
                                       ShipType::Dreadnought};
    // A tab number outside the table passes -1, which keeps the class the Equip Vessels window
    // chose on loading.
    OpenEquipVessels(game(), CurrentTab >= 0 && CurrentTab < 6 ? EquipOptionOf(kTabShipType[CurrentTab]) : -1);
  });
  if (!t.Researched(Tech::Escort)) equipButton_->hide();

  // The probe's mission options.
  Panel& pp = panels[kTabProbe];
  spaceProbeOption_ = new SSOption("&Space Probe", pp.frame);
  spaceProbeOption_->setGeometry(144, 88, 110, 16);
  spaceProbeOption_->setFocusPolicy(Qt::ClickFocus);
  surfaceProbeOption_ = new SSOption("Sur&face Probe", pp.frame);
  surfaceProbeOption_->setGeometry(144, 104, 110, 16);
  newColonyOption_ = new SSOption("&New Colony", pp.frame);
  newColonyOption_->setGeometry(144, 120, 110, 16);
  spaceProbeOption_->setChecked(true);

  for (VehicleTab tab : {kTabEscort, kTabFighter, kTabDreadnought})
    if (VehicleTabShown(t, tab)) panels[tab].map->FirstDrawing();
  panels[kTabProbe].map->FirstDrawing();
  // Only the probe's frame starts visible, since all six frames cover the same rectangle.
  for (int i = 0; i < 6; ++i) panels[i].frame->setVisible(i == kTabProbe);

  // Bodies of the lists.
  for (const std::string& b : ProbeDestinations()) pp.list->addItem(Q(b));
  for (int tab : {kTabEscort, kTabFighter, kTabDreadnought})
    for (const std::string& b : WarshipDestinations()) panels[tab].list->addItem(Q(b));
  // For Transport and Carrier this also fills the destination list, which depends on the vessel
  // shown.
  for (int tab = 0; tab < 6; ++tab) RefreshPanel(tab);
  // Choosing a list's first body re-clicks its map's sector.
  for (int tab : {kTabProbe, kTabEscort, kTabFighter, kTabDreadnought}) {
    Panel& p = panels[tab];
    p.list->setCurrentIndex(0);
    // Called directly because no change signal reaches the map here: the first body added is
    // already current, and the connection is made only on the next line. Connecting last also
    // keeps the filling of the lists from clicking the map.
    p.map->Reclick();
    connect(p.list, &QComboBox::currentIndexChanged, this, [this, tab] { panels[tab].map->Reclick(); });
  }
}

VehiclesWindow::~VehiclesWindow() = default;

void VehiclesWindow::BuildPanel(int tab, const QString& caption) {
  Game& g = game();
  Panel& p = panels[tab];
  p.frame = new SSPanel("", this);
  p.frame->setGeometry(9, 39, 601, 193);
  p.picture = new QLabel(p.frame);
  p.picture->setGeometry(6, 6, 130, 100);
  p.picture->setStyleSheet("QLabel { border: 1px solid black; }");
  p.picture->setPixmap(Container2Picture(QString("picVehicles(%1)").arg(kVehiclePicture[tab])));
  // Relies on the three warship tabs having the highest numbers.
  const bool warship = tab >= kTabEscort;
  PanelLabel(p.frame, warship ? "Location:" : "Colony:", 144, 8);
  // The text is a filler that RefreshPanel replaces before the constructor ends.
  p.base = PanelLabel(p.frame, "(Plymouth)", 144, 24, 9.75);
  PanelLabel(p.frame, "To:", 144, 48);
  p.list = new QComboBox(p.frame);
  p.list->setEditable(false);
  p.list->setGeometry(144, 64, 129, 21);
  p.list->setFont(GameFont("MS Sans Serif", 8.25));
  p.back = new QLabel(p.frame);
  p.back->setGeometry(6, 122, 13, 16);
  p.back->setPixmap(Container2Picture("picArrowLeft"));
  // A plain label has no click signal, so the arrows send their mouse events through eventFilter.
  p.back->installEventFilter(this);
  p.forward = new QLabel(p.frame);
  p.forward->setGeometry(125, 122, 13, 16);
  p.forward->setPixmap(Container2Picture("picArrowRight"));
  p.forward->installEventFilter(this);
  p.position = new QLabel("0/0", p.frame);
  p.position->setGeometry(23, 123, 99, 14);
  p.position->setAlignment(Qt::AlignCenter);
  p.position->setFont(GameFont("MS Sans Serif", 8.25, true));
  p.position->setStyleSheet("QLabel { background: white; color: black; border: 1px solid black; }");
  p.launch = new AniButton(g, "&Launch", p.frame);
  p.launch->setGeometry(tab == kTabCarrier ? 24 : 26, 147, 92, 25);
  p.launch->SetClickSounds(false);
  connect(p.launch, &QPushButton::clicked, this, [this, tab] { Launch(tab); });
  (void)caption;
  p.frame->SetCaption("");
  if (SectorFlags* rec = MapRecord(tab)) {
    // The map gets a callback instead of a name, so it reads the body selected at the time it
    // asks.
    QComboBox* list = p.list;
    p.map = new SectorMapWidget(g, *rec, [list] { return S(list->currentText()); },
                                SectorMapWidget::Style::Vehicles, p.frame);
    p.map->move(288, 24);
    p.terrain = new QLabel(p.frame);
    p.terrain->setGeometry(288, 144, 36, 36);
    p.terrain->setAlignment(Qt::AlignCenter);
    p.terrain->setStyleSheet("QLabel { border: 1px solid black; background: black; }");
    p.occupant = new QLabel(p.frame);
    // Same rectangle as the terrain label. It is created later and so lies on top, and its
    // translucent background lets the terrain show through.
    p.occupant->setGeometry(288, 144, 36, 36);
    p.occupant->setAlignment(Qt::AlignCenter);
    p.occupant->setAttribute(Qt::WA_TranslucentBackground);
    p.text = new QLabel(p.frame);
    p.text->setGeometry(325, 144, 268, 36);
    p.text->setWordWrap(true);
    p.text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p.text->setFont(GameFont("Arial", 8.25));
    p.map->SetOutputs(p.occupant, p.terrain, p.text);
  }
  if (tab == kTabTransport || tab == kTabCarrier) BuildCargoRow(tab);
}

void VehiclesWindow::BuildCargoRow(int tab) {
  Panel& p = panels[tab];
  auto* heading = new QLabel("Cargo:", p.frame);
  heading->setGeometry(312, 24, 273, 13);
  heading->setAlignment(Qt::AlignCenter);
  heading->setFont(GameFont("MS Sans Serif", 8.25, true));
  for (int i = 0; i < 5; ++i) {
    auto* icon = new QLabel(p.frame);
    // Icons are 48 pixels apart, from 312 to 504, which puts the total at 552 as the sixth place.
    icon->setGeometry(312 + 48 * i, 40, 36, 36);
    icon->setPixmap(Container2Picture(kCargoIcons[i]));
    icon->setStyleSheet("QLabel { border: 1px solid black; }");
    icon->installEventFilter(this);
    // With tracking on, moves arrive without a pressed button too; eventFilter ignores them unless
    // the icon is held.
    icon->setMouseTracking(true);
    p.cargoIcon[i] = icon;
    auto* amount = new QLabel(p.frame);
    amount->setGeometry(312 + 48 * i, 80, 36, 13);
    amount->setAlignment(Qt::AlignCenter);
    amount->setFont(GameFont("MS Sans Serif", 7));
    p.cargoAmount[i] = amount;
  }
  auto* total = new QLabel(p.frame);
  total->setGeometry(552, 40, 36, 36);
  total->setPixmap(Container2Picture("picCargoTotal"));
  total->setStyleSheet("QLabel { border: 1px solid black; }");
  p.cargoTotal = new QLabel(p.frame);
  p.cargoTotal->setGeometry(tab == kTabTransport ? 549 : 546, 80, 45, 13);
  p.cargoTotal->setAlignment(Qt::AlignCenter);
  p.cargoTotal->setFont(GameFont("MS Sans Serif", 7));
  // Must come last, as it writes to the amount and total labels made above.
  UpdateCargoLabels(tab);
}

// Shows each amount against the limit for one resource, and the sum against five times that limit:
// a limit of 20 would give a total of 100.
void VehiclesWindow::UpdateCargoLabels(int tab) {
  Panel& p = panels[tab];
  const int limit = Limit(tab);
  for (int i = 0; i < 5; ++i)
    p.cargoAmount[i]->setText(QString("%1/%2").arg(CargoAmount(p.load, static_cast<CargoResource>(i))).arg(limit));
  p.cargoTotal->setText(QString("%1/%2").arg(CargoTotal(p.load)).arg(5 * limit));
}

// Resets both cargo panels, whichever tab is shown. It drops the choice only and books nothing
// back to a colony.
void VehiclesWindow::ClearCargo() {
  for (int tab : {kTabTransport, kTabCarrier}) {
    panels[tab].load = Cargo{};
    UpdateCargoLabels(tab);
  }
}

void VehiclesWindow::FillDestinations(int tab) {
  Panel& p = panels[tab];
  Game& g = game();
  // With no idle vessel current may be out of date or index nothing, so the colony is read only
  // when pos is above 0.
  const bool any = p.pos > 0;
  const std::string base = any ? (tab == kTabTransport ? g.PlayerFleet.Transports[p.current].Colony
                                                       : g.PlayerFleet.Carriers[p.current].Colony)
                               : std::string();
  const auto list = tab == kTabTransport ? TransportDestinations(g, base, any) : CarrierDestinations(g, base, any);
  p.list->blockSignals(true);
  p.list->clear();
  for (const auto& d : list) p.list->addItem(Q(d));
  // Starting at "None" makes the player choose a destination before loading, because CargoStep
  // tests for this text.
  p.list->setCurrentIndex(p.list->findText("None"));
  p.list->blockSignals(false);
}

// Counts the idle vessels of a tab and shows the first one.
void VehiclesWindow::RefreshPanel(int tab) {
  Panel& p = panels[tab];
  const auto idle = IdleIndexes(game(), tab);
  if (idle.empty()) {
    p.position->setText("0/0");
    // On the map panels pos and current keep their old values here, so the "0/0" text is what
    // tells Launch that no vessel is left.
    p.base->setText("(None)");
  } else {
    // The selection returns to the first idle vessel each time. With idle vessels at 0, 2 and 5,
    // launching the first leaves "1/2" and current 2.
    p.pos = 1;
    p.current = static_cast<Int16>(idle.front());
    p.position->setText(QString("1/%1").arg(idle.size()));
    p.base->setText(Q(BaseText(game(), tab, p.current)));
  }
  p.base->adjustSize();
  if (tab == kTabTransport || tab == kTabCarrier) {
    // Has to precede FillDestinations, which would otherwise look up a colony through a stale
    // index.
    if (idle.empty()) p.pos = 0;
    FillDestinations(tab);
  }
}

void VehiclesWindow::ClickTab(int tab) {
  for (int i = 0; i < 6; ++i) {
    panels[i].frame->setVisible(i == tab);
    // The buttons are checkable and toggle on a click, so a click on the active tab would uncheck
    // it if its state were not set again here.
    tabs[i]->setChecked(i == tab);
  }
  panels[tab].frame->raise();
  ClearCargo();
  CurrentTab = tab;
}

// Moves to the next or previous idle vessel. The result in met is -2 when the arrow does nothing,
// another negative value when no vessel is to be shown, and otherwise the fleet index whose base
// is displayed.
void VehiclesWindow::Step(int tab, bool forward) {
  Panel& p = panels[tab];
  Fleet& f = game().PlayerFleet;
  auto step = [&](const auto& arr, Int16 upper) {
    return forward ? StepForward(arr, upper, p.pos, p.current) : StepBack(arr, p.pos, p.current);
  };
  int met = -2;
  switch (tab) {
    case kTabProbe: met = step(f.Probes, f.ProbeUpper); break;
    case kTabTransport: met = step(f.Transports, f.TransportUpper); break;
    case kTabCarrier: met = step(f.Carriers, f.CarrierUpper); break;
    case kTabEscort: met = step(f.Escorts, f.EscortUpper); break;
    case kTabFighter: met = step(f.StealthFighters, f.StealthFighterUpper); break;
    case kTabDreadnought: met = step(f.Dreadnoughts, f.DreadnoughtUpper); break;
  }
  if (met == -2) return;  // the arrow does nothing at this position
  const int n = static_cast<int>(IdleIndexes(game(), tab).size());
  p.base->setText(met >= 0 ? Q(BaseText(game(), tab, met)) : QString("(None)"));
  p.base->adjustSize();
  p.position->setText(n == 0 ? QString("0/0") : QString("%1/%2").arg(p.pos).arg(n));
  if (tab == kTabTransport || tab == kTabCarrier) {
    FillDestinations(tab);
    // The cargo was chosen against the previous vessel's colony, and the new vessel may stand at
    // another one.
    ClearCargo();
  }
}

void VehiclesWindow::CargoStep(int tab, int icon, int button) {
  Panel& p = panels[tab];
  const Fleet& f = game().PlayerFleet;
  const std::string& base = tab == kTabTransport ? f.Transports[p.current].Colony : f.Carriers[p.current].Colony;
  // The kv:: is needed, as the member function of the same name hides the free one. The last
  // argument says whether a destination has been chosen.
  const CargoStepResult r = kv::CargoStep(game(), p.load, static_cast<CargoResource>(icon), button,
                                          static_cast<Int16>(Limit(tab)), base, p.list->currentText() != "None");
  if (r == CargoStepResult::Hint) {
    hintLabel_->setText("Select a destination before you load cargo into Transports/Carriers");
    hintLabel_->show();
    // Starting a running timer begins its interval again, so each refusal keeps the hint up for a
    // full 3 seconds.
    hintTimer_->start();
  }
  // Any result but Done ends the hold, so further mouse movement does not repeat the refused step
  // until the icon is pressed again.
  if (r != CargoStepResult::Done) p.held[icon] = false;
  UpdateCargoLabels(tab);
}

// Hands the panel's vessel, destination and cargo or mission to the launch function of its kind.
// With no idle vessel the index is -1; only the probe tab answers that case here, the others pass
// it on.
void VehiclesWindow::Launch(int tab) {
  Game& g = game();
  Panel& p = panels[tab];
  const bool none = p.position->text() == "0/0";
  const int vessel = none ? -1 : p.current;
  const std::string dest = S(p.list->currentText());
  try {
    switch (tab) {
      case kTabProbe: {
        if (none) {
          ShowMessage(g, 0, "There are no Probes left.", "picNada");
          return;
        }
        // The three options exclude one another, so New Colony is what remains when neither of the
        // first two is checked.
        const ProbeMission m = spaceProbeOption_->isChecked()   ? ProbeMission::SpaceProbe
                               : surfaceProbeOption_->isChecked() ? ProbeMission::SurfaceProbe
                                                      : ProbeMission::NewColony;
        LaunchProbe(g, vessel, m, dest, VehicleSectors().probe);
        break;
      }
      case kTabTransport:
      case kTabCarrier: {
        // After a launch the cargo rows are cleared, so the next launch cannot
        // send the same goods again without a stock test.
        const LaunchResult r =
            tab == kTabTransport ? LaunchTransport(g, vessel, dest, p.load) : LaunchCarrier(g, vessel, dest, p.load);
        if (r == LaunchResult::Launched) ClearCargo();
        break;
      }
      default: {
        const WarshipClass k = tab == kTabEscort ? WarshipClass::Escort
                               : tab == kTabFighter ? WarshipClass::StealthFighter : WarshipClass::Dreadnought;
        SectorFlags* rec = MapRecord(tab);
        if (LaunchWarship(g, k, vessel, dest, *rec) == LaunchResult::Launched) {
          // Blocking the signals sets the list back to "Tempus" without clicking the map again.
          p.list->blockSignals(true);
          p.list->setCurrentIndex(p.list->findText("Tempus"));
          p.list->blockSignals(false);
        }
        break;
      }
    }
  } catch (const GameEnded&) {
    // Once the game has ended the panel is left alone; the refresh below is skipped.
    return;
  }
  // Runs after a refused launch too, so a panel at "3/4" goes back to "1/4".
  RefreshPanel(tab);
}

// One filter serves the arrows and cargo icons of all panels and finds the panel by comparing the
// widget. Returning true consumes the event.
bool VehiclesWindow::eventFilter(QObject* o, QEvent* e) {
  for (int tab = 0; tab < 6; ++tab) {
    Panel& p = panels[tab];
    if (e->type() == QEvent::MouseButtonRelease && (o == p.back || o == p.forward)) {
      Step(tab, o == p.forward);
      return true;
    }
    for (int i = 0; i < 5; ++i) {
      // Panels without a cargo row have null icons and are passed over.
      if (o != p.cargoIcon[i] || !p.cargoIcon[i]) continue;
      // The second press of a quick pair arrives as a double click: a press too.
      if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        const auto* me = static_cast<QMouseEvent*>(e);
        const int button = me->button() == Qt::LeftButton ? 1 : me->button() == Qt::RightButton ? 2 : 0;
        // Set before the step, because CargoStep clears it again when the step is refused.
        p.held[i] = true;
        CargoStep(tab, i, button);
        return true;
      }
      if (e->type() == QEvent::MouseMove && p.held[i]) {
        const auto b = static_cast<QMouseEvent*>(e)->buttons();
        // Moving over a held icon repeats the step with each move event. The comparison is with
        // the whole set of pressed buttons, so left and right together count as 0.
        CargoStep(tab, i, b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 0);
        return true;
      }
      if (e->type() == QEvent::MouseButtonRelease) {
        p.held[i] = false;
        return true;
      }
    }
  }
  return GameDialog::eventFilter(o, e);
}

void VehiclesWindow::closeEvent(QCloseEvent* e) {
  // The resource panel is redrawn at the first close event only.
  if (!closed_) {
    closed_ = true;
    RefreshScreen(game(), ScreenPart::ResourcePanel);
  }
  GameDialog::closeEvent(e);
}

// Closing deletes the window, so the returned pointer ends with it.
VehiclesWindow* OpenVehicles(Game& g) {
  auto* w = new VehiclesWindow(g);
  // Over the backdrop, which hides the colony screen (disabled meanwhile).
  ShowOverColonyScreen(w, g, Cover::Backdrop);
  return w;
}

}  // namespace kv::ui
