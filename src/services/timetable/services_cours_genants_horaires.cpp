/*
 * Manages the marking periods, the courses that hinder a council session with their priority, and
 * the hours of a session. Most methods pass a small lambda to the base's standard routines, which
 * do the write. Marking periods have their own creation path, and deleting one first moves its
 * sessions to another period through the session service. For the hindering courses, the array
 * change calls the single change for each course, which finds the record from its session and
 * course before writing through `ModifierPriorite`.
 */
#include "services/timetable/services_cours_genants_horaires.h"

#include "model/params/requetes_conseils.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePeriodeNotation)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceCoursGenantSession)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceHoraireSession)

namespace {

using O = TypeOptionOperationTableau;
using V = TypeVerificationModification;
using PCG = TypePrioriteCoursGenant;

}  // namespace

// --- the marking periods ----------------------------------------------------------------------------------

// A period names no other record: it is created without a check of references.
uint32_t TServicePeriodeNotation::CreerSansVerification(TypePeriodeNotation& APeriode) {
  // `CreerCS` gives the new record's number, with 0 meaning that none was created. The record is
  // then read back, so the caller's copy holds what the table stored.
  const uint32_t numero = Table()->CreerCS(APeriode);
  if (numero == 0) DeclencherCreationImpossible(Table());
  APeriode = Table()->Get(numero);
  return numero;
}

void TServicePeriodeNotation::CreerSurModele(TypePeriodeNotation& APeriodeNotation, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSansVerification(APeriodeNotation);
}

void TServicePeriodeNotation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypePeriodeNotation periode{};
  // The defaults come first and the label after them, so that initialising cannot overwrite the
  // label.
  Table()->InitialiserArticle_(&periode);
  periode.Libelle = ALibelle;
  ANumeroCree = CreerSansVerification(periode);
}

void TServicePeriodeNotation::Supprimer(uint32_t ANumeroPeriodeNotation) {
  TXi::VerifierReference(Table(), ANumeroPeriodeNotation, false);
  VerifierSupprimable(Table(), ANumeroPeriodeNotation);
  EnTransaction(*this, [&] {
    // The sessions are listed before any is moved, because the move changes the very link this
    // lookup follows. They are attached to the period given by `NumeroPeriodeControleContinu`, and
    // the call is skipped when there are none.
    const TCardinalDynArray sessions =
        FBaseXiZYV->FSessionConseil->NumerosArticlesDePeriodeNotationNumero(ANumeroPeriodeNotation);
    if (!sessions.empty())
      ServiceDeListe<IServiceSessionConseil>(ListeProxies())
          ->ModifierPeriodeNotationTableau(sessions, FBaseXiZYV->FPeriodeNotation->NumeroPeriodeControleContinu(),
                                           O::OOT_AnnulerSiErreur);
    // The period goes last, once its sessions have been moved, so that no session is left naming a
    // deleted period. The shared transaction ties the move to the deletion.
    Table()->DetruireCS(ANumeroPeriodeNotation);
  });
}

void TServicePeriodeNotation::ModifierLibelle(uint32_t ANumeroPeriodeNotation, const std::string& ALibelle) {
  ModifierStandard(
      ANumeroPeriodeNotation, [&](TypePeriodeNotation& p) { p.Libelle = ALibelle; }, V::Modifiable);
}

// --- the hindering courses --------------------------------------------------------------------------------

const TActionDeclaree TServiceCoursGenantSession::Actions[2] = {
    {MethodeDe<IServiceCoursGenantSession>("ChangerPrioriteDuCoursNumeroDeSessionNumero"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursGenantSession>("ChangerTableauPrioriteDesCoursDeSessionNumero"), TypeDroitDe::DE_Modifier}};

void TServiceCoursGenantSession::CreerSurModele(TypeCoursGenantSession& ACoursGenantSession, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ACoursGenantSession);
}

void TServiceCoursGenantSession::Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, PCG APriorite,
                                       uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeCoursGenantSession& g) {
    g.NumeroSession = ANumeroSession;
    g.NumeroCours = ANumeroCours;
    g.Priorite = APriorite;
  });
}

void TServiceCoursGenantSession::CreerPourSession(uint32_t ANumeroSession) {
  // Adds the missing courses only, so calling it again creates no duplicate and leaves priorities
  // already changed as they are. If the list gives courses 4, 7 and 9 and the session already has
  // 7, records are created for 4 and 9, both with `pcgObligatoire`.
  TXi::VerifierReference(FBaseXiZYV->FSessionConseil, ANumeroSession, false);
  TXiCoursGenantSession* table = FBaseXiZYV->FCoursGenantSession;
  EnTransaction(*this, [&] {
    for (uint32_t cours : table->GetListeCoursPourCoursGenantSession().ToArray()) {
      if (table->NumeroArticleDeSessionEtCours(ANumeroSession, cours) != 0) continue;
      uint32_t cree = 0;
      Creer(ANumeroSession, cours, PCG::pcgObligatoire, cree);
    }
  });
}

void TServiceCoursGenantSession::Supprimer(uint32_t ANumeroCoursGenantSession) {
  SupprimerStandard(ANumeroCoursGenantSession);
}

// Writes the priority without looking at the councils; that test belongs to
// `ChangerPrioriteDuCoursNumeroDeSessionNumero`, which calls this method after it.
void TServiceCoursGenantSession::ModifierPriorite(uint32_t ANumeroCoursGenantSession, PCG APriorite) {
  ModifierStandard(
      ANumeroCoursGenantSession, [&](TypeCoursGenantSession& g) { g.Priorite = APriorite; }, V::Modifiable);
}

bool TServiceCoursGenantSession::ChangerPrioriteDuCoursNumeroDeSessionNumero(uint32_t ANumeroCours,
                                                                             uint32_t ANumeroSession, PCG APriorite) {
  TXi::VerifierReference(FBaseXiZYV->FCours, ANumeroCours, false);
  TXi::VerifierReference(FBaseXiZYV->FSessionConseil, ANumeroSession, false);
  // The lookup takes the session first and the course second, while the councils' query below
  // takes them the other way round. Both are plain `uint32_t`, so the compiler would not notice a
  // swap.
  const uint32_t genant = FBaseXiZYV->FCoursGenantSession->NumeroArticleDeSessionEtCours(ANumeroSession, ANumeroCours);
  // 0 means that the course has no record for this session. The caller gets false, as for the
  // refusal below, and nothing is created.
  if (genant == 0) return false;
  // A course may not become an obstacle a council must respect where one of its resources is obligatory
  // in a council under it.
  if (APriorite == PCG::pcgObligatoire &&
      FBaseXiZYV->FRequetesConseils->UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(ANumeroCours,
                                                                                               ANumeroSession))
    return false;
  // `genant` is the number of the hindering record, not that of the course.
  ModifierPriorite(genant, APriorite);
  return true;
}

IPtr<IResultat> TServiceCoursGenantSession::ChangerTableauPrioriteDesCoursDeSessionNumero(
    const TCardinalDynArray& ATableauCours, uint32_t ANumeroSession, PCG APriorite, O AOption) {
  // The array holds course numbers, hence the courses' table as the reference. The boolean of each
  // change is dropped, so a course that gives false is not told apart from one that was changed.
  return OperationTableau(TypeOperationTableau::Modification, FBaseXiZYV->FCours, ATableauCours, AOption,
                          SansResultat([&](uint32_t cours) {
                            ChangerPrioriteDuCoursNumeroDeSessionNumero(cours, ANumeroSession, APriorite);
                          }));
}

// --- the hours of a session -------------------------------------------------------------------------------

void TServiceHoraireSession::CreerSurModele(TypeHoraireSession& AHoraireSession, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AHoraireSession);
}

void TServiceHoraireSession::Creer(uint32_t ANumeroSession, uint32_t APlaceDansJour, TypePositionPlage APositionPlage,
                                   TDateTime AHoraire, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeHoraireSession& h) {
    h.NumeroSession = ANumeroSession;
    h.PlaceDansJour = APlaceDansJour;
    h.PositionPlage = APositionPlage;
    h.Horaire = AHoraire;
  });
}

void TServiceHoraireSession::Supprimer(uint32_t ANumeroHoraireSession) { SupprimerStandard(ANumeroHoraireSession); }

void TServiceHoraireSession::ModifierHoraire(uint32_t ANumeroHoraireSession, TDateTime AHoraire) {
  // Only the hour is written; the session, the place in the day and the position set at creation
  // stay as they are.
  ModifierStandard(
      ANumeroHoraireSession, [&](TypeHoraireSession& h) { h.Horaire = AHoraire; }, V::Aucune);
}

}  // namespace nv
