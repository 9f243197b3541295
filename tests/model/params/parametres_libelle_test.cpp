// The label block: the time labels of a new base (from 08:00, a place apart, visible at the sequence
// boundaries), the afternoon's full hours, the shift of a run of labels, the sequence labels cut to
// three characters, and the store-only operations; the labels following a changed grid at once, saved
// for a rollback while the grid still has its old shape, and unhooked from a grid freed first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/heures.h"
#include "model/params/support/parametres_zyv_essai.h"
#include "model/timetable/table_zyv_conseils.h"

namespace nv::test_parametres_libelle {
namespace {

using namespace ::nv::test;
constexpr auto Debut = TypePositionPlage::H_Debut;
constexpr auto Fin = TypePositionPlage::H_Fin;

constexpr double Minute = 1.0 / 1440;

int Minutes(TDateTime AHeure) { return static_cast<int>(std::lround(AHeure / Minute)); }

TEST(ParametresLibelle, ANewBaseLabelsEveryPlaceFromEightOClock) {
  TBlocsZyv blocs;
  const TParametresLibelle& l = *blocs.Libelle_();
  ASSERT_EQ(blocs.Grille->PlacesParJour(), 20u);
  ASSERT_EQ(blocs.Grille->PlacesParSequence(), 2u);
  ASSERT_EQ(l.LibellesHoraires()[Debut].size(), 21u);
  for (uint32_t p = 0; p <= 20; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Minutes(l.HeureLibelle(Debut, p)), 480 + 30 * static_cast<int>(p));
    EXPECT_EQ(Minutes(l.HeureLibelle(Fin, p)), 510 + 30 * static_cast<int>(p));
    for (TypeSortie s : {TypeSortie::Ecran, TypeSortie::Imprimante}) {
      EXPECT_EQ(l.AffichageHeureLibelle(Debut, p, s), p % 2 == 0);
      EXPECT_EQ(l.AffichageHeureLibelle(Fin, p, s), p % 2 == 1);
    }
  }
  EXPECT_EQ(l.StrHeureLibelle(Debut, 0), "08" + TCustomTime::SeparateurHeure() + "00");
  EXPECT_EQ(l.StrHeureLibelle(Fin, 3), "10" + TCustomTime::SeparateurHeure() + "00");
  EXPECT_EQ(l.LibelleSemaineA(), "Q1");
  EXPECT_EQ(l.LibelleSemaineB(), "Q2");
  EXPECT_EQ(l.ChampLibellesExtraction(), std::vector<std::string>(7, "..."));
  EXPECT_EQ(l.ChampLibellesExtractionUtilisateur(), std::vector<std::string>(7, "..."));
  ASSERT_EQ(l.Sequences().size(), 10u);
  EXPECT_EQ(l.StrSequence(0), "1");
  EXPECT_EQ(l.StrSequence(9), "10");
  EXPECT_TRUE(l.AffichageSequence(9, TypeSortie::Imprimante));
  EXPECT_TRUE(l.LibellesHorairesAssignes());
  // Out of range: the neutral values.
  EXPECT_EQ(l.HeureLibelle(Debut, 21), 0);
  EXPECT_EQ(l.StrHeureLibelle(Fin, 99), "");
  EXPECT_FALSE(l.AffichageHeureLibelle(Debut, 21, TypeSortie::Ecran));
  EXPECT_EQ(l.StrSequence(10), "");
}

TEST(ParametresLibelle, TheInitialisationGoesThroughTheSetters) {
  TBlocsZyv blocs;
  blocs.Libelle_()->Initialiser();
  std::vector<int32_t> ids;
  for (const TCommandeEspion* c : blocs.Commandes()) ids.push_back(c->Id);
  // Re-created labels, the filled labels (their own flags and times differ from the cleared ones),
  // the fill itself, the default sequences.
  ASSERT_GE(ids.size(), 4u);
  EXPECT_EQ(ids.front(), 3);
  EXPECT_EQ(ids[ids.size() - 2], 6);
  EXPECT_EQ(ids.back(), 10);
  // A peer fed these commands passes through the cleared labels and ends equal.
  TBlocsZyv pair(false);
  blocs.Rejouer(pair);
  EXPECT_TRUE(blocs.Differences(pair).empty());
}

TEST(ParametresLibelle, WithFullHoursInTheAfternoonTheLabelsFollowTheEndOfTheHalfBoard) {
  TBlocsZyv blocs;
  blocs.Grille->SetDemiPensionDebutFin(8, 9);
  blocs.Grille->SetAvecHeuresPleinesApresMidi(true);
  ASSERT_EQ(blocs.Grille->DemiPension().FFinDemiPension, 9u);
  TParametresLibelle& l = *blocs.Libelle_();
  l.SetRemplirLibelleHeures(0, Debut, false, false, 8.0 / 24);
  // Before place 9: sequence boundaries; from place 9 on: odd places start a sequence.
  EXPECT_TRUE(l.AffichageHeureLibelle(Debut, 8, TypeSortie::Ecran));
  EXPECT_FALSE(l.AffichageHeureLibelle(Debut, 10, TypeSortie::Ecran));
  EXPECT_TRUE(l.AffichageHeureLibelle(Debut, 9, TypeSortie::Ecran));
  EXPECT_TRUE(l.AffichageHeureLibelle(Debut, 11, TypeSortie::Imprimante));
  EXPECT_TRUE(l.AffichageHeureLibelle(Fin, 10, TypeSortie::Ecran));
  // The end of the place before the half-board's end is shown on paper, not on screen.
  EXPECT_TRUE(l.AffichageHeureLibelle(Fin, 8, TypeSortie::Imprimante));
  EXPECT_FALSE(l.AffichageHeureLibelle(Fin, 8, TypeSortie::Ecran));
}

TEST(ParametresLibelle, ShiftingAnEndTimeMovesItAndEveryLaterLabelButNotItsStart) {
  TBlocsZyv blocs;
  TBlocsZyv pair(false);
  TParametresLibelle& l = *blocs.Libelle_();
  const TypeValeursLibelle avant = l.Valeurs();
  l.SetRemplirLibelleHeures(3, Fin, true, true, l.HeureLibelle(Fin, 3) + 10 * Minute);
  for (uint32_t p = 0; p <= 20; ++p) {
    SCOPED_TRACE(p);
    const int decalageDebut = p > 3 ? 10 : 0;
    const int decalageFin = p >= 3 ? 10 : 0;
    EXPECT_EQ(Minutes(l.HeureLibelle(Debut, p)), Minutes(avant.LibellesHoraires[Debut][p].Heure) + decalageDebut);
    EXPECT_EQ(Minutes(l.HeureLibelle(Fin, p)), Minutes(avant.LibellesHoraires[Fin][p].Heure) + decalageFin);
  }
  ASSERT_FALSE(blocs.Commandes().empty());
  EXPECT_EQ(blocs.Commandes().back()->Id, TParametresLibelle::idSetRemplirLibelleHeures);
  EXPECT_EQ(blocs.Commandes().back()->Cles,
            (std::vector<std::string>{"HORAIREPLACE:TParametreCardinal", "HORAIREPOS:TParametreCardinal",
                                      "HORAIREREPERCUTER:TParametreBooleen", "HORAIREDEPUISSAISIE:TParametreBooleen",
                                      "HORAIREHEURE:TParametreDateTime"}));
  blocs.Rejouer(pair);
  EXPECT_TRUE(blocs.Differences(pair).empty());

  // The stored time again: nothing at all.
  blocs.OublierCommandes();
  const int sauvegardes = blocs.Espions[TBlocsZyv::Libelle]->Sauvegardes;
  l.SetRemplirLibelleHeures(3, Fin, true, true, l.HeureLibelle(Fin, 3));
  EXPECT_TRUE(blocs.Commandes().empty());
  EXPECT_EQ(blocs.Espions[TBlocsZyv::Libelle]->Sauvegardes, sauvegardes);

  // Without carrying over: that one label only.
  l.SetRemplirLibelleHeures(5, Debut, false, true, 14.0 / 24);
  EXPECT_EQ(Minutes(l.HeureLibelle(Debut, 5)), 14 * 60);
  EXPECT_EQ(Minutes(l.HeureLibelle(Fin, 5)), Minutes(avant.LibellesHoraires[Fin][5].Heure) + 10);
}

TEST(ParametresLibelle, ASequenceLabelIsCutToThreeCharactersAndTheLongTextSendsAgain) {
  TBlocsZyv blocs;
  TBlocsZyv pair(false);
  TParametresLibelle& l = *blocs.Libelle_();
  l.SetStrSequence(2, "Matin");
  EXPECT_EQ(l.StrSequence(2), "Mat");
  l.SetStrSequence(2, "Matin");
  EXPECT_EQ(blocs.Espions[TBlocsZyv::Libelle]->Commandes.size(), 2u);
  l.SetStrSequence(2, "Mat");
  EXPECT_EQ(blocs.Espions[TBlocsZyv::Libelle]->Commandes.size(), 2u);
  blocs.Rejouer(pair);
  EXPECT_EQ(pair.Libelle_()->StrSequence(2), "Mat");

  // A time label's text keeps six characters; its time stays.
  const TDateTime heure = l.HeureLibelle(Debut, 1);
  l.SetStrHeureLibelleHoraire(Debut, 1, "8 h 30 min");
  EXPECT_EQ(l.StrHeureLibelle(Debut, 1), "8 h 30");
  EXPECT_EQ(l.HeureLibelle(Debut, 1), heure);
}

TEST(ParametresLibelle, StoreOnlyOperationsSendNothing) {
  TBlocsZyv blocs;
  TParametresLibelle& l = *blocs.Libelle_();
  l.SetLibelleExtraction(6, "Options");
  l.SetLibelleExtraction(7, "Hors limite");
  l.SetLibelleExtractionUtilisateur(0, "Mes cours");
  l.SetLibelleHoraire(Fin, 20, {"18h00", 0.75, {{true, false}}});
  l.SetLibelleHoraire(Fin, 21, {"x", 0.5, {}});
  l.InitialiserSequences({{"A", {{true, true}}}, {"Bravo", {{false, true}}}});
  EXPECT_TRUE(blocs.Commandes().empty());
  EXPECT_EQ(l.ChampLibellesExtraction()[6], "Options");
  EXPECT_EQ(l.ChampLibellesExtraction().size(), 7u);
  EXPECT_EQ(l.ChampLibellesExtractionUtilisateur()[0], "Mes cours");
  EXPECT_EQ(l.StrHeureLibelle(Fin, 20), "18h00");
  ASSERT_EQ(l.Sequences().size(), 10u);
  EXPECT_EQ(l.StrSequence(1), "Bra");
  EXPECT_FALSE(l.AffichageSequence(1, TypeSortie::Ecran));
  EXPECT_EQ(l.StrSequence(2), "");
}

// The grid's sequences and places a day changed by its setters, by a received command and by its
// initialisers: the labels' lists take the new sizes at once, the labels both grids have kept and the
// others cleared, and the labels send nothing of their own (a peer follows the grid's command). Labels
// never set keep no time label (still unassigned) and take cleared sequences.
TEST(ParametresLibelle, TheLabelsFollowAChangedGridAtOnce) {
  struct Cas {
    const char* Nom;
    std::function<void(TParametresGrille&)> Changer;
    uint32_t Sequences, PlacesParJour;
  };
  const std::vector<Cas> cas = {
      {"more sequences a day", [](TParametresGrille& g) { g.SetSequencesParJour(12); }, 12, 24},
      {"fewer sequences a day", [](TParametresGrille& g) { g.SetSequencesParJour(8); }, 8, 16},
      {"one place a sequence", [](TParametresGrille& g) { g.SetPlacesParSequence(1); }, 10, 10},
      {"three places a sequence", [](TParametresGrille& g) { g.SetPlacesParSequence(3); }, 10, 30},
      {"a received change of sequences",
       [](TParametresGrille& g) {
         TDictionnaireParametres parametres(true, false);
         parametres.AjouterParametre(MakeCardinal(7, ""));
         g.TraiterCommandeModification(TParametresGrille::idSetSequencesParJour, &parametres);
       },
       7, 14},
      {"the grid set again",
       [](TParametresGrille& g) {
         TypeParametresGrilleNouvelleBase valeurs;
         TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
         valeurs.SequencesParJour = 6;
         valeurs.PlacesParSequence = 3;
         g.InitialiserParametresGrille(valeurs);
       },
       6, 18},
      {"its sequences initialised", [](TParametresGrille& g) { g.InitialiserSequencesParJour(11); }, 11, 22},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBlocsZyv blocs;
    const TParametresLibelle& l = *blocs.Libelle_();
    UniqueObjet<TParametresLibelle> jamaisRemplis(Creer<TParametresLibelle>(blocs.Grille.get()));
    const TypeValeursLibelle avant = l.Valeurs();
    c.Changer(*blocs.Grille);
    ASSERT_EQ(blocs.Grille->PlacesParJour(), c.PlacesParJour);

    ASSERT_EQ(l.Sequences().size(), c.Sequences);
    for (uint32_t s = 0; s < c.Sequences; ++s)
      EXPECT_EQ(l.Sequences()[s], s < avant.Sequences.size() ? avant.Sequences[s] : TypeSequenceLibelle{}) << s;
    for (TypePositionPlage position : {Debut, Fin}) {
      const std::vector<TypeInfosLibelleHoraire>& libelles = l.LibellesHoraires()[position];
      const std::vector<TypeInfosLibelleHoraire>& anciens = avant.LibellesHoraires[position];
      ASSERT_EQ(libelles.size(), c.PlacesParJour + 1);
      for (uint32_t p = 0; p < libelles.size(); ++p)
        EXPECT_EQ(libelles[p], p < anciens.size() ? anciens[p] : TypeInfosLibelleHoraire{}) << p;
    }
    EXPECT_TRUE(blocs.Espions[TBlocsZyv::Libelle]->Commandes.empty());

    EXPECT_FALSE(jamaisRemplis->LibellesHorairesAssignes());
    EXPECT_EQ(jamaisRemplis->Sequences(), std::vector<TypeSequenceLibelle>(c.Sequences));
  }
}

// The labels' storage stand-in that notes the grid's sequences and places a day at each save.
class TEspionFormeGrille : public TPersistanceEspion {
  NV_CLASSE(TEspionFormeGrille, TPersistanceEspion)
 public:
  explicit TEspionFormeGrille(const TParametresGrille* AGrille) : FGrille(AGrille) {}
  void CheckInitTransaction() override {
    TPersistanceEspion::CheckInitTransaction();
    Formes.emplace_back(FGrille->SequencesParJour(), FGrille->PlacesParJour());
  }
  std::vector<std::pair<uint32_t, uint32_t>> Formes;

 private:
  const TParametresGrille* FGrille;
};

// A change of the grid's shape saves the labels for a rollback before the grid takes it (their saved
// image, made over the grid, then holds the labels as the old grid has them); a grid change that
// leaves the shape as it was does not save them.
TEST(ParametresLibelle, TheLabelsAreSavedWhileTheGridStillHasItsOldShape) {
  TBlocsZyv blocs;
  UniqueObjet<TEspionFormeGrille> espion(Creer<TEspionFormeGrille>(blocs.Grille.get()));
  blocs.Libelle_()->SetPersistanceParametresBase(espion.get());
  blocs.Grille->SetDemiPensionDebutFin(7, 9);
  blocs.Grille->SetJoursOuvres({true, true, true, true, true, false, false});
  EXPECT_TRUE(espion->Formes.empty());
  blocs.Grille->SetSequencesParJour(12);
  blocs.Grille->SetPlacesParSequence(1);
  using Forme = std::pair<uint32_t, uint32_t>;
  EXPECT_EQ(espion->Formes, (std::vector<Forme>{{10, 20}, {12, 24}}));
  EXPECT_TRUE(espion->Commandes.empty());
  blocs.Libelle_()->SetPersistanceParametresBase(nullptr);
}

// The labels outlive a grid freed before them (the order in which a base may free its blocks): they
// forget it and read their own lists.
TEST(ParametresLibelle, AGridFreedFirstLeavesTheLabelsUnhooked) {
  auto* grille = Creer<TParametresGrille>();
  grille->Initialiser();
  UniqueObjet<TParametresLibelle> libelle(Creer<TParametresLibelle>(grille));
  libelle->Initialiser();
  grille->Free();
  EXPECT_EQ(libelle->ParametresGrille(), nullptr);
  EXPECT_EQ(libelle->StrSequence(9), "10");
}

TEST(ParametresLibelle, TheHoursAndMinutesOfALabelText) {
  const std::string h = TCustomTime::SeparateurHeure();
  struct Cas {
    std::string Texte;
    int32_t Heures, Minutes;
  };
  const std::vector<Cas> cas = {
      {"08" + h + "30", 8, 30}, {" 9 " + h + " 5 ", 9, 5}, {"14", 14, 0}, {"14" + h, 14, 0},
      {"x" + h + "10", 7, 45},  {"10" + h + "y", 7, 45},   {"", 7, 45},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    int32_t heures = -1, minutes = -1;
    HeureMinuteDeTexteLibelle(c.Texte, 7, 45, heures, minutes);
    EXPECT_EQ(heures, c.Heures);
    EXPECT_EQ(minutes, c.Minutes);
  }
  EXPECT_EQ(TexteHeureLibelle(13.5 / 24), "13" + h + "30");
  EXPECT_EQ(TexteHeureLibelle(2 + 0.25), "06" + h + "00");
}

}  // namespace
}  // namespace nv::test_parametres_libelle
