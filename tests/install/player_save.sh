# Sourced by the install tests. player_save prints the plain text of a save
# past the tutorial (so that no question waits for an answer offscreen and the
# window gets ready), with 4321 copper as a mark: the first counter, right
# after the block mark "^". `tolvarn-cli encode` turns it into a save.
player_save() {
  printf '^'
  for _ in 1 2 3 4 5 6 7 8 9; do printf '||||||||||||||\r\n'; done
  printf '^'
  for v in 4321 100 0 3 '' 0 13 '' '' '' '' ''; do printf '%s\r\n' "$v"; done
  printf '^'
}
