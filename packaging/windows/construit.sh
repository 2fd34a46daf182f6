#!/usr/bin/env bash
# The Windows build, after dependances.sh: korvalo, korvalo-cli, korvalo-donnes
# and the Qt-free tests cross-built (preset "windows", build-windows/), then
# staged with the DLLs and Qt plugins they need (build-windows/installation/)
# and packed by NSIS into build-windows/SetupKorvalo.exe.
#   packaging/windows/construit.sh [LINUX_BUILD]
# LINUX_BUILD (default build/) is a Linux build of the same tree: its tool
# made the help documents (Help/*.pdf), which the installer ships.
# With --sans-qt only the Qt-free programs and tests are built (no installer).
set -euo pipefail
ICI="$(cd "$(dirname "$0")" && pwd)"
RACINE="$(cd "$ICI/../.." && pwd)"
# shellcheck source=versions.env
. "$ICI/versions.env"
CACHE="${KORVALO_WINDOWS_CACHE:-$HOME/.cache/korvalo-windows}"
QT="$CACHE/qt-$KORVALO_VERSION_QT"
DDS="$CACHE/dds-$KORVALO_VERSION_DDS"
MINGW_GCC=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
MINGW_LIB=/usr/x86_64-w64-mingw32/lib
TRADUCTIONS_QT=/usr/share/qt6/translations

AVEC_QT=1
if [ "${1:-}" = "--sans-qt" ]; then
  AVEC_QT=0
  shift
fi
LINUX="$(cd "${1:-$RACINE/build}" 2>/dev/null && pwd || true)"
BUILD="$RACINE/build-windows"
STAGE="$BUILD/installation"
cd "$RACINE"

# What korvalo.exe needs from Qt, the runtime of the compiler, and DDS
# (dds.dll, for korvalo-donnes). Every
# program's imports are checked against this list (and the system's DLLs)
# below, so that a missing or a needless DLL stops the build.
DLL_QT=(Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll Qt6Charts.dll Qt6Svg.dll)
DLL_MINGW=("$MINGW_GCC/libstdc++-6.dll" "$MINGW_GCC/libgcc_s_seh-1.dll" "$MINGW_LIB/libwinpthread-1.dll")
# Qt's plugins, by folder: the Windows platform, the native widget style,
# and TLS by the system's Schannel for the update check.
PLUGINS_QT=(platforms/qwindows.dll styles/qwindowsvistastyle.dll tls/qschannelbackend.dll)
# Windows' own DLLs the programs may import.
DLL_SYSTEME='^(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|comctl32|msvcrt|ws2_32|bcrypt|crypt32|secur32|ncrypt|winmm|imm32|uxtheme|dwmapi|version|netapi32|userenv|iphlpapi|dnsapi|mpr|shlwapi|setupapi|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|wtsapi32|authz|shcore|winspool\.drv|api-ms-win-[a-z0-9-]+)\.dll$'

etape() { echo "== $*"; }

configure() {
  local qt=OFF
  [ "$AVEC_QT" -eq 1 ] && qt=ON
  etape "Configuring the Windows build (build-windows, Qt $qt)"
  cmake --preset windows -DKORVALO_QT="$qt" -DKORVALO_WERROR=ON >"$RACINE/build-windows.configure.log" 2>&1 || {
    tail -n 30 "$RACINE/build-windows.configure.log" >&2
    exit 1
  }
}

construit() {
  etape "Building for Windows"
  nice cmake --build "$BUILD" -j "$(nproc)"
}

# Copies the shipped files into the staged tree.
prepare_installation() {
  etape "Staging the installed tree (build-windows/installation)"
  if [ ! -f "$LINUX/Help/Aide_KV_Fr.pdf" ] || [ ! -f "$LINUX/Help/Aide_KV_An.pdf" ]; then
    echo "the help documents are missing from the Linux build ${LINUX:-build/} (Help/Aide_KV_*.pdf): build it first" >&2
    exit 1
  fi
  rm -rf "$STAGE"
  mkdir -p "$STAGE/bin" "$STAGE/share/korvalo/Help" "$STAGE/share/korvalo/data" "$STAGE/translations"
  cp "$BUILD/app/korvalo.exe" "$BUILD/cli/korvalo-cli.exe" "$BUILD/tools/korvalo-donnes.exe" "$STAGE/bin/"
  for dll in "${DLL_QT[@]}"; do cp "$QT/bin/$dll" "$STAGE/bin/"; done
  cp "${DLL_MINGW[@]}" "$DDS/bin/dds.dll" "$STAGE/bin/"
  for plugin in "${PLUGINS_QT[@]}"; do
    mkdir -p "$STAGE/bin/$(dirname "$plugin")"
    cp "$QT/plugins/$plugin" "$STAGE/bin/$plugin"
  done
  # Qt finds its plugins beside the programs and its translations in translations\.
  printf '[Paths]\r\nPrefix = ..\r\nPlugins = bin\r\nTranslations = translations\r\n' >"$STAGE/bin/qt.conf"
  # Qt's own texts in French (buttons of its dialogs).
  cp "$TRADUCTIONS_QT/qtbase_fr.qm" "$STAGE/translations/"
  # The button images, the user guides, the shipped deals (and counts when present).
  for jeu in XGA SXGA; do
    mkdir -p "$STAGE/share/korvalo/Images/$jeu"
    cp "$RACINE/Images/$jeu/"*.bmp "$STAGE/share/korvalo/Images/$jeu/"
  done
  cp "$LINUX/Help/Aide_KV_Fr.pdf" "$LINUX/Help/Aide_KV_An.pdf" "$STAGE/share/korvalo/Help/"
  cp "$RACINE"/data/FichierReference* "$STAGE/share/korvalo/data/"
  cp "$RACINE"/data/FichierPlancher* "$STAGE/share/korvalo/data/" 2>/dev/null || true
  [ -d "$RACINE/data/comptes" ] && cp -r "$RACINE/data/comptes" "$STAGE/share/korvalo/data/"
  # Stripped: the installer need not carry debugging symbols.
  x86_64-w64-mingw32-strip --strip-unneeded "$STAGE/bin/"*.exe
}

# Every program and DLL of bin\ imports only DLLs of bin\ or of Windows, and
# every DLL of bin\ is imported by something (nothing shipped for nothing).
verifie_imports() {
  etape "Checking each program's imports against the shipped DLLs"
  local fautes=0 fichier nom
  declare -A livres importes
  while IFS= read -r fichier; do livres["$(basename "${fichier,,}")"]=1; done < <(find "$STAGE/bin" -maxdepth 1 -name '*.dll')
  while IFS= read -r fichier; do
    local imports=()
    while IFS= read -r nom; do imports+=("$nom"); done < <(x86_64-w64-mingw32-objdump -p "$fichier" |
      sed -n 's/^[[:space:]]*DLL Name: //p')
    printf '  %-40s %s\n' "${fichier#"$STAGE"/}" "${imports[*]}"
    for nom in "${imports[@]}"; do
      importes["${nom,,}"]=1
      if [ -z "${livres[${nom,,}]:-}" ] && ! [[ "${nom,,}" =~ $DLL_SYSTEME ]]; then
        echo "  ${fichier#"$STAGE"/} imports $nom, which is neither shipped nor part of Windows" >&2
        fautes=$((fautes + 1))
      fi
    done
  done < <(find "$STAGE/bin" -name '*.exe' -o -name '*.dll' | sort)
  for nom in "${!livres[@]}"; do
    if [ -z "${importes[$nom]:-}" ]; then
      echo "  bin/$nom is shipped but nothing imports it" >&2
      fautes=$((fautes + 1))
    fi
  done
  [ "$fautes" -eq 0 ] || { echo "$fautes import faults" >&2; exit 1; }
}

installateur() {
  etape "Making build-windows/SetupKorvalo.exe (NSIS)"
  local version
  version="$(sed -n 's/^project(Korvalo VERSION \([0-9.]*\).*/\1/p' "$RACINE/CMakeLists.txt")"
  makensis -V2 -DSTAGE="$STAGE" -DVERSION="$version" -DICONE="$ICI/korvalo.ico" \
    -DSORTIE="$BUILD/SetupKorvalo.exe" "$ICI/korvalo.nsi"
  ls -l "$BUILD/SetupKorvalo.exe"
}

if [ "$AVEC_QT" -eq 1 ] && [ ! -f "$QT/lib/cmake/Qt6Charts/Qt6ChartsConfig.cmake" ]; then
  echo "Qt for Windows is not in $QT: run packaging/windows/dependances.sh first" >&2
  exit 1
fi
configure
construit
if [ "$AVEC_QT" -eq 1 ]; then
  prepare_installation
  verifie_imports
  installateur
fi
