#pragma once
// Start-up and frame-time figures of a windowed run, for --frame-stats and the
// benchmark script: time from start to the first presented frame, then the median,
// 99th percentile and worst of the later frames.
#include <chrono>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;
    explicit FrameStats(Clock::time_point start) : start_(start) {}

    void frameDone(Clock::time_point frameStart);
    std::string summary() const;

private:
    Clock::time_point start_;
    double firstFrameMs_ = -1;
    std::vector<double> frameMs_;
};

}  // namespace engine
