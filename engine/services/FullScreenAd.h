#pragma once
// A loaded full-screen ad: it can be shown once, then it is spent. Its events are
// raised on the main thread; an ad on screen keeps raising them until it closes, even
// when its owner destroys it meanwhile.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdNetwork.h"
#include "engine/services/AdTypes.h"

namespace engine {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    // Made by the formats' load calls.
    FullScreenAd(AdNetwork& network, AdFormat format, std::string unitId);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    // Loaded, not shown yet and not destroyed.
    bool canShow() const { return !shown_ && !destroyed_; }
    void destroy() { destroyed_ = true; }

protected:
    // Shows the ad, or raises onFailedToShow when it cannot be shown.
    void present(std::function<void(const AdReward&)> onEarned);

    // Loads an ad of type T for `unitId`; the completion gets the ad or an error.
    template <class T>
    static void loadAs(AdNetwork& network, const std::string& unitId,
                       std::function<void(std::shared_ptr<T>, std::optional<AdError>)> completion);

private:
    AdNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    bool shown_ = false;
    bool destroyed_ = false;
};

template <class T>
void FullScreenAd::loadAs(AdNetwork& network, const std::string& unitId,
                          std::function<void(std::shared_ptr<T>, std::optional<AdError>)> completion) {
    network.requestLoad(unitId, [&network, unitId, completion](std::optional<AdError> error) {
        if (error) {
            completion(nullptr, std::move(error));
            return;
        }
        completion(std::make_shared<T>(network, unitId), std::nullopt);
    });
}

}  // namespace engine
