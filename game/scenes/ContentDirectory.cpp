/*
 * Holds the data folder for the whole process: a folder that was set wins, otherwise the first
 * request searches and remembers the answer.
 */
#include "game/scenes/ContentDirectory.h"

#include <utility>

namespace {

std::string& chosen() {
    static std::string dir;
    return dir;
}

}  // namespace

engine::ContentSearch gameContentSearch() {
    engine::ContentSearch search;
    search.flagName = "--content-dir";
    search.variable = "BAYLINE_CONTENT_DIR";
    search.installed = BAYLINE_INSTALLED_CONTENT_DIR;
    search.buildTree = BAYLINE_CONTENT_DIR;
    search.marker = "config.json";
    return search;
}

const std::string& contentDirectory() {
    // Empty means not chosen yet, so setting an empty folder makes the next call search again.
    if (chosen().empty()) {
        const engine::ContentFound found = engine::findContent(gameContentSearch());
        // A search without a result falls back to the source tree.
        chosen() = found.dir.empty() ? std::string(BAYLINE_CONTENT_DIR) : found.dir.string();
    }
    return chosen();
}

void setContentDirectory(std::string dir) {
    chosen() = std::move(dir);
}
