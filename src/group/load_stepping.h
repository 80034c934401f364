#pragma once
// The load stepping of the cap solvers: the load is applied in fractions TCUR of the total, the
// first and every later step by the increment DTCUR; a step that does not converge is retried from
// the last converged state with half the increment, and below the smallest increment the analysis
// stops. The fraction is clipped to exactly 1.0 before the last step, so a complete solution
// always ends with a step at 1.0.

#include <cstdint>

namespace korva::group {

class LoadStepper {
 public:
  LoadStepper(double first_increment, double smallest_increment)
      : tcur_(first_increment), dtcur_(first_increment), smallest_(smallest_increment) {}

  // Steps remain while the fraction has not passed the whole load.
  bool Running() const { return tcur_ <= 1.0; }
  // A new step (or the retry of one): its number.
  int32_t BeginStep() { return ++step_; }
  int32_t Step() const { return step_; }
  double Fraction() const { return tcur_; }
  double Increment() const { return dtcur_; }

  // The step at Fraction() converged: it becomes the reported state, and the next step goes on by
  // the increment, clipped to 1.0 when it would pass the whole load from below it.
  void Converged() {
    converged_fraction_ = tcur_;
    any_converged_ = true;
    const double before = tcur_;
    tcur_ += dtcur_;
    if (tcur_ > 1.0 && before < 1.0) tcur_ = 1.0;
  }

  // The step failed: the increment is halved. Returns true when it fell below the smallest
  // increment (the stepping ends); otherwise the step is retried with the new increment, from the
  // last converged state, under the same step number.
  bool Failed() {
    dtcur_ *= 0.5;
    if (dtcur_ < smallest_) {
      tcur_ = 1.1;
      return true;
    }
    tcur_ -= dtcur_;
    --step_;
    return false;
  }

  // The last fraction that converged (0 when none did), and whether any did.
  double ConvergedFraction() const { return converged_fraction_; }
  bool AnyConverged() const { return any_converged_; }

 private:
  double tcur_;
  double dtcur_;
  double smallest_;
  int32_t step_ = 0;
  double converged_fraction_ = 0.0;
  bool any_converged_ = false;
};

}  // namespace korva::group
