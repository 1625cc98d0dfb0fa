#include "colony/ui/BuildingInfoWindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "colony/BuildingInfo.h"
#include "shell/ui/AniButton.h"
#include "shell/ui/Fonts.h"
#include "shell/ui/Pictures.h"
#include "shell/ui/Registry.h"
#include "shell/ui/ColonyLink.h"
#include "shell/ui/Latin1.h"

namespace kv::ui {

namespace {
QLabel* Line(QWidget* parent, const QRect& r, double size) {
  auto* l = new QLabel(parent);
  l->setGeometry(r);
  l->setFont(GameFont("Arial", size, true));
  l->setStyleSheet("QLabel { color: white; background: transparent; }");
  return l;
}
}  // namespace

BuildingInfoWindow::BuildingInfoWindow(Game& g, QWidget* parent) : GameDialog(g, 380, 250, parent) {
  setObjectName("Form16");
  setWindowTitle("Building Information");
  SetBackdrop(true);
  setAttribute(Qt::WA_DeleteOnClose);
  Label1 = Line(this, QRect(10, 8, 360, 18), 9.75);
  Label1->setText("Building:");
  Picture1 = new QLabel(this);
  Picture1->setGeometry(10, 32, 57, 57);
  Label2 = Line(this, QRect(76, 34, 296, 16), 8.25);
  Label3 = Line(this, QRect(76, 52, 296, 16), 8.25);
  Label4 = Line(this, QRect(76, 70, 296, 16), 8.25);
  auto* heading = Line(this, QRect(10, 98, 200, 16), 8.25);
  heading->setText("Description:");
  Label5 = new QLabel(this);
  Label5->setGeometry(10, 116, 360, 92);
  Label5->setWordWrap(true);
  Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label5->setFont(GameFont("Arial", 8.25));
  Label5->setStyleSheet("QLabel { background: white; color: black; border: 1px solid #808080; padding: 2px; }");
  doneButton_ = new AniButton(g, "&Done", this);
  doneButton_->setGeometry(10, 216, 92, 25);
  connect(doneButton_, &QPushButton::clicked, this, &QWidget::close);

  const Colony& c = g.Colonies[g.SelectedColonyLast()];
  if (auto info = BuildingInfoFor(g, c, g.SelectedTile)) {
    Label1->setText(Q(info->building));
    Label2->setText(Q(info->effect));
    Label3->setText(Q(info->maintenance));
    Label4->setText(Q(info->cost));
    Label5->setText(Q(info->description));
    const QPixmap pic = ContainerPicture(Q(info->picture));
    Picture1->setPixmap(pic);
    Picture1->resize(PictureSize(pic));
  }
}

BuildingInfoWindow* ShowBuildingInfo(Game& g) {
  auto* w = new BuildingInfoWindow(g);
  // Over the colony screen, which stays in sight, disabled, until it goes.
  ShowOverColonyScreen(w, g, Cover::Opener);
  return w;
}

void RunBuildingInfo(Game& g) {
  BuildingInfoWindow w(g);
  ExecModal(&w);
}

namespace {
KV_REGISTER_WINDOW("Form16", [](Game& g) { ShowBuildingInfo(g); });
}

}  // namespace kv::ui
