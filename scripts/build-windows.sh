#!/usr/bin/env bash
# Builds the portable Windows game on Debian 12: installs the mingw-w64 cross
# compilers and wine, builds Qt (Core, Gui, Widgets, Test) from Debian's own
# qt6-base sources once into a cache folder keyed by the source version,
# minizip and GoogleTest for mingw, then cross-builds tolvarn.exe, tolvarn-cli.exe
# and the tests, and packs build-windows/Tolvarn-<version>-win64.zip.
#
#   bash scripts/build-windows.sh            everything, with the Qt window
#   bash scripts/build-windows.sh --no-gui   the Qt-free libraries, tolvarn-cli
#                                            and their tests only (no Qt build)
#   bash scripts/build-windows.sh --test     then run the tests under wine
#
# The cache folder is $TOLVARN_WINDOWS_CACHE (default ~/.cache/tolvarn-windows).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
gui=1
run_tests=0
for arg in "$@"; do
  case $arg in
    --no-gui) gui=0 ;;
    --test) run_tests=1 ;;
    -h | --help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "build-windows.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done
jobs=$(nproc)
cache=${TOLVARN_WINDOWS_CACHE:-$HOME/.cache/tolvarn-windows}
triple=x86_64-w64-mingw32
toolchain=$root/cmake/mingw-w64-x86_64.cmake
step() { echo "== $* ($(date -u +%H:%M:%S))"; }

install_packages() {
  local packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 libz-mingw-w64-dev dpkg-dev
    cmake ninja-build zip unzip qt6-base-dev qt6-base-dev-tools)
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# Debian's source packages through a deb-src list of our own, so the
# machine's apt configuration stays untouched.
apt_own() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mkdir -p "$cache/apt/lists/partial"
  cat >"$cache/apt/sources.list" <<LIST
deb-src http://deb.debian.org/debian $codename main
deb-src http://deb.debian.org/debian $codename-updates main
deb-src http://deb.debian.org/debian-security $codename-security main
LIST
  apt_opts=(-o "Dir::Etc::SourceList=$cache/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$cache/apt/lists")
  [ -n "$(ls "$cache/apt/lists" 2>/dev/null | grep -v partial)" ] || apt-get "${apt_opts[@]}" update -qq
}

# Unpacks the source package $1, of the version the host's binary package $2
# came from (so Qt's host tools and the Windows libraries are of one version),
# into $cache/src/<name>-<version> and prints that folder.
source_of() {
  local name=$1 version
  version=$(dpkg-query -W -f='${source:Version}' "$2")
  [ -n "$version" ] || { echo "no version of $2 installed" >&2; exit 1; }
  local dir=$cache/src/$name-${version#*:}
  if [ ! -d "$dir" ]; then
    mkdir -p "$cache/src/dl"
    (cd "$cache/src/dl" && apt-get "${apt_opts[@]}" source --download-only -qq "$name=$version" >/dev/null 2>&1)
    local dsc
    dsc=$(ls "$cache/src/dl/${name}_${version#*:}.dsc")
    dpkg-source --no-check -x "$dsc" "$dir.tmp" >/dev/null
    mv "$dir.tmp" "$dir"
  fi
  echo "$dir"
}

# Qt for Windows, built once per source version into $cache/qt-<version>.
build_qt() {
  local src version prefix
  src=$(source_of qt6-base qt6-base-dev)
  version=${src##*/qt6-base-}
  prefix=$cache/qt-$version
  qt_prefix=$prefix
  [ -f "$prefix/.built" ] && return 0
  step "Qt $version for Windows (once; cached in $prefix)"
  rm -rf "$cache/qt-build" "$prefix"
  cmake -S "$src" -B "$cache/qt-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DBUILD_WITH_PCH=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_pkg_config=OFF -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_icu=OFF >"$cache/qt-configure.log" 2>&1 ||
    { tail -40 "$cache/qt-configure.log"; exit 1; }
  cmake --build "$cache/qt-build" -j"$jobs" >"$cache/qt-build.log" 2>&1 ||
    { tail -40 "$cache/qt-build.log"; exit 1; }
  cmake --install "$cache/qt-build" >/dev/null
  touch "$prefix/.built"
  rm -rf "$cache/qt-build"
}

# minizip from zlib's contrib folder and GoogleTest, for mingw, into
# $cache/prefix-<versions> with a pkg-config file, so the game's CMake finds
# minizip as it does on Linux.
build_libraries() {
  local zsrc gsrc
  zsrc=$(source_of zlib zlib1g)
  gsrc=$(source_of googletest googletest)
  win_prefix=$cache/prefix-${zsrc##*/zlib-}-${gsrc##*/googletest-}
  [ -f "$win_prefix/.built" ] && return 0
  step "minizip and GoogleTest for Windows (once; cached in $win_prefix)"
  rm -rf "$win_prefix" "$cache/lib-build"
  mkdir -p "$win_prefix/include/minizip" "$win_prefix/lib/pkgconfig" "$cache/lib-build/minizip"
  local m=$zsrc/contrib/minizip f
  for f in ioapi unzip zip iowin32; do
    $triple-gcc-posix -O2 -c "$m/$f.c" -o "$cache/lib-build/minizip/$f.o"
    cp "$m/$f.h" "$win_prefix/include/minizip/"
  done
  cp "$m/crypt.h" "$win_prefix/include/minizip/"
  $triple-ar rcs "$win_prefix/lib/libminizip.a" "$cache/lib-build/minizip"/*.o
  cat >"$win_prefix/lib/pkgconfig/minizip.pc" <<PC
prefix=$win_prefix
Name: minizip
Description: zip and unzip from zlib's contrib folder
Version: 1.2.13
Cflags: -I\${prefix}/include -I\${prefix}/include/minizip
Libs: -L\${prefix}/lib -lminizip -lz
PC
  cmake -S "$gsrc" -B "$cache/lib-build/gtest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$win_prefix" -Dgtest_disable_pthreads=OFF \
    >"$cache/lib-build/gtest.log" 2>&1 || { tail -30 "$cache/lib-build/gtest.log"; exit 1; }
  cmake --build "$cache/lib-build/gtest" -j"$jobs" >>"$cache/lib-build/gtest.log" 2>&1 ||
    { tail -30 "$cache/lib-build/gtest.log"; exit 1; }
  cmake --install "$cache/lib-build/gtest" >/dev/null
  touch "$win_prefix/.built"
  rm -rf "$cache/lib-build"
}
