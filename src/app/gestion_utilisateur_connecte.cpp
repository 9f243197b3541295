// The connected user: its login and identifier, and the check of a login and password.
#include "app/gestion_utilisateur_connecte.h"
#include "kernel/identifiants_cryptes.h"

namespace nv {

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(IGestionBaseUtilisateurs* AGestionBaseUtilisateurs)
    : TObjetInterfacable(true), FGestionBaseUtilisateurs(AGestionBaseUtilisateurs) {
  Reset();
}

bool TGestionUtilisateurConnecte::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IGestionUtilisateurConnecte>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

ITableUtilisateurs* TGestionUtilisateurConnecte::Table() {
  if (!FGestionBaseUtilisateurs) return nullptr;
  TBaseXiUtilisateurs* base = FGestionBaseUtilisateurs->GetBaseXiUTI();
  return base ? base->TableUtilisateurs() : nullptr;
}

ITableUtilisateurs* TGestionUtilisateurConnecte::TableAvecArticles() {
  ITableUtilisateurs* table = Table();
  return table && table->NombreArticles() > 0 ? table : nullptr;
}

void TGestionUtilisateurConnecte::Reset() {
  ChaineVersLoginCrypte(FLogin, std::string());
  FIdent = 0;
  FGenre = 0;
}

void TGestionUtilisateurConnecte::SetLogin(const TypeLoginCrypte& ALoginCrypte) {
  FLogin = ALoginCrypte;
  ITableUtilisateurs* table = TableAvecArticles();
  FIdent = table ? table->IdentUtilisateurDeLogin(FLogin) : 0;
}

void TGestionUtilisateurConnecte::SetValeurLogin(const std::string& AValeur) {
  TypeLoginCrypte login;
  ChaineVersLoginCrypte(login, AValeur);
  SetLogin(login);
}

uint32_t TGestionUtilisateurConnecte::GetIdent() {
  if (FIdent == 0)
    if (ITableUtilisateurs* table = TableAvecArticles()) FIdent = table->IdentUtilisateurDeLogin(FLogin);
  return FIdent;
}

void TGestionUtilisateurConnecte::SetIdentSiNecessaire() {
  if (FIdent == 0)
    if (ITableUtilisateurs* table = Table()) FIdent = table->IdentUtilisateurDeLogin(FLogin);
}

uint32_t TGestionUtilisateurConnecte::GetNumero() {
  const uint32_t ident = GetIdent();
  ITableUtilisateurs* table = Table();
  return table && ident != 0 ? table->IdentEnNumero(ident) : 0;
}

void TGestionUtilisateurConnecte::TestSynchroLoginIdent() {
  if (FIdent == 0) return;
  ITableUtilisateurs* table = Table();
  const TypeLoginCrypte stocke = table ? table->LoginUtilisateurDIdent(FIdent) : TypeLoginCrypte{};
  if (!LoginsCryptesEgaux(stocke, FLogin)) throw Exception(MsgLoginIdentDesynchronises);
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur() {
  ITableUtilisateurs* table = Table();
  if (!table || FIdent == 0) return false;
  TypeUtilisateur utilisateur;
  const uint32_t numero = table->IdentEnNumero(FIdent);
  return numero != 0 && table->TryGet(numero, utilisateur) && utilisateur.GenreUtilisateur == GU_SuperUtilisateur;
}

bool TGestionUtilisateurConnecte::VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin,
                                                                   const TypeMotDePasseCrypte& AMotDePasse,
                                                                   uint32_t& ANumeroUtilisateur,
                                                                   TypeResultatReponseLogin& ACauseEchec) {
  ITableUtilisateurs* table = Table();
  ANumeroUtilisateur = table ? table->NumeroDeLogin(ALogin) : 0;
  TypeUtilisateur utilisateur;
  if (ANumeroUtilisateur == 0 || !table->TryGet(ANumeroUtilisateur, utilisateur)) {
    ACauseEchec = LoginInconnu;
    return false;
  }
  if (MotsDePasseCryptesEgaux(utilisateur.MotDePasse, AMotDePasse)) {
    ACauseEchec = LoginOk;
    return true;
  }
  ACauseEchec = MotDePasseIncorrect;
  return false;
}

}  // namespace nv
