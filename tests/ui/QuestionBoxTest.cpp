// The game's own boxes for the player interface's question and line of text:
// their texts and buttons, Enter and Esc, the access keys, and the line kept
// to the game's 8-bit characters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "common/Windows.h"
#include "ui/AniButton.h"
#include "ui/QuestionBox.h"

namespace kv {
namespace {

// Runs `ask` and, once its box is up, `act` on it (through the screen's
// window, as the player's keys come); returns whether the box came.
bool Answer(const std::function<void()>& ask, const std::function<void(ui::QuestionBox*)>& act,
            const QString& grab = {}) {
  bool came = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<ui::QuestionBox*>(ui::ModalWindow());
    if (!box || came) return;
    came = true;
    QTest::qWait(20);
    if (!grab.isEmpty()) test::SaveGrab(box, grab);
    act(box);
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [] {
    if (QWidget* w = ui::ModalWindow()) w->close();
  });
  poll.start(5);
  limit.start(3000);
  ask();
  return came && limit.isActive();
}

void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  QTest::keyClick(ui::TheBGScene()->windowHandle(), key, mods);
  QTest::qWait(250);  // an access key presses its button a moment later
}

struct QuestionBoxes : ::testing::Test {
  test::TestGame tg;
  void TearDown() override { ui::UnloadBGScene(); }
};

TEST_F(QuestionBoxes, TheQuestionHasYesAndNoWithTheirAccessKeysEnterAndEsc) {
  struct Case {
    const char* what;
    std::function<void(ui::QuestionBox*)> act;
    bool yes;
  };
  const std::vector<Case> cases = {
      {"Alt+Y", [](ui::QuestionBox*) { Key(Qt::Key_Y, Qt::AltModifier); }, true},
      {"Alt+N", [](ui::QuestionBox*) { Key(Qt::Key_N, Qt::AltModifier); }, false},
      {"Enter", [](ui::QuestionBox*) { Key(Qt::Key_Return); }, true},
      {"Esc", [](ui::QuestionBox*) { Key(Qt::Key_Escape); }, false},
      {"the box closed", [](ui::QuestionBox* b) { b->close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool yes = !c.yes;
    std::string title, text;
    QStringList buttons;
    ASSERT_TRUE(Answer([&] { yes = ui::AskQuestionBox(tg.g, "Are you sure you want to quit?", "Kalvoris"); },
                       [&](ui::QuestionBox* b) {
                         title = b->lblTitle_->text().toStdString();
                         text = b->lblText_->text().toStdString();
                         for (auto* button : b->buttons_) buttons << button->text();
                         c.act(b);
                       },
                       "kvQuestionBox"));
    EXPECT_EQ(yes, c.yes);
    EXPECT_EQ(title, "Kalvoris");
    EXPECT_EQ(text, "Are you sure you want to quit?");
    EXPECT_EQ(buttons, QStringList({"&Yes", "&No"}));
  }
}

TEST_F(QuestionBoxes, TheLineGivesWhatWasTypedInTheGamesCharactersOrNothingWhenCancelled) {
  std::string line = "unset";
  ASSERT_TRUE(Answer([&] { line = ui::AskLineBox(tg.g, "Name of the colony:", "New Colony", "Plymouth"); },
                     [](ui::QuestionBox* b) {
                       EXPECT_EQ(b->txtLine_->text(), "Plymouth");
                       EXPECT_TRUE(b->txtLine_->hasFocus());
                       b->txtLine_->setText(QString::fromUtf8("Rome \u20ac\u00e9"));
                       Key(Qt::Key_Return);
                     },
                     "kvLineBox"));
  EXPECT_EQ(line, "Rome \xe9");  // the euro sign is not one of them
  ASSERT_TRUE(Answer([&] { line = ui::AskLineBox(tg.g, "Name of the colony:", "New Colony", "Plymouth"); },
                     [](ui::QuestionBox*) { Key(Qt::Key_Escape); }));
  EXPECT_EQ(line, "");
}

}  // namespace
}  // namespace kv
