/*
 * Keeps one absolute deadline, which wait_ticks() reads and step_taken() advances.
 */
#include "frame_pacer.h"

namespace enigma {

void FramePacer::set_rate(int steps_per_second) {
  period_ = steps_per_second > 0 ? frequency_ / steps_per_second : 0;
}

std::int64_t FramePacer::wait_ticks(std::int64_t now) {
  if (!started_ || now >= deadline_) return 0;
  return deadline_ - now;
}

void FramePacer::step_taken(std::int64_t now) {
  // With period 100 and deadline 200, a step at 230 schedules 300; one at 310 schedules 410.
  if (!started_ || now - deadline_ > period_) {
    deadline_ = now;
    started_ = true;
  }
  deadline_ += period_;
}

}  // namespace enigma
