// The export dialog offscreen, over the engine's environment on a test base (its session values kept by
// the test): the panels of each kind, the default target, "Exporter" enabled by the period and partner
// chosen, the validity date kept in the school year, the target remembered and given to the engine on
// "Exporter", a web address making the export a hosted one, "Annuler" leaving the engine as it was.
#include "ui/server/fiche_exportation.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/transfert/exportation_base.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

// Replaces the session, establishment and course lookups of the real environment with plain
// members, so that a test sets what the engine will read and afterwards inspects what it wrote.
// One instance can serve several exports in a test, so whatever one stores in Session is there for
// the next.
class TEnvironnementFiche : public TEnvironnementExportationBase {
 public:
  using TEnvironnementExportationBase::TEnvironnementExportationBase;
  // An unknown name gives an empty string. The lookup goes through find because operator[] would
  // insert the name it looks for, and a mere reading would then break the check that Session is
  // still empty after "Annuler".
  std::string LireValeurSession(const std::string& ANom) override {
    const auto valeur = Session.find(ANom);
    return valeur == Session.end() ? std::string() : valeur->second;
  }
  void EcrireValeurSession(const std::string& ANom, const std::string& AValeur) override { Session[ANom] = AValeur; }
  std::vector<TypeEtablissementExportation> Etablissements() override { return Liste; }
  // The establishment asked for is noted before either source is chosen, so a test can check which
  // one the counting was for even when the courses are the fixed ones of Cours.
  std::vector<TypeCoursStatutExport> CoursStatutsExport(uint32_t AEtablissement) override {
    EtablissementCompte = AEtablissement;
    return CoursDeLaBase ? TEnvironnementExportationBase::CoursStatutsExport(AEtablissement) : Cours;
  }
  uint32_t EtablissementPrincipal() override { return 1; }
  std::map<std::string, std::string> Session;
  // By default one establishment, with the number that EtablissementPrincipal returns. Tests that
  // need several or named ones replace the list before building the model.
  std::vector<TypeEtablissementExportation> Liste = {{1}};
  std::vector<TypeCoursStatutExport> Cours;
  bool CoursDeLaBase = false;  // the base's courses rather than Cours
  uint32_t EtablissementCompte = 0;
};

// googletest builds a new fixture for each test, so the base, the session values and the lists
// never carry over from one test to another. Vue is declared before Env because Env is constructed
// with it.
class FicheExportation : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the Qt application exists only from here
  // on: widgets belong in the test bodies, not among the members.
  FicheExportation() {
    AssurerApplicationQt();
    DefinirSemaineEtAnneeEssai(B);
  }
  TBaseZyvCourante B;
  TVueExportationSansOperateur Vue;
  TEnvironnementFiche Env{Vue, "/programme"};
};

// Each row sets up an export, builds the form over it and compares the panels with the row's
// flags. The hosted row (DE_Distant) also checks that the hosting number takes the place of the
// path.
TEST_F(FicheExportation, LesPanneauxDeChaqueGenre) {
  struct TCas {
    TypeModeImportExport Type;
    TypeDestinationExport Destination;
    bool SocleENT, Periode, Date, Heberge;
  };
  const TCas cas[] = {
      {TypeModeImportExport::ExportDBase, TypeDestinationExport::DE_Local, false, false, true, false},
      {TypeModeImportExport::ExportDBase, TypeDestinationExport::DE_SocleENT, true, false, true, false},
      {TypeModeImportExport::ExportDBase, TypeDestinationExport::DE_Distant, false, false, true, true},
      {TypeModeImportExport::ExportCharlemagne, TypeDestinationExport::DE_Local, false, true, false, false},
      {TypeModeImportExport::ExportGEP, TypeDestinationExport::DE_Local, false, false, false, false},
  };
  for (const TCas& c : cas) {
    TExportation e(Env, c.Type);
    // The destination and the hosting number are set before the model and the form are built, so
    // that both start from the case under test.
    e.FDestinationExport = c.Destination;
    e.FNumeroHebergement = "H0042";
    TModeleFicheExportation modele(e, {{"Trimestre 1", 11}, {"Trimestre 2", 12}}, 11, ListePartenairesENT());
    TFicheExportation fiche(modele);
    // The form is never shown, so isVisible would be false for every child. isVisibleTo tells
    // whether the panel would appear if the form did, which is what the flags describe.
    EXPECT_EQ(fiche.PanelSocleENT->isVisibleTo(&fiche), c.SocleENT);
    EXPECT_EQ(fiche.PanelPeriode->isVisibleTo(&fiche), c.Periode);
    EXPECT_EQ(fiche.PanelTitre2->isVisibleTo(&fiche), c.Date);
    EXPECT_EQ(fiche.LabelNumeroHebergement->isVisibleTo(&fiche), c.Heberge);
    // Browsing makes sense only for a path: the button is expected in the four rows with Heberge
    // false and absent in the hosted one, where the field holds a number such as H0042.
    EXPECT_EQ(fiche.BtnParcourir->isVisibleTo(&fiche), !c.Heberge);
    if (c.Heberge) {
      EXPECT_EQ(fiche.GetFichierOrPathChoisi(), "H0042");
      EXPECT_EQ(fiche.LabelExporterDans->text().toStdString(), LabelExporterVersHeberge);
      EXPECT_EQ(fiche.EditPath->width(), 215);
    }
  }
}

TEST_F(FicheExportation, LaPeriodeChoisieActiveExporter) {
  TExportation e(Env, TypeModeImportExport::ExportCharlemagne);
  // The displayed period given here is the export's own, so nothing is preselected and the combo
  // starts on its first entry.
  TModeleFicheExportation modele(e, {{"Trimestre 1", 11}, {"Trimestre 2", 12}}, e.FNumeroPeriodeCalendrierExport,
                                 ListePartenairesENT());
  TFicheExportation fiche(modele);
  // Two periods make three entries: entry 0 stands for no period and keeps "Exporter" off, entry 1
  // is period 11 and entry 2 is period 12.
  EXPECT_EQ(fiche.ComboBoxPeriode->count(), 3);
  EXPECT_EQ(fiche.ComboBoxPeriode->currentIndex(), 0);
  EXPECT_FALSE(fiche.BtnExporter->isEnabled());
  fiche.ComboBoxPeriode->setCurrentIndex(2);
  EXPECT_TRUE(fiche.BtnExporter->isEnabled());
  // The choice reaches the engine as soon as the combo changes, before "Exporter" is pressed.
  EXPECT_EQ(e.FNumeroPeriodeCalendrierExport, 12u);
  fiche.ComboBoxPeriode->setCurrentIndex(0);
  EXPECT_FALSE(fiche.BtnExporter->isEnabled());
  // Another displayed period than the export's: it is preselected.
  TModeleFicheExportation autre(e, {{"Trimestre 1", 11}, {"Trimestre 2", 12}}, 11, ListePartenairesENT());
  // The index counts the empty entry: period 11 is the first of the list and gives 1, not 0.
  EXPECT_EQ(autre.PeriodeChoisie, 1);
}

TEST_F(FicheExportation, ExporterRetientLaCibleEtLaDonneAuMoteur) {
  TExportation e(Env, TypeModeImportExport::ExportDBase);
  TModeleFicheExportation modele(e, {}, 0, ListePartenairesENT());
  TFicheExportation fiche(modele);
  // The test calls BtnExporterClick directly, which does not depend on the button being enabled,
  // so the button's state is checked separately first.
  ASSERT_TRUE(fiche.BtnExporter->isEnabled());
  // The validity date stays in the school year.
  modele.SetDateValidite(modele.PremiereDate() - 30);
  // A date 30 before the first one comes back as the first one. It is read from the engine, not
  // from the model, which shows that the setter passes the corrected value on.
  EXPECT_EQ(e.DateValiditeExportationTamBrix(), modele.PremiereDate());
  fiche.SetFichierOrPathChoisi("/exports/tambrix/");
  fiche.BtnExporterClick();
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
  EXPECT_EQ(e.FFileOrPathToExport, "/exports/tambrix/");
  EXPECT_EQ(Env.Session[CleSessionExportTamBrix], "/exports/tambrix/");
  EXPECT_EQ(e.FDestinationExport, TypeDestinationExport::DE_Local);
  // A web address: a hosted export at that address.
  TExportation web(Env, TypeModeImportExport::ExportDBase);
  // A second export is used so that the checks on the first target stay independent. Env is
  // shared, so the session already holds /exports/tambrix/ when this model is built, and the typed
  // address must win over it.
  TModeleFicheExportation modeleWeb(web, {}, 0, ListePartenairesENT());
  TFicheExportation ficheWeb(modeleWeb);
  // The scheme is in capitals on purpose: it must still be recognised as a web address, and the
  // address must reach the engine exactly as typed.
  ficheWeb.SetFichierOrPathChoisi("HTTPS://service.test/svc");
  ficheWeb.BtnExporterClick();
  EXPECT_EQ(web.FDestinationExport, TypeDestinationExport::DE_Distant);
  EXPECT_EQ(web.FAdresseServiceWeb, "HTTPS://service.test/svc");
}

TEST_F(FicheExportation, LePartenaireENTNonActivableBloqueExporter) {
  // The last field says whether the partner can be chosen. The one that cannot comes first, so the
  // initial selection falls on it and "Exporter" starts disabled.
  std::vector<TypeInfosPartenaireENT> partenaires = {{TypeSocleEntPartenaire::TSEP_RENNES, "Inactif", false},
                                                     {TypeSocleEntPartenaire::TSEP_KOSMOS, "Actif", true}};
  TExportation e(Env, TypeModeImportExport::ExportDBase);
  e.FDestinationExport = TypeDestinationExport::DE_SocleENT;
  TModeleFicheExportation modele(e, {}, 0, partenaires);
  TFicheExportation fiche(modele);
  EXPECT_EQ(fiche.ComboBoxSocleENT->currentIndex(), 0) << "the first that cannot be chosen, none remembered";
  EXPECT_FALSE(fiche.BtnExporter->isEnabled());
  fiche.ComboBoxSocleENT->setCurrentIndex(1);
  EXPECT_TRUE(fiche.BtnExporter->isEnabled());
  // The remembered partner is preselected.
  Env.Session[CleSessionExportSocleENTPartenaire] =
      std::to_string(static_cast<int>(TypeSocleEntPartenaire::TSEP_KOSMOS));
  // The session value was written after the first model was built, so a new model is needed to
  // pick it up.
  TModeleFicheExportation memorise(e, {}, 0, partenaires);
  // The index is the position in partenaires, with no empty entry before it as there is for the
  // periods: the second partner gives 1.
  EXPECT_EQ(memorise.PartenaireChoisi, 1);
}

// A path is typed before cancelling, so the test shows that the form's edits stay out of both the
// engine and the session until "Exporter" is pressed.
TEST_F(FicheExportation, AnnulerLaisseLeMoteurCommeIlEtait) {
  TExportation e(Env, TypeModeImportExport::ExportDBase);
  TModeleFicheExportation modele(e, {}, 0, ListePartenairesENT());
  TFicheExportation fiche(modele);
  fiche.SetFichierOrPathChoisi("/ailleurs/");
  fiche.BtnAnnuler->OnClick(fiche.BtnAnnuler);
  EXPECT_EQ(fiche.result(), QDialog::Rejected);
  EXPECT_TRUE(e.FFileOrPathToExport.empty());
  EXPECT_TRUE(Env.Session.empty());
}

// The rows vary the number of establishments and the one exported. With two establishments and
// number 2 exported, only 2 receives H0077; with all exported, 1 and 2 both do, in that order.
TEST_F(FicheExportation, LeNumeroHebergementSaisiVaAuxEtablissements) {
  struct TCas {
    size_t NombreEtablissements;
    uint32_t Exporte;
    std::vector<uint32_t> Attendus;
  };
  const TCas cas[] = {
      {1, TousEtablissementsExport, {1}},  // one establishment: the main one
      {1, 1, {1}},
      {2, 2, {2}},                            // the establishment exported
      {2, TousEtablissementsExport, {1, 2}},  // none: both
  };
  for (const TCas& c : cas) {
    // Env lasts through the whole loop, so the list is rebuilt for each row before being cut to
    // the row's count; otherwise the single establishment of the first rows would remain for the
    // last ones.
    Env.Liste = {{1}, {2}};
    Env.Liste.resize(c.NombreEtablissements);
    TExportation e(Env, TypeModeImportExport::ExportDBase);
    e.FDestinationExport = TypeDestinationExport::DE_Distant;
    e.SetNumeroEtablissement(c.Exporte);
    TModeleFicheExportation modele(e, {}, 0, ListePartenairesENT());
    std::vector<std::pair<uint32_t, std::string>> stockes;
    // Stands in for the real storage and records each call. It must be set before the click on
    // "Exporter" that triggers it.
    modele.EnregistrerNumeroHebergement = [&stockes](uint32_t AEtablissement, const std::string& ANumero) {
      stockes.emplace_back(AEtablissement, ANumero);
    };
    TFicheExportation fiche(modele);
    // The destination is already the hosted one, so text that is not a web address is taken as the
    // hosting number.
    fiche.SetFichierOrPathChoisi("H0077");
    fiche.BtnExporterClick();
    std::vector<std::pair<uint32_t, std::string>> attendus;
    for (uint32_t n : c.Attendus) attendus.emplace_back(n, "H0077");
    // The whole list is compared, so a missing call, a repeated one or another order fails as well
    // as a wrong number.
    EXPECT_EQ(stockes, attendus) << c.NombreEtablissements << " " << c.Exporte;
    EXPECT_EQ(e.FNumeroHebergement, "H0077");
    // A hosting number must not be remembered as the folder of the next local export. contains is
    // used because it adds no entry to the map.
    EXPECT_FALSE(Env.Session.contains(CleSessionExportTamBrix));
  }
}

TEST_F(FicheExportation, LeMessageDeLExportDBaseCompteLesCoursParStatut) {
  using S = TypeStatusExportationTamBrix;
  Env.Liste = {{1, "LYCEE"}, {2, "ANNEXE"}};
  // Course 6, whose second flag is set, and course 7, whose first flag is not, are left out, so
  // the total is 5 and not 7. Courses 1 and 2 give 2/5, and courses 3, 5 and 4 give 1/5 each for
  // the second, third and fourth lines.
  Env.Cours = {{1, true, false, S::STB_ExporterNotation},
               {2, true, false, S::STB_ExporterNotation},
               {3, true, false, S::STB_ExporterZYV},
               {4, true, false, S::STB_NonExporte},
               {5, true, false, S::STB_ExporterSeulementNotation},
               {6, true, true, S::STB_ExporterZYV},
               {7, false, false, S::STB_NonExporte}};
  TExportation e(Env, TypeModeImportExport::ExportDBase);
  e.SetNumeroEtablissement(2);
  TModeleFicheExportation modele(e, {}, 0, ListePartenairesENT());
  // Checked straight after construction: the model asks for the courses while it is being built,
  // so the establishment has to be set on the export beforehand.
  EXPECT_EQ(Env.EtablissementCompte, 2u) << "the courses of the establishment exported";
  EXPECT_EQ(modele.LabelTitre1, "ANNEXE");
  const std::vector<std::string> attendues = {
      "       - Créer le cours et le service de notation correspondant (2/5),",
      "       - Créer uniquement le cours (1/5),",
      "       - Créer uniquement le service de notation correspondant (1/5),",
      "       - Ne pas exporter le cours (1/5).",
  };
  EXPECT_EQ(modele.LignesMessage, attendues);
  // The form: the four lines in LabelMessage, each beside its picture, the establishment above.
  TFicheExportation fiche(modele);
  EXPECT_EQ(fiche.LabelMessage->text().toStdString(),
            attendues[0] + "\n" + attendues[1] + "\n" + attendues[2] + "\n" + attendues[3]);
  EXPECT_TRUE(fiche.PanelText->isVisibleTo(&fiche));
  EXPECT_TRUE(fiche.LabelTitre1->isVisibleTo(&fiche));
  EXPECT_EQ(fiche.LabelTitre1->text().toStdString(), "ANNEXE");
  int hauteurPrecedente = -1;
  for (QLabel* image : {fiche.Imageservice, fiche.ImageZYV, fiche.ImageQueService, fiche.ImagePasExporter}) {
    EXPECT_TRUE(image->isVisibleTo(&fiche)) << image->objectName().toStdString();
    // A pixmap that failed to load is null and has width 0, so 16 proves that a picture is really
    // there.
    EXPECT_EQ(image->pixmap().width(), 16) << image->objectName().toStdString() << ": the program's picture";
    // A picture as high as a line of text keeps the four pictures level with the four lines of
    // LabelMessage.
    EXPECT_EQ(image->height(), fiche.LabelMessage->fontMetrics().lineSpacing()) << "one line a picture";
    hauteurPrecedente = image->height();
  }
  // The equality in the loop would also hold if both heights were 0; this rules that out.
  EXPECT_GT(hauteurPrecedente, 0);
  // Another kind: neither the lines nor the pictures.
  TExportation gep(Env, TypeModeImportExport::ExportGEP);
  TModeleFicheExportation modeleGEP(gep, {}, 0, ListePartenairesENT());
  EXPECT_TRUE(modeleGEP.LignesMessage.empty());
  TFicheExportation ficheGEP(modeleGEP);
  EXPECT_FALSE(ficheGEP.Imageservice->isVisibleTo(&ficheGEP));
}

// The counts over the base's courses: its statuses, the child courses and the other teachings left out,
// and with the filter only the courses having a class of the establishment.
TEST_F(FicheExportation, LesCoursDeLaBaseComptesParStatut) {
  using S = TypeStatusExportationTamBrix;
  // Adds a class belonging to the given establishment and returns its article number, which the
  // courses below are linked to.
  const auto classe = [this](uint32_t AEtablissement) {
    return B.Article(*B->FClasse, [&](TypeClasse& c) {
      c.Nom = "C" + std::to_string(AEtablissement);
      c.NumeroEtablissement = AEtablissement;
    });
  };
  const uint32_t classe1 = classe(1), classe2 = classe(2);
  // Adds a course and links it to a class. The course itself carries no establishment: the filter
  // can only find it through the class. The default arguments describe a course that is counted.
  const auto cours = [this](uint32_t AClasse, S AStatut, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                            TypeStatutCours AGenre = TypeStatutCours::EnseignementNormal) {
    const uint32_t numero = B.Article(*B->FCours, [&](TypeCours& c) {
      c.Parente = AParente;
      c.StatusExportationTamBrix = AStatut;
      c.StatutCours = AGenre;
    });
    B.Relation(numero, TypeGenreRessource::Classe, AClasse);
  };
  cours(classe1, S::STB_ExporterNotation);
  cours(classe1, S::STB_ExporterZYV);
  cours(classe2, S::STB_NonExporte);
  cours(classe2, S::STB_ExporterSeulementNotation);
  // This child course and the class council after it are valid links to a class but must not be
  // counted; otherwise the total without a filter would be 6 instead of 4.
  cours(classe2, S::STB_ExporterZYV, TypeParenteCours::CoursFils);
  cours(classe1, S::STB_ExporterZYV, TypeParenteCours::CoursSimple, TypeStatutCours::ConseilDeClasse);
  Env.CoursDeLaBase = true;
  Env.Liste = {{1, "LYCEE"}, {2, "ANNEXE"}};
  struct TCas {
    uint32_t Etablissement, Total, ParStatut[4];
  };
  // ParStatut is indexed by the numeric value of the status, so its order follows the enumeration.
  // The courses of classe1 fill the first two places and those of classe2 the last two, hence {1,
  // 1, 0, 0} for establishment 1 and {0, 0, 1, 1} for establishment 2.
  const TCas cas[] = {{TousEtablissementsExport, 4, {1, 1, 1, 1}}, {1, 2, {1, 1, 0, 0}}, {2, 2, {0, 0, 1, 1}}};
  for (const TCas& c : cas) {
    TExportation e(Env, TypeModeImportExport::ExportDBase);
    e.SetNumeroEtablissement(c.Etablissement);
    const TypeComptesCoursExport comptes = e.CompterCoursParStatutExport();
    EXPECT_EQ(comptes.Total, c.Total) << c.Etablissement;
    for (S statut : {S::STB_ExporterNotation, S::STB_ExporterZYV, S::STB_NonExporte, S::STB_ExporterSeulementNotation})
      EXPECT_EQ(comptes.Nombre(statut), c.ParStatut[static_cast<size_t>(statut)])
          << c.Etablissement << " " << static_cast<int>(statut);
  }
}

TEST_F(FicheExportation, LeBoutonParcourirChoisitUnDossierOuLeFichierTexte) {
  std::vector<TDemandeDialogue> demandes;
  std::string reponse;
  // Takes the place of the file dialogs: each request is recorded, an empty reponse acts as a
  // cancelled dialog and any other is returned as the chosen path. The lambda refers to local
  // variables, so it is valid only while they exist.
  ExecuteurDialogueFichiers() = [&](const TDemandeDialogue& ADemande, TReponseDialogue& AReponse) {
    demandes.push_back(ADemande);
    AReponse.Confirme = !reponse.empty();
    if (AReponse.Confirme) AReponse.Fichiers = {reponse};
  };
  struct TCas {
    TypeModeImportExport Type;
    TGenreDialogue Genre;
    std::string Choisi, Attendu;
  };
  // A chosen folder ends with exactly one slash: /gep/lycee gains one, while /tambrix/ is not
  // given a second. The text export picks a file, whose path is kept unchanged.
  const TCas cas[] = {
      {TypeModeImportExport::ExportGEP, TGenreDialogue::Repertoire, "/gep/lycee", "/gep/lycee/"},
      {TypeModeImportExport::ExportPROSEC, TGenreDialogue::Repertoire, "/prosec", "/prosec/"},
      {TypeModeImportExport::ExportDBase, TGenreDialogue::Repertoire, "/tambrix/", "/tambrix/"},
      {TypeModeImportExport::ExportCharlemagne, TGenreDialogue::Enregistrer, "/textes/edt.TXT", "/textes/edt.TXT"},
  };
  for (const TCas& c : cas) {
    // Each row must start from an empty list, because index 1 below means the second click of this
    // row.
    demandes.clear();
    TExportation e(Env, c.Type);
    TModeleFicheExportation modele(e, {{"Trimestre 1", 11}}, 0, ListePartenairesENT());
    TFicheExportation fiche(modele);
    fiche.SetFichierOrPathChoisi("/avant/");
    reponse.clear();  // cancelled: the target stays
    fiche.BtnParcourir->OnClick(fiche.BtnParcourir);
    EXPECT_EQ(fiche.GetFichierOrPathChoisi(), "/avant/");
    reponse = c.Choisi;
    fiche.BtnParcourir->OnClick(fiche.BtnParcourir);
    EXPECT_EQ(fiche.GetFichierOrPathChoisi(), c.Attendu) << static_cast<int>(c.Type);
    // The path goes into the model as soon as it is chosen, without waiting for "Exporter".
    EXPECT_EQ(modele.Chemin, c.Attendu);
    // The cancelled click counts too: both clicks must have opened a dialog. The assertion also
    // protects the reading of demandes[1] that follows.
    ASSERT_EQ(demandes.size(), 2u);
    EXPECT_EQ(demandes[1].Genre, c.Genre) << static_cast<int>(c.Type);
    if (c.Genre == TGenreDialogue::Enregistrer) {
      EXPECT_EQ(demandes[1].Extension, "TXT");
      EXPECT_TRUE(demandes[1].Options.Contient(TOpenOption::ofOverwritePrompt));
    }
  }
  // Removes the lambda before demandes and reponse, which it refers to, are destroyed.
  ExecuteurDialogueFichiers() = nullptr;
}

// The rule is a plain function of its four arguments, so the test uses neither the fixture nor a
// Qt application.
TEST(FicheExportationMenu, LEtablissementExporteParLeMenu) {
  using T = TypeModeImportExport;
  struct TCas {
    T Type;
    bool Heberge, Multi;
    uint32_t Courant, Attendu;
  };
  // With none current among several, GEP gives 0 where DBase gives TousEtablissementsExport.
  // PROSEC and Charlemagne give 0 even when establishment 2 is current, and a hosted DBase export
  // does the same.
  const TCas cas[] = {
      {T::ExportDBase, false, true, 2, 2},                         // several: the current one
      {T::ExportDBase, false, true, 0, TousEtablissementsExport},  // several, none current: all
      {T::ExportDBase, false, false, 2, 0},                        // one: the main one
      {T::ExportDBase, true, true, 2, 0},                          // the hosted export: the main one
      {T::ExportGEP, false, true, 2, 2},
      {T::ExportGEP, false, true, 0, 0},
      {T::ExportGEP, false, false, 2, 0},
      {T::ExportPROSEC, false, true, 2, 0},
      {T::ExportCharlemagne, false, true, 2, 0},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(EtablissementExportDuMenu(c.Type, c.Heberge, c.Multi, c.Courant), c.Attendu)
        << static_cast<int>(c.Type) << " " << c.Heberge << " " << c.Multi << " " << c.Courant;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
