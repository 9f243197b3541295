// Calls through a proxy, both sides: a calling-side proxy read from the serving proxy's description
// (as a peer receives it), its invoker looping back to the serving list. The bytes of requests and
// replies, the values the caller gets back for every passing, the order of the reply, a serialiser
// replaced by dotted name, descriptions read back byte for byte and bound to the declaration, bad
// slots, a service that raises, and the local-only proxy.
#include "net/services/proxies_generiques.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/encodage.h"
#include "core/exceptions_serialisables.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "net/services/exceptions_services.h"
#include "net/services/support/droits_appel_essai.h"
#include "net/services/support/services_essai.h"

namespace nv::test_proxies_generiques {
namespace {

using namespace ::nv::test;

std::string OctetsDe(const void* AValeur, size_t ATaille) {
  return std::string(static_cast<const char*>(AValeur), ATaille);
}

std::string Description(IProxyServiceInvocable* AProxy) {
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserObjet(ConversionDynamique<TObject>(AProxy), TFSComplet::ClasseFormat());
  return Octets(flux);
}

IPtr<TProxyServiceInvocable> LireDescription(const std::string& AOctets) {
  TStringStream flux(AOctets);
  return LireProxyServiceInvocable(FormatterSur(flux).get());
}

class Appels : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesServicesEssai();
    Serveur.reset(Creer<TListeProxiesServicesInvocables>());
    Service = IPtr<TServiceEssai>(Creer<TServiceEssai>(Serveur.get()));
    Invocateur = IPtr<TInvocateurBouclage>(Creer<TInvocateurBouclage>(Serveur.get()));
  }
  void TearDown() override {
    Service = nullptr;
    Serveur.reset();
  }

  TProxyGeneriqueServiceInvocable* ProxyServeur(const TGUID& AService) {
    return ConversionDynamique<TProxyGeneriqueServiceInvocable>(Serveur->GetProxy(AService).get());
  }
  // The calling side's proxy of I: the serving proxy's description read back, its invoker set.
  template <class I>
  IPtr<I> Client() {
    IPtr<TProxyServiceInvocable> proxy = LireDescription(Description(ProxyServeur(I::IID)));
    proxy->SetInvocateur(IPtr<IInvocateurService>(Invocateur.get()));
    return As<I>(proxy.get());
  }

  UniqueObjet<TListeProxiesServicesInvocables> Serveur;
  IPtr<TServiceEssai> Service;
  IPtr<TInvocateurBouclage> Invocateur;
};

}  // namespace

TEST_F(Appels, SupprimerTableauSendsTheArrayThenTheOptionByteAndGetsTheResultBack) {
  IPtr<IServiceAlternanceEssai> client = Client<IServiceAlternanceEssai>();
  const TCardinalDynArray tableau = {5, 7};
  const uint32_t* donnees = tableau.data();
  EXPECT_FALSE(client->SupprimerTableau(tableau, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  EXPECT_EQ(Hex(Invocateur->Requete), "02 00 00 00 05 00 00 00 07 00 00 00 01");
  EXPECT_EQ(Hex(Invocateur->Reponse), Hex(Compte("NIL")));
  EXPECT_EQ(Invocateur->Autorisations, 12);  // set by name in the service's DefinirProxies
  EXPECT_EQ(Service->DernierTableau, tableau);
  EXPECT_EQ(Service->DerniereOption, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  // The caller's array is neither copied nor changed.
  EXPECT_EQ(tableau.data(), donnees);
  EXPECT_EQ(tableau, (TCardinalDynArray{5, 7}));

  // An empty array is a single zero count; a result comes back as its class and content.
  Service->ResultatTableau = IPtr<IResultat>(NouvelleErreur("refusé"));
  IPtr<IResultat> resultat =
      client->SupprimerTableau({}, TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Hex(Invocateur->Requete), "00 00 00 00 02");
  EXPECT_TRUE(Service->DernierTableau.empty());
  ASSERT_TRUE(resultat);
  EXPECT_NE(resultat.get(), Service->ResultatTableau.get());
  EXPECT_EQ(resultat->GetMessage(), "refusé");
  EXPECT_EQ(Invocateur->Reponse, EcrireResultat(Service->ResultatTableau.get()));
}

TEST_F(Appels, ASerialiserReplacedAfterCallsIsTheOneTheNextCallsUse) {
  IPtr<TProxyServiceInvocable> proxy = LireDescription(Description(ProxyServeur(IServiceAlternanceEssai::IID)));
  proxy->SetInvocateur(IPtr<IInvocateurService>(Invocateur.get()));
  IPtr<IServiceAlternanceEssai> client = As<IServiceAlternanceEssai>(proxy.get());
  client->Supprimer(5);
  client->Supprimer(5);  // both sides keep what the first call made
  EXPECT_EQ(Hex(Invocateur->Requete), "05 00 00 00");
  // The serving side: a peer that reads the new description sends the number plus 1000.
  TServiceInvocable::RemplacerSerialisateur(ProxyServeur(IServiceAlternanceEssai::IID), "Supprimer",
                                            "ANumeroAlternance",
                                            IPtr<ISerialisateurParametre>(Creer<TSerialisateurNumeroArticleEssai>()));
  Client<IServiceAlternanceEssai>()->Supprimer(6);
  EXPECT_EQ(Hex(Invocateur->Requete), "EE 03 00 00");
  EXPECT_EQ(Service->DernierNumero, 6u);
  // The calling side: the first proxy's own descriptor replaced after its calls.
  TServiceInvocable::RemplacerSerialisateur(ConversionDynamique<TProxyGeneriqueServiceInvocable>(proxy.get()),
                                            "Supprimer", "ANumeroAlternance",
                                            IPtr<ISerialisateurParametre>(Creer<TSerialisateurNumeroArticleEssai>()));
  client->Supprimer(7);
  EXPECT_EQ(Hex(Invocateur->Requete), "EF 03 00 00");
  EXPECT_EQ(Service->DernierNumero, 7u);
}

TEST_F(Appels, ACallMadeWithinACallKeepsItsOwnValuesOnBothSides) {
  IPtr<IServiceEssaiDerive> client = Client<IServiceEssaiDerive>();
  std::string premierInterne;
  uint32_t longueurInterne = 0;
  std::string resteInterne;
  // From within the service's method, while the outer call holds its containers and formatters on
  // both sides: a call of the same method, then one that fails.
  Service->PendantDecomposer = [&] {
    resteInterne = client->Decomposer("xy", premierInterne, longueurInterne);
    AttendreErreur<EOperationNonApplicable>([&] { client->Diviser(1, 0); }, "division par zéro");
  };
  std::string premier;
  uint32_t longueur = 0;
  EXPECT_EQ(client->Decomposer("abcdef", premier, longueur), "bcdef");
  EXPECT_EQ(premier, "a");
  EXPECT_EQ(longueur, 6u);
  EXPECT_EQ(resteInterne, "y");
  EXPECT_EQ(premierInterne, "x");
  EXPECT_EQ(longueurInterne, 2u);
  // And the calls after them.
  EXPECT_EQ(client->Decomposer("uv", premier, longueur), "v");
  EXPECT_EQ(premier, "u");
  EXPECT_EQ(client->Compter(1), 2u);
}

TEST_F(Appels, AReplacedElementSerialiserChangesTheWireButNotTheValues) {
  TServiceInvocable::RemplacerSerialisateur(ProxyServeur(IServiceAlternanceEssai::IID), "SupprimerTableau",
                                            "ATableauAlternances.Elements",
                                            IPtr<ISerialisateurParametre>(Creer<TSerialisateurNumeroArticleEssai>()));
  IPtr<IServiceAlternanceEssai> client = Client<IServiceAlternanceEssai>();  // reads the new description
  client->SupprimerTableau({5, 7}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_EQ(Hex(Invocateur->Requete), "02 00 00 00 ED 03 00 00 EF 03 00 00 01");
  EXPECT_EQ(Service->DernierTableau, (TCardinalDynArray{5, 7}));
  // A serialiser that cannot handle the parameter's type is refused, the old one kept.
  AttendreErreur<EServiceInvocable>(
      [&] {
        TServiceInvocable::RemplacerSerialisateur(ProxyServeur(IServiceAlternanceEssai::IID), "SupprimerTableau",
                                                  "AOption",
                                                  IPtr<ISerialisateurParametre>(Creer<TSerialisateurCardinalEssai>()));
      },
      "Le sérialiseur TSerialisateurCardinalEssai ne sait pas traiter le paramètre AOption de type "
      "nv::TypeOptionOperationTableau");
  AttendreErreur<EServiceInvocable>(
      [&] {
        TServiceInvocable::RemplacerSerialisateur(ProxyServeur(IServiceAlternanceEssai::IID), "SupprimerTableau",
                                                  "AInconnu", nullptr);
      },
      "La méthode SupprimerTableau du service IServiceAlternanceEssai n'a pas de paramètre AInconnu");
}

TEST_F(Appels, TheReplyHoldsTheOutParametersLastFirstAndTheResultLastOfAll) {
  IPtr<IServiceEssaiDerive> client = Client<IServiceEssaiDerive>();  // registered under the derived interface
  std::string premier = "ancien";
  uint32_t longueur = 99;
  EXPECT_EQ(client->Decomposer("abc", premier, longueur), "bc");
  EXPECT_EQ(premier, "a");
  EXPECT_EQ(longueur, 3u);
  EXPECT_EQ(Hex(Invocateur->Requete), Hex(Compte("abc")));  // the outs are not sent
  EXPECT_EQ(Hex(Invocateur->Reponse), Hex(Entier(3) + Compte("a") + Compte("bc")));

  // safecall: the result, then the error code.
  EXPECT_EQ(client->Diviser(7, 2), 3);
  EXPECT_EQ(Hex(Invocateur->Requete), Hex(Entier(7) + Entier(2)));
  EXPECT_EQ(Hex(Invocateur->Reponse), Hex(Entier(3) + Entier(0)));
  // A result in the register, a const record by address and a const set by value.
  EXPECT_EQ(client->Compter(41), 42u);
  EXPECT_EQ(Hex(Invocateur->Reponse), Hex(Entier(42)));
  TypeEnsembleEssai ensemble{TypeBitEssai::Bit2};
  EXPECT_EQ(client->Sommer({1, 2, 3, 4}, ensemble), 110u);
  EXPECT_EQ(Hex(Invocateur->Requete), Hex(Entier(1) + Entier(2) + Entier(3) + Entier(4) + H("04000000")));
}

TEST_F(Appels, EachCallFindsItsOutParametersEmptyWhateverTheLastCallLeft) {
  IPtr<IServiceEssaiDerive> client = Client<IServiceEssaiDerive>();
  for (const std::string texte : {"abcdef", "xy", "q"}) {
    std::string premier = "ancien";
    uint32_t longueur = 99;
    EXPECT_EQ(client->Decomposer(texte, premier, longueur), texte.substr(1));
    EXPECT_EQ(Service->PremierAvantDecomposer, "");
    EXPECT_EQ(Service->LongueurAvantDecomposer, 0u);
    EXPECT_EQ(premier, texte.substr(0, 1));
    EXPECT_EQ(longueur, texte.size());
    EXPECT_EQ(Hex(Invocateur->Requete), Hex(Compte(texte)));
  }
}

TEST_F(Appels, AVarRecordIsSentAndReplacedAndAnOutNumberIsNotSent) {
  IPtr<IServiceAlternanceEssai> client = Client<IServiceAlternanceEssai>();
  TypeAlternance alternance;
  alternance.Ident = 9;
  alternance.Code = "AB";
  alternance.Numerateur = 4;
  alternance.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::H};
  const std::string octetsAvant = OctetsDe(&alternance.Ident, 4) + OctetsDe(&alternance.OrigineCreation, 1) +
                                  OctetsDe(&alternance.Code, sizeof alternance.Code) +
                                  OctetsDe(&alternance.Numerateur, 4) + OctetsDe(&alternance.ChoixFrequence, 1) +
                                  OctetsDe(&alternance.DomaineAlternance, 8);
  uint32_t numero = 0;
  client->CreerSurModele(alternance, numero);
  EXPECT_EQ(Hex(Invocateur->Requete), Hex(octetsAvant));
  EXPECT_EQ(Service->DerniereAlternance.Code, "AB");
  EXPECT_EQ(numero, 42u);
  EXPECT_EQ(alternance.Numerateur, 5u);
  EXPECT_EQ(alternance.Code, "NEW");
  EXPECT_EQ(alternance.Ident, 9u);
  // The number comes first in the reply, then the record.
  EXPECT_EQ(Invocateur->Reponse.substr(0, 4), Entier(42));
  EXPECT_EQ(Invocateur->Reponse.size(), 4 + octetsAvant.size());
}

TEST_F(Appels, AnObjectByValueComesBackInPlaceAndNoParameterMeansEmptyStreams) {
  IPtr<IServiceEssaiDerive> client = Client<IServiceEssaiDerive>();  // registered under the derived interface
  UniqueObjet<TObjetEssai> objet(Creer<TObjetEssai>());
  objet->Texte = "x";
  client->Completer(objet.get());
  EXPECT_EQ(objet->Texte, "x+");
  EXPECT_EQ(Hex(Invocateur->Requete), Hex(Compte("TOBJETESSAI") + H("00") + Compte("x")));
  EXPECT_EQ(Hex(Invocateur->Reponse), Hex(H("00") + Compte("x+")));  // the content alone

  client->Signaler();
  EXPECT_EQ(Service->Signaux, 1);
  EXPECT_EQ(Invocateur->Requete, "");
  EXPECT_EQ(Invocateur->Reponse, "");
}

TEST_F(Appels, ARecordWithAStringAFixedArrayADateAndAWideStringTravelFieldByField) {
  IPtr<IServiceEssaiDerive> client = Client<IServiceEssaiDerive>();  // registered under the derived interface
  TypeRecordTexteEssai record{7, "ab", false};
  const TDateTime date = 45000.5;
  EXPECT_TRUE(client->Echanger(record, {1, 2, 3}, date, u"é"));
  EXPECT_EQ(record.Numero, 13u);
  EXPECT_EQ(record.Texte, "abé");
  EXPECT_TRUE(record.Actif);
  EXPECT_EQ(Hex(Invocateur->Requete),
            Hex(Entier(7) + Compte("ab") + H("00") + H("0100 0200 0300") + OctetsDe(&date, 8) + Compte("é")));
  // The reply: the record, then the Boolean result (one byte).
  EXPECT_EQ(Hex(Invocateur->Reponse), Hex(Entier(13) + Compte("abé") + H("01") + H("01")));
}

TEST_F(Appels, AnInterfaceParameterTravelsAsItsClassAndContentAndNilAsNil) {
  IPtr<IServiceEssaiDerive> client = Client<IServiceEssaiDerive>();  // registered under the derived interface
  EXPECT_FALSE(client->Relayer(nullptr));
  EXPECT_EQ(Hex(Invocateur->Requete), Hex(Compte("NIL")));
  IPtr<IResultat> erreur(NouvelleErreur("relais"));
  IPtr<IResultat> retour = client->Relayer(erreur);
  ASSERT_TRUE(retour);
  EXPECT_EQ(retour->GetMessage(), "relais");
  EXPECT_EQ(Invocateur->Requete, EcrireResultat(erreur.get()));
}

TEST_F(Appels, TheDerivedInterfaceCallsItsAncestorsMethodsAndItsOwn) {
  IPtr<IServiceEssaiDerive> client = Client<IServiceEssaiDerive>();
  EXPECT_EQ(client->Doubler(21), 42u);
  EXPECT_EQ(client->Compter(1), 2u);
  EXPECT_EQ(client->Diviser(9, 3), 3);
}

TEST_F(Appels, ADescriptionReadBackIsByteExactAndCallableAtOnce) {
  const std::string description = Description(ProxyServeur(IServiceEssaiDerive::IID));
  IPtr<TProxyServiceInvocable> lu = LireDescription(description);
  ASSERT_TRUE(lu);
  EXPECT_STREQ(lu->ClassType().Nom, "TProxyAutoServiceInvocable");
  EXPECT_EQ(Description(lu.get()), description);
  auto* generique = ConversionDynamique<TProxyGeneriqueServiceInvocable>(lu.get());
  ASSERT_TRUE(generique);
  EXPECT_EQ(generique->Declaration(), &InterfaceDeclaree<IServiceEssaiDerive>());
  for (int32_t i = 3; i < generique->NombreMethodes(); ++i) EXPECT_TRUE(generique->Methode(i)->Appelable());
  lu->SetInvocateur(IPtr<IInvocateurService>(Invocateur.get()));
  IPtr<IServiceEssaiDerive> client = As<IServiceEssaiDerive>(lu.get());
  EXPECT_EQ(client->Doubler(5), 10u);
  // The implementation counts its references on the proxy.
  const int32_t avant = generique->CompteurReferences();
  IPtr<IServiceEssaiDerive> copie = client;
  EXPECT_EQ(generique->CompteurReferences(), avant + 1);
}

TEST_F(Appels, AMethodWhoseDescriptionDiffersFromTheDeclarationIsRefusedAndTheOthersStillWork) {
  TProxyGeneriqueServiceInvocable* serveur = ProxyServeur(IServiceEssaiDerive::IID);
  struct Cas {
    const char* Nom;
    std::function<void(TInfoMethodeServiceInvocable*)> Alterer;
  };
  const std::vector<Cas> cas = {
      {"an offset", [](TInfoMethodeServiceInvocable* m) { m->Parametres()->Parametre(1)->FOffset = 16; }},
      {"a mode", [](TInfoMethodeServiceInvocable* m) { m->Parametres()->Parametre(1)->FModes = 7; }},
      {"the stack size", [](TInfoMethodeServiceInvocable* m) { m->FTaillePile = 12; }},
      {"a parameter more", [](TInfoMethodeServiceInvocable* m) { m->Parametres()->SetNombreParametres(3); }},
      {"a serialiser of another kind",
       [](TInfoMethodeServiceInvocable* m) {
         TInfoParametreServiceInvocable* base = m->Parametres()->Parametre(1);
         base->Lier(nullptr);  // unbound, so that any serialiser is taken
         base->SetSerialisateur(IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreString>()));
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    IPtr<TProxyAutoServiceInvocable> copie = NouveauProxyAuto<IServiceEssaiDerive>();
    c.Alterer(copie->ChercherMethode("Compter"));
    IPtr<TProxyServiceInvocable> lu = LireDescription(Description(copie.get()));
    lu->SetInvocateur(IPtr<IInvocateurService>(Invocateur.get()));
    IPtr<IServiceEssaiDerive> client = As<IServiceEssaiDerive>(lu.get());
    AttendreErreur<EServiceInvocable>(
        [&] { client->Compter(1); },
        "La méthode Compter du service IServiceEssaiDerive ne correspond pas à la déclaration de son interface");
    EXPECT_EQ(client->Doubler(4), 8u);
  }
  EXPECT_TRUE(serveur->ChercherMethode("Compter")->Appelable());
  // A service this program does not declare gets no implementation.
  IPtr<TProxyAutoServiceInvocable> inconnu = NouveauProxyAuto<IServiceEssai>();
  inconnu->SetService(Guid("{00000000-1111-2222-3333-444444444444}"));
  IPtr<TProxyServiceInvocable> lu = LireDescription(Description(inconnu.get()));
  EXPECT_EQ(ConversionDynamique<TProxyGeneriqueServiceInvocable>(lu.get())->Declaration(), nullptr);
  EXPECT_FALSE(QueryInterfaceParGuid(lu.get(), Guid("{00000000-1111-2222-3333-444444444444}")));
}

TEST_F(Appels, PlainValuesThatFollowOneAnotherAreReadWholeOrNotAtAll) {
  // Diviser's two numbers travel as their eight bytes: the serving side reads them together, and a
  // request short of any byte is a read error whose service never runs.
  TProxyGeneriqueServiceInvocable* serveur = ProxyServeur(IServiceEssaiDerive::IID);
  struct Cas {
    std::string Requete;
    bool Lu;
  };
  const std::string entiers = Entier(9) + Entier(3);
  for (const Cas& c : {Cas{entiers, true}, Cas{entiers.substr(0, 7), false}, Cas{entiers.substr(0, 4), false},
                       Cas{entiers.substr(0, 1), false}, Cas{entiers + H("FF"), true}}) {
    SCOPED_TRACE(Hex(c.Requete));
    TStringStream flux(c.Requete);
    if (!c.Lu) {
      AttendreErreur<EReadError>([&] { serveur->InvoquerLocalement(6, nullptr, flux); }, "Erreur de lecture du flux");
      continue;
    }
    serveur->InvoquerLocalement(6, nullptr, flux);
    EXPECT_EQ(Hex(flux.DataString()), Hex(Entier(3) + Entier(0)));
  }
}

TEST_F(Appels, BadSlotsAndServiceErrorsAreCleanErrorsAndTheRequestStays) {
  TProxyGeneriqueServiceInvocable* serveur = ProxyServeur(IServiceAlternanceEssai::IID);
  for (int32_t indice : {-1, 0, 2, 7, 1000}) {
    SCOPED_TRACE(indice);
    TMemoryStream flux;
    AttendreErreur<EServiceInvocable>([&] { serveur->InvoquerLocalement(indice, nullptr, flux); },
                                      "L'indice de méthode " + std::to_string(indice) + " est invalide");
  }
  // The service raises: the stream still holds the request.
  TStringStream flux(Entier(0));
  AttendreErreur<EArgumentInvalide>([&] { serveur->InvoquerLocalement(5, nullptr, flux); }, "numéro nul");
  EXPECT_EQ(flux.DataString(), Entier(0));
  // A short request is a read error; a count beyond the bytes left too, before anything is allocated.
  for (const std::string& requete : {H("0200 00"), H("FFFFFF7F 01"), H("FFFFFFFF 01")}) {
    TStringStream court(requete);
    AttendreErreur<EReadError>([&] { serveur->InvoquerLocalement(6, nullptr, court); }, "Erreur de lecture du flux");
  }
  // The dispatcher: slot 1 is the add reference, counted on the proxy; an unknown slot is refused.
  IPtr<IServiceAlternanceEssai> client = Client<IServiceAlternanceEssai>();
  auto* concentrateur = ConversionDynamique<TConcentrateurDInterface>(client.get());
  ASSERT_TRUE(concentrateur);
  int32_t compte = 0;
  void* image[2] = {&compte, nullptr};
  concentrateur->Distribuer(1, 8, image);
  EXPECT_EQ(compte, ConversionDynamique<TObjetInterfacable>(concentrateur->Conteneur())->CompteurReferences());
  concentrateur->Distribuer(2, 8, image);
  AttendreErreur<EServiceInvocable>([&] { concentrateur->Distribuer(40, 8, image); },
                                    "L'indice de méthode 40 est invalide");
}

// A memory stream of a class of its own: not a plain one, so the serving side copies the request.
class TFluxDerive : public TMemoryStream {
 public:
  int64_t Read(void* buffer, int64_t count) override { return TMemoryStream::Read(buffer, count); }
};

TEST_F(Appels, TheRequestIsServedFromWhereTheCallersStreamStandsAndStaysThereAfterAFailure) {
  // Read in place from a plain memory stream, copied from any other: the same reply, positioned past
  // its end; after a failure the caller's stream holds its request again, positioned past it (or left
  // where it stood, past it already); the next call is served as the first.
  TProxyGeneriqueServiceInvocable* serveur = ProxyServeur(IServiceEssaiDerive::IID);
  const std::string devant = H("AABBCC");
  struct Cas {
    std::string Contenu;
    int64_t Position;
    std::string Erreur;  // empty: the call is served
  };
  const std::vector<Cas> cas = {
      {devant + Entier(9) + Entier(3), 3, ""},
      {devant + Entier(9) + Entier(3) + H("FF"), 3, ""},
      {devant + Entier(9) + H("0300"), 3, "Erreur de lecture du flux"},
      {devant + Entier(9) + Entier(0), 3, "division par zéro"},
      {Entier(9) + Entier(3), 12, "Erreur de lecture du flux"},
  };
  for (const bool plain : {true, false}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(Hex(c.Contenu) + (plain ? " plain" : " derived"));
      TMemoryStream simple;
      TFluxDerive derive;
      TMemoryStream& flux = plain ? simple : derive;
      flux.WriteBuffer(c.Contenu.data(), static_cast<int64_t>(c.Contenu.size()));
      flux.Seek(c.Position, soBeginning);
      if (c.Erreur.empty()) {
        serveur->InvoquerLocalement(6, nullptr, flux);
        EXPECT_EQ(Hex(Octets(flux)), Hex(Entier(3) + Entier(0)));
        EXPECT_EQ(flux.Position(), 8);
        continue;
      }
      try {
        serveur->InvoquerLocalement(6, nullptr, flux);
        ADD_FAILURE() << "served";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), c.Erreur);
      }
      EXPECT_EQ(Hex(Octets(flux)), Hex(c.Contenu));
      EXPECT_EQ(flux.Position(), std::max<int64_t>(c.Position, static_cast<int64_t>(c.Contenu.size())));
    }
  }
}

TEST_F(Appels, EachCallAsksTheRightsRegisteredAtItsTime) {
  // Before any rights are registered, while they are (a service no declaration names is refused and
  // journalled; outside a request nothing is asked), after they went, and registered again.
  IPtr<IServiceEssaiDerive> client = Client<IServiceEssaiDerive>();
  EXPECT_EQ(client->Doubler(4), 8u);
  {
    TDroitsAppelEnregistres droits;
    EXPECT_THROW(client->Doubler(4), EResultatAnnulation);
    EXPECT_EQ(droits.Droits.Journal.size(), 1u);
    droits.Droits.EnRequete = false;
    EXPECT_EQ(client->Doubler(5), 10u);
  }
  EXPECT_EQ(client->Doubler(6), 12u);
  TDroitsAppelEnregistres encore;
  EXPECT_THROW(client->Doubler(7), EResultatAnnulation);
  EXPECT_EQ(encore.Droits.Journal.size(), 1u);
}

TEST_F(Appels, ALocalOnlyProxyIsItsObjectPartAndGuidAndRefusesEveryCall) {
  IPtr<TProxyServiceLocal> local(Creer<TProxyServiceLocal>());
  local->SetService(IServiceEssai::IID);
  const std::string octets = Description(local.get());
  TMemoryStream guid;
  FormatterSur(guid)->WriteGUID(IServiceEssai::IID);
  EXPECT_EQ(Hex(octets), Hex(Compte("TPROXYSERVICELOCAL") + H("00") + Octets(guid)));
  IPtr<TProxyServiceInvocable> lu = LireDescription(octets);
  ASSERT_TRUE(lu);
  TMemoryStream flux;
  for (TProxyServiceInvocable* p : {static_cast<TProxyServiceInvocable*>(local.get()), lu.get()})
    AttendreErreur<EServiceInvocable>([&] { p->InvoquerLocalement(3, nullptr, flux); },
                                      "L'invocation à distance n'est pas autorisée pour ce type de service");
}

}  // namespace nv::test_proxies_generiques
