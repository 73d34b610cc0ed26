# Sourced by ./run and ./test: installs what is missing and builds.

ILLUSTRATIONS=@iconify-json/fluent-emoji-flat@1.2.6
ILLUSTRATIONS_SHA512=RY47RgPb47fYUiyrA64sIOL0+UU02s29sXpNBbIQRBUlPlfNFTKUmZDERGuxDs/7yNGWqQYvuaSYM1M4fRXlUw==
CACHE_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/zolt

fail() {
  echo "zolt: $*" >&2
  exit 1
}

missing_packages() {
  local package
  for package in $(grep -v '^#' packages.txt); do
    # Node's own distribution brings an npm that conflicts with Debian's.
    if [ "$package" = npm ] && command -v npm >/dev/null; then continue; fi
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
      echo "$package"
    fi
  done
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "zolt: this is not Debian; the equivalents of packages.txt must be installed by hand." >&2
    local tool
    for tool in clang++-19 cmake ninja mold pkg-config python3 npm; do
      command -v "$tool" >/dev/null || fail "'$tool' is missing"
    done
    return
  fi

  local missing sudo=
  missing=$(missing_packages | xargs)
  [ -n "$missing" ] || return 0
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install $missing"
    sudo=sudo
  fi
  echo "zolt: installing $missing" >&2
  { $sudo apt-get update -qq &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
  } >&2 </dev/null || fail "could not install these Debian 12 packages: $missing"
}

install_illustrations() {
  [ ! -f "$CACHE_DIR/illustrations/icons.json" ] || return 0
  echo "zolt: fetching the illustrations" >&2
  mkdir -p "$CACHE_DIR" || fail "cannot make $CACHE_DIR"
  local work
  work=$(mktemp -d "$CACHE_DIR/download.XXXXXX") || fail "cannot make a folder in $CACHE_DIR"
  # However the fetch ends, its folder goes with it.
  (
    trap 'rm -rf "$work"' EXIT
    trap 'exit 1' HUP INT TERM
    fetch_illustrations "$work"
  ) || exit 1
}

# fetch_illustrations FOLDER: unpacks the pinned package into the cache by way of FOLDER.
fetch_illustrations() {
  local work=$1 digest
  (cd "$work" && npm pack --loglevel=error "$ILLUSTRATIONS" >/dev/null) || fail "could not fetch $ILLUSTRATIONS"
  digest=$(base64 -d <<<"$ILLUSTRATIONS_SHA512" | od -An -v -tx1 | tr -d ' \n')
  sha512sum --check --status <<<"$digest  $(echo "$work"/*.tgz)" ||
    fail "$ILLUSTRATIONS is not the pinned package"
  tar -xzf "$work"/*.tgz -C "$work" || fail "could not unpack $ILLUSTRATIONS"
  rm -rf "$CACHE_DIR/illustrations"
  mv "$work/package" "$CACHE_DIR/illustrations" || fail "could not move the illustrations into $CACHE_DIR"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  install_packages
  install_illustrations
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" >&2
  ninja -C "$folder" ${ZOLT_JOBS:+-j"$ZOLT_JOBS"} "$@" >&2
}
