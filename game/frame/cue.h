#pragma once
// Plays a one-shot sound cue ("Audios/" + cue) through the sound player, for
// the callers that do not keep the source.
#include <string>

#include "game/frame/audio_manger.h"

inline void playCue(const std::string& cue, float volume = 1) { AudioManger::getInstance().PlaySound(cue, volume); }
