// The checks written by hand of the guardians, the GEP guardians, the rooms, the GEP rooms, the forecast
// class structures and the journeys, and their single checks.
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "model/params/requetes_personne.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/appels_services_declares.h"
#include "verify/catalogue_partage_p_z.h"
#include "verify/verifications_partage_p_z.h"

namespace nv {

// --- guardians' logins through the service (its answer released unread) ---

void TVerificateurAuthentifiantDeResponsable_Specifique::AppelerService(uint32_t ANumero) {
  // The service comes from the proxies of the base that holds the verified guardian, and it
  // receives the number alone, not the record.
  GetServiceResponsable(BaseDrvDe(*this).ListeProxies())->AffecterAuthentifiantParDefaut(ANumero);
}
void TVerificateurAuthentifiantENTDeResponsable_Specifique::AppelerService(uint32_t ANumero) {
  GetServiceResponsable(BaseDrvDe(*this).ListeProxies())->AffecterAuthentifiantENTParDefaut(ANumero);
}

// --- guardians' unique keys ---

std::vector<TChampCle> TVerificateurClesUniquesDeResponsableSansTrim::Cle() const {
  const TypeResponsable* r = ArticleEnPlace<TypeResponsable>();
  if (!r) return {};
  // The first address line is not a field of the guardian's record, so it is queried by the
  // guardian's number. The key therefore joins data from two places, which the rename has to write
  // back together.
  const std::string adresse1 = BaseDrvDe(*this).FRequetesPersonne->InfosAdresseResponsable(NumeroCourant()).Adresse1;
  // No widths are given for these texts, unlike the keys of the GEP guardians below. The order
  // name, first names, address is the one the other methods index by 0, 1 and 2.
  return {{r->Nom}, {r->Prenoms}, {adresse1}};
}
bool TVerificateurClesUniquesDeResponsableSansTrim::CleExiste(const std::vector<std::string>& ACle) const {
  const TypeResponsable* r = ArticleEnPlace<TypeResponsable>();
  // The civility of the current record joins the three texts in the search, though it is not part
  // of the key. If the record cannot be read, the && stops before r is used and the answer is
  // false.
  return r && BaseDrvDe(*this).FRequetesPersonne->NumeroResponsableDeNomEtPrenomsAdresse(ACle[0], ACle[1], ACle[2],
                                                                                         r->NumeroCivilite) != 0;
}
bool TVerificateurClesUniquesDeResponsableSansTrim::RenommerViaService(const std::vector<std::string>& ACle) {
  TBaseXiDrv& base = BaseDrvDe(*this);
  // Both the guardian and the contact details are prepared as copies, because the address belongs
  // to the second record and the names to the first.
  TypeResponsable copie = Article<TypeResponsable>();
  TypeCoordonnees coordonnees;
  // A guardian may point to contact details that do not exist. A freshly initialised record is
  // then used, so that its other fields have defined values when the address is set and the whole
  // is sent.
  if (base.FCoordonnees->Existe(copie.NumeroCoordonnees))
    base.FCoordonnees->GetContenuArticle_(copie.NumeroCoordonnees, &coordonnees);
  else
    base.FCoordonnees->InitialiserArticle(coordonnees);
  copie.Nom = ACle[0];
  copie.Prenoms = ACle[1];
  coordonnees.Adresse1 = ACle[2];
  // One call carries both records, so the names and the address of the new key travel together.
  return ModifierSurModeleAvecCoordonneesViaServiceResponsable(NumeroCourant(), copie, coordonnees);
}
bool TVerificateurClesUniquesDeResponsableSansTrim::SupprimerViaService() {
  return SupprimerViaServiceResponsableCourant();
}

// --- GEP guardians' unique keys ---

std::vector<TChampCle> TVerificateurClesUniquesDeResponsableGEPSansTrim::Cle() const {
  const TypeResponsableGEP* r = ArticleEnPlace<TypeResponsableGEP>();
  if (!r) return {};
  // The widths 20, 25 and 32 go with the name, the first names and the address, in the order the
  // rename assigns them.
  return {{r->Nom.VersChaine(), 20}, {r->Prenoms.VersChaine(), 25}, {r->Adresse1.VersChaine(), 32}};
}
bool TVerificateurClesUniquesDeResponsableGEPSansTrim::CleExiste(const std::vector<std::string>& ACle) const {
  const TypeResponsableGEP* r = ArticleEnPlace<TypeResponsableGEP>();
  // As for the guardians above, the civility narrows the search and an unreadable record counts as
  // not found.
  return r && BaseDrvDe(*this).FResponsableGEP->TrouverNumeroDeNomEtPrenom(ACle[0], ACle[1], ACle[2], r->NumeroCivilite,
                                                                           true) != 0;
}
bool TVerificateurClesUniquesDeResponsableGEPSansTrim::RenommerViaService(const std::vector<std::string>& ACle) {
  TypeResponsableGEP copie = Article<TypeResponsableGEP>();
  copie.Nom = ACle[0];
  copie.Prenoms = ACle[1];
  // Here the address is a field of the record itself, so a single copy is enough and no contact
  // details are involved.
  copie.Adresse1 = ACle[2];
  return ModifierSurModeleViaServiceResponsableGEPCourant(copie);
}
bool TVerificateurClesUniquesDeResponsableGEPSansTrim::SupprimerViaService() {
  return SupprimerViaServiceResponsableGEPCourant();
}

// --- rooms' names ---

std::vector<TChampCle> TVerificateurClesUniquesSansTrimDeSalle::Cle() const {
  const TypeSalle* s = ArticleEnPlace<TypeSalle>();
  if (!s) return {};
  // A key of one field: the inner braces make the field, the outer ones the list. ACle[0] is thus
  // the sole entry the methods below may read.
  return {{s->Nom}};
}
bool TVerificateurClesUniquesSansTrimDeSalle::CleExiste(const std::vector<std::string>& ACle) const {
  return BaseDrvDe(*this).FSalle->NumeroArticleDeNom(ACle[0]) != 0;
}
bool TVerificateurClesUniquesSansTrimDeSalle::RenommerViaService(const std::vector<std::string>& ACle) {
  // The name is sent alone, so no copy of the room is needed and its other fields are left out of
  // the call.
  return ModifierNomViaServiceSalleCourant(ACle[0]);
}
bool TVerificateurClesUniquesSansTrimDeSalle::SupprimerViaService() { return SupprimerViaServiceSalleCourant(); }

// --- GEP rooms' names ---

std::vector<TChampCle> TVerificateurNomSansTrimDeSalleGEP::Cle() const {
  const TypeSalleGEP* s = ArticleEnPlace<TypeSalleGEP>();
  if (!s) return {};
  // The width 15 agrees with the TypeChaineCourte15 that CleExiste builds for its search.
  return {{s->Nom.VersChaine(), 15}};
}
bool TVerificateurNomSansTrimDeSalleGEP::CleExiste(const std::vector<std::string>& ACle) const {
  return BaseDrvDe(*this).FSalleGEP->NumeroArticleDeNom(TypeChaineCourte15(ACle[0])) != 0;
}
bool TVerificateurNomSansTrimDeSalleGEP::RenommerViaService(const std::vector<std::string>& ACle) {
  // This call is given the record number, whereas the deletion below works on the current record.
  return ModifierNomViaServiceSalleGEP(NumeroCourant(), ACle[0]);
}
bool TVerificateurNomSansTrimDeSalleGEP::SupprimerViaService() { return SupprimerViaServiceSalleGEPCourant(); }

// --- forecast class structures ---

IPtr<IErreur> TVerificateurServiceStructureClassePrev::Tester(TOptionsVerificationArticle*) {
  // The content of the structure is not needed, just its existence, since its services are found
  // by number in a relation table. The null test must come first because the second one goes
  // through the pointer.
  if (!XiObj() || !XiObj()->Existe(NumeroCourant())) return nullptr;
  // The services are those of the timetable base: the verifier's, else the current one.
  TBaseXiZYV* zyv = ConversionDynamique<TBaseXiZYV>(BaseXi());
  if (!zyv) zyv = &BaseXiZYVCourante();
  // One linked service is enough to pass; an empty list is what gets reported.
  if (!zyv->FRelationStructureServiceClassePrev->NumerosServicesDeStructureNumero(NumeroCourant()).empty())
    return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote,
                             "Aucun service prev associé à la StructureClassePrev  ");
}

IPtr<IErreur> TVerificateurNbStructuresDedStructureClassePrev::Tester(TOptionsVerificationArticle*) {
  const TypeStructureClassePrev* s = ArticleEnPlace<TypeStructureClassePrev>();
  // The count matters for the gdpDedoublee kind alone. Such a structure is reported with 1 or 3
  // structures and passes with 2; one of another kind passes with whatever count it has.
  if (!s || s->GenreDuree != TypeGenreDureePrev::gdpDedoublee || s->NombreStructures == 2) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote,
                             "La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  ");
}
std::string TVerificateurNbStructuresDedStructureClassePrev::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // Sets the very count that Tester accepts, so the two values of 2 have to stay equal, or a
  // corrected structure would be reported again.
  ModifierNombreStructuresViaServiceStructureClassePrev(NumeroCourant(), 2);
  return "Correction nb. strucures ded. pour la StructureClassePrev ";
}
bool TVerificateurNbStructuresDedStructureClassePrev::SupprimerViaService() {
  return SupprimerViaServiceStructureClassePrevCourant();
}

// --- journeys ---

IPtr<IErreur> TVerificateurSiteAEtBDeTrajetSite::Tester(TOptionsVerificationArticle*) {
  const TypeTrajetSite* t = ArticleEnPlace<TypeTrajetSite>();
  // A journey must join two different sites. Equal numbers are reported even when both are 0, as
  // no separate case is made for an unset site.
  if (!t || t->NumeroSiteA != t->NumeroSiteB) return nullptr;
  return GenerationErreurStandard("NumeroSiteA et NumeroSiteB identiques");
}

// --- single checks ---

bool VerifierSiClesUniquesDeResponsableAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions) {
  // The table and the check go in pairs: the check reads the current record as TypeResponsable, so
  // it must run on FResponsable.
  return VerifierSeul<TVerificateurClesUniquesDeResponsableSansTrim>(ABaseXi, ABaseXi.FResponsable, AOptions);
}
bool VerifierSiClesUniquesDeResponsableGEPAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions) {
  return VerifierSeul<TVerificateurClesUniquesDeResponsableGEPSansTrim>(ABaseXi, ABaseXi.FResponsableGEP, AOptions);
}
bool VerifierSiNomSalleAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions) {
  return VerifierSeul<TVerificateurClesUniquesSansTrimDeSalle>(ABaseXi, ABaseXi.FSalle, AOptions);
}
bool VerifierSiNomSalleGEPAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions) {
  return VerifierSeul<TVerificateurNomSansTrimDeSalleGEP>(ABaseXi, ABaseXi.FSalleGEP, AOptions);
}
bool VerifierNbStructuresDedStructureClassePrev(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions) {
  // Runs the same Tester and correction as the check above, on the structures reached from the
  // base passed in.
  return VerifierSeul<TVerificateurNbStructuresDedStructureClassePrev>(ABaseXi, ABaseXi.FStructureClassePrev, AOptions);
}

}  // namespace nv
