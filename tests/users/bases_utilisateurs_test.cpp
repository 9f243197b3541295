// The user bases of the process: slots and their registration, the re-announcement of the login left in
// force when a database's user base goes, the local login on a database (never for slot 4), fictive
// users, the switch to consultation, the supervisor known by its kind (a renamed one still logs in, a
// user named "SPR" is nobody special), the rights the operator's login hands over and what the
// administration extension lets the screens do.
#include "users/bases_utilisateurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extensions.h"
#include "kernel/identifiants_cryptes.h"
#include "users/bases_utilisateurs_zyv.h"
#include "users/chiffrement_identifiants.h"
#include "users/regles_droit_de_zyv.h"
#include "users/support/bases_utilisateurs_essai.h"

namespace nv {
namespace NV_FICHIER {

// A logged-in user that writes each announcement (its slot) in a journal.
class TInfoEspion : public TInfoUtilisateurLogue {
  NV_CLASSE(TInfoEspion, TInfoUtilisateurLogue)
 public:
  using TInfoUtilisateurLogue::TInfoUtilisateurLogue;
  // The inherited announcement runs first, then the slot is noted. The journal is attached after
  // construction, so it may still be null, and an announcement made before that moment is not
  // recorded.
  void SignalerLogin() override {
    TInfoUtilisateurLogue::SignalerLogin();
    if (FJournal) FJournal->push_back(FIxBaseUtilisateurPorteuse);
  }
  // Belongs to the fixture, which empties it between checks. Null means that nothing is recorded.
  std::vector<uint32_t>* FJournal = nullptr;
};

// A database's user base that counts its local logins and tells its end.
class TBaseEspion : public TBaseUtilisateurDeBase {
  NV_CLASSE(TBaseEspion, TBaseUtilisateurDeBase)
 public:
  // The class function is what the base uses to make its logged-in users, which is how the spying
  // ones get in. ADetruite is optional.
  TBaseEspion(uint32_t AIx, TypeClasseInfoUtilisateurLogue AClasse, bool* ADetruite = nullptr)
      : TBaseUtilisateurDeBase(AIx, std::move(AClasse)), FDetruite(ADetruite) {}
  ~TBaseEspion() override {
    if (FDetruite) *FDetruite = true;
  }
  // Logs the supervisor in with modification, whatever the argument. The count shows whether the
  // registry really passed the request on to this base.
  TInfoUtilisateurLogue* LoginLocalBase(const std::string&) override {
    ++FLoginsLocaux;
    return AjouterLoginSuperviseur(AutoriseModif);
  }
  int FLoginsLocaux = 0;
  bool* FDetruite;
};

// The same counter on the application's side, where the tests expect it to stay at zero because
// local logins are not passed to slot 4.
class TApplicationEspion : public TBaseUtilisateurDApplication {
  NV_CLASSE(TApplicationEspion, TBaseUtilisateurDApplication)
 public:
  using TBaseUtilisateurDApplication::TBaseUtilisateurDApplication;
  TInfoUtilisateurLogue* LoginLocalBase(const std::string&) override {
    ++FLoginsLocaux;
    return AjouterLoginSuperviseur(AutoriseModif);
  }
  int FLoginsLocaux = 0;
};

// Fills one users file in memory, with a supervisor, a guest, a standard user, one profile and two
// groups. The tests then put user bases in the slots of the process, which read that file through
// the registered manager.
class BasesUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because the logins and passwords created below are encrypted values.
    FChiffrementPrecedent = InstallerChiffrementReel();
    FGestion = test::GestionnaireUtilisateursEssai(modeSrv);
    test::EnregistrerGestionnaireUtilisateurs(FGestion.get());
    TBaseXiUtilisateurs& base = *FGestion->GetBaseXiUTI();
    // The first argument is the identifier. The number kept is the one the table returns, and the
    // tests use it to reach the article.
    FSpr = Ajouter(1, "Superviseur", "SPR", "maitre", GU_SuperUtilisateur);
    // The table is told which article is the supervisor, as it is for the guest, the single
    // profile and the administration group below.
    base.FXiUtilisateur->SetNumeroSuperviseur(FSpr);
    FInvite = Ajouter(2, "Invité", "INV", "", GU_Invite);
    base.FXiUtilisateur->SetNumeroInvite(FInvite);
    FDupont = Ajouter(3, "Dupont", "DUPONT", "secret", GU_Standard);
    TypeProfilServeur profil{};
    profil.Ident = 10;
    profil.Nom = "MonoProfil";
    profil.PortTcpEcoute = "5001";
    profil.Synchronise = true;
    FProfil = base.FXiProfilServeur->CreerArticle_Untyped(&profil);
    base.FXiProfilServeur->SetNumeroMonoProfil(FProfil);
    FAdministration = Groupe(20, "Administration", TypeGenreAutorisation::GA_Admin);
    base.FXiGroupeUtilisateurs->SetNumeroGroupeAdministration(FAdministration);
    FConsultation = Groupe(21, "Consultation", TypeGenreAutorisation::GA_Consult);
    // The single assignment of the file: DUPONT belongs to Consultation on this profile. On
    // another profile he therefore has no group, which several tests rely on.
    TypeAffectationUtilisateur affectation{};
    affectation.Ident = 30;
    affectation.NumeroProfilServeur = FProfil;
    affectation.NumeroGroupeUtilisateurs = FConsultation;
    affectation.NumeroUtilisateur = FDupont;
    affectation.Synchronise = true;
    FAffectation = base.FXiAffectationUtilisateur->CreerArticle_Untyped(&affectation);
    // Creation returns 0 on failure. Stopping here avoids misleading failures in tests that need
    // the assignment.
    ASSERT_NE(FAffectation, 0u);
  }
  void TearDown() override {
    // Undoes SetUp from the end: the user bases go while the manager and the encryption they work
    // with are still in place. All of this is shared by the process, so anything left would reach
    // the next test.
    TBasesUtilisateurs::Liberer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeZYV::IID);
    test::EnregistrerGestionnaireUtilisateurs(nullptr);
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }

  // DUPONT logged in locally on the user base of a rank, the connection obtained being AObtenue.
  static TInfoUtilisateurLogue* LoguerDupont(TBaseUtilisateurDeBaseZYV* ABase, TypeStatutConnection AObtenue) {
    // Starts from the defaults of a local administrator, then replaces the login and the
    // connection obtained. The status is thus given directly, with no password involved, and the
    // base's own class makes the resulting object.
    TypeInfosLoginUtilisateur infos;
    TInfoUtilisateurLogue::RemplirInfosParDefaut(eRIL_LocalAdmin, infos, ABase);
    infos.Login = LoginCrypteDe("DUPONT");
    infos.ConnexionObtenue = AObtenue;
    return TInfoUtilisateurLogue::AddLoginTo(ABase->Classe(), infos, ABase);
  }

  // Returns the article number, not the identifier. A refused creation is reported with the login
  // concerned, and the 0 is returned all the same.
  uint32_t Ajouter(uint32_t AIdent, const std::string& ANom, const std::string& ALogin, const std::string& AMotDePasse,
                   TypeGenreUtilisateur AGenre) {
    TypeUtilisateur u;
    u.Ident = AIdent;
    u.NomUtilisateur = ANom;
    u.GenreUtilisateur = AGenre;
    u.LoginUtilisateur = LoginCrypteDe(ALogin);
    u.MotDePasse = MotDePasseCrypteDe(AMotDePasse);
    u.Synchronise = true;
    const uint32_t numero = FGestion->GetBaseXiUTI()->FXiUtilisateur->CreerArticle_Untyped(&u);
    EXPECT_NE(numero, 0u) << ALogin;
    return numero;
  }
  // The group receives the default rights of its kind, copied as the raw bytes of the rights
  // structure.
  uint32_t Groupe(uint32_t AIdent, const std::string& ANom, TypeGenreAutorisation AGenre) {
    TypeGroupeUtilisateurs g{};
    g.Ident = AIdent;
    g.Nom = ANom;
    g.Autorisations = AGenre;
    TypeDroitsFonctionnelsZYV droits;
    DroitsParDefautDuGenreAutorisation(droits, AGenre);
    g.Droits.assign(droits.Octets.begin(), droits.Octets.end());
    g.Synchronise = true;
    return FGestion->GetBaseXiUTI()->FXiGroupeUtilisateurs->CreerArticle_Untyped(&g);
  }
  // Works on a copy of the article and writes it back whole, so the kind, the name and the
  // password stay as they were.
  void Renommer(uint32_t ANumero, const std::string& ALogin) {
    TXiUtilisateur& table = *FGestion->GetBaseXiUTI()->FXiUtilisateur;
    TypeUtilisateur u = table.Get(ANumero);
    u.LoginUtilisateur = LoginCrypteDe(ALogin);
    table.ModifierArticle(ANumero, u);
  }
  // Makes the function by which a base creates its logged-in users. It captures the fixture for
  // its journal, and the fixture outlives the bases because TearDown frees them.
  TypeClasseInfoUtilisateurLogue ClasseEspion() {
    return [this](TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos) -> TInfoUtilisateurLogue* {
      auto* info = Creer<TInfoEspion>(ABase, AInfos);
      info->FJournal = &FAnnonces;
      return info;
    };
  }
  // The operator's rights object, registered as the application registers it.
  IPtr<IDroitDeZYV> EnregistrerDroitsOperateur() {
    // An earlier registration under the same identifier is removed before the new one is added.
    // The object is also returned, so the test looks at the very one that logins will update.
    IPtr<IDroitDeZYV> droits(Creer<TDroitDeZYV>());
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeZYV::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitDeZYV::IID, droits.get());
    return droits;
  }
  static std::string Texte(const TypeLoginCrypte& ALogin) { return LoginCrypteVersChaine(ALogin); }

  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  IPtr<IGestionBaseUtilisateurs> FGestion;
  uint32_t FSpr = 0, FInvite = 0, FDupont = 0, FProfil = 0, FAdministration = 0, FConsultation = 0, FAffectation = 0;
  // Slots in the order in which their logins were announced.
  std::vector<uint32_t> FAnnonces;
};

TEST_F(BasesUtilisateurs, UnSlotPrisLibereLaBaseQuiLOccupaitEtAuDelaDe4OnLit4) {
  bool premiereDetruite = false, secondeDetruite = false, horsSlotDetruite = false;
  // The test creates the bases but does not delete them: registering one hands it over, as the
  // checks on destruction show.
  auto* premiere = Creer<TBaseEspion>(2, ClasseEspion(), &premiereDetruite);
  EXPECT_TRUE(TBasesUtilisateurs::Enregistrer(premiere));
  EXPECT_EQ(TBasesUtilisateurs::Base(2), premiere);
  auto* seconde = Creer<TBaseEspion>(2, ClasseEspion(), &secondeDetruite);
  // Taking an occupied slot succeeds and frees the former occupant at once, so a pointer to it
  // must not be used afterwards.
  EXPECT_TRUE(TBasesUtilisateurs::Enregistrer(seconde));
  EXPECT_TRUE(premiereDetruite);
  EXPECT_FALSE(secondeDetruite);
  EXPECT_EQ(TBasesUtilisateurs::Base(2), seconde);
  // A slot above 4 is not stored; lookups above 4 read the application's slot.
  EXPECT_FALSE(TBasesUtilisateurs::Enregistrer(Creer<TBaseEspion>(5, ClasseEspion(), &horsSlotDetruite)));
  // A refused base is freed too. The caller loses it whether the registration succeeds or not.
  EXPECT_TRUE(horsSlotDetruite);
  auto* application = Creer<TApplicationEspion>(ClasseEspion());
  EXPECT_TRUE(TBasesUtilisateurs::Enregistrer(application));
  for (uint32_t ix : {4u, 5u, 9u, 1000u}) EXPECT_EQ(TBasesUtilisateurs::Base(ix), application) << ix;
  application->LoginDialogSPR(false, {}, true);  // the base class does nothing
  // Slot 7 leads to the application's base, where nobody has logged in yet, so its default user is
  // the answer.
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(7), application->InfoUtilisateurLogueParDefaut());
  // Logs in on the base itself, not through the registry, and the registry must still see the new
  // user.
  seconde->LoginLocalBase({});
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), seconde->InfoUtilisateurLogue());
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2)->IxBaseUtilisateurPorteuse(), 2u);
  EXPECT_EQ(Texte(TBasesUtilisateurs::GetLoginUtilisateur(2)), "SPR");
}

TEST_F(BasesUtilisateurs, RetirerUneBaseDeDonneesAnnonceDeNouveauLeLoginRestant) {
  auto* application = Creer<TApplicationEspion>(ClasseEspion());
  TBasesUtilisateurs::Enregistrer(application);
  // Gives the application a login before any database is present, so there is something to fall
  // back on once the bases are gone.
  TInfoUtilisateurLogue::AddLoginTo(application->Classe(), eRIL_LocalAdmin, application, AutoriseModif);
  TBasesUtilisateurs::Enregistrer(Creer<TBaseEspion>(0, ClasseEspion()));
  TBasesUtilisateurs::Enregistrer(Creer<TBaseEspion>(1, ClasseEspion()));
  TBasesUtilisateurs::Enregistrer(Creer<TBaseEspion>(2, ClasseEspion()));
  // Slot 2 is registered but left without a login, which one of the removals below depends on.
  for (uint32_t ix : {0u, 1u}) TBasesUtilisateurs::LoginLocalBase(ix, {});
  // Each login is announced once, and registering a base announces nothing.
  EXPECT_EQ(FAnnonces, (std::vector<uint32_t>{4, 0, 1}));
  struct Cas {
    // The cases form a sequence: each removal acts on what the previous ones left. Slot 0 falls
    // back to the application because ranks 1 and 2 are already gone by then.
    uint32_t Retire;
    std::vector<uint32_t> Annonces;  // the slot of the login announced again
  };
  const Cas cas[] = {
      {1, {0}},  // rank 0 is open: its login
      {2, {0}},  // nobody logged in on rank 2: still rank 0's
      {0, {4}},  // the principal base itself: the application's login
      {3, {}},   // an empty slot: nothing
      {4, {}},   // the application's user base: nothing announced
  };
  for (const Cas& c : cas) {
    // Clears the earlier announcements so that each comparison bears on a single removal.
    FAnnonces.clear();
    TBasesUtilisateurs::Retirer(c.Retire);
    EXPECT_EQ(FAnnonces, c.Annonces) << c.Retire;
    EXPECT_EQ(TBasesUtilisateurs::Base(c.Retire), nullptr) << c.Retire;
  }
  for (uint32_t ix = 0; ix < NbBasesUtilisateurs; ++ix) EXPECT_EQ(TBasesUtilisateurs::Base(ix), nullptr) << ix;
}

TEST_F(BasesUtilisateurs, LeLoginLocalNeVaQuAuxBasesDeDonnees) {
  auto* application = Creer<TApplicationEspion>(ClasseEspion());
  TBasesUtilisateurs::Enregistrer(application);
  auto* rang2 = Creer<TBaseEspion>(2, ClasseEspion());
  TBasesUtilisateurs::Enregistrer(rang2);
  // 4 is the application's slot, and 5 and 100 are brought back to it. The answer is its default
  // user, which has not succeeded, and the base is not asked.
  for (uint32_t ix : {4u, 5u, 100u}) {
    TInfoUtilisateurLogue* info = TBasesUtilisateurs::LoginLocalBase(ix, {});
    EXPECT_EQ(info, application->InfoUtilisateurLogueParDefaut()) << ix;
    EXPECT_FALSE(info->Reussi()) << ix;
  }
  EXPECT_EQ(application->FLoginsLocaux, 0);
  // No user base at rank 1: the default logged-in user, nobody asked.
  EXPECT_EQ(TBasesUtilisateurs::LoginLocalBase(1, {}), application->InfoUtilisateurLogueParDefaut());
  // Goes through to the base at rank 2, and the user it returns becomes the one in force there.
  TInfoUtilisateurLogue* info = TBasesUtilisateurs::LoginLocalBase(2, {});
  EXPECT_EQ(rang2->FLoginsLocaux, 1);
  EXPECT_EQ(info, rang2->InfoUtilisateurLogue());
  EXPECT_TRUE(info->Reussi());
}

TEST_F(BasesUtilisateurs, LesUtilisateursFictifsNeReussissentJamais) {
  // Without any user base: a default of the base class.
  TInfoUtilisateurLogue* defaut = TBasesUtilisateurs::GetInfoUtilisateurLogue(0);
  // With every slot empty there is still an object to return, so callers need not test for null.
  // It bears slot 4, the application's.
  EXPECT_TRUE(defaut->Fictif());
  EXPECT_EQ(defaut->IxBaseUtilisateurPorteuse(), 4u);
  // The same object comes back from each entry point, compared by address: no new user is made
  // when there is no base to log in on.
  EXPECT_EQ(TBasesUtilisateurs::LoginDirectSPRAppli(false), defaut);
  EXPECT_EQ(TBasesUtilisateurs::LoginDialogSPR(false, {}, 4, true), defaut);

  // For each way of filling the information: whether the connection is local, and the login
  // proposed. The other defaults are common and are checked in the loop.
  struct Cas {
    TypeRemplissageInfosLogin Remplissage;
    bool Locale;
    std::string Login;
  };
  for (const Cas& c :
       {Cas{eRIL_Fictif, true, ""}, Cas{eRIL_LocalAdmin, true, "SPR"}, Cas{eRIL_DistantAdmin, false, "SPR"}}) {
    TypeInfosLoginUtilisateur infos;
    // Filled without a user base, so these are defaults that depend on the kind of filling and on
    // the users file.
    TInfoUtilisateurLogue::RemplirInfosParDefaut(c.Remplissage, infos, nullptr);
    EXPECT_EQ(infos.ConnexionLocale, c.Locale) << int(c.Remplissage);
    EXPECT_EQ(Texte(infos.Login), c.Login) << int(c.Remplissage);
    EXPECT_EQ(MotDePasseCrypteVersChaine(infos.MotDePasse), "");
    EXPECT_EQ(infos.StatutDemande, DemandeModif);
    EXPECT_EQ(infos.ConnexionObtenue, NonAutorise);
    EXPECT_EQ(infos.ModeDeLogin, ModeAdministrateur);
    EXPECT_EQ(infos.NumeroAccesBaseConsult, -1);
    // Even given a status, an empty login never succeeds.
    infos.ConnexionObtenue = AutoriseModif;
    TInfoUtilisateurLogue info(nullptr, infos);
    // The same status is given to the three cases, so the login makes the difference: the two with
    // "SPR" succeed and the empty one stays fictive.
    EXPECT_EQ(info.Reussi(), !c.Login.empty()) << int(c.Remplissage);
    EXPECT_EQ(info.Fictif(), c.Login.empty()) << int(c.Remplissage);
  }
  // A local login on a database whose users file lost its supervisor: a fictive object.
  FGestion->GetBaseXiUTI()->FXiUtilisateur->DetruireArticle(FSpr);
  auto* base = Creer<TBaseUtilisateurDeBaseZYV>(1);
  TBasesUtilisateurs::Enregistrer(base);
  TInfoUtilisateurLogue* info = TBasesUtilisateurs::LoginLocalBase(1, {});
  // The failed login is still installed as the base's current user, so reading the current user
  // afterwards gives this fictive object and not an earlier success.
  EXPECT_EQ(info, base->InfoUtilisateurLogue());
  EXPECT_EQ(info->ConnexionObtenue(), NonAutorise);
  EXPECT_TRUE(info->Fictif());
}

TEST_F(BasesUtilisateurs, BasculerEnConsultationDeuxFoisNeChangeRienLaSecondeFois) {
  auto* base = Creer<TBaseUtilisateurDeBaseZYV>(0);
  TBasesUtilisateurs::Enregistrer(base);
  TInfoUtilisateurLogue* info = base->LoginLocalBase({});
  // The request and the status are both set to restricted modification. The return from
  // consultation can then be told from a plain return to full modification.
  info->SetConnexionDemandee(DemandeModifRestreinte);
  TypeInfosLoginUtilisateur infos = info->GetInfosLoginUtilisateur();
  infos.ConnexionObtenue = AutoriseModifRestreinte;
  info->SetInfosLoginUtilisateur(infos);
  info->BasculeConsult(true);  // already modifying: nothing
  EXPECT_EQ(info->ConnexionObtenue(), AutoriseModifRestreinte);
  // Moves to consultation and keeps the former status as the initial one: restricted modification
  // here.
  info->BasculeConsult(false);
  EXPECT_EQ(info->ConnexionObtenue(), AutoriseConsult);
  EXPECT_EQ(info->ConnexionObtenueInitiale(), AutoriseModifRestreinte);
  // A second switch must not save again. It would replace the initial status by consultation, and
  // the return below would then have nothing better to restore.
  info->BasculeConsult(false);
  EXPECT_EQ(info->ConnexionObtenue(), AutoriseConsult);
  EXPECT_EQ(info->ConnexionObtenueInitiale(), AutoriseModifRestreinte);
  // Gives back the saved status along with the matching request.
  info->BasculeConsult(true);
  EXPECT_EQ(info->ConnexionObtenue(), AutoriseModifRestreinte);
  EXPECT_EQ(info->ConnexionDemandee(), DemandeModifRestreinte);
  info->LoginAnnuler();
  EXPECT_EQ(info->ConnexionObtenue(), NonAutorise);
}

TEST_F(BasesUtilisateurs, LeSuperviseurEstConnuParSonGenreEtNonParSonLogin) {
  // Sets the name against the kind: the true supervisor is now called "ADMIN", and a standard user
  // takes the login "SPR".
  Renommer(FSpr, "ADMIN");
  const uint32_t imposteur = Ajouter(4, "Imposteur", "SPR", "x", GU_Standard);
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurSPR(), FSpr);
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurInvite(), FInvite);
  // The search by login finds the standard user, and does so with lower-case letters, whereas the
  // search for the supervisor above still gives FSpr.
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurParLogin(LoginCrypteDe("spr")), imposteur);
  EXPECT_EQ(TBasesUtilisateurs::NomUtilisateurParLogin(LoginCrypteDe("admin")), "Superviseur");
  // An unknown login gives an empty name, not an error.
  EXPECT_EQ(TBasesUtilisateurs::NomUtilisateurParLogin(LoginCrypteDe("personne")), "");

  auto* application = Creer<TBaseUtilisateurDApplicationZYV>();
  TBasesUtilisateurs::Enregistrer(application);
  // The last argument asks for a silent login. No prompt was given to this base, so success here
  // means that none was needed.
  TInfoUtilisateurLogue* silencieux = TBasesUtilisateurs::LoginDialogSPR(false, {}, 4, true);
  ASSERT_TRUE(silencieux->Reussi());
  EXPECT_EQ(Texte(silencieux->LoginUtilisateurConnecte()), "ADMIN");
  EXPECT_TRUE(silencieux->IsSuperUtilisateur());
  EXPECT_TRUE(silencieux->IsSurBasePartagee());
  // With true, the direct login asks for consultation and obtains it, in place of modification.
  TInfoUtilisateurLogue* direct = TBasesUtilisateurs::LoginDirectSPRAppli(true);
  EXPECT_EQ(direct->ConnexionObtenue(), AutoriseConsult);
  EXPECT_EQ(direct->ConnexionDemandee(), DemandeConsult);
  EXPECT_EQ(Texte(direct->LoginUtilisateurConnecte()), "ADMIN");

  auto* rang0 = Creer<TBaseUtilisateurDeBaseZYV>(0);
  TBasesUtilisateurs::Enregistrer(rang0);
  TInfoUtilisateurLogue* local = TBasesUtilisateurs::LoginLocalBase(0, {});
  EXPECT_EQ(local->ConnexionObtenue(), AutoriseModif);
  EXPECT_EQ(Texte(local->LoginUtilisateurConnecte()), "ADMIN");
  // A login on a database's own base is not on a shared one, unlike the application's login above.
  EXPECT_FALSE(local->IsSurBasePartagee());

  // The user whose login reads "SPR" is a standard user.
  TypeInfosLoginUtilisateur infos;
  TInfoUtilisateurLogue::RemplirInfosParDefaut(eRIL_LocalAdmin, infos, nullptr);
  infos.Login = LoginCrypteDe("SPR");
  infos.ConnexionObtenue = AutoriseModif;
  // Built directly with a successful status, so that the only thing left to decide is whether the
  // login "SPR" gives the supervisor's privileges.
  TInfoUtilisateurLogue nomme(nullptr, infos);
  EXPECT_TRUE(nomme.Reussi());
  EXPECT_FALSE(nomme.IsSuperUtilisateur());

  // No user of the super-user kind: the silent login fails.
  FGestion->GetBaseXiUTI()->FXiUtilisateur->DetruireArticle(FSpr);
  // Deleting the supervisor leaves "SPR" in the file under a standard user, and it must not be
  // taken in his place: the number is 0 and the login fails.
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurSPR(), 0u);
  EXPECT_FALSE(TBasesUtilisateurs::LoginDialogSPR(false, {}, 4, true)->Reussi());
  EXPECT_FALSE(TBasesUtilisateurs::MotDePasseSPRNonVide());
}

TEST_F(BasesUtilisateurs, LeDialogueDuSuperviseurVerifieLeMotDePasseSansLeDonner) {
  int saisies = 0;
  std::vector<std::string> essais;
  // Stands in for the password window. It receives a function that says whether an attempt is
  // right, never the password itself, and returns true at the first accepted one or false when the
  // attempts run out.
  auto saisie = [&](const std::string& ATitre, const std::string& ALogin,
                    const std::function<bool(const std::string&)>& AVerifier, int32_t ANbEssais) {
    ++saisies;
    EXPECT_EQ(ATitre, "Déverrouillage");
    EXPECT_EQ(ALogin, "SPR");
    EXPECT_EQ(ANbEssais, 3);
    for (const std::string& e : essais)
      if (AVerifier(e)) return true;
    return false;
  };
  auto* application = Creer<TBaseUtilisateurDApplicationZYV>(saisie);
  TBasesUtilisateurs::Enregistrer(application);
  // A silent login first, so that there is a login in force that the password checks must leave
  // alone.
  TInfoUtilisateurLogue* connecte = TBasesUtilisateurs::LoginDialogSPR(false, {}, 4, true);
  ASSERT_TRUE(connecte->Reussi());
  struct Cas {
    std::vector<std::string> Essais;
    bool Accepte;
  };
  // Accepted at the second attempt, refused three times, then given up without an attempt. The
  // empty entry in the second case must be refused like any other wrong one.
  for (const Cas& c : {Cas{{"faux", "maitre"}, true}, Cas{{"faux", "", "encore"}, false}, Cas{{}, false}}) {
    essais = c.Essais;
    // With true as first argument the password is checked and nobody is logged in. Success returns
    // the user already in force and failure returns the default one.
    TInfoUtilisateurLogue* r = TBasesUtilisateurs::LoginDialogSPR(true, "Déverrouillage", 4, false);
    // Only the password is checked: the login in force stays.
    EXPECT_EQ(r, c.Accepte ? connecte : application->InfoUtilisateurLogueParDefaut());
    EXPECT_EQ(application->InfoUtilisateurLogue(), connecte);
  }
  // One prompt for each of the three cases: the attempts are made inside a single prompt.
  EXPECT_EQ(saisies, 3);
  EXPECT_TRUE(TBasesUtilisateurs::MotDePasseSPRNonVide());
  // An empty supervisor password never passes: the prompt is not even shown.
  TXiUtilisateur& table = *FGestion->GetBaseXiUTI()->FXiUtilisateur;
  // From here on the supervisor has an empty password, and the single attempt is an empty text
  // that would match it in a plain comparison.
  TypeUtilisateur spr = table.Get(FSpr);
  spr.MotDePasse = MotDePasseCrypteDe("");
  table.ModifierArticle(FSpr, spr);
  essais = {""};
  EXPECT_EQ(TBasesUtilisateurs::LoginDialogSPR(true, "Déverrouillage", 4, false),
            application->InfoUtilisateurLogueParDefaut());
  // Still three: the refusal came before the prompt was called.
  EXPECT_EQ(saisies, 3);
  // A full dialog login that fails leaves a fictive login in place.
  EXPECT_TRUE(TBasesUtilisateurs::LoginDialogSPR(false, "Déverrouillage", 4, false)->Fictif());
}

TEST_F(BasesUtilisateurs, UnEnseignantSeConnecteParSonLoginEtenduMaisSonGroupeSuitSonLogin) {
  TypeInfosLoginUtilisateur infos;
  TInfoUtilisateurLogue::RemplirInfosParDefaut(eRIL_LocalAdmin, infos, nullptr);
  // The assignment in the file is under DUPONT. The extended login is unknown there, so finding a
  // group proves that the lookup uses the plain login.
  infos.Login = LoginCrypteDe("DUPONT");
  infos.LoginEtendu = LoginCrypteDe("PROF.DUPONT");
  infos.NumeroProfesseur = 12;
  infos.ConnexionObtenue = AutoriseModif;
  TInfoUtilisateurLogue enseignant(nullptr, infos);
  EXPECT_TRUE(enseignant.IsEnseignant());
  EXPECT_EQ(Texte(enseignant.LoginUtilisateurConnecte()), "PROF.DUPONT");
  TypeGroupeUtilisateurs groupe;
  ASSERT_TRUE(enseignant.GetGroupeUtilisateursUtilisateurConnecte(FProfil, groupe));
  EXPECT_EQ(groupe.Nom, "Consultation");
  // The group depends on the profile as well as on the user, and nobody is assigned to this other
  // profile number.
  EXPECT_FALSE(enseignant.GetGroupeUtilisateursUtilisateurConnecte(FProfil + 1, groupe));
  // Resets the teacher and the login together, so the same lookup that worked above now finds no
  // group.
  enseignant.LoginInit();
  EXPECT_FALSE(enseignant.IsEnseignant());
  EXPECT_FALSE(enseignant.GetGroupeUtilisateursUtilisateurConnecte(FProfil, groupe));
  EXPECT_TRUE(enseignant.LoginTry());
}

TEST_F(BasesUtilisateurs, LeLoginDeLOperateurDonneSesDroitsEtLAdministrationLesSuit) {
  // Registered before any login, since a login hands its rights to the object found in the
  // dictionary.
  IPtr<IDroitDeZYV> droits = EnregistrerDroitsOperateur();
  auto* application = Creer<TBaseUtilisateurDApplicationZYV>();
  TBasesUtilisateurs::Enregistrer(application);
  // Registering the application's base also makes it available as the administration extension.
  // The cast is needed to compare the same interface pointer.
  EXPECT_EQ(GetExtensionAdministrationBaseUtilisateur().get(),
            static_cast<IAdministrationBaseUtilisateur*>(application));
  IAdministrationBaseUtilisateur& admin = *application;
  // Before any login the operator may do nothing.
  EXPECT_FALSE(admin.Modifiable());
  EXPECT_FALSE(admin.AdministrationParSPR());

  // The announcement of this login is what fills the operator's rights, and the administration
  // answers change with them.
  TBasesUtilisateurs::LoginDialogSPR(false, {}, 4, true);
  EXPECT_TRUE(droits->EstSuperviseur());
  EXPECT_TRUE(admin.AdministrationParSPR());
  EXPECT_TRUE(admin.AvecCouleurNonEditable());
  EXPECT_EQ(admin.NomProfilServeurCourant(), "MonoProfil");
  // An article is designated by its table and its number, which lets one list of cases cover the
  // four tables.
  const auto article = [](TypeEnumTableDeBaseUtilisateur ATable, uint32_t ANumero) {
    TypeArticleBaseUtilisateur a;
    a.TableBaseUtilisateur = ATable;
    a.NumeroArticle = ANumero;
    return a;
  };
  struct Cas {
    TypeArticleBaseUtilisateur Article;
    bool Affichable, Modifiable, Supprimable;
  };
  // What the supervisor may do. The three answers are independent: the guest is neither shown nor
  // modifiable although Supprimable accepts it, and the single profile can be seen but neither
  // changed nor deleted.
  const Cas cas[] = {
      {article(tbuUtilisateur, FDupont), true, true, true},
      {article(tbuUtilisateur, FInvite), false, false, true},
      {article(tbuProfilServeur, FProfil), true, false, false},
      {article(tbuGroupeUtilisateurs, FConsultation), true, true, true},
      {article(tbuAffectationUtilisateur, FAffectation), true, true, true},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(admin.Affichable(c.Article), c.Affichable) << int(c.Article.TableBaseUtilisateur);
    EXPECT_EQ(admin.Modifiable(c.Article), c.Modifiable) << int(c.Article.TableBaseUtilisateur);
    EXPECT_EQ(admin.Supprimable(c.Article), c.Supprimable) << int(c.Article.TableBaseUtilisateur);
  }
  // The protected users of the file are neither modifiable nor deletable.
  FGestion->GetBaseXiUTI()->FXiUtilisateur->AjouterPreExistant(FDupont);
  // The same user was modifiable and deletable a few lines above. The protection also reaches the
  // assignment that names the user, which can no longer be deleted.
  EXPECT_FALSE(admin.Modifiable(article(tbuUtilisateur, FDupont)));
  EXPECT_FALSE(admin.Supprimable(article(tbuUtilisateur, FDupont)));
  EXPECT_FALSE(admin.Supprimable(article(tbuAffectationUtilisateur, FAffectation)));

  TypeOctetsDroits octets{};
  // The extension gives rights as bytes, so the expected ones go through the same conversion
  // before being compared.
  admin.DroitsParDefaut(TypeGenreAutorisation::GA_Modif, octets);
  TypeDroitsFonctionnelsZYV attendus;
  DroitsParDefautDuGenreAutorisation(attendus, TypeGenreAutorisation::GA_Modif);
  TypeOctetsDroits octetsAttendus{};
  DroitsVersOctets(attendus, TypeGenreAutorisation::GA_Modif, octetsAttendus);
  EXPECT_EQ(octets, octetsAttendus);

  // A consulting user's login on a database takes over; its removal gives the supervisor's back.
  auto* rang1 = Creer<TBaseUtilisateurDeBaseZYV>(1);
  TBasesUtilisateurs::Enregistrer(rang1);
  // varies: the login answers the logged user's information of the class its mode makes
  auto* dupont = dynamic_cast<TInfoUtilisateurLogueOperateur*>(LoguerDupont(rang1, AutoriseModif));
  ASSERT_NE(dupont, nullptr);
  // The operator's rights now follow the latest login, on rank 1, even though the supervisor is
  // still logged in on the application. DUPONT obtained modification, but his group is
  // Consultation, so he may look at the users and not change them.
  EXPECT_FALSE(droits->EstSuperviseur());
  EXPECT_FALSE(admin.Modifiable());
  EXPECT_TRUE(admin.Affichable(article(tbuUtilisateur, FDupont)));
  // A copy taken before the refresh. The tables did not change in between, so recomputing the
  // rights must give the same set.
  const TypeDroitsFonctionnelsZYV avant = dupont->Droits()->Droits();
  dupont->RafraichirDroits();
  EXPECT_TRUE(DroitsEgaux(dupont->Droits()->Droits(), avant));
  // Removing the base announces the application's login again, which hands the supervisor's rights
  // back without a new login.
  TBasesUtilisateurs::Retirer(1);
  EXPECT_TRUE(droits->EstSuperviseur());
  EXPECT_TRUE(admin.Modifiable());

  // Freed, the application base leaves the registry.
  TBasesUtilisateurs::Retirer(4);
  EXPECT_FALSE(GetExtensionAdministrationBaseUtilisateur());
  EXPECT_EQ(IAdministrationBaseUtilisateur::IID.ToString(), "{2157F4D8-F018-400E-9599-FF9CF00A9932}");
}

TEST_F(BasesUtilisateurs, DeconnexionAutomatiqueSelonLeGroupe) {
  TXiGroupeUtilisateurs& groupes = *FGestion->GetBaseXiUTI()->FXiGroupeUtilisateurs;
  // The group of the fixture has no automatic disconnection, so it is turned on here, before
  // DUPONT logs in.
  TypeGroupeUtilisateurs g = groupes.Get(FConsultation);
  g.DeconnexionAuto = true;
  g.DelaiDeconnexion = 600;
  groupes.ModifierArticle(FConsultation, g);
  auto* rang0 = Creer<TBaseUtilisateurDeBaseZYV>(0);
  TBasesUtilisateurs::Enregistrer(rang0);
  LoguerDupont(rang0, AutoriseConsult);
  // Starts at a value other than 600, to show that the call really writes the delay.
  uint32_t delai = 1;
  EXPECT_TRUE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(FProfil, delai, 0));
  EXPECT_EQ(delai, 600u);
  // Without an assignment on this profile there is no group to read the setting from, and the
  // answer is no.
  EXPECT_FALSE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(FProfil + 7, delai, 0));
  // Nobody logged in on rank 2.
  EXPECT_FALSE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(FProfil, delai, 2));
  TypeProfilServeur profil;
  // Gives a profile with an empty name that is already marked as synchronised.
  TBasesUtilisateurs::RemplirProfilServeurParDefaut(profil);
  EXPECT_TRUE(profil.Synchronise);
  EXPECT_FALSE(profil.Iconifier);
  EXPECT_EQ(profil.Nom, "");
  // The two functions speak of the same profile in two ways: its number in the table, and the
  // identifier 10 it was created with.
  EXPECT_EQ(NumeroMonoProfil(), FProfil);
  EXPECT_EQ(IdentMonoProfil(), 10u);
}

}  // namespace NV_FICHIER
}  // namespace nv
