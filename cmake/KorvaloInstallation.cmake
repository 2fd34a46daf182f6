# `cmake --install` lays Korvalo out as a desktop application:
#   <prefix>/bin                       korvalo, korvalo-cli, korvalo-donnes
#   <prefix>/share/korvalo             Images/, Help/ (the user guides), data/ (shipped deals)
#   <prefix>/share/applications        korvalo.desktop (the menu entry)
#   <prefix>/share/icons/hicolor       korvalo.png
#   <prefix>/share/man/man1            the three programs' manual pages
#   <prefix>/share/doc/korvalo         copyright, changelog.gz
# The programs find share/korvalo relative to their own folder, so a DESTDIR
# or relocated install works. `cmake --build build --target package` makes a
# Debian package in the build folder (CPack; dpkg-shlibdeps from dpkg-dev).

include(GNUInstallDirs)
set(KORVALO_PARTAGE ${CMAKE_INSTALL_DATADIR}/korvalo)
# The package's name, lower case, as Debian wants it.
set(KORVALO_DOC ${CMAKE_INSTALL_DATADIR}/doc/korvalo)

set(KORVALO_PAGES_MAN ${CMAKE_SOURCE_DIR}/packaging/man/korvalo-cli.1)
if(KORVALO_QT)
  list(APPEND KORVALO_PAGES_MAN ${CMAKE_SOURCE_DIR}/packaging/man/korvalo.1)
  install(TARGETS korvalo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/Images/ DESTINATION ${KORVALO_PARTAGE}/Images
          FILES_MATCHING PATTERN "*.bmp")
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/korvalo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/korvalo.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
endif()
if(KORVALO_DDS)
  list(APPEND KORVALO_PAGES_MAN ${CMAKE_SOURCE_DIR}/packaging/man/korvalo-donnes.1)
  install(TARGETS korvalo-donnes RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Debian wants manual pages and the changelog compressed with gzip -9n (no
# name, no time stamp: the same bytes at every build).
foreach(source IN LISTS KORVALO_PAGES_MAN ITEMS ${CMAKE_SOURCE_DIR}/packaging/changelog)
  get_filename_component(nom ${source} NAME)
  set(compresse ${CMAKE_BINARY_DIR}/packaging/${nom}.gz)
  add_custom_command(OUTPUT ${compresse}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" _ ${source} ${compresse}
    DEPENDS ${source} VERBATIM)
  list(APPEND KORVALO_COMPRESSES ${compresse})
  if(nom STREQUAL "changelog")
    install(FILES ${compresse} DESTINATION ${KORVALO_DOC})
  else()
    install(FILES ${compresse} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
add_custom_target(documents_compresses ALL DEPENDS ${KORVALO_COMPRESSES})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${KORVALO_DOC})

# The shipped deals and the floor set, with their manifests, whichever exist.
file(GLOB KORVALO_DONNES_LIVREES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/data/FichierReference* ${CMAKE_SOURCE_DIR}/data/FichierPlancher*)
install(FILES ${KORVALO_DONNES_LIVREES} DESTINATION ${KORVALO_PARTAGE}/data)
# The shipped counts (data/comptes/*.compte), read where korvalo-cli and the window find data/.
file(GLOB KORVALO_COMPTES_LIVRES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/comptes/*.compte)
install(FILES ${KORVALO_COMPTES_LIVRES} DESTINATION ${KORVALO_PARTAGE}/data/comptes)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvalo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korvalo")
# No public address yet: a reserved domain that can never reach a stranger.
set(KORVALO_MAINTENEUR "Korvalo maintainers <korvalo@korvalo.invalid>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_CONTACT "${KORVALO_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench judging bridge point counts against double-dummy results")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvalo values the hands of up to 100,000 reference deals with six
point-count systems, confronts the points with the double-dummy tricks of
each deal and shows the statistics in a French/English window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps that section for programs installed in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's window-system plugins and the fonts that stand in for the design's;
# Qt's French buttons, and something to open the PDF guides, are welcome.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)
