#include "fleet/ui/EquipVessels.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "fleet/Equipment.h"
#include "player/Interaction.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Threed.h"

namespace kv::ui {

namespace {

// Bay k (1..8): its label and list positions.
struct BayPlace {
  int lx, ly, cx, cy;
};
constexpr std::array<BayPlace, 8> kBays = {{{184, 4, 184, 24},
                                            {288, 4, 288, 24},
                                            {184, 52, 183, 72},
                                            {288, 52, 288, 72},
                                            {184, 100, 184, 120},
                                            {288, 100, 288, 120},
                                            {184, 148, 184, 168},
                                            {288, 150, 288, 168}}};
// Wide enough for the longest weapon ("Photon Torpedo 2") in our font beside
// the drop-down button; still clear of the next column and the frame.
constexpr int kBayListWidth = 103;

// A bay list: a drop-down list that takes no typing, with a black arrow on its
// grey button (grey when the list is disabled).
class BayList : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // The open list is as wide as its longest entry needs, wider than the box.
  void showPopup() override {
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
    QComboBox::showPopup();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QComboBox::paintEvent(e);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect button = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
    const QPoint c = button.center();
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
    p.drawPolygon(QPolygon({QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 3, c.y() - 1), QPoint(c.x(), c.y() + 2)}));
  }
};
}  // namespace

EquipVessels::EquipVessels(Game& g, QWidget* parent) : GameDialog(g, 396, 226, parent) {
  setObjectName(FormName(WindowId::EquipVessels));
  setWindowTitle("Equip Vessels");
  SetBackdrop(true);
  setAttribute(Qt::WA_DeleteOnClose);

  shipTypePanel_ = new SSPanel("Ship Type:", this);
  shipTypePanel_->setGeometry(8, 4, 169, 185);
  struct Opt { int index; int x, y; };
  const Opt opts[] = {{0, 15, 27}, {2, 15, 60}, {1, 15, 96}, {3, 16, 132}};
  for (const auto& o : opts) {
    auto* b = new SSOption(Q(std::string(kCombatClassNames[o.index])), shipTypePanel_);
    b->setObjectName(QString("SSOption1_%1").arg(o.index));
    b->setGeometry(o.x, o.y, 137, 25);
    b->hide();
    const int idx = o.index;
    connect(b, &SSOption::optionClick, this, [this, idx] { OptionClick(idx); });
    shipTypeOptions_[o.index] = b;
  }
  for (int k = 0; k < 8; ++k) {
    auto* l = new QLabel(QString("Weapons Bay %1").arg(k + 1), this);
    l->setGeometry(kBays[k].lx, kBays[k].ly, 97, 17);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(GameFont("Arial", 8.25));
    l->setStyleSheet("QLabel { background: white; color: black; border: 1px solid black; }");
    l->hide();
    auto* c = new BayList(this);
    c->setObjectName(QString("bay%1").arg(k + 1));
    c->setEditable(false);
    c->setGeometry(kBays[k].cx, kBays[k].cy, kBayListWidth, 21);
    c->setFont(GameFont("Arial", 8.25));
    c->setStyleSheet("QComboBox { background: white; color: black; border: 1px solid #808080; padding: 0 0 0 1px; }"
                     "QComboBox::drop-down { width: 11px; border-left: 1px solid #808080; background: #c0c0c0; }"
                     "QComboBox QAbstractItemView { background: white; color: black; }" +
                     DisabledLook("QComboBox", "#c0c0c0"));
    c->hide();
    bayLabel_[k] = l;
    bayList_[k] = c;
  }
  updateButton_ = new AniButton(g, "&Update", this);
  updateButton_->setGeometry(9, 195, 92, 25);
  updateButton_->SetClickSounds(false);
  cancelButton_ = new AniButton(g, "&Cancel", this);
  cancelButton_->setGeometry(108, 195, 92, 25);
  connect(updateButton_, &QPushButton::clicked, this, [this] { Update(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { close(); });

  // Class options: all four once the Dreadnought is researched, else each
  // class whose vessel is.
  const TechState& t = g.Technologies;
  for (int i = 0; i < 4; ++i)
    if (ClassOffered(t, static_cast<CombatClass>(i))) shipTypeOptions_[i]->show();

  // Every list gets the same entries; the best laser is selected in all.
  const std::string laser = BestLaser(t);
  for (int k = 0; k < 8; ++k) {
    const bool droneBay = k >= 6;
    for (const auto& w : WeaponOffers(t, droneBay)) bayList_[k]->addItem(Q(w));
    bayList_[k]->setCurrentIndex(laser.empty() ? -1 : 0);
  }
  SelectClass(0);
}

EquipVessels::~EquipVessels() = default;

void EquipVessels::SelectClass(int index) {
  // An index outside 0 to 3, such as the -1 a caller may pass, keeps the class already selected.
  if (index >= 0 && index < 4) shipTypeOptions_[index]->SetValue(true);
}

int EquipVessels::SelectedClass() const {
  for (int i = 0; i < 4; ++i)
    if (shipTypeOptions_[i]->isChecked()) return i;
  // With no option checked the Escort class, 0, is assumed, so callers get a valid class index in
  // any case.
  return 0;
}

void EquipVessels::OptionClick(int index) {
  if (index == 3) {
    // Everything but the panel itself becomes visible: all eight bays and all
    // four class options.
    for (int k = 0; k < 8; ++k) {
      bayLabel_[k]->show();
      bayList_[k]->show();
    }
    for (auto* o : shipTypeOptions_) o->show();
  } else {
    // The Stealth Fighter shows bays 1 to 4, the Escort and the Carrier bays 1 and 2.
    const int shown = index == 2 ? 4 : 2;
    for (int k = 0; k < 8; ++k) {
      bayLabel_[k]->setVisible(k < shown);
      bayList_[k]->setVisible(k < shown);
    }
  }
  ShowLoadout();
}

// Copies the stored weapons of the selected class into its lists. The classes share one Bay array,
// each starting at its own first byte, so list k stands for Bay[first + k]. A stored value without
// a text leaves its list as it is.
void EquipVessels::ShowLoadout() {
  const auto cls = static_cast<CombatClass>(SelectedClass());
  const int first = FirstBayByte(cls);
  for (int k = 0; k < BayCount(cls); ++k) {
    const bool droneBay = cls == CombatClass::Dreadnought && k >= 6;
    const std::string text = WeaponTextOf(game().DefaultLoadout.Bay[first + k], droneBay);
    if (text.empty()) continue;
    const int i = bayList_[k]->findText(Q(text));
    if (i >= 0) bayList_[k]->setCurrentIndex(i);  // otherwise the list keeps what it showed
  }
}

// Only the selected class is stored, so choices made for another class before switching are not
// saved by this click.
void EquipVessels::Update() {
  Game& g = game();
  const int sel = SelectedClass();
  const auto cls = static_cast<CombatClass>(sel);
  const int first = FirstBayByte(cls);
  for (int k = 0; k < BayCount(cls); ++k) {
    if (bayList_[k]->currentIndex() < 0) continue;
    const bool droneBay = cls == CombatClass::Dreadnought && k >= 6;
    const int code = WeaponCodeOf(bayList_[k]->currentText().toStdString(), droneBay);
    // Code 0 stands for no weapon here and leaves the stored one in place.
    if (code != 0) g.DefaultLoadout.Bay[first + k] = static_cast<std::uint8_t>(code);
  }
  // The message can end the game by throwing GameEnded. It is caught here so that the window still
  // closes and no exception passes through Qt's signal call.
  try {
    ShowMessage(g, 0, "You have just equiped your " + std::string(kCombatClassNames[sel]) + ".", "picNada");
  } catch (const GameEnded&) {
  }
  close();
}

void EquipVessels::closeEvent(QCloseEvent* e) {
  // A window can get more than one close event; the guard resets the flag only at the first, so a
  // later one cannot clear a flag set anew.
  if (!closed_) {
    closed_ = true;
    game().EquipFromCombat = kFalse;
  }
  GameDialog::closeEvent(e);
}

// The window deletes itself on closing, so the returned pointer must not be kept beyond that.
EquipVessels* OpenEquipVessels(Game& g, int classIndex) {
  auto* w = new EquipVessels(g);
  // Over the window that opened it (the Vehicles window or the defence lobby),
  // which stays in sight, disabled, until it goes.
  ShowOver(w, FindWindow(IsTrue(g.EquipFromCombat) ? WindowId::DefenceLobby : WindowId::Vehicles), Cover::Opener);
  w->SelectClass(classIndex);
  return w;
}

}  // namespace kv::ui
