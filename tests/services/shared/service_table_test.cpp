// The table-service pattern on a trial service over the alternations (whose standard annual
// alternations are default records): default records refused before the cascade and the transaction,
// before the record is read; single operations declared without a result counted by the array
// algorithm; the first failure under OOT_AnnulerSiErreur raising the partial result with the elements
// before it done; an unknown number's exception class; declarations that name no method or parameter
// of the interface refused at registration.
#include "services/shared/service_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_internet.h"
#include "net/services/serialisateurs_articles.h"
#include "services/shared/resultats_services.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_calendrier.h"

#define NV_INTERFACE_IServiceAlternanceDefautEssai(E)                                                \
  E(Guid, "{5B0C9E21-7D3F-4A68-9C15-2E8F6A4D1B73}")                                                  \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroAlternance))                                 \
  E(Methode, ModifierCode, void, (Valeur, uint32_t, ANumeroAlternance), (Const, std::string, ACode)) \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauAlternances),     \
    (Valeur, TypeOptionOperationTableau, AOption))
// A number whose table its genre chooses.
#define NV_INTERFACE_IServiceGenreEssai(E)          \
  E(Guid, "{8E4D2A17-3C5B-4F60-A1D9-7B2E6C8F0A34}") \
  E(Methode, Noter, void, (Valeur, uint8_t, AGenre), (Valeur, uint32_t, ANumero))
namespace nv {
NV_INTERFACE(IServiceAlternanceDefautEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAlternanceDefautEssai)
NV_INTERFACE(IServiceGenreEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceGenreEssai)
}  // namespace nv

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

std::vector<uint32_t> GCascadesAtteintes;
// When set, the cascade changes the record's code, then fails.
bool GCascadeEnEchec = false;

class TServiceAlternanceDefautEssai
    : public TServiceTable<TServiceAlternanceDefautEssai, IServiceAlternanceDefautEssai, TypeAlternance> {
  NV_CLASSE(TServiceAlternanceDefautEssai, TServiceDravon)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAlternanceDefautEssai";
  static constexpr uint32_t Visibilite = VisibiliteCommune;
  static constexpr bool ArticlesParDefaut = true;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static constexpr std::span<const TNumeroDeclare> Numeros{};
  static const TCascadeDeclaree Cascades[1];
  static TXiClientServeur<TypeAlternance>* TableDe(TBaseXiDrv& ABase) { return ABase.FAlternance; }

  void Supprimer(uint32_t ANumeroAlternance) override { SupprimerStandard(ANumeroAlternance); }
  void ModifierCode(uint32_t ANumeroAlternance, const std::string& ACode) override {
    ModifierStandard(ANumeroAlternance, [&](TypeAlternance& a) { a.Code = ACode; });
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAlternances, O AOption) override {
    return SupprimerTableauStandard(ATableauAlternances, AOption);
  }
};
const TCascadeDeclaree TServiceAlternanceDefautEssai::Cascades[1] = {
    {"noted by the test",
     [](TBaseXiDrv& ABase, uint32_t n) {
       GCascadesAtteintes.push_back(n);
       if (GCascadeEnEchec) {
         TypeAlternance a = ABase.FAlternance->Get(n);
         a.Code = "Changee";
         ABase.FAlternance->ModifierCS(n, a);
         throw std::runtime_error("cascade");
       }
       return TCardinalDynArray{};
     },
     [](TListeProxiesServicesInvocables*, const TCardinalDynArray&) {}}};

class ServiceTable : public ::testing::Test {
 protected:
  void SetUp() override {
    GCascadesAtteintes.clear();
    GCascadeEnEchec = false;
    Service = Creer<TServiceAlternanceDefautEssai>(S.Liste.get(), S.T.NetBase, S.B);
    Client = S.Client<IServiceAlternanceDefautEssai>(Invocateur);
    Defaut = S.B->FAlternance->NumeroAlternanceH();
    if (Defaut == 0) {
      // The table knows its standard alternations by the numbers recorded for them (as the storage
      // records them when it reads a base), not by their origin.
      Defaut = Alternance("H", TypeOrigineCreationAlternance::OCA_Pre_H);
      S.B->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Pre_H, Defaut);
    }
    ASSERT_TRUE(S.B->FAlternance->EstAlternanceStdAnnuelle(Defaut));
  }
  uint32_t Alternance(const char* ACode,
                      TypeOrigineCreationAlternance AOrigine = TypeOrigineCreationAlternance::OCA_Utilisateur) {
    TypeAlternance a{};
    S.B->FAlternance->InitialiserArticle_(&a);
    a.Code = ACode;
    a.OrigineCreation = AOrigine;
    return S.B->FAlternance->CreerCS(a);
  }

  // The alternations stored: the partial results name their table by its stored name.
  TServicesPartagesStockes S{{&TInstanciateurAlternance::Instancier}};
  TServiceAlternanceDefautEssai* Service = nullptr;
  IPtr<TInvocateurBouclage> Invocateur;
  IPtr<IServiceAlternanceDefautEssai> Client;
  uint32_t Defaut = 0;
};

TEST_F(ServiceTable, ADefaultRecordIsRefusedBeforeTheCascadeAndTheRecordIsKept) {
  const std::string code = std::string(S.B->FAlternance->Get(Defaut).Code);
  for (bool suppression : {true, false}) {
    SCOPED_TRACE(suppression ? "delete" : "modify");
    try {
      if (suppression)
        Client->Supprimer(Defaut);
      else
        Client->ModifierCode(Defaut, "X");
      ADD_FAILURE() << "a default record was changed";
    } catch (const EResultat& e) {
      EXPECT_NE(ConversionDynamique<TResultatBaseArticleParDefaut>(e.GetResultat().get()), nullptr);
      EXPECT_STREQ(e.what(), "Le traitement n'est pas autorisé sur un article par défaut");
    }
    EXPECT_TRUE(GCascadesAtteintes.empty());
    EXPECT_EQ(std::string(S.B->FAlternance->Get(Defaut).Code), code);
  }
  // Another record goes through the cascade and is deleted.
  const uint32_t autre = Alternance("Z");
  Client->Supprimer(autre);
  EXPECT_EQ(GCascadesAtteintes, std::vector<uint32_t>{autre});
  EXPECT_FALSE(S.B->FAlternance->Existe(autre));
  EXPECT_THROW(Client->Supprimer(autre), EExceptionArticleInexistant);
  EXPECT_THROW(Client->ModifierCode(0, "Y"), EExceptionArticleInexistant);
}

// A cascade that fails after a change: the deletion's transaction is rolled back (the change undone, the
// record kept), the cascade's exception goes on, and the level is closed (a later deletion goes through).
TEST_F(ServiceTable, AFailingCascadeRollsTheDeletionBack) {
  const uint32_t autre = Alternance("Z");
  GCascadeEnEchec = true;
  EXPECT_THROW(Service->Supprimer(autre), std::runtime_error);
  GCascadeEnEchec = false;
  ASSERT_TRUE(S.B->FAlternance->Existe(autre));
  EXPECT_EQ(std::string(S.B->FAlternance->Get(autre).Code), "Z");
  Service->Supprimer(autre);
  EXPECT_FALSE(S.B->FAlternance->Existe(autre));
}

// Singles declared without a result: every element ending without exception counts a success.
TEST_F(ServiceTable, ArraysOfSinglesWithoutResultCountTheirSuccesses) {
  const uint32_t a = Alternance("A"), b = Alternance("B"), c = Alternance("C");
  // Under OOT_AnnulerSiErreur the default record stops the array: the one before it stays deleted.
  try {
    Client->SupprimerTableau({a, Defaut, b}, O::OOT_AnnulerSiErreur);
    ADD_FAILURE() << "no exception";
  } catch (const EResultatAnnulation&) {
    ADD_FAILURE() << "a refused default record is an error, not an annulation";
  } catch (const EResultat& e) {
    IPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(e.GetResultat());
    ASSERT_TRUE(r);
    EXPECT_NE(ConversionDynamique<TResultatBaseSuppressionTableauPartielle>(e.GetResultat().get()), nullptr);
    EXPECT_EQ(r->GetNombreSucces(), 1);
    EXPECT_EQ(r->GetEchecs(), TCardinalDynArray{Defaut});
    EXPECT_EQ(e.GetResultat()->NombreFils(), 1);
  }
  EXPECT_FALSE(S.B->FAlternance->Existe(a));
  EXPECT_TRUE(S.B->FAlternance->Existe(b));

  IPtr<IResultat> r = Client->SupprimerTableau({b, c}, O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetNombreSucces(), 2);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_FALSE(Client->SupprimerTableau({}, O::OOT_ContinuerSiErreur));
}

// A declaration names a method, a parameter and a table member of the base that the interface and the
// base have; the parameter then carries the numbers of that table.
TEST(DeclarationNumeros, ANameThatTheInterfaceOrTheBaseDoesNotHaveIsRefused) {
  TBaseZyvCourante base;
  struct Cas {
    TNumeroDeclare numero;
    bool admis;
  };
  for (const Cas& c : {Cas{{"Supprimer", "ANumeroAlternance", "FAlternance"}, true},
                       Cas{{"supprimer", "ANumeroAlternance", "FAlternance"}, true},  // case ignored
                       Cas{{"SupprimerTableau", "ATableauAlternances.Elements", "FAlternance"}, true},
                       Cas{{"Detruire", "ANumeroAlternance", "FAlternance"}, false},
                       Cas{{"Supprimer", "ANumero", "FAlternance"}, false},
                       Cas{{"Supprimer", "ANumeroAlternance", "FAlternances"}, false},
                       Cas{{"Supprimer", "ANumeroAlternance", "FParametresAnnee"}, false}}) {
    SCOPED_TRACE(std::string(c.numero.Methode) + "." + c.numero.Parametre + " " + c.numero.Table);
    IPtr<TProxyAutoServiceInvocable> proxy(Creer<TProxyAutoServiceInvocable>());
    proxy->ChargerDepuisDeclaration(InterfaceDeclaree<IServiceAlternanceDefautEssai>());
    const TNumeroDeclare numeros[] = {c.numero};
    if (!c.admis) {
      EXPECT_THROW(DeclarerNumeros(proxy.get(), numeros, *base.operator->()), EServiceInvocable);
      continue;
    }
    ASSERT_NO_THROW(DeclarerNumeros(proxy.get(), numeros, *base.operator->()));
    TInfoParametreServiceInvocable* parametre =
        proxy->ChercherMethode(c.numero.Methode)->Parametres()->ChercherParNom(c.numero.Parametre);
    ASSERT_NE(parametre, nullptr);
    auto* serialisateur = ConversionDynamique<TSerialisateurNumeroArticle>(parametre->Serialisateur());
    ASSERT_NE(serialisateur, nullptr);
    EXPECT_EQ(serialisateur->XiClientServeur(), base->FAlternance);
  }
}

// A number declared by genre gets the serialiser of numbers and genre over the member of each genre (none
// where the genre has no table), and describes itself to a client as the genre's name and the stored
// names of the tables.
TEST(DeclarationNumeros, ANumberByGenreTravelsWithTheTableOfItsGenre) {
  TServicesPartagesStockes stockes;
  TBaseXiDrv& base = *stockes.B;
  const char* const tables[] = {"FInternetRepas", nullptr, "FInternetAliment"};
  IPtr<TProxyAutoServiceInvocable> proxy(Creer<TProxyAutoServiceInvocable>());
  proxy->ChargerDepuisDeclaration(InterfaceDeclaree<IServiceGenreEssai>());
  const TNumeroDeclare numeros[] = {{"Noter", "ANumero", nullptr, "AGenre", tables}};
  ASSERT_NO_THROW(DeclarerNumeros(proxy.get(), numeros, base));
  TListeInfoParametresServiceInvocable* parametres = proxy->ChercherMethode("Noter")->Parametres();
  auto* serialisateur =
      ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(parametres->ChercherParNom("ANumero")->Serialisateur());
  ASSERT_NE(serialisateur, nullptr);
  EXPECT_EQ(serialisateur->InfoParametreGenre(), parametres->ChercherParNom("AGenre"));
  EXPECT_EQ(serialisateur->Tables(),
            (std::vector<TXiClientServeur_*>{base.FInternetRepas, nullptr, base.FInternetAliment}));
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserInterface(static_cast<ISerialisateurParametre*>(serialisateur),
                                          TFSComplet::ClasseFormat());
  EXPECT_EQ(Hex(Octets(flux)), Hex(Compte("TSERIALISATEURNUMEROETGENREARTICLE") + H("00") + Compte("AGenre") +
                                   Entier(3) + Compte("INTERNETREPAS") + Compte("") + Compte("INTERNETALIMENT")));

  // A genre parameter or a member that the method or the base does not have is refused.
  const char* const inconnue[] = {"FInternetRepass"};
  for (const TNumeroDeclare& faux : {TNumeroDeclare{"Noter", "ANumero", nullptr, "AAutre", tables},
                                     TNumeroDeclare{"Noter", "ANumero", nullptr, "AGenre", inconnue},
                                     TNumeroDeclare{"Noter", "ANumero", nullptr, "AGenre", {}}}) {
    IPtr<TProxyAutoServiceInvocable> autre(Creer<TProxyAutoServiceInvocable>());
    autre->ChargerDepuisDeclaration(InterfaceDeclaree<IServiceGenreEssai>());
    const TNumeroDeclare un[] = {faux};
    EXPECT_THROW(DeclarerNumeros(autre.get(), un, base), EServiceInvocable);
  }
}

// The course changes a service asked answered refusals: none raises nothing; any raises the refusal of
// the operation the service was making, whichever form the refusals came in.
TEST(RefusCours, TheRefusalsOfACourseChangeAreRaisedAsTheRefusalOfTheOperation) {
  using C = TypeCodeRefus;
  using Op = TypeOperationTableau;
  EXPECT_NO_THROW(DeclencherSiRefus(TypeRefusMultiple{}, Op::Suppression));
  EXPECT_NO_THROW(DeclencherSiRefus(TypeRefus{}, Op::Modification));
  TypeRefusMultiple multiple;
  AjouterCodeRefus(multiple, C::CODE_REFUS_COURS_VERROUILLE);
  TypeRefus ensemble;
  ensemble.Inclure(C::CODE_REFUS_COURS_CLOTURE);
  struct Cas {
    Op operation;
    bool parEnsemble;
    const char* message;
  };
  for (const Cas& c : {Cas{Op::Suppression, false, "Erreur(s) lors de la suppression d'un article"},
                       Cas{Op::Suppression, true, "Erreur(s) lors de la suppression d'un article"},
                       Cas{Op::Modification, false, "Modification impossible"},
                       Cas{Op::Modification, true, "Modification impossible"}}) {
    SCOPED_TRACE(c.message);
    try {
      if (c.parEnsemble)
        DeclencherSiRefus(ensemble, c.operation);
      else
        DeclencherSiRefus(multiple, c.operation);
      ADD_FAILURE() << "refusals not raised";
    } catch (const EResultatAnnulation&) {
      ADD_FAILURE() << "a refused change is an error, not an annulation";
    } catch (const EResultat& e) {
      EXPECT_STREQ(e.what(), c.message);
      const bool suppression =
          ConversionDynamique<TResultatBaseSuppressionElementImpossible>(e.GetResultat().get()) != nullptr;
      EXPECT_EQ(suppression, c.operation == Op::Suppression);
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
