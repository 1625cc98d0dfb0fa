# The layer check, in script mode:
#   cmake -DLAYERS=build/kv_layers.cmake -DSRCROOT=src -P cmake/KvCheckLayers.cmake
# LAYERS (written by kv_check_layers) names every library of a folder:
# KV_LIBRARIES, and for each library L its folder KV_FOLDER_OF_L, everything
# it may include KV_REACH_OF_L (itself, its group, what it uses, transitively)
# and whether it links Qt KV_QT_OF_L.
#
# Reads every #include of every file of every folder, quoted or in angle
# brackets, and fails when a file includes a header of ours (found beside the
# file, then under SRCROOT) of a folder its library does not reach; when a
# library that does not link Qt includes a Qt header; or when a source file
# lies in a folder that is no library.
cmake_minimum_required(VERSION 3.25)
if(NOT LAYERS OR NOT SRCROOT)
  message(FATAL_ERROR "usage: cmake -DLAYERS=FILE -DSRCROOT=DIR -P KvCheckLayers.cmake")
endif()
include(${LAYERS})
get_filename_component(SRCROOT ${SRCROOT} ABSOLUTE)

foreach(lib IN LISTS KV_LIBRARIES)
  set(KV_LAYER_OF_FOLDER_${KV_FOLDER_OF_${lib}} ${lib})
endforeach()

# The library of the folder that holds `header` (a path as an include writes
# it, found beside the including file first, then under SRCROOT); empty when
# it is no header of ours.
function(_kv_layer_of_include from header out)
  set(${out} "" PARENT_SCOPE)
  get_filename_component(fromdir ${from} DIRECTORY)
  if(EXISTS ${fromdir}/${header})
    set(path ${fromdir}/${header})
  elseif(EXISTS ${SRCROOT}/${header})
    set(path ${SRCROOT}/${header})
  else()
    return()
  endif()
  get_filename_component(path ${path} ABSOLUTE)
  get_filename_component(dir ${path} DIRECTORY)
  file(RELATIVE_PATH folder ${SRCROOT} ${dir})
  set(owner "${KV_LAYER_OF_FOLDER_${folder}}")
  if(NOT owner)
    set(owner "no library (${folder})")
  endif()
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

set(faults)
set(owned)
foreach(lib IN LISTS KV_LIBRARIES)
  set(reach ${KV_REACH_OF_${lib}})
  file(GLOB files ${SRCROOT}/${KV_FOLDER_OF_${lib}}/*.cpp ${SRCROOT}/${KV_FOLDER_OF_${lib}}/*.h)
  list(APPEND owned ${files})
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${SRCROOT} ${f})
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
        continue()
      endif()
      set(header ${CMAKE_MATCH_2})
      # A header of ours, however it is written, answers to the layers; only
      # then is an angle-bracket include one of Qt's or the system's.
      _kv_layer_of_include(${f} ${header} owner)
      if(owner)
        if(NOT owner IN_LIST reach)
          list(APPEND faults "  ${rel} (${lib}) includes ${header} (${owner})")
        endif()
      elseif(CMAKE_MATCH_1 STREQUAL "<" AND header MATCHES "^Q[A-Za-z]*" AND NOT KV_QT_OF_${lib})
        list(APPEND faults "  ${rel} (${lib}, no Qt) includes <${header}>")
      endif()
    endforeach()
  endforeach()
endforeach()
# Every source lies in a folder that is a library.
file(GLOB_RECURSE all ${SRCROOT}/*.cpp ${SRCROOT}/*.h)
foreach(f IN LISTS all)
  if(NOT f IN_LIST owned)
    file(RELATIVE_PATH rel ${SRCROOT} ${f})
    list(APPEND faults "  ${rel} belongs to no library: move it into the folder of its layer")
  endif()
endforeach()
if(faults)
  string(JOIN "\n" text ${faults})
  message(FATAL_ERROR "A library includes what it does not link (add the use, or move the code where it belongs):\n${text}")
endif()
