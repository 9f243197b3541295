// The subject-MEF relations and the forecast: the level structures and forecast services of a relation
// created, re-pointed, reset and deleted as the relation is created, split, changed, deactivated or deleted.
#include <exception>

#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/service_relation_matiere_mef.h"
#include "services/timetable/service_service_previsionnel.h"

namespace nv {

namespace {

using G = TypeGenreDureePrev;
using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// Any kind other than whole class and split falls to the reduced duration. A relation with
// durations 3, 0 and 1 gives 3 for gdpClasse, 0 for gdpDedoublee and 1 for gdpReduite.
TypeDuree DureeDuGenre(const TypeRelationMatiereMEF& ARelation, TypeGenreDureePrev AGenre) {
  return AGenre == G::gdpClasse      ? ARelation.DureeClasseEtablissement
         : AGenre == G::gdpDedoublee ? ARelation.DureeDedoubleeEtablissement
                                     : ARelation.DureeReduiteEtablissement;
}

}  // namespace

// --- helpers ----------------------------------------------------------------------------------------------

void TServiceRelationMatiereMEF::ReinitialiserStructure(uint32_t ANumeroStructure) {
  // The record of the structure and its links to relations stay, so relations sharing it remain
  // attached. No transaction is opened here: the discipline links and the two counts are separate
  // writes, which hold together only inside the caller's transaction.
  const TCardinalDynArray disciplines =
      FBaseXiZYV->FRelationDisciplineStructurePRV->NumerosArticlesDeStructureNumero(ANumeroStructure);
  if (!disciplines.empty())
    Service<IServiceRelationDisciplineStructurePRV>()->SupprimerTableau(disciplines, OOT_AnnulerSiErreur);
  IPtr<IServiceStructurePRV> structures = Service<IServiceStructurePRV>();
  structures->ModifierNombreClasses(ANumeroStructure, 0, false);
  structures->ModifierNombreGroupes(ANumeroStructure, 0, false);
}

// Finds or creates the structure but does not link the relation to it; that is left to the caller.
// The search receives just the relation's number, so a changed discipline or duration has to be
// stored before this is called.
uint32_t TServiceRelationMatiereMEF::StructureCompatible(uint32_t ANumero, TypeGenreDureePrev AGenre) {
  uint32_t structure = 0;
  if (!FBaseXiZYV->FRequetesPrevisionnels->TrouverStructurePrvCompatibleAvecRelationMatiereMEFNumero(ANumero, AGenre,
                                                                                                     structure))
    Service<IServiceStructurePRV>()->CreerDeRelationMatiereMEF(ANumero, AGenre, structure);
  // Still 0 when the creation gave no number, so callers test for it before writing a link.
  return structure;
}

// --- interface methods (A to D) -----------------------------------------------------------------------------

void TServiceRelationMatiereMEF::SupprimerServicesPrevisionnel(uint32_t ANumeroRelationMatiereMEF) {
  // Takes the relation out of its services one link at a time. With a service shared by relations
  // 5 and 8, removing 5 leaves 8 and the service stays; removing 8 afterwards empties it and the
  // service is deleted.
  TBaseXiZYV& b = *FBaseXiZYV;
  const uint32_t n = ANumeroRelationMatiereMEF;
  TXi::VerifierReference(Table(), n, false);
  TXiRelationServicePrevisionnelMatiereMEF& liens = *b.FRelationServicePrevisionnelMatiereMEF;
  EnTransaction(*this, [&] {
    IPtr<IServiceServicePrevisionnel> services = Service<IServiceServicePrevisionnel>();
    IPtr<IServiceRelationServicePrevisionnelMatiereMEF> liensService =
        Service<IServiceRelationServicePrevisionnelMatiereMEF>();
    // Each link deleted raises or goes: the loop ends when the relation has none left.
    for (TCardinalDynArray siens = liens.NumerosServicePrevsDeRelationMatiereMEFNumero(n); !siens.empty();
         siens = liens.NumerosServicePrevsDeRelationMatiereMEFNumero(n)) {
      const uint32_t service = siens.front();
      // Read while the link still exists: once it is deleted, the question would be put about a
      // service with one relation fewer.
      const bool complet = b.FRequetesPrevisionnels->LeServiceEstEnEffectifComplet(service);
      liensService->Supprimer(liens.NumeroArticleParServiceEtRelation(service, n));
      if (liens.NumerosRelationsMatiereMEFDeServicePrevNumero(service).empty()) {
        // A service left with no relation goes.
        services->Supprimer(service);
      } else if (complet) {
        // A service that was not at its full head count keeps the count it has, even though a
        // relation has left it.
        services->ModifierEffectif(service, EffectifParDefautDeLAncetre);
      }
    }
  });
}

// Can be repeated without effect: a structure already linked to the relation is found again and
// gets no second link. With durations 3, 0 and 1 and all kinds asked for, the relation ends linked
// to two structures, whole class and reduced.
void TServiceRelationMatiereMEF::CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ANumeroRelationMatiereMEF,
                                                                                TypeGenresDureePrev AGenresDureePrev) {
  const uint32_t n = ANumeroRelationMatiereMEF;
  // The durations tested below come from this copy, so a caller changing one must have stored it
  // first.
  const TypeRelationMatiereMEF relation = Table()->Get(n);
  EnTransaction(*this, [&] {
    for (G genre : {G::gdpClasse, G::gdpDedoublee, G::gdpReduite}) {
      // A kind of zero duration is skipped: nothing is deleted.
      if (!AGenresDureePrev.Contient(genre) || !(DureeDuGenre(relation, genre) > 0.0)) continue;
      const uint32_t structure = StructureCompatible(n, genre);
      // Two cases write nothing: no structure could be had (0), or the pair is linked already.
      if (structure != 0 && FBaseXiZYV->FRelationStructureMatiereMEF->NumeroParStructureEtRelation(structure, n) == 0) {
        uint32_t lien = 0;
        Service<IServiceRelationStructureMatiereMEF>()->Creer(structure, n, lien);
      }
    }
  });
}

void TServiceRelationMatiereMEF::CreerStructurePRVEtServicesPrevisionnels(uint32_t ANumeroRelationMatiereMEF) {
  const uint32_t n = ANumeroRelationMatiereMEF;
  const TypeRelationMatiereMEF relation = Table()->Get(n);
  EnTransaction(*this, [&] {
    // A MEF without level skips just the structures; its forecast classes still get their services
    // below.
    if (MEFAvecNiveau(relation.NumeroMEF)) CreerSiNecessaireStructurePRVPourDureesDuGenre(n, TousGenresDureePrev);
    for (uint32_t classe : ClassesPrevDuMEF(relation.NumeroMEF)) CreerServicePrevisionnelDansClassePrev(n, classe);
  });
}

// Re-points the relation's structures of one kind after a change of duration. The relation is read
// here, so the new duration must already be stored. Going from 3 to 2, a structure of this
// relation alone is deleted and one for 2 is found or created; going from 3 to 0, it is deleted
// and nothing replaces it.
void TServiceRelationMatiereMEF::ActualiserDureeDesStructuresPRV(uint32_t ANumeroRelationMatiereMEF,
                                                                 TypeGenreDureePrev AGenreDuree, double) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const uint32_t n = ANumeroRelationMatiereMEF;
  const TypeRelationMatiereMEF relation = Table()->Get(n);
  EnTransaction(*this, [&] {
    IPtr<IServiceStructurePRV> structures = Service<IServiceStructurePRV>();
    IPtr<IServiceRelationStructureMatiereMEF> liens = Service<IServiceRelationStructureMatiereMEF>();
    for (uint32_t l : LiensStructures(n)) {
      TypeRelationStructureMatiereMEF lien;
      TypeStructurePRV structure;
      // The order of the tests matters: the link must be read before its structure number is used,
      // and the structure before its kind is compared. A link or structure that is gone by now is
      // passed over.
      if (!b.FRelationStructureMatiereMEF->TryGet(l, lien) ||
          !b.FStructurePRV->TryGet(lien.NumeroStructure, structure) || structure.GenreDuree != AGenreDuree)
        continue;
      const uint32_t s = lien.NumeroStructure;
      // Whole-class structures are counted in classes, the split and reduced kinds in groups, so
      // just the count that fits the kind is cleared.
      if (AGenreDuree == G::gdpClasse)
        structures->ModifierNombreClasses(s, 0, false);
      else
        structures->ModifierNombreGroupes(s, 0, false);
      const TCardinalDynArray disciplines = b.FRelationDisciplineStructurePRV->NumerosArticlesDeStructureNumero(s);
      if (!disciplines.empty())
        Service<IServiceRelationDisciplineStructurePRV>()->SupprimerTableau(disciplines, OOT_AnnulerSiErreur);
      // Tells a structure held by this relation alone, which can be deleted, from a shared one,
      // which must survive for the others and from which this relation alone is moved or unlinked.
      if (b.FRelationStructureMatiereMEF->StructurePRVNumeroLieeARelationUnique(s)) {
        // Its cascade takes the link; the relation then gets the structure of its new duration.
        structures->Supprimer(s);
        CreerSiNecessaireStructurePRVPourDureesDuGenre(n, TypeGenresDureePrev{AGenreDuree});
      } else if (DureeDuGenre(relation, AGenreDuree) > 0.0) {
        // The same link is moved rather than deleted and created again; when no structure can be
        // had it stays where it is.
        if (const uint32_t autre = StructureCompatible(n, AGenreDuree); autre != 0) liens->ModifierStructure(l, autre);
      } else {
        liens->Supprimer(l);
      }
    }
  });
}

// --- private routines (E to J) ------------------------------------------------------------------------------

void TServiceRelationMatiereMEF::PropagerAuxServicesPrevisionnels(uint32_t ANumero, TypeChangement AChangement,
                                                                  const EnsembleCardinal& AConformes, uint32_t AValeur,
                                                                  double ADuree) {
  // Runs after the relation has been changed, while AConformes was gathered before the change.
  // AValeur serves the subject, weighting, discipline and modality; ADuree serves the three
  // durations.
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiRelationServicePrevisionnelMatiereMEF& liens = *b.FRelationServicePrevisionnelMatiereMEF;
  IPtr<IServiceServicePrevisionnel> services = Service<IServiceServicePrevisionnel>();
  for (uint32_t s : liens.NumerosServicePrevsDeRelationMatiereMEFNumero(ANumero)) {
    // A service that did not conform to the relation before the change is left as it is.
    TypeServicePrevisionnel service;
    // An earlier pass of this loop may have deleted a service, hence the read that can fail. A
    // service whose forecast class no longer exists is skipped too.
    if (!AConformes.Contains(s) || !b.FServicePrevisionnel->TryGet(s, service) ||
        !b.FClassePrev->Existe(service.NumeroClassePrev))
      continue;
    // The service of the class the relation should belong to now.
    const uint32_t p = liens.NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(
        service.NumeroClassePrev, ANumero);
    // With p at 0 there is no compatible service, and with p equal to s the service already fits;
    // in both cases there is nowhere else to move the relation.
    const bool autre = p != 0 && p != s;
    // The test counts MEFs, not relations: a service used by this MEF alone may be changed or
    // deleted without touching another MEF.
    if (liens.NumerosMEFDeServicePrevNumero(s).size() == 1) {
      if (autre) {
        // Asked before the relation joins p, since its arrival changes what p is compared with.
        // The relation is attached to p before s is deleted, and p gets its default head count
        // again just when it was full beforehand.
        const bool complet = b.FRequetesPrevisionnels->LeServiceEstEnEffectifComplet(p);
        RattacherAuServicePrevisionnel(p, ANumero);
        services->Supprimer(s);
        if (complet) services->ModifierEffectif(p, EffectifParDefautDeLAncetre);
        continue;
      }
      switch (AChangement) {
        case TypeChangement::Matiere: services->ModifierMatiere(s, AValeur); break;
        case TypeChangement::Ponderation: services->ModifierPonderation(s, AValeur); break;
        case TypeChangement::Discipline: services->ModifierDiscipline(s, AValeur); break;
        case TypeChangement::Modalite:
          services->ModifierModaliteDElection(s, static_cast<TypeModaliteDElection>(AValeur));
          break;
        case TypeChangement::DureeClasse: services->ActualisationDureeClasseEntiere(s, ADuree); break;
        case TypeChangement::DureeDedoublee: services->ActualisationDureeDedoublee(s, ADuree); break;
        case TypeChangement::DureeReduite: services->ActualisationDureeReduite(s, ADuree); break;
      }
      continue;
    }
    // A service of several MEFs loses the relation, which moves to another one or gets its own.
    const bool sCompletAvant = b.FRequetesPrevisionnels->LeServiceEstEnEffectifComplet(s);
    // The head count of s is reset just when a link was really removed and s was full before that.
    if (const uint32_t lien = liens.NumeroArticleParServiceEtRelation(s, ANumero); lien != 0) {
      Service<IServiceRelationServicePrevisionnelMatiereMEF>()->Supprimer(lien);
      if (sCompletAvant) services->ModifierEffectif(s, EffectifParDefautDeLAncetre);
    }
    if (autre) {
      const bool complet = b.FRequetesPrevisionnels->LeServiceEstEnEffectifComplet(p);
      RattacherAuServicePrevisionnel(p, ANumero);
      if (complet) services->ModifierEffectif(p, EffectifParDefautDeLAncetre);
    } else {
      uint32_t cree = 0;
      services->CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(ANumero, service.NumeroClassePrev, false,
                                                                               cree);
    }
  }
}

// For daughter 21 of mother 20, a link from the service to 20 is re-pointed to 21; without one, a
// new link to 21 is created. For mother 20 itself, an existing link is written back to 20, so no
// duplicate appears.
void TServiceRelationMatiereMEF::RattacherAuServicePrevisionnel(uint32_t AService, uint32_t ARelation) {
  TXiRelationServicePrevisionnelMatiereMEF& liens = *FBaseXiZYV->FRelationServicePrevisionnelMatiereMEF;
  IPtr<IServiceRelationServicePrevisionnelMatiereMEF> service =
      Service<IServiceRelationServicePrevisionnelMatiereMEF>();
  // The service's link to the relation's mother (the relation itself for a mother) goes to the relation.
  const uint32_t mere = Table()->Get(ARelation).NumeroRelationMere;
  const uint32_t lien = liens.NumeroArticleParServiceEtRelation(AService, mere != 0 ? mere : ARelation);
  if (lien != 0) {
    service->ModifierRelationMatiereMEF(lien, ARelation);
  } else {
    uint32_t cree = 0;
    service->Creer(AService, ARelation, cree);
  }
}

// Moves the relation's structures from AAncienne to ANouvelle, link by link. The new discipline
// must already be stored on the relation, because the final search for a compatible structure
// works from the relation's number.
void TServiceRelationMatiereMEF::ActualiserStructuresPourDiscipline(uint32_t ANumero, uint32_t AAncienne,
                                                                    uint32_t ANouvelle) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiRelationStructureMatiereMEF& liens = *b.FRelationStructureMatiereMEF;
  IPtr<IServiceStructurePRV> structures = Service<IServiceStructurePRV>();
  IPtr<IServiceRelationStructureMatiereMEF> liensService = Service<IServiceRelationStructureMatiereMEF>();
  for (uint32_t l : LiensStructures(ANumero)) {
    TypeRelationStructureMatiereMEF lien;
    TypeStructurePRV structure;
    if (!liens.TryGet(l, lien) || !b.FStructurePRV->TryGet(lien.NumeroStructure, structure)) continue;
    const uint32_t s = lien.NumeroStructure;
    const G genre = structure.GenreDuree;
    if (liens.StructurePRVNumeroLieeARelationUnique(s)) {
      // The structure of this relation alone takes the new discipline, unless one with the new discipline
      // exists already (the index by level and subject is unique): the relation then goes to that one.
      bool change = true;
      // The exception is kept here so that a refused change leads to the merge below instead of
      // ending the whole operation.
      try {
        structures->ModifierDiscipline(s, ANouvelle);
      } catch (const std::exception&) {
        change = false;
      }
      if (change) {
        const TCardinalDynArray disciplines =
            b.FRelationDisciplineStructurePRV->GetTableauDeStructurePRVEtDisciplineParDefautOuDiscipline(s, AAncienne);
        if (!disciplines.empty())
          Service<IServiceRelationDisciplineStructurePRV>()->ModifierDisciplineTableau(disciplines, ANouvelle,
                                                                                       OOT_AnnulerSiErreur);
      } else {
        // The key is that of the structure as read before the attempt, with the discipline alone
        // replaced; level, subject, modality, sub-subject, kind, duration and weighting must all
        // match.
        TypeStructurePRV cle = structure;
        cle.NumeroDiscipline = ANouvelle;
        const uint32_t existante = b.FStructurePRV->NumeroArticleDeNiveauEtMatiere(
            cle.NumeroNiveau, cle.NumeroMatiere, cle.Modalite, cle.NumeroSousMatiere, cle.NumeroDiscipline,
            cle.GenreDuree, cle.DureeMEF, cle.NumeroPonderation);
        if (existante != 0) {
          // The link has to leave s before s is deleted, otherwise the deletion would take it
          // along.
          liensService->ModifierStructure(l, existante);
          const TCardinalDynArray disciplines = b.FRelationDisciplineStructurePRV->NumerosArticlesDeStructureNumero(s);
          if (!disciplines.empty())
            Service<IServiceRelationDisciplineStructurePRV>()->SupprimerTableau(disciplines, OOT_AnnulerSiErreur);
          // The surviving structure now serves one more relation, so both of its counts start
          // again from zero.
          structures->ModifierNombreClasses(existante, 0, false);
          structures->ModifierNombreGroupes(existante, 0, false);
        }
        // Without one, the structure's cascade takes the link too.
        structures->Supprimer(s);
      }
    } else {
      // A shared structure is reset and left to the other relations.
      ReinitialiserStructure(s);
    }
    // The relation ends linked to the structure of its new discipline for the kind, a fresh link when the
    // structure took the former one with it.
    const uint32_t compatible = StructureCompatible(ANumero, genre);
    if (compatible == 0) continue;
    // This is also where the relation leaves a shared structure: its link still points to the one
    // just reset and is moved to the compatible one. A new link is created just when the old one
    // is gone and the pair is not linked yet.
    if (liens.Existe(l))
      liensService->ModifierStructure(l, compatible);
    else if (liens.NumeroParStructureEtRelation(compatible, ANumero) == 0) {
      uint32_t cree = 0;
      liensService->Creer(compatible, ANumero, cree);
    }
  }
}

// Clears the structures without moving the relation: its links stay as they are. With AClasse true
// and ADedoublee false, whole-class structures are reset and split ones keep their counts and
// disciplines.
void TServiceRelationMatiereMEF::ReinitialiserStructuresPRV(uint32_t ANumero, bool AClasse, bool ADedoublee) {
  TBaseXiZYV& b = *FBaseXiZYV;
  for (uint32_t l : LiensStructures(ANumero)) {
    TypeRelationStructureMatiereMEF lien;
    TypeStructurePRV structure;
    if (!b.FRelationStructureMatiereMEF->TryGet(l, lien) || !b.FStructurePRV->TryGet(lien.NumeroStructure, structure))
      continue;
    // The reduced kind is never reset here.
    if ((structure.GenreDuree == G::gdpDedoublee && ADedoublee) || (structure.GenreDuree == G::gdpClasse && AClasse))
      ReinitialiserStructure(lien.NumeroStructure);
  }
}

// The former duration decides the path. From 0 to 1.5 there is no structure to update, so one is
// found or created if the MEF has a level; from 1.5 to 0 or to 2, the existing structures are
// updated, moved or removed.
void TServiceRelationMatiereMEF::ActualiserStructuresPourDuree(uint32_t ANumero, TypeGenreDureePrev AGenre,
                                                               TypeDuree ANouvelle, TypeDuree AAncienne) {
  if (AAncienne.FValeur != 0.0) {
    ActualiserDureeDesStructuresPRV(ANumero, AGenre, ANouvelle.FValeur);
    return;
  }
  if (MEFAvecNiveau(Table()->Get(ANumero).NumeroMEF))
    CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumero, TypeGenresDureePrev{AGenre});
}

// Opens no transaction although it writes several records, so it must be called inside one. Called
// twice for the same class, it finds the service of the first call if that is still compatible and
// adds nothing.
void TServiceRelationMatiereMEF::CreerServicePrevisionnelDansClassePrev(uint32_t ANumero, uint32_t AClassePrev) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiRelationServicePrevisionnelMatiereMEF& liens = *b.FRelationServicePrevisionnelMatiereMEF;
  const TypeRelationMatiereMEF relation = Table()->Get(ANumero);
  IPtr<IServiceRelationServicePrevisionnelMatiereMEF> liensService =
      Service<IServiceRelationServicePrevisionnelMatiereMEF>();
  uint32_t p =
      liens.NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(AClassePrev, ANumero);
  uint32_t lien = 0;
  if (p != 0) {
    // A service that has the relation already keeps it as it is.
    if (liens.NumeroArticleParServiceEtRelation(p, ANumero) == 0) liensService->Creer(p, ANumero, lien);
    return;
  }
  TypeServicePrevisionnel service;
  b.FServicePrevisionnel->InitialiserArticle(service);
  service.NumeroClassePrev = AClassePrev;
  service.NumeroMatiere = relation.NumeroMatiere;
  service.NumeroDiscipline = relation.NumeroDiscipline;
  service.ModaliteDElection = relation.ModaliteDElection;
  service.DureeClasse = relation.DureeClasseEtablissement;
  service.DureeDedoublee = relation.DureeDedoubleeEtablissement;
  service.DureeReduite = relation.DureeReduiteEtablissement;
  service.Effectif = 0;
  // Must follow the three durations above, from which the total is computed: a service whose total
  // is zero is created deactivated.
  service.Desactive = TXiServicePrevisionnel::Duree(service) == 0.0;
  service.CreationManuelle = false;
  IPtr<IServiceServicePrevisionnel> services = Service<IServiceServicePrevisionnel>();
  // The new number comes back in p, which was 0 until now; the father, the link, the sons and the
  // structures below all need it.
  services->CreerSurModele(service, p);
  // A root father is its own father.
  services->ModifierPere(p, true, p);
  liensService->Creer(p, ANumero, lien);
  // Read again because the local copy lacks what was written since the creation, such as the
  // father; the test for a son needs the stored record.
  service = b.FServicePrevisionnel->Get(p);
  if (TXiServicePrevisionnel::PereDoitAvoirUnFils(service)) services->CreerServicesPrevFilsDePere(p, false);
  if (b.FServicePrevisionnel->DoitAvoirUneStructureClassPrev(p))
    Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(p, TousGenresDureePrev);
  // Comes last, once the relation is linked and any sons and class structures exist, and replaces
  // the head count of 0 given at creation.
  services->ModifierEffectif(p, EffectifParDefautDeLAncetre);
}

}  // namespace nv
