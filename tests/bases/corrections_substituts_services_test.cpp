// The substitutes' rows of the after-load corrections, over the real substitute services of the product's
// list: row 11 (bases older than 13.0.5.2) cancels for making room the normal course a substitute stands
// over; rows 23 (older than 15.0.1.9) and 27 (older than 16.0.3.7) bring the making-room cancellations up
// to date over the year, row 23 taking off the weeks no substitute needs, row 27 making room again for
// every substitute; a failure of row 27 leaves the load going on; a list without the substitute service
// hands the rows on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "services/courses/support/substituts_essai.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/etapes_choisies_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TypeGenreCauseAnnulation;
using E = TypeEtapeApresChargement;

TypeDomaine Semaines(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// A on Monday's first two places and B on Tuesday's, weeks 1 to 20; B's substitute at A's place on weeks 3
// to 5, forced, which cancels A there for making room.
class SubstitutsCharges {
 public:
  SubstitutsCharges() {
    A = S.Cours(TAbsencesCoursEssai::Place(0, 0), 2, Semaines(1, 20), S.Prof1);
    B = S.Cours(TAbsencesCoursEssai::Place(1, 0), 2, Semaines(1, 20), S.Prof2);
    uint32_t cree = 0;
    S.Direct()->CreerSubstitutPlace(B, Semaines(3, 5), Semaines(3, 5), TAbsencesCoursEssai::Place(0, 0), 2, true, cree,
                                    false, false);
  }
  // A's making-room cancellation on the weeks (none: deleted), as an older base may hold it.
  void AnnulationDeA(const TypeDomaine& ASemaines) {
    for (uint32_t n : S.B().FAnnulationCours->NumerosArticles()) {
      if (ASemaines.EstVide()) {
        S.B().FAnnulationCours->DetruireCS(n);
        continue;
      }
      TypeAnnulationCours a = S.B().FAnnulationCours->Get(n);
      a.DomaineAnnulation = ASemaines;
      S.B().FAnnulationCours->ModifierCS(n, a);
    }
  }
  std::vector<std::string> AnnulationsDeA(const std::string& ASemaines) {
    if (ASemaines.empty()) return {};
    return {std::to_string(A) + " " + std::to_string(static_cast<int>(C::gcaPourFairePlace)) + " 0 " + ASemaines};
  }
  void Corriger(const TypeVersion& AV, std::set<E> AEtapes) {
    EtapesChoisies etapes(S.B(), std::move(AEtapes));
    TCorrectionsApresChargement corrections(etapes, TContexteApresChargement{});
    corrections.CorrigerSelonVersion(AV);
  }

  TSubstitutsEssai S;
  uint32_t A = 0, B = 0;
};

TEST(CorrectionsSubstitutsServices, Row11CancelsForMakingRoomTheCourseASubstituteStandsOverOnOlderBasesOnly) {
  struct Cas {
    TypeVersion V;
    const char* Attendu;
  };
  for (const Cas& c :
       {Cas{VersionZYV(13, 0, 5, 1), "[3,4,5]"}, Cas{VersionZYV(13, 0, 5, 2), ""}, Cas{VersionZYV(16, 0, 3, 0), ""}}) {
    SCOPED_TRACE(VersionEnChaine(c.V, false, 4));
    SubstitutsCharges s;
    ASSERT_EQ(s.S.TexteAnnulations(), s.AnnulationsDeA("[3,4,5]"));
    s.AnnulationDeA(TypeDomaine::DomaineVide());
    s.Corriger(c.V, {E::L11_DomainesAnnulationSubstituts});
    EXPECT_EQ(s.S.TexteAnnulations(), s.AnnulationsDeA(c.Attendu));
    EXPECT_TRUE(s.S.AucunLocal());
  }
}

TEST(CorrectionsSubstitutsServices, Rows23And27BringTheMakingRoomCancellationsUpToDateOverTheYear) {
  // A's cancellation holds weeks 3 and 4 of the substitute's and weeks 10 and 11 that no substitute needs.
  struct Cas {
    const char* Nom;
    TypeVersion V;
    std::set<E> Etapes;
    const char* Attendu;
  };
  const std::vector<Cas> cas = {
      {"row 23 alone takes the weeks nobody needs off",
       VersionZYV(15, 0, 1, 8),
       {E::L23_AnnulationsPourFairePlace},
       "[3,4]"},
      {"rows 23 and 27 make week 5 again",
       VersionZYV(15, 0, 1, 8),
       {E::L23_AnnulationsPourFairePlace, E::L27_FairePlaceSubstituts},
       "[3,4,5]"},
      {"row 27 alone on a 16.0.3.6 base",
       VersionZYV(16, 0, 3, 6),
       {E::L23_AnnulationsPourFairePlace, E::L27_FairePlaceSubstituts},
       "[3,4,5]"},
      {"neither on a 16.0.3.7 base",
       VersionZYV(16, 0, 3, 7),
       {E::L23_AnnulationsPourFairePlace, E::L27_FairePlaceSubstituts},
       "[3,4,10,11]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    SubstitutsCharges s;
    s.AnnulationDeA(Semaines(3, 4) + Semaines(10, 11));
    s.Corriger(c.V, c.Etapes);
    EXPECT_EQ(s.S.TexteAnnulations(), s.AnnulationsDeA(c.Attendu));
    EXPECT_EQ(s.S.TexteSubstituts(), (std::vector<std::string>{"2 0+2 [3,4,5]"}));
    EXPECT_TRUE(s.S.AucunLocal());
  }
}

// A substitute service whose making room again fails, the calls noted.
class SubstitutEnEchec : public TObjetInterfacable, public virtual TNonAttendu<IServiceSubstitut> {
  NV_CLASSE(SubstitutEnEchec, TObjetInterfacable)
 public:
  SubstitutEnEchec() : TObjetInterfacable(false) {}
  std::vector<std::string> Appels;
  void MettreAJourAnnulationsPourFairePlace(TypeDomaine ADomaine) override {
    Appels.push_back("MettreAJourAnnulationsPourFairePlace " + std::to_string(ADomaine == TypeDomaine::DomainePlein()));
  }
  void FairePlaceATousSubstitutsSurDomaine(TypeDomaine ADomaine) override {
    Appels.push_back("FairePlaceATousSubstitutsSurDomaine " + std::to_string(ADomaine == TypeDomaine::DomainePlein()));
    throw Exception("place impossible");
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceSubstitut>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(CorrectionsSubstitutsServices, AFailureOfRow27LeavesTheLoadGoingOnAndAListWithoutTheServiceHandsTheRowsOn) {
  SubstitutsCharges s;
  SubstitutEnEchec echec;
  s.S.F.Liste->SetProxy(IServiceSubstitut::IID,
                        NouveauProxy(IServiceSubstitut::IID, static_cast<IServiceSubstitut*>(&echec)));
  EXPECT_NO_THROW(s.Corriger(VersionZYV(15, 0, 1, 8), {E::L23_AnnulationsPourFairePlace, E::L27_FairePlaceSubstituts}));
  EXPECT_EQ(echec.Appels, (std::vector<std::string>{"MettreAJourAnnulationsPourFairePlace 1",
                                                    "FairePlaceATousSubstitutsSurDomaine 1"}))
      << "both over the whole year";

  s.S.F.Liste->SetProxy(IServiceSubstitut::IID, nullptr);
  s.AnnulationDeA(TypeDomaine::DomaineVide());
  EXPECT_NO_THROW(s.Corriger(VersionZYV(13, 0, 5, 1), {E::L11_DomainesAnnulationSubstituts,
                                                       E::L23_AnnulationsPourFairePlace, E::L27_FairePlaceSubstituts}));
  EXPECT_TRUE(s.S.TexteAnnulations().empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
