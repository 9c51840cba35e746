# The game: a static library per folder, each linking only the layers below
# it, the order tools/check_layers.py holds every #include to:
#   engine <- progress, race <- input, audio, ads, uianim <- fight <- menus <- scenes
# `game` stands for all of them; the front-ends, tests and benchmarks link it.
game_library(progress DIR progress DEPS engine)
game_library(race DIR race DEPS engine)
game_library(input DIR input DEPS engine)
game_library(audio DIR audio DEPS progress)
game_library(ads DIR ads DEPS engine)
game_library(uianim DIR uianim DEPS engine)
game_library(fight DIR fight DEPS progress input audio uianim race)
game_library(menus DIR menus DEPS fight ads)
game_library(scenes DIR scenes DEPS menus)
target_compile_definitions(scenes PUBLIC SWIPEBRAWL_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

add_library(game INTERFACE)
target_link_libraries(game INTERFACE scenes)
