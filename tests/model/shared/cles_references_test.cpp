// Every unique key and every reference of the shared tables, as the rows of
// model/shared/support/cles_references.h give them (written from the tables' design, not from their
// declarations), checked over the shared base: the declarations hold exactly those keys and
// references (by number or by ident); a duplicate key is refused, a key differing only in letter case too, and a key
// differing in any one of its fields is accepted (unless the fields left equal hold another unique key of the table); a
// required reference refuses 0 and an unknown number, an optional one accepts 0 and refuses an unknown number; a
// referenced article cannot be deleted while it is referenced.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/shared/base_xi_drv.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_responsable.h"

namespace nv::test {
namespace NV_FICHIER {

class ClesEtReferences : public ::testing::Test {
 protected:
  // The test base installs the enciphering that new logins need.
  TBaseDrvEssai FBase;
  TFabriqueArticles FFabrique{*FBase.BaseXi};
};

TEST_F(ClesEtReferences, TheDeclarationsHoldExactlyTheKeysAndReferencesOfTheParts) {
  VerifierDeclarationsDesClesEtReferences(*FBase.BaseXi, JeuDrv());
}

TEST_F(ClesEtReferences, DuplicateKeysAreRefusedEvenInAnotherCase) { VerifierClesUniques(*FBase.BaseXi, JeuDrv()); }

TEST_F(ClesEtReferences, RequiredReferencesRefuseZeroAndUnknownNumbersOptionalOnesAcceptZero) {
  VerifierReferencesNullesEtInconnues(*FBase.BaseXi, JeuDrv());
}

TEST_F(ClesEtReferences, AReferencedArticleCannotBeDeleted) {
  VerifierArticlesReferencesNonSupprimables(*FBase.BaseXi, JeuDrv());
}

// The persons with logins: refused without each login they require (a guardian also without its
// workspace login), at creation and at modification, and accepted with them, the CAS login left out.
TEST_F(ClesEtReferences, PersonsNeedTheirRequiredLogins) {
  struct Cas {
    const char* table;
    std::vector<std::string> requis;
  };
  const Cas cas[] = {{"TXiPersonnel", {"NumeroAuthentifiant"}},
                     {"TXiInspecteurPedagogique", {"NumeroAuthentifiant"}},
                     {"TXiResponsable", {"NumeroAuthentifiant", "NumeroAuthentifiantENT"}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.table);
    FBase->Vider();
    TXiClientServeur_& table = FFabrique.Table(c.table);
    const uint32_t login = FFabrique.Creer("TXiAuthentifiant");
    TEnregistrementEssai avec = FFabrique.Nouveau(c.table);
    for (const std::string& champ : c.requis) EXPECT_EQ(avec.Nombre(champ), login) << champ;
    EXPECT_EQ(avec.Nombre("NumeroAuthentifiantCAS"), 0u);
    const uint32_t numero = table.CreerCS_(avec.Contenu());
    ASSERT_NE(numero, 0u);
    for (const std::string& champ : c.requis) {
      SCOPED_TRACE(champ);
      TEnregistrementEssai sans = FFabrique.Nouveau(c.table);
      sans.AffecterNombre(champ, 0);
      EXPECT_THROW(table.CreerCS_(sans.Contenu()), EExceptionReferencementInvalide);
      TEnregistrementEssai modifie = avec;
      modifie.AffecterNombre("Ident", *static_cast<const uint32_t*>(table.ContenuArticle_(numero)));
      modifie.AffecterNombre(champ, 0);
      EXPECT_THROW(table.ModifierCS_(numero, modifie.Contenu()), EExceptionReferencementInvalide);
      uint32_t garde = 0;  // the stored login, unchanged
      std::memcpy(&garde, static_cast<const char*>(table.ContenuArticle_(numero)) + modifie.Champ(champ)->Offset(),
                  sizeof garde);
      EXPECT_EQ(garde, login);
    }
    EXPECT_EQ(table.NombreArticles(), 1u);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
