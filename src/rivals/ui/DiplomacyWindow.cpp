#include "rivals/ui/DiplomacyWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "shell/Interaction.h"
#include "shell/ui/AniButton.h"
#include "shell/ui/ColonyLink.h"
#include "shell/ui/Fonts.h"
#include "shell/ui/Pictures.h"
#include "shell/ui/Registry.h"
#include "shell/ui/Latin1.h"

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

DiplomacyWindow::DiplomacyWindow(Game& g, QWidget* parent) : GameDialog(g, kTalkWidth, kHeight, parent) {
  setObjectName(FormName(WindowId::Diplomacy));
  setWindowTitle("Diplomatic Relations");
  SetBackdrop(true);
  setAttribute(Qt::WA_DeleteOnClose);

  Label1 = BorderLabel(this, "Label1", "", QRect(6, 6, 134, 17));
  LeaderPic = new QLabel(this);
  LeaderPic->setObjectName("LeaderPic");
  leaderPicture_ = LeaderPicture(g.CurrentTalk.Agency);
  const QPixmap portrait = ContainerPicture(Q(leaderPicture_));
  LeaderPic->setPixmap(portrait);
  LeaderPic->setGeometry(QRect(QPoint(5, 27), PictureSize(portrait)));
  Label11 = BorderLabel(this, "Label11", "Current Relations: ", QRect(147, 6, 161, 17));
  Label2 = BorderLabel(this, "Label2", "Talk About:", QRect(147, 27, 161, 17));
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setGeometry(147, 48, 161, 134);
  List1->setFont(GameFont("MS Sans Serif", 8.25));
  SSCommand1 = Button(g, this, "SSCommand1", "Do &It", QRect(171, 189, 113, 25));
  SSCommand3 = Button(g, this, "SSCommand3", "&Done", QRect(5, 189, 92, 25));

  // The gift panel, beyond the right edge while the window is talking.
  Label10 = BorderLabel(this, "Label10", "Give Gift:", QRect(324, 4, 216, 17));
  GiveGift = new QFrame(this);
  GiveGift->setObjectName("GiveGift");
  GiveGift->setGeometry(324, 24, 217, 158);
  GiveGift->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  GiveGift->setLineWidth(2);
  GiveGift->setAutoFillBackground(true);
  GiveGift->setStyleSheet("QFrame#GiveGift { background: #c0c0c0; }");
  auto* resources = new QWidget(GiveGift);
  resources->setObjectName("GiveGiftResources");
  resources->setGeometry(4, 4, 201, 147);
  static constexpr QPoint kLabelAt[GiftKinds] = {{0, 0}, {0, 40}, {0, 80}, {120, 0}, {120, 40}, {120, 80}};
  static constexpr QPoint kBarAt[GiftKinds] = {{48, 0}, {48, 39}, {48, 78}, {171, 0}, {171, 42}, {171, 81}};
  for (int k = 0; k < GiftKinds; ++k) {
    auto* l = new QLabel(QString(kGiftCaptions[k]) + "0", resources);
    l->setObjectName(QString("Label%1").arg(4 + k));
    l->setFont(GameFont("MS Sans Serif", 8.25, true));
    l->setStyleSheet("QLabel { color: black; }");
    l->setGeometry(kLabelAt[k].x(), kLabelAt[k].y(), k < 3 ? 48 : 51, 17);
    amountLabels[k] = l;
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
    connect(bar, &QScrollBar::valueChanged, this, [this, k](int v) { BarChanged(k, -v); });
    bars[k] = bar;
  }
  SSCommand2 = Button(g, resources, "SSCommand2", "&Give", QRect(6, 118, 92, 25));
  SSCommand4 = Button(g, resources, "SSCommand4", "&Cancel", QRect(108, 118, 92, 25));
  SSCommand2->setFocusPolicy(Qt::NoFocus);  // in the tab order only while giving

  connect(SSCommand1, &QPushButton::clicked, this, [this] { DoIt(); });
  connect(SSCommand3, &QPushButton::clicked, this, [this] { EndTalk(1); });
  connect(SSCommand2, &QPushButton::clicked, this, [this] { Give(); });
  connect(SSCommand4, &QPushButton::clicked, this, [this] { CancelGift(); });

  ListTalkTopics();
  SSCommand1->setEnabled(true);
  SSCommand3->setEnabled(true);
  List1->setEnabled(true);
}

void DiplomacyWindow::ListTalkTopics() {
  const TalkTopics t = kv::ListTalkTopics(game());
  Label11->setText(Q(t.relationLine.empty() ? "Current Relations: " : t.relationLine));
  SizeLabelToText(Label11);  // the relation word is written at run time
  List1->clear();
  for (const auto& topic : t.topics) List1->addItem(Q(topic));
}

void DiplomacyWindow::EndTalk(int mode) {
  if (mode == 1) close();
}

void DiplomacyWindow::SetTalking(bool talking) {
  setFixedSize(talking ? kTalkWidth : kGiftWidth, kHeight);
  CentreOnScreen();
  SSCommand1->setEnabled(talking);
  SSCommand3->setEnabled(talking);
  List1->setEnabled(talking);
  SSCommand2->setFocusPolicy(talking ? Qt::NoFocus : Qt::StrongFocus);
  if (talking) SSCommand1->setFocus();
  update();
}

void DiplomacyWindow::DoIt() {
  const QListWidgetItem* it = List1->currentItem();
  if (!it || !it->isSelected()) return;
  const std::string topic = it->text().toStdString();
  if (topic == "Give Gift") {
    SetTalking(false);
    return;
  }
  try {
    if (DoTalkTopic(game(), Label1->text().toStdString(), topic, leaderPicture_)) ListTalkTopics();
  } catch (const GameEnded&) {
  }
}

void DiplomacyWindow::BarChanged(int kind, int value) {
  if (SetGiftAmount(game(), amounts_, kind, value))
    amountLabels[kind]->setText(QString(kGiftCaptions[kind]) + QString::number(amounts_[kind]));
}

void DiplomacyWindow::ResetAmountLabels() {
  for (int k = 0; k < GiftKinds; ++k) amountLabels[k]->setText(QString(kGiftCaptions[k]) + "0");
}

void DiplomacyWindow::Give() {
  setFixedSize(kTalkWidth, kHeight);
  CentreOnScreen();
  try {
    kv::GiveGift(game(), Label1->text().toStdString(), amounts_);
  } catch (const GameEnded&) {
  }
  amounts_.fill(0);
  ResetAmountLabels();
  SetTalking(true);
}

void DiplomacyWindow::CancelGift() { SetTalking(true); }

void OpenDiplomacy(Game& g) {
  auto* w = new DiplomacyWindow(g);
  // Over the backdrop and the Government window, which comes back when it goes.
  ShowOver(w, FindWindow(WindowId::Government), Cover::Backdrop);
}

}  // namespace kv::ui
