// The cliques of class parts, computed by extending sets of parts one part at a time.
#include "engine/placement/cliques_parties.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

// The four mappings are emptied together because they cross-reference one another by clique
// number: a number left in `CliquesDeClasse` or `CliquesDePartie` would point to a clique that
// `StockageListesParties` no longer holds.
void TStockageCliques::Initialiser() {
  StockageListesParties.Vider();
  StockageNumeroClasse.Vider();
  CliquesDeClasse.Vider();
  CliquesDePartie.Vider();
}

TStockageCliques& StockageCliques(TBaseXiZYV& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TStockageCliques>();
}

bool TClique::Existe(TBaseXiZYV& ABase, uint32_t ANumero) {
  return StockageCliques(ABase).StockageListesParties.CleEstPresente(ANumero);
}

TypeClique TClique::Get(TBaseXiZYV& ABase, uint32_t ANumeroClique) {
  const TStockageCliques& s = StockageCliques(ABase);
  // One presence test covers both reads below, since the two mappings keyed by clique number are
  // filled and emptied side by side.
  if (!s.StockageListesParties.CleEstPresente(ANumeroClique)) return {};
  return {s.StockageNumeroClasse.GetValeur(ANumeroClique), s.StockageListesParties.GetValeur(ANumeroClique)};
}

// A missing entry is what triggers the computation, so a stored entry is returned as it stands.
// The entry may still be missing after the computation, when the class has no part.
EnsembleCardinal TClique::ListeCliquesDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse) {
  if (!StockageCliques(ABase).CliquesDeClasse.CleEstPresente(ANumeroClasse)) CalculerCliques(ABase, ANumeroClasse);
  return StockageCliques(ABase).CliquesDeClasse.GetValeur(ANumeroClasse);
}

EnsembleCardinal TClique::ListeCliquesDePartie(TBaseXiZYV& ABase, uint32_t ANumeroPartie) {
  if (!ABase.FPartieDeClasse) return {};
  // The part's record is needed for its class, since cliques are computed for a whole class. One
  // computation thus also fills the entries of the part's sisters.
  const auto* partie = ABase.FPartieDeClasse->GetArticle(ANumeroPartie);
  if (!partie) return {};
  if (!StockageCliques(ABase).CliquesDePartie.CleEstPresente(ANumeroPartie))
    CalculerCliques(ABase, partie->FContenu.NumeroClasse);
  return StockageCliques(ABase).CliquesDePartie.GetValeur(ANumeroPartie);
}

namespace {

using TParties = std::vector<uint32_t>;  // ascending

// The binary search needs ascending lists. The lists in `Liees` are copied out of a `std::set`,
// and the candidate sets grow by sorted insertion.
bool Contient(const TParties& AParties, uint32_t APartie) {
  return std::binary_search(AParties.begin(), AParties.end(), APartie);
}

// The parts of the class in the order of the class index, and for each the other parts of the class it
// is linked to, whichever way the link record names them.
struct TLiensClasse {
  TParties Parties;
  std::map<uint32_t, TParties> Liees;

  TLiensClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse) {
    if (!ABase.FPartieDeClasse) return;
    Parties = ABase.FPartieDeClasse->NumerosArticlesDeClasseNumero(ANumeroClasse);
    // Used to drop links towards parts of other classes: they have no key in `Liees`, so `at`
    // would throw on them.
    const std::set<uint32_t> deLaClasse(Parties.begin(), Parties.end());
    for (uint32_t p : Parties) {
      std::set<uint32_t> liees;
      if (ABase.FRelationPartiesDeClasse) {
        // Reading both directions makes the relation symmetric: a record naming 4 then 7 puts 7 in
        // the list of 4 and 4 in the list of 7.
        for (uint32_t q : ABase.FRelationPartiesDeClasse->NumerosPartie2sDePartie1Numero(p)) liees.insert(q);
        for (uint32_t q : ABase.FRelationPartiesDeClasse->NumerosPartie1sDePartie2Numero(p)) liees.insert(q);
      }
      // The entry is created even for a part without links, so `at` in `CalculerCliques` finds a
      // list for each part of the class.
      TParties& l = Liees[p];
      for (uint32_t q : liees)
        if (q != p && deLaClasse.count(q) != 0) l.push_back(q);
    }
  }
};

// A numbered list of sets of parts that holds each set once, in the order of their first addition.
struct TListeEnsembles {
  std::vector<TParties> Ensembles;
  std::set<TParties> Presents;
  // The same set is reached by several paths, {1,2} from {1} and from {2}; only the first arrival
  // is listed.
  void Ajouter(const TParties& AEnsemble) {
    if (Presents.insert(AEnsemble).second) Ensembles.push_back(AEnsemble);
  }
};

}  // namespace

// Works level by level: in round n the candidates have n parts each, and one that cannot grow is
// maximal. With parts 1 to 4 and links 1-2, 1-3, 2-3 and 3-4, round two finds {3,4} maximal and
// round three {1,2,3}, so in an empty store they are numbered 0 and 1 in that order.
void TClique::CalculerCliques(TBaseXiZYV& ABase, uint32_t ANumeroClasse) {
  const TLiensClasse liens(ABase, ANumeroClasse);
  TListeEnsembles candidats, maximales;
  for (uint32_t p : liens.Parties) candidats.Ajouter({p});
  while (!candidats.Ensembles.empty()) {
    TListeEnsembles suivants;
    for (const TParties& c : candidats.Ensembles) {
      // A part that fits must be linked to all members, so the neighbours of the members are
      // enough to try.
      std::set<uint32_t> extensions;
      for (uint32_t p : c)
        for (uint32_t q : liens.Liees.at(p))
          if (!Contient(c, q)) extensions.insert(q);
      bool etendu = false;
      for (uint32_t q : extensions) {
        const TParties& lieesQ = liens.Liees.at(q);
        bool toutesLiees = true;
        for (uint32_t p : c) toutesLiees = toutesLiees && Contient(lieesQ, p);
        if (!toutesLiees) continue;
        TParties n = c;
        // Sorted insertion gives one set one form, without which `TListeEnsembles` would not
        // recognise duplicates.
        n.insert(std::upper_bound(n.begin(), n.end(), q), q);
        suivants.Ajouter(n);
        etendu = true;
      }
      if (!etendu) maximales.Ajouter(c);
    }
    candidats = std::move(suivants);
  }

  TStockageCliques& s = StockageCliques(ABase);
  // The class's former cliques leave the store with their parts' entries.
  std::set<uint32_t> anciennesParties;
  const EnsembleCardinal anciennes = s.CliquesDeClasse.GetValeur(ANumeroClasse);
  for (int32_t i = 0; i < anciennes.Count(); ++i) {
    const uint32_t q = anciennes.GetItem(i);
    const EnsembleCardinal parties = s.StockageListesParties.GetValeur(q);
    // The parts come from the stored cliques, not from the present class index, so a part that has
    // since left the class loses its entry too.
    for (int32_t j = 0; j < parties.Count(); ++j) anciennesParties.insert(parties.GetItem(j));
    s.StockageListesParties.Supprimer(q);
    s.StockageNumeroClasse.Supprimer(q);
  }
  s.CliquesDeClasse.Supprimer(ANumeroClasse);
  for (uint32_t p : anciennesParties) s.CliquesDePartie.Supprimer(p);

  // The search starts from 0 after the removals, so the class's former numbers can serve again. If
  // the class held 0 and 1 and another class holds 2, three new cliques get 0, 1 and 3.
  uint32_t libre = 0;
  for (const TParties& m : maximales.Ensembles) {
    while (s.StockageListesParties.CleEstPresente(libre)) ++libre;
    EnsembleCardinal parties;
    parties.AddValues(m);
    s.StockageListesParties.SetValeur(libre, parties);
    s.StockageNumeroClasse.SetValeur(libre, ANumeroClasse);
    s.CliquesDeClasse.AjouterValeur(ANumeroClasse, libre);
    for (uint32_t p : m) s.CliquesDePartie.AjouterValeur(p, libre);
  }
}

void TClique::CalculerToutesLesCliques(TBaseXiZYV& ABase) { StockageCliques(ABase).Initialiser(); }

}  // namespace nv
