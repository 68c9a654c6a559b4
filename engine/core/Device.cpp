/*
 * Keeps a set of https addresses and opens a page only on an exact match with one of them, leaving
 * the launch itself to the derived class.
 */
#include "engine/core/Device.h"

#include "engine/core/Log.h"

namespace engine {

void Device::allowUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0) {
        Log::warning("ignoring web address that is not https: " + url);
        return;
    }
    allowed_.insert(url);
}

bool Device::openUrl(std::string_view url) {
    if (!allowed_.contains(url)) {
        Log::warning("refused to open a web address that is not in the configuration: " +
                     std::string(url));
        return false;
    }
    return launchBrowser(std::string(url));
}

}  // namespace engine
