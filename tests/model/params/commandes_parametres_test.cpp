// The shared blocks in a network base: the "MP" command a change makes, journalled byte for byte as a
// fixture built from the kernel's command layout with the blocks' identifiers and keys (one setter per
// kind of value, and a working-days change of two keys); a rollback giving every block back its state
// before the transaction; a stored block read in a loaded base journalling its changes, and read while
// the base is being loaded journalling nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "kernel/commandes_modification.h"
#include "kernel/support/net_donnees_fixtures.h"
#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/genres_semaines.h"

namespace nv::test_commandes_parametres {
namespace {

using namespace ::nv::test;

std::string Dbl(double AValeur) { return OctetsDouble(AValeur); }

TDateTime Jour(int AAnnee, int AMois, int AJour) { return EncoderDate(AAnnee, AMois, AJour); }

// The journal form of a parameter command: alias, datum, block, identifier, count, then each
// parameter (name, class name, value) in the order of the command's dictionary (by name).
std::string CommandeMP(const std::string& ABloc, int32_t AId, const std::vector<std::string>& AParametres) {
  std::string o = Compte("MP") + Compte("PARAMBASE") + Compte(ABloc) + Entier(AId) +
                  Entier(static_cast<int32_t>(AParametres.size()));
  for (const std::string& p : AParametres) o += p;
  return o;
}
std::string Parametre(const std::string& ANom, const std::string& AClasse, const std::string& AValeur) {
  return Compte(ANom) + Compte(AClasse) + AValeur;
}

// The journal bytes of the commands waiting in the transaction.
std::vector<std::string> CommandesJournalisees(ITransactionBase* ATransaction) {
  std::vector<std::string> octets;
  // varies: the base makes its transactions, of the class it chooses
  auto* transaction = dynamic_cast<TNetTransaction*>(ATransaction);
  if (!transaction) return octets;
  for (TCommandeModification* commande : transaction->CommandesAPropager()) {
    TMemoryStream flux;
    FormatterCommandes(flux, nullptr, true)->SerialiserObjet(commande, TFSFichierCommandes::ClasseFormat());
    octets.push_back(Octets(flux));
  }
  return octets;
}

class CommandesParametres : public ::testing::Test {
 protected:
  void SetUp() override { DeclarerCommandesModification(); }
  TBaseParametresDrv FBase;
};

}  // namespace

TEST_F(CommandesParametres, EachKindOfValueIsJournalledAsTheCommandLayoutSays) {
  struct Cas {
    const char* Nom;
    std::function<void(TBaseXiParametresDrv&)> Appel;
    std::string Attendu;
  };
  TypeDomaine qz1;
  qz1.Inclure(1);
  qz1.Inclure(2);
  qz1.Inclure(4);
  const std::vector<Cas> cas = {
      {"Cardinal", [](TBaseXiParametresDrv& b) { b.Grille()->SetSequencesParJour(8); },
       CommandeMP("GRL", 1, {Parametre("", "TPARAMETRECARDINAL", Entier(8))})},
      {"Real", [](TBaseXiParametresDrv& b) { b.Grille()->SetDureeSequence(TypeDuree::Create(0.5 / 24)); },
       CommandeMP("GRL", 2, {Parametre("", "TPARAMETREREAL", Dbl(0.5 / 24))})},
      {"Boolean", [](TBaseXiParametresDrv& b) { b.Grille()->SetJourneeContinue(true); },
       CommandeMP("GRL", 16, {Parametre("", "TPARAMETREBOOLEEN", H("01"))})},
      {"Integer", [](TBaseXiParametresDrv& b) { b.Annee()->SetNbDemiJourneesOuvrees(-3); },
       CommandeMP("ANNEE", 8, {Parametre("", "TPARAMETREINTEGER", Entier(-3))})},
      {"DateTime", [](TBaseXiParametresDrv& b) { b.Annee()->SetDateNotationDebut(Jour(2024, 9, 9) + 0.5); },
       CommandeMP("ANNEE", 9, {Parametre("", "TPARAMETREDATETIME", Dbl(Jour(2024, 9, 9) + 0.5))})},
      {"String", [](TBaseXiParametresDrv& b) { b.Contact()->SetIndicatifTelephonique("+262"); },
       CommandeMP("CTCT", 0, {Parametre("", "TPARAMETRESTRING", Compte("+262"))})},
      {"Domaine and Cardinal",
       [&](TBaseXiParametresDrv& b) { b.Annee()->SetDomainesFrequences(TypeFrequencePlace::QZ1, qz1); },
       CommandeMP("ANNEE", 2,
                  {Parametre("DM", "TPARAMETREDOMAINE", H("16 00 00 00 00 00 00 00")),
                   Parametre("FP", "TPARAMETRECARDINAL", Entier(1))})},
      {"two working days",
       [](TBaseXiParametresDrv& b) {
         b.Grille()->SetJoursOuvres({true, true, true, true, true, false, true});
       },
       CommandeMP("GRL", 23,
                  {Parametre("JO5", "TPARAMETREBOOLEEN", H("00")), Parametre("JO6", "TPARAMETREBOOLEEN", H("01"))})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    IPtr<ITransactionBase> t = FBase.NetBase->CreerTransaction(false);
    c.Appel(*FBase.BaseXi);
    const std::vector<std::string> journal = CommandesJournalisees(t.get());
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(Hex(journal[0]), Hex(c.Attendu));
    t->Rollback();
  }
}

TEST_F(CommandesParametres, ARollbackGivesEveryBlockItsStateBeforeTheTransaction) {
  TBaseXiParametresDrv& b = *FBase.BaseXi;
  const auto images = [&] {
    return std::vector<std::string>{
        ImageBloc<TNetParametresGrille>(*b.Grille()), ImageBloc<TNetParametresAnnee>(*b.Annee()),
        ImageBloc<TNetParametresPrevisionnel>(*b.Previsionnel()), ImageBloc<TNetParametresContact>(*b.Contact()),
        ImageBloc<TNetParametresRessources>(*b.Ressources())};
  };
  const std::vector<std::string> avant = images();
  IPtr<ITransactionBase> t = FBase.NetBase->CreerTransaction(false);
  b.Grille()->SetSequencesParJour(6);
  b.Grille()->SetJourneeContinue(true);
  b.Grille()->SetDemiPensionServiceRemplissage(2, 30, 4, 17);
  b.Annee()->SetPremiereEtDerniereDate(Jour(2030, 9, 2), Jour(2031, 7, 4), false);
  b.Annee()->SetJourFermeture(TypeDemiJournee::Matin, true, Jour(2030, 11, 11));
  b.Previsionnel()->SetTotalDGH(12.5);
  b.Contact()->SetIndicatifTelephonique("+1");
  TypeNommagePartie n = b.Ressources()->NommagePartiesGenerees();
  n.FPartitionArbitraire = "Libre";
  b.Ressources()->SetNommagePartiesGenerees(n);
  EXPECT_NE(images(), avant);
  EXPECT_EQ(CommandesJournalisees(t.get()).size(), 8u);
  t->Rollback();
  EXPECT_EQ(images(), avant);
  EXPECT_EQ(b.Grille()->PlacesParJour(), 20u);
  EXPECT_EQ(b.Annee()->DomaineAnneeScolaire().NombreSemaines(), 52);
}

TEST_F(CommandesParametres, AStoredBlockReadInALoadedBaseJournalsItsChangesAndNothingWhileLoading) {
  for (const bool enChargement : {false, true}) {
    SCOPED_TRACE(enChargement ? "while loading" : "loaded");
    TBaseParametresDrv base;
    if (enChargement) base.NetBase->ActiverEtatBase(ebEnChargement);
    IPtr<ITransactionBase> t = base.NetBase->CreerTransaction(false);
    TNetParametresBase* bloc = base.NetBase->Donnee()->DictionnaireNetParametresBase()->GetParametre("CTCT");
    ASSERT_NE(bloc, nullptr);
    TStringStream flux(Compte("CTCT") + Compte("+262"));
    IPtr<IBinaryFormatter> f = FormatterSur(flux);
    bloc->Lire(f.get());
    EXPECT_EQ(base.BaseXi->Contact()->IndicatifTelephonique(), "+262");
    EXPECT_EQ(CommandesJournalisees(t.get()).size(), enChargement ? 0u : 1u);
    t->Rollback();
    EXPECT_EQ(base.BaseXi->Contact()->IndicatifTelephonique(), "+33");
  }
}

}  // namespace nv::test_commandes_parametres
