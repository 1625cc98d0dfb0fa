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
// Set together with the include, so ShowReminder and its arguments are compiled in just where the
// reminders header exists; elsewhere the painting code still builds and shows nothing.
#define KV_HAVE_REMINDERS 1
#endif
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"

namespace kv::ui {

namespace {

// The label belongs to parent, which deletes it with the window, so callers may drop the returned
// pointer.
QLabel* GreyLabel(QWidget* parent, const QString& text, const QRect& r) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(r);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(GameFont("MS Sans Serif", 8.25, true));
  l->setStyleSheet("QLabel { background: #c0c0c0; color: black; border: 1px solid black; }");
  return l;
}
}  // namespace

// The game's selected colony and tile must already name the building to work on: both are used as
// indexes here to fill the list and the current project, with no check.
ManufactureWindow::ManufactureWindow(Game& g, QWidget* parent) : GameDialog(g, 206, 214, parent) {
  setObjectName(FormName(WindowId::Manufacture));
  setWindowTitle("Manufacture");
  SetBackdrop(true);
  // Closing frees the window, so a pointer got from OpenManufacture must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  GreyLabel(this, "Select Current Project:", QRect(8, 5, 188, 17));
  projectList_ = new QListWidget(this);
  projectList_->setGeometry(8, 24, 188, 108);
  projectList_->setFont(GameFont("MS Sans Serif", 8.25));
  currentProjectLabel_ = GreyLabel(this, "", QRect(8, 134, 188, 17));
  selectButton_ = new AniButton(g, "&Select", this);
  selectButton_->setGeometry(9, 156, 92, 25);
  buildingInfoButton_ = new AniButton(g, "Building &Info", this);
  buildingInfoButton_->setGeometry(105, 156, 92, 25);
  buildingInfoButton_->SetClickSounds(false);
  closeButton_ = new AniButton(g, "&Close", this);
  closeButton_->setGeometry(9, 186, 92, 25);
  cancelProjectButton_ = new AniButton(g, "Cancel &Project", this);
  cancelProjectButton_->setGeometry(105, 186, 92, 25);
  cancelProjectButton_->SetClickSounds(false);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  // Colony and tile are read from the game at the click, not kept from when the window was built.
  // With no row selected the project stays as it was, and the window closes all the same.
  connect(selectButton_, &QPushButton::clicked, this, [this] {
    if (const auto* it = projectList_->currentItem())
      SelectFactoryProject(game(), game().SelectedColonyLast(), game().SelectedTile, it->text().toStdString());
    close();
  });
  connect(cancelProjectButton_, &QPushButton::clicked, this, [this] {
    CancelFactoryProject(game(), game().SelectedColonyLast(), game().SelectedTile);
    close();
  });
  connect(buildingInfoButton_, &QPushButton::clicked, this, [this] {
    RunBuildingInfo(game());
  });

  const Colony& c = g.Colonies[g.SelectedColonyLast()];
  for (const auto& p : ProjectsOffered(g, c)) projectList_->addItem(Q(p));
  const std::string& current = c.Products[g.SelectedTile];
  if (current.empty()) {
    currentProjectLabel_->setText("Current Project: [None]");
  } else {
    currentProjectLabel_->setText("Current Project: " + Q(current));
    // The running project need not be among those offered now. Then the label still shows it but
    // no row is selected, so Select leaves it unchanged.
    const auto found = projectList_->findItems(Q(current), Qt::MatchExactly);
    if (!found.isEmpty()) projectList_->setCurrentItem(found.first());
  }
}

void ManufactureWindow::paintEvent(QPaintEvent* e) {
  GameDialog::paintEvent(e);
  // The factories reminder is looked at on the first painting in a run only.
  if (game().FactoryReminderChecked) return;
  // Set before the call is queued, so that a second paint arriving before the reminder is shown
  // can't queue another one.
  game().FactoryReminderChecked = true;
  // Shown after this paint has finished.
  QMetaObject::invokeMethod(this, [this] {
    // This lambda is run by Qt's event loop, which exceptions must not pass through, so the end of
    // the game is caught here.
    try {
#ifdef KV_HAVE_REMINDERS
      ShowReminder(game(), kReminderFactories, FactoryReminderText());
#endif
    } catch (const GameEnded&) {
    }
  }, Qt::QueuedConnection);
}

// Nobody has to delete the result: the window frees itself on closing.
ManufactureWindow* OpenManufacture(Game& g) {
  auto* w = new ManufactureWindow(g);
  // Over the colony screen, which stays in sight, disabled, until it goes.
  ShowOverColonyScreen(w, g, Cover::Opener);
  return w;
}

}  // namespace kv::ui
