// The temporary GEP tables (the first record of a key wins, texts without case) and the GEP version of
// folders written by python3-dbf (tests/exchange/gep/ecrire_dossier_gep.py).
#include "exchange/gep/tables_temporaires_gep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "exchange/gep/support/dossiers_gep.h"

namespace nv {
namespace {

using test::EcrireDossierGEP;

// A programmes file with PRGELE gives GEP9, or GEP13 when X_TIH.DBF and a 3-character ALTCOD come
// with it. Without PRGELE, the alternances decide between GEP8 and GEP8NGM; without a programmes
// file the result is GEP7.
TEST(VersionImportGEP, LaVersionDesFichiersDUnDossier) {
  using V = TypeVersionImportGEP;
  // Without PRGELE, an ALTCOD of 2 characters gives GEP8 and one of 3 gives GEP8NGM. A missing
  // alternances file also gives GEP8NGM, but a file without ALTCOD gives GEP8. When both
  // programmes files exist X_PRG is read: F_PRG, which lacks PRGELE, would not give GEP9.
  const struct {
    const char* Cas;
    std::vector<std::string> Fichiers;
    TypeModeImportExport Mode;
    V Version;
  } cas[] = {
      {"PROSEC", {}, TypeModeImportExport::ImportPROSEC, V::PROSEC},
      {"tout récent",
       {"X_TIH.DBF", "X_PRG.DBF@PRGELE C(2)", "X_ALT.DBF@ALTCOD C(3)"},
       TypeModeImportExport::ImportGEP,
       V::GEP13},
      {"sans indemnités ni programmes", {"X_ALT.DBF@ALTCOD C(2)"}, TypeModeImportExport::ImportGEP, V::GEP7},
      {"programmes sans élèves, alternances sur 2",
       {"X_PRG.DBF@PRGMAT C(6)", "X_ALT.DBF@ALTCOD C(2)"},
       TypeModeImportExport::ImportGEP,
       V::GEP8},
      {"programmes sans élèves, alternances sur 3",
       {"x_prg.dbf@PRGMAT C(6)", "x_alt.dbf@ALTCOD C(3)"},
       TypeModeImportExport::ImportGEP,
       V::GEP8NGM},
      {"programmes sans élèves, sans alternances",
       {"X_PRG.DBF@PRGMAT C(6)"},
       TypeModeImportExport::ImportGEP,
       V::GEP8NGM},
      {"programmes F avec élèves", {"F_PRG.DBF@PRGELE C(2)"}, TypeModeImportExport::ImportGEP, V::GEP9},
      {"programmes X avant F",
       {"X_PRG.DBF@PRGELE C(2)", "F_PRG.DBF@PRGMAT C(6)"},
       TypeModeImportExport::ImportGEP,
       V::GEP9},
      {"alternances sans code",
       {"X_PRG.DBF@PRGMAT C(6)", "X_ALT.DBF@ALTLIB C(3)"},
       TypeModeImportExport::ImportGEP,
       V::GEP8},
  };
  // A new folder for each case keeps the files of one from changing the version of the next.
  for (const auto& c : cas) {
    test::DossierTemporaire dossier;
    // The PROSEC case has no files, so the script is not run and the mode alone gives the version.
    if (!c.Fichiers.empty()) {
      ASSERT_TRUE(EcrireDossierGEP(dossier.Chemin(), c.Fichiers)) << c.Cas;
    }
    EXPECT_EQ(DeterminerVersionImportGEP(dossier.Chemin(), c.Mode), c.Version) << c.Cas;
  }
}

// Creates the record in the table; whether the index took it.
template <class TTable, class TRecord>
bool Ajouter(TTable* ATable, const TRecord& ARecord) {
  // The table creates from its current article, so the record is copied there first. A key already
  // present makes the creation return false.
  ATable->ArticleCourant() = ARecord;
  return ATable->CreerArticleCourant();
}

// The records are added while the array is being initialised, before the loop. Braced lists are
// evaluated from left to right, so the first record listed really is the first created. In the
// modalités, "ab" and "AB" collide although their other texts differ, "a" and "b": that other text
// is not part of the key.
TEST(TablesTemporairesGEP, LePremierArticleDUneCleGagne) {
  TTablesTemporairesGEP tables;
  tables.Creer();
  const struct {
    const char* Table;
    std::vector<bool> Crees;
    std::vector<bool> Attendus;
  } cas[] = {
      {"professeurs",
       {Ajouter(tables.InfosProfTemp, TypeInfosProfTemp{.NumeroProfGEP = 4}),
        Ajouter(tables.InfosProfTemp, TypeInfosProfTemp{.NumeroProfGEP = 5}),
        Ajouter(tables.InfosProfTemp, TypeInfosProfTemp{.NumeroProfGEP = 4, .Numeroville = 9})},
       {true, true, false}},
      {"AHE par professeur",
       {Ajouter(tables.RelProfAHETemp, TypeRelProfAHETemp{1, 2, {}}),
        Ajouter(tables.RelProfAHETemp, TypeRelProfAHETemp{1, 3, {}}),
        Ajouter(tables.RelProfAHETemp, TypeRelProfAHETemp{1, 2, {}})},
       {true, true, false}},
      {"modalités d'affectation sans casse",
       {Ajouter(tables.ModaliteAffectationTemp,
                TypeModaliteAffectationTemp{TChaineCourte<25>("a"), TChaineCourte<6>("ab")}),
        Ajouter(tables.ModaliteAffectationTemp,
                TypeModaliteAffectationTemp{TChaineCourte<25>("b"), TChaineCourte<6>("AB")})},
       {true, false}},
      {"élèves et MEF",
       {Ajouter(tables.RelationEleveMEFTemp,
                TypeRelationEleveMEFTemp{TChaineCourte<6>("M1"), TChaineCourte<5>("A"), 1}),
        Ajouter(tables.RelationEleveMEFTemp,
                TypeRelationEleveMEFTemp{TChaineCourte<6>("M1"), TChaineCourte<5>("A"), 2}),
        Ajouter(tables.RelationEleveMEFTemp,
                TypeRelationEleveMEFTemp{TChaineCourte<6>("m1"), TChaineCourte<5>("a"), 1})},
       {true, true, false}},
  };
  for (const auto& c : cas) EXPECT_EQ(c.Crees, c.Attendus) << c.Table;
  // The third teacher, number 4 again with Numeroville 9, was refused; the 0 shows that it did not
  // overwrite the first either.
  EXPECT_EQ(tables.InfosProfTemp->Get(1).Numeroville, 0u);

  // A second creation frees the former tables; the freed tables are forgotten.
  tables.Creer();
  EXPECT_EQ(tables.InfosProfTemp->NombreArticles(), 0u);
  // Number 4 was already used before the second creation; its acceptance shows that the index was
  // renewed along with the articles.
  EXPECT_TRUE(Ajouter(tables.InfosProfTemp, TypeInfosProfTemp{.NumeroProfGEP = 4}));
  tables.Liberer();
  EXPECT_FALSE(tables.Creees());
  // The pointer itself is reset, so a table freed can be recognised by a null test.
  EXPECT_EQ(tables.RelationEleveMEFTemp, nullptr);
}

}  // namespace
}  // namespace nv
