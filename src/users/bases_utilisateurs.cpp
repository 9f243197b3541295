// The user bases of the process and who is logged in on each (see bases_utilisateurs.h).
#include "users/bases_utilisateurs.h"

#include <utility>

#include "app/application_client_serveur.h"
#include "app/gestion_base_utilisateurs.h"
#include "core/extensions.h"
#include "kernel/identifiants_cryptes.h"
#include "users/instanciateur_base_utilisateurs.h"

namespace nv {

namespace {

// The login of the supervisor when the users file has none (a fictive login reads empty anyway).
inline constexpr const char* LoginSuperviseurParDefaut = "SPR";

// The set of user bases: the five slots and the default logged-in user used while the application
// has no user base.
struct TEtatBasesUtilisateurs {
  std::array<TBaseUtilisateur*, NbBasesUtilisateurs> FTabBaseUtilisateur{};  // owned
  TInfoUtilisateurLogue* FInfoParDefaut = nullptr;                           // owned, made on demand

  ~TEtatBasesUtilisateurs() {
    for (uint32_t ix = 0; ix < NbBasesUtilisateurs; ++ix) {
      TBaseUtilisateur* base = std::exchange(FTabBaseUtilisateur[ix], nullptr);
      if (base) base->Free();
    }
    Liberer(FInfoParDefaut);
  }
};

TEtatBasesUtilisateurs* GBasesUtilisateurs = nullptr;

TEtatBasesUtilisateurs& Etat() {
  if (!GBasesUtilisateurs) {
    GBasesUtilisateurs = new TEtatBasesUtilisateurs;
    TClasseFinalisable::AjouterClasse<TBasesUtilisateurs>();
    TLiberationBasesUtilisateurs::SetLiberateur(&TBasesUtilisateurs::Liberer);
  }
  return *GBasesUtilisateurs;
}

uint32_t Slot(uint32_t AIxBase) { return AIxBase < NbBasesUtilisateurs ? AIxBase : IxBaseUtilisateurPartagee; }

TInfoUtilisateurLogue* InfoParDefaut() {
  TEtatBasesUtilisateurs& etat = Etat();
  if (auto* application =
          // varies: the shared slot holds whichever users base the program registered
      dynamic_cast<TBaseUtilisateurDApplication*>(etat.FTabBaseUtilisateur[IxBaseUtilisateurPartagee]))
    if (TInfoUtilisateurLogue* info = application->InfoUtilisateurLogueParDefaut()) return info;
  if (!etat.FInfoParDefaut) etat.FInfoParDefaut = Creer<TInfoUtilisateurLogue>(nullptr, eRIL_Fictif);
  return etat.FInfoParDefaut;
}

TXiUtilisateur* TableUtilisateurs() {
  TBaseXiUtilisateurs* base = TBasesUtilisateurs::BaseXiUtilisateurs();
  return base ? base->FXiUtilisateur : nullptr;
}

uint32_t LireUtilisateur(TXiUtilisateur* ATable, uint32_t ANumero, TypeUtilisateur& AUtilisateur) {
  if (!ATable || ANumero == 0 || !ATable->TryGet(ANumero, AUtilisateur)) {
    AUtilisateur = {};
    return 0;
  }
  return ANumero;
}

// The user of a built-in kind: the number the table remembers, else the first article of the kind.
uint32_t UtilisateurDuGenre(TypeGenreUtilisateur AGenre, TypeUtilisateur& AUtilisateur) {
  TXiUtilisateur* table = TableUtilisateurs();
  if (!table) return LireUtilisateur(nullptr, 0, AUtilisateur);
  const uint32_t retenu = AGenre == GU_SuperUtilisateur ? table->NumeroSuperviseur() : table->NumeroInvite();
  if (LireUtilisateur(table, retenu, AUtilisateur) != 0 && AUtilisateur.GenreUtilisateur == AGenre) return retenu;
  TypeUtilisateur masque{};
  masque.GenreUtilisateur = AGenre;
  const uint32_t numero = table->FIndexParGenre ? table->FIndexParGenre->TrouverNumero(masque) : 0;
  return LireUtilisateur(table, numero, AUtilisateur);
}

}  // namespace

// ---- logged-in user ---------------------------------------------------------------------------------

TInfoUtilisateurLogue::TInfoUtilisateurLogue(TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos)
    : TObjetInterfacable(false),
      FInfosLoginUtilisateur(AInfos),
      FIxBaseUtilisateurPorteuse(ABase ? ABase->IxBase() : IxBaseUtilisateurPartagee) {}

TInfoUtilisateurLogue::TInfoUtilisateurLogue(TBaseUtilisateur* ABase, TypeRemplissageInfosLogin ARemplissage)
    : TObjetInterfacable(false), FIxBaseUtilisateurPorteuse(ABase ? ABase->IxBase() : IxBaseUtilisateurPartagee) {
  RemplirInfosParDefaut(ARemplissage, FInfosLoginUtilisateur, ABase);
}

bool TInfoUtilisateurLogue::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInfoUtilisateurLogue>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TInfoUtilisateurLogue::RemplirInfosParDefaut(TypeRemplissageInfosLogin ARemplissage,
                                                  TypeInfosLoginUtilisateur& AInfos, TBaseUtilisateur*) {
  AInfos = {};
  AInfos.ConnexionLocale = ARemplissage != eRIL_DistantAdmin;
  if (ARemplissage == eRIL_Fictif) {
    ChaineVersLoginCrypte(AInfos.Login, std::string());
  } else {
    TypeUtilisateur superviseur;
    if (TBasesUtilisateurs::UtilisateurSPR(superviseur) != 0)
      AInfos.Login = superviseur.LoginUtilisateur;
    else
      ChaineVersLoginCrypte(AInfos.Login, LoginSuperviseurParDefaut);
  }
  ChaineVersMotDePasseCrypte(AInfos.MotDePasse, std::string());
  ChaineVersLoginCrypte(AInfos.LoginEtendu, std::string());
  ChaineVersMotDePasseCrypte(AInfos.MotDePasseEtendu, std::string());
  AInfos.StatutDemande = DemandeModif;
  AInfos.ModeDeLogin = ModeAdministrateur;
  AInfos.ConnexionObtenue = NonAutorise;
  AInfos.NumeroAccesBaseConsult = -1;
}

TypeClasseInfoUtilisateurLogue TInfoUtilisateurLogue::ClasseDeBase() {
  return [](TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos) {
    return Creer<TInfoUtilisateurLogue>(ABase, AInfos);
  };
}

TInfoUtilisateurLogue* TInfoUtilisateurLogue::AddLoginTo(const TypeClasseInfoUtilisateurLogue& AClasse,
                                                         const TypeInfosLoginUtilisateur& AInfos,
                                                         TBaseUtilisateur* ABase) {
  TInfoUtilisateurLogue* info = AClasse ? AClasse(ABase, AInfos) : Creer<TInfoUtilisateurLogue>(ABase, AInfos);
  if (ABase) {
    info->AddTo(ABase);
  } else {
    // Nobody would own it: it is announced and stays the caller's.
    info->SignalerLogin();
  }
  return info;
}

TInfoUtilisateurLogue* TInfoUtilisateurLogue::AddLoginTo(const TypeClasseInfoUtilisateurLogue& AClasse,
                                                         TypeRemplissageInfosLogin ARemplissage,
                                                         TBaseUtilisateur* ABase,
                                                         TypeStatutConnection AConnexionObtenue) {
  TypeInfosLoginUtilisateur infos;
  RemplirInfosParDefaut(ARemplissage, infos, ABase);
  infos.ConnexionObtenue = AConnexionObtenue;
  return AddLoginTo(AClasse, infos, ABase);
}

bool TInfoUtilisateurLogue::AddTo(TBaseUtilisateur* ABase) {
  ABase->RemplacerInfoUtilisateurLogue(this);
  FIxBaseUtilisateurPorteuse = ABase->IxBase();
  SignalerLogin();
  return true;
}

void TInfoUtilisateurLogue::SignalerLogin() { FConnexionObtenueAvantBascule = FInfosLoginUtilisateur.ConnexionObtenue; }

void TInfoUtilisateurLogue::BasculeConsult(bool AbModification) {
  TypeStatutConnection& statut = FInfosLoginUtilisateur.ConnexionObtenue;
  if (AbModification && statut == AutoriseConsult) {
    statut = FConnexionObtenueAvantBascule;
  } else if (!AbModification && statut != AutoriseConsult) {
    FConnexionObtenueAvantBascule = statut;
    statut = AutoriseConsult;
  }
}

void TInfoUtilisateurLogue::LoginInit() {
  FInfosLoginUtilisateur.ConnexionObtenue = NonAutorise;
  FInfosLoginUtilisateur.IdentProfesseur = 0;
  FInfosLoginUtilisateur.NumeroProfesseur = 0;
}

bool TInfoUtilisateurLogue::LoginTry() {
  LoginInit();
  return true;
}

const TypeLoginCrypte& TInfoUtilisateurLogue::LoginUtilisateurConnecte() const {
  return IsEnseignant() ? FInfosLoginUtilisateur.LoginEtendu : FInfosLoginUtilisateur.Login;
}

bool TInfoUtilisateurLogue::IsSuperUtilisateur() const {
  TypeUtilisateur utilisateur;
  return TBasesUtilisateurs::UtilisateurParLogin(LoginUtilisateurConnecte(), utilisateur) != 0 &&
         TXiUtilisateur::EstSuperUtilisateur(utilisateur);
}

bool TInfoUtilisateurLogue::IsSurBasePartagee() const {
  TBaseUtilisateur* base =
      GBasesUtilisateurs ? GBasesUtilisateurs->FTabBaseUtilisateur[Slot(FIxBaseUtilisateurPorteuse)] : nullptr;
  return base && base->Partagee();
}

bool TInfoUtilisateurLogue::Reussi() const {
  return FInfosLoginUtilisateur.ConnexionObtenue != NonAutorise &&
         !LoginCrypteVersChaine(LoginUtilisateurConnecte()).empty();
}

bool TInfoUtilisateurLogue::GetGroupeUtilisateursUtilisateurConnecte(uint32_t ANumeroProfilServeur,
                                                                     TypeGroupeUtilisateurs& AGroupe) const {
  AGroupe = {};
  if (!Reussi()) return false;
  TBaseXiUtilisateurs* base = TBasesUtilisateurs::BaseXiUtilisateurs();
  if (!base || !base->FXiAffectationUtilisateur) return false;
  const uint32_t utilisateur = TBasesUtilisateurs::UtilisateurParLogin(FInfosLoginUtilisateur.Login);
  if (utilisateur == 0) return false;
  return base->FXiAffectationUtilisateur->GroupeDeLUtilisateurPourLeProfil(utilisateur, ANumeroProfilServeur,
                                                                           AGroupe) != 0;
}

// ---- user bases -------------------------------------------------------------------------------------

TBaseUtilisateur::TBaseUtilisateur(uint32_t AIxBase, TypeClasseInfoUtilisateurLogue AClasse)
    : TObjetInterfacable(false),
      FIxBase(AIxBase),
      FClasse(AClasse ? std::move(AClasse) : TInfoUtilisateurLogue::ClasseDeBase()) {}

TBaseUtilisateur::~TBaseUtilisateur() { Liberer(FInfoUtilisateurLogue); }

TInfoUtilisateurLogue* TBaseUtilisateur::GetInfoUtilisateurLogue() const {
  return FInfoUtilisateurLogue ? FInfoUtilisateurLogue : InfoParDefaut();
}

TypeLoginCrypte TBaseUtilisateur::GetLoginUtilisateur() const {
  return GetInfoUtilisateurLogue()->LoginUtilisateurConnecte();
}

TypeStatutConnection TBaseUtilisateur::LoginDirectLocal(const TypeLoginCrypte& ALoginUtilisateur,
                                                        bool AEnConsultation) {
  if (TBasesUtilisateurs::UtilisateurParLogin(ALoginUtilisateur) == 0) return NonAutorise;
  return AEnConsultation ? AutoriseConsult : AutoriseModif;
}

TInfoUtilisateurLogue* TBaseUtilisateur::LoginDirectSPRAppli(bool) { return InfoParDefaut(); }

TInfoUtilisateurLogue* TBaseUtilisateur::LoginDialogSPR(bool, const std::string&, bool) { return InfoParDefaut(); }

TInfoUtilisateurLogue* TBaseUtilisateur::LoginLocalBase(const std::string&) { return InfoParDefaut(); }

void TBaseUtilisateur::RemplacerInfoUtilisateurLogue(TInfoUtilisateurLogue* AInfo) {
  if (AInfo == FInfoUtilisateurLogue) return;
  TInfoUtilisateurLogue* ancien = std::exchange(FInfoUtilisateurLogue, AInfo);
  if (ancien) ancien->Free();
}

TInfoUtilisateurLogue* TBaseUtilisateur::AjouterLoginSuperviseur(TypeStatutConnection AStatut) {
  if (AStatut == NonAutorise) return TInfoUtilisateurLogue::AddLoginTo(FClasse, eRIL_Fictif, this, NonAutorise);
  return TInfoUtilisateurLogue::AddLoginTo(FClasse, eRIL_LocalAdmin, this, AStatut);
}

TInfoUtilisateurLogue* TBaseUtilisateur::FinLoginDialogSPR(bool AVerifMDPSeulement, TypeStatutConnection AStatut) {
  if (!AVerifMDPSeulement) return AjouterLoginSuperviseur(AStatut);
  return AStatut == NonAutorise ? InfoParDefaut() : FInfoUtilisateurLogue;
}

TBaseUtilisateurDApplication::TBaseUtilisateurDApplication(TypeClasseInfoUtilisateurLogue AClasse)
    : TBaseUtilisateur(IxBaseUtilisateurPartagee, std::move(AClasse)) {
  TypeInfosLoginUtilisateur infos;
  TInfoUtilisateurLogue::RemplirInfosParDefaut(eRIL_Fictif, infos, nullptr);
  FInfoUtilisateurLogueParDefaut = FClasse(nullptr, infos);
}

TBaseUtilisateurDApplication::~TBaseUtilisateurDApplication() { Liberer(FInfoUtilisateurLogueParDefaut); }

// ---- the set ------------------------------------------------------------------------------------------

bool TBasesUtilisateurs::Enregistrer(TBaseUtilisateur* ABase) {
  if (!ABase) return false;
  if (ABase->IxBase() >= NbBasesUtilisateurs) {
    ABase->Free();
    return false;
  }
  TBaseUtilisateur* ancien = std::exchange(Etat().FTabBaseUtilisateur[ABase->IxBase()], ABase);
  if (ancien && ancien != ABase) ancien->Free();
  return true;
}

void TBasesUtilisateurs::Retirer(uint32_t AIxBase) {
  if (!GBasesUtilisateurs || AIxBase >= NbBasesUtilisateurs) return;
  auto& tab = GBasesUtilisateurs->FTabBaseUtilisateur;
  TBaseUtilisateur* base = tab[AIxBase];
  if (!base) return;
  // Its own login goes first, then the login left in force is announced again.
  base->RemplacerInfoUtilisateurLogue(nullptr);
  if (AIxBase < IxBaseUtilisateurPartagee) {
    TInfoUtilisateurLogue* reste =
        AIxBase > 0 && tab[0] ? tab[0]->GetInfoUtilisateurLogue() : GetInfoUtilisateurLogue(IxBaseUtilisateurPartagee);
    reste->SignalerLogin();
  }
  tab[AIxBase] = nullptr;
  base->Free();
}

TBaseUtilisateur* TBasesUtilisateurs::Base(uint32_t AIxBase) {
  return GBasesUtilisateurs ? GBasesUtilisateurs->FTabBaseUtilisateur[Slot(AIxBase)] : nullptr;
}

TInfoUtilisateurLogue* TBasesUtilisateurs::InfoUtilisateurLogueParDefaut() { return InfoParDefaut(); }

TInfoUtilisateurLogue* TBasesUtilisateurs::GetInfoUtilisateurLogue(uint32_t AIxBaseUtilisateur) {
  TBaseUtilisateur* base = Base(AIxBaseUtilisateur);
  return base ? base->GetInfoUtilisateurLogue() : InfoParDefaut();
}

TypeLoginCrypte TBasesUtilisateurs::GetLoginUtilisateur(uint32_t AIxBaseUtilisateur) {
  return GetInfoUtilisateurLogue(AIxBaseUtilisateur)->LoginUtilisateurConnecte();
}

TInfoUtilisateurLogue* TBasesUtilisateurs::LoginDirectSPRAppli(bool AEnConsultation) {
  TBaseUtilisateur* base = Base(IxBaseUtilisateurPartagee);
  return base ? base->LoginDirectSPRAppli(AEnConsultation) : InfoParDefaut();
}

TInfoUtilisateurLogue* TBasesUtilisateurs::LoginDialogSPR(bool AVerifMDPSeulement, const std::string& AStrMessage,
                                                          uint32_t AIxBaseUtilisateur, bool ASilencieuxEtPasse) {
  TBaseUtilisateur* base = Base(AIxBaseUtilisateur);
  return base ? base->LoginDialogSPR(AVerifMDPSeulement, AStrMessage, ASilencieuxEtPasse) : InfoParDefaut();
}

TInfoUtilisateurLogue* TBasesUtilisateurs::LoginLocalBase(uint32_t AIBase, const std::string& AStrMessage) {
  if (AIBase >= IxBaseUtilisateurPartagee) return InfoParDefaut();
  TBaseUtilisateur* base = Base(AIBase);
  return base ? base->LoginLocalBase(AStrMessage) : InfoParDefaut();
}

bool TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(uint32_t ANumeroProfilServeur,
                                                               uint32_t& ADelaiDeconnexion,
                                                               uint32_t AIxBaseUtilisateur) {
  ADelaiDeconnexion = 0;
  TInfoUtilisateurLogue* info = GetInfoUtilisateurLogue(AIxBaseUtilisateur);
  TypeGroupeUtilisateurs groupe;
  if (info->IsEnseignant() || !info->GetGroupeUtilisateursUtilisateurConnecte(ANumeroProfilServeur, groupe))
    return false;
  ADelaiDeconnexion = groupe.DeconnexionAuto ? groupe.DelaiDeconnexion : 0;
  return true;
}

bool TBasesUtilisateurs::MotDePasseSPRNonVide() {
  TypeUtilisateur superviseur;
  return UtilisateurSPR(superviseur) != 0 && !MotDePasseCrypteVersChaine(superviseur.MotDePasse).empty();
}

uint32_t TBasesUtilisateurs::UtilisateurParLogin(const TypeLoginCrypte& ALogin, TypeUtilisateur& AUtilisateur) {
  TXiUtilisateur* table = TableUtilisateurs();
  return LireUtilisateur(table, table ? table->NumeroDeLogin(ALogin) : 0, AUtilisateur);
}

uint32_t TBasesUtilisateurs::UtilisateurParLogin(const TypeLoginCrypte& ALogin) {
  TXiUtilisateur* table = TableUtilisateurs();
  return table ? table->NumeroDeLogin(ALogin) : 0;
}

uint32_t TBasesUtilisateurs::UtilisateurSPR(TypeUtilisateur& AUtilisateur) {
  return UtilisateurDuGenre(GU_SuperUtilisateur, AUtilisateur);
}

uint32_t TBasesUtilisateurs::UtilisateurSPR() {
  TypeUtilisateur utilisateur;
  return UtilisateurSPR(utilisateur);
}

uint32_t TBasesUtilisateurs::UtilisateurInvite(TypeUtilisateur& AUtilisateur) {
  return UtilisateurDuGenre(GU_Invite, AUtilisateur);
}

uint32_t TBasesUtilisateurs::UtilisateurInvite() {
  TypeUtilisateur utilisateur;
  return UtilisateurInvite(utilisateur);
}

bool TBasesUtilisateurs::ModifierMotDePasseUtilisateur(const TypeLoginCrypte& ALogin,
                                                       const TypeMotDePasseCrypte& ANouveauMotDePasse,
                                                       bool AForcerModification) {
  TypeUtilisateur utilisateur;
  const uint32_t numero = UtilisateurParLogin(ALogin, utilisateur);
  if (numero == 0 || (!utilisateur.MDPModifiable && !AForcerModification)) return false;
  try {
    GetServiceUtilisateur(BaseXiUtilisateurs()->ListeProxies())->ModifierMotDePasse(numero, ANouveauMotDePasse);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string TBasesUtilisateurs::NomUtilisateurParLogin(const TypeLoginCrypte& ALogin) {
  TypeUtilisateur utilisateur;
  return UtilisateurParLogin(ALogin, utilisateur) != 0 ? utilisateur.NomUtilisateur : std::string();
}

bool TBasesUtilisateurs::GroupeUtilisateursEstSuperGroupe(const TypeGroupeUtilisateurs& AGroupeUtilisateurs) {
  return AGroupeUtilisateurs.Autorisations == TypeGenreAutorisation::GA_Admin;
}

void TBasesUtilisateurs::RemplirProfilServeurParDefaut(TypeProfilServeur& AProfil) {
  AProfil = {};
  AProfil.Synchronise = true;
}

TBaseXiUtilisateurs* TBasesUtilisateurs::BaseXiUtilisateurs() {
  IPtr<IGestionBaseUtilisateurs> gestion =
      Supports<IGestionBaseUtilisateurs>(TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
  return gestion ? gestion->GetBaseXiUTI() : nullptr;
}

void TBasesUtilisateurs::Liberer() {
  TEtatBasesUtilisateurs* etat = std::exchange(GBasesUtilisateurs, nullptr);
  if (!etat) return;
  TClasseFinalisable::EnleverClasse(&TBasesUtilisateurs::Finaliser);
  delete etat;
}

uint32_t NumeroMonoProfil() {
  TBaseXiUtilisateurs* base = TBasesUtilisateurs::BaseXiUtilisateurs();
  return base && base->FXiProfilServeur ? base->FXiProfilServeur->NumeroMonoProfil() : 0;
}

uint32_t IdentMonoProfil() {
  TBaseXiUtilisateurs* base = TBasesUtilisateurs::BaseXiUtilisateurs();
  const uint32_t numero = NumeroMonoProfil();
  TypeProfilServeur profil;
  return numero != 0 && base->FXiProfilServeur->TryGet(numero, profil) ? profil.Ident : 0;
}

}  // namespace nv
