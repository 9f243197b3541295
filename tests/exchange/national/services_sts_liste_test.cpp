// The services list of an STS-Web export over the engine's records and the base's GEP records: a service of
// 4 hours with a teacher of 3 gives his row and a row "<Aucun>" of the hour left, its weighting shown
// "-  "; a service without teacher one "<Aucun>" row of its hours; the teacher filter "<Aucun>" keeps the
// rows without teacher, the class filter those of a group's divisions; the sort column first, then the
// whole chain.
#include "exchange/national/services_sts_liste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/outil_duree.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_professeur_gep.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;
using C = TypeColonneServicesSTS;

struct TServicesEssai {
  TBaseImportEssai Essai;
  TMoteurSTSEssai M{TypeTraitementGEP::TG_ConstruireBase};
  uint32_t Rang = 0, Prof = 0, DivA = 0, DivB = 0;
  TServicesEssai() {
    if (B().FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*B().FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    Rang = B().FEtablissementBase->NumeroPrincipal();
    M.E.SetNumeroEtablissementBase(Rang);
    Prof = Essai.Base.Article(*B().FProfesseurGEP, [&](TypeProfesseurGEP& p) {
      p.NumeroIndividu = "1001";
      p.Nom = "MARTIN";
      p.Prenom = "CLAIRE";
      p.NumeroEtablissementBase = Rang;
    });
    const auto division = [&](const char* ANom) {
      return Essai.Base.Article(*B().FDivisionGEP, [&](TypeDivisionGEP& d) {
        d.Nom = ANom;
        d.NumeroEtablissementBase = Rang;
      });
    };
    DivA = division("3A");
    DivB = division("3B");
    Essai.Base.Article(*B().FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Matricule = "030201";
      m.LibelleLong = "ANGLAIS LV1";
      m.NumeroEtablissementBase = Rang;
    });
    M.Lire(A::AR_MATIERE, {{"CODE", "030201"}});
    M.Lire(A::AR_MOD_COURS, {{"CODE", "CG"}});
    M.Lire(A::AR_INDIVIDU, {{"TYPE", "epp"}, {"ID", "1001"}, {"NOM_USAGE", "MARTIN"}});
    const uint32_t a = M.Lire(A::AR_DIVISION, {{"CODE", "3A"}});
    M.Lire(A::AR_DIVISION, {{"CODE", "3B"}});
    // 3A: English 4 hours, a teacher at 3.
    const uint32_t service =
        M.Lire(A::AR_SERVICE, {{"CODE_MATIERE", "030201"}, {"CODE_MOD_COURS", "CG"}, {"HEURES_STRUCTURE", "4"}}, a,
               A::AR_DIVISION);
    const uint32_t enseignant =
        M.Lire(A::AR_ENSEIGNANT, {{"TYPE", "epp"}, {"ID", "1001"}, {"HEURES_AGENT", "3"}}, service, A::AR_SERVICE);
    EXPECT_NE(enseignant, AucunArticle);
    // His rate as the export's filling leaves it: the nearest to the average of different rates.
    // exact: the engine's teachers table holds teacher records.
    auto* e = static_cast<TArticleEnseignant*>(M.T(A::AR_ENSEIGNANT)->AccederParNumero(enseignant, maTransitoire));
    e->SetTauxPonderation(1.5);
    e->SetFlagPonderation(TypeFlagPonderation::fpAlteree);
    EXPECT_EQ(e->Modifier(nullptr), nullptr);
    e->LibererTransitoire();
    // The group LV2 of 3B: English 2 hours, nobody.
    const uint32_t g = M.Lire(A::AR_GROUPE, {{"CODE", "LV2"}});
    M.Lire(A::AR_DIVISION_APPARTENANCE, {{"CODE", "3B"}}, g, A::AR_GROUPE);
    M.Lire(A::AR_SERVICE, {{"CODE_MATIERE", "030201"}, {"CODE_MOD_COURS", "CG"}, {"HEURES_STRUCTURE", "2"}}, g,
           A::AR_GROUPE);
  }
  TBaseXiZYV& B() { return Essai.B(); }
};

std::vector<std::string> Affiche(const TAffZYVServicesSTS& AListe) {
  std::vector<std::string> lignes;
  for (size_t k = 0; k < AListe.NombreLignes(); ++k) {
    const TypeArticleServiceSTS& l = AListe.GetLigne(k);
    std::string ligne;
    for (C c : {C::Prof, C::Classe, C::Matiere, C::Duree, C::Ponderation}) ligne += AListe.TexteCellule(c, l) + "|";
    lignes.push_back(ligne);
  }
  return lignes;
}

TEST(ServicesSTSListe, LignesFiltresEtTris) {
  TServicesEssai e;
  TAffZYVServicesSTS liste(&e.M.E);
  liste.RemplirTable();
  ASSERT_EQ(liste.Lignes().size(), 3u);
  const std::string h3 = TOutilDuree::DureeEnChaine(TypeDuree::CreerDepuisEntier(3, TypeDuree::UnitesHeures));
  const std::string h1 = TOutilDuree::DureeEnChaine(TypeDuree::CreerDepuisEntier(1, TypeDuree::UnitesHeures));
  const std::string h2 = TOutilDuree::DureeEnChaine(TypeDuree::CreerDepuisEntier(2, TypeDuree::UnitesHeures));
  // By teacher: "<Aucun>" before "MARTIN C.", the two "<Aucun>" rows by structure in the locale's order.
  EXPECT_EQ(Affiche(liste), (std::vector<std::string>{"<Aucun>|[LV2]|ANGLAIS LV1|" + h2 + "|-  |",
                                                      "<Aucun>|3A|ANGLAIS LV1|" + h1 + "|-  |",
                                                      "MARTIN C.|3A|ANGLAIS LV1|" + h3 + "|* 1.50|"}));
  EXPECT_TRUE(liste.CelluleEnRouge(C::Ponderation, liste.GetLigne(2)));
  EXPECT_FALSE(liste.CelluleEnRouge(C::Ponderation, liste.GetLigne(0)));
  EXPECT_EQ(liste.Hint(C::Ponderation, liste.GetLigne(0)), HintPonderationSansEnseignantSTS);
  // By hours.
  liste.SetColonneTri(3);
  EXPECT_EQ(liste.GetLigne(0).Duree, TypeDuree::CreerDepuisEntier(1, TypeDuree::UnitesHeures));
  EXPECT_EQ(liste.GetLigne(2).NoProfGEP, e.Prof);
  // The rows without teacher; then those concerning 3B's pupils.
  liste.SetFiltreProf(0);
  EXPECT_EQ(liste.NombreLignes(), 2u);
  liste.SetFiltreProf(FiltreServicesSTSTous);
  liste.SetFiltreClasse(e.DivB);
  ASSERT_EQ(liste.NombreLignes(), 1u);
  EXPECT_EQ(liste.GetLigne(0).NomStructure, "[LV2]");
  EXPECT_EQ(liste.Hint(C::Classe, liste.GetLigne(0)), "Elèves issus de 3B");
  EXPECT_EQ(liste.Hint(C::Prof, liste.GetLigne(0)), HintAucunEnseignantSTS);
  const std::vector<std::pair<std::string, uint32_t>> profs = liste.RemplirListeProfs();
  EXPECT_EQ(profs, (std::vector<std::pair<std::string, uint32_t>>{
                       {"<Tous>", FiltreServicesSTSTous}, {"<Aucun>", 0}, {"MARTIN C.", e.Prof}}));
  EXPECT_EQ(liste.RemplirListeClasses(), (std::vector<std::pair<std::string, uint32_t>>{
                                             {"<Toutes>", FiltreServicesSTSTous}, {"3A", e.DivA}, {"3B", e.DivB}}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
