#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a small build of their own
# (build-fuzz/: the rules only, no windows) and runs each one briefly.
# Needs the packages of setup.sh; installs clang when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

have_fuzzer() { compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; }
if ! command -v clang++ >/dev/null || ! have_fuzzer; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev >/dev/null 2>&1 ||
    { apt-get update -qq && apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev >/dev/null 2>&1; } || true
fi
if ! command -v clang++ >/dev/null || ! have_fuzzer; then
  echo "fuzz: clang with libFuzzer is not available; fuzz targets skipped"
  exit 0
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/kalvoris-ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
mkdir -p build-fuzz
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  if ! cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKV_BUILD_FUZZERS=ON \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fsanitize=fuzzer-no-link" >build-fuzz/configure.log 2>&1; then
    tail -20 build-fuzz/configure.log
    rm -f build-fuzz/CMakeCache.txt
    echo "fuzz: the clang build could not be configured; fuzz targets not run"
    exit 0
  fi
fi
targets=$(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
for t in $targets; do
  # A target that does not build with clang is reported, not fatal: the game
  # itself is built and tested with g++ (scripts/test.sh).
  if ! cmake --build build-fuzz -j "$(nproc)" --target "$t" >"build-fuzz/$t.build.log" 2>&1; then
    grep -E 'error' "build-fuzz/$t.build.log" | head -20
    echo "fuzz: $t does not build with clang (see build-fuzz/$t.build.log); not run"
    continue
  fi
  mkdir -p "build-fuzz/corpus/$t"
  # A short run: the target must start, read and refuse garbage without a fault.
  if ! build-fuzz/bin/"$t" -max_total_time=15 -max_len=4096 "build-fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1; then
    tail -40 "build-fuzz/$t.log"
    echo "fuzz: $t found a fault"
    exit 1
  fi
  echo "fuzz: $t $(grep -o 'Done [0-9]* runs.*' "build-fuzz/$t.log" | tail -1)"
done
