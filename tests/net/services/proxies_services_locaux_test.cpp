// The lists of local service proxies of a base: the registration table the manifests give (parts,
// creation order, the rows that differ from the rule), the list of a product base with stand-ins and
// with the real parameter services (GUID -> mask), a list made in another order the same, the
// conditional rows keeping a proxy already there, a refused base class and an aborted creation.
#include "net/services/proxies_services_locaux.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/conversion_dynamique.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/services_parametres_zyv.h"
#include "net/services/support/services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using Partie = TypePartieServicesLocaux;

// Asks for the proxies with every mask bit set, so local-only ones are returned too, and keys each
// proxy's mask by its GUID so that two lists compare with a plain ==.
std::map<TGUID, uint32_t> MasquesDe(TListeProxiesServicesInvocables& AListe) {
  std::map<TGUID, uint32_t> masques;
  for (const IPtr<IProxyServiceInvocable>& p : AListe.TableauProxies(0xFFFFFFFFu))
    masques[p->GetService()] = p->GetVisibilite();
  return masques;
}

// What the rows of those parts register on an empty list.
std::map<TGUID, uint32_t> MasquesDesLignes(std::initializer_list<Partie> AParties) {
  // A row without a second proxy has a null Interface there, and that half is skipped. If a GUID
  // came twice the first mask would stay, in table order with Premier before Second.
  std::map<TGUID, uint32_t> masques;
  for (Partie partie : AParties)
    for (const TLigneServiceLocal* l : LignesServicesLocaux(partie))
      for (const TEnregistrementProxyLocal* e : {&l->Premier, &l->Second})
        if (e->Interface && !masques.contains(e->Guid)) masques[e->Guid] = e->Masque;
  return masques;
}

// Keeps the table's order, so the result can be compared both with the expected names and with the
// order in which a list calls its creator.
std::vector<std::string> ClassesDe(Partie APartie) {
  std::vector<std::string> classes;
  for (const TLigneServiceLocal* l : LignesServicesLocaux(APartie)) classes.push_back(l->Classe);
  return classes;
}

// Owns a product base for the length of a test. Declare it before the lists made on it: locals are
// destroyed in reverse order, so the lists go first and the base outlives them.
struct BaseZYV {
  BaseZYV() : Base(Creer<TBaseXiZYV>(0)) {}
  ~BaseZYV() { Liberer(Base); }
  TBaseXiZYV* Base;
};

TEST(ProxiesServicesLocaux, TheTableHoldsEachPartInTheOrderOfTheManifests) {
  const std::vector<std::string> commune = ClassesDe(Partie::Commune);
  const std::vector<std::string> produit = ClassesDe(Partie::Produit);
  // These two sizes are asserted, not just expected, because the iterator ranges below (begin() +
  // 7, begin() + 10, end() - 2) would run past a shorter vector.
  ASSERT_EQ(commune.size(), 106u);
  ASSERT_EQ(produit.size(), 101u);
  EXPECT_EQ(ClassesDe(Partie::Serveur), std::vector<std::string>{"TServiceGestionProxies"});
  EXPECT_EQ(ClassesDe(Partie::FichierExterne), std::vector<std::string>{"TServiceFichierExterne"});
  // 106 shared + 101 product + 1 server + 1 external file = 209, so no row lies outside the four
  // parts.
  EXPECT_EQ(LignesServicesLocaux().size(), 209u);
  // The parts follow each other in the table.
  EXPECT_EQ(LignesServicesLocaux()[105].Partie, Partie::Commune);
  // The 106 shared rows fill indexes 0 to 105, which makes 106 the first product row.
  EXPECT_EQ(LignesServicesLocaux()[106].Partie, Partie::Produit);
  // The blocks' services, then the tables', in the order of their rows; the services of no row last.
  EXPECT_EQ(std::vector<std::string>(commune.begin(), commune.begin() + 7),
            (std::vector<std::string>{"TServiceParametresGrille", "TServiceParametresAnnee",
                                      "TServiceParametresPrevisionnel", "TServiceParametresContact",
                                      "TServiceParametresRessources", "TServiceAHE", "TServiceAlternance"}));
  EXPECT_EQ(commune.back(), "TServiceProfesseur");
  EXPECT_EQ(std::vector<std::string>(produit.begin(), produit.begin() + 10),
            (std::vector<std::string>{
                "TServiceParametresTachesAuto", "TServiceParametresProprietes", "TServiceParametresStatistiques",
                "TServiceParametresGEP", "TServiceParametresConfiguration", "TServiceParametresCalculateur",
                "TServiceParametresIdentite", "TServiceParametresLibelle", "TServiceJourFerie", "TServiceModalite"}));
  EXPECT_EQ(std::vector<std::string>(produit.end() - 2, produit.end()),
            (std::vector<std::string>{"TServiceInfosFichiersServeur", "TServiceCoursConseilDeClasse"}));

  // Every GUID appears once, and a GUID declared by this program names the same interface.
  std::map<TGUID, std::string> interfaces;
  for (const TLigneServiceLocal& l : LignesServicesLocaux())
    for (const TEnregistrementProxyLocal* e : {&l.Premier, &l.Second}) {
      if (!e->Interface) continue;
      SCOPED_TRACE(e->Interface);
      // emplace reports false when the GUID is already a key, so a GUID repeated in another row,
      // or in both halves of one row, fails here.
      EXPECT_TRUE(interfaces.emplace(e->Guid, e->Interface).second);
      // Only GUIDs found in the registry of declared interfaces can be compared by name; the
      // others pass through without this check.
      if (const TInterfaceDeclaree* d = TRegistreInterfacesInvocables::Chercher(e->Guid)) {
        EXPECT_EQ(d->Nom, e->Interface);
      }
    }
  // The check above is skipped when the registry does not know a GUID. These four are looked up
  // from the interfaces' own IID, so they must be in the table under the right name in any case.
  for (const auto& [guid, nom] :
       std::map<TGUID, std::string>{{IServiceParametresCalculateur::IID, "IServiceParametresCalculateur"},
                                    {IServiceParametresIdentite::IID, "IServiceParametresIdentite"},
                                    {IServiceParametresLibelle::IID, "IServiceParametresLibelle"},
                                    {IServiceParametresTachesAuto::IID, "IServiceParametresTachesAuto"}}) {
    // operator[] adds an empty name for a missing GUID, so an absent interface shows as a failed
    // comparison.
    EXPECT_EQ(interfaces[guid], nom);
  }
}

// The rows that differ from the rule (mask 10 in the shared part, 2 in the product part, one
// automatic proxy of the interface named after the class).
TEST(ProxiesServicesLocaux, RowsThatDifferFromTheRule) {
  using P = TypeProxyServiceLocal;
  using C = TypeConditionProxyLocal;
  // One expected row. When Second is null, Masque2 and Genre2 are fillers that are not compared.
  // There is no Condition2, since a second proxy is expected to be Toujours in each case.
  struct Cas {
    const char* Classe;
    const char* Premier;
    uint32_t Masque1;
    P Genre1;
    C Condition1;
    const char* Second;  // nil: none
    uint32_t Masque2;
    P Genre2;
  };
  const uint32_t L = VisibiliteLocale;
  const std::vector<Cas> cas{
      {"TServiceLettreEnvoyeeDRV", "IServiceLettreEnvoyeeDRV", 10, P::Auto, C::Toujours, "IServiceLettreEnvoyeeServeur",
       10, P::Auto},
      {"TServiceLettreTypeDrv", "IServiceLettreTypeDrv", 10, P::Auto, C::Toujours, "IServiceLettreTypeServeur", 10,
       P::Auto},
      {"TServiceSMSTypeDrv", "IServiceSMSTypeDRV", 10, P::Auto, C::Toujours, nullptr, 0, P::Auto},
      {"TServiceAHE", "IServiceAHE", 2, P::Auto, C::Toujours, nullptr, 0, P::Auto},
      {"TServiceDiscipline", "IServiceDiscipline", 10, P::Auto, C::SiAbsent, "IServiceDisciplineInterne", L, P::Local},
      {"TServiceEtablissement", "IServiceEtablissement", 10, P::Auto, C::SiAbsent, "IServiceEtablissementInterne", L,
       P::Local},
      {"TServiceInspecteurPedagogique", "IServiceInspecteurPedagogique", 10, P::Auto, C::SiAbsent,
       "IServiceInspecteurPedagogiqueInterne", L, P::Local},
      {"TServiceVille", "IServiceVille", 10, P::Auto, C::SiAbsent, "IServiceVilleLocal", L, P::Local},
      {"TServiceResponsableGEP", "IServiceResponsableGEP", L, P::Local, C::Toujours, nullptr, 0, P::Auto},
      {"TAPICoursNormal", "IServiceCours", L, P::Local, C::Toujours, nullptr, 0, P::Auto},
      {"TAPISubstitut", "IServiceSubstitut", L, P::Local, C::Toujours, nullptr, 0, P::Auto},
      {"TServiceAnnulationCours", "IServiceAnnulationCours", L, P::Local, C::Toujours, nullptr, 0, P::Auto},
      {"TServiceResponsablesEleveGEP", "IServiceResponsablesEleveGEP", L, P::Local, C::Toujours, nullptr, 0, P::Auto},
      {"TServiceCoursDirect", "IServiceCoursDirect", 2, P::Auto, C::Toujours, "IServiceCours_DirectBasNiveau", L,
       P::Local},
      {"TServiceGestionProxies", "IServiceGestionProxies", L, P::Auto, C::Toujours, nullptr, 0, P::Auto},
      {"TServiceFichierExterne", "IServiceFichierExterne", L, P::Local, C::Toujours, nullptr, 0, P::Auto},
      // Two ordinary rows.
      {"TServiceMatiere", "IServiceMatiere", 10, P::Auto, C::Toujours, nullptr, 0, P::Auto},
      {"TServiceViolation", "IServiceViolation", 2, P::Auto, C::Toujours, nullptr, 0, P::Auto},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Classe);
    const TLigneServiceLocal* l = LigneServiceLocal(c.Classe);
    // The row is dereferenced just below, so an unknown class ends the whole test here and the
    // remaining cases do not run.
    ASSERT_NE(l, nullptr);
    EXPECT_STREQ(l->Premier.Interface, c.Premier);
    EXPECT_EQ(l->Premier.Masque, c.Masque1);
    EXPECT_EQ(l->Premier.Genre, c.Genre1);
    EXPECT_EQ(l->Premier.Condition, c.Condition1);
    if (!c.Second) {
      EXPECT_EQ(l->Second.Interface, nullptr);
      continue;
    }
    ASSERT_NE(l->Second.Interface, nullptr);
    EXPECT_STREQ(l->Second.Interface, c.Second);
    EXPECT_EQ(l->Second.Masque, c.Masque2);
    EXPECT_EQ(l->Second.Genre, c.Genre2);
    // Even where the first proxy is SiAbsent, as for TServiceVille, the second is registered
    // unconditionally.
    EXPECT_EQ(l->Second.Condition, C::Toujours);
  }
  // A few GUIDs as published.
  EXPECT_EQ(LigneServiceLocal("TServiceMatiere")->Premier.Guid, Guid("{EAC648A8-4D88-4286-8112-393EB9E6ED5F}"));
  EXPECT_EQ(LigneServiceLocal("TServiceVille")->Second.Guid, Guid("{E33DDAB6-B04F-493B-AEC5-C64233D44A81}"));
  EXPECT_EQ(LigneServiceLocal("TServiceFichierExterne")->Premier.Guid, Guid("{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}"));
  EXPECT_EQ(LigneServiceLocal("TAPICoursNormal")->Premier.Guid, Guid("{CAB25FC5-075B-4D99-B885-4C9F9277C09A}"));
  // An unknown class gives null and no exception, so callers have to test the result before using
  // it.
  EXPECT_EQ(LigneServiceLocal("TServiceInconnu"), nullptr);
}

TEST(ProxiesServicesLocaux, AProductListWithStandInsEqualsTheTable) {
  BaseZYV b;
  std::vector<std::string> crees;
  // Called once per row while the list is being constructed. The created object is not kept here:
  // it receives the list, and the checks below find it again through that list.
  auto factice = [&](const TLigneServiceLocal& l, const TContexteServicesLocaux& c) {
    crees.push_back(l.Classe);
    EXPECT_EQ(c.BaseXi, b.Base);
    Creer<TServiceLocalFactice>(c.Liste, l);
  };
  UniqueObjet<TProxiesServicesLocauxZYV> liste(Creer<TProxiesServicesLocauxZYV>(b.Base, nullptr, factice));
  // The expected order is the whole shared part, then the whole product part.
  std::vector<std::string> attendu = ClassesDe(Partie::Commune);
  for (const std::string& c : ClassesDe(Partie::Produit)) attendu.push_back(c);
  EXPECT_EQ(crees, attendu);
  EXPECT_EQ(MasquesDe(*liste), MasquesDesLignes({Partie::Commune, Partie::Produit}));
  // 106 first proxies of the shared rows, 2 second ones from the two letter services, 4 from the
  // conditional rows, then 101 first proxies of the product rows and 1 second from
  // TServiceCoursDirect: 214.
  EXPECT_EQ(liste->NombreProxies(), 106 + 2 + 4 + 101 + 1);
  // TServiceGestionProxies sits in the Serveur part, which a product list does not create.
  EXPECT_FALSE(liste->ProxyRecense(LigneServiceLocal("TServiceGestionProxies")->Premier.Guid));

  // A stand-in answers none of the interfaces and refuses a remote call.
  const TGUID matiere = LigneServiceLocal("TServiceMatiere")->Premier.Guid;
  IPtr<IInterface> impl;
  liste->ServiceDuProxy(matiere, impl);
  EXPECT_NE(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
  EXPECT_EQ(QueryInterfaceParGuid(impl.get(), matiere), nullptr);
  TMemoryStream flux;
  // Written as try/catch because the message is compared too. An exception of another type is not
  // caught here and fails the test.
  try {
    liste->GetProxy(matiere)->InvoquerLocalement(3, nullptr, flux);
    ADD_FAILURE() << "a remote call was taken";
  } catch (const EServiceInvocable& e) {
    EXPECT_STREQ(e.what(), MsgInvocationDistanteInterdite);
  }

  // A shared list holds the shared part only.
  crees.clear();
  // The first list is still alive, so two lists stand on the same base. A product base is also
  // accepted where the shared list is made.
  UniqueObjet<TProxiesServicesLocauxDrv> commune(Creer<TProxiesServicesLocauxDrv>(b.Base, nullptr, factice));
  EXPECT_EQ(crees, ClassesDe(Partie::Commune));
  EXPECT_EQ(MasquesDe(*commune), MasquesDesLignes({Partie::Commune}));
}

// The list is a map by GUID and no two rows share a GUID: the services made in the reverse order of the
// table give the same proxies (GUID, mask, the service behind each). The manifests' order of creation
// differs from the one the lists had before them, which this shows does not matter.
TEST(ProxiesServicesLocaux, TheOrderOfCreationDoesNotChangeTheList) {
  BaseZYV b;
  // Each list makes its own service objects, so their addresses cannot be compared; the mask and
  // the class name behind each GUID can.
  auto servicesDe = [](TListeProxiesServicesInvocables& AListe) {
    std::map<TGUID, std::pair<uint32_t, std::string>> services;
    for (const IPtr<IProxyServiceInvocable>& p : AListe.TableauProxies(0xFFFFFFFFu)) {
      IPtr<IInterface> impl;
      AListe.ServiceDuProxy(p->GetService(), impl);
      // The conversion result is dereferenced at once, so each proxy on the list must have an
      // object behind it.
      services[p->GetService()] = {p->GetVisibilite(), ConversionDynamique<TObject>(impl.get())->ClassName()};
    }
    return services;
  };
  // With no creator given, the list makes its default services, to be compared with direct calls
  // to CreerServiceLocal.
  UniqueObjet<TProxiesServicesLocauxZYV> liste(Creer<TProxiesServicesLocauxZYV>(b.Base, nullptr));
  // The plain list class starts without services, which leaves the test free to fill it in its own
  // order.
  UniqueObjet<TListeProxiesServicesInvocables> inverse(Creer<TListeProxiesServicesInvocables>());
  const TContexteServicesLocaux contexte{inverse.get(), nullptr, b.Base};
  std::vector<const TLigneServiceLocal*> lignes = LignesServicesLocaux(Partie::Commune);
  for (const TLigneServiceLocal* l : LignesServicesLocaux(Partie::Produit)) lignes.push_back(l);
  // The product rows therefore come first, from TServiceCoursConseilDeClasse back, and
  // TServiceParametresGrille comes last. Only the order of rows is reversed, not the two proxies
  // within a row.
  for (auto l = lignes.rbegin(); l != lignes.rend(); ++l) CreerServiceLocal(**l, contexte);
  EXPECT_EQ(servicesDe(*inverse), servicesDe(*liste));
  EXPECT_EQ(inverse->NombreProxies(), liste->NombreProxies());
}

TEST(ProxiesServicesLocaux, TheParameterServicesAreTheRealOnes) {
  BaseZYV b;
  UniqueObjet<TProxiesServicesLocauxZYV> liste(Creer<TProxiesServicesLocauxZYV>(b.Base, nullptr));
  EXPECT_EQ(MasquesDe(*liste), MasquesDesLignes({Partie::Commune, Partie::Produit}));
  size_t reels = 0;
  // Only the product part is walked; the shared TServiceParametres rows are not examined by this
  // loop.
  for (const TLigneServiceLocal* l : LignesServicesLocaux(Partie::Produit)) {
    IPtr<IInterface> impl;
    liste->ServiceDuProxy(l->Premier.Guid, impl);
    if (ConversionDynamique<TServiceLocalFactice>(impl.get())) continue;
    SCOPED_TRACE(l->Classe);
    // Only the parameter services are counted, but a real service of another name still goes
    // through the two checks below.
    if (std::string_view(l->Classe).starts_with("TServiceParametres")) ++reels;
    EXPECT_STREQ(ConversionDynamique<TObject>(impl.get())->ClassType().Nom, l->Classe);
    EXPECT_NE(QueryInterfaceParGuid(impl.get(), l->Premier.Guid), nullptr);
  }
  EXPECT_EQ(reels, 8u);
  IPtr<IServiceParametresIdentite> identite;
  GetService(liste.get(), identite);
  EXPECT_NE(identite, nullptr);
}

// For the four conditional rows a proxy already on the list stays in place; the local-only proxy is
// registered anyway.
TEST(ProxiesServicesLocaux, ConditionalRowsKeepAProxyAlreadyThere) {
  const char* const conditionnelles[] = {"TServiceDiscipline", "TServiceEtablissement", "TServiceInspecteurPedagogique",
                                         "TServiceVille"};
  for (bool dejaLa : {false, true}) {
    SCOPED_TRACE(dejaLa ? "already there" : "absent");
    BaseZYV b;
    // Holds a reference to each planted proxy, so its address cannot be reused by a new one and
    // the pointer comparison below stays meaningful even if the list let it go.
    std::map<TGUID, IPtr<IProxyServiceInvocable>> existants;
    auto createur = [&](const TLigneServiceLocal& l, const TContexteServicesLocaux& c) {
      // TServiceParametresGrille is the first row of the shared part, so the four proxies are in
      // place before a conditional row is reached.
      if (dejaLa && std::string(l.Classe) == "TServiceParametresGrille")
        for (const char* classe : conditionnelles) {
          IPtr<IProxyServiceInvocable> p(Creer<TProxyServiceLocal>());
          // Differs from the VisibiliteCommune that the row itself would set, so an overwritten
          // mask would show as well as a replaced proxy.
          p->SetVisibilite(VisibiliteProduit);
          c.Liste->SetProxy(LigneServiceLocal(classe)->Premier.Guid, p);
          existants[LigneServiceLocal(classe)->Premier.Guid] = p;
        }
      // Reached for the planting row too: the creator adds to the normal creation and replaces
      // none of it.
      CreerServiceLocal(l, c);
    };
    UniqueObjet<TProxiesServicesLocauxDrv> liste(Creer<TProxiesServicesLocauxDrv>(b.Base, nullptr, createur));
    for (const char* classe : conditionnelles) {
      SCOPED_TRACE(classe);
      const TLigneServiceLocal* l = LigneServiceLocal(classe);
      IPtr<IProxyServiceInvocable> p = liste->GetProxy(l->Premier.Guid);
      if (dejaLa) {
        EXPECT_EQ(p.get(), existants[l->Premier.Guid].get());
        EXPECT_EQ(p->GetVisibilite(), VisibiliteProduit);
      } else {
        EXPECT_EQ(p->GetVisibilite(), VisibiliteCommune);
      }
      // Checked in both passes, since keeping the existing first proxy must not suppress the
      // second.
      EXPECT_EQ(liste->GetProxy(l->Second.Guid)->GetVisibilite(), VisibiliteLocale);
    }
  }
}

TEST(ProxiesServicesLocaux, AProductListRefusesASharedBaseAndAFailureAbortsTheList) {
  TBaseXiDrv* commune = Creer<TBaseXiDrv>(0);
  size_t appels = 0;
  auto compteur = [&](const TLigneServiceLocal& l, const TContexteServicesLocaux& c) {
    ++appels;
    Creer<TServiceLocalFactice>(c.Liste, l);
  };
  EXPECT_THROW(Creer<TProxiesServicesLocauxZYV>(commune, nullptr, compteur), EInvalidCast);
  // The base is refused before the first row is created, so no service is ever made on a base of
  // the wrong class.
  EXPECT_EQ(appels, 0u);
  // The failed constructor did not take the base, so it is freed here by hand.
  Liberer(commune);

  BaseZYV b;
  auto echec = [&](const TLigneServiceLocal& l, const TContexteServicesLocaux& c) {
    if (std::string(l.Classe) == "TServiceMatiere") {
      DeclarerClassesServicesEssai();
      Creer<TServiceEchec>(c.Liste);
    }
    Creer<TServiceLocalFactice>(c.Liste, l);
  };
  // Unlike the refused base, this failure comes midway: at least the seven rows that open the
  // shared part already have their services. Only the fact that the exception leaves the
  // constructor is checked, not its type.
  EXPECT_ANY_THROW(Creer<TProxiesServicesLocauxZYV>(b.Base, nullptr, echec));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
