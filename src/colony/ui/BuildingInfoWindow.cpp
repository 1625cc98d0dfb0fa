/*
 * Shows what is known about the building on the selected tile: its effect, maintenance, cost,
 * description and picture. The constructor lays out empty labels and then fills them once from
 * BuildingInfoFor, so SelectedTile and the selected colony must be set before the window is
 * created. It can be opened over the colony screen or run modally.
 */
#include "colony/ui/BuildingInfoWindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "colony/BuildingInfo.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"

namespace kv::ui {

namespace {
// Gives a bold white line without text; the parent owns it. The size is the font's, while the
// height comes from the rectangle.
QLabel* Line(QWidget* parent, const QRect& r, double size) {
  auto* l = new QLabel(parent);
  l->setGeometry(r);
  l->setFont(GameFont("Arial", size, true));
  l->setStyleSheet("QLabel { color: white; background: transparent; }");
  return l;
}
}  // namespace

BuildingInfoWindow::BuildingInfoWindow(Game& g, QWidget* parent) : GameDialog(g, 380, 250, parent) {
  setObjectName(FormName(WindowId::BuildingInfo));
  setWindowTitle("Building Information");
  SetBackdrop(true);
  setAttribute(Qt::WA_DeleteOnClose);
  nameLabel_ = Line(this, QRect(10, 8, 360, 18), 9.75);
  nameLabel_->setText("Building:");
  picture_ = new QLabel(this);
  picture_->setGeometry(10, 32, 57, 57);
  effectLabel_ = Line(this, QRect(76, 34, 296, 16), 8.25);
  maintenanceLabel_ = Line(this, QRect(76, 52, 296, 16), 8.25);
  costLabel_ = Line(this, QRect(76, 70, 296, 16), 8.25);
  auto* heading = Line(this, QRect(10, 98, 200, 16), 8.25);
  heading->setText("Description:");
  descriptionLabel_ = new QLabel(this);
  descriptionLabel_->setGeometry(10, 116, 360, 92);
  descriptionLabel_->setWordWrap(true);
  descriptionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  descriptionLabel_->setFont(GameFont("Arial", 8.25));
  descriptionLabel_->setStyleSheet("QLabel { background: white; color: black; border: 1px solid #808080; padding: 2px; }");
  doneButton_ = new AniButton(g, "&Done", this);
  doneButton_->setGeometry(10, 216, 92, 25);
  connect(doneButton_, &QPushButton::clicked, this, &QWidget::close);

  const Colony& c = g.Colonies[g.SelectedColonyLast()];
  // When there is no information for the tile, the window still opens, with only the "Building:"
  // and "Description:" headings and blank fields.
  if (auto info = BuildingInfoFor(g, c, g.SelectedTile)) {
    nameLabel_->setText(Q(info->building));
    effectLabel_->setText(Q(info->effect));
    maintenanceLabel_->setText(Q(info->maintenance));
    costLabel_->setText(Q(info->cost));
    descriptionLabel_->setText(Q(info->description));
    const QPixmap pic = ContainerPicture(Q(info->picture));
    picture_->setPixmap(pic);
    // The label takes the picture's own size in place of the 57 by 57 set above, so a picture of
    // another size is not cut.
    picture_->resize(PictureSize(pic));
  }
}

BuildingInfoWindow* ShowBuildingInfo(Game& g) {
  // Created with new because WA_DeleteOnClose deletes it after closing; callers may use the
  // returned pointer only while the window is open.
  auto* w = new BuildingInfoWindow(g);
  // Over the colony screen, which stays in sight, disabled, until it goes.
  ShowOverColonyScreen(w, g, Cover::Opener);
  return w;
}

void RunBuildingInfo(Game& g) {
  BuildingInfoWindow w(g);
  ExecModal(&w);
}

}  // namespace kv::ui
