#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and run Tolvarn.
set -euo pipefail
packages=(g++ cmake make pkg-config ccache qt6-base-dev libminizip-dev zlib1g-dev
  libcurl4-openssl-dev libx11-dev libfontconfig-dev libxkbcommon-dev libgtest-dev libgmock-dev googletest
  libbenchmark-dev libssl-dev valgrind xvfb xdotool x11-apps fonts-wqy-microhei
  clang clang-format libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
