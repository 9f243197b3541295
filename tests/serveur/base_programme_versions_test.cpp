// The server program's base given a file of an older format, built byte by byte from the stored layouts
// of its tables: the corrections after the read change what such a file could hold, the same on each
// read, and a base saved in the current version is not corrected again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/conversion_dynamique.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/net_base.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/base_programme.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/timetable/support/base_format15_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The program's base written in the version the server writes, past every boundary of the corrections.
class BaseProgrammeVersionsAnciennes : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }
  std::string Fichier() const { return Dossier() + NomFichierBaseServeur; }
  static TBaseXiZYV& Base(TBaseServeurProgramme& AProgramme) {
    return *ConversionDynamique<TBaseXiZYV>(AProgramme.NetBase()->BaseXi());
  }
  // The articles of the file's idents 1 and 2 of each table the file gave (their name, "absent" when the
  // base no longer holds them), the empty alternation's weeks and the version read.
  static std::string Dump(TBaseServeurProgramme& AProgramme) {
    TBaseXiZYV& b = Base(AProgramme);
    const TypeVersion& v = AProgramme.NetBase()->GetVersionLue();
    std::string o = "version " + std::to_string(v.NoVersion) + "." + std::to_string(v.NoSousVersion) + "." +
                    std::to_string(v.NoRelease) + "." + std::to_string(v.NoSousRelease) + "\n";
    const auto lignes = [&](const char* ATable, auto& AXi, const auto& ANom) {
      for (uint32_t ident : {1u, 2u}) {
        const uint32_t numero = AXi.IdentEnNumero(ident);
        o += std::string(ATable) + " " + std::to_string(ident) + " " +
             (numero ? "\"" + ANom(AXi.Get(numero)) + "\"" : std::string("absent")) + "\n";
      }
    };
    lignes("civilite", *b.FCivilite, [](const TypeCivilite& c) { return c.Nom; });
    lignes("discipline", *b.FDiscipline, [](const TypeDiscipline& d) { return static_cast<std::string>(d.Nom); });
    lignes("regime", *b.FRegimeEleve, [](const TypeRegimeEleve& r) { return r.LibelleLong; });
    const uint32_t vide = b.FAlternance->NumeroArticleVide();
    o += "alternance vide " + (vide ? b.FAlternance->Get(vide).DomaineAlternance.ToString() : std::string("absente")) +
         "\n";
    return o;
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 11)};
  DossierTemporaire FDossier;
};

// A 15.0.1.0 file holding what its version stood for "none" with (a civility and a discipline of empty
// name, a regime of empty long label) beside articles of the school's own, and its empty alternation
// with weeks. Read by the program's base: the three "none" articles deleted, the others kept, the empty
// alternation without a week (the dump worked out by hand); the same on the second read; once saved (in
// the current version) and given an empty civility and weeks again, the base reopened keeps them.
TEST_F(BaseProgrammeVersionsAnciennes, A15_0_1_0BaseLosesTheArticlesThatStoodForNoneOnEachReadAndNotOnceSaved) {
  TChiffrementTestInstalle chiffrement;
  std::string courant;
  {
    IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(programme->Ouvrir(Dossier()));
    programme->Fermer();
    courant = LireFichier(Fichier());
  }
  // The 15 layouts: a civility (16 bytes: ident, name of 5 wide characters), a discipline (58: ident,
  // name of 8, national discipline's ident, label of 15), a regime (114: ident, long label of 40, short
  // label of 10, code of 2), an alternation (25: ident, code of 3, numerator, frequency choice, weeks).
  const auto civilite = [](uint32_t AIdent, const std::u16string& ANom) {
    return TRecord(16).A(0, Card(AIdent)).A(4, Large(ANom)).Octets;
  };
  const auto discipline = [](uint32_t AIdent, const std::u16string& ANom, const std::u16string& ALibelle) {
    return TRecord(58).A(0, Card(AIdent)).A(4, Large(ANom)).A(26, Large(ALibelle)).Octets;
  };
  const auto regime = [](uint32_t AIdent, const std::u16string& ALibelle) {
    return TRecord(114).A(0, Card(AIdent)).A(4, Large(ALibelle)).Octets;
  };
  // Weeks 1 to 10: bits 1 to 10 of the first two bytes.
  const std::string alternanceVide = TRecord(25).A(0, Card(1)).A(17, Octets({0xFE, 0x07})).Octets;
  const std::map<std::string, TDonnee15> donnees = {
      {"CIVILITE", {"TNetCiviliteZYVAvant1600", Entete(2, 2) + civilite(1, u"") + civilite(2, u"Dr")}},
      {"DISCIPLINE",
       {"TNetDiscipline", Entete(2, 2) + discipline(1, u"", u"") + discipline(2, u"MATHS", u"MATHEMATIQUES")}},
      {"REGIMEELEVE", {"TNetRegimeZYVAvant1600", Entete(2, 2) + regime(1, u"") + regime(2, u"EXTERNE LIBRE")}},
      {"ALTERNANCE", {"TNetAlternanceZYVAvant1600", Entete(1, 1) + alternanceVide}},
  };
  const std::string ancienne = FichierFormat15(courant, Version("ZYV", 15, 0, 1, 0), donnees);
  const std::string attendu =
      "version 15.0.1.0\n"
      "civilite 1 absent\n"
      "civilite 2 \"Dr\"\n"
      "discipline 1 absent\n"
      "discipline 2 \"MATHS\"\n"
      "regime 1 absent\n"
      "regime 2 \"EXTERNE LIBRE\"\n"
      "alternance vide []\n";
  for (int lecture = 0; lecture < 2; ++lecture) {
    SCOPED_TRACE(lecture);
    EcrireFichier(Fichier(), ancienne);
    IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
    EXPECT_FALSE(programme->Ouvrir(Dossier()));
    EXPECT_EQ(Dump(*programme), attendu);
    programme->Fermer();
  }
  IPtr<TBaseServeurProgramme> programme(Creer<TBaseServeurProgramme>());
  EXPECT_FALSE(programme->Ouvrir(Dossier()));
  EXPECT_TRUE(VersionsEgales(programme->NetBase()->GetVersionLue(), Version("ZYV", 16, 0, 3, 11), 4))
      << "saved in the current version";
  TBaseXiZYV& b = Base(*programme);
  TypeCivilite c;
  b.FCivilite->InitialiserArticle(c);
  c.Ident = 1;
  b.FCivilite->CreerArticle(c);
  TypeAlternance a = b.FAlternance->Get(b.FAlternance->NumeroArticleVide());
  for (int s = 1; s <= 10; ++s) a.DomaineAlternance.Inclure(s);
  b.FAlternance->ModifierArticle(b.FAlternance->NumeroArticleVide(), a);
  programme->Fermer();
  EXPECT_FALSE(programme->Ouvrir(Dossier()));
  const std::string dump = Dump(*programme);
  EXPECT_NE(dump.find("civilite 1 \"\"\n"), std::string::npos) << dump << "not corrected again";
  EXPECT_NE(dump.find("alternance vide [1..10]\n"), std::string::npos) << dump << "not corrected again";
  programme->Fermer();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
