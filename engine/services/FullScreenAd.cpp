/*
 * Lets an ad go on screen at most once, either handing it to the network or posting a failure
 * event.
 */
#include "engine/services/FullScreenAd.h"

namespace engine {

FullScreenAd::FullScreenAd(AdNetwork& network, AdFormat format, std::string unitId)
    : network_(network), format_(format), unitId_(std::move(unitId)) {}

void FullScreenAd::present(std::function<void(const AdReward&)> onEarned) {
    if (!canShow()) {
        std::string why = destroyed_ ? "The ad was destroyed." : "The ad was already shown.";
        // The shared pointer keeps the ad alive until the event is raised.
        network_.post([self = shared_from_this(), why] {
            if (self->onFailedToShow) self->onFailedToShow(AdError{why});
        });
        return;
    }
    if (network_.presentation()) {
        network_.post([self = shared_from_this()] {
            if (self->onFailedToShow) self->onFailedToShow(AdError{"Another full-screen ad is on screen."});
        });
        return;
    }
    // Set only after both refusals, so an ad blocked by another one can still be shown later.
    shown_ = true;
    network_.present(shared_from_this(), std::move(onEarned));
}

}  // namespace engine
