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

# The build-time tools run here, so a native build makes them first (only
# them: no tests, no window unless the pictures are wanted).
host_tools() {
  step "native build-time tools"
  local host=$out/host
  # tolvarn-cli too: the save written on one system is read on the other.
  local tools=(make_gbk_table encipher_data pack_archive tolvarn-cli)
  [ "$gui" = 1 ] && tools+=(draw_pictures)
  cmake -S "$root" -B "$host" -DCMAKE_BUILD_TYPE=Release -DTOLVARN_TESTS=OFF -DTOLVARN_BENCH=OFF \
    -DTOLVARN_GUI=$([ "$gui" = 1 ] && echo ON || echo OFF) >/dev/null
  cmake --build "$host" -j"$jobs" --target "${tools[@]}" >/dev/null
  mkdir -p "$out/host-tools"
  local t
  for t in "${tools[@]}"; do
    cp "$(find "$host" -name "$t" -type f -perm -u+x | head -1)" "$out/host-tools/$t"
  done
}

cross_build() {
  step "cross build for Windows$([ "$gui" = 1 ] || echo ' (no window)')"
  local prefixes="$win_prefix"
  [ "$gui" = 1 ] && prefixes="$win_prefix;$qt_prefix"
  PKG_CONFIG_LIBDIR=$win_prefix/lib/pkgconfig cmake -S "$root" -B "$out/win" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVARN_WINDOWS_PREFIX="$prefixes" -DCMAKE_PREFIX_PATH="$prefixes" \
    -DTOLVARN_HOST_TOOLS="$out/host-tools" -DTOLVARN_BENCH=OFF \
    -DTOLVARN_GUI=$([ "$gui" = 1 ] && echo ON || echo OFF) >/dev/null
  cmake --build "$out/win" -j"$jobs"
}

# Every test program under wine, each run whole (one wine start a program);
# then the same save on both systems: one that tolvarn-cli.exe wrote decodes
# to the same text with the native tolvarn-cli, and one the native tool wrote
# reads back the same under wine.
wine_tests() {
  step "tests under wine"
  local failed=0 t
  for t in "$out/win/tests/"*_tests.exe; do
    echo "-- $(basename "$t")"
    (cd "$out/win/tests" && "$root/scripts/wine-run.sh" "$t" --gtest_brief=1) || failed=1
  done
  [ "$gui" = 1 ] && { window_tests || failed=1; }
  echo "-- one save on both systems"
  local both=$out/both linux_cli=$out/host-tools/tolvarn-cli
  local win_cli=("$root/scripts/wine-run.sh" "$out/win/game/tolvarn-cli.exe")
  rm -rf "$both" && mkdir -p "$both/游戏"
  cp "$out/win/game/"*.edb "$both/游戏/"
  rm -f "$both/游戏/Tolvarn.edb"
  if "${win_cli[@]}" act --dir "$both/游戏" --yes --seed 7 hire 1 >/dev/null &&
    "${win_cli[@]}" decode "$both/游戏/Tolvarn.edb" >"$both/windows.txt" &&
    "$linux_cli" decode "$both/游戏/Tolvarn.edb" >"$both/linux.txt" &&
    cmp -s "$both/windows.txt" "$both/linux.txt" &&
    "$linux_cli" encode "$both/linux.txt" "$both/linux.edb" >/dev/null &&
    "${win_cli[@]}" decode "$both/linux.edb" | cmp -s - "$both/linux.txt" &&
    cmp -s "$both/linux.edb" "$both/游戏/Tolvarn.edb"; then
    echo "the save reads the same on both systems"
  else
    echo "the save differs between the systems (see $both)" >&2
    failed=1
  fi
  return $failed
}

# The window's Qt Tests on the offscreen platform. Wine drops QT_ variables,
# so the platform is an argument and the plugin lies beside the programs, and
# the fonts the offscreen platform reads (from Qt's library folder, which a
# qt.conf beside the programs names) are the Chinese font the Linux build
# draws with. Each program writes its log to a file: wine's standard output
# is not the test's.
window_tests() {
  local dir=$out/win/tests/shell failed=0 t log font
  mkdir -p "$dir/platforms" "$dir/qt-lib/fonts"
  cp "$qt_prefix/plugins/platforms/qoffscreen.dll" "$dir/platforms/"
  font=$(fc-match -f '%{file}' ':lang=zh-cn')
  cp "$font" "$dir/qt-lib/fonts/"
  printf '[Paths]\nLibraries=qt-lib\n' >"$dir/qt.conf"
  for t in "$dir/"*_test.exe; do
    log=$dir/$(basename "$t" .exe).txt
    rm -f "$log"
    (cd "$dir" && "$root/scripts/wine-run.sh" "$t" -platform offscreen -o "$(basename "$log"),txt" \
      >/dev/null 2>&1) || { failed=1; grep -E '^(FAIL|QFATAL)' -A2 "$log" 2>/dev/null; }
    echo "-- $(basename "$t"): $(grep '^Totals' "$log" 2>/dev/null || echo 'no result (crashed?)')"
  done
  return $failed
}

# The portable folder: the game, its files, Qt and the mingw runtime.
pack() {
  local version name dir
  version=$(sed -n 's/^project(Tolvarn VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
  name=Tolvarn-$version-win64
  dir=$out/$name
  step "packing $name.zip"
  rm -rf "$dir" "$out/$name.zip"
  mkdir -p "$dir/platforms" "$dir/styles"
  cp -r "$out/win/game/." "$dir/"
  rm -rf "$dir/pictures-cache"
  local gcc_dll
  gcc_dll=$(dirname "$($triple-g++-posix -print-libgcc-file-name)")
  cp "$gcc_dll/libstdc++-6.dll" "$gcc_dll/libgcc_s_seh-1.dll" \
    "/usr/$triple/lib/libwinpthread-1.dll" "/usr/$triple/lib/zlib1.dll" "$dir/"
  cp "$qt_prefix/bin/Qt6Core.dll" "$qt_prefix/bin/Qt6Gui.dll" "$qt_prefix/bin/Qt6Widgets.dll" "$dir/"
  cp "$qt_prefix/plugins/platforms/qwindows.dll" "$dir/platforms/"
  cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$dir/styles/"
  # Quellin.dll is the skin's style sheet, not a library: only the programs
  # and the libraries copied here are stripped.
  $triple-strip "$dir"/*.exe "$dir"/Qt6*.dll "$dir"/lib*.dll "$dir"/zlib1.dll \
    "$dir"/platforms/*.dll "$dir"/styles/*.dll
  (cd "$out" && zip -qr "$name.zip" "$name")
  echo "$out/$name.zip"
}

out=$root/build-windows
mkdir -p "$out"
bash "$root/scripts/setup.sh"  # what the native build-time tools need
install_packages
apt_own
[ "$gui" = 1 ] && build_qt
build_libraries
host_tools
cross_build
[ "$gui" = 1 ] && pack
[ "$run_tests" = 1 ] && wine_tests
step "done"
