// The server's connection parameters in the application parameters file: the element written byte
// for byte against fixtures (with and without clients to contact), one element however many writes,
// reread from the file and written again unchanged; reading takes only what is there ("False" and "0"
// keep UDP answering on, "TRUE" keeps loading off, an empty port is ignored, an empty base name is
// taken, an incomplete client is skipped, long texts cut to their capacities); a store that cannot write
// and a missing component are errors. The server's commit mode forbids commits in exclusive mode only
// once the start-up is over, the mode told by the component's stored parameters or else by its network
// side, and the program's registration puts both objects in the registry and
// takes them out.
#include "users/parametres_connexion_serveur.h"

#include <gtest/gtest.h>

#include "app/persistance_parametres_applicatif.h"
#include "core/document_xml.h"
#include "core/extensions.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/interlocuteurs.h"
#include "users/mode_commit_serveur.h"
#include "users/objets_serveur_programme.h"

namespace nv::test {
namespace NV_FICHIER {

// A component kept in memory: each stored setting is a public field, so a test sets up what is to
// be written and checks what was read without going through the accessors.
class TServeurEssai : public TObjetInterfacable, public virtual IServeurParametresStockes {
  NV_CLASSE(TServeurEssai, TObjetInterfacable)
 public:
  TServeurEssai() : TObjetInterfacable(true) {}
  bool GetServeurUdp() override { return ServeurUdp; }
  void SetServeurUdp(bool AValeur) override { ServeurUdp = AValeur; }
  std::string GetPortUdpLocal() override { return PortUdp; }
  void SetPortUdpLocal(const std::string& APort) override { PortUdp = APort; }
  std::string GetPortTcpLocal() override { return PortTcp; }
  void SetPortTcpLocal(const std::string& APort) override { PortTcp = APort; }
  std::vector<TypeDefClientAContacter> ClientsAContacter() override { return Clients; }
  // Adds to the list without emptying it, so a test that counts the clients read must start from a
  // component that has none.
  void AjouterClientAContacter(const TypeDefClientAContacter& AClient) override { Clients.push_back(AClient); }
  bool GetChargementBase() override { return ChargementBase; }
  void SetChargementBase(bool AValeur) override { ChargementBase = AValeur; }
  std::string GetNomBase() override { return NomBase; }
  void SetNomBase(const std::string& ANom) override { NomBase = ANom; }
  // The mode has no setter in this component: a test changes the field directly.
  bool GetModeExclusif() override { return ModeExclusif; }

  // These starting values are relied on twice: they are what the fixture without clients contains,
  // and what the reading cases expect to find untouched. Changing one means changing both.
  bool ServeurUdp = true;
  std::string PortUdp = "49300", PortTcp = "49301";
  std::vector<TypeDefClientAContacter> Clients;
  bool ChargementBase = false;
  // The accented letter makes the tests cover a text that is not plain ASCII, written as such in
  // the UTF-8 file.
  std::string NomBase = "Collège.zyv";
  bool ModeExclusif = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // Answers both for the general component interface and for the one that gives access to the
    // stored parameters, which is what reading and writing need.
    return TrouverInterface<IServeur, IServeurParametresStockes>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// A component that is only an IServeur.
class TServeurNu : public TObjetInterfacable, public virtual IServeur {
  // Lets the tests see what happens when a component is registered or passed but has no stored
  // parameters to offer.
  NV_CLASSE(TServeurNu, TObjetInterfacable)
 public:
  TServeurNu() : TObjetInterfacable(true) {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // A request for the stored parameters finds nothing here and ends in the base class, which is
    // how writing this component comes to fail with a cast error.
    return TrouverInterface<IServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// A component that tells its exclusive mode through its network side only, as the server component.
class TServeurReseau : public TObjetInterfacable, public virtual IServeur, public virtual ICommuniquantReseau {
  NV_CLASSE(TServeurReseau, TObjetInterfacable)
 public:
  TServeurReseau() : TObjetInterfacable(true) {}
  // Required by the interface but of no use to the commit mode, so both sendings give an empty
  // result.
  IPtr<IResultat> EnvoyerOrdreReseauSynchrone(const TypeInfosEchange&, TOrdreReseau*, int32_t) override { return {}; }
  IPtr<IResultat> EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange&, TOrdreReseau*, int32_t) override { return {}; }
  bool GetActifUdp() override { return false; }
  bool GetActifTcp() override { return true; }
  // The same question as in the stored parameters, asked through the network interface instead:
  // the commit mode has to find it there when the other interface is missing.
  bool GetModeExclusif() override { return ModeExclusif; }
  bool ModeExclusif = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServeur, ICommuniquantReseau>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// A store whose file cannot be written.
class TPersistanceRefusee : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
  NV_CLASSE(TPersistanceRefusee, TObjetInterfacable)
 public:
  // The root exists from the start, so that a write gets as far as EcrireFichier and fails there,
  // not for want of a place to put the element.
  TPersistanceRefusee() : TObjetInterfacable(true) { FDocument.CreerRacine("ROOT"); }
  void LireFichier() override {}
  // The store reports failure by its return value; turning it into an exception is up to the
  // storage object.
  bool EcrireFichier() override { return false; }
  xmlNodePtr GetNodeRoot() override { return FDocument.Racine(); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IPersistanceParametresApplicatif>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // Owns the tree that GetNodeRoot points into, so the node is valid only as long as this store
  // exists.
  TDocumentXML FDocument;
};

// Opens the root without closing it, so a fixture can go on with its own elements and must end
// with the closing tag itself.
constexpr const char* EnTete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>\n";

// What the starting values of TServeurEssai give. With no client to contact, the list element is
// left out altogether instead of being written empty. The indentation and the final line break
// count too, as the file is compared byte for byte.
const std::string FichierSansClient = std::string(EnTete) +
                                      "  <ParametresConnexionServeur>\n"
                                      "    <ActivationUDP>true</ActivationUDP>\n"
                                      "    <PortUDP>49300</PortUDP>\n"
                                      "    <PortTCP>49301</PortTCP>\n"
                                      "    <ChargementBase>false</ChargementBase>\n"
                                      "    <NomBase>Collège.zyv</NomBase>\n"
                                      "  </ParametresConnexionServeur>\n"
                                      "</ROOT>\n";

// Shows the cases the first fixture lacks: the list of clients between the ports and the loading
// setting, an ampersand written as an entity, empty texts written as a single closed tag, and
// another element of the root placed before the parameters.
const std::string FichierDeuxClients = std::string(EnTete) +
                                       "  <Options Langue=\"fr\"/>\n"
                                       "  <ParametresConnexionServeur>\n"
                                       "    <ActivationUDP>false</ActivationUDP>\n"
                                       "    <PortUDP>49300</PortUDP>\n"
                                       "    <PortTCP>nv-zyv</PortTCP>\n"
                                       "    <ClientsAContacter>\n"
                                       "      <ClientAContacter>\n"
                                       "        <NomMachine>poste-12.lycee</NomMachine>\n"
                                       "        <Port>49400</Port>\n"
                                       "        <Nom>Salle des profs &amp; CDI</Nom>\n"
                                       "      </ClientAContacter>\n"
                                       "      <ClientAContacter>\n"
                                       "        <NomMachine>10.0.0.7</NomMachine>\n"
                                       "        <Port>49401</Port>\n"
                                       "        <Nom/>\n"
                                       "      </ClientAContacter>\n"
                                       "    </ClientsAContacter>\n"
                                       "    <ChargementBase>true</ChargementBase>\n"
                                       "    <NomBase/>\n"
                                       "  </ParametresConnexionServeur>\n"
                                       "</ROOT>\n";

// Gives each test a temporary folder, a file name in it and a fresh component, as the test library
// builds a new fixture for each test.
class ParametresConnexionServeur : public ::testing::Test {
 protected:
  // With a content, the file is first replaced by it. Without one, the file is taken as it stands:
  // absent at the start of a test, or as left by an earlier write, which is how a test rereads its
  // own result.
  IPtr<TPersistanceParametresApplicatif> Store(const std::string& AContenu = {}) {
    if (!AContenu.empty()) EcrireFichier(Nom, AContenu);
    IPtr<TPersistanceParametresApplicatif> store(Creer<TPersistanceParametresApplicatif>(Nom));
    store->LireFichier();
    return store;
  }
  DossierTemporaire D;
  // Built from D, so it must stay declared after it: members are initialised in the order of their
  // declaration.
  const std::string Nom = D / "serveur.xcfg";
  IPtr<TServeurEssai> S{Creer<TServeurEssai>()};
};

TEST_F(ParametresConnexionServeur, WritesTheElementByteForByteOnceWhateverTheWrites) {
  // Fixes the interface's identifier, so that a change to it cannot go unnoticed.
  EXPECT_EQ(IStockageParametresConnexionServeur::IID.ToString(), "{BEC5A417-8DAE-4EAB-A8CE-B08970416D00}");
  {
    IPtr<TPersistanceParametresApplicatif> store = Store();
    IPtr<IStockageParametresConnexionServeur> stockage(Creer<TStockageParametresConnexionServeur>(store.get()));
    stockage->Ecrire(S.get());
    EXPECT_EQ(LireFichier(Nom), FichierSansClient);
    // The same object writes twice: the second element has to replace the first, otherwise the
    // file would hold two of them.
    stockage->Ecrire(S.get());
    EXPECT_EQ(LireFichier(Nom), FichierSansClient);
  }
  // Another element of the root stays where it is; the new element takes the former one's place.
  {
    // Slips the other element in just after the opening of the root: the header is cut from the
    // fixture and put back in front of it, so the parameters come second.
    IPtr<TPersistanceParametresApplicatif> store = Store(std::string(EnTete) + "  <Options Langue=\"fr\"/>\n" +
                                                         FichierSansClient.substr(std::string(EnTete).size()));
    S->ServeurUdp = false;
    S->PortTcp = "nv-zyv";
    S->ChargementBase = true;
    S->NomBase.clear();
    // The second client has an empty name, which must still be written, as an empty element. S
    // keeps these settings for the last part of the test.
    S->Clients = {{"poste-12.lycee", "49400", "Salle des profs & CDI"}, {"10.0.0.7", "49401", ""}};
    IPtr<IStockageParametresConnexionServeur> stockage(Creer<TStockageParametresConnexionServeur>(store.get()));
    stockage->Ecrire(S.get());
    EXPECT_EQ(LireFichier(Nom), FichierDeuxClients);
  }
  // Reread from its file and written again: the same bytes, and the same settings read back.
  IPtr<TPersistanceParametresApplicatif> store = Store();
  IPtr<IStockageParametresConnexionServeur> stockage(Creer<TStockageParametresConnexionServeur>(store.get()));
  // S has not changed since the previous block, so the file must come out identical, although this
  // store had to load it first.
  stockage->Ecrire(S.get());
  EXPECT_EQ(LireFichier(Nom), FichierDeuxClients);
  IPtr<TServeurEssai> relu(Creer<TServeurEssai>());
  // A name that is not empty beforehand, so that finding "" after the reading proves the empty
  // element was taken and not skipped.
  relu->NomBase = "autre";
  stockage->Lire(relu.get());
  EXPECT_FALSE(relu->ServeurUdp);
  EXPECT_EQ(relu->PortTcp, "nv-zyv");
  EXPECT_TRUE(relu->ChargementBase);
  EXPECT_EQ(relu->NomBase, "");
  // Must hold before the clients are read by index below.
  ASSERT_EQ(relu->Clients.size(), 2u);
  // The entity in the file is back to a plain ampersand.
  EXPECT_EQ(relu->Clients[0].Nom.VersChaine(), "Salle des profs & CDI");
  EXPECT_EQ(relu->Clients[1].Adresse.VersChaine(), "10.0.0.7");
  EXPECT_EQ(relu->Clients[1].Port.VersChaine(), "49401");
}

// Each case gives the element's contents and the full state expected afterwards, so a setting
// changed by mistake shows as much as one that was missed. Ports are taken as found: " 80 " keeps
// its spaces. A client is skipped when its name element is absent, whereas the fixture with two
// clients shows that an empty one is accepted.
TEST_F(ParametresConnexionServeur, ReadsOnlyWhatIsThere) {
  struct Cas {
    std::string Nom;
    std::string Contenu;  // the children of the element; "-": no element at all
    bool ServeurUdp;
    std::string PortUdp, PortTcp;
    bool ChargementBase;
    std::string NomBase;
    size_t Clients;
  };
  // The component before each case: UDP on, 49300/49301, loading off, base "Collège.zyv", no client.
  const std::vector<Cas> cas = {
      {"no element", "-", true, "49300", "49301", false, "Collège.zyv", 0},
      {"empty element", "", true, "49300", "49301", false, "Collège.zyv", 0},
      {"False", "<ActivationUDP>False</ActivationUDP>", true, "49300", "49301", false, "Collège.zyv", 0},
      {"0", "<ActivationUDP>0</ActivationUDP>", true, "49300", "49301", false, "Collège.zyv", 0},
      {"false", "<ActivationUDP>false</ActivationUDP>", false, "49300", "49301", false, "Collège.zyv", 0},
      {"TRUE", "<ChargementBase>TRUE</ChargementBase>", true, "49300", "49301", false, "Collège.zyv", 0},
      {"true", "<ChargementBase>true</ChargementBase>", true, "49300", "49301", true, "Collège.zyv", 0},
      {"empty ports", "<PortUDP/><PortTCP></PortTCP>", true, "49300", "49301", false, "Collège.zyv", 0},
      {"ports as found", "<PortUDP> 80 </PortUDP><PortTCP>http</PortTCP>", true, " 80 ", "http", false, "Collège.zyv",
       0},
      {"empty base name", "<NomBase/>", true, "49300", "49301", false, "", 0},
      {"no clients element", "<ClientsAContacter/>", true, "49300", "49301", false, "Collège.zyv", 0},
      {"incomplete client skipped",
       "<ClientsAContacter><ClientAContacter><NomMachine>a</NomMachine><Port>1</Port></ClientAContacter>"
       "<ClientAContacter><NomMachine>b</NomMachine><Port>2</Port><Nom>B</Nom></ClientAContacter>"
       "</ClientsAContacter>",
       true, "49300", "49301", false, "Collège.zyv", 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new component for each case, so that nothing read in one case can pass for a result of the
    // next.
    IPtr<TServeurEssai> s(Creer<TServeurEssai>());
    // "-" leaves the element out, while an empty content gives an element without children. Both
    // must leave the component as it was.
    const std::string element =
        c.Contenu == "-" ? "" : "<ParametresConnexionServeur>" + c.Contenu + "</ParametresConnexionServeur>";
    IPtr<TPersistanceParametresApplicatif> store =
        Store("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>" + element + "</ROOT>\n");
    // Taken after Store has written the case's content, so it is the exact file the reading starts
    // from.
    const std::string avant = LireFichier(Nom);
    IPtr<IStockageParametresConnexionServeur> stockage(Creer<TStockageParametresConnexionServeur>(store.get()));
    stockage->Lire(s.get());
    EXPECT_EQ(s->ServeurUdp, c.ServeurUdp);
    EXPECT_EQ(s->PortUdp, c.PortUdp);
    EXPECT_EQ(s->PortTcp, c.PortTcp);
    EXPECT_EQ(s->ChargementBase, c.ChargementBase);
    EXPECT_EQ(s->NomBase, c.NomBase);
    EXPECT_EQ(s->Clients.size(), c.Clients);
    EXPECT_EQ(LireFichier(Nom), avant);  // reading never writes
  }
}

// The capacities are counted in bytes: 60 for the machine, 32 for the port and 48 for the name.
TEST_F(ParametresConnexionServeur, LongClientTextsAreCutToTheirCapacities) {
  // Machine and port are one byte too long. The name has 49 characters but 50 bytes, as "é" takes
  // two in UTF-8; the limit of 48 falls just before it, so the whole letter goes and no half of it
  // is left.
  const std::string a61(61, 'a'), p33(33, '9'), n49 = std::string(48, 'n') + "é";
  IPtr<TPersistanceParametresApplicatif> store = Store(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><ParametresConnexionServeur><ClientsAContacter>"
      "<ClientAContacter><NomMachine>" +
      a61 + "</NomMachine><Port>" + p33 + "</Port><Nom>" + n49 +
      "</Nom></ClientAContacter></ClientsAContacter></ParametresConnexionServeur></ROOT>\n");
  IPtr<IStockageParametresConnexionServeur> stockage(Creer<TStockageParametresConnexionServeur>(store.get()));
  stockage->Lire(S.get());
  // The client is kept although all three of its texts are too long: they are shortened, not
  // refused.
  ASSERT_EQ(S->Clients.size(), 1u);
  EXPECT_EQ(S->Clients[0].Adresse.VersChaine(), a61.substr(0, 60));
  EXPECT_EQ(S->Clients[0].Port.VersChaine(), p33.substr(0, 32));
  EXPECT_EQ(S->Clients[0].Nom.VersChaine(), n49.substr(0, 48));
}

TEST_F(ParametresConnexionServeur, AFailedWriteOrAMissingComponentIsAnError) {
  // This store has a root and accepts the element, so the failure expected first comes from the
  // saving itself.
  IPtr<IPersistanceParametresApplicatif> refusee(Creer<TPersistanceRefusee>());
  IPtr<IStockageParametresConnexionServeur> stockage(Creer<TStockageParametresConnexionServeur>(refusee.get()));
  EXPECT_THROW(stockage->Ecrire(S.get()), EStockageParametresConnexion);
  EXPECT_THROW(stockage->Ecrire(nullptr), EStockageParametresConnexion);
  EXPECT_THROW(stockage->Lire(nullptr), EStockageParametresConnexion);
  IPtr<TServeurNu> nu(Creer<TServeurNu>());
  // A different exception from the others: the component is there, but it does not offer the
  // stored parameters that writing asks it for.
  EXPECT_THROW(stockage->Ecrire(nu.get()), EIntfCastError);
  // A storage object can be built without a store. The lack shows only on use, and differently
  // each way: writing throws, since the settings would be lost, while reading just finds nothing.
  IPtr<IStockageParametresConnexionServeur> sansDocument(Creer<TStockageParametresConnexionServeur>(nullptr));
  EXPECT_THROW(sansDocument->Ecrire(S.get()), EStockageParametresConnexion);
  sansDocument->Lire(S.get());  // nothing to read: the component is left as it was
  EXPECT_EQ(S->PortUdp, "49300");
}

// Registers the component under IServeur for the life of the object.
class TServeurEnregistre {
 public:
  // To be declared after the component it registers: objects of a block are destroyed in reverse
  // order, so the registration is withdrawn before the component is released.
  explicit TServeurEnregistre(IServeur* AServeur) {
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, AServeur);
  }
  // The removal names only the interface, not the component, so two of these must not be alive
  // together: the first to end would take away the other's registration.
  ~TServeurEnregistre() { TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID); }
};

// Two objects are compared throughout: "mode", told that the start-up is over, and "avant", which
// is never told. The same component must then give different answers once it is in exclusive mode.
TEST_F(ParametresConnexionServeur, CommitModeForbidsCommitsInExclusiveModeOnceStarted) {
  IPtr<TModeCommitApplicationServeurZYV> mode(Creer<TModeCommitApplicationServeurZYV>());
  // Commits are local when there is nothing to ask, and the end of the start-up alone does not
  // change that.
  EXPECT_EQ(mode->GetModeCommit(), cCommitLocal);  // no component
  mode->SignalerDemarrageTermine();
  EXPECT_EQ(mode->GetModeCommit(), cCommitLocal);
  IPtr<TModeCommitApplicationServeurZYV> avant(Creer<TModeCommitApplicationServeurZYV>());
  {
    // Stays registered for both cases of the loop; only its exclusive mode changes.
    TServeurEnregistre enregistre(static_cast<IServeurParametresStockes*>(S.get()));
    struct Cas {
      bool Exclusif;
      TypeModeCommit AvantDemarrage, Apres;
    };
    // Only one of the four combinations forbids commits: exclusive mode with the start-up over.
    for (const Cas& c : {Cas{false, cCommitLocal, cCommitLocal}, Cas{true, cCommitLocal, cCommitInterdit}}) {
      // The objects are not rebuilt between the cases, so the component's mode has to be asked for
      // at each call and not remembered.
      S->ModeExclusif = c.Exclusif;
      EXPECT_EQ(avant->GetModeCommit(), c.AvantDemarrage);
      EXPECT_EQ(mode->GetModeCommit(), c.Apres);
    }
  }
  {
    // A component that does not tell its exclusive mode.
    IPtr<TServeurNu> nu(Creer<TServeurNu>());
    TServeurEnregistre enregistre(nu.get());
    // This object has been told that the start-up is over, yet commits stay local: a component
    // that cannot tell its mode counts as not exclusive.
    EXPECT_EQ(mode->GetModeCommit(), cCommitLocal);
  }
  {
    // The component as the headless server registers it: its network side tells the mode.
    IPtr<TServeurReseau> reseau(Creer<TServeurReseau>());
    TServeurEnregistre enregistre(static_cast<IServeur*>(reseau.get()));
    EXPECT_EQ(mode->GetModeCommit(), cCommitLocal);
    // Changed after the registration, and expected to be seen at the very next call.
    reseau->ModeExclusif = true;
    EXPECT_EQ(mode->GetModeCommit(), cCommitInterdit);
    // The start-up rule holds whichever interface tells the mode.
    EXPECT_EQ(avant->GetModeCommit(), cCommitLocal);
  }
}

// Follows the program's own sequence: registration, end of the start-up, removal. The objects are
// reached through the registry's functions, as the rest of the program would reach them.
TEST_F(ParametresConnexionServeur, TheProgramRegistersBothObjectsAndRemovesThem) {
  IPtr<TPersistanceParametresApplicatif> store = Store();
  IPtr<TObjetsServeurUtilisateurs> objets(Creer<TObjetsServeurUtilisateurs>());
  objets->Enregistrer(store.get());
  IPtr<IStockageParametresConnexionServeur> stockage = GetStockageParametresConnexionServeur();
  // Stops the test here if nothing was registered, as the next line uses the object.
  ASSERT_TRUE(stockage);
  stockage->Ecrire(S.get());
  // The file's contents show that the registered object works on the store handed to Enregistrer.
  EXPECT_EQ(LireFichier(Nom), FichierSansClient);
  ASSERT_TRUE(GetModeCommitApplication());
  S->ModeExclusif = true;
  TServeurEnregistre enregistre(static_cast<IServeurParametresStockes*>(S.get()));
  // The component is registered and exclusive, but the start-up has not been declared over, so
  // commits are still local.
  EXPECT_EQ(ModeCommitApplication(), cCommitLocal);
  // Sent to the group of objects, which must pass it on to the registered commit mode: the answer
  // changes on the next line.
  objets->SignalerDemarrageTermine();
  EXPECT_EQ(ModeCommitApplication(), cCommitInterdit);
  objets->Retirer();
  EXPECT_FALSE(GetStockageParametresConnexionServeur());
  EXPECT_FALSE(GetModeCommitApplication());
  // The component is still registered and exclusive at this point. The answer is local again
  // because the object that would forbid commits is gone.
  EXPECT_EQ(ModeCommitApplication(), cCommitLocal);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
