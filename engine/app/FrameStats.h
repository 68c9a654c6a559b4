#pragma once
// Start-up and frame-time figures of a windowed run, for --frame-stats and the
// benchmark scripts: time from start to the first presented frame, then the median,
// 99th percentile and worst of the later frames; of those the time the main thread
// spent outside the render call (the game's own work each frame), the draw calls of a
// frame, and how long each scene switch took from the end of the frame that asked for
// it to the end of the first frame showing the new scene, and how many shader programs
// it made on the way.
#include <chrono>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;
    explicit FrameStats(Clock::time_point start) : start_(start) {}

    // What a frame drew: draw calls in all, mesh renderers shown and the draw calls
    // those took.
    struct Drawn {
        std::size_t batches = 0, renderers = 0, meshDraws = 0;
    };
    // One presented frame that began at `frameStart` and spent `render` in the render call.
    void frameDone(Clock::time_point frameStart, Clock::duration render, Drawn drawn);
    // A scene load was asked for during the frame that just ended; `programs`: the
    // shader programs made so far.
    void switchAsked(std::size_t programs);
    // The frame that just ended is the first of a new scene.
    void switchShown(std::size_t programs);
    std::string summary() const;

private:
    Clock::time_point start_;
    double firstFrameMs_ = -1;
    std::vector<double> frameMs_, outsideMs_, batches_, renderers_, meshDraws_, switchMs_, switchPrograms_;
    Clock::time_point switchFrom_{};
    std::size_t programsBefore_ = 0;
    bool switching_ = false;
};

}  // namespace engine
