// The Science window's rules: the list of entries, their status lines, pictures
// and texts, the choice of a topic and the winning end.
#include <array>

#include "player/Interaction.h"
#include "research/Research.h"

namespace kv {

namespace {

using namespace Tech;

// The window lists the opened topics in this order.
constexpr std::array<int, kTechCount> kListOrder = {
    LaserCannon1,         LaserCannon2,          LaserCannon3,        IonCannon1,          IonCannon2,
    PhotonTorpedo1,       PhotonTorpedo2,        NuclearDrone,        AntimatterMine,      FuelCell2,
    PlasmaGenerator1,     PlasmaGenerator2,      FusionReactor1,      FusionReactor2,      ChemicalPropulsions2,
    IonPropulsions1,      IonPropulsions2,       PhotonPropulsions1,  PhotonPropulsions2,  EnergyShield1,
    EnergyShield2,        EnergyShield3,         EnergyShield4,       EnergyShield5,       PhasedEnergyShield1,
    PhasedEnergyShield2,  PhasedEnergyShield3,   PhasedEnergyShield4, TitaniumArmor,       CarbonCarbonFiberArmor,
    AdvancedCompositeArmor, StealthProbe,        Escort,              Carrier,             StealthFighter,
    Dreadnought,          MedicalCenter,         ResearchCenter,      RecreationFacility,  EnergyShieldBuilding,
    EnergyShield2Building, GunTower,             NuclearPowerPlant,   AntimatterPowerPlant, CommerceCenter,
    Buisness,             Bank,                  University,          Subsystem2,          Subsystem3,
    Tetracarbonite,       StealthTechnology,     VesselTechnology,    JetPropulsion,       Antimatter,
    SpaceExploration,     HeavyTransports,       MassDestruction,     Commercialization,   Terraformation,
    AlienTechnology,      AlienHistory,          VirusCure};

// ---- pictures ------------------------------------------------------------------------
// 1 armour, 2 buildings, 3 propulsion, 4 shields, 5 starting buildings,
// 6 weapons, 7 aliens, 8 interstellar flight, 9 vessels, 10 computer systems,
// 11 power sources, 12 economy and new sciences.
constexpr std::array<int, kTechCount> kTopicPictures = {
    9,  9,  9,  9,  6,  6,  6,  6, 6,  6,  6,  6,  6,  3,  3,  3,   // 0..15
    3,  3,  1,  1,  1,  4,  4,  4, 4,  4,  4,  4,  4,  4,  11, 11,  // 16..31
    11, 11, 11, 2,  2,  2,  2,  2, 2,  2,  2,  2,  2,  2,  2,  10,  // 32..47
    10, 1,  8,  8,  6,  9,  9,  3, 12, 7,  7,  12, 12, 9,  0};      // 48..62

// One technology the player owns from the start. Such an entry has no counter and no place in the
// TechIndex tables, so its picture and text travel with its name here. The views point at string
// literals, which live as long as the program, so copying a Starter or keeping a pointer to one is
// fine.
struct Starter {
  // Serves as both the caption in the list and the lookup key. FindStarter compares it exactly, so
  // case and spacing count, and changing it changes what callers have to pass.
  std::string_view name;
  // Uses the same category numbers as kTopicPictures, because TopicPicture returns either one to
  // the same caller.
  int picture;
  // Shown whole by TopicDescription. The figures inside are plain words for the player; nothing
  // here reads a value out of them.
  std::string_view text;
};

// The order here is the order at the top of the window's list, since ScienceTopicList copies the
// names from first to last. The outer braces belong to std::array and the inner ones to the plain
// array it wraps. A seventeenth row will not compile until the size is raised, while a removed row
// without a smaller size would leave a blank entry at the end, and that blank would match an empty
// name in FindStarter.
constexpr std::array<Starter, 16> kStarters = {{
    {"Fuel Cell 1", 11,
     "The fuel cell is the simple power source of our space vessels, the same kind that Terra used in its early "
     "space years.  The plans of better power sources were lost in the magnetic storm that our colonists' vessel "
     "flew through.  Power: 5 Kw"},
    {"Chemical Propulsions 1", 3,
     "Chemical propulsion is the most elementary drive there is: very slow and of low range, much like the "
     "rockets of Terra.  The data of a faster system was erased by the magnetic storms.  Speed: 1 Million Miles "
     "Per Turn."},
    {"Steel Plating", 1,
     "Steel plating is the first armour of our vessels.  It protects them from space dust, atmospheres, electrical "
     "storms and the other natural elements.  Power: 10"},
    {"Probe", 9,
     "The Probe is a small vessel that scans planets and their sectors and can found new colonies.  A planet may "
     "have to be scanned many times before all of its data is known.  Every result is sent to the Solar Chart."},
    {"Transport", 9, "The Transport carries resources between your colonies, twenty units of each resource."},
    {"Control Center", 5,
     "The Control Center is built automatically with every new colony.  It holds 50 people, a little room for "
     "vessels and 75 units of each resource."},
    {"Air Generator", 5,
     "The Air Generator makes 105 units of air every five turns.  Without enough air the buildings shut down and "
     "people die."},
    {"Space Port", 5,
     "The Space Port gives room for twenty-five units of vessels: the Probe takes one unit, the Transport five, "
     "and larger vessels more.  Factories build no vessel without room for it."},
    {"Plantation", 5,
     "The Plantation grows 105 units of food every five turns.  Without enough food the buildings shut down and "
     "people die."},
    {"Laboratory", 5,
     "The Laboratory researches new technologies.  The more Laboratories you have, the sooner research is "
     "finished; the length of the research also depends on the topic."},
    {"Habitat", 5,
     "The Habitat houses 100 people.  When a colony's people reach the capacity of its Habitats, growth stops."},
    {"Mine", 5,
     "The Mine digs 15 units of ore every five turns.  Ore builds and keeps the buildings; without it they shut "
     "down and the colony goes off-line."},
    {"Solar Power Plant", 5,
     "The Solar Power Plant makes 15 units of power every five turns.  Power builds and keeps the buildings; "
     "without it they shut down and the colony goes off-line."},
    {"Factory", 5,
     "The Factory builds vessels, and luxury items that improve the happiness of a colony."},
    {"Storage Bay", 5,
     "The Storage Bay stores 250 units of each resource.  Whatever exceeds a colony's storage is dumped."},
    {"Subsystem 1", 10,
     "Subsystem 1 is the operating system and infrastructure that runs our robots, navigation, the power bus and "
     "the other systems of the colonies and vessels."},
}};

// Decides whether an entry is a starting technology. TopicStatus, TopicPicture and
// TopicDescription ask this before they look for a tree index, so a starter name would win over a
// topic of the same name.
const Starter* FindStarter(std::string_view entry) {
  // A plain scan is enough for sixteen rows. The loop variable has to be a reference: the address
  // of a by-value copy would dangle as soon as the function returned.
  for (const Starter& s : kStarters)
    if (s.name == entry) return &s;
  // Null is the normal answer for tree topics, for "Win Game" and for an empty entry, so callers
  // must test the pointer before they use it.
  return nullptr;
}

// ---- texts --------------------------------------------------------------------------
const std::array<std::string, kTechCount>& Proposals() {
  // The position of a string is its TechIndex, so the order must follow the tree and not
  // kListOrder. Neighbouring literals are joined by the language: a comma lost between two topics
  // would merge their texts, move every later one up by one place and leave the last one empty,
  // all without a compile error. The array is built on the first call, which keeps it independent
  // of the start-up order of other globals.
  static const std::array<std::string, kTechCount> t = {
      // 0 Escort
      "We need an armed vessel to protect our colonies.  I propose that we design an escort vessel.",
      // 1 Carrier
      "Our cargo vessels could be improved a great deal.  A larger, armed carrier would serve us well.",
      // 2 Stealth Fighter
      "We need a powerful attack vessel.  With stealth technology we could build a fighter that the enemy cannot "
      "see coming.",
      // 3 Dreadnought
      "We should design a large craft built for combat, one that can stand against any fleet.",
      // 4 Laser Cannon 1
      "We have met the other agencies, and not all of them are friendly.  Simple pulse beam weapons are needed if "
      "our vessels are to survive.",
      // 5 Laser Cannon 2
      "Our scientists have ideas for more powerful laser designs.  We should research them.",
      // 6 Laser Cannon 3
      "With a little more work we can perfect the Laser Cannon.",
      // 7 Ion Cannon 1
      "Ion Cannons could disrupt the shields of enemy vessels.  I suggest that we research them.",
      // 8 Ion Cannon 2
      "We should perfect the Ion Cannon.",
      // 9 Photon Torpedo 1
      "Beam weapons alone will not do.  A projectile weapon is needed.",
      // 10 Photon Torpedo 2
      "We can perfect the photon torpedo.",
      // 11 Nuclear Drone
      "A drone powered by a nuclear reactor would be a very powerful weapon.",
      // 12 Antimatter Mine
      "A more powerful weapon is needed.  Antimatter could be laid in mines.",
      // 13 Chemical Propulsions 2
      "Chemical drives are inefficient, but they can be improved with little effort.",
      // 14 Ion Propulsions 1
      "Travel between the planets takes far too long.  The old schematics of the Heavy Transport hold an ion drive "
      "that we could learn from.",
      // 15 Ion Propulsions 2
      "We should improve our ion drives.",
      // 16 Photon Propulsions 1
      "A photon drive would be of great benefit to our vessels.",
      // 17 Photon Propulsions 2
      "We should improve the photon engine to the utmost.",
      // 18 Titanium Armor
      "Titanium with a few chemical additions could serve as armour for our vessels.",
      // 19 Carbon-Carbon Fiber Armor
      "Carbon-carbon fibre would be a good improvement of our vessels' defence.",
      // 20 Advanced Composite Armor
      "With tetracarbonite we could make the toughest material yet.",
      // 21 Energy Shield 1
      "Armour alone will not keep our vessels whole.  We should research a simple energy shield.",
      // 22 Energy Shield 2
      "Our scientists have a better shield design.",
      // 23 Energy Shield 3
      "Our scientists have a better shield design.",
      // 24 Energy Shield 4
      "Our scientists have a better shield design.",
      // 25 Energy Shield 5
      "One more improvement of the energy shield can be made before we move on to something more advanced.",
      // 26 Phased Energy Shield 1
      "The scientist Osmira has proposed phasing technology for our shields.  We should research it.",
      // 27 Phased Energy Shield 2
      "The phased energy shield can be improved.",
      // 28 Phased Energy Shield 3
      "The phased energy shield can be improved.",
      // 29 Phased Energy Shield 4
      "A final improvement of the phased energy shield is possible.",
      // 30 Fuel Cell 2
      "Our vessels need more power.  The fuel cell can be improved.",
      // 31 Plasma Generator 1
      "A better power source is needed.  The probes' findings on Theseus point the way to a plasma generator.",
      // 32 Plasma Generator 2
      "We could build an improved plasma generator.",
      // 33 Fusion Reactor 1
      "Our current power sources are obsolete for the new weapons and ships.  A fusion reactor is needed.",
      // 34 Fusion Reactor 2
      "We should improve our fusion reactors.",
      // 35 Nuclear Power Plant
      "Our colonies are growing.  A better power plant is needed.",
      // 36 Antimatter Power Plant
      "Our largest colonies need still more.  A better power plant is needed.",
      // 37 Research Center
      "A Research Center would be three times as productive as the Laboratory.",
      // 38 Recreation Facility
      "The colonists need something to do, or boredom will tear the colonies apart.",
      // 39 University
      "A University would raise both happiness and employment.",
      // 40 Medical Center
      "A Medical Center would lower the casualties of attacks and rebellions.",
      // 41 Energy Shield (Building)
      "A field around our colonies could protect them from the elements.",
      // 42 Energy Shield 2 (Building)
      "The colony shield could also protect us from enemy attacks, and the old shields could be upgraded.",
      // 43 Gun Tower
      "We need a building that fires at approaching enemy ships.",
      // 44 Commerce Center
      "A Commerce Center would distribute luxury items at a profit.",
      // 45 Buisness
      "A Buisness would create jobs for our colonists.",
      // 46 Bank
      "A Bank would increase our profit.",
      // 47 Subsystem 2
      "The newer technologies need a better subsystem to run them.",
      // 48 Subsystem 3
      "The newer technologies need a better subsystem to run them.",
      // 49 Tetracarbonite
      "The substance our probes found on Tempus would help us make better armour.",
      // 50 Space Exploration
      "It is time to think about exploring the rest of the Burst Horizon, so that we understand the Lyrath stars.",
      // 51 Heavy Transports
      "We need a vessel that can carry our colonists to other solar systems.",
      // 52 Mass Destruction
      "Research into mass destruction is needed for better projectile designs.",
      // 53 Stealth Technology
      "Stealth technology would lead to several new technologies, new vessels among them.",
      // 54 Vessel Technology
      "Vessel technology is needed for better vessel designs.",
      // 55 Jet Propulsion
      "Jet propulsion is needed for better engine designs.",
      // 56 Antimatter
      "Antimatter has been found on Pylos.  It may be the greatest power source known.",
      // 57 Alien Technology
      "Alien technology has been found that could be useful to us.",
      // 58 Alien History
      "A text of the aliens' history has been found.  It will take time to translate.",
      // 59 Commercialization
      "The people are restless.  They need a government based on money.",
      // 60 Terraformation
      "If we learn to change a planet's atmosphere, Salamis could become a home as green as Terra.",
      // 61 Stealth Probe
      "Too many of our probes have been attacked.  A probe that the enemy cannot see is needed.",
      // 62 Virus Cure
      "A virus on Delos is killing our colonists.  A cure is needed.",
  };
  // The reference stays valid until the program ends its statics, which is what lets TopicProposal
  // hand out references to single strings.
  return t;
}

// Shared opening for the five plain shields. The two blanks at the end are part of the text:
// TopicResearchedText appends the figures directly, with no separator of its own.
constexpr const char* kShieldText =
    "This creates a bubble around your vessel, protecting the hull from enemy attacks.  Energy shields "
    "automatically recharge during combat.  ";
// Shared opening for the four phased shields, with the same trailing blanks for the same reason.
constexpr const char* kPhasedText =
    "The phased energy shield has much more protection because it uses phased energy and a frequency modulator to "
    "protect our vessels better from pulse beam weapons.  ";
// The quotation opened before "Day one" is left open here on purpose; kAlienClosing begins with
// the mark that ends it. Change the end of one and the start of the other together.
constexpr const char* kAlienReport =
    "We have been able to translate some information found at an alien colony.  It states: 'Day one outside the "
    "rift: we find ourselves in a storm field.  Our vessel approaches the moon most suitable for reproduction.  "
    "The Ephians do not answer us.  We shall destroy the stars inside the storm field to destabilise it; the star "
    "destroyer needs the power of the third planet.  Strange living objects have entered our system.  The builders "
    "want their power for the star destroyer.  We are under attack.  After the message from the Koras, we doubt "
    "that we will survive to finish the project.";
// Starts with the closing quotation mark and two blanks, so it only reads properly when it
// directly follows kAlienReport.
constexpr const char* kAlienClosing =
    "'  We should explore the rest of the Lyrath stars by building new Heavy Transports and heavy Carriers to find "
    "out what the aliens were talking about.";

// Holds the finished texts by TechIndex, except for the shields 21 to 29 and Alien History 58,
// whose places are blank because TopicResearchedText assembles those texts itself. Read through
// that function and not directly, or these ten topics will show nothing.
const std::array<std::string, kTechCount>& Researched() {
  // The blank strings are placeholders that keep later topics at their own index. If one of the
  // nine shield blanks were dropped, Fuel Cell 2 would move from 30 to 29 and every topic after it
  // would show its neighbour's text.
  static const std::array<std::string, kTechCount> t = {
      // 0 Escort
      "The Escort is a small defence vehicle with two weapon bays.  Sent to attack, it will most likely be "
      "destroyed; in numbers it is better suited to the defence of the colonies.",
      // 1 Carrier
      "The Carrier is larger than the Transport and armed.  It holds 60 units of each resource, can make resource "
      "raids and capture enemy colonies, and uses stealth technology.",
      // 2 Stealth Fighter
      "The Stealth Fighter is our first stealth attack vehicle.  It has four weapon bays and is average in attack.",
      // 3 Dreadnought
      "The Dreadnought is the most powerful vessel we can build.  It has eight weapon bays, and its stealth makes "
      "it ideal for sneak attacks on enemy colonies.",
      // 4 Laser Cannon 1
      "The Laser Cannon is a simple red pulse beam that cuts through material.  It is weak, but it recharges so "
      "fast that the beam is almost constant.  Power: 1  Recharge: 1  Range: 200",
      // 5 Laser Cannon 2
      "This is an updated Laser Cannon 1: it has more power but a slower recharge.  Power: 3  Recharge: 3  Range: "
      "400",
      // 6 Laser Cannon 3
      "This cannon is twice as powerful as the previous one, with a slower recharge.  Power: 6  Recharge: 4  "
      "Range: 600",
      // 7 Ion Cannon 1
      "The Ion Cannon bombards enemy shields with ion particles until they are down; then another weapon finishes "
      "the vessel.  It can damage armour but is not meant for it, and its range is very short.  Power: 7  "
      "Recharge: 4  Range: 150",
      // 8 Ion Cannon 2
      "The Ion Cannon 2 has more power, and laser technology has been added to it for more damage to armour.  "
      "Power: 8  Recharge: 5  Range: 200",
      // 9 Photon Torpedo 1
      "The photon torpedo is a small sphere of energy that explodes on contact, much stronger than any beam.  It "
      "reloads slowly, a vessel carries 15 of them, and each is guided for about 5 seconds.  Power: 10  Ammo: 15",
      // 10 Photon Torpedo 2
      "Better guidance and dual warheads make this torpedo almost twice as powerful.  It is larger, so fewer fit "
      "on a vessel.  Power: 18  Ammo: 10",
      // 11 Nuclear Drone
      "The Nuclear Drone is the most destructive weapon we have: it carries five Photon Torpedo 2 warheads and "
      "seeks its target without end.  Power: 100  Ammo: 2",
      // 12 Antimatter Mine
      "Antimatter mines are powerful and come in a sizable supply.  They do not move: they are laid to wait for a "
      "vessel to run into them, and their radius of destruction is large.  Strength: 75  Ammo: 5",
      // 13 Chemical Propulsions 2
      "This drive is more efficient than Chemical Drive 1 and gives more speed and range.  Speed: 2 Million Miles "
      "Per Turn",
      // 14 Ion Propulsions 1
      "This is the engine of the Heavy Transport that brought our colonists here, made much smaller.  Speed: 4 "
      "Million  Miles Per Turn",
      // 15 Ion Propulsions 2
      "This drive bridges ion and photon propulsion: dual ion storage tanks and an experimental photon module break "
      "the speed barrier that Brennic set in 2031.  Speed: 6 Million Miles Per Turn",
      // 16 Photon Propulsions 1
      "The first engine that harnesses light.  It is not as fast as light, but it is the fastest transport of the "
      "day.  Speed: 14 Million Miles Per Turn",
      // 17 Photon Propulsions 2
      "The ultimate propulsion.  No faster drive is in sight, so research on engines will be kept to a minimum.  "
      "Speed: 25 Million Miles Per Turn.",
      // 18 Titanium Armor
      "Titanium armour is better than steel plating and light enough to be laid in several layers.  Protection: "
      "16",
      // 19 Carbon-Carbon Fiber Armor
      "This very dense armour protects well against beam and particle weapons.  Protection: 30",
      // 20 Advanced Composite Armor
      "The best protection yet: an extremely dense molecular structure.  A test pilot said it felt like flying a "
      "fortress.  Protection: 70",
      // 21..29 the shields are built from their two sentences below
      "", "", "", "", "", "", "", "", "",
      // 30 Fuel Cell 2
      "An improved Fuel Cell 1, far more efficient; its conduits are made of a material found on Salamis.  Power: "
      "10 Kw",
      // 31 Plasma Generator 1
      "The plasma generator is a result of our new research in power generation.  The scientist Tavrel (1987 - "
      "2038) was working on such a device when he died.  Power: 15 Kw",
      // 32 Plasma Generator 2
      "The same principle as the first plasma generator, with added efficiencies.  Power: 20 Kw",
      // 33 Fusion Reactor 1
      "With the needed supplies found at last, the fusion reactor brings us to a new plateau of knowledge.  Power: "
      "30 Kw",
      // 34 Fusion Reactor 2
      "Nearly twice the Fusion Reactor 1: dual reactors and an optimised process.  Power: 55 Kw",
      // 35 Nuclear Power Plant
      "The Nuclear Power Plant is 200 % stronger than the solar power plant.  It costs more to build and keep, so "
      "it suits larger colonies.",
      // 36 Antimatter Power Plant
      "The Antimatter Power Plant is 200 % stronger than the Nuclear Power Plant and 400 % stronger than the solar "
      "plant.  It needs the resources of a large colony.",
      // 37 Research Center
      "The Research Center researches 300 % faster than the Laboratory, though it costs more to build and keep.",
      // 38 Recreation Facility
      "The Recreation Facility raises happiness and lowers the chance of a rebellion.",
      // 39 University
      "The University educates the young colonists, raising happiness and research by 5 %.",
      // 40 Medical Center
      "The Medical Center lowers the casualties of attacks, rebellions and natural disasters.",
      // 41 Energy Shield (Building)
      "The Energy Shield protects a colony from the elements: lava spills, avalanches and meteorite storms.",
      // 42 Energy Shield 2 (Building)
      "Like the Energy Shield (Building), it protects a colony from the elements, and now also from attacks.  All "
      "current shield buildings have been upgraded.",
      // 43 Gun Tower
      "The Gun Tower fires lasers and photon torpedoes at approaching enemy vessels and destroys small craft with "
      "one shot.  Power: 40  Shots: 5",
      // 44 Commerce Center
      "The Commerce Center distributes luxury items, raising happiness and profit.",
      // 45 Buisness
      "The Buisness creates jobs, raising happiness and profit.",
      // 46 Bank
      "The Bank keeps the colonists' money and raises the profit rate by 10 %.",
      // 47 Subsystem 2
      "Subsystem 2 is a faster, more efficient operating system, needed by the latest technologies, vessels among "
      "them.",
      // 48 Subsystem 3
      "Subsystem 3 is a faster system that performs more tasks and controls our vessels better.",
      // 49 Tetracarbonite
      "Tetracarbonite is a substance found on Tempus that withstands extreme heat.  Advanced Composite armour can "
      "now be researched.",
      // 50 Space Exploration
      "All that can be learned of space exploration and interstellar travel is now known.  New Heavy Transport "
      "designs can follow.",
      // 51 Heavy Transports
      "Three Heavy Transports and many Heavy Carriers are being built.  The first will head for Alpha Lyrath, the "
      "second for Zeta Lyrtah, and the third for a star called Etheus.",
      // 52 Mass Destruction
      "Research into mass destruction allows more powerful weapons.",
      // 53 Stealth Technology
      "Stealth technology hides our vessels from enemy sensors.  All new ship designs will use it.",
      // 54 Vessel Technology
      "Vessel technology allows the next plateau in vessel design.",
      // 55 Jet Propulsion
      "Jet propulsion allows the next step in engine design.",
      // 56 Antimatter
      "Antimatter is very powerful.  Further research can use it for power or for weapons.",
      // 57 Alien Technology
      "The aliens were building an interstellar craft that can destroy stars.  With one of their colonies "
      "destroyed, its technology is ours, and we may soon design an interstellar craft of our own.",
      // 58 Alien History: the report and its closing sentence, below
      "",
      // 59 Commercialization
      "The people wanted a government based on money, and they have it: everything now costs money as well as "
      "resources.  In return, buildings take three turns instead of five and vessels five turns less.  The money "
      "is shared by all colonies, and further research will bring buildings that make money.",
      // 60 Terraformation
      "The factories on Salamis can now make terra units.  With enough of them Salamis is terraformed: oxygen and "
      "carbon dioxide are produced, the trapped heat melts the ice into oceans and seas, and cloned Terran plants "
      "and animals repopulate the surface.  Happiness will soar once it is done.",
      // 61 Stealth Probe
      "The Stealth Probe is a small vehicle that scans planets and their sectors and founds colonies.  It reports "
      "to the Solar Chart and is hidden from enemy sensors and defence arrays.",
      // 62 Virus Cure
      "A vaccine made by genetic engineering cures the Delos virus.",
  };
  // Handed out by reference, so a call costs no copy of the whole table; TopicResearchedText
  // copies just the one string it returns.
  return t;
}

// One row for each step from EnergyShield1 to EnergyShield5, picked by the distance from the
// first. The number of rows has to match that index range, because the lookup does no check of its
// own.
constexpr std::array<const char*, 5> kShieldFigures = {"Power: 4  Recharge: 25", "Power: 5  Recharge: 30",
                                                       "Power: 6  Recharge: 35", "Power: 8  Recharge: 40",
                                                       "Power: 10  Recharge: 40"};
// The same arrangement for PhasedEnergyShield1 to PhasedEnergyShield4, so the offset runs from 0
// to 3.
constexpr std::array<const char*, 4> kPhasedFigures = {"Power: 18  Recharge: 40", "Power: 20  Recharge: 45",
                                                       "Power: 22  Recharge: 55", "Power: 25  Recharge: 65"};

}  // namespace

// Lets callers outside this source ask the question without seeing the private table. Tree topics
// give false even after they have been researched.
bool IsStartingTech(std::string_view entry) { return FindStarter(entry) != nullptr; }

// Builds a fresh list from the counters on each call and keeps nothing, so a caller must ask again
// after research has moved on. The strings it returns are the keys that TopicStatus, TopicPicture,
// TopicDescription and ChooseResearchTopic expect, and they should be passed on unchanged.
std::vector<std::string> ScienceTopicList(const Game& g) {
  std::vector<std::string> list;
  // Room for the fullest case, 16 starters + 63 topics + 1 for "Win Game" = 80, so the vector does
  // not have to grow while it is filled.
  list.reserve(kStarters.size() + kListOrder.size() + 1);
  // The starters go in without any test of the game state, so the list is never empty, even in a
  // new game.
  for (const Starter& s : kStarters) list.emplace_back(s.name);
  // A counter of 0 means the topic has not opened, and it stays hidden. The test is for nonzero
  // and not for above zero, because a researched topic must remain listed: its counter has to be
  // below 1 to read as invented and yet not 0, hence negative. A topic named twice in kListOrder
  // would appear twice, and one left out would never appear.
  for (int t : kListOrder)
    if (g.Technologies.Get(t) != 0) list.emplace_back(kTechNames[static_cast<std::size_t>(t)]);
  // Comes last, after all topics. It is no technology and has no index, so each function below
  // that takes an entry handles it before any lookup by name.
  if (g.Technologies.Researched(HeavyTransports)) list.emplace_back(kWinGame);
  return list;
}

// Turns the remaining points kept in the counter into the progress the player sees. The wording
// matters beyond display, since ChooseResearchTopic recognises an invented topic by the end of
// this text.
std::string TopicStatus(const Game& g, const std::string& entry) {
  // "N/A" keeps the winning entry from looking either invented or open.
  if (entry == kWinGame) return "Status: N/A";
  if (IsStartingTech(entry)) return "Status: Invented";
  // Yields an optional, empty when the name is not in the tree. The value may be used only after
  // the check that follows.
  const auto index = TechIndexByName(entry);
  // Covers names that are neither starter nor topic, including the empty entry of a window with
  // nothing selected. Without a cost there is no progress to show, and the text does not end in
  // "Status: Invented", so ChooseResearchTopic can go on to its own message for an empty entry.
  if (!index) return "Status: Uninvented";
  // The counter runs downwards: it starts at the topic's cost and holds the points still missing,
  // not the points earned.
  const Int32 left = g.Technologies.Get(*index);
  // Must come before the progress line, where a negative counter would show more points than the
  // cost. A topic that has not opened has 0 and would also land here, but ScienceTopicList does
  // not offer such topics.
  if (left < 1) return "Status: Invented";
  const Int32 cost = TopicCost(*index);
  // Points earned are cost minus points left: with a cost of 500 and 380 left, 500 - 380 = 120
  // gives "Progress: 120/ 500". The cost is widened first, so the subtraction is done in long long
  // and cannot overflow Int32.
  return "Status: Uninvented;  Progress: " + std::to_string(static_cast<long long>(cost) - left) + "/ " +
         std::to_string(cost);
}

// Checks the three kinds of entry in turn: the winning entry, the starters with their own picture,
// then the tree through its index. For example "Tetracarbonite" is index 49 and gets picture 1,
// armour.
int TopicPicture(std::string_view entry) {
  // The winning entry borrows the interstellar flight picture, the same one that Heavy Transports
  // has.
  if (entry == kWinGame) return 8;
  if (const Starter* s = FindStarter(entry)) return s->picture;
  const auto index = TechIndexByName(entry);
  // 0 has two sources: a name that is not in the tree, and Virus Cure, whose table value is 0. A
  // caller therefore cannot take 0 as proof that the entry is unknown.
  return index ? kTopicPictures[static_cast<std::size_t>(*index)] : 0;
}

const std::string& TopicProposal(int index) {
  // The function returns a reference, so even the answer for a bad index needs a string that
  // outlives the call. A temporary would dangle.
  static const std::string none;
  // Guards both ends before the cast below, which would turn a negative index into a huge unsigned
  // one.
  if (index < 0 || index >= kTechCount) return none;
  return Proposals()[static_cast<std::size_t>(index)];
}

// Returns by value, unlike TopicProposal, because some texts are put together during the call and
// have no stored string to refer to. The special cases come first, since the table holds only
// blanks for them.
std::string TopicResearchedText(int index) {
  // Relies on the five shields having consecutive indexes. Index 23 is Energy Shield 3: 23 - 21 =
  // 2 picks "Power: 6  Recharge: 35". The std::string around the opening is needed because two
  // character pointers cannot be added.
  if (index >= EnergyShield1 && index <= EnergyShield5)
    return std::string(kShieldText) + kShieldFigures[static_cast<std::size_t>(index - EnergyShield1)];
  // Counts from its own first index, so Phased Energy Shield 2 at 27 gives 27 - 26 = 1 and "Power:
  // 20  Recharge: 45".
  if (index >= PhasedEnergyShield1 && index <= PhasedEnergyShield4)
    return std::string(kPhasedText) + kPhasedFigures[static_cast<std::size_t>(index - PhasedEnergyShield1)];
  if (index == AlienHistory) {
    // The report first, then the sentence that closes its quotation.
    std::string text = kAlienReport;
    text += kAlienClosing;
    return text;
  }
  // The range tests above are false for any index outside the tree, so checking the bounds this
  // late is enough; a bad index gives an empty string.
  if (index < 0 || index >= kTechCount) return {};
  return Researched()[static_cast<std::size_t>(index)];
}

// Follows the same order of checks as TopicPicture. An entry that is not known gives an empty
// text, which leaves the description blank instead of failing.
std::string TopicDescription(const Game& g, const std::string& entry) {
  if (entry == kWinGame) return "This option will launch your Heavy Transports.";
  if (const Starter* s = FindStarter(entry)) return std::string(s->text);
  const auto index = TechIndexByName(entry);
  if (!index) return {};
  // The text follows the state of the game at the moment of the call, so the same entry changes
  // from proposal to result once its research completes. A topic that has not opened would give
  // its proposal too, as only the researched state is asked for.
  return g.Technologies.Researched(*index) ? TopicResearchedText(*index) : TopicProposal(*index);
}

// The status is taken from the caller and not worked out again, so it must be the line TopicStatus
// gave for this same entry. The order of the checks decides which message wins, and only the last
// path changes the game.
ResearchChoice ChooseResearchTopic(Game& g, const std::string& entry, const std::string& status) {
  // Leaves before any message or change. The caller sees the result and has to start the winning
  // end itself, because that needs a function for the titles which is not available here.
  if (entry == kWinGame) return ResearchChoice::WinGame;
  constexpr std::string_view invented = "Status: Invented";
  // Compares only the end of the line, so text in front of it does no harm. "Status: Uninvented"
  // does not match, because its last 16 characters are "atus: Uninvented". The size test has to
  // come first: for a shorter status the unsigned subtraction would wrap round and compare would
  // throw.
  if (status.size() >= invented.size() && status.compare(status.size() - invented.size(), invented.size(), invented) == 0) {
    ShowMessage(g, 0, "You can't research that because you have already invented it.", "picNada");
    return ResearchChoice::AlreadyInvented;
  }
  // Reached with an empty entry only if the status did not already say invented, so the caller
  // should pass the matching status here too.
  if (entry.empty()) {
    ShowMessage(g, 0, "Please choose a topic to research.", "picNada");
    return ResearchChoice::NothingSelected;
  }
  // The current topic is kept by name, not by index, and is stored without a check against the
  // tree, so the entry must be spelled exactly as in the list. The counters are left alone:
  // switching to another topic loses none of the points already spent on the old one.
  g.Technologies.CurrentTopic = entry;
  ShowMessage(g, 1, "You are now researching " + entry + ".", "picAdvisor1");
  return ResearchChoice::Chosen;
}

// The steps run in a fixed order, with the scenes before the titles and the quit last, since
// nothing after ForceQuit can run. There is no test here that the game has been won; that rests on
// the caller, and on "Win Game" being listed only after Heavy Transports.
void WinGame(Game& g, const std::function<void()>& startCredits) {
  // Terraforming changes only the picture of this first scene; the words and the scene that
  // follows are the same in both cases.
  ShowMessage(g, 2,
              "You have finally built a fleet of three Heavy Transports and several Heavy Carriers that will carry a "
              "number of colonists to three different stars.",
              IsTrue(g.StoryState.TerraformDone) ? "picYouWin1b" : "picYouWin1a");
  ShowMessage(g, 2,
              "You still haven't figured out the mystery of the aliens so you appoint your general advisor as leader "
              "of your colonies in the Kalvoris system and board one of the vessels.",
              "picYouWin2");
  ShowMessage(g, 0, "Now quiting. . .", "picNada");
  // The closing titles run beside the game; the end goes on whether or not
  // they could be started.
  if (startCredits) startCredits();
  // This call must not come back. WinGame is declared noreturn, and running on to the closing
  // brace would be undefined behaviour, so nothing that may return can take its place as the last
  // step.
  ForceQuit(g);
}

}  // namespace kv
