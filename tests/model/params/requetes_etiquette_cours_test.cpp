// The labels of the courses of a week that differs from the plan, in a timetable base with one standard
// label per predefined origin: teachers absent for two reasons ("Absences de professeur", no code) or
// for one (the reason's label), a class away, manual and council cancellations (the council label only
// for a user who may see councils), substitutes identical, with an absent teacher (with and without
// the replaced teachers), swapping a teacher (the "replacement of" text, or the kept label after a
// co-teaching course), the operator's label of the first week, the texts of a group and of a class
// part; the labels a course may not take and the weeks a label may be put on.
#include "model/params/requetes_etiquette_cours.h"

#include <gtest/gtest.h>

#include <string>

#include "core/textes_traduits.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using S = TypeStatutCours;
using O = TypeOrigineCreationEtiquetteCours;
using Cause = TypeGenreCauseAnnulation;

// Both ends are included: Une(3) is Sem(3, 3), the single week 3.
TypeDomaine Sem(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
TypeDomaine Une(int ASemaine) { return Sem(ASemaine, ASemaine); }
// The school year runs over two calendar years: months 9 to 12 fall in 2024, months 1 to 8 in
// 2025. Jour(9, 9) is 9 September 2024.
TDateTime Jour(int AMois, int AJour) { return JourEssai(AMois >= 9 ? 2024 : 2025, AMois, AJour); }

// The texts of the standard label of an origin: "L<origin>-<genre>", "R<origin>", "C<origin>".
std::string Libelle(O AOrigine, G AGenre) {
  // Origin and genre are both written into the text, so a failed comparison shows which label was
  // picked and for which kind of resource.
  return "L" + std::to_string(static_cast<int>(AOrigine)) + "-" + std::to_string(static_cast<int>(AGenre));
}
std::string Raison(O AOrigine) { return "R" + std::to_string(static_cast<int>(AOrigine)); }
std::string Code(O AOrigine) { return "C" + std::to_string(static_cast<int>(AOrigine)); }

// One key alone has a text; the others come back empty. The %s receives the name of the replaced
// teacher.
std::string TraductionEssai(const std::string& ACle) {
  return ACle == "WinAffCoursRemplacamentDe" ? "Remplacement de %s" : std::string();
}

class RequetesEtiquetteCours : public ::testing::Test {
 protected:
  // B is declared first because the request objects are read from it. Installing the hook hands
  // back the previous one, which is kept for the destructor.
  RequetesEtiquetteCours()
      : FRequetes(B->FRequetesEtiquetteCours),
        V(B->FRequetesVisuEtiquettes),
        FConseils(Creer<TDroitDeZYVTest>()),
        FAucunDroit(Creer<TDroitDeZYVTest>()),
        FTraductionPrecedente(InstallerHookTexteTraduit(TraductionEssai)) {
    // FConseils is the user who may see councils; FAucunDroit is left as created, so the two
    // differ by this one right.
    FConseils->Visibles.Inclure(TypeDroitQuoi::DQ_Conseil);
    // The loop starts at 1, so origin 0 has no standard label and FStd[0] stays 0.
    for (size_t o = 1; o < NombreOriginesCreationEtiquetteCours; ++o) {
      const auto origine = static_cast<O>(o);
      FStd[o] = Etiquette(origine, Raison(origine), Code(origine));
    }
  }
  // The hook outlives the fixture unless it is put back, and later tests would then read the texts
  // of this one.
  ~RequetesEtiquetteCours() override { InstallerHookTexteTraduit(FTraductionPrecedente); }

  // Each genre gets its own text, so a test can tell which one was read. An operator's label uses
  // the reason and the genre's index: "Sortie" gives "Sortie-0", "Sortie-1" and so on.
  uint32_t Etiquette(O AOrigine, const std::string& ARaison, const std::string& ACode) {
    return B.Article(B->FEtiquetteCours, [&](TypeEtiquetteCours& e) {
      e.OrigineCreation = AOrigine;
      e.Raison = ARaison;
      e.Code = ACode;
      for (size_t g = 0; g < NombreGenresRessource; ++g)
        e.Libelles[static_cast<G>(g)] =
            AOrigine == O::OCEC_Utilisateur ? ARaison + "-" + std::to_string(g) : Libelle(AOrigine, static_cast<G>(g));
    });
  }
  // A placed course with its teachers, class and room on its weeks.
  uint32_t Cours(S AStatut, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                 std::initializer_list<uint32_t> AProfs, uint32_t AClasse, uint32_t ASalle) {
    // The relations cover the same weeks as the course. A class or room of 0 means none, and no
    // relation is created for it.
    const uint32_t cours = B.CoursPlace(AStatut, E::Pose, APlace, ADuree, ASemaines);
    for (uint32_t prof : AProfs) B.Relation(cours, G::Professeur, prof, ASemaines);
    if (AClasse) B.Relation(cours, G::Classe, AClasse, ASemaines);
    if (ASalle) B.Relation(cours, G::Salle, ASalle, ASemaines);
    return cours;
  }
  uint32_t Substitut(uint32_t ANormal, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                     std::initializer_list<uint32_t> AProfs, uint32_t AClasse, uint32_t ASalle) {
    // A substitute is a full course of its own, with its own resources, tied to the normal course
    // by a separate relation over the same weeks. Without that relation it counts as having no
    // initial course.
    const uint32_t s = Cours(S::EnseignementRemplacement, APlace, ADuree, ASemaines, AProfs, AClasse, ASalle);
    B.RelationSubstitut(ANormal, s, ASemaines);
    return s;
  }
  // The course cancelled on the weeks by an absence of the resource over the annual places.
  void AnnulerParAbsence(uint32_t ACours, G AGenre, uint32_t ARessource, uint32_t AMotif, int ASemaine) {
    // Annual places count 7 days of 10 places a week. Week 3 starts at 7 * 10 * 2 = 140 and the
    // absence runs from 140 to 149, which is its Monday; a course on another day would not be
    // overlapped.
    const uint32_t debut = 7 * 10 * static_cast<uint32_t>(ASemaine - 1);
    const uint32_t absence = B.Absence(AGenre, ARessource, debut, debut + 9, AMotif);
    // The cancellation carries the number of the absence, which leads to the resource away and to
    // the reason. It covers this one week, so the others stay as planned.
    B.Annulation(ACours, Cause::gcaAbsence, absence, Une(ASemaine));
  }

  // Label, reason and code shown (AAvecProfsRemplaces false unless said).
  struct TEtiquetteVue {
    std::string Libelle, Raison, Code;
    // Comparing the three texts as one value lets a single check per case cover label, reason and
    // code; the stream operator below makes a failure readable.
    friend bool operator==(const TEtiquetteVue&, const TEtiquetteVue&) = default;
    friend std::ostream& operator<<(std::ostream& os, const TEtiquetteVue& e) {
      return os << "[" << e.Libelle << " | " << e.Raison << " | " << e.Code << "]";
    }
  };
  // The three queries get the same course, weeks and rights, so their answers describe one
  // situation. The genre goes to the label alone: reason and code do not depend on it.
  TEtiquetteVue Vue(uint32_t ACours, const TypeDomaine& ADomaine, IDroitDeZYV* ADroits,
                    bool AAvecProfsRemplaces = false, G AGenre = G::Professeur) {
    return {V->StrLibelleEtiquetteCoursActualise(ACours, ADomaine, AGenre, AAvecProfsRemplaces, ADroits),
            V->StrRaisonEtiquetteCoursActualise(ACours, ADomaine, AAvecProfsRemplaces, ADroits),
            V->StrCodeCoursActualise(ACours, ADomaine, AAvecProfsRemplaces, ADroits)};
  }
  static TEtiquetteVue Std(O AOrigine, G AGenre = G::Professeur) {
    return {Libelle(AOrigine, AGenre), Raison(AOrigine), Code(AOrigine)};
  }

  TBaseZyvEssai B;
  TRequetesEtiquetteCours* FRequetes;
  TRequetesVisuEtiquetteCours* V;
  IPtr<TDroitDeZYVTest> FConseils;
  IPtr<TDroitDeZYVTest> FAucunDroit;
  THookTexteTraduit FTraductionPrecedente;
  // Indexed by the number of the origin, to find the row of a standard label again when a test
  // deletes it or expects it in a list.
  uint32_t FStd[NombreOriginesCreationEtiquetteCours] = {};
};

TEST_F(RequetesEtiquetteCours, AbsencesAndCancellationsOfANormalCourse) {
  ASSERT_NE(V, nullptr);
  const uint32_t t1 = B.Professeur(), t2 = B.Professeur(), classe = B.Classe();
  // The two reasons differ by their status, and that status is what selects the standard label:
  // administrative or personal.
  const uint32_t admin = B.Motif("Stage", G::Professeur, TypeStatutMotif::Administratif);
  const uint32_t perso = B.Motif("Maladie", G::Professeur, TypeStatutMotif::Personnel);
  // Monday place 0, weeks 1 to 30.
  const uint32_t cours = Cours(S::EnseignementNormal, 0, 1, Sem(1, 30), {t1, t2}, classe, 0);
  // Each week holds one situation. Week 3 mixes the two reasons, week 4 has both teachers away for
  // the same one, and in week 5 a single teacher is away.
  AnnulerParAbsence(cours, G::Professeur, t1, admin, 3);
  AnnulerParAbsence(cours, G::Professeur, t2, perso, 3);
  AnnulerParAbsence(cours, G::Professeur, t1, admin, 4);
  AnnulerParAbsence(cours, G::Professeur, t2, admin, 4);
  AnnulerParAbsence(cours, G::Professeur, t2, perso, 5);
  // Weeks 6 and 8 pile up two causes each to show which wins: the class over the teacher, then the
  // manual cancellation over the teacher. Week 7 has the manual cancellation alone for comparison.
  AnnulerParAbsence(cours, G::Classe, classe, admin, 6);
  AnnulerParAbsence(cours, G::Professeur, t1, perso, 6);
  B.Annulation(cours, Cause::gcaManuelle, 0, Une(7) + Une(8));
  AnnulerParAbsence(cours, G::Professeur, t1, perso, 8);
  B.Annulation(cours, Cause::gcaTemporaire, 0, Une(9));

  // These texts are not in the "L…" and "R…" form of the standard labels, and the code is empty:
  // with mixed reasons no single standard label applies.
  const TEtiquetteVue diverses{"Absences de professeur", "Absences de professeur", ""};
  const struct {
    TypeDomaine Domaine;
    TEtiquetteVue Attendu;
    const char* Cas;
  } cas[] = {
      {Une(3), diverses, "two teachers absent for two reasons"},
      {Une(4), Std(O::OCEC_Pre_AbsProfMotifAdmn), "two teachers absent for one reason"},
      {Une(5), Std(O::OCEC_Pre_AbsProfMotifPerso), "one teacher absent"},
      {Une(6), Std(O::OCEC_Pre_AbsenceClasse), "the class away comes before the teacher"},
      {Une(7), Std(O::OCEC_Pre_Annule), "cancelled by hand"},
      {Une(8), Std(O::OCEC_Pre_Annule), "cancelled by hand comes before the teacher"},
      {Une(9), Std(O::OCEC_Pre_Annule), "cancelled for another cause"},
      {Sem(2, 3), diverses, "over several weeks"},
      {Une(10), {}, "nothing happens"},
  };
  // In the case over weeks 2 to 3 nothing happens in week 2, so the label comes from week 3. The
  // search for causes covers the whole domain, unlike the one for an operator's label.
  for (const auto& c : cas) EXPECT_EQ(Vue(cours, c.Domaine, FConseils.get()), c.Attendu) << c.Cas;
  // An unknown course throws here, whereas the queries on assignable labels and weeks answer it
  // with an empty result.
  EXPECT_THROW(Vue(9999, Une(3), nullptr), EExceptionArticleInexistant);
}

TEST_F(RequetesEtiquetteCours, CouncilLabelOnlyForAUserWhoSeesCouncils) {
  // A session from Monday 9 to Friday 13 September (week 2); the council on Tuesday, first council
  // place, with the teacher compulsory; the teacher's Tuesday lesson at place 4, weeks 1 to 10.
  const uint32_t session = B.Session(Jour(9, 9), Jour(9, 13), 4, 1, 3);
  const uint32_t prof = B.Professeur();
  // The council grid has 3 places a day here, so Tuesday, day 1, starts at place 1 * 3 + 0 = 3.
  const uint32_t coursConseil = B.CoursPlace(S::ConseilDeClasse, E::Pose, 1 * 3 + 0, 1, Sem(1, 44));
  TypeRelationCoursRessource r = B.NouvelleRelation(coursConseil, G::Professeur, prof);
  r.DomaineRelation = Sem(1, 44);
  // The relation is built and then changed before it is stored, because the shorter B.Relation
  // call used elsewhere does not set this flag.
  r.RessourceObligatoire = true;
  B.CreerRelation(r);
  B.Conseil(session, coursConseil);
  // Ordinary courses count 10 places a day, so 10 + 4 is Tuesday, place 4. The test adds no
  // cancellation itself: the lesson falls because its teacher is required at the council.
  const uint32_t cours = Cours(S::EnseignementNormal, 10 + 4, 1, Sem(1, 10), {prof}, 0, 0);

  EXPECT_EQ(Vue(cours, Une(2), FConseils.get()), Std(O::OCEC_Pre_AnnuleParConseil));
  // The lesson still shows as cancelled to a user without the right; just the mention of the
  // council is withheld.
  EXPECT_EQ(Vue(cours, Une(2), FAucunDroit.get()), Std(O::OCEC_Pre_Annule));
  EXPECT_EQ(Vue(cours, Une(2), nullptr), Std(O::OCEC_Pre_Annule)) << "no rights handed in: nothing seen";
  // Week 3 lies after the session, so the lesson takes place although the council course itself is
  // placed on weeks 1 to 44.
  EXPECT_EQ(Vue(cours, Une(3), FConseils.get()), TEtiquetteVue{});
  EXPECT_EQ(Vue(coursConseil, Une(2), FConseils.get()), TEtiquetteVue{}) << "a council course has no label";
}

TEST_F(RequetesEtiquetteCours, SubstitutesAgainstTheirInitialCourse) {
  const uint32_t t1 = B.Professeur(), t2 = B.Professeur(), t3 = B.Professeur();
  const uint32_t classe = B.Classe(), salle = B.Salle();
  // Tuesday places 2-3, weeks 1 to 30, two teachers.
  const uint32_t initial = Cours(S::EnseignementNormal, 12, 2, Sem(1, 30), {t1, t2}, classe, salle);
  // Each substitute has its own week, so that none affects the label of another. Each of the next
  // three changes one thing: a teacher missing, a teacher swapped, a place shifted from 12 to 13.
  const uint32_t identique = Substitut(initial, 12, 2, Une(5), {t1, t2}, classe, salle);
  const uint32_t unAbsent = Substitut(initial, 12, 2, Une(6), {t1}, classe, salle);
  const uint32_t echange = Substitut(initial, 12, 2, Une(8), {t1, t3}, classe, salle);
  const uint32_t deplace = Substitut(initial, 13, 2, Une(9), {t1, t2}, classe, salle);
  // Created with Cours and not Substitut, so no relation leads to an initial course.
  const uint32_t orphelin = Cours(S::EnseignementRemplacement, 12, 2, Une(10), {t1}, classe, salle);
  // The name is read back from the base because the helper that creates the teacher chooses it.
  const std::string remplacementDeT2 = "Remplacement de " + std::string(B->FProfesseur->Get(t2).Nom);
  // These two courses have no resources and no relation, so their label can come from their status
  // alone.
  const uint32_t annule = B.CoursPlace(S::EnseignementAnnule, E::Pose, 12, 2, Une(11));
  const uint32_t permanence = B.CoursPlace(S::EnseignementPermanence, E::Pose, 12, 2, Une(11));

  // Asking for the replaced teachers changes more than the text. For the course with a teacher
  // missing, the code also goes from kept to replacement; for the swap it was the replacement's
  // already.
  const struct {
    uint32_t Cours;
    TypeDomaine Domaine;
    bool AvecProfsRemplaces;
    TEtiquetteVue Attendu;
    const char* Cas;
  } cas[] = {
      {identique, Une(5), false, Std(O::OCEC_Pre_ATraiter), "identical"},
      {unAbsent, Une(6), false, Std(O::OCEC_Pre_Maintenu), "one teacher absent, kept"},
      {unAbsent,
       Une(6),
       true,
       {remplacementDeT2, remplacementDeT2, Code(O::OCEC_Pre_Remplacement)},
       "one teacher absent, shown as replaced"},
      {echange, Une(8), false, Std(O::OCEC_Pre_Remplacement), "a teacher swapped"},
      {echange,
       Une(8),
       true,
       {remplacementDeT2, remplacementDeT2, Code(O::OCEC_Pre_Remplacement)},
       "a teacher swapped, with the teacher gone"},
      {deplace, Une(9), false, Std(O::OCEC_Pre_Deplace), "moved"},
      {orphelin, Une(10), false, Std(O::OCEC_Pre_Exceptionnel), "without initial course"},
      {annule, Une(11), false, Std(O::OCEC_Pre_Annule), "cancelled course"},
      {permanence, Une(11), false, Std(O::OCEC_Pre_Permanence), "supervision"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Vue(c.Cours, c.Domaine, FConseils.get(), c.AvecProfsRemplaces), c.Attendu) << c.Cas;

  // After a co-teaching course, the swap keeps the kept label (its code stays the replacement's).
  TypeCours coEnseignement = B->FCours->Get(initial);
  // The flag is set on the initial course, not on the substitute, and after the table above, which
  // expects the plain replacement label for the same swap.
  coEnseignement.CoEnseignement = true;
  B->FCours->ModifierArticle(initial, coEnseignement);
  // Label and reason come from one standard label and the code from another, so the three texts
  // cannot be taken from a single row.
  EXPECT_EQ(Vue(echange, Une(8), FConseils.get()),
            (TEtiquetteVue{Libelle(O::OCEC_Pre_Maintenu, G::Professeur), Raison(O::OCEC_Pre_Maintenu),
                           Code(O::OCEC_Pre_Remplacement)}));
  // Asking for the replaced teachers takes precedence over co-teaching.
  EXPECT_EQ(Vue(echange, Une(8), FConseils.get(), true).Libelle, remplacementDeT2);
}

TEST_F(RequetesEtiquetteCours, OperatorLabelOfTheFirstWeekAndGenreTexts) {
  const uint32_t prof = B.Professeur();
  const uint32_t cours = Cours(S::EnseignementNormal, 0, 1, Sem(1, 30), {prof}, 0, 0);
  // Weeks 3 to 5 are all cancelled, so the operator's label put on week 4 competes with a
  // cancellation there, while week 3 has the cancellation alone.
  B.Annulation(cours, Cause::gcaManuelle, 0, Sem(3, 5));
  const uint32_t choisie = Etiquette(O::OCEC_Utilisateur, "Sortie", "SO");
  B.Article(B->FRelationCoursEtiquette, [&](TypeRelationCoursEtiquette& r) {
    r.NumeroCours = cours;
    r.NumeroEtiquetteCours = choisie;
    r.Semaine = 4;
  });

  EXPECT_EQ(Vue(cours, Sem(4, 5), nullptr), (TEtiquetteVue{"Sortie-0", "Sortie", "SO"}))
      << "the chosen label wins over the cancellation";
  // Week 4 has the chosen label, but the domain starts at week 3, which has none, so the
  // cancellation decides.
  EXPECT_EQ(Vue(cours, Sem(3, 4), nullptr), Std(O::OCEC_Pre_Annule)) << "only the first week is looked at";
  EXPECT_EQ(Vue(cours, Une(4), nullptr, false, G::Groupe).Libelle, "Sortie-2") << "a group shows the class text";
  EXPECT_EQ(Vue(cours, Une(4), nullptr, false, G::PartieDivision).Libelle, "Sortie-0")
      << "a class part shows the teacher text";
  // The suffix is the index of the genre whose text was read: 4 for a room, against 0 for a
  // teacher and 2 for a class.
  EXPECT_EQ(Vue(cours, Une(4), nullptr, false, G::Salle).Libelle, "Sortie-4");

  const struct {
    G Genre;
    G Texte;
  } genres[] = {{G::Professeur, G::Professeur},
                {G::Groupe, G::Classe},
                {G::Classe, G::Classe},
                {G::PartieDivision, G::Professeur},
                {G::Salle, G::Salle}};
  // Each genre is checked twice: through the mapping itself and through the label of the cancelled
  // week 3, which must use that mapping.
  for (const auto& g : genres) {
    EXPECT_EQ(TRequetesVisuEtiquetteCours::GenrePourLibelleDeGenreRessource(g.Genre), g.Texte);
    EXPECT_EQ(V->StrLibelleEtiquetteCoursActualise(cours, Une(3), g.Genre, false, nullptr),
              Libelle(O::OCEC_Pre_Annule, g.Texte));
  }

  // A standard label gone: empty texts, but its code is read strictly.
  ASSERT_TRUE(B->FEtiquetteCours->DetruireArticle(FStd[static_cast<size_t>(O::OCEC_Pre_Annule)]));
  EXPECT_EQ(V->StrLibelleEtiquetteCoursActualise(cours, Une(3), G::Professeur, false, nullptr), "");
  EXPECT_EQ(V->StrRaisonEtiquetteCoursActualise(cours, Une(3), false, nullptr), "");
  // The row was deleted last because the earlier checks on week 3 read it. A caller that may meet
  // a missing standard label must expect an exception from the code, though not from the label or
  // the reason.
  EXPECT_THROW(V->StrCodeCoursActualise(cours, Une(3), false, nullptr), EExceptionArticleInexistant);
}

TEST_F(RequetesEtiquetteCours, AssignableLabelsAndWeeks) {
  ASSERT_NE(FRequetes, nullptr);
  const uint32_t prof = B.Professeur();
  const uint32_t normal = Cours(S::EnseignementNormal, 0, 1, Sem(1, 30), {prof}, 0, 0);
  // The normal course is off in three ways, on separate weeks: by hand in week 3, to make room in
  // week 7, and through its substitute in weeks 12 and 13.
  B.Annulation(normal, Cause::gcaManuelle, 0, Une(3));
  B.Annulation(normal, Cause::gcaPourFairePlace, 0, Une(7));
  const uint32_t substitut = Substitut(normal, 1, 1, Sem(12, 13), {prof}, 0, 0);
  // An operator's label exists so that the lists below can show it is left out: it is barred
  // neither from a normal course nor from a substitute.
  const uint32_t utilisateur = Etiquette(O::OCEC_Utilisateur, "Sortie", "SO");

  // The result keeps the order of the origins given, and the arrays are compared in order, so the
  // expected lists follow the order of the query.
  const auto numeros = [&](std::initializer_list<O> AOrigines) {
    TCardinalDynArray resultat;
    for (O o : AOrigines) resultat.push_back(FStd[static_cast<size_t>(o)]);
    return resultat;
  };
  // The two lists share no origin: what is refused to a normal course is not refused to a
  // substitute, and the other way round. OCEC_Pre_Report and OCEC_Pre_Reporte differ by one letter
  // and stand on opposite sides.
  EXPECT_EQ(FRequetes->ListeNumerosNonAffectables(normal),
            numeros({O::OCEC_Pre_Deplace, O::OCEC_Pre_Exceptionnel, O::OCEC_Pre_Maintenu, O::OCEC_Pre_Modifie,
                     O::OCEC_Pre_Permanence, O::OCEC_Pre_Remplacement, O::OCEC_Pre_ATraiter, O::OCEC_Pre_Report,
                     O::OCEC_Pre_ReservationSalle}));
  EXPECT_EQ(
      FRequetes->ListeNumerosNonAffectables(substitut),
      numeros({O::OCEC_Pre_AbsProfMotifAdmn, O::OCEC_Pre_AbsProfMotifPerso, O::OCEC_Pre_AbsProfMotifAcc,
               O::OCEC_Pre_AbsenceClasse, O::OCEC_Pre_AnnuleParConseil, O::OCEC_Pre_Annule, O::OCEC_Pre_Reporte}));
  EXPECT_TRUE(FRequetes->ListeNumerosNonAffectables(9999).empty());
  (void)utilisateur;

  // Weeks 12 and 13 count although no cancellation was stored for them: the relation to the
  // substitute is enough. Weeks when the course takes place as planned are left out.
  EXPECT_EQ(FRequetes->DomainePossiblePourEtiquettePourCours(normal), Une(3) + Une(7) + Sem(12, 13))
      << "cancelled by hand, to make room and by its substitute";
  // A substitute differs from the plan on all its weeks, so its whole domain may take a label
  // without any cancellation.
  EXPECT_EQ(FRequetes->DomainePossiblePourEtiquettePourCours(substitut), Sem(12, 13));
  EXPECT_TRUE(FRequetes->DomainePossiblePourEtiquettePourCours(9999).EstVide());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
