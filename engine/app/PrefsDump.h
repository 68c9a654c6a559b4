#pragma once
// Writes a preference store to `out` as one JSON object of its keys and values, in
// key order: integers and floats as numbers, strings as strings.
#include <filesystem>
#include <string>

namespace engine {

class PrefStore;

bool dumpPrefsJson(const PrefStore& store, const std::filesystem::path& out, std::string& error);

}  // namespace engine
