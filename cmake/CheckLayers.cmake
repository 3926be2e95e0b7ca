cmake_minimum_required(VERSION 3.25)
# Fails when a file of the program includes a header of a higher layer; writes STAMP otherwise.
#
# The layers, bottom to top, by where a file lives below ROOT:
#   0 rules    game/                      pure functions of the board and the game state
#   1 codecs   ui/ storage/ net/          pure translations to and from files, wire texts,
#                                         frames, pixels and media names; file access
#   2 flows    game/flow/ ui/flow/ storage/flow/ net/flow/   Game and its parts, their ports
#   3 shell    */shell/                   the Qt windows and devices that implement the ports
#   4 program  ui/shell/main.cpp, ui/shell/Program.*         builds the windows and the logic
# A file may include what sits at its own layer or below. ALLOW (one "file -> header" a line)
# lists the offences still tolerated; it may only shrink, so an entry that no longer offends
# fails the check too.
set(kLayerNames rules codecs flows shell program)

function(layer_of path out)
  if(path MATCHES "^ui/shell/(main\\.cpp|Program\\.h|Program\\.cpp)$")
    set(${out} 4 PARENT_SCOPE)
  elseif(path MATCHES "^(game|ui|storage|net)/shell/")
    set(${out} 3 PARENT_SCOPE)
  elseif(path MATCHES "^(game|ui|storage|net)/flow/")
    set(${out} 2 PARENT_SCOPE)
  elseif(path MATCHES "^(ui|storage|net)/[^/]+$")
    set(${out} 1 PARENT_SCOPE)
  elseif(path MATCHES "^game/[^/]+$")
    set(${out} 0 PARENT_SCOPE)
  else()
    set(${out} -1 PARENT_SCOPE)
  endif()
endfunction()

set(allowed "")
if(EXISTS "${ALLOW}")
  file(STRINGS "${ALLOW}" lines REGEX "^[^#]*->")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[ \t]+" " " line "${line}")
    string(STRIP "${line}" line)
    list(APPEND allowed "${line}")
  endforeach()
endif()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/game/*.h ${ROOT}/game/*.cpp ${ROOT}/ui/*.h
     ${ROOT}/ui/*.cpp ${ROOT}/storage/*.h ${ROOT}/storage/*.cpp ${ROOT}/net/*.h ${ROOT}/net/*.cpp)
set(bad "")
set(used "")
foreach(f IN LISTS files)
  layer_of("${f}" own)
  if(own LESS 0)
    list(APPEND bad "${f}: lies in no layer")
    continue()
  endif()
  file(STRINGS "${ROOT}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    layer_of("${header}" theirs)
    if(theirs LESS 0)
      continue()  # not a header of the program
    endif()
    if(theirs GREATER own)
      set(entry "${f} -> ${header}")
      if(entry IN_LIST allowed)
        list(APPEND used "${entry}")
      else()
        list(GET kLayerNames ${own} ownName)
        list(GET kLayerNames ${theirs} theirName)
        list(APPEND bad "${f} (${ownName}) includes ${header} (${theirName})")
      endif()
    endif()
  endforeach()
endforeach()
foreach(entry IN LISTS allowed)
  if(NOT entry IN_LIST used)
    list(APPEND bad "${entry}: allowed, but no longer an upward include, so remove it from ${ALLOW}")
  endif()
endforeach()
if(bad)
  list(JOIN bad "\n  " msg)
  message(FATAL_ERROR "A file may include only what sits at its layer or below:\n  ${msg}")
endif()
file(WRITE "${STAMP}" "ok\n")
