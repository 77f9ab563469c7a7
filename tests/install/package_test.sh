#!/usr/bin/env bash
# Builds the Debian package of the build and checks what dpkg sees in it: the
# dependencies dpkg-shlibdeps found, and the installed layout under /usr.
#   bash tests/install/package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package_test: $*" >&2
  exit 1
}

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(find "$work/out" -maxdepth 1 -name 'tolvarn_*.deb' | head -1)
[ -n "$deb" ] || fail "no .deb was made"

dpkg-deb -I "$deb" >"$work/info.txt"
depends=$(sed -n 's/^ Depends: //p' "$work/info.txt")
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libminizip1 libx11-6 libc6 libstdc++6 fonts-wqy-microhei libcurl4; do
  grep -q "$lib" <<<"$depends" || { cat "$work/info.txt" >&2; fail "Depends lacks $lib"; }
done
grep -q '^ Section: games' "$work/info.txt" || fail "not in section games"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files.txt"
for f in ./usr/bin/tolvarn ./usr/bin/tolvarn-cli ./usr/share/tolvarn/数据大全.edb \
  ./usr/share/tolvarn/数据大全3.edb \
  ./usr/share/tolvarn/数据种类1.edb ./usr/share/applications/org.tolvarn.Tolvarn.desktop \
  ./usr/share/metainfo/org.tolvarn.Tolvarn.metainfo.xml \
  ./usr/share/icons/hicolor/256x256/apps/org.tolvarn.Tolvarn.png; do
  grep -qxF "$f" "$work/files.txt" || fail "the package lacks $f"
done
echo "package_test: $(basename "$deb") depends on: $depends"
