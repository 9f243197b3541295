// The subject-class constraint routines and the permutation window.
#include "engine/placement/contraintes_matiere_classe.h"

#include "core/textes_traduits.h"
#include "engine/domain/parcours_articles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"

namespace nv {

namespace {

using I = TypeIncompatibiliteMatiereClasse;

// Only the weekly-order label comes from this declared resource string; the other labels go
// through TexteTraduit keys.
const TChaineRessource& GOrdreHebdo =
    DeclarerChaineRessource("ContraintesMatiereClasse", "OrdreHebdomadaire", "Ordre hebdomadaire");

// The window's first index (its sort by course).
constexpr int32_t IndexParCours = 1;

}  // namespace

// --- the subject-class constraints --------------------------------------------------------------------

bool ChercherContrainteMatiereClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse, uint32_t ANumeroMatiere1,
                                     uint32_t ANumeroMatiere2, TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  // The table's current article doubles as the search key: the four fields are overwritten, then
  // the index is searched. A caller that needs the current row afterwards must save it first.
  TXiContrainteMatiereClasse& table = *ABase.FContrainteMatiereClasse;
  TypeContrainteMatiereClasse& recherche = table.ArticleCourant();
  recherche.NumeroClasse = ANumeroClasse;
  recherche.NumeroMatiere1 = ANumeroMatiere1;
  recherche.NumeroMatiere2 = ANumeroMatiere2;
  recherche.Incompatibilite = AIncompatibilite;
  table.ChercherCourant(table.FIndexParClasseEtMatieres);
  // ResultatXiCourant takes no table, so it has to be read straight after the search, before
  // another operation.
  return ResultatXiCourant() == 1;
}

bool ContrainteMatiereClasseEnDouble(TBaseXiZYV& ABase) {
  TXiContrainteMatiereClasse& table = *ABase.FContrainteMatiereClasse;
  // A copy, not a reference: the search below writes its key into the same current article.
  const TypeContrainteMatiereClasse courante = table.ArticleCourant();
  // With equal subjects the swapped key would be the row's own key and find itself. For an
  // oriented incompatibility, the two orders are distinct constraints.
  if (courante.NumeroMatiere1 == courante.NumeroMatiere2 || EstIncompatibiliteOrientee(courante.Incompatibilite))
    return false;
  // The search moves the table: its verifier walks on from where it was.
  TSauvegardeCourants sauvegarde{&table};
  // Looks for the mirror row: class 5 with subjects 10 and 20 is a duplicate if class 5 with 20
  // and 10 exists for the same incompatibility.
  return ChercherContrainteMatiereClasse(ABase, courante.NumeroClasse, courante.NumeroMatiere2, courante.NumeroMatiere1,
                                         courante.Incompatibilite);
}

uint32_t NombreContraintesMatiereClasse(TBaseXiZYV& ABase) { return ABase.FContrainteMatiereClasse->NombreArticles(); }

// A value without a case leaves AResultat untouched, so the caller's earlier text remains.
void LibelleIncompatibiliteMatiereClasse(TypeIncompatibiliteMatiereClasse AIncompatibilite, std::string& AResultat) {
  switch (AIncompatibilite) {
    case I::MemeDemiJournee: AResultat = TexteTraduit("WinContrainteMatiereClasseMemeDemiJournee"); break;
    case I::MemeJournee: AResultat = TexteTraduit("WinContrainteMatiereClasseMemeJournee"); break;
    case I::DeuxJours: AResultat = TexteTraduit("WinContrainteMatiereClasseDeuxJours"); break;
    case I::SuccessionInterdite: AResultat = TexteTraduit("WinContrainteMatiereClasseSuccInterdite"); break;
    case I::MaxHDemiJournee: AResultat = TexteTraduit("WinContrainteMatiereClasseMHDemiJour"); break;
    case I::MaxHJournee: AResultat = TexteTraduit("WinContrainteMatiereClasseMHJour"); break;
    case I::OrdreHebdo: AResultat = ChargerChaineRessource(GOrdreHebdo); break;
    case I::Rien: AResultat = TexteTraduit("WinContrainteMatiereClasseAucune"); break;
    default: break;  // SuccessionImposee has no label of its own
  }
}

// --- the permutation window ----------------------------------------------------------------------------

TFenetrePermutation::~TFenetrePermutation() { Liberer(); }

// Releases the previous window before taking the new one. FFenetre points at the table's own
// current article, so searches through it act on that storage; a null table leaves the window
// detached.
void TFenetrePermutation::Attacher(TXiPermutations* ATable) {
  Liberer();
  FFenetre = ATable ? &ATable->ArticleCourant() : nullptr;
}

void TFenetrePermutation::SauverPosition() {
  // Positions are stacked, so saves can nest: saving at 12 then at 30 restores 30 first, then 12.
  // Each save needs its matching restore.
  if (FFenetre) FPile.Empiler(FenetreNumArticleCourant(FFenetre));
}

void TFenetrePermutation::RestaurerPosition() {
  // An empty stack makes this a no-op, so a restore without a save moves nothing.
  if (FFenetre && !FPile.EstVide()) FenetreAccederParNumero(FFenetre, FPile.Depiler());
}

void TFenetrePermutation::Liberer() { FenetreLibererTable(FFenetre); }

bool TFenetrePermutation::ChercherPermutation(uint32_t ACours, TypeDiagnostics& ADiagnostics1,
                                              TypeDiagnostics& ADiagnostics2) {
  if (!FFenetre) return false;
  SauverPosition();
  // The destructor restores the position on every exit below. It runs after the diagnostics are
  // copied out, which matters because restoring moves the article they are read from.
  struct TRestauration {
    TFenetrePermutation& Fenetre;
    ~TRestauration() { Fenetre.RestaurerPosition(); }
  } restauration{*this};
  FFenetre->NumeroCours = ACours;
  FenetreChercherCourant(FFenetre, IndexParCours);
  // The course is compared again after the search, and an article with a non-zero Drapeau counts
  // as not found. In these cases both outputs keep their former values.
  if (ResultatXiCourant() != 1 || FFenetre->NumeroCours != ACours || FFenetre->Drapeau != 0) return false;
  ADiagnostics1 = FFenetre->Diagnostics1;
  ADiagnostics2 = FFenetre->Diagnostics2;
  return true;
}

// The base's transactional objects supply a single window, so the free functions below share one
// position stack and a save through one is undone by a restore through another.
TFenetrePermutation& FenetrePermutation(TBaseXiZYV& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TFenetrePermutation>();
}

void SauverPositionFenetrePermutation(TBaseXiZYV& ABase) { FenetrePermutation(ABase).SauverPosition(); }

void RestaurerPositionFenetrePermutation(TBaseXiZYV& ABase) { FenetrePermutation(ABase).RestaurerPosition(); }

void LibererFenetrePermutation(TBaseXiZYV& ABase) { FenetrePermutation(ABase).Liberer(); }

bool ChercherPermutation(TBaseXiZYV& ABase, uint32_t ACours, TypeDiagnostics& ADiagnostics1,
                         TypeDiagnostics& ADiagnostics2) {
  return FenetrePermutation(ABase).ChercherPermutation(ACours, ADiagnostics1, ADiagnostics2);
}

}  // namespace nv
