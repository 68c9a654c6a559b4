#pragma once
// Where a program's data files are: the folder named on its command line, then the
// one an environment variable names, then the installed copy next to the executable,
// then the source tree it was built from. The first that holds the marker file wins.
#include <filesystem>
#include <string>

namespace engine {

struct ContentSearch {
    std::string flagName;             // "--content-dir", for the error message
    std::filesystem::path flag;       // empty: not given
    std::string variable;             // environment variable naming the folder
    std::filesystem::path installed;  // relative to the executable's folder
    std::filesystem::path buildTree;  // absolute
    std::string marker;               // a file every content folder holds
};

struct ContentFound {
    std::filesystem::path dir;  // empty when no place held the content
    std::string error;          // then: one line naming every place looked in
    std::string skipped;        // a place the player named that held no content
};

ContentFound findContent(const ContentSearch& search);

// The folder of the running executable (/proc/self/exe), symlinks resolved.
std::filesystem::path executableDir();

}  // namespace engine
