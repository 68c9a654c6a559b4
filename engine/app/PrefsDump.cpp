#include "engine/app/PrefsDump.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/PrefStore.h"

namespace engine {
namespace {

// The store's getters give the fallback for a key of another type, so a value that
// ignores two different fallbacks is of the getter's type.
nlohmann::json valueOf(const PrefStore& store, const std::string& key) {
    if (store.getInt(key, 0) == store.getInt(key, 1)) return store.getInt(key);
    if (store.getFloat(key, 0) == store.getFloat(key, 1)) return store.getFloat(key);
    return store.getString(key);
}

}  // namespace

bool dumpPrefsJson(const PrefStore& store, const std::filesystem::path& out, std::string& error) {
    nlohmann::json all = nlohmann::json::object();
    for (const std::string& key : store.keys()) all[key] = valueOf(store, key);
    std::ofstream file(out);
    file << all.dump(2) << "\n";
    if (!file) {
        error = out.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace engine
