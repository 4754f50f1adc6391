#pragma once
// The texts the team screens show the player.
namespace TeamTexts {

inline constexpr const char* NETWORK_FAILED = "Network request failed. Please try again later!";
inline constexpr const char* LOW_LEVEL = "No enough Level!";
inline constexpr const char* CLOSED = "The team is close!";
inline constexpr const char* FULL = "Team capacity is full.";
inline constexpr const char* SHORT_NAME = "Type at least three charachters for Team Name.";
inline constexpr const char* LEVEL_LIMIT = "Reach Level {0} to increate Required level limit.";
inline constexpr const char* KICK_QUESTION = "Are you sure           you want to kick out {0}?";

}  // namespace TeamTexts
