/*
 * Probes whether the events file can be written and appends events to it as JSON lines. Each check
 * gets its own thread, which runs the probe and then the continuation; the threads stay in a list
 * until waitForChecks() or the destructor joins them. Logging runs on the calling thread and needs
 * no earlier check. The mutex covers the thread list but not the directory, so the directory must
 * be set before checks start.
 */
#include "engine/services/AnalyticsService.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::string_view dependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    }
    return "UnavailableMissing";
}

AnalyticsService::AnalyticsService(Engine& engine) : directory_(engine.dataDirectory()) {}

// The workers use `this`, so they must end before the members are destroyed.
AnalyticsService::~AnalyticsService() { waitForChecks(); }

AnalyticsService& AnalyticsService::of(Engine& engine) {
    if (auto* service = engine.system<AnalyticsService>()) return *service;
    return engine.addSystem<AnalyticsService>(engine);
}

AnalyticsService& AnalyticsService::current() { return of(Engine::current()); }

void AnalyticsService::setDataDirectory(std::filesystem::path directory) {
    directory_ = std::move(directory);
}

std::filesystem::path AnalyticsService::eventsFile() const {
    return directory_.empty() ? std::filesystem::path{} : directory_ / "analytics.jsonl";
}

DependencyStatus AnalyticsService::check() const {
    std::error_code ec;
    // With the error code, a failed lookup reads as "not a directory" instead of throwing on the
    // worker thread.
    if (directory_.empty() || !std::filesystem::is_directory(directory_, ec)) {
        return DependencyStatus::UnavailableMissing;
    }
    // Append mode creates a missing file and keeps the events already in an existing one.
    std::ofstream probe(eventsFile(), std::ios::app);
    return probe.is_open() ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
}

void AnalyticsService::checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    std::lock_guard lock(mutex_);
    workers_.emplace_back([this, continuation = std::move(continuation)] { continuation(check()); });
}

void AnalyticsService::waitForChecks() {
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex_);
        // Taking the list out lets the joins run without the lock, which a continuation needs if
        // it starts another check.
        running.swap(workers_);
    }
    for (auto& t : running) t.join();
}

void AnalyticsService::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated name keeps its first position but takes the last value.
    for (const auto& p : parameters) params[p.name] = p.value;
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    nlohmann::ordered_json line{{"name", name}, {"params", params}, {"time", millis}};
    std::ofstream out(eventsFile(), std::ios::app);
    if (!out || !(out << line.dump() << '\n')) {
        Log::error("analytics: cannot write " + eventsFile().string());
    }
}

}  // namespace engine
