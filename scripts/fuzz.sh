#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, address and undefined-behaviour sanitizers)
# and runs each for a bounded time, seeded from the save fixtures, the shipped content and
# fuzz/seeds/. A crash stops the run and leaves its input as crash-* in the target's work folder.
# Usage: bash scripts/fuzz.sh [seconds per target]     (default 15: a minute for all four)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
work="${VELMORA_FUZZ_WORK:-build-fuzz/work}"

command -v clang++ >/dev/null || {
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends clang
}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Seeds: the save fixtures; every content file, with the byte that picks it; the committed ones.
mkdir -p "$work"/{save_reader,content,preferences,script}/{corpus,seeds}
cp tests/fixtures/save/*.qz "$work/save_reader/seeds/"
index=0
while IFS= read -r file; do
  { printf "\\$(printf '%03o' "$index")"; cat "content/$file"; } > "$work/content/seeds/$(echo "$file" | tr / _)"
  index=$((index + 1))
done < <(cd content && find . -name '*.json' -printf '%P\n' | LC_ALL=C sort)
cp fuzz/seeds/preferences/* "$work/preferences/seeds/"
cp fuzz/seeds/script/* "$work/script/seeds/"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for target in save_reader content preferences script; do
  echo "== fuzz_$target for ${seconds}s"
  (cd "$work/$target" && "$OLDPWD/build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 corpus seeds 2>&1 | grep -E '^(#[0-9]+ +DONE|stat::|==[0-9]+==|SUMMARY|INFO: Seed)' || true
   test -z "$(ls crash-* leak-* timeout-* oom-* 2>/dev/null)") || {
    echo "fuzz_$target found a fault; its input is in $work/$target" >&2
    exit 1
  }
done
