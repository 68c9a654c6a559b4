#pragma once
// The start-up scene's service objects: the ad service (with the consent component on
// it, disabled) and its three panels on a canvas of their own, and the scene's sound
// controller with its effects and music. Call inside the scene's builder, with the
// configuration read by loadServicesConfig (content/config.json).
#include <string>

#include "game/ads/ServicesConfig.h"

namespace engine {
class Engine;
}
class AdManager_KX;
class MySoundController;

struct ServiceObjects {
    AdManager_KX* adService = nullptr;
    MySoundController* soundController = nullptr;
};

ServiceObjects buildServiceObjects(engine::Engine& engine, const ServicesConfig& config);
