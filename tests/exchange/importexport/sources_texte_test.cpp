// The text side: lines cut into fields and written back (the quoting examples), the byte-order marks
// against Windows-1252, the three line breaks, columns named by position from the first data line, the
// preview limit, a text that is not text refused before anything changes, the clipboard's text, and an
// export with headings compared byte for byte with its fixture.
#include "exchange/importexport/sources_texte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encodage.h"
#include "core/support/dossier_temporaire.h"
#include "exchange/importexport/champs_types_export.h"
#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/lignes_delimitees.h"
#include "kernel/support/progression_espion.h"

namespace nv::test {
namespace NV_FICHIER {

using TChamps = std::vector<std::string>;

TEST(LignesDelimitees, Decoupage) {
  // An empty line has no field, while a line of two quotes has one empty field. A separator at the
  // end adds an empty field, so "a;" in quotes or not gives two. A closing quote ends its field
  // even when no separator follows, hence "ab" then "cd". Spaces are kept.
  const std::vector<std::pair<std::string, TChamps>> cas = {
      {R"(a;"b;c";"say ""hi""")", {"a", "b;c", "say \"hi\""}},
      {"a;;b;", {"a", "", "b", ""}},
      {"", {}},
      {";", {"", ""}},
      {" a ; b ", {" a ", " b "}},
      {R"(a;"b;c)", {"a", "b;c"}},  // never closed: the rest of the line
      {R"("ab"cd;e)", {"ab", "cd", "e"}},
      {R"("a";)", {"a", ""}},
      {R"("")", {""}},
  };
  for (const auto& [ligne, champs] : cas) EXPECT_EQ(DecouperLigneDelimitee(ligne, ';'), champs) << ligne;
}

TEST(LignesDelimitees, Ecriture) {
  // Quotes are added where the text holds the separator or a quote, and a quote inside is doubled.
  // A single empty field must be written as two quotes, since an empty line would be read back as
  // no field at all. Two empty fields need just the separator.
  const std::vector<std::pair<TChamps, std::string>> cas = {
      {{"a", "b;c", "say \"hi\""}, R"(a;"b;c";"say ""hi""")"},
      {{""}, R"("")"},
      {{"", ""}, ";"},
      {{"a b"}, "a b"},
  };
  for (const auto& [champs, ligne] : cas) {
    EXPECT_EQ(EcrireLigneDelimitee(champs, ';'), ligne);
    if (champs.size() != 1 || !champs[0].empty()) {
      EXPECT_EQ(DecouperLigneDelimitee(ligne, ';'), champs);
    }
  }
}

std::vector<std::string> Lignes(const std::string& AOctets, TEncodage* AEncodage = nullptr) {
  TStringStream flux(AOctets);
  TTextStreamReader lecteur(&flux, AEncodage);
  std::vector<std::string> lignes;
  EXPECT_FALSE(lecteur.Eof());  // nothing loaded yet
  // The count is taken once, before the loop. One more ReadLine then gives an empty string and
  // does not throw, so a caller needs the count or Eof to tell an empty line from the end of the
  // text.
  for (int32_t i = 0, n = lecteur.GetNbLignes(); i < n; ++i) lignes.push_back(lecteur.ReadLine());
  EXPECT_EQ(lecteur.ReadLine(), "");
  EXPECT_TRUE(lecteur.Eof());
  return lignes;
}

TEST(TTextStreamReader, MarquesDOrdreContreWindows1252) {
  const std::string texte = "Élève;Noël";
  // The same text in four encodings must give the same line. The first has no mark and is
  // therefore read as Windows-1252.
  const std::vector<std::pair<const char*, std::string>> cas = {
      {"sans marque: Windows-1252", Utf8VersAnsi(texte)},
      {"UTF-8", "\xEF\xBB\xBF" + texte},
      {"UTF-16 LE", "\xFF\xFE" + Utf8VersOctetsUtf16LE(texte)},
      {"UTF-16 BE",
       [&] {
         std::string le = Utf8VersOctetsUtf16LE(texte), be = "\xFE\xFF";
         // Swaps the two bytes of each UTF-16 unit: "É" is C9 00 in little-endian order and
         // becomes 00 C9.
         for (size_t i = 0; i + 1 < le.size(); i += 2) be += std::string{le[i + 1], le[i]};
         return be;
       }()},
  };
  for (const auto& [nom, octets] : cas) EXPECT_EQ(Lignes(octets), std::vector<std::string>{texte}) << nom;
  // UTF-8 without its mark is read as Windows-1252.
  EXPECT_EQ(Lignes(texte), std::vector<std::string>{AnsiVersUtf8(texte)});
}

TEST(TTextStreamReader, FinsDeLigne) {
  // "\r\n" counts as one break, but "\r\r" as two, so the second one ends an empty line. A break
  // at the very end adds no line after it: "\n" alone gives one empty line, and an empty text
  // gives none.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cas = {
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}}, {"a\r\n", {"a"}}, {"\n", {""}},
      {"a\n\nb\r\r", {"a", "", "b", ""}},     {"", {}},
  };
  for (const auto& [texte, lignes] : cas) EXPECT_EQ(Lignes(texte), lignes);
}

// A table of N optional string columns "C1" ... "CN" that keeps what it accepted.
class TImportTexte : public TImport {
  NV_CLASSE(TImportTexte, TImport)
 public:
  explicit TImportTexte(int ANombre) : FNombre(ANombre) {}
  void DeclarerChamps() override {
    for (int i = 1; i <= FNombre; ++i) AjouterChamp(Creer<TChampImportString>("C" + std::to_string(i), false));
  }
  // The rows kept from an earlier run are dropped here, which lets a test launch the same table
  // twice and compare the second result alone.
  void DebuterImport(TCorrespondanceImport*) override { FLignes.clear(); }
  // Keeps a copy of each row, because the same field objects are filled again for the next one.
  // Returning true accepts the row. The cast holds because DeclarerChamps creates nothing but
  // TChampImportString.
  bool ValiderTuple(int32_t, TCorrespondanceImport*, const TypeHandlerImportExport&) override {
    TChamps ligne;
    for (int i = 0; i < FNombre; ++i) ligne.push_back(static_cast<TChampImportString*>(GetChamp(i))->FVal);
    FLignes.push_back(ligne);
    return true;
  }
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override {}
  // Counts the endings, so that a test can see that a run stopped by an exception was still ended.
  void TerminerImport() override { ++FTerminaisons; }
  int FNombre;
  std::vector<TChamps> FLignes;
  int FTerminaisons = 0;
};

// The columns of the source, each associated with the field of its rank.
UniqueObjet<TCorrespondanceImport> Correspondance(TSourceImportTxt& ASource, TImportTexte& ATable) {
  // The pointer stays null when the source has no line to name columns from, hence the test on
  // corresp in the loop. Otherwise the result takes ownership of the object.
  TCorrespondanceImport* corresp = nullptr;
  ASource.InitialiserCorrespondance(corresp);
  UniqueObjet<TCorrespondanceImport> resultat(corresp);
  // Stops at the shorter of the two lists, so extra columns have no field and extra fields have no
  // column.
  for (int32_t i = 0; corresp && i < corresp->NbChampsSources() && i < ATable.GetNbChamps(); ++i)
    corresp->Associer(corresp->GetChampSource(i), ATable.GetChampParPath("C" + std::to_string(i + 1)));
  return resultat;
}

TEST(TSourceImportTxt, ColonnesDeLaPremiereLigneDeDonnees) {
  // The heading has 2 columns and the lines of data have 5, 7 and 1. The expected 5 shows that the
  // first line of data decides, not the heading or the longest line.
  TStringStream flux("Nom;Prénom\r\n1;2;3;4;5\r\na;b;c;d;e;f;g\r\nx\r\n");
  TSourceImportTxt source(&flux, ';', 1, nullptr);
  UniqueObjet<TImportTexte> table(Creer<TImportTexte>(5));
  UniqueObjet<TCorrespondanceImport> corresp = Correspondance(source, *table);
  ASSERT_TRUE(corresp);
  EXPECT_EQ(corresp->NbChampsSources(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(source.GetChampSource(i), std::to_string(i + 1));
  // A rank past the last column gives an empty name and no exception.
  EXPECT_EQ(source.GetChampSource(5), "");
  EXPECT_TRUE(corresp->FAutoCorrection);
  EXPECT_EQ(table->LancerImport(&source, corresp.get(), nullptr), 3);
  // The line of 7 values loses its last two, and the line with the single value "x" is completed
  // with empty texts.
  EXPECT_EQ(table->FLignes,
            (std::vector<TChamps>{{"1", "2", "3", "4", "5"}, {"a", "b", "c", "d", "e"}, {"x", "", "", "", ""}}));
}

TEST(TSourceImportTxt, LimiteDeDixDonneOnzeTuples) {
  std::string texte;
  // The quote is opened and not closed, so each line also checks that an unclosed field stops at
  // the end of its line and does not swallow the next one.
  for (int i = 1; i <= 30; ++i) texte += std::to_string(i) + ";\"fin " + std::to_string(i) + "\n";
  TStringStream flux(texte);
  TSourceImportTxt source(&flux, ';', 0, nullptr);
  source.FNombreTuple = 10;
  UniqueObjet<TImportTexte> table(Creer<TImportTexte>(2));
  UniqueObjet<TCorrespondanceImport> corresp = Correspondance(source, *table);
  // The limit lets one more tuple through than its number: 10 gives tuples 1 to 11.
  EXPECT_EQ(table->LancerImport(&source, corresp.get(), nullptr), 11);
  EXPECT_EQ(table->FLignes.back(), (TChamps{"11", "fin 11"}));  // the unclosed quote takes the rest
  // Once the limit is reached the source announces no further tuple, and asking for one all the
  // same throws.
  EXPECT_FALSE(source.ProchainTupleImport());
  EXPECT_THROW(source.ImporterTuple(corresp.get()), EExceptionImportExport);
  // Without a limit, a new run on the same source starts again from the first line: 30 tuples, not
  // the 19 that were left.
  source.FNombreTuple = -1;
  EXPECT_EQ(table->LancerImport(&source, corresp.get(), nullptr), 30);
}

TEST(TSourceImportTxt, LaProgressionSuitLesLignesLues) {
  TStringStream flux("Titre\n1\n2\n3\n4");
  TSourceImportTxt source(&flux, ';', 1, nullptr);
  std::vector<std::string> trace;
  auto* progression = Creer<TProgressionEspion>(trace);
  // The source holds the progress object from here on, and the raw pointer is kept to read it
  // after the run.
  source.FProgression = IPtr<IProgression>(progression);
  UniqueObjet<TImportTexte> table(Creer<TImportTexte>(1));
  UniqueObjet<TCorrespondanceImport> corresp = Correspondance(source, *table);
  EXPECT_EQ(table->LancerImport(&source, corresp.get(), nullptr), 4);
  // Progress counts lines and not tuples: the skipped heading is included, so there are 5 steps
  // for 4 tuples. The last line counts although no break ends it.
  EXPECT_EQ(progression->ValeurMax, 5u);
  EXPECT_EQ(progression->Valeur, 5u);
}

TEST(TSourceImportTxt, UnSautDeLigneSeulDonneUnTupleVide) {
  TStringStream flux("\n");
  TSourceImportTxt source(&flux, ';', 0, nullptr);
  UniqueObjet<TImportTexte> table(Creer<TImportTexte>(1));
  // The correspondence and the column name are set by hand, because InitialiserCorrespondance is
  // not called in this test.
  TCorrespondanceImport corresp(false);
  corresp.Associer("1", table->GetChampParPath("C1"));
  source.FChampSource = {"1"};
  // The empty line is cut into no field at all, yet it still counts as a tuple, and C1 receives an
  // empty text.
  EXPECT_EQ(table->LancerImport(&source, &corresp, nullptr), 1);
  EXPECT_EQ(table->FLignes, (std::vector<TChamps>{{""}}));
}

TEST(TSourceImportTxt, UnTexteQuiNEstPasDuTexteEstRefuseSansRienChanger) {
  std::string binaire = "PK\x03\x04";
  // The length is given because the literal begins with a null byte, where the usual constructor
  // would stop.
  binaire += std::string("\x00\x14\x00\x06\x00", 5) + "\xFF\xD8";
  // 10 << 20 is 10485760 characters, ten times the 1048576 bytes quoted in the message.
  const std::string longue = "a;" + std::string(10 << 20, 'x') + "\r\nb\r\n";
  const std::vector<std::pair<std::string, std::string>> cas = {
      {binaire, "Le texte à importer contient des octets nuls (ligne 1) : ce n'est pas un texte."},
      {longue, "La ligne 1 du texte à importer dépasse 1048576 octets."},
  };
  for (const auto& [octets, message] : cas) {
    SCOPED_TRACE(message);
    TStringStream flux(octets);
    TSourceImportTxt source(&flux, ';', 0, nullptr);
    UniqueObjet<TImportTexte> table(Creer<TImportTexte>(1));
    TCorrespondanceImport corresp(false);
    corresp.Associer("gardée", table->GetChampParPath("C1"));
    // A correspondence already in place is passed in, to see that a refusal neither replaces nor
    // deletes it. It lives on the stack, so deleting it would be undefined.
    TCorrespondanceImport* pointeur = &corresp;
    try {
      source.InitialiserCorrespondance(pointeur);
      FAIL();
    } catch (const ETexteImportIllisible& e) {
      EXPECT_EQ(e.Message(), message);
    }
    EXPECT_EQ(pointeur, &corresp);
    EXPECT_EQ(corresp.NbChampsSources(), 1);
    EXPECT_EQ(corresp.GetAssocie("gardée"), table->GetChampParPath("C1"));
    EXPECT_TRUE(source.FChampSource.empty());
    // The run refuses the text as well, even for a caller that did not prepare the correspondence
    // from the source. It is ended once and keeps no row.
    EXPECT_THROW(table->LancerImport(&source, &corresp, nullptr), ETexteImportIllisible);
    EXPECT_EQ(table->FTerminaisons, 1);
    EXPECT_TRUE(table->FLignes.empty());
  }
}

TEST(TSourceImportClipboard, LeTexteDuPressePapiersLuUneFois) {
  std::string pressePapiers = "Élève;1\nNoël;2";
  // The clipboard reader is shared by the whole process. The former one is kept and put back at
  // the end, which also matters because this lambda refers to a local variable.
  TLecteurPressePapiers precedent = DefinirLecteurPressePapiers([&] { return pressePapiers; });
  TSourceImportClipboard source(';', 0, nullptr);
  // Changed after the source is built: the rows below still hold the first text, so it was read
  // during construction and not during the run.
  pressePapiers = "changé";
  UniqueObjet<TImportTexte> table(Creer<TImportTexte>(2));
  UniqueObjet<TCorrespondanceImport> corresp = Correspondance(source, *table);
  EXPECT_EQ(table->LancerImport(&source, corresp.get(), nullptr), 2);
  EXPECT_EQ(table->FLignes, (std::vector<TChamps>{{"Élève", "1"}, {"Noël", "2"}}));
  // Without a reader the source has no text, and the correspondence pointer is left null.
  DefinirLecteurPressePapiers(nullptr);
  TSourceImportClipboard vide(';', 0, nullptr);
  TCorrespondanceImport* aucune = nullptr;
  vide.InitialiserCorrespondance(aucune);
  EXPECT_EQ(aucune, nullptr);
  DefinirLecteurPressePapiers(precedent);
}

// Three people with a duration; the name of the second holds the separator, the third a quote.
class TExportPersonnes : public TExport {
  NV_CLASSE(TExportPersonnes, TExport)
 public:
  void DeclarerChamps() override {
    AjouterChamp(Creer<TChampExportString>("Nom", "Nom", false));
    AjouterChamp(Creer<TChampExportString>("Prenom", "Prénom", false));
    AjouterChamp(Creer<TChampExportDuree>("Service", "Service hebdo.", false));
  }
  void DebuterExport(TCibleExport*) override { FCptData = 0; }
  // Moves one person forward at each call and returns false after the third, which ends the
  // export. DebuterExport sets the counter back to 0, so the table can be exported again. The
  // GetChamp indexes follow the order of DeclarerChamps.
  bool ChargerProchainTuple(TCibleExport*, TCorrespondanceExport*) override {
    // The second name must come out in quotes and the third with its quote doubled. The third
    // person also has an empty first name and a duration of zero.
    static const std::vector<std::tuple<const char*, const char*, int>> personnes = {
        {"Dupré", "Hélène", 1080}, {"Martin; Durand", "Luc", 75}, {"O\"Neil", "", 0}};
    if (FCptData >= static_cast<int32_t>(personnes.size())) return false;
    const auto& [nom, prenom, minutes] = personnes[static_cast<size_t>(FCptData++)];
    static_cast<TChampExportString*>(GetChamp(0))->FVal = nom;
    static_cast<TChampExportString*>(GetChamp(1))->FVal = prenom;
    static_cast<TChampExportDuree*>(GetChamp(2))->FVal =
        TypeDuree::CreerDepuisEntier(minutes, TypeDuree::UnitesMinutes);
    return true;
  }
};

TEST(TCibleExportTxt, ExportAvecEntetesIdentiqueAuFichierDeReference) {
  // The field formats are shared by the process. Default ones are set for this export, so that its
  // bytes do not depend on another test, and the former ones are put back afterwards.
  const TypeFormatsChamps precedents = DefinirFormatsChamps(TypeFormatsChamps{});
  UniqueObjet<TExportPersonnes> table(Creer<TExportPersonnes>());
  table->FNombreTuple = -1;
  TOptionsFormatImportExport options;
  TMemoryStream flux;
  {
    // The target lives in an inner block so that it is destroyed before the stream is read. Bytes
    // still in its buffer would otherwise be missing from the comparison.
    TCibleExportTxt cible(&flux, EncodageDepuisPageDeCode(0), ';', &options);
    cible.FAvecEntete = true;
    TCorrespondanceExport corresp("Personnes");
    corresp.AjouterChampAExporter(table->GetChamp(0));
    corresp.AjouterChampAExporter(table->GetChamp(1));
    corresp.AjouterChampAExporter(table->GetChamp(2));
    EXPECT_EQ(table->LancerExport(&cible, &corresp, nullptr, nullptr), 3);
  }
  DefinirFormatsChamps(precedents);
  // The stream's memory is not a null-terminated string, so its size has to be given.
  const std::string ecrit(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
  // The comparison is on bytes, so the encoding and the line breaks of the fixture count as much
  // as its text.
  EXPECT_EQ(ecrit, LireFichier(std::string(NV_RACINE_SOURCES) + "/tests/exchange/importexport/fixtures/personnes.txt"));
}

TEST(TCibleExportTxt, MarqueDOrdreDeLEncodageEtTamponVideALaFin) {
  UniqueObjet<TExportPersonnes> table(Creer<TExportPersonnes>());
  // On the export side a limit of 2 gives exactly 2 rows, unlike the import, where 10 gives 11.
  table->FNombreTuple = 2;
  TMemoryStream flux;
  {
    // 65001 is the code page of UTF-8, whose three-byte mark must open the output.
    TCibleExportTxt cible(&flux, EncodageDepuisPageDeCode(65001), ',', nullptr);
    TCorrespondanceExport corresp("Personnes");
    // Just the first name is exported, although the table has three fields: the correspondence
    // decides what is written. FAvecEntete is not set here, and no heading line is expected.
    corresp.AjouterChampAExporter(table->GetChamp(1));
    EXPECT_EQ(table->LancerExport(&cible, &corresp, nullptr, nullptr), 2);
  }
  const std::string ecrit(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
  EXPECT_EQ(ecrit, "\xEF\xBB\xBFHélène\r\nLuc\r\n");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
