#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays the installed game as a
# player would: tolvarn-cli reads the installed data, the window starts with a
# fresh user data folder, saves into it and finds its save at the next start,
# and nothing is ever written beside the installed files.
#   bash tests/install/install_test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/player_save.sh"
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "install_test: $*" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"

# The layout a desktop expects.
share=$prefix/share
for f in bin/tolvarn bin/tolvarn-cli share/tolvarn/数据大全.edb share/tolvarn/数据大全2.edb \
  share/tolvarn/数据大全3.edb \
  share/tolvarn/数据种类1.edb share/tolvarn/Quellin.dll share/tolvarn/Quellin \
  share/applications/org.tolvarn.Tolvarn.desktop share/metainfo/org.tolvarn.Tolvarn.metainfo.xml \
  share/man/man6/tolvarn.6.gz share/man/man6/tolvarn-cli.6.gz \
  share/doc/tolvarn/copyright share/doc/tolvarn/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/org.tolvarn.Tolvarn.png
  [ -s "$icon" ] || fail "missing the ${size}x${size} icon"
  # A PNG says its width and height in bytes 16-23 of its header.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done
desktop-file-validate "$share/applications/org.tolvarn.Tolvarn.desktop" ||
  fail "desktop-file-validate refused the .desktop file"
# The window's class (WM_CLASS "tolvarn") names its .desktop file to the desktop.
grep -qx 'StartupWMClass=tolvarn' "$share/applications/org.tolvarn.Tolvarn.desktop" ||
  fail "the .desktop file does not name the window's class"
appstreamcli validate --no-net "$share/metainfo/org.tolvarn.Tolvarn.metainfo.xml" >"$work/as.log" ||
  { cat "$work/as.log" >&2; fail "appstreamcli refused the metainfo"; }

# A player's account, empty: the programs must create what they need.
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
user=$XDG_DATA_HOME/Tolvarn
(cd "$prefix" && find . -type f -exec md5sum {} + | sort -k2) >"$work/installed.before"

# tolvarn-cli reads the installed data from anywhere, with no --dir.
(cd "$work" && "$prefix/bin/tolvarn-cli" hire-list) >"$work/hire.txt" || fail "hire-list failed"
[ "$(wc -l <"$work/hire.txt")" -eq 8 ] || fail "hire-list did not list 8 recruits"
[ ! -e "$user" ] || fail "hire-list, which only reads, made $user"

# A save past the tutorial with 4321 copper as a mark, put into the user data
# folder.
mkdir -p "$user"
player_save >"$work/save.txt"
"$prefix/bin/tolvarn-cli" encode "$work/save.txt" "$user/Tolvarn.edb" >/dev/null
seed_inode=$(stat -c %i "$user/Tolvarn.edb")

start_game() {
  timeout 60 "$prefix/bin/tolvarn" --exit-when-ready >"$work/game.log" 2>&1 ||
    { cat "$work/game.log" >&2; fail "the installed game did not start and close ($1)"; }
  grep -q '^ready ' "$work/game.log" || fail "the installed game never got ready ($1)"
}

start_game "first start"
# The window saves on closing, through a new file renamed over the old one.
[ "$(stat -c %i "$user/Tolvarn.edb")" != "$seed_inode" ] || fail "the window did not save into $user"
"$prefix/bin/tolvarn-cli" decode "$user/Tolvarn.edb" >"$work/saved.txt" || fail "its save does not decode"
grep -qF '^4321' "$work/saved.txt" || fail "the window's save lost the player's copper"
# The pictures go into the user's cache folder, not among the player's files
# (a window that closes at once stops the unpacking part-way, so only the
# folder is checked here).
cache=$XDG_CACHE_HOME/Tolvarn
[ -d "$cache/pictures-cache" ] || fail "the pictures were not unpacked into $cache/pictures-cache"
[ ! -e "$user/pictures-cache" ] || fail "the pictures were unpacked among the player's files in $user"
# The window's place is kept with the player's files.
[ -f "$user/窗口.txt" ] || fail "the window did not keep its place in $user/窗口.txt"

# The next start finds that save: a new game would ask about the tutorial and
# never get ready offscreen.
start_game "second start"
"$prefix/bin/tolvarn-cli" decode "$user/Tolvarn.edb" | grep -qF '^4321' || fail "the save was lost"

# A player's own tolvarn.ini in the user data folder is the one read: with a
# key of its own the shipped data files (enciphered with the default) no
# longer decode, and the save is decoded with that key.
printf 'save_key=别的\n' >"$user/tolvarn.ini"
if "$prefix/bin/tolvarn-cli" hire-list >/dev/null 2>"$work/own_key.err"; then
  fail "hire-list ignored the player's tolvarn.ini"
fi
grep -qF '加载数据大全错误' "$work/own_key.err" || fail "hire-list did not name the data error"
"$prefix/bin/tolvarn-cli" decode "$user/Tolvarn.edb" >/dev/null 2>&1 &&
  fail "decode ignored the player's tolvarn.ini"
"$prefix/bin/tolvarn-cli" decode "$user/Tolvarn.edb" --key 佣兵 >/dev/null ||
  fail "decode --key no longer overrides tolvarn.ini"
rm "$user/tolvarn.ini"

# Nothing was written into the installed tree.
(cd "$prefix" && find . -type f -exec md5sum {} + | sort -k2) >"$work/installed.after"
diff -u "$work/installed.before" "$work/installed.after" >&2 || fail "the game wrote into its install"
echo "install_test: installed into a temporary prefix, cli and window ran from there"
