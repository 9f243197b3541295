// The forecast services' durations: one kind brought into line down the tree, the three at once, and what
// follows a change (the class structures of the kind, the course and its teachers' durations).
#include "services/timetable/service_service_previsionnel.h"

#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

namespace {

using G = TypeGenreDureePrev;
using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// Returns a reference into the record passed in, so the same helper reads a duration and, on the
// left of an assignment, writes it. A kind other than the first two falls through to DureeReduite.
TypeDuree& DureeDuGenreServicePrevisionnelDurees(TypeServicePrevisionnel& AService, G AGenre) {
  switch (AGenre) {
    case G::gdpClasse: return AService.DureeClasse;
    case G::gdpDedoublee: return AService.DureeDedoublee;
    case G::gdpReduite: break;
  }
  return AService.DureeReduite;
}

}  // namespace

// Only a passage to or from zero matters here: 0 to 2 creates the structure, 2 to 0 removes it,
// and 2 to 3 touches nothing. The caller passes the old duration, since by then the table already
// holds the new one.
void TServiceServicePrevisionnel::SynchroniserStructureClassePrevDuGenre(uint32_t ANumero, TypeGenreDureePrev AGenre,
                                                                         TypeDuree ANouvelle, TypeDuree AAncienne) {
  // Exact comparisons: a kind that appears gets its structure, one that disappears loses it.
  if (AAncienne.FValeur == ANouvelle.FValeur) return;
  IPtr<IServiceStructureClassePrev> structures = Service<IServiceStructureClassePrev>();
  if (AAncienne.FValeur == 0.0) {
    // Creation depends on the table agreeing that the service needs a structure, whereas removal
    // below is asked for without that test.
    if (FBaseXiZYV->FServicePrevisionnel->DoitAvoirUneStructureClassPrev(ANumero))
      structures->CreerDeServicePrevPourGenresDuree(ANumero, TypeGenresDureePrev{AGenre});
  } else if (ANouvelle.FValeur == 0.0) {
    structures->SupprimerDeServicePrevPourGenresDuree(ANumero, TypeGenresDureePrev{AGenre});
  }
}

// Works from the stored record, so the new durations must be written to the table before the call.
// It then removes, resets or creates the course according to the total and to whether a course
// exists.
void TServiceServicePrevisionnel::ReporterDureesSurCoursPrevisionnel(uint32_t ANumero) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeServicePrevisionnel service = Table()->Get(ANumero);
  const uint32_t cours = b.FRequetesPrevisionnels->NumeroCoursPrevisionnelDeServicePrev(ANumero);
  const TypeDuree total = TXiServicePrevisionnel::Duree(service);
  // A number of 0 and a number whose course is gone both count as having no course, which leads to
  // the creation part below.
  if (cours != 0 && b.FCoursPrevisionnel->Existe(cours)) {
    if (total == 0.0) {
      Service<IServiceCoursPrevisionnel>()->Supprimer(cours);
      TypeAlignementMatierePrevisionnel alignementMatiere;
      // The alignment is reached through the service copy read at the start, so deleting the
      // course first does not lose the link. Both lookups are tested, because a service may have
      // no alignment or one that is already gone.
      if (b.FAlignementMatierePrevisionnel->TryGet(service.NumeroAlignementMatiere, alignementMatiere) &&
          b.FAlignementPrevisionnel->Existe(alignementMatiere.NumeroAlignementPrev))
        Service<IServiceAlignementPrevisionnel>()->Supprimer(alignementMatiere.NumeroAlignementPrev);
      return;
    }
    Service<IServiceCoursPrevisionnel>()->ReInitialiserSuivantDuree(
        cours, service.DureeClasse.FValeur, service.DureeDedoublee.FValeur, service.DureeReduite.FValeur);
    // The teachers' durations come after the reset, because the annualised value given to them is
    // computed from the course as it now stands.
    const TCardinalDynArray postes =
        b.FRequetesPrevisionnels->NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(cours);
    if (!postes.empty())
      Service<IServiceProfesseurPrevisionnel>()->InitialiserDureeTableau(
          postes, b.FRequetesPrevisionnels->DureeAnnualise(cours, true).FValeur, OOT_AnnulerSiErreur);
    return;
  }
  // With no course, a total of zero or below leaves nothing to create.
  if (!(total > 0.0)) return;
  // A service that needs an alignment goes through CreerAlignement; the others get their course
  // directly.
  if (TXiServicePrevisionnel::DoitAvoirUnAlignement(service)) {
    CreerAlignement(ANumero);
  } else {
    uint32_t cree = 0;
    Service<IServiceCoursPrevisionnel>()->CreerPourService(ANumero, 0, cree);
  }
}

// Recursive step shared by the three public methods for one kind; it opens no transaction itself
// and relies on theirs. The order of the tests matters: grouping first, then father, and what
// remains is handled as a plain son.
void TServiceServicePrevisionnel::ActualisationDureeDuGenre(uint32_t ANumero, TypeGenreDureePrev AGenre,
                                                            double AValeur) {
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  TypeServicePrevisionnel service = table->Get(ANumero);
  // Copied before any write, because the class structure is later decided by comparing old and
  // new.
  const TypeDuree ancienne = DureeDuGenreServicePrevisionnelDurees(service, AGenre);
  const TypeDuree valeur{AValeur};
  if (service.EstRegroupement) {
    // Each direct son receives the full value, not a share of it. The grouping is then read again,
    // so that writing it back does not undo what the descent may have changed in its record.
    for (uint32_t fils : FilsDirects(ANumero)) ActualisationDureeDuGenre(fils, AGenre, AValeur);
    service = table->Get(ANumero);
    DureeDuGenreServicePrevisionnelDurees(service, AGenre) = valeur;
    table->ModifierCS(ANumero, service);
    return;
  }
  if (service.EstPere) {
    TXiRelationServicesPrevisionnels& liens = *FBaseXiZYV->FRelationServicesPrevisionnels;
    const TypeDuree total = liens.ValeurTotalDureeDuGenreFilsDePereNumero(ANumero, AGenre);
    // Exact comparison: any difference is given to the sons.
    if (AValeur != total.FValeur) {
      // Only the gap is passed down. If the father goes to 6 while the sons total 4, the gap is 2,
      // and an automatic son holding 1 is brought to 3.
      const double ecart = AValeur - total.FValeur;
      uint32_t fils = 0;
      if (liens.ExisteFilsCreationAutoDeGenreDuree(ANumero, AGenre, fils)) {
        TypeServicePrevisionnel sonFils = table->Get(fils);
        ActualisationDureeDuGenre(fils, AGenre, DureeDuGenreServicePrevisionnelDurees(sonFils, AGenre).FValeur + ecart);
      } else if (TXiServicePrevisionnel::PereDoitAvoirUnFils(service) && TypeDuree{ecart} > 0.0) {
        // A new son only for a duration to add: a son of a negative duration would be no son.
        uint32_t cree = 0;
        CreerServicePrevFilsEnGroupe(ANumero, ecart, service.Effectif, AGenre, false, cree);
      }
    }
    // Work on the sons may have altered the father's record, so a fresh copy is taken and only
    // this kind is replaced in it.
    service = table->Get(ANumero);
    DureeDuGenreServicePrevisionnelDurees(service, AGenre) = valeur;
    table->ModifierCS(ANumero, service);
    SynchroniserStructureClassePrevDuGenre(ANumero, AGenre, valeur, ancienne);
    return;
  }
  // A plain son: one made by hand is left alone, one brought to zero goes.
  if (service.CreationManuelle) return;
  if (valeur == 0.0) {
    Supprimer(ANumero);
    return;
  }
  // Detaching comes before the record is read again, so the copy written below includes whatever
  // detaching changed.
  DetacherDAlignement(ANumero, true);
  service = table->Get(ANumero);
  // A plain son carries one kind at a time: setting 2 for one kind clears the other two, even if
  // they held a duration.
  service.DureeClasse = service.DureeDedoublee = service.DureeReduite = TypeDuree{};
  DureeDuGenreServicePrevisionnelDurees(service, AGenre) = valeur;
  table->ModifierCS(ANumero, service);
  ReporterDureesSurCoursPrevisionnel(ANumero);
}

// The whole descent runs inside one transaction, so the sons, the father and their courses are
// changed as a unit.
void TServiceServicePrevisionnel::ActualisationDureeClasseEntiere(uint32_t ANumeroServicePrevisionnel,
                                                                  double ADureeClasseEntiere) {
  Table()->Get(ANumeroServicePrevisionnel);
  EnTransaction(*this,
                [&] { ActualisationDureeDuGenre(ANumeroServicePrevisionnel, G::gdpClasse, ADureeClasseEntiere); });
}

void TServiceServicePrevisionnel::ActualisationDureeDedoublee(uint32_t ANumeroServicePrevisionnel,
                                                              double ADureeDedoublee) {
  Table()->Get(ANumeroServicePrevisionnel);
  EnTransaction(*this,
                [&] { ActualisationDureeDuGenre(ANumeroServicePrevisionnel, G::gdpDedoublee, ADureeDedoublee); });
}

void TServiceServicePrevisionnel::ActualisationDureeReduite(uint32_t ANumeroServicePrevisionnel, double ADureeReduite) {
  Table()->Get(ANumeroServicePrevisionnel);
  EnTransaction(*this, [&] { ActualisationDureeDuGenre(ANumeroServicePrevisionnel, G::gdpReduite, ADureeReduite); });
}

// Sets the three durations on this record alone: unlike the methods for one kind, it neither
// spreads them to sons nor tests for grouping, father or manual creation.
void TServiceServicePrevisionnel::ActualisationDuree(uint32_t ANumeroServicePrevisionnel, double ADureeClasse,
                                                     double ADureeDedoublee, double ADureeReduite) {
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  const uint32_t n = ANumeroServicePrevisionnel;
  TypeServicePrevisionnel service = table->Get(n);
  // Exact comparisons: the durations already stored change nothing, not even a notification.
  if (service.DureeClasse.FValeur == ADureeClasse && service.DureeDedoublee.FValeur == ADureeDedoublee &&
      service.DureeReduite.FValeur == ADureeReduite)
    return;
  EnTransaction(*this, [&] {
    // The old durations are saved before the captured record is overwritten; the three structure
    // calls below need both states.
    const TypeServicePrevisionnel ancien = service;
    service.DureeClasse = TypeDuree{ADureeClasse};
    service.DureeDedoublee = TypeDuree{ADureeDedoublee};
    service.DureeReduite = TypeDuree{ADureeReduite};
    table->ModifierCS(n, service);
    // Must follow the table write, because this call reads the service again by its number.
    ReporterDureesSurCoursPrevisionnel(n);
    SynchroniserStructureClassePrevDuGenre(n, G::gdpClasse, service.DureeClasse, ancien.DureeClasse);
    SynchroniserStructureClassePrevDuGenre(n, G::gdpDedoublee, service.DureeDedoublee, ancien.DureeDedoublee);
    SynchroniserStructureClassePrevDuGenre(n, G::gdpReduite, service.DureeReduite, ancien.DureeReduite);
  });
}

}  // namespace nv
