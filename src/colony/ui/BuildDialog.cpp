#include "colony/ui/BuildDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>

#include "colony/Building.h"
#include "shell/Interaction.h"
#include "shell/ui/AniButton.h"
#include "shell/ui/Backdrop.h"
#include "shell/ui/Fonts.h"
#include "shell/ui/Pictures.h"
#include "shell/ui/ColonyLink.h"
#include "shell/ui/Threed.h"
#include "shell/ui/Latin1.h"

namespace kv::ui {

namespace {

QLabel* WhiteLabel(const QString& text, QWidget* parent, const QRect& r) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(r);
  l->setFont(GameFont("MS Sans Serif", 8.25, true));
  l->setStyleSheet("QLabel { color: white; background: transparent; }");
  return l;
}

void Colour(QLabel* l, bool red) {
  l->setStyleSheet(QString("QLabel { color: %1; background: transparent; }")
                       .arg(red ? QBColor(12).name() : QBColor(0).name()));
}
}  // namespace

BuildDialog::BuildDialog(Game& g, QWidget* parent) : GameDialog(g, 478, 236, parent) {
  setObjectName("Form4");
  setWindowTitle("Build A Building");
  SetBackdrop(true);

  WhiteLabel("Buildings:", this, QRect(10, 8, 150, 16));
  List1 = new QListWidget(this);
  List1->setGeometry(10, 24, 150, 202);
  List1->setFont(GameFont("Arial", 8.25));
  Label1 = WhiteLabel("None", this, QRect(170, 8, 298, 16));
  Image1 = new QLabel(this);
  Image1->setGeometry(170, 26, 57, 57);
  WhiteLabel("Description:", this, QRect(236, 26, 200, 16));
  Text1 = new QLabel(this);
  Text1->setGeometry(236, 42, 232, 92);
  Text1->setWordWrap(true);
  Text1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Text1->setFont(GameFont("Small Fonts", 6.75));
  Text1->setStyleSheet("QLabel { background: white; color: black; border: 1px solid #808080; padding: 2px; }");

  SSPanel1 = new SSPanel("Resources Needed:", this);
  SSPanel1->setGeometry(170, 142, 298, 48);
  auto costLabel = [&](const QString& t) {
    auto* l = new QLabel(t, SSPanel1);
    l->setFont(GameFont("Arial", 8.25, true));
    l->resize(70, 16);
    return l;
  };
  Label3 = costLabel("Ore: None");
  Label4 = costLabel("Power: None");
  Label5 = costLabel("Air: None");
  Label7 = costLabel("Money: 25");
  Command1 = new AniButton(g, "&Build Building", this);
  Command1->setGeometry(170, 201, 110, 25);
  Command2 = new AniButton(g, "&Cancel", this);
  Command2->setGeometry(290, 201, 92, 25);
  connect(Command1, &QPushButton::clicked, this, [this] { Build(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(List1, &QListWidget::currentRowChanged, this, [this] { ListClick(); });

  Image1->setPixmap(ContainerPicture("Habitat"));
  // The money layout: under the money economy with Commercialization invented
  // the money price is shown too.
  const int y = 24;
  if (g.Technologies.Researched(Tech::Commercialization) && IsTrue(g.MonetaryGovernment)) {
    Label3->move(240 / 15, y);
    Label4->move(1320 / 15, y);
    Label5->move(2640 / 15, y);
    Label7->move(3600 / 15, y);
    Label7->show();
  } else {
    Label7->hide();
    Label3->move(480 / 15, y);
    Label4->move(2040 / 15, y);
    Label5->move(3720 / 15, y);
  }
  Text1->setText("Select a building to build.");
  for (const auto* item : BuildableItems(g.Technologies)) List1->addItem(Q(item->name));
  if (List1->count() > 0) List1->setCurrentRow(0);

  // The dialog closes when another program takes the focus (never because one
  // of the game's own boxes opens over it).
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive && isVisible()) close();
  });
}

BuildDialog::~BuildDialog() = default;

void BuildDialog::ListClick() {
  Game& g = game();
  const Colony& c = g.Colonies[g.SelectedColonyLast()];
  const auto* cur = List1->currentItem();
  const CatalogueItem* item = cur ? CatalogueItemByName(cur->text().toStdString()) : nullptr;
  if (!item) return;
  const CostWarnings w = CostWarningsFor(*item, c, g.Money);
  Colour(Label3, w.ore);
  Colour(Label4, w.power);
  Colour(Label5, w.air);
  Colour(Label7, w.money);
  Image1->setPixmap(ContainerPicture(Q(item->picture)));
  Text1->setText(Q(item->description));
  Label3->setText(QString("Ore: %1").arg(item->ore));
  Label4->setText(QString("Power: %1").arg(item->power));
  Label5->setText(QString("Air: %1").arg(item->air));
  Label1->setText(Q(item->name));
}

void BuildDialog::Build() {
  Game& g = game();
  const auto* cur = List1->currentItem();
  try {
    if (!BuildBuilding(g, cur ? cur->text().toStdString() : std::string())) return;
    built = true;
    RefreshScreen(g, ScreenPart::ResourcePanel);
    RefreshScreen(g, ScreenPart::ColonyMap);
  } catch (const GameEnded&) {
  }
  close();
}

void BuildDialog::Cancel() {
  game().BuildMode = kFalse;
  close();
}

void BuildDialog::closeEvent(QCloseEvent* e) {
  // However it closes, the colony screen is enabled (the keys come back to it
  // when the modal dialog ends).
  ReleaseColonyScreen(game(), false);
  GameDialog::closeEvent(e);
}

bool RunBuildDialog(Game& g) {
  BuildDialog d(g);
  ExecModal(&d);
  return d.built;
}

}  // namespace kv::ui
