// The subject-class constraint routines: a constraint is a duplicate of its mirror for a symmetric kind
// only (A/B against B/A kind by kind, never a subject with itself, never across classes), with the table
// put back where it was; the search by its four values; the count; the label of each kind. The
// permutation window: nothing found and the outputs untouched while no table is attached; with one, a
// record found by course with a zero flag, its position put back; the stack of positions; one window per
// base.
#include "engine/placement/contraintes_matiere_classe.h"

#include <gtest/gtest.h>

#include <string>

#include "core/textes_traduits.h"
#include "kernel/support/xi_fixtures.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"

namespace nv::test {
namespace NV_FICHIER {

using I = TypeIncompatibiliteMatiereClasse;
using D = TypeDiagnostic;

// Two distinct subject numbers, so that exchanging them gives a different record: the mirror the
// duplicate check looks for.
constexpr uint32_t Ma = 1, Mb = 2;

class ContraintesMatiereClasse : public ::testing::Test {
 protected:
  // Creates one constraint record from the four values and returns its number, which the tests
  // compare with the table's current position.
  uint32_t Contrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, I AIncompatibilite) {
    return B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& c) {
      c.NumeroClasse = AClasse;
      c.NumeroMatiere1 = AMatiere1;
      c.NumeroMatiere2 = AMatiere2;
      c.Incompatibilite = AIncompatibilite;
    });
  }

  TBaseZyvEssai B;
};

TEST_F(ContraintesMatiereClasse, OnlyASymmetricKindBetweenTwoSubjectsHasADuplicate) {
  // Each row gives one record and says whether its mirror is added as well. AvecMiroir and
  // EnDouble are separate because a mirror alone is not enough: both succession and weekly order
  // have one here, yet neither is a duplicate, since exchanging their subjects changes the
  // meaning.
  struct Cas {
    const char* Nom;
    uint32_t Classe, Matiere1, Matiere2;
    I Incompatibilite;
    bool AvecMiroir;  // the mirror (same class and kind, subjects swapped) is in the table too
    bool EnDouble;
  };
  const Cas cas[] = {
      {"same day, both ways", 5, Ma, Mb, I::MemeJournee, true, true},
      {"same half-day, both ways", 5, Mb, Ma, I::MemeDemiJournee, true, true},
      {"two days, alone", 5, Ma, Mb, I::DeuxJours, false, false},
      {"forbidden succession, both ways", 5, Ma, Mb, I::SuccessionInterdite, true, false},
      {"weekly order, both ways", 5, Ma, Mb, I::OrdreHebdo, true, false},
      {"a subject with itself", 5, Ma, Ma, I::MemeJournee, false, false},
      {"maximum per day, both ways", 6, Ma, Mb, I::MaxHJournee, true, true},
  };
  // The whole table is filled before the first check, so each record is judged among all the
  // others and a mirror of another kind or class would show as a wrong duplicate.
  for (const Cas& c : cas) {
    Contrainte(c.Classe, c.Matiere1, c.Matiere2, c.Incompatibilite);
    if (c.AvecMiroir) Contrainte(c.Classe, c.Matiere2, c.Matiere1, c.Incompatibilite);
  }
  // Class 5 holds the same kind with Ma then Mb. A check that ignored the class would pair the two
  // and report "two days, alone" as a duplicate.
  Contrainte(7, Mb, Ma, I::DeuxJours);  // the mirror of "two days", in another class
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t n = 0;
    // The record number is looked up afresh, because the duplicate check receives only the base
    // and judges the record the table is positioned on. The assertion stops the test before a
    // number that was not found is used for positioning.
    ASSERT_TRUE(B->FContrainteMatiereClasse->Existe(c.Classe, c.Matiere1, c.Matiere2, c.Incompatibilite, n));
    B->FContrainteMatiereClasse->AccederParNumero(n);
    EXPECT_EQ(ContrainteMatiereClasseEnDouble(*B), c.EnDouble);
    EXPECT_EQ(B->FContrainteMatiereClasse->NumArticleCourant(), n) << "the table back where it was";
    EXPECT_EQ(B->FContrainteMatiereClasse->ArticleCourant().Incompatibilite, c.Incompatibilite);
  }
  // 7 rows, plus 5 mirrors (the rows with AvecMiroir true), plus the record of class 7: 13.
  EXPECT_EQ(NombreContraintesMatiereClasse(*B), 13u);
}

TEST_F(ContraintesMatiereClasse, TheSearchPositionsTheTableOnTheFourValues) {
  Contrainte(5, Ma, Mb, I::MemeJournee);
  // The record sought is the second of three, and its neighbours differ from it by the kind or by
  // the class alone. A search that skipped either value, or left the table on the first or last
  // record, could stop on the wrong one.
  const uint32_t cherchee = Contrainte(5, Ma, Mb, I::DeuxJours);
  Contrainte(6, Ma, Mb, I::DeuxJours);
  EXPECT_TRUE(ChercherContrainteMatiereClasse(*B, 5, Ma, Mb, I::DeuxJours));
  EXPECT_EQ(B->FContrainteMatiereClasse->NumArticleCourant(), cherchee);
  // The order of the subjects counts here, unlike in the duplicate check: the swapped pair is not
  // found.
  EXPECT_FALSE(ChercherContrainteMatiereClasse(*B, 5, Mb, Ma, I::DeuxJours));
  EXPECT_FALSE(ChercherContrainteMatiereClasse(*B, 4, Ma, Mb, I::DeuxJours));
  EXPECT_EQ(NombreContraintesMatiereClasse(*B), 3u);
}

// The brackets mark a text that went through the translation hook, and the key inside tells which
// one was asked for.
std::string TraductionEssai(const std::string& ACle) { return "[" + ACle + "]"; }

TEST_F(ContraintesMatiereClasse, EachKindItsLabel) {
  // The hook outlives this test, so the previous one is kept and reinstalled at the end. The loop
  // uses EXPECT, not ASSERT, so that a wrong label cannot skip that step.
  const THookTexteTraduit precedent = InstallerHookTexteTraduit(&TraductionEssai);
  struct Cas {
    I Incompatibilite;
    std::string Libelle;
  };
  // Weekly order comes without brackets: its label does not pass through the hook. The imposed
  // succession has no label and leaves the caller's string as it was.
  const Cas cas[] = {
      {I::MemeDemiJournee, "[WinContrainteMatiereClasseMemeDemiJournee]"},
      {I::MemeJournee, "[WinContrainteMatiereClasseMemeJournee]"},
      {I::DeuxJours, "[WinContrainteMatiereClasseDeuxJours]"},
      {I::SuccessionInterdite, "[WinContrainteMatiereClasseSuccInterdite]"},
      {I::MaxHDemiJournee, "[WinContrainteMatiereClasseMHDemiJour]"},
      {I::MaxHJournee, "[WinContrainteMatiereClasseMHJour]"},
      {I::OrdreHebdo, "Ordre hebdomadaire"},
      {I::Rien, "[WinContrainteMatiereClasseAucune]"},
      {I::SuccessionImposee, "avant"},
  };
  for (const Cas& c : cas) {
    // Reset for each kind; otherwise an untouched string would still hold the previous label.
    std::string libelle = "avant";
    LibelleIncompatibiliteMatiereClasse(c.Incompatibilite, libelle);
    EXPECT_EQ(libelle, c.Libelle) << static_cast<int>(c.Incompatibilite);
  }
  InstallerHookTexteTraduit(precedent);
}

// --- the permutation window ----------------------------------------------------------------------------

TEST_F(ContraintesMatiereClasse, WithoutATableTheWindowFindsNothingAndLeavesTheOutputs) {
  TFenetrePermutation& fenetre = FenetrePermutation(*B);
  EXPECT_EQ(fenetre.Fenetre(), nullptr);
  // Two different values, so that clearing, overwriting or exchanging the outputs would show.
  TypeDiagnostics d1{D::DiagVoeuCours}, d2{D::DiagOccupe};
  EXPECT_FALSE(ChercherPermutation(*B, 5, d1, d2));
  EXPECT_EQ(d1, (TypeDiagnostics{D::DiagVoeuCours}));
  EXPECT_EQ(d2, (TypeDiagnostics{D::DiagOccupe}));
  SauverPositionFenetrePermutation(*B);
  EXPECT_TRUE(fenetre.Pile().EstVide()) << "nothing saved without a table";
  RestaurerPositionFenetrePermutation(*B);
  LibererFenetrePermutation(*B);
  EXPECT_EQ(&FenetrePermutation(*B), &fenetre) << "one window per base";
  TBaseZyvEssai autre;
  EXPECT_NE(&FenetrePermutation(*autre), &fenetre);
}

TEST_F(ContraintesMatiereClasse, WithATableACourseIsFoundByItsKeyWithAZeroFlag) {
  auto* table = Creer<TXiPermutations>();
  new nv_test_xi::TIndexParChamps(*table, 1, {"NumeroCours"}, true);
  const TypeDiagnostics occupe{D::DiagOccupe}, voeu{D::DiagVoeuCours};
  // Records 1, 2 and 3 hold courses 9, 5 and 7, so the key order differs from the record order.
  // The last field is the flag: course 7 is present but carries 1.
  table->CreerArticle(TypeArticlePermutation{9, voeu, voeu, 0});
  table->CreerArticle(TypeArticlePermutation{5, occupe, voeu, 0});
  table->CreerArticle(TypeArticlePermutation{7, occupe, occupe, 1});
  TFenetrePermutation& fenetre = FenetrePermutation(*B);
  fenetre.Attacher(table);
  ASSERT_EQ(fenetre.Fenetre(), &table->ArticleCourant());
  // Record 1 is course 9, which no case searches for, so a position left on the record found would
  // be noticed.
  table->AccederParNumero(1);

  struct Cas {
    uint32_t Cours;
    bool Trouve;
  };
  // Course 5 is record 2 with flag 0. Course 7 exists but its flag rules it out, 6 falls between
  // two keys, and 10 lies beyond the last key, 9.
  for (const Cas& c : {Cas{5, true}, Cas{7, false}, Cas{6, false}, Cas{10, false}}) {
    SCOPED_TRACE(c.Cours);
    // No record holds this diagnostic, so outputs still equal to it were not written.
    TypeDiagnostics d1{D::DiagHorsGrille}, d2{D::DiagHorsGrille};
    EXPECT_EQ(ChercherPermutation(*B, c.Cours, d1, d2), c.Trouve);
    EXPECT_EQ(d1, c.Trouve ? occupe : TypeDiagnostics{D::DiagHorsGrille});
    EXPECT_EQ(d2, c.Trouve ? voeu : TypeDiagnostics{D::DiagHorsGrille});
    EXPECT_EQ(table->NumArticleCourant(), 1u) << "the position put back";
    EXPECT_EQ(table->ArticleCourant().NumeroCours, 9u);
    EXPECT_TRUE(fenetre.Pile().EstVide());
  }

  // The same position is saved twice and each restore takes one entry off: from record 3 back to
  // 1, then from record 2 back to 1.
  SauverPositionFenetrePermutation(*B);
  SauverPositionFenetrePermutation(*B);
  table->AccederParNumero(3);
  RestaurerPositionFenetrePermutation(*B);
  EXPECT_EQ(table->NumArticleCourant(), 1u);
  table->AccederParNumero(2);
  RestaurerPositionFenetrePermutation(*B);
  EXPECT_EQ(table->NumArticleCourant(), 1u);
  RestaurerPositionFenetrePermutation(*B);
  EXPECT_EQ(table->NumArticleCourant(), 1u) << "an empty stack restores nothing";

  LibererFenetrePermutation(*B);  // the table freed with the window
  EXPECT_EQ(fenetre.Fenetre(), nullptr);
  // The window object itself remains usable after the release; course 5, found earlier, is no
  // longer found because no table is attached.
  TypeDiagnostics d1, d2;
  EXPECT_FALSE(ChercherPermutation(*B, 5, d1, d2));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
