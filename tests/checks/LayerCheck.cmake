# The layer check's own test: cmake/KvCheckLayers.cmake run on small trees
# planted in the build, one fault each, must refuse each and name its file;
# the sound tree must pass.
#   cmake -DCHECK=cmake/KvCheckLayers.cmake -DWORK=build/layercheck -P LayerCheck.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Judge.cmake)

# Three libraries: kv_low (no Qt) under kv_high, kv_aside beside them; kv_pair
# is a group of kv_one and kv_two, which may include each other.
set(description [=[
set(KV_LIBRARIES "kv_low;kv_high;kv_aside;kv_one;kv_two")
set(KV_FOLDER_OF_kv_low "low")
set(KV_REACH_OF_kv_low "kv_low")
set(KV_QT_OF_kv_low "")
set(KV_FOLDER_OF_kv_high "high/ui")
set(KV_REACH_OF_kv_high "kv_high;kv_low")
set(KV_QT_OF_kv_high "ON")
set(KV_FOLDER_OF_kv_aside "aside")
set(KV_REACH_OF_kv_aside "kv_aside;kv_low")
set(KV_QT_OF_kv_aside "")
set(KV_FOLDER_OF_kv_one "one")
set(KV_REACH_OF_kv_one "kv_one;kv_pair;kv_two;kv_low")
set(KV_QT_OF_kv_one "")
set(KV_FOLDER_OF_kv_two "two")
set(KV_REACH_OF_kv_two "kv_two;kv_pair;kv_one;kv_low")
set(KV_QT_OF_kv_two "")
]=])

# The sound tree: every include one its library reaches.
function(plant_sound_tree root)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/low/Low.h "#pragma once\n#include <vector>\n#include <string>\n")
  file(WRITE ${root}/low/Low.cpp "#include \"low/Low.h\"\n#include \"Low.h\"\n")
  file(WRITE ${root}/high/ui/High.h "#pragma once\n#include <QWidget>\n#include \"low/Low.h\"\n")
  file(WRITE ${root}/high/ui/High.cpp "#include \"high/ui/High.h\"\n#include <low/Low.h>\n")
  file(WRITE ${root}/aside/Aside.cpp "#include \"low/Low.h\"\n  #  include <low/Low.h>\n")
  file(WRITE ${root}/one/One.h "#pragma once\n")
  file(WRITE ${root}/one/One.cpp "#include \"one/One.h\"\n#include \"two/Two.h\"\n")
  file(WRITE ${root}/two/Two.h "#pragma once\n#include \"one/One.h\"\n")
endfunction()

# Each case: a name, the file planted (relative to the tree), its text, and
# what the check must say ("" for a tree that must pass).
set(cases
  "sound|low/Low.cpp|#include \"low/Low.h\"\n|"
  "quoted upward include|low/Up.cpp|#include \"high/ui/High.h\"\n|low/Up.cpp (kv_low) includes high/ui/High.h (kv_high)"
  "angle-bracket upward include|low/Up.cpp|#include <high/ui/High.h>\n|low/Up.cpp (kv_low) includes high/ui/High.h (kv_high)"
  "include of a library declared but not used|aside/Side.cpp|#include \"one/One.h\"\n|aside/Side.cpp (kv_aside) includes one/One.h (kv_one)"
  "include beside the file|high/ui/Next.h|#include \"High.h\"\n|"
  "upward include beside the file|low/Beside.h|#include \"../high/ui/High.h\"\n|low/Beside.h (kv_low) includes ../high/ui/High.h (kv_high)"
  "Qt in a library without Qt|low/Window.cpp|#include <QWidget>\n|low/Window.cpp (kv_low, no Qt) includes <QWidget>"
  "Qt module path in a library without Qt|low/Text.h|#include <QtCore/QString>\n|low/Text.h (kv_low, no Qt) includes <QtCore/QString>"
  "a source in no library|high/Stray.cpp|// a stray file\n|high/Stray.cpp belongs to no library")

set(failed "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 file)
  list(GET fields 2 text)
  list(LENGTH fields n)
  set(expect "")
  if(n GREATER 3)
    list(GET fields 3 expect)
  endif()
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "\\\"" "\"" text "${text}")
  string(MAKE_C_IDENTIFIER "${name}" id)
  set(root ${WORK}/${id}/src)
  plant_sound_tree(${root})
  file(APPEND ${root}/${file} "${text}")
  file(WRITE ${WORK}/${id}/layers.cmake "${description}")
  kv_judge_check(NAME "${name}" EXPECT "${expect}" FAILED failed
                 ARGS -DLAYERS=${WORK}/${id}/layers.cmake -DSRCROOT=${root} -P ${CHECK})
endforeach()
if(failed)
  message(FATAL_ERROR "the layer check misjudged planted trees:${failed}")
endif()
list(LENGTH cases n)
message(STATUS "the layer check judged ${n} planted trees right")
