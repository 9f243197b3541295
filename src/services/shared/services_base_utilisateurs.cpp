#include "services/shared/services_base_utilisateurs.h"

#include "services/shared/installation_services_utilisateurs.h"
#include "users/instanciateur_base_utilisateurs.h"

#include <functional>
#include <map>
#include <utility>

#include "app/gestion_base_utilisateurs.h"
#include "core/binary_formatter.h"
#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/extensions.h"
#include "core/horloge.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/net_base_trans.h"
#include "net/services/interfaces_declarees.h"
#include "net/transport/sockets_qt.h"
#include "users/assemblage_utilisateurs.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceUtilisateur)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceGroupeUtilisateurs)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceProfilServeur)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAffectationUtilisateur)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceImportBaseUtilisateurs)

inline constexpr const char* MsgImportSansFlux = "Import de la base utilisateurs : aucun flux";
inline constexpr const char* MsgImportSansGestionnaire = "Import de la base utilisateurs : aucune base utilisateurs";
inline constexpr const char* MsgGenreUniqueImport = "Import de la base utilisateurs : genre \"unique\" déjà attribué";

namespace {

// 127.0.0.1, first octet in the lowest byte.
constexpr uint32_t AdresseBouclage = 0x0100007Fu;

// The announcements of a transaction level, handed to the level above when it commits, made when the
// outermost one commits, dropped when a level is rolled back.
class TAnnoncesEnAttente : public TInfosTransactionSupplementaire {
  NV_CLASSE(TAnnoncesEnAttente, TInfosTransactionSupplementaire)
 public:
  static constexpr const char* Nom = "AnnoncesBaseUtilisateurs";

  explicit TAnnoncesEnAttente(ITransactionBase* ATransaction)
      : TInfosTransactionSupplementaire(Nom), FTransaction(ATransaction) {}

  struct TAnnonce {
    TListeNotificationsBaseUtilisateurs* Liste;
    TypeGenreModif Genre;
    uint32_t Ident;
    TObject* Table;
  };

  // The pending announcements of the transaction (created on first use).
  static TAnnoncesEnAttente& De(ITransactionBase& ATransaction) {
    if (auto* annonces = ConversionDynamique<TAnnoncesEnAttente>(ATransaction.GetInfos(Nom))) return *annonces;
    UniqueObjet<TInfosTransactionSupplementaire> nouvelles(Creer<TAnnoncesEnAttente>(&ATransaction));
    auto* annonces = static_cast<TAnnoncesEnAttente*>(nouvelles.get());
    std::vector<UniqueObjet<TInfosTransactionSupplementaire>> infos;
    infos.push_back(std::move(nouvelles));
    ATransaction.AddInfos(std::move(infos));
    return *annonces;
  }

  void Ajouter(const TAnnonce& AAnnonce) { FAnnonces.push_back(AAnnonce); }

  void Rollback(ITransactionBase* /*ATransaction*/, IBaseTrans* /*ABase*/) override { FAnnonces.clear(); }
  void Commit() override {
    std::vector<TAnnonce> annonces = std::move(FAnnonces);
    FAnnonces.clear();
    IPtr<ITransactionBase> mere = FTransaction->GetTransactionMere();
    if (mere) {
      TAnnoncesEnAttente& dessus = De(*mere);
      for (const TAnnonce& a : annonces) dessus.Ajouter(a);
      return;
    }
    for (const TAnnonce& a : annonces) a.Liste->Notifier(a.Genre, a.Ident, a.Table);
  }

 private:
  ITransactionBase* FTransaction;  // the owner of these announcements
  std::vector<TAnnonce> FAnnonces;
};

// The other base's record over one of this base, which keeps its ident.
template <class T>
T CopieAvecIdent(const T& AArticle, uint32_t AIdent) {
  T copie = AArticle;
  copie.Ident = AIdent;
  return copie;
}

IPtr<IServeurClientsConnectes> ServeurClientsConnectes() {
  IPtr<IServeur> serveur = GetExtensionServeur();
  return serveur ? Supports<IServeurClientsConnectes>(serveur.get()) : nullptr;
}

}  // namespace

// --- the base of the services ------------------------------------------------------------------------

TServiceBaseUtilisateurs::TServiceBaseUtilisateurs(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                   TBaseXi* ABaseXi)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi),
      FBaseXiUTI(ConversionDynamique<TBaseXiUtilisateurs>(ABaseXi)),
      FNetBase(ANetBase) {
  if (!FBaseXiUTI) throw EInvalidCast(MsgTranstypageIncorrect);
}

void TServiceBaseUtilisateurs::Annoncer(TListeNotificationsBaseUtilisateurs& AListe, TypeGenreModif AGenre,
                                        uint32_t AIdent, TXiClientServeur_* ATable) {
  auto* base = ConversionDynamique<TNetBaseTrans>(ConversionDynamique<TObject>(FBaseXiUTI->BaseTrans()));
  ITransactionBase* courante = base ? base->TransactionCourante() : nullptr;
  if (!courante) {
    AListe.Notifier(AGenre, AIdent, ATable);
    return;
  }
  TAnnoncesEnAttente::De(*courante).Ajouter({&AListe, AGenre, AIdent, ATable});
}

void TServiceBaseUtilisateurs::SupprimerAffectations(const TCardinalDynArray& AAffectations) {
  if (AAffectations.empty()) return;
  IPtr<IServiceAffectationUtilisateur> service = ServiceDeListe<IServiceAffectationUtilisateur>(ListeProxies());
  for (uint32_t affectation : AAffectations) service->Supprimer(affectation);
}

// --- users ---------------------------------------------------------------------------------------------

TXiClientServeur_* TableDuType(TBaseXiUtilisateurs& ABase, TTableDeType AMarque) {
  return TAssemblagesBaseUtilisateurs::Enregistre().TableDuType(ABase, AMarque);
}

const char* const TServiceUtilisateur::ReglesPropres[1] = {MethodeDe<IServiceUtilisateur>("ModifierMotDePasse")};

void TServiceUtilisateur::Creer(const std::string& aNom, const TypeLoginCrypte& aLogin, TypeGenreUtilisateur aGenre,
                                uint32_t& aNumeroCree) {
  TXiUtilisateur* table = FBaseXiUTI->FXiUtilisateur;
  if (aGenre != GU_Standard) {
    TypeUtilisateur masque{};
    masque.GenreUtilisateur = aGenre;
    if (table->FIndexParGenre->TrouverNumero(masque) != 0) throw Exception(MsgGenreUtilisateurUniqueExiste);
  }
  TypeUtilisateur article;
  table->InitialiserArticle(article);
  article.NomUtilisateur = aNom;
  article.LoginUtilisateur = aLogin;
  article.GenreUtilisateur = aGenre;
  article.MDPModifiable = LoginCrypteVersChaine(aLogin) == "SPR";
  aNumeroCree = CreerAnnonce<TypeUtilisateur>(table, article, NotificationsUtilisateurs());
}

#define NV_MODIFIER_UTILISATEUR(Methode, Champ, Type)                                                             \
  void TServiceUtilisateur::Methode(uint32_t aNumeroUtilisateur, Type AValeur) {                                  \
    ModifierAnnonce<TypeUtilisateur>(FBaseXiUTI->FXiUtilisateur, aNumeroUtilisateur, NotificationsUtilisateurs(), \
                                     [&](TypeUtilisateur& u) { u.Champ = AValeur; });                             \
  }
NV_MODIFIER_UTILISATEUR(ModifierNom, NomUtilisateur, const std::string&)
NV_MODIFIER_UTILISATEUR(ModifierLogin, LoginUtilisateur, const TypeLoginCrypte&)
NV_MODIFIER_UTILISATEUR(ModifierAdminPotentiel, AdminPotentiel, bool)
NV_MODIFIER_UTILISATEUR(ModifierMDPModifiable, MDPModifiable, bool)
NV_MODIFIER_UTILISATEUR(ModifierEmail, Email, const std::string&)
NV_MODIFIER_UTILISATEUR(ModifierIdentifiantLDAP, IdentifiantLDAP, const std::string&)
#undef NV_MODIFIER_UTILISATEUR

void TServiceUtilisateur::ModifierMotDePasse(uint32_t aNumeroUtilisateur, const TypeMotDePasseCrypte& aMotDePasse) {
  const TypeUtilisateur cible = FBaseXiUTI->FXiUtilisateur->Get(aNumeroUtilisateur);
  // The user the call runs for: the connection's user in a call from a peer.
  IPtr<IGestionUtilisateurConnecte> appelant = GetExtensionGestionUtilisateurConnecte();
  const bool autorise =
      appelant && (appelant->EstSuperUtilisateur() || (appelant->GetIdent() == cible.Ident && cible.MDPModifiable));
  if (!autorise) throw Exception(MsgMotDePasseNonModifiable);
  ModifierAnnonce<TypeUtilisateur>(FBaseXiUTI->FXiUtilisateur, aNumeroUtilisateur, NotificationsUtilisateurs(),
                                   [&](TypeUtilisateur& u) { u.MotDePasse = aMotDePasse; });
}

void TServiceUtilisateur::Supprimer(uint32_t aNumeroUtilisateur) {
  TXiUtilisateur* table = FBaseXiUTI->FXiUtilisateur;
  VerifierSupprimable(table, aNumeroUtilisateur);
  SupprimerAvecAffectations<TypeUtilisateur>(
      table, aNumeroUtilisateur,
      [this](uint32_t n) { return FBaseXiUTI->FXiAffectationUtilisateur->NumerosArticlesDUtilisateurNumero(n); },
      NotificationsUtilisateurs());
}

// --- user groups ---------------------------------------------------------------------------------------

void TServiceGroupeUtilisateurs::Creer(TypeGenreAutorisation aAutorisation, const std::string& aNom,
                                       const TByteDynArray& aDroits, uint32_t& aNumeroCree) {
  TXiGroupeUtilisateurs* table = FBaseXiUTI->FXiGroupeUtilisateurs;
  if (aAutorisation == TypeGenreAutorisation::GA_Admin) {
    TypeGroupeUtilisateurs masque{};
    masque.Autorisations = aAutorisation;
    if (table->FIndexParAutorisations->TrouverNumero(masque) != 0) throw Exception(MsgGroupeAdminExiste);
  }
  TypeGroupeUtilisateurs article;
  table->InitialiserArticle(article);
  article.Autorisations = aAutorisation;
  article.Nom = aNom;
  article.Droits = aDroits;
  aNumeroCree = CreerAnnonce<TypeGroupeUtilisateurs>(table, article, NotificationsGroupesUtilisateurs());
}

void TServiceGroupeUtilisateurs::ModifierNom(uint32_t aNumeroGroupe, const std::string& aNom) {
  VerifierModifiable(FBaseXiUTI->FXiGroupeUtilisateurs, aNumeroGroupe);
  ModifierAnnonce<TypeGroupeUtilisateurs>(FBaseXiUTI->FXiGroupeUtilisateurs, aNumeroGroupe,
                                          NotificationsGroupesUtilisateurs(),
                                          [&](TypeGroupeUtilisateurs& g) { g.Nom = aNom; });
}

void TServiceGroupeUtilisateurs::ModifierDroits(uint32_t aNumeroGroupe, const TByteDynArray& aDroits) {
  ModifierAnnonce<TypeGroupeUtilisateurs>(FBaseXiUTI->FXiGroupeUtilisateurs, aNumeroGroupe,
                                          NotificationsGroupesUtilisateurs(),
                                          [&](TypeGroupeUtilisateurs& g) { g.Droits = aDroits; });
}

void TServiceGroupeUtilisateurs::ModifierAutorisations(uint32_t aNumeroGroupe, TypeGenreAutorisation aAutorisations) {
  ModifierAnnonce<TypeGroupeUtilisateurs>(FBaseXiUTI->FXiGroupeUtilisateurs, aNumeroGroupe,
                                          NotificationsGroupesUtilisateurs(),
                                          [&](TypeGroupeUtilisateurs& g) { g.Autorisations = aAutorisations; });
}

void TServiceGroupeUtilisateurs::ModifierOptionsDeconnexionAutomatique(uint32_t aNumeroGroupe, bool aActive,
                                                                       int32_t aDelai) {
  ModifierAnnonce<TypeGroupeUtilisateurs>(FBaseXiUTI->FXiGroupeUtilisateurs, aNumeroGroupe,
                                          NotificationsGroupesUtilisateurs(), [&](TypeGroupeUtilisateurs& g) {
                                            g.DeconnexionAuto = aActive;
                                            g.DelaiDeconnexion = static_cast<uint32_t>(aDelai);
                                          });
}

void TServiceGroupeUtilisateurs::Supprimer(uint32_t aNumeroGroupeUtilisateurs) {
  TXiGroupeUtilisateurs* table = FBaseXiUTI->FXiGroupeUtilisateurs;
  VerifierSupprimable(table, aNumeroGroupeUtilisateurs);
  SupprimerAvecAffectations<TypeGroupeUtilisateurs>(
      table, aNumeroGroupeUtilisateurs,
      [this](uint32_t n) { return FBaseXiUTI->FXiAffectationUtilisateur->NumerosArticlesDeGroupeUtilisateurNumero(n); },
      NotificationsGroupesUtilisateurs());
}

// --- server profiles -----------------------------------------------------------------------------------

const TActionDeclaree TServiceProfilServeur::Actions[2] = {
    {MethodeDe<IServiceProfilServeur>("PositionReservee6"), TypeDroitDe::DE_Gerer},
    {MethodeDe<IServiceProfilServeur>("PositionReservee7"), TypeDroitDe::DE_Gerer}};
int32_t TServiceProfilServeur::ConnexionDeLAppel(int32_t AIdentConnexion) {
  IPtr<IServeurClientsConnectes> serveur = ServeurClientsConnectes();
  const int32_t courante = serveur ? serveur->ConnexionDeLAppel() : 0;
  IPtr<IDroitsAppelService> droits =
      Supports<IDroitsAppelService>(TSingletonDictionnaireExtensions::GetExtension(IDroitsAppelService::IID));
  const bool depuisPair = courante != 0 || (droits && droits->DansRequete());
  if (!depuisPair) return AIdentConnexion;
  if (courante == 0 || AIdentConnexion != courante) throw Exception(MsgEmetteurInconnu);
  return courante;
}

bool TServiceProfilServeur::AdresseDeConnexion(int32_t AIdentConnexion, TypeAdresseSocketIPv4& AAdresse) {
  IPtr<IServeurClientsConnectes> serveur = ServeurClientsConnectes();
  return serveur && serveur->GetInfosClientConnecte(AIdentConnexion, AAdresse);
}

std::vector<uint32_t> TServiceProfilServeur::AdressesLocales() {
  const TXiProfilServeur& profils = *FBaseXiUTI->FXiProfilServeur;
  return profils.FAdressesLocales ? profils.FAdressesLocales() : AdressesLocalesIPv4();
}

bool TServiceProfilServeur::AppelDepuisPosteHote(const TypeProfilServeur& AProfil,
                                                 const TypeAdresseSocketIPv4& AAdresse) {
  if (AAdresse.Adresse != AdresseBouclage)
    return AProfil.AdresseHote.Adresse == AAdresse.Adresse && AProfil.AdresseHote.Port == AAdresse.Port;
  if (AProfil.AdresseHote.Port != AAdresse.Port) return false;
  for (uint32_t locale : AdressesLocales())
    if (locale == AProfil.AdresseHote.Adresse) return true;
  return false;
}

bool TServiceProfilServeur::AssocierPosteHote(TypeProfilServeur& AProfil, const TypeAdresseSocketIPv4& AAdresse,
                                              const std::string& ANomPosteHote) {
  uint32_t adresse = AAdresse.Adresse;
  if (adresse == AdresseBouclage) {
    const std::vector<uint32_t> locales = AdressesLocales();
    if (!locales.empty()) adresse = locales.front();
  }
  const TypeAdresseSocketIPv4& hote = AProfil.AdresseHote;
  const bool sansHote = hote.Famille == 0 && hote.Port == 0 && hote.Adresse == 0;
  if (!sansHote && adresse != hote.Adresse) return false;
  AProfil.AdresseHote = AAdresse;
  AProfil.AdresseHote.Adresse = adresse;
  if (!ANomPosteHote.empty()) AProfil.PosteHote = ANomPosteHote;
  return true;
}

void TServiceProfilServeur::Creer(const std::string& aNom, const std::string& aPortTcp, uint32_t& aNumeroCree) {
  TXiProfilServeur* table = FBaseXiUTI->FXiProfilServeur;
  if (table->EstMonoProfil() && table->NombreArticles() > 0) throw Exception(MsgPlusieursProfilsEnMonoProfil);
  TypeProfilServeur article;
  table->InitialiserArticle(article);
  article.Nom = aNom;
  article.PortTcpEcoute = aPortTcp;
  aNumeroCree = CreerAnnonce<TypeProfilServeur>(table, article, NotificationsProfilsServeurs());
}

void TServiceProfilServeur::ModifierNom(uint32_t aNumeroProfilServeur, const std::string& aNom) {
  ModifierAnnonce<TypeProfilServeur>(FBaseXiUTI->FXiProfilServeur, aNumeroProfilServeur, NotificationsProfilsServeurs(),
                                     [&](TypeProfilServeur& p) { p.Nom = aNom; });
}

void TServiceProfilServeur::ModifierPortTcp(uint32_t aNumeroProfilServeur, const std::string& aPortTcp) {
  ModifierAnnonce<TypeProfilServeur>(FBaseXiUTI->FXiProfilServeur, aNumeroProfilServeur, NotificationsProfilsServeurs(),
                                     [&](TypeProfilServeur& p) { p.PortTcpEcoute = aPortTcp; });
}

void TServiceProfilServeur::SupprimerAssociationPosteHote(uint32_t aNumeroProfilServeur) {
  ModifierAnnonce<TypeProfilServeur>(FBaseXiUTI->FXiProfilServeur, aNumeroProfilServeur, NotificationsProfilsServeurs(),
                                     [&](TypeProfilServeur& p) {
                                       if (p.Charge) throw Exception(MsgViderAssociationPlanningCharge);
                                       p.PosteHote.clear();
                                       p.AdresseHote = {};
                                     });
}

void TServiceProfilServeur::ModifierBaseAssociee(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion,
                                                 const std::string& aNomBase) {
  const TypeProfilServeur profil = FBaseXiUTI->FXiProfilServeur->Get(aNumeroProfilServeur);
  if (EgauxSansCasse(aNomBase, profil.BaseAssociee)) return;
  if (!profil.Charge) throw Exception(MsgBaseAssocieeSansPlanning);
  TypeAdresseSocketIPv4 adresse{};
  if (!AdresseDeConnexion(ConnexionDeLAppel(aIdentConnexion), adresse) || !AppelDepuisPosteHote(profil, adresse))
    throw Exception(MsgBaseAssocieeDepuisCePoste);
  ModifierAnnonce<TypeProfilServeur>(FBaseXiUTI->FXiProfilServeur, aNumeroProfilServeur, NotificationsProfilsServeurs(),
                                     [&](TypeProfilServeur& p) { p.BaseAssociee = aNomBase; });
}

void TServiceProfilServeur::PositionReservee6() { throw Exception(MsgPositionReservee); }
void TServiceProfilServeur::PositionReservee7() { throw Exception(MsgPositionReservee); }

void TServiceProfilServeur::ModifierPlanningCharge(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion, bool aCharge,
                                                   const std::string& aNomPosteHote) {
  TypeProfilServeur profil = FBaseXiUTI->FXiProfilServeur->Get(aNumeroProfilServeur);
  if (aCharge == profil.Charge) return;
  const int32_t connexion = ConnexionDeLAppel(aIdentConnexion);
  TypeAdresseSocketIPv4 adresse{};
  const bool connue = AdresseDeConnexion(connexion, adresse);
  if (connexion != IdentConnexionServeurLocal && !connue) throw Exception(MsgEmetteurInconnu);
  if (profil.Charge) {
    if (connexion != IdentConnexionServeurLocal && !AppelDepuisPosteHote(profil, adresse))
      throw Exception(MsgDechargerDepuisCePoste);
    profil.EnService = false;
  } else if (!connue || !AssocierPosteHote(profil, adresse, aNomPosteHote)) {
    // Loading takes the caller's machine as the host: a caller without an address loads nothing.
    throw Exception(MsgChargerDepuisCePoste);
  }
  profil.Charge = aCharge;
  ModifierAnnonce<TypeProfilServeur>(FBaseXiUTI->FXiProfilServeur, aNumeroProfilServeur, NotificationsProfilsServeurs(),
                                     [&](TypeProfilServeur& p) { p = profil; });
  if (aCharge) ServeurClientsConnectes()->SetIdentProfilServeurDeClientConnecte(connexion, profil.Ident);
}

void TServiceProfilServeur::ModifierPlanningEnService(uint32_t aNumeroProfilServeur, int32_t aIdentConnexion,
                                                      bool aEnService) {
  const TypeProfilServeur profil = FBaseXiUTI->FXiProfilServeur->Get(aNumeroProfilServeur);
  if (aEnService == profil.EnService) return;
  TypeAdresseSocketIPv4 adresse{};
  if (!AdresseDeConnexion(ConnexionDeLAppel(aIdentConnexion), adresse)) throw Exception(MsgEmetteurInconnu);
  if (profil.Charge && !AppelDepuisPosteHote(profil, adresse)) throw Exception(MsgMiseEnServiceDepuisCePoste);
  ModifierAnnonce<TypeProfilServeur>(FBaseXiUTI->FXiProfilServeur, aNumeroProfilServeur, NotificationsProfilsServeurs(),
                                     [&](TypeProfilServeur& p) {
                                       p.EnService = aEnService;
                                       if (aEnService) p.HeureActivation = MaintenantLocal();
                                     });
}

uint32_t TServiceProfilServeur::NumeroProfilServeur(uint32_t AIdentProfilServeur) {
  return FBaseXiUTI->FXiProfilServeur->IdentEnNumero(AIdentProfilServeur);
}

bool TServiceProfilServeur::PlanningCharge(uint32_t ANumeroProfilServeur) {
  TypeProfilServeur profil;
  return FBaseXiUTI->FXiProfilServeur->TryGet(ANumeroProfilServeur, profil) && profil.Charge;
}

void TServiceProfilServeur::Supprimer(uint32_t aNumeroProfilServeur) {
  SupprimerAvecAffectations<TypeProfilServeur>(
      FBaseXiUTI->FXiProfilServeur, aNumeroProfilServeur,
      [this](uint32_t n) { return FBaseXiUTI->FXiAffectationUtilisateur->NumerosArticlesDeProfilServeurNumero(n); },
      NotificationsProfilsServeurs());
}

// --- assignments ---------------------------------------------------------------------------------------

void TServiceAffectationUtilisateur::Creer(const uint32_t& aNumeroProfilServeur, const uint32_t& aNumeroUtilisateur,
                                           const uint32_t& aNumeroGroupe, uint32_t& aNumeroCree) {
  const uint32_t administration = FBaseXiUTI->FXiGroupeUtilisateurs->NumeroGroupeAdministration();
  if (administration != 0 && aNumeroGroupe == administration &&
      !FBaseXiUTI->FXiUtilisateur->Get(aNumeroUtilisateur).AdminPotentiel)
    throw Exception(MsgUtilisateurNonAdministrateur);
  TXiAffectationUtilisateur* table = FBaseXiUTI->FXiAffectationUtilisateur;
  TypeAffectationUtilisateur article;
  table->InitialiserArticle(article);
  article.NumeroProfilServeur = aNumeroProfilServeur;
  article.NumeroUtilisateur = aNumeroUtilisateur;
  article.NumeroGroupeUtilisateurs = aNumeroGroupe;
  aNumeroCree = CreerAnnonce<TypeAffectationUtilisateur>(table, article, NotificationsAffectationsUtilisateurs());
}

void TServiceAffectationUtilisateur::ModifierGroupe(uint32_t aNumeroAffectation, uint32_t aNumeroGroupe) {
  TXiAffectationUtilisateur* table = FBaseXiUTI->FXiAffectationUtilisateur;
  table->Get(aNumeroAffectation);
  TXi::VerifierReference(FBaseXiUTI->FXiGroupeUtilisateurs, aNumeroGroupe, false);
  ModifierAnnonce<TypeAffectationUtilisateur>(
      table, aNumeroAffectation, NotificationsAffectationsUtilisateurs(),
      [&](TypeAffectationUtilisateur& a) { a.NumeroGroupeUtilisateurs = aNumeroGroupe; });
}

void TServiceAffectationUtilisateur::Supprimer(uint32_t aNumeroAffectation) {
  TXiAffectationUtilisateur* table = FBaseXiUTI->FXiAffectationUtilisateur;
  VerifierSupprimable(table, aNumeroAffectation);
  DetruireAnnonce<TypeAffectationUtilisateur>(table, aNumeroAffectation, NotificationsAffectationsUtilisateurs());
}

// --- import --------------------------------------------------------------------------------------------

const TActionDeclaree TServiceImportBaseUtilisateurs::Actions[1] = {
    {MethodeDe<IServiceImportBaseUtilisateurs>("RecupererDonnees"), TypeDroitDe::DE_Gerer}};

IPtr<IResultat> TServiceImportBaseUtilisateurs::RecupererDonnees(TFluxSerialisable* AFluxBaseUtilisateurs,
                                                                 const bool& ACreer, const bool& AMettreAJour,
                                                                 uint32_t& ANbGroupesUtilisateursCrees,
                                                                 uint32_t& ANbGroupesUtilisateursModifies,
                                                                 uint32_t& ANbUtilisateursCrees,
                                                                 uint32_t& ANbUtilisateursModifies) {
  ANbGroupesUtilisateursCrees = ANbGroupesUtilisateursModifies = ANbUtilisateursCrees = ANbUtilisateursModifies = 0;
  if (!AFluxBaseUtilisateurs) throw Exception(MsgImportSansFlux);
  IPtr<IGestionBaseUtilisateurs> gestion =
      Supports<IGestionBaseUtilisateurs>(TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
  if (!gestion) throw Exception(MsgImportSansGestionnaire);
  TBaseXiUtilisateurs* base = nullptr;
  TNetBaseUtilisateurs* netBase = nullptr;
  gestion->InstancierBasesTemporaires(base, netBase);
  struct TLiberation {
    TBaseXiUtilisateurs*& Base;
    TNetBaseUtilisateurs*& NetBase;
    ~TLiberation() {
      if (NetBase) {
        NetBase->SetBaseXi(nullptr);
        NetBase->Free();
      }
      if (Base) Base->Free();
    }
  } liberation{base, netBase};
  AFluxBaseUtilisateurs->SetPosition(0);
  IPtr<IFormatter> formateur(Creer<TBinaryFormatterWithSize>(nullptr, true, AFluxBaseUtilisateurs, false, nullptr));
  netBase->LireBaseDepuisStream(formateur.get());
  const TypeCompteursImport compteurs = Importer(*base, ACreer, AMettreAJour);
  ANbGroupesUtilisateursCrees = compteurs.GroupesCrees;
  ANbGroupesUtilisateursModifies = compteurs.GroupesModifies;
  ANbUtilisateursCrees = compteurs.UtilisateursCrees;
  ANbUtilisateursModifies = compteurs.UtilisateursModifies;
  return nullptr;
}

namespace {

// A source number mapped to this base's; 0 when it was not imported.
uint32_t NumeroImporte(const std::map<uint32_t, uint32_t>& ACles, uint32_t ANumero) {
  const auto c = ACles.find(ANumero);
  return c == ACles.end() ? 0u : c->second;
}

// A unique kind goes to one user only: refuses AUtilisateur's kind when another user than ANumero has it.
void VerifierGenreUniqueImporte(TXiUtilisateur& AUtilisateurs, const TypeUtilisateur& AUtilisateur, uint32_t ANumero) {
  if (AUtilisateur.GenreUtilisateur == GU_Standard) return;
  TypeUtilisateur masque{};
  masque.GenreUtilisateur = AUtilisateur.GenreUtilisateur;
  for (uint32_t autre : AUtilisateurs.FIndexParGenre->TrouverNumeros(masque, 0))
    if (autre != ANumero) throw Exception(MsgGenreUniqueImport);
}

}  // namespace

struct TServiceImportBaseUtilisateurs::TImport {
  TBaseXiUtilisateurs& Source;
  bool Creer, MettreAJour;
  IPtr<IServiceGroupeUtilisateurs> ServiceGroupes;
  IPtr<IServiceUtilisateur> ServiceUtilisateurs;
  IPtr<IServiceAffectationUtilisateur> ServiceAffectations;
  TypeCompteursImport Compteurs;
  // The source numbers mapped to this base's, per table.
  std::map<uint32_t, uint32_t> ClesProfils, ClesGroupes, ClesUtilisateurs;
};

TypeCompteursImport TServiceImportBaseUtilisateurs::Importer(TBaseXiUtilisateurs& ASource, bool ACreer,
                                                             bool AMettreAJour) {
  TImport import{ASource,
                 ACreer,
                 AMettreAJour,
                 ServiceDeListe<IServiceGroupeUtilisateurs>(ListeProxies()),
                 ServiceDeListe<IServiceUtilisateur>(ListeProxies()),
                 ServiceDeListe<IServiceAffectationUtilisateur>(ListeProxies()),
                 {},
                 {},
                 {},
                 {}};
  if (ASource.FXiProfilServeur->NumeroMonoProfil() != 0 && FBaseXiUTI->FXiProfilServeur->NumeroMonoProfil() != 0)
    import.ClesProfils[ASource.FXiProfilServeur->NumeroMonoProfil()] = FBaseXiUTI->FXiProfilServeur->NumeroMonoProfil();
  ImporterGroupes(import);
  ImporterUtilisateurs(import);
  ImporterAffectations(import);
  return import.Compteurs;
}

void TServiceImportBaseUtilisateurs::ImporterElement(TImport& AImport, const std::function<void()>& AOperation) {
  std::map<uint32_t, uint32_t> groupesAvant = AImport.ClesGroupes, utilisateursAvant = AImport.ClesUtilisateurs;
  TypeCompteursImport avant = AImport.Compteurs;
  try {
    EnTransaction(AOperation);
  } catch (const std::exception&) {
    AImport.ClesGroupes = std::move(groupesAvant);
    AImport.ClesUtilisateurs = std::move(utilisateursAvant);
    AImport.Compteurs = avant;
  }
}

bool TServiceImportBaseUtilisateurs::MembreConnu(const TImport& AImport, uint32_t AGroupeSource) const {
  TXiUtilisateur& sourceUtilisateurs = *AImport.Source.FXiUtilisateur;
  TXiAffectationUtilisateur& sourceAffectations = *AImport.Source.FXiAffectationUtilisateur;
  for (uint32_t a : sourceAffectations.NumerosArticlesDeGroupeUtilisateurNumero(AGroupeSource)) {
    const uint32_t u = sourceAffectations.Get(a).NumeroUtilisateur;
    TypeUtilisateur membre;
    if (sourceUtilisateurs.TryGet(u, membre) && FBaseXiUTI->FXiUtilisateur->NumeroDeLogin(membre.LoginUtilisateur) != 0)
      return true;
  }
  return false;
}

void TServiceImportBaseUtilisateurs::ImporterGroupes(TImport& AImport) {
  TXiGroupeUtilisateurs& groupes = *FBaseXiUTI->FXiGroupeUtilisateurs;
  TXiGroupeUtilisateurs& sourceGroupes = *AImport.Source.FXiGroupeUtilisateurs;
  for (uint32_t source : sourceGroupes.NumerosArticles()) {
    ImporterElement(AImport, [&] {
      const TypeGroupeUtilisateurs groupe = sourceGroupes.Get(source);
      uint32_t numero = groupes.NumeroDeNom(groupe.Nom);
      if (numero == 0) {
        if (!AImport.Creer && !MembreConnu(AImport, source)) return;
        AImport.ServiceGroupes->Creer(groupe.Autorisations, groupe.Nom, groupe.Droits, numero);
        AImport.ClesGroupes[source] = numero;
        ModifierAnnonce<TypeGroupeUtilisateurs>(
            &groupes, numero, NotificationsGroupesUtilisateurs(),
            [&](TypeGroupeUtilisateurs& g) { g = CopieAvecIdent(groupe, g.Ident); });
        ++AImport.Compteurs.GroupesCrees;
      } else if (AImport.MettreAJour) {
        AImport.ClesGroupes[source] = numero;
        if (groupes.EstSuperGroupe(numero)) return;
        ModifierAnnonce<TypeGroupeUtilisateurs>(
            &groupes, numero, NotificationsGroupesUtilisateurs(),
            [&](TypeGroupeUtilisateurs& g) { g = CopieAvecIdent(groupe, g.Ident); });
        ++AImport.Compteurs.GroupesModifies;
      }
    });
  }
}

void TServiceImportBaseUtilisateurs::ImporterUtilisateurs(TImport& AImport) {
  TXiUtilisateur& utilisateurs = *FBaseXiUTI->FXiUtilisateur;
  TXiUtilisateur& sourceUtilisateurs = *AImport.Source.FXiUtilisateur;
  for (uint32_t source : sourceUtilisateurs.NumerosArticles()) {
    ImporterElement(AImport, [&] {
      const TypeUtilisateur utilisateur = sourceUtilisateurs.Get(source);
      uint32_t numero = utilisateurs.NumeroDeLogin(utilisateur.LoginUtilisateur);
      if (numero == 0) {
        if (!AImport.Creer) return;
        AImport.ServiceUtilisateurs->Creer(utilisateur.NomUtilisateur, utilisateur.LoginUtilisateur,
                                           utilisateur.GenreUtilisateur, numero);
        AImport.ClesUtilisateurs[source] = numero;
        VerifierGenreUniqueImporte(utilisateurs, utilisateur, numero);
        ModifierAnnonce<TypeUtilisateur>(&utilisateurs, numero, NotificationsUtilisateurs(),
                                         [&](TypeUtilisateur& u) { u = CopieAvecIdent(utilisateur, u.Ident); });
        ++AImport.Compteurs.UtilisateursCrees;
      } else if (AImport.MettreAJour && numero != utilisateurs.NumeroSuperviseur()) {
        AImport.ClesUtilisateurs[source] = numero;
        VerifierGenreUniqueImporte(utilisateurs, utilisateur, numero);
        ModifierAnnonce<TypeUtilisateur>(&utilisateurs, numero, NotificationsUtilisateurs(),
                                         [&](TypeUtilisateur& u) { u = CopieAvecIdent(utilisateur, u.Ident); });
        ++AImport.Compteurs.UtilisateursModifies;
      }
    });
  }
}

void TServiceImportBaseUtilisateurs::ImporterAffectations(TImport& AImport) {
  TXiAffectationUtilisateur& affectations = *FBaseXiUTI->FXiAffectationUtilisateur;
  TXiAffectationUtilisateur& sourceAffectations = *AImport.Source.FXiAffectationUtilisateur;
  for (uint32_t source : sourceAffectations.NumerosArticles()) {
    const TypeAffectationUtilisateur affectation = sourceAffectations.Get(source);
    const uint32_t profil = NumeroImporte(AImport.ClesProfils, affectation.NumeroProfilServeur);
    const uint32_t groupe = NumeroImporte(AImport.ClesGroupes, affectation.NumeroGroupeUtilisateurs);
    const uint32_t utilisateur = NumeroImporte(AImport.ClesUtilisateurs, affectation.NumeroUtilisateur);
    if (profil == 0 || groupe == 0 || utilisateur == 0) continue;
    ImporterElement(AImport, [&] {
      TypeAffectationUtilisateur existante;
      const uint32_t numero = affectations.TrouverAffectationDeLUtilisateurPourLeProfil(utilisateur, profil, existante);
      if (numero == 0) {
        uint32_t cree = 0;
        if (AImport.Creer) AImport.ServiceAffectations->Creer(profil, utilisateur, groupe, cree);
      } else if (AImport.MettreAJour && existante.NumeroGroupeUtilisateurs != groupe) {
        AImport.ServiceAffectations->ModifierGroupe(numero, groupe);
      }
    });
  }
}

// --- registration --------------------------------------------------------------------------------------

namespace {

std::span<const TLigneServiceLocal>& LignesUtilisateurs() {
  static std::span<const TLigneServiceLocal> lignes;
  return lignes;
}

}  // namespace

void TLignesServicesUtilisateurs::Enregistrer(std::span<const TLigneServiceLocal> ALignes) {
  LignesUtilisateurs() = ALignes;
}

std::span<const TLigneServiceLocal> TLignesServicesUtilisateurs::Lignes() {
  if (LignesUtilisateurs().empty()) throw Exception(MsgLignesServicesAbsentes);
  return LignesUtilisateurs();
}

void CreerServicesBaseUtilisateurs(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                   TBaseXiUtilisateurs* ABaseXi) {
  const TContexteServicesLocaux contexte{AListe, ANetBase, ABaseXi};
  for (const TLigneServiceLocal& ligne : TLignesServicesUtilisateurs::Lignes()) CreerServiceLocal(ligne, contexte);
}

// CreerServicesBaseUtilisateurs becomes the creation of the services of every new local proxies list.
void InstallerServicesBaseUtilisateurs(std::function<void(TListeProxiesServicesInvocables*)> AAutres) {
  DefinirCreationServicesLocauxUTI([AAutres = std::move(AAutres)](TListeProxiesServicesInvocables* AListe,
                                                                  TNetBase* ANetBase, TBaseXiUtilisateurs* ABase) {
    CreerServicesBaseUtilisateurs(AListe, ANetBase, ABase);
    if (AAutres) AAutres(AListe);
  });
}

}  // namespace nv
