// The extracted flag of courses across a parent and its children: extracting a parent not shown
// deployed leaves its children unless forced, un-extracting always reaches them, a child passes the
// change to its parent (not forced), non-normal and missing courses are left.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/domain/extraction.h"
#include "engine/domain/parametres_aff_cours.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

// The course display settings are the program's: each test puts them back.
struct TDeploiementEssai {
  TDeploiementEssai() : FAvant(TParametresAffCours::Etat()) {}
  ~TDeploiementEssai() { TParametresAffCours::Etat() = FAvant; }
  TypeParametresAffCours FAvant;
};

enum class Cible { Pere, Fils };

struct CasExtraction {
  const char* Nom;
  Cible Sur;
  bool Valeur;
  bool Forcer;
  bool Deploye;
  bool Initial;                  // every flag before
  std::array<bool, 3> Attendus;  // parent, child 1, child 2
};

TEST(ExtractionCours, AParentAndItsChildrenChangeTogether) {
  const CasExtraction cas[] = {
      {"extract a parent not deployed", Cible::Pere, true, false, false, false, {true, false, false}},
      {"extract a deployed parent", Cible::Pere, true, false, true, false, {true, true, true}},
      {"extract a parent, forced", Cible::Pere, true, true, false, false, {true, true, true}},
      {"un-extract a parent not deployed", Cible::Pere, false, false, false, true, {false, false, false}},
      {"extract a child, parent not deployed", Cible::Fils, true, true, false, false, {true, false, false}},
      {"extract a child, parent deployed", Cible::Fils, true, false, true, false, {true, true, true}},
      {"un-extract a child, parent not deployed", Cible::Fils, false, false, false, true, {false, false, false}},
  };
  for (const CasExtraction& c : cas) {
    TDeploiementEssai deploiement;
    TBaseZyvEssai B;
    const uint32_t pere = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
    const uint32_t f1 = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
    const uint32_t f2 = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
    for (uint32_t k : {pere, f1, f2}) {
      TypeCours cours = B->FCours->Get(k);
      if (k == pere) cours.NumeroCoursPere = pere;
      cours.EstExtrait = c.Initial;
      B->FCours->ModifierArticle(k, cours);
    }
    TParametresAffCours::Etat().ModeDeploiementCours = false;
    TParametresAffCours::ViderIdentsExceptionsDeploiementCours();
    if (c.Deploye) TParametresAffCours::Etat().IdentsExceptionsDeploiementCours.Add(B->FCours->Get(pere).Ident);

    EXPECT_TRUE(ModifierEstExtraitCours(&*B, c.Sur == Cible::Pere ? pere : f1, c.Valeur, c.Forcer)) << c.Nom;
    const std::array<bool, 3> lus{B->FCours->Get(pere).EstExtrait, B->FCours->Get(f1).EstExtrait,
                                  B->FCours->Get(f2).EstExtrait};
    EXPECT_EQ(lus, c.Attendus) << c.Nom;
  }
}

TEST(ExtractionCours, OnlyNormalCoursesChange) {
  TBaseZyvEssai B;
  const uint32_t simple = B.Cours();
  const uint32_t conseil = B.Cours(TypeStatutCours::ConseilDeClasse);
  EXPECT_TRUE(ModifierEstExtraitCours(&*B, simple, true, false));
  EXPECT_TRUE(B->FCours->Get(simple).EstExtrait);
  EXPECT_FALSE(ModifierEstExtraitCours(&*B, conseil, true, true));
  EXPECT_FALSE(B->FCours->Get(conseil).EstExtrait);
  EXPECT_FALSE(ModifierEstExtraitCours(&*B, 999, true, true));
  EXPECT_FALSE(ModifierEstExtraitCours(nullptr, simple, true, true));
}

// The extraction of a list of courses: a listed parent carries its children (whatever the deployment), a
// listed child or council is skipped and a missing number ignored; every course then set at once.
TEST(ExtractionCours, AListExtractsParentsAndSimpleCoursesOnly) {
  TDeploiementEssai deploiement;
  TParametresAffCours::Etat().ModeDeploiementCours = false;
  TParametresAffCours::ViderIdentsExceptionsDeploiementCours();
  TBaseZyvEssai B;
  using S = TypeStatutCours;
  using P = TypeParenteCours;
  const uint32_t pere = B.Cours(S::EnseignementNormal, P::CoursPere);
  const uint32_t f1 = B.Cours(S::EnseignementNormal, P::CoursFils, pere);
  const uint32_t f2 = B.Cours(S::EnseignementNormal, P::CoursFils, pere);
  const uint32_t autrePere = B.Cours(S::EnseignementNormal, P::CoursPere);
  const uint32_t autreFils = B.Cours(S::EnseignementNormal, P::CoursFils, autrePere);
  const uint32_t simple = B.Cours();
  const uint32_t conseil = B.Cours(S::ConseilDeClasse);
  const auto extraits = [&] {
    std::vector<bool> v;
    for (uint32_t k : {pere, f1, f2, autrePere, autreFils, simple, conseil}) v.push_back(B->FCours->Get(k).EstExtrait);
    return v;
  };
  ExtraireCours(&*B, {autreFils, conseil, pere, conseil + 100});
  EXPECT_EQ(extraits(), (std::vector<bool>{true, true, true, false, false, false, false}));
  DefinirExtractionTousCours(&*B, true);
  EXPECT_EQ(extraits(), (std::vector<bool>{true, true, true, true, true, true, false})) << "the council is left";
  DefinirExtractionTousCours(&*B, false);
  EXPECT_EQ(extraits(), (std::vector<bool>(7, false)));
  ExtraireCours(nullptr, {pere});
}

}  // namespace NV_FICHIER
}  // namespace nv::test
