// The substitute-course interface: a course changed on some weeks through a temporary substitute of it
// (another place or duration, a resource replaced, the rooms changed, the pupils of one course brought to
// another's slot); see api_substitut.h.
#include <vector>

#include "core/garde_echec.h"
#include "engine/domain/absences_ressource.h"
#include "engine/domain/questions_cours.h"
#include "engine/placement/cours_locaux.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/api_substitut.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// The room asked of a change of resources: 0 keeps the rooms, this one leaves none.
constexpr uint32_t SansSalle = 0xFFFFFFFFu;

// The rooms of the temporary substitute changed in memory: kept for 0; otherwise every room relation goes
// and, unless no room is asked, the room given takes their place on the weeks.
void ChangerSallesSubstitutTmp(TBaseXiZYV& ABase, uint32_t ATmp, uint32_t ASalle, const TypeDomaine& ADomaine) {
  if (ASalle == 0) return;
  for (uint32_t r : ABase.FRelationCoursRessource->NumerosArticlesDuCoursDuGenre(ATmp, G::Salle))
    DetruireRelationLocaleEtComposantes(ABase, r);
  if (ASalle != SansSalle) CreerRelationCoursRessource(ABase, ATmp, G::Salle, ASalle, ADomaine);
}

}  // namespace

uint32_t TAPISubstitut::ModifierParSubstitutTmp(
    uint32_t ACoursModele, const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, uint32_t APlace,
    uint32_t ADuree, bool AForcer, const std::function<void(uint32_t ATmp)>& AChanger,
    const std::function<void(uint32_t ATmp, uint32_t& APlace, bool& AForcer)>& AAjuster) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours modele = b.FCours->Get(ACoursModele);
  MappingCardinalCardinal etiquettes;
  if (EstStatutSubstitut(modele.StatutCours))
    etiquettes = b.FRelationCoursEtiquette->GetMapSemaineEtiquetteCours(ACoursModele, ADomaineRemplace);
  const uint32_t duree = ADuree == 0 ? modele.Duree : ADuree;
  const uint32_t tmp = CreerSubstitutTmp(ACoursModele, ADomaineRemplace, ADomaineRemplacant, duree);
  TCoursLocalGarde garde(b, tmp);
  if (tmp == 0) return 0;
  TBlocageApi blocage(b);
  TVerrouMajAnnulations verrou(*this);
  uint32_t nouveau = 0;
  {
    auto retour = EnCasDEchec([&] {
      if (b.FCours->Existe(ACoursModele)) b.FCours->AccederParNumero(ACoursModele);
    });
    if (AChanger) AChanger(tmp);
    // The resources an absence concerns are left out of the new substitute on the absence's weeks.
    TAssociationCardinalDomaine absences;
    const TypePlaceEtDuree zone =
        TypePlaceEtDuree::Create(APlace, duree, TypeGenrePeriode::SemaineAB, ADomaineRemplacant);
    if (CoursTouchesParAbsences(b, tmp, zone, &absences))
      for (const TypeNumeroEtDomaine& absence : absences.GetListe()) {
        TypeEnsemblesRessources concernees;
        RessourcesConcerneesParAbsence(absence.Numero, concernees);
        EnleverRessourcesDeCoursSurDomaine(b, tmp, concernees, absence.Domaine);
      }
    uint32_t place = APlace;
    bool forcer = AForcer;
    if (AAjuster) AAjuster(tmp, place, forcer);
    uint32_t reference = ACoursModele;
    nouveau = PoserSubstitutTmpCourant(tmp, reference, ADomaineRemplace, place, forcer);
    if (nouveau != 0) AffecterEtiquettesSemaines(nouveau, ADomaineRemplacant, etiquettes);
  }
  TypeCours actuel;
  if (nouveau != 0 && b.FCours->TryGet(ACoursModele, actuel) && EstStatutSubstitut(actuel.StatutCours) &&
      !(actuel.DomaineCours * ADomaineRemplace).EstVide())
    EnleverDomaineDeSubstitutNumero(ACoursModele, ADomaineRemplace, nouveau);
  return nouveau;
}

uint32_t TAPISubstitut::ModifierRessourceCoursNumero(uint32_t ACoursModele, TypeGenreRessource AGenreRessource,
                                                     uint32_t ANumeroRessourceRemplacee,
                                                     uint32_t ANumeroRessourceRemplacante, uint32_t ASalleRemplacante,
                                                     TypeDomaine ADomaineRemplace, TypeDomaine ADomaineRemplacant,
                                                     uint32_t APlace, uint32_t ADuree, bool AForcer) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const auto changer = [&](uint32_t ATmp) {
    ChangerSallesSubstitutTmp(b, ATmp, ASalleRemplacante, ADomaineRemplacant);
    // The replacing resource takes the replaced one's relation as its model (its subject among others).
    TypeRelationCoursRessource relation{};
    b.FRelationCoursRessource->InitialiserArticle(relation);
    const uint32_t remplacee = ANumeroRessourceRemplacee == 0
                                   ? 0
                                   : b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(
                                         ATmp, AGenreRessource, ANumeroRessourceRemplacee);
    if (remplacee != 0) {
      relation = b.FRelationCoursRessource->Get(remplacee);
      DetruireRelationLocaleEtComposantes(b, remplacee);
    }
    if (ANumeroRessourceRemplacante == 0) return;
    relation.Ident = 0;
    relation.NumeroCours = ATmp;
    relation.NumeroRessource = ANumeroRessourceRemplacante;
    relation.GenreRessource = AGenreRessource;
    relation.DomaineRelation = ADomaineRemplacant;
    relation.NumeroAlternance = AlternanceDeRangUn(b);
    const uint32_t creee = CreerRelationLocale(b, relation);
    if (AGenreRessource == G::Groupe) CompleterComposantesGroupeLocal(b, creee);
  };
  // A substitute of the model holding exactly the same resources and touching the new one joins it: the
  // new one starts at the earlier of the two and covers both, posed forced over the one it absorbs.
  const auto ajuster = [&](uint32_t ATmp, uint32_t& APlaceTmp, bool& AForcerTmp) {
    TypeCours tmp = b.FCours->Get(ATmp);
    const TypeNumerosParGenre ressources = TCoursDomaine::MappingDesRessources(b, ATmp, ADomaineRemplacant);
    uint32_t debut = APlaceTmp, duree = tmp.Duree;
    for (uint32_t voisin : b.FRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(
             ACoursModele, ADomaineRemplace)) {
      TypeCours cours;
      if (!b.FCours->TryGet(voisin, cours) ||
          !TCoursDomaine::OntExactementMemeRessources(b, voisin, ressources, ADomaineRemplacant))
        continue;
      const uint32_t place = b.FCours->PlaceVraie(cours);
      if (place + cours.Duree == debut) {
        debut = place;
        duree += cours.Duree;
      } else if (place == debut + duree) {
        duree += cours.Duree;
      }
    }
    if (duree == tmp.Duree) return;
    tmp.Duree = duree;
    b.FCours->ModifierArticle(ATmp, tmp);
    APlaceTmp = debut;
    AForcerTmp = true;
  };
  return ModifierParSubstitutTmp(ACoursModele, ADomaineRemplace, ADomaineRemplacant, APlace, ADuree, AForcer, changer,
                                 ajuster);
}

uint32_t TAPISubstitut::TransfererElevesVersCours(uint32_t ACoursSource, uint32_t ACoursCible,
                                                  TypeDomaine ADomaineSource, TypeDomaine ADomaineCible,
                                                  uint32_t ASalleRemplacante, bool AForcer) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TBlocageApi blocage(b);
  TypeEnsemblesRessources source;
  b.FRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(ACoursSource, ADomaineSource, source);
  const TypeCours cible = b.FCours->Get(ACoursCible);
  const uint32_t tmp =
      CreerSubstitutTmp(ACoursCible, ADomaineCible, ADomaineCible, b.FCours->DureeEnPlacesDeCoursNumero(ACoursCible));
  TCoursLocalGarde garde(b, tmp);
  if (tmp == 0) return 0;
  ChangerSallesSubstitutTmp(b, tmp, ASalleRemplacante, ADomaineCible);
  // The source's pupils join the target's resources; one the target already holds stays once.
  for (G genre : {G::Groupe, G::Classe, G::PartieDivision})
    for (uint32_t ressource : source[genre])
      if (b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(tmp, genre, ressource) == 0)
        CreerRelationCoursRessource(b, tmp, genre, ressource, ADomaineCible);
  uint32_t reference = ACoursSource;
  const uint32_t nouveau =
      PoserSubstitutTmpCourant(tmp, reference, ADomaineSource, b.FCours->PlaceVraie(cible), AForcer);
  TypeCours actuel;
  if (nouveau != 0 && b.FCours->TryGet(ACoursSource, actuel) && EstStatutSubstitut(actuel.StatutCours) &&
      !(actuel.DomaineCours * ADomaineCible).EstVide())
    EnleverDomaineDeSubstitutNumero(ACoursSource, ADomaineCible, nouveau);
  return nouveau;
}

}  // namespace nv
