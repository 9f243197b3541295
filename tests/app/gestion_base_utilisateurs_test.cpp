// The user-base manager over the test doubles of the users database: opening, creating, checking the
// write, streaming, merging and replacing the user-profiles file, and the lock-failure texts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/gestion_base_utilisateurs.h"
#include "app/support/utilisateurs_doubles.h"
#include "core/exceptions_serialisables.h"
#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseXiUtilisateursTest;
using test::TNetBaseUtilisateursTest;

// Gives each test its own folder, a test cipher and a list that collects the messages meant for
// the user. Both installed services are global, so the former ones are kept and put back at the
// end.
class GestionBaseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    // The failure switches of the doubles are static and outlive a test, so they are reset before
    // and after each one.
    test::ReinitialiserDoubles();
    FChiffrementPrecedent = InstallerChiffrementIdentifiants(Creer<test::TChiffrementTest>());
    // The handler captures this, so it must not stay installed once the fixture is gone; TearDown
    // replaces it.
    FAfficheurPrecedent =
        DefinirAfficheurMessageInformation([this](const std::string& ATexte) { FMessages.push_back(ATexte); });
    FFichier = FDossier / "Profils.uti";
  }
  void TearDown() override {
    DefinirAfficheurMessageInformation(std::move(FAfficheurPrecedent));
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
    test::ReinitialiserDoubles();
  }

  IPtr<TGestionBaseUtilisateurs> Gestionnaire(const std::string& ANom) {
    return IPtr<TGestionBaseUtilisateurs>(
        Creer<TGestionBaseUtilisateurs>(Creer<test::TInstanciateurBaseUtilisateursTest>(), ANom));
  }
  // Opens the base on the fixture's file, which is created when it does not exist yet.
  // InstancierBases must come first, as it makes the two objects that the opening works on.
  IPtr<TGestionBaseUtilisateurs> GestionnaireOuvert(bool AVerifierEcriture = true) {
    auto g = Gestionnaire(FFichier);
    g->InstancierBases();
    EXPECT_TRUE(g->OuvrirBase(AVerifierEcriture));
    return g;
  }
  static TBaseXiUtilisateursTest& Base(TGestionBaseUtilisateurs& AGestion) {
    // varies: the management made its base through the instanciator it was given, the test's
    return *dynamic_cast<TBaseXiUtilisateursTest*>(AGestion.GetBaseXiUTI());
  }
  static TNetBaseUtilisateursTest& NetBase(TGestionBaseUtilisateurs& AGestion) {
    // varies: the management made its base through the instanciator it was given, the test's
    return *dynamic_cast<TNetBaseUtilisateursTest*>(AGestion.GetNetBaseUTI());
  }
  // A valid file holding SPR and one more user.
  void CreerFichierAvec(const std::string& ANomFichier, const std::string& ALogin) {
    // The manager is local, so it lets go of the file when the helper returns and the caller can
    // then open, damage or protect it.
    auto g = Gestionnaire(ANomFichier);
    g->InstancierBases();
    // A failed assertion here leaves only this helper, not the test that called it.
    ASSERT_TRUE(g->OuvrirBase(true));
    Base(*g).Table().Ajouter(ALogin, "secret", GU_Standard);
    NetBase(*g).EcrireBase();
  }

  test::DossierTemporaire FDossier;
  std::string FFichier;
  std::vector<std::string> FMessages;
  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  TAfficheurMessageInformation FAfficheurPrecedent;
};

TEST_F(GestionBaseUtilisateurs, SansNomDeFichier) {
  auto g = Gestionnaire("");
  g->InstancierBases();
  EXPECT_EQ(g->GetNomFichier(), "");
  // An empty name is refused quietly: the opening answers false and the user sees no message.
  EXPECT_FALSE(g->OuvrirBase(true));
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(GestionBaseUtilisateurs, NomRelatifJointAuDossierDuProgramme) {
  auto g = Gestionnaire("Profils.uti");
  // A relative name is resolved against the folder of the program, not against the current
  // directory.
  EXPECT_EQ(g->GetNomFichier(), TPath::Make(RepertoireExecutable(), "Profils.uti"));
}

TEST_F(GestionBaseUtilisateurs, CreationPuisRelecture) {
  {
    // This manager opens the file in exclusive mode, so it must be gone, at the end of the block,
    // before the second one can open the same file.
    auto g = GestionnaireOuvert();
    EXPECT_TRUE(std::filesystem::exists(FFichier));
    EXPECT_EQ(NetBase(*g).ModeOuvertureFichier(), GOF_LectureEcritureExclusive);
    EXPECT_NE(g->GetFluxFichier(), nullptr);
    Base(*g).Table().Ajouter("DUPONT", "x", GU_Standard);
    NetBase(*g).EcrireBase();
  }
  auto g = GestionnaireOuvert();
  // SPR, put there when the file was created, and DUPONT. The supervisor keeps article number 1.
  EXPECT_EQ(Base(*g).Table().NombreArticles(), 2u);
  EXPECT_EQ(Base(*g).Table().NumeroArticleSuperviseur(), 1u);
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(GestionBaseUtilisateurs, CasDOuverture) {
  struct Cas {
    const char* Nom;
    bool LectureSeuleAutorisee;
    bool FichierLectureSeule;
    bool FichierTenu;
    bool FichierCorrompu;
    bool Resultat;
    std::string Message;
  };
  // Each failing case expects exactly one message, and it names the file without its folder.
  // Accepting read-only opening helps only with a read-only file: a file held by someone else is
  // refused either way.
  const std::vector<Cas> cas = {
      {"lecture seule acceptée", true, true, false, false, true, ""},
      {"lecture seule refusée", false, true, false, false, false, "Le fichier Profils.uti est en lecture seule."},
      {"fichier tenu", false, false, true, false, false, "Le fichier Profils.uti est en cours d'utilisation."},
      {"fichier tenu, lecture seule acceptée", true, false, true, false, false,
       "Le fichier Profils.uti est en cours d'utilisation."},
      {"fichier corrompu", false, false, false, true, false, "Lecture de la base utilisateurs Profils.uti impossible"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Every case starts from a new valid file, whatever the one before did to it.
    std::filesystem::remove(FFichier);
    CreerFichierAvec(FFichier, "DUPONT");
    // The damage has to come before the chmod below, which would make the file refuse it.
    if (c.FichierCorrompu) std::ofstream(FFichier, std::ios::trunc) << "n'importe quoi";
    if (c.FichierLectureSeule) ::chmod(FFichier.c_str(), 0444);
    // Taken after the preparation, so the final comparison shows only what the opening itself
    // changed.
    const std::string avant = test::LireFichier(FFichier);
    // Holds the file open in exclusive mode for the length of the attempt, in the role of another
    // user. In the other cases the pointer is null and nothing is held.
    UniqueObjet<TFichierReseau> tenu(
        c.FichierTenu ? Creer<TFichierReseau>(FFichier, GOF_LectureEcritureExclusive, nullptr, false, false, false)
                      : nullptr);
    TNetBaseUtilisateursTest::AutoriserLectureSeule = c.LectureSeuleAutorisee;
    FMessages.clear();
    auto g = Gestionnaire(FFichier);
    g->InstancierBases();
    EXPECT_EQ(g->OuvrirBase(true), c.Resultat);
    if (c.Message.empty())
      EXPECT_TRUE(FMessages.empty());
    else
      EXPECT_EQ(FMessages, std::vector<std::string>{c.Message});
    // Although the opening was asked to check the write, a file opened read-only must see no write
    // at all.
    if (c.Resultat && c.FichierLectureSeule) {
      EXPECT_EQ(NetBase(*g).ModeOuvertureFichier(), GOF_LectureSeule);
      EXPECT_EQ(NetBase(*g).NombreEcritures, 0);
    }
    // Both the manager and the holder let go of the file before it is read again. Its content must
    // be unchanged in every case, the successful one included.
    g->LibererBases();
    tenu.reset();
    EXPECT_EQ(test::LireFichier(FFichier), avant);
    ::chmod(FFichier.c_str(), 0644);
  }
}

TEST_F(GestionBaseUtilisateurs, VerificationDeLEcriture) {
  auto g = GestionnaireOuvert();
  EXPECT_TRUE(g->VerifierEcriture());
  // The switch is static, so it still applies to the new objects made by InstancierBases below.
  // That is why opening with the write check then fails, while opening without it succeeds.
  TNetBaseUtilisateursTest::EchecEcriture = true;
  EXPECT_FALSE(g->VerifierEcriture());
  g->LibererBases();
  g->InstancierBases();
  EXPECT_FALSE(g->OuvrirBase(true));
  EXPECT_TRUE(g->OuvrirBase(false));
}

TEST_F(GestionBaseUtilisateurs, InstanciateurDUneAutreClasse) {
  auto* instanciateur = Creer<test::TInstanciateurBaseUtilisateursTest>();
  instanciateur->MauvaiseClasse = true;
  IPtr<TGestionBaseUtilisateurs> g(Creer<TGestionBaseUtilisateurs>(instanciateur, FFichier));
  // The instanciator supplies an object of the wrong class. The failure must leave both pointers
  // null, not a manager with only half of its bases.
  EXPECT_THROW(g->InstancierBases(), EInvalidCast);
  EXPECT_EQ(g->GetBaseXiUTI(), nullptr);
  EXPECT_EQ(g->GetNetBaseUTI(), nullptr);
}

TEST_F(GestionBaseUtilisateurs, FluxCompletEtPartiel) {
  auto source = GestionnaireOuvert();
  Base(*source).Table().Ajouter("DUPONT", "x", GU_Standard);
  for (bool partielle : {false, true}) {
    SCOPED_TRACE(partielle);
    TMemoryStream flux;
    source->SerialiserVersFlux(&flux, partielle);
    // Writing leaves the position after the data, so the check of the first string has to go back
    // to the start.
    flux.SetPosition(0);
    // The stream is a local of the loop, so the formatter is told with false not to own it.
    IPtr<IFormatter> f(Creer<TBinaryFormatterWithSize>(nullptr, true, &flux, false, nullptr));
    std::string premier;
    f->ReadString(premier);
    if (partielle) {
      // A partial stream starts with the list of the tables it carries, separated by commas.
      EXPECT_EQ(premier, "GroupeUtilisateurs,Utilisateur,AffectationUtilisateur");
    }

    auto cible = Gestionnaire(FDossier / "Cible.uti");
    cible->InstancierBases();
    ASSERT_TRUE(cible->OuvrirBase(true));
    if (!partielle) {
      // True replaces the whole content of the target, so it ends with the 2 users of the source.
      // The stream is not rewound between the read above and this call.
      cible->DeserialiserDepuisFlux(&flux, true);
      EXPECT_EQ(Base(*cible).Table().NombreArticles(), 2u);
      EXPECT_TRUE(NetBase(*cible).DonneesMemoireLues);
      EXPECT_FALSE(NetBase(*cible).DonneesMemoirePartielles);
    }
  }
}

TEST_F(GestionBaseUtilisateurs, FusionDepuisUnFlux) {
  auto source = GestionnaireOuvert();
  Base(*source).Table().Ajouter("DUPONT", "x", GU_Standard);
  TMemoryStream flux;
  source->SerialiserVersFlux(&flux, false);

  auto cible = Gestionnaire(FDossier / "Cible.uti");
  cible->InstancierBases();
  ASSERT_TRUE(cible->OuvrirBase(true));
  Base(*cible).Table().Ajouter("MARTIN", "y", GU_Standard);
  // False merges instead of replacing: MARTIN stays, DUPONT is added, and SPR, present on both
  // sides, is not doubled, so 2 + 2 gives 3.
  cible->DeserialiserDepuisFlux(&flux, false);
  EXPECT_EQ(Base(*cible).Table().NombreArticles(), 3u);  // SPR, MARTIN, DUPONT
  // The merge suspends the synchronisation once and resumes it once; the two counters must stay
  // paired.
  EXPECT_EQ(Base(*cible).NombreDesynchronisations, 1);
  EXPECT_EQ(Base(*cible).NombreSynchronisations, 1);
  EXPECT_GE(NetBase(*cible).NombreGestionsArticlesInitiaux, 1);

  // A stream that cannot be read merges nothing and leaves the base synchronised.
  TMemoryStream mauvais;
  // The size is given explicitly because the data contains zero bytes, which would end a C string
  // early.
  mauvais.WriteBuffer("\x01\x00\x00\x00X", 5);
  EXPECT_ANY_THROW(cible->DeserialiserDepuisFlux(&mauvais, false));
  EXPECT_EQ(Base(*cible).Table().NombreArticles(), 3u);
  // Compares the counters with each other, so the check holds whether or not the failed merge got
  // as far as suspending the synchronisation.
  EXPECT_EQ(Base(*cible).NombreDesynchronisations, Base(*cible).NombreSynchronisations);
}

TEST_F(GestionBaseUtilisateurs, RemplacementDepuisUnFichier) {
  const std::string autre = FDossier / "Autre.uti";
  CreerFichierAvec(autre, "DUPONT");
  auto g = GestionnaireOuvert();
  // The manager has its own file open when it is asked to replace it, so it has to close it, copy
  // and open it again.
  EXPECT_TRUE(g->RemplacerDepuisFichier(autre));
  EXPECT_TRUE(FMessages.empty());
  EXPECT_EQ(test::LireFichier(FFichier), test::LireFichier(autre));
  // The process works on its own file again, with the replaced content.
  EXPECT_EQ(NetBase(*g).GetNomBase(), FFichier);
  EXPECT_EQ(Base(*g).Table().NombreArticles(), 2u);
}

TEST_F(GestionBaseUtilisateurs, UnRemplacementEchoueNEcrasePasLeFichier) {
  struct Cas {
    const char* Nom;
    bool Corrompu;
    bool EchecCopie;
    std::string Message;
  };
  const std::vector<Cas> cas = {
      {"autre fichier illisible", true, false, "Lecture de la base utilisateurs Autre.uti impossible"},
      {"copie impossible", false, true, "Copie impossible"},
      {"autre fichier absent", false, false, "Lecture de la base utilisateurs Absent.uti impossible"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::filesystem::remove(FFichier);
    std::string autre = FDossier / "Autre.uti";
    std::filesystem::remove(autre);
    CreerFichierAvec(autre, "DUPONT");
    if (c.Corrompu) std::ofstream(autre, std::ios::trunc) << "UTILISATEURS-TEST\nabc";
    // The case of the missing file is recognised by the word "Absent" in its expected message, so
    // a change to that text also changes what is tested.
    if (c.Message.find("Absent") != std::string::npos) autre = FDossier / "Absent.uti";
    auto g = GestionnaireOuvert();
    // The file to keep holds MARTIN and the other one DUPONT. Both have 2 users, so only the
    // comparison of the bytes below tells them apart.
    Base(*g).Table().Ajouter("MARTIN", "y", GU_Standard);
    NetBase(*g).EcrireBase();
    const std::string avant = test::LireFichier(FFichier);
    // Set only once the files are ready and cleared right after the attempt, because the switch is
    // static and would reach the next case too.
    TNetBaseUtilisateursTest::EchecCopie = c.EchecCopie;
    FMessages.clear();
    EXPECT_FALSE(g->RemplacerDepuisFichier(autre));
    TNetBaseUtilisateursTest::EchecCopie = false;
    EXPECT_EQ(FMessages, std::vector<std::string>{c.Message});
    EXPECT_EQ(test::LireFichier(FFichier), avant);
    EXPECT_EQ(Base(*g).Table().NombreArticles(), 2u);  // SPR and MARTIN, reopened from the kept file
  }
}

TEST_F(GestionBaseUtilisateurs, TextesDesEchecsDeVerrouillage) {
  const std::string present = FDossier / "Present.uti";
  const std::string lectureSeule = FDossier / "LectureSeule.uti";
  // The temporary stream is closed at the end of the statement, so the file is complete and no
  // longer held when the messages are worked out.
  std::ofstream(present) << "x";
  std::ofstream(lectureSeule) << "x";
  ::chmod(lectureSeule.c_str(), 0444);
  struct Cas {
    std::string Fichier;
    std::string Message;
  };
  // The text follows from the state of the file at the time of the call: read-only, present and
  // writable, or missing. The second case says the file is in use though nobody holds it here, as
  // that is the reason left for a writable file.
  const std::vector<Cas> cas = {
      {lectureSeule, "Le fichier LectureSeule.uti est en lecture seule."},
      {present, "Le fichier Present.uti est en cours d'utilisation."},
      {FDossier / "Absent.uti", "Vous ne possédez pas les droits permettant d'écrire le fichier Absent.uti"},
  };
  auto* gestion = Creer<TGestionnaireResultatVerrouillageFichierUTI>();
  // The interface pointer keeps the object alive; the plain pointer above is only used to call it.
  IPtr<IGestionResultatVerrouillageFichier> interfaceGestion(gestion);
  ASSERT_NE(gestion, nullptr);
  for (const Cas& c : cas) {
    // A successful lock raises nothing, whatever the state of the file.
    EXPECT_NO_THROW(gestion->TraiterResultatsVerrouillage(nullptr, c.Fichier, true));
    try {
      gestion->TraiterResultatsVerrouillage(nullptr, c.Fichier, false);
      ADD_FAILURE() << c.Fichier;
    } catch (const EExceptionVerrouillageFichier& e) {
      // Stops the test before the next line would use a null result.
      ASSERT_NE(e.GetResultat(), nullptr);
      EXPECT_EQ(e.GetResultat()->GetMessage(), c.Message);
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
