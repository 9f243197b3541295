// The cancellations of a course by cause and the substitute relations, on a product base with the
// product's local proxy list (the tags' service real, the direct cancellation service a recording double
// that writes the cancellation rows): a cause's weeks gathered in one record per cause, nothing for no
// week or no record, a span taken off every record that meets it; a relation needs a week, its weeks
// removed then added, deleted with the tags cleaned, a failure rolling the change back.
#include "services/timetable/services_annulations_substituts.h"
#include "model/params/support/services_non_attendus_modele.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/timetable/support/absences_cours_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using C = TypeGenreCauseAnnulation;

// Each test starts from one teacher and one course held on weeks 1 to 20; the short methods
// forward to the shared test base, and the tests compare texts of the cancellation rows and of the
// recorded calls.
class AnnulationsSubstituts : public ::testing::Test {
 protected:
  void SetUp() override {
    Prof = F.Prof();
    Cours = F.Cours(F.Place(1, 0), 1, SemainesEssai(1, 20), {{G::Professeur, Prof}});
  }
  IPtr<IServiceAnnulationCours> Annulations() { return F.Service<IServiceAnnulationCours>(); }
  IPtr<IServiceRelationCoursSubstitut> Substituts() { return F.Service<IServiceRelationCoursSubstitut>(); }
  // One text per cancellation record: course, cause kind as a number, cause number, then the weeks
  // listed one by one. "[3,4,6,7]" is therefore four weeks, and gcaAbsence shows as 3, gcaManuelle
  // as 2, gcaTemporaire as 0.
  std::vector<std::string> Lignes() { return F.TexteAnnulations(); }
  uint32_t Etiquette() { return F.Etiquette(); }
  void Etiqueter(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) { F.Etiqueter(ACours, AEtiquette, ASemaine); }
  std::vector<uint32_t> SemainesEtiquetees(uint32_t ACours) { return F.SemainesEtiquetees(ACours); }

  TAbsencesCoursEssai F;
  uint32_t Prof = 0, Cours = 0;
};

TEST_F(AnnulationsSubstituts, ACausesWeeksGatherInOneRecordPerCause) {
  // The fifth absence of the base is the cause.
  const uint32_t motif = F.Motif("Maladie");
  uint32_t absence = 0;
  // Only the last number is kept; the expected texts are built from it, not from a fixed number.
  for (int i = 0; i < 5; ++i)
    absence = F.Absence(G::Professeur, Prof, F.Annuelle(30 + i, 0, 0), F.Annuelle(30 + i, 0, 7), motif);
  const std::string a = std::to_string(absence), c = std::to_string(Cours);
  Annulations()->AnnulerCoursPourCause(Cours, C::gcaAbsence, absence, SemainesEssai(3, 4));
  // Same course and same cause as the call before, so the existing record is widened: weeks 3 and
  // 4 plus 6 and 7, with the gap at week 5 kept.
  Annulations()->AnnulerCoursPourCause(Cours, C::gcaAbsence, absence, SemainesEssai(6, 7));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{c + " 3 " + a + " [3,4,6,7]"}));
  // Another cause on weeks already cancelled gets its own record and leaves the absence's record
  // as it was.
  Annulations()->AnnulerCoursPourCause(Cours, C::gcaManuelle, 0, SemainesEssai(3, 4));
  EXPECT_EQ(Lignes(), (std::vector<std::string>{c + " 3 " + a + " [3,4,6,7]", c + " 2 0 [3,4]"}));
  // The second cancellation is sent as a difference on record 1, nothing removed and weeks 6 and 7
  // added, rather than as a new creation or a full list of weeks.
  EXPECT_EQ(F.Services.Appels, (std::vector<std::string>{"AnnulationDirecte.Creer " + c + " gcaAbsence " + a + " [3,4]",
                                                         "AnnulationDirecte.ModifierDomaine 1 -[] +[6,7]",
                                                         "AnnulationDirecte.Creer " + c + " gcaManuelle 0 [3,4]"}));
}

TEST_F(AnnulationsSubstituts, NoWeekOrNoRecordChangesNothing) {
  Annulations()->AnnulerCoursPourCause(Cours, C::gcaAbsence, 5, TypeDomaine::DomaineVide());
  // Nothing has been cancelled yet, so there is no record to take weeks from, and the direct
  // service must not be called at all.
  Annulations()->DesannulerCoursPourCause(Cours, C::gcaManuelle, 0, SemainesEssai(1, 4));
  EXPECT_TRUE(Lignes().empty());
  EXPECT_TRUE(F.Services.Appels.empty());
  Annulations()->AnnulerCoursPourCause(Cours, C::gcaManuelle, 0, SemainesEssai(1, 4));
  Annulations()->DesannulerCoursPourCause(Cours, C::gcaManuelle, 0, SemainesEssai(2, 3));
  // Taking weeks 2 and 3 out of 1 to 4 leaves two separate weeks: "[1,4]" is a list, not a span.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{std::to_string(Cours) + " 2 0 [1,4]"}));
}

TEST_F(AnnulationsSubstituts, ASpanIsTakenOffTheRecordsThatMeetItOnly) {
  const uint32_t autre = F.Cours(F.Place(2, 0), 1, SemainesEssai(1, 20), {{G::Professeur, Prof}});
  // Three records are laid around the span 10 to 12: weeks 9 to 11 overlap its start, 1 and 2 miss
  // it, 12 to 14 overlap its end.
  Annulations()->AnnulerCoursPourCause(Cours, C::gcaManuelle, 0, SemainesEssai(9, 11));
  Annulations()->AnnulerCoursPourCause(autre, C::gcaManuelle, 0, SemainesEssai(1, 2));
  Annulations()->AnnulerCoursPourCause(autre, C::gcaTemporaire, 0, SemainesEssai(12, 14));
  // The log is emptied so that it holds only what the removal of the span sends.
  F.Services.Appels.clear();
  Annulations()->DesannulerSurDomaine(SemainesEssai(10, 12));
  EXPECT_EQ(Lignes(),
            (std::vector<std::string>{std::to_string(Cours) + " 2 0 [9]", std::to_string(autre) + " 2 0 [1,2]",
                                      std::to_string(autre) + " 0 0 [13,14]"}));
  // Records 1 and 3 go in one call with the same weeks to remove, although record 1 has no week 12
  // and record 3 no week 10 or 11; record 2 is left out because it does not meet the span.
  EXPECT_EQ(F.Services.Appels,
            (std::vector<std::string>{"AnnulationDirecte.ModifierDomaineTableau [1,3] -[10,11,12] +[]"}));
}

TEST_F(AnnulationsSubstituts, ARelationNeedsTwoCoursesAndAWeek) {
  const uint32_t substitut = F.Cours(F.Place(1, 0), 1, SemainesEssai(3, 3), {{G::Professeur, Prof}},
                                     TypeStatutCours::EnseignementRemplacement);
  // Starts at a value other than 0, so the check below proves that a refused creation resets the
  // number.
  uint32_t numero = 99;
  EXPECT_THROW(Substituts()->Creer(Cours, substitut, TypeDomaine::DomaineVide(), numero), EArgumentInvalide);
  EXPECT_EQ(numero, 0u);
  EXPECT_THROW(Substituts()->Creer(Cours, 999, SemainesEssai(3, 3), numero), EExceptionArticleInexistant);
  // Counted after both refusals: neither the empty weeks nor the unknown course may leave a row.
  EXPECT_EQ(F.B->FRelationCoursSubstitut->NombreArticles(), 0u);
  Substituts()->Creer(Cours, substitut, SemainesEssai(3, 3), numero);
  ASSERT_NE(numero, 0u);
  const TypeRelationCoursSubstitut r = F.B->FRelationCoursSubstitut->Get(numero);
  EXPECT_EQ(r.NumeroCoursNormal, Cours);
  EXPECT_EQ(r.NumeroCoursSubstitut, substitut);
  EXPECT_EQ(r.Domaine, SemainesEssai(3, 3));
}

TEST_F(AnnulationsSubstituts, ARelationsWeeksAreRemovedThenAddedAndTheTagsFollow) {
  // The normal course is cancelled on weeks 1 to 4 (its substitute's), each week tagged alike.
  const uint32_t substitut = F.Cours(F.Place(1, 0), 1, SemainesEssai(1, 6), {{G::Professeur, Prof}},
                                     TypeStatutCours::EnseignementRemplacement);
  // The cancellation covers weeks 1 to 6, so weeks 5 and 6 are already cancelled when the relation
  // takes them over.
  Annulations()->AnnulerCoursPourCause(Cours, C::gcaManuelle, 0, SemainesEssai(1, 6));
  const uint32_t etiquette = Etiquette();
  // Only the relation's first weeks are tagged; weeks 5 and 6 must receive the tag from the change
  // of weeks itself.
  for (uint32_t w = 1; w <= 4; ++w) Etiqueter(Cours, etiquette, w);
  const uint32_t relation = F.Substitution(Cours, substitut, SemainesEssai(1, 4));
  // Weeks 4 removed and added again: the removal comes first, so week 4 stays; 5 and 6 are added.
  Substituts()->ModifierDomaine(relation, SemainesEssai(4, 4), SemainesEssai(4, 6));
  // Weeks 1 to 4 less 4 give 1 to 3, and adding 4 to 6 gives 1 to 6. Adding first and removing
  // afterwards would lose week 4.
  EXPECT_EQ(F.B->FRelationCoursSubstitut->Get(relation).Domaine, SemainesEssai(1, 6));
  EXPECT_EQ(SemainesEtiquetees(Cours), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));

  // Every week removed: the relation is deleted, and the tags of the weeks the course takes place go.
  Annulations()->DesannulerCoursPourCause(Cours, C::gcaManuelle, 0, SemainesEssai(5, 6));
  Substituts()->ModifierDomaine(relation, SemainesEssai(1, 6), TypeDomaine::DomaineVide());
  EXPECT_FALSE(F.B->FRelationCoursSubstitut->Existe(relation));
  // Weeks 5 and 6 are no longer cancelled, so their tags go; weeks 1 to 4 still are, so theirs
  // stay even though the relation is deleted.
  EXPECT_EQ(SemainesEtiquetees(Cours), (std::vector<uint32_t>{1, 2, 3, 4}));
}

// The tags' service refusing its cleaning.
class TEtiquettesRefusees : public TObjetInterfacable, public virtual TNonAttendu<IServiceRelationCoursEtiquette> {
  NV_CLASSE(TEtiquettesRefusees, TObjetInterfacable)
 public:
  TEtiquettesRefusees() : TObjetInterfacable(false) {}
  // Does nothing, so that the failure can come only from the cleaning below.
  void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(uint32_t, TypeDomaine, TypeDomaine) override {}
  void SupprimerSiCoursNonAnnule(uint32_t) override { throw Exception("étiquettes refusées"); }

 protected:
  // Answers for the tags' interface first and leaves the other identifiers to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationCoursEtiquette>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST_F(AnnulationsSubstituts, AFailureOfTheTagsRollsTheChangeBack) {
  const uint32_t substitut = F.Cours(F.Place(1, 0), 1, SemainesEssai(1, 6), {{G::Professeur, Prof}},
                                     TypeStatutCours::EnseignementRemplacement);
  const uint32_t relation = F.Substitution(Cours, substitut, SemainesEssai(1, 4));
  TEtiquettesRefusees etiquettes;
  F.Liste->SetProxy(
      IServiceRelationCoursEtiquette::IID,
      NouveauProxy(IServiceRelationCoursEtiquette::IID, static_cast<IServiceRelationCoursEtiquette*>(&etiquettes)));
  // Removing week 1 leaves 2 to 4, which takes the path that changes the relation; removing all
  // four weeks below takes the path that deletes it. Both must be undone when the tags fail.
  EXPECT_THROW(Substituts()->ModifierDomaine(relation, SemainesEssai(1, 1), TypeDomaine::DomaineVide()), Exception);
  EXPECT_EQ(F.B->FRelationCoursSubstitut->Get(relation).Domaine, SemainesEssai(1, 4));
  EXPECT_THROW(Substituts()->ModifierDomaine(relation, SemainesEssai(1, 4), TypeDomaine::DomaineVide()), Exception);
  EXPECT_TRUE(F.B->FRelationCoursSubstitut->Existe(relation)) << "the deletion rolled back";
  EXPECT_THROW(Substituts()->Supprimer(relation + 1), EExceptionArticleInexistant);
  // The double lives on this test's stack while the proxy list belongs to the fixture, so the
  // entry is cleared before the double is destroyed. The checks above are EXPECT and not ASSERT,
  // which would return early and skip this line.
  F.Liste->SetProxy(IServiceRelationCoursEtiquette::IID, nullptr);
}

TEST_F(AnnulationsSubstituts, TheCancellationsAreLocalToTheServer) {
  const TEnregistrementProxyLocal* e = nullptr;
  // The loop goes by reference because the address of a member of the line is kept after it; a
  // copy would be gone by then.
  for (const TLigneServiceLocal& ligne : LignesServicesLocaux())
    if (std::string_view(ligne.Classe) == "TServiceAnnulationCours") e = &ligne.Premier;
  // The pointer stays null when no line bears that class name, so the test must stop before
  // reading through it.
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Genre, TypeProxyServiceLocal::Local);
  EXPECT_EQ(e->Masque, VisibiliteLocale);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
