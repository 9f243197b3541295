// The witness of the locale comparisons: a French collator of its own, set as the system's comparisons
// are documented (punctuation non-ignorable, no backward accent ordering, normalisation on, numeric
// ordering off), comparing the UTF-8 texts as they are. The fast routines of the library must answer
// exactly what it answers.
#pragma once

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace nv::test {

class TCollationTemoin {
 public:
  explicit TCollationTemoin(UColAttributeValue AForce) {
    UErrorCode e = U_ZERO_ERROR;
    FCollateur.reset(icu::Collator::createInstance(icu::Locale("fr"), e));
    if (U_FAILURE(e) || !FCollateur) throw std::runtime_error("no French collation");
    FCollateur->setAttribute(UCOL_STRENGTH, AForce, e);
    FCollateur->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, e);
    FCollateur->setAttribute(UCOL_FRENCH_COLLATION, UCOL_OFF, e);
    FCollateur->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, e);
    FCollateur->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_OFF, e);
    FCollateur->setAttribute(UCOL_CASE_LEVEL, UCOL_OFF, e);
    if (U_FAILURE(e)) throw std::runtime_error("French collation settings refused");
  }

  // -1, 0 or 1.
  int Comparer(std::string_view a, std::string_view b) const {
    UErrorCode e = U_ZERO_ERROR;
    const UCollationResult r = FCollateur->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                                       icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), e);
    if (U_FAILURE(e)) throw std::runtime_error("comparison failed");
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
  }

 private:
  std::unique_ptr<icu::Collator> FCollateur;
};

}  // namespace nv::test
