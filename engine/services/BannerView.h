#pragma once
// A banner of a standard size at a screen anchor. It is drawn while it is shown and
// loaded; a tap on it is a click. Events are raised on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/services/AdTypes.h"

namespace engine {

class AdNetwork;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    // A new banner of the running engine's ad network; it starts shown, like a banner
    // added to a phone's screen, and needs load() to have content.
    static std::shared_ptr<BannerView> create(std::string unitId, AdSize size, AdAnchor anchor);
    BannerView(AdNetwork& network, std::string unitId, AdSize size, AdAnchor anchor);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void()> onImpressionRecorded;
    std::function<void()> onClicked;

    void load(const AdRequest& request);
    void show();
    void hide();
    // Takes the banner off the screen for good.
    void destroy();

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdAnchor anchor() const { return anchor_; }
    bool isLoaded() const { return loaded_; }
    bool isShown() const { return shown_; }
    bool isDestroyed() const { return destroyed_; }
    bool isVisible() const { return shown_ && loaded_ && !destroyed_; }
    ScreenRect rect() const;

    // A tap on the visible banner.
    void click();

private:
    // One impression per load, when it is first seen.
    void recordImpressionIfSeen();

    AdNetwork& network_;
    std::string unitId_;
    AdSize size_;
    AdAnchor anchor_;
    bool loaded_ = false;
    bool shown_ = true;
    bool destroyed_ = false;
    bool impressionRecorded_ = false;
};

}  // namespace engine
