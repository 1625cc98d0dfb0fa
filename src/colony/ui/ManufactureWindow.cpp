// The Manufacture window Form3: the project of one Factory.
#include "colony/ui/ManufactureWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>

#include "colony/ColonyReport.h"
#include "colony/ui/BuildingInfoWindow.h"
#include "player/Interaction.h"
#if __has_include("program/Reminders.h")
#include "program/Reminders.h"
#define KV_HAVE_REMINDERS 1
#endif
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"

namespace kv::ui {

namespace {
bool g_reminderChecked = false;  // the factories reminder is looked at once a run

QLabel* GreyLabel(QWidget* parent, const QString& text, const QRect& r) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(r);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(GameFont("MS Sans Serif", 8.25, true));
  l->setStyleSheet("QLabel { background: #c0c0c0; color: black; border: 1px solid black; }");
  return l;
}
}  // namespace

void ResetManufactureReminderForTests() { g_reminderChecked = false; }

ManufactureWindow::ManufactureWindow(Game& g, QWidget* parent) : GameDialog(g, 206, 214, parent) {
  setObjectName(FormName(WindowId::Manufacture));
  setWindowTitle("Manufacture");
  SetBackdrop(true);
  setAttribute(Qt::WA_DeleteOnClose);
  GreyLabel(this, "Select Current Project:", QRect(8, 5, 188, 17));
  projectList_ = new QListWidget(this);
  projectList_->setGeometry(8, 24, 188, 108);
  projectList_->setFont(GameFont("MS Sans Serif", 8.25));
  currentProjectLabel_ = GreyLabel(this, "", QRect(8, 134, 188, 17));
  Command2 = new AniButton(g, "&Select", this);
  Command2->setGeometry(9, 156, 92, 25);
  Command3 = new AniButton(g, "Building &Info", this);
  Command3->setGeometry(105, 156, 92, 25);
  Command3->SetClickSounds(false);
  Command1 = new AniButton(g, "&Close", this);
  Command1->setGeometry(9, 186, 92, 25);
  AniPushButton1 = new AniButton(g, "Cancel &Project", this);
  AniPushButton1->setGeometry(105, 186, 92, 25);
  AniPushButton1->SetClickSounds(false);
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  connect(Command2, &QPushButton::clicked, this, [this] {
    if (const auto* it = projectList_->currentItem())
      SelectFactoryProject(game(), game().SelectedColonyLast(), game().SelectedTile, it->text().toStdString());
    close();
  });
  connect(AniPushButton1, &QPushButton::clicked, this, [this] {
    CancelFactoryProject(game(), game().SelectedColonyLast(), game().SelectedTile);
    close();
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    RunBuildingInfo(game());
  });

  const Colony& c = g.Colonies[g.SelectedColonyLast()];
  for (const auto& p : ProjectsOffered(g, c)) projectList_->addItem(Q(p));
  const std::string& current = c.Products[g.SelectedTile];
  if (current.empty()) {
    currentProjectLabel_->setText("Current Project: [None]");
  } else {
    currentProjectLabel_->setText("Current Project: " + Q(current));
    const auto found = projectList_->findItems(Q(current), Qt::MatchExactly);
    if (!found.isEmpty()) projectList_->setCurrentItem(found.first());
  }
}

void ManufactureWindow::paintEvent(QPaintEvent* e) {
  GameDialog::paintEvent(e);
  if (g_reminderChecked) return;
  g_reminderChecked = true;
  // Shown after this paint has finished.
  QMetaObject::invokeMethod(this, [this] {
    try {
#ifdef KV_HAVE_REMINDERS
      ShowReminder(game(), kReminderFactories, FactoryReminderText());
#endif
    } catch (const GameEnded&) {
    }
  }, Qt::QueuedConnection);
}

ManufactureWindow* OpenManufacture(Game& g) {
  auto* w = new ManufactureWindow(g);
  // Over the colony screen, which stays in sight, disabled, until it goes.
  ShowOverColonyScreen(w, g, Cover::Opener);
  return w;
}

}  // namespace kv::ui
