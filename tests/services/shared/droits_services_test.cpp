// Rights on every call from a peer, over fake rights of the request being served: the action each
// method's kind gives, a teacher's records asked for that teacher, consultation, the refusal that
// arrives as an annulation, changes nothing and is journalled without arguments, calls between
// services not checked again, the server's own code not checked; and the review document, written
// from the declarations, equal to the committed docs/droits-services.md.
#include "net/services/droits_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_professeur.h"
#include "services/shared/service_table.h"
#include "services/shared/services_internet.h"
#include "services/shared/support/services_partages_essai.h"

// A trial interface with one method of each kind, a teacher's number in three of them.
#define NV_INTERFACE_IServiceDroitsEssai(E)                                                                          \
  E(Guid, "{C1D2E3F4-0A1B-4C2D-8E3F-405162738495}")                                                                  \
  E(Methode, CreerFiche, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                                  \
    (Out, NumeroSansTable, ANumeroCree))                                                                             \
  E(Methode, ModifierFiche, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Const, std::string, ATexte)) \
  E(Methode, SupprimerFiche, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur))                              \
  E(Methode, GetNombre, uint32_t)                                                                                    \
  E(Methode, Recalculer, void, (Valeur, uint32_t, ADuree))                                                           \
  E(Methode, SupprimerRepasImbrique, void, (Valeur, Numero(TypeInternetRepas), ANumeroRepas))
// A trial interface whose method's subject its genre chooses.
#define NV_INTERFACE_IServiceDroitsGenreEssai(E)    \
  E(Guid, "{7A3E1C58-2F94-4B6D-A0E7-6C15D9B8F324}") \
  E(Methode, ModifierParGenre, void, (Valeur, TypeGenreRessource, AGenre), (Valeur, uint32_t, ANumero))
namespace nv {
// The two macro lists expanded here drive everything else about the trial interfaces: a method
// added to a list needs an override in its trial service, and an action too, or writing the rights
// document throws while that service is declared.
NV_INTERFACE(IServiceDroitsEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDroitsEssai)
NV_INTERFACE(IServiceDroitsGenreEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDroitsGenreEssai)
}  // namespace nv

namespace nv::test {
namespace NV_FICHIER {

// The expected questions below spell this subject out as text, so changing the constant means
// changing those strings as well.
constexpr TypeDroitQuoi Sujet = TypeDroitQuoi::DQ_Professeurs_Identite;

// Each method notes its own name before anything else, so an empty Appels after a call shows that
// the refusal came before the service's code, and one entry shows that the body ran once.
class TServiceDroitsEssai : public TServiceDravon, public virtual IServiceDroitsEssai {
  NV_CLASSE(TServiceDroitsEssai, TServiceDravon)
 public:
  using TServiceDravon::TServiceDravon;
  void CreerFiche(uint32_t, uint32_t& ANumeroCree) override { Appels.push_back("CreerFiche"), ANumeroCree = 1; }
  void ModifierFiche(uint32_t, const std::string&) override { Appels.push_back("ModifierFiche"); }
  void SupprimerFiche(uint32_t) override { Appels.push_back("SupprimerFiche"); }
  // The comma expression records the call, then answers 3; tests that read 3 through the client
  // therefore also check that a result comes back from an admitted call.
  uint32_t GetNombre() override { return Appels.push_back("GetNombre"), 3; }
  void Recalculer(uint32_t) override { Appels.push_back("Recalculer"); }
  // Another service called directly, as a cascade does.
  void SupprimerRepasImbrique(uint32_t ANumeroRepas) override {
    Appels.push_back("SupprimerRepasImbrique");
    IPtr<IServiceInternetRepas> repas;
    // The meals' service is taken from the list this service belongs to and called straight away,
    // with no invoker in between. That is what makes it a call between services and not a peer's
    // call.
    GetService(ListeProxies(), repas);
    repas->Supprimer(ANumeroRepas);
  }
  std::vector<std::string> Appels;

 protected:
  // The trial interface is tried first and the base class answers for the rest; without the
  // fallback, the interfaces served by TServiceDravon could no longer be obtained from this
  // object.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceDroitsEssai>(this, iid, obj) || TServiceDravon::ObtenirInterface(iid, obj);
  }
  void DefinirProxies() override { AjouterProxy(IServiceDroitsEssai::IID, ProxyAuto<IServiceDroitsEssai>(), 10); }
};

// Recalculer has a name from which no action is drawn, so it needs a row here. The other methods
// get theirs without one: DE_Creer, DE_Modifier, DE_Supprimer or DE_Voir, as the expected
// questions show.
const TActionDeclaree ActionsEssai[] = {{"Recalculer", TypeDroitDe::DE_Gerer}};

class DroitsServices : public ::testing::Test {
 protected:
  // Tests call through Client, which passes by the invoker where rights are asked, and look at
  // Service directly to see what ran. The service is created in the list before the client is
  // requested from that same list.
  void SetUp() override {
    TDroitsServices::Declarer(
        DroitsDeclares("TServiceDroitsEssai", InterfaceDeclaree<IServiceDroitsEssai>(), Sujet, ActionsEssai));
    Service = Creer<TServiceDroitsEssai>(S.Liste.get(), nullptr, static_cast<TBaseXi*>(S.B.operator->()));
    Client = test::Client<IServiceDroitsEssai>(*S.Liste, Invocateur);
  }
  // Declarations are static and outlive the fixture. One left behind would add the trial service
  // to the document that a later test compares with the committed file.
  void TearDown() override { TDroitsServices::Retirer(IServiceDroitsEssai::IID); }

  // Members are destroyed in reverse order: the client and its invoker go first, then the fake
  // rights, and last the list and base they were working on.
  TServicesPartagesEssai S;
  TDroitsAppelEnregistres R;
  TServiceDroitsEssai* Service = nullptr;  // kept alive by its proxy
  IPtr<TInvocateurBouclage> Invocateur;
  IPtr<IServiceDroitsEssai> Client;
};

// Each row sets the granted rights, makes one call and checks three things: whether it was
// admitted, what the service and the journal saw, and the exact question asked. With DE_Creer
// granted over own records and teacher 5 connected, creating for 5 passes, while creating for 6
// asks "DE_Creer DQ_Professeurs_Identite prof 6" and is refused.
TEST_F(DroitsServices, EachCallAsksTheActionOfItsKindForItsTeacherAndIsRefusedWithoutRight) {
  using D = TypeDroitDe;
  struct Cas {
    const char* nom;
    // The first list holds rights valid for any teacher's records, the second those valid for the
    // connected teacher's own records.
    std::vector<std::pair<D, TypeDroitQuoi>> accordes, surSesFiches;
    // With 0 no teacher is named: the question then loses its " prof" ending, and the general
    // right decides.
    uint32_t professeur;  // of the record; the connected teacher is 5
    const char* methode;
    std::string question;
    bool admis;
  };
  const TypeDroitQuoi Q = Sujet;
  const std::string p5 = " prof 5", p6 = " prof 6";
  // Neighbouring rows mostly differ by one element, such as record 5 against 6, or the same right
  // held generally or over own records. Two rows show that rights don't stand in for each other:
  // DE_Modifier doesn't allow a creation, nor DE_Voir a call that asks DE_Gerer.
  const std::vector<Cas> cas = {
      {"own record, own right", {}, {{D::DE_Creer, Q}}, 5, "CreerFiche", "DE_Creer DQ_Professeurs_Identite" + p5, true},
      {"other's record, own right",
       {},
       {{D::DE_Creer, Q}},
       6,
       "CreerFiche",
       "DE_Creer DQ_Professeurs_Identite" + p6,
       false},
      {"other's record, general right",
       {{D::DE_Creer, Q}},
       {},
       6,
       "CreerFiche",
       "DE_Creer DQ_Professeurs_Identite" + p6,
       true},
      {"modify own", {}, {{D::DE_Modifier, Q}}, 5, "ModifierFiche", "DE_Modifier DQ_Professeurs_Identite" + p5, true},
      {"modify other's",
       {},
       {{D::DE_Modifier, Q}},
       6,
       "ModifierFiche",
       "DE_Modifier DQ_Professeurs_Identite" + p6,
       false},
      {"delete own",
       {},
       {{D::DE_Supprimer, Q}},
       5,
       "SupprimerFiche",
       "DE_Supprimer DQ_Professeurs_Identite" + p5,
       true},
      {"delete other's",
       {},
       {{D::DE_Supprimer, Q}},
       6,
       "SupprimerFiche",
       "DE_Supprimer DQ_Professeurs_Identite" + p6,
       false},
      {"create with modify only",
       {{D::DE_Modifier, Q}},
       {},
       6,
       "CreerFiche",
       "DE_Creer DQ_Professeurs_Identite" + p6,
       false},
      {"no teacher named: general",
       {{D::DE_Supprimer, Q}},
       {},
       0,
       "SupprimerFiche",
       "DE_Supprimer DQ_Professeurs_Identite",
       true},
      {"consultation: seeing", {{D::DE_Voir, Q}}, {}, 0, "GetNombre", "DE_Voir DQ_Professeurs_Identite", true},
      {"consultation: managing", {{D::DE_Voir, Q}}, {}, 0, "Recalculer", "DE_Gerer DQ_Professeurs_Identite", false},
      {"element present", {{D::DE_Gerer, Q}}, {}, 0, "Recalculer", "DE_Gerer DQ_Professeurs_Identite", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TDroitsAppelFaux& d = R.Droits;
    // One fixture serves the whole table, so rights, questions, journal and recorded calls are set
    // afresh for each row. Otherwise the exact comparisons below would also see what earlier rows
    // left.
    d.Accordes = {c.accordes.begin(), c.accordes.end()};
    d.AccordesSurSesFiches = {c.surSesFiches.begin(), c.surSesFiches.end()};
    d.ProfesseurConnecte = 5;
    d.Questions.clear();
    d.Journal.clear();
    Service->Appels.clear();
    // Copied into a std::string so that the comparisons below compare text; between two char
    // pointers, == would compare addresses.
    const std::string methode = c.methode;
    try {
      uint32_t cree = 0;
      if (methode == "CreerFiche") Client->CreerFiche(c.professeur, cree);
      // The text argument is there to be looked for: the refusal line is compared whole further
      // down, so an argument copied into the journal would make the row fail.
      if (methode == "ModifierFiche") Client->ModifierFiche(c.professeur, "texte secret");
      if (methode == "SupprimerFiche") Client->SupprimerFiche(c.professeur);
      if (methode == "GetNombre") Client->GetNombre();
      // The number goes in as a duration. Its parameter isn't declared as a teacher's number, so
      // no teacher appears in the question.
      if (methode == "Recalculer") Client->Recalculer(c.professeur);
      // Reached when the call came back without a refusal; a row expecting one fails here. An
      // exception of another type isn't caught and fails the test.
      EXPECT_TRUE(c.admis);
      EXPECT_EQ(Service->Appels, std::vector<std::string>{methode});
      EXPECT_TRUE(d.Journal.empty());
    } catch (const EResultatAnnulation& e) {
      EXPECT_FALSE(c.admis);
      EXPECT_NE(ConversionDynamique<TResultatBaseDroitsInsuffisants>(e.GetResultat().get()), nullptr);
      EXPECT_TRUE(Service->Appels.empty());  // the service never ran
      // The size is asserted before the first entry is read, since indexing an empty journal would
      // be undefined. A failure here ends the test, leaving the remaining rows unrun.
      ASSERT_EQ(d.Journal.size(), 1u);
      EXPECT_EQ(d.Journal[0], "Appel refusé : utilisateur UTIL7, service IServiceDroitsEssai, méthode " + methode);
    }
    // Placed after the try block so that it holds for admitted and refused calls alike: one
    // question for each call, no more.
    EXPECT_EQ(d.Questions, std::vector<std::string>{c.question});
  }
}

// Two methods of one service, each asked under its own subject: the one its row names, the service's for
// the others.
TEST_F(DroitsServices, AMethodOfItsOwnSubjectIsAskedUnderIt) {
  const TSujetDeclare sujets[] = {{"Recalculer", TypeDroitQuoi::DQ_MDP}};
  // Declaring the same interface again replaces what SetUp declared; the client already obtained
  // is judged by the new declaration.
  TDroitsServices::Declarer(
      DroitsDeclares("TServiceDroitsEssai", InterfaceDeclaree<IServiceDroitsEssai>(), Sujet, ActionsEssai, sujets));
  TDroitsAppelFaux& d = R.Droits;
  // This single right opens Recalculer, asked under DQ_MDP. GetNombre still asks DE_Voir under the
  // service's subject, which isn't granted, and its question is recorded although it is refused.
  d.Accordes = {{TypeDroitDe::DE_Gerer, TypeDroitQuoi::DQ_MDP}};
  Client->Recalculer(1);
  EXPECT_THROW(Client->GetNombre(), EResultatAnnulation);
  EXPECT_EQ(d.Questions, (std::vector<std::string>{"DE_Gerer DQ_MDP", "DE_Voir DQ_Professeurs_Identite"}));
  EXPECT_EQ(Service->Appels, std::vector<std::string>{"Recalculer"});

  // The service's subject does not open a method of another subject.
  d.Accordes = {{TypeDroitDe::DE_Gerer, Sujet}, {TypeDroitDe::DE_Voir, Sujet}};
  d.Questions.clear();
  EXPECT_THROW(Client->Recalculer(1), EResultatAnnulation);
  EXPECT_EQ(Client->GetNombre(), 3u);
  EXPECT_EQ(d.Questions, (std::vector<std::string>{"DE_Gerer DQ_MDP", "DE_Voir DQ_Professeurs_Identite"}));
  // The journal wasn't cleared, so it also holds the earlier refusal of GetNombre; the last line
  // is the one for Recalculer.
  EXPECT_EQ(d.Journal.back(), "Appel refusé : utilisateur UTIL7, service IServiceDroitsEssai, méthode Recalculer");
}

TEST_F(DroitsServices, CallsBetweenServicesAndTheServersOwnCodeAreNotCheckedAgain) {
  uint32_t repas = 0;
  // The meal is created on the service itself, not through a checked client. Questions isn't
  // cleared afterwards, so the single question expected below also proves that this creation asked
  // none.
  ASSERT_FALSE(S.Service<IServiceInternetRepas>()->Creer(46000.5, "Lundi", true, repas));
  R.Droits.Accordes = {{TypeDroitDe::DE_Supprimer, Sujet}};
  Client->SupprimerRepasImbrique(repas);  // the meals' service is reached directly: its subject is not asked
  EXPECT_EQ(R.Droits.Questions, std::vector<std::string>{"DE_Supprimer DQ_Professeurs_Identite"});
  // The empty meals table proves that the nested deletion really ran, and was not merely left
  // unasked.
  EXPECT_TRUE(S.B->FInternetRepas->NumerosArticles().empty());

  // Outside a request nothing is asked.
  R.Droits.EnRequete = false;
  R.Droits.Questions.clear();
  // With no right left, the same client call would be refused inside a request; its success comes
  // from being outside one.
  R.Droits.Accordes.clear();
  EXPECT_EQ(Client->GetNombre(), 3u);
  EXPECT_TRUE(R.Droits.Questions.empty());
}

TEST_F(DroitsServices, AnUndeclaredServiceIsRefusedToAPeerWithoutQuestion) {
  // The right that would admit GetNombre is granted on purpose, so the refusal can come only from
  // the missing declaration. The journal then shows the interface's identifier in place of its
  // name. TearDown withdraws the declaration a second time, so Retirer has to accept one already
  // gone.
  TDroitsServices::Retirer(IServiceDroitsEssai::IID);
  R.Droits.Accordes = {{TypeDroitDe::DE_Voir, Sujet}};
  EXPECT_THROW(Client->GetNombre(), EResultatAnnulation);
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_TRUE(R.Droits.Questions.empty());
  EXPECT_EQ(R.Droits.Journal, std::vector<std::string>{"Appel refusé : utilisateur UTIL7, service " +
                                                       IServiceDroitsEssai::IID.ToString() + ", méthode GetNombre"});
}

// Binary mode keeps line endings as they are on disk, so the comparison is byte for byte. If the
// file can't be opened the result is an empty string, and the caller's comparison fails instead of
// an exception being thrown.
std::string FichierCommis() {
  std::ifstream fichier(std::string(NV_RACINE_SOURCES) + "/docs/droits-services.md", std::ios::binary);
  std::ostringstream texte;
  texte << fichier.rdbuf();
  return texte.str();
}

TEST(DocumentDroitsServices, TheCommittedDocumentIsTheOneTheDeclarationsWrite) {
  const std::string document = TDroitsServices::DocumentDroits();
  EXPECT_EQ(document, FichierCommis()) << "run the build target droits-services and commit docs/droits-services.md";
  // Equality alone would be satisfied by committing whatever was generated; these searches pin a
  // few subjects and actions that must be in the text.
  EXPECT_NE(document.find("## TServiceInternetRepas (IServiceInternetRepas)\n\nSubject: `DQ_SansDroit`"),
            std::string::npos);
  EXPECT_NE(document.find("| AjouterRelationAlimentAuRepas | DE_Creer |"), std::string::npos);
  // The server component's built-in services are listed with the others.
  EXPECT_NE(document.find("## TServiceBasePubliee (IServiceBasePubliee)\n\nSubject: `DQ_SansDroit`"),
            std::string::npos);
  EXPECT_NE(document.find("## TServiceGestionProxies (IServiceGestionProxies)\n\nSubject: `DQ_SansDroit`"),
            std::string::npos);

  // A subject changed alone changes the document.
  TDroitsServiceDeclares repas = *TDroitsServices::Chercher(IServiceInternetRepas::IID);
  // Kept before the change so that the declaration can be put back. The last comparison checks
  // that changing and restoring an entry leaves the text identical, its order included.
  const TDroitsServiceDeclares garde = repas;
  repas.Sujet = TypeDroitQuoi::DQ_Parametre;
  TDroitsServices::Declarer(repas);
  EXPECT_NE(TDroitsServices::DocumentDroits(), FichierCommis());
  TDroitsServices::Declarer(garde);
  EXPECT_EQ(TDroitsServices::DocumentDroits(), FichierCommis());
}

TEST(DocumentDroitsServices, AMethodWithoutActionMakesTheDocumentFail) {
  TDroitsServiceDeclares essai =
      DroitsDeclares("TServiceSansAction", InterfaceDeclaree<IServiceDroitsEssai>(), Sujet, {});
  // A separate identifier keeps this entry apart from the trial service's own declaration, and is
  // the one used to withdraw it.
  essai.Guid = Guid("{00000000-0000-0000-0000-0000000000CD}");
  TDroitsServices::Declarer(essai);
  // Declaring a method without an action is accepted; it is writing the document that throws. The
  // entry must then be withdrawn, or each later writing would fail too.
  EXPECT_THROW(TDroitsServices::DocumentDroits(), Exception);
  TDroitsServices::Retirer(essai.Guid);
  EXPECT_NO_THROW(TDroitsServices::DocumentDroits());
}

class TServiceDroitsGenreEssai : public TServiceDravon, public virtual IServiceDroitsGenreEssai {
  NV_CLASSE(TServiceDroitsGenreEssai, TServiceDravon)
 public:
  using TServiceDravon::TServiceDravon;
  // A count is enough here, as the interface has a single method.
  void ModifierParGenre(TypeGenreRessource, uint32_t) override { ++Appels; }
  int Appels = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceDroitsGenreEssai>(this, iid, obj) || TServiceDravon::ObtenirInterface(iid, obj);
  }
  void DefinirProxies() override {
    AjouterProxy(IServiceDroitsGenreEssai::IID, ProxyAuto<IServiceDroitsGenreEssai>(), 2);
  }
};

// The subject of a method chosen by its genre parameter: one row per genre, the question asked being the
// subject of the genre sent; a genre past the declared subjects refused without question.
TEST(DroitsServicesParGenre, TheSubjectOfAMethodIsTheOneItsGenreChooses) {
  using Q = TypeDroitQuoi;
  using G = TypeGenreRessource;
  // Indexed by the numeric value of the genre: Salle reads index 4, DQ_Salle. Classe and
  // PartieDivision share DQ_Classe, so the list needs that subject twice to keep later genres in
  // their places.
  const TypeDroitQuoi sujets[] = {Q::DQ_Professeurs_Identite, Q::DQ_Pole, Q::DQ_Classe, Q::DQ_Classe, Q::DQ_Salle};
  const TSujetParGenreDeclare parGenre[] = {{"ModifierParGenre", "AGenre", sujets}};
  // DQ_Parametre is the subject of the service as a whole. No genre in the list has it, so a
  // question falling back on it would show at once.
  TDroitsServices::Declarer(DroitsDeclares("TServiceDroitsGenreEssai", InterfaceDeclaree<IServiceDroitsGenreEssai>(),
                                           Q::DQ_Parametre, {}, {}, parGenre));
  TServicesPartagesEssai s;
  TDroitsAppelEnregistres r;
  auto* service = Creer<TServiceDroitsGenreEssai>(s.Liste.get(), nullptr, static_cast<TBaseXi*>(s.B.operator->()));
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceDroitsGenreEssai> client = test::Client<IServiceDroitsGenreEssai>(*s.Liste, invocateur);
  TDroitsAppelFaux& d = r.Droits;
  struct Cas {
    G genre;
    const char* question;
  };
  // Each genre is sent twice: without rights, to read the question and see the refusal, then with
  // just the right on the subject at its index, to see it pass.
  for (const Cas& c : {Cas{G::Professeur, "DE_Modifier DQ_Professeurs_Identite"}, Cas{G::Groupe, "DE_Modifier DQ_Pole"},
                       Cas{G::Classe, "DE_Modifier DQ_Classe"}, Cas{G::PartieDivision, "DE_Modifier DQ_Classe"},
                       Cas{G::Salle, "DE_Modifier DQ_Salle"}}) {
    SCOPED_TRACE(c.question);
    d.Questions.clear();
    d.Accordes = {};
    EXPECT_THROW(client->ModifierParGenre(c.genre, 1), EResultatAnnulation);
    EXPECT_EQ(d.Questions, std::vector<std::string>{c.question});
    d.Accordes = {{TypeDroitDe::DE_Modifier, sujets[static_cast<size_t>(c.genre)]}};
    // The counter runs on from one genre to the next, so the increase is measured from its value
    // just before the call.
    const int avant = service->Appels;
    EXPECT_NO_THROW(client->ModifierParGenre(c.genre, 1));
    EXPECT_EQ(service->Appels, avant + 1);
  }
  // A genre no subject is declared for is refused, whatever the rights.
  d.Questions.clear();
  d.Accordes = {{TypeDroitDe::DE_Modifier, Q::DQ_Parametre}};
  // The list has five subjects, indexes 0 to 4, so 7 lies past its end. The service's own subject
  // is granted at this point and still doesn't admit the call.
  EXPECT_THROW(client->ModifierParGenre(static_cast<G>(7), 1), EResultatAnnulation);
  EXPECT_TRUE(d.Questions.empty());
  // With no fixture to do it, the withdrawal stands at the end. The checks above are EXPECTs,
  // which let the test go on to this line after a failure; an ASSERT would skip it.
  TDroitsServices::Retirer(IServiceDroitsGenreEssai::IID);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
