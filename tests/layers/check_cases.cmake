# Runs the layer check on small made-up trees: each wrong-direction include
# must fail it, and the allowed ones must pass. Run as:
#   cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -P check_cases.cmake
cmake_minimum_required(VERSION 3.25)

# file | the line it holds | expected: PASS or FAIL
set(cases
  "game/state/bad.cpp|#include \"game/frame/utils.h\"|FAIL"
  "game/state/bad.cpp|#include \"game/services/debug_mgr.h\"|FAIL"
  "game/state/bad.cpp|#include \"engine/node.h\"|FAIL"
  "game/state/good.cpp|#include \"engine/files.h\"|PASS"
  "game/frame/bad.cpp|#include \"game/table/card.h\"|FAIL"
  "game/features/shop/bad.cpp|#include \"game/table/game_control.h\"|FAIL"
  "game/features/shop/good.cpp|#include \"game/frame/utils.h\"|PASS"
  "game/MyTeam/bad.cpp|#include \"game/table/game_control.h\"|FAIL"
  "game/MyTeam/good.cpp|#include \"game/frame/utils.h\"|PASS"
  "game/MyTeam/protocol/bad.cpp|#include \"engine/log.h\"|FAIL"
  "game/MyTeam/protocol/bad.cpp|#include \"game/state/nrbf_schema.h\"|FAIL"
  "game/MyTeam/protocol/good.cpp|#include \"game/MyTeam/protocol/team_records.h\"|PASS"
  "game/table/card.cpp|#include \"game/features/missions/task_manager.h\"|FAIL"
  "game/table/game_control_hooks.cpp|#include \"game/features/missions/task_manager.h\"|PASS"
  "game/table/table_model.cpp|#include \"engine/random.h\"|FAIL"
  "game/table/table_model.cpp|#include \"game/frame/utils.h\"|FAIL"
  "game/table/card.cpp|#include \"game/screens/demo_scene.h\"|FAIL"
  "engine/log.cpp|#include \"engine/node.h\"|FAIL"
  "engine/node.cpp|#include \"game/frame/utils.h\"|FAIL"
  "game/screens/good.cpp|#include \"game/table/game_control.h\"|PASS")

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
