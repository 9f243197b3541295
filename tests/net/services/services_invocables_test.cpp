// Services and their registration: a service kept alive by its proxies, two interfaces on one object,
// replacement releasing the service replaced, a failing DefinirProxies leaving nothing registered,
// local-only registrations; the special-authorisation tests; transactions and simulations over a base;
// the refusals of missing and default articles; the service exceptions' bytes and round trips.
#include "net/services/services_invocables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_matiere.h"
#include "net/services/exceptions_services.h"
#include "net/services/support/services_essai.h"

namespace nv::test_services_invocables {
namespace {

using namespace ::nv::test;

class Services : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesServicesEssai();
    // The counters are static and survive from one test to the next, so they go back to zero
    // before each one.
    TServiceEssai::Constructions = 0;
    TServiceEssai::Destructions = 0;
  }
  // Number of service objects still alive. After one service has replaced another, two
  // constructions less one destruction give 1.
  static int Vivants() { return TServiceEssai::Constructions - TServiceEssai::Destructions; }
};

}  // namespace

TEST_F(Services, ConstructingAServiceRegistersItsProxiesWhichKeepItAlive) {
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  // The raw pointer holds no reference. It stays valid only while the list keeps a proxy of this
  // service, and is used below just to compare identities.
  TServiceEssai* premier = Creer<TServiceEssai>(liste.get());
  EXPECT_EQ(Vivants(), 1);  // nobody but the list holds it
  // Two interfaces, one object, each registered with its mask.
  IPtr<IInterface> a;
  IPtr<IInterface> b;
  liste->ServiceDuProxy(IServiceEssaiDerive::IID, a);
  liste->ServiceDuProxy(IServiceAlternanceEssai::IID, b);
  // Two interfaces of one object can have different addresses, so the comparison goes through
  // Identite and not through the pointers themselves.
  EXPECT_EQ(Identite(a.get()), Identite(b.get()));
  EXPECT_EQ(Identite(a.get()), Identite(static_cast<IServiceEssai*>(premier)));
  EXPECT_EQ(liste->GetProxy(IServiceEssaiDerive::IID)->GetVisibilite(), VisibiliteProduit);
  EXPECT_EQ(liste->GetProxy(IServiceAlternanceEssai::IID)->GetVisibilite(), VisibiliteCommune);
  // The list holds two proxies but client type 8 receives one, because a proxy is handed out only
  // when its mask covers the type asked for.
  EXPECT_EQ(liste->TableauProxies(8).size(), 1u);
  // These references would keep the first service alive after its replacement, and the count of
  // destructions below would stay at 0.
  a = nullptr;
  b = nullptr;

  // A second service replaces the first, which goes with its last proxy.
  Creer<TServiceEssai>(liste.get());
  EXPECT_EQ(Vivants(), 1);
  EXPECT_EQ(TServiceEssai::Destructions, 1);
  // Removing its two entries releases it.
  liste->SetProxy(IServiceEssaiDerive::IID, nullptr);
  // The proxy of the second interface still holds the object, so removing one entry out of two
  // destroys nothing.
  EXPECT_EQ(Vivants(), 1);
  liste->SetProxy(IServiceAlternanceEssai::IID, nullptr);
  EXPECT_EQ(Vivants(), 0);
  IPtr<IInterface> absent;
  // IServiceEssai was never registered by this service, only its derived interface was. The lookup
  // goes by exact GUID, and the message names the GUID that was asked for.
  AttendreErreur<EServiceInvocable>([&] { liste->ServiceDuProxy(IServiceEssai::IID, absent); },
                                    "Service non recensé {D05B8E3A-7C41-4F29-A6E0-1B93C4D75E28}");
}

TEST_F(Services, AFailingDefinirProxiesLeavesNothingRegistered) {
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  AttendreErreur<EEtapeRefusee>([&] { Creer<TServiceEchec>(liste.get()); }, "refusé");
  // An entry left behind would point to a service whose construction never finished, so the count
  // must be back to zero.
  EXPECT_EQ(liste->NombreProxies(), 0);
}

TEST_F(Services, ALocalOnlyRegistrationIsReachedByTheServerAndListedToNoClient) {
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  IPtr<TServiceEssai> service(Creer<TServiceEssai>(liste.get()));
  // Added by hand after construction, beside the two proxies the service registers by itself.
  service->AjouterProxy(IServiceEssai::IID, IPtr<IProxyServiceInvocable>(Creer<TProxyServiceLocal>()),
                        VisibiliteLocale);
  IPtr<IInterface> impl;
  // This lookup goes by GUID and takes no client type, which is how the server reaches an entry
  // that no client is shown.
  liste->ServiceDuProxy(IServiceEssai::IID, impl);
  IPtr<IServiceEssai> essai = Supports<IServiceEssai>(impl);
  ASSERT_TRUE(essai);
  EXPECT_EQ(essai->Compter(1), 2u);
  // The second mask has every bit but the highest, so even a client type combining all of those
  // does not receive the local entry.
  for (const TypeTableauProxies& tableau : {liste->TableauProxies(2 | 8 | 16), liste->TableauProxies(0x7FFFFFFF)})
    for (const auto& proxy : tableau) EXPECT_NE(proxy->GetService(), IServiceEssai::IID);
  // Asked for by its own mask, the entry is found, and it comes alone: the service's two ordinary
  // proxies do not carry that mask.
  EXPECT_EQ(liste->TableauProxies(VisibiliteLocale).size(), 1u);
}

TEST_F(Services, SpecialAuthorisationsPassTheirOwnTestOnly) {
  struct Cas {
    int32_t Drapeaux;
    bool Consultation;
    bool Exclusif;
  };
  // Bit 4 opens temporary consultation and bit 8 exclusive mode, each tested alone. 12 is 8 + 4
  // and passes both, -1 has all bits set and passes both, and 3 has only the two lowest bits and
  // passes neither.
  for (const Cas& c : {Cas{12, true, true}, Cas{4, true, false}, Cas{8, false, true}, Cas{0, false, false},
                       Cas{-1, true, true}, Cas{3, false, false}}) {
    SCOPED_TRACE(c.Drapeaux);
    EXPECT_EQ(TServicesBaseTransactionnel::AutoriseeEnConsultTemporaire(c.Drapeaux), c.Consultation);
    EXPECT_EQ(TServicesBaseTransactionnel::AutoriseeEnModeExclusif(c.Drapeaux), c.Exclusif);
  }
}

TEST_F(Services, ASimulationInsideATransactionRollsBackAloneAndTheTransactionStaysCurrent) {
  TBaseDrvEssai base;
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  IPtr<TServiceEssai> service(Creer<TServiceEssai>(liste.get(), base.BaseXi));
  IPtr<ITransactionBase> transaction = service->CreerTransaction(false);
  const uint32_t a = NouvelleCivilite(*base.BaseXi, "A");
  // Opened while the first transaction is still running, so the simulation is nested in it and
  // becomes the current one.
  IPtr<ITransactionBase> simulation = service->CreerTransactionSimulation();
  EXPECT_TRUE(simulation->GetPourSimulation());
  EXPECT_TRUE(base->EnSimulation());
  // The simulation holds at least one local service lock for as long as it lasts. The count must
  // fall back to 0 at its end even though the outer transaction is still open.
  EXPECT_GT(base.NetBase->VerrousServicesLocaux(), 0u);
  const uint32_t b = NouvelleCivilite(*base.BaseXi, "B");
  // Undoes what was done since the simulation began, which is civility B. Civility A belongs to
  // the outer transaction and stays until that one is rolled back.
  simulation->Rollback();
  EXPECT_FALSE(base->FCivilite->Existe(b));
  EXPECT_TRUE(base->FCivilite->Existe(a));
  EXPECT_FALSE(base->EnSimulation());
  EXPECT_EQ(base.NetBase->VerrousServicesLocaux(), 0u);
  // The first transaction is current again: a nested one under it is not a simulation.
  IPtr<ITransactionBase> interieure = service->CreerTransaction(false);
  EXPECT_FALSE(interieure->GetPourSimulation());
  // Transactions are closed from the innermost outwards, so the nested one goes before the one
  // that contains it.
  interieure->Rollback();
  transaction->Rollback();
  EXPECT_FALSE(base->FCivilite->Existe(a));
}

TEST_F(Services, MissingAndDefaultArticlesAreRefusedBeforeAnyChange) {
  TBaseDrvEssai base;
  const uint32_t numero = NouvelleCivilite(*base.BaseXi, "Protégée");
  const uint32_t libre = NouvelleCivilite(*base.BaseXi, "Libre");
  // Marks this article as one of the table's default ones, which is what makes both checks below
  // refuse it. The second article stays ordinary and serves as the control.
  base->FCivilite->AjouterPreExistants(numero);
  // Neither number names an article: 0 is the empty reference and 999 was never created. Both get
  // the missing article exception and not the default article one.
  for (uint32_t absent : {0u, 999u}) {
    SCOPED_TRACE(absent);
    EXPECT_THROW(TServicesBase::VerifierModifiable(base->FCivilite, absent), EExceptionArticleInexistant);
    EXPECT_THROW(TServicesBase::VerifierSupprimable(base->FCivilite, absent), EExceptionArticleInexistant);
  }
  // The two checks share one signature, so the same assertions run on each of them in turn.
  for (auto verifier : {&TServicesBase::VerifierModifiable, &TServicesBase::VerifierSupprimable}) {
    AttendreErreur<EResultat>([&] { verifier(base->FCivilite, numero); },
                              "Le traitement n'est pas autorisé sur un article par défaut");
    EXPECT_NO_THROW(verifier(base->FCivilite, libre));
  }
  try {
    TServicesBase::DeclencherExceptionArticleParDefaut(base->FCivilite);
  } catch (const EResultat& e) {
    auto* resultat = ConversionDynamique<TResultatBaseArticleParDefaut>(e.GetResultat().get());
    ASSERT_TRUE(resultat);
    // The result refers to the very table that was passed in, compared by address, so the receiver
    // can tell which table refused.
    EXPECT_EQ(resultat->TableXi(), static_cast<TObject*>(base->FCivilite));
  }
}

TEST_F(Services, TheServiceExceptionsTravelWithTheirClassAndFields) {
  TBaseDrvEssai base;
  const EReferenceInvalide reference(base->FMatiere, 12, "passage en argument");
  EXPECT_EQ(std::string(reference.what()), "Référence TXiMatiere 12 invalide lors de : passage en argument");
  const EContenuArticleAvecRefInvalide contenu(base->FMatiere);
  EXPECT_EQ(std::string(contenu.what()), "Article TXiMatiere spécifié avec références invalides");
  // Holds only the address of an exception, so the exceptions are locals declared ahead of the
  // vector and live as long as it does.
  struct Cas {
    const EExceptionSerialisable* Exception;
    std::string Octets;
  };
  const EArgumentInvalide argument("argument");
  const EEtapeRefusee etape("étape");
  const EOperationNonApplicable operation("opération");
  // The expected layout is the class name in capitals, then the message, then the fields of the
  // class. A reference adds its table class and its number, an invalid content adds the table
  // class alone, and the other three add nothing.
  const std::vector<Cas> cas = {
      {&reference, Compte("EREFERENCEINVALIDE") + Compte(reference.what()) + Compte("TXIMATIERE") + Entier(12)},
      {&contenu, Compte("ECONTENUARTICLEAVECREFINVALIDE") + Compte(contenu.what()) + Compte("TXIMATIERE")},
      {&argument, Compte("EARGUMENTINVALIDE") + Compte("argument")},
      {&etape, Compte("EETAPEREFUSEE") + Compte("étape")},
      {&operation, Compte("EOPERATIONNONAPPLICABLE") + Compte("opération")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Exception->NomClasse());
    TMemoryStream flux;
    EcrireException(FormatterSur(flux).get(), *c.Exception);
    EXPECT_EQ(Hex(Octets(flux)), Hex(c.Octets));
    // Reading starts from the expected bytes and not from those just written, so the reader is
    // checked on its own and a mistake shared with the writer cannot hide.
    TStringStream lecture(c.Octets);
    UniqueObjet<EExceptionSerialisable> lu = LireException(FormatterSur(lecture).get());
    ASSERT_TRUE(lu);
    // The object read back must be of the same class, not merely a base class carrying the same
    // message, for a caller to catch it by its type.
    EXPECT_EQ(&lu->ClassType(), &c.Exception->ClassType());
    EXPECT_STREQ(lu->what(), c.Exception->what());
    // The reader must stop exactly at the end, since a byte too few or too many would shift
    // whatever follows in the same stream.
    EXPECT_EQ(lecture.Position(), lecture.Size());
  }
  TStringStream lecture(cas[0].Octets);
  UniqueObjet<EExceptionSerialisable> lu = LireException(FormatterSur(lecture).get());
  auto* relue = ConversionDynamique<EReferenceInvalide>(lu.get());
  ASSERT_TRUE(relue);
  EXPECT_EQ(relue->Numero(), 12u);
  EXPECT_EQ(relue->ClasseXi(), &TXiMatiere::ClasseStatique());
  // Built from a text alone, the exception has no article to point to and its number is 0.
  EXPECT_EQ(EReferenceInvalide("texte").Numero(), 0u);
}

}  // namespace nv::test_services_invocables
