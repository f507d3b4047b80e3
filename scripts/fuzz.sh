#!/usr/bin/env bash
# Builds the libFuzzer programs of tests/fuzz with clang (the "fuzz" preset)
# and runs each one briefly over its seed corpus. Usage:
#   bash scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# SECONDS_PER_TARGET defaults to 10; no targets means all of them. A crash,
# a sanitizer report, a leak or an input slower than 10 s fails the run; the
# input that did it is left as crash-*/timeout-* in build-fuzz/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
shift || true

need=()
command -v clang++ >/dev/null || need+=(clang)
# libFuzzer and the sanitizer runtimes for clang.
dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q "install ok installed" ||
  need+=(libclang-rt-dev)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi

[ -f build-fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in tests/fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
cd build-fuzz/fuzz
for t in "${targets[@]}"; do
  echo "== fuzz_$t (${seconds} s)"
  # New inputs go to a scratch folder; the seed folder in the tree stays as
  # committed.
  scratch="corpus-$t"
  mkdir -p "$scratch"
  if ! "./fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 "$scratch" "../../tests/fuzz/corpus/$t" >"fuzz_$t.log" 2>&1; then
    tail -n 60 "fuzz_$t.log"
    echo "fuzz_$t failed; its input is in build-fuzz/fuzz/"
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|#[0-9]+ +DONE)' "fuzz_$t.log" || true
done
echo "fuzzing ran"
