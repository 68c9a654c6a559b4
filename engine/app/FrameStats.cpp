/*
 * Collects timings of each presented frame and of scene switches, and turns them into one line of
 * text at the end. A switch is a pair of calls, switchAsked and then switchShown, with switching_
 * marking one that is still open.
 */
#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

double ms(FrameStats::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes the nearest rank without interpolating: for four values and p 0.5 the index is 0.5 * 3 +
// 0.5 = 2, the upper of the middle two. The list is passed by value because it gets sorted.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * double(v.size() - 1) + 0.5))];
}

}  // namespace

void FrameStats::frameDone(Clock::time_point frameStart, Clock::duration render, Drawn drawn) {
    auto now = Clock::now();
    // The negative start value marks that no frame has been shown yet. The first frame is timed
    // from program start and kept out of the lists, so it does not distort the median.
    if (firstFrameMs_ < 0) {
        firstFrameMs_ = ms(now - start_);
        return;
    }
    frameMs_.push_back(ms(now - frameStart));
    outsideMs_.push_back(ms(now - frameStart - render));
    batches_.push_back(double(drawn.batches));
    renderers_.push_back(double(drawn.renderers));
    meshDraws_.push_back(double(drawn.meshDraws));
}

void FrameStats::switchAsked(std::size_t programs) {
    // A second request during an open switch keeps the first start time.
    if (switching_) return;
    switching_ = true;
    switchFrom_ = Clock::now();
    programsBefore_ = programs;
}

void FrameStats::switchShown(std::size_t programs) {
    if (switching_) {
        switchMs_.push_back(ms(Clock::now() - switchFrom_));
        switchPrograms_.push_back(double(programs) - double(programsBefore_));
    }
    switching_ = false;
}

std::string FrameStats::summary() const {
    char line[480];
    std::snprintf(line, sizeof line,
                  "frame stats: first_frame_ms=%.1f frames=%zu median_ms=%.2f p99_ms=%.2f max_ms=%.2f "
                  "outside_render_ms=%.3f outside_render_p99_ms=%.3f batches=%.0f renderers=%.0f mesh_draws=%.0f "
                  "switches=%zu switch_median_ms=%.1f switch_max_ms=%.1f switch_max_programs=%.0f",
                  firstFrameMs_, frameMs_.size() + 1, percentile(frameMs_, 0.5), percentile(frameMs_, 0.99),
                  percentile(frameMs_, 1.0), percentile(outsideMs_, 0.5), percentile(outsideMs_, 0.99),
                  percentile(batches_, 0.5), percentile(renderers_, 0.5), percentile(meshDraws_, 0.5), switchMs_.size(),
                  percentile(switchMs_, 0.5), percentile(switchMs_, 1.0), percentile(switchPrograms_, 1.0));
    return line;
}

}  // namespace engine
