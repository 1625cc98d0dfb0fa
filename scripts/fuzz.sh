#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a small build of their own
# (build-fuzz/: the rules only, no windows) and runs each one briefly, from its
# seed corpus in the tree (tests/fuzz/corpus/<target>/) and what earlier runs
# added (build-fuzz/corpus/<target>/). Installs clang and its libFuzzer runtime
# when they are missing (Debian: clang, libclang-rt-dev, the packages that
# follow the default clang). Every step that cannot be done fails the run, as
# does every sanitizer finding, a run that ends before its time, and a run
# that reaches less code than its seeds alone (tests/fuzz/<target>.conf);
# what the fuzzer finds is kept in build-fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "fuzz: $*" >&2
  exit 1
}

# clang links a libFuzzer program with the sanitizers (the runtime is there).
mkdir -p build-fuzz
can_fuzz() {
  command -v clang++ >/dev/null || { echo "no clang++ on the PATH" >build-fuzz/probe.log; return 1; }
  printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' >build-fuzz/probe.cpp
  clang++ -fsanitize=fuzzer,address,undefined build-fuzz/probe.cpp -o build-fuzz/probe >build-fuzz/probe.log 2>&1
}
if ! can_fuzz; then
  echo "fuzz: installing clang and its libFuzzer runtime"
  export DEBIAN_FRONTEND=noninteractive
  { apt-get update -qq && apt-get install -y -qq --no-install-recommends clang libclang-rt-dev; } >build-fuzz/install.log 2>&1 ||
    { tail -20 build-fuzz/install.log; fail "clang and libclang-rt-dev could not be installed (see build-fuzz/install.log)"; }
  can_fuzz || { tail -20 build-fuzz/probe.log; fail "clang cannot link a libFuzzer program (see build-fuzz/probe.log)"; }
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/kalvoris-ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# Configured every time, so a build-fuzz/ of an older script takes today's flags.
if ! cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKV_BUILD_FUZZERS=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link" \
    >build-fuzz/configure.log 2>&1; then
  tail -20 build-fuzz/configure.log
  fail "the clang build could not be configured (see build-fuzz/configure.log)"
fi

# A finding stops the target at once: the sanitizers do not recover, and
# libFuzzer keeps the input that caused it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}halt_on_error=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:print_stacktrace=1"
# Each target runs this long (seconds), and must: a run that ends early
# explored less than it says.
seconds="${KV_FUZZ_SECONDS:-15}"
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || fail "KV_FUZZ_SECONDS must be a whole number of seconds"
targets=$(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
[ -n "$targets" ] || fail "no fuzz targets in tests/fuzz"
for t in $targets; do
  if ! cmake --build build-fuzz -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "$t" >"build-fuzz/$t.build.log" 2>&1; then
    grep -E 'error' "build-fuzz/$t.build.log" | head -20
    fail "$t does not build with clang (see build-fuzz/$t.build.log)"
  fi
  seeds="tests/fuzz/corpus/$t"
  [ -n "$(ls -A "$seeds" 2>/dev/null)" ] || fail "$t has no seed corpus in $seeds"
  # tests/fuzz/$t.conf: min_cov, the coverage its seeds alone must reach (a
  # target that returns at once reaches a handful), and max_len, the longest
  # input, fit to the files it damages; $t.dict, when there, the words of
  # its input.
  min_cov="" max_len=""
  [ -f "tests/fuzz/$t.conf" ] || fail "$t has no tests/fuzz/$t.conf (min_cov=, max_len=)"
  # shellcheck disable=SC1090
  source "tests/fuzz/$t.conf"
  [[ "$min_cov" =~ ^[0-9]+$ && "$max_len" =~ ^[0-9]+$ ]] || fail "tests/fuzz/$t.conf sets no numeric min_cov and max_len"
  dict=()
  [ -f "tests/fuzz/$t.dict" ] && dict=(-dict="tests/fuzz/$t.dict")
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/artifacts/$t"
  # The seeds alone, run once: the coverage the timed run must keep.
  rm -rf "build-fuzz/seeds-only/$t" && mkdir -p "build-fuzz/seeds-only/$t"
  if ! build-fuzz/bin/"$t" -runs=0 -max_len="$max_len" "${dict[@]}" -artifact_prefix="build-fuzz/artifacts/$t/" \
      "build-fuzz/seeds-only/$t" "$seeds" >"build-fuzz/$t.seeds.log" 2>&1; then
    tail -40 "build-fuzz/$t.seeds.log"
    fail "$t fails on its seed corpus; the input is in build-fuzz/artifacts/$t/"
  fi
  seed_cov=$(sed -n 's/^#[0-9]*[[:space:]]*INITED cov: \([0-9]*\).*/\1/p' "build-fuzz/$t.seeds.log" | tail -1)
  [ -n "$seed_cov" ] || { tail -20 "build-fuzz/$t.seeds.log"; fail "$t gave no coverage for its seeds"; }
  [ "$seed_cov" -ge "$min_cov" ] ||
    fail "$t: its seeds reach cov $seed_cov, below the $min_cov of tests/fuzz/$t.conf: the target no longer reads its input"
  # The timed run: new inputs go to the first folder (the build's), the seeds
  # in the tree are only read. Mutations may use the whole length at once
  # (-len_control=0): the reader's depth is in the longer files.
  if ! build-fuzz/bin/"$t" -max_total_time="$seconds" -max_len="$max_len" -len_control=0 "${dict[@]}" \
      -artifact_prefix="build-fuzz/artifacts/$t/" "build-fuzz/corpus/$t" "$seeds" >"build-fuzz/$t.log" 2>&1; then
    tail -40 "build-fuzz/$t.log"
    fail "$t found a fault; the input is in build-fuzz/artifacts/$t/ (replay: build-fuzz/bin/$t FILE)"
  fi
  done_line=$(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "build-fuzz/$t.log" | tail -1)
  [ -n "$done_line" ] || { tail -20 "build-fuzz/$t.log"; fail "$t did not run"; }
  ran=$(echo "$done_line" | sed 's/.* in \([0-9]*\) second.*/\1/')
  [ "$ran" -ge "$seconds" ] || fail "$t stopped after $ran of its $seconds seconds ($done_line)"
  cov=$(sed -n 's/^#[0-9]*[[:space:]].*cov: \([0-9]*\).*/\1/p' "build-fuzz/$t.log" | tail -1)
  [ -n "$cov" ] && [ "$cov" -ge "$seed_cov" ] ||
    fail "$t reached cov ${cov:-none} in $seconds seconds, less than its seeds alone ($seed_cov)"
  echo "fuzz: $t $done_line, cov $cov (seeds alone $seed_cov)"
done
