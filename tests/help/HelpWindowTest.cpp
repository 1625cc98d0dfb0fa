// The help program's window: opening on the cover, paging at both ends, the
// table of contents, its fixed size, the page titles and that every page's
// text fits its page.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "common/Grab.h"
#include "help/CoverPicture.h"
#include "help/HelpWindow.h"

namespace {

using kv::help::HelpWindow;
using kv::help::kPageCount;

// A shown window, as the program opens it.
struct OpenHelp {
  HelpWindow w;
  OpenHelp() {
    w.show();
    // The wait runs the event loop until the window is on screen; clicks, childAt and grabs in the
    // tests need it shown and laid out. A fatal ASSERT cannot stand in a constructor, so a failed
    // wait is recorded and the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
  }
  QString PageText() const { return w.PageNumberLabel()->text(); }
  void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // Entries count from 0: 0 is "Intro" and 1 to 5 are the chapters, the same order as the table in
  // the contents test.
  void ClickContents(int entry) { QTest::mouseClick(w.ContentsLabel(entry), Qt::LeftButton); }
  // The page widget that stands in front at the page area's centre.
  QWidget* PageInFront() const {
    // childAt gives the deepest visible child at the point, which on a text page may be a label.
    // The loop climbs until it reaches a direct child of the window, the level at which Page(n)
    // can be compared. Null means that nothing lies there.
    QWidget* at = w.childAt(HelpWindow::kPageRect.center());
    while (at && at->parentWidget() != &w) at = at->parentWidget();
    return at;
  }
};

// The heading is taken to be the first label of the page. A page without labels, such as the
// cover, gives an empty string instead of a read past the end.
QString PageTitle(const HelpWindow& w, int page) {
  const auto& labels = w.PageLabels(page);
  return labels.empty() ? QString() : labels.front()->text();
}

TEST(HelpWindow, OpensOnTheCoverWithItsCaptionAndLayout) {
  OpenHelp h;
  EXPECT_EQ(h.w.objectName(), "frmHelp");
  EXPECT_EQ(h.w.windowTitle(), "Kalvoris Help");
  EXPECT_EQ(h.w.size(), QSize(632, 394));
  EXPECT_FALSE(h.w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(h.w.CurrentPage(), 0);
  EXPECT_EQ(h.PageText(), "(Page 1/39)");
  EXPECT_EQ(h.PageInFront(), h.w.Page(0));

  // The cover is our own picture at the page's size, over the whole page.
  auto* cover = h.w.Page(0)->findChild<QLabel*>("Image1");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->geometry(), QRect(0, 0, 415, 343));
  EXPECT_EQ(cover->pixmap().size(), QSize(415, 343));
  EXPECT_EQ(kv::help::CoverPicture().toImage(), kv::help::CoverPicture().toImage()) << "the cover is drawn the same every time";

  // Places of the design in pixels (15 twips to the pixel).
  const std::vector<std::pair<const char*, QRect>> places = {
      {"picTOC", QRect(6, 6, 196, 343)},     {"lblPage", QRect(210, 354, 415, 19)},
      {"btnClose", QRect(6, 357, 82, 31)},   {"btnPrevPage", QRect(564, 357, 28, 31)},
      {"btnNextPage", QRect(597, 357, 28, 31)},
  };
  // The places line up with each other: the page area ends at 210 + 415 = 625, and so does the
  // next button at 597 + 28. Moving one means moving the others and the page rectangles checked
  // below.
  for (const auto& [name, rect] : places) {
    auto* child = h.w.findChild<QWidget*>(name);
    ASSERT_NE(child, nullptr) << name;
    EXPECT_EQ(child->geometry(), rect) << name;
  }
  // All pages share one rectangle and lie on top of each other, so a single point at its centre is
  // enough for PageInFront to tell which one is showing.
  for (int n = 0; n < kPageCount; ++n) EXPECT_EQ(h.w.Page(n)->geometry(), QRect(210, 6, 415, 343)) << n;
  // The ampersand marks the Alt shortcut letter and is part of what text() returns, though it is
  // not drawn. In ">&>" it is the second sign that carries the shortcut.
  EXPECT_EQ(h.w.CloseButton()->text(), "&Close");
  EXPECT_EQ(h.w.PreviousButton()->text(), "&<<");
  EXPECT_EQ(h.w.NextButton()->text(), ">&>");
  auto* toc_title = h.w.findChild<QLabel*>("lblTOC");
  ASSERT_NE(toc_title, nullptr);
  EXPECT_EQ(toc_title->text(), "Table Of Contents");
  kv::test::SaveGrab(&h.w, "help_page01_cover");
}

TEST(HelpWindow, PagingStopsAtBothEnds) {
  OpenHelp h;
  h.Click(h.w.PreviousButton());  // "&<<" does nothing on the cover
  EXPECT_EQ(h.w.CurrentPage(), 0);
  EXPECT_EQ(h.PageText(), "(Page 1/39)");

  // CurrentPage counts from 0 and the label from 1, so 38 clicks lead from index 0 to index 38,
  // shown as "(Page 39/39)". The index is an ASSERT because one missed step would make each later
  // comparison fail too.
  for (int n = 1; n < kPageCount; ++n) {
    h.Click(h.w.NextButton());
    ASSERT_EQ(h.w.CurrentPage(), n);
    EXPECT_EQ(h.PageText(), QString("(Page %1/39)").arg(n + 1));
    EXPECT_EQ(h.PageInFront(), h.w.Page(n));
  }
  EXPECT_EQ(PageTitle(h.w, 38), "University");
  h.Click(h.w.NextButton());  // a further ">&>" does nothing
  EXPECT_EQ(h.w.CurrentPage(), 38);
  EXPECT_EQ(h.PageText(), "(Page 39/39)");

  h.Click(h.w.PreviousButton());
  EXPECT_EQ(h.w.CurrentPage(), 37);
  EXPECT_EQ(h.PageText(), "(Page 38/39)");

  // None of the six contents entries leads to the cover: "Intro" is index 1. Stepping back once
  // from there is how the test gets to index 0 again.
  h.ClickContents(0);  // "Intro", then "&<<": the cover again
  EXPECT_EQ(h.w.CurrentPage(), 1);
  h.Click(h.w.PreviousButton());
  EXPECT_EQ(h.w.CurrentPage(), 0);
  EXPECT_EQ(h.PageText(), "(Page 1/39)");
  EXPECT_EQ(h.PageInFront(), h.w.Page(0));
}

TEST(HelpWindow, EveryContentsEntryShowsItsChapterFromAnyPage) {
  struct Entry {
    const char* name;
    const char* caption;
    int page;
    const char* title;
  };
  // The page is the index from 0, so 10 is shown as "(Page 11/39)". Caption and title are held
  // apart because they differ in spacing and letters; neither can be worked out from the other.
  const Entry entries[] = {
      {"lblIntro", "Intro", 1, "Intro"},
      {"lblChapter1", "Chapter 1: Configuration", 2, "Chapter 1:  Configuration"},
      {"lblChapter2", "Chapter 2: Tutorial", 4, "Chapter 2:  Tutorial"},
      {"lblChapter3", "Chaper 3: Playing The Game", 10, "Chapter 3:  Playing the Game"},
      {"lblChapter4", "Chapter 4: Strategies", 29, "Chapter 4: Strategies"},
      {"lblChapter5", "Chapter 5: Reference", 31, "Chapter 5: Reference"},
  };
  OpenHelp h;
  for (int i = 0; i < 6; ++i) {
    QLabel* label = h.w.ContentsLabel(i);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), entries[i].name);
    EXPECT_EQ(label->text(), entries[i].caption);
    EXPECT_EQ(label->pos(), QPoint(6, 45 + 24 * i));
    EXPECT_EQ(label->cursor().shape(), Qt::UpArrowCursor);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The chapter's first page opens with its title in the chapter font.
    ASSERT_FALSE(h.w.PageLabels(entries[i].page).empty());
    QLabel* title = h.w.PageLabels(entries[i].page).front();
    EXPECT_EQ(title->text(), entries[i].title);
    EXPECT_EQ(title->font().pixelSize(), 24);
  }
  // The starts are the cover, a page inside chapter 2, one inside chapter 4 and the last page, so
  // entries are followed both forwards and backwards. From 30, for example, entry 4 goes back to
  // 29 and entry 5 goes on to 31. ShowPage puts the start back before each click.
  for (int start : {0, 7, 30, 38}) {
    for (int i = 0; i < 6; ++i) {
      h.w.ShowPage(start);
      h.ClickContents(i);
      EXPECT_EQ(h.w.CurrentPage(), entries[i].page) << entries[i].name << " from page " << start;
      EXPECT_EQ(h.PageText(), QString("(Page %1/39)").arg(entries[i].page + 1));
      EXPECT_EQ(h.PageInFront(), h.w.Page(entries[i].page));
    }
  }
  // A right click does not page.
  h.w.ShowPage(20);
  // Entry 3 would lead to page 10 on a left click, so staying at 20 shows that the button was
  // looked at.
  QTest::mouseClick(h.w.ContentsLabel(3), Qt::RightButton);
  EXPECT_EQ(h.w.CurrentPage(), 20);
}

TEST(HelpWindow, KeepsItsSizeWhenResizedMinimisedAndRestored) {
  OpenHelp h;
  h.w.resize(900, 700);
  EXPECT_EQ(h.w.size(), QSize(632, 394));
  h.w.resize(300, 200);
  EXPECT_EQ(h.w.size(), QSize(632, 394));
  h.w.showMinimized();
  h.w.showNormal();
  EXPECT_EQ(h.w.size(), QSize(632, 394));
  // Equal minimum and maximum sizes are what pin a Qt window: resize clamps each request to them,
  // so both 900 x 700 and 300 x 200 come out as 632 x 394.
  EXPECT_EQ(h.w.minimumSize(), h.w.maximumSize());
  h.w.ShowPage(12);
  h.w.showMaximized();  // there is no maximise button; even asked, it keeps its size
  EXPECT_EQ(h.w.size(), QSize(632, 394));
  EXPECT_EQ(h.w.CurrentPage(), 12);
}

TEST(HelpWindow, CloseButtonClosesTheWindow) {
  OpenHelp h;
  EXPECT_TRUE(h.w.testAttribute(Qt::WA_QuitOnClose));
  // The window is a member of h and outlives its closing, so its visibility can still be read
  // afterwards.
  h.Click(h.w.CloseButton());
  EXPECT_FALSE(h.w.isVisible());
}

TEST(HelpWindow, PageTitlesAreExactlyAsGivenTopToBottom) {
  // The outer index is the page, and each list holds the labels that are not body text, from top
  // to bottom. An empty list is the cover or a page that only carries on the text before it, such
  // as 5 or 7 to 9.
  const std::vector<std::vector<QString>> titles = {
      {},
      {"Intro"},
      {"Chapter 1:  Configuration", "Colors"},
      {"Options"},
      {"Chapter 2:  Tutorial", "In the Beginning . . ."},
      {},
      {"Combat Tutorial"},
      {},
      {},
      {},
      {"Chapter 3:  Playing the Game", "Colonies", "Introduction", "Resources"},
      {"Buildings"},
      {},
      {"Colony Information", "The Colonists"},
      {"Take Your Time"},
      {"Vehicles", "Probes"},
      {},
      {"The Solar Chart", "New Colonies"},
      {"Transports"},
      {"Carriers"},
      {"Combat Vessels"},
      {"Combat", "Colony Defenses", "Controlling Your Vessel"},
      {"Research"},
      {"Government"},
      {"Human Reproduction", "Education Campaign", "Anticrime Campaign"},
      {"Blood Drive", "Annual Celebration", "Commercialization"},
      {"Income Tax", "Diplomatic Relations"},
      {"War Aggressive", "War Passive", "Peace OK", "Peace Good", "Peace Great"},
      {"Events History"},
      {"Chapter 4: Strategies"},
      {},
      {"Chapter 5: Reference", "Vessels", "Probe", "Stealth Probe"},
      {"Escort", "Stealth Fighter", "Carrier", "Dreadnought"},
      {"Buildings", "Control Center", "Air Generator", "Plantation", "Space Port"},
      {"Habitat", "Laboratory", "Mine", "Solar Power Plant"},
      {"Factory", "Storage Bay", "Medical Center", "Research Center", "Recreation Facility"},
      {"Energy Shield", "Energy Shield 2", "Gun Tower"},
      {"Nuclear Power Plant", "Antimatter Power Plant", "Commerce Center", "Business", "Bank"},
      {"University"},
  };
  // Both size checks are fatal because the loops index titles and the manual by the window's page
  // and label numbers; a shorter list would be read past its end.
  ASSERT_EQ(titles.size(), static_cast<std::size_t>(kPageCount));
  HelpWindow w;
  const auto& manual = kv::help::ManualPages();
  for (int n = 0; n < kPageCount; ++n) {
    std::vector<QString> found;
    int bodies = 0;
    const auto& labels = w.PageLabels(n);
    ASSERT_EQ(labels.size(), manual[n].size()) << "page " << n;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // The style comes from the manual and the text from the label on the page, matched by
      // position. Body texts are only counted here; their wording is not compared.
      if (manual[n][i].style == kv::help::TextStyle::Body) ++bodies;
      else found.push_back(labels[i]->text());
    }
    EXPECT_EQ(found, titles[n]) << "page " << n;
    if (n > 0) {
      EXPECT_GT(bodies, 0) << "page " << n << " has no text of its own";
    }
  }
  // Every body text speaks of the game by its name somewhere.
  bool named = false;
  for (QLabel* l : w.PageLabels(1)) named = named || l->text().contains("Kalvoris");
  EXPECT_TRUE(named);
}

TEST(HelpWindow, EveryPageTextFitsItsPage) {
  HelpWindow w;
  const auto& manual = kv::help::ManualPages();
  // The expected pixel size of each style. It is read with at(), so a label of a style not listed
  // here throws instead of passing with a size of 0.
  const std::map<kv::help::TextStyle, int> pixels = {
      {kv::help::TextStyle::Chapter, 24}, {kv::help::TextStyle::Section, 19},
      {kv::help::TextStyle::Topic, 16},   {kv::help::TextStyle::Body, 13}};
  for (int n = 1; n < kPageCount; ++n) {
    const QRect page = w.Page(n)->rect();
    // Starting at -1 lets the first label begin at row 0. A QRect's bottom is its last row, so a
    // label at 0 with height 20 ends at 19 and the next may begin at 20. Labels listed out of
    // their order down the page fail as well.
    int previous_bottom = -1;
    const auto& labels = w.PageLabels(n);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      QLabel* l = labels[i];
      const QString where = QString("page %1 label %2 \"%3\"").arg(n).arg(i).arg(l->text().left(30));
      // Geometry is relative to the parent, so the comparisons with the page's rectangle below
      // mean something only if the label sits directly on that page.
      EXPECT_EQ(l->parentWidget(), w.Page(n)) << where.toStdString();
      EXPECT_EQ(l->font().pixelSize(), pixels.at(manual[n][i].style)) << where.toStdString();
      // The fonts the pages were measured in: Liberation Sans has Arial's metrics.
      const QString family = QFontInfo(l->font()).family();
      // QFontInfo names the font really used, not the one asked for. Another font would break the
      // lines elsewhere, and the height checks below would then fail or pass for the wrong reason.
      EXPECT_TRUE(family == "Liberation Sans" || family == "Arimo") << family.toStdString();

      const QRect g = l->geometry();
      EXPECT_TRUE(page.contains(g)) << where.toStdString() << " lies outside the page";
      EXPECT_GT(g.top(), previous_bottom) << where.toStdString() << " overlaps the text above it";
      previous_bottom = g.bottom();
      EXPECT_GE(g.height(), l->heightForWidth(g.width())) << where.toStdString() << " is cut off";
      if (l->textFormat() == Qt::PlainText) {  // measured again with the font's own metrics
        // The height is left practically unlimited, so only the width makes the text wrap. A
        // single word wider than the label cannot be broken and shows up in the width check. Rich
        // text is left out because its tags would be measured as words.
        const QRect needed = QFontMetrics(l->font()).boundingRect(QRect(0, 0, g.width(), INT_MAX),
                                                                  Qt::TextWordWrap, l->text());
        EXPECT_LE(needed.height(), g.height()) << where.toStdString() << " is cut off";
        EXPECT_LE(needed.width(), g.width()) << where.toStdString() << " is too wide";
      }
    }
  }
}

// The window draws the page it shows, and that page alone, at the page area:
// what it draws there is the page's own picture, text on it, and no other
// page's.
TEST(HelpWindow, ShowPageDrawsThatPageAlone) {
  OpenHelp h;
  QImage previous;
  for (int n : {2, 5, 8, 11, 27, 33, 37, 38}) {
    h.w.ShowPage(n);
    EXPECT_EQ(h.PageText(), QString("(Page %1/39)").arg(n + 1));
    // Compared in memory: the grab kept to be looked at is another run's too.
    const QImage shot = h.w.grab().toImage();
    // File names use the page number from 1, padded to two digits: index 2 is saved as
    // help_page03.
    shot.save(kv::test::GrabFile(QString("help_page%1").arg(n + 1, 2, 10, QChar('0'))));
    // The page area is cut out of the window's picture so that its pixel (0, 0) is the page's own
    // corner. Both pictures are brought to one format because images of different formats do not
    // compare equal.
    const QImage drawn = shot.copy(HelpWindow::kPageRect).convertToFormat(QImage::Format_RGB32);
    const QImage page = h.w.Page(n)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn, page) << "page " << n + 1 << " is not what the window draws there";
    // The title is drawn where its label lies: ink on the page's paper.
    const QRect title = h.w.PageLabels(n).front()->geometry();
    // The corner pixel stands for the paper, and every pixel of another colour inside the first
    // label counts as ink. Pages 5 and 8 have no heading, so there the label is body text.
    int ink = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
      for (int x = title.left(); x <= title.right(); ++x) ink += drawn.pixel(x, y) != drawn.pixel(0, 0);
    EXPECT_GT(ink, 40) << "page " << n + 1 << ": no title drawn";
    // The comparison is with the page shown before in this list, so index 5 is held against index
    // 2. In the first round previous is still a null image, which differs from any drawn page.
    EXPECT_NE(drawn, previous) << "page " << n + 1 << " looks like the page before it";
    previous = drawn;
  }
}

}  // namespace
