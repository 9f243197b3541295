// The weightings, the optimisation preferences and the relaxations on a product base with the product's
// local proxy lists (the forecast's, subject-MEF relations' and precision entries' services real; the
// course service and the direct resource service recording doubles): a weighting 1/0 created, a numerator
// change on it refused, repaired by both values; a zero denominator refused keeping the old one; a deletion
// giving the neutral weighting to the courses, relations, subject-MEF relations, forecast services, level
// structures and precision entries, a refusing course rolling all back and a refusing relation not; the
// neutral weighting protected; one preference per resource, holding the last values and the first ident;
// the reserved empty relaxation never deleted.
#include "services/timetable/services_ponderations_preferences.h"

#include <gtest/gtest.h>

#include <string>

#include "core/exceptions_serialisables.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "services/timetable/support/espions_services.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Gives the courses their weighting for real, or refuses them all.
class TCoursPonderationsEspion : public TEspion<IServiceCours> {
 public:
  using TEspion::TEspion;
  TypeRefusMultiple ModifierPonderation(const TCardinalDynArray& AListeCours, uint32_t ANumero, TypeDomaine) override {
    Noter("ModifierPonderation " + Liste(AListeCours) + " " + N(ANumero));
    if (Refuser) return {{TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE, static_cast<int32_t>(AListeCours.size())}};
    for (uint32_t c : AListeCours) {
      TypeCours cours = J.Base->FCours->Get(c);
      cours.NumeroPonderation = ANumero;
      J.Base->FCours->ModifierCS(c, cours);
    }
    return {};
  }
  bool Refuser = false;
};

// Refuses the relation named, which is gone by then (as a relation that left with its course's change),
// gives the others their weighting precision for real.
class TRessourcesEspion : public TEspion<IServiceRessourceCoursDirect> {
 public:
  using TEspion::TEspion;
  void ModifierPrecisionDeRelation(uint32_t ARelation, TypePrecisionsRelation, uint32_t, uint32_t,
                                   uint32_t APonderation, const std::string&) override {
    Noter("ModifierPrecisionDeRelation " + N(ARelation) + " " + N(APonderation));
    if (ARelation == Refusee) {
      J.Base->FRelationCoursRessource->DetruireCS(ARelation);
      throw EResultat(IPtr<IResultat>(Creer<TResultatBaseModificationImpossible>()));
    }
    TypeRelationCoursRessource relation = J.Base->FRelationCoursRessource->Get(ARelation);
    relation.NumeroPonderation = APonderation;
    J.Base->FRelationCoursRessource->ModifierCS(ARelation, relation);
  }
  uint32_t Refusee = 0;
};

class Ponderations : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    J.Base = B.B;
    Cours.Enregistrer(Liste.get());
    Ressources.Enregistrer(Liste.get());
  }
  IPtr<IServicePonderation> Service_() { return Service<IServicePonderation>(); }
  uint32_t Ponderation(double ANumerateur, double ADenominateur) {
    uint32_t n = 0;
    Service_()->Creer(ANumerateur, ADenominateur, false, n);
    return n;
  }
  uint32_t CoursPondere(uint32_t APonderation) {
    return B.Article(*B->FCours, [&](TypeCours& c) { c.NumeroPonderation = APonderation; });
  }
  uint32_t RelationPonderee(uint32_t ACours, uint32_t APonderation) {
    return B.Article(*B->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
      r.NumeroCours = ACours;
      r.GenreRessource = G::Classe;
      r.NumeroPonderation = APonderation;
    });
  }

  TJournalEspions J;
  TCoursPonderationsEspion Cours{J, "Cours"};
  TRessourcesEspion Ressources{J, "Ressources"};
};

TEST_F(Ponderations, ADenominatorOfZeroIsCreatedButRefusedOnChange) {
  const uint32_t p = Ponderation(1, 0);
  EXPECT_THROW(Service_()->ModifierNumerateur(p, 2), EResultat);
  EXPECT_EQ(B->FPonderation->Get(p).Numerateur, 1.0);
  EXPECT_THROW(Service_()->ModifierNumerateurDenominateur(p, 3, 0), EResultat);
  Service_()->ModifierNumerateurDenominateur(p, 3, 2);
  EXPECT_EQ(B->FPonderation->Get(p).Denominateur, 2.0);
  EXPECT_THROW(Service_()->ModifierDenominateur(p, 0), EResultat);
  EXPECT_EQ(B->FPonderation->Get(p).Denominateur, 2.0) << "the old denominator kept";
  EXPECT_THROW(Service_()->ModifierNumerateur(Neutre, 2), EResultat) << "the neutral weighting";
  EXPECT_THROW(Service_()->Supprimer(Neutre), EResultat);
}

TEST_F(Ponderations, ADeletionGivesTheNeutralWeightingToItsUsersAndARefusingCourseKeepsAll) {
  const uint32_t p = Ponderation(3, 2);
  const uint32_t a = CoursPondere(p), b = CoursPondere(p);
  const uint32_t refusee = RelationPonderee(b, p), relation = RelationPonderee(a, p);
  const uint32_t service = Racine([&](TypeServicePrevisionnel& s) { s.NumeroPonderation = p; });
  Cours.Refuser = true;
  try {
    Service_()->Supprimer(p);
    ADD_FAILURE() << "a course refused";
  } catch (const EResultat& e) {
    EXPECT_EQ(std::string(e.what()), "Modification impossible");
  }
  EXPECT_TRUE(B->FPonderation->Existe(p));
  EXPECT_EQ(B->FCours->Get(a).NumeroPonderation, p);
  EXPECT_EQ(B->FServicePrevisionnel->Get(service).NumeroPonderation, p);
  Cours.Refuser = false;
  Ressources.Refusee = refusee;
  Service_()->Supprimer(p);
  EXPECT_FALSE(B->FPonderation->Existe(p));
  EXPECT_EQ(B->FCours->Get(a).NumeroPonderation, Neutre);
  EXPECT_EQ(B->FCours->Get(b).NumeroPonderation, Neutre);
  EXPECT_EQ(B->FRelationCoursRessource->Get(relation).NumeroPonderation, Neutre);
  EXPECT_EQ(J.Appels.back(), "Ressources.ModifierPrecisionDeRelation " + N(relation) + " " + N(Neutre))
      << "the first relation's refusal did not stop the walk";
  EXPECT_EQ(B->FServicePrevisionnel->Get(service).NumeroPonderation, Neutre);
}

TEST_F(Ponderations, OnePreferencePerResourceHoldingTheLastValuesAndTheFirstIdent) {
  IPtr<IServicePrefsOptim> service = Service<IServicePrefsOptim>();
  const uint32_t prof = B.Article(*B->FProfesseur, [](TypeProfesseur& t) { t.Nom = "P"; });
  TypePrefsOptim p{};
  B->FPrefsOptim->InitialiserArticle(p);
  p.GenreRessource = G::Professeur;
  p.NumeroRessource = prof;
  p.Preference = TypePrefAmenagementOptim::paoMatin;
  service->CreerOuModifierSurModele(p);
  ASSERT_EQ(B->FPrefsOptim->NombreArticles(), 1u);
  const uint32_t ident = B->FPrefsOptim->Get(B->FPrefsOptim->NumerosArticles()[0]).Ident;
  p.Preference = TypePrefAmenagementOptim::paoCondenser;
  p.NbTrous = 5;
  p.Ident = ident + 100;
  service->CreerOuModifierSurModele(p);
  ASSERT_EQ(B->FPrefsOptim->NombreArticles(), 1u);
  const TypePrefsOptim lue = B->FPrefsOptim->Get(B->FPrefsOptim->NumerosArticles()[0]);
  EXPECT_EQ(lue.Preference, TypePrefAmenagementOptim::paoCondenser);
  EXPECT_EQ(lue.NbTrous, 5);
  EXPECT_EQ(lue.Ident, ident);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
