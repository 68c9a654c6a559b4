#pragma once
// A sound as game code holds it: its name, the file it comes from (empty for a clip
// defined without one) and its length in seconds. Clips are owned by the audio system
// and live as long as the engine, so scenes may keep plain pointers to them.
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    std::string path;
    double length = 0;
};

}  // namespace engine
