#pragma once
// Reads the length of a RIFF/WAVE file from its header, without loading the samples.
#include <filesystem>
#include <string>

namespace engine {

struct WavLength {
    bool ok = false;
    double seconds = 0;
    std::string error;  // what is wrong with the file when !ok
};

WavLength readWavLength(const std::filesystem::path& file);

}  // namespace engine
