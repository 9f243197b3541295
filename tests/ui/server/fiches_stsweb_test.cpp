// The STS-Web windows offscreen: the viewer's dialog showing and enabling its controls as its model says
// (an import file hides the option group, a checked association waits for an import file, a file that is
// not one shows the red warning), "&Annuler" rejecting; the assistant's window on a failing first page (its
// title, its findings, only "Interrompre l'export vers STSWEB", the fixing button its fault enables), its
// step labels those of the page list; the pages' own controls, each page's alone: the MEF choices, the
// group page's button to the modified groups and their list's cells, the services' filters and list, the
// save dialog's path, the service's host; the sending's wait window, whose "&Interrompre" aborts the wait;
// the MEF page reached through every page's own check over a base whose courses fail it, its "Extraire
// les cours non conformes" flagging them (a child's parent in its place, another establishment's course
// left) and closing the window, the course list then opened, or the current display reloaded when it shows
// the course list; the same through the menu command, its window modal, the course list opened after it.
#include "ui/server/fiches_stsweb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/navigation_affichage.h"
#include "app/support/affichages_listes_espion.h"
#include "core/horloge.h"
#include "engine/domain/parametres_aff_cours.h"
#include "engine/domain/selections_listes.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/import_export.h"
#include "exchange/national/services_sts_liste.h"
#include "kernel/base_xi.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "net/services/proxies_services_locaux.h"
#include "ui/controls/dialogs/patience.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

const std::string Fixtures = std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/";

TEST(FichesSTSWEB, DialogueDuVisionneur) {
  AssurerApplicationQt();
  TFicheVisionneurSTSWeb fiche;
  EXPECT_FALSE(fiche.BtnVisionner->isEnabled());
  EXPECT_TRUE(fiche.GroupBoxOption->isHidden());
  fiche.SetFichierChoisi(Fixtures + "sts_edt.xml");
  EXPECT_TRUE(fiche.GroupBoxOption->isHidden());
  EXPECT_TRUE(fiche.BtnVisionner->isEnabled());
  fiche.SetFichierChoisi(Fixtures + "EDT_STS_attendu.xml");
  EXPECT_FALSE(fiche.GroupBoxOption->isHidden());
  EXPECT_TRUE(fiche.BtnVisionner->isEnabled());
  fiche.CheckBoxAssocier->setChecked(true);
  EXPECT_FALSE(fiche.BtnVisionner->isEnabled());
  EXPECT_TRUE(fiche.BtnParcourirAssocier->isEnabled());
  fiche.ChoisirFichier = [](const std::string&) { return Fixtures + "EDT_STS_attendu.xml"; };
  fiche.BtnParcourirAssocier->OnClick(fiche.BtnParcourirAssocier);
  EXPECT_FALSE(fiche.LabelVerification->isHidden());
  EXPECT_FALSE(fiche.BtnVisionner->isEnabled());
  fiche.SetFichierAssociationChoisi(Fixtures + "sts_edt.xml");
  EXPECT_TRUE(fiche.LabelVerification->isHidden());
  EXPECT_TRUE(fiche.BtnVisionner->isEnabled());
  fiche.BtnAnnuler->OnClick(fiche.BtnAnnuler);
  EXPECT_EQ(fiche.result(), QDialog::Rejected);
}

TEST(FichesSTSWEB, AssistantSurUnePremierePageEnEchec) {
  AssurerApplicationQt();
  TBaseZyvCourante base;
  DefinirSemaineEtAnneeEssai(base);
  TypeEtablissement e;
  base->FEtablissement->InitialiserArticle(e);
  e.NumeroRNE = "075001A";
  TypeEtablissementBase eb;
  base->FEtablissementBase->InitialiserArticle(eb);
  eb.Rang = TypeRangEtablissement::Et_Secondaire;
  eb.NumeroEtablissement = base->FEtablissement->CreerCS(e);
  const uint32_t n = base->FEtablissementBase->CreerCS(eb);
  sts::TImportExport moteur(TypeTraitementGEP::TG_ExporterAvecAssistant);
  TAssistantExportSTSWEB assistant(moteur, n);
  assistant.InitialiserPages(false);
  TFicheSTSWEBAssistantExport fiche(assistant);
  fiche.show();
  EXPECT_EQ(fiche.LabelTitrePage->text().toStdString(), "ETAPE 1.  CONTROLE DE L'ANNEE SCOLAIRE ET DU NUMERO RNE");
  EXPECT_NE(fiche.LabelConstats->text().toStdString().find("doit comporter 8 caractères"), std::string::npos);
  EXPECT_FALSE(fiche.BtnFermer->isHidden());
  EXPECT_EQ(assistant.Bouton(TypeGenreBoutonEtape::Fermer).Texte, "Interrompre l'export vers STSWEB");
  EXPECT_TRUE(fiche.BtnSuivant->isHidden());
  ASSERT_GE(assistant.Libelles().size(), 2u);
  EXPECT_EQ(assistant.Libelles()[0].Texte, "1. Contrôle de l'année scolaire et du numéro établissement");
  EXPECT_EQ(assistant.Libelles()[1].Tag, 2);  // the welcome page has no step
  // A 7-character number: only the number's button does something; it closes on the identification.
  EXPECT_TRUE(fiche.BtnChangerRNE->isVisible());
  EXPECT_TRUE(fiche.BtnChangerRNE->isEnabled());
  EXPECT_FALSE(fiche.BtnChangerAnneeScolaire->isEnabled());
  EXPECT_FALSE(fiche.RadiosCtrlMEF[0]->isVisible());
  fiche.BtnChangerAnneeScolaire->OnClick(fiche.BtnChangerAnneeScolaire);
  EXPECT_FALSE(assistant.Ferme());
  fiche.BtnChangerRNE->OnClick(fiche.BtnChangerRNE);
  EXPECT_TRUE(assistant.Ferme());
  EXPECT_EQ(assistant.ActionApresFermeture(), TypeActionApresAssistantSTSWEB::AAS_ParametresIdentification);
  fiche.hide();
}

// The assistant's window over a base of one establishment, every check passing but those told to fail.
class PagesFicheSTSWEB : public ::testing::Test {
 protected:
  PagesFicheSTSWEB() {
    AssurerApplicationQt();
    DefinirSemaineEtAnneeEssai(Base);
    TypeEtablissement e;
    Base->FEtablissement->InitialiserArticle(e);
    e.NumeroRNE = "0750001A";
    TypeEtablissementBase eb;
    Base->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = TypeRangEtablissement::Et_Secondaire;
    eb.NumeroEtablissement = Base->FEtablissement->CreerCS(e);
    Numero = Base->FEtablissementBase->CreerCS(eb);
    Moteur.SetNumeroEtablissementBase(Numero);
  }
  void Preparer(TAssistantExportSTSWEB& AAssistant, std::vector<TypePageAssistantSTSWEB> AEchecs) {
    AAssistant.InitialiserPages(false);
    for (const TDefinitionComportementPage& d : AAssistant.Pages())
      if (d.FTraitement && d.FPageAssistant != TypePageAssistantSTSWEB::PA_EcritureFichier &&
          d.FPageAssistant != TypePageAssistantSTSWEB::PA_EnvoieDonnees) {
        const bool echec = std::find(AEchecs.begin(), AEchecs.end(), d.FPageAssistant) != AEchecs.end();
        AAssistant.DefinirTraitement(d.FPageAssistant, [echec] { return !echec; });
      }
  }
  TBaseZyvCourante Base;
  sts::TImportExport Moteur{TypeTraitementGEP::TG_ExporterAvecAssistant};
  uint32_t Numero = 0;
};

TEST_F(PagesFicheSTSWEB, MEFGroupesServicesEtFichier) {
  // A group of 120 pupils fails the group page's own check.
  TypeGroupe g;
  Base->FGroupe->InitialiserArticle(g);
  g.Nom = "LATIN";
  g.Effectif = 120;
  ASSERT_NE(Base->FGroupe->CreerCS(g), 0u);
  TAssistantExportSTSWEB assistant(Moteur, Numero);
  assistant.InitialiserPages(false);
  for (const TypePageAssistantSTSWEB p :
       {TypePageAssistantSTSWEB::PA_AnneeRNE, TypePageAssistantSTSWEB::PA_CtrlCours,
        TypePageAssistantSTSWEB::PA_CtrlDate, TypePageAssistantSTSWEB::PA_CtrlConformite,
        TypePageAssistantSTSWEB::PA_CtrlARE})
    assistant.DefinirTraitement(p, [] { return true; });
  assistant.DefinirTraitement(TypePageAssistantSTSWEB::PA_CtrlMEF, [] { return false; });
  TFicheSTSWEBAssistantExport fiche(assistant);
  fiche.show();
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  // The MEF page: its choices alone, the engine's test unset, the third one disabling "Suivant".
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_CtrlMEF);
  EXPECT_TRUE(fiche.RadiosCtrlMEF[0]->isVisible());
  EXPECT_TRUE(fiche.RadiosCtrlMEF[0]->isChecked());
  EXPECT_FALSE(fiche.CtrlServices_Liste->isVisible());
  fiche.RadiosCtrlMEF[2]->click();
  EXPECT_FALSE(fiche.BtnSuivant->isEnabled());
  fiche.RadiosCtrlMEF[1]->click();
  EXPECT_TRUE(fiche.BtnSuivant->isEnabled());
  EXPECT_TRUE(Moteur.TestConformiteAuxMEFs());
  assistant.AllerALaPage(1);
  fiche.Rafraichir();
  // The group page's button leads to the modified groups, their list's two title rows.
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_CtrlGroupe);
  ASSERT_TRUE(fiche.BtnCtrlGroupeShow->isVisible());
  fiche.BtnCtrlGroupeShow->OnClick(fiche.BtnCtrlGroupeShow);
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_CorrectionGroupe);
  EXPECT_TRUE(fiche.ListeCorrectionGroupe->isVisible());
  EXPECT_FALSE(fiche.BtnCtrlGroupeShow->isVisible());
  EXPECT_EQ(fiche.ListeCorrectionGroupe->Liste().Modele().RowCount(),
            2 + static_cast<int32_t>(assistant.FGroupesModifies.size()));
  ASSERT_EQ(assistant.FGroupesModifies.size(), 1u);
  EXPECT_EQ(fiche.TexteCelluleCorrectionGroupe(2, 0), "LATIN");
  EXPECT_EQ(fiche.TexteCelluleCorrectionGroupe(2, 3), "99");
  EXPECT_EQ(fiche.TexteCelluleCorrectionGroupe(0, 1), TAssistantExportSTSWEB::TitreCorrectionGroupe(0, 0));
  EXPECT_EQ(fiche.TexteCelluleCorrectionGroupe(1, 3), "Eff.");
  EXPECT_EQ(fiche.RadioCorrectionGroupeNon->isChecked(), !RenommerGroupesSelonSTSWEB());
  // Its cells drawn, the first row's title centred over each half, across the half's inner border (the
  // grid lines left out).
  const QImage groupes = fiche.ListeCorrectionGroupe->grab().toImage();
  const int32_t bords[5] = {0, 156, 187, 343, 374};
  for (int32_t moitie = 0; moitie < 2; ++moitie) {
    int32_t premier = 10000, dernier = -1;
    for (int32_t y = 4; y < std::min(groupes.height(), 24); ++y)
      for (int32_t x = bords[2 * moitie] + 3; x < bords[2 * moitie + 2] - 3 && x < groupes.width(); ++x)
        if (std::abs(x - bords[2 * moitie + 1]) > 2 && qGray(groupes.pixel(x, y)) < 170) {
          premier = std::min(premier, x);
          dernier = std::max(dernier, x);
        }
    ASSERT_GE(dernier, 0) << moitie;
    EXPECT_NEAR((premier + dernier) / 2, (bords[2 * moitie] + bords[2 * moitie + 2]) / 2, 8) << moitie;
  }
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  // The services: the filters' first items, one title row over the rows, the columns' titles.
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_ControleServices);
  ASSERT_NE(assistant.TableServicesSTS(), nullptr);
  EXPECT_TRUE(fiche.CtrlServices_Liste->isVisible());
  EXPECT_EQ(fiche.CtrlServices_CbbProfs->itemText(0).toStdString(), "<Tous>");
  EXPECT_EQ(fiche.CtrlServices_CbbClasses->itemText(0).toStdString(), "<Toutes>");
  EXPECT_EQ(fiche.CtrlServices_Liste->Liste().Modele().RowCount(),
            1 + static_cast<int32_t>(assistant.TableServicesSTS()->NombreLignes()));
  EXPECT_FALSE(fiche.grab().isNull());  // the list and its titles drawn
  // Its one sort on "Prof", another column chosen on the sort bar.
  EXPECT_EQ(fiche.CtrlServices_Liste->GetNomColonneTri(1), "Prof");
  const int32_t duree = fiche.CtrlServices_Liste->PositionColParNom("Duree");  // its left, in pixels
  ASSERT_GT(duree, 0);
  fiche.CtrlServices_Liste->ClicBandeauTri(duree + 6);
  EXPECT_EQ(fiche.CtrlServices_Liste->GetNomColonneTri(1), "Duree");
  EXPECT_EQ(assistant.ColonneTriServices(), "Duree");
  for (size_t c = 0; c < ColonnesServicesSTS().size(); ++c) {
    EXPECT_EQ(fiche.CtrlServices_Liste->GetNomColonne(static_cast<uint32_t>(c + 1)), ColonnesServicesSTS()[c].Nom);
    EXPECT_EQ(fiche.TexteCelluleServices(0, static_cast<int32_t>(c)), ColonnesServicesSTS()[c].Titre);
  }
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  // The file: the default path, the save dialog's choice taken, its cancel leaving it.
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_ChoixFichier);
  EXPECT_EQ(fiche.EditChoixFichierFilePath->text().toStdString(), assistant.FFilePathToExport);
  std::string propose;
  fiche.ChoisirFichierExport = [&](const std::string& AChemin) {
    propose = AChemin;
    return std::string("/tmp/l'export.xml");
  };
  const std::string defaut = assistant.FFilePathToExport;
  fiche.BtnChoixFichierParcourir->OnClick(fiche.BtnChoixFichierParcourir);
  EXPECT_EQ(propose, defaut);
  EXPECT_EQ(assistant.FFilePathToExport, "/tmp/l'export.xml");
  EXPECT_EQ(fiche.EditChoixFichierFilePath->text().toStdString(), "/tmp/l'export.xml");
  fiche.ChoisirFichierExport = [](const std::string&) { return std::string(); };
  fiche.BtnChoixFichierParcourir->OnClick(fiche.BtnChoixFichierParcourir);
  EXPECT_EQ(assistant.FFilePathToExport, "/tmp/l'export.xml");
  fiche.hide();
}

TEST_F(PagesFicheSTSWEB, HoteDuServiceEtFenetreDAttente) {
  TAssistantExportSTSWEB assistant(Moteur, Numero);
  assistant.SetPourSynchroSTSWEB(true);
  Preparer(assistant, {});
  TFicheSTSWEBAssistantExport fiche(assistant);
  fiche.show();
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_ParametresConnexion);
  EXPECT_TRUE(fiche.EditAcademie->isVisible());
  EXPECT_EQ(fiche.EditAcademie->text().toStdString(), assistant.FParametresEnvoi.Hote);
  fiche.EditAcademie->setText(" synchro.academie.test ");
  emit fiche.EditAcademie->editingFinished();
  EXPECT_EQ(assistant.FParametresEnvoi.Hote, "synchro.academie.test");
  // A host still being typed when the sending starts is the one sent to.
  assistant.DefinirTraitement(TypePageAssistantSTSWEB::PA_EnvoieDonnees, [] { return false; });
  fiche.EditAcademie->setText("autre.academie.test");
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  EXPECT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_EnvoieDonnees);
  EXPECT_EQ(assistant.FParametresEnvoi.Hote, "autre.academie.test");
  fiche.hide();
  // The sending's wait window: its interrupt (Escape clicks its button) aborts the next step.
  ASSERT_TRUE(assistant.FCreerPatience);
  IPtr<IProgression> patience = assistant.FCreerPatience();
  ASSERT_TRUE(patience);
  // varies: the window the assistant's window makes, seen through its progress interface
  auto* fenetre = dynamic_cast<TNvMerePatience*>(patience.get());
  ASSERT_NE(fenetre, nullptr);
  EXPECT_EQ(fenetre->Caption(), TitrePatienceEnvoiSTSWEB);
  ASSERT_NE(fenetre->BoutonInterrompre(), nullptr);
  IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteSurPatience(*patience, CreerAttenteRetourAsynchrone());
  EXPECT_EQ(attente->Etape(), 0);
  patience->Afficher();
  QTest::keyClick(fenetre, Qt::Key_Escape);
  EXPECT_TRUE(patience->Interruption());
  EXPECT_THROW(attente->Etape(), EInterruptionSynchro);
  patience->Masquer();
}

// The MEF page end to end, the engine made as the menu command makes it and every page's own check run:
// the pages before it pass over a base whose courses' subject has no MEF relation of their modality for
// their class (a conforming one beside them, and a course of another establishment of the base, which the
// export leaves out); then "Extraire les cours non conformes": the window closes, the faulty courses are flagged (a
// faulty child's parent, its children with it), the others unflagged; the course list is then to open, or the current
// display is reloaded when it shows the course list (the parents' flagging deployed them).
TEST_F(PagesFicheSTSWEB, ExtractionDesCoursNonConformesAuxMEF) {
  UniqueObjet<TProxiesServicesLocauxZYV> services(
      Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(Base.operator->()), nullptr));
  TSetupBaseXi::SetListeProxies(Base.operator->(), services.get());
  using M = TypeModaliteDElection;
  // The STS-Web data imported today.
  TypeEtablissementBase eb;
  ASSERT_TRUE(Base->FEtablissementBase->TryGet(Numero, eb));
  eb.DateFichiersSconet = MaintenantLocal();
  eb.Rang = TypeRangEtablissement::Et_Principal;
  Base->FEtablissementBase->ModifierCS(Numero, eb);
  // One class of a division and of one MEF; two subjects of the establishment's GEP subjects, only the
  // first one's GEP relation to the class's GEP MEF of the common modality.
  const uint32_t division = Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
    d.Nom = "3A";
    d.NumeroEtablissementBase = Numero;
  });
  const uint32_t classe = Base.Article(*Base->FClasse, [&](TypeClasse& c) {
    c.Nom = "3A";
    c.NumeroEtablissement = Numero;
    c.NumeroDivisionGEP = division;
  });
  const uint32_t mefGEP = Base.Article(*Base->FMEFGEP, [](TypeMEFGEP& m) { m.Code = "10310"; });
  const uint32_t mef = Base.Article(*Base->FMEF, [&](TypeMEF& m) {
    m.Code = "10310";
    m.NumeroMEFGEP = mefGEP;
  });
  Base.Article(*Base->FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
    r.NumeroClasse = classe;
    r.NumeroMEF = mef;
  });
  uint32_t matieres[2] = {0, 0};
  for (uint32_t i = 0; i < 2; ++i) {
    const std::string code = "03010" + std::to_string(i);
    matieres[i] = Base.Article(*Base->FMatiere, [&](TypeMatiere& m) { m.Code = code; });
    const uint32_t gep = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = code;
      m.Matricule = code;
      m.NumeroEtablissementBase = Numero;
    });
    Base.Article(*Base->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = matieres[i];
      r.NumeroMatiereGEP = gep;
    });
    if (i == 0)
      Base.Article(*Base->FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) {
        r.NumeroMatiere = gep;
        r.NumeroMEF = mefGEP;
        r.ModaliteDElection = M::Normale;
      });
  }
  // A placed normal course of the class on every week, of the neutral weighting and of that subject (none
  // for a parent), already flagged or not: a course the course page lets through.
  const uint32_t neutre = Base.Article(*Base->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 1;
    p.Denominateur = 1;
  });
  Base->FPonderation->SetNumeroPonderationNeutre(neutre);
  const auto cours = [&](uint32_t AMatiere, TypeParenteCours AParente, uint32_t APere, bool AExtrait) {
    const uint32_t c = Base.Article(*Base->FCours, [&](TypeCours& k) {
      k.StatutCours = TypeStatutCours::EnseignementNormal;
      k.Etat = TypeEtatCours::Pose;
      k.Duree = 1;
      k.DomaineCours = TypeDomaine::DomainePlein();
      k.DomainePotentiel = TypeDomaine::DomainePlein();
      k.DansDomaine = true;
      k.NumeroPonderation = neutre;
      k.Parente = AParente;
      k.NumeroCoursPere = APere;
      k.NumeroMatiere = AMatiere;
      k.ModaliteDElection = M::Normale;
      k.EstExtrait = AExtrait;
    });
    if (APere != 0)
      Base.Article(*Base->FRelationCours, [&](TypeRelationCours& l) {
        l.NumeroCoursPere = APere;
        l.NumeroCoursFils = c;
      });
    Base.Relation(c, TypeGenreRessource::Classe, classe);
    return c;
  };
  const uint32_t conforme = cours(matieres[0], TypeParenteCours::CoursSimple, 0, true);
  const uint32_t nonConforme = cours(matieres[1], TypeParenteCours::CoursSimple, 0, false);
  const uint32_t pere = cours(0, TypeParenteCours::CoursPere, 0, false);
  const uint32_t filsConforme = cours(matieres[0], TypeParenteCours::CoursFils, pere, false);
  const uint32_t filsNonConforme = cours(matieres[1], TypeParenteCours::CoursFils, pere, false);
  // A second establishment beside the main one exported, its class's course of the subject without MEF
  // relation.
  TypeEtablissement autre;
  Base->FEtablissement->InitialiserArticle(autre);
  autre.NumeroRNE = "0750002B";
  TypeEtablissementBase autreBase;
  Base->FEtablissementBase->InitialiserArticle(autreBase);
  autreBase.Rang = TypeRangEtablissement::Et_Secondaire;
  autreBase.NumeroEtablissement = Base->FEtablissement->CreerCS(autre);
  const uint32_t numeroAutre = Base->FEtablissementBase->CreerCS(autreBase);
  ASSERT_NE(numeroAutre, 0u);
  const uint32_t classeAutre = Base.Article(*Base->FClasse, [&](TypeClasse& k) {
    k.Nom = "3B";
    k.NumeroEtablissement = numeroAutre;
  });
  const uint32_t coursAutre = Base.Article(*Base->FCours, [&](TypeCours& k) {
    k.StatutCours = TypeStatutCours::EnseignementNormal;
    k.NumeroMatiere = matieres[1];
    k.ModaliteDElection = M::Normale;
  });
  Base.Relation(coursAutre, TypeGenreRessource::Classe, classeAutre);
  struct TCas {
    int32_t GenreCourant;
    TypeListeApresExtractionCours Apres;
    const char* Adresse;
    int32_t Recharges;
  };
  const TCas cas[] = {
      {AucunGenreListeAffichage, TypeListeApresExtractionCours::LAEC_Ouvrir, "ZYVANNUEL.COURS.LISTE", 0},
      {static_cast<int32_t>(SlotListeCours), TypeListeApresExtractionCours::LAEC_Recharger, "", 1}};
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
    sts::TImportExport moteur(TypeTraitementGEP::TG_ExporterAvecAssistant);
    moteur.Exporter(TypeImportExport::IE_STSWEB, TypeTraitementGEP::TG_ExporterAvecAssistant, Numero, std::string());
    EXPECT_TRUE(moteur.PlusieursEtablissements());
    TAssistantExportSTSWEB assistant(moteur, Numero);
    assistant.InitialiserPages(false);
    TFicheSTSWEBAssistantExport fiche(assistant);
    fiche.show();
    fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
    ASSERT_EQ(assistant.PageAffichee()->FPageAssistant, TypePageAssistantSTSWEB::PA_CtrlMEF) << c.GenreCourant;
    EXPECT_EQ(fiche.LabelTitrePage->text().toStdString(), "ETAPE 6. CONTROLE DE CONFORMITE AUX MEF");
    EXPECT_EQ(fiche.LabelConstats->text().toStdString(), "Votre base comporte 3 cours non conformes aux MEF.\n");
    EXPECT_EQ(assistant.FTableauExtractionCours, (std::vector<uint32_t>{nonConforme, pere, filsNonConforme}));
    EXPECT_TRUE(moteur.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_CoursNonConformesAuxMEF));
    EXPECT_TRUE(fiche.RadiosCtrlMEF[0]->isVisible());
    ASSERT_TRUE(fiche.BtnFermer->isVisible());
    EXPECT_EQ(fiche.BtnFermer->Caption(), "Extraire les cours non conformes");
    EXPECT_TRUE(fiche.BtnSuivant->isVisible());
    EXPECT_EQ(fiche.BtnSuivant->Caption(), "Suivant >");
    ASSERT_TRUE(Base->FCours->AccederParNumero(filsConforme));
    fiche.BtnFermer->OnClick(fiche.BtnFermer);
    InstallerNavigationAffichage(avant);
    EXPECT_TRUE(assistant.Ferme());
    EXPECT_FALSE(fiche.isVisible());
    EXPECT_EQ(fiche.result(), QDialog::Rejected);
    EXPECT_EQ(Base->FCours->NumArticleCourant(), filsConforme);
    // As the menu command leaves the assistant: the course page's compactions released.
    moteur.LibererCompactagesCours();
    for (const auto& [numero, extrait] : {std::pair<uint32_t, bool>{conforme, false},
                                          {nonConforme, true},
                                          {pere, true},
                                          {filsConforme, true},
                                          {filsNonConforme, true},
                                          {coursAutre, false}}) {
      TypeCours k;
      ASSERT_TRUE(Base->FCours->TryGet(numero, k));
      EXPECT_EQ(k.EstExtrait, extrait) << numero << " " << c.GenreCourant;
    }
    EXPECT_TRUE(TParametresAffCours::Etat().ModeDeploiementCours);
    EXPECT_EQ(assistant.ListeApresExtractionCours(), c.Apres);
    EXPECT_EQ(assistant.FAdressePourPermutation, c.Adresse);
    EXPECT_EQ(recharges, c.Recharges);
  }
  // Through the menu command itself, the flags as they were first: its window shown modally, "Suivant"
  // from the welcome page, the MEF page's extraction; once the window is closed, the annual course list
  // opened.
  for (const auto& [numero, extrait] : {std::pair<uint32_t, bool>{conforme, true},
                                        {nonConforme, false},
                                        {pere, false},
                                        {filsConforme, false},
                                        {filsNonConforme, false}}) {
    TypeCours k;
    ASSERT_TRUE(Base->FCours->TryGet(numero, k));
    k.EstExtrait = extrait;
    Base->FCours->ModifierArticle(numero, k);
  }
  ReinitialiserDeploiementCours(false);
  std::vector<std::string> permutations;
  TNavigationAffichage navigation;
  navigation.PermuterSurAffichageParID = [&permutations](const std::string& AGroupe, const std::string& AOnglet,
                                                         const std::string& AAffichage, bool) {
    permutations.push_back(AGroupe + "." + AOnglet + "." + AAffichage);
    return true;
  };
  const TNavigationAffichage avant = InstallerNavigationAffichage(navigation);
  std::string titre, bouton;
  QObject garde;
  QTimer::singleShot(0, &garde, [&titre, &bouton] {
    // varies: the modal window of the command, seen as a widget
    auto* fenetre = dynamic_cast<TFicheSTSWEBAssistantExport*>(QApplication::activeModalWidget());
    if (!fenetre) return;
    fenetre->BtnSuivant->OnClick(fenetre->BtnSuivant);
    titre = fenetre->LabelTitrePage->text().toStdString();
    bouton = fenetre->BtnFermer->Caption();
    if (bouton == "Extraire les cours non conformes")
      fenetre->BtnFermer->OnClick(fenetre->BtnFermer);
    else
      fenetre->done(QDialog::Rejected);
  });
  // A window left open is closed after a while, the test failing on what it saw.
  QTimer::singleShot(30000, &garde, [] {
    if (QWidget* fenetre = QApplication::activeModalWidget()) fenetre->close();
  });
  LancerAssistantSTSWEBFenetre(false, nullptr);
  InstallerNavigationAffichage(avant);
  EXPECT_EQ(titre, "ETAPE 6. CONTROLE DE CONFORMITE AUX MEF");
  EXPECT_EQ(bouton, "Extraire les cours non conformes");
  EXPECT_EQ(permutations, std::vector<std::string>{"ZYVANNUEL.COURS.LISTE"});
  for (const auto& [numero, extrait] : {std::pair<uint32_t, bool>{conforme, false},
                                        {nonConforme, true},
                                        {pere, true},
                                        {filsConforme, true},
                                        {filsNonConforme, true},
                                        {coursAutre, false}}) {
    TypeCours k;
    ASSERT_TRUE(Base->FCours->TryGet(numero, k));
    EXPECT_EQ(k.EstExtrait, extrait) << numero << " by the menu command";
  }
  ReinitialiserDeploiementCours(false);
  TSetupBaseXi::SetListeProxies(Base.operator->(), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
