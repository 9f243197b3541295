// The STS-Web export assistant's pages over fixture bases, beyond their checks' findings: page 10's
// contract given to a group through the real groups' service (the page then passes); page 3's warnings
// of a weighting not from STS-Web and of a null one; the course extraction switching a display of some
// calendar period to the whole year, then the course list opened, refreshed or reloaded; page 1's fixing buttons, each
// enabled only by its fault, closing the assistant with what the operator asked for; the MEF page's three choices; the
// modified groups' renaming switch and their list's title cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/navigation_affichage.h"
#include "app/support/affichages_listes_espion.h"
#include "core/horloge.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parametres_aff_cours.h"
#include "engine/domain/selections_listes.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/import_export.h"
#include "exchange/stsweb/assistant_stsweb.h"
#include "kernel/base_xi.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/proxies_services_locaux.h"

namespace nv::test {
namespace NV_FICHIER {

using P = TypePageAssistantSTSWEB;
using G = TypeTraitementGEP;
using A = TypeActionApresAssistantSTSWEB;
using W = TypeWarningDonneesInvalideSTSWEB;

class PagesSTSWEB : public ::testing::Test {
 protected:
  PagesSTSWEB() { DefinirSemaineEtAnneeEssai(Base); }
  // The one establishment of the base, given these values.
  // The one establishment of the base (made on first use), given these values.
  uint32_t Etablissement(const std::string& ARNE, const std::string& ARNESconet, int32_t AAnneeSconet,
                         TypeStatutEtablissement AStatut = TypeStatutEtablissement::SE_Public) {
    if (FNumero == 0) {
      TypeEtablissement e;
      Base->FEtablissement->InitialiserArticle(e);
      e.Nom = "Collège";
      TypeEtablissementBase eb;
      Base->FEtablissementBase->InitialiserArticle(eb);
      eb.Rang = TypeRangEtablissement::Et_Secondaire;
      eb.NumeroEtablissement = Base->FEtablissement->CreerCS(e);
      FNumero = Base->FEtablissementBase->CreerCS(eb);
    }
    TypeEtablissementBase eb;
    EXPECT_TRUE(Base->FEtablissementBase->TryGet(FNumero, eb));
    eb.NumeroRNESconet = ARNESconet;
    eb.AnneeScolaireSconet = AAnneeSconet;
    eb.DateFichiersSconet = MaintenantLocal();
    Base->FEtablissementBase->ModifierCS(FNumero, eb);
    TypeEtablissement e;
    EXPECT_TRUE(Base->FEtablissement->TryGet(eb.NumeroEtablissement, e));
    e.NumeroRNE = ARNE;
    e.Statut = AStatut;
    Base->FEtablissement->ModifierCS(eb.NumeroEtablissement, e);
    return FNumero;
  }
  // Every check passes but those of the pages given.
  static void SeulesPages(TAssistantExportSTSWEB& AAssistant, std::vector<P> AReelles) {
    for (const TDefinitionComportementPage& d : AAssistant.Pages())
      if (d.FTraitement && std::find(AReelles.begin(), AReelles.end(), d.FPageAssistant) == AReelles.end())
        AAssistant.DefinirTraitement(d.FPageAssistant, [] { return true; });
  }
  // A placed course of normal teaching on every week with the class and the teacher, of that weighting.
  uint32_t CoursPondere(uint32_t AClasse, uint32_t AProf, uint32_t APonderation) {
    const uint32_t cours = Base.Article(*Base->FCours, [&](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.Etat = TypeEtatCours::Pose;
      c.Duree = 1;
      c.DomaineCours = TypeDomaine::DomainePlein();
      c.DomainePotentiel = TypeDomaine::DomainePlein();
      c.DansDomaine = true;
      c.NumeroPonderation = APonderation;
    });
    if (AClasse) Base.Relation(cours, TypeGenreRessource::Classe, AClasse);
    Base.Relation(cours, TypeGenreRessource::Professeur, AProf);
    return cours;
  }
  uint32_t Ponderation(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB) {
    return Base.Article(*Base->FPonderation, [&](TypePonderation& p) {
      p.Numerateur = ANumerateur;
      p.Denominateur = ADenominateur;
      p.DepuisSTSWEB = ADepuisSTSWEB;
    });
  }

  TBaseZyvCourante Base;
  sts::TImportExport Moteur{G::TG_ExporterAvecAssistant};
  uint32_t FNumero = 0;
};

// The contract the group's classes call for given through the groups' service of the base's own list:
// the page passes on to the services and the group holds that contract.
TEST_F(PagesSTSWEB, ContratDonneParLeServiceDesGroupes) {
  const uint32_t n = Etablissement("0750001A", "", 0, TypeStatutEtablissement::SE_Prive);
  UniqueObjet<TProxiesServicesLocauxZYV> services(
      Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(Base.operator->()), nullptr));
  TSetupBaseXi::SetListeProxies(Base.operator->(), services.get());
  const uint32_t k1 = Base.Article(*Base->FContrat, [](TypeContrat& c) { c.Code = "1"; });
  const uint32_t k2 = Base.Article(*Base->FContrat, [](TypeContrat& c) { c.Code = "2"; });
  const uint32_t division = Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
    d.Nom = "3A";
    d.NumeroContrat = k1;
  });
  const uint32_t classe = Base.Classe();
  TypeClasse cl;
  ASSERT_TRUE(Base->FClasse->TryGet(classe, cl));
  cl.NumeroDivisionGEP = division;
  Base->FClasse->ModifierCS(classe, cl);
  const uint32_t groupe = Base.Groupe();
  TypeGroupe g;
  ASSERT_TRUE(Base->FGroupe->TryGet(groupe, g));
  g.NumeroContrat = k2;
  Base->FGroupe->ModifierCS(groupe, g);
  Base.Composante(groupe, TypeGenreRessource::Classe, classe);
  Base.Relation(Base.Cours(), TypeGenreRessource::Groupe, groupe);
  TAssistantExportSTSWEB a(Moteur, n);
  a.InitialiserPages(true);
  SeulesPages(a, {P::PA_CtrlContratGroupe});
  a.FormShow();
  a.CliquerSuivant();
  EXPECT_FALSE(a.EnEchec(P::PA_CtrlContratGroupe));
  EXPECT_TRUE(a.FTableauExtractionGroupe.empty());
  EXPECT_EQ(a.PageAffichee()->FPageAssistant, P::PA_ControleServices);
  ASSERT_TRUE(Base->FGroupe->TryGet(groupe, g));
  EXPECT_EQ(g.NumeroContrat, k1);
  TSetupBaseXi::SetListeProxies(Base.operator->(), nullptr);
}

// Page 3's weightings: one not from STS-Web (nor of the rate of one that is) makes its course not
// transferable with its warning; a null one only warns; one of an STS-Web rate passes.
TEST_F(PagesSTSWEB, PonderationsDeLaPageDesCours) {
  const uint32_t n = Etablissement("0750001A", "", 0);
  const uint32_t classe = Base.Classe();
  const uint32_t prof = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "MARTIN"; });
  Base->FPonderation->SetNumeroPonderationNeutre(Ponderation(1, 1, false));
  Ponderation(4, 6, true);
  struct TCas {
    const char* Cas;
    double Numerateur, Denominateur;
    bool Extrait, NonIssu, Nulle;
  };
  const TCas cas[] = {{"3/2, not from STS-Web", 3, 2, true, true, false},
                      {"0/1", 0, 1, false, false, true},
                      {"2/3, the rate of an STS-Web one", 2, 3, false, false, false}};
  for (const TCas& c : cas) {
    const uint32_t cours = CoursPondere(classe, prof, Ponderation(c.Numerateur, c.Denominateur, false));
    sts::TImportExport moteur(G::TG_ExporterAvecAssistant);
    TAssistantExportSTSWEB a(moteur, n);
    a.InitialiserPages(false);
    SeulesPages(a, {P::PA_CtrlCours});
    a.FormShow();
    a.CliquerSuivant();
    EXPECT_EQ(a.EnEchec(P::PA_CtrlCours), c.Extrait) << c.Cas;
    EXPECT_EQ(a.FTableauExtractionCours, c.Extrait ? std::vector<uint32_t>{cours} : std::vector<uint32_t>{}) << c.Cas;
    EXPECT_EQ(moteur.ContientWarning(W::WDIS_TauxPonderationNonIssuDeSTSWEB), c.NonIssu) << c.Cas;
    EXPECT_EQ(moteur.ContientWarning(W::WDIS_TauxPonderationNulle), c.Nulle) << c.Cas;
    if (c.Extrait) {
      EXPECT_EQ(a.Constats(P::PA_CtrlCours),
                std::vector<std::string>{"Votre base comporte 1 cours non transférables dans STSWEB."});
      EXPECT_EQ(a.Bouton(TypeGenreBoutonEtape::Suivant).Texte, "Extraire les cours non transférables");
    }
    // The next case's course alone is a normal teaching.
    TypeCours passe;
    ASSERT_TRUE(Base->FCours->TryGet(cours, passe));
    passe.StatutCours = TypeStatutCours::ConseilDeClasse;
    Base->FCours->ModifierArticle(cours, passe);
  }
}

// The course extraction over a display of weeks 1 to 10: with two calendar periods the whole year
// becomes the period chosen and the current one; with one, the display stays.
TEST_F(PagesSTSWEB, ExtractionDesCoursSurLAnneeComplete) {
  const uint32_t n = Etablissement("0750001A", "", 0);
  const uint32_t prof = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "MARTIN"; });
  const uint32_t annee = Base.Article(*Base->FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
    p.Libelle = "Année";
    p.DomainePeriode = TypeDomaine::DomainePlein();
  });
  Base->FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(annee);
  // A course without class: it has no pupils.
  const uint32_t cours = CoursPondere(0, prof, Ponderation(1, 1, true));
  for (const bool deuxPeriodes : {false, true}) {
    if (deuxPeriodes) {
      const uint32_t trimestre = Base.Article(*Base->FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
        p.Libelle = "T1";
        p.DomainePeriode = SemainesEssai(1, 10);
      });
      DefinirPeriodeCourante(*Base.operator->(), trimestre);
    }
    TypeDomaineTraitement parCalendrier;
    parCalendrier.fill(SemainesEssai(1, 10));
    DefinirPeriodeChoisie(*Base.operator->(), SemainesEssai(1, 10), parCalendrier);
    sts::TImportExport moteur(G::TG_ExporterAvecAssistant);
    TAssistantExportSTSWEB a(moteur, n);
    a.InitialiserPages(false);
    SeulesPages(a, {P::PA_CtrlCours});
    a.FormShow();
    a.CliquerSuivant();
    ASSERT_EQ(a.PageAffichee()->FPageAssistant, P::PA_CtrlCours) << deuxPeriodes;
    a.CliquerSuivant();
    EXPECT_TRUE(a.Ferme());
    EXPECT_EQ(a.FAdressePourPermutation, "ZYVANNUEL.COURS.LISTE");
    TypeCours c;
    ASSERT_TRUE(Base->FCours->TryGet(cours, c));
    EXPECT_TRUE(c.EstExtrait);
    EXPECT_EQ(a.AffichageSurAnneeComplete(), deuxPeriodes);
    EXPECT_EQ(DomainePeriodeChoisie(Base.operator->()) == TypeDomaine::DomainePlein(), deuxPeriodes);
    if (deuxPeriodes) EXPECT_EQ(DomainesEvaluation(*Base.operator->()).NumeroPeriodeCourante, annee);
  }
}

// After a course extraction: another list shown leaves the annual course list to open; the course list
// shown is refreshed when the deployment mode stays, the current display reloaded when a faulty child
// had every parent deployed (its parent flagged in its place).
TEST_F(PagesSTSWEB, ListeDesCoursApresLExtraction) {
  using L = TypeListeApresExtractionCours;
  const uint32_t n = Etablissement("0750001A", "", 0);
  const uint32_t pere = Base.Cours(TypeParenteCours::CoursPere);
  const uint32_t fils = Base.Cours(TypeParenteCours::CoursFils, pere);
  const uint32_t simple = Base.Cours();
  struct TCas {
    int32_t GenreCourant;
    bool Fils;
    L Apres;
    const char* Adresse;
  };
  const TCas cas[] = {{5, false, L::LAEC_Ouvrir, "ZYVANNUEL.COURS.LISTE"},
                      {AucunGenreListeAffichage, true, L::LAEC_Ouvrir, "ZYVANNUEL.COURS.LISTE"},
                      {7, false, L::LAEC_Actualiser, ""},
                      {7, true, L::LAEC_Recharger, ""}};
  for (const TCas& c : cas) {
    ReinitialiserDeploiementCours(false);
    TraceAffichages trace;
    IPtr<TAffichagesEspion> affichages(
        Creer<TAffichagesEspion>(trace, std::initializer_list<uint32_t>{SlotListeCours}, c.GenreCourant));
    TAffichagesEnregistres enregistres(affichages.get());
    int32_t recharges = 0;
    TNavigationAffichage navigation;
    navigation.RechargerAffichageCourant = [&recharges] { ++recharges; };
    const TNavigationAffichage avant = InstallerNavigationAffichage(navigation);
    sts::TImportExport moteur(G::TG_ExporterAvecAssistant);
    TAssistantExportSTSWEB a(moteur, n);
    a.InitialiserPages(false);
    a.FTableauExtractionCours = {c.Fils ? fils : simple};
    a.ExtractionCours();
    InstallerNavigationAffichage(avant);
    EXPECT_TRUE(a.Ferme());
    EXPECT_EQ(a.ListeApresExtractionCours(), c.Apres) << c.GenreCourant << " " << c.Fils;
    EXPECT_EQ(a.FAdressePourPermutation, c.Adresse);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "liste 7 actualisee"), c.Apres == L::LAEC_Actualiser ? 1 : 0);
    EXPECT_EQ(recharges, c.Apres == L::LAEC_Recharger ? 1 : 0);
    EXPECT_EQ(TParametresAffCours::Etat().ModeDeploiementCours, c.Fils);
    TypeCours cp, cs;
    ASSERT_TRUE(Base->FCours->TryGet(pere, cp));
    ASSERT_TRUE(Base->FCours->TryGet(simple, cs));
    EXPECT_EQ(cp.EstExtrait, c.Fils);
    EXPECT_EQ(cs.EstExtrait, !c.Fils);
  }
  ReinitialiserDeploiementCours(false);
}

// Page 1's fixing buttons: each does something only when its check lit it, and then closes the
// assistant on what the operator asked for.
TEST_F(PagesSTSWEB, BoutonsDeCorrectionDeLaPremierePage) {
  const int32_t y = Base->FParametresAnnee->AnneePremiereDate();
  struct TCas {
    const char *RNE, *RNESconet;
    int32_t Sconet;
    bool ParAnnee;
    A Attendue;
  };
  const TCas cas[] = {{"0750001A", "", y + 1, true, A::AAS_ParametresAnneeScolaire},
                      {"0750001A", "", y - 1, true, A::AAS_EtablirCorrespondances},
                      {"075001A", "", 0, false, A::AAS_ParametresIdentification},
                      {"0750001A", "0750002B", 0, false, A::AAS_ParametresIdentification},
                      {"075001A", "", 0, true, A::AAS_Aucune},
                      {"0750001A", "", y - 1, false, A::AAS_Aucune}};
  for (const TCas& c : cas) {
    const uint32_t n = Etablissement(c.RNE, c.RNESconet, c.Sconet);
    TAssistantExportSTSWEB a(Moteur, n);
    a.InitialiserPages(false);
    a.FormShow();
    ASSERT_EQ(a.PageAffichee()->FPageAssistant, P::PA_AnneeRNE) << c.RNE << " " << c.Sconet;
    if (c.ParAnnee)
      a.CliquerChangerAnneeScolaire();
    else
      a.CliquerChangerRNE();
    EXPECT_EQ(a.ActionApresFermeture(), c.Attendue) << c.RNE << " " << c.Sconet;
    EXPECT_EQ(a.Ferme(), c.Attendue != A::AAS_Aucune) << c.RNE << " " << c.Sconet;
  }
}

// The MEF page's choices: shown as the engine's test stands, the third one disabling "Suivant", the two
// others setting the test and enabling it.
TEST_F(PagesSTSWEB, ChoixDeLaPageDesMEF) {
  for (const bool testAvant : {false, true}) {
    sts::TImportExport moteur(G::TG_ExporterAvecAssistant);
    moteur.SetTestConformiteAuxMEFs(testAvant);
    TAssistantExportSTSWEB a(moteur, 1);
    a.InitialiserPages(false);
    SeulesPages(a, {});
    a.DefinirTraitement(P::PA_CtrlMEF, [] { return false; });
    a.FormShow();
    a.CliquerSuivant();
    ASSERT_EQ(a.PageAffichee()->FPageAssistant, P::PA_CtrlMEF);
    EXPECT_EQ(a.ChoixMEF(), testAvant ? 2 : 1);
  }
  sts::TImportExport moteur(G::TG_ExporterAvecAssistant);
  TAssistantExportSTSWEB a(moteur, 1);
  a.InitialiserPages(false);
  a.Bouton(TypeGenreBoutonEtape::Suivant).Visible = true;
  struct TCas {
    int32_t Tag;
    bool Actif, Test;
  };
  for (const TCas& c : {TCas{3, false, false}, TCas{2, true, true}, TCas{3, false, true}, TCas{1, true, false}}) {
    a.RadioButtonCtrlMEFExportClick(c.Tag);
    EXPECT_EQ(a.ChoixMEF(), c.Tag);
    EXPECT_EQ(a.Bouton(TypeGenreBoutonEtape::Suivant).Actif, c.Actif) << c.Tag;
    EXPECT_EQ(moteur.TestConformiteAuxMEFs(), c.Test) << c.Tag;
  }
}

TEST_F(PagesSTSWEB, GroupesModifiesRenommageEtTitres) {
  TAssistantExportSTSWEB a(Moteur, 1);
  const bool avant = RenommerGroupesSelonSTSWEB();
  a.RadioCorrectionGroupeOuiClick(true);
  EXPECT_TRUE(RenommerGroupesSelonSTSWEB());
  a.RadioCorrectionGroupeNonClick(true);
  EXPECT_FALSE(RenommerGroupesSelonSTSWEB());
  a.RadioCorrectionGroupeNonClick(false);
  EXPECT_TRUE(RenommerGroupesSelonSTSWEB());
  a.RadioCorrectionGroupeOuiClick(false);
  EXPECT_FALSE(RenommerGroupesSelonSTSWEB());
  SetRenommerGroupesSelonSTSWEB(avant);
  const std::string gauche = TAssistantExportSTSWEB::TitreCorrectionGroupe(0, 0);
  EXPECT_FALSE(gauche.empty());
  EXPECT_EQ(TAssistantExportSTSWEB::TitreCorrectionGroupe(0, 1), gauche);
  const std::string droite = TAssistantExportSTSWEB::TitreCorrectionGroupe(0, 2);
  EXPECT_EQ(droite.substr(droite.size() - 7), " STSWEB");
  EXPECT_EQ(TAssistantExportSTSWEB::TitreCorrectionGroupe(0, 3), droite);
  const char* second[] = {"Nom", "Eff.", "Nom", "Eff."};
  for (int32_t c = 0; c < 4; ++c) EXPECT_EQ(TAssistantExportSTSWEB::TitreCorrectionGroupe(1, c), second[c]);
  EXPECT_EQ(TAssistantExportSTSWEB::TitreCorrectionGroupe(2, 0), "");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
