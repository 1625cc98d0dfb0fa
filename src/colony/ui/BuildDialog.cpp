/*
 * Lets the player pick a building from the catalogue, see its price and description, and start
 * building it. The text of the selected row is the key throughout: ListClick looks the item up by
 * it to fill in the details, and Build passes it to BuildBuilding. Successful building, cancelling
 * and loss of focus all end in close(), whose event releases the colony screen. RunBuildDialog
 * runs the dialog modally and reads built_ afterwards to learn whether a building was started.
 */
#include "colony/ui/BuildDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>

#include "colony/Building.h"
#include "player/Interaction.h"
#include "ui/AniButton.h"
#include "ui/Backdrop.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"
#include "ui/Threed.h"

namespace kv::ui {

namespace {

QLabel* WhiteLabel(const QString& text, QWidget* parent, const QRect& r) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(r);
  l->setFont(GameFont("MS Sans Serif", 8.25, true));
  l->setStyleSheet("QLabel { color: white; background: transparent; }");
  return l;
}

// The style sheet is replaced whole, so the transparent background has to be given again along
// with the colour.
void Colour(QLabel* l, bool red) {
  l->setStyleSheet(QString("QLabel { color: %1; background: transparent; }")
                       .arg(red ? QBColor(12).name() : QBColor(0).name()));
}
}  // namespace

BuildDialog::BuildDialog(Game& g, QWidget* parent) : GameDialog(g, 478, 236, parent) {
  setObjectName(FormName(WindowId::Build));
  setWindowTitle("Build A Building");
  SetBackdrop(true);

  WhiteLabel("Buildings:", this, QRect(10, 8, 150, 16));
  buildingList_ = new QListWidget(this);
  buildingList_->setGeometry(10, 24, 150, 202);
  buildingList_->setFont(GameFont("Arial", 8.25));
  nameLabel_ = WhiteLabel("None", this, QRect(170, 8, 298, 16));
  picture_ = new QLabel(this);
  picture_->setGeometry(170, 26, 57, 57);
  WhiteLabel("Description:", this, QRect(236, 26, 200, 16));
  descriptionLabel_ = new QLabel(this);
  descriptionLabel_->setGeometry(236, 42, 232, 92);
  descriptionLabel_->setWordWrap(true);
  descriptionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  descriptionLabel_->setFont(GameFont("Small Fonts", 6.75));
  descriptionLabel_->setStyleSheet("QLabel { background: white; color: black; border: 1px solid #808080; padding: 2px; }");

  costPanel_ = new SSPanel("Resources Needed:", this);
  costPanel_->setGeometry(170, 142, 298, 48);
  // Sized here but not placed: the positions depend on whether the money price is shown, which is
  // settled further down.
  auto costLabel = [&](const QString& t) {
    auto* l = new QLabel(t, costPanel_);
    l->setFont(GameFont("Arial", 8.25, true));
    l->resize(70, 16);
    return l;
  };
  oreLabel_ = costLabel("Ore: None");
  powerLabel_ = costLabel("Power: None");
  airLabel_ = costLabel("Air: None");
  moneyLabel_ = costLabel("Money: 25");
  buildButton_ = new AniButton(g, "&Build Building", this);
  buildButton_->setGeometry(170, 201, 110, 25);
  cancelButton_ = new AniButton(g, "&Cancel", this);
  cancelButton_->setGeometry(290, 201, 92, 25);
  connect(buildButton_, &QPushButton::clicked, this, [this] { Build(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { Cancel(); });
  // Connected before the list is filled, so that selecting the first row below already runs
  // ListClick and replaces the placeholder texts. The labels it writes to must exist by then.
  connect(buildingList_, &QListWidget::currentRowChanged, this, [this] { ListClick(); });

  picture_->setPixmap(ContainerPicture("Habitat"));
  // The money layout: under the money economy with Commercialization invented
  // the money price is shown too.
  const int y = 24;
  // Both conditions are needed; otherwise three prices are spread over the panel instead of four.
  // Dividing by 15 gives pixels: the ore label stands at 240 / 15 = 16 with money and at 480 / 15
  // = 32 without.
  if (g.Technologies.Researched(Tech::Commercialization) && IsTrue(g.MonetaryGovernment)) {
    oreLabel_->move(240 / 15, y);
    powerLabel_->move(1320 / 15, y);
    airLabel_->move(2640 / 15, y);
    moneyLabel_->move(3600 / 15, y);
    moneyLabel_->show();
  } else {
    moneyLabel_->hide();
    oreLabel_->move(480 / 15, y);
    powerLabel_->move(2040 / 15, y);
    airLabel_->move(3720 / 15, y);
  }
  descriptionLabel_->setText("Select a building to build.");
  for (const auto* item : BuildableItems(g.Technologies)) buildingList_->addItem(Q(item->name));
  // With an empty list nothing is selected, and the name "None", the Habitat picture and the
  // prompt text remain.
  if (buildingList_->count() > 0) buildingList_->setCurrentRow(0);

  // The dialog closes when another program takes the focus (never because one
  // of the game's own boxes opens over it).
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    // isVisible() keeps a state change from closing a dialog that is not on screen. Having this as
    // the connection's context ends it with the dialog, which qApp outlives.
    if (s != Qt::ApplicationActive && isVisible()) close();
  });
}

BuildDialog::~BuildDialog() = default;

void BuildDialog::ListClick() {
  Game& g = game();
  const Colony& c = g.Colonies[g.SelectedColonyLast()];
  const auto* cur = buildingList_->currentItem();
  const CatalogueItem* item = cur ? CatalogueItemByName(cur->text().toStdString()) : nullptr;
  // With no selection, or a name the catalogue does not know, the details shown before are left as
  // they are.
  if (!item) return;
  // The warnings are worked out afresh at each selection from the colony's present stocks and the
  // player's money; each flag turns its price red.
  const CostWarnings w = CostWarningsFor(*item, c, g.Money);
  Colour(oreLabel_, w.ore);
  Colour(powerLabel_, w.power);
  Colour(airLabel_, w.air);
  Colour(moneyLabel_, w.money);
  picture_->setPixmap(ContainerPicture(Q(item->picture)));
  descriptionLabel_->setText(Q(item->description));
  oreLabel_->setText(QString("Ore: %1").arg(item->ore));
  powerLabel_->setText(QString("Power: %1").arg(item->power));
  airLabel_->setText(QString("Air: %1").arg(item->air));
  nameLabel_->setText(Q(item->name));
}

void BuildDialog::Build() {
  Game& g = game();
  const auto* cur = buildingList_->currentItem();
  try {
    // No selection is passed on as an empty name. When BuildBuilding returns false the dialog
    // stays open, so the player can choose again.
    if (!BuildBuilding(g, cur ? cur->text().toStdString() : std::string())) return;
    // Set before the redraws, so the result stays true even if one of them throws GameEnded.
    built_ = true;
    RefreshScreen(g, ScreenPart::ResourcePanel);
    RefreshScreen(g, ScreenPart::ColonyMap);
  } catch (const GameEnded&) {
  }
  // Reached after a success and also after GameEnded, which is caught above because an exception
  // must not leave a slot through Qt's event loop.
  close();
}

void BuildDialog::Cancel() {
  // Build mode is switched off before closing, so it is already off when the colony screen is
  // released.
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
  // The dialog lives on the stack and does not delete itself on close, so built_ can still be read
  // once ExecModal returns.
  BuildDialog d(g);
  ExecModal(&d);
  return d.built_;
}

}  // namespace kv::ui
