// The game's songs and their mix.
#include <map>

#include "Song.h"

namespace kvmusic {

namespace {

// General MIDI programs (0-based) used below, by name.
enum Gm {
  // An unscoped enum, so the names convert to the plain int fields of SongDef and LetterStyle
  // without a cast. The values count from 0, while printed General MIDI lists often count from 1:
  // the acoustic bass, 33 in such a list, is 32 here. Bass, Harm and Drums are scoped enums, so
  // Bass::Rock and Drums::Rock can stand beside these names without a clash.
  Piano = 0, EPiano = 4, Clav = 7, Celesta = 8, Glock = 9, Vibes = 11, Marimba = 12, Tubular = 14,
  DrawOrgan = 16, PercOrgan = 17, RockOrgan = 18, Nylon = 24, Steel = 25, JazzGtr = 26, CleanGtr = 27,
  Overdrive = 29, Distortion = 30, AcBass = 32, FingerBass = 33, PickBass = 34, Fretless = 35, Slap = 36,
  SynBass1 = 38, SynBass2 = 39, Cello = 42, Harp = 46, Timpani = 47, Strings = 48, SlowStrings = 49,
  SynStrings = 50, Choir = 52, Oohs = 53, Trumpet = 56, Horn = 60, Brass = 61, SynBrass = 62, Alto = 65,
  Tenor = 66, Oboe = 68, Clarinet = 71, Flute = 73, PanFlute = 75, Ocarina = 79, SquareLead = 80,
  SawLead = 81, Calliope = 82, Charang = 84, VoiceLead = 85, FifthsLead = 86, BassLead = 87,
  NewAge = 88, WarmPad = 89, PolySynth = 90, ChoirPad = 91, BowedPad = 92, MetalPad = 93, HaloPad = 94,
  SweepPad = 95, Crystal = 98, Atmosphere = 99, Brightness = 100, Echoes = 102, SciFi = 103, TinkleBell = 112
};

}  // namespace

// Each row fills SongDef by position, so it must follow the order of the struct's fields; a field
// added in the middle would shift the values behind it. The five programs are lead, second lead,
// pad, bass and harmony. After the form come chordBars, density, swing, sevenths, progLen, reverb,
// leap, canon and the section changes. The Futury row thus asks for one bar per chord, density 2,
// no swing, sevenths, a four-chord loop, reverb 90, no octave leaps and no canon.
std::vector<SongDef> Songs() {
  // The file names are also the keys of the table in MixDb, so a new or renamed song needs its
  // entry there too. Only the suite has a letters list: its C transposes by 5 at 1.15 times the
  // tempo, 84 * 1.15 = 96.6 bpm, led by the trumpet, while D and K keep the song's lead through
  // -1. All three set useDrums, so Drums::None there is a choice and not a blank.
  return {
      {"Futury.mid", 200, 101, 62, Mode::Dorian, 108, k44, SawLead, VoiceLead, WarmPad, SynBass1, Crystal, Harm::Arp16,
       Bass::Pulse8, Drums::Electro, "IAABACBAO", 1, 2, false, true, 4, 90, 0.0, false, {}},
      {"Discoer.mid", 88, 202, 57, Mode::Aeolian, 118, k44, SynBrass, SquareLead, SynStrings, SynBass2, EPiano, Harm::Comp,
       Bass::Octaves, Drums::Disco, "IABAO", 1, 2, false, true, 4, 60, 0.0, false, {}},
      {"Kreswack.mid", 184, 303, 55, Mode::Mixolydian, 96, k44, PercOrgan, Tenor, PolySynth, FingerBass, CleanGtr, Harm::Strum,
       Bass::Rock, Drums::Rock, "IABABCAO", 1, 1, false, false, 4, 70, 0.0, false, {}},
      {"Metaly.mid", 84, 404, 52, Mode::Aeolian, 116, k44, Overdrive, Distortion, MetalPad, PickBass, Distortion, Harm::Pad,
       Bass::Rock, Drums::Rock, "IABAO", 1, 2, false, false, 4, 55, 0.0, false, {}},
      {"Psycho.mid", 218, 505, 54, Mode::HarmonicMinor, 76, k44, Atmosphere, Echoes, SweepPad, SynBass2, Celesta, Harm::Arp8,
       Bass::Whole, Drums::Ambient, "IAKBADBAO", 2, 1, false, false, 4, 110, 0.1, false, {}},
      {"Bbfunk.mid", 103, 606, 58, Mode::Dorian, 100, k44, Brass, Alto, WarmPad, Slap, Clav, Harm::Skank, Bass::Funk,
       Drums::Funk, "IABABO", 1, 3, false, true, 4, 50, 0.0, false, {}},
      {"Octavio.mid", 272, 707, 60, Mode::Ionian, 90, k44, Piano, Strings, SlowStrings, AcBass, Harp, Harm::Arp8, Bass::Ballad,
       Drums::Brush, "IAABKBACAO", 1, 1, false, true, 4, 80, 0.35, false, {}},
      {"Guit.mid", 154, 808, 57, Mode::Ionian, 92, k34, Nylon, Flute, WarmPad, FingerBass, Steel, Harm::Arp8, Bass::Waltz,
       Drums::Brush, "IABABAO", 1, 1, false, false, 4, 70, 0.0, false, {}},
      {"Ksonger.mid", 140, 909, 53, Mode::Ionian, 84, k44, Oohs, Flute, NewAge, Fretless, EPiano, Harm::Arp8, Bass::Ballad,
       Drums::Ambient, "IABABAO", 1, 1, false, true, 4, 95, 0.0, false, {}},
      {"5chorder.mid", 190, 1010, 63, Mode::Lydian, 72, k44, EPiano, Vibes, PolySynth, AcBass, Harp, Harm::Arp8, Bass::Halves,
       Drums::Ambient, "IABAO", 1, 1, false, true, 5, 90, 0.0, false, {}},
      {"Depresso.mid", 201, 1111, 50, Mode::Aeolian, 66, k34, Cello, Clarinet, SlowStrings, AcBass, Piano, Harm::Arp8,
       Bass::Waltz, Drums::None, "IAABKABAO", 2, 0, false, false, 4, 100, 0.0, false, {}},
      {"Unicopy.mid", 244, 1212, 59, Mode::Dorian, 104, k44, Vibes, Marimba, HaloPad, SynBass1, Celesta, Harm::Bells,
       Bass::Halves, Drums::Electro, "IABABKCAO", 2, 1, false, true, 4, 85, 0.0, true, {}},
      {"Hiway.mid", 148, 1313, 62, Mode::Mixolydian, 126, k44, CleanGtr, SawLead, PolySynth, PickBass, Steel, Harm::Strum,
       Bass::Pulse8, Drums::Rock, "IABABCAO", 1, 2, false, false, 4, 60, 0.0, false, {}},
      {"Kresman.mid", 184, 1414, 55, Mode::Dorian, 98, k44, Alto, Horn, DrawOrgan, FingerBass, JazzGtr, Harm::Comp, Bass::Walk,
       Drums::Swing, "IABABCAO", 1, 2, true, true, 4, 65, 0.0, false, {}},
      {"16song.mid", 192, 1616, 57, Mode::Aeolian, 116, k44, Charang, FifthsLead, HaloPad, SynBass1, BassLead, Harm::Arp16,
       Bass::Synth16, Drums::Electro, "IAABACABO", 1, 3, false, false, 4, 80, 0.0, false, {}},
      {"Kalvsuite.mid", 303, 1717, 60, Mode::Lydian, 84, k44, Horn, Oboe, Strings, AcBass, Harp, Harm::Arp8, Bass::Ballad,
       Drums::None, "IAABKCCDABO", 1, 1, false, true, 4, 100, 0.1, false,
       {{'C', 5, 1.15, Trumpet, Drums::Ambient, true}, {'D', -3, 0.85, -1, Drums::None, true}, {'K', 0, 0.9, -1, Drums::None, true}}},
      {"Mystery.mid", 230, 1818, 61, Mode::Phrygian, 70, k44, PanFlute, Ocarina, BowedPad, Fretless, Vibes, Harm::Bells,
       Bass::Whole, Drums::Toms, "IAKABDABO", 2, 0, false, false, 4, 115, 0.0, false, {}},
      {"Grock.mid", 152, 1919, 52, Mode::Aeolian, 112, k44, Overdrive, RockOrgan, ChoirPad, PickBass, CleanGtr, Harm::Strum,
       Bass::Rock, Drums::Rock, "IABABCAO", 1, 2, false, false, 4, 60, 0.0, false, {}},
      {"Kweirder.mid", 120, 2020, 60, Mode::LydianDominant, 88, k54, SciFi, Calliope, Atmosphere, SynBass2, Glock, Harm::Arp8,
       Bass::Halves, Drums::Electro, "IABKAO", 1, 1, false, false, 4, 105, 0.15, false, {}},
      {"Metweird.mid", 84, 2121, 53, Mode::PhrygianDominant, 100, k68, Tubular, Distortion, MetalPad, SynBass1, TinkleBell,
       Harm::Bells, Bass::Whole, Drums::Toms, "IABAO", 1, 2, false, false, 4, 100, 0.0, false, {}},
      {"Newbb.mid", 173, 2222, 56, Mode::Mixolydian, 138, k44, Trumpet, Alto, Brass, AcBass, JazzGtr, Harm::Comp, Bass::Walk,
       Drums::Swing, "IABABCAO", 0, 2, true, true, 4, 55, 0.0, false, {}},
  };
}

// Finds the level by exact file name, extension included and case respected, so a full path
// matches nothing. The table runs from -5.4 to 3.9 dB, as amplitude factors about 0.54 to 1.57.
double MixDb(const std::string& file) {
  // Built at the first call and kept for the later ones.
  static const std::map<std::string, double> mix = {
      {"16song.mid", 0.0},   {"5chorder.mid", -0.4}, {"Bbfunk.mid", 0.7},   {"Depresso.mid", 1.8},
      {"Discoer.mid", 0.8},  {"Futury.mid", -2.9},   {"Grock.mid", 1.2},    {"Guit.mid", 1.4},
      {"Hiway.mid", 0.2},    {"Kalvsuite.mid", -5.4}, {"Kresman.mid", -1.4}, {"Kreswack.mid", 0.2},
      {"Ksonger.mid", 0.9},  {"Kweirder.mid", 3.4},  {"Metaly.mid", 3.3},   {"Metweird.mid", 2.6},
      {"Mystery.mid", 1.3},  {"Newbb.mid", -0.8},    {"Octavio.mid", -2.8}, {"Psycho.mid", 3.9},
      {"Unicopy.mid", 0.7}};
  const auto it = mix.find(file);
  // An unknown name gets 0 dB, just like a song listed at 0.0, so the caller cannot tell a missing
  // entry from one that needs no change.
  return it == mix.end() ? 0.0 : it->second;
}

}  // namespace kvmusic
