/*
 * Builds a fixed set of captioned labels in five panels, then fills them once from the game while
 * the window is being constructed. Each label is entered in labels_ under its name, and the report
 * part finds it again there through L(). Labels for things not yet researched, or tied to the
 * money economy, start hidden and are shown when their condition holds. Nothing updates the
 * figures afterwards, so a later change in the game appears only in a newly opened window.
 */
#include "colony/ui/BaseInfoWindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "colony/ColonyReport.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Threed.h"

namespace kv::ui {

namespace {
QString Num(long long v) { return QString::number(v); }
// Trailing zeros go first and then a bare point: "12.5000" becomes "12.5" and "300.0000" becomes
// "300". The loop stops once the point is gone, so the zeros of 300 itself are kept.
QString Money(Currency c) {
  // A currency value in plain decimal, up to its four places.
  QString s = QString::number(c.ToDouble(), 'f', 4);
  while (s.contains('.') && (s.endsWith('0') || s.endsWith('.'))) s.chop(1);
  return s;
}

// One row per building label, used twice: to place the label and to fill it in. The name must be
// unique, since it is the key in labels_.
struct BuildingLabel {
  const char* name;
  const char* caption;
  // The index of this building in the array from FinishedBuildingCounts, so a wrong code shows
  // another building's number.
  Int16 code;
  // Both count from 1. Column 4, row 1 takes kColumnX[3] and kRowY[0], which puts the label at
  // (405, 24) in the panel.
  int column, row;
  int topic;        // -1 always shown
  bool needsMoney;  // shown only under the money economy
};
constexpr BuildingLabel kBuildingLabels[] = {
    {"Label14", "Habitats:", 5, 1, 1, -1, false},
    {"Label15", "Plantations:", 6, 1, 2, -1, false},
    {"Label16", "Air Generators:", 7, 1, 3, -1, false},
    {"Label17", "Solar Power Plants:", 8, 1, 4, -1, false},
    {"Label18", "Mines:", 11, 1, 5, -1, false},
    {"Label19", "Laboratories:", 12, 2, 1, -1, false},
    {"Label20", "Factories:", 14, 2, 2, -1, false},
    {"Label21", "Space Ports:", 17, 2, 3, -1, false},
    {"Label22", "Storage Bays:", 18, 2, 4, -1, false},
    {"Label27", "Research Centers:", 13, 2, 5, Tech::ResearchCenter, false},
    {"Label23", "Medical Centers:", 19, 3, 1, Tech::MedicalCenter, false},
    {"Label32", "Gun Towers:", 21, 3, 2, Tech::GunTower, false},
    {"Label33", "Energy Shields:", 20, 3, 3, Tech::EnergyShieldBuilding, false},
    {"Label26", "Nuclear Power Plants:", 9, 3, 4, Tech::NuclearPowerPlant, false},
    {"Label25", "Rec. Facilities:", 16, 3, 5, Tech::RecreationFacility, false},
    {"Label24", "Universities:", 15, 4, 1, Tech::University, false},
    {"Label31", "Antimatter Power Plants:", 10, 4, 2, Tech::AntimatterPowerPlant, false},
    {"Label29", "Buisnesses:", 23, 4, 3, Tech::Buisness, true},
    {"Label28", "Commerce Centers:", 22, 4, 4, Tech::CommerceCenter, true},
    {"Label30", "Banks:", 24, 4, 5, Tech::Bank, true},
};
constexpr int kColumnX[] = {16, 136, 255, 405};
constexpr int kRowY[] = {24, 40, 56, 72, 88};
}  // namespace

// The order matters: all labels are created before the report is filled in, because L() uses at(),
// which throws for a name not yet in the map.
BaseInfoWindow::BaseInfoWindow(Game& g, QWidget* parent) : GameDialog(g, 586, 294, parent) {
  setObjectName(FormName(WindowId::BaseInfo));
  setWindowTitle("Base Information");
  SetBackdrop(true);
  setAttribute(Qt::WA_DeleteOnClose);

  auto panel = [&](const char* caption, QRect r) {
    auto* p = new SSPanel(caption, this);
    p->setGeometry(r);
    return p;
  };
  // Positions are relative to the panel passed as on, which also owns the label. A new label must
  // be made through here to be reachable by L().
  auto label = [&](QWidget* on, const char* name, const QString& text, int x, int y, int w = 125) {
    auto* l = new QLabel(text, on);
    l->setObjectName(name);
    l->setFont(GameFont("Arial", 8.25));
    l->setGeometry(x, y, w, 16);
    labels_[name] = l;
    return l;
  };
  auto* colony = panel("Colony", QRect(8, 9, 137, 131));
  auto* people = panel("People", QRect(152, 8, 137, 131));
  auto* res = panel("Resources", QRect(296, 8, 137, 131));
  auto* veh = panel("Vehicles", QRect(440, 8, 137, 131));
  auto* bld = panel("Buildings", QRect(8, 144, 569, 113));
  // Name, planet and sector are written at run time: as wide as the panel
  // allows, so that a long colony name is not cut.
  label(colony, "Label34", "Name: ", 8, 24, 127);
  label(colony, "Label35", "Planet: ", 8, 44, 127);
  label(colony, "Label36", "Sector: ", 8, 64, 127);
  label(people, "Label1", "Total Population:", 8, 24);
  label(people, "Label2", "Employed:", 8, 44);
  label(people, "Label3", "Unemployed:", 8, 64);
  label(people, "Label4", "Happy:", 8, 84);
  label(people, "Label37", "Crime:", 8, 104);
  label(res, "Label5", "", 6, 24, 129);
  label(res, "Label6", "", 6, 44, 129);
  label(res, "Label7", "", 6, 64, 129);
  label(res, "Label8", "", 6, 84, 129);
  // Stays hidden unless MonetaryGovernment is set, when the report below gives it the money line.
  label(res, "Label38", "", 6, 104, 129)->hide();
  label(veh, "Label9", "Probes:", 8, 24);
  label(veh, "Label10", "Transports:", 8, 40);
  label(veh, "Label39", "Escorts:", 8, 56);
  label(veh, "Label12", "Stealth Fighters:", 8, 72);
  label(veh, "Label11", "Carriers:", 8, 88)->hide();
  label(veh, "Label13", "Dreadnoughts:", 8, 104)->hide();
  L("Label12")->hide();
  for (const auto& b : kBuildingLabels) {
    // Column 3 starts at 255 and may be 148 wide, ending at 403, just short of column 4 at 405.
    // Columns 1 and 2 have room for only 118 before the next one begins.
    auto* l = label(bld, b.name, b.caption, kColumnX[b.column - 1], kRowY[b.row - 1], b.column == 3 ? 148 : 118);
    // Buildings with a research topic start hidden; the last loop of the report shows them again.
    if (b.topic >= 0) l->hide();
  }
  auto* close = new AniButton(g, "&Close", this);
  close->setGeometry(8, 264, 92, 25);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  // The report.
  const Colony& c = g.Colonies[g.SelectedColonyFirst()];
  // The stocks, people and buildings come from c, the first colony with the selected name, so with
  // duplicate names the earlier one is reported.
  const TechState& t = g.Technologies;
  L("Label5")->setText("Food: " + Num(c.Food) + " (" + Num(c.FoodSurplus) + " Surplus)");
  L("Label6")->setText("Air: " + Num(c.Air) + " (" + Num(c.AirSurplus) + " Surplus)");
  L("Label7")->setText("Ore: " + Num(c.Ore) + " (" + Num(c.OreSurplus) + " Surplus)");
  L("Label8")->setText("Power: " + Num(c.Power) + " (" + Num(c.PowerSurplus) + " Surplus)");
  if (IsTrue(g.MonetaryGovernment)) {
    // Money is a whole number while the surplus is a Currency, which can have decimals: 500 and
    // 12.5 give "Money: 500 (12.5 Surplus)".
    L("Label38")->setText("Money: " + Num(g.Money) + " (" + Money(g.MoneySurplus) + " Surplus)");
    L("Label38")->show();
  }
  L("Label39")->setVisible(t.Researched(Tech::Escort));
  if (t.Researched(Tech::StealthFighter)) L("Label12")->show();
  if (t.Researched(Tech::Carrier)) L("Label11")->show();
  if (t.Researched(Tech::Dreadnought)) L("Label13")->show();
  // The vessels are looked up by the colony's name, not by its index. Hidden vessel labels get
  // their text as well, so visibility and content stay independent.
  const std::string& here = g.SelectedColonyName;
  L("Label9")->setText("Probes: " + Num(DockedIdle(g, VesselKind::Probe, here)));
  L("Label10")->setText("Transports: " + Num(DockedIdle(g, VesselKind::Transport, here)));
  L("Label12")->setText("Stealth Fighters: " + Num(DockedIdle(g, VesselKind::StealthFighter, here)));
  L("Label11")->setText("Carriers: " + Num(DockedIdle(g, VesselKind::Carrier, here)));
  L("Label13")->setText("Dreadnoughts: " + Num(DockedIdle(g, VesselKind::Dreadnought, here)));
  L("Label39")->setText("Escorts: " + Num(DockedIdle(g, VesselKind::Escort, here)));
  L("Label1")->setText("Total Population: " + Num(c.People));
  const Employment e = EmploymentOf(c);
  L("Label2")->setText("Employed: " + Num(e.employed));
  L("Label3")->setText("Unemployed: " + Num(e.unemployed));
  L("Label4")->setText("Happy: " + Num(c.Happiness) + "%");
  // Crime has no figure of its own here; its text is derived from Happiness.
  L("Label37")->setText(Q(CrimeText(c.Happiness)));
  // Counted once for the whole table, then read by each row's code.
  const auto counts = FinishedBuildingCounts(c);
  const bool shield2 = t.Researched(Tech::EnergyShield2Building);
  for (const auto& b : kBuildingLabels) {
    QString caption = b.caption;
    // Only the caption changes with the second shield technology; the count still comes from the
    // same code.
    if (b.code == Tile::EnergyShield && shield2) caption = "Energy Shield 2:";
    L(b.name)->setText(caption + " " + Num(counts[static_cast<std::size_t>(b.code)]));
    // Rows with topic -1 are already visible and skip this test. The others need their topic
    // researched, and those with needsMoney also need the money economy: a researched bank stays
    // hidden without it.
    if (b.topic >= 0 && t.Researched(b.topic) && (!b.needsMoney || IsTrue(g.MonetaryGovernment))) L(b.name)->show();
  }
  L("Label34")->setText("Name: " + Q(c.Name));
  L("Label35")->setText("Planet: " + Q(c.Planet));
  L("Label36")->setText("Sector: " + Q(SectorLabelName(c.Sector)));
}

BaseInfoWindow* OpenBaseInfo(Game& g) {
  // Allocated on the heap because WA_DeleteOnClose deletes the window after it closes. The
  // returned pointer must not be used past that point.
  auto* w = new BaseInfoWindow(g);
  // Over the colony screen, which stays in sight, disabled, until it goes.
  ShowOverColonyScreen(w, g, Cover::Opener);
  return w;
}

}  // namespace kv::ui
