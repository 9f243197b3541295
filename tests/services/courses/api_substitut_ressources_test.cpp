// The substitute interface's changes of a course made through a temporary substitute, on a product base
// with the real course services: a resource replaced on some weeks with the rooms kept, left out or
// replaced; a replacement touching an identical one of the same course makes one longer substitute, one
// that differs stays apart; a substitute's week labels pass to the one that takes its place; the pupils
// of a course brought to another's slot. Then every operation of the interface, each on a scene of its
// own, raising or not: no course or relation with a negative identifier is left and the lock is at rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/erreurs_pose_substitut.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/interfaces_declarees.h"
#include "services/courses/support/substituts_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TypeGenreCauseAnnulation;
using G = TypeGenreRessource;
using L = std::vector<std::string>;

// Both ends are included: Semaines(3, 4) shows up as [3,4] in the expected texts.
TypeDomaine Semaines(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// Days and slots count from 0 and a day has 8 places, as the expected texts show: Place(2, 0) is
// 16 and Place(3, 0) is 24.
uint32_t Place(uint32_t AJour, uint32_t ACreneau) { return TAbsencesCoursEssai::Place(AJour, ACreneau); }
// Works on its own copy, so a case can list its expected substitutes in text order whichever of
// them was created first.
L Tries(L ALignes) {
  std::sort(ALignes.begin(), ALignes.end());
  return ALignes;
}

// A course of Prof1, the class and a room on Wednesday's first four places, weeks 1 to 20; a second room
// and a third teacher, free.
struct SceneRessources {
  // Must stay the first member: the initialisers of the rooms and of the third teacher already use
  // it, and members are built in declaration order.
  TSubstitutsEssai E;
  // Salle() is called here before the constructor body runs; that works because it touches nothing
  // but E, which is already built.
  uint32_t Salle1 = Salle("S1"), Salle2 = Salle("S2"), Prof3 = E.F.Prof("P3");
  uint32_t Cours = 0;

  SceneRessources() {
    // Wednesday's places 16 to 19. The tests below rely on this length: an offset of 3 is the last
    // place that still belongs to the course.
    Cours = E.F.Cours(Place(2, 0), 4, Semaines(1, 20),
                      {{G::Professeur, E.Prof1}, {G::Classe, E.Classe}, {G::Salle, Salle1}});
    E.Complet(Cours);
  }
  // Creates a room in the base and returns its number, which is what the resource lists and the
  // room argument of the replacement take.
  uint32_t Salle(const std::string& ANom) {
    return E.F.B.Article(*E.B().FSalle, [&](TypeSalle& s) {
      s.Nom = ANom;
      s.NombreDOccurences = 1;
    });
  }
  // The course's teacher replaced on the weeks at the place for the duration, not forced.
  uint32_t Remplacer(uint32_t AModele, uint32_t ARemplace, uint32_t ARemplacant, uint32_t ASalle,
                     const TypeDomaine& ASemaines, uint32_t APlace, uint32_t ADuree) {
    // ASalle follows the interface's convention: 0 keeps the rooms of the model, 0xFFFFFFFF leaves
    // the substitute without room, another value is the room that replaces them. The same weeks
    // are given for both week arguments. AModele may be the course or one of its substitutes.
    return E.Substitut()->ModifierRessourceCoursNumero(AModele, G::Professeur, ARemplace, ARemplacant, ASalle,
                                                       ASemaines, ASemaines, APlace, ADuree, false);
  }
  // The numbers of the course's resources of one kind, over the full week domain so that no week
  // is filtered out. They are sorted in ascending order, so an expected list of several numbers
  // must be ascending too.
  TCardinalDynArray Ressources(uint32_t ACours, G AGenre) {
    TCardinalDynArray r =
        E.B().FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ACours, AGenre, TypeDomaine::DomainePlein());
    std::sort(r.begin(), r.end());
    return r;
  }
};

// The teacher is replaced on the whole slot of the course for two weeks while the room argument
// varies. Teacher and class must come out the same in the three cases; the rooms alone differ.
TEST(RessourcesSubstituts, TheRoomAskedKeepsLeavesOutOrReplacesTheCoursesRooms) {
  struct Cas {
    const char* Nom;
    bool SalleNouvelle;  // the second room asked
    // Read when SalleNouvelle is false; the number of the second room is not known before a scene
    // exists, hence the flag beside it.
    uint32_t Salle;      // otherwise
    // Whether the substitute is expected to hold the course's own room; it has no effect when
    // SalleNouvelle is true.
    bool SalleGardee;
  };
  for (const Cas& c :
       {Cas{"0 keeps the rooms", false, 0, true}, Cas{"0xFFFFFFFF leaves none", false, 0xFFFFFFFFu, false},
        Cas{"another room replaces them", true, 0, false}}) {
    SCOPED_TRACE(c.Nom);
    SceneRessources s;
    const uint32_t salle = c.SalleNouvelle ? s.Salle2 : c.Salle;
    const uint32_t n = s.Remplacer(s.Cours, s.E.Prof1, s.E.Prof2, salle, Semaines(3, 4), Place(2, 0), 4);
    ASSERT_NE(n, 0u);
    // The text gives the first place, the duration and the weeks: 16+4 is Wednesday's four places,
    // [3,4] the weeks asked.
    EXPECT_EQ(s.E.TexteSubstituts(), L{"2 16+4 [3,4]"});
    // The substitute must be tied to the course it stands for, not merely exist at the right
    // place.
    EXPECT_EQ(s.E.B().FRelationCoursSubstitut->NumeroCoursRemplace(n), s.Cours);
    EXPECT_EQ(s.Ressources(n, G::Professeur), TCardinalDynArray{s.E.Prof2});
    EXPECT_EQ(s.Ressources(n, G::Classe), TCardinalDynArray{s.E.Classe});
    // Three outcomes: the second room alone, the course's own room alone, or an empty list when
    // 0xFFFFFFFF was asked.
    const TCardinalDynArray salles = c.SalleNouvelle ? TCardinalDynArray{s.Salle2}
                                     : c.SalleGardee ? TCardinalDynArray{s.Salle1}
                                                     : TCardinalDynArray{};
    EXPECT_EQ(s.Ressources(n, G::Salle), salles);
    EXPECT_EQ(s.Ressources(s.Cours, G::Professeur), TCardinalDynArray{s.E.Prof1}) << "the course itself is unchanged";
    EXPECT_TRUE(s.E.AucunLocal());
  }
}

// Two replacements on week 3, both made from the course itself. Places 16 to 17 and 18 to 19 with
// the same teacher join into 16+4, in either order of creation; a different teacher or a free
// place between them keeps two substitutes.
TEST(RessourcesSubstituts, AReplacementTouchingAnIdenticalOneMakesOneLongerSubstitute) {
  struct Cas {
    const char* Nom;
    uint32_t Premier, Second;  // the slots of Wednesday replaced, two places each
    // True when the second replacement brings the same teacher as the first, which is what makes
    // the two identical.
    bool MemeRemplacant;
    L Substituts;
  };
  for (const Cas& c : {Cas{"the second after the first", 0, 2, true, {"2 16+4 [3]"}},
                       Cas{"the second before the first", 2, 0, true, {"2 16+4 [3]"}},
                       Cas{"another replacing teacher", 0, 2, false, {"2 16+2 [3]", "2 18+2 [3]"}},
                       Cas{"a place between them", 0, 3, true, {"2 16+2 [3]", "2 19+1 [3]"}}}) {
    SCOPED_TRACE(c.Nom);
    SceneRessources s;
    // The first replacement is asserted because the second has nothing to touch without it, and
    // the case would then prove nothing about joining.
    ASSERT_NE(s.Remplacer(s.Cours, s.E.Prof1, s.E.Prof2, 0, Semaines(3, 3), Place(2, c.Premier), 2), 0u);
    // The course covers offsets 0 to 3, so a replacement starting at offset 3 has one place left:
    // 19+1. Two places would run past the course's end.
    const uint32_t duree = c.Second == 3 ? 1 : 2;
    const uint32_t n = s.Remplacer(s.Cours, s.E.Prof1, c.MemeRemplacant ? s.E.Prof2 : s.Prof3, 0, Semaines(3, 3),
                                   Place(2, c.Second), duree);
    ASSERT_NE(n, 0u);
    // Sorted because the two substitutes that stay apart may be listed in another order than the
    // one written in the table.
    EXPECT_EQ(Tries(s.E.TexteSubstituts()), c.Substituts);
    // The relation must agree with the courses: after a join the course has one substitute, so the
    // absorbed one may not remain attached to it.
    EXPECT_EQ(s.E.B().FRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumero(s.Cours).size(),
              c.Substituts.size());
    // The number returned by the second call must designate the substitute that now carries its
    // teacher, also when the two have been joined into one.
    EXPECT_EQ(s.Ressources(n, G::Professeur), TCardinalDynArray{c.MemeRemplacant ? s.E.Prof2 : s.Prof3});
    EXPECT_TRUE(s.E.AucunLocal());
  }
}

// A replacement made on a substitute instead of on the course. The first substitute covers weeks 3
// and 4 and is labelled on week 4; the second takes both weeks over, so the first disappears and
// its label has to move.
TEST(RessourcesSubstituts, ASubstitutesWeekLabelsPassToTheOneThatTakesItsPlace) {
  SceneRessources s;
  const uint32_t premier = s.Remplacer(s.Cours, s.E.Prof1, s.E.Prof2, 0, Semaines(3, 4), Place(2, 0), 4);
  ASSERT_NE(premier, 0u);
  // One of the two weeks is labelled, so that a label spread over all the weeks of the new
  // substitute would be noticed.
  s.E.F.Etiqueter(premier, s.E.F.Etiquette(), 4);
  // The model is the first substitute, so the teacher to replace is Prof2, who teaches it, and not
  // Prof1 of the course.
  const uint32_t second = s.Remplacer(premier, s.E.Prof2, s.Prof3, 0, Semaines(3, 4), Place(2, 0), 4);
  ASSERT_NE(second, 0u);
  EXPECT_FALSE(s.E.B().FCours->Existe(premier)) << "the model substitute lost every week it was changed on";
  EXPECT_EQ(s.E.TexteSubstituts(), L{"2 16+4 [3,4]"});
  EXPECT_EQ(s.Ressources(second, G::Professeur), TCardinalDynArray{s.Prof3});
  // The new substitute is attached to the original course, not to the substitute it was made from:
  // substitutes do not form a chain.
  EXPECT_EQ(s.E.B().FRelationCoursSubstitut->NumeroCoursRemplace(second), s.Cours);
  // Week 4 and not week 3: the label keeps its own week when it changes course.
  EXPECT_EQ(s.E.F.SemainesEtiquetees(second), std::vector<uint32_t>{4});
  EXPECT_TRUE(s.E.AucunLocal());
}

TEST(RessourcesSubstituts, TheReplacedResourceAbsentOrNoneReplacingGivesASubstituteWithoutIt) {
  SceneRessources s;
  // Without replacing resource the replaced one only goes; a resource the course lacks changes nothing.
  const uint32_t sans = s.E.Substitut()->ModifierRessourceCoursNumero(s.Cours, G::Salle, s.Salle1, 0, 0, Semaines(3, 3),
                                                                      Semaines(3, 3), Place(2, 0), 4, false);
  ASSERT_NE(sans, 0u);
  EXPECT_TRUE(s.Ressources(sans, G::Salle).empty());
  EXPECT_EQ(s.Ressources(sans, G::Professeur), TCardinalDynArray{s.E.Prof1});
  // Prof3 is not in the course, so nothing is taken out, but Prof2 is still added and the
  // substitute ends with two teachers. Week 5 keeps this substitute apart from the one of week 3.
  const uint32_t ajout = s.E.Substitut()->ModifierRessourceCoursNumero(
      s.Cours, G::Professeur, s.Prof3, s.E.Prof2, 0, Semaines(5, 5), Semaines(5, 5), Place(2, 0), 4, false);
  ASSERT_NE(ajout, 0u);
  EXPECT_EQ(s.Ressources(ajout, G::Professeur), (TCardinalDynArray{s.E.Prof1, s.E.Prof2}));
  EXPECT_TRUE(s.E.AucunLocal());
}

// Course and target differ in day and length, Wednesday 16+4 against Thursday 24+2, so the result
// shows from which of them each property comes: slot and teacher from the target, classes from
// both.
TEST(RessourcesSubstituts, ThePupilsOfACourseGoToASubstituteAtTheTargetsSlotWithItsResources) {
  SceneRessources s;
  // The target: Prof2 and another class in the second room on Thursday's first two places.
  const uint32_t autreClasse = s.E.F.B.Classe();
  const uint32_t cible = s.E.F.Cours(Place(3, 0), 2, Semaines(1, 20),
                                     {{G::Professeur, s.E.Prof2}, {G::Classe, autreClasse}, {G::Salle, s.Salle2}});
  s.E.Complet(cible);
  // Without forcing, the target blocks the slot its pupils' substitute would need, and the
  // operation must raise.
  EXPECT_THROW(
      s.E.Substitut()->TransfererElevesVersCours(s.Cours, cible, Semaines(3, 3), Semaines(3, 3), 0xFFFFFFFFu, false),
      EErreurPoseSubstitutFairePlace)
      << "the target stands in its own slot";
  // The refused transfer must leave no trace, otherwise the forced call that follows would not
  // start from the same base.
  EXPECT_TRUE(s.E.TexteSubstituts().empty());
  EXPECT_TRUE(s.E.AucunLocal());

  const uint32_t n =
      s.E.Substitut()->TransfererElevesVersCours(s.Cours, cible, Semaines(3, 3), Semaines(3, 3), 0xFFFFFFFFu, true);
  ASSERT_NE(n, 0u);
  // 24+2 is the target's place and duration; the four places of the moved course are not kept.
  EXPECT_EQ(s.E.TexteSubstituts(), L{"2 24+2 [3]"});
  // The substitute replaces the course the pupils come from, although its slot and teacher are the
  // target's.
  EXPECT_EQ(s.E.B().FRelationCoursSubstitut->NumeroCoursRemplace(n), s.Cours);
  EXPECT_EQ(s.Ressources(n, G::Professeur), TCardinalDynArray{s.E.Prof2});
  // The order of the two class numbers is not assumed: min and max give the ascending order in
  // which Ressources returns them.
  EXPECT_EQ(s.Ressources(n, G::Classe),
            (TCardinalDynArray{std::min(s.E.Classe, autreClasse), std::max(s.E.Classe, autreClasse)}));
  EXPECT_TRUE(s.Ressources(n, G::Salle).empty()) << "no room asked";
  // The cancellation bears on the target, for week 3 alone, with the cause that means making room;
  // the target keeps its other weeks.
  EXPECT_EQ(s.E.TexteAnnulations(),
            L{std::to_string(cible) + " " + std::to_string(static_cast<int>(C::gcaPourFairePlace)) + " 0 [3]"})
      << "the target makes room on the week";
  EXPECT_TRUE(s.E.AucunLocal());
}

TEST(RessourcesSubstituts, ATeachersReplacementThroughTheDirectServiceEndsAsItsCancellationKindSays) {
  using A = TypeGenreAnnulationRemplacementProfesseur;
  // The expected texts have 2 as first number for an ordinary replacement and 4 for the one turned
  // into a study period.
  struct Cas {
    const char* Nom;
    A Annulation;
    // RemplacantExistant first puts Prof2 in the same zone; the second flag then tells whether
    // Prof3 may take the place of that earlier replacement.
    bool RemplacantExistant, ForcerRemplacantsDeRemplacants, Leve;
    L Substituts;
  };
  for (const Cas& c : {Cas{"nothing more", A::GARPAucune, false, false, false, {"2 16+2 [3]"}},
                       Cas{"a study period", A::GARPPermanence, false, false, false, {"4 16+2 [3]"}},
                       Cas{"the new substitute cancelled", A::GARPAnnulerCours, false, false, false, {}},
                       Cas{"over a replacement, not forced", A::GARPAucune, true, false, true, {"2 16+2 [3]"}},
                       Cas{"over a replacement, forced", A::GARPAucune, true, true, false, {"2 16+2 [3]"}}}) {
    SCOPED_TRACE(c.Nom);
    SceneRessources s;
    const TypePlaceEtDuree zone = TypePlaceEtDuree::Create(Place(2, 0), 2, TypeGenrePeriode::SemaineAB, Semaines(3, 3));
    // A start value that is not 0, so that finding 0 after a cancellation proves the service wrote
    // it.
    uint32_t final = 99;
    // Both replacements go through this one call and share final, so after the second it no longer
    // speaks of the first.
    const auto remplacer = [&](uint32_t ARemplacant, A AAnnulation, bool AForcer) {
      s.E.Direct()->RemplacerRessource(s.Cours, G::Professeur, s.E.Prof1, AAnnulation, ARemplacant, 0, Semaines(3, 3),
                                       zone, AForcer, final);
    };
    // Made outside MessageErreur: an error at this stage is a failure of the preparation and must
    // not be taken for the one the case expects.
    if (c.RemplacantExistant) remplacer(s.E.Prof2, A::GARPAucune, false);
    const std::string erreur =
        MessageErreur([&] { remplacer(s.Prof3, c.Annulation, c.ForcerRemplacantsDeRemplacants); });
    EXPECT_EQ(!erreur.empty(), c.Leve) << erreur;
    // When the second replacement is refused, the expected text is that of the first, which must
    // still be in place.
    EXPECT_EQ(s.E.TexteSubstituts(), c.Substituts);
    // The text names no teacher, so 2 16+2 [3] would fit Prof2 as well as Prof3; the resource has
    // to be read to know that the second replacement took effect.
    if (!c.Leve && !c.Substituts.empty()) {
      EXPECT_EQ(s.Ressources(final, G::Professeur), TCardinalDynArray{s.Prof3});
    }
    if (c.Annulation == A::GARPAnnulerCours) {
      EXPECT_EQ(final, 0u) << "the new substitute is gone";
    }
    EXPECT_TRUE(s.E.AucunLocal());
  }
}

// --- every operation ----------------------------------------------------------------------------------------

// Courses A (Prof1, the class, Monday) and B (Prof2, the class, Tuesday), both at their day's first two
// places on weeks 1 to 20; S, a substitute of B on Thursday's first two places on weeks 3 to 5.
struct SceneOperations {
  // Declared first because the courses and the interface below are obtained from it; being
  // destroyed last, it also outlives the interface held in FSubstitut.
  TSubstitutsEssai E;
  // A and B share the class, so bringing B to Monday's first places meets A there even though
  // their teachers differ. The raising cases at Place(0, 0) rest on this.
  uint32_t A = E.Cours(Place(0, 0), 2, Semaines(1, 20), E.Prof1);
  uint32_t B = E.Cours(Place(1, 0), 2, Semaines(1, 20), E.Prof2);
  // Filled by the constructor's call, which receives it as an argument; each case asserts that it
  // is no longer 0 before using the scene.
  uint32_t S = 0;
  SceneOperations() {
    E.Direct()->CreerSubstitutPlace(B, Semaines(3, 5), Semaines(3, 5), Place(3, 0), 2, false, S, false, false);
  }
  // The reference belongs to the scene and must not be kept beyond it.
  IServiceSubstitut& I() { return *FSubstitut; }

 private:
  IPtr<IServiceSubstitut> FSubstitut = E.Substitut();
};

// Indifferent is for operations whose outcome is not judged here; the check on what they leave
// behind still applies.
enum class Leve { Non, Oui, Indifferent };

// Each entry calls one operation on a new scene, then the same check follows whether it raised or
// not. An operation may have several entries, for example one refused and one forced, since
// refusal is where temporary objects are easily left over.
TEST(OperationsSubstituts, NoneLeavesACourseOrRelationWithANegativeIdentifierRaisingOrNot) {
  // The lambdas of the table capture these domains by reference; this is sound because the table
  // is used within this function.
  const TypeDomaine s3 = Semaines(3, 3), s35 = Semaines(3, 5), an = Semaines(1, 52);
  using Op = std::function<void(SceneOperations&)>;
  struct Cas {
    // Must be spelled as in the interface: the names are compared with the declared ones at the
    // end.
    std::string Methode;
    Leve Resultat;
    Op Appel;
  };
  const auto vide = TypeDomaine::DomaineVide();
  const std::vector<Cas> cas = {
      {"TransfererAnnulations", Leve::Non,
       [&](SceneOperations& s) {
         // Gives A a cancellation on week 3, so that the transfer to B has something to carry.
         s.I().AnnulerCours(s.A, s3, C::gcaManuelle, 0, false);
         s.I().TransfererAnnulations(s.A, s.B, s35, true);
       }},
      {"MettreAJourAnnulationsPourFairePlace", Leve::Non,
       [&](SceneOperations& s) { s.I().MettreAJourAnnulationsPourFairePlace(an); }},
      {"FairePlaceATousSubstitutsSurDomaine", Leve::Non,
       [&](SceneOperations& s) { s.I().FairePlaceATousSubstitutsSurDomaine(an); }},
      {"VerrouillerMajAnnulationsPourFairePlace", Leve::Non,
       [&](SceneOperations& s) {
         // The lock is paired with its release inside the case, since the final check requires it
         // to be at rest.
         s.I().VerrouillerMajAnnulationsPourFairePlace();
         s.I().DeverrouillerMajAnnulationsPourFairePlace();
       }},
      {"DeverrouillerMajAnnulationsPourFairePlace", Leve::Non,
       [&](SceneOperations& s) {
         // The update is asked while the lock is held, then the release follows; the base must be
         // at rest after that sequence too.
         s.I().VerrouillerMajAnnulationsPourFairePlace();
         s.I().MettreAJourAnnulationsPourFairePlace(s35);
         s.I().DeverrouillerMajAnnulationsPourFairePlace();
       }},
      {"AnnulerCours", Leve::Non, [&](SceneOperations& s) { s.I().AnnulerCours(s.A, s3, C::gcaManuelle, 0, false); }},
      {"DesannulerCours", Leve::Non,
       [&](SceneOperations& s) {
         s.I().AnnulerCours(s.B, s35, C::gcaManuelle, 0, false);
         s.I().DesannulerCours(s.B, s35, C::gcaManuelle, 0, true);
       }},
      {"AnnulerOuSupprimerLesCours", Leve::Non,
       [&](SceneOperations& s) {
         // The list mixes a normal course and a substitute on purpose, both present on week 3.
         s.I().AnnulerOuSupprimerLesCours({s.A, s.S}, s3, C::gcaManuelle, 0,
                                          TypeOptionOperationTableau::OOT_ContinuerSiErreur);
       }},
      {"DesannulerLesCoursNormaux", Leve::Non,
       [&](SceneOperations& s) {
         s.I().DesannulerLesCoursNormaux({s.A, s.S}, s3, C::gcaManuelle, 0,
                                         TypeOptionOperationTableau::OOT_ContinuerSiErreur);
       }},
      {"CreerSubstitutPlace", Leve::Oui,
       [&](SceneOperations& s) { s.I().CreerSubstitutPlace(s.B, s3, s3, Place(0, 0), 2, false, false, false); }},
      {"CreerSubstitutPlace", Leve::Non,
       [&](SceneOperations& s) { s.I().CreerSubstitutPlace(s.B, s3, s3, Place(0, 0), 2, true, false, false); }},
      {"CreerSubstitutTmp", Leve::Non,
       [&](SceneOperations& s) { s.I().LibererSubstitutTmp(s.I().CreerSubstitutTmp(s.B, s3, s3, 2)); }},
      {"LibererSubstitutTmp", Leve::Non,
       [&](SceneOperations& s) { s.I().LibererSubstitutTmp(s.I().CreerSubstitutTmp(0, vide, s3, 2)); }},
      {"ModifierPlaceEtDomaineDeCoursNumero", Leve::Oui,
       [&](SceneOperations& s) { s.I().ModifierPlaceEtDomaineDeCoursNumero(s.B, s3, s3, Place(0, 0), 2, false); }},
      {"ModifierPlaceEtDomaineDeCoursNumero", Leve::Non,
       [&](SceneOperations& s) { s.I().ModifierPlaceEtDomaineDeCoursNumero(s.S, s3, s3, Place(4, 0), 0, false); }},
      {"ModifierRessourceCoursNumero", Leve::Oui,
       [&](SceneOperations& s) {
         // Prof1 already teaches A at Monday's first places, so replacing Prof2 by him there
         // without forcing must raise.
         s.I().ModifierRessourceCoursNumero(s.B, G::Professeur, s.E.Prof2, s.E.Prof1, 0, s3, s3, Place(0, 0), 2, false);
       }},
      {"ModifierRessourceCoursNumero", Leve::Non,
       [&](SceneOperations& s) {
         // The same change on S succeeds: Prof1 is free on Thursday. 0xFFFFFFFF asks for no room.
         s.I().ModifierRessourceCoursNumero(s.S, G::Professeur, s.E.Prof2, s.E.Prof1, 0xFFFFFFFFu, s3, s3, Place(3, 0),
                                            2, false);
       }},
      {"ModifierMatiereCoursNumero", Leve::Non,
       [&](SceneOperations& s) { s.I().ModifierMatiereCoursNumero(s.B, s.E.Matiere, 0, s3); }},
      {"FairePlaceRessource", Leve::Oui,
       [&](SceneOperations& s) { s.I().FairePlaceRessource(G::Professeur, s.E.Prof1, s3, Place(2, 7), 3, 0, false); }},
      {"LeSubstitutTmpCourantEstPlacable", Leve::Non,
       [&](SceneOperations& s) {
         const uint32_t tmp = s.I().CreerSubstitutTmp(s.B, s3, s3, 2);
         // EXPECT and not ASSERT: an ASSERT that failed would leave the lambda before the
         // temporary substitute is released.
         EXPECT_FALSE(s.I().LeSubstitutTmpCourantEstPlacable(Place(0, 0), 0, vide)) << "A stands there";
         s.I().LibererSubstitutTmp(tmp);
       }},
      {"CreerSubstitutComplementaire", Leve::Indifferent,
       [&](SceneOperations& s) { s.I().CreerSubstitutComplementaire(s.B, 3, false); }},
      {"TrouerSubstitut", Leve::Non,
       [&](SceneOperations& s) {
         // S holds places 24 and 25; the hole is place 25 for one place, on week 3 of its weeks 3
         // to 5.
         s.I().TrouerSubstitut(s.S, TypePlaceEtDuree::Create(Place(3, 1), 1, TypeGenrePeriode::SemaineAB, s3));
       }},
      {"PoserSubstitutNumero", Leve::Oui,
       [&](SceneOperations& s) { s.I().PoserSubstitutNumero(s.S, s35, s35, Place(3, 0), 2, false); }},
      {"TraiterDeplacementCoursNumero", Leve::Non,
       [&](SceneOperations& s) {
         uint32_t n = 0;
         s.I().TraiterDeplacementCoursNumero(s.S, n, s35, s35, Place(3, 4), 2, false);
       }},
      {"PoserSubstitutTmpCourant", Leve::Oui,
       [&](SceneOperations& s) {
         const uint32_t tmp = s.I().CreerSubstitutTmp(s.B, s3, s3, 2);
         // The placing below raises, so a release written after it would be skipped; the guard
         // takes care of the temporary course while the exception leaves the lambda.
         TCoursLocalGarde garde(s.E.B(), tmp);
         uint32_t reference = s.B;
         s.I().PoserSubstitutTmpCourant(reference, s3, Place(0, 0), false);
       }},
      {"PoserSubstitutTmpCourant", Leve::Non,
       [&](SceneOperations& s) {
         const uint32_t tmp = s.I().CreerSubstitutTmp(s.B, s3, s3, 2);
         uint32_t reference = s.B;
         // Friday is free, so the placing returns the number of a real substitute. The temporary
         // one still has to be released separately.
         EXPECT_NE(s.I().PoserSubstitutTmpCourant(reference, s3, Place(4, 0), false), 0u);
         s.I().LibererSubstitutTmp(tmp);
       }},
      {"EnleverDomaineDeSubstitutNumero", Leve::Non,
       [&](SceneOperations& s) { s.I().EnleverDomaineDeSubstitutNumero(s.S, s3, 0); }},
      {"EvaluerSubstitutDeCoursNumero", Leve::Indifferent,
       [&](SceneOperations& s) {
         s.I().EvaluerSubstitutDeCoursNumero(s.B, TypeModeEvaluationCours{}, true, TypeDiagnostics{}, 2, s3, s3);
       }},
      {"EvaluerSubstitutDeCoursNumero", Leve::Indifferent,
       [&](SceneOperations& s) {
         s.I().EvaluerSubstitutDeCoursNumero(s.S, TypeModeEvaluationCours{}, false, TypeDiagnostics{}, 0, s3);
       }},
      {"TransfererAmenagementsCours", Leve::Non,
       [&](SceneOperations& s) { s.I().TransfererAmenagementsCours(s.B, s.A, s3); }},
      {"CompacterTousSubstituts", Leve::Non, [&](SceneOperations& s) { s.I().CompacterTousSubstituts(); }},
      {"AjouterRemplacantsPourCours", Leve::Non,
       [&](SceneOperations& s) {
         TMultiAssociationCardinalCardinal remplacants(0, false);
         s.I().AjouterRemplacantsPourCours(s.B, an, TypeDeterminationRemplacement::drProfsNouveauxSontRemplacants,
                                           &remplacants, nullptr, nullptr);
       }},
      {"AjouterRemplacantsSurPlacePourCours", Leve::Non,
       [&](SceneOperations& s) { s.I().AjouterRemplacantsSurPlacePourCours(s.B, an, nullptr); }},
      {"GetMatierePourSubstitut", Leve::Non,
       [&](SceneOperations& s) { EXPECT_EQ(s.I().GetMatierePourSubstitut(s.E.Prof2, s.S), s.E.Matiere); }},
      {"MettreEnPermanence", Leve::Non,
       [&](SceneOperations& s) { EXPECT_EQ(s.I().MettreEnPermanence(s.B, s3, Place(0, 0), 2), 0u) << "A blocks"; }},
      {"EnleverPermanence", Leve::Non, [&](SceneOperations& s) { s.I().EnleverPermanence(s.S, s3); }},
      {"MettreSubstitutEnPermanence", Leve::Non,
       [&](SceneOperations& s) { s.I().MettreSubstitutEnPermanence(s.S, s3); }},
      {"ModifierPonderationDeSusbstitutNumero", Leve::Non,
       [&](SceneOperations& s) { s.I().ModifierPonderationDeSusbstitutNumero(s.S, s.E.Ponderation, s3); }},
      {"SupprimerAmenagementsALaSemaineDeCoursNumero", Leve::Non,
       [&](SceneOperations& s) { s.I().SupprimerAmenagementsALaSemaineDeCoursNumero(s.B, false); }},
      {"TransfererElevesVersCours", Leve::Oui,
       [&](SceneOperations& s) { s.I().TransfererElevesVersCours(s.B, s.A, s3, s3, 0, false); }},
      {"TransfererElevesVersCours", Leve::Non,
       [&](SceneOperations& s) { s.I().TransfererElevesVersCours(s.S, s.A, s3, s3, 0, true); }},
      {"GetRemplissageServices", Leve::Indifferent, [&](SceneOperations& s) { s.I().GetRemplissageServices(an); }},
      {"DeplacerCoursSolidairement", Leve::Non,
       [&](SceneOperations& s) { s.I().DeplacerCoursSolidairement({s.S}, {s.A}, s35, s35, 1, false); }},
      {"DeplacerCoursSolidairementSurJour", Leve::Oui,
       [&](SceneOperations& s) {
         s.I().DeplacerCoursSolidairementSurJour({s.S, s.A}, {}, s35, s35, 4, false);
       }},
      {"NotifierApresModificationCours", Leve::Non,
       [&](SceneOperations& s) { s.I().NotifierApresModificationCours(s.B, s3, s.S); }},
  };
  // Names called and names declared by the interface. As sets they count an operation with several
  // entries once.
  std::set<std::string> couvertes, declarees;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<IServiceSubstitut>().Methodes) declarees.insert(m.Nom);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Methode);
    couvertes.insert(c.Methode);
    // A new base for each case: no case depends on the changes or on the failure of the one
    // before.
    SceneOperations s;
    ASSERT_NE(s.S, 0u);
    // Checked before the call as well, so that a failure afterwards is due to the operation and
    // not to the building of the scene.
    ASSERT_TRUE(s.E.AucunLocal());
    std::string erreur;
    try {
      c.Appel(s);
    } catch (const std::exception& e) {
      // The prefix keeps the text non-empty even if the exception has an empty message, since
      // emptiness is what tells below whether the call raised.
      erreur = std::string("raised: ") + e.what();
    }
    if (c.Resultat == Leve::Oui) {
      EXPECT_FALSE(erreur.empty()) << "expected to raise";
    }
    if (c.Resultat == Leve::Non) {
      EXPECT_TRUE(erreur.empty()) << erreur;
    }
    // Outside the two conditions above, so it also applies to the indifferent cases and after an
    // exception; the message shows which one was raised.
    EXPECT_TRUE(s.E.AucunLocal()) << erreur;
  }
  // Equality works both ways: an operation added to the interface without a case fails here, and
  // so does a name in the table that the interface does not declare.
  EXPECT_EQ(couvertes, declarees) << "every operation of the interface is called";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
