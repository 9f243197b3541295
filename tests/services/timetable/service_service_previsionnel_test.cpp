// The forecast services on a product base with the product's local proxy lists (every forecast service real):
// a father and its sons as a table of scenarios (the last plain son deleted deactivates the father and takes
// its class structures; a grouping losing its last sub-father is a plain father again with its sons and
// structures; a father deleted takes its subtree, courses, alignments, teachers and links); the head-count
// marker resolved from the root for each son; propagations that skip a son made by hand; (de)activation down
// the tree; a refusal of any write of a cascade leaving every forecast table as it was; the refusals of a
// service that is not a plain father.
#include "services/timetable/service_service_previsionnel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreDureePrev;

class ServicePrevisionnel : public PrevisionnelServicesEssai {
 protected:
  // A root father of 2 h whole class and 1 h reduced with its two automatic sons and its class structures.
  uint32_t PereComplet() {
    const uint32_t pere = PereAvecFils(2, 0, 1);
    Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(pere, TousGenresDureePrev);
    return pere;
  }
  std::vector<uint32_t> Structures(uint32_t AService) {
    return B->FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(AService);
  }
};

TEST_F(ServicePrevisionnel, AFatherGetsOneAlignedSonPerKindOfPositiveDuration) {
  const uint32_t pere = PereComplet();
  const std::vector<uint32_t> fils = Fils(pere);
  ASSERT_EQ(fils.size(), 2u);
  EXPECT_EQ(Lu(pere).NombreDeFils, 2u);
  // Whole class first, then reduced; each a plain son with that kind alone, its father the father.
  const TypeServicePrevisionnel classe = Lu(fils[0]);
  const TypeServicePrevisionnel reduit = Lu(fils[1]);
  EXPECT_EQ(classe.DureeClasse, DH(2));
  EXPECT_EQ(classe.DureeReduite, DH(0));
  EXPECT_EQ(reduit.DureeReduite, DH(1));
  EXPECT_EQ(reduit.DureeClasse, DH(0));
  for (uint32_t f : fils) {
    SCOPED_TRACE(f);
    const TypeServicePrevisionnel son = Lu(f);
    EXPECT_FALSE(son.EstPere);
    EXPECT_EQ(son.NumeroServicePere, pere);
    EXPECT_FALSE(son.CreationManuelle);
    // Each in an alignment of its own, whose course it has, with one teacher without wish.
    ASSERT_NE(son.NumeroAlignementMatiere, 0u);
    EXPECT_EQ(B->FServicePrevisionnel->NombreServicesDansAlignementDeService(f), 1);
    const uint32_t cours = CoursDe(f);
    ASSERT_NE(cours, 0u);
    EXPECT_EQ(B->FCoursPrevisionnel->Get(cours).NumeroServicePrev, 0u);
    const TCardinalDynArray postes =
        B->FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(son.NumeroAlignementMatiere);
    ASSERT_EQ(postes.size(), 1u);
    EXPECT_EQ(B->FProfesseurPrevisionnel->Get(postes[0]).NumeroProfSouhaite, 0u);
  }
  EXPECT_EQ(Structures(pere).size(), 2u) << "whole class and reduced";
}

// The tree's deletions, as scenarios over one father with its two automatic sons.
TEST_F(ServicePrevisionnel, DeletionsInTheTree) {
  struct Scenario {
    const char* Nom;
    std::function<void(uint32_t)> Agir;
    std::function<void(uint32_t)> Verifier;
  };
  const Scenario scenarios[] = {
      {"deleting one plain son of two keeps the father active with its structures",
       [this](uint32_t APere) { Services()->Supprimer(Fils(APere)[0]); },
       [this](uint32_t APere) {
         EXPECT_EQ(Lu(APere).NombreDeFils, 1u);
         EXPECT_FALSE(Lu(APere).Desactive);
         EXPECT_EQ(Structures(APere).size(), 2u);
         EXPECT_EQ(Fils(APere).size(), 1u);
       }},
      {"deleting the last plain son deactivates the father and takes its structures",
       [this](uint32_t APere) {
         for (uint32_t f : Fils(APere)) Services()->Supprimer(f);
       },
       [this](uint32_t APere) {
         const TypeServicePrevisionnel pere = Lu(APere);
         EXPECT_EQ(pere.NombreDeFils, 0u);
         EXPECT_TRUE(pere.Desactive);
         EXPECT_TRUE(Structures(APere).empty());
         EXPECT_EQ(B->FStructureClassePrev->NombreArticles(), 0u);
         EXPECT_EQ(B->FCoursPrevisionnel->NombreArticles(), 0u) << "the sons' courses gone with them";
         EXPECT_EQ(B->FAlignementPrevisionnel->NombreArticles(), 0u);
         EXPECT_EQ(B->FProfesseurPrevisionnel->NombreArticles(), 0u);
       }},
      {"deleting a father takes its subtree, courses, alignments, teachers and links",
       [this](uint32_t APere) { Services()->Supprimer(APere); },
       [this](uint32_t) {
         EXPECT_EQ(B->FServicePrevisionnel->NombreArticles(), 0u);
         EXPECT_EQ(B->FRelationServicesPrevisionnels->NombreArticles(), 0u);
         EXPECT_EQ(B->FRelationServicePrevisionnelMatiereMEF->NombreArticles(), 0u);
         EXPECT_EQ(B->FRelationStructureServiceClassePrev->NombreArticles(), 0u);
         EXPECT_EQ(B->FStructureClassePrev->NombreArticles(), 0u);
         EXPECT_EQ(B->FCoursPrevisionnel->NombreArticles(), 0u);
         EXPECT_EQ(B->FAlignementPrevisionnel->NombreArticles(), 0u);
         EXPECT_EQ(B->FAlignementMatierePrevisionnel->NombreArticles(), 0u);
         EXPECT_EQ(B->FProfesseurPrevisionnel->NombreArticles(), 0u);
       }},
      {"a grouping losing its last sub-father is a plain father again with its sons and structures",
       [this](uint32_t APere) {
         Services()->CreerRegroupement(APere);
         ASSERT_TRUE(Lu(APere).EstRegroupement);
         const std::vector<uint32_t> sousPeres = Fils(APere);
         ASSERT_EQ(sousPeres.size(), 1u);
         Services()->Supprimer(sousPeres[0]);
       },
       [this](uint32_t APere) {
         const TypeServicePrevisionnel pere = Lu(APere);
         EXPECT_FALSE(pere.EstRegroupement);
         EXPECT_FALSE(pere.Desactive);
         EXPECT_EQ(pere.NombreDeFils, 2u);
         const std::vector<uint32_t> fils = Fils(APere);
         ASSERT_EQ(fils.size(), 2u);
         for (uint32_t f : fils) EXPECT_FALSE(Lu(f).EstPere);
         EXPECT_EQ(Structures(APere).size(), 2u);
         EXPECT_EQ(B->FServicePrevisionnel->NombreArticles(), 3u) << "the sub-father's subtree gone";
       }},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.Nom);
    for (uint32_t n : B->FServicePrevisionnel->NumerosArticles()) {
      TypeServicePrevisionnel racine;
      if (B->FServicePrevisionnel->TryGet(n, racine) && racine.NumeroServicePere == n) Services()->Supprimer(n);
    }
    ASSERT_EQ(B->FServicePrevisionnel->NombreArticles(), 0u);
    const uint32_t pere = PereComplet();
    s.Agir(pere);
    s.Verifier(pere);
  }
}

TEST_F(ServicePrevisionnel, AGroupingTakesASubFatherCopyingItAtEachCall) {
  const uint32_t pere = PereComplet();
  Services()->CreerRegroupement(pere);
  const TypeServicePrevisionnel regroupement = Lu(pere);
  EXPECT_TRUE(regroupement.EstRegroupement);
  EXPECT_EQ(regroupement.NombreDeFils, 1u);
  EXPECT_TRUE(Structures(pere).empty()) << "a grouping has no class structure";
  Services()->CreerRegroupement(pere);
  EXPECT_EQ(Lu(pere).NombreDeFils, 2u);
  const std::vector<uint32_t> sousPeres = Fils(pere);
  ASSERT_EQ(sousPeres.size(), 2u);
  for (uint32_t g : sousPeres) {
    SCOPED_TRACE(g);
    const TypeServicePrevisionnel sousPere = Lu(g);
    EXPECT_TRUE(sousPere.EstPere);
    EXPECT_FALSE(sousPere.EstRegroupement);
    EXPECT_EQ(sousPere.NumeroServicePere, pere);
    EXPECT_EQ(sousPere.DureeClasse, DH(2));
    EXPECT_EQ(sousPere.NombreDeFils, 2u) << "its own automatic sons";
    EXPECT_EQ(Structures(g).size(), 2u);
  }
}

// The marker stands for the root's default head count, resolved for each service it reaches.
TEST_F(ServicePrevisionnel, TheHeadCountMarkerStoresTheRootsDefault) {
  const uint32_t mef = MEF("6G", Sixieme, 30);
  const uint32_t relation = RelationMEF(mef, [](TypeRelationMatiereMEF& r) { r.Effectif = 30; });
  ClassePrevMEF(Classe, mef, 24);
  const uint32_t pere = PereComplet();
  uint32_t lien = 0;
  Service<IServiceRelationServicePrevisionnelMatiereMEF>()->Creer(pere, relation, lien);
  const uint32_t fils = Fils(pere)[0];
  Services()->ModifierEffectif(fils, EffectifParDefautDeLAncetre);
  EXPECT_EQ(Lu(fils).Effectif, 24u);
  EXPECT_EQ(Lu(pere).Effectif, 0u) << "the father untouched";
  // On the father, every son gets the same resolution.
  Services()->ModifierEffectif(pere, EffectifParDefautDeLAncetre);
  EXPECT_EQ(Lu(pere).Effectif, 24u);
  for (uint32_t f : Fils(pere)) EXPECT_EQ(Lu(f).Effectif, 24u);
  // The head count the father has already: written again, passed to no son.
  Services()->ModifierEffectif(Fils(pere)[1], 7);
  Services()->ModifierEffectif(pere, 24);
  EXPECT_EQ(Lu(Fils(pere)[1]).Effectif, 7u);
}

TEST_F(ServicePrevisionnel, APropagationSkipsASonMadeByHandButMovesTheFathersStructures) {
  const uint32_t pere = PereComplet();
  const std::vector<uint32_t> fils = Fils(pere);
  Services()->ModifierCreationManuelle(fils[1], true);
  const uint32_t sciences = Discipline("SCI");
  Services()->ModifierDiscipline(pere, sciences);
  EXPECT_EQ(Lu(pere).NumeroDiscipline, sciences);
  EXPECT_EQ(Lu(fils[0]).NumeroDiscipline, sciences);
  EXPECT_EQ(Lu(fils[1]).NumeroDiscipline, 0u) << "made by hand: kept";
  for (uint32_t s : Structures(pere)) EXPECT_EQ(B->FStructureClassePrev->Get(s).NumeroDiscipline, sciences);
  // The same rule for the weighting and the modality; the head count reaches every son.
  const uint32_t double_ = B.Article(*B->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 2;
    p.Denominateur = 1;
  });
  Services()->ModifierPonderation(pere, double_);
  Services()->ModifierModaliteDElection(pere, TypeModaliteDElection::Facultative);
  Services()->ModifierEffectif(pere, 12);
  EXPECT_EQ(Lu(fils[0]).NumeroPonderation, double_);
  EXPECT_EQ(Lu(fils[1]).NumeroPonderation, Neutre);
  EXPECT_EQ(Lu(fils[0]).ModaliteDElection, TypeModaliteDElection::Facultative);
  EXPECT_EQ(Lu(fils[1]).ModaliteDElection, TypeModaliteDElection::SansModalite);
  EXPECT_EQ(Lu(fils[1]).Effectif, 12u);
  // A weighted son's teachers take its course's newly weighted duration.
  const TypeServicePrevisionnel son = Lu(fils[0]);
  const uint32_t poste =
      B->FProfesseurPrevisionnel->NumerosArticlesDAlignementMatiereNumero(son.NumeroAlignementMatiere)[0];
  EXPECT_EQ(B->FProfesseurPrevisionnel->Get(poste).Duree,
            B->FRequetesPrevisionnels->DureeAnnualise(CoursDe(fils[0]), true));
}

TEST_F(ServicePrevisionnel, DeactivationReachesEverySonTheAlignmentsAndTheStructures) {
  const uint32_t pere = PereComplet();
  Services()->ModifierCreationManuelle(Fils(pere)[1], true);
  Services()->ModifierDesactive(pere, true);
  EXPECT_TRUE(Lu(pere).Desactive);
  EXPECT_TRUE(Structures(pere).empty());
  for (uint32_t f : Fils(pere)) {
    SCOPED_TRACE(f);
    EXPECT_TRUE(Lu(f).Desactive) << "manual or not";
    EXPECT_EQ(Lu(f).NumeroAlignementMatiere, 0u);
    EXPECT_NE(CoursDe(f), 0u) << "a course of its own back";
  }
  EXPECT_EQ(B->FAlignementPrevisionnel->NombreArticles(), 0u);
  Services()->ModifierDesactive(pere, false);
  EXPECT_EQ(Structures(pere).size(), 2u);
  for (uint32_t f : Fils(pere)) EXPECT_NE(Lu(f).NumeroAlignementMatiere, 0u);
  // Activated again while active: its structures are not made twice.
  Services()->ModifierDesactive(pere, false);
  EXPECT_EQ(Structures(pere).size(), 2u);
  EXPECT_EQ(B->FAlignementPrevisionnel->NombreArticles(), 2u);
}

TEST_F(ServicePrevisionnel, ARefusalAnywhereInACascadeLeavesTheForecastAsItWas) {
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Operation;
  };
  const uint32_t maths = Matiere("MA");
  const Cas cas[] = {
      {"a father deleted", [this](uint32_t P) { Services()->Supprimer(P); }},
      {"a son deleted", [this](uint32_t P) { Services()->Supprimer(Fils(P)[1]); }},
      {"a grouping made", [this](uint32_t P) { Services()->CreerRegroupement(P); }},
      {"a father deactivated", [this](uint32_t P) { Services()->ModifierDesactive(P, true); }},
      {"a father given another subject", [this, maths](uint32_t P) { Services()->ModifierMatiere(P, maths); }},
      {"a reduced duration raised", [this](uint32_t P) { Services()->ActualisationDureeReduite(P, H(3)); }},
      {"a split duration given", [this](uint32_t P) { Services()->ActualisationDureeDedoublee(P, H(1)); }},
      {"a son detached", [this](uint32_t P) { Services()->DetacherDAlignement(Fils(P)[0], false); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t pere = PereComplet();
    const uint32_t ecritures = VerifierRefusPartoutSansTrace([&] { c.Operation(pere); });
    EXPECT_GT(ecritures, 1u);
  }
}

TEST_F(ServicePrevisionnel, SonsAreMadeOnlyUnderAPlainFatherAndNothingIsWrittenOtherwise) {
  const uint32_t fils = Fils(PereComplet())[0];
  const uint32_t regroupement = Racine([](TypeServicePrevisionnel& s) { s.DureeClasse = DH(1); });
  Services()->CreerRegroupement(regroupement);
  ASSERT_TRUE(Lu(regroupement).EstRegroupement);
  const TInstantanePrevisionnel avant(*B.operator->());
  uint32_t cree = 0;
  for (uint32_t refuse : {fils, regroupement}) {
    SCOPED_TRACE(refuse);
    EXPECT_THROW(Services()->CreerServicePrevFilsEnGroupe(refuse, H(1), 0, G::gdpClasse, false, cree), EResultat);
    EXPECT_THROW(Services()->CreerServicesPrevFilsDePere(refuse, false), EResultat);
  }
  EXPECT_THROW(Services()->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Services()->ModifierMatiere(fils, 0), EExceptionArticleInexistant);
  TInstantanePrevisionnel(*B.operator->()).VerifierEgal(avant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
