#include "program/ui/MainMenu.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <cstdio>
#include <vector>

#include "game/NewGame.h"
#include "player/Interaction.h"
#include "program/Music.h"
#include "program/Settings.h"
#include "save/ui/SaveLoadWindow.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/OutsidePrograms.h"
#include "ui/Pictures.h"
#include "ui/QuestionBox.h"

namespace kv::ui {

namespace {
constexpr int kArtWidth = 285, kArtHeight = 313;

QPointer<MainMenu>& OpenMenuRef() {
  static QPointer<MainMenu> m;
  return m;
}

void Tell(Game& g, const char* text) { TellBox(g, QString::fromLatin1(text), "Kalvoris"); }

// The picture box artBox_: the title artwork, on which the label and the
// buttons stand.
class ArtBox : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(0, 0, Container2Picture("picMainMenu"));
  }
};
}  // namespace

MainMenu::MainMenu(Game& g, QWidget* parent) : GameDialog(g, kArtWidth + 4, kArtHeight + 4, parent) {
  setObjectName(FormName(WindowId::MainMenu));
  setWindowTitle("Main Menu");
  setAttribute(Qt::WA_DeleteOnClose);

  artBox_ = new ArtBox(this);
  artBox_->setObjectName("Image1");
  artBox_->setGeometry(2, 2, kArtWidth, kArtHeight);

  versionLabel_ = new QLabel("Version 1.00", artBox_);
  versionLabel_->setObjectName("Label2");
  versionLabel_->setGeometry(0, 190, kArtWidth, 16);
  versionLabel_->setAlignment(Qt::AlignCenter);
  versionLabel_->setFont(GameFont("Arial", 8.25));
  versionLabel_->setStyleSheet("QLabel { color: rgb(255, 0, 0); background: transparent; }");

  struct Spec {
    AniButton** slot;
    const char* name;
    const char* caption;
    int left, top;
    void (MainMenu::*click)();
  };
  const Spec buttons[] = {
      {&newButton_, "Command1", "&New", 3, 210, &MainMenu::NewClick},
      {&resumeButton_, "AniPushButton1", "&Resume", 96, 210, &MainMenu::ResumeClick},
      {&introButton_, "Command6", "&Intro", 189, 210, &MainMenu::IntroClick},
      {&saveButton_, "Command3", "&Save", 3, 237, &MainMenu::SaveClick},
      {&loadButton_, "Command2", "&Load", 96, 237, &MainMenu::LoadClick},
      {&optionsButton_, "Command5", "&Options", 189, 237, &MainMenu::OptionsClick},
      {&helpButton_, "Command7", "&Help", 3, 264, &MainMenu::HelpClick},
      {&creditsButton_, "AniPushButton2", "&Credits", 96, 264, &MainMenu::CreditsClick},
      {&quitButton_, "Command4", "&Quit", 189, 264, &MainMenu::QuitClick},
  };
  for (const Spec& s : buttons) {
    auto* b = new AniButton(g, s.caption, artBox_);
    b->setObjectName(s.name);
    b->setGeometry(s.left, s.top, 91, 25);
    connect(b, &QPushButton::clicked, this, s.click);
    *s.slot = b;
  }

  // The first showing in a run builds the new-game state; later showings let
  // the player resume and save.
  if (IsTrue(g.GameInitialized)) {
    resumeButton_->setEnabled(true);
    saveButton_->setEnabled(true);
  } else {
    resumeButton_->setEnabled(false);
    saveButton_->setEnabled(false);
    NewGameState(g);
  }
  CentreOnScreen();
}

void MainMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
  DrawDialogFrame(p, size());
}

bool MainMenu::OpenSubWindow(WindowId id) {
  // The window stands over the menu, which stays in sight and disabled until
  // it goes (the window's ShowOver holds it).
  if (!OpenRegisteredWindow(game(), {id})) {
    std::fprintf(stderr, "Kalvoris: window %s is not available.\n", FormName(id));
    return false;
  }
  return true;
}

void MainMenu::NewClick() {
  Game& g = game();
  if (!g.WorldExists()) {
    if (!ColonyScreen() && !WindowOpeners().count(WindowId::ColonyScreen)) {
      std::fprintf(stderr, "Kalvoris: the colony screen is not available.\n");
      return;
    }
    close();  // the unload loads the colony screen, which builds the first colony
    return;
  }
  // A world exists: a fresh one needs a fresh program. Genstart waits until
  // this program has ended and starts the game again.
  QStringList args{QString::number(QCoreApplication::applicationPid())};
  if (g.WSwitch != 0) args << "/w";
  if (!StartProgramBeside(g, "Genstart", args)) {
    Tell(game(), kNoGenstartText);
    return;
  }
  g.SkipFarewell = kTrue;
  try {
    ForceQuit(g);
  } catch (const GameEnded&) {
  }
}

void MainMenu::ResumeClick() { close(); }

void MainMenu::IntroClick() { OpenSubWindow(WindowId::IntroStory); }

void MainMenu::OpenSaveAndLoad(bool save) {
  if (!OpenSubWindow(WindowId::SaveLoad)) return;
  if (auto* w = FindWindow<SaveLoadWindow>(WindowId::SaveLoad)) w->SetMode(save);
}

void MainMenu::SaveClick() { OpenSaveAndLoad(true); }
void MainMenu::LoadClick() { OpenSaveAndLoad(false); }
void MainMenu::OptionsClick() { OpenSubWindow(WindowId::Options); }

void MainMenu::HelpClick() {
  if (!StartProgramBeside(game(), "Help", {}, Outside::GiveKeysBack)) Tell(game(), kNoHelpText);
}

void MainMenu::CreditsClick() {
  if (!StartProgramBeside(game(), "Credits", {}, Outside::GiveKeysBack)) Tell(game(), kNoCreditsText);
}

void MainMenu::QuitClick() {
  Game& g = game();
  if (g.GameRunning()) {
    // The colony screen's unload asks its own question and ends the program.
    try {
      UnloadColonyScreen(g);
    } catch (const GameEnded&) {
    }
    return;
  }
  if (!AskYesNo(g, "Do you really want to quit Kalvoris?", "Kalvoris")) return;
  EndMusic(g);
  OpenRegisteredWindow(g, WindowId::Farewell);  // the farewell box, shown modally
  g.Ending = true;
  QCoreApplication::exit(0);
}

void MainMenu::closeEvent(QCloseEvent* e) {
  Game& g = game();
  if (OpenMenuRef() == this) OpenMenuRef() = nullptr;  // the next showing builds a new menu
  if (!g.Ending) {
    // Hand back to the colony screen, creating it on the first New.
    if (!ColonyScreen()) OpenRegisteredWindow(g, WindowId::ColonyScreen);
    if (QWidget* c = ColonyScreen()) {
      c->update();
      if (IsTrue(g.BackdropsOn)) c->setFocus();
    }
    ReleaseColonyScreen(g);  // enabled, on top and active
  }
  GameDialog::closeEvent(e);
}

MainMenu* OpenMainMenu(Game& g) {
  auto& ref = OpenMenuRef();
  if (!ref) ref = new MainMenu(g);
  // Over the backdrop, which hides the colony screen (disabled meanwhile).
  ShowOverColonyScreen(ref, g, Cover::Backdrop);
  // The settings file is read at every showing.
  LoadSettings(g);
  for (AniButton* b : ref->findChildren<AniButton*>()) b->SetStyleFile(g.ButtonStyleFile);
  return ref;
}

}  // namespace kv::ui
