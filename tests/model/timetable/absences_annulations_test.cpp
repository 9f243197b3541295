// The absence reasons (standard ones protected, a status per genre), the absences over intervals of
// annual places, the teachers of an absence, and the course cancellations with their direct and absence
// domains.
#include <gtest/gtest.h>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Checks absence reasons, absences, their teachers and course cancellations by building small sets
// of linked records and comparing look-ups with known answers. Records depend on one another in
// one direction: a reason comes before its absence, and an absence before the teacher links and
// cancellations that name it. CreerCS answers a duplicate with 0 but throws on a reference that
// designates nothing, so the tests treat the two failures differently. Absences are bounded by
// annual places and cancellations by a domain of weeks, with both ends included in each; the
// domain look-ups go by the cancellation's weeks.
TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

class Absences : public ::testing::Test {
 protected:
  Absences() : F(*B.BaseXi, JeuZYV()) {}

  // Without a second argument the reason is a user's own; any other default genre makes it a
  // standard one, which can be neither modified nor deleted.
  uint32_t Motif(const char* ALibelle, TypeMotifAbsenceParDefaut AGenreDefaut = TypeMotifAbsenceParDefaut::madAucun) {
    TypeMotifAbsenceRessource m;
    B->FMotifAbsenceRessource->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.GenreDefaut = AGenreDefaut;
    return B->FMotifAbsenceRessource->CreerCS(m);
  }
  uint32_t Absence(G AGenre, uint32_t ARessource, uint32_t AMotif, uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceRessource a;
    B->FAbsenceRessource->InitialiserArticle(a);
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.NumeroMotif = AMotif;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return B->FAbsenceRessource->CreerCS(a);
  }
  // Gives 0 when the teacher is already linked to that absence.
  uint32_t Lien(uint32_t AAbsence, uint32_t AProf) {
    TypeRelationAbsenceProf r{};
    r.NumeroAbsence = AAbsence;
    r.NumeroProf = AProf;
    return B->FRelationAbsenceProf->CreerCS(r);
  }

  // Must stay declared before F: members are built in declaration order, and F's initialiser reads
  // B.BaseXi.
  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles F;
};

TEST_F(Absences, AnIntervalLiesInsideAnAbsenceBoundsIncluded) {
  const uint32_t salle = F.Creer("TXiSalle");
  const uint32_t absence = Absence(G::Salle, salle, Motif("Travaux"), 100, 200);
  struct TCas {
    uint32_t Debut, Fin;
    bool Contient;
  };
  // The whole interval must lie inside 100..200. 99..150 and 150..201 each overlap it but pass one
  // bound by a single place, and 0..300 encloses the absence instead of lying in it.
  for (const TCas& c :
       {TCas{100, 200, true}, TCas{150, 150, true}, TCas{99, 150, false}, TCas{150, 201, false}, TCas{0, 300, false}}) {
    SCOPED_TRACE(std::to_string(c.Debut) + ".." + std::to_string(c.Fin));
    EXPECT_EQ(B->FAbsenceRessource->ContientPlaces(absence, c.Debut, c.Fin), c.Contient);
  }
  // Only one absence exists, so the next number designates none; that throws instead of answering
  // false.
  EXPECT_THROW(B->FAbsenceRessource->ContientPlaces(absence + 1, 100, 100), EExceptionArticleInexistant);
}

TEST_F(Absences, AllAbsencesShareTheFirstOnesReason) {
  const uint32_t salle = F.Creer("TXiSalle");
  const uint32_t maladie = Motif("Maladie"), stage = Motif("Stage");
  const uint32_t a = Absence(G::Salle, salle, maladie, 1, 5);
  const uint32_t b = Absence(G::Salle, salle, maladie, 10, 15);
  const uint32_t c = Absence(G::Salle, salle, stage, 20, 25);
  struct TCas {
    const char* Nom;
    TCardinalDynArray Absences;
    bool Resultat;
  };
  // An empty list has no first absence to compare with and gives false, while a single one agrees
  // with itself. In the third case only the last differs, so stopping after the first two would
  // wrongly give true.
  const TCas cas[] = {{"none", {}, false},
                      {"one", {c}, true},
                      {"three, the last other", {a, b, c}, false},
                      {"two alike", {b, a}, true}};
  for (const TCas& k : cas) {
    SCOPED_TRACE(k.Nom);
    EXPECT_EQ(B->FAbsenceRessource->ToutesLesAbsencesOntLeMemeMotif(k.Absences), k.Resultat);
  }
  // The first absence is valid and c + 1 is not, so the unknown one is detected even when it is
  // not at the head of the list.
  EXPECT_THROW(B->FAbsenceRessource->ToutesLesAbsencesOntLeMemeMotif({a, c + 1}), EExceptionArticleInexistant);
}

TEST_F(Absences, StatusOfAReasonPerGenre) {
  TypeMotifAbsenceRessource m;
  B->FMotifAbsenceRessource->InitialiserArticle(m);
  m.Libelle = "Travaux";
  m.StatutMotif[G::Salle] = TypeStatutMotif::Personnel;
  m.StatutMotif[G::Classe] = TypeStatutMotif::AbsEleve;
  const uint32_t motif = B->FMotifAbsenceRessource->CreerCS(m);
  // Number 0 and an unknown number both give SMAucun without an exception, as does a genre whose
  // status was never set, such as Professeur below.
  EXPECT_EQ(B->FMotifAbsenceRessource->StatutMotif(0, G::Salle), TypeStatutMotif::SMAucun);
  EXPECT_EQ(B->FMotifAbsenceRessource->StatutMotif(motif + 1, G::Salle), TypeStatutMotif::SMAucun);
  EXPECT_EQ(B->FMotifAbsenceRessource->StatutMotif(motif, G::Salle), TypeStatutMotif::Personnel);
  EXPECT_EQ(B->FMotifAbsenceRessource->StatutMotif(motif, G::Classe), TypeStatutMotif::AbsEleve);
  EXPECT_EQ(B->FMotifAbsenceRessource->StatutMotif(motif, G::Professeur), TypeStatutMotif::SMAucun);
}

TEST_F(Absences, StandardReasonsAreProtectedUserReasonsAreNot) {
  const uint32_t examens = Motif("Examens", TypeMotifAbsenceParDefaut::madExamens);
  const uint32_t mien = Motif("Examens blancs");
  TXiMotifAbsenceRessource& t = *B->FMotifAbsenceRessource;
  struct TCas {
    const char* Nom;
    uint32_t Numero;
    bool Standard;
  };
  // The missing reason counts as not standard, hence as modifiable and deletable: these answers do
  // not tell whether the article exists, so a caller must check that separately.
  for (const TCas& c : {TCas{"standard", examens, true}, TCas{"user", mien, false}, TCas{"missing", mien + 1, false}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(t.EstUnMotifStandard(c.Numero), c.Standard);
    EXPECT_EQ(t.EstModifiable(c.Numero), !c.Standard);
    EXPECT_EQ(t.EstSupprimable(c.Numero), !c.Standard);
  }
}

TEST_F(Absences, StandardSlotsFollowRollbacksAndAreClearedByVider) {
  TXiMotifAbsenceRessource& t = *B->FMotifAbsenceRessource;
  const uint32_t maladie = Motif("Maladie", TypeMotifAbsenceParDefaut::madMaladie);
  t._AffecterMotifStandard(TypeMotifAbsenceParDefaut::madMaladie, maladie);
  {
    // Both directions are undone: the sickness slot goes from 0 back to maladie, and the stage
    // slot from 42 back to 0. The slots take part in the transaction although they are written
    // outside CreerCS. The number 42 is accepted with no such reason in the table.
    IPtr<ITransactionBase> transaction = B->CreerTransaction(false);
    t._AffecterMotifStandard(TypeMotifAbsenceParDefaut::madMaladie, 0);
    t._AffecterMotifStandard(TypeMotifAbsenceParDefaut::madStage, 42);
    transaction->Rollback();
  }
  EXPECT_EQ(t.MotifStandard(TypeMotifAbsenceParDefaut::madMaladie), maladie);
  EXPECT_EQ(t.MotifStandard(TypeMotifAbsenceParDefaut::madStage), 0u);

  // Fills the slots from index 1 with 101, 102 and so on, so that the zeros found after Vider come
  // from the clearing and not from slots that were never set.
  for (int i = 1; i < static_cast<int>(NombreMotifsParDefaut); ++i)
    t._AffecterMotifStandard(static_cast<TypeMotifAbsenceParDefaut>(i), static_cast<uint32_t>(100 + i));
  t.Vider();
  // Slots left filled would name reasons that the emptied table no longer holds.
  for (uint32_t numero : t.FMotifsStandard) EXPECT_EQ(numero, 0u);
  EXPECT_EQ(t.NombreArticles(), 0u);
}

TEST_F(Absences, AnAbsenceNeedsAReasonAndIsUniquePerResourceReasonAndStart) {
  const uint32_t prof = F.Creer("TXiProfesseur");
  TypeAbsenceRessource a;
  B->FAbsenceRessource->InitialiserArticle(a);
  EXPECT_EQ(a.NumeroMotif, 0u);
  a.GenreRessource = G::Professeur;
  a.NumeroRessource = prof;
  // The initialised record has reason 0, which is not taken as "no reason": the creation throws
  // instead of returning 0.
  EXPECT_THROW(B->FAbsenceRessource->CreerCS(a), EExceptionReferencementInvalide);
  a.NumeroMotif = Motif("Maladie");
  a.PlaceDebut = 10;
  a.PlaceFin = 20;
  EXPECT_NE(B->FAbsenceRessource->CreerCS(a), 0u);
  // Only the end changes, and the end is not part of the key, so the longer absence is still a
  // duplicate.
  a.PlaceFin = 30;
  EXPECT_EQ(B->FAbsenceRessource->CreerCS(a), 0u);  // same resource, reason and start
}

TEST_F(Absences, AResourcesAbsencesByStartByEndAndByGenre) {
  const uint32_t salle = F.Creer("TXiSalle"), autre = F.Creer("TXiSalle");
  const uint32_t motif = Motif("Travaux");
  const uint32_t tard = Absence(G::Salle, salle, motif, 300, 310);
  // This absence starts first and ends last, which sets the two orders apart: by start the room's
  // list is 100, 200, 300 (tot, milieu, tard), and by end it is 205, 310, 400 (milieu, tard, tot).
  const uint32_t tot = Absence(G::Salle, salle, motif, 100, 400);
  const uint32_t milieu = Absence(G::Salle, salle, motif, 200, 205);
  const uint32_t ailleurs = Absence(G::Salle, autre, motif, 50, 60);
  EXPECT_EQ(B->FAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenreParDebut(salle, G::Salle),
            (TCardinalDynArray{tot, milieu, tard}));
  EXPECT_EQ(B->FAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenre(salle, G::Salle),
            (TCardinalDynArray{milieu, tard, tot}));
  // By genre the starts are sorted across rooms: 50 in the other room comes before 100, 200 and
  // 300.
  EXPECT_EQ(B->FAbsenceRessource->NumerosArticlesDuGenre(G::Salle), (TCardinalDynArray{ailleurs, tot, milieu, tard}));
  EXPECT_TRUE(B->FAbsenceRessource->NumerosArticlesDuGenre(G::Classe).empty());
  EXPECT_EQ(B->FAbsenceRessource->NumerosArticlesDeMotifNumero(motif),
            (TCardinalDynArray{tard, tot, milieu, ailleurs}));
  EXPECT_EQ(B->FAbsenceRessource->NumeroArticleDeRessourceMotifEtDebut(G::Salle, salle, motif, 200), milieu);
  // The start must match exactly: place 201 lies within the absence 200..205 but finds nothing.
  EXPECT_EQ(B->FAbsenceRessource->NumeroArticleDeRessourceMotifEtDebut(G::Salle, salle, motif, 201), 0u);
}

TEST_F(Absences, AccompanyingTeachersOfAClassAbsenceOnly) {
  uint32_t profs[8] = {};
  // Starts at index 1 so that each index equals the teacher's number in the fresh base. The two
  // assertions below check this, because the numbers 3, 5 and 7 are then written out directly.
  for (uint32_t i = 1; i <= 7; ++i) profs[i] = F.Creer("TXiProfesseur");
  ASSERT_EQ(profs[3], 3u);
  ASSERT_EQ(profs[7], 7u);
  const uint32_t classe = F.Creer("TXiClasse");
  const uint32_t motif = Motif("Sortie");
  const uint32_t sortie = Absence(G::Classe, classe, motif, 10, 20);
  const uint32_t maladie = Absence(G::Professeur, 5, motif, 10, 20);
  Lien(sortie, 7);
  Lien(sortie, 3);
  // A link to a teacher's own absence is accepted by the table, but the look-up for class absences
  // leaves it out.
  Lien(maladie, 3);
  EXPECT_EQ(Lien(sortie, 7), 0u);  // once per teacher

  ListeCardinal liste;
  B->FRelationAbsenceProf->ListeDesProfsAssociesAAbsenceClasseNumero(sortie, liste);
  EXPECT_EQ(liste.ToArray(), (TCardinalDynArray{3, 7}));
  // The list still holds 3 and 7 from the call above; the call replaces the contents and does not
  // add to them.
  B->FRelationAbsenceProf->ListeDesProfsAssociesAAbsenceClasseNumero(maladie, liste);
  EXPECT_EQ(liste.Count(), 0);
  // The 9 shows that the list is emptied before the failure: after the exception it is gone, so a
  // caller cannot keep earlier contents through a failed call.
  liste.Add(9);
  EXPECT_THROW(B->FRelationAbsenceProf->ListeDesProfsAssociesAAbsenceClasseNumero(sortie + 9, liste),
               EExceptionArticleInexistant);
  EXPECT_EQ(liste.Count(), 0);

  EXPECT_EQ(B->FRelationAbsenceProf->NumerosProfsDAbsenceNumero(sortie), (TCardinalDynArray{3, 7}));
  // This look-up does not filter by genre, so the teacher's own absence appears beside the class
  // one.
  EXPECT_EQ(B->FRelationAbsenceProf->NumerosAbsencesDeProfNumero(3), (TCardinalDynArray{sortie, maladie}));
  // An absence still linked cannot go.
  EXPECT_THROW(B->FAbsenceRessource->DetruireCS(sortie), EExceptionReferencementArticleSurSuppression);
}

// --- Cancellations ---

class Annulations : public Absences {
 protected:
  Annulations() { EnregistrerArticlesReserves(*B.BaseXi); }

  uint32_t Cours() {
    TypeCours c;
    B->FCours->InitialiserArticle(c);
    return B->FCours->CreerCS(c);
  }
  // A cancellation is identified by course, cause genre and cause number. Repeating all three
  // gives 0 even with other weeks, and an absence cause naming no existing absence throws.
  uint32_t Annulation(uint32_t ACours, TypeGenreCauseAnnulation AGenre, uint32_t ACause, const TypeDomaine& ADomaine) {
    TypeAnnulationCours a{};
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = AGenre;
    a.NumeroCauseAnnulation = ACause;
    a.DomaineAnnulation = ADomaine;
    return B->FAnnulationCours->CreerCS(a);
  }
};

TEST_F(Annulations, DirectDomainByFilterAndAbsenceDomain) {
  const uint32_t cours = Cours();
  const uint32_t salle = F.Creer("TXiSalle");
  const uint32_t absence = Absence(G::Salle, salle, Motif("Travaux"), 100, 200);
  ASSERT_NE(Annulation(cours, TypeGenreCauseAnnulation::gcaManuelle, 0, Semaines(2, 4)), 0u);
  // Shares week 4 with the manual cancellation, so the two together cover weeks 2 to 6 without a
  // gap.
  ASSERT_NE(Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, absence, Semaines(4, 6)), 0u);
  // Being on another course, it must not show under the "temporary" filter below, which expects an
  // empty domain.
  Annulation(Cours(), TypeGenreCauseAnnulation::gcaTemporaire, 0, Semaines(10, 12));  // another course

  using C = TypeCauseAnnulationCours;
  struct TCas {
    const char* Nom;
    TypeCausesAnnulationCours Filtre;
    TypeDomaine Domaine;
  };
  const TCas cas[] = {
      {"manual", {C::cacManuelle}, Semaines(2, 4)},
      {"absence and manual", {C::cacAbsence, C::cacManuelle}, Semaines(2, 6)},
      {"substitute", {C::cacSubstitut}, TypeDomaine::DomaineVide()},
      {"temporary", {C::cacTemporaire}, TypeDomaine::DomaineVide()},
      {"nothing", {}, TypeDomaine::DomaineVide()},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(B->FAnnulationCours->DomaineAnnulationDirecteDeCoursNumero(cours, c.Filtre), c.Domaine);
  }
  EXPECT_EQ(B->FAnnulationCours->DomaineAnnulationPourCauseAbsenceDeCoursNumero(cours), Semaines(4, 6));
  // The result is the cancellation's own weeks, 4 to 6, and not the places 100 to 200 of the
  // absence that caused it.
  EXPECT_EQ(B->FAnnulationCours->DomaineAnnulationPourCause(cours, TypeGenreCauseAnnulation::gcaAbsence, absence),
            Semaines(4, 6));
  EXPECT_EQ(B->FAnnulationCours->DomaineAnnulationPourCause(cours, TypeGenreCauseAnnulation::gcaPourFairePlace, 0),
            TypeDomaine::DomaineVide());
  // One cancellation per course and cause.
  EXPECT_EQ(Annulation(cours, TypeGenreCauseAnnulation::gcaManuelle, 0, Semaines(9, 9)), 0u);
  // Cause number 1 instead of 0 makes this another cause, although a manual cause's number
  // designates no record.
  EXPECT_NE(Annulation(cours, TypeGenreCauseAnnulation::gcaManuelle, 1, Semaines(9, 9)), 0u);
}

TEST_F(Annulations, OnlyAnAbsenceCauseDesignatesATable) {
  const uint32_t cours = Cours();
  // A manual cause's number designates nothing: any number passes.
  const uint32_t manuelle = Annulation(cours, TypeGenreCauseAnnulation::gcaManuelle, 12345, Semaines(1, 1));
  EXPECT_NE(manuelle, 0u);
  EXPECT_FALSE(B->FAnnulationCours->LAnnulationCoursNumeroEstDueAUneAbsence(manuelle));
  // The same 12345 that passed as a manual cause is now looked up among the absences.
  EXPECT_THROW(Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, 12345, Semaines(1, 1)),
               EExceptionReferencementInvalide);
  // The number 7 is given back only for an absence cause; for a manual one the answer is 0, so the
  // number cannot be mistaken for an absence's.
  EXPECT_EQ(TXiAnnulationCours::GetAbsenceCauseAnnulation(TypeGenreCauseAnnulation::gcaManuelle, 7), 0u);
  EXPECT_EQ(TXiAnnulationCours::GetAbsenceCauseAnnulation(TypeGenreCauseAnnulation::gcaAbsence, 7), 7u);
  EXPECT_THROW(B->FAnnulationCours->LAnnulationCoursNumeroEstDueAUneAbsence(manuelle + 1), EExceptionArticleInexistant);
}

TEST_F(Annulations, AbsencesCancellingACourseOverADomain) {
  const uint32_t cours = Cours(), autreCours = Cours();
  const uint32_t s1 = F.Creer("TXiSalle"), s2 = F.Creer("TXiSalle");
  const uint32_t prof = F.Creer("TXiProfesseur");
  const uint32_t travaux = Motif("Travaux"), maladie = Motif("Maladie");
  const uint32_t a1 = Absence(G::Salle, s1, travaux, 1, 2);
  const uint32_t a2 = Absence(G::Salle, s2, travaux, 1, 2);
  const uint32_t a3 = Absence(G::Professeur, prof, maladie, 1, 2);
  const uint32_t a4 = Absence(G::Salle, s1, maladie, 5, 6);
  const uint32_t n1 = Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, a1, Semaines(3, 4));
  const uint32_t n2 = Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, a2, Semaines(10, 11));
  const uint32_t n3 = Annulation(cours, TypeGenreCauseAnnulation::gcaAbsence, a3, Semaines(4, 5));
  const uint32_t n4 = Annulation(autreCours, TypeGenreCauseAnnulation::gcaAbsence, a1, Semaines(3, 3));
  const uint32_t vide = Annulation(autreCours, TypeGenreCauseAnnulation::gcaAbsence, a4, TypeDomaine::DomaineVide());
  const uint32_t manuelle = Annulation(cours, TypeGenreCauseAnnulation::gcaManuelle, 0, Semaines(1, 52));
  // If vide had been refused, its not being found by the domain look-ups would prove nothing.
  ASSERT_NE(vide, 0u);

  TXiAnnulationCours& t = *B->FAnnulationCours;
  const TypeDomaine d = Semaines(1, 5);
  // Over weeks 1 to 5, n1 (3 to 4) matches. n2 (10 to 11) lies outside, n3 comes from a teacher's
  // absence, and the manual cancellation has no absence to give. The last argument restricts to
  // one resource, and 0 leaves it open.
  EXPECT_EQ(t.ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(cours, d, G::Salle, 0), (TCardinalDynArray{a1}));
  EXPECT_EQ(t.ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(cours, Semaines(1, 52), G::Salle, 0),
            (TCardinalDynArray{a1, a2}));
  EXPECT_EQ(t.ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(cours, Semaines(1, 52), G::Salle, s2),
            (TCardinalDynArray{a2}));
  EXPECT_EQ(t.ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(cours, d, {G::Salle, G::Professeur}),
            (TCardinalDynArray{a1, a3}));
  EXPECT_TRUE(t.LeCoursNumeroEstAnnuleSurLeDomaineParUneAbsenceDeRessourceDuGenre(cours, d, G::Professeur));
  // Weeks 6 to 9 fall between the two room cancellations, 3 to 4 and 10 to 11.
  EXPECT_FALSE(t.LeCoursNumeroEstAnnuleSurLeDomaineParUneAbsenceDeRessourceDuGenre(cours, Semaines(6, 9), G::Salle));
  // The cancellation vide also comes from room s1, through a4, but it has no week to meet the
  // domain. In the next call the room is left open and the course is fixed, which leaves n4.
  EXPECT_EQ(t.NumerosArticlesPourAbsenceDuGenreNumero(d, G::Salle, s1, 0), (TCardinalDynArray{n1, n4}));
  EXPECT_EQ(t.NumerosArticlesPourAbsenceDuGenreNumero(d, G::Salle, 0, autreCours), (TCardinalDynArray{n4}));
  // A cancellation with no week is found by no domain look-up.
  EXPECT_EQ(t.NumerosArticlesSurDomaine(TypeDomaine::DomainePlein()), (TCardinalDynArray{manuelle, n1, n2, n3, n4}));
  // Week 10 is in both 1 to 52 and 10 to 11. The manual cancellation was made last but comes
  // first, so the list does not follow creation order.
  EXPECT_EQ(t.NumerosArticlesSurDomaine(Semaines(10, 10)), (TCardinalDynArray{manuelle, n2}));

  EXPECT_EQ(t.NumerosArticlesDueAAbsenceNumero(a1), (TCardinalDynArray{n1, n4}));
  EXPECT_EQ(t.NumerosCoursDueAAbsenceNumero(a1), (TCardinalDynArray{cours, autreCours}));
  EXPECT_EQ(t.NumerosArticlesDeCauseAnnulationNumero(a1), (TCardinalDynArray{n1, n4}));
  EXPECT_EQ(t.NumerosArticlesDeCoursNumero(cours), (TCardinalDynArray{manuelle, n1, n2, n3}));
  // By reason: a course cancelled by two absences of the reason comes twice.
  EXPECT_EQ(t.NumerosCoursAnnulesParAbsenceDeMotifNumero(travaux), (TCardinalDynArray{cours, cours, autreCours}));
  // This look-up ignores weeks: the second course is listed through a4, although that cancellation
  // covers none.
  EXPECT_EQ(t.NumerosCoursAnnulesParAbsenceDeMotifNumero(maladie), (TCardinalDynArray{cours, autreCours}));
  // An absence named as a cause cannot go.
  EXPECT_THROW(B->FAbsenceRessource->DetruireCS(a2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
