// The import frame of the XML exchange base: the files read in order until one is missing, the folder
// remembered only after a whole loading, the user lines shown once in the wait window and every time in
// the tracer, the tables filtered or read, a table's error ending the treatment before PostTraitement,
// a failed import without trace shown in one message box.
#include "exchange/national/base_db_xml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "exchange/national/support/base_essai_xml.h"

namespace nv::test {
namespace NV_FICHIER {

// The %s marks a place that Fichier fills; no format function sees it. Each file made from it
// holds one CLASSE, so the number of classes in the base equals the number of files loaded.
const char* const FichierClasses = "<RACINE><CLASSES><CLASSE><CODE>%s</CODE></CLASSE></CLASSES></RACINE>";

std::string Fichier(const std::string& ACode) {
  std::string contenu = FichierClasses;
  contenu.replace(contenu.find("%s"), 2, ACode);
  return contenu;
}

bool Contient(const std::vector<std::string>& AListe, const std::string& AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

struct TImportEssai {
  // Base comes first because Trace is built on it. Members are destroyed in the reverse order, so
  // the base is still there when the tracer goes.
  UniqueObjet<TBaseXMLEssai> Base{Creer<TBaseXMLEssai>()};
  TTraceEssai Trace{*Base};
  IPtr<TEcranPatienceSansAffichage> Ecran{Creer<TEcranPatienceSansAffichage>()};
  bool Annulation = false;

  TImportEssai() {
    Base->FAvecTrace = true;
    Base->FEcranPatience = IPtr<IEcranPatienceImport>(Ecran.get());
  }
  // A null status is expected even from an import that fails. Failure shows in the last trace
  // line, or in the message box when there is no trace, so each test has to look there.
  void Importer() { EXPECT_EQ(Base->Importer(Annulation), nullptr); }
  int32_t Classes() { return Base->TrouverTableDeTypeArticle(&TClasseXMLEssai::ClasseStatique())->NombreArticles(); }
};

TEST(BaseDbXML, LeDeuxiemeDeTroisFichiersManquant) {
  TFichierEssaiXML premier(Fichier("A"));
  TFichierEssaiXML troisieme(Fichier("C"));
  // Derived from the path of an existing file, so only the name is missing and not the folder. The
  // third file does exist: its absence from the trace shows that the reading stops at the gap and
  // does not step over it.
  const std::string manquant = premier.Chemin + ".absent";
  TImportEssai import;
  import.Base->FChemins = {premier.Chemin, manquant, troisieme.Chemin};
  // The tables live in the base after the import: only the first file's class was read.
  import.Base->FNouvelleBase = true;
  import.Importer();
  EXPECT_FALSE(import.Annulation);
  EXPECT_EQ(import.Classes(), 1);
  EXPECT_TRUE(Contient(import.Trace.Lignes, "ERREUR : Le fichier " + manquant + " n'existe pas !"));
  EXPECT_FALSE(Contient(import.Trace.Lignes, "Importation du fichier " + troisieme.Chemin));
  EXPECT_TRUE(Contient(import.Trace.Lignes, "Importation du fichier " + premier.Chemin));
  // Neither the folder nor the after-loading step, and no treatment.
  EXPECT_EQ(import.Base->FCheminMemorise, "initial");
  EXPECT_FALSE(Contient(import.Base->FAppels, "EcrireCheminMemorise"));
  EXPECT_FALSE(Contient(import.Base->FAppels, "PostTraitement"));
  EXPECT_EQ(import.Trace.Lignes.back(), "ERREUR : Le traitement a échoué.");
}

TEST(BaseDbXML, UnFichierNonImporteEstSauteEtLeDossierEstCeluiDuDernierLu) {
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "db_xml_essai_dossier";
  std::filesystem::create_directories(dossier);
  TFichierEssaiXML premier(Fichier("A"));
  const std::string ailleurs = (dossier / "ailleurs.xml").string();
  // The unnamed stream is destroyed at the end of the statement, which writes and closes the file
  // before the import opens it. The file sits in a folder of its own, so the remembered folder
  // tells which of the two paths was used.
  std::ofstream(ailleurs) << Fichier("B");
  TImportEssai import;
  import.Base->FChemins = {premier.Chemin, ailleurs};
  import.Base->FNonImportes = {0};
  import.Importer();
  EXPECT_EQ(import.Classes(), 1);
  EXPECT_EQ(import.Base->FCheminMemorise, dossier.string());
  EXPECT_TRUE(Contient(import.Base->FAppels, "ApresChargementFichiers"));
  EXPECT_EQ(import.Trace.Lignes.back(), "Le traitement s'est terminé correctement.");
  EXPECT_EQ(import.Ecran->NombreFins(), 1);
  std::filesystem::remove_all(dossier);
}

TEST(BaseDbXML, DeuxLignesUtilisateurIdentiquesUneFoisDansLaFenetreDeuxFoisDansLeTraceur) {
  TImportEssai import;
  import.Base->AddTrace(ST_WARNING, "même ligne", true);
  import.Base->AddTrace(ST_WARNING, "même ligne", true);
  import.Base->AddTrace(ST_OK, "pas pour l'utilisateur", false);
  // One line for two calls, ended by a carriage return and a line feed, and none for the third
  // call, whose last argument is false. The tracer gets all three, and ST_OK puts no word in front
  // of the text.
  EXPECT_EQ(import.Ecran->Journal(), "WARNING : même ligne\r\n");
  EXPECT_EQ(import.Trace.Lignes,
            (std::vector<std::string>{"WARNING : même ligne", "WARNING : même ligne", "pas pour l'utilisateur"}));
}

TEST(BaseDbXML, SeulsLesStatutsTracesSontEcrits) {
  TImportEssai import;
  struct TCas {
    TypeErreurStatuts Statuts;
    const char* Ligne;  // nullptr: not written
  };
  // A trace flag decides whether a line is written, and the severity only chooses the word in
  // front: TS_ERREUR alone leaves nothing, TS_TRACEDEBUG alone leaves the bare text.
  const TCas cas[] = {{{TS_ERREUR}, nullptr},
                      {{TS_ERREUR, TS_TRACEDEBUG}, "ERREUR : m"},
                      {{TS_WARNING, TS_TRACEUSER}, "WARNING : m"},
                      {{TS_TRACEDEBUG}, "m"}};
  for (const TCas& c : cas) {
    import.Trace.Lignes.clear();
    import.Base->AddTrace(IPtr<IErreurStatut>(Creer<TErreurStatut>("m", c.Statuts)));
    if (c.Ligne)
      EXPECT_EQ(import.Trace.Lignes, (std::vector<std::string>{c.Ligne}));
    else
      EXPECT_TRUE(import.Trace.Lignes.empty());
  }
}

// The base holds its read list through a pointer, so no list and an empty list can be told apart.
// AvecListeALire says whether to set it, which an empty ALire could not.
struct TCasFiltre {
  const char* Nom;
  std::vector<const TClasse*> AFiltrer;
  bool AvecListeALire;
  std::vector<const TClasse*> ALire;
  std::vector<std::string> Traitees;
};

class FiltreTables : public ::testing::TestWithParam<TCasFiltre> {};

TEST_P(FiltreTables, TablesTraitees) {
  TImportEssai import;
  import.Base->OuvrirTables();
  import.Base->FListTableAFiltrer = GetParam().AFiltrer;
  if (GetParam().AvecListeALire)
    import.Base->FListTableALire = std::make_unique<std::vector<const TClasse*>>(GetParam().ALire);
  EXPECT_EQ(import.Base->Traiter(), nullptr);
  std::vector<std::string> traitees;
  // Keeps the calls that begin with the eight characters "Traiter " and leaves the class name.
  // Order counts in the comparison, and an extra table fails it as a missing one does.
  for (const auto& appel : import.Base->FAppels)
    if (appel.rfind("Traiter ", 0) == 0) traitees.push_back(appel.substr(8));
  EXPECT_EQ(traitees, GetParam().Traitees);
}

const TClasse* const Classe = &TClasseXMLEssai::ClasseStatique();
const TClasse* const Eleve = &TEleveXMLEssai::ClasseStatique();
const TClasse* const Param = &TParamXMLEssai::ClasseStatique();

INSTANTIATE_TEST_SUITE_P(
    Cas, FiltreTables,
    ::testing::Values(TCasFiltre{"SansFiltre", {}, false, {}, {"TClasseXMLEssai", "TEleveXMLEssai", "TParamXMLEssai"}},
                      TCasFiltre{"Filtree", {Eleve}, false, {}, {"TClasseXMLEssai", "TParamXMLEssai"}},
                      // With a read list, only its tables; the filter list is ignored.
                      TCasFiltre{"ListeALire", {Param}, true, {Param}, {"TParamXMLEssai"}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

struct TCasStatutTable {
  const char* Nom;
  TypeErreurStatuts Statuts;
  bool PostTraitement;
  bool StatutRendu;
};

class StatutsTables : public ::testing::TestWithParam<TCasStatutTable> {};

TEST_P(StatutsTables, UneErreurArreteLeTraitement) {
  TImportEssai import;
  import.Base->OuvrirTables();
  import.Base->FStatutsTables = {
      { "TClasseXMLEssai",
        IPtr<IErreurStatut>(Creer<TErreurStatut>("statut", GetParam().Statuts)) }};
  const IPtr<IErreurStatut> statut = import.Base->Traiter();
  EXPECT_EQ(statut != nullptr, GetParam().StatutRendu);
  EXPECT_EQ(Contient(import.Base->FAppels, "PostTraitement"), GetParam().PostTraitement);
  // TClasseXMLEssai is treated first and TEleveXMLEssai next, so an error or a cancellation on the
  // first must keep the second from being treated. One expected value serves for both checks,
  // since the following tables and PostTraitement are skipped or run together.
  EXPECT_EQ(Contient(import.Base->FAppels, "Traiter TEleveXMLEssai"), GetParam().PostTraitement);
}

INSTANTIATE_TEST_SUITE_P(Cas, StatutsTables,
                         ::testing::Values(TCasStatutTable{"Erreur", {TS_ERREUR}, false, true},
                                           TCasStatutTable{"Annulation", {TS_ANNULATION}, false, true},
                                           TCasStatutTable{"Warning", {TS_WARNING, TS_TRACEUSER}, true, false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(BaseDbXML, UnImportEchoueSansTraceMontreUneBoiteEtNEcritRien) {
  TImportEssai import;
  import.Base->FAvecTrace = false;
  import.Base->FChemins = {"/nulle/part.xml"};
  import.Importer();
  EXPECT_TRUE(import.Trace.Lignes.empty());
  ASSERT_EQ(import.Ecran->Messages().size(), 1u);
  // Both texts come in one box, on two lines and without the word ERREUR that the tracer puts in
  // front.
  EXPECT_EQ(import.Ecran->Messages()[0], "Le fichier /nulle/part.xml n'existe pas !\r\nLe traitement a échoué.");
}

TEST(BaseDbXML, UnChoixDeFichiersRefuseAnnuleSansEchec) {
  TImportEssai import;
  import.Base->FChemins = {"/nulle/part.xml"};
  import.Base->FChoixFichiers = false;
  import.Importer();
  EXPECT_TRUE(import.Annulation);
  // The path does not exist, yet nothing fails: once the choice is refused, the missing file no
  // longer counts. The step after loading still runs and the end is reported as correct, so a
  // caller learns of the refusal from Annulation.
  EXPECT_TRUE(Contient(import.Base->FAppels, "ApresChargementFichiers"));
  EXPECT_EQ(import.Trace.Lignes.back(), "Le traitement s'est terminé correctement.");
  // A cancelled import does not wait for the user.
  EXPECT_EQ(import.Ecran->NombreFins(), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
