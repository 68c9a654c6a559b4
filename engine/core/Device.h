#pragma once
// What the game asks of the device: vibration, network reachability, web pages, quit.
// Only https:// addresses that were registered from the configuration are opened;
// anything else is refused with a log line, so no data can steer the browser.
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    virtual ~Device() = default;
    virtual void vibrate() = 0;
    virtual bool isNetworkReachable() const = 0;
    virtual void quit() = 0;

    void allowUrl(const std::string& url);
    // Returns true when the page was handed to the browser.
    bool openUrl(std::string_view url);

protected:
    virtual bool launchBrowser(const std::string& url) = 0;

private:
    std::set<std::string, std::less<>> allowed_;
};

// The device of headless runs and tests: records what was asked of it.
class HeadlessDevice : public Device {
public:
    void vibrate() override { ++vibrations; }
    bool isNetworkReachable() const override { return online; }
    void quit() override { quitRequested = true; }

    int vibrations = 0;
    bool online = true;
    bool quitRequested = false;
    std::string lastOpenedUrl;

protected:
    bool launchBrowser(const std::string& url) override {
        lastOpenedUrl = url;
        return true;
    }
};

}  // namespace engine
