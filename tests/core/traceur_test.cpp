// Tracers: the exact bytes of traced lines (numbering, time stamp, indentation, code page), the checked
// formatting, paragraphs, traceable objects, the default tracer and the file or memory output.
#include "core/traceur.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"

namespace nv {
namespace NV_FICHIER {

const THorodatageTrace HeureFixe{2024, 3, 5, 14, 7, 9};

std::string Sortie(const TCustomTraceur& t) {
  // varies: the tracer's stream is a memory or a file stream
  auto* memoire = dynamic_cast<TMemoryStream*>(t.Stream());
  return memoire ? std::string(memoire->Contenu()) : std::string("<pas en mémoire>");
}

TEST(Traceur, LinesAreWrittenByteExactly) {
  struct Cas {
    const char* nom;
    bool numeros = false;
    bool date = false;
    int32_t indentation = 0;
    int32_t taille = 2;
    bool actif = true;
    std::vector<std::string> textes = {};
    std::string octets = {};    // the bytes of the output (Windows-1252)
    std::string reponses = {};  // the concatenated answers (UTF-8); the bytes when empty
    int64_t lignes = 0;
  };
  const std::vector<Cas> cas = {
      {.nom = "plain", .textes = {"abc"}, .octets = "abc\r\n", .lignes = 1},
      {.nom = "numbered",
       .numeros = true,
       .textes = {"a", "b"},
       .octets = "[     1 ] a\r\n[     2 ] b\r\n",
       .lignes = 2},
      {.nom = "dated", .date = true, .textes = {"a"}, .octets = "05/03/24 14:07:09 | a\r\n", .lignes = 1},
      {.nom = "numbered, dated, indented",
       .numeros = true,
       .date = true,
       .indentation = 1,
       .textes = {"a"},
       .octets = "[     1 ] 05/03/24 14:07:09 |   a\r\n",
       .lignes = 1},
      {.nom = "two CRLF lines at level 2 size 3",
       .indentation = 2,
       .taille = 3,
       .textes = {"l1\r\nl2"},
       .octets = "      l1\r\n      l2\r\n",
       .lignes = 1},
      {.nom = "CRLF lines at level 0", .textes = {"l1\r\nl2"}, .octets = "l1\r\nl2\r\n", .lignes = 1},
      {.nom = "lone LF is not a line break",
       .indentation = 1,
       .textes = {"l1\nl2"},
       .octets = "  l1\nl2\r\n",
       .lignes = 1},
      {.nom = "accents in Windows-1252",
       .textes = {"Élève à l'été : 10 €"},
       .octets = "\xC9l\xE8ve \xE0 l'\xE9t\xE9 : 10 \x80\r\n",
       .reponses = "Élève à l'été : 10 €\r\n",
       .lignes = 1},
      {.nom = "outside the code page", .textes = {"日"}, .octets = "?\r\n", .reponses = "日\r\n", .lignes = 1},
      {.nom = "inactive", .numeros = true, .actif = false, .textes = {"abc", "def"}, .octets = "", .lignes = 0},
      {.nom = "empty text",
       .numeros = true,
       .indentation = 1,
       .textes = {"", "x"},
       .octets = "[     1 ]   x\r\n",
       .lignes = 1},
  };
  for (const Cas& c : cas) {
    UniqueObjet<TCustomTraceur> t(Creer<TCustomTraceur>());
    t->SetHorloge([] { return HeureFixe; });
    t->SetAvecNumerosDeLigne(c.numeros);
    t->SetAvecDateEtHeure(c.date);
    t->SetIndentation(c.indentation);
    t->SetTailleIndent(c.taille);
    t->SetActif(c.actif);
    std::string reponses;
    for (const std::string& texte : c.textes) reponses += t->TracerChaine(texte);
    EXPECT_EQ(Sortie(*t), c.octets) << c.nom;
    EXPECT_EQ(reponses, c.reponses.empty() ? c.octets : c.reponses) << c.nom;
    EXPECT_EQ(t->LigneCourante(), c.lignes) << c.nom;
  }
}

TEST(Traceur, IndentationAndItsSizeStayWithinTheirLimits) {
  UniqueObjet<TCustomTraceur> t(Creer<TCustomTraceur>());
  EXPECT_EQ(t->Indentation(), 0);
  EXPECT_EQ(t->TailleIndent(), 2);
  for (auto [valeur, attendu] : std::vector<std::pair<int32_t, int32_t>>{{-5, 0}, {0, 0}, {3, 3}, {-1, 0}}) {
    t->SetIndentation(valeur);
    EXPECT_EQ(t->Indentation(), attendu) << valeur;
  }
  for (auto [valeur, attendu] :
       std::vector<std::pair<int32_t, int32_t>>{{12, 8}, {0, 1}, {-3, 1}, {1, 1}, {8, 8}, {5, 5}}) {
    t->SetTailleIndent(valeur);
    EXPECT_EQ(t->TailleIndent(), attendu) << valeur;
  }
}

TEST(Traceur, FormatsAreCheckedAgainstTheirArguments) {
  struct Cas {
    const char* format;
    std::vector<TArgumentTrace> arguments;
    std::string attendu;
  };
  const std::string texte = "texte";
  const std::vector<Cas> cas = {
      {"[ %5d ] ", {7}, "[     7 ] "},
      {"%s = %d", {"x", -5}, "x = -5"},
      {"%-4s|%4s|%.2s", {texte, std::string_view("ab"), "xyz"}, "texte|  ab|xy"},
      {"%x %X %o", {-1, 255u, 8}, "ffffffff FF 10"},
      {"%u", {uint64_t{18446744073709551615u}}, "18446744073709551615"},
      {"%d", {uint64_t{18446744073709551615u}}, "18446744073709551615"},
      {"%ld %lld %hd", {int64_t{-3}, 4, 5}, "-3 4 5"},
      {"%.2f %08.3f %g", {3.14159, 2.5, 1}, "3.14 0002.500 1"},
      {"%c%c", {'o', 'k'}, "ok"},
      {"%d%%", {5}, "5%"},
      {"%d", {true}, "1"},
      {"rien", {1, 2}, "rien"},
  };
  for (const Cas& c : cas) EXPECT_EQ(FormaterTrace(c.format, c.arguments), c.attendu) << c.format;

  const std::vector<Cas> fautifs = {
      {"%d", {"x"}, ""},  {"%s", {5}, ""},      {"%d %d", {1}, ""},  {"%y", {1}, ""},
      {"abc %", {1}, ""}, {"%99999d", {1}, ""}, {"%*d", {1, 2}, ""}, {"%p", {1}, ""},
  };
  for (const Cas& c : fautifs) {
    try {
      FormaterTrace(c.format, c.arguments);
      ADD_FAILURE() << c.format;
    } catch (const EFormatTraceInvalide& e) {
      EXPECT_EQ(e.Message(), std::string("Format '") + c.format + "' incorrect ou incompatible avec l'argument");
    }
  }
}

TEST(Traceur, TracerChaineFormatsOnlyWhenGivenArguments) {
  UniqueObjet<TCustomTraceur> t(Creer<TCustomTraceur>());
  EXPECT_EQ(t->TracerChaine("%s : %d élèves", std::string("6e A"), 28), "6e A : 28 élèves\r\n");
  EXPECT_EQ(t->TracerChaine("100%"), "100%\r\n");
  EXPECT_EQ(t->TracerAttribut("Nom", "Dupré"), "Nom = Dupré\r\n");
  EXPECT_EQ(Sortie(*t), "6e A : 28 \xE9l\xE8ves\r\n100%\r\nNom = Dupr\xE9\r\n");
  EXPECT_THROW(t->TracerChaine("%d", "x"), EFormatTraceInvalide);
  EXPECT_EQ(t->LigneCourante(), 3);
}

TEST(Traceur, TheListenerReceivesEveryWrittenLine) {
  UniqueObjet<TCustomTraceur> t(Creer<TCustomTraceur>());
  std::vector<std::string> recues;
  t->SetOnTraceChangeEvent([&](TCustomTraceur* ASender, const std::string& AChaine) {
    EXPECT_EQ(ASender, t.get());
    recues.push_back(AChaine);
  });
  t->SetIndentation(1);
  t->TracerChaine("é");
  t->TracerChaine("");
  t->SetActif(false);
  t->TracerChaine("ignoré");
  EXPECT_EQ(recues, std::vector<std::string>{"  é\r\n"});
}

TEST(Traceur, ParagraphsIndentOnlyInTheTextTracer) {
  const auto tracer = [](TCustomTraceur& t) {
    std::string r = t.TracerDebutParagraphe("classe", "P");
    r += t.TracerAttribut("a", "1");
    r += t.TracerDebutParagraphe("classe", "Q");
    r += t.TracerAttribut("b", "2");
    r += t.TracerFinParagraphe("classe");
    r += t.TracerFinParagraphe("classe");
    r += t.TracerChaine("fin");
    return r;
  };
  UniqueObjet<TCustomTraceur> simple(Creer<TCustomTraceur>());
  EXPECT_EQ(tracer(*simple), "P\r\na = 1\r\nQ\r\nb = 2\r\nfin\r\n");
  UniqueObjet<TCustomTraceur> texte(Creer<TTraceurTexte>());
  EXPECT_EQ(tracer(*texte), "P\r\n  a = 1\r\n  Q\r\n    b = 2\r\nfin\r\n");
  EXPECT_EQ(Sortie(*texte), "P\r\n  a = 1\r\n  Q\r\n    b = 2\r\nfin\r\n");
  EXPECT_EQ(texte->TracerFinParagraphe("classe"), "");
  EXPECT_EQ(texte->Indentation(), 0);
}

// A traced object with two attributes and its children as elements.
class TObjetTrace : public TCustomTracable {
  NV_CLASSE(TObjetTrace, TCustomTracable)
 public:
  explicit TObjetTrace(std::string nom, bool echoue = false) : FNom(std::move(nom)), FEchoue(echoue) {}
  std::vector<TObjetTrace*> Enfants;

  std::string TracerAttributs(TCustomTraceur* ATraceur) override {
    if (FEchoue) throw std::runtime_error("attribut illisible");
    std::string r = ATraceur->TracerAttribut("nom", FNom);
    return r + ATraceur->TracerChaine("taille = %d", static_cast<int>(Enfants.size()));
  }
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override {
    std::string r;
    if (AComplet)
      for (TObjetTrace* e : Enfants) r += e->Tracer(AComplet, ATraceur);
    return r;
  }

 private:
  std::string FNom;
  bool FEchoue;
};

TEST(Tracable, AnObjectTracesItsAttributesAndElementsOneLevelDeeper) {
  UniqueObjet<TObjetTrace> racine(Creer<TObjetTrace>("racine"));
  UniqueObjet<TObjetTrace> fils(Creer<TObjetTrace>("fils"));
  UniqueObjet<TObjetTrace> muet(Creer<TObjetTrace>("muet"));
  muet->SetTraceActive(false);
  racine->Enfants = {fils.get(), muet.get()};

  struct Cas {
    const char* nom;
    bool texte;
    bool complet;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"complete", false, true,
       "TObjetTrace\r\n  nom = racine\r\n  taille = 2\r\n  TObjetTrace\r\n    nom = fils\r\n    taille = "
       "0\r\n"},
      {"attributes only", false, false, "TObjetTrace\r\n  nom = racine\r\n  taille = 2\r\n"},
      {"text tracer", true, true,
       "TObjetTrace\r\n    nom = racine\r\n    taille = 2\r\n    TObjetTrace\r\n        nom = fils\r\n"
       "        taille = 0\r\n"},
  };
  for (const Cas& c : cas) {
    UniqueObjet<TCustomTraceur> t(c.texte ? Creer<TTraceurTexte>() : Creer<TCustomTraceur>());
    EXPECT_EQ(racine->Tracer(c.complet, t.get()), c.attendu) << c.nom;
    EXPECT_EQ(Sortie(*t), c.attendu) << c.nom;
    EXPECT_EQ(t->Indentation(), 0) << c.nom;
  }
  UniqueObjet<TCustomTraceur> t(Creer<TCustomTraceur>());
  EXPECT_EQ(muet->Tracer(true, t.get()), "");
  EXPECT_EQ(Sortie(*t), "");
}

TEST(Tracable, AFailingDescendantLeavesTheIndentationAsItFoundIt) {
  UniqueObjet<TObjetTrace> objet(Creer<TObjetTrace>("x", true));
  UniqueObjet<TCustomTraceur> t(Creer<TCustomTraceur>());
  t->SetIndentation(2);
  EXPECT_THROW(objet->Tracer(true, t.get()), std::runtime_error);
  EXPECT_EQ(t->Indentation(), 2);
}

TEST(Tracable, InstancesAreTracedOnlyWhenTheyImplementTheInterface) {
  UniqueObjet<TObjetTrace> objet(Creer<TObjetTrace>("o"));
  UniqueObjet<TMemoryStream> autre(Creer<TMemoryStream>());
  EXPECT_TRUE(TCustomTracable::IsTracable(objet.get()));
  EXPECT_FALSE(TCustomTracable::IsTracable(autre.get()));
  EXPECT_FALSE(TCustomTracable::IsTracable(nullptr));
  EXPECT_TRUE(Supports<ITracable>(static_cast<IInterface*>(objet.get())));

  UniqueObjet<TCustomTraceur> t(Creer<TCustomTraceur>());
  EXPECT_EQ(TCustomTracable::TraceInstance(objet.get(), true, t.get()), "TObjetTrace\r\n  nom = o\r\n  taille = 0\r\n");
  EXPECT_EQ(TCustomTracable::TraceInstance(autre.get(), true, t.get()), "");
  EXPECT_EQ(objet->TraceDebug(), "");
}

TEST(TraceurParDefaut, ServesWhenNoTracerIsGivenAndIsFreedByTheSweep) {
  TTraceurParDefaut::Finaliser();
  UniqueObjet<TObjetTrace> objet(Creer<TObjetTrace>("o"));
  EXPECT_EQ(objet->Tracer(false, nullptr), "TObjetTrace\r\n  nom = o\r\n  taille = 0\r\n");
  TCustomTraceur* defaut = TTraceurParDefaut::Traceur();
  EXPECT_EQ(TTraceurParDefaut::Traceur(), defaut);
  EXPECT_EQ(Sortie(*defaut), "TObjetTrace\r\n  nom = o\r\n  taille = 0\r\n");
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TTraceurParDefaut::Finaliser));

  TTraceurParDefaut::Finaliser();
  EXPECT_EQ(TTraceurParDefaut::Traceur()->LigneCourante(), 0);
  EXPECT_EQ(Sortie(*TTraceurParDefaut::Traceur()), "");
}

class TraceurFichierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FTemporaire.Valide());
    FDossier = FTemporaire.Chemin();
  }

  test::DossierTemporaire FTemporaire;
  std::string FDossier;
};

TEST_F(TraceurFichierTest, AnExistingFileIsAppendedToAndANewOneCreated) {
  const std::string existant = FDossier + "/existant.log";
  std::ofstream(existant, std::ios::binary) << "avant\r\n";
  const std::string nouveau = FDossier + "/nouveau.log";
  for (const auto& [chemin, attendu] : std::vector<std::pair<std::string, std::string>>{
           {existant, "avant\r\n\xE9t\xE9\r\n"}, {nouveau, "\xE9t\xE9\r\n"}}) {
    {
      UniqueObjet<TCustomTraceur> t(Creer<TCustomTraceur>(chemin));
      // varies: the tracer's stream is a memory or a file stream
      auto* fichier = dynamic_cast<TFileStream*>(t->Stream());
      ASSERT_NE(fichier, nullptr) << chemin;
      EXPECT_EQ(fichier->ModePartage(), fmShareDenyWrite);
      t->TracerChaine("été");
    }
    EXPECT_EQ(test::LireFichier(chemin), attendu) << chemin;
  }
}

TEST_F(TraceurFichierTest, EffacerEmptiesTheFileAndKeepsCounting) {
  const std::string chemin = FDossier + "/efface.log";
  UniqueObjet<TCustomTraceur> t(Creer<TCustomTraceur>(chemin));
  t->SetAvecNumerosDeLigne(true);
  t->TracerChaine("un");
  t->Effacer();
  t->TracerChaine("deux");
  EXPECT_EQ(test::LireFichier(chemin), "[     2 ] deux\r\n");

  UniqueObjet<TCustomTraceur> memoire(Creer<TCustomTraceur>());
  memoire->TracerChaine("un");
  memoire->Effacer();
  memoire->TracerChaine("deux");
  EXPECT_EQ(Sortie(*memoire), "deux\r\n");
}

TEST_F(TraceurFichierTest, AnUnopenablePathFallsBackToMemory) {
  for (const std::string& chemin : {FDossier + "/absent/x.log", FDossier}) {
    UniqueObjet<TCustomTraceur> t(Creer<TCustomTraceur>(chemin));
    EXPECT_EQ(t->TracerChaine("ok"), "ok\r\n") << chemin;
    EXPECT_EQ(Sortie(*t), "ok\r\n") << chemin;
  }
  EXPECT_FALSE(std::filesystem::exists(FDossier + "/absent"));
}

}  // namespace NV_FICHIER
}  // namespace nv
