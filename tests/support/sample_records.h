#pragma once
// The save records with every member changed from its initial value, in
// ways the serializer must keep: text beyond ASCII, an empty string in a list,
// local and UTC dates, a nested record and a countdown. tests/interop/check.cs
// builds the same records on the .NET side: change both together.
#include "game/MyTeam/user_config.h"
#include "game/state/game_data.h"
#include "game/state/time_info.h"

namespace testing_support {

GameData changedGameData();
TimeInfo changedTimeInfo();
UserConfig changedUserConfig();

}  // namespace testing_support
