// Telephone numbers as text: pairs for ten digits and fewer (missing pairs leave their blanks), longer
// texts (blanks around counting) trimmed and left alone, the dialling code in parentheses only when
// asked and not blank, the padding of a masked entry, the separators an entry drops.
#include "model/params/utilitaire_telephone.h"

#include <gtest/gtest.h>

#include <string>

namespace nv::test {
namespace NV_FICHIER {

using T = TUtilitaireTelephone;

TEST(UtilitaireTelephone, NumberInPairs) {
  const struct {
    const char* Texte;
    const char* Attendu;
  } cas[] = {
      {"0612345678", "06 12 34 56 78"},
      {" 0612345678", "0612345678"} /* 11 characters with the blank: only trimmed */,
      {"  612345678", "612345678"},
      {"06123456789", "06123456789"},
      {"123", "12 3   "},
      {" 123 ", "12 3   "},
      {"1", "1    "},
      {"   ", ""},
      {"", ""},
      {"06.12.34", "06 .1 2. 34 "},
      {"é1é2", "é1 é2   "} /* characters, not bytes */,
  };
  for (const auto& c : cas) EXPECT_EQ(T::FormateNumeroDeTelephoneAvecEspaces(c.Texte), c.Attendu) << c.Texte;
}

TEST(UtilitaireTelephone, MobileWithDiallingCode) {
  const struct {
    const char* Indicatif;
    const char* Numero;
    bool AvecIndicatif;
    const char* Attendu;
  } cas[] = {
      {"+33", "0612345678", true, "(+33) 06 12 34 56 78"},
      {" +33 ", "0612345678", true, "(+33) 06 12 34 56 78"},
      {"+33", "0612345678", false, "06 12 34 56 78"},
      {"", "0612345678", true, "06 12 34 56 78"},
      {"  ", "0612345678", true, "06 12 34 56 78"},
      {"+33", "", true, ""},
      {"+33", "  ", true, ""},
      {"+262", "069212345678", true, "(+262) 069212345678"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(T::FormateNumeroDeTelephonePortable({c.Indicatif, c.Numero}, c.AvecIndicatif), c.Attendu)
        << "[" << c.Indicatif << "] " << c.Numero << " " << c.AvecIndicatif;
}

TEST(UtilitaireTelephone, MaskedEntryAndBareNumber) {
  EXPECT_EQ(T::FormateNumeroDeTelephonePourTMaskEdit("  0612345678 "), "0612345678  ");
  EXPECT_EQ(T::FormateNumeroDeTelephonePourTMaskEdit("123"), "123         ");
  EXPECT_EQ(T::FormateNumeroDeTelephonePourTMaskEdit("+33 612 345 678"), "+33 612 345 678");
  EXPECT_EQ(T::FormateNumeroDeTelephonePourTMaskEdit(" \t "), "");

  EXPECT_EQ(T::StrTelephoneToNumeroTelephone(" 06.12/34-56 78 "), "0612345678");
  EXPECT_EQ(T::StrTelephoneToNumeroTelephone("+33 (0)6-12"), "+33(0)612");
  EXPECT_EQ(T::StrTelephoneToNumeroTelephone(" - . / "), "");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
