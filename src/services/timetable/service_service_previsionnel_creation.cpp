// The forecast services' fathers, sons and groupings, and the fathers made from the subject-MEF relations
// of a forecast class.
#include "services/timetable/service_service_previsionnel.h"

#include "core/erreur.h"
#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

namespace {

using G = TypeGenreDureePrev;
using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// The subject-MEF relation's establishment duration of each kind.
bool DureesEtablissementEgales(const TypeServicePrevisionnel& AService, const TypeRelationMatiereMEF& ARelation) {
  // Compared with the establishment durations, not with the relation's other ones such as
  // `DureeDedoublee`. All three kinds must match.
  return AService.DureeClasse == ARelation.DureeClasseEtablissement &&
         AService.DureeReduite == ARelation.DureeReduiteEtablissement &&
         AService.DureeDedoublee == ARelation.DureeDedoubleeEtablissement;
}

// Two subject-MEF relations with the same characteristics (the reduced duration not compared).
bool MemesCaracteristiques(const TypeRelationMatiereMEF& A, const TypeRelationMatiereMEF& B) {
  // The MEF itself is left out, so relations of two different MEFs can be alike. `PereEquivalent`
  // compares the MEF numbers separately.
  return A.NumeroMatiere == B.NumeroMatiere && A.DureeDedoubleeEtablissement == B.DureeDedoubleeEtablissement &&
         A.DureeClasseEtablissement == B.DureeClasseEtablissement && A.ModaliteDElection == B.ModaliteDElection &&
         A.NumeroPonderation == B.NumeroPonderation && A.NumeroDiscipline == B.NumeroDiscipline;
}

}  // namespace

// Callers run this before they open their transaction, so a refusal leaves nothing to roll back.
// It raises instead of returning a status.
void TServiceServicePrevisionnel::VerifierPereSimple(const TypeServicePrevisionnel& AService) {
  if (AService.EstPere && !AService.EstRegroupement) return;
  IPtr<IResultat> refus(Creer<TResultatBaseOperationTable>());
  refus->DeclencherException();
  throw EResultat(refus);  // not reached: DeclencherException raises
}

// A root father is stored as its own father, as in `ModifierPere(n, true, n)`. The number of sons
// is not adjusted here; code that attaches a son has to do that itself.
void TServiceServicePrevisionnel::ModifierPere(uint32_t ANumeroServicePrevisionnel, bool AEstPere,
                                               uint32_t ANumeroServicePere) {
  TXi::VerifierReference(Table(), ANumeroServicePere, true);
  ModifierStandard(ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
    s.EstPere = AEstPere;
    s.NumeroServicePere = ANumeroServicePere;
  });
}

// Creates the son, then updates the father's count and the link between the two, and last gives
// the son an alignment or a course. These steps share one transaction, so a failure leaves neither
// a son without its link nor a wrong count.
void TServiceServicePrevisionnel::CreerServicePrevFilsEnGroupe(uint32_t ANumeroServicePere, double ADuree,
                                                               uint32_t AEffectif, TypeGenreDureePrev AGenreDuree,
                                                               bool ACreationManuelle, uint32_t& ANumeroCree) {
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  const TypeServicePrevisionnel pere = table->Get(ANumeroServicePere);
  VerifierPereSimple(pere);
  EnTransaction(*this, [&] {
    // The son is a copy of the father with the one duration given.
    TypeServicePrevisionnel fils = pere;
    fils.Ident = 0;
    fils.NumeroServicePere = ANumeroServicePere;
    // The father's alignment is not inherited. `CreerAlignement` returns at once on a non-zero
    // number, so a copied one would keep the son from getting its own.
    fils.NumeroAlignementMatiere = 0;
    fils.EstPere = false;
    fils.NombreDeFils = 0;
    fils.Effectif = AEffectif;
    // All three are cleared before one is set, so the son ends with a single kind. From a father
    // with 3 whole and 1 split, a call for 1 split hour gives a son with 0 whole, 1 split and 0
    // reduced. A kind that is neither whole class nor split goes to the reduced duration.
    fils.DureeClasse = fils.DureeDedoublee = fils.DureeReduite = TypeDuree{};
    (AGenreDuree == G::gdpClasse      ? fils.DureeClasse
     : AGenreDuree == G::gdpDedoublee ? fils.DureeDedoublee
                                      : fils.DureeReduite) = TypeDuree{ADuree};
    fils.CreationManuelle = ACreationManuelle;
    ANumeroCree = CreerSurModeleStandard(fils);
    // The count comes from the father read at the start of this call. A loop of calls still adds
    // up (0, 1, 2) because each call reads the father again.
    ModifierNombreDeFils(ANumeroServicePere, pere.NombreDeFils + 1);
    uint32_t lien = 0;
    Service<IServiceRelationServicesPrevisionnels>()->Creer(ANumeroServicePere, ANumeroCree, lien);
    fils = table->Get(ANumeroCree);
    // One or the other: `CreerAlignement` provides the course itself, so making one here as well
    // would give the son two.
    if (TXiServicePrevisionnel::DoitAvoirUnAlignement(fils)) {
      CreerAlignement(ANumeroCree);
    } else if (TXiServicePrevisionnel::DoitAvoirUnCoursPrev(fils)) {
      uint32_t cours = 0;
      Service<IServiceCoursPrevisionnel>()->CreerPourService(ANumeroCree, 0, cours);
    }
  });
}

// The father keeps its totals and the sons repeat them by kind. A father with 3 whole, 0 split and
// 0.5 reduced gets two sons, one of 3 whole and one of 0.5 reduced. Sons already present are not
// looked for, so a second call adds another set.
void TServiceServicePrevisionnel::CreerServicesPrevFilsDePere(uint32_t ANumeroServicePrevisionnel,
                                                              bool ACreationManuelle) {
  const uint32_t n = ANumeroServicePrevisionnel;
  const TypeServicePrevisionnel pere = Table()->Get(n);
  VerifierPereSimple(pere);
  EnTransaction(*this, [&] {
    // One son per kind of a positive duration: whole class, reduced, split.
    for (G genre : {G::gdpClasse, G::gdpReduite, G::gdpDedoublee}) {
      const TypeDuree duree = TXiServicePrevisionnel::ValeurDureeDuGenre(genre, pere);
      if (!(duree > 0.0)) continue;
      uint32_t cree = 0;
      CreerServicePrevFilsEnGroupe(n, duree.FValeur, pere.Effectif, genre, ACreationManuelle, cree);
    }
  });
}

// Each successful call adds one sub-father. On a plain father with two sons, the first call
// deletes the sons, turns the father into a grouping and leaves it with one sub-father; a second
// call skips the conversion and brings the count to 2.
void TServiceServicePrevisionnel::CreerRegroupement(uint32_t ANumeroServicePrevisionnel) {
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  const uint32_t n = ANumeroServicePrevisionnel;
  const TypeServicePrevisionnel service = table->Get(n);
  // The last test accepts a root alone, that is, a service that is its own father. A sub-father
  // carries the number of its grouping and is turned away, which keeps groupings from being nested
  // by this method.
  if (!service.EstPere || service.Desactive || service.NumeroServicePere != n) return;
  EnTransaction(*this, [&] {
    uint32_t nombre = service.NombreDeFils;
    if (!service.EstRegroupement) {
      // A root father becomes a grouping: its sons go, and with them its class structures.
      const TCardinalDynArray fils = FilsDirects(n);
      if (!fils.empty()) SupprimerTableau(fils, OOT_AnnulerSiErreur);
      // Starts from the record read before the sons were deleted. Losing its last son deactivates
      // a father, so `Desactive` and the count are written back explicitly here.
      TypeServicePrevisionnel regroupement = service;
      regroupement.EstRegroupement = true;
      regroupement.Desactive = false;
      regroupement.NombreDeFils = 0;
      regroupement.NumeroServicePere = n;
      table->ModifierCS(n, regroupement);
      nombre = 0;
      SupprimerStructures(n);
    }
    // Also copied from the record as first read, so the sub-father takes over its durations,
    // subject and class. In the conversion case it stands in for the former plain father.
    TypeServicePrevisionnel sousPere = service;
    sousPere.Ident = 0;
    sousPere.EstRegroupement = false;
    sousPere.EstPere = true;
    sousPere.NombreDeFils = 0;
    sousPere.NumeroServicePere = n;
    const uint32_t nouveau = table->CreerCS(sousPere);
    // A number of 0 means that no record was made. Raising here rolls back the conversion and the
    // deletion of the sons too.
    if (nouveau == 0) DeclencherCreationImpossible(table);
    if (TXiServicePrevisionnel::PereDoitAvoirUnFils(sousPere)) CreerServicesPrevFilsDePere(nouveau, false);
    ModifierNombreDeFils(n, nombre + 1);
    uint32_t lien = 0;
    Service<IServiceRelationServicesPrevisionnels>()->Creer(n, nouveau, lien);
    // Asked last and by number, so the answer rests on the stored sub-father with its sons and its
    // link in place.
    if (FBaseXiZYV->FServicePrevisionnel->DoitAvoirUneStructureClassPrev(nouveau)) CreerStructures(nouveau);
  });
}

// Makes a new father on each call, without looking for an equivalent one as
// `CreerServicesPrevisionnelSelonRelationClassePrevMEF` does. The caller decides whether it starts
// deactivated.
void TServiceServicePrevisionnel::CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(
    uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroClassePrev, bool ADesactive, uint32_t& ANumeroCree) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXi::VerifierReference(b.FRelationMatiereMEF, ANumeroRelationMatiereMEF, true);
  TXi::VerifierReference(b.FClassePrev, ANumeroClassePrev, false);
  const TypeRelationMatiereMEF relation = b.FRelationMatiereMEF->Get(ANumeroRelationMatiereMEF);
  EnTransaction(*this, [&] {
    TypeServicePrevisionnel service;
    Table()->InitialiserArticle_(&service);
    service.NumeroClassePrev = ANumeroClassePrev;
    service.NumeroMatiere = relation.NumeroMatiere;
    service.NumeroDiscipline = relation.NumeroDiscipline;
    service.ModaliteDElection = relation.ModaliteDElection;
    service.NumeroPonderation = relation.NumeroPonderation;
    // The split duration alone has a fallback: with an establishment value of 0 and a
    // `DureeDedoublee` of 1.5, the service gets 1.5. The two other kinds take the establishment
    // value even when it is 0.
    service.DureeDedoublee =
        relation.DureeDedoubleeEtablissement > 0.0 ? relation.DureeDedoubleeEtablissement : relation.DureeDedoublee;
    service.DureeClasse = relation.DureeClasseEtablissement;
    service.DureeReduite = relation.DureeReduiteEtablissement;
    service.Desactive = ADesactive;
    ANumeroCree = CreerSurModeleStandard(service);
    const uint32_t n = ANumeroCree;
    // A father has to point at itself, and its number is known once the record exists, hence this
    // second write.
    ModifierPere(n, true, n);
    uint32_t lien = 0;
    Service<IServiceRelationServicePrevisionnelMatiereMEF>()->Creer(n, ANumeroRelationMatiereMEF, lien);
    if (TXiServicePrevisionnel::PereDoitAvoirUnFils(service)) CreerServicesPrevFilsDePere(n, false);
    // Set after the sons are made so that the marker passes down to them as well.
    ModifierEffectif(n, EffectifParDefautDeLAncetre);
    if (b.FServicePrevisionnel->DoitAvoirUneStructureClassPrev(n)) CreerStructures(n);
  });
}

// The index narrows the search to fathers of the class with the same subject and election
// modality; durations, weighting and discipline are then compared, followed by the links to
// relations. The first candidate that passes is returned, so the order of the index decides
// between several.
uint32_t TServiceServicePrevisionnel::PereEquivalent(uint32_t ANumeroClassePrev, const TypeRelationMatiereMEF& AMEF) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiServicePrevisionnel& services = *b.FServicePrevisionnel;
  // Test T: a subject-MEF relation of the candidate, of the relation's MEF or of another, with the same
  // characteristics.
  auto relationSemblable = [&](uint32_t ACandidat, bool AMemeMEF) {
    for (uint32_t r :
         b.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(ACandidat)) {
      TypeRelationMatiereMEF autre;
      if (!b.FRelationMatiereMEF->TryGet(r, autre)) continue;
      // The double comparison picks the side: with `AMemeMEF` true a relation of the same MEF is
      // wanted, with false one of another MEF.
      if ((autre.NumeroMEF == AMEF.NumeroMEF) == AMemeMEF && MemesCaracteristiques(autre, AMEF)) return true;
    }
    return false;
  };
  TypeServicePrevisionnel masque{};
  masque.EstPere = true;
  masque.NumeroClassePrev = ANumeroClassePrev;
  masque.NumeroMatiere = AMEF.NumeroMatiere;
  masque.ModaliteDElection = AMEF.ModaliteDElection;
  // The 4 matches the four fields filled in the mask; a field added to the mask would not take
  // part in the search unless this number and the index followed.
  for (uint32_t candidat : services.FIndexParPereClasseMatiereEtModalite->TrouverNumeros(masque, 4)) {
    const TypeServicePrevisionnel c = services.Get(candidat);
    if (!DureesEtablissementEgales(c, AMEF) || c.NumeroPonderation != AMEF.NumeroPonderation ||
        c.NumeroDiscipline != AMEF.NumeroDiscipline)
      continue;
    // A father with unmodified sons is shared between MEFs, but not between two like relations of
    // one MEF. Say a relation of MEF 1 made the father: the like relation of MEF 2 is accepted and
    // linked. On a second run for MEF 2, the father already has a like relation of that MEF and is
    // refused. A father with modified sons is accepted just for a like relation of the same MEF.
    const bool accepte = b.FRelationServicesPrevisionnels->FilsDuServicePereNonModifies(candidat)
                             ? !relationSemblable(candidat, true) && relationSemblable(candidat, false)
                             : relationSemblable(candidat, true);
    if (accepte && b.FRequetesPrevisionnels->LeServiceEstEnEffectifComplet(candidat)) return candidat;
  }
  return 0;
}

bool TServiceServicePrevisionnel::DisciplineDAutreClasse(uint32_t AService, uint32_t AMEF) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiServicePrevisionnel& services = *b.FServicePrevisionnel;
  const TypeServicePrevisionnel service = services.Get(AService);
  for (uint32_t classe : b.FRelationClassePrevMef->NumerosClassesPrevDeMEFNumero(AMEF)) {
    // Another class: the service's own class would give the service itself.
    if (classe == service.NumeroClassePrev) continue;
    TypeServicePrevisionnel masque{};
    masque.NumeroClassePrev = classe;
    masque.NumeroMatiere = service.NumeroMatiere;
    const ListeCardinal trouves = services.FIndexParClasseEtMatiere->TrouverNumeros(masque, 2);
    if (trouves.Count() == 0) continue;
    TypeServicePrevisionnel modele;
    if (services.TryGet(trouves.GetItem(0), modele) && modele.NumeroDiscipline != service.NumeroDiscipline)
      ModifierDiscipline(AService, modele.NumeroDiscipline);
    // The search stops at the first other class that has a service of this subject. True reports
    // that such a service was found, even when its discipline was already the same and nothing was
    // written.
    return true;
  }
  return false;
}

// Finds or creates the father, links it to the relation when it conforms, sets the head count
// marker, then looks for a discipline if it has none. A relation that is deactivated or has
// daughter relations is passed over without an error.
void TServiceServicePrevisionnel::CreerServicesPrevisionnelSelonRelationClassePrevMEF(
    uint32_t ANumeroRelationClassePrevMEF, uint32_t ANumeroRelationMatiereMEF) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  TXi::VerifierReference(b.FRelationClassePrevMef, ANumeroRelationClassePrevMEF, true);
  TXi::VerifierReference(b.FRelationMatiereMEF, ANumeroRelationMatiereMEF, true);
  const TypeRelationMatiereMEF relation = b.FRelationMatiereMEF->Get(ANumeroRelationMatiereMEF);
  const TypeRelationClassePrevMef classeMEF = b.FRelationClassePrevMef->Get(ANumeroRelationClassePrevMEF);
  if (relation.Desactivee ||
      b.FRelationRelationsMatiereMEF->NombreFillesDeRelationMatiereMEFNumero(ANumeroRelationMatiereMEF) > 0)
    return;
  const uint32_t classe = classeMEF.NumeroClassePrev;
  // Test V: the relation is linked already to a service of the class.
  auto dejaLiee = [&] {
    // The tables are read at each call, so the second use below sees what has been written since
    // the first. Links whose service can no longer be read are ignored.
    for (uint32_t lien : b.FRelationServicePrevisionnelMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(
             ANumeroRelationMatiereMEF)) {
      TypeServicePrevisionnel service;
      if (table->TryGet(b.FRelationServicePrevisionnelMatiereMEF->Get(lien).NumeroServicePrev, service) &&
          service.NumeroClassePrev == classe)
        return true;
    }
    return false;
  };
  EnTransaction(*this, [&] {
    uint32_t pere = PereEquivalent(classe, relation);
    if (pere != 0) {
      ActualisationDuree(pere, relation.DureeClasseEtablissement.FValeur, relation.DureeDedoubleeEtablissement.FValeur,
                         relation.DureeReduiteEtablissement.FValeur);
      const TypeServicePrevisionnel trouve = table->Get(pere);
      if (trouve.ModaliteDElection != relation.ModaliteDElection)
        ModifierModaliteDElection(pere, relation.ModaliteDElection);
      if (trouve.NumeroPonderation != relation.NumeroPonderation) ModifierPonderation(pere, relation.NumeroPonderation);
    } else {
      // Run again with the same relations, a father would be made that nothing uses: none is made for a
      // relation the class already has a service of.
      if (dejaLiee()) return;
      TypeServicePrevisionnel service;
      table->InitialiserArticle_(&service);
      service.NumeroClassePrev = classe;
      service.NumeroMatiere = relation.NumeroMatiere;
      // A discipline that no longer exists becomes 0, which is also what starts the search in
      // other classes at the end.
      service.NumeroDiscipline = b.FDiscipline->Existe(relation.NumeroDiscipline) ? relation.NumeroDiscipline : 0;
      service.DureeClasse = relation.DureeClasseEtablissement;
      service.DureeDedoublee = relation.DureeDedoubleeEtablissement;
      service.DureeReduite = relation.DureeReduiteEtablissement;
      service.ModaliteDElection = relation.ModaliteDElection;
      service.NumeroPonderation = relation.NumeroPonderation;
      // A provisional value: the marker replaces it below, once the sons exist to receive it.
      service.Effectif = 0;
      // A relation with 0 in all three kinds still gets a father, but a deactivated one. With
      // `FDesactivationForcee` set, a father of 3 hours is deactivated too.
      service.Desactive = FDesactivationForcee || TXiServicePrevisionnel::Duree(service) == 0.0;
      pere = CreerSurModeleStandard(service);
      ModifierPere(pere, true, pere);
      if (TXiServicePrevisionnel::PereDoitAvoirUnFils(service)) CreerServicesPrevFilsDePere(pere, false);
      if (b.FServicePrevisionnel->DoitAvoirUneStructureClassPrev(pere)) CreerStructures(pere);
    }
    // Test U: the father conforms to the relation.
    const TypeServicePrevisionnel c = table->Get(pere);
    const bool conforme =
        c.NumeroMatiere == relation.NumeroMatiere && c.ModaliteDElection == relation.ModaliteDElection &&
        c.NumeroPonderation == relation.NumeroPonderation &&
        b.FRelationRelationsMatiereMEF->NombreFillesDeRelationMatiereMEFNumero(ANumeroRelationMatiereMEF) == 0 &&
        b.FRelationServicePrevisionnelMatiereMEF->DureesServiceConformesAuMEF(ANumeroRelationMatiereMEF, pere);
    // Tested again for the case of a father that was found: the earlier test ran on the creation
    // path alone. It prevents a second link from this relation to a service of the same class.
    if (conforme && !dejaLiee()) {
      uint32_t lien = 0;
      Service<IServiceRelationServicePrevisionnelMatiereMEF>()->Creer(pere, ANumeroRelationMatiereMEF, lien);
    }
    ModifierEffectif(pere, EffectifParDefautDeLAncetre);
    // This return and those below keep what has been written; they end the search for a
    // discipline. The relation's own MEF is tried first, then the MEFs of the class in turn.
    if (table->Get(pere).NumeroDiscipline != 0) return;
    if (DisciplineDAutreClasse(pere, relation.NumeroMEF)) return;
    for (uint32_t mef : b.FRelationClassePrevMef->NumerosMEFDeClassePrevNumero(classe))
      if (DisciplineDAutreClasse(pere, mef)) return;
  });
}

// Runs the creation for each subject relation of the MEF inside one outer transaction, so a
// failure on the tenth also undoes the first nine. It can be run again: a relation already linked
// to a service of the class does not get another father.
void TServiceServicePrevisionnel::CreerDeMEFPourClassePrev(uint32_t ANumeroMEF, uint32_t ANumeroClassePrev) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXi::VerifierReference(b.FMEF, ANumeroMEF, true);
  TXi::VerifierReference(b.FClassePrev, ANumeroClassePrev, true);
  EnTransaction(*this, [&] {
    const uint32_t classeMEF = b.FRelationClassePrevMef->NumeroArticleParClassePrevEtMEF(ANumeroClassePrev, ANumeroMEF);
    // A class that is not attached to this MEF gets nothing, and no error is raised.
    if (classeMEF == 0) return;
    for (uint32_t relation : b.FRelationMatiereMEF->NumerosArticlesDeMEFNumero(ANumeroMEF))
      CreerServicesPrevisionnelSelonRelationClassePrevMEF(classeMEF, relation);
  });
}

}  // namespace nv
