/*
 * Copies the stored preferences into a JSON object, picking the getter by each key's type, and
 * writes it indented by two spaces.
 */
#include "engine/app/PrefsDump.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/PrefStore.h"

namespace engine {
namespace {

nlohmann::json valueOf(const PrefStore& store, const std::string& key) {
    switch (store.typeOf(key).value_or(PrefType::String)) {
        case PrefType::Int:
            return store.getInt64(key);
        case PrefType::Float:
            return store.getFloat(key);
        case PrefType::String:
            break;
    }
    return store.getString(key);
}

}  // namespace

bool dumpPrefsJson(const PrefStore& store, const std::filesystem::path& out, std::string& error) {
    // Made an object at once, so an empty store is written as {} and not null.
    nlohmann::json all = nlohmann::json::object();
    for (const std::string& key : store.keys()) all[key] = valueOf(store, key);
    std::ofstream file(out);
    file << all.dump(2) << "\n";
    // Catches a failed open as well, since writing to an unopened stream leaves it failed.
    if (!file) {
        error = out.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace engine
