// A subject-MEF relation's changes carried to the forecast, on a product base with the product's local proxy
// lists (every forecast service real). One table over the seven kinds of change (subject, weighting,
// discipline, modality, the three establishment durations): the service of this MEF alone that conformed to
// the relation takes the change, or gives the relation to a compatible service of another MEF and goes; a
// service that no longer conformed is left as it is. A service shared with another MEF loses the relation,
// which gets a service of its own. The structures: a duration from zero makes the structure of its kind, one
// to zero deletes a structure of this relation alone or unlinks a shared one; a discipline changed moves a
// lone structure (merged into the one of the new discipline when it exists), resets a shared one, and ends
// linked when the structure's change is refused and none of the new discipline exists.
#include "services/timetable/service_relation_matiere_mef.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreDureePrev;
using M = TypeModaliteDElection;

class RelationEtPrevisionnel : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    Mef = MEF("6G", Sixieme, 25);
    ClassePrevMEF(Classe, Mef, 25);
    Maths = Matiere("MA", Lettres);
    Sciences = Discipline("SCI");
    Double = B.Article(*B->FPonderation, [](TypePonderation& p) {
      p.Numerateur = 2;
      p.Denominateur = 1;
    });
    R = Relation(Mef, 25);
  }
  IPtr<IServiceRelationMatiereMEF> Relations() { return Service<IServiceRelationMatiereMEF>(); }
  // A relation of the MEF, 3 h whole class at the school, its head count given, then AValeurs.
  uint32_t Relation(uint32_t AMEF, uint32_t AEffectif,
                    const std::function<void(TypeRelationMatiereMEF&)>& AValeurs = {}) {
    return RelationMEF(AMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroDiscipline = Lettres;
      r.Effectif = AEffectif;
      r.DureeClasseEtablissement = DH(3);
      if (AValeurs) AValeurs(r);
    });
  }
  std::vector<uint32_t> ServicesDe(uint32_t ARelation) {
    return B->FRelationServicePrevisionnelMatiereMEF->NumerosServicePrevsDeRelationMatiereMEFNumero(ARelation);
  }
  std::vector<uint32_t> StructuresDe(uint32_t ARelation) {
    return B->FRelationStructureMatiereMEF->NumerosStructuresDeRelationMatiereMEFNumero(ARelation);
  }
  std::vector<uint32_t> RelationsDe(uint32_t AStructure) {
    return B->FRelationStructureMatiereMEF->NumerosRelationsMatiereMEFDeStructureNumero(AStructure);
  }
  // The relation's one service in the class, made with its structures.
  uint32_t ServiceDe(uint32_t ARelation) {
    Relations()->CreerStructurePRVEtServicesPrevisionnels(ARelation);
    const std::vector<uint32_t> services = ServicesDe(ARelation);
    EXPECT_EQ(services.size(), 1u);
    return services.empty() ? 0 : services[0];
  }
  // The relation's structure of a kind; 0 when none.
  uint32_t StructureDuGenre(uint32_t ARelation, G AGenre) {
    for (uint32_t s : StructuresDe(ARelation))
      if (B->FStructurePRV->Get(s).GenreDuree == AGenre) return s;
    return 0;
  }
  uint32_t Mef = 0, Maths = 0, Sciences = 0, Double = 0, R = 0;
};

// --- one table over the kinds of change ---------------------------------------------------------------

struct TChangement {
  const char* Nom;
  // The relation's values after the change.
  std::function<void(TypeRelationMatiereMEF&, const RelationEtPrevisionnel&)> Valeurs;
  std::function<void(IServiceRelationMatiereMEF&, uint32_t, const RelationEtPrevisionnel&)> Changer;
  // The service has the new value.
  std::function<bool(const TypeServicePrevisionnel&, const RelationEtPrevisionnel&)> Pris;
};

class Propagation : public RelationEtPrevisionnel, public ::testing::WithParamInterface<TChangement> {
 public:
  uint32_t MathsDe() const { return Maths; }
  uint32_t DoubleDe() const { return Double; }
  uint32_t SciencesDe() const { return Sciences; }
};

using P = const RelationEtPrevisionnel&;
const auto& Fixture(P AFixture) { return static_cast<const Propagation&>(AFixture); }

const TChangement Changements[] = {
    {"Matiere", [](TypeRelationMatiereMEF& r, P f) { r.NumeroMatiere = Fixture(f).MathsDe(); },
     [](IServiceRelationMatiereMEF& s, uint32_t n, P f) { s.ModifierMatiere(n, Fixture(f).MathsDe()); },
     [](const TypeServicePrevisionnel& s, P f) { return s.NumeroMatiere == Fixture(f).MathsDe(); }},
    {"Ponderation", [](TypeRelationMatiereMEF& r, P f) { r.NumeroPonderation = Fixture(f).DoubleDe(); },
     [](IServiceRelationMatiereMEF& s, uint32_t n, P f) { s.ModifierPonderation(n, Fixture(f).DoubleDe()); },
     [](const TypeServicePrevisionnel& s, P f) { return s.NumeroPonderation == Fixture(f).DoubleDe(); }},
    {"Discipline", [](TypeRelationMatiereMEF& r, P f) { r.NumeroDiscipline = Fixture(f).SciencesDe(); },
     [](IServiceRelationMatiereMEF& s, uint32_t n, P f) { s.ModifierDiscipline(n, Fixture(f).SciencesDe()); },
     [](const TypeServicePrevisionnel& s, P f) { return s.NumeroDiscipline == Fixture(f).SciencesDe(); }},
    {"Modalite", [](TypeRelationMatiereMEF& r, P) { r.ModaliteDElection = M::Obligatoire; },
     [](IServiceRelationMatiereMEF& s, uint32_t n, P) { s.ModifierModaliteDElection(n, M::Obligatoire); },
     [](const TypeServicePrevisionnel& s, P) { return s.ModaliteDElection == M::Obligatoire; }},
    {"DureeClasse", [](TypeRelationMatiereMEF& r, P) { r.DureeClasseEtablissement = DH(4); },
     [](IServiceRelationMatiereMEF& s, uint32_t n, P) { s.ModifierDureeClasseEtablissement(n, H(4)); },
     [](const TypeServicePrevisionnel& s, P) { return s.DureeClasse == DH(4); }},
    {"DureeDedoublee", [](TypeRelationMatiereMEF& r, P) { r.DureeDedoubleeEtablissement = DH(1); },
     [](IServiceRelationMatiereMEF& s, uint32_t n, P) { s.ModifierDureeDedoubleeEtablissement(n, H(1)); },
     [](const TypeServicePrevisionnel& s, P) { return s.DureeDedoublee == DH(1); }},
    {"DureeReduite", [](TypeRelationMatiereMEF& r, P) { r.DureeReduiteEtablissement = DH(1); },
     [](IServiceRelationMatiereMEF& s, uint32_t n, P) { s.ModifierDureeReduiteEtablissement(n, H(1)); },
     [](const TypeServicePrevisionnel& s, P) { return s.DureeReduite == DH(1); }},
};

TEST_P(Propagation, TheServiceOfThisMEFAloneTakesTheChange) {
  const TChangement& c = GetParam();
  const uint32_t s = ServiceDe(R);
  EXPECT_FALSE(c.Pris(Lu(s), *this));
  c.Changer(*Relations(), R, *this);
  EXPECT_EQ(ServicesDe(R), std::vector<uint32_t>{s});
  EXPECT_TRUE(c.Pris(Lu(s), *this));
  EXPECT_EQ(
      B->FRelationServicePrevisionnelMatiereMEF->NumerosServicesPrevCompatiblesAvecRelationMatiereMEFNumero(R).size(),
      1u)
      << "the service conforms to the relation again";
}

TEST_P(Propagation, TheRelationMovesToACompatibleServiceOfAnotherMEFAndItsOwnGoes) {
  const TChangement& c = GetParam();
  const uint32_t s = ServiceDe(R);
  const uint32_t autreMEF = MEF("6H", Sixieme, 10);
  ClassePrevMEF(Classe, autreMEF, 10);
  const uint32_t autre = Relation(autreMEF, 10, [&](TypeRelationMatiereMEF& r) { c.Valeurs(r, *this); });
  const uint32_t t = ServiceDe(autre);
  ASSERT_NE(t, s);
  if (!c.Pris(Lu(t), *this)) {
    // A service made for a relation keeps the initial weighting: the other relation's given to it by hand.
    TypeServicePrevisionnel service = Lu(t);
    service.NumeroPonderation = Double;
    B->FServicePrevisionnel->ModifierCS(t, service);
  }
  ASSERT_TRUE(c.Pris(Lu(t), *this));
  c.Changer(*Relations(), R, *this);
  EXPECT_FALSE(B->FServicePrevisionnel->Existe(s));
  EXPECT_EQ(ServicesDe(R), std::vector<uint32_t>{t});
  EXPECT_EQ(ServicesDe(autre), std::vector<uint32_t>{t});
  EXPECT_EQ(Lu(t).Effectif, 35u) << "a service at its default head count recomputed for both MEFs";
}

TEST_P(Propagation, AServiceThatNoLongerConformedIsLeftAsItIs) {
  const TChangement& c = GetParam();
  const uint32_t s = ServiceDe(R);
  // Its weighting set on the service itself.
  const uint32_t tiers = B.Article(*B->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 3;
    p.Denominateur = 1;
  });
  Services()->ModifierPonderation(s, tiers);
  const TypeServicePrevisionnel avant = Lu(s);
  c.Changer(*Relations(), R, *this);
  EXPECT_TRUE(MemesEnregistrements(avant, Lu(s)));
  EXPECT_EQ(ServicesDe(R), std::vector<uint32_t>{s});
}

INSTANTIATE_TEST_SUITE_P(SeptGenres, Propagation, ::testing::ValuesIn(Changements),
                         [](const ::testing::TestParamInfo<TChangement>& c) { return std::string(c.param.Nom); });

// --- a service of several MEFs ------------------------------------------------------------------------

TEST_F(RelationEtPrevisionnel, AServiceSharedWithAnotherMEFLosesTheRelationWhichGetsItsOwn) {
  const uint32_t s = ServiceDe(R);
  const uint32_t autreMEF = MEF("6H", Sixieme, 10);
  ClassePrevMEF(Classe, autreMEF, 10);
  const uint32_t autre = Relation(autreMEF, 10);
  Relations()->CreerStructurePRVEtServicesPrevisionnels(autre);
  ASSERT_EQ(ServicesDe(autre), std::vector<uint32_t>{s}) << "the service of the first MEF shared";
  Relations()->ModifierMatiere(R, Maths);
  EXPECT_EQ(ServicesDe(autre), std::vector<uint32_t>{s});
  EXPECT_EQ(Lu(s).NumeroMatiere, Francais);
  ASSERT_EQ(ServicesDe(R).size(), 1u);
  const uint32_t propre = ServicesDe(R)[0];
  EXPECT_NE(propre, s);
  EXPECT_EQ(Lu(propre).NumeroMatiere, Maths);
  EXPECT_EQ(Lu(propre).NumeroClassePrev, Classe);
  EXPECT_EQ(Lu(propre).Effectif, 25u);
}

// --- the structures -----------------------------------------------------------------------------------

TEST_F(RelationEtPrevisionnel, ADurationFromZeroMakesItsStructureToZeroDeletesALoneOneOrUnlinksAShared) {
  Relations()->CreerSiNecessaireStructurePRVPourDureesDuGenre(R, TousGenresDureePrev);
  ASSERT_EQ(StructuresDe(R).size(), 1u) << "the kinds of zero duration skipped";
  Relations()->ModifierDureeDedoubleeEtablissement(R, H(1));
  const uint32_t dedoublee = StructureDuGenre(R, G::gdpDedoublee);
  ASSERT_NE(dedoublee, 0u);
  EXPECT_EQ(B->FStructurePRV->Get(dedoublee).DureeMEF, DH(1));
  // To zero, alone: the structure goes.
  Relations()->ModifierDureeDedoubleeEtablissement(R, 0);
  EXPECT_FALSE(B->FStructurePRV->Existe(dedoublee));
  EXPECT_EQ(StructureDuGenre(R, G::gdpDedoublee), 0u);
  // Shared with a relation of another MEF of the level: only the link goes.
  Relations()->ModifierDureeDedoubleeEtablissement(R, H(1));
  const uint32_t partagee = StructureDuGenre(R, G::gdpDedoublee);
  const uint32_t autre =
      Relation(MEF("6H", Sixieme, 10), 10, [](TypeRelationMatiereMEF& r) { r.DureeDedoubleeEtablissement = DH(1); });
  Relations()->CreerSiNecessaireStructurePRVPourDureesDuGenre(autre, TousGenresDureePrev);
  ASSERT_EQ(StructureDuGenre(autre, G::gdpDedoublee), partagee);
  Relations()->ModifierDureeDedoubleeEtablissement(R, 0);
  EXPECT_TRUE(B->FStructurePRV->Existe(partagee));
  EXPECT_EQ(RelationsDe(partagee), std::vector<uint32_t>{autre});
  EXPECT_EQ(StructureDuGenre(R, G::gdpDedoublee), 0u);
}

TEST_F(RelationEtPrevisionnel, ADisciplineMovesALoneStructureOrMergesItAndResetsASharedOne) {
  Relations()->CreerSiNecessaireStructurePRVPourDureesDuGenre(R, TousGenresDureePrev);
  const uint32_t seule = StructureDuGenre(R, G::gdpClasse);
  Relations()->ModifierDiscipline(R, Sciences);
  EXPECT_EQ(StructureDuGenre(R, G::gdpClasse), seule) << "a lone structure takes the new discipline";
  EXPECT_EQ(B->FStructurePRV->Get(seule).NumeroDiscipline, Sciences);
  // One of the new discipline exists: the relation goes to it and the former goes.
  uint32_t existante = 0;
  Service<IServiceStructurePRV>()->Creer(Sixieme, Francais, Francais, Lettres, Neutre, H(3), G::gdpClasse,
                                         M::SansModalite, existante);
  Service<IServiceStructurePRV>()->ModifierNombreClasses(existante, 4, false);
  Relations()->ModifierDiscipline(R, Lettres);
  EXPECT_EQ(StructureDuGenre(R, G::gdpClasse), existante);
  EXPECT_FALSE(B->FStructurePRV->Existe(seule));
  EXPECT_EQ(B->FStructurePRV->Get(existante).NombreClasses, 0u) << "the structure merged into is reset";
  // Shared: reset and left to the other relation.
  const uint32_t autre = Relation(MEF("6H", Sixieme, 10), 10);
  Relations()->CreerSiNecessaireStructurePRVPourDureesDuGenre(autre, TousGenresDureePrev);
  ASSERT_EQ(StructureDuGenre(autre, G::gdpClasse), existante);
  Service<IServiceStructurePRV>()->ModifierNombreClasses(existante, 4, false);
  Relations()->ModifierDiscipline(R, Sciences);
  EXPECT_EQ(RelationsDe(existante), std::vector<uint32_t>{autre});
  EXPECT_EQ(B->FStructurePRV->Get(existante).NombreClasses, 0u);
  EXPECT_EQ(B->FStructurePRV->Get(existante).NumeroDiscipline, Lettres);
  const uint32_t nouvelle = StructureDuGenre(R, G::gdpClasse);
  ASSERT_NE(nouvelle, 0u);
  EXPECT_EQ(B->FStructurePRV->Get(nouvelle).NumeroDiscipline, Sciences);
}

// A table's hook refusing every modification.
class TRefusModifications : public THookXi {
  NV_CLASSE(TRefusModifications, THookXi)
 public:
  bool HookAvantCreation(uint32_t, const void*) override { return true; }
  bool HookAvantModification(uint32_t, const void*, const void*) override { return false; }
  bool HookAvantDestruction(uint32_t, const void*) override { return true; }
  TObject* HookInitTrans() override { return nullptr; }
  void HookRollback(TObject*) override {}
  void HookCommit(TObject*) override {}
};

TEST_F(RelationEtPrevisionnel, AStructureWhoseChangeIsRefusedWithNoneOfTheNewDisciplineLeavesTheRelationLinked) {
  Relations()->CreerSiNecessaireStructurePRVPourDureesDuGenre(R, TousGenresDureePrev);
  const uint32_t seule = StructureDuGenre(R, G::gdpClasse);
  ASSERT_NE(seule, 0u);
  const uint32_t ident = B->FStructurePRV->Get(seule).Ident;
  TRefusModifications refus;
  B->FStructurePRV->AjouterHook(&refus);
  Relations()->ModifierDiscipline(R, Sciences);
  B->FStructurePRV->EnleverHook(&refus);
  const std::vector<uint32_t> structures = StructuresDe(R);
  ASSERT_EQ(structures.size(), 1u) << "linked afresh";
  EXPECT_NE(B->FStructurePRV->Get(structures[0]).Ident, ident) << "the structure went with its link";
  EXPECT_EQ(B->FStructurePRV->NombreArticles(), 1u);
  EXPECT_EQ(B->FStructurePRV->Get(structures[0]).NumeroDiscipline, Sciences);
  EXPECT_EQ(B->FStructurePRV->Get(structures[0]).GenreDuree, G::gdpClasse);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
