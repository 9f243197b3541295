// Annual timetables of resources, cell by cell, over a Monday-to-Friday grid of ten places a day (50
// places a week): the bounds of Vider, of the cell accessors and of the copy of a day; courses of
// duration 0 and running past the week; collisions in a week and in the summary row; a course met again
// through a linked resource; the count mode of a room of three occurrences; the flags of each kind of
// availability (priorities none), a class part carrying its class's and a room its outermost group's;
// a course or a relation left out, extracted courses only; the substitutes option with cancelled weeks;
// the two-week and one-week conversions (the completeness marker only where every week has the same
// flags, closed weeks left out); table positions put back.
#include "engine/domain/zyv_annuel.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using D = TypeGenreDisponibilite;
using A = TypeGenreArticleDispo;

// Both bounds are included: S(1, 10) still holds week 10, where the collision test expects an
// overlap, and S(5, 5) is week 5 alone.
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// GoogleTest builds a new fixture for each TEST_F, so every test starts from its own B and none
// sees the courses or relations of another. Within one test the tables build up, which matters
// where cases run in a loop.
class ZyvAnnuel : public ::testing::Test {
 protected:
  // The two-week conversion relies on this alternation: odd weeks go to its first array and even
  // weeks to its second. Without it the expectations of the conversion tests would have no fixed
  // fortnight to refer to.
  ZyvAnnuel() { B.AlternerSemaines(); }

  // A placed course of normal teaching (unless told) on the weeks.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines = S(1, 52),
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    return B.CoursPose(APlace, ADuree, ASemaines, AStatut, APeriode);
  }
  // ADebut and AFin are places of the week, both included: 0, 1 covers two places, 5, 5 covers
  // one, and an end before the start covers none.
  uint32_t Dispo(A AGenre, uint32_t ANumero, D AGenreDispo, const TypeDomaine& ASemaines, uint32_t ADebut,
                 uint32_t AFin) {
    return B.DisponibiliteSurPlaces(AGenre, ANumero, AGenreDispo, ASemaines, ADebut, AFin);
  }
  uint32_t Annulation(uint32_t ACours, const TypeDomaine& ASemaines) {
    return B.Annulation(ACours, TypeGenreCauseAnnulation::gcaManuelle, 0, ASemaines);
  }

  TBaseZyvEssai B;
};

TEST_F(ZyvAnnuel, BornesDesCasesEtDeVider) {
  TZyVAnnuel z(*B);
  ASSERT_EQ(z.Taille(), 50u);
  // The corners of the valid range: row 0 is the summary, rows 1 to 52 are the weeks, and 49 is
  // the last of the 50 places. The cell packs a flag in its high bits and the value 7 in its low
  // bits.
  for (uint32_t w : {0u, 1u, 52u}) z.SetCase(w, 49, 0x40000007);
  // Row 53 and place 50 are each one past the end. Such writes are dropped and the same reads give
  // 0.
  z.SetCase(53, 0, 1);
  z.SetCase(0, 50, 1);
  EXPECT_EQ(z.GetCase(53, 0), 0u);
  EXPECT_EQ(z.GetCase(0, 50), 0u);
  EXPECT_EQ(z.GetValeur(1, 49), 7u);
  EXPECT_EQ(z.GetIndicateurs(1, 49), 0x40000000u);
  // Only the low part is taken: 0x7F000009 leaves the value 9, and the flag 0x40000000 already in
  // the cell stays.
  z.SetValeur(1, 49, 0x7F000009);  // brings no flag
  EXPECT_EQ(z.GetCase(1, 49), 0x40000009u);
  // The new flags replace the old ones instead of adding to them, and the value 9 is kept:
  // 0x90000000 loses bit 31 and leaves 0x10000000.
  z.SetIndicateurs(1, 49, 0x90000000);  // bit 31 never stored
  EXPECT_EQ(z.GetCase(1, 49), 0x10000009u);

  // Vider accepts -1 for the whole table and 0 to 52 for one row; any other number must leave the
  // table as it was.
  for (int32_t semaine : {53, -2, 100}) {
    z.Vider(semaine);
    EXPECT_EQ(z.GetCase(0, 49), 0x40000007u) << semaine;
  }
  // Zero empties the summary row alone, not the whole table, so week 52 keeps its cell.
  z.Vider(0);
  EXPECT_EQ(z.GetCase(0, 49), 0u);
  EXPECT_EQ(z.GetCase(52, 49), 0x40000007u);
  // Copied before the full clear, so the checks after Vider(-1) prove that the copy has cells of
  // its own.
  TZyVAnnuel copie(z);
  z.Vider(-1);
  EXPECT_EQ(z.GetCase(52, 49), 0u);
  EXPECT_EQ(copie.GetCase(52, 49), 0x40000007u);
  EXPECT_EQ(copie.Taille(), 50u);

  // One day (the fifth, places 40..49) of week 52 in one move; nothing for a nil target.
  uint32_t jour[10] = {};
  // The day index counts from 0 and is multiplied by the places per day: 4 * 10 = 40, so jour[0]
  // is place 40 and jour[9] is place 49, the cell filled above.
  uint32_t* cible = jour;
  copie.CopierSemaineJourDeLZYV(52, 4, 10, cible);
  EXPECT_EQ(jour[9], 0x40000007u);
  EXPECT_EQ(jour[0], 0u);
  // There is nothing to compare here: the check is that the call returns without writing through
  // the null pointer.
  uint32_t* nul = nullptr;
  copie.CopierSemaineJourDeLZYV(52, 4, 10, nul);
}

TEST_F(ZyvAnnuel, CoursHorsSemaineOuSansDureeNAjoutentRien) {
  struct TCas {
    const char* Nom;
    uint32_t Place, Duree;
    bool Ajoute;
  };
  // A course is kept only if place + duration stays within 50: 45 + 5 = 50 fits, 45 + 6 = 51 does
  // not. The course that runs over is dropped whole, not cut at the last place as an availability
  // is.
  for (const TCas& c : {TCas{"fits to the last place", 45, 5, true}, TCas{"one place past the week", 45, 6, false},
                        TCas{"starts past the week", 50, 1, false}, TCas{"duration 0", 10, 0, false}}) {
    SCOPED_TRACE(c.Nom);
    // A new teacher for each case, because B keeps the courses of the earlier passes and they
    // would be counted again under a shared one.
    const uint32_t p = B.Professeur();
    B.Relation(Cours(c.Place, c.Duree), G::Professeur, p, S(1, 52));
    TZyVAnnuelRessource z(*B, false);
    // The arguments after the number are: whether linked resources are followed, the weeks, a
    // course to leave out (0 for none), extracted courses only, and a relation to leave out (0 for
    // none).
    z.AjouterRessourceNumeroDuGenre(G::Professeur, p, false, S(1, 52), 0, false, 0);
    uint32_t occupees = 0;
    for (uint32_t w = 0; w <= 52; ++w)
      for (uint32_t place = 0; place < 50; ++place) occupees += z.GetValeur(w, place) != 0;
    // 53 rows are the 52 weeks plus the summary, so the course of duration 5 fills 53 * 5 = 265
    // cells.
    EXPECT_EQ(occupees, c.Ajoute ? 53u * c.Duree : 0u);
  }
}

TEST_F(ZyvAnnuel, CollisionsDansUneSemaineEtLaLigneResume) {
  const uint32_t p = B.Professeur();
  // c1 holds places 3 and 4 up to week 10, and c2 holds place 4 from week 10, so they meet only in
  // week 10 at place 4. c3 and c4 share place 20 but never a week.
  const uint32_t c1 = Cours(3, 2, S(1, 10));
  const uint32_t c2 = Cours(4, 1, S(10, 12));
  const uint32_t c3 = Cours(20, 1, S(1, 1));
  const uint32_t c4 = Cours(20, 1, S(2, 2));
  for (uint32_t c : {c1, c2, c3, c4}) B.Relation(c, G::Professeur, p, S(1, 52));
  TZyVAnnuelRessource z(*B, false);
  z.AjouterRessourceNumeroDuGenre(G::Professeur, p, false, S(1, 52), 0, false, 0);
  EXPECT_EQ(z.GetValeur(9, 4), c1);
  EXPECT_EQ(z.GetValeur(10, 4), CaseZyvPlusieursCours);
  EXPECT_EQ(z.GetValeur(10, 3), c1);
  EXPECT_EQ(z.GetValeur(11, 4), c2);
  // One colliding week is enough to mark the summary, even though weeks 9 and 11 each have a
  // single course there.
  EXPECT_EQ(z.GetValeur(0, 4), CaseZyvPlusieursCours);
  EXPECT_EQ(z.GetValeur(0, 3), c1);
  EXPECT_EQ(z.GetValeur(1, 20), c3);
  EXPECT_EQ(z.GetValeur(2, 20), c4);
  // c3 and c4 never meet in the same week, so the summary shows no collision and has to keep one
  // of the two numbers.
  EXPECT_EQ(z.GetValeur(0, 20), c4) << "the larger number";
  EXPECT_EQ(z.NombreRessource(), 1u);
  EXPECT_EQ(z.NumeroRessource(), p);
  // Emptying a single week already resets the count of resources, while the cells of the other
  // weeks stay filled.
  z.Vider(5);
  EXPECT_EQ(z.NombreRessource(), 0u);
  EXPECT_EQ(z.GetValeur(5, 3), 0u);
  EXPECT_EQ(z.GetValeur(6, 3), c1);
}

TEST_F(ZyvAnnuel, CoursRetrouveParUneRessourceLiee) {
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe);
  const uint32_t cours = Cours(0, 1);
  B.Relation(cours, G::Classe, classe, S(1, 52));
  // The class is tied to the course all year, the part only in week 5, so week 5 is the one week
  // where the course can be reached by two paths.
  B.Relation(cours, G::PartieDivision, partie, S(5, 5));
  TZyVAnnuelRessource z(*B, false);
  z.AjouterRessourceNumeroDuGenre(G::Classe, classe, true, S(1, 52), 0, false, 0);
  EXPECT_EQ(z.GetValeur(4, 0), cours);
  // The second meeting counts as a collision although it is the same course number: the cell does
  // not recognise a course it already holds.
  EXPECT_EQ(z.GetValeur(5, 0), CaseZyvPlusieursCours) << "met again through the part";
  TZyVAnnuelRessource seule(*B, false);
  seule.AjouterRessourceNumeroDuGenre(G::Classe, classe, false, S(1, 52), 0, false, 0);
  EXPECT_EQ(seule.GetValeur(5, 0), cours);
}

TEST_F(ZyvAnnuel, ModeComptageDUneSalleDeTroisOccurrences) {
  const uint32_t salle = B.Salle(3);
  // The three ranges overlap in steps: week 1 has one course, week 3 has two (1-4 and 3-6), week 4
  // has all three, and week 6 is back to one.
  for (const TypeDomaine& semaines : {S(1, 4), S(3, 6), S(4, 4)})
    B.Relation(Cours(7, 1, semaines), G::Salle, salle, S(1, 52));
  TZyVAnnuelRessource z(*B, false);
  z.AjouterCoursDeRessourceNumeroDuGenre(G::Salle, salle, false, S(1, 52), 0, false);
  // A room with more than one occurrence switches the table to count mode. From then on GetValeur
  // gives a number of courses, not a course number, so callers must test this before reading a
  // value.
  EXPECT_TRUE(z.PourGroupeDeSalles());
  EXPECT_EQ(z.GetValeur(1, 7), 1u);
  EXPECT_EQ(z.GetValeur(3, 7), 2u);
  EXPECT_EQ(z.GetValeur(4, 7), 3u);
  EXPECT_EQ(z.GetValeur(6, 7), 1u);
  EXPECT_EQ(z.GetValeur(0, 7), 3u) << "the largest weekly count";
  // The full clear also leaves count mode, so the table can then be filled for an ordinary
  // resource.
  z.Vider(-1);
  EXPECT_FALSE(z.PourGroupeDeSalles());
}

TEST_F(ZyvAnnuel, IndicateursDesDisponibilites) {
  const uint32_t p = B.Professeur();
  // The flag bits checked below are 0x40000000 for hard unavailability, 0x20000000 for soft and
  // 0x10000000 for a wish. The ranges overlap on purpose so that some cells carry two of them.
  Dispo(A::GA_Professeur, p, D::GD_IndisponibiliteDure, S(1, 2), 0, 1);
  Dispo(A::GA_Professeur, p, D::GD_IndisponibiliteSouple, S(2, 3), 1, 2);
  Dispo(A::GA_Professeur, p, D::GD_Voeu, S(3, 3), 2, 70);  // past the week: cut at place 49
  Dispo(A::GA_Professeur, p, D::GD_Priorite1, S(1, 52), 10, 12);
  Dispo(A::GA_Professeur, p, D::GD_Priorite2, S(1, 52), 10, 12);
  Dispo(A::GA_Professeur, p, D::GD_IndisponibiliteDure, S(1, 52), 30, 29);  // no place
  const uint32_t cours = Cours(1, 1, S(2, 2));
  B.Relation(cours, G::Professeur, p, S(1, 52));
  TZyVAnnuelRessource z(*B, false);
  z.AjouterRessourceNumeroDuGenre(G::Professeur, p, false, S(1, 10), 0, false, 0);
  EXPECT_EQ(z.GetCase(1, 0), 0x40000000u);
  // In week 2 at place 1 the hard (weeks 1-2) and soft (weeks 2-3) ranges overlap: 0x40000000 |
  // 0x20000000 = 0x60000000, with the course number in the low bits beside them.
  EXPECT_EQ(z.GetCase(2, 1), 0x60000000u | cours);
  EXPECT_EQ(z.GetCase(3, 2), 0x30000000u);
  EXPECT_EQ(z.GetCase(3, 49), 0x10000000u);
  EXPECT_EQ(z.GetCase(0, 1), 0x60000000u | cours) << "the summary ORs the weeks' flags";
  EXPECT_EQ(z.GetCase(0, 2), 0x30000000u);
  for (uint32_t w = 0; w <= 52; ++w) {
    // Only the wish of week 3 (and the summary) at places 11 and 30: priorities set no bit, and the
    // unavailability of no place sets none either.
    const uint32_t attendu = w == 0 || w == 3 ? 0x10000000u : 0u;
    EXPECT_EQ(z.GetCase(w, 11), attendu) << "priorities set no bit, week " << w;
    EXPECT_EQ(z.GetCase(w, 30), attendu) << w;
  }
  // Only availabilities, on a domain that misses the unavailability of weeks 1-2.
  TZyVAnnuelRessource dispos(*B, false);
  // The soft unavailability covers weeks 2-3 and is clipped by the requested weeks: it shows in
  // week 3, while week 2 stays empty although both kinds apply there.
  dispos.AjouterDisponibilitesDeRessourceNumeroDuGenre(G::Professeur, p, false, S(3, 52), 0);
  EXPECT_EQ(dispos.GetCase(2, 1), 0u);
  EXPECT_EQ(dispos.GetCase(3, 1), 0x20000000u);
}

TEST_F(ZyvAnnuel, PartieAvecLaClasseEtSalleAvecLeGroupeRacine) {
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe);
  Dispo(A::GA_Classe, classe, D::GD_IndisponibiliteDure, S(1, 1), 5, 5);
  // Room a is in interieur, which is in racine. Each gets its unavailability at a different place
  // (8, 7 and 6), so the place that is marked tells which of the three was read.
  const uint32_t a = B.Salle(), interieur = B.Salle(2), racine = B.Salle(2);
  B.MembreDeGroupeDeSalles(interieur, a);
  B.MembreDeGroupeDeSalles(racine, interieur);
  Dispo(A::GA_Salle, racine, D::GD_IndisponibiliteSouple, S(1, 1), 6, 6);
  Dispo(A::GA_Salle, interieur, D::GD_IndisponibiliteDure, S(1, 1), 7, 7);
  Dispo(A::GA_Salle, a, D::GD_IndisponibiliteDure, S(1, 1), 8, 8);

  TZyVAnnuelRessource zPartie(*B, false);
  // The class's flags reach the part even though linked resources are not followed here.
  zPartie.AjouterDisponibilitesDeRessourceNumeroDuGenre(G::PartieDivision, partie, false, S(1, 52), 0);
  EXPECT_EQ(zPartie.GetCase(1, 5), 0x40000000u);
  const uint32_t groupe = B.Groupe();
  // The group contains the class that is closed at place 5, so an empty cell below shows that a
  // group does not take flags from its components.
  B.Composante(groupe, G::Classe, classe);
  TZyVAnnuelRessource zGroupe(*B, false);
  zGroupe.AjouterDisponibilitesDeRessourceNumeroDuGenre(G::Groupe, groupe, false, S(1, 52), 0);
  EXPECT_EQ(zGroupe.GetCase(1, 5), 0u) << "a group has none";

  TZyVAnnuelRessource zSalle(*B, false);
  zSalle.AjouterDisponibilitesDeRessourceNumeroDuGenre(G::Salle, a, false, S(1, 52), 0);
  EXPECT_EQ(zSalle.GetCase(1, 6), 0x20000000u) << "the outermost group's";
  // The outermost group's flags stand in for those of the levels below: neither the middle group's
  // place 7 nor the room's own place 8 is marked.
  EXPECT_EQ(zSalle.GetCase(1, 7), 0u);
  EXPECT_EQ(zSalle.GetCase(1, 8), 0u);
}

TEST_F(ZyvAnnuel, CoursOuRelationExclusEtCoursExtraits) {
  const uint32_t p = B.Professeur();
  const uint32_t c1 = Cours(0, 1), c2 = Cours(1, 1);
  B.Relation(c1, G::Professeur, p, S(1, 52));
  const uint32_t r2 = B.Relation(c2, G::Professeur, p, S(1, 52));
  // The record is changed in a local variable, then stored under the same number by
  // ModifierArticle. Only c2 becomes extracted, so the last case below must drop c1.
  TypeCours extrait = B->FCours->Get(c2);
  extrait.EstExtrait = true;
  B->FCours->ModifierArticle(c2, extrait);
  struct TCas {
    const char* Nom;
    uint32_t SaufCours, SaufRelation;
    bool Extraits;
    bool Avec1, Avec2;
  };
  for (const TCas& c :
       {TCas{"all", 0, 0, false, true, true}, TCas{"without course 1", c1, 0, false, false, true},
        TCas{"without relation 2", 0, r2, false, true, false}, TCas{"extracted only", 0, 0, true, false, true}}) {
    SCOPED_TRACE(c.Nom);
    TZyVAnnuelRessource z(*B, false);
    z.AjouterRessourceNumeroDuGenre(G::Professeur, p, false, S(1, 52), c.SaufCours, c.Extraits, c.SaufRelation);
    // c1 and c2 sit at different places, so each can be present or absent without a collision
    // hiding it.
    EXPECT_EQ(z.GetValeur(1, 0) == c1, c.Avec1);
    EXPECT_EQ(z.GetValeur(1, 1) == c2, c.Avec2);
  }
}

TEST_F(ZyvAnnuel, SubstitutsEtSemainesAnnulees) {
  const uint32_t p = B.Professeur();
  // Each of the four courses has its own place, 0 to 3, so a cell shows whether its kind was
  // taken, whatever happens to the others.
  const uint32_t normal = Cours(0, 1, S(1, 10));
  const uint32_t remplacement = Cours(1, 1, S(3, 3), TypeStatutCours::EnseignementRemplacement);
  const uint32_t permanence = Cours(2, 1, S(4, 4), TypeStatutCours::EnseignementPermanence);
  const uint32_t conseil = Cours(3, 1, S(4, 4), TypeStatutCours::ConseilDeClasse);
  for (uint32_t c : {normal, remplacement, permanence, conseil}) B.Relation(c, G::Professeur, p, S(1, 52));
  Annulation(normal, S(3, 4));

  // The second constructor argument is the substitutes option: it adds replacement and supervision
  // courses and takes away the cancelled weeks of the normal ones.
  TZyVAnnuelRessource avec(*B, true);
  avec.AjouterRessourceNumeroDuGenre(G::Professeur, p, false, S(1, 52), 0, false, 0);
  EXPECT_EQ(avec.GetValeur(2, 0), normal);
  EXPECT_EQ(avec.GetValeur(3, 0), 0u);
  EXPECT_EQ(avec.GetValeur(4, 0), 0u);
  EXPECT_EQ(avec.GetValeur(5, 0), normal);
  EXPECT_EQ(avec.GetValeur(3, 1), remplacement);
  EXPECT_EQ(avec.GetValeur(4, 2), permanence);
  // The class council is left out even with the option on, so the option does not simply accept
  // every status.
  EXPECT_EQ(avec.GetValeur(4, 3), 0u);

  TZyVAnnuelRessource sans(*B, false);
  sans.AjouterRessourceNumeroDuGenre(G::Professeur, p, false, S(1, 52), 0, false, 0);
  // Without the option the cancellation is ignored too: the normal course still stands in week 3,
  // and its replacement is absent.
  EXPECT_EQ(sans.GetValeur(3, 0), normal);
  EXPECT_EQ(sans.GetValeur(3, 1), 0u);
  EXPECT_EQ(sans.GetValeur(4, 2), 0u);
  // The course operations take normal teaching only, whatever the option.
  TZyVAnnuelRessource cours(*B, true);
  cours.AjouterCoursDeRessourceNumeroDuGenre(G::Professeur, p, false, S(1, 52), 0, false);
  EXPECT_EQ(cours.GetValeur(3, 1), 0u);
}

TEST_F(ZyvAnnuel, ConversionEnQuinzaine) {
  const uint32_t p = B.Professeur();
  // Hard unavailability on every week 1..8 at place 0; on weeks 1, 2, 3 only at place 1.
  Dispo(A::GA_Professeur, p, D::GD_IndisponibiliteDure, S(1, 8), 0, 0);
  Dispo(A::GA_Professeur, p, D::GD_IndisponibiliteDure, S(1, 3), 1, 1);
  // c1 and c2 share place 2 in weeks 1 and 3, two odd weeks, so they collide only once the
  // fortnight is folded. c3 runs over weeks of both parities.
  const uint32_t c1 = Cours(2, 1, S(1, 1)), c2 = Cours(2, 1, S(3, 3)), c3 = Cours(3, 1, S(2, 8));
  for (uint32_t c : {c1, c2, c3}) B.Relation(c, G::Professeur, p, S(1, 52));
  TZyVAnnuelRessource z(*B, false);
  z.AjouterRessourceNumeroDuGenre(G::Professeur, p, false, S(1, 52), 0, false, 0);

  // The arrays start with a non-zero filling, so a cell that the conversion failed to reset would
  // show up below.
  TypeZYVRessource q{TypeSimpleZYVRessource(50, 0xDEAD), TypeSimpleZYVRessource(50, 0xDEAD)};
  z.ConvertirEnZyVRessource(q, S(1, 8));
  // 0x40000000 is the hard unavailability and 0x08000000 the completeness marker, set because
  // weeks 1, 3, 5 and 7 all carry the same flag at place 0.
  EXPECT_EQ(q[0][0], 0x48000000u) << "every taken week has the same flags";
  EXPECT_EQ(q[1][0], 0x48000000u);
  EXPECT_EQ(q[0][1], 0x40000000u) << "weeks 5 and 7 have none: the marker goes";
  // Of the even weeks 2, 4, 6 and 8, only week 2 is closed at place 1: the flag is kept, but
  // without the marker.
  EXPECT_EQ(q[1][1], 0x40000000u);
  EXPECT_EQ(q[0][2], CaseZyvPlusieursCours) << "two different courses in the odd weeks";
  EXPECT_EQ(q[1][2], 0u);
  EXPECT_EQ(q[1][3], c3);
  // c3 is missing from week 1 but present in weeks 3, 5 and 7; empty weeks do not prevent the
  // value from being kept. The marker is also absent, although all weeks agree, because they agree
  // on having no flag.
  EXPECT_EQ(q[0][3], c3);
  EXPECT_EQ(q[0][49], 0u) << "zeroed first";

  // With no week to read, both arrays are still zeroed, so nothing of the previous conversion
  // remains.
  z.ConvertirEnZyVRessource(q, TypeDomaine::DomaineVide());
  for (const auto& tableau : q)
    for (uint32_t c : tableau) EXPECT_EQ(c, 0u);

  // One week: week 2 entirely closed is left out; the array is not emptied, values merge into it.
  B.Annee->SetSemainesCompletesFeriees(S(2, 2));
  TypeSimpleZYVRessource simple(50, 0);
  // No course stands at place 4, so the caller's value 77 must survive. At place 5 a flag is set
  // beforehand to show that flags, unlike values, are not kept.
  simple[4] = 77;
  simple[5] = 0x10000000;
  z.ConvertirEnSimpleZyVRessource(simple, S(1, 3));
  EXPECT_EQ(simple[4], 77u);
  EXPECT_EQ(simple[5], 0u) << "the first week's flags replace the array's";
  // Weeks 1 and 3, the two that remain, are both closed at place 1, so the marker is set here,
  // unlike in the fortnight above.
  EXPECT_EQ(simple[1], 0x48000000u);
  EXPECT_EQ(simple[2], CaseZyvPlusieursCours);
  EXPECT_EQ(simple[3], c3) << "week 3 only";
}

TEST_F(ZyvAnnuel, ConversionEnModeComptage) {
  const uint32_t salle = B.Salle(3);
  // One course in week 1 and two in week 3, all at place 0: the odd weeks hold counts of 1 and 2.
  B.Relation(Cours(0, 1, S(1, 1)), G::Salle, salle, S(1, 52));
  B.Relation(Cours(0, 1, S(3, 3)), G::Salle, salle, S(1, 52));
  B.Relation(Cours(0, 1, S(3, 3)), G::Salle, salle, S(1, 52));
  TZyVAnnuelRessource z(*B, false);
  z.AjouterRessourceNumeroDuGenre(G::Salle, salle, false, S(1, 52), 0, false, 0);
  TypeZYVRessource q{TypeSimpleZYVRessource(50), TypeSimpleZYVRessource(50)};
  z.ConvertirEnZyVRessource(q, S(1, 4));
  // Counts are not added from week to week: 1 and 2 give 2, not 3, and two weeks with different
  // counts do not become a collision.
  EXPECT_EQ(q[0][0], 2u) << "the largest count of the fortnight's weeks";
  EXPECT_EQ(q[1][0], 0u);
}

TEST_F(ZyvAnnuel, PositionsRemisesEnPlace) {
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe);
  const uint32_t autreClasse = B.Classe();
  Dispo(A::GA_Classe, classe, D::GD_Voeu, S(1, 52), 0, 0);
  const uint32_t c1 = Cours(0, 1), c2 = Cours(1, 1);
  B.Relation(c1, G::PartieDivision, partie, S(1, 52));
  const uint32_t r2 = B.Relation(c2, G::Classe, classe, S(1, 52));
  // Each table is left on a chosen article before the call. Filling the timetable reads these
  // tables, so the checks at the end fail if a caller's current article is not restored.
  B->FCours->AccederParNumero(c2);
  B->FRelationCoursRessource->AccederParNumero(r2);
  B->FClasse->AccederParNumero(autreClasse);
  B->FPartieDeClasse->AccederParNumero(partie);
  TZyVAnnuelRessource z(*B, false);
  z.AjouterRessourceNumeroDuGenre(G::PartieDivision, partie, true, S(1, 52), 0, false, 0);
  EXPECT_EQ(z.GetValeur(1, 0), c1);
  // c2 is tied to the class alone, so it can appear only because linked resources are followed
  // from the part.
  EXPECT_EQ(z.GetValeur(1, 1), c2) << "the part brings its class";
  EXPECT_EQ(z.GetIndicateurs(1, 0), CaseZyvVoeu);
  EXPECT_EQ(B->FCours->NumArticleCourant(), c2);
  EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), r2);
  EXPECT_EQ(B->FClasse->NumArticleCourant(), autreClasse);
  EXPECT_EQ(B->FPartieDeClasse->NumArticleCourant(), partie);
  // The current article's form.
  TZyVAnnuelRessource courant(*B, false);
  // This form takes no number: it reads the class table's current article, so its result depends
  // on the position set above and restored by the previous call.
  courant.AjouterCoursDeRessourceCouranteDuGenre(G::Classe, false, S(1, 52), 0);
  EXPECT_EQ(courant.GetValeur(1, 1), 0u) << "the current class is the other one";
  EXPECT_EQ(courant.NumeroRessource(), autreClasse);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
