// The partial result of the class councils' creation over a product base whose classes are stored: one
// class failed, against bytes built from its layout (the failures are classes, written as their idents),
// read back by its class name into another base's numbers, with the councils' message.
#include <gtest/gtest.h>

#include <string>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "services/timetable/service_conseil_de_classe.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

std::vector<TNetBaseTables::TInstanciation> TablesClasses() { return {&TInstanciateurClasse::Instancier}; }

TEST(ConseilsFil, TheCreationResultTravelsWithItsClassesAndComesBackByItsClassName) {
  TStockageZYV s(TablesClasses());
  const uint32_t classe = ChargerArticle(*s.BaseXi->FClasse, 77, [](TypeClasse& c) { c.Nom = "3A"; });
  IPtr<TResultatBaseCreationConseilsTableauPartielle> resultat(Creer<TResultatBaseCreationConseilsTableauPartielle>());
  resultat->FTableXi = s.BaseXi->FClasse;
  resultat->DeclarerSucces(1);
  resultat->GererException(Exception("Article inexistant"), classe, TypeOptionOperationTableau::OOT_ContinuerSiErreur);

  // Class name, temporary flag, one child (the failure's error), the classes' table, one success, the
  // failed class as its ident, no cancellation.
  const std::string attendu = Compte("TRESULTATBASECREATIONCONSEILSTABLEAUPARTIELLE") + H("00") + Entier(1) +
                              Compte("TERREUR") + H("00") + Entier(0) + Compte("Article inexistant") +
                              Compte("CLASSE") + Entier(1) + Entier(1) + Entier(77) + Entier(0);
  ASSERT_EQ(Hex(EcrireResultat(resultat.get())), Hex(attendu));

  TStockageZYV autre(TablesClasses());
  ChargerArticle(*autre.BaseXi->FClasse, 5, [](TypeClasse& c) { c.Nom = "AUTRE"; });
  const uint32_t relue = ChargerArticle(*autre.BaseXi->FClasse, 77, [](TypeClasse& c) { c.Nom = "3A"; });
  TStringStream flux(attendu);
  IPtr<IBinaryFormatter> f = FormatterSur(flux);
  f->SetContexte(autre.NetBase->ContexteSerialisation());
  IPtr<IResultat> lu = LireResultat(f.get(), TFSComplet::ClasseFormat());
  ASSERT_TRUE(lu);
  // varies: read back from bytes, the object is of the class they name
  EXPECT_STREQ(dynamic_cast<TObject*>(lu.get())->ClassType().Nom, "TResultatBaseCreationConseilsTableauPartielle");
  EXPECT_EQ(lu->GetMessage(), "Problème de construction de conseil pour classe");
  EXPECT_EQ(NumerosEchecsDeResultat(lu), TCardinalDynArray{relue});
  EXPECT_TRUE(lu->GetEstUneErreur());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
