#!/usr/bin/env bash
# Builds and runs one fuzzer of fuzz/ under the sanitizers.
#   scripts/fuzz.sh NAME [SECONDS] [libFuzzer options]
# Its corpus, and any input that fails, stay in build-fuzz/corpus/ and build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-}
if [ ! -f "fuzz/${name}Fuzzer.cpp" ]; then
  echo "Usage: $0 NAME [SECONDS], where NAME is one of:" $(basename -s Fuzzer.cpp fuzz/*Fuzzer.cpp) >&2
  exit 2
fi

mkdir -p "build-fuzz/corpus/$name"
[ ! -d "fuzz/seeds/$name" ] || cp "fuzz/seeds/$name"/* "build-fuzz/corpus/$name"
flock build-fuzz sh -c "cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target fuzz-$name"
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-19/bin/llvm-symbolizer
exec "build-fuzz/fuzz-$name" -max_total_time="${2:-120}" -timeout=10 -malloc_limit_mb=256 \
  -artifact_prefix="build-fuzz/$name-" "${@:3}" "build-fuzz/corpus/$name"
