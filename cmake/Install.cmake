# The installed tree: the binary in bin/, the assets in share/lindenmoor/ (found from the binary at
# run time, so any prefix works), the desktop entry, the icons, the AppStream metainfo and the
# man page; and the Debian package that CPack makes of it (tools/package).
include(GNUInstallDirs)

set(LM_APP_ID org.lindenmoor.Lindenmoor)
set(LM_ASSETS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/lindenmoor)

# The assets' folder relative to the binary's, for AssetFiles to find them in an installed tree.
file(RELATIVE_PATH LM_ASSETS_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/lindenmoor)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/engine/platform/AssetFiles.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS LM_ASSETS_FROM_BIN="${LM_ASSETS_FROM_BIN}")

install(TARGETS lindenmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${LM_ASSETS_INSTALL_DIR})

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
configure_file(${packaging}/${LM_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${LM_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/lindenmoor.6 ${CMAKE_BINARY_DIR}/packaging/lindenmoor.6 @ONLY)
# The man page and the changelog are installed compressed, as Debian keeps them.
set(gz_files)
foreach(f ${CMAKE_BINARY_DIR}/packaging/lindenmoor.6 ${packaging}/changelog)
  get_filename_component(n ${f} NAME)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${n}.gz)
  add_custom_command(OUTPUT ${gz} COMMAND gzip -9 -n -c ${f} > ${gz} DEPENDS ${f} VERBATIM)
  list(APPEND gz_files ${gz})
endforeach()
add_custom_target(lm_packaging_files DEPENDS ${gz_files})
add_dependencies(lindenmoor lm_packaging_files)  # whatever builds the game can install it
install(FILES ${packaging}/${LM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${LM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/packaging/lindenmoor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${packaging}/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/lindenmoor)
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME lindenmoor)
install(FILES ${packaging}/icons/lindenmoor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${LM_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${packaging}/icons/${size}x${size}/lindenmoor.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${LM_APP_ID}.png)
endforeach()

# The Debian package. Depends: the shared libraries the binary links (dpkg-shlibdeps) and the
# fonts the game draws its texts with, found through fontconfig and not linked: Noto Sans CJK
# (every text; Regular and Bold) and NanumSquareRound (the Korean titles), and the fallbacks for
# what those lack: DejaVu Sans (Latin and symbols) and Symbola (pictographs, emoji).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lindenmoor)
set(CPACK_PACKAGE_VENDOR "The Lindenmoor developers")
set(LM_MAINTAINER "The Lindenmoor developers <dev@lindenmoor.org>" CACHE STRING
    "The Maintainer of the Debian package")
set(CPACK_PACKAGE_CONTACT "${LM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cosy cat-keeping game")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Keep a house of cats: feed them, furnish their rooms and meet the visitors.\n"
    "Lindenmoor is a single-player, offline cat-keeping game. The cats live on their\n"
    "own between visits, and time that passed while the game was closed is caught up\n"
    "at the next start. It speaks Korean, English, Japanese and Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-nanum, fonts-dejavu-core, fonts-symbola")
set(CPACK_STRIP_FILES ON)
include(CPack)
