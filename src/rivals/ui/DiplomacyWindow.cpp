/*
 * Shows the talk with a rival leader and, in the same window, a panel for giving gifts. The rules
 * live in the kv functions for topics, gift amounts and giving; the window passes them the
 * player's choices and redraws from their results. SetTalking switches between the two views by
 * changing the window's width and enabling the matching controls. The chosen amounts are kept in
 * amounts_ from the first bar movement until Give hands them over.
 */
#include "rivals/ui/DiplomacyWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "player/Interaction.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"
#include "ui/Registry.h"

namespace kv::ui {

namespace {


QLabel* BorderLabel(QWidget* parent, const char* name, const QString& text, const QRect& r) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(r);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(GameFont("MS Sans Serif", 8.25, true));
  l->setStyleSheet("QLabel { background: #c0c0c0; color: black; border: 1px solid black; }");
  return l;
}

AniButton* Button(Game& g, QWidget* parent, const char* name, const QString& caption, const QRect& r) {
  auto* b = new AniButton(g, caption, parent);
  b->setObjectName(name);
  b->setGeometry(r);
  return b;
}

}  // namespace

// CurrentTalk.Agency must be set before the window is built, because the portrait is chosen from
// it here and not looked up again.
DiplomacyWindow::DiplomacyWindow(Game& g, QWidget* parent) : GameDialog(g, kTalkWidth, kHeight, parent) {
  setObjectName(FormName(WindowId::Diplomacy));
  setWindowTitle("Diplomatic Relations");
  SetBackdrop(true);
  // Closing destroys the window, so OpenDiplomacy keeps no pointer to free and nothing may use the
  // window after close().
  setAttribute(Qt::WA_DeleteOnClose);

  partyLabel_ = BorderLabel(this, "Label1", "", QRect(6, 6, 134, 17));
  leaderPic_ = new QLabel(this);
  leaderPic_->setObjectName("LeaderPic");
  leaderPicture_ = LeaderPicture(g.CurrentTalk.Agency);
  const QPixmap portrait = ContainerPicture(Q(leaderPicture_));
  leaderPic_->setPixmap(portrait);
  leaderPic_->setGeometry(QRect(QPoint(5, 27), PictureSize(portrait)));
  relationsLabel_ = BorderLabel(this, "Label11", "Current Relations: ", QRect(147, 6, 161, 17));
  talkAboutLabel_ = BorderLabel(this, "Label2", "Talk About:", QRect(147, 27, 161, 17));
  topicList_ = new QListWidget(this);
  topicList_->setObjectName("List1");
  topicList_->setGeometry(147, 48, 161, 134);
  topicList_->setFont(GameFont("MS Sans Serif", 8.25));
  doItButton_ = Button(g, this, "SSCommand1", "Do &It", QRect(171, 189, 113, 25));
  doneButton_ = Button(g, this, "SSCommand3", "&Done", QRect(5, 189, 92, 25));

  // The gift panel, beyond the right edge while the window is talking.
  giveGiftLabel_ = BorderLabel(this, "Label10", "Give Gift:", QRect(324, 4, 216, 17));
  giftPanel_ = new QFrame(this);
  giftPanel_->setObjectName("GiveGift");
  giftPanel_->setGeometry(324, 24, 217, 158);
  giftPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  giftPanel_->setLineWidth(2);
  giftPanel_->setAutoFillBackground(true);
  giftPanel_->setStyleSheet("QFrame#GiveGift { background: #c0c0c0; }");
  auto* resources = new QWidget(giftPanel_);
  resources->setObjectName("GiveGiftResources");
  resources->setGeometry(4, 4, 201, 147);
  static constexpr QPoint kLabelAt[GiftKinds] = {{0, 0}, {0, 40}, {0, 80}, {120, 0}, {120, 40}, {120, 80}};
  static constexpr QPoint kBarAt[GiftKinds] = {{48, 0}, {48, 39}, {48, 78}, {171, 0}, {171, 42}, {171, 81}};
  for (int k = 0; k < GiftKinds; ++k) {
    auto* l = new QLabel(QString(kGiftCaptions[k]) + "0", resources);
    l->setObjectName(QString("Label%1").arg(4 + k));
    l->setFont(GameFont("MS Sans Serif", 8.25, true));
    l->setStyleSheet("QLabel { color: black; }");
    // The widths make each label end where its bar begins: 0 + 48 = 48 on the left, 120 + 51 = 171
    // on the right.
    l->setGeometry(kLabelAt[k].x(), kLabelAt[k].y(), k < 3 ? 48 : 51, 17);
    amountLabels_[k] = l;
    auto* bar = new QScrollBar(Qt::Vertical, resources);
    bar->setObjectName(QString("VScroll%1").arg(1 + k));
    // 100 at the top, 0 at the bottom: the bar runs from -100 (top) to 0
    // (bottom) and the amount is its value negated, so the up arrow, the
    // trough above the slider, the Up key and the wheel all raise it.
    bar->setRange(-100, 0);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(0);
    bar->setGeometry(kBarAt[k].x(), kBarAt[k].y(), 25, 33);
    // Connected after the range and value are set, so building the bars does not call BarChanged.
    // The sign is turned here: a bar at -30 means an amount of 30.
    connect(bar, &QScrollBar::valueChanged, this, [this, k](int v) { BarChanged(k, -v); });
    bars_[k] = bar;
  }
  giveButton_ = Button(g, resources, "SSCommand2", "&Give", QRect(6, 118, 92, 25));
  cancelButton_ = Button(g, resources, "SSCommand4", "&Cancel", QRect(108, 118, 92, 25));
  giveButton_->setFocusPolicy(Qt::NoFocus);  // in the tab order only while giving

  connect(doItButton_, &QPushButton::clicked, this, [this] { DoIt(); });
  connect(doneButton_, &QPushButton::clicked, this, [this] { EndTalk(1); });
  connect(giveButton_, &QPushButton::clicked, this, [this] { Give(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelGift(); });

  ListTalkTopics();
  doItButton_->setEnabled(true);
  doneButton_->setEnabled(true);
  topicList_->setEnabled(true);
}

void DiplomacyWindow::ListTalkTopics() {
  // The kv:: is needed, since the plain name would find this member function and not the one that
  // gathers the topics.
  const TalkTopics t = kv::ListTalkTopics(game());
  relationsLabel_->setText(Q(t.relationLine.empty() ? "Current Relations: " : t.relationLine));
  SizeLabelToText(relationsLabel_);  // the relation word is written at run time
  // Clearing also drops the selection, so the player must pick a topic again before Do It has any
  // effect.
  topicList_->clear();
  for (const auto& topic : t.topics) topicList_->addItem(Q(topic));
}

// Only mode 1 closes the window; any other value does nothing.
void DiplomacyWindow::EndTalk(int mode) {
  if (mode == 1) close();
}

// The fixed size does the switching: the gift panel always exists and comes into view when the
// window widens to kGiftWidth. The talk controls are disabled meanwhile, so no topic can be
// started while giving.
void DiplomacyWindow::SetTalking(bool talking) {
  setFixedSize(talking ? kTalkWidth : kGiftWidth, kHeight);
  CentreOnScreen();
  doItButton_->setEnabled(talking);
  doneButton_->setEnabled(talking);
  topicList_->setEnabled(talking);
  giveButton_->setFocusPolicy(talking ? Qt::NoFocus : Qt::StrongFocus);
  // Must follow the enabling above, because a disabled button cannot take the focus.
  if (talking) doItButton_->setFocus();
  update();
}

void DiplomacyWindow::DoIt() {
  const QListWidgetItem* it = topicList_->currentItem();
  // A list can have a current item that is not selected, so both are checked before a topic is
  // run.
  if (!it || !it->isSelected()) return;
  const std::string topic = it->text().toStdString();
  if (topic == "Give Gift") {
    SetTalking(false);
    return;
  }
  // GameEnded is caught here because an exception must not pass out of a slot into Qt's event
  // loop. The topics are listed anew only when DoTalkTopic returns true.
  try {
    if (DoTalkTopic(game(), partyLabel_->text().toStdString(), topic, leaderPicture_)) ListTalkTopics();
  } catch (const GameEnded&) {
  }
}

void DiplomacyWindow::BarChanged(int kind, int value) {
  // The label shows the amount held in amounts_ after the call, not the bar's value, and is left
  // alone when SetGiftAmount returns false.
  if (SetGiftAmount(game(), amounts_, kind, value))
    amountLabels_[kind]->setText(QString(kGiftCaptions[kind]) + QString::number(amounts_[kind]));
}

void DiplomacyWindow::ResetAmountLabels() {
  for (int k = 0; k < GiftKinds; ++k) amountLabels_[k]->setText(QString(kGiftCaptions[k]) + "0");
}

// Narrows the window before the gift is handled, but the talk controls stay disabled until
// SetTalking(true) at the end, so no topic can be started in between.
void DiplomacyWindow::Give() {
  setFixedSize(kTalkWidth, kHeight);
  CentreOnScreen();
  try {
    kv::GiveGift(game(), partyLabel_->text().toStdString(), amounts_);
  } catch (const GameEnded&) {
  }
  // Cleared after GiveGift has read the amounts, and also when GameEnded was caught, so the same
  // gift is not carried into the next one.
  amounts_.fill(0);
  ResetAmountLabels();
  SetTalking(true);
}

// Only the view changes; the amounts and their labels keep what the player had set.
void DiplomacyWindow::CancelGift() { SetTalking(true); }

void OpenDiplomacy(Game& g) {
  auto* w = new DiplomacyWindow(g);
  // Over the backdrop and the Government window, which comes back when it goes.
  ShowOver(w, FindWindow(WindowId::Government), Cover::Backdrop);
}

}  // namespace kv::ui
