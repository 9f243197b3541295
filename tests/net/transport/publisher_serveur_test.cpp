// The server's events by name, the extension accessors, and the messages of the socket exceptions.
#include "net/transport/publisher_serveur.h"

#include <gtest/gtest.h>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "net/transport/exceptions_reseau.h"

namespace nv::test {
namespace NV_FICHIER {

// Checks the mapping in both directions, then sends two notifications through a real publisher to
// one subscriber bound to a single event and another bound to all of them.
TEST(PublisherServeur, EventsGoByTheirNames) {
  EXPECT_EQ(TPublisherServeur::EvenementServeur(ES_OnNomBaseChange), TypeCheminEvenement{"ES_OnNomBaseChange"});
  EXPECT_EQ(TPublisherServeur::QuelEvenementServeur("ES_OnChargementBase"), ES_OnChargementBase);
  EXPECT_EQ(TPublisherServeur::QuelEvenementServeur("ES_OnRefusActivation"), ES_OnRefusActivation);
  // Only the letter case differs from the name two lines up, so the lookup must match names
  // exactly.
  EXPECT_EQ(TPublisherServeur::QuelEvenementServeur("es_onchargementbase"), EvenementServeurInconnu);
  EXPECT_EQ(TPublisherServeur::QuelEvenementServeur(""), 255);

  UniqueObjet<TPublisherServeur> p(Creer<TPublisherServeur>());
  struct Abonne {
    void Recu(TPublisher*, std::span<const std::string> AMots, void* AArg) {
      // The words are copied out because a span owns nothing; assign also replaces the previous
      // ones, so Mots holds only the latest notification while Appels keeps counting.
      Mots.assign(AMots.begin(), AMots.end());
      Arg = AArg;
      ++Appels;
    }
    std::vector<std::string> Mots;
    void* Arg = nullptr;
    int Appels = 0;
  } abonne, tout;
  p->Abonner(TPublisherServeur::EvenementServeur(ES_OnChangementClientsConnectes),
             TypeCallbackNotification::De(&abonne, &Abonne::Recu));
  p->AbonnerATout(TypeCallbackNotification::De(&tout, &Abonne::Recu));
  int argument = 3;
  // This first event reaches both subscribers, the next one only tout: abonne ends at 1 call, tout
  // at 2.
  p->NotifierEvenementServeur(ES_OnChangementClientsConnectes, &argument);
  p->NotifierEvenementServeur(ES_OnChargementBase, nullptr);
  EXPECT_EQ(abonne.Appels, 1);
  // The address is compared, not the value 3: the argument must come through as the same pointer.
  EXPECT_EQ(abonne.Arg, &argument);
  EXPECT_EQ(tout.Appels, 2);
  EXPECT_EQ(tout.Mots, std::vector<std::string>{"ES_OnChargementBase"});
}

class TServeurEssai : public TObjetInterfacable, public virtual IServeur {
 public:
  TServeurEssai() : TObjetInterfacable(true) {}

 protected:
  // IServeur is tried first; any other iid falls through to the base class, so its own interfaces
  // stay reachable.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(PublisherServeur, AccessorsAnswerNilUntilSomethingIsRegistered) {
  EXPECT_FALSE(GetExtensionServeur());
  EXPECT_FALSE(GetExtensionGestionUtilisateurConnecte());
  TServeurEssai* serveur = Creer<TServeurEssai>();
  // IServeur is a virtual base, so its address may differ from the object's; the check below
  // applies the same cast to compare like with like.
  TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(serveur));
  EXPECT_EQ(GetExtensionServeur().get(), static_cast<IServeur*>(serveur));
  // Also leaves the shared registry without this server, which the nil checks at the top of this
  // test rely on if it is repeated in the same process.
  TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
  EXPECT_FALSE(GetExtensionServeur());
}

TEST(ExceptionsReseau, MessagesCarryTheirFields) {
  EXPECT_EQ(EErreurReseau(10054, "192.168.1.5").Message(),
            "Une erreur réseau est survenue (\"(10054)\" sur le socket \"192.168.1.5\").");
  EXPECT_EQ(EActivationImpossible("5000").Message(),
            "Impossible d'activer l'application sur le port '5000'. Vérifier qu'il n'est pas déjà utilisé par une "
            "autre application.");
  EXPECT_EQ(EConversionPortImpossible("zyv-inconnu").Message(),
            "Impossible d'activer l'application sur le port 'zyv-inconnu'. Vérifier votre configuration réseau ou "
            "essayer avec le n° de port correspondant.");
  // Caught by reference to the base, so the thrown object is not sliced and NomClasse still names
  // the derived class.
  try {
    throw EErreurReseau(-1, "");
  } catch (const EExceptionReseau& e) {
    EXPECT_STREQ(e.NomClasse(), "EErreurReseau");
    EXPECT_EQ(e.Message(), e.ConstruireMessage());
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
