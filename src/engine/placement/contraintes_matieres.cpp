// The subject rules of a class: the couples of subjects of the evaluated course, the presence of their
// subjects in it, and the relay of the framework's calls to their children.
#include "engine/placement/contraintes_matieres.h"

#include <algorithm>
#include <array>
#include <bit>
#include <exception>
#include <utility>

#include "core/garde_echec.h"
#include "engine/placement/construction_contraintes_cours.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using I = TypeIncompatibiliteMatiereClasse;

// The cast is unchecked and holds because the constructors of both classes below take a
// TBaseXiZYV. A null base stays null, so a caller that may run without one tests the result before
// using it.
TBaseXiZYV* BaseDeMatieres(const TContrainte& AContrainte) { return static_cast<TBaseXiZYV*>(AContrainte.BaseXiZYV()); }

// Empties a record array and keeps its storage (made when it has none).
void ViderTableau(TypeTableauIndices& ATableau) {
  if (!ATableau.Table) {
    InitTableauIndices(ATableau);
    return;
  }
  // The fill comes before the count is reset, since the count says how many entries to zero. Only
  // the entries in use are cleared, not the whole storage.
  std::fill_n(ATableau.Table, ATableau.NombreElements, 0u);
  ATableau.NombreElements = 0;
}

// The class whose subject rules judge the resource: itself, or a part's class; 0 for any other kind.
uint32_t ClasseJugee(TBaseXiZYV& ABase, const TypeRessourceContexte& ARessource) {
  if (ARessource.Genre == G::Classe) return ARessource.Numero;
  // A part has no rules of its own here: the class is read from its record by number, without
  // moving the table. A missing table or record falls through to 0, for which ChercherCouples
  // finds no couple.
  if (ARessource.Genre == G::PartieDivision && ABase.FPartieDeClasse)
    if (const auto* partie = ABase.FPartieDeClasse->Contenu(ARessource.Numero)) return partie->NumeroClasse;
  return 0;
}

// The record at each rank of the index from the first whose key is >= the mask's, while AVisite answers
// true; the table's current record is not moved.
template <class F>
void ParcourirDepuis(TXiContrainteMatiereClasse& ATable, TIndexComparaison<TypeContrainteMatiereClasse>* AIndex,
                     const TypeContrainteMatiereClasse& AMasque, F&& AVisite) {
  if (!AIndex) return;
  // The mask only gives the starting rank; nothing bounds the walk to the records that match it.
  // AVisite must therefore answer false at the first record outside its group, otherwise the walk
  // runs on through the following classes to the end of the index, where the record number is 0.
  for (uint32_t rang = AIndex->RangArticle(&AMasque, 0, 0);; ++rang) {
    const uint32_t numero = AIndex->NumeroDuRang(rang);
    if (numero == 0) return;
    const TypeContrainteMatiereClasse* contrainte = ATable.Contenu(numero);
    if (!contrainte || !AVisite(numero, *contrainte)) return;
  }
}

}  // namespace

// --- TContraintesMatieres ---------------------------------------------------------------------------------

TContraintesMatieres::TContraintesMatieres(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                           TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// FCouplesParNumero owns the couples, in use or idle, and FContraintesFilles only lists those of
// the current evaluation. LibererCouples goes through the owning array, so each couple is freed
// once.
TContraintesMatieres::~TContraintesMatieres() {
  LibererCouples();
  LibererTableauIndices(FMatieresDuCousin);
  LibererTableauIndices(FNumerosContraintes);
}

// The two kinds accepted are the ones ClasseJugee can turn into a class; a kind added here needs
// its case there too, or its class would be 0 and no couple would be found.
bool TContraintesMatieres::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours* contexte = ContexteCours();
  return contexte &&
         (contexte->RessourceAEvaluer.Genre == G::Classe || contexte->RessourceAEvaluer.Genre == G::PartieDivision);
}

// The couple's constructor reads the constraint table's current record, so the table must already
// stand on the wanted record. Passing this as the mother is what lets the couple ask for the
// cousin's subjects.
TContrainteCoupleMatieres* TContraintesMatieres::CreerCouple() {
  return Creer<TContrainteCoupleMatieres>(BaseDeMatieres(*this), FDiagnostics, this);
}

// Fills FNumerosContraintes with one record number per couple to evaluate. The result is kept by
// class and list of subjects, and it is used again while the table is the same object with the
// same stamp; otherwise the table is searched and the kept entry refreshed.
void TContraintesMatieres::ChercherCouples() {
  ViderTableau(FNumerosContraintes);
  TBaseXiZYV* base = BaseDeMatieres(*this);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!base || !contexte || !base->FContrainteMatiereClasse || FNumeroClasse == 0) return;
  TXiContrainteMatiereClasse& table = *base->FContrainteMatiereClasse;
  const TypeTableauIndices& matieresCours = contexte->NumerosMatieresAEvaluer;
  // The records of a former search for the class and the same subjects, the table unchanged since.
  const std::span<const uint32_t> matieres(matieresCours.Table, matieresCours.Table ? matieresCours.NombreElements : 0);
  // The array is indexed directly by class number: class 12 needs 13 slots. The resize comes
  // before the reference below is taken, because growing the array would leave such a reference
  // dangling.
  if (FCouplesGardes.size() <= FNumeroClasse) FCouplesGardes.resize(size_t{FNumeroClasse} + 1);
  std::vector<TypeCouplesGardes>& gardes = FCouplesGardes[FNumeroClasse];
  TypeCouplesGardes* garde = nullptr;
  for (TypeCouplesGardes& g : gardes) {
    // The lists are compared in order, so the same subjects listed differently make a separate
    // entry. That costs one more search but cannot give a wrong answer.
    if (std::equal(g.Matieres.begin(), g.Matieres.end(), matieres.begin(), matieres.end())) {
      garde = &g;
      break;
    }
  }
  if (garde && garde->Table == &table && garde->Estampille == table.Estampille()) {
    for (uint32_t numero : garde->Numeros) AjouterIndiceDansTableau(numero, FNumerosContraintes);
    return;
  }
  // An entry found with an old stamp is refilled in place; a new one is added only for a list of
  // subjects not met before for this class.
  if (!garde) {
    garde = &gardes.emplace_back();
    garde->Matieres.assign(matieres.begin(), matieres.end());
  }
  // The entry is marked as belonging to no table during the search. If the search raises, the mark
  // stays and the next call searches again instead of reading half-filled numbers; the table and
  // stamp are set last for the same reason.
  garde->Table = nullptr;
  ChercherCouplesDansTable(table, matieresCours);
  garde->Numeros.assign(FNumerosContraintes.Table, FNumerosContraintes.Table + FNumerosContraintes.NombreElements);
  garde->Table = &table;
  garde->Estampille = table.Estampille();
}

// Two walks are made for each subject of the course: the records that name it first, then those of
// three kinds that name it second. The second walk is needed because a pair whose first subject
// the course lacks is never reached by the first.
void TContraintesMatieres::ChercherCouplesDansTable(TXiContrainteMatiereClasse& ATable,
                                                    const TypeTableauIndices& AMatieresCours) {
  const auto matiereDuCours = [&](uint32_t AMatiere) { return IndiceEstDansTableau(AMatieresCours, AMatiere); };
  // Positions in these arrays start at 1, hence the inclusive upper bound.
  for (uint32_t position = 1; position <= AMatieresCours.NombreElements; ++position) {
    const uint32_t matiere = IemeIndiceDuTableau(AMatieresCours, position);
    // The records naming the subject first: one couple per second subject, of the first record that
    // qualifies; between two subjects of the course only the order whose second subject is the larger,
    // except for a forbidden succession, which is oriented.
    TypeContrainteMatiereClasse masque{};
    masque.NumeroClasse = FNumeroClasse;
    masque.NumeroMatiere1 = matiere;
    // With the second subject at 0 the mask sorts ahead of the records of this class and first
    // subject that have a real second subject, so the walk starts at the head of their group.
    masque.NumeroMatiere2 = 0;
    masque.Incompatibilite = I::MemeDemiJournee;
    bool unePrise = false;
    uint32_t derniereMatiere2 = 0;
    ParcourirDepuis(
        ATable, ATable.FIndexParClasseEtMatieres, masque,
        [&](uint32_t ANumero, const TypeContrainteMatiereClasse& AContrainte) {
          if (AContrainte.NumeroClasse != FNumeroClasse || AContrainte.NumeroMatiere1 != matiere) return false;
          // One record per pair is enough, since the couple reads the other kinds of the pair
          // itself in LireArticleCourant. A record of kind Rien is passed over without marking the
          // pair as taken, so a later kind of the same pair can still bring it in.
          if ((unePrise && AContrainte.NumeroMatiere2 == derniereMatiere2) || AContrainte.Incompatibilite == I::Rien)
            return true;
          // With subjects 5 and 9 in the course, (5, 9) is taken at the turn of 5, while (9, 5) is
          // passed over at the turn of 9 unless its kind is SuccessionInterdite. The pair is not
          // marked as taken here, so a SuccessionInterdite record further on in it still
          // qualifies.
          if (matiereDuCours(AContrainte.NumeroMatiere2) && AContrainte.NumeroMatiere2 < matiere &&
              AContrainte.Incompatibilite != I::SuccessionInterdite)
            return true;
          AjouterIndiceDansTableau(ANumero, FNumerosContraintes);
          unePrise = true;
          derniereMatiere2 = AContrainte.NumeroMatiere2;
          return true;
        });
    // The oriented and sequencing records naming it second, from a subject the course does not have:
    // one couple per first subject (its couple reads every kind of the pair).
    FPremieresMatieresVues.clear();
    // The list of first subjects seen is shared by the three kinds and emptied for each subject of
    // the course, not for each kind. A pair with both SuccessionInterdite and OrdreHebdo records
    // therefore gives one couple.
    for (I genre : {I::SuccessionInterdite, I::OrdreHebdo, I::SuccessionImposee}) {
      masque.NumeroMatiere1 = 0;
      masque.NumeroMatiere2 = matiere;
      masque.Incompatibilite = genre;
      // The index is (class, second subject, kind): compared on its three fields.
      ParcourirDepuis(ATable, ATable.FIndexParClasseEtMatiere2, masque,
                      [&](uint32_t ANumero, const TypeContrainteMatiereClasse& AContrainte) {
                        if (AContrainte.NumeroClasse != FNumeroClasse || AContrainte.NumeroMatiere2 != matiere ||
                            AContrainte.Incompatibilite != genre)
                          return false;
                        const uint32_t premiere = AContrainte.NumeroMatiere1;
                        // A first subject that the course does have is left to the first walk,
                        // which goes through its records at its own turn; taking it here as well
                        // could list the same pair twice.
                        if (matiereDuCours(premiere) ||
                            std::find(FPremieresMatieresVues.begin(), FPremieresMatieresVues.end(), premiere) !=
                                FPremieresMatieresVues.end())
                          return true;
                        FPremieresMatieresVues.push_back(premiere);
                        AjouterIndiceDansTableau(ANumero, FNumerosContraintes);
                        return true;
                      });
    }
  }
}

// The table must stand on record ANumero when this is called, because both branches read the
// current record and not the number. The couple is kept under its record number from one
// evaluation to the next, which spares rebuilding it and its children.
TContrainteCoupleMatieres* TContraintesMatieres::CoupleDuNumero(uint32_t ANumero) {
  if (ANumero >= FCouplesParNumero.size()) FCouplesParNumero.resize(static_cast<size_t>(ANumero) + 1, nullptr);
  // The slot is held by reference so that a new couple is stored in the owning array at once. If
  // creation raises, the slot stays null. The reference is taken after the resize, which may move
  // the array.
  TContrainteCoupleMatieres*& couple = FCouplesParNumero[ANumero];
  if (couple)
    couple->LireArticleCourant();
  else
    couple = CreerCouple();
  return couple;
}

// Sets up one evaluation: leftovers of an unfinished one are cleared, the class is found, the
// table's position saved, then each record found is made current in turn and its couple
// initialised. The position stays saved until Finaliser, so the table's current record must not be
// relied on in between.
void TContraintesMatieres::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  // The course's classes of weeks of a former evaluation stand no more.
  FClassesSemainesConnues = false;
  FEnEvaluation = true;
  // Couples left in use by an Initialiser that did not reach its Finaliser: freed, with the idle ones.
  if (!FContraintesFilles.empty()) LibererCouples();
  // Does nothing unless an earlier evaluation ended without its Finaliser. It must run before the
  // new save, so that the earlier save is matched by its own restore.
  RestaurerPosition();
  TBaseXiZYV* base = BaseDeMatieres(*this);
  const TContexteContraintesCours* contexte = ContexteCours();
  FNumeroClasse = base && contexte ? ClasseJugee(*base, contexte->RessourceAEvaluer) : 0;
  // Returning here leaves no couple and no saved position; Appliquer then has no child to call and
  // the restore in Finaliser does nothing.
  if (!base || !base->FContrainteMatiereClasse) return;
  TXiContrainteMatiereClasse& table = *base->FContrainteMatiereClasse;
  table.SauverCourant();
  // Raised only once the save has succeeded, so that a restore is never made without its save.
  FPositionSauvee = true;
  auto abandon = EnCasDEchec([&] {
    // No Finaliser follows a failed Initialiser: nothing of this evaluation is kept.
    LibererCouples();
    RestaurerPosition();
    FEnEvaluation = false;
    FClassesSemainesConnues = false;
  });
  ChercherCouples();
  FContraintesFilles.reserve(FNumerosContraintes.NombreElements);
  for (uint32_t position = 1; position <= FNumerosContraintes.NombreElements; ++position) {
    const uint32_t numero = IemeIndiceDuTableau(FNumerosContraintes, position);
    // The move must precede CoupleDuNumero, which reads the current record.
    table.AccederParNumero(numero);
    FContraintesFilles.push_back(CoupleDuNumero(numero));
    FContraintesFilles.back()->Initialiser(AValeursPlaces, ADomaine);
  }
  // Known only now, since each couple builds or reuses its children in its own Initialiser.
  // Appliquer relies on it to skip the look-up of the cousin's subjects.
  FAvecFilles =
      std::any_of(FContraintesFilles.begin(), FContraintesFilles.end(),
                  [](const TContrainteCoupleMatieres* ACouple) { return !ACouple->ContraintesFilles().empty(); });
}

// Groups the weeks of the domain in which the evaluated course has the same extent and the same
// number of held places, so a caller can treat a group at once. For example, a week from place 2
// to place 5 with 2, 3 and 5 held has extent 4 and 3 held places. The span points into a member
// and stands until the next computation for another domain.
std::span<const TContraintesMatieres::TypeClasseSemainesCours> TContraintesMatieres::ClassesSemainesCoursAEvaluer(
    const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  const TMasqueCours* masque = contexte ? contexte->CoursAEvaluerPlus.Masque : nullptr;
  if (!FEnEvaluation || !masque) return {};
  // The answer is kept for a single domain; another domain replaces it. Initialiser and Finaliser
  // both drop it, since it depends on the evaluated course's mask.
  if (FClassesSemainesConnues && FDomaineClassesSemaines == ADomaine) return FClassesSemainesCours;
  FClassesSemainesCours.clear();
  // The weeks of each place of the course from its first (a day holds 256 places at most), read once.
  const uint32_t decalages = std::min<uint32_t>(masque->Duree(), 256);
  std::array<uint64_t, 256> semainesDecalage;
  // Bit w of an entry tells whether week w holds place k. Entries from decalages onwards are not
  // set, which is why the count below also stops at decalages.
  for (uint32_t k = 0; k < decalages; ++k) semainesDecalage[k] = masque->GetDomaine(k).ValeurMasquee();
  const TFixedArrayOfTypeValeur& debuts = masque->PlacesDebut();
  const TFixedArrayOfTypeValeur& fins = masque->PlacesFin();
  // Visits the set bits from the lowest up; mot & (mot - 1) clears the bit just handled, so the
  // loop runs once per week present.
  for (uint64_t mot = ADomaine.ValeurMasquee(); mot; mot &= mot - 1) {
    const int w = std::countr_zero(mot);
    const int32_t premiere = debuts.Valeur(w), derniere = fins.Valeur(w);
    // A week in which the course has no place joins no group, so the groups together may cover
    // fewer weeks than the domain.
    if (premiere < 0 || derniere < premiere) continue;
    // The places of the week held from the first to the last.
    uint32_t tenues = 0;
    for (auto k = static_cast<uint32_t>(premiere); k <= static_cast<uint32_t>(derniere) && k < decalages; ++k)
      tenues += static_cast<uint32_t>(semainesDecalage[k] >> w & 1);
    const auto etendue = static_cast<uint32_t>(derniere - premiere + 1);
    auto classe =
        std::find_if(FClassesSemainesCours.begin(), FClassesSemainesCours.end(),
                     [&](const TypeClasseSemainesCours& C) { return C.Etendue == etendue && C.Tenues == tenues; });
    if (classe == FClassesSemainesCours.end()) {
      // The week set starts empty and receives its bit below, as for a group that already exists.
      // The iterator is taken again because adding an element may move the array.
      FClassesSemainesCours.push_back({0, etendue, tenues});
      classe = std::prev(FClassesSemainesCours.end());
    }
    classe->Semaines |= uint64_t{1} << w;
  }
  FDomaineClassesSemaines = ADomaine;
  FClassesSemainesConnues = true;
  return FClassesSemainesCours;
}

// The cousin is the course on which the course table currently stands, so the caller must have
// placed it there. Its subjects for the evaluated resource are gathered once here, and the couples
// then consult them through their mother.
void TContraintesMatieres::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // Emptied before any test, so that an early return cannot leave the subjects of the previous
  // cousin behind.
  ViderTableau(FMatieresDuCousin);
  TBaseXiZYV* base = BaseDeMatieres(*this);
  const TContexteContraintesCours* contexte = ContexteCours();
  // Only the children read the cousin's subjects: without any (their kinds all switched off), no look-up.
  if (FAvecFilles && base && contexte && base->FRequetesRessource) {
    // The father's subject is asked for unless the evaluated course is itself a child course.
    const bool avecMatierePere = contexte->CoursAEvaluerPlus.Parente != TypeParenteCours::CoursFils;
    const uint32_t cousin = base->FCours->NumArticleCourant();
    // The set keeps its answers from one evaluation to the next; outside a course set, the query is asked.
    TJeuDeContraintes* jeu = Jeu();
    if (jeu && jeu->InheritsFrom(TJeuDeContraintesCours::ClasseStatique())) {
      for (uint32_t matiere : static_cast<TJeuDeContraintesCours*>(jeu)->MatieresDuCoursPourRessource(
               cousin, contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero, avecMatierePere,
               ADomaine))
        AjouterIndiceDansTableau(matiere, FMatieresDuCousin);
    } else {
      // The list is a member used again for each cousin, so it is emptied before the query.
      FListeMatieres.Clear();
      base->FRequetesRessource->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(
          cousin, contexte->RessourceAEvaluer.Genre, contexte->RessourceAEvaluer.Numero, avecMatierePere, ADomaine,
          FListeMatieres);
      for (uint32_t matiere : FListeMatieres) AjouterIndiceDansTableau(matiere, FMatieresDuCousin);
    }
  }
  // A cousin of none of the subjects concerns no couple.
  if (FMatieresDuCousin.NombreElements == 0) return;
  for (TContrainteCoupleMatieres* couple : FContraintesFilles) couple->Appliquer(AValeursPlaces, ADomaine);
}

void TContraintesMatieres::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // Every couple is finalised (so that each child gives its counters back), also after one of them
  // raised; then the first exception is raised again once the whole tree is freed.
  std::exception_ptr erreur;
  for (TContrainteCoupleMatieres* couple : FContraintesFilles) {
    try {
      couple->Finaliser(AValeursPlaces, ADomaine);
    } catch (...) {
      if (!erreur) erreur = std::current_exception();
    }
  }
  // Kept idle for the next evaluation, unless one raised: then nothing of the tree is trusted again.
  if (erreur)
    LibererCouples();
  else
    FContraintesFilles.clear();
  // Done after the couples are finalised and on the failure path too, since the exception is only
  // kept at this point. The list of record numbers is left as it is: ChercherCouples empties it
  // before filling it.
  RestaurerPosition();
  FNumeroClasse = 0;
  ViderTableau(FMatieresDuCousin);
  FAvecFilles = false;
  FEnEvaluation = false;
  FClassesSemainesConnues = false;
  // The base class's part closes after this class's own state is reset, and before the kept
  // exception is raised again, so a failing couple does not prevent it.
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
  if (erreur) std::rethrow_exception(erreur);
}

void TContraintesMatieres::LibererCouples() {
  // The list of couples in use goes first, so that it holds no pointer to a freed couple. The
  // owning array keeps its size; each slot is set to null before its couple is freed, so a second
  // call finds nothing left to free.
  FContraintesFilles.clear();
  FAvecFilles = false;
  for (TContrainteCoupleMatieres*& couple : FCouplesParNumero)
    if (couple) std::exchange(couple, nullptr)->Free();
}

void TContraintesMatieres::RestaurerPosition() {
  if (!FPositionSauvee) return;
  // Lowered before the restore, so that repeated calls, from Initialiser, its failure path or
  // Finaliser, restore a given save once at most.
  FPositionSauvee = false;
  if (TBaseXiZYV* base = BaseDeMatieres(*this); base && base->FContrainteMatiereClasse)
    base->FContrainteMatiereClasse->RestaurerCourant();
}

// --- TContrainteCoupleMatieres ---------------------------------------------------------------------------

TContrainteCoupleMatieres::TContrainteCoupleMatieres(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                     TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, TypeDiagnostic::DiagAucun, AContrainteMere) {
  TContrainte* mere = ContrainteMere();
  // With a mother of another class FMere is not set here, and without it both cousin tests answer
  // false, so Appliquer calls no child.
  if (mere && mere->ClassType().HeriteDe(TContraintesMatieres::ClasseStatique()))
    FMere = static_cast<TContraintesMatieres*>(mere);
  LireArticleCourant();
}

// Loads the class, the two subjects and, for each kind present, its threshold and record number.
// The kind of the current record does not matter: it only names the pair, and the index then gives
// all the records of that pair from the starting kind on.
void TContrainteCoupleMatieres::LireArticleCourant() {
  TBaseXiZYV* base = BaseDeMatieres(*this);
  TXiContrainteMatiereClasse* lue = base ? base->FContrainteMatiereClasse : nullptr;
  // The same record of a table unchanged since it was read: what it gave then, the thresholds the
  // incompatibility child rewrites put back.
  if (lue && FLecture.Table == lue && FLecture.Estampille == lue->Estampille() &&
      FLecture.Numero == lue->NumArticleCourant() && FLecture.Numero != 0) {
    // Only the thresholds need putting back; the class, subjects and record numbers still stand
    // from that reading.
    FSeuil = FLecture.Seuils;
    return;
  }
  // The former reading is dropped first and the new one recorded only after the walk is complete,
  // so an early return or an exception does not pass for a finished reading.
  FLecture = TypeLecture();
  FNumeroClasse = FMatiere1 = FMatiere2 = 0;
  FSeuil.fill(0);
  // A record number of 0 means that the pair has no constraint of that kind; SignatureFilles
  // relies on this. A threshold of 0 says nothing of the sort, as it may come from a record.
  FNumeroContrainte.fill(0);
  if (!lue) return;
  TXiContrainteMatiereClasse& table = *lue;
  if (table.NumArticleCourant() == 0) return;
  const TypeContrainteMatiereClasse courante = table.ArticleCourant();
  FNumeroClasse = courante.NumeroClasse;
  FMatiere1 = courante.NumeroMatiere1;
  FMatiere2 = courante.NumeroMatiere2;
  TypeContrainteMatiereClasse masque{};
  masque.NumeroClasse = FNumeroClasse;
  masque.NumeroMatiere1 = FMatiere1;
  masque.NumeroMatiere2 = FMatiere2;
  masque.Incompatibilite = I::MemeDemiJournee;
  ParcourirDepuis(table, table.FIndexParClasseEtMatieres, masque,
                  [&](uint32_t ANumero, const TypeContrainteMatiereClasse& AContrainte) {
                    if (AContrainte.NumeroClasse != FNumeroClasse || AContrainte.NumeroMatiere1 != FMatiere1 ||
                        AContrainte.NumeroMatiere2 != FMatiere2)
                      return false;
                    const size_t genre = static_cast<size_t>(AContrainte.Incompatibilite);
                    // The kind comes from stored data and indexes two fixed arrays, so a value out
                    // of range is passed over. If two records share the kind, the later one in
                    // index order replaces the earlier.
                    if (genre < NombreIncompatibilitesMatiere) {
                      FSeuil[genre] = AContrainte.MaxHeures;
                      FNumeroContrainte[genre] = ANumero;
                    }
                    return true;
                  });
  FLecture = {&table, table.Estampille(), table.NumArticleCourant(), FSeuil};
}

TContrainteCoupleMatieres::~TContrainteCoupleMatieres() { LibererFilles(); }

// The answer concerns the cousin whose subjects the mother gathered in its current Appliquer.
bool TContrainteCoupleMatieres::CousinAMatiere1() const { return FMere && FMere->CousinALaMatiere(FMatiere1); }

bool TContrainteCoupleMatieres::CousinAMatiere2() const { return FMere && FMere->CousinALaMatiere(FMatiere2); }

void TContrainteCoupleMatieres::ConstruireFilles() { ConstruireContraintesMatieres(*this); }

// The signature is reset with the children; were it kept, the next Initialiser could find it equal
// and go on without rebuilding them.
void TContrainteCoupleMatieres::LibererFilles() {
  for (TContrainteIndirecteCours* fille : FContraintesFilles) fille->Free();
  FContraintesFilles.clear();
  FSignatureFilles = TypeSignatureFilles();
}

// Gathers what decides which children are needed: the kinds present, the two subjects and the
// inactive diagnostics. Initialiser keeps the children while it is unchanged, so anything else the
// construction comes to depend on must be added here, or outdated children would be used again.
TContrainteCoupleMatieres::TypeSignatureFilles TContrainteCoupleMatieres::SignatureFilles() const {
  TypeSignatureFilles signature;
  signature.Construites = true;
  // One bit per kind: records for kinds 0 and 2 give 1 + 4 = 5. Thresholds are left out, so a
  // change of threshold alone does not rebuild the children.
  for (size_t i = 0; i < NombreIncompatibilitesMatiere; ++i)
    if (FNumeroContrainte[i] != 0) signature.Genres |= 1u << i;
  signature.Matiere1 = FMatiere1;
  signature.Matiere2 = FMatiere2;
  if (const TContexteContraintesCours* contexte = ContexteCours()) signature.Inactifs = contexte->DiagnosticsInactifs();
  return signature;
}

void TContrainteCoupleMatieres::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  // Children left in use by an Initialiser without its Finaliser are not trusted again.
  if (FFillesEnUsage) LibererFilles();
  const TContexteContraintesCours* contexte = ContexteCours();
  const auto* jeu = Jeu() && Jeu()->ClassType().HeriteDe(TJeuDeContraintesCours::ClasseStatique())
                        ? static_cast<const TJeuDeContraintesCours*>(Jeu())
                        : nullptr;
  // The mask is part of this test because CalculerPresencePere reads the context and the mask
  // without testing them again.
  FPereHeterogene = contexte && jeu && contexte->CoursAEvaluerPlus.Masque &&
                    jeu->EstCoursPereHeterogene(contexte->CoursAEvaluer.Numero);
  if (FPereHeterogene)
    CalculerPresencePere(ADomaine);
  else
    CalculerPresenceSimple(ADomaine);
  // Taken after the presence is computed, so that children are built and initialised with the
  // presence of this evaluation already in place.
  const TypeSignatureFilles signature = SignatureFilles();
  if (!(signature == FSignatureFilles)) {
    LibererFilles();
    ConstruireFilles();
    // Recorded only once construction has succeeded; if it raises, the signature stays reset and
    // the next Initialiser builds again.
    FSignatureFilles = signature;
  }
  // Raised before the loop, so that a child raising halfway leaves the mark set and the next
  // Initialiser frees the whole set.
  FFillesEnUsage = true;
  for (TContrainteIndirecteCours* fille : FContraintesFilles) {
    // Each relay to a child, here and in Appliquer and Finaliser, prepares its violable first; a
    // new relay must keep this order.
    fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
    fille->Initialiser(AValeursPlaces, ADomaine);
  }
}

void TContrainteCoupleMatieres::CalculerPresenceSimple(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  const TypeDomaine semaines = ADomaine * TypeDomaine::DomainePlein();
  // For a simple course this covers all the evaluated weeks, even when the course has neither
  // subject; FSemainesMatiere gives the weeks subject by subject.
  FDomainePresenceMatiereDansCoursAEvaluer = semaines;
  FSemainesRemplies = semaines;
  // The single entry also serves as the week's summary, since PresenceSemaine reads the last
  // entry.
  FEntreesParSemaine = 1;
  TypePresenceMatieresPlace presence;
  if (contexte) {
    presence.PresenceMatiere1 = IndiceEstDansTableau(contexte->NumerosMatieresAEvaluer, FMatiere1);
    presence.PresenceMatiere2 = IndiceEstDansTableau(contexte->NumerosMatieresAEvaluer, FMatiere2);
    presence.NumeroCours = contexte->CoursAEvaluer.Numero;
  }
  // Every week the same entry: kept once, for all of them.
  FPresenceMatiereDansCoursAEvaluer.assign(1, presence);
  FSemainesMatiere = {presence.PresenceMatiere1 ? semaines : TypeDomaine(),
                      presence.PresenceMatiere2 ? semaines : TypeDomaine()};
}

// Builds one row per week, with an entry for each place and a summary at the end. With a duration
// of 4 a row has 5 entries: week 3 takes indices 10 to 14, and its summary is at 14.
void TContrainteCoupleMatieres::CalculerPresencePere(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = *ContexteCours();
  TBaseXiZYV& base = *BaseDeMatieres(*this);
  const TMasqueCours& masque = *contexte.CoursAEvaluerPlus.Masque;
  const uint32_t numeroPere = contexte.CoursAEvaluer.Numero;
  // The row length follows the context's duration, while the places read stop at the shorter of
  // the two. Places the mask does not have keep their empty entry.
  const uint32_t duree = std::min(contexte.CoursAEvaluer.Duree, masque.Duree());
  const TypeCours* pere = base.FCours->Contenu(numeroPere);
  const uint32_t matierePere = pere ? pere->NumeroMatiere : 0;
  // When the father itself has a subject of the couple, each place it holds counts for that
  // subject, whatever the child there. With a father of subject 5 and a child of subject 7, a
  // place counts for both sides of the couple (5, 7).
  const bool f1 = matierePere == FMatiere1;
  const bool f2 = matierePere == FMatiere2;

  const TypeDomaine semaines = ADomaine * TypeDomaine::DomainePlein();
  FDomainePresenceMatiereDansCoursAEvaluer = TypeDomaine();
  FSemainesRemplies = semaines;
  FEntreesParSemaine = contexte.CoursAEvaluer.Duree + 1;
  FPresenceMatiereDansCoursAEvaluer.assign(static_cast<size_t>(TypeDomaine::SemaineMax) * FEntreesParSemaine,
                                           TypePresenceMatieresPlace());
  PourChaqueSemaine(semaines, [&](int w) {
    TypePresenceMatieresPlace* entrees = &FPresenceMatiereDansCoursAEvaluer[(w - 1) * FEntreesParSemaine];
    TypePresenceMatieresPlace& resume = entrees[FEntreesParSemaine - 1];
    for (uint32_t p = 0; p < duree; ++p) {
      if (!masque.GetDomaine(p).Contient(w)) continue;
      uint32_t fils = masque.GetNumeroCoursHebdomadaire(w, p);
      // Several children at one place stand for the father itself.
      if (fils == static_cast<uint32_t>(TMasqueCours::PlusieursCours)) fils = numeroPere;
      const TypeCours* cours = base.FCours->Contenu(fils);
      const uint32_t matiere = cours ? cours->NumeroMatiere : 0;
      const bool m1 = matiere == FMatiere1 || f1;
      const bool m2 = matiere == FMatiere2 || f2;
      if (!m1 && !m2) continue;
      // Only weeks with at least one place holding a subject enter this domain, unlike for a
      // simple course; PlacesCoursAEvaluer uses it to leave the other weeks at zero.
      FDomainePresenceMatiereDansCoursAEvaluer.Inclure(w);
      // The course number is kept with the place so that PlacesCoursAEvaluer can count for one
      // child only.
      entrees[p] = {m1, m2, fils};
      resume.PresenceMatiere1 = resume.PresenceMatiere1 || m1;
      resume.PresenceMatiere2 = resume.PresenceMatiere2 || m2;
    }
  });
  FSemainesMatiere = {};
  PourChaqueSemaine(semaines, [&](int w) {
    // w * FEntreesParSemaine - 1 is the last index of week w's row, the summary filled by the
    // first pass; this second pass must therefore come after it.
    const TypePresenceMatieresPlace& resume = FPresenceMatiereDansCoursAEvaluer[w * FEntreesParSemaine - 1];
    if (resume.PresenceMatiere1) FSemainesMatiere[0].Inclure(w);
    if (resume.PresenceMatiere2) FSemainesMatiere[1].Inclure(w);
  });
}

std::span<const TypePresenceMatieresPlace> TContrainteCoupleMatieres::PresenceMatiereDansCoursAEvaluer(
    uint32_t ASemaine) const {
  // Weeks outside the last computation give an empty span, and so does any week after Finaliser,
  // which empties this set.
  if (!FSemainesRemplies.Contient(static_cast<int>(ASemaine)) || FEntreesParSemaine == 0) return {};
  // A simple course's one entry stands for each week.
  const size_t debut = FPereHeterogene ? static_cast<size_t>(ASemaine - 1) * FEntreesParSemaine : 0;
  if (debut + FEntreesParSemaine > FPresenceMatiereDansCoursAEvaluer.size()) return {};
  return {FPresenceMatiereDansCoursAEvaluer.data() + debut, FEntreesParSemaine};
}

// The pointer leads into the presence array, so it stands only until the next Initialiser or
// Finaliser. It is null for a week that was not computed.
const TypePresenceMatieresPlace* TContrainteCoupleMatieres::PresenceSemaine(uint32_t ASemaine) const {
  const std::span<const TypePresenceMatieresPlace> entrees = PresenceMatiereDansCoursAEvaluer(ASemaine);
  return entrees.empty() ? nullptr : &entrees.back();
}

void TContrainteCoupleMatieres::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // Every child leaves alone a cousin that holds neither subject of the couple: none is called for it
  // (and without children, whose kinds are all switched off, the cousin's subjects are not looked up).
  if (FContraintesFilles.empty() || (!CousinAMatiere1() && !CousinAMatiere2())) return;
  for (TContrainteIndirecteCours* fille : FContraintesFilles) {
    fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
    fille->Appliquer(AValeursPlaces, ADomaine);
  }
}

void TContrainteCoupleMatieres::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // Every child is finalised (its counters given back), also after one raised; then the children are
  // freed, the presence emptied and the first exception raised again.
  std::exception_ptr erreur;
  for (TContrainteIndirecteCours* fille : FContraintesFilles) {
    try {
      fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
      fille->Finaliser(AValeursPlaces, ADomaine);
    } catch (...) {
      if (!erreur) erreur = std::current_exception();
    }
  }
  // Lowered once every child has had its Finaliser call; if it stayed raised, the next Initialiser
  // would free children it could use again.
  FFillesEnUsage = false;
  // The children are freed only when one raised. Otherwise they stay, and the next Initialiser
  // uses them again if the signature is the same.
  if (erreur) LibererFilles();
  FPresenceMatiereDansCoursAEvaluer.clear();
  FSemainesRemplies = TypeDomaine();
  FDomainePresenceMatiereDansCoursAEvaluer = TypeDomaine();
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
  if (erreur) std::rethrow_exception(erreur);
}

// Gives the places of the evaluated course that count for the couple in each part of the day. A
// simple course counts in full, so the figures are passed on unchanged; for a father with
// differing children, only the places holding one of the two subjects are counted, for one child
// or for all.
void TContrainteCoupleMatieres::PlacesCoursAEvaluer(uint32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                                    uint32_t APourFils, TypeDJEmpietees& AResult) const {
  if (!FPereHeterogene) {
    AResult = AEmpietees;
    return;
  }
  // The result is emptied before AEmpietees is read further down, so for such a father the two
  // arguments must be distinct objects.
  AResult = TypeDJEmpietees();
  const TContexteContraintesCours* contexte = ContexteCours();
  const TMasqueCours* masque = contexte ? contexte->CoursAEvaluerPlus.Masque : nullptr;
  if (!masque || !FDomainePresenceMatiereDansCoursAEvaluer.Contient(static_cast<int>(ASemaine))) return;
  const std::span<const TypePresenceMatieresPlace> entrees = PresenceMatiereDansCoursAEvaluer(ASemaine);
  if (entrees.size() < 2) return;
  // With 5 entries, places 0 to 3 and the summary at 4, this gives 3. Without this limit the
  // summary would be counted as one more place.
  const int64_t dernierePlace = static_cast<int64_t>(entrees.size()) - 2;  // the summary is last
  const int64_t i = masque->PlacesDebut().Valeur(static_cast<int>(ASemaine));
  const int64_t f = std::min<int64_t>(masque->PlacesFin().Valeur(static_cast<int>(ASemaine)), dernierePlace);
  // The entries of [ADebut, AFin] (within the places) that hold a subject of the couple for the child.
  const auto compter = [&](int64_t ADebut, int64_t AFin) {
    uint32_t n = 0;
    // Both ends are clamped, so a range that starts before the first place or ends past the last
    // reads nothing outside the row; an empty range counts 0.
    for (int64_t p = std::max<int64_t>(ADebut, 0); p <= std::min(AFin, dernierePlace); ++p) {
      const TypePresenceMatieresPlace& e = entrees[static_cast<size_t>(p)];
      // A child number of 0 accepts any course. A place shared by several children carries the
      // father's number, so it is not counted when one child is asked for.
      if ((e.PresenceMatiere1 || e.PresenceMatiere2) && (APourFils == 0 || APourFils == e.NumeroCours)) ++n;
    }
    return n;
  };
  // The morning is measured from the first place and the evening back from the last, gaps
  // included, as the entries are indexed by place. With i = 2, f = 7 and 3 places with gaps on
  // each side, the ranges are 2 to 4 and 5 to 7; if only 2 and 4 hold a subject, the morning gives
  // 2 and the evening 0.
  if (AEmpietees.NbPlacesMatin != 0) AResult.NbPlacesMatin = compter(i, i + AEmpietees.NbPlacesMatinPlusTrous - 1);
  if (AEmpietees.NbPlacesSoir != 0) AResult.NbPlacesSoir = compter(f - AEmpietees.NbPlacesSoirPlusTrous + 1, f);
  if (AEmpietees.NbPlacesJournee != 0) AResult.NbPlacesJournee = compter(i, f);
  if (AEmpietees.NbPlacesJoker != 0) AResult.NbPlacesJoker = compter(i, f);
}

// True when PlacesCoursAEvaluer gives the same result for both weeks from the same figures, so
// that one can stand for the other. For a simple course the week plays no part in that result,
// hence the immediate true.
bool TContrainteCoupleMatieres::PlacesCoursAEvaluerPareilles(uint32_t ASemaine, uint32_t AAutre) const {
  if (!FPereHeterogene || ASemaine == AAutre) return true;
  const TContexteContraintesCours* contexte = ContexteCours();
  const TMasqueCours* masque = contexte ? contexte->CoursAEvaluerPlus.Masque : nullptr;
  const bool present = FDomainePresenceMatiereDansCoursAEvaluer.Contient(static_cast<int>(ASemaine));
  // Without a mask, or when neither week holds a subject, both results are empty and therefore
  // alike.
  if (!masque || (!present && !FDomainePresenceMatiereDansCoursAEvaluer.Contient(static_cast<int>(AAutre))))
    return true;
  if (present != FDomainePresenceMatiereDansCoursAEvaluer.Contient(static_cast<int>(AAutre))) return false;
  const auto w = static_cast<int>(ASemaine), t = static_cast<int>(AAutre);
  // The first and last places anchor the ranges that are counted, so equal rows alone would not be
  // enough.
  if (masque->PlacesDebut().Valeur(w) != masque->PlacesDebut().Valeur(t) ||
      masque->PlacesFin().Valeur(w) != masque->PlacesFin().Valeur(t))
    return false;
  const std::span<const TypePresenceMatieresPlace> a = PresenceMatiereDansCoursAEvaluer(ASemaine),
                                                   b = PresenceMatiereDansCoursAEvaluer(AAutre);
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace nv
