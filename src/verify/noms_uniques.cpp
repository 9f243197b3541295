// Unique names without blanks at their ends, and the renaming loop.
#include "verify/noms_uniques.h"

#include <string_view>

#include "core/chaines.h"
#include "core/erreur.h"

namespace nv {

namespace {

// Counts in decoded characters, not in the bytes of the string, so an accented letter takes one
// place and the cut never falls inside one. A capacity of 0 gives the text back whole.
std::string Couper(const std::string& ATexte, size_t ACapacite) {
  if (ACapacite == 0) return ATexte;
  std::u32string caracteres = CaracteresDe(ATexte);
  if (caracteres.size() <= ACapacite) return ATexte;
  caracteres.resize(ACapacite);
  return TexteDe(caracteres);
}

std::vector<std::string> Rognee(const std::vector<TChampCle>& ACle) {
  std::vector<std::string> rognee;
  rognee.reserve(ACle.size());
  for (const TChampCle& champ : ACle) rognee.push_back(NomRogne(champ.Valeur, champ.Capacite));
  return rognee;
}

}  // namespace

std::string NomRogne(const std::string& AValeur, size_t ACapacite) {
  return Couper(std::string(Rogner(AValeur)), ACapacite);
}

std::vector<std::string> BoucleRenommage(const std::vector<TChampCle>& ACle,
                                         const std::function<bool(const std::vector<std::string>&)>& APris) {
  const std::vector<std::string> rognee = Rognee(ACle);
  std::vector<std::string> candidat = rognee;
  // Each turn looks up the candidate built by the turn before, so the first turn asks about the
  // plain trimmed key.
  for (int i = 1; i <= NbMaxCandidatsRenommage; ++i) {
    if (!APris(candidat)) break;
    const std::string suffixe = "_" + std::to_string(i);
    for (size_t c = 0; c < ACle.size(); ++c) {
      if (!ACle[c].Renomme) continue;
      const size_t capacite = ACle[c].Capacite;
      // The suffix is plain ASCII, so its byte size is also its character count. With a capacity
      // of 10 and the suffix "_12", the base keeps 7 characters.
      const size_t base = capacite == 0 ? 0 : (capacite > suffixe.size() ? capacite - suffixe.size() : 0);
      // Starts again from the trimmed value, not from the last candidate: "X_1" is followed by
      // "X_2", not by "X_1_2".
      candidat[c] = (capacite == 0 ? rognee[c] : Couper(rognee[c], base)) + suffixe;
    }
  }
  return candidat;
}

IPtr<IErreur> TVerificationNomSansTrim::Tester(TOptionsVerificationArticle*) {
  const std::vector<TChampCle> cle = Cle();
  const std::vector<std::string> rognee = Rognee(cle);
  bool egale = true;
  // A value longer than its field's capacity differs here too, even with no blank at its ends.
  for (size_t c = 0; c < cle.size() && egale; ++c) egale = rognee[c] == cle[c].Valeur;
  if (egale) return nullptr;
  // The lookup runs only once a difference is found, so an article that passes costs none.
  return MessageVerification(*this, TypeMessageVerification::Numerote,
                             CleExiste(rognee) ? TexteExisteDejaSansEspaces() : TexteContientDesEspaces());
}

std::string TVerificationNomSansTrim::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  RenommerViaService(BoucleRenommage(Cle(), [this](const std::vector<std::string>& ACle) { return CleExiste(ACle); }));
  return TexteCorrection();
}

}  // namespace nv
