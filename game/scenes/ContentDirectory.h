#pragma once
// Where the game's data files live: $BAYLINE_CONTENT_DIR when set, else the content
// folder of the source tree the game was built from.
#include <string>

std::string contentDirectory();
