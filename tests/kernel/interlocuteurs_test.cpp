// Interlocutors over the in-memory loopback transport: an order with three parameters travels in
// request form, runs on the other side and its reply fills parameter 0; remote exceptions come back
// with their class; a re-entrant synchronous send is refused; asynchronous sends; a closed link; the
// addressing of each interlocutor; the process-wide slots and the choice of the default and active
// interlocutors; and the doubles of the server's main window and of a service invocation.
#include "kernel/interlocuteurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/octets.h"
#include "kernel/objets_reseau.h"
#include "kernel/support/bouclage_reseau.h"
#include "kernel/support/ordres_fixtures.h"

namespace nv::test_interlocuteurs {
namespace {

using namespace ::nv::test;

// A server link over a loopback: the interlocutor a client program sends its orders to.
class TInterlocuteurServeurTest : public TInterlocuteurReseau {
  NV_CLASSE(TInterlocuteurServeurTest, TInterlocuteurReseau)
 public:
  explicit TInterlocuteurServeurTest(IPtr<ICommuniquantReseau> ALien)
      : TInterlocuteurReseau(TComportementSynchrone::ClasseComportement(), std::move(ALien)) {}
  ~TInterlocuteurServeurTest() override { ++Destructions; }
  TypeInfosEchange ConstruireInfosEchange() override { return {9, GE_Unique}; }
  static inline int Destructions = 0;
};

// A network object reached by its GUID, as the service-proxy lists are.
class TServiceTest : public TObjetReseau {
  NV_SERIALIZABLE(TServiceTest, TObjetReseau)
 public:
  explicit TServiceTest(bool ADetacher) : TObjetReseau(ADetacher) {}
  int Invocations = 0;
};

// The service-invocation order: finds its target by the GUID it carries and invokes it there.
class TOrdreInvocationTest : public TOrdreReseau {
  NV_ORDRE_RESEAU(TOrdreInvocationTest, TOrdreReseau, (1, Cible, String))
 public:
  explicit TOrdreInvocationTest(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}
  void TraiterOrdre(IPtr<IResultat>& AResultat) override {
    auto guid = TGUID::Parse(GetCible());
    TObject* objet = guid ? TGestionnaireIdentificationReseau::AccederObjetReseau(*guid) : nullptr;
    // varies: the order names a published object by its identifier, of any class
    auto* service = dynamic_cast<TServiceTest*>(objet);
    if (!service) {
      AResultat = IPtr<IResultat>(NouvelleErreur("service introuvable"));
      return;
    }
    ++service->Invocations;
    AResultat = IPtr<IResultat>(Creer<TResultatTexte>("invoqué"));
  }
};

class Interlocuteurs : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesOrdresTest();
    TOrdreInvocationTest::DeclarerMetaInfoClasse();
    TOrdreTrois::Executions = 0;
    TOrdreTrois::ReponsesAsynchrones = 0;
    lien = IPtr<TCommuniquantBouclage>(Creer<TCommuniquantBouclage>());
    serveur =
        UniqueObjet<TInterlocuteurServeurTest>(Creer<TInterlocuteurServeurTest>(IPtr<ICommuniquantReseau>(lien.get())));
  }
  void TearDown() override {
    TOrdreReentrant::Cible = nullptr;
    TGestionnaireInterlocuteurs::Finaliser();
  }

  IPtr<TCommuniquantBouclage> lien;
  UniqueObjet<TInterlocuteurServeurTest> serveur;
};

}  // namespace

TEST_F(Interlocuteurs, AThreeParameterOrderTravelsRunsOnTheOtherSideAndItsReplyFillsParameterZero) {
  auto ordre = OrdreTrois(5, "abc", serveur.get());
  const TOrdreReseau* recu = nullptr;
  std::string vuDeLautreCote;
  lien->SurOrdreRecu = [&](TOrdreReseau& o) {
    recu = &o;
    // varies: the link receives orders of every class
    auto& trois = dynamic_cast<TOrdreTrois&>(o);
    vuDeLautreCote = trois.GetTexte() + "/" + std::to_string(trois.GetNombre()) + "/" +
                     std::to_string(o.IdentConnexion()) + "/" + o.Interlocuteur()->ClassName();
  };
  IPtr<IResultat> resultat = ordre->Executer();

  ASSERT_EQ(lien->Echanges.size(), 1u);
  const TEchangeBouclage& echange = lien->Echanges[0];
  EXPECT_TRUE(echange.Synchrone);
  EXPECT_EQ(echange.Infos.IdentConnexion, 9);
  EXPECT_EQ(echange.Infos.Genre, GE_Unique);
  EXPECT_EQ(echange.Requete, RequeteTrois(true, 5, "abc"));
  EXPECT_EQ(echange.Reponse, ReponseTrois("abc 5"));

  EXPECT_NE(recu, ordre.get());
  EXPECT_EQ(vuDeLautreCote, "abc/5/9/TInterlocuteurLocal");
  EXPECT_EQ(TOrdreTrois::Executions, 1);
  // varies: the order's result is of the class its execution made
  auto* texte = dynamic_cast<TResultatTexte*>(resultat.get());
  ASSERT_NE(texte, nullptr);
  EXPECT_EQ(texte->Texte(), "abc 5");
  EXPECT_EQ(ordre->GetValeurParametreResultat(0), resultat);
  EXPECT_FALSE(ordre->ReponseAttendue());
}

TEST_F(Interlocuteurs, AnExceptionRaisedOnTheOtherSideComesBackWithItsClass) {
  // The serialisable exception with a result keeps its class, message and result.
  auto ordre = OrdreTrois(1, TexteAbandon, serveur.get());
  try {
    ordre->Executer();
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionAbandonUtilisateur& e) {
    EXPECT_EQ(e.Message(), "refusé par le serveur");
    ASSERT_TRUE(e.GetResultat());
    EXPECT_TRUE(e.GetResultat()->GetEstUneErreur());
  }
  EXPECT_EQ(lien->DerniereExceptionDistante, "EExceptionAbandonUtilisateur: refusé par le serveur");

  struct Cas {
    const char* Texte;
    const char* Classe;
    const char* Message;
  };
  const std::vector<Cas> cas = {
      {TexteSimple, "EExceptionSerialisable", "échec simple"},
      // An exception that cannot travel comes back as a serialisable one with its message.
      {TexteNonSerialisable, "EExceptionSerialisable", "Argument hors limites"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    auto autre = OrdreTrois(1, c.Texte, serveur.get());
    try {
      autre->Executer();
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionSerialisable& e) {
      EXPECT_STREQ(e.NomClasse(), c.Classe);
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_FALSE(autre->ReponseAttendue());
  }
}

TEST_F(Interlocuteurs, ASynchronousSendFromInsideAWaitingOneIsRefused) {
  TOrdreReentrant::Cible = serveur.get();
  UniqueObjet<TOrdreReentrant> ordre(Creer<TOrdreReentrant>(serveur.get()));
  IPtr<IResultat> resultat = ordre->Executer();
  // The inner send was refused on the other side; its error came back as the outer result.
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->GetEstUneErreur());
  EXPECT_EQ(resultat->GetMessage(), "EnvoyerOrdreReseauSynchrone : réentrance");
  EXPECT_EQ(lien->Echanges.size(), 1u);
  EXPECT_EQ(TOrdreTrois::Executions, 0);

  // Once the wait is over the link sends again.
  auto suivant = OrdreTrois(2, "ensuite", serveur.get());
  IPtr<IResultat> r = suivant->Executer();
  ASSERT_TRUE(r);
  // varies: the order's result is of the class its execution made
  EXPECT_EQ(dynamic_cast<TResultatTexte*>(r.get())->Texte(), "ensuite 2");
}

TEST_F(Interlocuteurs, WithoutReplyBytesASynchronousSendAnswersAnError) {
  lien->PerdreReponses = true;
  auto ordre = OrdreTrois(5, "abc", serveur.get());
  IPtr<IResultat> r = ordre->Executer();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), "TNvClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL");
}

TEST_F(Interlocuteurs, AsynchronousSends) {
  auto sansReponse = OrdreTrois(3, "a", serveur.get());
  sansReponse->SetAvecReponse(false);
  EXPECT_FALSE(sansReponse->Executer(TComportementAsynchrone::ClasseComportement()));
  ASSERT_EQ(lien->Echanges.size(), 1u);
  EXPECT_FALSE(lien->Echanges[0].Synchrone);
  EXPECT_EQ(lien->Echanges[0].Requete, RequeteTrois(false, 3, "a"));
  EXPECT_TRUE(lien->Echanges[0].Reponse.empty());
  EXPECT_EQ(TOrdreTrois::ReponsesAsynchrones, 0);

  // With a reply wished, the reply fills parameter 0 and the order's asynchronous treatment runs.
  auto avecReponse = OrdreTrois(4, "b", serveur.get());
  EXPECT_FALSE(avecReponse->Executer(TComportementAsynchrone::ClasseComportement()));
  EXPECT_EQ(TOrdreTrois::ReponsesAsynchrones, 1);
  // varies: the order's result is of the class its execution made
  auto* texte = dynamic_cast<TResultatTexte*>(avecReponse->GetValeurParametreResultat(0).get());
  ASSERT_NE(texte, nullptr);
  EXPECT_EQ(texte->Texte(), "b 4");
  EXPECT_EQ(TOrdreTrois::Executions, 2);
}

TEST_F(Interlocuteurs, NothingIsSentOnAClosedLink) {
  lien->Actif = false;
  for (TypeClasseComportementCS comportement :
       {TComportementSynchrone::ClasseComportement(), TComportementAsynchrone::ClasseComportement()}) {
    SCOPED_TRACE(comportement->ClassName());
    auto ordre = OrdreTrois(5, "abc", serveur.get());
    IPtr<IResultat> r = ordre->Executer(comportement);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetMessage(), "Tentative d'envoi sur connexion close");
  }
  EXPECT_TRUE(lien->Echanges.empty());
  EXPECT_FALSE(serveur->Actif());
}

TEST_F(Interlocuteurs, EachClientInterlocutorAddressesItsRecipientsAsynchronously) {
  IPtr<ICommuniquantReseau> transport(lien.get());
  UniqueObjet<TInterlocuteurClientsLogues> logues(Creer<TInterlocuteurClientsLogues>(transport));
  UniqueObjet<TInterlocuteurClientsConnectes> connectes(Creer<TInterlocuteurClientsConnectes>(transport));
  UniqueObjet<TInterlocuteurClientUnique> unique(Creer<TInterlocuteurClientUnique>(transport, 17));
  struct Cas {
    TInterlocuteurReseau* Interlocuteur;
    int32_t Ident;
    TypeGenreEchange Genre;
  };
  const std::vector<Cas> cas = {
      {logues.get(), 0, GE_TousLogues}, {connectes.get(), 0, GE_TousConnectes}, {unique.get(), 17, GE_Unique}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Interlocuteur->ClassName());
    EXPECT_EQ(c.Interlocuteur->Comportement(), TComportementAsynchrone::ClasseComportement());
    const TypeInfosEchange infos = c.Interlocuteur->ConstruireInfosEchange();
    EXPECT_EQ(infos.IdentConnexion, c.Ident);
    EXPECT_EQ(infos.Genre, c.Genre);
    auto ordre = OrdreTrois(1, "n", c.Interlocuteur);
    ordre->SetAvecReponse(false);
    EXPECT_FALSE(ordre->Executer());
    EXPECT_EQ(lien->Echanges.back().Infos.Genre, c.Genre);
    EXPECT_FALSE(lien->Echanges.back().Synchrone);
  }
  EXPECT_EQ(sizeof(TypeInfosEchange), 5u);
}

TEST_F(Interlocuteurs, SlotsOwnTheirInterlocutors) {
  TInterlocuteurLocal* local = TGestionnaireInterlocuteurs::InterlocuteurLocalCourant();
  EXPECT_EQ(TGestionnaireInterlocuteurs::InterlocuteurLocalCourant(), local);
  EXPECT_EQ(local->Comportement(), TComportementLocal::ClasseComportement());

  // The main window of the server fills slots 2 and 3 at its creation and empties them at its end.
  IPtr<ICommuniquantReseau> transport(lien.get());
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(Creer<TInterlocuteurClientsLogues>(transport));
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(Creer<TInterlocuteurClientsConnectes>(transport));
  auto notification = OrdreTrois(1, "à tous", TGestionnaireInterlocuteurs::GetInterlocuteurClientsLogues());
  notification->SetAvecReponse(false);
  notification->Executer();
  ASSERT_EQ(lien->Echanges.size(), 1u);
  EXPECT_EQ(lien->Echanges[0].Infos.Genre, GE_TousLogues);
  notification.reset();
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(nullptr);
  EXPECT_EQ(TGestionnaireInterlocuteurs::GetInterlocuteurClientsLogues(), nullptr);
  EXPECT_EQ(TGestionnaireInterlocuteurs::GetInterlocuteurClientsConnectes(), nullptr);

  // A setter frees the previous interlocutor; setting the one held changes nothing.
  TInterlocuteurServeurTest::Destructions = 0;
  auto* premier = Creer<TInterlocuteurServeurTest>(transport);
  TGestionnaireInterlocuteurs::SetInterlocuteurServeur(premier);
  TGestionnaireInterlocuteurs::SetInterlocuteurServeur(premier);
  EXPECT_EQ(TInterlocuteurServeurTest::Destructions, 0);
  TGestionnaireInterlocuteurs::SetInterlocuteurServeur(Creer<TInterlocuteurServeurTest>(transport));
  EXPECT_EQ(TInterlocuteurServeurTest::Destructions, 1);
  TGestionnaireInterlocuteurs::Finaliser();
  EXPECT_EQ(TInterlocuteurServeurTest::Destructions, 2);
  EXPECT_EQ(TGestionnaireInterlocuteurs::GetInterlocuteurServeur(), nullptr);
  EXPECT_NE(TGestionnaireInterlocuteurs::InterlocuteurLocalCourant(), nullptr);
}

TEST_F(Interlocuteurs, DefaultAndActiveInterlocutors) {
  IPtr<TCommuniquantBouclage> lien2(Creer<TCommuniquantBouclage>());
  struct Cas {
    const char* Nom;
    bool Serveur, Secondaire;
    bool ServeurExclusif, SecondaireActif;
    int ParDefaut, Actif;  // 0 local, 4 slot 4, 5 slot 5
  };
  const std::vector<Cas> cas = {
      {"no server link", false, false, false, true, 0, 0},
      {"server link", true, false, false, true, 4, 4},
      {"server link in exclusive mode", true, false, true, true, 0, 4},
      {"second link alone", false, true, false, true, 0, 5},
      {"both, second active", true, true, false, true, 4, 5},
      {"both, second inactive", true, true, false, false, 4, 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TGestionnaireInterlocuteurs::Finaliser();
    lien->ModeExclusif = c.ServeurExclusif;
    lien2->Actif = c.SecondaireActif;
    TInterlocuteurReseau* s4 =
        c.Serveur ? Creer<TInterlocuteurServeurTest>(IPtr<ICommuniquantReseau>(lien.get())) : nullptr;
    TInterlocuteurReseau* s5 =
        c.Secondaire ? Creer<TInterlocuteurServeurTest>(IPtr<ICommuniquantReseau>(lien2.get())) : nullptr;
    TGestionnaireInterlocuteurs::SetInterlocuteurServeur(s4);
    TGestionnaireInterlocuteurs::SetInterlocuteurServeurSecondaire(s5);
    auto attendu = [&](int n) -> TInterlocuteur* {
      if (n == 4) return s4;
      if (n == 5) return s5;
      return TGestionnaireInterlocuteurs::InterlocuteurLocalCourant();
    };
    EXPECT_EQ(TGestionnaireInterlocuteurs::InterlocuteurParDefaut(), attendu(c.ParDefaut));
    EXPECT_EQ(TGestionnaireInterlocuteurs::InterlocuteurActif(), attendu(c.Actif));
    // A new order without interlocutor takes the default one.
    EXPECT_EQ(OrdreTrois(0, "")->Interlocuteur(), attendu(c.ParDefaut));
  }
}

TEST_F(Interlocuteurs, AServiceInvocationReachesItsTargetByGuidOnTheOtherSide) {
  UniqueObjet<TServiceTest> service(Creer<TServiceTest>(false));
  UniqueObjet<TOrdreInvocationTest> ordre(Creer<TOrdreInvocationTest>(serveur.get()));
  ordre->SetCible(service->IdentifiantReseau().ToString());
  IPtr<IResultat> r = ordre->Executer();
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_EQ(service->Invocations, 1);
  ordre->SetCible(TGUID{}.ToString());
  r = ordre->Executer();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), "service introuvable");
}

}  // namespace nv::test_interlocuteurs

NV_SERIALISABLE(nv::test_interlocuteurs::TServiceTest)
NV_SERIALISABLE(nv::test_interlocuteurs::TOrdreInvocationTest)
