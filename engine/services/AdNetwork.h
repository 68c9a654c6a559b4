#pragma once
// The local ad network: what a mobile ad SDK does, inside the process. Loads complete
// after a latency in real seconds with a seedable fill rate, and fail at once when the
// device is offline; every event is raised on the main thread from the engine frame.
//
// A shown full-screen ad is an overlay the player sees (the renderer draws
// `presentation()`); while it is up the application counts as being in the background,
// as it is on a phone, so components hear onApplicationPause(true) when it opens and
// onApplicationPause(false) after it closes. A tap on a banner opens the advertiser's
// page, which reads as leaving the application and coming back.
//
// The network is an engine system that outlives every component, so ads and banners
// may keep a reference to it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/services/AdPresentation.h"
#include "engine/services/AdTypes.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

class Engine;
class BannerView;
class FullScreenAd;

struct AdNetworkSettings {
    double latencySeconds = 1.0;      // from a load request to its completion
    double fillRate = 1.0;            // share of online requests that get an ad
    std::uint32_t seed = 1;           // of the fill draws
    std::string initializationError;  // when set, initialize() throws with this text
    double adSeconds = 5.0;           // length of a full-screen ad
    AdReward reward{10, "coins"};     // what a rewarded ad pays when watched to the end
    Vec2 screenSize{1280, 720};       // density-independent pixels
};

class AdNetwork : public System {
public:
    explicit AdNetwork(Engine& engine);
    ~AdNetwork() override;

    // The network of `engine`, added on first use.
    static AdNetwork& of(Engine& engine);
    // The network of the running engine.
    static AdNetwork& current();

    // Replaces the settings; the fill draws start again from the new seed.
    void configure(const AdNetworkSettings& settings);
    const AdNetworkSettings& settings() const { return settings_; }
    // The window layer reports the screen in density-independent pixels.
    void setScreenSize(Vec2 size) { settings_.screenSize = size; }

    // SDK calls of the game.
    void setRaiseEventsOnMainThread(bool enabled) { mainThreadEvents_ = enabled; }
    // Throws std::runtime_error when the settings say initialisation fails.
    void initialize(std::function<void()> onComplete = {});
    bool isInitialized() const { return initialized_; }

    // What the renderer draws: the full-screen ad on screen (null when none) and the
    // banners that are shown and loaded, in creation order.
    const FullScreenPresentation* presentation() const;
    std::vector<std::shared_ptr<const BannerView>> visibleBanners() const;
    ScreenRect placement(AdSize size, AdAnchor anchor) const;

    // Input: a tap at a screen point. On a full-screen ad, the close button closes it and
    // every other tap is swallowed; otherwise a tap on a visible banner clicks it.
    // Returns true when the tap was taken by an ad.
    bool tap(Vec2 point);
    // Presses the close button of the full-screen ad; false when none is on screen.
    bool pressClose();

    void frameStep(float dt) override;

    // For ads and banners of this network.
    using LoadCompletion = std::function<void(std::optional<AdError>)>;
    void requestLoad(const std::string& unitId, LoadCompletion completion);
    // Load requests received so far, banners included (what the ad server would count).
    int loadRequestCount() const { return loadRequests_; }
    void post(std::function<void()> callback, double delaySeconds = 0);
    // Puts `ad` on screen; `onEarned` runs once when a rewarded ad is watched to the end.
    void present(std::shared_ptr<FullScreenAd> ad, std::function<void(const AdReward&)> onEarned);
    void addBanner(const std::shared_ptr<BannerView>& banner);
    void applicationLeftAndReturned();

private:
    struct Showing {
        FullScreenPresentation view;
        std::shared_ptr<FullScreenAd> ad;
        std::function<void(const AdReward&)> onEarned;
    };
    double now() const;

    Engine& engine_;
    AdNetworkSettings settings_;
    std::mt19937 fill_;
    MainThreadQueue queue_;
    std::optional<Showing> showing_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    int loadRequests_ = 0;
    bool initialized_ = false;
    bool mainThreadEvents_ = false;
};

}  // namespace engine
