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
# then reads every #include of every file of every folder, quoted or in angle
# brackets, at any depth of path (cmake/KvCheckLayers.cmake), and stops the
# configure step, and from then on the build, when a file includes a header of
# a folder its library neither is nor reaches through its uses; when a source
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

# Writes what the layer check needs to know of the libraries (their folders,
# what each reaches, which link Qt) to a file of the build, runs the check once
# now, and makes it a step of the build: the custom target kv_layer_check runs
# cmake/KvCheckLayers.cmake again whenever a source of srcroot changes, and
# every library of a folder waits for it, so a forbidden include added to a
# file fails the next `cmake --build`, not only the next configure.
function(kv_check_layers srcroot)
  get_property(libs GLOBAL PROPERTY KV_LAYERS)
  set(description "# Written by kv_check_layers: the libraries of ${srcroot}, for cmake/KvCheckLayers.cmake.\n")
  set(folder_libs)
  foreach(lib IN LISTS libs)
    get_property(folder GLOBAL PROPERTY "KV_FOLDER_OF_${lib}")
    if(NOT folder)
      continue()
    endif()
    list(APPEND folder_libs ${lib})
    _kv_reach(${lib} reach)
    get_property(qt GLOBAL PROPERTY "KV_QT_${lib}")
    string(APPEND description
      "set(KV_FOLDER_OF_${lib} \"${folder}\")\n"
      "set(KV_REACH_OF_${lib} \"${reach}\")\n"
      "set(KV_QT_OF_${lib} \"${qt}\")\n")
  endforeach()
  string(APPEND description "set(KV_LIBRARIES \"${folder_libs}\")\n")
  set(layers ${CMAKE_BINARY_DIR}/kv_layers.cmake)
  file(CONFIGURE OUTPUT ${layers} CONTENT "${description}")
  set(check ${CMAKE_SOURCE_DIR}/cmake/KvCheckLayers.cmake)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLAYERS=${layers} -DSRCROOT=${srcroot} -P ${check}
                  RESULT_VARIABLE rc ERROR_VARIABLE text)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${text}")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${srcroot}/*.cpp ${srcroot}/*.h)
  set(stamp ${CMAKE_BINARY_DIR}/kv_layers.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYERS=${layers} -DSRCROOT=${srcroot} -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${layers} ${check}
    COMMENT "Checking the includes of every library against its layer"
    VERBATIM)
  add_custom_target(kv_layer_check DEPENDS ${stamp})
  foreach(lib IN LISTS folder_libs)
    add_dependencies(${lib} kv_layer_check)
  endforeach()
endfunction()
