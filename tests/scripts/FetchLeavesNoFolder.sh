#!/usr/bin/env bash
# A fetch of the illustrations that fails, in any way, leaves nothing in the cache. A stand-in for
# npm plays each failure.
set -u
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir "$root/bin"
failures=0

# expect_nothing_left WHAT NPM-SCRIPT
expect_nothing_left() {
  printf '#!/bin/sh\n%s\n' "$2" >"$root/bin/npm"
  chmod +x "$root/bin/npm"
  rm -rf "$root/cache"
  if (
    export XDG_CACHE_HOME=$root/cache PATH=$root/bin:$PATH
    source scripts/setup.sh
    install_illustrations
  ) 2>/dev/null; then
    echo "when $1: the fetch succeeded"
    failures=$((failures + 1))
  fi
  local left
  left=$(ls -A "$root/cache/zolt")
  if [ -n "$left" ]; then
    echo "when $1: the cache holds $left"
    failures=$((failures + 1))
  fi
}

expect_nothing_left "npm fails" 'exit 1'
expect_nothing_left "another package comes" 'echo other >other.tgz'
# The shell that runs the fetch is told to stop, as by Ctrl-C or a closed terminal.
expect_nothing_left "the fetch is stopped" 'kill -TERM "$(ps -o ppid= -p $PPID)"'

[ "$failures" = 0 ]
