// Writes the game's wave sound effects into the program folder: short mono
// 16-bit sounds at 22050 Hz, each with a soft start and end so that it never
// clicks, peaks kept below full scale so that overlapping sounds stay clean.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Wave = std::vector<double>;

bool WriteWave(const std::string& path, const Wave& samples) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  // Bytes are split off by shifts, low byte first, so the file comes out little-endian as RIFF
  // needs, whatever the host's byte order.
  auto u32 = [&](std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    f.write(reinterpret_cast<const char*>(b), 4);
  };
  auto u16 = [&](std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    f.write(reinterpret_cast<const char*>(b), 2);
  };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVE", 4);
  f.write("fmt ", 4);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (double s : samples) {
    // The clamp must come before the conversion: a sample beyond 1.0 would not fit 16 bits and
    // would wrap to the other sign. A sample of 0.8 is stored as 26214.
    const double c = std::clamp(s, -1.0, 1.0);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0))));
  }
  return static_cast<bool>(f);
}

// A repeatable noise source (no clock, no global state).
struct Noise {
  std::uint32_t s;
  explicit Noise(std::uint32_t seed) : s(seed) {}
  double operator()() {
    s = s * 1664525u + 1013904223u;
    // Dropping the low 8 bits, the least random ones of such a generator, leaves 24 bits, which
    // map to -1 up to just below 1. Seed 1 gives about -0.527 first.
    return static_cast<double>(s >> 8) / 8388608.0 - 1.0;
  }
};

// One-pole low-pass whose cut-off may change per sample.
struct LowPass {
  double y = 0;
  double operator()(double x, double cutoffHz) {
    // For a positive cut-off this factor stays between 0 and 1, so the filter cannot run away. At
    // 3500 Hz it is about 0.63: each sample moves y 63 per cent of the way to x.
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate);
    y += a * (x - y);
    return y;
  }
};

// Calls f once per sample in rising time order. The sounds rely on this, because their noise,
// filters and oscillators carry state from one call to the next. A fraction of a sample is cut
// off: 0.035 s gives 771, not 771.75.
Wave Make(double seconds, const std::function<double(double t, double length)>& f) {
  Wave w(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = f(static_cast<double>(i) / kRate, seconds);
  return w;
}

// Soft edges and a common loudness: peak at `peak`, 3 ms in, 12 ms out.
Wave Finish(Wave w, double peak = 0.8) {
  double m = 0;
  for (double s : w) m = std::max(m, std::fabs(s));
  // A silent wave has no peak to scale by; the test avoids dividing by zero.
  if (m > 0)
    for (double& s : w) s *= peak / m;
  // Whole-number division gives 66 and 264 samples. The fades follow the scaling and can only
  // lower a sample, so `peak` remains an upper bound. The loops also stop at the wave's size,
  // which keeps very short waves in range.
  const std::size_t in = kRate * 3 / 1000, out = kRate * 12 / 1000;
  for (std::size_t i = 0; i < in && i < w.size(); ++i) w[i] *= static_cast<double>(i) / in;
  for (std::size_t i = 0; i < out && i < w.size(); ++i) w[w.size() - 1 - i] *= static_cast<double>(i) / out;
  return w;
}

// Rises in a straight line to 1 at `attack`, then falls to about 37 per cent after each further
// `decay` seconds. A negative t would give a negative level, so callers with delayed starts test
// for that first.
double Env(double t, double attack, double decay) {
  return (t < attack ? t / attack : 1.0) * std::exp(-(t > attack ? t - attack : 0) / decay);
}

// A swept sine: phase accumulated so that the sweep stays smooth.
struct Osc {
  double phase = 0;
  double Sine(double hz) {
    // Each call moves the phase on by one sample's worth of hz. Computing sin(2 * pi * hz * t)
    // instead would make the phase jump whenever hz changes.
    phase += 2 * kPi * hz / kRate;
    return std::sin(phase);
  }
  // A larger `softness` gives steeper edges and a squarer wave; a small one stays close to a sine.
  double Square(double hz, double softness = 4) { return std::tanh(softness * Sine(hz)); }
};

// ---- the sounds -------------------------------------------------------------

Wave ButtonPress() {  // a firm, low click
  Noise n(1);
  LowPass lp;
  Osc o;
  return Finish(Make(0.035, [&](double t, double) {
    return Env(t, 0.0008, 0.006) * (0.6 * lp(n(), 3500) + 0.5 * o.Sine(1400));
  }), 0.6);
}

Wave ButtonRelease() {  // a lighter, higher click
  Noise n(2);
  LowPass lp;
  Osc o;
  return Finish(Make(0.025, [&](double t, double) {
    return Env(t, 0.0005, 0.004) * (0.4 * lp(n(), 6000) + 0.5 * o.Sine(2600));
  }), 0.5);
}

Wave ScreenClick() {  // a soft two-note blip
  Osc o;
  return Finish(Make(0.07, [&](double t, double) {
    // The pitch jumps but the oscillator's phase runs on, so the step between the notes makes no
    // click.
    const double hz = t < 0.03 ? 1250 : 1870;
    return Env(t, 0.002, 0.03) * o.Sine(hz);
  }), 0.55);
}

Wave Launch() {  // engines light, the vessel climbs away
  Noise n(3);
  LowPass lp1, lp2;
  Osc whine;
  return Finish(Make(1.3, [&](double t, double length) {
    const double swell = std::sin(kPi * std::min(1.0, t / length)) * (t < 0.15 ? t / 0.15 : 1.0);
    const double rumble = lp2(lp1(n(), 180 + 500 * t), 900);
    // The squared time holds the whine low at first: 180 Hz at the start, 405 Hz halfway, 1080 Hz
    // at the end.
    const double tone = 0.25 * whine.Sine(180 + 900 * (t / length) * (t / length));
    return swell * (1.4 * rumble + tone);
  }));
}

Wave Explosion(double seconds, double thumpHz, std::uint32_t seed, bool twice) {
  Noise n(seed);
  LowPass lp1, lp2;
  Osc thump;
  return Finish(Make(seconds, [&](double t, double length) {
    auto blast = [&](double tt) { return tt < 0 ? 0.0 : Env(tt, 0.004, length / 4.5); };
    // The larger of the two blasts is taken, not their sum, so the level never exceeds 1. In the
    // 1.6 s sound the second starts at 0.48 s, when the first has dropped to about 0.26, and so is
    // clearly heard at 0.8.
    const double e = twice ? std::max(blast(t), 0.8 * blast(t - length * 0.3)) : blast(t);
    // The cut-off falls from 4000 Hz to about 209 Hz, turning a bright crack into a dull rumble.
    const double cutoff = 200 + 3800 * std::exp(-t * 6 / length);
    const double body = lp2(lp1(n(), cutoff), cutoff * 1.5);
    return e * (1.6 * body + 0.5 * thump.Sine(thumpHz * (1.0 - 0.4 * t / length)));
  }), 0.85);
}

Wave Laser() {  // a bright zap falling in pitch
  Osc o, vib;
  return Finish(Make(0.24, [&](double t, double length) {
    // The pitch falls by equal ratios, not equal steps: 2200 Hz at first, about 852 halfway, 330
    // at the end, with a 40 Hz wobble either way.
    const double hz = 2200 * std::pow(0.15, t / length) + 40 * vib.Sine(38);
    return Env(t, 0.002, 0.09) * o.Square(hz, 2.5);
  }), 0.55);
}

Wave IonPulsor() {  // three quick throbbing pulses
  Osc carrier, ring;
  return Finish(Make(0.36, [&](double t, double) {
    // k restarts every 0.12 s, so 0.36 s holds exactly three pulses, each sliding from 820 Hz down
    // to about 652.
    const double k = std::fmod(t, 0.12);
    const double pulse = Env(k, 0.004, 0.03);
    return pulse * carrier.Sine(820 - 1400 * k) * (0.6 + 0.4 * ring.Sine(95));
  }), 0.6);
}

Wave PhotonTorpedo() {  // a rising, wobbling whoosh
  Noise n(5);
  LowPass lp;
  Osc o, wob;
  return Finish(Make(0.6, [&](double t, double length) {
    const double hz = 260 + 700 * (t / length) + 60 * wob.Sine(14);
    const double e = Env(t, 0.03, 0.25);
    return e * (0.7 * o.Sine(hz) + 0.35 * o.Sine(hz * 1.5) + 0.5 * lp(n(), 1200 + 2000 * t / length));
  }), 0.7);
}

Wave Mine() {  // a metallic clunk, then two short beeps as it arms
  Noise n(6);
  LowPass lp;
  Osc a, b, beep;
  return Finish(Make(0.5, [&](double t, double) {
    const double clunk = Env(t, 0.001, 0.035) * (0.6 * a.Sine(310) + 0.4 * b.Sine(777) + 0.5 * lp(n(), 2500));
    // By 0.2 s the clunk has died to about 0.3 per cent, so the beeps stand alone. The beep's
    // phase only advances while one sounds.
    const bool on = (t > 0.2 && t < 0.26) || (t > 0.33 && t < 0.39);
    return clunk + (on ? 0.35 * beep.Sine(1560) : 0.0);
  }), 0.7);
}

Wave Shield() {  // a swelling shimmering hum
  Osc a, b, c, trem;
  return Finish(Make(0.8, [&](double t, double length) {
    const double swell = std::sin(kPi * t / length);
    const double shimmer = 0.7 + 0.3 * trem.Sine(11);
    return swell * shimmer * (0.5 * a.Sine(220) + 0.35 * b.Sine(331) + 0.25 * c.Sine(442 + 30 * t));
  }), 0.6);
}

Wave Loading() {  // three clanks of a loader, then a short power-up
  Noise n(8);
  LowPass lp;
  Osc ring, up;
  return Finish(Make(0.72, [&](double t, double) {
    double s = 0;
    for (double at : {0.0, 0.12, 0.24}) {
      const double k = t - at;
      // A clank that has not begun is skipped, as Env would be negative there. The one before has
      // faded to about 2 per cent by then.
      if (k >= 0) s += Env(k, 0.001, 0.03) * (0.5 * ring.Sine(520) + 0.5 * lp(n(), 1800));
    }
    if (t > 0.36) s += 0.4 * Env(t - 0.36, 0.02, 0.2) * up.Sine(400 + 1800 * (t - 0.36));
    return s;
  }), 0.65);
}

}  // namespace

// Takes the target folder as its optional argument; it must exist, since opening a file does not
// create folders. The fixed seeds make repeated runs give the same sounds. A failed file is
// reported and the rest are still written, but the exit code becomes 1.
int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  const std::pair<const char*, Wave> waves[] = {
      {"Bntclck1.wav", ButtonPress()},
      {"Bntclck2.wav", ButtonRelease()},
      {"mscclck1.wav", ScreenClick()},
      {"QLN.Wav", Launch()},
      {"QEX.Wav", Explosion(0.8, 70, 4, false)},
      {"QEX2.Wav", Explosion(1.6, 45, 9, true)},
      {"QPL.Wav", Laser()},
      {"QPL2.Wav", IonPulsor()},
      {"QPT.Wav", PhotonTorpedo()},
      {"QND.Wav", Mine()},
      {"QSH.Wav", Shield()},
      {"QLD.Wav", Loading()},
  };
  int failures = 0;
  for (const auto& [name, wave] : waves) {
    if (!WriteWave(dir + "/" + name, wave)) {
      std::fprintf(stderr, "kv_gen_waves: cannot write %s/%s\n", dir.c_str(), name);
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
