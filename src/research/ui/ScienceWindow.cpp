#include "research/ui/ScienceWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <cstdio>

#include "research/Research.h"
#include "shell/Interaction.h"
#include "shell/ui/AniButton.h"
#include "shell/ui/Backdrop.h"
#include "shell/ui/ColonyLink.h"
#include "shell/ui/Fonts.h"
#include "shell/ui/MainMenu.h"
#include "shell/ui/Pictures.h"
#include "shell/ui/Threed.h"
#include "shell/ui/Latin1.h"

namespace kv::ui {

namespace {

constexpr const char* kGreyBox = "background: #c0c0c0; color: black; border: 1px solid black;";

QLabel* FramedLabel(QWidget* parent, const char* name, const QString& text, const QRect& r) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(r);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(GameFont("MS Sans Serif", 8.25, true));
  l->setStyleSheet(QString("QLabel { %1 }").arg(kGreyBox));
  return l;
}

}  // namespace

ScienceWindow::ScienceWindow(Game& g, QWidget* parent) : GameDialog(g, 630, 256, parent) {
  setObjectName(FormName(WindowId::Science));
  setWindowTitle("Science");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::Tool, true);  // not shown in the task bar

  Label6 = FramedLabel(this, "Label6", "Research Topics:", QRect(6, 4, 193, 16));
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setGeometry(6, 24, 193, 225);
  List1->setSelectionMode(QAbstractItemView::SingleSelection);
  List1->setFont(GameFont("MS Sans Serif", 8.25));
  List1->setStyleSheet("QListWidget { background: #c0c0c0; color: black; border: 1px solid black; }"
                       "QListWidget::item:selected { background: #000080; color: white; }" +
                       DisabledLook("QListWidget"));

  Label1 = FramedLabel(this, "Label1", "None", QRect(208, 4, 185, 16));
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(208, 24, 185, 146);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setStyleSheet("QLabel { background: black; }");

  Label2 = FramedLabel(this, "Label2", "Description:", QRect(400, 4, 225, 16));
  Label3 = new QPlainTextEdit(this);
  Label3->setObjectName("Label3");
  Label3->setGeometry(400, 24, 225, 145);
  Label3->setReadOnly(true);
  Label3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Label3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Label3->setFont(GameFont("MS Sans Serif", 8.25));
  Label3->setStyleSheet(QString("QPlainTextEdit { %1 }").arg(kGreyBox));

  SSPanel1 = new SSPanel("", this);
  SSPanel1->setObjectName("SSPanel1");
  SSPanel1->setGeometry(208, 176, 417, 37);

  Command1 = new AniButton(g, " &Research", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(312, 221, 92, 25);
  Command2 = new AniButton(g, "&Cancel", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(416, 221, 92, 25);
  Command1->SetStyleFile(g.ButtonStyleFile);
  Command2->SetStyleFile(g.ButtonStyleFile);
  connect(Command1, &QPushButton::clicked, this, [this] { ResearchClick(); });
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);

  SetStatus("Status: Uninvented");
  for (const std::string& entry : ScienceTopicList(g)) List1->addItem(Q(entry));
  connect(List1, &QListWidget::currentRowChanged, this, [this] { ListClick(); });
  if (List1->count() > 0) List1->setCurrentRow(0);
  SelectIt(Q(g.Technologies.CurrentTopic));
}

void ScienceWindow::SelectIt(const QString& invName) {
  for (int i = 0; i < List1->count(); ++i) {
    if (List1->item(i)->text() == invName) {
      if (List1->currentRow() == i) ListClick();
      else List1->setCurrentRow(i);
      return;
    }
  }
}

void ScienceWindow::ShowTopicPicture() {
  const QListWidgetItem* it = List1->currentItem();
  if (!it) return;
  const int n = TopicPicture(S(it->text()));
  if (n < 1) return;  // no category: the picture shown before stays
  pictureShown = n;
  Image1->setPixmap(Picture("Form5", QStringLiteral("picSciObjects(%1)").arg(n)));
}

void ScienceWindow::DescribeStarterTopic() {
  const QListWidgetItem* it = List1->currentItem();
  if (!it || !IsStartingTech(S(it->text()))) return;
  Label3->setPlainText(Q(TopicDescription(game(), S(it->text()))));
  SetStatus("Status: Invented");
}

void ScienceWindow::ListClick() {
  const QListWidgetItem* it = List1->currentItem();
  if (!it) return;
  const std::string entry = S(it->text());
  Label1->setText(it->text());
  ShowTopicPicture();
  DescribeStarterTopic();
  if (!IsStartingTech(entry)) Label3->setPlainText(Q(TopicDescription(game(), entry)));
  Label3->verticalScrollBar()->setValue(0);
  SetStatus(Q(TopicStatus(game(), entry)));
}

void ScienceWindow::SetStatus(const QString& s) {
  SSPanel1->SetCaption(s);
  SSPanel1->SetCaptionColour(s == "Status: Invented" ? QColor(0, 0, 0) : QColor(255, 0, 0));
}

void ScienceWindow::ResearchClick() {
  Game& g = game();
  const QListWidgetItem* it = List1->currentItem();
  const std::string entry = it ? S(it->text()) : std::string();
  try {
    switch (ChooseResearchTopic(g, entry, S(SSPanel1->Caption()))) {
      case ResearchChoice::Chosen: close(); break;
      case ResearchChoice::WinGame:
        WinGame(g, [&g] {
          if (!StartProgramBeside(g, "Credits", {}))
            std::fprintf(stderr, "Kalvoris: the closing titles (Credits) could not be started.\n");
        });
        break;
      case ResearchChoice::AlreadyInvented:
      case ResearchChoice::NothingSelected: break;
    }
  } catch (const GameEnded&) {
    close();  // the program is ending
  }
}

void ScienceWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBackdrop(p, size(), 9);
  DrawDialogFrame(p, size());
}

void ScienceWindow::closeEvent(QCloseEvent* e) {
  if (!closed_) {
    closed_ = true;
    game().ModalWait = kFalse;  // a waiting research or story step goes on
  }
  GameDialog::closeEvent(e);
}

ScienceWindow* OpenScienceWindow(Game& g) {
  auto* w = new ScienceWindow(g);
  // Over the backdrop, which hides the colony screen (disabled meanwhile).
  ShowOverColonyScreen(w, g, Cover::Backdrop);
  return w;
}

}  // namespace kv::ui
