// One reading of a GEP folder on folders written by python3-dbf (tests/exchange/gep/ecrire_dossier_gep.py),
// never by our own writer: the catalogue of each variant, the optional links, the files found in an
// ancestor folder or in another case, the reading's order, the date check and a reader's fault, with the
// reading's outside changes recorded by a double.
#include "exchange/gep/lecture_gep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"
#include "exchange/gep/support/dossiers_gep.h"

namespace nv {
namespace {

using test::EcrireDossierGEP;

using test::DossierTemporaire;

// Splits the text on white space and gives each word the .DBF extension, so "X_TMT X_DIV" becomes
// X_TMT.DBF, X_DIV.DBF. The order of the words is kept, and the tests rely on it: they compare the
// result with the order in which the catalogue was made or its files read.
std::vector<std::string> Mots(const std::string& ATexte) {
  std::istringstream flux(ATexte);
  std::vector<std::string> mots;
  for (std::string mot; flux >> mot;) mots.push_back(mot + ".DBF");
  return mots;
}

// Every file any variant reads, with the F_ lists of the pupils' catalogue.
const char* const TousLesFichiers =
    "F_UAA F_UAM X_CST X_TMT F_TMT X_ALT X_TMC X_IND F_TSA F_TGR F_TMO F_TMA F_TFC F_SAF F_OCC F_ECH F_NTE F_MSE "
    "F_WIND F_WVSD F_AFF F_AGT X_DIV X_GRO X_GPD X_TIH X_MEF X_DAF X_PRG F_PRG F_TCDP F_TABN F_ERE F_ELE F_EAG X_SAL "
    "X_MEN F_MEN F_TDI F_CAL F_DIV F_MEF F_DAF F_GRO F_GPD";

// What the reading changes outside its catalogue, recorded.
class TActionsEssai : public IActionsLectureGEP {
 public:
  // The question and its detail are kept as one string joined by " / ", and the answer comes from
  // Reponse, which refuses unless a test sets it to true.
  bool ConfirmerPoursuite(const std::string& AQuestion, const std::string& ADetail) override {
    Questions.push_back(AQuestion + " / " + ADetail);
    return Reponse;
  }
  // The establishment is ignored here: one date stands for them all, and
  // ModifierDateFichiersSconet notes which establishment was written.
  TDateTime DateFichiersSconet(uint32_t) override { return Date; }
  void ModifierDateFichiersSconet(uint32_t AEtablissement, TDateTime ADate) override {
    Etablissement = AEtablissement;
    Date = ADate;
  }
  void ViderTablesGEP(uint16_t AModes) override { Vidages.push_back(AModes); }
  // Reads back the last value stored, or Compteur as long as nothing was stored. A reader that
  // raises the counter thus sees its own change on the next record, while Compteurs keeps the
  // whole history: with Compteur at 5 and 123 then stored, the next call gives 123 and Compteurs
  // holds {123}.
  uint32_t NumeroServiceGEPAGenerer() override { return Compteurs.empty() ? Compteur : Compteurs.back(); }
  void ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) override { Compteurs.push_back(AValeur); }
  void DeterminerVersionImportGEP(const std::string& ADossier) override { DossierVersion = ADossier; }
  std::string NomProduit() override { return "GEP"; }

  bool Reponse = false;
  std::vector<std::string> Questions;
  uint32_t Etablissement = 0;
  // A value no dated file gives in these tests, so that finding it again after a reading proves
  // that no date was stored.
  TDateTime Date = -1;
  std::vector<uint16_t> Vidages;
  uint32_t Compteur = 0;
  std::vector<uint32_t> Compteurs;
  std::string DossierVersion;
};

// The tests share one folder holding the files of all the variants, written once for the suite
// because they just read it. Actions is a plain member, so each test starts with empty records.
class LectureGEP : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Complet = new DossierTemporaire;
    std::vector<std::string> fichiers = Mots(TousLesFichiers);
    // Every file gets one record whose value is its own name without the extension: X_DIV.DBF
    // becomes "X_DIV.DBF=X_DIV". A reader that takes the first field can then tell which file it
    // was given, which is how the tests tell X_DIV from F_DIV.
    for (std::string& f : fichiers) f += "=" + f.substr(0, f.size() - 4);
    ASSERT_TRUE(EcrireDossierGEP(Complet->Chemin(), fichiers));
  }
  static void TearDownTestSuite() {
    // The folder is held by a static pointer, so nothing else would delete it; the pointer goes
    // back to null so that the suite can be set up again in the same process.
    delete Complet;
    Complet = nullptr;
  }

  // The names of the catalogue's kinds (AFichiers false) or files, in creation order.
  std::vector<std::string> Noms(TLectureGEP& ALecture, bool AFichiers) {
    std::vector<std::string> noms;
    // Walks the article numbers from 1 to the highest one. Contenu may give null for a number,
    // hence the test on f before its fields are used.
    TXiFichierOuDonnee& table = ALecture.Catalogue().Fichiers();
    for (uint32_t n = 1; n <= table.NumeroMax(); ++n)
      if (StructFichierOuDonnee* f = table.Contenu(n); f && f->EstFichier == AFichiers)
        noms.push_back(f->NomFichierOuDonnee);
    return noms;
  }
  // Makes the item of that name current.
  bool Acceder(TLectureGEP& ALecture, const std::string& ANom) {
    // Moves the table's current article, which FichierCourant, ModifierArticleCourant and the
    // window's queries then work on. It stops at the first item of that name; false means that the
    // name is not in the catalogue and the current article was not moved.
    TXiFichierOuDonnee& table = ALecture.Catalogue().Fichiers();
    for (uint32_t n = 1; n <= table.NumeroMax(); ++n)
      if (StructFichierOuDonnee* f = table.Contenu(n); f && f->NomFichierOuDonnee == ANom)
        return table.AccederParNumero(n);
    return false;
  }

  // The definition below the class is needed because this static member is not inline.
  static DossierTemporaire* Complet;
  TActionsEssai Actions;
};

DossierTemporaire* LectureGEP::Complet = nullptr;

// A set of modes is a sum of bits, and some sums still give one processing: 48 is 16 + 32 and 272
// is 16 + 256, both an import of pupils, while 160 is 32 + 128, an update of them. Other sums,
// such as 3 (1 + 2) or 65 (1 + 64), give none, and neither does 256 alone.
TEST(TraitementGEP, LeTraitementDUnEnsembleDeModes) {
  using T = TypeTraitementGEP;
  const struct {
    uint16_t Modes;
    T Traitement;
  } cas[] = {{4, T::TG_ConstruireBase},
             {2, T::TG_EtablirCorrespondances},
             {8, T::TG_ImporterVSEnseignants},
             {16, T::TG_ImporterEleves},
             {48, T::TG_ImporterEleves},
             {272, T::TG_ImporterEleves},
             {32, T::TG_MiseAJourEleves},
             {160, T::TG_MiseAJourEleves},
             {128, T::TG_SynchroEleves},
             {64, T::TG_ImporterBaseGEPSupplementaire},
             {1, T::TG_ConstruireBasePROECO},
             {3, T::TG_Aucun},
             {65, T::TG_Aucun},
             {0, T::TG_Aucun},
             {256, T::TG_Aucun}};
  for (const auto& c : cas) EXPECT_EQ(TraitementGEPDeModes(c.Modes), c.Traitement) << c.Modes;
}

// The number after the letter is stored when it is strictly above the counter: A0123 against 5
// stores 123, A0003 against 5 stores nothing, and B200 against 200 stores nothing either since
// they are equal. A code that does not start with a letter, such as 0123, is ignored without an
// error.
TEST(NumeroServiceGEP, UnCodeDeServiceQuiCommenceParUneLettreEleveLeCompteur) {
  const struct {
    const char* Code;
    uint32_t Compteur;
    std::vector<uint32_t> Modifications;
  } cas[] = {{"A0123", 5, {123}}, {"z7", 5, {7}}, {"A0003", 5, {}}, {"B200", 200, {}},
             {"0123", 5, {}},     {"", 5, {}},    {"-12", 5, {}}};
  for (const auto& c : cas) {
    TActionsEssai actions;
    actions.Compteur = c.Compteur;
    ActualiserNumeroServiceGEPAGenerer(c.Code, actions);
    EXPECT_EQ(actions.Compteurs, c.Modifications) << c.Code;
  }
  // After a letter the rest must be digits to the end: a trailing letter, nothing at all, a sign
  // or a space throws. The counter must not have been touched when that happens.
  for (const char* code : {"A12x", "A", "A-3", "A 12"}) {
    TActionsEssai actions;
    EXPECT_THROW(ActualiserNumeroServiceGEPAGenerer(code, actions), EConvertError) << code;
    EXPECT_TRUE(actions.Compteurs.empty()) << code;
  }
}

// Each RNE has its own path, and one without a path falls back to the session value "Base GEP":
// 0123456A gives /gep/a, while 0999999Z, never written, gives /dernier.
TEST(CheminBaseGEP, LeDossierGEPDeChaqueEtablissement) {
  DossierTemporaire registre;
  // The registry's two locations are put in the temporary folder, so the values written below stay
  // out of the user's own settings.
  InitialiserRegistreApplication(test::Version("X", 3, 2, 7), 4, TEmplacementsRegistre{registre / "m", registre / "u"});
  EXPECT_EQ(LireCheminBaseGEP("0123456A"), "");
  EcrireValeurSession("Base GEP", "/dernier");
  EcrireCheminBaseGEP("0123456A", "/gep/a");
  EcrireCheminBaseGEP("", "/sans/rne");
  const struct {
    const char* RNE;
    const char* Chemin;
  } cas[] = {{"0123456A", "/gep/a"}, {"0999999Z", "/dernier"}, {"", "/dernier"}};
  for (const auto& c : cas) EXPECT_EQ(LireCheminBaseGEP(c.RNE), c.Chemin) << c.RNE;
  EXPECT_EQ(LireValeurSession("ExportBaseGEP "), "");
  // The application's registry is global state, so it is released here for the tests that follow,
  // and before registre is destroyed at the end of the body, while its files still exist.
  LibererRegistreApplication();
}

// The parent folder's F_UAA.DBF wins over the folder's own, and of several records the first one
// counts: 0222222B;0333333C gives 0222222B. The name is found in lower case too.
TEST(RNEFichierUAA, LeRNEDuDossierParentPuisDuDossier) {
  const struct {
    const char* Cas;
    std::vector<std::string> Fichiers;
    bool Trouve;
    const char* RNE;
  } cas[] = {{"parent d'abord", {"../F_UAA.DBF=0111111A", "F_UAA.DBF=0222222B"}, true, "0111111A"},
             {"dossier sous une autre casse", {"f_uaa.dbf=0222222B;0333333C"}, true, "0222222B"},
             {"sans article", {"F_UAA.DBF"}, false, ""},
             {"sans fichier", {"X_DIV.DBF=3A"}, false, ""}};
  for (const auto& c : cas) {
    // The GEP folder is one level down so that "../F_UAA.DBF" still falls inside the temporary
    // folder and is deleted with it.
    DossierTemporaire racine;
    ASSERT_TRUE(EcrireDossierGEP(racine / "gep", c.Fichiers)) << c.Cas;
    // Starts with a value no case expects, which proves that the call writes the RNE even when it
    // returns false.
    std::string rne = "avant";
    EXPECT_EQ(LireRNEFichierUAA(racine / "gep", rne), c.Trouve) << c.Cas;
    EXPECT_EQ(rne, c.RNE) << c.Cas;
  }
  DossierTemporaire racine;
  // A file that is there but cannot be read as dBase gives false, as a missing one does, and no
  // exception leaves the call.
  racine.Ecrire("gep/F_UAA.DBF", "pas un fichier dBase");
  std::string rne;
  EXPECT_FALSE(LireRNEFichierUAA(racine / "gep", rne));
  EXPECT_EQ(rne, "");
}

// The modes and the import mode choose the catalogue. The lists are compared in the order of
// creation, so moving a kind or a file in the description breaks this test even if nothing is
// missing. Modes 1 and 64 differ by "Constantes" and its X_CST file alone.
TEST_F(LectureGEP, LesDonneesEtLesFichiersDeChaqueVariante) {
  const struct {
    const char* Variante;
    uint16_t Modes;
    TypeModeImportExport Mode;
    std::vector<std::string> Donnees;
    const char* Fichiers;
  } cas[] = {
      {"A",
       1,
       TypeModeImportExport::ImportGEP,
       {"Etablissement",
        "Constantes",
        "Matières",
        "Alternances",
        "Modalités",
        "Professeurs",
        "Classes",
        "Groupes",
        "Liens groupe/classe",
        "Indemnités P.P.",
        "MEF",
        "Liens MEF/classe",
        "Liens MEF/matière",
        "Responsables",
        "Elèves",
        "Liens Groupes/Elève",
        "Salles",
        "Services",
        "Libellés disciplines",
        "Calendrier"},
       "F_UAA F_UAM X_CST X_TMT F_TMT X_ALT X_TMC X_IND F_TSA F_TGR F_TMO F_TMA F_TFC F_SAF F_OCC F_ECH F_NTE "
       "F_MSE F_WIND F_WVSD F_AFF F_AGT X_DIV X_GRO X_GPD X_TIH X_MEF X_DAF X_PRG F_PRG F_TCDP F_TABN F_ERE F_ELE "
       "F_EAG X_SAL X_MEN F_MEN F_TDI F_CAL"},
      {"A sans constantes",
       64,
       TypeModeImportExport::ImportGEP,
       {"Etablissement", "Matières", "Alternances", "Modalités", "Professeurs", "Classes", "Groupes",
        "Liens groupe/classe", "Indemnités P.P.", "MEF", "Liens MEF/classe", "Liens MEF/matière", "Responsables",
        "Elèves", "Liens Groupes/Elève", "Salles", "Services", "Libellés disciplines", "Calendrier"},
       "F_UAA F_UAM X_TMT F_TMT X_ALT X_TMC X_IND F_TSA F_TGR F_TMO F_TMA F_TFC F_SAF F_OCC F_ECH F_NTE "
       "F_MSE F_WIND F_WVSD F_AFF F_AGT X_DIV X_GRO X_GPD X_TIH X_MEF X_DAF X_PRG F_PRG F_TCDP F_TABN F_ERE F_ELE "
       "F_EAG X_SAL X_MEN F_MEN F_TDI F_CAL"},
      {"B",
       2,
       TypeModeImportExport::ImportGEP,
       {"Etablissement", "Constantes", "Matières", "Alternances", "Modalités", "Professeurs", "Classes", "Groupes",
        "Liens groupe/classe", "Indemnités P.P.", "MEF", "Liens MEF/classe", "Liens MEF/matière", "Salles", "Services"},
       "F_UAA X_CST X_TMT X_ALT X_TMC X_IND X_DIV X_GRO X_GPD X_TIH X_MEF X_DAF X_PRG X_SAL X_MEN F_MEN"},
      {"C",
       8,
       TypeModeImportExport::ImportGEP,
       {"Etablissement", "Professeurs"},
       "F_UAA X_IND F_TSA F_TGR F_TMO F_TMA F_TFC F_SAF F_OCC F_ECH F_NTE F_MSE F_WIND F_WVSD F_AFF F_AGT"},
      {"D",
       16,
       TypeModeImportExport::ImportGEP,
       {"Etablissement", "Matières", "Classes", "MEF", "Liens MEF/classe", "Liens MEF/matière", "Groupes",
        "Liens groupe/classe", "Responsables", "Elèves", "Liens Groupes/Elève"},
       "F_UAA X_TMT X_DIV X_MEF X_DAF X_PRG X_GRO X_GPD F_TCDP F_TABN F_ERE F_ELE F_EAG"},
      {"E",
       4,
       TypeModeImportExport::ImportPROSEC,
       {"Matières", "Professeurs", "Classes", "Groupes", "Liens groupe/classe", "Salles", "Services"},
       "X_TMT X_IND X_DIV X_GRO X_GPD X_SAL X_MEN"},
  };
  for (const auto& c : cas) {
    // Made inside the loop so that it is destroyed before the next case: a second reading is
    // refused while one exists.
    TLectureGEP lecture(c.Modes, c.Mode);
    lecture.AvecLiensFacultatifs = true;
    int32_t trouves = 0;
    ASSERT_TRUE(lecture.DecrireFichiersGEP(Complet->Chemin(), true, trouves)) << c.Variante;
    EXPECT_EQ(Noms(lecture, false), c.Donnees) << c.Variante;
    EXPECT_EQ(Noms(lecture, true), Mots(c.Fichiers)) << c.Variante;
    // The shared folder holds each file listed, so the number found must equal the number
    // described; a lower count would mean that a file's search failed.
    EXPECT_EQ(trouves, static_cast<int32_t>(Mots(c.Fichiers).size())) << c.Variante;
    EXPECT_EQ(lecture.NombreDonnees(), static_cast<int32_t>(c.Donnees.size())) << c.Variante;
  }
}

// With no mode left, the description returns false before touching the catalogue: the 16 files of
// the first call are still there, although the second call names another folder.
TEST_F(LectureGEP, UnEnsembleVideNeDecritRienEtGardeLeCatalogue) {
  TLectureGEP lecture(TGEtablirCorrespondances, TypeModeImportExport::ImportGEP);
  int32_t trouves = 0;
  ASSERT_TRUE(lecture.DecrireFichiersGEP(Complet->Chemin(), true, trouves));
  lecture.ModesTraitementGEP = 0;
  EXPECT_FALSE(lecture.DecrireFichiersGEP("/nulle/part", true, trouves));
  EXPECT_EQ(Noms(lecture, true).size(), 16u);
}

// Without the optional links, the two kinds that have just optional files are left out of the
// catalogue, and the optional F_ files of the other kinds, such as F_TMT for "Matières", are not
// read.
TEST_F(LectureGEP, SansLiensFacultatifsNiLesDonneesNiLesFichiersFacultatifsNeSontLus) {
  TLectureGEP lecture(TGConstruireBasePROECO, TypeModeImportExport::ImportGEP);
  int32_t trouves = 0;
  ASSERT_TRUE(lecture.DecrireFichiersGEP(Complet->Chemin(), true, trouves));
  const std::vector<std::string> donnees = Noms(lecture, false);
  EXPECT_EQ(donnees.size(), 18u);
  EXPECT_EQ(std::count(donnees.begin(), donnees.end(), "Libellés disciplines"), 0);
  EXPECT_EQ(std::count(donnees.begin(), donnees.end(), "Calendrier"), 0);
  lecture.LireFichiersGEP(1, Actions);
  EXPECT_FALSE(lecture.AbandonLectureGEP);
  // Outside a pupils' processing the pupils' kinds start unticked.
  EXPECT_EQ(lecture.FichiersLus(), Mots("F_UAA F_UAM X_CST X_TMT X_ALT X_TMC X_IND X_DIV X_GRO X_GPD X_TIH X_MEF "
                                        "X_DAF X_PRG X_SAL X_MEN"));
  EXPECT_TRUE(lecture.DonneesMEFLues);
  // One reading clears the GEP tables once, with its own modes, and sets the service counter back
  // to 0. No reader is defined here that could raise it, so 0 is the single value stored.
  EXPECT_EQ(Actions.Vidages, std::vector<uint16_t>{TGConstruireBasePROECO});
  EXPECT_EQ(Actions.Compteurs, std::vector<uint32_t>{0});
  EXPECT_EQ(Actions.DossierVersion, Complet->Chemin());
}

TEST_F(LectureGEP, UnFichierRequisDeuxFoisEstLuUneFoisEtUneDonneeDecocheeJamais) {
  // The reader is attached to the file's name before the catalogue is described, and the
  // description then picks it up. It is called for each record, here one per file, so the size of
  // lus also counts how many times X_DIV was read.
  TLectureGEP lecture(TGEtablirCorrespondances, TypeModeImportExport::ImportGEP);
  std::vector<std::string> lus;
  lecture.DefinirLecteur("X_DIV.DBF", [&](TFichierDBase& AFichier) {
    std::string code;
    LireChaineDBase(AFichier, "DIVCOD", code, true);
    lus.push_back(code);
    return false;
  });
  int32_t trouves = 0;
  ASSERT_TRUE(lecture.DecrireFichiersGEP(Complet->Chemin(), true, trouves));
  lecture.LireFichiersGEP(1, Actions);
  EXPECT_EQ(lecture.FichiersLus(), Mots("F_UAA X_CST X_TMT X_ALT X_TMC X_IND X_DIV X_GRO X_GPD X_TIH X_MEF X_DAF "
                                        "X_PRG X_SAL X_MEN F_MEN"));
  EXPECT_EQ(lus, std::vector<std::string>{"X_DIV"});

  // "Classes" unticked: its file is never read, though "Liens groupe/classe" requires it; that active kind
  // still reads what it has.
  ASSERT_TRUE(lecture.DecrireFichiersGEP(Complet->Chemin(), true, trouves));
  ASSERT_TRUE(Acceder(lecture, "Classes"));
  // The tick belongs to the current item, so Acceder must come first, and ModifierArticleCourant
  // then records the change in the table before the reading walks it.
  lecture.Catalogue().FichierCourant().Actif = false;
  lecture.Catalogue().Fichiers().ModifierArticleCourant();
  lecture.LireFichiersGEP(1, Actions);
  // The list is that of the latest reading: X_GPD counts once although both readings read it, and
  // X_DIV counts zero although the first one did read it.
  const std::vector<std::string>& fichiers = lecture.FichiersLus();
  EXPECT_EQ(std::count(fichiers.begin(), fichiers.end(), "X_DIV.DBF"), 0);
  EXPECT_EQ(std::count(fichiers.begin(), fichiers.end(), "X_GPD.DBF"), 1);
}

// Links are followed in the order they were added, going down into a kind before moving on. "Pere"
// leads first to "Fils", whose DEUX.DBF is read, then back to its own UN.DBF; the order in which
// the files were added, UN before DEUX, plays no part.
TEST_F(LectureGEP, UneDonneeAtteinteParUnLienEstLueAvantLaSuiteDeSonPere) {
  DossierTemporaire dossier;
  ASSERT_TRUE(EcrireDossierGEP(dossier.Chemin(), {"UN.DBF=1", "DEUX.DBF=2"}));
  TLectureGEP lecture(TGEtablirCorrespondances, TypeModeImportExport::ImportGEP);
  int32_t trouves = 0;
  for (const char* donnee : {"Pere", "Fils"}) lecture.AjouterFichierOuDonnee(donnee, {}, trouves, {}, {}, false, false);
  auto rien = [](TFichierDBase&) { return false; };
  lecture.AjouterFichierOuDonnee("UN.DBF", "", trouves, dossier.Chemin(), rien, false, true);
  lecture.AjouterFichierOuDonnee("DEUX.DBF", "", trouves, dossier.Chemin(), rien, false, true);
  lecture.AjouterLiaison(true, "Pere", "Fils");
  lecture.AjouterLiaison(true, "Pere", "UN.DBF");
  lecture.AjouterLiaison(true, "Fils", "DEUX.DBF");
  // These two calls name no item of the catalogue, and such links are dropped without an error:
  // five calls leave three links.
  lecture.AjouterLiaison(true, "Fils", "");
  lecture.AjouterLiaison(true, "Fils", "ABSENT");
  EXPECT_EQ(lecture.Catalogue().Liaisons().NombreArticles(), 3u);
  lecture.LireFichiersGEP(1, Actions);
  EXPECT_EQ(lecture.FichiersLus(), Mots("DEUX UN"));
}

// The search starts in the folder given and climbs through its ancestors, and the nearest file
// wins: x_tmt.dbf in a/b is taken before the X_TMT.DBF two levels up, despite its case. That
// second X_TMT.DBF is not counted, hence three files found for four written. A slash at the end of
// the folder's path changes nothing.
TEST_F(LectureGEP, UnFichierEstTrouveDansUnAncetreOuSousUneAutreCasse) {
  DossierTemporaire dossier;
  ASSERT_TRUE(EcrireDossierGEP(dossier / "a/b",
                               {"x_tmt.dbf=m", "../X_DIV.DBF=d", "../../X_GRO.DBF=g", "../../X_TMT.DBF=autre"}));
  TLectureGEP lecture(TGEtablirCorrespondances, TypeModeImportExport::ImportGEP);
  int32_t trouves = 0;
  ASSERT_TRUE(lecture.DecrireFichiersGEP(dossier / "a/b/", true, trouves));
  EXPECT_EQ(trouves, 3);
  const struct {
    const char* Nom;
    std::string Chemin;
  } cas[] = {{"X_TMT.DBF", dossier / "a/b/x_tmt.dbf"},
             {"X_DIV.DBF", dossier / "a/X_DIV.DBF"},
             {"X_GRO.DBF", dossier / "X_GRO.DBF"}};
  for (const auto& c : cas) {
    ASSERT_TRUE(Acceder(lecture, c.Nom)) << c.Nom;
    EXPECT_TRUE(lecture.Catalogue().FichierCourant().Actif) << c.Nom;
    EXPECT_EQ(lecture.Catalogue().FichierCourant().NomComplet, c.Chemin) << c.Nom;
  }
  // A file that was not found keeps its item in the catalogue, but inactive, so the reading below
  // passes over it and it has no origin.
  ASSERT_TRUE(Acceder(lecture, "X_SAL.DBF"));
  EXPECT_FALSE(lecture.Catalogue().FichierCourant().Actif);
  lecture.LireFichiersGEP(1, Actions);
  EXPECT_EQ(lecture.Origines(),
            (std::vector<std::string>{"X_TMT.DBF <- " + cas[0].Chemin, "X_DIV.DBF <- " + cas[1].Chemin,
                                      "X_GRO.DBF <- " + cas[2].Chemin}));
}

// With false as second argument, the pupils' reading takes the F_ lists in place of the X_ ones,
// in the same order. The reader defined for X_DIV.DBF serves F_DIV.DBF as well: the value it
// receives is "F_DIV", the content of that file.
TEST_F(LectureGEP, LesElevesLisentLesListesDuPrefixeChoisiAvecLesLecteursDesFichiersX) {
  TLectureGEP lecture(TGImporterEleves, TypeModeImportExport::ImportGEP);
  std::vector<std::string> lus;
  lecture.DefinirLecteur("X_DIV.DBF", [&](TFichierDBase& AFichier) {
    std::string code;
    LireChaineDBase(AFichier, "DIVCOD", code, true);
    lus.push_back(code);
    return false;
  });
  int32_t trouves = 0;
  ASSERT_TRUE(lecture.DecrireFichiersGEP(Complet->Chemin(), false, trouves));
  EXPECT_EQ(Noms(lecture, true),
            Mots("F_UAA F_TMT F_DIV F_MEF F_DAF F_PRG F_GRO F_GPD F_TCDP F_TABN F_ERE F_ELE F_EAG"));
  ASSERT_TRUE(Acceder(lecture, "F_DIV.DBF"));
  EXPECT_TRUE(lecture.Catalogue().FichierCourant().VerifierDate);
  lecture.LireFichiersGEP(1, Actions);
  EXPECT_EQ(lus, std::vector<std::string>{"F_DIV"});
}

// A lack is passed up through the mandatory links: "Liens groupe/classe" has its own X_GPD.DBF,
// yet it lacks a file because it requires "Classes", whose X_DIV.DBF is absent. "Matières" lacks
// nothing, since the absent F_TMT.DBF is optional for it; asked about itself, that file is missing
// but not bound by a mandatory link.
TEST_F(LectureGEP, LesRequetesDeLaFenetre) {
  DossierTemporaire dossier;
  ASSERT_TRUE(EcrireDossierGEP(dossier.Chemin(), Mots("X_TMT X_GRO X_GPD X_MEN")));
  TLectureGEP lecture(TGConstruireBase, TypeModeImportExport::ImportGEP);
  lecture.AvecLiensFacultatifs = true;
  int32_t trouves = 0;
  ASSERT_TRUE(lecture.DecrireFichiersGEP(dossier.Chemin(), true, trouves));
  const struct {
    const char* Nom;
    bool Manque;
    bool Lie;
  } cas[] = {{"Matières", false, true},           {"Groupes", false, true},  {"Classes", true, true},
             {"Liens groupe/classe", true, true}, {"X_DIV.DBF", true, true}, {"F_TMT.DBF", true, false},
             {"Calendrier", false, false}};
  for (const auto& c : cas) {
    ASSERT_TRUE(Acceder(lecture, c.Nom)) << c.Nom;
    EXPECT_EQ(lecture.ManqueFichierObligatoire(), c.Manque) << c.Nom;
    EXPECT_EQ(lecture.EstLieObligatoirement(), c.Lie) << c.Nom;
  }
  ASSERT_TRUE(Acceder(lecture, "X_DIV.DBF"));
  // True tells that the current item is a file; for a kind the call returns false and fills the
  // two lists, which can hold other kinds as well as files.
  EXPECT_TRUE(lecture.ListerFichiersDeDonneeCourante());
  auto noms = [&](const std::vector<uint32_t>& ANumeros) {
    std::vector<std::string> n;
    for (uint32_t numero : ANumeros) n.push_back(lecture.Catalogue().Fichiers().Get(numero).NomFichierOuDonnee);
    return n;
  };
  const struct {
    const char* Nom;
    std::vector<std::string> Obligatoires;
    std::vector<std::string> Facultatifs;
  } listes[] = {{"Matières", {"X_TMT.DBF"}, {"F_TMT.DBF"}},
                {"Liens groupe/classe", {"X_GPD.DBF", "Groupes", "Classes"}, {}}};
  for (const auto& l : listes) {
    ASSERT_TRUE(Acceder(lecture, l.Nom));
    const uint32_t donnee = lecture.Catalogue().Fichiers().NumArticleCourant();
    // Emptied before the call so that the lists compared below hold this kind's items and nothing
    // from the one before.
    lecture.FichiersObligatoiresDeDonnee.clear();
    lecture.FichiersFacultatifsDeDonnee.clear();
    EXPECT_FALSE(lecture.ListerFichiersDeDonneeCourante());
    EXPECT_EQ(noms(lecture.FichiersObligatoiresDeDonnee), l.Obligatoires) << l.Nom;
    EXPECT_EQ(noms(lecture.FichiersFacultatifsDeDonnee), l.Facultatifs) << l.Nom;
    // The current item must be the same after the call, since the window goes on working with it.
    EXPECT_EQ(lecture.Catalogue().Fichiers().NumArticleCourant(), donnee);
  }

  const struct {
    const char* Nom;
    bool Deploye;
    int32_t Hauteur;
  } hauteurs[] = {
      {"Professeurs", false, 20}, {"Professeurs", true, 280}, {"Services", true, 100}, {"Calendrier", true, 20}};
  // The height follows EstDeploye, which is stored in the table before the height is asked by
  // article number: "Professeurs" goes from 20 to 280 once unfolded, while "Calendrier" stays at
  // 20.
  for (const auto& h : hauteurs) {
    ASSERT_TRUE(Acceder(lecture, h.Nom));
    lecture.Catalogue().FichierCourant().EstDeploye = h.Deploye;
    lecture.Catalogue().Fichiers().ModifierArticleCourant();
    EXPECT_EQ(lecture.HauteurLigneDonnee(lecture.Catalogue().Fichiers().NumArticleCourant()), h.Hauteur) << h.Nom;
  }
}

// A gap of more than 15 minutes between the X files raises the question when making
// correspondences: 16 asks and 15 does not. The two other modes tried accept 16 minutes without
// asking. A refusal abandons the reading, an agreement lets it go on.
TEST_F(LectureGEP, LesDatesDesFichiersX) {
  // A TDateTime counts in days, so a minute is 1/1440.
  const TDateTime minute = 1.0 / (24 * 60);
  const struct {
    uint16_t Modes;
    int Ecart;
    bool Reponse;
    bool Question;
    bool Abandon;
  } cas[] = {{TGEtablirCorrespondances, 16, false, true, true},
             {TGEtablirCorrespondances, 16, true, true, false},
             {TGEtablirCorrespondances, 15, false, false, false},
             {TGConstruireBase, 16, false, false, false},
             {TGImporterBaseGEPSupplementaire, 16, false, false, false}};
  for (const auto& c : cas) {
    DossierTemporaire dossier;
    ASSERT_TRUE(EcrireDossierGEP(dossier.Chemin(), Mots("F_UAA X_TMT X_DIV")));
    const TDateTime debut = EncoderDate(2026, 9, 1) + 10 * 60 * minute;
    // F_UAA is an hour later than X_TMT, far beyond the limit. Were it compared with the X files,
    // the case with 15 minutes would ask too, and the date stored would be its own.
    TFile::ModifierDateDeCreationDuFichier(dossier / "F_UAA.DBF", debut + 60 * minute);
    TFile::ModifierDateDeCreationDuFichier(dossier / "X_TMT.DBF", debut);
    TFile::ModifierDateDeCreationDuFichier(dossier / "X_DIV.DBF", debut + c.Ecart * minute);
    TActionsEssai actions;
    actions.Reponse = c.Reponse;
    TLectureGEP lecture(c.Modes, TypeModeImportExport::ImportGEP);
    int32_t trouves = 0;
    ASSERT_TRUE(lecture.DecrireFichiersGEP(dossier.Chemin(), true, trouves));
    lecture.LireFichiersGEP(7, actions);
    EXPECT_EQ(actions.Questions.size(), c.Question ? 1u : 0u) << c.Modes << " " << c.Ecart;
    if (c.Question)
      EXPECT_EQ(actions.Questions[0], std::string(MsgPoursuivreMiseEnCorrespondance) +
                                          " / Tous les fichiers GEP n'ont pas la même date ou la même heure !");
    EXPECT_EQ(lecture.AbandonLectureGEP, c.Abandon) << c.Modes << " " << c.Ecart;
    // The question comes before any change, so a refusal leaves the GEP tables uncleared, the
    // stored date as it was and no file read.
    if (c.Abandon) {
      EXPECT_TRUE(actions.Vidages.empty());
      EXPECT_TRUE(lecture.FichiersLus().empty());
      EXPECT_EQ(actions.Date, -1);
    } else {
      // The newest of the X files, the F file counting for nothing.
      EXPECT_EQ(actions.Etablissement, 7u);
      // Compared within a second (minute / 60), as the date went through the file system and
      // floating point. For a gap of 16 the value expected is 10:16, the time of X_DIV.
      EXPECT_NEAR(actions.Date, debut + c.Ecart * minute, minute / 60);
      EXPECT_FALSE(lecture.FichiersLus().empty());
    }
  }
}

// The reader's exception does not leave LireFichiersGEP: it ends the reading and shows as
// AbandonLectureGEP. A0042 raises the counter from 0 to 42, then A12x throws. The false returned
// for the first record did not stop the file, since the second one was handed over.
TEST_F(LectureGEP, UneDonneeNonConformeArreteLaLectureEtVideLesTablesGEP) {
  DossierTemporaire dossier;
  ASSERT_TRUE(
      EcrireDossierGEP(dossier.Chemin(), {"F_UAA.DBF", "X_TMT.DBF", "X_MEN.DBF=A0042;A12x;A0099", "X_SAL.DBF"}));
  TLectureGEP lecture(TGEtablirCorrespondances, TypeModeImportExport::ImportGEP);
  lecture.DefinirLecteur("X_MEN.DBF", [&](TFichierDBase& AFichier) {
    std::string code;
    LireChaineDBase(AFichier, "MENCOD", code, true);
    ActualiserNumeroServiceGEPAGenerer(code, Actions);
    return false;
  });
  int32_t trouves = 0;
  ASSERT_TRUE(lecture.DecrireFichiersGEP(dossier.Chemin(), true, trouves));
  lecture.LireFichiersGEP(1, Actions);
  EXPECT_TRUE(lecture.AbandonLectureGEP);
  // Reset, then the first service's number; the third record is never read.
  EXPECT_EQ(Actions.Compteurs, (std::vector<uint32_t>{0, 42}));
  // The tables are cleared twice: with the reading's own modes before it starts, then with
  // TGConstruireBasePROECO once it has failed, so that no partly read data stays.
  EXPECT_EQ(Actions.Vidages, (std::vector<uint16_t>{TGEtablirCorrespondances, TGConstruireBasePROECO}));
  // The file that failed is in the list too, so being listed does not mean that a file was read to
  // its end.
  EXPECT_EQ(lecture.FichiersLus(), Mots("F_UAA X_TMT X_SAL X_MEN"));
}

TEST_F(LectureGEP, UneSecondeLecturePendantLaPremiereEstRefusee) {
  {
    // The first object just has to exist, no reading being started: the constructor takes the
    // place and the second constructor throws.
    TLectureGEP premiere(TGEtablirCorrespondances, TypeModeImportExport::ImportGEP);
    try {
      TLectureGEP seconde(TGEtablirCorrespondances, TypeModeImportExport::ImportGEP);
      ADD_FAILURE() << "une seconde lecture acceptée";
    } catch (const EExceptionLectureGEP& e) {
      EXPECT_EQ(e.Message(), MsgLectureGEPEnCours);
    }
  }
  // The inner block has destroyed the first object, which gives the place back, so a new one can
  // be made. Without that release, one reading would block all those after it in the process.
  EXPECT_NO_THROW(TLectureGEP(TGEtablirCorrespondances, TypeModeImportExport::ImportGEP));
}

}  // namespace
}  // namespace nv
