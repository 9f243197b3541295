/*
 * Writes forecast course records and works out their compositions from durations. CreerPourService
 * starts from a forecast service and ReInitialiserSuivantDuree from an existing course; both
 * prepare a local record, pass it through CompositionsSelonDurees and store it with a single write
 * at the end. The remaining methods hand their arguments to the shared table helpers.
 */
#include "services/timetable/services_cours_previsionnels.h"

#include "engine/domain/previsionnel.h"
#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceCoursPrevisionnel)

namespace {

// The duration when it is positive (within the durations' tolerance), zero otherwise.
TypeDuree SiPositive(TypeDuree ADuree) { return ADuree > 0.0 ? ADuree : TypeDuree{}; }

}  // namespace

const TActionDeclaree TServiceCoursPrevisionnel::Actions[1] = {
    {MethodeDe<IServiceCoursPrevisionnel>("ReInitialiserSuivantDuree"), TypeDroitDe::DE_Modifier}};

void TServiceCoursPrevisionnel::CreerSurModele(TypeCoursPrevisionnel& ACoursPrevisionnel, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ACoursPrevisionnel);
}

void TServiceCoursPrevisionnel::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroService, uint32_t ANumeroAlignement,
                                      uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeCoursPrevisionnel& c) {
    c.NumeroNiveau = ANumeroNiveau;
    c.NumeroServicePrev = ANumeroService;
    c.NumeroAlignementPrev = ANumeroAlignement;
  });
}

void TServiceCoursPrevisionnel::Supprimer(uint32_t ANumeroCoursPrevisionnel) {
  SupprimerStandard(ANumeroCoursPrevisionnel);
}

void TServiceCoursPrevisionnel::ModifierNiveau(uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroNiveau) {
  // The true accepts 0; another level number is checked against the level table before the
  // modification starts.
  TXi::VerifierReference(FBaseXiZYV->FNiveau, ANumeroNiveau, true);
  ModifierStandard(ANumeroCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) { c.NumeroNiveau = ANumeroNiveau; });
}

void TServiceCoursPrevisionnel::ModifierSurModele(uint32_t ANumeroCoursPrevisionnel,
                                                  TypeCoursPrevisionnel& ACoursPrevisionnel) {
  ModifierSurModeleGardantIdent(ANumeroCoursPrevisionnel, ACoursPrevisionnel);
}

void TServiceCoursPrevisionnel::CompositionsSelonDurees(TypeCoursPrevisionnel& ACours, TypeDuree ADureeClasse,
                                                        TypeDuree ADureeDedoublee, TypeDuree ADureeReduite) {
  // A duration that is not above zero leaves its scratch record empty and so adds nothing to the
  // merge. With 2 for the class, 0 split and 1 reduced, the course gets the reduced compositions,
  // then the whole-class ones: the argument order of the merge decides, not the order of
  // calculation.
  TypeCoursPrevisionnel dedouble{}, reduit{}, classe{};
  if (ADureeDedoublee.FValeur > 0.0) CalculerCompositionsParDefaut(*FBaseXiZYV, ADureeDedoublee, dedouble, true);
  if (ADureeReduite.FValeur > 0.0) CalculerCompositionsParDefaut(*FBaseXiZYV, ADureeReduite, reduit, false);
  if (ADureeClasse.FValeur > 0.0) CalculerCompositionsParDefaut(*FBaseXiZYV, ADureeClasse, classe, false);
  FusionnerCompositionsCours(reduit, dedouble, classe, ACours);
}

void TServiceCoursPrevisionnel::CreerPourService(uint32_t ANumeroService, uint32_t ANumeroAlignement,
                                                 uint32_t& ANumeroCree) {
  const TypeServicePrevisionnel service = FBaseXiZYV->FServicePrevisionnel->Get(ANumeroService);
  // ANumeroCree is not written on this path, so a caller that must recognise it has to set the
  // number beforehand.
  if (!TXiServicePrevisionnel::DoitAvoirUnCoursPrev(service)) return;
  TypeCoursPrevisionnel cours;
  // Must come before the assignments: cours has no initialiser, and this gives the fields not set
  // below their starting values.
  Table()->InitialiserArticle_(&cours);
  // One of the two links is 0: service 12 with alignment 5 stores 0 and 5, service 12 with
  // alignment 0 stores 12 and 0. The durations come from the service in both cases.
  if (ANumeroAlignement != 0) {
    cours.NumeroNiveau = FBaseXiZYV->FRequetesPrevisionnels->NiveauDeLAlignementPrevNumero(ANumeroAlignement);
    cours.NumeroServicePrev = 0;
    cours.NumeroAlignementPrev = ANumeroAlignement;
  } else {
    cours.NumeroNiveau = TClassePrev::NumeroNiveau(*FBaseXiZYV, service.NumeroClassePrev);
    cours.NumeroServicePrev = ANumeroService;
    cours.NumeroAlignementPrev = 0;
  }
  // SiPositive applies the tolerance of TypeDuree first, because CompositionsSelonDurees compares
  // the raw FValeur and would accept a tiny remainder.
  CompositionsSelonDurees(cours, SiPositive(service.DureeClasse), SiPositive(service.DureeDedoublee),
                          SiPositive(service.DureeReduite));
  ANumeroCree = CreerSurModeleStandard(cours);
}

void TServiceCoursPrevisionnel::ReInitialiserSuivantDuree(uint32_t ANumeroCoursPrevisionnel, double ADureeClasse,
                                                          double ADureeDedoublee, double ADureeReduite) {
  // The work is done on a copy, so an exception before ModifierCS leaves the stored course as it
  // was.
  TypeCoursPrevisionnel cours = Table()->Get(ANumeroCoursPrevisionnel);
  TCoursPrevisionnel::ReinitialiserCoursPrevisionnel(cours);
  CompositionsSelonDurees(cours, TypeDuree{ADureeClasse}, TypeDuree{ADureeDedoublee}, TypeDuree{ADureeReduite});
  Table()->ModifierCS(ANumeroCoursPrevisionnel, cours);
}

}  // namespace nv
