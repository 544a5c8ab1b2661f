#!/bin/sh
# Installs the Debian packages that building, running and testing Vorn need.
# Does nothing when every package is present; fails with a clear message when
# it cannot install (no apt-get, no root and no sudo, or apt-get failing).
set -eu

PACKAGES="
  g++ make cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-translations-l10n
  libpng-dev libgif-dev libcairo2-dev poppler-utils librsvg2-bin zbar-tools
  libboost-dev lib3mf-dev admesh
  help2man desktop-file-utils appstream dpkg-dev file
  libgdk-pixbuf2.0-bin librsvg2-common
  fonts-ipafont-gothic
  xvfb xauth xdotool openbox libxcb1-dev
  clang libclang-rt-14-dev
  emscripten node-acorn chromium firefox-esr
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

# The browser edition's GIF and QR encoders and the tools of its browser
# tests, from npm as web/package-lock.json pins them; npm itself where the
# machine has no node of its own.
command -v npm >/dev/null 2>&1 || missing="$missing nodejs npm"

install_web_packages() {
  web="$(dirname "$0")/../web"
  if [ ! -f "$web/node_modules/.package-lock.json" ] || [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
    echo "install-deps: installing the web edition's npm packages"
    if ! (cd "$web" && npm ci --no-audit --no-fund --loglevel=error </dev/null); then
      echo "install-deps: error: npm could not install web/package-lock.json's packages" >&2
      exit 1
    fi
  fi
}

if [ -z "$missing" ]; then
  install_web_packages
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing:$missing"
if ! command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: error: apt-get not found; install these packages by hand:$missing" >&2
  exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "install-deps: error: not root and sudo not found; install these packages as root:$missing" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# shellcheck disable=SC2086
if ! $SUDO apt-get update -q </dev/null ||
   ! $SUDO apt-get install -y -q --no-install-recommends $missing </dev/null; then
  echo "install-deps: error: apt-get could not install:$missing" >&2
  exit 1
fi
install_web_packages
echo "install-deps: done"
