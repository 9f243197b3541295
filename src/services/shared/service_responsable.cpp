#include "services/shared/service_responsable.h"

#include <set>

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/requetes_authentifiant.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_personne.h"
#include "model/shared/messages_cp.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_situation.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceResponsable)

namespace {

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;
using G = TypeGenreAuthentifiant;
using Q = TypeDroitQuoi;

TCardinalDynArray EnTableauDeNumeros(const std::vector<uint32_t>& ANumeros) {
  return TCardinalDynArray(ANumeros.begin(), ANumeros.end());
}

}  // namespace

// --- declarations -------------------------------------------------------------------------------------

const TActionDeclaree TServiceResponsable::Actions[8] = {
    {MethodeDe<IServiceResponsable>("ReinitialiserDestinatairesSMS"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceResponsable>("AffecterAuthentifiantParDefaut"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceResponsable>("AffecterAuthentifiantENTParDefaut"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceResponsable>("AffecterAuthentifiantCASParDefaut"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceResponsable>("EnleverContraintesDeDelegue"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceResponsable>("ChangerStatutDelegue"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceResponsable>("ChangerStatutDelegueTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceResponsable>("ReserverIdentSconetSiNonAttribue"), TypeDroitDe::DE_Modifier}};

const TSujetDeclare TServiceResponsable::Sujets[45] = {
    {MethodeDe<IServiceResponsable>("ModifierNom"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierPrenoms"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierCivilite"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierCiviliteTableau"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAdresse1"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAdresse2"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAdresse3"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAdresse4"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierCodePostal"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierVille"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierPays"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierPaysTableau"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierEmail"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierTelephoneFixe"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierTelephonePortable"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierIndicatif"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierIndicatifTableau"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierTelephoneBureau"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierLogin"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("ModifierLoginSelonModeTableau"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("ModifierMotDePasse"), Q::DQ_MDP},
    {MethodeDe<IServiceResponsable>("ModifierMotDePasseAleatoireTableau"), Q::DQ_MDP},
    {MethodeDe<IServiceResponsable>("ModifierLoginENT"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("ModifierLoginCAS"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("ModifierLoginENTTableau"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("ModifierSituation"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierSituationTableau"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierProfession"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierProfessionTableau"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAutorisationEmail"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAutorisationEmailTableau"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAutorisationCourrierPapier"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAutorisationCourrierPapierTableau"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAutorisationSMS"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAutorisationSMSTableau"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierAdressePrivee"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("AffecterAuthentifiantParDefaut"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("AffecterAuthentifiantENTParDefaut"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("AffecterAuthentifiantCASParDefaut"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("ModifierAuthentifiant"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("ModifierAuthentifiantENT"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("ModifierAuthentifiantCAS"), Q::DQ_Login},
    {MethodeDe<IServiceResponsable>("ModifierCoordonnees"), Q::DQ_Responsable_Identite},
    {MethodeDe<IServiceResponsable>("ModifierDestinataireInfosGenerales"), Q::DQ_Responsable},
    {MethodeDe<IServiceResponsable>("ModifierDestinataireInfosGeneralesTableau"), Q::DQ_Responsable}};

// Every responsible number is declared, the whole-login methods of the ENT and CAS slots included: an
// undeclared number would travel as the client's own number and designate another responsible here.
// --- common steps ---------------------------------------------------------------------------------------

void TServiceResponsable::VerifierDoublon(const TypeResponsable& AResponsable, const std::string& AAdresse1,
                                          uint32_t AExclu) {
  const uint32_t trouve = FBaseXiDRV->FRequetesPersonne->NumeroResponsableDeNomEtPrenomsAdresse(
      AResponsable.Nom, AResponsable.Prenoms, AAdresse1, AResponsable.NumeroCivilite);
  if (trouve != 0 && trouve != AExclu) DeclencherModificationImpossible(Table());
}

TypeAuthentifiant TServiceResponsable::AuthentifiantParDefaut(const TypeResponsable& AResponsable,
                                                              TypeEmplacementLogin AEmplacement) {
  // The login, then the password, made before the record that takes them.
  TRequetesAuthentifiant* requetes = FBaseXiDRV->FRequetesAuthentifiant;
  const bool ecole = AEmplacement == TypeEmplacementLogin::Ecole;
  const G genre = ecole ? G::GAut_Dravon : G::GAut_ENT;
  const TypeLoginCrypte texteLogin =
      ecole ? requetes->LoginInitialDeGenreResponsable(AResponsable.Nom, AResponsable.Prenoms, genre)
            : requetes->LoginInitialDeGenreResponsable("", "", genre);
  const TypeMotDePasseCrypte motDePasse = ecole ? TRequetesAuthentifiant::InitialisationMotDePasse()
                                                : TRequetesAuthentifiant::MotdePasseInitialDeGenre(genre);
  TypeAuthentifiant login{};
  FBaseXiDRV->FAuthentifiant->InitialiserArticleAvec(login, texteLogin, motDePasse);
  login.GenreConnexion = TypeGenreConnexion::GConnex_Resp;
  login.GenreAuthentifiant = genre;
  return login;
}

void TServiceResponsable::CompleterAuthentifiants(TypeResponsable& AResponsable) {
  TXiAuthentifiant* logins = FBaseXiDRV->FAuthentifiant;
  IPtr<IServiceAuthentifiant> service;
  for (auto [champ, emplacement] : {std::pair{&TypeResponsable::NumeroAuthentifiant, TypeEmplacementLogin::Ecole},
                                    std::pair{&TypeResponsable::NumeroAuthentifiantENT, TypeEmplacementLogin::ENT}}) {
    if (logins->Existe(AResponsable.*champ)) continue;
    if (!service) service = ServiceDeListe<IServiceAuthentifiant>(ListeProxies());
    TypeAuthentifiant login = AuthentifiantParDefaut(AResponsable, emplacement);
    uint32_t numero = 0;
    service->Creer(login, numero);
    AResponsable.*champ = numero;
  }
  if (!logins->Existe(AResponsable.NumeroAuthentifiantCAS)) AResponsable.NumeroAuthentifiantCAS = 0;
}

uint32_t TServiceResponsable::TerminerCreation(TypeResponsable& AResponsable) {
  CompleterAuthentifiants(AResponsable);
  TXiClientServeur<TypeResponsable>* table = Table();
  table->ExceptionSurReferencesInvalides_(&AResponsable);
  const uint32_t cree = table->CreerCS(AResponsable);
  if (cree == 0) DeclencherCreationImpossible(table);
  return cree;
}

// --- creations ------------------------------------------------------------------------------------------

IPtr<IResultat> TServiceResponsable::Creer(const std::string& ANom, const std::string& APrenoms,
                                           const std::string& AAdresse1, uint32_t ANumeroCivilite,
                                           uint32_t& ANumeroCree) {
  TXi::VerifierReference(FBaseXiDRV->FCivilite, ANumeroCivilite, true);
  uint32_t cree = 0;
  EnTransaction(CreerTransaction(false), [&] {
    TypeResponsable responsable{};
    Table()->InitialiserArticle_(&responsable);
    responsable.Nom = ANom;
    responsable.Prenoms = APrenoms;
    responsable.NumeroCivilite = ANumeroCivilite;
    responsable.EstExtrait = true;
    VerifierDoublon(responsable, AAdresse1, 0);
    TypeCoordonnees coordonnees{};
    FBaseXiDRV->FCoordonnees->InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = AAdresse1;
    ServiceDeListe<IServiceCoordonnees>(ListeProxies())->CreerSurModele(coordonnees, responsable.NumeroCoordonnees);
    cree = TerminerCreation(responsable);
  });
  ANumeroCree = cree;
  return nullptr;
}

uint32_t TServiceResponsable::CreerComplet(TypeResponsable& AResponsable, TypeCoordonnees& ACoordonnees,
                                           TypeAuthentifiant* AAuthentifiant, TypeAuthentifiant* AAuthentifiantENT) {
  uint32_t cree = 0;
  EnTransaction(CreerTransaction(false), [&] {
    TListeProxiesServicesInvocables* liste = ListeProxies();
    ServiceDeListe<IServiceCoordonnees>(liste)->CreerSurModele(ACoordonnees, AResponsable.NumeroCoordonnees);
    if (AAuthentifiant) {
      IPtr<IServiceAuthentifiant> logins = ServiceDeListe<IServiceAuthentifiant>(liste);
      logins->Creer(*AAuthentifiant, AResponsable.NumeroAuthentifiant);
      logins->Creer(*AAuthentifiantENT, AResponsable.NumeroAuthentifiantENT);
    }
    // The first address line read where the contact record lies, without a copy of the record.
    if (const TypeCoordonnees* stockees = FBaseXiDRV->FCoordonnees->Contenu(AResponsable.NumeroCoordonnees))
      VerifierDoublon(AResponsable, stockees->Adresse1, 0);
    else
      VerifierDoublon(AResponsable,
                      FBaseXiDRV->FRequetesCoordonnees->InfosAdresse(AResponsable.NumeroCoordonnees).Adresse1, 0);
    cree = TerminerCreation(AResponsable);
  });
  return cree;
}

IPtr<IResultat> TServiceResponsable::CreerAvecInfosComplet(
    const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
    bool AEstExtrait, uint32_t ANumeroProfession, uint32_t AIdentSconet, bool AEstDelegue,
    bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre,
    uint32_t ANbEnfantsEtablissement, TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
    TypeAuthentifiant& AAuthentifiantENT, uint32_t& ANumeroCree) {
  TypeResponsable r{};
  Table()->InitialiserArticle_(&r);
  r.Nom = ANom;
  r.Prenoms = APrenoms;
  r.NumeroSituation = ANumeroSituation;
  r.NumeroCivilite = ANumeroCivilite;
  r.EstExtrait = AEstExtrait;
  r.NumeroProfession = ANumeroProfession;
  r.IdentSconet = AIdentSconet;
  r.EstDelegue = AEstDelegue;
  r.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  r.NbEnfantsACharge = ANbEnfantsACharge;
  r.NbEnfantsSecondDegre = ANbEnfantsSecondDegre;
  r.NbEnfantsEtablissement = ANbEnfantsEtablissement;
  ANumeroCree = CreerComplet(r, ACoordonnees, &AAuthentifiant, &AAuthentifiantENT);
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::CreerAvecInfosCompletAuthDefaut(
    const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
    bool AEstExtrait, uint32_t ANumeroProfession, uint32_t AIdentSconet, bool AEstDelegue,
    bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre,
    uint32_t ANbEnfantsEtablissement, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
  TypeResponsable r{};
  Table()->InitialiserArticle_(&r);
  r.Nom = ANom;
  r.Prenoms = APrenoms;
  r.NumeroSituation = ANumeroSituation;
  r.NumeroCivilite = ANumeroCivilite;
  r.EstExtrait = AEstExtrait;
  r.NumeroProfession = ANumeroProfession;
  r.IdentSconet = AIdentSconet;
  r.EstDelegue = AEstDelegue;
  r.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  r.NbEnfantsACharge = ANbEnfantsACharge;
  r.NbEnfantsSecondDegre = ANbEnfantsSecondDegre;
  r.NbEnfantsEtablissement = ANbEnfantsEtablissement;
  ANumeroCree = CreerComplet(r, ACoordonnees, nullptr, nullptr);
  return nullptr;
}

// --- whole-record changes -------------------------------------------------------------------------------

// A login slot that designates no live login keeps the stored one. A slot given a new login is checked as
// the login service checks a change (the new login used by nobody) before the record is written, and its
// old login is deleted through the login service once the responsible no longer points to it: deleting it
// before would hand the responsible a fresh default login in the same record, which could then not go.
IPtr<IResultat> TServiceResponsable::ModifierSurModele(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) {
  TXiClientServeur<TypeResponsable>* table = Table();
  EnTransaction(CreerTransaction(false), [&] {
    const TypeResponsable ancien = table->Get(ANumeroResponsable);
    const std::string adresse1 =
        FBaseXiDRV->FRequetesCoordonnees->InfosAdresse(AResponsable.NumeroCoordonnees).Adresse1;
    VerifierDoublon(AResponsable, adresse1, ANumeroResponsable);
    TListeProxiesServicesInvocables* liste = ListeProxies();
    ServiceDeListe<IServiceCoordonnees>(liste)->FaireSurChangementCoordonnees(ancien.NumeroCoordonnees,
                                                                              AResponsable.NumeroCoordonnees, true);
    TXiAuthentifiant* logins = FBaseXiDRV->FAuthentifiant;
    std::vector<uint32_t> remplaces;
    for (uint32_t TypeResponsable::*champ :
         {&TypeResponsable::NumeroAuthentifiant, &TypeResponsable::NumeroAuthentifiantENT,
          &TypeResponsable::NumeroAuthentifiantCAS}) {
      const uint32_t avant = ancien.*champ;
      uint32_t& apres = AResponsable.*champ;
      if (!logins->Existe(apres) && logins->Existe(avant)) {
        apres = avant;
        continue;
      }
      if (apres == avant) continue;
      if (logins->Existe(apres) && logins->NombreReferencantsPourArticle(apres) > 0)
        DeclencherModificationImpossible(logins);
      if (logins->Existe(avant)) remplaces.push_back(avant);
    }
    table->ExceptionSurReferencesInvalides_(&AResponsable);
    AResponsable.Ident = ancien.Ident;
    table->ModifierCS(ANumeroResponsable, AResponsable);
    if (!remplaces.empty()) {
      IPtr<IServiceAuthentifiant> service = ServiceDeListe<IServiceAuthentifiant>(liste);
      for (uint32_t login : remplaces) service->Supprimer(login);
    }
  });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable,
                                                                      TypeResponsable& AResponsable,
                                                                      TypeCoordonnees& ACoordonnees) {
  EnTransaction(CreerTransaction(false), [&] {
    const uint32_t actuel = Table()->Get(ANumeroResponsable).NumeroCoordonnees;
    IPtr<IServiceCoordonnees> service = ServiceDeListe<IServiceCoordonnees>(ListeProxies());
    if (FBaseXiDRV->FCoordonnees->Existe(actuel)) {
      service->ModifierSurModele(actuel, ACoordonnees);
      AResponsable.NumeroCoordonnees = actuel;
    } else {
      uint32_t cree = 0;
      service->CreerSurModele(ACoordonnees, cree);
      AResponsable.NumeroCoordonnees = cree;
    }
    ModifierSurModele(ANumeroResponsable, AResponsable);
  });
  return nullptr;
}

// --- fields of the record -------------------------------------------------------------------------------

// No duplicate check on the names: only a creation and a change of the first address line look.
IPtr<IResultat> TServiceResponsable::ModifierNom(uint32_t ANumeroResponsable, const std::string& ANom) {
  ModifierStandard(ANumeroResponsable, [&](TypeResponsable& r) { r.Nom = ANom; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierPrenoms(uint32_t ANumeroResponsable, const std::string& APrenoms) {
  ModifierStandard(ANumeroResponsable, [&](TypeResponsable& r) { r.Prenoms = APrenoms; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) {
  TXi::VerifierReference(FBaseXiDRV->FCivilite, ANumeroCivilite, true);
  ModifierStandard(ANumeroResponsable, [&](TypeResponsable& r) { r.NumeroCivilite = ANumeroCivilite; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) {
  TXi::VerifierReference(FBaseXiDRV->FSituation, ANumeroSituation, true);
  ModifierStandard(ANumeroResponsable, [&](TypeResponsable& r) { r.NumeroSituation = ANumeroSituation; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) {
  TXi::VerifierReference(FBaseXiDRV->FProfession, ANumeroProfession, true);
  ModifierStandard(ANumeroResponsable, [&](TypeResponsable& r) { r.NumeroProfession = ANumeroProfession; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierIdentSconet(uint32_t ANumeroResponsable, uint32_t AIdentSconet) {
  ModifierStandard(ANumeroResponsable, [&](TypeResponsable& r) { r.IdentSconet = AIdentSconet; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierNbEnfantsACharge(uint32_t ANumeroResponsable, uint32_t ANbEnfantsACharge) {
  ModifierStandard(ANumeroResponsable, [&](TypeResponsable& r) { r.NbEnfantsACharge = ANbEnfantsACharge; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierNbEnfantsSecondDegre(uint32_t ANumeroResponsable,
                                                                  uint32_t ANbEnfantsSecondDegre) {
  ModifierStandard(ANumeroResponsable, [&](TypeResponsable& r) { r.NbEnfantsSecondDegre = ANbEnfantsSecondDegre; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierNbEnfantsEtablissement(uint32_t ANumeroResponsable,
                                                                    uint32_t ANbEnfantsEtablissement) {
  ModifierStandard(ANumeroResponsable, [&](TypeResponsable& r) { r.NbEnfantsEtablissement = ANbEnfantsEtablissement; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable,
                                                                        bool ADestinataireInfosGenerales) {
  VerifierModifiable(Table(), ANumeroResponsable);
  ModifierStandard(ANumeroResponsable,
                   [&](TypeResponsable& r) { r.DestinataireInfosGenerales = ADestinataireInfosGenerales; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierEstDelegue(uint32_t ANumeroResponsable, bool AEstDelegue) {
  VerifierModifiable(Table(), ANumeroResponsable);
  ModifierStandard(ANumeroResponsable, [&](TypeResponsable& r) { r.EstDelegue = AEstDelegue; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ReinitialiserDestinatairesSMS() { return nullptr; }

// Only the exceptions that carry a result become an element's failure; any other ends the whole call.
IPtr<IResultat> TServiceResponsable::ModifierDestinataireInfosGeneralesTableau(
    const TCardinalDynArray& ATableauResponsables, bool ADestinataireInfosGenerales,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeOperationTableau::Modification, Table(), ATableauResponsables, AOption,
      [&](uint32_t n) { return ModifierDestinataireInfosGenerales(n, ADestinataireInfosGenerales); },
      TypeExceptionsElement::ResultatsSeulement);
}

IPtr<IResultat> TServiceResponsable::ModifierEstDelegueTableau(const TCardinalDynArray& ATableauResponsables,
                                                               bool AEstDelegue, TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeOperationTableau::Modification, Table(), ATableauResponsables, AOption,
      [&](uint32_t n) { return ModifierEstDelegue(n, AEstDelegue); }, TypeExceptionsElement::ResultatsSeulement);
}

// --- contact details ------------------------------------------------------------------------------------

template <class FModifier, class FInitialiser>
void TServiceResponsable::ChampCoordonnees(uint32_t ANumeroResponsable, FModifier AModifier,
                                           FInitialiser AInitialiser) {
  TXiClientServeur<TypeResponsable>* table = Table();
  TypeResponsable responsable = table->Get(ANumeroResponsable);
  EnTransaction(CreerTransaction(false), [&] {
    TXiCoordonnees* coordonnees = FBaseXiDRV->FCoordonnees;
    IPtr<IServiceCoordonnees> service = ServiceDeListe<IServiceCoordonnees>(ListeProxies());
    if (coordonnees->Existe(responsable.NumeroCoordonnees)) {
      AModifier(*service, responsable.NumeroCoordonnees);
      return;
    }
    TypeCoordonnees nouvelles{};
    coordonnees->InitialiserArticle(nouvelles);
    AInitialiser(nouvelles);
    service->CreerSurModele(nouvelles, responsable.NumeroCoordonnees);
    table->ModifierCS(ANumeroResponsable, responsable);
  });
}

// A field of the contact details set by the contact-details service's method of the same field.
#define NV_RESPONSABLE_COORDONNEES(Methode, Champ, MethodeCoordonnees, TypeValeur)                         \
  IPtr<IResultat> TServiceResponsable::Methode(uint32_t ANumeroResponsable, TypeValeur AValeur) {          \
    ChampCoordonnees(                                                                                      \
        ANumeroResponsable, [&](IServiceCoordonnees& s, uint32_t c) { s.MethodeCoordonnees(c, AValeur); }, \
        [&](TypeCoordonnees& c) { c.Champ = AValeur; });                                                   \
    return nullptr;                                                                                        \
  }
NV_RESPONSABLE_COORDONNEES(ModifierAdresse2, Adresse2, ModifierAdresse2, const std::string&)
NV_RESPONSABLE_COORDONNEES(ModifierAdresse3, Adresse3, ModifierAdresse3, const std::string&)
NV_RESPONSABLE_COORDONNEES(ModifierAdresse4, Adresse4, ModifierAdresse4, const std::string&)
NV_RESPONSABLE_COORDONNEES(ModifierCodePostal, CodePostal, ModifierCodePostal, const std::string&)
NV_RESPONSABLE_COORDONNEES(ModifierVille, NumeroVille, ModifierNumeroVille, uint32_t)
NV_RESPONSABLE_COORDONNEES(ModifierPays, NumeroPays, ModifierNumeroPays, uint32_t)
NV_RESPONSABLE_COORDONNEES(ModifierTelephoneFixe, TelephoneFixe, ModifierTelephoneFixe, const std::string&)
NV_RESPONSABLE_COORDONNEES(ModifierTelephoneBureau, AutreTelephone, ModifierAutreTelephone, const std::string&)
NV_RESPONSABLE_COORDONNEES(ModifierAutorisationEmail, EMailAutorise, ModifierEMailAutorise, bool)
NV_RESPONSABLE_COORDONNEES(ModifierAutorisationCourrierPapier, CourrierPapierAutorise, ModifierCourrierPapierAutorise,
                           bool)
NV_RESPONSABLE_COORDONNEES(ModifierAutorisationSMS, SMSAutorise, ModifierSMSAutorise, bool)
NV_RESPONSABLE_COORDONNEES(ModifierAdressePrivee, AdressePrivee, ModifierAdressePrivee, bool)
#undef NV_RESPONSABLE_COORDONNEES

// The duplicate check with the new first line, the responsible itself aside, in the same transaction.
IPtr<IResultat> TServiceResponsable::ModifierAdresse1(uint32_t ANumeroResponsable, const std::string& AAdresse1) {
  const TypeResponsable responsable = Table()->Get(ANumeroResponsable);
  EnTransaction(CreerTransaction(false), [&] {
    VerifierDoublon(responsable, AAdresse1, ANumeroResponsable);
    ChampCoordonnees(
        ANumeroResponsable, [&](IServiceCoordonnees& s, uint32_t c) { s.ModifierAdresse1(c, AAdresse1); },
        [&](TypeCoordonnees& c) { c.Adresse1 = AAdresse1; });
  });
  return nullptr;
}

// On a live record the default correction of the e-mail authorisation is always asked for; on a new
// record it follows the caller.
IPtr<IResultat> TServiceResponsable::ModifierEmail(uint32_t ANumeroResponsable, const std::string& AEmail,
                                                   bool ACorrDefautEmailAutorise) {
  TXiClientServeur<TypeResponsable>* table = Table();
  TypeResponsable responsable = table->Get(ANumeroResponsable);
  EnTransaction(CreerTransaction(false), [&] {
    TXiCoordonnees* coordonnees = FBaseXiDRV->FCoordonnees;
    IPtr<IServiceCoordonnees> service = ServiceDeListe<IServiceCoordonnees>(ListeProxies());
    if (coordonnees->Existe(responsable.NumeroCoordonnees)) {
      service->ModifierEMail(responsable.NumeroCoordonnees, AEmail, true);
      return;
    }
    TypeCoordonnees nouvelles{};
    coordonnees->InitialiserArticle(nouvelles);
    uint32_t cree = 0;
    service->CreerSurModele(nouvelles, cree);
    service->ModifierEMail(cree, AEmail, ACorrDefautEmailAutorise);
    responsable.NumeroCoordonnees = cree;
    table->ModifierCS(ANumeroResponsable, responsable);
  });
  return nullptr;
}

template <class F>
void TServiceResponsable::ChampTelephonePortable(uint32_t ANumeroResponsable, F AChanger) {
  ChampCoordonnees(
      ANumeroResponsable,
      [&](IServiceCoordonnees& s, uint32_t c) {
        TypeCoordonnees actuelles{};
        FBaseXiDRV->FCoordonnees->TryGet(c, actuelles);
        TypeTelephonePortable paire = actuelles.TelephonePortable;
        AChanger(paire);
        s.ModifierTelephonePortable(c, paire);
      },
      [&](TypeCoordonnees& c) { AChanger(c.TelephonePortable); });
}

IPtr<IResultat> TServiceResponsable::ModifierTelephonePortable(uint32_t ANumeroResponsable,
                                                               const std::string& ATelephonePortable) {
  ChampTelephonePortable(ANumeroResponsable, [&](TypeTelephonePortable& p) { p.Numero = ATelephonePortable; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierIndicatif(uint32_t ANumeroResponsable, const std::string& AAIndicatif) {
  ChampTelephonePortable(ANumeroResponsable, [&](TypeTelephonePortable& p) { p.Indicatif = AAIndicatif; });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierCoordonnees(uint32_t ANumeroResponsable, uint32_t ANumeroCoordonnees,
                                                         bool AAvecSuppression) {
  TXiClientServeur<TypeResponsable>* table = Table();
  VerifierModifiable(table, ANumeroResponsable);
  EnTransaction(CreerTransaction(false), [&] {
    TypeResponsable responsable = table->Get(ANumeroResponsable);
    ServiceDeListe<IServiceCoordonnees>(ListeProxies())
        ->FaireSurChangementCoordonnees(responsable.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression);
    responsable.NumeroCoordonnees = ANumeroCoordonnees;
    table->ModifierCS(ANumeroResponsable, responsable);
  });
  return nullptr;
}

// --- deletion -------------------------------------------------------------------------------------------

// The twelve steps, every one even when it finds nothing; the product's tables are the product base's.
// The meeting availabilities are those of the responsible genre only: the table numbers its elements by
// genre, and a teacher of the same number keeps its own.
IPtr<IResultat> TServiceResponsable::Supprimer(uint32_t ANumeroResponsable) {
  TXiClientServeur<TypeResponsable>* table = Table();
  const uint32_t n = ANumeroResponsable;
  TXi::VerifierReference(table, n, false);
  EnTransaction(CreerTransaction(false), [&] {
    const TypeResponsable responsable = table->Get(n);  // 1
    EnleverContraintesDeDelegue(n, false);              // 2
    TBaseXiZYV& produit = *BaseXiZYV();
    TBaseXiDrv& base = *FBaseXiDRV;
    TListeProxiesServicesInvocables* liste = ListeProxies();
    ServiceDeListe<IServiceDisponibiliteRencontre>(liste)->SupprimerTableau(  // 3
        produit.FDisponibiliteRencontre->NumerosArticlesDElementNumeroEtGenre(n, TypeGenreRencontre::GR_Responsable),
        OOT_AnnulerSiErreur);
    ServiceDeListe<IServiceRencontre>(liste)->SupprimerOuDetacherResponsableTableau(  // 4
        produit.FRelationRencontreResponsable->NumerosRencontresDeResponsableNumero(n), n, OOT_AnnulerSiErreur);
    ServiceDeListe<IServiceLettreEnvoyeeDRV>(liste)->SupprimerTableau(  // 5
        EnTableauDeNumeros(base.FLettreEnvoyee->NumerosArticlesDestinataireNumeroEtGenre(
            n, TypeGenreIndividuMessage::GIM_Responsable)),
        OOT_AnnulerSiErreur);
    ServiceDeListe<IServiceSMSEnvoyeDRV>(liste)->SupprimerTableau(  // 6
        EnTableauDeNumeros(
            base.FSMSEnvoye->NumerosArticlesDestinataireNumeroEtGenre(n, TypeGenreIndividuMessage::GIM_Responsable)),
        OOT_AnnulerSiErreur);
    ServiceDeListe<IServiceModificationRessource>(liste)->SupprimerTableau(  // 7
        produit.FModificationRessource->NumerosArticlesDeRessourceNumeroEtGenre(n,
                                                                                TypeGenreRessourceEx::greResponsable),
        OOT_AnnulerSiErreur);
    ServiceDeListe<IServicePublication>(liste)->SupprimerTableau(  // 8
        produit.FPublication->NumerosArticlesDeRessourceNumeroEtGenre(n, TypeGenreRessourceEx::greResponsable),
        OOT_AnnulerSiErreur);
    ServiceDeListe<IServiceResponsablesEleve>(liste)->AffecterResponsableParDefautATableau(  // 9
        produit.FResponsablesEleve->NumerosArticlesDeResponsable1ou2DeNumero(n), n, OOT_AnnulerSiErreur);
    table->DetruireCS(n);  // 10
    if (base.FCoordonnees->Existe(responsable.NumeroCoordonnees))
      ServiceDeListe<IServiceCoordonnees>(liste)->Supprimer(responsable.NumeroCoordonnees);  // 11
    TXiAuthentifiant* logins = base.FAuthentifiant;
    IPtr<IServiceAuthentifiant> serviceLogins;
    for (uint32_t login : {responsable.NumeroAuthentifiant, responsable.NumeroAuthentifiantENT,
                           responsable.NumeroAuthentifiantCAS}) {  // 12
      if (!logins->Existe(login)) continue;
      if (!serviceLogins) serviceLogins = ServiceDeListe<IServiceAuthentifiant>(liste);
      serviceLogins->Supprimer(login);
    }
  });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::SupprimerLesResponsablesNonDeleguesSansEleves(TypeOptionOperationTableau AOption) {
  TXiResponsable* responsables = FBaseXiDRV->FResponsable;
  TXiResponsablesEleve* liens = BaseXiZYV()->FResponsablesEleve;
  std::set<uint32_t> retenus;
  for (uint32_t n : responsables->NumerosArticles())
    if (liens->NombreDElevesDeResponsableNumero(n) == 0 && !responsables->EstDelegue(n)) retenus.insert(n);
  return SupprimerTableau(TCardinalDynArray(retenus.begin(), retenus.end()), AOption);
}

// --- delegates ------------------------------------------------------------------------------------------

IPtr<IResultat> TServiceResponsable::EnleverContraintesDeDelegue(uint32_t ANumeroResponsable,
                                                                 bool ALaisserDansAnciensConseils) {
  const uint32_t n = ANumeroResponsable;
  TXi::VerifierReference(Table(), n, false);
  EnTransaction(CreerTransaction(false), [&] {
    TBaseXiZYV& produit = *BaseXiZYV();
    using P = TypeGenreParticipantConseil;
    const TCardinalDynArray convocations =
        ALaisserDansAnciensConseils
            ? produit.FRequetesConseils->NumerosConvocationConseilGenreParticipantNumeroDansConseilsAVenir(
                  P::pcParentDEleve, n)
            : produit.FConvocationConseil->NumerosArticlesDeConvoqueNumeroEtGenre(n, P::pcParentDEleve);
    TListeProxiesServicesInvocables* liste = ListeProxies();
    ServiceDeListe<IServiceConvocationConseil>(liste)->SupprimerTableau(convocations, OOT_AnnulerSiErreur);
    ServiceDeListe<IServiceIndisponibiliteParticipantConseil>(liste)->SupprimerTableau(
        produit.FIndisponibiliteParticipantConseil->NumerosArticlesDeParticipantNumeroEtGenre(n, P::pcParentDEleve),
        OOT_AnnulerSiErreur);
  });
  return nullptr;
}

// When the responsibles are not managed through their pupils and every responsible of the base is a
// delegate, a responsible that stops being one is deleted.
IPtr<IResultat> TServiceResponsable::ChangerStatutDelegue(uint32_t ANumeroResponsable, bool AEstDelegue,
                                                          bool AGestionParEleve, bool ALaisserDansAnciensConseils) {
  TXiResponsable* table = FBaseXiDRV->FResponsable;
  const TypeResponsable responsable = table->Get(ANumeroResponsable);
  EnTransaction(CreerTransaction(false), [&] {
    if (!responsable.EstDelegue || AEstDelegue) {
      ModifierEstDelegue(ANumeroResponsable, AEstDelegue);
    } else if (AGestionParEleve || table->NombreTotalResponsablesDelegues() != table->NombreArticles()) {
      ModifierEstDelegue(ANumeroResponsable, false);
      EnleverContraintesDeDelegue(ANumeroResponsable, ALaisserDansAnciensConseils);
    } else {
      Supprimer(ANumeroResponsable);
    }
  });
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ChangerStatutDelegueTableau(const TCardinalDynArray& ATableauResponsables,
                                                                 bool AEstDelegue, bool AGestionParEleve,
                                                                 bool ALaisserDansAnciensConseils,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeOperationTableau::Modification, Table(), ATableauResponsables, AOption,
      [&](uint32_t n) { return ChangerStatutDelegue(n, AEstDelegue, AGestionParEleve, ALaisserDansAnciensConseils); },
      TypeExceptionsElement::ResultatsSeulement);
}

// --- national identifier --------------------------------------------------------------------------------

// The identifier found is given back whatever it is (0xFFFFFFFF when none is free); only one this system
// gives, valid, is written, in its translated form, and only when it changes the record.
void TServiceResponsable::ReserverIdentSconetSiNonAttribue(uint32_t ANumeroResponsable, uint32_t& AIdentSconetTrouve) {
  EnTransaction(CreerTransaction(false), [&] {
    VerifierModifiable(Table(), ANumeroResponsable);
    const TypeResponsable responsable = Table()->Get(ANumeroResponsable);
    bool attribueParSconet = false;
    const uint32_t trouve = FBaseXiDRV->FRequetesSconet->DeterminerIdentSconetDisponiblePourLeResponsable(
        ANumeroResponsable, attribueParSconet);
    AIdentSconetTrouve = trouve;
    if (attribueParSconet || !TRequetesSconet::EstValideIdentSconet(trouve)) return;
    const uint32_t traduit = TRequetesSconet::IdentSconetToTranslatedIdentSconet(trouve);
    if (traduit != responsable.IdentSconet) ModifierIdentSconet(ANumeroResponsable, traduit);
  });
}

}  // namespace nv
