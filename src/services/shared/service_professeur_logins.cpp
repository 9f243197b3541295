// The teacher service's logins, passwords and connection tracking (service_professeur.h).
//
// A teacher's four logins are records of the login table that the teacher record points to; every change
// of one goes through the login service (`IServiceAuthentifiant`), which takes the enciphered login and
// password as their hexadecimal texts. Clear logins and passwords are enciphered here, as soon as they
// arrive, and never leave this file but enciphered: no message, log or trace carries them.
//
// Invariants:
// - A teacher without a live login of the genre a method needs is refused with
//   TResultatBaseModificationImpossible before anything changes; only the CAS login is created on demand.
// - A password being set is kept whole or refused (EMotDePasseTropLong), never cut; a random password
//   is never longer than its stored form holds, whatever size the caller asks.
// - The failed-attempt counters stop at 65535 rather than wrap to 0, which would hide the failures.
// - "Now", for the age of a failed attempt, is the clock of the base's login table, so that the dates of
//   the password changes and of the attempts read the same clock (tests set it).
//
// Threads: the main thread, one call at a time.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/encodage.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/nouveau_mot_de_passe.h"
#include "model/params/requetes_authentifiant.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_professeur.h"
#include "services/shared/http_chaine.h"
#include "services/shared/service_professeur.h"

namespace nv {

namespace {

using G = TypeGenreAuthentifiant;

// The web parameters begin with the date of the last connection, on this many characters.
constexpr size_t LongueurDateConnexion = 19;
// The day counters of the failed attempts (C[0] today ... C[9] nine days ago), then the counter since
// the last password change.
constexpr size_t JoursTentatives = 10;
constexpr size_t IndiceDepuisChangement = 10;
static_assert(IndiceDepuisChangement < NombreTentativesConnexionCompte);

IPtr<IServiceAuthentifiant> ServiceAuthentifiant(TListeProxiesServicesInvocables* AListe) {
  IPtr<IServiceAuthentifiant> service;
  GetService(AListe, service);
  return service;
}

// The login record ANumero must be live.
void ExigerLogin(TXiAuthentifiant* ATable, uint32_t ANumero) {
  if (!ATable->Existe(ANumero)) DeclencherModificationImpossible(ATable);
}

// A random password of the size asked, cut to what the stored form holds (a longer one would be cut by
// the enciphering anyway; an unbounded size would only exhaust the server).
TypeMotDePasseCrypte MotDePasseAleatoireBorne(uint32_t ATaille) {
  const auto taille = static_cast<int32_t>(std::min<uint32_t>(ATaille, LongueurMaxMotDePasseCrypte));
  return TRequetesAuthentifiant::MotdePasseAleatoire(taille);
}

// A counter plus one, held at its maximum.
uint16_t PlusUn(uint16_t ACompteur) {
  return ACompteur == std::numeric_limits<uint16_t>::max() ? ACompteur : static_cast<uint16_t>(ACompteur + 1);
}

// The whole number of days between two dates, either way; 10 (every day counter cleared) for 10 or more
// and for anything that is no finite span.
size_t JoursEntre(TDateTime A, TDateTime B) {
  const double ecart = std::fabs(A - B);
  if (!(ecart < static_cast<double>(JoursTentatives))) return JoursTentatives;
  return static_cast<size_t>(ecart);
}

// The login of the field AChamp of the teacher ANumero gets the login ALogin() computes (read only once
// the teacher and its login are known). No transaction of its own.
template <class F>
void ModifierLoginDeChamp(TBaseXiDrv& ABase, TListeProxiesServicesInvocables* AListe, uint32_t ANumero,
                          uint32_t TypeProfesseur::*AChamp, F ALogin) {
  const TypeProfesseur professeur = ABase.FProfesseur->Get(ANumero);
  const uint32_t login = professeur.*AChamp;
  ExigerLogin(ABase.FAuthentifiant, login);
  ServiceAuthentifiant(AListe)->ModifierLoginEnHexa(login, LoginCrypteVersHexa(ALogin()));
}

// The school-base password of the teacher ANumero, in the transaction given (committed or rolled back).
void ModifierMotDePasseEcole(TBaseXiDrv& ABase, TListeProxiesServicesInvocables* AListe,
                             const IPtr<ITransactionBase>& ATransaction, uint32_t ANumero,
                             const TypeMotDePasseCrypte& AMotDePasse, bool AMasquer) {
  EnTransaction(ATransaction, [&] {
    const uint32_t login = ABase.FProfesseur->Get(ANumero).NumeroAuthentifiant;
    ExigerLogin(ABase.FAuthentifiant, login);
    IPtr<IServiceAuthentifiant> service = ServiceAuthentifiant(AListe);
    service->ModifierMotDePasseEnHexa(login, MotDePasseCrypteVersHexa(AMotDePasse));
    service->ModifierMasquerMotDePasse(login, AMasquer);
  });
}

}  // namespace

// --- logins of the school base and of the ENT portal ----------------------------------------------------

void TServiceProfesseur::ModifierLoginInternet(uint32_t ANumeroProfesseur, const std::string& ALogin) {
  ModifierLoginDeChamp(*FBaseXiDRV, ListeProxies(), ANumeroProfesseur, &TypeProfesseur::NumeroAuthentifiant,
                       [&] { return LoginCrypteDe(ALogin); });
}

void TServiceProfesseur::ModifierLoginInternetSelonMode(uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeLogin) {
  ModifierLoginDeChamp(*FBaseXiDRV, ListeProxies(), ANumeroProfesseur, &TypeProfesseur::NumeroAuthentifiant, [&] {
    return FBaseXiDRV->FRequetesAuthentifiant->LoginSelonModeDeGenreProfesseurNumero(ANumeroProfesseur, AModeLogin,
                                                                                     G::GAut_Dravon);
  });
}

void TServiceProfesseur::ModifierLoginENT(uint32_t ANumeroProfesseur, const std::string& ALogin) {
  ModifierLoginDeChamp(*FBaseXiDRV, ListeProxies(), ANumeroProfesseur, &TypeProfesseur::NumeroAuthentifiantENT,
                       [&] { return LoginCrypteDe(ALogin); });
}

void TServiceProfesseur::ModifierLoginENTSelonMode(uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeLogin) {
  ModifierLoginDeChamp(*FBaseXiDRV, ListeProxies(), ANumeroProfesseur, &TypeProfesseur::NumeroAuthentifiantENT, [&] {
    return FBaseXiDRV->FRequetesAuthentifiant->LoginSelonModeDeGenreProfesseurNumero(ANumeroProfesseur, AModeLogin,
                                                                                     G::GAut_ENT);
  });
}

// --- the school-base password ---------------------------------------------------------------------------

void TServiceProfesseur::ModifierMotDePasseInternet(uint32_t ANumeroProfesseur, const std::string& AMotDePasseInternet,
                                                    bool AMasquerLeMot) {
  FBaseXiDRV->FProfesseur->Get(ANumeroProfesseur);
  const TypeMotDePasseCrypte motDePasse = NouveauMotDePasseCrypte(AMotDePasseInternet);
  ModifierMotDePasseEcole(*FBaseXiDRV, ListeProxies(), CreerTransaction(false), ANumeroProfesseur, motDePasse,
                          AMasquerLeMot);
}

// The text is enciphered once, before the first element: the clear text goes no further.
IPtr<IResultat> TServiceProfesseur::ModifierMotDePasseInternetTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                      const std::string& AMotDePasseInternet,
                                                                      bool AMasquerLeMot,
                                                                      TypeOptionOperationTableau AOption) {
  const TypeMotDePasseCrypte motDePasse = NouveauMotDePasseCrypte(AMotDePasseInternet);
  IPtr<IProgression> progression = ObtenirProgression();
  int32_t position = 0;
  IPtr<IResultat> resultat =
      TableauStandard(TypeOperationTableau::Modification, ATableauProfesseurs, AOption, [&](uint32_t n) {
        AvancerProgression(progression, ++position, static_cast<int32_t>(ATableauProfesseurs.size()));
        FBaseXiDRV->FProfesseur->Get(n);
        ModifierMotDePasseEcole(*FBaseXiDRV, ListeProxies(), CreerTransaction(false), n, motDePasse, AMasquerLeMot);
        return IPtr<IResultat>();
      });
  TerminerProgression(progression);
  return resultat;
}

void TServiceProfesseur::ModifierAleatoirementMotDePasseInternet(uint32_t ANumeroProfesseur, bool AMasquerLeMot,
                                                                 uint32_t ATailleMotDePasse) {
  FBaseXiDRV->FProfesseur->Get(ANumeroProfesseur);
  ModifierMotDePasseEcole(*FBaseXiDRV, ListeProxies(), CreerTransaction(false), ANumeroProfesseur,
                          MotDePasseAleatoireBorne(ATailleMotDePasse), AMasquerLeMot);
}

IPtr<IResultat> TServiceProfesseur::ModifierAleatoirementMotDePasseInternetTableau(
    const TCardinalDynArray& ATableauProfesseurs, bool AMasquerLeMot, uint32_t ATailleMotDePasse,
    TypeOptionOperationTableau AOption) {
  IPtr<IProgression> progression = ObtenirProgression();
  int32_t position = 0;
  IPtr<IResultat> resultat =
      TableauStandard(TypeOperationTableau::Modification, ATableauProfesseurs, AOption, [&](uint32_t n) {
        AvancerProgression(progression, ++position, static_cast<int32_t>(ATableauProfesseurs.size()));
        ModifierAleatoirementMotDePasseInternet(n, AMasquerLeMot, ATailleMotDePasse);
        return IPtr<IResultat>();
      });
  TerminerProgression(progression);
  return resultat;
}

// The whole login record replaced through the login service (its ident kept); a new password date also
// clears the count of failures since the last change.
void TServiceProfesseur::ModifierAuthentifiant(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiant,
                                               bool AActualiserDate) {
  EnTransaction(CreerTransaction(false), [&] {
    TXiProfesseur* table = FBaseXiDRV->FProfesseur;
    TypeProfesseur professeur = table->Get(ANumeroProfesseur);
    ExigerLogin(FBaseXiDRV->FAuthentifiant, professeur.NumeroAuthentifiant);
    ServiceAuthentifiant(ListeProxies())->Modifier(professeur.NumeroAuthentifiant, AAuthentifiant, AActualiserDate);
    if (AActualiserDate) {
      professeur.TentativeConnexionCompteAvecEchec[IndiceDepuisChangement] = 0;
      table->ModifierCS(ANumeroProfesseur, professeur);
    }
  });
}

// --- the marks tool's password (already an enciphered password's hexadecimal text) ----------------------

void TServiceProfesseur::ModifierMotDePasseVestrel(uint32_t ANumeroProfesseur, const std::string& AMotDePasse,
                                                   bool AMasquerLeMot) {
  const uint32_t login = FBaseXiDRV->FProfesseur->Get(ANumeroProfesseur).NumeroAuthentifiantVestrel;
  ExigerLogin(FBaseXiDRV->FAuthentifiant, login);
  EnTransaction(CreerTransaction(false), [&] {
    IPtr<IServiceAuthentifiant> service = ServiceAuthentifiant(ListeProxies());
    service->ModifierMotDePasseEnHexa(login, AMotDePasse);
    service->ModifierMasquerMotDePasse(login, AMasquerLeMot);
  });
}

IPtr<IResultat> TServiceProfesseur::InitialiserMotDePasseVestrelTableau(const TCardinalDynArray& ATableauProfesseurs) {
  return ModifierMotDePasseVestrelTableau(ATableauProfesseurs, MotDePasseCrypteVersHexa(MotDePasseCrypteDe("")),
                                          TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

IPtr<IResultat> TServiceProfesseur::ModifierMotDePasseVestrelTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                     const std::string& AMotDePasse,
                                                                     TypeOptionOperationTableau AOption) {
  IPtr<IProgression> progression = ObtenirProgression();
  int32_t position = 0;
  IPtr<IResultat> resultat =
      TableauStandard(TypeOperationTableau::Modification, ATableauProfesseurs, AOption, [&](uint32_t n) {
        AvancerProgression(progression, ++position, static_cast<int32_t>(ATableauProfesseurs.size()));
        ModifierMotDePasseVestrel(n, AMotDePasse, false);
        return IPtr<IResultat>();
      });
  TerminerProgression(progression);
  return resultat;
}

// One password drawn per teacher.
IPtr<IResultat> TServiceProfesseur::AffecterMotDePasseVestrelAleatoireTableau(
    const TCardinalDynArray& ATableauProfesseurs, uint32_t ATailleMotDePasse, TypeOptionOperationTableau AOption) {
  IPtr<IProgression> progression = ObtenirProgression();
  int32_t position = 0;
  IPtr<IResultat> resultat =
      TableauStandard(TypeOperationTableau::Modification, ATableauProfesseurs, AOption, [&](uint32_t n) {
        AvancerProgression(progression, ++position, static_cast<int32_t>(ATableauProfesseurs.size()));
        ModifierMotDePasseVestrel(n, MotDePasseCrypteVersHexa(MotDePasseAleatoireBorne(ATailleMotDePasse)), false);
        return IPtr<IResultat>();
      });
  TerminerProgression(progression);
  return resultat;
}

// --- the CAS login, created on demand; an initial login of any genre ------------------------------------

void TServiceProfesseur::ModifierLoginCAS(uint32_t ANumeroProfesseur, const std::string& ALoginCAS) {
  TXiProfesseur* table = FBaseXiDRV->FProfesseur;
  VerifierModifiable(table, ANumeroProfesseur);
  const TypeLoginCrypte loginCAS = LoginCrypteDe(ALoginCAS);
  EnTransaction(CreerTransaction(false), [&] {
    TypeProfesseur professeur = table->Get(ANumeroProfesseur);
    TXiAuthentifiant* authentifiants = FBaseXiDRV->FAuthentifiant;
    IPtr<IServiceAuthentifiant> service = ServiceAuthentifiant(ListeProxies());
    if (authentifiants->Existe(professeur.NumeroAuthentifiantCAS)) {
      service->ModifierLoginEnHexa(professeur.NumeroAuthentifiantCAS, LoginCrypteVersHexa(loginCAS));
      return;
    }
    TypeAuthentifiant login{};
    authentifiants->InitialiserArticle(login);
    login.GenreAuthentifiant = G::GAut_CAS;
    login.GenreConnexion = TypeGenreConnexion::GConnex_PersonnelProfs;
    login.Login = loginCAS;
    uint32_t numero = 0;
    service->Creer(login, numero);
    professeur.NumeroAuthentifiantCAS = numero;
    table->ModifierCS(ANumeroProfesseur, professeur);
  });
}

// Always a new login record: a former one of the genre stays in the login table without a teacher.
void TServiceProfesseur::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur,
                                                             TypeGenreAuthentifiant AGenreAuthentifiant) {
  // The genre comes from the caller: an unknown one names no field of the teacher.
  if (static_cast<size_t>(AGenreAuthentifiant) > static_cast<size_t>(G::GAut_Vestrel))
    throw EListError(MsgArgumentHorsLimites);
  EnTransaction(CreerTransaction(false), [&] {
    TXiProfesseur* table = FBaseXiDRV->FProfesseur;
    TypeProfesseur professeur = table->Get(ANumeroProfesseur);
    CreerAuthentifiantInitialDeGenre(professeur, AGenreAuthentifiant);
    table->ModifierCS(ANumeroProfesseur, professeur);
  });
}

// --- connection tracking ------------------------------------------------------------------------------

void TServiceProfesseur::ModifierParametresInternet(uint32_t ANumeroProfesseur,
                                                    const std::string& AParametresInternet) {
  TXiProfesseur* table = FBaseXiDRV->FProfesseur;
  TypeProfesseur professeur = table->Get(ANumeroProfesseur);
  professeur.ParametresInternet = AParametresInternet;
  table->ModifierCS(ANumeroProfesseur, professeur);
}

void TServiceProfesseur::ModifierDateDerniereModificationMotDePasseInternetProfesseur(
    uint32_t ANumeroProfesseur, TDateTime ADateDerniereModificationMotDePasse) {
  EnTransaction(CreerTransaction(false), [&] {
    TXiProfesseur* table = FBaseXiDRV->FProfesseur;
    TypeProfesseur professeur = table->Get(ANumeroProfesseur);
    ServiceAuthentifiant(ListeProxies())
        ->ModifierDateModifMDP(professeur.NumeroAuthentifiant, ADateDerniereModificationMotDePasse);
    professeur.TentativeConnexionCompteAvecEchec[IndiceDepuisChangement] = 0;
    table->ModifierCS(ANumeroProfesseur, professeur);
  });
}

// The date (and time, unless midnight) replaces the first 19 characters of the web parameters, blanks
// completing it; the rest of the parameters is kept.
void TServiceProfesseur::ModifierDateDerniereConnexionInternet(uint32_t ANumeroProfesseur, TDateTime ADate) {
  const TypeProfesseur professeur = FBaseXiDRV->FProfesseur->Get(ANumeroProfesseur);
  std::string texte = _THttpChaine::TDateTimeToString(ADate, true);
  if (texte.size() < LongueurDateConnexion) texte.append(LongueurDateConnexion - texte.size(), ' ');
  const std::u16string stocke = Utf8VersUtf16(professeur.ParametresInternet.VersChaine());
  if (stocke.size() > LongueurDateConnexion) texte += Utf16VersUtf8(stocke.substr(LongueurDateConnexion));
  ModifierParametresInternet(ANumeroProfesseur, texte);
}

// The day counters move by the days elapsed since the attempt's date, today's counts it; the counter
// since the last password change counts it too. No check and no transaction of its own.
void TServiceProfesseur::ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur(
    uint32_t ANumeroProfesseur, TDateTime ADateDerniereTentative) {
  const size_t jours = JoursEntre(FBaseXiDRV->FAuthentifiant->Maintenant(), ADateDerniereTentative);
  TXiProfesseur* table = FBaseXiDRV->FProfesseur;
  TypeProfesseur professeur = table->Get(ANumeroProfesseur);
  TypeTableauTentativeConnexionCompte& c = professeur.TentativeConnexionCompteAvecEchec;
  if (jours >= JoursTentatives) {
    std::fill(c, c + JoursTentatives, uint16_t{0});
  } else if (jours > 0) {
    for (size_t k = JoursTentatives - 1; k >= jours; --k) c[k] = c[k - jours];
    std::fill(c, c + jours, uint16_t{0});
  }
  c[0] = PlusUn(c[0]);
  c[IndiceDepuisChangement] = PlusUn(c[IndiceDepuisChangement]);
  professeur.DateDerniereTentativeAuthentification = ADateDerniereTentative;
  table->ModifierCS(ANumeroProfesseur, professeur);
}

}  // namespace nv
