// Telephone numbers as text.
#include "model/params/utilitaire_telephone.h"

#include "core/chaines.h"

namespace nv {

// Five slices of two characters are taken from the trimmed number, but the length test counts the
// text as given: ten digits with one leading blank make 11 characters and come back trimmed,
// without pairs.
std::string TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(const std::string& ANoTelephone) {
  const std::string rogne(Rogner(ANoTelephone));
  if (rogne.empty() || CaracteresDe(ANoTelephone).size() > 10) return rogne;
  const std::u32string caracteres = CaracteresDe(rogne);
  std::u32string resultat;
  for (size_t debut = 0; debut < 10; debut += 2) {
    if (debut > 0) resultat += U' ';
    // The loop runs five times even for a short number; the guard matters because substr throws
    // when its start lies past the end. An odd last digit simply gives a shorter pair.
    if (debut < caracteres.size()) resultat += caracteres.substr(debut, 2);
  }
  return TexteDe(resultat);
}

std::string TUtilitaireTelephone::FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                                   bool AAvecIndicatif) {
  const std::string numero = FormateNumeroDeTelephoneAvecEspaces(ATelephonePortable.Numero);
  if (numero.empty()) return numero;
  const std::string_view indicatif = Rogner(ATelephonePortable.Indicatif);
  if (AAvecIndicatif && !indicatif.empty()) return "(" + std::string(indicatif) + ") " + numero;
  return numero;
}

std::string TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(const std::string& ANoTelephone) {
  const std::string_view rogne = Rogner(ANoTelephone);
  std::string resultat;
  // Blank input skips the padding, so the caller gets an empty text and not twelve blanks.
  if (!rogne.empty()) TMethodesChaine::CopierEtBourrerDeBlancs(rogne, resultat, 12);
  return resultat;
}

std::string TUtilitaireTelephone::StrTelephoneToNumeroTelephone(const std::string& AStrTelephone) {
  std::string resultat;
  // "01.23-45/67 89" gives "0123456789"; other characters, such as a plus sign or parentheses, are
  // kept.
  for (const char c : Rogner(AStrTelephone))
    if (!EstBlanc(c) && c != '.' && c != '/' && c != '-') resultat += c;
  return resultat;
}

}  // namespace nv
