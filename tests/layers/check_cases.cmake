# Runs the layer check on small made-up trees: each wrong-direction include
# must fail it, and the allowed ones must pass. Run as:
#   cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -P check_cases.cmake
cmake_minimum_required(VERSION 3.25)

# file | the line it holds | expected: PASS or FAIL
set(cases
  "game/state/bad.cpp|#include \"game/frame/utils.h\"|FAIL"
  "game/state/bad.cpp|#include \"game/services/debug_mgr.h\"|FAIL"
  "game/state/bad.cpp|#include \"engine/node.h\"|FAIL"
  "game/state/good.cpp|#include \"engine/core/files.h\"|PASS"
  "game/frame/bad.cpp|#include \"game/table/card.h\"|FAIL"
  "game/features/shop/bad.cpp|#include \"game/table/game_control.h\"|FAIL"
  "game/features/shop/good.cpp|#include \"game/frame/utils.h\"|PASS"
  "game/MyTeam/bad.cpp|#include \"game/table/game_control.h\"|FAIL"
  "game/MyTeam/good.cpp|#include \"game/frame/utils.h\"|PASS"
  "game/MyTeam/protocol/bad.cpp|#include \"engine/core/log.h\"|FAIL"
  "game/MyTeam/protocol/bad.cpp|#include \"game/state/nrbf_schema.h\"|FAIL"
  "game/MyTeam/protocol/good.cpp|#include \"game/MyTeam/protocol/team_records.h\"|PASS"
  "game/table/card.cpp|#include \"game/features/missions/task_manager.h\"|FAIL"
  "game/table/game_control_reports.cpp|#include \"game/features/missions/task_manager.h\"|FAIL"
  "game/table/rules/table_model.cpp|#include \"engine/random.h\"|FAIL"
  "game/table/rules/table_model.cpp|#include \"game/frame/utils.h\"|FAIL"
  "game/table/card.cpp|#include \"game/screens/demo_scene.h\"|FAIL"
  "engine/core/log.cpp|#include \"engine/node.h\"|FAIL"
  "engine/node.cpp|#include \"game/frame/utils.h\"|FAIL"
  "game/screens/good.cpp|#include \"game/table/game_control.h\"|PASS"
  # Relative includes are judged by where they lead.
  "game/state/bad.cpp|#include \"../frame/utils.h\"|FAIL"
  "game/state/bad.cpp|#include \"./../frame/utils.h\"|FAIL"
  "game/table/rules/bad.cpp|#include \"../card.h\"|FAIL"
  "game/state/good.cpp|#include \"time_info.h\"|PASS"
  "game/state/bad.cpp|#include \"../../../outside.h\"|FAIL"
  # The program's own files are the top layer.
  "game/state/bad.cpp|#include \"game/session_home.h\"|FAIL"
  "game/screens/bad.cpp|#include \"game/launch.h\"|FAIL"
  "game/good.cpp|#include \"game/features/missions/task_manager.h\"|PASS"
  # Features: their own folder and what lies below, never a neighbour.
  "game/features/album/bad.cpp|#include \"game/features/missions/task_manager.h\"|FAIL"
  "game/features/album/bad.cpp|#include \"../missions/task_manager.h\"|FAIL"
  "game/features/album/good.cpp|#include \"game/features/album/paster_manager.h\"|PASS"
  "game/features/album/good.cpp|#include \"game/table/rules/game_config.h\"|PASS"
  "game/features/album/bad.cpp|#include \"game/MyTeam/team_manager.h\"|FAIL"
  "game/MyTeam/bad.cpp|#include \"game/features/album/paster_manager.h\"|FAIL"
  "game/screens/bad.cpp|#include \"game/features/album/paster_manager.h\"|FAIL"
  "game/table/bad.cpp|#include \"game/features/album/paster_manager.h\"|FAIL"
  # No SDL or curl where the engine's devices are not linked.
  "game/table/rules/bad.cpp|#include <SDL.h>|FAIL"
  "game/state/bad.cpp|#include <SDL2/SDL_keycode.h>|FAIL"
  "engine/core/bad.cpp|#include <curl/curl.h>|FAIL"
  "game/table/rules/good.cpp|#include <vector>|PASS"
  "engine/good.cpp|#include <SDL.h>|PASS"
  # The level editor: the table and the level designer's rules, and nothing below sees it.
  "game/table/editor/good.cpp|#include \"game/table/game_control.h\"|PASS"
  "game/table/editor/good.cpp|#include \"tools/levelgen/level_check.h\"|PASS"
  "game/table/editor/bad.cpp|#include \"game/screens/map_scenes.h\"|FAIL"
  "game/table/editor/bad.cpp|#include \"game/features/missions/task_manager.h\"|FAIL"
  "game/table/bad.cpp|#include \"game/table/editor/editor_scene.h\"|FAIL"
  "game/table/bad.cpp|#include \"editor/editor_scene.h\"|FAIL"
  "game/table/bad.cpp|#include \"tools/levelgen/level_check.h\"|FAIL"
  "game/screens/bad.cpp|#include \"game/table/editor/editor_scene.h\"|FAIL"
  "game/good.cpp|#include \"game/table/editor/editor_scene.h\"|PASS"
  # A folder no layer names.
  "game/misc/bad.cpp|#include <vector>|FAIL")

set(failures)
set(n 0)
foreach(entry ${cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  math(EXPR n "${n} + 1")
  set(tree ${WORK}/case${n})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${SOURCE}/cmake/check_layers.cmake
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    set(got PASS)
  else()
    set(got FAIL)
  endif()
  if(NOT got STREQUAL expected)
    list(APPEND failures "${file} with ${line}: expected ${expected}, got ${got}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "layer check cases:\n  ${text}")
endif()
