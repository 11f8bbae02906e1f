#include "platform/socketio/Backoff.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::socketio {

Backoff::Backoff(double delaySeconds, double maxDelaySeconds, double randomizationFactor, Random random)
    : delay_(std::max(0.0, delaySeconds)),
      maxDelay_(std::max(delay_, maxDelaySeconds)),
      factor_(std::clamp(randomizationFactor, 0.0, 1.0)),
      random_(std::move(random)) {}

double Backoff::next() {
  // Past 2^30 times the base the maximum has long been reached; capping the
  // exponent keeps the arithmetic finite for endless attempts.
  double wait = delay_ * std::ldexp(1.0, std::min(attempts_, 30));
  if (attempts_ < std::numeric_limits<int>::max()) ++attempts_;
  if (factor_ > 0 && random_) {
    double spread = factor_ * (2.0 * random_() - 1.0);
    wait *= 1.0 + spread;
  }
  return std::min(wait, maxDelay_);
}

}  // namespace platform::socketio
