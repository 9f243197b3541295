/*
 * Finds the parts of courses that lie under one absence, then answers place and week queries from
 * them. The search goes from linked resources to weeks to courses and hands each stretch to a step
 * routine that records parts in a map keyed by course number. The public walk runs that search
 * once, on first use, and the course lookup is built on that walk. Replacement queries that take a
 * course number are static and do not touch the map. The half-day walk uses only the base and the
 * absence number, and keeps its own cursor, which PremiereDemiJournee must set before
 * DemiJourneeSuivante reads it.
 */
#include "services/timetable/infos_absences.h"

#include <algorithm>
#include <cmath>

#include "core/associations.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_substituts.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using S = TypeStatutCours;

// No course has a week above it: the walks stop there whatever the absence's end.
constexpr uint32_t SemaineMaxCours = 55;

}  // namespace

void TInfosCoursSurAbsence::AjouterRessource(const TypeGenreRessourceEtNumero& ARessource) {
  if (std::find(Ressources.begin(), Ressources.end(), ARessource) == Ressources.end()) Ressources.push_back(ARessource);
}

TInfosAbsences::TInfosAbsences(TBaseXiZYV& ABaseXiZYV, uint32_t ANumeroAbsence, bool APrendreEnComptePrioriteAbsences,
                               TypeOptionsParcoursAbsenceRessource AOptionsCoursSurAbsence)
    : FBaseXiZYV(&ABaseXiZYV),
      FNumeroAbsence(ANumeroAbsence),
      FPrendreEnComptePrioriteAbsences(APrendreEnComptePrioriteAbsences),
      FOptionsCoursSurAbsence(AOptionsCoursSurAbsence) {}

// --- the search ------------------------------------------------------------------------------------------

void TInfosAbsences::ConstruireInfosCoursSurAbsence() {
  // A search that threw part way leaves the built flag false, so the next walk comes back here;
  // clearing first keeps its leftovers out of the new result.
  FInfosCoursNumeroSurAbsence.clear();
  // A course with another status at search time gets no part, so ParcourirCours cannot hand it out
  // even when its caller asks for that status.
  ParcourirRessourcesLiees(
      TypeEnsembleStatut{S::EnseignementNormal, S::EnseignementRemplacement, S::EnseignementAnnule,
                         S::EnseignementPermanence},
      [this](uint32_t ACours, uint32_t APremiere, uint32_t ADerniere, const TypeGenreRessourceEtNumero& ARessource) {
        EnregistrerCoursSousAbsence(ACours, APremiere, ADerniere, ARessource);
        // Answering true would end the search at the first course; false makes it go through all
        // linked resources and weeks.
        return false;
      });
  // Set last, so that an exception during the search does not pass a partial map off as complete.
  FInfosConstruites = true;
}

bool TInfosAbsences::ParcourirRessourcesLiees(const TypeEnsembleStatut& AStatuts, const TypeEtape& AEtape) {
  const TypeAbsenceRessource absence = FBaseXiZYV->FAbsenceRessource->Get(FNumeroAbsence);
  // Components are requested only when the absent resource is not itself a class part, even if the
  // option is set.
  const ListeGenreRessourceEtNumero ressources = FBaseXiZYV->FRequetesRessource->ListeRessourcesLiees(
      absence.GenreRessource, absence.NumeroRessource,
      absence.GenreRessource != G::PartieDivision &&
          FOptionsCoursSurAbsence.Contient(TypeOptionParcoursAbsenceRessource::opaAvecComposantes),
      FOptionsCoursSurAbsence.Contient(TypeOptionParcoursAbsenceRessource::opaAvecClasseMere), false, false);
  for (const TypeGenreRessourceEtNumero& ressource : ressources)
    if (ParcourirSemainesDeRessource(absence, AStatuts, AEtape, ressource)) return true;
  return false;
}

// Cuts the absence into one stretch per week and calls the step for each course met there. With 70
// places a week and an absence from 65 to 150, the stretches are 65 to 69, 70 to 139 and 140 to
// 150; week 4 would start at 210, past the end, and the loop breaks. True means a step asked to
// stop.
bool TInfosAbsences::ParcourirSemainesDeRessource(const TypeAbsenceRessource& AAbsence,
                                                  const TypeEnsembleStatut& AStatuts, const TypeEtape& AEtape,
                                                  const TypeGenreRessourceEtNumero& ARessource) {
  // Held in 64 bits so that the products with the week number below cannot wrap.
  const uint64_t psc = FBaseXiZYV->FParametresGrille->PlacesParSemaineComplete();
  if (psc == 0) return false;
  TXiCours& cours = *FBaseXiZYV->FCours;
  TXiRelationCoursRessource& relations = *FBaseXiZYV->FRelationCoursRessource;
  const uint64_t fin = AAbsence.PlaceFin;
  // Every week of the absence, a week where the resource has no course included.
  for (uint64_t w = AAbsence.PlaceDebut / psc + 1; w <= SemaineMaxCours; ++w) {
    const uint64_t premiere = std::max<uint64_t>(AAbsence.PlaceDebut, (w - 1) * psc);
    if (premiere > fin) break;
    const uint64_t derniere = std::min<uint64_t>(fin, psc * w - 1);
    const TypeDomaine semaine = TypeDomaine::DeSemaine(static_cast<int>(w));
    // The courses whose relation with the resource meets the week, each once, in the relations' order.
    TCardinalDynArray touches;
    relations.ParcourirRelationsDeRessource(
        ARessource.Genre, ARessource.Numero, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
          // This tests the weeks of the relation between course and resource; the weeks of the
          // course itself are tested later, in CoursTouchePendantAbsence. Both must include the
          // week.
          if (!ARelation.DomaineRelation.Rencontre(semaine)) return false;
          if (std::find(touches.begin(), touches.end(), ARelation.NumeroCours) != touches.end()) return false;
          const TArticleXi<TypeCours>* c = cours.GetArticle(ARelation.NumeroCours);
          if (c && AStatuts.Contient(c->FContenu.StatutCours)) touches.push_back(ARelation.NumeroCours);
          return false;
        });
    // The steps run only after the relations have been gone through. The article is used here
    // without a null test because the list holds only courses whose article was just found; a step
    // that removes courses would break that.
    for (uint32_t numero : touches) {
      const TypeCours& c = cours.GetArticle(numero)->FContenu;
      if (!CoursTouchePendantAbsence(c, cours.PlaceVraie(c), static_cast<uint32_t>(w), static_cast<uint32_t>(premiere),
                                     static_cast<uint32_t>(derniere)))
        continue;
      if (AEtape(numero, static_cast<uint32_t>(premiere), static_cast<uint32_t>(derniere), ARessource)) return true;
    }
  }
  return false;
}

// Tests run from cheap to costly: the course's weeks, the overlap of places, then the bank
// holiday.
bool TInfosAbsences::CoursTouchePendantAbsence(const TypeCours& ACours, uint32_t APlaceVraie, uint32_t ASemaine,
                                               uint32_t APremiere, uint32_t ADerniere) const {
  if (ASemaine > SemaineMaxCours || !ACours.DomaineCours.FSemaines.Contient(static_cast<int>(ASemaine))) return false;
  const int64_t p = FBaseXiZYV->FRequetesPlaces->PlaceZyVEnPlaceAnnuelle(APlaceVraie, ASemaine);
  // Both ends are inclusive: a course at 72 with 4 places ends at 75, so it meets a stretch
  // starting at 75 but not one starting at 76. Signed 64-bit values keep the sum from wrapping.
  if (p > ADerniere || p + static_cast<int64_t>(ACours.Duree) - 1 < APremiere) return false;
  const uint32_t ppj = FBaseXiZYV->FParametresGrille->PlacesParJour();
  if (ppj == 0) return false;
  // The annual place divided by the places per day gives whole days since the first week began:
  // place 72 with 10 places a day is day 7, the first day of week 2. Truncation drops any time of
  // day from the start date.
  const TDateTime date = std::trunc(FBaseXiZYV->FParametresAnnee->DateDebutPremiereSemaine()) +
                         static_cast<TDateTime>(p / static_cast<int64_t>(ppj));
  return !FBaseXiZYV->FJourFerie->CEstUnFerie(date);
}

// Merges by place, length and week. If a class and one of its parts both touch a course at place
// 20 for 2 places in week 5, the second call only adds a resource; a different length makes a
// separate part.
void TInfosAbsences::AjouterInfos(uint32_t ACours, uint32_t APlace, uint32_t ADuree, uint8_t ASemaine,
                                  const TypeGenreRessourceEtNumero& ARessource) {
  std::vector<TInfosCoursSurAbsence>& infos = FInfosCoursNumeroSurAbsence[ACours];
  for (TInfosCoursSurAbsence& i : infos)
    if (i.Place == APlace && i.Duree == ADuree && i.Semaine == ASemaine) {
      i.AjouterRessource(ARessource);
      return;
    }
  TInfosCoursSurAbsence nouvelle;
  nouvelle.Place = APlace;
  nouvelle.Duree = ADuree;
  nouvelle.Semaine = ASemaine;
  nouvelle.Ressources.push_back(ARessource);
  infos.push_back(std::move(nouvelle));
}

// False as soon as one class or class part is present, and also when the course has neither, so a
// course without pupils is never dropped from a teacher's absence in priority mode.
bool TInfosAbsences::ElevesAbsents(const TypeEnsemblesRessources& ARessources, uint32_t APlace,
                                   uint32_t ASemaine) const {
  const uint32_t annuelle = FBaseXiZYV->FRequetesPlaces->PlaceZyVEnPlaceAnnuelle(APlace, ASemaine);
  bool eleves = false;
  for (G genre : {G::Classe, G::PartieDivision})
    for (uint32_t numero : ARessources[genre]) {
      eleves = true;
      if (!FBaseXiZYV->FRequetesRessource->LaRessourceNumeroDuGenreEstAbsenteEntrePlaces(genre, numero, annuelle,
                                                                                         annuelle, true))
        return false;
    }
  return eleves;
}

// Turns an annual stretch into a part in grid places. For a course on places 20 to 23 and an
// absence from 22 to 30 in that week, the start moves to 22 and the length is min(30, 23) - 22 + 1
// = 2.
void TInfosAbsences::EnregistrerCoursSousAbsence(uint32_t ACours, uint32_t APremiere, uint32_t ADerniere,
                                                 const TypeGenreRessourceEtNumero& ARessource) {
  TXiCours& cours = *FBaseXiZYV->FCours;
  TRequetesPlaces& places = *FBaseXiZYV->FRequetesPlaces;
  const TypeCours c = cours.Get(ACours);
  const uint32_t vraie = cours.PlaceVraie(c);
  uint32_t semaine = 0;
  bool trouve = false;
  // The part starts at the course, or later when the absence starts inside it.
  uint32_t debut = vraie;
  const uint32_t placeDebut = places.PlaceAnnuelleEnPlaceZyV(APremiere, semaine, trouve);
  if (trouve && placeDebut > debut) debut = placeDebut;
  const uint32_t placeFin = places.PlaceAnnuelleEnPlaceZyV(ADerniere, semaine, trouve);
  int64_t duree = c.Duree;
  if (trouve)
    duree = std::min<int64_t>(placeFin, static_cast<int64_t>(vraie) + c.Duree - 1) - static_cast<int64_t>(debut) + 1;
  // The length is signed so that an end before the start shows up as zero or negative here instead
  // of wrapping to a huge count.
  if (duree <= 0) return;
  const auto w = static_cast<uint8_t>(semaine);
  if (!FPrendreEnComptePrioriteAbsences || ARessource.Genre != G::Professeur) {
    AjouterInfos(ACours, debut, static_cast<uint32_t>(duree), w, ARessource);
    return;
  }
  // Priority mode, a teacher: the stretches where the course's pupils are not all absent.
  TypeEnsemblesRessources ressources;
  FBaseXiZYV->FRelationCoursRessource->MappingRessourcesDeCoursNumero(
      ACours, TypeDomaine::DeSemaine(static_cast<int>(semaine)), false, false, ressources);
  // Splits the part at places where all pupils are absent. For places 20 to 23 with pupils absent
  // at 21 only, the loop records 20 for 1 place, restarts at 22, then records 22 for 2 places. If
  // they are absent throughout, nothing is recorded.
  uint32_t debutTroncon = debut, longueur = 0;
  const uint32_t derniere = debut + static_cast<uint32_t>(duree) - 1;
  for (uint32_t j = debut; j <= derniere; ++j) {
    if (ElevesAbsents(ressources, j, semaine)) {
      if (longueur > 0) AjouterInfos(ACours, debutTroncon, longueur, w, ARessource);
      debutTroncon = j + 1;
      longueur = 0;
      continue;
    }
    ++longueur;
    // No absent place follows the last one to close an open stretch, so it is recorded here.
    if (j == derniere) {
      AjouterInfos(ACours, debutTroncon, longueur, w, ARessource);
      longueur = 0;
    }
  }
}

// --- the walks -------------------------------------------------------------------------------------------

bool TInfosAbsences::ParcourirCours(const TypeProcedureParcoursCoursAbsence& AFaireCeQuIlFaut,
                                    const TypeEnsembleStatut& AStatutsDuCours, uint32_t APlaceMin, uint32_t APlaceMax) {
  if (!FInfosConstruites) ConstruireInfosCoursSurAbsence();
  TXiCours& cours = *FBaseXiZYV->FCours;
  TRequetesPlaces& places = *FBaseXiZYV->FRequetesPlaces;
  bool resultat = false;
  for (const auto& [numero, infos] : FInfosCoursNumeroSurAbsence)
    for (const TInfosCoursSurAbsence& info : infos) {
      const TArticleXi<TypeCours>* c = cours.GetArticle(numero);
      // Status is read again at each walk, because an earlier step may have changed or removed the
      // course since the parts were found.
      if (!c || !AStatutsDuCours.Contient(c->FContenu.StatutCours)) continue;
      if (APlaceMin != 0 && places.PlaceZyVEnPlaceAnnuelle(info.Place + info.Duree - 1, info.Semaine) < APlaceMin)
        continue;
      if (APlaceMax != 0 && places.PlaceZyVEnPlaceAnnuelle(info.Place, info.Semaine) > APlaceMax) continue;
      // A copy: a step may make changes that end this object's use, never its parts.
      const TInfosCoursSurAbsence copie = info;
      resultat = AFaireCeQuIlFaut(numero, copie, FNumeroAbsence);
      if (resultat) return true;
    }
  return resultat;
}

uint32_t TInfosAbsences::GetCoursSousAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine,
                                                               const TypeEnsembleStatut& AStatutsDuCours) {
  const uint32_t annuelle = FBaseXiZYV->FRequetesPlaces->PlaceZyVEnPlaceAnnuelle(APlace, ASemaine);
  uint32_t retenu = 0;
  ParcourirCours(
      [&](uint32_t ACours, const TInfosCoursSurAbsence&, uint32_t) {
        // Stored before the test, so a father course remains the answer if nothing better follows.
        // With father course 12 and then ordinary course 15, 12 is kept first, then 15 replaces it
        // and stops the walk.
        retenu = ACours;
        return FBaseXiZYV->FCours->Get(ACours).Parente != TypeParenteCours::CoursPere;
      },
      AStatutsDuCours, annuelle, annuelle);
  return retenu;
}

void TInfosAbsences::RemplirRemplacantsAbsencePourPlaceEtSemaine(TTableauIndices& ARemplacants, uint32_t APlace,
                                                                 uint32_t ASemaine) {
  const uint32_t cours =
      GetCoursSousAbsencePourPlaceEtSemaine(APlace, ASemaine, TypeEnsembleStatut{S::EnseignementNormal});
  // Week comes before place in this call, the reverse of GetRemplacantCoursPourPlaceEtSemaine;
  // both are plain integers, so the compiler will not catch a swap. When no course was found, the
  // number is 0 and the caller's list is left as it was, not emptied.
  RemplirRemplacantsCoursPourPlaceEtSemaine(*FBaseXiZYV, cours, ASemaine, APlace, &ARemplacants);
}

uint32_t TInfosAbsences::GetRemplacantAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine) {
  const uint32_t cours =
      GetCoursSousAbsencePourPlaceEtSemaine(APlace, ASemaine, TypeEnsembleStatut{S::EnseignementNormal});
  return GetRemplacantCoursPourPlaceEtSemaine(*FBaseXiZYV, cours, APlace, ASemaine);
}

uint32_t TInfosAbsences::GetRemplacantAbsencePourPlaceEtSemaine(TBaseXiZYV& ABaseXiZYV, uint32_t ANumeroAbsence,
                                                                uint32_t APlace, uint32_t ASemaine) {
  // The object lives for this call only, so each call searches the whole absence again.
  TInfosAbsences infos(ABaseXiZYV, ANumeroAbsence, false,
                       TypeOptionsParcoursAbsenceRessource{TypeOptionParcoursAbsenceRessource::opaAvecComposantes});
  return infos.GetRemplacantAbsencePourPlaceEtSemaine(APlace, ASemaine);
}

uint32_t TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(TBaseXiZYV& ABaseXiZYV, uint32_t ANumeroCours,
                                                              uint32_t APlace, uint32_t ASemaine) {
  const TypeDomaine semaine = TypeDomaine::DeSemaine(static_cast<int>(ASemaine));
  TRequetesSubstituts& substituts = *ABaseXiZYV.FRequetesSubstituts;
  // Order matters: permanence wins over a teacher keeping the course, and replacing teachers are
  // looked up only when neither applies.
  if (substituts.LeCoursNumeroEstEnPermanenceSurLeDomaine(ANumeroCours, semaine, true, APlace))
    return RemplacantPermanence;
  if (substituts.LeCoursNumeroEstMaintenuParAumoinsUnProfSurLeDomaine(ANumeroCours, semaine, true, APlace))
    return RemplacantMaintenu;
  TTableauIndices remplacants;
  RemplirRemplacantsCoursPourPlaceEtSemaine(ABaseXiZYV, ANumeroCours, ASemaine, APlace, &remplacants);
  switch (remplacants.NombreElements()) {
    case 0: return 0;
    case 1: return remplacants.GetIeme(1);
    default: return RemplacantsMultiples;
  }
}

void TInfosAbsences::RemplirRemplacantsCoursPourPlaceEtSemaine(TBaseXiZYV& ABaseXiZYV, uint32_t ANumeroCours,
                                                               uint32_t ASemaine, uint32_t APlace,
                                                               TTableauIndices* AListe) {
  if (ANumeroCours == 0 || !AListe) return;
  // Emptied before the service is looked up, so a missing service yields an empty list, which the
  // replacement query above turns into 0.
  AListe->Vider();
  IPtr<IServiceSubstitut> service = ABaseXiZYV.GetService<IServiceSubstitut>();
  if (!service) return;
  TMultiAssociationCardinalCardinal substitutsParRemplacant(0, false);
  service->AjouterRemplacantsPourCours(ANumeroCours, TypeDomaine::DeSemaine(static_cast<int>(ASemaine)),
                                       TypeDeterminationRemplacement::drProfsNouveauxOuDeplacesSontRemplacants,
                                       &substitutsParRemplacant, nullptr, nullptr);
  uint32_t remplacant = 0, substitut = 0;
  for (bool encore = substitutsParRemplacant.PremierCoupleParCle(remplacant, substitut); encore;
       encore = substitutsParRemplacant.CoupleSuivantParCle(remplacant, substitut)) {
    const TArticleXi<TypeCours>* c = ABaseXiZYV.FCours->GetArticle(substitut);
    // The substitute course covers its start place but not start plus length: at place 20 for 2
    // places it holds 20 and 21, not 22. The sum is made in 64 bits to avoid wrapping.
    if (c && c->FContenu.Place <= APlace && APlace < static_cast<uint64_t>(c->FContenu.Place) + c->FContenu.Duree)
      AListe->AjouterUnIndice(remplacant);
  }
}

// --- the half-days ---------------------------------------------------------------------------------------

uint32_t TInfosAbsences::FinDeDemiJournee(uint32_t APlace, TypeDemiJournee& ADemiJournee) const {
  const TParametresGrille& grille = *FBaseXiZYV->FParametresGrille;
  const uint64_t ppj = grille.PlacesParJour(), psc = grille.PlacesParSemaineComplete();
  const uint32_t placeFin = FBaseXiZYV->FAbsenceRessource->Get(FNumeroAbsence).PlaceFin;
  // Without a usable grid the whole rest of the absence is returned as a single morning, which
  // also avoids dividing by zero.
  if (ppj == 0 || psc == 0) {
    ADemiJournee = TypeDemiJournee::Matin;
    return placeFin;
  }
  const uint64_t jour = (APlace / ppj) % 7, creneau = APlace % ppj, semaine = APlace / psc + 1;
  const uint64_t debutJour = (semaine - 1) * psc + jour * ppj;
  uint64_t fin;
  if (creneau < grille.DemiPension().FDebutDemiPension) {
    ADemiJournee = TypeDemiJournee::Matin;
    // The lower limit of 1 keeps the unsigned subtraction from wrapping when the break ends at
    // slot 0.
    fin = debutJour + std::max<uint64_t>(grille.DemiPension().FFinDemiPension, 1) - 1;
  } else {
    ADemiJournee = TypeDemiJournee::ApresMidi;
    fin = debutJour + ppj - 1;
  }
  // A morning ends at the latest where its day does, and never before its first place.
  fin = std::clamp<uint64_t>(fin, APlace, debutJour + ppj - 1);
  return static_cast<uint32_t>(std::min<uint64_t>(fin, placeFin));
}

// Steps through grid places so that days outside the grid are jumped over. With a grid of the
// first five days, 10 places each, place 49 of week 1 wraps to place 0 of week 2, annual place 70
// instead of 50. Where the annual place has no grid place, it simply adds one.
uint64_t TInfosAbsences::PlaceSuivante(uint32_t APlace) const {
  TRequetesPlaces& places = *FBaseXiZYV->FRequetesPlaces;
  uint32_t semaine = 0;
  bool trouve = false;
  const uint32_t placeZyv = places.PlaceAnnuelleEnPlaceZyV(APlace, semaine, trouve);
  const uint32_t placesSemaine = FBaseXiZYV->FParametresGrille->PlacesParSemaine();
  if (!trouve || placesSemaine == 0) return uint64_t{APlace} + 1;
  const uint32_t suivante = (placeZyv + 1) % placesSemaine;
  if (suivante == 0) ++semaine;
  return places.PlaceZyVEnPlaceAnnuelle(suivante, semaine);
}

bool TInfosAbsences::PremiereDemiJournee(uint32_t& APlaceDebut, uint32_t& APlaceFin, TypeDemiJournee& ADemiJournee) {
  APlaceDebut = FBaseXiZYV->FAbsenceRessource->Get(FNumeroAbsence).PlaceDebut;
  APlaceFin = FinDeDemiJournee(APlaceDebut, ADemiJournee);
  // The cursor holds the start of the next half-day, so calling this method again restarts the
  // walk.
  FPlaceCouranteSurParcourirDemiJournee = PlaceSuivante(APlaceFin);
  return true;
}

bool TInfosAbsences::DemiJourneeSuivante(uint32_t& APlaceDebut, uint32_t& APlaceFin, TypeDemiJournee& ADemiJournee) {
  // The cursor is 64 bits wide and may lie past the last 32-bit place; comparing before the cast
  // below ensures that the cast loses nothing.
  if (FPlaceCouranteSurParcourirDemiJournee > FBaseXiZYV->FAbsenceRessource->Get(FNumeroAbsence).PlaceFin) return false;
  APlaceDebut = static_cast<uint32_t>(FPlaceCouranteSurParcourirDemiJournee);
  APlaceFin = FinDeDemiJournee(APlaceDebut, ADemiJournee);
  FPlaceCouranteSurParcourirDemiJournee = PlaceSuivante(APlaceFin);
  return true;
}

}  // namespace nv
