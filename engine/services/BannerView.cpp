/*
 * Carries a banner from load request to events, with its visibility decided by the shown, loaded
 * and destroyed flags. A finished load and show() both try to record the impression, so either may
 * come first. Callbacks hold weak references, so a pending event does not keep a dropped banner
 * alive.
 */
#include "engine/services/BannerView.h"

#include "engine/services/AdNetwork.h"

namespace engine {

std::shared_ptr<BannerView> BannerView::create(std::string unitId, AdSize size, AdAnchor anchor) {
    AdNetwork& network = AdNetwork::current();
    auto banner = std::make_shared<BannerView>(network, std::move(unitId), size, anchor);
    // The network stores only a weak reference, so the caller must keep the returned pointer for
    // the banner to live.
    network.addBanner(banner);
    return banner;
}

BannerView::BannerView(AdNetwork& network, std::string unitId, AdSize size, AdAnchor anchor)
    : network_(network), unitId_(std::move(unitId)), size_(size), anchor_(anchor) {}

void BannerView::load(const AdRequest&) {
    if (destroyed_) return;
    std::weak_ptr<BannerView> weak = weak_from_this();
    network_.requestLoad(unitId_, [weak](std::optional<AdError> error) {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        if (error) {
            if (self->onLoadFailed) self->onLoadFailed(*error);
            // A failed reload leaves `loaded_` alone, so content from an earlier load stays
            // visible.
            return;
        }
        self->loaded_ = true;
        // Each successful load may count again: two loads while shown give two impressions.
        self->impressionRecorded_ = false;
        if (self->onLoaded) self->onLoaded();
        self->recordImpressionIfSeen();
    });
}

void BannerView::show() {
    shown_ = true;
    recordImpressionIfSeen();
}

void BannerView::hide() { shown_ = false; }

void BannerView::destroy() {
    destroyed_ = true;
    shown_ = false;
}

ScreenRect BannerView::rect() const { return network_.placement(size_, anchor_); }

void BannerView::click() {
    if (!isVisible()) return;
    network_.post([weak = weak_from_this()] {
        auto self = weak.lock();
        if (self && !self->destroyed_ && self->onClicked) self->onClicked();
    });
    network_.applicationLeftAndReturned();
}

void BannerView::recordImpressionIfSeen() {
    if (!isVisible() || impressionRecorded_) return;
    // Set before posting, so a second show() before delivery queues no duplicate.
    impressionRecorded_ = true;
    network_.post([weak = weak_from_this()] {
        auto self = weak.lock();
        if (self && !self->destroyed_ && self->onImpressionRecorded) self->onImpressionRecorded();
    });
}

}  // namespace engine
