// The school-year service helpers over a recording double: the external-file mode of sent letters put
// back after the deletion, also when it fails, and no deletion when the mode cannot be set; every
// arrangement withdrawn inside the making-room lock, released also when a withdrawal raises; every
// absence-caused cancellation made manual on the same weeks; a missing service answering false.
#include "schoolyear/services_annee_scolaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "core/resultat.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/support/services_non_attendus_partages.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using V = std::vector<std::string>;

// One object stands behind four services and writes their calls into a single log, so a test can
// check the order of calls across services and not just within one.
class TServicesAnneeEssai : public TObjetInterfacable,
                            public virtual TNonAttendu<IServiceLettreEnvoyee>,
                            public virtual TNonAttendu<IServiceSubstitut>,
                            public virtual TNonAttendu<IServiceAnnulationCoursDirect>,
                            public virtual TNonAttendu<IServiceAnnulationCours> {
  NV_CLASSE(TServicesAnneeEssai, TObjetInterfacable)
 public:
  TServicesAnneeEssai() : TObjetInterfacable(false) {}
  // Does nothing if Enregistrer was never called. Otherwise it removes its four proxies from the
  // base's list, then detaches the list if it is the double's own, which must happen in the body
  // because FListePropre is destroyed right after it.
  ~TServicesAnneeEssai() override {
    if (!FBase) return;
    if (TListeProxiesServicesInvocables* liste = FBase->ListeProxies())
      for (const TGUID& g : Services()) liste->SetProxy(g, nullptr);
    if (FBase->ListeProxies() == FListePropre.get()) TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }
  // Plugs the double into the base's list under its four identifiers. The base must outlive the
  // double, whose destructor goes back to it.
  void Enregistrer(TBaseXi& ABase) {
    FBase = &ABase;
    // A list already present is reused and stays in place afterwards; the double creates and owns
    // one only when the base has none.
    if (!ABase.ListeProxies()) {
      FListePropre.reset(::nv::Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(&ABase, FListePropre.get());
    }
    TListeProxiesServicesInvocables* FListe = ABase.ListeProxies();
    // The cast selects the part of the object that carries this interface, since one object
    // implements all four.
    FListe->SetProxy(IServiceLettreEnvoyee::IID,
                     NouveauProxy(IServiceLettreEnvoyee::IID, static_cast<IServiceLettreEnvoyee*>(this)));
    FListe->SetProxy(IServiceSubstitut::IID,
                     NouveauProxy(IServiceSubstitut::IID, static_cast<IServiceSubstitut*>(this)));
    FListe->SetProxy(
        IServiceAnnulationCoursDirect::IID,
        NouveauProxy(IServiceAnnulationCoursDirect::IID, static_cast<IServiceAnnulationCoursDirect*>(this)));
    FListe->SetProxy(IServiceAnnulationCours::IID,
                     NouveauProxy(IServiceAnnulationCours::IID, static_cast<IServiceAnnulationCours*>(this)));
  }

  // Noting comes first, so when this call is made to raise, Mode keeps its value and AOnPrecedent
  // is not written. Otherwise the former mode is handed back for the caller to restore.
  IPtr<IResultat> ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) override {
    Noter(std::string("Mode ") + (AOn ? "1" : "0"));
    AOnPrecedent = Mode;
    Mode = AOn;
    return {};
  }
  // The date and the option are ignored: only the place of the call between the two mode changes
  // matters.
  IPtr<IResultat> SupprimerToutesAvant(TDateTime, TypeOptionOperationTableau) override {
    Noter("SupprimerToutesAvant");
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override { Noter("Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { Noter("Deverrouiller"); }
  void EnleverDomaineDeSubstitutNumero(uint32_t ASubstitut, TypeDomaine ADomaine, uint32_t ACours) override {
    Noter("Enlever " + std::to_string(ASubstitut) + " " + ADomaine.ToString() + " " + std::to_string(ACours));
  }
  // Logs how many cancellations were given, not which ones.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& AAnnulations, TypeOptionOperationTableau) override {
    Noter("SupprimerTableau " + std::to_string(AAnnulations.size()));
    return {};
  }
  void AnnulerCoursPourCause(uint32_t ACours, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                             const TypeDomaine& ADomaine) override {
    Noter("Annuler " + std::to_string(ACours) + " " + std::to_string(static_cast<int>(AGenre)) + " " +
          std::to_string(ACause) + " " + ADomaine.ToString());
  }
  // Logged in the same layout as AnnulerCoursPourCause, so course, cause and weeks can be compared
  // between the two.
  void DesannulerCoursPourCause(uint32_t ACours, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                                const TypeDomaine& ADomaine) override {
    Noter("Desannuler " + std::to_string(ACours) + " " + std::to_string(static_cast<int>(AGenre)) + " " +
          std::to_string(ACause) + " " + ADomaine.ToString());
  }

  V Appels;
  bool Mode = true;
  // Beginning of the log line on which to raise; left empty, no call raises.
  std::string LeverSur;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceLettreEnvoyee>(this, iid, obj) ||
           TrouverInterface<IServiceSubstitut>(this, iid, obj) ||
           TrouverInterface<IServiceAnnulationCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServiceAnnulationCours>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // Must name the same services as Enregistrer: one missing here would leave its proxy in a list
  // that outlives the double.
  static std::vector<TGUID> Services() {
    return {IServiceLettreEnvoyee::IID, IServiceSubstitut::IID, IServiceAnnulationCoursDirect::IID,
            IServiceAnnulationCours::IID};
  }
  // The call is logged before it raises, so a refused call still appears in Appels, as in the row
  // that expects just "Mode 0".
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // "Mode 0" stops that call and lets "Mode 1" through.
    if (!LeverSur.empty() && AAppel.rfind(LeverSur, 0) == 0) throw Exception("refusé par le double");
  }
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
  TBaseXi* FBase = nullptr;
};

class ServicesAnneeScolaire : public ::testing::Test {
 protected:
  ServicesAnneeScolaire() { Services.Enregistrer(*B.operator->()); }
  TBaseZyvCourante B;
  // Declared after B so that it is destroyed first, while the base its destructor uses still
  // exists.
  TServicesAnneeEssai Services;
};

TEST_F(ServicesAnneeScolaire, TheLettersModeIsPutBackAfterTheDeletion) {
  struct TCas {
    const char* Quoi;
    bool SansFichiers;
    std::string LeverSur;
    bool Reponse;
    V Appels;
  };
  // The last "Mode 1" is the return to the former mode, expected also when the deletion raises. In
  // the first row it equals the mode just set, and the call is made all the same. In the last row
  // nothing was changed, so there is neither a deletion nor a return.
  const TCas cas[] = {
      {"deleted with their files", false, "", true, {"Mode 1", "SupprimerToutesAvant", "Mode 1"}},
      {"deleted without their files", true, "", true, {"Mode 0", "SupprimerToutesAvant", "Mode 1"}},
      {"the deletion fails", true, "SupprimerToutesAvant", false, {"Mode 0", "SupprimerToutesAvant", "Mode 1"}},
      {"the mode cannot be set", true, "Mode 0", false, {"Mode 0"}},
  };
  for (const TCas& c : cas) {
    Services.Appels.clear();
    // Starting from true makes the former mode known, which is why each restoring call reads "Mode
    // 1".
    Services.Mode = true;
    Services.LeverSur = c.LeverSur;
    EXPECT_EQ(SupprimerLettresEnvoyeesAvant(*B.operator->(), c.SansFichiers, 45000), c.Reponse) << c.Quoi;
    EXPECT_EQ(Services.Appels, c.Appels) << c.Quoi;
    // Holds in the last row too, because the double raises before it changes Mode.
    EXPECT_TRUE(Services.Mode) << c.Quoi << ": the former mode";
  }
}

TEST_F(ServicesAnneeScolaire, EveryArrangementWithdrawnInsideTheLock) {
  // Creates a course of the given status on weeks 1 to 10 and returns its number, which the
  // expected log lines need.
  const auto cours = [&](TypeStatutCours AStatut) {
    return B.Article(*B->FCours, [&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.DomaineCours = SemainesEssai(1, 10);
    });
  };
  // An ordinary course, whose number is not kept: it must not appear in the log at all.
  cours(TypeStatutCours::EnseignementNormal);
  const uint32_t remplacement = cours(TypeStatutCours::EnseignementRemplacement);
  const uint32_t annule = cours(TypeStatutCours::EnseignementAnnule);
  const uint32_t permanence = cours(TypeStatutCours::EnseignementPermanence);
  // The only cancellation in the base, hence the "SupprimerTableau 1" expected below.
  B.Article(*B->FAnnulationCours, [&](TypeAnnulationCours& a) { a.NumeroCours = remplacement; });
  // The withdrawal is expected over the full range of weeks, not just weeks 1 to 10 of the
  // courses.
  const std::string plein = TypeDomaine::DomainePlein().ToString();
  EXPECT_TRUE(SupprimerTousLesAmenagements(*B.operator->()));
  // The whole log is compared, so the lock must be the first call and its release the last, with
  // the three courses in order of creation between them.
  EXPECT_EQ(Services.Appels,
            (V{"Verrouiller", "Enlever " + std::to_string(remplacement) + " " + plein + " 0",
               "Enlever " + std::to_string(annule) + " " + plein + " 0",
               "Enlever " + std::to_string(permanence) + " " + plein + " 0", "SupprimerTableau 1", "Deverrouiller"}));

  Services.Appels.clear();
  // Raises on the second of the three courses, after one withdrawal has gone through. The courses
  // are still there for this second run because the double records calls without touching the
  // base.
  Services.LeverSur = "Enlever " + std::to_string(annule);
  EXPECT_FALSE(SupprimerTousLesAmenagements(*B.operator->()));
  EXPECT_EQ(Services.Appels.back(), "Deverrouiller") << "the lock released when a withdrawal raises";
}

TEST_F(ServicesAnneeScolaire, AbsenceCancellationsMadeManual) {
  const uint32_t c = B.Article(*B->FCours, [](TypeCours&) {});
  // Already manual, on weeks 1 to 2: it must be left alone, so no call for these weeks is
  // expected.
  B.Article(*B->FAnnulationCours, [&](TypeAnnulationCours& a) {
    a.NumeroCours = c;
    a.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaManuelle;
    a.DomaineAnnulation = SemainesEssai(1, 2);
  });
  // The one to convert. Its cause number, 7, must be given back when the absence is withdrawn,
  // while the manual cancellation that replaces it carries 0.
  B.Article(*B->FAnnulationCours, [&](TypeAnnulationCours& a) {
    a.NumeroCours = c;
    a.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaAbsence;
    a.NumeroCauseAnnulation = 7;
    a.DomaineAnnulation = SemainesEssai(4, 6);
  });
  EXPECT_TRUE(ConvertirAnnulationsAbsencesEnManuelles(*B.operator->()));
  const std::string n = std::to_string(c),
                    absence = std::to_string(static_cast<int>(TypeGenreCauseAnnulation::gcaAbsence)),
                    manuelle = std::to_string(static_cast<int>(TypeGenreCauseAnnulation::gcaManuelle));
  // The withdrawal comes before the new cancellation, and both cover weeks 4 to 6, so the course
  // stays cancelled on the same weeks under another cause.
  EXPECT_EQ(Services.Appels,
            (V{"Desannuler " + n + " " + absence + " 7 [4..6]", "Annuler " + n + " " + manuelle + " 0 [4..6]"}));
}

// No double is registered here, so the helpers find no service to call and must answer false
// instead of letting an exception out.
TEST(ServicesAnneeScolaireSansService, AMissingServiceAnswersFalse) {
  TBaseZyvCourante b;
  EXPECT_FALSE(SupprimerLettresEnvoyeesAvant(*b.operator->(), true, 45000));
  EXPECT_FALSE(SupprimerToutesLesAbsences(*b.operator->()));
  EXPECT_FALSE(SupprimerTousLesAmenagements(*b.operator->()));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
