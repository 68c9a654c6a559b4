#pragma once
// Where the game's data files live. The executable finds the folder at start-up (its
// --content-dir, $BAYLINE_CONTENT_DIR, the installed data beside it, the source tree)
// and sets it here; until then the same search without a flag answers (tests, tools).
#include <string>

#include "engine/core/ContentSearch.h"

engine::ContentSearch gameContentSearch();

const std::string& contentDirectory();
void setContentDirectory(std::string dir);
