# The hash of a module's interface: the text of the given headers and of every header of the
# project's own they include, followed through `#include "..."` (the including header's folder
# first, then INCLUDE_DIRS; system headers are left out). Any change to a type that crosses
# between the program and a module changes it, so a module of another build is refused instead
# of misread. Names count relative to ROOT, so another checkout of the same sources gives the
# same hash.
#
#   zurik_interface_hash(<result> ROOT <dir> INCLUDE_DIRS <dir>... HEADERS <file>...)
#
# sets <result> to 16 hexadecimal digits and <result>_FILES to the headers read.
function(zurik_interface_hash result)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "INCLUDE_DIRS;HEADERS")
  set(pending ${arg_HEADERS})
  set(seen)
  while(pending)
    list(POP_FRONT pending header)
    get_filename_component(header ${header} REALPATH)
    if(header IN_LIST seen)
      continue()
    endif()
    if(NOT EXISTS ${header})
      message(FATAL_ERROR "interface header ${header} is missing")
    endif()
    list(APPEND seen ${header})
    get_filename_component(here ${header} DIRECTORY)
    file(STRINGS ${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
      foreach(dir ${here} ${arg_INCLUDE_DIRS})
        if(EXISTS ${dir}/${name})
          list(APPEND pending ${dir}/${name})
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  list(SORT seen)
  set(text "")
  foreach(header IN LISTS seen)
    file(RELATIVE_PATH name ${arg_ROOT} ${header})
    file(SHA256 ${header} content)
    string(APPEND text "${name} ${content}\n")
  endforeach()
  string(SHA256 hash "${text}")
  string(SUBSTRING ${hash} 0 16 hash)
  set(${result} ${hash} PARENT_SCOPE)
  set(${result}_FILES ${seen} PARENT_SCOPE)
endfunction()
