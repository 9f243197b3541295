// The checks of the shared tables from the teachers to the zones in their verifiers of the tree, each
// list in the order the checks run; the tests of a reference (0 accepted or not); the single checks on a
// clean base and after one correction; the load's steps that run them, under the versions that ask for
// them.
#include "verify/catalogue_partage_p_z.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_sequence.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "verify/catalogue_verifications.h"
#include "verify/support/base_partage_essai.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace NV_FICHIER {

using test::TBasePartageEssai;

// A reference check by its field, any other check by its class.
std::vector<std::string> Checks(const TVerificateurTable& AVerificateur) {
  std::vector<std::string> checks;
  for (const TVerificationArticle* check : AVerificateur.VerificationsArticles()) {
    // A check that carries no description gives null here, so d is tested before its field is
    // read.
    const TDescriptionReference* d = DescriptionDeVerification(check);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // the class name. Both conditions count: a check with a description but a class of another
    // name is listed by that class, not by its field.
    checks.push_back(d && std::string(check->ClassName()).rfind("TVerificationReference", 0) == 0 ? d->Champ
                                                                                                  : check->ClassName());
  }
  return checks;
}

// Joins the test framework's fixture with the shared test base, which brings the base B, the tree
// of verifiers Arbre and the article factory F, along with helpers such as Signaler, Corriger and
// Images.
struct CataloguePartagePZ : ::testing::Test, TBasePartageEssai {};

TEST_F(CataloguePartagePZ, ListesDansLOrdreDesVerifications) {
  using L = std::vector<std::string>;
  // The order inside each list is part of what is tested, as the vectors are compared whole. An
  // empty list means that the table must have a verifier, but one that holds no article check.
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
  // A key that matches no table would otherwise go unnoticed, its list never compared. Equal
  // counts show that each entry of the map met its table.
  EXPECT_EQ(vus, attendus.size());
}

// The corrections through the services keep the reference the table declares, as the reference checks do.
TEST_F(CataloguePartagePZ, CorrectionsParServiceSurLesReferencesDeclarees) {
  for (TXiClientServeur_* table : std::vector<TXiClientServeur_*>{B->FProfesseur, B->FResponsable}) {
    for (const TVerificationArticle* check : Arbre->GetVerificateurTable(table)->VerificationsArticles()) {
      if (!check->InheritsFrom(TVerificationReferenceViaService::ClasseStatique())) continue;
      const TDescriptionReference* d = DescriptionDeVerification(check);
      // The description and its reference are both read just below, so a null one has to end the
      // test, with the check's class in the message.
      ASSERT_TRUE(d && d->Reference) << check->ClassName();
      EXPECT_EQ(d->Test, TypeTestReference::Existe);
      // The check names its field as text, while the table declares the reference on a field
      // object. The two names must agree, or the check and the table would be speaking of
      // different fields.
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
  // Changes an article without knowing its type: a temporary buffer is filled from the table,
  // changed by the caller's function, written back and released. A failed write is noted with
  // EXPECT, not ASSERT, so that the release still happens.
  auto modifier = [&](TXiClientServeur_* ATable, uint32_t ANumero, auto AChanger) {
    void* article = ATable->AllouerBufferTmp(true);
    ATable->GetContenuArticle_(ANumero, article);
    AChanger(article);
    EXPECT_TRUE(ATable->ModifierArticle_Untyped(ANumero, article));
    ATable->LibererBufferTmp(article, true);
  };
  // Gives the table's rank in the base, used below as an index into the list from Images(), which
  // therefore has to follow the same order. A table not found would give NombreTables(), one past
  // the last rank.
  auto indice = [&](const TXiClientServeur_* ATable) {
    int32_t i = 0;
    while (i < B->NombreTables() && B->TableDIndice(i) != ATable) ++i;
    return static_cast<size_t>(i);
  };
  // The rows up to SalleGEP put one blank at an end of one text field, such as "DUPONT " or "
  // Ana", which is enough for their check to answer false. The last row spoils a count instead.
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
                    // A split structure (gdpDedoublee) holding 3 structures is what the check
                    // refuses; the load test below shows the correction bringing the number to 2.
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
    // Run with correction and still true, since there was nothing to correct. The rows share one
    // base, so this also requires that the articles mended by earlier rows cause no new finding.
    EXPECT_TRUE(c.Verifier(*B, avec.get()));
    c.Casser();
    // Taken after the break, so that the same images serve twice: the pass without correction must
    // leave them equal, and the correcting pass must change the image of its own table.
    const std::vector<std::string> avant = Images();
    EXPECT_FALSE(c.Verifier(*B, sans.get()));
    EXPECT_EQ(Images(), avant);
    // The answer tells what was found, not what is left: a pass that mends the article still
    // returns false, and it takes another call to get true.
    EXPECT_FALSE(c.Verifier(*B, avec.get()));
    EXPECT_NE(Image(*c.Table), avant[indice(c.Table)]);
    EXPECT_TRUE(c.Verifier(*B, avec.get()));
  }
}

// The load's steps in front of the corrections run by version: the names trimmed below the 15 format
// (a teacher's "DUPONT " through the real service), the split structures counted below 15.0.1.1 only.
struct TEtapesVersVerifications : IEtapesApresChargement {
  // Base is held by reference and not owned, so it must outlive this object. The inner steps are
  // built from the lines of LignesVerificationsApresChargement, and Executer hands them each step
  // together with that base.
  TEtapesVersVerifications(TBaseXiZYV& ABase)
      : Base(ABase),
        Etapes(Creer<TEtapesVerificationsApresChargement>(LignesVerificationsApresChargement(), nullptr)) {}
  void Executer(TypeEtapeApresChargement AEtape) override { Etapes->Executer(AEtape, Base, false); }
  // The remaining calls of the interface get neutral answers (zero counters, not modified, not
  // being created or converted), which leaves the version as what differs between the cases below.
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
  // Both faults are put back before each version, because the previous run may have mended one of
  // them. An ASSERT inside a lambda leaves the lambda only, not the whole test.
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

// Every reference row of these tables, broken in one valid article of its table (the other checks of the
// table passing on it): its verifier reports the standard line alone; with correction the article gets 0,
// the row's predefined article, a new one from the service, or is deleted; every other table is left as it
// was.
TEST_F(CataloguePartagePZ, UneReferenceCasseeParLigneDeclaree) {
  // These are the tables of the map above that list at least one reference by its field. The loop
  // below sees no other table, so a first reference declared on another one is covered only once
  // that table is added here.
  const std::vector<TXiClientServeur_*> tables = {B->FProfesseur,
                                                  B->FProfesseurGEP,
                                                  B->FProfesseurHistorique,
                                                  B->FRelationAlternancePeriodeCalendrierCalendrier,
                                                  B->FRelationDossierInfoMedical,
                                                  B->FRelationMatiereMatiereGEP,
                                                  B->FRelationPalierPilierDeCompetence,
                                                  B->FRelationProfessionSituation,
                                                  B->FRelationSalles,
                                                  B->FResponsable,
                                                  B->FResponsableGEP,
                                                  B->FSalle,
                                                  B->FSousItem,
                                                  B->FStructureClassePrev,
                                                  B->FTrajetSite,
                                                  B->FVille};
  // The test relies on no article having this number. It is not 0, since some references accept 0
  // and a correction may write it.
  constexpr uint32_t Cassee = 0x00FFFFF0;
  auto modifier = [](TXiClientServeur_* ATable, uint32_t ANumero, auto AChanger) {
    void* article = ATable->AllouerBufferTmp(true);
    ATable->GetContenuArticle_(ANumero, article);
    AChanger(article);
    EXPECT_TRUE(ATable->ModifierArticle_Untyped(ANumero, article));
    ATable->LibererBufferTmp(article, true);
  };
  // A valid article of the table on which its other checks pass.
  auto article = [&](TXiClientServeur_* ATable) -> uint32_t {
    if (ATable == B->FStructureClassePrev) {
      const uint32_t lien = F.Creer("TXiRelationStructureServiceClassePrev", true);
      return B->FRelationStructureServiceClassePrev->Get(lien).NumeroStructure;
    }
    const uint32_t numero = F.Creer(ATable->ClassName(), true);
    // The number of the individual is emptied so that the teacher's own check on it has nothing to
    // report.
    if (ATable == B->FProfesseur)
      modifier(ATable, numero, [](void* p) { static_cast<TypeProfesseur*>(p)->NumeroIndividu = std::string(); });
    // The room that serves as the group is given two occurrences, so that the check on the number
    // of occurrences stays silent.
    if (ATable == B->FRelationSalles)
      modifier(B->FSalle, B->FRelationSalles->Get(numero).NumeroGroupe,
               [](void* s) { static_cast<TypeSalle*>(s)->NombreDOccurences = 2; });
    // Putting the link's alternation in the OCA_Vide slot makes it the default one. The check that
    // the period and the calendar are also linked by the default alternation is then satisfied by
    // this very link.
    if (ATable == B->FRelationAlternancePeriodeCalendrierCalendrier)
      B->FAlternance->_AffecterAlternanceStd(
          TypeOrigineCreationAlternance::OCA_Vide,
          B->FRelationAlternancePeriodeCalendrierCalendrier->Get(numero).NumeroAlternance);
    return numero;
  };
  int lignes = 0;
  for (TXiClientServeur_* table : tables) {
    const TVerificateurTable* verificateur = Arbre->GetVerificateurTable(table);
    for (size_t k = 0; k < verificateur->VerificationsArticles().size(); ++k) {
      TVerificationArticle* check = verificateur->VerificationsArticles()[k];
      const TDescriptionReference* d = DescriptionDeVerification(check);
      if (!d) continue;
      ++lignes;
      SCOPED_TRACE(table->ClassName() + std::string(".") + d->Champ);
      const uint32_t numero = article(table);
      // The table must be silent before the break, or the lines compared below could come from
      // something other than the broken reference.
      ASSERT_TRUE(Signaler(table).empty()) << Signaler(table)[0];
      // The field is reached by its byte offset in the record, so the same code serves each table.
      // It writes four bytes, which assumes that the reference is a 32-bit number.
      modifier(table, numero, [&](void* a) { std::memcpy(static_cast<char*>(a) + d->Offset, &Cassee, sizeof Cassee); });
      const std::string ligne = Std(table, d->Champ + " incorrect", numero);
      const std::vector<std::string> avant = Images();
      std::vector<std::string> signalees{ligne};
      // A link whose alternation is broken is not one of the default alternation either.
      if (table == B->FRelationAlternancePeriodeCalendrierCalendrier && d->Champ == "NumeroAlternance") {
        const auto r = B->FRelationAlternancePeriodeCalendrierCalendrier->Get(numero);
        // The words run straight into the numbers: period 5 and calendar 7 give "La période
        // calendrier5n'est pas liée au calendrier7par l'alternance par défaut ".
        signalees.push_back("La période calendrier" + std::to_string(r.NumeroPeriodeCalendrier) +
                            "n'est pas liée au calendrier" + std::to_string(r.NumeroCalendrier) +
                            "par l'alternance par défaut ");
      }
      EXPECT_EQ(Signaler(table), signalees);
      EXPECT_EQ(Images(), avant);
      TXiClientServeur_* cible = B->TableDeClasse(*d->Cible);
      const bool viaService = check->InheritsFrom(TVerificationReferenceViaService::ClasseStatique());
      // A correction through a service may create an article in the target table, so that table is
      // then left out of the comparison. In the other cases null is passed instead, and the target
      // must stay unchanged like the rest.
      const std::vector<std::string> autres = Images({table, viaService ? cible : nullptr});
      const std::vector<std::string> corrigees = Corriger(table);
      // The report and its outcome, nothing more; both are read by index below, hence ASSERT.
      ASSERT_EQ(corrigees.size(), 2u);
      EXPECT_EQ(corrigees[0], ligne);
      if (d->Genre == TypeGenreVerification::Suppression) {
        EXPECT_EQ(corrigees[1], Std(table, MsgSuppressionArticleEffectuee, numero));
        EXPECT_FALSE(table->Existe(numero));
      } else {
        EXPECT_EQ(corrigees[1], Std(table, MsgModificationArticleEffectuee, numero));
        uint32_t valeur = 0;
        std::memcpy(&valeur, static_cast<const char*>(table->ContenuArticle_(numero)) + d->Offset, sizeof valeur);
        // The number of an article supplied by a service is not known beforehand, so it only has
        // to exist in the target table. Otherwise the value is exact: what d->Valeur gives for a
        // row that has one, and 0 for a row without.
        if (viaService)
          EXPECT_TRUE(cible->Existe(valeur));
        else
          EXPECT_EQ(valeur, d->Valeur ? d->Valeur(*check, cible) : 0u);
      }
      EXPECT_EQ(Images({table, viaService ? cible : nullptr}), autres);
      // A corrected article is removed so that the next row can start from a silent table; after a
      // deletion there is nothing left to remove.
      if (table->Existe(numero)) table->DetruireArticle(numero);
    }
  }
  // The total catches a reference row that is no longer met. 48 rows are those listed by field in
  // the map above; the other 6 match the number of _Specifique checks, four for TXiProfesseur and
  // two for TXiResponsable. Adding or removing a reference on these tables means changing this
  // number.
  EXPECT_EQ(lignes, 54);
}

}  // namespace NV_FICHIER
}  // namespace nv
