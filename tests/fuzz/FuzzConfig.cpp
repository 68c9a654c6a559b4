// Fuzz target: the content configuration and the car list, each through its loader.
// Either it loads or it fails with a ContentError that names the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/ads/ServicesConfig.h"
#include "game/content/CarData.h"
#include "game/content/JsonReader.h"

namespace {

template <class Load>
void expectLoadedOrNamed(const char* file, Load load) {
    try {
        load();
    } catch (const content::ContentError& e) {
        if (std::string(e.what()).rfind(std::string(file) + ": ", 0) != 0) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    expectLoadedOrNamed("config.json", [&] { parseServicesConfig(text, "config.json"); });
    expectLoadedOrNamed("cars.json", [&] { content::parseCars(text, "cars.json"); });
    return 0;
}
