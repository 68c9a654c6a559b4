#pragma once
// The data directory (saved game, log, screenshots) made ready before a run: created
// when missing, and refused when it is not a folder or cannot be written to.
#include <filesystem>
#include <string>

namespace engine {

// Returns an empty string when the directory is ready, else one line saying why not.
std::string prepareDataDir(const std::filesystem::path& dir);

}  // namespace engine
