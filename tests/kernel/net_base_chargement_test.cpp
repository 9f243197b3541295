// Loading and creating a network base: a created base with changed articles reopens with its journal
// replayed; the refusals of the analysis of a control file with their messages; two opening strategies
// where the first fails lock the base read-only; loading from a serialised base; the texts of the
// causes of an abandoned load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/type_version.h"
#include "kernel/fichiers_partages.h"
#include "kernel/net_fichier.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "kernel/verrouillage_base.h"

namespace nv::test_net_base_chargement {
namespace {

using namespace ::nv::test;
using namespace ::nv_test_reseau;

// A null result gives an empty string, so an exception that carries none fails the comparison of
// messages instead of crashing the test.
std::string MessageDe(const EResultat& AException) {
  IPtr<IResultat> resultat = AException.GetResultat();
  return resultat ? resultat->GetMessage() : std::string();
}

// Remembers the outcomes it is told; never raises.
class TGestionnaireEssai : public TObjetInterfacable, public virtual IGestionResultatVerrouillageFichier {
  NV_CLASSE(TGestionnaireEssai, TObjetInterfacable)
 public:
  TGestionnaireEssai() : TObjetInterfacable(true) {}
  void GestionEchecVerrouillage(TNetBase*, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier AProchain,
                                const TListeNetFichiers& AEchecs) override {
    // Modes are noted as their integer values: "echec 3->1 1" reads as mode 3 refused, mode 1
    // tried next, one file in the failure list. The order of Appels is the order of the calls.
    Appels.push_back("echec " + std::to_string(AMode) + "->" + std::to_string(AProchain) + " " +
                     std::to_string(AEchecs.size()));
  }
  void GestionReussiteVerrouillage(TNetBase*, TypeModeOuvertureFichier AMode) override {
    Appels.push_back("reussite " + std::to_string(AMode));
  }
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The handler's own interface is tried first; only when it does not match iid does the base
    // class answer, so the interfaces of TObjetInterfacable stay reachable.
    return TrouverInterface<IGestionResultatVerrouillageFichier>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// A list of one strategy: when exclusive access is refused there is no other mode to fall back on.
const TModeOuvertureFichierDynArray Exclusif{GOF_LectureEcritureExclusive};

class ChargementBase : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works on a folder that
  // could not be made.
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }

  // A base on disk with two subjects and a room, created then changed through the net layer.
  void CreerBase() {
    TBaseReseauFixture f(FDossier.Chemin());
    IPtr<IErreur> erreur;
    f.NetBase->CreerBaseAvecFichiers(f.NomFichier, Exclusif, nullptr, nullptr, 0, 0, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr);
    ASSERT_TRUE(f.NetBase->GetEstChargee());
    // Creation order gives the article numbers that the tests read back: HISTOIRE, created second,
    // is article 2 with group 2, and the only room is article 1 with capacity 30.
    TypeMatiereTest m1 = Matiere(0, "MATHS", 1), m2 = Matiere(0, "HISTOIRE", 2);
    TypeSalleTest s = Salle(0, 30);
    f.NetMatieres()->NetCreerArticle(&m1);
    f.NetMatieres()->NetCreerArticle(&m2);
    f.NetSalles()->NetCreerArticle(&s);
    // The base is closed, then its files; the tests reopen the same file exclusively, which would
    // be refused while this handle still held it.
    f.NetBase->FermerBase();
    f.NetBase->FermerFichiers();
  }

  // Both members outlive the bases declared in a test body, so those bases are destroyed while the
  // folder and the registration still exist.
  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
};

TEST_F(ChargementBase, CreeeModifieeFermeeRouverteAvecLeJournalRejoue) {
  CreerBase();
  const std::string nom = FDossier / "fixture.nvb";
  // Checked on the raw bytes before reopening: with the changes held in the journal, the articles
  // counted further down show that it was replayed.
  ASSERT_NE(LireFichier(nom).find("CMD"), std::string::npos) << "the changes are in the journal";

  TBaseReseauFixture f(FDossier.Chemin());
  IPtr<IErreur> erreur;
  f.NetBase->LireBaseDepuisFichiers(f.NomFichier, Exclusif, nullptr, 0, 0, nullptr, erreur);
  EXPECT_EQ(erreur, nullptr);
  ASSERT_TRUE(f.NetBase->GetEstChargee());
  EXPECT_EQ(f.NetBase->ModeOuvertureFichier(), GOF_LectureEcritureExclusive);
  // Fatal, because Get(2) just after needs the second article to exist.
  ASSERT_EQ(f.Matieres()->NombreArticles(), 2u);
  EXPECT_EQ(f.Matieres()->Get(2).Groupe, 2);
  ASSERT_EQ(f.Salles()->NombreArticles(), 1u);
  EXPECT_EQ(f.Salles()->Get(1).Capacite, 30);
  EXPECT_FALSE(f.NetBase->EstDansEtat(ebEnChargement));
}

TEST_F(ChargementBase, RefusDeLAnalyseDuFichierDeControle) {
  CreerBase();
  const std::string base = FDossier / "fixture.nvb";
  const std::string invalide = FDossier / "invalide.nvb";
  // The temporary stream is destroyed at the end of this statement, so the text is written and the
  // file closed before a base tries to open it.
  std::ofstream(invalide) << "pas une base";
  struct Cas {
    const char* Description;
    std::string Fichier;
    TypeVersion VersionProgramme;
    bool Tenir;  // another open file holds it exclusively
    std::string Message;
  };
  // One release behind the version the base was created with, which makes the same valid file a
  // later one for this program.
  TypeVersion anterieure = VersionFixture();
  anterieure.NoRelease -= 1;
  const std::vector<Cas> cas{
      {"absent", FDossier / "absent.nvb", VersionFixture(), false, "Le fichier n'existe pas !"},
      {"illisible", invalide, VersionFixture(), false, "Fichier invalide"},
      {"tenu ailleurs", base, VersionFixture(), true, "Le fichier est utilisé par un autre processus"},
      {"version ultérieure", base, anterieure, false, "Lecture de base ultérieure impossible"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Description);
    // Registers the program version of this case for one iteration; being declared before the
    // base, it is still in place when the base is destroyed.
    ApplicationEnregistree application(c.VersionProgramme);
    // Stays empty unless the case asks for the file to be held. It is released at the end of each
    // iteration, so the case after "tenu ailleurs" can open the same file and reach the version
    // check.
    UniqueObjet<TFichierReseau> tenu;
    if (c.Tenir)
      tenu.reset(Creer<TFichierReseau>(c.Fichier, GOF_LectureEcritureExclusive, nullptr, false, false, false));
    TBaseReseauFixture f(FDossier.Chemin());
    IPtr<IErreur> erreur;
    try {
      f.NetBase->LireBaseDepuisFichiers(c.Fichier, Exclusif, nullptr, 0, 0, nullptr, erreur);
      // Reached only when the load did not throw. An exception of a type other than EExceptionNet
      // is not caught here and fails the test as well.
      ADD_FAILURE() << "ouverte";
    } catch (const EExceptionNet& e) {
      EXPECT_EQ(MessageDe(e), c.Message);
    }
    EXPECT_FALSE(f.NetBase->GetEstChargee());
  }
}

TEST_F(ChargementBase, DeuxStrategiesLaPremiereEchoueLaBaseEstEnLectureSeule) {
  CreerBase();
  const std::string nom = FDossier / "fixture.nvb";
  // Another open file reads and writes it, refusing other writers: exclusive fails, read-only works.
  UniqueObjet<TFichierReseau> autre(Creer<TFichierReseau>(nom, GOF_LectureEcriture, nullptr, false, false, false));
  // Held by the test for both bases, since the calls are given only the raw pointer.
  IPtr<TGestionnaireEssai> gestion(Creer<TGestionnaireEssai>());
  TBaseReseauFixture f(FDossier.Chemin());
  ASSERT_TRUE(f.NetBase->SetNomBase(nom));
  f.NetBase->VerrouillerFichiers({GOF_LectureEcritureExclusive, GOF_LectureSeule}, TypeOptionsVerrouillage(),
                                 gestion.get());
  EXPECT_EQ(f.NetBase->ModeOuvertureFichier(), GOF_LectureSeule);
  // Exclusive is mode 3 and read-only mode 1: the first strategy fails on the one control file and
  // announces 1 as the next, then 1 succeeds and the search ends.
  EXPECT_EQ(gestion->Appels, (std::vector<std::string>{"echec 3->1 1", "reussite 1"}));
  ASSERT_NE(f.NetBase->FichierControle()->GetFichier(), nullptr);

  // With one strategy that fails, the files stay closed and the mode unchanged.
  TBaseReseauFixture g(FDossier.Chemin());
  ASSERT_TRUE(g.NetBase->SetNomBase(nom));
  gestion->Appels.clear();
  g.NetBase->VerrouillerFichiers(Exclusif, TypeOptionsVerrouillage(), gestion.get());
  // With no strategy left the next mode is told as 0 and no success follows. The call returns
  // normally, so the outcome is read from the handler and the base's mode, not from an exception.
  EXPECT_EQ(gestion->Appels, (std::vector<std::string>{"echec 3->0 1"}));
  EXPECT_EQ(g.NetBase->ModeOuvertureFichier(), GOF_Aucun);
  EXPECT_EQ(g.NetBase->FichierControle()->GetFichier(), nullptr);
}

TEST_F(ChargementBase, LectureDepuisUneBaseSerialisee) {
  CreerBase();
  // Declared outside the block because it must outlive the first base and both formatters, which
  // work on it through a pointer.
  TMemoryStream flux;
  {
    TBaseReseauFixture f(FDossier.Chemin());
    IPtr<IErreur> erreur;
    f.NetBase->LireBaseDepuisFichiers(f.NomFichier, Exclusif, nullptr, 0, 0, nullptr, erreur);
    ASSERT_TRUE(f.NetBase->GetEstChargee());
    IPtr<IFormatter> formatter(Creer<TBinaryFormatter>(nullptr, true, &flux, false, nullptr));
    f.NetBase->SerialiserBase(formatter.get(), true);
  }
  // Writing left the position at the end of the data; without this the second formatter would find
  // nothing to read.
  flux.SetPosition(0);
  // Made without a folder: the articles counted below can come only from the stream.
  TBaseReseauFixture g;
  IPtr<IFormatter> formatter(Creer<TBinaryFormatter>(nullptr, true, &flux, false, nullptr));
  IPtr<IErreur> erreur;
  g.NetBase->LireBaseDepuisStream(formatter.get(), nullptr, erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_TRUE(g.NetBase->GetEstChargee());
  EXPECT_FALSE(g.NetBase->EstDansEtat(ebEnChargementDepuisStream));
  EXPECT_EQ(g.Matieres()->NombreArticles(), 2u);
  EXPECT_EQ(g.Salles()->NombreArticles(), 1u);
}

// The files of a base read from a stream have no name on disk: the messages name them "<flux>" with
// their suffix, here for a control file whose header is cut short.
TEST_F(ChargementBase, UneBaseLueDepuisUnFluxNommeSesFichiersDansSesMessages) {
  TMemoryStream flux;
  IPtr<IBinaryFormatter> formatter(Creer<TBinaryFormatter>(nullptr, true, &flux, false, nullptr));
  // A string built from a literal stops at its first zero byte, so this gives 3 bytes, then 96
  // zeros: 99 in all.
  TStringStream entreeFichierControle(std::string("FX\x01\x00") + std::string(96, '\0'));
  // The bytes go through the formatter, not straight into flux, so that the load finds them framed
  // as a stream it can read back. The same formatter then serves for reading, once flux is
  // rewound.
  ASSERT_GE(formatter->WriteStream(entreeFichierControle), 0);
  flux.SetPosition(0);
  TBaseReseauFixture g;
  IPtr<IErreur> erreur;
  try {
    g.NetBase->LireBaseDepuisStream(formatter.get(), nullptr, erreur);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionAbandonLecture& e) {
    IPtr<IResultat> resultat = e.GetResultat();
    ASSERT_TRUE(resultat);
    std::string texte = resultat->GetMessage();
    // Joins the top message and those of its descendants with " | ". The first search below ends
    // with that separator, so it also requires another message to follow the read error.
    for (const IPtr<IResultat>& fils : resultat->Descendants()) texte += " | " + fils->GetMessage();
    EXPECT_NE(texte.find("TNetFichier.Lire : Erreur de lecture <flux>.nvb | "), std::string::npos) << texte;
    EXPECT_NE(texte.find("LireEnteteFichier <flux>.nvb : Erreur chargement"), std::string::npos) << texte;
  }
}

TEST(TexteCauseAbandonLecture, TextesDesCauses) {
  // One string serves for all three calls, so the empty text expected at the end shows that an
  // unknown cause clears the previous message.
  std::string message;
  TNetBase::TexteCauseAbandonLecture(VersionUlterieure, message);
  EXPECT_EQ(message, "Cette base est illisible car enregistrée avec une version ultérieure !");
  TNetBase::TexteCauseAbandonLecture(CommandeSurConversion, message);
  // The two %s are expected as they stand: this function leaves them for its caller to fill.
  EXPECT_EQ(message,
            "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec %s pour pouvoir "
            "l'ouvrir dans %s.");
  TNetBase::TexteCauseAbandonLecture(ErreurInconnue, message);
  EXPECT_EQ(message, "");
}

}  // namespace
}  // namespace nv::test_net_base_chargement
