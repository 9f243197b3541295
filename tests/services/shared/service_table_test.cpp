// The table-service pattern on a trial service over the alternations (whose standard annual
// alternations are default records): default records refused before the cascade and the transaction,
// before the record is read; single operations declared without a result counted by the array
// algorithm; the first failure under OOT_AnnulerSiErreur raising the partial result with the elements
// before it done; an unknown number's exception class; the serialisers that each kind of row gives its
// parameters, results and fields, and a table the base lacks.
#include "services/shared/service_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_professeur.h"
#include "net/services/serialisateurs_articles.h"
#include "services/shared/resultats_services.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_calendrier.h"

#define NV_INTERFACE_IServiceAlternanceDefautEssai(E)                                                       \
  E(Guid, "{5B0C9E21-7D3F-4A68-9C15-2E8F6A4D1B73}")                                                         \
  E(Methode, Supprimer, void, (Valeur, NumeroSansTable, ANumeroAlternance))                                 \
  E(Methode, ModifierCode, void, (Valeur, NumeroSansTable, ANumeroAlternance), (Const, std::string, ACode)) \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, NumerosSansTable, ATableauAlternances),             \
    (Valeur, TypeOptionOperationTableau, AOption))
namespace nv {
// A record whose fields carry numbers of several kinds, and one it leaves free.
struct TypeChampsEssai {
  uint32_t NumeroAlternance = 0;
  TCardinalDynArray Alternances;
  uint8_t Genre = 0;
  uint32_t Valeur = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t Libre = 0;
};
using TTabChampsEssai = std::vector<TypeChampsEssai>;
}  // namespace nv
NV_RECORD(nv::TypeChampsEssai, NumeroAlternance, Alternances, Genre, Valeur, NumeroProfesseur, Libre)

// One row of each kind: results, a record's fields, an array of records, whole records, numbers by genre.
#define NV_CHAMPS_ESSAI                                                                  \
  (NumeroAlternance, Numero(TypeAlternance)), (Alternances, Numeros(TypeAlternance)),    \
      (Valeur, NumeroSelonGenre(Genre, TypeInternetRepas, Aucune, TypeInternetAliment)), \
      (NumeroProfesseur, Numero(TypeProfesseur))
#define NV_INTERFACE_IServiceRangeesEssai(E)                                                                          \
  E(Guid, "{6F1C3B8E-2A4D-4E97-B0C5-9D8E7A6F5B41}")                                                                   \
  E(Methode, Copier, Numeros(TypeAlternance), (Const, Champs(TypeChampsEssai, NV_CHAMPS_ESSAI), AChamps),             \
    (Const, TableauChamps(TypeChampsEssai, NV_CHAMPS_ESSAI), ATableau), (Const, Articles(TypeAlternance), AArticles)) \
  E(Methode, Premiere, Numero(TypeAlternance), (Valeur, Numero(TypeProfesseur), AProfesseur))                         \
  E(Methode, Professeur, Numero(TypeProfesseur))                                                                      \
  E(Methode, Noter, void, (Valeur, uint8_t, AGenre),                                                                  \
    (Const, NumerosSelonGenre(AGenre, TypeInternetRepas, Aucune, TypeInternetAliment), ANumeros))
// A number of a product table beside a shared one.
#define NV_INTERFACE_IServiceProduitEssai(E)                         \
  E(Guid, "{3D9A6B42-81C7-4E25-9F0B-5C6E2A7D1F88}")                  \
  E(Methode, Noter, void, (Valeur, Numero(TypeEleve), ANumeroEleve), \
    (Valeur, Numero(TypeAlternance), ANumeroAlternance))
namespace nv {
struct TypeEleve;
NV_INTERFACE(IServiceAlternanceDefautEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAlternanceDefautEssai)
NV_INTERFACE(IServiceRangeesEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRangeesEssai)
NV_INTERFACE(IServiceProduitEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceProduitEssai)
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

// The rows of a trial interface, one of each kind the record numbers may take.
TEST(DeclarationNumeros, EachKindOfARowGetsTheSerialiserOfItsTables) {
  TServicesPartagesStockes stockes;
  TBaseXiDrv& base = *stockes.B;
  IPtr<TProxyAutoServiceInvocable> proxy(Creer<TProxyAutoServiceInvocable>());
  proxy->ChargerDepuisDeclaration(InterfaceDeclaree<IServiceRangeesEssai>());
  ASSERT_NO_THROW(DeclarerNumerosDesRangees(proxy.get(), InterfaceDeclaree<IServiceRangeesEssai>(), base));
  auto serialisateur = [&](const char* AMethode, const char* AParametre) -> ISerialisateurParametre* {
    TInfoParametreServiceInvocable* p = proxy->ChercherMethode(AMethode)->Parametres()->ChercherParNom(AParametre);
    return p ? p->Serialisateur() : nullptr;
  };
  auto table = [&](const char* AMethode, const char* AParametre) -> TXiClientServeur_* {
    // varies: the serialiser a row's kind gives the parameter is what is checked
    auto* numero = ConversionDynamique<TSerialisateurNumeroArticle>(serialisateur(AMethode, AParametre));
    return numero ? numero->XiClientServeur() : nullptr;
  };
  struct Cas {
    const char* methode;
    const char* parametre;
    TXiClientServeur_* table;
  };
  for (const Cas& c :
       {Cas{"Copier", "Result.Elements", base.FAlternance}, Cas{"Copier", "AChamps.NumeroAlternance", base.FAlternance},
        Cas{"Copier", "AChamps.Alternances.Elements", base.FAlternance},
        Cas{"Copier", "ATableau.Elements.NumeroAlternance", base.FAlternance},
        Cas{"Copier", "ATableau.Elements.Alternances.Elements", base.FAlternance},
        Cas{"Premiere", "Result", base.FAlternance}}) {
    SCOPED_TRACE(std::string(c.methode) + "." + c.parametre);
    EXPECT_EQ(table(c.methode, c.parametre), c.table);
  }
  // A field the kind does not name travels as it is.
  ASSERT_NE(proxy->ChercherMethode("Copier")->Parametres()->ChercherParNom("AChamps.Libre"), nullptr);
  // varies: the serialiser a row's kind gives the parameter is what is checked
  EXPECT_FALSE(ConversionDynamique<TSerialisateurNumeroArticle>(serialisateur("Copier", "AChamps.Libre")));
  // varies: the serialiser a row's kind gives the parameter is what is checked
  auto* articles = ConversionDynamique<TSerialisateurArticle>(serialisateur("Copier", "AArticles.Elements"));
  ASSERT_NE(articles, nullptr);

  // A number by genre, a field or the elements of an array, over the table of each genre; a field's genre
  // is a field of the same record.
  const std::vector<TXiClientServeur_*> genres{base.FInternetRepas, nullptr, base.FInternetAliment};
  TListeInfoParametresServiceInvocable* copier = proxy->ChercherMethode("Copier")->Parametres();
  TListeInfoParametresServiceInvocable* noter = proxy->ChercherMethode("Noter")->Parametres();
  struct CasGenre {
    TListeInfoParametresServiceInvocable* parametres;
    const char* parametre;
    const char* genre;
  };
  for (const CasGenre& c : {CasGenre{copier, "AChamps.Valeur", "AChamps.Genre"},
                            CasGenre{copier, "ATableau.Elements.Valeur", "ATableau.Elements.Genre"},
                            CasGenre{noter, "ANumeros.Elements", "AGenre"}}) {
    SCOPED_TRACE(c.parametre);
    // varies: the serialiser a row's kind gives the parameter is what is checked
    auto* parGenre = ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(
        c.parametres->ChercherParNom(c.parametre)->Serialisateur());
    ASSERT_NE(parGenre, nullptr);
    EXPECT_EQ(parGenre->InfoParametreGenre(), c.parametres->ChercherParNom(c.genre));
    EXPECT_EQ(parGenre->Tables(), genres);
  }
  // ... which describes itself to a client as the genre's name and the stored names of the tables.
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserInterface(noter->ChercherParNom("ANumeros.Elements")->Serialisateur(),
                                          TFSComplet::ClasseFormat());
  EXPECT_EQ(Hex(Octets(flux)), Hex(Compte("TSERIALISATEURNUMEROETGENREARTICLE") + H("00") + Compte("AGenre") +
                                   Entier(3) + Compte("INTERNETREPAS") + Compte("") + Compte("INTERNETALIMENT")));

  // The teachers' numbers the rights ask for, fields and results included, in the rows' order.
  TDroitsServiceDeclares droits;
  AjouterProfesseursDesRangees(droits, InterfaceDeclaree<IServiceRangeesEssai>());
  std::vector<std::string> professeurs;
  for (const auto& p : droits.Professeurs) professeurs.push_back(p.Methode + "." + p.Parametre);
  EXPECT_EQ(professeurs,
            (std::vector<std::string>{"Copier.AChamps.NumeroProfesseur", "Copier.ATableau.Elements.NumeroProfesseur",
                                      "Premiere.AProfesseur", "Professeur.Result"}));
}

// A row whose table the base lacks is refused, or travels untranslated where the service says so (a
// shared base alone has no pupils).
TEST(DeclarationNumeros, ATableTheBaseLacksIsRefusedOrLeftUntranslated) {
  TServicesPartagesStockes stockes;
  TBaseXiDrv& base = *stockes.B;
  IPtr<TProxyAutoServiceInvocable> proxy(Creer<TProxyAutoServiceInvocable>());
  proxy->ChargerDepuisDeclaration(InterfaceDeclaree<IServiceProduitEssai>());
  EXPECT_THROW(DeclarerNumerosDesRangees(proxy.get(), InterfaceDeclaree<IServiceProduitEssai>(), base),
               EServiceInvocable);
  IPtr<TProxyAutoServiceInvocable> autre(Creer<TProxyAutoServiceInvocable>());
  autre->ChargerDepuisDeclaration(InterfaceDeclaree<IServiceProduitEssai>());
  ASSERT_NO_THROW(DeclarerNumerosDesRangees(autre.get(), InterfaceDeclaree<IServiceProduitEssai>(), base,
                                            TypeTablesAbsentes::NonTraduites));
  TListeInfoParametresServiceInvocable* parametres = autre->ChercherMethode("Noter")->Parametres();
  EXPECT_FALSE(
      // varies: the serialiser a row's kind gives the parameter is what is checked
      ConversionDynamique<TSerialisateurNumeroArticle>(parametres->ChercherParNom("ANumeroEleve")->Serialisateur()));
  // varies: the serialiser a row's kind gives the parameter is what is checked
  auto* alternance = ConversionDynamique<TSerialisateurNumeroArticle>(
      parametres->ChercherParNom("ANumeroAlternance")->Serialisateur());
  ASSERT_NE(alternance, nullptr);
  EXPECT_EQ(alternance->XiClientServeur(), base.FAlternance);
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
