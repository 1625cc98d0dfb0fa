# Every picture, sound, song and button style is made by this project at build
# time from the sources under assets/ and written into the program folder.

# Wave sound effects: assets/sounds/*.cpp form one generator.
file(GLOB KV_GEN_WAVES_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.cpp)
add_executable(kv_gen_waves ${KV_GEN_WAVES_SOURCES})
set_target_properties(kv_gen_waves PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/waves.stamp
  COMMAND kv_gen_waves ${KV_PROGRAM_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/waves.stamp
  DEPENDS kv_gen_waves
  COMMENT "Writing the wave sound effects")

# MIDI songs: assets/music/*.cpp form one generator.
file(GLOB KV_GEN_MUSIC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.cpp)
set(KV_MEDIA_STAMPS ${CMAKE_BINARY_DIR}/waves.stamp)
if(KV_GEN_MUSIC_SOURCES)
  add_executable(kv_gen_music ${KV_GEN_MUSIC_SOURCES})
  set_target_properties(kv_gen_music PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/music.stamp
    COMMAND kv_gen_music ${KV_PROGRAM_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/music.stamp
    DEPENDS kv_gen_music
    COMMENT "Writing the MIDI songs")
  list(APPEND KV_MEDIA_STAMPS ${CMAKE_BINARY_DIR}/music.stamp)
endif()

# Button-style files: our own text format, copied as they are.
file(GLOB KV_STYLE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/styles/*.ccb)
set(KV_STYLE_OUTPUTS)
foreach(f IN LISTS KV_STYLE_FILES)
  get_filename_component(n ${f} NAME)
  add_custom_command(OUTPUT ${KV_PROGRAM_DIR}/${n}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${KV_PROGRAM_DIR}/${n}
    DEPENDS ${f})
  list(APPEND KV_STYLE_OUTPUTS ${KV_PROGRAM_DIR}/${n})
endforeach()

# Pictures: code-drawn painters (assets/pictures/*.cpp) and hand-written SVGs
# (assets/pictures/<Store>/<name>.svg) are rendered into PNGs and packed into
# one binary resource file, pictures.rcc, that the picture stores open.
file(GLOB KV_GEN_PICTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pictures/*.cpp)
file(GLOB_RECURSE KV_SVG_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pictures/*.svg)
add_executable(kv_gen_pictures ${KV_GEN_PICTURE_SOURCES})
target_include_directories(kv_gen_pictures PRIVATE ${CMAKE_SOURCE_DIR}/assets/pictures)
target_link_libraries(kv_gen_pictures PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(kv_gen_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
get_target_property(KV_RCC Qt6::rcc IMPORTED_LOCATION)
add_custom_command(OUTPUT ${KV_PROGRAM_DIR}/pictures.rcc
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:kv_gen_pictures> ${CMAKE_SOURCE_DIR}/assets/pictures ${CMAKE_BINARY_DIR}/pictures
  COMMAND ${KV_RCC} --binary ${CMAKE_BINARY_DIR}/pictures/pictures.qrc -o ${KV_PROGRAM_DIR}/pictures.rcc
  DEPENDS kv_gen_pictures ${KV_SVG_PICTURES}
  COMMENT "Drawing the pictures")

add_custom_target(kv_media ALL DEPENDS ${KV_MEDIA_STAMPS} ${KV_STYLE_OUTPUTS} ${KV_PROGRAM_DIR}/pictures.rcc)
set(KV_PICTURE_RESOURCES)
