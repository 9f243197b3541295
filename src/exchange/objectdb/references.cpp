/*
 * Keeps each reference field in step with its optional index, finds the articles that hold a given
 * reference, and applies the deletion rules to them. Writes go through EcrireValeur, which updates
 * value and index together; searches use the index when there is one and otherwise scan the table.
 * A deletion has two stages: ErreurSuppressionImpossible explores the referencing articles
 * recursively without changing them, then DetruireReferencants redirects or deletes them. Both
 * rely on the shared list of articles in progress, filled by TSuppressionEnCours, to stop at
 * cycles of references.
 */
#include "exchange/objectdb/references.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exchange/objectdb/referentiel.h"
#include "exchange/objectdb/table.h"

namespace nv {

namespace {

// The articles under test or under deletion while a deletion runs (main thread only).
std::vector<TypeReferenceArticle>& ArticlesEnCours() {
  // One list for the whole program, in which a reference may appear several times when guards are
  // nested.
  static std::vector<TypeReferenceArticle> enCours;
  return enCours;
}

bool EstEnCours(const TypeReferenceArticle& AReference) {
  const auto& enCours = ArticlesEnCours();
  return std::find(enCours.begin(), enCours.end(), AReference) != enCours.end();
}

TTable* TableDe(const TypeReferenceArticle& AReference) {
  // varies: a reference's table is any table of the referential.
  return ConversionDynamique<TTable>(AReference.TableArticle);
}

}  // namespace

// --- TChampReference -----------------------------------------------------------------------------

TChampReference::TChampReference(const std::string& ANom, TTableDesChamps* ATable,
                                 TGestionnaireIndicesExternes* AGestionnaire, TypeClasseArticle AClasseReferencee,
                                 bool AAvecReferencesVides, TypeRegleSuppressionReference ARegleSuppressionReference,
                                 bool AAvecIndexation)
    : _CHAMP_TChampReference(ANom, ATable, AGestionnaire, false),
      FClasseReferencee(AClasseReferencee),
      FAvecReferencesVides(AAvecReferencesVides),
      FRegleSuppressionReference(ARegleSuppressionReference) {
  // Without a referenced class the field is not declared to the referential; FDeclare lets the
  // destructor withdraw exactly what was declared.
  if (FClasseReferencee) {
    TReferentiel::DeclarerReferencant(this, FClasseReferencee);
    FDeclare = true;
  }
  // Created once the base is built, because the index reads the field's table and number. Without
  // it, searches compare the articles one by one.
  if (AAvecIndexation) FIndexReferences = Creer<TIndexReferences>(this);
}

TChampReference::~TChampReference() {
  if (FDeclare) TReferentiel::EnleverReferencant(this, FClasseReferencee);
  delete FIndexReferences;
}

bool TChampReference::IndexerChamp(TypeIndiceArticle AIndiceArticle) {
  if (!FIndexReferences) return true;
  // Where null references are not accepted, an article holding one is left out of the index and
  // the answer is false; without an index there is nothing to do and the answer is true.
  if (!FAvecReferencesVides && LireValeur(AIndiceArticle).TableArticle == nullptr) return false;
  return FIndexReferences->IndexerArticle(AIndiceArticle, {}, false, true);
}

void TChampReference::DesindexerChamp(TypeIndiceArticle AIndiceArticle, bool APourSuppression) {
  if (FIndexReferences) FIndexReferences->DesindexerArticle(AIndiceArticle, {}, APourSuppression);
}

void TChampReference::Vider() {
  _CHAMP_TChampReference::Vider();
  if (FIndexReferences) FIndexReferences->Vider();
}

void TChampReference::Assign(TCustomChamp* AChampSrc) {
  _CHAMP_TChampReference::Assign(AChampSrc);
  if (!FIndexReferences) return;
  // The index is ordered by the values just replaced, so it is emptied and filled again rather
  // than adjusted.
  FIndexReferences->Vider();
  const TGestionnaireIndicesExternes& gestionnaire = Table()->GestionnaireIndices();
  const int32_t n = gestionnaire.NombreIndicesUtilises();
  for (int32_t position = 0; position < n; ++position) {
    int32_t indice = 0;
    // Used positions run without gaps while article indices may not, so each position is converted
    // before indexing.
    if (gestionnaire.IndiceInterneEnIndiceExterne(position, indice)) IndexerChamp(indice);
  }
}

// Chooses the least work that keeps the index right: nothing for an equal value, a move for a
// sorted article, a plain insertion for one the index does not hold, and otherwise removal, write
// and insertion.
void TChampReference::EcrireValeur(TypeIndiceArticle AIndice, const TypeReferenceArticle& AValeur) {
  // The same reference: the index already holds the article as it should (a released copy's null ones).
  int32_t position = 0;
  // A position past the stored elements means that no value was written yet, so there is nothing
  // to compare.
  if (FIndexReferences && Position(AIndice, position) && position < Tableau().GetNombreElements() &&
      Tableau().Valeur(position) == AValeur)
    return;
  // An indexed article that stays in the index moves within it, from the rank of its old value.
  if (FIndexReferences && (FAvecReferencesVides || AValeur.TableArticle)) {
    // Looked up before the write, while the stored value still agrees with the order of the index.
    // Sorted ranks run from 1 to NombreArticlesTries, so with 10 sorted articles a rank of 11
    // means not sorted.
    const TypeRangArticle rang = FIndexReferences->ChercherRangArticle(AIndice);
    if (rang <= FIndexReferences->NombreArticlesTries()) {
      _CHAMP_TChampReference::EcrireValeur(AIndice, AValeur);
      // The rank was just found and a reference index has no rule: the move takes place.
      FIndexReferences->ReplacerArticle(AIndice, rang);
      return;
    }
    // Neither sorted nor pending: in no list, nothing to take out.
    if (FIndexReferences->NombreArticlesATrier() == 0) {
      _CHAMP_TChampReference::EcrireValeur(AIndice, AValeur);
      IndexerChamp(AIndice);
      return;
    }
  }
  // Reached by articles possibly waiting to be sorted, and by those that receive null where nulls
  // are not indexed: these are taken out, written, and IndexerChamp then declines them. The
  // removal precedes the write because the index orders articles by the stored value.
  DesindexerChamp(AIndice, true);
  _CHAMP_TChampReference::EcrireValeur(AIndice, AValeur);
  IndexerChamp(AIndice);
}

void TChampReference::AffecterValeurNouvelArticle(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc,
                                                  TypeIndiceArticle AIndiceDest) {
  // A field of another type: the typed write refuses it.
  if (!AChamp || !AChamp->EstChampReference()) {
    AffecterValeurChamp(AChamp, AIndiceSrc, AIndiceDest);
    return;
  }
  // The destination is a new article, so the base write is called directly and nothing is taken
  // out of the index first.
  _CHAMP_TChampReference::EcrireValeur(AIndiceDest, AChamp->GetReference(AIndiceSrc));
  IndexerChamp(AIndiceDest);
  // Virtual fields whose path reads this field listen to this event to mark their cached values
  // stale.
  EventSurModificationChamp().Invoke(this);
}

void TChampReference::AffecterReference(TypeIndiceArticle AIndiceSrc, TTableDesChamps* ATableSrc,
                                        TypeIndiceArticle AIndiceDest) {
  const TypeReferenceArticle reference{AIndiceSrc, ATableSrc};
  // Whatever counts as null is stored in a single form, so that equality tests and the index treat
  // all nulls alike.
  EcrireValeur(AIndiceDest, EstReferenceNulle(reference) ? ReferenceArticleNulle : reference);
}

bool TChampReference::ReferenceValide(const TypeReferenceArticle& AReference) {
  if (FAvecReferencesVides) return true;
  if (!AReference.TableArticle) return false;
  if (FRegleSuppressionReference != RSR_ValeurParDefaut) return true;
  // Under the default value rule, a reference is accepted only if its table can supply a default
  // article, the one that would replace it on deletion.
  TTable* table = TableDe(AReference);
  return table && FClasseReferencee && FClasseReferencee->GetArticleParDefaut &&
         FClasseReferencee->GetArticleParDefaut(*table) != nullptr;
}

// Each turn finds one holder and writes null in it, then searches again, since the write changes
// the index. The loop ends because null no longer matches AReference, which therefore has to be
// non-null. True when at least one holder was changed.
bool TChampReference::Dereferencer(const TypeReferenceArticle& AReference) {
  bool retire = false;
  TypeIndiceArticle trouve = AucunArticle;
  for (;;) {
    if (FIndexReferences) {
      const std::vector<TypeIndiceArticle> indices = FIndexReferences->IndicesReferencants(AReference);
      trouve = indices.empty() ? AucunArticle : indices.front();
    } else if (!ChercherElement(AReference, trouve, AucunArticle, true)) {
      trouve = AucunArticle;
    }
    if (trouve == AucunArticle) return retire;
    EcrireValeur(trouve, ReferenceArticleNulle);
    retire = true;
  }
}

TListeArticles* TChampReference::ChercherReferencants(const TypeReferenceArticle& AReference,
                                                      TCustomFiltreArticle* AFiltre) {
  auto* liste = Creer<TListeArticles>(32);
  // The list is created temporary; clearing the flag leaves it to the caller to free.
  liste->SetEstTemporaire(false);
  std::vector<TypeIndiceArticle> indices;
  if (FIndexReferences) {
    indices = FIndexReferences->IndicesReferencants(AReference);
  } else {
    const TGestionnaireIndicesExternes& gestionnaire = Table()->GestionnaireIndices();
    const int32_t n = gestionnaire.NombreIndicesUtilises();
    for (int32_t position = 0; position < n; ++position) {
      int32_t indice = 0;
      if (gestionnaire.IndiceInterneEnIndiceExterne(position, indice) &&
          ComparerAvecValeur(AReference, indice, 0, nullptr) == 0)
        indices.push_back(indice);
    }
  }
  // The filter may write this field (a redirection): the articles are found first.
  for (TypeIndiceArticle indice : indices) {
    const TypeReferenceArticle referencant{indice, Table()};
    // The filter is aimed at the article before being asked, and is asked once for each one found,
    // so it may act on the article as well as choose.
    if (AFiltre) AFiltre->SetReferenceArticle(referencant);
    if (!AFiltre || AFiltre->SelectionnerArticle(this)) liste->Ajouter(referencant);
  }
  return liste;
}

// --- filters -------------------------------------------------------------------------------------

bool TCustomFiltreArticle::SelectionnerArticle(TChampReference*) { return true; }

// Keeps the articles that would be deleted in turn and those that forbid the deletion, the latter
// also raising a flag that stays up for the rest of the search. Articles under the default value
// rule are dropped: they will be redirected, not deleted.
bool TFiltreSuppressionReferencant::SelectionnerArticle(TChampReference* AChamp) {
  switch (AChamp->RegleSuppressionReference()) {
    case RSR_Suppression: return true;
    case RSR_SuppressionInterdite: FSuppressionImpossible = true; return true;
    case RSR_ValeurParDefaut: return false;
  }
  return false;
}

// Keeps only the articles to delete. Those under the default value rule are redirected here,
// during the search itself, so running this filter already modifies the base.
bool TFiltreDestructionReferencant::SelectionnerArticle(TChampReference* AChamp) {
  switch (AChamp->RegleSuppressionReference()) {
    case RSR_Suppression: return true;
    case RSR_SuppressionInterdite: return false;
    case RSR_ValeurParDefaut: {
      const TypeIndiceArticle indice = ReferenceArticle().IndiceArticle;
      // The table comes from the reference still stored, so it is read before the field is
      // rewritten.
      TTable* referencee = TableDe(AChamp->LireValeur(indice));
      TypeClasseArticle classe = AChamp->ClasseReferencee();
      TArticle* defaut =
          referencee && classe && classe->GetArticleParDefaut ? classe->GetArticleParDefaut(*referencee) : nullptr;
      // With no valid default article to point to, the reference becomes null.
      if (defaut && defaut->EstValide())
        AChamp->AffecterReference(defaut->IndiceArticle(), defaut->Table(), indice);
      else
        AChamp->EcrireValeur(indice, ReferenceArticleNulle);
      return false;
    }
  }
  return false;
}

// --- TIndexReferences ----------------------------------------------------------------------------

TIndexReferences::TIndexReferences(TChampReference* AChampReference)
    : TIndex(std::string(), AChampReference->Table(), {{AChampReference->NumeroChamp(), dtTriCroissant, 0}},
             ruiSansRegle),
      FChampReference(AChampReference) {
  FixerChampCle(0, AChampReference);
  Vider();
}

std::vector<TypeIndiceArticle> TIndexReferences::IndicesReferencants(const TypeReferenceArticle& AReference) {
  std::vector<TypeIndiceArticle> indices;
  // The search below covers the sorted ranks alone; articles still waiting would be missed.
  IndexerArticlesATrier();
  // The first rank whose reference is not below AReference.
  TypeRangArticle bas = 0;
  // Ranks start at 1, so 0 and n + 1 are bounds that are never read. For B in [A, A, B, B, C], the
  // bounds go from (0, 6) to (0, 3), (1, 3), then (2, 3): ranks 3 and 4 are collected and C at 5
  // ends the collection.
  TypeRangArticle haut = NombreArticlesTries() + 1;
  while (bas + 1 < haut) {
    const TypeRangArticle milieu = (bas + haut) / 2;
    // Positive when AReference sorts after the article's stored reference. Equality lowers the
    // upper bound, which leads to the first of several equal ones.
    if (FChampReference->ComparerAvecValeur(AReference, Trie(milieu), 0, nullptr) > 0)
      bas = milieu;
    else
      haut = milieu;
  }
  // When every stored reference is below AReference, haut is n + 1 and the result is empty.
  for (TypeRangArticle rang = haut; rang <= NombreArticlesTries(); ++rang) {
    const TypeIndiceArticle indice = Trie(rang);
    if (FChampReference->ComparerAvecValeur(AReference, indice, 0, nullptr) != 0) break;
    indices.push_back(indice);
  }
  // Gives ascending article indices, whatever order the index keeps among equal references.
  std::sort(indices.begin(), indices.end());
  return indices;
}

// --- the deletion rules --------------------------------------------------------------------------

TSuppressionEnCours::TSuppressionEnCours(const TypeReferenceArticle& AReference) : FReference(AReference) {
  ArticlesEnCours().push_back(AReference);
}

TSuppressionEnCours::~TSuppressionEnCours() {
  auto& enCours = ArticlesEnCours();
  // Searched from the end, so nested guards on the same reference each remove one entry, the
  // latest first, and the outer one remains in progress.
  auto position = std::find(enCours.rbegin(), enCours.rend(), FReference);
  // The base of a reverse iterator is one element further on, hence the step: in [A, B, A], the
  // last A is found at 2, its own base is 3, and that of the next is 2.
  if (position != enCours.rend()) enCours.erase(std::next(position).base());
}

bool EnCoursDeSuppression(const TypeReferenceArticle& AReference) { return EstEnCours(AReference); }

IPtr<IErreur> ErreurSuppressionImpossible(const TypeReferenceArticle& AReference) {
  TTable* table = TableDe(AReference);
  if (!table) return nullptr;
  // Held during the recursion: if A and B reference each other, testing A leads to B, which finds
  // A in progress and skips it, so the cycle alone refuses nothing.
  TSuppressionEnCours enCours(AReference);
  TFiltreSuppressionReferencant filtre;
  UniqueObjet<TListeArticles> referencants(TReferentiel::ChercherReferencants(AReference, &filtre, nullptr, true));
  IPtr<IErreur> sousErreur;
  // The first refusal is enough; the remaining referencing articles are not explored.
  for (int32_t i = 0; i < referencants->NombreElements() && !sousErreur; ++i) {
    const TypeReferenceArticle referencant = referencants->Reference(i);
    if (EstEnCours(referencant)) continue;
    sousErreur = ErreurSuppressionImpossible(referencant);
  }
  // Two grounds for refusal: an article that directly forbids the deletion, or one that would go
  // with this article but cannot itself be deleted.
  if (!filtre.SuppressionImpossible() && !sousErreur) return nullptr;
  IPtr<IErreur> erreur = NouvelleErreur(std::string("Suppression article Impossible : ") + table->ClasseArticle()->Nom);
  // Each level wraps the one below: if C forbids deleting B, and B would go with A, the error for
  // A contains the one for B.
  if (sousErreur) erreur->Add(IPtr<IResultat>(sousErreur.get()));
  return erreur;
}

// Articles that forbid the deletion are neither deleted nor reported here, so that refusal has to
// come from ErreurSuppressionImpossible beforehand. This function registers nothing in progress
// itself.
bool DetruireReferencants(const TypeReferenceArticle& AReference) {
  TFiltreDestructionReferencant filtre;
  UniqueObjet<TListeArticles> referencants(TReferentiel::ChercherReferencants(AReference, &filtre, nullptr, true));
  for (int32_t i = 0; i < referencants->NombreElements(); ++i) {
    const TypeReferenceArticle referencant = referencants->Reference(i);
    TTable* table = TableDe(referencant);
    // Validity is tested at each turn because an earlier deletion in this loop may have taken this
    // article with it. One in progress is already being handled further up.
    if (!table || EstEnCours(referencant) || !table->EstIndiceValide(referencant.IndiceArticle)) continue;
    // Stops at the first failure; the deletions and redirections already made are not undone here.
    if (!table->SupprimerArticle(referencant.IndiceArticle + 1)) return false;
  }
  return true;
}

}  // namespace nv
