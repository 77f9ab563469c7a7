#!/usr/bin/env bash
# Plays the game through with tolvarn-cli, the way a patient player would: five
# recruits of a new game's tavern fight the map locations in order, one battle
# at a time, saving after every battle. A won location opens the next one; a
# lost battle sends the team back one location for a few battles before it
# tries again. Skill points are spent as soon as they come (see pick below).
# By default no items are worn, so the figures are what the team can do
# bare-handed. With --items, dropped items are kept (自动拾取装备 ticked), and
# after every battle the team wears the best of them, enhancing them while it
# has diamonds above the reserve (--reserve, 20 by default), through
# tolvarn-cli act; tools/playthrough_gear.awk says how it chooses.
#
# Then every boss is fought again by the team as it first arrived there, and by
# the same team made some levels lower and higher (its skill points spent anew
# the same way), which shows the level a boss asks for.
#
# --habit now|hold: how the team spends its skill points. "now" (the default)
# spends them as they come (see pick below); "hold" keeps them until level 25 and
# then puts them all into the class skill of level 25, the rest as "now".
#
# Every battle's game time is measured (tolvarn-cli fight --times: the pauses
# between sweeps and of every hit at 1×, 显示技能效果 off), and the run ends with
# the whole play-through's hours at 1× and at 4×.
#
# usage: tools/playthrough.sh [--cli PATH] [--data DIR] [--seed S] [--team "C1 C2 C3 C4 C5"]
#                             [--grind N] [--max-battles N] [--boss-battles N] [--keep DIR]
#                             [--items] [--reserve N] [--habit now|hold]
#                             [--item-check N [--item-location L]] [--jobs N]
#        tools/playthrough.sh [--cli PATH] [--data DIR] --from DIR [--boss-battles N]
#                             [--item-check N [--item-location L]] [--habit now|hold]
#        tools/playthrough.sh [--cli PATH] [--data DIR] [--seed S] --lone N
#        tools/playthrough.sh [--cli PATH] [--data DIR] [--seed S] [--habit now|hold]
#                             --lone-table N [--locations "2 5 15 25 35 45"]
#
# --lone N plays no game: each of the tavern's eight recruits, fresh and alone
# in the middle of the front line, fights N battles at location 1 and at
# location 2, every battle from the new game again (seeds S to S+N-1).
# --lone-table N plays no game either: a recruit of each class, of middling
# growth (2 in all seven values), alone in the middle of the front line at the
# level of the location, its points spent by --habit as the levels brought
# them, fights N battles at each of --locations, each from that same save
# (seeds S to S+N-1); prints the wins as a table, one row per location.
# --item-check N, after the play-through: the team as it first arrived at
# --item-location (45 by default) fights N battles there bare-handed, then N
# with every member wearing one item of the average rolls of location 40 in one
# slot, for each of the eight slots; each battle from the same save (seeds S to
# S+N-1).
# --from DIR plays no game: it takes the snapshots a --keep DIR of an earlier run
# kept (DIR/snapshots) and runs the boss check and the item check on them with
# the content given now, so a boss can be retuned without playing the map again
# (with the habit the kept run played by, unless --habit says otherwise).
# At most --jobs (6) battles run at once in --lone-table and --item-check.
# --data DIR takes the content from DIR instead of the program folder: either
# the three .edb files, or the csvs of data/ (classes.csv, skills.csv and the
# content tables), which are checked (tolvarn-cli check-content) and enciphered
# on the spot, so a change can be tried without a rebuild.
# --keep DIR keeps the final game folder and the team's save at every location
# (snapshots/L.edb: the team as it first arrived at location L), its habit, and
# times.txt: every battle of the play-through, one a line: location, "won" or
# "lost" and its game time in ms at 1×.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cli="$here/build/game/tolvarn-cli"
data=""
seed=1
team="圣骑士 战士 侠客 牧师 法师"
grind=3
max_battles=20000
boss_battles=30
offsets="-8 -4 0 4 8"
keep=""
lone=0
items=0
reserve=20
habit=now
habit_given=0
lone_table=0
lone_locations="2 5 15 25 35 45"
item_check=0
item_location=45
jobs=6
from=""

while [ $# -gt 0 ]; do
  case "$1" in
    --cli) cli=$2; shift 2 ;;
    --data) data=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --team) team=$2; shift 2 ;;
    --grind) grind=$2; shift 2 ;;
    --max-battles) max_battles=$2; shift 2 ;;
    --boss-battles) boss_battles=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --lone) lone=$2; shift 2 ;;
    --items) items=1; shift ;;
    --reserve) reserve=$2; shift 2 ;;
    --habit) habit=$2; habit_given=1; shift 2 ;;
    --lone-table) lone_table=$2; shift 2 ;;
    --locations) lone_locations=$2; shift 2 ;;
    --item-check) item_check=$2; shift 2 ;;
    --item-location) item_location=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --from) from=$2; shift 2 ;;
    *) sed -n '2,60p' "$0" >&2; exit 1 ;;
  esac
done

# a kept run says how its team spent its points; --from takes that habit
if [ -n "$from" ] && [ "$habit_given" -eq 0 ] && [ -f "$from/habit" ]; then habit=$(cat "$from/habit"); fi
case "$habit" in now|hold) ;; *) echo "--habit is now or hold" >&2; exit 1 ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game="$work/game"
snapshots="$work/snapshots"
mkdir -p "$game" "$snapshots"

# A csv becomes a data file as the build makes it: notes and empty lines
# dropped, rows joined by \r\n with none after the last.
encipher_csv() {
  grep -v '^#' "$1" | grep -v '^[[:space:]]*$' |
    awk 'NR > 1 { printf "\r\n" } { printf "%s", $0 }' > "$work/csv.txt"
  "$cli" encode "$work/csv.txt" "$2" > /dev/null
}
# The content tables go into one file, each under a "[name]" line, in the
# order the game reads them.
encipher_content() {
  local table first=1
  for table in locations statuses class_targeting shop effect_frames; do
    [ $first -eq 1 ] || printf '\r\n'
    first=0
    printf '[%s.csv]\r\n' "$table"
    grep -v '^#' "$1/$table.csv" | grep -v '^[[:space:]]*$' |
      awk 'NR > 1 { printf "\r\n" } { printf "%s", $0 }'
  done > "$work/content.txt"
  "$cli" encode "$work/content.txt" "$2" > /dev/null
}
if [ -n "$data" ] && [ -f "$data/classes.csv" ]; then
  "$cli" check-content "$data" >&2 || exit 1
  encipher_csv "$data/classes.csv" "$game/数据大全.edb"
  encipher_csv "$data/skills.csv" "$game/数据大全2.edb"
  encipher_content "$data" "$game/数据大全3.edb"
else
  program=${data:-$(dirname "$cli")}
  cp "$program/数据大全.edb" "$program/数据大全2.edb" "$program/数据大全3.edb" "$game/"
fi

# ---- a new game: the tavern's recruits of the chosen classes -----------------
# Team positions in the order the classes are given: the front line (rows 6-8,
# facing the enemy) first, then the middle and the back.
positions=(7 6 8 4 1 3 5 0 2)
recruits=$("$cli" hire-list --dir "$game")
# new_game "C1 C2 ..." SAVE: writes a new game's save whose team is the
# tavern's recruits of those classes, at level 1.
new_game() {
  local -a lines
  local i class row sex growth
  for i in 0 1 2 3 4 5 6 7 8; do lines[$i]="||||||||||||||"; done
  i=0
  for class in $1; do
    row=$(printf '%s\n' "$recruits" | awk -F'\t' -v c="$class" '$1 == c { print; exit }')
    if [ -z "$row" ]; then echo "no recruit of class $class in the tavern" >&2; exit 1; fi
    sex=$(printf '%s' "$row" | cut -f2)
    growth=$(printf '%s' "$row" | cut -f3)
    lines[${positions[$i]}]="$class|1|$class|$sex|$growth|0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0|0||||||||"
    i=$((i + 1))
  done
  {
    printf '^'
    for i in 0 1 2 3 4 5 6 7 8; do printf '%s\r\n' "${lines[$i]}"; done
    printf '^'
    # 铜 钻 剧情 新手/权限 签到 战斗次数 版本号 and five reserved rows; a new game
    # starts with 100 diamonds.
    printf '0\r\n100\r\n0\r\n3\r\n\r\n\r\n13\r\n\r\n\r\n\r\n\r\n\r\n'
    printf '^'
  } > "$work/new.txt"
  "$cli" encode "$work/new.txt" "$2" > /dev/null
}

# ---- a lone recruit at the first locations ---------------------------------------
if [ "$lone" -gt 0 ]; then
  echo "each recruit alone at level 1, $lone battles a location, each from a new game:"
  for class in $(printf '%s\n' "$recruits" | cut -f1); do
    new_game "$class" "$work/lone.edb"
    report="$class:"
    for location in 1 2; do
      wins=0
      for ((b = 0; b < lone; b++)); do
        cp "$work/lone.edb" "$game/Tolvarn.edb"
        "$cli" fight --dir "$game" --location "$location" --seed $((seed + b)) |
          grep -q '^battle 1: won' && wins=$((wins + 1))
      done
      report="$report  location $location: $wins/$lone"
    done
    echo "$report"
  done
  exit 0
fi
new_game "$team" "$game/Tolvarn.edb"

# ---- the team's lines in the save ------------------------------------------------
# The player's way with skill points (one per five levels), as an awk function:
# the class skill of level 25 first once it may be learnt, the one of level 50
# beside it, and before that, or when they are full, 攻击 and 防御 in turn, then
# 命中 and 闪避. s holds the 18 levels of 技能等级 (s[1] is 攻击).
pick='
  function pick(s, level) {
    if (habit == "hold" && level < 25) return 0
    if (level >= 50 && s[6] < 10 && s[6] < s[5]) return 6
    if (level >= 25 && s[5] < 10) return 5
    if (level >= 50 && s[6] < 10) return 6
    if (s[1] < 10 && s[1] <= s[2]) return 1
    if (s[2] < 10) return 2
    if (s[1] < 10) return 1
    if (s[3] < 10 && s[3] <= s[4]) return 3
    if (s[4] < 10) return 4
    return 0
  }
  # The 技能等级 a member of LEVEL has when it spent its points by the habit as
  # the levels brought them (held points wait for the level that lets them go).
  function points_by(level,   s, i, k, held, t, text) {
    for (i = 1; i <= 18; i++) s[i] = 0
    held = 0
    for (k = 5; k <= level; k += 5) {
      held++
      while (held > 0 && (t = pick(s, k)) > 0) { s[t]++; held-- }
    }
    text = s[1]
    for (i = 2; i <= 18; i++) text = text "," s[i]
    return text
  }'

# edit_team SAVE AWK-FUNCTIONS: rewrites every team member's line of a save
# through the awk function member(f) (f: the line's 15 fields, f[2] 等级, f[6]
# 技能等级), leaving everything else of the save as it was.
edit_team() {
  local plain="$work/save.txt" trail=0
  "$cli" decode "$1" > "$plain"
  [ "$(tail -c 1 "$plain" | od -An -tx1 | tr -d ' ')" = "0a" ] && trail=1
  awk -v trail="$trail" -v habit="$habit" "$pick $2"'
    BEGIN { RS = "\r\n"; block = 1 }
    {
      line = $0; prefix = ""
      while (substr(line, 1, 1) == "^") { block++; prefix = prefix "^"; line = substr(line, 2) }
      n = split(line, f, "|")
      if (block == 2 && n >= 7 && f[3] != "") {
        member(f)
        line = f[1]
        for (i = 2; i <= n; i++) line = line "|" f[i]
      }
      if (NR > 1) printf "\r\n"
      printf "%s%s", prefix, line
    }
    END { if (trail) printf "\r\n" }
  ' "$plain" > "$work/edited.txt"
  "$cli" encode "$work/edited.txt" "$1" > /dev/null
}

# Spends the points every member has in hand (in the game's save, or SAVE).
spend_points() {
  edit_team "${1:-$game/Tolvarn.edb}" '
    function member(f,   s, k, i, sum, avail, t) {
      k = split(f[6], s, ",")
      while (k < 18) s[++k] = 0
      sum = 0
      for (i = 1; i <= k; i++) sum += s[i]
      avail = int(f[2] / 5) - sum
      while (avail > 0 && (t = pick(s, f[2] + 0)) > 0) { s[t]++; avail-- }
      f[6] = s[1]
      for (i = 2; i <= k; i++) f[6] = f[6] "," s[i]
    }'
}

# Moves every member OFFSET levels (not below 1) and spends its points anew, one
# at a time as the levels would have brought them.
shift_levels() {
  edit_team "$1" '
    function member(f) {
      f[2] = f[2] + '"$2"'
      if (f[2] < 1) f[2] = 1
      f[6] = points_by(f[2] + 0)
    }'
}

# ---- a lone recruit of middling growth at its own level -----------------------
if [ "$lone_table" -gt 0 ]; then
  classes=$(printf '%s\n' "$recruits" | cut -f1)
  : > "$work/tasks.txt"
  for class in $classes; do
    for location in $lone_locations; do
      dir="$work/lone/$class-$location"
      mkdir -p "$dir"
      cp "$game/数据大全.edb" "$game/数据大全2.edb" "$game/数据大全3.edb" "$dir/"
      new_game "$class" "$dir/Tolvarn.edb"
      edit_team "$dir/Tolvarn.edb" '
        function member(f) { f[2] = '"$location"'; f[5] = "2,2,2,2,2,2,2"; f[6] = points_by('"$location"') }'
      for ((b = 0; b < lone_table; b++)); do
        echo "$dir $location $((seed + b)) $class" >> "$work/tasks.txt"
      done
    done
  done
  # shellcheck disable=SC2016 # the arguments are the inner shell's
  xargs -P "$jobs" -L 1 sh -c \
    '"$0" fight --dir "$1" --location "$2" --seed "$3" | grep -q "^battle 1: won" && echo "$4 $2"; true' \
    "$cli" < "$work/tasks.txt" > "$work/wins.txt"
  echo "a lone recruit of middling growth (2 in all) at the location's level, skill points: $habit;"
  echo "wins of $lone_table battles (seeds $seed-$((seed + lone_table - 1))):"
  echo
  awk -v classes="$(printf '%s\n' "$classes" | tr '\n' ' ')" -v locations="$lone_locations" -v n="$lone_table" '
    { wins[$1, $2]++ }
    END {
      nc = split(classes, c, " "); nl = split(locations, l, " ")
      head = "| Location |"; rule = "|---|"
      for (i = 1; i <= nc; i++) { head = head " " c[i] " |"; rule = rule "---|" }
      print head " median | within half and twice |"; print rule "---|---|"
      for (j = 1; j <= nl; j++) {
        row = "| " l[j] " |"
        for (i = 1; i <= nc; i++) { v[i] = wins[c[i], l[j]] + 0; row = row " " v[i] " |" }
        # median of the eight: the mean of the middle two
        for (i = 1; i <= nc; i++) w[i] = v[i]
        for (i = 1; i <= nc; i++) for (k = i + 1; k <= nc; k++) if (w[k] < w[i]) { t = w[i]; w[i] = w[k]; w[k] = t }
        median = nc % 2 ? w[(nc + 1) / 2] : (w[nc / 2] + w[nc / 2 + 1]) / 2
        out = ""
        for (i = 1; i <= nc; i++) if (v[i] < median / 2 || v[i] > 2 * median) out = out (out == "" ? "" : " ") c[i]
        print row " " median " | " (out == "" ? "yes" : "no: " out) " |"
      }
    }' "$work/wins.txt"
  exit 0
fi

team_levels() {
  "$cli" decode "$1" | awk 'BEGIN { RS = "\r\n"; block = 1 }
    { line = $0; while (substr(line, 1, 1) == "^") { block++; line = substr(line, 2) }
      n = split(line, f, "|")
      if (block == 2 && n >= 7 && f[3] != "") out = out (out == "" ? "" : ",") f[2] }
    END { print out }'
}

# ---- items: the team wears the best of what it picked up --------------------------
# Only reserve characters change equipment, so the team steps into the reserve
# list for it (as the player withdraws it) and back to its positions after.
# move_team SAVE MAP out|in: "out" appends the team members to the reserve list
# and writes their "position reserve-line" pairs into MAP; "in" puts them back.
move_team() {
  "$cli" decode "$1" > "$work/save.txt"
  local pairs=""
  [ "$3" = in ] && pairs=$(tr '\n' ' ' < "$2")
  awk -v map="$2" -v way="$3" -v pairs="$pairs" '
    BEGIN { RS = "\r\n"; block = 1; empty = "||||||||||||||" }
    {
      line = $0
      while (substr(line, 1, 1) == "^") { block++; line = substr(line, 2) }
      if (block == 1 && line != "") roster[++rows] = line
      if (block == 2) team[++places] = line
      if (block == 3) counter[++counters] = line
      if (block == 4 && line != "") item[++items] = line
    }
    END {
      if (way == "out") {
        for (p = 1; p <= places; p++) {
          if (split(team[p], f, "|") < 7 || f[3] == "") continue
          roster[++rows] = team[p]
          team[p] = empty
          print p, rows > map
        }
      } else {
        n = split(pairs, v, " ")
        for (k = 1; k < n; k += 2) {
          team[v[k]] = roster[v[k + 1]]
          gone[v[k + 1]] = 1
        }
      }
      for (r = 1; r <= rows; r++) if (!(r in gone)) printf "%s\r\n", roster[r]
      printf "^"
      for (p = 1; p <= places; p++) printf "%s\r\n", team[p]
      printf "^"
      for (c = 1; c <= counters; c++) printf "%s\r\n", counter[c]
      printf "^"
      for (i = 1; i <= items; i++) printf "%s\r\n", item[i]
    }' "$work/save.txt" > "$work/moved.txt"
  "$cli" encode "$work/moved.txt" "$1" > /dev/null
}

# After a battle: while tools/playthrough_gear.awk names a step, does it.
gear_up() {
  local save="$game/Tolvarn.edb" members step steps=0
  # nothing to do with an empty item list
  "$cli" decode "$save" | awk 'BEGIN { RS = "\r\n"; block = 1 }
    { line = $0; while (substr(line, 1, 1) == "^") { block++; line = substr(line, 2) } }
    block == 4 && line != "" { found = 1 }
    END { exit !found }' || return 0
  : > "$work/map.txt"
  move_team "$save" "$work/map.txt" out
  members=$(cut -d' ' -f2 "$work/map.txt" | tr '\n' ' ')
  while step=$("$cli" decode "$save" |
      awk -v members="$members" -v reserve="$reserve" -f "$here/tools/playthrough_gear.awk") &&
      [ -n "$step" ]; do
    echo "$step" >> "$work/steps.txt"
    # shellcheck disable=SC2086 # the step is an action and its arguments
    "$cli" act --dir "$game" --yes $step 2>> "$work/act.txt" > /dev/null
    steps=$((steps + 1))
    if [ "$steps" -ge 1000 ]; then echo "gear_up: no end after 1000 steps" >&2; exit 1; fi
  done
  move_team "$save" "$work/map.txt" in
}

# What the team wears: "N items, +E enhancement" (E the sum of 强化 levels).
team_gear() {
  "$cli" decode "$1" | awk 'BEGIN { RS = "\r\n"; block = 1 }
    { line = $0; while (substr(line, 1, 1) == "^") { block++; line = substr(line, 2) }
      n = split(line, f, "|")
      if (block == 2 && n >= 15 && f[3] != "")
        for (k = 8; k <= 15; k++) if (split(f[k], g, ",") > 10) { worn++; plus += g[17] } }
    END { printf "%d items, +%d enhancement\n", worn, plus }'
}

# ---- the play-through ------------------------------------------------------------
battles=0
frontier=1
losses_here=0
pickup=()
[ "$items" -eq 1 ] && pickup=(--pickup)
: > "$work/steps.txt"
: > "$work/act.txt"
: > "$work/times.txt"
drops=0
fight() {  # location count -> sets $last (the last battle line) and $won_count
  local out
  out=$("$cli" fight --dir "$game" --location "$1" --battles "$2" --seed $((seed + battles)) \
    "${pickup[@]}" --save --times)
  battles=$((battles + $2))
  # every battle's game time: "location outcome ms"
  printf '%s\n' "$out" | awk -v location="$1" '
    /^battle / { outcome = $3 }
    /^time / { sub(/pauses_ms=/, "", $3); print location, outcome, $3 }' >> "$work/times.txt"
  last_ms=$(tail -n 1 "$work/times.txt" | cut -d' ' -f3)
  last=$(printf '%s\n' "$out" | grep '^battle ' | tail -n 1)
  won_count=$(printf '%s\n' "$out" | grep -c '^battle [0-9]*: won' || true)
  if [ "$items" -eq 1 ]; then
    drops=$((drops + $(printf '%s\n' "$out" | grep -c '^battle .* drop=[^-]' || true)))
    gear_up
  fi
}
field() { printf '%s\n' "$last" | tr ' ' '\n' | sed -n "s/^$1=//p"; }

echo "team: $team (seed $seed, habit $habit, $grind battles back after a loss)"
if [ "$items" -eq 1 ]; then
  echo "items: picked up and worn, enhanced above a reserve of $reserve diamonds"
fi
cp "$game/Tolvarn.edb" "$snapshots/1.edb"
: > "$work/bosses.txt"
if [ -n "$from" ]; then
  cp "$from"/snapshots/*.edb "$snapshots/"
  frontier=51
fi
while [ "$frontier" -le 50 ] && [ "$battles" -lt "$max_battles" ]; do
  spend_points
  fight "$frontier" 1
  if [ "$won_count" -eq 1 ]; then
    printf 'location %2d won   battle %5d  after %3d losses  levels %s  game time %d s\n' \
      "$frontier" "$battles" "$losses_here" "$(field levels | tr -d '+')" "$((last_ms / 1000))"
    if [ $((frontier % 10)) -eq 0 ]; then
      gear=""
      [ "$items" -eq 1 ] && gear=", wearing $(team_gear "$game/Tolvarn.edb")"
      echo "boss $frontier: $losses_here losses, won at levels $(field levels | tr -d '+')$gear" \
        >> "$work/bosses.txt"
    fi
    frontier=$((frontier + 1))
    losses_here=0
    cp "$game/Tolvarn.edb" "$snapshots/$frontier.edb"
  else
    losses_here=$((losses_here + 1))
    back=$((frontier > 1 ? frontier - 1 : 1))
    spend_points
    fight "$back" "$grind"
  fi
done

echo
if [ -n "$from" ]; then
  echo "play-through: taken from $from"
elif [ "$frontier" -gt 50 ]; then
  echo "play-through: all 50 locations won in $battles battles"
else
  echo "play-through: stopped at location $frontier after $battles battles"
fi
awk '{ n++; ms += $3; if (n == 1 || $3 < lo) lo = $3; if ($3 > hi) hi = $3 }
  END { if (n) printf "game time: %d battles, %.1f s a battle (%.1f-%.1f s); the play-through %.1f h at 1x, %.1f h at 4x\n",
        n, ms / n / 1000, lo / 1000, hi / 1000, ms / 3600000, ms / 4 / 3600000 }' "$work/times.txt"
cat "$work/bosses.txt"
if [ "$items" -eq 1 ]; then
  echo "items: $drops dropped, $(grep -c '^equip ' "$work/steps.txt" || true) put on," \
    "$(grep -c '^discard ' "$work/steps.txt" || true) thrown away;" \
    "enhancement $(grep -c '强化成功' "$work/act.txt" || true) successes in" \
    "$(grep -c '^enhance ' "$work/steps.txt" || true) attempts;" \
    "the team wears $(team_gear "$game/Tolvarn.edb");" \
    "$("$cli" decode "$game/Tolvarn.edb" | awk 'BEGIN { RS = "\r\n"; block = 1 }
      { line = $0; while (substr(line, 1, 1) == "^") { block++; line = substr(line, 2) } }
      block == 3 && ++n == 2 { print line }') diamonds left"
fi

# ---- the bosses against the arriving team, levels moved ---------------------------
echo
echo "bosses, $boss_battles battles each, by the team as it arrived with its levels moved:"
trial="$work/trial"
for boss in 10 20 30 40 50; do
  [ -f "$snapshots/$boss.edb" ] || continue
  report="boss $boss, arriving at levels $(team_levels "$snapshots/$boss.edb"):"
  for offset in $offsets; do
    rm -rf "$trial"
    mkdir -p "$trial"
    cp "$game/数据大全.edb" "$game/数据大全2.edb" "$game/数据大全3.edb" "$trial/"
    cp "$snapshots/$boss.edb" "$trial/Tolvarn.edb"
    if [ "$offset" -eq 0 ]; then
      spend_points "$trial/Tolvarn.edb"
    else
      shift_levels "$trial/Tolvarn.edb" "$offset"
    fi
    summary=$("$cli" fight --dir "$trial" --location "$boss" --battles "$boss_battles" \
      --seed "$seed" | grep '^summary: ')
    wins=$(printf '%s\n' "$summary" | sed -n 's/.* wins=\([0-9]*\) .*/\1/p')
    stalled=$(printf '%s\n' "$summary" | sed -n 's/.* stalled=\([0-9]*\) .*/\1/p')
    report="$report  $(printf '%+d' "$offset"): $wins/$boss_battles"
    # a battle called off as stalled counts as not won; say so where it happens
    if [ "${stalled:-0}" -gt 0 ]; then report="$report ($stalled stalled)"; fi
  done
  echo "$report"
done

# ---- what one item in every member's slot is worth ---------------------------------
# The average rolls of an item of location 40 (tier 5): 攻击, 防御, 命中 and 闪避 roll 5-30
# (17), 血量 25-125 (75), 速度, 暴击率 and 暴击伤害 2.
if [ "$item_check" -gt 0 ] && [ -f "$snapshots/$item_location.edb" ]; then
  : > "$work/tasks.txt"
  slots="none 武器 衣服 帽子 护腕 鞋子 腰带 戒指 项链"
  for slot in $slots; do
    dir="$work/items/$slot"
    mkdir -p "$dir"
    cp "$game/数据大全.edb" "$game/数据大全2.edb" "$game/数据大全3.edb" "$dir/"
    cp "$snapshots/$item_location.edb" "$dir/Tolvarn.edb"
    spend_points "$dir/Tolvarn.edb"
    if [ "$slot" != none ]; then
      edit_team "$dir/Tolvarn.edb" '
        function member(f,   k, v, text, i) {
          # 名称 等级 职业 血量 攻击 防御 命中 闪避 速度 暴击率 暴击伤害 性别 特效 特效2 特效3 人品 强化
          split("武器 衣服 帽子 护腕 鞋子 腰带 戒指 项链", names, " ")
          for (k = 1; k <= 8; k++) if (names[k] == "'"$slot"'") break
          for (i = 1; i <= 17; i++) v[i] = ""
          v[1] = "'"$slot"'"; v[16] = "40。。50"
          if (k == 1) { v[5] = 17; v[7] = 17 }
          if (k == 2) { v[4] = 75; v[6] = 17 }
          if (k == 3 || k == 6) v[4] = 75
          if (k == 4) v[7] = 17
          if (k == 5) { v[9] = 2; v[8] = 17 }
          if (k == 7) v[10] = 2
          if (k == 8) v[11] = 2
          text = ""
          for (i = 1; i <= 17; i++) text = text v[i] ","
          f[7 + k] = text
        }'
    fi
    for ((b = 0; b < item_check; b++)); do
      echo "$dir $item_location $((seed + b)) $slot" >> "$work/tasks.txt"
    done
  done
  # shellcheck disable=SC2016 # the arguments are the inner shell's
  xargs -P "$jobs" -L 1 sh -c \
    '"$0" fight --dir "$1" --location "$2" --seed "$3" | grep -q "^battle 1: won" && echo "$4"; true' \
    "$cli" < "$work/tasks.txt" > "$work/wins.txt"
  echo
  echo "items at location $item_location, $item_check battles each (seeds $seed-$((seed + item_check - 1)))," \
    "the team as it arrived at levels $(team_levels "$snapshots/$item_location.edb"), one average" \
    "location-40 item a member:"
  report="item check:"
  for slot in $slots; do
    report="$report $slot $(grep -c "^$slot\$" "$work/wins.txt" || true)/$item_check"
  done
  echo "$report"
fi

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  rm -rf "$keep/game" "$keep/snapshots"
  cp -r "$game" "$snapshots" "$keep/"
  echo "$habit" > "$keep/habit"
  # every battle of the play-through in order: location, won or lost, game time in ms at 1×
  cp "$work/times.txt" "$keep/times.txt"
fi
