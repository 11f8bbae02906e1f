#pragma once
// Waits between reconnection attempts: the base delay doubles with every
// attempt up to the maximum, and each wait is spread by the randomisation
// factor (0.5: anywhere from half to one and a half times the doubled delay)
// so that many clients dropped together do not return in step. The random
// source is injected so that tests can pin it.

#include <functional>

namespace platform::socketio {

class Backoff {
 public:
  // Returns a number in [0, 1).
  using Random = std::function<double()>;

  Backoff(double delaySeconds, double maxDelaySeconds, double randomizationFactor, Random random);

  // The wait before the next attempt; counts the attempt.
  double next();
  void reset() { attempts_ = 0; }
  int attempts() const { return attempts_; }

 private:
  double delay_;
  double maxDelay_;
  double factor_;
  Random random_;
  int attempts_ = 0;
};

}  // namespace platform::socketio
