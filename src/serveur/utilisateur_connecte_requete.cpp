// The connected user of the request being run, else the operator's.
#include "serveur/utilisateur_connecte_requete.h"

#include <string>

#include "app/event_logger.h"
#include "kernel/identifiants_cryptes.h"

namespace nv {

// The first interface that matches ends the search; an identifier none of the three answers goes
// on to the base class.
bool TUtilisateurConnecteRequete::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IGestionUtilisateurConnecte>(this, iid, obj) ||
         TrouverInterface<IDemandeurRequete>(this, iid, obj) || TrouverInterface<IDroitsAppelService>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

// The setters call this before they touch the operator, so a refused change leaves the operator's
// state as it was.
void TUtilisateurConnecteRequete::HorsRequete() const {
  if (Contexte()) throw Exception(MsgLoginFixeParRequete);
}

// Inside a request the kind is 0 whoever the user is, even with an operator registered.
uint8_t TUtilisateurConnecteRequete::GetGenre() {
  if (Contexte()) return 0;
  return FOperateur ? FOperateur->GetGenre() : 0;
}

TypeLoginCrypte TUtilisateurConnecteRequete::GetLogin() {
  if (const TypeContexteRequete* c = Contexte()) return c->Login;
  if (FOperateur) return FOperateur->GetLogin();
  TypeLoginCrypte vide;
  ChaineVersLoginCrypte(vide, "");
  return vide;
}

uint32_t TUtilisateurConnecteRequete::GetIdent() {
  if (const TypeContexteRequete* c = Contexte()) return c->IdentUtilisateur;
  return FOperateur ? FOperateur->GetIdent() : 0;
}

// Does nothing inside a request instead of raising as the setters do: the context already carries
// the ident, and the operator's must not be touched from there.
void TUtilisateurConnecteRequete::SetIdentSiNecessaire() {
  if (!Contexte() && FOperateur) FOperateur->SetIdentSiNecessaire();
}

uint32_t TUtilisateurConnecteRequete::GetNumero() {
  if (const TypeContexteRequete* c = Contexte()) return c->NumeroUtilisateur;
  return FOperateur ? FOperateur->GetNumero() : 0;
}

// With neither a request nor an operator the state is NonAutorise, so a missing user never passes
// for a connected one.
TypeStatutConnection TUtilisateurConnecteRequete::GetGenreConnexion() {
  if (const TypeContexteRequete* c = Contexte()) return static_cast<TypeStatutConnection>(c->Statut);
  return FOperateur ? FOperateur->GetGenreConnexion() : NonAutorise;
}

void TUtilisateurConnecteRequete::SetGenreConnexion(TypeStatutConnection AGenre) {
  HorsRequete();
  if (FOperateur) FOperateur->SetGenreConnexion(AGenre);
}

void TUtilisateurConnecteRequete::SetLogin(const TypeLoginCrypte& ALoginCrypte) {
  HorsRequete();
  if (FOperateur) FOperateur->SetLogin(ALoginCrypte);
}

void TUtilisateurConnecteRequete::SetValeurLogin(const std::string& AValeur) {
  HorsRequete();
  if (FOperateur) FOperateur->SetValeurLogin(AValeur);
}

void TUtilisateurConnecteRequete::Reset() {
  HorsRequete();
  if (FOperateur) FOperateur->Reset();
}

void TUtilisateurConnecteRequete::TestSynchroLoginIdent() {
  if (!Contexte() && FOperateur) FOperateur->TestSynchroLoginIdent();
}

bool TUtilisateurConnecteRequete::EstSuperUtilisateur() {
  // The test against 0 is needed because NumeroSuperviseur gives 0 when there is no users table: a
  // context with user number 0 would otherwise equal it and pass for the super-user.
  if (const TypeContexteRequete* c = Contexte())
    return c->NumeroUtilisateur != 0 && c->NumeroUtilisateur == FServeur.Utilisateurs().NumeroSuperviseur();
  return FOperateur && FOperateur->EstSuperUtilisateur();
}

bool TUtilisateurConnecteRequete::EstAdministrateurDuProfil(uint32_t ANumeroProfil) {
  if (const TypeContexteRequete* c = Contexte())
    return c->NumeroUtilisateur != 0 &&
           FServeur.Utilisateurs().EstAdministrateurDuProfil(c->NumeroUtilisateur, ANumeroProfil);
  return FOperateur && FOperateur->EstAdministrateurDuProfil(ANumeroProfil);
}

bool TUtilisateurConnecteRequete::DetientModeExclusif() {
  const TypeContexteRequete* c = Contexte();
  return c && c->ModeExclusif;
}

// While the server is in exclusive mode, a request from the holder's connection gets false and one
// from another connection gets true.
bool TUtilisateurConnecteRequete::EnConsultationTemporaire() {
  const TypeContexteRequete* c = Contexte();
  return c && !c->ModeExclusif && FServeur.GetModeExclusif();
}

bool TUtilisateurConnecteRequete::EstAdministrateur() {
  const TypeContexteRequete* c = Contexte();
  // Outside a request the answer is false even when the operator is the super-user. Past this line
  // a context exists, so both calls below judge the connection's user and not the operator.
  if (!c || c->NumeroUtilisateur == 0) return false;
  return EstSuperUtilisateur() || EstAdministrateurDuProfil(FServeur.FIdentProfilServeur);
}

// The operator does the check even inside a request, since the login to verify is not the one of
// the context. Without an operator the cause is LoginInconnu and ANumeroUtilisateur is left as it
// was.
bool TUtilisateurConnecteRequete::VerifierUtilisateurPourConnexion(const TypeLoginCrypte& ALogin,
                                                                   const TypeMotDePasseCrypte& AMotDePasse,
                                                                   uint32_t& ANumeroUtilisateur,
                                                                   TypeResultatReponseLogin& ACauseEchec) {
  if (!FOperateur) {
    ACauseEchec = LoginInconnu;
    return false;
  }
  return FOperateur->VerifierUtilisateurPourConnexion(ALogin, AMotDePasse, ANumeroUtilisateur, ACauseEchec);
}

std::string TUtilisateurConnecteRequete::NomUtilisateur() {
  const TypeContexteRequete* c = Contexte();
  // User 3 on connection 12 gives "n°3 (connexion 12)".
  return c ? "n°" + std::to_string(c->NumeroUtilisateur) + " (connexion " + std::to_string(c->IdentConnexion) + ")"
           : std::string("opérateur");
}

TUtilisateurConnecteRequete::~TUtilisateurConnecteRequete() {
  // The installed source captures this object, so it must be replaced before the object goes.
  // Nothing is put back when SetCalculDroits was never called.
  if (FSourcePrecedente) InstallerSourceDroitDeZYVRequete(std::move(*FSourcePrecedente));
}

void TUtilisateurConnecteRequete::SetCalculDroits(TCalculDroitsConnexion ACalcul) {
  FCalculDroits = std::move(ACalcul);
  // Rights objects filled by the former computation are dropped, so the next question starts from
  // a new one.
  FDroitsConnexions.clear();
  TSourceDroitDeZYVRequete precedente = InstallerSourceDroitDeZYVRequete([this] { return DroitsRequete(); });
  // Only the first call keeps what it replaced. On a second call the replaced source is this
  // object's own, and restoring that one in the destructor would leave a call into a destroyed
  // object.
  if (!FSourcePrecedente) FSourcePrecedente = std::move(precedente);
}

IPtr<IDroitDeZYV> TUtilisateurConnecteRequete::DroitsRequete() {
  const TypeContexteRequete* c = Contexte();
  if (!c || !FCalculDroits) return {};
  if (!FDroitsConnexions.contains(c->IdentConnexion)) {
    // A new connection: the objects of the connections closed since are let go.
    TXiClientConnecte* table = FServeur.Tcp().ClientsConnectes();
    std::erase_if(FDroitsConnexions, [table](const auto& AEntree) { return table->NumeroDe(AEntree.first) == 0; });
  }
  // For a new connection the index operator inserts an empty pointer, which the next line fills
  // through the reference.
  IPtr<IDroitDeZYV>& droits = FDroitsConnexions[c->IdentConnexion];
  if (!droits) droits = CreerDroitDeZYV();
  if (!droits) {
    // The empty entry just inserted is taken out again; left there, it would make the connection
    // look known and skip the clearing above.
    FDroitsConnexions.erase(c->IdentConnexion);
    return {};
  }
  FCalculDroits(*c, *droits);
  return droits;
}

bool TUtilisateurConnecteRequete::AutoriseAction(TypeDroitDe AAction, TypeDroitQuoi AQuoi) {
  // Once a computation is installed the rights object alone decides: the super-user shortcut below
  // is not reached, and a question asked outside a request is refused because DroitsRequete
  // returns nothing.
  if (FCalculDroits) {
    IPtr<IDroitDeZYV> droits = DroitsRequete();
    return droits && droits->AutoriseAction(AAction, AQuoi);
  }
  if (EstSuperUtilisateur()) return true;
  // What the rights grant whatever the user's rights and connection: seeing the records of no subject
  // and the server's users.
  return AAction == TypeDroitDe::DE_Voir &&
         (AQuoi == TypeDroitQuoi::DQ_SansDroit || AQuoi == TypeDroitQuoi::DQ_UtilisateursServeur);
}

bool TUtilisateurConnecteRequete::AutoriseActionPourProfesseur(TypeDroitDe AAction, TypeDroitQuoi AQuoi,
                                                               uint32_t ANumeroProfesseur) {
  if (FCalculDroits) {
    IPtr<IDroitDeZYV> droits = DroitsRequete();
    return droits && droits->AutoriseActionPourProfesseur(AAction, AQuoi, ANumeroProfesseur);
  }
  // Without a computation the teacher's number plays no part in the answer.
  return AutoriseAction(AAction, AQuoi);
}

void TUtilisateurConnecteRequete::JournaliserRefus(const std::string& ALigne) {
  UniqueObjet<TEventLogger> journal(Creer<TEventLogger>("nv_serveur"));
  journal->EcrireMessageEchecSecurite(ALigne, 0, 0);
  FServeur.JournaliserRefusAppel(ALigne);
}

}  // namespace nv
