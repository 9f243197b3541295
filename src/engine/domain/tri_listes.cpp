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
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {
namespace {
namespace tris_listes_etat {

using G = TypeGenreRessource;

bool GSuspensionTris = false;
// Teachers, groups, classes, class parts (unused), rooms: by genre.
std::array<bool, 5> GListesATrier{};
bool GMatieresATrier = false;
uint8_t GCritereMatieres = 3;
std::array<uint8_t, 2> GCriteresMatieresParContexte{3, 3};

bool GenreDeListeTriee(G AGenre) {
  return AGenre == G::Professeur || AGenre == G::Groupe || AGenre == G::Classe || AGenre == G::Salle;
}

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
  tris_listes_etat::GSuspensionTris = ASuspendre;
  IPtr<IPreparationTrisListes> preparation = tris_listes_etat::PreparationTris();
  tris_listes_etat::PatienterSiDemandeTri(AAvecPatienter, [&] {
    if (!tris_listes_etat::GSuspensionTris && preparation) preparation->PreparerTri(AGenre);
  });
  tris_listes_etat::GListesATrier[static_cast<size_t>(AGenre)] = false;
  const uint32_t slot = SlotListeDeGenre(AGenre);
  if (preparation && TableAffichagesListes(slot)) preparation->RestaurerSelection(slot);
  if (AActualiser && ModeListes() == AGenre) ActualiserListesAffichageCourant();
}

uint8_t CritereTriMatieres() { return tris_listes_etat::GCritereMatieres; }
void DefinirCritereTriMatieres(uint8_t ACritere) { tris_listes_etat::GCritereMatieres = ACritere; }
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
    for (uint32_t rang = 1, numero = index->NumeroDuRang(1); numero != 0; numero = index->NumeroDuRang(++rang))
      ordre.push_back(numero);
    for (uint32_t numero : ordre) {
      const std::optional<int32_t> valeur = ValeurTriMatiere(ABase, numero, tris_listes_etat::GCritereMatieres);
      if (!valeur) continue;
      TypeMatiere m = ABase.FMatiere->Get(numero);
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
  tris_listes_etat::GMatieresATrier = true;
  tris_listes_etat::PatienterSiDemandeTri(AAvecPatienter, [&] { TrierMatieres(ABase); });
  IPtr<IPreparationTrisListes> preparation = tris_listes_etat::PreparationTris();
  if (preparation && TableAffichagesListes(SlotListeMatieres)) preparation->RestaurerSelection(SlotListeMatieres);
  if (AActualiser) ActualiserAffichageListe(SlotListeMatieres);
}

}  // namespace nv
