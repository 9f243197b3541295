// The identity card: its text byte for byte against a fixture (mark, header, no blank, entities), the
// counts of a base with their predefined articles taken off, and the reading that never raises: a
// missing count, a count that is not an integer, another root, a text that is not XML.
#include "storage/timetable/carte_identite_zyv.h"

#include <gtest/gtest.h>

#include <string>

#include "app/formateur_xml.h"
#include "core/flux.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test_carte_identite_zyv {
namespace {

using namespace ::nv::test;

// A sample card and its expected text are built separately from the same numbers, then compared in
// both directions: the card written out, and the text read back by the card's own loader and by
// the XML formatter. Damaged copies of that text show how far a reading goes before it stops, and
// a last test fills a card from a real base under a fixed clock.
TCarteIdentiteZYV Carte() {
  TCarteIdentiteZYV c;
  // Gives 1, 11, 21 up to 151, all different, so a count stored under a neighbour's element is
  // detected.
  for (size_t i = 0; i < TCarteIdentiteZYV::NombreCompteurs; ++i) c.FCompteurs[i] = static_cast<uint32_t>(i * 10 + 1);
  // The time is a fraction of a day: 10:11:12 is 36672 seconds, or about 0.42444.
  c.FDateEcriture = EncoderDate(2012, 5, 3) + (10 * 3600 + 11 * 60 + 12) / 86400.0;
  c.FNomBaseOriginal = "Lycée <A & B>";
  return c;
}

std::string Fixture() {
  std::string o = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><CARTEIDENTITEZYV>";
  // Same order as FCompteurs: the position in this list is the index of the count, so NBPROFS is
  // count 1 and NBELEVES count 7.
  const char* noms[] = {"NBMATIERES",     "NBPROFS",      "NBCLASSES", "NBPARTIES",
                        "NBGROUPES",      "NBSALLES",     "NBSITES",   "NBELEVES",
                        "NBRESPONSABLES", "NBPERSONNELS", "NBCOURS",   "NBCONSEILS",
                        "NBRENCONTRES",   "NBABSENCES",   "NBMEFS",    "NBSERVICEPREISIONNELS"};
  for (size_t i = 0; i < 16; ++i)
    o += std::string("<") + noms[i] + ">" + std::to_string(i * 10 + 1) + "</" + noms[i] + ">";
  o += "<DATEECRITURE>2012-05-03T10:11:12</DATEECRITURE>";
  o += "<NOMBASEORIGINAL>Lycée &lt;A &amp; B&gt;</NOMBASEORIGINAL></CARTEIDENTITEZYV>";
  return o;
}

TEST(CarteIdentiteZYV, TheTextByteForByteAndBack) {
  // The stream's text comes back without its mark.
  EXPECT_EQ(Carte().EnXML(), Fixture().substr(3));
  TCarteIdentiteZYV lu;
  lu.ChargerLaCarteIdentite(Fixture().substr(3));
  EXPECT_EQ(lu.FCompteurs, Carte().FCompteurs);
  // The date goes through text, so it is compared within 1e-9 day, under a tenth of a millisecond.
  EXPECT_NEAR(lu.FDateEcriture, Carte().FDateEcriture, 1e-9);
  EXPECT_EQ(lu.FNomBaseOriginal, "Lycée <A & B>");
}

TEST(CarteIdentiteZYV, TheElementsReadBackThroughTheXmlFormatter) {
  // Declared before the formatter that reads it, so it is destroyed after it. The mark is kept
  // here, unlike in the previous test.
  TStringStream flux(Fixture());
  IPtr<IFormatter> f(Creer<TFormateurXml>(true, "", false, &flux));
  TCarteIdentiteZYV lu;
  lu.DeserialiserValeur(f.get());
  EXPECT_EQ(lu.FCompteurs, Carte().FCompteurs);
  EXPECT_NEAR(lu.FDateEcriture, Carte().FDateEcriture, 1e-9);
  EXPECT_EQ(lu.FNomBaseOriginal, "Lycée <A & B>");
}

TEST(CarteIdentiteZYV, TheReadingStopsWhereItFailsAndNeverRaises) {
  const std::string tout = Fixture().substr(3);
  // Cuts one element out, tags included. The 3 covers "</" and ">": for NBPROFS the closing tag is
  // 7 + 3 = 10 characters. The element must be present in the text.
  const auto sans = [&](const std::string& AElement) {
    const size_t debut = tout.find("<" + AElement + ">");
    const size_t fin = tout.find("</" + AElement + ">") + AElement.size() + 3;
    return tout.substr(0, debut) + tout.substr(fin);
  };
  // Recognisable old values: what still reads 999 or "ancien" afterwards was not touched by the
  // reading.
  TCarteIdentiteZYV ancienne;
  ancienne.FCompteurs.fill(999);
  ancienne.FNomBaseOriginal = "ancien";

  {  // A missing count reads 0, the later ones still read.
    TCarteIdentiteZYV c = ancienne;
    c.ChargerLaCarteIdentite(sans("NBPROFS"));
    EXPECT_EQ(c.FCompteurs[1], 0u);
    EXPECT_EQ(c.FCompteurs[15], 151u);
    EXPECT_EQ(c.FNomBaseOriginal, "Lycée <A & B>");
  }
  {  // "12a": subjects and teachers filled, then nothing.
    TCarteIdentiteZYV c = ancienne;
    std::string texte = tout;
    // Both strings are replaced over 14 characters, the length of "<NBCLASSES>21<", so the closing
    // tag stays whole.
    texte.replace(texte.find("<NBCLASSES>21<"), 14, "<NBCLASSES>12a<");
    c.ChargerLaCarteIdentite(texte);
    EXPECT_EQ(c.FCompteurs[0], 1u);
    EXPECT_EQ(c.FCompteurs[1], 11u);
    EXPECT_EQ(c.FCompteurs[2], 999u);
    EXPECT_EQ(c.FNomBaseOriginal, "ancien");
  }
  {  // A date that does not parse reads 0.
    TCarteIdentiteZYV c = ancienne;
    std::string texte = tout;
    texte.replace(texte.find("2012-05-03T10:11:12"), 19, "hier");
    c.ChargerLaCarteIdentite(texte);
    EXPECT_EQ(c.FDateEcriture, 0);
  }
  // The first text is valid XML with a usable count, but under another root: its 4 must not reach
  // the card. The others are a cut tag, plain text and nothing.
  for (const std::string& texte : {std::string("<CARTE><NBMATIERES>4</NBMATIERES></CARTE>"), std::string("<CARTE"),
                                   std::string("pas du XML"), std::string()}) {
    TCarteIdentiteZYV c = ancienne;
    c.ChargerLaCarteIdentite(texte);
    EXPECT_EQ(c.FCompteurs, ancienne.FCompteurs) << texte;
    EXPECT_EQ(c.FNomBaseOriginal, "ancien");
  }
}

TEST(CarteIdentiteZYV, TheCountsOfABaseLeaveOutThePredefinedArticles) {
  TStockageZYV base({});
  // Half a day after midnight, hence the 12:00:00 expected in the text.
  TCarteIdentiteBaseZYV::InstallerHorloge([] { return EncoderDate(2024, 3, 15) + 0.5; });
  TCarteIdentiteBaseZYV carte;
  const std::string texte = carte.EcrireXML(base.BaseXi, nullptr, "base & co");
  // The clock is set on the class, not on the card, so it is taken out as soon as the text is
  // written.
  TCarteIdentiteBaseZYV::InstallerHorloge(nullptr);
  TBaseXiZYV& b = *base.BaseXi;
  // The counts are unsigned: without the comparison, an empty table minus one predefined article
  // would give 4294967295 instead of 0.
  const auto moins = [](uint32_t n, uint32_t p) { return n > p ? n - p : 0; };
  EXPECT_EQ(carte.FCompteurs[0], moins(b.FMatiere->NombreArticles(), 1));
  EXPECT_EQ(carte.FCompteurs[1], moins(b.FProfesseur->NombreArticles(), 2));
  EXPECT_EQ(carte.FCompteurs[7], b.FEleve->NombreArticles());
  EXPECT_NE(texte.find("<DATEECRITURE>2024-03-15T12:00:00</DATEECRITURE>"), std::string::npos);
  EXPECT_NE(texte.find("<NOMBASEORIGINAL>base &amp; co</NOMBASEORIGINAL>"), std::string::npos);
  TCarteIdentiteZYV lu;
  lu.ChargerLaCarteIdentite(texte);
  EXPECT_EQ(lu.FNomBaseOriginal, "base & co");
}

}  // namespace
}  // namespace nv::test_carte_identite_zyv
