// The manual's figures against the game's own rules: building costs from the
// Build catalogue, outputs and upkeep from the colony economy, research points
// from the research step. A rule that changes without its page fails here.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <map>
#include <string>
#include <vector>

#include "colony/Building.h"
#include "colony/Economy.h"
#include "help/HelpWindow.h"
#include "research/Research.h"
#include "state/Game.h"

namespace {

using kv::help::HelpWindow;
using kv::help::kPageCount;
using kv::help::TextStyle;

// The paragraph under a topic title of the reference (pages 31 to 38).
QString ReferenceText(const HelpWindow& w, const QString& title) {
  // Labels and manual entries run in parallel: the style comes from the manual, the text from the
  // label.
  const auto& manual = kv::help::ManualPages();
  for (int n = 31; n < kPageCount; ++n) {
    const auto& labels = w.PageLabels(n);
    // Stopping one short keeps i + 1 in range. A match needs a topic title followed directly by
    // body text, so the same words as a section title are passed over. Without a match the result
    // is an empty string.
    for (std::size_t i = 0; i + 1 < labels.size(); ++i)
      if (manual[n][i].style == TextStyle::Topic && labels[i]->text() == title &&
          manual[n][i + 1].style == TextStyle::Body)
        return labels[i + 1]->text();
  }
  return {};
}

// The first paragraph of a page that starts with `start`.
QString Paragraph(const HelpWindow& w, int page, const QString& start) {
  // The comparison is case sensitive and the first match wins.
  for (QLabel* l : w.PageLabels(page))
    if (l->text().startsWith(start)) return l->text();
  // An empty result matches none of the patterns, so callers fail at their hasMatch() check
  // instead of comparing zeros.
  return {};
}

// The length is passed along, so the name does not have to end in a zero byte.
QString TitleOf(const kv::CatalogueItem& item) {
  const QString name = QString::fromUtf8(item.name.data(), static_cast<int>(item.name.size()));
  return name == "Buisness" ? QString("Business") : name;  // the reference spells it right
}

// Used both for costs, where food stays 0, and for changes of stock, which may be negative.
struct Amounts {
  int ore = 0, power = 0, air = 0, food = 0;
  friend bool operator==(const Amounts&, const Amounts&) = default;
};

// GoogleTest prints failed comparisons through this operator and finds it by the type's namespace,
// so it has to stay beside Amounts.
std::ostream& operator<<(std::ostream& os, const Amounts& a) {
  return os << a.ore << " ore, " << a.power << " power, " << a.air << " air, " << a.food << " food";
}

// The "Unless an entry says otherwise" rule of the reference's first page.
QString GeneralRule(const HelpWindow& w) { return Paragraph(w, 33, "Unless an entry says otherwise"); }

TEST(ManualRules, ReferenceCostsAgreeWithTheBuildCatalogue) {
  HelpWindow w;
  const QRegularExpression three("(\\d+) ore, (\\d+) power and (\\d+) air");
  const auto m = three.match(GeneralRule(w));
  ASSERT_TRUE(m.hasMatch()) << GeneralRule(w).toStdString();
  // What an entry costs when it gives no figures of its own.
  const Amounts fallback{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), 0};

  const QRegularExpression ore_only("Costs (\\d+) ore");
  for (const kv::CatalogueItem& item : kv::BuildingCatalogue()) {
    const QString title = TitleOf(item);
    const QString text = ReferenceText(w, title);
    ASSERT_FALSE(text.isEmpty()) << "no reference entry for " << title.toStdString();
    // A full triple replaces the general rule, while "Costs N ore" replaces its ore alone. Were
    // the rule 100 ore, 20 power and 10 air, "Costs 300 ore" would stand for 300, 20 and 10.
    Amounts said = fallback;
    if (const auto all = three.match(text); all.hasMatch())
      said = {all.captured(1).toInt(), all.captured(2).toInt(), all.captured(3).toInt(), 0};
    else if (const auto o = ore_only.match(text); o.hasMatch())
      said.ore = o.captured(1).toInt();
    EXPECT_EQ(said, (Amounts{item.ore, item.power, item.air, 0})) << title.toStdString();
  }
  // The price of a building under Commercialization.
  const QString price = QString("%1 money units").arg(kv::kBuildingMoneyPrice);
  // Both pages must give the price, each in at least one of its labels.
  for (int page : {12, 25}) {
    bool told = false;
    for (QLabel* l : w.PageLabels(page)) told = told || l->text().contains(price);
    EXPECT_TRUE(told) << "page " << page;
  }
}

// One five-turn step of an online colony of few buildings and no people: a
// Control Center, a Storage Bay (so that nothing is capped) and `extra` on
// tile 1. Returns the change of its stocks.
Amounts FiveTurnChange(kv::Int16 extra, bool control_center = true) {
  // Calls the economy step directly instead of running a turn, so nothing else moves the stocks.
  // An `extra` of 0 leaves tile 1 as it was filled.
  kv::Game g;
  kv::InitGameState(g);
  kv::Colony& c = g.Colonies[0];
  c.Tiles.fill(1);
  c.Countdown.fill(0);
  if (control_center) c.Tiles[16] = 25;
  c.Tiles[0] = 18;
  if (extra != 0) c.Tiles[1] = extra;
  // All stocks start at 100, so upkeep can show as a drop: ore going from 100 to 97 comes back as
  // -3.
  c.Ore = c.Power = c.Air = c.Food = 100;
  c.People = 0;
  // The five-turn work is done when the counter stands at 5. RunTurn would count up to it; here it
  // is set by hand.
  g.FiveTurnCounter = 5;
  kv::UpdateColonyEconomy(g, 0);
  return {c.Ore - 100, c.Power - 100, c.Air - 100, c.Food - 100};
}

TEST(ManualRules, ReferenceOutputAndUpkeepAgreeWithTheColonyEconomy) {
  HelpWindow w;
  const QRegularExpression upkeep_of("(\\d+) ore, (\\d+) power and (\\d+) air of upkeep");
  const auto m = upkeep_of.match(GeneralRule(w));
  ASSERT_TRUE(m.hasMatch()) << GeneralRule(w).toStdString();
  const Amounts fallback{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), 0};

  const QRegularExpression upkeep("Upkeep (\\d+) ore, (\\d+) power, (\\d+) air");
  const QRegularExpression power_only("Upkeep only (\\d+) power");
  const QRegularExpression output("(?:Digs|Makes|Grows) (\\d+) (ore|power|air|food) every five turns");
  // The change without the building under test. Taking it off each result removes what the Control
  // Center and the Storage Bay do themselves.
  const Amounts base = FiveTurnChange(0);
  for (const kv::CatalogueItem& item : kv::BuildingCatalogue()) {
    if (item.name == "Energy Shield 2") continue;  // the same tile as the Energy Shield
    const QString title = TitleOf(item);
    const QString text = ReferenceText(w, title);
    // Unlike "Costs N ore", the phrase "Upkeep only N power" sets the other amounts to 0 instead
    // of keeping the general rule's.
    Amounts cost = fallback;
    if (const auto u = upkeep.match(text); u.hasMatch())
      cost = {u.captured(1).toInt(), u.captured(2).toInt(), u.captured(3).toInt(), 0};
    else if (const auto p = power_only.match(text); p.hasMatch())
      cost = {0, p.captured(1).toInt(), 0, 0};
    // Upkeep counts as a loss, and output is added to the same stock: an entry with 5 ore of
    // upkeep that digs 20 ore is expected to change ore by 15. An entry without an output phrase
    // keeps the upkeep alone.
    Amounts expected{-cost.ore, -cost.power, -cost.air, 0};
    if (const auto o = output.match(text); o.hasMatch()) {
      const int n = o.captured(1).toInt();
      const QString what = o.captured(2);
      (what == "ore" ? expected.ore : what == "power" ? expected.power : what == "air" ? expected.air : expected.food) += n;
    }
    const Amounts with = FiveTurnChange(item.tile);
    const Amounts change{with.ore - base.ore, with.power - base.power, with.air - base.air, with.food - base.food};
    EXPECT_EQ(change, expected) << title.toStdString() << ": " << text.toStdString();
  }
  // The Control Center costs no upkeep.
  EXPECT_NE(ReferenceText(w, "Control Center").indexOf("costs no upkeep"), -1);
  // The two colonies differ in the Control Center only, so equal changes mean that it takes
  // nothing.
  EXPECT_EQ(FiveTurnChange(0, true), FiveTurnChange(0, false));
}

TEST(ManualRules, ResearchPointsAgreeWithTheResearchStep) {
  HelpWindow w;
  const QString rule = Paragraph(w, 23, "Research opens the Research window");
  const QRegularExpression points("earn (\\d+) point, plus (\\d+) for each finished Laboratory and (\\d+) for each "
                                  "Research Center");
  const auto m = points.match(rule);
  ASSERT_TRUE(m.hasMatch()) << rule.toStdString();
  const int base = m.captured(1).toInt(), per_lab = m.captured(2).toInt(), per_centre = m.captured(3).toInt();
  // The same figures appear again in the two buildings' own entries and must agree with the rule
  // on page 23.
  EXPECT_NE(ReferenceText(w, "Laboratory").indexOf(QString("Earns %1 research points").arg(per_lab)), -1);
  EXPECT_NE(ReferenceText(w, "Research Center").indexOf(QString("Earns %1 research points").arg(per_centre)), -1);

  // Counts the points of a new game whose first colony holds just these buildings. They are laid
  // side by side from tile 0 through the shared index t, so their sum must stay within the
  // colony's tiles; the largest case here uses 22.
  auto points_of = [](int labs, int centres, int universities, bool education) {
    kv::Game g;
    kv::InitGameState(g);
    kv::Colony& c = g.Colonies[0];
    c.Tiles.fill(1);
    c.Countdown.fill(0);
    int t = 0;
    for (int i = 0; i < labs; ++i) c.Tiles[t++] = 12;
    for (int i = 0; i < centres; ++i) c.Tiles[t++] = 13;
    for (int i = 0; i < universities; ++i) c.Tiles[t++] = 15;
    // Flags are set to -1 for on, as with Exists further down.
    g.EducationCampaign = education ? -1 : 0;
    return kv::ResearchPoints(g);
  };
  // {2, 3} has unlike counts, so figures swapped between Laboratory and Research Center would
  // show; {9, 9} alone would hide that.
  for (auto [labs, centres] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 3}, {9, 9}})
    EXPECT_EQ(points_of(labs, centres, 0, false), base + per_lab * labs + per_centre * centres) << labs << " " << centres;
  // Universities count in whole buildings: nothing below ten of a kind, more from ten on.
  EXPECT_EQ(points_of(5, 0, 1, false), points_of(5, 0, 0, false));
  EXPECT_GT(points_of(20, 0, 1, false), points_of(20, 0, 0, false));
  // The Education Campaign counts as two more Universities.
  EXPECT_EQ(points_of(20, 0, 0, true), points_of(20, 0, 2, false));
  // The equality above would also hold if neither side added anything; this rules that out.
  EXPECT_GT(points_of(20, 0, 0, true), points_of(20, 0, 0, false));

  // Peace Great: each of the partner's colonies adds its points to yours.
  const QRegularExpression treaty("colonies adds (\\d+) research points a turn");
  QString great;
  for (QLabel* l : w.PageLabels(27))
    if (treaty.match(l->text()).hasMatch()) great = l->text();
  // Without the treaty paragraph there is no figure to read, so the test stops here.
  ASSERT_FALSE(great.isEmpty());
  const int per_partner_colony = treaty.match(great).captured(1).toInt();
  kv::Game g;
  kv::InitGameState(g);
  g.Colonies[0].Tiles.fill(1);
  // Taken before the treaty is set, so the later difference comes from the partner's colonies
  // alone.
  const kv::Int32 alone = kv::ResearchPoints(g);
  g.AASARelation = "Peace Great";
  // Four entries, of which three exist. The blank fourth must add nothing, so the expected gain is
  // three times the figure.
  g.AASAColonies.assign(4, kv::RivalColony{});
  for (int i = 0; i < 3; ++i) g.AASAColonies[i].Exists = -1;
  g.AASAColonyUpper = 3;
  EXPECT_EQ(kv::ResearchPoints(g), alone + 3 * per_partner_colony);
}

TEST(ManualRules, ReferenceOutputsAgreeWithTheNewGameRates) {
  HelpWindow w;
  kv::Game g;
  kv::InitGameState(g);
  // The phrases are built from the rates InitGameState sets and then looked for in the manual, the
  // opposite way to the economy test, which reads the figures from the text and compares them with
  // a step's effect.
  const std::vector<std::pair<QString, QString>> said = {
      {"Mine", QString("Digs %1 ore every five turns").arg(g.OrePerMine)},
      {"Solar Power Plant", QString("Makes %1 power every five turns").arg(g.PowerPerSolarPlant)},
      {"Nuclear Power Plant", QString("Makes %1 power every five turns").arg(g.PowerPerNuclearPlant)},
      {"Antimatter Power Plant", QString("Makes %1 power every five turns").arg(g.PowerPerAntimatterPlant)},
      {"Air Generator", QString("Makes %1 air every five turns").arg(g.AirPerAirGenerator)},
      {"Plantation", QString("Grows %1 food every five turns").arg(g.FoodPerPlantation)},
  };
  for (const auto& [title, phrase] : said)
    EXPECT_TRUE(ReferenceText(w, title).contains(phrase)) << title.toStdString() << ": " << phrase.toStdString();
}

}  // namespace
