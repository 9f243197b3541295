// The substitute, cancellation, part-link and resource-pupil queries of a timetable base: the
// classification table of difference sets (first rule winning); a substitute identical, kept, moved,
// orphan or with one teacher swapped, and its replacement teachers; supervision strictly and not;
// cancelled weeks by cause (the holiday cause on normal courses only), on one week and on the whole
// domain; the expected weeks of an absence's cancellation; the places a teacher is freed by a class's
// absence; links of class parts and pupils joining a part.
#include "model/params/requetes_substituts.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using S = TypeStatutCours;
using D = TypeDifferenceSubstitut;
using C = TypeComparaisonSubstitut;
using Cause = TypeCauseAnnulationCours;

// Both weeks are included, which is why Une can pass the same week twice to get a domain of one
// week.
TypeDomaine Sem(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
TypeDomaine Une(int ASemaine) { return Sem(ASemaine, ASemaine); }

TEST(DifferencesSubstitut, ClassificationFirstRuleWins) {
  const struct {
    // The set of differences is written by hand in each row, so the rules are tested without a
    // base. The rows go from the strongest rule to the default: in the first, dsOrphelin wins over
    // four other values, and the empty set falls through to csSubstitutModifie. The second and
    // third rows differ in dsMemesPlacesExactes against dsMemeDuree, which separates the identical
    // case from the merely kept one.
    TypeDifferencesSubstitut Diff;
    C Attendu;
  } cas[] = {
      {{D::dsOrphelin, D::dsMemesRessources, D::dsMemeMatiere, D::dsPlacesIncluses, D::dsDomaineInclus},
       C::csSubstitutOrphelin},
      {{D::dsPlacesIncluses, D::dsDomaineInclus, D::dsMemesRessources, D::dsMemeMatiere, D::dsMemesPlacesExactes},
       C::csSubstitutMaintenuIdentique},
      {{D::dsPlacesIncluses, D::dsDomaineInclus, D::dsMemesRessources, D::dsMemeMatiere, D::dsMemeDuree},
       C::csSubstitutMaintenu},
      {{D::dsMemesRessources, D::dsMemeMatiere, D::dsMemeDuree, D::dsPlacesIncluses}, C::csSubstitutDeplace},
      {{D::dsMemesRessources, D::dsMemeMatiere, D::dsDomaineInclus}, C::csSubstitutMemesRessources},
      {{D::dsMemesPlacesExactes, D::dsPlacesIncluses, D::dsMemeDuree, D::dsDomaineInclus, D::dsAvecProfsInclus,
        D::dsAvecElevesInclus, D::dsAvecSallesIncluses},
       C::csSubstitutRessourceAbsente},
      {{D::dsAvecElevesInclus, D::dsMemesPlacesExactes, D::dsMemesRessources}, C::csSubstitutRemplaceIdentique},
      {{D::dsAvecElevesInclus, D::dsAvecProfsInclus, D::dsMemeMatiere}, C::csSubstitutRemplace},
      {{D::dsMemeMatiere, D::dsMemesPlacesExactes, D::dsAvecProfsInclus}, C::csSubstitutModifie},
      {{}, C::csSubstitutModifie},
  };
  // The rows have no name, so the index printed on failure is what identifies them. The method is
  // static and needs no query object.
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(cas[i].Diff), cas[i].Attendu) << i;
}

class RequetesSubstituts : public ::testing::Test {
 protected:
  // The four pointers are read out of B, which must therefore be declared before them. They work
  // on the same base, so an article created through B is visible to whichever of them a test
  // calls.
  RequetesSubstituts()
      : FSubstituts(B->FRequetesSubstituts),
        FAnnulations(B->FRequetesAnnulationsCours),
        FParties(B->FRequetesRelationPartiesDeClasse),
        FEleves(B->FRequetesRelationRessourceEleve) {}

  // A course at a place with its teachers, class and room on its weeks.
  uint32_t Cours(S AStatut, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                 std::initializer_list<uint32_t> AProfs, uint32_t AClasse, uint32_t ASalle) {
    const uint32_t cours = B.CoursPlace(AStatut, E::Pose, APlace, ADuree, ASemaines);
    // The relations carry the same weeks as the course, so a resource is present on each week the
    // course takes place. Tests that need a resource on some weeks only can't use this helper.
    for (uint32_t prof : AProfs) B.Relation(cours, G::Professeur, prof, ASemaines);
    // 0 stands for no class, and likewise for no room on the next line. No relation is created in
    // that case.
    if (AClasse) B.Relation(cours, G::Classe, AClasse, ASemaines);
    if (ASalle) B.Relation(cours, G::Salle, ASalle, ASemaines);
    return cours;
  }
  uint32_t Substitut(uint32_t ANormal, S AStatut, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                     std::initializer_list<uint32_t> AProfs, uint32_t AClasse, uint32_t ASalle) {
    const uint32_t s = Cours(AStatut, APlace, ADuree, ASemaines, AProfs, AClasse, ASalle);
    // With ANormal at 0 the substitute is not linked to any course, which is how the tests build
    // an orphan.
    if (ANormal) B.RelationSubstitut(ANormal, s, ASemaines);
    return s;
  }

  TBaseZyvEssai B;
  TRequetesSubstituts* FSubstituts;
  TRequetesAnnulationsCours* FAnnulations;
  TRequetesRelationPartiesDeClasse* FParties;
  TRequetesRelationRessourceEleve* FEleves;
};

TEST_F(RequetesSubstituts, SubstitutesAgainstTheirInitialCourse) {
  ASSERT_NE(FSubstituts, nullptr);
  const uint32_t t1 = B.Professeur(), t2 = B.Professeur(), classe = B.Classe(), salle = B.Salle();
  // Tuesday places 2-3, weeks 1 to 30.
  const uint32_t initial = Cours(S::EnseignementNormal, 12, 2, Sem(1, 30), {t1}, classe, salle);
  // Each substitute takes one week of its own, from 5 to 9. A domain of one week then selects a
  // single substitute, and the results do not mix.
  const uint32_t identique = Substitut(initial, S::EnseignementRemplacement, 12, 2, Une(5), {t1}, classe, salle);
  // The initial course covers places 12 and 13, this one 13 and 14. Place 14 lies outside, so it
  // counts as moved although the two courses overlap.
  const uint32_t deplace = Substitut(initial, S::EnseignementRemplacement, 13, 2, Une(6), {t1}, classe, salle);
  const uint32_t orphelin = Substitut(0, S::EnseignementRemplacement, 12, 2, Une(7), {t1}, classe, salle);
  const uint32_t echange = Substitut(initial, S::EnseignementRemplacement, 12, 2, Une(8), {t2}, classe, salle);
  // A duration of 1 covers place 12 alone, which lies within 12 to 13: kept, but not on exactly
  // the same places.
  const uint32_t maintenu = Substitut(initial, S::EnseignementRemplacement, 12, 1, Une(9), {t1}, classe, salle);

  const TypeDifferencesSubstitut dIdentique = FSubstituts->ComparerSubstitutEtCoursInitial(identique, Une(5));
  EXPECT_TRUE(dIdentique.Contient(D::dsMemesPlacesExactes));
  EXPECT_TRUE(dIdentique.Contient(D::dsMemesRessources));
  // The same teacher is present on both sides, so there is nobody to replace.
  EXPECT_FALSE(dIdentique.Contient(D::dsRemplacementSimple));
  const struct {
    uint32_t Substitut;
    TypeDomaine Domaine;
    C Attendu;
    const char* Cas;
  } cas[] = {
      {identique, Une(5), C::csSubstitutMaintenuIdentique, "same places, weeks, subject and resources"},
      {deplace, Une(6), C::csSubstitutDeplace, "one place later"},
      {orphelin, Une(7), C::csSubstitutOrphelin, "no initial course"},
      {echange, Une(8), C::csSubstitutRemplaceIdentique, "one teacher swapped for another"},
      {maintenu, Une(9), C::csSubstitutMaintenu, "within the places"},
  };
  for (const auto& x : cas)
    EXPECT_EQ(TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(
                  FSubstituts->ComparerSubstitutEtCoursInitial(x.Substitut, x.Domaine)),
              x.Attendu)
        << x.Cas;
  // Equality, not only membership: without an initial course there is nothing to compare, so no
  // other value may join dsOrphelin.
  EXPECT_EQ(FSubstituts->ComparerSubstitutEtCoursInitial(orphelin, Une(7)), TypeDifferencesSubstitut{D::dsOrphelin});
  // Only the teacher changes, t2 for t1. Pupils and rooms stay the same, while dsAvecProfsInclus
  // is missing because the initial teacher t1 is not in the substitute.
  const TypeDifferencesSubstitut dEchange = FSubstituts->ComparerSubstitutEtCoursInitial(echange, Une(8));
  EXPECT_TRUE(dEchange.Contient(D::dsRemplacementSimple));
  EXPECT_TRUE(dEchange.Contient(D::dsMemesEleves));
  EXPECT_FALSE(dEchange.Contient(D::dsAvecProfsInclus));
  EXPECT_TRUE(dEchange.Contient(D::dsMemesSalles));

  // Kept has a narrower meaning here than in the classification: the identical substitute is
  // classified as csSubstitutMaintenuIdentique, yet this method answers false for it.
  EXPECT_TRUE(FSubstituts->LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(maintenu, Une(9)));
  EXPECT_FALSE(FSubstituts->LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(identique, Une(5)));
  // The orphan is absent although its week 7 lies in the domain: the list follows the links to the
  // initial course, and the orphan has none.
  EXPECT_EQ(FSubstituts->NumerosSubstitutsPourCoursNumeroSurDomaine(initial, Sem(1, 30), {}),
            (TCardinalDynArray{identique, deplace, echange, maintenu}));
  // The filter agrees with the kept test above: it drops the shortened substitute and leaves the
  // identical one in the list.
  EXPECT_EQ(FSubstituts->NumerosSubstitutsPourCoursNumeroSurDomaine(
                initial, Sem(1, 30), TypeFiltresCoursSubstituts{TypeFiltreCoursSubstituts::fcsIgnorerMaintenus}),
            (TCardinalDynArray{identique, deplace, echange}));

  // Replacement teachers.
  using R = TypeDeterminationRemplacement;
  EXPECT_TRUE(FSubstituts->LeProfEstRemplacantDansSubstitut(t2, echange, Une(8), R::drRemplacantsSimplesSeulement));
  EXPECT_TRUE(FSubstituts->LeProfEstRemplacantDansSubstitut(t2, echange, Une(8), R::drProfsNouveauxSontRemplacants));
  // t1 taught the initial course and is not in this substitute. Being the one replaced does not
  // make a teacher a replacement.
  EXPECT_FALSE(FSubstituts->LeProfEstRemplacantDansSubstitut(t1, echange, Une(8), R::drProfsNouveauxSontRemplacants));
  EXPECT_TRUE(FSubstituts->LeSubstitutNumeroEstDeplace(deplace));
  EXPECT_FALSE(FSubstituts->LeSubstitutNumeroEstDeplace(identique));
  EXPECT_FALSE(FSubstituts->LeSubstitutNumeroEstDeplace(orphelin));
  // t1 already taught the initial course, so in the moved substitute it is not new. It counts as a
  // replacement only under the mode that also accepts moved teachers, as the next expectation
  // shows.
  EXPECT_FALSE(FSubstituts->LeProfEstRemplacantDansSubstitut(t1, deplace, Une(6), R::drProfsNouveauxSontRemplacants));
  EXPECT_TRUE(
      FSubstituts->LeProfEstRemplacantDansSubstitut(t1, deplace, Une(6), R::drProfsNouveauxOuDeplacesSontRemplacants));
  EXPECT_FALSE(FSubstituts->LeProfEstRemplacantDansSubstitut(t1, orphelin, Une(7), R::drProfsNouveauxSontRemplacants));
  // These are the teachers of the initial course who are no longer in the substitute. The list is
  // empty when the substitute keeps them.
  EXPECT_EQ(FSubstituts->ProfsAyantDisparuDansSubstitut(echange, Une(8)), TCardinalDynArray{t1});
  EXPECT_TRUE(FSubstituts->ProfsAyantDisparuDansSubstitut(identique, Une(5)).empty());

  // The weeks the new teacher replaces between two dates: week 8 only, and not when counting only
  // replacements for absences (the initial course is not cancelled for one).
  TAssociationCardinalDomaine remplacements;
  FSubstituts->AjouterRemplacementsPourProf(t2, TBaseZyvEssai::LundiSemaine(1), TBaseZyvEssai::LundiSemaine(20),
                                            R::drProfsNouveauxSontRemplacants, false, remplacements);
  // The result is keyed by the number of the substitute, and its value holds the weeks replaced.
  // The dates cover weeks 1 to 20, but the substitute exists on week 8 alone.
  EXPECT_EQ(remplacements.GetValeur(echange), Une(8));
  TAssociationCardinalDomaine surAbsences;
  FSubstituts->AjouterRemplacementsPourProf(t2, TBaseZyvEssai::LundiSemaine(1), TBaseZyvEssai::LundiSemaine(20),
                                            R::drProfsNouveauxSontRemplacants, true, surAbsences);
  EXPECT_TRUE(surAbsences.GetValeur(echange).EstVide());
  // A missing substitute raises. It is not treated as an orphan, which is an existing course
  // without an initial one.
  EXPECT_THROW(FSubstituts->ComparerSubstitutEtCoursInitial(9999, Une(5)), EExceptionArticleInexistant);
}

TEST_F(RequetesSubstituts, SupervisionStrictlyAndNot) {
  const uint32_t t1 = B.Professeur(), t2 = B.Professeur(), classe = B.Classe();
  // The course covers places 0 and 1. The supervision below takes both on weeks 7 and 8, and the
  // replacement takes place 1 on week 8, so the two meet only there.
  const uint32_t cours = Cours(S::EnseignementNormal, 0, 2, Sem(1, 30), {t1}, classe, 0);
  Substitut(cours, S::EnseignementPermanence, 0, 2, Sem(7, 8), {}, classe, 0);
  Substitut(cours, S::EnseignementRemplacement, 1, 1, Une(8), {t2}, classe, 0);
  // Strict requires every substitute concerned to be a supervision. On week 8 the replacement
  // breaks this, but at place 0 it is not concerned and the answer becomes true again. Having no
  // substitute is not enough for strict: week 20 gives false in both modes. PlaceQuelconque sets
  // no restriction on the place.
  const struct {
    TypeDomaine Domaine;
    bool Strict;
    uint32_t Place;
    bool Attendu;
    const char* Cas;
  } cas[] = {
      {Une(7), true, PlaceQuelconque, true, "only the supervision"},
      {Une(8), false, PlaceQuelconque, true, "one of two is enough"},
      {Une(8), true, PlaceQuelconque, false, "strictly both must be"},
      {Une(8), true, 0, true, "at place 0 only the supervision"},
      {Une(20), false, PlaceQuelconque, false, "no substitute"},
      {Une(20), true, PlaceQuelconque, false, "strictly, no substitute"},
      {Une(7), false, 5, false, "not at place 5"},
  };
  for (const auto& x : cas)
    EXPECT_EQ(FSubstituts->LeCoursNumeroEstEnPermanenceSurLeDomaine(cours, x.Domaine, x.Strict, x.Place), x.Attendu)
        << x.Cas;
  // Week 8 has two substitutes. Ignoring the supervision leaves the replacement alone.
  EXPECT_EQ(FSubstituts
                ->NumerosSubstitutsPourCoursNumeroSurDomaine(
                    cours, Une(8), TypeFiltresCoursSubstituts{TypeFiltreCoursSubstituts::fcsIgnorerPermanence})
                .size(),
            1u);
}

TEST_F(RequetesSubstituts, CancelledWeeksByCause) {
  const uint32_t prof = B.Professeur();
  // Monday place 0, weeks 1 to 44.
  const uint32_t cours = Cours(S::EnseignementNormal, 0, 1, Sem(1, 44), {prof}, 0, 0);
  B.Annulation(cours, TypeGenreCauseAnnulation::gcaManuelle, 0, Une(3));
  // Annual places run on from week to week, with 7 days of 10 places. Three full weeks make 7 * 3
  // * 10 = 210, the first place of week 4, and adding 9 gives 219, the last place of that Monday.
  const uint32_t absence = B.Absence(G::Professeur, prof, 7 * 3 * 10, 7 * 3 * 10 + 9);  // Monday of week 4
  // The cancellation is given weeks 4 to 6 while the absence covers week 4 alone. The gap is
  // wanted: the filter by absence returns the stored 4 to 6, and DomaineAttenduPourAnnulation must
  // return only 4.
  const uint32_t parAbsence = B.Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, absence, Sem(4, 6));
  // Week 5 is also in the absence's cancellation, so it has two causes and must appear under
  // either filter.
  const uint32_t substitut = Substitut(cours, S::EnseignementRemplacement, 0, 1, Une(5), {prof}, 0, 0);
  // The holiday counts because the course is on a Monday. It adds week 11 without any cancellation
  // article being created.
  B.Ferie(JourEssai(2024, 11, 11), JourEssai(2024, 11, 11));  // the Monday of week 11
  TypeDomaine s4a6;
  s4a6.InclureIntervalle(4, 6);
  // Several causes give the union of their weeks: 3, 5 and 11. Council causes, of which the base
  // has none, give an empty domain.
  const struct {
    TypeCausesAnnulationCours Filtre;
    TypeDomaine Attendu;
    const char* Cas;
  } cas[] = {
      {{Cause::cacManuelle}, Une(3), "manual"},
      {{Cause::cacAbsence}, s4a6, "absence"},
      {{Cause::cacSubstitut}, Une(5), "substitute"},
      {{Cause::cacJourFerie}, Une(11), "public holiday"},
      {{Cause::cacManuelle, Cause::cacSubstitut, Cause::cacJourFerie}, Une(3) + Une(5) + Une(11), "three causes"},
      {{Cause::cacSessionConseil, Cause::cacConseilDeClasse}, {}, "no council"},
  };
  for (const auto& x : cas) EXPECT_EQ(FSubstituts->DomaineAnnulationCoursNumero(cours, x.Filtre), x.Attendu) << x.Cas;
  EXPECT_TRUE(FSubstituts->DomaineAnnulationCoursNumero(substitut, {Cause::cacJourFerie}).EstVide())
      << "a substitute gets nothing from a holiday";
  const TypeCausesAnnulationCours manuelle{Cause::cacManuelle};
  // Of weeks 3 and 6 only week 3 is cancelled manually. That is enough for the first method, which
  // wants one cancelled week, and not for the second, which wants them all.
  EXPECT_TRUE(FSubstituts->CoursEstAnnuleSurDomaine(cours, Une(3) + Une(6), manuelle));
  EXPECT_FALSE(FSubstituts->CoursEstAnnuleSurToutLeDomaine(cours, Une(3) + Une(6), manuelle));
  EXPECT_TRUE(FSubstituts->CoursEstAnnuleSurToutLeDomaine(cours, Une(3), manuelle));
  // Week 6 is cancelled, but by the absence. The filter accepts manual cancellations only, so it
  // does not count.
  EXPECT_FALSE(FSubstituts->CoursEstAnnuleSurDomaine(cours, Une(6), manuelle));
  ASSERT_NE(FAnnulations, nullptr);
  EXPECT_EQ(FAnnulations->DomaineAttenduPourAnnulation(parAbsence), Une(4)) << "only the absence's weeks";
}

TEST_F(RequetesSubstituts, TeachersFreedByAClassAbsence) {
  const uint32_t t1 = B.Professeur(), t3 = B.Professeur(), t4 = B.Professeur(), classe = B.Classe();
  // Monday places 0-1 of week 3 are annual places 140-141.
  const uint32_t cours = Cours(S::EnseignementNormal, 0, 2, Sem(1, 44), {t1, t3, t4}, classe, 0);
  // Places 140 to 149 are the whole Monday of week 3, since (3 - 1) * 70 = 140. The three teachers
  // of the course then differ only in their own absences.
  const uint32_t absenceClasse = B.Absence(G::Classe, classe, 140, 149);
  B.Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, absenceClasse, Une(3));
  const uint32_t absenceT3 = B.Absence(G::Professeur, t3, 140, 149);
  B.Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, absenceT3, Une(3));
  // Annual place 140 is place 0 of the week. The teacher is absent there and stays free at place
  // 1, which is annual place 141.
  const uint32_t absenceT4 = B.Absence(G::Professeur, t4, 140, 140);
  B.Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, absenceT4, Une(3));
  // The places returned are those within the week, 0 and 1, not annual places such as 140. The
  // week defaults to 3, the only one on which the class is absent.
  const auto libres = [&](uint32_t AProf, uint32_t ASemaine = 3) {
    return FAnnulations->EnsemblePlacesZyVAvecProfNumeroLibreDuCoursAnnuleParAbsenceDeClasse(ASemaine, AProf, cours)
        .ToArray();
  };
  EXPECT_EQ(libres(t1), (TCardinalDynArray{0, 1}));
  EXPECT_TRUE(libres(t3).empty()) << "its own absence covers the course";
  EXPECT_EQ(libres(t4), TCardinalDynArray{1}) << "absent at place 0 only";
  EXPECT_TRUE(libres(t1, 4).empty()) << "the class is not absent on week 4";
  // The teacher gives a substitute at place 1 that week.
  const uint32_t substitut = Substitut(cours, S::EnseignementRemplacement, 1, 1, Une(3), {t1}, 0, 0);
  // The substitute takes the teacher back at place 1, so that place is no longer free, even though
  // the original course is cancelled there.
  EXPECT_EQ(libres(t1), TCardinalDynArray{0});
  // The same question for all the courses of the teacher in week 3. With a single cancelled
  // course, it must give the same answer as the question about that course.
  EXPECT_EQ(FAnnulations->EnsemblePlacesLibereesParAbsenceDeClassePourLeProfesseur(3, t1).ToArray(),
            TCardinalDynArray{0});
  (void)substitut;
}

TEST_F(RequetesSubstituts, LinksOfClassPartsAndPupils) {
  ASSERT_NE(FParties, nullptr);
  ASSERT_NE(FEleves, nullptr);
  const uint32_t classe = B.Classe(), autreClasse = B.Classe();
  const uint32_t p1 = B.Partie(classe), p2 = B.Partie(classe), p3 = B.Partie(classe), p4 = B.Partie(classe);
  const uint32_t groupe = B.Groupe();
  B.Composante(groupe, G::PartieDivision, p1);
  B.Composante(groupe, G::PartieDivision, p2);
  // p4 on Monday place 0, p3 on Tuesday place 0.
  const uint32_t lundi = B.CoursPlace(S::EnseignementNormal, E::Pose, 0, 1, Sem(1, 44));
  B.Relation(lundi, G::PartieDivision, p4, Sem(1, 44));
  // Place 10 is the first place of Tuesday, as a day has 10 places. p3 and p4 then have no course
  // at the same time, which the first checks rely on.
  const uint32_t mardi = B.CoursPlace(S::EnseignementNormal, E::Pose, 10, 1, Sem(1, 44));
  B.Relation(mardi, G::PartieDivision, p3, Sem(1, 44));
  // The method answers whether a link is impossible, so false means that the link can be made. A
  // part compared with itself is not refused.
  EXPECT_FALSE(FParties->LeLienEntreLesPartiesNEstPasPossible(p1, p1));
  EXPECT_TRUE(FParties->LeLienEntreLesPartiesNEstPasPossible(p1, p2)) << "parts of one group";
  EXPECT_FALSE(FParties->LeLienEntreLesPartiesNEstPasPossible(p3, p4)) << "never together, never at one time";

  // Pupils: one of the class in part p3, one of another class.
  const auto eleveDans = [&](uint32_t AEleve, G AGenre, uint32_t ARessource) {
    B.Article(B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.NumeroEleve = AEleve;
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
    });
  };
  // Pupil 1 has two links, to the class and to p3. Joining p4 would put the pupil in both parts,
  // so the answer depends on whether p3 and p4 may be linked.
  eleveDans(1, G::Classe, classe);
  eleveDans(1, G::PartieDivision, p3);
  eleveDans(2, G::Classe, autreClasse);
  EXPECT_TRUE(FEleves->LElevePeutEtreAjouteDansPartie(1, p4));
  EXPECT_FALSE(FEleves->LElevePeutEtreAjouteDansPartie(2, p4)) << "another class";
  EXPECT_FALSE(FEleves->LElevePeutEtreAjouteDansPartie(3, p4)) << "no class";

  // A course holding both, and a course of p2 at p4's time.
  const uint32_t ensemble = B.CoursPlace(S::EnseignementNormal, E::Pose, 20, 1, Sem(1, 44));
  // Putting both parts in one course is what makes their link impossible from here on. The checks
  // before this point need the base without that course.
  B.Relation(ensemble, G::PartieDivision, p3, Sem(1, 44));
  B.Relation(ensemble, G::PartieDivision, p4, Sem(1, 44));
  EXPECT_TRUE(FParties->LeLienEntreLesPartiesNEstPasPossible(p3, p4));
  EXPECT_EQ(FParties->NumerosCoursInterdisantLiensEntresParties(p3, p4), TCardinalDynArray{ensemble});
  // The same call returned true above. The pupil's links have not changed: the new course forbids
  // linking p3 and p4, and so keeps a pupil of p3 out of p4.
  EXPECT_FALSE(FEleves->LElevePeutEtreAjouteDansPartie(1, p4));
  const uint32_t enMemeTemps = B.CoursPlace(S::EnseignementNormal, E::Pose, 0, 1, Sem(1, 44));
  B.Relation(enMemeTemps, G::PartieDivision, p2, Sem(1, 44));
  // Two courses clash at place 0, but only p4's is returned, not the one of p2, the first
  // argument. The order of the arguments therefore matters for the list.
  EXPECT_EQ(FParties->NumerosCoursInterdisantLiensEntresParties(p2, p4), TCardinalDynArray{lundi})
      << "p2 has a course at the time of p4's";
  // p1 has no course, so nothing can clash with p4. Sharing a group with p2 does not pass p2's
  // clash on to p1.
  EXPECT_TRUE(FParties->NumerosCoursInterdisantLiensEntresParties(p1, p4).empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
