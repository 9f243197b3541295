// Every unique key and every reference of the shared tables, as the rows of
// model/shared/support/cles_references.h give them (written from the tables' design, not from their
// declarations), checked over the shared base: the declarations hold exactly those keys and
// references (by number or by ident); a duplicate key is refused, a key differing only in letter case too, and a key
// differing in any one of its fields is accepted (unless the fields left equal hold another unique key of the table); a
// required reference refuses 0 and an unknown number, an optional one accepts 0 and refuses an unknown number; a
// referenced article cannot be deleted while it is referenced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/shared/base_xi_drv.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/cles_references.h"

namespace nv::test {
namespace {

class ClesEtReferences : public ::testing::Test {
 protected:
  // The test base installs the enciphering that new logins need.
  TBaseDrvEssai FBase;
  TFabriqueArticles FFabrique{*FBase.BaseXi};
};

using TypeCle = std::vector<std::string>;
using TypeReference = std::tuple<std::string, std::string, bool, bool>;

// What a reference field holds to designate an article of its target: its number, or its ident.
uint32_t Designation(const TReferenceDeclaree& AReference, TXiClientServeur_& ACible, uint32_t ANumero) {
  return AReference.ParIdent ? ACible.NumeroEnIdent(ANumero) : ANumero;
}

TEST_F(ClesEtReferences, TheDeclarationsHoldExactlyTheKeysAndReferencesOfTheParts) {
  for (const std::string& classe : TablesDrv()) {
    SCOPED_TRACE(classe);
    TXiClientServeur_& table = FFabrique.Table(classe);
    std::set<TypeCle> declarees, attendues;
    for (int32_t n = 2; n <= table.NombreIndexesComparaison(); ++n) {
      TIndexComparaison_* index = table.IndexComparaison(n);
      if (!index || !index->Uniforme() || !index->UniformementUnique()) continue;
      TypeCle cle;
      for (const TInfoChamp* champ : index->ChampsCompares()) cle.push_back(champ->NomChamp());
      declarees.insert(cle);
    }
    for (const TCleUnique& cle : ClesUniquesDrv())
      if (cle.Table == classe) attendues.insert(cle.Champs);
    EXPECT_EQ(declarees, attendues);

    std::set<TypeReference> referencesDeclarees, referencesAttendues;
    for (const TReferencement* reference : table.Referencements()) {
      const auto* simple = dynamic_cast<const TReferencementSimple*>(reference);
      ASSERT_NE(simple, nullptr);
      referencesDeclarees.insert({reference->FChamp->NomChamp(), simple->FTableDest->ClassName(),
                                  reference->FNullAutorise, reference->FParIdent});
    }
    for (const TReferenceDeclaree& reference : ReferencesDrv())
      if (reference.Table == classe)
        referencesAttendues.insert({reference.Champ, reference.Cible, reference.NullAutorise, reference.ParIdent});
    EXPECT_EQ(referencesDeclarees, referencesAttendues);
  }
}

TEST_F(ClesEtReferences, DuplicateKeysAreRefusedEvenInAnotherCase) {
  for (const TCleUnique& cle : ClesUniquesDrv()) {
    SCOPED_TRACE(cle.Table);
    FBase->Vider();  // each row on empty tables
    TXiClientServeur_& table = FFabrique.Table(cle.Table);
    TEnregistrementEssai premier = FFabrique.Nouveau(cle.Table);
    const uint32_t numero = table.CreerCS_(premier.Contenu());
    ASSERT_NE(numero, 0u);
    const uint32_t nombre = table.NombreArticles();

    // Another record with the same key, its texts in the other case: refused at creation and at
    // modification, the table unchanged.
    TEnregistrementEssai autre = FFabrique.Nouveau(cle.Table, true);
    TEnregistrementEssai doublon = autre;
    for (const std::string& champ : cle.Champs) {
      doublon.CopierChamp(champ, premier);
      doublon.InverserCasse(champ);
    }
    EXPECT_EQ(table.CreerCS_(doublon.Contenu()), 0u);
    EXPECT_EQ(table.NombreArticles(), nombre);
    const uint32_t second = table.CreerCS_(autre.Contenu());
    ASSERT_NE(second, 0u);
    TEnregistrementEssai modifie = doublon;
    if (table.IndexParIdent())  // a table that keeps idents refuses a changed one first
      modifie.AffecterNombre("Ident", *static_cast<const uint32_t*>(table.ContenuArticle_(second)));
    EXPECT_THROW(table.ModifierCS_(second, modifie.Contenu()), EExceptionModificationImpossible);
    table.DetruireCS_(second);

    // The same key but one field: accepted, unless the fields left equal hold another unique key.
    for (const std::string& different : cle.Champs) {
      SCOPED_TRACE(different);
      TEnregistrementEssai proche = autre;
      for (const std::string& champ : cle.Champs)
        if (champ != different) proche.CopierChamp(champ, premier);
      const bool autreCleEgale =
          std::any_of(ClesUniquesDrv().begin(), ClesUniquesDrv().end(), [&](const TCleUnique& c) {
            return c.Table == cle.Table && c.Champs != cle.Champs &&
                   std::none_of(c.Champs.begin(), c.Champs.end(), [&](const std::string& champ) {
                     return champ == different ||
                            std::find(cle.Champs.begin(), cle.Champs.end(), champ) == cle.Champs.end();
                   });
          });
      const uint32_t accepte = table.CreerCS_(proche.Contenu());
      EXPECT_EQ(accepte != 0, !autreCleEgale);
      if (accepte != 0) table.DetruireCS_(accepte);
    }
  }
}

TEST_F(ClesEtReferences, RequiredReferencesRefuseZeroAndUnknownNumbersOptionalOnesAcceptZero) {
  for (const TReferenceDeclaree& reference : ReferencesDrv()) {
    SCOPED_TRACE(reference.Table + "." + reference.Champ);
    FBase->Vider();  // each row on empty tables
    TXiClientServeur_& table = FFabrique.Table(reference.Table);
    TXiClientServeur_& cible = FFabrique.Table(reference.Cible);

    TEnregistrementEssai nul = FFabrique.Nouveau(reference.Table);
    nul.AffecterNombre(reference.Champ, 0);
    if (reference.NullAutorise) {
      const uint32_t numero = table.CreerCS_(nul.Contenu());
      EXPECT_NE(numero, 0u);
      if (numero != 0) table.DetruireCS_(numero);
    } else {
      EXPECT_THROW(table.CreerCS_(nul.Contenu()), EExceptionReferencementInvalide);
    }

    TEnregistrementEssai inconnu = FFabrique.Nouveau(reference.Table);
    inconnu.AffecterNombre(reference.Champ, (reference.ParIdent ? cible.CompteurIdent() : cible.NumeroMax()) + 7);
    const uint32_t avant = table.NombreArticles();
    EXPECT_THROW(table.CreerCS_(inconnu.Contenu()), EExceptionReferencementInvalide);
    EXPECT_EQ(table.NombreArticles(), avant);
  }
}

TEST_F(ClesEtReferences, AReferencedArticleCannotBeDeleted) {
  for (const TReferenceDeclaree& reference : ReferencesDrv()) {
    SCOPED_TRACE(reference.Table + "." + reference.Champ);
    FBase->Vider();  // each row on empty tables
    TXiClientServeur_& table = FFabrique.Table(reference.Table);
    TXiClientServeur_& cible = FFabrique.Table(reference.Cible);
    const uint32_t reference_ = FFabrique.Creer(reference.Cible);
    TEnregistrementEssai enregistrement = FFabrique.Nouveau(reference.Table);
    enregistrement.AffecterNombre(reference.Champ, Designation(reference, cible, reference_));
    const uint32_t numero = table.CreerCS_(enregistrement.Contenu());
    ASSERT_NE(numero, 0u);

    EXPECT_THROW(cible.DetruireCS_(reference_), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(cible.Existe(reference_));
    table.DetruireCS_(numero);
    EXPECT_NO_THROW(cible.DetruireCS_(reference_));
    EXPECT_FALSE(cible.Existe(reference_));
  }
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

}  // namespace
}  // namespace nv::test
