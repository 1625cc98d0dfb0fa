#include "save/ui/SaveLoadWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QValidator>
#include <optional>

#include "player/Interaction.h"
#include "save/SaveSlots.h"
#include "save/SavedGame.h"
#include "ui/AniButton.h"
#include "ui/Backdrop.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"
#include "ui/Threed.h"

namespace kv::ui {

namespace {
constexpr int kWidth = 544, kHeight = 231;
constexpr std::array<int, 5> kOptionTopsLeft = {14, 48, 82, 116, 148};
constexpr std::array<int, 5> kOptionTopsRight = {16, 48, 82, 116, 148};
constexpr std::array<int, 5> kBoxTops = {14, 46, 80, 114, 146};

// A slot name is kept in the 8-bit slot table: characters it cannot hold
// (beyond Latin-1, control characters) are dropped as they are typed or pasted.
class SlotNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    QString kept;
    int keptPos = pos;
    for (int i = 0; i < input.size(); ++i) {
      const char16_t c = input[i].unicode();
      if (c < 32 || c == 127 || c > 255) {
        if (i < pos) --keptPos;
        continue;
      }
      kept += input[i];
    }
    if (kept.size() > static_cast<qsizetype>(kSlotNameLength)) kept.truncate(kSlotNameLength);
    input = kept;
    pos = std::min<int>(std::max(keptPos, 0), static_cast<int>(kept.size()));
    return Acceptable;
  }
};

QPointer<SaveLoadWindow>& OpenWindowRef() {
  static QPointer<SaveLoadWindow> w;
  return w;
}

// Hourglass pointer for the span of a save, load or deletion.
struct Hourglass {
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

SaveLoadWindow::SaveLoadWindow(Game& g, QWidget* parent) : GameDialog(g, kWidth, kHeight, parent) {
  setObjectName(FormName(WindowId::SaveLoad));
  setWindowTitle("Save/Load");
  setAttribute(Qt::WA_DeleteOnClose);

  slotPanel_ = new SSPanel(QString(), this);
  slotPanel_->setObjectName("SSPanel1");
  slotPanel_->setGeometry(10, 8, 523, 185);

  auto* validator = new SlotNameValidator(this);
  for (int k = 0; k < kSlots; ++k) {
    const bool right = k >= 5;
    const int row = k % 5;
    const QString caption = k < 9 ? QStringLiteral("Saved Game &%1:").arg(k + 1) : QStringLiteral("Saved Game 1&0:");
    auto* o = new SSOption(caption, slotPanel_);
    o->setObjectName(QStringLiteral("SSOption1(%1)").arg(k));
    o->setGeometry(right ? 268 : 12, right ? kOptionTopsRight[row] : kOptionTopsLeft[row], 97, 19);
    o->setFont(GameFont("MS Sans Serif", 8));
    o->setStyleSheet("QRadioButton { spacing: 2px; }");  // "Saved Game 10:" fits its 97 pixels
    connect(o, &SSOption::optionClick, this, [this, k] { OptionClick(k); });
    slotOptions_[static_cast<std::size_t>(k)] = o;

    auto* t = new QLineEdit(slotPanel_);
    t->setObjectName(QStringLiteral("Text1(%1)").arg(k));
    t->setGeometry(right ? 368 : 112, kBoxTops[row], 143, 23);
    t->setMaxLength(static_cast<int>(kSlotNameLength));
    t->setValidator(validator);
    t->setFont(GameFont("MS Sans Serif", 8));
    t->setReadOnly(k != 0);
    t->installEventFilter(this);
    slotNames_[static_cast<std::size_t>(k)] = t;
  }
  slotOptions_[0]->setChecked(true);

  auto button = [&](AniButton*& b, const char* name, const char* caption, int left) {
    b = new AniButton(g, caption, this);
    b->setObjectName(name);
    b->setGeometry(left, 200, 92, 25);
    b->setFont(GameFont("Arial", 8.25, true));
  };
  button(actionButton_, "Command1", "&Save", 9);
  button(btnDelete_, "btnDelete", "&Delete Game", 108);
  button(cancelButton_, "AniPushButton1", "&Cancel", 207);
  btnDelete_->SetClickSounds(false);
  connect(actionButton_, &QPushButton::clicked, this, &SaveLoadWindow::ActionClick);
  connect(btnDelete_, &QPushButton::clicked, this, &SaveLoadWindow::DeleteClick);
  connect(cancelButton_, &QPushButton::clicked, this, &SaveLoadWindow::CancelClick);
}

bool SaveLoadWindow::SavingMode() const { return windowTitle() == "Save"; }

void SaveLoadWindow::SetMode(bool save) {
  setWindowTitle(save ? "Save" : "Load");
  actionButton_->setText(save ? "&Save" : "&Load");
}

int SaveLoadWindow::ChosenSlot() const {
  for (int k = 0; k < kSlots; ++k)
    if (slotOptions_[static_cast<std::size_t>(k)]->isChecked()) return k;
  return -1;
}

void SaveLoadWindow::ApplyLocks() {
  const QString mode = windowTitle();
  if (mode != "Save" && mode != "Load") return;  // the design's locks until the opener sets a mode
  const int chosen = ChosenSlot();
  locking_ = true;
  for (int k = 0; k < kSlots; ++k) slotNames_[static_cast<std::size_t>(k)]->setReadOnly(!(mode == "Save" && k == chosen));
  locking_ = false;
}

void SaveLoadWindow::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowTitleChange) ApplyLocks();
  GameDialog::changeEvent(e);
}

bool SaveLoadWindow::eventFilter(QObject* o, QEvent* e) {
  // Whoever unlocks a box, only the chosen slot's box is editable, and only
  // while saving.
  if (e->type() == QEvent::ReadOnlyChange && !locking_) {
    for (int k = 0; k < kSlots; ++k) {
      QLineEdit* t = slotNames_[static_cast<std::size_t>(k)];
      if (o != t || t->isReadOnly()) continue;
      const QString mode = windowTitle();
      if ((mode == "Save" && k != ChosenSlot()) || mode == "Load") {
        locking_ = true;
        t->setReadOnly(true);
        locking_ = false;
      }
    }
  }
  return GameDialog::eventFilter(o, e);
}

void SaveLoadWindow::OptionClick(int) {
  if (SavingMode()) ApplyLocks();
}

void SaveLoadWindow::ActionClick() {
  Game& g = game();
  const int s = ChosenSlot();
  if (s < 0) return;
  const QString typed = slotNames_[static_cast<std::size_t>(s)]->text();
  const std::string name = S(typed);
  try {
    // A save or load that failed has said so and changed nothing: the window
    // stays open for another slot or Cancel.
    const bool saving = actionButton_->text() == "&Save";
    if (!saving && actionButton_->text() != "&Load") return;
    // The hourglass only once the box's checks have passed.
    const bool refused = IsFreeSlotName(name) || (saving && name.empty());
    std::optional<Hourglass> h;
    if (!refused) h.emplace();
    const bool done = saving ? SaveIntoSlot(g, s, name) : LoadFromSlot(g, s, name);
    h.reset();
    if (done && !saving) {
      // The colony screen's watch reads "Turns: " and the loaded turn.
      if (ColonyScreenLink* c = ColonyScreenLinkOf()) c->ShowLoadedTurns(g.Turns());
    }
    if (done) Finish();
  } catch (const GameEnded&) {
  }
}

void SaveLoadWindow::Finish() {
  QPointer<QWidget> menu = FindWindow(WindowId::MainMenu);
  close();  // gives the menu back
  if (menu) menu->close();  // its unload hands back to the colony screen
}

void SaveLoadWindow::DeleteClick() {
  const int s = ChosenSlot();
  if (s < 0) return;
  slotNames_[static_cast<std::size_t>(s)]->setText(Q(std::string(Marker::EmptySlot)));
  Hourglass h;
  if (!DeleteSlot(game(), s))  // the box shows what the slot kept
    slotNames_[static_cast<std::size_t>(s)]->setText(Q(ShownSlotName(RepairSlotTable(game())[static_cast<std::size_t>(s)])));
}

void SaveLoadWindow::CancelClick() { close(); }

void SaveLoadWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (IsTrue(game().BackdropsOn)) PaintBackdrop(*this, p, ContainerPicture("TBG"));
  else p.fillRect(rect(), Qt::black);
  DrawDialogFrame(p, size());
}

SaveLoadWindow* OpenSaveLoadWindow(Game& g) {
  auto& ref = OpenWindowRef();
  if (ref) ref->close();  // loaded anew, with its design settings, at every opening
  auto* w = new SaveLoadWindow(g);
  ref = w;
  w->CentreOnScreen();
  const SavedGameNames names = PrepareSlots(g);
  for (int k = 0; k < SaveLoadWindow::kSlots; ++k)
    w->slotNames_[static_cast<std::size_t>(k)]->setText(Q(ShownSlotName(names[static_cast<std::size_t>(k)])));
  // Over the main menu, which stays in sight, disabled, and comes back when
  // the window goes.
  ShowOver(w, FindWindow(WindowId::MainMenu), Cover::Opener);
  for (AniButton* b : {w->actionButton_, w->btnDelete_, w->cancelButton_}) b->SetStyleFile(g.ButtonStyleFile);
  return w;
}

}  // namespace kv::ui
