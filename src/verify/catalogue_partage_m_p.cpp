// The checks of the shared tables from the subjects to the skill pillars written by hand, and their
// single checks.
#include "verify/catalogue_partage_m_p.h"

#include "core/erreur.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "net/services/appels_services_declares.h"

namespace nv {

// --- subjects ---

std::vector<TChampCle> TVerificateurCodeEtLibelleMatiereSansTrim::Cle() const {
  const TypeMatiere* matiere = ArticleEnPlace<TypeMatiere>();
  // The position in the key is a contract with the methods below: index 0 is the label, index 1
  // the code. Both parts allow a suffix, so a clash can be resolved on either.
  return {{matiere->Libelle, 0, true}, {matiere->Code, 0, true}};
}

// Looks up label and code as a pair, so another subject that shares only one of the two is no
// clash; article number 0 means none was found.
bool TVerificateurCodeEtLibelleMatiereSansTrim::CleExiste(const std::vector<std::string>& ACle) const {
  return BaseDrvDe(*this).FMatiere->NumeroArticleDeLibelleEtCode(ACle[0], ACle[1]) != 0;
}

bool TVerificateurCodeEtLibelleMatiereSansTrim::RenommerViaService(const std::vector<std::string>& ACle) {
  // The service takes the code first, the reverse of the key's order. Both are plain strings, so a
  // swap would compile and exchange the two silently.
  return ModifierCodeEtLibelleViaServiceMatiereCourant(ACle[1], ACle[0]);
}

bool TVerificateurCodeEtLibelleMatiereSansTrim::SupprimerViaService() { return SupprimerViaServiceMatiereCourant(); }

bool VerifierSiCodeEtLibelleMatiereAvecTrim(TBaseXiDrv& ABase, TOptionsVerification* AOptions) {
  // The result is negated because the run answers true when it has a finding, while callers expect
  // true for a table without one.
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FMatiere, AOptions,
                                               Creer<TVerificateurCodeEtLibelleMatiereSansTrim>(nullptr));
}

// --- national subjects ---

std::vector<TChampCle> TVerificateurCodeEtLibelleMatiereGEPSansTrim::Cle() const {
  const TypeMatiereGEP* matiere = ArticleEnPlace<TypeMatiereGEP>();
  return {{matiere->Libelle.VersChaine(), 25, false}, {matiere->Code.VersChaine(), 6, true}};
}

bool TVerificateurCodeEtLibelleMatiereGEPSansTrim::CleExiste(const std::vector<std::string>& ACle) const {
  return BaseDrvDe(*this).FMatiereGEP->NumeroArticleDEtablissementBaseEtCode(
             ArticleEnPlace<TypeMatiereGEP>()->NumeroEtablissementBase, TypeChaineCourte6(ACle[1])) != 0;
}

bool TVerificateurCodeEtLibelleMatiereGEPSansTrim::RenommerViaService(const std::vector<std::string>& ACle) {
  // Copied by value, since the code's renaming may alter the record in place before the label is
  // compared.
  const TypeMatiereGEP matiere = *ArticleEnPlace<TypeMatiereGEP>();
  bool reussi = true;
  if (ACle[1] != matiere.Code.VersChaine()) reussi = ModifierCodeViaServiceMatiereGEPCourant(ACle[1]);
  // The call stands left of `&&` so that the label is still attempted after a failed code change;
  // one failure of the two makes the result false. When neither part differs, no service is called
  // and the result stays true.
  if (ACle[0] != matiere.Libelle.VersChaine()) reussi = ModifierLibelleViaServiceMatiereGEPCourant(ACle[0]) && reussi;
  return reussi;
}

bool TVerificateurCodeEtLibelleMatiereGEPSansTrim::SupprimerViaService() {
  return SupprimerViaServiceMatiereGEPCourant(true);
}

bool VerifierSiCodeEtLibelleMatiereGEPAvecTrim(TBaseXiDrv& ABase, TOptionsVerification* AOptions) {
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FMatiereGEP, AOptions,
                                               Creer<TVerificateurCodeEtLibelleMatiereGEPSansTrim>(nullptr));
}

// --- calendar periods ---

IPtr<IErreur> TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier::Tester(TOptionsVerificationArticle*) {
  TBaseXiDrv* base = &BaseDrvDe(*this);
  const uint32_t numero = NumeroCourant();
  // The whole-year period is exempt before its links are read, as a finding here leads to
  // deletion.
  if (!base || numero == base->FPeriodeCalendrier->NumeroAnneeComplete()) return nullptr;
  if (!base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(numero).empty())
    return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote, "Aucun calendrier n'existe pour le Periode ");
}

IPtr<IErreur> TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire::Tester(TOptionsVerificationArticle*) {
  TBaseXiDrv* base = &BaseDrvDe(*this);
  const TypePeriodeCalendrier* periode = ArticleEnPlace<TypePeriodeCalendrier>();
  // Without the year's parameters there is nothing to compare with, so the period is kept.
  if (!base || !periode || !base->FParametresAnnee ||
      NumeroCourant() == base->FPeriodeCalendrier->NumeroAnneeComplete())
    return nullptr;
  // Set difference: a period on weeks 50 to 53 in a year holding 1 to 52 leaves 53, and that
  // single week is enough for a finding. A period without weeks passes.
  if ((periode->DomainePeriode - base->FParametresAnnee->DomaineAnneeScolaire()).EstVide()) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote, "Domaine hors année scolaire pour la Periode ");
}

}  // namespace nv
