/*
 * Holds the messages as inline constexpr strings, so that many sources can include them without
 * clashing definitions.
 */
#pragma once
// The texts the team screens show the player.
namespace TeamTexts {

inline constexpr const char* NETWORK_FAILED = "Network request failed. Please try again later!";
inline constexpr const char* LOW_LEVEL = "No enough Level!";
inline constexpr const char* CLOSED = "The team is close!";
inline constexpr const char* FULL = "Team capacity is full.";
inline constexpr const char* SHORT_NAME = "Type at least three charachters for Team Name.";
// TeamSettingsControls puts the level in place of {0}, so the placeholder has to survive any
// rewording.
inline constexpr const char* LEVEL_LIMIT = "Reach Level {0} to increate Required level limit.";
// {0} is a placeholder, not text for the player, and must be replaced before this is shown.
inline constexpr const char* KICK_QUESTION = "Are you sure           you want to kick out {0}?";
inline constexpr const char* REQUEST_WAIT = "You have to wait to request free tickets again.";
inline constexpr const char* LIVES_FULL = "You cannot initiate a request with five free tickets.";
inline constexpr const char* HELPED_ENOUGH = "You've helped a lot of people today, come back tomorrow.";

}  // namespace TeamTexts
