# The interface hash follows the headers a module's header includes, through its own folder and
# the include folders, and changes with any of them but with no other file, nor with the
# checkout's place. Run with -DWORK=<folder> -DSOURCE=<checkout> -P.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/platform/module/interface_hash.cmake)

function(write_tree root)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/mod/module.h
    "#include <vector>\n#include \"generated_name.h\"\n#include \"types/shared.h\"\nstruct M;\n")
  file(WRITE ${root}/types/shared.h "#pragma once\n  #  include \"deep.h\"\nstruct S { int a; };\n")
  file(WRITE ${root}/types/deep.h "struct D { int b; };\n")
  file(WRITE ${root}/types/unrelated.h "struct U { int c; };\n")
endfunction()

function(hash_of root result)
  zurik_interface_hash(hash ROOT ${root} INCLUDE_DIRS ${root} HEADERS ${root}/mod/module.h)
  set(${result} ${hash} PARENT_SCOPE)
  set(${result}_FILES ${hash_FILES} PARENT_SCOPE)
endfunction()

# Fails with `message` unless `condition` (text of an if() condition) holds.
function(expect condition message)
  cmake_language(EVAL CODE "if(NOT (${condition}))\nmessage(FATAL_ERROR \"\${message}\")\nendif()")
endfunction()

write_tree(${WORK}/one)
hash_of(${WORK}/one first)
string(LENGTH "${first}" length)
expect("length EQUAL 16" "the hash ${first} has not 16 digits")
list(LENGTH first_FILES count)
expect("count EQUAL 3" "three headers are read, not: ${first_FILES}")

write_tree(${WORK}/two)
hash_of(${WORK}/two elsewhere)
expect("first STREQUAL elsewhere" "another checkout of the same headers gives another hash")

file(WRITE ${WORK}/one/types/unrelated.h "struct U { long c; };\n")
hash_of(${WORK}/one unrelated)
expect("first STREQUAL unrelated" "a header the module's does not include changed the hash")

file(WRITE ${WORK}/one/types/deep.h "struct D { long b; };\n")
hash_of(${WORK}/one deep)
expect("NOT first STREQUAL deep" "a change two includes down left the hash ${first}")

write_tree(${WORK}/one)
file(APPEND ${WORK}/one/mod/module.h "struct N;\n")
hash_of(${WORK}/one own)
expect("NOT first STREQUAL own" "a change of the module's own header left the hash ${first}")
message(STATUS "interface hashes: ${first} ${deep} ${own}")
