// Network orders: the request and reply forms byte for byte, reading an order back, execution through
// the behaviours (ReponseAttendue kept and restored, errors of the behaviours), typed parameters, and
// outside input: only order classes are instantiated, parameter values an order cannot hold are
// refused and freed, counts are checked before allocating, and every truncation fails cleanly.
#include "kernel/ordres_reseau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/comportements_reseau.h"
#include "kernel/interlocuteurs.h"
#include "kernel/ordre_declencher_exception.h"
#include "kernel/support/ordres_fixtures.h"

namespace nv::test_ordres {
namespace {

using namespace ::nv::test;

UniqueObjet<TOrdreReseau> Lire(const std::string& octets) {
  TStringStream flux(octets);
  return LireOrdreReseau(FormatterSur(flux).get(), TFSModeRequete::ClasseFormat());
}

class OrdresReseau : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesOrdresTest();
    TOrdreTrois::Executions = 0;
    TSentinelle::Constructions = 0;
  }
};

}  // namespace

TEST_F(OrdresReseau, RequestAndReplyFormsByteForByte) {
  auto ordre = OrdreTrois(5, "abc");
  EXPECT_EQ(EcrireObjet(ordre.get(), TFSModeRequete::ClasseFormat()), RequeteTrois(false, 5, "abc"));
  // Before it ran, parameter 0 is nil: the reply carries "NIL" as its value.
  EXPECT_EQ(EcrireObjet(ordre.get(), TFSModeReponse::ClasseFormat()),
            Compte("TORDRETROIS") + ParametreComplet("ResultatTraiter", Compte("NIL")));
  ordre->TraiterLocalement();
  EXPECT_EQ(EcrireObjet(ordre.get(), TFSModeReponse::ClasseFormat()), ReponseTrois("abc 5"));
  // The request never carries parameter 0, even once it is filled.
  EXPECT_EQ(EcrireObjet(ordre.get(), TFSModeRequete::ClasseFormat()), RequeteTrois(false, 5, "abc"));
}

TEST_F(OrdresReseau, ARequestReadBackIsANewOrderOfTheSameClassWithTheSameValues) {
  const std::string requete = RequeteTrois(true, 42, "xyz");
  UniqueObjet<TOrdreReseau> lu = Lire(requete);
  // varies: read back from bytes, the object is of the class they name
  auto* ordre = dynamic_cast<TOrdreTrois*>(lu.get());
  ASSERT_NE(ordre, nullptr);
  EXPECT_TRUE(ordre->ReponseAttendue());
  EXPECT_EQ(ordre->GetNombre(), 42u);
  EXPECT_EQ(ordre->GetTexte(), "xyz");
  EXPECT_EQ(ordre->Interlocuteur(), TGestionnaireInterlocuteurs::InterlocuteurLocalCourant());
  EXPECT_TRUE(ordre->EstTemporaire());
  for (TCustomParametre* p : ordre->Parametres()) EXPECT_FALSE(p->EstTemporaire()) << p->Nom();
  EXPECT_EQ(EcrireObjet(ordre, TFSModeRequete::ClasseFormat()), requete);
}

TEST_F(OrdresReseau, AReplyReadIntoTheOrderFillsParameterZero) {
  auto ordre = OrdreTrois(5, "abc");
  TStringStream flux(ReponseTrois("abc 5"));
  IPtr<IResultat> resultat = LireReponseOrdreReseau(FormatterSur(flux).get(), *ordre);
  // varies: read back from bytes, the object is of the class they name
  auto* texte = dynamic_cast<TResultatTexte*>(resultat.get());
  ASSERT_NE(texte, nullptr);
  EXPECT_EQ(texte->Texte(), "abc 5");
  EXPECT_EQ(ordre->GetValeurParametreResultat(0), resultat);
  EXPECT_EQ(flux.Position(), flux.Size());
}

TEST_F(OrdresReseau, ExecuterTowardTheLocalInterlocutor) {
  TInterlocuteur* local = TGestionnaireInterlocuteurs::InterlocuteurLocalCourant();
  struct Cas {
    const char* Nom;
    TypeClasseComportementCS Comportement;
    bool AvecReponse;
    bool ReponseAttenduePendant;
  };
  const std::vector<Cas> cas = {
      {"default behaviour (local)", nullptr, true, true},
      {"local, no reply wished", TComportementLocal::ClasseComportement(), false, false},
      {"synchronous, no reply wished", TComportementSynchrone::ClasseComportement(), false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto ordre = OrdreTrois(7, "ici", local);
    ordre->SetAvecReponse(c.AvecReponse);
    TOrdreTrois::ReponseAttenduePendantTraitement = !c.ReponseAttenduePendant;
    IPtr<IResultat> resultat = ordre->Executer(c.Comportement);
    ASSERT_TRUE(resultat);
    // varies: the order's result is of the class its execution made
    EXPECT_EQ(dynamic_cast<TResultatTexte*>(resultat.get())->Texte(), "ici 7");
    EXPECT_EQ(ordre->GetValeurParametreResultat(0), resultat);
    EXPECT_EQ(TOrdreTrois::ReponseAttenduePendantTraitement, c.ReponseAttenduePendant);
    EXPECT_FALSE(ordre->ReponseAttendue());
  }
}

TEST_F(OrdresReseau, ExecuterAnswersTheErrorsOfTheBehaviours) {
  auto ordre = OrdreTrois(1, "x", TGestionnaireInterlocuteurs::InterlocuteurLocalCourant());
  IPtr<IResultat> r = ordre->Executer(TComportementAsynchrone::ClasseComportement());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(
      r->GetMessage(),
      "Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe TInterlocuteurLocal");
  EXPECT_EQ(TOrdreTrois::Executions, 0);

  TObject pasUnOrdre;
  r = TComportementLocal::ClasseComportement()->Traiter(&pasUnOrdre, nullptr, 0);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), "L'objet de classe TObject n'est pas un TOrdreReseau");

  // No interlocutor: nothing runs and nothing is answered.
  ordre->SetInterlocuteur(nullptr);
  EXPECT_FALSE(ordre->Executer());
  EXPECT_FALSE(ordre->Executer(TComportementSynchrone::ClasseComportement()));
  EXPECT_EQ(TOrdreTrois::Executions, 0);
}

TEST_F(OrdresReseau, AnExceptionOfTheBodyPassesThroughExecuterAfterReponseAttendueIsRestored) {
  auto ordre = OrdreTrois(1, TexteSimple);
  ordre->SetAvecReponse(false);
  EXPECT_THROW(ordre->Executer(TComportementSynchrone::ClasseComportement()), EExceptionSerialisable);
  EXPECT_TRUE(TOrdreTrois::ReponseAttenduePendantTraitement);
  EXPECT_FALSE(ordre->ReponseAttendue());
}

TEST_F(OrdresReseau, ANewOrderIsTemporaryWishesAReplyAndHasAnEmptyResult) {
  auto ordre = OrdreTrois(0, "");
  EXPECT_TRUE(ordre->EstTemporaire());
  EXPECT_TRUE(ordre->AvecReponse());
  EXPECT_FALSE(ordre->ReponseAttendue());
  EXPECT_FALSE(ordre->GetValeurParametreResultat(0));
  EXPECT_EQ(ordre->Interlocuteur(), TGestionnaireInterlocuteurs::InterlocuteurParDefaut());
  EXPECT_FALSE(ordre->TraiterReponseAsynchrone());
}

TEST_F(OrdresReseau, TypedParametersCheckTheClassOfTheirValue) {
  auto ordre = OrdreTrois(0, "");
  ordre->SetValeurParametreResultat(0, IPtr<IResultat>(Creer<TResultat>(true)));
  EXPECT_THROW(ordre->GetValeurParametreErreur(0), EIntfCastError);
  ordre->SetValeurParametreErreur(0, NouvelleErreur("e"));
  EXPECT_EQ(ordre->GetValeurParametreErreur(0)->GetMessage(), "e");
  // Slot 1 is a Cardinal: the object accessors refuse it.
  EXPECT_THROW(ordre->GetValeurParametreArrayOfNumero(1), EInvalidCast);
  EXPECT_THROW(ordre->GetValeurParametreExceptionSerialisable(2), EInvalidCast);
}

// The names a peer may put where an order is expected: none of them creates anything.
TEST_F(OrdresReseau, OnlyClassesRegisteredAsOrdersAreInstantiated) {
  struct Cas {
    std::string Nom;
    std::string Message;
  };
  const std::vector<Cas> cas = {
      {"TSENTINELLE", "Un objet de classe TSENTINELLE a été lu à la place d'un ordre réseau"},
      {"TARRAYOFNUMERO", "Un objet de classe TARRAYOFNUMERO a été lu à la place d'un ordre réseau"},
      {"TERREUR", "Un objet de classe TERREUR a été lu à la place d'un ordre réseau"},
      {"TORDRERESEAU", "Un objet de classe TORDRERESEAU a été lu à la place d'un ordre réseau"},
      {"NIL", "Un objet de classe NIL a été lu à la place d'un ordre réseau"},
      {"CARDINAL", "Un objet de classe CARDINAL a été lu à la place d'un ordre réseau"},
      {"INCONNU", "Les méta-informations de nom \"INCONNU\" sont incomplètes ou manquantes."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // What follows the name would be a valid content for a sentinel (its temporary flag).
    AttendreErreur<EFormatterError>([&] { Lire(Compte(c.Nom) + H("00")); }, c.Message);
  }
  EXPECT_EQ(TSentinelle::Constructions, 0);
  EXPECT_EQ(TOrdreTrois::Executions, 0);
}

TEST_F(OrdresReseau, AnExceptionOrderIsRunWhenItComesInPlaceOfTheReply) {
  auto ordre = OrdreTrois(5, "abc");
  const EExceptionAbandonUtilisateur exception(IPtr<IResultat>(NouvelleErreur("refusé")));
  UniqueObjet<TOrdreDeclencherException> porteur(Creer<TOrdreDeclencherException>(exception, nullptr));
  TStringStream flux(EcrireObjet(porteur.get(), TFSModeReponse::ClasseFormat()));
  try {
    LireReponseOrdreReseau(FormatterSur(flux).get(), *ordre);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionAbandonUtilisateur& e) {
    EXPECT_EQ(e.Message(), "refusé");
  }
  // A reply under the name of a class that is no order is refused like a request.
  TStringStream autre(Compte("TSENTINELLE") + H("00"));
  AttendreErreur<EFormatterError>([&] { LireReponseOrdreReseau(FormatterSur(autre).get(), *ordre); },
                                  "Un objet de classe TSENTINELLE a été lu à la place d'un ordre réseau");
  EXPECT_EQ(TSentinelle::Constructions, 0);
}

// Parameter 0 read from a reply must be a result; an interface can only hold a counted object.
TEST_F(OrdresReseau, ValuesAnOrderCannotHoldAreFreedAndRefused) {
  struct Cas {
    const char* Nom;
    std::string Valeur;
    const char* Classe;
  };
  const std::vector<Cas> cas = {
      {"owned object that is no result", Compte("TSENTINELLE") + H("00"), "TSentinelle"},
      {"temporary owned object", Compte("TSENTINELLE") + H("01"), "TSentinelle"},
      {"exception (counts no references)", Compte("EEXCEPTIONSERIALISABLE") + Compte("x"), "EExceptionSerialisable"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto ordre = OrdreTrois(5, "abc");
    TStringStream flux(Compte("TORDRETROIS") + ParametreComplet("ResultatTraiter", c.Valeur));
    AttendreErreur<EFormatterError>(
        [&] { LireReponseOrdreReseau(FormatterSur(flux).get(), *ordre); },
        std::string(
            "Le paramètre ResultatTraiter de l'ordre réseau TOrdreTrois ne peut pas tenir un objet de classe ") +
            c.Classe);
    // The value read was freed (the leak checker of the sanitised build would say otherwise).
    EXPECT_FALSE(ordre->GetValeurParametreResultat(0));
  }
  EXPECT_EQ(TSentinelle::Constructions, 2);
}

// A count that the rest of the stream cannot hold fails before anything is allocated for it.
TEST_F(OrdresReseau, CountsReadFromARequestAreCheckedAgainstTheBytesLeft) {
  // A result with 2^31 - 1 children in a reply, and an error message claiming 2 GB.
  const std::vector<std::pair<const char*, std::string>> cas = {
      {"children of a result", Compte("TRESULTAT") + H("00 FFFFFF7F")},
      {"length of a message", Compte("TERREUR") + H("00 00000000 FFFFFF7F") + "abc"},
  };
  for (const auto& [nom, valeur] : cas) {
    SCOPED_TRACE(nom);
    auto ordre = OrdreTrois(5, "abc");
    TStringStream flux(Compte("TORDRETROIS") + ParametreComplet("ResultatTraiter", valeur));
    EXPECT_THROW(LireReponseOrdreReseau(FormatterSur(flux).get(), *ordre), EReadError);
  }
  // The length of the text of a request.
  EXPECT_THROW(Lire(Compte("TORDRETROIS") + H("01") + ParametreComplet("Nombre", H("05000000")) +
                    ParametreComplet("Texte", H("FFFFFF7F") + "abc")),
               EReadError);
}

// A formatter created without exceptions would answer -1 to every read of a truncated stream and let
// a corrupt count of result children go round 2^31 times: the readers raise while they read.
TEST_F(OrdresReseau, TheReadersRaiseTheStreamErrorsWhateverTheFormatterSays) {
  const std::string corrompue =
      Compte("TORDRETROIS") + ParametreComplet("ResultatTraiter", Compte("TRESULTAT") + H("00 FFFFFF7F"));
  auto ordre = OrdreTrois(5, "abc");
  TStringStream flux(corrompue);
  IPtr<IBinaryFormatter> sansExceptions(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
  EXPECT_THROW(LireReponseOrdreReseau(sansExceptions.get(), *ordre), EReadError);
  EXPECT_FALSE(sansExceptions->GetWithExceptions());

  TStringStream requete(RequeteTrois(true, 5, "abc").substr(0, 30));
  IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, false, &requete, false));
  EXPECT_THROW(LireOrdreReseau(f.get(), TFSModeRequete::ClasseFormat()), EReadError);
  EXPECT_FALSE(f->GetWithExceptions());
}

TEST_F(OrdresReseau, EveryTruncatedRequestOrReplyFailsWithAReadError) {
  const std::string requete = RequeteTrois(true, 5, "abc");
  for (size_t n = 0; n < requete.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_THROW(Lire(requete.substr(0, n)), Exception);
  }
  const std::string reponse = ReponseTrois("abc 5");
  for (size_t n = 0; n < reponse.size(); ++n) {
    SCOPED_TRACE(n);
    auto ordre = OrdreTrois(5, "abc");
    TStringStream flux(reponse.substr(0, n));
    EXPECT_THROW(LireReponseOrdreReseau(FormatterSur(flux).get(), *ordre), Exception);
  }
  EXPECT_EQ(TOrdreTrois::Executions, 0);
}

}  // namespace nv::test_ordres
