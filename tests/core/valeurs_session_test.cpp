// Session values of the application: root key and remembered count at initialisation, session values,
// the recent-bases list and the path proposed for opening a base.
#include "core/valeurs_session.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;
using test::LireFichier;

using test::Version;

// Each test works on a registry placed in its own temporary folder, where the user values are kept
// in u/registre.ini. The accessor is shared by free functions rather than held by the fixture, so
// TearDown must release it before the next test.
class ValeursSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d.Valide());
    Initialiser(NombreBasesMemoriseesServeur);
  }
  void TearDown() override { LibererRegistreApplication(); }

  // Can be called again within a test to reread the stored count with another default; values
  // already in the folder stay.
  void Initialiser(uint32_t defaut) {
    InitialiserRegistreApplication(Version("X", 3, 2, 7), defaut, TEmplacementsRegistre{d / "m", d / "u"});
  }
  std::string Session() const { return RacineRegistreApplication() + "Session"; }
  // Writes the recent entries given ("-" leaves the rank missing), ranks 1 to n.
  void PoserListe(const std::vector<std::string>& entrees) {
    // A skipped rank is really absent, whereas "" writes an empty value; the list must cope with
    // both.
    for (size_t i = 0; i < entrees.size(); ++i)
      if (entrees[i] != "-") EcrireValeurSession("Base " + std::to_string(i + 1), entrees[i]);
  }
  // Ranks 1 to 22, "-" for a missing rank, trailing missing ranks left out.
  std::vector<std::string> Liste() const {
    // Reads the registry directly, because LireBaseRecente returns "" for a missing rank and could
    // not tell it from an empty one. WasError concerns the last read, so it is asked before the
    // next one. Going to 22 shows what happens just past the twenty ranks that shift.
    std::vector<std::string> r;
    for (uint32_t n = 1; n <= 22; ++n) {
      const std::string v = RegistreApplication()->LireUserClef(Session(), "Base " + std::to_string(n));
      r.push_back(RegistreApplication()->WasError() ? "-" : v);
    }
    while (!r.empty() && r.back() == "-") r.pop_back();
    return r;
  }
  // Both ends are included: Suite("/b", 1, 3) gives /b1, /b2, /b3.
  static std::vector<std::string> Suite(const char* prefixe, int de, int a) {
    std::vector<std::string> r;
    for (int i = de; i <= a; ++i) r.push_back(prefixe + std::to_string(i));
    return r;
  }
  DossierTemporaire d;
};

TEST_F(ValeursSession, InitialisationBuildsTheRootAndReadsTheCount) {
  EXPECT_EQ(RacineRegistreApplication(), "Software\\Norvane\\X\\3.2\\");
  EXPECT_EQ(NombreBasesMemorisees(), 5u) << "the server's 10 div 2, when the value is missing";
  // Initialisation also writes the count it settled on, without waiting for
  // EcrireNombreBasesMemorisees.
  EXPECT_EQ(LireFichier(d / "u/registre.ini"), "[Software\\Norvane\\X\\3.2\\Session]\nNombreBasesMemorisees=5\n");

  // A stored "0" is a valid count and is kept. Text, a negative number, a leading space or a
  // number too large for 32 bits falls back to half the default, and that replaces the stored
  // text: "douze" with a default of 7 gives 7 div 2 = 3.
  struct Cas {
    const char* stocke;
    uint32_t defaut, attendu;
    const char* relu;
  } cas[] = {
      {"12", 10, 12, "12"}, {"0", 10, 0, "0"},  {"douze", 7, 3, "3"},
      {"-4", 10, 5, "5"},   {" 8", 10, 5, "5"}, {"99999999999", 10, 5, "5"},
  };
  for (const Cas& c : cas) {
    // The value must be stored before initialising again, since that is when the count is read.
    EcrireValeurSession("NombreBasesMemorisees", c.stocke);
    Initialiser(c.defaut);
    EXPECT_EQ(NombreBasesMemorisees(), c.attendu) << c.stocke;
    EXPECT_EQ(LireValeurSession("NombreBasesMemorisees"), c.relu) << c.stocke;
  }
  DefinirNombreBasesMemorisees(8);
  EcrireNombreBasesMemorisees();
  EXPECT_EQ(LireValeurSession("NombreBasesMemorisees"), "8");
}

TEST_F(ValeursSession, SessionValuesAndTheirAbsence) {
  // The separator, accents and line break must survive storage, and the value is found under a
  // name in another case.
  EcrireValeurSession("DernierDossierExport", "/home/u/exports; «été»\n2");
  EXPECT_EQ(LireValeurSession("dernierdossierexport"), "/home/u/exports; «été»\n2");
  EXPECT_EQ(LireValeurSession("Inconnue"), "");

  // Another version of the application has its own values.
  InitialiserRegistreApplication(Version("X", 3, 3, 7), 10, TEmplacementsRegistre{d / "m", d / "u"});
  EXPECT_EQ(LireValeurSession("DernierDossierExport"), "");

  // Once released, reads give "" and writes are dropped without failing, so callers need no check
  // of their own.
  LibererRegistreApplication();
  EXPECT_EQ(RegistreApplication(), nullptr);
  EXPECT_EQ(RacineRegistreApplication(), "");
  EcrireValeurSession("Apres", "rien");
  AjouterBaseRecente("/b.zyv");
  EXPECT_EQ(LireValeurSession("Apres"), "");
  EXPECT_EQ(LireBaseRecente(1), "");
  Initialiser(10);
  EXPECT_EQ(LireBaseRecente(1), "") << "nothing was written without an accessor";
}

TEST_F(ValeursSession, AddingARecentBaseShiftsTheList) {
  std::vector<std::string> plein = Suite("/b", 1, 20);
  std::vector<std::string> pleinPlusN = {"/n"};
  // Adding to a full list of twenty pushes /b20 out, hence the copy that leaves off the last
  // entry.
  pleinPlusN.insert(pleinPlusN.end(), plein.begin(), plein.end() - 1);
  std::vector<std::string> vingtiemeEnTete = {"/b20"};
  // Here /b20 moves to the front and the other nineteen each go down one rank, so nothing is lost.
  vingtiemeEnTete.insert(vingtiemeEnTete.end(), plein.begin(), plein.end() - 1);
  std::vector<std::string> auDela = Suite("/b", 1, 22);
  std::vector<std::string> auDelaPlusN = {"/n"};
  // /n and /b1 to /b19 fill ranks 1 to 20. /b20 drops out, while /b21 and /b22 keep their ranks.
  auDelaPlusN.insert(auDelaPlusN.end(), auDela.begin(), auDela.begin() + 19);
  auDelaPlusN.push_back("/b21");
  auDelaPlusN.push_back("/b22");

  // Entries go down one rank until the added base's old place, or a gap, absorbs the shift. Adding
  // /c to /a, /b, /c, /d, /e moves only /a and /b; adding /d to /a, "", /c puts /a in the gap and
  // leaves /c at rank 3. A base found ignoring case takes the new spelling.
  struct Cas {
    const char* nom;
    std::vector<std::string> avant;
    std::string ajout;
    std::vector<std::string> apres;
  } cas[] = {
      {"empty list", {}, "/a", {"/a"}},
      {"already first", {"/a", "/b"}, "/a", {"/a", "/b"}},
      {"third moves first", {"/a", "/b", "/c", "/d", "/e"}, "/c", {"/c", "/a", "/b", "/d", "/e"}},
      {"same base ignoring case", {"/a", "/B.zyv", "/c"}, "/b.ZYV", {"/b.ZYV", "/a", "/c"}},
      {"new base", {"/a", "/b", "/c"}, "/d", {"/d", "/a", "/b", "/c"}},
      {"stops at an empty entry", {"/a", "", "/c"}, "/d", {"/d", "/a", "/c"}},
      {"stops at a missing entry", {"/a", "-", "/c"}, "/d", {"/d", "/a", "/c"}},
      {"full list drops the twentieth", plein, "/n", pleinPlusN},
      {"twentieth comes first", plein, "/b20", vingtiemeEnTete},
      {"ranks past twenty untouched", auDela, "/n", auDelaPlusN},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Starts each case from an empty list while the accessor stays open, so it must not go on
    // serving values from the deleted file.
    TFile::Delete(d / "u/registre.ini");
    PoserListe(c.avant);
    AjouterBaseRecente(c.ajout);
    // An empty list or a gap makes the addition meet a missing rank, yet it must not leave the
    // accessor in error.
    EXPECT_FALSE(RegistreApplication()->WasError()) << RegistreApplication()->ErrorMessage();
    EXPECT_EQ(Liste(), c.apres);
  }
  // The last case's list is still stored here, with /n at rank 1 and /b1 at rank 2.
  EXPECT_EQ(LireBaseRecente(2), "/b1");
  EXPECT_EQ(LireBaseRecente(30), "");
}

TEST_F(ValeursSession, PathProposedForOpeningABase) {
  const std::string bases = d.CreerDossier("bases");
  const std::string existante = d.Ecrire("bases/ecole.zyv");
  const std::string autreExistante = d.Ecrire("bases/ecole.old");
  struct Cas {
    const char* nom;
    std::string derniere;  // "-" for none
    std::string extension;
    std::string attendu;
    bool masque;
  } cas[] = {
      {"recent base", existante, "zyv", existante, false},
      {"same extension in another case, missing file", bases + "/Autre.ZYV", ".zyv", bases + "/Autre.ZYV", false},
      {"other extension, missing file", bases + "/vieille.old", ".zyv", bases + "/*.zyv", true},
      {"other extension, existing file", autreExistante, ".zyv", autreExistante, false},
      {"folder gone", d / "parti/ecole.zyv", ".zyv", d / "parti/*.zyv", true},
      {"folder gone, other extension", d / "parti/ecole.old", "zyv", d / "parti/*.zyv", true},
      {"no recent base", "-", ".zyv", RepertoireExecutable() + "Bases/*.zyv", true},
      {"empty recent base", "", ".zyv", RepertoireExecutable() + "Bases/*.zyv", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TFile::Delete(d / "u/registre.ini");
    if (c.derniere != "-") EcrireValeurSession("Base 1", c.derniere);
    // Starts at the opposite of the expected value, so the check fails if the function leaves it
    // unset.
    bool masque = !c.masque;
    EXPECT_EQ(CheminDerniereBase(c.extension, "Bases", false, &masque), c.attendu);
    EXPECT_EQ(masque, c.masque);
    // With true as third argument a mask is not accepted: the result is "" and the flag false. A
    // real path comes back unchanged.
    EXPECT_EQ(CheminDerniereBase(c.extension, "Bases", true, &masque), c.masque ? "" : c.attendu);
    EXPECT_FALSE(masque);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
