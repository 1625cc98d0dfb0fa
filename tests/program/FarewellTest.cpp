// The farewell box Form22: a click anywhere closes it.
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "program/StartupFixture.h"
#include "program/ui/Farewell.h"
#include "ui/Registry.h"

namespace kv {
namespace {

struct Farewell : startup_test::WindowTest {};

TEST_F(Farewell, ShownModallyUntilAClickOnTheBoxOrALabel) {
  for (const char* target : {"box", "Label1", "Label2"}) {
    SCOPED_TRACE(target);
    bool seen = false;
    // Opening the box blocks in its modal loop, so the checks and the click are queued beforehand
    // and run inside that loop.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<ui::FarewellBox*>(startup_test::VisibleWindow("Form22"));
      ASSERT_NE(box, nullptr);
      // A failed ASSERT leaves only the lambda, so this flag tells the outer test that the box was
      // really found.
      seen = true;
      EXPECT_EQ(box->size(), QSize(328, 200));
      const QImage img = box->grab().toImage();
      if (std::string(target) == "box") {
        box->grab().save(startup_test::ImageGrabFile("Form22"));
        // The left frame is red in columns 1 and 2 and black again in column 3. On the right and
        // at the bottom, the last pixels, 327 and 199, are red.
        EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::black));
        EXPECT_EQ(QColor(img.pixel(1, 100)), QColor(255, 0, 0));
        EXPECT_EQ(QColor(img.pixel(2, 100)), QColor(255, 0, 0));
        EXPECT_EQ(QColor(img.pixel(3, 100)), QColor(Qt::black));
        EXPECT_EQ(QColor(img.pixel(327, 100)), QColor(255, 0, 0));
        EXPECT_EQ(QColor(img.pixel(164, 199)), QColor(255, 0, 0));
      }
      // The labels lie on the box and receive their own clicks, so each must close it just as the
      // bare box does.
      QWidget* at = box;
      if (std::string(target) == "Label1") at = box->thanksLabel_;
      if (std::string(target) == "Label2") at = box->waitingLabel_;
      QTest::mouseClick(at, Qt::LeftButton, {}, QPoint(at->width() / 2, at->height() / 2));
    });
    EXPECT_TRUE(ui::OpenRegisteredWindow(tg.g, WindowId::Farewell));  // returns once clicked away
    EXPECT_TRUE(seen);
    EXPECT_EQ(startup_test::VisibleWindow("Form22"), nullptr);
  }
}

}  // namespace
}  // namespace kv
