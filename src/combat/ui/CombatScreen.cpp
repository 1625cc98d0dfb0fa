/*
 * Draws the battle and feeds it time and input, while the rules stay in the battle model. Timer
 * ticks, keys and clicks call model functions through Run, which then calls Sync to bring timers,
 * labels and pictures into line with the model. Both paint handlers only read the model. One
 * screen at a time is held in Instance: LoadCombatScreen creates it hidden, StartWave shows it,
 * RaiseLobby hides it between waves, and UnloadCombatScreen stops it before deleting it.
 */
#include "combat/ui/CombatScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "combat/BattleSetUp.h"
#include "combat/ui/BattlegroundPicture.h"
#include "combat/ui/ChangeWeaponsWindow.h"
#include "player/Interaction.h"
#include "ui/AniButton.h"
#include "ui/BGScene.h"
#include "ui/Backdrop.h"
#include "ui/ClickLabel.h"
#include "ui/Fonts.h"
#include "ui/GameDialog.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"
#include "ui/Registry.h"
#include "ui/WindowStack.h"

namespace kv::ui {

namespace {

// A QPointer turns null by itself when the screen is destroyed, so this never holds a dangling
// pointer.
QPointer<CombatScreen>& Instance() {
  static QPointer<CombatScreen> screen;
  return screen;
}

const char* HullArray(int shipType) {
  switch (shipType) {
    case 1: return "Escort";
    case 2: return "Stealth";
    case 3: return "Carrier";
    case 4: return "Dreadnought";
    case 5: return "Alien1";
    case 6: return "Alien2";
    case 7: return "Alien3";
    case 8: return "SEAM1";
    case 9: return "AASA1";
    case 10: return "AASA2";
    default: return nullptr;
  }
}

// The gauges' places in the panel.
const QRect kSpeedBack(528, 18, 28, 124), kShieldsBack(561, 18, 28, 124), kArmorBack(594, 18, 28, 124);
const QRect kLeftBack(543, 186, 28, 100), kRightBack(582, 186, 28, 100);
const QPoint kLeftIcon(543, 288), kRightIcon(582, 288), kTargetIcon(531, 378);

// Fills the gauge from the bottom by the fraction f. With f = 0.25 a back 124 high at y 18 gets a
// bar 31 high starting at y 111. Zero or less leaves only the empty back; values above 1 are not
// clamped, so callers must scale to 0..1.
void DrawGauge(QPainter& p, const QRect& back, double f) {
  p.setPen(QPen(QColor(0, 0, 128), 1));
  p.setBrush(QColor(0, 0, 255));
  p.drawRoundedRect(QRectF(back).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
  const double h = f * back.height();
  if (h <= 0) return;
  const QRectF fore(back.left(), back.top() + back.height() - h, back.width(), h);
  p.setPen(QPen(QColor(128, 0, 128), 1));
  p.setBrush(QColor(255, 0, 255));
  // The corner radius shrinks with the bar, because a bar less than 14 pixels high has no room for
  // corners of 7.
  p.drawRoundedRect(fore.adjusted(0.5, 0.5, -0.5, -0.5), std::min(7.0, h / 2), std::min(7.0, h / 2));
}

// The text must have spaces between its letters, since each space becomes a line break. The
// accessible name keeps the unbroken text.
QLabel* StackedCaption(QWidget* parent, const char* name, const char* text, const QRect& bar) {
  // The caption's letters stand one above the other.
  auto* l = new QLabel(QString(text).replace(' ', '\n'), parent);
  l->setObjectName(name);
  l->setAccessibleName(text);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(GameFont("Arial", 8, true));
  l->setStyleSheet("QLabel { color: white; background: transparent; }");
  l->setGeometry(bar.left() + 4, bar.top() + 2, bar.width() - 8, bar.height() - 4);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

}  // namespace

QPixmap CombatPicture(const QString& name) { return Picture("Form11", name); }
QPixmap CombatPicture(const QString& array, int index) {
  return Picture("Form11", QString("%1(%2)").arg(array).arg(index));
}

// Brings any heading, negative ones too, into 0..359 and then down to a multiple of 45, the steps
// in which the pictures are stored: 100 gives 90, and -30 becomes 330 and then 315.
QPixmap CombatShipPicture(int shipType, int heading) {
  const char* array = HullArray(shipType);
  if (!array) return QPixmap();
  heading = ((heading % 360) + 360) % 360 / 45 * 45;
  return CombatPicture(array, heading);
}

// ---- the battlefield ------------------------------------------------------------------------

class BattlefieldView : public QWidget {
 public:
  // The widget is 4 pixels larger than the field each way, for a border of 2 on every side. With
  // WA_OpaquePaintEvent Qt does not clear the background, so paintEvent has to cover every pixel
  // itself.
  BattlefieldView(CombatScreen& s, QWidget* parent) : QWidget(parent), s_(s) {
    setObjectName("Picture1");
    setGeometry(3, 3, kFieldW + 4, kFieldH + 4);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  // The order of drawing is the order of depth: mines, enemy ships, the player's ship, torpedoes,
  // and beams on top.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The sunken border of the box, then the battleground inside it.
    p.fillRect(rect(), Qt::black);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, height() - 2);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.setPen(QColor(192, 192, 192));
    p.drawLine(1, height() - 2, width() - 2, height() - 2);
    p.drawLine(width() - 2, 1, width() - 2, height() - 2);
    // From here on the model's coordinates can be used as they are, with (0, 0) just inside the
    // border. The clip keeps ships at the edge from painting over the border. mousePressEvent
    // takes off the same 2 pixels.
    p.translate(2, 2);
    p.setClipRect(0, 0, kFieldW, kFieldH);
    // The battleground painted for this battle lies under everything.
    p.drawPixmap(0, 0, s_.battleground_.isNull() ? CurrentBattleground() : s_.battleground_);

    const Battle& b = s_.battle();
    // Active explosions are sorted by ship first, so that the ship loops below can draw a frame in
    // place of the hull. -1 means no explosion; a negative image number in the model stands for
    // the player's ship.
    std::array<int, kEnemySlots> enemyFrame;
    enemyFrame.fill(-1);
    int playerFrame = -1;
    for (const Explosion& x : b.explosions) {
      if (!x.active) continue;
      // The frame number stops at 3, so the last picture stays up until the model clears active.
      const int f = std::min(3, x.elapsedMs / kExplosionFrameMs);
      if (x.image < 0) playerFrame = f;
      else enemyFrame[x.image] = f;
    }
    // The model stores centres, while drawPixmap wants the top left corner of a 32 pixel picture.
    auto at = [](int cx, int cy) { return QPoint(cx - 16, cy - 16); };
    for (int i = 0; i < kMineSlots; ++i) {
      if (!b.view.mineImages[i].visible) continue;
      const AMine& m = b.Mines[i];
      p.drawPixmap(at(m.CX, m.CY),
                   CombatPicture(b.view.mineImages[i].picture == 1 ? "AntiMatterMineSource2" : "AntiMatterMineSource"));
    }
    for (int i = 0; i < kEnemySlots; ++i) {
      const EnemyImage& im = b.view.enemyImages[i];
      if (!im.visible) continue;
      const EnemyShip& e = b.EnemyShips[i];
      const QPoint tl = at(e.CX, e.CY);
      if (enemyFrame[i] >= 0) p.drawPixmap(tl, CombatPicture("Exploder", enemyFrame[i]));
      else if (im.picType) p.drawPixmap(tl, CombatShipPicture(im.picType, im.picHeading));
      else p.drawPixmap(tl, CombatShipPicture(e.ShipType, e.iHeading));  // until its first turn
      if (im.framed) {
        p.setPen(QColor(255, 255, 255));
        p.setBrush(Qt::NoBrush);
        // An outline drawn with a one pixel pen covers one pixel more than its size, so 31 frames
        // the full 32.
        p.drawRect(tl.x(), tl.y(), 31, 31);
      }
    }
    {
      const YourShip& s = b.PlayerShip;
      const QPoint tl = at(s.CX, s.CY);
      if (playerFrame >= 0) p.drawPixmap(tl, CombatPicture("Exploder", playerFrame));
      else p.drawPixmap(tl, CombatShipPicture(s.ShipType, s.Picture));
    }
    for (int i = 0; i < kTorpedoSlots; ++i) {
      if (!b.view.torpedoImages[i].visible) continue;
      const PhotonTorpedo& t = b.Torpedoes[i];
      p.drawPixmap(at(t.CX, t.CY), CombatPicture("imgTorpedoSource", b.view.torpedoImages[i].picture));
    }
    for (int i = 0; i < kEnemyTorpedoSlots; ++i) {
      const ProjectileImage& im = b.view.enemyTorpedoImages[i];
      if (!im.visible) continue;
      const EnemyTorpedo& t = b.EnemyTorpedoes[i];
      p.drawPixmap(at(t.CX, t.CY), CombatPicture(im.pictureSet == 2 ? "imgEnemyPT2" : "imgEnemyPT1", im.picture));
    }
    for (const BeamLine& l : b.Lasers) {
      if (!l.busy) continue;
      p.setPen(QPen(QBColor(l.colour), 1));
      p.drawLine(l.x1, l.y1, l.x2, l.y2);
    }
  }

  // Only the left button selects a ship. Hidden slots are passed over, so an invisible ship cannot
  // take the click from one beneath it.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    const QPoint pt = e->position().toPoint() - QPoint(2, 2);
    const Battle& b = s_.battle();
    // The image on top takes the click (the higher slot lies above).
    for (int i = kEnemySlots - 1; i >= 0; --i) {
      if (!b.view.enemyImages[i].visible) continue;
      const EnemyShip& en = b.EnemyShips[i];
      if (QRect(en.CX - 16, en.CY - 16, 32, 32).contains(pt)) {
        // Going through Run repaints the target panel at once and keeps GameEnded from escaping
        // into Qt's event handling.
        s_.Run([&] { ClickEnemyImage(s_.game(), i); });
        return;
      }
    }
  }

 private:
  CombatScreen& s_;
};

// ---- the panel ------------------------------------------------------------------------------

class CombatPanel : public QWidget {
 public:
  CombatPanel(CombatScreen& s, QWidget* parent) : QWidget(parent), s_(s) {
    setObjectName("Picture2");
    setFixedSize(652, 490);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  // The black fill comes first because this widget is opaque to Qt as well and gets no background
  // of its own.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing, true);
    const Battle& b = s_.battle();
    const BarGraphs& bars = b.CombatBars;
    // Speed is counted out of 10 and the other bars out of 100: a G_Speed of 5 and Shields of 50
    // both fill half a gauge.
    DrawGauge(p, kSpeedBack, bars.G_Speed / 10.0);
    DrawGauge(p, kShieldsBack, bars.Shields * 0.01);
    DrawGauge(p, kArmorBack, bars.Armor * 0.01);
    DrawGauge(p, kLeftBack, bars.LWeps * 0.01);
    DrawGauge(p, kRightBack, bars.RWeps * 0.01);
    p.setRenderHint(QPainter::Antialiasing, false);
    const YourShip& ship = b.PlayerShip;
    // The mask keeps the bay number within the four bays, and a code outside 1 to 9 leaves the
    // icon's place black.
    const int left = ship.LeftWeapons[ship.CurLeftWeapon & 3];
    const int right = ship.RightWeapons[ship.CurRightWeapon & 3];
    if (left >= 1 && left <= 9) p.drawPixmap(kLeftIcon, CombatPicture("imgWeaponsSource", left));
    if (right >= 1 && right <= 9) p.drawPixmap(kRightIcon, CombatPicture("imgWeaponsSource", right));
    if (b.view.TargetPicture) p.drawPixmap(kTargetIcon, CombatShipPicture(b.view.TargetPicture, 0));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(522, 0, 522, height() - 1);
    for (int y : {153, 351, 417}) p.drawLine(522, y, width() - 1, y);
  }

 private:
  CombatScreen& s_;
};

// ---- the screen -----------------------------------------------------------------------------

CombatScreen::CombatScreen(Game& g) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), g_(g) {
  setObjectName(FormName(WindowId::Combat));
  setWindowTitle("Combat");
  FillBlack(this, true);
  setFocusPolicy(Qt::StrongFocus);

  // The battlefield is a child of the panel, not of the screen, so it moves along when resizeEvent
  // centres the panel.
  auto* panel = new CombatPanel(*this, this);
  panel_ = panel;
  battlefield_ = new BattlefieldView(*this, panel);

  lblMessanger_ = new QLabel("Combat Begins. . .", panel);
  lblMessanger_->setObjectName("lblMessanger");
  lblMessanger_->setGeometry(3, 453, 514, 22);
  lblMessanger_->setAlignment(Qt::AlignCenter);
  lblMessanger_->setFont(GameFont("Arial", 11.25));
  lblMessanger_->setStyleSheet("QLabel { color: white; background: black; border: 1px solid white; }");

  StackedCaption(panel, "lblSpeed", "S P E E D", kSpeedBack);
  StackedCaption(panel, "lblShields", "S H I E L D S", kShieldsBack);
  StackedCaption(panel, "lblArmor", "A R M O R", kArmorBack);
  StackedCaption(panel, "lblLeft", "L E F T", kLeftBack);
  StackedCaption(panel, "lblRight", "R I G H T", kRightBack);

  auto* weapons = new ClickLabel("Weapons", panel);
  weapons->setObjectName("lblWeapons");
  weapons->setGeometry(531, 162, 97, 18);
  weapons->setAlignment(Qt::AlignCenter);
  weapons->setFont(GameFont("Arial", 12));
  weapons->setStyleSheet("QLabel { color: white; background: black; }");
  // endProgram is looked up at the click, so it may be set after this connection or replaced
  // later.
  connect(weapons, &ClickLabel::leftPressed, this, [this] {
    if (endProgram) endProgram();
  });
  lblWeapons_ = weapons;
  endProgram = [this] {
    // The game's one way to end: it asks "Are you sure you want to quit?" and
    // does the closing work. The battle stands still while the player answers.
    const bool held = HoldBattleTime(g_);
    // Sync is what stops and starts the Qt timers, so it has to carry the held state over before
    // the question can wait for an answer.
    Sync();
    Run([this] { UnloadColonyScreen(g_); });
    // Time resumes only if HoldBattleTime reported a hold, and not when the game is ending.
    if (held && !g_.Ending) Run([this] { ResumeBattleTime(g_); });
  };

  imgChange_ = new ClickLabel(panel);
  imgChange_->setObjectName("imgChange");
  imgChange_->setGeometry(537, 321, 92, 25);
  connect(imgChange_, &ClickLabel::leftPressed, this, [this] { ChangeWeapons(); });

  lblTargetedShip_ = new QLabel("Targeted Ship:", panel);
  lblTargetedShip_->setObjectName("lblTargetedShip");
  lblTargetedShip_->setGeometry(528, 354, 120, 18);
  lblTargetedShip_->setFont(GameFont("MS Sans Serif", 8.25));
  lblTargetedShip_->setStyleSheet("QLabel { color: white; background: black; }");
  lblTargetedShipStatus_ = new QLabel("Ship Status:  Undamaged", panel);
  lblTargetedShipStatus_->setObjectName("lblTargetedShipStatus");
  lblTargetedShipStatus_->setGeometry(564, 378, 86, 34);
  lblTargetedShipStatus_->setWordWrap(true);
  lblTargetedShipStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblTargetedShipStatus_->setFont(GameFont("Small Fonts", 6.75));
  lblTargetedShipStatus_->setStyleSheet("QLabel { color: white; background: black; }");

  btnPause_ = new AniButton(g, "&Pause", panel);
  btnPause_->setObjectName("btnPause");
  btnPause_->setGeometry(537, 423, 92, 25);
  btnPause_->SetStyleFile(g.ButtonStyleFile);
  // The buttons never take the focus; otherwise a click on one would draw the arrow keys away from
  // the screen's keyPressEvent.
  btnPause_->setFocusPolicy(Qt::NoFocus);
  connect(btnPause_, &QPushButton::clicked, this, [this] { Pause(); });
  btnAbort_ = new AniButton(g, "&Abort", panel);
  btnAbort_->setObjectName("btnAbort");
  btnAbort_->setGeometry(537, 453, 92, 25);
  btnAbort_->SetStyleFile(g.ButtonStyleFile);
  btnAbort_->setFocusPolicy(Qt::NoFocus);
  connect(btnAbort_, &QPushButton::clicked, this, [this] { Abort(); });

  // Makes a battle timer without starting it; Sync starts it when the model's time runs. The tick
  // is wrapped in Run, so the screen follows the model after each one.
  auto timer = [this](const char* name, int ms, std::function<void()> tick) {
    auto* t = new QTimer(this);
    t->setObjectName(name);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(ms);
    connect(t, &QTimer::timeout, this, [this, tick] { Run(tick); });
    return t;
  };
  // The 250 is only a first value: Sync starts this timer with the ship's own Interval.
  playerShipTimer_ = timer("YourS", 250, [this] { TickPlayerShip(g_); });
  tmrEnemyShip_ = timer("tmrEnemyShip", kEnemyTickMs, [this] { TickEnemyShips(g_); });
  tmrThirdSecond_ = timer("tmrThirdSecond", kHomingTickMs, [this] { TickHoming(g_); });
  tmrOneSecond_ = timer("tmrOneSecond", kSecondTickMs, [this] { TickOneSecond(g_); });
  // This timer is made apart from the others because it runs from the constructor on, whether or
  // not the battle's time does, and needs its guard against nested calls.
  tmrAnimation_ = new QTimer(this);
  tmrAnimation_->setObjectName("tmrAnimation");
  tmrAnimation_->setInterval(20);
  connect(tmrAnimation_, &QTimer::timeout, this, [this] {
    // A wave that ends here shows its advisor message in a nested event loop:
    // the frames go on being counted, but not from inside this call.
    if (animating_) return;
    animating_ = true;
    // The real time since the last call is passed on, not a fixed 20, so late ticks do not slow
    // the explosions. A tick turned away by the guard leaves the clock running, and its time goes
    // into the next one.
    const int ms = static_cast<int>(animationClock_.restart());
    Run([this, ms] { AdvanceAnimations(g_, ms); });
    animating_ = false;
  });
  animationClock_.start();
  tmrAnimation_->start();

  openWeaponChange = [](CombatScreen& s) { RunChangeWeapons(s.game()); };
  // The battle keeps this callback, which captures the screen, so Release must clear it before the
  // screen is deleted.
  battle().onReturnToLobby = [this](Game&, WaveEnd) {
    Sync();
    RaiseLobby();
  };

  QScreen* scr = QGuiApplication::primaryScreen();
  if (scr) setGeometry(scr->geometry());
  else resize(800, 600);
  // Replaces the first label texts with those of the model's view, which LoadCombatScreen has just
  // reset.
  Sync();
}

CombatScreen::~CombatScreen() = default;

// Deletion through deleteLater comes only later, in the event loop. Without this step a timer
// could still tick, or the battle could call back into a screen that is on its way out.
void CombatScreen::Release() {
  for (QTimer* t : {playerShipTimer_, tmrEnemyShip_, tmrThirdSecond_, tmrOneSecond_, tmrAnimation_}) t->stop();
  if (g_.battle) battle().onReturnToLobby = nullptr;
}

// The common way from a Qt event into the model. GameEnded stops here because exceptions must not
// travel through Qt's event loop. Sync runs in either case, since f may have changed the model
// before it threw.
template <class F>
void CombatScreen::Run(F&& f) {
  try {
    f();
  } catch (const GameEnded&) {
    // The program is ending: nothing more of this tick.
  }
  Sync();
}

void CombatScreen::resizeEvent(QResizeEvent*) {
  // The panel stays centred on the screen.
  panel_->move(width() / 2 - panel_->width() / 2, height() / 2 - panel_->height() / 2);
}

void CombatScreen::SetBattleground(const QPixmap& picture) {
  battleground_ = picture;
  battlefield_->update();
}

// Safe to call at any moment and as often as needed, because it works from the model's present
// state. It runs after every tick, so it must leave a running timer alone: start() on an active
// QTimer begins its interval again, and a slow timer would be put off by each faster one and might
// never fire.
void CombatScreen::Sync() {
  Battle& b = battle();
  QTimer* fixed[] = {tmrEnemyShip_, tmrThirdSecond_, tmrOneSecond_};
  if (b.TimersRunning && !Unseen()) {
    // A changed timerStarts means the model began its time anew, so all the timers start a full
    // interval even if they are still active.
    const bool restarted = b.timerStarts != seenStarts_;
    for (QTimer* t : fixed)
      if (restarted || !t->isActive()) t->start();
    // An Interval of 0 or less means the ship gets no ticks. A changed one takes effect at once:
    // going from 250 to 100 starts a fresh wait of 100 ms.
    const int interval = b.PlayerShip.Interval;
    if (interval <= 0) {
      playerShipTimer_->stop();
    } else if (restarted || interval != seenInterval_ || !playerShipTimer_->isActive()) {
      playerShipTimer_->start(interval);
    }
    seenInterval_ = interval;
    seenStarts_ = b.timerStarts;
  } else {
    for (QTimer* t : fixed) t->stop();
    playerShipTimer_->stop();
    // No running interval equals -1, so the ship's timer is sure to start again when time next
    // runs.
    seenInterval_ = -1;
  }
  lblMessanger_->setText(Q(b.view.Message));
  lblTargetedShipStatus_->setText(Q(b.view.TargetStatus));
  btnPause_->setText(b.view.PausedCaption ? "Un&Pause" : "&Pause");
  const bool threeD = g_.ButtonStyleFile == "\\anibtn3D1.ccb";
  imgChange_->setPixmap(CombatPicture(threeD ? "imgChange1Source" : "imgChange2Source"));
  panel_->update();
  battlefield_->update();  // the battlefield shows every move at its timer
}

// Returns false, without showing the screen, when the model starts no wave. The started flag stays
// false too if GameEnded cuts the call short.
bool CombatScreen::StartWave() {
  const int rosterSlots = WaveRosterSlots(g_);
  bool started = false;
  Run([&] { started = kv::StartWave(g_, rosterSlots); });
  if (started) {
    ShowFullScreen(this);
    // The screen lives through several waves; without this flag each wave would add one more
    // connection, and SeenChanged would run several times for one signal.
    if (!watchesScreen_) {
      watchesScreen_ = true;
      connect(TheScreen(), &BGScene::seenChanged, this, [this](bool seen) { SeenChanged(seen); });
    }
    // Over the lobby, which is held until the wave hands back to it.
    QWidget* lobby = FindWindow(WindowId::DefenceLobby);
    // Either lobby may have opened the wave. If neither is visible, the screen is shown over no
    // owner.
    if (!lobby || !lobby->isVisible()) lobby = FindWindow(WindowId::AttackLobby);
    ShowOver(this, lobby && lobby->isVisible() ? lobby : nullptr, Cover::Backdrop);
    setFocus();
  }
  return started;
}

// Applies only while the screen sits inside the BGScene; as a window of its own it never counts as
// unseen.
bool CombatScreen::Unseen() const { return parentWidget() && parentWidget() == TheBGScene() && !ScreenSeen(); }

// The battle timers are handled by Sync, which asks Unseen. The animation timer is not among them,
// so it is stopped and started here. animationHeld_ records that the stop was made here, so a
// timer stopped by Release is not started again.
void CombatScreen::SeenChanged(bool seen) {
  if (!seen && tmrAnimation_->isActive()) {
    animationHeld_ = true;
    tmrAnimation_->stop();
  } else if (seen && animationHeld_) {
    animationHeld_ = false;
    animationClock_.restart();  // no frames for the time it was away
    tmrAnimation_->start();
  }
  Sync();
}

// Only arrows and letters reach the model. For letters Qt's key value is the capital's character
// code, A being 65, whether or not Shift is held.
void CombatScreen::keyPressEvent(QKeyEvent* e) {
  int code = 0;
  switch (e->key()) {
    case Qt::Key_Left: code = BattleKey::Left; break;
    case Qt::Key_Right: code = BattleKey::Right; break;
    case Qt::Key_Up: code = BattleKey::Up; break;
    case Qt::Key_Down: code = BattleKey::Down; break;
    default:
      if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) code = e->key();  // the letters' key codes
      break;
  }
  if (code == 0) return;
  KeyResult r = KeyResult::Ignored;
  Run([&] { r = BattleKeyDown(g_, code); });
  // The window opens after Run has returned, so the model's key handling is finished before the
  // nested event loop begins.
  if (r == KeyResult::ChangeWeapons) ChangeWeapons();
}

// Does nothing if the model refuses the change. Sync comes before the window because time must
// already stand as the model wants it while the window is open. EndWeaponChange follows as soon as
// the opener returns, so an opener has to block until the choice is made.
void CombatScreen::ChangeWeapons() {
  if (!BeginWeaponChange(g_)) return;
  Sync();
  if (openWeaponChange) openWeaponChange(*this);
  Run([this] { EndWeaponChange(g_); });
}

// The button's caption is not set here; the Sync in Run takes it from the model.
void CombatScreen::Pause() { Run([this] { TogglePause(g_); }); }

void CombatScreen::Abort() { Run([this] { AbortWave(g_); }); }

void CombatScreen::RaiseLobby() {
  // Between the waves the screen is not mapped: nothing of a finished wave can
  // come up over the lobby or the colony screen.
  hide();
  // The lobby comes back to the front and draws its lists again.
  Run([this] { ReturnToLobby(g_); });
}

CombatScreen* TheCombatScreen() { return Instance().data(); }

// Gives the same screen for the same game and replaces it when the Game object differs.
CombatScreen* LoadCombatScreen(Game& g) {
  if (Instance() && &Instance()->game() != &g) {
    // A screen of another game, which may be gone: stop it without touching it.
    CombatScreen* old = Instance().data();
    // Release is not used here because it reaches the battle through the old game. The timers are
    // all children of the screen, so findChildren finds each of them.
    for (QTimer* t : old->findChildren<QTimer*>()) t->stop();
    old->hide();
    old->deleteLater();
    Instance() = nullptr;
  }
  if (!Instance()) {
    // A screen loaded anew shows its own first texts, not the last battle's
    // (which may be of the game played before a load).
    TheBattle(g).view = BattleView{};
    Instance() = new CombatScreen(g);
  }
  return Instance().data();
}

// Does nothing when no screen is loaded. deleteLater lets a handler of the screen that is still
// running finish first, while clearing Instance makes TheCombatScreen return null at once.
void UnloadCombatScreen() {
  if (CombatScreen* s = Instance().data()) {
    s->Release();  // nothing of the battle runs on once it is unloaded
    s->hide();
    s->deleteLater();
    Instance() = nullptr;
  }
}

}  // namespace kv::ui
