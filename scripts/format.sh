#!/usr/bin/env bash
# Formats every C++ file in place, or with --check only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P "$(nproc)" -n 40 clang-format-19 "${mode[@]}"
