// The checks of the shared tables from the teachers to the zones in their verifiers of the tree, each
// list in the order the checks run; the tests of a reference (0 accepted or not); the single checks on a
// clean base and after one correction; the load's steps that run them, under the versions that ask for
// them.
#include "verify/catalogue_partage_p_z.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "storage/timetable/corrections_apres_chargement.h"
#include "verify/catalogue_verifications.h"
#include "verify/support/base_partage_essai.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace {

using test::TBasePartageEssai;

// A reference check by its field, any other check by its class.
std::vector<std::string> Checks(const TVerificateurTable& AVerificateur) {
  std::vector<std::string> checks;
  for (const TVerificationArticle* check : AVerificateur.VerificationsArticles()) {
    const TDescriptionReference* d = DescriptionDeVerification(check);
    checks.push_back(d && std::string(check->ClassName()).rfind("TVerificationReference", 0) == 0 ? d->Champ
                                                                                                  : check->ClassName());
  }
  return checks;
}

struct CataloguePartagePZ : ::testing::Test, TBasePartageEssai {};

TEST_F(CataloguePartagePZ, ListesDansLOrdreDesVerifications) {
  using L = std::vector<std::string>;
  const std::map<std::string, L> attendus = {
      {"TXiProfesseur",
       {"NumeroCivilite",
        "NumeroDiscipline",
        "NumeroStatut",
        "NumeroEtablissementVS",
        "NumeroInspecteur",
        "NumeroMatierePref",
        "NumeroAutorisation",
        "NumeroCoordonnees",
        "NumeroAuthentifiantCAS",
        "NumeroGrade",
        "NumeroModaliteAffectation",
        "NumeroModaliteService",
        "NumeroFonctionProf",
        "NumeroNatureSupport",
        "NumeroDisciplineRecrut",
        "TVerificateurContraintesDeProfesseur_Specifique",
        "TVerificateurAuthentifiantDeProfesseur_Specifique",
        "TVerificateurAuthentifiantENTDeProfesseur_Specifique",
        "TVerificateurAuthentifiantVestrelDeProfesseur_Specifique",
        "TVerificateurClesUniquesSansTrimDeProfesseur",
        "TVerificateurNumeroIndividuDeProfesseur"}},
      {"TXiProfesseurGEP",
       {"NumeroDiscipline", "NumeroEtablissementBase", "TVerificateurNomPrenomSansTrimDeProfesseurGEP"}},
      {"TXiProfesseurHistorique", {"NumeroCivilite"}},
      {"TXiProfession", {}},
      {"TXiProvenance", {}},
      {"TXiRegimeEleve", {}},
      {"TXiRegimeSortie", {}},
      {"TXiRelationAlternancePeriodeCalendrierCalendrier",
       {"NumeroAlternance", "NumeroPeriodeCalendrier", "NumeroCalendrier",
        "TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut"}},
      {"TXiRelationDossierInfoMedical", {"NumeroDossierMedical", "NumeroInfoMedicale"}},
      {"TXiRelationMatiereMatiereGEP", {"NumeroMatiere", "NumeroMatiereGEP"}},
      {"TXiRelationPalierPilierDeCompetence", {"NumeroPalier", "NumeroPilierDeCompetence"}},
      {"TXiRelationProfessionSituation", {"NumeroProfession", "NumeroSituation"}},
      {"TXiRelationSalles", {"NumeroGroupe", "NumeroSalle", "TVerificateurNombreOccurencesGroupeDeRelationSalles"}},
      {"TXiResponsable",
       {"NumeroSituation", "NumeroCivilite", "NumeroProfession", "NumeroCoordonnees", "NumeroAuthentifiantCAS",
        "TVerificateurAuthentifiantDeResponsable_Specifique", "TVerificateurAuthentifiantENTDeResponsable_Specifique",
        "TVerificateurClesUniquesDeResponsableSansTrim"}},
      {"TXiResponsableGEP",
       {"NumeroPays", "NumeroCivilite", "NumeroSituation", "NumeroProfession",
        "TVerificateurClesUniquesDeResponsableGEPSansTrim"}},
      {"TXiSalle", {"NumeroSite", "NumeroSalleGEP", "TVerificateurClesUniquesSansTrimDeSalle"}},
      {"TXiSalleGEP", {"TVerificateurNomSansTrimDeSalleGEP"}},
      {"TXiSequence", {}},
      {"TXiSequenceGrille", {}},
      {"TXiSite", {}},
      {"TXiSituation", {}},
      {"TXiSousItem", {"NumeroCompetence", "NumeroPalier"}},
      {"TXiStatsPageInternet", {}},
      {"TXiStatut", {}},
      {"TXiStatutEleve", {}},
      {"TXiStructureClassePrev",
       {"NumeroDiscipline", "TVerificateurServiceStructureClassePrev",
        "TVerificateurNbStructuresDedStructureClassePrev"}},
      {"TXiSujetDeStage", {}},
      {"TXiSurMatiere", {}},
      {"TXiTrajetSite", {"NumeroSiteA", "NumeroSiteB", "TVerificateurSiteAEtBDeTrajetSite"}},
      {"TXiVille", {"NumeroDepartement"}},
      {"TXiZone", {}},
  };
  size_t vus = 0;
  for (int32_t i = 0; i < B->NombreTables(); ++i) {
    TXiClientServeur_* table = B->TableDIndice(i);
    const auto attendu = attendus.find(table->ClassName());
    if (attendu == attendus.end()) continue;
    ++vus;
    SCOPED_TRACE(table->ClassName());
    const TVerificateurTable* verificateur = Arbre->GetVerificateurTable(table);
    ASSERT_TRUE(verificateur);
    EXPECT_EQ(Checks(*verificateur), attendu->second);
  }
  EXPECT_EQ(vus, attendus.size());
}

// The corrections through the services keep the reference the table declares, as the reference checks do.
TEST_F(CataloguePartagePZ, CorrectionsParServiceSurLesReferencesDeclarees) {
  for (TXiClientServeur_* table : std::vector<TXiClientServeur_*>{B->FProfesseur, B->FResponsable}) {
    for (const TVerificationArticle* check : Arbre->GetVerificateurTable(table)->VerificationsArticles()) {
      if (!check->InheritsFrom(TVerificationReferenceViaService::ClasseStatique())) continue;
      const TDescriptionReference* d = DescriptionDeVerification(check);
      ASSERT_TRUE(d && d->Reference) << check->ClassName();
      EXPECT_EQ(d->Test, TypeTestReference::Existe);
      EXPECT_EQ(d->Reference->FChamp->NomChamp(), d->Champ);
    }
  }
}

// Each single check: true on a base where its check finds nothing, false without correction (nothing
// changed), false again with correction (the article mended), then true.
TEST_F(CataloguePartagePZ, VerificationsUnitaires) {
  struct Cas {
    const char* Nom;
    bool (*Verifier)(TBaseXiDrv&, TOptionsVerification*);
    TXiClientServeur_* Table;
    std::function<void()> Casser;
  };
  auto modifier = [&](TXiClientServeur_* ATable, uint32_t ANumero, auto AChanger) {
    void* article = ATable->AllouerBufferTmp(true);
    ATable->GetContenuArticle_(ANumero, article);
    AChanger(article);
    EXPECT_TRUE(ATable->ModifierArticle_Untyped(ANumero, article));
    ATable->LibererBufferTmp(article, true);
  };
  auto indice = [&](const TXiClientServeur_* ATable) {
    int32_t i = 0;
    while (i < B->NombreTables() && B->TableDIndice(i) != ATable) ++i;
    return static_cast<size_t>(i);
  };
  const std::vector<Cas> cas = {
      {"Professeur", &VerifierSiNomOuPrenomProfesseurAvecTrim, B->FProfesseur,
       [&] {
         modifier(B->FProfesseur, F.Creer("TXiProfesseur", true),
                  [](void* p) { static_cast<TypeProfesseur*>(p)->Nom = "DUPONT "; });
       }},
      {"ProfesseurGEP", &VerifierSiNomOuPrenomProfesseurGEPAvecTrim, B->FProfesseurGEP,
       [&] {
         modifier(B->FProfesseurGEP, F.Creer("TXiProfesseurGEP", true),
                  [](void* p) { static_cast<TypeProfesseurGEP*>(p)->Prenom = " Ana"; });
       }},
      {"Responsable", &VerifierSiClesUniquesDeResponsableAvecTrim, B->FResponsable,
       [&] {
         modifier(B->FResponsable, F.Creer("TXiResponsable", true),
                  [](void* p) { static_cast<TypeResponsable*>(p)->Nom = "LEROY "; });
       }},
      {"ResponsableGEP", &VerifierSiClesUniquesDeResponsableGEPAvecTrim, B->FResponsableGEP,
       [&] {
         modifier(B->FResponsableGEP, F.Creer("TXiResponsableGEP", true),
                  [](void* p) { static_cast<TypeResponsableGEP*>(p)->Adresse1 = "1 rue "; });
       }},
      {"Salle", &VerifierSiNomSalleAvecTrim, B->FSalle,
       [&] {
         modifier(B->FSalle, F.Creer("TXiSalle", true), [](void* p) { static_cast<TypeSalle*>(p)->Nom = "S1 "; });
       }},
      {"SalleGEP", &VerifierSiNomSalleGEPAvecTrim, B->FSalleGEP,
       [&] {
         modifier(B->FSalleGEP, F.Creer("TXiSalleGEP", true),
                  [](void* p) { static_cast<TypeSalleGEP*>(p)->Nom = "G1 "; });
       }},
      {"StructureClassePrev", &VerifierNbStructuresDedStructureClassePrev, B->FStructureClassePrev,
       [&] {
         const uint32_t lien = F.Creer("TXiRelationStructureServiceClassePrev", true);
         modifier(B->FStructureClassePrev, B->FRelationStructureServiceClassePrev->Get(lien).NumeroStructure,
                  [](void* p) {
                    static_cast<TypeStructureClassePrev*>(p)->GenreDuree = TypeGenreDureePrev::gdpDedoublee;
                    static_cast<TypeStructureClassePrev*>(p)->NombreStructures = 3;
                  });
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    UniqueObjet<TOptionsVerification> sans(Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecMessage}, false));
    UniqueObjet<TOptionsVerification> avec(
        Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage}, false));
    EXPECT_TRUE(c.Verifier(*B, avec.get()));
    c.Casser();
    const std::vector<std::string> avant = Images();
    EXPECT_FALSE(c.Verifier(*B, sans.get()));
    EXPECT_EQ(Images(), avant);
    EXPECT_FALSE(c.Verifier(*B, avec.get()));
    EXPECT_NE(Image(*c.Table), avant[indice(c.Table)]);
    EXPECT_TRUE(c.Verifier(*B, avec.get()));
  }
}

// The load's steps in front of the corrections run by version: the names trimmed below the 15 format
// (a teacher's "DUPONT " through the real service), the split structures counted below 15.0.1.1 only.
struct TEtapesVersVerifications : IEtapesApresChargement {
  TEtapesVersVerifications(TBaseXiZYV& ABase)
      : Base(ABase),
        Etapes(Creer<TEtapesVerificationsApresChargement>(LignesVerificationsApresChargement(), nullptr)) {}
  void Executer(TypeEtapeApresChargement AEtape) override { Etapes->Executer(AEtape, Base, false); }
  uint32_t CompteurIdentsCours() override { return 0; }
  uint32_t CompteurIdentsRelationsCoursRessource() override { return 0; }
  bool EstModifiee() override { return false; }
  bool EnCreationOuConversion() override { return false; }
  std::string PaysParDefautLettres() override { return PaysParDefautFrance; }
  TBaseXiZYV& Base;
  IPtr<IEtapesApresChargementExternes> Etapes;
};

TEST_F(CataloguePartagePZ, EtapesDuChargementSelonLaVersion) {
  auto version = [](uint32_t A, uint32_t B_, uint32_t C, uint32_t D) {
    TypeVersion v;
    v.NoVersion = A;
    v.NoSousVersion = B_;
    v.NoRelease = C;
    v.NoSousRelease = D;
    return v;
  };
  const uint32_t prof = F.Creer("TXiProfesseur", true);
  const uint32_t lien = F.Creer("TXiRelationStructureServiceClassePrev", true);
  const uint32_t structure = B->FRelationStructureServiceClassePrev->Get(lien).NumeroStructure;
  auto casser = [&] {
    TypeProfesseur p = B->FProfesseur->Get(prof);
    p.Nom = "DUPONT ";
    ASSERT_TRUE(B->FProfesseur->ModifierArticle_Untyped(prof, &p));
    TypeStructureClassePrev s = B->FStructureClassePrev->Get(structure);
    s.GenreDuree = TypeGenreDureePrev::gdpDedoublee;
    s.NombreStructures = 3;
    ASSERT_TRUE(B->FStructureClassePrev->ModifierArticle_Untyped(structure, &s));
  };
  struct Cas {
    TypeVersion Version;
    bool Noms, Structures;
  };
  const Cas cas[] = {{version(14, 0, 0, 0), true, false},
                     {version(15, 0, 1, 0), false, true},
                     {version(15, 0, 1, 1), false, false},
                     {version(16, 0, 3, 11), false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Version.NoVersion) + "." + std::to_string(c.Version.NoRelease) + "." +
                 std::to_string(c.Version.NoSousRelease));
    casser();
    TEtapesVersVerifications etapes(*B);
    TCorrectionsApresChargement corrections(etapes, TContexteApresChargement{});
    corrections.CorrigerSelonVersion(c.Version);
    EXPECT_EQ(B->FProfesseur->Get(prof).Nom.VersChaine(), c.Noms ? "DUPONT" : "DUPONT ");
    EXPECT_EQ(B->FStructureClassePrev->Get(structure).NombreStructures, c.Structures ? 2u : 3u);
  }
}

}  // namespace
}  // namespace nv
