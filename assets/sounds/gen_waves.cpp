// Writes the game's wave sound effects into the program folder.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {
constexpr int kRate = 22050;

void WriteWave(const std::string& path, const std::vector<float>& samples) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  f.write("RIFF", 4); u32(36 + bytes); f.write("WAVE", 4);
  f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
  f.write("data", 4); u32(bytes);
  for (float s : samples) {
    const float c = std::fmax(-1.f, std::fmin(1.f, s));
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(c * 32000)));
  }
}

std::vector<float> Tone(double seconds, double f0, double f1, double decay) {
  std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = f0 + (f1 - f0) * t / seconds;
    phase += 2 * M_PI * f / kRate;
    s[i] = static_cast<float>(0.6 * std::sin(phase) * std::exp(-decay * t));
  }
  return s;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  struct W { const char* name; double sec, f0, f1, decay; };
  const W waves[] = {{"Bntclck1.wav", 0.04, 1800, 1200, 80}, {"Bntclck2.wav", 0.04, 1200, 900, 80},
                     {"mscclck1.wav", 0.05, 2400, 1600, 60}, {"QLN.Wav", 0.9, 200, 900, 2},
                     {"QEX.Wav", 0.6, 120, 40, 5},           {"QEX2.Wav", 1.2, 90, 30, 2.5},
                     {"QPL.Wav", 0.25, 1500, 400, 10},       {"QPL2.Wav", 0.3, 700, 1400, 8},
                     {"QPT.Wav", 0.5, 300, 1200, 4},         {"QND.Wav", 0.4, 500, 200, 6},
                     {"QSH.Wav", 0.5, 900, 300, 5},          {"QLD.Wav", 0.7, 400, 600, 3}};
  for (const auto& w : waves) WriteWave(dir + "/" + w.name, Tone(w.sec, w.f0, w.f1, w.decay));
  return 0;
}
