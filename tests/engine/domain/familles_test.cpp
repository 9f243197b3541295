// Families and sub-families over a current timetable base: the n-th family of a genre in name order
// (false past the genre's last, for FamAucun, and the table left where it was), the n-th sub-family of a
// family (stopping at the family's end); the default sub-family table (the first sub-family of the first
// family of each column's kind, every row alike, 0 elsewhere) and its filling when the base of rank 0
// opens, not for another rank; the council-session times ("08:05", midnight empty, the separator
// given), the duration of a session place and the sessions of a marking period.
#include "engine/domain/familles.h"

#include <gtest/gtest.h>

#include "engine/domain/semaines_libelles.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/placement/etat_moteur.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_famille.h"

namespace nv::test {
namespace NV_FICHIER {

using F = TypeGenreFamille;

class Familles : public ::testing::Test {
 protected:
  // The returned article number is what the tests compare against, so a test never depends on how
  // the base numbers its articles.
  uint32_t Famille(F AGenre, const char* ANom) {
    return B.Article(*B->FFamille, [&](TypeFamille& f) {
      f.GenreFamille = AGenre;
      f.Nom = ANom;
    });
  }
  // AFamille is the number returned by Famille; this field alone ties the sub-family to its
  // family.
  uint32_t SousFamille(uint32_t AFamille, const char* ANom) {
    return B.Article(*B->FSousFamille, [&](TypeSousFamille& s) {
      s.NumeroFamille = AFamille;
      s.Nom = ANom;
    });
  }
  std::string NomFamilleCourante() { return std::string(B->FFamille->Get(B->FFamille->NumArticleCourant()).Nom); }

  TBaseZyvCourante B;
};

TEST_F(Familles, FamilyOfARankInNameOrder) {
  // Beta is created before Alpha so that creation order and name order disagree. Rank 1 must
  // therefore give the second article created.
  const uint32_t b = Famille(F::FamMatiere, "Beta");
  const uint32_t a = Famille(F::FamMatiere, "Alpha");
  Famille(F::FamProfesseur, "Aaa");
  Famille(F::FamSalle, "Zed");
  // Rank 0 is expected to answer like rank 1. The teacher genre holds one family, so its rank 2 is
  // already past the end, although the salle family still follows in the table.
  const struct {
    uint32_t Rang;
    F Genre;
    bool Trouve;
    uint32_t Famille;
  } cas[] = {
      {1, F::FamMatiere, true, a},  {0, F::FamMatiere, true, a},     {2, F::FamMatiere, true, b},
      {3, F::FamMatiere, false, 0}, {2, F::FamProfesseur, false, 0}, {1, F::FamAucun, false, 0},
      {1, F::FamEleve, false, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Rang) + " of genre " + std::to_string(static_cast<int>(c.Genre)));
    // The cursor is parked on Beta before each case, so a search that fails after moving it would
    // be seen by the last check of the loop.
    B->FFamille->AccederParNumero(b);
    EXPECT_EQ(AccederFamilleDuGenre(*B.B, c.Rang, c.Genre), c.Trouve);
    EXPECT_EQ(B->FFamille->NumArticleCourant(), c.Trouve ? c.Famille : b);
  }
}

TEST_F(Familles, SubFamiliesOfAFamilyAndTheirNames) {
  const uint32_t f1 = Famille(F::FamMatiere, "F1"), f2 = Famille(F::FamMatiere, "F2");
  // Y is created before X, so X can be rank 1 only if the sub-families are taken by name within
  // the family.
  const uint32_t y = SousFamille(f1, "Y"), x = SousFamille(f1, "X");
  // This one belongs to the other family. It gives the search for rank 3 of f1 something to run
  // into if it ignored the family's end.
  SousFamille(f2, "A");
  EXPECT_TRUE(AccederSousFamilleDeFamille(*B.B, 1, f1));
  EXPECT_EQ(B->FSousFamille->NumArticleCourant(), x);
  EXPECT_EQ(StrNomSousFamilleCourante(*B.B), "X");
  EXPECT_TRUE(AccederSousFamilleDeFamille(*B.B, 2, f1));
  EXPECT_EQ(B->FSousFamille->NumArticleCourant(), y);
  EXPECT_FALSE(AccederSousFamilleDeFamille(*B.B, 3, f1)) << "the family's end, not the next family's";
  EXPECT_EQ(StrNomSousFamille(*B.B, x), "X");
  // No article has this number, so the name is empty. Neither lookup by number may move the
  // cursor, which must still be on y as the failed rank 3 search left it.
  EXPECT_EQ(StrNomSousFamille(*B.B, y + 100), "");
  EXPECT_EQ(B->FSousFamille->NumArticleCourant(), y);
}

TEST_F(Familles, DefaultSubFamiliesByKindOfList) {
  const uint32_t matieres = Famille(F::FamMatiere, "M");
  // This family makes the matiere column stay 0: the table looks only at the first family of the
  // kind, and does not go on to M, whose sub-family "m" exists.
  Famille(F::FamMatiere, "A vide");  // first in name order, without sub-family
  const uint32_t salles = Famille(F::FamSalle, "S");
  const uint32_t premiereSalle = SousFamille(salles, "a");
  SousFamille(salles, "b");
  SousFamille(matieres, "m");
  Famille(F::FamProfesseur, "P");

  InitialiserSousFamillesParDefaut(B.B);
  const TSousFamillesParDefaut& table = SousFamillesParDefaut(*B.B);
  // Only column 6 is filled, with "a" and not "b". The teacher family has no sub-family at all, so
  // its column stays 0 as well.
  for (uint32_t ligne = 0; ligne < LignesSousFamillesParDefaut; ++ligne)
    for (uint32_t colonne = 0; colonne < ColonnesSousFamillesParDefaut; ++colonne) {
      SCOPED_TRACE(std::to_string(ligne) + "," + std::to_string(colonne));
      EXPECT_EQ(table.Cellule(ligne, colonne), colonne == 6 ? premiereSalle : 0u);
    }
  // The row count is itself the first index out of range. Column 6 is used because it is non-zero
  // on valid rows, so a 0 here comes from the bounds check.
  EXPECT_EQ(table.Cellule(LignesSousFamillesParDefaut, 6), 0u);
  EXPECT_EQ(table.Cellule(0, ColonnesSousFamillesParDefaut), 0u);
  InitialiserSousFamillesParDefaut(nullptr);  // no base: nothing
}

TEST_F(Familles, FilledWhenTheBaseOfRankZeroOpensOnly) {
  TParametresAnnee* annee = B->FParametresAnnee;
  // The clock is fixed at half a day into 18 September 2024, so the current week does not depend
  // on the day the test runs.
  annee->SetHorloge(+[] { return JourEssai(2024, 9, 18) + 0.5; });
  annee->SetFichierVacances("/nonexistent/vacances.xml");
  annee->SetPremiereEtDerniereDate(JourEssai(2024, 9, 2), JourEssai(2025, 7, 4), true);
  const int32_t semaine = annee->SemaineCourante();
  // The current week must differ from week 1, otherwise the checks for rank 1 and rank 0 below
  // could not tell the two displays apart.
  ASSERT_GT(semaine, 1);
  const uint32_t classes = Famille(F::FamClasse, "C");
  const uint32_t sous = SousFamille(classes, "c");
  const TFabriquesObjetsMoteur aucune{};

  // Opening rank 1 leaves the default table at 0 even though a class family with a sub-family
  // exists, and the absence weeks still contain week 1.
  ConstruireObjetsMoteur(*B.B, 1, aucune);
  EXPECT_EQ(SousFamillesParDefaut(*B.B).Cellule(0, 3), 0u);
  EXPECT_TRUE(SemainesAffichees(*B.B).DomaineAbsences.Contient(1));

  ConstruireObjetsMoteur(*B.B, 0, aucune);
  // Row 8 here and row 0 above are arbitrary choices, as the rows are all alike; column 3 is the
  // one of the class families.
  EXPECT_EQ(SousFamillesParDefaut(*B.B).Cellule(8, 3), sous);
  const TSemainesAffichees& semaines = SemainesAffichees(*B.B);
  EXPECT_EQ(semaines.DomaineAbsences.NombreSemaines(), 1);
  EXPECT_TRUE(semaines.DomaineAbsences.Contient(semaine));
  EXPECT_EQ(semaines.DomaineSemaineAffichee, semaines.DomaineAbsences);
  LibererObjetsMoteur(*B.B, 0);
}

TEST_F(Familles, CouncilSessionTimesAndPlaces) {
  const uint32_t session = B.Article(*B->FSessionConseil, [](TypeSessionConseil& s) {
    s.Libelle = "S1";
    s.PlacesParSequence = 2;
    s.NumeroPeriodeNotation = 7;
  });
  const uint32_t autre = B.Article(*B->FSessionConseil, [](TypeSessionConseil& s) {
    s.Libelle = "S2";
    // With zero places the sequence's duration cannot be divided, so the expected duration of a
    // place is null.
    s.PlacesParSequence = 0;
    s.NumeroPeriodeNotation = 8;
  });
  // This third session shares period 7 with the first, while the one between them is in period 8.
  // The walk must skip the middle one and go on.
  const uint32_t troisieme = B.Article(*B->FSessionConseil, [](TypeSessionConseil& s) {
    s.Libelle = "S3";
    s.NumeroPeriodeNotation = 7;
  });
  auto horaire = [&](TDateTime AHeure, uint32_t APlace) {
    return B.Article(*B->FHoraireSession, [&](TypeHoraireSession& h) {
      h.NumeroSession = session;
      h.PlaceDansJour = APlace;
      h.Horaire = AHeure;
    });
  };
  // Times are fractions of a day: 8 x 60 + 5 = 485 minutes, divided by 1440, reads back as 08:05.
  const uint32_t huit = horaire((8 * 60 + 5) / 1440.0, 0);
  const uint32_t minuit = horaire(0, 1);

  EXPECT_EQ(StrHoraireSessionCourante(*B.B), "");  // no current session time
  B->FHoraireSession->AccederParNumero(huit);
  EXPECT_EQ(StrHoraireSessionCourante(*B.B), "08:05");
  EXPECT_EQ(StrHoraireSessionCourante(*B.B, "h"), "08h05");
  B->FHoraireSession->AccederParNumero(minuit);
  EXPECT_EQ(StrHoraireSessionCourante(*B.B), "");

  // A sequence of 55 minutes shared by the 2 places of session S1 gives 27.5 minutes each.
  B.Grille()->InitialiserDureeSequence(TypeDuree::Create(55.0 / 1440));
  B->FSessionConseil->AccederParNumero(session);
  EXPECT_DOUBLE_EQ(DureePlaceSession(*B.B).EnReel(TypeDuree::UnitesMinutes), 27.5);
  B->FSessionConseil->AccederParNumero(autre);
  EXPECT_TRUE(DureePlaceSession(*B.B).EstNulle()) << "no place per place";

  TCardinalDynArray sessions;
  // The walk hands its last argument to the callback as AListe. It answers false because no
  // callback answered true, and it puts the cursor back on the session current before the call.
  EXPECT_FALSE(ParcoursSessionsDeLaPeriodeNotation(
      *B.B, 7, [&](void* AListe) { return AjouterSessionCourante(*B.B, AListe); }, &sessions));
  EXPECT_EQ(sessions, (TCardinalDynArray{session, troisieme}));
  EXPECT_EQ(B->FSessionConseil->NumArticleCourant(), autre);
  int appels = 0;
  // Period 7 has two sessions, so a walk that went on after the first true would make two calls.
  EXPECT_TRUE(ParcoursSessionsDeLaPeriodeNotation(
      *B.B, 7, [&](void*) { return ++appels == 1; }, nullptr));
  EXPECT_EQ(appels, 1) << "the first true stops the walk";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
