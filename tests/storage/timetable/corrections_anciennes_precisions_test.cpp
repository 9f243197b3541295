// The old precisions turned into complex-course precisions: the splitting mode of each distribution
// mode, the modes as loaded used after the modes were reset, the courses that are never converted, the
// room precisions over the occurrences of a room, and the teacher relations carrying the course's own
// subject reset first. The doubles write into the tables; the complex-course double keeps the request.
#include "storage/timetable/corrections_anciennes_precisions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/domain/precisions_cours_complexe.h"
#include "engine/domain/support/cours_complexe_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_anciennes_precisions.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/corrections_version13.h"
#include "storage/timetable/support/services_corrections_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using M = TypeModeRepartition;
using C = TypeModeRepartitionCours;

// Old precisions are written into a trial base, then converted course by course or for the whole
// base. The fixture's makers produce courses, relations and old precisions; the conversion reads
// them, stores precisions and may ask the complex-course double for a split. Tests then look at
// three places: the built precisions, the request and number of creations kept by the double, and
// the calls recorded by the services. Since the conversion depends on the distribution mode, the
// course must have its mode before it is converted.
TEST(ModeDecoupageAnciennesPrecisions, ChaqueModeDeRepartition) {
  const struct {
    M Mode;
    C Attendu;
  } cas[] = {{M::Aucun, C::rModeRepartitionStd},
             {M::Simple, C::rModeRepartitionStd},
             {M::Alterne, C::rModeRepartitionAlternance},
             {M::AUnProf, C::rModeRepartitionAlternance},
             {M::SimpleQ, C::rModeRepartitionQuinzaines},
             {M::QUnProf, C::rModeRepartitionQuinzaines},
             {M::AlterneQ, C::rModeRepartitionAlternanceQuinzaines},
             {M::Personnalise, C::rModeRepartitionQuelconque}};
  // The eight modes give five splitting modes: AUnProf splits like Alterne, and QUnProf like
  // SimpleQ.
  for (const auto& c : cas)
    EXPECT_EQ(TConversionAnciennesPrecisions::ModeDecoupage(c.Mode), c.Attendu) << static_cast<int>(c.Mode);
}

// A base with the old precisions table, a course of two places of a subject, and makers of teachers,
// classes, rooms and old precisions.
class ConversionAnciennesPrecisions : public ::testing::Test {
 protected:
  // The old precisions table is added by hand, because without it the conversion does nothing, as
  // the last test shows. The pointer to it is then taken from the base.
  ConversionAnciennesPrecisions() {
    Services.Enregistrer(E.B.B);
    E.B->AjouterTable(Creer<TXiPrecision>());
    Anciennes = E.B->TableDeClasse<TXiPrecision>();
    Sujet = E.Matiere("MA", "Maths");
  }
  TBaseXiZYV& B() { return *E.B.B; }

  // A father number of 0 means an independent course, created directly in the subject; otherwise
  // the course is attached to its father. Both paths then receive the same subject, duration,
  // period and domain.
  uint32_t Cours(M AMode, TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    const uint32_t cours = APere ? E.B.Cours(AParente, APere) : E.Cours(Sujet);
    // A copy: the changes below reach the table through ModifierArticle.
    TypeCours c = B().FCours->Get(cours);
    c.Parente = AParente;
    c.NumeroMatiere = Sujet;
    c.Duree = 2;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.DomaineCours = c.DomainePotentiel = TypeDomaine::DomainePlein();
    c.ModeRepartition = AMode;
    B().FCours->ModifierArticle(cours, c);
    return cours;
  }
  // A teacher's relation in the subject given, else in a subject of its own.
  uint32_t RProf(uint32_t ACours, uint32_t AMatiere = 0) {
    // The counter gives each call a new code ("X1", "X2"), even when a subject is passed in.
    const std::string code = "X" + std::to_string(++FMatieres);
    // A subject of its own is the default because a relation carrying the course's subject is
    // reset by the whole conversion, which would add calls to tests that do not expect them.
    return E.Relation(ACours, G::Professeur, E.Prof(), AMatiere ? AMatiere : E.Matiere(code, "Autre " + code));
  }
  uint32_t Ancienne(uint32_t ACours, uint32_t ARProf, G AGenre, uint32_t ARessource, uint32_t ANb = 1) {
    TypePrecision p;
    // Comes first, so that it cannot undo the fields filled in below.
    Anciennes->InitialiserArticle(p);
    p.Ident = ++FIdent;
    p.NumeroCours = ACours;
    p.NumeroRelationCours = ARProf;
    // Read from the relation, so the teacher and the relation of an old precision cannot disagree.
    p.NumeroProfesseur = B().FRelationCoursRessource->Get(ARProf).NumeroRessource;
    p.GenreRessource = AGenre;
    p.NumeroRessource = ARessource;
    p.NbRessources = ANb;
    return Anciennes->CreerArticle(p);
  }
  // The number of occurrences decides whether two teachers can each get their own relation to the
  // same room.
  uint32_t Salle(uint32_t AOccurrences) {
    const uint32_t salle = E.Salle();
    TypeSalle s = B().FSalle->Get(salle);
    s.NombreDOccurences = AOccurrences;
    B().FSalle->ModifierArticle(salle, s);
    return salle;
  }
  // A course of two teachers sharing a class, each with an old precision on the class.
  uint32_t CoursDeuxProfsUneClasse(M AMode) {
    // Two teachers on one class, each with a precision: enough for a split in any test that gives
    // the course a suitable mode.
    const uint32_t cours = Cours(AMode);
    const uint32_t r1 = RProf(cours), r2 = RProf(cours);
    const uint32_t classe = E.B.Classe();
    E.Relation(cours, G::Classe, classe);
    Ancienne(cours, r1, G::Classe, classe);
    Ancienne(cours, r2, G::Classe, classe);
    return cours;
  }

  TCoursComplexeEssai E;
  TServicesCorrectionsEssai Services;
  // Borrowed from the base held by E, and valid as long as it is.
  TXiPrecision* Anciennes = nullptr;
  uint32_t Sujet = 0;

 private:
  uint32_t FIdent = 1000, FMatieres = 0;
};

TEST_F(ConversionAnciennesPrecisions, CoursAlterneDecoupeEnMode3MemeApresRemiseAZeroDesModes) {
  const uint32_t cours = CoursDeuxProfsUneClasse(M::Alterne);
  // The modes of simple courses are reset on every load, possibly before the conversion runs.
  const TModesRepartitionCharges charges = ReinitialiserModesRepartition(B());
  // Checks the starting point: the course no longer shows its mode, so the Alternance expected
  // below can come from the saved modes alone.
  ASSERT_EQ(B().FCours->Get(cours).ModeRepartition, M::Aucun);
  // The conversion receives the address of the saved modes, which therefore have to outlive it.
  EXPECT_TRUE(TConversionAnciennesPrecisions(B(), &charges).ConvertirPrecisionsDuCours(cours));
  ASSERT_EQ(E.CoursComplexe.NombreCreations, 1);
  EXPECT_EQ(E.CoursComplexe.Requete.FNoCoursRacine, cours);
  EXPECT_EQ(E.CoursComplexe.Requete.FMode, C::rModeRepartitionAlternance) << "split with the mode as loaded";

  // Without the modes as loaded, the reset mode (Aucun, two teachers) would split in the standard mode.
  const uint32_t autre = CoursDeuxProfsUneClasse(M::Alterne);
  // The returned modes are dropped on purpose, to leave the conversion with the reset mode.
  ReinitialiserModesRepartition(B());
  EXPECT_TRUE(TConversionAnciennesPrecisions(B()).ConvertirPrecisionsDuCours(autre));
  // The double now holds the second request, so this is the mode of the other course.
  EXPECT_EQ(E.CoursComplexe.Requete.FMode, C::rModeRepartitionStd);
}

TEST_F(ConversionAnciennesPrecisions, CoursPereEtFilsJamaisConvertis) {
  // Starts as a simple course that could be converted, and is turned into a father just below; its
  // kinship is then the reason for the refusal.
  const uint32_t pere = CoursDeuxProfsUneClasse(M::Alterne);
  TypeCours p = B().FCours->Get(pere);
  p.Parente = TypeParenteCours::CoursPere;
  B().FCours->ModifierArticle(pere, p);
  const uint32_t fils = Cours(M::Alterne, TypeParenteCours::CoursFils, pere);
  Ancienne(fils, RProf(fils), G::Professeur, 0);
  TConversionAnciennesPrecisions conversion(B());
  // The refusal is checked at three levels: nothing is built, the conversion of one course returns
  // false, and the pass over the whole base creates and stores nothing.
  EXPECT_EQ(conversion.ConstruirePrecisionsDuCours(pere), nullptr);
  EXPECT_EQ(conversion.ConstruirePrecisionsDuCours(fils), nullptr);
  EXPECT_FALSE(conversion.ConvertirPrecisionsDuCours(pere));
  EXPECT_FALSE(conversion.ConvertirPrecisionsDuCours(fils));
  conversion.ConvertirAnciennesPrecisions();
  EXPECT_EQ(E.CoursComplexe.NombreCreations, 0);
  EXPECT_EQ(B().FSaisiePrecision->NombreArticles(), 0u) << "no precision stored";
}

TEST_F(ConversionAnciennesPrecisions, CoursSimpleSansPrecisionNiModeIntact) {
  const uint32_t cours = Cours(M::Aucun);
  RProf(cours);
  RProf(cours);
  TConversionAnciennesPrecisions conversion(B());
  // Two teachers are not enough by themselves: with no old precision and no mode, the analysis
  // gives 0 and nothing is stored.
  EXPECT_EQ(conversion.AnalyserCoursPourPrecisions(cours), 0u);
  EXPECT_FALSE(conversion.ConvertirPrecisionsDuCours(cours));
  EXPECT_EQ(E.CoursComplexe.NombreCreations, 0);
  EXPECT_TRUE(E.Saisies.Appels.empty());
}

TEST_F(ConversionAnciennesPrecisions, ModeAucunUnSeulProfPrimaireSauvegardeSansDecouper) {
  const uint32_t cours = Cours(M::Aucun);
  const uint32_t r1 = RProf(cours);
  const uint32_t c1 = E.B.Classe(), c2 = E.B.Classe();
  E.Relation(cours, G::Classe, c1);
  E.Relation(cours, G::Classe, c2);
  Ancienne(cours, r1, G::Classe, c1);
  TConversionAnciennesPrecisions conversion(B());
  EXPECT_EQ(conversion.AnalyserCoursPourPrecisions(cours), CoursAvecAnciennesPrecisions);
  // False means that the course was not split, not that nothing was written: the precisions are
  // stored all the same, as the next check shows.
  EXPECT_FALSE(conversion.ConvertirPrecisionsDuCours(cours));
  EXPECT_FALSE(E.Saisies.Appels.empty()) << "the precisions are stored";
  EXPECT_EQ(E.CoursComplexe.NombreCreations, 0) << "not split";
}

TEST_F(ConversionAnciennesPrecisions, SallesSelonLeursOccurrences) {
  // Each pass creates its own course, teachers and room in the same base, so the second does not
  // reuse the relations of the first.
  for (const uint32_t occurrences : {2u, 1u}) {
    SCOPED_TRACE(occurrences);
    const uint32_t cours = Cours(M::Simple);
    const uint32_t r1 = RProf(cours), r2 = RProf(cours);
    const uint32_t salle = Salle(occurrences);
    const uint32_t s1 = E.Relation(cours, G::Salle, salle), s2 = E.Relation(cours, G::Salle, salle);
    Ancienne(cours, r1, G::Salle, salle);
    Ancienne(cours, r2, G::Salle, salle);
    std::unique_ptr<TPrecisionsCoursComplexe> p =
        TConversionAnciennesPrecisions(B()).ConstruirePrecisionsDuCours(cours);
    ASSERT_NE(p, nullptr);
    // With two occurrences, the first teacher takes relation s1 and the second takes s2.
    if (occurrences == 2) {
      EXPECT_EQ(p->RProfParRSalle().GetValeur(s1), r1);
      EXPECT_EQ(p->RProfParRSalle().GetValeur(s2), r2);
    } else {
      // With one occurrence, s1 goes to r1 and then to r2, and the last one stays; s2 is given to
      // nobody.
      EXPECT_EQ(p->RProfParRSalle().GetValeur(s1), r2) << "the same relation given to both in turn";
      EXPECT_FALSE(p->RProfParRSalle().CleEstPresente(s2));
    }
  }
}

TEST_F(ConversionAnciennesPrecisions, RelationsALaMatiereDuCoursRemisesALaMatiereVide) {
  // A course of no old precision and no mode: nothing but its relations is touched.
  const uint32_t cours = Cours(M::Aucun);
  // The first teacher carries the course's subject and the second one another subject, so that the
  // reset can be told from a blanket one.
  const uint32_t propre = RProf(cours, Sujet), autre = RProf(cours);
  const uint32_t classe = E.Relation(cours, G::Classe, E.B.Classe(), Sujet);
  // Read before the conversion, to be compared with the value after it.
  const uint32_t matiereAutre = B().FRelationCoursRessource->Get(autre).NumeroMatiere;
  ASSERT_NE(matiereAutre, Sujet);
  ConvertirAnciennesPrecisions(B());
  EXPECT_EQ(B().FRelationCoursRessource->Get(propre).NumeroMatiere, E.MatiereVide);
  EXPECT_EQ(B().FRelationCoursRessource->Get(classe).NumeroMatiere, E.MatiereVide) << "every relation of the course";
  EXPECT_EQ(B().FRelationCoursRessource->Get(autre).NumeroMatiere, matiereAutre);
  // The common end of both expected calls, with the empty subject as the new one.
  const std::string fin = " 1 " + std::to_string(E.MatiereVide) + " 0 0 ";
  // The whole list is compared, so it also proves that the order is that of the relations and that
  // the teacher with another subject caused no call.
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{"RessourceCours.ModifierPrecisionDeRelation " + std::to_string(propre) + fin,
                                      "RessourceCours.ModifierPrecisionDeRelation " + std::to_string(classe) + fin}));
  EXPECT_EQ(E.CoursComplexe.NombreCreations, 0);
  EXPECT_TRUE(E.Saisies.Appels.empty());
}

TEST_F(ConversionAnciennesPrecisions, NomDeGroupeDuProfEtArticlesCourantsRemis) {
  const uint32_t cours = Cours(M::Simple);
  // This relation has a group name but no old precision; the name must still reach its group.
  const uint32_t r1 = E.Relation(cours, G::Professeur, E.Prof(), E.Matiere("A", "A"), "GrA");
  const uint32_t r2 = E.Relation(cours, G::Professeur, E.Prof(), E.Matiere("B", "B"));
  const uint32_t classe = E.B.Classe();
  E.Relation(cours, G::Classe, classe);
  const uint32_t ancienne = Ancienne(cours, r2, G::Classe, classe);
  const uint32_t ailleurs = Cours(M::Aucun);
  // The current articles are placed on known ones, the course on one that is not converted, so
  // that a position left moved by the conversion is visible.
  B().FCours->AccederParNumero(ailleurs);
  B().FRelationCoursRessource->AccederParNumero(r1);
  Anciennes->AccederParNumero(ancienne);

  std::unique_ptr<TPrecisionsCoursComplexe> p = TConversionAnciennesPrecisions(B()).ConstruirePrecisionsDuCours(cours);
  ASSERT_NE(p, nullptr);
  // The indices are used right below to fetch the groups, so a negative one must stop the test
  // here.
  ASSERT_GE(p->IndiceGroupeDeRProf(r1), 0);
  ASSERT_GE(p->IndiceGroupeDeRProf(r2), 0);
  EXPECT_EQ(p->GroupeDePrecision(p->IndiceGroupeDeRProf(r1)).FNomGroupePrecise, "GrA")
      << "the group name of the teacher's relation";
  EXPECT_EQ(p->GroupeDePrecision(p->IndiceGroupeDeRProf(r2)).FNomGroupePrecise, "");
  EXPECT_EQ(B().FCours->NumArticleCourant(), ailleurs);
  EXPECT_EQ(B().FRelationCoursRessource->NumArticleCourant(), r1);
  EXPECT_EQ(Anciennes->NumArticleCourant(), ancienne);

  ConvertirAnciennesPrecisions(B());
  EXPECT_EQ(B().FCours->NumArticleCourant(), ailleurs) << "the whole conversion puts the current course back";
}

TEST(ConversionAnciennesPrecisionsSansTable, RienNiAucunAppel) {
  TCoursComplexeEssai autre;
  TServicesCorrectionsEssai services;
  services.Enregistrer(autre.B.B);
  const uint32_t matiere = autre.Matiere("MA", "Maths");
  const uint32_t cours = autre.Cours(matiere);
  // The relation carries the course's own subject, which would be reset if the table were there;
  // the empty list of calls thus shows that the missing table stops this step too.
  autre.Relation(cours, G::Professeur, autre.Prof(), matiere);
  ConvertirAnciennesPrecisions(*autre.B.B);
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_EQ(autre.CoursComplexe.NombreCreations, 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
