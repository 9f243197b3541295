// Absences and reasons: a class absence concerns its parts (not the reverse), an absence astride a week
// by its first and last place, the reasons by rank in label order for a kind (a rank beyond them), the
// statuses and their labels, the search on a place, a weeks-A course missing an absence of weeks B, a
// class part's course hit through its class, the collected weeks of each absence and the cancellations
// sent for them (one per absence, its weeks, the cause, no automatic substitutes), nothing without an
// absence, and a missing absence raising the kernel's missing-article error.
#include "engine/domain/absences_ressource.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/support/affichages_listes_espion.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/occupation.h"
#include "engine/domain/semaines_libelles.h"
#include "model/params/requetes_places.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

TypeDomaine Semaines(std::initializer_list<int> AS) {
  TypeDomaine d;
  for (int s : AS) d.Inclure(s);
  return d;
}

class AbsencesRessource : public ::testing::Test {
 protected:
  uint32_t Motif(const std::string& ALibelle, TypeStatutMotif AProf, TypeStatutMotif AClasse) {
    return base.Motif(ALibelle, AProf, AClasse);
  }
  // The annual place of a timetable place in a week.
  uint32_t Annuelle(uint32_t APlace, uint32_t ASemaine) {
    return base->FRequetesPlaces->PlaceZyVEnPlaceAnnuelle(APlace, ASemaine);
  }
  // An absence of the resource from the place of the given day's place in a week to the last place of that day.
  uint32_t AbsenceSemaine(G AGenre, uint32_t ARessource, uint32_t ASemaine, uint32_t AMotif = 1) {
    return base.Absence(AGenre, ARessource, Annuelle(0, ASemaine), Annuelle(9, ASemaine), AMotif);
  }

  TBaseZyvEssai base;
};

TEST_F(AbsencesRessource, WhatAnAbsenceConcerns) {
  const uint32_t classe = base.Classe(), autreClasse = base.Classe();
  const uint32_t partie = base.Partie(classe);
  const uint32_t absenceClasse = base.Absence(G::Classe, classe, 0, 10);
  const uint32_t absencePartie = base.Absence(G::PartieDivision, partie, 0, 10);
  EXPECT_TRUE(TAbsenceRessource::ConcerneLaRessource(*base, absenceClasse, G::Classe, classe));
  EXPECT_TRUE(TAbsenceRessource::ConcerneLaRessource(*base, absenceClasse, G::PartieDivision, partie));
  EXPECT_FALSE(TAbsenceRessource::ConcerneLaRessource(*base, absencePartie, G::Classe, classe));
  EXPECT_FALSE(TAbsenceRessource::ConcerneLaRessource(*base, absenceClasse, G::Classe, autreClasse));
  EXPECT_TRUE(TAbsenceRessource::EstAbsenceClasse(*base, absenceClasse));
  EXPECT_TRUE(TAbsenceRessource::EstAbsenceEleve(*base, absencePartie));
  EXPECT_FALSE(TAbsenceRessource::EstAbsenceProfesseur(*base, absencePartie));
  EXPECT_THROW(TAbsenceRessource::GenreRessource(*base, 99), EExceptionArticleInexistant);
  EXPECT_EQ(NumeroMotifDeLAbsence(*base, 99), 0u);

  // Week 3 covers the annual places [2P, 3P - 1], P being the places of the seven days of a week (the
  // grid works five of them).
  const uint32_t p = 7 * base.Grille->PlacesParJour();
  ASSERT_EQ(Annuelle(0, 3), 2 * p);
  struct Cas {
    uint32_t debut, fin;
    bool acheval;
  };
  for (const Cas& c : {Cas{0, 2 * p, true}, Cas{3 * p - 1, 4 * p, true}, Cas{3 * p, 4 * p, false},
                       Cas{0, 2 * p - 1, false}, Cas{2 * p + 3, 2 * p + 4, true}}) {
    TypeAbsenceRessource a{};
    a.PlaceDebut = c.debut;
    a.PlaceFin = c.fin;
    EXPECT_EQ(TAbsenceRessource::AChevalSurSemaineNumero(*base, a, 3), c.acheval) << c.debut << "-" << c.fin;
  }
  EXPECT_TRUE(TAbsenceRessource::ChevaucheLesPlages(*base, absenceClasse, 10, 20));
  EXPECT_FALSE(TAbsenceRessource::ChevaucheLesPlages(*base, absenceClasse, 11, 20));
}

TEST_F(AbsencesRessource, ReasonsByRankForAKind) {
  using S = TypeStatutMotif;
  const uint32_t b = Motif("B", S::SMAucun, S::AbsEleve);
  const uint32_t a = Motif("A", S::Personnel, S::SMAucun);
  const uint32_t c = Motif("C", S::Accompagnateur, S::Accompagnateur);
  EXPECT_EQ(TMotifAbsenceRessource::NombreDeMotifsDeGenre(*base, G::Professeur), 2u);
  uint32_t numero = 0, rang = 0;
  EXPECT_TRUE(TMotifAbsenceRessource::NumeroDeMotifDeRangParLibelleDuGenre(*base, G::Professeur, 2, numero));
  EXPECT_EQ(numero, c);
  EXPECT_FALSE(TMotifAbsenceRessource::NumeroDeMotifDeRangParLibelleDuGenre(*base, G::Professeur, 3, numero));
  EXPECT_EQ(numero, std::numeric_limits<uint32_t>::max());
  EXPECT_TRUE(TMotifAbsenceRessource::RangParLibelleDuGenreDeMotifNumero(*base, G::Classe, c, rang));
  EXPECT_EQ(rang, 2u);
  EXPECT_FALSE(TMotifAbsenceRessource::RangParLibelleDuGenreDeMotifNumero(*base, G::Classe, a, rang));
  EXPECT_EQ(rang, std::numeric_limits<uint32_t>::max());
  TypeMotifAbsenceRessource motif;
  EXPECT_TRUE(TMotifAbsenceRessource::MotifDeRangParLibelleDuGenre(*base, G::Professeur, 1, motif));
  EXPECT_EQ(motif.Libelle.VersChaine(), "A");
  EXPECT_FALSE(TMotifAbsenceRessource::MotifDeRangParLibelleDuGenre(*base, G::Salle, 1, motif));

  EXPECT_EQ(TMotifAbsenceRessource::StrStatutMotif(*base, b, G::Classe), "Classe");
  EXPECT_EQ(TMotifAbsenceRessource::StrStatutMotif(*base, c, G::Professeur), "Accompagnateur");
  EXPECT_EQ(TMotifAbsenceRessource::StrLibelleMotif(*base, a), "A");
  EXPECT_EQ(TMotifAbsenceRessource::Couleur(*base, a), 0x123456);
  EXPECT_TRUE(TMotifAbsenceRessource::EstLieAuxClasses(*base, c, G::Professeur));
  EXPECT_TRUE(TMotifAbsenceRessource::EstLieAuxProfesseurs(*base, a, G::Professeur));
  EXPECT_FALSE(TMotifAbsenceRessource::EstLieAuxProfesseurs(*base, b, G::Classe));
  EXPECT_THROW(TMotifAbsenceRessource::StrLibelleMotif(*base, 77), EExceptionArticleInexistant);

  const uint32_t classe = base.Classe();
  const uint32_t accompagnable = base.Absence(G::Classe, classe, 0, 5, c);
  const uint32_t eleves = base.Absence(G::Classe, classe, 6, 9, b);
  EXPECT_TRUE(TAbsenceRessource::EstAbsenceAccompagnable(*base, accompagnable));
  EXPECT_FALSE(TAbsenceRessource::EstAbsenceAccompagnable(*base, eleves));
  EXPECT_TRUE(TAbsenceRessource::EstLieeAuxClasses(*base, eleves));
  EXPECT_EQ(TAbsenceRessource::ListeDesAbsencesDeRessourceEtDeMotif(*base, G::Classe, "C", S::Accompagnateur, 0),
            (TCardinalDynArray{accompagnable}));
  EXPECT_EQ(TAbsenceRessource::ListeDesAbsencesDeRessourceEtDeMotif(*base, G::Classe, "B", S::AbsEleve, classe),
            (TCardinalDynArray{eleves}));
  EXPECT_TRUE(
      TAbsenceRessource::ListeDesAbsencesDeRessourceEtDeMotif(*base, G::Classe, "B", S::Personnel, classe).empty());
  EXPECT_FALSE(TMotifAbsenceRessource::GenreDefautExiste(*base, TypeMotifAbsenceParDefaut::madStage));
}

// A teacher accompanies a class-like absence when an absence of theirs with the same accompanying reason
// covers it from its start; the search keeps the absence table's current article.
TEST_F(AbsencesRessource, TeachersAccompanyingAClassAbsence) {
  using S = TypeStatutMotif;
  const uint32_t sortie = Motif("Sortie", S::Accompagnateur, S::Accompagnateur);
  const uint32_t perso = Motif("Perso", S::Personnel, S::SMAucun);
  const uint32_t classe = base.Classe();
  const uint32_t absence = base.Absence(G::Classe, classe, 10, 20, sortie);
  const uint32_t couvre = base.Professeur(), autreMotif = base.Professeur(), commenceApres = base.Professeur(),
                 present = base.Professeur();
  const uint32_t absenceProf = base.Absence(G::Professeur, couvre, 5, 25, sortie);
  base.Absence(G::Professeur, autreMotif, 5, 25, perso);
  base.Absence(G::Professeur, commenceApres, 12, 25, sortie);
  base->FAbsenceRessource->AccederParNumero(absence);
  const struct {
    uint32_t Professeur;
    bool Accompagne;
  } cas[] = {{couvre, true}, {autreMotif, false}, {commenceApres, false}, {present, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Professeur);
    EXPECT_EQ(ProfesseurAccompagneLAbsence(*base, c.Professeur, absence, false), c.Accompagne);
    EXPECT_EQ(base->FAbsenceRessource->NumArticleCourant(), absence);
  }
  // A teacher's own absence is accompanied by nobody.
  EXPECT_FALSE(ProfesseurAccompagneLAbsence(*base, couvre, absenceProf, false));
  EnsembleCardinal professeurs;
  professeurs.Add(present);
  ProfesseursAccompagnateursDeLAbsence(*base, absence, false, professeurs);
  ASSERT_EQ(professeurs.Count(), 1);
  EXPECT_EQ(professeurs.GetItem(0), couvre);
  // Counting associations, a teacher not associated with the class absence accompanies nothing.
  ProfesseursAccompagnateursDeLAbsence(*base, absence, true, professeurs);
  EXPECT_EQ(professeurs.Count(), 0);
}

TEST_F(AbsencesRessource, CoursesHitByAbsencesAndTheirCancellation) {
  base.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ1, Semaines({1, 3, 5, 7}));
  base.Annee->SetDomainesFrequences(TypeFrequencePlace::QZ2, Semaines({2, 4, 6, 8}));
  const uint32_t prof = base.Professeur();
  const uint32_t classe = base.Classe();
  const uint32_t partie = base.Partie(classe);
  const uint32_t cours = base.Cours();
  base.Relation(cours, G::Professeur, prof, SemainesEssai(1, 8));
  const uint32_t coursPartie = base.Cours();
  base.Relation(coursPartie, G::PartieDivision, partie, SemainesEssai(1, 8));

  // Monday, places 2 and 3, on weeks 1 to 8.
  const TypePlaceEtDuree tous = TypePlaceEtDuree::Create(2, 2, TypeGenrePeriode::SemaineAB, SemainesEssai(1, 8));
  const TypePlaceEtDuree semainesA = TypePlaceEtDuree::Create(2, 2, TypeGenrePeriode::SemaineA, SemainesEssai(1, 8));
  EXPECT_FALSE(CoursTouchesParAbsences(*base, cours, tous, nullptr));

  // The teacher is absent on Monday of week 4 (a week B) and on Monday of weeks 5 and 7.
  const uint32_t absenceB = AbsenceSemaine(G::Professeur, prof, 4);
  const uint32_t absenceA = base.Absence(G::Professeur, prof, Annuelle(0, 5), Annuelle(9, 7));
  EXPECT_TRUE(CoursTouchesParAbsences(*base, cours, tous, nullptr));
  EXPECT_TRUE(CoursTouchesParAbsences(*base, cours, semainesA, nullptr));
  EXPECT_FALSE(CoursTouchesParAbsences(
      *base, cours, TypePlaceEtDuree::Create(2, 2, TypeGenrePeriode::SemaineA, Semaines({1, 2, 3, 4})), nullptr));
  // Places 0 and 1 of Tuesday of week 4 only: not the Monday absence.
  EXPECT_FALSE(CoursTouchesParAbsences(
      *base, cours, TypePlaceEtDuree::Create(12, 2, TypeGenrePeriode::SemaineAB, Semaines({4})), nullptr));
  EXPECT_TRUE(TrouverAbsenceSurPlace(*base, G::Professeur, prof, Annuelle(3, 6)));
  EXPECT_EQ(base->FAbsenceRessource->NumArticleCourant(), absenceA);
  EXPECT_FALSE(TrouverAbsenceSurPlace(*base, G::Professeur, prof, Annuelle(3, 8)));

  TAssociationCardinalDomaine collecteur;
  EXPECT_TRUE(CoursTouchesParAbsences(*base, cours, semainesA, &collecteur));
  EXPECT_EQ(collecteur.GetValeur(absenceA), Semaines({5, 7}));
  EXPECT_TRUE(collecteur.GetValeur(absenceB).EstVide());

  TServicesCoursEssai services;
  services.Enregistrer(&*base);
  AnnulerCoursSurAbsencesRessources(*base, cours, tous);
  const std::string cause = std::to_string(static_cast<uint32_t>(TypeGenreCauseAnnulation::gcaAbsence));
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{
                "Substitut.AnnulerCours " + std::to_string(cours) + " " + Semaines({4}).ToString() + " " + cause + " " +
                    std::to_string(absenceB) + " 0",
                "Substitut.AnnulerCours " + std::to_string(cours) + " " + Semaines({5, 6, 7}).ToString() + " " + cause +
                    " " + std::to_string(absenceA) + " 0"}));

  // A class absence hits the course of its part.
  services.Appels.clear();
  AnnulerCoursSurAbsencesRessources(*base, coursPartie, tous);
  EXPECT_TRUE(services.Appels.empty());
  const uint32_t absenceClasse = AbsenceSemaine(G::Classe, classe, 2);
  AnnulerCoursSurAbsencesRessources(*base, coursPartie, tous);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"Substitut.AnnulerCours " + std::to_string(coursPartie) + " " +
                                                       Semaines({2}).ToString() + " " + cause + " " +
                                                       std::to_string(absenceClasse) + " 0"}));
}

TEST_F(AbsencesRessource, HolidaysAndDaysOutsideTheYearForTheViews) {
  TypeJourFerie ferie;
  base->FJourFerie->InitialiserArticle(ferie);
  ferie.Ident = ++base.FIdent;
  ferie.DateDebut = JourEssai(2024, 11, 11);  // the Monday of week 11
  ferie.DateFin = JourEssai(2024, 11, 11) + 0.99;
  base->FJourFerie->CreerArticle(ferie);
  const struct {
    uint32_t Place, Semaine;
    bool Verifier, Attendu;
  } cas[] = {
      {0, 2, true, false},   {0, 2, false, false},   // Monday 9 September
      {0, 11, false, true},  {12, 11, true, false},  // the holiday; the Tuesday after it
      {0, 46, false, false}, {0, 46, true, true},    // Monday 14 July, after the year's last day
      {40, 1, true, false},                          // Friday 6 September
  };
  for (const auto& c : cas) {
    SCOPED_TRACE("place " + std::to_string(c.Place) + " of week " + std::to_string(c.Semaine));
    EXPECT_EQ(PlaceFerieeOuHorsAnnee(*base, c.Place, c.Semaine, c.Verifier), c.Attendu);
  }
}

TEST_F(AbsencesRessource, WeeksTheViewsStartOnAndTeachersMarked) {
  base->FParametresAnnee->SetHorloge(+[] { return JourEssai(2024, 10, 1) + 0.5; });
  const int32_t semaine = base->FParametresAnnee->SemaineCourante();
  ASSERT_EQ(semaine, 5);
  InitialiserDomaineSurSemaineCourante(*base);
  TSemainesAffichees& etat = SemainesAffichees(*base);
  EXPECT_EQ(etat.DomaineAbsences, Semaines({5}));
  EXPECT_EQ(etat.DomaineSemaineAffichee, Semaines({5}));
  etat.Marques = {1, 1, 1, 1};
  InitialiserDomaineSurPremiereSemaine(*base);
  EXPECT_EQ(etat.DomaineAbsences, Semaines({1}));
  EXPECT_EQ(etat.DomaineSemaineAffichee, Semaines({1}));
  EXPECT_EQ(etat.Marques, (std::array<uint32_t, 4>{}));

  const uint32_t p1 = base.Professeur(), p2 = base.Professeur();
  SignalerChangementAbsences(*base);
  const EnsembleCardinal& marques = OccupationsRessources(*base).RessourcesAMettreAJour[G::Professeur];
  EXPECT_TRUE(marques.Contains(p1));
  EXPECT_TRUE(marques.Contains(p2));

  // The list of the current list display is refreshed when it is of kind 2 only.
  for (const int32_t genre : {2, 3}) {
    SCOPED_TRACE(genre);
    TraceAffichages trace;
    IPtr<TAffichagesEspion> affichages(Creer<TAffichagesEspion>(trace, std::initializer_list<uint32_t>{2, 3}, genre));
    TAffichagesEnregistres enregistres(affichages.get());
    SignalerChangementAbsences(*base);
    const TraceAffichages attendue = genre == 2 ? TraceAffichages{"table 2", "liste 2 actualisee"} : TraceAffichages{};
    EXPECT_EQ(trace, attendue);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
