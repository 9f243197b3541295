// The checks of the timetable tables from the hindering courses to the parents' meetings availabilities: their lists in
// the tree's verifiers, every reference row broken in one article, the hindering courses' statuses, the forecast
// courses' alignment and service, durations, total, level and compositions, the availabilities' places, weeks,
// duplicates and child courses, the meetings availabilities' genres.
#include "verify/catalogue_horaires_c_d.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/domain/previsionnel.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/types_cours.h"
#include "verify/catalogue_horaires_a_c.h"
#include "verify/support/article_casse_essai.h"
#include "verify/support/base_horaires_essai.h"

namespace nv {
namespace NV_FICHIER {

using L = std::vector<std::string>;

// Lets the tests write durations as plain minutes, so that 60 is one place of the grid and 120 is
// two.
TypeDuree Minutes(int64_t AMinutes) { return TypeDuree::CreerDepuisEntier(AMinutes, TypeDuree::UnitesMinutes); }

// The helpers build the forecast from the top down: an alignment, the alignment's subject line, a
// service on that line, then a course on the service or the alignment. Each returns the number of
// the article it made, which the next one takes, so the referenced article comes first. A number
// of 0 leaves the reference empty. GoogleTest makes a new fixture for each test, so Matiere is
// created anew as well.
struct CatalogueHorairesCD : test::BaseHorairesEssai {
  // --- the forecast ---
  uint32_t Matiere = F.Creer("TXiMatiere");
  // The level is set on a local copy, so ModifierArticle is what puts it in the table.
  uint32_t ClassePrev(uint32_t ANiveau) {
    const uint32_t c = F.Creer("TXiClassePrev");
    TypeClassePrev classe = B().FClassePrev->Get(c);
    classe.NumeroNiveau = ANiveau;
    B().FClassePrev->ModifierArticle(c, classe);
    return c;
  }
  // Uses the fixture's subject, as the lines and services below do, so subjects agree unless a
  // test changes one on purpose.
  uint32_t Alignement() {
    return Article(*B().FAlignementPrevisionnel, [&](TypeAlignementPrevisionnel& a) { a.NumeroMatiere = Matiere; });
  }
  uint32_t AlignementMatiere(uint32_t AAlignement) {
    return Article(*B().FAlignementMatierePrevisionnel, [&](TypeAlignementMatierePrevisionnel& a) {
      a.NumeroAlignementPrev = AAlignement;
      a.NumeroMatiere = Matiere;
    });
  }
  // The default 120 minutes equal the default composition of CoursPrev, 2 courses of 60, so a
  // service and its course agree when a test gives neither. With no subject line the service
  // belongs to no alignment.
  uint32_t Service(uint32_t AClasse, uint32_t AAlignementMatiere = 0, TypeDuree ADuree = Minutes(120)) {
    return Article(*B().FServicePrevisionnel, [&](TypeServicePrevisionnel& s) {
      s.EstPere = false;
      s.NumeroClassePrev = AClasse;
      s.NumeroMatiere = Matiere;
      s.NumeroAlignementMatiere = AAlignementMatiere;
      s.DureeClasse = ADuree;
    });
  }
  // A composition is a number of courses of one duration: 2 and 60 minutes stand for 120 minutes
  // in total.
  static TypeCompositionCoursPrev Composition(uint32_t ANombre, TypeDuree ADuree) {
    TypeCompositionCoursPrev c;
    c.NombreCours = ANombre;
    c.DureeCours = ADuree;
    return c;
  }
  // Takes the service and the alignment separately so that a test can set one, both or neither.
  // Passing {} gives a course with no composition at all, which differs from leaving the argument
  // out.
  uint32_t CoursPrev(uint32_t AService, uint32_t AAlignement, uint32_t ANiveau,
                     const std::vector<TypeCompositionCoursPrev>& ACompositions = {Composition(2, Minutes(60))}) {
    return Article(*B().FCoursPrevisionnel, [&](TypeCoursPrevisionnel& c) {
      c.NumeroServicePrev = AService;
      c.NumeroAlignementPrev = AAlignement;
      c.NumeroNiveau = ANiveau;
      for (const TypeCompositionCoursPrev& composition : ACompositions) c.ListeCompositions.Add(composition);
    });
  }
  // Reads the course again from the table, so what a test sees after a check is the stored result
  // of the correction.
  TypeCoursPrevisionnel Prev(uint32_t ACours) { return B().FCoursPrevisionnel->Get(ACours); }
};

TEST_F(CatalogueHorairesCD, ListesDansLOrdreDesVerifications) {
  // The reference rows come first in each list and the check classes after them, and this order is
  // part of what is compared.
  const std::map<TXiClientServeur_*, L> attendus = {
      {B().FCoursGenantSession, {"NumeroSession", "NumeroCours", "TVerificateurParenteCoursDeCoursGenantSession"}},
      {B().FCoursPrevisionnel,
       {"NumeroNiveau", "NumeroServicePrev", "NumeroAlignementPrev",
        "TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel",
        "TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel",
        "TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel",
        "TVerificateurServicePrevisionnel2DeCoursPrevisionnel",
        "TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel", "TVerificateurDureesCoursPrevisionnel",
        "TVerificateurDureeTotalCoursPrevisionnel", "TVerificateurCoherenceNiveauDeCoursPrevisionnel",
        "TVerificateurCoursPrevisionnelPourServicePrevisionnel", "TVerificateurCompositionCoursPrevisionnel"}},
      {B().FDisponibilite,
       {"NumeroArticle", "TVerificateurGenreArticleDeDisponibilite", "TVerificateurGenreDisponibiliteDeDisponibilite",
        "TVerificateurPlaceDebutDeDisponibilite", "TVerificateurPlaceFinDeDisponibilite",
        "TVerificateurPlacesDebutEtFinDeDisponibilite", "TVerificateurDomaineInf52Disponibilite",
        "TVerificateurDomaineDisponibilite", "TVerificateurDoublonDisponibilite",
        "TVerificateurDisponibiliteCoursFils"}},
      {B().FDisponibiliteRencontre,
       {"NumeroSessionRencontre", "TVerificateurElementDeDisponibiliteRencontre",
        "TVerificateurGenreElementDeDisponibiliteRencontre"}},
  };
  for (const auto& [table, checks] : attendus) {
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Checks(table), checks);
  }
}

TEST_F(CatalogueHorairesCD, ReferencesCasseesUneLigneEtLaValeurOuLaSuppression) {
  // The six are NumeroSession and NumeroCours of the hindering courses, the level, service and
  // alignment of the forecast courses, and NumeroSessionRencontre of the meetings' availabilities.
  EXPECT_EQ(EssayerReferencesCassees({B().FCoursGenantSession, B().FCoursPrevisionnel, B().FDisponibiliteRencontre}),
            6);
}

TEST_F(CatalogueHorairesCD, CoursGenantSessionEnseignementNonPere) {
  const uint32_t session = F.Creer("TXiSessionConseil");
  // Status and parentage are set separately so that each of the two faults below can be made
  // alone.
  auto cours = [&](TypeStatutCours AStatut, TypeParenteCours AParente) {
    return Article(*B().FCours, [&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.Parente = AParente;
    });
  };
  auto genant = [&](uint32_t ACours) {
    return Article(*B().FCoursGenantSession, [&](TypeCoursGenantSession& g) {
      g.NumeroSession = session;
      g.NumeroCours = ACours;
    });
  };
  // Both are valid, a teaching course that is a child and one that is simple, so their numbers are
  // not kept and no line may name them.
  genant(cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils));
  genant(cours(TypeStatutCours::EnseignementPermanence, TypeParenteCours::CoursSimple));
  // Each wrong course breaks one condition only: the council is simple but does not teach, and the
  // father teaches but is a father.
  const uint32_t conseil = cours(TypeStatutCours::ConseilDeClasse, TypeParenteCours::CoursSimple);
  const uint32_t pere = cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t g1 = genant(conseil), g2 = genant(pere);
  // One wording serves both faults, so a father course is also reported as an incorrect status.
  // The hindering article comes first and its course in brackets.
  auto texte = [](uint32_t AGenant, uint32_t ACours) {
    return "Statut Cours incorrect pour le CoursGenantSession " + std::to_string(AGenant) +
           " (cours=" + std::to_string(ACours) + ")";
  };
  EXPECT_EQ(Tous<TVerificateurParenteCoursDeCoursGenantSession>(B().FCoursGenantSession, Sans),
            (L{texte(g1, conseil), texte(g2, pere)}));
}

// Both an alignment and a service: the service kept while its alignment has one service, the alignment with two.
TEST_F(CatalogueHorairesCD, AlignementEtServiceSelonLeNombreDeServices) {
  const uint32_t classe = ClassePrev(0);
  // The trailing underscore is there because double is a C++ keyword.
  const uint32_t seul = Alignement(), double_ = Alignement();
  const uint32_t s1 = Service(classe, AlignementMatiere(seul));
  const uint32_t am = AlignementMatiere(double_);
  // The two services share one subject line, so the alignment counts two services through a single
  // line. The second one matters only for that count.
  const uint32_t s2 = Service(classe, am), s3 = Service(classe, am);
  (void)s3;
  const uint32_t garde = CoursPrev(s1, seul, 0), perd = CoursPrev(s2, double_, 0);
  // Even with correction there is one line for each course and none to announce the change, so the
  // fields read below are what shows it.
  const L lignes =
      Tous<TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel>(B().FCoursPrevisionnel, Avec);
  EXPECT_EQ(lignes, (L{Num("NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel ", garde),
                       Num("NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel ", perd)}));
  // Seul has the single service s1, so the course keeps the service and loses the alignment.
  // Double_ has s2 and s3, so its course keeps the alignment and its service goes back to 0.
  EXPECT_EQ(Prev(garde).NumeroServicePrev, s1);
  EXPECT_EQ(Prev(garde).NumeroAlignementPrev, 0u);
  EXPECT_EQ(Prev(perd).NumeroServicePrev, 0u);
  EXPECT_EQ(Prev(perd).NumeroAlignementPrev, double_);
}

TEST_F(CatalogueHorairesCD, DureesArrondiesAuPasHoraire) {
  // The expected values below hold only for a grid with places of 60 minutes; with another step
  // the test stops here instead of failing on figures that no longer apply.
  ASSERT_TRUE(B().FParametresGrille->DureePlace() == Minutes(60));
  const uint32_t classe = ClassePrev(0);
  const uint32_t service = Service(classe);
  // Against a step of 60, 55 minutes is off and should become 60, while 120 is two full places and
  // should stay.
  const uint32_t cours = CoursPrev(service, 0, 0, {Composition(1, Minutes(55)), Composition(2, Minutes(120))});
  // The 50 minutes are off the step too, but that composition counts 0 courses, and no line is
  // expected for it.
  const uint32_t juste = CoursPrev(Service(classe), 0, 0, {Composition(3, Minutes(60)), Composition(0, Minutes(50))});
  (void)juste;
  EXPECT_EQ(Tous<TVerificateurDureesCoursPrevisionnel>(B().FCoursPrevisionnel, Avec),
            (L{Num("DureeCours incorrect pour le CoursPrevisionnel ", cours),
               Num("Correction Duree selon pas horaire pour le CoursPrevisionnel ", cours)}));
  const TypeCoursPrevisionnel corrige = Prev(cours);
  // Asserted before the items are read, since GetItem(1) needs two of them. It also shows that
  // rounding keeps every composition, in its place.
  ASSERT_EQ(corrige.ListeCompositions.Count(), 2);
  EXPECT_TRUE(corrige.ListeCompositions.GetItem(0).DureeCours == Minutes(60));
  EXPECT_TRUE(corrige.ListeCompositions.GetItem(1).DureeCours == Minutes(120));
}

TEST_F(CatalogueHorairesCD, DureeTotaleNulleSupprimee) {
  const uint32_t classe = ClassePrev(0);
  // The total is the count times the duration: 0 x 60 gives 0 although the duration itself is not
  // null. The other course has the default 2 x 60 = 120 and stays.
  const uint32_t nul = CoursPrev(Service(classe), 0, 0, {Composition(0, Minutes(60))});
  const uint32_t plein = CoursPrev(Service(classe), 0, 0);
  EXPECT_EQ(Tous<TVerificateurDureeTotalCoursPrevisionnel>(B().FCoursPrevisionnel, Avec),
            (L{Num("Duree total = 0 pour le CoursPrevisionnel ", nul),
               Std(MsgSuppressionArticleEffectuee, "TXiCoursPrevisionnel", nul)}));
  EXPECT_FALSE(B().FCoursPrevisionnel->Existe(nul));
  EXPECT_TRUE(B().FCoursPrevisionnel->Existe(plein));
}

// A level no readable class gives is reported and the course kept; another is set through the service.
TEST_F(CatalogueHorairesCD, NiveauCalculeOuIllisible) {
  const uint32_t niveau = F.Creer("TXiNiveau");
  const uint32_t classe = ClassePrev(niveau);
  const uint32_t service = Service(classe);
  // The course is given level 0 while its service's class has a real one, so the level can be
  // computed and put right.
  const uint32_t faux = CoursPrev(service, 0, 0);
  const uint32_t alignement = Alignement();
  // The alignment's only service names no forecast class.
  Service(0x00FFFFF0, AlignementMatiere(alignement));
  // This course has no service of its own, so its level can only be sought through the alignment,
  // whose single service leads to no class.
  const uint32_t illisible = CoursPrev(0, alignement, 0);
  // An unreadable level has a value of its own, distinct from a level that was computed, and this
  // is what keeps the check from writing it into the course.
  EXPECT_EQ(NiveauCalculeDeCoursPrevisionnel(B(), Prev(illisible)), NiveauIllisible);
  const L autres = Images({B().FCoursPrevisionnel});
  // The first course gets a fault line and a correction line; the unreadable one gets the fault
  // line alone.
  EXPECT_EQ(Tous<TVerificateurCoherenceNiveauDeCoursPrevisionnel>(B().FCoursPrevisionnel, Avec),
            (L{Num("Niveau incohérent pour le CoursPrevisionnel ", faux),
               Num("Correction Niveau pour le CoursPrevisionnel ", faux),
               Num("Niveau incohérent pour le CoursPrevisionnel ", illisible)}));
  EXPECT_EQ(Prev(faux).NumeroNiveau, niveau);
  EXPECT_TRUE(B().FCoursPrevisionnel->Existe(illisible));
  EXPECT_EQ(Prev(illisible).NumeroNiveau, 0u);
}

TEST_F(CatalogueHorairesCD, CompositionsAuPlusSeizeEtDepuisLeService) {
  const uint32_t classe = ClassePrev(0);
  std::vector<TypeCompositionCoursPrev> dixSept;
  // Seventeen different durations, from 60 to 1020 minutes, one more than the sixteen a course may
  // hold. Being distinct, they also show which one is dropped.
  for (int i = 1; i <= 17; ++i) dixSept.push_back(Composition(1, Minutes(60 * i)));
  const uint32_t trop = CoursPrev(Service(classe), 0, 0, dixSept);
  const uint32_t zero = CoursPrev(Service(classe), 0, 0, {Composition(2, Minutes(60)), Composition(0, Minutes(120))});
  // There is no composition, but the service lasts 180 minutes, which gives the correction
  // something to build from.
  const uint32_t vide = CoursPrev(Service(classe, 0, Minutes(180)), 0, 0, {});
  // Neither the course nor its alignment has a service here, so nothing can supply the
  // compositions and the course is deleted.
  const uint32_t sansService = CoursPrev(0, Alignement(), 0, {});
  const L lignes = Tous<TVerificateurCompositionCoursPrevisionnel>(B().FCoursPrevisionnel, Avec);
  // The course without a service writes its missing compositions twice, around the line on its
  // missing services, and its deletion has a wording of its own instead of
  // MsgSuppressionArticleEffectuee.
  EXPECT_EQ(lignes, (L{Num("le CoursPrevisionnel a trop de compositions differentes ", trop),
                       Num("Correction compositions pour le CoursPrevisionnel ", trop),
                       Num("le CoursPrevisionnel a une composition incoherente (NombreCours = 0)! ", zero),
                       Num("Correction compositions pour le CoursPrevisionnel ", zero),
                       Num("le CoursPrevisionnel n'a pas de compositions ", vide),
                       Num("Correction compositions pour le CoursPrevisionnel ", vide),
                       Num("le CoursPrevisionnel n'a pas de compositions ", sansService),
                       Num("le CoursPrevisionnel n'a pas de services ", sansService),
                       Num("le CoursPrevisionnel n'a pas de compositions ", sansService),
                       "Suppression du CoursPrevisionnel numero " + std::to_string(sansService)}));
  // The first sixteen are kept in order: the last is 16 x 60 = 960 minutes, so the one of 1020 is
  // gone.
  ASSERT_EQ(Prev(trop).ListeCompositions.Count(), 16);
  EXPECT_TRUE(Prev(trop).ListeCompositions.GetItem(15).DureeCours == Minutes(960));
  EXPECT_EQ(Prev(zero).ListeCompositions.Count(), 1);
  // Only the presence of compositions is required; how the 180 minutes are divided is left open.
  EXPECT_GT(Prev(vide).ListeCompositions.Count(), 0);
  EXPECT_FALSE(B().FCoursPrevisionnel->Existe(sansService));
}

// --- availabilities ---

struct DisponibilitesCD : CatalogueHorairesCD {
  // The owner of the availabilities unless a test names another article.
  uint32_t Prof = F.Creer("TXiProfesseur");
  // Two calls with the same places differ in nothing, which makes a duplicate easy to write. An
  // article of 0 is replaced by Prof, so this helper cannot make an availability without an owner.
  uint32_t Dispo(uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines = Semaines(1, 10),
                 TypeGenreArticleDispo AGenre = TypeGenreArticleDispo::GA_Professeur, uint32_t AArticle = 0) {
    return Article(*B().FDisponibilite, [&](TypeDisponibilite& d) {
      d.GenreArticle = AGenre;
      d.NumeroArticle = AArticle != 0 ? AArticle : Prof;
      d.PlaceDebut = ADebut;
      d.PlaceFin = AFin;
      d.DomaineDisponibilite = ASemaines;
    });
  }
};

TEST_F(DisponibilitesCD, PlacesDansLaSemaine) {
  const uint32_t parSemaine = B().FParametresGrille->PlacesParSemaine();
  // Places count from 0, so the last valid one is parSemaine - 1 and this availability covers the
  // whole week.
  const uint32_t derniere = Dispo(0, parSemaine - 1);
  const uint32_t fin = Dispo(1, parSemaine);
  // Both ends are past the week but in the right order, so the start and end checks each report it
  // and the order check does not.
  const uint32_t debut = Dispo(parSemaine, parSemaine + 1);
  const uint32_t inversee = Dispo(5, 4);
  (void)derniere;
  // Without correction the articles stay as they are, so the three checks look at the same four
  // availabilities and each must report its own fault only.
  EXPECT_EQ(Tous<TVerificateurPlaceFinDeDisponibilite>(B().FDisponibilite, Sans),
            (L{Num("PlaceFin incorrect pour le Disponibilite ", fin),
               Num("PlaceFin incorrect pour le Disponibilite ", debut)}));
  EXPECT_EQ(Tous<TVerificateurPlaceDebutDeDisponibilite>(B().FDisponibilite, Sans),
            L{Num("PlaceDebut incorrect pour le Disponibilite ", debut)});
  EXPECT_EQ(Tous<TVerificateurPlacesDebutEtFinDeDisponibilite>(B().FDisponibilite, Sans),
            L{Num("PlaceDebut > PlaceFin pour le Disponibilite ", inversee)});
}

TEST_F(DisponibilitesCD, DoublonsLePremierParcouruGarde) {
  const uint32_t premier = Dispo(2, 4);
  // Each near duplicate changes one thing, here the end place and further down the weeks, so
  // neither may be taken for a copy of the first.
  const uint32_t autrePlace = Dispo(2, 5);
  // The same weeks but for a bit outside weeks 1 to 52.
  const uint32_t second = Dispo(2, 4, TypeDomaine::DepuisValeur(Semaines(1, 10).Valeur() | 1u));
  const uint32_t autresSemaines = Dispo(2, 4, Semaines(1, 11));
  // The line names the availability that is kept, not the one removed.
  EXPECT_EQ(Tous<TVerificateurDoublonDisponibilite>(B().FDisponibilite, Avec),
            (L{Num("Il existe des doublons pour la disponibilite ", premier),
               Num("Correction doublons pour le Disponibilite ", premier)}));
  // The list of remaining numbers proves at once that the second is gone and that the two near
  // duplicates survived.
  EXPECT_EQ(B().FDisponibilite->NumerosArticles(), (TCardinalDynArray{premier, autrePlace, autresSemaines}));
  (void)second;
}

TEST_F(DisponibilitesCD, SemainesDeLAnneeEtCoursFils) {
  B().FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::H, Semaines(1, 40));
  const TypeDomaine hebdomadaire = B().FParametresAnnee->DomainesFrequences()[0];
  // Confirms that entry 0 is the frequency just set; the weeks used below are all derived from it.
  ASSERT_EQ(hebdomadaire, Semaines(1, 40));
  // The full domain less weeks 1 to 40, so the availability built on it shares no week with the
  // year.
  const TypeDomaine hors = TypeDomaine::DomainePlein() - hebdomadaire;
  const uint32_t horsAnnee = Dispo(1, 2, hors);
  const uint32_t pere = Base.Cours(TypeParenteCours::CoursPere);
  const uint32_t fils = Base.Cours(TypeParenteCours::CoursFils, pere);
  // The two availabilities differ only in the course that owns them, child or father, and their
  // weeks are those of the year, so the weeks check leaves both alone.
  const uint32_t duFils = Dispo(1, 2, hebdomadaire, TypeGenreArticleDispo::GA_Cours, fils);
  const uint32_t duPere = Dispo(1, 2, hebdomadaire, TypeGenreArticleDispo::GA_Cours, pere);
  EXPECT_EQ(Tous<TVerificateurDomaineDisponibilite>(B().FDisponibilite, Sans),
            L{Num("DomaineDisponibilite incorrect pour le Disponibilite ", horsAnnee)});
  // The teacher's availability outside the year is still in the table, yet this check ignores it
  // and deletes only the one placed on the child course.
  EXPECT_EQ(Tous<TVerificateurDisponibiliteCoursFils>(B().FDisponibilite, Avec),
            (L{Num("Il existe des disponibilités affectées à un cours fils : Disponibilite ", duFils),
               Std(MsgSuppressionArticleEffectuee, "TXiDisponibilite", duFils)}));
  EXPECT_TRUE(B().FDisponibilite->Existe(duPere));
  EXPECT_FALSE(B().FDisponibilite->Existe(duFils));
}

TEST_F(DisponibilitesCD, GenresConnus) {
  // Casse writes the raw field value, which allows a genre that is not a known one. Each article
  // has one wrong genre, and each check must report its own field alone.
  const uint32_t article = Casse("TXiDisponibilite", {{"GenreArticle", 4}});
  const uint32_t genre = Casse("TXiDisponibilite", {{"GenreDisponibilite", 5}});
  EXPECT_EQ(Tous<TVerificateurGenreArticleDeDisponibilite>(B().FDisponibilite, Sans),
            L{Num("GenreArticle incorrect pour le Disponibilite ", article)});
  EXPECT_EQ(Tous<TVerificateurGenreDisponibiliteDeDisponibilite>(B().FDisponibilite, Sans),
            L{Num("GenreDisponibilite incorrect pour le Disponibilite ", genre)});
  // The meetings' availabilities: an element tested for its genres only, a genre beyond the known ones.
  const uint32_t inconnu = Casse("TXiDisponibiliteRencontre", {{"GenreElement", 2}, {"NumeroElement", ValeurCassee}});
  const uint32_t aucun = Casse("TXiDisponibiliteRencontre", {{"GenreElement", 0}, {"NumeroElement", ValeurCassee}});
  const uint32_t au_dela = Casse("TXiDisponibiliteRencontre", {{"GenreElement", 5}, {"NumeroElement", ValeurCassee}});
  (void)aucun;
  EXPECT_EQ(Tous<TVerificateurElementDeDisponibiliteRencontre>(B().FDisponibiliteRencontre, Sans),
            L{Std("NumeroElement incorrect", "TXiDisponibiliteRencontre", inconnu)});
  // Genre 0 is accepted here as well, so that article appears in neither list in spite of its
  // broken number.
  EXPECT_EQ(Tous<TVerificateurGenreElementDeDisponibiliteRencontre>(B().FDisponibiliteRencontre, Sans),
            L{Num("GenreElement incorrect pour le DisponibiliteRencontre ", au_dela)});
}

// --- the forecast alignments (their checks read the forecast courses and services) ---

struct AlignementsHoraires : CatalogueHorairesCD {};

TEST_F(AlignementsHoraires, AlignementMatiereFantomeOuSansProfesseur) {
  const uint32_t classe = ClassePrev(0);
  const uint32_t alignement = Alignement();
  // No service uses this line, which is what makes it a phantom; the other one gets both a service
  // and a course.
  const uint32_t fantome = AlignementMatiere(alignement);
  const uint32_t utilise = AlignementMatiere(Alignement());
  Service(classe, utilise);
  // The alignment was created inside the call above and its number not kept, so it is read back
  // from the line.
  CoursPrev(0, B().FAlignementMatierePrevisionnel->Get(utilise).NumeroAlignementPrev, 0);
  // Run first and with correction: once the phantom is deleted, the used line is the only one left
  // for the teacher check.
  EXPECT_EQ(
      Tous<TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel>(B().FAlignementMatierePrevisionnel, Avec),
      (L{Std("AlignementMatierePrevisionnel fantôme", "TXiAlignementMatierePrevisionnel", fantome),
         Std(MsgSuppressionArticleEffectuee, "TXiAlignementMatierePrevisionnel", fantome)}));
  EXPECT_FALSE(B().FAlignementMatierePrevisionnel->Existe(fantome));
  // The forecast teacher made through its service for the alignment's course.
  EXPECT_EQ(Tous<TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel>(B().FAlignementMatierePrevisionnel,
                                                                                     Avec),
            (L{Num("Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel ", utilise),
               Num("Correction Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel ", utilise)}));
  // The correction must add exactly one forecast teacher, and the second run below must find
  // nothing left to add.
  EXPECT_EQ(TProfesseurPrevisionnel::NombreProfesseurPrevisionnelDAlignementMatiereNumero(B(), utilise), 1u);
  EXPECT_TRUE(
      Tous<TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel>(B().FAlignementMatierePrevisionnel, Avec)
          .empty());
}

TEST_F(AlignementsHoraires, MatiereEtCouleurDuServiceUniqueEtAlignementsFantomes) {
  const uint32_t classe = ClassePrev(0), autre = F.Creer("TXiMatiere");
  const uint32_t unique = Alignement();
  const uint32_t service = Service(classe, AlignementMatiere(unique));
  TypeServicePrevisionnel s = B().FServicePrevisionnel->Get(service);
  // Service always takes the fixture's subject, so the mismatch with the alignment has to be made
  // afterwards.
  s.NumeroMatiere = autre;
  B().FServicePrevisionnel->ModifierArticle(service, s);
  CoursPrev(0, unique, 0);
  const uint32_t deux = Alignement();
  const uint32_t am = AlignementMatiere(deux);
  Service(classe, am);
  Service(classe, am);
  CoursPrev(0, deux, 0);
  // The four alignments separate the conditions: one service with another subject, two services, a
  // service but no course, a course but no service.
  const uint32_t sansCours = Alignement();
  Service(classe, AlignementMatiere(sansCours));
  const uint32_t sansService = Alignement();
  CoursPrev(0, sansService, 0);
  // Only the first is reported. The alignment with a service but no course also has a single
  // service, but its subject already agrees.
  EXPECT_EQ(Tous<TVerificateurCoherenceMatiereDAlignementPrevisionnel>(B().FAlignementPrevisionnel, Avec),
            (L{Num("NumeroMatiere <> du service previsionnel pour le AlignementPrevisionnel ", unique),
               Std(MsgModificationArticleEffectuee, "TXiAlignementPrevisionnel", unique)}));
  EXPECT_EQ(B().FAlignementPrevisionnel->Get(unique).NumeroMatiere, autre);
  // With two services the alignment keeps its own subject.
  EXPECT_EQ(B().FAlignementPrevisionnel->Get(deux).NumeroMatiere, Matiere);
  // The colour of an alignment of one service only.
  EXPECT_EQ(Tous<TVerificateurCoherenceCouleurDAlignementPrevisionnel>(B().FAlignementPrevisionnel, Avec),
            (L{Num("Couleur incorrect pour le AlignementPrevisionnel ", unique),
               Std(MsgModificationArticleEffectuee, "TXiAlignementPrevisionnel", unique),
               Num("Couleur incorrect pour le AlignementPrevisionnel ", sansCours),
               Std(MsgModificationArticleEffectuee, "TXiAlignementPrevisionnel", sansCours)}));
  EXPECT_EQ(B().FAlignementPrevisionnel->Get(unique).Couleur, TXiAlignementPrevisionnel::CouleurParDefaut());
  EXPECT_EQ(B().FAlignementPrevisionnel->Get(deux).Couleur, 0);
  // Neither usage check corrects anything here, so the alignment without a course is still there
  // for the check after it and for the final images.
  EXPECT_EQ(
      Tous<TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel>(B().FAlignementPrevisionnel, Sans),
      L{Num("AlignementPrevisionnel fantome (utilisé par aucun cours prévisionnel) ", sansCours)});
  EXPECT_EQ(
      Tous<TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel>(B().FAlignementPrevisionnel, Sans),
      L{Num("AlignementPrevisionnel fantome (utilisé par aucun service prévisionnel) ", sansService)});
  // Once mended, with correction the checks change nothing more.
  const L images = Images();
  EXPECT_TRUE(Tous<TVerificateurCoherenceMatiereDAlignementPrevisionnel>(B().FAlignementPrevisionnel, Avec).empty());
  EXPECT_TRUE(Tous<TVerificateurCoherenceCouleurDAlignementPrevisionnel>(B().FAlignementPrevisionnel, Avec).empty());
  EXPECT_EQ(Images(), images);
}

}  // namespace NV_FICHIER
}  // namespace nv
