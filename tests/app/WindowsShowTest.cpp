// What the windows show, in every window the colony screen and the main menu
// open: every one-line label shows its whole text (the texts written at run
// time, a relation word, a colony's name, a count, with their longest values),
// and every control looks disabled while it is disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <set>

#include "common/Windows.h"
#include "colony/ui/ColonyForm.h"
#include "common/ScriptedPlayer.h"
#include "program/Reminders.h"
#include "rivals/Rivals.h"
#include "ui/Registry.h"

namespace kv {
namespace {

// The text as drawn: "&&" is one ampersand, a single "&" marks the access key.
QString Shown(const QLabel* l) {
  QString t = l->text();
  if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(t)) return {};
  t.replace("&&", "\x01");
  t.remove('&');
  t.replace('\x01', '&');
  return t;
}

// "window/label: text" for each visible one-line label that cuts its text.
std::vector<std::string> CutLabels() {
  std::vector<std::string> cut;
  for (QWidget* top : kv::test::Windows()) {
    if (!top->isVisible()) continue;
    for (QLabel* l : top->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(top) || l->wordWrap() || !l->pixmap().isNull()) continue;
      const QString text = Shown(l);
      if (text.trimmed().isEmpty() || text.contains('\n')) continue;
      const int need = l->fontMetrics().horizontalAdvance(text);
      const int room = l->contentsRect().width() - 2 * l->margin() - 2 * l->indent() * (l->indent() > 0);
      if (need > room)
        cut.push_back(top->objectName().toStdString() + "/" + l->objectName().toStdString() + ": \"" +
                      text.toStdString() + "\" needs " + std::to_string(need) + ", has " + std::to_string(room));
    }
  }
  return cut;
}

void CloseAllBut(std::initializer_list<const char*> keep) {
  for (QWidget* w : kv::test::Windows()) {
    if (!w->isVisible()) continue;
    bool kept = false;
    for (const char* k : keep) kept = kept || w->objectName() == k;
    if (!kept) w->close();
  }
  QCoreApplication::processEvents();
}

// "window/control" for each visible control that looks the same enabled and
// disabled (a style sheet that forces its colours hides the disabled state).
std::vector<std::string> SameWhenDisabled() {
  static std::set<QWidget*> seen;  // each window once
  std::vector<std::string> same;
  for (QWidget* top : kv::test::Windows()) {
    if (!top->isVisible() || !top->isEnabled() || !seen.insert(top).second) continue;
    for (QWidget* c : top->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
                           qobject_cast<QAbstractItemView*>(c) || qobject_cast<QAbstractSlider*>(c) ||
                           qobject_cast<QLineEdit*>(c);
      if (!control || !c->isVisibleTo(top) || !c->isEnabled() || c->width() < 4 || c->height() < 4) continue;
      if (qobject_cast<QAbstractItemView*>(c->parentWidget())) continue;
      if (auto* view = qobject_cast<QAbstractItemView*>(c); view && (!view->model() || !view->model()->rowCount()))
        continue;  // an empty list looks the same either way
      const QImage on = c->grab().toImage();
      c->setEnabled(false);
      const QImage off = c->grab().toImage();
      c->setEnabled(true);
      // Pixels that change clearly (grey text, a grey box), not a shade of a frame.
      int differ = 0;
      if (on.size() == off.size())
        for (int y = 0; y < on.height(); ++y)
          for (int x = 0; x < on.width(); ++x) {
            const QColor a = on.pixelColor(x, y), b = off.pixelColor(x, y);
            differ += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 96;
          }
      if (differ * 100 < on.width() * on.height())
        same.push_back(top->objectName().toStdString() + "/" + c->objectName().toStdString() + " (" +
                       c->metaObject()->className() + ")");
    }
  }
  return same;
}

TEST(WindowsShow, WholeTextsAndDisabledControls) {
  test::TestGame tg(7);
  Game& g = tg.g;
  InitGameState(g);
  WriteReminderFlag(g, kReminderColonyScreen, 1);
  ASSERT_TRUE(ui::OpenRegisteredWindow(g, WindowId::ColonyScreen));
  // The longest values of the texts written at run time.
  g.Colonies[0].Name = "MMMMMMMMMM";  // a name of the longest length, of wide letters
  g.SelectedColonyName = g.Colonies[0].Name;
  if (ui::ColonyForm* form = ui::TheColonyScreen()) form->Refresh(ScreenPart::ColonyList);
  g.TurnNumber = 32000;
  g.Money = 2000000000;
  g.Colonies[0].People = 32000;
  g.Colonies[0].Ore = g.Colonies[0].Power = g.Colonies[0].Food = g.Colonies[0].Air = 32000;
  std::vector<std::string> cut;
  auto look = [&](const std::string& where) {
    QCoreApplication::processEvents();
    int shown = 0;
    for (QWidget* w : kv::test::Windows())
      shown += w->isVisible() && w->objectName() != "Form1" && w->objectName() != "BGScene";
    if (where != "colony screen") {
      EXPECT_GT(shown, 0) << where << " did not open";
    }
    for (auto& c : CutLabels()) cut.push_back(where + ": " + c);
    for (auto& c : SameWhenDisabled()) cut.push_back(where + ": " + c + " looks enabled while disabled");
  };
  look("colony screen");

  for (WindowId id : {WindowId::Government, WindowId::BaseInfo, WindowId::Vehicles, WindowId::SolarChart,
                      WindowId::Science, WindowId::EventsQueue, WindowId::MainMenu, WindowId::Options,
                      WindowId::SaveLoad, WindowId::VehicleOverview, WindowId::EquipVessels}) {
    if (!ui::WindowOpeners().count(id)) continue;
    ui::OpenRegisteredWindow(g, id);
    look(FormName(id));
    CloseAllBut({"Form1", "BGScene"});
  }
  // The information windows of each building kind, and the factory's.
  Colony& c0 = g.Colonies[0];
  for (Int16 code = 5; code <= 25; ++code) {
    c0.Tiles[0] = code;
    c0.Countdown[0] = 0;
    g.SelectedTile = 0;
    ui::OpenRegisteredWindow(g, code == 14 ? WindowId::Manufacture : WindowId::BuildingInfo);
    look((code == 14 ? "Form3 " : "Form16 building ") + std::to_string(code));
    CloseAllBut({"Form1", "BGScene"});
  }
  ui::OpenRegisteredWindow(g, WindowId::IntroStory);
  look("Form18");
  CloseAllBut({"Form1", "BGScene"});
  for (const char* word : {"War Agressive", "War Passive", "Peace OK", "Peace Good", "Peace Great"}) {
    for (const auto& [agency, caption] : {std::pair{"AASA", "AASA Leader:"}, {"SEAM", "SEAM Leader:"}, {"Rebels", "URF Leader:"}}) {
      g.AASARelation = g.SEAMRelation = g.RebelRelation = word;
      g.CurrentTalk.Agency = agency;
      ui::OpenRegisteredWindow(g, WindowId::Diplomacy);
      for (QWidget* w : kv::test::Windows())
        if (w->objectName() == "Form15")
          if (auto* l1 = w->findChild<QLabel*>("Label1")) {
            l1->setText(caption);
            if (const char* keep = std::getenv("KV_GRAB_DIR"))
              w->grab().save(QStringLiteral("%1/Form15_%2.png").arg(keep, QString(word).remove(' ')));
          }
      look(std::string("Form15 ") + agency + " " + word);
      CloseAllBut({"Form1", "BGScene"});
    }
  }
  for (const auto& c : cut) ADD_FAILURE() << c;
}

}  // namespace
}  // namespace kv
