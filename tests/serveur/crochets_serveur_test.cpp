// The server program's hooks, read as text: every `Installer...` declared in a header of src/ is called by
// the server program's own code (its entry point and the sources of every library it loads, as the build
// lists them) or named, with its reason, in the table of the hooks the server leaves alone
// (serveur/crochets_serveur.h); the table names no hook that is gone or that the server installs after
// all. A hook installed by no program (declared, its slot empty in the server) fails here.
//
// A mention of a name counts as a call when what stands before it (after its qualifiers `X::`) is not a
// type: a punctuation, an operator, `.`, `->`, or `return`; `Type Name(` and `Type Class::Name(` are its
// declarations and definitions. Comments and the texts of literals are left out.
#include "serveur/crochets_serveur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace nv::test {
namespace NV_FICHIER {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool Identifiant(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Whether the R at AR opens a raw literal: it stands alone or after an encoding prefix.
bool PrefixeBrut(std::string_view ATexte, size_t AR) {
  size_t debut = AR;
  while (debut > 0 && Identifiant(ATexte[debut - 1])) --debut;
  const std::string_view prefixe = ATexte.substr(debut, AR - debut);
  return prefixe.empty() || prefixe == "u8" || prefixe == "u" || prefixe == "U" || prefixe == "L";
}

// The code of a source without its comments; a literal keeps its quotes, not its text.
std::string SansCommentaires(std::string_view ATexte) {
  std::string code;
  size_t i = 0;
  const size_t n = ATexte.size();
  while (i < n) {
    const char c = ATexte[i];
    if (ATexte.substr(i, 2) == "//") {
      while (i < n && ATexte[i] != '\n') ++i;
    } else if (ATexte.substr(i, 2) == "/*") {
      const size_t fin = ATexte.find("*/", i + 2);
      i = fin == std::string_view::npos ? n : fin + 2;
      code += ' ';
    } else if (c == 'R' && ATexte.substr(i + 1, 1) == "\"" && PrefixeBrut(ATexte, i)) {
      // A raw literal: R"delimiter( ... )delimiter".
      const size_t ouverture = ATexte.find('(', i + 2);
      if (ouverture == std::string_view::npos) break;
      const std::string fin = ")" + std::string(ATexte.substr(i + 2, ouverture - i - 2)) + "\"";
      const size_t f = ATexte.find(fin, ouverture);
      i = f == std::string_view::npos ? n : f + fin.size();
      code += "\"\"";
    } else if (c == '"' || (c == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(ATexte[i - 1]))))) {
      // A text or a character (a quote after a digit separates digits).
      ++i;
      while (i < n && ATexte[i] != c && ATexte[i] != '\n') i += ATexte[i] == '\\' ? 2 : 1;
      ++i;
      code += c;
      code += c;
    } else {
      code += c;
      ++i;
    }
  }
  return code;
}

struct TMentions {
  std::set<std::string> Declarations;
  std::set<std::string> Appels;
};

// What stands before position AFin, its qualifiers `X::` skipped: whether it makes the name a call.
bool EstAppel(std::string_view ACode, size_t AFin) {
  size_t i = AFin;
  const auto blancs = [&] {
    while (i > 0 && std::isspace(static_cast<unsigned char>(ACode[i - 1]))) --i;
  };
  blancs();
  while (i >= 2 && ACode.substr(i - 2, 2) == "::") {
    i -= 2;
    blancs();
    while (i > 0 && Identifiant(ACode[i - 1])) --i;
    blancs();
  }
  if (i == 0) return false;
  const char avant = ACode[i - 1];
  if (Identifiant(avant)) {
    size_t debut = i;
    while (debut > 0 && Identifiant(ACode[debut - 1])) --debut;
    const std::string_view mot = ACode.substr(debut, i - debut);
    return mot == "return" || mot == "else" || mot == "do";
  }
  if (avant == '>') return i >= 2 && ACode[i - 2] == '-';                    // a template type, but a member through ->
  if (avant == '*' || avant == '&') return i >= 2 && ACode[i - 2] == avant;  // a pointer or a reference type
  return true;
}

// Every `Installer[A-Z]...(` of a source's code, as a declaration or a call.
void Relever(const std::string& ACode, TMentions& AMentions) {
  static constexpr std::string_view Prefixe = "Installer";
  for (size_t p = ACode.find(Prefixe); p != std::string::npos; p = ACode.find(Prefixe, p + 1)) {
    if (p > 0 && Identifiant(ACode[p - 1])) continue;
    size_t fin = p + Prefixe.size();
    if (fin >= ACode.size() || !std::isupper(static_cast<unsigned char>(ACode[fin]))) continue;
    while (fin < ACode.size() && Identifiant(ACode[fin])) ++fin;
    size_t suite = fin;
    while (suite < ACode.size() && std::isspace(static_cast<unsigned char>(ACode[suite]))) ++suite;
    if (suite >= ACode.size() || ACode[suite] != '(') continue;
    const std::string nom = ACode.substr(p, fin - p);
    (EstAppel(ACode, p) ? AMentions.Appels : AMentions.Declarations).insert(nom);
  }
}

TMentions ReleverTexte(std::string_view ATexte) {
  TMentions mentions;
  Relever(SansCommentaires(ATexte), mentions);
  return mentions;
}

const fs::path Racine = (fs::path(NV_RACINE_SOURCES) / "src").lexically_normal();

// The hooks declared in the headers of src/.
std::set<std::string> CrochetsDeclares() {
  TMentions mentions;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(Racine))
    if (e.is_regular_file() && e.path().extension() == ".h") Relever(SansCommentaires(Lire(e.path())), mentions);
  return mentions.Declarations;
}

// The server program's sources under src/, as the build lists them.
std::vector<fs::path> SourcesDuServeur() {
  std::vector<fs::path> sources;
  std::istringstream liste(Lire(NV_SOURCES_SERVEUR));
  for (std::string ligne; std::getline(liste, ligne);) {
    const fs::path chemin = fs::path(ligne).lexically_normal();
    const fs::path relatif = chemin.lexically_relative(Racine);
    if (!ligne.empty() && !relatif.empty() && *relatif.begin() != "..") sources.push_back(chemin);
  }
  return sources;
}

// The hooks the server program's code calls.
std::set<std::string> CrochetsAppelesParLeServeur(const std::vector<fs::path>& ASources) {
  TMentions mentions;
  for (const fs::path& source : ASources) Relever(SansCommentaires(Lire(source)), mentions);
  return mentions.Appels;
}

// The reading itself, on the forms the tree writes: what is a call, what is not.
TEST(CrochetsServeur, TheReadingTellsCallsFromDeclarations) {
  struct TCas {
    const char* Code;
    std::set<std::string> Declarations, Appels;
  };
  const TCas cas[] = {
      {"void InstallerA();", {"InstallerA"}, {}},
      {"IPtr<IX> InstallerA(int a);", {"InstallerA"}, {}},
      {"T::TF T::InstallerA(TF f) {", {"InstallerA"}, {}},
      {"  static TF InstallerA(TF f);", {"InstallerA"}, {}},
      {"const T& InstallerA();\nT* InstallerB();", {"InstallerA", "InstallerB"}, {}},
      {"int main() {\n  nv::InstallerA(&F);\n}", {}, {"InstallerA"}},
      {"const bool G = (InstallerA(), true);", {}, {"InstallerA"}},
      {"x = InstallerA(y);\nif (z) InstallerB(w);", {}, {"InstallerA", "InstallerB"}},
      {"return T::InstallerA(x);", {}, {"InstallerA"}},
      {"p->InstallerA(); o.InstallerB(); a && InstallerC();", {}, {"InstallerA", "InstallerB", "InstallerC"}},
      {"[] { T::InstallerA([](B* b) { return 1; }); }", {}, {"InstallerA"}},
      // Not a hook's name, not a mention in code.
      {"InstallerVide; Installera(); MonInstallerA(); TInstallerA x;", {}, {}},
      {"// InstallerA();\n/* InstallerB(); */ f(\"InstallerC()\", 'I', 0x00'FF, R\"(InstallerD())\");", {}, {}},
  };
  for (const TCas& c : cas) {
    const TMentions m = ReleverTexte(c.Code);
    EXPECT_EQ(m.Declarations, c.Declarations) << c.Code;
    EXPECT_EQ(m.Appels, c.Appels) << c.Code;
  }
}

TEST(CrochetsServeur, EveryHookIsInstalledByTheServerOrSaysWhyNot) {
  const std::set<std::string> declares = CrochetsDeclares();
  const std::vector<fs::path> sources = SourcesDuServeur();
  // The reading finds the tree and the program: hooks it installs, others it does not.
  ASSERT_TRUE(declares.contains("InstallerFabriqueDecalageAnneeScolaire"));
  ASSERT_TRUE(declares.contains("InstallerGestionSkinServeur"));
  ASSERT_NE(std::find(sources.begin(), sources.end(), (Racine / "programmes" / "main.cc").lexically_normal()),
            sources.end());
  ASSERT_GT(sources.size(), 500u);
  const std::set<std::string> appeles = CrochetsAppelesParLeServeur(sources);

  std::map<std::string, std::string> raisons;
  for (const TCrochetNonInstalle& c : CrochetsNonInstallesParLeServeur) {
    EXPECT_FALSE(c.Raison.empty()) << c.Nom;
    EXPECT_TRUE(raisons.emplace(std::string(c.Nom), std::string(c.Raison)).second) << c.Nom << " is named twice";
    EXPECT_TRUE(declares.contains(std::string(c.Nom))) << c.Nom << " is declared in no header of src/ any more";
    EXPECT_FALSE(appeles.contains(std::string(c.Nom)))
        << c.Nom << " is installed by the server program: its row in serveur/crochets_serveur.h is stale";
  }
  for (const std::string& crochet : declares)
    EXPECT_TRUE(appeles.contains(crochet) || raisons.contains(crochet))
        << crochet << " is installed by no code of the server program, and serveur/crochets_serveur.h "
        << "gives no reason why";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
