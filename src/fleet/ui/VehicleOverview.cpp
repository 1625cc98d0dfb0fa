// The vehicle overview Form12: every vessel in one read-only grid.
#include <QHeaderView>
#include <QTableWidget>

#include "fleet/Overview.h"
#include "fleet/ui/VehicleOverview.h"
#include "shell/ui/AniButton.h"
#include "shell/ui/ColonyLink.h"
#include "shell/ui/Fonts.h"
#include "shell/ui/Latin1.h"

namespace kv::ui {

VehicleOverview::VehicleOverview(Game& g, QWidget* parent) : GameDialog(g, 626, 288, parent) {
  setObjectName(FormName(WindowId::VehicleOverview));
  setWindowTitle("Vehicle Overview");
  SetBackdrop(true);
  setAttribute(Qt::WA_DeleteOnClose);
  Grid1 = new QTableWidget(this);
  Grid1->setObjectName("Grid1");
  Grid1->setGeometry(8, 8, 614, 241);
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->verticalHeader()->hide();
  Grid1->horizontalHeader()->hide();
  Grid1->verticalHeader()->setDefaultSectionSize(17);
  Grid1->setFont(GameFont("MS Sans Serif", 7));
  Grid1->setTextElideMode(Qt::ElideNone);
  Grid1->setWordWrap(false);
  Grid1->setStyleSheet("QTableWidget { background: white; color: black; gridline-color: #808080; }"
                       "QTableWidget::item { padding: 0px 1px; }" +
                       DisabledLook("QTableWidget"));
  SSCommand1 = new AniButton(g, "&Close", this);
  SSCommand1->setGeometry(8, 256, 92, 25);
  connect(SSCommand1, &QPushButton::clicked, this, &QWidget::close);

  const auto rows = VehicleOverviewRows(g);
  // Row 0 and column 0 are the fixed header row and column; two blank rows
  // follow the last vessel.
  Grid1->setColumnCount(11);
  Grid1->setRowCount(static_cast<int>(rows.size()) + 3);
  for (int c = 0; c < 11; ++c) {
    Grid1->setColumnWidth(c, kOverviewWidths[c]);
    auto* h = new QTableWidgetItem(kOverviewHeaders[c]);
    h->setBackground(QColor(0xC0, 0xC0, 0xC0));
    Grid1->setItem(0, c, h);
  }
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 11; ++c) {
      auto* it = new QTableWidgetItem(Q(rows[r][c]));
      if (c == 0) it->setBackground(QColor(0xC0, 0xC0, 0xC0));
      Grid1->setItem(r + 1, c, it);
    }
  for (int r = static_cast<int>(rows.size()) + 1; r < Grid1->rowCount(); ++r) {
    auto* it = new QTableWidgetItem();
    it->setBackground(QColor(0xC0, 0xC0, 0xC0));
    Grid1->setItem(r, 0, it);
  }
}

VehicleOverview* OpenVehicleOverview(Game& g) {
  auto* w = new VehicleOverview(g);
  // Over the Vehicles window, which stays in sight, disabled, until it goes.
  ShowOver(w, FindWindow(WindowId::Vehicles), Cover::Opener);
  return w;
}

}  // namespace kv::ui
