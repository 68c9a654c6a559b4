/*
 * Builds a list of candidate folders in order of priority and takes the first that holds the
 * marker file. The result carries the folder or an error, and also a note on a named place that
 * was passed over, which is filled even when a later place succeeds.
 */
#include "engine/core/ContentSearch.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {

std::filesystem::path executableDir() {
    std::error_code ec;
    // With the error_code overload a failed read does not throw; the empty path then makes
    // findContent leave out the installed place.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

ContentFound findContent(const ContentSearch& search) {
    // (what the place is, the folder)
    std::vector<std::pair<std::string, std::filesystem::path>> places;
    if (!search.flag.empty()) places.emplace_back(search.flagName, search.flag);
    if (const char* env = std::getenv(search.variable.c_str()); env && *env) {
        places.emplace_back("$" + search.variable, env);
    }
    if (const auto exe = executableDir(); !exe.empty()) {
        // An executable in /opt/game/bin with "../share" gives /opt/game/share.
        places.emplace_back("installed", (exe / search.installed).lexically_normal());
    }
    places.emplace_back("build tree", search.buildTree);

    ContentFound found;
    std::string looked;
    for (const auto& [what, dir] : places) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(dir / search.marker, ec)) {
            found.dir = dir;
            return found;
        }
        const bool named = what == search.flagName || what.starts_with('$');
        if (named && found.skipped.empty()) {
            found.skipped = what + " " + dir.string() + " holds no " + search.marker;
        }
        looked += (looked.empty() ? "" : ", ") + what + " " + dir.string();
    }
    found.error = "no game data found (a folder with " + search.marker + "); looked in " + looked;
    return found;
}

}  // namespace engine
