// Fuzz target: a script through the parser. Either it parses with no error, or it is
// refused with "FILE:LINE: what is wrong".
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto script = engine::parseScript(std::string(reinterpret_cast<const char*>(data), size),
                                      "fuzz.script", error);
    const bool named =
        error.rfind("fuzz.script:", 0) == 0 && error.find(": ", 12) != std::string::npos;
    if (script ? !error.empty() : !named) std::abort();
    if (script) {
        for (const auto& action : script->actions) {
            if (action.frames < 0 || action.line < 1) std::abort();
        }
    }
    return 0;
}
