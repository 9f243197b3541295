// The conversions of the base export on the grid of a current base: places in minutes from the first
// day's midnight (480 and 2040 on a grid of Monday and Tuesday, 10 places of 30 minutes from 8:00), a
// place past the week -1, numbers of places without value 0, working days counted forward, the start of
// the day read from its label, council places, the words of the enumerations and the idents of
// references (0 for none or a missing article).
#include "exchange/exports/conversions_export.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/exports/declarations_export.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/types_cours.h"

namespace nv {
namespace NV_FICHIER {

// Monday first, Monday and Tuesday working, ten places a day of 30 minutes.
void GrilleLundiMardi(test::TBaseZyvCourante& ABase) {
  TypeParametresGrilleNouvelleBase valeurs;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
  // The flags count from the first day of the week, so with Monday first the two true values are
  // Monday and Tuesday. Places then run from 0 to 19, ten for each working day.
  valeurs.JoursOuvres = {true, true, false, false, false, false, false};
  valeurs.PremierJourSemaine = Lundi;
  valeurs.SequencesParJour = 10;
  // With a single place per sequence, a place lasts the whole sequence of 30 minutes.
  valeurs.PlacesParSequence = 1;
  valeurs.DureeSequence = TypeDuree::CreerDepuisEntier(30, 1440);
  ABase.Grille()->InitialiserParametresGrille(valeurs);
}

TEST(ConversionsExport, PlacesEnMinutesDepuisLeDebutDeLaSemaine) {
  test::TBaseZyvCourante base;
  GrilleLundiMardi(base);
  const TParametresGrille& grille = *base.Grille();
  // Every figure below is built on 30-minute places, so the test stops here if the grid gives
  // another length.
  ASSERT_EQ(grille.DureePlaceEnMinutes(), 30u);
  EXPECT_EQ(PlaceEnMinutes(grille, 0, 480), 480);
  // Place 12 is 1 x 10 + 2, the third place of Tuesday: one day of 1440 minutes, the 480 of the
  // day's start, then two places, 1980 in all.
  EXPECT_EQ(PlaceEnMinutes(grille, 12, 480), 1440 + 480 + 2 * 30);
  EXPECT_EQ(PlaceEnMinutes(grille, 19, 480), 1440 + 480 + 9 * 30);
  // Place 19 is the last of the two working days, so 20 is the first number outside the grid.
  EXPECT_EQ(PlaceEnMinutes(grille, 20, 480), -1);
  EXPECT_EQ(NombrePlacesEnMinutes(grille, PlacesSansValeur), 0);
  EXPECT_EQ(NombrePlacesEnMinutes(grille, 3), 90);
  EXPECT_EQ(DureePlacesEnMinutes(grille, PlacesSansValeur), 0);
  EXPECT_EQ(DureePlacesEnMinutes(grille, 4), 120);
}

TEST(ConversionsExport, DebutDeJourneeDuPremierLibelle) {
  struct Cas {
    const char* Libelle;
    int32_t Minutes;
  };
  // A dot separates hours from minutes as the h does: 7 x 60 + 45 = 465. An empty label, one
  // without digits and an hour beyond the day all fall back to 480.
  const Cas cas[] = {{"8h00", 480}, {"08h30", 510}, {"", 480}, {"midi", 480}, {"7.45", 465}, {"25h00", 480}};
  for (const Cas& c : cas) {
    std::string texte = c.Libelle;
    EXPECT_EQ(DebutJourneeDeLibelle(texte), c.Minutes) << texte;
  }
}

TEST(ConversionsExport, JoursOuvresComptesEnAvant) {
  test::TBaseZyvCourante base;
  GrilleLundiMardi(base);
  // A Monday, itself a working day of this grid, so the results are calendar days to add to it.
  const TDateTime lundi = EncoderDate(2024, 9, 2);
  EXPECT_EQ(NombreJoursPourJoursOuvres(*base.Grille(), 0, lundi), 0);
  EXPECT_EQ(NombreJoursPourJoursOuvres(*base.Grille(), 1, lundi), 1);  // Tuesday
  EXPECT_EQ(NombreJoursPourJoursOuvres(*base.Grille(), 2, lundi), 7);  // the next Monday
  // The five closed days are skipped: the third working day ahead is the Tuesday of the next week,
  // 7 + 1.
  EXPECT_EQ(NombreJoursPourJoursOuvres(*base.Grille(), 3, lundi), 8);
}

TEST(ConversionsExport, PlaceDeConseilSansValeurEcrite4294967295) {
  test::TBaseZyvCourante base;
  EXPECT_EQ(PlaceConseilEnMinutes(*base.B, 65535, 0), -1);
  IPtr<TFichierDBase> f = CreerFichierDBase("ZYV_ESSAI.DBF");
  // The width of 10 is exactly the number of digits of 4294967295.
  DefinirChampDBase("DEBUT", DBNUM, 10, 0, *f);
  // The -1 comes out as 2^32 - 1, its unsigned 32-bit form, and not with a minus sign.
  EcrireValeurExport(*f, "DEBUT", ValeurNombre(PlaceConseilEnMinutes(*base.B, 65535, 0)));
  std::string texte;
  f->GetChampDuNom("DEBUT", true)->LireValeur(texte, true);
  EXPECT_EQ(texte, "4294967295");
}

TEST(ConversionsExport, PlaceDeConseilDepuisLaPremiereDateDeLaSession) {
  test::TBaseZyvCourante base;
  GrilleLundiMardi(base);
  const uint32_t session = base.Article(*base->FSessionConseil, [](TypeSessionConseil& s) {
    s.Libelle = TypeChaineCourte20(std::string("T1"));
    s.DateDebut = EncoderDate(2024, 9, 2);
    // Two places share the grid's 30-minute sequence, giving slots of 15 minutes. With four slots
    // a day, place 5 splits into 5 = 1 x 4 + 1.
    s.PlacesParSequence = 2;
    s.DureeParJour = 4;
  });
  base.Article(*base->FHoraireSession, [&](TypeHoraireSession& h) {
    h.NumeroSession = session;
    h.PlaceDansJour = 0;
    h.PositionPlage = TypePositionPlage::H_Debut;
    // The time is a fraction of a day: 17/24 is 17:00, or 1020 minutes.
    h.Horaire = 17.0 / 24;
  });
  // This fills the start held in the export context, and it runs before the conversion of place 5,
  // whose expected minutes include that start.
  ChargerDebutSessionConseil(*base.B, session);
  EXPECT_EQ(ContexteExportDBase().DebutSessionEnMinutes, 17 * 60);
  // Place 5: day 1 (the Tuesday), slot 1 of 15 minutes.
  EXPECT_EQ(PlaceConseilEnMinutes(*base.B, 5, session), 15 + 1440 + 17 * 60);
  // A duration takes no start into account: 3 x 15 minutes.
  EXPECT_EQ(DureeConseilEnMinutes(*base.B, 3, session), 45);
  EXPECT_EQ(DureeConseilEnMinutes(*base.B, PlacesSansValeur, session), 0);
}

TEST(ConversionsExport, MotsDesEnumerations) {
  EXPECT_EQ(MotEtatCours(TypeEtatCours::EnEchec), "Echec");
  EXPECT_EQ(MotPeriodeCours(TypeGenrePeriode::SemaineQ), "SemaineQ");
  // Rien and an empty text are distinct results: QUnProf sets Rien, while Aucun leaves it false
  // with an empty Texte.
  EXPECT_TRUE(MotModeRepartition(TypeModeRepartition::QUnProf).Rien);
  EXPECT_FALSE(MotModeRepartition(TypeModeRepartition::Aucun).Rien);
  EXPECT_EQ(MotModeRepartition(TypeModeRepartition::Aucun).Texte, "");
  EXPECT_EQ(MotModeRepartition(TypeModeRepartition::Personnalise).Texte, "Personnalise");
  EXPECT_EQ(MotParenteCours(TypeParenteCours::CoursSimple), "");
  EXPECT_EQ(MotParenteCours(TypeParenteCours::CoursPere), "Pere");
  EXPECT_EQ(LettreModaliteDElection(TypeModaliteDElection::Extra), "X");
  EXPECT_EQ(MotStatutMotif(TypeStatutMotif::AbsEleve), "Eleve");
  EXPECT_EQ(MotSupportProfesseur(TypeSupport::Gele), "Gele");
  // A number cast to the enumeration gets a placeholder word, one question mark here and three for
  // the resource kind below.
  EXPECT_EQ(MotSupportProfesseur(static_cast<TypeSupport>(7)), "?");
  EXPECT_EQ(MotGenreRessourceExport(static_cast<TypeGenreRessource>(9)), "???");
  EXPECT_TRUE(LettreModeleCalendrier(TypeModeleCalendrier::Hebdomadaire).Rien);
  EXPECT_EQ(LettreModeleCalendrier(TypeModeleCalendrier::Personnalise).Texte, "P");
  EXPECT_EQ(MotIncompatibilite(TypeIncompatibiliteMatiereClasse::OrdreHebdo), "Ordre hebdomadaire");
  EXPECT_EQ(MotIncompatibilite(TypeIncompatibiliteMatiereClasse::SuccessionImposee), "");
}

TEST(ConversionsExport, IdentsDesReferences) {
  test::TBaseZyvCourante base;
  const uint32_t matiere = base.Article(*base->FMatiere, [](TypeMatiere& m) { m.Code = "MATHS"; });
  const uint32_t prof =
      base.Article(*base->FProfesseur, [](TypeProfesseur& p) { p.Nom = TypeChaineCourte30(std::string("A")); });
  EXPECT_EQ(IdentDeMatiere(*base.B, matiere), base->FMatiere->Get(matiere).Ident);
  // Since 0 also stands for no reference, the equality above would prove nothing if the stored
  // ident were 0.
  EXPECT_NE(IdentDeMatiere(*base.B, matiere), 0u);
  EXPECT_EQ(IdentDeMatiere(*base.B, 0), 0u);
  EXPECT_EQ(IdentDeMatiere(*base.B, 999), 0u);
  EXPECT_EQ(IdentDeRessource(*base.B, 0, prof), base->FProfesseur->Get(prof).Ident);
  // The number is that of an existing teacher, so the 0 comes from the kind, 5, and not from a
  // missing article.
  EXPECT_EQ(IdentDeRessource(*base.B, 5, prof), 0u);
  EXPECT_EQ(IdentDeParticipantConseil(*base.B, 0, prof), base->FProfesseur->Get(prof).Ident);
  EXPECT_EQ(IdentDeParticipantConseil(*base.B, 7, prof), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv
