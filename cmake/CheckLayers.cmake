# Fails when an include climbs a layer (see docs/layers.md, whose floor
# table this script reads). Run as a script:
#   cmake -DROOT=<tree> -DTABLE=<docs/layers.md> [-DLINKS=<links.cmake>] -P CheckLayers.cmake
# LINKS, written at configure time, holds set(LINKS_<target> ...) with each
# library's direct links; with it, a library that includes another
# library's header without linking it fails too.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT TABLE)
  message(FATAL_ERROR "CheckLayers: ROOT and TABLE are required")
endif()

# --- the floor table ------------------------------------------------------
file(STRINGS ${TABLE} rows REGEX "^\\| `[a-z0-9_/]+` \\| [0-9]+ \\|")
if(NOT rows)
  message(FATAL_ERROR "CheckLayers: no floor table found in ${TABLE}")
endif()
foreach(row ${rows})
  string(REGEX MATCH "^\\| `([a-z0-9_/]+)` \\| ([0-9]+) \\|" _ "${row}")
  string(REPLACE "/" "__" key "${CMAKE_MATCH_1}")
  set(FLOOR_${key} ${CMAKE_MATCH_2})
endforeach()

# A library reaches what it links and, through their public links, what
# those link: close each list over itself.
if(LINKS)
  include(${LINKS})
  get_cmake_property(vars VARIABLES)
  list(FILTER vars INCLUDE REGEX "^LINKS_")
  foreach(var ${vars})
    set(reach ${${var}})
    set(i 0)
    list(LENGTH reach n)
    while(i LESS n)
      list(GET reach ${i} t)
      foreach(u ${LINKS_${t}})
        if(NOT u IN_LIST reach)
          list(APPEND reach ${u})
        endif()
      endforeach()
      math(EXPR i "${i} + 1")
      list(LENGTH reach n)
    endwhile()
    set(REACH_${var} ${reach})
  endforeach()
endif()

file(GLOB platform_libs LIST_DIRECTORIES true RELATIVE ${ROOT}/platform ${ROOT}/platform/*)

# The floor folder of a path under platform/ ("engine/core/World.h" ->
# "engine/core", "tween/Tween.h" -> "tween").
function(floor_folder rel out)
  string(REPLACE "/" ";" parts "${rel}")
  list(LENGTH parts n)
  list(GET parts 0 first)
  if(first STREQUAL "engine" AND n GREATER 2)
    list(GET parts 1 second)
    set(${out} "engine/${second}" PARENT_SCOPE)
  else()
    set(${out} "${first}" PARENT_SCOPE)
  endif()
endfunction()

# The library target a path (relative to the root) builds into.
function(target_of rel out)
  if(rel MATCHES "^platform/engine/")
    set(${out} engine PARENT_SCOPE)
  elseif(rel MATCHES "^platform/([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(rel MATCHES "^ui/util/ExtensityMethodLibrary/")
    set(${out} ExtensityMethodLibrary PARENT_SCOPE)
  elseif(rel MATCHES "^ui/")
    set(${out} ui PARENT_SCOPE)
  elseif(rel MATCHES "^(game|sdk|promotion|tools)/")
    set(${out} system PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(errors)
set(unknown)

file(GLOB_RECURSE files RELATIVE ${ROOT}
  ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp
  ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp
  ${ROOT}/game/*.h ${ROOT}/game/*.cpp
  ${ROOT}/sdk/*.h ${ROOT}/sdk/*.cpp
  ${ROOT}/promotion/*.h ${ROOT}/promotion/*.cpp
  ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp)
list(SORT files)

foreach(file ${files})
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  if(NOT lines)
    continue()
  endif()
  get_filename_component(dir ${file} DIRECTORY)
  target_of(${file} src_target)
  set(src_floor "")
  if(file MATCHES "^platform/(.*)$")
    floor_folder("${CMAKE_MATCH_1}" src_folder)
    string(REPLACE "/" "__" key "${src_folder}")
    if(DEFINED FLOOR_${key})
      set(src_floor ${FLOOR_${key}})
    elseif(NOT src_folder IN_LIST unknown)
      list(APPEND unknown ${src_folder})
      list(APPEND errors "platform/${src_folder}: this folder has no floor; add a row for `${src_folder}` to the floor table in docs/layers.md")
    endif()
  endif()

  foreach(line ${lines})
    string(REGEX MATCH "#[ \t]*include[ \t]*\"([^\"]+)\"" _ "${line}")
    set(inc "${CMAKE_MATCH_1}")
    # Where the include lands, relative to the root.
    set(dest "")
    string(REGEX MATCH "^[^/]+" head "${inc}")
    if(EXISTS ${ROOT}/${dir}/${inc})
      set(dest "${dir}/${inc}")
    elseif(head IN_LIST platform_libs)
      set(dest "platform/${inc}")
    elseif(head MATCHES "^(ui|game|sdk|promotion|tools|platform)$")
      set(dest "${inc}")
    else()
      continue()  # not ours (a generated or outside header)
    endif()

    set(where "${file}: includes \"${inc}\"")
    if(file MATCHES "^platform/" AND dest MATCHES "^(ui|game|sdk|promotion|tools)/")
      list(APPEND errors "${where}: platform/ never includes ${CMAKE_MATCH_1}/ (docs/layers.md)")
      continue()
    endif()
    if(file MATCHES "^ui/" AND dest MATCHES "^(game|sdk|promotion|tools)/")
      list(APPEND errors "${where}: ui/ never includes ${CMAKE_MATCH_1}/ (docs/layers.md)")
      continue()
    endif()
    if(file MATCHES "^ui/util/ExtensityMethodLibrary/" AND dest MATCHES "^ui/"
       AND NOT dest MATCHES "^ui/util/ExtensityMethodLibrary/")
      list(APPEND errors "${where}: ExtensityMethodLibrary sits below the rest of ui/ (docs/layers.md)")
      continue()
    endif()

    if(NOT src_floor STREQUAL "" AND dest MATCHES "^platform/(.*)$")
      floor_folder("${CMAKE_MATCH_1}" dest_folder)
      if(NOT dest_folder STREQUAL src_folder)
        string(REPLACE "/" "__" key "${dest_folder}")
        if(NOT DEFINED FLOOR_${key})
          if(NOT dest_folder IN_LIST unknown)
            list(APPEND unknown ${dest_folder})
            list(APPEND errors "platform/${dest_folder}: this folder has no floor; add a row for `${dest_folder}` to the floor table in docs/layers.md")
          endif()
        elseif(NOT FLOOR_${key} LESS src_floor)
          list(APPEND errors "${where}: ${src_folder} (floor ${src_floor}) may only include lower floors, and ${dest_folder} is on floor ${FLOOR_${key}} (docs/layers.md)")
        endif()
      endif()
    endif()

    if(LINKS)
      target_of("${dest}" dest_target)
      if(src_target AND dest_target AND NOT src_target STREQUAL dest_target)
        if(NOT dest_target IN_LIST REACH_LINKS_${src_target})
          list(APPEND errors "${where}: library ${src_target} does not link ${dest_target}; state it in target_link_libraries(${src_target} ...) in CMakeLists.txt")
        endif()
      endif()
    endif()
  endforeach()
endforeach()

if(errors)
  list(REMOVE_DUPLICATES errors)
  list(LENGTH errors count)
  foreach(e ${errors})
    message("layer check: ${e}")
  endforeach()
  message(FATAL_ERROR "layer check: ${count} include(s) climb a layer")
endif()
list(LENGTH files count)
message("layer check: ${count} files, no include climbs")
