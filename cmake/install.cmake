# `cmake --install BUILD --prefix ~/.local` puts the game in the desktop's menu: the program and
# its built content in lib/modique (the program finds its content beside itself), a bin/modique
# link to it, a desktop entry and the icon the content pipeline draws.
include(GNUInstallDirs)

set(MODIQUE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/modique)
install(TARGETS modique RUNTIME DESTINATION ${MODIQUE_INSTALL_DIR})
if(MODIQUE_CONTENT)
  install(DIRECTORY ${MODIQUE_CONTENT_OUT}/
    DESTINATION ${MODIQUE_INSTALL_DIR}/content
    PATTERN "CMakeFiles" EXCLUDE
    PATTERN "svg" EXCLUDE
    PATTERN "cmake_install.cmake" EXCLUDE
    PATTERN "*.stamp" EXCLUDE
    PATTERN "*.tmp" EXCLUDE)
  install(FILES ${MODIQUE_CONTENT_OUT}/pictures/app/icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps RENAME modique.png)
endif()

# The link and the desktop entry name the prefix given at install time, which may differ from
# the one the build was configured with.
install(CODE "
  set(prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${prefix}/${CMAKE_INSTALL_BINDIR}\")
  file(REMOVE \"\${prefix}/${CMAKE_INSTALL_BINDIR}/modique\")
  file(CREATE_LINK \"../${MODIQUE_INSTALL_DIR}/modique\" \"\${prefix}/${CMAKE_INSTALL_BINDIR}/modique\" SYMBOLIC)
  message(STATUS \"Installing: \${prefix}/${CMAKE_INSTALL_BINDIR}/modique\")
  set(MODIQUE_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/modique\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/modique.desktop.in\"
                 \"\${prefix}/${CMAKE_INSTALL_DATADIR}/applications/modique.desktop\" @ONLY)
  message(STATUS \"Installing: \${prefix}/${CMAKE_INSTALL_DATADIR}/applications/modique.desktop\")
")
