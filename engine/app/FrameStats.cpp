#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

double ms(FrameStats::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * double(v.size() - 1) + 0.5))];
}

}  // namespace

void FrameStats::frameDone(Clock::time_point frameStart) {
    auto now = Clock::now();
    if (firstFrameMs_ < 0) firstFrameMs_ = ms(now - start_);
    else frameMs_.push_back(ms(now - frameStart));
}

std::string FrameStats::summary() const {
    char line[200];
    std::snprintf(line, sizeof line, "frame stats: first_frame_ms=%.1f frames=%zu median_ms=%.2f p99_ms=%.2f max_ms=%.2f",
                  firstFrameMs_, frameMs_.size() + 1, percentile(frameMs_, 0.5), percentile(frameMs_, 0.99),
                  percentile(frameMs_, 1.0));
    return line;
}

}  // namespace engine
