// The advisor box: its three layouts, closed by Enter wherever the focus is,
// by the button, and in the picture layout by a click on the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/Windows.h"
#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "ui/AdvisorBox.h"
#include "ui/AniButton.h"

namespace kv {
namespace {

using ui::AdvisorBox;

// Shows the box modally and runs `act` on it once it is up; returns whether
// ShowAdvisorBox came back (the box was closed) within a few seconds.
bool ShowAndAct(Game& g, Int16 kind, const std::string& text, const std::string& picture,
                const std::function<void(AdvisorBox*)>& act, const QString& grab = {}) {
  bool acted = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<AdvisorBox*>(ui::ModalWindow());
    if (!box || acted) return;
    acted = true;
    if (!grab.isEmpty()) test::SaveGrab(box, grab);
    act(box);
  });
  bool timedOut = false;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&] {
    timedOut = true;
    if (QWidget* w = ui::ModalWindow()) w->close();
  });
  poll.start();
  limit.start(4000);
  ui::ShowAdvisorBox(g, kind, text, picture);
  return acted && !timedOut;
}

void PressEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

TEST(AdvisorBox, LayoutsFollowTheKind) {
  test::TestGame tg;
  struct Case {
    Int16 kind;
    const char* picture;
    QSize window;
    QRect label;
    bool button;
    QString grab;
  };
  // picYouAttack is 240 x 160: the picture layout is 12 + 240 wide, 160 + 53 high.
  for (const Case& c : {Case{0, "picNada", {413, 196}, {6, 6, 401, 155}, true, "AdvisorBox-kind0"},
                        Case{1, "picAdvisor", {413, 196}, {165, 6, 242, 155}, true, "AdvisorBox-kind1"},
                        Case{2, "picYouAttack", {252, 213}, {6, 172, 240, 35}, false, "AdvisorBox-kind2"}}) {
    QSize size;
    QRect label, pic;
    bool buttonShown = false;
    QString shownText;
    const bool closed = ShowAndAct(
        tg.g, c.kind, "You attack Shikoku with a Dreadnought.  Combat begins . . .", c.picture,
        [&](AdvisorBox* box) {
          size = box->size();
          label = box->lblMessage_->geometry();
          pic = box->picMain_->isVisible() ? box->picMain_->geometry() : QRect();
          buttonShown = box->btnUnderstood_->isVisible();
          shownText = box->lblMessage_->text();
          PressEnter(box);
        },
        c.grab);
    EXPECT_TRUE(closed) << c.kind;
    EXPECT_EQ(size, c.window) << c.kind;
    EXPECT_EQ(label, c.label) << c.kind;
    EXPECT_EQ(buttonShown, c.button) << c.kind;
    EXPECT_EQ(shownText, "You attack Shikoku with a Dreadnought.  Combat begins . . .");
    if (c.kind == 1) {
      EXPECT_EQ(pic, QRect(6, 6, 130, 150));
    }
    if (c.kind == 2) {
      EXPECT_EQ(pic, QRect(6, 6, 240, 160));
    }
  }
  EXPECT_EQ(tg.g.MessageKind, 2);  // the request stays in the state
  EXPECT_EQ(tg.g.MessagePicture, "picYouAttack");
}

TEST(AdvisorBox, EnterClosesEveryKindAlsoWithTheFocusOnTheButton) {
  test::TestGame tg;
  for (Int16 kind : {Int16{0}, Int16{1}, Int16{2}}) {
    EXPECT_TRUE(ShowAndAct(tg.g, kind, "Enter", kind == 2 ? "picNewCol" : "picAdvisor1", [](AdvisorBox* box) {
      if (box->btnUnderstood_->isVisible()) box->btnUnderstood_->setFocus();
      PressEnter(QApplication::focusWidget() ? QApplication::focusWidget() : box);
    })) << kind;
  }
}

TEST(AdvisorBox, ThePictureClosesOnlyThePictureLayout) {
  test::TestGame tg;
  tg.g.SoundEffectsOn = kTrue;
  bool stillOpen = false;
  // Layout 1: a click on the portrait does nothing; Understood closes it.
  EXPECT_TRUE(ShowAndAct(tg.g, 1, "Portrait", "picAdvisor", [&](AdvisorBox* box) {
    QTest::mouseClick(box->picMain_, Qt::LeftButton);
    stillOpen = box->isVisible();
    QTest::mouseClick(box->btnUnderstood_, Qt::LeftButton);
  }));
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(tg.player.Lines("sound"), (std::vector<std::string>{"sound: Bntclck1.wav", "sound: Bntclck2.wav"}));
  // Layout 2: Esc does nothing, a click on the picture closes it.
  EXPECT_TRUE(ShowAndAct(tg.g, 2, "Colony Delos has been established.", "picNewCol", [&](AdvisorBox* box) {
    QTest::keyClick(box, Qt::Key_Escape);
    stillOpen = box->isVisible();
    QTest::mouseClick(box->picMain_, Qt::LeftButton);
  }));
  EXPECT_TRUE(stillOpen);
}

TEST(AdvisorBox, TextIsShownAsItIsNeverAsMarkup) {
  test::TestGame tg;
  QString shown;
  Qt::TextFormat format = Qt::AutoText;
  EXPECT_TRUE(ShowAndAct(tg.g, 0, "<b>Ore</b> & power < 10", "picNada", [&](AdvisorBox* box) {
    shown = box->lblMessage_->text();
    format = box->lblMessage_->textFormat();
    PressEnter(box);
  }));
  EXPECT_EQ(shown, "<b>Ore</b> & power < 10");
  EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace kv
