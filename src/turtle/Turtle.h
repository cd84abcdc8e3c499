#pragma once

#include <cstddef>
#include <vector>

namespace vorlane {

// The turtle: a position, a direction index into N directions around the circle (0 points to
// the right, "-" turns counter-clockwise with y upwards) and a stack of branches.
class Turtle {
 public:
  // Branches open at once; a "[" beyond them is a fault. Far more than any balanced rule set
  // reaches, and about 24 MB at most.
  static constexpr std::size_t kMaxBranches = std::size_t{1} << 20;
  // Turns in a circle the turtle accepts.
  static constexpr int kMaxTurns = 65536;
  static constexpr bool validTurns(int turns) { return turns >= 1 && turns <= kMaxTurns; }

  enum class Fault { None, CloseWithoutOpen, TooManyBranches };

  explicit Turtle(int turns);  // turns must be valid

  // Back to the origin, heading right, with no branch open.
  void reset();

  // Obeys one command; false (with fault() telling why) for a bracket it cannot obey, which
  // then changes nothing.
  bool step(char command) {
    switch (command) {
      case '+':
        dir_ = dir_ == 0 ? turns_ - 1 : dir_ - 1;
        return true;
      case '-':
        dir_ = dir_ + 1 == turns_ ? 0 : dir_ + 1;
        return true;
      case 'F':
      case 'f':
        x_ += cos_[static_cast<std::size_t>(dir_)];
        y_ += sin_[static_cast<std::size_t>(dir_)];
        return true;
      case '[':
        return push();
      case ']':
        return pop();
      case '|':
        dir_ += turns_ / 2;
        if (dir_ >= turns_) dir_ -= turns_;
        return true;
      default:
        return true;
    }
  }

  double x() const { return x_; }
  double y() const { return y_; }
  int direction() const { return dir_; }
  std::size_t openBranches() const { return stack_.size(); }
  Fault fault() const { return fault_; }

 private:
  struct Branch {
    double x, y;
    int dir;
  };
  bool push();
  bool pop();

  int turns_;
  std::vector<double> cos_, sin_;
  double x_ = 0, y_ = 0;
  int dir_ = 0;
  std::vector<Branch> stack_;
  Fault fault_ = Fault::None;
};

}  // namespace vorlane
