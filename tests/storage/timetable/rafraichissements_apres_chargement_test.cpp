// What the engine derived from a base before its load ended is made again by the load's own calls: the
// courses' refresh at the end of the corrections gives the resources' occupations as the courses the
// corrections left count them and forgets the possible places counted before; the application's
// reinitialisation computes the class sizes from the base's pupils. Each base is stale first (what was
// derived before the courses or the pupils changed behind the marks, as a read or a correction writes
// the tables directly), then fresh after the call of the load.
#include <gtest/gtest.h>

#include "engine/domain/effectifs.h"
#include "engine/domain/occupation.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/placement/evaluation_cours.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_cours.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// A teacher's occupation read while the base held one course of 2 places for them, then a second course
// of 3 places given to them without marking the teacher: the occupation read is still the first course's
// alone, and a count of possible places is kept for the first course. After the corrections of a load
// (their last step refreshing the courses), the occupation counts both courses and no count is kept.
TEST(RafraichissementsApresChargement, TheCoursesRefreshGivesTheOccupationsOfTheCoursesLeftAndForgetsThePlaces) {
  TBaseZyvEssai E;
  TBaseZyvCouranteEssai courant(E);
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  const uint32_t prof = E.Professeur();
  const uint32_t premier = E.CoursPlace(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose, 0, 2, plein);
  E.Relation(premier, G::Professeur, prof, plein);
  const auto occupation = [&] {
    TypeDuree d;
    OccupationRessource(G::Professeur, prof, d);
    return d.EnJours();
  };
  const double dureePremier = E->FRequetesCours->DureeCoursNumero(premier).EnJours();
  ASSERT_GT(dureePremier, 0.0);
  EXPECT_NEAR(occupation(), dureePremier, 1e-9);
  const uint32_t second = E.CoursPlace(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose, 4, 3, plein);
  E.Relation(second, G::Professeur, prof, plein);
  const double dureeSecond = E->FRequetesCours->DureeCoursNumero(second).EnJours();
  EtatEvaluationCours(*E).CacheNombrePlacesPossibles[premier] = 7;
  EXPECT_NEAR(occupation(), dureePremier, 1e-9) << "stale before the load's refresh";

  TEtapesApresChargementServeur etapes(*E);
  TCorrectionsApresChargement corrections(etapes, TContexteApresChargement{});
  ASSERT_TRUE(corrections.FaireSurApresChargerBase(VersionEcritureZYV())) << corrections.Erreur();
  ASSERT_FALSE(corrections.Executees().empty());
  EXPECT_EQ(corrections.Executees().back(), TypeEtapeApresChargement::RafraichirCours);
  EXPECT_NEAR(occupation(), dureePremier + dureeSecond, 1e-9);
  EXPECT_TRUE(EtatEvaluationCours(*E).CacheNombrePlacesPossibles.empty());
}

// A base managed by pupils whose class has 12 pupils and whose group is made of that class, its sizes
// table new (as when a base is opened): both computed sizes are 0 until the treatments after the read,
// whose reinitialisation of the application computes them from the pupils. A base of another rank than
// the published one is not reinitialised: its sizes stay as they were.
TEST(RafraichissementsApresChargement, TheReinitialisationComputesTheClassSizesFromThePupilsOfTheMainBase) {
  for (uint32_t rang : {0u, 1u}) {
    SCOPED_TRACE(rang);
    TBaseZyvCourante B;
    B->FParametresConfiguration->SetGestionParEleves(true);
    const uint32_t classe = B.Classe();
    for (uint32_t eleve = 1; eleve <= 12; ++eleve) B.Membre(G::Classe, classe, eleve);
    const uint32_t groupe = B.Groupe();
    B.Composante(groupe, G::Classe, classe);
    CreerTableEffectifs();
    EXPECT_EQ(TEffectif::EffectifCalculeDeRessourceNumero(G::Classe, classe), 0u) << "stale before the load";
    EXPECT_EQ(EffectifRessourceNumero(G::Groupe, groupe), 0u) << "stale before the load";

    TEtapesApresChargementServeur etapes(*B.B);
    etapes.SetSilencieux(true);
    TContexteApresChargement contexte;
    contexte.RangBase = rang;
    TCorrectionsApresChargement corrections(etapes, contexte);
    corrections.TraiterApresLectureBase(VersionEcritureZYV(), true);
    const uint32_t attendu = rang == 0 ? 12u : 0u;
    EXPECT_EQ(TEffectif::EffectifCalculeDeRessourceNumero(G::Classe, classe), attendu);
    EXPECT_EQ(EffectifRessourceNumero(G::Classe, classe), attendu);
    EXPECT_EQ(EffectifRessourceNumero(G::Groupe, groupe), attendu);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
