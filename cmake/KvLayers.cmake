# A folder is a library, and its place in the tree is its layer.
#
#   kv_layer(NAME FOLDER dir [USES lib...] [LINKS target...] [QT] [ALONE]
#            [MAINS file.cpp...] [EXTRA file...])
#
# declares the static library NAME of the folder src/dir: every .cpp and .h
# directly in it (a folder beneath it is a library of its own). It links
# kv_state (but for the state itself and an ALONE library, which knows nothing
# of the game), the libraries it USES, and the outside LINKS (Qt, SDL). QT runs
# moc over it (and allows Qt's headers). MAINS are the folder's program files
# (one main() each): they stay out of the library and are checked like it;
# the caller makes the programs. A library may only USE libraries declared
# before it, so the uses form no cycle by construction.
#
#   kv_layer_group(NAME MEMBERS lib...)
#
# is for subsystems whose rules really call each other: the members are linked
# together as one group (the linker reads them until nothing is left open), may
# include each other, and later libraries use the group by its NAME only (each
# member declares its own uses first).
#
#   kv_layer_all(NAME USES lib...)
#
# names several libraries as one (an interface library), e.g. all the rules.
#
#   kv_check_layers(srcroot)
#
# then reads every #include "..." of every file of every folder, at any depth
# of path, and stops the configure step when a file includes a header of a
# folder its library neither is nor reaches through its uses; when a source
# file lies in a folder that is no library; or when a library that does not
# link Qt includes a Qt header.

set_property(GLOBAL PROPERTY KV_LAYERS "")
set(KV_STATE_LIBRARY kv_state)

# Everything `lib` may include: itself, its group, and what it uses, transitively.
function(_kv_reach lib out)
  set(todo ${lib})
  set(seen)
  while(todo)
    list(POP_FRONT todo cur)
    if(cur IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${cur})
    get_property(uses GLOBAL PROPERTY "KV_USES_${cur}")
    get_property(group GLOBAL PROPERTY "KV_GROUP_OF_${cur}")
    get_property(members GLOBAL PROPERTY "KV_MEMBERS_${cur}")
    list(APPEND todo ${uses} ${group} ${members})
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(_kv_check_uses name)
  get_property(declared GLOBAL PROPERTY KV_LAYERS)
  foreach(use IN LISTS ARGN)
    if(NOT use IN_LIST declared)
      message(FATAL_ERROR "${name} uses ${use}, which is not declared before it: the libraries must form no cycle")
    endif()
    get_property(is_member GLOBAL PROPERTY "KV_GROUP_OF_${use}")
    if(is_member)
      message(FATAL_ERROR "${name} uses ${use} of the group ${is_member}: use the group")
    endif()
  endforeach()
endfunction()

function(kv_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "QT;ALONE" "FOLDER" "USES;LINKS;MAINS;EXTRA")
  _kv_check_uses(${name} ${ARG_USES})
  set(dir ${CMAKE_SOURCE_DIR}/src/${ARG_FOLDER})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(mains)
  foreach(m IN LISTS ARG_MAINS)
    list(APPEND mains ${dir}/${m})
  endforeach()
  if(mains)
    list(REMOVE_ITEM sources ${mains})
  endif()
  add_library(${name} STATIC ${sources} ${ARG_EXTRA})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set(uses ${ARG_USES})
  if(NOT name STREQUAL KV_STATE_LIBRARY AND NOT ARG_ALONE)
    list(PREPEND uses ${KV_STATE_LIBRARY})
  endif()
  target_link_libraries(${name} PUBLIC ${uses} ${ARG_LINKS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  set_property(GLOBAL PROPERTY "KV_FOLDER_OF_${name}" ${ARG_FOLDER})
  set_property(GLOBAL PROPERTY "KV_LAYER_OF_${ARG_FOLDER}" ${name})
  set_property(GLOBAL PROPERTY "KV_QT_${name}" ${ARG_QT})
  set_property(GLOBAL PROPERTY "KV_MAINS_${name}" ${mains})
  set_property(GLOBAL PROPERTY "KV_USES_${name}" ${uses})
  set_property(GLOBAL APPEND PROPERTY KV_LAYERS ${name})
endfunction()

function(kv_layer_group name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "MEMBERS")
  add_library(${name} INTERFACE)
  string(JOIN "," members ${ARG_MEMBERS})
  target_link_libraries(${name} INTERFACE "$<LINK_GROUP:RESCAN,${members}>")
  foreach(m IN LISTS ARG_MEMBERS)
    set_property(GLOBAL PROPERTY "KV_GROUP_OF_${m}" ${name})
  endforeach()
  set_property(GLOBAL PROPERTY "KV_MEMBERS_${name}" ${ARG_MEMBERS})
  set_property(GLOBAL APPEND PROPERTY KV_LAYERS ${name})
endfunction()

function(kv_layer_all name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES")
  _kv_check_uses(${name} ${ARG_USES})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARG_USES})
  set_property(GLOBAL PROPERTY "KV_USES_${name}" ${ARG_USES})
  set_property(GLOBAL APPEND PROPERTY KV_LAYERS ${name})
endfunction()

# The library of the folder that holds `header` (a path as an include writes
# it, found beside the including file first, then under srcroot); empty when
# it is no header of ours.
function(_kv_layer_of_include srcroot from header out)
  set(${out} "" PARENT_SCOPE)
  get_filename_component(fromdir ${from} DIRECTORY)
  if(EXISTS ${fromdir}/${header})
    set(path ${fromdir}/${header})
  elseif(EXISTS ${srcroot}/${header})
    set(path ${srcroot}/${header})
  else()
    return()
  endif()
  get_filename_component(path ${path} ABSOLUTE)
  get_filename_component(dir ${path} DIRECTORY)
  file(RELATIVE_PATH folder ${srcroot} ${dir})
  get_property(owner GLOBAL PROPERTY "KV_LAYER_OF_${folder}")
  set(${out} "${owner}" PARENT_SCOPE)
  if(NOT owner)
    set(${out} "no library (${folder})" PARENT_SCOPE)
  endif()
endfunction()

function(kv_check_layers srcroot)
  get_property(libs GLOBAL PROPERTY KV_LAYERS)
  set(faults)
  set(owned)
  foreach(lib IN LISTS libs)
    get_property(folder GLOBAL PROPERTY "KV_FOLDER_OF_${lib}")
    if(NOT folder)
      continue()
    endif()
    _kv_reach(${lib} reach)
    get_property(qt GLOBAL PROPERTY "KV_QT_${lib}")
    file(GLOB files ${srcroot}/${folder}/*.cpp ${srcroot}/${folder}/*.h)
    list(APPEND owned ${files})
    foreach(f IN LISTS files)
      file(RELATIVE_PATH rel ${srcroot} ${f})
      file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
      foreach(line IN LISTS includes)
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
          if(NOT qt)
            list(APPEND faults "  ${rel} (${lib}, no Qt) includes <${CMAKE_MATCH_1}>")
          endif()
          continue()
        endif()
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
          continue()
        endif()
        set(header ${CMAKE_MATCH_1})
        _kv_layer_of_include(${srcroot} ${f} ${header} owner)
        if(owner AND NOT owner IN_LIST reach)
          list(APPEND faults "  ${rel} (${lib}) includes ${header} (${owner})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  # Every source lies in a folder that is a library.
  file(GLOB_RECURSE all ${srcroot}/*.cpp ${srcroot}/*.h)
  foreach(f IN LISTS all)
    if(NOT f IN_LIST owned)
      file(RELATIVE_PATH rel ${srcroot} ${f})
      list(APPEND faults "  ${rel} belongs to no library: move it into the folder of its layer")
    endif()
  endforeach()
  if(faults)
    string(JOIN "\n" text ${faults})
    message(FATAL_ERROR "A library includes what it does not link (add the use, or move the code where it belongs):\n${text}")
  endif()
endfunction()
