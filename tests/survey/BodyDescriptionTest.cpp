// The Solar Chart's body descriptions: which paragraphs each probe count and
// story flag brings, the no-information openings, the closing sentence, and
// the body pictures.
#include <gtest/gtest.h>

#include "common/ScriptedPlayer.h"
#include "survey/BodyDescription.h"

namespace kv {
namespace {

// Builds body descriptions from a new game and checks their wording against probe counts and story
// flags. The fixture puts the rebel base on Tempus, and Describe stores a probe count in the
// shared state before asking BodyDescription for the text. Counts and flags stay set until a test
// changes them, so the order of steps inside a test matters. The last test covers picture numbers
// and a body the game does not know.
struct BodyFixture : ::testing::Test {
  test::TestGame tg;
  GameState& g = tg.g;
  void SetUp() override {
    InitGameState(tg.g);
    g.RebelBase.Planet = "Tempus";
  }
  // The body must be one that ProbeCountIndex knows, since the result is dereferenced unchecked.
  // The cast to Int16 makes 32767 the largest usable count.
  void SetCount(const char* body, int n) {
    g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*ProbeCountIndex(body))] = static_cast<Int16>(n);
  }
  std::string Describe(const char* body, int n) {
    SetCount(body, n);
    return BodyDescription(g, body);
  }
  static int Paragraphs(const std::string& text) {
    // Every appended piece starts with two blanks after a full stop.
    int n = 0;
    // Stepping on by one from each hit finds the next separator without counting the same one
    // twice. A piece that follows a number, as in "moons - 0  You have probed", has no full stop
    // before it and is not counted. The result is therefore good for comparing two texts of the
    // same body, not as an exact number of pieces.
    for (std::size_t at = text.find(".  "); at != std::string::npos; at = text.find(".  ", at + 1)) ++n;
    return n;
  }
};

// The begins text must match from the first character, while contains and absent are looked for
// anywhere in the description.
struct Case {
  const char* body;
  int count;
  const char* begins;    // the description's first characters
  const char* contains;  // a piece that must show ("" none)
  const char* absent;    // a piece that must not show ("" none)
};

TEST_F(BodyFixture, ParagraphsFollowTheProbeCount) {
  // Neighbouring counts show where a paragraph comes in. For Tempus, 0 gives the no-information
  // opening, 1 the planet data and 2 the paragraph on the settlers, because the fixture's base is
  // there. Double blanks inside the texts are part of the expected wording.
  const Case cases[] = {
      {"Kalvoris", 0, "Kalvoris is the star that is now our new sun. Its color is bright yellow.  You have probed "
                      "Kalvoris 0 time(s).", "", "Spectral"},
      {"Kalvoris", 1, "Kalvoris is the star", "  Spectral type G. Photosphere's temperature is around 10,300 F.",
       "fourth star"},
      {"Kalvoris", 3, "Kalvoris is the star", "  It is believed that Kalvoris was produced by an unknown burst",
       "About 4.5 billion"},
      {"Tempus", 0, "There is no information available on Tempus because it had not been detected by the earlier "
                    "Probes.  You have probed Tempus 0 time(s).", "", "The 1st planet"},
      {"Tempus", 1, "  The 1st planet. Distance - 25 million miles from the sun, mass - 0.34, moons - 0  You have "
                    "probed Tempus 1 time(s).", "", "no information"},
      {"Tempus", 2, "  The 1st planet.", "  An angry group of people that separated  from AASA have settled on "
                                         "Tempus.", "No habitation"},
      {"Tempus", 5, "  The 1st planet.", "  The Filicus asteroid, which collided with Tempus", ""},
      {"Delos", 1, "Delos has a brownish color.   The 2nd planet. Distance - 49 million miles", "", "tremendous"},
      {"Delos", 5, "Delos has a brownish color.", "  22.8 million years ago the Neveron asteroid", ""},
      {"Corinthian Asteroids", 0, "There is no information available on the Corinthian Asteroids because they had "
                                  "not been detected by the earlier Probes.  You have probed the Corinthian "
                                  "Asteroids 0 time(s).", "", ""},
      {"Corinthian Asteroids", 2, "  An asteroid belt. The 3rd body.", "similar to Delos\u2019s surface.",
       "An angry group"},
      {"Salamis", 1, "Our original scans suggested that Salamis was filled with vegetation, but there is no "
                     "evidence of that now. Salamis has a grayish-blue color.  The 3rd planet. Distance - 95 "
                     "million miles from the sun, mass - 0.98, moons - 2  You have probed Salamis 1 time(s).", "",
       "silver"},
      {"Samos", 4, "Samos has a grayish-blue color.", "  Samos was almost a live planet but, the small amount",
       "Dorian"},
      {"Theseus", 3, "Theseus is a gas giant.", "No other historic events have been discovered.  You have probed "
                                                "Theseus 3 time(s).", ""},
      {"Crete", 1, "  The largest moon of Theseus, mass - 0.39.  You have probed Crete 1 time(s).", "", ""},
      {"Thera", 0, "Thera has a gray color.    You have probed Thera 0 time(s).", "", ""},
      {"Thera", 4, "Thera has a gray color.    The 6th planet.", "  We have located large arrays throughout the "
                                                              "planet.", "killed all colonists"},
      {"Pylos", 2, "Pylos is a gas giant with large rings.", "Tefkin\u2019s Spot", "No major historic"},
      {"Ares", 0, "There is no information available on Ares because it had not been detected by the earlier "
                  "Probes.  You have probed Ares 0 time(s).", "", ""},
      {"Ares", 3, "  The largest moon of Pylos, mass - 0.39.", "  The aliens that  now inhabit  Ares, have lived on "
                                                              "the moon for thousands of years.", ""},
      {"Argos", 2, "The ice makes the planet look completely white.", "the soil is worthless.  You have probed "
                                                                      "Argos 2 time(s).", "50 meters"},
  };
  for (const Case& c : cases) {
    const std::string text = Describe(c.body, c.count);
    // rfind with start position 0 can match only at the beginning, so this is a starts-with test.
    EXPECT_EQ(text.rfind(c.begins, 0), 0u) << c.body << " " << c.count << ": " << text;
    if (*c.contains) {
      EXPECT_NE(text.find(c.contains), std::string::npos) << c.body << " " << c.count << ": " << text;
    }
    // An empty piece has to be skipped here: find("") succeeds in any string, so the check for
    // absence would fail each time.
    if (*c.absent) {
      EXPECT_EQ(text.find(c.absent), std::string::npos) << c.body << " " << c.count << ": " << text;
    }
    const std::string closing = std::string(" time(s).");
    // The closing sentence must come last whatever the count. The subtraction needs a text of at
    // least nine characters, the length of the closing piece.
    EXPECT_EQ(text.substr(text.size() - closing.size()), closing) << c.body;
    // Puts the count back to zero so that no case leaves probes behind for a later one.
    SetCount(c.body, 0);
  }
}

TEST_F(BodyFixture, ACountPastTheLastThresholdOnlyChangesTheNumber) {
  // These six bodies have told everything by the third probe, so three and ten probes must give
  // the same text apart from the number.
  for (const char* body : {"Argos", "Ares", "Crete", "Pylos", "Theseus", "Kalvoris"}) {
    std::string three = Describe(body, 3);
    std::string ten = Describe(body, 10);
    // " 3 time(s)." is 11 characters long and " 10 time(s)." is 12. Cutting those tails leaves the
    // texts without their counts, and the ASSERT confirms the tail before it is cut.
    ASSERT_EQ(three.substr(three.size() - 11), " 3 time(s).") << body;
    three.replace(three.size() - 11, 11, "");
    ten.replace(ten.size() - 12, 12, "");
    EXPECT_EQ(three, ten) << body;
  }
  // These bodies still gain text up to the fifth probe, so the comparison starts at 5 and runs to
  // the largest 16-bit count.
  for (const char* body : {"Tempus", "Delos", "Samos", "Thera", "Salamis"})
    EXPECT_EQ(Paragraphs(Describe(body, 5)), Paragraphs(Describe(body, 32767))) << body;
  EXPECT_NE(Describe("Delos", 32767).find("32767 time(s)."), std::string::npos);
}

TEST_F(BodyFixture, StoryFlagsAddTheirParagraphs) {
  // AASA's scan of the star shows without a probe, before the closing sentence.
  g.StoryState.AASAScanGiven = kTrue;
  // The count stays 0, yet the paragraph on the sudden burst appears, so the flag alone brings it.
  const std::string star = Describe("Kalvoris", 0);
  EXPECT_EQ(star.rfind("Kalvoris is the star that is now our new sun. Its color is bright yellow.  About 4.5 billion "
                       "years ago there was a sudden burst", 0), 0u);
  EXPECT_NE(star.find("  You have probed Kalvoris 0 time(s)."), std::string::npos);

  // Salamis: count paragraphs, then the alien history, then the terraforming.
  g.StoryState.AlienHistoryReport = kTrue;
  g.StoryState.TerraformDone = kTrue;
  // One probe keeps the planet data as the last count paragraph, so the alien history should
  // follow "moons - 2" directly.
  const std::string salamis = Describe("Salamis", 1);
  const auto accumulator = salamis.find("  The Energy Accumulator that the Aliens were testing");
  const auto terraform = salamis.find("  With the latest technology we were able to produce oxygen");
  EXPECT_NE(salamis.find("moons - 2  The Energy"), std::string::npos);
  ASSERT_NE(accumulator, std::string::npos);
  // Both positions must be known to exist before they are compared. npos is the largest size
  // value, so a missing terraforming paragraph would otherwise pass as coming later.
  ASSERT_NE(terraform, std::string::npos);
  EXPECT_LT(accumulator, terraform);
  // With the story flags set, Salamis leaves the chart numbering: its usual picture would be chart
  // index 4 + 1 = 5.
  EXPECT_EQ(BodyPictureIndex(g, "Salamis"), 13);

  // Thera: the Samos sentence needs the arrays to have fired and four probes.
  g.ArraysFired = kTrue;
  // The flag is already set here, so three probes without any mention of arrays shows that the
  // count is needed too.
  EXPECT_EQ(Describe("Thera", 3).find("arrays"), std::string::npos);
  const std::string thera = Describe("Thera", 4);
  EXPECT_NE(thera.find("  We have located large arrays throughout the planet.  The arrays have killed all "
                       "colonists on Samos.  You have probed"), std::string::npos);

  // The URF paragraph only under the body of the base.
  g.RebelBase.Planet = "Corinthian Asteroids";
  // Tempus loses the paragraph even with five probes once the base lies elsewhere. On the new body
  // it needs two probes, as the next two checks show.
  EXPECT_EQ(Describe("Tempus", 5).find("An angry group"), std::string::npos);
  EXPECT_EQ(Describe("Corinthian Asteroids", 1).find("An angry group"), std::string::npos);
  EXPECT_NE(Describe("Corinthian Asteroids", 2)
                .find("  An angry group of people that separated  from AASA have settled on the Corinthian "
                      "Asteroids."),
            std::string::npos);
}

TEST_F(BodyFixture, PicturesFollowTheChartOrder) {
  // Pictures count from 1 in chart order, which leaves 0 free to mean an unknown body.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(BodyPictureIndex(g, kChartOrder[static_cast<std::size_t>(i)]), i + 1);
  EXPECT_EQ(BodyPictureIndex(g, "Nowhere"), 0);
  // An unknown body gets no error, just the closing sentence with a count of 0. The test calls
  // BodyDescription directly because SetCount needs a known name.
  EXPECT_EQ(BodyDescription(g, "Nowhere"), "  You have probed Nowhere 0 time(s).");
}

}  // namespace
}  // namespace kv
