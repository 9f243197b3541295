// The services page of the STS-Web assistant's window over a small school exported for real (the base's
// records made through its services, the engine's tables built by the export's own fillers): a class of
// national division 3A and one of 3B, English on its national subject, MARTIN (individual 1001) teaching it
// two places a week in 3A and one in 3B; the list shows the two services' rows under its title row, the
// same texts as the services list, and the filters' items; the class filter 3B keeps its row alone,
// "<Toutes>" brings both back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/import_export.h"
#include "exchange/national/services_sts_liste.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiches_stsweb.h"

namespace nv::test {
namespace NV_FICHIER {

using P = TypePageAssistantSTSWEB;
using R = TypeGenreRessource;

// Google Test builds a new fixture for each test, so the school below is made afresh in the
// constructor and nothing carries over from one test to the next.
class ServicesFicheSTSWEB : public ::testing::Test {
 protected:
  // Records are created from the bottom up, because each creation returns the number that later
  // records store as their link: establishment, rhythm, weighting, modality, subject, classes,
  // teacher, then the courses that refer to them all.
  ServicesFicheSTSWEB() {
    AssurerApplicationQt();
    DefinirSemaineEtAnneeEssai(Base);
    TypeEtablissement e;
    Base->FEtablissement->InitialiserArticle(e);
    e.NumeroRNE = "0750001A";
    TypeEtablissementBase eb;
    Base->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = TypeRangEtablissement::Et_Secondaire;
    // The establishment is created here, in the middle of filling eb, since eb needs its number
    // before being created itself.
    eb.NumeroEtablissement = Base->FEtablissement->CreerCS(e);
    Etablissement = Base->FEtablissementBase->CreerCS(eb);
    // Value-initialised, so only the first frequency is given a domain, the full one; the others
    // keep their default.
    TypeDomainesFrequences frequences{};
    frequences[0] = TypeDomaine::DomainePlein();
    Base->FParametresAnnee->InitialiserFrequences(frequences, {}, true);
    const uint32_t rythme = Base.Article(*Base->FAlternance, [](TypeAlternance& a) {
      a.Code = "H";
      a.ChoixFrequence = {TypeFrequencePlace::H};
      a.DomaineAlternance = TypeDomaine::DomainePlein();
    });
    const uint32_t neutre = Base.Article(*Base->FPonderation, [](TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
      p.DepuisSTSWEB = true;
    });
    // The 1/1 weighting becomes the neutral one only through this call; the courses below then
    // carry the same number.
    Base->FPonderation->SetNumeroPonderationNeutre(neutre);
    const uint32_t cgGEP = Base.Article(*Base->FModaliteGEP, [](TypeModaliteGEP& m) { m.Code = "CG"; });
    // The base may already hold a CG modality: 0 means none was found, and only then is one
    // created, which avoids a second record of the same code.
    uint32_t cg = Base->FModalite->NumeroArticleDeCode(TypeChaineCourte2("CG"));
    if (cg == 0) cg = Base.Article(*Base->FModalite, [](TypeModalite& m) { m.Code = "CG"; });
    TypeModalite m;
    // Read, change, write back: the record keeps its other fields and gains only the link to the
    // national modality.
    Base->FModalite->TryGet(cg, m);
    m.NumeroModaliteGEP = cgGEP;
    Base->FModalite->ModifierCS(cg, m);
    const uint32_t anglaisGEP = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& g) {
      g.Matricule = "030201";
      g.Code = "AGL1";
      // This long label is the text expected in the list's third column, not the code ANG of the
      // school's own subject.
      g.LibelleLong = "ANGLAIS LV1";
      g.NumeroEtablissementBase = Etablissement;
    });
    const uint32_t anglais = Base.Article(*Base->FMatiere, [](TypeMatiere& x) { x.Code = "ANG"; });
    Base.Article(*Base->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = anglais;
      r.NumeroMatiereGEP = anglaisGEP;
    });
    // Makes a national division and a class linked to it, and returns the class's number. The two
    // names differ on purpose of the check: the rows and the filter are expected to show the
    // division's "3A", not the class's "3eme A".
    const auto classe = [&](const char* ADivision, const char* ANom) {
      const uint32_t division = Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
        d.Nom = ADivision;
        d.NumeroEtablissementBase = Etablissement;
      });
      return Base.Article(*Base->FClasse, [&](TypeClasse& c) {
        c.Nom = ANom;
        c.NumeroEtablissement = Etablissement;
        c.NumeroDivisionGEP = division;
        c.Effectif = 25;
      });
    };
    const uint32_t troisiemeA = classe("3A", "3eme A"), troisiemeB = classe("3B", "3eme B");
    const uint32_t professeur = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) {
      p.Nom = "MARTIN";
      p.Prenom = "Paul";
    });
    const uint32_t professeurGEP = Base.Article(*Base->FProfesseurGEP, [&](TypeProfesseurGEP& p) {
      p.Nom = "MARTIN";
      p.Prenom = "PAUL";
      p.NumeroIndividu = "1001";
      p.NumeroEtablissementBase = Etablissement;
      p.TypeRessourceProf = TypeRessourceProfesseur::RP_Epp;
    });
    Base.Article(*Base->FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
      r.NumeroProfesseur = professeur;
      r.NumeroProfesseurGEP = professeurGEP;
    });
    // Placed courses of one place a week, English: two in 3A, one in 3B.
    const std::pair<uint32_t, uint32_t> places[] = {{0, troisiemeA}, {1, troisiemeA}, {2, troisiemeB}};
    // Three courses are made but two rows are expected: places 0 and 1 share teacher, class and
    // subject and so count as one service in 3A, while place 2 gives the one in 3B.
    for (const std::pair<uint32_t, uint32_t>& placeEtClasse : places) {
      const uint32_t place = placeEtClasse.first, classeCours = placeEtClasse.second;
      const uint32_t cours = Base.Article(*Base->FCours, [&](TypeCours& c) {
        c.StatutCours = TypeStatutCours::EnseignementNormal;
        c.Etat = TypeEtatCours::Pose;
        c.Place = place;
        c.Duree = 1;
        c.Periode = TypeGenrePeriode::SemaineAB;
        c.DomaineCours = TypeDomaine::DomainePlein();
        c.DomainePotentiel = TypeDomaine::DomainePlein();
        c.DansDomaine = true;
        c.NumeroModalite = cg;
        c.NumeroPonderation = neutre;
        c.NumeroMatiere = anglais;
        c.NumeroAlternance = rythme;
      });
      Base.Relation(cours, R::Classe, classeCours);
      // Unlike the class's relation, the teacher's is kept by number, because the subject must
      // also be written on it, by the same read, change and write back.
      const uint32_t relation = Base.Relation(cours, R::Professeur, professeur);
      TypeRelationCoursRessource r;
      Base->FRelationCoursRessource->TryGet(relation, r);
      r.NumeroMatiere = anglais;
      Base->FRelationCoursRessource->ModifierCS(relation, r);
    }
    Moteur.SetNumeroEtablissementBase(Etablissement);
  }
  // Declared before the engine, so it is built first and destroyed last.
  TBaseZyvCourante Base;
  sts::TImportExport Moteur{TypeTraitementGEP::TG_ExporterAvecAssistant};
  // Number of the FEtablissementBase record, not of the FEtablissement record it points to; 0
  // until the constructor's body sets it.
  uint32_t Etablissement = 0;
};

TEST_F(ServicesFicheSTSWEB, LesLignesDesServicesDansLaListe) {
  TAssistantExportSTSWEB assistant(Moteur, Etablissement);
  assistant.InitialiserPages(false);
  // These seven checks are replaced by ones that pass, so the small base need not satisfy them.
  // The services page keeps its own processing, which the test relies on for the table.
  for (const P p : {P::PA_AnneeRNE, P::PA_CtrlCours, P::PA_CtrlDate, P::PA_CtrlConformite, P::PA_CtrlARE, P::PA_CtrlMEF,
                    P::PA_CtrlGroupe})
    assistant.DefinirTraitement(p, [] { return true; });
  TFicheSTSWEBAssistantExport fiche(assistant);
  fiche.show();
  // A single click is enough to reach the services page, as the passing pages in between are not
  // stopped at.
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, P::PA_ControleServices);
  const TAffZYVServicesSTS* services = assistant.TableServicesSTS();
  // On failure the engine's last trace line is shown; the empty case is tested first because
  // back() needs an element.
  ASSERT_NE(services, nullptr) << (Moteur.LignesTrace().empty() ? "" : Moteur.LignesTrace().back());
  ASSERT_EQ(services->NombreLignes(), 2u);
  EXPECT_EQ(fiche.CtrlServices_Liste->Liste().Modele().RowCount(), 3);
  const auto ligne = [&](int32_t ALigne) {
    std::vector<std::string> cellules;
    for (size_t c = 0; c < ColonnesServicesSTS().size(); ++c) {
      cellules.push_back(fiche.TexteCelluleServices(ALigne, static_cast<int32_t>(c)));
      EXPECT_EQ(cellules.back(), services->TexteCellule(static_cast<TypeColonneServicesSTS>(c),
                                                        services->GetLigne(static_cast<size_t>(ALigne - 1))))
          << ALigne << " " << c;
    }
    cellules.resize(3);  // the teacher, the class, the subject
    return cellules;
  };
  EXPECT_EQ(ligne(1), (std::vector<std::string>{"MARTIN P.", "3A", "ANGLAIS LV1"}));
  EXPECT_EQ(ligne(2), (std::vector<std::string>{"MARTIN P.", "3B", "ANGLAIS LV1"}));
  // One teacher for two services gives one item after the first, so 2; two divisions give 3.
  ASSERT_EQ(fiche.CtrlServices_CbbProfs->count(), 2);
  EXPECT_EQ(fiche.CtrlServices_CbbProfs->itemText(1).toStdString(), "MARTIN P.");
  ASSERT_EQ(fiche.CtrlServices_CbbClasses->count(), 3);
  EXPECT_EQ(fiche.CtrlServices_CbbClasses->itemText(1).toStdString(), "3A");
  EXPECT_EQ(fiche.CtrlServices_CbbClasses->itemText(2).toStdString(), "3B");
  // The class filter: 3B's row alone, then both again.
  fiche.CtrlServices_CbbClasses->setCurrentIndex(2);
  // The title row and 3B's. No events are processed in between, so the list must have followed the
  // combo box within the call.
  EXPECT_EQ(fiche.CtrlServices_Liste->Liste().Modele().RowCount(), 2);
  EXPECT_EQ(ligne(1), (std::vector<std::string>{"MARTIN P.", "3B", "ANGLAIS LV1"}));
  fiche.CtrlServices_CbbClasses->setCurrentIndex(0);
  EXPECT_EQ(fiche.CtrlServices_Liste->Liste().Modele().RowCount(), 3);
  fiche.hide();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
