// Two-week timetables over a Monday-to-Friday grid of ten places a day (odd weeks the first fortnight
// week, even weeks the second): sizing and emptying; the cell composers; merges in both modes; a
// resource's pair from its courses by week kind (SemaineA, SemaineB, SemaineAB, SemaineQ), a teacher of
// two occurrences counting, courses past the week or of a father left out, a course cancelled on the
// whole domain left out with the substitutes option; availabilities with the completeness markers per
// fortnight week; a class with its parts and a room group with its rooms; the cleaning of flags; the
// marks of a course's availabilities over a series (week choice, a child read through its father);
// whether an availability covers a place, soft ones with and without; raw blocks; the colours with and
// without the accessibility mode.
#include "engine/domain/zyv_quinzaine.h"

#include <gtest/gtest.h>

#include "app/application_serveur_graphique.h"
#include "core/extensions.h"
#include "engine/domain/parcours_articles.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using D = TypeGenreDisponibilite;
using A = TypeGenreArticleDispo;
using P = TypeGenrePeriode;

// Checks fortnight timetables held as two arrays of 32-bit cells, index 0 for odd weeks and index
// 1 for even ones. The low 24 bits of a cell carry a course number or a count, and the bits above
// them carry availability flags. The tests on resources fill a base through the fixture's helpers,
// build the pair from it and compare single cells with fixed words. The composer, merge and raw
// block tests work on plain values with no base, while the colour test depends on a global
// dictionary that it empties before and after.
TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// GoogleTest creates a new fixture for each test, so records and numbers never carry over. The
// constructor alternates the weeks before any course is placed, and the week A and week B
// expectations rest on that.
class ZyvQuinzaine : public ::testing::Test {
 protected:
  ZyvQuinzaine() { B.AlternerSemaines(); }

  uint32_t Cours(uint32_t APlace, uint32_t ADuree, P APeriode = P::SemaineAB, const TypeDomaine& ASemaines = S(1, 52),
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    return B.CoursPose(APlace, ADuree, ASemaines, AStatut, APeriode);
  }
  // Both place bounds are inclusive: 0 to 0 covers one place, and 10 to 12 covers 11 but not 13.
  uint32_t Dispo(A AGenre, uint32_t ANumero, D AGenreDispo, const TypeDomaine& ASemaines, uint32_t ADebut,
                 uint32_t AFin) {
    return B.DisponibiliteSurPlaces(AGenre, ANumero, AGenreDispo, ASemaines, ADebut, AFin);
  }
  // The pair starts empty and gets its size from the build itself. The two options come in another
  // order here than in the call below, so take care when adding an argument.
  TypeZYVRessource Construire(G AGenre, uint32_t ANumero, const TypeDomaine& ADomaine = S(1, 52),
                              bool AAvecGroupesEtLies = false, bool APourSubstituts = false) {
    TypeZYVRessource zyv;
    ConstruireZYVRessourceNumero(*B, AGenre, ANumero, AAvecGroupesEtLies, zyv, APourSubstituts, ADomaine);
    return zyv;
  }

  TBaseZyvEssai B;
};

TEST(CasesZyv, ComposerEtDecomposer) {
  EXPECT_EQ(ComposerCaseZYV(0x40000000, 12), 0x4000000Cu);
  uint32_t valeur = 0, indicateurs = 0;
  // 0xC1FFFFFF splits into the value 0x00FFFFFF and the top byte 0xC1. Dropping bit 31 from that
  // byte leaves 0x41, hence the flags 0x41000000.
  DecomposerValeurCaseAnnuelle(0xC1FFFFFF, valeur, indicateurs);
  EXPECT_EQ(valeur, 0x00FFFFFFu);
  EXPECT_EQ(indicateurs, 0x41000000u) << "bit 31 is no flag";
  // The wish is the bit 0x10000000, added to the flags given: 0x20000000 + 0x10000000 + 5 makes
  // 0x30000005.
  EXPECT_EQ(ComposerCaseZYVAvecVoeu(5, true, 0x20000000), 0x30000005u);
  EXPECT_EQ(ComposerCaseZYVAvecVoeu(5, false, 0), 5u);
  bool voeu = false;
  // The result tells whether the wish bit is set. The flags come back with that bit still in them,
  // 0x30000000 and not 0x20000000.
  EXPECT_TRUE(DecomposerCaseZYVAvecVoeu(0x30000005, indicateurs, voeu, valeur));
  EXPECT_EQ(indicateurs, 0x30000000u);
  EXPECT_EQ(valeur, 5u);
  EXPECT_FALSE(DecomposerCaseZYVAvecVoeu(0x20000005, indicateurs, voeu, valeur));
}

TEST(CasesZyv, Fusion) {
  TypeZYVRessource source{TypeSimpleZYVRessource{0, 7, 7, 0x40000003}, TypeSimpleZYVRessource{2, 0, 0, 0}};
  // The second week has three places against four in the source, so the merge must stop at the
  // shorter length and leave the target's size as it is.
  TypeZYVRessource cible{TypeSimpleZYVRessource{9, 0, 8, 0x20000003}, TypeSimpleZYVRessource{3, 0, 0}};
  // The copy is taken before the first merge because merging writes into its target. Both modes
  // thus start from the same cells.
  TypeZYVRessource comptage = cible;
  FusionnerZYVRessource(false, source, cible);
  // Without counting, an empty cell takes the other's course (0 and 9 give 9), two different
  // courses 7 and 8 become the several-courses marker, and equal values stay. Flags are united
  // apart from the value: 0x40000003 with 0x20000003 gives 0x60000003.
  EXPECT_EQ(cible[0], (TypeSimpleZYVRessource{9, 7, CaseZyvPlusieursCours, 0x60000003}));
  EXPECT_EQ(cible[1], (TypeSimpleZYVRessource{CaseZyvPlusieursCours, 0, 0})) << "over the places both hold";
  FusionnerZYVRessource(true, source, comptage);
  // When counting, values add up while flags are still united: 7 + 8 = 15, and 3 + 3 = 6 under
  // 0x60000000.
  EXPECT_EQ(comptage[0], (TypeSimpleZYVRessource{9, 7, 15, 0x60000006}));
  EXPECT_EQ(comptage[1][0], 5u);
}

TEST_F(ZyvQuinzaine, CoursSelonLeGenreDeSemaine) {
  const uint32_t p = B.Professeur();
  struct TCas {
    P Periode;
    uint32_t Place;
    bool Dans0, Dans1;
  };
  const TCas cas[] = {{P::SemaineA, 0, true, false},
                      {P::SemaineB, 1, false, true},
                      {P::SemaineAB, 2, true, true},
                      {P::SemaineQ, 3, true, true}};
  uint32_t numeros[4];
  for (size_t i = 0; i < 4; ++i) {
    numeros[i] = Cours(cas[i].Place, 1, cas[i].Periode);
    B.Relation(numeros[i], G::Professeur, p, S(1, 52));
  }
  // This course would take places 49 and 50, but the last place is 49. It is dropped whole and not
  // cut, so place 49 stays empty, unlike an availability, which is cut at the end of the week.
  B.Relation(Cours(49, 2), G::Professeur, p, S(1, 52));  // past the week
  const uint32_t pere = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  TypeCours recordPere = B->FCours->Get(pere);
  // The father gets a real place and duration, so that only its kinship can explain why place 10
  // stays empty.
  recordPere.Place = 10;
  recordPere.Duree = 1;
  B->FCours->ModifierArticle(pere, recordPere);
  B.Relation(pere, G::Professeur, p, S(1, 52));
  const TypeZYVRessource zyv = Construire(G::Professeur, p);
  // Five days of ten places give 50 cells in each week.
  ASSERT_EQ(zyv[0].size(), 50u);
  ASSERT_EQ(zyv[1].size(), 50u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(zyv[0][cas[i].Place], cas[i].Dans0 ? numeros[i] : 0u);
    EXPECT_EQ(zyv[1][cas[i].Place], cas[i].Dans1 ? numeros[i] : 0u);
  }
  EXPECT_EQ(zyv[0][49], 0u);
  EXPECT_EQ(zyv[0][10], 0u) << "a father occupies no place";
}

TEST_F(ZyvQuinzaine, ProfesseurDeDeuxOccurrencesCompte) {
  // With two occurrences a cell holds the number of courses and not a course number, so two
  // courses at place 4 give 2 in both weeks.
  const uint32_t p = B.Professeur(2);
  B.Relation(Cours(4, 1), G::Professeur, p, S(1, 52));
  B.Relation(Cours(4, 1), G::Professeur, p, S(1, 52));
  const TypeZYVRessource zyv = Construire(G::Professeur, p);
  EXPECT_EQ(zyv[0][4], 2u);
  EXPECT_EQ(zyv[1][4], 2u);
  const uint32_t simple = B.Professeur();
  const uint32_t c1 = Cours(5, 1), c2 = Cours(5, 1);
  B.Relation(c1, G::Professeur, simple, S(1, 52));
  B.Relation(c2, G::Professeur, simple, S(1, 52));
  // Within a single resource of one occurrence, a second course overwrites the first. The
  // several-courses marker comes from merging pairs, as with a class and its part.
  EXPECT_EQ(Construire(G::Professeur, simple)[0][5], c2) << "the last course written wins";
}

TEST_F(ZyvQuinzaine, ClasseAvecSesPartiesEtGroupeDeSalles) {
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe);
  // The part's course runs in week B only, so the first week keeps the class's course number and
  // just the second has two courses to merge.
  const uint32_t c1 = Cours(0, 1), c2 = Cours(0, 1, P::SemaineB);
  B.Relation(c1, G::Classe, classe, S(1, 52));
  B.Relation(c2, G::PartieDivision, partie, S(1, 52));
  const TypeZYVRessource zyv = Construire(G::Classe, classe);
  EXPECT_EQ(zyv[0][0], c1);
  EXPECT_EQ(zyv[1][0], CaseZyvPlusieursCours) << "the part's course meets the class's when merged";

  // The group has two occurrences, so its cells count: one course in each member room at place 8
  // adds up to 2.
  const uint32_t a = B.Salle(), b = B.Salle(), groupe = B.Salle(2);
  B.MembreDeGroupeDeSalles(groupe, a);
  B.MembreDeGroupeDeSalles(groupe, b);
  B.Relation(Cours(8, 1), G::Salle, a, S(1, 52));
  B.Relation(Cours(8, 1), G::Salle, b, S(1, 52));
  EXPECT_EQ(Construire(G::Salle, groupe)[0][8], 2u) << "every room of the group counts";
}

TEST_F(ZyvQuinzaine, AnnuleSurToutLeDomaineAvecSubstituts) {
  const uint32_t p = B.Professeur();
  // Both courses run all year, and the build below looks at weeks 1 to 10. The first is cancelled
  // on all ten of them and goes, the second on week 2 alone and stays.
  const uint32_t annule = Cours(0, 1), partiel = Cours(1, 1);
  B.Relation(annule, G::Professeur, p, S(1, 52));
  B.Relation(partiel, G::Professeur, p, S(1, 52));
  // The replacement course shows only with the substitutes option. One week, the third, is enough
  // to fill its cell of the odd week.
  const uint32_t remplacement = Cours(2, 1, P::SemaineAB, S(3, 3), TypeStatutCours::EnseignementRemplacement);
  B.Relation(remplacement, G::Professeur, p, S(1, 52));
  for (const auto& [cours, semaines] : {std::pair{annule, S(1, 10)}, std::pair{partiel, S(2, 2)}}) {
    TypeAnnulationCours a;
    B->FAnnulationCours->InitialiserArticle(a);
    // Each record takes the next identifier, so the two cancellations never share one.
    a.Ident = ++B.FIdent;
    a.NumeroCours = cours;
    a.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaManuelle;
    a.DomaineAnnulation = semaines;
    B->FAnnulationCours->CreerArticle(a);
  }
  const TypeZYVRessource avec = Construire(G::Professeur, p, S(1, 10), false, true);
  EXPECT_EQ(avec[0][0], 0u);
  EXPECT_EQ(avec[0][1], partiel) << "cancelled on one week of the domain only";
  EXPECT_EQ(avec[0][2], remplacement);
  const TypeZYVRessource sans = Construire(G::Professeur, p, S(1, 10));
  EXPECT_EQ(sans[0][0], annule);
  EXPECT_EQ(sans[0][2], 0u);
}

TEST_F(ZyvQuinzaine, DisponibilitesEtMarqueursDeCompletude) {
  const uint32_t p = B.Professeur();
  // Domain weeks 1..8: odd 1, 3, 5, 7; even 2, 4, 6, 8.
  Dispo(A::GA_Professeur, p, D::GD_IndisponibiliteDure, S(1, 8), 0, 0);  // both complete
  TypeDomaine impaires;
  // All four odd weeks of the domain are covered but only week 4 of the even ones, so completeness
  // differs between the two halves of the pair.
  for (int w : {1, 3, 5, 7, 4}) impaires.Inclure(w);
  Dispo(A::GA_Professeur, p, D::GD_IndisponibiliteSouple, impaires, 1, 1);  // odd complete, even partial
  Dispo(A::GA_Professeur, p, D::GD_Voeu, S(2, 2), 2, 2);                    // even partial only
  Dispo(A::GA_Professeur, p, D::GD_Priorite1, S(1, 52), 3, 3);
  Dispo(A::GA_Professeur, p, D::GD_Priorite2, S(3, 3), 4, 60);
  const TypeZYVRessource zyv = Construire(G::Professeur, p, S(1, 8));
  // The hard flag 0x40000000 joins the completeness marker 0x08000000, as all four weeks of each
  // half are covered. The soft flag 0x20000000 below gets the marker in the odd half only:
  // 0x28000000 against 0x20000000.
  EXPECT_EQ(zyv[0][0], 0x48000000u);
  EXPECT_EQ(zyv[1][0], 0x48000000u);
  EXPECT_EQ(zyv[0][1], 0x28000000u);
  EXPECT_EQ(zyv[1][1], 0x20000000u);
  EXPECT_EQ(zyv[0][2], 0u);
  EXPECT_EQ(zyv[1][2], 0x10000000u);
  // Priorities do not use the 0x08000000 marker. One covering every week gives 0x05000000 in both
  // halves, and one on week 3 alone gives 0x02000000 in the odd half.
  EXPECT_EQ(zyv[0][3], 0x05000000u);
  EXPECT_EQ(zyv[1][3], 0x05000000u);
  EXPECT_EQ(zyv[0][4], 0x02000000u);
  EXPECT_EQ(zyv[0][49], 0x02000000u) << "cut at the last place";
  EXPECT_EQ(zyv[1][4], 0u);
  // A group has no availabilities of its own.
  const uint32_t groupe = B.Groupe();
  const uint32_t classe = B.Classe();
  B.Composante(groupe, G::Classe, classe);
  Dispo(A::GA_Classe, classe, D::GD_IndisponibiliteDure, S(1, 52), 0, 0);
  EXPECT_EQ(Construire(G::Groupe, groupe)[0][0], 0u);
  EXPECT_EQ(Construire(G::Groupe, groupe, S(1, 52), true)[0][0], 0x48000000u) << "with its linked class";
}

TEST_F(ZyvQuinzaine, NettoyerIndicateurs) {
  TypeZYVRessource zyv{TypeSimpleZYVRessource{0x7FFFFFFF, 0x18000005, 0x47000000, 0x67000000},
                       TypeSimpleZYVRessource{0x02000000}};
  NettoyerIndicateursZYVRessource(zyv);
  // The three cells set to 0 each hold at least one of the bits 0x20000000, 0x10000000 and
  // 0x08000000, and the kept cells hold none. A cleared cell loses its value too: 0x18000005
  // becomes 0, not 5.
  EXPECT_EQ(zyv[0], (TypeSimpleZYVRessource{0, 0, 0x47000000, 0}));
  EXPECT_EQ(zyv[1][0], 0x02000000u);
}

TEST_F(ZyvQuinzaine, MarquerDisponibilitesDesCours) {
  const uint32_t c1 = Cours(0, 1);
  TypeCours record = B->FCours->Get(c1);
  // Choosing S1 alone excludes the second week, which adds 0x01000000 to its cells during marking.
  record.ChoixSemaine = {TypeSemaineFrequence::S1};
  B->FCours->ModifierArticle(c1, record);
  Dispo(A::GA_Cours, c1, D::GD_Voeu, S(1, 52), 0, 0);
  Dispo(A::GA_Cours, c1, D::GD_IndisponibiliteSouple, S(1, 52), 1, 1);
  Dispo(A::GA_Cours, c1, D::GD_IndisponibiliteDure, S(1, 52), 2, 2);
  Dispo(A::GA_Cours, c1, D::GD_Priorite1, S(1, 52), 3, 3);
  const uint32_t pere = Cours(0, 1);
  // The child has no availabilities of its own, so whatever it marks below is read from its
  // father.
  const uint32_t fils = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  Dispo(A::GA_Cours, pere, D::GD_IndisponibiliteDure, S(1, 52), 2, 2);
  Dispo(A::GA_Cours, pere, D::GD_Voeu, S(1, 52), 5, 5);

  TypeZYVRessource zyv;
  DimensionnerJourneesSimples(*B, zyv);
  // Marking works on the table's current course, so the course must be selected just before each
  // call.
  B->FCours->AccederParNumero(c1);
  MarquerDisponibilitesDuCoursCourant(*B, zyv, S(1, 52), true);
  // The flags differ here from those of a resource's pair: a wish is 0x20000000, a soft
  // unavailability 0x02000000, a hard one 0x40000000. The first course of a series also sets
  // 0x04000000 everywhere, which gives 0x24000000 for the wish.
  EXPECT_EQ(zyv[0][0], 0x24000000u);
  EXPECT_EQ(zyv[0][1], 0x06000000u);
  EXPECT_EQ(zyv[0][2], 0x44000000u);
  EXPECT_EQ(zyv[0][3], 0x04000000u) << "priorities mark nothing";
  EXPECT_EQ(zyv[1][3], 0x05000000u) << "S1 only: the second week is excluded";
  EXPECT_EQ(zyv[1][0], 0x25000000u);

  B->FCours->AccederParNumero(fils);
  // Passing false continues the series on the same pair, so cells are compared with what the first
  // course left. The mark 0x04000000 survives only where both courses agree.
  MarquerDisponibilitesDuCoursCourant(*B, zyv, S(1, 52), false);
  // Reading through the father must leave the child as the current course, or a caller walking the
  // table would lose its position.
  EXPECT_EQ(B->FCours->NumArticleCourant(), fils);
  EXPECT_EQ(zyv[0][2], 0x44000000u) << "the same hard unavailability through the father";
  EXPECT_EQ(zyv[0][0], 0x20000000u) << "differs: the series mark goes, the flags join";
  // The first course had nothing here and the father has a wish, so the mark goes and the wish
  // flag joins: 0x04000000 becomes 0x20000000. At place 7 neither has anything, and the mark
  // stays.
  EXPECT_EQ(zyv[0][5], 0x20000000u);
  EXPECT_EQ(zyv[0][7], 0x04000000u);
  EXPECT_EQ(zyv[1][3], 0x04000000u) << "the week exclusion is cleared first";
}

TEST_F(ZyvQuinzaine, PlaceIndisponible) {
  const uint32_t p = B.Professeur();
  Dispo(A::GA_Professeur, p, D::GD_IndisponibiliteSouple, S(1, 4), 10, 12);
  Dispo(A::GA_Professeur, p, D::GD_IndisponibiliteDure, S(5, 5), 20, 20);
  Dispo(A::GA_Professeur, p, D::GD_Voeu, S(1, 52), 30, 30);
  Dispo(A::GA_Professeur, p, D::GD_Priorite2, S(1, 52), 40, 40);
  struct TCas {
    const char* Nom;
    TypeDomaine Domaine;
    bool AvecSouples;
    uint32_t Place;
    bool Attendu;
  };
  for (const TCas& c :
       {TCas{"soft, with soft", S(1, 52), true, 11, true}, TCas{"soft, without soft", S(1, 52), false, 11, false},
        TCas{"soft off the domain", S(10, 52), true, 11, false}, TCas{"hard", S(1, 52), false, 20, true},
        TCas{"hard off the domain", S(1, 4), false, 20, false}, TCas{"wish never", S(1, 52), true, 30, false},
        TCas{"priority", S(1, 52), false, 40, true}, TCas{"free place", S(1, 52), true, 13, false}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(PlaceIndisponiblePourRessource(*B, G::Professeur, p, c.Domaine, c.AvecSouples, c.Place), c.Attendu);
  }
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe);
  Dispo(A::GA_Classe, classe, D::GD_IndisponibiliteDure, S(1, 52), 0, 0);
  // The part has no unavailability of its own, so the answer comes from its class.
  EXPECT_TRUE(PlaceIndisponiblePourRessource(*B, G::PartieDivision, partie, S(1, 52), false, 0));
}

TEST(BlocsZyv, AllocationsEtParties) {
  TypeZYVRessourceBrut paire{};
  AllouerPaireBlocsZYV(paire, 4);
  ASSERT_NE(paire[0], nullptr);
  paire[0][2] = 9;
  paire[0][3] = 9;
  // The arguments are the first cell and the number of cells: from 2, one cell is cleared, and
  // cell 3 must keep its 9.
  ViderPartieBlocZYV(paire[0], 2, 1);
  EXPECT_EQ(paire[0][2], 0u);
  EXPECT_EQ(paire[0][3], 9u);
  ViderPartieBlocZYV(nullptr, 0, 4);
  LibererPaireBlocsZYV(paire);
  // Releasing also sets the pointer to null, which lets the second release below find nothing to
  // free.
  EXPECT_EQ(paire[0], nullptr);
  LibererZYVRessource(paire);  // nil blocks left alone
}

TEST(CouleursZyv, ModeAccessibilite) {
  // The dictionary is shared by the whole process, so options left by another test would change
  // the colours read here.
  TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsCouleurs::IID);
  struct TCas {
    const char* Nom;
    uint32_t (*Couleur)();
    uint32_t Normale, Accessible;
  };
  const TCas cas[] = {{"CouleurIndisponibilite", &CouleurIndisponibilite, 255, 153},
                      {"CouleurVoeu", &CouleurVoeu, 0x8000, 0xCC00},
                      {"CouleurIndisponibiliteSouple", &CouleurIndisponibiliteSouple, 0xBFFF, 0xCCFF},
                      {"CouleurIndisponibiliteGrille", &CouleurIndisponibiliteGrille, 255, 153},
                      {"CouleurVoeuGrille", &CouleurVoeuGrille, 0xFF00, 0xCC00},
                      {"CouleurIndisponibiliteSoupleGrille", &CouleurIndisponibiliteSoupleGrille, 0xFFFF, 0xCCFF}};
  EXPECT_FALSE(ModeAccessibiliteCouleurs()) << "no colour options registered";
  for (const TCas& c : cas) EXPECT_EQ(c.Couleur(), c.Normale) << c.Nom;
  IPtr<IOptionsCouleurs> options(Creer<TOptionsCouleurs>(true));
  TSingletonDictionnaireExtensions::AjouterExtension(IOptionsCouleurs::IID, options.get());
  // Registering the options is not enough to change a colour. The accessible values appear only
  // once the mode is switched on.
  for (const TCas& c : cas) EXPECT_EQ(c.Couleur(), c.Normale) << c.Nom;
  options->SetAccessibilite(true);
  for (const TCas& c : cas) EXPECT_EQ(c.Couleur(), c.Accessible) << c.Nom;
  options->SetAccessibilite(false);
  TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsCouleurs::IID);
  EXPECT_FALSE(ModeAccessibiliteCouleurs());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
