#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine, quietly and in a wine
# folder of its own ($TOLVARN_WINEPREFIX, default ~/.cache/tolvarn-windows/wine),
# with the mingw runtime and the Windows libraries on its DLL path. The cross
# build's tests run through it (CMAKE_CROSSCOMPILING_EMULATOR).
set -euo pipefail
cache=${TOLVARN_WINDOWS_CACHE:-$HOME/.cache/tolvarn-windows}
export WINEPREFIX=${TOLVARN_WINEPREFIX:-$cache/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
gcc_dll=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
dll_path="Z:$gcc_dll;Z:/usr/x86_64-w64-mingw32/lib"
for d in "$cache"/qt-*/bin "$cache"/prefix-*/bin; do
  [ -d "$d" ] && dll_path="$dll_path;Z:$d"
done
export WINEPATH="$dll_path${WINEPATH:+;$WINEPATH}"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [ ! -d "$WINEPREFIX" ]; then
  mkdir -p "$WINEPREFIX"
  "$wine" wineboot --init >/dev/null 2>&1 || true
fi
exec "$wine" "$@"
