// What the timetable tables' checks share: the genre table of a value, the reference check tested for
// some genres only, and the change of an availability's weeks through its service only when they differ.
#include "verify/verifications_horaires.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "net/services/appels_services_declares.h"
#include "verify/support/base_horaires_essai.h"

namespace nv {
namespace NV_FICHIER {

// Exercises three shared helpers of the timetable checks on the base supplied by the parent
// fixture. The first test looks up tables directly. The second runs a small check class, defined
// here, through VerifierSeul, first reporting and then correcting, and compares the reports with
// what is left in the base. The third works on the current record of the availability table, so it
// must position that table before each call it makes.
struct VerificationsHoraires : test::BaseHorairesEssai {};

TEST_F(VerificationsHoraires, TableDuGenreDUneValeur) {
  // One base pointer serves three enumerations below, so the table depends on the enumeration's
  // type as well as on the value.
  TBaseXi* base = &static_cast<TBaseXi&>(B());
  EXPECT_EQ(TableDuGenre(base, TypeGenreRessource::Professeur), B().FProfesseur);
  EXPECT_EQ(TableDuGenre(base, TypeGenreRessource::Salle), B().FSalle);
  EXPECT_EQ(TableDuGenre(base, TypeGenreParticipantConseil::pcAutre), B().FAutreParticipantConseil);
  EXPECT_EQ(TableDuGenre(base, TypeGenreCauseAnnulation::gcaAbsence), B().FAbsenceRessource);
  // A value without a table, one beyond the enumeration, no base.
  EXPECT_EQ(TableDuGenre(base, TypeGenreCauseAnnulation::gcaTemporaire), nullptr);
  EXPECT_EQ(TableDuGenre(base, static_cast<TypeGenreParticipantConseil>(7)), nullptr);
  EXPECT_EQ(TableDuGenre(nullptr, TypeGenreRessource::Salle), nullptr);
}

// A check of a convocation's person, tested for the pupils only, the empty pupil refused.
class TVerificationEleveConvoqueEssai : public TVerificationReferenceDuGenre {
  NV_CLASSE(TVerificationEleveConvoqueEssai, TVerificationReferenceDuGenre)
 public:
  using TVerificationReferenceDuGenre::TVerificationReferenceDuGenre;
  // Number refused even when a record carries it. It must be set before the check runs.
  uint32_t Vide = 0;

 protected:
  // Begins the reported text, as in "NumeroConvoque incorrect".
  const char* Champ() const override { return "NumeroConvoque"; }
  // Returning false leaves the record untested. Returning true hands over the table to search, the
  // number to find there and the number to refuse.
  bool Reference(const void* AContenu, TReferenceDuGenre& AReference) const override {
    // The content arrives untyped, so this cast holds only when the check runs on the convocations
    // table.
    const auto* convocation = static_cast<const TypeConvocationConseil*>(AContenu);
    if (convocation->GenreConvoque != TypeGenreParticipantConseil::pcEleve) return false;
    AReference = {TableDuGenre(BaseXi(), convocation->GenreConvoque), convocation->NumeroConvoque, Vide};
    return true;
  }
};

TEST_F(VerificationsHoraires, ReferenceDuGenreTesteeSeulementPourSesGenres) {
  const uint32_t eleve = F.Creer("TXiEleve");
  const uint32_t autre = F.Creer("TXiEleve");
  const uint32_t conseil = F.Creer("TXiConseilDeClasse");
  // All the convocations share one council, so they differ only by genre and number.
  auto convocation = [&](TypeGenreParticipantConseil AGenre, uint32_t ANumero) {
    return Article(*B().FConvocationConseil, [&](TypeConvocationConseil& c) {
      c.NumeroConseil = conseil;
      c.GenreConvoque = AGenre;
      c.NumeroConvoque = ANumero;
    });
  };
  const uint32_t bonne = convocation(TypeGenreParticipantConseil::pcEleve, eleve);
  // This pupil exists, so the convocation fails only because Vide is set to the same number.
  const uint32_t videe = convocation(TypeGenreParticipantConseil::pcEleve, autre);
  // No teacher is created in this test, yet no report is expected: Reference returns false before
  // the number is used.
  const uint32_t professeur = convocation(TypeGenreParticipantConseil::pcProfesseur, 0x00FFFFF0);
  (void)bonne;
  (void)professeur;
  TBaseXiZYV& b = B();
  auto check = [&] {
    auto* c = Creer<TVerificationEleveConvoqueEssai>(nullptr);
    c->Vide = autre;
    return c;
  };
  // Taken before both runs with the convocations table left out, so the final comparison shows
  // that the deletion touched no other table.
  const std::vector<std::string> autres = Images({b.FConvocationConseil});
  EXPECT_EQ(VerifierSeul(b.FConvocationConseil, check(), Sans),
            (std::vector<std::string>{Std("NumeroConvoque incorrect", "TXiConvocationConseil", videe)}));
  // The same report comes back first because the run without correction left the record in place.
  EXPECT_EQ(VerifierSeul(b.FConvocationConseil, check(), Avec),
            (std::vector<std::string>{Std("NumeroConvoque incorrect", "TXiConvocationConseil", videe),
                                      Std(MsgSuppressionArticleEffectuee, "TXiConvocationConseil", videe)}));
  EXPECT_FALSE(b.FConvocationConseil->Existe(videe));
  // Three convocations were created and one deleted, which leaves the valid pupil's and the
  // teacher's.
  EXPECT_EQ(b.FConvocationConseil->NombreArticles(), 2u);
  EXPECT_EQ(Images({b.FConvocationConseil}), autres);
}

TEST_F(VerificationsHoraires, DomaineDUneDisponibiliteChangeParSonServiceSeulementSIlDiffere) {
  const uint32_t professeur = F.Creer("TXiProfesseur");
  const uint32_t dispo = Article(*B().FDisponibilite, [&](TypeDisponibilite& d) {
    d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
    d.NumeroArticle = professeur;
    d.PlaceDebut = 2;
    d.PlaceFin = 4;
    d.DomaineDisponibilite = Semaines(1, 10);
  });
  ASSERT_TRUE(B().FDisponibilite->AccederParNumero(dispo));
  // The same weeks but for a bit outside weeks 1 to 52: nothing written.
  const TypeDomaine memes = TypeDomaine::DepuisValeur(Semaines(1, 10).Valeur() | 1u);
  const std::string avant = test::Image(*B().FDisponibilite);
  // Equal weeks count as success, so the result alone cannot show that nothing was written; the
  // image comparison does.
  EXPECT_TRUE(ModifierDomaineViaServiceDisponibiliteCourant(memes));
  EXPECT_EQ(test::Image(*B().FDisponibilite), avant);
  // Weeks 3 to 5 differ from the stored 1 to 10, so this call must write.
  EXPECT_TRUE(ModifierDomaineViaServiceDisponibiliteCourant(Semaines(3, 5)));
  EXPECT_EQ(B().FDisponibilite->Get(dispo).DomaineDisponibilite, Semaines(3, 5));
  // Without a current availability.
  B().FDisponibilite->AccederParNumero(0);
  EXPECT_FALSE(ModifierDomaineViaServiceDisponibiliteCourant(Semaines(3, 5)));
}

}  // namespace NV_FICHIER
}  // namespace nv
