// The server's users base as the program builds it: a new ".profils" gets its built-in records through
// the services of the base's local proxies list, the list answers the five services, the accessors change
// users through the user service, and the supervisor's first password goes through it too. The import
// service merges the stream of another server's base into the file.
#include "users/instanciateur_base_utilisateurs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/gestion_base_utilisateurs.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "services/shared/support/base_utilisateurs_essai.h"
#include "users/objets_serveur_programme.h"

namespace nv::test {
namespace NV_FICHIER {

class InstanciateurBaseUtilisateurs : public ::testing::Test {
 protected:
  // The tests replace two process-wide settings, the encryption of identifiers and the function
  // that creates the local services. What was there before is kept so that TearDown can put it
  // back. A failed ASSERT here skips the test body, but TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FChiffrementPrecedent = InstallerChiffrementReel();
    InstallerTablesUtilisateurs();
    FCreationPrecedente = DefinirCreationServicesLocauxUTI(&CreerServicesBaseUtilisateurs);
    FFichier = FDossier / "Base.profils";
  }
  // The settings are restored in the reverse order of their installation. Left in place, they
  // would leak into the tests that run next in the same process.
  void TearDown() override {
    DefinirCreationServicesLocauxUTI(std::move(FCreationPrecedente));
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  // Each call builds a separate manager on the same file. Nothing is shared in memory between two
  // of them, which is how the tests check that a change really reached the file. The caller still
  // has to call OuvrirBase.
  IPtr<TGestionBaseUtilisateurs> Gestionnaire() {
    IPtr<TGestionBaseUtilisateurs> g(
        Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), FFichier));
    g->InstancierBases();
    return g;
  }
  // Logins are stored encrypted, so each one is decrypted and compared with the clear text, in the
  // upper-case form the tests use ("INV", "SPR"). 0 means that no user has this login, so callers
  // assert it is not 0 before relying on the number.
  static uint32_t NumeroDeLogin(TXiUtilisateur& ATable, const std::string& ALogin) {
    for (uint32_t n : ATable.NumerosArticles())
      if (LoginCrypteVersChaine(ATable.Get(n).LoginUtilisateur) == ALogin) return n;
    return 0;
  }

  DossierTemporaire FDossier;
  std::string FFichier;
  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  TCreationServicesLocauxUTI FCreationPrecedente;
  // Plays the connected user that the services see as their caller. Tests set SuperUtilisateur on
  // it to choose the rights under which a change is attempted.
  TExtensionEssai<TAppelantEssai, IGestionUtilisateurConnecte> FAppelant;
};

TEST_F(InstanciateurBaseUtilisateurs, ANewFileGetsItsBuiltInRecordsThroughTheServicesAndKeepsThem) {
  {
    // This manager lives in its own block so that it is gone before the file is opened again.
    // Passing true lets the missing file be created; the second opening passes false and depends
    // on the file being there.
    auto g = Gestionnaire();
    ASSERT_TRUE(g->OuvrirBase(true));
  }
  // Read back from the file alone: what the managers created was stored.
  auto g = Gestionnaire();
  ASSERT_TRUE(g->OuvrirBase(false));
  TBaseXiUtilisateurs& base = *g->GetBaseXiUTI();
  // The counts are exact, so a built-in record created twice, or created again at the second
  // opening, would fail as surely as a missing one. The two users are the supervisor and the
  // guest, and the administration group is among the three groups.
  EXPECT_EQ(base.FXiProfilServeur->NombreArticles(), 1u);
  EXPECT_EQ(base.FXiProfilServeur->Get(base.FXiProfilServeur->NumeroMonoProfil()).Nom, "MonoProfil");
  EXPECT_EQ(base.FXiUtilisateur->NombreArticles(), 2u);
  EXPECT_NE(base.FXiUtilisateur->NumeroSuperviseur(), 0u);
  EXPECT_NE(base.FXiUtilisateur->NumeroInvite(), 0u);
  EXPECT_EQ(base.FXiGroupeUtilisateurs->NombreArticles(), 3u);
  EXPECT_NE(base.FXiGroupeUtilisateurs->NumeroGroupeAdministration(), 0u);
  EXPECT_EQ(base.FXiAffectationUtilisateur->NombreArticles(), 2u);
}

TEST_F(InstanciateurBaseUtilisateurs, TheLocalListAnswersTheFiveServicesAndNoOther) {
  auto g = Gestionnaire();
  ASSERT_TRUE(g->OuvrirBase(true));
  TListeProxiesServicesInvocables* liste = g->GetBaseXiUTI()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  EXPECT_NE(GetServiceUtilisateur(liste), nullptr);
  // GetService chooses the service from the interface type of the pointer it fills, so each
  // service needs a variable of its own type.
  IPtr<IServiceGroupeUtilisateurs> groupes;
  IPtr<IServiceProfilServeur> profils;
  IPtr<IServiceAffectationUtilisateur> affectations;
  IPtr<IServiceImportBaseUtilisateurs> import;
  GetService(liste, groupes);
  GetService(liste, profils);
  GetService(liste, affectations);
  GetService(liste, import);
  EXPECT_TRUE(groupes && profils && affectations && import);
  // A service that the list does not hold raises EServiceInvocable rather than leaving the pointer
  // null, and a null list does the same. Callers therefore need no null check after a successful
  // return.
  IPtr<IServeurClientsConnectes> autre;
  EXPECT_THROW(GetService(liste, autre), EServiceInvocable);
  EXPECT_THROW(GetServiceUtilisateur(nullptr), EServiceInvocable);
}

TEST_F(InstanciateurBaseUtilisateurs, AccessorsChangeUsersThroughTheUserService) {
  // The accessors take no base argument: they find it through the manager registered in the
  // extensions dictionary. With none registered they answer false instead of throwing.
  EXPECT_FALSE(ModifierNomUtilisateur(1, "Personne"));  // no manager registered
  IPtr<IGestionBaseUtilisateurs> g(Gestionnaire());
  ASSERT_TRUE(g->OuvrirBase(true));
  // The dictionary is shared by the whole process. The registration must be withdrawn before this
  // manager's bases are freed, or a later accessor call would reach them.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, g.get());
  TXiUtilisateur& utilisateurs = *g->GetBaseXiUTI()->FXiUtilisateur;
  const uint32_t invite = NumeroDeLogin(utilisateurs, "INV");
  ASSERT_NE(invite, 0u);
  FAppelant.Objet.SuperUtilisateur = true;

  EXPECT_TRUE(ModifierNomUtilisateur(invite, "Visiteur"));
  EXPECT_EQ(utilisateurs.Get(invite).NomUtilisateur, "Visiteur");
  // The base holds two users, so number 99 matches none. An unknown user is a plain false, like
  // the other refusals.
  EXPECT_FALSE(ModifierNomUtilisateur(99, "Personne"));
  const bool adminPotentiel = utilisateurs.Get(invite).AdminPotentiel;
  // The opposite of the current value is written, so the check proves a change whatever the
  // built-in guest starts with.
  EXPECT_TRUE(ModifierAdminPotentielUtilisateur(invite, !adminPotentiel));
  EXPECT_EQ(utilisateurs.Get(invite).AdminPotentiel, !adminPotentiel);
  EXPECT_TRUE(ModifierMDPModifiableUtilisateur(invite, false));

  TypeMotDePasseCrypte motDePasse{};
  // The password is normalised to capitals when encrypted: "abc" is read back below as "ABC".
  ChaineVersMotDePasseCrypte(motDePasse, "abc");
  ASSERT_FALSE(utilisateurs.Get(invite).MDPModifiable);
  // The guest's password was just marked as not modifiable. With a last argument of false the
  // accessor respects the mark and the stored password stays empty; with true the same change goes
  // through.
  EXPECT_FALSE(ModifierMotDePasseUtilisateur(invite, motDePasse, false));
  EXPECT_EQ(MotDePasseCrypteVersChaine(utilisateurs.Get(invite).MotDePasse), "");
  EXPECT_TRUE(ModifierMotDePasseUtilisateur(invite, motDePasse, true));
  EXPECT_EQ(MotDePasseCrypteVersChaine(utilisateurs.Get(invite).MotDePasse), "ABC");
  // The service's own refusal: the guest cannot be deleted.
  EXPECT_FALSE(SupprimerUtilisateur(invite));
  // A refused deletion must leave the table untouched, with the supervisor and the guest still
  // there.
  EXPECT_EQ(utilisateurs.NombreArticles(), 2u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  g->LibererBases();
}

// The server's own code sets it as the supervisor, whoever is registered as the connected user (put
// back after).
TEST_F(InstanciateurBaseUtilisateurs, TheSupervisorsFirstPasswordGoesThroughTheUserService) {
  // The registered caller is given no rights, so the change can succeed only if the server's code
  // puts another user in its place during the call.
  FAppelant.Objet.SuperUtilisateur = false;
  IPtr<TObjetsServeurUtilisateurs> objets(Creer<TObjetsServeurUtilisateurs>());
  objets->OuvrirBaseUtilisateurs(FFichier);
  objets->DefinirPremierMotDePasseSuperviseur("Secret-1");
  // Compares addresses: the very same object must be registered again, not merely one with equal
  // rights.
  EXPECT_EQ(GetExtensionGestionUtilisateurConnecte().get(),
            static_cast<IGestionUtilisateurConnecte*>(&FAppelant.Objet));
  // The first password can be set once. The second attempt raises this exact message, and the file
  // read at the end must still hold the first password.
  AttendreErreur<Exception>([&] { objets->DefinirPremierMotDePasseSuperviseur("Autre"); },
                            "Le mot de passe du superviseur est déjà défini");
  // The server's objects are withdrawn before the file is opened by a new manager, so the password
  // checked below comes from the file and not from their memory.
  objets->Retirer();
  auto g = Gestionnaire();
  ASSERT_TRUE(g->OuvrirBase(false));
  TXiUtilisateur& utilisateurs = *g->GetBaseXiUTI()->FXiUtilisateur;
  // "SPR" is the login of the built-in supervisor. The password is compared in capitals, as it is
  // stored.
  EXPECT_EQ(MotDePasseCrypteVersChaine(utilisateurs.Get(NumeroDeLogin(utilisateurs, "SPR")).MotDePasse), "SECRET-1");
}

// A change through the services is written when its transaction commits; one that cannot be written
// is refused and rolled back: memory and file keep agreeing.
TEST_F(InstanciateurBaseUtilisateurs, AChangeIsWrittenAtItsCommitOrRolledBackWhenTheFileCannotBeRewritten) {
  {
    IPtr<IGestionBaseUtilisateurs> g(Gestionnaire());
    ASSERT_TRUE(g->OuvrirBase(true));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, g.get());
    const uint32_t invite = NumeroDeLogin(*g->GetBaseXiUTI()->FXiUtilisateur, "INV");
    EXPECT_TRUE(ModifierNomUtilisateur(invite, "Visiteur"));
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    g->LibererBases();
  }
  // Taken after the first change was committed, these bytes are the reference for the end of the
  // test: the refused changes must not alter the file at all.
  const std::string avant = LireFichier(FFichier);
  auto g = Gestionnaire();
  ASSERT_TRUE(g->OuvrirBase(false));
  TXiUtilisateur& utilisateurs = *g->GetBaseXiUTI()->FXiUtilisateur;
  const uint32_t invite = NumeroDeLogin(utilisateurs, "INV");
  EXPECT_EQ(utilisateurs.Get(invite).NomUtilisateur, "Visiteur");
  g->LibererBases();

  // Opened for reading only: the file cannot be replaced.
  auto lecture = Gestionnaire();
  TNetBaseUtilisateurs& net = *lecture->GetNetBaseUTI();
  // The file is loaded directly into the network base with the read-only option instead of through
  // OuvrirBase. The changes below are therefore accepted in memory first and fail when they have
  // to be written.
  net.LireBaseDepuisFichiers(FFichier, {GOF_LectureSeule});
  // Loading this way may leave the base without its list of local proxies. The accessors go
  // through that list, so without it they would fail before reaching the write that this test is
  // about.
  if (!lecture->GetBaseXiUTI()->ListeProxies()) {
    IPtr<TInstanciateurBaseUTIZYVServeur> instanciateur(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv));
    instanciateur->DefinirProxiesServicesLocaux(&net);
  }
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, lecture.get());
  TXiUtilisateur& lues = *lecture->GetBaseXiUTI()->FXiUtilisateur;
  // The number found in the earlier reading is still valid, since it is stored in the same file.
  // The accessor turns the service's write error into false.
  EXPECT_FALSE(ModifierNomUtilisateur(invite, "Autre"));
  // The old name shows the rollback: the new one must not remain in memory once the write has
  // failed.
  EXPECT_EQ(lues.Get(invite).NomUtilisateur, "Visiteur");
  const bool adminPotentiel = lues.Get(invite).AdminPotentiel;
  EXPECT_FALSE(ModifierAdminPotentielUtilisateur(invite, !adminPotentiel));
  EXPECT_EQ(lues.Get(invite).AdminPotentiel, adminPotentiel);
  // The service's own error reaches a direct caller.
  AttendreErreur<Exception>(
      [&] { GetServiceUtilisateur(lecture->GetBaseXiUTI()->ListeProxies())->ModifierNom(invite, "Autre"); },
      "Erreur écriture base");
  EXPECT_EQ(lues.Get(invite).NomUtilisateur, "Visiteur");
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  // The comparison covers the whole file, so even a partial write or a rewrite with different
  // bytes would be noticed.
  EXPECT_EQ(LireFichier(FFichier), avant);
}

// --- the import of another server's users base ---------------------------------------------------

// Two server bases on their files: the destination holds its built-in records and "PAUL"; the other,
// streamed by its manager, holds its built-in records with its supervisor's login changed to "ADM"
// and its guest renamed, a group "Profs" and the users "ANA" and "PAUL" (renamed) in it.
class ImportDeBase : public InstanciateurBaseUtilisateurs {
 protected:
  // The parent's SetUp must come first: it chooses FFichier and installs the encryption used by
  // every login below. The caller is then made super user before the first service call, because
  // both bases are filled through their services.
  void SetUp() override {
    InstanciateurBaseUtilisateurs::SetUp();
    FAppelant.Objet.SuperUtilisateur = true;
    FDestination = Gestionnaire();
    ASSERT_TRUE(FDestination->OuvrirBase(true));
    uint32_t paul = 0;
    // "PAUL" gets no assignment here. His state in the destination is thus "Paul -", and a group
    // appearing beside his name can only come from the import.
    GetServiceUtilisateur(Liste(*FDestination))->Creer("Paul", LoginCrypteDe("PAUL"), GU_Standard, paul);

    auto source = GestionnaireSur(FDossier / "Autre.profils");
    ASSERT_TRUE(source->OuvrirBase(true));
    TBaseXiUtilisateurs& base = *source->GetBaseXiUTI();
    IPtr<IServiceUtilisateur> utilisateurs = GetServiceUtilisateur(Liste(*source));
    // With another login, the source's supervisor matches no user of the destination by login. The
    // import must recognise it by its kind in order to leave it out.
    utilisateurs->ModifierLogin(base.FXiUtilisateur->NumeroSuperviseur(), LoginCrypteDe("ADM"));
    utilisateurs->ModifierNom(base.FXiUtilisateur->NumeroInvite(), "Visiteur");
    IPtr<IServiceGroupeUtilisateurs> groupes;
    GetService(Liste(*source), groupes);
    uint32_t profs = 0;
    groupes->Creer(TypeGenreAutorisation::GA_Modif, "Profs", TByteDynArray(72, 1), profs);
    IPtr<IServiceAffectationUtilisateur> affectations;
    GetService(Liste(*source), affectations);
    // Both users are put in "Profs" on the single profile. "Paul L." differs from the
    // destination's "Paul", so that an update can be told from a user left alone.
    for (const char* login : {"ANA", "PAUL"}) {
      uint32_t utilisateur = 0, affectation = 0;
      utilisateurs->Creer(login[0] == 'A' ? "Ana" : "Paul L.", LoginCrypteDe(login), GU_Standard, utilisateur);
      affectations->Creer(base.FXiProfilServeur->NumeroMonoProfil(), utilisateur, profs, affectation);
    }
    FGroupesCommuns = 0;  // the other built-in groups, found here by name
    // Counts the source's groups, apart from the super group, whose name also exists in the
    // destination. "Profs" has no counterpart there and is not counted. The result serves as the
    // expected number of modified groups, which spares the test a fixed figure tied to the
    // built-in groups.
    for (uint32_t g : base.FXiGroupeUtilisateurs->NumerosArticles())
      if (!base.FXiGroupeUtilisateurs->EstSuperGroupe(g) &&
          Base().FXiGroupeUtilisateurs->NumeroDeNom(base.FXiGroupeUtilisateurs->Get(g).Nom) != 0)
        ++FGroupesCommuns;
    // The stream must be filled while the source is still open. From here on the tests depend on
    // FFlux alone, and the source's bases can be freed.
    source->SerialiserVersFlux(&FFlux, false);
    source->LibererBases();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, FDestination.get());
  }
  // FDestination is tested because a failed SetUp can end before it exists. The parent's TearDown
  // comes last, so the encryption is still installed while the bases are being freed.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    if (FDestination) FDestination->LibererBases();
    InstanciateurBaseUtilisateurs::TearDown();
  }
  IPtr<TGestionBaseUtilisateurs> GestionnaireSur(const std::string& AFichier) {
    IPtr<TGestionBaseUtilisateurs> g(
        Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), AFichier));
    g->InstancierBases();
    return g;
  }
  static TListeProxiesServicesInvocables* Liste(TGestionBaseUtilisateurs& AGestion) {
    return AGestion.GetBaseXiUTI()->ListeProxies();
  }
  // Goes through FDestination at each call. The import test replaces that manager for every case,
  // so a reference kept from one case to the next would point into a freed base.
  TBaseXiUtilisateurs& Base() { return *FDestination->GetBaseXiUTI(); }
  // Name of the user of that login and name of the group it is in on the profile ("-" for none).
  static std::string Etat(TBaseXiUtilisateurs& ABase, const std::string& ALogin) {
    // The two dashes do not mean the same: "-" alone is an unknown login, while "Paul -" is an
    // existing user without a group on the profile.
    const uint32_t u = NumeroDeLogin(*ABase.FXiUtilisateur, ALogin);
    if (u == 0) return "-";
    const uint32_t g = ABase.FXiAffectationUtilisateur->NumeroGroupeDeLUtilisateurPourLeProfil(
        u, ABase.FXiProfilServeur->NumeroMonoProfil());
    return ABase.FXiUtilisateur->Get(u).NomUtilisateur + " " + (g ? ABase.FXiGroupeUtilisateurs->Get(g).Nom : "-");
  }
  static uint32_t NombreDuGenre(TBaseXiUtilisateurs& ABase, TypeGenreUtilisateur AGenre) {
    uint32_t n = 0;
    // The comparison is added as 0 or 1. Used after an import to check that no second supervisor
    // or guest has slipped in.
    for (uint32_t u : ABase.FXiUtilisateur->NumerosArticles())
      n += ABase.FXiUtilisateur->Get(u).GenreUtilisateur == AGenre;
    return n;
  }

  IPtr<TGestionBaseUtilisateurs> FDestination;
  TFluxSerialisable FFlux;
  uint32_t FGroupesCommuns = 0;
};

TEST_F(ImportDeBase, TheOtherServersStreamIsMergedIntoTheFileElementByElement) {
  // The two flags are independent for users: Creer adds "ANA", MettreAJour renames "PAUL" and the
  // guest, hence 1 created and 2 modified. An existing user joins a group only when both are set:
  // with MettreAJour alone "PAUL" becomes "Paul L." but stays outside "Profs". The guest keeps its
  // group in every case.
  struct Cas {
    bool Creer, MettreAJour;
    uint32_t GroupesCrees, GroupesModifies, UtilisateursCrees, UtilisateursModifies;
    std::string Ana, Paul, Invite;
  };
  const std::string invite = NomInvite;
  // "Profs" is created in every case: its member "PAUL" is known. "ADM", a second supervisor, never is.
  const Cas cas[] = {
      {false, false, 1, 0, 0, 0, "-", "Paul -", invite + " Administration"},
      {true, false, 1, 0, 1, 0, "Ana Profs", "Paul -", invite + " Administration"},
      {false, true, 1, FGroupesCommuns, 0, 2, "-", "Paul L. -", "Visiteur Administration"},
      {true, true, 1, FGroupesCommuns, 1, 2, "Ana Profs", "Paul L. Profs", "Visiteur Administration"},
  };
  // With no common group, the rows with and without update would expect the same count of modified
  // groups, and the column would prove nothing.
  ASSERT_GT(FGroupesCommuns, 0u);
  // The four cases start from these bytes, so the order of the rows has no effect on their
  // results.
  const std::string initial = LireFichier(FFichier);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Creer) + std::to_string(c.MettreAJour));
    // Each case on the destination as it was.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    // The order matters: the old manager is unregistered and its bases freed before the file is
    // overwritten, then a new one reads the restored bytes. Otherwise the new case would work on
    // the previous case's merged records.
    FDestination->LibererBases();
    EcrireFichier(FFichier, initial);
    FDestination = Gestionnaire();
    ASSERT_TRUE(FDestination->OuvrirBase(true));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, FDestination.get());
    // Held by value, not by reference: it must keep the supervisor as it was before the import for
    // the comparison afterwards.
    const TypeUtilisateur superviseur = Base().FXiUtilisateur->Get(Base().FXiUtilisateur->NumeroSuperviseur());
    IPtr<IServiceImportBaseUtilisateurs> import;
    GetService(Liste(*FDestination), import);
    // The counters start at 9 so that an expected 0 proves the import writes them, even when it
    // has nothing to count.
    uint32_t gc = 9, gm = 9, uc = 9, um = 9;
    // The same stream object is given to all four cases, so the import must be able to read it in
    // full again after an earlier reading.
    EXPECT_EQ(import->RecupererDonnees(&FFlux, c.Creer, c.MettreAJour, gc, gm, uc, um).get(), nullptr);
    // The four counters are compared as one vector, so a failure shows them side by side.
    EXPECT_EQ((std::vector<uint32_t>{gc, gm, uc, um}),
              (std::vector<uint32_t>{c.GroupesCrees, c.GroupesModifies, c.UtilisateursCrees, c.UtilisateursModifies}));
    EXPECT_NE(Base().FXiGroupeUtilisateurs->NumeroDeNom("Profs"), 0u);
    EXPECT_EQ(Etat(Base(), "ANA"), c.Ana);
    EXPECT_EQ(Etat(Base(), "PAUL"), c.Paul);
    EXPECT_EQ(Etat(Base(), "INV"), c.Invite);
    // The supervisor stays this base's own and alone of its kind; the guest too.
    EXPECT_EQ(NumeroDeLogin(*Base().FXiUtilisateur, "ADM"), 0u);
    // The supervisor is looked up again by its kind, then its name and login are compared with the
    // copy made before the import: with MettreAJour set, the source's supervisor must not
    // overwrite them.
    const TypeUtilisateur apres = Base().FXiUtilisateur->Get(Base().FXiUtilisateur->NumeroSuperviseur());
    EXPECT_EQ(apres.NomUtilisateur, superviseur.NomUtilisateur);
    EXPECT_TRUE(LoginsCryptesEgaux(apres.LoginUtilisateur, superviseur.LoginUtilisateur));
    EXPECT_EQ(NombreDuGenre(Base(), GU_SuperUtilisateur), 1u);
    EXPECT_EQ(NombreDuGenre(Base(), GU_Invite), 1u);
    // What was merged is in the file.
    const std::string copie = FDossier / "Relue.profils";
    // A copy of the file is opened, leaving the destination manager alone on its own file while
    // its memory is compared with what was written.
    EcrireFichier(copie, LireFichier(FFichier));
    auto relue = GestionnaireSur(copie);
    ASSERT_TRUE(relue->OuvrirBase(false));
    for (const char* login : {"ANA", "PAUL", "INV", "SPR"})
      EXPECT_EQ(Etat(*relue->GetBaseXiUTI(), login), Etat(Base(), login)) << login;
    // The states cover four users only. The group count completes them by showing that no group is
    // missing from the file or added to it.
    EXPECT_EQ(relue->GetBaseXiUTI()->FXiGroupeUtilisateurs->NombreArticles(),
              Base().FXiGroupeUtilisateurs->NombreArticles());
    relue->LibererBases();
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
