// The manual's text: 39 pages of titles and body paragraphs, and the table of
// contents. Everything is fixed text compiled into the program.
#pragma once

#include <array>
#include <vector>

namespace kv::help {

inline constexpr int kPageCount = 39;

// How a line of a page is set: chapter titles in Arial 18, section titles in
// 14.25, topic titles in 12 and body paragraphs in 9.75 (wrapped).
enum class TextStyle { Chapter, Section, Topic, Body };

struct PageText {
  TextStyle style;
  const char* text;
};

using PageContent = std::vector<PageText>;

// Page 0 is the cover (no text); pages 1 to 38 hold their titles and
// paragraphs top to bottom.
const std::array<PageContent, kPageCount>& ManualPages();

struct ContentsEntry {
  const char* name;     // the label's name: lblIntro, lblChapter1 .. lblChapter5
  const char* caption;  // the label's text as the table of contents shows it
  int page;             // the page index a click shows
};

const std::array<ContentsEntry, 6>& TableOfContents();

// The style's font for the page labels.
double PointsOf(TextStyle style);

}  // namespace kv::help
