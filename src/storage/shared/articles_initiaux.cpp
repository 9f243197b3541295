// The find-or-create policy of the predefined articles.
#include "storage/shared/articles_initiaux.h"

#include <exception>

#include "core/formatter.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"
#include "kernel/net_donnees.h"
#include "kernel/net_fichier.h"

namespace nv {

namespace {

// Reporting is best effort: with no journal available nothing is written, and an exception raised
// while reporting is dropped here, so it cannot escape from the catch blocks of Garder that call
// this.
void JournaliserEchec(const std::string& ANom, const std::string& ACause) {
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalBase, PrioriteAnomalie,
                                 FormaterMessage(MsgCreationArticleInitialEnEchec, {ANom}), ACause, 1);
  } catch (...) {
  }
}

// Runs a service call; a failure is journalled under the row's name and the default answered.
template <class F, class R>
R Garder(const std::string& ANom, F&& AAppel, R ADefaut) {
  try {
    return AAppel();
  } catch (const std::exception& e) {
    JournaliserEchec(ANom, e.what());
  } catch (...) {
    JournaliserEchec(ANom, MsgExceptionInconnue);
  }
  // Reached only after one of the handlers has run, since a successful call has already returned
  // its own value.
  return ADefaut;
}

}  // namespace

bool LibellesEgaux(std::string_view A, std::string_view B, TypeComparaisonLibelle AComparaison) {
  if (AComparaison == TypeComparaisonLocale::Exacte) return A == B;
  return ComparerChainesSelonLocale(A, B, AComparaison) == 0;
}

uint32_t TrouverOuCreer(const TLignePredefinie& ALigne, bool AChercherSeulement) {
  if (ALigne.ParOrigine)
    if (const uint32_t numero = ALigne.ParOrigine()) return numero;
  if (ALigne.ParLibelle)
    if (const uint32_t numero = ALigne.ParLibelle()) {
      // The origin is written only outside a search-only pass. Marking runs under the guard and
      // its result is ignored, so the number found by label is answered even when marking throws.
      // The lambda ends in true merely to give Garder a value to return.
      if (ALigne.MarquerOrigine && !AChercherSeulement)
        Garder(
            ALigne.Nom, [&] { return (ALigne.MarquerOrigine(numero), true); }, false);
      return numero;
    }
  if (AChercherSeulement || !ALigne.Creer) return 0;
  return Garder(ALigne.Nom, ALigne.Creer, 0u);
}

std::vector<uint32_t> TrouverOuCreer(const std::vector<TLignePredefinie>& ALignes, bool AChercherSeulement) {
  std::vector<uint32_t> numeros;
  numeros.reserve(ALignes.size());
  // A row that yields nothing still pushes its 0, so the result at index i belongs to row i.
  for (const TLignePredefinie& ligne : ALignes) numeros.push_back(TrouverOuCreer(ligne, AChercherSeulement));
  return numeros;
}

std::string TexteTraduitSinon(const std::string& ACle, std::string_view ADefaut) {
  std::string texte = TexteTraduit(ACle);
  return texte.empty() ? std::string(ADefaut) : texte;
}

}  // namespace nv
