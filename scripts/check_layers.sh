#!/usr/bin/env bash
# The layering check: a library under src/ may include only its own headers and
# those of the libraries it links (directly or through them), as the top
# CMakeLists.txt declares them with tolvarn_library(NAME DEPS...). shell and cli
# sit on top and may include every library but each other. Only shell sees Qt.
# Prints each include that points up or sideways and fails when there is one.
# A declared edge widens what every library above may include, so each one must
# be used: some file of src/A includes "B/..." for every A -> B declared.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A direct
while read -r name deps; do
  direct[$name]="$deps"
done < <(sed -n 's/^tolvarn_library(\([a-z_]*\)\(.*\))$/\1\2/p' CMakeLists.txt)
if [ ${#direct[@]} -eq 0 ]; then
  echo "check_layers: no tolvarn_library() found in CMakeLists.txt" >&2
  exit 1
fi

# Everything a library may include: itself and, transitively, what it links.
closure() {
  local seen=" $1 " queue=("$1")
  while [ ${#queue[@]} -gt 0 ]; do
    local lib=${queue[0]}
    queue=("${queue[@]:1}")
    for dep in ${direct[$lib]:-}; do
      [ -n "${direct[$dep]+set}" ] || continue  # Threads::Threads and the like
      case "$seen" in *" $dep "*) ;; *) seen+="$dep " queue+=("$dep") ;; esac
    done
  done
  echo "$seen"
}

declare -A allowed
for lib in "${!direct[@]}"; do allowed[$lib]=$(closure "$lib"); done
for top in cli shell; do allowed[$top]=" $top ${!direct[*]} "; done

bad=0
for lib in $(printf '%s\n' "${!direct[@]}" | sort); do
  for dep in ${direct[$lib]}; do
    [ -n "${direct[$dep]+set}" ] || continue
    if ! grep -rqE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$dep/" "src/$lib"; then
      echo "CMakeLists.txt: tolvarn_library($lib ...) declares $lib -> $dep," \
        "but no file of src/$lib includes \"$dep/...\": drop the edge" >&2
      bad=1
    fi
  done
done

for dir in src/*/; do
  lib=$(basename "$dir")
  if [ -z "${allowed[$lib]+set}" ]; then
    echo "check_layers: src/$lib is no library of CMakeLists.txt" >&2
    bad=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([A-Za-z_]*\)\/.*/\1/p' <<<"$text")
    [ -n "$target" ] || continue
    [ -d "src/$target" ] || continue
    case "${allowed[$lib]}" in
      *" $target "*) ;;
      *)
        echo "$file:$line: $lib may not include $target: $text" >&2
        bad=1
        ;;
    esac
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir" || true)
  if [ "$lib" != shell ]; then
    while IFS= read -r hit; do
      echo "$hit: only src/shell may use Qt" >&2
      bad=1
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$dir" || true)
  fi
done
# A library's tests see what the library sees: tests/LIB may include what src/LIB
# may (and gtest), also through the shared headers of tests/ that it includes.
# The one test program that links a further library (tests/CMakeLists.txt says
# why) may include that library too.
declare -A test_extra=([economy]=persistence)
for dir in tests/*/; do
  lib=$(basename "$dir")
  [ -n "${allowed[$lib]+set}" ] || continue  # install, link: no library of their own
  seen_lib="${allowed[$lib]}"
  for extra in ${test_extra[$lib]:-}; do seen_lib+="$(closure "$extra")"; done
  while IFS=: read -r file line text; do
    targets=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([A-Za-z_]*\)\/.*/\1/p' <<<"$text")
    shared=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([A-Za-z_]*\.h\)".*/\1/p' <<<"$text")
    if [ -n "$shared" ] && [ -f "tests/$shared" ]; then
      targets+=" $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([A-Za-z_]*\)\/.*/\1/p' "tests/$shared" | tr '\n' ' ')"
    fi
    for target in $(tr ' ' '\n' <<<"$targets" | sort -u); do
      [ -d "src/$target" ] || continue
      case "$seen_lib" in
        *" $target "*) ;;
        *)
          echo "$file:$line: tests of $lib may not include $target (through: $text)" >&2
          bad=1
          ;;
      esac
    done
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir" || true)
done
if [ $bad -ne 0 ]; then
  echo "check_layers: the library graph and the includes disagree (see above)" >&2
  exit 1
fi
echo "check_layers: ${#allowed[@]} libraries, every include points down (tests too), every declared edge is used"
