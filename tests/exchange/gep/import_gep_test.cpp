// The first steps of the GEP import on the product imports' test base (its own local services): the
// year's weeks from the first GEP constant (37 weeks giving 36), and the alternations made from the GEP
// ones (the weekly numerator capped at the year's weeks, the weekly and fortnightly ones made when
// missing, the fortnightly of (weeks + 1) div 2, nothing made twice).
#include "exchange/gep/import_gep.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/textes_traduits.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"

namespace nv::test {
namespace NV_FICHIER {

std::string CodesAlternances(const std::string& ACle) {
  if (ACle == "ZyvDeGepAlternanceH") return "H";
  if (ACle == "ZyvDeGepAlternanceQ") return "Q";
  if (ACle == "ZyvDeGepAlternanceQ1") return "Q1";
  if (ACle == "ZyvDeGepAlternanceQ2") return "Q2";
  return {};
}

struct TTraductions {
  TTraductions() : Precedent(InstallerHookTexteTraduit(&CodesAlternances)) {}
  ~TTraductions() { InstallerHookTexteTraduit(Precedent); }
  THookTexteTraduit Precedent;
};

uint32_t Semaines(TBaseXiZYV& ABase) { return BlocParametresDeClasse<TParametresAnnee>(&ABase)->NombreSemaines(); }

TEST(ImportGEP, LesSemainesDeLaPremiereConstante) {
  struct Cas {
    std::vector<uint32_t> Constantes;  // annual weeks of the GEP constants, in order
    bool Change;
    uint32_t Semaines;
  };
  for (const Cas& c : {Cas{{37}, true, 36}, Cas{{30, 33}, true, 30}, Cas{{0, 33}, false, 0}, Cas{{}, false, 0}}) {
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    const uint32_t avant = Semaines(base);
    for (uint32_t n : c.Constantes)
      essai.Base.Article(*base.FConstanteGEP, [&](TypeConstanteGEP& k) { k.NombreSemainesAnnuelles = n; });
    ImporterConstantesGEP(base);
    EXPECT_EQ(Semaines(base), c.Change ? c.Semaines : avant) << testing::PrintToString(c.Constantes);
  }
}

TEST(ImportGEP, LesAlternancesDesAlternancesGEP) {
  TTraductions traductions;
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  essai.Base.Article(*base.FConstanteGEP, [](TypeConstanteGEP& k) { k.NombreSemainesAnnuelles = 36; });
  ImporterConstantesGEP(base);
  ASSERT_EQ(Semaines(base), 36u);
  struct TGEP {
    const char* Code;
    uint32_t Numerateur;
  };
  for (const TGEP& g : {TGEP{"H", 40}, TGEP{"Q1", 9}, TGEP{"ABC", 5}})
    essai.Base.Article(*base.FAlternanceGEP, [&](TypeAlternanceGEP& a) {
      a.Code = g.Code;
      a.Numerateur = g.Numerateur;
    });
  using O = TypeOrigineCreationAlternance;
  const auto alternances = [&] {
    std::set<std::string> texte;
    for (uint32_t n : base.FAlternance->NumerosArticles()) {
      const TypeAlternance a = base.FAlternance->Get(n);
      texte.insert(std::to_string(static_cast<int>(a.OrigineCreation)) + " " + a.Code.VersChaine() + " " +
                   std::to_string(a.Numerateur));
    }
    return texte;
  };
  const auto origine = [](O AOrigine) { return std::to_string(static_cast<int>(AOrigine)); };
  ImporterAlternancesGEP(base);
  const std::set<std::string> attendues = {origine(O::OCA_Vide) + "  0", origine(O::OCA_Pre_H) + " H 36",
                                           origine(O::OCA_Pre_Q1) + " Q1 9", origine(O::OCA_Utilisateur) + " ABC 5",
                                           origine(O::OCA_Pre_Q) + " Q 18"};
  EXPECT_EQ(alternances(), attendues);
  // The user alternation has no week; the weekly one every week.
  EXPECT_TRUE(
      base.FAlternance->Get(base.FAlternance->NumeroParCode(TypeChaineCourte3("ABC"))).DomaineAlternance.EstVide());
  // Run again, nothing more is made.
  ImporterAlternancesGEP(base);
  EXPECT_EQ(alternances(), attendues);
}

TEST(ImportGEP, LesSallesDesSallesGEPSousUnNomLibre) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  essai.Salle("S1");
  essai.Salle("S2");
  essai.Salle("ABCDEFGHIJKLMN");
  for (const char* nom : {"S1", "ABCDEFGHIJKLMNO", "LABO"})
    essai.Base.Article(*base.FSalleGEP, [&](TypeSalleGEP& s) { s.Nom = nom; });
  EXPECT_TRUE(ImporterSallesGEP(base).empty());
  std::set<std::string> extraites;
  for (uint32_t n : base.FSalle->NumerosArticles()) {
    const TypeSalle s = base.FSalle->Get(n);
    if (s.EstExtraite) extraites.insert(s.Nom + " " + base.FSalleGEP->Get(s.NumeroSalleGEP).Nom.VersChaine());
  }
  // "S1" and "S2" taken: "S3"; 15 characters cut to 14, taken, its 13th character then "2".
  EXPECT_EQ(extraites, (std::set<std::string>{"S3 S1", "ABCDEFGHIJKL2N ABCDEFGHIJKLMNO", "LABO LABO"}));
  for (uint32_t n : base.FSalleGEP->NumerosArticles()) EXPECT_TRUE(base.FSalleGEP->Get(n).Traite);
}

TEST(ImportGEP, UneSalleSansNomLibreNEstPasImporteeEtLaBoucleSArrete) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  essai.Salle("X");
  for (char c = '2'; c <= '~'; ++c) essai.Salle(std::string(1, c));
  essai.Base.Article(*base.FSalleGEP, [](TypeSalleGEP& s) { s.Nom = "X"; });
  const size_t avant = base.FSalle->NombreArticles();
  EXPECT_EQ(ImporterSallesGEP(base), std::vector<std::string>{"X"});
  EXPECT_EQ(base.FSalle->NombreArticles(), avant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
