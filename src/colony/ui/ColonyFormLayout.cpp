/*
 * Creates the colony window's child controls at fixed pixel places, keeps each in the member the
 * rest of the class reaches it by, and paints the frame behind them. The constructor runs
 * BuildControls once, before ConnectControls, which uses those pointers for its signal
 * connections. After that RefreshPanel goes through SetValue to change the panel's numbers and
 * colours, while painting only reads the window's size and the watch panel's place.
 */
#include "colony/ui/ColonyForm.h"

#include <QComboBox>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "ui/AniButton.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"

// The colony screen's controls: their places, fonts, pictures and style sheets,
// and the frame it paints round them.

namespace kv::ui {

namespace {

// The colour is set for the disabled state too, because the whole screen is disabled while another
// window stands over it and its labels must not turn grey then.
void Style(QLabel* l, const QColor& fg, const QColor& bg = QColor()) {
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, fg);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, fg);
  l->setPalette(pal);
  // Leaving bg out passes an invalid QColor, so the label gets no fill of its own and the window's
  // black stays visible behind the text.
  if (bg.isValid()) {
    l->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, bg);
    l->setPalette(pal);
  }
}

// Indexed by Row, so the order must follow that enum; the array's size is fixed, and a missing
// entry would be a null name rather than a compile error.
constexpr const char* kIconPictures[ColonyForm::RowCount] = {
    "IconColonists", "IconMoney",     "IconFood",   "IconAir",            "IconPower",   "IconOre",
    "IconProbe",     "IconTransport", "IconEscort", "IconStealthFighter", "IconCarrier", "IconDreadnought"};
// Icon places: left column x 6, right column x 47; rows at 32, 88, ..., 312.
struct Place {
  int x, y;
};
// Also in Row order, two to a line: even rows go left, odd ones right, and y is 32 + 56 * (r / 2).
// Ore is 5, which gives x 47 and y 32 + 56 * 2 = 144.
constexpr Place kIconPlaces[ColonyForm::RowCount] = {{6, 32},   {47, 32},  {6, 88},   {47, 88},
                                                       {6, 144},  {47, 144}, {6, 200},  {47, 200},
                                                       {6, 256},  {47, 256}, {6, 312},  {47, 312}};

}  // namespace

// Each control is given a Qt parent, which deletes it, so the destructor has none of them to free.
void ColonyForm::BuildControls() {
  const QFont title = GameFont("MS Sans Serif", 12, true);
  colonyLabel_ = new QLabel("Colony: ", this);
  colonyLabel_->setGeometry(-3, 4, 325, 22);
  planetLabel_ = new ClickLabel(this);
  planetLabel_->setText("Planet: ");
  planetLabel_->setGeometry(322, 4, 322, 22);
  for (QLabel* l : {colonyLabel_, static_cast<QLabel*>(planetLabel_)}) {
    l->setFont(title);
    l->setAlignment(Qt::AlignCenter);
    Style(l, Qt::white);  // on the black window: the frame shows through at the corners
  }

  groundMap_ = new QLabel(this);
  groundMap_->setGeometry(82, 30, 460, 403);
  groundMap_->setPixmap(ContainerPicture("ColonyGround"));
  for (int i = 0; i < kTileCount; ++i) {
    auto* t = new ClickLabel(groundMap_);
    t->setObjectName(QString("GroundMapPic(%1)").arg(i));
    // Tiles are numbered row by row, and their places are relative to groundMap_. Tile kMapColumns
    // + 1 is at (57, 57) there, which is (139, 87) in the window.
    t->setGeometry((i % kMapColumns) * 57, (i / kMapColumns) * 57, 57, 57);
    t->setScaledContents(true);
    t->setMouseTracking(true);
    groundMapPic_[i] = t;
  }

  for (int r = 0; r < RowCount; ++r) {
    auto* icon = new ClickLabel(this);
    icon->setObjectName(QString("icon%1").arg(r));
    icon->setGeometry(kIconPlaces[r].x, kIconPlaces[r].y, 32, 32);
    icon->setPixmap(ContainerPicture(kIconPictures[r]));
    icons_[r] = icon;
    auto* v = new QLabel("0", this);
    // Directly under its icon: 32 pixels of icon and 17 of number leave 7 free before the next
    // line of icons.
    v->setGeometry(kIconPlaces[r].x, kIconPlaces[r].y + 32, 32, 17);
    v->setAlignment(Qt::AlignCenter);
    v->setFont(GameFont("MS Sans Serif", 8.25));
    Style(v, Qt::white);
    values_[r] = v;
  }
  // Object names in Row order, which is not the order of their numbers: Colonists is Label9 and
  // Food is Label3.
  static const char* kLabelNames[RowCount] = {"Label9", "Label10", "Label3",  "Label4",  "Label5",  "Label6",
                                              "Label15", "Label11", "Label8", "Label13", "Label12", "Label14"};
  for (int r = 0; r < RowCount; ++r) values_[r]->setObjectName(kLabelNames[r]);
  // Hidden until RefreshPanel finds the class researched; it switches these same four rows.
  for (int r : {Escorts, StealthFighters, Carriers, Dreadnoughts}) {
    icons_[r]->hide();
    values_[r]->hide();
  }

  colonyCombo_ = new QComboBox(this);
  colonyCombo_->setObjectName("Combo1");
  colonyCombo_->setGeometry(544, 32, 92, 21);
  colonyCombo_->setEditable(false);
  colonyCombo_->setFont(GameFont("MS Sans Serif", 8.25));
  // Locked in build and destroy mode: it must look it.
  colonyCombo_->setStyleSheet("QComboBox { background: white; color: black; }"
                        "QComboBox QAbstractItemView { background: white; color: black; }" +
                        DisabledLook("QComboBox", "#c0c0c0"));

  for (const SideButton& b : SideButtons()) {
    auto* w = new AniButton(g_, b.caption, this);
    w->setObjectName(b.name);
    w->setGeometry(544, b.top, 92, 25);
    w->SetStyleFile(g_.ButtonStyleFile.empty() ? "\\anibtn3D1.ccb" : g_.ButtonStyleFile);
    // The table entry names the member to fill, so the button lands in the pointer that
    // ConnectControls uses.
    this->*b.button = w;
  }

  // The watch.
  watchPanel_ = new QWidget(this);
  watchPanel_->setObjectName("SSPanel1");
  watchPanel_->setGeometry(546, 351, 91, 82);
  oneTurnButton_ = new ClickLabel(watchPanel_);
  oneTurnButton_->setObjectName("Image6");
  oneTurnButton_->setGeometry(6, 6, 35, 35);
  oneTurnButton_->setPixmap(ContainerPicture("WatchOneTurn"));
  autoTurnButton_ = new ClickLabel(watchPanel_);
  autoTurnButton_->setObjectName("Image8");
  autoTurnButton_->setGeometry(49, 6, 35, 35);
  autoTurnButton_->setPixmap(ContainerPicture("WatchAutoOff"));
  autoTurnSpeed_ = new QScrollBar(Qt::Horizontal, watchPanel_);
  autoTurnSpeed_->setObjectName("HScroll1");
  autoTurnSpeed_->setGeometry(7, 48, 73, 13);
  // The handler sets the interval to 1065 - 100 * value milliseconds, so 0 gives 1065 and 10 gives
  // 65. A maximum of 11 would make it negative.
  autoTurnSpeed_->setRange(0, 10);
  autoTurnSpeed_->setPageStep(1);
  // The slider is not connected yet, so this does not reach the timer, which is created further
  // down.
  autoTurnSpeed_->setValue(3);
  autoTurnSpeed_->setStyleSheet(
      "QScrollBar:horizontal { background: #202020; border: 1px solid #808080; height: 13px; margin: 0 13px; }"
      "QScrollBar::handle:horizontal { background: #c0c0c0; border: 1px solid #ffffff; min-width: 9px; }"
      "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { background: #a0a0a0; width: 12px;"
      " border: 1px solid #ffffff; subcontrol-origin: margin; }"
      "QScrollBar::add-line:horizontal { subcontrol-position: right; }"
      "QScrollBar::sub-line:horizontal { subcontrol-position: left; }"
      "QScrollBar::left-arrow:horizontal, QScrollBar::right-arrow:horizontal { width: 4px; height: 4px;"
      " background: #202020; }"
      "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"
      "QScrollBar::handle:horizontal:disabled, QScrollBar::add-line:horizontal:disabled,"
      " QScrollBar::sub-line:horizontal:disabled { background: #606060; border-color: #808080; }");
  turnLabel_ = new QLabel("Turn: 0", watchPanel_);
  turnLabel_->setObjectName("Label7");
  turnLabel_->setGeometry(6, 62, 73, 17);
  turnLabel_->setAlignment(Qt::AlignCenter);
  turnLabel_->setFont(GameFont("MS Sans Serif", 9.75));
  Style(turnLabel_, Qt::white);

  offlineLabel_ = new QLabel("THIS COLONY IS OFFLINE", this);
  offlineLabel_->setObjectName("Label16");
  offlineLabel_->setGeometry(-3, 438, 663, 20);
  offlineLabel_->setAlignment(Qt::AlignCenter);
  offlineLabel_->setFont(GameFont("Arial", 12, true));
  Style(offlineLabel_, QColor(255, 0, 0));  // the frame shows through at its ends
  offlineLabel_->hide();

  autoTurnTimer_ = new QTimer(this);
  autoTurnTimer_->setObjectName("Timer1");
  // Holds until the slider is first moved. The timer is not started here; ToggleAutoTurn and
  // ResumeAutoTurns do that.
  autoTurnTimer_->setInterval(800);
}

// Sets the colour on every call, so a number that was red turns white again once the shortage is
// over.
void ColonyForm::SetValue(Row row, long long value, bool red) {
  values_[row]->setText(QString::number(value));
  Style(values_[row], red ? QColor(255, 0, 0) : QColor(255, 255, 255));
}

void ColonyForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.setPen(QPen(QColor(192, 192, 192), 2));
  // A pen two pixels wide straddles its line, so starting at 1 covers pixels 0 and 1; the darker
  // band, starting at 3, covers 2 and 3.
  p.drawRect(QRect(1, 1, width() - 2, height() - 2));
  p.setPen(QPen(QColor(128, 128, 128), 2));
  p.drawRect(QRect(3, 3, width() - 3 - 2, height() - 3 - 2));
  // The watch's green outline.
  p.setPen(QPen(QColor(0, 255, 0), 1));
  // drawRect reaches one pixel past the given width and height, hence the -1: the panel's 91
  // columns from 546 end at 636, and so does the outline.
  p.drawRect(watchPanel_->geometry().adjusted(0, 0, -1, -1));
}

}  // namespace kv::ui
