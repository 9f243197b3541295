// The clean-up of a scope left by an exception: a guard made right after a resource is taken runs its
// action when the scope ends by an exception, and does nothing when it ends normally (the normal path
// keeps or releases the resource itself).
//
//   ITransaction* transaction = Base->DebuterTransaction();
//   auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
//   ...                      // a failure here rolls the transaction back, then goes on to the caller
//   transaction->Commit();
//
// The guard tells the two ends apart by the count of exceptions in flight (std::uncaught_exceptions):
// more at its destruction than at its construction means its scope is being unwound. A guard made
// inside a destructor that runs during an unwinding therefore fires only when that destructor's own
// scope fails, not because of the exception that called it.
//
// Guards of one scope run in the reverse order of their construction, as any local objects. The action
// runs at the end of the guard's scope: where statements after the guarded ones must not run before the
// clean-up, the guarded statements go in a block of their own.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

namespace nv {

template <class F>
class TGardeEchec {
 public:
  template <class G>
  explicit TGardeEchec(G&& AAction) : FAction(std::forward<G>(AAction)), FExceptions(std::uncaught_exceptions()) {}
  TGardeEchec(const TGardeEchec&) = delete;
  TGardeEchec& operator=(const TGardeEchec&) = delete;
  TGardeEchec(TGardeEchec&&) = delete;
  TGardeEchec& operator=(TGardeEchec&&) = delete;

  // The action runs only while the guard's scope is unwound. An exception the action throws then is
  // swallowed: the first failure is the one the caller must see, and a second exception leaving a
  // destructor during an unwinding would end the program.
  ~TGardeEchec() noexcept {
    if (std::uncaught_exceptions() > FExceptions) {
      try {
        FAction();
      } catch (...) {
      }
    }
  }

 private:
  F FAction;
  int FExceptions;
};

// The guard of the action (a copy of it, or the action itself when it is a temporary), to be kept in a
// named local variable for the scope it covers. The result is built in place: the guard is neither
// copied nor moved.
template <class F>
[[nodiscard]] TGardeEchec<std::decay_t<F>> EnCasDEchec(F&& AAction) {
  return TGardeEchec<std::decay_t<F>>(std::forward<F>(AAction));
}

}  // namespace nv
