// The product's parameter services over a product base whose blocks journal into spies: registration
// (mask 2), the relaxation rules, the consultation features and passwords, the locked weeks, and the
// setters' comparison (an unchanged value journals nothing).
#include "net/services/services_parametres_zyv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/utilisateurs_doubles.h"
#include "core/support/textes_erreurs.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/parametres_drv_essai.h"

namespace nv::test {
namespace {

struct TServicesEssai {
  TServicesEssai() : FChiffrementPrecedent(InstallerChiffrementIdentifiants(Creer<TChiffrementTest>())) {
    BaseXi = Creer<TBaseXiZYV>(0);
    static_cast<TParametresAnnee*>(BaseXi->FParametresAnnee)->Initialiser();
    Proxies = Creer<TListeProxiesServicesInvocables>();
    Creer<TServiceParametresCalculateur>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresProprietes>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresStatistiques>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresGEP>(Proxies, nullptr, BaseXi);
    Creer<TServiceParametresConfiguration>(Proxies, nullptr, BaseXi);
    for (TParametresBase* bloc :
         {BaseXi->FParametresCalculateur, BaseXi->FParametresProprietes, BaseXi->FParametresStatistiques,
          BaseXi->FParametresGEP, BaseXi->FParametresConfiguration})
      bloc->SetPersistanceParametresBase(&Espion);
  }
  ~TServicesEssai() {
    for (TParametresBase* bloc :
         {BaseXi->FParametresCalculateur, BaseXi->FParametresProprietes, BaseXi->FParametresStatistiques,
          BaseXi->FParametresGEP, BaseXi->FParametresConfiguration})
      bloc->SetPersistanceParametresBase(nullptr);
    Proxies->Free();
    Liberer(BaseXi);
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  template <class I>
  IPtr<I> Service() {
    IPtr<I> service;
    GetService(Proxies, service);
    return service;
  }
  TParametresCalculateur* Calculateur() const {
    return static_cast<TParametresCalculateur*>(BaseXi->FParametresCalculateur);
  }
  TParametresProprietes* Proprietes() const {
    return static_cast<TParametresProprietes*>(BaseXi->FParametresProprietes);
  }
  size_t NombreCommandes() const { return Espion.Commandes.size(); }

  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  TBaseXiZYV* BaseXi = nullptr;
  TListeProxiesServicesInvocables* Proxies = nullptr;
  TPersistanceEspion Espion;
};

TEST(ServicesParametresZYV, EachServiceIsRegisteredForTheProductsClients) {
  TServicesEssai e;
  for (const TGUID& guid :
       {IServiceParametresCalculateur::IID, IServiceParametresProprietes::IID, IServiceParametresStatistiques::IID,
        IServiceParametresGEP::IID, IServiceParametresConfiguration::IID}) {
    SCOPED_TRACE(guid.ToString());
    IPtr<IProxyServiceInvocable> proxy = e.Proxies->GetProxy(guid);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetVisibilite(), VisibiliteProduit);
  }
  EXPECT_EQ(IServiceParametresCalculateur::IID.ToString(), "{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}");
  // A base of another class is refused.
  TBaseXiDrv* autre = Creer<TBaseXiDrv>(0);
  EXPECT_THROW(Creer<TServiceParametresGEP>(e.Proxies, nullptr, autre), EInvalidCast);
  Liberer(autre);
}

TEST(ServicesParametresZYV, RelaxationRules) {
  struct Cas {
    const char* Description;
    TypeAssouplissement Avant;
    std::function<void(IServiceParametresCalculateur&, TypeGenreAssouplissement)> Appel;
    TypeAssouplissement Apres;
  };
  const std::vector<Cas> cas{
      {"switched on with no violation allows one",
       {false, 0, 2, 3},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetActif(g, true); },
       {true, 1, 2, 3}},
      {"switched on keeps its count",
       {false, 4, 0, 0},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetActif(g, true); },
       {true, 4, 0, 0}},
      {"switched off keeps its count",
       {true, 4, 0, 0},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetActif(g, false); },
       {false, 4, 0, 0}},
      {"no violation switches off",
       {true, 2, 0, 0},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetNbViolations(g, 0); },
       {false, 0, 0, 0}},
      {"three on an inactive one stays inactive",
       {false, 0, 0, 0},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetNbViolations(g, 3); },
       {false, 3, 0, 0}},
      {"first threshold",
       {true, 1, 5, 6},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetSeuil1(g, -2); },
       {true, 1, -2, 6}},
      {"both thresholds",
       {true, 1, 5, 6},
       [](auto& s, auto g) { s.ModifierAssouplissement_SetSeuils(g, 7, -8); },
       {true, 1, 7, -8}},
  };
  const TypeGenreAssouplissement genre = TypeGenreAssouplissement::aspPlageLibreGarantie;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Description);
    TServicesEssai e;
    TypeTableauAssouplissements tableau{};
    tableau[genre] = c.Avant;
    e.Calculateur()->SetAssouplissements(tableau);
    c.Appel(*e.Service<IServiceParametresCalculateur>(), genre);
    EXPECT_EQ(e.Calculateur()->Assouplissements()[genre], c.Apres);
    EXPECT_EQ(e.Calculateur()->Assouplissements()[TypeGenreAssouplissement::aspMaxHoraireProf], TypeAssouplissement{});
    EXPECT_EQ(e.NombreCommandes(), 1u);
  }
}

// Each value set differs from the stored one, then is set again.
TEST(ServicesParametresZYV, AnUnchangedValueJournalsNothing) {
  TServicesEssai e;
  IPtr<IServiceParametresCalculateur> calculateur = e.Service<IServiceParametresCalculateur>();
  IPtr<IServiceParametresStatistiques> statistiques = e.Service<IServiceParametresStatistiques>();
  IPtr<IServiceParametresConfiguration> configuration = e.Service<IServiceParametresConfiguration>();
  IPtr<IServiceParametresGEP> gep = e.Service<IServiceParametresGEP>();
  auto* stat = static_cast<TParametresStatistiques*>(e.BaseXi->FParametresStatistiques);
  auto* pgep = static_cast<TParametresGEP*>(e.BaseXi->FParametresGEP);
  const bool violations = !e.Calculateur()->ViolationsActives();
  const TypeInfosPoids poids{e.Calculateur()->InfosPoids().LimiteMax + 7, 3, 5, 2};
  const bool trous = !stat->CompterTrousAutourDPProf();
  const uint32_t numero = pgep->NumeroServiceGEPAGenerer() + 12;
  const std::vector<std::function<void()>> appels{
      [&] { calculateur->ModifierViolationsActives(violations); },
      [&] {
        calculateur->ModifierInfosPoids(poids.LimiteMax, poids.LimiteMatin, poids.LimiteJournee, poids.LimiteApMidi);
      },
      [&] { statistiques->ModifierCompterTrousAutourDPProf(trous); },
      [&] { configuration->ModifierCommentaireBase("Base de test"); },
      [&] { gep->ModifierNumeroServiceGEPAGenerer(numero); },
  };
  for (size_t i = 0; i < appels.size(); ++i) {
    SCOPED_TRACE(i);
    const size_t avant = e.NombreCommandes();
    appels[i]();
    EXPECT_EQ(e.NombreCommandes(), avant + 1);
    appels[i]();
    EXPECT_EQ(e.NombreCommandes(), avant + 1);
  }
  EXPECT_EQ(e.Calculateur()->ViolationsActives(), violations);
  EXPECT_EQ(e.Calculateur()->InfosPoids(), poids);
  EXPECT_EQ(pgep->NumeroServiceGEPAGenerer(), numero);
}

TEST(ServicesParametresZYV, ConsultationFeaturesOfTheTwoModesOnly) {
  TServicesEssai e;
  IPtr<IServiceParametresProprietes> p = e.Service<IServiceParametresProprietes>();
  const TypeValeursProprietes avant = e.Proprietes()->Valeurs();
  p->ModifierFonctionnalitesConsult(static_cast<TypeModeFonctionnalites>(2), true, true, true, true, true, true, true,
                                    true, true, 9, 9, true, true, true, true, true);
  EXPECT_TRUE(e.Proprietes()->Valeurs() == avant);
  EXPECT_EQ(e.NombreCommandes(), 0u);

  p->ModifierFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode2, true, false, true, false, true, false, true,
                                    false, true, 3, 4, false, true, false, true, false);
  const TypeFonctionnalitesConsult& f = e.Proprietes()->Valeurs().FonctionnalitesConsultationMode2;
  EXPECT_TRUE(f.FStructuresTRMD);
  EXPECT_FALSE(f.FConseils);
  EXPECT_TRUE(f.FAvecRencontre);
  EXPECT_EQ(f.FNbSemainesAvant, 3u);
  EXPECT_EQ(f.FNbSemainesApres, 4u);
  EXPECT_TRUE(f.FAccesCourrierSMS);
  EXPECT_FALSE(f.FAvecBilanZYV);
  EXPECT_TRUE(e.Proprietes()->Valeurs().FonctionnalitesConsultationMode1 == avant.FonctionnalitesConsultationMode1);
}

TEST(ServicesParametresZYV, ConsultationPasswordsComeAsHexadecimalDigits) {
  TServicesEssai e;
  IPtr<IServiceParametresProprietes> p = e.Service<IServiceParametresProprietes>();
  TypeMotDePasseCrypte attendu{};
  for (size_t i = 0; i < sizeof attendu.FValeurCryptee; ++i) attendu.FValeurCryptee[i] = static_cast<uint8_t>(i * 9);
  const std::string hexa = MotDePasseCrypteVersHexa(attendu);
  p->ModifierMotDePasseConsult2(hexa);
  EXPECT_EQ(MotDePasseCrypteVersHexa(e.Proprietes()->MotDePasseConsult2()), hexa);
  const std::string premier = MotDePasseCrypteVersHexa(e.Proprietes()->MotDePasseConsult1());
  EXPECT_NE(premier, hexa);

  const std::string secret = "secretpasbonhexa";
  try {
    p->ModifierMotDePasseConsult1(secret);
    ADD_FAILURE() << "accepted";
  } catch (const EConvertError& ex) {
    EXPECT_EQ(std::string(ex.what()), "Valeur héxadécimale incorrecte");
    EXPECT_EQ(std::string(ex.what()).find(secret), std::string::npos);
  }
  EXPECT_EQ(MotDePasseCrypteVersHexa(e.Proprietes()->MotDePasseConsult1()), premier);
  EXPECT_EQ(e.NombreCommandes(), 1u);
}

TEST(ServicesParametresZYV, AutomaticClosingUpdatesClosedWeeksTheDomainDoesNot) {
  TServicesEssai e;
  auto* annee = static_cast<TParametresAnnee*>(e.BaseXi->FParametresAnnee);
  e.Proprietes()->SetHorloge([annee] { return annee->DateDebutPremiereSemaine() + 15; });
  IPtr<IServiceParametresProprietes> p = e.Service<IServiceParametresProprietes>();
  TypeDomaine semaine30;
  semaine30.Inclure(30);
  p->ModifierDomaineVerrouillageSemaines(semaine30.EnDomaineHebdomadaire());
  EXPECT_EQ(e.Proprietes()->Valeurs().ParamsVerrouSemaines.FDomaineVerrouillage.ToString(), semaine30.ToString());

  p->ModifierClotureAutomatiqueSemaines(true);
  TypeDomaine attendu = semaine30;
  attendu.Inclure(1);
  attendu.Inclure(2);
  EXPECT_TRUE(e.Proprietes()->Valeurs().ParamsVerrouSemaines.FClotureAutomatique);
  EXPECT_EQ(e.Proprietes()->Valeurs().ParamsVerrouSemaines.FDomaineVerrouillage.ToString(), attendu.ToString());

  // Replacing the locked weeks does not close the past weeks again.
  p->ModifierDomaineVerrouillageSemaines(semaine30.EnDomaineHebdomadaire());
  EXPECT_EQ(e.Proprietes()->Valeurs().ParamsVerrouSemaines.FDomaineVerrouillage.ToString(), semaine30.ToString());
}

}  // namespace
}  // namespace nv::test
