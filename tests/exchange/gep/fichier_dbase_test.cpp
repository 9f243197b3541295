// The dBase III container: golden bytes written by hand from the layout tables of docs/formats/dbase.md
// (never by the writer), the value forms of a record, the reading loop (deleted records, missing
// fields), the messages of its failures, the ".BAK" rotation, a file that another process holds, the
// field listing, and hostile files. Every file written here is read back by Debian's python3-dbf
// (tests/exchange/gep/lire_dbf.py), a reader of the format that is not ours.
#include "exchange/gep/fichier_dbase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application_norvane.h"
#include "app/application_serveur_graphique.h"
#include "core/date_heure.h"
#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "core/support/processus.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;
using test::H;
using test::Hex;

// n zero bytes, as hex.
std::string Z(int n) {
  std::string r;
  for (int k = 0; k < n; ++k) r += "00 ";
  return r;
}

// What python3-dbf reads of the bytes (lire_dbf.py's lines), or a line saying why it could not run.
std::string LuParPythonDbf(const std::string& AOctets, const std::string& ACodePage = "cp850") {
  DossierTemporaire dossier;
  const std::string chemin = dossier / "LU.DBF";
  test::EcrireFichier(chemin, AOctets);
  const std::string commande = "/usr/bin/python3 '" + std::string(NV_RACINE_SOURCES) +
                               "/tests/exchange/gep/lire_dbf.py' '" + chemin + "' " + ACodePage + " 2>&1";
  std::string sortie;
  if (FILE* p = ::popen(commande.c_str(), "r")) {
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
    if (::pclose(p) != 0) sortie = "python3-dbf failed: " + sortie;
  }
  return sortie;
}

// The bytes of a file built in memory.
std::string Octets(TFichierDBase& AFichier) {
  TMemoryStream& flux = static_cast<TMemoryStream&>(*AFichier.GetFlux());
  return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
}

// An action writing the given records, one a call.
TypeActionDBase Articles(std::vector<std::function<void(TFichierDBase&)>> AArticles) {
  auto articles = std::make_shared<std::vector<std::function<void(TFichierDBase&)>>>(std::move(AArticles));
  return [articles](TFichierDBase& f) {
    const auto n = static_cast<size_t>(f.NumeroArticle());
    if (n > articles->size()) return true;
    (*articles)[n - 1](f);
    return false;
  };
}

// The file of three fields of widths 10, 3 and 8 that the layout's example gives.
IPtr<TFichierDBase> Fichier1038(const std::string& ANom) {
  IPtr<TFichierDBase> f = CreerFichierDBase(ANom);
  DefinirChampDBase("NOM", DBCHAINE, 10, 0, *f, "Nom de l'élève");
  DefinirChampDBase("AGE", DBNUM, 3, 0, *f);
  DefinirChampDBase("NAISS", DBDATE, 8, 0, *f);
  return f;
}

void EcrireDupont(TFichierDBase& f) {
  EcrireChaineDBase(f, "NOM", "DUPONT", true);
  EcrireNombreDBase(f, "AGE", 42);
  EcrireDateDBase(f, "NAISS", EncoderDate(2011, 9, 5));
}

const std::string Entete1038 = "03 5F 04 1C  01 00 00 00  82 00  16 00" + Z(20);
const std::string Descripteurs1038 = "4E 4F 4D " + Z(7) + "00 43 00 00 00 00 0A 00" + Z(14) +        // NOM, C, 10
                                     "41 47 45 " + Z(7) + "00 4E 00 00 00 00 03 00" + Z(14) +        // AGE, N, 3
                                     "4E 41 49 53 53 " + Z(5) + "00 44 00 00 00 00 08 00" + Z(14) +  // NAISS, D, 8
                                     "0D 00";
const std::string ArticleDupont = "20  44 55 50 4F 4E 54 20 20 20 20  20 34 32  32 30 31 31 30 39 30 35";

TEST(FichierDBase, TheFileOfWidths10_3_8HasAHeaderOf130AndRecordsOf22) {
  IPtr<TFichierDBase> f = Fichier1038("ZYV_ELEVE.DBF");
  EXPECT_EQ(f->Entete().OffsetArticles, 130);
  EXPECT_EQ(f->Entete().TailleArticle, 22);
  f->RemplirContenu(nullptr, Articles({EcrireDupont}), nullptr);
  const std::string octets = Octets(*f);
  EXPECT_EQ(Hex(octets), Hex(H(Entete1038 + Descripteurs1038 + ArticleDupont + "1A")));
  EXPECT_EQ(Hex(octets.substr(130, 1)), "20");
  EXPECT_EQ(LuParPythonDbf(octets), "NOM:C:10:0;AGE:N:3:0;NAISS:D:8:0\nDUPONT|42|20110905\n");
}

TEST(FichierDBase, AnActionWithNothingToWriteGivesTheHeaderAndTheEndByteOnly) {
  IPtr<TFichierDBase> f = CreerFichierDBase("VIDE.DBF");
  DefinirChampDBase("CODE", DBCHAINE, 5, 0, *f);
  int appels = 0;
  f->RemplirContenu(
      nullptr,
      [&](TFichierDBase&) {
        ++appels;
        return true;
      },
      nullptr);
  const std::string octets = Octets(*f);
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(Hex(octets), Hex(H("03 5F 04 1C  00 00 00 00  42 00  06 00" + Z(20) + "43 4F 44 45 " + Z(6) +
                               "00 43 00 00 00 00 05 00" + Z(14) + "0D 00 1A")));
  EXPECT_EQ(LuParPythonDbf(octets), "CODE:C:5:0\n");
}

// One field, one value written by a typed routine: the bytes the field holds and what reading gives.
TEST(FichierDBase, ValuesTakeTheirFormsInTheRecord) {
  struct Cas {
    std::string Libelle;
    TypeChampDBase Genre;
    uint8_t Largeur, Dont;
    std::function<void(TFichierDBase&)> Ecrire;
    std::string OctetsChamp;
    std::function<std::string(TFichierDBase&)> Lire;
    std::string Relu;
    std::string LuParPython;
  };
  const auto chaine = [](bool conversion) {
    return [conversion](TFichierDBase& f) {
      std::string v;
      LireChaineDBase(f, "V", v, conversion);
      return v;
    };
  };
  const auto nombre = [](TFichierDBase& f) {
    double v = -1;
    LireNombreDBase(f, "V", v);
    return std::to_string(v);
  };
  const auto date = [](TFichierDBase& f) {
    TDateTime v = -1;
    LireDateDBase(f, "V", v);
    return std::to_string(v);
  };
  const std::vector<Cas> cas = {
      {"A to L, width 10", DBCHAINE, 10, 0, [](TFichierDBase& f) { EcrireChaineDBase(f, "V", "ABCDEFGHIJKL", true); },
       "41 42 43 44 45 46 47 48 49 4A", chaine(true), "ABCDEFGHIJ", "ABCDEFGHIJ"},
      {"AB, width 10", DBCHAINE, 10, 0, [](TFichierDBase& f) { EcrireChaineDBase(f, "V", "AB", true); },
       "41 42 20 20 20 20 20 20 20 20", chaine(true), "AB", "AB"},
      {"12.5, width 6, 2 decimals", DBNUM, 6, 2, [](TFichierDBase& f) { EcrireNombreDBase(f, "V", 12.5); },
       "20 31 32 2E 35 30", nombre, std::to_string(12.5), "12.5"},
      {"-3, width 4", DBNUM, 4, 0, [](TFichierDBase& f) { EcrireNombreDBase(f, "V", -3); }, "20 20 2D 33", nombre,
       std::to_string(-3.0), "-3"},
      {"date 0", DBDATE, 8, 0, [](TFichierDBase& f) { EcrireDateDBase(f, "V", 0); }, "20 20 20 20 20 20 20 20", date,
       std::to_string(0.0), ""},
      {"5 September 2011", DBDATE, 8, 0, [](TFichierDBase& f) { EcrireDateDBase(f, "V", EncoderDate(2011, 9, 5)); },
       "32 30 31 31 30 39 30 35", date, std::to_string(EncoderDate(2011, 9, 5)), "20110905"},
      {"é in code page 850", DBCHAINE, 3, 0, [](TFichierDBase& f) { EcrireChaineDBase(f, "V", "été", true); },
       "82 74 82", chaine(true), "été", "été"},
      {"é in ANSI", DBCHAINE, 3, 0, [](TFichierDBase& f) { EcrireChaineDBase(f, "V", "été", false); }, "E9 74 E9",
       chaine(false), "été", "ÚtÚ"},
      {"logical T", DBBOOL, 1, 0, [](TFichierDBase& f) { EcrireBooleenDBase(f, "V", 'T'); }, "54", chaine(true), "",
       "T"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Libelle);
    IPtr<TFichierDBase> f = CreerFichierDBase("V.DBF");
    DefinirChampDBase("V", c.Genre, c.Largeur, c.Dont, *f);
    f->RemplirContenu(nullptr, Articles({c.Ecrire}), nullptr);
    const std::string octets = Octets(*f);
    ASSERT_EQ(octets.size(), 32u + 32 + 2 + 1 + c.Largeur + 1);
    EXPECT_EQ(Hex(octets.substr(32 + 32 + 2 + 1, c.Largeur)), Hex(H(c.OctetsChamp)));
    const std::string lignes = LuParPythonDbf(octets);
    EXPECT_EQ(lignes.substr(lignes.find('\n') + 1), c.LuParPython + "\n");
    if (c.Genre == DBBOOL) continue;  // there is no typed reading of logical fields
    auto flux = std::make_unique<TMemoryStream>();
    flux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    IPtr<TFichierDBase> relu(Creer<TFichierDBase>("V.DBF", std::move(flux)));
    std::string lu;
    ParcourirArticlesDBase(*relu, [&](TFichierDBase& r) {
      lu = c.Lire(r);
      return false;
    });
    EXPECT_EQ(lu, c.Relu);
  }
}

// Numbers are written from their digits when they are exactly decimals of at most 15 digits, and read
// back the same way: both forms must give what the C library's fixed notation (after rounding to 15
// significant digits) and the C++ library's conversion give.
TEST(FichierDBase, NumbersTakeTheFormOfTheCLibraryWhicheverWayTheyAreWritten) {
  const auto reference = [](double AValeur, int ADont) {
    char t[400];
    std::snprintf(t, sizeof t, "%.14e", AValeur);
    const double arrondi = std::strtod(t, nullptr);
    std::snprintf(t, sizeof t, "%.*f", ADont, arrondi == 0 ? 0.0 : arrondi);
    return std::string(t);
  };
  const std::vector<std::pair<double, int>> cas = {
      {12.5, 2},     {-3, 0},     {0, 0},     {0, 3},         {-0.0, 2},
      {0.125, 2},    {2.675, 2},  {1.005, 2}, {0.1 + 0.2, 2}, {1e14, 1},
      {1e15, 0},     {1e20, 2},   {-7.25, 1}, {99.995, 2},    {123456789012345.0, 0},
      {1.0 / 3, 15}, {5e-324, 4}, {-1e-7, 3}, {42, 18},       {12.5, 200},
  };
  for (const auto& [valeur, dont] : cas) {
    const std::string texte = TexteNombreDBase(valeur, static_cast<uint8_t>(dont), 0);
    EXPECT_EQ(texte, reference(valeur, std::min(dont, 18))) << valeur << " " << dont;
    // Read back through a field wide enough.
    IPtr<TFichierDBase> f = CreerFichierDBase("N.DBF");
    DefinirChampDBase("N", DBNUM, static_cast<uint8_t>(texte.size()), static_cast<uint8_t>(dont), *f);
    f->RemplirContenu(
        nullptr, Articles({[&, &valeur = valeur](TFichierDBase& a) { EcrireNombreDBase(a, "N", valeur); }}), nullptr);
    std::string attendu = texte;
    while (!attendu.empty() && attendu[0] == ' ') attendu.erase(0, 1);
    double relu = 0;
    ParcourirArticlesDBase(*f, [&](TFichierDBase& a) {
      LireNombreDBase(a, "N", relu);
      return false;
    });
    EXPECT_EQ(relu, std::strtod(attendu.c_str(), nullptr)) << texte;
  }
  EXPECT_EQ(TexteNombreDBase(12.5, 2, 8), "   12.50");
}

TEST(FichierDBase, ANameOfTwelveCharactersKeepsItsFirstTenAndAZero) {
  IPtr<TFichierDBase> f = CreerFichierDBase("N.DBF");
  DefinirChampDBase("ABCDEFGHIJKL", DBCHAINE, 2, 0, *f);
  f->RemplirContenu(nullptr, Articles({[](TFichierDBase& a) { EcrireChaineDBase(a, "ABCDEFGHIJKL", "xy", true); }}),
                    nullptr);
  const std::string octets = Octets(*f);
  EXPECT_EQ(Hex(octets.substr(32, 12)), "41 42 43 44 45 46 47 48 49 4A 00 43");
  EXPECT_EQ(LuParPythonDbf(octets), "ABCDEFGHIJ:C:2:0\nxy\n");
  // Read back, the field answers to its ten characters only.
  auto flux = std::make_unique<TMemoryStream>();
  flux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  IPtr<TFichierDBase> relu(Creer<TFichierDBase>("N.DBF", std::move(flux)));
  EXPECT_NE(relu->GetChampDuNom("ABCDEFGHIJ", false), nullptr);
  EXPECT_EQ(relu->GetChampDuNom("ABCDEFGHIJKL", false), nullptr);
}

// Three records written by hand, the second deleted: the action sees the first and the third, with
// their numbers; a field the file lacks reads as empty or 0 without a word.
TEST(FichierDBase, DeletedRecordsAreSkippedButCountedAndMissingFieldsReadEmpty) {
  const std::string octets = H("03 5F 04 1C  03 00 00 00  42 00  03 00" + Z(20) + "43 4F 44 45 " + Z(6) +
                               "00 43 00 00 00 00 02 00" + Z(14) + "0D 00" + "20 41 41  2A 42 42  20 43 43  1A");
  EXPECT_EQ(LuParPythonDbf(octets), "CODE:C:2:0\nAA\n*BB\nCC\n");
  auto flux = std::make_unique<TMemoryStream>();
  flux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  IPtr<TFichierDBase> f(Creer<TFichierDBase>("T.DBF", std::move(flux)));
  std::vector<std::string> vus;
  ParcourirArticlesDBase(*f, [&](TFichierDBase& a) {
    std::string code, absent = "x";
    double nombre = -1;
    TDateTime date = -1;
    LireChaineDBase(a, "CODE", code, true);
    LireChaineDBase(a, "ABSENT", absent, true);
    LireNombreDBase(a, "ABSENT", nombre);
    LireDateDBase(a, "ABSENT", date);
    vus.push_back(std::to_string(a.NumeroArticle()) + ":" + code + ":" + absent + ":" + std::to_string(nombre) + ":" +
                  std::to_string(date));
    return false;
  });
  EXPECT_EQ(vus, (std::vector<std::string>{"1:AA::0.000000:0.000000", "3:CC::0.000000:0.000000"}));
}

// The message windows of these tests: they note each box.
class TFenetresEssai : public TObjetInterfacable, public virtual IFenetresMessages {
  NV_CLASSE(TFenetresEssai, TObjetInterfacable)
 public:
  TFenetresEssai() : TObjetInterfacable(false) {}
  void AfficherMessageSkinne(const std::string&, const std::string& AMessage, TypeMessageOperateur AGenre) override {
    Boites.push_back(AMessage);
    Genres.push_back(AGenre);
  }
  void AfficherFenetrePatience(const std::string&, const std::string&, const std::vector<std::string>&) override {}
  bool DemanderConfirmationSkinnee(const std::string&, const std::string&) override { return false; }
  std::vector<std::string> Boites;
  std::vector<TypeMessageOperateur> Genres;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetresMessages>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class MessagesDBase : public ::testing::Test {
 protected:
  MessagesDBase() {
    FApplication = Creer<TApplicationServeurGraphiqueZYV>(std::vector<std::string>{"/chemin/serveur_test"});
    FApplication->SetFenetresMessages(&Fenetres);
    TInstanceApplicationNorvane::Enregistrer(FApplication);
  }
  ~MessagesDBase() override {
    if (TInstanceApplicationNorvane::Instance() == FApplication) TInstanceApplicationNorvane::Oublier();
    FApplication->Free();
  }
  // Writes the 10/3/8 file with the given records under the folder.
  std::string Ecrire(const std::string& ANom, std::vector<std::function<void(TFichierDBase&)>> AArticles) {
    const std::string chemin = Dossier / ANom;
    Fichier1038(chemin)->RemplirFichier(nullptr, Articles(std::move(AArticles)), nullptr);
    return chemin;
  }

  DossierTemporaire Dossier;
  TFenetresEssai Fenetres;
  TApplicationServeurGraphiqueZYV* FApplication = nullptr;
};

TEST_F(MessagesDBase, EachFailureSaysWhatTheFailureHandlingGives) {
  const std::string bon = Ecrire("BON.DBF", {EcrireDupont});
  const std::string mauvaiseDate = Ecrire("DATE.DBF", {EcrireDupont});
  // A date field given text by hand: its bytes are not a date.
  {
    std::string octets = test::LireFichier(mauvaiseDate);
    octets.replace(130 + 14, 8, "2011AB05");
    test::EcrireFichier(mauvaiseDate, octets);
  }
  struct Cas {
    std::string Libelle;
    std::function<void()> Faire;
    std::string Exception;  // the message raised, empty when nothing is raised
    std::string Boite;      // the box shown, empty when none
    // Its kind: the reading's faults are alerts, a file that cannot be opened the standard error box's.
    TypeMessageOperateur GenreBoite = TypeMessageOperateur::Alerte;
  };
  const std::string absent = Dossier / "ABSENT.DBF";
  const auto lireDans = [&](const std::string& AChemin, std::function<void(TFichierDBase&)> ALire) {
    return [=] {
      TraiterFichierDBase(AChemin, [=](TFichierDBase& f) {
        ALire(f);
        return false;
      });
    };
  };
  const std::vector<Cas> cas = {
      {"a file that cannot be opened", lireDans(absent, [](TFichierDBase&) {}), "",
       "Impossible d'ouvrir le fichier " + absent + ". Le fichier est peut être utilisé par une autre application.",
       TypeMessageOperateur::Erreur},
      {"a file that cannot be created",
       [&] { Fichier1038(Dossier / "SANS/DOSSIER.DBF")->RemplirFichier(nullptr, Articles({}), nullptr); },
       "Impossible de créer le fichier " + (Dossier / "SANS/DOSSIER.DBF") + ".", ""},
      {"a missing field with reporting",
       [&] {
         IPtr<TFichierDBase> f = Fichier1038("ZYV_X.DBF");
         f->GetChampDuNom("PRENOM", true);
       },
       "Le champ \"PRENOM\" n'existe pas dans le fichier ZYV_X.DBF.", ""},
      {"a missing field reported from the cache too",
       [&] {
         IPtr<TFichierDBase> f = Fichier1038("ZYV_X.DBF");
         f->GetChampDuNom("PRENOM", false);
         f->GetChampDuNom("PRENOM", true);
       },
       "Le champ \"PRENOM\" n'existe pas dans le fichier ZYV_X.DBF.", ""},
      {"a date asked of a text field",
       lireDans(bon,
                [](TFichierDBase& f) {
                  TDateTime d;
                  LireDateDBase(f, "NOM", d);
                }),
       "", "Conversion en date impossible.\r\nFichier : " + bon + "; Champ = \"NOM\""},
      {"a number asked of a date field",
       lireDans(bon,
                [](TFichierDBase& f) {
                  double d;
                  LireNombreDBase(f, "NAISS", d);
                }),
       "", "Conversion en nombre impossible.\r\nFichier : " + bon + "; Champ = \"NAISS\""},
      {"a text asked of a number field",
       lireDans(bon,
                [](TFichierDBase& f) {
                  std::string s;
                  LireChaineDBase(f, "AGE", s, true);
                }),
       "", "Conversion en chaîne impossible.\r\nFichier : " + bon + "; Champ = \"AGE\""},
      {"a logical written into a text field", [] { EcrireBooleenDBase(*Fichier1038("ZYV_X.DBF"), "NOM", 1); },
       "Conversion en bouléen impossible.\r\nFichier : ZYV_X.DBF; Champ = \"NOM\"", ""},
      {"a date that is not one",
       lireDans(mauvaiseDate,
                [](TFichierDBase& f) {
                  TDateTime d;
                  LireDateDBase(f, "NAISS", d);
                }),
       "'AB' n'est pas une valeur entière correcte", "Des données du fichier " + mauvaiseDate + " sont non conformes."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Libelle);
    Fenetres.Boites.clear();
    Fenetres.Genres.clear();
    std::string leve;
    try {
      c.Faire();
    } catch (const Exception& e) {
      leve = e.Message();
    }
    EXPECT_EQ(leve, c.Exception);
    EXPECT_EQ(Fenetres.Boites, c.Boite.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Boite});
    EXPECT_EQ(Fenetres.Genres, std::vector<TypeMessageOperateur>(Fenetres.Boites.size(), c.GenreBoite));
  }
  EXPECT_FALSE(std::filesystem::exists(Dossier / "SANS"));
  EXPECT_EQ(LuParPythonDbf(test::LireFichier(bon)), "NOM:C:10:0;AGE:N:3:0;NAISS:D:8:0\nDUPONT|42|20110905\n");
}

TEST_F(MessagesDBase, AFileAnotherProcessHoldsIsRefused) {
  const std::string chemin = Ecrire("TENU.DBF", {EcrireDupont});
  EXPECT_EQ(LuParPythonDbf(test::LireFichier(chemin)), "NOM:C:10:0;AGE:N:3:0;NAISS:D:8:0\nDUPONT|42|20110905\n");
  {
    test::TDetenteurAutreProcessus detenteur([&](const std::function<void()>& tenir) {
      TFileStream tenu(chemin, fmOpenReadWrite | fmShareDenyWrite);
      tenir();
    });
    ASSERT_TRUE(detenteur.Tient());
    IPtr<TFichierDBase> f;
    EXPECT_FALSE(OuvrirFichierDBase(chemin, f));
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(Fenetres.Boites.size(), 1u);
    // A file that cannot be opened is the standard error box's.
    EXPECT_EQ(Fenetres.Genres, std::vector<TypeMessageOperateur>{TypeMessageOperateur::Erreur});
  }
  IPtr<TFichierDBase> f;
  EXPECT_TRUE(OuvrirFichierDBase(chemin, f));
}

TEST_F(MessagesDBase, WritingOverAFileKeepsThePreviousOneAsBakAndAFailedWritingLeavesBothUntouched) {
  const auto nom = [](const char* ANom) { return [=](TFichierDBase& f) { EcrireChaineDBase(f, "NOM", ANom, true); }; };
  Ecrire("X.DBF", {nom("PREMIER")});
  Ecrire("X.DBF", {nom("DEUXIEME")});
  const std::string chemin = Ecrire("X.DBF", {nom("TROISIEME")});
  const std::string troisieme = test::LireFichier(chemin), deuxieme = test::LireFichier(Dossier / "X.BAK");
  EXPECT_EQ(LuParPythonDbf(troisieme), "NOM:C:10:0;AGE:N:3:0;NAISS:D:8:0\nTROISIEME||\n");
  EXPECT_EQ(LuParPythonDbf(deuxieme), "NOM:C:10:0;AGE:N:3:0;NAISS:D:8:0\nDEUXIEME||\n");
  // An action that raises halfway: no file of that name changes, no temporary file stays.
  EXPECT_THROW(Ecrire("X.DBF", {nom("QUATRIEME"), [](TFichierDBase&) { throw EDBError("panne"); }}), EDBError);
  EXPECT_EQ(test::LireFichier(chemin), troisieme);
  EXPECT_EQ(test::LireFichier(Dossier / "X.BAK"), deuxieme);
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(Dossier.Chemin())) noms.push_back(e.path().filename());
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"X.BAK", "X.DBF"}));
}

TEST(FichierDBase, TheFieldListingNamesTheEntityAfterTheFirstUnderscore) {
  IPtr<TFichierDBase> f = Fichier1038("ZYV_CLASSE.DBF");
  IPtr<IFluxImportExport> flux = f->RemplirContenu(nullptr, Articles({EcrireDupont}), nullptr);
  EXPECT_EQ(flux->GetNom(), "ZYV_CLASSE.DBF");
  EXPECT_EQ(flux->GetFlux(), f->Flux());
  EXPECT_EQ(flux->GetDescription(),
            "CLASSE; Nom; Genre; Description\r\n"
            "; NOM; Chaîne de Caractère; Nom de l'élève\r\n"
            "; AGE; Numérique; \r\n"
            "; NAISS; Date; \r\n");
  EXPECT_EQ(LuParPythonDbf(Octets(*f)), "NOM:C:10:0;AGE:N:3:0;NAISS:D:8:0\nDUPONT|42|20110905\n");
}

// Hostile files: the 10/3/8 file with one record, damaged one way each; each is refused with its
// reason, and the reader is given exactly the damaged bytes.
TEST(FichierDBase, HostileHeadersAreRefusedWithTheirReason) {
  const std::string bon = H(Entete1038 + Descripteurs1038 + ArticleDupont + "1A");
  const auto avec = [&](size_t AOffset, const std::string& AHex) {
    std::string r = bon;
    const std::string octets = H(AHex);
    r.replace(AOffset, octets.size(), octets);
    return r;
  };
  struct Cas {
    std::string Libelle;
    std::string Octets;
    const char* Raison;
  };
  const std::vector<Cas> cas = {
      {"count of 2 for one record", avec(4, "02 00 00 00"), MsgDBNombreArticles},
      {"count of 2^31 - 1", avec(4, "FF FF FF 7F"), MsgDBNombreArticles},
      {"negative count", avec(4, "FF FF FF FF"), MsgDBNombreArticles},
      {"header length shorter than its fields", avec(8, "40 00"), MsgDBLongueurEntete},
      {"header length of 0", avec(8, "00 00"), MsgDBLongueurEntete},
      {"record length beyond the widths", avec(10, "1E 00"), MsgDBLargeursIncoherentes},
      {"record length inside the last field", avec(10, "0F 00"), MsgDBLargeursIncoherentes},
      {"record length of 0", avec(10, "00 00"), MsgDBLargeursIncoherentes},
      {"a field of width 0", avec(32 + 32 + 16, "00"), MsgDBLargeurNulle},
      {"truncated in the header", bon.substr(0, 20), MsgDBEnteteTronquee},
      {"empty", std::string(), MsgDBEnteteTronquee},
      {"truncated in a descriptor", bon.substr(0, 32 + 40), MsgDBDescripteurTronque},
      {"truncated in the record", bon.substr(0, 130 + 10), MsgDBNombreArticles},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Libelle);
    auto flux = std::make_unique<TMemoryStream>();
    flux->WriteBuffer(c.Octets.data(), static_cast<int64_t>(c.Octets.size()));
    try {
      IPtr<TFichierDBase> f(Creer<TFichierDBase>("H.DBF", std::move(flux)));
      ADD_FAILURE() << "accepted";
    } catch (const EDBError& e) {
      EXPECT_EQ(e.Message(), std::string("Le fichier H.DBF n'est pas un fichier dBase lisible : ") + c.Raison + ".");
    }
  }
  // The file without its end byte, and with more bytes after it, is read whole.
  for (const std::string& octets : {bon.substr(0, bon.size() - 1), bon + "xyz"}) {
    auto flux = std::make_unique<TMemoryStream>();
    flux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    IPtr<TFichierDBase> f(Creer<TFichierDBase>("H.DBF", std::move(flux)));
    int n = 0;
    ParcourirArticlesDBase(*f, [&](TFichierDBase&) { return ++n, false; });
    EXPECT_EQ(n, 1);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
