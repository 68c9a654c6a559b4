/*
 * Simulates an ad network inside the engine: loads succeed or fail by a seeded draw, and
 * full-screen ads and banners are tracked here for others to display. Load results and the opened
 * and closed callbacks are posted to a queue with a due time, and frameStep() delivers them. At
 * most one full-screen ad is held in showing_, from present() until pressClose(). Banners are held
 * weakly, so their owners decide how long they live.
 */
#include "engine/services/AdNetwork.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/BannerView.h"
#include "engine/services/FullScreenAd.h"

namespace engine {

namespace {
constexpr float kCloseButtonSize = 48;
constexpr float kCloseButtonMargin = 8;
}  // namespace

AdNetwork::AdNetwork(Engine& engine) : engine_(engine), fill_(settings_.seed) {}

AdNetwork::~AdNetwork() = default;

AdNetwork& AdNetwork::of(Engine& engine) {
    // The engine holds the single instance; the first call creates it and later calls find it.
    if (auto* network = engine.system<AdNetwork>()) return *network;
    return engine.addSystem<AdNetwork>(engine);
}

AdNetwork& AdNetwork::current() { return of(Engine::current()); }

void AdNetwork::configure(const AdNetworkSettings& settings) {
    settings_ = settings;
    // Restarts the random sequence, so the same seed and the same order of requests give the same
    // fills.
    fill_.seed(settings_.seed);
}

double AdNetwork::now() const { return engine_.clock().unscaledTime; }

void AdNetwork::initialize(std::function<void()> onComplete) {
    // Throws before initialized_ is set, so loads requested after a failed start still report that
    // the network is not initialised.
    if (!settings_.initializationError.empty()) {
        throw std::runtime_error(settings_.initializationError);
    }
    if (!mainThreadEvents_) {
        Log::warning("ad network: events are raised on the main thread in any case");
    }
    initialized_ = true;
    if (onComplete) post(std::move(onComplete));
}

void AdNetwork::post(std::function<void()> callback, double delaySeconds) {
    // Due times use the unscaled clock, so a changed game time scale does not stretch them.
    queue_.post(now() + delaySeconds, std::move(callback));
}

void AdNetwork::requestLoad(const std::string& unitId, LoadCompletion completion) {
    ++loadRequests_;
    auto fail = [this, &completion](std::string message) {
        // The outer lambda holds completion by reference, which is fine while requestLoad() runs.
        // The posted one copies it, because it runs after the caller's object may be gone.
        post([completion, message] { completion(AdError{message}); });
    };
    if (!initialized_) return fail("The ad network is not initialised.");
    if (unitId.empty()) return fail("The ad unit id is empty.");
    if (!engine_.device().isNetworkReachable()) return fail("No network connection.");
    // The draw lies in 0 up to but not including 1, so a rate of 1 always fills and a rate of 0
    // never does. Requests refused above use up no draw.
    bool filled = std::uniform_real_distribution<double>(0, 1)(fill_) < settings_.fillRate;
    post([completion, filled] {
        completion(filled ? std::nullopt : std::optional<AdError>(AdError{"No fill."}));
    }, settings_.latencySeconds);
}

void AdNetwork::present(std::shared_ptr<FullScreenAd> ad,
                        std::function<void(const AdReward&)> onEarned) {
    FullScreenPresentation view;
    view.format = ad->format();
    view.title = std::string(adFormatLabel(ad->format()));
    view.unitId = ad->unitId();
    view.durationSeconds = settings_.adSeconds;
    // Has to be read before onEarned is moved into showing_ below.
    view.rewarded = static_cast<bool>(onEarned);
    view.reward = settings_.reward;
    view.screen = {0, 0, settings_.screenSize.x, settings_.screenSize.y};
    // Top right corner: on a screen 400 wide the button starts at 400 - 48 - 8 = 344.
    view.closeButton = {settings_.screenSize.x - kCloseButtonSize - kCloseButtonMargin,
                        kCloseButtonMargin, kCloseButtonSize, kCloseButtonSize};
    showing_ = Showing{std::move(view), ad, std::move(onEarned)};
    // The ad counts as showing at once, while its callback and the pause wait for the queue. The
    // captured pointer keeps the ad alive until then.
    post([ad, this] {
        if (ad->onOpened) ad->onOpened();
        engine_.applicationPause(true);
    });
}

const FullScreenPresentation* AdNetwork::presentation() const {
    return showing_ ? &showing_->view : nullptr;
}

bool AdNetwork::pressClose() {
    if (!showing_) return false;
    auto ad = std::move(showing_->ad);
    // Cleared before the callback is posted, so a second press finds nothing to close and returns
    // false.
    showing_.reset();
    post([ad, this] {
        if (ad->onClosed) ad->onClosed();
        engine_.applicationPause(false);
    });
    return true;
}

void AdNetwork::addBanner(const std::shared_ptr<BannerView>& banner) { banners_.push_back(banner); }

std::vector<std::shared_ptr<const BannerView>> AdNetwork::visibleBanners() const {
    std::vector<std::shared_ptr<const BannerView>> out;
    for (const auto& weak : banners_) {
        // Gives null for a banner whose owner has let it go; such entries stay in the list until
        // frameStep() removes them.
        auto banner = weak.lock();
        if (banner && banner->isVisible()) out.push_back(banner);
    }
    return out;
}

ScreenRect AdNetwork::placement(AdSize size, AdAnchor anchor) const {
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    const float sw = settings_.screenSize.x, sh = settings_.screenSize.y;
    const float centreX = (sw - w) / 2, right = sw - w, bottom = sh - h;
    switch (anchor) {
        case AdAnchor::Top: return {centreX, 0, w, h};
        case AdAnchor::Bottom: return {centreX, bottom, w, h};
        case AdAnchor::TopLeft: return {0, 0, w, h};
        case AdAnchor::TopRight: return {right, 0, w, h};
        case AdAnchor::BottomLeft: return {0, bottom, w, h};
        case AdAnchor::BottomRight: return {right, bottom, w, h};
        case AdAnchor::Center: return {centreX, (sh - h) / 2, w, h};
    }
    return {centreX, bottom, w, h};
}

bool AdNetwork::tap(Vec2 point) {
    if (showing_) {
        if (showing_->view.closeButton.contains(point)) pressClose();
        // A full-screen ad swallows every tap, on the button or not, so banners beneath it are not
        // clicked.
        return true;
    }
    // The banner created last lies on top.
    auto visible = visibleBanners();
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
        if ((*it)->rect().contains(point)) {
            std::const_pointer_cast<BannerView>(*it)->click();
            return true;
        }
    }
    return false;
}

void AdNetwork::applicationLeftAndReturned() {
    post([this] {
        engine_.applicationPause(true);
        engine_.applicationPause(false);
    });
}

void AdNetwork::frameStep(float) {
    if (showing_) {
        FullScreenPresentation& view = showing_->view;
        view.elapsedSeconds += engine_.clock().unscaledDeltaTime;
        // The rewardEarned flag makes the reward come once per showing, though the condition stays
        // true on later frames. The callback is called directly, without the queue.
        if (view.rewarded && !view.rewardEarned && view.watchedToEnd()) {
            view.rewardEarned = true;
            showing_->onEarned(view.reward);
        }
    }
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) {
        auto banner = b.lock();
        return !banner || banner->isDestroyed();
    });
    queue_.deliver(now());
}

}  // namespace engine
