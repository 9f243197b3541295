// The MEFs and the course modalities on a product base with the product's local proxy lists (the pupils',
// class links', subject-MEF relations' and forecast services real): a MEF deleted after its pupils of both
// years lose it and its links and relations go, every write refused in turn leaving nothing; a new head
// count given to the relations that had the former one only; a new level giving the relations their
// structures again, a deactivated one and a mother with daughters left out; codes and labels cut to their
// capacities. A modality deleted after its courses take the general-course modality (the course service a
// recording double), the default ones refused before anything; the matching with the national modalities
// (by code without case, to "CG" without counterpart, to none without "CG"; an untreated national modality
// given a local one).
#include "services/timetable/services_mef_modalites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "services/timetable/support/espions_services.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeGenreAnnee;
using G = TypeGenreDureePrev;

class MEFs : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    Mef = MEF("6G", Sixieme, 30);
  }
  IPtr<IServiceMEF> Service_() { return Service<IServiceMEF>(); }
  uint32_t Eleve(uint32_t AEnCours, uint32_t APrecedente) {
    // Each its own name: name, first name and birth date are unique.
    return B.Article(*B->FEleve, [&](TypeEleve& e) {
      e.Nom = "ELEVE" + std::to_string(++Eleves);
      e.InfosAnnees[A::IA_EnCours].NumeroMEF = AEnCours;
      e.InfosAnnees[A::IA_Precedente].NumeroMEF = APrecedente;
    });
  }
  uint32_t RelationDe(uint32_t AEffectif, const std::function<void(TypeRelationMatiereMEF&)>& AReglage = {}) {
    return RelationMEF(Mef, [&](TypeRelationMatiereMEF& r) {
      r.Effectif = AEffectif;
      r.DureeClasseEtablissement = DH(3);
      if (AReglage) AReglage(r);
    });
  }
  uint32_t Mef = 0;
  uint32_t Eleves = 0;
};

TEST_F(MEFs, ADeletionClearsBothYearsAndDeletesTheLinksAndRelations) {
  const uint32_t autre = MEF("5G", Sixieme, 20);
  const uint32_t deux = Eleve(Mef, Mef), courant = Eleve(Mef, autre), precedent = Eleve(autre, Mef);
  ASSERT_EQ(B->FEleve->NombreArticles(), 3u);
  const uint32_t classe = B.Article(*B->FClasse, [](TypeClasse& c) { c.Nom = "6A"; });
  B.Article(*B->FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
    r.NumeroClasse = classe;
    r.NumeroMEF = Mef;
  });
  const uint32_t mere = RelationDe(30);
  uint32_t fille = 0;
  Service<IServiceRelationMatiereMEF>()->CreerUnSousService(mere, fille);
  ClassePrevMEF(Classe, Mef, 25);
  VerifierRefusPartoutSansTrace([&] { Service_()->Supprimer(Mef); });
  EXPECT_FALSE(B->FMEF->Existe(Mef));
  for (uint32_t e : {deux, courant, precedent}) {
    const TypeEleve eleve = B->FEleve->Get(e);
    EXPECT_NE(eleve.InfosAnnees[A::IA_EnCours].NumeroMEF, Mef);
    EXPECT_NE(eleve.InfosAnnees[A::IA_Precedente].NumeroMEF, Mef);
  }
  EXPECT_EQ(B->FEleve->Get(courant).InfosAnnees[A::IA_Precedente].NumeroMEF, autre);
  EXPECT_EQ(B->FEleve->Get(precedent).InfosAnnees[A::IA_EnCours].NumeroMEF, autre);
  EXPECT_EQ(B->FEleve->Get(deux).InfosAnnees[A::IA_EnCours].NumeroMEF, 0u);
  EXPECT_EQ(B->FRelationClasseMEF->NombreArticles(), 0u);
  EXPECT_EQ(B->FRelationMatiereMEF->NombreArticles(), 0u) << "mothers and daughters alike";
  EXPECT_EQ(B->FRelationRelationsMatiereMEF->NombreArticles(), 0u);
  EXPECT_EQ(B->FRelationClassePrevMef->NombreArticles(), 0u);
}

TEST_F(MEFs, ANewHeadCountGoesToTheRelationsThatHadTheFormerOne) {
  const uint32_t a = RelationDe(30), b = RelationDe(30), apart = RelationDe(25);
  Service_()->ModifierEffectif(Mef, 28);
  EXPECT_EQ(B->FMEF->Get(Mef).EffectifMEF, 28u);
  EXPECT_EQ(B->FRelationMatiereMEF->Get(a).Effectif, 28u);
  EXPECT_EQ(B->FRelationMatiereMEF->Get(b).Effectif, 28u);
  EXPECT_EQ(B->FRelationMatiereMEF->Get(apart).Effectif, 25u);
}

TEST_F(MEFs, ANewLevelGivesTheRelationsTheirStructuresAgainButDeactivatedOnesAndMothersWithDaughters) {
  const uint32_t active = RelationDe(30);
  const uint32_t desactivee = RelationDe(30, [](TypeRelationMatiereMEF& r) { r.Desactivee = true; });
  const uint32_t mere = RelationDe(30, [&](TypeRelationMatiereMEF& r) { r.NumeroMatiere = Matiere("MA"); });
  uint32_t fille = 0;
  Service<IServiceRelationMatiereMEF>()->CreerUnSousService(mere, fille);
  Service<IServiceRelationMatiereMEF>()->CreerSiNecessaireStructurePRVPourDureesDuGenre(active, TousGenresDureePrev);
  const uint32_t cinquieme = Niveau("5E");
  Service_()->ModifierNiveau(Mef, cinquieme);
  auto niveaux = [&](uint32_t ARelation) {
    std::vector<uint32_t> n;
    for (uint32_t s : B->FRelationStructureMatiereMEF->NumerosStructuresDeRelationMatiereMEFNumero(ARelation))
      n.push_back(B->FStructurePRV->Get(s).NumeroNiveau);
    return n;
  };
  EXPECT_EQ(niveaux(active), std::vector<uint32_t>{cinquieme});
  EXPECT_EQ(niveaux(fille), std::vector<uint32_t>{cinquieme});
  EXPECT_TRUE(niveaux(desactivee).empty());
  EXPECT_TRUE(niveaux(mere).empty());
  EXPECT_EQ(B->FStructurePRV->NombreArticles(), 2u) << "the former level's structures gone";
  EXPECT_THROW(Service_()->ModifierNiveau(Mef, 99999), EExceptionArticleInexistant);
}

TEST_F(MEFs, CodesAndLabelsAreCutToTheirCapacities) {
  uint32_t n = 0;
  Service_()->Creer("ABCDEFGH", "1234567", "LIBELLE", std::string(45, 'L'), true, n);
  const TypeMEF mef = B->FMEF->Get(n);
  EXPECT_EQ(static_cast<std::string>(mef.Code), "ABCDEF");
  EXPECT_EQ(static_cast<std::string>(mef.Code2), "12345");
  EXPECT_EQ(static_cast<std::string>(mef.Libelle), "LIBELL");
  EXPECT_EQ(static_cast<std::string>(mef.LibelleLong), std::string(40, 'L'));
  EXPECT_TRUE(mef.CreationManuelle);
  Service_()->ModifierCode(n, "XYZXYZXYZ");
  EXPECT_EQ(static_cast<std::string>(B->FMEF->Get(n).Code), "XYZXYZ");
}

// --- modalities ---------------------------------------------------------------------------------------

class TCoursModaliteEspion : public TEspion<IServiceCours> {
 public:
  using TEspion::TEspion;
  TypeRefusMultiple ModifierModalite(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                     TypeDomaine ADomaine) override {
    Noter("ModifierModalite " + Liste(AListeCours) + " " + N(ANumero) + " " +
          (ADomaine == TypeDomaine::DomainePlein() ? "toutes" : "partie"));
    for (uint32_t c : AListeCours) {
      TypeCours cours = J.Base->FCours->Get(c);
      cours.NumeroModalite = ANumero;
      J.Base->FCours->ModifierCS(c, cours);
    }
    TypeRefusMultiple refus;
    AjouterCodeRefus(refus, TypeCodeRefus::CODE_REFUS_COURS_INEXISTANT);
    return refus;
  }
};

class Modalites : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    Journal.Base = B.operator->();
    Cours.Enregistrer(Liste.get());
    Vide = Modalite("", 0);
    CG = Modalite("CG", 0);
    B->FModalite->SetNumeroArticleVide(Vide);
    B->FModalite->SetNumeroCG(CG);
  }
  IPtr<IServiceModalite> Service_() { return Service<IServiceModalite>(); }
  uint32_t Modalite(const std::string& ACode, uint32_t ANationale) {
    return B.Article(*B->FModalite, [&](TypeModalite& m) {
      m.Code = ACode;
      m.NumeroModaliteGEP = ANationale;
    });
  }
  uint32_t Nationale(const std::string& ACode) {
    return B.Article(*B->FModaliteGEP, [&](TypeModaliteGEP& m) { m.Code = ACode; });
  }
  TypeModalite Lue(uint32_t AModalite) { return B->FModalite->Get(AModalite); }
  TJournalEspions Journal;
  TCoursModaliteEspion Cours{Journal, "Cours"};
  uint32_t Vide = 0, CG = 0;
};

TEST_F(Modalites, ADeletionGivesItsCoursesTheGeneralModalityDefaultsAreRefused) {
  const uint32_t m = Modalite("OP", 0);
  const uint32_t c1 = B.Article(*B->FCours, [&](TypeCours& c) { c.NumeroModalite = m; });
  const uint32_t c2 = B.Article(*B->FCours, [&](TypeCours& c) { c.NumeroModalite = m; });
  Service_()->Supprimer(m);
  EXPECT_FALSE(B->FModalite->Existe(m));
  EXPECT_EQ(Journal.Appels,
            std::vector<std::string>{"Cours.ModifierModalite " + test::Liste({c1, c2}) + " " + N(CG) + " toutes"})
      << "over every week, its refusals not looked at";
  EXPECT_EQ(B->FCours->Get(c1).NumeroModalite, CG);
  Journal.Appels.clear();
  for (uint32_t defaut : {Vide, CG}) {
    SCOPED_TRACE(defaut);
    EXPECT_THROW(Service_()->Supprimer(defaut), EResultat);
    EXPECT_TRUE(B->FModalite->Existe(defaut));
    EXPECT_THROW(Service_()->ModifierCode(defaut, "ZZ"), EResultat);
  }
  EXPECT_TRUE(Journal.Appels.empty()) << "refused before anything";
  Service_()->ModifierLibelle(CG, "GENERAL");
  EXPECT_EQ(static_cast<std::string>(Lue(CG).Libelle), "GENERAL");
}

TEST_F(Modalites, TheMatchingGoesByCodeThenToCGAndGivesAnUntreatedNationalModalityALocalOne) {
  const uint32_t nCG = Nationale("CG"), nOP = Nationale("OP"), nAB = Nationale("AB"), nXX = Nationale("XX");
  const uint32_t op = Modalite("op", 0);    // matched by its code, whatever its case
  const uint32_t zz = Modalite("ZZ", nAB);  // no counterpart: to "CG"
  const uint32_t ab = Modalite("ab", nAB);  // already matched: left alone
  Service_()->TraiterCorrespondances();
  EXPECT_EQ(Lue(op).NumeroModaliteGEP, nOP);
  EXPECT_EQ(Lue(zz).NumeroModaliteGEP, nCG);
  EXPECT_EQ(Lue(ab).NumeroModaliteGEP, nAB);
  EXPECT_EQ(Lue(CG).NumeroModaliteGEP, nCG);
  EXPECT_EQ(Lue(Vide).NumeroModaliteGEP, 0u) << "the empty modality left out";
  EXPECT_TRUE(B->FModaliteGEP->Get(nOP).Traite);
  EXPECT_TRUE(B->FModaliteGEP->Get(nCG).Traite);
  EXPECT_FALSE(B->FModaliteGEP->Get(nAB).Traite);
  // The untreated national modality without local one gets it, empty label; it is not marked treated.
  const uint32_t xx = B->FModalite->GetNumeroParCode(TypeChaineCourte2("XX"));
  ASSERT_NE(xx, 0u);
  EXPECT_EQ(Lue(xx).NumeroModaliteGEP, nXX);
  EXPECT_EQ(static_cast<std::string>(Lue(xx).Libelle), "");
  EXPECT_FALSE(B->FModaliteGEP->Get(nXX).Traite);
}

TEST_F(Modalites, WithoutCGAModalityWithoutCounterpartLosesItsNationalModality) {
  const uint32_t nOP = Nationale("OP");
  const uint32_t zz = Modalite("ZZ", nOP);
  Service_()->TraiterCorrespondances();
  EXPECT_EQ(Lue(zz).NumeroModaliteGEP, 0u);
  EXPECT_EQ(Lue(CG).NumeroModaliteGEP, 0u);
  // Its national modality, untreated, found the local one of its code missing: a new one.
  const uint32_t op = B->FModalite->GetNumeroParCode(TypeChaineCourte2("OP"));
  ASSERT_NE(op, 0u);
  EXPECT_EQ(Lue(op).NumeroModaliteGEP, nOP);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
