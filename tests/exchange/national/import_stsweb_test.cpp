// The STS-Web import run over the product's real services, its questions answered by a scripted double:
// the teachers' services of the fixture file with the summary's singular and plural lines, no option
// chosen shown its message and the dialog opened again, a file of the export refused for the
// correspondences with its message and the result false, every cancelled question ending the run true
// with nothing read; the choice of data kept consistent as the frame keeps its boxes.
#include "exchange/national/import_stsweb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/navigation_affichage.h"
#include "app/support/affichages_listes_espion.h"
#include "core/textes_traduits.h"
#include "engine/domain/catalogue_colonnes.h"
#include "engine/placement/marques_modification_ressources.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/generation_cours_sts.h"
#include "exchange/national/lecteur_xml_sts.h"
#include "exchange/national/structures_prv.h"
#include "exchange/national/support/base_essai_xml.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeTraitementGEP;
using C = EnumChoixImportSTSWEB;

const std::string& Fixture() {
  static const std::string chemin =
      std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/sts_edt.xml";
  return chemin;
}

// The questions answered in order; every question and message kept.
struct TDialoguesEssai : IDialoguesImportSTSWEB {
  std::string Fichier;                         // empty: the file choice cancelled
  std::vector<std::pair<bool, bool>> Options;  // one answer per opening; none left: cancelled
  bool DonneesValidees = true;
  std::vector<std::string> Questions;
  std::vector<std::pair<std::string, std::string>> Messages;

  bool ChoisirFichier(const std::string&, std::string& AFichier) override {
    Questions.push_back("fichier");
    AFichier = Fichier;
    return !Fichier.empty();
  }
  bool OptionsProfesseurs(std::string& AFichier, bool& ANouveaux, bool& AMiseAJour, bool) override {
    Questions.push_back("options " + AFichier);
    if (Questions.size() > Options.size()) return false;
    AFichier = Fichier;
    std::tie(ANouveaux, AMiseAJour) = Options[Questions.size() - 1];
    return true;
  }
  bool ChoixDonnees(TModeleChoixImportSTSWEB&) override {
    Questions.push_back("donnees");
    return DonneesValidees;
  }
  void Message(const std::string& ATitre, const std::string& ATexte) override {
    Messages.emplace_back(ATitre, ATexte);
    if (Trace) Trace->push_back("message " + ATitre);
  }
  // When given, the messages and the report noted among the calls of the displays.
  TraceAffichages* Trace = nullptr;
  // The establishment entry: cancelled unless a number is given.
  std::string EtablissementSaisi;
  bool SaisirEtablissement(std::string& ANumeroRNE, std::string&, uint32_t&) override {
    Questions.push_back("etablissement");
    ANumeroRNE = EtablissementSaisi;
    return !EtablissementSaisi.empty();
  }
  // A build's closing of the base and entry of its grid: accepted unless said.
  bool BaseFermee = true, GrilleValidee = true;
  bool FermerBase() override {
    Questions.push_back("fermer");
    return BaseFermee;
  }
  bool ParametrerGrille() override {
    Questions.push_back("grille");
    return GrilleValidee;
  }
  std::vector<TLigneRapportSTSWEB> LignesRapport;
  bool RapportMontre = false;
  void Rapport(const std::vector<TLigneRapportSTSWEB>& ALignes) override {
    RapportMontre = true;
    if (Trace) Trace->push_back("rapport");
    LignesRapport = ALignes;
  }
};

struct TBaseVS {
  TBaseImportEssai Essai;
  TBaseVS() {
    if (Essai.B().FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*Essai.B().FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
  }
};

TEST(ImportSTSWEB, MessageDesServicesDesProfesseurs) {
  constexpr uint8_t N = TTableImportExportIndividu::TOI_ImporterNouveaux;
  constexpr uint8_t M = TTableImportExportIndividu::TOI_MettreAJour;
  struct TCas {
    uint8_t Options;
    size_t Importes, MisAJour;
    const char* Message;
  } const cas[] = {
      {N, 0, 0, "Aucun professeur n'a été importé."},
      {N, 1, 0, "1 professeurs extraits.\r\n\r\n1 professeur a été importé."},
      {N | M, 3, 2,
       "5 professeurs extraits.\r\n\r\n3 professeurs ont été importés.\r\n2 professeurs ont été mis à jour."},
      // Only the updates asked: the extracted line still counts the created ones.
      {M, 1, 1, "2 professeurs extraits.\r\n\r\n1 professeur a été mis à jour."},
      {N | M, 0, 0, "Aucun professeur n'a été importé.\r\nAucun professeur n'a été mis à jour."},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(MessageImportVSEnseignants(c.Options, c.Importes, c.MisAJour), c.Message) << int(c.Options);
}

TEST(ImportSTSWEB, ServicesDesProfesseursDuFichier) {
  TBaseVS base;
  const size_t avant = base.Essai.B().FProfesseur->NombreArticles();
  TDialoguesEssai dialogues;
  dialogues.Fichier = Fixture();
  // No option first: the message, and the dialog again on the file chosen.
  dialogues.Options = {{false, false}, {true, false}};
  TImportSTSWEB run(dialogues);
  run.SetDernierFichier("/ancien.xml");
  EXPECT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_ImporterVSEnseignants));
  EXPECT_EQ(dialogues.Questions, (std::vector<std::string>{"options /ancien.xml", "options " + Fixture()}));
  ASSERT_EQ(dialogues.Messages.size(), 2u);
  EXPECT_EQ(dialogues.Messages[0].second, MsgSelectionnezTypeRecuperation);
  EXPECT_EQ(dialogues.Messages[1].first, TitreRecuperationProfesseurs);
  EXPECT_EQ(dialogues.Messages[1].second, "2 professeurs extraits.\r\n\r\n2 professeurs ont été importés.");
  EXPECT_EQ(base.Essai.B().FProfesseur->NombreArticles(), avant + 2);
  EXPECT_EQ(run.DernierFichier(), Fixture());
  // Only the individuals, their disciplines and the civilities were read.
  EXPECT_EQ(run.Moteur()->TrouverTableDeTypeArticle(TypeArticle::AR_DIVISION)->NombreArticles(), 0);
  EXPECT_EQ(run.Moteur()->TrouverTableDeTypeArticle(TypeArticle::AR_PROF_DISC)->NombreArticles(), 2);
}

// Once the teachers are imported the lists of the current display are refreshed, before the summary shows.
TEST(ImportSTSWEB, ServicesDesProfesseursRafraichissentLesListes) {
  TBaseVS base;
  TraceAffichages trace;
  TAffichagesEnregistres enregistres(Creer<TAffichagesEspion>(trace, std::initializer_list<uint32_t>{}, -1));
  TDialoguesEssai dialogues;
  dialogues.Fichier = Fixture();
  dialogues.Options = {{true, false}};
  dialogues.Trace = &trace;
  TImportSTSWEB run(dialogues);
  EXPECT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_ImporterVSEnseignants));
  EXPECT_EQ(trace, (TraceAffichages{"actualiser courant", std::string("message ") + TitreRecuperationProfesseurs}));
}

// A build ends on the subjects' display of the annual workgroup, switched to by force before its report; the
// other kinds leave the display.
TEST(ImportSTSWEB, ConstructionAfficheLesMatieres) {
  TBaseVS base;
  TBaseXiZYV& b = base.Essai.B();
  if (b.FContrat->NumeroArticleVide() == 0)
    b.FContrat->SetNumeroArticleVide(base.Essai.Base.Article(*b.FContrat, [](TypeContrat&) {}));
  TraceAffichages trace;
  TNavigationAffichage navigation;
  navigation.PermuterSurAffichageParID = [&trace](const std::string& AGroupe, const std::string& AOnglet,
                                                  const std::string& AAffichage, bool AForce) {
    trace.push_back("permuter " + AGroupe + "." + AOnglet + "." + AAffichage + (AForce ? " force" : ""));
    return true;
  };
  const TNavigationAffichage precedente = InstallerNavigationAffichage(navigation);
  for (const G traitement : {G::TG_ConstruireBase, G::TG_EtablirCorrespondances}) {
    trace.clear();
    TDialoguesEssai dialogues;
    dialogues.Fichier = Fixture();
    dialogues.Trace = &trace;
    TImportSTSWEB run(dialogues);
    EXPECT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, traitement));
    EXPECT_EQ(trace, traitement == G::TG_ConstruireBase ? (TraceAffichages{"permuter ZYVANNUEL.MAT. force", "rapport"})
                                                        : TraceAffichages{});
  }
  InstallerNavigationAffichage(precedente);
}

// A build whose base cannot be saved fails with the reason shown, and shows no report.
TEST(ImportSTSWEB, ConstructionNonEnregistreeEchoue) {
  TBaseVS base;
  TBaseXiZYV& b = base.Essai.B();
  if (b.FContrat->NumeroArticleVide() == 0)
    b.FContrat->SetNumeroArticleVide(base.Essai.Base.Article(*b.FContrat, [](TypeContrat&) {}));
  struct TNonEnregistree : TDialoguesEssai {
    std::string EnregistrerBase() override { return "disque plein"; }
  } dialogues;
  dialogues.Fichier = Fixture();
  TImportSTSWEB run(dialogues);
  EXPECT_FALSE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_ConstruireBase));
  ASSERT_EQ(dialogues.Messages.size(), 1u);
  EXPECT_EQ(dialogues.Messages[0].first,
            TexteTraduitOuDefaut("ImportExportTraitementEnEchec", "Le traitement a échoué"));
  EXPECT_EQ(dialogues.Messages[0].second, "disque plein");
  EXPECT_FALSE(dialogues.RapportMontre);
}

TEST(ImportSTSWEB, FichierDExportRefusePourLesCorrespondances) {
  TBaseVS base;
  TFichierEssaiXML fichier(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EDT_STS><PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES></EDT_STS>\n");
  TDialoguesEssai dialogues;
  dialogues.Fichier = fichier.Chemin;
  TImportSTSWEB run(dialogues);
  const std::vector<std::string> images = base.Essai.Images();
  EXPECT_FALSE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_EtablirCorrespondances));
  ASSERT_EQ(dialogues.Messages.size(), 1u);
  EXPECT_EQ(dialogues.Messages[0].first,
            TexteTraduitOuDefaut("ImportExportTraitementEnEchec", "Le traitement a échoué"));
  EXPECT_EQ(dialogues.Messages[0].second, GetMessageErreurMauvaisFichier(G::TG_EtablirCorrespondances, "EDT_STS"));
  EXPECT_EQ(base.Essai.Images(), images);
}

TEST(ImportSTSWEB, QuestionAnnuleeSansRienChanger) {
  TBaseVS base;
  const std::vector<std::string> images = base.Essai.Images();
  struct TCas {
    G Traitement;
    bool DonneesValidees;
    std::vector<std::string> Questions;
  } const cas[] = {{G::TG_ConstruireBase, false, {"donnees"}},
                   // The main establishment has no national number: its entry first.
                   {G::TG_ImporterBaseGEPSupplementaire, true, {"etablissement"}},
                   {G::TG_EtablirCorrespondances, true, {"fichier"}},
                   {G::TG_ImporterVSEnseignants, true, {"options "}}};
  for (const TCas& c : cas) {
    TDialoguesEssai dialogues;
    dialogues.DonneesValidees = c.DonneesValidees;
    TImportSTSWEB run(dialogues);
    EXPECT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, c.Traitement));
    EXPECT_EQ(dialogues.Questions, c.Questions);
    EXPECT_TRUE(dialogues.Messages.empty());
  }
  EXPECT_EQ(base.Essai.Images(), images);
}

// A build whose base is not closed reads nothing; one whose grid is not validated stops after the reading:
// the result true, no message, no report, every table as it was.
TEST(ImportSTSWEB, ConstructionAnnuleeALaFermetureOuALaGrille) {
  TBaseVS base;
  const std::vector<std::string> images = base.Essai.Images();
  for (const bool fermee : {false, true}) {
    SCOPED_TRACE(fermee);
    TDialoguesEssai dialogues;
    dialogues.Fichier = Fixture();
    dialogues.BaseFermee = fermee;
    dialogues.GrilleValidee = false;
    TImportSTSWEB run(dialogues);
    EXPECT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_ConstruireBase));
    EXPECT_EQ(dialogues.Questions, fermee ? (std::vector<std::string>{"donnees", "fermer", "fichier", "grille"})
                                          : (std::vector<std::string>{"donnees", "fermer"}));
    EXPECT_TRUE(dialogues.Messages.empty());
    EXPECT_FALSE(dialogues.RapportMontre);
    EXPECT_EQ(base.Essai.Images(), images);
  }
}

// The correspondences reload the current display when it belongs to the GEP workgroup, no other.
TEST(ImportSTSWEB, CorrespondancesRechargentUnAffichageGEP) {
  TBaseVS base;
  std::string courant;
  int recharges = 0;
  TNavigationAffichage navigation;
  navigation.IDAffichageCourant = [&courant] { return courant; };
  navigation.RechargerAffichageCourant = [&recharges] { ++recharges; };
  const TNavigationAffichage precedente = InstallerNavigationAffichage(navigation);
  TDialoguesEssai dialogues;
  TImportSTSWEB run(dialogues);
  // The file's choice cancelled: the run's engine is made, nothing read.
  EXPECT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_EtablirCorrespondances));
  for (const char* affichage : {"BASE.ETAT.BASEOUVERTE", "GEPX.A.B", "GEP.MATIERES.LISTE"}) {
    courant = affichage;
    run.TraiterCorrespondances();
  }
  InstallerNavigationAffichage(precedente);
  EXPECT_EQ(recharges, 1);
}

// A build for a private main establishment shows the groups' contract column in both lists of groups; for a
// public one it leaves them.
TEST(ImportSTSWEB, ColonneDuContratDesGroupesSiPrive) {
  TBaseVS base;
  TBaseXiZYV& b = base.Essai.B();
  const uint32_t etablissement = base.Essai.Base.Article(
      *b.FEtablissement, [](TypeEtablissement& e) { e.Statut = TypeStatutEtablissement::SE_Public; });
  const uint32_t principal = b.FEtablissementBase->NumeroPrincipal();
  TypeEtablissementBase rangee = b.FEtablissementBase->Get(principal);
  rangee.NumeroEtablissement = etablissement;
  ASSERT_TRUE(b.FEtablissementBase->ModifierArticle(principal, rangee));
  DefinirContexteForce(GO_ZYVAnnuel);
  const auto visible = [](uint8_t AListe) {
    EXPECT_TRUE(AccederInfosColonne(GO_ZYVAnnuel, AListe, ColonneContratDesGroupes));
    return (CatalogueColonnes()->ArticleCourant().Attributs & AttributColonne(ColVisible)) != 0;
  };
  for (const uint8_t liste : {ListeAffichageGroupe, ListeImpressionGroupe})
    ModifierAttributsColonne(liste, ColonneContratDesGroupes, false, AttributColonne(ColVisible));
  AfficherContratsDesGroupesSiPrive(b);
  EXPECT_FALSE(visible(ListeAffichageGroupe));
  TypeEtablissement prive = b.FEtablissement->Get(etablissement);
  prive.Statut = TypeStatutEtablissement::SE_Prive;
  ASSERT_TRUE(b.FEtablissement->ModifierArticle(etablissement, prive));
  AfficherContratsDesGroupesSiPrive(b);
  EXPECT_TRUE(visible(ListeAffichageGroupe));
  EXPECT_TRUE(visible(ListeImpressionGroupe));
  DefinirContexteForce(GO_Aucun);
  LibererCatalogueColonnes();
}

// The forecast structures: one call per relation not deactivated of a MEF with a level, none for a MEF
// without; a failing call answers false and the next relation still gets its call.
TEST(ImportSTSWEB, StructuresPrevisionnellesDesMEF) {
  TBaseVS base;
  TBaseXiZYV& b = base.Essai.B();
  const uint32_t niveau = base.Essai.Base.Article(*b.FNiveau, [](TypeNiveau& n) { n.Libelle = "2NDE"; });
  const auto mef = [&](uint32_t ANiveau, const char* ACode) {
    return base.Essai.Base.Article(*b.FMEF, [&](TypeMEF& m) {
      m.Code = ACode;
      m.NumeroNiveau = ANiveau;
    });
  };
  // Each relation of its own subject.
  const auto relation = [&](uint32_t AMEF, bool ADesactivee) {
    const uint32_t matiere = base.Essai.Base.Article(
        *b.FMatiere, [&](TypeMatiere& m) { m.Code = "M" + std::to_string(b.FMatiere->NombreArticles()); });
    ASSERT_NE(base.Essai.Base.Article(*b.FRelationMatiereMEF,
                                      [&](TypeRelationMatiereMEF& r) {
                                        r.NumeroMEF = AMEF;
                                        r.NumeroMatiere = matiere;
                                        r.Desactivee = ADesactivee;
                                      }),
              0u);
  };
  const uint32_t sansNiveau = mef(0, "A"), avecNiveau = mef(niveau, "B");
  ASSERT_NE(sansNiveau, 0u);
  ASSERT_NE(avecNiveau, 0u);
  relation(sansNiveau, false);
  relation(avecNiveau, false);
  relation(avecNiveau, true);
  relation(avecNiveau, false);
  const auto appels = [&] {
    size_t n = 0;
    for (const std::string& a : base.Essai.Espion->Appels) n += a.find("RelationMatiereMEF") != std::string::npos;
    return n;
  };
  base.Essai.Espion->Appels.clear();
  EXPECT_TRUE(CreerStructuresPRVDesMEF());
  EXPECT_EQ(appels(), 2u);
  base.Essai.Espion->Appels.clear();
  base.Essai.Espion->RangRefuse = 1;
  EXPECT_FALSE(CreerStructuresPRVDesMEF());
  EXPECT_EQ(appels(), 2u);
}

// Co-taught services gathered against the group's first: two of one class, modality and hours with
// different subjects together; a third with the first's subject starts a new group, one with the second's
// joins; any other structure kind, structure, modality or hours starts one too.
TEST(ImportSTSWEB, ServicesCoEnseignesRassembles) {
  using K = TCleCoEnseignementSTS;
  const TypeDuree deux = TypeDuree::CreerDepuisReel(2, 24), trois = TypeDuree::CreerDepuisReel(3, 24);
  const K premier{false, 7, 1, 10, deux};
  struct TCas {
    const char* Nom;
    bool Vide;
    K Cle;
    bool Rejoint;
  } const cas[] = {
      {"groupe vide", true, {true, 9, 2, 10, trois}, true},
      {"autre matiere", false, {false, 7, 1, 11, deux}, true},
      {"matiere du premier", false, {false, 7, 1, 10, deux}, false},
      {"un groupe du meme numero", false, {true, 7, 1, 11, deux}, false},
      {"autre structure", false, {false, 8, 1, 11, deux}, false},
      {"autre modalite", false, {false, 7, 2, 11, deux}, false},
      {"autres heures", false, {false, 7, 1, 11, trois}, false},
  };
  for (const TCas& c : cas) EXPECT_EQ(RejointGroupeCoEnseignementSTS(c.Vide, premier, c.Cle), c.Rejoint) << c.Nom;
}

// The courses of a build are made in the resources' marks batch of the caller when one is open, which the
// run leaves open; without one the run's own batch is closed at its end.
TEST(ImportSTSWEB, LesCoursDansLeLotDeMarquesOuvert) {
  for (const bool ouvert : {true, false}) {
    SCOPED_TRACE(ouvert);
    TBaseVS base;
    TBaseXiZYV& b = base.Essai.B();
    if (b.FContrat->NumeroArticleVide() == 0)
      b.FContrat->SetNumeroArticleVide(base.Essai.Base.Article(*b.FContrat, [](TypeContrat&) {}));
    const bool lot = ouvert && DebuterLotModificationsRessources(b);
    TDialoguesEssai dialogues;
    dialogues.Fichier = Fixture();
    TImportSTSWEB run(dialogues);
    ASSERT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_ConstruireBase));
    EXPECT_EQ(LotModificationsRessources(b).EffacerStatsSurMarquage(), !ouvert);
    TerminerLotModificationsRessources(b, lot);
    EXPECT_TRUE(LotModificationsRessources(b).EffacerStatsSurMarquage());
  }
}

// The principal teacher of the fixture's first individual for division 2A, given to the class of its GEP
// division: as its first when it has none, as its second in place of another when both are set, nothing
// when it is already one of them; a class missing stops the walk with the warning.
TEST(ImportSTSWEB, ProfesseursPrincipaux) {
  struct TCas {
    bool AvecClasse;
    int PP1, PP2;  // 0 the empty teacher, 1 another teacher, 2 the imported one, 3 a third
    int AttenduPP1, AttenduPP2;
    bool Erreur;
  } const cas[] = {{true, 0, 0, 2, 0, false},
                   {true, 1, 3, 1, 2, false},
                   {true, 1, 2, 1, 2, false},
                   {true, 2, 3, 2, 3, false},
                   {false, 0, 0, 0, 0, true}};
  for (const TCas& c : cas) {
    TBaseVS base;
    TBaseXiZYV& b = base.Essai.B();
    // The empty contract a new base holds, which a GEP division without contract takes.
    if (b.FContrat->NumeroArticleVide() == 0)
      b.FContrat->SetNumeroArticleVide(base.Essai.Base.Article(*b.FContrat, [](TypeContrat&) {}));
    TMoteurSTSEssai m(G::TG_ConstruireBase);
    const uint32_t individu =
        m.Lire(TypeArticle::AR_INDIVIDU, {{"TYPE", "EPP"}, {"ID", "1001"}, {"NOM_USAGE", "MARTIN"}});
    ASSERT_NE(m.Lire(TypeArticle::AR_PROF_PRINC, {{"CODE_STRUCTURE", "2A"}}, individu, TypeArticle::AR_INDIVIDU),
              AucunArticle);
    m.Lire(TypeArticle::AR_DIVISION, {{"CODE", "2A"}, {"EFFECTIF_PREVU", "30"}});
    for (TypeArticle t : {TypeArticle::AR_INDIVIDU, TypeArticle::AR_DIVISION}) {
      const IPtr<IErreurStatut> transfert = m.T(t)->TransfererVersPointeurGEP(&m.E);
      ASSERT_EQ(transfert, nullptr) << transfert->GetMessage();
    }
    uint32_t professeurGEP = 0, divisionGEP = 0;
    ASSERT_TRUE(m.E.Translater(TypeArticle::AR_INDIVIDU, individu, professeurGEP));
    ASSERT_TRUE(m.E.Translater(TypeArticle::AR_DIVISION, 1, divisionGEP));
    const auto professeur = [&](const char* ANom) {
      return base.Essai.Base.Article(*b.FProfesseur, [&](TypeProfesseur& p) { p.Nom = ANom; });
    };
    const uint32_t vide = b.FProfesseur->NumeroArticleVide();
    const uint32_t profs[] = {vide, professeur("AUTRE"), professeur("MARTIN"), professeur("TIERS")};
    base.Essai.Base.Article(*b.FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
      r.NumeroProfesseur = profs[2];
      r.NumeroProfesseurGEP = professeurGEP;
    });
    const uint32_t classe = base.Essai.Base.Article(*b.FClasse, [&](TypeClasse& k) {
      k.Nom = "2A";
      k.NumeroDivisionGEP = c.AvecClasse ? divisionGEP : 0;
      k.NumeroProfPrincipal = profs[c.PP1];
      k.NumeroProfPrincipal2 = profs[c.PP2];
    });
    const IPtr<IErreurStatut> statut = TraiterProfPrincipauxSTSWEB(m.E);
    EXPECT_EQ(statut != nullptr, c.Erreur) << c.PP1 << c.PP2;
    if (statut) {
      EXPECT_TRUE(statut->GetEstWarning());
      EXPECT_EQ(statut->GetMessage(), MsgErreurProfesseursPrincipaux);
    }
    EXPECT_EQ(b.FClasse->Get(classe).NumeroProfPrincipal, profs[c.AttenduPP1]) << c.PP1 << c.PP2;
    EXPECT_EQ(b.FClasse->Get(classe).NumeroProfPrincipal2, profs[c.AttenduPP2]) << c.PP1 << c.PP2;
  }
}

// A build of the fixture: the MEF, subjects, teachers and classes the GEP import made of its records counted
// (its second division 2A skipped, no establishment created, so no establishment line); the complementary
// data read listed.
TEST(ImportSTSWEB, RapportDeConstruction) {
  TBaseVS base;
  TBaseXiZYV& b = base.Essai.B();
  if (b.FContrat->NumeroArticleVide() == 0)
    b.FContrat->SetNumeroArticleVide(base.Essai.Base.Article(*b.FContrat, [](TypeContrat&) {}));
  TDialoguesEssai dialogues;
  dialogues.Fichier = Fixture();
  TImportSTSWEB run(dialogues);
  EXPECT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_ConstruireBase));
  ASSERT_TRUE(dialogues.RapportMontre);
  const auto texte = [](const char* ACle, const char* ADefaut) { return TexteTraduitOuDefaut(ACle, ADefaut); };
  const std::vector<TLigneRapportSTSWEB> attendu = {
      {"1 " + texte("FicRapportSTSWEBMEF", "MEF"), true, true},
      {"2 " + texte("FicRapportSTSWEBMatiere", "matières"), true, true},
      {"2 " + texte("FicRapportSTSWEBProfesseur", "professeurs"), true, true},
      {"2 " + texte("FicRapportSTSWEBClasse", "classes") + " " + texte("FicRapportSTSWEBServices", "et leurs services"),
       true, true},
      {texte("FicRapportSTSWEBDonneesComplementaire", "Les données complémentaires :"), true, false},
      {"  - " + texte("FicRapportSTSWEBAHE", "les types d'heures"), false, false},
      {"  - " + texte("FicRapportSTSWEBCivilite", "les civilités"), false, false},
      {"  - " + texte("FicRapportSTSWEBIndemnite", "les indemnités"), false, false},
      {"  - " + texte("FicRapportSTSWEBTauxPonderation", "les taux de pondération"), false, false},
      {"  - " + texte("FicRapportSTSWEBModaliteCours", "les modalités de cours"), false, false},
      {"  - " + texte("FicRapportSTSWEBContrat", "les contrats"), false, true}};
  EXPECT_EQ(dialogues.LignesRapport, attendu);
}

// A build of the fixture gives the base its classes of its divisions (2A and 2B, the second 2A skipped).
TEST(ImportSTSWEB, ConstructionDesClasses) {
  TBaseVS base;
  TBaseXiZYV& b = base.Essai.B();
  if (b.FContrat->NumeroArticleVide() == 0)
    b.FContrat->SetNumeroArticleVide(base.Essai.Base.Article(*b.FContrat, [](TypeContrat&) {}));
  TDialoguesEssai dialogues;
  dialogues.Fichier = Fixture();
  TImportSTSWEB run(dialogues);
  ASSERT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_ConstruireBase));
  std::vector<std::string> classes;
  for (uint32_t n : b.FClasse->NumerosArticles())
    if (b.FClasse->Get(n).NumeroDivisionGEP != 0) classes.push_back(b.FClasse->Get(n).Nom.VersChaine());
  EXPECT_EQ(classes, (std::vector<std::string>{"2A", "2B"}));
}

TEST(ChoixImportSTSWEB, LesCasesRestentCoherentes) {
  const EnsChoixImportSTSWEB initial{C::CISTS_MEF, C::CISTS_ENS, C::CISTS_CLASSE, C::CISTS_GROUPE, C::CISTS_SERVICE};
  {
    TModeleChoixImportSTSWEB choix;
    EXPECT_EQ(choix.GetChoix(), initial);
    EXPECT_FALSE(choix.AvecEnseignants().Coche);
    EXPECT_TRUE(choix.AvecEnseignants().Actif);
    choix.CocherAvecEnseignants(true);
    EnsChoixImportSTSWEB attendu = initial;
    attendu.Inclure(C::CISTS_SERVICEAVECENS);
    EXPECT_EQ(choix.GetChoix(), attendu);
  }
  {
    // Classes unchecked: groups unchecked and unavailable, services unavailable.
    TModeleChoixImportSTSWEB choix;
    choix.CocherClasse(false);
    EXPECT_FALSE(choix.Groupes().Actif);
    EXPECT_FALSE(choix.Services().Actif);
    EXPECT_EQ(choix.GetChoix(), (EnsChoixImportSTSWEB{C::CISTS_MEF, C::CISTS_ENS}));
    EXPECT_EQ(TablesNonLuesSTSWEB(choix.GetChoix()),
              (std::vector<const TClasse*>{
                  &TTableImportExportDivision::ClasseStatique(), &TTableImportExportGroupe::ClasseStatique(),
                  &TTableImportExportService::ClasseStatique(), &TTableImportExportEnseignant::ClasseStatique()}));
  }
  {
    // Teachers unchecked: keeping them unchecked and unavailable, the services still chosen.
    TModeleChoixImportSTSWEB choix;
    choix.CocherAvecEnseignants(true);
    choix.CocherEnseignant(false);
    EXPECT_FALSE(choix.AvecEnseignants().Coche);
    EXPECT_FALSE(choix.AvecEnseignants().Actif);
    EXPECT_EQ(choix.GetChoix(),
              (EnsChoixImportSTSWEB{C::CISTS_MEF, C::CISTS_CLASSE, C::CISTS_GROUPE, C::CISTS_SERVICE}));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
