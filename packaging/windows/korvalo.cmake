# The Korvalo cross-build (preset "windows"): the MinGW-w64 compilers, and
# the libraries built by packaging/windows/dependances.sh in the cache
# (KORVALO_WINDOWS_CACHE, else ~/.cache/korvalo-windows).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

if(DEFINED ENV{KORVALO_WINDOWS_CACHE} AND NOT "$ENV{KORVALO_WINDOWS_CACHE}" STREQUAL "")
  set(KORVALO_WINDOWS_CACHE "$ENV{KORVALO_WINDOWS_CACHE}")
else()
  set(KORVALO_WINDOWS_CACHE "$ENV{HOME}/.cache/korvalo-windows")
endif()
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/versions.env lignes_versions REGEX "^KORVALO_VERSION_[A-Z]+=")
foreach(ligne IN LISTS lignes_versions)
  string(REGEX MATCH "^([A-Z_]+)=(.*)$" _ "${ligne}")
  set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

# Each cached prefix is a root the find_* commands search under.
foreach(prefixe IN ITEMS qt-${KORVALO_VERSION_QT} dds-${KORVALO_VERSION_DDS} googletest-${KORVALO_VERSION_GTEST})
  if(IS_DIRECTORY "${KORVALO_WINDOWS_CACHE}/${prefixe}")
    list(APPEND CMAKE_FIND_ROOT_PATH "${KORVALO_WINDOWS_CACHE}/${prefixe}")
  endif()
endforeach()
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)

# Qt's tools (moc, uic, rcc, lrelease) are Debian's, of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Tests and the build's own helper programs run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
