/*
 * Builds the Science window and turns its clicks into calls to the research rules, which supply
 * the list entries, texts, picture numbers and status lines. A change of row leads to ListClick,
 * which refills the label, picture, description and status from the selected entry's text; no
 * other copy of the selection is kept. The research button hands that text and the displayed
 * status back to the rules, and the outcome decides whether the window closes. Closing clears the
 * game's ModalWait, on which a research or story step may be waiting.
 */
#include "research/ui/ScienceWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <cstdio>

#include "player/Interaction.h"
#include "research/Research.h"
#include "ui/AniButton.h"
#include "ui/Backdrop.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/OutsidePrograms.h"
#include "ui/Pictures.h"
#include "ui/Threed.h"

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
  // Qt deletes the window once a close is accepted, so a pointer to it must not be kept past that
  // point.
  setAttribute(Qt::WA_DeleteOnClose);

  topicsCaption_ = FramedLabel(this, "Label6", "Research Topics:", QRect(6, 4, 193, 16));
  topicList_ = new QListWidget(this);
  topicList_->setObjectName("List1");
  topicList_->setGeometry(6, 24, 193, 225);
  topicList_->setSelectionMode(QAbstractItemView::SingleSelection);
  topicList_->setFont(GameFont("MS Sans Serif", 8.25));
  topicList_->setStyleSheet("QListWidget { background: #c0c0c0; color: black; border: 1px solid black; }"
                       "QListWidget::item:selected { background: #000080; color: white; }" +
                       DisabledLook("QListWidget"));

  entryLabel_ = FramedLabel(this, "Label1", "None", QRect(208, 4, 185, 16));
  categoryPicture_ = new QLabel(this);
  categoryPicture_->setObjectName("Image1");
  categoryPicture_->setGeometry(208, 24, 185, 146);
  categoryPicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  categoryPicture_->setStyleSheet("QLabel { background: black; }");

  descriptionCaption_ = FramedLabel(this, "Label2", "Description:", QRect(400, 4, 225, 16));
  descriptionText_ = new QPlainTextEdit(this);
  descriptionText_->setObjectName("Label3");
  descriptionText_->setGeometry(400, 24, 225, 145);
  descriptionText_->setReadOnly(true);
  descriptionText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  descriptionText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  descriptionText_->setFont(GameFont("MS Sans Serif", 8.25));
  descriptionText_->setStyleSheet(QString("QPlainTextEdit { %1 }").arg(kGreyBox));

  statusPanel_ = new SSPanel("", this);
  statusPanel_->setObjectName("SSPanel1");
  statusPanel_->setGeometry(208, 176, 417, 37);

  researchButton_ = new AniButton(g, " &Research", this);
  researchButton_->setObjectName("Command1");
  researchButton_->setGeometry(312, 221, 92, 25);
  cancelButton_ = new AniButton(g, "&Cancel", this);
  cancelButton_->setObjectName("Command2");
  cancelButton_->setGeometry(416, 221, 92, 25);
  researchButton_->SetStyleFile(g.ButtonStyleFile);
  cancelButton_->SetStyleFile(g.ButtonStyleFile);
  connect(researchButton_, &QPushButton::clicked, this, [this] { ResearchClick(); });
  connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);

  SetStatus("Status: Uninvented");
  for (const std::string& entry : ScienceTopicList(g)) topicList_->addItem(Q(entry));
  // Connected before the first row is selected, so that this selection already fills the panels;
  // ListClick writes to widgets that must all exist by now.
  connect(topicList_, &QListWidget::currentRowChanged, this, [this] { ListClick(); });
  if (topicList_->count() > 0) topicList_->setCurrentRow(0);
  // Moves on from row 0 to the topic under research. With no matching entry, row 0 stays selected
  // and described.
  SelectIt(Q(g.Technologies.CurrentTopic));
}

void ScienceWindow::SelectIt(const QString& invName) {
  for (int i = 0; i < topicList_->count(); ++i) {
    if (topicList_->item(i)->text() == invName) {
      // Qt emits currentRowChanged only when the row really changes. If the current topic is
      // already at row 0, for example, setCurrentRow(0) would do nothing, so the refresh is called
      // directly.
      if (topicList_->currentRow() == i) ListClick();
      else topicList_->setCurrentRow(i);
      return;
    }
  }
}

void ScienceWindow::ShowTopicPicture() {
  const QListWidgetItem* it = topicList_->currentItem();
  if (!it) return;
  const int n = TopicPicture(S(it->text()));
  if (n < 1) return;  // no category: the picture shown before stays
  pictureShown_ = n;
  categoryPicture_->setPixmap(Picture("Form5", QStringLiteral("picSciObjects(%1)").arg(n)));
}

void ScienceWindow::DescribeStarterTopic() {
  const QListWidgetItem* it = topicList_->currentItem();
  // Entries other than starting technologies leave here untouched; ListClick describes those
  // itself.
  if (!it || !IsStartingTech(S(it->text()))) return;
  descriptionText_->setPlainText(Q(TopicDescription(game(), S(it->text()))));
  SetStatus("Status: Invented");
}

void ScienceWindow::ListClick() {
  const QListWidgetItem* it = topicList_->currentItem();
  if (!it) return;
  const std::string entry = S(it->text());
  entryLabel_->setText(it->text());
  ShowTopicPicture();
  DescribeStarterTopic();
  if (!IsStartingTech(entry)) descriptionText_->setPlainText(Q(TopicDescription(game(), entry)));
  descriptionText_->verticalScrollBar()->setValue(0);
  // Set last, so the rules' status line replaces the one DescribeStarterTopic may just have
  // written.
  SetStatus(Q(TopicStatus(game(), entry)));
}

void ScienceWindow::SetStatus(const QString& s) {
  statusPanel_->SetCaption(s);
  // Black needs an exact match of the whole line; "Status: N/A" or a line with progress figures
  // turns red.
  statusPanel_->SetCaptionColour(s == "Status: Invented" ? QColor(0, 0, 0) : QColor(255, 0, 0));
}

void ScienceWindow::ResearchClick() {
  Game& g = game();
  const QListWidgetItem* it = topicList_->currentItem();
  // Without a selection the entry is an empty string, and the rules decide how to answer it.
  const std::string entry = it ? S(it->text()) : std::string();
  try {
    // The status is read back from the panel, so its wording is input to the rules as well as
    // display: altering the caption text can alter the outcome. Only Chosen closes the window
    // here; a refused entry leaves it open for another choice.
    switch (ChooseResearchTopic(g, entry, S(statusPanel_->Caption()))) {
      case ResearchChoice::Chosen: close(); break;
      case ResearchChoice::WinGame:
        // WinGame never returns, so the break below is not reached. A failed start of the titles
        // is only logged, and the callback then returns normally.
        WinGame(g, [&g] {
          if (!StartProgramBeside(g, "Credits", {}))
            std::fprintf(stderr, "Kalvoris: the closing titles (Credits) could not be started.\n");
        });
        break;
      case ResearchChoice::AlreadyInvented:
      case ResearchChoice::NothingSelected: break;
    }
  } catch (const GameEnded&) {
    // GameEnded is caught here rather than passing through Qt's event handling, and the close
    // still releases ModalWait.
    close();  // the program is ending
  }
}

void ScienceWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBackdrop(p, size(), 9);
  DrawDialogFrame(p, size());
}

void ScienceWindow::closeEvent(QCloseEvent* e) {
  // A window can receive more than one close event. Only the first clears ModalWait, so a later
  // one cannot end a wait that has begun since.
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
