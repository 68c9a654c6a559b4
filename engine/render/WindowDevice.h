#pragma once
// The device of windowed runs: web pages open in the desktop's browser through SDL,
// the network counts as reachable, vibration rumbles a connected game controller,
// quit ends the loop after the frame.
#include "engine/core/Device.h"

namespace engine {

class WindowDevice : public Device {
public:
    void vibrate() override;
    bool isNetworkReachable() const override { return true; }
    void quit() override { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

protected:
    bool launchBrowser(const std::string& url) override;

private:
    bool quitRequested_ = false;
};

}  // namespace engine
