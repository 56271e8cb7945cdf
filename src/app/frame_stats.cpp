// Frame times: a ring of the recent ones and a logarithmic histogram of the steady ones.
#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace App {
namespace {

// Bucket 0 starts at a microsecond; the last ends past ten seconds.
constexpr double kShortest = 0.001;
constexpr double kGrowth = 1.002;
const double kLogGrowth = std::log(kGrowth);
const std::size_t kBuckets = static_cast<std::size_t>(std::log(1e7) / kLogGrowth) + 1;

std::size_t BucketOf(double milliseconds) {
    if (!(milliseconds > kShortest)) return 0;
    const double at = std::log(milliseconds / kShortest) / kLogGrowth;
    return std::min(kBuckets - 1, static_cast<std::size_t>(at));
}

// The middle of a bucket, on the logarithmic scale.
double MiddleOf(std::size_t bucket) {
    return kShortest * std::exp((static_cast<double>(bucket) + 0.5) * kLogGrowth);
}

}  // namespace

FrameStats::FrameStats() : buckets_(kBuckets, 0) {}

void FrameStats::Add(double milliseconds) {
    recent_[count_ % kRecentFrames] = milliseconds;
    if (count_ == 0) {
        first_ = milliseconds;
    } else {
        ++buckets_[BucketOf(milliseconds)];
        worst_ = count_ == 1 ? milliseconds : std::max(worst_, milliseconds);
    }
    ++count_;
}

double FrameStats::RecentMean(std::size_t frames) const {
    const std::size_t n = std::min({frames, kRecentFrames, static_cast<std::size_t>(count_)});
    if (n == 0) return 0;
    double sum = 0;
    for (std::size_t i = 1; i <= n; ++i) sum += recent_[(count_ - i) % kRecentFrames];
    return sum / static_cast<double>(n);
}

double FrameStats::SteadyMedian() const {
    if (count_ <= 1) return first_;
    const long steady = count_ - 1;
    // The two middle frames of a sorted list (one frame twice for an odd count).
    return (NthSteady((steady + 1) / 2) + NthSteady(steady / 2 + 1)) / 2;
}

double FrameStats::NthSteady(long n) const {
    long seen = 0;
    for (std::size_t b = 0; b < buckets_.size(); ++b) {
        seen += buckets_[b];
        if (seen >= n) return MiddleOf(b);
    }
    return MiddleOf(buckets_.size() - 1);
}

double FrameStats::SteadyWorst() const {
    return count_ <= 1 ? first_ : worst_;
}

}  // namespace App
