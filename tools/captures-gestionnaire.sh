#!/usr/bin/env bash
# Screenshots of the window under a window manager on a virtual X server:
# the window at rest, a report, the editor, and the save question in French
# and in English (korvalo-captures), for each screen size given.
#
#   tools/captures-gestionnaire.sh [--wm openbox|xfwm4] BUILD_FOLDER OUTPUT_FOLDER [WxH ...]
#
# Sizes default to 1024x768 1280x1024 1920x1080; each goes to
# OUTPUT_FOLDER/<wm>-<W>x<H>/. Needs xvfb and the window manager (Debian
# packages xvfb, openbox or xfwm4; xfwm4 reads its settings over D-Bus, so it
# runs in a session bus of its own, dbus-run-session).
set -euo pipefail

wm=openbox
if [ "${1:-}" = "--wm" ]; then
  wm="$2"
  shift 2
fi
if [ $# -lt 2 ]; then
  echo "usage: $0 [--wm openbox|xfwm4] BUILD_FOLDER OUTPUT_FOLDER [WxH ...]" >&2
  exit 2
fi
build="$(cd "$1" && pwd)"
sortie="$2"
shift 2
tailles=("$@")
[ ${#tailles[@]} -eq 0 ] && tailles=(1024x768 1280x1024 1920x1080)
programme="$build/app/korvalo-captures"
[ -x "$programme" ] || { echo "$programme is not built (cmake --build $build --target korvalo-captures)" >&2; exit 1; }
command -v "$wm" >/dev/null || { echo "$wm is not installed" >&2; exit 1; }
commande=("$wm")
session=()
if [ "$wm" = xfwm4 ]; then
  commande=(xfwm4 --compositor=off)
  session=(dbus-run-session)
fi

for taille in "${tailles[@]}"; do
  dossier="$sortie/$wm-$taille"
  mkdir -p "$dossier"
  dossier="$(cd "$dossier" && pwd)"
  # The window manager first, then the program once it has taken the screen.
  xvfb-run -a -s "-screen 0 ${taille}x24" "${session[@]}" bash -c '
    programme="$1"; dossier="$2"; shift 2
    "$@" >/dev/null 2>&1 &
    gestionnaire=$!
    sleep 3
    "$programme" "$dossier"
    code=$?
    kill "$gestionnaire" 2>/dev/null || true
    exit $code' _ "$programme" "$dossier" "${commande[@]}"
done
