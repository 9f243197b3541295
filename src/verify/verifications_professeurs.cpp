// The checks written by hand of the teachers, the GEP teachers, the links of alternations, periods and
// calendars and the room relations, the corrections of a reference through a service, and the single
// checks of the teachers' names.
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "net/services/appels_services_declares.h"
#include "verify/catalogue_partage_p_z.h"
#include "verify/verifications_partage_p_z.h"

namespace nv {

namespace {

// Tests the current record of a table and, where a test fails, corrects it through service calls
// rather than by writing to the table here. A test returns null when the record is in order or
// cannot be read, and an error otherwise. The name checks supply four steps to their base class:
// the key of the current record, the search for a key, the rename and the deletion. Tables and
// services are reached through the base that BaseDrvDe finds for the check, and record number 0
// means that a search found nothing.
template <class T>
IPtr<IServiceProfesseur> ServiceProfesseurDe(const T& ACheck) {
  return GetServiceProfesseur(BaseDrvDe(ACheck).ListeProxies());
}

}  // namespace

// --- corrections of a reference through the service ---

void TVerificationReferenceViaService::CorrigerArticle(void* AArticle) {
  TXiClientServeur_* xi = XiObj();
  if (!xi) return;
  // Taken before the service call, because that call may move the table to another record; the
  // steps below need the number of the record under verification.
  const uint32_t numero = NumeroCourant();
  AppelerService(numero);
  // The copy the framework writes back is the record the service left.
  if (!xi->Existe(numero)) return;
  // Without this reading, AArticle would still hold the content from before the service call, and
  // writing it back would undo the correction.
  xi->GetContenuArticle_(numero, AArticle);
  // Puts the table back on the verified record if the service moved it; nothing is done when it is
  // still there.
  if (xi->NumArticleCourant() != numero) xi->AccederParNumero(numero);
}

// APPEL is pasted after the arrow inside the generated function, so it may use the parameter name
// ANumero. A comma in APPEL must stand inside parentheses, as in the calls with a login kind, or
// the macro would see a third argument.
#define NV_VPZ_PROFESSEUR(C, APPEL) \
  void C::AppelerService(uint32_t ANumero) { ServiceProfesseurDe(*this)->APPEL; }
// Expands to an AppelerService whose body is
// ServiceProfesseurDe(*this)->AffecterContraintesInitiales(ANumero).
NV_VPZ_PROFESSEUR(TVerificateurContraintesDeProfesseur_Specifique, AffecterContraintesInitiales(ANumero))
NV_VPZ_PROFESSEUR(TVerificateurAuthentifiantDeProfesseur_Specifique,
                  AffecterAuthentifiantInitialDeGenre(ANumero, TypeGenreAuthentifiant::GAut_Dravon))
NV_VPZ_PROFESSEUR(TVerificateurAuthentifiantENTDeProfesseur_Specifique,
                  AffecterAuthentifiantInitialDeGenre(ANumero, TypeGenreAuthentifiant::GAut_ENT))
NV_VPZ_PROFESSEUR(TVerificateurAuthentifiantVestrelDeProfesseur_Specifique,
                  AffecterAuthentifiantInitialDeGenre(ANumero, TypeGenreAuthentifiant::GAut_Vestrel))
#undef NV_VPZ_PROFESSEUR

// --- teachers' names ---

std::vector<TChampCle> TVerificateurClesUniquesSansTrimDeProfesseur::Cle() const {
  const TypeProfesseur* p = ArticleEnPlace<TypeProfesseur>();
  if (!p) return {};
  // The order fixes the indexes used below: 0 is the name, 1 the first name. The widths 30 and 16
  // agree with the short string types that CleExiste searches with.
  return {{p->Nom.VersChaine(), 30}, {p->Prenom.VersChaine(), 16}};
}
bool TVerificateurClesUniquesSansTrimDeProfesseur::CleExiste(const std::vector<std::string>& ACle) const {
  return BaseDrvDe(*this).FProfesseur->NumeroArticleDeNomEtPrenom(TypeChaineCourte30(ACle[0]),
                                                                  TypeChaineCourte16(ACle[1])) != 0;
}
bool TVerificateurClesUniquesSansTrimDeProfesseur::RenommerViaService(const std::vector<std::string>& ACle) {
  // The rename starts from a full copy, so the fields outside the key go back to the service
  // unchanged.
  TypeProfesseur copie = Article<TypeProfesseur>();
  copie.Nom = ACle[0];
  copie.Prenom = ACle[1];
  return ModifierSurModeleViaServiceProfesseurCourant(copie, false);
}
bool TVerificateurClesUniquesSansTrimDeProfesseur::SupprimerViaService() {
  return SupprimerViaServiceProfesseurCourant();
}

// --- the teacher's individual number ---

IPtr<IErreur> TVerificateurNumeroIndividuDeProfesseur::Tester(TOptionsVerificationArticle*) {
  const TypeProfesseur* p = ArticleEnPlace<TypeProfesseur>();
  // An empty number is accepted, which is also what makes the correction below pass this test.
  if (!p || p->NumeroIndividu.VersChaine().empty()) return nullptr;
  const TypeChaineCourte10 numeroIndividu = p->NumeroIndividu;
  TBaseXiDrv& base = BaseDrvDe(*this);
  // The search needs an establishment as well as the number, so the number is tried under one
  // establishment after another and the first match ends the test. With establishments 1 and 2 and
  // a number known under 2, the first search gives 0, the second does not, and the teacher passes.
  // With no establishment at all, a non-empty number is reported.
  for (uint32_t etablissement : base.FEtablissementBase->NumerosArticles())
    if (base.FProfesseurGEP->NumeroArticleDEtablissementEtNumeroIndividu(etablissement, numeroIndividu) != 0)
      return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote,
                             "NumeroIndividu non vide et non connu dans la table des professeurs STS ");
}

IPtr<IErreur> TVerificateurNumeroIndividuDeProfesseur::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  // Correction number 1 empties the field; a different number means that this has been tried, so
  // the checks stop instead of repeating the same change.
  if (AOptions->NumeroCorrection() != 1) {
    // The teacher could not be written: it stays, its checks end.
    AOptions->SetStopperVerifications(true);
    return nullptr;
  }
  TypeProfesseur copie = Article<TypeProfesseur>();
  copie.NumeroIndividu = std::string();
  ModifierSurModeleViaServiceProfesseurCourant(copie, false);
  // The service's answer is not read here, so the correction is flagged for verification instead.
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur("Correction NumeroIndividu pour  " + StrNumeroArticleCourant());
}

// --- GEP teachers' names ---

std::vector<TChampCle> TVerificateurNomPrenomSansTrimDeProfesseurGEP::Cle() const {
  const TypeProfesseurGEP* p = ArticleEnPlace<TypeProfesseurGEP>();
  if (!p) return {};
  return {{p->Nom.VersChaine(), 30}, {p->Prenom.VersChaine(), 16}};
}
bool TVerificateurNomPrenomSansTrimDeProfesseurGEP::CleExiste(const std::vector<std::string>& ACle) const {
  const TypeProfesseurGEP* p = ArticleEnPlace<TypeProfesseurGEP>();
  if (!p) return false;
  // Starts zeroed, and just the three fields that the index search is about are filled.
  TypeProfesseurGEP masque{};
  // The establishment comes from the current record: a teacher of the same name in another
  // establishment is not a duplicate.
  masque.NumeroEtablissementBase = p->NumeroEtablissementBase;
  masque.Nom = ACle[0];
  masque.Prenom = ACle[1];
  return BaseDrvDe(*this).FProfesseurGEP->FIndexParEtablissementNomEtPrenom->TrouverNumero(masque, 3) != 0;
}
bool TVerificateurNomPrenomSansTrimDeProfesseurGEP::RenommerViaService(const std::vector<std::string>& ACle) {
  // A copy taken before the first call, so the first name is still compared with its old value
  // once the name has been sent.
  const TypeProfesseurGEP courant = Article<TypeProfesseurGEP>();
  bool fait = true;
  if (ACle[0] != courant.Nom.VersChaine()) fait = ModifierNomViaServiceProfesseurGEPCourant(ACle[0]) && fait;
  // The call stands to the left of && so that it runs even after a failed name change. If the name
  // fails and the first name succeeds, both were attempted and the result is false. If neither
  // text differs, nothing is sent and the result is true.
  if (ACle[1] != courant.Prenom.VersChaine()) fait = ModifierPrenomViaServiceProfesseurGEPCourant(ACle[1]) && fait;
  return fait;
}
// One text, whether the trimmed pair is taken or not.
bool TVerificateurNomPrenomSansTrimDeProfesseurGEP::SupprimerViaService() {
  return SupprimerViaServiceProfesseurGEPCourant(true);
}

// --- links by the default alternation ---

IPtr<IErreur> TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::Tester(
    TOptionsVerificationArticle*) {
  const auto* r = ArticleEnPlace<TypeRelationAlternancePeriodeCalendrierCalendrier>();
  if (!r) return nullptr;
  TBaseXiDrv& base = BaseDrvDe(*this);
  const uint32_t parDefaut = base.FAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide);
  // A link of the default alternation finds itself.
  if (base.FRelationAlternancePeriodeCalendrierCalendrier->NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(
          parDefaut, r->NumeroCalendrier, r->NumeroPeriodeCalendrier) != 0)
    return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Simple,
                             "La période calendrier" + std::to_string(r->NumeroPeriodeCalendrier) +
                                 "n'est pas liée au calendrier" + std::to_string(r->NumeroCalendrier) +
                                 "par l'alternance par défaut ");
}

std::string TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::CorrigerArticleCourant(
    TOptionsVerificationArticle*) {
  // Held by value, since the creation below changes the current record.
  const auto r = Article<TypeRelationAlternancePeriodeCalendrierCalendrier>();
  TBaseXiDrv& base = BaseDrvDe(*this);
  using O = TypeOrigineCreationRAPCC;
  // The origin depends on the period first. A period other than the full year gives
  // OCRAPCC_Pre_AltVidePeriode whatever the calendar; the full year gives OCRAPCC_Vide with
  // calendar 0 and OCRAPCC_Pre_AltVidePeAnnuelle with, say, calendar 3.
  const bool anneeComplete = r.NumeroPeriodeCalendrier == base.FPeriodeCalendrier->NumeroAnneeComplete();
  const O origine = !anneeComplete            ? O::OCRAPCC_Pre_AltVidePeriode
                    : r.NumeroCalendrier == 0 ? O::OCRAPCC_Vide
                                              : O::OCRAPCC_Pre_AltVidePeAnnuelle;
  // The created link becomes the current one: the text and the retest are its own.
  CreerViaServiceRelationAlternancePeriodeCalendrierCalendrier(
      origine, base.FAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide),
      r.NumeroPeriodeCalendrier, r.NumeroCalendrier);
  return "Correction standard pour le RelationAlternancePeriodeCalendrier ";
}
bool TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::SupprimerViaService() {
  return SupprimerViaServiceRelationAlternancePeriodeCalendrierCalendrierCourant();
}

// --- room groups ---

IPtr<IErreur> TVerificateurNombreOccurencesGroupeDeRelationSalles::Tester(TOptionsVerificationArticle*) {
  const TypeRelationSalles* r = ArticleEnPlace<TypeRelationSalles>();
  if (!r) return nullptr;
  TXiSalle* salles = BaseDrvDe(*this).FSalle;
  // A group is itself a record of the room table, and its count is read there and not in the
  // relation.
  const auto* groupe = static_cast<const TypeSalle*>(salles->ContenuArticle_(r->NumeroGroupe));
  // A relation whose group cannot be read passes. A count of 0 or 1 is reported, 2 or more is
  // accepted.
  if (!groupe || groupe->NombreDOccurences >= 2) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote,
                             "NombreDOccurences incorrect pour le RelationSalles ");
}

// --- single checks ---

bool VerifierSiNomOuPrenomProfesseurAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions) {
  // The check reads its records as TypeProfesseur, so the table passed must be the teachers' one;
  // the pair has to be changed together.
  return VerifierSeul<TVerificateurClesUniquesSansTrimDeProfesseur>(ABaseXi, ABaseXi.FProfesseur, AOptions);
}
bool VerifierSiNomOuPrenomProfesseurGEPAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions) {
  return VerifierSeul<TVerificateurNomPrenomSansTrimDeProfesseurGEP>(ABaseXi, ABaseXi.FProfesseurGEP, AOptions);
}

}  // namespace nv
