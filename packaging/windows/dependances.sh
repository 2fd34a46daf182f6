#!/usr/bin/env bash
# Everything the Windows build needs, on Debian 12, each piece cached under
# KORVALO_WINDOWS_CACHE (default ~/.cache/korvalo-windows) and made only when
# missing, so that a second run starts at once:
#   src/                      the downloaded source archives
#   build/                    the work folders (can be removed afterwards)
#   mingw-w64-x86_64.cmake    the compilers, as Qt's own toolchain file loads them
#   qt-6.4.2/                 qtbase, Qt SVG and Qt Charts for MinGW-w64
#   dds-2.9.0/                DDS as a DLL
#   googletest-1.12.1/        GoogleTest, from /usr/src/googletest
# Qt Charts and Qt SVG come as source archives from the folder named by
# KORVALO_QT_SOURCES. Every step is logged in build/NAME.log.
set -euo pipefail
ICI="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=versions.env
. "$ICI/versions.env"
CACHE="${KORVALO_WINDOWS_CACHE:-$HOME/.cache/korvalo-windows}"
SRC="$CACHE/src"
TRAVAIL="$CACHE/build"
QT="$CACHE/qt-$KORVALO_VERSION_QT"
DDS="$CACHE/dds-$KORVALO_VERSION_DDS"
GTEST="$CACHE/googletest-$KORVALO_VERSION_GTEST"
CHAINE="$CACHE/mingw-w64-x86_64.cmake"
JOBS="$(nproc)"
mkdir -p "$SRC" "$TRAVAIL"

PAQUETS=(
  cmake ninja-build dpkg-dev xz-utils
  g++-mingw-w64-x86-64-posix nsis wine wine64
  qt6-base-dev-tools qt6-tools-dev-tools qt6-translations-l10n
  libgtest-dev
  xvfb xauth xdotool fonts-liberation imagemagick binutils-mingw-w64-x86-64
)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

etape() { echo "== $*"; }

# Runs a step's commands with their output in build/NAME.log, shown on failure.
journalise() {
  local nom="$1"
  shift
  if ! "$@" >"$TRAVAIL/$nom.log" 2>&1; then
    tail -n 40 "$TRAVAIL/$nom.log" >&2
    echo "failed: $nom (whole log: $TRAVAIL/$nom.log)" >&2
    exit 1
  fi
}

installe_paquets() {
  local manquants=()
  for p in "${PAQUETS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  etape "Installing: ${manquants[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${manquants[@]}"
}

# Debian's source packages need a deb-src line.
ajoute_deb_src() {
  if grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  etape "Adding a deb-src line (/etc/apt/sources.list.d/korvalo-src.sources)"
  $SUDO tee /etc/apt/sources.list.d/korvalo-src.sources >/dev/null <<'FIN'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
FIN
  $SUDO apt-get update -qq
}

# The .orig archive of a Debian source package (the Debian patches are not needed).
source_debian() {
  local paquet="$1" archive="$2"
  [ -f "$SRC/$archive" ] && return 0
  ajoute_deb_src
  etape "Downloading the source of $paquet"
  # The .orig archive is enough; the download of the others may fail.
  (cd "$SRC" && apt-get source --download-only "$paquet" >"$TRAVAIL/source-$paquet.log" 2>&1) || true
  if [ ! -f "$SRC/$archive" ]; then
    tail -n 20 "$TRAVAIL/source-$paquet.log" >&2
    echo "could not download $archive (apt-get source $paquet)" >&2
    exit 1
  fi
}

chaine_de_compilation() {
  [ -f "$CHAINE" ] || cp "$ICI/mingw-w64-x86_64.cmake" "$CHAINE"
}

construit_qtbase() {
  [ -f "$QT/plugins/platforms/qwindows.dll" ] && [ -f "$QT/lib/cmake/Qt6/qt.toolchain.cmake" ] && return 0
  source_debian qt6-base "qt6-base_${KORVALO_VERSION_QT}+dfsg.orig.tar.xz"
  etape "Building Qt $KORVALO_VERSION_QT qtbase for Windows (about 45 minutes on 2 cores)"
  local arbre="$TRAVAIL/qtbase-everywhere-src-$KORVALO_VERSION_QT"
  [ -d "$arbre" ] || tar -xJf "$SRC/qt6-base_${KORVALO_VERSION_QT}+dfsg.orig.tar.xz" -C "$TRAVAIL"
  mkdir -p "$TRAVAIL/qtbase-build"
  # No OpenSSL (Schannel), no OpenGL (so no dynamic GL either), no tablets
  # (Debian's archive has no wintab), no D-Bus, no SQL; the third-party
  # libraries are Qt's bundled ones.
  journalise qtbase-configure cmake -G Ninja -S "$arbre" -B "$TRAVAIL/qtbase-build" \
    -DCMAKE_TOOLCHAIN_FILE="$CHAINE" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$QT" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DINPUT_opengl=no
  journalise qtbase-build nice cmake --build "$TRAVAIL/qtbase-build" -j "$JOBS"
  journalise qtbase-install cmake --install "$TRAVAIL/qtbase-build"
}

# A Qt module from its source archive, built against our qtbase and installed beside it.
construit_module_qt() {
  local module="$1" temoin="$2"
  [ -e "$QT/$temoin" ] && return 0
  local archive="$module-everywhere-src-$KORVALO_VERSION_QT.tar.xz"
  if [ -z "${KORVALO_QT_SOURCES:-}" ] || [ ! -f "$KORVALO_QT_SOURCES/$archive" ]; then
    cat >&2 <<FIN
$archive is needed: set KORVALO_QT_SOURCES to the folder that holds it.
The Qt project publishes it at
  https://download.qt.io/archive/qt/${KORVALO_VERSION_QT%.*}/$KORVALO_VERSION_QT/submodules/$archive
or make it from the repository https://code.qt.io/qt/$module.git (also github.com/qt/$module):
  git archive --format=tar --prefix=$module-everywhere-src-$KORVALO_VERSION_QT/ v$KORVALO_VERSION_QT | xz > $archive
FIN
    exit 1
  fi
  etape "Building Qt $KORVALO_VERSION_QT $module for Windows"
  local arbre="$TRAVAIL/$module-everywhere-src-$KORVALO_VERSION_QT"
  [ -d "$arbre" ] || tar -xJf "$KORVALO_QT_SOURCES/$archive" -C "$TRAVAIL"
  journalise "$module-configure" cmake -G Ninja -S "$arbre" -B "$TRAVAIL/$module-build" \
    -DCMAKE_TOOLCHAIN_FILE="$QT/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$QT" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  journalise "$module-build" nice cmake --build "$TRAVAIL/$module-build" -j "$JOBS"
  journalise "$module-install" cmake --install "$TRAVAIL/$module-build"
}

construit_dds() {
  [ -f "$DDS/bin/dds.dll" ] && [ -f "$DDS/include/dds/dll.h" ] && return 0
  source_debian dds "dds_${KORVALO_VERSION_DDS}.orig.tar.gz"
  etape "Building DDS $KORVALO_VERSION_DDS for Windows (dds.dll)"
  local arbre="$TRAVAIL/dds-$KORVALO_VERSION_DDS"
  if [ ! -d "$arbre" ]; then
    mkdir -p "$arbre"
    tar -xzf "$SRC/dds_${KORVALO_VERSION_DDS}.orig.tar.gz" -C "$arbre" --strip-components=1
  fi
  journalise dds-configure cmake -G Ninja -S "$ICI/dds" -B "$TRAVAIL/dds-build" \
    -DCMAKE_TOOLCHAIN_FILE="$CHAINE" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$DDS" -DDDS_SOURCE="$arbre"
  journalise dds-build nice cmake --build "$TRAVAIL/dds-build" -j "$JOBS"
  journalise dds-install cmake --install "$TRAVAIL/dds-build"
}

construit_googletest() {
  [ -f "$GTEST/lib/cmake/GTest/GTestConfig.cmake" ] && return 0
  local version
  version="$(sed -n 's/^set(GOOGLETEST_VERSION \(.*\))$/\1/p' /usr/src/googletest/CMakeLists.txt)"
  if [ "$version" != "$KORVALO_VERSION_GTEST" ]; then
    echo "/usr/src/googletest is version $version, not $KORVALO_VERSION_GTEST (packaging/windows/versions.env)" >&2
    exit 1
  fi
  etape "Building GoogleTest $version for Windows"
  journalise googletest-configure cmake -G Ninja -S /usr/src/googletest -B "$TRAVAIL/googletest-build" \
    -DCMAKE_TOOLCHAIN_FILE="$CHAINE" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$GTEST" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF
  journalise googletest-build nice cmake --build "$TRAVAIL/googletest-build" -j "$JOBS"
  journalise googletest-install cmake --install "$TRAVAIL/googletest-build"
}

SANS_QT=0
case "${1:-}" in
  --sans-qt) SANS_QT=1 ;;
  "") ;;
  *) echo "usage: $0 [--sans-qt]" >&2; exit 2 ;;
esac

installe_paquets
chaine_de_compilation
construit_dds
construit_googletest
if [ "$SANS_QT" -eq 0 ]; then
  construit_qtbase
  construit_module_qt qtsvg lib/cmake/Qt6Svg/Qt6SvgConfig.cmake
  construit_module_qt qtcharts lib/cmake/Qt6Charts/Qt6ChartsConfig.cmake
fi
echo "== Windows dependencies ready in $CACHE"
