// Substitutions of resources: the presence of the planned teacher and of the substitute within the
// filter and the course's potential weeks, a relation without a vector, another kind, the relations in
// which a resource substitutes, and a rank without a base; the stream form (a relation and its 52 rooms
// read back as written, its body byte by byte; a short or repeating stream refused).
#include "engine/domain/substitution_ressources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/binary_formatter.h"
#include "core/flux.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {
namespace NV_FICHIER {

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

TEST(SubstitutionRessources, FormeDeFluxRelationEtSesCinquanteDeuxSalles) {
  TSubstitutionRessources::DeclarerMetaInfoClasse();
  TSubstitutionRessources ecrite(3, Semaines({1, 2, 40}));
  for (int w = 1; w <= 52; ++w) ecrite.Vecteur(17).AffecterSurDomaine(Semaines({w}), 100u + static_cast<uint32_t>(w));
  ecrite.Vecteur(5).AffecterSurDomaine(Semaines({52}), 4000000000u);
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
  f->SerialiserObjet(&ecrite, nullptr);
  // After the class header, the body: the temporary flag, the rank, the filter, two vectors.
  const int64_t corps = 1 + 4 + 8 + 4 + 2 * 4 * 53;
  ASSERT_GE(flux.Size(), corps);
  std::vector<uint8_t> octets(static_cast<size_t>(flux.Size()));
  flux.Seek(0, soBeginning);
  flux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  std::vector<uint8_t> attendu{0, 3, 0, 0, 0};
  const uint64_t filtre = Semaines({1, 2, 40}).Valeur();
  for (int k = 0; k < 8; ++k) attendu.push_back(static_cast<uint8_t>(filtre >> (8 * k)));
  auto cardinal = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) attendu.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  cardinal(2);
  cardinal(5);
  for (int w = 1; w <= 52; ++w) cardinal(w == 52 ? 4000000000u : 0);
  cardinal(17);
  for (int w = 1; w <= 52; ++w) cardinal(100u + static_cast<uint32_t>(w));
  ASSERT_EQ(attendu.size(), static_cast<size_t>(corps));
  EXPECT_NE(std::search(octets.begin(), octets.end(), attendu.begin(), attendu.end()), octets.end())
      << "the body as laid out";

  flux.Seek(0, soBeginning);
  UniqueObjet<TObject> lu(f->DeserialiserObjet(nullptr));
  // varies: read back from bytes, the object is of the class they name
  auto* relue = dynamic_cast<TSubstitutionRessources*>(lu.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->FIBase, 3u);
  EXPECT_EQ(relue->FDomaineFiltre, Semaines({1, 2, 40}));
  ASSERT_EQ(relue->Vecteurs().size(), 2u);
  for (int w = 1; w <= 52; ++w) {
    EXPECT_EQ(relue->TrouverVecteur(17)->GetValeur(w), 100u + static_cast<uint32_t>(w));
    EXPECT_EQ(relue->TrouverVecteur(5)->GetValeur(w), w == 52 ? 4000000000u : 0u);
  }

  // Cut before its last vector's end: refused.
  TMemoryStream court;
  court.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()) - 4);
  court.Seek(0, soBeginning);
  IPtr<IBinaryFormatter> g(Creer<TBinaryFormatter>(nullptr, true, &court, false));
  EXPECT_THROW(UniqueObjet<TObject>(g->DeserialiserObjet(nullptr)), std::exception);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
