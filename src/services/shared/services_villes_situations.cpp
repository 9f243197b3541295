/*
 * Answers the service calls that create, delete and edit four reference lists: towns, family
 * situations, pupils' statuses and national guardians. Creations and single-field edits hand the
 * table service a small lambda that fills or changes the record. Each Supprimer checks the number,
 * opens a transaction, asks the tables which records still hold that number, rewrites or removes
 * those through their own services, and destroys the row last. That order matters, because the
 * dependants are found by the number about to disappear. Services are looked up in the proxy lists
 * at the moment they are needed, and 0 is the value written for "no reference".
 */
#include "services/shared/services_villes_situations.h"

#include "model/params/requetes_etablissement.h"
#include "model/params/requetes_personne.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/proxies_services_locaux.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceVille)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceVilleLocal)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSituation)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceStatutEleve)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceResponsableGEP)

namespace {

using O = TypeOptionOperationTableau;
using V = TypeVerificationModification;
using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// Runs ARecrire over the dependents when there are some.
template <class F>
void SiDependants(const TCardinalDynArray& ADependants, F ARecrire) {
  // With an empty list the callback is not run at all. The callers look up the dependants' service
  // inside it, so a deletion that finds no dependant of a kind never asks the proxy list for that
  // kind's service.
  if (!ADependants.empty()) ARecrire(ADependants);
}

}  // namespace

// --- the towns ---------------------------------------------------------------------------------------------

bool TServiceVille::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // The local interface is tried first and the base is asked only when the identifier is not that
  // one. Without the first half, a request for IServiceVilleLocal would be left to the base class
  // alone.
  return TrouverInterface<IServiceVilleLocal>(this, iid, obj) || TServiceTable::ObtenirInterface(iid, obj);
}

// The test protects a town service that is already registered in the list: a second instance then
// adds nothing under IServiceVille::IID and contributes only its local interface.
void TServiceVille::DefinirProxies() {
  if (!ListeProxies()->ProxyRecense(IServiceVille::IID)) TServiceTable::DefinirProxies();
  // The call is written nv::Creer because, inside this class, the plain name Creer finds the
  // member that creates a town.
  AjouterProxy(IServiceVilleLocal::IID, IPtr<IProxyServiceInvocable>(nv::Creer<TProxyServiceLocal>()),
               VisibiliteLocale);
}

// A town without label is refused before anything is written.
void TServiceVille::CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) {
  // No return follows the refusal, so the method relies on this call leaving by an exception.
  // Placed after CreerSurModeleStandard, it would refuse a town that had already been created.
  if (AVille.Libelle.empty()) DeclencherModificationImpossible(FBaseXiDRV->FVille);
  ANumeroCree = CreerSurModeleStandard(AVille);
}

// The label is tested here as well because this path does not go through CreerSurModele. The
// lambda fills only the label and the department; the INSEE code is not a parameter and is set
// afterwards with ModifierCodeCommuneInsee.
void TServiceVille::Creer(const std::string& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) {
  if (ALibelle.empty()) DeclencherModificationImpossible(FBaseXiDRV->FVille);
  ANumeroCree = CreerStandard([&](TypeVille& v) {
    v.Libelle = ALibelle;
    v.NumeroDepartement = ANumeroDepartement;
  });
}

// The references are cleared kind by kind, and each list of dependants is read just before its own
// rewrite. A new kind of record pointing to a town needs its own SiDependants step before the
// DetruireCS at the end.
void TServiceVille::Supprimer(uint32_t ANumeroVille) {
  // The last argument is false where the reference setters of the national guardians pass true to
  // let 0 through. Here 0 must not pass: it is what dependants hold when they have no town, so it
  // cannot name a town to delete.
  TXi::VerifierReference(FBaseXiDRV->FVille, ANumeroVille, false);
  EnTransaction(CreerTransaction(false), [&] {
    TBaseXiZYV& produit = Produit(*FBaseXiDRV);
    TListeProxiesServicesInvocables* liste = ListeProxies();
    // Addresses are reached through the proxy list of the shared base, while the three steps below
    // use this service's own list. The two are not interchangeable in this method.
    SiDependants(FBaseXiDRV->FCoordonnees->NumerosArticlesDeVilleNumero(ANumeroVille), [&](const TCardinalDynArray& d) {
      ServiceDeListe<IServiceCoordonnees>(FBaseXiDRV->ListeProxies())
          ->ModifierNumeroVilleTableau(d, 0, OOT_AnnulerSiErreur);
    });
    // Only the birth town is cleared on the pupils' records, the one town reference this method
    // looks for in FEleve.
    SiDependants(produit.FEleve->NumerosArticlesDeVilleNaissanceNumero(ANumeroVille), [&](const TCardinalDynArray& d) {
      ServiceDeListe<IServiceEleve>(liste)->ModifierVilleNaissanceTableau(d, 0, OOT_AnnulerSiErreur);
    });
    // National pupils hold two town numbers and so need two steps. A pupil living in town 7 and
    // born there is in both lists: this step sets the home town to 0, the next one the birth town.
    SiDependants(produit.FEleveGEP->NumerosArticlesDeVilleNumero(ANumeroVille), [&](const TCardinalDynArray& d) {
      ServiceDeListe<IServiceEleveGEP>(liste)->ModifierVilleTableau(d, 0, OOT_AnnulerSiErreur);
    });
    SiDependants(produit.FEleveGEP->NumerosArticlesDeVilleNaissanceNumero(ANumeroVille),
                 [&](const TCardinalDynArray& d) {
                   ServiceDeListe<IServiceEleveGEP>(liste)->ModifierVilleNaissanceTableau(d, 0, OOT_AnnulerSiErreur);
                 });
    // Last on purpose: destroyed earlier, the town would leave records naming a number that no
    // longer exists while the steps above were still running.
    FBaseXiDRV->FVille->DetruireCS(ANumeroVille);
  });
}

// An empty label is accepted here.
void TServiceVille::ModifierLibelle(uint32_t ANumeroVille, const std::string& ALibelle) {
  ModifierStandard(ANumeroVille, [&](TypeVille& v) { v.Libelle = ALibelle; });
}

void TServiceVille::ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) {
  ModifierStandard(ANumeroVille, [&](TypeVille& v) { v.NumeroDepartement = ANumeroDepartement; });
}

void TServiceVille::ModifierCodeCommuneInsee(uint32_t ANumeroVille, const std::string& ACodeCommuneInsee) {
  ModifierStandard(ANumeroVille, [&](TypeVille& v) { v.CodeCommuneInsee = ACodeCommuneInsee; });
}

// Fills nine separate counts and returns the town table's own answer on whether the town can be
// deleted. That answer is not computed from the counts, so neither should be deduced from the
// other. The counts overlap: a pupil born in the town and living there adds one to ANbElevesNes
// and one to ANbElevesHabitant.
bool TServiceVille::CompterUtilisations(uint32_t ANumeroVille, uint32_t& ANbElevesNes, uint32_t& ANbElevesGEPNes,
                                        uint32_t& ANbElevesGEPHabitant, uint32_t& ANbElevesHabitant,
                                        uint32_t& ANbResponsables, uint32_t& ANbProfesseurs, uint32_t& ANbPersonnels,
                                        uint32_t& ANbInspecteurs, uint32_t& ANbEtablissements) {
  TBaseXiZYV& produit = Produit(*FBaseXiDRV);
  // Some lookups return the numbers themselves and others a count. This helper reduces the lists
  // to their length, with a cast because size() is a size_t and the outputs are 32-bit.
  const auto taille = [](const TCardinalDynArray& ANumeros) { return static_cast<uint32_t>(ANumeros.size()); };
  ANbElevesNes = taille(produit.FEleve->NumerosArticlesDeVilleNaissanceNumero(ANumeroVille));
  ANbElevesGEPNes = taille(produit.FEleveGEP->NumerosArticlesDeVilleNaissanceNumero(ANumeroVille));
  ANbElevesGEPHabitant = taille(produit.FEleveGEP->NumerosArticlesDeVilleNumero(ANumeroVille));
  ANbElevesHabitant = taille(produit.FRequetesZYVPersonne->NumerosEleveDeVilleNumero(ANumeroVille));
  ANbResponsables = taille(FBaseXiDRV->FRequetesPersonne->NumerosResponsableDeVilleNumero(ANumeroVille));
  ANbProfesseurs = FBaseXiDRV->FRequetesPersonne->NombreProfesseursReferencantsVilleNumero(ANumeroVille);
  ANbPersonnels = produit.FRequetesZYVPersonne->NombrePersonnelsDeVilleNumero(ANumeroVille);
  ANbInspecteurs = FBaseXiDRV->FRequetesPersonne->NombreInspecteursDeVilleNumero(ANumeroVille);
  ANbEtablissements = FBaseXiDRV->FRequetesEtablissement->NombreEtablissementsDeVilleNumero(ANumeroVille);
  return FBaseXiDRV->FVille->EstSupprimable(ANumeroVille);
}

// --- the family situations ---------------------------------------------------------------------------------

void TServiceSituation::CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASituation);
}

// Unlike a town, a situation is not tested for an empty label here: both texts are copied as
// received. The Sconet code is not a parameter and has its own setter.
void TServiceSituation::Creer(const std::string& ALibelleLong, const std::string& ALibelleCourt,
                              uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeSituation& s) {
    s.LibelleLong = ALibelleLong;
    s.LibelleCourt = ALibelleCourt;
  });
}

// Two treatments are used: a link between a profession and the situation is deleted, whereas a
// guardian is kept and has the reference set to 0.
void TServiceSituation::Supprimer(uint32_t ANumeroSituation) {
  TXi::VerifierReference(FBaseXiDRV->FSituation, ANumeroSituation, false);
  EnTransaction(CreerTransaction(false), [&] {
    TListeProxiesServicesInvocables* liste = ListeProxies();
    // SupprimerTableau rather than a rewrite to 0: these rows exist to join a profession to a
    // situation, and one side of the join is going away.
    SiDependants(FBaseXiDRV->FRelationProfessionSituation->NumerosArticlesDeSituationNumero(ANumeroSituation),
                 [&](const TCardinalDynArray& d) {
                   ServiceDeListe<IServiceRelationProfessionSituation>(liste)->SupprimerTableau(d, OOT_AnnulerSiErreur);
                 });
    SiDependants(FBaseXiDRV->FResponsable->NumerosArticlesDeSituationNumero(ANumeroSituation),
                 [&](const TCardinalDynArray& d) {
                   ServiceDeListe<IServiceResponsable>(liste)->ModifierSituationTableau(d, 0, OOT_AnnulerSiErreur);
                 });
    SiDependants(FBaseXiDRV->FResponsableGEP->NumerosArticlesDeSituationNumero(ANumeroSituation),
                 [&](const TCardinalDynArray& d) {
                   ServiceDeListe<IServiceResponsableGEP>(liste)->ModifierSituationTableau(d, 0, OOT_AnnulerSiErreur);
                 });
    // Reached only when the three steps above have not thrown, so the situation outlives any
    // dependant that could not be updated.
    FBaseXiDRV->FSituation->DetruireCS(ANumeroSituation);
  });
}

void TServiceSituation::ModifierLibelleLong(uint32_t ANumeroSituation, const std::string& ALibelleLong) {
  ModifierStandard(ANumeroSituation, [&](TypeSituation& s) { s.LibelleLong = ALibelleLong; });
}

void TServiceSituation::ModifierLibelleCourt(uint32_t ANumeroSituation, const std::string& ALibelleCourt) {
  ModifierStandard(ANumeroSituation, [&](TypeSituation& s) { s.LibelleCourt = ALibelleCourt; });
}

void TServiceSituation::ModifierCodeSconet(uint32_t ANumeroSituation, const std::string& ACodeSconet) {
  ModifierStandard(ANumeroSituation, [&](TypeSituation& s) { s.CodeSconet = ACodeSconet; });
}

// --- the pupils' statuses ----------------------------------------------------------------------------------

IPtr<IResultat> TServiceStatutEleve::CreerSurModele(TypeStatutEleve& AStatutEleve, uint32_t& ANumeroCree) {
  // The four short methods below follow the same form: the work is done, then an empty result
  // pointer is returned. A failure can therefore reach the caller only as an exception, never
  // through the returned value.
  ANumeroCree = CreerSurModeleStandard(AStatutEleve);
  return {};
}

// Only the long label is given at creation. The short label and the Sconet code are filled by
// their own setters, which need the number returned here.
IPtr<IResultat> TServiceStatutEleve::Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeStatutEleve& s) { s.LibelleLong = ALibelleLong; });
  return {};
}

IPtr<IResultat> TServiceStatutEleve::ModifierLibelleLong(uint32_t ANumeroStatutEleve, const std::string& ALibelleLong) {
  ModifierStandard(ANumeroStatutEleve, [&](TypeStatutEleve& s) { s.LibelleLong = ALibelleLong; });
  return {};
}

IPtr<IResultat> TServiceStatutEleve::ModifierLibelleCourt(uint32_t ANumeroStatutEleve,
                                                          const std::string& ALibelleCourt) {
  ModifierStandard(ANumeroStatutEleve, [&](TypeStatutEleve& s) { s.LibelleCourt = ALibelleCourt; });
  return {};
}

IPtr<IResultat> TServiceStatutEleve::ModifierCodeSconet(uint32_t ANumeroStatutEleve, const std::string& ACodeSconet) {
  ModifierStandard(ANumeroStatutEleve, [&](TypeStatutEleve& s) { s.CodeSconet = ACodeSconet; });
  return {};
}

// The current year first, then the previous one; pupils, then national pupils.
IPtr<IResultat> TServiceStatutEleve::Supprimer(uint32_t ANumeroStatutEleve) {
  TXi::VerifierReference(FBaseXiDRV->FStatutEleve, ANumeroStatutEleve, false);
  EnTransaction(CreerTransaction(false), [&] {
    TBaseXiZYV& produit = Produit(*FBaseXiDRV);
    TListeProxiesServicesInvocables* liste = ListeProxies();
    // A pupil holds one status per year and the rewriting services take a single year, hence one
    // pass for each. A pupil with status 5 in both years is found twice: the first pass clears the
    // current year, and the previous year still reads 5 until the second.
    for (TypeGenreAnnee annee : {TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente}) {
      // The lookup takes a set of years, so the single year is wrapped in one. Asking for both
      // years at once would not tell which of them to clear.
      SiDependants(produit.FEleve->NumerosArticlesDeStatutEleveNumero(ANumeroStatutEleve, TypeGenresAnnees{annee}),
                   [&](const TCardinalDynArray& d) {
                     ServiceDeListe<IServiceEleve>(liste)->ModifierStatutTableau(d, 0, annee, OOT_AnnulerSiErreur);
                   });
      SiDependants(produit.FEleveGEP->NumerosArticlesDeStatutEleveNumero(ANumeroStatutEleve, TypeGenresAnnees{annee}),
                   [&](const TCardinalDynArray& d) {
                     ServiceDeListe<IServiceEleveGEP>(liste)->ModifierStatutEleveTableau(d, 0, annee,
                                                                                         OOT_AnnulerSiErreur);
                   });
    }
    // Stands after the loop, not inside it: the status must still exist while the previous year is
    // being cleared.
    FBaseXiDRV->FStatutEleve->DetruireCS(ANumeroStatutEleve);
  });
  return {};
}

// --- the national guardians --------------------------------------------------------------------------------

void TServiceResponsableGEP::CreerSurModele(TypeResponsableGEP& AResponsableGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AResponsableGEP);
}

// The pupils' links are kept, their second guardian cleared first.
void TServiceResponsableGEP::Supprimer(uint32_t ANumeroResponsableGEP) {
  TXi::VerifierReference(FBaseXiDRV->FResponsableGEP, ANumeroResponsableGEP, false);
  EnTransaction(CreerTransaction(false), [&] {
    TXiResponsablesEleveGEP* liens = Produit(*FBaseXiDRV).FResponsablesEleveGEP;
    // The two slots are searched separately, since a link may hold the same guardian in either. If
    // guardian 9 fills both slots of a link, the link is in both lists and is rewritten once per
    // slot.
    SiDependants(liens->NumerosArticlesDeResponsableGEP2Numero(ANumeroResponsableGEP), [&](const TCardinalDynArray& d) {
      ServiceDeListe<IServiceResponsablesEleveGEP>(ListeProxies())
          ->ModifierResponsableGEP2Tableau(d, 0, OOT_AnnulerSiErreur);
    });
    SiDependants(liens->NumerosArticlesDeResponsableGEP1Numero(ANumeroResponsableGEP), [&](const TCardinalDynArray& d) {
      ServiceDeListe<IServiceResponsablesEleveGEP>(ListeProxies())
          ->ModifierResponsableGEP1Tableau(d, 0, OOT_AnnulerSiErreur);
    });
    FBaseXiDRV->FResponsableGEP->DetruireCS(ANumeroResponsableGEP);
  });
}

// The numbers are copied into an array of their own before the deletion starts, so the list being
// worked through does not depend on the table it empties. The caller's option goes to
// SupprimerTableau as it is, instead of the fixed one used for dependants.
IPtr<IResultat> TServiceResponsableGEP::SupprimerTous(O AOption) {
  const auto numeros = FBaseXiDRV->FResponsableGEP->NumerosArticles();
  return SupprimerTableau(TCardinalDynArray(numeros.begin(), numeros.end()), AOption);
}

// One definition serves all the text setters. Champ must be a member of TypeResponsableGEP that
// accepts a std::string, and Methode must be declared in the class; a new text field takes one
// line below and one declaration in the header.
#define NV_RESPONSABLE_GEP_TEXTE(Methode, Champ)                                                     \
  void TServiceResponsableGEP::Methode(uint32_t ANumeroResponsableGEP, const std::string& AValeur) { \
    ModifierStandard(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.Champ = AValeur; });      \
  }
// Expands to a ModifierAdresse1 that assigns AValeur to r.Adresse1. A wrong second argument naming
// another text field would still compile, so the pairs have to be read with care.
NV_RESPONSABLE_GEP_TEXTE(ModifierAdresse1, Adresse1)
NV_RESPONSABLE_GEP_TEXTE(ModifierAdresse2, Adresse2)
NV_RESPONSABLE_GEP_TEXTE(ModifierAdresse3, Adresse3)
NV_RESPONSABLE_GEP_TEXTE(ModifierAdresse4, Adresse4)
NV_RESPONSABLE_GEP_TEXTE(ModifierCodePostal, CodePostal)
NV_RESPONSABLE_GEP_TEXTE(ModifierVille, Ville)
NV_RESPONSABLE_GEP_TEXTE(ModifierDepartement, Departement)
NV_RESPONSABLE_GEP_TEXTE(ModifierEMail, EMail)
NV_RESPONSABLE_GEP_TEXTE(ModifierTelephone, Telephone)
NV_RESPONSABLE_GEP_TEXTE(ModifierTelephonePortable, TelephonePortable)
NV_RESPONSABLE_GEP_TEXTE(ModifierAutreTelephone, AutreTelephone)
#undef NV_RESPONSABLE_GEP_TEXTE

// A reference checked first (0 clears it), then set.
#define NV_RESPONSABLE_GEP_REFERENCE(Methode, Table, Champ)                                     \
  void TServiceResponsableGEP::Methode(uint32_t ANumeroResponsableGEP, uint32_t ANumero) {      \
    TXi::VerifierReference(FBaseXiDRV->Table, ANumero, true);                                   \
    ModifierStandard(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.Champ = ANumero; }); \
  }
NV_RESPONSABLE_GEP_REFERENCE(ModifierPays, FPays, NumeroPays)
NV_RESPONSABLE_GEP_REFERENCE(ModifierProfession, FProfession, NumeroProfession)
NV_RESPONSABLE_GEP_REFERENCE(ModifierSituation, FSituation, NumeroSituation)
NV_RESPONSABLE_GEP_REFERENCE(ModifierCivilite, FCivilite, NumeroCivilite)
#undef NV_RESPONSABLE_GEP_REFERENCE

void TServiceResponsableGEP::ModifierAvecSMS(uint32_t ANumeroResponsableGEP, bool AAvecSMS) {
  ModifierStandard(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.AvecSMS = AAvecSMS; });
}

void TServiceResponsableGEP::ModifierAdressePrivee(uint32_t ANumeroResponsableGEP, bool AAdressePrivee) {
  ModifierStandard(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.AdressePrivee = AAdressePrivee; });
}

void TServiceResponsableGEP::ModifierIdPrv(uint32_t ANumeroResponsableGEP, uint32_t AIdPrv) {
  ModifierStandard(ANumeroResponsableGEP, [&](TypeResponsableGEP& r) { r.IdPrv = AIdPrv; });
}

// The record's references checked, then written over the stored one.
void TServiceResponsableGEP::ModifierSurModele(uint32_t ANumeroResponsableGEP, TypeResponsableGEP& AResponsableGEP) {
  // The table is used directly instead of ModifierStandard, because the whole record is replaced
  // and not one field. The caller has to supply a complete record: a field left unset replaces the
  // stored value too. The reference check must come first, so that an invalid number stops the
  // call before the write.
  TXiResponsableGEP* table = FBaseXiDRV->FResponsableGEP;
  table->ExceptionSurReferencesInvalides_(&AResponsableGEP);
  table->ModifierCS(ANumeroResponsableGEP, AResponsableGEP);
}

}  // namespace nv
