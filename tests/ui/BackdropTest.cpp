// Window backdrops: the horizon lines on a grab, PaintBackdrop's two cases,
// the gradient and the backdrop window BGScene.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <set>

#include "program/StartupFixture.h"
#include "ui/BGScene.h"
#include "ui/Backdrop.h"

namespace kv {
namespace {

// The rows holding a blue pixel at column x.
std::set<int> BlueRows(const QImage& img, int x) {
  std::set<int> rows;
  for (int y = 0; y < img.height(); ++y)
    if (QColor(img.pixel(x, y)) == QColor(0, 0, 255)) rows.insert(y);
  return rows;
}

// A plain window that paints its backdrop.
struct BackdropWindow : QWidget {
  explicit BackdropWindow(QColor background) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);
  }
  bool drawRedFirst = false;
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (drawRedFirst) p.fillRect(10, 10, 4, 4, Qt::red);
    ui::PaintBackdrop(*this, p);
  }
};

TEST(Backdrop, AWindow287PixelsHighShowsItsHorizonLinesAtTheRightRows) {
  BackdropWindow w(Qt::black);
  w.resize(300, 287);
  w.show();
  const QImage img = w.grab().toImage();
  img.save(startup_test::ImageGrabFile("Backdrop_287"));
  // M = 144 (143.5 to the even neighbour), Q = 72, R = 216: fifteen lines per
  // half at 0, 6, 13, 21, ... 175 pixels from the middle; those past the edge
  // (156 and 175) are clipped, never wrapped round.
  const std::set<int> expected = {6,   23,  39,  54,  68,  81,  93,  104, 114, 123, 131, 138, 144,
                                  150, 157, 165, 174, 184, 195, 207, 220, 234, 249, 265, 282};
  EXPECT_EQ(BlueRows(img, 0), expected);
  EXPECT_EQ(BlueRows(img, 299), expected);
  EXPECT_EQ(QColor(img.pixel(150, 0)), QColor(Qt::black));
}

TEST(Backdrop, LineOffsetsGrowFromTheMiddleAtEveryHeight) {
  // Row sets for other heights follow the same rule: offset (k-1)*5 + k(k-1)/2.
  for (int h : {100, 137, 196, 480}) {
    QImage img(40, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    ui::DrawHorizonLines(p, img.size(), 9, 5);
    p.end();
    const int M = static_cast<int>(RoundEven(h / 2.0));
    const int Q = static_cast<int>(RoundEven(M / 2.0));
    std::set<int> expected;
    int k = 0;
    for (int y = M; y >= Q; y -= 5) {
      ++k;
      if (y - k * (k - 1) / 2 >= 0) expected.insert(y - k * (k - 1) / 2);
    }
    k = 0;
    for (int y = M; y <= RoundEven(1.5 * M); y += 5) {
      ++k;
      if (y + k * (k - 1) / 2 < h) expected.insert(y + k * (k - 1) / 2);
    }
    EXPECT_EQ(BlueRows(img, 20), expected) << "height " << h;
  }
}

TEST(Backdrop, ABlackWindowKeepsItsPictureAColouredOneIsClearedAndTurnedBlack) {
  BackdropWindow black(Qt::black);
  black.drawRedFirst = true;
  black.resize(120, 100);
  black.show();
  EXPECT_EQ(QColor(black.grab().toImage().pixel(11, 11)), QColor(Qt::red));

  BackdropWindow grey(QColor(192, 192, 192));
  grey.drawRedFirst = true;
  grey.resize(120, 100);
  grey.show();
  const QImage img = grey.grab().toImage();
  EXPECT_EQ(QColor(img.pixel(11, 11)), QColor(Qt::black));
  EXPECT_EQ(QColor(img.pixel(60, 3)), QColor(Qt::black));
  EXPECT_EQ(QColor(img.pixel(60, 50)), QColor(0, 0, 255));
  EXPECT_EQ(grey.palette().color(QPalette::Window), QColor(Qt::black));
}

TEST(Backdrop, GradientRunsFrom255AtTheTopTo10AtTheScreenBottomInTheChosenColours) {
  QImage img(50, 480, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  ui::PaintGradient(p, img.size(), 480, kFalse, kFalse, kTrue);  // the spy report's blue
  p.end();
  img.save(startup_test::ImageGrabFile("Gradient_blue"));
  EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(img.pixel(49, 0)), QColor(0, 0, 255));
  // Band height 4 (480/128 + 0.5 = 4.25): the band from d = 240 covers rows
  // 238 to 246 and the next one starts over it at 242.
  EXPECT_EQ(QColor(img.pixel(25, 241)), QColor(0, 0, 255 - 245 * 240 / 480));
  // The last band (d = 480) is 10; the row above it comes from d = 476.
  EXPECT_EQ(QColor(img.pixel(25, 479)), QColor(0, 0, 10));
  EXPECT_EQ(QColor(img.pixel(25, 477)), QColor(0, 0, 255 - 245 * 476 / 480));
  int last = 256;
  for (int y = 0; y < 480; ++y) {
    const QColor c(img.pixel(25, y));
    ASSERT_EQ(c.red(), 0);
    ASSERT_EQ(c.green(), 0);
    ASSERT_LE(c.blue(), last) << "row " << y;
    last = c.blue();
  }
  QImage grey(10, 768, QImage::Format_RGB32);
  QPainter pg(&grey);
  ui::PaintGradient(pg, grey.size(), 768, kTrue, kTrue, kTrue);
  pg.end();
  EXPECT_EQ(QColor(grey.pixel(5, 0)), QColor(255, 255, 255));
  EXPECT_EQ(QColor(grey.pixel(5, 767)).red(), QColor(grey.pixel(5, 767)).blue());
}

struct BackdropScene : startup_test::WindowTest {};

TEST_F(BackdropScene, LoadsOnceFullScreenBlackAndTicksTheMusicEveryOneAndAHalfSeconds) {
  ui::BGScene* s = ui::LoadBGScene(tg.g);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(ui::LoadBGScene(tg.g), s);
  EXPECT_EQ(ui::TheBGScene(), s);
  EXPECT_EQ(s->objectName(), "BGScene");
  EXPECT_TRUE(s->isVisible());
  EXPECT_TRUE(s->windowState() & Qt::WindowFullScreen);
  EXPECT_EQ(s->geometry(), QGuiApplication::primaryScreen()->geometry());
  EXPECT_TRUE(s->isEnabled());  // the game's windows in it take the input
  EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(s->musicTimer_->interval(), 1500);
  EXPECT_TRUE(s->musicTimer_->isActive());
  const QImage img = s->grab().toImage();
  EXPECT_EQ(QColor(img.pixel(img.width() / 2, img.height() / 2)), QColor(Qt::black));
  s->musicTimer_->setInterval(5);
  EXPECT_TRUE(QTest::qWaitFor([s] { return s->ticks() >= 3; }, 2000));
  ui::UnloadBGScene();
  EXPECT_EQ(ui::TheBGScene(), nullptr);
}

}  // namespace
}  // namespace kv
