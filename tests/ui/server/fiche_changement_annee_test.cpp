// The change-of-school-year window offscreen: the defaults shown, the dates coupled (a start moved to its
// Monday with the end kept 21 to 363 days after it, an end moved symmetrically), an invalid date put back
// with its message, the boxes that depend on the course, council, period, student and letter choices,
// the options read back from the controls, Annuler closing with 2.
#include "ui/server/fiche_changement_annee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

class FicheChangementAnnee : public ::testing::Test {
 protected:
  FicheChangementAnnee() {
    AssurerApplicationQt();
    DefinirSemaineEtAnneeEssai(B);
    Fiche = std::make_unique<TFicheChangementAnneeScolaire>(*B.operator->(), Mercredi);
  }
  static inline const TDateTime Mercredi = JourEssai(2025, 6, 18), Lundi = JourEssai(2025, 6, 16);
  TBaseZyvCourante B;
  std::unique_ptr<TFicheChangementAnneeScolaire> Fiche;
};

TEST_F(FicheChangementAnnee, TheDefaultsShown) {
  const TypeChangementAnneeScolaire& p = Fiche->Parametres();
  EXPECT_EQ(Fiche->DateDebutPicker->Date(), Lundi) << "the Monday of today's week";
  EXPECT_EQ(Fiche->DateFinPicker->Date(), FinDeSemaine(B.operator->(), Mercredi + 362));
  EXPECT_TRUE(Fiche->RBConserverCours->Checked());
  EXPECT_TRUE(Fiche->RBConserverConseils->Checked() && Fiche->CBDepositionnerConseils->Checked());
  EXPECT_TRUE(Fiche->RBGarderElevesHistorique->Checked());
  EXPECT_TRUE(p.IgnorerElevesSortisDEtablissement);
  EXPECT_FALSE(Fiche->DateEnvoyesAvantLe->isEnabled()) << "letters kept";
  EXPECT_FALSE(Fiche->ComboPeriodeCalendrier1->isEnabled()) << "periods kept";
}

TEST_F(FicheChangementAnnee, TheDatesCoupled) {
  struct TCas {
    const char* Quoi;
    bool Debut;
    TDateTime Saisie, Autre;
    TDateTime DebutAttendu, FinAttendue;
  };
  const TCas cas[] = {
      {"a start moved to its Monday, the end kept", true, Lundi + 2, Lundi + 100, Lundi, Lundi + 100},
      {"an end too close to the start: 21 days", true, Lundi, Lundi + 10, Lundi, Lundi + 21},
      {"an end more than a year away: 363 days", true, Lundi, Lundi + 400, Lundi, Lundi + 363},
      {"an end moved to its Sunday, the start kept", false, Lundi + 200, Lundi, Lundi, Lundi + 202},
      {"a start too close to the end: 21 days before", false, Lundi + 200, Lundi + 195, Lundi + 181, Lundi + 202},
  };
  for (const TCas& c : cas) {
    TypeChangementAnneeScolaire p = Fiche->Parametres();
    p.DateDebut = c.Debut ? Lundi : c.Autre;
    p.DateFin = c.Debut ? c.Autre : Lundi + 200;
    Fiche->AfficherParametres(p);
    (c.Debut ? Fiche->DateDebutPicker : Fiche->DateFinPicker)->SetDate(c.Saisie);
    EXPECT_EQ(Fiche->DateDebutPicker->Date(), c.DebutAttendu) << c.Quoi;
    EXPECT_EQ(Fiche->DateFinPicker->Date(), c.FinAttendue) << c.Quoi;
    EXPECT_EQ(Fiche->Parametres().DateDebut, c.DebutAttendu) << c.Quoi << ": read back";
    EXPECT_EQ(Fiche->Parametres().DateFin, c.FinAttendue) << c.Quoi << ": read back";
  }
}

TEST_F(FicheChangementAnnee, AnInvalidDatePutBackWithItsMessage) {
  std::vector<std::string> messages;
  TCrochetMessagesTemporaire crochet([&](bool, const std::string& AMessage, const std::string& ATitre, TZyVMsgDlgType,
                                         TZyVMsgDlgButtons, QWidget*, int32_t, int32_t, int32_t, bool) {
    messages.push_back(ATitre + ": " + AMessage);
    return 1;
  });
  const TDateTime debut = Fiche->Parametres().DateDebut;
  Fiche->DateDebutPicker->SetDate(-5);
  EXPECT_EQ(Fiche->DateDebutPicker->Date(), debut);
  EXPECT_EQ(messages, (std::vector<std::string>{std::string(CleDateInvalideChangementAnnee) + ": " +
                                                MsgDateInvalideChangementAnnee}));
}

TEST_F(FicheChangementAnnee, TheDependentControls) {
  Fiche->RBSupprimerCours->SetChecked(true);
  EXPECT_FALSE(Fiche->CBDepositionnerCours->isEnabled());
  EXPECT_FALSE(Fiche->CBEnleverSallesCours->isEnabled());
  EXPECT_FALSE(Fiche->Parametres().ConserverLesCours);
  Fiche->RBConserverCours->SetChecked(true);
  EXPECT_TRUE(Fiche->CBDepositionnerCours->isEnabled());
  Fiche->CBDepersonnaliserCoursComplexe->SetChecked(true);
  EXPECT_TRUE(Fiche->Parametres().DepersonnaliserCoursComplexes);
  Fiche->CBConserverSltCoursSimples->SetChecked(true);
  EXPECT_FALSE(Fiche->CBDepersonnaliserCoursComplexe->Checked()) << "unchecked by the simple courses";
  EXPECT_FALSE(Fiche->CBDepersonnaliserCoursComplexe->isEnabled());
  EXPECT_FALSE(Fiche->Parametres().DepersonnaliserCoursComplexes);
  Fiche->RBSupprimerConseils->SetChecked(true);
  EXPECT_FALSE(Fiche->CBDepositionnerConseils->isEnabled());
  EXPECT_FALSE(Fiche->Parametres().DepositionnerLesConseils);
  Fiche->RBSupprimerEleves->SetChecked(true);
  EXPECT_FALSE(Fiche->CBGarderElevesSortis->isEnabled());
  EXPECT_FALSE(Fiche->Parametres().ConserverLesEleves);
  Fiche->RBSupprimerCourriers->SetChecked(true);
  EXPECT_TRUE(Fiche->DateEnvoyesAvantLe->isEnabled());
  EXPECT_FALSE(Fiche->Parametres().ConserverLettresEnvoyes);
  Fiche->RBSupprimerIndisposProfs->SetChecked(true);
  EXPECT_EQ(Fiche->Parametres().IndisponibilitesProfesseurs, TypeEnumereDisponibilites::dis_Supprimer);
  Fiche->RBSupprimerPeriodes->SetChecked(true);
  EXPECT_FALSE(Fiche->Parametres().ConserverLesPeriodes);
}

TEST_F(FicheChangementAnnee, AnnulerClosesWithTwo) {
  Fiche->BtnAnnulerClick();
  EXPECT_EQ(Fiche->result(), ResultatChangementAnneeAnnule);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
