// Fuzz target: a level file through the loader and its validation. Either it loads or
// it fails with a ContentError that names the file; anything else is a fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/content/JsonReader.h"
#include "game/content/LevelValidation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const content::CarEnvelope car{0.92f, 2.2f};
    try {
        content::LevelData level = content::parseLevel(
            std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", car);
        content::validateLevel(level, car);
    } catch (const content::ContentError& e) {
        if (std::string(e.what()).rfind("fuzz.json: ", 0) != 0) std::abort();
    }
    return 0;
}
