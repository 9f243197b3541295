// The kinds of STS-Web records by their names and the schema each GEP processing reads or writes.
#include "exchange/gep/articles_sts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nv {
namespace NV_FICHIER {

TEST(ArticlesSTS, NomsDesTypesDArticle) {
  struct Cas {
    int32_t Type;
    std::string Nom;
  };
  // Both ends of the range are tried, 0 and 29, with the values just outside it: 30 and -1 give an
  // empty name, not a failure.
  for (const Cas& c : std::vector<Cas>{{0, "AR_AUCUN"},
                                       {static_cast<int32_t>(TypeArticle::AR_GRADE), "AR_GRADE"},
                                       {15, "AR_DIVISION"},
                                       {16, "AR_GROUPE"},
                                       {29, "AR_COURS"},
                                       {30, ""},
                                       {-1, ""}}) {
    SCOPED_TRACE(c.Type);
    EXPECT_EQ(GetNomTypeArticle(c.Type), c.Nom);
  }
  // The AR_GRADE row above takes its number from the enumeration and would follow any shift, so
  // the number itself is pinned here.
  EXPECT_EQ(static_cast<int32_t>(TypeArticle::AR_GRADE), 21);
  // AR_COURS must stay the last kind: 29 + 1 = 30 is the count, which makes 30 in the table above
  // the first value out of range.
  EXPECT_EQ(static_cast<int32_t>(TypeArticle::AR_COURS) + 1, NombreTypesArticle);
}

TEST(ArticlesSTS, SchemaDuTraitement) {
  using T = TypeTraitementGEP;
  using S = TypeSchemaImportExport;
  struct Cas {
    T Traitement;
    S Schema;
  };
  // The first four processings give sieSTSVersZYV and the other four, TG_Aucun among them,
  // sieZYVVersSTS. Close names do not share a schema: TG_ConstruireBase and
  // TG_ConstruireBasePROECO differ.
  for (const Cas& c : std::vector<Cas>{{T::TG_ConstruireBase, S::sieSTSVersZYV},
                                       {T::TG_ImporterBaseGEPSupplementaire, S::sieSTSVersZYV},
                                       {T::TG_EtablirCorrespondances, S::sieSTSVersZYV},
                                       {T::TG_ImporterVSEnseignants, S::sieSTSVersZYV},
                                       {T::TG_Aucun, S::sieZYVVersSTS},
                                       {T::TG_ConstruireBasePROECO, S::sieZYVVersSTS},
                                       {T::TG_ImporterEleves, S::sieZYVVersSTS},
                                       {T::TG_SynchroEleves, S::sieZYVVersSTS}}) {
    SCOPED_TRACE(static_cast<int>(c.Traitement));
    EXPECT_EQ(SchemaDuTraitement(c.Traitement), c.Schema);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
