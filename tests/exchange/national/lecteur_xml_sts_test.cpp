// The STS-Web file's reader over the fixture of the file received: every table filled and its records
// linked to their parents, a second division of one code skipped, tables nested before the fields of
// their record read after it exists, the file of the export refused with the message of the run, and
// hostile or broken files refused with every table as it was.
#include "exchange/national/lecteur_xml_sts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/textes_traduits.h"
#include "exchange/national/support/base_essai_xml.h"
#include "exchange/national/support/moteur_sts_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;
using G = TypeTraitementGEP;

const std::string& Fixture() {
  // Built once, on the first call, and kept for the whole run, so the reference returned stays
  // valid. The path starts from the source root given by the build and does not depend on the
  // working directory.
  static const std::string chemin =
      std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/sts_edt.xml";
  return chemin;
}

// The file read by a root reader given the engine's wrong-root message, as the import run sets it.
IPtr<IErreurStatut> LireFichier(TMoteurSTSEssai& AMoteur, const std::string& AChemin,
                                IEcranPatienceImport* AEcran = nullptr) {
  // Each call makes a new root reader, so a second read on the same engine, as in
  // FichierSTSRefuse, shares only the engine and its tables with the first.
  TXMLReader lecteur(&AMoteur.E, nullptr, A::AR_AUCUN, nullptr);
  const G traitement = AMoteur.E.TypeTraitement();
  // The treatment is captured by value, so the callback does not need AMoteur when it is called.
  // It receives a root name and makes the message from both, which is why one file can be refused
  // with different texts.
  lecteur.SetQueryMessageErreurMauvaisFichier(
      [traitement](const std::string& ARacine) { return GetMessageErreurMauvaisFichier(traitement, ARacine); });
  lecteur.SetEcranPatience(AEcran);
  return lecteur.Lire(AChemin);
}

// Every table of the engine, each record with every field as text, in number order.
std::vector<std::string> Images(TMoteurSTSEssai& AMoteur) {
  std::vector<std::string> images;
  for (const auto& table : AMoteur.E.ListeDesTables()) {
    std::string image = table->ClassName() + "\n";
    int32_t vus = 0;
    // Record numbers may have gaps, so the loop runs until it has met as many valid records as the
    // table counts. The bound of 100000 ends it if that count is never reached.
    for (uint32_t n = 1; vus < table->NombreArticles() && n < 100000; ++n) {
      if (!table->EstNumeroValide(static_cast<TypeNumeroArticle>(n))) continue;
      ++vus;
      image += std::to_string(n) + ":";
      // One line per record: division 2 of the fixture starts with "2:2B;SECONDE B;". The
      // separator follows empty fields too, so a value that moves to the next field shows.
      for (int32_t c = 0; c < table->NombreChamps(); ++c) image += AMoteur.Champ(table->TypeArticle_(), n, c) + ";";
      image += "\n";
    }
    images.push_back(image);
  }
  return images;
}

// True only for a line equal to ALigne in full; a line that merely contains it does not count.
bool Contient(const std::vector<std::string>& ALignes, const std::string& ALigne) {
  return std::find(ALignes.begin(), ALignes.end(), ALigne) != ALignes.end();
}

// An engine that has already read the valid fixture when the test starts. The result is left in
// Statut, which a test must check first, because the constructor cannot stop the test itself.
struct TMoteurLu : TMoteurSTSEssai {
  IPtr<IErreurStatut> Statut;
  UniqueObjet<TEcranPatienceSansAffichage> Ecran{Creer<TEcranPatienceSansAffichage>()};
  TMoteurLu() : TMoteurSTSEssai(G::TG_ConstruireBase) {
    // The trace has to be on before the read, or the lines the tests look for would not be
    // recorded.
    E.SetAvecTrace(true);
    Statut = LireFichier(*this, Fixture(), Ecran.get());
  }
};

TEST(LecteurXMLSTS, FichierValideRemplitChaqueTable) {
  TMoteurLu m;
  // The message is streamed only when the assertion fails, that is when Statut is not null, so it
  // is not reached through a null pointer on success.
  ASSERT_EQ(m.Statut, nullptr) << m.Statut->GetMessage();
  struct TCompte {
    A Type;
    int32_t Nombre;
  };
  // The counts are those of records kept: AR_DIVISION is 2 although the fixture also has a second
  // division with a code already used.
  const TCompte comptes[] = {{A::AR_UAJ, 1},
                             {A::AR_ACADEMIE, 1},
                             {A::AR_ANNEE_SCOLAIRE, 1},
                             {A::AR_TYPE_AHE, 1},
                             {A::AR_CIVILITE, 2},
                             {A::AR_MEFSTAT4, 1},
                             {A::AR_TAUX_POND, 1},
                             {A::AR_MOD_COURS, 2},
                             {A::AR_CONTRAT, 1},
                             {A::AR_MATIERE, 2},
                             {A::AR_MEF, 1},
                             {A::AR_PROGRAMME, 1},
                             {A::AR_INDIVIDU, 2},
                             {A::AR_PROF_PRINC, 1},
                             {A::AR_PROF_DISC, 2},
                             {A::AR_DIVISION, 2},
                             {A::AR_GROUPE, 1},
                             {A::AR_SERVICE, 2},
                             {A::AR_MEF_APPARTENANCE, 1},
                             {A::AR_DIVISION_APPARTENANCE, 2},
                             {A::AR_ENSEIGNANT, 3},
                             {A::AR_GRADE, 2},
                             {A::AR_FONCTION, 1}};
  for (const TCompte& c : comptes) {
    // A missing table stops the test here, before the next line uses the pointer.
    ASSERT_NE(m.T(c.Type), nullptr) << GetNomTypeArticle(static_cast<int32_t>(c.Type));
    EXPECT_EQ(m.T(c.Type)->NombreArticles(), c.Nombre) << GetNomTypeArticle(static_cast<int32_t>(c.Type));
  }
  // Fields of each kind of tag: attribute, child element, nested record, reference, date, hours, real.
  struct TChamp {
    A Type;
    uint32_t Numero;
    int32_t Champ;
    const char* Texte;
  };
  // Values are compared as text: booleans as "true" or "false", dates as year-month-day, hours as
  // "15h". A link is the number of the linked record: field 0 of discipline 2 is "2", the second
  // individual.
  const TChamp champs[] = {{A::AR_UAJ, 1, 0, "0750001A"},
                           {A::AR_UAJ, 1, 2, "LYCEE"},
                           {A::AR_UAJ, 1, 14, "false"},
                           {A::AR_ACADEMIE, 1, 1, "PARIS"},
                           {A::AR_ACADEMIE, 1, 2, "1"},
                           {A::AR_ANNEE_SCOLAIRE, 1, 0, "2010"},
                           {A::AR_ANNEE_SCOLAIRE, 1, 2, "2011-08-31"},
                           {A::AR_TAUX_POND, 1, 0, "1.5"},
                           {A::AR_MEFSTAT4, 1, 3, "true"},
                           {A::AR_MEF, 1, 6, "1"},
                           {A::AR_PROGRAMME, 1, 0, "1"},
                           {A::AR_PROGRAMME, 1, 1, "1"},
                           {A::AR_INDIVIDU, 1, 1, "1001"},
                           {A::AR_INDIVIDU, 1, 3, "2"},
                           {A::AR_INDIVIDU, 1, 4, "MARTIN"},
                           {A::AR_INDIVIDU, 1, 7, "1970-05-17"},
                           {A::AR_INDIVIDU, 2, 8, "2"},
                           {A::AR_PROF_PRINC, 1, 0, "1"},
                           {A::AR_PROF_PRINC, 1, 1, "2A"},
                           {A::AR_PROF_DISC, 2, 0, "2"},
                           {A::AR_PROF_DISC, 2, 2, "15h"},
                           {A::AR_DIVISION, 2, 0, "2B"},
                           {A::AR_DIVISION, 1, 4, "1"},
                           {A::AR_SERVICE, 1, 0, "1"},
                           {A::AR_SERVICE, 1, 3, "false"},
                           {A::AR_SERVICE, 1, 4, "3h"},
                           {A::AR_SERVICE, 2, 0, "2"},
                           {A::AR_SERVICE, 2, 1, "2"},
                           {A::AR_SERVICE, 2, 2, "1"},
                           {A::AR_SERVICE, 2, 3, "true"},
                           {A::AR_MEF_APPARTENANCE, 1, 1, "1"},
                           {A::AR_MEF_APPARTENANCE, 1, 2, "false"},
                           {A::AR_DIVISION_APPARTENANCE, 2, 0, "2"},
                           {A::AR_DIVISION_APPARTENANCE, 2, 1, "1"},
                           {A::AR_GROUPE, 1, 4, "26"},
                           {A::AR_ENSEIGNANT, 1, 0, "1"},
                           {A::AR_ENSEIGNANT, 1, 3, "3h"},
                           {A::AR_ENSEIGNANT, 3, 0, "2"},
                           {A::AR_ENSEIGNANT, 3, 2, "2"},
                           {A::AR_ENSEIGNANT, 3, 4, "1.5"}};
  // EXPECT lets the loop go on, so one run reports every wrong field. The label gives table,
  // record and field, with 2.7 meaning field 7 of record 2.
  for (const TChamp& c : champs)
    EXPECT_EQ(m.Champ(c.Type, c.Numero, c.Champ), c.Texte)
        << GetNomTypeArticle(static_cast<int32_t>(c.Type)) << " " << c.Numero << "." << c.Champ;
  const auto& trace = m.E.LignesTrace();
  EXPECT_TRUE(Contient(trace, MsgXMLDonneesValides));
  EXPECT_TRUE(Contient(trace, "Lecture des données INDIVIDUS."));
  EXPECT_TRUE(Contient(trace, "-> 2 informations de type INDIVIDUS lues."));
  // The progress follows the document to its end.
  EXPECT_GT(m.Ecran->NombreOperations(), 100);
  EXPECT_LE(m.Ecran->NumeroOperation(), m.Ecran->NombreOperations());
  // The operation counter may stop short of the total, but not at half or less: with 200
  // operations it must be above 100. The percentage must still end at 100.
  EXPECT_GT(m.Ecran->NumeroOperation(), m.Ecran->NombreOperations() / 2);
  EXPECT_EQ(m.Ecran->Pourcentage(), 100);
}

TEST(LecteurXMLSTS, SecondeDivisionDuMemeCodeIgnoree) {
  TMoteurLu m;
  ASSERT_EQ(m.Statut, nullptr);
  EXPECT_EQ(m.T(A::AR_DIVISION)->NombreArticles(), 2);
  // The first division read under the code wins, so its label and size must not take the values of
  // the second. The skipped one uses up no number either: the next division is record 2.
  EXPECT_EQ(m.Champ(A::AR_DIVISION, 1, 1), "SECONDE A");
  EXPECT_EQ(m.Champ(A::AR_DIVISION, 1, 2), "30");
  // The division after it is read all the same.
  EXPECT_EQ(m.Champ(A::AR_DIVISION, 2, 1), "SECONDE B");
  const auto& trace = m.E.LignesTrace();
  EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const std::string& ALigne) {
    // A search that may only match at position 0 is a prefix test; the rest of the error line is
    // left free.
    return ALigne.rfind("ERREUR : TArticleDivision.Creer", 0) == 0;
  }));
}

TEST(LecteurXMLSTS, TableImbriqueeAvantLesChampsLueApresSonArticle) {
  TMoteurLu m;
  ASSERT_EQ(m.Statut, nullptr);
  // The first individual's disciplines and the first division's services come before their fields.
  EXPECT_EQ(m.Champ(A::AR_PROF_DISC, 1, 0), "1");
  EXPECT_EQ(m.Champ(A::AR_PROF_DISC, 1, 1), "L0422");
  EXPECT_EQ(m.Champ(A::AR_PROF_DISC, 1, 2), "18h");
  EXPECT_EQ(m.Champ(A::AR_INDIVIDU, 1, 6), "CLAIRE");
  EXPECT_EQ(m.Champ(A::AR_SERVICE, 1, 2), "1");
  EXPECT_EQ(m.Champ(A::AR_DIVISION, 1, 1), "SECONDE A");
}

// A file of the export chosen where the file received is wanted.
const char* const FichierExport =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EDT_STS><PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES></EDT_STS>\n";

// Pairs a treatment with the message expected for it, given as a translation key and the default
// text that goes with it.
struct TCasRacine {
  G Traitement;
  const char* Cle;
  const char* Defaut;
};

class RacineEDTSTS : public ::testing::TestWithParam<TCasRacine> {};

TEST_P(RacineEDTSTS, RefuseeAvecLeMessageDuTraitement) {
  TMoteurSTSEssai m(GetParam().Traitement);
  TFichierEssaiXML fichier(FichierExport);
  const IPtr<IErreurStatut> statut = LireFichier(m, fichier.Chemin);
  ASSERT_NE(statut, nullptr);
  EXPECT_TRUE(statut->GetEstErreur());
  // The expected text is looked up by key like a translated message, not written out here, so the
  // test does not tie itself to one wording.
  EXPECT_EQ(statut->GetMessage(), TexteTraduitOuDefaut(GetParam().Cle, GetParam().Defaut));
  // This engine has read nothing before, so empty tables show that the refusal came before any
  // record was created.
  for (const auto& table : m.E.ListeDesTables()) EXPECT_EQ(table->NombreArticles(), 0);
}

// The same file gets one message for the first three treatments and the general wrong-file message
// for the last. No name generator is given, so these cases are known by their index, from 0 to 3.
INSTANTIATE_TEST_SUITE_P(
    Traitements, RacineEDTSTS,
    ::testing::Values(TCasRacine{G::TG_ConstruireBase, "ImportExportErreurChoixFichierExportation",
                                 DefautErreurChoixFichierExportation},
                      TCasRacine{G::TG_ImporterBaseGEPSupplementaire, "ImportExportErreurChoixFichierExportation",
                                 DefautErreurChoixFichierExportation},
                      TCasRacine{G::TG_EtablirCorrespondances, "ImportExportErreurChoixFichierExportation",
                                 DefautErreurChoixFichierExportation},
                      TCasRacine{G::TG_ImporterVSEnseignants, "XMLReaderMauvaisFichier",
                                 DefautXMLReaderMauvaisFichier}));

// A marker written to a file of its own, which some cases point to from a DTD or an entity.
// Finding it in a status message would mean that file had been read.
const char* const Secret = "SECRET_DU_TEST_0452";

// The valid fixture with a change: the text AAvant put before its root, or AAncien replaced by ANouveau.
std::string Variante(const std::string& AAvant, const std::string& AAncien = "", const std::string& ANouveau = "") {
  std::string texte;
  {
    // Opened in binary so that the bytes come through unchanged. Each turn appends only the count
    // really read, as the last block is usually shorter than the buffer.
    FILE* f = std::fopen(Fixture().c_str(), "rb");
    char tampon[4096];
    size_t lu = 0;
    while (f && (lu = std::fread(tampon, 1, sizeof tampon, f)) > 0) texte.append(tampon, lu);
    if (f) std::fclose(f);
  }
  const size_t racine = texte.find("<STS_EDT>");
  // The root tag must be found: if the fixture could not be read, find gives npos and insert
  // throws std::out_of_range, so the case fails instead of passing with an empty file.
  texte.insert(racine, AAvant);
  // Replaces the first occurrence only, and searches after AAvant has been inserted, so AAncien
  // must not appear in AAvant. A text that is not found makes replace throw, so a case cannot
  // silently run on the unchanged fixture.
  if (!AAncien.empty()) texte.replace(texte.find(AAncien), AAncien.size(), ANouveau);
  return texte;
}

struct TCasHostile {
  const char* Nom;
  // A plain function pointer, which the lambdas of the table convert to because they capture
  // nothing. The argument is the path of the marker's file, not its content.
  std::string (*Contenu)(const std::string& ASecret);
  const char* Message;  // a part of the status's message
  // The checks of the document ran (it was read): "Les données ne sont pas valides." is traced.
  bool Verifie = true;
};

class FichierSTSRefuse : public ::testing::TestWithParam<TCasHostile> {};

// Read after the valid fixture: the tables it filled are dumped the same before and after.
TEST_P(FichierSTSRefuse, StatutEtTablesInchangees) {
  TMoteurLu m;
  ASSERT_EQ(m.Statut, nullptr);
  // Taken after the valid read, so the comparison covers filled tables: a refused file must
  // neither add records nor clear or alter those already there.
  const std::vector<std::string> avant = Images(m);
  TFichierEssaiXML secret(Secret, ".txt");
  TFichierEssaiXML fichier(GetParam().Contenu(secret.Chemin));
  // The valid read has already traced its own lines, so only what is added after this point
  // belongs to the refused file.
  const size_t lignes = m.E.LignesTrace().size();
  const IPtr<IErreurStatut> statut = LireFichier(m, fichier.Chemin);
  ASSERT_NE(statut, nullptr);
  EXPECT_TRUE(statut->GetEstErreur());
  EXPECT_NE(statut->GetMessage().find(GetParam().Message), std::string::npos) << statut->GetMessage();
  EXPECT_EQ(statut->GetMessage().find(Secret), std::string::npos);
  EXPECT_EQ(Images(m), avant);
  const auto& trace = m.E.LignesTrace();
  // Exactly one line is added when the document was checked, none when it could not be parsed. A
  // "Lecture des données" line here would mean that a table had begun to be read.
  ASSERT_EQ(trace.size(), lignes + (GetParam().Verifie ? 1 : 0));
  if (GetParam().Verifie) EXPECT_EQ(trace.back(), std::string("ERREUR : ") + MsgXMLDonneesInvalides);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, FichierSTSRefuse,
    ::testing::Values(
        TCasHostile{"Entites",
                    [](const std::string&) {
                      // Entity b stands for four times the 12 characters of a, 48 in all. Even
                      // this small expansion is refused, and the message expected is about the
                      // DTD, not about size.
                      return Variante("<!DOCTYPE STS_EDT [<!ENTITY a \"lollollollol\"><!ENTITY b \"&a;&a;&a;&a;\">]>",
                                      "<SIGLE>LYC</SIGLE>", "<SIGLE>&b;</SIGLE>");
                    },
                    "déclare une DTD"},
        TCasHostile{
            "DTDExterne",
            [](const std::string& ASecret) { return Variante("<!DOCTYPE STS_EDT SYSTEM \"" + ASecret + "\">"); },
            "déclare une DTD"},
        TCasHostile{"EntiteExterne",
                    [](const std::string& ASecret) {
                      // The entity is used inside SIGLE, so if it were resolved the marker would
                      // land in a field. Both the unchanged tables and the search in the message
                      // would show it.
                      return Variante("<!DOCTYPE STS_EDT [<!ENTITY s SYSTEM \"file://" + ASecret + "\">]>",
                                      "<SIGLE>LYC</SIGLE>", "<SIGLE>&s;</SIGLE>");
                    },
                    "déclare une DTD"},
        TCasHostile{"EntiteNonDeclaree",
                    [](const std::string&) { return Variante("", "<SIGLE>LYC</SIGLE>", "<SIGLE>&x;</SIGLE>"); },
                    "Lecture du fichier XML", false},
        TCasHostile{"FichierCoupe",
                    [](const std::string&) {
                      const std::string texte = Variante("");
                      // Cuts 40 characters after the start of "<DIVISIONS>", a tag of 11, so 29
                      // characters of its content remain. The sections before it are complete, yet
                      // nothing from them may reach the tables.
                      return texte.substr(0, texte.find("<DIVISIONS>") + 40);
                    },
                    "Lecture du fichier XML", false},
        TCasHostile{"FichierVide", [](const std::string&) { return std::string(); }, "Lecture du fichier XML", false},
        TCasHostile{"ElementInconnuDuSchema",
                    [](const std::string&) {
                      // The document stays well formed and is refused by the schema. The reader on
                      // its own only traces a warning for an unknown element, as the tests of the
                      // database reader show.
                      return Variante("", "<SIGLE>LYC</SIGLE>", "<SIGLE>LYC</SIGLE><INCONNU>x</INCONNU>");
                    },
                    "n'est pas conforme au schéma sts_edt.xsd"},
        TCasHostile{"CleAbsente",
                    [](const std::string&) { return Variante("", "<DIVISION CODE=\"2B\">", "<DIVISION>"); },
                    "n'est pas conforme au schéma sts_edt.xsd"},
        TCasHostile{"DateIllisible",
                    [](const std::string&) {
                      // The same day in another notation: the schema check must refuse it before
                      // any date is stored.
                      return Variante("", "<DATE_FIN>2011-08-31</DATE_FIN>", "<DATE_FIN>31/08/2011</DATE_FIN>");
                    },
                    "n'est pas conforme au schéma sts_edt.xsd"},
        TCasHostile{
            "AutreRacine",
            [](const std::string&) { return std::string("<BEE_ELEVES><DONNEES><ELEVES/></DONNEES></BEE_ELEVES>"); },
            DefautXMLReaderMauvaisFichier}),
    [](const ::testing::TestParamInfo<TCasHostile>& AInfo) { return std::string(AInfo.param.Nom); });

// A path that cannot be opened must come back as an error status like any other failure, with the
// tables still empty.
TEST(LecteurXMLSTS, FichierAbsent) {
  TMoteurSTSEssai m;
  const IPtr<IErreurStatut> statut = LireFichier(m, "/nonexistent/sts_edt.xml");
  ASSERT_NE(statut, nullptr);
  EXPECT_TRUE(statut->GetEstErreur());
  for (const auto& table : m.E.ListeDesTables()) EXPECT_EQ(table->NombreArticles(), 0);
}

TEST(LecteurXMLSTS, TablesFiltreesPasseesSansMessage) {
  TMoteurSTSEssai m;
  m.E.SetAvecTrace(true);
  // The filter is set before the read and names the table by its class. The read must still
  // succeed with a null status: a filtered table is not an error.
  m.E.ListTableAFiltrer().push_back(&TTableImportExportDivision::ClasseStatique());
  ASSERT_EQ(LireFichier(m, Fixture()), nullptr);
  EXPECT_EQ(m.T(A::AR_DIVISION)->NombreArticles(), 0);
  // The services of the divisions with them, those of the group read.
  EXPECT_EQ(m.T(A::AR_SERVICE)->NombreArticles(), 1);
  EXPECT_EQ(m.T(A::AR_INDIVIDU)->NombreArticles(), 2);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
