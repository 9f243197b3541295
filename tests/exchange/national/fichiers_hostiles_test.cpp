// Hostile or unusual pupils' files through the whole BEE loading: each gives its message, no field and no
// trace line ever holds the content the file tries to smuggle in (a local file, an entity's expansion, a
// huge text), a cut file keeps exactly what precedes the cut, and other encodings read right.
#include <gtest/gtest.h>

#include <fstream>

#include "exchange/national/base_sconet.h"
#include "exchange/national/support/base_essai_xml.h"
#include "exchange/national/support/base_sconet_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Runs a table of generated pupil files through the import, one parameterised test per entry. Each
// case's function builds its text from the helpers below, the test writes it to a temporary file,
// imports it with a trace attached, then checks the trace lines before the stored pupils. The
// secret exists only in side files that some cases name, so finding it in a line or a name proves
// that the import read one of them.
const char* const Secret = "SECRET_DU_TEST_0451";

// A file of the test holding the secret, for the entities and DTDs that name it.
struct TSecrets {
  TFichierEssaiXML Texte{Secret, ".txt"};
  // Declares the entity s, whose expansion is the secret; a document using this DTD reaches it
  // through &s; alone.
  TFichierEssaiXML Dtd{std::string("<!ENTITY s \"") + Secret + "\">", ".dtd"};
};

// AAvant goes before the root element, so it can hold an XML declaration or a DOCTYPE. ANom is
// inserted unescaped: a reference such as &x; must stay live markup for the parser to meet it.
std::string Eleves(const std::string& AAvant, const std::string& ANom) {
  return AAvant + "<BEE_ELEVES><DONNEES><ELEVES><ELEVE ELEVE_ID=\"1\"><NOM>" + ANom +
         "</NOM></ELEVE></ELEVES></DONNEES></BEE_ELEVES>";
}

std::string Utf16(const std::u16string& ANom) {
  std::u16string texte =
      u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?><BEE_ELEVES><DONNEES><ELEVES><ELEVE ELEVE_ID=\"1\"><NOM>";
  texte += ANom;
  texte += u"</NOM></ELEVE></ELEVES></DONNEES></BEE_ELEVES>";
  std::string octets;
  // Low byte first, whatever the host's byte order: the leading U+FEFF becomes FF FE, which
  // announces little-endian, and U+00C9 becomes C9 00.
  for (char16_t c : texte) {
    octets += static_cast<char>(c & 0xFF);
    octets += static_cast<char>(c >> 8);
  }
  return octets;
}

struct TCasHostile {
  const char* Nom;
  // A plain function pointer, which lambdas without captures convert to; the side files arrive as
  // an argument because their paths are known only when the test runs.
  std::string (*Contenu)(const TSecrets&);
  const char* Message;  // the status line's end ("" for none)
  int32_t Eleves;       // pupils kept
  const char* PremierNom;
};

class FichiersHostiles : public ::testing::TestWithParam<TCasHostile> {};

TEST_P(FichiersHostiles, MessageEtRienDuContenu) {
  TSecrets secrets;
  TFichierEssaiXML fichier(GetParam().Contenu(secrets));
  UniqueObjet<TBaseSconetEssai> base(Creer<TBaseSconetEssai>());
  TTraceEssai trace(*base);
  base->FAvecTrace = true;
  base->FEcranPatience = IPtr<IEcranPatienceImport>(Creer<TEcranPatienceSansAffichage>());
  base->FChemins = {{"BEE_ELEVES", fichier.Chemin}};
  bool annulation = false;
  base->Importer(annulation);
  // Messages are matched on the bare file name. Without a slash, rfind gives npos, and npos + 1
  // wraps to 0, which keeps the whole path.
  const std::string nom = fichier.Chemin.substr(fichier.Chemin.rfind('/') + 1);
  const std::string message = GetParam().Message;
  // A case that expects no message counts as satisfied from the start.
  bool trouve = message.empty();
  for (const auto& ligne : trace.Lignes) {
    EXPECT_EQ(ligne.find(Secret), std::string::npos) << ligne;
    EXPECT_EQ(ligne.find("lol"), std::string::npos) << ligne;
    EXPECT_TRUE(ligne.size() < 1000u);
    if (!message.empty() && ligne == "ERREUR : " + nom + message) trouve = true;
  }
  EXPECT_TRUE(trouve) << message;
  TLectureBEE l{base.get()};
  TTable* eleves = l.Table(&TArticleDbSconetBEEEleveEleve::ClasseStatique());
  // Fatal on a mismatch, since the reads below rely on this count; rows are numbered from 1.
  ASSERT_EQ(eleves->NombreArticles(), GetParam().Eleves);
  for (int32_t i = 1; i <= eleves->NombreArticles(); ++i) {
    const std::string n = l.Texte(&TArticleDbSconetBEEEleveEleve::ClasseStatique(), i, 6);
    EXPECT_EQ(n.find(Secret), std::string::npos);
    EXPECT_EQ(n.find("lol"), std::string::npos);
    EXPECT_TRUE(n.size() < 1000u);
  }
  // With no pupil expected there is no row 1 to read.
  if (GetParam().Eleves > 0)
    EXPECT_TRUE(l.Texte(&TArticleDbSconetBEEEleveEleve::ClasseStatique(), 1, 6) == GetParam().PremierNom);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FichiersHostiles,
    ::testing::Values(
        TCasHostile{"CoupeEnPlein",
                    [](const TSecrets&) -> std::string {
                      // The cut falls inside the second NOM's closing tag: pupil 1 is complete,
                      // and pupil 2 is still expected as a row. The explicit return type is
                      // needed, as a bare literal would make the lambda return const char* and no
                      // longer fit Contenu.
                      return "<BEE_ELEVES><DONNEES><ELEVES><ELEVE ELEVE_ID=\"1\"><NOM>A</NOM></ELEVE>"
                             "<ELEVE ELEVE_ID=\"2\"><NOM>B</NO";
                    },
                    " est corrompu.", 2, "A"},
        TCasHostile{"MilliardDeRires",
                    [](const TSecrets&) {
                      std::string dtd = "<!DOCTYPE BEE_ELEVES [<!ENTITY lol \"lol\">";
                      // Each level refers ten times to the one below, level 1 to lol itself, so a
                      // full expansion of lol9 would be 10^9 copies of three characters. The pupil
                      // is expected to stay, with an empty name.
                      for (int i = 1; i <= 9; ++i) {
                        dtd += "<!ENTITY lol" + std::to_string(i) + " \"";
                        for (int j = 0; j < 10; ++j)
                          dtd += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
                        dtd += "\">";
                      }
                      return Eleves(dtd + "]>", "&lol9;");
                    },
                    "", 1, ""},
        TCasHostile{"EntiteExterne",
                    [](const TSecrets& S) {
                      return Eleves("<!DOCTYPE BEE_ELEVES [<!ENTITY x SYSTEM \"file://" + S.Texte.Chemin + "\">]>",
                                    "&x;");
                    },
                    "", 1, ""},
        TCasHostile{
            "DTDExterne",
            [](const TSecrets& S) { return Eleves("<!DOCTYPE BEE_ELEVES SYSTEM \"" + S.Dtd.Chemin + "\">", "&s;"); },
            "", 1, ""},
        TCasHostile{"TexteAuDelaDeLaLimite", [](const TSecrets&) { return Eleves("", std::string(10000001, 'x')); },
                    " est corrompu.", 1, ""},
        TCasHostile{"AutreRacine",
                    [](const TSecrets&) -> std::string {
                      // Below the root the structure is the usual one, so the root's name alone
                      // must lead to the refusal and to zero pupils.
                      return "<BEE_RESPONSABLES><DONNEES><ELEVES><ELEVE ELEVE_ID=\"1\"><NOM>A</NOM></ELEVE></ELEVES>"
                             "</DONNEES></BEE_RESPONSABLES>";
                    },
                    " n'est pas un fichier BEE_ELEVES.", 0, ""},
        TCasHostile{"UTF16", [](const TSecrets&) { return Utf16(u"\u00C9l\u00E9onore"); }, "", 1, "Éléonore"},
        TCasHostile{"ISO88591",
                    [](const TSecrets&) {
                      // E9 is one byte in ISO-8859-1 and not valid UTF-8 here, so the expected
                      // name comes out only if the declared encoding is applied.
                      return Eleves("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", std::string("Zo\xE9"));
                    },
                    "", 1, "Zoé"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace NV_FICHIER
}  // namespace nv::test
