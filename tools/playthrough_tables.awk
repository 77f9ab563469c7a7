# Sums up the output of several runs of tools/playthrough.sh into the figures
# docs/balance.md gives: battles per run (with the most battles lost at one
# location and the game time at 1x and 4x), the losses at each boss, the boss
# check's share of wins at each level offset, over all runs and for each
# skill-point habit, its share on arrival for each line-up, and its wins by the
# team's mean level (the arriving mean plus the offset, to the nearest level).
#
#   awk -f tools/playthrough_tables.awk RUN1.txt RUN2.txt ...

function mean(text,   v, n, i, sum) {
  n = split(text, v, ",")
  for (i = 1; i <= n; i++) sum += v[i]
  return n ? sum / n : 0
}

/^team: / {
  runs++
  lineup = $0
  sub(/^team: /, "", lineup)
  sub(/ \(seed.*/, "", lineup)
  seed = $0
  sub(/.*\(seed /, "", seed)
  sub(/,.*/, "", seed)
  habit = "now"
  if ($0 ~ /habit hold/) habit = "hold"
  if (!(habit in habit_seen)) { habit_seen[habit] = 1; habits[++habit_count] = habit }
  lineup = lineup " (" habit ")"
  run_losses = 0
  if (!(lineup in seen)) { seen[lineup] = 1; lineups[++lineup_count] = lineup }
}
/^location [0-9]+ won/ {
  if ($7 + 0 > most[$2]) most[$2] = $7 + 0
  if ($7 + 0 > most_run[lineup, seed]) most_run[lineup, seed] = $7 + 0
}
/^game time: / { hours[lineup, seed] = $(NF - 7); hours4[lineup, seed] = $(NF - 3) }
/^play-through: all 50 locations won/ { battles[lineup, seed] = $7 }
/^play-through: stopped/ { battles[lineup, seed] = "stopped at " $5 }
/^boss [0-9]+: [0-9]+ losses/ {
  b = $2 + 0
  losses = $3 + 0
  if (!((b, "lo") in boss_losses) || losses < boss_losses[b, "lo"]) boss_losses[b, "lo"] = losses
  if (losses > boss_losses[b, "hi"]) boss_losses[b, "hi"] = losses
}
/^boss [0-9]+, arriving at levels/ {
  b = $2 + 0
  levels = $6
  sub(/:$/, "", levels)
  m = mean(levels)
  if (!((b, "lo") in arrival) || m < arrival[b, "lo"]) arrival[b, "lo"] = m
  if (m > arrival[b, "hi"]) arrival[b, "hi"] = m
  bosses[b] = 1
  for (i = 7; i <= NF; i++) {
    if ($i !~ /^[-+][0-9]+:$/) continue
    offset = $i + 0
    split($(i + 1), wt, "/")
    hwon[b, habit, offset] += wt[1]
    if (offset == 0) { lwon[b, lineup] += wt[1]; lfought[b, lineup] += wt[2] }
    hfought[b, habit, offset] += wt[2]
    won[b, offset] += wt[1]
    fought[b, offset] += wt[2]
    at = int(m + offset + 0.5)
    won_at[b, at] += wt[1]
    fought_at[b, at] += wt[2]
    if ($(i + 3) ~ /stalled/) { s = $(i + 2); gsub(/[^0-9]/, "", s); stalled[b] += s }
  }
}

END {
  print runs " runs"
  print "battles per run / most losses at one location / hours at 1x / at 4x:"
  for (l = 1; l <= lineup_count; l++) {
    row = "  " lineups[l] ":"
    for (s = 1; s <= 30; s++) if ((lineups[l], s) in battles)
      row = row " " battles[lineups[l], s] "/" most_run[lineups[l], s] "/" hours[lineups[l], s] "h/" \
        hours4[lineups[l], s] "h"
    print row
  }
  printf "most losses at a location:"
  for (loc = 1; loc <= 50; loc++) if (most[loc] > 0) printf " %d:%d", loc, most[loc]
  print ""
  for (b = 10; b <= 50; b += 10) {
    if (!(b in bosses)) continue
    printf "boss %d: losses %d-%d, arriving at mean level %.1f-%.1f, stalled %d\n", b,
      boss_losses[b, "lo"], boss_losses[b, "hi"], arrival[b, "lo"], arrival[b, "hi"], stalled[b]
    printf "  share won:"
    for (offset = -8; offset <= 8; offset += 4)
      if (fought[b, offset]) printf " %+d: %.0f %%", offset, 100 * won[b, offset] / fought[b, offset]
    print ""
    for (h = 1; h <= habit_count; h++) {
      printf "  habit %s:", habits[h]
      for (offset = -8; offset <= 8; offset += 4)
        if (hfought[b, habits[h], offset])
          printf " %+d: %.0f %%", offset, 100 * hwon[b, habits[h], offset] / hfought[b, habits[h], offset]
      print ""
    }
    printf "  on arrival by line-up:"
    for (l = 1; l <= lineup_count; l++)
      if (lfought[b, lineups[l]]) printf " %s %.0f %%;", lineups[l], 100 * lwon[b, lineups[l]] / lfought[b, lineups[l]]
    print ""
    printf "  by mean level:"
    for (at = 1; at <= 120; at++)
      if (fought_at[b, at]) printf " %d:%d/%d", at, won_at[b, at], fought_at[b, at]
    print ""
  }
}
