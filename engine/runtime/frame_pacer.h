// When the next step is due, on a fixed schedule: deadlines advance by whole periods, so
// the average rate stays exact even when single waits end late.
#ifndef TANDREL_ENGINE_RUNTIME_FRAME_PACER_H
#define TANDREL_ENGINE_RUNTIME_FRAME_PACER_H

#include <cstdint>

namespace enigma {

class FramePacer {
 public:
  // Times are in ticks of `frequency` per second.
  explicit FramePacer(std::int64_t frequency) : frequency_(frequency) {}
  void set_rate(int steps_per_second);
  // Ticks left until the next step is due (0 when it is due now).
  std::int64_t wait_ticks(std::int64_t now);
  // A step ran at `now`: schedule the next. A step more than a period late starts the
  // schedule afresh instead of running a burst of catch-up steps.
  void step_taken(std::int64_t now);

 private:
  std::int64_t frequency_;
  std::int64_t period_ = 0;
  std::int64_t deadline_ = 0;
  bool started_ = false;
};

}  // namespace enigma

#endif
