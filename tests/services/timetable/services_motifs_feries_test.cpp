// The absence reasons, the teachers linked to an absence and the bank holidays, on a product base with the
// product's local proxy list (the absences' service real): labels cut to 25 characters, a class's status
// given to its groups and parts, a reason deleted with its absences and rolled back whole, the standard
// reasons protected; the holidays merged as a table of cases, the number that survives given back, the
// ranges fitted to a new school year.
#include "services/timetable/services_motifs_feries.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "services/timetable/support/absences_cours_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using SM = TypeStatutMotif;

// Fixture of the tests below. Each service is asked for again at every call through the short
// accessors, and the tests read the tables directly to check what the services wrote.
class MotifsFeries : public ::testing::Test {
 protected:
  IPtr<IServiceMotifAbsenceRessource> Motifs() { return F.Service<IServiceMotifAbsenceRessource>(); }
  IPtr<IServiceJourFerie> Feries() { return F.Service<IServiceJourFerie>(); }
  IPtr<IServiceRelationAbsenceProf> LiensProfs() { return F.Service<IServiceRelationAbsenceProf>(); }
  // Places a month in the school year 2024-2025: August to December fall in 2024, January to July
  // in 2025. So Jour(8, 28) is 28 August 2024 and Jour(7, 10) is 10 July 2025, almost a year
  // later.
  static TDateTime Jour(int AMois, int AJour) { return JourEssai(AMois >= 8 ? 2024 : 2025, AMois, AJour); }
  // The holidays as "dd/mm-dd/mm", by start.
  std::vector<std::string> Plages() {
    // Each text is kept with its start date, because the text alone would sort wrongly:
    // "1/11-1/11" comes before "1/9-3/9" as a string. Days and months are not padded, and the year
    // is left out, so the expected strings must be written the same way.
    std::vector<std::pair<TDateTime, std::string>> plages;
    for (uint32_t n : F.B->FJourFerie->NumerosArticles()) {
      const TypeJourFerie f = F.B->FJourFerie->Get(n);
      int a = 0, m1 = 0, j1 = 0, m2 = 0, j2 = 0;
      DecoderDate(f.DateDebut, a, m1, j1);
      DecoderDate(f.DateFin, a, m2, j2);
      plages.push_back({f.DateDebut, std::to_string(j1) + "/" + std::to_string(m1) + "-" + std::to_string(j2) + "/" +
                                         std::to_string(m2)});
    }
    std::sort(plages.begin(), plages.end());
    std::vector<std::string> texte;
    for (const auto& p : plages) texte.push_back(p.second);
    return texte;
  }

  // googletest builds a new fixture for each test, so rows do not pass from one test to the next.
  // Within one test they stay, which is why the table-driven holiday cases clear them first.
  TAbsencesCoursEssai F;
};

TEST_F(MotifsFeries, AReasonIsMadeWithItsStatusesAndItsLabelCut) {
  // The genres not set here keep their zero value, and the whole table is compared below, so a
  // status written to a wrong genre would show.
  TypeTableauStatutsMotifs statuts{};
  statuts[G::Professeur] = SM::Personnel;
  statuts[G::Classe] = SM::AbsEleve;
  uint32_t motif = 0;
  // madAucun makes this an ordinary reason. With a default genre such as madMaladie, the change of
  // label further down would be refused.
  Motifs()->Creer(0x00FF00, statuts, "Formation continue des enseignants", TypeMotifAbsenceParDefaut::madAucun, motif);
  const TypeMotifAbsenceRessource m = F.B->FMotifAbsenceRessource->Get(motif);
  EXPECT_EQ(m.Libelle.VersChaine(), "Formation continue des en");
  EXPECT_EQ(m.CouleurMotif, 0x00FF00u);
  EXPECT_EQ(m.StatutMotif, statuts);
  // The cut applies to a change as well as to a creation: "Stage de formation en ent" is exactly
  // 25 characters, spaces counted.
  Motifs()->ModifierLibelle(motif, "Stage de formation en entreprise");
  EXPECT_EQ(F.B->FMotifAbsenceRessource->Get(motif).Libelle.VersChaine(), "Stage de formation en ent");
}

// The spread goes one way only: a class's status reaches groups and parts, while a group's status
// stays with the group.
TEST_F(MotifsFeries, AClasssStatusIsItsGroupsAndPartsToo) {
  const uint32_t motif = F.Motif("Sortie");
  struct Cas {
    G genre;
    std::vector<G> changes;
  };
  for (const Cas& c : {Cas{G::Groupe, {G::Groupe}}, Cas{G::Classe, {G::Groupe, G::Classe, G::PartieDivision}},
                       Cas{G::Salle, {G::Salle}}}) {
    SCOPED_TRACE(static_cast<int>(c.genre));
    // Read again for each case, since the cases work on the same reason and each starts from the
    // statuses the previous one left.
    const TypeTableauStatutsMotifs avant = F.B->FMotifAbsenceRessource->Get(motif).StatutMotif;
    // Picks a status other than the one the genre holds, so that a call doing nothing would fail
    // the check on that genre.
    const SM nouveau = avant[c.genre] == SM::Administratif ? SM::Accompagnateur : SM::Administratif;
    Motifs()->ModifierStatutMotifDeGenre(motif, c.genre, nouveau);
    const TypeTableauStatutsMotifs apres = F.B->FMotifAbsenceRessource->Get(motif).StatutMotif;
    for (G g : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle}) {
      const bool change = std::find(c.changes.begin(), c.changes.end(), g) != c.changes.end();
      EXPECT_EQ(apres[g], change ? nouveau : avant[g]) << static_cast<int>(g);
    }
  }
}

TEST_F(MotifsFeries, AStandardReasonKeepsItsLabelAndItsLife) {
  // Written straight into the table to give the reason its default genre, which is what the two
  // refusals below depend on.
  const uint32_t motif = F.B.Article(*F.B->FMotifAbsenceRessource, [](TypeMotifAbsenceRessource& m) {
    m.Libelle = "Maladie";
    m.GenreDefaut = TypeMotifAbsenceParDefaut::madMaladie;
  });
  EXPECT_EQ(MessageErreur([&] { Motifs()->ModifierLibelle(motif, "Autre"); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(MessageErreur([&] { Motifs()->Supprimer(motif); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  // Its colour and statuses change freely.
  Motifs()->ModifierCouleurMotif(motif, 0x123456);
  Motifs()->ModifierStatutDEP(motif, TypeStatutDEP::depRaisonIndividuelle);
  EXPECT_EQ(F.B->FMotifAbsenceRessource->Get(motif).CouleurMotif, 0x123456u);
  EXPECT_EQ(F.B->FMotifAbsenceRessource->Get(motif).StatutDEP, TypeStatutDEP::depRaisonIndividuelle);
}

// The same deletion is tried twice, first with an inner service call refused, then without. The
// link hangs on the second absence, and a third absence under another reason must survive both.
TEST_F(MotifsFeries, AReasonGoesWithItsAbsencesOrNotAtAll) {
  const uint32_t motif = F.Motif("Stage"), autre = F.Motif("Autre");
  const uint32_t prof = F.Prof();
  const uint32_t a1 = F.Absence(G::Professeur, prof, F.Annuelle(3, 0, 0), F.Annuelle(3, 0, 7), motif);
  const uint32_t a2 = F.Absence(G::Professeur, prof, F.Annuelle(4, 0, 0), F.Annuelle(4, 0, 7), motif);
  const uint32_t garde = F.Absence(G::Professeur, prof, F.Annuelle(5, 0, 0), F.Annuelle(5, 0, 7), autre);
  uint32_t lien = 0;
  LiensProfs()->Creer(a2, prof, lien);
  // The absences' deletion of the cancellation rows refused: nothing goes.
  F.B.Article(*F.B->FAnnulationCours, [&](TypeAnnulationCours& a) {
    // Names the second absence as the cause of a cancellation, so that deleting this absence has a
    // cancellation row to remove and meets the refusal set below.
    a.NumeroCours = F.Cours(0, 1, SemainesEssai(4, 4), {});
    a.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaAbsence;
    a.NumeroCauseAnnulation = a2;
    a.DomaineAnnulation = SemainesEssai(4, 4);
  });
  F.Services.Refus = "AnnulationDirecte.SupprimerTableau";
  EXPECT_THROW(Motifs()->Supprimer(motif), Exception);
  EXPECT_TRUE(F.B->FMotifAbsenceRessource->Existe(motif));
  // The first absence has no cancellation row of its own, yet it must remain too: the refusal
  // undoes the deletion for the whole reason, not just for the absence concerned.
  EXPECT_TRUE(F.B->FAbsenceRessource->Existe(a1));
  EXPECT_TRUE(F.B->FRelationAbsenceProf->Existe(lien));
  F.Services.Refus.clear();
  Motifs()->Supprimer(motif);
  EXPECT_FALSE(F.B->FMotifAbsenceRessource->Existe(motif));
  EXPECT_FALSE(F.B->FAbsenceRessource->Existe(a1));
  EXPECT_FALSE(F.B->FAbsenceRessource->Existe(a2));
  EXPECT_FALSE(F.B->FRelationAbsenceProf->Existe(lien));
  EXPECT_TRUE(F.B->FAbsenceRessource->Existe(garde));
}

TEST_F(MotifsFeries, HolidaysAreKeptMerged) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<int, int>> existantes;  // days of October
    std::pair<int, int> nouvelle;
    std::vector<std::string> attendues;
    int survivante;  // index of the range that holds the new one afterwards (-1: the new row)
  };
  const Cas cas[] = {
      {"touching the next one", {{4, 6}}, {2, 3}, {"2/10-6/10"}, -1},
      {"inside another", {{2, 6}}, {3, 4}, {"2/10-6/10"}, 0},
      {"overlapping two", {{1, 2}, {5, 8}}, {2, 6}, {"1/10-8/10"}, 0},
      {"a day apart", {{1, 2}}, {4, 5}, {"1/10-2/10", "4/10-5/10"}, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // All cases use days of October on one base, so ranges left by the previous case would merge
    // with the new ones.
    Feries()->SupprimerTous(TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    std::vector<uint32_t> existantes;
    for (const auto& [d, f] : c.existantes) {
      uint32_t n = 0;
      // The existing ranges go through the service as well, so within a case they must neither
      // touch nor overlap, or they would merge before the new one arrives. In the third case, 1-2
      // and 5-8 leave the 3rd and 4th free.
      Feries()->Creer(Jour(10, d), Jour(10, f), n);
      existantes.push_back(n);
    }
    uint32_t numero = 0;
    // Ranges merge when they overlap or follow each other without a free day: 2-3 and 4-6 give
    // 2-6, but 1-2 and 4-5 stay apart because of the 3rd. The number given back may be that of an
    // older row.
    Feries()->Creer(Jour(10, c.nouvelle.first), Jour(10, c.nouvelle.second), numero);
    EXPECT_EQ(Plages(), c.attendues);
    ASSERT_TRUE(F.B->FJourFerie->Existe(numero));
    // With two rows absorbed, as 2-6 does with 1-2 and 5-8, the number expected is that of the
    // earlier one. For -1, only the existence and the extent of the row are checked.
    if (c.survivante >= 0) {
      EXPECT_EQ(numero, existantes[static_cast<size_t>(c.survivante)]);
    }
    const TypeJourFerie f = F.B->FJourFerie->Get(numero);
    EXPECT_LE(f.DateDebut, Jour(10, c.nouvelle.first));
    EXPECT_GE(f.DateFin, Jour(10, c.nouvelle.second));
  }
  // A change of dates merges too.
  Feries()->SupprimerTous(TypeOptionOperationTableau::OOT_AnnulerSiErreur);
  uint32_t a = 0, b = 0;
  Feries()->Creer(Jour(11, 1), Jour(11, 1), a);
  Feries()->Creer(Jour(11, 11), Jour(11, 11), b);
  // The number is passed by reference and may change: moved to 2-3 November, b touches a's 1
  // November, is merged into it, and comes back holding a's number.
  Feries()->ModifierDates(b, Jour(11, 2), Jour(11, 3));
  EXPECT_EQ(b, a);
  EXPECT_EQ(Plages(), (std::vector<std::string>{"1/11-3/11"}));
}

// One holiday for each outcome: 10-14 July lies wholly outside the new year and goes, 28 August-3
// September loses its start, 1 November is untouched, and 28 June-2 July loses its end.
TEST_F(MotifsFeries, TheHolidaysFollowTheSchoolYear) {
  uint32_t n = 0;
  Feries()->Creer(Jour(7, 10), Jour(7, 14), n);
  Feries()->Creer(Jour(8, 28), JourEssai(2024, 9, 3), n);
  Feries()->Creer(Jour(11, 1), Jour(11, 1), n);
  Feries()->Creer(Jour(6, 28), JourEssai(2025, 7, 2), n);
  // A year from the first of September to the thirtieth of June.
  Feries()->MettreAJourLesFeriesSurModificationAnneeScolaireEnCours(JourEssai(2024, 9, 1), JourEssai(2025, 6, 30));
  EXPECT_EQ(Plages(), (std::vector<std::string>{"1/9-3/9", "1/11-1/11", "28/6-30/6"}));
}

TEST_F(MotifsFeries, ATeacherLinkNeedsItsAbsenceAndTeacher) {
  const uint32_t prof = F.Prof(), motif = F.Motif("Sortie");
  const uint32_t absence = F.Absence(G::Classe, F.B.Classe(), F.Annuelle(3, 0, 0), F.Annuelle(3, 0, 7), motif);
  uint32_t lien = 0;
  // No teacher has the number 999, so the link is refused even though its absence exists.
  EXPECT_THROW(LiensProfs()->Creer(absence, 999, lien), Exception);
  LiensProfs()->Creer(absence, prof, lien);
  EXPECT_EQ(F.B->FRelationAbsenceProf->Get(lien).NumeroProf, prof);
  // A result that is not null reports the failure on 999. The option to continue still lets the
  // valid link in the same list be deleted.
  EXPECT_NE(LiensProfs()->SupprimerTableau({lien, 999}, TypeOptionOperationTableau::OOT_ContinuerSiErreur), nullptr);
  EXPECT_FALSE(F.B->FRelationAbsenceProf->Existe(lien));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
