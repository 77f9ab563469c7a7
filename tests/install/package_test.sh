#!/usr/bin/env bash
# Builds the Debian package of the build and checks it as Debian would: what
# dpkg sees in it (the dependencies dpkg-shlibdeps found, the description, the
# layout under /usr with the programs in /usr/games), what lintian says (no
# error, no warning), and then installs it with apt and plays the installed
# game with a fresh home folder.
#   bash tests/install/package_test.sh BUILD_DIR
# Installing needs root (or sudo without a password); without it that part is
# skipped and said so. A package that was not installed before is removed again.
set -euo pipefail
source "$(dirname "$0")/player_save.sh"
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
# The description keeps its punctuation (a ";" is CMake's list separator).
grep -qF 'Battles run by themselves; victories bring' "$work/info.txt" ||
  { cat "$work/info.txt" >&2; fail "the description lost its \";\""; }

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files.txt"
for f in ./usr/games/tolvarn ./usr/games/tolvarn-cli ./usr/share/tolvarn/数据大全.edb \
  ./usr/share/tolvarn/数据大全3.edb \
  ./usr/share/tolvarn/数据种类1.edb ./usr/share/applications/org.tolvarn.Tolvarn.desktop \
  ./usr/share/metainfo/org.tolvarn.Tolvarn.metainfo.xml \
  ./usr/share/icons/hicolor/256x256/apps/org.tolvarn.Tolvarn.png \
  ./usr/share/man/man6/tolvarn.6.gz ./usr/share/man/man6/tolvarn-cli.6.gz \
  ./usr/share/doc/tolvarn/copyright ./usr/share/doc/tolvarn/changelog.gz; do
  grep -qxF "$f" "$work/files.txt" || fail "the package lacks $f"
done
if grep -q '^\./usr/bin/' "$work/files.txt"; then
  fail "the package has programs in /usr/bin, not in /usr/games"
fi

# lintian: any error or warning fails; its informational tags are printed.
command -v lintian >/dev/null || fail "lintian is missing (scripts/setup.sh installs it)"
lintian_rc=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.txt" 2>"$work/lintian.err" ||
  lintian_rc=$?
grep -v 'running with root privileges' "$work/lintian.err" >&2 || true
cat "$work/lintian.txt"
[ "$lintian_rc" -eq 0 ] || fail "lintian found errors or warnings (above)"

# Installed with apt, as a player would, the game finds its files from
# /usr/games and keeps the player's files in ~/.local/share/Tolvarn.
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if sudo -n true 2>/dev/null; then
    sudo=(sudo -n)
  else
    echo "package_test: $(basename "$deb") made; installing it skipped (needs root or sudo)"
    exit 0
  fi
fi
# apt reads the local package as its own unprivileged user.
chmod 755 "$work" "$work/out"
chmod 644 "$deb"
# One installing test at a time on this machine: another one's removal would
# pull the game away under this one.
exec 9>/tmp/tolvarn_package_test.lock
flock -w 600 9 || fail "another package test held the lock for 10 minutes"
was_installed=0
dpkg-query -W -f='${Status}' tolvarn 2>/dev/null | grep -q "install ok installed" && was_installed=1
remove_package() {
  if [ "$was_installed" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq -o DPkg::Lock::Timeout=300 \
      tolvarn >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; echo "package_test: could not remove tolvarn" >&2; }
  fi
  rm -rf "$work"
}
trap remove_package EXIT
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get install of the package failed"; }
[ -x /usr/games/tolvarn ] && [ -x /usr/games/tolvarn-cli ] || fail "the programs are not in /usr/games"
man -w 6 tolvarn >/dev/null 2>&1 || fail "man does not find tolvarn(6)"
man -w 6 tolvarn-cli >/dev/null 2>&1 || fail "man does not find tolvarn-cli(6)"

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
user=$HOME/.local/share/Tolvarn
(cd "$work" && /usr/games/tolvarn-cli hire-list) >"$work/hire.txt" ||
  fail "the installed tolvarn-cli hire-list failed"
[ "$(wc -l <"$work/hire.txt")" -eq 8 ] || fail "the installed hire-list did not list 8 recruits"
[ ! -e "$user" ] || fail "the installed hire-list, which only reads, made $user"
mkdir -p "$user"
player_save >"$work/save.txt"
/usr/games/tolvarn-cli encode "$work/save.txt" "$user/Tolvarn.edb" >/dev/null
(cd "$work" && timeout 60 /usr/games/tolvarn --exit-when-ready) >"$work/game.log" 2>&1 ||
  { cat "$work/game.log" >&2; fail "the installed game did not start and close"; }
grep -q '^ready ' "$work/game.log" || { cat "$work/game.log" >&2; fail "the installed game never got ready"; }
/usr/games/tolvarn-cli decode "$user/Tolvarn.edb" | grep -qF '^4321' ||
  fail "the installed game lost the player's save"
[ -d "$HOME/.cache/Tolvarn/pictures-cache" ] ||
  fail "the installed game did not unpack its pictures into $HOME/.cache/Tolvarn"
echo "package_test: $(basename "$deb") depends on: $depends"
echo "package_test: installed with apt; tolvarn-cli and the window ran from /usr/games"
