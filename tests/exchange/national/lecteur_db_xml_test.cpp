// The XML database reader against small files of the test base: exact trace lines for each case of a
// table of files, articles nested in their parent's, text joined and blank text dropped, a field outside
// any article, the parse failures that keep what was read before them.
#include "exchange/national/lecteur_db_xml.h"

#include <gtest/gtest.h>

#include "exchange/national/support/base_essai_xml.h"

namespace nv::test {
namespace NV_FICHIER {

// A base with its tables open and the root reader declared by the test file class.
struct TLectureEssai {
  // The order of these members matters: Trace is built from Base and Lecteur is given a raw
  // pointer to it. Members are destroyed in reverse order, so both go before the base they refer
  // to.
  UniqueObjet<TBaseXMLEssai> Base{Creer<TBaseXMLEssai>()};
  TTraceEssai Trace{*Base};
  UniqueObjet<TDbXMLReader> Lecteur;
  IPtr<IErreurStatut> Statut;

  // The whole read happens in the constructor, so a test only looks at the result. A constructor
  // cannot use ASSERT, so the outcome is kept in Statut and each test checks it before trusting
  // the tables.
  explicit TLectureEssai(const std::string& AContenu) {
    Base->FAvecTrace = true;
    Base->OuvrirTables();
    Lecteur.reset(Creer<TDbXMLReader>(Base.get(), nullptr, nullptr, nullptr));
    TFichierXMLEssai fichier;
    // The file class declares its first-level associations on the reader before the root node is
    // initialised and before Lire. It is a local, gone once the constructor ends, while Lecteur
    // stays for the tests to query.
    fichier.InitialisationAssociationCleBase1erNiveau(*Lecteur);
    Lecteur->InitialisationNoeudRacine();
    TFichierEssaiXML f(AContenu);
    Statut = Lecteur->Lire(f.Chemin, "essai.xsd");
    // Keeps what follows the last slash, since f does not outlive the constructor. For
    // "/tmp/x.xml" this gives "x.xml"; without a slash, rfind returns npos, npos + 1 wraps to 0
    // and the whole path is kept.
    NomFichier = f.Chemin.substr(f.Chemin.rfind('/') + 1);
  }
  TTable* Table(TypeClasseArticle AClasse) { return Base->TrouverTableDeTypeArticle(AClasse); }
  // Returns "<aucun>" when the record is missing or not valid, so that a test can tell this from a
  // record that exists with an empty field, which gives "".
  std::string Champ(TypeClasseArticle AClasse, TypeNumeroArticle ANumero, int32_t AChamp) {
    TArticle* a = Table(AClasse)->AccederParNumero(ANumero, maTable);
    return a && a->EstValide() ? a->GetChampString(AChamp) : "<aucun>";
  }
  std::string NomFichier;
};

// Nom becomes the suffix of the test's name through the generator lambda, so it must be unique in
// the table and hold only letters, digits or underscores.
struct TCasTrace {
  const char* Nom;
  const char* Contenu;
  std::vector<std::string> Lignes;  // the trace after the line of the table's reading, if any
};

class TracesLecteur : public ::testing::TestWithParam<TCasTrace> {};

TEST_P(TracesLecteur, TraceExacte) {
  TLectureEssai lecture(GetParam().Contenu);
  EXPECT_EQ(lecture.Statut, nullptr);
  // Compares the complete trace, the "Lecture des données" line included. Order and repetition
  // count too: one warning more or less fails the case.
  EXPECT_EQ(lecture.Trace.Lignes, GetParam().Lignes);
}

// An unknown element is expected twice in the trace, an unhandled attribute once. In
// TableNonOuverte the lines for ABSENT enclose those for CODE, as the elements are nested. An
// unknown element does not make the read fail, since every case here also expects a null status.
INSTANTIATE_TEST_SUITE_P(
    Cas, TracesLecteur,
    ::testing::Values(
        TCasTrace{"ElementInconnuDansArticle",
                  "<RACINE><CLASSES><CLASSE><CODE>A</CODE><INCONNU>x</INCONNU><LIBELLE>L</LIBELLE></CLASSE></CLASSES>"
                  "</RACINE>",
                  {"Lecture des données CLASSES.", "WARNING : Table TClasseXMLEssai = Noeud INCONNU non connu",
                   "WARNING : Table TClasseXMLEssai = Noeud INCONNU non connu"}},
        TCasTrace{"ElementInconnuPremierNiveau",
                  "<RACINE><AUTRE/></RACINE>",
                  {"WARNING : Noeud AUTRE non connu", "WARNING : Noeud AUTRE non connu"}},
        TCasTrace{"BaliseConnueEnAttribut",
                  "<RACINE><CLASSES><CLASSE ELEVES=\"1\" CODE=\"B\"/></CLASSES></RACINE>",
                  {"Lecture des données CLASSES.", "WARNING : Attribut non géré ELEVES"}},
        TCasTrace{"TableNonOuverte",
                  "<RACINE><ABSENTS><ABSENT><CODE>1</CODE></ABSENT></ABSENTS></RACINE>",
                  {"ERREUR : La Table ABSENTS n'est pas ouverte", "ERREUR : La Table ABSENTS n'est pas ouverte",
                   "WARNING : Noeud ABSENT non connu", "WARNING : Noeud CODE non connu",
                   "WARNING : Noeud CODE non connu", "WARNING : Noeud ABSENT non connu"}},
        TCasTrace{"AttributsDUnConteneurIgnores",
                  "<RACINE><DONNEES x=\"1\"><CLASSES a=\"2\"/></DONNEES></RACINE>",
                  {"Lecture des données CLASSES."}},
        TCasTrace{"ChampHorsArticle",
                  "<RACINE><CLASSES><CODE>Z</CODE></CLASSES></RACINE>",
                  {"Lecture des données CLASSES.", "WARNING : Champ CODE hors article"}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// PARAM is both the table's element and its record's, with no container around it. The value comes
// twice from a child element and once from an attribute, and the three records must be numbered 1
// to 3 in document order.
TEST(LecteurDbXML, UnElementTableArticleTroisFoisDonneTroisArticles) {
  TLectureEssai lecture(
      "<RACINE><PARAM><VALEUR>1</VALEUR></PARAM><PARAM VALEUR=\"2\"/><PARAM><VALEUR>3</VALEUR></PARAM></RACINE>");
  ASSERT_EQ(lecture.Statut, nullptr);
  const TypeClasseArticle param = &TParamXMLEssai::ClasseStatique();
  ASSERT_EQ(lecture.Table(param)->NombreArticles(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(lecture.Champ(param, i, 1), std::to_string(i));
    // Each article names the root declared by the file class.
    EXPECT_EQ(lecture.Champ(param, i, 2), "RACINE");
  }
  EXPECT_TRUE(lecture.Trace.Lignes.empty());
  // No child reader may remain attached to the root reader once the file has been read.
  EXPECT_EQ(lecture.Lecteur->NombreReadersFils(), 0);
}

TEST(LecteurDbXML, TexteCoupeParUnCommentaireJointEtTexteBlancAbandonne) {
  TLectureEssai lecture(
      "<RACINE><CLASSES><CLASSE><CODE> A<!-- c -->B </CODE><LIBELLE>   </LIBELLE></CLASSE>"
      "<CLASSE><CODE>C</CODE><CODE>D</CODE></CLASSE></CLASSES></RACINE>");
  ASSERT_EQ(lecture.Statut, nullptr);
  const TypeClasseArticle classe = &TClasseXMLEssai::ClasseStatique();
  // The pieces " A" and "B " on either side of the comment are joined with their outer spaces
  // kept. Only a text that is blank throughout is dropped, as the LIBELLE of the same record
  // shows.
  EXPECT_EQ(lecture.Champ(classe, 1, 1), " AB ");
  EXPECT_EQ(lecture.Champ(classe, 1, 2), "");
  // A field repeated in one article: the last value stays.
  EXPECT_EQ(lecture.Champ(classe, 2, 1), "D");
}

// LIBELLE and EFFECTIF come after the nested ELEVES on purpose: they reach class 1 only if the
// reader goes back to that record once the pupils are done.
TEST(LecteurDbXML, UnArticleImbriquePrendSonParentEtLeLecteurRevientAuParent) {
  TLectureEssai lecture(
      "<RACINE><DONNEES><CLASSES>"
      "<CLASSE><CODE>6A</CODE><ELEVES><ELEVE><NOM>Un</NOM></ELEVE><ELEVE NOM=\"Deux\"/></ELEVES>"
      "<LIBELLE>Sixième A</LIBELLE><EFFECTIF>24</EFFECTIF></CLASSE>"
      "<CLASSE><CODE>6B</CODE><ELEVES><ELEVE><NOM>Trois</NOM></ELEVE></ELEVES></CLASSE>"
      "</CLASSES></DONNEES></RACINE>");
  ASSERT_EQ(lecture.Statut, nullptr);
  const TypeClasseArticle classe = &TClasseXMLEssai::ClasseStatique();
  const TypeClasseArticle eleve = &TEleveXMLEssai::ClasseStatique();
  ASSERT_EQ(lecture.Table(classe)->NombreArticles(), 2);
  ASSERT_EQ(lecture.Table(eleve)->NombreArticles(), 3);
  EXPECT_EQ(lecture.Champ(classe, 1, 2), "Sixième A");
  EXPECT_EQ(lecture.Table(classe)->AccederParNumero(1, maTable)->GetChampCardinal(3), 24u);
  // Field 2 of a pupil holds the number of its class: Un and Deux were read inside class 1, Trois
  // inside class 2.
  const uint32_t parents[] = {1, 1, 2};
  const char* noms[] = {"Un", "Deux", "Trois"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lecture.Champ(eleve, i + 1, 1), noms[i]);
    EXPECT_EQ(lecture.Table(eleve)->AccederParNumero(i + 1, maTable)->GetChampCardinal(2), parents[i]);
  }
  EXPECT_EQ(lecture.Trace.Lignes, (std::vector<std::string>{"Lecture des données CLASSES."}));
}

struct TCasCorrompu {
  const char* Nom;
  const char* Contenu;
  // The number of class records expected in the table after the failure, counting one whose end
  // tag was never reached.
  int32_t ClassesGardees;
};

class FichiersCorrompus : public ::testing::TestWithParam<TCasCorrompu> {};

TEST_P(FichiersCorrompus, EstCorrompuEtGardeCeQuiPrecede) {
  TLectureEssai lecture(GetParam().Contenu);
  ASSERT_NE(lecture.Statut, nullptr);
  EXPECT_TRUE(lecture.Statut->GetEstErreur());
  EXPECT_EQ(lecture.Statut->GetMessage(), lecture.NomFichier + " est corrompu.");
  EXPECT_EQ(lecture.Table(&TClasseXMLEssai::ClasseStatique())->NombreArticles(), GetParam().ClassesGardees);
  // The child readers must be gone after a failure too, even when the file stops deep inside
  // nested elements.
  EXPECT_EQ(lecture.Lecteur->NombreReadersFils(), 0);
  if (GetParam().ClassesGardees > 0) {
    EXPECT_EQ(lecture.Champ(&TClasseXMLEssai::ClasseStatique(), 1, 1), "A");
    // Record 2 exists but its code is empty: "B" was still waiting for its end tag when the file
    // stopped. Had the record been missing, Champ would have returned "<aucun>".
    EXPECT_EQ(lecture.Champ(&TClasseXMLEssai::ClasseStatique(), 2, 1), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FichiersCorrompus,
    ::testing::Values(TCasCorrompu{"Vide", "", 0}, TCasCorrompu{"PasXML", "ceci n'est pas du XML", 0},
                      // The second class exists from its start tag, its code never ended.
                      TCasCorrompu{"CoupeEnPlein",
                                   "<RACINE><CLASSES><CLASSE><CODE>A</CODE></CLASSE><CLASSE><CODE>B</CO", 2}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace NV_FICHIER
}  // namespace nv::test
