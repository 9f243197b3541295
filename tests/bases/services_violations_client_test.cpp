// The violations and the precision entries as a client calls them, over stored tables and the product's
// local proxy list: the calling-side proxies read from the serving ones' descriptions, each call looped
// back through its stream (records in their stored layout, numbers as idents). A violation and its link
// created on models come back as stored, the link's father written into the record the client gave; a
// deletion the rights refuse leaves the violation and its link; a precision entry changed on a model
// keeps its stored ident whatever the client's record carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_violation.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/support/services_partages_essai.h"
#include "services/timetable/services_violations_precisions.h"
#include "storage/shared/net_table_drv_calendrier.h"
#include "storage/shared/net_table_drv_matiere.h"
#include "storage/timetable/net_table_zyv_groupes.h"
#include "storage/timetable/net_table_zyv_relation_cours_ressource.h"
#include "storage/timetable/net_table_zyv_relations_cours.h"
#include "storage/timetable/net_table_zyv_saisie_precision.h"
#include "storage/timetable/net_table_zyv_violation.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDroitDe;
using Q = TypeDroitQuoi;

class ServicesViolationsClient : public ::testing::Test {
 protected:
  ServicesViolationsClient()
      : S({&TInstanciateurViolation::Instancier, &TInstanciateurRelationViolationCours::Instancier,
           &TInstanciateurSaisiePrecision::Instancier, &TInstanciateurMatiere::Instancier,
           &TInstanciateurAlternance::Instancier, &TInstanciateurPonderation::Instancier,
           &TInstanciateurPartition::Instancier}),
        B(*S.BaseXi),
        Liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(&B), S.NetBase)) {
    // Idents far from the numbers, so that a number sent as it is would be seen.
    Prof = ChargerArticle(*B.FProfesseur, 501, [](TypeProfesseur& p) { p.Nom = "PROF"; });
    const TCoursPereEtFils cours = ChargerCoursPereEtFils(B, 701, 702, 711);
    Pere = cours.Pere;
    Fils = cours.Fils;
  }
  template <class I>
  IPtr<I> Client(IPtr<TInvocateurBouclage>& AInvocateur) {
    return test::Client<I>(*Liste, AInvocateur, S.NetBase->ContexteSerialisation());
  }

  TStockageZYV S;
  TBaseXiZYV& B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Prof = 0, Pere = 0, Fils = 0;
};

TEST_F(ServicesViolationsClient, AViolationAndItsLinkTravelAsStoredAndTheRightsGuardTheDeletion) {
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceViolation> client = Client<IServiceViolation>(invocateur);
  TDroitsAppelEnregistres droits;
  droits.Droits.Accordes = {{D::DE_Creer, Q::DQ_Cours_Place}, {D::DE_Modifier, Q::DQ_Cours_Place}};

  TypeViolation v{};
  B.FViolation->InitialiserArticle(v);
  v.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
  v.FIdentite.FNumeroRessource = Prof;
  v.FIdentite.FPremierJour = v.FIdentite.FDernierJour = 2;
  v.FIdentite.FPlage = TypePlageViolation::pvJournee;
  v.FDomaineViole.InclureIntervalle(1, 2);
  v.FDebutDP = 3;
  v.FDureeDP = 1;
  uint32_t numero = 0;
  client->CreerViolationSurModele(v, numero);
  ASSERT_TRUE(B.FViolation->Existe(numero));
  const TypeViolation stockee = B.FViolation->Get(numero);
  EXPECT_NE(stockee.Ident, 0u);
  EXPECT_EQ(v.Ident, stockee.Ident) << "the stored record came back";
  EXPECT_EQ(stockee.FIdentite.FNumeroRessource, Prof) << "the teacher travelled by its ident";
  EXPECT_EQ(stockee.FDomaineViole, v.FDomaineViole);
  EXPECT_EQ(stockee.FDebutDP, 3u);

  TypeRelationViolationCours r{};
  B.FRelationViolationCours->InitialiserArticle(r);
  r.FNumeroViolation = numero;
  r.FNumeroCours = Fils;
  r.FNumeroCoursPere = Fils;  // replaced by the father the service derives
  uint32_t lien = 0;
  client->CreerRelationViolationCoursSurModele(r, lien);
  ASSERT_TRUE(B.FRelationViolationCours->Existe(lien));
  EXPECT_EQ(B.FRelationViolationCours->Get(lien).FNumeroCoursPere, Pere);
  EXPECT_EQ(r.FNumeroCoursPere, Pere) << "the derived father came back in the client's record";

  v.FDureeDP = 2;
  client->ModifierViolationSurModele(numero, v);
  EXPECT_EQ(B.FViolation->Get(numero).FDureeDP, 2u);

  // Without the right to delete: refused before the service runs, journalled, nothing deleted.
  EXPECT_ANY_THROW(client->SupprimerViolation(numero));
  EXPECT_TRUE(B.FViolation->Existe(numero));
  EXPECT_TRUE(B.FRelationViolationCours->Existe(lien));
  EXPECT_FALSE(droits.Droits.Journal.empty());
  droits.Droits.Accordes.insert({D::DE_Supprimer, Q::DQ_Cours_Place});
  client->SupprimerViolation(numero);
  EXPECT_FALSE(B.FViolation->Existe(numero));
  EXPECT_FALSE(B.FRelationViolationCours->Existe(lien));
}

TEST_F(ServicesViolationsClient, APrecisionEntryChangedOnAModelKeepsItsStoredIdent) {
  const uint32_t matiere = ChargerArticle(*B.FMatiere, 801, [](TypeMatiere& m) { m.Code = "MA"; });
  const uint32_t autre = ChargerArticle(*B.FMatiere, 802, [](TypeMatiere& m) { m.Code = "FR"; });
  const uint32_t alternance = ChargerArticle(*B.FAlternance, 811, [](TypeAlternance& a) { a.Code = "A"; });
  const uint32_t ponderation = ChargerArticle(*B.FPonderation, 821, [](TypePonderation& p) {
    p.Numerateur = 1;
    p.Denominateur = 1;
  });
  const uint32_t relation = ChargerArticle(*B.FRelationCoursRessource, 831, [&](TypeRelationCoursRessource& x) {
    x.NumeroCours = Pere;
    x.GenreRessource = TypeGenreRessource::Professeur;
    x.NumeroRessource = Prof;
  });
  const uint32_t saisie = ChargerArticle(*B.FSaisiePrecision, 841, [&](TypeSaisiePrecision& s) {
    s.NumeroRelationCoursRessource = relation;
    s.NumeroMatierePrecisee = matiere;
    s.NumeroAlternancePrecisee = alternance;
    s.NumeroPonderationPrecisee = ponderation;
  });
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceSaisiePrecision> client = Client<IServiceSaisiePrecision>(invocateur);
  TDroitsAppelEnregistres droits;
  droits.Droits.Accordes = {{D::DE_Modifier, Q::DQ_Cours_Precision}};

  TypeSaisiePrecision modele = B.FSaisiePrecision->Get(saisie);
  modele.Ident = 999;
  modele.NumeroMatierePrecisee = autre;
  client->ModifierSurModele(saisie, modele);
  EXPECT_EQ(B.FSaisiePrecision->Get(saisie).Ident, 841u);
  EXPECT_EQ(B.FSaisiePrecision->Get(saisie).NumeroMatierePrecisee, autre);
  client->ModifierMatiere(saisie, matiere);
  EXPECT_EQ(B.FSaisiePrecision->Get(saisie).NumeroMatierePrecisee, matiere);
  EXPECT_EQ(droits.Droits.Questions,
            (std::vector<std::string>{"DE_Modifier DQ_Cours_Precision", "DE_Modifier DQ_Cours_Precision"}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
