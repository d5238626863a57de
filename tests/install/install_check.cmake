# Installs the build into a fresh prefix and checks that the program, its graphics library, the
# demo game, the desktop entry and the icon land where a desktop looks for them, and that the
# installed program plays, by itself and when handed a game folder as the desktop entry does.
# Run with -DBUILD=... -DPREFIX=... -DBINDIR=... -DLIBRARY_DIR=... -DDEMO_DIR=... -DDATADIR=...
file(REMOVE_RECURSE ${PREFIX})

function(check_run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

check_run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})

foreach(file ${BINDIR}/zurik ${LIBRARY_DIR}/libvorel32.so ${DEMO_DIR}/open.scn
    ${DATADIR}/applications/zurik.desktop ${DATADIR}/icons/hicolor/scalable/apps/zurik.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(file ${BINDIR}/libvorel32.so ${DEMO_DIR}/zurik ${DEMO_DIR}/libvorel32.so)
  if(EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "installed where it does not belong: ${file}")
  endif()
endforeach()

file(READ ${PREFIX}/${DATADIR}/applications/zurik.desktop entry)
foreach(line "Exec=zurik %f" "MimeType=inode/directory;" "Icon=zurik" "NoDisplay=false")
  string(FIND "${entry}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()

# The installed program finds its library and, with no game named, plays the demo.
file(WRITE ${PREFIX}/input.txt "wait 100\n")
set(run ${PREFIX}/${BINDIR}/zurik --headless --seed 1 --config ${PREFIX}/config
  --input ${PREFIX}/input.txt --log -)
check_run("the installed program" ${run})
string(FIND "${out}" "\"ev\":\"line\",\"file\":\"open.scn\",\"line\":1" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed program did not play the demo:\n${out}")
endif()

# A game folder where a scenario may stand, as the file manager hands it over.
file(COPY ${PREFIX}/${DEMO_DIR}/ DESTINATION ${PREFIX}/my-game)
file(WRITE ${PREFIX}/my-game/open.scn "ok\r\nEXIT:\r\n")
check_run("the installed program on a folder" ${run} ${PREFIX}/my-game)
string(FIND "${out}" "\"arg\":\"ok\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed program did not play the folder it was given:\n${out}")
endif()
