// The product's change-notification order, byte for byte, and the records of changes it reads and makes.
#include "serveur/ordre_notification_changement_zyv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/instanciateur_base.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base_trans.h"
#include "kernel/support/ordres_fixtures.h"

namespace nv::test {
namespace NV_FICHIER {

// Follows a change notification from the application's records to the order's bytes and back into
// the records. The sending side builds the order from what was notified; the receiving side reads
// hand-built bytes and runs the order, which records the kinds it carries. Both sides share one
// application and one set of records, so these are cleared in between. The fixture registers the
// application and places a loaded base at rank 0; the last two tests each take away one condition,
// the current rank or the application, and expect nothing to be recorded.
class TApplicationChangementsEssai : public TApplicationClientServeur {
  NV_CLASSE(TApplicationChangementsEssai, TApplicationClientServeur)
 public:
  using TApplicationClientServeur::TApplicationClientServeur;
};

// A base that says it is loaded, so that rank 0 is the main base whose changes are recorded.
class TNetBaseChargeeEssai : public TNetBaseMonoFichier {
  NV_CLASSE(TNetBaseChargeeEssai, TNetBaseMonoFichier)
 public:
  using TNetBaseMonoFichier::TNetBaseMonoFichier;
  // Answers without any file having been opened, which spares the fixture from creating a real
  // base.
  bool GetEstChargee() override { return true; }
};

class TInstanciateurBaseChargee : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurBaseChargee, TObjetInterfacable)
 public:
  TInstanciateurBaseChargee() : TObjetInterfacable(true) {}
  // Gives no model base, only the network one: these tests need a base that exists at the
  // requested rank and reports itself loaded. Both references are assigned, so the caller never
  // reads a stale pointer.
  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = nullptr;
    ANetBase = Creer<TNetBaseChargeeEssai>(ARang, nullptr, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(),
                                           nullptr, nullptr);
  }
  // Raises rather than returning null, so an unexpected call fails at its source.
  TNetBase* GetNetBasePubliee() override { throw Exception("Aucune base publiée"); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInstanciateurBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The request of the order: class name, ReponseAttendue, parameters 1 and 2.
std::string Requete(bool AZYV, bool AAbsence) {
  // Requete(true, false) gives the counted class name, 00 for no reply expected, ChangementZYV
  // with 01, then ChangementAbsence with 00. The order of the parameters counts, as the result is
  // compared byte for byte.
  return Compte("TORDRENOTIFICATIONCHANGEMENTZYV") + H("00") +
         ParametreComplet("ChangementZYV", H(AZYV ? "01" : "00")) +
         ParametreComplet("ChangementAbsence", H(AAbsence ? "01" : "00"));
}

class OrdreNotificationChangementZYV : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current rank is global, so it is saved here and put back in TearDown.
    FRangPrecedent = RangBaseCourante();
    SetRangBaseCourante(0);
    FApplication = Creer<TApplicationChangementsEssai>(std::vector<std::string>{"/chemin/serveur_test"});
    // NotifierChangement is static and receives no application; it needs the registered instance
    // to reach these records.
    TInstanceApplicationNorvane::Enregistrer(FApplication);
    IPtr<IInstanciateurBase> instanciateur(Creer<TInstanciateurBaseChargee>());
    // Asking for rank 0 with an instantiator creates the base in the global list; TearDown has to
    // free it.
    ListeNetBasesGlobale()->GetNetBase(0, instanciateur.get());
  }
  void TearDown() override {
    // Unregistered before being freed, so the global instance never points to a destroyed
    // application.
    TInstanceApplicationNorvane::Oublier();
    FApplication->Free();
    LibererNetBaseDeRang(0);
    SetRangBaseCourante(FRangPrecedent);
  }
  bool Enregistre(EnumTypeChangement AChangement) const {
    return FApplication->ChangementEffectueDuType(AChangement, false);
  }

  TApplicationChangementsEssai* FApplication = nullptr;
  uint32_t FRangPrecedent = 0;
};

TEST_F(OrdreNotificationChangementZYV, CarriesTheRecordedKindsAndRecordsThemWhereItIsRun) {
  // The two mixed cases would expose swapped parameters, which the cases with equal flags cannot.
  const struct { bool ZYV, Absence; } cas[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.ZYV ? "ZYV " : "") + (c.Absence ? "absence" : ""));
    // The sending side: its records of the product part give the parameters.
    FApplication->EnregistrerChangement(TC_ZYV);
    // Also clears what the previous case's receiving side recorded: after {true, false}, TC_ZYV
    // would otherwise still be set in {false, true}.
    FApplication->CleanChangements(false);
    if (c.ZYV) TApplicationClientServeur::NotifierChangement(TC_ZYV);
    if (c.Absence) TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
    // Created after the notifications and without arguments, so its two kinds can come only from
    // the records.
    UniqueObjet<TOrdreNotificationChangementZYV> ordre(Creer<TOrdreNotificationChangementZYV>());
    EXPECT_EQ(ordre->ChangementDuType(TC_ZYV), c.ZYV);
    EXPECT_EQ(ordre->ChangementDuType(TC_ABSENCE), c.Absence);
    TMemoryStream flux;
    FormatterSur(flux)->SerialiserObjet(ordre.get(), TFSModeRequete::ClasseFormat());
    EXPECT_EQ(Hex(Octets(flux)), Hex(Requete(c.ZYV, c.Absence)));

    // The receiving side, its records cleared: the order read from the hand-built bytes records the kinds.
    FApplication->CleanChangements(false);
    TStringStream entree(Requete(c.ZYV, c.Absence));
    UniqueObjet<TOrdreReseau> lu = LireOrdreReseau(FormatterSur(entree).get(), TFSModeRequete::ClasseFormat());
    // A borrowed view of the object; lu remains its owner.
    auto* recu = ConversionDynamique<TOrdreNotificationChangementZYV>(lu.get());
    ASSERT_NE(recu, nullptr);
    EXPECT_EQ(recu->ChangementDuType(TC_ZYV), c.ZYV);
    EXPECT_EQ(recu->ChangementDuType(TC_ABSENCE), c.Absence);
    IPtr<IResultat> resultat = lu->TraiterLocalement(lu.get());
    EXPECT_EQ(resultat, nullptr);
    // The records were empty before the run, so a kind found here was put there by the order.
    EXPECT_EQ(Enregistre(TC_ZYV), c.ZYV);
    EXPECT_EQ(Enregistre(TC_ABSENCE), c.Absence);

    // The reply: parameter 0 alone, nil.
    TMemoryStream reponse;
    FormatterSur(reponse)->SerialiserObjet(lu.get(), TFSModeReponse::ClasseFormat());
    EXPECT_EQ(Hex(Octets(reponse)),
              Hex(Compte("TORDRENOTIFICATIONCHANGEMENTZYV") + ParametreComplet("ResultatTraiter", Compte("NIL"))));
  }
}

TEST_F(OrdreNotificationChangementZYV, RecordsNothingWhileTheCurrentBaseIsNotTheMainOne) {
  FApplication->EnregistrerChangement(TC_ZYV);
  FApplication->CleanChangements(false);
  // Moved away from rank 0 before the order runs. The order carries both kinds, so empty records
  // afterwards are due to the rank alone.
  SetRangBaseCourante(2);
  TStringStream entree(Requete(true, true));
  UniqueObjet<TOrdreReseau> lu = LireOrdreReseau(FormatterSur(entree).get(), TFSModeRequete::ClasseFormat());
  lu->TraiterLocalement(lu.get());
  // Back on the main base before the records are queried, so the answers are read under the same
  // rank as in the other test.
  SetRangBaseCourante(0);
  EXPECT_FALSE(Enregistre(TC_ZYV));
  EXPECT_FALSE(Enregistre(TC_ABSENCE));
}

TEST(OrdreNotificationChangementZYVSansApplication, CarriesNoChangeAndRecordsNothing) {
  // Uses no fixture and so depends on no earlier test having left an application registered;
  // otherwise the checks below would prove nothing.
  ASSERT_EQ(TInstanceApplicationNorvane::Instance(), nullptr);
  UniqueObjet<TOrdreNotificationChangementZYV> ordre(Creer<TOrdreNotificationChangementZYV>());
  EXPECT_FALSE(ordre->ChangementDuType(TC_ZYV));
  EXPECT_FALSE(ordre->ChangementDuType(TC_ABSENCE));
  TStringStream entree(Requete(true, true));
  UniqueObjet<TOrdreReseau> lu = LireOrdreReseau(FormatterSur(entree).get(), TFSModeRequete::ClasseFormat());
  // Both kinds are set in the request, so the order has something to record and must cope with
  // having no application to record it in.
  EXPECT_NO_THROW(lu->TraiterLocalement(lu.get()));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
