// The consultation-feature setters over a recording properties service on the proxy list of a base of
// the list of open bases: the sixteen features in field order after the mode, both modes, every failure
// turned into false.
#include "net/services/fonctionnalites_consult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/liste_net_bases.h"
#include "kernel/support/proxies_fixtures.h"

namespace nv::test {
namespace NV_FICHIER {

// The rank the test base is opened at. The next rank, 12, is used below as one where no base is
// open.
constexpr uint32_t RangEssai = 11;

// Records each call's arguments as text, the mode first; raises when asked.
class TProprietesEssai : public TObjetInterfacable, public virtual IServiceParametresProprietes {
  NV_CLASSE(TProprietesEssai, TObjetInterfacable)
 public:
  TProprietesEssai() : TObjetInterfacable(false) {}
  void ModifierMotDePasseConsult1(const std::string&) override {}
  void ModifierMotDePasseConsult2(const std::string&) override {}
  // The parameters are taken by position, and a1 to a16 follow the order of the fields, with the
  // two week counts in tenth and eleventh place. That order is what the tests check.
  void ModifierFonctionnalitesConsult(TypeModeFonctionnalites AMode, bool a1, bool a2, bool a3, bool a4, bool a5,
                                      bool a6, bool a7, bool a8, bool a9, uint32_t ANbSemainesAvant,
                                      uint32_t ANbSemainesApres, bool a12, bool a13, bool a14, bool a15,
                                      bool a16) override {
    // Raised before anything is recorded, so a refused call leaves Appels empty.
    if (Refuser) throw Exception("refusé");
    // Puts the mode at index 0, which makes feature n sit at index n: a1 to a9 at 1 to 9, the
    // weeks at 10 and 11, a12 to a16 at 12 to 16. A record therefore has 17 entries.
    std::vector<std::string> v{std::to_string(static_cast<int>(AMode))};
    for (bool b : {a1, a2, a3, a4, a5, a6, a7, a8, a9}) v.push_back(b ? "1" : "0");
    v.push_back(std::to_string(ANbSemainesAvant));
    v.push_back(std::to_string(ANbSemainesApres));
    for (bool b : {a12, a13, a14, a15, a16}) v.push_back(b ? "1" : "0");
    Appels.push_back(v);
  }
  void InitialiserModesConsultationParDefaut() override {}
  void ModifierFichierRacineHTML(const std::string&) override {}
  void ModifierSeuilDEP(double) override {}
  void ModifierDateMAJSMS(TDateTime) override {}
  void ModifierClotureAutomatiqueSemaines(bool) override {}
  void ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire&) override {}
  void MAJSemainesClotureesSiClotureAutomatique() override {}

  // One entry per accepted call, in call order.
  std::vector<std::vector<std::string>> Appels;
  // Set by a test to make the next calls raise instead of recording.
  bool Refuser = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceParametresProprietes>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Opens a base at the test rank and attaches a local proxy list to it. The member order matters:
// Service is declared before Base, so it is destroyed after it and outlives the base whose proxy
// points at it.
struct TBaseAvecProprietes {
  // With false the base still gets a proxy list, but one without the properties service, which is
  // a different failure from having no base at all.
  explicit TBaseAvecProprietes(bool AAvecService = true) : Base(RangEssai) {
    auto* liste = Creer<TListeProxiesServicesInvocables>();
    if (AAvecService)
      liste->SetProxy(
          IServiceParametresProprietes::IID,
          NouveauProxy(IServiceParametresProprietes::IID, static_cast<IServiceParametresProprietes*>(&Service)));
    // Needs Base to be open already, which holds because members are constructed before this body
    // runs.
    NetBaseDeRang(RangEssai)->SetProxiesServicesLocaux(liste);
  }
  TProprietesEssai Service;
  TBaseZyvCourante Base;
};

// Every field set to a value of its own, so that a swap shows.
TypeFonctionnalitesConsult Distinctes() {
  TypeFonctionnalitesConsult f;
  f.FStructuresTRMD = true;
  f.FConseils = false;
  f.FAutoriserModifImp = true;
  f.FServices = false;
  f.FAvecVSProf = true;
  f.FAbsences = true;
  f.FAvecMotifAbsProf = false;
  f.FAvecOngletProf = false;
  f.FAvecRencontre = true;
  // The two week counts differ, so passing after for before would give 40 where 3 is expected.
  f.FNbSemainesAvant = 3;
  f.FNbSemainesApres = 40;
  f.FImpression = false;
  f.FDonneesPersonnellesProf = true;
  f.FDonneesPersonnellesEleve = false;
  f.FAccesCourrierSMS = true;
  f.FAvecBilanZYV = false;
  return f;
}

TEST(FonctionnalitesConsult, SixteenFeaturesInFieldOrderAfterTheMode) {
  TBaseAvecProprietes b;
  // The mode 1 call comes first, so it is record 0 and the mode 2 call is record 1; the loop below
  // relies on this.
  EXPECT_TRUE(ModifierFonctionnalitesConsultMode1(RangEssai, Distinctes()));
  EXPECT_TRUE(ModifierFonctionnalitesConsultMode2(RangEssai, Distinctes()));
  const std::vector<std::string> attendu{"1", "0", "1",  "0", "1", "1", "0", "0",
                                         "1", "3", "40", "0", "1", "0", "1", "0"};
  // Fatal, like the size check in the loop, because the records are then indexed directly.
  ASSERT_EQ(b.Service.Appels.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(b.Service.Appels[i].size(), 17u);
    // Ties the recorded mode to the call order: the first setter sends the enumeration value 0,
    // the second sends 1.
    EXPECT_EQ(b.Service.Appels[i][0], std::to_string(i));
    // Skips the mode at index 0 and compares the sixteen features at once; both modes must pass
    // them identically.
    EXPECT_EQ(std::vector<std::string>(b.Service.Appels[i].begin() + 1, b.Service.Appels[i].end()), attendu);
  }
  // The weeks before and after are the tenth and eleventh features.
  EXPECT_EQ(b.Service.Appels[0][10], "3");
  EXPECT_EQ(b.Service.Appels[0][11], "40");
}

TEST(FonctionnalitesConsult, EveryFailureIsFalse) {
  {
    // The base is open but its list has no properties service.
    TBaseAvecProprietes b(false);
    EXPECT_FALSE(ModifierFonctionnalitesConsultMode1(RangEssai, Distinctes()));
    EXPECT_FALSE(ModifierFonctionnalitesConsultMode2(RangEssai, Distinctes()));
    // The function underneath raises in the same situation, so the false above comes from the two
    // setters turning the exception into a result.
    EXPECT_THROW(ModifierFonctionnalitesConsultViaServiceParametresProprietes(RangEssai, Distinctes(),
                                                                              TypeModeFonctionnalites::cPourMode1),
                 Exception);
  }
  {
    TBaseAvecProprietes b;
    // Here the service is found and the call reaches it, but the service itself raises.
    b.Service.Refuser = true;
    EXPECT_FALSE(ModifierFonctionnalitesConsultMode1(RangEssai, Distinctes()));
    // Shows that the refusal happened before anything was recorded.
    EXPECT_TRUE(b.Service.Appels.empty());
  }
  // No base at the rank.
  EXPECT_FALSE(ModifierFonctionnalitesConsultMode2(RangEssai + 1, Distinctes()));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
