# The code's layers, lowest first. Each may include only the layers below it;
# check_layers.cmake enforces it on every build and the targets' link lines
# follow it, so a wrong-direction include fails the build.
#
#   engine_core   engine files that need no window or device (listed below)
#   engine        the rest of engine/
#   game_state    game/state/: save records and the serializer (engine_core only)
#   table_rules   the card table's rules (listed below): no engine at all
#   game_frame    game/frame/ and game/services/
#   feature_<x>   game/features/<x>/: never the table or the screens
#   team          game/MyTeam/: the team client, like a feature; its protocol/
#                 records include nothing but themselves (the server links them)
#   table         game/table/: features only through game_control_hooks.cpp
#   screens       game/screens/
#   game          game/*.cpp: command line, launch, scenes, the game session

set(PG_ENGINE_CORE_FILES asset_roots date_time file_sync files log math prefs random utf8)
set(PG_TABLE_RULE_FILES
  booster_price card_kinds cover_rule deal_solver deck fixed_deal game_config layout_rules level_score
  map_data match_rule pre_level_step rule_random solver_transpositions streak_tools table_model
  table_model_boosters table_model_combo table_model_extra_cards table_model_level_end
  table_model_specials table_model_undo table_timeline winnable_deal)
# The one table file that calls out to the features.
set(PG_TABLE_FEATURE_SEAM game/table/game_control_hooks.cpp)
