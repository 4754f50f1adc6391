#pragma once
// Writes 16-bit PCM mono WAV files.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sound {

// Samples in [-1, 1] (clipped beyond). Returns an error message on failure.
std::optional<std::string> writeWav(const std::filesystem::path& path, const std::vector<float>& samples,
                                    int sampleRate);

}  // namespace sound
