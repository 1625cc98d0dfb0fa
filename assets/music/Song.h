// The description of a song: key, mode, tempo, metre, instruments, form and
// groove, and its own seed. The table of the game's songs is Songs().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MidiFile.h"

namespace kvmusic {

enum class Mode { Ionian, Dorian, Phrygian, Lydian, Mixolydian, Aeolian, HarmonicMinor, LydianDominant, PhrygianDominant };
enum class Bass { Whole, Halves, Pulse8, Octaves, Funk, Walk, Rock, Ballad, Waltz, Synth16 };
enum class Harm { None, Pad, Arp8, Arp16, Comp, Strum, Skank, Bells };
enum class Drums { None, Ambient, Electro, Disco, Rock, Funk, Swing, Brush, Toms };

struct Meter {
  int beats;      // beats per bar
  int beatTicks;  // ticks per beat
  int num, den;   // as written
  int BarTicks() const { return beats * beatTicks; }
};
constexpr Meter k44{4, kPpq, 4, 4};
constexpr Meter k34{3, kPpq, 3, 4};
constexpr Meter k54{5, kPpq, 5, 4};
constexpr Meter k68{2, kPpq * 3 / 2, 6, 8};

// What one section letter changes (the suite moves through keys and tempos).
struct LetterStyle {
  char letter;
  int transpose;
  double tempoMul;
  int lead;      // -1: the song's
  Drums drums;   // used when useDrums
  bool useDrums;
};

struct SongDef {
  const char* file;
  int seconds;
  std::uint32_t seed;
  int root;  // MIDI note of the tonic, around middle C
  Mode mode;
  double bpm;
  Meter meter;
  int lead, lead2, pad, bass, harmInstr;  // General MIDI programs (harmInstr -1: none)
  Harm harm;
  Bass bassStyle;
  Drums drums;
  const char* form;
  int chordBars;   // bars per chord: 1, 2, or 0 for two chords a bar
  int density;     // melody busyness 0..3
  bool swing;
  bool sevenths;
  int progLen;     // 4, or 5 for a five-chord loop
  int reverb;
  double leap;     // chance of an octave leap in the tune
  bool canon;      // the second voice answers the tune a beat later
  std::vector<LetterStyle> letters;
};

// The game's songs, by file name.
std::vector<SongDef> Songs();

// The mix: each song's level in dB so that the songs sound about equally loud
// one after the other (measured on the General MIDI sound font).
double MixDb(const std::string& file);

}  // namespace kvmusic
