/*
 * Each static load passes its unit id and completion to the loadAs template with the concrete ad
 * type, on whichever network AdNetwork::current() gives at the moment of the call. The request
 * parameter is unnamed in each of them, so its contents have no effect on the load.
 */
#include "engine/services/FullScreenAds.h"

namespace engine {

void InterstitialAd::load(const std::string& unitId, const AdRequest&, LoadCompletion completion) {
    loadAs<InterstitialAd>(AdNetwork::current(), unitId, std::move(completion));
}

void RewardedAd::load(const std::string& unitId, const AdRequest&, LoadCompletion completion) {
    loadAs<RewardedAd>(AdNetwork::current(), unitId, std::move(completion));
}

void RewardedInterstitialAd::load(const std::string& unitId, const AdRequest&,
                                  LoadCompletion completion) {
    loadAs<RewardedInterstitialAd>(AdNetwork::current(), unitId, std::move(completion));
}

// The sample creative fills any screen, so the orientation changes nothing here.
void AppOpenAd::load(const std::string& unitId, ScreenOrientation, const AdRequest&,
                     LoadCompletion completion) {
    loadAs<AppOpenAd>(AdNetwork::current(), unitId, std::move(completion));
}

}  // namespace engine
