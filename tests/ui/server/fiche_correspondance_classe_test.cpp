// The class correspondence form offscreen on a fixture base: its rows and cells from the table, the
// chooser's answers (create, ignore, match with the national name) applied to the row, the kept name
// toggled by its column's edit, and Annuler closing without a change.
#include "ui/server/fiche_correspondance_classe.h"

#include <gtest/gtest.h>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(FicheCorrespondanceClasse, LesChoixDuSelecteurEtAnnuler) {
  AssurerApplicationQt();
  TBaseZyvCourante b;
  const uint32_t d5a = b.Article(*b->FDivisionGEP, [](TypeDivisionGEP& d) { d.Nom = "5A"; });
  b.Article(*b->FDivisionGEP, [](TypeDivisionGEP& d) { d.Nom = "5B"; });
  const uint32_t c5a = b.Article(*b->FClasse, [](TypeClasse& c) { c.Nom = "5A"; });
  const uint32_t autre = b.Article(*b->FClasse, [](TypeClasse& c) { c.Nom = "CINQ-B"; });
  TFicheCorrespondanceClasse fiche(*b.operator->());
  EXPECT_EQ(fiche.ListeClasses->Liste().Modele().RowCount(), 4);
  EXPECT_EQ(fiche.Table().TexteCellule(1, "ColNomZyV"), "5A");
  EXPECT_EQ(fiche.Table().TexteCellule(2, "ColNomZyV"), "");
  TModeCorrespondance mode;
  mode.RadioButtonCreerClick();
  fiche.AppliquerChoixClasse(2, mode, std::nullopt);
  EXPECT_EQ(fiche.Table().TexteCellule(2, "ColNomChoisi"), "5B");
  mode.RadioButtonCorrespondanceClick();
  mode.NomGEP = true;
  fiche.AppliquerChoixClasse(2, mode, autre);
  EXPECT_EQ(fiche.Table().TexteCellule(2, "ColNomZyV"), "CINQ-B");
  EXPECT_EQ(fiche.Table().TexteCellule(2, "ColNomChoisi"), "5B");
  EXPECT_EQ(fiche.Table().GetLigneSelection(), 2u);
  // Matching without a class chosen changes nothing.
  fiche.AppliquerChoixClasse(1, mode, std::nullopt);
  EXPECT_EQ(fiche.Table().LigneDeDivision(d5a)->NumeroClasseZYV, c5a);
  mode.RadioButtonIgnorerClick();
  fiche.AppliquerChoixClasse(1, mode, std::nullopt);
  EXPECT_EQ(fiche.Table().TexteCellule(1, "ColNomZyV"), "");
  fiche.show();
  fiche.BtnAnnuler->click();
  EXPECT_EQ(fiche.result(), 2);
  TypeClasse c;
  ASSERT_TRUE(b->FClasse->TryGet(autre, c));
  EXPECT_EQ(c.NumeroDivisionGEP, 0u) << "Annuler changes nothing";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
