// The manual. Every figure here follows the game's rules: costs and upkeep
// of the Build dialog and the colony economy, research points, travel, docks,
// the battle's keys and gauges.
#include "help/HelpPages.h"

namespace kv::help {
namespace {

// One-letter aliases for the four styles that PointsOf sizes at the end of the file. They keep the
// page tables narrow and, being inside the unnamed namespace, do not leak into other sources.
constexpr TextStyle C = TextStyle::Chapter;
constexpr TextStyle S = TextStyle::Section;
constexpr TextStyle T = TextStyle::Topic;
constexpr TextStyle B = TextStyle::Body;

// Fills the array page by page; the index is the page number that TableOfContents refers to.
// Indexing is not checked, so kPageCount must be at least 39 for p[38] to exist. A page inserted
// in the middle shifts the later ones, and the contents table must follow. Adjacent string
// literals join without a separator, so a piece of prose that runs on into the next needs its own
// space at the end.
std::array<PageContent, kPageCount> BuildPages() {
  std::array<PageContent, kPageCount> p;

  // 0: the cover picture only.
  p[0] = {};

  // The contents table's Intro entry leads here. Facts set out on this page return later and must
  // agree: the eleven bodies are counted again on page 17, and Plymouth on Salamis is where the
  // tutorial of page 4 begins.
  p[1] = {
      {C, "Intro"},
      {B, "Welcome to Kalvoris! Three Terran space agencies, ULSA, SEAM and AASA, have sent colonists "
          "across the stars to the Kalvoris system: a yellow sun and eleven bodies around it, planets, "
          "moons and an asteroid belt. You command ULSA. Your first colony, Plymouth, stands on Salamis, "
          "a planet that once held life and now lies dead, and nobody knows why."},
      {B, "As ULSA's leader you run your colonies and keep their people fed, breathing, working and "
          "content. You direct your scientists, send probes to explore the system, found new colonies "
          "and deal with SEAM, AASA and the rebels of the URF by diplomacy or, when talks fail, by war. "
          "Sooner or later you will meet the aliens who share the system, and with the right research "
          "you can even terraform Salamis into a living world again."},
      {B, "This manual tells you how. Click a chapter in the Table Of Contents on the left to go "
          "straight to it, or leaf through the pages with the << and >> buttons below."},
  };

  // Chapter 1 starts here and runs on to page 3. The multiplication sign is written as an escape,
  // which keeps the source in plain ASCII. The fixed pixel sizes described for the game are also
  // the rule HelpFont follows for the manual.
  p[2] = {
      {C, "Chapter 1:  Configuration"},
      {S, "Colors"},
      {B, "Kalvoris was drawn for a screen of 640 \u00d7 480 pixels in 256 colours or more, and its "
          "windows keep those pixel sizes. On the desktops of today there is nothing to set up: every "
          "picture shows in full colour, and each window opens centred on the screen whatever "
          "resolution you use."},
      {B, "If the windows look small on a large, high-resolution monitor, raise the scaling in your "
          "desktop's display settings; Kalvoris follows the desktop's scale factor. You can also scale "
          "the game alone by starting it with the environment variable QT_SCALE_FACTOR set, for "
          "example QT_SCALE_FACTOR=2 for windows twice as large."},
      {B, "Nor do the texts need a small-fonts setting: the game sets them in the free Liberation Sans "
          "font at fixed pixel sizes, and its set-up script installs that font together with "
          "everything else the game needs."},
  };

  // This page opens with a section heading and no chapter heading, because it continues Chapter 1;
  // the contents table has no entry for it. It quotes window captions, button captions and the
  // name of the settings file, so renaming one of them calls for a change here too.
  p[3] = {
      {S, "Options"},
      {B, "Click Options in the main menu to open the Options window."},
      {B, "Under Sound & Music Setup, Sound Effects switches the game's sounds on or off and Music the "
          "background music. The music comes from one of four play lists, picked at random each time "
          "the game starts."},
      {B, "Under Button Style, High Color gives the buttons a shaded, bevelled look and 256 Color plain "
          "grey ones. The names come from the days of old displays; both styles work on any screen "
          "today, so pick the look you like."},
      {B, "Save Setup applies your choices at once, to the buttons of the colony screen as well, and "
          "keeps them in the file kv.ini in the game's folder for the next time you play. Close leaves "
          "the window without changing anything."},
  };

  // The advice rests on the starting stock of 50 ore. A Mine takes 25 and a Solar Power Plant 20,
  // which leaves 5, so a second Mine at 25 is out of reach until the first has dug for some time.
  // The prices come from pages 33 and 34; if they or the starting stock change, the order of these
  // steps has to be worked out again.
  p[4] = {
      {C, "Chapter 2:  Tutorial"},
      {S, "In the Beginning . . ."},
      {B, "Choose New in the main menu. The colony screen opens on Plymouth, on Salamis, with 100 "
          "colonists, 50 each of ore, power, air and food, a Transport and two Probes."},
      {B, "Ore and power come in slowly, so build more of both first. Click Build Facility, click "
          "bare ground, choose Mine and click Build Building; then build a Solar Power Plant the "
          "same way. The second Mine must wait: every Mine digs just 15 ore in five turns."},
      {B, "Meanwhile click Vehicles. On the Probe tab choose Delos in the To: list, leave Space Probe "
          "selected and click Launch, then send the second probe to Samos."},
      {B, "Now click the left arrow of the watch at the bottom right to take a turn. Your advisors "
          "greet you and the Research window opens: choose Jet Propulsion (500 points), which leads "
          "to faster engines, and click Research. Then take turns until you can afford the "
          "second Mine."},
  };

  // Continues the tutorial, so it has no heading. Its figures are repeated in the reference: 75
  // and 300 for storage on pages 33 and 35, 105 for food and air on page 33, 3 points for a
  // Laboratory on page 34. One Storage Bay thus gives 375. The 100 starting colonists eat 100 of a
  // Plantation's 105 food, so a single Plantation barely carries them.
  p[5] = {
      {B, "Without a Storage Bay a colony keeps at most 75 of each resource, and what is above the "
          "limit is lost. Every Storage Bay stores 300 more."},
      {B, "Every five turns each colonist eats one food and breathes almost one air, while a "
          "Plantation grows 105 food and an Air Generator makes 105 air."},
      {B, "A Laboratory adds 3 research points a turn to the 1 point you get without one."},
      {B, "In Government, tick Human Reproduction: a colony of 6 to 100 people then gains 3 "
          "colonists every five turns, larger ones more. A Habitat houses 100 colonists, the "
          "Control Center 50."},
      {B, "Colony Info shows each resource's surplus, its change at the last five-turn step; when a "
          "surplus is negative, build more of what makes that resource."},
      {B, "Build a Factory, click it, choose Probe and click Select: it makes about one Probe every "
          "15 turns while the colony's docks have room. Send probes to every body; the Solar Chart "
          "tells you more about a body after each of up to five surveys."},
  };

  // The limit of ten buildings for a raid is stated again on page 30, and the waves of four on
  // page 21. The order told here, towers and shields first and the fight or the bombardment after,
  // is also the one page 21 describes; the two accounts must change together.
  p[6] = {
      {S, "Combat Tutorial"},
      {B, "Sooner or later another nation raids one of your colonies. Raiders only go for colonies "
          "with ten buildings or more."},
      {B, "First the colony's own defences fire: its Gun Towers and, once you have researched Energy "
          "Shield 2 (Building), its Energy Shields. If none of your warships or Carriers is parked "
          "at the colony, the raiders that are left then bombard it, killing colonists and "
          "flattening buildings."},
      {B, "If vessels are parked there, the Combat Manager opens. Your Ships shows up to ten of your "
          "vessels, Enemy Ships the raiders, and an X marks a ship that is lost. Click one of your "
          "ships to select it and read its type and damage."},
      {B, "Start Combat sends the selected ship against the next wave of up to four raiders. "
          "Surrender gives up, and the raiders still alive bombard the colony. Equip Vessels lets you "
          "choose the weapons of each class of vessel, but only before the first wave. Once every "
          "raider is destroyed, Surrender turns into Exit."},
  };

  // The key list is one Body entry holding an HTML table. The width of 84 is given on the first
  // row alone, since the cells of a column share one width. The keys z and x are named again on
  // page 22. At 45 degrees a press, eight presses of Left or Right make a full circle.
  p[7] = {
      {B, "Start Combat opens the combat screen. The battlefield fills its left side. On the right "
          "stand five gauges, SPEED, SHIELDS and ARMOR and the charges of your LEFT and RIGHT "
          "weapons, with the icons of the two active weapons below them."},
      {B, "Change opens a small window in which you choose the active weapon bay on each side. Pause "
          "stops the battle until you click it again, and the keys do nothing meanwhile. Abort falls "
          "back to the Combat Manager."},
      {B, "You fly your vessel with the keyboard:"},
      {B, "<table cellspacing=\"0\" cellpadding=\"0\">"
          "<tr><td width=\"84\"><b>z</b></td><td>fires the left weapon</td></tr>"
          "<tr><td><b>x</b></td><td>fires the right weapon</td></tr>"
          "<tr><td><b>c</b></td><td>changes the active weapons</td></tr>"
          "<tr><td><b>v</b></td><td>targets the next enemy ship</td></tr>"
          "<tr><td><b>Up, Down</b></td><td>faster, slower (speed 0 to 10)</td></tr>"
          "<tr><td><b>Left, Right</b></td><td>turn 45 degrees</td></tr></table>"},
      {B, "You can also click an enemy ship to target it. Below the gauges, Targeted Ship shows its "
          "picture and how badly it is damaged."},
  };

  // Continues the combat tutorial without a heading. The three warships listed for an attack are
  // those of page 20; the Carrier is left out here because its strikes on colonies follow other
  // rules, told on page 19. The remark on stores that do not refill fits page 22, where lasers and
  // Ion Pulsors are the ones that recharge.
  p[8] = {
      {B, "Your shields take every hit first and recharge a little every second. Armour does not "
          "recharge: once the shields are down, hits wear it away, and when it is gone your vessel "
          "is lost. Beam weapons recharge as well, but torpedo, mine and drone bays hold a store that "
          "does not refill during the battle."},
      {B, "Between waves a vessel keeps its damage and its spent stores; it is repaired only when the "
          "next battle begins. When a ship is badly hurt, select another one in the Combat Manager, "
          "or Surrender to keep the rest of your fleet, at the price of a bombardment."},
      {B, "Equip Vessels sets the weapons of a whole class, every Escort for instance, for this "
          "battle and the ones to come."},
      {B, "To attack an enemy colony yourself, open Vehicles, pick an Escort, Stealth Fighter or "
          "Dreadnought, choose the body in the To: list, click the colony's sector on the map and "
          "click Launch. The battle begins when the vessel arrives at a colony of a nation you are "
          "at war with or have never met, or at an alien colony."},
  };

  // With up to thirty defenders in waves of up to four, a full garrison takes at least eight
  // waves: seven of four and a last one of two. Damage carries over between the waves, as page 8
  // also says for a defence, so a single vessel has to last through them all.
  p[9] = {
      {B, "The attack screen shows your vessel at the top, with its type and damage, and below it up "
          "to thirty defending ships. Start Combat fights the next wave of up to four of them; "
          "between waves your vessel keeps its damage."},
      {B, "If your vessel is shot down while defenders are left, Retreat turns into Exit: the attack "
          "is over and the vessel is lost. Retreat breaks off the attack while you still can, and "
          "you choose which of your colonies the vessel flies to."},
      {B, "Once every defender is destroyed, Exit ends the fight and you decide whether to destroy "
          "the beaten colony or spare it, then send your vessel to one of your colonies. Defenders you destroy stay "
          "destroyed even when you retreat, so the next attack meets fewer ships."},
  };

  // Chapter 3 begins here, and the contents table points to this index. Three heading levels
  // follow one another, chapter, section and topic, and the pages after it continue with sections
  // and topics alone. A map of 8 by 7 tiles has 56 places, which bounds how many buildings a
  // colony can hold.
  p[10] = {
      {C, "Chapter 3:  Playing the Game"},
      {S, "Colonies"},
      {T, "Introduction"},
      {B, "Your colonies are the heart of Kalvoris. Each is a map of 8 by 7 tiles on which you place "
          "buildings, shown on the colony screen; choose a colony in the list at the top right to "
          "see it. A colony needs resources to run, colonists to work and morale to stay calm."},
      {T, "Resources"},
      {B, "A colony keeps four resources: ore and power, which build and maintain its buildings, air "
          "for its colonists to breathe and food for them to eat. Mines, power plants, Air "
          "Generators and Plantations produce them; every five turns the colony adds what its "
          "buildings made and pays their upkeep. Money comes later, with a monetary government "
          "(see Commercialization)."},
  };

  // The staffing rule multiplies the count after building by four: a ninth building needs 9 times
  // 4, or 36 people. The same four workers appear on page 13. The limit of six buildings comes
  // back in the policy costs on pages 24 to 26, and the Mine's price must match page 34 together
  // with the default cost on page 33.
  p[11] = {
      {T, "Buildings"},
      {B, "Every building costs ore, power and air; a Mine, for example, costs 25 ore, 10 power and "
          "10 air. You need a little more than the price in store: the Build dialog shows a cost in "
          "red until you have it. Every five turns each building also takes its upkeep, mostly 1 "
          "ore, 1 power and 1 air."},
      {B, "While a colony has six buildings or fewer, the Control Center included, you may build "
          "freely. After that every building needs four colonists: to build a ninth, for example, "
          "the colony needs at least 36 people."},
      {B, "A colony with more than six buildings that runs out of ore, power, air or food goes "
          "off-line: it produces nothing and loses a colonist every turn. It comes back on-line by "
          "itself once all four are above zero again, so send supplies by Transport, or demolish a "
          "building, which gives 7 of each back. If all your colonies are off-line, the game is lost."},
      {B, "To build, click Build Facility: over bare ground the pointer becomes a bulldozer. Click a "
          "tile, choose a building and click Build Building. A right click leaves build mode."},
  };

  // Continues the Buildings topic. The shorter building time of three turns and the charge of 25
  // money units are repeated on page 25 under Commercialization. The refund of 7 of each resource
  // also stands on page 11, where it is offered as a way out for a colony that has gone off-line.
  p[12] = {
      {B, "A new building is under construction for five turns before it works; under "
          "Commercialization it takes three turns and costs 25 money units."},
      {B, "To remove a building, click Destroy Facility and then the building. It is demolished at "
          "once, and the colony gets 7 ore, 7 power, 7 air and 7 food back. Every demolition needs a "
          "new click on Destroy Facility; a right click leaves destroy mode without demolishing "
          "anything."},
      {B, "The Control Center is the core of every colony. It is there from the start, you cannot "
          "demolish it, and no disaster or raider can destroy or capture it."},
      {B, "Click a finished building to read about it in the Building Information window. A Factory "
          "opens the Manufacture window instead, where you choose what it makes; its Building Info "
          "button shows the Factory's own page. The Build dialog describes every building too, with "
          "its picture and its price."},
  };

  // Two penalties are described here, and both can be worked out. With four jobs in a building,
  // 100 colonists need 25 buildings for full employment. Crowding starts above 280, so 300
  // colonists without a Recreation Facility cost 20 points, while one facility moves the limit to
  // 355 and removes that loss. Page 35 repeats the 75.
  p[13] = {
      {T, "Colony Information"},
      {B, "Colony Info opens the Base Information window of the colony shown: its name, planet and "
          "sector; its people, how many of them have work, how happy they are and how much crime "
          "there is; its ore, power, air and food with their last surplus; the vessels docked there "
          "and how many of each building it has."},
      {T, "The Colonists"},
      {B, "Colonists work the buildings: every building, even one under construction, gives work to "
          "four. Colonists without work lower the colony's morale, shown as Happy, by 15 points for "
          "every 100 of them. Above 280 colonists a colony also feels crowded, a point of morale for "
          "every colonist more; each Recreation Facility makes room for 75 more."},
      {B, "A colony grows only while Human Reproduction is ticked for it in the Government window. "
          "New colonies start without it, and a colony founded by a probe starts without colonists "
          "too: bring them by Transport."},
  };

  // The three happiness limits build on page 13's penalty for idle colonists. From a happiness of
  // 100, 200 people without work cost 30 points and leave 70, which is below the first limit of 80
  // but above the second of 60. The yearly-looking figures are chances for a single turn, so they
  // add up over a long game.
  p[14] = {
      {T, "Take Your Time"},
      {B, "From turn 150 on, unhappy colonies see unrest. At 80% happiness or less rebels may destroy "
          "25 of each resource; at 60% or less the police fight them and colonists die; at 40% or "
          "less rebels may even hijack a vessel docked there. The unhappier the colony, the more "
          "often it happens, from 1 chance in 200 a turn up to 1 in 20."},
      {B, "What keeps a colony calm is work for everyone and room to live, and Commercialization "
          "lifts morale a great deal. Luxury items from a Factory and the Anticrime Campaign add a "
          "little on top."},
      {B, "Time passes in turns. The watch at the bottom right of the colony screen has two arrows: "
          "the first takes one turn, the second starts or pauses automatic turns, and so does the Esc "
          "key. The bar below sets their speed, from about one turn a second at the left to fifteen "
          "at the right. Automatic turns wait while a window is open and go on when you close it."},
  };

  // Names the six kinds of vessel in the order of the window's tabs. The seven sectors and the
  // five surveys given under Probes are relied on by the Solar Chart text on page 17 and by the
  // advice on page 29 to probe a body five times.
  p[15] = {
      {S, "Vehicles"},
      {B, "Vehicles opens the Vehicles window with a tab for each kind of vessel: Probe and Transport "
          "from the start, Carrier, Escort, Stealth Fighter and Dreadnought once researched. On a "
          "tab the arrows step through the vessels waiting at your colonies, a label names the "
          "vessel's colony, and Launch sends it to the destination chosen in the To: "
          "list. Vehicle Overview lists every vessel you own; Equip Vessels, there once you have "
          "Escorts, sets the weapons of each class."},
      {T, "Probes"},
      {B, "Probes explore. A Space Probe surveys a whole body: the star, a planet, a moon or the "
          "asteroids. The Solar Chart tells you more about a body after each of up to five surveys. "
          "A Surface Probe scans one of the seven sectors of a body you have surveyed at least once; "
          "each sector needs scanning only once. Every probe serves one mission and is used up when "
          "it ends."},
  };

  // Continues the Probes topic. The ten turns of scanning come on top of the trip: a probe that
  // travels 8 turns reports after 18. Page 17 uses the same wait for a new colony. The two gas
  // giants are named here once as having no surface, and page 17 then speaks of them without their
  // names.
  p[16] = {
      {B, "To send a Space Probe, select the Probe tab, choose the body in the To: list (the star, "
          "Kalvoris, is at the top), keep Space Probe selected and click Launch. A message tells you "
          "roughly how many turns the trip takes. Only one Space Probe at a time can be on its way "
          "to a body."},
      {B, "To send a Surface Probe, choose the body, click the sector on the map beside the list, "
          "select Surface Probe and click Launch. The star and the gas giants Theseus and Pylos have "
          "no surface to scan."},
      {B, "When a probe reaches its target it starts to scan, and its data arrives ten turns later: "
          "a message tells you, the Events History notes it and the Solar Chart shows what was "
          "found. The first survey of a body may also find another nation living there."},
  };

  // The chart's count of a star and eleven bodies agrees with page 1. A founded colony starts with
  // 50 of each resource and no people, so the reminder to send a Transport depends on page 13,
  // where growth needs both colonists and the ticked policy. One Transport brings at most 20
  // people, by page 18.
  p[17] = {
      {T, "The Solar Chart"},
      {B, "Solar Chart lists the star and its eleven bodies. Select one to see its picture and a "
          "description that grows with every survey, and click a sector on the map below to read "
          "what your probes found there; sectors you have not scanned stay unknown."},
      {T, "New Colonies"},
      {B, "To found a colony, select the Probe tab, choose the body, click a sector you have scanned "
          "that holds nothing yet, select New Colony and click Launch. Ten turns after the probe "
          "arrives you name the colony, in ten letters at most, and it joins the list on the colony "
          "screen. No colony can stand on the star or on a gas giant."},
      {B, "A new colony has a Control Center, 50 of each resource and no colonists, so send it a "
          "Transport with people and supplies soon."},
  };

  // The docking figures here are given in Transports, while page 33 gives them in units. A
  // Transport takes 5 units, so the Control Center's 10 units hold two and a Space Port's 20 hold
  // four more. A change to any of these three numbers must be carried to both pages.
  p[18] = {
      {T, "Transports"},
      {B, "Transports carry resources and colonists between your colonies. On the Transport tab step "
          "with the arrows to a Transport at the colony you supply from, and first choose the colony "
          "to supply in the To: list."},
      {B, "Then load the cargo with the five icons: a left click on an icon loads one unit, a right "
          "click unloads one, and holding the button down while moving over the icon repeats it. A "
          "Transport takes up to 20 each of food, air, power, ore and people, and only what its home "
          "colony has."},
      {B, "Launch sends it off, and a message tells how many turns the trip takes. On arrival the "
          "cargo joins the colony's stocks and the Transport waits there for its next trip. A colony "
          "takes in vessels only while its docks have room: the Control Center docks two Transports "
          "and every Space Port four more."},
  };

  // A Carrier's load of 60 is three times the 20 of a Transport on page 18, and page 32 repeats
  // it. The guard limits for a capture are two ships, or one for the aliens, and even then the
  // text promises success half the time, so two suitable attempts give one capture on average.
  p[19] = {
      {T, "Carriers"},
      {B, "Carriers are large cargo vessels. Loaded and launched like Transports, they carry up to 60 "
          "of each resource to your own colonies."},
      {B, "They can also strike at other nations. The large colonies of other nations on bodies you "
          "have probed appear in a Carrier's To: list, such as SEAM: and the colony's name, or "
          "Rebels for the URF base. About 15 turns after launch the Carrier arrives, and you choose "
          "a Resource Raid, Capture Colony or Retreat."},
      {B, "A raid brings resources home to the Carrier's colony. It works best when the Carrier is "
          "stronger than the colony's fleet: its strength is the weapons in its two bays, set in "
          "Equip Vessels, plus your best energy shield research. A failed raid can cost you the "
          "Carrier."},
      {B, "A capture can only succeed against a colony guarded by two ships or fewer, one for the "
          "aliens, and then only half the time. A captured colony is yours, with 300 of each "
          "resource and 250 colonists."},
  };

  // The bay counts 2, 4 and 8 are split evenly between the sides on page 32, as one, two and four.
  // Automatic fitting of a new laser or ion cannon covers the first four bays of a Dreadnought,
  // which leaves its other four for the player to set by hand.
  p[20] = {
      {T, "Combat Vessels"},
      {B, "Escorts, Stealth Fighters and Dreadnoughts are your warships, with 2, 4 and 8 weapon "
          "bays. Research unlocks them and Factories build them. A Carrier fights too, with 2 bays."},
      {B, "A warship parked at one of your colonies defends it against raids. Sent to the sector of "
          "an enemy colony, it attacks on arrival if that nation is at war with you. Warships left "
          "at a colony of another nation are destroyed as soon as that nation is at war with you."},
      {B, "Equip Vessels sets the weapons of each class: choose Escort, Stealth Fighter, Carrier or "
          "Dreadnought, pick a weapon for every bay from those you have researched and click Update. "
          "When you research a new laser or ion cannon, it is fitted to every bay of your Carriers, "
          "Escorts and Stealth Fighters and to the first four bays of your Dreadnoughts."},
  };

  // The limits can be multiplied out. Five towers with five shots each fire 25 times, and at 40
  // points a hit they take at most 1000 points from the raiders. Five shields with two tries each
  // can remove at most ten. Page 36 states the same numbers for the single buildings and must
  // agree with this page.
  p[21] = {
      {S, "Combat"},
      {T, "Colony Defenses"},
      {B, "Before a raid reaches your ships, the colony's towers fire in the Colony Defenses window. "
          "Every finished Gun Tower fires five laser shots, most of which hit, and each hit takes 40 "
          "points from a raider. Once Energy Shield 2 (Building) is researched, every finished "
          "Energy Shield tries twice to deflect a raider, which removes it from the fight. At most "
          "five of each kind take part."},
      {T, "Controlling Your Vessel"},
      {B, "A battle is fought in waves of up to four enemy ships. Your vessel starts at the left of "
          "the battlefield, facing right and standing still, with an enemy ship already targeted."},
  };

  // Finishes the topic begun on page 21, then opens the Research section, which runs on to page
  // 23. The Carrier's half speed is repeated on page 32. Heavy Transports and Win Game are names
  // of research topics, so they have to read the same as in the Research window.
  p[22] = {
      {B, "Press the Up arrow to get moving and steer with Left and Right; a Carrier moves at half "
          "the speed of the others. Beams fire straight ahead, so turn towards your target before "
          "you press z or x. Lasers reach far, Ion Pulsors hit harder at shorter range, and both "
          "recharge. Photon torpedoes and drones chase the targeted ship by themselves, while mines "
          "drop behind you and blow up whoever touches them, you included."},
      {S, "Research"},
      {B, "Research is the key to everything in Kalvoris. New buildings, vessels, weapons, armour, "
          "shields, faster engines and new ways of government all come from your scientists, and "
          "the other nations never stop researching either. Research is also how you win: once your "
          "scientists have finished Heavy Transports, you can research Win Game."},
  };

  // The first paragraph still belongs to Research. The sum is 1 + 3 for a Laboratory + 7 for a
  // Research Center: four Laboratories and two Research Centers give 1 + 12 + 14, or 27 points a
  // turn. The University bonus is explained with its whole-building rule on page 38. The policies
  // named under Government follow on pages 24 to 26.
  p[23] = {
      {B, "Research opens the Research window. Its list holds what you know and the topics you can "
          "research now; select one to read about it and see its progress, then click Research. "
          "Every turn your scientists earn 1 point, plus 3 for each finished Laboratory and 7 for "
          "each Research Center in all your colonies. Universities add about a tenth to the work of "
          "Laboratories and Research Centers once you have ten or more of a kind."},
      {S, "Government"},
      {B, "Government opens the Government window. Human Reproduction applies to the colony shown on "
          "the colony screen, the other policies to all your colonies; they become available as the "
          "game goes on and take effect when you click Done. Communicate With: lists the nations you "
          "have found; select one and click Meet to talk with its leader."},
  };

  // The growth bands follow one another without gaps, and the size at each step picks the band: a
  // colony of 98 gains 3 and stands at 101, so its next step adds 5. Page 5 quotes the band of 6
  // to 100 people. Housing sets the ceiling: the Control Center and one Habitat hold 150 by the
  // figures of pages 33 and 34.
  p[24] = {
      {T, "Human Reproduction"},
      {B, "With Human Reproduction ticked the colony grows every five turns: by 1 with 2 to 5 "
          "colonists, 3 with up to 100, 5 with up to 500, 10 with up to 1000 and 15 beyond, until "
          "its Habitats are full. Without it a colony gains one colonist at most, and its people "
          "grow unhappy."},
      {T, "Education Campaign"},
      {B, "Available after turn 100. Your colonists study harder, and research counts as if you had "
          "two more Universities. Every colony with more than six buildings pays 5 food and 5 power "
          "every five turns."},
      {T, "Anticrime Campaign"},
      {B, "Available after turn 300. Police patrols raise the morale of every colony by 5 each turn, "
          "at a cost of 5 air and 5 ore every five turns in each colony with more than six buildings."},
  };

  // Running costs under Commercialization are 56 plus half the number of buildings, so 20
  // buildings cost 66 units a turn. By the incomes on page 37, five Commerce Centers at 15 bring
  // 75 and cover that, while four bring 60 and do not. With both campaigns of page 24, the Blood
  // Drive and the Celebration add up to 10 of each of the four resources in five turns for a
  // colony above six buildings.
  p[25] = {
      {T, "Blood Drive"},
      {B, "Available once the Medical Center is researched. Disasters and bombardments kill a fifth "
          "fewer colonists. Every colony with more than six buildings pays 5 air and 5 food and "
          "loses a point of morale every five turns."},
      {T, "Annual Celebration"},
      {B, "Available once your colonists have complained of boredom. Every colony with more than six "
          "buildings spends 5 power and 5 ore every five turns on festivities, and every 150 turns "
          "the colonists celebrate in your name."},
      {T, "Commercialization"},
      {B, "Available once Commercialization is researched. Morale rises a great deal, buildings go up "
          "in three turns, colonies grow faster and Factories make a little more. But every new "
          "building costs 25 money units, and keeping the buildings costs 56 units a turn plus 1 for "
          "every two buildings you have. Businesses and Commerce Centers must earn that from the "
          "start: if your money runs out, Commercialization ends and every colony loses 25 of each "
          "resource."},
  };

  // A full gift is 100 of each of six goods, 600 in all, and a quarter of that lifts the mood by
  // 150. To gain 40 points a player has to give 160 in total. The mood limits that such gifts are
  // meant to reach stand on page 27. Income Tax needs both Commercialization, from page 25, and
  // the Business research of page 37.
  p[26] = {
      {T, "Income Tax"},
      {B, "Available under Commercialization once Business is researched. It brings in at least 5 "
          "money units a turn, more as you build, and lets your money grow by up to 30 a turn "
          "instead of 20. Every colony with more than six buildings loses 3 points of morale every "
          "five turns."},
      {T, "Diplomatic Relations"},
      {B, "Your probes find the other nations: AASA on Delos, SEAM on Samos, the URF rebels on "
          "Tempus or the Corinthian Asteroids. Once you have probed a nation's home, select it in "
          "the Government window and click Meet; relations then start at War Passive. Until you "
          "meet a nation, your warships treat its colonies as hostile."},
      {B, "In the Diplomacy window choose a topic and click Do It. Proposals climb from War "
          "Aggressive to Peace Great, each step needing a friendlier leader. Give Gift hands over up "
          "to 100 each of ore, power, air, food, people and money from your first colony and raises "
          "the leader's mood by a quarter of the total. Demand Tribute may bring 50 ore or money "
          "but costs goodwill."},
  };

  // The five relations are listed from worst to best, and an entry names the mood needed for the
  // step to the next one: above 30, 40, 60 and 70. A mood of 65 therefore allows a Trade Agreement
  // but not yet a Research Treaty. The 7 points from a partner's colony equal one Research Center
  // on page 23.
  p[27] = {
      {T, "War Aggressive"},
      {B, "Open war: frequent raids, your warships may attack its colonies, and vessels left at them "
          "are destroyed. A Non-aggression Pact needs a mood above 30."},
      {T, "War Passive"},
      {B, "An uneasy truce: a leader in a bad mood may still raid you or declare open war. A Peace "
          "Treaty needs a mood above 40."},
      {T, "Peace OK"},
      {B, "No raids and no attacks; gifts and tribute are possible. AASA and SEAM accept a Trade "
          "Agreement in a mood above 60."},
      {T, "Peace Good"},
      {B, "Every fifth turn trade goods reach your first colony, with money under Commercialization. "
          "A Research Treaty needs a mood above 70."},
      {T, "Peace Great"},
      {B, "Each of the partner's colonies adds 7 research points a turn to yours, and you speed up "
          "its research in return."},
  };

  // With 51 entries kept and five shown at a time, a full history fills ten windows and leaves one
  // event for an eleventh. The last paragraph sends the reader back to the Research window because
  // finished topics are missing from this list.
  p[28] = {
      {S, "Events History"},
      {B, "Event History on the colony screen opens the Events Queue window. It keeps the last 51 "
          "things that happened, newest first, each with the turn it happened in: probe results, "
          "arrivals, raids, disasters, new colonies and much more."},
      {B, "The window shows five events at a time. The arrows on its right page through them, and "
          "Understood closes it."},
      {B, "The history is saved with your game, so after loading a game you can still read what "
          "happened before. Finished research is not listed; the Research window shows it."},
  };

  // Chapter 4 begins here, at the index given in the contents table. The advice draws on rules
  // told elsewhere: whole tens of buildings for Universities from page 38, four workers a building
  // from page 13 and five surveys from page 15. It must be read again when one of those rules
  // changes.
  p[29] = {
      {C, "Chapter 4: Strategies"},
      {B, "Research parks. Research decides the game, and points count the same wherever they are "
          "earned. Give one colony over to science: fill it with Laboratories and later Research "
          "Centers, add Universities once you have ten or more of a kind, and give it Habitats for "
          "the four workers every building needs and the power and food to run it all. Supply it "
          "by Transport from your other colonies, and start the Education Campaign as soon as you "
          "can."},
      {B, "Explore everything. Probe every body five times and scan every sector. Probes find the "
          "other nations and the free sectors for new colonies, and some discoveries open research "
          "of their own: surveys of the gas giants Theseus and Pylos and a scan of the Central "
          "sector of Tempus lead to new technologies. The Solar Chart may one day tell you what "
          "happened to Salamis."},
  };

  // Continues the strategies without a heading. The limit of ten buildings for a raid agrees with
  // page 6. The twenty Gun Towers advised for Plymouth go beyond the five that take part in a raid
  // on page 21, because the text means them for a different danger; the two numbers are not in
  // conflict.
  p[30] = {
      {B, "Military strength. The other nations grow stronger as the game goes on, so keep up your "
          "research of weapons, armour and shields. Only colonies with ten buildings or more are "
          "raided: park warships there, and your Dreadnoughts where they matter most."},
      {B, "Colony defences. Gun Towers shoot raiders before they reach your ships, and Energy Shields "
          "deflect them once Energy Shield 2 (Building) is researched. A finished Energy Shield also "
          "keeps natural disasters away from its colony, and Banks and the Blood Drive save lives "
          "when disasters or bombardments strike. Build Gun Towers at Plymouth in numbers: twenty of "
          "them can save it from a danger no warship can stop."},
      {B, "Keep the peace where you can. A nation at peace never raids you, and gifts keep its leader "
          "friendly."},
  };

  // Chapter 5 starts here, the last entry of the contents table. Trip times follow from the engine
  // speed: 50 million miles take 50 turns at 1 million a turn and 2 turns at 25. The Probe's build
  // time of 15 turns is also quoted on page 5, and its dock room of 1 unit on page 33.
  p[31] = {
      {C, "Chapter 5: Reference"},
      {S, "Vessels"},
      {B, "Every vessel travels at the speed of your best engines: 1 million miles a turn at first, "
          "25 with Photon Propulsions 2. In battle all classes share the armour, shields and reactor "
          "power your research has reached."},
      {T, "Probe"},
      {B, "Surveys bodies, scans sectors and founds colonies, one mission each. You start with two; a "
          "Factory set to Probe makes one about every 15 turns. Takes 1 unit of dock room."},
      {T, "Stealth Probe"},
      {B, "Probes sent to the moon Ares tend to vanish. Once two are lost and Stealth Technology is "
          "researched, your scientists can research the Stealth Probe, which lets your probes "
          "survey Ares safely."},
  };

  // Dock room here must match the list under Space Port on page 33: none, 3, 4 and 10 units. A
  // colony with its Control Center alone has 10 units, enough for one Dreadnought or for two
  // Carriers with 2 units over. The weapon bays repeat page 20, and the research named first for a
  // ship is what its entry depends on.
  p[32] = {
      {T, "Escort"},
      {B, "The first warship, researched after Vessel Technology and Laser Cannon 1. 2 weapon bays, "
          "one on each side. Takes no dock room; a Factory makes one about every 25 turns."},
      {T, "Stealth Fighter"},
      {B, "Researched after Stealth Technology and Titanium Armor. 4 weapon bays, two on each side. "
          "Takes 3 units of dock room; a Factory makes one about every 33 turns."},
      {T, "Carrier"},
      {B, "Carries up to 60 of each resource and raids or captures enemy colonies. Researched after "
          "the Stealth Fighter and Subsystem 2. 2 weapon bays; half speed in battle. 4 units of dock "
          "room; a Factory makes one about every 50 turns."},
      {T, "Dreadnought"},
      {B, "The mightiest warship, researched after the Carrier, Fusion Reactor 1, Advanced Composite "
          "Armor and Subsystem 3. 8 weapon bays, four a side; the last bay of each side takes a "
          "Nuclear Drone. 10 units of dock room; a Factory makes one about every 50 turns."},
  };

  // The opening paragraph sets the defaults for the entries up to page 38, which then state just
  // what differs. An Air Generator lists no price and so costs 20 ore, 10 power and 10 air.
  // Changing a default therefore changes the meaning of the entries that keep silent about it, and
  // these must be checked one by one.
  p[33] = {
      {S, "Buildings"},
      {B, "Unless an entry says otherwise, a building costs 20 ore, 10 power and 10 air, needs no "
          "research, and takes 1 ore, 1 power and 1 air of upkeep every five turns."},
      {T, "Control Center"},
      {B, "The core of every colony, there from the start. Houses 50 colonists, stores 75 of each "
          "resource and docks 10 units of vessels. It cannot be built or demolished and costs no "
          "upkeep."},
      {T, "Air Generator"},
      {B, "Makes 105 air every five turns."},
      {T, "Plantation"},
      {B, "Grows 105 food every five turns."},
      {T, "Space Port"},
      {B, "Docks 20 units of vessels: a Probe takes 1, a Stealth Fighter 3, a Carrier 4, a Transport 5 "
          "and a Dreadnought 10; Escorts take none. Costs 25 ore. Upkeep 2 ore, 2 power, 2 air."},
  };

  // The Mine gives its ore price alone, so the defaults fill in 10 power and 10 air, as page 11
  // spells out. After the default upkeep of 1 ore it nets 14 in five turns and earns back its 25
  // ore in the second such step. A Solar Power Plant likewise nets 14 power.
  p[34] = {
      {T, "Habitat"},
      {B, "Houses 100 colonists. A colony grows no larger than its Habitats and its Control Center "
          "can house."},
      {T, "Laboratory"},
      {B, "Earns 3 research points every turn. Upkeep 1 ore, 2 power, 1 air."},
      {T, "Mine"},
      {B, "Digs 15 ore every five turns. Costs 25 ore."},
      {T, "Solar Power Plant"},
      {B, "Makes 15 power every five turns."},
  };

  // The Storage Bay's upkeep says "only" because it replaces the default of three resources
  // instead of adding to it. The Recreation Facility names no price or upkeep and takes both
  // defaults. Two of them raise the crowding limit of page 13 from 280 to 430.
  p[35] = {
      {T, "Factory"},
      {B, "Builds the vessels you have researched, Luxury items (5 more morale for its colony) or, on "
          "Salamis, terraforming units; click it to choose. Costs 25 ore. Upkeep 2 ore, 2 power, 1 air."},
      {T, "Storage Bay"},
      {B, "Stores 300 more of each resource. Costs 15 ore. Upkeep only 1 power."},
      {T, "Medical Center"},
      {B, "Researched after several disasters or late in the game; it also opens the Blood Drive. "
          "Upkeep 1 ore, 1 power, 2 air."},
      {T, "Research Center"},
      {B, "Earns 7 research points every turn. Researched once six topics are done. Costs 25 ore. "
          "Upkeep 2 ore, 2 power, 2 air."},
      {T, "Recreation Facility"},
      {B, "Makes room for 75 more colonists before a colony feels crowded. Researched once colonists "
          "grow bored, or after turn 800."},
  };

  // The first entry has no price of its own, so the default of page 33 applies until the second
  // research raises it to 40 ore, 40 power and 20 air and drops the upkeep. The two entries
  // describe one building before and after that research, which is why the second speaks of
  // upgrading the shields that already stand.
  p[36] = {
      {T, "Energy Shield"},
      {B, "No natural disaster strikes a colony with a finished Energy Shield. Researched after Energy "
          "Shield 5. At most five per colony. Upkeep 1 ore, 2 power, 1 air."},
      {T, "Energy Shield 2"},
      {B, "The research Energy Shield 2 (Building) upgrades every Energy Shield at once and frees it "
          "from upkeep. From then on each finished shield tries twice in the Colony Defenses to "
          "deflect a raider, and every success removes a ship. New shields cost 40 ore, 40 power "
          "and 20 air."},
      {T, "Gun Tower"},
      {B, "Fires five laser shots at every raid before the battle, and each hit takes 40 points from "
          "a raider; up to five towers of a colony take part. Researched after Laser Cannon 3, Ion "
          "Cannon 2 and Photon Torpedo 1. Upkeep 1 ore, 2 power, 1 air."},
  };

  // The power plants compare best after their own upkeep: the Nuclear plant nets 23 of its 25
  // power and the Antimatter plant 38 of its 40, against 14 for the Solar plant of page 34. Income
  // from Business and Commerce Center is counted by the turn, upkeep by five turns. The spelling
  // quoted from the Build list is meant to match that list and should be changed together with it.
  p[37] = {
      {T, "Nuclear Power Plant"},
      {B, "Makes 25 power every five turns. Researched after Fusion Reactor 1. Costs 25 ore. Upkeep "
          "1 ore, 2 power, 1 air."},
      {T, "Antimatter Power Plant"},
      {B, "Makes 40 power every five turns. Researched after Antimatter, the Nuclear Power Plant and "
          "Fusion Reactor 2. Costs 25 ore. Upkeep 2 ore, 2 power, 2 air."},
      {T, "Commerce Center"},
      {B, "Researched after Commercialization; earns 15 money units a turn under it. Upkeep 1 ore, 2 "
          "power, 2 air."},
      {T, "Business"},
      {B, "Researched after Commercialization; earns 10 money units a turn under it. The Build list "
          "spells it Buisness. Upkeep 1 ore, 2 power, 2 air."},
      {T, "Bank"},
      {B, "Researched after Business and the Commerce Center. Lets you keep 150 more money units and "
          "saves lives in its colony when disasters or bombardments strike. Upkeep 1 ore, 2 power, "
          "2 air."},
  };

  // The whole-building rule explains the advice to wait: a tenth of nine Laboratories is less than
  // one building and adds nothing, while a tenth of ten counts as one more Laboratory, or 3
  // points. This is the highest index filled, so a page added after it needs a larger kPageCount.
  p[38] = {
      {T, "University"},
      {B, "Every University adds about a tenth to the work of your Laboratories and Research Centers. "
          "The bonus counts whole buildings, so it pays once you have ten or more of a kind. "
          "Researched after the Recreation Facility and the Research Center."},
      {B, "That is all you need to know. Good luck, commander!"},
  };
  return p;
}

}  // namespace

// The pages are built on the first call and kept until the program ends, so callers can hold the
// reference. C++ guarantees that such a local static is initialised once, even when several
// threads arrive together. Later calls just return the same array.
const std::array<PageContent, kPageCount>& ManualPages() {
  static const std::array<PageContent, kPageCount> pages = BuildPages();
  return pages;
}

// The number in an entry is the index in ManualPages where that chapter's heading stands: 4, for
// example, is the page that opens with "Chapter 2:  Tutorial". Nothing checks this link, so moving
// a page means correcting the number here. The size of 6 is part of the return type, and a further
// chapter changes it in the declaration as well.
const std::array<ContentsEntry, 6>& TableOfContents() {
  static const std::array<ContentsEntry, 6> entries = {{
      {"lblIntro", "Intro", 1},
      {"lblChapter1", "Chapter 1: Configuration", 2},
      {"lblChapter2", "Chapter 2: Tutorial", 4},
      {"lblChapter3", "Chaper 3: Playing The Game", 10},
      {"lblChapter4", "Chapter 4: Strategies", 29},
      {"lblChapter5", "Chapter 5: Reference", 31},
  }};
  return entries;
}

// The sizes are chosen so that the rule in HelpFont, points times 96 / 72, gives whole pixels: 18
// becomes 24, 14.25 becomes 19, 12 becomes 16 and 9.75 becomes 13. Another size may be rounded,
// for instance 10 points to 13 pixels, the same as Body.
double PointsOf(TextStyle style) {
  switch (style) {
    case TextStyle::Chapter: return 18.0;
    case TextStyle::Section: return 14.25;
    case TextStyle::Topic: return 12.0;
    // Body leaves the switch and takes the return below, which also serves a value outside the
    // named styles. With no default label, a compiler can warn when a new style is left out here.
    case TextStyle::Body: break;
  }
  return 9.75;
}

}  // namespace kv::help
