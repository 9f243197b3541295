// The grid form's rules without its window: the count of sequences a duration allows, the steps a
// duration allows, the first day moved, the sequences added and removed in a conversion, the grid
// refused without a working day; the grid given as text; and a blank base created whole or not at all.
#include "exchange/gep/modele_parametres_grille.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/duree.h"
#include "core/support/dossier_temporaire.h"
#include "model/params/parametres_grille.h"

namespace nv::test {
namespace NV_FICHIER {

// Builds the starting grid shared by the tests. The initialiser runs first, so the three values
// set after it are kept and every other field, such as the first day and the working days, holds
// its new-base default. APlaces is the step that PasDisponible and PlacesParSequence deal with.
TypeParametresGrilleNouvelleBase Grille(uint32_t ASequences, uint32_t AMinutes, uint32_t APlaces = 2) {
  TypeParametresGrilleNouvelleBase grille;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
  grille.SequencesParJour = ASequences;
  grille.DureeSequence = TypeDuree::CreerDepuisEntier(AMinutes, TypeDuree::UnitesMinutes);
  grille.PlacesParSequence = APlaces;
  return grille;
}

// One duration and what it should allow. PasOfferts must be listed in ascending order, because it
// is compared as a whole with a vector filled by probing 1, 2, 4, then 6.
struct CasDuree {
  int32_t Minutes;
  int32_t NbSequenceMax;
  std::vector<uint32_t> PasOfferts;
};

// The maximum is the number of whole durations in 1440 minutes, capped at 24: 90 gives 16, while
// 45 would give 32 and is cut to 24. The steps listed are those dividing the duration into whole
// minutes: 90 accepts 6 (15 minutes) but not 4 (22.5 minutes).
TEST(ModeleParametresGrille, LaDureeDonneLeNombreMaximumDeSequencesEtLesPasPossibles) {
  const CasDuree cas[] = {
      {55, 24, {1}},  // 26 would fit in a day: capped at 24
      {90, 16, {1, 2, 6}}, {45, 24, {1}}, {60, 24, {1, 2, 4, 6}}, {720, 2, {1, 2, 4, 6}},
  };
  for (const CasDuree& c : cas) {
    // A fresh model for each row, since entering a duration can also lower the count and reset the
    // step, which would carry over into the next row. Step 4 is preselected so that its fallback
    // can be observed.
    TModeleParametresGrille modele(Grille(8, 60, 4), false);
    TypeMessageGrille message;
    ASSERT_TRUE(modele.SaisirDuree(c.Minutes, message)) << c.Minutes << " " << message.Texte;
    EXPECT_EQ(modele.NbSequenceMax(), c.NbSequenceMax) << c.Minutes;
    const std::vector<uint32_t> offertes = modele.SequencesOffertes();
    ASSERT_FALSE(offertes.empty()) << c.Minutes;
    EXPECT_EQ(offertes.front(), 2u);
    EXPECT_EQ(offertes.back(), static_cast<uint32_t>(c.NbSequenceMax));
    std::vector<uint32_t> pas;
    for (uint32_t p : {1u, 2u, 4u, 6u})
      if (modele.PasDisponible(p)) pas.push_back(p);
    EXPECT_EQ(pas, c.PasOfferts) << c.Minutes;
    // The step chosen before (4) falls back to "Aucun" when no longer possible.
    EXPECT_EQ(modele.PlacesParSequence(), modele.PasDisponible(4) ? 4u : 1u) << c.Minutes;
  }
}

// Both limits are probed one minute outside, and a refused entry must leave the 60 minutes in
// place.
TEST(ModeleParametresGrille, UneDureeHorsLimitesEstRefuseeEtLaValeurGardee) {
  TModeleParametresGrille modele(Grille(8, 60), false);
  TypeMessageGrille message;
  EXPECT_FALSE(modele.SaisirDuree(29, message));
  EXPECT_EQ(message.Texte, "La valeur doit être comprise entre 30 et 720");
  EXPECT_FALSE(modele.SaisirDuree(721, message));
  EXPECT_EQ(modele.ValeurDuree(), 60);
  // The count chosen stays when offered, else the largest.
  ASSERT_TRUE(modele.ChoisirSequences(12));
  // 90 minutes allow 16 sequences and 120 allow exactly 12, so the chosen 12 survives both. 180
  // minutes allow only 8, which replaces it and makes 9 unavailable. The total is then 8 x 180 =
  // 1440 minutes, a full day.
  ASSERT_TRUE(modele.SaisirDuree(90, message));
  EXPECT_EQ(modele.SequencesChoisies(), 12u);
  ASSERT_TRUE(modele.SaisirDuree(120, message));
  EXPECT_EQ(modele.SequencesChoisies(), 12u);
  ASSERT_TRUE(modele.SaisirDuree(180, message));
  EXPECT_EQ(modele.SequencesChoisies(), 8u);
  EXPECT_FALSE(modele.ChoisirSequences(9));
  EXPECT_EQ(modele.DureeTotale(), "24h00");
}

// The unit changes how the duration and its limits are expressed: 120 minutes read as 2 hours, and
// 720 as 12. The 30-minute minimum becomes 1, the smallest whole hour that respects it.
TEST(ModeleParametresGrille, LUniteDeLaDureeSeChangeSansPerdreLaDuree) {
  TModeleParametresGrille modele(Grille(8, 120), false);
  EXPECT_EQ(modele.Unite(), TypeUniteDureeGrille::Minutes);
  EXPECT_EQ(modele.ValeurDuree(), 120);
  modele.ChoisirUnite(TypeUniteDureeGrille::Heures);
  EXPECT_EQ(modele.ValeurDuree(), 2);
  EXPECT_EQ(modele.DureeMin(), 1);
  EXPECT_EQ(modele.DureeMax(), 12);
  modele.ChoisirUnite(TypeUniteDureeGrille::Heures);
  EXPECT_EQ(modele.ValeurDuree(), 2) << "the same unit again changes nothing";
  modele.ChoisirUnite(TypeUniteDureeGrille::Minutes);
  EXPECT_EQ(modele.ValeurDuree(), 120);
  EXPECT_EQ(modele.DureeMin(), 30);
}

// The argument is an offset from the current first day, not a day number. Monday plus 2 gives
// Wednesday, and 6 more gives Tuesday. The labels start from the new first day too.
TEST(ModeleParametresGrille, LePremierJourAvanceDuRangChoisi) {
  TModeleParametresGrille modele(Grille(8, 60), false);
  ASSERT_EQ(modele.PremierJourSemaine(), static_cast<uint32_t>(Lundi));
  modele.ChoisirPremierJour(2);
  EXPECT_EQ(modele.PremierJourSemaine(), static_cast<uint32_t>(Mercredi));
  EXPECT_EQ(modele.LibellesJours().front(), "mercredi");
  EXPECT_EQ(modele.LibelleCellule(0), "mer.");
  modele.ChoisirPremierJour(6);
  EXPECT_EQ(modele.PremierJourSemaine(), static_cast<uint32_t>(Mardi)) << "4 + 6 wraps past 7";
}

// In both calls the first argument selects the end of the day, true for the start; the second
// argument of ChoisirAjout selects adding or removing. From 10 sequences, 2 added at the start and
// 1 removed at the end give 11.
TEST(ModeleParametresGrille, UneConversionAjouteEtEnleveDesSequencesAuxDeuxBouts) {
  TModeleParametresGrille modele(Grille(10, 55), true);
  TypeMessageGrille message;
  ASSERT_TRUE(modele.ChoisirAjout(true, true, message));
  ASSERT_TRUE(modele.ChoisirNombre(true, 2));
  ASSERT_TRUE(modele.ChoisirAjout(false, false, message));
  ASSERT_TRUE(modele.ChoisirNombre(false, 1));
  EXPECT_EQ(modele.SequencesNouvelleGrille(), 11u);
  EXPECT_EQ(modele.NbSequencesDebutSigne(), 2);
  // The start may add up to 24 in all, the end remove down to 2.
  EXPECT_EQ(modele.NombresOfferts(true).back(), 15u);
  // Each end's limit takes the other end's change into account: the start may add 24 - (10 - 1) =
  // 15, and the end may remove (10 + 2) - 2 = 10.
  EXPECT_EQ(modele.NombresOfferts(false).back(), 10u);
  EXPECT_FALSE(modele.ChoisirNombre(true, 16));
  EXPECT_FALSE(modele.ChoisirSequences(12)) << "a conversion keeps its count";
  // The longest duration still fitting 11 sequences a day.
  EXPECT_EQ(modele.DureeMax(), 1440 / 11);
  TypeParametresGrilleNouvelleBase sortie;
  ASSERT_TRUE(modele.MettreAjourParametres(sortie, message));
  EXPECT_EQ(sortie.SequencesParJour, 11u);

  int32_t debut = 0;
  TypeParametresGrilleNouvelleBase choisie;
  // The lambda plays the part of the form: it receives the prepared model, changes it and returns
  // whether the choice is accepted. The signed change at the start comes back in debut, separately
  // from the resulting grid.
  ASSERT_TRUE(ParametrerGrilleHoraire(
      true, debut, nullptr,
      [](TModeleParametresGrille& AModele) {
        std::string raison;
        return AppliquerGrilleTexte(AModele, "debut=+2,fin=-1", raison);
      },
      choisie));
  EXPECT_EQ(debut, 2);
  EXPECT_EQ(choisie.SequencesParJour, 11u) << "a new base's 10 sequences, 2 added, 1 removed";
}

// Two distinct limits are exercised. Four sequences of 360 minutes already fill 1440 minutes, so
// no fifth fits. Twenty-four of 30 minutes fill only 720, so there the count alone blocks the
// addition.
TEST(ModeleParametresGrille, UnAjoutQuiNeTientPasDansLaJourneeEstRefuseEtRevientAEnlever) {
  TModeleParametresGrille longue(Grille(4, 360), true);
  TypeMessageGrille message;
  EXPECT_FALSE(longue.ChoisirAjout(true, true, message));
  EXPECT_EQ(message.Texte, "La durée des séquences est trop grande pour en ajouter");
  EXPECT_EQ(message.Titre, "Ajout de 1 séquence(s) impossible");
  EXPECT_FALSE(longue.Ajout(true));
  TModeleParametresGrille pleine(Grille(24, 30), true);
  EXPECT_FALSE(pleine.ChoisirAjout(false, true, message));
  EXPECT_EQ(message.Texte, "Une journée compte au plus 24 séquences");
  EXPECT_FALSE(pleine.Ajout(false));
}

TEST(ModeleParametresGrille, SansJourOuvreLaGrilleEstRefusee) {
  TModeleParametresGrille modele(Grille(8, 60), false);
  for (uint32_t c = 0; c < NombreJoursHebdo; ++c)
    if (modele.JourOuvre(c)) modele.BasculerJourOuvre(c);
  TypeParametresGrilleNouvelleBase sortie;
  // A marker value, to show that a refusal leaves the caller's grid untouched.
  sortie.SequencesParJour = 99;
  TypeMessageGrille alerte;
  EXPECT_FALSE(modele.MettreAjourParametres(sortie, alerte));
  EXPECT_EQ(alerte.Texte, "Il faut au moins un jour ouvré");
  EXPECT_EQ(sortie.SequencesParJour, 99u) << "nothing copied out";
  // Reopening a single day is enough for the same model to be accepted, and the cell's index is
  // its position in JoursOuvres.
  modele.BasculerJourOuvre(3);
  EXPECT_TRUE(modele.MettreAjourParametres(sortie, alerte));
  EXPECT_EQ(sortie.JoursOuvres, (TypeJoursOuvres{false, false, false, true, false, false, false}));
}

// A text grid, the mode it is applied in and the expected outcome. Only the beginning of a refusal
// is compared, so the rest of the message may vary.
struct CasTexte {
  const char* Grille;
  bool Conversion;
  // Empty: accepted; otherwise how the reason begins.
  const char* Refus;
};

// Each row starts from 10 sequences of 60 minutes, so keys left out keep those values. In
// conversion, debut=-9 would leave 1 sequence, below the minimum of 2, whereas debut=+1,fin=-2
// leaves 9. The repeated duree uses two valid durations, so only the repetition can cause the
// refusal.
TEST(ModeleParametresGrille, LaGrilleDonneeEnTextePasseParLesReglesDuFormulaire) {
  const CasTexte cas[] = {
      {"jour1=mardi,jours=1111100,duree=55,sequences=12,pas=1", false, ""},
      {"duree=2h,sequences=6,pas=6", false, ""},
      {"duree=45,pas=2", false, "Grille : pas 2 n'est pas possible"},
      {"duree=20", false, "Grille : duree 20 : La valeur doit être comprise entre 30 et 720"},
      {"sequences=25", false, "Grille : sequences 25 n'est pas offert"},
      {"jours=11111", false, "Grille : jours attend"},
      {"couleur=bleu", false, "Grille : clé inconnue"},
      {"duree=60,duree=50", false, "Grille : la clé « duree » est donnée deux fois"},
      {"debut=+1", false, "Grille : debut ne vaut qu'en conversion"},
      {"sequences=8", true, "Grille : une conversion garde ses séquences"},
      {"debut=-9", true, "Grille : debut -9 laisse la journée hors de 2"},
      {"debut=+1,fin=-2", true, ""},
  };
  for (const CasTexte& c : cas) {
    TModeleParametresGrille modele(Grille(10, 60), c.Conversion);
    std::string raison;
    const bool accepte = AppliquerGrilleTexte(modele, c.Grille, raison);
    EXPECT_EQ(accepte, *c.Refus == 0) << c.Grille << " : " << raison;
    EXPECT_EQ(raison.substr(0, std::string(c.Refus).size()), c.Refus) << c.Grille;
  }
  TModeleParametresGrille modele(Grille(10, 60), false);
  std::string raison;
  // The first day is given here by number, 3 being Tuesday, where the table used its name. The
  // seven digits of jours must reach JoursOuvres in the order written, even though the week no
  // longer starts on Monday.
  ASSERT_TRUE(AppliquerGrilleTexte(modele, "jour1=3,jours=1011100,duree=55,sequences=12,pas=1", raison));
  TypeParametresGrilleNouvelleBase sortie;
  TypeMessageGrille alerte;
  ASSERT_TRUE(modele.MettreAjourParametres(sortie, alerte));
  EXPECT_EQ(sortie.PremierJourSemaine, static_cast<uint32_t>(Mardi));
  EXPECT_EQ(sortie.JoursOuvres, (TypeJoursOuvres{true, false, true, true, true, false, false}));
  EXPECT_EQ(sortie.SequencesParJour, 12u);
  EXPECT_EQ(sortie.PlacesParSequence, 1u);
  EXPECT_EQ(sortie.DureeSequence.EnEntier(TypeDuree::UnitesMinutes), 55);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
