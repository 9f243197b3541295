// The sorts of the resource lists and the subjects' sort values.
#include "engine/domain/tri_listes.h"

#include "app/affichages_listes.h"
#include "app/fenetres_attente.h"
#include "app/listes_professeurs.h"
#include "core/extensions.h"
#include "core/textes_traduits.h"
#include "engine/domain/selections_listes.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "kernel/index_xi.h"
#include "model/params/requetes_visu_cours.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {
namespace {
namespace tris_listes_etat {

using G = TypeGenreRessource;

// Holds the value passed to the latest TrierListeRessources call for a sorted genre and is not
// reset when that call ends, so a suspending call leaves SuspensionTris() true until a later call
// passes false.
bool GSuspensionTris = false;
// Teachers, groups, classes, class parts (unused), rooms: by genre.
std::array<bool, 5> GListesATrier{};
bool GMatieresATrier = false;
// Criterion 3 is the rank by label and code, the starting value here and for both contexts below.
uint8_t GCritereMatieres = 3;
std::array<uint8_t, 2> GCriteresMatieresParContexte{3, 3};

// Guards the subscripts of GListesATrier, which are unchecked: a genre is turned into an index
// only after passing this test. Class parts have a slot in the array but are refused here, so
// their flag stays false.
bool GenreDeListeTriee(G AGenre) {
  return AGenre == G::Professeur || AGenre == G::Groupe || AGenre == G::Classe || AGenre == G::Salle;
}

// Looked up again at each call, nothing being kept between two sorts. The result is null when no
// extension is registered, so callers test it before use.
IPtr<IPreparationTrisListes> PreparationTris() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IPreparationTrisListes::IID);
  return extension ? Supports<IPreparationTrisListes>(extension.get()) : IPtr<IPreparationTrisListes>();
}

void PatienterSiDemandeTri(bool AAvecPatienter, const std::function<void()>& ATraitement) {
  if (AAvecPatienter)
    Patienter(TexteTraduit(CleTexteTriEnCours), ATraitement);
  else
    ATraitement();
}

uint32_t RangMatiere(TIndexComparaison<TypeMatiere>* AIndex, uint32_t ANumero) {
  return AIndex ? AIndex->RangDuNumero(ANumero) : 0;
}

// Rank 0 stands for "no rank": it is returned for a missing index and for record number 0, without
// asking the index.
template <class TIndex>
uint32_t RangTriCours(TIndex* AIndex, uint32_t ANumero) {
  return AIndex && ANumero != 0 ? AIndex->RangDuNumero(ANumero) : 0;
}

// The comparison is made in 64 bits before narrowing: 3000000000 gives 2147483647 instead of
// wrapping to a negative value that would sort first. 0, meaning absent, also becomes the largest
// integer.
int32_t EntierTriCours(uint64_t AValeur) {
  return AValeur == 0 || AValeur > uint64_t{ValeurTriMaximale} ? ValeurTriMaximale : static_cast<int32_t>(AValeur);
}

// The smallest value over the course's resources of the genre on the whole year; 0 when it has none.
template <class FValeur>
uint64_t PlusPetitRangRessources(TBaseXiZYV& ABase, uint32_t ACours, G AGenre, FValeur AValeur) {
  if (!ABase.FRelationCoursRessource) return 0;
  uint64_t plusPetit = 0;
  for (uint32_t numero :
       ABase.FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ACours, AGenre, TypeDomaine::DomainePlein())) {
    const uint64_t valeur = AValeur(numero);
    // A value of 0 means the resource has no rank and must not win the minimum: values 0, 7 and 3
    // give 3.
    if (valeur != 0 && (plusPetit == 0 || valeur < plusPetit)) plusPetit = valeur;
  }
  return plusPetit;
}

// Builds one scale on which groups, classes and parts do not overlap, provided ranks run from 1 to
// the record count. With 10 parts and 4 groups, the class of rank 2 gives 2 x 11 + 4 = 26, its
// part of rank 5 gives 31, and the class of rank 3 gives 37. Adding the number of groups puts
// every class above the group ranks 1 to 4. The product is computed in 64 bits and EntierTriCours
// caps it afterwards.
uint64_t ValeurTriClasseDeCours(TBaseXiZYV& ABase, uint32_t AClasse) {
  const uint64_t parties = ABase.FPartieDeClasse ? ABase.FPartieDeClasse->NombreArticles() : 0;
  const uint64_t groupes = ABase.FGroupe ? ABase.FGroupe->NombreArticles() : 0;
  const uint64_t rang = RangTriCours(ABase.FClasse ? ABase.FClasse->FIndexParNom : nullptr, AClasse);
  // Rank 0 has to stay 0: adding the number of groups to it would make an unranked class look like
  // a real value.
  return rang == 0 ? 0 : rang * (parties + 1) + groupes;
}

}  // namespace tris_listes_etat
}  // namespace

bool SuspensionTris() { return tris_listes_etat::GSuspensionTris; }

bool ListeATrier(TypeGenreRessource AGenre) {
  return tris_listes_etat::GenreDeListeTriee(AGenre) && tris_listes_etat::GListesATrier[static_cast<size_t>(AGenre)];
}

void MarquerListeATrier(TypeGenreRessource AGenre) {
  if (tris_listes_etat::GenreDeListeTriee(AGenre)) tris_listes_etat::GListesATrier[static_cast<size_t>(AGenre)] = true;
}

void TrierListeRessources(TypeGenreRessource AGenre, bool ASuspendre, bool AAvecPatienter, bool AActualiser) {
  if (!tris_listes_etat::GenreDeListeTriee(AGenre)) return;
  // Stored before the preparation runs, so that code called from it already reads the new state
  // through SuspensionTris().
  tris_listes_etat::GSuspensionTris = ASuspendre;
  IPtr<IPreparationTrisListes> preparation = tris_listes_etat::PreparationTris();
  tris_listes_etat::PatienterSiDemandeTri(AAvecPatienter, [&] {
    // The suspension is tested inside the callback, so the wait window is requested even when
    // nothing will be computed.
    if (!tris_listes_etat::GSuspensionTris && preparation) preparation->PreparerTri(AGenre);
  });
  // Cleared even when the sort was suspended or no preparation is registered; the list is sorted
  // again on demand only after another MarquerListeATrier.
  tris_listes_etat::GListesATrier[static_cast<size_t>(AGenre)] = false;
  const uint32_t slot = SlotListeDeGenre(AGenre);
  if (preparation && TableAffichagesListes(slot)) preparation->RestaurerSelection(slot);
  if (AActualiser && ModeListes() == AGenre) ActualiserListesAffichageCourant();
}

uint8_t CritereTriMatieres() { return tris_listes_etat::GCritereMatieres; }
void DefinirCritereTriMatieres(uint8_t ACritere) { tris_listes_etat::GCritereMatieres = ACritere; }
// Changes only the remembered criterion; the active one follows at the next TrierListeMatieres for
// that context. A context above 1 is ignored.
void DefinirCritereTriMatieresDeContexte(uint32_t AContexte, uint8_t ACritere) {
  if (AContexte < tris_listes_etat::GCriteresMatieresParContexte.size())
    tris_listes_etat::GCriteresMatieresParContexte[AContexte] = ACritere;
}
bool MatieresATrier() { return tris_listes_etat::GMatieresATrier; }

std::optional<int32_t> ValeurTriMatiere(TBaseXiZYV& ABase, uint32_t ANumeroMatiere, uint8_t ACritere) {
  TypeMatiere m{};
  if (!ABase.FMatiere || !ABase.FMatiere->TryGet(ANumeroMatiere, m)) return std::nullopt;
  switch (ACritere) {
    case 1: return static_cast<int32_t>(m.CouleurMatiere);
    case 2: return static_cast<int32_t>(tris_listes_etat::RangMatiere(ABase.FMatiere->FIndexParCode, ANumeroMatiere));
    case 3:
      return static_cast<int32_t>(
          tris_listes_etat::RangMatiere(ABase.FMatiere->FIndexParLibelleEtCode, ANumeroMatiere));
    case 4: {
      // A subject without an existing discipline sorts last, whereas criteria 2 and 3 give 0 when
      // their index is missing.
      if (m.NumeroDiscipline == 0 || !ABase.FDiscipline || !ABase.FDiscipline->Existe(m.NumeroDiscipline))
        return ValeurTriMaximale;
      return static_cast<int32_t>(ABase.FDiscipline->FIndexParNom->RangDuNumero(m.NumeroDiscipline));
    }
    case 5: return static_cast<int32_t>(m.EffectifParGroupe);
    default: return std::nullopt;
  }
}

void TrierMatieres(TBaseXiZYV& ABase) {
  if (!tris_listes_etat::GMatieresATrier) return;
  if (ABase.FMatiere && ABase.FMatiere->FIndexParLibelleEtCode) {
    TIndexComparaison<TypeMatiere>* index = ABase.FMatiere->FIndexParLibelleEtCode;
    TCardinalDynArray ordre;
    // Ranks start at 1 and number 0 marks the end. The numbers are copied before any record is
    // written, so the walk does not depend on what ModifierArticle does to the index.
    for (uint32_t rang = 1, numero = index->NumeroDuRang(1); numero != 0; numero = index->NumeroDuRang(++rang))
      ordre.push_back(numero);
    for (uint32_t numero : ordre) {
      const std::optional<int32_t> valeur = ValeurTriMatiere(ABase, numero, tris_listes_etat::GCritereMatieres);
      if (!valeur) continue;
      TypeMatiere m = ABase.FMatiere->Get(numero);
      // Subjects whose value is already right are not written back, which avoids needless table
      // modifications.
      if (m.ValeurTriMatiere == *valeur) continue;
      m.ValeurTriMatiere = *valeur;
      ABase.FMatiere->ModifierArticle(numero, m);
    }
  }
  tris_listes_etat::GMatieresATrier = false;
}

void TrierListeMatieres(TBaseXiZYV& ABase, uint32_t AContexte, bool AAvecPatienter, bool AActualiser) {
  if (AContexte < tris_listes_etat::GCriteresMatieresParContexte.size())
    tris_listes_etat::GCritereMatieres = tris_listes_etat::GCriteresMatieresParContexte[AContexte];
  // Must precede the call below, because TrierMatieres returns at once when the flag is clear.
  tris_listes_etat::GMatieresATrier = true;
  tris_listes_etat::PatienterSiDemandeTri(AAvecPatienter, [&] { TrierMatieres(ABase); });
  IPtr<IPreparationTrisListes> preparation = tris_listes_etat::PreparationTris();
  if (preparation && TableAffichagesListes(SlotListeMatieres)) preparation->RestaurerSelection(SlotListeMatieres);
  if (AActualiser) ActualiserAffichageListe(SlotListeMatieres);
}

std::optional<int32_t> ValeurTriCoursParRangs(TBaseXiZYV& ABase, uint32_t ANumeroCours, const std::string& AColonne) {
  using namespace tris_listes_etat;
  TypeCours cours{};
  if (!ABase.FCours || ANumeroCours == 0 || !ABase.FCours->TryGet(ANumeroCours, cours)) return std::nullopt;
  using GR = TypeGenreRessource;
  // The rank is returned as it is, so a course without a calendar gets 0 and comes first in
  // ascending order, unlike the columns that go through EntierTriCours.
  if (AColonne == "ColCoursCalendrier")
    return static_cast<int32_t>(RangTriCours(ABase.FCalendrier ? ABase.FCalendrier->FIndexParModeleEtLibelle : nullptr,
                                             cours.NumeroCalendrier));
  if (AColonne == "ColCoursEtat")
    return ABase.FRequetesVisuCours ? static_cast<int32_t>(ABase.FRequetesVisuCours->EtatUI(ANumeroCours)) : 0;
  if (AColonne == "ColCoursMatiere")
    return static_cast<int32_t>(
        RangTriCours(ABase.FMatiere ? ABase.FMatiere->FIndexParLibelleEtCode : nullptr, cours.NumeroMatiere));
  if (AColonne == "ColCoursMod") {
    const uint32_t rang =
        RangTriCours(ABase.FModalite ? ABase.FModalite->FIndexParCode : nullptr, cours.NumeroModalite);
    // Rank 1 is treated like no rank and sent to the end; the first modality rank kept as such is
    // 2.
    return rang <= 1 ? ValeurTriMaximale : static_cast<int32_t>(rang);
  }
  if (AColonne == "ColCoursPond")
    return EntierTriCours(RangTriCours(
        ABase.FPonderation ? ABase.FPonderation->FIndexParNumerateurEtDenominateur : nullptr, cours.NumeroPonderation));
  if (AColonne == "ColLibelleCours") {
    if (cours.NumeroLibelle == 0 || !ABase.FLibelleCours || !ABase.FLibelleCours->Existe(cours.NumeroLibelle))
      return ValeurTriMaximale;
    uint32_t rang = 0;
    // The rank is found by counting: with labels 4, 9 and 12 in the table, label 9 gives 2. The
    // existence test above is needed, since an unknown number would run through the loop and
    // receive the last label's rank.
    for (uint32_t numero : ABase.FLibelleCours->NumerosArticles()) {
      ++rang;
      if (numero == cours.NumeroLibelle) break;
    }
    return static_cast<int32_t>(rang);
  }
  if (AColonne == "ColCoursProf")
    return EntierTriCours(PlusPetitRangRessources(ABase, ANumeroCours, GR::Professeur, [&](uint32_t n) {
      return RangTriCours(ABase.FProfesseur ? ABase.FProfesseur->FIndexParNomEtPrenom : nullptr, n);
    }));
  if (AColonne == "ColCoursSalle")
    return EntierTriCours(PlusPetitRangRessources(ABase, ANumeroCours, GR::Salle, [&](uint32_t n) {
      return RangTriCours(ABase.FSalle ? ABase.FSalle->FIndexParNom : nullptr, n);
    }));
  if (AColonne == "ColCoursClasse") {
    // The kinds are tried in turn and the first non-zero value wins: a course with a ranked group
    // sorts by that group, even if it also has classes or parts.
    uint64_t valeur = PlusPetitRangRessources(ABase, ANumeroCours, GR::Groupe, [&](uint32_t n) {
      return RangTriCours(ABase.FGroupe ? ABase.FGroupe->FIndexParNom : nullptr, n);
    });
    if (valeur == 0)
      valeur = PlusPetitRangRessources(ABase, ANumeroCours, GR::Classe,
                                       [&](uint32_t n) { return ValeurTriClasseDeCours(ABase, n); });
    if (valeur == 0)
      valeur = PlusPetitRangRessources(ABase, ANumeroCours, GR::PartieDivision, [&](uint32_t n) -> uint64_t {
        const TypePartieDeClasse* partie = ABase.FPartieDeClasse ? ABase.FPartieDeClasse->Contenu(n) : nullptr;
        if (!partie) return 0;
        // The part's rank is added to its class's value, so a part sorts after its class and
        // before the next one.
        return ValeurTriClasseDeCours(ABase, partie->NumeroClasse) +
               RangTriCours(ABase.FPartieDeClasse->FIndexParPartitionEtNom, n);
      });
    return EntierTriCours(valeur);
  }
  return std::nullopt;
}

}  // namespace nv
