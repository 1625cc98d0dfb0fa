// The Diplomacy window Form15 ("Diplomatic Relations"): the leader's portrait
// and the relation with the player. The Government window's Meet opens it.
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>

#include "shell/ui/AniButton.h"
#include "shell/ui/Fonts.h"
#include "shell/ui/GameDialog.h"
#include "shell/ui/Pictures.h"
#include "shell/ui/Registry.h"
#include "shell/ui/ColonyLink.h"

namespace kv::ui {

namespace {

QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

QLabel* BorderLabel(QWidget* parent, const QString& text, const QRect& r) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(r);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(GameFont("MS Sans Serif", 8.25, true));
  l->setStyleSheet("QLabel { background: #c0c0c0; color: black; border: 1px solid black; }");
  return l;
}

class DiplomacyWindow : public GameDialog {
 public:
  explicit DiplomacyWindow(Game& g) : GameDialog(g, 4800 / 15, 3315 / 15) {
    setObjectName("Form15");
    setWindowTitle("Diplomatic Relations");
    SetBackdrop(true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* label1 = BorderLabel(this, "", QRect(6, 6, 134, 17));
    label1->setObjectName("Label1");
    auto* pic = new QLabel(this);
    pic->setObjectName("LeaderPic");
    const std::string agency = g.CurrentTalk.Agency;
    const char* portrait = agency == "AASA" ? "picAASAAdvisor" : agency == "SEAM" ? "picSEAMAdvisor" : "picRebelAdvisor";
    const QPixmap p = ContainerPicture(portrait);
    pic->setPixmap(p);
    pic->setGeometry(5, 27, p.width(), p.height());
    const Text& word = agency == "AASA" ? g.AASARelation : agency == "SEAM" ? g.SEAMRelation : g.RebelRelation;
    BorderLabel(this, "Current Relations: " + Q(Trim(word)), QRect(147, 6, 161, 17))->setObjectName("Label11");
    BorderLabel(this, "Talk About:", QRect(147, 27, 161, 17));
    auto* list = new QListWidget(this);
    list->setObjectName("List1");
    list->setGeometry(147, 48, 161, 134);
    auto* doIt = new AniButton(g, "Do &It", this);
    doIt->setGeometry(171, 189, 113, 25);
    doIt->setEnabled(false);  // no topic to talk about yet
    auto* done = new AniButton(g, "&Done", this);
    done->setObjectName("SSCommand3");
    done->setGeometry(5, 189, 92, 25);
    connect(done, &QPushButton::clicked, this, &QWidget::close);
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (!closed_) {
      closed_ = true;
      if (QWidget* bg = FindTopLevel("BGScene")) bg->raise();
      if (QWidget* gov = FindTopLevel("Form2")) {
        gov->raise();
        gov->setEnabled(true);
      }
    }
    GameDialog::closeEvent(e);
  }

 private:
  bool closed_ = false;
};

KV_REGISTER_WINDOW("Form15", [](Game& g) {
  auto* w = new DiplomacyWindow(g);
  w->show();
  RaiseOverBackdrop(w);
});

}  // namespace
}  // namespace kv::ui
