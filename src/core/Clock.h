#pragma once

namespace vorlane {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Where the program reads the time of day; tests and the command line pin it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay now() = 0;
};

class SystemClock : public Clock {
 public:
  TimeOfDay now() override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(TimeOfDay t) : time_(t) {}
  TimeOfDay now() override { return time_; }
  void set(TimeOfDay t) { time_ = t; }

 private:
  TimeOfDay time_;
};

}  // namespace vorlane
