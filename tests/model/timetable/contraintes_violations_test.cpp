// The subject constraints of classes (the kinds that exclude each other, mirrors of symmetric kinds)
// and the constraint violations: identities compared as raw bytes, the five readings of a quantity, and
// the courses taking part in a violation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv::test {
namespace NV_FICHIER {

using I = TypeIncompatibiliteMatiereClasse;
using G = TypeGenreRessource;

// The relation is symmetric among the first eight kinds, but not for Rien: a new MemeJournee
// excludes an existing Rien, while a new Rien excludes nothing. The order of the two arguments
// therefore matters. No kind excludes itself, as the dots on the diagonal show.
TEST(IncompatibilitesExclusives, TheWholeRelation) {
  // Rows: the new kind; columns: the existing kind, both in the enumeration's order.
  const char* const matrice[] = {
      ".XXXX...X",  // MemeDemiJournee
      "X.XXXX..X",  // MemeJournee
      "XX.XXX.XX",  // DeuxJours
      "XXX.....X",  // SuccessionInterdite
      "XXX.....X",  // MaxHDemiJournee
      ".XX.....X",  // MaxHJournee
      ".......X.",  // OrdreHebdo
      "..X...X..",  // SuccessionImposee
      ".........",  // Rien
  };
  // The indexes are cast straight to the enumeration, so its nine kinds must keep the values 0 to
  // 8 in the order of the rows. For n = 0 and e = 5 the cell is a dot: MemeDemiJournee may join an
  // existing MaxHJournee.
  for (int n = 0; n < 9; ++n)
    for (int e = 0; e < 9; ++e) {
      SCOPED_TRACE(std::to_string(n) + " / " + std::to_string(e));
      EXPECT_EQ(IncompatibilitesExclusives(static_cast<I>(n), static_cast<I>(e)), matrice[n][e] == 'X');
    }
}

// Fixture shared with the violation tests, which derive from it. It offers two ways to make a
// constraint: stored in the table, or as a bare record that serves as a question.
class ContraintesMatieres : public ::testing::Test {
 protected:
  ContraintesMatieres() : F(*B.BaseXi, JeuZYV()) {}

  // Stores a constraint and returns its number, or 0 when the same class, ordered subjects and
  // kind are already there. Different kinds on one pair are accepted here, even those that exclude
  // each other: the table does not apply that relation on creation.
  uint32_t Contrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, I AIncompatibilite) {
    TypeContrainteMatiereClasse c;
    B->FContrainteMatiereClasse->InitialiserArticle(c);
    c.NumeroClasse = AClasse;
    c.NumeroMatiere1 = AMatiere1;
    c.NumeroMatiere2 = AMatiere2;
    c.Incompatibilite = AIncompatibilite;
    return B->FContrainteMatiereClasse->CreerCS(c);
  }
  // Builds the record without storing it, so a search for its mirror cannot find the record
  // itself.
  static TypeContrainteMatiereClasse Record(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, I AKind) {
    TypeContrainteMatiereClasse c{};
    c.NumeroClasse = AClasse;
    c.NumeroMatiere1 = AMatiere1;
    c.NumeroMatiere2 = AMatiere2;
    c.Incompatibilite = AKind;
    return c;
  }

  // B is declared before F because the factory is built over the base; the order of declaration is
  // the order of construction.
  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles F;
};

TEST_F(ContraintesMatieres, TheMirrorOfASymmetricConstraint) {
  const uint32_t c5 = F.Creer("TXiClasse"), c6 = F.Creer("TXiClasse");
  const uint32_t m1 = F.Creer("TXiMatiere"), m2 = F.Creer("TXiMatiere"), m3 = F.Creer("TXiMatiere");
  const uint32_t journee = Contrainte(c5, m1, m2, I::MemeJournee);
  // An oriented constraint is stored on the same pair, so that the row for the oriented kind fails
  // because of its kind and not because there is nothing to find.
  ASSERT_NE(Contrainte(c5, m1, m2, I::OrdreHebdo), 0u);
  // With the same subject twice, swapping gives the same constraint back; it must not be reported
  // as its own mirror.
  ASSERT_NE(Contrainte(c5, m3, m3, I::MemeJournee), 0u);
  struct TCas {
    const char* Nom;
    TypeContrainteMatiereClasse Contrainte;
    // The number of the mirror expected, with 0 for none; the expected answer of the search is
    // derived from it.
    uint32_t Miroir;
  };
  const TCas cas[] = {
      {"symmetric kind, subjects swapped", Record(c5, m2, m1, I::MemeJournee), journee},
      {"oriented kind", Record(c5, m2, m1, I::OrdreHebdo), 0},
      {"same subject twice", Record(c5, m3, m3, I::MemeJournee), 0},
      {"other class", Record(c6, m2, m1, I::MemeJournee), 0},
      {"other kind", Record(c5, m2, m1, I::MemeDemiJournee), 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The starting value 99 shows that a failed search resets the output to 0.
    uint32_t numero = 99;
    EXPECT_EQ(B->FContrainteMatiereClasse->ContrainteSymetriqueExiste(c.Contrainte, numero), c.Miroir != 0);
    EXPECT_EQ(numero, c.Miroir);
  }
  uint32_t numero = 0;
  EXPECT_TRUE(B->FContrainteMatiereClasse->Existe(c5, m1, m2, I::MemeJournee, numero));
  EXPECT_EQ(numero, journee);
  // Existe takes the subjects in the given order, unlike the search for a mirror. This check has
  // to come before the swapped constraint is stored below, after which the answer would be true.
  EXPECT_FALSE(B->FContrainteMatiereClasse->Existe(c5, m2, m1, I::MemeJournee));
  // The mirror of a symmetric constraint is another key; the same key is refused.
  EXPECT_NE(Contrainte(c5, m2, m1, I::MemeJournee), 0u);
  EXPECT_EQ(Contrainte(c5, m1, m2, I::MemeJournee), 0u);
}

TEST_F(ContraintesMatieres, DefaultsLookUpsByClassAndSubject) {
  TypeContrainteMatiereClasse c;
  B->FContrainteMatiereClasse->InitialiserArticle(c);
  // Rien is the starting kind, so a new record sets no constraint until a kind is chosen.
  EXPECT_EQ(c.Incompatibilite, I::Rien);
  EXPECT_EQ(c.GenreSuccessionImposee, TypeGenreSuccessionImposee::gsiAucune);
  EXPECT_EQ(c.MaxHeures, 0u);
  EXPECT_EQ(c.NumeroClasse, 0u);

  const uint32_t classe = F.Creer("TXiClasse");
  const uint32_t m1 = F.Creer("TXiMatiere"), m2 = F.Creer("TXiMatiere"), m4 = F.Creer("TXiMatiere");
  // The class is an optional reference: 0 is accepted and the constraint is stored without a
  // class.
  const uint32_t a = Contrainte(0, m1, m2, I::MaxHJournee);  // no class
  ASSERT_NE(a, 0u);
  const uint32_t b = Contrainte(classe, m2, m4, I::DeuxJours);
  const uint32_t c22 = Contrainte(classe, m2, m2, I::MaxHDemiJournee);
  const uint32_t d = Contrainte(classe, m1, m2, I::SuccessionInterdite);
  // The subject is looked for in both positions, and c22, which names m2 twice, must appear once.
  EXPECT_EQ(B->FContrainteMatiereClasse->NumerosArticlesDeMatiereNumero(m2), (TCardinalDynArray{a, b, c22, d}));
  EXPECT_EQ(B->FContrainteMatiereClasse->NumerosArticlesDeMatiereNumero(m4), (TCardinalDynArray{b}));
  // This pair look-up crosses classes: it returns the constraint without a class along with that
  // of classe.
  EXPECT_EQ(B->FContrainteMatiereClasse->NumerosArticlesDeMatiere1et2(m1, m2), (TCardinalDynArray{a, d}));
  // Within a class the order follows the first subject, then the second: (m1, m2), (m2, m2), (m2,
  // m4). This is the reverse of creation, and the constraint without a class is left out.
  EXPECT_EQ(B->FContrainteMatiereClasse->NumerosArticlesDeClasseNumero(classe), (TCardinalDynArray{d, c22, b}));
  // Just the second position counts here, so b, where m2 is the first subject, is missing.
  EXPECT_EQ(B->FContrainteMatiereClasse->NumerosArticlesDeMatiere2Numero(m2), (TCardinalDynArray{a, c22, d}));
}

// --- Violations ---

TypeIdentiteViolation Identite(G AGenre, uint32_t ARessource, TypeDiagnostic ADiagnostic,
                               TypePlageViolation APlage = TypePlageViolation::pvJournee, uint32_t AContrainte = 0) {
  // The two days are fixed, so identities made here differ by nothing but the arguments. Two calls
  // with equal arguments must give the same key.
  TypeIdentiteViolation i;
  i.FGenreRessource = AGenre;
  i.FNumeroRessource = ARessource;
  i.FPremierJour = 1;
  i.FDernierJour = 2;
  i.FPlage = APlage;
  i.FDiagnostic = ADiagnostic;
  i.FNumeroContrainteMatiere = AContrainte;
  return i;
}

TEST(IdentiteViolation, ComparedAsRawBytesFromAZeroImage) {
  const uint8_t zeros[sizeof(TypeIdentiteViolation)] = {};
  // The comparison reads the object's bytes, so a default object has to be zero throughout, any
  // padding included; stray bytes there would make two equal identities differ.
  const TypeIdentiteViolation vide;
  EXPECT_EQ(std::memcmp(&vide, zeros, sizeof zeros), 0);
  const TComparateur_ comparer = InfoType<TypeIdentiteViolation>()->Comparateur;
  // The comparer is taken from the type's registered information, as generic code would get it,
  // and the test stops here if another function is registered.
  ASSERT_EQ(comparer, &TComparerIdentiteViolation::ComparerIdentitesViolations);
  const TypeIdentiteViolation a = Identite(G::Classe, 3, TypeDiagnostic::DiagOccupe);
  TypeIdentiteViolation b = a;
  EXPECT_EQ(comparer(&a, &b), 0);
  b.FPlage = TypePlageViolation::pvMatin;
  EXPECT_NE(comparer(&a, &b), 0);
  // Swapping the operands must flip the sign, or a sorted container using this comparer would lose
  // its order.
  EXPECT_EQ(comparer(&a, &b), -comparer(&b, &a));
  // The first differing byte decides, unsigned: resource 255 (low byte 0xFF) sorts after resource 256
  // (low byte 0x00), unlike their values.
  TypeIdentiteViolation bas = a, haut = a;
  // In memory 255 starts with the bytes FF 00 and 256 with 00 01. The first pair, FF against 00,
  // already decides.
  bas.FNumeroRessource = 0xFF;
  haut.FNumeroRessource = 0x100;
  EXPECT_GT(comparer(&bas, &haut), 0);
}

TEST(QuantiteViolation, FiveReadingsOfOneBlock) {
  TypeQuantiteViolation q;
  // The readings share the same bytes: half-days take three signed bytes per index and limits take
  // two. These two calls lay down 1, 2, 3, -128, 0, 0, so limit 1 reads the third and fourth
  // bytes, 3 and -128, across the border between two half-day entries.
  q.SetDemiJours(0, {1, 2, 3});
  q.SetDemiJours(1, {-128, 0, 0});
  EXPECT_EQ(q.Places(), 1);
  EXPECT_EQ(q.Couples(), 1);
  EXPECT_EQ(q.LimitesAuPlus(0).TotalAuPlusTot, 1);
  EXPECT_EQ(q.LimitesAuPlus(0).TotalAuPlusTard, 2);
  EXPECT_EQ(q.LimitesAuPlus(1).TotalAuPlusTot, 3);
  EXPECT_EQ(q.LimitesAuPlus(1).TotalAuPlusTard, -128);
  // The first four bytes 01 02 03 80, read with the lowest first, give 0x80030201.
  EXPECT_EQ(q.ServicesOqp().Bits, 0x80030201u);

  TypeQuantiteViolation services;
  // Bits 0, 9 and 31 make the bytes 01 02 00 80: the first reads as 1 place, the second as 2, and
  // the fourth as -128 because it is signed.
  services.SetServicesOqp(BitSet{0, 9, 31});
  EXPECT_EQ(services.Places(), 1);
  EXPECT_EQ(services.DemiJours(0).TotalMidi, 2);
  EXPECT_EQ(services.DemiJours(1).TotalMatin, -128);
  EXPECT_EQ(services.DemiJours(6).TotalSoir, 0);
  // Limit 6 starts at byte 6 x 2 = 12, which is also where half-day entry 4 starts, 4 x 3 = 12.
  // Its two bytes are therefore that entry's morning and midday.
  services.SetLimitesAuPlus(6, {5, -5});
  EXPECT_EQ(services.DemiJours(4).TotalMatin, 5);
  EXPECT_EQ(services.DemiJours(4).TotalMidi, -5);
}

// Reuses the base and factory of the parent fixture, already built when this constructor runs, and
// registers the reserved articles before a test creates courses or teachers.
class Violations : public ContraintesMatieres {
 protected:
  Violations() { EnregistrerArticlesReserves(*B.BaseXi); }

  // Returns 0 when the identity is already stored; a resource unknown in the table of its genre
  // raises instead.
  uint32_t Violation(const TypeIdentiteViolation& AIdentite) {
    TypeViolation v{};
    v.FIdentite = AIdentite;
    return B->FViolation->CreerCS(v);
  }
  uint32_t Cours() {
    TypeCours c;
    B->FCours->InitialiserArticle(c);
    return B->FCours->CreerCS(c);
  }
  // An accomplice left at 0 means that the course takes part alone. The two fathers are plain data
  // of the relation and do not help to tell one relation from another.
  uint32_t Relation(uint32_t AViolation, uint32_t ACours, uint32_t APere, uint32_t AComplice = 0,
                    uint32_t APereComplice = 0) {
    TypeRelationViolationCours r{};
    r.FNumeroViolation = AViolation;
    r.FNumeroCours = ACours;
    r.FNumeroCoursPere = APere;
    r.FContribution.FNumeroCompliceEsclave = AComplice;
    r.FContribution.FNumeroPereDeCompliceEsclave = APereComplice;
    return B->FRelationViolationCours->CreerCS(r);
  }
};

TEST_F(Violations, OneViolationPerIdentityTheRangeAloneMakesAnother) {
  const uint32_t prof = F.Creer("TXiProfesseur");
  const uint32_t v = Violation(Identite(G::Professeur, prof, TypeDiagnostic::DiagOccupe));
  ASSERT_NE(v, 0u);
  EXPECT_EQ(Violation(Identite(G::Professeur, prof, TypeDiagnostic::DiagOccupe)), 0u);
  // The range is part of the identity, so the morning violation is stored beside the whole-day
  // one, all other fields being equal.
  const uint32_t matin =
      Violation(Identite(G::Professeur, prof, TypeDiagnostic::DiagOccupe, TypePlageViolation::pvMatin));
  EXPECT_NE(matin, 0u);
  EXPECT_EQ(B->FViolation->NumeroArticleDIdentite(Identite(G::Professeur, prof, TypeDiagnostic::DiagOccupe)), v);
  EXPECT_EQ(B->FViolation->NumeroArticleDIdentite(
                Identite(G::Professeur, prof, TypeDiagnostic::DiagOccupe, TypePlageViolation::pvMatin)),
            matin);
  // An identity not stored gives 0; the diagnostic alone is enough to make it another one.
  EXPECT_EQ(B->FViolation->NumeroArticleDIdentite(Identite(G::Professeur, prof, TypeDiagnostic::DiagHorsGrille)), 0u);
  EXPECT_EQ(B->FViolation->NumerosArticlesDeRessourceIdentiteNumeroEtGenre(prof, G::Professeur),
            (TCardinalDynArray{v, matin}));
  // The resource is checked in the table of its genre.
  EXPECT_EQ(B->FViolation->NumerosArticlesDeRessourceIdentiteNumeroEtGenre(prof, G::Salle), TCardinalDynArray{});
  // The number has to be unknown among the rooms, whatever the teachers' table holds, for the
  // reference to be refused.
  EXPECT_THROW(Violation(Identite(G::Salle, prof + 50, TypeDiagnostic::DiagOccupe)), EExceptionReferencementInvalide);
}

TEST_F(Violations, ASubjectConstraintsViolationsAreThoseOfClassesAndParts) {
  const uint32_t prof = F.Creer("TXiProfesseur");
  const uint32_t classe = F.Creer("TXiClasse");
  const uint32_t contrainte = F.Creer("TXiContrainteMatiereClasse");
  const uint32_t vClasse = Violation(Identite(G::Classe, classe, TypeDiagnostic::DiagMatieresIncompatiblesJournee,
                                              TypePlageViolation::pvJournee, contrainte));
  // This violation carries the same constraint number but concerns a teacher, so the look-up by
  // constraint must leave it out.
  Violation(Identite(G::Professeur, prof, TypeDiagnostic::DiagMatieresIncompatiblesJournee,
                     TypePlageViolation::pvJournee, contrainte));
  EXPECT_EQ(B->FViolation->NumerosArticlesDeContrainteMatiereNumero(contrainte), (TCardinalDynArray{vClasse}));
  // As long as violations name the constraint, deleting it raises; they would otherwise point to
  // an article that is gone.
  EXPECT_THROW(B->FContrainteMatiereClasse->DetruireCS(contrainte), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Violations, TheCoursesOfAViolation) {
  const uint32_t prof = F.Creer("TXiProfesseur");
  const uint32_t v = Violation(Identite(G::Professeur, prof, TypeDiagnostic::DiagOccupe));
  const uint32_t w = Violation(Identite(G::Professeur, prof, TypeDiagnostic::DiagRecreation));
  const uint32_t maitre = Cours(), pereMaitre = Cours(), complice = Cours(), pereComplice = Cours(), seul = Cours();
  const uint32_t sans = Relation(v, maitre, pereMaitre);
  const uint32_t avec = Relation(v, maitre, pereMaitre, complice, pereComplice);
  ASSERT_NE(sans, 0u);
  ASSERT_NE(avec, 0u);
  // The key is violation, course and accomplice. The fathers differ from those of the stored
  // relation, and the creation is still refused.
  EXPECT_EQ(Relation(v, maitre, maitre, complice), 0u);  // the same triple
  const uint32_t autre = Relation(w, complice, complice);

  TXiRelationViolationCours& t = *B->FRelationViolationCours;
  EXPECT_EQ(t.NumeroArticleDeViolationEtCours(v, maitre, complice), avec);
  // Accomplice 0 is matched as a value and is not a wildcard: it finds the relation without an
  // accomplice and not the other one.
  EXPECT_EQ(t.NumeroArticleDeViolationEtCours(v, maitre, 0), sans);
  EXPECT_EQ(t.NumerosArticlesDeViolationNumero(v), (TCardinalDynArray{sans, avec}));
  EXPECT_EQ(t.NumerosArticlesDeCoursNumero(maitre), (TCardinalDynArray{sans, avec}));
  EXPECT_EQ(t.NumerosArticlesDeCoursPereNumero(pereMaitre), (TCardinalDynArray{sans, avec}));
  EXPECT_EQ(t.NumerosArticlesDeCompliceEsclaveNumero(complice), (TCardinalDynArray{avec}));
  EXPECT_EQ(t.NumerosArticlesDePereDeCompliceEsclaveNumero(pereComplice), (TCardinalDynArray{avec}));
  // Asked for 0, the look-up lists the relations without an accomplice, across both violations.
  EXPECT_EQ(t.NumerosArticlesDeCompliceEsclaveNumero(0), (TCardinalDynArray{sans, autre}));

  struct TCas {
    const char* Nom;
    uint32_t Cours;
    bool Reference;
  };
  // A course counts as referenced through any of the four course fields. Each father appears in
  // its own father field and nowhere else, so a field forgotten by ReferenceLeCours would fail its
  // row; seul appears in none.
  for (const TCas& c : {TCas{"master", maitre, true}, TCas{"accomplice", complice, true},
                        TCas{"only the father of an accomplice", pereComplice, true},
                        TCas{"only the father of a master", pereMaitre, true}, TCas{"no part", seul, false}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(t.ReferenceLeCours(c.Cours), c.Reference);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
