// The direct writer of the cancellations, on a product base with the product's local proxy list (the
// tags' service real): a cause checked by its genre and an empty set of weeks refused at creation, nothing
// written; weeks removed then added, a cancellation left without week deleted with the course's tags on the
// weeks it takes place again; the array deletion per option over a missing element; the array change
// rolled back whole when its last element fails.
#include "services/courses/service_annulation_cours_direct.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/timetable/table_zyv_annulation_cours.h"
#include "net/services/exceptions_services.h"
#include "services/timetable/support/absences_cours_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using C = TypeGenreCauseAnnulation;
using O = TypeOptionOperationTableau;

TypeDomaineHebdomadaire Hebdo(uint32_t ADebut, uint32_t AFin) {
  return SemainesEssai(ADebut, AFin).EnDomaineHebdomadaire();
}

class AnnulationCoursDirect : public ::testing::Test {
 protected:
  void SetUp() override {
    // The real writer in place of the fixture's double.
    Creer<TServiceAnnulationCoursDirect>(F.Liste.get(), nullptr, static_cast<TBaseXi*>(F.B.operator->()));
    Prof = F.Prof();
    Cours = F.Cours(F.Place(1, 0), 1, SemainesEssai(1, 20), {{G::Professeur, Prof}});
    Absence = F.Absence(G::Professeur, Prof, F.Annuelle(3, 0, 0), F.Annuelle(3, 4, 7), F.Motif("Maladie"));
  }
  IPtr<IServiceAnnulationCoursDirect> Service() { return F.Service<IServiceAnnulationCoursDirect>(); }
  std::vector<std::string> Lignes() { return F.TexteAnnulations(); }
  void Etiqueter(uint32_t ASemaine) { F.Etiqueter(Cours, F.Etiquette(), ASemaine); }
  std::vector<uint32_t> SemainesEtiquetees() { return F.SemainesEtiquetees(Cours); }

  TAbsencesCoursEssai F;
  uint32_t Prof = 0, Cours = 0, Absence = 0;
};

TEST_F(AnnulationCoursDirect, ACreationChecksItsCauseByGenreAndNeedsAWeek) {
  struct Cas {
    C Genre;
    uint32_t Cause;
    uint32_t Debut, Fin;  // 0: no week
    const char* Message;  // nullptr: an invalid reference
  };
  const Cas cas[] = {{C::gcaManuelle, 5, 3, 4, MsgAnnulationCauseInvalide},
                     {C::gcaTemporaire, 1, 3, 4, MsgAnnulationCauseInvalide},
                     {C::gcaAbsence, 0, 3, 4, nullptr},
                     {C::gcaAbsence, 999, 3, 4, nullptr},
                     {C::gcaManuelle, 0, 0, 0, MsgAnnulationDomaineVide}};
  for (const Cas& c : cas) {
    const TypeDomaineHebdomadaire semaines = c.Debut ? Hebdo(c.Debut, c.Fin) : TypeDomaineHebdomadaire{};
    if (c.Message) {
      EXPECT_EQ(MessageErreur([&] { Service()->Creer(Cours, c.Genre, c.Cause, semaines); }), c.Message);
      EXPECT_THROW(Service()->Creer(Cours, c.Genre, c.Cause, semaines), EArgumentInvalide);
    } else {
      EXPECT_THROW(Service()->Creer(Cours, c.Genre, c.Cause, semaines), EReferenceInvalide);
    }
  }
  EXPECT_THROW(Service()->Creer(999, C::gcaManuelle, 0, Hebdo(3, 4)), EReferenceInvalide);
  EXPECT_TRUE(Lignes().empty());

  const uint32_t a = Service()->Creer(Cours, C::gcaAbsence, Absence, Hebdo(3, 4));
  const uint32_t m = Service()->Creer(Cours, C::gcaManuelle, 0, Hebdo(6, 6));
  EXPECT_NE(a, 0u);
  EXPECT_NE(m, 0u);
  const std::string c = std::to_string(Cours);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{c + " 3 " + std::to_string(Absence) + " [3,4]", c + " 2 0 [6]"}));
}

TEST_F(AnnulationCoursDirect, WeeksAreRemovedThenAddedAndAnEmptyCancellationGoesWithItsTags) {
  const uint32_t a = Service()->Creer(Cours, C::gcaManuelle, 0, Hebdo(3, 5));
  Service()->ModifierDomaine(a, Hebdo(5, 5), Hebdo(5, 6));
  EXPECT_EQ(F.B->FAnnulationCours->Get(a).DomaineAnnulation, SemainesEssai(3, 6)) << "week 5 removed, then added";

  // Tags on weeks 3 and 4, where the course is cancelled, and on week 10, where it takes place.
  Etiqueter(3);
  Etiqueter(4);
  Service()->ModifierDomaine(a, Hebdo(3, 6), {});
  EXPECT_FALSE(F.B->FAnnulationCours->Existe(a));
  EXPECT_TRUE(SemainesEtiquetees().empty()) << "the course takes place again on weeks 3 and 4";
  EXPECT_THROW(Service()->ModifierDomaine(a, {}, Hebdo(1, 1)), EExceptionArticleInexistant);
}

TEST_F(AnnulationCoursDirect, TheArrayDeletionTreatsEachElementByItsOption) {
  struct Cas {
    O Option;
    bool Leve;         // the missing element raises
    bool Resultat;     // a result is answered
    bool TroisiemeVa;  // the element after the missing one is deleted
  };
  const Cas cas[] = {{O::OOT_AnnulerSiErreur, true, false, false},
                     {O::OOT_ContinuerSiErreur, false, true, true},
                     {O::OOT_ContinuerSiErreurRetourSucces, false, true, true}};
  for (const Cas& c : cas) {
    const uint32_t premiere = Service()->Creer(Cours, C::gcaManuelle, 0, Hebdo(3, 3));
    const uint32_t effacee = Service()->Creer(Cours, C::gcaTemporaire, 0, Hebdo(4, 4));
    const uint32_t troisieme = Service()->Creer(Cours, C::gcaPourFairePlace, 0, Hebdo(5, 5));
    Service()->Supprimer(effacee);
    IPtr<IResultat> r;
    if (c.Leve) {
      EXPECT_THROW(Service()->SupprimerTableau({premiere, effacee, troisieme}, c.Option), EResultat);
    } else {
      r = Service()->SupprimerTableau({premiere, effacee, troisieme}, c.Option);
      EXPECT_EQ(NumerosEchecsDeResultat(r), TCardinalDynArray{effacee});
    }
    EXPECT_EQ(static_cast<bool>(r), c.Resultat);
    EXPECT_FALSE(F.B->FAnnulationCours->Existe(premiere)) << "each deletion is its own";
    EXPECT_EQ(F.B->FAnnulationCours->Existe(troisieme), !c.TroisiemeVa);
    if (F.B->FAnnulationCours->Existe(troisieme)) Service()->Supprimer(troisieme);
  }
}

TEST_F(AnnulationCoursDirect, TheArrayChangeFailingOnItsLastElementRollsBackWhole) {
  const uint32_t a = Service()->Creer(Cours, C::gcaManuelle, 0, Hebdo(3, 4));
  const uint32_t b = Service()->Creer(Cours, C::gcaTemporaire, 0, Hebdo(3, 3));
  const uint32_t effacee = Service()->Creer(Cours, C::gcaPourFairePlace, 0, Hebdo(9, 9));
  Service()->Supprimer(effacee);
  const std::vector<std::string> avant = Lignes();
  EXPECT_THROW(Service()->ModifierDomaineTableau({a, b, effacee}, Hebdo(3, 3), Hebdo(7, 7), O::OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(Lignes(), avant);
  // Without the missing element: a keeps week 4 and gains 7, b loses its only week and gains 7.
  Service()->ModifierDomaineTableau({a, b}, Hebdo(3, 3), Hebdo(7, 7), O::OOT_AnnulerSiErreur);
  EXPECT_EQ(F.B->FAnnulationCours->Get(a).DomaineAnnulation, SemainesEssai(4, 4) + SemainesEssai(7, 7));
  EXPECT_EQ(F.B->FAnnulationCours->Get(b).DomaineAnnulation, SemainesEssai(7, 7));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
