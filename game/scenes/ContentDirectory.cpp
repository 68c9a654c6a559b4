#include "game/scenes/ContentDirectory.h"

#include <cstdlib>

std::string contentDirectory() {
    if (const char* env = std::getenv("BAYLINE_CONTENT_DIR"); env && *env) return env;
    return BAYLINE_CONTENT_DIR;
}
