/*
 * Keeps a table's articles in key order, using two lists: FArticlesTries holds the placed articles
 * by rank, starting at 1, and FArticlesATrier those still waiting. Changes usually only queue an
 * article, and the searches place the waiting ones before they read a rank. An index with a
 * uniqueness rule places at once when valid, so that a duplicate is refused at the change itself.
 * Equal keys stand in ascending article index, which makes the order total and lets one placed
 * article be found by binary search. That search reads the current field values, so an article
 * must be taken out before its key changes, or moved by ReplacerArticle afterwards.
 */
#include "exchange/objectdb/index.h"

#include <algorithm>

namespace nv {

TIndex::TIndex(const std::string& ANom, TTableDesChamps* ATable, const std::vector<TypeDefinitionChampIndex>& AChamps,
               TypeRegleUniciteIndex ARegleUnicite)
    : FNom(ANom), FTable(ATable), FArticlesTries(512), FArticlesATrier(512) {
  // Without a table the index stays empty, with no key fields and no uniqueness rule.
  if (!ATable) return;
  FRegleUnicite = ARegleUnicite;
  for (const TypeDefinitionChampIndex& d : AChamps) {
    FChamps.push_back({ATable->Champ(d.NumeroChamp), d.NumeroChamp, d.Direction, d.ModeComparaison});
    // The set covers field numbers 0 to 255. A number outside that range still takes part in the
    // key but cannot be recorded here.
    if (d.NumeroChamp >= 0 && d.NumeroChamp <= 255) FChampsConcernes.set(static_cast<size_t>(d.NumeroChamp));
  }
  const TGestionnaireIndicesExternes& gestionnaire = ATable->GestionnaireIndices();
  const int32_t n = gestionnaire.NombreIndicesUtilises();
  // Positions run without gaps while article indices may have some: with highest index 4 and
  // indices 1 and 3 free, positions 0, 1 and 2 give articles 0, 2 and 4.
  for (int32_t position = 0; position < n; ++position) {
    int32_t indice = 0;
    if (gestionnaire.IndiceInterneEnIndiceExterne(position, indice))
      FArticlesATrier.AjouterUnIndice(static_cast<uint32_t>(indice));
  }
  // With a uniqueness rule the existing articles are placed now. Otherwise they wait until the
  // first search.
  if (FRegleUnicite != ruiSansRegle) IndexerArticlesATrier();
}

TIndex::~TIndex() {
  FEtat = EI_Detruite;
  FChamps.clear();
}

void TIndex::SetEtat(TypeEtatInstance AValeur) {
  if (AValeur == FEtat) return;
  // Leaving the loading state is when the uniqueness of the loaded articles gets checked. A
  // duplicate puts the loading state back, so a caller learns of the refusal by reading the state
  // again.
  if (FEtat == EI_EnChargement && AValeur == EI_Valide && FRegleUnicite != ruiSansRegle) {
    FEtat = EI_Valide;  // the placements below run as in the valid state
    if (!IndexerArticlesATrier()) {
      FEtat = EI_EnChargement;
      return;
    }
  }
  FEtat = AValeur;
}

// Only the two lists are copied. The key fields, table and rule stay those of this index, so the
// article indices must mean the same articles, in the same key order, in both tables.
void TIndex::Assign(TIndex* AIndexSrc) {
  if (!AIndexSrc || AIndexSrc == this) return;
  FArticlesTries.Assign(AIndexSrc->FArticlesTries);
  FArticlesATrier.Assign(AIndexSrc->FArticlesATrier);
}

void TIndex::Vider() {
  FArticlesTries.Vider();
  FArticlesATrier.Vider();
}

bool TIndex::ChampSurCleUnique(int32_t ANumeroChamp) const {
  return FRegleUnicite != ruiSansRegle && ANumeroChamp >= 0 && ANumeroChamp <= 255 &&
         FChampsConcernes.test(static_cast<size_t>(ANumeroChamp));
}

bool TIndex::ChampCleModifie(const TypeEnsembleChamps& AChampsModifies) const {
  return (FChampsConcernes & AChampsModifies).any();
}

// A missing table or field counts as not null, so it never earns the exemption given to null keys.
bool TIndex::ToutesValeursNulles(TTableDesChamps* ATable, TypeIndiceArticle AIndice) const {
  for (const TypeChampIndex& c : FChamps) {
    TCustomChamp* champ = ATable ? ATable->Champ(c.NumeroChamp) : nullptr;
    if (!champ || !champ->EstValeurNulle(AIndice)) return false;
  }
  return true;
}

// The first differing field decides. The direction only flips the sign: in a descending field, a
// result of 1 becomes -1. Zero means equal keys, and the callers then decide by article index.
int TIndex::ComparerIndices(TypeIndiceArticle a, TypeIndiceArticle b) const {
  for (const TypeChampIndex& c : FChamps) {
    const int r = c.Champ->ComparerValeurChamp(c.Champ, a, b, c.ModeComparaison, nullptr);
    if (r != 0) return c.Direction == dtTriDecroissant ? -r : r;
  }
  return 0;
}

// The searched article may belong to another table, in which case its fields are found by number
// in that table. The result has the sign of the searched key against article b.
int TIndex::ComparerCle(const TypeCleRecherche& AArticle, TypeIndiceArticle b) const {
  for (const TypeChampIndex& c : FChamps) {
    TCustomChamp* source = AArticle.Table == FTable ? c.Champ : AArticle.Table->Champ(c.NumeroChamp);
    const int r = c.Champ->ComparerValeurChamp(source, AArticle.Indice, b, c.ModeComparaison, nullptr);
    if (r != 0) return c.Direction == dtTriDecroissant ? -r : r;
  }
  return 0;
}

// Same order as ComparerCle, with the source fields already looked up. ASources must run parallel
// to FChamps, one entry per key field.
int TIndex::ComparerSources(const std::vector<TCustomChamp*>& ASources, TypeIndiceArticle AIndice,
                            TypeIndiceArticle b) const {
  for (size_t k = 0; k < FChamps.size(); ++k) {
    const TypeChampIndex& c = FChamps[k];
    const int r = c.Champ->ComparerValeurChamp(ASources[k], AIndice, b, c.ModeComparaison, nullptr);
    if (r != 0) return c.Direction == dtTriDecroissant ? -r : r;
  }
  return 0;
}

// A change that touches no key field cannot create a duplicate, so the search is skipped.
// Otherwise the search places waiting articles and updates the remembered rank of the searched
// article, if it has one.
bool TIndex::EstUnDoublon(const TypeCleRecherche& AArticle, const TypeEnsembleChamps& AChampsModifies) {
  if (FRegleUnicite == ruiSansRegle || !ChampCleModifie(AChampsModifies)) return false;
  TypeRangArticle rang = 0;
  bool doublon = false;
  ChercherArticle(AArticle, rang, doublon);
  // Under this rule several articles may share a key whose fields are all null; one field with a
  // value is enough to make the duplicate count.
  if (doublon && FRegleUnicite == ruiCleUniqueSiNonNulle && ToutesValeursNulles(AArticle.Table, AArticle.Indice))
    return false;
  return doublon;
}

// Gives the rank of a placed article, or else the rank at which it would be inserted, from 1 to n
// + 1. The flag reports another article with the same key met on the way.
void TIndex::ChercherRangIndice(TypeIndiceArticle AIndice, TypeRangArticle& ARang, bool& ATrouve,
                                bool& AEstDoublon) const {
  ATrouve = false;
  AEstDoublon = false;
  const uint32_t n = static_cast<uint32_t>(FArticlesTries.NombreElements());
  // The fast path of loads in key order: a key above the last one goes after it.
  if (n > 0) {
    const TypeIndiceArticle dernier = Trie(static_cast<TypeRangArticle>(n));
    if (dernier != AIndice) {
      const int r = ComparerIndices(AIndice, dernier);
      // An equal key also goes last when its article index is higher, but is still reported as a
      // duplicate. If the article is itself the last one, the general search finds it.
      if (r > 0 || (r == 0 && dernier < AIndice)) {
        AEstDoublon = r == 0;
        ARang = static_cast<TypeRangArticle>(n + 1);
        return;
      }
    }
  }
  // Both bounds are exclusive: rank 0 stands before the first article and n + 1 after the last.
  // Neither is read, and the loop ends when they are adjacent, leaving the insertion rank in haut.
  uint32_t bas = 0;
  uint32_t haut = n + 1;
  while (bas + 1 < haut) {
    const uint32_t milieu = (bas + haut) / 2;
    const TypeIndiceArticle b = Trie(static_cast<TypeRangArticle>(milieu));
    if (b == AIndice) {
      ARang = static_cast<TypeRangArticle>(milieu);
      ATrouve = true;
      return;
    }
    const int r = ComparerIndices(AIndice, b);
    if (r < 0) {
      haut = milieu;
    } else if (r > 0) {
      bas = milieu;
    } else {
      // The search goes on by article index to find the exact place. An equal key cannot be
      // missed, since the articles on either side of the final place have both been compared.
      AEstDoublon = true;
      if (b < AIndice)
        bas = milieu;
      else
        haut = milieu;
    }
  }
  ARang = static_cast<TypeRangArticle>(haut);
}

// Returns false only when a uniqueness rule refuses the article. Being queued, or having nothing
// to do, counts as success.
bool TIndex::IndexerArticle(TypeIndiceArticle AIndice, const TypeEnsembleChamps& AChampsModifies, bool ANouvelArticle,
                            bool AForcer) {
  const bool cleModifiee = ANouvelArticle || ChampCleModifie(AChampsModifies);
  if (FEtat != EI_Valide && !AForcer) {
    // A change that leaves the key alone leaves the article where it is: queued again, it would stand
    // in both lists and be placed twice.
    if (FEtat == EI_EnChargement && cleModifiee) FArticlesATrier.AjouterUnIndice(static_cast<uint32_t>(AIndice));
    return true;
  }
  // Forced placement serves the emptying of the waiting list and ignores the state of the index.
  // Without it, only a uniqueness rule with a changed key needs an immediate answer, and other
  // changes are queued.
  const bool maintenant = AForcer || (FRegleUnicite != ruiSansRegle && cleModifiee);
  if (!maintenant) {
    if (cleModifiee) FArticlesATrier.AjouterUnIndice(static_cast<uint32_t>(AIndice));
    return true;
  }
  TypeRangArticle rang = 0;
  bool trouve = false;
  bool doublon = false;
  ChercherRangIndice(AIndice, rang, trouve, doublon);
  if (trouve) {
    // Already placed: only its pending entry goes.
    FArticlesATrier.SupprimerUnIndice(static_cast<uint32_t>(AIndice));
    return true;
  }
  // A refused article is not placed, and any waiting entry it has stays. An all-null key passes
  // under the rule that exempts it.
  if (FRegleUnicite != ruiSansRegle && doublon &&
      !(FRegleUnicite == ruiCleUniqueSiNonNulle && ToutesValeursNulles(FTable, AIndice)))
    return false;
  FArticlesTries.AjouterEnIemePosition(static_cast<uint32_t>(AIndice), static_cast<uint32_t>(rang));
  FArticlesATrier.SupprimerUnIndice(static_cast<uint32_t>(AIndice));
  return true;
}

// Sorts the waiting articles, merges them with the placed ones and rebuilds the placed list. Each
// list is traversed once in the merge, instead of one search and one insertion per article.
bool TIndex::PlacerEnBloc() {
  const auto nouveaux = FArticlesATrier.Items();
  std::vector<uint32_t> places(nouveaux.begin(), nouveaux.end());
  // The article index settles ties because std::sort does not keep equal elements in their order.
  std::sort(places.begin(), places.end(), [&](uint32_t a, uint32_t b) {
    const int r = ComparerIndices(static_cast<TypeIndiceArticle>(a), static_cast<TypeIndiceArticle>(b));
    return r < 0 || (r == 0 && a < b);
  });
  const auto tries = FArticlesTries.Items();
  std::vector<uint32_t> fusion;
  fusion.reserve(tries.size() + places.size());
  size_t i = 0;
  size_t j = 0;
  while (i < tries.size() || j < places.size()) {
    if (j == places.size()) {
      fusion.push_back(tries[i++]);
      continue;
    }
    if (i == tries.size()) {
      fusion.push_back(places[j++]);
      continue;
    }
    // Equal keys follow the article index across the two lists too: waiting article 7 against
    // placed article 3 takes 3 first.
    const int r = ComparerIndices(static_cast<TypeIndiceArticle>(places[j]), static_cast<TypeIndiceArticle>(tries[i]));
    fusion.push_back(r < 0 || (r == 0 && places[j] < tries[i]) ? places[j++] : tries[i++]);
  }
  // Equal keys are neighbours in the merged order, so comparing each article with the one before
  // it finds every duplicate. The refusal comes before either list is modified.
  if (FRegleUnicite != ruiSansRegle) {
    // A duplicated key: the placements one by one decide which articles stay pending.
    for (size_t k = 1; k < fusion.size(); ++k) {
      const auto a = static_cast<TypeIndiceArticle>(fusion[k - 1]);
      const auto b = static_cast<TypeIndiceArticle>(fusion[k]);
      if (ComparerIndices(a, b) == 0 && !(FRegleUnicite == ruiCleUniqueSiNonNulle && ToutesValeursNulles(FTable, a) &&
                                          ToutesValeursNulles(FTable, b)))
        return false;
    }
  }
  FArticlesTries.Vider();
  // Ranks start at 1, so element 0 of the merge goes to rank 1 and each article is appended at the
  // end.
  for (size_t k = 0; k < fusion.size(); ++k)
    FArticlesTries.AjouterEnIemePosition(fusion[k], static_cast<uint32_t>(k + 1));
  FArticlesATrier.Vider();
  return true;
}

bool TIndex::IndexerArticlesATrier() {
  // Many pending articles are sorted and merged at once; the result is the one the placements one by
  // one would give (equal keys by article index), which still run when a unique key is duplicated.
  if (FArticlesATrier.NombreElements() > SeuilPlacementEnBloc && PlacerEnBloc()) return true;
  // Each success removes the article from the waiting list, so the first entry is a new one each
  // time and the loop ends. A refused duplicate stops it, leaving that article and the others
  // still waiting.
  while (FArticlesATrier.NombreElements() > 0) {
    const auto indice = static_cast<TypeIndiceArticle>(FArticlesATrier.GetIeme(1));
    if (!IndexerArticle(indice, TypeEnsembleChamps{}, false, true)) return false;
  }
  return true;
}

// For a key change, call this before the new values are written, as the placed article is searched
// by its current key. It is then queued to be placed again under the new one.
void TIndex::DesindexerArticle(TypeIndiceArticle AIndice, const TypeEnsembleChamps& AChampsModifies,
                               bool APourSuppression) {
  if (!APourSuppression && !ChampCleModifie(AChampsModifies)) return;
  uint32_t position = 0;
  // A waiting article has no rank. It is dropped on deletion and simply goes on waiting on a key
  // change.
  if (!FArticlesATrier.TrouverIndice(static_cast<uint32_t>(AIndice), position)) {
    const TypeRangArticle rang = ChercherRangArticle(AIndice);
    // A rank one past the end means the article was not found, so there is nothing to remove.
    if (rang <= FArticlesTries.NombreElements()) FArticlesTries.SupprimerIemeElement(static_cast<uint32_t>(rang));
    if (!APourSuppression) FArticlesATrier.AjouterUnIndice(static_cast<uint32_t>(AIndice));
  } else if (APourSuppression) {
    FArticlesATrier.SupprimerIemeElement(position);
  }
}

// Three outcomes: rrExact with the rank of an equal key, rrSuivant with the rank of the first
// greater key, or rrPasTrouve with AucunArticle when no key is equal or greater. The duplicate
// flag concerns an article other than the original of the searched one.
TypeResultatRecherche TIndex::ChercherArticle(const TypeCleRecherche& AArticle, TypeRangArticle& ARangTrouve,
                                              bool& AEstDoublon) {
  IndexerArticlesATrier();
  ARangTrouve = AucunArticle;
  AEstDoublon = false;
  TypeResultatRecherche resultat = rrPasTrouve;
  const int32_t n = FArticlesTries.NombreElements();
  const TypeReferenceArticle& original = AArticle.Original;
  const bool estDeCetteTable = original.TableArticle == FTable && original.IndiceArticle != AucunArticle;
  // A missing remembered rank becomes 0, which is no rank, so the full search runs.
  const TypeRangArticle dernierRang = AArticle.DernierRang ? *AArticle.DernierRang : 0;
  // The remembered rank counts only for an article of this index's table: a model of another table may
  // carry an index that designates some other article here.
  if (estDeCetteTable && dernierRang >= 1 && dernierRang <= n && Trie(dernierRang) == original.IndiceArticle &&
      ComparerCle(AArticle, original.IndiceArticle) == 0) {
    ARangTrouve = dernierRang;
    resultat = rrExact;
  } else {
    // The searched article's fields, found once for the whole search.
    FSources.clear();
    for (const TypeChampIndex& c : FChamps)
      FSources.push_back(AArticle.Table == FTable ? c.Champ : AArticle.Table->Champ(c.NumeroChamp));
    int32_t bas = 0;
    int32_t haut = n + 1;
    // A key above the last one (articles made in key order, as a reading makes them): no search, as the
    // search would find no article at or after it.
    if (n > 0) {
      const TypeIndiceArticle dernier = Trie(n);
      // With bas at n and haut at n + 1 the loop below does not run, and the result is the one for
      // a key past the end.
      if (!(estDeCetteTable && dernier == original.IndiceArticle) &&
          ComparerSources(FSources, AArticle.Indice, dernier) > 0)
        bas = n;
    }
    while (bas + 1 < haut) {
      const int32_t milieu = (bas + haut) / 2;
      const TypeIndiceArticle b = Trie(milieu);
      const int r = ComparerSources(FSources, AArticle.Indice, b);
      // Meeting the article's own original with the same key ends the search: it is the article
      // sought, not a duplicate.
      if (estDeCetteTable && b == original.IndiceArticle && r == 0) {
        haut = milieu;
        resultat = rrExact;
        ARangTrouve = milieu;
        break;
      }
      if (r < 0) {
        haut = milieu;
      } else if (r > 0) {
        bas = milieu;
      } else {
        // After an equal key the search continues to the left, so it ends on the first of them.
        // With keys 10, 20, 20, 30, searching 20 hits rank 2, then sees 10 at rank 1 and keeps
        // rank 2.
        AEstDoublon = true;
        resultat = rrExact;
        haut = milieu;
        ARangTrouve = milieu;
      }
    }
    // No equal key was met, so haut is the first greater one: with keys 10, 20, 20, 30, searching
    // 25 gives rank 4 and rrSuivant.
    if (ARangTrouve == AucunArticle) ARangTrouve = haut;
    if (ARangTrouve > n)
      ARangTrouve = AucunArticle;
    else if (resultat != rrExact)
      resultat = rrSuivant;
  }
  // Remembered so that the next search for the same article can try this rank first.
  if (AArticle.DernierRang) *AArticle.DernierRang = ARangTrouve;
  return resultat;
}

// An article that is not placed gives the count plus one, not AucunArticle, so callers test the
// result against the count.
TypeRangArticle TIndex::ChercherRangArticle(TypeIndiceArticle AIndiceArticle) {
  IndexerArticlesATrier();
  TypeRangArticle rang = 0;
  bool trouve = false;
  bool doublon = false;
  ChercherRangIndice(AIndiceArticle, rang, trouve, doublon);
  return trouve ? rang : FArticlesTries.NombreElements() + 1;
}

// Moves a placed article whose key has just changed, given the rank it had before. False means
// nothing was done: the index has a uniqueness rule, or the rank is out of range or holds another
// article.
bool TIndex::ReplacerArticle(TypeIndiceArticle AIndice, TypeRangArticle ARang) {
  const int32_t n = FArticlesTries.NombreElements();
  if (FRegleUnicite != ruiSansRegle || ARang < 1 || ARang > n || Trie(ARang) != AIndice) return false;
  // Whether the moved article goes before b: equal keys in ascending article index.
  auto avant = [this, AIndice](TypeIndiceArticle b) {
    const int r = ComparerIndices(AIndice, b);
    return r < 0 || (r == 0 && AIndice < b);
  };
  // Still between its neighbours (the usual case): nothing moves.
  if ((ARang == 1 || !avant(Trie(ARang - 1))) && (ARang == n || avant(Trie(ARang + 1)))) return true;
  // Its rank among the others, its own place left out: rank k of the others is rank k below ARang, k + 1
  // from it on.
  int32_t bas = 0;
  // Only n - 1 other articles are searched, so n is the exclusive upper bound. With n = 5 and the
  // article at rank 2, the others' ranks 1 to 4 are read at 1, 3, 4 and 5.
  int32_t haut = n;
  while (bas + 1 < haut) {
    const int32_t milieu = (bas + haut) / 2;
    if (avant(Trie(milieu < ARang ? milieu : milieu + 1)))
      haut = milieu;
    else
      bas = milieu;
  }
  if (haut == ARang) return true;
  // Its new place first, then its old one, so that the count passes no page boundary (the array would
  // give a page back and take it again), except when the storage is full: then the old place goes first.
  const auto ancien = static_cast<uint32_t>(ARang);
  const auto nouveau = static_cast<uint32_t>(haut);
  // With the old place removed first, the new rank applies as it is, since it was counted without
  // the article.
  if (FArticlesTries.NombreElements() == FArticlesTries.NombreMaxElements()) {
    FArticlesTries.SupprimerIemeElement(ancien);
    FArticlesTries.AjouterEnIemePosition(static_cast<uint32_t>(AIndice), nouveau);
  } else if (nouveau < ancien) {
    // Inserting before the old place pushes that place up by one, hence the removal at ancien + 1.
    FArticlesTries.AjouterEnIemePosition(static_cast<uint32_t>(AIndice), nouveau);
    FArticlesTries.SupprimerIemeElement(ancien + 1);
  } else {
    // Inserting after the old place must count it: moving from rank 2 to rank 4 inserts at 5, and
    // removing rank 2 then brings the article down to 4.
    FArticlesTries.AjouterEnIemePosition(static_cast<uint32_t>(AIndice), nouveau + 1);
    FArticlesTries.SupprimerIemeElement(ancien);
  }
  return true;
}

TypeIndiceArticle TIndex::ChercherIndiceArticle(TypeRangArticle ARangArticle) {
  IndexerArticlesATrier();
  // The range is tested after the waiting articles are placed, since placing them raises the
  // count.
  if (ARangArticle < 1 || ARangArticle > FArticlesTries.NombreElements()) return AucunArticle;
  return Trie(ARangArticle);
}

// Copies the order into a list of references, rank by rank, so later changes to the index do not
// reorder it. The creation argument is at least 1, even for an empty index.
TListeArticles* TIndex::ChercherListeArticles() {
  IndexerArticlesATrier();
  const int32_t n = FArticlesTries.NombreElements();
  auto* liste = Creer<TListeArticles>(std::max<int32_t>(n, 1));
  liste->References().SetTaille(n);
  for (int32_t rang = 1; rang <= n; ++rang) liste->Ajouter({Trie(rang), FTable});
  return liste;
}

std::string TIndex::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!TraceActive()) return std::string();
  TCustomTraceur* t = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  std::string r = TCustomTracable::TracerAttributs(t);
  r += t->TracerAttribut("Nom", FNom);
  r += t->TracerAttribut("Etat", TChaineType::StrEtatInstance(FEtat));
  r += t->TracerAttribut("Table de classe", FTable ? FTable->ClasseArticle()->Nom : "");
  r += t->TracerAttribut("RegleUnicite", TChaineType::StrRegleUniciteIndex(FRegleUnicite));
  r += t->TracerAttribut("NombreChamps", std::to_string(NombreChamps()));
  r += t->TracerAttribut("ChampsConcernes", TChaineType::StrNumerosChamp(FChampsConcernes));
  // Both counts are read without placing the waiting articles, so tracing shows the index as it
  // stands.
  r += t->TracerAttribut("Nombre articles triés", std::to_string(FArticlesTries.NombreElements()));
  r += t->TracerAttribut("Nombre articles à trier", std::to_string(FArticlesATrier.NombreElements()));
  return r;
}

std::string TIndex::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  return TCustomTracable::TraceInstance(&FArticlesTries, AComplet, ATraceur) +
         TCustomTracable::TraceInstance(&FArticlesATrier, AComplet, ATraceur);
}

}  // namespace nv
