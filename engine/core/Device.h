#pragma once
// What the game asks of the device: vibration, network reachability, web pages, quit,
// today's date. Only https:// addresses that were registered from the configuration
// are opened; anything else is refused with a log line, so no data can steer the browser.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/CalendarDate.h"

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

    // Today on the device's local clock, unless a date was set (tests, scripted runs
    // that pretend a day); setting nothing goes back to the clock.
    CalendarDate today() const { return today_ ? *today_ : localToday(); }
    void setToday(std::optional<CalendarDate> date) { today_ = date; }

protected:
    virtual bool launchBrowser(const std::string& url) = 0;

private:
    std::set<std::string, std::less<>> allowed_;
    std::optional<CalendarDate> today_;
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
