// File handles with sharing modes: the sharing guard of the file streams (between two opens of one
// process and between two processes), the opening modes of the base files, and TFichierReseau's
// creation, overwriting (renaming aside, putting back), waiting, copying and formatter delegation.
#include "kernel/fichiers_partages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/fichiers.h"
#include "core/formatter.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/processus.h"

namespace nv {
namespace NV_FICHIER {

using test::DansUnAutreProcessus;
using test::DossierTemporaire;
using test::LireFichier;
using test::TDetenteurAutreProcessus;

constexpr int Ouvert = 0;
constexpr int Refuse = 1;

// 0 when the file opens in the mode, 1 when its sharing is refused, 2 for another failure.
int EssayerOuverture(const std::string& AChemin, TypeModeOuvertureFichier AMode) {
  try {
    TFichierReseau fichier(AChemin, AMode, nullptr, false, false, false);
    return Ouvert;
  } catch (const EViolationPartage&) {
    return Refuse;
  } catch (...) {
    return 2;
  }
}

int EssayerFlux(const std::string& AChemin, uint16_t AMode) {
  try {
    TFileStream flux(AChemin, AMode);
    return Ouvert;
  } catch (const EViolationPartage&) {
    return Refuse;
  } catch (...) {
    return 2;
  }
}

class FichiersPartagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FChemin = FDossier.Ecrire("base.zyv", "contenu initial");
  }
  std::vector<std::string> Entrees() const {
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(FDossier.Chemin())) noms.push_back(e.path().filename());
    return noms;
  }

  DossierTemporaire FDossier;
  std::string FChemin;
};

TEST(ModesOuverture, EachModeGivesItsAccessAndSharing) {
  const std::vector<std::pair<TypeModeOuvertureFichier, uint16_t>> cas = {
      {GOF_Aucun, fmOpenRead | fmShareDenyWrite},
      {GOF_LectureSeule, fmOpenRead | fmShareDenyNone},
      {GOF_LectureEcriture, fmOpenReadWrite | fmShareDenyWrite},
      {GOF_LectureEcritureExclusive, fmOpenReadWrite | fmShareExclusive},
      {GOF_LectureSeuleExclusive, fmOpenRead | fmShareDenyWrite},
  };
  for (const auto& [mode, attendu] : cas) EXPECT_EQ(ModeFluxOuverture(mode), attendu) << int(mode);
}

TEST_F(FichiersPartagesTest, FileStreamsOfOneProcessRespectEachOthersSharing) {
  struct Cas {
    uint16_t tenu;
    uint16_t demande;
    int attendu;
  };
  const std::vector<Cas> cas = {
      {fmOpenRead | fmShareDenyNone, fmOpenReadWrite | fmShareDenyNone, Ouvert},
      {fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyNone, Ouvert},
      {fmOpenRead | fmShareDenyWrite, fmOpenReadWrite | fmShareDenyNone, Refuse},
      {fmOpenRead | fmShareDenyWrite, fmOpenWrite | fmShareDenyNone, Refuse},
      {fmOpenRead | fmShareDenyNone, fmOpenRead | fmShareDenyWrite, Ouvert},
      {fmOpenReadWrite | fmShareDenyNone, fmOpenRead | fmShareDenyWrite, Refuse},
      {fmOpenReadWrite | fmShareExclusive, fmOpenRead | fmShareDenyNone, Refuse},
      {fmOpenRead | fmShareDenyNone, fmOpenRead | fmShareExclusive, Refuse},
      {fmOpenRead | fmShareDenyRead, fmOpenRead | fmShareDenyNone, Refuse},
      {fmOpenRead | fmShareDenyRead, fmOpenWrite | fmShareDenyNone, Ouvert},
      // A write-only stream keeps its sharing on a second descriptor.
      {fmOpenWrite | fmShareDenyWrite, fmOpenWrite | fmShareDenyNone, Refuse},
      {fmOpenWrite | fmShareDenyWrite, fmOpenRead | fmShareDenyNone, Ouvert},
      {fmOpenWrite | fmShareDenyNone, fmOpenRead | fmShareDenyWrite, Refuse},
      // The compatibility sharing refuses nothing, but is seen by those who refuse.
      {fmOpenReadWrite, fmOpenReadWrite, Ouvert},
      {fmOpenReadWrite, fmOpenRead | fmShareExclusive, Refuse},
      {fmCreate | fmShareDenyWrite, fmOpenRead | fmShareDenyNone, Ouvert},
      {fmCreate | fmShareDenyWrite, fmCreate, Refuse},
  };
  for (const Cas& c : cas) {
    {
      TFileStream tenu(FChemin, c.tenu);
      EXPECT_EQ(EssayerFlux(FChemin, c.demande), c.attendu) << std::hex << c.tenu << " / " << c.demande;
    }
    EXPECT_EQ(EssayerFlux(FChemin, c.demande), Ouvert) << "released: " << std::hex << c.tenu;
  }
}

TEST_F(FichiersPartagesTest, ARefusedCreationLeavesTheFileAsItWas) {
  TFileStream lecteur(FChemin, fmOpenRead | fmShareDenyWrite);
  try {
    TFileStream createur(FChemin, fmCreate);
    FAIL() << "creation granted";
  } catch (const EViolationPartage& e) {
    EXPECT_EQ(e.Message(),
              "Impossible de créer le fichier \"" + FChemin + "\". Le fichier est en cours d'utilisation.");
  }
  EXPECT_EQ(LireFichier(FChemin), "contenu initial");
}

TEST_F(FichiersPartagesTest, ASecondProcessIsRefusedWhatTheOpeningModesForbid) {
  struct Cas {
    TypeModeOuvertureFichier tenu;
    TypeModeOuvertureFichier demande;
    int attendu;
  };
  const std::vector<Cas> cas = {
      {GOF_LectureSeule, GOF_LectureSeule, Ouvert},
      {GOF_LectureSeule, GOF_LectureEcriture, Ouvert},
      {GOF_LectureEcriture, GOF_LectureSeule, Ouvert},
      {GOF_LectureEcriture, GOF_LectureEcriture, Refuse},
      {GOF_LectureEcriture, GOF_LectureSeuleExclusive, Refuse},
      {GOF_LectureSeuleExclusive, GOF_LectureSeule, Ouvert},
      {GOF_LectureSeuleExclusive, GOF_LectureEcriture, Refuse},
      {GOF_LectureEcritureExclusive, GOF_LectureSeule, Refuse},
      {GOF_LectureSeule, GOF_LectureEcritureExclusive, Refuse},
  };
  for (const Cas& c : cas) {
    {
      TFichierReseau tenu(FChemin, c.tenu, nullptr, false, false, false);
      EXPECT_EQ(DansUnAutreProcessus([&] { return EssayerOuverture(FChemin, c.demande); }), c.attendu)
          << int(c.tenu) << " / " << int(c.demande);
    }
    EXPECT_EQ(DansUnAutreProcessus([&] { return EssayerOuverture(FChemin, c.demande); }), Ouvert)
        << "released: " << int(c.tenu);
  }
}

// The pause of a waiting opening, made to tell the holding process to let the file go.
struct Liberation {
  TDetenteurAutreProcessus* Detenteur = nullptr;
  int Pauses = 0;
};
Liberation gLiberation;

void LibererLeDetenteur(const std::string&) {
  if (gLiberation.Pauses++ == 0) gLiberation.Detenteur->Liberer();
}

TEST_F(FichiersPartagesTest, AWaitingOpeningSucceedsOnceTheOtherProcessLetsTheFileGo) {
  TDetenteurAutreProcessus detenteur([&](const std::function<void()>& ATenir) {
    TFichierReseau tenu(FChemin, GOF_LectureEcritureExclusive, nullptr, false, false, false);
    ATenir();
  });
  ASSERT_TRUE(detenteur.Tient());
  EXPECT_EQ(EssayerOuverture(FChemin, GOF_LectureSeule), Refuse);

  gLiberation = {&detenteur, 0};
  auto ancienne = TFichierReseau::DefinirAttenteOuverture(&LibererLeDetenteur);
  {
    TFichierReseau fichier(FChemin, GOF_LectureEcriture, nullptr, false, false, true);
    EXPECT_TRUE(fichier.IsValidHandleFichier());
  }
  TFichierReseau::DefinirAttenteOuverture(ancienne);
  EXPECT_EQ(gLiberation.Pauses, 1);
  gLiberation = {};
}

TEST_F(FichiersPartagesTest, WithoutWaitingARefusedOpeningRaisesAtOnce) {
  TFichierReseau tenu(FChemin, GOF_LectureEcritureExclusive, nullptr, false, false, false);
  EXPECT_THROW(TFichierReseau(FChemin, GOF_LectureSeule, nullptr, false, false, false), EViolationPartage);
}

TEST_F(FichiersPartagesTest, AMissingFileIsCreatedOnlyWhenAllowed) {
  const std::string absent = FDossier / "absent.zyv";
  try {
    TFichierReseau fichier(absent, GOF_LectureEcriture, nullptr, false, false, false);
    FAIL() << "missing file opened";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Impossible de créer le fichier " + absent);
  }
  EXPECT_FALSE(TFile::Exists(absent));
  {
    TFichierReseau fichier(absent, GOF_LectureEcriture, nullptr, true, false, false);
    EXPECT_EQ(fichier.Stream()->Size(), 0);
  }
  EXPECT_TRUE(TFile::Exists(absent));
}

TEST_F(FichiersPartagesTest, AnExistingFileIsOpenedAsItIsUnlessOverwritten) {
  {
    TFichierReseau fichier(FChemin, GOF_LectureSeule, nullptr, true, false, false);
    EXPECT_EQ(fichier.Stream()->Size(), 15);
  }
  {
    TFichierReseau fichier(FChemin, GOF_LectureEcritureExclusive, nullptr, false, true, false);
    EXPECT_EQ(fichier.Stream()->Size(), 0);
    fichier.Formatter()->WriteLongInt(0x01020304);
  }
  EXPECT_EQ(LireFichier(FChemin), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(Entrees(), std::vector<std::string>{"base.zyv"});  // the file renamed aside is gone
}

TEST_F(FichiersPartagesTest, AFileThatCannotBeRenamedAsideIsLeftUntouched) {
  {
    // Held by another open file: renaming it would leave its user on a deleted file.
    TFileStream lecteur(FChemin, fmOpenRead | fmShareDenyNone);
    try {
      TFichierReseau fichier(FChemin, GOF_LectureEcriture, nullptr, false, true, false);
      FAIL() << "overwritten under an open file";
    } catch (const EFCreateError& e) {
      EXPECT_EQ(e.Message(), "Impossible de créer le fichier " + FChemin);
    }
  }
  test::VerrouDossier verrou(FDossier.Chemin());
  if (verrou.Actif()) {
    EXPECT_THROW(TFichierReseau(FChemin, GOF_LectureEcriture, nullptr, false, true, false), EFCreateError);
  }
  EXPECT_EQ(LireFichier(FChemin), "contenu initial");
  EXPECT_EQ(Entrees(), std::vector<std::string>{"base.zyv"});
}

class TFormatterNonDeclare : public TBinaryFormatter {
  NV_CLASSE(TFormatterNonDeclare, TBinaryFormatter)
 public:
  using TBinaryFormatter::TBinaryFormatter;
};

TEST_F(FichiersPartagesTest, AFailureAfterTheRenamingPutsTheOldFileBack) {
  EXPECT_THROW(
      TFichierReseau(FChemin, GOF_LectureEcriture, &TFormatterNonDeclare::ClasseStatique(), false, true, false),
      EFormatterError);
  EXPECT_EQ(LireFichier(FChemin), "contenu initial");
  EXPECT_EQ(Entrees(), std::vector<std::string>{"base.zyv"});

  // Once declared, the class is created by reference.
  TClassesFormatter::Declarer<TFormatterNonDeclare>();
  TFichierReseau fichier(FChemin, GOF_LectureSeule, &TFormatterNonDeclare::ClasseStatique(), false, false, false);
  EXPECT_EQ(fichier.FormatterClass(), &TFormatterNonDeclare::ClasseStatique());
}

TEST_F(FichiersPartagesTest, ACopyTakesTheWholeContentAndTheFormatterClass) {
  TFichierReseau source(FChemin, GOF_LectureSeule, &TBinaryFormatterWithSize::ClasseStatique(), false, false, false);
  source.Stream()->SetPosition(3);
  const std::string copie = FDossier / "copie.zyv";
  {
    TFichierReseau fichier(source, copie, GOF_LectureEcriture, true, true, false);
    EXPECT_EQ(fichier.FormatterClass(), &TBinaryFormatterWithSize::ClasseStatique());
  }
  EXPECT_EQ(source.Stream()->Position(), 3);
  EXPECT_EQ(LireFichier(copie), "contenu initial");
  // A copy onto the source itself would rename the open source aside: refused.
  EXPECT_THROW(TFichierReseau(source, FChemin, GOF_LectureEcriture, true, true, false), EFCreateError);
}

TEST_F(FichiersPartagesTest, TheFileAnswersItsFormattersInterfacesAndKnowsItsHandle) {
  TFichierReseau surMemoire(Creer<TMemoryStream>(), true, nullptr);
  EXPECT_FALSE(surMemoire.IsValidHandleFichier());
  EXPECT_EQ(surMemoire.FormatterClass(), &TBinaryFormatter::ClasseStatique());

  TFichierReseau fichier(FChemin, GOF_LectureEcriture, nullptr, false, false, false);
  EXPECT_TRUE(fichier.IsValidHandleFichier());
  for (int tour = 0; tour < 2; ++tour) {
    // References taken through the file count on it: their release leaves the formatter alive.
    IPtr<IBinaryFormatter> formatter = As<IBinaryFormatter>(static_cast<IInterface*>(&fichier));
    ASSERT_TRUE(formatter);
    // varies: the file answers its formatter through an interface query
    EXPECT_EQ(dynamic_cast<TBinaryFormatter*>(formatter.get()), fichier.Formatter());
    EXPECT_TRUE(Supports<IFormatter>(static_cast<IInterface*>(&fichier)));
  }
  EXPECT_TRUE(fichier.Formatter()->GetWithExceptions());
}

}  // namespace NV_FICHIER
}  // namespace nv
