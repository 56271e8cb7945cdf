// FrameStats: how long a run's frames take, in the same small memory however long it runs: the
// last frame, the mean of the recent ones (the overlay, the web page), and the median and worst
// of the steady frames, every frame after the first (which builds shaders and the font atlas).
//
//   FrameStats stats;
//   stats.Add(milliseconds);                  // once per frame
//   stats.RecentMean(60);                     // the last second at 60 fps
//   stats.SteadyMedian();                     // to within 0.1 %
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace App {

class FrameStats {
public:
    static constexpr std::size_t kRecentFrames = 120;

    FrameStats();

    void Add(double milliseconds);

    long count() const { return count_; }
    double last() const { return count_ == 0 ? 0 : recent_[(count_ - 1) % kRecentFrames]; }
    double first() const { return first_; }
    // The mean of the last `frames` frames (at most kRecentFrames, at most all); 0 before any.
    double RecentMean(std::size_t frames = kRecentFrames) const;
    // Over the steady frames (the only frame, when there is one); 0 before any.
    double SteadyMedian() const;
    double SteadyWorst() const;

private:
    // The n-th shortest steady frame (from 1), as the middle of its bucket.
    double NthSteady(long n) const;

    std::array<double, kRecentFrames> recent_{};
    long count_ = 0;
    double first_ = 0;
    double worst_ = 0;
    // Steady frames counted in buckets that each span 0.2 % more time than the one before.
    std::vector<long> buckets_;
};

}  // namespace App
