#include "survey/ui/SolarChartWindow.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include "shell/ui/AniButton.h"
#include "shell/ui/ColonyLink.h"
#include "shell/ui/Fonts.h"
#include "shell/ui/Pictures.h"
#include "shell/ui/Threed.h"
#include "survey/BodyDescription.h"
#include "survey/SectorMap.h"
#include "survey/ui/SectorMapWidget.h"
#include "shell/ui/Latin1.h"

namespace kv::ui {

namespace {

// A caption label of the chart: single border, centred, bold.
QLabel* Heading(const QString& caption, QRect r, QWidget* parent, const char* name) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setGeometry(r);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(GameFont("MS Sans Serif", 8.25, true));
  l->setAutoFillBackground(true);
  l->setStyleSheet("QLabel { background: rgb(192,192,192); color: black; border: 1px solid black; }");
  return l;
}

}  // namespace

SolarChartWindow::SolarChartWindow(Game& g, QWidget* parent) : GameDialog(g, 572, 409, parent) {
  setObjectName(FormName(WindowId::SolarChart));
  setWindowTitle("Solar Chart");
  setAttribute(Qt::WA_DeleteOnClose);
  SetBackdrop(true);

  Label1 = Heading("Planet:", QRect(8, 5, 147, 17), this, "Label1");
  Label2 = Heading("None", QRect(160, 5, 187, 17), this, "Label2");
  Label3 = Heading("Description:", QRect(352, 5, 211, 17), this, "Label3");

  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setGeometry(8, 24, 147, 147);
  List1->setFont(GameFont("MS Sans Serif", 8.25));
  List1->setSortingEnabled(false);
  List1->setStyleSheet(
      "QListWidget { background: white; color: black; border: 1px solid black; }"
      "QListWidget::item:selected { background: rgb(0,0,128); color: white; }" +
      DisabledLook("QListWidget"));

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(162, 24, 186, 147);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setStyleSheet("QLabel { background: black; border: 1px solid black; }");

  Label4 = new QPlainTextEdit(this);
  Label4->setObjectName("Label4");
  Label4->setGeometry(352, 24, 211, 147);
  Label4->setReadOnly(true);
  Label4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Label4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Label4->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Label4->setFont(GameFont("MS Sans Serif", 8.25));
  Label4->setStyleSheet("QPlainTextEdit { background: white; color: black; border: 1px solid black; }");

  SSPanel1 = new SSPanel("Region Explored:", this);
  SSPanel1->setObjectName("SSPanel1");
  SSPanel1->setGeometry(9, 177, 555, 194);
  SSPanel1->setFont(GameFont("MS Sans Serif", 8.25, true));

  Picture2 = new SectorMapWidget(g, ChartSector, [this] {
    QListWidgetItem* item = List1->currentItem();
    return item ? S(item->text()) : std::string();
  }, SectorMapWidget::Style::SolarChart, SSPanel1);
  Picture2->setObjectName("Picture2");
  Picture2->move(123, 27);

  const QPixmap start = Container2Picture("picRedPlanet");
  Image33 = new QLabel(SSPanel1);
  Image33->setObjectName("Image33");
  Image33->setGeometry(123, 147, 32, 32);
  Image33->setPixmap(start);
  Picture8 = new QLabel(SSPanel1);
  Picture8->setObjectName("Picture8");
  Picture8->setGeometry(123, 147, 32, 32);
  Picture8->setAttribute(Qt::WA_TranslucentBackground);
  Picture8->setPixmap(start);

  Label30 = new QLabel(SSPanel1);
  Label30->setObjectName("Label30");
  Label30->setGeometry(159, 147, 268, 36);
  Label30->setWordWrap(true);
  Label30->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label30->setFont(GameFont("Arial", 8.25));
  Label30->setStyleSheet("QLabel { background: black; color: white; }");
  Picture2->SetOutputs(Picture8, Image33, Label30);

  SSCommand9 = new AniButton(g, "&Close", this);
  SSCommand9->setObjectName("SSCommand9");
  SSCommand9->setGeometry(9, 378, 92, 25);
  SSCommand9->setFont(GameFont("Arial", 8.25, true));
  SSCommand9->SetStyleFile(g.ButtonStyleFile);
  connect(SSCommand9, &QPushButton::clicked, this, &QWidget::close);

  // The one-pixel picture that carries the window's 256-entry colour table; it
  // matters only on a 256-colour display, where it must stay the top picture.
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(9, 264, 1, 1);
  QPixmap white(1, 1);
  white.fill(Qt::white);
  Picture1->setPixmap(white);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, Picture1, &QWidget::raise);

  // The load: the map's first drawing, then the body list with the star chosen.
  Picture2->FirstDrawing();
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) ListClick();
  });
  for (std::string_view body : kChartOrder)
    List1->addItem(Q(body));
  List1->setCurrentRow(0);
  Timer1->start();
}

void SolarChartWindow::ListClick() {
  QListWidgetItem* item = List1->currentItem();
  if (!item) return;
  const std::string body = S(item->text());
  const GameState& g = game();
  Label2->setText(item->text());
  Image1->setPixmap(Container2Picture(QString("picPlanets(%1)").arg(BodyPictureIndex(g, body))));
  Label4->setPlainText("");
  Label4->setPlainText(QString::fromStdString(BodyDescription(g, body)));
  Picture2->Reclick();
}

void SolarChartWindow::closeEvent(QCloseEvent* e) {
  if (!closed_) {
    closed_ = true;
    Timer1->stop();
  }
  GameDialog::closeEvent(e);
}

SolarChartWindow* OpenSolarChart(Game& g) {
  if (auto* open = FindWindow<SolarChartWindow>(WindowId::SolarChart)) {
    BringToTop(open);
    return open;
  }
  auto* w = new SolarChartWindow(g);
  // Over the backdrop, which hides the colony screen (disabled meanwhile).
  ShowOverColonyScreen(w, g, Cover::Backdrop);
  return w;
}

}  // namespace kv::ui
