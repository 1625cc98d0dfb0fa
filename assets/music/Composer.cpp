/*
 * Composes a seeded song from a SongDef and writes it as a MIDI file. ComposeSong builds one
 * Composer, which first turns the form into timed sections with chords, then adds the tracks,
 * renders the sections in order and closes with a held chord. Melody, harmony, bass and drums work
 * in scale degrees or drum keys and reach the file through Play, which applies swing, the
 * section's loudness and a small velocity jitter. They share one random stream, so adding,
 * removing or reordering a draw changes what follows for a given seed. Tunes, chord voicing and
 * loudness carry over between sections, so these must be rendered in sequence.
 */
#include "Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "MidiFile.h"

namespace kvmusic {

namespace {

// --- a small seeded random source ---------------------------------------------
class Rng {
 public:
  // A xorshift state of zero would stay zero for good, so the added constant gives seed 0 a usable
  // start. The first eight values are thrown away to mix nearby seeds apart.
  explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {
    for (int i = 0; i < 8; ++i) Next();
  }
  std::uint64_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  // Gives 0..n-1. For n of zero or less it returns 0 without drawing, so the stream does not
  // advance.
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // Keeps the top 53 bits, as many as a double's mantissa holds, and scales them by 2^-53, so the
  // result lies in [0, 1). Chance(0) is therefore never true and Chance(1) always is.
  double Real() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  bool Chance(double p) { return Real() < p; }
  // The vector must not be empty: Below(0) gives 0 and element 0 would still be read. An entry
  // listed twice is twice as likely, which the rhythm and step tables rely on.
  template <class T>
  const T& Pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(Below(static_cast<int>(v.size())))]; }

 private:
  std::uint64_t s_;
};

// Semitones above the root for the seven degrees. Pitch indexes this with 0..6, so each mode needs
// exactly seven entries.
std::vector<int> Scale(Mode m) {
  switch (m) {
    case Mode::Ionian: return {0, 2, 4, 5, 7, 9, 11};
    case Mode::Dorian: return {0, 2, 3, 5, 7, 9, 10};
    case Mode::Phrygian: return {0, 1, 3, 5, 7, 8, 10};
    case Mode::Lydian: return {0, 2, 4, 6, 7, 9, 11};
    case Mode::Mixolydian: return {0, 2, 4, 5, 7, 9, 10};
    case Mode::Aeolian: return {0, 2, 3, 5, 7, 8, 10};
    case Mode::HarmonicMinor: return {0, 2, 3, 5, 7, 8, 11};
    case Mode::LydianDominant: return {0, 2, 4, 6, 7, 9, 10};
    case Mode::PhrygianDominant: return {0, 1, 4, 5, 7, 8, 10};
  }
  return {0, 2, 4, 5, 7, 9, 11};
}

// Progressions that sound well in each mode, as scale degrees 0..6.
std::vector<std::vector<int>> Progressions(Mode m, int len) {
  // Any length other than 5 falls through to the four-chord pools below. LetterBars makes the same
  // split, so sections stay a whole number of progressions long when there is one chord per bar.
  if (len == 5) {
    switch (m) {
      case Mode::Ionian:
      case Mode::Lydian:
        return {{0, 5, 1, 3, 4}, {0, 3, 5, 1, 4}, {0, 2, 5, 3, 4}, {0, 4, 5, 2, 3}};
      default:
        return {{0, 5, 2, 3, 4}, {0, 3, 6, 2, 5}, {0, 6, 5, 3, 4}};
    }
  }
  switch (m) {
    case Mode::Ionian:
      return {{0, 5, 3, 4}, {0, 3, 5, 4}, {0, 4, 5, 3}, {0, 2, 3, 4}, {5, 3, 0, 4}, {0, 3, 0, 4}, {3, 4, 2, 5}, {0, 1, 3, 4}};
    case Mode::Dorian:
      return {{0, 3, 0, 3}, {0, 6, 3, 0}, {0, 3, 6, 4}, {0, 2, 3, 6}, {0, 6, 2, 3}, {3, 0, 6, 0}};
    case Mode::Phrygian:
      return {{0, 1, 0, 6}, {0, 1, 6, 5}, {0, 5, 1, 0}, {0, 6, 5, 1}};
    case Mode::Lydian:
      return {{0, 1, 0, 1}, {0, 1, 4, 0}, {0, 1, 5, 4}, {0, 4, 1, 5}, {0, 2, 1, 0}};
    case Mode::Mixolydian:
      return {{0, 6, 3, 0}, {0, 3, 6, 0}, {0, 6, 4, 3}, {0, 4, 6, 3}, {3, 6, 0, 0}};
    case Mode::Aeolian:
      return {{0, 5, 2, 6}, {0, 3, 6, 2}, {0, 6, 5, 6}, {0, 5, 3, 4}, {0, 3, 4, 0}, {5, 6, 0, 0}, {0, 2, 3, 6}};
    case Mode::HarmonicMinor:
      return {{0, 3, 4, 0}, {0, 5, 3, 4}, {0, 5, 1, 4}, {3, 4, 0, 5}};
    case Mode::LydianDominant:
      return {{0, 1, 0, 6}, {0, 6, 1, 0}, {0, 4, 1, 6}, {0, 1, 4, 5}};
    case Mode::PhrygianDominant:
      return {{0, 1, 0, 1}, {0, 6, 1, 0}, {0, 5, 1, 0}, {0, 3, 1, 0}};
  }
  return {{0, 3, 4, 0}};
}

// --- the composer ----------------------------------------------------------------
struct MelNote {
  int onset;  // ticks from the start of the section
  int dur;
  // Degrees run on past the octave: 7 is the tonic one octave up and -1 the step below the tonic.
  int degree;  // scale degree, 0 = the tonic in the tune's octave
  int vel;
};

// A section's place in the song and the chords it runs over. Its start is in ticks from the start
// of the song, while note onsets inside it count from that start.
struct Section {
  char letter;
  int bars;
  std::uint32_t start;
  int transpose;
  double tempoMul;
  std::vector<int> chords;  // one scale degree per chord slot
};

class Composer {
 public:
  // The definition and the MIDI file are held by reference, so both must outlive the Composer.
  Composer(const SongDef& d, MidiFile& midi) : d_(d), m_(midi), rng_(d.seed), scale_(Scale(d.mode)) {}

  // The order is fixed: planning fills the sections that rendering reads, the tracks must exist
  // before notes go to them, and the final chord follows on from the last section's voicing and
  // transposition.
  bool Compose(const std::string& path) {
    PlanForm();
    SetUpTracks();
    for (std::size_t i = 0; i < sections_.size(); ++i) RenderSection(i);
    FinalChord();
    return m_.Write(path, endTick_);
  }

 private:
  // ----- form and tempo
  int LetterBars(char c) const {
    // A five-chord progression gives 10-bar phrases and 5-bar intro, outro and break; otherwise
    // these are 8 and 4 bars.
    const int phrase = d_.progLen == 5 ? 10 : 8;
    switch (c) {
      case 'I': case 'O': case 'K': return d_.progLen == 5 ? 5 : 4;
      default: return phrase;
    }
  }
  // Null when the song gives the letter no style of its own; callers then fall back to the song's
  // defaults. The pointer refers into the song definition.
  const LetterStyle* StyleOf(char c) const {
    for (const auto& l : d_.letters)
      if (l.letter == c) return &l;
    return nullptr;
  }
  double TempoMul(char c) const {
    const LetterStyle* s = StyleOf(c);
    return s ? s->tempoMul : 1.0;
  }

  // Settles the form, the tempo, the chords of each letter and the start tick of each section. The
  // form must not be empty, and its letters need an entry in prog_, since the chords are taken
  // modulo the progression's length.
  void PlanForm() {
    std::string form = d_.form;
    const double qpb = static_cast<double>(d_.meter.BarTicks()) / kPpq;
    auto seconds = [&](const std::string& f, double bpm) {
      double s = 0;
      // A section's length is its bars times quarters per bar, at the song's tempo scaled by the
      // letter's own multiplier.
      for (char c : f) s += LetterBars(c) * qpb * 60.0 / (bpm * TempoMul(c));
      return s + qpb * 60.0 / bpm;  // the final held chord
    };
    const double target = d_.seconds - 1.0;
    // Grow or shrink the middle of the form until the length is nearest at the
    // song's own tempo.
    const std::string fillers = "BACB";
    int guard = 0;
    // Sections are added until the length is within half an A section of the target, with at most
    // 40 additions. Counting happens in the test, so the first letter added is fillers[1], A,
    // followed by C, B, B and A again.
    while (seconds(form, d_.bpm) < target - 0.5 * LetterBars('A') * qpb * 60.0 / d_.bpm && guard++ < 40) {
      const char add = fillers[static_cast<std::size_t>(guard) % fillers.size()];
      // Inserted before the last letter, so the song keeps its ending.
      form.insert(form.size() - 1, 1, add);
    }
    // Removes the letter before the last one, so the opening and the ending stay, and stops at
    // three letters even if the song is still too long.
    while (form.size() > 3 && seconds(form, d_.bpm) > target + 0.5 * LetterBars('A') * qpb * 60.0 / d_.bpm) {
      form.erase(form.size() - 2, 1);
    }
    // Then fit the tempo so the song lasts its length.
    bpm_ = d_.bpm * seconds(form, d_.bpm) / target;
    // Progressions per letter, all different where the pool allows.
    auto pool = Progressions(d_.mode, d_.progLen);
    std::vector<std::vector<int>> used;
    // Every letter here gets a progression whether or not the form uses it, so the number of draws
    // does not depend on the form's length.
    for (char c : std::string("ABCDK")) {
      std::vector<int> p;
      // Eight tries to find an unused progression, then a repeat is accepted. A pool of four
      // cannot serve five letters without one, so an endless search would hang.
      for (int tries = 0; tries < 8; ++tries) {
        p = rng_.Pick(pool);
        if (std::find(used.begin(), used.end(), p) == used.end()) break;
      }
      used.push_back(p);
      prog_[c] = p;
    }
    prog_['I'] = prog_['A'];
    prog_['O'] = prog_['A'];
    std::uint32_t t = 0;
    for (char c : form) {
      Section s;
      s.letter = c;
      s.bars = LetterBars(c);
      s.start = t;
      const LetterStyle* st = StyleOf(c);
      s.transpose = st ? st->transpose : 0;
      s.tempoMul = st ? st->tempoMul : 1.0;
      const auto& p = prog_[c];
      // With chordBars at 0 there are two chords per bar. Otherwise the division rounds up, so a
      // short last slot still has a chord: 5 bars at 2 bars per chord give 3 slots.
      const int slots = d_.chordBars == 0 ? s.bars * 2 : (s.bars + d_.chordBars - 1) / d_.chordBars;
      for (int k = 0; k < slots; ++k) s.chords.push_back(p[static_cast<std::size_t>(k) % p.size()]);
      if (c == 'I' && d_.chordBars != 0) {
        // A gentle start: the tonic, then the progression's close.
        s.chords.front() = 0;
      }
      // The outro ends on the tonic whatever the progression says, so that it leads into the final
      // tonic chord.
      if (c == 'O') s.chords.back() = 0;
      sections_.push_back(s);
      t += static_cast<std::uint32_t>(s.bars * d_.meter.BarTicks());
    }
    // The final chord gets one bar of its own after the last section, and the file ends with that
    // bar.
    finalStart_ = t;
    endTick_ = t + static_cast<std::uint32_t>(d_.meter.BarTicks());
  }

  // ----- tracks
  void SetUpTracks() {
    m_.AddTrack(d_.file, 0);  // conductor
    // Time signature event: the denominator is stored as a power of two, 3 for eighths and 2 for
    // quarters. The metronome clicks every 36 clocks, a dotted quarter, in eighth-note meters and
    // every 24, a quarter, otherwise.
    m_.Meta(0, 0, 0x58, {static_cast<std::uint8_t>(d_.meter.num), static_cast<std::uint8_t>(d_.meter.den == 8 ? 3 : 2),
                         static_cast<std::uint8_t>(d_.meter.den == 8 ? 36 : 24), 8});
    // Halving the exponent's weight matches that curve: a mix of -12 dB gives a gain of about
    // 0.50, so a volume of 100 is written as 50.
    const double gain = std::pow(10.0, MixDb(d_.file) / 40.0);  // channel volume is 40 log10 in dB
    auto add = [&](const char* name, int ch, int program, int vol, int pan, int chorus) {
      const int tr = m_.AddTrack(name, ch);
      // Channel 9 is the General MIDI percussion channel when counted from 0, so it gets no
      // melodic program.
      if (ch != 9) m_.Program(tr, 0, program);
      m_.Control(tr, 0, 7, static_cast<int>(std::lround(vol * gain)));
      m_.Control(tr, 0, 10, pan);
      m_.Control(tr, 0, 91, d_.reverb);
      m_.Control(tr, 0, 93, chorus);
      // Expression starts full here; the last section lowers it for the fade without touching the
      // mix volume.
      m_.Control(tr, 0, 11, 127);
      return tr;
    };
    arpSeed_ = rng_.Below(3);
    lead_ = add("Melody", 0, d_.lead, 100, 64, 20);
    lead2_ = add("Counter melody", 1, d_.lead2, 88, 44 + rng_.Below(40), 30);
    pad_ = add("Harmony", 2, d_.pad, 72, 64, 60);
    bass_ = add("Bass", 3, d_.bass, 100, 64, 0);
    // Without an accompaniment harmTr_ stays -1, which RenderHarmony and FinalChord test before
    // playing on it.
    if (d_.harm != Harm::None && d_.harmInstr >= 0) harmTr_ = add("Accompaniment", 4, d_.harmInstr, 78, 30 + rng_.Below(68), 40);
    // A letter may bring its own drums to a song that has none, so the track is also needed when
    // just one section uses it.
    if (d_.drums != Drums::None || HasLetterDrums()) drumTr_ = add("Drums", 9, 0, 92, 64, 0);
    for (const auto& l : d_.letters)
      if (l.lead >= 0) altLead_ = add("Solo", 5, l.lead, 96, 70, 30);
  }
  bool HasLetterDrums() const {
    for (const auto& l : d_.letters)
      if (l.useDrums && l.drums != Drums::None) return true;
    return false;
  }

  // ----- pitches
  int Pitch(int degree, int octaveBase, int transpose) const {
    // Rounding down rather than towards zero keeps the index in 0..6 for negative degrees. Degree
    // -1 gives octave -1 and index 6, which in Ionian is -12 + 11, one semitone under the base.
    const int oct = static_cast<int>(std::floor(degree / 7.0));
    const int idx = degree - oct * 7;
    return octaveBase + transpose + 12 * oct + scale_[static_cast<std::size_t>(idx)];
  }
  static bool IsChordTone(int degree, int chord, bool seventh) {
    // The second modulo brings negative differences into 0..6. Steps 0, 2, 4 and 6 above the
    // chord's degree are its root, third, fifth and seventh.
    const int rel = ((degree - chord) % 7 + 7) % 7;
    return rel == 0 || rel == 2 || rel == 4 || (seventh && rel == 6);
  }
  // Searches outwards, trying the side of the bias first at each distance; a bias of 0 counts as
  // up. A triad tone is at most one step away, so the bias decides ties: over chord 0, degree 1
  // goes to 2 with an upward bias and to 0 with a downward one.
  static int NearestChordTone(int degree, int chord, int bias) {
    for (int dist = 0; dist < 4; ++dist) {
      const int a = degree + (bias >= 0 ? dist : -dist);
      const int b = degree - (bias >= 0 ? dist : -dist);
      if (IsChordTone(a, chord, false)) return a;
      if (IsChordTone(b, chord, false)) return b;
    }
    return degree;
  }
  int ChordAt(const Section& s, int tickInSection) const {
    // The tick counts from the start of the section, not of the song. With two bars per chord, a
    // tick in bar index 5 falls in slot 2.
    const int bar = tickInSection / d_.meter.BarTicks();
    int slot;
    if (d_.chordBars == 0)
      slot = bar * 2 + ((tickInSection % d_.meter.BarTicks()) >= d_.meter.BarTicks() / 2 ? 1 : 0);
    else
      slot = bar / d_.chordBars;
    // Ticks at or past the section's end take its last chord. The chord list must hold at least
    // one entry for the range to be valid.
    slot = std::clamp(slot, 0, static_cast<int>(s.chords.size()) - 1);
    return s.chords[static_cast<std::size_t>(slot)];
  }
  std::uint32_t Swing(std::uint32_t t) const {
    if (!d_.swing) return t;
    const std::uint32_t half = kPpq / 2;
    // An off-beat eighth moves from half to two thirds of the quarter, since 1/2 + 1/6 = 2/3,
    // which gives the triplet feel. Sixteenths and other positions stay where they are.
    if (t % kPpq == half) return t + kPpq / 6;
    return t;
  }
  // The path for every note, drum hits included. Each call takes one random draw for the velocity,
  // so even one extra note shifts the random choices after it.
  void Play(int tr, std::uint32_t t, std::uint32_t dur, int pitch, int vel) {
    const std::uint32_t a = Swing(t);
    std::uint32_t b = Swing(t + dur);
    // Swing can push a short note's start past its end. With 480 ticks per quarter, a 60-tick note
    // at 240 would start at 320 and end at 300; it gets half its length instead and ends at 350.
    if (b <= a + 10) b = a + std::max<std::uint32_t>(dur / 2, 20);
    // An offset of -4..4, added after the section's loudness, so the jitter stays the same size in
    // quiet sections.
    const int human = rng_.Below(9) - 4;
    m_.Note(tr, a, b - a, pitch, static_cast<int>(vel * dyn_) + human);
  }

  // ----- melody
  // One bar of rhythm as (onset, length) pairs; negative length is a rest.
  std::vector<std::pair<int, int>> BarRhythm(int density, bool closing) {
    // The bar is filled with randomly picked cells, each a list of lengths that runs on from the
    // last. Repeated cells raise the odds of a plain rhythm. In eighth-note meters a beat is three
    // eighths, hence the separate cells.
    const Meter& mt = d_.meter;
    const int b = mt.beatTicks;
    std::vector<std::vector<int>> cells;
    if (mt.den == 8) {
      const int e = b / 3;
      switch (density) {
        case 0: cells = {{b}, {b}, {2 * e, e}, {-e, 2 * e}}; break;
        case 1: cells = {{b}, {2 * e, e}, {e, e, e}, {-e, 2 * e}}; break;
        default: cells = {{e, e, e}, {2 * e, e}, {e, 2 * e}, {e / 2, e / 2, e, e}}; break;
      }
    } else {
      const int h = b / 2, q = b / 4;
      switch (density) {
        case 0: cells = {{b}, {b}, {2 * b}, {-h, h}, {h + q, q}, {-b}}; break;
        case 1: cells = {{b}, {h, h}, {h + q, q}, {-h, h}, {2 * b}, {h, h}}; break;
        case 2: cells = {{h, h}, {h, h}, {h + q, q}, {q, q, h}, {b}, {-h, h}}; break;
        default: cells = {{q, q, q, q}, {h, q, q}, {q, q, h}, {h, h}, {-q, q, h}, {h + q, q}}; break;
      }
    }
    std::vector<std::pair<int, int>> out;
    int t = 0;
    const int bar = mt.BarTicks();
    while (t < bar) {
      // A closing bar becomes one held note from the first cell boundary in its second half, so
      // the phrase comes to rest.
      if (closing && t >= bar / 2) {
        out.push_back({t, bar - t});
        break;
      }
      auto c = rng_.Pick(cells);
      int span = 0;
      for (int v : c) span += std::abs(v);
      // A cell that would cross the bar line is replaced by one note for the time left: a two-beat
      // cell drawn with one beat to go becomes a one-beat note.
      if (t + span > bar) c = {bar - t};
      for (int v : c) {
        if (v > 0) out.push_back({t, v});
        t += std::abs(v);
      }
    }
    // A bar may have drawn nothing but rests; callers get at least one note, here a full-bar one.
    if (out.empty()) out.push_back({0, bar});
    return out;
  }

  // A two-bar motif: rhythm and a contour of scale degrees over the section's chords.
  // The busyness of the tune in a section: the second theme and the bridge
  // contrast with the first.
  int DensityFor(char letter) const {
    // B moves one level away from the song's density, for example 1 to 2 and 2 to 1. The break is
    // sparse whatever the song's density.
    const int d = d_.density;
    switch (letter) {
      case 'B': return d >= 2 ? d - 1 : d + 1;
      case 'D': return std::max(0, d - 1);
      case 'K': return 0;
      default: return d;
    }
  }

  // Walks through the scale from startDegree, one step per rhythm note. Onsets come out relative
  // to the section, offset included, because the chord under each note is looked up by that tick.
  std::vector<MelNote> MakeMotif(const Section& s, int offset, bool cadence, int startDegree) {
    std::vector<MelNote> notes;
    const int bar = d_.meter.BarTicks();
    int cur = startDegree;
    int dir = rng_.Chance(0.5) ? 1 : -1;
    for (int half = 0; half < 2; ++half) {
      auto rh = BarRhythm(DensityFor(s.letter), cadence && half == 1);
      for (auto [on, len] : rh) {
        const int tick = offset + half * bar + on;
        const int chord = ChordAt(s, tick);
        const bool strong = on % d_.meter.beatTicks == 0;
        // The end of a cadence lands on a chord tone. Over the tonic chord it goes on to the
        // nearer of 0 and 7: from 4 it takes 7, from 2 it takes 0.
        if (cadence && half == 1 && on >= bar / 2) {
          cur = NearestChordTone(cur, chord == 0 ? 0 : chord, 0);
          if (chord == 0) cur = (std::abs(cur - 7) < std::abs(cur) ? 7 : 0);
        } else if (strong) {
          // On a beat the line moves 0 to 2 degrees in its direction and then settles on a chord
          // tone. Notes between beats are free to pass through other degrees.
          cur = NearestChordTone(cur + dir * rng_.Below(3), chord, dir);
        } else {
          // Four of the seven entries are one step onwards, so the line mostly moves by step, with
          // a chance of a skip, a repeat or a step back.
          const int step = rng_.Pick(std::vector<int>{1, 1, 1, 2, 0, -1, 1});
          cur += dir * step;
        }
        // Seven degrees is an octave, so the leap keeps the chord tone. The range check below can
        // still move it: 5 becomes -2 and is then put at 0 or 1.
        if (d_.leap > 0 && strong && rng_.Chance(d_.leap)) cur += (cur < 5 ? 7 : -7);
        // Degrees are kept in 0..11, about an octave and a half. The direction turns inwards at
        // either edge, or the line would keep pressing against it.
        if (cur > 11) { cur = 11 - rng_.Below(2); dir = -1; }
        if (cur < 0) { cur = rng_.Below(2); dir = 1; }
        if (rng_.Chance(0.22)) dir = -dir;
        const int vel = strong ? 92 : 80;
        notes.push_back({tick, len, cur, vel});
      }
    }
    return notes;
  }

  // The motif again over other chords: the rhythm and the contour stay, the
  // strong notes move to the nearest tone of the chord now sounding.
  std::vector<MelNote> Vary(const std::vector<MelNote>& motif, const Section& s, int shift, bool ornament) {
    // Works on copies, so the motif can be varied again later from its plain form. Its onsets must
    // be relative to the motif's start, as shift is added to them.
    std::vector<MelNote> out;
    for (const auto& n : motif) {
      MelNote v = n;
      v.onset += shift;
      const int chord = ChordAt(s, v.onset);
      if (v.onset % d_.meter.beatTicks == 0) v.degree = NearestChordTone(v.degree, chord, 1);
      if (ornament && v.dur >= d_.meter.beatTicks && rng_.Chance(0.5)) {
        // A long note becomes a turn: the note, its upper neighbour, the note.
        const int third = v.dur / 4;
        // The turn splits the note into a quarter, a quarter and the remaining half, so 400 ticks
        // become 100, 100 and 200. The last part takes any rounding rest, which keeps the total
        // length.
        out.push_back({v.onset, third, v.degree, v.vel});
        out.push_back({v.onset + third, third, v.degree + 1, v.vel - 10});
        out.push_back({v.onset + 2 * third, v.dur - 2 * third, v.degree, v.vel - 4});
        continue;
      }
      out.push_back(v);
    }
    return out;
  }

  // Returns the letter's tune, composing it on the first visit and storing it in melodies_. Later
  // visits vary the stored tune without replacing it, so ornaments do not pile up.
  std::vector<MelNote> MelodyFor(const Section& s) {
    auto it = melodies_.find(s.letter);
    const bool again = it != melodies_.end();
    if (again) {
      // A section that comes back: its tune, ornamented now and then.
      std::vector<MelNote> tune = Vary(it->second, s, 0, rng_.Chance(0.6));
      return tune;
    }
    std::vector<MelNote> tune;
    const int bar = d_.meter.BarTicks();
    const int pairs = s.bars / 2;
    std::vector<MelNote> m1, m2;
    int start = 4 + rng_.Below(3);
    // The tune is built from two-bar motifs. Eight bars give a first motif, a second, the first
    // again and a cadence; ten bars put an ornamented second motif before the cadence, while four
    // bars have just the first motif and the cadence.
    for (int k = 0; k < pairs; ++k) {
      const int offset = k * 2 * bar;
      std::vector<MelNote> part;
      if (k == pairs - 1 && pairs > 1) {
        part = MakeMotif(s, offset, true, tune.empty() ? start : tune.back().degree);
      } else if (k % 2 == 0) {
        if (m1.empty()) {
          m1 = MakeMotif(s, 0, false, start);
          part = m1;
        } else {
          part = Vary(m1, s, offset, false);
        }
      } else {
        if (m2.empty()) {
          m2 = MakeMotif(s, offset, false, m1.empty() ? start : m1.back().degree);
          // The motif was made at its real place so that it fits the chords there. Taking the
          // offset off again makes it relative, as Vary expects; the first motif needs no such
          // step because it starts at 0.
          for (auto& n : m2) n.onset -= offset;
        }
        part = Vary(m2, s, offset, k > 2);
      }
      tune.insert(tune.end(), part.begin(), part.end());
    }
    if (s.bars % 2 == 1) {
      // An odd bar at the end: one long tone of the last chord.
      const int t = (s.bars - 1) * bar;
      tune.push_back({t, bar, NearestChordTone(tune.empty() ? 0 : tune.back().degree, ChordAt(s, t), 0), 84});
    }
    // No overlaps, a breath before each phrase.
    for (std::size_t i = 0; i + 1 < tune.size(); ++i) {
      const int gap = tune[i + 1].onset - tune[i].onset;
      // Cuts a note to the gap before the next and takes off 12 ticks more, but leaves at least
      // 30. A stored one-beat note that is followed by another thus falls just under a beat, so on
      // later visits ornaments go to longer notes.
      tune[i].dur = std::max(30, std::min(tune[i].dur, gap) - 12);
    }
    melodies_[s.letter] = tune;
    return tune;
  }

  // The octave is in semitones and velScale in percent. Transposition is applied here, so stored
  // tunes stay free of it and can return in a transposed section.
  void PlayTune(int tr, const std::vector<MelNote>& tune, const Section& s, int octave, int velScale) {
    for (const auto& n : tune) {
      const int p = Pitch(n.degree, d_.root + octave, s.transpose);
      Play(tr, s.start + static_cast<std::uint32_t>(n.onset), static_cast<std::uint32_t>(n.dur), p,
           n.vel * velScale / 100);
    }
  }

  // ----- harmony
  std::vector<int> ChordPitches(int chord, int transpose, int around) {
    // Builds the chord in each inversion from three starting heights and keeps the cheapest. It
    // also updates lastVoicing_, so each call affects the next.
    std::vector<int> pcs;
    for (int k : {0, 2, 4}) pcs.push_back(Pitch(chord + k, d_.root, transpose));
    if (d_.sevenths) pcs.push_back(Pitch(chord + 6, d_.root, transpose));
    // The voicing nearest the last one (smooth voice leading).
    std::vector<int> best;
    int bestCost = 1 << 30;
    for (int inv = 0; inv < static_cast<int>(pcs.size()); ++inv) {
      for (int base = around - 12; base <= around + 12; base += 12) {
        std::vector<int> v;
        for (std::size_t i = 0; i < pcs.size(); ++i) {
          // The inversion rotates which tone is lowest. Notes are only raised by octaves, first to
          // the base and then above the note before, so the voicing rises strictly.
          int p = pcs[(static_cast<std::size_t>(inv) + i) % pcs.size()];
          while (p < base) p += 12;
          while (!v.empty() && p <= v.back()) p += 12;
          v.push_back(p);
        }
        int cost = 0;
        // The cost is the sum of semitones the voices move. The number of voices is fixed for a
        // song, so the other branch serves the first chord, when there is no last voicing and
        // closeness to the centre decides.
        if (lastVoicing_.size() == v.size())
          for (std::size_t i = 0; i < v.size(); ++i) cost += std::abs(v[i] - lastVoicing_[i]);
        else
          cost = std::abs(v.front() - around) * 2;
        // A penalty rather than a ban, so some voicing is always found. Ionian, root 60, centre
        // 58, going from 67 71 74 to the tonic: 67 72 76 costs 3 but tops the limit of 74 and
        // becomes 103, so 64 67 72 wins with 9.
        if (v.back() > around + 16 || v.front() < around - 7) cost += 100;
        if (cost < bestCost) {
          bestCost = cost;
          best = v;
        }
      }
    }
    lastVoicing_ = best;
    return best;
  }

  void RenderHarmony(const Section& s, bool padOn, bool harmOn, int vel) {
    const int bar = d_.meter.BarTicks();
    const int slotTicks = d_.chordBars == 0 ? bar / 2 : bar * d_.chordBars;
    const int total = s.bars * bar;
    for (int t = 0, slot = 0; t < total; t += slotTicks, ++slot) {
      // The last slot is cut off at the section's end when the bars do not divide evenly by
      // chordBars.
      const int len = std::min(slotTicks, total - t);
      const int chord = s.chords[static_cast<std::size_t>(std::min<int>(slot, static_cast<int>(s.chords.size()) - 1))];
      const std::uint32_t at = s.start + static_cast<std::uint32_t>(t);
      // Voiced for every slot, even if the accompaniment is silent, so that the voice leading
      // stays continuous.
      const auto v = ChordPitches(chord, s.transpose, d_.root - 2);
      if (padOn)
        for (int p : v) Play(pad_, at, static_cast<std::uint32_t>(len - 10), p, vel * 62 / 100);
      if (!harmOn || harmTr_ < 0) continue;
      const int b = d_.meter.beatTicks;
      switch (d_.harm) {
        case Harm::Arp8:
        case Harm::Arp16: {
          const int step = d_.harm == Harm::Arp8 ? b / 2 : b / 4;
          std::vector<int> notes = v;
          // Adding the lowest note an octave up makes four notes from a triad and five from a
          // seventh chord.
          notes.push_back(v.front() + 12);
          const int n = static_cast<int>(notes.size());
          // The pattern changes every two chord slots, and arpSeed_ chooses where the cycle of
          // three begins.
          const int pattern = (slot / 2 + arpSeed_) % 3;  // up, up and down, leaping
          for (int k = 0, i = 0; k < len; k += step, ++i) {
            int idx = i % n;
            if (pattern == 1) {
              // The turning points are not repeated: with four notes the period is 6 and the
              // indices run 0 1 2 3 2 1.
              const int period = 2 * n - 2;
              const int ph = i % period;
              idx = ph < n ? ph : period - ph;
            } else if (pattern == 2) {
              // Steps of three share no factor with 4 or 5, so each note is reached before any
              // repeats: 0 3 2 1 for four notes, 0 3 1 4 2 for five.
              idx = (i * 3) % n;
            }
            const int accent = (k % b == 0) ? 10 : 0;
            Play(harmTr_, at + static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(step * 9 / 10),
                 notes[static_cast<std::size_t>(idx)], vel * 58 / 100 + accent);
          }
          break;
        }
        case Harm::Comp: {
          // Chords on the off-beats, a push before the next bar now and then.
          for (int k = 0; k < len; k += b) {
            const std::uint32_t on = at + static_cast<std::uint32_t>(k + b / 2);
            for (int p : v) Play(harmTr_, on, static_cast<std::uint32_t>(b / 3), p, vel * 55 / 100);
          }
          break;
        }
        case Harm::Strum: {
          // Strummed on each beat, the down-strums heavier.
          for (int k = 0, beat = 0; k < len; k += b, ++beat) {
            // Each string enters 12 ticks after the one before. With four notes the last starts at
            // 36 and lasts b - 40, so it still ends 4 ticks before the next beat. The heavy strum
            // marks the start of a chord slot, not of each bar.
            for (std::size_t i = 0; i < v.size(); ++i)
              Play(harmTr_, at + static_cast<std::uint32_t>(k + 12 * static_cast<int>(i)),
                   static_cast<std::uint32_t>(b - 40), v[i], vel * (beat == 0 ? 64 : 50) / 100);
          }
          break;
        }
        case Harm::Skank: {
          // Short funky stabs on a sixteenth grid.
          static const int grid[16] = {0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1};
          const int q = b / 4;
          // The grid restarts with each chord slot, so a half-bar slot in 4/4 plays just its first
          // eight steps.
          for (int k = 0, i = 0; k < len; k += q, ++i)
            if (grid[i % 16])
              for (int p : v) Play(harmTr_, at + static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(q / 2), p,
                                   vel * (i % 4 == 2 ? 60 : 48) / 100);
          break;
        }
        case Harm::Bells: {
          // A high chime of the chord's tones, one every two beats.
          for (int k = 0, i = 0; k < len; k += 2 * b, ++i)
            Play(harmTr_, at + static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(b * 2),
                 v[static_cast<std::size_t>(i) % v.size()] + 12, vel * 50 / 100);
          break;
        }
        case Harm::Pad:
          for (int p : v) Play(harmTr_, at, static_cast<std::uint32_t>(len - 10), p + 12, vel * 45 / 100);
          break;
        case Harm::None:
          break;
      }
    }
  }

  // ----- bass
  void RenderBass(const Section& s, int vel) {
    const int bar = d_.meter.BarTicks();
    const int b = d_.meter.beatTicks;
    // Two octaves below the root if that is at least 28, else one: root 60 gives 36, while root 50
    // would give 26 and takes 38.
    const int lo = d_.root - 24 < 28 ? d_.root - 12 : d_.root - 24;  // not below the bass's low E
    for (int barNo = 0; barNo < s.bars; ++barNo) {
      const int t0 = barNo * bar;
      const std::uint32_t at = s.start + static_cast<std::uint32_t>(t0);
      // Chord lookups take ticks from the section's start, whereas the note helper below takes an
      // offset within the bar; hence the t0 + k in one and plain k in the other.
      auto rootAt = [&](int tick) { return Pitch(ChordAt(s, tick), lo, s.transpose); };
      auto fifthAt = [&](int tick) { return Pitch(ChordAt(s, tick) + 4, lo, s.transpose); };
      const int r = rootAt(t0);
      const int f = fifthAt(t0);
      auto note = [&](int off, int len, int p, int v) {
        Play(bass_, at + static_cast<std::uint32_t>(off), static_cast<std::uint32_t>(len), p, vel * v / 100);
      };
      switch (d_.bassStyle) {
        case Bass::Whole:
          note(0, bar - 20, r, 90);
          break;
        case Bass::Halves:
          note(0, bar / 2 - 20, r, 92);
          // If the chord has not changed by the middle of the bar the fifth is played for
          // movement, otherwise the new root.
          note(bar / 2, bar / 2 - 20, rootAt(t0 + bar / 2) == r ? f : rootAt(t0 + bar / 2), 82);
          break;
        case Bass::Pulse8:
          for (int k = 0; k < bar; k += b / 2) note(k, b / 2 - 30, rootAt(t0 + k), k % b == 0 ? 90 : 74);
          break;
        case Bass::Octaves:
          for (int k = 0; k < bar; k += b / 2) note(k, b / 2 - 40, rootAt(t0 + k) + ((k / (b / 2)) % 2 ? 12 : 0), 88);
          break;
        case Bass::Funk: {
          // 2 is a long accented note, 1 a short one and 0 a rest. Bars shorter than 16 steps use
          // the front of the grid.
          static const int grid[16] = {2, 0, 0, 1, 0, 0, 1, 0, 2, 0, 1, 0, 0, 1, 0, 1};
          const int q = b / 4;
          for (int k = 0, i = 0; k < bar; k += q, ++i) {
            if (!grid[i % 16]) continue;
            int p = rootAt(t0 + k);
            if (i % 16 == 6 || i % 16 == 13) p += 12;
            // The seventh above the chord root, dropped an octave, is the scale step just below
            // that root and leads on into the next bar.
            if (i % 16 == 15) p = Pitch(ChordAt(s, t0 + k) + 6, lo, s.transpose) - 12;
            note(k, grid[i % 16] == 2 ? q * 2 - 20 : q - 20, p, grid[i % 16] == 2 ? 96 : 80);
          }
          break;
        }
        case Bass::Walk: {
          // The tick is held inside the section, so the last bar aims at the section's own last
          // chord rather than reading past its end.
          const int nextRoot = rootAt(std::min(t0 + bar, s.bars * bar - 1));
          const int chord = ChordAt(s, t0);
          int p = r;
          for (int k = 0, beat = 0; k < bar; k += b, ++beat) {
            // The line goes root, third, then fifths, some raised an octave, and ends a semitone
            // from the next root on the side it comes from: after 43 with 48 ahead it plays 47.
            if (beat == 0) p = r;
            else if (beat == d_.meter.beats - 1) p = nextRoot + (nextRoot > p ? -1 : 1);
            else p = Pitch(chord + (beat == 1 ? 2 : 4), lo, s.transpose) + (rng_.Chance(0.3) ? 12 : 0);
            note(k, b - 30, p, beat == 0 ? 92 : 80);
          }
          break;
        }
        case Bass::Rock:
          for (int k = 0; k < bar; k += b / 2) {
            const int beat = k / b;
            note(k, b / 2 - 30, (beat == 2 && (k % b)) ? f : rootAt(t0 + k), k % b == 0 ? 92 : 78);
          }
          break;
        case Bass::Ballad:
          note(0, b * 3 / 2 - 20, r, 90);
          note(b * 3 / 2, b / 2 - 20, f, 72);
          if (d_.meter.beats >= 4) note(2 * b, 2 * b - 20, rootAt(t0 + 2 * b), 84);
          break;
        case Bass::Waltz:
          note(0, b - 20, r, 92);
          for (int beat = 1; beat < d_.meter.beats; ++beat) note(beat * b, b - 40, beat % 2 ? f : r + 12, 70);
          break;
        case Bass::Synth16: {
          const int q = b / 4;
          for (int k = 0, i = 0; k < bar; k += q, ++i) {
            // Leaving out the second sixteenth of each beat gives a galloping pattern of one note,
            // a gap and two notes.
            if (i % 4 == 1) continue;
            note(k, q - 20, rootAt(t0 + k) + (i % 8 == 6 ? 12 : 0), i % 4 == 0 ? 90 : 66);
          }
          break;
        }
      }
    }
  }

  // ----- drums
  void Hit(std::uint32_t t, int key, int vel) { Play(drumTr_, t, 60, key, vel); }

  void RenderDrums(const Section& s, Drums style, int vel, bool fill) {
    // The track may be missing, and Hit does not check for it, so this test must come before any
    // hit.
    if (drumTr_ < 0 || style == Drums::None) return;
    const int bar = d_.meter.BarTicks();
    const int b = d_.meter.beatTicks;
    const int beats = d_.meter.beats;
    auto backbeat = [&](int beat) {
      if (beats == 4) return beat == 1 || beat == 3;
      if (beats == 3) return beat == 1;
      if (beats == 5) return beat == 1 || beat == 3;
      return beat == 1;
    };
    // The grid step is an eighth in both kinds of meter: a third of the beat in eighth-note
    // meters, half of it otherwise.
    const int sub = d_.meter.den == 8 ? b / 3 : b / 2;
    for (int barNo = 0; barNo < s.bars; ++barNo) {
      const std::uint32_t at = s.start + static_cast<std::uint32_t>(barNo * bar);
      const bool last = fill && barNo == s.bars - 1;
      // The regular pattern stops a beat early in a fill bar so that the two do not sound on top
      // of each other.
      const int body = last ? bar - b : bar;  // the last beat is the fill
      if (barNo == 0 && style != Drums::Ambient && style != Drums::Brush) Hit(at, 49, vel * 70 / 100);
      for (int k = 0; k < body; k += sub) {
        const std::uint32_t t = at + static_cast<std::uint32_t>(k);
        const int beat = k / b;
        const bool onBeat = k % b == 0;
        switch (style) {
          case Drums::Ambient:
            if (onBeat) Hit(t, 51, vel * (beat == 0 ? 55 : 42) / 100);
            if (onBeat && beat == 0) Hit(t, 36, vel * 60 / 100);
            if (!onBeat) Hit(t, 70, vel * 35 / 100);
            if (onBeat && backbeat(beat) && barNo % 2 == 1) Hit(t, 37, vel * 45 / 100);
            break;
          case Drums::Electro:
            if (onBeat && (beat % 2 == 0)) Hit(t, 36, vel * 85 / 100);
            if (onBeat && backbeat(beat)) Hit(t, 39, vel * 70 / 100);
            Hit(t, 42, vel * (onBeat ? 55 : 42) / 100);
            Hit(t + static_cast<std::uint32_t>(sub / 2), 42, vel * 30 / 100);
            if (k == bar - sub && barNo % 2 == 1) Hit(t, 36, vel * 60 / 100);
            break;
          case Drums::Disco:
            if (onBeat) Hit(t, 36, vel * 88 / 100);
            if (onBeat && backbeat(beat)) Hit(t, 39, vel * 72 / 100);
            Hit(t, onBeat ? 42 : 46, vel * (onBeat ? 45 : 60) / 100);
            break;
          case Drums::Rock:
            if (onBeat && (beat == 0 || beat == 2)) Hit(t, 36, vel * 90 / 100);
            if (!onBeat && beat == 1 && barNo % 2 == 1) Hit(t, 36, vel * 70 / 100);
            if (onBeat && backbeat(beat)) Hit(t, 38, vel * 85 / 100);
            Hit(t, 42, vel * (onBeat ? 62 : 48) / 100);
            break;
          case Drums::Funk: {
            const int q = b / 4;
            for (int j = 0; j < 2; ++j) {
              const std::uint32_t tt = t + static_cast<std::uint32_t>(j * q);
              // Position on a sixteenth grid that wraps at 16; each eighth step covers two of
              // them. On the third beat the second sixteenth is position 9, one of the faint ghost
              // notes on the snare.
              const int pos = (k + j * q) / q % 16;
              Hit(tt, 42, vel * (pos % 4 == 0 ? 60 : (pos % 2 ? 34 : 46)) / 100);
              if (pos == 0 || pos == 3 || pos == 10) Hit(tt, 36, vel * 86 / 100);
              if (pos == 4 || pos == 12) Hit(tt, 38, vel * 86 / 100);
              if (pos == 7 || pos == 9 || pos == 15) Hit(tt, 38, vel * 26 / 100);
            }
            break;
          }
          case Drums::Swing:
            if (onBeat) Hit(t, 51, vel * (beat % 2 ? 62 : 52) / 100);
            // The skipped ride note falls after every second beat. It is placed on the straight
            // eighth, and Play delays it if the song swings.
            if (!onBeat && beat % 2 == 1) Hit(t, 51, vel * 40 / 100);
            if (onBeat && backbeat(beat)) Hit(t, 44, vel * 50 / 100);
            if (onBeat) Hit(t, 36, vel * 30 / 100);
            if (!onBeat && rng_.Chance(0.12)) Hit(t, 38, vel * 38 / 100);
            break;
          case Drums::Brush:
            if (onBeat) Hit(t, 59, vel * 40 / 100);
            if (!onBeat) Hit(t, 69, vel * 30 / 100);
            if (onBeat && backbeat(beat)) Hit(t, 37, vel * 42 / 100);
            if (onBeat && beat == 0) Hit(t, 35, vel * 50 / 100);
            break;
          case Drums::Toms: {
            static const int toms[4] = {45, 47, 48, 50};
            if (onBeat && beat == 0) Hit(t, 41, vel * 70 / 100);
            if (!onBeat && rng_.Chance(0.35)) Hit(t, toms[rng_.Below(4)], vel * 48 / 100);
            if (onBeat && backbeat(beat)) Hit(t, 54, vel * 40 / 100);
            if (onBeat) Hit(t, 81, vel * 28 / 100);
            break;
          }
          case Drums::None:
            break;
        }
      }
      if (last) {
        // A fill down the toms into the next section.
        const std::uint32_t f0 = at + static_cast<std::uint32_t>(bar - b);
        static const int toms[4] = {50, 48, 47, 45};
        // Ambient and Brush fills have two hits and the others four, each 5 percent louder than
        // the one before, as in 60, 65, 70, 75.
        const int q = style == Drums::Ambient || style == Drums::Brush ? b / 2 : b / 4;
        for (int k = 0, i = 0; k < b; k += q, ++i)
          Hit(f0 + static_cast<std::uint32_t>(k), style == Drums::Brush ? 38 : toms[i % 4], vel * (60 + i * 5) / 100);
      }
    }
  }

  // ----- one section
  void RenderSection(std::size_t i) {
    // The reference stays valid because no section is added once PlanForm is done.
    const Section& s = sections_[i];
    const char c = s.letter;
    // A tempo event is written at the start and then only where the multiplier changes, since a
    // tempo holds until the next one.
    if (i == 0 || sections_[i - 1].tempoMul != s.tempoMul) m_.Tempo(s.start, bpm_ * s.tempoMul);
    const LetterStyle* st = StyleOf(c);
    const bool lastSection = i + 1 == sections_.size();
    double level = 0.85;
    bool padOn = true, harmOn = true, bassOn = true, drumsOn = d_.drums != Drums::None, leadOn = true;
    switch (c) {
      // The chance is drawn only if the song has drums other than Swing, because && stops early;
      // such songs therefore use one random number fewer here.
      case 'I': level = 0.62; leadOn = false; drumsOn = drumsOn && d_.drums != Drums::Swing && rng_.Chance(0.4); break;
      case 'A': level = 0.82; break;
      case 'B': level = 0.9; break;
      case 'C': level = 1.0; break;
      case 'D': level = 0.78; harmOn = rng_.Chance(0.5); break;
      case 'K': level = 0.6; bassOn = rng_.Chance(0.5); drumsOn = false; break;
      case 'O': level = 0.7; break;
      default: break;
    }
    Drums style = d_.drums;
    // The letter's own setting comes last and overrides the choices above, so it can bring drums
    // into the intro or the break, or silence a section.
    if (st && st->useDrums) {
      style = st->drums;
      drumsOn = style != Drums::None;
    }
    // Must be set before anything below plays, since Play scales each velocity by it.
    dyn_ = level;
    if (lastSection) {
      // The song fades through its last section.
      for (int tr : {lead_, lead2_, pad_, bass_, harmTr_, drumTr_, altLead_}) {
        if (tr < 0) continue;
        // Thirteen expression steps take each existing track from 127 down to 87. Nothing raises
        // it again, so the final chord sounds at that reduced level too.
        const int steps = 12;
        for (int k = 0; k <= steps; ++k)
          m_.Control(tr, s.start + static_cast<std::uint32_t>(k * s.bars * d_.meter.BarTicks() / steps), 11,
                     127 - 40 * k / steps);
      }
    }
    RenderHarmony(s, padOn, harmOn, 100);
    if (bassOn) {
      if (c == 'I') {
        // The bass comes in halfway through the introduction.
        Section late = s;
        const int half = s.bars / 2;
        late.start += static_cast<std::uint32_t>(half * d_.meter.BarTicks());
        late.bars = s.bars - half;
        // Drops the chords that passed before the bass enters, so slot 0 of the copy is the chord
        // at its new start. With 4 bars and one chord per bar, 2 chords go and 2 bars remain. At
        // least one chord is kept, which ChordAt needs.
        late.chords.erase(late.chords.begin(),
                          late.chords.begin() + std::min<int>(static_cast<int>(late.chords.size()) - 1,
                                                              d_.chordBars == 0 ? half * 2 : half / std::max(1, d_.chordBars)));
        RenderBass(late, 100);
      } else {
        RenderBass(s, 100);
      }
    }
    // A fill leads into another section, so the last one has none; the intro goes without as well.
    if (drumsOn) RenderDrums(s, style, 100, !lastSection && c != 'I');
    if (!leadOn) return;
    if (c == 'O' || c == 'K') {
      // The outro recalls the opening tune; the break lets the second voice
      // muse over the harmony, sparsely.
      Section copy = s;
      copy.letter = c == 'O' ? 'A' : 'K';
      // The tune of A is cut to the outro's length and its last note moved to a tone of the tonic
      // chord. If A has not been played, the other branch composes one over the outro's chords and
      // gives it to the second voice.
      if (c == 'O' && melodies_.count('A')) {
        auto tune = melodies_['A'];
        const int end = s.bars * d_.meter.BarTicks();
        std::vector<MelNote> cut;
        for (const auto& n : tune)
          if (n.onset < end) cut.push_back(n);
        if (!cut.empty()) cut.back().degree = NearestChordTone(cut.back().degree, 0, 0);
        PlayTune(lead_, Vary(cut, s, 0, false), s, 12, 84);
      } else {
        auto tune = MelodyFor(copy);
        std::vector<MelNote> sparse;
        // Every second note is left out while the others keep their onsets and lengths, so the
        // gaps become rests.
        for (std::size_t k = 0; k < tune.size(); k += 2) sparse.push_back(tune[k]);
        PlayTune(lead2_, sparse, s, 12, 70);
      }
      return;
    }
    const auto tune = MelodyFor(s);
    // The map starts a new letter at 0, so the first hearing counts as 1. Outro and break return
    // earlier and are not counted.
    const int heard = ++appearances_[c];
    int tr = lead_;
    // A solo instrument named for the letter takes precedence over the usual sharing of themes
    // between the two voices.
    if (st && st->lead >= 0) tr = altLead_;
    else if (c == 'B' || c == 'D') tr = lead2_;
    const int octave = (c == 'D') ? 0 : 12;
    PlayTune(tr, tune, s, octave, 100);
    if (c == 'C') {
      PlayTune(lead2_, tune, s, 0, 62);  // the climax doubles the tune an octave down
    } else if (heard >= 3 && tr == lead_ && !d_.canon) {
      // Heard twice already: now the second voice sings along a third below.
      std::vector<MelNote> thirds = tune;
      // Two scale degrees down rather than a fixed number of semitones, so the second voice stays
      // in the mode.
      for (auto& n : thirds) n.degree -= 2;
      PlayTune(lead2_, thirds, s, 12, 60);
    }
    if (d_.canon) {
      // The answer: the tune copied a beat later, an octave down, softer.
      std::vector<MelNote> echo = tune;
      for (auto& n : echo) n.onset += d_.meter.beatTicks;
      const int end = s.bars * d_.meter.BarTicks();
      std::vector<MelNote> kept;
      // Echo notes that would start after the section are dropped and those that run over its end
      // are shortened, so the answer does not spill into the next chords.
      for (auto n : echo)
        if (n.onset < end) {
          n.dur = std::min(n.dur, end - n.onset);
          kept.push_back(n);
        }
      PlayTune(tr == lead_ ? lead2_ : lead_, kept, s, 0, 64);
    }
  }

  // Holds the tonic for the bar after the last section, in that section's transposition. It is
  // voiced from the last chord, so the harmony moves smoothly into it.
  void FinalChord() {
    dyn_ = 0.66;
    const Section& s = sections_.back();
    const std::uint32_t len = static_cast<std::uint32_t>(d_.meter.BarTicks() - 60);
    const auto v = ChordPitches(0, s.transpose, d_.root - 2);
    for (int p : v) Play(pad_, finalStart_, len, p, 70);
    Play(bass_, finalStart_, len, Pitch(0, d_.root - 24 < 28 ? d_.root - 12 : d_.root - 24, s.transpose), 84);
    // In Lydian the tune ends on the fifth; other modes end on the tonic.
    Play(lead_, finalStart_, len, Pitch(d_.mode == Mode::Lydian ? 4 : 0, d_.root + 12, s.transpose), 70);
    if (harmTr_ >= 0) Play(harmTr_, finalStart_, len / 2, v.back() + 12, 60);
    if (drumTr_ >= 0) Hit(finalStart_, 51, 60);
  }

  const SongDef& d_;
  MidiFile& m_;
  Rng rng_;
  std::vector<int> scale_;
  std::vector<Section> sections_;
  // Progressions by section letter; sections with the same letter share one.
  std::map<char, std::vector<int>> prog_;
  // Each letter's tune as first composed, after trimming, in degrees and without transposition.
  std::map<char, std::vector<MelNote>> melodies_;
  std::map<char, int> appearances_;
  // The last chord voicing, carried across sections; empty until the first chord.
  std::vector<int> lastVoicing_;
  // The fitted tempo. Length is inversely proportional to tempo, so a form that lasts 66 seconds
  // at 100 bpm is played at 110 to fill 60.
  double bpm_ = 100;
  // Loudness factor of the section being rendered; Play applies it to every note.
  double dyn_ = 1;
  std::uint32_t finalStart_ = 0, endTick_ = 0;
  // Track numbers, with -1 for a track the song does not have.
  int lead_ = -1, lead2_ = -1, pad_ = -1, bass_ = -1, harmTr_ = -1, drumTr_ = -1, altLead_ = -1;
  int arpSeed_ = 0;
};

}  // namespace

// The result is that of writing the file. The random stream starts from the song's seed on each
// call, so the same definition gives the same notes again.
bool ComposeSong(const SongDef& song, const std::string& path) {
  MidiFile midi;
  Composer c(song, midi);
  return c.Compose(path);
}

}  // namespace kvmusic
