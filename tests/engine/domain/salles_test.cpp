// Rooms and room groups over a small hierarchy (two plain rooms in a group, that group and a third room
// in a group of groups): the climbs and descents and their options, names found exactly, names joined
// without a leading separator, fields as text, the site of a course (its own, else its rooms' on the
// domain), the rooms of teachers in meeting sessions; and the check of a room joining a group, one
// fixture per reason bit, all reasons at once, the first refusal alone without reasons, table positions
// put back.
#include "engine/domain/salles.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/zyv_annuel.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using O = TypeOptionGroupeDeSalle;

// Both bounds belong to the domain: S(3, 3) is the single week 3, which the course fixtures
// further down rely on.
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// Rooms, links and courses are written straight into the tables through these helpers, so a test
// controls exactly what the domain functions will read.
class Salles : public ::testing::Test {
 protected:
  uint32_t Site(const char* ANom) {
    return B.Article(B->FSite, [&](TypeSite& s) { s.Nom = ANom; });
  }
  // A site or capacity of 0 stands for none. A null name keeps the one B.Salle gave, whereas ""
  // really stores an empty name, which NomsEtChamps needs for its default room.
  uint32_t Salle(uint32_t AOccurrences = 1, uint32_t ACapacite = 0, uint32_t ASite = 0, const char* ANom = nullptr) {
    const uint32_t numero = B.Salle(AOccurrences);
    // The record is changed in a local copy; the table sees the new fields only once
    // ModifierArticle writes them back.
    TypeSalle s = B->FSalle->Get(numero);
    s.Capacite = ACapacite;
    s.NumeroSite = ASite;
    if (ANom) s.Nom = ANom;
    B->FSalle->ModifierArticle(numero, s);
    return numero;
  }
  // The group comes first, then the room. Both are plain numbers, so swapping them compiles and
  // builds the hierarchy upside down.
  uint32_t Membre(uint32_t AGroupe, uint32_t ASalle) { return B.MembreDeGroupeDeSalles(AGroupe, ASalle); }
  // A placed course of normal teaching holding the room on the weeks.
  uint32_t CoursDeSalle(uint32_t ASalle, uint32_t APlace, const TypeDomaine& ASemaines) {
    // The course and its relation to the room get the same weeks, so the room is held for the
    // whole life of the course.
    const uint32_t cours =
        B.CoursPose(APlace, 1, ASemaines, TypeStatutCours::EnseignementNormal, TypeGenrePeriode::SemaineAB);
    B.Relation(cours, G::Salle, ASalle, ASemaines);
    return cours;
  }
  // The reasons why Y may not join X, X's timetable built as the joining check builds it.
  uint32_t Motifs(uint32_t AGroupe, uint32_t ASalle) {
    // Capacity, occurrences and site are passed to the check as values read here, so a fixture
    // must have stored them in the group beforehand.
    const TypeSalle groupe = B->FSalle->Get(AGroupe);
    TZyVAnnuelRessource zyv(*B, false);
    // The group has to be in the timetable before the check runs, since the check receives this
    // object to compare the room's courses and unavailabilities against.
    zyv.AjouterRessourceNumeroDuGenre(G::Salle, AGroupe, true, DomaineCalendrierRessource(&*B, G::Salle, AGroupe), 0,
                                      false, 0);
    // Preset to a value no case expects, so a check that leaves the mask unwritten makes the test
    // fail instead of passing as "no reason".
    uint32_t motifs = 0xFFFF;
    const bool ajoutable = VerifierAjoutSalleAuGroupe(AGroupe, ASalle, groupe.Capacite, true, &motifs, zyv,
                                                      groupe.NombreDOccurences, groupe.NumeroSite);
    // The answer and the mask must tell the same story: true exactly when no bit is set. Being an
    // EXPECT, a mismatch still lets the mask be returned and compared by the caller.
    EXPECT_EQ(ajoutable, motifs == 0);
    return motifs;
  }

  // B must stay declared before Courante: members are built in declaration order and Courante is
  // constructed from B.
  TBaseZyvEssai B;
  TBaseZyvCouranteEssai Courante{B};
};

// a and b in g1; g1 and c in r.
class HierarchieSalles : public Salles {
 protected:
  // The occurrences match the contents: g1 has 2 for a and b, and r has 3, the 2 of g1 plus the 1
  // of c. A room with a single occurrence counts as plain.
  HierarchieSalles() {
    a = Salle(1, 0, 0, "Labo");
    b = Salle();
    g1 = Salle(2);
    c = Salle();
    r = Salle(3);
    Membre(g1, a);
    Membre(g1, b);
    Membre(r, g1);
    Membre(r, c);
  }
  uint32_t a, b, g1, c, r;
};

TEST_F(HierarchieSalles, RemonteesEtDescentes) {
  using L = TCardinalDynArray;
  // The climb goes from the nearest group to the root, and the flag decides whether the starting
  // room heads the list.
  EXPECT_EQ(TRelationSalles::ListeGroupes(a, true), (L{a, g1, r}));
  EXPECT_EQ(TRelationSalles::ListeGroupes(a, false), (L{g1, r}));
  EXPECT_EQ(TRelationSalles::ListeGroupes(a, true, 7), (L{a, g1, r})) << "the base of rank 7 is the test's";
  EXPECT_TRUE(TRelationSalles::ListeGroupes(a, true, 5).empty()) << "no base at rank 5";
  // An unknown room gives an empty list even when the room itself is asked for, not a list holding
  // 999.
  EXPECT_TRUE(TRelationSalles::ListeGroupes(999, true).empty());
  EXPECT_EQ(TRelationSalles::ListeGroupes(r, true), (L{r}));

  // Levels come out from top to bottom. Leaving one out does not stop the descent: with the
  // grandchildren alone, a and b are found although g1, through which they are reached, is not
  // listed.
  const struct {
    TypeOptionsGroupeDeSalle Options;
    L Attendu;
  } cas[] = {
      {{O::TOGS_Racine}, {r}},
      {{O::TOGS_Filles}, {g1, c}},
      {{O::TOGS_PetitesFilles}, {a, b}},
      {{O::TOGS_Racine, O::TOGS_PetitesFilles}, {r, a, b}},
      {{O::TOGS_Racine, O::TOGS_Filles, O::TOGS_PetitesFilles}, {r, g1, c, a, b}},
  };
  for (const auto& k : cas) EXPECT_EQ(TRelationSalles::ListeDescendants(r, k.Options), k.Attendu);
  // Room 0 has no root to list, so even TOGS_Racine yields nothing.
  EXPECT_TRUE(TRelationSalles::ListeDescendants(0, {O::TOGS_Racine}).empty());
  // The TSalle variant includes the starting room, while ListeSallesFilles stops at the direct
  // children and leaves that room out.
  EXPECT_EQ(TSalle::ListeDescendants(g1), (L{g1, a, b}));
  EXPECT_EQ(TSalle::ListeSallesFilles(r), (L{g1, c}));

  // Plain rooms are filtered out, the starting one included: c is missing from the list of r, and
  // a yields nothing.
  EXPECT_EQ(TRelationSalles::ListeGroupesDeSallesDeGroupeDeSallesNumero(r), (L{r, g1}));
  EXPECT_TRUE(TRelationSalles::ListeGroupesDeSallesDeGroupeDeSallesNumero(a).empty());

  // The 99 makes the reset visible: a failed search must put 0 in the output, not leave the
  // previous link number there.
  uint32_t lien = 99;
  EXPECT_TRUE(TRelationSalles::ExisteParGroupeEtSalle(g1, b, lien));
  EXPECT_EQ(B->FRelationSalles->Get(lien).NumeroSalle, b);
  EXPECT_FALSE(TRelationSalles::ExisteParGroupeEtSalle(g1, c, lien));
  EXPECT_EQ(lien, 0u);
  EXPECT_TRUE(TRelationSalles::ExisteAuMoinsUneSalleFille(g1));
  EXPECT_FALSE(TRelationSalles::ExisteAuMoinsUneSalleFille(a));

  EXPECT_EQ(TSalle::NumeroSalleMere(a), g1);
  // A room without a group is its own mother, so 0 is not what tells a caller that the top has
  // been reached.
  EXPECT_EQ(TSalle::NumeroSalleMere(r), r);
  EXPECT_EQ(TSalle::NumeroSalleRacine(a), r);
  EXPECT_EQ(TSalle::NumeroSalleRacine(c), r);
}

TEST_F(HierarchieSalles, GroupesDansLesGroupes) {
  // These functions take no room number and judge the current record, so the table is positioned
  // before each group of checks.
  ASSERT_TRUE(B->FSalle->AccederParNumero(r));
  EXPECT_TRUE(GroupeDeSallesCourantContientGroupe());
  EXPECT_TRUE(SalleCouranteEstGroupeDeSalles());
  ASSERT_TRUE(B->FSalle->AccederParNumero(g1));
  // g1 contains a and b, both plain; r answered true because g1 itself is a group.
  EXPECT_FALSE(GroupeDeSallesCourantContientGroupe());
  ASSERT_TRUE(B->FSalle->AccederParNumero(a));
  EXPECT_EQ(NumeroGroupeDeSallesRacineSalleCourante(), r);
  EXPECT_EQ(B->FSalle->NumArticleCourant(), a) << "the number without positioning";
  EXPECT_TRUE(SalleCouranteEstSimple());
  EXPECT_FALSE(SalleNumeroEstGroupeDeSalles(a));
  EXPECT_TRUE(SalleNumeroEstGroupeDeSalles(g1));

  // A relation whose group has a single occurrence (a damaged base) is reported, each group once.
  TypeTableauIndices ensemble;
  // The index set needs this initialisation before use and the matching release at the end of the
  // test.
  InitTableauIndices(ensemble);
  // Nothing is reported yet, as g1 has 2 occurrences and r has 3.
  GroupesDeSallesAMoinsDeDeuxOccurrences(ensemble);
  EXPECT_EQ(ensemble.NombreElements, 0u);
  // c keeps its single occurrence but becomes the group of two links, which could make it appear
  // twice in the set.
  Membre(c, b);
  Membre(c, a);
  GroupesDeSallesAMoinsDeDeuxOccurrences(ensemble);
  EXPECT_EQ(TableauIndicesEnTableauCardinal(ensemble), (TCardinalDynArray{c}));
  LibererTableauIndices(ensemble);
}

TEST_F(HierarchieSalles, NomsEtChamps) {
  uint32_t numero = 99;
  EXPECT_TRUE(TSalle::SalleDeNomExiste("Labo", numero));
  EXPECT_EQ(numero, a);
  EXPECT_FALSE(TSalle::SalleDeNomExiste("LABO", numero)) << "case counts";
  EXPECT_EQ(numero, 0u);
  EXPECT_FALSE(AccederSalleDeNom("labo"));
  // Starting on b proves that the successful search by name really moved the table to a.
  ASSERT_TRUE(B->FSalle->AccederParNumero(b));
  EXPECT_TRUE(AccederSalleDeNom("Labo"));
  EXPECT_EQ(B->FSalle->NumArticleCourant(), a);

  const uint32_t sansNom = Salle(1, 0, 0, "");
  EXPECT_TRUE(TSalle::EstUneSalleParDefaut(sansNom));
  EXPECT_FALSE(TSalle::EstUneSalleParDefaut(a));
  // Here a missing room raises, unlike the functions below, which answer an empty text, false or 0
  // for 999.
  EXPECT_THROW(TSalle::EstUneSalleParDefaut(999), EExceptionArticleInexistant);
  const std::string nomB = TSalle::StrNom(b), nomC = TSalle::StrNom(c);
  // The unnamed room comes first and adds neither text nor separator, so the result begins
  // directly with the name of b.
  EXPECT_EQ(TSalle::StrNoms(std::vector<uint32_t>{sansNom, b, c}, ", "), nomB + ", " + nomC);
  EXPECT_EQ(TSalle::StrNoms(std::vector<uint32_t>{b, 999, c}, "/"), nomB + "//" + nomC)
      << "an empty name after the start keeps its separator";
  EXPECT_EQ(StrNomSalleNumero(999), "");

  uint32_t occurrences = 7;
  EXPECT_TRUE(SalleNumeroAPlusieursOccurrences(r, occurrences));
  EXPECT_EQ(occurrences, 3u);
  EXPECT_FALSE(SalleNumeroAPlusieursOccurrences(999, occurrences));
  EXPECT_EQ(occurrences, 0u);
  // A missing room is not taken for a plain one, although its occurrences are reported as 0.
  EXPECT_FALSE(SalleNumeroEstSimple(999));
  EXPECT_EQ(NombreOccurrencesSalleNumero(g1), 2u);

  const uint32_t grande = Salle(1, 24, 0, "Amphi");
  TypeSalle s = B->FSalle->Get(grande);
  s.Infos = "vidéoprojecteur";
  s.EmailResponsable = "amphi@example.org";
  B->FSalle->ModifierArticle(grande, s);
  ASSERT_TRUE(B->FSalle->AccederParNumero(grande));
  EXPECT_EQ(StrCapaciteSalleCourante(), "24");
  EXPECT_EQ(StrNombreOccurrencesSalleCourante(), "1");
  EXPECT_EQ(StrInfosSalleCourante(), "vidéoprojecteur");
  EXPECT_EQ(StrEmailResponsableSalleCourante(), "amphi@example.org");
  ASSERT_TRUE(B->FSalle->AccederParNumero(a));
  // A capacity of 0 means not filled in and is shown as a dash, not as "0".
  EXPECT_EQ(StrCapaciteSalleCourante(), "-");
}

TEST_F(Salles, SiteDUnCoursEtNomsDeSites) {
  const uint32_t nord = Site("Nord"), sud = Site("Sud");
  const uint32_t sansSite = Salle(), auSud = Salle(1, 0, sud);
  // Its own site; else the first room with a site, on the domain; else 0.
  const uint32_t propre = B.CoursPose(0, 1, S(1, 52), TypeStatutCours::EnseignementNormal, TypeGenrePeriode::SemaineAB);
  TypeCours c = B->FCours->Get(propre);
  c.NumeroSite = nord;
  B->FCours->ModifierArticle(propre, c);
  // This room lies in Sud while the course itself names Nord, so the expected Nord shows that the
  // course's own site wins.
  B.Relation(propre, G::Salle, auSud, S(1, 52));
  // The room without a site must be skipped rather than end the search with 0. The room in Sud is
  // held on weeks 1 to 10 only.
  const uint32_t parSalles = CoursDeSalle(sansSite, 2, S(1, 52));
  B.Relation(parSalles, G::Salle, auSud, S(1, 10));
  EXPECT_EQ(NumeroSiteDeCours(propre, S(1, 52)), nord);
  // A partial overlap is enough: weeks 1 to 52 include the 1 to 10 of the room in Sud.
  EXPECT_EQ(NumeroSiteDeCours(parSalles, S(1, 52)), sud);
  EXPECT_EQ(NumeroSiteDeCours(parSalles, S(20, 30)), 0u) << "the room with a site is not there on those weeks";
  EXPECT_EQ(NumeroSiteDeCours(999, S(1, 52)), 0u);
  ASSERT_TRUE(B->FCours->AccederParNumero(parSalles));
  EXPECT_EQ(NumeroSiteDuCoursCourant(S(1, 52)), sud);
  EXPECT_EQ(B->FCours->NumArticleCourant(), parSalles);

  EXPECT_EQ(NumeroSiteSalle(auSud), sud);
  EXPECT_EQ(NumeroSiteSalle(999), 0u);
  EXPECT_EQ(StrNomSiteNumero(sud), "Sud");
  EXPECT_EQ(StrNomSiteNumero(999), "");
  ASSERT_TRUE(B->FSalle->AccederParNumero(auSud));
  EXPECT_EQ(StrNomSiteDeSalleCourante(), "Sud");
  ASSERT_TRUE(B->FSite->AccederParNumero(nord));
  EXPECT_EQ(StrNomSiteCourant(), "Nord");
  // A lower bound, so that sites the base may already contain do not break the test.
  EXPECT_GE(NombreSites(), 2u);
}

TEST_F(Salles, SallesDesProfesseursEnSession) {
  const uint32_t salle = Salle(1, 0, 0, "B12"), autre = Salle();
  // The order is teacher, room, session, all plain numbers; no teacher or session record is
  // created for them here.
  const auto lien = [&](uint32_t AProf, uint32_t ASalle, uint32_t ASession) {
    return B.Article(B->FRelationSessionRencontreProfSalle, [&](TypeRelationSessionRencontreProfSalle& r) {
      r.NumeroProfesseur = AProf;
      r.NumeroSalle = ASalle;
      r.NumeroSessionRencontre = ASession;
    });
  };
  lien(1, salle, 10);
  lien(2, salle, 10);
  lien(1, salle, 11);
  lien(3, autre, 10);
  ASSERT_TRUE(B->FSalle->AccederParNumero(salle));
  // Teachers 1 and 2 are counted; teacher 3 is in session 10 too, but in the other room.
  EXPECT_EQ(NombreProfesseursDeSalleCouranteEnSession(10), 2u);
  EXPECT_EQ(NombreProfesseursDeSalleCouranteEnSession(11), 1u);
  EXPECT_EQ(NombreProfesseursDeSalleCouranteEnSession(12), 0u);
  EXPECT_EQ(StrNomSalleDeProfesseurEnSession(1, 11), "B12");
  EXPECT_EQ(StrNomSalleDeProfesseurEnSession(2, 11), "");
  EXPECT_TRUE(AccederRelationProfSalleSession(3, 10));
  // A successful access leaves the relation table on the record found, which is how the caller
  // reads the room.
  EXPECT_EQ(B->FRelationSessionRencontreProfSalle->ArticleCourant().NumeroSalle, autre);
  EXPECT_FALSE(AccederRelationProfSalleSession(3, 11));

  std::vector<uint32_t> professeurs;
  // The routine reads the teacher from the table's current record; returning false keeps the walk
  // going. Teacher 1 appears twice, once for session 10 and once for session 11.
  ParcoursRelationsProfSalleDeSalle(
      salle,
      [&](void*) {
        professeurs.push_back(B->FRelationSessionRencontreProfSalle->ArticleCourant().NumeroProfesseur);
        return false;
      },
      nullptr);
  EXPECT_EQ(professeurs, (std::vector<uint32_t>{1, 2, 1})) << "by session, then teacher";
}

TEST_F(Salles, SallesNationalesParNom) {
  const uint32_t n = B.Article(B->FSalleGEP, [](TypeSalleGEP& s) { s.Nom = "S204"; });
  EXPECT_TRUE(AccederSalleGEPDeNom("S204"));
  EXPECT_EQ(B->FSalleGEP->NumArticleCourant(), n);
  EXPECT_EQ(StrNomSalleGEPCourante(), "S204");
  EXPECT_FALSE(AccederSalleGEPDeNom("S205"));
}

// Each reason of refusal on a fixture of its own: what builds it answers (group X, room Y).
TEST_F(Salles, MotifsDeRefusDUnAjoutAuGroupe) {
  // Construire is a function so that the rooms are created only when the case runs. The cases
  // share one base and what earlier ones wrote stays there, so each must create its own rooms.
  struct Cas {
    const char* Nom;
    std::function<std::pair<uint32_t, uint32_t>()> Construire;
    uint32_t Attendu;
  };
  const std::vector<Cas> cas = {
      {"a free plain room",
       [&] {
         return std::pair{Salle(2), Salle()};
       },
       0},
      {"the group itself",
       [&] {
         const uint32_t x = Salle(2);
         return std::pair{x, x};
       },
       RefusAjoutSalleEstLeGroupe},
      {"another site",
       [&] {
         return std::pair{Salle(2, 0, Site("Est")), Salle(1, 0, Site("Ouest"))};
       },
       RefusAjoutSalleAutreSite},
      {"a room without site fits any",
       [&] {
         return std::pair{Salle(2, 0, Site("Centre")), Salle()};
       },
       0},
      {"a smaller room",
       [&] {
         return std::pair{Salle(2, 30), Salle(1, 20)};
       },
       RefusAjoutSalleCapacite},
      {"a plain room of another group",
       [&] {
         const uint32_t y = Salle();
         Membre(Salle(2), y);
         return std::pair{Salle(2), y};
       },
       RefusAjoutSalleDansAutreGroupe},
      {"a room already in the group",
       [&] {
         // Membership of this very group gets its own bit and must not also be reported as
         // membership of another group.
         const uint32_t x = Salle(2), y = Salle();
         Membre(x, y);
         return std::pair{x, y};
       },
       RefusAjoutSalleDejaDansGroupe},
      {"a group already holding its occurrences",
       [&] {
         // Two members already fill the 2 occurrences, leaving no place for a third room.
         const uint32_t x = Salle(2);
         Membre(x, Salle());
         Membre(x, Salle());
         return std::pair{x, Salle()};
       },
       RefusAjoutSalleOccurrences},
      {"a group larger than the group",
       [&] {
         return std::pair{Salle(2), Salle(3)};
       },
       RefusAjoutSalleOccurrences},
      {"a group into a nested group",
       [&] {
         // x is itself inside a larger group, so it may not receive a group. Its 4 occurrences
         // exceed the 2 of the newcomer, which keeps the occurrences bit out of the mask.
         const uint32_t x = Salle(4);
         Membre(Salle(5), x);
         return std::pair{x, Salle(2)};
       },
       RefusAjoutSalleGroupeDansGroupe},
      {"a group of groups",
       [&] {
         // y already holds a group. The receiving group has 6 occurrences against 4, so the
         // nesting is the sole reason.
         const uint32_t y = Salle(4);
         Membre(y, Salle(2));
         return std::pair{Salle(6), y};
       },
       RefusAjoutSalleGroupeDeGroupes},
      {"unavailable where the group is not",
       [&] {
         const uint32_t y = Salle();
         B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Salle, y, TypeGenreDisponibilite::GD_IndisponibiliteDure,
                                  S(1, 52), 3, 4);
         return std::pair{Salle(2), y};
       },
       RefusAjoutSalleIndisponibilite},
      {"unavailable where the group is too",
       [&] {
         // The group's unavailability covers places 0 to 9 and so includes the room's 3 to 4. It
         // is of the soft kind, yet it is enough to match the hard one of the room.
         const uint32_t x = Salle(2), y = Salle();
         B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Salle, x, TypeGenreDisponibilite::GD_IndisponibiliteSouple,
                                  S(1, 52), 0, 9);
         B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Salle, y, TypeGenreDisponibilite::GD_IndisponibiliteDure,
                                  S(1, 52), 3, 4);
         return std::pair{x, y};
       },
       0},
      {"a wish of the room is not an unavailability",
       [&] {
         const uint32_t y = Salle();
         B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Salle, y, TypeGenreDisponibilite::GD_Voeu, S(1, 52), 3, 4);
         return std::pair{Salle(2), y};
       },
       0},
      {"a course where the group is full",
       [&] {
         // In week 3 at place 7 the group's two courses use both of its occurrences, so the room's
         // own course there would need a third.
         const uint32_t x = Salle(2), y = Salle();
         CoursDeSalle(x, 7, S(1, 52));
         CoursDeSalle(x, 7, S(3, 3));
         CoursDeSalle(y, 7, S(3, 3));
         return std::pair{x, y};
       },
       RefusAjoutSalleCours},
      {"a course beside the group's full week",
       [&] {
         // Same group as above, but the room's course falls in week 4, when just one of the 2
         // occurrences is taken.
         const uint32_t x = Salle(2), y = Salle();
         CoursDeSalle(x, 7, S(1, 52));
         CoursDeSalle(x, 7, S(3, 3));
         CoursDeSalle(y, 7, S(4, 4));
         return std::pair{x, y};
       },
       0},
      {"a course where the group is unavailable",
       [&] {
         const uint32_t x = Salle(2), y = Salle();
         B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Salle, x, TypeGenreDisponibilite::GD_IndisponibiliteDure,
                                  S(1, 52), 7, 7);
         CoursDeSalle(y, 7, S(3, 3));
         return std::pair{x, y};
       },
       RefusAjoutSalleCours},
      {"a course needing more rooms than the group has",
       [&] {
         // One course asks for the group twice and for the room once: 3 rooms in all, against the
         // 2 occurrences of the group.
         const uint32_t x = Salle(2), y = Salle();
         const uint32_t cours = CoursDeSalle(y, 7, S(1, 52));
         B.Relation(cours, G::Salle, x, S(1, 52));
         B.Relation(cours, G::Salle, x, S(1, 52));
         return std::pair{x, y};
       },
       RefusAjoutSalleCours},
      {"a room of the joining group busy where the group is full",
       [&] {
         // y has no course of its own; the clash comes from its member in week 5, so the check has
         // to look inside a joining group.
         const uint32_t x = Salle(2), y = Salle(2), dedans = Salle();
         Membre(y, dedans);
         CoursDeSalle(x, 7, S(5, 5));
         CoursDeSalle(x, 7, S(5, 5));
         CoursDeSalle(dedans, 7, S(5, 5));
         return std::pair{x, y};
       },
       RefusAjoutSalleCours},
  };
  for (const Cas& k : cas) {
    const auto [x, y] = k.Construire();
    EXPECT_EQ(Motifs(x, y), k.Attendu) << k.Nom;
    // The short form builds its own context from the two numbers and must reach the same verdict
    // as the detailed check.
    EXPECT_EQ(SalleAjoutableAuGroupeDeSalles(x, y), k.Attendu == 0) << k.Nom;
  }
}

TEST_F(Salles, AjoutAuGroupeSansMotifsEtPositions) {
  // Three faults at once: different sites, a capacity of 20 against 30, and, with the next line, a
  // place in another group.
  const uint32_t x = Salle(2, 30, Site("Est")), y = Salle(1, 20, Site("Ouest"));
  Membre(Salle(2), y);
  EXPECT_EQ(Motifs(x, y), RefusAjoutSalleAutreSite | RefusAjoutSalleCapacite | RefusAjoutSalleDansAutreGroupe)
      << "every reason with the reasons asked for";
  // Placed on y so that the check below can be seen to restore the position even when it refuses.
  ASSERT_TRUE(B->FSalle->AccederParNumero(y));
  EXPECT_FALSE(SalleAjoutableAuGroupeDeSalles(x, y));
  EXPECT_EQ(B->FSalle->NumArticleCourant(), y);
  // Missing records on either side are answered by false, not by an exception.
  EXPECT_FALSE(SalleAjoutableAuGroupeDeSalles(999, y)) << "no group";
  EXPECT_FALSE(SalleAjoutableAuGroupeDeSalles(x, 999)) << "no room";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
