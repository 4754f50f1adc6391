# The code's layers, lowest first; a file's layer is its folder. Each may
# include only what check_layers.cmake allows it (the layers below it, and
# for a feature its own folder); it runs on every build, and the targets'
# link lines follow the same order, so a wrong-direction include fails the
# build and a wrong-direction call fails the layer's link test.
#
#   engine_core   engine/core/: dates, files, preferences, random, log (no window or device)
#   engine        the rest of engine/
#   game_state    game/state/: save records and the serializer (engine_core only)
#   table_rules   game/table/rules/: the card table's rules, no engine at all
#   levelgen_core tools/levelgen/: the level designer's rules over the table's
#                 (layouts, the card-kind schedule, the checks, the proof, the rating)
#   team_protocol game/MyTeam/protocol/: the team records (the server links them)
#   game_frame    game/frame/ and game/services/
#   feature_<x>   game/features/<x>/: the frame and the table's rules, never
#                 another feature, the team, the table or the screens
#   team          game/MyTeam/: the team client, like a feature
#   table         game/table/: the card table's screen
#   editor        game/table/editor/: the level editor (library table_editor):
#                 the table, the frame and levelgen_core; only the program opens it
#   screens       game/screens/
#   game          game/*.cpp: command line, launch, scenes, the game session
#
# The features plug into the frame's FeatureHost; only the program's
# game/feature_registry.cpp names them.
