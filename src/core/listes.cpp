// List and set records: the UTF-16 code-unit order of UTF-8 texts, the range errors, and the named
// instances compiled once here.
#include "core/listes.h"

#include <algorithm>

#include "core/aleatoire.h"
#include "core/formatter.h"

namespace nv {

namespace {

// The rank of a UTF-8 byte at the first difference of two texts. Up to that byte the texts are equal,
// so when both bytes lead a character they lead characters at the same place. UTF-8 bytes already
// sort like code points; UTF-16 code units differ only in that the characters above U+FFFF (lead bytes
// F0..F4, surrogates D800..DBFF) come before U+E000..U+FFFF (lead bytes EE and EF). Ranking EE and EF
// after every other byte gives that order, and stays a total order on ill-formed texts.
unsigned RangOctet(unsigned char AOctet) {
  if (AOctet < 0xEE) return AOctet;
  if (AOctet >= 0xF0) return AOctet - 2u;
  return AOctet + 0x12u;  // EE -> 0x100, EF -> 0x101
}

constexpr const char* MsgListeNonTriee = "Liste non triée en argument de TEMPLATE_ENSEMBLE.AssignSorted";

}  // namespace

int ComparerOrdinalUtf16(std::string_view ATexte1, std::string_view ATexte2) {
  const size_t n = std::min(ATexte1.size(), ATexte2.size());
  size_t i = 0;
  if (n > 0) {
    const auto [a, b] = std::mismatch(ATexte1.begin(), ATexte1.begin() + static_cast<ptrdiff_t>(n), ATexte2.begin());
    i = static_cast<size_t>(a - ATexte1.begin());
  }
  if (i == n) return ATexte1.size() < ATexte2.size() ? -1 : (ATexte1.size() > ATexte2.size() ? 1 : 0);
  const unsigned r1 = RangOctet(static_cast<unsigned char>(ATexte1[i]));
  const unsigned r2 = RangOctet(static_cast<unsigned char>(ATexte2[i]));
  return r1 < r2 ? -1 : 1;
}

namespace detail {

void LeverErreurEtendue() { throw ERangeError(MsgErreurVerificationEtendue); }

void LeverErreurListeNonTriee() { throw ERangeError(MsgListeNonTriee); }

}  // namespace detail

template class TEMPLATE_LISTE<uint32_t>;
template class TEMPLATE_LISTE<std::string>;
template class TEMPLATE_LISTE<TObject*>;
template class TEMPLATE_ENSEMBLE<uint32_t>;
template class TEMPLATE_ENSEMBLE<std::string>;

}  // namespace nv
