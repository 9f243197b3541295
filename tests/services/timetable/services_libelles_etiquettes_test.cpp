// The course labels and the weekly tags of the courses, on a product base with the product's local proxy
// list (the course interface a recording double that writes the courses' labels, refusing on demand):
// labels cut to 20 characters, taken off their courses before their deletion (a refusal keeping all), the
// predefined ones protected; a tag stored only when it differs from the computed reason, the week-by-week
// choice among the weeks allowed, the tags of the weeks a course takes place deleted, a tag carried to the
// weeks added.
#include "services/timetable/services_libelles_etiquettes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/params/requetes_etiquette_cours.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/support/absences_cours_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using C = TypeGenreCauseAnnulation;
using O = TypeOptionOperationTableau;

// Runs the label and tag services against a test base, then reads the tables directly to see what
// was really stored. Each test starts from one teacher and one course set on weeks 1 to 20,
// created in SetUp. Helpers that write tags straight into the tables prepare states without going
// through the service being checked, and Tags turns a course's stored rows into short strings that
// can be compared whole. Calls that should fail are followed by a second look at the tables, since
// a refusal must also leave the data as it was.
class LibellesEtiquettes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The teacher comes first because its number goes into the course's resource list on the next
    // line.
    Prof = F.Prof();
    Cours = F.Cours(F.Place(1, 0), 1, SemainesEssai(1, 20), {{G::Professeur, Prof}});
  }
  IPtr<IServiceLibelleCours> Libelles() { return F.Service<IServiceLibelleCours>(); }
  IPtr<IServiceRelationCoursEtiquette> Etiquettes() { return F.Service<IServiceRelationCoursEtiquette>(); }
  uint32_t Etiquette(const std::string& ARaison) {
    return F.B.Article(*F.B->FEtiquetteCours, [&](TypeEtiquetteCours& e) { e.Raison = ARaison; });
  }
  // Writes the row directly, with no comparison against the computed reason, so a test can place a
  // tag on a week where the service might store none.
  void Etiqueter(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
    F.B.Article(*F.B->FRelationCoursEtiquette, [&](TypeRelationCoursEtiquette& r) {
      r.NumeroCours = ACours;
      r.NumeroEtiquetteCours = AEtiquette;
      r.Semaine = ASemaine;
    });
  }
  // The course's tags as "week:tag".
  std::vector<std::string> Tags(uint32_t ACours) {
    std::vector<std::string> tags;
    // Rows are kept in the order the table returns them, and the tests compare whole vectors, so
    // that order counts. A tag numbered 7 on week 3 reads "3:7".
    for (uint32_t n : F.B->FRelationCoursEtiquette->NumerosArticlesDeCoursNumero(ACours)) {
      const TypeRelationCoursEtiquette r = F.B->FRelationCoursEtiquette->Get(n);
      tags.push_back(std::to_string(r.Semaine) + ":" + std::to_string(r.NumeroEtiquetteCours));
    }
    return tags;
  }
  // The reason is asked for a single week, hence the same number as both bounds of the week range.
  std::string Raison(uint32_t ACours, uint32_t ASemaine) {
    return F.B->FRequetesVisuEtiquettes->StrRaisonDynamiqueCoursActualise(ACours, SemainesEssai(ASemaine, ASemaine),
                                                                          false, nullptr);
  }

  TAbsencesCoursEssai F;
  uint32_t Prof = 0, Cours = 0;
};

// --- labels -------------------------------------------------------------------------------------------------

TEST_F(LibellesEtiquettes, ALabelKeepsTwentyCharacters) {
  uint32_t numero = 0;
  Libelles()->Creer("Travaux pratiques de chimie", numero);
  // "Travaux pratiques de" is exactly 20 characters (7 + 1 + 9 + 1 + 2), so the cut falls at the
  // end of a word.
  EXPECT_EQ(F.B->FLibelleCours->Get(numero).Libelle.VersChaine(), "Travaux pratiques de");
  Libelles()->ModifierLibelle(numero, "Atelier scientifique et technique");
  // A change of text is cut like a creation: 7 + 1 + 12 characters make 20.
  EXPECT_EQ(F.B->FLibelleCours->Get(numero).Libelle.VersChaine(), "Atelier scientifique");
}

TEST_F(LibellesEtiquettes, ALabelLeavesItsCoursesBeforeItGoes) {
  uint32_t libelle = 0;
  Libelles()->Creer("TD", libelle);
  const uint32_t autre = F.Cours(F.Place(2, 0), 1, SemainesEssai(1, 20), {{G::Professeur, Prof}});
  // Two courses carry the label, so the deletion has more than one course to release.
  for (uint32_t c : {Cours, autre}) {
    TypeCours cours = F.B->FCours->Get(c);
    cours.NumeroLibelle = libelle;
    F.B->FCours->ModifierArticle(c, cours);
  }
  // Refused by a course: the label and the courses are kept.
  F.Services.RefusCours = true;
  EXPECT_EQ(MessageErreur([&] { Libelles()->Supprimer(libelle); }), "Erreur(s) lors de la suppression d'un article");
  EXPECT_TRUE(F.B->FLibelleCours->Existe(libelle));
  EXPECT_EQ(F.B->FCours->Get(Cours).NumeroLibelle, libelle);
  F.Services.RefusCours = false;
  // Emptied here so that the exact comparison below covers the successful deletion alone.
  F.Services.Appels.clear();
  Libelles()->Supprimer(libelle);
  EXPECT_FALSE(F.B->FLibelleCours->Existe(libelle));
  EXPECT_EQ(F.B->FCours->Get(Cours).NumeroLibelle, 0u);
  // One call must carry both courses, with 0 as the new label and all 52 weeks, although the
  // courses only occupy weeks 1 to 20. One call per course would fail this comparison.
  EXPECT_EQ(F.Services.Appels,
            (std::vector<std::string>{"Cours.ModifierLibelle [" + std::to_string(Cours) + "," + std::to_string(autre) +
                                      "] 0 [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
                                      "28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52]"}));
}

TEST_F(LibellesEtiquettes, APredefinedLabelIsProtected) {
  uint32_t libelle = 0;
  Libelles()->Creer("Cours", libelle);
  // Protection comes from this registration: a label that was merely created can be changed and
  // deleted, as the tests above do.
  F.B->FLibelleCours->AjouterPreExistants(libelle);
  EXPECT_EQ(MessageErreur([&] { Libelles()->Supprimer(libelle); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(MessageErreur([&] { Libelles()->ModifierLibelle(libelle, "Autre"); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(F.B->FLibelleCours->Get(libelle).Libelle.VersChaine(), "Cours");
}

// --- tags ---------------------------------------------------------------------------------------------------

TEST_F(LibellesEtiquettes, TheComputedReasonStoresNothing) {
  // This tag's text is the very reason the base computes for the course in week 3, read while that
  // week has no stored tag.
  const uint32_t calculee = Etiquette(Raison(Cours, 3));
  const uint32_t sortie = Etiquette("Sortie pédagogique");
  // Gives the next call a row to remove; without it, an empty result would also fit a call that
  // did nothing.
  Etiqueter(Cours, sortie, 3);
  Etiquettes()->ChangerEtiquetteDuCours(Cours, calculee, 3);
  EXPECT_TRUE(Tags(Cours).empty()) << "the week's tag removed, none stored";
  Etiquettes()->ChangerEtiquetteDuCours(Cours, sortie, 3);
  EXPECT_EQ(Tags(Cours), (std::vector<std::string>{"3:" + std::to_string(sortie)}));
  // Week 4 is still free, so a row left behind by the failed call would show up as "4:999".
  EXPECT_THROW(Etiquettes()->ChangerEtiquetteDuCours(Cours, 999, 4), EExceptionArticleInexistant);
  EXPECT_EQ(Tags(Cours), (std::vector<std::string>{"3:" + std::to_string(sortie)}));
}

TEST_F(LibellesEtiquettes, OnlyTheAllowedWeeksOfTheListChange) {
  const uint32_t sortie = Etiquette("Sortie pédagogique"), voyage = Etiquette("Voyage");
  // Week 60 never belongs to the weeks allowed.
  Etiquettes()->AffecterEtiquettesSemainesSurCours(Cours, SemainesEssai(1, 52), {3, 60}, {sortie, voyage});
  // Weeks and tags pair up by position: 3 goes with the first tag, 60 with the second, and the
  // second pair is dropped.
  EXPECT_EQ(Tags(Cours), (std::vector<std::string>{"3:" + std::to_string(sortie)}));
  // Arrays of different lengths: "Modification impossible", nothing changed.
  EXPECT_EQ(MessageErreur([&] {
              // Week 4 is allowed here, so the refusal comes from one week facing two tags.
              Etiquettes()->AffecterEtiquettesSemainesSurCours(Cours, SemainesEssai(1, 52), {4}, {sortie, voyage});
            }),
            "Modification impossible");
  EXPECT_EQ(Tags(Cours), (std::vector<std::string>{"3:" + std::to_string(sortie)}));
  // A week outside the weeks allowed, and a missing course, change nothing.
  Etiquettes()->AffecterEtiquettesSemainesSurCours(Cours, SemainesEssai(1, 3), {4}, {voyage});
  // A missing course is passed over silently here, whereas ChangerEtiquetteDesCours throws for
  // one.
  Etiquettes()->AffecterEtiquettesSemainesSurCours(999, SemainesEssai(1, 52), {4}, {voyage});
  EXPECT_EQ(Tags(Cours), (std::vector<std::string>{"3:" + std::to_string(sortie)}));
}

TEST_F(LibellesEtiquettes, ACourseThatTakesPlaceKeepsNoTagForTheWeek) {
  const uint32_t sortie = Etiquette("Sortie pédagogique");
  // Only weeks 5 and 6 are cancelled, so the course still takes place in week 4 and only that
  // week's tag must go.
  F.Service<IServiceAnnulationCours>()->AnnulerCoursPourCause(Cours, C::gcaManuelle, 0, SemainesEssai(5, 6));
  for (uint32_t w : {4, 5, 6}) Etiqueter(Cours, sortie, w);
  Etiquettes()->SupprimerSiCoursNonAnnule(Cours);
  EXPECT_EQ(Tags(Cours), (std::vector<std::string>{"5:" + std::to_string(sortie), "6:" + std::to_string(sortie)}));
  // A substitute course keeps its tags.
  const uint32_t substitut = F.Cours(F.Place(1, 0), 1, SemainesEssai(4, 4), {{G::Professeur, Prof}},
                                     TypeStatutCours::EnseignementRemplacement);
  // Week 4 is the week whose tag was just deleted for the ordinary course; this course is not
  // cancelled either, so its status makes the difference.
  Etiqueter(substitut, sortie, 4);
  Etiquettes()->SupprimerSiCoursNonAnnule(substitut);
  EXPECT_EQ(Tags(substitut), (std::vector<std::string>{"4:" + std::to_string(sortie)}));
}

TEST_F(LibellesEtiquettes, ATagOnEveryFormerWeekIsCarriedToTheWeeksAdded) {
  const uint32_t sept = Etiquette("Sortie"), huit = Etiquette("Voyage");
  for (uint32_t w = 1; w <= 4; ++w) Etiqueter(Cours, sept, w);
  // The former weeks come first, then the new ones: 1 to 4 against 1 to 6 leaves 5 and 6 to fill.
  Etiquettes()->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(Cours, SemainesEssai(1, 4), SemainesEssai(1, 6));
  const std::string t = std::to_string(sept);
  EXPECT_EQ(Tags(Cours), (std::vector<std::string>{"1:" + t, "2:" + t, "3:" + t, "4:" + t, "5:" + t, "6:" + t}));

  // Another course whose week 2 has another tag: nothing is carried.
  const uint32_t autre = F.Cours(F.Place(2, 0), 1, SemainesEssai(1, 20), {{G::Professeur, Prof}});
  // Every former week does have a tag, but weeks 1, 3 and 4 share one while week 2 has the other;
  // being tagged throughout is not enough, the tag must be the same.
  for (uint32_t w = 1; w <= 4; ++w) Etiqueter(autre, w == 2 ? huit : sept, w);
  Etiquettes()->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(autre, SemainesEssai(1, 4), SemainesEssai(1, 6));
  // Four rows are those written above; a carried tag would make six.
  EXPECT_EQ(Tags(autre).size(), 4u);
}

TEST_F(LibellesEtiquettes, TheTagsOfSeveralCoursesChangeTogetherOrNotAtAll) {
  const uint32_t sortie = Etiquette("Sortie pédagogique");
  const uint32_t autre = F.Cours(F.Place(2, 0), 1, SemainesEssai(1, 20), {{G::Professeur, Prof}});
  // The second course is missing: the first keeps no tag either.
  EXPECT_THROW(Etiquettes()->ChangerEtiquetteDesCours({Cours, 999}, sortie, 3), EExceptionArticleInexistant);
  EXPECT_TRUE(Tags(Cours).empty());
  // The same change with two existing courses goes through, which ties the earlier failure to the
  // missing one.
  Etiquettes()->ChangerEtiquetteDesCours({Cours, autre}, sortie, 3);
  EXPECT_EQ(Tags(Cours), (std::vector<std::string>{"3:" + std::to_string(sortie)}));
  EXPECT_EQ(Tags(autre), (std::vector<std::string>{"3:" + std::to_string(sortie)}));
  // The array deletion, one of them missing.
  const TCardinalDynArray relations = F.B->FRelationCoursEtiquette->NumerosArticlesDeCoursNumero(Cours);
  IPtr<IResultat> resultat =
      Etiquettes()->SupprimerTableau({relations.front(), 999}, O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  // Unlike the change over several courses, this option lets the existing row go even though 999
  // matches none.
  EXPECT_TRUE(Tags(Cours).empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
