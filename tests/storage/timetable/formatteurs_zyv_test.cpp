// The product's formatters: the class chosen by a file's first word, the classes' settings, the old
// datum names, and the paged files of version 10 built by hand and read into a base of two tables.
#include "storage/timetable/formatteurs_zyv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/textes_erreurs.h"
#include "kernel/formats_commandes.h"
#include "kernel/net_fichier.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "storage/timetable/support/base_format10_essai.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using nv_test_reseau::NetMatiere;
using nv_test_reseau::NetSalle;
using nv_test_reseau::TBaseReseauFixture;

std::string Mot(uint16_t AValeur) {
  return std::string{static_cast<char>(AValeur & 0xFF), static_cast<char>(AValeur >> 8)};
}

const TNetFormatterClass* ClasseLue(const std::string& AOctets) {
  TStringStream flux(AOctets);
  IPtr<IBinaryFormatter> source(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
  UniqueObjet<TListeNetFormatterClassZYV> liste(Creer<TListeNetFormatterClassZYV>());
  return liste->ClasseLectureFormatter(source.get(), ".zyv");
}

TEST(FormatteursZYV, TheFirstWordChoosesTheReadingClass) {
  struct Cas {
    std::string Octets;
    const char* Classe;  // nil: no class
  };
  const std::string suite(300, '\0');
  const std::vector<Cas> cas{
      {Mot(0xBDED) + suite, "TWinFormatterZYV10"},
      {Mot(0xFFFF) + suite, "TWinFormatterZYVAvant10"},
      {Mot(0x0D0B) + suite, "TWinFormatterZYV14"},
      {Mot(0x0D0C) + suite, "TWinFormatterZYV15"},
      {Mot(0x1045) + suite, "TWinFormatterZYV16"},
      {Mot(0x1046) + suite, nullptr},
      {Mot(0x0000) + suite, nullptr},
      {std::string(1, '\x45'), nullptr},
      {std::string(), nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Octets.size() >= 2
                     ? std::to_string(static_cast<uint8_t>(c.Octets[1]) * 256 + static_cast<uint8_t>(c.Octets[0]))
                     : "short");
    const TNetFormatterClass* classe = ClasseLue(c.Octets);
    if (!c.Classe) {
      EXPECT_EQ(classe, nullptr);
      continue;
    }
    ASSERT_NE(classe, nullptr);
    EXPECT_STREQ(classe->Nom(), c.Classe);
  }
}

TEST(FormatteursZYV, TheListWritesVersion16AndReadsFiveClassesInOrder) {
  UniqueObjet<TListeNetFormatterClassZYV> liste(Creer<TListeNetFormatterClassZYV>());
  EXPECT_STREQ(liste->GetNetFormatterEcriture()->Nom(), "TWinFormatterZYV16");
  std::vector<std::string> noms;
  for (const TNetFormatterClass* c : liste->NetFormattersClassLecture()) noms.push_back(c->Nom());
  EXPECT_EQ(noms, (std::vector<std::string>{"TWinFormatterZYV10", "TWinFormatterZYVAvant10", "TWinFormatterZYV14",
                                            "TWinFormatterZYV15", "TWinFormatterZYV16"}));
  struct Reglage {
    int PageDeCode;
    bool EnteteNetBase;
    bool FormeAncienneJournal;
  };
  const std::vector<Reglage> attendus{
      {PageDeCodeAnsi, false, false}, {PageDeCodeAnsi, false, false}, {PageDeCodeAnsi, false, true},
      {PageDeCodeAnsi, true, false},  {PageDeCodeUtf8, true, false},
  };
  for (size_t i = 0; i < attendus.size(); ++i) {
    const TNetFormatterClass* c = liste->NetFormattersClassLecture()[i];
    SCOPED_TRACE(c->Nom());
    EXPECT_EQ(c->GetProduitNorvane(), PNV_ZYV);
    EXPECT_EQ(c->EncodageFichier(), EncodageDepuisPageDeCode(attendus[i].PageDeCode));
    if (i >= 2) {
      EXPECT_EQ(c->GestionEnteteNetBase(), attendus[i].EnteteNetBase);
      EXPECT_EQ(c->FormatCommandes() == TFSFichierCommandesPlusFormat::ClasseFormat(),
                attendus[i].FormeAncienneJournal);
    }
  }
}

TEST(FormatteursZYV, OldFilesGiveTheirVersionOnly) {
  UniqueObjet<TListeNetFormatterClassZYV> liste(Creer<TListeNetFormatterClassZYV>());
  const auto infos = [&](const std::string& AOctets, TypeVersion& AVersion) {
    TStringStream flux(AOctets);
    IPtr<IBinaryFormatter> source(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
    const TNetFormatterClass* classe = nullptr;
    TypeProduitNorvane produit = PNV_NONASSIGNE;
    const int32_t r = liste->InfosVersionFichierParFormatter(source.get(), ".zyv", classe, AVersion, produit);
    if (r == 1) {
      EXPECT_EQ(produit, PNV_ZYV);
    }
    return r;
  };
  TypeVersion v;
  ASSERT_EQ(infos(Mot(0xFFFF) + Mot(9) + Mot(2) + Mot(7) + Mot(513), v), 1);
  EXPECT_EQ(VersionEnChaine(v, true, 4, "."), "9.2.7.513");
  EXPECT_NE(infos(Mot(0xFFFF) + Mot(9) + Mot(2), v), 1);

  TypeEnteteBaseZYV10 base{};
  base.Version = VersionZYV(12, 1, 0, 4);
  std::string octets = Mot(0xBDED) + std::string(18, '\0');
  octets.append(reinterpret_cast<const char*>(&base), sizeof base);
  ASSERT_EQ(infos(octets, v), 1);
  EXPECT_TRUE(VersionsEgales(v, VersionZYV(12, 1, 0, 4), 4));
  EXPECT_EQ(NomApplicationEnString(v), "ZYV");
  EXPECT_NE(infos(octets.substr(0, 200), v), 1);
}

TEST(FormatteursZYV, OldDatumNamesAreTranslatedOnlyBelow15099) {
  struct Cas {
    const char* Nom;
    TypeVersion Version;
    const char* Attendu;
  };
  const std::vector<Cas> cas{
      {"REGIME", VersionZYV(15, 0, 98, 7), "REGIMEELEVE"},
      {"REGIME", VersionZYV(15, 0, 99, 0), "REGIME"},
      {"REGIME", VersionZYV(16, 0, 0, 0), "REGIME"},
      {"LettreType", VersionZYV(14, 0, 0, 0), "LETTRETYPE"},
      {"RelationProfPoleDisciplinaire", VersionZYV(14, 0, 0, 0), "RELATIONPROFPOLEDISCIPLINAIRE"},
      {"LettreType", VersionZYV(15, 0, 99, 0), "LettreType"},
      {"absence", VersionZYV(13, 0, 0, 0), "ABSENCERESSOURCE"},
      {"COURRIERENVOYE", VersionZYV(13, 0, 0, 0), "LETTREENVOYEE"},
      {"MOTIFABSENCE", VersionZYV(13, 0, 0, 0), "MOTIFABSENCERESSOURCE"},
      {"MOTIFSORTIE", VersionZYV(13, 0, 0, 0), "MOTIFDESORTIE"},
      {"PERIODE", VersionZYV(13, 0, 0, 0), "PERIODECALENDRIER"},
      {"PERIODESESSIONCONSEIL", VersionZYV(13, 0, 0, 0), "PERIODENOTATION"},
      {"RELATIONALTERNANCEPERIODECALENDRIER", VersionZYV(13, 0, 0, 0), "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"},
      {"RELATIONSERVICEMATIEREMEF", VersionZYV(13, 0, 0, 0), "RELATIONSERVICEPREVISIONNELMATIEREMEF"},
      {"WINSAISIEPRECISION", VersionZYV(13, 0, 0, 0), "SAISIEPRECISION"},
      {"SMS", VersionZYV(13, 0, 0, 0), "SMSENVOYE"},
      {"ETABLISSEMENT", VersionZYV(15, 0, 98, 0), "ETABLISSEMENTZYVAVANTDRAVON"},
      {"ETABLISSEMENT", VersionZYV(16, 0, 3, 0), "ETABLISSEMENT"},
      {"Salle", VersionZYV(13, 0, 0, 0), "Salle"},
  };
  TStringStream flux(std::string{});
  IPtr<IBinaryFormatter> binaire(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
  for (const TNetFormatterClass* classe :
       {ClasseNetFormatter<TWinFormatterZYV10>(), ClasseNetFormatter<TWinFormatterZYV14>(),
        ClasseNetFormatter<TWinFormatterZYV16>()}) {
    IPtr<INetFormatter> formatter(classe->CreateFromStream(binaire.get()));
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(classe->Nom()) + " " + c.Nom + " " + VersionEnChaine(c.Version, false, 4, "."));
      std::string traduit;
      Supports<INetTranslateurNomNetDonnee>(formatter.get())->TraduireNomNetDonnee(c.Nom, c.Version, traduit);
      EXPECT_EQ(traduit, c.Attendu);
    }
  }
  // The files before 10 keep every name.
  IPtr<INetFormatter> avant10(ClasseNetFormatter<TWinFormatterZYVAvant10>()->CreateFromStream(binaire.get()));
  std::string traduit;
  Supports<INetTranslateurNomNetDonnee>(avant10.get())->TraduireNomNetDonnee("REGIME", VersionZYV(9, 0, 0, 0), traduit);
  EXPECT_EQ(traduit, "REGIME");
}

// --- version-10 files -------------------------------------------------------------------------------

// A version-10 file of the fixture's version (its parameter section empty).
std::string Fichier10(uint32_t ANombreTables, const std::vector<TTable10>& ATables, int32_t ATailleEnteteBase = 276) {
  return nv::test::Fichier10(VersionFixture(), ANombreTables, ATables, {}, ATailleEnteteBase);
}

// The writer of the tests lays a file out as the format's description says, byte for byte: the sizes,
// the version and the number of tables, the parameter section, a table header, its page.
TEST(FormatteursZYV, TheVersion10FilesOfTheTestsAreLaidOutAsTheFormatSays) {
  const std::string octets =
      nv::test::Fichier10(VersionZYV(13, 0, 2, 1), 2, {{"AB", 7, {{"xy", "zw"}}, 2}}, std::string("PQ"));
  ASSERT_EQ(octets.size(), 20u + 276 + 2 + 208 + 12);
  EXPECT_EQ(Hex(octets.substr(0, 20)), "ED BD 00 00 14 01 00 00 02 00 00 00 D0 00 00 00 08 00 00 00");
  EXPECT_EQ(octets.substr(20, 4), "\x03ZYV");
  EXPECT_EQ(octets.substr(24, 252), std::string(252, '\0'));
  EXPECT_EQ(Hex(octets.substr(276, 20)), "0D 00 00 00 00 00 00 00 02 00 00 00 01 00 00 00 02 00 00 00");
  EXPECT_EQ(octets.substr(296, 2), "PQ");
  const std::string entete = octets.substr(298, 208);
  EXPECT_EQ(entete.substr(0, 3),
            "\x02"
            "AB");
  EXPECT_EQ(entete.substr(3, 129), std::string(129, '\0'));
  // The record size, the first and last pages (both at 506), the ident counter, 15 words unused.
  EXPECT_EQ(Hex(entete.substr(132, 16)), "02 00 00 00 FA 01 00 00 FA 01 00 00 07 00 00 00");
  EXPECT_EQ(entete.substr(148), std::string(60, '\0'));
  EXPECT_EQ(Hex(octets.substr(506)), "0C 00 00 00 00 00 00 00 78 79 7A 77");
  // A table given no record size states that of its first record.
  const std::string sansTaille = nv::test::Fichier10(VersionZYV(13, 0, 2, 1), 2, {{"AB", 7, {{"xyz"}}}});
  EXPECT_EQ(Hex(sansTaille.substr(296 + 132, 4)), "03 00 00 00");
}

class Fichiers10 : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }

  // The base of the two tables read from those bytes; the reading error in AErreur, or the message of
  // the exception raised.
  void Lire(const std::string& AOctets, TBaseReseauFixture& ABase, std::string& AErreur) {
    ABase.NetBase->AffecterListeNetFormatterClass(Creer<TListeNetFormatterClassZYV>());
    EcrireFichier(ABase.NomFichier, AOctets);
    IPtr<IErreur> erreur;
    try {
      ABase.NetBase->LireBaseDepuisFichiers(ABase.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr,
                                            erreur);
      AErreur = TexteErreur(erreur);
    } catch (const std::exception& e) {
      AErreur = TexteException(e);
    }
  }

  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
};

TEST_F(Fichiers10, TablesPagesAndIdentCountersAreRead) {
  const std::string trou(nv_test_reseau::TailleNetMatiere, '\xFF');
  const std::vector<TTable10> tables{
      {"MATIERES", 40, {{NetMatiere(3, "MATHS", 1, 5), trou}, {NetMatiere(7, "HISTOIRE", 2)}}},
      {"INCONNUE", 9, {{std::string(16, 'x')}}},
      {"SALLES", 2, {{NetSalle(12, 30, 1), NetSalle(4, 25)}}},
      {"SALLES", 0, {{NetSalle(99, 1)}}},
  };
  TBaseReseauFixture b(FDossier.Chemin());
  std::string erreur;
  Lire(Fichier10(4, tables), b, erreur);
  EXPECT_EQ(erreur, "");
  ASSERT_EQ(b.Matieres()->NombreArticles(), 2u);
  EXPECT_EQ(b.Matieres()->Get(1).Ident, 3u);
  EXPECT_EQ(b.Matieres()->Get(1).Ordre, 5);
  EXPECT_EQ(b.Matieres()->Get(2).Ident, 7u);
  EXPECT_EQ(b.Matieres()->CompteurIdent(), 40u);
  // The fourth header of a file announcing four is not read.
  ASSERT_EQ(b.Salles()->NombreArticles(), 2u);
  EXPECT_EQ(b.Salles()->Get(1).Capacite, 30);
  EXPECT_EQ(b.Salles()->CompteurIdent(), 12u) << "raised to the largest ident read";
}

TEST_F(Fichiers10, AFileAnnouncingOneTableReadsNone) {
  TBaseReseauFixture b(FDossier.Chemin());
  std::string erreur;
  Lire(Fichier10(1, {{"MATIERES", 5, {{NetMatiere(3, "MATHS")}}}}), b, erreur);
  EXPECT_EQ(erreur, "");
  EXPECT_EQ(b.Matieres()->NombreArticles(), 0u);
  EXPECT_EQ(LireFichier(b.NomFichier), Fichier10(1, {{"MATIERES", 5, {{NetMatiere(3, "MATHS")}}}}))
      << "the pages are no torn journal";
}

TEST_F(Fichiers10, IdentZeroAndDuplicatesAreReportedAndTheOthersRead) {
  TBaseReseauFixture b(FDossier.Chemin());
  std::string erreur;
  Lire(Fichier10(2,
                 {{"MATIERES",
                   5,
                   {{NetMatiere(3, "MATHS"), NetMatiere(0, "ZERO"), NetMatiere(3, "DOUBLE"), NetMatiere(4, "SVT")}}}}),
       b, erreur);
  EXPECT_NE(erreur.find("LireDonnee de MATIERES en erreur"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("LireArticle MATIERES : Ident = 0"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("Erreur création doublon"), std::string::npos) << erreur;
  ASSERT_EQ(b.Matieres()->NombreArticles(), 2u);
  EXPECT_EQ(b.Matieres()->Get(2).Ident, 4u);
}

TEST_F(Fichiers10, HostileChainsAndHeadersEndTheReadingWithAnError) {
  const std::string sain = Fichier10(2, {{"MATIERES", 5, {{NetMatiere(3, "MATHS")}}}});
  const size_t entete = 20 + 276;    // the table header
  const size_t page = entete + 208;  // its only page
  const auto avec = [&](size_t APosition, int32_t AValeur) {
    std::string octets = sain;
    std::memcpy(octets.data() + APosition, &AValeur, 4);
    return octets;
  };
  struct Cas {
    const char* Description;
    std::string Octets;
    const char* Message;
  };
  const std::vector<Cas> cas{
      {"the page points at itself", avec(page + 4, static_cast<int32_t>(page)), MsgLireDonneeEnteteZYV10},
      {"the first page lies past the end", avec(entete + 136, 1 << 20), MsgLireDonneeEnteteZYV10},
      {"the page is longer than the file", avec(page, 4096), MsgLireDonneeEnteteZYV10},
      {"a record overruns its page", avec(page, 8 + 12), MsgLireDonneeEnteteZYV10},
      {"a page smaller than its header", avec(page, 4), MsgLireDonneeEnteteZYV10},
      {"the table header is cut", sain.substr(0, entete + 100), MsgLireDonneeEnteteZYV10},
      {"a base header above 276 bytes", avec(4, 280), "Erreur chargement"},
      {"a negative base header", avec(4, -1), "Erreur chargement"},
      {"the sizes are cut", sain.substr(0, 12), "Fichier invalide"},
      {"a parameter section past the end", avec(8, 1 << 20), "Erreur chargement"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Description);
    TBaseReseauFixture b(FDossier.Chemin());
    std::string erreur;
    Lire(c.Octets, b, erreur);
    EXPECT_NE(erreur.find(c.Message), std::string::npos) << erreur;
  }
}

// Every cut of a sound file, and every word of its headers and page set to values that point
// anywhere, ends the reading with an answer (the fuzz target covers any bytes).
TEST_F(Fichiers10, DamagedFilesAlwaysEnd) {
  const std::string sain = Fichier10(
      3, {{"MATIERES", 5, {{NetMatiere(3, "MATHS")}, {NetMatiere(4, "SVT")}}}, {"SALLES", 2, {{NetSalle(1, 30)}}}});
  std::vector<std::string> fichiers;
  for (size_t n = 280; n < sain.size(); n += 7) fichiers.push_back(sain.substr(0, n));
  for (size_t i = 20 + 276; i + 4 <= sain.size(); i += 4)
    for (int32_t valeur : {0, -1, 8, 20 + 276, static_cast<int32_t>(sain.size()), 1 << 30}) {
      std::string octets = sain;
      std::memcpy(octets.data() + i, &valeur, 4);
      fichiers.push_back(octets);
    }
  for (const std::string& octets : fichiers) {
    TBaseReseauFixture b(FDossier.Chemin());
    std::string erreur;
    Lire(octets, b, erreur);
    EXPECT_LE(b.Matieres()->NombreArticles(), 4u);
  }
}

// No class claims them: the base refuses the file before reading it (the file's own reading would
// raise "TNetFichier.Lire : Format de fichier inconnu").
TEST_F(Fichiers10, UnknownFirstWordsAndOneByteFilesAreRefused) {
  for (const std::string& octets : {Mot(0x4242) + std::string(400, '\0'), std::string(1, '\xED')}) {
    TBaseReseauFixture b(FDossier.Chemin());
    std::string erreur;
    Lire(octets, b, erreur);
    EXPECT_EQ(erreur, "Fichier invalide");
    EXPECT_FALSE(b.NetBase->GetEstChargee());
  }
}

// A file before 10 gives its version and nothing else; it is left whole on disk.
TEST_F(Fichiers10, AFileBefore10IsLeftWhole) {
  TBaseReseauFixture b(FDossier.Chemin());
  std::string octets = Mot(0xFFFF) + Mot(1) + Mot(2) + Mot(3) + Mot(4) + std::string(400, 'z');
  std::string erreur;
  Lire(octets, b, erreur);
  EXPECT_EQ(LireFichier(b.NomFichier), octets) << erreur;
  EXPECT_EQ(b.Matieres()->NombreArticles(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
