// The one find-or-create policy of the initial-articles managers: a predefined article of a table is
// found by its creation origin, else by its label (with the comparison the table states; a label match
// is then given the origin), else, unless only searching, created through the table's service. A
// search-only pass creates nothing and answers 0 for what it did not find.
//
// A manager declares one row per predefined article (`TLignePredefinie`): each step it needs is a
// callable, the others stay empty. The creation runs inside a guard: a service that fails leaves the
// article absent (0) and the load goes on, but the failure is written to the event journals ("Base",
// anomaly, the row's name and the failure's message), never swallowed silently.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chaines.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

inline constexpr const char* MsgCreationArticleInitialEnEchec = "Création de l'article initial %s impossible";

// How a label is compared when a predefined article is looked for.
using TypeComparaisonLibelle = TypeComparaisonLocale;

// Whether two labels are equal by the comparison.
bool LibellesEgaux(std::string_view A, std::string_view B, TypeComparaisonLibelle AComparaison);

// The first article, in number order, whose label (ALibelle of its record) equals the text by the
// comparison; 0 when none.
template <class T, class FLibelle>
uint32_t NumeroDeLibelle(TXiClientServeur<T>& ATable, FLibelle ALibelle, std::string_view ATexte,
                         TypeComparaisonLibelle AComparaison) {
  for (uint32_t numero : ATable.NumerosArticles())
    if (LibellesEgaux(ALibelle(ATable.Get(numero)), ATexte, AComparaison)) return numero;
  return 0;
}

struct TLignePredefinie {
  // What the journal names when the creation fails.
  std::string Nom;
  // The article of the row's origin, 0 when none (empty: the table has no origins).
  std::function<uint32_t()> ParOrigine;
  // The article of the row's label, 0 when none.
  std::function<uint32_t()> ParLibelle;
  // Gives a label match the row's origin.
  std::function<void(uint32_t)> MarquerOrigine;
  // Creates the article through the table's service: the number created, 0 when nothing was.
  std::function<uint32_t()> Creer;
};

// The number of the row's article, found or created (see the top of this file).
uint32_t TrouverOuCreer(const TLignePredefinie& ALigne, bool AChercherSeulement);
// Each row in order; the numbers in the rows' order.
std::vector<uint32_t> TrouverOuCreer(const std::vector<TLignePredefinie>& ALignes, bool AChercherSeulement);

// The text of a translation key in the current language; ADefaut, its default-language text, when the
// dictionary has none (a base is never given an article of empty label for want of a dictionary).
std::string TexteTraduitSinon(const std::string& ACle, std::string_view ADefaut);

}  // namespace nv
