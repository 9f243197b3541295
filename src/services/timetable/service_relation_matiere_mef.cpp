// The subject-MEF relations' declarations, records and field changes.
#include "services/timetable/service_relation_matiere_mef.h"

#include "model/params/parametres_grille.h"
#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationMatiereMEF)

namespace {

using O = TypeOptionOperationTableau;
using GRelationMatiereMef = TypeGenreDureePrev;
using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

}  // namespace

// These three methods are declared under the modify right. The size is part of the member's type,
// so adding a row means changing the class declaration too.
const TActionDeclaree TServiceRelationMatiereMEF::Actions[3] = {
    {MethodeDe<IServiceRelationMatiereMEF>("ActualiserDureeDesStructuresPRV"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationMatiereMEF>("GererActivation"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationMatiereMEF>("GererActivationTableau"), TypeDroitDe::DE_Modifier}};

// --- helpers ----------------------------------------------------------------------------------------------

TCardinalDynArray TServiceRelationMatiereMEF::ClassesPrevDuMEF(uint32_t ANumeroMEF) {
  return FBaseXiZYV->FRelationClassePrevMef->NumerosClassesPrevDeMEFNumero(ANumeroMEF);
}

// Returns the numbers of the link rows, not of the structures. DetacherStructures and
// ModifierRelationMatiereMEF both expect link numbers.
TCardinalDynArray TServiceRelationMatiereMEF::LiensStructures(uint32_t ANumero) {
  return FBaseXiZYV->FRelationStructureMatiereMEF->NumerosArticlesDeRelationMatiereMEFNumero(ANumero);
}

// Level 0 means the MEF has none. Sub-service creation, manual creation and activation create
// structures only when this is true.
bool TServiceRelationMatiereMEF::MEFAvecNiveau(uint32_t ANumeroMEF) {
  return FBaseXiZYV->FMEF->NumeroNiveau(ANumeroMEF) != 0;
}

// An empty list skips the service call altogether. The array runs with the cancel-on-error option,
// unlike the removal of services in CreerUnSousService.
void TServiceRelationMatiereMEF::DetacherStructures(const TCardinalDynArray& ALiens) {
  if (!ALiens.empty())
    Service<IServiceRelationStructureMatiereMEF>()->DetacherStructureTableau(ALiens, OOT_AnnulerSiErreur);
}

// --- records ----------------------------------------------------------------------------------------------

void TServiceRelationMatiereMEF::CreerSurModele(TypeRelationMatiereMEF& ARelationMatiereMEF, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationMatiereMEF);
}

// Works in two writes: the row is inserted to obtain its number, then completed and written again.
// A mother given as 0 asks for a new mother, which points to itself: if the insertion returns 40,
// its NumeroRelationMere becomes 40. Any other value makes a daughter of that relation.
void TServiceRelationMatiereMEF::Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere, uint32_t ANumeroMEF,
                                       bool ADepuisGEP, uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeRelationMatiereMEF>* table = Table();
  TypeRelationMatiereMEF relation;
  // Gives the fields that have no parameter their initial values before the known ones are set.
  table->InitialiserArticle_(&relation);
  relation.NumeroRelationMere = ANumeroRelationMere;
  relation.NumeroMatiere = ANumeroMatiere;
  relation.NumeroMEF = ANumeroMEF;
  relation.DepuisGEP = ADepuisGEP;
  // Raises before the transaction opens, so a bad reference leaves nothing to take back.
  table->ExceptionSurReferencesInvalides_(&relation);
  // Keeps both writes and the link together; a failure between them would otherwise leave a row
  // without its mother or its head counts.
  EnTransaction(*this, [&] {
    const uint32_t n = CreerSurModeleStandard(relation);
    if (ANumeroRelationMere == 0) {
      // A new mother: its own mother, its subject's discipline and group head count, its MEF's head count.
      relation.NumeroRelationMere = n;
      // Stays 0 when the subject cannot be read, or when the national path below finds no match;
      // that path does not fall back to the subject's own discipline.
      relation.NumeroDiscipline = 0;
      TypeMatiere matiere;
      if (b.FMatiere->TryGet(ANumeroMatiere, matiere)) {
        // Both conditions are needed: a relation from the national file with establishment 0 takes
        // the subject's own discipline, as a manual one does.
        if (ADepuisGEP && ANumeroEtablissement != 0) {
          // The first local discipline of the national one the national services give its national subject.
          const uint32_t matiereGEP = b.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(
              ANumeroMatiere, ANumeroEtablissement);
          const uint32_t disciplineGEP = b.FServiceGEP->NumeroDisciplineAffecteALaMatiereDansLesServices(matiereGEP);
          if (disciplineGEP != 0) {
            const TCardinalDynArray locales = b.FDiscipline->NumerosArticlesDeDisciplineGEPNumero(disciplineGEP);
            // Several local disciplines may answer to one national discipline; the first in the
            // returned order wins, and an empty list leaves 0.
            if (!locales.empty()) relation.NumeroDiscipline = locales.front();
          }
        } else {
          relation.NumeroDiscipline = matiere.NumeroDiscipline;
        }
        relation.EffectifParGroupe = matiere.EffectifParGroupe;
      }
      TypeMEF mef;
      if (b.FMEF->TryGet(ANumeroMEF, mef)) relation.Effectif = mef.EffectifMEF;
    } else {
      // A daughter: its link (which names its mother), then its mother's discipline and head counts.
      uint32_t lien = 0;
      // The link needs the daughter's number, so it can only follow the insertion.
      Service<IServiceRelationRelationsMatiereMEF>()->Creer(ANumeroRelationMere, n, lien);
      // The local copy dates from before the link. The mother is read back from the stored row so
      // that the final write does not undo what the link service put there.
      relation.NumeroRelationMere = table->Get(n).NumeroRelationMere;
      // A daughter inherits from its mother, not from its subject or MEF, so ADepuisGEP and
      // ANumeroEtablissement play no part in its discipline.
      const TypeRelationMatiereMEF mere = table->Get(ANumeroRelationMere);
      relation.NumeroDiscipline = mere.NumeroDiscipline;
      relation.Effectif = mere.Effectif;
      relation.EffectifParGroupe = mere.EffectifParGroupe;
    }
    table->ModifierCS(n, relation);
    ANumeroCree = n;
  });
}

// Reads all it needs about the family first, frees the structures, services and links, destroys
// the row, then rebuilds a mother left without daughters. The order matters because each lookup
// relies on rows that the later steps remove.
void TServiceRelationMatiereMEF::Supprimer(uint32_t ANumeroRelationMatiereMEF) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeRelationMatiereMEF>* table = Table();
  const uint32_t n = ANumeroRelationMatiereMEF;
  TXi::VerifierReference(table, n, false);
  const TypeRelationMatiereMEF relation = table->Get(n);
  TXiRelationRelationsMatiereMEF& meresFilles = *b.FRelationRelationsMatiereMEF;
  EnTransaction(*this, [&] {
    // Read before the deletion because the rebuilding of the mother at the end goes through these
    // classes.
    const TCardinalDynArray classes = ClassesPrevDuMEF(relation.NumeroMEF);
    // A mother is recognised by pointing to its own number.
    const bool estMere = relation.NumeroRelationMere == n;
    // An only daughter's mother gets back what a mother without daughter has.
    const uint32_t mere = relation.NumeroRelationMere;
    // Counted while the link still exists. With mother 40 and only daughter 41, deleting 41 counts
    // 1 and keeps 40 for rebuilding; with daughters 41 and 42 the count is 2 and the mother is
    // left alone.
    const uint32_t mereARefaire =
        !estMere && mere != 0 && meresFilles.NombreFillesDeRelationMatiereMEFNumero(mere) == 1 ? mere : 0;
    // Structures and forecast services refer to this relation, so they are released while its row
    // still exists.
    DetacherStructures(LiensStructures(n));
    SupprimerServicesPrevisionnel(n);
    IPtr<IServiceRelationRelationsMatiereMEF> liens = Service<IServiceRelationRelationsMatiereMEF>();
    if (estMere) {
      // Each daughter becomes a mother of itself and stays.
      const TCardinalDynArray filles = meresFilles.NumerosArticlesDeRelationMereNumero(n);
      // Despite its name, the list holds link numbers: the links are deleted here, not the
      // daughters' rows.
      if (!filles.empty()) liens->SupprimerTableau(filles, OOT_AnnulerSiErreur);
    } else if (const uint32_t lien = meresFilles.NumeroArticleDeRelationFilleNumero(n); meresFilles.Existe(lien)) {
      liens->Supprimer(lien);
    }
    table->DetruireCS(n);
    if (mereARefaire != 0 && table->Existe(mereARefaire)) {
      IPtr<IServiceServicePrevisionnel> services = Service<IServiceServicePrevisionnel>();
      for (uint32_t classe : classes) {
        uint32_t cree = 0;
        // Gives the mother a service in each class, since it lost its own when its first daughter
        // was created.
        services->CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(mereARefaire, classe, false, cree);
      }
      CreerSiNecessaireStructurePRVPourDureesDuGenre(mereARefaire, TousGenresDureePrev);
    }
  });
}

// --- changes carried to the forecast ------------------------------------------------------------------------

template <class F>
void TServiceRelationMatiereMEF::ModifierEtPropager(uint32_t ANumero, TypeChangement AChangement, uint32_t AValeur,
                                                    F AModifier) {
  // Shared path of the subject, weighting, discipline and election mode changes: list the
  // services, write the row, then carry the new value to them.
  TXiClientServeur<TypeRelationMatiereMEF>* table = Table();
  EnTransaction(*this, [&] {
    // Listed before the row changes, so that the services are those matching the old state. After
    // the write, the same question would be asked of the new value.
    EnsembleCardinal conformes;
    conformes.AddValues(
        FBaseXiZYV->FRelationServicePrevisionnelMatiereMEF->NumerosServicesPrevCompatiblesAvecRelationMatiereMEFNumero(
            ANumero));
    TypeRelationMatiereMEF relation = table->Get(ANumero);
    // Saved before AModifier overwrites it; the structures' update needs both the old and the new
    // discipline.
    const uint32_t ancienneDiscipline = relation.NumeroDiscipline;
    AModifier(relation);
    table->ModifierCS(ANumero, relation);
    // Only a discipline change touches the structures from here; the other changes go to the
    // forecast services alone.
    if (AChangement == TypeChangement::Discipline)
      ActualiserStructuresPourDiscipline(ANumero, ancienneDiscipline, relation.NumeroDiscipline);
    // The new value travels in AValeur and the duration slot stays at 0.0;
    // ModifierDureeEtablissement fills them the other way round.
    PropagerAuxServicesPrevisionnels(ANumero, AChangement, conformes, AValeur, 0.0);
  });
}

void TServiceRelationMatiereMEF::ModifierMatiere(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroMatiere) {
  // Checked before any transaction opens; false refuses the zero reference too.
  TXi::VerifierReference(FBaseXiZYV->FMatiere, ANumeroMatiere, false);
  ModifierEtPropager(ANumeroRelationMatiereMEF, TypeChangement::Matiere, ANumeroMatiere,
                     [&](TypeRelationMatiereMEF& r) { r.NumeroMatiere = ANumeroMatiere; });
}

void TServiceRelationMatiereMEF::ModifierPonderation(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroPonderation) {
  TXi::VerifierReference(FBaseXiZYV->FPonderation, ANumeroPonderation, false);
  ModifierEtPropager(ANumeroRelationMatiereMEF, TypeChangement::Ponderation, ANumeroPonderation,
                     [&](TypeRelationMatiereMEF& r) { r.NumeroPonderation = ANumeroPonderation; });
}

void TServiceRelationMatiereMEF::ModifierDiscipline(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroDiscipline) {
  ModifierEtPropager(ANumeroRelationMatiereMEF, TypeChangement::Discipline, ANumeroDiscipline,
                     [&](TypeRelationMatiereMEF& r) { r.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceRelationMatiereMEF::ModifierModaliteDElection(uint32_t ANumeroRelationMatiereMEF,
                                                           TypeModaliteDElection AModaliteDElection) {
  // The mode travels as an integer because the propagation has one numeric parameter for all kinds
  // of change.
  ModifierEtPropager(ANumeroRelationMatiereMEF, TypeChangement::Modalite, static_cast<uint32_t>(AModaliteDElection),
                     [&](TypeRelationMatiereMEF& r) { r.ModaliteDElection = AModaliteDElection; });
}

// The two flags choose which structures are reinitialised after the write, the class ones and the
// split ones. Head counts are not carried to the forecast services from here.
template <class F>
void TServiceRelationMatiereMEF::ModifierEffectifs(uint32_t ANumero, bool AClasse, bool ADedoublee, F AModifier) {
  TXiClientServeur<TypeRelationMatiereMEF>* table = Table();
  TypeRelationMatiereMEF relation = table->Get(ANumero);
  AModifier(relation);
  EnTransaction(*this, [&] {
    table->ModifierCS(ANumero, relation);
    ReinitialiserStructuresPRV(ANumero, AClasse, ADedoublee);
  });
}

void TServiceRelationMatiereMEF::ModifierEffectif(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectif) {
  // The whole head count bears on both kinds of structure, hence both flags.
  ModifierEffectifs(ANumeroRelationMatiereMEF, true, true, [&](TypeRelationMatiereMEF& r) { r.Effectif = AEffectif; });
}

void TServiceRelationMatiereMEF::ModifierEffectifParGroupe(uint32_t ANumeroRelationMatiereMEF,
                                                           uint32_t AEffectifParGroupe) {
  // The group head count bears on the split structures only, so the class ones keep their state.
  ModifierEffectifs(ANumeroRelationMatiereMEF, false, true,
                    [&](TypeRelationMatiereMEF& r) { r.EffectifParGroupe = AEffectifParGroupe; });
}

// The national durations are plain values.
void TServiceRelationMatiereMEF::ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEF, double ADureeMinimum) {
  // Neither services nor structures follow this change, unlike the establishment durations further
  // down.
  ModifierStandard(ANumeroRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) { r.DureeMinimum = {ADureeMinimum}; });
}

void TServiceRelationMatiereMEF::ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEF, double ADureeMaximum) {
  ModifierStandard(ANumeroRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) { r.DureeMaximum = {ADureeMaximum}; });
}

void TServiceRelationMatiereMEF::ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEF, double ADureeDedoublee) {
  ModifierStandard(ANumeroRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) { r.DureeDedoublee = {ADureeDedoublee}; });
}

void TServiceRelationMatiereMEF::ModifierDureeEtablissement(uint32_t ANumero, TypeGenreDureePrev AGenre,
                                                            double ADuree) {
  // Common to the three establishment durations. A kind that is neither class nor split is handled
  // as the reduced one, both in the field chosen and in the change announced.
  TXiClientServeur<TypeRelationMatiereMEF>* table = Table();
  TypeRelationMatiereMEF relation = table->Get(ANumero);
  EnTransaction(*this, [&] {
    EnsembleCardinal conformes;
    conformes.AddValues(
        FBaseXiZYV->FRelationServicePrevisionnelMatiereMEF->NumerosServicesPrevCompatiblesAvecRelationMatiereMEFNumero(
            ANumero));
    // Must be a reference into the local record: the assignment below is what changes the row to
    // be written.
    TypeDuree& duree = AGenre == GRelationMatiereMef::gdpClasse      ? relation.DureeClasseEtablissement
                       : AGenre == GRelationMatiereMef::gdpDedoublee ? relation.DureeDedoubleeEtablissement
                                                                     : relation.DureeReduiteEtablissement;
    // Must be a copy, since duree refers to the field about to be overwritten; a reference would
    // make old and new always equal.
    const TypeDuree ancienne = duree;
    duree = TypeDuree{ADuree};
    table->ModifierCS(ANumero, relation);
    const TypeChangement changement = AGenre == GRelationMatiereMef::gdpClasse      ? TypeChangement::DureeClasse
                                      : AGenre == GRelationMatiereMef::gdpDedoublee ? TypeChangement::DureeDedoublee
                                                                                    : TypeChangement::DureeReduite;
    // Carried to the services even when the value did not change.
    PropagerAuxServicesPrevisionnels(ANumero, changement, conformes, 0, ADuree);
    // Structures follow only a real change, by exact comparison. Going from 1.5 to 1.5 still calls
    // the services' propagation but skips this; going from 1.5 to 2.0 does both.
    if (ancienne.FValeur != ADuree) ActualiserStructuresPourDuree(ANumero, AGenre, TypeDuree{ADuree}, ancienne);
  });
}

void TServiceRelationMatiereMEF::ModifierDureeClasseEtablissement(uint32_t ANumeroRelationMatiereMEF, double ADuree) {
  ModifierDureeEtablissement(ANumeroRelationMatiereMEF, GRelationMatiereMef::gdpClasse, ADuree);
}

void TServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement(uint32_t ANumeroRelationMatiereMEF,
                                                                     double ADuree) {
  ModifierDureeEtablissement(ANumeroRelationMatiereMEF, GRelationMatiereMef::gdpDedoublee, ADuree);
}

void TServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement(uint32_t ANumeroRelationMatiereMEF, double ADuree) {
  ModifierDureeEtablissement(ANumeroRelationMatiereMEF, GRelationMatiereMef::gdpReduite, ADuree);
}

void TServiceRelationMatiereMEF::ModifierRelationMere(uint32_t ANumeroRelationMatiereMEF,
                                                      uint32_t ANumeroRelationMere) {
  // True lets 0 through, so the mother can be cleared.
  TXi::VerifierReference(Table(), ANumeroRelationMere, true);
  // Writes the field alone. Links, services and structures are not touched here, whereas Creer and
  // CreerUnSousService go through the link service.
  ModifierStandard(ANumeroRelationMatiereMEF,
                   [&](TypeRelationMatiereMEF& r) { r.NumeroRelationMere = ANumeroRelationMere; });
}

// --- sub-services, manual creation, activation --------------------------------------------------------------

void TServiceRelationMatiereMEF::CreerUnSousService(uint32_t ANumeroRelationMere, uint32_t& ANumeroCree) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeRelationMatiereMEF>* table = Table();
  const uint32_t m = ANumeroRelationMere;
  // When the relation given is a daughter, the method returns without raising and ANumeroCree
  // keeps the caller's value.
  const TypeRelationMatiereMEF mere = table->Get(m);
  // Only a mother is split.
  if (mere.NumeroRelationMere != m) return;
  EnTransaction(*this, [&] {
    // The daughter starts as a full copy, durations, discipline and head counts included; only its
    // identity and its origin flags are reset before insertion.
    TypeRelationMatiereMEF fille = mere;
    fille.Ident = 0;
    fille.CreationManuelle = true;
    fille.DepuisGEP = false;
    const uint32_t f = CreerSurModeleStandard(fille);
    uint32_t lien = 0;
    // Must precede the count of daughters below, which has to include this one.
    Service<IServiceRelationRelationsMatiereMEF>()->Creer(m, f, lien);
    IPtr<IServiceServicePrevisionnel> services = Service<IServiceServicePrevisionnel>();
    for (uint32_t classe : ClassesPrevDuMEF(mere.NumeroMEF)) {
      // Asked with the mother's number, because the new daughter has no service yet. It also has
      // to run before the mother's services are removed further down.
      const uint32_t service =
          b.FRelationServicePrevisionnelMatiereMEF
              ->NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(classe, m);
      if (service != 0) {
        // An existing service is kept and tied to the daughter; a new one is created only for a
        // class where the lookup gives 0.
        RattacherAuServicePrevisionnel(service, f);
      } else {
        uint32_t cree = 0;
        services->CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(f, classe, false, cree);
      }
    }
    // The mother keeps no service of its own once it has a daughter.
    const TCardinalDynArray siens =
        b.FRelationServicePrevisionnelMatiereMEF->NumerosServicePrevsDeRelationMatiereMEFNumero(m);
    // Continues past a service that cannot be deleted, so one refusal does not stop the removal of
    // the others.
    if (!siens.empty()) services->SupprimerTableau(siens, O::OOT_ContinuerSiErreur);
    // The count already includes the new daughter. For mother 40, the first split gives 1 and
    // moves its structure links to the daughter; a second split gives 2, and that daughter gets
    // structures of its own if the MEF has a level.
    if (b.FRelationRelationsMatiereMEF->NombreFillesDeRelationMatiereMEFNumero(m) == 1) {
      // A first daughter takes over the mother's structures.
      IPtr<IServiceRelationStructureMatiereMEF> liens = Service<IServiceRelationStructureMatiereMEF>();
      // The list is a separate copy, so moving links away from the mother does not disturb the
      // loop.
      for (uint32_t l : LiensStructures(m)) liens->ModifierRelationMatiereMEF(l, f);
    } else if (MEFAvecNiveau(mere.NumeroMEF)) {
      CreerSiNecessaireStructurePRVPourDureesDuGenre(f, TousGenresDureePrev);
    }
    // Set last, so a failure earlier in the transaction leaves the caller's variable unchanged.
    ANumeroCree = f;
  });
}

void TServiceRelationMatiereMEF::CreerManuelle(uint32_t ANumeroMatiere, const TCardinalDynArray& ATableauMEF) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Comes before the test for an empty array, so a bad subject raises even when there is no MEF to
  // handle.
  TXi::VerifierReference(b.FMatiere, ANumeroMatiere, false);
  if (ATableauMEF.empty()) return;
  TXiClientServeur<TypeRelationMatiereMEF>* table = Table();
  EnTransaction(*this, [&] {
    // A failure on any MEF takes back the relations made for the earlier ones.
    for (uint32_t mef : ATableauMEF) {
      uint32_t n = 0;
      // No mother, not national and no establishment: each relation becomes its own mother with
      // the subject's own discipline. Creer's transaction runs inside this one.
      Creer(0, ANumeroMatiere, mef, false, 0, n);
      // Read back because Creer filled in the mother, discipline and head counts; writing a record
      // built here would lose them.
      TypeRelationMatiereMEF relation = table->Get(n);
      // The class duration starts at one sequence of the timetable grid.
      relation.DureeClasseEtablissement = b.FParametresGrille->DureeSequence();
      relation.CreationManuelle = true;
      table->ModifierCS(n, relation);
      if (MEFAvecNiveau(mef))
        CreerSiNecessaireStructurePRVPourDureesDuGenre(n, TypeGenresDureePrev{GRelationMatiereMef::gdpClasse});
      // Comes after the write, so the services are created from a relation that already has its
      // duration.
      for (uint32_t classe : ClassesPrevDuMEF(mef)) CreerServicePrevisionnelDansClassePrev(n, classe);
    }
  });
}

void TServiceRelationMatiereMEF::GererActivation(uint32_t ANumeroRelationMatiereMEF, bool AActive) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiClientServeur<TypeRelationMatiereMEF>* table = Table();
  const uint32_t n = ANumeroRelationMatiereMEF;
  // The test below compares the wanted inactive state with the stored one. Activating a relation
  // with Desactivee false compares false with false and returns; deactivating it compares true
  // with false and goes on.
  TypeRelationMatiereMEF relation = table->Get(n);
  // Already in that state: nothing, not even a transaction.
  if (!AActive == relation.Desactivee) return;
  EnTransaction(*this, [&] {
    if (!AActive) DetacherStructures(LiensStructures(n));
    // Read again because detaching the structures may have changed the stored row, and writing the
    // earlier copy would bring back old values.
    relation = table->Get(n);
    relation.Desactivee = !AActive;
    table->ModifierCS(n, relation);
    // A mother with daughters gets no structures back, since they passed to its first daughter
    // when it was split.
    if (AActive && MEFAvecNiveau(relation.NumeroMEF) && b.FRelationRelationsMatiereMEF->RelationMereSansFille(n))
      CreerSiNecessaireStructurePRVPourDureesDuGenre(n, TousGenresDureePrev);
    if (!AActive) {
      SupprimerServicesPrevisionnel(n);
      // Leaves only the lambda, so the transaction still ends normally with the deactivation kept.
      return;
    }
    IPtr<IServiceServicePrevisionnel> services = Service<IServiceServicePrevisionnel>();
    for (uint32_t classe : ClassesPrevDuMEF(relation.NumeroMEF)) {
      // The service creation takes the number of the relation between class and MEF, not the class
      // itself. A result of 0 means there is none, and the class is skipped.
      const uint32_t classeMEF = b.FRelationClassePrevMef->NumeroArticleParClassePrevEtMEF(classe, relation.NumeroMEF);
      if (classeMEF != 0) services->CreerServicesPrevisionnelSelonRelationClassePrevMEF(classeMEF, n);
    }
  });
}

void TServiceRelationMatiereMEF::ModifierSurModele(uint32_t ANumeroRelationMatiereMEF,
                                                   TypeRelationMatiereMEF& ARelationMatiereMEF) {
  // The row keeps its own number, whatever Ident the model carries.
  ModifierSurModeleGardantIdent(ANumeroRelationMatiereMEF, ARelationMatiereMEF);
}

}  // namespace nv
