#!/usr/bin/env bash
# The Windows build under Wine, after construit.sh:
#   1. the Qt-free test suites (GoogleTest, built for Windows) pass;
#   2. SetupKorvalo.exe installs silently (/S) into a fresh Wine prefix;
#   3. the installed korvalo-cli prints the same bytes as the Linux build's for
#      every report, the scoreboard and the thresholds on the shipped deals, in
#      French and in English;
#   4. the installed window starts under Xvfb at 1024 x 768 (Liberation fonts
#      in the prefix); its screenshots, French then English, go to CAPTURES.
#   packaging/windows/test.sh CAPTURES [LINUX_BUILD]
# LINUX_BUILD (default build/) is a Linux build of the same tree. The Wine
# prefixes live in build-windows/wine-*, made afresh at each run.
set -euo pipefail
ICI="$(cd "$(dirname "$0")" && pwd)"
RACINE="$(cd "$ICI/../.." && pwd)"
[ $# -ge 1 ] || { echo "usage: $0 CAPTURES [LINUX_BUILD]" >&2; exit 2; }
mkdir -p "$1"
CAPTURES="$(cd "$1" && pwd)"
LINUX="$(cd "${2:-$RACINE/build}" && pwd)"
BUILD="$RACINE/build-windows"
SETUP="$BUILD/SetupKorvalo.exe"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck source=versions.env
. "$ICI/versions.env"
CACHE="${KORVALO_WINDOWS_CACHE:-$HOME/.cache/korvalo-windows}"
# The build tree's programs find the compiler's DLLs and dds.dll here.
DLL_BUILD="/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib;$CACHE/dds-$KORVALO_VERSION_DDS/bin"

etape() { echo "== $*"; }
echec() { echo "FAILED: $*" >&2; exit 1; }

# A fresh Wine prefix, its server kept alive while the step runs.
nouveau_prefixe() {
  export WINEPREFIX="$1"
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
}

arrete_wine() { wineserver -k 2>/dev/null || true; }

# A persistent server, and Wine's own services started once with no output:
# started by a test program instead, they would keep its output pipe open
# and ctest would wait on it until its timeout.
demarre_wine() {
  wineserver -p >/dev/null 2>&1
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}
trap arrete_wine EXIT

# ------------------------------------------------------------------ 1. suites
etape "1. The Qt-free test suites under wine"
nouveau_prefixe "$BUILD/wine-tests"
demarre_wine
WINEPATH="$DLL_BUILD" ctest --test-dir "$BUILD" -j "$(nproc)" --output-on-failure --timeout 600 ||
  echec "test suites under wine"
arrete_wine

# --------------------------------------------------------------- 2. installer
etape "2. SetupKorvalo.exe /S into a fresh prefix"
[ -f "$SETUP" ] || echec "no $SETUP: run packaging/windows/construit.sh"
nouveau_prefixe "$BUILD/wine-installation"
demarre_wine
wine "$SETUP" /S
arrete_wine
demarre_wine
PROGRAMME="$WINEPREFIX/drive_c/Program Files/Korvalo"
for f in bin/korvalo.exe bin/korvalo-cli.exe bin/korvalo-donnes.exe bin/platforms/qwindows.dll bin/qt.conf \
         translations/qtbase_fr.qm share/korvalo/Help/Aide_KV_Fr.pdf share/korvalo/Help/Aide_KV_An.pdf \
         share/korvalo/data/FichierReference.txt share/korvalo/Images/XGA/Bouee.bmp Uninstall.exe; do
  [ -f "$PROGRAMME/$f" ] || echec "not installed: $f"
done
ls "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Korvalo.lnk" >/dev/null ||
  echec "no Start-menu entry"
echo "installed in C:\\Program Files\\Korvalo, with its Start-menu entry"

# ---------------------------------------------------- 3. the same bytes as Linux
etape "3. korvalo-cli, installed, against the Linux build"
CLI_WINDOWS='C:\Program Files\Korvalo\bin\korvalo-cli.exe'
CLI_LINUX="$LINUX/cli/korvalo-cli"
COMPARAISONS="$BUILD/comparaisons"
rm -rf "$COMPARAISONS"
mkdir -p "$COMPARAISONS"
RAPPORTS=(
  "evaluate --system 1 --deals 2000" "evaluate --system 2 --deals 2000" "evaluate --system 3 --deals 2000"
  "evaluate --system 4 --deals 2000" "evaluate --system 5 --deals 2000" "evaluate --system 6 --deals 100000"
  "values --system 1" "values --system 6" "compare" "overbids" "hands --system 3 --deals 300"
  "scoreboard" "scoreboard --pairs --format csv" "scoreboard --systems FZ --format json"
  "thresholds" "thresholds --vul both --pairs" "thresholds --format json"
  "floor --format csv" "floor --format json"
)
differences=0
n=0
mkdir -p "$COMPARAISONS/linux" "$COMPARAISONS/windows"
for langue in fr en; do
  for rapport in "${RAPPORTS[@]}"; do
    n=$((n + 1))
    nom="$(printf '%02d-%s-%s' "$n" "$langue" "${rapport// /_}")"
    # Each program a fresh data folder of the same name, given with a final
    # "/" so that a path in a report reads the same on both systems; the
    # shipped deals are installed there from each program's own share folder.
    rm -rf "$COMPARAISONS/linux/donnees" "$COMPARAISONS/windows/donnees"
    # shellcheck disable=SC2086
    (cd "$COMPARAISONS/linux" && HOME="$COMPARAISONS" LC_ALL=C "$CLI_LINUX" --data-dir donnees/ --lang "$langue" $rapport \
      >"../$nom.linux" 2>"../$nom.linux.err") || echo "  (Linux exit $?)" >>"$COMPARAISONS/$nom.linux.err"
    # shellcheck disable=SC2086
    (cd "$COMPARAISONS/windows" && wine "$CLI_WINDOWS" --data-dir donnees/ --lang "$langue" $rapport \
      >"../$nom.windows" 2>"../$nom.windows.err") || echo "  (Windows exit $?)" >>"$COMPARAISONS/$nom.windows.err"
    if cmp -s "$COMPARAISONS/$nom.linux" "$COMPARAISONS/$nom.windows"; then
      printf '  same bytes  %6d  %s --lang %s\n' "$(stat -c %s "$COMPARAISONS/$nom.linux")" "$rapport" "$langue"
    else
      printf '  DIFFERENT          %s --lang %s (%s.linux / .windows)\n' "$rapport" "$langue" "$COMPARAISONS/$nom"
      differences=$((differences + 1))
    fi
    [ -s "$COMPARAISONS/$nom.linux" ] || echec "empty Linux output for $rapport ($(cat "$COMPARAISONS/$nom.linux.err"))"
  done
done
[ "$differences" -eq 0 ] || echec "$differences outputs differ between Windows and Linux"

# --------------------------------------------------------------- 4. the window
etape "4. The installed window under Xvfb at 1024 x 768"
cp /usr/share/fonts/truetype/liberation/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
ECRAN=":$((90 + RANDOM % 100))"
Xvfb "$ECRAN" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null || true; arrete_wine' EXIT
sleep 2
DISPLAY="$ECRAN" wine 'C:\Program Files\Korvalo\bin\korvalo.exe' >"$BUILD/fenetre.log" 2>&1 &
# The window is drawn once it is mapped; Wine and Qt take a while to start.
# Its title is the editor's ("Choix et évaluation des paramètres..."), so it
# is found by its class, the program's name.
for _ in $(seq 1 180); do
  DISPLAY="$ECRAN" xdotool search --onlyvisible --class korvalo >/dev/null 2>&1 && break
  sleep 1
done
DISPLAY="$ECRAN" xdotool search --onlyvisible --class korvalo >/dev/null 2>&1 ||
  echec "the window did not open ($BUILD/fenetre.log)"
sleep 8
DISPLAY="$ECRAN" import -window root "$CAPTURES/korvalo-windows-fr.png"
# The English button (the British flag), where the layout puts it at 1024 x 768.
DISPLAY="$ECRAN" xdotool mousemove 919 601 click 1
sleep 4
DISPLAY="$ECRAN" import -window root "$CAPTURES/korvalo-windows-en.png"
ls -l "$CAPTURES"/korvalo-windows-*.png
etape "All Windows tests passed"
