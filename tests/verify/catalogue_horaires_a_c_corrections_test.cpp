// The own tests and corrections of the timetable tables' checks from the cancellations to the subject constraints: the
// weeks and the cause of a cancellation, the courses that can be cancelled, a cause no longer valid deleted through the
// direct service; a class's calendar and name; the mirror of a subject constraint, the all-classes constraint made
// once, the hours and imposed successions mended and then deleted; the single checks, and the load's steps that run
// them under the versions that ask for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/params/parametres_grille.h"
#include "model/params/requetes_contraintes.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "verify/catalogue_horaires_a_c.h"
#include "verify/catalogue_verifications.h"
#include "verify/support/article_casse_essai.h"
#include "verify/support/base_horaires_essai.h"
#include "verify/support/chargement_version_essai.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace NV_FICHIER {

using L = std::vector<std::string>;
using I = TypeIncompatibiliteMatiereClasse;

// Fixture of the tests below: a timetable base with one teacher and one absence reason, plus
// makers that fill a row's fields and return its number. The makers check nothing, so a test can
// store a faulty row on purpose. Prof belongs to no course until a test links it with
// Base.Relation.
struct CorrectionsHorairesAC : test::BaseHorairesEssai {
  uint32_t Prof = F.Creer("TXiProfesseur");
  uint32_t Motif = F.Creer("TXiMotifAbsenceRessource");

  // With its defaults this gives a placed simple course of normal teaching on weeks 1 to 20, which
  // a cancellation on weeks 3 to 5 may cite. Both domains get the same weeks, so a test varies one
  // set only.
  uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeEtatCours AEtat = TypeEtatCours::Pose, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                 const TypeDomaine& ASemaines = Semaines(1, 20)) {
    return Article(*B().FCours, [&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.Etat = AEtat;
      c.Parente = AParente;
      c.DomaineCours = ASemaines;
      c.DomainePotentiel = ASemaines;
    });
  }
  // An absence that runs to 0xFFFFFF, a far end that a test needing a bounded absence must
  // replace. The start is incremented before use, so the absences of one test start at places 1,
  // 2, 3 and no two share a start.
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource) {
    return Article(*B().FAbsenceRessource, [&](TypeAbsenceRessource& a) {
      a.NumeroMotif = Motif;
      a.GenreRessource = AGenre;
      a.NumeroRessource = ARessource;
      a.PlaceDebut = ++FDebut;
      a.PlaceFin = 0xFFFFFF;
    });
  }
  // ACause is an absence's number when the kind is gcaAbsence; the manual cancellations here pass
  // 0. ACours may be a number that matches no course, and ASemaines may lie outside the course's
  // weeks.
  uint32_t Annulation(uint32_t ACours, TypeGenreCauseAnnulation AGenre, uint32_t ACause, const TypeDomaine& ASemaines) {
    return Article(*B().FAnnulationCours, [&](TypeAnnulationCours& a) {
      a.NumeroCours = ACours;
      a.GenreCauseAnnulation = AGenre;
      a.NumeroCauseAnnulation = ACause;
      a.DomaineAnnulation = ASemaines;
    });
  }
  uint32_t Matiere() { return F.Creer("TXiMatiere"); }
  // Class 0 stands for the all-classes constraint. The order of the two subjects matters: the
  // mirror of (AM1, AM2) is a separate row with (AM2, AM1). Hours and succession default to none,
  // the values that kinds using neither must keep.
  uint32_t Contrainte(uint32_t AClasse, uint32_t AM1, uint32_t AM2, I AIncompatibilite, uint32_t AMaxHeures = 0,
                      TypeGenreSuccessionImposee ASuccession = TypeGenreSuccessionImposee::gsiAucune) {
    return Article(*B().FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& c) {
      c.NumeroClasse = AClasse;
      c.NumeroMatiere1 = AM1;
      c.NumeroMatiere2 = AM2;
      c.Incompatibilite = AIncompatibilite;
      c.MaxHeures = AMaxHeures;
      c.GenreSuccessionImposee = ASuccession;
    });
  }
  // Last start place given to an absence. It is back to 0 for each test, because a new fixture
  // object is built for each one.
  uint32_t FDebut = 0;
};

// --- cancellations ---

TEST_F(CorrectionsHorairesAC, DomaineDAnnulationNonVideEtAttendu) {
  // Weeks 1 to 52 compared: a bit outside them never makes two domains differ.
  const TypeDomaine horsSemaines = TypeDomaine::DepuisValeur(1u);
  // Weeks 2 to 4 lie within the course's weeks 1 to 20; the extra lowest bit is no week, so this
  // row must be neither reported nor deleted.
  const uint32_t bonne = Annulation(Cours(), TypeGenreCauseAnnulation::gcaManuelle, 0,
                                    TypeDomaine::DepuisValeur(Semaines(2, 4).Valeur() | 1u));
  const uint32_t vide = Annulation(Cours(), TypeGenreCauseAnnulation::gcaManuelle, 0, TypeDomaine::DepuisValeur(0));
  const uint32_t seulementHors = Annulation(Cours(), TypeGenreCauseAnnulation::gcaManuelle, 0, horsSemaines);
  // The course holds weeks 18 to 20 of the 18 to 22 asked for, so the stored domain differs from
  // the expected one. The correction deletes the row; it does not shorten it to 18 to 20.
  const uint32_t horsCours = Annulation(Cours(), TypeGenreCauseAnnulation::gcaManuelle, 0, Semaines(18, 22));
  (void)bonne;
  // The report gives the field's name without a row number, so this run proves only that two of
  // the four rows fail. The run with correction tells which ones.
  EXPECT_EQ(Tous<TVerificateurDomaineDAnnulation>(B().FAnnulationCours, Sans),
            (L{"DomaineAnnulation", "DomaineAnnulation"}));
  // The expected weeks of a course's weeks 1 to 20: a domain of weeks outside 1 to 52 only (no bit of a week) is not
  // empty in whole but expected empty: equal.
  (void)seulementHors;
  // Each deletion follows its own report before the next row is handled, so the lines come in
  // pairs, in the order the rows were created.
  EXPECT_EQ(Tous<TVerificateurDomaineDAnnulation>(B().FAnnulationCours, Avec),
            (L{"DomaineAnnulation", Std(MsgSuppressionArticleEffectuee, "TXiAnnulationCours", vide),
               "DomaineAnnulation", Std(MsgSuppressionArticleEffectuee, "TXiAnnulationCours", horsCours)}));
  EXPECT_TRUE(B().FAnnulationCours->Existe(bonne));
  EXPECT_TRUE(B().FAnnulationCours->Existe(seulementHors));
}

TEST_F(CorrectionsHorairesAC, ReferencementsCritiques) {
  const uint32_t cours = Cours();
  // A temporary cancellation must not stay in the base, so this row is refused for its kind alone,
  // although its course and weeks are correct.
  const uint32_t temporaire = Annulation(cours, TypeGenreCauseAnnulation::gcaTemporaire, 0, Semaines(2, 3));
  // The kind asks for an absence but the cause is 0, which makes the reference faulty. The manual
  // row below also has cause 0 and is accepted, so the kind decides whether the cause is looked
  // at.
  const uint32_t sansAbsence = Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, 0, Semaines(2, 3));
  const uint32_t manuelle = Annulation(cours, TypeGenreCauseAnnulation::gcaManuelle, 0, Semaines(4, 5));
  // 0x00FFFFF0 is a row number that no course of the test has.
  const uint32_t sansCours = Annulation(0x00FFFFF0, TypeGenreCauseAnnulation::gcaManuelle, 0, Semaines(2, 3));
  (void)temporaire;
  (void)sansAbsence;
  (void)sansCours;
  // One line for each faulty row, in order of creation, each naming a different fault; the manual
  // cancellation adds none.
  EXPECT_EQ(
      Tous<TVerificateurReferencementCritiqueDAnnulation>(B().FAnnulationCours, Sans),
      (L{"Annulation temporaire restée dans la base", "Numero absence (dans NumeroCauseAnnulation)", "NumeroCours"}));
  // The lines are ignored here: what counts is that the manual cancellation is the one row left.
  Tous<TVerificateurReferencementCritiqueDAnnulation>(B().FAnnulationCours, Avec);
  EXPECT_EQ(B().FAnnulationCours->NumerosArticles(), (TCardinalDynArray{manuelle}));
}

// A course can be cancelled when normal, imposed or placed, not a parent, and holding every week.
TEST_F(CorrectionsHorairesAC, CoursAnnulableParStatutEtatParenteEtSemaines) {
  using S = TypeStatutCours;
  using E = TypeEtatCours;
  using P = TypeParenteCours;
  // One course state with the weeks to cancel and the answer expected. The member Semaines hides
  // the fixture's function of that name inside this struct only; the test body can still call the
  // function.
  struct Cas {
    S Statut;
    E Etat;
    P Parente;
    TypeDomaine Semaines;
    bool Annulable;
  };
  // The second domain overruns the course by week 21 alone: one week that the course lacks is
  // enough to refuse the cancellation, even though weeks 19 and 20 are held.
  const TypeDomaine dedans = Semaines(3, 5), debord = Semaines(19, 21);
  // Each refused case differs from the first, accepted one in a single field, so a wrong answer
  // points to the rule that broke.
  const std::vector<Cas> cas = {
      {S::EnseignementNormal, E::Pose, P::CoursSimple, dedans, true},
      {S::EnseignementNormal, E::Impose, P::CoursFils, dedans, true},
      {S::EnseignementNormal, E::APoser, P::CoursSimple, dedans, false},
      {S::EnseignementNormal, E::EnEchec, P::CoursSimple, dedans, false},
      {S::EnseignementNormal, E::Pose, P::CoursPere, dedans, false},
      {S::ConseilDeClasse, E::Pose, P::CoursSimple, dedans, false},
      {S::EnseignementRemplacement, E::Pose, P::CoursSimple, dedans, false},
      {S::EnseignementNormal, E::Pose, P::CoursSimple, debord, false},
      // A bit outside weeks 1 to 52 is no week.
      {S::EnseignementNormal, E::Pose, P::CoursSimple, TypeDomaine::DepuisValeur(dedans.Valeur() | 1u), true},
  };
  std::vector<uint32_t> refusees;
  for (const Cas& c : cas) {
    // This course is never added to the table; it serves the direct call of the rule. The same
    // case is then stored as a real course and cancellation, so that the verifier is tried on it
    // too.
    TypeCours cours;
    B().FCours->InitialiserArticle(cours);
    cours.StatutCours = c.Statut;
    cours.Etat = c.Etat;
    cours.Parente = c.Parente;
    // The same weeks as the default of Cours, so the direct call and the verifier answer the same
    // question.
    cours.DomaineCours = Semaines(1, 20);
    EXPECT_EQ(CoursEstAnnulableSurDomaine(cours, c.Semaines), c.Annulable);
    const uint32_t a =
        Annulation(Cours(c.Statut, c.Etat, c.Parente), TypeGenreCauseAnnulation::gcaManuelle, 0, c.Semaines);
    if (!c.Annulable) refusees.push_back(a);
  }
  // A cancellation of a course that does not exist is left to the course's reference.
  Annulation(0x00FFFFF0, TypeGenreCauseAnnulation::gcaManuelle, 0, Semaines(3, 5));
  const L lignes = Tous<TVerificateurCoursAnnulableDAnnulation>(B().FAnnulationCours, Avec);
  // Each refused cancellation gives a report and a deletion: six refused cases make 12 lines. The
  // exact count also shows that the cancellation without a course added none.
  EXPECT_EQ(lignes.size(), 2 * refusees.size());
  for (uint32_t a : refusees) EXPECT_FALSE(B().FAnnulationCours->Existe(a));
  EXPECT_EQ(lignes[0], "Cours non annulable (père?)");
}

TEST_F(CorrectionsHorairesAC, CauseNePlusValableSupprimeeParLeServiceSansRetest) {
  // The course will hold a part of the class, not the class itself, so the class's absence can be
  // valid only if the check goes from the class to its parts.
  const uint32_t classe = Base.Classe(), partie = Base.Partie(classe), autreProf = F.Creer("TXiProfesseur");
  const uint32_t cours = Cours();
  Base.Relation(cours, TypeGenreRessource::Professeur, Prof);
  Base.Relation(cours, TypeGenreRessource::PartieDivision, partie);
  const uint32_t duProf = Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence,
                                     Absence(TypeGenreRessource::Professeur, Prof), Semaines(2, 3));
  const uint32_t deLaClasse = Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence,
                                         Absence(TypeGenreRessource::Classe, classe), Semaines(2, 3));
  // Valid in everything but the teacher: the absence exists, but its teacher is not in the course,
  // so the cause does not concern it.
  const uint32_t dUnAutre = Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence,
                                       Absence(TypeGenreRessource::Professeur, autreProf), Semaines(2, 3));
  const uint32_t manuelle = Annulation(cours, TypeGenreCauseAnnulation::gcaManuelle, 0, Semaines(2, 3));
  // The table as it stands before any run, compared again after the run without correction to show
  // that reporting alone writes nothing.
  const L autres = Images({B().FAnnulationCours});
  EXPECT_EQ(Tous<TVerificateurCauseAnnulationTjsValable>(B().FAnnulationCours, Sans),
            L{Num("NumeroAnnulation a probleme de validite ", dUnAutre)});
  EXPECT_EQ(Images({B().FAnnulationCours}), autres);
  // One report and one deletion (no retest).
  EXPECT_EQ(Tous<TVerificateurCauseAnnulationTjsValable>(B().FAnnulationCours, Avec),
            (L{Num("NumeroAnnulation a probleme de validite ", dUnAutre),
               "Suppression de l'annulation numero " + std::to_string(dUnAutre)}));
  // The absence of the course's own teacher, that of the class of its part and the manual
  // cancellation all stay; only the absence of the other teacher lost its cancellation.
  EXPECT_EQ(B().FAnnulationCours->NumerosArticles(), (TCardinalDynArray{duProf, deLaClasse, manuelle}));
  // Without the service the deletion fails, reported once.
  const uint32_t encore = Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence,
                                     Absence(TypeGenreRessource::Professeur, autreProf), Semaines(4, 5));
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Avec, false));
  // The services are missing only while the lambda runs: the same deletion succeeds just after it.
  SansServices([&] {
    EXPECT_EQ(Tous<TVerificateurCauseAnnulationTjsValable>(B().FAnnulationCours, Avec),
              (L{Num("NumeroAnnulation a probleme de validite ", encore),
                 "Suppression impossible pour l'annulation numero " + std::to_string(encore)}));
  });
  EXPECT_TRUE(B().FAnnulationCours->Existe(encore));
  // The step answers false when it found something, even if it has just mended it. The true of the
  // second call is what shows that nothing is left to correct.
  EXPECT_FALSE(VerifierSiAnnulationsInvalides(B(), options.get()));
  EXPECT_FALSE(B().FAnnulationCours->Existe(encore));
  EXPECT_TRUE(VerifierSiAnnulationsInvalides(B(), options.get()));
}

// --- classes ---

TEST_F(CorrectionsHorairesAC, CalendrierZeroSeulementSansCalendrier) {
  const uint32_t classe = Base.Classe();
  // The tree's check, made of the calendar's row.
  auto check = [&] {
    for (TVerificationArticle* c : Arbre->GetVerificateurTable(B().FClasse)->VerificationsArticles())
      if (c->InheritsFrom(TVerificateurCalendrierDeClasse_Specifique::ClasseStatique()))
        return static_cast<TVerificationArticle*>(
            Creer<TVerificateurCalendrierDeClasse_Specifique>(*DescriptionDeVerification(c), nullptr));
    // The cast keeps one return type for the whole lambda: a bare nullptr would have a different
    // type and the deduction would fail.
    return static_cast<TVerificationArticle*>(nullptr);
  };
  // Stops the test if the tree lacks the check, since the later runs would receive a null one.
  ASSERT_TRUE(check());
  // The class has calendar 0, which is accepted while the base has no calendar. The same value
  // becomes an error once the two calendars below exist.
  EXPECT_TRUE(VerifierSeul(B().FClasse, check(), Sans).empty());
  // The calendar of rank 2 is created before that of rank 1, so a correction that took the first
  // row created, and not the lowest rank, would fail the test.
  const uint32_t deuxieme = Article(*B().FCalendrier, [](TypeCalendrier& c) {
    c.Libelle = TypeChaineCourte25("S");
    c.Rang = 2;
  });
  const uint32_t premier = Article(*B().FCalendrier, [](TypeCalendrier& c) {
    c.Libelle = TypeChaineCourte25("T");
    c.Rang = 1;
  });
  (void)deuxieme;
  const std::string ligne = "NumeroCalendrier incorrect pour la Classe " + std::to_string(classe) + " (calendrier 0)";
  EXPECT_EQ(VerifierSeul(B().FClasse, check(), Sans), L{ligne});
  EXPECT_EQ(VerifierSeul(B().FClasse, check(), Avec),
            (L{ligne, Std(MsgModificationArticleEffectuee, "TXiClasse", classe)}));
  // The correction gave the class the calendar of rank 1, although that row was created last.
  EXPECT_EQ(B().FClasse->Get(classe).NumeroCalendrier, premier);
  EXPECT_TRUE(VerifierSeul(B().FClasse, check(), Sans).empty());
  // A calendar that does not exist.
  TypeClasse c = B().FClasse->Get(classe);
  // A number other than 0 is checked too: it must match a calendar. The message prints it in
  // decimal, where 0x00FFFFF0 is 16777200.
  c.NumeroCalendrier = 0x00FFFFF0;
  B().FClasse->ModifierArticle(classe, c);
  EXPECT_EQ(VerifierSeul(B().FClasse, check(), Sans),
            L{"NumeroCalendrier incorrect pour la Classe " + std::to_string(classe) + " (calendrier 16777200)"});
}

TEST_F(CorrectionsHorairesAC, NomDeClasseSansEspaces) {
  // Already holds the name that \" 6A\" would have once trimmed, which makes the next class a
  // collision and not a plain trim.
  const uint32_t prise = Article(*B().FClasse, [](TypeClasse& c) { c.Nom = TypeChaineCourte16("6A"); });
  const uint32_t blanc = Article(*B().FClasse, [](TypeClasse& c) { c.Nom = TypeChaineCourte16(" 6A"); });
  const uint32_t seule = Article(*B().FClasse, [](TypeClasse& c) { c.Nom = TypeChaineCourte16("5B "); });
  (void)prise;
  // The two messages tell the cases apart: the trimmed name is already taken, or it is free.
  EXPECT_EQ(Tous<TVerificateurNomClasseSansTrim>(B().FClasse, Sans),
            (L{Num("La classe courante existe déjà sans espaces ", blanc),
               Num("Le nom de la classe courante contient des espaces ", seule)}));
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Avec, false));
  EXPECT_FALSE(VerifierSiNomClasseAvecTrim(B(), options.get()));
  // Trimming alone would give two classes named 6A, so the correction adds a suffix; the free name
  // 5B is taken as it is.
  EXPECT_EQ(B().FClasse->Get(blanc).Nom, "6A_1");
  EXPECT_EQ(B().FClasse->Get(seule).Nom, "5B");
  EXPECT_TRUE(VerifierSiNomClasseAvecTrim(B(), options.get()));
}

// --- subject constraints ---

TEST_F(CorrectionsHorairesAC, SymetriqueSelonLIncompatibilite) {
  const uint32_t a = Matiere(), b = Matiere();
  struct Cas {
    // HeuresMiroir is the MaxHeures of the mirror, of use only when AvecMiroir is true. The
    // constraint under test has 3 hours in all the cases.
    I Incompatibilite;
    bool AvecMiroir;
    uint32_t HeuresMiroir;
    bool Echoue;
  };
  // Same-day constraints need a mirror; forbidden succession and weekly order do not. Hours are
  // compared for MaxHJournee alone: 3 against 3 passes and 3 against 4 fails, while MemeJournee
  // passes with 3 against 0 and DeuxJours with 3 against 4.
  const std::vector<Cas> cas = {
      {I::MemeJournee, true, 0, false}, {I::MemeJournee, false, 0, true}, {I::SuccessionInterdite, false, 0, false},
      {I::OrdreHebdo, false, 0, false}, {I::MaxHJournee, true, 3, false}, {I::MaxHJournee, true, 4, true},
      {I::DeuxJours, true, 4, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Incompatibilite));
    // Empties the table before each case, or a mirror left by an earlier one could satisfy the
    // constraint under test.
    for (uint32_t n : B().FContrainteMatiereClasse->NumerosArticles()) B().FContrainteMatiereClasse->DetruireArticle(n);
    const uint32_t testee = Contrainte(0, a, b, c.Incompatibilite, 3);
    if (c.AvecMiroir) Contrainte(0, b, a, c.Incompatibilite, c.HeuresMiroir);
    // Only the row under test is verified. A run over the whole table would also visit the mirror,
    // which could add lines of its own.
    const L lignes = test::VerifierArticle(Creer<TVerificateurSymetriqueDeContrainteMatiereClasse>(nullptr),
                                           &static_cast<TBaseXi&>(B()), B().FContrainteMatiereClasse, testee, Sans);
    EXPECT_EQ(lignes,
              c.Echoue ? L{Num("Contrainte symétrique incorrect pour le ContrainteMatiereClasse ", testee)} : L{});
  }
  // Two equal subjects need no mirror.
  for (uint32_t n : B().FContrainteMatiereClasse->NumerosArticles()) B().FContrainteMatiereClasse->DetruireArticle(n);
  Contrainte(0, a, a, I::MemeJournee);
  EXPECT_TRUE(Tous<TVerificateurSymetriqueDeContrainteMatiereClasse>(B().FContrainteMatiereClasse, Sans).empty());
}

TEST_F(CorrectionsHorairesAC, ContrainteDeClasseNulleCreeeUneFois) {
  const uint32_t classe = Base.Classe(), a = Matiere(), b = Matiere(), c1 = Matiere(), c2 = Matiere();
  // The class's constraint is of kind DeuxJours, yet the check asks for a MemeJournee constraint
  // of class 0 on the same two subjects: the kind required is fixed, not copied from the row.
  const uint32_t c = Contrainte(classe, a, b, I::DeuxJours);
  const L signalee{Num("Contrainte avec classe 0 n'existe pas pour ContrainteMatiereClasse ", c)};
  // Refused without the service.
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Avec, false));
  SansServices([&] {
    EXPECT_EQ(
        Tous<TVerificateurContrainteMatiereClasseDeClasseNulleMemeJourneeExiste>(B().FContrainteMatiereClasse, Avec),
        (L{signalee[0], MsgCreationContrainteClasseNulleImpossible}));
  });
  // The failed creation left the table with the class's constraint alone.
  EXPECT_EQ(B().FContrainteMatiereClasse->NombreArticles(), 1u);
  EXPECT_FALSE(VerifierSiContraintesAvecClasseNulleExistent(B(), options.get()));
  uint32_t creee = 0;
  // Existe also gives the number of the row it finds, read just below, hence the assertion that
  // stops the test if there is none.
  ASSERT_TRUE(B().FContrainteMatiereClasse->Existe(0, a, b, I::MemeJournee, creee));
  const TypeContrainteMatiereClasse nulle = B().FContrainteMatiereClasse->Get(creee);
  EXPECT_EQ(nulle.MaxHeures, 0u);
  EXPECT_EQ(nulle.GenreSuccessionImposee, TypeGenreSuccessionImposee::gsiAucune);
  // Counted after the creation and not written as a number, because the service makes the mirror
  // as well. The second run must leave this count as it is.
  const uint32_t nombre = B().FContrainteMatiereClasse->NombreArticles();
  EXPECT_TRUE(VerifierSiContraintesAvecClasseNulleExistent(B(), options.get()));
  EXPECT_EQ(B().FContrainteMatiereClasse->NombreArticles(), nombre);
  // The service refuses hours on a same-day constraint: reported, not tested again.
  const uint32_t horaire = Contrainte(classe, c1, c2, I::MaxHJournee, 2);
  EXPECT_EQ(
      Tous<TVerificateurContrainteMatiereClasseDeClasseNulleMemeJourneeExiste>(B().FContrainteMatiereClasse, Avec),
      (L{Num("Contrainte avec classe 0 n'existe pas pour ContrainteMatiereClasse ", horaire),
         MsgCreationContrainteClasseNulleImpossible}));
  // The one row more is the class's own constraint: the refused creation added nothing.
  EXPECT_EQ(B().FContrainteMatiereClasse->NombreArticles(), nombre + 1);
}

TEST_F(CorrectionsHorairesAC, HeuresEtSuccessionImposeeCorrigeesParLeService) {
  const uint32_t a = Matiere(), b = Matiere();
  // Two faulty rows and two sound ones. Here 3 hours sit on a same-day constraint and, below, an
  // imposed succession on a DeuxJours one; the last two carry the same kinds of value where their
  // type allows it, and must not be reported.
  const uint32_t heures = Contrainte(0, a, a, I::MemeJournee, 3);
  const uint32_t succession = Contrainte(0, b, b, I::DeuxJours, 0, TypeGenreSuccessionImposee::gsiJplus1);
  const uint32_t horaire = Contrainte(0, b, b, I::MaxHJournee, 4);
  const uint32_t imposee = Contrainte(0, a, a, I::SuccessionImposee, 0, TypeGenreSuccessionImposee::gsiJplus1);
  (void)horaire;
  (void)imposee;
  EXPECT_EQ(Tous<TVerificateurContrainteMatiereClasseMaxHeuresNull>(B().FContrainteMatiereClasse, Sans),
            L{Num("ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire ", heures)});
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(Avec, false));
  // The hours check found something: the succession check does not run.
  EXPECT_FALSE(VerifierMaxHeuresNullEtGenreSuccessionAucune(B(), options.get()));
  // The step cleared the hours although it answered false. The succession checked next is still
  // there, which shows that the second check was not reached.
  EXPECT_EQ(B().FContrainteMatiereClasse->Get(heures).MaxHeures, 0u);
  EXPECT_EQ(B().FContrainteMatiereClasse->Get(succession).GenreSuccessionImposee,
            TypeGenreSuccessionImposee::gsiJplus1);
  // Run directly, the check mends the row and its retest then finds nothing, hence two lines. When
  // the service is missing, the retest fails and the lines become four.
  EXPECT_EQ(Tous<TVerificateurContrainteMatiereClasseAucuneSuccessionImposee>(B().FContrainteMatiereClasse, Avec),
            (L{Num("ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee ",
                   succession),
               Num("Correction GenreSuccessionImposee pour la ContrainteMatiereClasse ", succession)}));
  EXPECT_EQ(B().FContrainteMatiereClasse->Get(succession).GenreSuccessionImposee,
            TypeGenreSuccessionImposee::gsiAucune);
  // Both faults are now mended, so the first check passes, the second one runs as well and the
  // step answers true.
  EXPECT_TRUE(VerifierMaxHeuresNullEtGenreSuccessionAucune(B(), options.get()));
  // Without the service: the correction impossible, reported again by the retest, then the deletion impossible.
  const uint32_t encore = Contrainte(0, b, b, I::MemeJournee, 0, TypeGenreSuccessionImposee::gsiDemiJournee);
  SansServices([&] {
    EXPECT_EQ(
        Tous<TVerificateurContrainteMatiereClasseAucuneSuccessionImposee>(B().FContrainteMatiereClasse, Avec),
        (L{Num("ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee ",
               encore),
           Num("Correction impossible de GenreSuccessionImposee pour ContrainteMatiereClasse ", encore),
           Num("ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee ",
               encore),
           Num("Suppression Impossible ContrainteMatiereClasse ", encore)}));
  });
}

// A sound base: with correction the verifiers of these tables report nothing and change nothing.
TEST_F(CorrectionsHorairesAC, BaseSaineInchangeeAvecCorrection) {
  const uint32_t cours = Cours();
  Base.Relation(cours, TypeGenreRessource::Professeur, Prof);
  // A cancellation due to an absence on the weeks of the absence that the course holds.
  const uint32_t absence = Absence(TypeGenreRessource::Professeur, Prof);
  TypeAbsenceRessource dix = B().FAbsenceRessource->Get(absence);
  // Replaces the open end with a place count: days of PlacesParJour places, 7 days a week, 10
  // weeks. With 20 places a day, for example, that is 1400.
  dix.PlaceFin = B().FParametresGrille->PlacesParJour() * 7 * 10;  // about ten weeks
  B().FAbsenceRessource->ModifierArticle(absence, dix);
  // The product keeps the weeks common to the absence and the course. A week outside the course's
  // 1 to 20 would make the domain check report the cancellation.
  const TypeDomaine semaines = B().FRequetesAbsenceRessource->DomaineDeLAbsenceNumero(absence) * Semaines(1, 20);
  // An empty domain would itself be a fault, and the base would no longer be sound, so the test
  // stops here if the weeks do not meet.
  ASSERT_FALSE(semaines.EstVide());
  Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, absence, semaines);
  Annulation(Cours(), TypeGenreCauseAnnulation::gcaManuelle, 0, Semaines(5, 6));
  const uint32_t a = Matiere(), b = Matiere();
  Contrainte(0, a, b, I::MemeJournee);
  Contrainte(0, b, a, I::MemeJournee);
  // Hour constraints need a mirror with the same hours, so both have 3. The SuccessionInterdite
  // row further down has no mirror, as its kind needs none.
  Contrainte(0, a, b, I::MaxHJournee, 3);
  Contrainte(0, b, a, I::MaxHJournee, 3);
  Contrainte(0, a, b, I::SuccessionInterdite);
  F.Creer("TXiConvocationConseil");
  // Taken after the last row is created, so any later difference comes from the verifiers.
  const L images = Images();
  // The casts give the list one element type, which a braced list in a loop needs when the tables
  // are of different classes.
  for (TXiClientServeur_* table :
       {static_cast<TXiClientServeur_*>(B().FAbsenceRessource), static_cast<TXiClientServeur_*>(B().FAnnulationCours),
        static_cast<TXiClientServeur_*>(B().FContrainteMatiereClasse),
        static_cast<TXiClientServeur_*>(B().FConvocationConseil)}) {
    SCOPED_TRACE(table->ClassName());
    EXPECT_EQ(Verifier(table, Avec), L{});
  }
  // An empty report is not enough: a verifier could change a row without saying so, and this
  // comparison would show it.
  EXPECT_EQ(Images(), images);
}

}  // namespace NV_FICHIER
}  // namespace nv

namespace nv {
namespace NV_FICHIER {

using test::VersionZYV;
using Et = TypeEtapeApresChargement;

// The server's corrections of a load, with the verifiers' steps registered in front of the others.
struct ChargementHorairesAC : CorrectionsHorairesAC {
  // Declared first, so it is built before the rows below are created.
  test::TEtapesVerificationsEnregistrees Enregistrees;
  // Has no resource at first: a test must link Prof to it before an absence of Prof can be a valid
  // cause.
  uint32_t CoursNormal = Cours();
  uint32_t AutreProf = F.Creer("TXiProfesseur");
  uint32_t Classe = Base.Classe();
  uint32_t M1 = Matiere(), M2 = Matiere();
  // Loads the same base again as if it had the given version, which decides the steps that run.
  // Rows stay from one call to the next, so a test can load several times and compare.
  bool Charger(const TypeVersion& AVersion) { return test::ChargerAVersion(B(), Base.Rang(), AVersion); }
  // A cancellation whose absent teacher is not in the course.
  uint32_t AnnulationInvalide() {
    return Annulation(CoursNormal, TypeGenreCauseAnnulation::gcaAbsence,
                      Absence(TypeGenreRessource::Professeur, AutreProf), Semaines(2, 3));
  }
  // Counts the rows of class 0 whatever their subjects or kind, so a constraint and its mirror
  // count as two.
  uint32_t ContraintesNulles() {
    uint32_t n = 0;
    for (uint32_t c : B().FContrainteMatiereClasse->NumerosArticles())
      if (B().FContrainteMatiereClasse->Get(c).NumeroClasse == 0) ++n;
    return n;
  }
};

TEST_F(ChargementHorairesAC, LignesDesEtapesDansLeurOrdre) {
  std::vector<std::pair<Et, TVerificationUnitaireBase>> vues;
  // Step L16 is filtered by function too, so other checks under that step are passed over. The
  // other four steps are taken whole: a row added to one of them makes the comparison fail.
  for (const TLigneVerificationApresChargement& l : LignesVerificationsApresChargement())
    if (l.Etape == Et::L19_AnnulationsInvalides || l.Etape == Et::L20_ContraintesAvecClasseNulle ||
        l.Etape == Et::L24_MaxHeuresEtCalendrier || l.Etape == Et::L29_AnnulationsInvalides ||
        (l.Etape == Et::L16_VerifierNomsAvecTrim && l.Verifier == &VerifierSiNomClasseAvecTrim))
      vues.push_back({l.Etape, l.Verifier});
  // The order counts, also inside L24, where the hours and succession check comes before the
  // relations check. The cancellations check appears under two steps, L19 and L29.
  const std::vector<std::pair<Et, TVerificationUnitaireBase>> attendues = {
      {Et::L16_VerifierNomsAvecTrim, &VerifierSiNomClasseAvecTrim},
      {Et::L19_AnnulationsInvalides, &VerifierSiAnnulationsInvalides},
      {Et::L20_ContraintesAvecClasseNulle, &VerifierSiContraintesAvecClasseNulleExistent},
      {Et::L24_MaxHeuresEtCalendrier, &VerifierMaxHeuresNullEtGenreSuccessionAucune},
      {Et::L24_MaxHeuresEtCalendrier, &SurBaseChargee<&VerifierRelationsOKAvecAnneeComplete>},
      {Et::L29_AnnulationsInvalides, &VerifierSiAnnulationsInvalides}};
  EXPECT_EQ(vues, attendues);
}

// Rows 19 and 29 delete the cancellations whose absence no longer concerns their course; row 20 makes the all-classes
// constraint once.
TEST_F(ChargementHorairesAC, AnnulationsEtContraintesSelonLaVersion) {
  // A base's whole-year period, which the course-resource relations' weeks of a 15 base are checked against.
  AnneeComplete();
  Base.Relation(CoursNormal, TypeGenreRessource::Professeur, Prof);
  // The absent teacher is in the course, so this cancellation must survive every load, including
  // those that delete the invalid one.
  const uint32_t valide = Annulation(CoursNormal, TypeGenreCauseAnnulation::gcaAbsence,
                                     Absence(TypeGenreRessource::Professeur, Prof), Semaines(2, 3));
  Contrainte(Classe, M1, M2, I::DeuxJours);
  // Neither row runs on a current base.
  uint32_t invalide = AnnulationInvalide();
  EXPECT_TRUE(Charger(VersionZYV(16, 0, 3, 6)));
  EXPECT_TRUE(B().FAnnulationCours->Existe(invalide));
  EXPECT_EQ(ContraintesNulles(), 0u);
  // Row 29 alone.
  EXPECT_TRUE(Charger(VersionZYV(16, 0, 3, 5)));
  EXPECT_FALSE(B().FAnnulationCours->Existe(invalide));
  EXPECT_EQ(ContraintesNulles(), 0u);
  // Rows 19, 20 and 29 on a 15.0.1.0 base; the all-classes constraint made once.
  invalide = AnnulationInvalide();
  EXPECT_TRUE(Charger(VersionZYV(15, 0, 1, 0)));
  EXPECT_FALSE(B().FAnnulationCours->Existe(invalide));
  EXPECT_TRUE(B().FAnnulationCours->Existe(valide));
  // The constraint and its mirror, made by the service.
  EXPECT_EQ(ContraintesNulles(), 2u);
  // The second load at the same version runs the rows again and finds the constraint already
  // there: the count stays at 2 and does not grow to 4.
  EXPECT_TRUE(Charger(VersionZYV(15, 0, 1, 0)));
  EXPECT_EQ(ContraintesNulles(), 2u);
}

// Row 16 trims the classes' names of a 14.x base, row 24 clears the hours of non-hour constraints below 16.0.1.1.
TEST_F(ChargementHorairesAC, NomsDeClassesEtHeuresSelonLaVersion) {
  const uint32_t blanc = Article(*B().FClasse, [](TypeClasse& c) { c.Nom = TypeChaineCourte16(" 7B"); });
  const uint32_t heures = Contrainte(0, M1, M1, I::MemeJournee, 3);
  EXPECT_TRUE(Charger(VersionZYV(16, 0, 1, 1)));
  EXPECT_EQ(B().FContrainteMatiereClasse->Get(heures).MaxHeures, 3u);
  EXPECT_TRUE(Charger(VersionZYV(16, 0, 1, 0)));
  EXPECT_EQ(B().FContrainteMatiereClasse->Get(heures).MaxHeures, 0u);
  // The two loads at 16.x left the leading space, since row 16 does not run for them.
  EXPECT_EQ(B().FClasse->Get(blanc).Nom, " 7B");
  // The load's answer is not looked at; only the trimmed name matters here.
  Charger(VersionZYV(14, 0, 5, 0));
  EXPECT_EQ(B().FClasse->Get(blanc).Nom, "7B");
}

}  // namespace NV_FICHIER
}  // namespace nv
