// The council chairs' and other participants' services on a product base with the product's local proxy
// list: a contact flag on a person without contact record makes one holding that flag alone, the next flag
// goes to it; a chair's deletion clears the chair of its council courses and takes its unavailabilities in
// every session and its contact record, an other participant's its convocations; a name kept whole; the
// e-mail methods declared under each family's own name.
#include "services/timetable/services_participants_conseil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_coordonnees.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/types_cours.h"
#include "net/services/interfaces_declarees.h"
#include "services/timetable/support/conseils_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using E = TypeEtatCours;
using P = TypeGenreParticipantConseil;

const TDateTime Lundi = JourEssai(2024, 9, 9), Vendredi = JourEssai(2024, 9, 13);

class ParticipantsConseil : public ::testing::Test {
 protected:
  IPtr<IServicePresidentConseil> Presidents() { return F.Service<IServicePresidentConseil>(); }
  IPtr<IServiceAutreParticipantConseil> Autres() { return F.Service<IServiceAutreParticipantConseil>(); }
  TConseilsEssai F;
};

TEST_F(ParticipantsConseil, AFlagMakesOneContactRecordTheNextReusesIt) {
  uint32_t president = 0;
  Presidents()->Creer(std::string(300, 'N'), president);
  EXPECT_EQ(F.B->FPresidentConseil->Get(president).Nom, std::string(300, 'N'));
  const uint32_t avant = F.B->FCoordonnees->NombreArticles();
  Presidents()->ModifierAvecSMS(president, true);
  const uint32_t coordonnees = F.B->FPresidentConseil->Get(president).NumeroCoordonnees;
  ASSERT_TRUE(F.B->FCoordonnees->Existe(coordonnees));
  EXPECT_EQ(F.B->FCoordonnees->NombreArticles(), avant + 1);
  EXPECT_TRUE(F.B->FCoordonnees->Get(coordonnees).SMSAutorise);
  EXPECT_FALSE(F.B->FCoordonnees->Get(coordonnees).EMailAutorise);
  Presidents()->ModifierAccepteEMail(president, true);
  EXPECT_EQ(F.B->FCoordonnees->NombreArticles(), avant + 1);
  EXPECT_EQ(F.B->FPresidentConseil->Get(president).NumeroCoordonnees, coordonnees);
  EXPECT_TRUE(F.B->FCoordonnees->Get(coordonnees).EMailAutorise);

  uint32_t autre = 0;
  Autres()->Creer("DUPONT", "JEAN", autre);
  Autres()->ModifierAccepteCourrier(autre, true);
  const uint32_t siennes = F.B->FAutreParticipantConseil->Get(autre).NumeroCoordonnees;
  EXPECT_NE(siennes, coordonnees);
  EXPECT_TRUE(F.B->FCoordonnees->Get(siennes).CourrierPapierAutorise);
}

TEST_F(ParticipantsConseil, DeletionsTakeWhatNamesThePerson) {
  const uint32_t session = F.Session(Lundi, Vendredi);
  const uint32_t conseil = F.Conseil(session, E::Pose, 2);
  uint32_t president = 0, autre = 0, n = 0;
  Presidents()->Creer("PRESIDENT", president);
  Presidents()->ModifierAvecSMS(president, true);
  const uint32_t coordonnees = F.B->FPresidentConseil->Get(president).NumeroCoordonnees;
  F.Service<IServiceCoursConseilDeClasse>()->ModifierPresidentConseilCoursConseil(F.CoursDe(conseil), president);
  ASSERT_EQ(F.CoursDuConseil(conseil).NumeroPresident, president);
  IPtr<IServiceIndisponibiliteParticipantConseil> indispos = F.Service<IServiceIndisponibiliteParticipantConseil>();
  indispos->Creer(session, 0, 3, P::pcPresident, president, n);
  Presidents()->Supprimer(president);
  EXPECT_FALSE(F.B->FPresidentConseil->Existe(president));
  EXPECT_EQ(F.CoursDuConseil(conseil).NumeroPresident, 0u);
  EXPECT_EQ(F.B->FIndisponibiliteParticipantConseil->NombreArticles(), 0u);
  EXPECT_FALSE(F.B->FCoordonnees->Existe(coordonnees));

  Autres()->Creer("AUTRE", "", autre);
  F.Service<IServiceConvocationConseil>()->Creer(conseil, P::pcAutre, autre, n);
  indispos->Creer(session, 0, 3, P::pcAutre, autre, n);
  Autres()->Supprimer(autre);
  EXPECT_EQ(F.B->FConvocationConseil->NombreArticles(), 0u);
  EXPECT_EQ(F.B->FIndisponibiliteParticipantConseil->NombreArticles(), 0u);
}

// The record numbers of the e-mail methods are their family's, from the rows each interface gives.
TEST(ParticipantsConseilDeclarations, TheEMailMethodsCarryTheirFamilysNumbers) {
  auto table = [](const TInterfaceDeclaree& AInterface, const std::string& AMethode) -> TTableDeType {
    for (const TMethodeDeclaree& m : AInterface.Methodes)
      if (m.Nom == AMethode)
        for (const TParametreDeclareDescription& p : m.Parametres)
          if (p.Genre && p.Genre->NombreTables == 1) return p.Genre->Tables[0];
    return nullptr;
  };
  for (const char* methode : {"ModifierAccepteEMail", "ModifierAccepteEMailTableau"}) {
    EXPECT_EQ(table(InterfaceDeclaree<IServicePresidentConseil>(), methode), &MarqueTable<TypePresidentConseil>)
        << methode;
    EXPECT_EQ(table(InterfaceDeclaree<IServiceAutreParticipantConseil>(), methode),
              &MarqueTable<TypeAutreParticipantConseil>)
        << methode;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
