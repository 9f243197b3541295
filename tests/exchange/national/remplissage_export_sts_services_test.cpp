// The export fillers drawn from the base's courses and structures, over a small school: the individuals of
// the teachers of exported courses with their additional hours, the subjects by national matricule, the
// classes as divisions, the groups with their classes, the services with their teachers, rates and placed
// courses, the weeks of the rhythms.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/support/retenue_taches_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "exchange/national/import_export.h"
#include "exchange/national/lecteur_xml_sts.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_libelle.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "verify/support/images_tables.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;
using G = TypeTraitementGEP;
using R = TypeGenreRessource;

// One establishment, a class 3A of national division 3A, two subjects on one national subject, the
// weekly rhythm Q'1, the modality CG of national CG, the neutral weighting and one of 1.5 from STS-Web.
class ExportDesCours : public ::testing::Test {
 protected:
  // Builds the school in dependency order: the establishment's number is stored in the national
  // subject, the division, the class and the national teachers, and Neutre, CG and Rythme are
  // stored by Cours(). Moving a step above the one that fills its member would store 0 in those
  // records without any error here.
  ExportDesCours() {
    InitialiserRegistreApplication(Version("X", 3, 2, 7), 4, TEmplacementsRegistre{Registre / "m", Registre / "u"});
    DefinirSemaineEtAnneeEssai(Base);
    TypeEtablissement e;
    Base->FEtablissement->InitialiserArticle(e);
    e.NumeroRNE = "0750001A";
    TypeEtablissementBase eb;
    Base->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = TypeRangEtablissement::Et_Secondaire;
    // Two records make the establishment: the inner one carries the RNE code, the outer one its
    // rank. The member Etablissement keeps the number of the outer record, so a test that changes
    // the RNE must look the inner one up in FEtablissement.
    eb.NumeroEtablissement = Base->FEtablissement->CreerCS(e);
    Etablissement = Base->FEtablissementBase->CreerCS(eb);
    TypeDomainesFrequences frequences{};
    frequences[0] = TypeDomaine::DomainePlein();
    Base->FParametresAnnee->InitialiserFrequences(frequences, {}, true);
    // The apostrophe in the code and the two weeks matter to the tests: the exported rhythm is
    // expected as Q1, and the weeks 1 and 2 as two week records.
    Rythme = Base.Article(*Base->FAlternance, [](TypeAlternance& a) {
      a.Code = "Q'1";
      a.ChoixFrequence = {TypeFrequencePlace::H};
      a.DomaineAlternance = SemainesEssai(1, 2);
    });
    // The rate is the numerator over the denominator: 1/1 gives the neutral 1.0 and 3/2 gives 1.5.
    // The neutral weighting must be declared to its table by number, since the value 1 alone does
    // not mark it.
    Neutre = Ponderation(1, 1);
    Base->FPonderation->SetNumeroPonderationNeutre(Neutre);
    UnEtDemi = Ponderation(3, 2);
    const uint32_t cg = Base.Article(*Base->FModaliteGEP, [](TypeModaliteGEP& m) { m.Code = "CG"; });
    CG = Base->FModalite->NumeroArticleDeCode(TypeChaineCourte2("CG"));
    // The modality is created when the table has no CG yet, so its code stays single. Either way
    // the record is then read whole, linked to the national modality and written back, which keeps
    // its other fields.
    if (CG == 0) CG = Base.Article(*Base->FModalite, [](TypeModalite& m) { m.Code = "CG"; });
    TypeModalite m;
    Base->FModalite->TryGet(CG, m);
    m.NumeroModaliteGEP = cg;
    Base->FModalite->ModifierCS(CG, m);
    // Both subjects are linked to this one record, which is why the export is expected to give one
    // subject of matricule 030201, and why courses in FR and FR2 fall into the same service.
    const uint32_t francais = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& g) {
      g.Matricule = "030201";
      g.Code = "FRANC";
      g.NumeroEtablissementBase = Etablissement;
    });
    // The loop runs over the addresses of the members, so each pass fills M1 or M2 directly, and
    // the comparison with &M1 chooses the code: FR for the first, FR2 for the second.
    for (uint32_t* matiere : {&M1, &M2}) {
      *matiere = Base.Article(*Base->FMatiere, [&](TypeMatiere& x) { x.Code = matiere == &M1 ? "FR" : "FR2"; });
      Base.Article(*Base->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
        r.NumeroMatiere = *matiere;
        r.NumeroMatiereGEP = francais;
      });
    }
    const uint32_t division = Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = "3A";
      d.NumeroEtablissementBase = Etablissement;
    });
    Classe = Base.Article(*Base->FClasse, [&](TypeClasse& c) {
      c.Nom = "3eme A";
      c.NumeroEtablissement = Etablissement;
      c.NumeroDivisionGEP = division;
      c.Effectif = 150;
    });
    // The two teachers differ in each point the export tells apart: T1 is of type epp with the
    // function ENS, T2 is local with no function. Their individual numbers are texts here and are
    // read back as integers, 1001 for T1.
    T1 = Professeur("MARTIN", "Paul", "1001", TypeRessourceProfesseur::RP_Epp, "ENS");
    T2 = Professeur("DURAND", "Anne", "1004", TypeRessourceProfesseur::RP_Local, "");
    // The label of the first place of the day.
    TypeInfosLibelleHoraire huit;
    huit.StrHeure = "08.00";
    // The time is a fraction of a day: 8.0 / 24 is about 0.333. The labels are reset first, so
    // that place 0 is the one place labelled by this fixture; a course starting at place 1 then
    // has no start time to export.
    huit.Heure = 8.0 / 24;
    Base->FParametresLibelle->ReinitialiserLibellesHoraires();
    Base->FParametresLibelle->SetLibelleHoraire(TypePositionPlage::H_Debut, 0, huit);
  }
  // The body runs before the members are destroyed, so the registry is released while its
  // temporary folder still exists.
  ~ExportDesCours() override { LibererRegistreApplication(); }

  uint32_t Ponderation(double ANumerateur, double ADenominateur) {
    return Base.Article(*Base->FPonderation, [&](TypePonderation& p) {
      p.Numerateur = ANumerateur;
      p.Denominateur = ADenominateur;
      p.DepuisSTSWEB = true;
    });
  }
  // Creates the teacher, then the national teacher and the link between the two. An empty
  // AIndividu stops after the first record and so gives a teacher without national counterpart.
  // AIndividu must not be null, since its first character is read.
  uint32_t Professeur(const char* ANom, const char* APrenom, const char* AIndividu, TypeRessourceProfesseur AType,
                      const char* AFonction) {
    const uint32_t professeur = Base.Article(*Base->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = ANom;
      p.Prenom = APrenom;
    });
    if (AIndividu[0] == 0) return professeur;
    const uint32_t gep = Base.Article(*Base->FProfesseurGEP, [&](TypeProfesseurGEP& p) {
      p.Nom = ANom;
      p.NumeroIndividu = AIndividu;
      p.NumeroEtablissementBase = Etablissement;
      p.TypeRessourceProf = AType;
      p.Fonction = AFonction;
    });
    Base.Article(*Base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
      r.NumeroProfesseur = professeur;
      r.NumeroProfesseurGEP = gep;
    });
    return professeur;
  }
  // A course of normal teaching of one place a week, on the class and the teacher, placed at APlace
  // unless AucunePlace, changed by AModifier.
  template <class F>
  uint32_t Cours(uint32_t AProfesseur, uint32_t AMatiere, uint32_t APlace, F AModifier) {
    // The defaults are set first and AModifier runs last, just before the record is stored, so a
    // test can override any of them, such as the duration, the weighting or the parentage. The
    // relations below are added afterwards and do not see those changes: they use the arguments.
    const uint32_t numero = Base.Article(*Base->FCours, [&](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      // An unplaced course also stores place 0, which is a real place, Monday's first. The state
      // is therefore what separates a course to be placed from one placed at 0.
      c.Etat = APlace == AucunePlace ? TypeEtatCours::APoser : TypeEtatCours::Pose;
      c.Place = APlace == AucunePlace ? 0 : APlace;
      c.Duree = 1;
      c.Periode = TypeGenrePeriode::SemaineAB;
      c.DomaineCours = TypeDomaine::DomainePlein();
      c.DomainePotentiel = TypeDomaine::DomainePlein();
      c.DansDomaine = true;
      c.NumeroModalite = CG;
      c.NumeroPonderation = Neutre;
      c.NumeroMatiere = AMatiere;
      c.NumeroAlternance = Rythme;
      AModifier(c);
    });
    // Each course is linked to the class, even when the test then adds a group to it; the group
    // test relies on that to check that a single service comes out.
    Base.Relation(numero, R::Classe, Classe);
    const uint32_t relation = Base.Relation(numero, R::Professeur, AProfesseur);
    TypeRelationCoursRessource r;
    // The subject is held by the teacher's relation as well as by the course. The relation exists
    // once Base.Relation returns, so it is read back, completed and written again.
    Base->FRelationCoursRessource->TryGet(relation, r);
    r.NumeroMatiere = AMatiere;
    Base->FRelationCoursRessource->ModifierCS(relation, r);
    return numero;
  }
  uint32_t Cours(uint32_t AProfesseur, uint32_t AMatiere, uint32_t APlace) {
    return Cours(AProfesseur, AMatiere, APlace, [](TypeCours&) {});
  }

  TTableImportExport* T(A AType) const { return E.TrouverTableDeTypeArticle(AType); }
  // The table is used without a null check, so it must have been built. The tests assert its
  // number of records first, which stops them before a wrong number is looked up.
  TArticle* Enregistrement(A AType, TypeNumeroArticle ANumero) const {
    return T(AType)->AccederParNumero(ANumero, maTable);
  }
  // The hours of one place of the grid.
  double HeuresPlace() const { return Base.Grille()->DureePlaceEnMinutes() / 60.0; }

  // Place 0 is valid, so the absence of a place needs a value outside the grid: the largest 32-bit
  // number.
  static constexpr uint32_t AucunePlace = 0xFFFFFFFF;
  // The declaration order counts: members are built from top to bottom and destroyed in reverse.
  // The engine E thus goes before the base, and the base before the folder of the registry.
  DossierTemporaire Registre;
  TBaseZyvCourante Base;
  uint32_t Etablissement = 0, Rythme = 0, Neutre = 0, UnEtDemi = 0, CG = 0, M1 = 0, M2 = 0, Classe = 0;
  uint32_t T1 = 0, T2 = 0;
  sts::TImportExport E{G::TG_ExporterSansAssistant};
};

// Four courses feed one service. T1 gives 1 place in FR and 2 in FR2, T2 gives 1 place at the rate
// 1.5, and the parent course adds nothing. The checks follow the records in the order of their
// references: subject and division, individuals, service, teachers, course, rhythm and weeks.
TEST_F(ExportDesCours, LesServicesLeursEnseignantsEtLeursCours) {
  const uint32_t lundi8h = Cours(T1, M1, 0);
  Cours(T1, M2, AucunePlace, [](TypeCours& c) { c.Duree = 2; });  // hours, no course record
  Cours(T2, M1, 1, [&](TypeCours& c) { c.NumeroPonderation = UnEtDemi; });
  Cours(T1, M1, 2, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });  // never exported
  E.SetNumeroEtablissementBase(Etablissement);
  // A null status means success. On failure the last line of the trace is shown, and the test for
  // an empty trace is needed because back() on an empty list is undefined.
  ASSERT_EQ(E.ConstruireTablesSTSWEB(), nullptr) << (E.LignesTrace().empty() ? "" : E.LignesTrace().back());

  ASSERT_EQ(T(A::AR_MATIERE)->NombreArticles(), 1) << "two subjects on one national subject";
  EXPECT_EQ(Enregistrement(A::AR_MATIERE, 1)->GetChampString(0), "030201");
  uint32_t m1 = 0, m2 = 0;
  // Translater goes from the number of a record in the base to the number of its record in the
  // engine's tables. Two subjects of the base may share one, as M1 and M2 do here.
  EXPECT_TRUE(E.Translater(A::AR_MATIERE, M1, m1));
  EXPECT_TRUE(E.Translater(A::AR_MATIERE, M2, m2));
  EXPECT_EQ(m1, m2);
  ASSERT_EQ(T(A::AR_DIVISION)->NombreArticles(), 1);
  EXPECT_EQ(Enregistrement(A::AR_DIVISION, 1)->GetChampString(0), "3A");

  ASSERT_EQ(T(A::AR_INDIVIDU)->NombreArticles(), 2);
  uint32_t i1 = 0, i2 = 0;
  ASSERT_TRUE(E.Translater(A::AR_INDIVIDU, T1, i1));
  ASSERT_TRUE(E.Translater(A::AR_INDIVIDU, T2, i2));
  EXPECT_EQ(Enregistrement(A::AR_INDIVIDU, i1)->GetChampInteger(1), 1001);
  EXPECT_EQ(Enregistrement(A::AR_INDIVIDU, i1)->GetChampString(0), "epp");
  EXPECT_NE(Enregistrement(A::AR_INDIVIDU, i1)->GetChampCardinal(9), 0u) << "the function ENS";
  EXPECT_EQ(Enregistrement(A::AR_INDIVIDU, i2)->GetChampString(0), "local");
  EXPECT_EQ(Enregistrement(A::AR_INDIVIDU, i2)->GetChampCardinal(9), 0u);

  ASSERT_EQ(T(A::AR_SERVICE)->NombreArticles(), 1);
  TArticle* service = Enregistrement(A::AR_SERVICE, 1);
  EXPECT_EQ(service->GetChampCardinal(0), m1);
  EXPECT_EQ(service->GetChampCardinal(2), 1u);
  EXPECT_FALSE(service->GetChampBooleen(3));
  EXPECT_FALSE(service->GetChampBooleen(5));
  // The weighting does not enter the hours: 1 + 2 places for T1 and 1 for T2 make 4, not 4.5. The
  // 1.5 of T2 appears only as the rate of the teacher's own record.
  EXPECT_DOUBLE_EQ(service->GetChampDuree(4).EnReel(TypeDuree::UnitesHeures), 4 * HeuresPlace());

  ASSERT_EQ(T(A::AR_ENSEIGNANT)->NombreArticles(), 2);
  // The expected rows stand in the order of the record numbers. Numbers start at 1 and the array
  // at 0, hence n - 1 in the loop. T1 has 1 + 2 = 3 places at the neutral rate, T2 has 1 place at
  // 3/2.
  const struct {
    uint32_t Individu;
    const char* Type;
    double Heures, Taux;
  } enseignants[] = {{i1, "epp", 3 * HeuresPlace(), 1.0}, {i2, "local", HeuresPlace(), 1.5}};
  for (TypeNumeroArticle n = 1; n <= 2; ++n) {
    TArticle* e = Enregistrement(A::AR_ENSEIGNANT, n);
    EXPECT_EQ(e->GetChampCardinal(0), 1u);
    EXPECT_EQ(e->GetChampCardinal(2), enseignants[n - 1].Individu) << n;
    EXPECT_EQ(e->GetChampString(1), enseignants[n - 1].Type) << n;
    EXPECT_DOUBLE_EQ(e->GetChampDuree(3).EnReel(TypeDuree::UnitesHeures), enseignants[n - 1].Heures) << n;
    EXPECT_DOUBLE_EQ(e->GetChampReal(4), enseignants[n - 1].Taux) << n;
  }

  // The course on Monday at 08.00; the second place has no label, the unplaced course no place.
  ASSERT_EQ(T(A::AR_COURS)->NombreArticles(), 1);
  TArticle* cours = Enregistrement(A::AR_COURS, 1);
  EXPECT_EQ(cours->GetChampCardinal(0), 1u);
  EXPECT_EQ(cours->GetChampCardinal(2), 1u) << "Monday";
  EXPECT_EQ(cours->GetChampString(3), "0800");
  // The duration is a text computed from the grid by the same conversion as the exchange uses, so
  // the check holds whatever the length of a place. For 60 minutes the text is 0100.
  EXPECT_EQ(cours->GetChampString(4), TConversionImportExport::DureeDeMinutesEnChaineSTS(
                                          static_cast<uint32_t>(Base.Grille()->DureePlaceEnMinutes())));
  uint32_t rythme = 0;
  ASSERT_TRUE(E.Translater(A::AR_ALTERNANCE, Rythme, rythme));
  EXPECT_EQ(cours->GetChampCardinal(1), rythme);
  EXPECT_EQ(Enregistrement(A::AR_ALTERNANCE, rythme)->GetChampString(0), "Q1");
  // Its weeks found through the base's code.
  ASSERT_EQ(T(A::AR_SEMAINE)->NombreArticles(), 2);
  EXPECT_EQ(Enregistrement(A::AR_SEMAINE, 1)->GetChampCardinal(0), rythme);
  EXPECT_DOUBLE_EQ(Enregistrement(A::AR_SEMAINE, 1)->GetChampTDateTime(1),
                   TMethodesCalendrier::Date(1, 2, Base->FParametresAnnee->DateDebutPremiereSemaine()));
  (void)lundi8h;
}

// The same missing link has two outcomes according to the processing. The direct export stops with
// a message naming the teacher and keeps no table; the assisted one succeeds, and since the only
// course is this teacher's, its table of individuals exists but is empty.
TEST_F(ExportDesCours, UnProfesseurSansCorrespondantArreteLExportDirect) {
  const uint32_t sans = Professeur("DUPONT", "Jean", "", TypeRessourceProfesseur::RP_Epp, "");
  Cours(sans, M1, 0);
  E.SetNumeroEtablissementBase(Etablissement);
  IPtr<IErreurStatut> erreur = E.ConstruireTablesSTSWEB();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetMessage(), "Le professeur DUPONT Jean n'a pas de correspondant dans STSWEB");
  EXPECT_TRUE(E.ListeDesTables().empty());
  // The assistant has checked the teachers: the teacher is left out.
  sts::TImportExport assistant(G::TG_ExporterAvecAssistant);
  assistant.SetNumeroEtablissementBase(Etablissement);
  ASSERT_EQ(assistant.ConstruireTablesSTSWEB(), nullptr);
  EXPECT_EQ(assistant.TrouverTableDeTypeArticle(A::AR_INDIVIDU)->NombreArticles(), 0);
}

// Unlike a teacher without counterpart, who is left out, a class without national division keeps
// its record in the assisted export. The direct export refuses it by name.
TEST_F(ExportDesCours, UneClasseSansDivisionNationale) {
  TypeClasse c;
  ASSERT_TRUE(Base->FClasse->TryGet(Classe, c));
  // Zero is the absence of a link. The record was read whole just before, so writing it back
  // changes this field alone.
  c.NumeroDivisionGEP = 0;
  Base->FClasse->ModifierCS(Classe, c);
  Cours(T1, M1, 0);
  E.SetNumeroEtablissementBase(Etablissement);
  IPtr<IErreurStatut> erreur = E.ConstruireTablesSTSWEB();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetMessage(), "La classe 3eme A n'a pas de correspondant dans STSWEB");
  sts::TImportExport assistant(G::TG_ExporterAvecAssistant);
  assistant.SetNumeroEtablissementBase(Etablissement);
  ASSERT_EQ(assistant.ConstruireTablesSTSWEB(), nullptr);
  TTableImportExport* divisions = assistant.TrouverTableDeTypeArticle(A::AR_DIVISION);
  ASSERT_EQ(divisions->NombreArticles(), 1);
  EXPECT_EQ(divisions->AccederParNumero(1, maTable)->GetChampString(0), "") << "an empty code";
}

TEST_F(ExportDesCours, UnGroupeEtSesClasses) {
  // The name is cut to the 16 characters of its field.
  const uint32_t groupe = Base.Article(*Base->FGroupe, [](TypeGroupe& g) {
    g.Nom = "Groupe d'anglais (LV1)";
    g.Effectif = 150;
  });
  Base.Composante(groupe, R::Classe, Classe);
  const uint32_t cours = Cours(T1, M1, 0);
  Base.Relation(cours, R::Groupe, groupe);
  E.SetNumeroEtablissementBase(Etablissement);
  ASSERT_EQ(E.ConstruireTablesSTSWEB(), nullptr);
  ASSERT_EQ(T(A::AR_GROUPE)->NombreArticles(), 1);
  TArticle* g = Enregistrement(A::AR_GROUPE, 1);
  // The code is the start of the name in capitals, cut to 8 characters: Groupe d gives GROUPE D.
  EXPECT_EQ(g->GetChampString(0), "GROUPE D");
  // The first 16 characters are Groupe d'anglais, which drops (LV1); the apostrophe is then
  // removed, leaving the 15 characters of Groupe danglais. The removal does not bring back any of
  // the cut text.
  EXPECT_EQ(g->GetChampString(1), "Groupe danglais");
  EXPECT_EQ(g->GetChampCardinal(2), 150u) << "bounded to 99 when written";
  EXPECT_EQ(g->GetChampCardinal(5), 0u);
  ASSERT_EQ(T(A::AR_DIVISION_APPARTENANCE)->NombreArticles(), 1);
  EXPECT_EQ(Enregistrement(A::AR_DIVISION_APPARTENANCE, 1)->GetChampCardinal(2), 150u);
  // The service is the group's.
  ASSERT_EQ(T(A::AR_SERVICE)->NombreArticles(), 1);
  // The course is linked to both the class and the group, yet gives a single service, and this
  // field marks it as a group's. In the test on the class's services the same field is false.
  EXPECT_TRUE(Enregistrement(A::AR_SERVICE, 1)->GetChampBooleen(3));
  TypeGroupe apres;
  ASSERT_TRUE(Base->FGroupe->TryGet(groupe, apres));
  EXPECT_EQ(std::string(apres.Nom), "Groupe d'anglais") << "not renamed with the switch off";
  // The warning is raised even though the base is left untouched: it tells that the exported name
  // differs from the name in the base.
  EXPECT_TRUE(E.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_NomDeGroupeModifie));
}

TEST_F(ExportDesCours, LesHeuresSupplementairesDesProfesseurs) {
  const auto type = [&](const char* ACode, bool ADepuisGEP) {
    return Base.Article(*Base->FAHE, [&](TypeAHE& a) {
      a.Code = ACode;
      a.Genre = TypeGenreAHE::Etablissement;
      a.DepuisGEP = ADepuisGEP;
    });
  };
  // Each type fails or passes a different condition: HSA comes from GEP and has 2 hours, LOC has 1
  // hour but does not come from GEP, HSE comes from GEP but has 0 hours. Only HSA is expected to
  // give a record; the others are left out and the run reports two warnings.
  const uint32_t hsa = type("HSA", true), locale = type("LOC", false), nulle = type("HSE", true);
  for (const std::pair<uint32_t, double>& p : {std::pair{hsa, 2.0}, std::pair{locale, 1.0}, std::pair{nulle, 0.0}})
    Base.Article(*Base->FRelationProfAHE, [&](TypeRelationProfAHE& r) {
      r.NumeroProfesseur = T1;
      r.NumeroAHE = p.first;
      r.DureeAHE = TypeDuree::CreerDepuisReel(p.second, TypeDuree::UnitesHeures);
    });
  Cours(T1, M1, 0);
  E.SetNumeroEtablissementBase(Etablissement);
  ASSERT_EQ(E.ConstruireTablesSTSWEB(), nullptr);
  ASSERT_EQ(T(A::AR_ARE)->NombreArticles(), 1);
  TArticle* are = Enregistrement(A::AR_ARE, 1);
  uint32_t i1 = 0, national = 0;
  ASSERT_TRUE(E.Translater(A::AR_INDIVIDU, T1, i1));
  ASSERT_TRUE(E.Translater(A::AR_TYPE_AHE, hsa, national));
  EXPECT_EQ(are->GetChampCardinal(0), i1);
  EXPECT_EQ(are->GetChampCardinal(1), national);
  EXPECT_DOUBLE_EQ(are->GetChampDuree(2).EnReel(TypeDuree::UnitesHeures), 2.0);
  EXPECT_TRUE(E.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ARENonConformes));
  EXPECT_TRUE(E.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ARENegatif));
}

TEST_F(ExportDesCours, LIndemniteDuProfesseurPrincipal) {
  const uint32_t stat4 = Base.Article(*Base->FMEFStat4GEP, [](TypeMEFStat4GEP& m) {
    m.Code = "2111";
    m.IndemnitePP = true;
  });
  const uint32_t sans = Base.Article(*Base->FMEFStat4GEP, [](TypeMEFStat4GEP& m) { m.Code = "2112"; });
  TypeClasse c;
  ASSERT_TRUE(Base->FClasse->TryGet(Classe, c));
  // The allowance needs both this link from the class to its principal teacher and a MEF of the
  // class's division that grants it; the expected record joins the individual, the division and
  // that MEF's statistical level.
  c.NumeroProfPrincipal = T1;
  Base->FClasse->ModifierCS(Classe, c);
  // The division's first national MEF gives no allowance, its second does.
  for (const uint32_t m : {sans, stat4}) {
    const uint32_t mef = Base.Article(*Base->FMEFGEP, [&](TypeMEFGEP& x) {
      x.Code = m == sans ? "SANS" : "AVEC";
      x.NumeroMEFStat4 = m;
    });
    Base.Article(*Base->FRelationDivisionMEFGEP, [&](TypeRelationDivisionMEFGEP& r) {
      // The variable c still holds the class as read above, so both MEFs are attached to the very
      // division the class points to.
      r.NumeroDivision = c.NumeroDivisionGEP;
      r.NumeroMEF = mef;
    });
  }
  Cours(T1, M1, 0);
  E.SetNumeroEtablissementBase(Etablissement);
  ASSERT_EQ(E.ConstruireTablesSTSWEB(), nullptr);
  ASSERT_EQ(T(A::AR_INDEMNITE)->NombreArticles(), 1);
  TArticle* indemnite = Enregistrement(A::AR_INDEMNITE, 1);
  uint32_t individu = 0, division = 0, mef = 0;
  ASSERT_TRUE(E.Translater(A::AR_INDIVIDU, T1, individu));
  ASSERT_TRUE(E.Translater(A::AR_DIVISION, Classe, division));
  ASSERT_TRUE(E.Translater(A::AR_MEFSTAT4, stat4, mef));
  EXPECT_EQ(indemnite->GetChampCardinal(0), individu);
  EXPECT_EQ(indemnite->GetChampCardinal(1), division);
  // The record refers to the granting level 2111 although 2112 was attached first, so the search
  // must go on past a MEF without allowance. The single record also shows that the other MEF adds
  // none.
  EXPECT_EQ(indemnite->GetChampCardinal(2), mef);
}

// The group service of the renaming: the name written into the table, as the service does.
class TGroupesRenommes : public TObjetInterfacable,
                         public TEnregistreurServices,
                         public virtual TNonAttendu<IServiceGroupe> {
  NV_CLASSE(TGroupesRenommes, TObjetInterfacable)
 public:
  explicit TGroupesRenommes(TBaseXiZYV* ABase) : TObjetInterfacable(false), FBase(ABase) {
    // The service is registered with the base under its interface identifier, which is how the
    // engine reaches it. The destructor withdraws it, so the base keeps no pointer to this object,
    // a local variable of the test.
    Inscrire(ABase, {{IServiceGroupe::IID, static_cast<IServiceGroupe*>(this)}});
  }
  ~TGroupesRenommes() override { Desinscrire(); }
  void ModifierNom(uint32_t ANumero, const std::string& ANom) override {
    // The call is logged before the table is changed, with the number and the new name. The test
    // compares this text exactly, so its wording is part of the check.
    Entrer("Groupe.ModifierNom " + N(ANumero) + " " + ANom);
    TypeGroupe g;
    FBase->FGroupe->TryGet(ANumero, g);
    g.Nom = ANom;
    FBase->FGroupe->ModifierCS(ANumero, g);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The group service is tried first and any other interface is left to the base class, so the
    // usual interfaces of the object stay available.
    return TrouverInterface<IServiceGroupe>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // The base is borrowed, not owned: it must outlive this object. In the test it belongs to the
  // fixture, which is destroyed after the local variables.
  TBaseXiZYV* FBase;
};

// Two runs over the same base, switch off then on, each with a new engine. The exported code is
// 3EME LAT both times; the base's name 3ème Latin is replaced in the second run alone. The order
// matters, since the first run must find the name still unchanged.
TEST_F(ExportDesCours, LeRenommageDesGroupesSousLInterrupteur) {
  const auto groupe = [&](const char* ANom) {
    const uint32_t g = Base.Article(*Base->FGroupe, [&](TypeGroupe& x) { x.Nom = ANom; });
    Base.Composante(g, R::Classe, Classe);
    Base.Relation(Cours(T1, M1, AucunePlace), R::Groupe, g);
    return g;
  };
  const uint32_t latin = groupe("3ème Latin"), casse = groupe("grec");
  TGroupesRenommes service(Base.B);
  for (const bool renommer : {false, true}) {
    SetRenommerGroupesSelonSTSWEB(renommer);
    sts::TImportExport moteur(G::TG_ExporterSansAssistant);
    moteur.SetNumeroEtablissementBase(Etablissement);
    const IPtr<IErreurStatut> erreur = moteur.ConstruireTablesSTSWEB();
    // The switch is global to the program, so it is put back right after the build and before the
    // first ASSERT, which would leave the test at once and pass the switch on to the following
    // ones.
    SetRenommerGroupesSelonSTSWEB(false);
    ASSERT_EQ(erreur, nullptr);
    TTableImportExport* groupes = moteur.TrouverTableDeTypeArticle(A::AR_GROUPE);
    ASSERT_EQ(groupes->NombreArticles(), 2);
    uint32_t l = 0;
    ASSERT_TRUE(moteur.Translater(A::AR_GROUPE, latin, l));
    EXPECT_EQ(groupes->AccederParNumero(l, maTable)->GetChampString(0), "3EME LAT");
    TypeGroupe g;
    ASSERT_TRUE(Base->FGroupe->TryGet(latin, g));
    EXPECT_EQ(std::string(g.Nom), renommer ? "3EME LAT" : "3ème Latin") << renommer;
    ASSERT_TRUE(Base->FGroupe->TryGet(casse, g));
    EXPECT_EQ(std::string(g.Nom), "grec") << "a name that differs by its case alone is kept";
  }
  // One call over both runs: none with the switch off, and none for grec, whose exported name
  // differs by its case alone.
  EXPECT_EQ(service.Appels, std::vector<std::string>{"Groupe.ModifierNom " + std::to_string(latin) + " 3EME LAT"});
}

const std::string& FichierAttendu() {
  // The path is built at the first call and lives until the program ends, so the returned
  // reference stays valid.
  static const std::string chemin =
      std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/EDT_STS_base_attendu.xml";
  return chemin;
}

// The non-reference fields of the records of the kinds the file holds, as texts, in number order.
std::vector<std::string> Enregistrements(const sts::TImportExport& AMoteur) {
  // References are record numbers, which may differ between the engine that wrote and the one that
  // read, so their fields are left out. For a teacher's record, fields 0 and 2, the service and
  // the individual, are skipped and 1, 3 and 4 are kept.
  const std::vector<std::pair<A, std::vector<int32_t>>> champs{
      {A::AR_HORAIRE, {0, 1, 2}}, {A::AR_ALTERNANCE, {0, 1, 2}},
      {A::AR_SEMAINE, {1}},       {A::AR_DIVISION, {0}},
      {A::AR_GROUPE, {0, 1, 2}},  {A::AR_DIVISION_APPARTENANCE, {2}},
      {A::AR_SERVICE, {3, 4, 5}}, {A::AR_ENSEIGNANT, {1, 3, 4}},
      {A::AR_COURS, {2, 3, 4}},   {A::AR_ARE, {2}}};
  std::vector<std::string> lignes;
  for (const auto& [type, numeros] : champs) {
    TTableImportExport* table = AMoteur.TrouverTableDeTypeArticle(type);
    if (!table) {
      // A missing table gives a line of its own, so the difference shows up in the comparison
      // instead of stopping the run on a null pointer.
      lignes.push_back("no table");
      continue;
    }
    int32_t vus = 0;
    // Record numbers may have gaps, so the loop counts the valid ones met and not the numbers
    // tried. With two records numbered 1 and 3, number 2 is skipped and the loop ends after 3,
    // when vus reaches 2.
    for (TypeNumeroArticle n = 1; vus < table->NombreArticles(); ++n) {
      if (!table->EstNumeroValide(n)) continue;
      ++vus;
      TArticle* a = table->AccederParNumero(n, maTable);
      // A line is the class name of the table, a colon, then each text followed by a semicolon, as
      // in TTableImportExportCours:2;0800;0100; for a course of day 2. The filters of the file
      // test depend on this exact form.
      std::string ligne = table->ClassName() + ":";
      for (const int32_t champ : numeros) {
        std::string texte;
        // exact: the engine's tables hold records of the exchange.
        static_cast<TArticleImportExport*>(a)->GetValeurAttribut(champ, texte);
        ligne += texte + ";";
      }
      lignes.push_back(ligne);
    }
  }
  return lignes;
}

// The small school of the file written by hand: two rhythms' weeks, a teacher of additional hours, a local
// teacher at 1.5, an EPP teacher without additional hours only in his service, a group of 150 pupils,
// a placed, an unplaced and a parent course.
TEST_F(ExportDesCours, LeFichierDUneBaseCommeLeFichierAttendu) {
  const uint32_t hsa = Base.Article(*Base->FAHE, [](TypeAHE& a) {
    a.Code = "HSA";
    a.Libelle = "HSA";
    a.Genre = TypeGenreAHE::Etablissement;
    a.DepuisGEP = true;
  });
  Base.Article(*Base->FRelationProfAHE, [&](TypeRelationProfAHE& r) {
    r.NumeroProfesseur = T1;
    r.NumeroAHE = hsa;
    r.DureeAHE = TypeDuree::CreerDepuisReel(2, TypeDuree::UnitesHeures);
  });
  const uint32_t t3 = Professeur("BERNARD", "Luc", "1005", TypeRessourceProfesseur::RP_Epp, "ENS");
  const uint32_t groupe = Base.Article(*Base->FGroupe, [](TypeGroupe& g) {
    g.Nom = "Latin 3e";
    g.Effectif = 150;
  });
  Base.Composante(groupe, R::Classe, Classe);
  // Places are numbered on from one day to the next, so the number of places in a day is also the
  // number of the second day's first place. The course of t3 put there starts at 08.00 on day 2
  // and so has a label.
  const uint32_t places = Base.Grille()->PlacesParJour();
  Cours(T1, M1, 0);
  Cours(T1, M2, AucunePlace, [](TypeCours& c) { c.Duree = 2; });
  Cours(T2, M1, 1, [&](TypeCours& c) { c.NumeroPonderation = UnEtDemi; });
  Cours(T1, M1, 2, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  Base.Relation(Cours(t3, M2, places), R::Groupe, groupe);
  E.SetNumeroEtablissementBase(Etablissement);
  E.SetTypeTraitement(G::TG_ExporterSansAssistant);
  E.SetExporterLZYV(true);
  // The tables kept, then written.
  ASSERT_EQ(E.ConstruireTablesSTSWEB(), nullptr);
  // The texts are taken before the export writes the file, so they describe the tables as they
  // were built from the base.
  const std::vector<std::string> ecrits = Enregistrements(E);
  DossierTemporaire dossier;
  const std::string fichier = dossier / "ZYV.xml";
  ASSERT_EQ(E.TraitementExportationSTSWEB(), nullptr);
  ASSERT_EQ(E.SaveToFile(fichier), nullptr);
  // The whole file is compared as text, so any change in the order, the spacing or the format of
  // the export must be carried into the expected file.
  EXPECT_EQ(LireFichier(fichier), LireFichier(FichierAttendu()));

  // Read back as a file of ours: the same records, as the file writes their fields (the sizes bounded).
  TMoteurSTSEssai relu(G::TG_ImporterFichier_STS_EDT);
  relu.E.SetExporterLZYV(true);
  // The tables must exist before the reader fills them, and the same option is set on both engines
  // so that they treat the same content.
  relu.E.ConstruireLesTables();
  TXMLReader lecteur(&relu.E, nullptr, A::AR_AUCUN, nullptr);
  ASSERT_EQ(lecteur.Lire(fichier), nullptr);
  // Not read back: the weeks and additional hours, which only the export writes, and the teachers of the
  // individuals the file leaves out (the local one, the one without additional hours) with their courses.
  const std::set<std::string> absents{"TTableImportExportEnseignant:local;1;1.5;",
                                      "TTableImportExportEnseignant:epp;1;1;", "TTableImportExportCours:2;0800;0100;"};
  std::vector<std::string> attendus;
  for (const std::string& ligne : ecrits)
    if (ligne.rfind("TTableImportExportSemaines:", 0) != 0 && ligne.rfind("TTableImportExportARE:", 0) != 0 &&
        !absents.contains(ligne))
      attendus.push_back(ligne);
  // The six lines are 2 weeks, 1 record of additional hours, 2 teachers and 1 course. The count
  // guards the filter: if it dropped more or fewer lines, the comparison below could still pass on
  // a reduced list.
  EXPECT_EQ(ecrits.size(), attendus.size() + 6);
  // The filter keeps the order of the lines, so this compares the order of the records as well as
  // their content.
  EXPECT_EQ(Enregistrements(relu.E), attendus);
}

// The messages the run showed.
std::vector<std::string> Messages(sts::TImportExport& AMoteur) {
  // varies: the engine's wait window is the headless one in the tests.
  auto* ecran = dynamic_cast<TEcranPatienceSansAffichage*>(&AMoteur.EcranPatience());
  // With a window of another kind the cast gives null, and the single text ? then fails the checks
  // on the content of the message.
  return ecran ? ecran->Messages() : std::vector<std::string>{"?"};
}

TEST_F(ExportDesCours, LExportDirectEcritLesServices) {
  Cours(T1, M1, 0);
  DossierTemporaire dossier;
  const std::string fichier = dossier / "ZYV.xml";
  // Exporter does the whole run, from the checks to the file, and receives the establishment as an
  // argument; the tests that call ConstruireTablesSTSWEB directly must set it on the engine first.
  ASSERT_TRUE(E.Exporter(TypeImportExport::IE_STSWEB, G::TG_ExporterSansAssistant, Etablissement, fichier));
  const std::string texte = LireFichier(fichier);
  EXPECT_NE(texte.find("<SERVICE CODE_MATIERE=\"030201\" CODE_MOD_COURS=\"CG\">"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<ENSEIGNANT TYPE=\"epp\" ID=\"1001\">"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<HEURE_DEBUT>0800</HEURE_DEBUT>"), std::string::npos) << texte;
}

TEST_F(ExportDesCours, UnControleEchoueAvantLaPreparationLaBaseResteIdentique) {
  const uint32_t groupe = Base.Article(*Base->FGroupe, [](TypeGroupe& g) { g.Nom = "G1"; });
  Base.Composante(groupe, R::Classe, Classe);
  Base.Relation(Cours(T1, M1, 0), R::Groupe, groupe);
  Cours(T2, M2, AucunePlace);
  TypeEtablissement e;
  const uint32_t numero = Base->FEtablissement->NumerosArticles().front();
  ASSERT_TRUE(Base->FEtablissement->TryGet(numero, e));
  // This code has 7 characters where the check demands 8, so the export is refused.
  e.NumeroRNE = "075001A";
  Base->FEtablissement->ModifierCS(numero, e);
  // The image is taken after the RNE is changed, so that the test's own change does not count as a
  // difference.
  const std::vector<std::string> avant = Images(*Base.B, nullptr);
  DossierTemporaire dossier;
  const std::string fichier = dossier / "ZYV.xml";
  EXPECT_FALSE(E.Exporter(TypeImportExport::IE_STSWEB, G::TG_ExporterSansAssistant, Etablissement, fichier));
  EXPECT_FALSE(std::filesystem::exists(fichier));
  const std::vector<std::string> apres = Images(*Base.B, nullptr);
  // The sizes are asserted first, since the loop indexes both lists with the same i.
  ASSERT_EQ(apres.size(), avant.size());
  for (size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(apres[i], avant[i]) << "table " << i;
  ASSERT_EQ(Messages(E).size(), 1u);
  EXPECT_NE(Messages(E)[0].find("doit comporter 8 caractères"), std::string::npos) << Messages(E)[0];
}

// The server's automatic tasks wait for the whole run, and are given back whether the export is written
// or refused by its checks.
TEST_F(ExportDesCours, LesTachesAutomatiquesAttendentLaFinDeLExport) {
  // Installed before the first export, so that it counts each hold and release. The counters add
  // up over the two runs: 1 and 1 after the written export, 2 and 2 after the refused one.
  TRetenueTachesInstallee retenue;
  Cours(T1, M1, 0);
  DossierTemporaire dossier;
  ASSERT_TRUE(E.Exporter(TypeImportExport::IE_STSWEB, G::TG_ExporterSansAssistant, Etablissement, dossier / "ZYV.xml"));
  EXPECT_EQ(retenue->Retenues, 1);
  EXPECT_EQ(retenue->Relachees, 1);
  TypeEtablissement e;
  const uint32_t numero = Base->FEtablissement->NumerosArticles().front();
  ASSERT_TRUE(Base->FEtablissement->TryGet(numero, e));
  e.NumeroRNE = "075001A";
  Base->FEtablissement->ModifierCS(numero, e);
  EXPECT_FALSE(E.Exporter(TypeImportExport::IE_STSWEB, G::TG_ExporterSansAssistant, Etablissement, dossier / "Z2.xml"));
  EXPECT_EQ(retenue->Retenues, 2);
  EXPECT_EQ(retenue->Relachees, 2);
}

TEST_F(ExportDesCours, UnDossierEnLectureSeuleNeRecoitPasLExport) {
  Cours(T1, M1, 0);
  DossierTemporaire dossier;
  const std::string fichier = dossier / "ZYV.xml";
  {
    // The lock lives in this block, so it ends before the folder is examined and removed. Where
    // the folder cannot be locked the test is skipped, as the export would succeed and prove
    // nothing.
    VerrouDossier verrou(dossier.Chemin());
    if (!verrou.Actif()) GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_FALSE(E.Exporter(TypeImportExport::IE_STSWEB, G::TG_ExporterSansAssistant, Etablissement, fichier));
  }
  EXPECT_FALSE(std::filesystem::exists(fichier));
  const std::vector<std::string> messages = Messages(E);
  ASSERT_EQ(messages.size(), 1u) << "no warning, no success";
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the message begins with this text; what follows it is left free.
  EXPECT_EQ(messages[0].rfind("Import Export : Erreur d'écriture", 0), 0u) << messages[0];
}

}  // namespace NV_FICHIER
}  // namespace nv::test
