// The class councils' service on a product base with the product's local proxy list and the course writer:
// the unavailabilities of the free half-days of a new council (a table of cases); `Nouveau` for two classes
// going on after the second fails (the first's council handed back with its main teachers obligatory and its
// delegate convened, the second class reported), a writer answering 0 leaving nothing; a deletion refused by
// the course service leaving everything; a start moved two working days later keeping a council's date; a
// new school year cutting the unavailabilities and unplacing a council that no longer fits but a locked one;
// a teacher made obligatory where the place then conflicts (the council unplaced, a locked one not reported).
#include "services/timetable/service_conseil_de_classe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/support/conseils_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using E = TypeEtatCours;
using G = TypeGenreRessource;
using P = TypeGenreParticipantConseil;
using D = TypeDiagnosticConseil;
using V = std::vector<std::string>;

// Monday 9 to Friday 13 September 2024.
const TDateTime Lundi = JourEssai(2024, 9, 9), Mardi = JourEssai(2024, 9, 10), Vendredi = JourEssai(2024, 9, 13);

class ConseilsDeClasse : public ::testing::Test {
 protected:
  IPtr<IServiceConseilDeClasse> Conseils() { return F.Service<IServiceConseilDeClasse>(); }
  // One council made by `Nouveau` for the class.
  uint32_t Nouveau(uint32_t ASession, uint32_t AClasse) {
    TCardinalDynArray crees;
    Conseils()->Nouveau(ASession, {AClasse}, {}, 0, false, false, crees, O::OOT_AnnulerSiErreur);
    return crees.size() == 1 ? crees[0] : 0;
  }
  std::vector<uint32_t> Professeurs(uint32_t AConseil, bool AObligatoires) {
    std::vector<uint32_t> profs;
    for (uint32_t r : F.B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(F.CoursDe(AConseil))) {
      const TypeRelationCoursRessource relation = F.B->FRelationCoursRessource->Get(r);
      if (relation.GenreRessource == G::Professeur && relation.RessourceObligatoire == AObligatoires)
        profs.push_back(relation.NumeroRessource);
    }
    return profs;
  }
  void Indispo(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    uint32_t n = 0;
    F.Service<IServiceIndisponibiliteConseil>()->Creer(AConseil, ADebut, AFin, n);
  }

  TConseilsEssai F;
};

struct CasJoursLibres {
  const char* Nom;
  uint32_t DemiJournee;  // 0 morning, 1 afternoon
  uint32_t Jour;         // 0 Monday
  TDateTime Debut, Fin;
  uint32_t PlaceRelative, DureeParJour;
  V Attendues;
};

// The half-board runs from place 3 to place 5 of the timetable day.
TEST_F(ConseilsDeClasse, AFreeHalfDayGivesTheNewCouncilItsUnavailability) {
  const TDateTime samedi = JourEssai(2024, 9, 7);
  const std::vector<CasJoursLibres> cas = {
      {"a free Monday morning, the whole day", 0, 0, Lundi, Mardi, 0, 8, {"0-4"}},
      {"a free Tuesday afternoon, the whole day", 1, 1, Lundi, Mardi, 0, 8, {"11-15"}},
      {"the weekend before is not counted", 0, 0, samedi, Mardi, 0, 8, {"0-4"}},
      {"a day from place 2: afternoon from the half-board", 1, 0, Lundi, Mardi, 2, 4, {"1-3"}},
      {"a day from place 2: the morning to the half-board's end", 0, 0, Lundi, Mardi, 2, 4, {"0-2"}},
      {"no free half-day in the session", 1, 4, Lundi, Mardi, 0, 8, {}},
  };
  for (const CasJoursLibres& c : cas) {
    TypeDemiJoursLibres libres{};
    libres[c.DemiJournee][c.Jour] = true;
    F.B.Grille()->InitialiserJoursLibres(libres);
    const uint32_t session = F.Session(c.Debut, c.Fin, c.PlaceRelative, c.DureeParJour);
    const uint32_t conseil = Nouveau(session, F.B.Classe());
    ASSERT_NE(conseil, 0u) << c.Nom;
    EXPECT_EQ(F.IndisposConseil(conseil), c.Attendues) << c.Nom;
  }
}

TEST_F(ConseilsDeClasse, NouveauGoesOnAfterAFailingClassAndHandsBackTheFirst) {
  const uint32_t principal = F.Prof("PRINCIPAL"), second = F.Prof("SECOND");
  const uint32_t classe = F.B.Article(*F.B->FClasse, [&](TypeClasse& c) {
    c.Nom = "3A";
    c.NumeroProfPrincipal = principal;
    c.NumeroProfPrincipal2 = second;
  });
  const uint32_t delegue = F.B.Article(*F.B->FEleve, [](TypeEleve& e) {
    e.Nom = "DELEGUE";
    e.EstDelegue = true;
  });
  const uint32_t eleve = F.B.Article(*F.B->FEleve, [](TypeEleve& e) { e.Nom = "ELEVE"; });
  F.B.Membre(G::Classe, classe, delegue);
  F.B.Membre(G::Classe, classe, eleve);
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t manquante = 9999;

  TCardinalDynArray crees;
  IPtr<IResultat> resultat =
      Conseils()->Nouveau(session, {classe, manquante}, {}, 0, false, false, crees, O::OOT_ContinuerSiErreur);
  ASSERT_EQ(crees.size(), 1u);
  const TypeConseilDeClasse conseil = F.B->FConseilDeClasse->Get(crees[0]);
  EXPECT_EQ(conseil.NumeroSession, session);
  const TypeCours cours = F.B->FCours->Get(conseil.NumeroCours);
  EXPECT_EQ(cours.StatutCours, TypeStatutCours::ConseilDeClasse);
  EXPECT_EQ(cours.Etat, E::APoser);
  EXPECT_EQ(cours.Place, 0xFFFFu);
  EXPECT_EQ(Professeurs(crees[0], true), (std::vector<uint32_t>{principal, second}));
  EXPECT_TRUE(Professeurs(crees[0], false).empty());
  EXPECT_EQ(F.B->FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(conseil.NumeroCours, G::Classe,
                                                                          TypeDomaine::DomainePlein()),
            TCardinalDynArray{classe});
  const TCardinalDynArray convocations = F.B->FConvocationConseil->NumerosArticlesDeConseilNumero(crees[0]);
  ASSERT_EQ(convocations.size(), 1u);
  EXPECT_EQ(F.B->FConvocationConseil->Get(convocations[0]).NumeroConvoque, delegue);
  EXPECT_EQ(F.B->FConvocationConseil->Get(convocations[0]).GenreConvoque, P::pcEleve);

  ASSERT_TRUE(resultat);
  // varies: the result is of the councils' own class
  EXPECT_STREQ(dynamic_cast<TObject*>(resultat.get())->ClassType().Nom,
               "TResultatBaseCreationConseilsTableauPartielle");
  EXPECT_EQ(resultat->GetMessage(), "Problème de construction de conseil pour classe");
  EXPECT_EQ(NumerosEchecsDeResultat(resultat), TCardinalDynArray{manquante});
  EXPECT_EQ(F.B->FConseilDeClasse->NombreArticles(), 1u);
}

TEST_F(ConseilsDeClasse, AWriterAnsweringZeroLeavesNothing) {
  const uint32_t classe = F.B.Classe();
  const uint32_t session = F.Session(Lundi, Vendredi);
  TypeDemiJoursLibres libres{};
  libres[0][0] = true;
  F.B.Grille()->InitialiserJoursLibres(libres);
  const size_t cours = F.B->FCours->NombreArticles();
  F.Ecrivain->RelationNulle = true;
  TCardinalDynArray crees;
  EXPECT_THROW(Conseils()->Nouveau(session, {classe}, {}, 0, false, false, crees, O::OOT_AnnulerSiErreur), EResultat);
  EXPECT_TRUE(crees.empty());
  EXPECT_EQ(F.B->FCours->NombreArticles(), cours);
  EXPECT_EQ(F.B->FConseilDeClasse->NombreArticles(), 0u);
  EXPECT_EQ(F.B->FIndisponibiliteConseil->NombreArticles(), 0u);
  EXPECT_EQ(F.B->FRelationCoursRessource->NombreArticles(), 0u);
}

TEST_F(ConseilsDeClasse, ADeletionRefusedByTheCourseLeavesEverything) {
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t conseil = F.Conseil(session, E::Pose, 3);
  const uint32_t autre =
      F.B.Article(*F.B->FAutreParticipantConseil, [](TypeAutreParticipantConseil& a) { a.Nom = "AUTRE"; });
  uint32_t n = 0;
  F.Service<IServiceConvocationConseil>()->Creer(conseil, P::pcAutre, autre, n);
  Indispo(conseil, 0, 2);
  F.Cours.Refuser = true;
  EXPECT_THROW(Conseils()->Supprimer(conseil), EResultat);
  EXPECT_TRUE(F.B->FConseilDeClasse->Existe(conseil));
  EXPECT_EQ(F.B->FConvocationConseil->NombreArticles(), 1u);
  EXPECT_EQ(F.IndisposConseil(conseil), V{"0-2"});
  EXPECT_EQ(F.Cours.Appels, V{"Supprimer " + std::to_string(F.CoursDe(conseil)) + " verrous"});

  F.Cours.Refuser = false;
  const uint32_t cours = F.CoursDe(conseil);
  Conseils()->Supprimer(conseil);
  EXPECT_FALSE(F.B->FConseilDeClasse->Existe(conseil));
  EXPECT_FALSE(F.B->FCours->Existe(cours));
  EXPECT_EQ(F.B->FConvocationConseil->NombreArticles(), 0u);
  EXPECT_EQ(F.B->FIndisponibiliteConseil->NombreArticles(), 0u);
}

// With d = 2 working days: a council at 3D + 1 keeps its date at D + 1, the unavailabilities of the first two
// days go, the others move back two days.
TEST_F(ConseilsDeClasse, AStartTwoWorkingDaysLaterKeepsTheCouncilsDate) {
  const uint32_t d = 8;
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t conseil = F.Conseil(session, E::Pose, 3 * d + 1);
  const uint32_t nonPlace = F.Conseil(session, E::APoser, 0xFFFF);
  Indispo(conseil, 2, 12);
  Indispo(conseil, 4 * d, 4 * d + 3);
  Conseils()->TraiterConseilSurModificationPlageDates(conseil, JourEssai(2024, 9, 11), Vendredi, 2, 0);
  EXPECT_EQ(F.CoursDuConseil(conseil).Place, d + 1);
  EXPECT_EQ(F.IndisposConseil(conseil), V{"16-19"});
  Conseils()->TraiterConseilSurModificationPlageDates(nonPlace, JourEssai(2024, 9, 11), Vendredi, 2, 0);
  EXPECT_EQ(F.CoursDuConseil(nonPlace).Place, 0xFFFFu);
}

// P = 20: a council at 18 for 3 places no longer fits and is unplaced, a locked one stays; an unavailability
// from 20 goes, one over 20 is cut at 19.
TEST_F(ConseilsDeClasse, ANewSchoolYearCutsAtTheSessionsEnd) {
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t conseil = F.Conseil(session, E::Pose, 18, 3);
  const uint32_t verrouille = F.Conseil(session, E::Impose, 18, 3);
  Indispo(conseil, 2, 4);
  Indispo(conseil, 15, 25);
  Indispo(conseil, 20, 30);
  Conseils()->TraiterTableauConseilsSurChangementAnneeScolaire({conseil, verrouille}, false, 20,
                                                               O::OOT_AnnulerSiErreur);
  EXPECT_EQ(F.CoursDuConseil(conseil).Etat, E::APoser);
  EXPECT_EQ(F.CoursDuConseil(conseil).Place, 0xFFFFu);
  EXPECT_EQ(F.CoursDuConseil(verrouille).Etat, E::Impose);
  EXPECT_EQ(F.CoursDuConseil(verrouille).Place, 18u);
  EXPECT_EQ(F.IndisposConseil(conseil), (V{"2-4", "15-19"}));
}

// A teacher obligatory in another council at the same place: made obligatory here, the council is unplaced
// and reported; a locked council stays placed and is not reported as unplaced.
TEST_F(ConseilsDeClasse, ATeacherMadeObligatoryWhereThePlaceConflicts) {
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t prof = F.Prof("PROF");
  const uint32_t occupe = F.Conseil(session, E::Pose, 4, 2);
  F.Service<IServiceConseilDeClasse>();
  bool depositionne = false;
  Conseils()->RendreObligatoireProfesseurNumeroDans(occupe, prof, true, {}, depositionne);
  ASSERT_EQ(Professeurs(occupe, true), std::vector<uint32_t>{prof});
  const uint32_t conseil = F.Conseil(session, E::Pose, 4, 1);
  const uint32_t verrouille = F.Conseil(session, E::Impose, 5, 1);

  Conseils()->RendreObligatoireProfesseurNumeroDans(conseil, prof, false, {D::DConseilObligatoire}, depositionne);
  EXPECT_FALSE(depositionne);
  EXPECT_TRUE(Professeurs(conseil, true).empty()) << "not in the council, not added";
  EXPECT_EQ(F.CoursDuConseil(conseil).Place, 4u);

  TCardinalDynArray depositionnes;
  Conseils()->RendreObligatoireProfesseurNumeroDansTableau({conseil, verrouille}, prof, true, {D::DConseilObligatoire},
                                                           depositionnes, O::OOT_AnnulerSiErreur);
  EXPECT_EQ(depositionnes, TCardinalDynArray{conseil});
  EXPECT_EQ(F.CoursDuConseil(conseil).Etat, E::APoser);
  EXPECT_EQ(F.CoursDuConseil(verrouille).Etat, E::Impose);
  EXPECT_EQ(F.CoursDuConseil(verrouille).Place, 5u);
  EXPECT_EQ(Professeurs(verrouille, true), std::vector<uint32_t>{prof});
}

}  // namespace NV_FICHIER
}  // namespace nv::test
