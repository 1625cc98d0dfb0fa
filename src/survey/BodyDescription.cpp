/*
 * Builds the text and picks the picture that the chart shows for a body. Each body has a table of
 * rows, and each row pairs a condition with a piece of text. BodyDescription looks up the body's
 * table and its probe count, tests the rows from top to bottom against that count and the story
 * flags, and joins the pieces that pass. Both public functions only read the game state and keep
 * no result, so the text and the picture follow the state at the moment of the call.
 */
#include "survey/BodyDescription.h"

#include <vector>

#include "state/Codes.h"

namespace kv {

namespace {

// What a line of a body's table waits for.
enum class When {
  // Needs no probe, so a body whose table starts with this row has something to tell from the
  // start of the game. Its n is not looked at.
  Opening,     // always: replaces the empty text
  // Stands first in the tables of bodies without an Opening row. From the first probe on it drops
  // out, and the text then begins with the row for Above 0, leading blanks included.
  NoInfo,      // count 0: replaces the empty text
  // The test is strict: n = 0 needs one finished probe and n = 4 needs five. Rows already reached
  // stay in the text as the count rises.
  Above,       // count > n
  // Depends on the story flag alone, so the row can appear at count 0, straight after the opening
  // text. Its n is not looked at.
  AASAScan,    // AASA has given us its scan of the star
  // Only the tables of Tempus and the Corinthian Asteroids have such a row, so a base on another
  // body adds nothing to that body's text.
  URF,         // count > 1 and the URF base lies on this body
  // Like AASAScan, a flag without a probe count: Salamis tells this even when no probe has been
  // there.
  AlienStory,  // the alien history has been researched
  // The same flag also changes the picture of Salamis in BodyPictureIndex, so text and picture
  // change together.
  Terraform,   // Salamis has been terraformed
  // Has the same threshold as the row before it that reports the arrays, so the deaths on Samos
  // are never told before the arrays themselves have been mentioned.
  Fired,       // count > 3 and the Thera arrays have fired at Samos
};

// One row of a body's table. The tables fill it by position, as in {When::Above, 2, "..."}, so
// changing the order of the fields means changing every row.
struct Line {
  When when;
  // The probe count that must be exceeded, read for Above, URF and Fired only. The other
  // conditions ignore it and their rows carry 0.
  int n;
  // Points at a string literal, which lives as long as the program, so rows need no copy of it.
  // Pieces are joined without a separator, so each brings its own leading blanks.
  const char* text;
};

// The second sentence about the rebels, shared by the rows for both bodies that can report them.
// The leading blank parts it from the row's own sentence, which names the body.
constexpr const char* kURFTail =
    " They call themselves The United Rebel Force and live by stealing technology and resources from AASA "
    "colonies.";

// The rows of each body in ChartOrder, applied from top to bottom.
const std::vector<Line>& Rows(int chart) {
  // Built once, on the first call, and kept until the program ends, so the reference handed out
  // stays valid. The position of a table is its body's chart index: 0 is Kalvoris, 4 is Salamis,
  // 11 is Argos. Moving a table without changing ChartOrder would give a body the text of another.
  // Within a table the order of rows is the order of reading, so a story row placed between two
  // Above rows appears between their texts.
  static const std::vector<Line> kRows[12] = {
      // Kalvoris, the star
      {{When::Opening, 0, "Kalvoris is the star that is now our new sun. Its color is bright yellow."},
       {When::Above, 0, "  Spectral type G. Photosphere's temperature is around 10,300 F."},
       {When::Above, 1,
        "  Kalvoris is the fourth star found by an AASA space probe, over three centuries ago, shortly before the "
        "probe was destroyed. Kalvoris lies about 34 light years from Terra and has 8 planets."},
       {When::Above, 2,
        "  It is believed that Kalvoris was produced by an unknown burst of no natural cause, together with five "
        "other stars; some say that an ancient alien race made it. A storm field surrounds the six stars, and our "
        "Heavy Transport had to pass through it on its way from Terra to Salamis."},
       {When::AASAScan, 0,
        "  About 4.5 billion years ago there was a sudden burst that created six stars and a storm field around "
        "them. Any object that tries to leave the field is destroyed, and light leaves it only slowed and bent, "
        "which is why Kalvoris cannot be seen from Terra. Three of the six stars, Kalvoris among them, have "
        "planets."}},
      // Tempus
      {{When::NoInfo, 0,
        "There is no information available on Tempus because it had not been detected by the earlier Probes."},
       {When::Above, 0, "  The 1st planet. Distance - 25 million miles from the sun, mass - 0.34, moons - 0"},
       {When::Above, 1,
        "  Tempus, the closest planet to the sun, is shaken by volcanic eruptions and showered with ionized "
        "particles. It has no atmosphere, and its surface lies open to every solar flare."},
       {When::URF, 1, "  An angry group of people that separated  from AASA have settled on Tempus."},
       {When::Above, 2,
        "  No habitation could ever survive in this soil, and no plant can grow in it. Tempus holds iron and "
        "copper, and a substance known as Tetracarbonite, a rubber that absorbs heat, has been found here."},
       {When::Above, 3,
        "  Tempus also has an average supply of craters, many of them holding rare ore. The Filicus crater covers "
        "1/7 of the planet, and the Ascagon lava pool lies in the southern region."},
       {When::Above, 4,
        "  The Filicus asteroid, which collided with Tempus, left the Filicus crater and pushed up the Filicus "
        "mountain range around it. The impact may also have opened the Ascagon lava pool."}},
      // Delos
      {{When::Opening, 0, "Delos has a brownish color."},
       {When::Above, 0, "   The 2nd planet. Distance - 49 million miles from the sun, mass - 0.78, moons - 0"},
       {When::Above, 1,
        "  Delos has a tremendous amount of mineral deposits. Its atmosphere of nitrogen, carbon dioxide and "
        "sulfur dioxide is as deep as Terra's."},
       {When::Above, 2,
        "  The soil is fine for plants. AASA claimed Delos as its home world about two years before our Heavy "
        "Transport arrived, after it had found Salamis dead."},
       {When::Above, 3,
        "  Delos has some interesting sites. The Kerron Shaft was drilled 3.9 miles down for soil analysis and is "
        "now an amusement park."},
       {When::Above, 4,
        "  22.8 million years ago the Neveron asteroid skidded off Delos; its pieces now fly with the Corinthian "
        "asteroids. The atmosphere of Delos stops most asteroids before they reach the ground."}},
      // Corinthian Asteroids
      {{When::NoInfo, 0,
        "There is no information available on the Corinthian Asteroids because they had not been detected by the "
        "earlier Probes."},
       {When::Above, 0,
        "  An asteroid belt. The 3rd body. Distance - 65 million miles from the sun, compact mass - 0.18"},
       {When::Above, 1,
        "  The Corinthian Asteroid Belt is a typical asteroid belt. Rich in ore and minerals, some of the "
        "asteroids are very similar to Delos\u2019s surface."},
       {When::URF, 1,
        "  An angry group of people that separated  from AASA have settled on the Corinthian Asteroids."},
       {When::Above, 2,
        "  The belt is a collection of dust particles from all over the solar system and beyond. Near Delos and "
        "Salamis it is unstable, and the belt will come to its end in about 100,000 years."}},
      // Salamis
      {{When::Opening, 0,
        "Our original scans suggested that Salamis was filled with vegetation, but there is no evidence of that "
        "now. Salamis has a grayish-blue color."},
       {When::Above, 0, "  The 3rd planet. Distance - 95 million miles from the sun, mass - 0.98, moons - 2"},
       {When::Above, 1,
        "  This planet has the highest silver deposits in the solar system. There is moisture and there are "
        "large snow caps, under a thinner atmosphere of nitrogen with traces of oxygen."},
       {When::Above, 2,
        "  The soil is perfect for plants, and Salamis is now our new home planet. Traces of a catastrophe in the "
        "past are found all over it."},
       {When::Above, 3,
        "  Salamis has evidence that it was a live planet: bacteria and fossils show a living world whose life "
        "was wiped out within the last 100 years."},
       {When::Above, 4,
        "  Less than 100 years ago, all life perished on Salamis. The oceans froze and the oxygen fell, and no "
        "explanation has been found."},
       {When::AlienStory, 0,
        "  The Energy Accumulator that the Aliens were testing on Salamis 93 years ago drained all life from the "
        "planet and turned most of the power it gathered into silver."},
       {When::Terraform, 0,
        "  With the latest technology we were able to produce oxygen and carbon dioxide. The ice melted into "
        "oceans and seas, and Terran plants and animals have been brought back to Salamis."}},
      // Samos
      {{When::Opening, 0, "Samos has a grayish-blue color."},
       {When::Above, 0, "  The 4th planet. Distance - 136 million miles from the sun, mass - 0.78, moons - 2."},
       {When::Above, 1,
        "  This planet has large silver deposits. It has small snow caps and an atmosphere of nitrogen and "
        "carbon dioxide that carries an electric current, which brings colonies many electrical storms."},
       {When::Above, 2, "  Samos and Salamis are sister planets. SEAM has claimed Samos as its home world."},
       {When::Above, 3,
        "  Samos was almost a live planet but, the small amount of oxygen was not enough for living creatures. In "
        "the last 100 years there was a large silver increase and an oxygen decrease."},
       {When::Above, 4,
        "  Tectonic plate movement created the Dorian mountain range, and volcanic eruptions shaped the surface "
        "in the past. Samos has two moons, 1/7 and 1/12 of its size."}},
      // Theseus
      {{When::Opening, 0, "Theseus is a gas giant."},
       {When::Above, 0, "  The 5th planet. Distance - 466 million miles from the sun, mass - 241.0, moons - 15"},
       {When::Above, 1,
        "  Theseus is the largest planet in the solar system, with a violent atmosphere of hydrogen, methane and "
        "helium. Its moon Crete is the second largest moon in the solar system."},
       {When::Above, 2,
        "  There was a major asteroid collision about 14,000 years ago which has increased surface activity up "
        "to this very day. No other historic events have been discovered."}},
      // Crete
      {{When::NoInfo, 0,
        "There is no information available on Crete because it had not been detected by the earlier Probes."},
       {When::Above, 0, "  The largest moon of Theseus, mass - 0.39."},
       {When::Above, 1,
        "  Crete is the second largest moon in the solar system, bigger than Tempus. It is sandy, with no "
        "atmosphere and no surface activity, and its elliptical orbit crosses the orbits of three other moons."},
       {When::Above, 2,
        "  In 230,000 years Crete is scheduled to collide with Rhodes, the fourth largest moon of Theseus."}},
      // Thera
      {{When::Opening, 0, "Thera has a gray color.  "},
       {When::Above, 0, "  The 6th planet. Distance - 971 million miles from the sun, mass - 0.88, moons - 3."},
       {When::Above, 1,
        "  Thera has a very thick atmosphere that contains nitrogen and sulfur-dioxide. The surface has many "
        "gold, copper, iron and coal deposits."},
       {When::Above, 2,
        "  Thera is a very icy and rocky planet with few craters. The Heknoll mountain range in the north-west "
        "and the Gordov mountain range in the centre rise up to 38 kilometers high."},
       {When::Above, 3, "  We have located large arrays throughout the planet."},
       {When::Fired, 3, "  The arrays have killed all colonists on Samos."},
       {When::Above, 4,
        "  Thera\u2019s surface has completely overturned in the last 5 million years. Because of this no other "
        "historic events could have been discovered."}},
      // Pylos
      {{When::Opening, 0, "Pylos is a gas giant with large rings."},
       {When::Above, 0, "  The 7th planet. Distance - 1,480 million miles from the sun, mass - 208.0, moons - 9."},
       {When::Above, 1,
        "  Pylos is the second largest planet in the solar system. Around its rings lies an atmosphere of "
        "ammonia and methane, and the Tefkin\u2019s Spot covers 1/15 of its surface. Its moon Ares is the largest "
        "moon in the solar system."},
       {When::Above, 2, "  No major historic events have been discovered."}},
      // Ares
      {{When::NoInfo, 0,
        "There is no information available on Ares because it had not been detected by the earlier Probes."},
       {When::Above, 0, "  The largest moon of Pylos, mass - 0.39."},
       {When::Above, 1,
        "  Ares is the largest moon in the solar system. Its surface is rich in iron with small silver deposits, "
        "under a nitrogen atmosphere 1/20 as deep as Terra's."},
       {When::Above, 2, "  The aliens that "},
       {When::Above, 2, " now inhabit "},
       {When::Above, 2,
        " Ares, have lived on the moon for thousands of years. They are outsiders, as we are, and nobody can "
        "tell how long they have really been there."}},
      // Argos
      {{When::Opening, 0, "The ice makes the planet look completely white."},
       {When::Above, 0, "  The 8th planet. Distance - 2,147 million miles from the sun, mass - 1.35, moons - 5."},
       {When::Above, 1,
        "  Argos is the largest solid planet in the solar system. It has no atmosphere and the soil is "
        "worthless."},
       {When::Above, 2,
        "  Argos is completely covered with ice, at least 50 meters deep over the soil. No further scans are "
        "available."}},
  };
  // There is no range check here: the index must be 0 to 11. BodyDescription calls this only when
  // ChartIndex has found the body.
  return kRows[chart];
}

}  // namespace

// Works in two parts: the rows of a known body, then a closing sentence that is added in every
// case. For Delos at count 2 the result is the opening text, the rows for Above 0 and Above 1, and
// the sentence with the number 2.
std::string BodyDescription(const GameState& g, std::string_view body) {
  std::string text;
  const auto chart = ChartIndex(body);
  const auto index = ProbeCountIndex(body);
  // A body without a probe counter counts as never probed, which keeps the lookup from reading
  // through an empty index.
  const int count = index ? g.ProbeKnowledge.ProbeCount[static_cast<std::size_t>(*index)] : 0;
  if (chart) {
    // Every row is tested, without stopping at the first that fails, because a story row further
    // down can hold although the probe count is still too low for the rows above it.
    for (const Line& l : Rows(*chart)) {
      bool shown = false;
      switch (l.when) {
        case When::Opening: shown = true; break;
        case When::NoInfo: shown = count == 0; break;
        case When::Above: shown = count > l.n; break;
        case When::AASAScan: shown = IsTrue(g.StoryState.AASAScanGiven); break;
        // Both parts must hold. With the base on Tempus, count 1 still hides the rebels and count
        // 2 reveals them, ahead of the row that needs a third probe.
        case When::URF: shown = count > l.n && g.RebelBase.Planet == body; break;
        case When::AlienStory: shown = IsTrue(g.StoryState.AlienHistoryReport); break;
        case When::Terraform: shown = IsTrue(g.StoryState.TerraformDone); break;
        case When::Fired: shown = count > l.n && IsTrue(g.ArraysFired); break;
      }
      if (!shown) continue;
      // Assigning discards whatever has been gathered so far, so a row of these two kinds has to
      // be the first of its table, as it is in all twelve. Further down it would wipe out the rows
      // above it.
      if (l.when == When::Opening || l.when == When::NoInfo)
        text = l.text;
      else
        text += l.text;
      // Added right after the row, so the two sentences stay together whatever rows follow.
      if (l.when == When::URF) text += kURFTail;
    }
  }
  // Only the belt takes an article inside the sentence. The comparison needs the exact chart name,
  // the same spelling by which the body is looked up.
  const std::string name = body == "Corinthian Asteroids" ? "the Corinthian Asteroids" : std::string(body);
  // Stands outside the test for a known body, so the returned text is never empty. The leading
  // blanks part it from the last row.
  text += "  You have probed " + name + " " + std::to_string(count) + " time(s).";
  return text;
}

// Uses the same chart index as the text, so one change to ChartOrder moves both the tables and the
// pictures.
int BodyPictureIndex(const GameState& g, std::string_view body) {
  const auto chart = ChartIndex(body);
  if (!chart) return 0;
  // Tested before the general rule, which would give Salamis its usual picture: chart index 4, so
  // picture 5.
  if (body == "Salamis" && IsTrue(g.StoryState.TerraformDone)) return 13;
  // Pictures count from 1 because 0 is kept for an unknown name: Kalvoris, index 0, has picture 1
  // and Argos, index 11, has picture 12.
  return *chart + 1;
}

}  // namespace kv
