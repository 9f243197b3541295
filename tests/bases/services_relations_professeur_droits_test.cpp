// The rights of the teachers' subjects and levels as a client calls them, over stored tables and the product's
// local proxy list (the calling-side proxies read from the serving ones' descriptions, each call looped back
// through its stream, numbers as idents), under recorded rights: a teacher allowed only his or her own
// characteristics creates, changes and deletes his or her own relations and none of a colleague's, the
// question asked for the relation's teacher and the refusal journalled; an array of relations asks it without
// teacher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_matiere.h"
#include "storage/shared/net_table_drv_niveaux.h"
#include "storage/shared/net_table_drv_professeur.h"
#include "storage/timetable/net_table_zyv_relations_professeur.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDroitDe;
using Q = TypeDroitQuoi;
using O = TypeOptionOperationTableau;

class DroitsRelationsProfesseur : public ::testing::Test {
 protected:
  DroitsRelationsProfesseur()
      : S({&TInstanciateurProfesseur::Instancier, &TInstanciateurMatiere::Instancier, &TInstanciateurNiveau::Instancier,
           &TInstanciateurRelationProfMatiere::Instancier, &TInstanciateurRelationProfNiveau::Instancier}),
        B(*S.BaseXi),
        Liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(&B), S.NetBase)) {
    // Idents far from the numbers, so that a number sent as it is would be seen.
    Lui = ChargerArticle(*B.FProfesseur, 701, [](TypeProfesseur& p) { p.Nom = "LUI"; });
    Collegue = ChargerArticle(*B.FProfesseur, 702, [](TypeProfesseur& p) { p.Nom = "COLLEGUE"; });
    Maths = ChargerArticle(*B.FMatiere, 801, [](TypeMatiere& m) { m.Code = "MA"; });
    Francais = ChargerArticle(*B.FMatiere, 802, [](TypeMatiere& m) { m.Code = "FR"; });
    Sixieme = ChargerArticle(*B.FNiveau, 901, [](TypeNiveau& n) { n.Libelle = "6E"; });
    SaMatiere = ChargerArticle(*B.FRelationProfMatiere, 1001, [&](TypeRelationProfMatiere& r) {
      r.NumeroProf = Lui;
      r.NumeroMatiere = Maths;
    });
    SaMatiereCollegue = ChargerArticle(*B.FRelationProfMatiere, 1002, [&](TypeRelationProfMatiere& r) {
      r.NumeroProf = Collegue;
      r.NumeroMatiere = Maths;
    });
    SonNiveau = ChargerArticle(*B.FRelationProfNiveau, 1101, [&](TypeRelationProfNiveau& r) {
      r.NumeroProf = Lui;
      r.NumeroNiveau = Sixieme;
      r.Ordre = 2;
    });
    SonNiveauCollegue = ChargerArticle(*B.FRelationProfNiveau, 1102, [&](TypeRelationProfNiveau& r) {
      r.NumeroProf = Collegue;
      r.NumeroNiveau = Sixieme;
      r.Ordre = 2;
    });
    Droits.Droits.ProfesseurConnecte = Lui;
    Droits.Droits.AccordesSurSesFiches = {{D::DE_Creer, Q::DQ_Professeurs_Caracteristique},
                                          {D::DE_Modifier, Q::DQ_Professeurs_Caracteristique},
                                          {D::DE_Supprimer, Q::DQ_Professeurs_Caracteristique}};
  }
  template <class I>
  IPtr<I> Client(IPtr<TInvocateurBouclage>& AInvocateur) {
    return test::Client<I>(*Liste, AInvocateur, S.NetBase->ContexteSerialisation());
  }

  TStockageZYV S;
  TBaseXiZYV& B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TDroitsAppelEnregistres Droits;
  uint32_t Lui = 0, Collegue = 0, Maths = 0, Francais = 0, Sixieme = 0;
  uint32_t SaMatiere = 0, SaMatiereCollegue = 0, SonNiveau = 0, SonNiveauCollegue = 0;
};

TEST_F(DroitsRelationsProfesseur, ATeacherChangesHisOwnSubjectsNotAColleagues) {
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceRelationProfMatiere> client = Client<IServiceRelationProfMatiere>(invocateur);
  client->ModifierMatierePrincipale(SaMatiere, true);
  EXPECT_TRUE(B.FRelationProfMatiere->Get(SaMatiere).MatierePrincipale);
  EXPECT_EQ(Droits.Droits.Questions.back(), "DE_Modifier DQ_Professeurs_Caracteristique prof " + std::to_string(Lui))
      << "asked for the relation's teacher";
  EXPECT_THROW(client->ModifierMatierePrincipale(SaMatiereCollegue, true), EResultat);
  EXPECT_FALSE(B.FRelationProfMatiere->Get(SaMatiereCollegue).MatierePrincipale);
  EXPECT_EQ(Droits.Droits.Questions.back(),
            "DE_Modifier DQ_Professeurs_Caracteristique prof " + std::to_string(Collegue));
  ASSERT_EQ(Droits.Droits.Journal.size(), 1u);
  EXPECT_NE(Droits.Droits.Journal[0].find("IServiceRelationProfMatiere"), std::string::npos);
  // A creation names its teacher; a deletion, its relation's.
  uint32_t cree = 0;
  client->Creer(Lui, Francais, true, cree);
  EXPECT_TRUE(B.FRelationProfMatiere->Existe(cree));
  EXPECT_THROW(client->Creer(Collegue, Francais, true, cree), EResultat);
  EXPECT_THROW(client->Supprimer(SaMatiereCollegue), EResultat);
  EXPECT_TRUE(B.FRelationProfMatiere->Existe(SaMatiereCollegue));
  client->Supprimer(SaMatiere);
  EXPECT_FALSE(B.FRelationProfMatiere->Existe(SaMatiere));
  // An array names no one teacher: the right on every teacher is asked.
  EXPECT_THROW(client->ModifierMatierePrincipaleTableau({cree}, false, O::OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Droits.Droits.Questions.back(), "DE_Modifier DQ_Professeurs_Caracteristique");
  EXPECT_EQ(Droits.Droits.Journal.size(), 4u);
}

TEST_F(DroitsRelationsProfesseur, ATeacherChangesHisOwnLevelsNotAColleagues) {
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceRelationProfNiveau> client = Client<IServiceRelationProfNiveau>(invocateur);
  client->ModifierOrdre(SonNiveau, 1);
  client->ModifierNombreMaxClasses(SonNiveau, 4);
  EXPECT_EQ(B.FRelationProfNiveau->Get(SonNiveau).Ordre, 1u);
  EXPECT_EQ(B.FRelationProfNiveau->Get(SonNiveau).NombreMaxClasses, 4u);
  EXPECT_THROW(client->ModifierOrdre(SonNiveauCollegue, 1), EResultat);
  EXPECT_THROW(client->ModifierCreationManuelle(SonNiveauCollegue, true), EResultat);
  EXPECT_EQ(B.FRelationProfNiveau->Get(SonNiveauCollegue).Ordre, 2u);
  EXPECT_FALSE(B.FRelationProfNiveau->Get(SonNiveauCollegue).CreationManuelle);
  EXPECT_EQ(Droits.Droits.Journal.size(), 2u);
  // The whole rights on the teachers reach every relation.
  Droits.Droits.Accordes = {{D::DE_Modifier, Q::DQ_Professeurs_Caracteristique}};
  client->ModifierOrdre(SonNiveauCollegue, 3);
  EXPECT_EQ(B.FRelationProfNiveau->Get(SonNiveauCollegue).Ordre, 3u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
