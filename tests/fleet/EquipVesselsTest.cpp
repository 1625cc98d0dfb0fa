// The Equip Vessels window: what the bay lists offer and what Update stores.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "fleet/Equipment.h"
#include "fleet/ui/EquipVessels.h"
#include "ui/AniButton.h"
#include "ui/Threed.h"

namespace kv {
namespace {

struct EquipFixture : ::testing::Test {
  test::TestGame tg;
  void SetUp() override { InitGameState(tg.g); }
  void Research(int tech) { tg.g.Technologies.Set(tech, -1); }
  ui::EquipVessels* Open(int cls = -1) {
    auto* w = ui::OpenEquipVessels(tg.g, cls);
    return w;
  }
  QStringList Items(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
};

// The Vehicles window's "Equip" and the defence lobby's both open the window on
// the class of the warship at hand; anything else opens it with no class chosen.
TEST(EquipOption, AWarshipOpensOnItsOwnClassAndAnythingElseOnNone) {
  const struct {
    Int16 shipType;
    int option;
  } cases[] = {{ShipType::Escort, 0}, {ShipType::Carrier, 1}, {ShipType::StealthFighter, 2},
               {ShipType::Dreadnought, 3}, {0, -1}, {5, -1}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(EquipOptionOf(c.shipType), c.option) << c.shipType;
}

TEST_F(EquipFixture, OffersOnlyTheBestOfEachFamily) {
  Research(Tech::Escort);
  Research(Tech::LaserCannon1);
  Research(Tech::LaserCannon2);
  Research(Tech::IonCannon1);
  Research(Tech::PhotonTorpedo1);
  Research(Tech::PhotonTorpedo2);
  Research(Tech::NuclearDrone);
  tg.g.DefaultLoadout.Bay[2] = 1;  // Escort bay 1 holds Laser Cannon 1
  auto* w = Open();
  EXPECT_EQ(Items(w->bayList_[0]), (QStringList{"Laser Cannon 2", "Ion Pulsor 1", "Photon Torpedo 2"}));
  // The drone is offered in the Dreadnought's bays 7 and 8 only.
  EXPECT_EQ(Items(w->bayList_[6]).last(), "Nuclear Drone");
  EXPECT_FALSE(Items(w->bayList_[5]).contains("Nuclear Drone"));
  EXPECT_EQ(w->bayList_[0]->currentText(), "Laser Cannon 2");
  QTest::mouseClick(w->updateButton_, Qt::LeftButton);
  EXPECT_EQ(tg.g.DefaultLoadout.Bay[2], 2);
  EXPECT_EQ(tg.g.DefaultLoadout.Bay[3], 2);
  EXPECT_EQ(tg.player.Messages().back(), "message 0 picNada: You have just equiped your Escort.");
}

TEST_F(EquipFixture, ClassOptionsFollowResearch) {
  Research(Tech::Carrier);
  auto* w = Open();
  EXPECT_FALSE(w->shipTypeOptions_[0]->isVisibleTo(w));
  EXPECT_TRUE(w->shipTypeOptions_[1]->isVisibleTo(w));
  EXPECT_FALSE(w->shipTypeOptions_[3]->isVisibleTo(w));
  // The load selects Escort even when it is hidden.
  EXPECT_EQ(w->SelectedClass(), 0);
  w->close();
  Research(Tech::Dreadnought);
  w = Open();
  for (auto* o : w->shipTypeOptions_) EXPECT_TRUE(o->isVisibleTo(w));
  w->close();
}

TEST_F(EquipFixture, UpdateWritesOnlyTheSelectedClassBytes) {
  Research(Tech::Dreadnought);
  Research(Tech::LaserCannon1);
  Research(Tech::AntimatterMine);
  tg.g.DefaultLoadout.Bay = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  auto* w = Open(1);  // Carrier
  EXPECT_EQ(w->SelectedClass(), 1);
  // Bay 1 and 2 shown, the others hidden.
  EXPECT_TRUE(w->bayList_[1]->isVisibleTo(w));
  EXPECT_FALSE(w->bayList_[2]->isVisibleTo(w));
  w->bayList_[1]->setCurrentIndex(w->bayList_[1]->findText("Antimatter Mine"));
  QTest::mouseClick(w->updateButton_, Qt::LeftButton);
  EXPECT_EQ(tg.g.DefaultLoadout.Bay[0], 1);  // the shown laser: 7 is not offered
  EXPECT_EQ(tg.g.DefaultLoadout.Bay[1], 8);
  for (int b = 2; b < 16; ++b) EXPECT_EQ(tg.g.DefaultLoadout.Bay[b], 7) << b;
}

TEST_F(EquipFixture, DreadnoughtBayEightShowsTheDrone) {
  Research(Tech::Dreadnought);
  Research(Tech::LaserCannon3);
  Research(Tech::NuclearDrone);
  tg.g.DefaultLoadout.Bay[15] = 9;
  tg.g.DefaultLoadout.Bay[14] = 3;
  tg.g.BackdropsOn = kTrue;
  auto* w = Open(3);
  EXPECT_EQ(w->bayList_[7]->currentText(), "Nuclear Drone");
  EXPECT_EQ(w->bayList_[6]->currentText(), "Laser Cannon 3");
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(w->bayList_[k]->isVisibleTo(w));
  test::SaveGrab(w, "Form13_dreadnought_bay8");
  w->close();
}

// Every entry a bay list can offer is shown whole beside the drop-down button,
// and the button shows its arrow.
TEST_F(EquipFixture, BayListsShowTheirLongestEntryWholeAndAnArrow) {
  for (int t : {Tech::Dreadnought, Tech::LaserCannon3, Tech::IonCannon2, Tech::PhotonTorpedo2, Tech::AntimatterMine,
                Tech::NuclearDrone})
    Research(t);
  auto* w = Open(3);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  for (QComboBox* c : w->bayList_) c->setCurrentIndex(std::max(0, c->findText("Photon Torpedo 2")));
  test::SaveGrab(w, "EquipVessels-bays");
  for (int k = 0; k < 8; ++k) {
    QComboBox* c = w->bayList_[static_cast<std::size_t>(k)];
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = false;
    opt.frame = true;
    opt.subControls = QStyle::SC_All;
    const QRect text = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const QRect button = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c);
    ASSERT_GE(c->count(), 4) << k;
    for (int i = 0; i < c->count(); ++i)
      EXPECT_LE(c->fontMetrics().horizontalAdvance(c->itemText(i)), text.width())
          << "bay " << k + 1 << ": " << c->itemText(i).toStdString();
    // The open list is wide enough for them too.
    c->showPopup();
    QAbstractItemView* open = c->view();
    for (int i = 0; i < c->count(); ++i)
      EXPECT_LE(open->sizeHintForIndex(c->model()->index(i, 0)).width(), open->viewport()->width())
          << "bay " << k + 1 << " open: " << c->itemText(i).toStdString();
    if (k == 0) test::SaveGrab(open->window(), "EquipVessels-open");
    c->hidePopup();
    // The arrow: dark pixels inside the button, on its light face.
    const QImage face = c->grab().toImage();
    int dark = 0;
    for (int y = button.top() + 2; y < button.bottom() - 1; ++y)
      for (int x = button.left() + 2; x < button.right() - 1; ++x)
        dark += qGray(face.pixel(x, y)) < 80 ? 1 : 0;
    EXPECT_GE(dark, 6) << "bay " << k + 1 << ": no arrow on the drop-down button " << button.width() << "x"
                       << button.height();
  }
  w->close();
}

TEST_F(EquipFixture, NoWeaponResearchedChangesNothingButStillReports) {
  Research(Tech::Escort);
  tg.g.DefaultLoadout.Bay[2] = 5;
  auto* w = Open();
  EXPECT_EQ(w->bayList_[0]->count(), 0);
  QTest::mouseClick(w->updateButton_, Qt::LeftButton);
  EXPECT_EQ(tg.g.DefaultLoadout.Bay[2], 5);
  EXPECT_EQ(tg.player.Messages().size(), 1u);
}

TEST_F(EquipFixture, CancelKeepsTheLoadoutAndClosingEnablesTheOpener) {
  Research(Tech::Escort);
  Research(Tech::LaserCannon2);
  QWidget vehicles;
  vehicles.setObjectName("Form10");
  vehicles.setEnabled(false);
  auto* w = Open(0);
  w->bayList_[0]->setCurrentIndex(0);
  tg.g.SoundEffectsOn = kTrue;
  QTest::mouseClick(w->cancelButton_, Qt::LeftButton);
  EXPECT_EQ(tg.g.DefaultLoadout.Bay[2], 0);
  EXPECT_TRUE(vehicles.isEnabled());
  EXPECT_EQ(tg.player.Lines("sound").size(), 2u);  // Cancel's press and release
  // Opened from the Combat Manager: that window is enabled, the flag cleared.
  QWidget manager;
  manager.setObjectName("Form21");
  manager.setEnabled(false);
  vehicles.setEnabled(false);
  tg.g.EquipFromCombat = kTrue;
  w = Open(0);
  w->close();
  EXPECT_TRUE(manager.isEnabled());
  EXPECT_FALSE(vehicles.isEnabled());
  EXPECT_EQ(tg.g.EquipFromCombat, 0);
}

}  // namespace
}  // namespace kv
