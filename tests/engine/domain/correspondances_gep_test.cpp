// The GEP correspondences: the disciplines keep a link that still matches by name (case ignored), are
// relinked by name when the link is stale, or unlinked; the year's week count, changed at the start of a
// run, is put back when the run ends and when it throws.
#include "engine/domain/correspondances_gep.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/domain/support/echanges_gep_essai.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/services_annee_absences_essai.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"

namespace nv::test {
namespace {

// The discipline service, writing the GEP link into the table as the service does.
class TServiceDisciplineEssai : public TObjetInterfacable,
                                public TEnregistreurServices,
                                public virtual TNonAttendu<IServiceDiscipline> {
  NV_CLASSE(TServiceDisciplineEssai, TObjetInterfacable)
 public:
  TServiceDisciplineEssai() : TObjetInterfacable(false) {}
  ~TServiceDisciplineEssai() override { Desinscrire(); }
  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    Inscrire(ABase, {{IServiceDiscipline::IID, static_cast<IServiceDiscipline*>(this)}});
  }
  IPtr<IResultat> ModifierDisciplineGEP(uint32_t ANumero, uint32_t ANumeroGEP) override {
    if (Entrer("Discipline.ModifierDisciplineGEP " + std::to_string(ANumero) + " " + std::to_string(ANumeroGEP))) {
      TypeDiscipline d = FBase->FDiscipline->Get(ANumero);
      d.NumeroDisciplineGEP = ANumeroGEP;
      FBase->FDiscipline->ModifierArticle(ANumero, d);
    }
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceDiscipline>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXiZYV* FBase = nullptr;
};

// GEP exchanges whose weeks of the GEP constants are 36, set through the year service, and whose course
// splitting may raise.
class TEchangesSemainesEssai : public TEchangesGEPEssai {
 public:
  TBaseZyvEssai* Essai = nullptr;
  bool LeverAuFractionnement = false;
  void AppliquerNombreSemainesGEP() override {
    TEchangesGEPEssai::AppliquerNombreSemainesGEP();
    (*Essai)->GetService<IServiceParametresAnnee>()->ModifierNombreSemaines(36);
  }
  TCardinalDynArray FractionnerCoursPourServices(bool AAvecSalles, bool AMulti) override {
    if (LeverAuFractionnement) throw std::runtime_error("fractionnement impossible");
    return TEchangesGEPEssai::FractionnerCoursPourServices(AAvecSalles, AMulti);
  }
};

struct TCorrespondancesEssai : ::testing::Test {
  TBaseZyvEssai B;
  uint32_t FIdent = 700;

  uint32_t DisciplineGEP(const char* ANom) {
    TypeDisciplineGEP d;
    B->FDisciplineGEP->InitialiserArticle(d);
    d.Ident = ++FIdent;
    d.Nom = ANom;
    return B->FDisciplineGEP->CreerArticle(d);
  }
  uint32_t Discipline(const char* ANom, uint32_t AGEP) {
    TypeDiscipline d;
    B->FDiscipline->InitialiserArticle(d);
    d.Ident = ++FIdent;
    d.Nom = ANom;
    d.NumeroDisciplineGEP = AGEP;
    return B->FDiscipline->CreerArticle(d);
  }
  uint32_t Lien(uint32_t ADiscipline) { return B->FDiscipline->Get(ADiscipline).NumeroDisciplineGEP; }
};

TEST_F(TCorrespondancesEssai, DisciplinesKeepAMatchingLinkAndAreRelinkedByName) {
  const uint32_t maths = DisciplineGEP("MATHS"), lettres = DisciplineGEP("LETTR"), physique = DisciplineGEP("PHYS");
  const uint32_t garde = Discipline("maths", maths);      // same name, case ignored: kept
  const uint32_t perime = Discipline("LETTR", maths);     // stale: relinked by name
  const uint32_t absente = Discipline("HISTO", lettres);  // no GEP discipline of its name: 0
  const uint32_t nouvelle = Discipline("PHYS", 0);        // no link: found by name
  TServiceDisciplineEssai service;
  service.Enregistrer(&*B);

  CorrespondancesDisciplines(*B);
  EXPECT_EQ(Lien(garde), maths);
  EXPECT_EQ(Lien(perime), lettres);
  EXPECT_EQ(Lien(absente), 0u);
  EXPECT_EQ(Lien(nouvelle), physique);
  EXPECT_EQ(service.Appels.size(), 3u);  // nothing written for the link kept
}

TEST_F(TCorrespondancesEssai, TheYearsWeekCountIsPutBackAfterTheRunAndAfterAThrow) {
  TServicesAnneeAbsencesEssai annee;
  annee.Enregistrer(&*B);
  annee.ModifierNombreSemaines(40);
  annee.Appels.clear();
  TEchangesSemainesEssai echanges;
  echanges.Essai = &B;

  ExecuterCorrespondances(*B, false);
  EXPECT_EQ(B.Annee->NombreSemaines(), 40u);
  EXPECT_EQ(annee.Appels,
            (std::vector<std::string>{"Annee.ModifierNombreSemaines 36", "Annee.ModifierNombreSemaines 40"}));

  echanges.LeverAuFractionnement = true;
  EXPECT_THROW(EtablirCorrespondances(*B, true, true), std::runtime_error);
  EXPECT_EQ(B.Annee->NombreSemaines(), 40u);
}

}  // namespace
}  // namespace nv::test
