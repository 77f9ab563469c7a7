# Shared by the shell benchmarks: the build's programs, a display, a program
# folder with a save, and min / median / max of a column of numbers.
# Sourced, not run. Expects $build (the build folder) to be set.

game=$build/game/tolvarn
cli=$build/game/tolvarn-cli
bare=$build/bench/bare_window

bench_work=$(mktemp -d)
bench_xvfb_pid=
bench_cleanup() {
  if [[ -n $bench_xvfb_pid ]]; then kill "$bench_xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$bench_work"
}
trap bench_cleanup EXIT

need() {
  local f
  for f in "$@"; do
    [[ -x $f ]] || { echo "missing $f: build first (the window ones need -DTOLVARN_GUI=ON)" >&2; exit 1; }
  done
}

# Uses $DISPLAY when set, otherwise starts Xvfb on $BENCH_DISPLAY (default :77).
start_display() {
  if [[ -z ${DISPLAY:-} ]]; then
    command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb" >&2; exit 1; }
    local d=${BENCH_DISPLAY:-:77}
    Xvfb "$d" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
    bench_xvfb_pid=$!
    export DISPLAY=$d
    sleep 1
  fi
  export XDG_RUNTIME_DIR=$bench_work/xdg
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

# team_line CLASS LEVEL: a save line of a team member with growth 3 throughout
# and its first skills learned.
team_line() {
  printf '%s|%s|%s|%s|3,3,3,3,3,3,3|0,0,0,0,1,1,1,1,1,1,0,0,0,0,0,0,0,0|0||||||||' \
    "队员$3" "$2" "$1" "$4"
}

# make_folder FOLDER [LEVEL] [BATTLES]: a program folder with the shipped files
# and a save past the tutorial. With LEVEL, the team is five members of the
# first five classes at that level on the front, middle and back lines; with
# BATTLES, the automatic-battle counter holds that many.
make_folder() {
  local folder=$1 level=${2:-} battles=${3:-0} f i
  mkdir -p "$folder"
  for f in 数据大全.edb 数据大全2.edb 数据大全3.edb 数据种类1.edb Quellin.dll Quellin; do
    if [[ -f $build/game/$f ]]; then cp "$build/game/$f" "$folder/"; fi
  done
  local -a lines classes=(圣骑士 牧师 法师 战士 术士) rows=(6 7 8 3 5)
  for i in 0 1 2 3 4 5 6 7 8; do lines[$i]='||||||||||||||'; done
  if [[ -n $level ]]; then
    for i in 0 1 2 3 4; do
      lines[${rows[$i]}]=$(team_line "${classes[$i]}" "$level" $((i + 1)) "$( ((i % 2)) && echo 女 || echo 男)")
    done
  fi
  {
    printf '^'
    for i in 0 1 2 3 4 5 6 7 8; do printf '%s\r\n' "${lines[$i]}"; done
    printf '^'
    # 铜 钻 剧情 新手/权限 签到 战斗次数 版本号 and five reserved rows.
    for f in 0 100 0 3 '' "$battles" 13 '' '' '' '' ''; do printf '%s\r\n' "$f"; done
    printf '^'
  } > "$bench_work/save.txt"
  "$cli" encode "$bench_work/save.txt" "$folder/Tolvarn.edb" >/dev/null
}

# write_settings FOLDER AUTO_CONTINUE PICKUP EFFECTS (each 真 or 假).
write_settings() {
  printf '%s\r\n%s\r\n%s\r\n-1\r\n' "$2" "$3" "$4" > "$bench_work/settings.txt"
  "$cli" encode "$bench_work/settings.txt" "$1/游戏设置.edb" >/dev/null
}

# Reads numbers, one a line; prints "min median max".
spread() {
  sort -g | awk '{a[NR] = $1} END {
    if (NR == 0) { print "- - -"; exit }
    m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    printf "%.3f %.3f %.3f\n", a[1], m, a[NR] }'
}

# print_spread LABEL UNIT < numbers
print_spread() {
  local s
  s=$(spread)
  set -- "$1" "$2" $s
  printf '  %-28s min %10s  median %10s  max %10s  %s\n' "$1" "$3" "$4" "$5" "$2"
}
