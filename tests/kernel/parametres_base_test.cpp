// Base parameter blocks without a base: the factories of named values, the block's byte form (name,
// values, marker) and its read checks, the lifetime link between a block and its parameter object,
// the dictionary of blocks, the backup of a transaction level read back on rollback, the replay of a
// parameter command on the datum, and the paths of parameter events.
#include "kernel/parametres_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/commandes_modification.h"
#include "kernel/support/parametres_base_fixtures.h"

namespace nv::test_parametres_base {
namespace {

using namespace ::nv::test;

using test::Octets;

// --- factories ------------------------------------------------------------------------------------

struct CasFabrique {
  std::function<TCustomParametre*()> Fabriquer;
  const TClasse* Classe;
  std::function<bool(TDictionnaireParametres&)> ValeurLue;
};

TEST(FabriquesParametres, ChaqueFabriqueDonneSaClasseSonNomEtSaValeur) {
  TypeDomaine domaine{};
  domaine.Inclure(3);
  const std::vector<CasFabrique> cas = {
      {[] { return MakeBoolean(true, "p"); }, &TParametreBooleen::ClasseStatique(),
       [](TDictionnaireParametres& d) { return d.GetBoolean("p"); }},
      {[] { return MakeInteger(-7, "p"); }, &TParametreInteger::ClasseStatique(),
       [](TDictionnaireParametres& d) { return d.GetInteger("p") == -7; }},
      {[] { return MakeCardinal(4000000000u, "p"); }, &TParametreCardinal::ClasseStatique(),
       [](TDictionnaireParametres& d) { return d.GetCardinal("p") == 4000000000u; }},
      {[] { return MakeChaine("élève", "p"); }, &TParametreString::ClasseStatique(),
       [](TDictionnaireParametres& d) { return d.GetChaine("p") == "élève"; }},
      {[] { return MakeReel(2.5, "p"); }, &TParametreReal::ClasseStatique(),
       [](TDictionnaireParametres& d) { return d.GetReal("p") == 2.5; }},
      {[] { return MakeDateTime(45000.25, "p"); }, &TParametreDateTime::ClasseStatique(),
       [](TDictionnaireParametres& d) { return d.GetDateTime("p") == 45000.25; }},
      {[] { return MakeInt64(-(int64_t{1} << 40), "p"); }, &TParametreInt64::ClasseStatique(),
       [](TDictionnaireParametres& d) { return d.GetInt64("p") == -(int64_t{1} << 40); }},
      {[domaine] { return MakeDomaine(domaine, "p"); }, &TParametreDomaine::ClasseStatique(),
       [domaine](TDictionnaireParametres& d) { return d.GetDomaine("p") == domaine; }},
  };
  for (const CasFabrique& c : cas) {
    TCustomParametre* parametre = c.Fabriquer();
    EXPECT_EQ(&parametre->ClassType(), c.Classe) << c.Classe->Nom;
    EXPECT_EQ(parametre->Nom(), "p");
    EXPECT_FALSE(parametre->EstTemporaire()) << c.Classe->Nom;
    UniqueObjet<TDictionnaireParametres> dictionnaire(Creer<TDictionnaireParametres>(true, false));
    dictionnaire->AjouterParametre(parametre);
    EXPECT_TRUE(c.ValeurLue(*dictionnaire)) << c.Classe->Nom;
  }
}

TEST(FabriquesParametres, AddParametreRangeALaPositionEtCompte) {
  TCustomParametres parametres;
  int32_t nombre = 0;
  AddParametre(parametres, nombre, MakeInteger(1, "a"));
  AddParametre(parametres, nombre, MakeInteger(2, "b"));
  ASSERT_EQ(nombre, 2);
  ASSERT_EQ(parametres.size(), 2u);
  EXPECT_EQ(parametres[0]->Nom(), "a");
  EXPECT_EQ(parametres[1]->Nom(), "b");
  for (TCustomParametre* p : parametres) p->Free();
}

// --- the block's byte form --------------------------------------------------------------------------

class BlocParametres : public ::testing::Test {
 protected:
  void SetUp() override {
    FParametres.reset(Creer<TParametresEssai>());
    FBloc.reset(Creer<TNetParametresEssai>(nullptr, "PROP", FParametres.get()));
  }
  std::string Ecrire() {
    IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true));
    FBloc->Ecrire(f.get());
    return Octets(*static_cast<TMemoryStream*>(f->GetStream()));
  }
  void Lire(const std::string& AOctets) {
    TStringStream flux(AOctets);
    IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    FBloc->Lire(f.get());
  }
  static std::string Forme(const std::string& ANom, int32_t ADuree, const std::string& ALibelle,
                           const std::string& ACanary = H("AB CD EF FF")) {
    return Compte(ANom) + Entier(ADuree) + Compte(ALibelle) + ACanary;
  }

  UniqueObjet<TParametresEssai> FParametres;
  UniqueObjet<TNetParametresEssai> FBloc;
};

TEST_F(BlocParametres, EcritLeNomLesValeursEtLeMarqueur) {
  FParametres->FDuree = 90;
  EXPECT_EQ(Ecrire(), H("04 00 00 00 50 52 4F 50  5A 00 00 00  05 00 00 00 4D 61 74 69 6E  AB CD EF FF"));
}

TEST_F(BlocParametres, LitSonNomSansTenirCompteDeLaCasse) {
  Lire(Forme("prop", 30, "Soir"));
  EXPECT_EQ(FParametres->Duree(), 30);
  EXPECT_EQ(FParametres->Libelle(), "Soir");
}

TEST_F(BlocParametres, RefuseUnNomDifferentOuUnMarqueurFaux) {
  struct Cas {
    const char* Titre;
    std::string Octets;
    const char* Message;
  };
  const std::vector<Cas> cas = {
      {"autre nom", Forme("GRILLE", 30, "Soir"), MsgNomParametresBaseIncorrect},
      {"nom vide", Forme("", 30, "Soir"), MsgNomParametresBaseIncorrect},
      {"nom tronqué", H("04 00 00 00 50 52"), MsgNomParametresBaseIncorrect},
      {"marqueur faux", Forme("PROP", 30, "Soir", H("AB CD EF FE")), MsgCanaryParametresNonVerifie},
      {"marqueur absent", Forme("PROP", 30, "Soir", ""), MsgCanaryParametresNonVerifie},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Titre);
    try {
      Lire(c.Octets);
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), c.Message);
    } catch (const std::exception& e) {
      // A formatter raising on its own short read is acceptable only for the values themselves.
      ADD_FAILURE() << "unexpected exception: " << e.what();
    }
  }
}

TEST_F(BlocParametres, EstLaPersistanceDeSonObjetJusquaCeQueLUnDisparaisse) {
  EXPECT_EQ(FParametres->PersistanceParametresBase(), static_cast<IPersistanceParametresBase*>(FBloc.get()));
  // Without a base every change stays local and the values given to NetModifier are freed.
  EXPECT_TRUE(FParametres->GestionLocale());
  EXPECT_EQ(FBloc->GetRangBase(), 0);
  EXPECT_EQ(FBloc->GetNomFichier(), "");
  EXPECT_FALSE(FBloc->NetBaseEstChargee());
  EXPECT_EQ(FBloc->GetPublisher(), nullptr);
  FParametres->SetDuree(10);
  EXPECT_EQ(FParametres->Duree(), 10);

  FBloc.reset();
  EXPECT_EQ(FParametres->PersistanceParametresBase(), nullptr);
  FParametres->SetDuree(11);
  EXPECT_EQ(FParametres->Duree(), 11);

  FBloc.reset(Creer<TNetParametresEssai>(nullptr, "PROP", FParametres.get()));
  FParametres.reset();
  EXPECT_EQ(FBloc->ParametresBase(), nullptr);
  EXPECT_EQ(Ecrire(), Forme("PROP", 0, ""));
}

// --- the dictionary of blocks and the datum ----------------------------------------------------------

TEST(DictionnaireNetParametresBase, RangeParNomEtRefuseLesDoublons) {
  UniqueObjet<TDictionnaireNetParametresBase> dictionnaire(Creer<TDictionnaireNetParametresBase>());
  dictionnaire->AjouterNetParametresBase(nullptr);
  auto* grille = Creer<TNetParametresEssai>(nullptr, "GRILLE", nullptr);
  dictionnaire->AjouterNetParametresBase(grille);
  dictionnaire->AjouterNetParametresBase(Creer<TNetParametresEssai>(nullptr, "ANNEE", nullptr));
  EXPECT_EQ(dictionnaire->Count(), 2);
  EXPECT_EQ(dictionnaire->GetParametre("GRILLE"), grille);
  EXPECT_EQ(dictionnaire->GetParametre("INCONNU"), nullptr);
  AttendreErreur<EListError>(
      [&] { dictionnaire->AjouterNetParametresBase(Creer<TNetParametresEssai>(nullptr, "GRILLE", nullptr)); },
      MsgDoublonsNonAutorises);
  EXPECT_EQ(dictionnaire->GetParametre("GRILLE"), grille);
}

TEST(DonneeParametresBase, RejoueUneCommandeSurLObjetDuBlocNomme) {
  UniqueObjet<TNetDonneeParametresEssai> donnee(Creer<TNetDonneeParametresEssai>(nullptr));
  EXPECT_EQ(donnee->NomDonnee(), "PARAMBASE");
  UniqueObjet<TParametresEssai> parametres(Creer<TParametresEssai>());
  donnee->AjouterNetParametresBase(Creer<TNetParametresEssai>(nullptr, "ESSAI", parametres.get()));

  auto commande = [&](const std::string& ABloc, int32_t AId, TCustomParametre* AParametre) {
    return UniqueObjet<TCommandeModificationParametreBase>(
        Creer<TCommandeModificationParametreBase>(donnee.get(), ABloc, AId, TCustomParametres{AParametre}, nullptr));
  };
  auto c1 = commande("ESSAI", TParametresEssai::idSetDuree, MakeInteger(120, "Duree"));
  EXPECT_EQ(donnee->TraiterCommandeModification(c1.get()), nullptr);
  EXPECT_EQ(parametres->Duree(), 120);
  // An unknown block and a command of another kind are ignored without error.
  auto c2 = commande("AUTRE", TParametresEssai::idSetDuree, MakeInteger(5, "Duree"));
  EXPECT_EQ(donnee->TraiterCommandeModification(c2.get()), nullptr);
  EXPECT_EQ(donnee->TraiterCommandeModification(parametres.get()), nullptr);
  EXPECT_EQ(parametres->Duree(), 120);
}

// --- backups of a transaction level ------------------------------------------------------------------

TEST(InfosRollbackParametresBase, UneSauvegardeParBlocEtParNiveau) {
  UniqueObjet<TParametresEssai> parametres(Creer<TParametresEssai>());
  UniqueObjet<TNetParametresEssai> bloc(Creer<TNetParametresEssai>(nullptr, "ESSAI", parametres.get()));
  UniqueObjet<TInfosRollbackParametresBase> infos(Creer<TInfosRollbackParametresBase>(nullptr));
  EXPECT_EQ(infos->Nom(), "INFOSTRANSPARAMBASE");
  EXPECT_FALSE(infos->AUneSauvegarde("ESSAI"));
  infos->AddBackupSiNecessaire(bloc.get());
  EXPECT_TRUE(infos->AUneSauvegarde("ESSAI"));
  infos->AddBackupSiNecessaire(bloc.get());  // the first backup is kept
  // Without a base there is no datum to find the block in: the rollback leaves the values alone.
  parametres->FDuree = 1;
  infos->Rollback(nullptr, nullptr);
  EXPECT_EQ(parametres->Duree(), 1);
}

// A block whose writing fails.
class TNetParametresDefaillant : public TNetParametresBase {
  NV_CLASSE(TNetParametresDefaillant, TNetParametresBase)
 public:
  using TNetParametresBase::TNetParametresBase;
  void Ecrire(IFormatter*) override { throw EExceptionEcritureFichier("disque plein"); }
};

TEST(InfosRollbackParametresBase, UneSauvegardeEnEchecNeLaissePasDeTrace) {
  UniqueObjet<TNetParametresDefaillant> bloc(Creer<TNetParametresDefaillant>(nullptr, "ESSAI", nullptr));
  UniqueObjet<TInfosRollbackParametresBase> infos(Creer<TInfosRollbackParametresBase>(nullptr));
  EXPECT_NO_THROW(infos->AddBackupSiNecessaire(bloc.get()));
  EXPECT_FALSE(infos->AUneSauvegarde("ESSAI"));
}

// --- parameter events --------------------------------------------------------------------------------

class TPublisherEssai : public TPublisherParametresBase {
  NV_CLASSE(TPublisherEssai, TPublisherParametresBase)
 public:
  bool NotificationsSuspendues() const override { return false; }
};

TEST(PublisherParametresBase, CheminsDesEvenements) {
  UniqueObjet<TParametresEssai> p(Creer<TParametresEssai>());
  struct Cas {
    TypeOperation Operation;
    std::string Nom;
    TypeCheminEvenement Attendu;
  };
  const std::vector<Cas> cas = {
      {cNotifGenerique, "", {"PARAMBASE", "TParametresEssai"}},
      {cNotifGenerique, "Duree", {"PARAMBASE", "TParametresEssai"}},
      {cNotifApresModification, "", {"PARAMBASE", "TParametresEssai", "ApresModification"}},
      {cNotifAvantModification, "Duree", {"PARAMBASE", "TParametresEssai", "AvantModification", "Duree"}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(p.get(), c.Operation, c.Nom), c.Attendu);
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(nullptr, cNotifApresModification, "Duree"),
            TypeCheminEvenement{"PARAMBASE"});
}

TEST(PublisherParametresBase, LesAbonnesRecoiventLesChangementsDeLeurChemin) {
  UniqueObjet<TPublisherEssai> publisher(Creer<TPublisherEssai>());
  UniqueObjet<TParametresEssai> p(Creer<TParametresEssai>());
  p->SetPublisher(publisher.get());
  TAbonneEssai tout, duree, libelle;
  EXPECT_TRUE(publisher->GestionAbonnementParametreBase(true, tout.Methode(), p.get(), "", cNotifGenerique));
  EXPECT_TRUE(
      publisher->GestionAbonnementParametreBase(true, duree.Methode(), p.get(), "Duree", cNotifApresModification));
  EXPECT_TRUE(
      publisher->GestionAbonnementParametreBase(true, libelle.Methode(), p.get(), "Libelle", cNotifApresModification));
  EXPECT_FALSE(
      publisher->GestionAbonnementParametreBase(true, duree.Methode(), p.get(), "Duree", cNotifApresModification));
  p->SetDuree(70);
  p->SetDuree(70);  // unchanged: no event
  EXPECT_EQ(tout.Recus, (std::vector<std::string>{"ApresModification/Duree"}));
  EXPECT_EQ(duree.Recus, (std::vector<std::string>{""}));
  EXPECT_TRUE(libelle.Recus.empty());

  EXPECT_TRUE(
      publisher->GestionAbonnementParametreBase(false, duree.Methode(), p.get(), "Duree", cNotifApresModification));
  p->SetDuree(71);
  EXPECT_EQ(duree.Recus.size(), 1u);
  EXPECT_EQ(tout.Recus.size(), 2u);
}

}  // namespace
}  // namespace nv::test_parametres_base
