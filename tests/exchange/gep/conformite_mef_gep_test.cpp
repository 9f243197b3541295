// The national MEF data the selection form reads: a subject's national subject for the class's
// establishment, a class's MEF through its national division, a relation of one election mode found with
// the relations' current article put back, a subject's election modes over every national subject linked
// to it; and a subject's lines against a class through them.
#include "exchange/gep/conformite_mef_gep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv::test {
namespace NV_FICHIER {

using M = TypeModaliteDElection;

// Builds one class and one subject in a small base, ties them to national data and reads the
// result back through a single TDonneesConformiteMEFGEP. The data is laid in two steps, because
// DonneesMEFGEPPresentes has to answer false until the first subject-MEF relation is added. The
// look-ups come next, then the conformity functions, which take the same object and the same
// class.
TEST(ConformiteMEFGEP, LesDonneesNationalesDUneClasseEtDUneMatiere) {
  TBaseZyvCourante b;
  auto matiereGEP = [&](uint32_t AEtablissement, const std::string& ACode) {
    return b.Article(*b->FMatiereGEP, [&](TypeMatiereGEP& g) {
      g.Code = TypeChaineCourte6(ACode);
      g.Matricule = TypeChaineCourte6("M" + ACode);
      g.NumeroEtablissementBase = AEtablissement;
    });
  };
  const uint32_t maths = b.Article(*b->FMatiere, [](TypeMatiere& m) { m.Code = "MA"; });
  // Both national subjects are linked to the one subject, for establishments 1 and 2; the class is
  // put in establishment 1 further down, so MatiereDeClasse has to pick `ici`.
  const uint32_t ici = matiereGEP(1, "MA"), ailleurs = matiereGEP(2, "MB");
  for (uint32_t g : {ici, ailleurs})
    b.Article(*b->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = maths;
      r.NumeroMatiereGEP = g;
    });
  const uint32_t division = b.Article(*b->FDivisionGEP, [](TypeDivisionGEP& d) { d.Nom = TypeChaineCourte16("3A"); });
  const uint32_t classe = b.Classe(), sansDivision = b.Classe();
  TypeClasse k = b->FClasse->Get(classe);
  k.NumeroDivisionGEP = division;
  k.NumeroEtablissement = 1;
  b->FClasse->ModifierArticle(classe, k);
  for (uint32_t mef : {70u, 71u})
    b.Article(*b->FRelationDivisionMEFGEP, [&](TypeRelationDivisionMEFGEP& r) {
      r.NumeroDivision = division;
      r.NumeroMEF = mef;
    });
  // Created before the relations are added, yet the answers below must include them, so relations
  // read once at construction would not do.
  TDonneesConformiteMEFGEP donnees;
  EXPECT_FALSE(DonneesMEFGEPPresentes()) << "no national subject-MEF relation yet";
  auto relation = [&](uint32_t AMatiereGEP, uint32_t AMEF, M AModalite) {
    return b.Article(*b->FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) {
      r.NumeroMatiere = AMatiereGEP;
      r.NumeroMEF = AMEF;
      r.ModaliteDElection = AModalite;
    });
  };
  relation(ici, 70, M::Obligatoire);
  // MEF 80 is not one of the class's (70 and 71), so this relation shows in the subject's modes
  // but not in the class's line.
  const uint32_t seconde = relation(ailleurs, 80, M::Facultative);
  EXPECT_TRUE(DonneesMEFGEPPresentes());

  EXPECT_EQ(donnees.MatiereDeClasse(maths, classe), ici) << "the national subject of the class's establishment";
  std::vector<uint32_t> mefs = donnees.MEFsDeClasse(classe);
  std::ranges::sort(mefs);
  EXPECT_EQ(mefs, (std::vector<uint32_t>{70, 71}));
  EXPECT_TRUE(donnees.MEFsDeClasse(sansDivision).empty());
  // Places the table on another article than the one the next look-up finds; otherwise a position
  // left moved would go unseen.
  ASSERT_TRUE(b->FRelationMatiereMEFGEP->AccederParNumero(seconde));
  EXPECT_TRUE(donnees.RelationExiste(ici, 70, M::Obligatoire));
  EXPECT_FALSE(donnees.RelationExiste(ici, 70, M::Facultative)) << "another election mode";
  EXPECT_FALSE(donnees.RelationExiste(ici, 71, M::Obligatoire));
  EXPECT_FALSE(donnees.RelationExiste(0, 70, M::Obligatoire));
  EXPECT_EQ(b->FRelationMatiereMEFGEP->NumArticleCourant(), seconde) << "the current article put back";
  std::vector<M> modalites = donnees.ModalitesDeMatiere(maths);
  // Sorted by enumerator value, so the expected list needs Obligatoire to come before Facultative
  // in the enumeration.
  std::ranges::sort(modalites);
  EXPECT_EQ(modalites, (std::vector<M>{M::Obligatoire, M::Facultative})) << "over both national subjects";

  const uint32_t classes[] = {classe};
  EXPECT_EQ(LignesMatiereConformite(donnees, maths, classes, true),
            (std::vector<TypeLigneMatiere>{{TypeConformiteMEF::cfConforme, M::Obligatoire}}));
  EXPECT_EQ(ConformiteClasseMatieres(donnees, classe, std::vector<uint32_t>{maths}), TypeConformiteMEF::cfConforme);
  // Without a division the class has no MEF to compare with, and the answer is undefined rather
  // than a fault.
  EXPECT_EQ(ConformiteClasseMatieres(donnees, sansDivision, std::vector<uint32_t>{maths}),
            TypeConformiteMEF::cfIndefinie);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
