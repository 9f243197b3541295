// The discipline poles and the four simple teacher relations on a product base with the product's local
// proxy list: a pole deleted with its teachers' links in one transaction, a refused link keeping all,
// the coordinator checked before any write, the reserved empty pole protected, labels cut to their
// capacity, the relations' creations, deletions and arrays, the AHE duration changed without check;
// the array algorithm on the product's pattern through a trial service (empty, all good, a referenced
// element under each option, the same inside another service's deletion leaving nothing); a
// local-only service of the pattern reachable from the server's code and refusing any remote call.
#include "services/timetable/services_poles_relations_professeurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"

#define NV_INTERFACE_IServicePoleEssai(E)                                                 \
  E(Guid, "{6F2B9C14-8A3D-4E57-B0C1-3D9E7A5F2B86}")                                       \
  E(Methode, Supprimer, void, (Valeur, NumeroSansTable, ANumeroPole))                     \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, NumerosSansTable, ATableauPoles), \
    (Valeur, TypeOptionOperationTableau, AOption))                                        \
  E(Methode, ModifierSurModele, void, (Valeur, NumeroSansTable, ANumeroPole), (Var, TypePoleDisciplinaire, APole))
#define NV_INTERFACE_IServicePoleLocalEssai(E)      \
  E(Guid, "{0C7E5A92-4B1F-4D38-9E6A-5F8B2C1D7E43}") \
  E(Methode, Supprimer, void, (Valeur, NumeroSansTable, ANumeroPole))
namespace nv {
NV_INTERFACE(IServicePoleEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePoleEssai)
NV_INTERFACE(IServicePoleLocalEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePoleLocalEssai)
}  // namespace nv

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

// The poles deleted by the outer trial service's cascade (the inner trial service's array deletion,
// stopping at the first failure).
TCardinalDynArray GPolesEnCascade;

// A trial service of the product's pattern over the poles, without cascade.
class TServicePoleEssai
    : public TServiceTable<TServicePoleEssai, IServicePoleEssai, TypePoleDisciplinaire, TServiceZYV> {
  NV_CLASSE(TServicePoleEssai, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypePoleDisciplinaire>* TableDe(TBaseXiZYV& ABase) { return ABase.FPoleDisciplinaire; }
  void Supprimer(uint32_t ANumeroPole) override { SupprimerStandard(ANumeroPole); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauPoles, O AOption) override {
    return SupprimerTableauStandard(ATableauPoles, AOption);
  }
  void ModifierSurModele(uint32_t ANumeroPole, TypePoleDisciplinaire& APole) override {
    ModifierSurModeleStandard(ANumeroPole, APole);
  }
};

// A local-only trial service whose deletion first deletes the poles of GPolesEnCascade through the
// trial service above, in its own transaction.
class TServicePoleLocalEssai
    : public TServiceTable<TServicePoleLocalEssai, IServicePoleLocalEssai, TypePoleDisciplinaire, TServiceZYV> {
  NV_CLASSE(TServicePoleLocalEssai, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr uint32_t Visibilite = VisibiliteLocale;
  static constexpr bool ArticlesParDefaut = false;
  static const TCascadeZYV Cascades[1];
  static TXiClientServeur<TypePoleDisciplinaire>* TableDe(TBaseXiZYV& ABase) { return ABase.FPoleDisciplinaire; }
  void Supprimer(uint32_t ANumeroPole) override { SupprimerStandard(ANumeroPole); }
};
const TCascadeZYV TServicePoleLocalEssai::Cascades[1] = {
    {"the trial poles", [](TBaseXiZYV&, uint32_t) { return GPolesEnCascade; }, SupprimerParService<IServicePoleEssai>}};

class PolesRelationsProfesseurs : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    for (int i = 0; i < 3; ++i)
      Profs.push_back(B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = "PROF" + std::to_string(i); }));
    Matiere = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Code = "MATH"; });
  }
  template <class I>
  IPtr<I> Service() {
    return ServiceDeListe<I>(Liste.get());
  }
  uint32_t Pole(const std::string& ALibelle) {
    uint32_t numero = 0;
    Service<IServicePoleDisciplinaire>()->Creer(ALibelle, numero);
    return numero;
  }
  uint32_t Lien(uint32_t AProf, uint32_t APole) {
    uint32_t numero = 0;
    Service<IServiceRelationProfPoleDisciplinaire>()->Creer(AProf, APole, numero);
    return numero;
  }
  uint32_t NombreLiensDe(uint32_t APole) {
    return static_cast<uint32_t>(B->FRelationProfPoleDisciplinaire->NumerosArticlesDePoleNumero(APole).size());
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  std::vector<uint32_t> Profs;
  uint32_t Matiere = 0;
};

TEST_F(PolesRelationsProfesseurs, APoleIsDeletedWithItsTeachersLinksInOneTransaction) {
  const uint32_t pole = Pole("Sciences");
  for (uint32_t prof : Profs) Lien(prof, pole);
  const uint32_t autre = Pole("Lettres");
  const uint32_t lienAutre = Lien(Profs[0], autre);
  ASSERT_EQ(NombreLiensDe(pole), 3u);
  Service<IServicePoleDisciplinaire>()->Supprimer(pole);
  EXPECT_FALSE(B->FPoleDisciplinaire->Existe(pole));
  EXPECT_EQ(NombreLiensDe(pole), 0u);
  EXPECT_TRUE(B->FRelationProfPoleDisciplinaire->Existe(lienAutre));
}

TEST_F(PolesRelationsProfesseurs, ALinkThatCannotBeDeletedKeepsThePoleAndAllItsLinks) {
  const uint32_t pole = Pole("Arts");
  for (uint32_t prof : Profs) Lien(prof, pole);
  // The links' service is replaced by an object that is not one (as a stand-in is): the cascade reaches
  // it and raises.
  Liste->SetProxy(IServiceRelationProfPoleDisciplinaire::IID,
                  NouveauProxy(IServiceRelationProfPoleDisciplinaire::IID, Service<IServicePoleDisciplinaire>().get()));
  EXPECT_ANY_THROW(Service<IServicePoleDisciplinaire>()->Supprimer(pole));
  EXPECT_TRUE(B->FPoleDisciplinaire->Existe(pole));
  EXPECT_EQ(NombreLiensDe(pole), 3u);
}

TEST_F(PolesRelationsProfesseurs, TheCoordinatorIsCheckedBeforeAnyWrite) {
  IPtr<IServicePoleDisciplinaire> poles = Service<IServicePoleDisciplinaire>();
  const uint32_t pole = Pole("EPS");
  poles->ModifierCoordinateur(pole, Profs[1]);
  EXPECT_EQ(B->FPoleDisciplinaire->Get(pole).NumeroCoordinateur, Profs[1]);
  poles->ModifierCoordinateur(pole, 0);  // no coordinator
  EXPECT_EQ(B->FPoleDisciplinaire->Get(pole).NumeroCoordinateur, 0u);

  B->FProfesseur->DetruireCS(Profs[2]);
  EXPECT_THROW(poles->ModifierCoordinateur(pole, Profs[2]), EExceptionArticleInexistant);
  EXPECT_EQ(B->FPoleDisciplinaire->Get(pole).NumeroCoordinateur, 0u);

  // The array: each pole alone, the missing one reported, the others changed.
  const uint32_t second = Pole("Langues");
  IPtr<IResultat> r = poles->ModifierCoordinateurTableau({pole, 999, second}, Profs[0], O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r);
  EXPECT_NE(ConversionDynamique<TResultatBaseModificationTableauPartielle>(r.get()), nullptr);
  EXPECT_EQ(tableau->GetEchecs(), TCardinalDynArray{999});
  EXPECT_EQ(tableau->GetNombreSucces(), 2);
  EXPECT_EQ(B->FPoleDisciplinaire->Get(second).NumeroCoordinateur, Profs[0]);
}

TEST_F(PolesRelationsProfesseurs, TheEmptyPoleIsProtectedAndLabelsAreCutToTheirCapacity) {
  IPtr<IServicePoleDisciplinaire> poles = Service<IServicePoleDisciplinaire>();
  const uint32_t vide = Pole("");
  B->FPoleDisciplinaire->SetNumeroArticleVide(vide);
  const std::function<void()> refusees[] = {[&] { poles->Supprimer(vide); }, [&] { poles->ModifierLibelle(vide, "X"); },
                                            [&] { poles->ModifierCoordinateur(vide, Profs[0]); }};
  for (const auto& appel : refusees) {
    try {
      appel();
      ADD_FAILURE() << "the empty pole was changed";
    } catch (const EResultat& e) {
      EXPECT_STREQ(e.what(), "Le traitement n'est pas autorisé sur un article par défaut");
    }
  }
  EXPECT_TRUE(B->FPoleDisciplinaire->Existe(vide));
  EXPECT_EQ(B->FPoleDisciplinaire->Get(vide).NumeroCoordinateur, 0u);

  const std::string long_(40, 'p');
  const uint32_t pole = Pole(long_);
  EXPECT_EQ(std::string(B->FPoleDisciplinaire->Get(pole).Libelle), long_.substr(0, 30));
  poles->ModifierLibelle(pole, "Humanités");
  EXPECT_EQ(std::string(B->FPoleDisciplinaire->Get(pole).Libelle), "Humanités");
}

TEST_F(PolesRelationsProfesseurs, TheRelationsAreMadeDeletedAndChangedOnTheirOwnTables) {
  IPtr<IServiceRelationProfsIncompatibles> incompatibles = Service<IServiceRelationProfsIncompatibles>();
  uint32_t paire = 0, inverse = 0;
  incompatibles->Creer(Profs[0], Profs[1], paire);
  incompatibles->Creer(Profs[1], Profs[0], inverse);  // either order
  EXPECT_NE(paire, 0u);
  EXPECT_EQ(B->FRelationProfsIncompatibles->Get(inverse).NumeroProf1, Profs[1]);

  uint32_t remplacant = 0;
  Service<IServiceRelationRemplacantMatiere>()->Creer(Profs[2], Matiere, remplacant);
  EXPECT_EQ(B->FRelationRemplacantMatiere->Get(remplacant).NumeroMatiere, Matiere);

  const uint32_t ahe = B.Article(*B->FAHE, [](TypeAHE& a) { a.Code = "AHE1"; });
  IPtr<IServiceRelationProfAHE> ahes = Service<IServiceRelationProfAHE>();
  uint32_t lienAHE = 0;
  ahes->Creer(Profs[0], ahe, TypeDuree::Create(1.5), lienAHE);
  ahes->ModifierDuree(lienAHE, TypeDuree::Create(2.0));
  EXPECT_DOUBLE_EQ(B->FRelationProfAHE->Get(lienAHE).DureeAHE.FValeur, 2.0);
  EXPECT_THROW(ahes->ModifierDuree(lienAHE + 100, TypeDuree::Create(1.0)), EExceptionArticleInexistant);

  // A creation naming no live record is refused before anything is written.
  uint32_t refuse = 0;
  const uint32_t avant = B->FRelationRemplacantMatiere->NombreArticles();
  EXPECT_THROW(Service<IServiceRelationRemplacantMatiere>()->Creer(Profs[2], Matiere + 100, refuse),
               EExceptionReferencementInvalide);
  EXPECT_EQ(B->FRelationRemplacantMatiere->NombreArticles(), avant);

  IPtr<IResultat> r = incompatibles->SupprimerTableau({paire, inverse}, O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetNombreSucces(), 2);
  EXPECT_FALSE(B->FRelationProfsIncompatibles->Existe(paire));
  ahes->Supprimer(lienAHE);
  EXPECT_FALSE(B->FRelationProfAHE->Existe(lienAHE));
  EXPECT_THROW(ahes->Supprimer(lienAHE), EExceptionArticleInexistant);
}

// The array algorithm of the product's pattern, on the trial service: [ok, ok, referenced, ok] under
// each option, then the same array inside another service's deletion.
TEST_F(PolesRelationsProfesseurs, ArraysOfTheProductsPatternUnderEachOption) {
  IPtr<TServicePoleEssai> essai(Creer<TServicePoleEssai>(Liste.get(), nullptr, static_cast<TBaseXi*>(B.operator->())));
  IPtr<IServicePoleEssai> service = ServiceDeListe<IServicePoleEssai>(Liste.get());
  ASSERT_TRUE(service);
  EXPECT_FALSE(service->SupprimerTableau({}, O::OOT_ContinuerSiErreur));
  IPtr<IResultat> vide = service->SupprimerTableau({}, O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(vide);
  EXPECT_EQ(Supports<IResultatOperationTableau>(vide)->GetNombreSucces(), 0);
  EXPECT_FALSE(vide->GetEstUneErreur());

  struct Cas {
    O option;
    bool leve;
    bool resultat;
    std::vector<bool> restants;  // which of the four poles remain
  };
  int rang = 0;
  for (const Cas& c : {Cas{O::OOT_AnnulerSiErreur, true, false, {false, false, true, true}},
                       Cas{O::OOT_ContinuerSiErreur, false, true, {false, false, true, false}},
                       Cas{O::OOT_ContinuerSiErreurRetourSucces, false, true, {false, false, true, false}}}) {
    SCOPED_TRACE(static_cast<int>(c.option));
    std::vector<uint32_t> p;
    for (int i = 0; i < 4; ++i) p.push_back(Pole("P" + std::to_string(rang) + "_" + std::to_string(i)));
    ++rang;
    Lien(Profs[0], p[2]);  // the third is referenced
    IPtr<IResultat> r;
    try {
      r = service->SupprimerTableau({p[0], p[1], p[2], p[3]}, c.option);
      EXPECT_FALSE(c.leve);
    } catch (const EResultat& e) {
      EXPECT_TRUE(c.leve);
      r = e.GetResultat();
    }
    ASSERT_TRUE(r);
    IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r);
    EXPECT_EQ(tableau->GetEchecs(), TCardinalDynArray{p[2]});
    EXPECT_EQ(tableau->GetNombreSucces(), c.leve ? 2 : 3);
    EXPECT_EQ(r->NombreFils(), 1);
    EXPECT_EQ(r->GetMessage(), std::string("Erreur(s) lors de la suppression d'un tableau d'articles"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(B->FPoleDisciplinaire->Existe(p[i]), c.restants[i]) << i;
  }
  // All good: nil under options 0 and 1, a result without child under option 2.
  for (O option : {O::OOT_AnnulerSiErreur, O::OOT_ContinuerSiErreur, O::OOT_ContinuerSiErreurRetourSucces}) {
    const uint32_t a = Pole("A" + std::to_string(static_cast<int>(option)));
    const uint32_t b = Pole("B" + std::to_string(static_cast<int>(option)));
    IPtr<IResultat> r = service->SupprimerTableau({a, b}, option);
    EXPECT_EQ(bool(r), option == O::OOT_ContinuerSiErreurRetourSucces);
    if (r) {
      EXPECT_EQ(r->NombreFils(), 0);
    }
  }

  // Inside another service's deletion: the cascade's first failure rolls the whole deletion back.
  IPtr<TServicePoleLocalEssai> local(
      Creer<TServicePoleLocalEssai>(Liste.get(), nullptr, static_cast<TBaseXi*>(B.operator->())));
  const uint32_t cible = Pole("Cible");
  std::vector<uint32_t> p;
  for (int i = 0; i < 4; ++i) p.push_back(Pole("Q" + std::to_string(i)));
  Lien(Profs[1], p[2]);
  GPolesEnCascade = {p[0], p[1], p[2], p[3]};
  EXPECT_THROW(ServiceDeListe<IServicePoleLocalEssai>(Liste.get())->Supprimer(cible), EResultat);
  EXPECT_TRUE(B->FPoleDisciplinaire->Existe(cible));
  for (uint32_t pole : p) EXPECT_TRUE(B->FPoleDisciplinaire->Existe(pole)) << pole;
  GPolesEnCascade.clear();
}

// A whole-record change on a model: the number checked, the model's references checked, both before
// anything is written; the model's fields then replace the record's.
TEST_F(PolesRelationsProfesseurs, AChangeOnAModelChecksTheNumberAndTheReferencesFirst) {
  IPtr<TServicePoleEssai> essai(Creer<TServicePoleEssai>(Liste.get(), nullptr, static_cast<TBaseXi*>(B.operator->())));
  IPtr<IServicePoleEssai> service = ServiceDeListe<IServicePoleEssai>(Liste.get());
  const uint32_t pole = Pole("Modele");
  TypePoleDisciplinaire modele = B->FPoleDisciplinaire->Get(pole);
  modele.Libelle = "Remplacé";
  modele.NumeroCoordinateur = Profs[0];
  EXPECT_THROW(service->ModifierSurModele(0, modele), EExceptionArticleInexistant);
  B->FProfesseur->DetruireCS(Profs[2]);
  TypePoleDisciplinaire invalide = modele;
  invalide.NumeroCoordinateur = Profs[2];
  EXPECT_THROW(service->ModifierSurModele(pole, invalide), EExceptionReferencementInvalide);
  EXPECT_EQ(std::string(B->FPoleDisciplinaire->Get(pole).Libelle), "Modele");
  service->ModifierSurModele(pole, modele);
  EXPECT_EQ(std::string(B->FPoleDisciplinaire->Get(pole).Libelle), "Remplacé");
  EXPECT_EQ(B->FPoleDisciplinaire->Get(pole).NumeroCoordinateur, Profs[0]);
}

// A local-only service registers a proxy that the server's code reaches and that refuses any remote call.
TEST_F(PolesRelationsProfesseurs, ALocalOnlyServiceRefusesRemoteCalls) {
  IPtr<TServicePoleLocalEssai> local(
      Creer<TServicePoleLocalEssai>(Liste.get(), nullptr, static_cast<TBaseXi*>(B.operator->())));
  IPtr<IProxyServiceInvocable> proxy = Liste->GetProxy(IServicePoleLocalEssai::IID);
  ASSERT_TRUE(proxy);
  EXPECT_NE(ConversionDynamique<TProxyServiceLocal>(ConversionDynamique<TObject>(proxy.get())), nullptr);
  EXPECT_EQ(proxy->GetVisibilite(), VisibiliteLocale);
  TMemoryStream flux;
  try {
    proxy->InvoquerLocalement(3, nullptr, flux);
    ADD_FAILURE() << "a remote call of a local-only service ran";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
  const uint32_t pole = Pole("Local");
  ServiceDeListe<IServicePoleLocalEssai>(Liste.get())->Supprimer(pole);
  EXPECT_FALSE(B->FPoleDisciplinaire->Existe(pole));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
