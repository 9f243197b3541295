/*
 * Changes logins, staff members, staff rights profiles, staff functions and contracts in the
 * tables reached through the shared base FBaseXiDRV. Simple changes go through the standard
 * helpers, which take a lambda editing one record; the others copy a record with Get, change the
 * copy and write it back with ModifierCS. Staff methods reach logins and contact details mostly
 * through the services found in ListeProxies, so a login edit made for a staff member ends in the
 * login service. Steps that must succeed or fail together run inside EnTransaction, and deletions
 * call VerifierSupprimable before touching anything. References are created before the record that
 * holds them and, on deletion, released before the record they point to.
 */
#include "services/shared/services_personnel.h"

#include "core/conversion_dynamique.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/requetes_authentifiant.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_groupe.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAuthentifiant)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePersonnel)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAutorisationPersonnel)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceFonctionPersonnel)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceContrat)

namespace {}  // namespace

// --- logins -------------------------------------------------------------------------------------------

const TActionDeclaree TServiceAuthentifiant::Actions[1] = {
    {MethodeDe<IServiceAuthentifiant>("FaireSurChangementAuthentifiant"), TypeDroitDe::DE_Modifier}};
// Puts the password, its masking and its change date under DQ_MDP. ModifierLoginEnHexa has no
// entry, so a right on logins and a right on passwords can be given separately.
const TSujetDeclare TServiceAuthentifiant::Sujets[3] = {
    {MethodeDe<IServiceAuthentifiant>("ModifierMotDePasseEnHexa"), TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceAuthentifiant>("ModifierMasquerMotDePasse"), TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceAuthentifiant>("ModifierDateModifMDP"), TypeDroitQuoi::DQ_MDP}};
// ANumeroCree is assigned once the creation has returned, so an exception leaves the caller's
// number as it was.
IPtr<IResultat> TServiceAuthentifiant::Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AAuthentifiant);
  return nullptr;
}

// Replaces the whole record, not selected fields: the caller must start from the current login, or
// the fields it left unset overwrite the stored ones. The work is done on a copy, so the caller's
// record keeps its own Ident and date.
IPtr<IResultat> TServiceAuthentifiant::Modifier(uint32_t ANumeroAuthentifiant, TypeAuthentifiant& AAuthentifiant,
                                                bool AActualiserDate) {
  TXiAuthentifiant* table = FBaseXiDRV->FAuthentifiant;
  TypeAuthentifiant article = AAuthentifiant;
  // The stored Ident wins over the one in the model, so a record built from scratch or copied from
  // another login cannot change this login's identity.
  article.Ident = table->Get(ANumeroAuthentifiant).Ident;
  // Without the flag, the date stored is the one carried by the given record, which is the old
  // date only if the caller read it from the table first.
  if (AActualiserDate) article.DateModifMDP = table->Maintenant();
  table->ModifierCS(ANumeroAuthentifiant, article);
  return nullptr;
}

IPtr<IResultat> TServiceAuthentifiant::ModifierLoginEnHexa(uint32_t ANumeroAuthentifiant, const std::string& ALogin) {
  // DateModifMDP is left alone here, since only the login text changes.
  ModifierStandard(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) { a.Login = HexaVersLoginCrypte(ALogin); });
  return nullptr;
}

IPtr<IResultat> TServiceAuthentifiant::ModifierMotDePasseEnHexa(uint32_t ANumeroAuthentifiant,
                                                                const std::string& AMotDePasse) {
  ModifierStandard(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) {
    a.MotDePasse = HexaVersMotDePasseCrypte(AMotDePasse);
    // The date is set in the same record change as the password, so neither can be stored without
    // the other.
    a.DateModifMDP = FBaseXiDRV->FAuthentifiant->Maintenant();
  });
  return nullptr;
}

IPtr<IResultat> TServiceAuthentifiant::ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant,
                                                                 bool AMasquerMotDePasse) {
  ModifierStandard(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) { a.MasquerMDP = AMasquerMotDePasse; });
  return nullptr;
}

// Sets the date by itself, with the caller's value instead of the table's clock; the password is
// not touched.
void TServiceAuthentifiant::ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) {
  ModifierStandard(ANumeroAuthentifiant, [&](TypeAuthentifiant& a) { a.DateModifMDP = ADate; });
}

// No transaction of its own: the callers' holds the replacements and the deletion together.
IPtr<IResultat> TServiceAuthentifiant::Supprimer(uint32_t ANumeroAuthentifiant) {
  TXiAuthentifiant* table = FBaseXiDRV->FAuthentifiant;
  // The check comes before the replacements, so a login that may not be deleted is refused while
  // its holders still have it.
  VerifierSupprimable(table, ANumeroAuthentifiant);
  const uint32_t n = ANumeroAuthentifiant;
  TXiResponsable* responsables = FBaseXiDRV->FResponsable;
  // A record of FResponsable can refer to a login through three separate fields, each with its own
  // lookup. All three lists are read before the first replacement, so a replacement cannot alter a
  // list still to be read.
  const TCardinalDynArray respLogin = responsables->NumerosArticlesDAuthentifiantNumero(n);
  const TCardinalDynArray respENT = responsables->NumerosArticlesDAuthentifiantENTNumero(n);
  const TCardinalDynArray respCAS = responsables->NumerosArticlesDAuthentifiantCASNumero(n);
  if (!respLogin.empty() || !respENT.empty() || !respCAS.empty()) {
    IPtr<IServiceResponsable> service = ServiceDeListe<IServiceResponsable>(ListeProxies());
    if (!respLogin.empty()) service->AffecterAuthentifiantParDefaut(respLogin.front());
    if (!respENT.empty()) service->AffecterAuthentifiantENTParDefaut(respENT.front());
    if (!respCAS.empty()) service->AffecterAuthentifiantCASParDefaut(respCAS.front());
  }
  TXiProfesseur* professeurs = FBaseXiDRV->FProfesseur;
  // Pairs each of the four login fields of a teacher with the kind of login that must replace it.
  // The array is filled completely before the loop starts, so the lists describe the state before
  // any teacher is changed.
  const std::pair<TCardinalDynArray, TypeGenreAuthentifiant> parGenre[] = {
      {professeurs->NumerosArticlesDAuthentifiantNumero(n), TypeGenreAuthentifiant::GAut_Dravon},
      {professeurs->NumerosArticlesDAuthentifiantENTNumero(n), TypeGenreAuthentifiant::GAut_ENT},
      {professeurs->NumerosArticlesDAuthentifiantCASNumero(n), TypeGenreAuthentifiant::GAut_CAS},
      {professeurs->NumerosArticlesDAuthentifiantVestrelNumero(n), TypeGenreAuthentifiant::GAut_Vestrel}};
  // Looked up at the first non-empty list and reused for the next ones; a login held by no teacher
  // never asks for the service.
  IPtr<IServiceProfesseur> serviceProfesseur;
  for (const auto& [detenteurs, genre] : parGenre) {
    if (detenteurs.empty()) continue;
    if (!serviceProfesseur) serviceProfesseur = ServiceDeListe<IServiceProfesseur>(ListeProxies());
    serviceProfesseur->AffecterAuthentifiantInitialDeGenre(detenteurs.front(), genre);
  }
  // The deletion comes last, once the holders found above have been given another login; done
  // earlier, it would meet references still pointing to it.
  table->DetruireCS(n);
  return nullptr;
}

// Meant to run before the new login is attached to its holder, because a new login that already
// has a referencing record is refused. For example, going from 12 to 15: if 15 is already
// referenced, the change is refused and 12 stays; if 15 has no reference, 12 is deleted through
// Supprimer, with its replacements.
IPtr<IResultat> TServiceAuthentifiant::FaireSurChangementAuthentifiant(uint32_t AOldNumeroAuthentifiant,
                                                                       uint32_t ANewNumeroAuthentifiant) {
  // Without this exit, giving a holder the login it already has would end in a refusal or in the
  // deletion of that very login.
  if (AOldNumeroAuthentifiant == ANewNumeroAuthentifiant) return nullptr;
  TXiAuthentifiant* table = FBaseXiDRV->FAuthentifiant;
  // A new number that does not exist passes this test, so the method also serves when a login is
  // simply taken away.
  if (table->Existe(ANewNumeroAuthentifiant) && table->NombreReferencantsPourArticle(ANewNumeroAuthentifiant) > 0)
    DeclencherModificationImpossible(table);
  // An old number without a record means there was no previous login, and nothing is left to
  // delete.
  if (table->Existe(AOldNumeroAuthentifiant)) return Supprimer(AOldNumeroAuthentifiant);
  return nullptr;
}

// --- staff members ------------------------------------------------------------------------------------

const TActionDeclaree TServicePersonnel::Actions[1] = {
    {MethodeDe<IServicePersonnel>("AffecterMotDePasseAleatoireTableau"), TypeDroitDe::DE_Modifier}};
// Splits the staff methods between identity, login and password rights.
// AffecterMotDePasseAleatoireTableau stands in both tables: Actions gives it the modify action,
// this one its subject.
const TSujetDeclare TServicePersonnel::Sujets[9] = {
    {MethodeDe<IServicePersonnel>("ModifierCivilite"), TypeDroitQuoi::DQ_Personnel_Identite},
    {MethodeDe<IServicePersonnel>("ModifierCiviliteTableau"), TypeDroitQuoi::DQ_Personnel_Identite},
    {MethodeDe<IServicePersonnel>("ModifierNom"), TypeDroitQuoi::DQ_Personnel_Identite},
    {MethodeDe<IServicePersonnel>("ModifierPrenom"), TypeDroitQuoi::DQ_Personnel_Identite},
    {MethodeDe<IServicePersonnel>("ModifierCoordonnees"), TypeDroitQuoi::DQ_Personnel_Identite},
    {MethodeDe<IServicePersonnel>("ModifierLoginSelonModeTableau"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServicePersonnel>("ModifierAuthentifiant"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServicePersonnel>("ModifierAuthentifiantCAS"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServicePersonnel>("AffecterMotDePasseAleatoireTableau"), TypeDroitQuoi::DQ_MDP}};
// The login is made in the same transaction as the staff record: a refused staff record leaves none.
IPtr<IResultat> TServicePersonnel::CreerSurModele(TypePersonnel& APersonnel, uint32_t& ANumeroCree) {
  EnTransaction(CreerTransaction(false), [&] {
    TXiAuthentifiant* authentifiants = FBaseXiDRV->FAuthentifiant;
    // A model that already names an existing login keeps it; otherwise one is made here. Nom and
    // Prenom must therefore be filled in before the call, as the initial login is computed from
    // them.
    if (!authentifiants->Existe(APersonnel.NumeroAuthentifiant)) {
      TypeAuthentifiant login{};
      // The defaults are set first and the chosen fields after, so the initialisation cannot
      // overwrite the kind, the login or the password.
      authentifiants->InitialiserArticle(login);
      login.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Dravon;
      login.GenreConnexion = TypeGenreConnexion::GConnex_PersonnelProfs;
      login.Login = FBaseXiDRV->FRequetesAuthentifiant->LoginInitialDeGenrePersonnel(
          APersonnel.Nom, APersonnel.Prenom, TypeGenreAuthentifiant::GAut_Dravon);
      login.MotDePasse = TRequetesAuthentifiant::MotdePasseInitialDeGenre(TypeGenreAuthentifiant::GAut_Dravon);
      uint32_t numero = 0;
      ServiceDeListe<IServiceAuthentifiant>(ListeProxies())->Creer(login, numero);
      // The login has to exist before the staff record is created, because that record stores its
      // number. The number is written into the caller's model.
      APersonnel.NumeroAuthentifiant = numero;
    }
    TXiPersonnel* table = FBaseXiDRV->FPersonnel;
    const uint32_t numero = table->CreerCS(APersonnel);
    // Number 0 means that the table refused the creation; raising here, inside the transaction, is
    // what takes back the login made above.
    if (numero == 0) DeclencherCreationImpossible(table);
    // The record is read again so that the caller gets it as stored, not as it was passed in.
    APersonnel = table->Get(numero);
    ANumeroCree = numero;
  });
  return nullptr;
}

IPtr<IResultat> TServicePersonnel::CreerSurModeleAvecCoordonnees(TypePersonnel& APersonnel,
                                                                 TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
  // This transaction encloses the one opened by CreerSurModele, so a refusal of the staff record
  // or of its login also takes back the contact details.
  EnTransaction(CreerTransaction(false), [&] {
    TXiCoordonnees* coordonnees = FBaseXiDRV->FCoordonnees;
    const uint32_t numero = coordonnees->CreerCS(ACoordonnees);
    if (numero == 0) DeclencherCreationImpossible(coordonnees);
    ACoordonnees = coordonnees->Get(numero);
    // Replaces whatever contact-details number the model carried: this method makes a new record
    // and never reuses an existing one.
    APersonnel.NumeroCoordonnees = numero;
    CreerSurModele(APersonnel, ANumeroCree);
  });
  return nullptr;
}

// Creates no contact details; ModifierCoordonnees makes them the first time some are given. The
// login is derived from the name and first name in CreerSurModele.
IPtr<IResultat> TServicePersonnel::Creer(const std::string& ANom, const std::string& APrenom, uint32_t& ANumeroCree) {
  TypePersonnel personnel{};
  FBaseXiDRV->FPersonnel->InitialiserArticle(personnel);
  personnel.Nom = ANom;
  personnel.Prenom = APrenom;
  return CreerSurModele(personnel, ANumeroCree);
}

// Each use defines one method that changes a single field of the staff record. Type is the whole
// parameter type, which lets text fields be passed by constant reference and numbers by value.
#define NV_MODIFIER_PERSONNEL(Methode, Champ, Type)                                     \
  IPtr<IResultat> TServicePersonnel::Methode(uint32_t ANumeroPersonnel, Type AValeur) { \
    ModifierStandard(ANumeroPersonnel, [&](TypePersonnel& p) { p.Champ = AValeur; });   \
    return nullptr;                                                                     \
  }
// The civility, name and first-name setters also have an entry in Sujets, under the identity
// right; the four others have none. A setter added here needs its own entry if it must not fall
// under the service's general subject.
NV_MODIFIER_PERSONNEL(ModifierCivilite, NumeroCivilite, uint32_t)
NV_MODIFIER_PERSONNEL(ModifierNom, Nom, const std::string&)
NV_MODIFIER_PERSONNEL(ModifierPrenom, Prenom, const std::string&)
NV_MODIFIER_PERSONNEL(ModifierFonction, NumeroFonction, uint32_t)
NV_MODIFIER_PERSONNEL(ModifierAutorisation, NumeroAutorisation, uint32_t)
NV_MODIFIER_PERSONNEL(ModifierAutoriseSanction, AutoriseSanction, bool)
NV_MODIFIER_PERSONNEL(ModifierPresidentConseil, PresidentConseil, bool)
#undef NV_MODIFIER_PERSONNEL

template <class F>
IPtr<IResultat> TServicePersonnel::LoginsEnNombre(const TCardinalDynArray& APersonnels,
                                                  TypeOptionOperationTableau AOption, bool AActualiserDate,
                                                  F AChanger) {
  // Shared body of the bulk login operations: for each staff number, a copy of the login is read,
  // changed by AChanger and written back through ModifierAuthentifiant, which repeats the checks
  // for that person. AOption goes to TableauStandard, which handles the errors of the series.
  return TableauStandard(TypeOperationTableau::Modification, APersonnels, AOption, [&](uint32_t n) {
    TypeAuthentifiant login = FBaseXiDRV->FRequetesAuthentifiant->GetAuthentifiantDePersonnel(n);
    AChanger(n, login);
    return ModifierAuthentifiant(n, login, AActualiserDate);
  });
}

IPtr<IResultat> TServicePersonnel::ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableauPersonnel,
                                                                 TypeModeCalculLogin AMode,
                                                                 TypeOptionOperationTableau AOption) {
  // False keeps the password date: a recomputed login is not a password change. The current login
  // is read first and only its Login field replaced, so the password is written back unchanged.
  return LoginsEnNombre(ATableauPersonnel, AOption, false, [&](uint32_t n, TypeAuthentifiant& login) {
    login.Login = FBaseXiDRV->FRequetesAuthentifiant->LoginSelonModeDeGenrePersonnelNumero(
        n, AMode, TypeGenreAuthentifiant::GAut_Dravon);
  });
}

IPtr<IResultat> TServicePersonnel::AffecterMotDePasseAleatoireTableau(const TCardinalDynArray& ATableauPersonnel,
                                                                      TypeOptionOperationTableau AOption) {
  // True stamps the password date for each person along with the new password. The draw sits
  // inside the per-person step, so it is made anew for each staff number instead of one password
  // being shared by the series.
  return LoginsEnNombre(ATableauPersonnel, AOption, true, [](uint32_t, TypeAuthentifiant& login) {
    login.MotDePasse = TRequetesAuthentifiant::MotdePasseAleatoire(6);
  });
}

IPtr<IResultat> TServicePersonnel::ModifierCoordonnees(uint32_t ANumeroPersonnel, TypeCoordonnees& ACoordonnees) {
  // Two writes may be needed, the contact details and then the staff record that points to them;
  // the transaction keeps a refused link from leaving details that belong to nobody.
  EnTransaction(CreerTransaction(false), [&] {
    TXiPersonnel* table = FBaseXiDRV->FPersonnel;
    TypePersonnel personnel = table->Get(ANumeroPersonnel);
    IPtr<IServiceCoordonnees> service = ServiceDeListe<IServiceCoordonnees>(ListeProxies());
    if (FBaseXiDRV->FCoordonnees->Existe(personnel.NumeroCoordonnees)) {
      // The staff record already holds the right number, so it is not written on this path.
      service->ModifierSurModele(personnel.NumeroCoordonnees, ACoordonnees);
    } else {
      uint32_t numero = 0;
      service->CreerSurModele(ACoordonnees, numero);
      personnel.NumeroCoordonnees = numero;
      table->ModifierCS(ANumeroPersonnel, personnel);
    }
  });
  return nullptr;
}

// Changes the login record only, but checks first that the staff member itself may be modified,
// since the login belongs to that person. The staff record is read for its login number and not
// written.
IPtr<IResultat> TServicePersonnel::ModifierAuthentifiant(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiant,
                                                         bool AActualiserDate) {
  TXiPersonnel* table = FBaseXiDRV->FPersonnel;
  VerifierModifiable(table, ANumeroPersonnel);
  const TypePersonnel personnel = table->Get(ANumeroPersonnel);
  // No login is created here: every staff member made by CreerSurModele has one, so a missing
  // record is refused. ModifierAuthentifiantCAS differs, as it creates the login it does not find.
  if (!FBaseXiDRV->FAuthentifiant->Existe(personnel.NumeroAuthentifiant))
    DeclencherModificationImpossible(FBaseXiDRV->FAuthentifiant);
  return ServiceDeListe<IServiceAuthentifiant>(ListeProxies())
      ->Modifier(personnel.NumeroAuthentifiant, AAuthentifiant, AActualiserDate);
}

// Updates the CAS login when there is one, otherwise creates it and links it to the staff record.
// AActualiserDate counts only for an update; the creation path does not read it.
IPtr<IResultat> TServicePersonnel::ModifierAuthentifiantCAS(uint32_t ANumeroPersonnel,
                                                            TypeAuthentifiant& AAuthentifiantCAS,
                                                            bool AActualiserDate) {
  EnTransaction(CreerTransaction(false), [&] {
    TXiPersonnel* table = FBaseXiDRV->FPersonnel;
    TypePersonnel personnel = table->Get(ANumeroPersonnel);
    IPtr<IServiceAuthentifiant> service = ServiceDeListe<IServiceAuthentifiant>(ListeProxies());
    if (FBaseXiDRV->FAuthentifiant->Existe(personnel.NumeroAuthentifiantCAS)) {
      service->Modifier(personnel.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate);
    } else {
      uint32_t numero = 0;
      service->Creer(AAuthentifiantCAS, numero);
      personnel.NumeroAuthentifiantCAS = numero;
      // Written after the creation, because the link needs the new login's number; a refusal here
      // cancels the new login too.
      table->ModifierCS(ANumeroPersonnel, personnel);
    }
  });
  return nullptr;
}

IPtr<IResultat> TServicePersonnel::Supprimer(uint32_t ANumeroPersonnel) {
  TXiPersonnel* table = FBaseXiDRV->FPersonnel;
  VerifierSupprimable(table, ANumeroPersonnel);
  EnTransaction(CreerTransaction(false), [&] {
    // Copied before the deletion, since the numbers of the contact details and logins can no
    // longer be read from the table afterwards.
    const TypePersonnel personnel = table->Get(ANumeroPersonnel);
    // The staff record goes first because it holds the references; the contact details and logins
    // are deleted once it no longer points to them.
    table->DetruireCS(ANumeroPersonnel);
    if (FBaseXiDRV->FCoordonnees->Existe(personnel.NumeroCoordonnees))
      FBaseXiDRV->FCoordonnees->DetruireCS(personnel.NumeroCoordonnees);
    TXiAuthentifiant* authentifiants = FBaseXiDRV->FAuthentifiant;
    // Existence is tested again at each turn, so a staff member whose two fields hold the same
    // number has that login deleted once and skipped the second time. The table is called
    // directly, without the replacement logins that the login service would give to other holders.
    for (uint32_t login : {personnel.NumeroAuthentifiant, personnel.NumeroAuthentifiantCAS})
      if (authentifiants->Existe(login)) authentifiants->DetruireCS(login);
  });
  return nullptr;
}

// --- staff rights profiles ----------------------------------------------------------------------------

IPtr<IResultat> TServiceAutorisationPersonnel::CreerSurModele(TypeAutorisationPersonnel& AAutorisationPersonnel,
                                                              uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AAutorisationPersonnel);
  return nullptr;
}

IPtr<IResultat> TServiceAutorisationPersonnel::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeAutorisationPersonnel& a) { a.Libelle = ALibelle; });
  return nullptr;
}

IPtr<IResultat> TServiceAutorisationPersonnel::Modifier(uint32_t ANumeroAutorisationPersonnel,
                                                        TypeAutorisationPersonnel& AAutorisationPersonnel) {
  TXiAutorisationPersonnel* table = FBaseXiDRV->FAutorisationPersonnel;
  // Invalid references are refused before the caller's record or the table is changed.
  table->ExceptionSurReferencesInvalides_(&AAutorisationPersonnel);
  // Written into the caller's own record, not into a copy, so after the call the model carries the
  // Ident of the profile it was stored in.
  AAutorisationPersonnel.Ident = table->Get(ANumeroAutorisationPersonnel).Ident;
  table->ModifierCS(ANumeroAutorisationPersonnel, AAutorisationPersonnel);
  return nullptr;
}

IPtr<IResultat> TServiceAutorisationPersonnel::ModifierLibelle(uint32_t ANumeroAutorisationPersonnel,
                                                               const std::string& ALibelle) {
  ModifierStandard(ANumeroAutorisationPersonnel, [&](TypeAutorisationPersonnel& a) { a.Libelle = ALibelle; });
  return nullptr;
}

template <class F>
void TServiceAutorisationPersonnel::ModifierRubrique(uint32_t ANumero, TypeModeConnectionPersonnel AMode, F AChanger) {
  // The mode comes from the caller: an unknown one would index outside the two rubrics.
  if (static_cast<size_t>(AMode) > static_cast<size_t>(TypeModeConnectionPersonnel::MCP_Net))
    throw EListError(MsgArgumentHorsLimites);
  // Reached only with a mode inside the two rubrics. The whole profile is read, changed in a copy
  // and written back in one change, so several flags set by AChanger are stored together.
  TXiAutorisationPersonnel* table = FBaseXiDRV->FAutorisationPersonnel;
  TypeAutorisationPersonnel profil = table->Get(ANumero);
  // The second argument is an element of the first: both refer to the same local profile. Most
  // callers need only the rubric, while ModifierSaisieAutorisee passes the whole set on to the
  // table's initialiser.
  AChanger(profil.Autorisations, profil.Autorisations[AMode]);
  table->ModifierCS(ANumero, profil);
}

IPtr<IResultat> TServiceAutorisationPersonnel::ModifierSaisieAutorisee(uint32_t ANumeroAutorisationPersonnel,
                                                                       TypeModeConnectionPersonnel AModeConnection,
                                                                       bool ASaisieAutorisee) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeModeAutorisationPersonnel& modes, TypeRubriqueAutorisation& r) {
                     if (ASaisieAutorisee) {
                       // Set before the initialiser runs, so that it works on a set where this
                       // mode is already open.
                       r.SaisieAutorisee = true;
                       TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(modes, AModeConnection);
                     } else {
                       // Closing a mode resets its whole rubric, not just the flag. Opening it
                       // again goes through the initialiser and does not bring back the detailed
                       // rights it had before; the other mode's rubric keeps its values.
                       r = TypeRubriqueAutorisation{};
                     }
                   });
  return nullptr;
}

IPtr<IResultat> TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsence(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AAutoriserSaisieAbsence) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeModeAutorisationPersonnel&, TypeRubriqueAutorisation& r) {
                     r.AutAbsence.AutoriserSaisie_Absence = AAutoriserSaisieAbsence;
                     // Withdrawing absence entry also withdraws the three rights that depend on
                     // it, while granting it restores none. With reasons and meals allowed, a call
                     // with false and then one with true leaves absence entry true but reasons,
                     // meals and boarding all false.
                     if (!AAutoriserSaisieAbsence) {
                       r.AutAbsence.ModifierMotifs_Absence = false;
                       r.AutAbsence.AutoriserSaisie_AbsenceRepas = false;
                       r.AutAbsence.AutoriserSaisie_AbsenceInternat = false;
                     }
                   });
  return nullptr;
}

IPtr<IResultat> TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieFeuilleAppel) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeModeAutorisationPersonnel&, TypeRubriqueAutorisation& r) {
                     r.AutAbsence.AutoriserSaisie_FeuilleAppel = AAutoriserSaisieFeuilleAppel;
                     // Simplified entry has no meaning without the roll-call sheet, so it falls
                     // with it; allowing the sheet again does not turn it back on.
                     if (!AAutoriserSaisieFeuilleAppel) r.AutAbsence.SaisieSimplifiee_FeuilleAppel = false;
                   });
  return nullptr;
}

// Membre may be a dotted path inside the rubric: AutAbsence.AutoriserEnvoi_SMS expands to
// r.AutAbsence.AutoriserEnvoi_SMS = AValeur. The range check on the mode comes from
// ModifierRubrique.
#define NV_MODIFIER_RUBRIQUE(Methode, Membre)                                                                         \
  IPtr<IResultat> TServiceAutorisationPersonnel::Methode(uint32_t ANumeroAutorisationPersonnel,                       \
                                                         TypeModeConnectionPersonnel AModeConnection, bool AValeur) { \
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,                                                   \
                     [&](TypeModeAutorisationPersonnel&, TypeRubriqueAutorisation& r) { r.Membre = AValeur; });       \
    return nullptr;                                                                                                   \
  }
// These methods write their own flag and no other; the cascades between dependent flags are in the
// two hand-written methods above.
NV_MODIFIER_RUBRIQUE(ModifierAutAbsence_SaisieSimplifiee, AutAbsence.SaisieSimplifiee_FeuilleAppel)
NV_MODIFIER_RUBRIQUE(ModifierAutAbsence_ModifierMotifs, AutAbsence.ModifierMotifs_Absence)
NV_MODIFIER_RUBRIQUE(ModifierAutAbsence_ModifierAbsencesRepas, AutAbsence.AutoriserSaisie_AbsenceRepas)
NV_MODIFIER_RUBRIQUE(ModifierAutAbsence_ModifierAbsencesInternat, AutAbsence.AutoriserSaisie_AbsenceInternat)
NV_MODIFIER_RUBRIQUE(ModifierAutAbsence_AutoriserEnvoiCourrier, AutAbsence.AutoriserEnvoi_Courrier)
NV_MODIFIER_RUBRIQUE(ModifierAutAbsence_AutoriserEnvoiSMS, AutAbsence.AutoriserEnvoi_SMS)
NV_MODIFIER_RUBRIQUE(ModifierAutVieEtablissement_ConsulterActualites, AutVieEtablissement.ConsulterActualites)
NV_MODIFIER_RUBRIQUE(ModifierAutVieEtablissement_ConsulterMenus, AutVieEtablissement.ConsulterMenus)
NV_MODIFIER_RUBRIQUE(ModifierAutVieEtablissement_ConsulterAgenda, AutVieEtablissement.ConsulterAgenda)
#undef NV_MODIFIER_RUBRIQUE

// No transaction and no cascade: a profile still given to a staff member is refused by the table.
IPtr<IResultat> TServiceAutorisationPersonnel::Supprimer(uint32_t ANumeroAutorisationPersonnel) {
  TXiAutorisationPersonnel* table = FBaseXiDRV->FAutorisationPersonnel;
  VerifierSupprimable(table, ANumeroAutorisationPersonnel);
  table->DetruireCS(ANumeroAutorisationPersonnel);
  return nullptr;
}

// --- staff functions ----------------------------------------------------------------------------------

IPtr<IResultat> TServiceFonctionPersonnel::CreerSurModele(TypeFonctionPersonnel& AFonctionPersonnel,
                                                          uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AFonctionPersonnel);
  return nullptr;
}

IPtr<IResultat> TServiceFonctionPersonnel::Creer(const std::string& ANom, TypeGenreFonctionPersonnel AGenreFonction,
                                                 uint32_t& ANumeroCree) {
  // Both fields are filled in before the record is created, so the function never exists in the
  // table with a name and a default kind.
  ANumeroCree = CreerStandard([&](TypeFonctionPersonnel& f) {
    f.Nom = ANom;
    f.GenreFonction = AGenreFonction;
  });
  return nullptr;
}

IPtr<IResultat> TServiceFonctionPersonnel::ModifierNom(uint32_t ANumeroFonctionPersonnel, const std::string& ANom) {
  ModifierStandard(ANumeroFonctionPersonnel, [&](TypeFonctionPersonnel& f) { f.Nom = ANom; });
  return nullptr;
}

IPtr<IResultat> TServiceFonctionPersonnel::ModifierGenre(uint32_t ANumeroFonctionPersonnel,
                                                         TypeGenreFonctionPersonnel AGenreFonction) {
  ModifierStandard(ANumeroFonctionPersonnel, [&](TypeFonctionPersonnel& f) { f.GenreFonction = AGenreFonction; });
  return nullptr;
}

// No transaction and no cascade: a function still given to a staff member is refused by the table.
IPtr<IResultat> TServiceFonctionPersonnel::Supprimer(uint32_t ANumeroFonctionPersonnel) {
  TXiFonctionPersonnel* table = FBaseXiDRV->FFonctionPersonnel;
  VerifierSupprimable(table, ANumeroFonctionPersonnel);
  table->DetruireCS(ANumeroFonctionPersonnel);
  return nullptr;
}

// --- contracts ----------------------------------------------------------------------------------------

void TServiceContrat::CreerSurModele(TypeContrat& AContrat, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AContrat);
}

// The code keeps its first character (the field's capacity).
void TServiceContrat::Creer(const std::string& ACode, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeContrat& c) { c.Code = ACode; });
}

// Unlike the deletion of a profile or a function, this one first detaches the holders: product
// groups, then GEP groups, then GEP divisions are moved to the table's empty contract, and the
// contract is deleted last, all in one transaction.
void TServiceContrat::Supprimer(uint32_t ANumeroContrat) {
  TXiContrat* table = FBaseXiDRV->FContrat;
  VerifierSupprimable(table, ANumeroContrat);
  EnTransaction(CreerTransaction(false), [&] {
    TXi::VerifierReference(table, ANumeroContrat, false);
    // The number of the table's empty record, given to every holder in place of the contract being
    // deleted.
    const uint32_t vide = table->NumeroArticleVide();
    // Asks each bulk change to cancel on an error instead of carrying on with the remaining
    // holders, as a partial detachment would leave references to the contract.
    constexpr TypeOptionOperationTableau annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
    // varies: a shared base alone has no product groups; a product's base has.
    if (TBaseXiZYV* produit = ConversionDynamique<TBaseXiZYV>(static_cast<TBaseXi*>(FBaseXiDRV))) {
      const TCardinalDynArray groupes = produit->FGroupe->NumerosArticlesDeContratNumero(ANumeroContrat);
      // The service is looked up only when there is something to move, so a contract without
      // groups does not need the group service in the list.
      if (!groupes.empty())
        ServiceDeListe<IServiceGroupe>(ListeProxies())->ModifierContratTableau(groupes, vide, annuler);
    }
    // Outside the test on the product's base: GEP groups and divisions belong to the shared base
    // and are handled in both cases.
    const TCardinalDynArray groupesGEP = FBaseXiDRV->FGroupeGEP->NumerosArticlesDeContratNumero(ANumeroContrat);
    if (!groupesGEP.empty())
      ServiceDeListe<IServiceGroupeGEP>(ListeProxies())->ModifierContratTableau(groupesGEP, vide, annuler);
    const TCardinalDynArray divisions = FBaseXiDRV->FDivisionGEP->NumerosArticlesDeContratNumero(ANumeroContrat);
    if (!divisions.empty())
      ServiceDeListe<IServiceDivisionGEP>(ListeProxies())->ModifierContratTableau(divisions, vide, annuler);
    // Must stay after the three replacements, which clear the references found to this contract.
    table->DetruireCS(ANumeroContrat);
  });
}

}  // namespace nv
