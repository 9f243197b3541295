// The forecast services' declarations, records and propagations down the tree.
#include "services/timetable/service_service_previsionnel.h"

#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

// Keeps a tree of forecast services consistent when a record is created, changed or deleted. A
// father and its sons are tied by the relation table and by the father's NombreDeFils. A field
// change writes its own record first, then goes down to the sons: those made by hand are passed
// over for subject, discipline, weighting and election mode, but not for headcount and
// deactivation. A deletion also works upwards, correcting the father it leaves. Changes that take
// several writes run in one transaction.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceServicePrevisionnel)

namespace {

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

}  // namespace

// Methods are given by name as text, so one renamed in the interface must be renamed here as well.
const TActionDeclaree TServiceServicePrevisionnel::Actions[8] = {
    {MethodeDe<IServiceServicePrevisionnel>("ActualisationDureeClasseEntiere"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceServicePrevisionnel>("ActualisationDureeDedoublee"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceServicePrevisionnel>("ActualisationDureeReduite"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceServicePrevisionnel>("ActualisationDuree"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceServicePrevisionnel>("ActualisationDureeTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceServicePrevisionnel>("DetacherDAlignement"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceServicePrevisionnel>("DetacherTableauDAlignement"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceServicePrevisionnel>("ForcerDesactivationServicesCrees"), TypeDroitDe::DE_Modifier}};

// --- helpers ----------------------------------------------------------------------------------------------

TCardinalDynArray TServiceServicePrevisionnel::FilsDirects(uint32_t ANumero) {
  // The array is a snapshot, so callers can delete or change sons while walking it.
  return FBaseXiZYV->FRelationServicesPrevisionnels->EnsembleServicesFilsDeServicePrevNumero(ANumero, false).ToArray();
}

// The sons a father's change may overwrite: with sons 4, 5 and 6, of which 5 was made by hand, 4
// and 6 come back. A change passed down this way stops at 5, so the sons below 5 do not get it
// either. A link whose son has no record is skipped.
TCardinalDynArray TServiceServicePrevisionnel::FilsAutomatiques(uint32_t ANumero) {
  TCardinalDynArray fils;
  for (uint32_t f : FilsDirects(ANumero)) {
    TypeServicePrevisionnel service;
    if (Table()->TryGet(f, service) && !service.CreationManuelle) fils.push_back(f);
  }
  return fils;
}

void TServiceServicePrevisionnel::SupprimerRelationsMatiereMEF(uint32_t ANumero) {
  const TCardinalDynArray liens =
      FBaseXiZYV->FRelationServicePrevisionnelMatiereMEF->NumerosArticlesDeServicePrevNumero(ANumero);
  if (!liens.empty())
    Service<IServiceRelationServicePrevisionnelMatiereMEF>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
}

void TServiceServicePrevisionnel::CreerStructures(uint32_t ANumero) {
  Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(ANumero, TousGenresDureePrev);
}

void TServiceServicePrevisionnel::SupprimerStructures(uint32_t ANumero) {
  Service<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(ANumero, TousGenresDureePrev);
}

// --- records ----------------------------------------------------------------------------------------------

void TServiceServicePrevisionnel::CreerSurModele(TypeServicePrevisionnel& AServicePrevisionnel, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AServicePrevisionnel);
}

// Removes what hangs on the service and corrects its father before destroying the record, since
// those steps still look things up by its number. Sons are deleted the same way, so each one
// corrects this service in turn while it is itself being deleted.
void TServiceServicePrevisionnel::Supprimer(uint32_t ANumeroServicePrevisionnel) {
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  TXiRelationServicesPrevisionnels& liens = *FBaseXiZYV->FRelationServicesPrevisionnels;
  const uint32_t n = ANumeroServicePrevisionnel;
  TXi::VerifierReference(table, n, false);
  const TypeServicePrevisionnel service = table->Get(n);
  EnTransaction(*this, [&] {
    // Link and father are read before any deletion: once the link is gone, the father can no
    // longer be found from the son.
    const uint32_t lien = liens.NumeroArticleDeServiceFilsNumero(n);
    const uint32_t pere = liens.NumeroServicePereDeServiceFils(n);
    TypeServicePrevisionnel p;
    if (service.EstPere) {
      // A sub-father leaves its grouping, which becomes a plain father again with its last one gone.
      if (lien != 0 && pere != n && table->TryGet(pere, p)) {
        Service<IServiceRelationServicesPrevisionnels>()->Supprimer(lien);
        // Read again after the link's deletion, so the count is lowered on the record as it now
        // stands.
        p = table->Get(pere);
        // The count is kept from going below 0. From 2 to 1 the father stays a grouping; from 1 to
        // 0 it becomes plain.
        if (p.NombreDeFils > 0) --p.NombreDeFils;
        if (p.NombreDeFils == 0) p.EstRegroupement = false;
        table->ModifierCS(pere, p);
        if (FilsDirects(pere).empty()) {
          if (TXiServicePrevisionnel::PereDoitAvoirUnFils(p)) CreerServicesPrevFilsDePere(pere, false);
          if (FBaseXiZYV->FServicePrevisionnel->DoitAvoirUneStructureClassPrev(pere)) CreerStructures(pere);
        }
      }
      const TCardinalDynArray fils = FilsDirects(n);
      if (!fils.empty()) SupprimerTableau(fils, OOT_AnnulerSiErreur);
      SupprimerRelationsMatiereMEF(n);
    } else {
      SupprimerAlignement(n);
      const uint32_t cours = FBaseXiZYV->FRequetesPrevisionnels->NumeroCoursPrevisionnelDeServicePrev(n);
      if (cours != 0 && FBaseXiZYV->FCoursPrevisionnel->Existe(cours))
        Service<IServiceCoursPrevisionnel>()->Supprimer(cours);
      SupprimerRelationsMatiereMEF(n);
      // A father losing its last plain son is deactivated.
      if (lien != 0 && table->TryGet(pere, p)) {
        Service<IServiceRelationServicesPrevisionnels>()->Supprimer(lien);
        p = table->Get(pere);
        if (p.NombreDeFils > 0) --p.NombreDeFils;
        // With two sons, losing one leaves the father active and losing the other deactivates it.
        if (p.NombreDeFils == 0) p.Desactive = true;
        // The structure test that follows is given the number alone, so the deactivation has to be
        // in the table first.
        table->ModifierCS(pere, p);
        if (!FBaseXiZYV->FServicePrevisionnel->DoitAvoirUneStructureClassPrev(pere)) SupprimerStructures(pere);
      }
    }
    SupprimerStructures(n);
    // The sons a grouping turned back into a plain father was given go as well.
    const TCardinalDynArray fils = FilsDirects(n);
    // Deleting the last sub-father in the first sweep runs the grouping branch above on this very
    // service, which may call CreerServicesPrevFilsDePere for it. The earlier list of sons would
    // not hold what that call made.
    if (!fils.empty()) SupprimerTableau(fils, OOT_AnnulerSiErreur);
    table->DetruireCS(n);
  });
}

void TServiceServicePrevisionnel::ModifierDesactive(uint32_t ANumeroServicePrevisionnel, bool ADesactive) {
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  const uint32_t n = ANumeroServicePrevisionnel;
  TypeServicePrevisionnel service = table->Get(n);
  // Saved before the overwrite, as it tells a real return to activity from a repeated activation.
  const bool etaitDesactive = service.Desactive;
  service.Desactive = ADesactive;
  EnTransaction(*this, [&] {
    table->ModifierCS(n, service);
    if (ADesactive)
      SupprimerAlignement(n);
    else if (TXiServicePrevisionnel::DoitAvoirUnAlignement(service))
      CreerAlignement(n);
    if (!service.EstPere) return;
    if (ADesactive)
      SupprimerStructures(n);
    else if (etaitDesactive && FBaseXiZYV->FServicePrevisionnel->DoitAvoirUneStructureClassPrev(n))
      // An active father already has its structures: they are made again only when it comes back.
      CreerStructures(n);
    // Sons made by hand are included: they follow their father's state.
    const TCardinalDynArray fils = FilsDirects(n);
    // A father without sons may be given one. The local record already carries the new flag, so
    // the rule judges the new state.
    if (!fils.empty())
      ModifierDesactiveTableau(fils, ADesactive, OOT_AnnulerSiErreur);
    else if (TXiServicePrevisionnel::PereDoitAvoirUnFils(service))
      CreerServicesPrevFilsDePere(n, false);
  });
}

void TServiceServicePrevisionnel::ModifierAlignementMatierePrevisionnel(uint32_t ANumeroServicePrevisionnel,
                                                                        uint32_t ANumeroAlignementMatiere) {
  TXi::VerifierReference(FBaseXiZYV->FAlignementMatierePrevisionnel, ANumeroAlignementMatiere, true);
  ModifierStandard(ANumeroServicePrevisionnel,
                   [&](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = ANumeroAlignementMatiere; });
}

void TServiceServicePrevisionnel::ModifierDiscipline(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroDiscipline) {
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  const uint32_t n = ANumeroServicePrevisionnel;
  TypeServicePrevisionnel service = table->Get(n);
  EnTransaction(*this, [&] {
    // The old discipline is needed to find the structures to change. When the service goes from 3
    // to 7, its structures in 3 move to 7 and one set to 5 stays.
    const uint32_t ancienne = service.NumeroDiscipline;
    service.NumeroDiscipline = ANumeroDiscipline;
    table->ModifierCS(n, service);
    if (!service.EstPere) return;
    const TCardinalDynArray structures =
        FBaseXiZYV->FRelationStructureServiceClassePrev->NumerosStructuresClassePrevDeServiceEtDiscipline(n, ancienne);
    if (!structures.empty())
      Service<IServiceStructureClassePrev>()->ModifierDisciplineTableau(structures, ANumeroDiscipline,
                                                                        OOT_AnnulerSiErreur);
    for (uint32_t fils : FilsAutomatiques(n)) ModifierDiscipline(fils, ANumeroDiscipline);
  });
}

void TServiceServicePrevisionnel::ModifierEffectif(uint32_t ANumeroServicePrevisionnel, uint32_t AEffectif) {
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  const uint32_t n = ANumeroServicePrevisionnel;
  TypeServicePrevisionnel service = table->Get(n);
  EnTransaction(*this, [&] {
    // The argument, not the resolved value, is compared with this old headcount. Asking for 24
    // where 24 is stored stops at this record; asking for 30 goes down to the direct sons, those
    // made by hand included. The marker goes down even when it resolves to the value already
    // stored.
    const uint32_t ancien = service.Effectif;
    service.Effectif = AEffectif == EffectifParDefautDeLAncetre
                           ? FBaseXiZYV->FRequetesPrevisionnels->ValeurEffectifParDefautDeService(
                                 FBaseXiZYV->FServicePrevisionnel->NumeroAncetre(n))
                           : AEffectif;
    table->ModifierCS(n, service);
    // The same argument to every son: the marker is resolved again for each, from the same root.
    if (AEffectif != ancien && service.EstPere && service.NombreDeFils != 0)
      for (uint32_t fils : FilsDirects(n)) ModifierEffectif(fils, AEffectif);
  });
}

// On a father the weighting is passed down and the work ends there; on a plain son it also changes
// the duration given to its teachers.
void TServiceServicePrevisionnel::ModifierPonderation(uint32_t ANumeroServicePrevisionnel,
                                                      uint32_t ANumeroPonderation) {
  TXi::VerifierReference(FBaseXiZYV->FPonderation, ANumeroPonderation, true);
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  const uint32_t n = ANumeroServicePrevisionnel;
  TypeServicePrevisionnel service = table->Get(n);
  EnTransaction(*this, [&] {
    service.NumeroPonderation = ANumeroPonderation;
    table->ModifierCS(n, service);
    if (service.EstPere) {
      for (uint32_t fils : FilsAutomatiques(n)) ModifierPonderation(fils, ANumeroPonderation);
      return;
    }
    // The teachers of the son's alignment subject take the newly weighted duration of its course (a son
    // without one has no teacher: subject 0 would name the groupings).
    if (service.NumeroAlignementMatiere == 0) return;
    const TCardinalDynArray postes =
        FBaseXiZYV->FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(service.NumeroAlignementMatiere);
    if (postes.empty()) return;
    TRequetesPrevisionnels& requetes = *FBaseXiZYV->FRequetesPrevisionnels;
    // Computed after the record is written, since the query starts from the course number and has
    // to find the new weighting in the table.
    const TypeDuree duree = requetes.DureeAnnualise(requetes.NumeroCoursPrevisionnelDeServicePrev(n), true);
    Service<IServiceProfesseurPrevisionnel>()->InitialiserDureeTableau(postes, duree.FValeur, OOT_AnnulerSiErreur);
  });
}

// Nothing is derived from this field, so the record is written and the same call repeated on the
// automatic sons, fathers among them passing it further.
void TServiceServicePrevisionnel::ModifierModaliteDElection(uint32_t ANumeroServicePrevisionnel,
                                                            TypeModaliteDElection AModaliteDElection) {
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  const uint32_t n = ANumeroServicePrevisionnel;
  TypeServicePrevisionnel service = table->Get(n);
  EnTransaction(*this, [&] {
    service.ModaliteDElection = AModaliteDElection;
    table->ModifierCS(n, service);
    if (service.EstPere)
      for (uint32_t fils : FilsAutomatiques(n)) ModifierModaliteDElection(fils, AModaliteDElection);
  });
}

// The new subject must be in the table before CreerAlignement, which is given the number alone. A
// father returns early: its automatic sons renew their alignments in their own calls.
void TServiceServicePrevisionnel::ModifierMatiere(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroMatiere) {
  TXi::VerifierReference(FBaseXiZYV->FMatiere, ANumeroMatiere, false);
  TXiClientServeur<TypeServicePrevisionnel>* table = Table();
  const uint32_t n = ANumeroServicePrevisionnel;
  TypeServicePrevisionnel service = table->Get(n);
  EnTransaction(*this, [&] {
    service.NumeroMatiere = ANumeroMatiere;
    table->ModifierCS(n, service);
    if (service.EstPere) {
      for (uint32_t fils : FilsAutomatiques(n)) ModifierMatiere(fils, ANumeroMatiere);
      return;
    }
    // The son leaves its alignment for a new one of its own, of the new subject.
    SupprimerAlignement(n);
    if (TXiServicePrevisionnel::DoitAvoirUnAlignement(service)) CreerAlignement(n);
  });
}

// Decides whether a father's later changes reach this service: once set, FilsAutomatiques leaves
// it out. Values already passed down stay.
void TServiceServicePrevisionnel::ModifierCreationManuelle(uint32_t ANumeroServicePrevisionnel,
                                                           bool ACreationManuelle) {
  ModifierStandard(ANumeroServicePrevisionnel,
                   [&](TypeServicePrevisionnel& s) { s.CreationManuelle = ACreationManuelle; });
}

// Writes the counter without touching the links, and the two must agree: at 0, ModifierEffectif
// does not go down even if sons are linked, and Supprimer takes the next son removed for the last.
void TServiceServicePrevisionnel::ModifierNombreDeFils(uint32_t ANumeroServicePrevisionnel, uint32_t ANombreDeFils) {
  ModifierStandard(ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& s) { s.NombreDeFils = ANombreDeFils; });
}

// Unlike the field changes above, this method has no step of its own for sons, structures or
// alignment.
void TServiceServicePrevisionnel::ModifierSurModele(uint32_t ANumeroServicePrevisionnel,
                                                    TypeServicePrevisionnel& AServicePrevisionnel) {
  ModifierSurModeleGardantIdent(ANumeroServicePrevisionnel, AServicePrevisionnel);
}

}  // namespace nv
