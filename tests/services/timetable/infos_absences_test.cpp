// The courses under an absence (`TInfosAbsences`) on a product base with a recording double of the
// substitutes' service: the part of a course under the absence (cut at the absence's start and end), one
// part for two absent resources, a class absence bringing its parts and a part's not its sisters, the
// priority mode cutting a teacher's course where its class is absent, the course under the absence at a
// place, the replacement codes (permanence, kept by a teacher, several teachers), the half-days.
#include "services/timetable/infos_absences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/genres_semaines.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/support/absences_cours_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using F_ = TAbsencesCoursEssai;

constexpr TypeEnsembleStatut Tous{S::EnseignementNormal, S::EnseignementRemplacement, S::EnseignementAnnule,
                                  S::EnseignementPermanence};
constexpr TypeOptionsParcoursAbsenceRessource AvecComposantes{TypeOptionParcoursAbsenceRessource::opaAvecComposantes};

class InfosAbsences : public ::testing::Test {
 protected:
  void SetUp() override {
    Prof = F.Prof("A");
    Motif = F.Motif("Maladie");
    Classe = F.B.Classe();
    Parties = {F.B.Partie(Classe), F.B.Partie(Classe)};
  }
  // The parts of the walk as "course place+length@week{genre:number,...}".
  std::vector<std::string> Parts(uint32_t AAbsence, bool APriorite = false) {
    TInfosAbsences infos(*F.B.operator->(), AAbsence, APriorite, AvecComposantes);
    std::vector<std::string> parts;
    infos.ParcourirCours(
        [&](uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t ANumeroAbsence) {
          EXPECT_EQ(ANumeroAbsence, AAbsence);
          std::string r;
          for (const TypeGenreRessourceEtNumero& x : AInfos.Ressources)
            r += (r.empty() ? "" : ",") + std::to_string(static_cast<int>(x.Genre)) + ":" + std::to_string(x.Numero);
          parts.push_back(std::to_string(ACours) + " " + std::to_string(AInfos.Place) + "+" +
                          std::to_string(AInfos.Duree) + "@" + std::to_string(AInfos.Semaine) + "{" + r + "}");
          return false;
        },
        Tous);
    return parts;
  }
  static std::string Part(uint32_t ACours, uint32_t APlace, uint32_t ADuree, uint32_t ASemaine, const std::string& AR) {
    return std::to_string(ACours) + " " + std::to_string(APlace) + "+" + std::to_string(ADuree) + "@" +
           std::to_string(ASemaine) + "{" + AR + "}";
  }
  std::string P(uint32_t AProf) const { return "0:" + std::to_string(AProf); }
  std::string C() const { return "2:" + std::to_string(Classe); }
  std::string PD(size_t AIndice) const { return "3:" + std::to_string(Parties[AIndice]); }

  TAbsencesCoursEssai F;
  uint32_t Prof = 0, Motif = 0, Classe = 0;
  std::vector<uint32_t> Parties;
};

TEST_F(InfosAbsences, AnAbsenceWithoutCourseHasNoPart) {
  const uint32_t absence = F.Absence(G::Professeur, Prof, F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 7), Motif);
  TInfosAbsences infos(*F.B.operator->(), absence, false, AvecComposantes);
  EXPECT_FALSE(infos.ParcourirCours([](uint32_t, const TInfosCoursSurAbsence&, uint32_t) { return false; }, Tous));
  EXPECT_EQ(infos.GetCoursSousAbsencePourPlaceEtSemaine(F_::Place(1, 0), 5, Tous), 0u);
}

TEST_F(InfosAbsences, TheAbsenceCutsTheCourseAtItsStartAndEnd) {
  const uint32_t cours = F.Cours(F_::Place(1, 2), 4, SemainesEssai(1, 40), {{G::Professeur, Prof}});
  struct Cas {
    uint32_t debut, fin, place, duree;
  };
  for (const Cas& c : {Cas{F_::Annuelle(5, 1, 4), F_::Annuelle(5, 1, 7), F_::Place(1, 4), 2},
                       Cas{F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 3), F_::Place(1, 2), 2},
                       Cas{F_::Annuelle(5, 0, 0), F_::Annuelle(5, 4, 7), F_::Place(1, 2), 4},
                       Cas{F_::Annuelle(5, 1, 3), F_::Annuelle(5, 1, 3), F_::Place(1, 3), 1}}) {
    SCOPED_TRACE(c.debut);
    const uint32_t absence = F.Absence(G::Professeur, Prof, c.debut, c.fin, Motif);
    EXPECT_EQ(Parts(absence), (std::vector<std::string>{Part(cours, c.place, c.duree, 5, P(Prof))}));
    F.B->FAbsenceRessource->DetruireArticle(absence);
  }
}

TEST_F(InfosAbsences, TwoAbsentResourcesOfACourseShareOnePart) {
  // A class's absence counts its parts: a course of the class and of one of its parts is one part.
  const uint32_t cours =
      F.Cours(F_::Place(2, 0), 2, SemainesEssai(1, 40), {{G::Classe, Classe}, {G::PartieDivision, Parties[0]}});
  const uint32_t dePartie = F.Cours(F_::Place(2, 4), 1, SemainesEssai(1, 40), {{G::PartieDivision, Parties[1]}});
  const uint32_t absence = F.Absence(G::Classe, Classe, F_::Annuelle(6, 2, 0), F_::Annuelle(6, 2, 7), Motif);
  EXPECT_EQ(Parts(absence), (std::vector<std::string>{Part(cours, F_::Place(2, 0), 2, 6, C() + "," + PD(0)),
                                                      Part(dePartie, F_::Place(2, 4), 1, 6, PD(1))}));
  // A part's absence leaves its sister part alone.
  const uint32_t dePartieAbsente =
      F.Absence(G::PartieDivision, Parties[0], F_::Annuelle(7, 2, 0), F_::Annuelle(7, 2, 7), Motif);
  EXPECT_EQ(Parts(dePartieAbsente), (std::vector<std::string>{Part(cours, F_::Place(2, 0), 2, 7, PD(0))}));
}

TEST_F(InfosAbsences, InPriorityModeATeachersCourseLosesWhereItsClassIsAbsent) {
  const uint32_t cours =
      F.Cours(F_::Place(1, 0), 2, SemainesEssai(1, 40), {{G::Professeur, Prof}, {G::Classe, Classe}});
  const uint32_t absence = F.Absence(G::Professeur, Prof, F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 7), Motif);
  // The class misses the second hour.
  F.Absence(G::Classe, Classe, F_::Annuelle(5, 1, 1), F_::Annuelle(5, 1, 1), Motif);
  EXPECT_EQ(Parts(absence, true), (std::vector<std::string>{Part(cours, F_::Place(1, 0), 1, 5, P(Prof))}));
  EXPECT_EQ(Parts(absence, false), (std::vector<std::string>{Part(cours, F_::Place(1, 0), 2, 5, P(Prof))}));
  // The class absent the whole course: no part left to the teacher.
  F.Absence(G::Classe, Classe, F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 0), Motif);
  EXPECT_TRUE(Parts(absence, true).empty());
}

TEST_F(InfosAbsences, TheCourseUnderTheAbsenceAtAPlace) {
  const uint32_t cours = F.Cours(F_::Place(1, 0), 2, SemainesEssai(1, 40), {{G::Professeur, Prof}});
  const uint32_t absence = F.Absence(G::Professeur, Prof, F_::Annuelle(5, 1, 0), F_::Annuelle(5, 1, 7), Motif);
  TInfosAbsences infos(*F.B.operator->(), absence, false, AvecComposantes);
  EXPECT_EQ(infos.GetCoursSousAbsencePourPlaceEtSemaine(F_::Place(1, 1), 5, Tous), cours);
  EXPECT_EQ(infos.GetCoursSousAbsencePourPlaceEtSemaine(F_::Place(1, 2), 5, Tous), 0u);
  EXPECT_EQ(infos.GetCoursSousAbsencePourPlaceEtSemaine(F_::Place(1, 1), 6, Tous), 0u);
  EXPECT_EQ(infos.GetCoursSousAbsencePourPlaceEtSemaine(F_::Place(1, 1), 5, TypeEnsembleStatut{S::EnseignementAnnule}),
            0u);
}

TEST_F(InfosAbsences, TheReplacementCodes) {
  const uint32_t autre = F.Prof("B"), r1 = F.Prof("R1"), r2 = F.Prof("R2");
  const uint32_t cours = F.Cours(F_::Place(1, 0), 2, SemainesEssai(1, 40),
                                 {{G::Professeur, Prof}, {G::Professeur, autre}, {G::Classe, Classe}});
  // Week 5: in permanence; week 6: kept by one of its teachers with its class.
  const uint32_t permanence =
      F.Cours(F_::Place(1, 0), 2, SemainesEssai(5, 5), {{G::Classe, Classe}}, S::EnseignementPermanence);
  F.Substitution(cours, permanence, SemainesEssai(5, 5));
  const uint32_t maintenu = F.Cours(F_::Place(1, 0), 2, SemainesEssai(6, 6),
                                    {{G::Professeur, autre}, {G::Classe, Classe}}, S::EnseignementRemplacement);
  F.Substitution(cours, maintenu, SemainesEssai(6, 6));
  // The substitutes of two replacing teachers, at the course's place.
  const uint32_t s1 =
      F.Cours(F_::Place(1, 0), 2, SemainesEssai(7, 7), {{G::Professeur, r1}}, S::EnseignementRemplacement);
  const uint32_t s2 =
      F.Cours(F_::Place(1, 1), 1, SemainesEssai(7, 7), {{G::Professeur, r2}}, S::EnseignementRemplacement);
  F.Services.Remplacants = {{r1, s1}, {r2, s2}};

  const uint32_t place = F_::Place(1, 1);
  EXPECT_EQ(TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(*F.B.operator->(), cours, place, 5),
            RemplacantPermanence)
      << "even with replacing teachers";
  EXPECT_EQ(TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(*F.B.operator->(), cours, place, 6),
            RemplacantMaintenu);
  EXPECT_EQ(TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(*F.B.operator->(), cours, place, 7),
            RemplacantsMultiples);
  // At the first place only the first substitute stands: its teacher.
  EXPECT_EQ(TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(*F.B.operator->(), cours, F_::Place(1, 0), 7), r1);
  F.Services.Remplacants.clear();
  EXPECT_EQ(TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(*F.B.operator->(), cours, place, 7), 0u);

  // Through an absence: the normal course under it, then the same answer.
  F.Services.Remplacants = {{r1, s1}};
  const uint32_t absence = F.Absence(G::Professeur, Prof, F_::Annuelle(7, 1, 0), F_::Annuelle(7, 1, 7), Motif);
  EXPECT_EQ(TInfosAbsences::GetRemplacantAbsencePourPlaceEtSemaine(*F.B.operator->(), absence, place, 7), r1);
  TTableauIndices remplacants;
  TInfosAbsences(*F.B.operator->(), absence, false, AvecComposantes)
      .RemplirRemplacantsAbsencePourPlaceEtSemaine(remplacants, place, 7);
  EXPECT_EQ(remplacants.Items(), (TCardinalDynArray{r1}));
}

TEST_F(InfosAbsences, ATwoDayAbsenceIsFourHalfDays) {
  const uint32_t absence = F.Absence(G::Professeur, Prof, F_::Annuelle(5, 0, 0), F_::Annuelle(5, 1, 7), Motif);
  TInfosAbsences infos(*F.B.operator->(), absence, false, AvecComposantes);
  std::vector<std::string> demiJournees;
  uint32_t debut = 0, fin = 0;
  TypeDemiJournee genre{};
  for (bool encore = infos.PremiereDemiJournee(debut, fin, genre); encore;
       encore = infos.DemiJourneeSuivante(debut, fin, genre))
    demiJournees.push_back(std::to_string(debut) + ".." + std::to_string(fin) +
                           (genre == TypeDemiJournee::Matin ? " matin" : " après-midi"));
  auto dj = [](uint32_t j, uint32_t a, uint32_t b, const char* g) {
    return std::to_string(F_::Annuelle(5, j, a)) + ".." + std::to_string(F_::Annuelle(5, j, b)) + g;
  };
  // The morning ends before the afternoon's first place (5).
  EXPECT_EQ(demiJournees, (std::vector<std::string>{dj(0, 0, 4, " matin"), dj(0, 5, 7, " après-midi"),
                                                    dj(1, 0, 4, " matin"), dj(1, 5, 7, " après-midi")}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
