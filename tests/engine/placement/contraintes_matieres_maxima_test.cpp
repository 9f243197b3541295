// The subject maxima, incompatibilities and two-day rule of a class, run through the evaluation of a
// course of class C (weeks 1 to 4, one place) in a set holding the half-day information of stage 0 and
// the subject rules' mother, whose couples build these children from the records. The grid has five
// days of ten places, the morning places 0-4 and the afternoon 5-9 (no joker zone). Checked: which
// start places become impossible and under which cause; which cousins count (the course must hold the
// other subject); the half-day and day checks of each kind alone; the day maxima week by week and over
// twin weeks; the two-day rule's neighbours (never over a closed weekday); its soft values by runs of
// free days; the couple's record in each violation. The start places at which the cousin itself stands are
// left to the occupation rule (the context's blocking places), so they never show here. Last, in a
// best-place evaluation, the days the course evaluation reserves for the incompatibilities: lowered once
// per course met (a father's children together, both rules together), never below 0, not by a cousin
// outside the weeks the course holds a subject of the couple, and not at all outside a best-place
// evaluation; the set's list of courses met keeps its storage.
#include "engine/placement/contraintes_matieres_maxima.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/evaluation_cours.h"
#include "engine/placement/support/contraintes_matieres_essai.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

constexpr uint32_t S1 = 11, S2 = 12, S3 = 13;

// Values that note, at each forbid, the violation prepared by the constraint forbidding.
class ValeursEspion : public TValeursPlaces {
  NV_CLASSE(ValeursEspion, TValeursPlaces)
 public:
  using TValeursPlaces::TValeursPlaces;
  void SetContrainteViolable(TViolable* AViolable) override { FViolable = AViolable; }
  bool InterdireSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
                             const TypeArgsEtendus* AArgs) override {
    Noter();
    return TValeursPlaces::InterdireSemainePlace(ASemaine, APlace, ACause, AGenre, AArgs);
  }
  TypeDomaine InterdireDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACause,
                                    TypeGenreDiagnostic AGenre, const TypeArgsEtendus* AArgs) override {
    Noter();
    return TValeursPlaces::InterdireDomainePlace(ADomaine, APlace, ACause, AGenre, AArgs);
  }

  // "violation diagnostic/range/record".
  std::set<std::string> Violations;

 private:
  void Noter() {
    if (!FViolable) return;
    const TypeIdentiteViolation& id = FViolable->PreViolation.FIdentite;
    Violations.insert(std::to_string(static_cast<int>(id.FDiagnostic)) + "/" +
                      std::to_string(static_cast<int>(id.FPlage)) + "/" + std::to_string(id.FNumeroContrainteMatiere));
  }
  TViolable* FViolable = nullptr;
};

// A direct constraint making whole days unavailable to the course.
class JoursIndisponibles : public TContrainteCours {
  NV_CLASSE(JoursIndisponibles, TContrainteCours)
 public:
  JoursIndisponibles(TBaseXiZYV* ABase, std::vector<uint32_t> AJours)
      : TContrainteCours(ABase, {}, TypeDiagnostic::DiagAucun, nullptr), FJours(std::move(AJours)) {}
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const uint32_t parJour = AValeursPlaces.InfoBase().PlacesParJour;
    for (uint32_t j : FJours)
      AValeursPlaces.Interdire(ADomaine, j * parJour, j * parJour + parJour - 1, 0, nullptr, nullptr,
                               TypeDiagnostic::DiagIndisponibiliteCours, TypeGenreDiagnostic::DiagnoPourCours, false);
  }

 private:
  std::vector<uint32_t> FJours;
};

std::string Code(TypeDiagnostic ADiagnostic, TypePlageViolation APlage, uint32_t ARegle) {
  return std::to_string(static_cast<int>(ADiagnostic)) + "/" + std::to_string(static_cast<int>(APlage)) + "/" +
         std::to_string(ARegle);
}

class MaximaMatieres : public MatieresEssai {
 protected:
  MaximaMatieres() { Preparer({}); }

  // The set: half-day information, the days made unavailable when given, the subject rules.
  void Preparer(const std::vector<uint32_t>& AJoursIndisponibles) {
    Valeurs.reset(Creer<ValeursEspion>(Grille(), EtatMoteur(*B).Reserves()));
    Jeu.reset(
        Creer<TJeuDeContraintesCours>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(), false));
    Jeu->AjouterContraintes(0, {Creer<TContrainteInitialisationInfosDJ>(&*B, TypeDiagnostics())});
    if (!AJoursIndisponibles.empty()) Jeu->AjouterContraintes(1, {Creer<JoursIndisponibles>(&*B, AJoursIndisponibles)});
    Jeu->AjouterContraintes(3, {Creer<TContraintesMatieres>(&*B, DiagnosticsMatieres(), D::DiagAucun, nullptr)});
  }
  // Another grid of ten places a day: the engine state, the values and the set made again.
  void Regriller(const TypeJoursOuvres& AOuvres, uint32_t APlacesParSequence = 1) {
    B.DefinirGrille({"test", Lundi, AOuvres, 10});
    if (APlacesParSequence != 1) {
      TypeParametresGrilleNouvelleBase valeurs;
      TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
      valeurs.JoursOuvres = AOuvres;
      valeurs.PremierJourSemaine = Lundi;
      valeurs.SequencesParJour = 10 / APlacesParSequence;
      valeurs.PlacesParSequence = APlacesParSequence;
      B.Grille->InitialiserParametresGrille(valeurs);
      B.Annee->CalculerSemainesAnneeScolaire();
    }
    ConstruireEtat();
    Preparer({});
  }
  void Evaluer1(uint32_t ACours) {
    Valeurs->Violations.clear();
    Jeu->AppliquerContraintesCoursNumero(ACours, Semaines14, M::meEvaluerCoursPlacesPossibles, true, {}, *Valeurs);
  }
  // The start places impossible in week 1 under the cause, day by day: "1:01234 3:0123456789".
  std::string Vue(D ACause, int ASemaine = 1) const {
    std::string vue;
    const TypeInfoGrilleCalcul& g = Valeurs->InfoBase();
    for (uint32_t d = 0; d < g.JoursParSemaine; ++d) {
      std::string places;
      for (uint32_t l = 0; l < g.PlacesParJour; ++l) {
        const uint32_t p = d * g.PlacesParJour + l;
        if (Valeurs->DomaineImpossible(p).Contient(ASemaine) &&
            Valeurs->DomaineDuDiagnostic(p, ACause).Contient(ASemaine))
          places += std::to_string(l);
      }
      if (places.empty()) continue;
      if (!vue.empty()) vue += ' ';
      vue += std::to_string(d) + ":" + places;
    }
    return vue;
  }
  // Every impossible start place of week 1, whatever the cause.
  std::string Impossibles() const {
    std::string vue;
    const TypeInfoGrilleCalcul& g = Valeurs->InfoBase();
    for (uint32_t d = 0; d < g.JoursParSemaine; ++d) {
      std::string places;
      for (uint32_t l = 0; l < g.PlacesParJour; ++l)
        if (Valeurs->DomaineImpossible(d * g.PlacesParJour + l).Contient(1)) places += std::to_string(l);
      if (places.empty()) continue;
      if (!vue.empty()) vue += ' ';
      vue += std::to_string(d) + ":" + places;
    }
    return vue;
  }
  // The soft value of the first place of each day in week 1.
  std::vector<int32_t> ValeursJours() const {
    std::vector<int32_t> v;
    const TypeInfoGrilleCalcul& g = Valeurs->InfoBase();
    for (uint32_t d = 0; d < g.JoursParSemaine; ++d) v.push_back(Valeurs->GetValeur(1, d * g.PlacesParJour));
    return v;
  }
  // A cousin no longer placed (its number and relations stay: no later course takes them over).
  void Retirer(uint32_t ACours) {
    TypeCours k = B->FCours->Get(ACours);
    k.Etat = E::APoser;
    B->FCours->ModifierArticle(ACours, k);
  }
  // A heterogeneous father of two places for the class (subject S3) with a child of S1 at its first place
  // on weeks 1 to 4 and one of S2 at its second on weeks 1 and 2, both for the part C1.
  uint32_t PereDeS1EtS2() {
    const uint32_t pere = Cours(S3, E::APoser, 0, 2, Semaines14, TypeParenteCours::CoursPere);
    B.Relation(pere, G::Classe, C, Semaines14);
    const uint32_t a = Cours(S1, E::APoser, 0, 1, Semaines14, TypeParenteCours::CoursFils, pere);
    B.Relation(a, G::PartieDivision, C1, Semaines14);
    const uint32_t b = Cours(S2, E::APoser, 1, 1, W(1, 2), TypeParenteCours::CoursFils, pere);
    B.Relation(b, G::PartieDivision, C1, W(1, 2));
    return pere;
  }
  // The class's rules removed.
  void SansRegles() {
    for (uint32_t n : B->FContrainteMatiereClasse->NumerosArticlesDeClasseNumero(C))
      B->FContrainteMatiereClasse->DetruireArticle(n);
  }
  void PoidsRegroupement(int32_t APoids) {
    TypeOptions options = B->FParametresCalculateur->OptionsCalcul();
    options[TypeGenreOption::RegroupementMatiere] = APoids;
    B->FParametresCalculateur->SetOptionsCalcul(options);
  }

  UniqueObjet<ValeursEspion> Valeurs;
};

// --- incompatibilities ------------------------------------------------------------------------------------

TEST_F(MaximaMatieres, IncompatibleSubjectsRefuseTheirZoneWhenTheCourseHoldsTheOtherSubject) {
  struct Cas {
    const char* Nom;
    I Genre;
    uint32_t MatiereCousin, ProfCousin;  // the cousin's subject, a teacher's subject in it (0: none)
    uint32_t ProfCours;                  // a teacher's subject in the course (0: none)
    std::string Journee, Matin, Soir;
  };
  const Cas cas[] = {
      {"same day alone checks the day", I::MemeJournee, S2, 0, 0, "1:012456789", "", ""},
      {"same half-day alone checks the morning", I::MemeDemiJournee, S2, 0, 0, "", "1:0124", ""},
      {"a cousin of the course's own subject", I::MemeJournee, S1, 0, 0, "", "", ""},
      {"a cousin of another subject", I::MemeJournee, S3, 0, 0, "", "", ""},
      {"a cousin holding both subjects", I::MemeJournee, S1, S2, 0, "1:012456789", "", ""},
      {"the course holding both subjects, the cousin the first", I::MemeJournee, S1, 0, S2, "1:012456789", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    SansRegles();
    Regle(C, S1, S2, c.Genre);
    const uint32_t k = CoursDeClasse(S1);
    if (c.ProfCours != 0) B.RelationDeMatiere(k, G::Professeur, Prof, Semaines14, c.ProfCours);
    const uint32_t cousin = CousinDeClasse(c.MatiereCousin, 13, 1, Semaines14, c.ProfCousin);
    Evaluer1(k);
    EXPECT_EQ(Vue(D::DiagMatieresIncompatiblesJournee), c.Journee);
    EXPECT_EQ(Vue(D::DiagMatieresIncompatiblesMatin), c.Matin);
    EXPECT_EQ(Vue(D::DiagMatieresIncompatiblesSoir), c.Soir);
    Retirer(cousin);  // the next case's cousin alone
  }
}

TEST_F(MaximaMatieres, ACousinIsJudgedByTheSubjectItHoldsAtEachEvaluation) {
  // The set keeps the cousins' subjects from one evaluation to the next: a change of the cousin's subject,
  // or of its teacher's, is seen by the next evaluation.
  Regle(C, S1, S2, I::MemeJournee);
  const uint32_t k = CoursDeClasse(S1);
  const uint32_t cousin = CousinDeClasse(S3, 13);
  const auto matiereDuCousin = [&](uint32_t AMatiere) {
    TypeCours c = B->FCours->Get(cousin);
    c.NumeroMatiere = AMatiere;
    B->FCours->ModifierArticle(cousin, c);
  };
  Evaluer1(k);
  EXPECT_EQ(Vue(D::DiagMatieresIncompatiblesJournee), "");
  matiereDuCousin(S2);
  Evaluer1(k);
  EXPECT_EQ(Vue(D::DiagMatieresIncompatiblesJournee), "1:012456789");
  matiereDuCousin(S3);
  Evaluer1(k);
  EXPECT_EQ(Vue(D::DiagMatieresIncompatiblesJournee), "");
  B.RelationDeMatiere(cousin, G::Professeur, Prof, Semaines14, S2);
  Evaluer1(k);
  EXPECT_EQ(Vue(D::DiagMatieresIncompatiblesJournee), "1:012456789");
}

TEST_F(MaximaMatieres, ACousinMeetsTheOtherSubjectOnlyOnTheWeeksTheCourseHoldsIt) {
  // A heterogeneous father holding S1 on weeks 1 to 4 (child a) and S2 on weeks 1 and 2 (child b): a
  // cousin of S1 refuses its day and pushes the father off the days beside it on those two weeks alone.
  B.AlternerSemaines();  // the father's mask reads the weeks of its week kind
  PoidsRegroupement(10);
  Regle(C, S1, S2, I::MemeJournee);
  const uint32_t pere = PereDeS1EtS2();
  const uint32_t cousin = Cours(S1, E::Pose, 23, 1, Semaines14);
  B.Relation(cousin, G::PartieDivision, C1, Semaines14);
  Evaluer1(pere);
  EXPECT_NE(Vue(D::DiagMatieresIncompatiblesJournee, 1), "");
  for (int w = 1; w <= 4; ++w) {
    SCOPED_TRACE(w);
    const bool rencontre = w <= 2;
    EXPECT_EQ(Vue(D::DiagMatieresIncompatiblesJournee, w),
              rencontre ? Vue(D::DiagMatieresIncompatiblesJournee, 1) : "");
    EXPECT_EQ(Valeurs->GetValeur(w, 13), rencontre ? 5 : 0) << "the day before the cousin's";
    EXPECT_EQ(Valeurs->GetValeur(w, 33), rencontre ? 5 : 0) << "the day after";
  }
}

TEST_F(MaximaMatieres, AnAfternoonCousinRefusesOnlyTheAfternoonOfTheSameHalfDay) {
  Regle(C, S1, S2, I::MemeDemiJournee);
  CousinDeClasse(S2, 37);  // day 3, place 7
  Evaluer1(CoursDeClasse(S1));
  EXPECT_EQ(Vue(D::DiagMatieresIncompatiblesSoir), "3:5689");
  EXPECT_EQ(Impossibles(), "3:5689");
}

// --- hour maxima ------------------------------------------------------------------------------------------

TEST_F(MaximaMatieres, DayMaximumCountsThePlacesOfBothSubjectsWeekByWeekAndOverTwinWeeks) {
  B.AlternerSemaines();
  struct Cas {
    const char* Nom;
    std::vector<std::pair<uint32_t, uint32_t>> Cousins;  // subject, place
    std::string Q, AB;
  };
  const Cas cas[] = {
      {"one place of the couple beside the course: 2 of 2", {{S2, 11}}, "", ""},
      {"two places: a third is refused", {{S2, 11}, {S1, 16}}, "1:02345789", "1:02345789"},
      {"another subject does not count", {{S2, 11}, {S3, 16}}, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    SansRegles();
    Regle(C, S1, S2, I::MaxHJournee, 2);
    std::vector<uint32_t> cousins;
    for (const auto& [matiere, place] : c.Cousins) cousins.push_back(CousinDeClasse(matiere, place));
    Evaluer1(CoursDeClasse(S1));
    EXPECT_EQ(Vue(D::DiagMaximumHoraireMatiereJourneeQ), c.Q);
    EXPECT_EQ(Vue(D::DiagMaximumHoraireMatiereJourneeAB), c.AB);
    for (uint32_t n : cousins) Retirer(n);
  }
}

TEST_F(MaximaMatieres, WeekByWeekTheMaximumIsRoundedUpByHalfASequenceUnlessStrict) {
  Regriller({true, true, true, true, true, false, false}, 2);
  B.AlternerSemaines();
  Regle(C, S1, S2, I::MaxHJournee, 2);
  CousinDeClasse(S2, 11);
  CousinDeClasse(S1, 16);
  for (const bool strict : {false, true}) {
    SCOPED_TRACE(strict ? "strict" : "rounded");
    TypeOptionsCalculQuinzaines options;
    if (strict) options = {TypeOptionCalculQuinzaines::oqMaxHoraireMatiereStrictChaqueQuinzaine};
    B->FParametresCalculateur->SetOptionsCalculQuinzaines(options);
    Evaluer1(CoursDeClasse(S1));
    // Week by week 3 places against 2 + 1 (or 2 when strict); over the twin weeks 6 against 4.
    EXPECT_EQ(Vue(D::DiagMaximumHoraireMatiereJourneeQ), strict ? "1:02345789" : "");
    EXPECT_EQ(Vue(D::DiagMaximumHoraireMatiereJourneeAB), "1:02345789");
  }
}

TEST_F(MaximaMatieres, HalfDayMaximumChecksTheHalfDayOfTheCousins) {
  Regle(C, S1, S2, I::MaxHDemiJournee, 1);
  CousinDeClasse(S2, 12);  // day 1, morning
  Evaluer1(CoursDeClasse(S1));
  EXPECT_EQ(Vue(D::DiagMaximumHoraireMatiereMatinQ), "1:0134");
  EXPECT_EQ(Impossibles(), "1:0134") << "no day maximum, the afternoon free";
}

TEST_F(MaximaMatieres, AFatherIsJudgedOnEachWeekByThePlacesOfTheCoupleItHoldsThatWeek) {
  // A heterogeneous father holding S1 on weeks 1 to 4 (child a, first place), S2 on weeks 1 and 2 and
  // S3 on weeks 3 and 4 (children b and c, second place): the same places every week, but two of the
  // couple on weeks 1 and 2, one on weeks 3 and 4. Weeks with the same places and half-day records but
  // not the same places of the couple are not judged alike.
  B.AlternerSemaines();
  Regle(C, S1, S2, I::MaxHDemiJournee, 1);
  const uint32_t pere = PereDeS1EtS2();
  const uint32_t c = Cours(S3, E::APoser, 1, 1, W(3, 4), TypeParenteCours::CoursFils, pere);
  B.Relation(c, G::PartieDivision, C1, W(3, 4));
  Evaluer1(pere);
  for (int w = 1; w <= 4; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(Vue(D::DiagMaximumHoraireMatiereMatinQ, w), w <= 2 ? "0:0123 1:0123 2:0123 3:0123 4:0123" : "")
        << "the course alone is over the morning maximum on weeks 1 and 2 only";
  }
}

// --- two days ---------------------------------------------------------------------------------------------

TEST_F(MaximaMatieres, TwoDaysRefusesTheCousinsDayAndTheOpenDaysBesideItNeverOverAClosedWeekday) {
  const TypeJoursOuvres semaine{true, true, true, true, true, false, false};
  const TypeJoursOuvres sansMercredi{true, true, false, true, true, false, false};
  struct Cas {
    const char* Nom;
    TypeJoursOuvres Ouvres;
    uint32_t JourCousin;
    uint32_t MatiereCousin;
    std::string Refus;
  };
  const Cas cas[] = {
      {"Wednesday", semaine, 2, S2, "1:0123456789 2:012356789 3:0123456789"},
      {"Monday: no day before", semaine, 0, S2, "0:012356789 1:0123456789"},
      {"Friday: no day after", semaine, 4, S2, "3:0123456789 4:012356789"},
      {"Thursday after a closed Wednesday", sansMercredi, 2, S2, "2:012356789 3:0123456789"},
      {"Tuesday before a closed Wednesday", sansMercredi, 1, S2, "0:0123456789 1:012356789"},
      {"a cousin of the course's subject", semaine, 2, S1, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Regriller(c.Ouvres);
    SansRegles();
    const uint32_t regle = Regle(C, S1, S2, I::DeuxJours);
    const uint32_t cousin = CousinDeClasse(c.MatiereCousin, c.JourCousin * 10 + 4);
    Evaluer1(CoursDeClasse(S1));
    EXPECT_EQ(Vue(D::DiagMatieresIncompatiblesDeuxJours), c.Refus);
    EXPECT_EQ(Impossibles(), c.Refus);
    const std::set<std::string> violations =
        c.Refus.empty()
            ? std::set<std::string>{}
            : std::set<std::string>{Code(D::DiagMatieresIncompatiblesJournee, TypePlageViolation::pvJournee, regle)};
    EXPECT_EQ(Valeurs->Violations, violations);
    Retirer(cousin);
  }
}

TEST_F(MaximaMatieres, TwoDaysFavoursTheEndsOfTheFirstAndLastRunsOfFreeDays) {
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> JoursCousins, Indisponibles;
    std::vector<int32_t> Valeurs;
  };
  const Cas cas[] = {
      // One run of five (the last run empty: offset -400): ends 0 - 400, then T[1], T[2] inwards, +1000
      // at both ends of the week.
      {"no cousin", {}, {}, {600, -10400, -4400, -10400, 600}},
      // Runs [0] and [4], as long: -200 and +200.
      {"a cousin on Wednesday", {2}, {}, {800, 0, 0, 0, 1200}},
      // A run of two: T[0] + T[1] and twice the offset on both days; Friday is refused.
      {"a cousin on Thursday", {3}, {}, {-9800, -10800, 0, 0, 0}},
      // Monday unavailable breaks the run: [1..4].
      {"Monday unavailable", {}, {0}, {0, -400, -14800, -14800, 600}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Preparer(c.Indisponibles);
    SansRegles();
    Regle(C, S1, S2, I::DeuxJours);
    std::vector<uint32_t> cousins;
    for (uint32_t jour : c.JoursCousins) cousins.push_back(CousinDeClasse(S2, jour * 10 + 4));
    Evaluer1(CoursDeClasse(S1));
    EXPECT_EQ(ValeursJours(), c.Valeurs);
    for (uint32_t n : cousins) Retirer(n);
  }
}

// --- violations -------------------------------------------------------------------------------------------

TEST_F(MaximaMatieres, EachViolationCarriesTheCouplesRecordOfTheKindChecked) {
  const uint32_t demi = Regle(C, S1, S2, I::MemeDemiJournee);
  const uint32_t jour = Regle(C, S1, S2, I::MemeJournee);
  CousinDeClasse(S2, 13);
  Evaluer1(CoursDeClasse(S1));
  EXPECT_EQ(Valeurs->Violations,
            (std::set<std::string>{Code(D::DiagMatieresIncompatiblesJournee, TypePlageViolation::pvMatin, demi),
                                   Code(D::DiagMatieresIncompatiblesJournee, TypePlageViolation::pvJournee, jour)}));

  SansRegles();
  const uint32_t max = Regle(C, S1, S2, I::MaxHJournee, 1);
  Evaluer1(CoursDeClasse(S1));
  EXPECT_EQ(Valeurs->Violations,
            (std::set<std::string>{Code(D::DiagMaximumHoraireMatiereJourneeAB, TypePlageViolation::pvJournee, max)}));
}

// --- the days reserved for the incompatibilities ----------------------------------------------------------

// The set: half-day information and the spy mother (which tells when each cousin comes); no resource
// evaluation for the best place.
class JoursAReserver : public MaximaMatieres {
 protected:
  JoursAReserver() {
    Jeu.reset(
        Creer<TJeuDeContraintesCours>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(), false));
    Jeu->AjouterContraintes(0, {Creer<TContrainteInitialisationInfosDJ>(&*B, TypeDiagnostics())});
    Jeu->AjouterContraintes(3, {Creer<MatieresEspion>(&*B, DiagnosticsMatieres(), Journal)});
    Jeu->SetFabriqueEvaluationMeilleurePlace(nullptr);
  }

  // The counter after an evaluation of the course in the mode, starting from ADepart; the number of
  // courses the set had already noted when each cousin came.
  int32_t Evaluer(uint32_t ACours, int32_t ADepart, M AMode = M::meEvaluerCoursMeilleurePlace) {
    int32_t& jours = EtatEvaluationCours(*B).JoursAReserverIncompatibilites;
    jours = ADepart;
    NotesAuCousin.clear();
    Journal.Vus.clear();
    Journal.AuCousin = [&](TContrainteCoupleMatieres&) {
      NotesAuCousin.push_back(Jeu->CoursIncompatiblesDejaTraites().NombreElements);
    };
    Jeu->AppliquerContraintesCoursNumero(ACours, Semaines14, AMode, false, {}, V);
    return std::exchange(jours, 0);
  }
  // A placed father of the subject, with children on the class at the places.
  uint32_t PereDeClasse(uint32_t AMatiere, std::initializer_list<uint32_t> APlaces) {
    const uint32_t pere = Cours(AMatiere, E::Pose, *APlaces.begin(), 1, Semaines14, TypeParenteCours::CoursPere);
    for (uint32_t place : APlaces) {
      const uint32_t fils = Cours(AMatiere, E::Pose, place, 1, Semaines14, TypeParenteCours::CoursFils, pere);
      B.Relation(fils, G::Classe, C, Semaines14);
    }
    return pere;
  }

  std::vector<uint32_t> NotesAuCousin;
};

TEST_F(JoursAReserver, EachIncompatibleCourseMetLowersTheDaysToReserveOnceInABestPlaceEvaluation) {
  struct Cas {
    const char* Nom;
    std::vector<I> Regles;
    // Cousins of class C: (subject, place) each a course of its own, or the children of one father.
    std::vector<std::pair<uint32_t, uint32_t>> Cousins;
    bool FreresDUnPere;
    int32_t Depart;
    M Mode;
    int32_t Attendu;
    std::vector<uint32_t> Notes;  // courses noted when each cousin came
  };
  constexpr M Meilleure = M::meEvaluerCoursMeilleurePlace;
  const Cas cas[] = {
      {"two courses", {I::MemeJournee}, {{S2, 13}, {S2, 33}}, false, 3, Meilleure, 1, {0, 1}},
      {"two children of one father", {I::MemeJournee}, {{S2, 13}, {S2, 33}}, true, 3, Meilleure, 2, {0, 1}},
      {"the failure solution is a best-place evaluation",
       {I::MemeDemiJournee},
       {{S2, 13}},
       false,
       1,
       M::meEvaluerCoursSolutionEchec,
       0,
       {0}},
      {"never below 0", {I::MemeJournee}, {{S2, 13}, {S2, 33}}, false, 1, Meilleure, 0, {0, 1}},
      {"0 stays 0", {I::MemeJournee}, {{S2, 13}}, false, 0, Meilleure, 0, {0}},
      {"two rules meeting one course", {I::MemeJournee, I::DeuxJours}, {{S2, 13}}, false, 3, Meilleure, 2, {0}},
      {"two days", {I::DeuxJours}, {{S2, 13}}, false, 3, Meilleure, 2, {0}},
      {"two days, a cousin of the course's own subject", {I::DeuxJours}, {{S1, 13}}, false, 3, Meilleure, 3, {0}},
      {"a maximum of hours", {I::MaxHJournee}, {{S2, 13}}, false, 3, Meilleure, 3, {0}},
      {"without best place the list is not kept",
       {I::MemeJournee, I::DeuxJours},
       {{S2, 13}, {S2, 33}},
       false,
       3,
       M::meEvaluerCoursPlacesPossibles,
       3,
       {0, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    SansRegles();
    for (I genre : c.Regles) Regle(C, S1, S2, genre, genre == I::MaxHJournee ? 2 : 0);
    std::vector<uint32_t> cousins;
    if (c.FreresDUnPere) {
      cousins.push_back(PereDeClasse(c.Cousins[0].first, {c.Cousins[0].second, c.Cousins[1].second}));
      for (uint32_t fils : B->FCours->ListeFils(cousins.back())) cousins.push_back(fils);
    } else {
      for (const auto& [matiere, place] : c.Cousins) cousins.push_back(CousinDeClasse(matiere, place));
    }
    const uint32_t k = CoursDeClasse(S1);
    EXPECT_EQ(Evaluer(k, c.Depart, c.Mode), c.Attendu);
    EXPECT_EQ(NotesAuCousin, c.Notes);
    EXPECT_FALSE(Jeu->CoursIncompatiblesDejaTraitesTenus());
    EXPECT_EQ(Jeu->CoursIncompatiblesDejaTraites().NombreElements, 0u) << "emptied on the way out";
    for (uint32_t n : cousins) Retirer(n);
    Retirer(k);
  }
}

TEST_F(JoursAReserver, ACousinOutsideTheWeeksTheFatherHoldsASubjectLowersNothing) {
  B.AlternerSemaines();  // the father's mask reads the weeks of its week kind
  Regle(C, S1, S2, I::MemeJournee);
  // A heterogeneous father of subject S3: child a (S1) on weeks 1-2, child b (S3) on weeks 1-4, part C1:
  // the couple's weeks are 1-2. The cousin is a course of part C1.
  const uint32_t pere = Cours(S3, E::APoser, 0, 2, Semaines14, TypeParenteCours::CoursPere);
  B.Relation(pere, G::Classe, C, Semaines14);
  const uint32_t a = Cours(S1, E::APoser, 0, 1, W(1, 2), TypeParenteCours::CoursFils, pere);
  B.Relation(a, G::PartieDivision, C1, W(1, 2));
  const uint32_t b = Cours(S3, E::APoser, 1, 1, Semaines14, TypeParenteCours::CoursFils, pere);
  B.Relation(b, G::PartieDivision, C1, Semaines14);
  const auto cousinDePartie = [&](const TypeDomaine& ASemaines) {
    const uint32_t k = Cours(S2, E::Pose, 33, 1, ASemaines);
    B.Relation(k, G::PartieDivision, C1, ASemaines);
    return k;
  };
  const uint32_t tard = cousinDePartie(W(3, 4));
  EXPECT_EQ(Evaluer(pere, 3), 3);
  EXPECT_EQ(NotesAuCousin, std::vector<uint32_t>{0}) << "the cousin was seen";
  ASSERT_EQ(Journal.Vus.size(), 1u);
  EXPECT_EQ(Journal.Vus[0].Presence, W(1, 2));
  Retirer(tard);
  cousinDePartie(W(2, 3));
  EXPECT_EQ(Evaluer(pere, 3), 2) << "week 2 is common";
}

TEST_F(JoursAReserver, TheListKeepsItsStorageFromOneEvaluationToTheNext) {
  Regle(C, S1, S2, I::MemeJournee);
  for (uint32_t place : {13u, 23u, 33u, 43u, 15u, 25u, 35u}) CousinDeClasse(S2, place);
  const uint32_t k = CoursDeClasse(S1);
  EXPECT_EQ(Evaluer(k, 10), 3);
  const uint32_t* stockage = Jeu->CoursIncompatiblesDejaTraites().Table;
  ASSERT_NE(stockage, nullptr);
  EXPECT_EQ(Evaluer(k, 10), 3);
  EXPECT_EQ(Jeu->CoursIncompatiblesDejaTraites().Table, stockage);
}

// --- soft values around a cousin ---------------------------------------------------------------------------

TEST_F(MaximaMatieres, CousinsOfTheOtherSubjectPushTheCourseToOtherDays) {
  PoidsRegroupement(10);
  Regle(C, S1, S2, I::MemeDemiJournee);
  CousinDeClasse(S2, 22);  // day 2, morning
  Evaluer1(CoursDeClasse(S1));
  // The afternoon of its day gets 4 (one morning place), the days beside it W div 2.
  EXPECT_EQ(Valeurs->GetValeur(1, 27), 4);
  EXPECT_EQ(Valeurs->GetValeur(1, 13), 5);
  EXPECT_EQ(Valeurs->GetValeur(1, 33), 5);
  EXPECT_EQ(Valeurs->GetValeur(1, 3), 0);
}

// --- the course's classes of weeks shared by the day counters ---------------------------------------------

// A child that walks the evaluated course's weeks itself, as one whose filter may differ from one week to
// the next: the reference of the classes of weeks the subject rules' mother shares between the children.
template <class Fille>
class ParSemaines : public Fille {
 public:
  using Fille::Fille;
  bool FiltreCoursAEvaluerUniforme() const override { return false; }
};

TEST_F(MaximaMatieres, TheDayCountersOfTheSharedClassesOfWeeksJudgeAsTheWeekByWeekWalk) {
  B.AlternerSemaines();
  PoidsRegroupement(10);
  // The same set, but each couple's day maxima and incompatibility walk the course's weeks themselves.
  Journal.FillesEnPlus = [&](TContrainteCoupleMatieres& ACouple, std::vector<TContrainteIndirecteCours*>& AFilles) {
    for (TContrainteIndirecteCours*& fille : AFilles) {
      const auto est = [&](const TClasse& AClasse) { return fille->ClassType().HeriteDe(AClasse); };
      if (!est(TContrainteCumulDemiJournee::ClasseStatique())) continue;
      const auto* cumul = static_cast<const TContrainteCumulDemiJournee*>(fille);
      const auto args = [&] {
        return std::tuple(&*B, fille->Diagnostics(), fille->Violable().DiagnosticPourViolation(),
                          cumul->CumulerSemainesJumelles(), static_cast<TContrainte*>(&ACouple));
      };
      TContrainteIndirecteCours* remplacante = nullptr;
      if (est(TContrainteMaxHeuresMatiere::ClasseStatique()))
        remplacante =
            std::apply([](auto&&... A) { return Creer<ParSemaines<TContrainteMaxHeuresMatiere>>(A...); }, args());
      else if (est(TContrainteIncompatibiliteMatiere::ClasseStatique()))
        remplacante =
            std::apply([](auto&&... A) { return Creer<ParSemaines<TContrainteIncompatibiliteMatiere>>(A...); }, args());
      if (!remplacante) continue;
      fille->Free();
      fille = remplacante;
    }
  };
  UniqueObjet<TJeuDeContraintesCours> parSemaines(
      Creer<TJeuDeContraintesCours>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(), false));
  parSemaines->AjouterContraintes(0, {Creer<TContrainteInitialisationInfosDJ>(&*B, TypeDiagnostics())});
  parSemaines->AjouterContraintes(3, {Creer<MatieresEspion>(&*B, DiagnosticsMatieres(), Journal)});
  UniqueObjet<ValeursEspion> attendues(Creer<ValeursEspion>(Grille(), EtatMoteur(*B).Reserves()));

  TypeDomaine impaires, paires;
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) (w % 2 == 1 ? impaires : paires).Inclure(w);
  struct Regle_ {
    uint32_t Matiere1, Matiere2;
    I Genre;
    uint32_t MaxHeures;
  };
  struct Cousin {
    uint32_t Matiere, Place, Duree;
    TypeDomaine Semaines;
  };
  struct Cas {
    const char* Nom;
    std::vector<Regle_> Regles;
    uint32_t Duree;
    TypeDomaine SemainesCours, Domaine;
    std::vector<Cousin> Cousins;
    bool Pere = false;  // the course: a heterogeneous father of S1 and S2 (its own weeks)
  };
  const Cas cas[] = {
      {"days full",
       {{S1, S2, I::MaxHJournee, 3}, {S1, S3, I::MemeJournee, 0}},
       2,
       W(1, 52),
       W(1, 52),
       {{S2, 10, 2, W(1, 52)}, {S1, 14, 1, W(1, 52)}, {S3, 25, 1, W(1, 52)}}},
      {"partial weeks",
       {{S1, S2, I::MaxHJournee, 2}, {S1, S3, I::MemeJournee, 0}},
       1,
       W(3, 20) + W(30, 30),
       W(1, 40),
       {{S2, 11, 1, W(1, 10)}, {S1, 16, 1, W(15, 40)}, {S3, 33, 2, W(18, 31)}}},
      {"thresholds at the edge",
       {{S1, S2, I::MaxHJournee, 1}, {S2, S1, I::MemeJournee, 0}},
       1,
       W(1, 12),
       W(1, 12),
       {{S2, 11, 1, W(1, 6)}, {S1, 27, 1, W(4, 12)}}},
      {"the course alone over the maximum", {{S1, S2, I::MaxHJournee, 1}}, 3, W(1, 8), W(1, 8), {{S2, 41, 1, W(1, 8)}}},
      {"fortnights",
       {{S1, S2, I::MaxHJournee, 2}, {S1, S3, I::MemeJournee, 0}},
       1,
       impaires,
       W(1, 52),
       {{S2, 12, 1, paires}, {S1, 15, 1, W(1, 52)}, {S3, 21, 1, impaires}}},
      {"several couples sharing a day",
       {{S1, S2, I::MaxHJournee, 3},
        {S1, S3, I::MaxHJournee, 2},
        {S1, S2, I::MemeJournee, 0},
        {S3, S1, I::MemeJournee, 0}},
       2,
       W(1, 20),
       W(1, 20),
       {{S2, 10, 1, W(1, 20)}, {S3, 13, 2, W(5, 15)}, {S1, 17, 1, W(1, 9)}, {S2, 30, 2, W(10, 20)}}},
      {"cousins in the way of the course's starts",
       {{S1, S2, I::MaxHJournee, 4}, {S1, S3, I::MemeJournee, 0}},
       3,
       W(1, 10),
       W(1, 10),
       {{S2, 12, 2, W(1, 10)}, {S3, 15, 1, W(3, 6)}, {S1, 21, 3, W(1, 10)}}},
      {"no week of the course in the domain",
       {{S1, S2, I::MaxHJournee, 1}},
       1,
       W(20, 30),
       W(1, 10),
       {{S2, 11, 1, W(1, 10)}}},
      {"a heterogeneous father, walked by both",
       {{S1, S2, I::MaxHJournee, 2}, {S1, S3, I::MemeJournee, 0}},
       2,
       Semaines14,
       Semaines14,
       {{S2, 11, 1, Semaines14}, {S3, 26, 1, Semaines14}},
       true},
  };
  constexpr D Causes[] = {D::DiagMaximumHoraireMatiereJourneeQ, D::DiagMaximumHoraireMatiereJourneeAB,
                          D::DiagMatieresIncompatiblesJournee};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    SansRegles();
    for (const Regle_& r : c.Regles) Regle(C, r.Matiere1, r.Matiere2, r.Genre, r.MaxHeures);
    std::vector<uint32_t> cousins;
    for (const Cousin& k : c.Cousins) cousins.push_back(CousinDeClasse(k.Matiere, k.Place, k.Duree, k.Semaines));
    uint32_t cours = 0;
    if (c.Pere) {
      cours = PereDeS1EtS2();
    } else {
      cours = Cours(S1, E::APoser, 0, c.Duree, c.SemainesCours);
      B.Relation(cours, G::Classe, C, c.SemainesCours);
    }
    Valeurs->Violations.clear();
    Jeu->AppliquerContraintesCoursNumero(cours, c.Domaine, M::meEvaluerCoursPlacesPossibles, true, {}, *Valeurs);
    parSemaines->AppliquerContraintesCoursNumero(cours, c.Domaine, M::meEvaluerCoursPlacesPossibles, true, {},
                                                 *attendues);
    bool refus = false;
    for (uint32_t p = 0; p < Grille().PlacesParSemaine; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(Valeurs->DomaineImpossible(p), attendues->DomaineImpossible(p));
      for (D cause : Causes) {
        EXPECT_EQ(Valeurs->DomaineDuDiagnostic(p, cause), attendues->DomaineDuDiagnostic(p, cause));
        refus = refus || !Valeurs->DomaineDuDiagnostic(p, cause).EstVide();
      }
      PourChaqueSemaine(c.Domaine, [&](int w) {
        EXPECT_EQ(Valeurs->GetValeur(w, p), attendues->GetValeur(w, p)) << w;
        EXPECT_EQ(Valeurs->GenantsParPlace().GetTGenants(p, w), attendues->GenantsParPlace().GetTGenants(p, w)) << w;
        EXPECT_EQ(Valeurs->GenantsCollectifsParPlace().GetTGenants(p, w),
                  attendues->GenantsCollectifsParPlace().GetTGenants(p, w))
            << w;
      });
    }
    EXPECT_EQ(refus, c.SemainesCours.Rencontre(c.Domaine)) << "a subject rule refuses some place";
    for (uint32_t n : cousins) Retirer(n);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
