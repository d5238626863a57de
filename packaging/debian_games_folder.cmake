# Run by CPack on the files gathered for the Debian package: the program moves from usr/bin to
# usr/games, which lies as deep, so it finds its library and the demo just the same.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
if(NOT EXISTS ${staged}/bin/zurik)
  message(FATAL_ERROR "no usr/bin/zurik in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/zurik ${staged}/games/zurik)
file(GLOB left ${staged}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${staged}/bin)
endif()
