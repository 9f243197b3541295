// The parents' meetings a base lets its consultation connections have, as a table over bases: a timetable
// base whose configuration manages the pupils one by one and that holds pupils, responsibles and a normal
// course that is no child course; each lack, and no base, answers no.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/types_cours.h"
#include "serveur/droits_connexions.h"

namespace nv::test {
namespace NV_FICHIER {

struct TCasBase {
  const char* Nom;
  bool GestionParEleves;
  bool AvecEleve;
  bool AvecResponsable;
  // The course the base holds; none when AvecCours is false.
  bool AvecCours;
  TypeParenteCours Parente;
  TypeStatutCours Statut;
  bool Possibles;
};
void PrintTo(const TCasBase& ACas, std::ostream* ASortie) { *ASortie << ACas.Nom; }

using P = TypeParenteCours;
using S = TypeStatutCours;

class RencontresPossiblesDeBase : public ::testing::TestWithParam<TCasBase> {};

TEST_P(RencontresPossiblesDeBase, TheBaseAnswersWhetherItsConsultationUsersHaveTheMeetings) {
  const TCasBase& c = GetParam();
  TBaseZyvCourante b;
  b->FParametresConfiguration->SetGestionParEleves(c.GestionParEleves);
  if (c.AvecEleve) b.Article(*b->FEleve, [](TypeEleve& e) { e.Nom = "MARTIN"; });
  if (c.AvecResponsable) b.Article(*b->FResponsable, [](TypeResponsable& r) { r.Nom = "MARTIN"; });
  if (c.AvecCours)
    b.Article(*b->FCours, [&](TypeCours& k) {
      k.Parente = c.Parente;
      k.StatutCours = c.Statut;
    });
  EXPECT_EQ(RencontresPossibles(b.operator->()), c.Possibles);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, RencontresPossiblesDeBase,
    ::testing::Values(
        TCasBase{"Everything", true, true, true, true, P::CoursSimple, S::EnseignementNormal, true},
        TCasBase{"AFatherCourse", true, true, true, true, P::CoursPere, S::EnseignementNormal, true},
        TCasBase{"AChildCourseOnly", true, true, true, true, P::CoursFils, S::EnseignementNormal, false},
        TCasBase{"ACourseOfAnotherStatus", true, true, true, true, P::CoursSimple, S::EnseignementPermanence, false},
        TCasBase{"NoCourse", true, true, true, false, P::CoursSimple, S::EnseignementNormal, false},
        TCasBase{"NoResponsible", true, true, false, true, P::CoursSimple, S::EnseignementNormal, false},
        TCasBase{"NoPupil", true, false, true, true, P::CoursSimple, S::EnseignementNormal, false},
        TCasBase{"PupilsNotManagedOneByOne", false, true, true, true, P::CoursSimple, S::EnseignementNormal, false}),
    [](const ::testing::TestParamInfo<TCasBase>& ACas) { return std::string(ACas.param.Nom); });

TEST(RencontresPossibles, NoBaseHasNoMeetings) { EXPECT_FALSE(RencontresPossibles(nullptr)); }

}  // namespace NV_FICHIER
}  // namespace nv::test
