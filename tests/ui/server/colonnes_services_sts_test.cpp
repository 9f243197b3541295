// The STS-Web services list's columns on a skinned string list, offscreen: the five made in order with
// their names, titles, widths and the weighting's title hint, none editable, a list's former columns
// removed; their cells the list's texts of the row under the titles (hours and weighting right-aligned),
// their hints the list's; an altered weighting drawn in red, a constant one not.
#include "ui/server/colonnes_services_sts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/liste_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;
using C = TypeColonneServicesSTS;

// 3A: English 4 hours, MARTIN at 3 with an altered weighting 1.5: his row and the "<Aucun>" row of 1 hour.
struct TListeEssai {
  // Declared before M, so the base is built before the engine and destroyed after it.
  TBaseImportEssai Essai;
  TMoteurSTSEssai M{TypeTraitementGEP::TG_ConstruireBase};
  TListeEssai() {
    TBaseXiZYV& b = Essai.B();
    // A main establishment is added only when the table is empty. Its number then goes to the
    // engine and onto the teacher, division and subject records, so all of them belong to the same
    // establishment.
    if (b.FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*b.FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    const uint32_t rang = b.FEtablissementBase->NumeroPrincipal();
    M.E.SetNumeroEtablissementBase(rang);
    // The keys of these base records are repeated in the articles read below: "1001" as the
    // individual's ID, "3A" as the division's CODE and "030201" as the subject's CODE. Changing
    // one side alone breaks the pairing.
    Essai.Base.Article(*b.FProfesseurGEP, [&](TypeProfesseurGEP& p) {
      p.NumeroIndividu = "1001";
      p.Nom = "MARTIN";
      p.Prenom = "CLAIRE";
      p.NumeroEtablissementBase = rang;
    });
    Essai.Base.Article(*b.FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = "3A";
      d.NumeroEtablissementBase = rang;
    });
    Essai.Base.Article(*b.FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Matricule = "030201";
      m.LibelleLong = "ANGLAIS LV1";
      m.NumeroEtablissementBase = rang;
    });
    // Parents are read before children, because each Lire returns the number its child needs: the
    // division's number a is passed for the service, and the service's number for the teacher.
    M.Lire(A::AR_MATIERE, {{"CODE", "030201"}});
    M.Lire(A::AR_MOD_COURS, {{"CODE", "CG"}});
    M.Lire(A::AR_INDIVIDU, {{"TYPE", "epp"}, {"ID", "1001"}, {"NOM_USAGE", "MARTIN"}});
    const uint32_t a = M.Lire(A::AR_DIVISION, {{"CODE", "3A"}});
    const uint32_t service =
        M.Lire(A::AR_SERVICE, {{"CODE_MATIERE", "030201"}, {"CODE_MOD_COURS", "CG"}, {"HEURES_STRUCTURE", "4"}}, a,
               A::AR_DIVISION);
    // 3 of the service's 4 hours go to this teacher, and the hour left over becomes the "<Aucun>"
    // row.
    const uint32_t enseignant =
        M.Lire(A::AR_ENSEIGNANT, {{"TYPE", "epp"}, {"ID", "1001"}, {"HEURES_AGENT", "3"}}, service, A::AR_SERVICE);
    // exact: the engine's teachers table holds teacher records.
    auto* e = static_cast<TArticleEnseignant*>(M.T(A::AR_ENSEIGNANT)->AccederParNumero(enseignant, maTransitoire));
    // The rate and the flag are set separately on the transient article, and Modifier then writes
    // both back; its null return means no error. The article is released only after that.
    e->SetTauxPonderation(1.5);
    e->SetFlagPonderation(TypeFlagPonderation::fpAlteree);
    EXPECT_EQ(e->Modifier(nullptr), nullptr);
    e->LibererTransitoire();
  }
};

TEST(ColonnesServicesSTS, LesCinqColonnesDansLeurOrdre) {
  AssurerApplicationQt();
  // With no engine and no call to RemplirTable the table has no rows, which is what lets the loop
  // below expect empty texts and hints.
  TAffZYVServicesSTS table(nullptr);
  TZyVStringList liste;
  // A column left from an earlier use of the list: a total of 5 rather than 6 afterwards shows
  // that it was removed.
  liste.AjouterColonne(liste.CreerColonne("Ancienne", 30));
  const TColSTSDynArray colonnes = InitialiserListeServicesSTS(liste, table);
  ASSERT_EQ(liste.TotalColCount(), 5);
  const std::vector<std::string> noms = {"Prof", "Classe", "Matiere", "Duree", "Ponderation"};
  const std::vector<std::string> titres = {"Professeur", "Classe/Groupe", "Matière", "Durée", "Pond."};
  const std::vector<int32_t> largeurs = {96, 85, 100, 50, 50};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(noms[i]);
    ASSERT_NE(colonnes[i], nullptr);
    // The list looks names up from 1 while the returned array and the enumeration start at 0: i =
    // 4 is column number 5, "Ponderation".
    EXPECT_EQ(liste.GetNomColonne(static_cast<uint32_t>(i) + 1), noms[i]) << "columns numbered from 1";
    EXPECT_EQ(colonnes[i]->Colonne(), static_cast<C>(i));
    EXPECT_EQ(colonnes[i]->GetTitre(), titres[i]);
    EXPECT_EQ(colonnes[i]->Largeur, largeurs[i]);
    EXPECT_FALSE(colonnes[i]->Editable);
    EXPECT_EQ(colonnes[i]->HintCelluleTitre(), i == 4 ? "Pondération" : "");
    // The format goes in and comes back changed by GetTexte, so it starts afresh for each column.
    // DT_RIGHT is expected on indexes 3 and 4 even though there is no row to show.
    uint16_t format = DT_VCENTER;
    EXPECT_EQ(colonnes[i]->GetTexte(1, format), "") << "no row";
    EXPECT_EQ(colonnes[i]->GetHint(1), "");
    EXPECT_EQ((format & DT_RIGHT) != 0, i >= 3);
  }
}

TEST(ColonnesServicesSTS, CellulesEtBullesDesLignes) {
  AssurerApplicationQt();
  TListeEssai essai;
  TAffZYVServicesSTS table(&essai.M.E);
  table.RemplirTable();
  ASSERT_EQ(table.NombreLignes(), 2u);
  TZyVStringList liste;
  ListeSansCadreNiAscenseurs(liste);
  const TColSTSDynArray colonnes = InitialiserListeServicesSTS(liste, table);
  // Without fixed columns, grid column 0 is the teacher and 4 the weighting. The row count is the
  // two data rows plus the fixed title rows.
  liste.Modele().SetFixedCols(0);
  liste.Modele().SetRowCount(static_cast<int32_t>(table.NombreLignes()) + liste.Modele().FixedRows());
  const int32_t fixes = liste.Modele().FixedRows();
  for (size_t rang = 0; rang < table.NombreLignes(); ++rang)
    for (TColServicesSTS* c : colonnes) {
      uint16_t format = DT_VCENTER;
      // The columns take a grid row, the table a rank from 0: with one title row, rank 0 is grid
      // row 1.
      const int32_t ligne = static_cast<int32_t>(rang) + fixes;
      EXPECT_EQ(c->GetTexte(ligne, format), table.TexteCellule(c->Colonne(), table.GetLigne(rang)));
      EXPECT_EQ(c->GetHint(ligne), table.Hint(c->Colonne(), table.GetLigne(rang)));
    }
  // Sorted by teacher: "<Aucun>" first, its weighting "-  ", then MARTIN's "* 1.50" in red.
  uint16_t format = DT_VCENTER;
  EXPECT_EQ(colonnes[0]->GetTexte(fixes, format), "<Aucun>");
  EXPECT_EQ(colonnes[4]->GetTexte(fixes, format), "-  ");
  EXPECT_EQ(colonnes[4]->GetHint(fixes), HintPonderationSansEnseignantSTS);
  // The table's own answer is checked first, so that a failure in the pixel counts below points at
  // the drawing.
  ASSERT_TRUE(table.CelluleEnRouge(C::Ponderation, table.GetLigne(1)));

  // The five widths add up to 381 pixels, so a width of 460 leaves the weighting column in view
  // for the grab.
  liste.resize(460, 120);
  liste.show();
  const QImage rendu = liste.viewport()->grab().toImage();
  // Counts the strongly red pixels of a row's weighting cell, clipped to the picture so that no
  // pixel outside it is read. Pure red (255, 0, 0) counts; a pale smoothed edge such as (255, 128,
  // 128) does not.
  const auto rouges = [&](int32_t ARow) {
    const TListRect r = liste.CellRect(4, ARow);
    int n = 0;
    for (int y = r.Top; y < r.Bottom && y < rendu.height(); ++y)
      for (int x = r.Left; x < r.Right && x < rendu.width(); ++x) {
        const QColor c(rendu.pixel(x, y));
        n += c.red() > 150 && c.green() < 90 && c.blue() < 90;
      }
    return n;
  };
  EXPECT_GT(rouges(fixes + 1), 0) << "the altered weighting in red";
  // The "<Aucun>" row is the control: same column, same drawing, no red, so the red above comes
  // from the altered flag.
  EXPECT_EQ(rouges(fixes), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
