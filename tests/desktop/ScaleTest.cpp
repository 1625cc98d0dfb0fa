// The game at a device pixel ratio of 2 (QT_SCALE_FACTOR=2, as on a 4K
// desktop): the pictures come with twice the pixels and real detail, in the
// same logical room, and the screen shows that detail. The scale is fixed when
// the application starts, so the checks run in a second run of this program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "common/Grab.h"
#include "common/ScriptedPlayer.h"
#include "common/Windows.h"
#include "desktop/Desktop.h"
#include "survey/ui/SectorMapWidget.h"
#include "ui/Pictures.h"
#include "ui/Registry.h"

namespace kv {
namespace {

// A grab kept to be looked at, one for each server (build/grabs/).
void KeepGrab(const QImage& image, const char* name) { desktop::KeepGrab(image, name); }

bool InScaledRun() { return std::getenv("KV_SCALED_RUN") != nullptr; }

// The picture as drawn at 1x, straight from the picture file.
QImage OneTimes(const QString& store, const QString& name) {
  ui::HasPicture(store, name);  // opens the picture file
  return QImage(QStringLiteral(":/kvpictures/%1/%2.png").arg(store, name)).convertToFormat(QImage::Format_ARGB32);
}

// Mean difference per colour channel of two images of one size.
double MeanDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 1e9;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
    }
  return sum / (3.0 * a.width() * a.height());
}

TEST(Scale, TheGameIsSharpAtTwiceTheScale) {
  if (InScaledRun()) return;  // this is the scaled run
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_SCALE_FACTOR", "2");
  env.insert("KV_SCALED_RUN", "1");
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ScaledRun.*"});
  ASSERT_TRUE(run.waitForFinished(60000));
  const QString out = QString::fromLocal8Bit(run.readAll());
  EXPECT_EQ(run.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("[  PASSED  ] 3 tests")) << out.toStdString();
  std::printf("%s", qPrintable(out));
}

void PicturesComeWithTwiceThePixels() {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
  const std::pair<const char*, const char*> pictures[] = {
      {"Container2", "picMainMenu"}, {"Container", "picAASAAdvisor"}, {"Container", "Ground1"},
      {"Container", "ColonyGround"}, {"Container2", "picPlanets(3)"},  {"Container", "storyPage1"}};
  for (const auto& [store, name] : pictures) {
    SCOPED_TRACE(name);
    const QImage one = OneTimes(store, name);
    ASSERT_FALSE(one.isNull());
    const QPixmap pm = ui::Picture(store, name);
    EXPECT_EQ(pm.devicePixelRatio(), 2.0);
    EXPECT_EQ(ui::PictureSize(pm), one.size()) << "the same room in a window";
    const QImage two = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(two.size(), one.size() * 2);
    const QImage blown = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_GT(MeanDifference(two, blown), 0.5) << "more than the 1x picture made bigger";
  }
}

void TheMainMenuShowsTheTitleArtSharp() {
  test::TestGame tg;
  InitGameState(tg.g);
  ASSERT_TRUE(ui::OpenRegisteredWindow(tg.g, WindowId::MainMenu));
  QWidget* menu = nullptr;
  for (QWidget* w : test::Windows())
    if (w->objectName() == "Form7" && w->isVisible()) menu = w;
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu->window()->windowHandle()));
  // The art above the version label, as the screen shows it, against the 2x
  // picture and against the 1x picture made bigger; the screen is asked again
  // until the window manager has put the menu up and it has been painted.
  const QRect art(2 * 2, 2 * 2, 285 * 2, 180 * 2);
  const QImage two = ui::Container2Picture("picMainMenu").toImage().copy(0, 0, 570, 360).convertToFormat(QImage::Format_ARGB32);
  const QImage one = OneTimes("Container2", "picMainMenu");
  const QImage blown = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).copy(0, 0, 570, 360);
  QImage shot;
  double toSharp = 1e9, toBlown = 1e9;
  for (int tries = 0; tries < 30 && toSharp >= 1.0; ++tries) {
    QTest::qWait(100);
    shot = desktop::ScreenPixels(QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size()));
    ASSERT_EQ(shot.size(), menu->size() * 2) << "the screen holds twice the pixels";
    const QImage seen = shot.copy(art).convertToFormat(QImage::Format_ARGB32);
    toSharp = MeanDifference(seen, two);
    toBlown = MeanDifference(seen, blown);
  }
  EXPECT_LT(toSharp, 1.0);
  EXPECT_LT(toSharp, toBlown / 2) << "sharp " << toSharp << ", blown up " << toBlown;
  std::printf("title art on the screen: %.2f from the 2x picture, %.2f from the 1x one made bigger\n", toSharp,
              toBlown);
  KeepGrab(shot, "Form7_scale2");
  menu->close();
}

// The sector map is drawn at run time: with the screen's pixels too, and each
// sector still fills alone when clicked.
void TheSectorMapIsDrawnWithTheScreensPixels() {
  test::TestGame tg;
  InitGameState(tg.g);
  SectorFlags record;
  ui::SectorMapWidget map(tg.g, record, [] { return std::string("Salamis"); }, ui::SectorMapWidget::Style::SolarChart);
  map.FirstDrawing();
  EXPECT_EQ(map.Image().devicePixelRatio(), 2.0);
  EXPECT_EQ(map.Image().size(), QSize(305, 113) * 2);
  const std::pair<Sector, QPoint> points[] = {{Sector::NorthPolar, {156, 18}}, {Sector::NorthWest, {59, 43}},
                                              {Sector::SouthEast, {210, 68}}, {Sector::Central, {147, 52}}};
  for (const auto& [sector, pt] : points) {
    map.ClickAt(pt.x(), pt.y());
    EXPECT_EQ(record, SectorFlags::Only(static_cast<int>(sector)));
    for (const auto& [other, opt] : points)
      EXPECT_EQ(map.Image().pixel(opt * 2), other == sector ? qRgb(0, 255, 0) : qRgb(0, 128, 0));
  }
  KeepGrab(map.Image(), "sectormap_scale2");
}

// The scaled run's checks exist in that run only.
class ScaledCheck : public ::testing::Test {
 public:
  explicit ScaledCheck(void (*check)()) : check_(check) {}
  void TestBody() override { check_(); }

 private:
  void (*check_)();
};

const bool kRegistered = [] {
  if (!InScaledRun()) return false;
  for (auto [name, check] : {std::pair{"PicturesComeWithTwiceThePixels", &PicturesComeWithTwiceThePixels},
                             {"TheMainMenuShowsTheTitleArtSharp", &TheMainMenuShowsTheTitleArtSharp},
                             {"TheSectorMapIsDrawnWithTheScreensPixels", &TheSectorMapIsDrawnWithTheScreensPixels}})
    ::testing::RegisterTest("ScaledRun", name, nullptr, nullptr, __FILE__, __LINE__,
                            [check = check]() -> ::testing::Test* { return new ScaledCheck(check); });
  return true;
}();

}  // namespace
}  // namespace kv
