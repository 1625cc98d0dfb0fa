// The vehicle overview Form12: every vessel in one read-only grid.
#include <QHeaderView>
#include <QTableWidget>

#include "fleet/Overview.h"
#include "fleet/ui/VehicleOverview.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"

namespace kv::ui {

// The grid is filled once, here, and does not follow later changes to the fleet; reopening the
// window builds a new one.
VehicleOverview::VehicleOverview(Game& g, QWidget* parent) : GameDialog(g, 626, 288, parent) {
  setObjectName(FormName(WindowId::VehicleOverview));
  setWindowTitle("Vehicle Overview");
  SetBackdrop(true);
  setAttribute(Qt::WA_DeleteOnClose);
  vesselGrid_ = new QTableWidget(this);
  vesselGrid_->setObjectName("Grid1");
  vesselGrid_->setGeometry(8, 8, 614, 241);
  vesselGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vesselGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Qt's own headers are hidden because row 0 and column 0 of the grid take their place.
  vesselGrid_->verticalHeader()->hide();
  vesselGrid_->horizontalHeader()->hide();
  vesselGrid_->verticalHeader()->setDefaultSectionSize(17);
  vesselGrid_->setFont(GameFont("MS Sans Serif", 7));
  vesselGrid_->setTextElideMode(Qt::ElideNone);
  vesselGrid_->setWordWrap(false);
  vesselGrid_->setStyleSheet("QTableWidget { background: white; color: black; gridline-color: #808080; }"
                       "QTableWidget::item { padding: 0px 1px; }" +
                       DisabledLook("QTableWidget"));
  closeButton_ = new AniButton(g, "&Close", this);
  closeButton_->setGeometry(8, 256, 92, 25);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

  const auto rows = VehicleOverviewRows(g);
  // Row 0 and column 0 are the fixed header row and column; two blank rows
  // follow the last vessel.
  vesselGrid_->setColumnCount(11);
  // The size must be set before the cells, as setItem ignores positions outside the grid. Five
  // vessels give 8 rows: the header, rows 1 to 5, and blank rows 6 and 7.
  vesselGrid_->setRowCount(static_cast<int>(rows.size()) + 3);
  for (int c = 0; c < 11; ++c) {
    vesselGrid_->setColumnWidth(c, kOverviewWidths[c]);
    auto* h = new QTableWidgetItem(kOverviewHeaders[c]);
    h->setBackground(QColor(0xC0, 0xC0, 0xC0));
    // The table takes ownership of each item it is given.
    vesselGrid_->setItem(0, c, h);
  }
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 11; ++c) {
      auto* it = new QTableWidgetItem(Q(rows[r][c]));
      if (c == 0) it->setBackground(QColor(0xC0, 0xC0, 0xC0));
      // Vessel r goes one row lower because of the header row.
      vesselGrid_->setItem(r + 1, c, it);
    }
  // Blank rows need an item in column 0 only, to carry the grey; their other cells stay empty.
  // Without vessels these are rows 1 and 2.
  for (int r = static_cast<int>(rows.size()) + 1; r < vesselGrid_->rowCount(); ++r) {
    auto* it = new QTableWidgetItem();
    it->setBackground(QColor(0xC0, 0xC0, 0xC0));
    vesselGrid_->setItem(r, 0, it);
  }
}

// The pointer is good only until the window closes, since closing deletes it.
VehicleOverview* OpenVehicleOverview(Game& g) {
  auto* w = new VehicleOverview(g);
  // Over the Vehicles window, which stays in sight, disabled, until it goes.
  ShowOver(w, FindWindow(WindowId::Vehicles), Cover::Opener);
  return w;
}

}  // namespace kv::ui
