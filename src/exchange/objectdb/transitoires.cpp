/*
 * Keeps working copies of stored articles in one table per article class, found through an
 * association shared by the process. CreerInstanceTransitoire takes a slot, fills it and records
 * its original; LibererInstanceTransitoire empties the slot and flags it for the next taker.
 * Changes and deletions asked of a copy follow that reference and are carried out by the
 * original's own table, whose failure text is kept for StrDerniereErreur. The two fields of the
 * table's own share slot numbers with the class's fields, so whatever adds, empties or clears
 * slots must treat them too.
 */
#include "exchange/objectdb/transitoires.h"

#include "core/associations.h"
#include "exchange/objectdb/references.h"

namespace nv {

namespace {

// The tables of transients by article class, owning them; made on the first request.
TAssociationClasseObjet* GTablesTransitoires = nullptr;

// Gives null when the table is not a TCustomTable, so code that goes on to use the result tests it
// first.
TCustomTable* TableStockee(TTableDesChamps* ATable) {
  // varies: an original is an article of any table.
  return ConversionDynamique<TCustomTable>(ATable);
}

}  // namespace

// --- the manager -----------------------------------------------------------------------------------

TTableDeTransitoires* TTableDeTransitoires::GetTable(TypeClasseArticle AClasseArticle, bool ACreer) {
  if (!AClasseArticle) return nullptr;
  // A mere lookup (ACreer false) builds nothing, neither association nor table, and answers null.
  if (!GTablesTransitoires) {
    if (!ACreer) return nullptr;
    GTablesTransitoires = Creer<TAssociationClasseObjet>(true, false);
    // Registered along with the association, not once per table: one call of Finaliser frees them
    // all.
    TClasseFinalisable::AjouterClasse<TTableDeTransitoires>();
  }
  // The association holds only tables of transients.
  auto* table = static_cast<TTableDeTransitoires*>(GTablesTransitoires->GetValeur(AClasseArticle));
  if (!table && ACreer) {
    table = Creer<TTableDeTransitoires>(AClasseArticle, nullptr);
    GTablesTransitoires->SetValeur(AClasseArticle, table);
  }
  return table;
}

void TTableDeTransitoires::Finaliser() {
  // The global is cleared before the tables are freed, so a GetTable reached from their
  // destructors finds no association instead of one being destroyed. A second call does nothing.
  TAssociationClasseObjet* tables = GTablesTransitoires;
  GTablesTransitoires = nullptr;
  if (tables) tables->Free();
}

// --- TTableDeTransitoires --------------------------------------------------------------------------

TTableDeTransitoires::TTableDeTransitoires(TypeClasseArticle AClasse, TBase*)
    : TCustomTable(AClasse, nullptr, true),
      FChampOriginal(
          Creer<TChampReference>("ArticleOrigine", this, &Gestionnaire(), AClasse, true, RSR_ValeurParDefaut, true)),
      FChampARecycler(Creer<TChampBooleen>("ArticleARecycler", this, &Gestionnaire(), false)) {}

TTableDeTransitoires::~TTableDeTransitoires() {
  // Left to the compiler, the members would go in reverse order of declaration, FChampARecycler
  // first; here the reference field goes first, and both go before the base class's destructor
  // runs.
  FChampOriginal.reset();
  FChampARecycler.reset();
}

int32_t TTableDeTransitoires::NombreInstancesUtilisees() const {
  int32_t n = 0;
  const int32_t slots = GestionnaireIndices().NombreIndicesUtilises();
  // Walks internal positions, while the flag is read by external slot, hence the translation; a
  // position without a slot is skipped. With 5 slots of which 2 are given back, the answer is 3.
  for (int32_t position = 0; position < slots; ++position) {
    int32_t slot = 0;
    if (GestionnaireIndices().IndiceInterneEnIndiceExterne(position, slot) && !FChampARecycler->LireValeur(slot)) ++n;
  }
  return n;
}

TypeIndiceArticle TTableDeTransitoires::NouveauSlot() {
  const TypeIndiceArticle slot = NouvelIndice();
  // The two own fields are not among the numbered ones and get their empty value here; the
  // reference is indexed only once that value exists.
  FChampOriginal->InsererValeurNulle(slot);
  FChampARecycler->InsererValeurNulle(slot);
  FChampOriginal->IndexerChamp(slot);
  return slot;
}

TArticle* TTableDeTransitoires::CreerInstanceTransitoire(TObject* ATableOuModele, TypeNumeroArticle ANumeroOriginal) {
  TypeIndiceArticle slot = AucunArticle;
  const int32_t slots = GestionnaireIndices().NombreIndicesUtilises();
  // The scan ends at the first slot flagged as given back, so its cost grows with the table.
  for (int32_t position = 0; position < slots && slot == AucunArticle; ++position) {
    int32_t indice = 0;
    if (GestionnaireIndices().IndiceInterneEnIndiceExterne(position, indice) && FChampARecycler->LireValeur(indice))
      slot = indice;
  }
  if (slot == AucunArticle) slot = NouveauSlot();
  FChampARecycler->EcrireValeur(slot, false);
  // The article object belongs to the slot: a pointer kept after LibererInstanceTransitoire may
  // later show another copy made in the same slot.
  TArticle* article = ChampArticle()->Article(slot);
  article->Revalider();
  // Numbers run from 1 and indices from 0: article 7 is passed on as index 6. AucunArticle must be
  // ruled out before the subtraction, or it would pass for a real index.
  if (ANumeroOriginal != AucunArticle) {
    // varies: the original's table is given as any object.
    ReferencerOriginal(ANumeroOriginal - 1, ConversionDynamique<TTableDesChamps>(ATableOuModele), slot, true);
  } else if (ATableOuModele) {
    // varies: without a number the object given is a model article.
    if (auto* modele = ConversionDynamique<TArticle>(ATableOuModele)) article->AssignerArticle(modele);
  } else {
    article->InitialiserDefaut();
  }
  return article;
}

void TTableDeTransitoires::LibererInstanceTransitoire(TArticle* AArticle) {
  if (!AArticle) return;
  const TypeIndiceArticle slot = AArticle->IndiceArticle();
  int32_t position = 0;
  // The flag is read only for a slot known to exist. A slot already given back stops here, so
  // releasing twice changes nothing.
  if (!GestionnaireIndices().IndiceExterneEnIndiceInterne(slot, position) || FChampARecycler->LireValeur(slot)) return;
  for (auto& champ : FChamps) {
    // A reference moves within its field's index instead of leaving it and coming back.
    if (champ->EstChampReference())
      // exact: the reference fields are TChampReference.
      static_cast<TChampReference*>(champ.get())->EcrireValeur(slot, ReferenceArticleNulle);
    else
      champ->AffecterValeurNulle(position);
  }
  // FChamps does not hold the own fields, so the original is cleared apart. The flag goes up last,
  // on an emptied slot, because the next taker may add no values of its own.
  FChampOriginal->EcrireValeur(slot, ReferenceArticleNulle);
  FChampARecycler->EcrireValeur(slot, true);
}

TypeReferenceArticle TTableDeTransitoires::ReferenceOriginal(TypeIndiceArticle AIndice) {
  if (!FChampOriginal) {
    SetDerniereErreur(-9);
    return ReferenceArticleNulle;
  }
  // An invalid index gives the null reference without setting an error, unlike a missing field.
  return EstIndiceValide(AIndice) ? FChampOriginal->LireValeur(AIndice) : ReferenceArticleNulle;
}

TCustomTable* TTableDeTransitoires::TableOriginal(TypeIndiceArticle AIndice) {
  return TableStockee(ReferenceOriginal(AIndice).TableArticle);
}

TypeNumeroArticle TTableDeTransitoires::NumeroOriginal(TypeIndiceArticle AIndice) {
  const TypeReferenceArticle reference = ReferenceOriginal(AIndice);
  // AucunArticle is the largest int32_t, so adding 1 to it would overflow; the null test has to
  // come first. Index 6 gives number 7.
  return EstReferenceNulle(reference) ? AucunArticle : reference.IndiceArticle + 1;
}

bool TTableDeTransitoires::ReferencerOriginal(TypeIndiceArticle AIndiceOriginal, TTableDesChamps* ATableOriginal,
                                              TypeIndiceArticle AIndiceDest, bool ACopierArticle) {
  if (!FChampOriginal) {
    SetDerniereErreur(-9);
    return false;
  }
  // The reference is set whether or not values follow. If the original's table has 4 fields and
  // this one 5, nothing is copied and the answer is still true: it speaks for the reference, not
  // the values.
  FChampOriginal->AffecterReference(AIndiceOriginal, ATableOriginal, AIndiceDest);
  TCustomTable* original = TableStockee(ATableOriginal);
  if (ACopierArticle && original && original->EstIndiceValide(AIndiceOriginal) &&
      original->NombreChamps() >= NombreChamps())
    CopierValeurs(original, AIndiceOriginal, AIndiceDest);
  return true;
}

bool TTableDeTransitoires::RecupererOriginal(TypeIndiceArticle AIndiceDest) {
  if (!FChampOriginal) {
    SetDerniereErreur(-9);
    return false;
  }
  const TypeReferenceArticle reference = ReferenceOriginal(AIndiceDest);
  if (!reference.TableArticle) {
    SetDerniereErreur(-10);
    return false;
  }
  ReferencerOriginal(reference.IndiceArticle, reference.TableArticle, AIndiceDest, true);
  return false;
}

bool TTableDeTransitoires::AssignerArticle(TArticle* AArticle, TypeIndiceArticle AIndice) {
  // Values go first: if they are refused, the slot keeps its former original.
  if (!AssignerValeurs(AArticle, AIndice)) return false;
  // A copy made from another copy takes that copy's original, so both lead to the same stored
  // article instead of forming a chain.
  const TypeReferenceArticle original = AArticle->ReferenceOriginal();
  FChampOriginal->AffecterReference(original.IndiceArticle, original.TableArticle, AIndice);
  return true;
}

bool TTableDeTransitoires::ModifierArticle(TypeNumeroArticle ANumeroArticle, TArticle* AModele) {
  const TypeReferenceArticle reference = ReferenceOriginal(ANumeroArticle - 1);
  TCustomTable* original = TableStockee(reference.TableArticle);
  if (!original || EstReferenceNulle(reference)) {
    SetDerniereErreur(-10);
    return false;
  }
  if (original->ModifierArticle(reference.IndiceArticle + 1, AModele)) return true;
  // The other table's text is saved because its code alone, worded by this table, would lose the
  // detail.
  FErreurOriginal = original->StrDerniereErreur();
  SetDerniereErreur(original->DerniereErreur());
  return false;
}

bool TTableDeTransitoires::SupprimerArticle(TArticle* AArticle) {
  if (!FChampOriginal || !AArticle) return false;
  const TypeReferenceArticle reference = ReferenceOriginal(AArticle->IndiceArticle());
  if (EstReferenceNulle(reference)) return true;
  TCustomTable* original = TableStockee(reference.TableArticle);
  if (original && original->SupprimerArticle(reference.IndiceArticle + 1)) {
    // Only the link is cut: the copy keeps its values and its slot, and must still be given back.
    FChampOriginal->EcrireValeur(AArticle->IndiceArticle(), ReferenceArticleNulle);
    return true;
  }
  FErreurOriginal = original ? original->StrDerniereErreur() : std::string();
  // Unlike ModifierArticle, the original table's code is replaced by -6; its reason survives only
  // in FErreurOriginal.
  SetDerniereErreur(-6);
  return false;
}

bool TTableDeTransitoires::SupprimerArticle(TypeNumeroArticle ANumeroArticle) {
  // A number out of range becomes a null article, which the other overload answers with false.
  return SupprimerArticle(EstNumeroValide(ANumeroArticle) ? ChampArticle()->Article(ANumeroArticle - 1) : nullptr);
}

void TTableDeTransitoires::TraiterSuppressionArticle(TypeIndiceArticle AIndiceOriginal,
                                                     TTableDesChamps* ATableOriginal) {
  const TypeReferenceArticle reference{AIndiceOriginal, ATableOriginal};
  // Blank copies and free slots all hold the null reference, so it is never passed on as a deleted
  // article.
  if (FChampOriginal && !EstReferenceNulle(reference)) FChampOriginal->Dereferencer(reference);
}

std::string TTableDeTransitoires::StrDerniereErreur() const {
  switch (DerniereErreur()) {
    case -10: return "TableDeTransitoires : Pas d'article original";
    case -9: return "TableDeTransitoires : Pas de champ original";
    default: {
      // This table's text comes first and the original's follows in parentheses: "A" and "B" give
      // "A (B)", and an empty first text gives "B" alone.
      const std::string texte = TCustomTable::StrDerniereErreur();
      if (FErreurOriginal.empty()) return texte;
      return texte.empty() ? FErreurOriginal : texte + " (" + FErreurOriginal + ")";
    }
  }
}

void TTableDeTransitoires::Compacter() {
  // Counted before anything is emptied, since the count reads the flags cleared below.
  if (NombreInstancesUtilisees() > 0)
    TTraceurParDefaut::Traceur()->TracerChaine(MsgCollecteInstancesValides + std::string(ClasseArticle()->Nom));
  ViderArticles();
  FChampOriginal->Vider();
  FChampARecycler->Vider();
  TCustomTable::Compacter();
}

}  // namespace nv
