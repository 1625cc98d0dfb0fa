// The game's one random source. The program seeds it from the clock; tests give
// it a fixed seed, and then a reseed from the clock keeps the fixed sequence.
#pragma once

#include <cstdint>
#include <random>

namespace kv {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Tests fix the sequence: ReseedFromClock then does nothing.
  void SetFixed(bool fixed) { fixed_ = fixed; }
  bool Fixed() const { return fixed_; }
  void ReseedFromClock();

  // r: uniform in [0, 1).
  double Rnd() { return std::generate_canonical<double, 53>(engine_); }
  // Int(n * r): a whole number 0..n-1.
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Rnd() * n); }

 private:
  std::mt19937_64 engine_;
  bool fixed_ = false;
};

}  // namespace kv
