// Serialisable exceptions: their byte form through both binary formatters, their recreation by class
// name and their raising again with the same class, message and result; the fields that do not
// travel; the declarations of every class; and the refusals (unknown name, object that is no exception).
#include "core/exceptions_serialisables.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/erreur.h"

namespace nv::test_exceptions_serialisables {
namespace {

using ::nv::test::H;

std::string C(std::string_view octets) { return test::Compte(octets); }
// Booleans and integers in either formatter: the sized one precedes each with its size.
std::string Bool(bool avecTaille, bool b) { return (avecTaille ? H("01 00 00 00") : "") + (b ? H("01") : H("00")); }
std::string Entier(bool avecTaille, int32_t n) { return (avecTaille ? H("04 00 00 00") : "") + test::Entier(n); }

using ::nv::test::FormatterSur;

// Writes the exception, reads it back and raises the copy read; answers the exception caught.
template <class F>
void AllerRetour(bool avecTaille, const EExceptionSerialisable& e, std::string& octets, F&& verifier) {
  TMemoryStream flux;
  EcrireException(FormatterSur(flux, avecTaille).get(), e);
  octets = std::string(flux.Contenu());
  TStringStream lecture(octets);
  UniqueObjet<EExceptionSerialisable> lue = LireException(FormatterSur(lecture, avecTaille).get());
  EXPECT_EQ(lecture.Position(), lecture.Size());
  ASSERT_NE(lue, nullptr);
  try {
    lue->Relancer();
  } catch (const EExceptionSerialisable& relancee) {
    verifier(relancee);
    return;
  }
  ADD_FAILURE() << "not raised again";
}

std::vector<std::string> Messages(const IResultats& resultats) {
  std::vector<std::string> r;
  for (const IPtr<IResultat>& e : resultats) r.push_back(e->GetMessage());
  return r;
}

}  // namespace

// Each exception, written then read back and raised again: the exact bytes, then the class, the
// message and the result of the exception raised.
TEST(ExceptionsSerialisables, AllerRetourParLesDeuxFormatters) {
  DeclarerExceptionsSerialisables();
  DeclarerResultats();
  struct Cas {
    const char* nom;
    std::function<IPtr<IResultat>()> resultat;  // nil: none
    std::function<void(const IPtr<IResultat>&, std::function<void(const EExceptionSerialisable&)>)> lancer;
    const std::type_info& classe;
    const char* message;
    std::function<std::string(bool avecTaille)> octets;
    std::vector<std::string> descendants;
  };
  auto avec = [](auto exception) {
    return [exception](const IPtr<IResultat>&, std::function<void(const EExceptionSerialisable&)> f) { f(exception); };
  };
  auto depuis = []<class E>(E*) {
    return [](const IPtr<IResultat>& r, std::function<void(const EExceptionSerialisable&)> f) { f(E(r)); };
  };
  const std::vector<Cas> cas = {
      {"EExceptionSerialisable",
       nullptr,
       avec(EExceptionSerialisable("Base verrouillée")),
       typeid(EExceptionSerialisable),
       "Base verrouillée",
       [](bool) { return C("EEXCEPTIONSERIALISABLE") + C("Base verrouillée"); },
       {}},
      {"EResultat with a message and no result",
       nullptr,
       avec(EResultat("sans résultat")),
       typeid(EResultat),
       "sans résultat",
       [](bool) { return C("ERESULTAT") + C("sans résultat") + C("NIL"); },
       {}},
      {"EResultat of an error abc",
       [] { return IPtr<IResultat>(NouvelleErreur("abc")); },
       depuis(static_cast<EResultat*>(nullptr)),
       typeid(EResultat),
       "abc",
       [](bool t) { return C("ERESULTAT") + C("abc") + C("TERREUR") + Bool(t, false) + Entier(t, 0) + C("abc"); },
       {}},
      {"EResultat of an error with sub-errors",
       [] {
         IPtr<IErreur> parent;
         AjouterSousErreur(NouvelleErreur("ligne 3"), parent, "import");
         AjouterSousErreur(IPtr<IErreur>(Creer<TErreurAnnulation>("abandon")), parent, "inutilisé");
         return IPtr<IResultat>(parent);
       },
       depuis(static_cast<EResultat*>(nullptr)),
       typeid(EResultat),
       "import",
       [](bool t) {
         return C("ERESULTAT") + C("import") + C("TERREUR") + Bool(t, false) + Entier(t, 2) + C("TERREUR") +
                Bool(t, false) + Entier(t, 0) + C("ligne 3") + C("TERREURANNULATION") + Bool(t, false) + Entier(t, 0) +
                C("abandon") + C("import");
       },
       {"ligne 3", "abandon"}},
      {"EResultatAnnulation",
       [] { return IPtr<IResultat>(Creer<TErreurAnnulation>("annulé")); },
       depuis(static_cast<EResultatAnnulation*>(nullptr)),
       typeid(EResultatAnnulation),
       "annulé",
       [](bool t) {
         return C("ERESULTATANNULATION") + C("annulé") + C("TERREURANNULATION") + Bool(t, false) + Entier(t, 0) +
                C("annulé");
       },
       {}},
      {"data layer, database result",
       [] {
         auto* r = Creer<TResultatBaseCreationImpossible>();
         r->SetIdentifiantIndexErreur("IDX_NOM");
         return IPtr<IResultat>(r);
       },
       depuis(static_cast<EExceptionLectureFichier*>(nullptr)),
       typeid(EExceptionLectureFichier),
       "Cet article existe déjà",
       [](bool t) {
         return C("EEXCEPTIONLECTUREFICHIER") + C("Cet article existe déjà") + C("TRESULTATBASECREATIONIMPOSSIBLE") +
                Bool(t, false) + Entier(t, 0) + C("IDX_NOM");
       },
       {}},
      {"data layer, grandchild class",
       nullptr,
       avec(EExceptionEcritureDisqueNonPret("disque absent")),
       typeid(EExceptionEcritureDisqueNonPret),
       "disque absent",
       [](bool) { return C("EEXCEPTIONECRITUREDISQUENONPRET") + C("disque absent") + C("NIL"); },
       {}},
  };
  for (bool avecTaille : {false, true}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.nom) + (avecTaille ? ", TBinaryFormatterWithSize" : ", TBinaryFormatter"));
      const IPtr<IResultat> resultat = c.resultat ? c.resultat() : nullptr;
      c.lancer(resultat, [&](const EExceptionSerialisable& e) {
        std::string octets;
        AllerRetour(avecTaille, e, octets, [&](const EExceptionSerialisable& relancee) {
          EXPECT_EQ(typeid(relancee), c.classe);
          EXPECT_EQ(relancee.Message(), c.message);
          EXPECT_STREQ(relancee.NomClasse(), e.NomClasse());
          // varies: the exception read back is of the class the bytes name
          auto* avecResultat = dynamic_cast<const EResultat*>(&relancee);
          if (!resultat) {
            if (avecResultat) {
              EXPECT_FALSE(avecResultat->GetResultat());
            }
            return;
          }
          ASSERT_NE(avecResultat, nullptr);
          const IPtr<IResultat> lu = avecResultat->GetResultat();
          ASSERT_TRUE(lu);
          EXPECT_NE(lu, resultat) << "a new result, read back";
          // varies: the results compared are of the cases' several classes
          EXPECT_EQ(typeid(*dynamic_cast<TObject*>(lu.get())), typeid(*dynamic_cast<TObject*>(resultat.get())));
          EXPECT_EQ(lu->GetMessage(), resultat->GetMessage());
          EXPECT_EQ(lu->GetEstAnnulation(), resultat->GetEstAnnulation());
          EXPECT_EQ(Messages(lu->Descendants()), c.descendants);
        });
        EXPECT_EQ(octets, c.octets(avecTaille));
      });
    }
  }
}

// A copy raised through a reference to the base keeps its own class.
TEST(ExceptionsSerialisables, RelancerGardeLaClasse) {
  IPtr<IErreur> erreur = NouvelleErreur("écriture");
  const EExceptionEcritureFichierPhysique origine{IPtr<IResultat>(erreur)};
  const EExceptionSerialisable& base = origine;
  try {
    base.Relancer();
  } catch (const EExceptionEcritureFichierPhysique& e) {
    EXPECT_EQ(e.GetResultat(), IPtr<IResultat>(erreur)) << "the copy shares the result";
    EXPECT_EQ(e.Message(), "écriture");
    EXPECT_STREQ(e.NomClasse(), "EExceptionEcritureFichierPhysique");
    EXPECT_TRUE(e.InheritsFrom(EExceptionNet::ClasseStatique()));
    return;
  }
  ADD_FAILURE() << "not raised";
}

TEST(ExceptionsSerialisables, ChampsQuiNeVoyagentPas) {
  DeclarerExceptionsSerialisables();
  IPtr<IErreur> erreur = NouvelleErreur("version 2030");
  EExceptionAbandonLecture abandon(VersionUlterieure, erreur);
  abandon.SetTitre("Ouverture");
  EXPECT_EQ(abandon.Cause(), VersionUlterieure);
  EXPECT_EQ(abandon.Message(), "version 2030");
  std::string octets;
  AllerRetour(false, abandon, octets, [](const EExceptionSerialisable& e) {
    // varies: the exception read back is of the class the bytes name
    auto* lue = dynamic_cast<const EExceptionAbandonLecture*>(&e);
    ASSERT_NE(lue, nullptr);
    EXPECT_EQ(lue->Cause(), PasDErreur);
    EXPECT_EQ(lue->Titre(), "");
    EXPECT_EQ(lue->Message(), "version 2030");
  });

  EExceptionAbandonPourRecuperationBackup recuperation("base.~zyv", erreur);
  EXPECT_EQ(recuperation.NomFichierBackup(), "base.~zyv");
  AllerRetour(true, recuperation, octets, [](const EExceptionSerialisable& e) {
    // varies: the exception read back is of the class the bytes name
    auto* lue = dynamic_cast<const EExceptionAbandonPourRecuperationBackup*>(&e);
    ASSERT_NE(lue, nullptr);
    EXPECT_EQ(lue->NomFichierBackup(), "");
    EXPECT_EQ(lue->Message(), "version 2030");
  });
}

TEST(ExceptionsSerialisables, AjouterResultatParent) {
  IPtr<IErreur> cause = NouvelleErreur("cause");
  EResultat e{IPtr<IResultat>(cause)};
  IPtr<IErreur> parent = NouvelleErreur("contexte");
  e.AjouterResultatParent(parent);
  EXPECT_EQ(e.GetResultat(), IPtr<IResultat>(parent));
  EXPECT_EQ(e.Message(), "contexte");
  EXPECT_EQ(Messages(parent->Fils()), (std::vector<std::string>{"cause"}));
  e.AjouterResultatParent(nullptr);
  EXPECT_EQ(e.GetResultat(), IPtr<IResultat>(parent));
}

// What a catcher adds under its heading: the carried result as it is (an error or not), else a new
// error with the message; as an error, only a carried error is kept.
TEST(ExceptionsSerialisables, ResultatOuErreurEtErreur) {
  const EResultat sans{std::string("sans résultat")};
  EXPECT_EQ(sans.ResultatOuErreur()->GetMessage(), "sans résultat");
  EXPECT_TRUE(sans.ResultatOuErreur()->GetEstUneErreur());
  EXPECT_EQ(sans.Erreur()->GetMessage(), "sans résultat");

  IPtr<IErreur> cause = NouvelleErreur("cause");
  const EResultat avecErreur{IPtr<IResultat>(cause)};
  EXPECT_EQ(avecErreur.ResultatOuErreur(), IPtr<IResultat>(cause));
  EXPECT_EQ(avecErreur.Erreur(), cause);

  IPtr<IResultat> information(Creer<TResultat>());
  information->Add(IPtr<IResultat>(NouvelleErreur("détail")));
  const EResultat avecInformation{information};
  EXPECT_EQ(avecInformation.ResultatOuErreur(), information);
  IPtr<IErreur> erreur = avecInformation.Erreur();
  EXPECT_NE(IPtr<IResultat>(erreur), information);
  EXPECT_EQ(erreur->NombreFils(), 0);
}

// Every class is known by name, and its instantiator makes an object of that class with no message
// and no result.
TEST(ExceptionsSerialisables, ToutesLesClassesDeclarees) {
  DeclarerExceptionsSerialisables();
  const std::vector<const TClasse*> classes = {
      &EExceptionSerialisable::ClasseStatique(),
      &EResultat::ClasseStatique(),
      &EResultatAnnulation::ClasseStatique(),
      &EExceptionNet::ClasseStatique(),
      &EExceptionAbandonUtilisateur::ClasseStatique(),
      &EExceptionDeserializationNetDonnee::ClasseStatique(),
      &EExceptionLectureStream::ClasseStatique(),
      &EExceptionLectureFichier::ClasseStatique(),
      &EExceptionFormatFichierInconnu::ClasseStatique(),
      &EExceptionFichierManquant::ClasseStatique(),
      &EExceptionLectureCommandesSurConversion::ClasseStatique(),
      &EExceptionAbandonLecture::ClasseStatique(),
      &EExceptionSerializationNetDonnee::ClasseStatique(),
      &EExceptionEcritureFichier::ClasseStatique(),
      &EExceptionEcritureFichierPhysique::ClasseStatique(),
      &EExceptionEcritureDisqueNonPret::ClasseStatique(),
      &EExceptionEcritureCommande::ClasseStatique(),
      &EExceptionSerialisationArticle::ClasseStatique(),
      &EExceptionDeserialisationArticle::ClasseStatique(),
      &EExceptionVerrouillageFichier::ClasseStatique(),
      &EExceptionControlePostLecture::ClasseStatique(),
      &EExceptionAbandonPourRecuperationBackup::ClasseStatique(),
      &EExceptionArretServeurNecessaire::ClasseStatique(),
  };
  for (const TClasse* classe : classes) {
    SCOPED_TRACE(classe->Nom);
    IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(classe->Nom));
    ASSERT_TRUE(instanciateur);
    UniqueObjet<TObject> objet(instanciateur->Instancier());
    ASSERT_NE(objet, nullptr);
    EXPECT_EQ(&objet->ClassType(), classe);
    // varies: the factory's result
    auto* e = dynamic_cast<EExceptionSerialisable*>(objet.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Message(), "");
    // varies: the classes instantiated in turn are of several kinds
    if (auto* r = dynamic_cast<EResultat*>(e)) {
      EXPECT_FALSE(r->GetResultat());
    }
  }
}

TEST(ExceptionsSerialisables, LecturesRefusees) {
  DeclarerResultats();
  DeclarerExceptionsSerialisables();
  // Not an exception: refused, the object freed (ASan watches).
  TStringStream resultat(C("TERREUR") + H("00 00 00 00 00") + C("x"));
  try {
    LireException(FormatterSur(resultat).get());
    ADD_FAILURE() << "accepted";
  } catch (const EFormatterError& e) {
    EXPECT_EQ(e.Message(), "Un objet de classe TErreur a été lu à la place d'une exception sérialisable");
  }
  TStringStream inconnue(C("EEXCEPTIONINCONNUE") + C("m"));
  EXPECT_THROW(LireException(FormatterSur(inconnue).get()), EFormatterError);
  TStringStream nil(C("NIL"));
  EXPECT_EQ(LireException(FormatterSur(nil, true).get()), nullptr);
  // Content cut short: the exception being read is freed.
  TStringStream tronquee(C("ERESULTAT") + C("m") + H("07 00 00 00 54 45"));
  EXPECT_THROW(LireException(FormatterSur(tronquee).get()), Exception);
}

}  // namespace nv::test_exceptions_serialisables
