# The web build (scripts/web.sh, Emscripten): the engine core, the graphics library linked in,
# pictures and text without Qt, and two programs: the page's game and the playback runner the
# browser tests replay input scripts with. Nothing of Qt, SDL or FluidSynth.
# The engine unwinds with exceptions (a closed window, a scenario error), which Emscripten
# leaves out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_subdirectory(src)

add_library(vorel32_static STATIC libvorel/vorel32.cpp)
target_include_directories(vorel32_static PUBLIC ${PROJECT_SOURCE_DIR} PRIVATE
  ${PROJECT_SOURCE_DIR}/src)

set(p ${PROJECT_SOURCE_DIR}/platform)
add_library(zurik_web_platform STATIC
  ${p}/files/path_resolver.cpp ${p}/files/atomic_file.cpp ${p}/files/user_folders.cpp
  ${p}/files/screenshot_file.cpp ${p}/files/graphics_library_loader.cpp
  ${p}/host/engine_host.cpp ${p}/gamepad/pad_map.cpp ${p}/gamepad/pad_delivery.cpp
  ${p}/sound/midi_length.cpp ${p}/sound/silent_devices.cpp ${p}/sound/track_files.cpp
  ${p}/sound/track_files_disc.cpp ${p}/sound/header_length.cpp
  ${p}/pictures/bmp_decoder.cpp ${p}/pictures/png_writer.cpp ${p}/glyphs/glyph_atlas.cpp
  ${p}/web/web_game_graphics.cpp ${p}/web/web_audio_length.cpp ${p}/web/web_keys.cpp
  ${p}/web/web_menus.cpp)
target_link_libraries(zurik_web_platform PUBLIC zurik_core vorel32_static)
target_include_directories(zurik_web_platform PUBLIC ${PROJECT_SOURCE_DIR})

# What Emscripten links in for both programs: its file system, memory that grows, no download
# of any of its ports.
set(web_link_options -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sMODULARIZE=1
  -sENVIRONMENT=web)

add_executable(zurik_web ${p}/web/web_main.cpp ${p}/web/web_platform.cpp ${p}/web/web_sound.cpp
  ${p}/web/web_comforts.cpp)
target_link_libraries(zurik_web PRIVATE zurik_web_platform)
target_link_options(zurik_web PRIVATE ${web_link_options} -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536
  -sEXPORT_NAME=ZurikGame --no-entry -sEXPORTED_FUNCTIONS=_zurik_start,_zurik_turn,_zurik_player_folders
  -sEXPORTED_RUNTIME_METHODS=FS,ccall)

add_executable(zurik_web_runner ${p}/web/web_runner_main.cpp ${p}/headless/event_log.cpp
  ${p}/headless/headless_platform.cpp ${p}/headless/input_script.cpp ${p}/headless/runner.cpp
  ${p}/headless/virtual_clock.cpp ${p}/headless/check_runner.cpp)
target_link_libraries(zurik_web_runner PRIVATE zurik_web_platform)
target_link_options(zurik_web_runner PRIVATE ${web_link_options} -sINVOKE_RUN=0
  -sEXIT_RUNTIME=0 -sEXPORT_NAME=ZurikRunner -sEXPORTED_RUNTIME_METHODS=FS,callMain)
