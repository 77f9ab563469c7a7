#!/usr/bin/env bash
# The game's command line as a player's terminal sees it: --help, --version
# and a wrong option answer without any display; every option of the help is
# in the manual page; --dir=FOLDER and --dir FOLDER open the same folder, also
# one whose name is no UTF-8, with Qt's -platform passed on the command line.
# Usage: command_line_test.sh TOLVARN TOLVARN_CLI SOURCE_DIR
set -uo pipefail
game=$1 cli=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "command_line_test: $*" >&2
  exit 1
}

# No window system at all.
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@" >"$work/out" 2>"$work/err"; }
expect() {  # CODE OUT_PATTERN ERR_PATTERN -- ARGS
  local code=$1 out=$2 err=$3
  shift 4
  bare "$@"
  local got=$?
  [ "$got" = "$code" ] || fail "tolvarn $* exited $got, not $code: $(cat "$work/err")"
  grep -qE -- "$out" "$work/out" || [ -z "$out" ] || fail "tolvarn $* printed: $(cat "$work/out")"
  [ -n "$out" ] || [ ! -s "$work/out" ] || fail "tolvarn $* printed on stdout: $(cat "$work/out")"
  grep -qE -- "$err" "$work/err" || [ -z "$err" ] || fail "tolvarn $* said: $(cat "$work/err")"
  [ -n "$err" ] || [ ! -s "$work/err" ] || fail "tolvarn $* said on stderr: $(cat "$work/err")"
}
expect 0 '^usage: tolvarn \[--dir FOLDER\]' '' -- --help
expect 0 '^usage: tolvarn ' '' -- -h
expect 0 '^tolvarn [0-9]+\.[0-9]+' '' -- --version
expect 0 '^usage: tolvarn ' '' -- --bogus --help
expect 2 '' '^tolvarn: unknown option --bogus$' -- --bogus
expect 2 '' '^tolvarn: unknown option -bogus$' -- -platform offscreen -bogus
expect 2 '' '^tolvarn: unexpected argument "extra"$' -- extra
expect 2 '' '--dir' -- --dir
expect 2 '' '^tolvarn: --dir needs a value \(FOLDER\)$' -- --dir=
expect 2 '' '^tolvarn: --dir is given twice$' -- --dir /a --dir=/b
expect 2 '' 'exit-when-ready' -- --exit-when-ready=yes

# The manual page names every option of the help.
bare --help
page=$(sed 's/\\-/-/g' "$source/packaging/man/tolvarn.6")
for option in $(grep -oE -- '(^|[^a-z-])--?[a-z][a-z-]*' "$work/out" | grep -oE -- '--?[a-z][a-z-]*' | sort -u); do
  grep -qF -- "$option" <<<"$page" || fail "the manual page does not name $option"
done

# A save past the tutorial, so that no question waits offscreen.
save_text() {
  printf '^'
  for _ in 1 2 3 4 5 6 7 8 9; do printf '||||||||||||||\r\n'; done
  printf '^'
  for v in 4321 100 0 3 '' 0 13 '' '' '' '' ''; do printf '%s\r\n' "$v"; done
  printf '^'
}
save_text >"$work/save.txt"
folder="$work/"$'\xff\xfe-游戏'
mkdir "$folder" || fail "cannot make the folder"
# The shipped files beside the game, so that the folder is a whole portable game.
for f in 数据大全.edb 数据大全2.edb 数据大全3.edb 数据种类1.edb Quellin.dll Quellin; do
  cp "$(dirname "$game")/$f" "$folder/" || fail "no $f beside the game"
done
"$cli" encode "$work/save.txt" "$folder/Tolvarn.edb" >/dev/null || fail "cannot write the save"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for form in equals apart; do
  before=$(stat -c %i "$folder/Tolvarn.edb")
  if [ $form = equals ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$game" -platform offscreen \
      --dir="$folder" --exit-when-ready >"$work/out" 2>"$work/err"
  else
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$game" --dir "$folder" \
      --platform=offscreen --exit-when-ready >"$work/out" 2>"$work/err"
  fi
  code=$?
  [ $code = 0 ] || fail "--dir ($form) exited $code: $(cat "$work/err")"
  grep -q '^ready ' "$work/out" || fail "--dir ($form) never got ready"
  # The window saves as it closes: into the folder named by its bytes.
  [ "$(stat -c %i "$folder/Tolvarn.edb")" != "$before" ] || fail "--dir ($form) did not save in $folder"
  "$cli" decode "$folder/Tolvarn.edb" | grep -qF '^4321' || fail "--dir ($form) lost the save"
done
[ ! -e "$XDG_DATA_HOME/Tolvarn" ] || fail "the user data folder was used beside --dir"
echo "command_line_test: --help, --version, usage errors and --dir in both forms"
