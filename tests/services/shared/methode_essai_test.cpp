// A trial service method written in the two places a new method takes: its row in its interface (the
// record numbers it carries said by their kinds) and its body; and an array twin written in its row
// alone. Nothing else names them: over stored alternations whose idents are far from their numbers, a
// client's call reaches the body with the server's numbers (the record and the array of records travelling
// as idents), the number it gives back reaches the client as the client's; the twin runs the single over
// each element with the array options; and the rights follow from the name and the rows: the action of a
// modification, its service's subject, asked for the teacher its teacher parameter names.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_professeur.h"
#include "services/shared/service_table.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_calendrier.h"
#include "storage/shared/net_table_drv_professeur.h"
#include "storage/shared/support/base_stockage_essai.h"

// 1. Its row.
#define NV_INTERFACE_IServiceMethodeEssai(E)                                                                         \
  E(Guid, "{6A2F0D94-1C7B-4E35-8B6A-D3E9F2715C48}")                                                                  \
  E(Methode, ModifierCodePour, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                            \
    (Const, Numeros(TypeAlternance), ATableauAlternances), (Const, std::string, ACode),                              \
    (Valeur, NumeroSansTable, ANumeroOrdre), (Out, Numero(TypeAlternance), ANumeroPremiere))                         \
  E(Methode, ModifierCode, void, (Valeur, Numero(TypeAlternance), ANumeroAlternance), (Const, std::string, ACode))   \
  E(Tableau, ModifierCodeTableau, ModifierCode, Modification, (Const, Numeros(TypeAlternance), ATableauAlternances), \
    (Const, std::string, ACode), (Valeur, TypeOptionOperationTableau, AOption))
namespace nv {
NV_INTERFACE(IServiceMethodeEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceMethodeEssai)
}  // namespace nv

namespace nv::test {
namespace NV_FICHIER {

struct TAppel {
  uint32_t Professeur = 0;
  TCardinalDynArray Alternances;
  uint32_t Ordre = 0;
};
TAppel GDernierAppel;

class TServiceMethodeEssai : public TServiceTable<TServiceMethodeEssai, IServiceMethodeEssai, TypeAlternance> {
  NV_CLASSE(TServiceMethodeEssai, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceMethodeEssai";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TCascadeDeclaree> Cascades{};
  static TXiClientServeur<TypeAlternance>* TableDe(TBaseXiDrv& ABase) { return ABase.FAlternance; }

  // 2. Its body.
  void ModifierCodePour(uint32_t ANumeroProfesseur, const TCardinalDynArray& ATableauAlternances,
                        const std::string& ACode, uint32_t ANumeroOrdre, uint32_t& ANumeroPremiere) override {
    GDernierAppel = {ANumeroProfesseur, ATableauAlternances, ANumeroOrdre};
    for (uint32_t n : ATableauAlternances)
      ModifierStandard(n, [&](TypeAlternance& a) { a.Code = ACode + std::string(a.Code); });
    ANumeroPremiere = ATableauAlternances.empty() ? 0 : ATableauAlternances.front();
  }
  // Its array twin is its row alone.
  void ModifierCode(uint32_t ANumeroAlternance, const std::string& ACode) override {
    ModifierStandard(ANumeroAlternance, [&](TypeAlternance& a) { a.Code = ACode; });
  }
};

class MethodeEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Service = Creer<TServiceMethodeEssai>(S.Liste.get(), S.T.NetBase, S.B);
    Client = S.Client<IServiceMethodeEssai>(Invocateur);
    Professeur = ChargerArticle(*S.B->FProfesseur, 701, [](TypeProfesseur& p) { p.Nom = "LUI"; });
    for (uint32_t ident : {801u, 802u})
      Alternances.push_back(ChargerArticle(*S.B->FAlternance, ident, [&](TypeAlternance& a) {
        a.Code = ident == 801 ? "A" : "B";
        a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Utilisateur;
      }));
  }

  TServicesPartagesStockes S{{&TInstanciateurProfesseur::Instancier, &TInstanciateurAlternance::Instancier}};
  TServiceMethodeEssai* Service = nullptr;
  IPtr<TInvocateurBouclage> Invocateur;
  IPtr<IServiceMethodeEssai> Client;
  uint32_t Professeur = 0;
  TCardinalDynArray Alternances;
};

TEST_F(MethodeEssai, ItsRecordNumbersTravelAsIdentsFromItsRowAlone) {
  ASSERT_NE(Professeur, 701u);
  ASSERT_NE(Alternances.front(), 801u);
  uint32_t premiere = 0;
  Client->ModifierCodePour(Professeur, Alternances, "Z", 701, premiere);
  EXPECT_EQ(GDernierAppel.Professeur, Professeur);
  EXPECT_EQ(GDernierAppel.Alternances, Alternances);
  // A number that travels as it is comes as it was sent.
  EXPECT_EQ(GDernierAppel.Ordre, 701u);
  EXPECT_EQ(premiere, Alternances.front());
  EXPECT_EQ(std::string(S.B->FAlternance->Get(Alternances[0]).Code), "ZA");
  EXPECT_EQ(std::string(S.B->FAlternance->Get(Alternances[1]).Code), "ZB");
}

// The array twin over the single: each element through the single method, a failing one (a code the
// other already has) reported in the result while the others are done.
TEST_F(MethodeEssai, ItsArrayTwinRaisesAtTheFirstFailureUnderCancelOnError) {
  EXPECT_THROW(Client->ModifierCodeTableau(Alternances, "Y", TypeOptionOperationTableau::OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(std::string(S.B->FAlternance->Get(Alternances[0]).Code), "Y");
  EXPECT_EQ(std::string(S.B->FAlternance->Get(Alternances[1]).Code), "B");
}

TEST_F(MethodeEssai, ItsArrayTwinReportsTheElementsThatFail) {
  IPtr<IResultat> resultat = Client->ModifierCodeTableau({Alternances[0], Alternances[1]}, "Q",
                                                         TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_NE(resultat, nullptr);
  EXPECT_EQ(std::string(S.B->FAlternance->Get(Alternances[0]).Code), "Q");
  EXPECT_EQ(std::string(S.B->FAlternance->Get(Alternances[1]).Code), "B");
  EXPECT_EQ(Client->ModifierCodeTableau({Alternances[1]}, "R", TypeOptionOperationTableau::OOT_ContinuerSiErreur),
            nullptr);
  EXPECT_EQ(std::string(S.B->FAlternance->Get(Alternances[1]).Code), "R");
}

TEST_F(MethodeEssai, ItsRightsFollowFromItsNameAndItsRows) {
  const TDroitsServiceDeclares droits =
      DroitsDeclares(TServiceMethodeEssai::Classe, InterfaceDeclaree<IServiceMethodeEssai>(),
                     TypeDroitQuoi::DQ_PreRentree, TServiceMethodeEssai::Actions);
  EXPECT_EQ(TDroitsServices::ActionDe(droits, "ModifierCodePour"), TypeDroitDe::DE_Modifier);
  EXPECT_EQ(TDroitsServices::SujetDe(droits, "ModifierCodePour"), TypeDroitQuoi::DQ_PreRentree);
  ASSERT_EQ(droits.Professeurs.size(), 1u);
  EXPECT_EQ(droits.Professeurs[0].Methode, "ModifierCodePour");
  EXPECT_EQ(droits.Professeurs[0].Parametre, "ANumeroProfesseur");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
