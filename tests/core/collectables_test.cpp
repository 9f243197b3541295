// Collectable trees: a collection pass over a tree for each option (which nodes run, with which mode),
// the errors gathered as one error tree and reported, inactive nodes, options spread over the tree,
// children added, the trace of a tree and the text forms of the options.
#include "core/collectables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nv::test_collectables {
namespace {

// A node that records the modes it was asked for and may fail.
class TNoeudTest : public TCustomCollectable {
  NV_CLASSE(TNoeudTest, TCustomCollectable)
 public:
  explicit TNoeudTest(std::string ANom, std::vector<std::string>* AJournal)
      : TCustomCollectable(true, nullptr), Nom(std::move(ANom)), FJournal(AJournal) {}

  // The journal line is written before the inherited call, so a parent appears ahead of its
  // children. What is recorded is the part of the requested mode that the node's own options
  // share: mode [OC_Globale,OC_AvecDestruction] on a node holding only OC_Globale gives
  // "[OC_Globale]".
  void Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur) override {
    // Only a node whose pass runs records it (the inherited rule decides).
    if (GetCollecteActive() && !(AModeCollectable * GetOptionsCollecte()).EstVide())
      FJournal->push_back(Nom + " " + TChaineCollectable::StrOptionsCollecte(AModeCollectable * GetOptionsCollecte()));
    TCustomCollectable::Collecter(AModeCollectable, AErreur);
    // Added after the inherited pass. AjouterSousErreur puts the failure under its own heading, so
    // a failing leaf contributes two messages: "échecs de a", then "a en échec" below it.
    if (!Echec.empty()) AjouterSousErreur(NouvelleErreur(Echec), AErreur, "échecs de " + Nom);
  }

  std::string Nom;
  std::string Echec;  // the error this node answers, when not empty

 private:
  // Shared by the nodes of one tree and not owned by them, so the vector must outlive every node
  // that points to it.
  std::vector<std::string>* FJournal;
};

// racine ── a
//        └─ noeud ── b
struct Arbre {
  // Declared first on purpose: the nodes built below take its address, and members are destroyed
  // in reverse order, so the journal is still there when racine goes.
  std::vector<std::string> journal;
  UniqueObjet<TNoeudTest> racine{Creer<TNoeudTest>("racine", &journal)};
  // Raw pointers kept only to reach the nodes from the tests. Only racine sits in a UniqueObjet;
  // the others are attached to the tree by the constructor.
  TNoeudTest* a = Creer<TNoeudTest>("a", &journal);
  TNoeudTest* noeud = Creer<TNoeudTest>("noeud", &journal);
  TNoeudTest* b = Creer<TNoeudTest>("b", &journal);
  // The order of these calls fixes the order of the visit. The expected journals below list
  // racine, a, noeud, b, so adding noeud before a would break them.
  Arbre() {
    racine->Add(a);
    racine->Add(noeud);
    noeud->Add(b);
  }
};

constexpr TypeOptionsCollecte Toutes{OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage};

}  // namespace

TEST(Collectables, PassageSelonChaqueOption) {
  struct Cas {
    const char* nom;
    TypeOptionsCollecte mode;
    // Applied to noeud alone; racine, a and b keep the options they are created with, which lack
    // OC_AvecDestruction.
    TypeOptionsCollecte optionsNoeud;  // the inner node's own options
    std::vector<std::string> journal;
  } cas[] = {
      {"OC_Globale",
       {OC_Globale},
       {OC_Globale},
       {"racine [OC_Globale]", "a [OC_Globale]", "noeud [OC_Globale]", "b [OC_Globale]"}},
      {"OC_AvecDestruction: no common option", {OC_AvecDestruction}, Toutes, {}},
      {"OC_AvecTrace",
       {OC_AvecTrace},
       {OC_AvecTrace},
       {"racine [OC_AvecTrace]", "a [OC_AvecTrace]", "noeud [OC_AvecTrace]", "b [OC_AvecTrace]"}},
      {"OC_AvecMessage, inner node without it",
       {OC_AvecMessage},
       {OC_Globale},
       {"racine [OC_AvecMessage]", "a [OC_AvecMessage]"}},
      {"every option, restricted on the way down",
       Toutes,
       {OC_Globale, OC_AvecDestruction},
       {"racine [OC_Globale,OC_AvecTrace..OC_AvecMessage]", "a [OC_Globale,OC_AvecTrace..OC_AvecMessage]",
        "noeud [OC_Globale]", "b [OC_Globale]"}},
      {"nothing asked", {}, Toutes, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new tree for each case, so the journal starts empty and no options carry over from the
    // previous case.
    Arbre arbre;
    arbre.noeud->SetOptionsCollecte(c.optionsNoeud);
    IPtr<IErreur> erreur;
    // Each level passes on only what it kept. With Toutes, racine keeps OC_Globale, OC_AvecTrace
    // and OC_AvecMessage; noeud, limited to OC_Globale and OC_AvecDestruction, keeps OC_Globale; b
    // then records OC_Globale alone although its own options also hold the other two. When racine
    // shares nothing with the mode, the descent stops there and the journal stays empty, even if
    // noeud would accept it.
    arbre.racine->Collecter(c.mode, erreur);
    EXPECT_EQ(arbre.journal, c.journal);
    EXPECT_FALSE(erreur);
  }
}

TEST(Collectables, ErreursRassembleesEnUnArbre) {
  Arbre arbre;
  arbre.a->Echec = "a en échec";
  arbre.b->Echec = "b en échec";
  std::vector<std::string> signalees;
  auto signaler = [&](ICollectable* Sender, const IPtr<IErreur>& AErreur) {
    // varies: the collection signals its nodes as any collectable
    signalees.push_back(dynamic_cast<TNoeudTest*>(Sender)->Nom + ": " + AErreur->GetMessage());
  };
  // Only the two nodes that have children get a handler, so the failures of a and b reach
  // signalees through the gathering of their parents, not on their own.
  arbre.racine->SetOnErreurCollecte(signaler);
  arbre.noeud->SetOnErreurCollecte(signaler);

  IPtr<IErreur> erreur;
  arbre.racine->Collecter({OC_Globale}, erreur);
  ASSERT_TRUE(erreur);
  // racine: [ a's error (under a's own heading), noeud's gathering of b ].
  EXPECT_EQ(erreur->GetMessage(), "TCustomCollectable.Collecter");
  std::vector<std::string> messages;
  // Descendants lists each error before the ones it contains, so the flat list shows the nesting:
  // a's heading and detail, then noeud's gathering followed by b's heading and detail.
  for (const IPtr<IResultat>& r : erreur->Descendants()) messages.push_back(r->GetMessage());
  EXPECT_EQ(messages, (std::vector<std::string>{"échecs de a", "a en échec", "TCustomCollectable.Collecter",
                                                "échecs de b", "b en échec"}));
  // The inner gathering is reported first, because noeud finishes its pass while racine's is still
  // running.
  EXPECT_EQ(signalees,
            (std::vector<std::string>{"noeud: TCustomCollectable.Collecter", "racine: TCustomCollectable.Collecter"}));
}

TEST(Collectables, CollecteInactiveEtNotification) {
  Arbre arbre;
  int changements = 0;
  arbre.noeud->SetOnCollecteActiveChange([&](ICollectable* Sender) {
    // The node is converted to ICollectable* first, so that both sides of the comparison are
    // pointers to the same interface.
    EXPECT_EQ(Sender, static_cast<ICollectable*>(arbre.noeud));
    ++changements;
  });
  // Nodes start active, so this assignment leaves the state as it was and must not notify.
  arbre.noeud->SetCollecteActive(true);
  EXPECT_EQ(changements, 0) << "no change, no call";
  arbre.noeud->SetCollecteActive(false);
  EXPECT_EQ(changements, 1);
  IPtr<IErreur> erreur;
  arbre.racine->Collecter({OC_Globale}, erreur);
  // Switching noeud off removes its whole branch from the pass: b is still active itself but is
  // not reached.
  EXPECT_EQ(arbre.journal, (std::vector<std::string>{"racine [OC_Globale]", "a [OC_Globale]"}));
}

TEST(Collectables, OptionsSurToutLArbreEtAjouts) {
  Arbre arbre;
  const TypeOptionsCollecte defaut{OC_Globale, OC_AvecTrace, OC_AvecMessage};
  EXPECT_EQ(arbre.b->GetOptionsCollecte(), defaut);
  arbre.racine->ActiverOptionsCollecte({OC_AvecDestruction});
  // Activation adds to what each node already has, on every level: the three default options plus
  // OC_AvecDestruction make Toutes.
  for (TNoeudTest* n : {arbre.racine.get(), arbre.a, arbre.noeud, arbre.b}) EXPECT_EQ(n->GetOptionsCollecte(), Toutes);
  // Started from noeud, the change goes downwards only. Toutes less the two options leaves
  // OC_AvecTrace and OC_AvecMessage on b, while racine keeps all four.
  arbre.noeud->DesactiverOptionsCollecte({OC_Globale, OC_AvecDestruction});
  EXPECT_EQ(arbre.racine->GetOptionsCollecte(), Toutes);
  EXPECT_EQ(arbre.b->GetOptionsCollecte(), (TypeOptionsCollecte{OC_AvecTrace, OC_AvecMessage}));

  EXPECT_EQ(arbre.racine->Add(nullptr), -1);
  // Counts direct children only, a and noeud; b belongs to noeud, and the refused null added
  // nothing. The next Add therefore answers index 2.
  EXPECT_EQ(arbre.racine->Count(), 2);
  EXPECT_EQ(arbre.racine->Add(Creer<TNoeudTest>("c", &arbre.journal)), 2);

  EXPECT_TRUE(TCustomCollectable::IsCollectable(arbre.a));
  UniqueObjet<TObject> simple(Creer<TObject>());
  EXPECT_FALSE(TCustomCollectable::IsCollectable(simple.get()));
  IPtr<IErreur> erreur;
  // An object that is not collectable is passed over without an error. The journal checked below
  // holds only the entry from the call on a.
  TCustomCollectable::CollectInstance(simple.get(), Toutes, erreur);  // nothing
  TCustomCollectable::CollectInstance(arbre.a, {OC_AvecMessage}, erreur);
  EXPECT_EQ(arbre.journal, (std::vector<std::string>{"a [OC_AvecMessage]"}));

  EXPECT_TRUE(Supports<ICollectable>(static_cast<IInterface*>(arbre.a)));
  EXPECT_TRUE(Supports<ITracable>(static_cast<IInterface*>(arbre.a)));
}

TEST(Collectables, Trace) {
  Arbre arbre;
  arbre.noeud->Extract(arbre.b);
  // Extract detaches b without destroying it, so the test takes over its ownership here.
  UniqueObjet<TNoeudTest> b(arbre.b);
  arbre.a->SetCollecteActive(false);
  arbre.noeud->SetTraceActive(false);

  TCustomTraceur traceur;
  // One call yields two results: the text written to the tracer's stream and the text returned.
  // They cover the same nodes with the same indentation but order the two attributes differently,
  // hence the two separate expectations.
  const std::string texte = arbre.racine->Tracer(true, &traceur);
  // varies: the tracer's stream is a memory or a file stream
  auto* flux = dynamic_cast<TMemoryStream*>(traceur.Stream());
  ASSERT_NE(flux, nullptr);
  // Written: Options then CollecteActive; answered: CollecteActive first. The node whose trace is
  // off writes nothing.
  EXPECT_EQ(flux->Contenu(),
            "TNoeudTest\r\n"
            "  Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]\r\n"
            "  CollecteActive = True\r\n"
            "  TNoeudTest\r\n"
            "    Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]\r\n"
            "    CollecteActive = False\r\n");
  EXPECT_EQ(texte,
            "TNoeudTest\r\n"
            "  CollecteActive = True\r\n"
            "  Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]\r\n"
            "  TNoeudTest\r\n"
            "    CollecteActive = False\r\n"
            "    Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]\r\n");
  // The indentation raised for the child node has been taken back, so the tracer can be used again
  // from the left margin.
  EXPECT_EQ(traceur.Indentation(), 0);
  EXPECT_EQ(arbre.noeud->Tracer(true, &traceur), "");
  EXPECT_EQ(arbre.noeud->TracerAttributs(&traceur), "");
  EXPECT_EQ(arbre.racine->TraceDebug(), "");
}

TEST(Collectables, TexteDesOptions) {
  struct Cas {
    TypeOptionsCollecte options;
    const char* texte;
  } cas[] = {
      {{}, "[]"},
      {{OC_Globale, OC_AvecTrace, OC_AvecMessage}, "[OC_Globale,OC_AvecTrace..OC_AvecMessage]"},
      {{OC_AvecDestruction}, "[OC_AvecDestruction]"},
      {Toutes, "[OC_Globale..OC_AvecMessage]"},
      {{OC_Globale, OC_AvecDestruction}, "[OC_Globale..OC_AvecDestruction]"},
      {{OC_Globale, OC_AvecTrace}, "[OC_Globale,OC_AvecTrace]"},
      {{OC_Globale, OC_AvecMessage}, "[OC_Globale,OC_AvecMessage]"},
      {{OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage}, "[OC_AvecDestruction..OC_AvecMessage]"},
  };
  // Neighbouring options are joined by "..", even when there are just two, and a gap gives a
  // comma. OC_Globale with OC_AvecDestruction is a range, whereas OC_Globale with OC_AvecTrace
  // skips one option and is written as a list.
  for (const Cas& c : cas) EXPECT_EQ(TChaineCollectable::StrOptionsCollecte(c.options), c.texte);
  EXPECT_EQ(TChaineCollectable::StrOptionCollecte(OC_AvecTrace), "OC_AvecTrace");
  EXPECT_EQ(TChaineCollectable::StrOptionCollecte(static_cast<TypeOptionCollecte>(9)), "Inconnu");
}

}  // namespace nv::test_collectables
