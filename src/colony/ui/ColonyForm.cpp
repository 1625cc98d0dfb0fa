#include "colony/ui/ColonyForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QKeyEvent>
#include <QTimer>

#include "colony/Building.h"
#include "colony/ColonyMap.h"
#include "colony/Founding.h"
#include "colony/ResourcePanel.h"
#include "colony/ui/BuildDialog.h"
#include "combat/Combat.h"
#include "game/FirstWorld.h"
#include "player/Interaction.h"
#include "program/Reminders.h"
#include "rivals/Rivals.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"

namespace kv::ui {

namespace {

void Style(QLabel* l, const QColor& fg, const QColor& bg = QColor()) {
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, fg);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, fg);
  l->setPalette(pal);
  if (bg.isValid()) {
    l->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, bg);
    l->setPalette(pal);
  }
}

QCursor IconCursor(const char* picture, int hotX, int hotY) {
  QPixmap pm = ContainerPicture(picture);
  if (PictureSize(pm).width() > 32) {
    const qreal dpr = pm.devicePixelRatio();
    pm = pm.scaled(QSize(32, 32) * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pm.setDevicePixelRatio(dpr);
  }
  return QCursor(pm, hotX, hotY);
}

// The texts of the panel's icons.
constexpr const char* kIconTexts[ColonyForm::RowCount] = {
    "This icon represents the amount of colonists you have.",
    "This icon represents the amount of money you have.",
    "This icon represents the amount of food you have.",
    "This icon represents the amount of air (life support) you have.",
    "This icon represents the amount of power you have.",
    "This icon represents the amount of ore you have.",
    "This icon represents the amount of Probes you have.",
    "This icon represents the amount of Transports you have.",
    "This icon represents the amount of Escorts you have.",
    "This icon represents the amount of Stealth Fighters you have.",
    "This icon represents the amount of Carriers you have.",
    "This icon represents the amount of Dreadnoughts you have.",
};
constexpr const char* kIconPictures[ColonyForm::RowCount] = {
    "IconColonists", "IconMoney",     "IconFood",   "IconAir",            "IconPower",   "IconOre",
    "IconProbe",     "IconTransport", "IconEscort", "IconStealthFighter", "IconCarrier", "IconDreadnought"};
// Icon places: left column x 6, right column x 47; rows at 32, 88, ..., 312.
struct Place {
  int x, y;
};
constexpr Place kIconPlaces[ColonyForm::RowCount] = {{6, 32},   {47, 32},  {6, 88},   {47, 88},
                                                       {6, 144},  {47, 144}, {6, 200},  {47, 200},
                                                       {6, 256},  {47, 256}, {6, 312},  {47, 312}};

// Waits for `ms` of elapsed time while the event loop runs.
void WaitElapsed(int ms) {
  QElapsedTimer clock;  // monotonic
  clock.start();
  while (clock.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(std::max<qint64>(1, ms - clock.elapsed()), &loop, &QEventLoop::quit);
    loop.exec();
  }
}

}  // namespace

// ---- the window ----------------------------------------------------------------

ColonyForm::ColonyForm(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), g_(g) {
  setObjectName(FormName(WindowId::ColonyScreen));
  setWindowTitle("Kalvoris");
  setFixedSize(641, 464);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
  BuildControls();
  ConnectControls();
}

ColonyForm::~ColonyForm() {
  qApp->removeEventFilter(this);
}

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
    v->setGeometry(kIconPlaces[r].x, kIconPlaces[r].y + 32, 32, 17);
    v->setAlignment(Qt::AlignCenter);
    v->setFont(GameFont("MS Sans Serif", 8.25));
    Style(v, Qt::white);
    values_[r] = v;
  }
  static const char* kLabelNames[RowCount] = {"Label9", "Label10", "Label3",  "Label4",  "Label5",  "Label6",
                                              "Label15", "Label11", "Label8", "Label13", "Label12", "Label14"};
  for (int r = 0; r < RowCount; ++r) values_[r]->setObjectName(kLabelNames[r]);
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

  struct Btn {
    AniButton** slot;
    const char* name;
    const char* caption;
    int y;
  };
  const Btn buttons[] = {{&colonyInfoButton_, "Command3", "Colony &Info", 64},
                         {&buildFacilityButton_, "Command2", "&Build Facility", 96},
                         {&destroyFacilityButton_, "Command5", "&Destroy Facility", 128},
                         {&researchButton_, "Command4", "&Research", 160},
                         {&vehiclesButton_, "Command7", "&Vehicles", 193},
                         {&solarChartButton_, "Command8", "&Solar Chart", 224},
                         {&governmentButton_, "Command9", "&Government", 256},
                         {&eventHistoryButton_, "AniPushButton1", "&Event History", 288},
                         {&mainMenuButton_, "Command6", "&Main Menu", 321}};
  for (const Btn& b : buttons) {
    auto* w = new AniButton(g_, b.caption, this);
    w->setObjectName(b.name);
    w->setGeometry(544, b.y, 92, 25);
    w->SetStyleFile(g_.ButtonStyleFile.empty() ? "\\anibtn3D1.ccb" : g_.ButtonStyleFile);
    *b.slot = w;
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
  autoTurnSpeed_->setRange(0, 10);
  autoTurnSpeed_->setPageStep(1);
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
  autoTurnTimer_->setInterval(800);
}

void ColonyForm::ConnectControls() {
  connect(oneTurnButton_, &ClickLabel::clicked, this, [this] {
    if (oneTurnButton_->isEnabled()) TakeTurn(TurnForm::Button);
  });
  connect(autoTurnButton_, &ClickLabel::clicked, this, [this] {
    if (autoTurnButton_->isEnabled()) ToggleAutoTurn();
  });
  connect(autoTurnTimer_, &QTimer::timeout, this, [this] { TakeTurn(TurnForm::Timer); });
  connect(autoTurnSpeed_, &QScrollBar::valueChanged, this, [this](int v) { autoTurnTimer_->setInterval(1065 - 100 * v); });
  // Escape works whatever control has the focus, and in the ground map's modes:
  // the window sees the keys before its controls do.
  qApp->installEventFilter(this);

  connect(colonyCombo_, &QComboBox::activated, this, [this](int) { ColonyListClick(); });
  for (int r = 0; r < RowCount; ++r) connect(icons_[r], &ClickLabel::clicked, this, [this, r] { IconClick(Row(r)); });
  connect(planetLabel_, &ClickLabel::doubleClicked, this, [this] {
    if (Busy()) return;
    try {
      BombardFromPlanetLabel(g_);
    } catch (const GameEnded&) {
      return;
    }
    BringToTop(this);
  });

  // Each window disables the colony screen while it is up and gives it back
  // when it goes.
  connect(colonyInfoButton_, &QPushButton::clicked, this, [this] { OpenByButton(WindowId::BaseInfo); });
  connect(researchButton_, &QPushButton::clicked, this, [this] { OpenByButton(WindowId::Science); });
  connect(vehiclesButton_, &QPushButton::clicked, this, [this] { OpenByButton(WindowId::Vehicles); });
  connect(solarChartButton_, &QPushButton::clicked, this, [this] { OpenByButton(WindowId::SolarChart); });
  connect(governmentButton_, &QPushButton::clicked, this, [this] { OpenByButton(WindowId::Government); });
  connect(eventHistoryButton_, &QPushButton::clicked, this, [this] { OpenByButton(WindowId::EventsQueue); });
  connect(mainMenuButton_, &QPushButton::clicked, this, [this] { OpenByButton(WindowId::MainMenu); });
  connect(buildFacilityButton_, &QPushButton::clicked, this, [this] {
    if (!Busy()) EnterMode(Mode::Build);
  });
  connect(destroyFacilityButton_, &QPushButton::clicked, this, [this] {
    if (!Busy()) EnterMode(Mode::Destroy);
  });

  for (int i = 0; i < kTileCount; ++i) {
    connect(groundMapPic_[i], &ClickLabel::pressed, this, [this, i](Qt::MouseButton b) { TilePressed(i, b); });
    connect(groundMapPic_[i], &ClickLabel::clicked, this, [this, i] { TileClicked(i); });
    connect(groundMapPic_[i], &ClickLabel::hovered, this, [this, i] { TileHovered(i); });
  }
}

bool ColonyForm::Busy() const { return g_.TurnRunning || g_.Ending; }

void ColonyForm::Load() {
  if (loaded_) return;
  loaded_ = true;
  // Centred on the screen.
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect a = s->geometry();
    move(a.left() + (a.width() - width()) / 2, a.top() + (a.height() - height()) / 2);
  }
  // The first world: ground, map, stocks and the rival nations. It draws
  // through the player interface; the screen draws itself here as well, for a
  // player that does not forward the drawing to it.
  BuildFirstWorld(g_);
  DrawColonyMap(0);
  RefreshColonyList();
  show();
  BringToTop(this);  // the reminder below gives the keys back to it
  ClampResourcePanel(g_);
  RefreshPanel();
  SetTileCursors(Mode::Look);
  // The first-time tour of the colony screen, over the visible window.
  try {
    ShowReminder(g_, kReminderColonyScreen, ColonyScreenReminderText());
  } catch (const GameEnded&) {
    return;
  }
  groundMap_->raise();
}

bool ColonyForm::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && o->isWidgetType() && static_cast<QWidget*>(o)->window() == this) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape && isEnabled()) {
      ToggleAutoTurn();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void ColonyForm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.setPen(QPen(QColor(192, 192, 192), 2));
  p.drawRect(QRect(1, 1, width() - 2, height() - 2));
  p.setPen(QPen(QColor(128, 128, 128), 2));
  p.drawRect(QRect(3, 3, width() - 3 - 2, height() - 3 - 2));
  // The watch's green outline.
  p.setPen(QPen(QColor(0, 255, 0), 1));
  p.drawRect(watchPanel_->geometry().adjusted(0, 0, -1, -1));
}

// ---- drawing from the state ---------------------------------------------------

void ColonyForm::Refresh(ScreenPart part) {
  switch (part) {
    case ScreenPart::ResourcePanel: RefreshPanel(); break;
    case ScreenPart::ColonyMap: {
      const int i = g_.FindColonyFirst(g_.SelectedColonyName);
      if (i >= 0) DrawColonyMap(i);
      break;
    }
    case ScreenPart::ColonyList: RefreshColonyList(); break;
    case ScreenPart::TurnCounter: turnLabel_->setText(QString("Turn: %1").arg(g_.Turns())); break;
  }
}

void ColonyForm::DrawColonyMap(int colonyIndex) {
  if (colonyIndex < 0 || colonyIndex >= static_cast<int>(g_.Colonies.size())) return;
  mapColony_ = colonyIndex;
  for (int i = 0; i < kTileCount; ++i) {
    const std::string_view name = TilePictureName(g_, colonyIndex, i);
    // A tile without a picture of its own shows nothing rather than what
    // another colony left there.
    if (name.empty()) groundMapPic_[i]->clear();
    else groundMapPic_[i]->setPixmap(ContainerPicture(Q(name)));
  }
}

void ColonyForm::SetValue(Row row, long long value, bool red) {
  values_[row]->setText(QString::number(value));
  Style(values_[row], red ? QColor(255, 0, 0) : QColor(255, 255, 255));
}

void ColonyForm::RefreshPanel() {
  const ResourcePanelView v = ResourcePanelOf(g_);
  SetValue(Colonists, v.people, v.peopleRed);
  SetValue(Money, v.money);
  SetValue(Food, v.food, v.foodRed);
  SetValue(Air, v.air, v.airRed);
  SetValue(Power, v.power, v.powerRed);
  SetValue(Ore, v.ore, v.oreRed);
  SetValue(Probes, v.probes);
  SetValue(Transports, v.transports);
  SetValue(Escorts, v.escorts);
  SetValue(StealthFighters, v.stealthFighters);
  SetValue(Carriers, v.carriers);
  SetValue(Dreadnoughts, v.dreadnoughts);
  const std::pair<Row, bool> rows[] = {{Carriers, v.showCarriers},
                                       {Escorts, v.showEscorts},
                                       {StealthFighters, v.showStealthFighters},
                                       {Dreadnoughts, v.showDreadnoughts}};
  for (auto [row, shown] : rows) {
    icons_[row]->setVisible(shown);
    values_[row]->setVisible(shown);
  }
  offlineLabel_->setVisible(v.offline);
  turnLabel_->setText(QString("Turn: %1").arg(g_.Turns()));
  // After a load automatic turns are off: the watch follows the state.
  if (!IsTrue(g_.AutoTurn) && autoTurnTimer_->isActive()) autoTurnTimer_->stop();
  autoTurnButton_->setPixmap(ContainerPicture(IsTrue(g_.AutoTurn) ? "WatchAutoOn" : "WatchAutoOff"));
}

void ColonyForm::ShowColonyLabels(int i) {
  colonyLabel_->setText("Colony: " + Q(g_.SelectedColonyName));
  if (i < 0 || i >= static_cast<int>(g_.Colonies.size())) return;
  planetLabel_->setText("Planet: " + Q(g_.Colonies[i].Planet));
  offlineLabel_->setVisible(IsTrue(g_.Colonies[i].Offline));
}

void ColonyForm::RefreshColonyList() {
  QSignalBlocker block(colonyCombo_);
  colonyCombo_->clear();
  const int last = std::min<int>(g_.ColonyUpper, static_cast<int>(g_.Colonies.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (!g_.Colonies[i].Name.empty()) colonyCombo_->addItem(Q(g_.Colonies[i].Name));
  const int at = colonyCombo_->findText(Q(g_.SelectedColonyName));
  if (at >= 0) colonyCombo_->setCurrentIndex(at);
  ShowColonyLabels(g_.FindColonyLast(g_.SelectedColonyName));
}

void ColonyForm::ColonyListClick() {
  if (Busy() || colonyCombo_->currentIndex() < 0) return;
  PlaySoundEffect(g_, "mscclck1.wav");
  g_.SelectedColonyName = S(colonyCombo_->currentText());
  colonyLabel_->setText("Colony: " + Q(g_.SelectedColonyName));
  // Every colony of that name, in turn: the last one stays on the screen.
  for (int i = 0; i <= g_.ColonyUpper && i < static_cast<int>(g_.Colonies.size()); ++i) {
    if (g_.Colonies[i].Name != g_.SelectedColonyName) continue;
    DrawColonyMap(i);
    ClampResourcePanel(g_);
    RefreshPanel();
    ShowColonyLabels(i);
  }
}

void ColonyForm::IconClick(Row row) {
  if (Busy()) return;
  try {
    ShowMessage(g_, 0, kIconTexts[row], "picNada");
  } catch (const GameEnded&) {
  }
}

void ColonyForm::StopAutoTurns() { autoTurnTimer_->stop(); }

void ColonyForm::ResumeAutoTurns() {
  if (IsTrue(g_.AutoTurn)) autoTurnTimer_->start();
}

void ColonyForm::ShowLoadedTurns(int turns) { turnLabel_->setText(QStringLiteral("Turns: %1").arg(turns)); }

void ColonyForm::OpenByButton(WindowId window) {
  if (Busy()) return;
  OpenShown(window);
}

bool ColonyForm::OpenShown(WindowId window) {
  try {
    OpenWindow(g_, window);
  } catch (const GameEnded&) {
    return false;
  }
  // A window that could not be opened leaves the colony screen as it was.
  QWidget* w = FindWindow(window);
  return w && w->isVisible();
}

// ---- the turn --------------------------------------------------------------------

bool ColonyForm::TakeTurn(TurnForm form) {
  if (Busy() || !isEnabled() || QApplication::activeModalWidget()) return false;
  setCursor(Qt::WaitCursor);
  bool ran = false;
  try {
    ran = RunTurn(g_, form, turnSteps);
  } catch (const GameEnded&) {
    return false;  // the program is ending
  }
  unsetCursor();
  return ran;
}

void ColonyForm::ToggleAutoTurn() {
  if (g_.Ending) return;
  if (!IsTrue(g_.AutoTurn)) {
    g_.AutoTurn = kTrue;
    autoTurnTimer_->start();
  } else {
    g_.AutoTurn = kFalse;
    autoTurnTimer_->stop();
  }
  autoTurnButton_->setPixmap(ContainerPicture(IsTrue(g_.AutoTurn) ? "WatchAutoOn" : "WatchAutoOff"));
  PlaySoundEffect(g_, "mscclck1.wav");
}

// ---- the end of the program --------------------------------------------------

// The player interface's EndProgram (ui/QtPlayer) is the one end; the unload
// below asks for it.

void ColonyForm::closeEvent(QCloseEvent* e) {
  if (g_.Ending) {
    e->accept();
    return;
  }
  e->ignore();
  try {
    UnloadColonyScreen(g_);
  } catch (const GameEnded&) {
    e->accept();
  }
}

// ---- build and destroy modes -----------------------------------------------------

void ColonyForm::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton && mode_ != Mode::Look) LeaveMode();
  QWidget::mousePressEvent(e);
}

void ColonyForm::SetTileCursors(Mode m) {
  const int c = g_.SelectedColonyLast();
  const Colony* col = c < static_cast<int>(g_.Colonies.size()) ? &g_.Colonies[c] : nullptr;
  const QCursor look = IconCursor("EyeGlass", 12, 12);
  const QCursor build = IconCursor("BullDozer", 3, 20);
  const QCursor destroy = IconCursor("BullDozer2", 3, 20);
  for (int i = 0; i < kTileCount; ++i) {
    const bool ground = col && IsBareGround(col->Tiles[i]);
    switch (m) {
      case Mode::Look: groundMapPic_[i]->setCursor(look); break;
      case Mode::Build: groundMapPic_[i]->setCursor(ground ? build : QCursor(Qt::ForbiddenCursor)); break;
      case Mode::Destroy: groundMapPic_[i]->setCursor(ground ? QCursor(Qt::ForbiddenCursor) : destroy); break;
    }
  }
}

void ColonyForm::LockControls(bool locked) {
  for (AniButton* b : {buildFacilityButton_, colonyInfoButton_, researchButton_, destroyFacilityButton_, mainMenuButton_, vehiclesButton_, solarChartButton_, governmentButton_, eventHistoryButton_})
    b->setEnabled(!locked);
  oneTurnButton_->setEnabled(!locked);
  autoTurnButton_->setEnabled(!locked);
  colonyCombo_->setEnabled(!locked);
}

void ColonyForm::ClearBorders() {
  for (ClickLabel* t : groundMapPic_) t->setStyleSheet(QString());
}

void ColonyForm::EnterMode(Mode m) {
  mode_ = m;
  SetTileCursors(m);
  LockControls(true);
  g_.BuildMode = ToBool16(m == Mode::Build);
  g_.DestroyMode = ToBool16(m == Mode::Destroy);
  autoTurnTimer_->stop();
}

void ColonyForm::LeaveMode() {
  mode_ = Mode::Look;
  g_.BuildMode = kFalse;
  g_.DestroyMode = kFalse;
  if (IsTrue(g_.AutoTurn)) autoTurnTimer_->start();
  SetTileCursors(Mode::Look);
  LockControls(false);
  ClearBorders();
}

// Judged from the tile as it is now on the colony shown now: turns, disasters
// and bombardments may have changed it since the mode began.
bool ColonyForm::ValidTarget(int tile) const {
  const int c = g_.SelectedColonyLast();
  if (c >= static_cast<int>(g_.Colonies.size())) return false;
  if (mode_ == Mode::Build) return CanBuildOn(g_.Colonies[c], tile);
  if (mode_ == Mode::Destroy) return CanDemolish(g_.Colonies[c], tile);
  return false;
}

void ColonyForm::TileHovered(int tile) {
  ClearBorders();
  if (mode_ != Mode::Look && ValidTarget(tile))
    groundMapPic_[tile]->setStyleSheet("QLabel { border: 1px solid white; }");
}

void ColonyForm::TilePressed(int tile, Qt::MouseButton button) {
  if (g_.Ending) return;
  if (button == Qt::RightButton && mode_ != Mode::Look) LeaveMode();
  if (mode_ != Mode::Look || Busy()) return;
  const int c = g_.SelectedColonyLast();
  if (c >= static_cast<int>(g_.Colonies.size())) return;
  const auto opens = LookModeOpens(g_.Colonies[c], tile, TileTouch::Press);
  if (!opens) return;
  g_.SelectedTile = static_cast<Int16>(tile);
  OpenShown(*opens);
  PlaySoundEffect(g_, "mscclck1.wav");
}

void ColonyForm::TileClicked(int tile) {
  if (Busy()) return;
  const int c = g_.SelectedColonyLast();
  if (c >= static_cast<int>(g_.Colonies.size())) return;
  if (mode_ == Mode::Build) {
    if (!ValidTarget(tile)) return;
    g_.SelectedTile = static_cast<Int16>(tile);
    RunBuildDialog(g_);
    // Build and Cancel end build mode; a dialog closed because another program
    // took the focus leaves it on.
    if (!g_.Ending && !IsTrue(g_.BuildMode)) LeaveMode();
    return;
  }
  if (mode_ == Mode::Look) {
    if (const auto opens = LookModeOpens(g_.Colonies[c], tile, TileTouch::Click)) {
      g_.SelectedTile = static_cast<Int16>(tile);
      OpenShown(*opens);
    }
    return;
  }
  if (mode_ == Mode::Destroy && ValidTarget(tile)) DemolishTile(c, tile);
}

void ColonyForm::DemolishTile(int colony, int tile) {
  try {
    if (g_.Colonies[colony].Tiles[tile] == Tile::ControlCenter) {
      Demolish(g_, colony, tile);  // refused with its message; the mode stays
      return;
    }
    if (IsTrue(g_.AutoTurn)) autoTurnTimer_->start();
    ClearBorders();
    PlaySoundEffect(g_, "QEX.Wav");
    // The explosion: the waits let turns and paints run, so the colony is
    // held by its index.
    QPointer<ClickLabel> t = groundMapPic_[tile];
    for (const char* frame : {"Explosion1", "Explosion2"}) {
      if (t) t->setPixmap(ContainerPicture(frame));
      WaitElapsed(150);
      if (g_.Ending) return;
    }
    if (t) t->setPixmap(ContainerPicture("Explosion3"));
    if (t) t->setPixmap(ContainerPicture("Ground5"));
    if (colony < static_cast<int>(g_.Colonies.size())) Demolish(g_, colony, tile);
    DrawColonyMap(colony);
    RefreshResourcePanel(g_);
    RefreshPanel();
  } catch (const GameEnded&) {
    return;
  }
  if (mode_ == Mode::Destroy) LeaveMode();
}

// ---- opening ---------------------------------------------------------------------

ColonyForm* TheColonyScreen() { return dynamic_cast<ColonyForm*>(ColonyScreen()); }

ColonyForm* StartNewGameScreen(Game& g) {
  ColonyForm* s = TheColonyScreen();
  if (!s) {
    s = new ColonyForm(g);
    s->Load();
  } else {
    s->show();
  }
  BringToTop(s);
  return s;
}

}  // namespace kv::ui
