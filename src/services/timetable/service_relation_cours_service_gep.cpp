/*
 * Manages the links between timetable courses and national services, and clears the traces a link
 * leaves when it goes. Removal narrows step by step: from a resource to those linked to it, from
 * each of these to its courses, from a course to its links, and each link ends in `Supprimer`. On
 * the way, the national group, division or service has its `Traite` mark set back to false. A
 * group name on the course's teacher relation is erased when it matches the national group's name.
 * Changes to other tables go through their own services, found in the proxy list.
 */
#include "services/timetable/service_relation_cours_service_gep.h"

#include <string>

#include "model/params/requetes_ressource.h"
#include "model/params/requetes_visu_cours.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/types_cours.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationCoursServiceGEP)

namespace {

using G = TypeGenreRessource;

// Every status of course: a resource's courses over the year, whatever they are.
constexpr TypeEnsembleStatut TousStatuts{TypeStatutCours::EnseignementNormal, TypeStatutCours::ConseilDeClasse,
                                         TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
                                         TypeStatutCours::EnseignementPermanence};

}  // namespace

const TActionDeclaree TServiceRelationCoursServiceGEP::Actions[1] = {
    {MethodeDe<IServiceRelationCoursServiceGEP>("EnleverCorrespondancesCoursNumero"), TypeDroitDe::DE_Supprimer}};

void TServiceRelationCoursServiceGEP::CreerSurModele(TypeRelationCoursServiceGEP& ARelationCoursServiceGEP,
                                                     uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationCoursServiceGEP);
}

// Fills in the two ends of the link and nothing else; the number of the new record comes back
// through `ANumeroCree`.
void TServiceRelationCoursServiceGEP::Creer(uint32_t ANumeroCoursZyv, uint32_t ANumeroServiceGEP,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationCoursServiceGEP& r) {
    r.NumeroCoursEdt = ANumeroCoursZyv;
    r.NumeroServiceGEP = ANumeroServiceGEP;
  });
}

// Gives the number of the relation between course and teacher, not the teacher's own number. Both
// no teacher and several give 0, which the callers take as a reason to leave the names alone,
// since a group name can then not be tied to one relation.
uint32_t TServiceRelationCoursServiceGEP::SeuleRelationProfesseur(uint32_t ANumeroCours) {
  const TCardinalDynArray profs = FBaseXiZYV->FRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(
      ANumeroCours, G::Professeur, TypeDomaine::DomainePlein());
  return profs.size() == 1 ? profs.front() : 0;
}

// The set passed holds `cccNomGroupeRelation` alone and the text is empty, so the call is about
// the group name and not the relation's other details.
void TServiceRelationCoursServiceGEP::EffacerNomGroupe(uint32_t ARelationProfesseur) {
  ServiceDeListe<IServiceRessourceCoursDirect>(ListeProxies())
      ->ModifierPrecisionDeRelation(ARelationProfesseur,
                                    TypePrecisionsRelation{TypePrecisionRelation::cccNomGroupeRelation}, 0, 0, 0,
                                    std::string());
}

// Erases the teacher relation's group name if it is the one of the link's national group. It reads
// the link itself, so it has to run while the link still exists.
void TServiceRelationCoursServiceGEP::RestaurerProfesseur(uint32_t ANumeroRelation) {
  const TypeRelationCoursServiceGEP lien = Table()->Get(ANumeroRelation);
  const TArticleXi<TypeServiceGEP>* service = FBaseXiZYV->FServiceGEP->GetArticle(lien.NumeroServiceGEP);
  // A missing service, or one whose group is not a national group, offers no name to compare, so
  // the relation stays as it is.
  if (!service || service->FContenu.GenreGroupe != TypeGenreGroupeServiceGEP::EstUnGroupeGEP) return;
  const TypeCours cours = FBaseXiZYV->FCours->Get(lien.NumeroCoursEdt);
  // Courses of another status and child courses (`CoursFils`) keep their group name.
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal || cours.Parente == TypeParenteCours::CoursFils) return;
  const uint32_t relation = SeuleRelationProfesseur(lien.NumeroCoursEdt);
  if (relation == 0) return;
  // The name is erased on an exact match alone: with a national group called G1, a relation named
  // G1 is blanked and one named G2 is kept.
  if (FBaseXiZYV->FRelationCoursRessource->Get(relation).NomGroupe.VersChaine() ==
      FBaseXiZYV->FRequetesVisuGroupeGEP->StrNomGroupeGEP(service->FContenu.NumeroGroupe))
    EffacerNomGroupe(relation);
}

void TServiceRelationCoursServiceGEP::Supprimer(uint32_t ANumeroRelationCoursServiceGEP) {
  TXiClientServeur<TypeRelationCoursServiceGEP>* table = Table();
  TXi::VerifierReference(table, ANumeroRelationCoursServiceGEP, false);
  EnTransaction(*this, [&] {
    // Must come before the destruction, as it looks the link up by its number. The shared
    // transaction keeps the erased name and the deleted link together.
    RestaurerProfesseur(ANumeroRelationCoursServiceGEP);
    table->DetruireCS(ANumeroRelationCoursServiceGEP);
  });
}

// Removes every link of a course of normal teaching; with any other status the call ends at once
// and the links stay.
void TServiceRelationCoursServiceGEP::EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) {
  const TypeCours cours = FBaseXiZYV->FCours->Get(ANumeroCours);
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal) return;
  TXiRelationCoursRessource& relations = *FBaseXiZYV->FRelationCoursRessource;
  // Read once before the loop, because the loop may erase this very name. Later links are still
  // compared with the name the course had at the start.
  const std::string nom =
      relations.NomDuGroupePreciseSiUnSeulProfDansCoursNumero(ANumeroCours, TypeDomaine::DomainePlein()).VersChaine();
  for (uint32_t lien : FBaseXiZYV->FRelationCoursServiceGEP->NumerosArticlesDeCoursEdtNumero(ANumeroCours)) {
    const uint32_t numeroService = Table()->Get(lien).NumeroServiceGEP;
    // A link whose service no longer exists skips the mark and the name, but is still deleted
    // below.
    if (const TArticleXi<TypeServiceGEP>* service = FBaseXiZYV->FServiceGEP->GetArticle(numeroService)) {
      // A copy, because `service` points at the table's own record and the next call modifies that
      // record.
      const TypeServiceGEP s = service->FContenu;
      ServiceDeListe<IServiceServiceGEP>(ListeProxies())->ModifierTraite(numeroService, false);
      if (s.GenreGroupe == TypeGenreGroupeServiceGEP::EstUnGroupeGEP &&
          FBaseXiZYV->FGroupeGEP->Existe(s.NumeroGroupe)) {
        const std::string groupe = FBaseXiZYV->FRequetesVisuGroupeGEP->StrNomGroupeGEP(s.NumeroGroupe);
        // The test for an empty name matters: without it a nameless national group would match a
        // course that has no group name. Unlike `RestaurerProfesseur`, this branch does not set
        // child courses aside.
        if (!groupe.empty() && groupe == nom)
          if (const uint32_t relation = SeuleRelationProfesseur(ANumeroCours)) EffacerNomGroupe(relation);
      }
    }
    Supprimer(lien);
  }
}

// Works in two stages: the resource's own tie to a national group or division is cut, then the
// links of its courses are removed. In the first stage `return` and `break` differ: `return`
// leaves the courses untouched as well, `break` goes on to them.
void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessource(TypeGenreRessource AGenreRessource,
                                                                        uint32_t ANumeroRessource,
                                                                        uint32_t ANumeroGroupeReference) {
  // A class or part whose one group is the reference group keeps its national division.
  auto seulementLeGroupeReference = [&](G AGenre, uint32_t ANumero) {
    // With 0 there is no reference group and nothing is spared. With reference 12, a class whose
    // groups are just 12 is spared, while one in 12 and 15 is not.
    if (ANumeroGroupeReference == 0) return false;
    const TCardinalDynArray groupes = FBaseXiZYV->FRelationGroupeComposante->ListeGroupesDeComposante(AGenre, ANumero);
    return groupes.size() == 1 && groupes.front() == ANumeroGroupeReference;
  };
  switch (AGenreRessource) {
    case G::Groupe: {
      // Kept in a local because the number is needed for the mark and the tie is then set to 0. A
      // group without a national group ends the call here, courses included.
      const uint32_t gep = FBaseXiZYV->FGroupe->Get(ANumeroRessource).NumeroGroupeGEP;
      if (gep == 0) return;
      ServiceDeListe<IServiceGroupeGEP>(ListeProxies())->ModifierTraite(gep, false);
      ServiceDeListe<IServiceGroupe>(ListeProxies())->ModifierGEPGroupe(ANumeroRessource, 0);
      break;
    }
    case G::Classe: {
      const uint32_t division = FBaseXiZYV->FClasse->Get(ANumeroRessource).NumeroDivisionGEP;
      // A spared class keeps its courses' links too, since this leaves the method and not just the
      // switch.
      if (division == 0 || seulementLeGroupeReference(G::Classe, ANumeroRessource)) return;
      ServiceDeListe<IServiceDivisionGEP>(ListeProxies())->ModifierTraite(division, false);
      ServiceDeListe<IServiceClasse>(ListeProxies())->ModifierDivisionGEP(ANumeroRessource, 0);
      break;
    }
    // Same steps as for a class, but with the division held by the part's own record, not by its
    // class.
    case G::PartieDivision: {
      const uint32_t division = FBaseXiZYV->FPartieDeClasse->Get(ANumeroRessource).NumeroDivisionGEP;
      if (division == 0 || seulementLeGroupeReference(G::PartieDivision, ANumeroRessource)) return;
      ServiceDeListe<IServiceDivisionGEP>(ListeProxies())->ModifierTraite(division, false);
      ServiceDeListe<IServicePartieDeClasse>(ListeProxies())->ModifierDivisionGEP(ANumeroRessource, 0);
      break;
    }
    // Teachers and rooms have no tie to cut here, so their courses are handled straight away.
    case G::Professeur:
    case G::Salle: break;
  }
  // The list takes in all the statuses of `TousStatuts`; the called method then passes over those
  // that are not normal teaching.
  for (uint32_t cours : FBaseXiZYV->FRelationCoursRessource->NumerosCoursDeRessource(
           AGenreRessource, ANumeroRessource, TousStatuts, TypeDomaine::DomainePlein(), {}, false))
    EnleverCorrespondancesCoursNumero(cours);
}

void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessourcesLieesA(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroGroupeReference,
    bool AAussiLesPartiesLiees, bool AAussiLaMere, bool AAussiLesGroupes, bool AToutesLesSalles) {
  // The reference group is the same for each resource, and one that is spared does not stop the
  // next. A course shared by two resources may come up twice; by the second time its links are
  // gone, so there is nothing left to delete.
  for (const TypeGenreRessourceEtNumero& r : FBaseXiZYV->FRequetesRessource->ListeRessourcesLiees(
           AGenreRessource, ANumeroRessource, AAussiLesPartiesLiees, AAussiLaMere, AAussiLesGroupes, AToutesLesSalles))
    SupprimerCorrespondancesRessource(r.Genre, r.Numero, ANumeroGroupeReference);
}

}  // namespace nv
