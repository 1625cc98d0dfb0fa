// The wave files the build writes: every one the game plays is there, short,
// without clicks at its ends, below full scale, and no two sound alike.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

struct WaveFile {
  int rate = 0, channels = 0, bits = 0;
  std::vector<std::int16_t> samples;
};

bool ReadWave(const std::string& path, WaveFile& w) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return false;
  auto u16 = [&](std::size_t at) { return b[at] | (b[at + 1] << 8); };
  auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | (u16(at + 2) << 16)); };
  w.channels = u16(22);
  w.rate = static_cast<int>(u32(24));
  w.bits = u16(34);
  const std::uint32_t bytes = u32(40);
  if (44 + bytes > b.size()) return false;
  for (std::size_t i = 44; i + 1 < 44 + bytes; i += 2) w.samples.push_back(static_cast<std::int16_t>(u16(i)));
  return true;
}

TEST(Waves, EverySoundOfTheGameIsShortCleanAndDistinct) {
  const std::string folder = QCoreApplication::applicationDirPath().toStdString();
  std::set<std::pair<int, int>> signatures;  // length in ms, zero crossings per second / 50
  for (const char* name : {"Bntclck1.wav", "Bntclck2.wav", "mscclck1.wav", "QLN.Wav", "QEX.Wav", "QEX2.Wav",
                           "QPL.Wav", "QPL2.Wav", "QPT.Wav", "QND.Wav", "QSH.Wav", "QLD.Wav"}) {
    SCOPED_TRACE(name);
    WaveFile w;
    ASSERT_TRUE(ReadWave(folder + "/" + name, w));
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    ASSERT_GT(w.samples.size(), 200u);
    const double seconds = static_cast<double>(w.samples.size()) / w.rate;
    EXPECT_LE(seconds, 2.0);
    // Soft ends: no click when a sound starts or stops.
    EXPECT_LT(std::abs(w.samples.front()), 200);
    EXPECT_LT(std::abs(w.samples.back()), 200);
    int peak = 0, crossings = 0;
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(w.samples[i])));
      if (i && (w.samples[i] < 0) != (w.samples[i - 1] < 0)) ++crossings;
    }
    EXPECT_LT(peak, 30000);  // head room: overlapping sounds do not clip at once
    EXPECT_GT(peak, 5000);   // and it is audible
    signatures.insert({static_cast<int>(seconds * 1000), static_cast<int>(crossings / seconds / 50)});
  }
  EXPECT_EQ(signatures.size(), 12u);
}

}  // namespace
