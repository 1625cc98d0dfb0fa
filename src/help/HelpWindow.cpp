/*
 * Builds the help window once and then turns pages by showing one panel out of a stack of panels
 * that share the same rectangle. The constructor creates the contents list, the page panels with
 * their text, the page number and the buttons, and finishes by showing the cover. After that the
 * arrow buttons, through their slots, and clicks in the contents list, through the event filter,
 * all end in ShowPage, which keeps the current index, the visible panel and the page number in
 * step. Child widgets belong to their Qt parents, so the stored pointers own nothing.
 */
#include "help/HelpWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "help/CoverPicture.h"
#include "help/HelpFont.h"

namespace kv::help {
namespace {

// Places of the design, in pixels (15 twips to the pixel).
constexpr QRect kContentsRect{6, 6, 196, 343};
// The title rectangle and the label positions below count from the contents panel's corner; the
// page number and button rectangles count from the window's.
constexpr QRect kContentsTitleRect{6, 6, 151, 34};
constexpr int kContentsLeft = 6;
constexpr int kContentsTop = 45;
// Entry i stands at 45 + 24 * i, so the sixth and last label starts at 165, well inside the
// panel's 343 pixels.
constexpr int kContentsStep = 24;
constexpr QRect kPageNumberRect{210, 354, 415, 19};
constexpr QRect kCloseRect{6, 357, 82, 31};
constexpr QRect kPreviousRect{564, 357, 28, 31};
constexpr QRect kNextRect{597, 357, 28, 31};

// The text column of a page, and the space between its lines of text.
constexpr int kTextLeft = 10;
constexpr int kTextTop = 6;
constexpr int kTextWidth = kCoverSize.width() - 2 * kTextLeft;
constexpr int kGapAfterTitle = 2;
constexpr int kGapBetweenParagraphs = 5;
constexpr int kGapBeforeTitle = 7;

// Starts from a copy of base so that the other colour roles survive. The background colour is
// painted just where the widget also has autoFillBackground set; the labels leave it off and show
// their panel through.
QPalette SolidPalette(const QPalette& base, QColor background, QColor text) {
  QPalette pal = base;
  pal.setColor(QPalette::Window, background);
  pal.setColor(QPalette::WindowText, text);
  return pal;
}

QColor ColourOf(TextStyle style) {
  switch (style) {
    case TextStyle::Chapter: return QColor(0, 0, 128);
    case TextStyle::Section: return QColor(0, 32, 120);
    case TextStyle::Topic: return QColor(40, 40, 110);
    case TextStyle::Body: break;
  }
  return QColor(0, 0, 0);
}

}  // namespace

// CustomizeWindowHint switches off the default title bar hints, so the frame has just the parts
// listed here and no maximize button.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmHelp");
  setWindowTitle("Kalvoris Help");
  setWindowIcon(QIcon(HelpIcon()));
  setFixedSize(kInnerSize);  // the window keeps its size whatever the player drags
  setAutoFillBackground(true);
  setPalette(SolidPalette(palette(), Qt::black, Qt::white));

  BuildContents();
  BuildPages();

  // The label must exist before ShowPage(0) below, because UpdatePageNumber writes to it without a
  // null check.
  page_number_ = new QLabel(this);
  page_number_->setObjectName("lblPage");
  page_number_->setGeometry(kPageNumberRect);
  page_number_->setAlignment(Qt::AlignCenter);
  page_number_->setFont(HelpFont("MS Sans Serif", 8.25));
  page_number_->setPalette(SolidPalette(palette(), Qt::black, Qt::white));

  auto make_button = [this](const char* name, const char* caption, QRect place) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFont(HelpFont("MS Sans Serif", 8.25));
    return b;
  };
  close_button_ = make_button("btnClose", "&Close", kCloseRect);
  // The ampersand marks the shortcut character and isn't drawn, so both arrow captions appear as
  // plain double arrows.
  previous_button_ = make_button("btnPrevPage", "&<<", kPreviousRect);
  next_button_ = make_button("btnNextPage", ">&>", kNextRect);
  connect(close_button_, &QPushButton::clicked, this, &QWidget::close);
  connect(previous_button_, &QPushButton::clicked, this, &HelpWindow::PreviousPage);
  connect(next_button_, &QPushButton::clicked, this, &HelpWindow::NextPage);

  // Load: pages from the last to the first come to the front, so that the
  // cover ends up in front; the window opens centred on the screen.
  for (int n = kPageCount - 1; n >= 0; --n) {
    pages_[n]->move(kPageRect.topLeft());
    pages_[n]->raise();
  }
  current_page_ = 0;
  ShowPage(0);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // On a 1920 by 1080 screen at the origin this gives (1920 - 632) / 2 = 644 and (1080 - 394) /
    // 2 = 343. Adding left and top keeps it right for a screen that starts elsewhere.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
}

void HelpWindow::BuildContents() {
  auto* panel = new QWidget(this);
  panel->setObjectName("picTOC");
  panel->setGeometry(kContentsRect);
  panel->setAutoFillBackground(true);
  panel->setPalette(SolidPalette(palette(), Qt::white, Qt::black));

  auto* title = new QLabel("Table Of Contents", panel);
  title->setObjectName("lblTOC");
  title->setGeometry(kContentsTitleRect);
  title->setAlignment(Qt::AlignCenter);
  title->setFont(HelpFont("MS Sans Serif", 12));

  const auto& entries = TableOfContents();
  // contents_ has six slots to match the table's six entries; change both sizes together.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto* label = new QLabel(entries[i].caption, panel);
    label->setObjectName(entries[i].name);
    label->setFont(HelpFont("MS Sans Serif", 9.75));
    label->setPalette(SolidPalette(panel->palette(), Qt::white, QColor(0, 0, 255)));
    // Shrinks the label to its text, which also sets the clickable area that eventFilter tests.
    label->adjustSize();
    label->move(kContentsLeft, kContentsTop + static_cast<int>(i) * kContentsStep);
    label->setCursor(Qt::UpArrowCursor);
    // QLabel has no clicked signal, so the window watches the label's mouse events itself.
    label->installEventFilter(this);
    contents_[i] = label;
  }
}

void HelpWindow::BuildPages() {
  const auto& manual = ManualPages();
  for (int n = 0; n < kPageCount; ++n) {
    auto* page = new QWidget(this);
    page->setObjectName(QString("picPage(%1)").arg(n));
    page->setGeometry(kPageRect);
    page->setAutoFillBackground(true);
    page->setPalette(SolidPalette(palette(), Qt::white, Qt::black));
    pages_[n] = page;

    // The cover gets a picture instead of text, so page_labels_[0] stays empty.
    if (n == 0) {
      auto* cover = new QLabel(page);
      cover->setObjectName("Image1");
      cover->setGeometry(0, 0, kPageRect.width(), kPageRect.height());
      cover->setScaledContents(true);  // stretched over the whole page
      cover->setPixmap(CoverPicture());
      continue;
    }

    int y = kTextTop;
    bool first = true;
    bool after_title = false;
    for (const PageText& item : manual[n]) {
      const bool is_title = item.style != TextStyle::Body;
      // A title gets 7 pixels above it, even after another title; a paragraph gets 2 after a title
      // and 5 after a paragraph. The first item sits at kTextTop with no gap.
      if (!first) y += is_title ? kGapBeforeTitle : (after_title ? kGapAfterTitle : kGapBetweenParagraphs);
      auto* label = new QLabel(page);
      // Text starting with '<' is read as HTML; an empty string counts as plain, but a null
      // pointer must not occur.
      label->setTextFormat(item.text[0] == '<' ? Qt::RichText : Qt::PlainText);
      label->setText(QString::fromUtf8(item.text));
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFont(HelpFont("Arial", PointsOf(item.style), is_title));
      label->setPalette(SolidPalette(page->palette(), Qt::white, ColourOf(item.style)));
      // The wrapped height depends on the text, word wrap and font, so these are set first. A
      // first title 20 pixels high puts the following paragraph at 6 + 20 + 2 = 28.
      const int h = label->heightForWidth(kTextWidth);
      label->setGeometry(kTextLeft, y, kTextWidth, h);
      y += h;
      first = false;
      after_title = is_title;
      page_labels_[n].push_back(label);
    }
  }
}

QWidget* HelpWindow::Page(int index) const {
  return index >= 0 && index < kPageCount ? pages_[index] : nullptr;
}

// The static empty vector gives an index out of range something lasting to refer to.
const std::vector<QLabel*>& HelpWindow::PageLabels(int index) const {
  static const std::vector<QLabel*> none;
  return index >= 0 && index < kPageCount ? page_labels_[index] : none;
}

QLabel* HelpWindow::ContentsLabel(int entry) const {
  return entry >= 0 && entry < static_cast<int>(contents_.size()) ? contents_[entry] : nullptr;
}

// Stops at the last page instead of wrapping round to the cover.
void HelpWindow::NextPage() {
  if (current_page_ == kPageCount - 1) return;
  ShowPage(current_page_ + 1);
}

void HelpWindow::PreviousPage() {
  if (current_page_ == 0) return;
  ShowPage(current_page_ - 1);
}

// An index out of range leaves page and number as they were.
void HelpWindow::ShowPage(int index) {
  if (index < 0 || index >= kPageCount) return;
  current_page_ = static_cast<qint16>(index);
  // The page in front is the one shown; the others are hidden behind it.
  for (int n = 0; n < kPageCount; ++n) pages_[n]->setVisible(n == index);
  pages_[index]->raise();
  UpdatePageNumber();
}

void HelpWindow::UpdatePageNumber() {
  // Indexes count from 0 but readers from 1: index 0 reads "(Page 1/39)".
  page_number_->setText(QString("(Page %1/%2)").arg(current_page_ + 1).arg(kPageCount));
}

// Acts on release, and just when the pointer is still over the label, so dragging off before
// letting go cancels the click. Returning true keeps a handled release from the label; other
// events go on as usual.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    for (std::size_t i = 0; i < contents_.size(); ++i) {
      if (watched == contents_[i] && mouse->button() == Qt::LeftButton &&
          contents_[i]->rect().contains(mouse->position().toPoint())) {
        ShowPage(TableOfContents()[i].page);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kv::help
