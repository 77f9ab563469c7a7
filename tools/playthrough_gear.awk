# The play-through's way with items (tools/playthrough.sh --items), as one
# decision at a time: reads a save's plain text (tolvarn-cli decode) and prints
# the next `tolvarn-cli act` to do, or nothing once no item in the item list
# is of use any more.
#
#   awk -v members="R1 R2 ..." -v reserve=N -f playthrough_gear.awk SAVE.txt
#
# members: the lines of the reserve list (from 1) that hold the team, in the
# order of their team positions; reserve: diamonds never spent.
#
# An item's score is 血量/5 + 攻击 + 防御 + 命中 + 闪避 + 5 × (速度 + 暴击率 +
# 暴击伤害): each bonus counts by the size of its rolls (health rolls five times
# the others, speed and the critical bonuses a fifth). The item in the list that
# gains most over what a member wears in its slot (an empty slot scores 0) goes
# to the member wearing the weakest one there; on a tie, to the one whose items
# score least in all, then the first in position order. Before it is worn it is enhanced, one attempt at a time, as long as the
# luck it shows (人品) reaches the next level with the diamonds above the
# reserve. Items no member wants are thrown away, the last first.

function score(f) {
  return f[4] / 5 + f[5] + f[6] + f[7] + f[8] + 5 * (f[9] + f[10] + f[11])
}

# Whether attempts at the item's next level succeed before the diamonds above
# the reserve or the item's luck run out (the luck rules of enhancement).
function next_level_in_reach(f, diamonds,   level, p1, p2, luck, spent, cost, tries) {
  level = f[17] + 0
  if (split(f[16], luck, "。。") < 2) return 0
  p1 = luck[1] + 0
  p2 = luck[2] + 0
  spent = 0
  for (tries = 0; tries < 100; tries++) {
    cost = level + 1
    if (diamonds - spent - cost < reserve) return 0
    spent += cost
    p2 -= 2 * level
    if (p2 < 2) p2 = 2
    p1 += p2 - level
    if (p1 >= 100) return 1
    if (p2 - level <= 0) return 0  # the luck no longer grows
  }
  return 0
}

BEGIN {
  RS = "\r\n"
  block = 1
  split("武器 衣服 帽子 护腕 鞋子 腰带 戒指 项链", words, " ")
  for (k = 1; k <= 8; k++) slot_of[words[k]] = k
  count = split(members, member, " ")
}

{
  line = $0
  while (substr(line, 1, 1) == "^") { block++; line = substr(line, 2) }
  if (block == 1 && line != "") roster[++rows] = line
  if (block == 3) counter[++counters] = line
  if (block == 4 && line != "") item[++items] = line
}

END {
  if (count == 0) exit
  diamonds = counter[2] + 0
  # worn[m, k]: the score of what member m wears in slot k
  for (m = 1; m <= count; m++) {
    n = split(roster[member[m]], c, "|")
    total[m] = 0
    for (k = 1; k <= 8; k++) {
      worn[m, k] = 0
      if (7 + k <= n && split(c[7 + k], f, ",") > 10) worn[m, k] = score(f)
      total[m] += worn[m, k]
    }
  }
  best = 0
  best_gain = 0
  for (i = 1; i <= items; i++) {
    split(item[i], f, "|")
    if (!(f[1] in slot_of)) { unwanted = i; continue }
    k = slot_of[f[1]]
    target = 0
    for (m = 1; m <= count; m++)
      if (target == 0 || worn[m, k] < worn[target, k] ||
          (worn[m, k] == worn[target, k] && total[m] < total[target])) target = m
    gain = score(f) - (target ? worn[target, k] : 0)
    if (gain <= 0) unwanted = i
    else if (gain > best_gain) { best = i; best_gain = gain; best_target = target }
  }
  if (best) {
    split(item[best], f, "|")
    if (next_level_in_reach(f, diamonds)) print "enhance " best
    else print "equip " member[best_target] " " best
  } else if (unwanted) {
    print "discard " unwanted
  }
}
