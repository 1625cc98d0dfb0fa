#include "colony/ui/ColonyForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "colony/ColonyMap.h"
#include "colony/ResourcePanel.h"
#include "combat/Combat.h"
#include "game/FirstWorld.h"
#include "player/Interaction.h"
#include "program/Reminders.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/GameDialog.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"

// The window itself: its controls wired, its first load, its drawing from the
// state, the colony list, the buttons' windows, the turn and the close. Its
// layout and look, the ground map's modes and the demolish animation live in
// files of their own beside it.

namespace kv::ui {

namespace {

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

}  // namespace

// ---- the window ----------------------------------------------------------------

ColonyForm::ColonyForm(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), g_(g) {
  setObjectName(FormName(WindowId::ColonyScreen));
  setWindowTitle("Kalvoris");
  setFixedSize(641, 464);
  FillBlack(this, true);
  BuildControls();
  ConnectControls();
}

ColonyForm::~ColonyForm() {
  qApp->removeEventFilter(this);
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
  ShowOver(this, nullptr, Cover::Backdrop);  // the reminder below gives the keys back to it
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
  if (e->type() == QEvent::KeyPress && o->isWidgetType() && GameWindowOf(static_cast<QWidget*>(o)) == this) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape && isEnabled()) {
      ToggleAutoTurn();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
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
