# Installs what is missing and builds. Sourced by ./play, ./test and .ci/run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}

# Debian 12 packages: to build and run everything,
PACKAGES=(
  g++ cmake ninja-build pkg-config mold
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri
  libpng-dev libjpeg-dev libbox2d-dev libenet-dev libsqlite3-dev
  libcurl4-openssl-dev ca-certificates libcpp-httplib-dev libssl-dev nlohmann-json3-dev
  libre2-dev uuid-dev libfmt-dev libutfcpp-dev libcli11-dev
  libgtest-dev libgmock-dev
  fonts-lato fonts-symbola
)
# to open links from the game,
DESKTOP_PACKAGES=(xdg-utils)
# for the developer's tools (the strips of frames and the README's pictures),
TOOL_PACKAGES=(python3 imagemagick)
# and for the checks that only CI makes.
CI_PACKAGES=(git clang-format xvfb xauth xdotool sqlite3 jq)

say() { printf '==> %s\n' "$*"; }

fail() {
  printf '%s\n' "$*" >&2
  exit 1
}

# install_packages PACKAGE...
install_packages() {
  if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    say "This is not Debian 12, so nothing is installed. Its packages, or their equals, are needed:"
    fold -sw 96 <<<"$*"
    return
  fi

  local package missing=() as_root=()
  local installed=$'\n'$(dpkg-query -Wf '${db:Status-Status} ${Package}\n')$'\n'
  for package in "$@"; do
    [[ $installed == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "As root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -q || say "Could not refresh every package list; trying anyway"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qy --no-install-recommends "${missing[@]}" ||
    fail "Could not install: ${missing[*]}"
}

# configure [CMAKE_OPTION...]
configure() {
  [[ $# == 0 && -f $BUILD/build.ninja ]] && return
  say "Configuring $BUILD"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja "$@"
}

# build [TARGET...], with a compiler for each core as long as there is a gigabyte for each.
build() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 2^20) + 1 }' /proc/meminfo)
  say "Building ${*:-everything}"
  ninja -C "$BUILD" -j $((cores < gigabytes ? cores : gigabytes)) "$@"
}
