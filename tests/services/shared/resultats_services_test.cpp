// The results of the shared-table services: the message and the two flags of each class, the exception
// each raises and the one a client receives from the wire, their declaration in order, what an array
// operation counts for the cancellations, and a partial result against golden bytes built by hand,
// read back into another base's numbers.
#include "services/shared/resultats_services.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/support/base_reseau_fixtures.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

// A result of that class, recreated by its name from the registry.
IPtr<IResultat> ParSonNom(const std::string& ANom) {
  IPtr<IInstanciateurObjetSerialisable> instanciateur =
      Supports<IInstanciateurObjetSerialisable>(TSingletonMetaInfo::GetMetaInfoParNom(ANom));
  if (!instanciateur) return nullptr;
  TObject* objet = instanciateur->InstancierAvecDetacher(true);
  auto* resultat = ConversionDynamique<TResultat>(objet);
  if (!resultat) {
    LibererObjetLu(objet);
    return nullptr;
  }
  return IPtr<IResultat>(resultat);
}

struct Cas {
  const char* classe;
  const char* message;
  bool erreur, annulation;
};
const Cas GClasses[] = {
    {"TResultatBaseContexteIncorrect", "Contexte d'appel incorrect", true, false},
    {"TResultatBaseAnnulationTraitementAvecErreur", "Erreur sur traitement comptabilisée dans les Echecs", true, true},
    {"TResultatBaseAnnulationTraitementSansErreur", "Erreur sur traitement comptabilisée dans les Succes", false, true},
    // Empty partial results: neither an error nor a cancellation, as their parent.
    {"TResultatBaseSuppressionTableauPartielle", "Erreur(s) lors de la suppression d'un tableau d'articles", false,
     false},
    {"TResultatBaseModificationTableauPartielle", "Erreur(s) lors de la modification d'un tableau d'articles", false,
     false},
    {"TResultatBaseCreationTableauPartielle", "Erreur(s) lors de la création d'un tableau d'articles", false, false},
    {"TResultatBaseCreationTableauPartielleAPartirEleve", "Erreur à l'affectation des options des élèves", false,
     false},
    {"TResultatBaseCreationConseilsTableauPartielle", "Problème de construction de conseil pour classe", false, false},
    {"TResultatBaseDroitsInsuffisants", "Droits insuffisants", true, true},
    {"TResultatBaseSuppressionElementImpossible", "Erreur(s) lors de la suppression d'un article", true, false},
    {"TResultatBaseModificationElementImpossible", "Modification impossible", true, false},
    {"TResultatBaseModificationElementParDefautImpossible", "C'est un article par défaut !!", true, false},
};

TEST(ResultatsServices, MessageFlagsAndTheExceptionEachRaises) {
  DeclarerExceptionsSerialisables();
  for (const Cas& c : GClasses) {
    SCOPED_TRACE(c.classe);
    IPtr<IResultat> resultat = ParSonNom(c.classe);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->GetMessage(), c.message);
    EXPECT_EQ(resultat->GetEstUneErreur(), c.erreur);
    EXPECT_EQ(resultat->GetEstAnnulation(), c.annulation);

    // Raised (an annulation as EResultatAnnulation), written and read back on the client's side: the
    // same exception class, the same result class, its message given again by the class.
    try {
      resultat->DeclencherException();
      ADD_FAILURE() << "not raised";
    } catch (const EResultat& leve) {
      EXPECT_EQ(typeid(leve) == typeid(EResultatAnnulation), c.annulation);
      if (!c.annulation) {
        EXPECT_EQ(typeid(leve), typeid(EResultat));
      }
      // A partial result travels with its table (below).
      if (Supports<IResultatOperationTableau>(resultat)) continue;
      TMemoryStream flux;
      EcrireException(FormatterSur(flux).get(), leve);
      TStringStream lecture(std::string(flux.Contenu()));
      UniqueObjet<EExceptionSerialisable> lue = LireException(FormatterSur(lecture).get());
      ASSERT_NE(lue, nullptr);
      EXPECT_EQ(typeid(*lue), typeid(leve));
      auto* recue = dynamic_cast<EResultat*>(lue.get());
      ASSERT_NE(recue, nullptr);
      ASSERT_TRUE(recue->GetResultat());
      EXPECT_EQ(recue->GetResultat()->GetMessage(), c.message);
      EXPECT_STREQ(dynamic_cast<TObject*>(recue->GetResultat().get())->ClassType().Nom, c.classe);
    }
  }
}

TEST(ResultatsServices, TheElevenAreDeclaredInOrder) {
  std::vector<std::string> noms;
  for (const TResultatServiceDeclare& entree : ClassesResultatsServices()) noms.push_back(entree.Classe->Nom);
  EXPECT_EQ(noms, (std::vector<std::string>{
                      "TResultatBaseSuppressionTableauPartielle",
                      "TResultatBaseModificationTableauPartielle",
                      "TResultatBaseCreationTableauPartielle",
                      "TResultatBaseDroitsInsuffisants",
                      "TResultatBaseSuppressionElementImpossible",
                      "TResultatBaseModificationElementImpossible",
                      "TResultatBaseModificationElementParDefautImpossible",
                      "TResultatBaseAnnulationTraitementAvecErreur",
                      "TResultatBaseAnnulationTraitementSansErreur",
                      "TResultatBaseCreationTableauPartielleAPartirEleve",
                      "TResultatBaseCreationConseilsTableauPartielle",
                  }));
  // Each entry declares its own class.
  DeclarerResultatsServices();
  for (const TResultatServiceDeclare& entree : ClassesResultatsServices()) {
    SCOPED_TRACE(entree.Classe->Nom);
    EXPECT_EQ(entree.Declarer(), TSingletonMetaInfo::GetMetaInfoClasse(entree.Classe));
    EXPECT_TRUE(ParSonNom(entree.Classe->Nom));
  }
}

// How an array operation that stops at the first failure counts each refusal of an element.
TEST(ResultatsServices, CancellationsInAnArrayOperation) {
  struct CasTableau {
    const char* cas;
    std::vector<const char*> elements;  // the class of each element's result, nil for a plain success
    bool leve;                          // the operation stopped with an exception
    int32_t succes;
    TCardinalDynArray echecs, annulations;
  };
  const CasTableau cas[] = {
      {"a cancellation without error never stops",
       {"TResultatBaseAnnulationTraitementSansErreur", nullptr, "TResultatBaseAnnulationTraitementSansErreur"},
       false,
       1,
       {},
       {1, 3}},
      {"a cancellation with error stops, counted failed and cancelled",
       {nullptr, "TResultatBaseAnnulationTraitementAvecErreur", nullptr},
       true,
       1,
       {2},
       {2}},
      {"insufficient rights likewise", {"TResultatBaseDroitsInsuffisants", nullptr}, true, 0, {1}, {1}},
      {"a refused modification is a failure only",
       {nullptr, "TResultatBaseModificationElementImpossible"},
       true,
       1,
       {2},
       {}},
  };
  for (const CasTableau& c : cas) {
    SCOPED_TRACE(c.cas);
    auto* partiel = Creer<TResultatBaseModificationTableauPartielle>(false);
    IPtr<IResultat> garde(partiel);
    bool leve = false;
    try {
      uint32_t numero = 0;
      for (const char* classe : c.elements) {
        ++numero;
        partiel->GererResultat(classe ? ParSonNom(classe) : nullptr, numero, O::OOT_AnnulerSiErreur);
      }
    } catch (const EResultat& e) {
      leve = true;
      EXPECT_EQ(e.GetResultat().get(), garde.get());
    }
    EXPECT_EQ(leve, c.leve);
    EXPECT_EQ(partiel->GetNombreSucces(), c.succes);
    EXPECT_EQ(partiel->GetEchecs(), c.echecs);
    EXPECT_EQ(partiel->GetAnnulations(), c.annulations);
  }
}

// A partial result of the subjects: base A holds idents 10..50 at numbers 1..5, base B the same idents
// at numbers 5..1.
class FormePartielle : public ::testing::Test {
 protected:
  FormePartielle() {
    for (uint32_t ident : {10u, 20u, 30u, 40u, 50u}) A.Matieres()->CreerArticle(nv_test_reseau::Matiere(ident, "A"));
    for (uint32_t ident : {50u, 40u, 30u, 20u, 10u}) B.Matieres()->CreerArticle(nv_test_reseau::Matiere(ident, "B"));
  }
  // Successes, failures {5}, cancellations {5}, the refusal of element 5 as the only child.
  IPtr<IResultat> Partiel(int32_t ASucces) {
    auto* r = Creer<TResultatBaseSuppressionTableauPartielle>(false);
    IPtr<IResultat> resultat(r);
    r->FTableXi = A.Matieres();
    for (int32_t i = 0; i < ASucces; ++i) r->DeclarerSucces(0);
    r->GererResultat(IPtr<IResultat>(Creer<TResultatBaseDroitsInsuffisants>()), 5,
                     O::OOT_ContinuerSiErreurRetourSucces);
    return resultat;
  }
  // Built from the layout: class name, temporary flag, child count, the child; table name, successes,
  // failed idents, cancelled idents.
  static std::string Attendu(int32_t ASucces) {
    return Compte("TRESULTATBASESUPPRESSIONTABLEAUPARTIELLE") + H("00") + Entier(1) +
           Compte("TRESULTATBASEDROITSINSUFFISANTS") + H("00") + Entier(0) + Compte("MATIERES") + Entier(ASucces) +
           Entier(1) + Entier(50) + Entier(1) + Entier(50);
  }
  static IPtr<IResultat> Lire(const std::string& AOctets, TNetBase* ABase) {
    TStringStream flux(AOctets);
    IPtr<IBinaryFormatter> f = FormatterSur(flux);
    f->SetContexte(ABase->ContexteSerialisation());
    IPtr<IResultat> lu = LireResultat(f.get(), TFSComplet::ClasseFormat());
    EXPECT_EQ(flux.Position(), flux.Size());
    return lu;
  }

  nv_test_reseau::TBaseReseauFixture A, B;
};

TEST_F(FormePartielle, GoldenBytesThenAnotherBasesNumbers) {
  struct CasForme {
    int32_t succes;
    bool erreur, annulation;
  };
  for (const CasForme& c : {CasForme{2, true, false}, CasForme{0, true, true}}) {
    SCOPED_TRACE(c.succes);
    IPtr<IResultat> partiel = Partiel(c.succes);
    EXPECT_EQ(partiel->GetEstUneErreur(), c.erreur);
    EXPECT_EQ(partiel->GetEstAnnulation(), c.annulation);
    ASSERT_EQ(Hex(EcrireResultat(partiel.get())), Hex(Attendu(c.succes)));

    IPtr<IResultat> lu = Lire(Attendu(c.succes), B.NetBase);
    ASSERT_TRUE(lu);
    // varies: read back from bytes, the object is of the class they name
    EXPECT_STREQ(dynamic_cast<TObject*>(lu.get())->ClassType().Nom, "TResultatBaseSuppressionTableauPartielle");
    EXPECT_EQ(lu->GetMessage(), "Erreur(s) lors de la suppression d'un tableau d'articles");
    EXPECT_EQ(lu->GetEstUneErreur(), c.erreur);
    EXPECT_EQ(lu->GetEstAnnulation(), c.annulation);
    IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(lu);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetNombreSucces(), c.succes);
    EXPECT_EQ(t->GetEchecs(), TCardinalDynArray{1});  // ident 50 is B's first subject
    EXPECT_EQ(t->GetAnnulations(), TCardinalDynArray{1});
    ASSERT_EQ(lu->NombreFils(), 1);
    EXPECT_EQ(lu->Fils()[0]->GetMessage(), "Droits insuffisants");
    // Raised on the client's side as its flags say.
    try {
      lu->DeclencherException();
    } catch (const EResultat& e) {
      EXPECT_EQ(typeid(e) == typeid(EResultatAnnulation), c.annulation);
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
