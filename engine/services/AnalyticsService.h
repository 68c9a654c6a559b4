#pragma once
// The local analytics service: what an analytics SDK does, inside the process. The
// dependency check runs on a worker thread and hands its status to a continuation on
// that thread; logged events are appended, one JSON line each
//   {"name":"level_end","params":{"success":0,"level":3},"time":1730462400123}
// (parameters in the order given, time in milliseconds since 1970), to analytics.jsonl
// in the data directory. A data directory that cannot be written makes the check report
// missing dependencies.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Engine;

enum class DependencyStatus { Available, UnavailableMissing };
std::string_view dependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::int64_t value = 0;
};

// The standard event and parameter names.
namespace analytics {
inline constexpr std::string_view EventLevelStart = "level_start";
inline constexpr std::string_view EventLevelUp = "level_up";
inline constexpr std::string_view EventLevelEnd = "level_end";
inline constexpr std::string_view ParameterLevel = "level";
}  // namespace analytics

struct AnalyticsApp {
    std::string name;
};

class AnalyticsService : public System {
public:
    explicit AnalyticsService(Engine& engine);
    // Waits for the checks still running.
    ~AnalyticsService() override;

    static AnalyticsService& of(Engine& engine);
    static AnalyticsService& current();

    // Set by the application before the game starts.
    void setDataDirectory(std::filesystem::path directory);
    std::filesystem::path eventsFile() const;

    // SDK calls of the game. The continuation runs on a worker thread.
    void checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    const AnalyticsApp& defaultInstance() const { return app_; }
    void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

    // Blocks until every check started so far has run its continuation.
    void waitForChecks();

private:
    DependencyStatus check() const;

    std::filesystem::path directory_;
    AnalyticsApp app_{"default"};
    std::mutex mutex_;  // guards workers_
    std::vector<std::thread> workers_;
};

}  // namespace engine
