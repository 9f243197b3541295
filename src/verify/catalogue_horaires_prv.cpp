// The checks of the forecast services and of the level structures written by hand, and their single checks.
#include "verify/catalogue_horaires_prv.h"

#include <map>

#include "core/erreur.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/previsionnel.h"
#include "kernel/options_verification.h"
#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/appels_services_declares.h"

namespace nv {

// Deletes at most one course, the one the query returns for the service. The null check covers the
// service table alone, so the requests object and the course table must already be there when the
// service exists.
void SupprimerCoursPrevisionnelDeServicePrev(TBaseXiZYV& ABase, uint32_t AService) {
  if (!ABase.FServicePrevisionnel || !ABase.FServicePrevisionnel->Existe(AService)) return;
  const uint32_t cours = ABase.FRequetesPrevisionnels->NumeroCoursPrevisionnelDeServicePrev(AService);
  // A number of 0 means no course. The existence test keeps a number that is no longer in the
  // course table from being sent for deletion.
  if (cours != 0 && ABase.FCoursPrevisionnel->Existe(cours)) SupprimerViaServiceCoursPrevisionnel(cours);
}

// No number is passed: the deletion acts on the service that is current in its table, so nothing
// may move that position beforehand. The structure version below relies on the same rule.
bool TCorrectionServicePrevisionnel::SupprimerViaService() { return SupprimerViaServiceServicePrevisionnelCourant(); }

bool TCorrectionStructurePRV::SupprimerViaService() { return SupprimerViaServiceStructurePRVCourant(); }

namespace {

// Strictly greater than zero, so a duration of 0 counts as no duration at all in the checks below.
bool Positive(TypeDuree ADuree) { return ADuree > 0.0; }

// The service's forecast course, 0 when it has none.
uint32_t CoursDuService(TBaseXiZYV& ABase, uint32_t AService) {
  return ABase.FRequetesPrevisionnels->NumeroCoursPrevisionnelDeServicePrev(AService);
}

}  // namespace

// --- forecast services: children ---

IPtr<IErreur> TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel::Tester(TOptionsVerificationArticle*) {
  // FNombreRelation is kept in the object because the correction writes that very value; the
  // correction therefore has to follow this test on the same service.
  const TypeServicePrevisionnel* service = ArticleEnPlace<TypeServicePrevisionnel>();
  if (!service) return nullptr;
  // The father-child relations are the reference and the stored NombreDeFils has to follow them.
  // With NombreDeFils at 3 and two relations found, the test fails and the correction writes 2.
  FNombreRelation = static_cast<uint32_t>(
      BaseZYVDe(*this)
          .FRelationServicesPrevisionnels->EnsembleServicesFilsDeServicePrevNumero(NumeroCourant(), false)
          .Count());
  if (service->NombreDeFils == FNombreRelation) return nullptr;
  return Numerote(*this, "Nombre de fils incohérent pour le ServicePrevisionnel ");
}

// Written into the table's current record: a hook of the table that refuses it leaves the service failing.
std::string TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel::CorrigerArticleCourant(
    TOptionsVerificationArticle*) {
  TXiServicePrevisionnel& table = *BaseZYVDe(*this).FServicePrevisionnel;
  TypeServicePrevisionnel& courant = *static_cast<TypeServicePrevisionnel*>(table.Fenetre());
  // Fenetre gives the table's own record buffer, so the change below is made in place. The full
  // copy allows the buffer to be put back when the table refuses the change; otherwise it would go
  // on showing a count that was never accepted.
  const TypeServicePrevisionnel avant = courant;
  courant.NombreDeFils = FNombreRelation;
  if (!table.ModifierArticleCourant()) courant = avant;
  return "Correction NombreFils pour le ServicePrevisionnel ";
}

// --- forecast services: groupings ---

namespace {

// The direct children of the grouping that are not fathers, in ascending order.
std::vector<uint32_t> FilsNonPeres(TBaseXiZYV& ABase, uint32_t ARegroupement) {
  std::vector<uint32_t> fils;
  for (const uint32_t n :
       ABase.FRelationServicesPrevisionnels->EnsembleServicesFilsDeServicePrevNumero(ARegroupement, false)) {
    TypeServicePrevisionnel service;
    // A relation whose service can't be read is passed over. The numbers are returned in a
    // separate vector, so the correction can delete services while it walks the list.
    if (ABase.FServicePrevisionnel->TryGet(n, service) && !service.EstPere) fils.push_back(n);
  }
  return fils;
}

}  // namespace

IPtr<IErreur> TVerificateurRegroupementServicePrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeServicePrevisionnel* service = ArticleEnPlace<TypeServicePrevisionnel>();
  // One direct child that is not a father is enough to fail the grouping. Services that are not
  // groupings pass without their children being read.
  if (!service || !service->EstRegroupement || FilsNonPeres(BaseZYVDe(*this), NumeroCourant()).empty()) return nullptr;
  return Numerote(*this, "Un descendant du regroupement n'est pas père ");
}

// Replaces each child that is not a father with a copy marked as father, under a new number, and
// links that copy to the grouping. The old number is not reused, so a number noted before the
// correction may no longer exist after it.
std::string TVerificateurRegroupementServicePrevisionnel::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  TBaseXiZYV& base = BaseZYVDe(*this);
  TXiServicePrevisionnel& table = *base.FServicePrevisionnel;
  const uint32_t regroupement = NumeroCourant();
  for (const uint32_t fils : FilsNonPeres(base, regroupement)) {
    TypeServicePrevisionnel copie;
    // The copy must be taken before the deletion, since it is the model for the new service. A
    // child that can no longer be read is skipped with nothing deleted.
    if (!table.TryGet(fils, copie)) continue;
    SupprimerViaServiceServicePrevisionnel(fils);
    copie.EstPere = true;
    if (CreerSurModeleViaServiceServicePrevisionnel(copie)) {
      // Relies on the creation leaving the new service current, so the number has to be read
      // before any other call can move the table. It serves both for the relation and for coming
      // back to the service.
      const uint32_t nouveau = table.NumArticleCourant();
      CreerViaServiceRelationServicesPrevisionnels(regroupement, nouveau);
      // The new service is read back from the table, so the rule on needing a child is applied to
      // what was really stored rather than to the copy. The last condition also makes the service
      // current, which the creation of its children depends on.
      TypeServicePrevisionnel cree;
      if (table.TryGet(nouveau, cree) && TXiServicePrevisionnel::PereDoitAvoirUnFils(cree) &&
          table.AccederParNumero(nouveau))
        CreerServicesPrevFilsDePereViaServiceServicePrevisionnelCourant(false);
    }
    // The grouping current again, one child more.
    TypeServicePrevisionnel groupe;
    // The grouping is read again on each turn, so the increment starts from the count held by the
    // table at that moment and not from one read before the child was replaced.
    if (table.AccederParNumero(regroupement) && table.TryGet(regroupement, groupe)) {
      ++groupe.NombreDeFils;
      ModifierSurModeleViaServiceServicePrevisionnelCourant(groupe);
    }
  }
  // Also covers the turns cut short by the continue above: the caller gets the table back on the
  // grouping it was checking.
  table.AccederParNumero(regroupement);
  return "Correction descendants du regroupement ";
}

// --- forecast services: alignments and forecast courses ---

IPtr<IErreur> TVerificateurCoherenceAlignementDuServicePrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeServicePrevisionnel* service = ArticleEnPlace<TypeServicePrevisionnel>();
  // Passes when no alignment is required or when one is already set; 0 in NumeroAlignementMatiere
  // means none.
  if (!service || !TXiServicePrevisionnel::DoitAvoirUnAlignement(*service) || service->NumeroAlignementMatiere != 0)
    return nullptr;
  return Numerote(*this, "Incohérence, pas d'alignement du ServicePrevisionnel ");
}

std::string TVerificateurCoherenceAlignementDuServicePrevisionnel::CorrigerArticleCourant(
    TOptionsVerificationArticle*) {
  // Acts on the current service, so it has to run while the table is still on the service that
  // failed the test.
  CreerAlignementViaServiceServicePrevisionnelCourant();
  return "Correction ajout alignement pour le ServicePrevisionnel ";
}

IPtr<IErreur> TVerificateurCoherencetDuServicePrevisionnelPere::Tester(TOptionsVerificationArticle*) {
  const TypeServicePrevisionnel* service = ArticleEnPlace<TypeServicePrevisionnel>();
  // A father must have neither an alignment nor a forecast course of its own; either one fails the
  // test. The course is looked up only for a father without an alignment, as the alignment alone
  // already settles the result.
  if (!service || !service->EstPere ||
      (service->NumeroAlignementMatiere == 0 && CoursDuService(BaseZYVDe(*this), NumeroCourant()) == 0))
    return nullptr;
  return Numerote(*this, "Incohérence du ServicePrevisionnel père ");
}

std::string TVerificateurCoherencetDuServicePrevisionnelPere::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  TBaseXiZYV& base = BaseZYVDe(*this);
  // The number and a copy of the service are taken before any service call, because the steps
  // below change the service and may move the current record. The later tests on the alignment and
  // on the number of children thus use the state from before the correction.
  const uint32_t numero = NumeroCourant();
  const TypeServicePrevisionnel service = Article<TypeServicePrevisionnel>();
  if (service.NumeroAlignementMatiere > 0) {
    DetacherDAlignementViaServiceServicePrevisionnel(numero, false);
    SupprimerAlignementViaServiceServicePrevisionnelCourant();
  }
  SupprimerCoursPrevisionnelDeServicePrev(base, numero);
  // A child is created only for a father that had none at the start and that the rule obliges to
  // have one. A father with two children keeps them and gets no third.
  if (service.NombreDeFils == 0 && TXiServicePrevisionnel::PereDoitAvoirUnFils(service))
    CreerServicesPrevFilsDePereViaServiceServicePrevisionnelCourant(false);
  return "Correction pour le ServicePrevisionnel père ";
}

IPtr<IErreur> TVerificateurCoursPrevisionnelDuServicePrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeServicePrevisionnel* service = ArticleEnPlace<TypeServicePrevisionnel>();
  // The course is looked up only for services that must have one; a result of 0 is the failure.
  if (!service || !TXiServicePrevisionnel::DoitAvoirUnCoursPrev(*service) ||
      CoursDuService(BaseZYVDe(*this), NumeroCourant()) != 0)
    return nullptr;
  return Numerote(*this, "Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel ");
}

std::string TVerificateurCoursPrevisionnelDuServicePrevisionnel::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  TXiServicePrevisionnel& table = *BaseZYVDe(*this).FServicePrevisionnel;
  const uint32_t numero = NumeroCourant();
  {
    // The block ends the life of the saved course position before the service table is handled.
    // Only the course table is covered by it, which is why the service is made current again by
    // hand afterwards.
    TSauvegardeCourants courants{BaseZYVDe(*this).FCoursPrevisionnel};
    CreerPourServiceViaServiceCoursPrevisionnel(numero, 0);
  }
  table.AccederParNumero(numero);
  return "Correction ajout CoursPrevisionnel pour le ServicePrevisionnel ";
}

// --- forecast services: the father's number ---

IPtr<IErreur> TVerificateurNumeroServicePereServicePrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeServicePrevisionnel* service = ArticleEnPlace<TypeServicePrevisionnel>();
  // Applies to fathers and children alike: the number must be that of a service present in the
  // same table.
  if (!service || ExisteDansTable(XiObj(), service->NumeroServicePere)) return nullptr;
  return GenerationErreurStandard("NumeroServicePere incorrect");
}

IPtr<IErreur> TVerificateurNumeroServicePereServicePrevisionnel::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  const TypeServicePrevisionnel* service = ArticleEnPlace<TypeServicePrevisionnel>();
  // The father is looked up in advance only on the first correction and only for a child. A father
  // needs no lookup, since it receives its own number; later corrections go straight to the
  // general path.
  if (AOptions->NumeroCorrection() == 1 && service && !service->EstPere) {
    const uint32_t pere =
        BaseZYVDe(*this).FRelationServicesPrevisionnels->NumeroServicePereDeServiceFils(NumeroCourant());
    if (!ExisteDansTable(XiObj(), pere)) {
      // No father to give: reported, the child kept as it is.
      AOptions->SetVerifierCorrection(false);
      return Numerote(*this, "Correction impossible NumeroServicePere du ServicePrevisionnel fils ");
    }
  }
  return TVerificationCorrectionPropre::Corriger(AOptions);
}

std::string TVerificateurNumeroServicePereServicePrevisionnel::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // A father carries its own number and a child that of its father: father 12 gets 12, and child
  // 15 related to 12 gets 12 too. The change is made on a copy and then sent as a model for the
  // current service.
  TypeServicePrevisionnel service = Article<TypeServicePrevisionnel>();
  if (service.EstPere) {
    service.NumeroServicePere = NumeroCourant();
    ModifierSurModeleViaServiceServicePrevisionnelCourant(service);
    return "Correction NumeroServicePere du ServicePrevisionnel père ";
  }
  // Same lookup as in Corriger, which on the first correction has already made sure that this
  // father exists.
  service.NumeroServicePere =
      BaseZYVDe(*this).FRelationServicesPrevisionnels->NumeroServicePereDeServiceFils(NumeroCourant());
  ModifierSurModeleViaServiceServicePrevisionnelCourant(service);
  return "Correction NumeroServicePere du ServicePrevisionnel fils ";
}

// --- forecast services: subject-MEF relations ---

IPtr<IErreur> TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel::Tester(
    TOptionsVerificationArticle*) {
  TXiRelationServicePrevisionnelMatiereMEF& relations = *BaseZYVDe(*this).FRelationServicePrevisionnelMatiereMEF;
  const uint32_t numero = NumeroCourant();
  // One relation is enough to pass. The need is asked first, so the set of relations is built only
  // for services that must have some.
  if (!relations.LaRelationDoitExisterPourLeServicePrevNumero(numero) ||
      TRelationServicePrevisionnelMatiereMEF::EnsembleRelationsServicePrevisionnelMatiereMEFDeServicePrevNumero(
          BaseZYVDe(*this), numero)
              .Count() > 0)
    return nullptr;
  return Numerote(*this, "Pas de RelationsServiceMatiereMEF ");
}

// --- forecast services: a child's durations ---

bool DureesDePlusieursGenres(const TypeServicePrevisionnel& AService) {
  using G = TypeGenreDureePrev;
  // Counts the kinds whose duration is above zero. A class duration of 2 with a reduced one of 1
  // and no split one gives 2, hence true; a class duration alone gives 1, hence false.
  const int genres = (Positive(TXiServicePrevisionnel::ValeurDureeDuGenre(G::gdpDedoublee, AService)) ? 1 : 0) +
                     (Positive(AService.DureeClasse) ? 1 : 0) +
                     (Positive(TXiServicePrevisionnel::ValeurDureeDuGenre(G::gdpReduite, AService)) ? 1 : 0);
  return genres >= 2;
}

// Two kinds or three are reported alike: a child holds the durations of one kind.
IPtr<IErreur> TVerificateurCoherenceDureeServicePrevisionnelFils::Tester(TOptionsVerificationArticle*) {
  const TypeServicePrevisionnel* service = ArticleEnPlace<TypeServicePrevisionnel>();
  // Fathers may hold several kinds and are left out, as are children whose total duration is not
  // above zero.
  if (!service || service->EstPere || !Positive(TXiServicePrevisionnel::Duree(*service)) ||
      !DureesDePlusieursGenres(*service))
    return nullptr;
  return Numerote(*this, "Durées de genre différents pour servicePrevisionnel Fils ");
}

std::string TVerificateurCoherenceDureeServicePrevisionnelFils::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  const TypeServicePrevisionnel service = Article<TypeServicePrevisionnel>();
  // Keeps a single kind, in the order class, reduced, split, and sets the other two to 0. The
  // arguments go class, split, reduced, in days: class 2 with reduced 1 gives (2, 0, 0), and
  // reduced 1 with split 0.5 gives (0, 0, 1). The durations dropped are not added to the one kept.
  if (Positive(service.DureeClasse))
    ActualisationDureeViaServiceServicePrevisionnelCourant(service.DureeClasse.EnJours(), 0.0, 0.0);
  else if (Positive(service.DureeReduite))
    ActualisationDureeViaServiceServicePrevisionnelCourant(0.0, 0.0, service.DureeReduite.EnJours());
  else
    ActualisationDureeViaServiceServicePrevisionnelCourant(0.0, service.DureeDedoublee.EnJours(), 0.0);
  return "Correction Durée du ServicePrevisionnel fils ";
}

// --- forecast services: class structures ---

IPtr<IErreur> TVerificateurStructurePrevServicePrevisionnel::Tester(TOptionsVerificationArticle*) {
  // Emptied before anything else, so that numbers found for an earlier service can't be deleted
  // when the current one needs no structure or passes.
  FStructuresASupprimer.clear();
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t numero = NumeroCourant();
  if (!base.FServicePrevisionnel->DoitAvoirUneStructureClassPrev(numero)) return nullptr;
  // Structures are grouped by kind of duration because one of each kind is allowed. The sets keep
  // the numbers ascending and drop duplicates, which the choice below depends on.
  std::map<TypeGenreDureePrev, std::set<uint32_t>> parGenre;
  for (const uint32_t s : base.FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(numero))
    parGenre[base.FStructureClassePrev->Get(s).GenreDuree].insert(s);
  // Within each kind, all but the highest number are marked for deletion: {4, 7, 9} marks 4 and 7
  // and keeps 9. A kind with a single structure marks nothing, since the element after it is
  // already the end.
  for (const auto& [genre, structures] : parGenre)
    for (auto s = structures.begin(); s != structures.end() && std::next(s) != structures.end(); ++s)
      FStructuresASupprimer.insert(*s);
  if (FStructuresASupprimer.empty()) return nullptr;
  return Numerote(*this, "Trop de structures prev pour service previsionnel ");
}

std::string TVerificateurStructurePrevServicePrevisionnel::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // Works from the list left by the last test, without looking for the structures again, so it
  // must follow that test on the same service.
  for (const uint32_t s : FStructuresASupprimer) SupprimerViaServiceStructureClassePrev(s);
  return "Correction StructurePrev du ServicePrevisionnel ";
}

// --- forecast services: single checks ---

bool VerifierServicePrevisionnelDe15000A15011(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  // The result is the opposite of what VerifierUnitaire returns; a caller must not read the two
  // the same way.
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FServicePrevisionnel, AOptions,
                                               Creer<TVerificateurCoherencetDuServicePrevisionnelPere>(nullptr));
}

bool CorrigerAlignementInexistantPourFils(TBaseXiZYV& ABase) {
  // The options are built here with correction switched on, so this call can change data whatever
  // options its caller works with. The object owns them and has to outlive the check, which
  // receives only a plain pointer.
  UniqueObjet<TOptionsVerification> options(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FServicePrevisionnel, options.get(),
                                               Creer<TVerificateurCoherenceAlignementDuServicePrevisionnel>(nullptr));
}

// The options received are ignored: correction is on even when the caller's options do not ask for
// it.
bool CorrigerAlignementInexistantPourFilsApresChargement(TBaseXiZYV& ABase, TOptionsVerification*) {
  return CorrigerAlignementInexistantPourFils(ABase);
}

// --- level structures ---

IPtr<IErreur> TVerificateurCoherenceNiveauDeStructurePRV::Tester(TOptionsVerificationArticle*) {
  if (TStructurePRV::NiveauStructurePRVConforme(BaseZYVDe(*this), NumeroCourant(),
                                                RelationsMEFEnregistreesOuDesTables().get()))
    return nullptr;
  return Numerote(*this, "Cohérence niveau incorrecte  pour la StructurePRV ");
}

namespace {

// The order matters: index 0 is the class and 1 the group, and the same index is used for
// FListeTableauRelations and FEnDesaccord. The loops over these arrays stop at a fixed 2, so a new
// genre means changing them as well.
constexpr TypeGenreStructure GenresStructure[] = {TypeGenreStructure::GS_Classe, TypeGenreStructure::GS_Groupe};

// The discipline of the structure's first subject-MEF relation (by relation number); false when it has none that can
// be read.
bool DisciplinePremiereRelation(TBaseXiZYV& ABase, uint32_t AStructure, uint32_t& ADiscipline) {
  // Here 0 means that no relation has been seen yet. Links leading to relations 30 and 12 give 12,
  // whatever the order of the links.
  uint32_t premiere = 0;
  for (const uint32_t lien : ABase.FRelationStructureMatiereMEF->NumerosArticlesDeStructureNumero(AStructure)) {
    const uint32_t relation = ABase.FRelationStructureMatiereMEF->Get(lien).NumeroRelationMatiereMEF;
    if (premiere == 0 || relation < premiere) premiere = relation;
  }
  TypeRelationMatiereMEF relation;
  // On failure ADiscipline is left untouched, so the caller must test the result before using it.
  if (premiere == 0 || !ABase.FRelationMatiereMEF->TryGet(premiere, relation)) return false;
  ADiscipline = relation.NumeroDiscipline;
  return true;
}

}  // namespace

IPtr<IErreur> TVerificateurCoherenceRelationsDisciplineDeStructurePRV::Tester(TOptionsVerificationArticle*) {
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t numero = NumeroCourant();
  const std::string texte = "Le nombre de Relations DisciplineStructurePRV n'est pas cohérent  pour la StructurePRV ";
  std::vector<IPtr<IErreur>> erreurs;
  // Each genre is checked on its own: the relations found are counted against the number of
  // structures expected. Both the list and the flag stay in the object for the correction.
  for (size_t g = 0; g < 2; ++g) {
    TCardinalDynArray& relations = FListeTableauRelations[g];
    relations.clear();
    const uint32_t compte =
        TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
            base, numero, GenresStructure[g], relations);
    FEnDesaccord[g] = compte != TStructurePRV::NombreStructureDuGenre(base, numero, GenresStructure[g]);
    // Only a genre in disagreement keeps its list, since the correction skips the other one.
    if (!FEnDesaccord[g]) relations.clear();
    if (FEnDesaccord[g]) erreurs.push_back(Numerote(*this, texte));
  }
  if (erreurs.size() < 2) return erreurs.empty() ? nullptr : erreurs.front();
  // Both genres: one parent over the two.
  IPtr<IErreur> parent;
  // Removes the last character of the text before adding the number. The text must therefore go on
  // ending with a space, or its last letter would be cut off.
  const std::string message = texte.substr(0, texte.size() - 1) + StrNumeroArticleCourant();
  // The parent starts null and is returned as it stands after the loop, so it is up to
  // AjouterSousErreur to set it while the two errors are attached.
  for (const IPtr<IErreur>& e : erreurs) AjouterSousErreur(e, parent, message);
  return parent;
}

// The first correction reports nothing of its own.
IPtr<IErreur> TVerificateurCoherenceRelationsDisciplineDeStructurePRV::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  // Later corrections take the general path. The first one calls the correction directly, asks for
  // the result to be verified and returns no error.
  if (AOptions->NumeroCorrection() != 1) return TVerificationCorrectionPropre::Corriger(AOptions);
  CorrigerArticleCourant(AOptions);
  AOptions->SetVerifierCorrection(true);
  return nullptr;
}

std::string TVerificateurCoherenceRelationsDisciplineDeStructurePRV::CorrigerArticleCourant(
    TOptionsVerificationArticle*) {
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t numero = NumeroCourant();
  for (size_t g = 0; g < 2; ++g) {
    if (!FEnDesaccord[g]) continue;
    const TCardinalDynArray& relations = FListeTableauRelations[g];
    // The expected number is computed again at the time of correction, while the existing
    // relations are those listed by the test.
    const uint32_t voulues = TStructurePRV::NombreStructureDuGenre(base, numero, GenresStructure[g]);
    if (voulues < relations.size()) {
      // Too many relations: the first ones are kept and the rest deleted. With 5 present and 3
      // expected, those at indexes 3 and 4 go.
      for (size_t i = voulues; i < relations.size(); ++i)
        SupprimerViaServiceRelationDisciplineStructurePRV(relations[i]);
      continue;
    }
    // Looking up the discipline and creating relations can move the current record of these three
    // tables, so their positions are saved for the length of this turn.
    TSauvegardeCourants courants{base.FRelationStructureMatiereMEF, base.FRelationMatiereMEF,
                                 base.FRelationDisciplineStructurePRV};
    uint32_t discipline = 0;
    // Without a readable subject-MEF relation there is no discipline to give, so nothing is
    // created for this genre and the loop goes on to the next.
    if (!DisciplinePremiereRelation(base, numero, discipline)) continue;
    // The ranks start at 1 and carry on after the existing relations: with 2 present and 4
    // expected, ranks 3 and 4 are created, both with the same discipline. When the two numbers are
    // equal the loop does nothing.
    for (uint32_t i = static_cast<uint32_t>(relations.size()) + 1; i <= voulues; ++i)
      CreerViaServiceRelationDisciplineStructurePRV(numero, i, discipline, GenresStructure[g]);
  }
  return std::string();
}

IPtr<IErreur> TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle::Tester(TOptionsVerificationArticle*) {
  // The count is made for the structure current in its table, not for a number passed in; one
  // relation is enough to pass.
  if (NombreRelationsMatiereMEFDeStructureCourante(BaseZYVDe(*this)) > 0) return nullptr;
  return Numerote(*this, "Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle ");
}

std::string TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle::CorrigerArticleCourant(
    TOptionsVerificationArticle*) {
  // The MEF relations come from the same source as in the level check above, so both work from the
  // same data.
  RattacherRelationsMatiereMEFAStructure(BaseZYVDe(*this), NumeroCourant(),
                                         RelationsMEFEnregistreesOuDesTables().get());
  return "Création relation pour la StructurePRV ";
}

IPtr<IErreur> TVerificateurCoherenceDureeDeStructurePRV::Tester(TOptionsVerificationArticle*) {
  // Emptied before the structure is even read, so an early return leaves no links from an earlier
  // structure for the correction to detach.
  FRelationsStructuresMatiereMef.clear();
  TBaseXiZYV& base = BaseZYVDe(*this);
  const TypeStructurePRV* structure = ArticleEnPlace<TypeStructurePRV>();
  if (!structure) return nullptr;
  const TypeStructurePRV copie = *structure;
  for (const uint32_t lien : base.FRelationStructureMatiereMEF->NumerosArticlesDeStructureNumero(NumeroCourant())) {
    TypeRelationStructureMatiereMEF l;
    TypeRelationMatiereMEF relation;
    // A link or a relation that can't be read is skipped: it is neither compared nor listed for
    // the correction.
    if (!base.FRelationStructureMatiereMEF->TryGet(lien, l) ||
        !base.FRelationMatiereMEF->TryGet(l.NumeroRelationMatiereMEF, relation))
      continue;
    TypeDuree duree;
    // Only the establishment duration of the structure's own kind is compared. A reduced structure
    // is held against DureeReduiteEtablissement, and a difference in the class or split duration
    // does not count.
    switch (copie.GenreDuree) {
      case TypeGenreDureePrev::gdpClasse: duree = relation.DureeClasseEtablissement; break;
      case TypeGenreDureePrev::gdpDedoublee: duree = relation.DureeDedoubleeEtablissement; break;
      case TypeGenreDureePrev::gdpReduite: duree = relation.DureeReduiteEtablissement; break;
    }
    // The link is listed, not the relation, because it is the link that the correction takes away.
    // A structure with three links, one of them differing, has only that one listed.
    if (!(duree == copie.DureeMEF)) FRelationsStructuresMatiereMef.push_back(lien);
  }
  if (FRelationsStructuresMatiereMef.empty()) return nullptr;
  return Numerote(*this, "DureeMEF incohérente avec MatiereMef pour la structurePRV ");
}

std::string TVerificateurCoherenceDureeDeStructurePRV::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // The structure's DureeMEF and the relations' durations are not brought into line here; the
  // structure is detached from the links listed by the last test.
  DetacherStructuresDeRelationsStructureMatiereMEF(BaseZYVDe(*this), FRelationsStructuresMatiereMef);
  return "Detachement/Suppression de la StructurePRV ";
}

bool VerifierCoherenceDureeDesStructuresPRV(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  // As with the service check above, the result is the opposite of what VerifierUnitaire returns.
  // Whether anything is corrected depends on the options passed in.
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FStructurePRV, AOptions,
                                               Creer<TVerificateurCoherenceDureeDeStructurePRV>(nullptr));
}

}  // namespace nv
