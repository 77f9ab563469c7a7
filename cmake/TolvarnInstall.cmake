# Installing like a desktop game, and the Debian package (cpack -G DEB):
#   bin/tolvarn, bin/tolvarn-cli   (games/ in the package, where Debian keeps games)
#   share/tolvarn/          the data files, the picture archive, the skin
#   share/applications/     the .desktop file
#   share/icons/hicolor/    the icon, drawn at build time by tools/draw_pictures
#   share/metainfo/         the AppStream description
#   share/man/man6/         the manual pages
#   share/doc/tolvarn/      the copyright file and the changelog
# The player's files never go here: an installed game keeps them in the user
# data folder (see src/persistence/game_folders.h).
set(TOLVARN_APP_ID org.tolvarn.Tolvarn)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

set(TOLVARN_MAINTAINER_NAME "Tolvarn developers" CACHE STRING
    "The name in the package's Maintainer field")
set(TOLVARN_MAINTAINER_EMAIL "tolvarn@tolvarn.org" CACHE STRING
    "The mail address in the package's Maintainer field")
set(TOLVARN_HOMEPAGE "https://tolvarn.org/" CACHE STRING "The game's home page")

# ---- Where the programs go ----------------------------------------------------
# The folder is chosen when the install runs: bin/ for cmake --install, games/
# when CPack installs for the package (CPACK_CUSTOM_INSTALL_VARIABLES below).
# The game finds its share folder by one path relative to its own folder
# (TOLVARN_SHARE_FROM_BIN), which must then be the same from both.
set(TOLVARN_PACKAGE_BINDIR games CACHE STRING
    "Where the Debian package puts the programs, under its prefix")
file(RELATIVE_PATH share_from_package_bindir ${CMAKE_INSTALL_PREFIX}/${TOLVARN_PACKAGE_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/tolvarn)
if(NOT share_from_package_bindir STREQUAL TOLVARN_SHARE_FROM_BIN)
  message(WARNING "From ${TOLVARN_PACKAGE_BINDIR}/ the share folder is ${share_from_package_bindir}, "
                  "not ${TOLVARN_SHARE_FROM_BIN} as from ${CMAKE_INSTALL_BINDIR}/: "
                  "the package keeps its programs in ${CMAKE_INSTALL_BINDIR}/")
  set(TOLVARN_PACKAGE_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()
install(CODE "if(NOT DEFINED TOLVARN_PROGRAMS_DIR)
  set(TOLVARN_PROGRAMS_DIR \"${CMAKE_INSTALL_BINDIR}\")
endif()")
set(programs_dir "\${TOLVARN_PROGRAMS_DIR}")

install(TARGETS tolvarn-cli RUNTIME DESTINATION ${programs_dir})
install(FILES ${TOLVARN_PROGRAM_DIR}/数据大全.edb ${TOLVARN_PROGRAM_DIR}/数据大全2.edb
              ${TOLVARN_PROGRAM_DIR}/数据大全3.edb
        DESTINATION ${TOLVARN_INSTALL_SHAREDIR})

# ---- The changelog: the package's, and the releases the metainfo lists ------
# packaging/changelog is in Debian's format, newest first. Its first entry
# must be this version's, so that no release goes out without one.
file(STRINGS ${packaging}/changelog changelog_lines REGEX "^tolvarn \\(|^ -- ")
set(TOLVARN_RELEASES "")
set(release_version "")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^tolvarn \\(([^)]+)\\)")
    set(release_version ${CMAKE_MATCH_1})
    if(NOT latest_release)
      set(latest_release ${release_version})
    endif()
  elseif(line MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    foreach(part day month)
      string(LENGTH "${${part}}" digits)
      if(digits EQUAL 1)
        string(PREPEND ${part} 0)
      endif()
    endforeach()
    string(APPEND TOLVARN_RELEASES
           "    <release version=\"${release_version}\" date=\"${CMAKE_MATCH_3}-${month}-${day}\"/>\n")
  endif()
endforeach()
if(NOT latest_release STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog starts with ${latest_release}, not with this version "
                      "(${PROJECT_VERSION}): give the new version its entry there")
endif()
string(STRIP "${TOLVARN_RELEASES}" TOLVARN_RELEASES)

# ---- Documentation: manual pages, copyright, changelog --------------------------
# Compressed as Debian wants them (gzip -9n: no name, no time stamp, so that
# the same sources give the same package).
function(tolvarn_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
if(NOT WIN32)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging/man)
  set(doc_outputs)
  set(man_pages tolvarn-cli)
  if(TOLVARN_GUI)
    list(APPEND man_pages tolvarn)
  endif()
  foreach(page IN LISTS man_pages)
    set(gz ${CMAKE_BINARY_DIR}/packaging/man/${page}.6.gz)
    tolvarn_gzip(${packaging}/man/${page}.6 ${gz})
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    list(APPEND doc_outputs ${gz})
  endforeach()
  set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
  tolvarn_gzip(${packaging}/changelog ${changelog_gz})
  list(APPEND doc_outputs ${changelog_gz})
  add_custom_target(game_docs ALL DEPENDS ${doc_outputs})
  # The package is native (the game's own): its one changelog is changelog.gz.
  install(FILES ${packaging}/copyright ${changelog_gz}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolvarn)
endif()

if(TOLVARN_GUI)
  install(TARGETS tolvarn RUNTIME DESTINATION ${programs_dir})
  install(FILES ${TOLVARN_PROGRAM_DIR}/数据种类1.edb ${TOLVARN_PROGRAM_DIR}/Quellin.dll
                ${TOLVARN_PROGRAM_DIR}/Quellin DESTINATION ${TOLVARN_INSTALL_SHAREDIR})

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
set(CPACK_PACKAGE_CONTACT "${TOLVARN_MAINTAINER_NAME} <${TOLVARN_MAINTAINER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOLVARN_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player mercenary-management RPG")
# One string, its lines at most 79 characters (the package's control file puts
# a space before each): CPack keeps a ";" inside one string as it is.
set(CPACK_PACKAGE_DESCRIPTION [[
Hire mercenaries in the tavern, train and equip them, set a team of up to five
on a 3 x 3 formation and send it against the monsters of fifty map locations.
Battles run by themselves; victories bring levels, story progress and loot.
Two mercenaries can marry and have a child that inherits their class and
growth. The game's texts are in Chinese.

The package also holds tolvarn-cli, the game's rules without the window: it
shows what is in a save, fights seeded battles and checks modded content.]])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_CUSTOM_INSTALL_VARIABLES TOLVARN_PROGRAMS_DIR=${TOLVARN_PACKAGE_BINDIR})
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
