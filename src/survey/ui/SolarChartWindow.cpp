/*
 * Builds the chart window and keeps its parts in step with the body list. Choosing a row runs
 * ListClick, which refreshes name, picture and description and then has the map press its flagged
 * sector again, so that the sector's icons and text follow the new body. The map writes its
 * selection into ChartSector and asks for the current body through a callback. OpenSolarChart
 * reuses a chart that is already open, and the window deletes itself when closed.
 */
#include "survey/ui/SolarChartWindow.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include "survey/BodyDescription.h"
#include "survey/SectorMap.h"
#include "survey/ui/SectorMapWidget.h"
#include "ui/AniButton.h"
#include "ui/ColonyLink.h"
#include "ui/Fonts.h"
#include "ui/Latin1.h"
#include "ui/Pictures.h"
#include "ui/Threed.h"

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
  // Closing frees the window, so a pointer from OpenSolarChart must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  SetBackdrop(true);

  planetCaption_ = Heading("Planet:", QRect(8, 5, 147, 17), this, "Label1");
  bodyNameLabel_ = Heading("None", QRect(160, 5, 187, 17), this, "Label2");
  descriptionCaption_ = Heading("Description:", QRect(352, 5, 211, 17), this, "Label3");

  bodyList_ = new QListWidget(this);
  bodyList_->setObjectName("List1");
  bodyList_->setGeometry(8, 24, 147, 147);
  bodyList_->setFont(GameFont("MS Sans Serif", 8.25));
  bodyList_->setSortingEnabled(false);
  bodyList_->setStyleSheet(
      "QListWidget { background: white; color: black; border: 1px solid black; }"
      "QListWidget::item:selected { background: rgb(0,0,128); color: white; }" +
      DisabledLook("QListWidget"));

  bodyPicture_ = new QLabel(this);
  bodyPicture_->setObjectName("Image1");
  bodyPicture_->setGeometry(162, 24, 186, 147);
  bodyPicture_->setAlignment(Qt::AlignCenter);
  bodyPicture_->setStyleSheet("QLabel { background: black; border: 1px solid black; }");

  descriptionText_ = new QPlainTextEdit(this);
  descriptionText_->setObjectName("Label4");
  descriptionText_->setGeometry(352, 24, 211, 147);
  descriptionText_->setReadOnly(true);
  // With the bar present from the start, the wrap width is the same for short and long
  // descriptions.
  descriptionText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  descriptionText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  descriptionText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  descriptionText_->setFont(GameFont("MS Sans Serif", 8.25));
  descriptionText_->setStyleSheet("QPlainTextEdit { background: white; color: black; border: 1px solid black; }");

  regionPanel_ = new SSPanel("Region Explored:", this);
  regionPanel_->setObjectName("SSPanel1");
  regionPanel_->setGeometry(9, 177, 555, 194);
  regionPanel_->setFont(GameFont("MS Sans Serif", 8.25, true));

  // The map keeps a reference to ChartSector and calls the lambda on each Show, so it sees the
  // list as it is at that moment; with no current row it gets an empty name.
  sectorMap_ = new SectorMapWidget(g, ChartSector, [this] {
    QListWidgetItem* item = bodyList_->currentItem();
    return item ? S(item->text()) : std::string();
  }, SectorMapWidget::Style::SolarChart, regionPanel_);
  sectorMap_->setObjectName("Picture2");
  sectorMap_->move(123, 27);

  const QPixmap start = Container2Picture("picRedPlanet");
  terrainIcon_ = new QLabel(regionPanel_);
  terrainIcon_->setObjectName("Image33");
  terrainIcon_->setGeometry(123, 147, 32, 32);
  terrainIcon_->setPixmap(start);
  // Has the same rectangle as the terrain icon. Being created later it lies on top, and its
  // translucent background lets the terrain show through.
  occupantIcon_ = new QLabel(regionPanel_);
  occupantIcon_->setObjectName("Picture8");
  occupantIcon_->setGeometry(123, 147, 32, 32);
  occupantIcon_->setAttribute(Qt::WA_TranslucentBackground);
  occupantIcon_->setPixmap(start);

  sectorText_ = new QLabel(regionPanel_);
  sectorText_->setObjectName("Label30");
  sectorText_->setGeometry(159, 147, 268, 36);
  sectorText_->setWordWrap(true);
  sectorText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sectorText_->setFont(GameFont("Arial", 8.25));
  sectorText_->setStyleSheet("QLabel { background: black; color: white; }");
  // Must come before the first ListClick: Show skips labels that are not set, and the sector's
  // icons and text would stay unfilled.
  sectorMap_->SetOutputs(occupantIcon_, terrainIcon_, sectorText_);

  closeButton_ = new AniButton(g, "&Close", this);
  closeButton_->setObjectName("SSCommand9");
  closeButton_->setGeometry(9, 378, 92, 25);
  closeButton_->setFont(GameFont("Arial", 8.25, true));
  closeButton_->SetStyleFile(g.ButtonStyleFile);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

  // The one-pixel picture that carries the window's 256-entry colour table; it
  // matters only on a 256-colour display, where it must stay the top picture.
  colourCarrier_ = new QLabel(this);
  colourCarrier_->setObjectName("Picture1");
  colourCarrier_->setGeometry(9, 264, 1, 1);
  QPixmap white(1, 1);
  white.fill(Qt::white);
  colourCarrier_->setPixmap(white);

  raiseTimer_ = new QTimer(this);
  raiseTimer_->setObjectName("Timer1");
  // Each tick, once a second, puts the carrier back on top of its siblings.
  raiseTimer_->setInterval(1000);
  connect(raiseTimer_, &QTimer::timeout, colourCarrier_, &QWidget::raise);

  // The load: the map's first drawing, then the body list with the star chosen.
  sectorMap_->FirstDrawing();
  // The order matters here. FirstDrawing has already flagged Central, so Reclick finds a sector to
  // press, and the connection stands before setCurrentRow(0), whose signal runs the first
  // ListClick. Row -1 means that no row is current.
  connect(bodyList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) ListClick();
  });
  for (std::string_view body : kChartOrder)
    bodyList_->addItem(Q(body));
  bodyList_->setCurrentRow(0);
  raiseTimer_->start();
}

void SolarChartWindow::ListClick() {
  QListWidgetItem* item = bodyList_->currentItem();
  if (!item) return;
  const std::string body = S(item->text());
  const GameState& g = game();
  bodyNameLabel_->setText(item->text());
  bodyPicture_->setPixmap(Container2Picture(QString("picPlanets(%1)").arg(BodyPictureIndex(g, body))));
  descriptionText_->setPlainText("");
  descriptionText_->setPlainText(QString::fromStdString(BodyDescription(g, body)));
  // The chosen sector stays while the body changes: with North West flagged, each new body is
  // asked for its own North West. For a star or a gas giant the same call brings up the text that
  // there is no sector information.
  sectorMap_->Reclick();
}

void SolarChartWindow::closeEvent(QCloseEvent* e) {
  // Deletion waits for the event loop, so another close event can still arrive; closed_ makes the
  // timer stop only once.
  if (!closed_) {
    closed_ = true;
    raiseTimer_->stop();
  }
  GameDialog::closeEvent(e);
}

SolarChartWindow* OpenSolarChart(Game& g) {
  if (auto* open = FindWindow<SolarChartWindow>(WindowId::SolarChart)) {
    BringToTop(open);
    return open;
  }
  // No parent owns this window; WA_DeleteOnClose is what frees it.
  auto* w = new SolarChartWindow(g);
  // Over the backdrop, which hides the colony screen (disabled meanwhile).
  ShowOverColonyScreen(w, g, Cover::Backdrop);
  return w;
}

}  // namespace kv::ui
