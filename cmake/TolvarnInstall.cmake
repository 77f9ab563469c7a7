# Installing like a desktop game, and the Debian package (cpack -G DEB):
#   bin/tolvarn, bin/tolvarn-cli
#   share/tolvarn/          the data files, the picture archive, the skin
#   share/applications/     the .desktop file
#   share/icons/hicolor/    the icon, drawn at build time by tools/draw_pictures
#   share/metainfo/         the AppStream description
# The player's files never go here: an installed game keeps them in the user
# data folder (see src/persistence/game_folders.h).
set(TOLVARN_APP_ID org.tolvarn.Tolvarn)

install(TARGETS tolvarn-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TOLVARN_PROGRAM_DIR}/数据大全.edb ${TOLVARN_PROGRAM_DIR}/数据大全2.edb
              ${TOLVARN_PROGRAM_DIR}/数据大全3.edb
        DESTINATION ${TOLVARN_INSTALL_SHAREDIR})

if(TOLVARN_GUI)
  install(TARGETS tolvarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${TOLVARN_PROGRAM_DIR}/数据种类1.edb ${TOLVARN_PROGRAM_DIR}/Quellin.dll
                ${TOLVARN_PROGRAM_DIR}/Quellin DESTINATION ${TOLVARN_INSTALL_SHAREDIR})

  set(packaging ${PROJECT_SOURCE_DIR}/packaging)
  install(FILES ${packaging}/${TOLVARN_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${packaging}/${TOLVARN_APP_ID}.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/packaging/${TOLVARN_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${TOLVARN_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icon in the hicolor sizes, drawn by the picture tool.
  set(icon_outputs)
  set(icon_runtime ${CMAKE_BINARY_DIR}/packaging/qt-runtime)
  file(MAKE_DIRECTORY ${icon_runtime})
  file(CHMOD ${icon_runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  foreach(size 16 24 32 48 64 128 256 512)
    set(icon ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}/${TOLVARN_APP_ID}.png)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${icon_runtime}
              $<TARGET_FILE:draw_pictures> --icon ${size} ${icon}
      DEPENDS draw_pictures
      COMMENT "Drawing the ${size}x${size} icon"
      VERBATIM)
    list(APPEND icon_outputs ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(game_icons ALL DEPENDS ${icon_outputs})
endif()

# ---- Debian package ---------------------------------------------------------
set(CPACK_PACKAGE_NAME tolvarn)
set(CPACK_PACKAGE_VENDOR "Tolvarn developers")
set(CPACK_PACKAGE_CONTACT "Tolvarn developers <tolvarn@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player mercenary-management RPG")
set(CPACK_PACKAGE_DESCRIPTION
    "Hire mercenaries in the tavern, train and equip them, set a team of up to five on a 3 x 3\n"
    "formation and send it against the monsters of fifty map locations. Battles run by\n"
    "themselves; victories bring levels, story progress and loot.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (package dpkg-dev) reads the libraries the programs link and
# writes them into Depends (libqt6gui6 brings Qt's X11 plugin too). The game's
# Chinese texts need a CJK font, which no library names: it is added here, and
# so is libcurl, which the programs open only when they fetch the time (7.85 for
# the protocol lists; the OpenSSL flavour, whose headers they are built with).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk, libcurl4 (>= 7.85.0)")
set(CPACK_STRIP_FILES ON)
include(CPack)
