// The BEE exchange base over the seven fixture files: every one of the 41 tables filled, the references
// found or reported (an error for a part of a key), trimmed and right-trimmed codes, the parent links,
// the shared addresses, the same-establishment check, the pre-read, the table walk and its summary
// warning, the temporary folders.
#include "exchange/national/base_sconet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "exchange/national/support/base_essai_xml.h"
#include "exchange/national/support/base_sconet_essai.h"
#include "exchange/objectdb/transitoires.h"

namespace nv::test {
namespace NV_FICHIER {

// Short way to name a class in the tests. The address of the descriptor stands for the class, so
// two results can be compared with ==, as is done for the table a reference points into.
template <class C>
TypeClasseArticle Cl() {
  return &C::ClasseStatique();
}

bool Contient(const std::vector<std::string>& AListe, const std::string& AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

struct TImportBEE {
  UniqueObjet<TBaseSconetEssai> Base{Creer<TBaseSconetEssai>()};
  TTraceEssai Trace{*Base};
  IPtr<TEcranPatienceSansAffichage> Ecran{Creer<TEcranPatienceSansAffichage>()};
  TLectureBEE L{Base.get()};
  bool Annulation = false;

  // The map goes from a file's root name to its path. With no argument the seven fixtures are
  // used; a test that needs one altered file copies the map and changes one entry, and one that
  // needs a single file passes a map of one.
  explicit TImportBEE(std::map<std::string, std::string> AChemins = FichiersBEE()) {
    Base->FAvecTrace = true;
    Base->FEcranPatience = IPtr<IEcranPatienceImport>(Ecran.get());
    Base->FChemins = std::move(AChemins);
  }
  void Importer() { EXPECT_EQ(Base->Importer(Annulation), nullptr); }
};

// One import of the seven fixtures shared by the tests that only read it.
class ImportFixturesBEE : public ::testing::Test {
 protected:
  // Runs once before the first test of the group, so all of them look at the same base. A test
  // that changed it would make the results of the others depend on their order; such tests build
  // their own TImportBEE.
  static void SetUpTestSuite() {
    Import = new TImportBEE();
    Import->Importer();
  }
  static void TearDownTestSuite() {
    delete Import;
    Import = nullptr;
  }
  static TImportBEE* Import;
  const TLectureBEE& L = Import->L;
};
TImportBEE* ImportFixturesBEE::Import = nullptr;

TEST_F(ImportFixturesBEE, LesQuaranteEtUneTablesSontRemplies) {
  ASSERT_EQ(ClassesArticlesBEE().size(), 41u);
  for (TypeClasseArticle classe : ClassesArticlesBEE()) {
    TTable* table = L.Table(classe);
    ASSERT_NE(table, nullptr) << classe->Nom;
    EXPECT_GT(table->NombreArticles(), 0) << classe->Nom;
  }
  // One article per file loaded, so 7 here and 1 when geography is imported alone.
  EXPECT_EQ(L.Table(Cl<TArticleDbSconetBEEParametres>())->NombreArticles(), 7);
  EXPECT_EQ(Import->Base->FNumeroRNE, "0751234A");
  EXPECT_FALSE(Import->Annulation);
  EXPECT_EQ(Import->Trace.Lignes.back(), "Le traitement s'est terminé correctement.");
}

TEST_F(ImportFixturesBEE, UnCodeMEFInconnuDansUnProgrammeEstUneErreurEtLeProgrammeReste) {
  EXPECT_TRUE(Contient(Import->Trace.Lignes,
                       "ERREUR : L'article de type TArticleDbSconetBEENomencMEF et de clé "
                       "primaire 99999999999 n'existe pas !"));
  const TypeClasseArticle programme = Cl<TArticleDbSconetBEENomencProgramme>();
  ASSERT_EQ(L.Table(programme)->NombreArticles(), 3);
  // Reference takes a class, an article number counted from 1 and a field number. The third
  // programme keeps its article and its other fields although its MEF is unknown. The ERREUR line
  // in the trace does not fail the import either: the same run ends with the success line.
  EXPECT_EQ(L.Reference(programme, 3, 1), AucunArticle);
  EXPECT_EQ(L.Reference(programme, 3, 2), 2);
  EXPECT_EQ(L.Texte(programme, 3, 3), "O");
  // HORAIRE "1.5" and "1,5".
  EXPECT_EQ(L.Article(programme, 1)->GetChampReal(4), 1.5);
  EXPECT_EQ(L.Article(programme, 2)->GetChampReal(4), 0);
  EXPECT_EQ(L.Reference(programme, 1, 1), 1);
}

TEST_F(ImportFixturesBEE, RegimeRogneTrouveProvenanceNon) {
  const TypeClasseArticle eleve = Cl<TArticleDbSconetBEEEleveEleve>();
  EXPECT_EQ(L.Texte(Cl<TArticleDbSconetBEENomencRegime>(), 1, 1), "2");
  // The stored code has no spaces, but the pupil's is searched with one on each side, as the
  // message shows, and so it does not match. The code of the regime finds its article. The miss is
  // a WARNING here, where the unknown MEF of a programme is an ERREUR.
  EXPECT_EQ(L.Texte(Cl<TArticleDbSconetBEENomencProvenance>(), 1, 1), "01");
  EXPECT_EQ(L.Reference(eleve, 1, 18), 1);
  EXPECT_EQ(L.Reference(eleve, 1, 32), AucunArticle);
  EXPECT_TRUE(Contient(Import->Trace.Lignes,
                       "WARNING : L'article de type TArticleDbSconetBEENomencProvenance et de "
                       "clé primaire  01  n'existe pas !"));
  // The other references of the pupil, and its fields read from attributes.
  EXPECT_EQ(L.Texte(eleve, 1, 1), "1001");
  EXPECT_EQ(L.Texte(eleve, 1, 2), "5001");
  EXPECT_EQ(L.Reference(eleve, 1, 13), 1);
  EXPECT_EQ(L.Reference(eleve, 1, 28), 1);
  EXPECT_EQ(L.Reference(eleve, 1, 29), 1);
  EXPECT_EQ(L.Reference(eleve, 1, 30), 1);
  EXPECT_EQ(L.Article(eleve, 1)->GetChampTDateTime(10), EncoderDate(1998, 3, 12));
}

TEST_F(ImportFixturesBEE, UneAdressePartageeParDeuxElevesEtDeuxPersonnes) {
  const TypeClasseArticle eleve = Cl<TArticleDbSconetBEEEleveEleve>();
  EXPECT_EQ(L.Reference(eleve, 1, 22), 1);
  EXPECT_EQ(L.Reference(eleve, 2, 22), 1);
  EXPECT_EQ(L.Reference(eleve, 3, 22), 2);
  const TypeClasseArticle personne = Cl<TArticleDbSconetBEERespPersonne>();
  EXPECT_EQ(L.Reference(personne, 1, 14), 1);
  EXPECT_EQ(L.Reference(personne, 2, 14), 1);
  EXPECT_EQ(L.Reference(personne, 1, 15), 1);
  const TypeClasseArticle lien = Cl<TArticleDbSconetBEERespResponsableEleve>();
  EXPECT_EQ(L.Reference(lien, 2, 1), 2);
  EXPECT_EQ(L.Reference(lien, 2, 2), 2);
}

TEST_F(ImportFixturesBEE, StructuresEtAppartenances) {
  const TypeClasseArticle division = Cl<TArticleDbSconetBEEStructDivision>();
  EXPECT_EQ(L.Texte(division, 1, 1), "6A");
  const TypeClasseArticle mefs = Cl<TArticleDbSconetBEEStructMEFAppartenace>();
  ASSERT_EQ(L.Table(mefs)->NombreArticles(), 2);
  EXPECT_EQ(L.Reference(mefs, 1, 2), 1);
  EXPECT_FALSE(L.Article(mefs, 1)->GetChampBooleen(3));
  EXPECT_TRUE(L.Article(mefs, 2)->GetChampBooleen(3));
  // An article number alone does not say which table it counts in, so the check goes through the
  // reference to the table and its class. The second article, with field 3 true, belongs to a
  // group.
  EXPECT_EQ(L.Article(mefs, 2)->GetChampReference(2)->Table()->ClasseArticle(), Cl<TArticleDbSconetBEEStructGroupe>());
  const TypeClasseArticle divisions = Cl<TArticleDbSconetBEEStructDivisionsAppartenance>();
  ASSERT_EQ(L.Table(divisions)->NombreArticles(), 2);
  EXPECT_EQ(L.Reference(divisions, 1, 1), 1);
  EXPECT_EQ(L.Reference(divisions, 1, 2), 1);
  // Division 6Z does not exist. The membership is kept all the same, with that reference empty, as
  // the count of 2 shows.
  EXPECT_EQ(L.Reference(divisions, 2, 1), AucunArticle);
  EXPECT_TRUE(Contient(Import->Trace.Lignes,
                       "ERREUR : L'article de type TArticleDbSconetBEEStructDivision et de clé "
                       "primaire 6Z n'existe pas !"));
}

TEST_F(ImportFixturesBEE, LiensAuxElevesParLeursIdentifiants) {
  // Memberships: two of pupil 1001, one without pupil (empty ELEVE_ID); none for the unknown pupil.
  const TypeClasseArticle structures = Cl<TArticleDbSconetBEEEleveStructures>();
  ASSERT_EQ(L.Table(structures)->NombreArticles(), 3);
  EXPECT_EQ(L.Reference(structures, 1, 1), 1);
  EXPECT_EQ(L.Texte(structures, 1, 2), "6A");
  // An empty ELEVE_ID and an unknown one are treated differently: the first leaves an article
  // without a pupil, the second leaves no article at all.
  EXPECT_EQ(L.Reference(structures, 3, 1), AucunArticle);
  // Options: that of the unknown pupil is not created.
  const TypeClasseArticle options = Cl<TArticleDbSconetBEEEleveOptionEleve>();
  ASSERT_EQ(L.Table(options)->NombreArticles(), 1);
  EXPECT_EQ(L.Reference(options, 1, 1), 1);
  EXPECT_EQ(L.Reference(options, 1, 3), 2);
  EXPECT_TRUE(
      Contient(Import->Trace.Lignes, "ERREUR : TArticleDbSconetBEEEleveOptionEleve - Impossible de lier au parent"));
  // Last year's schooling, twice inside the first pupil.
  const TypeClasseArticle scolarite = Cl<TArticleDbSconetBEEEleveScolariteAnDernier>();
  ASSERT_EQ(L.Table(scolarite)->NombreArticles(), 2);
  EXPECT_EQ(L.Reference(scolarite, 1, 1), 1);
  EXPECT_EQ(L.Reference(scolarite, 2, 1), 1);
  EXPECT_EQ(L.Texte(scolarite, 2, 3), "CM1");
}

TEST_F(ImportFixturesBEE, EtablissementsEtDonneesCommunes) {
  const TypeClasseArticle etablissement = Cl<TArticleDbSconetBEEEtabmtEtablissement>();
  ASSERT_EQ(L.Table(etablissement)->NombreArticles(), 2);
  EXPECT_EQ(L.Article(etablissement, 1)->GetChampCardinal(1), 1u);
  EXPECT_EQ(L.Article(etablissement, 2)->GetChampCardinal(1), 0u);
  EXPECT_EQ(L.Texte(etablissement, 2, 2), "0752222C");
  const TypeClasseArticle uaj = Cl<TArticleDbSconetBEECommunUAJ>();
  EXPECT_EQ(L.Reference(uaj, 1, 20), 1);
  EXPECT_EQ(L.Reference(uaj, 1, 21), AucunArticle);
  for (const auto& ligne : Import->Trace.Lignes)
    EXPECT_EQ(ligne.find("TArticleDbSconetBEEGeoPaysNationalite"), std::string::npos);
  const TypeClasseArticle matiere = Cl<TArticleDbSconetBEENomencMatiere>();
  EXPECT_EQ(L.Texte(matiere, 1, 2), "AGL1");
  EXPECT_EQ(L.Texte(matiere, 1, 3), "ANGLAIS LV1");
  EXPECT_EQ(L.Reference(Cl<TArticleDbSconetBEENomencPCSSituation>(), 1, 1), 1);
  const TypeClasseArticle parametres = Cl<TArticleDbSconetBEEParametres>();
  // The articles follow the order in which the base reads the files, not that of the map, where
  // BEE_ELEVES would come before BEE_GEOGRAPHIQUE.
  EXPECT_EQ(L.Texte(parametres, 1, 1), "BEE_GEOGRAPHIQUE");
  EXPECT_EQ(L.Texte(parametres, 7, 1), "BEE_RESPONSABLES");
  EXPECT_EQ(L.Article(parametres, 7)->GetChampTDateTime(4), EncoderDate(2009, 9, 15));
}

// A copy of a fixture with one text replaced.
struct TCopieFixture : TFichierEssaiXML {
  TCopieFixture(const std::string& ARacine, const std::string& AAvant, const std::string& AApres)
      : TFichierEssaiXML(Remplacer(ARacine, AAvant, AApres)) {}
  // Static because it runs to make the argument of the base class, before the object exists. The
  // fixture itself is left alone: the changed text goes to the copy. Only the first occurrence is
  // replaced, and if the text is not there the copy equals the fixture.
  static std::string Remplacer(const std::string& ARacine, const std::string& AAvant, const std::string& AApres) {
    std::ifstream f(FichiersBEE()[ARacine], std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being taken for the
    // declaration of a function.
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t p = s.find(AAvant);
    if (p != std::string::npos) s.replace(p, AAvant.size(), AApres);
    return s;
  }
};

TEST(BaseSconet, DesUAJDifferantParLaCasseSontRefuseesUneUAJDeGeographieNon) {
  // The only change is the case of the last letter, and it is enough: the comparison of the UAJ is
  // exact. The whole import is then refused and FNumeroRNE stays empty.
  TCopieFixture eleves("BEE_ELEVES", "<UAJ>0751234A</UAJ>", "<UAJ>0751234a</UAJ>");
  auto chemins = FichiersBEE();
  chemins["BEE_ELEVES"] = eleves.Chemin;
  TImportBEE import(chemins);
  import.Importer();
  EXPECT_TRUE(Contient(import.Trace.Lignes, "ERREUR : Tous les fichiers ne concernent pas le même établissement !"));
  EXPECT_EQ(import.Trace.Lignes.back(), "ERREUR : Le traitement a échoué.");
  EXPECT_EQ(import.Base->FNumeroRNE, "");
  // The fixtures' geography and establishments carry another UAJ and pass.
  TImportBEE tous;
  tous.Importer();
  EXPECT_EQ(tous.Base->FNumeroRNE, "0751234A");
}

TEST(BaseSconet, LaGeographieSeuleLaisseLeRNEVide) {
  TImportBEE import({{"BEE_GEOGRAPHIQUE", FichiersBEE()["BEE_GEOGRAPHIQUE"]}});
  import.Importer();
  // The geography fixture does carry a UAJ, 0000000A, but it is not taken for the number of the
  // establishment. The file is loaded all the same.
  EXPECT_EQ(import.Base->FNumeroRNE, "");
  EXPECT_EQ(import.L.Table(Cl<TArticleDbSconetBEEParametres>())->NombreArticles(), 1);
}

TEST(BaseSconet, UnEleveLuApresSonAdresseLaRetrouve) {
  // The addresses before the pupils: each pupil finds its address at its own end.
  TCopieFixture eleves("BEE_ELEVES", "<ELEVES>",
                       "<ADRESSES><ADRESSE ADRESSE_ID=\"777\"><LIGNE1_ADRESSE>X</LIGNE1_ADRESSE></ADRESSE></ADRESSES>"
                       "<ELEVES><ELEVE ELEVE_ID=\"1004\"><ADRESSE_ID>777</ADRESSE_ID></ELEVE>");
  TImportBEE import({{"BEE_ELEVES", eleves.Chemin}});
  import.Importer();
  const TypeClasseArticle eleve = Cl<TArticleDbSconetBEEEleveEleve>();
  ASSERT_EQ(import.L.Texte(eleve, 1, 1), "1004");
  EXPECT_EQ(import.L.Reference(eleve, 1, 22), 1);
  // The inserted pupil and address push the fixture's own down by one: the pupil that was article
  // 1 with address 1 is now article 2 with address 2.
  EXPECT_EQ(import.L.Reference(eleve, 2, 22), 2);
}

// The copies the key searches write their keys in go back at the end of a load: every class has as many
// working copies in use after an import as before it.
TEST(BaseSconet, UnImportRendSesCopiesDeRecherche) {
  auto enUsage = [] {
    std::vector<int32_t> nombres;
    for (TypeClasseArticle classe : ClassesArticlesBEE()) {
      TTableDeTransitoires* copies = TTableDeTransitoires::GetTable(classe, false);
      nombres.push_back(copies ? copies->NombreInstancesUtilisees() : 0);
    }
    return nombres;
  };
  const std::vector<int32_t> avant = enUsage();
  TImportBEE import;
  import.Importer();
  // A found address shows that a key search took place, so that equal counts mean copies given
  // back and not copies never taken. The import object is still alive at this point: the copies go
  // back at the end of the load, not with the base.
  EXPECT_EQ(import.L.Reference(Cl<TArticleDbSconetBEEEleveEleve>(), 1, 22), 1);
  EXPECT_EQ(enUsage(), avant);
}

struct TCasPreLecture {
  const char* Racine;
  const char* UAJ;
  bool Adresse;
};

TEST(BaseSconet, PreLectureDesFixtures) {
  UniqueObjet<TBaseSconetEssai> base(Creer<TBaseSconetEssai>());
  base->OuvrirFichiers();
  for (const TCasPreLecture& c : {TCasPreLecture{"BEE_ELEVES", "0751234A", false},
                                  {"BEE_RESPONSABLES", "0751234A", true},
                                  {"BEE_GEOGRAPHIQUE", "0000000A", false}}) {
    std::string message;
    TInfosFichierSconet infos;
    ASSERT_TRUE(TBaseDbXMLSconet::InformationsFichier(FichiersBEE()[c.Racine], base->FListeDesFichiers, nullptr,
                                                      message, infos));
    EXPECT_EQ(infos.Racine, c.Racine);
    EXPECT_EQ(infos.UAJ, c.UAJ);
    // The answer concerns the responsibles' file: BEE_ELEVES gives false although its fixture
    // holds addresses too.
    EXPECT_EQ(infos.PresenceAdresse, c.Adresse) << c.Racine;
    EXPECT_GT(infos.DateExport, 0);
  }
  // Stops at the export date: what follows is never read (a cut file still gives its data).
  TFichierEssaiXML coupe("<BEE_ELEVES><PARAMETRES><UAJ>X</UAJ><DATE_EXPORT>15/09/2009</DATE_EXPORT><HORODATAGE");
  // Responsibles without address text: read to the end, no address.
  TFichierEssaiXML sansAdresse(
      "<BEE_RESPONSABLES><PARAMETRES><DATE_EXPORT>15/09/2009</DATE_EXPORT></"
      "PARAMETRES><ADRESSES><ADRESSE><LIGNE1_ADRESSE>"
      "x</LIGNE1_ADRESSE></ADRESSE></ADRESSES></BEE_RESPONSABLES>");
  TFichierEssaiXML autre("<AUTRE><UAJ>Y</UAJ></AUTRE>");
  TFichierEssaiXML pasXML("pas du XML");
  struct TCas {
    const std::string& Chemin;
    const char* Racine;
    const char* UAJ;
    bool Adresse;
  };
  for (const TCas& c : {TCas{coupe.Chemin, "BEE_ELEVES", "X", false},
                        {sansAdresse.Chemin, "BEE_RESPONSABLES", "", false},
                        {autre.Chemin, "AUTRE", "", false},
                        {pasXML.Chemin, "", "", false}}) {
    std::string message;
    TInfosFichierSconet infos;
    // True even for a text that is not XML, so the result of the call does not tell a usable file
    // from another: Racine has to be looked at. It is empty for such a text. For the root AUTRE it
    // is given, while the UAJ, though present in the file, stays empty.
    EXPECT_TRUE(TBaseDbXMLSconet::InformationsFichier(c.Chemin, base->FListeDesFichiers, nullptr, message, infos));
    EXPECT_EQ(infos.Racine, c.Racine);
    EXPECT_EQ(infos.UAJ, c.UAJ);
    EXPECT_EQ(infos.PresenceAdresse, c.Adresse);
  }
}

TEST(BaseSconet, LeFichierDeTypeEstImporte) {
  TImportBEE import({{"BEE_GEOGRAPHIQUE", FichiersBEE()["BEE_GEOGRAPHIQUE"]}});
  import.Base->OuvrirFichiers();
  bool annulation = false;
  import.Base->ChargerFichiers(annulation);
  EXPECT_TRUE(import.Base->LeFichierDeTypeEstImporte(TFichierXMLSconetGeographie::ClasseStatique()));
  EXPECT_TRUE(import.Base->LeFichierDeTypeEstImporte(TFichierXMLSconet::ClasseStatique()));
  EXPECT_FALSE(import.Base->LeFichierDeTypeEstImporte(TFichierXMLSconetEleve::ClasseStatique()));
}

// A BEE table whose articles answer the statuses the test gives, by article number.
class TArticleTraiteEssai : public TArticleDbXMLSconet {
  NV_ARTICLE(TArticleTraiteEssai, TArticleDbXMLSconet, (1, Code, String))
 public:
  // Held by the class and not by an article: Traiter takes no argument, so this is where an
  // article finds what it has to answer.
  static std::vector<IPtr<IErreurStatut>>& Statuts() {
    static std::vector<IPtr<IErreurStatut>> statuts;
    return statuts;
  }
  IPtr<IErreurStatut> Traiter() override {
    // Article numbers start at 1 and indexes at 0. An article past the end of the list answers
    // null, so with a list of two the third of the three articles has no status, and an empty list
    // gives none at all.
    const auto n = static_cast<size_t>(NumeroArticle() - 1);
    return n < Statuts().size() ? Statuts()[n] : nullptr;
  }
};

class TTableTraiteeEssai : public TTableDbXMLSconet {
  NV_CLASSE(TTableTraiteeEssai, TTableDbXMLSconet)
 public:
  using TTableDbXMLSconet::TTableDbXMLSconet;
  static IPtr<IErreurStatut>& Post() {
    static IPtr<IErreurStatut> post;
    return post;
  }
  // Only PostTraitement is replaced, so the walk over the articles that the test runs is the
  // inherited one.
  IPtr<IErreurStatut> PostTraitement(TBaseDbXML*) override { return Post(); }
};

IPtr<IErreurStatut> Statut(TypeErreurStatuts AStatuts) {
  return IPtr<IErreurStatut>(Creer<TErreurStatut>("s", AStatuts));
}

struct TCasParcours {
  const char* Nom;
  std::vector<IPtr<IErreurStatut>> Statuts;
  IPtr<IErreurStatut> Post;
  const char* Attendu;  // "": none; "resume": the summary warning; "erreur", "annulation"
};

class ParcoursTable : public ::testing::TestWithParam<TCasParcours> {};

TEST_P(ParcoursTable, Resultat) {
  UniqueObjet<TBaseSconetEssai> base(Creer<TBaseSconetEssai>());
  TTableDbXML* table = FabriqueTableDbXML<TTableTraiteeEssai>(Cl<TArticleTraiteEssai>(), base.get());
  for (int i = 0; i < 3; ++i) {
    TPrototypeArticleDbXML copie(Cl<TArticleTraiteEssai>());
    copie->SetChampString(1, std::to_string(i));
    ASSERT_EQ(copie->Creer(table), nullptr);
  }
  // Both are set for each case, before the walk, because they are static and would otherwise still
  // hold the values of the previous case.
  TArticleTraiteEssai::Statuts() = GetParam().Statuts;
  TTableTraiteeEssai::Post() = GetParam().Post;
  const IPtr<IErreurStatut> r = table->Traiter(base.get());
  const std::string attendu = GetParam().Attendu;
  if (attendu.empty()) {
    EXPECT_EQ(r, nullptr);
  } else {
    ASSERT_NE(r, nullptr);
    if (attendu == "resume") {
      EXPECT_TRUE(r->GetEstWarning());
      EXPECT_TRUE(r->GetEstTraceUser());
      // The summary is a new status that names the class of the articles; the articles' own
      // message is only s and could not match.
      EXPECT_NE(r->GetMessage().find("TArticleTraiteEssai"), std::string::npos);
    }
    if (attendu == "erreur") EXPECT_TRUE(r->GetEstErreur());
    if (attendu == "annulation") EXPECT_TRUE(r->GetEstAnnulation());
  }
  TArticleTraiteEssai::Statuts().clear();
  TTableTraiteeEssai::Post() = nullptr;
}

// Statuses are given in the order of the articles. A warning the user has already seen needs no
// summary, while one with TS_TRACEDEBUG alone brings the summary. After the walk, a cancellation
// from PostTraitement is returned, but a plain warning from it is not.
INSTANTIATE_TEST_SUITE_P(
    Cas, ParcoursTable,
    ::testing::Values(TCasParcours{"AvertissementsVusParLUtilisateur",
                                   {Statut({TS_WARNING, TS_TRACEUSER}), Statut({TS_WARNING, TS_TRACEUSER})},
                                   nullptr,
                                   ""},
                      TCasParcours{
                          "UnAvertissementNonVu", {nullptr, Statut({TS_WARNING, TS_TRACEDEBUG})}, nullptr, "resume"},
                      TCasParcours{"UneErreur", {Statut({TS_ERREUR})}, nullptr, "erreur"},
                      TCasParcours{"AnnulationDuPostTraitement", {}, Statut({TS_ANNULATION}), "annulation"},
                      TCasParcours{"AutreStatutDuPostTraitement", {}, Statut({TS_WARNING}), ""}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(BaseSconet, LesDossiersTemporairesSontSupprimesMemeSiLeChargementSArreteTot) {
  namespace fs = std::filesystem;
  const fs::path racine = fs::temp_directory_path() / "bee_essai_temporaires";
  fs::remove_all(racine);
  fs::create_directories(racine / "zip1");
  fs::create_directories(racine / "garde");
  std::ofstream(racine / "garde" / "fichier") << "x";
  std::ofstream(racine / "zip1" / "f.xml") << "x";
  // A registered link to a folder that must stay.
  fs::create_directory_symlink(racine / "garde", racine / "lien");
  {
    // The file does not exist, so the load stops at once, and the clean-up has to happen all the
    // same. The import object ends with the block, before the folders are looked at.
    TImportBEE import({{"BEE_ELEVES", (racine / "absent.xml").string()}});
    import.Base->FTemporaires = {(racine / "zip1").string(), (racine / "lien").string()};
    import.Importer();
    EXPECT_TRUE(
        Contient(import.Trace.Lignes, "ERREUR : Le fichier " + (racine / "absent.xml").string() + " n'existe pas !"));
  }
  EXPECT_FALSE(fs::exists(racine / "zip1"));
  // The link was registered like the folder, but neither it nor what it leads to is touched; zip1
  // goes although it still holds a file.
  EXPECT_TRUE(fs::exists(racine / "garde" / "fichier"));
  EXPECT_TRUE(fs::is_symlink(racine / "lien"));
  fs::remove_all(racine);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
