// Substitutions of resources: the presence of the planned teacher and of the substitute within the
// filter and the course's potential weeks, a relation without a vector, another kind, the relations in
// which a resource substitutes, and a rank without a base.
#include "engine/domain/substitution_ressources.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"

namespace nv::test {
namespace {

using G = TypeGenreRessource;

TypeDomaine Semaines(std::initializer_list<int> AS) {
  TypeDomaine d;
  for (int s : AS) d.Inclure(s);
  return d;
}

TEST(SubstitutionRessources, PresenceOfThePlannedTeacherAndOfTheSubstitute) {
  TBaseZyvEssai base;
  const uint32_t prevu = base.Professeur(), remplacant = base.Professeur(), autre = base.Professeur();
  const uint32_t salle = base.Salle();
  TypeCours c = base.NouveauCours();
  c.DomainePotentiel = SemainesEssai(1, 20);
  const uint32_t cours = base.CreerCours(c);
  const uint32_t relation = base.Relation(cours, G::Professeur, prevu, SemainesEssai(1, 10));
  base.Relation(cours, G::Professeur, autre, SemainesEssai(1, 30));
  base.Relation(cours, G::Salle, salle, SemainesEssai(1, 10));

  // Filter: weeks 1 to 8; the substitute stands in on weeks 3 and 4, and on week 9 outside the filter.
  TSubstitutionRessources substitutions(0, SemainesEssai(1, 8));
  substitutions.Vecteur(relation).AffecterSurDomaine(Semaines({3, 4, 9}), remplacant);
  EXPECT_EQ(substitutions.DomainePresence(*base, G::Professeur, prevu, cours), SemainesEssai(1, 8) - Semaines({3, 4}));
  EXPECT_EQ(substitutions.DomainePresence(*base, G::Professeur, remplacant, cours), Semaines({3, 4}));
  // Without a vector the relation's own weeks, within the filter and the potential weeks.
  EXPECT_EQ(substitutions.DomainePresence(*base, G::Professeur, autre, cours), SemainesEssai(1, 8));
  EXPECT_TRUE(substitutions.DomainePresence(*base, G::Salle, salle + 100, cours).EstVide());
  EXPECT_EQ(substitutions.DomainePresence(*base, G::Salle, salle, cours), SemainesEssai(1, 8));
  EXPECT_TRUE(substitutions.DomainePresence(*base, G::Professeur, prevu, 999).EstVide());

  EnsembleCardinal relations;
  substitutions.AjouterNumerosSubstituesPar(remplacant, Semaines({4}), relations);
  EXPECT_EQ(relations.Count(), 1);
  substitutions.AjouterNumerosSubstituesPar(remplacant, Semaines({5, 53}), relations);
  EXPECT_EQ(relations.Count(), 1);
  EnsembleCardinal aucune;
  substitutions.AjouterNumerosSubstituesPar(remplacant, Semaines({5}), aucune);
  EXPECT_EQ(aucune.Count(), 0);

  // A rank that holds no base.
  TSubstitutionRessources ailleurs(41, TypeDomaine::DomainePlein());
  EXPECT_TRUE(ailleurs.DomainePresence(G::Professeur, prevu, cours).EstVide());
}

}  // namespace
}  // namespace nv::test
