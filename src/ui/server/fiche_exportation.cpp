// The export dialog (fiche_exportation.h).
#include "ui/server/fiche_exportation.h"

#include <QBitmap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <filesystem>

#include "app/application_commune.h"
#include "app/cache_images.h"
#include "core/date_heure.h"
#include "core/textes_traduits.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/transfert/exportation_base.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "ui/controls/dialogs/dialogue_fichiers.h"

namespace nv {

// --- The behaviour ---

namespace {

// The model with its first two "%d" replaced by the numbers.
std::string AvecNombres(std::string AModele, uint32_t APremier, uint32_t ASecond) {
  // Each pass replaces the first "%d" still present, and the digits put in cannot form a new one:
  // "(%d/%d)" with 3 and 12 becomes "(3/12)". A model with a single "%d" takes the first number,
  // and one with none comes back unchanged.
  for (uint32_t nombre : {APremier, ASecond})
    if (const size_t position = AModele.find("%d"); position != std::string::npos)
      AModele.replace(position, 2, std::to_string(nombre));
  return AModele;
}

}  // namespace

// Produces one line per export status, with the number of courses in that status and the total put
// into its model.
std::vector<std::string> LignesMessageTamBrix(const TypeComptesCoursExport& AComptes) {
  using S = TypeStatusExportationTamBrix;
  // The order is shared with the pictures of ConstruirePanelText, which are matched to the lines
  // by position; moving a line here means moving its picture there.
  const std::pair<std::string, S> lignes[] = {
      {TexteTraduitOuDefaut("FicExportationTextMessageTAMBRIXService",
                            "- Créer le cours et le service de notation correspondant (%d/%d),"),
       S::STB_ExporterNotation},
      {TexteTraduitOuDefaut("FicExportationTextMessageTAMBRIXZYV", "- Créer uniquement le cours (%d/%d),"),
       S::STB_ExporterZYV},
      {MsgTamBrixSeulementService, S::STB_ExporterSeulementNotation},
      {TexteTraduitOuDefaut("FicExportationTextMessageTAMBRIXPasExporter", "- Ne pas exporter le cours (%d/%d)."),
       S::STB_NonExporte},
  };
  std::vector<std::string> textes;
  for (const auto& [modele, statut] : lignes)
    textes.push_back("       " + AvecNombres(modele, AComptes.Nombre(statut), AComptes.Total));
  return textes;
}

// Decides once what the form shows: texts, visible panels and initial choices. The form reads
// these fields and reports changes back, and AExportation is held by reference, so it must outlive
// the model.
TModeleFicheExportation::TModeleFicheExportation(TExportation& AExportation,
                                                 std::vector<std::pair<std::string, uint32_t>> APeriodes,
                                                 uint32_t APeriodeAffichee,
                                                 std::vector<TypeInfosPartenaireENT> APartenaires)
    : Partenaires(std::move(APartenaires)), FExportation(AExportation) {
  Titre = FExportation.GetTitre();
  // Set first because the path and its label both depend on it.
  Heberge = DBase() && FExportation.FDestinationExport == TypeDestinationExport::DE_Distant;
  // The field has two meanings: a hosting number for a hosted base, a file or folder otherwise.
  // Exporter makes the same distinction when it stores the value.
  Chemin = Heberge ? FExportation.FNumeroHebergement : FExportation.GetFileOrPathParDefaut();
  LabelExporterDans =
      Heberge ? LabelExporterVersHeberge : TexteTraduitOuDefaut("FicExportationLabelExporterDans", "Exporter dans : ");
  PanelSocleENT = SocleENT();
  // Charlemagne shows the period choice in every case, PROSEC only from two periods on. With a
  // single period PROSEC shows no choice, and ExportPossible then asks for none.
  PanelPeriode = FExportation.FTypeExport == TypeModeImportExport::ExportCharlemagne ||
                 (FExportation.FTypeExport == TypeModeImportExport::ExportPROSEC && APeriodes.size() >= 2);
  PanelDateValidite = DBase();
  // The prompt takes index 0, so a combo index is directly an index into Periodes and 0 means that
  // nothing is chosen yet.
  Periodes.emplace_back(TexteTraduitOuDefaut("FicExportationChoississezPeriode", "Choisissez une période"), 0);
  for (auto& p : APeriodes) Periodes.push_back(std::move(p));
  if (PanelPeriode && FExportation.FNumeroPeriodeCalendrierExport != APeriodeAffichee)
    for (size_t i = 1; i < Periodes.size(); ++i)
      if (Periodes[i].second == APeriodeAffichee) PeriodeChoisie = static_cast<int>(i);
  if (PanelSocleENT) {
    // The remembered partner, else the first that cannot be chosen.
    const std::string memorise = FExportation.Environnement().LireValeurSession(CleSessionExportSocleENTPartenaire);
    // Accepts exactly one digit: "3" gives 3, while an empty value, "12" or "x" gives 0. The
    // search below then looks for a partner with that number.
    const int numero = memorise.size() == 1 && memorise[0] >= '0' && memorise[0] <= '9' ? memorise[0] - '0' : 0;
    for (size_t i = 0; i < Partenaires.size(); ++i)
      if (static_cast<int>(Partenaires[i].SocleEntPartenaire) == numero) PartenaireChoisi = static_cast<int>(i);
    if (PartenaireChoisi < 0)
      for (size_t i = 0; i < Partenaires.size() && PartenaireChoisi < 0; ++i)
        if (!Partenaires[i].Activable) PartenaireChoisi = static_cast<int>(i);
    LabelTitre = TitreExportSocleENT;
  } else if (DBase()) {
    LabelTitre = TexteTraduitOuDefaut("FicExportationTextTitreTAMBRIXSuite", "Les cours seront exportés vers TAMBRIX");
    LabelMessage = TexteTraduitOuDefaut("FicExportationTextTitreTAMBRIX", "Date d'application de l'emploi du temps :");
  }
  if (DBase()) {
    LignesMessage = LignesMessageTamBrix(FExportation.CompterCoursParStatutExport());
    // Names the establishment when the export is limited to one. If no number matches, the text
    // stays empty and the form hides its label.
    if (FExportation.AvecFiltreEtablissement())
      for (const TypeEtablissementExportation& e : FExportation.Environnement().Etablissements())
        if (e.Numero == FExportation.NumeroEtablissement()) LabelTitre1 = e.Nom;
  } else if (FExportation.FTypeExport == TypeModeImportExport::ExportCharlemagne) {
    LabelMessage = TexteTraduitOuDefaut("FicExportationTextMessageCharlemagne",
                                        "Les cours de la période choisie seront exportés vers Charlemagne.");
  } else {
    LabelTitre = TexteTraduitOuDefaut("FicExportationTextTitreGEP", "Export de l'emploi du temps");
  }
}

void TModeleFicheExportation::ChoisirPartenaire(int AIndex) {
  // An index outside the list, including the -1 a combo box reports when nothing is selected,
  // becomes -1, the value ExportPossible tests for.
  PartenaireChoisi = AIndex >= 0 && AIndex < static_cast<int>(Partenaires.size()) ? AIndex : -1;
}

// Returning to the prompt clears the choice but leaves the number already stored in the export.
// That does not start an export, as ExportPossible looks at PeriodeChoisie and not at that number.
void TModeleFicheExportation::ChoisirPeriode(int AIndex) {
  PeriodeChoisie = AIndex > 0 && AIndex < static_cast<int>(Periodes.size()) ? AIndex : 0;
  if (PeriodeChoisie > 0) FExportation.FNumeroPeriodeCalendrierExport = Periodes[PeriodeChoisie].second;
}

// Serves both to enable the button and to guard Exporter. The index is tested before the partner
// is read, because -1 would reach outside the list.
bool TModeleFicheExportation::ExportPossible() const {
  if (PanelSocleENT && (PartenaireChoisi < 0 || !Partenaires[PartenaireChoisi].Activable)) return false;
  if (PanelPeriode && PeriodeChoisie == 0) return false;
  return true;
}

// Tells which establishments receive the hosting number. With at most one in the base it is the
// main one; with several it is the filtered one if a filter is set, and otherwise the whole list.
// Establishments 1, 2 and 3 with a filter on 2 give just 2.
std::vector<uint32_t> TModeleFicheExportation::EtablissementsNumeroHebergement() const {
  IEnvironnementExportation& environnement = FExportation.Environnement();
  const std::vector<TypeEtablissementExportation> etablissements = environnement.Etablissements();
  if (etablissements.size() <= 1) return {environnement.EtablissementPrincipal()};
  if (FExportation.AvecFiltreEtablissement()) return {FExportation.NumeroEtablissement()};
  std::vector<uint32_t> numeros;
  for (const TypeEtablissementExportation& e : etablissements) numeros.push_back(e.Numero);
  return numeros;
}

// Validates, remembers the destination for the next time, then hands it to the export. On false
// the form stays open, and neither the session values nor the hosting numbers have been written.
bool TModeleFicheExportation::Exporter() {
  if (!ExportPossible()) return false;
  IEnvironnementExportation& environnement = FExportation.Environnement();
  if (PanelSocleENT) {
    // The partner is stored in the export before the check and stays there even if the check
    // refuses.
    FExportation.FSocleEntPartenaire = Partenaires[PartenaireChoisi].SocleEntPartenaire;
    if (!TExportation::ExportENTPossible(environnement, FExportation.FSocleEntPartenaire,
                                         FExportation.GetEtablissementsBaseTraites(), true))
      return false;
  }
  // Each format remembers its destination under its own session key; types that fall to the
  // default case go on without remembering anything.
  switch (FExportation.FTypeExport) {
    case TypeModeImportExport::ExportCharlemagne:
      environnement.EcrireValeurSession(CleSessionExportCharlemagne, Chemin);
      break;
    case TypeModeImportExport::ExportGEP: environnement.EcrireValeurSession(CleSessionBaseGEP, Chemin); break;
    case TypeModeImportExport::ExportDBase:
      // The ENT case is tested before the hosted one, so an ENT export saves its path and partner
      // under the ENT keys even when Heberge is set.
      if (PanelSocleENT) {
        environnement.EcrireValeurSession(CleSessionExportSocleENT, Chemin);
        environnement.EcrireValeurSession(CleSessionExportSocleENTPartenaire,
                                          std::to_string(static_cast<int>(FExportation.FSocleEntPartenaire)));
      } else if (Heberge) {
        // The callback is optional. Without it no establishment is updated, but the number still
        // goes to the export below.
        if (EnregistrerNumeroHebergement)
          for (uint32_t numero : EtablissementsNumeroHebergement()) EnregistrerNumeroHebergement(numero, Chemin);
      } else {
        environnement.EcrireValeurSession(CleSessionExportTamBrix, Chemin);
      }
      break;
    default: break;
  }
  if (Heberge)
    FExportation.FNumeroHebergement = Chemin;
  else
    FExportation.FFileOrPathToExport = Chemin;
  return true;
}

// Turns a web service address typed in the path field into a remote export; a plain path leaves
// the destination as it is. The form calls it after Exporter has succeeded.
void TModeleFicheExportation::Fermer() {
  if (!TExportation::EstUneAdresseHttpDeServiceWeb(Chemin)) return;
  FExportation.FDestinationExport = TypeDestinationExport::DE_Distant;
  FExportation.FAdresseServiceWeb = Chemin;
}

bool TModeleFicheExportation::Parcourir() {
  // A working copy, so a cancelled dialog leaves Chemin as it was.
  std::string chemin = Chemin;
  // Charlemagne takes the path of a file to write, so the save dialog is used; the other types ask
  // for a folder.
  if (FExportation.FTypeExport == TypeModeImportExport::ExportCharlemagne) {
    if (!TNvDialogueFichiers::ChoisirFichierPourSauvegarde(
            chemin, TexteTraduitOuDefaut("FicExportationFichiersTexte", "Fichiers texte|*.TXT"), "TXT",
            std::filesystem::path(chemin).parent_path().string(), Titre,
            TexteTraduitOuDefaut("FicExportationBtnExporter", "Exporter"),
            {TOpenOption::ofOverwritePrompt, TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing}))
      return false;
  } else if (!TNvDialogueFichiers::ChoisirRepertoire(chemin, Titre, TexteTraduitOuDefaut("WinConstValider", "Valider"),
                                                     false)) {
    return false;
  }
  Chemin = chemin;
  return true;
}

// --- The form ---

TFicheExportation::TFicheExportation(TModeleFicheExportation& AModele, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FModele(AModele) {
  setObjectName("FicheExportation");
  // A model without a title still gets a caption.
  SetCaption(AModele.Titre.empty() ? std::string("Export") : AModele.Titre);
  auto* colonne = new QVBoxLayout(Client());
  // Creates a wrapping label without placing it; the caller adds it to a layout.
  const auto etiquette = [this](const std::string& ATexte, const char* ANom) {
    auto* label = new QLabel(QString::fromStdString(ATexte), Client());
    label->setObjectName(ANom);
    label->setWordWrap(true);
    return label;
  };
  // The destination line.
  auto* ligne = new QHBoxLayout();
  LabelExporterDans = etiquette(AModele.LabelExporterDans, "LabelExporterDans");
  LabelNumeroHebergement = etiquette(LabelNumeroHebergementTexte, "LabelNumeroHebergement");
  LabelNumeroHebergement->setVisible(AModele.Heberge);
  EditPath = new TNvbsSkinEdit(Client());
  EditPath->setObjectName("EditPath");
  EditPath->setText(QString::fromStdString(AModele.Chemin));
  if (AModele.Heberge) EditPath->setFixedWidth(215);
  // Connected after the first setText, so filling the field is not reported back. Unlike
  // textEdited, textChanged also fires for later setText calls, which keeps the model's path equal
  // to the field whoever changes it.
  QObject::connect(EditPath, &QLineEdit::textChanged,
                   [this](const QString& ATexte) { FModele.Chemin = ATexte.toStdString(); });
  BtnParcourir = new TNvbsSkinButton(Client());
  BtnParcourir->setObjectName("BtnParcourir");
  // The picture is used only if the resource was found and is not empty; otherwise the button
  // shows three dots.
  if (UniqueObjet<TGraphique> image(ChargerGraphiqueDepuisRessource(ClasseGraphique<TBitmap>(), "Btn3Points"));
      image && !image->Vide())
    BtnParcourir->SetGlyph(static_cast<const TBitmap*>(image.get()));
  else
    BtnParcourir->SetCaption("...");
  // A hosting number is typed, not browsed for, so the button is hidden for a hosted base.
  BtnParcourir->setVisible(!AModele.Heberge);
  BtnParcourir->OnClick = [this](QObject*) {
    if (FModele.Parcourir()) EditPath->setText(QString::fromStdString(FModele.Chemin));
  };
  colonne->addWidget(LabelExporterDans);
  ligne->addWidget(LabelNumeroHebergement);
  ligne->addWidget(EditPath, 1);
  ligne->addWidget(BtnParcourir);
  colonne->addLayout(ligne);
  // The panels append themselves to the column, so the place of this call fixes their place on
  // screen, between the destination and the texts.
  ConstruirePanelsChoix(*colonne);
  // The texts and the validity date.
  LabelTitre1 = etiquette(AModele.LabelTitre1, "LabelTitre1");
  // A hidden widget takes no room in a Qt layout, so an absent text leaves no gap.
  LabelTitre1->setVisible(!AModele.LabelTitre1.empty());
  colonne->addWidget(LabelTitre1);
  LabelTitre = etiquette(AModele.LabelTitre, "LabelTitre");
  LabelTitre->setVisible(!AModele.LabelTitre.empty());
  colonne->addWidget(LabelTitre);
  PanelTitre2 = new QWidget(Client());
  auto* date = new QHBoxLayout(PanelTitre2);
  date->setContentsMargins(0, 0, 0, 0);
  LabelTitre2 = new QLabel(QString::fromStdString(AModele.LabelMessage), PanelTitre2);
  EditDateValidite = new TNvbsSkinDateEdit(PanelTitre2);
  EditDateValidite->setObjectName("NvbsSkinPanelEditDate");
  // The bounds come before the starting date, and the change handler is set last, so initialising
  // the control does not write into the model.
  EditDateValidite->SetMinDate(AModele.PremiereDate());
  EditDateValidite->SetMaxDate(AModele.DerniereDate());
  EditDateValidite->InitDate(AModele.DateValidite());
  EditDateValidite->OnDateChange = [this](QObject*) {
    // Zero means that no date is entered; it is ignored and the model keeps its last date.
    if (EditDateValidite->Date() != 0) FModele.SetDateValidite(EditDateValidite->Date());
  };
  date->addWidget(LabelTitre2);
  date->addWidget(EditDateValidite);
  PanelTitre2->setVisible(AModele.PanelDateValidite);
  colonne->addWidget(PanelTitre2);
  ConstruirePanelText(*colonne);
  // The buttons.
  auto* boutons = new QHBoxLayout();
  boutons->addStretch();
  BtnExporter = new TNvbsSkinButton(Client());
  BtnExporter->setObjectName("BtnExporter");
  BtnExporter->SetCaption(TexteTraduitOuDefaut("FicExportationExporter", "&Exporter"));
  BtnExporter->OnClick = [this](QObject*) { BtnExporterClick(); };
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->setObjectName("BtnAnnuler");
  BtnAnnuler->SetCaption(TexteTraduitOuDefaut("FicExportationAnnuler", "&Annuler"));
  BtnAnnuler->OnClick = [this](QObject*) { done(QDialog::Rejected); };
  for (TNvbsSkinButton* b : {BtnExporter, BtnAnnuler}) {
    b->setMinimumSize(90, 24);
    boutons->addWidget(b);
  }
  colonne->addLayout(boutons);
  SetClientWidth(460);
  // The height follows the content: hidden panels count for nothing in the size hint, so this must
  // come after the visibility of the panels is set.
  SetClientHeight(colonne->sizeHint().height() + 10);
  // Puts the button in line with the model's initial choices, as the combo boxes were connected
  // after being given theirs.
  MettreAJourBoutons();
}

// The ENT partners and the periods offered.
void TFicheExportation::ConstruirePanelsChoix(QVBoxLayout& AColonne) {
  // The ENT partners.
  PanelSocleENT = new QWidget(Client());
  auto* socle = new QVBoxLayout(PanelSocleENT);
  socle->setContentsMargins(0, 0, 0, 0);
  LabelChoixSocleENT = new QLabel(QString::fromStdString(LabelChoixSocleENTTexte), PanelSocleENT);
  ComboBoxSocleENT = new TNvbsSkinComboBox(PanelSocleENT);
  ComboBoxSocleENT->setObjectName("ComboBoxSocleENT");
  // Items follow the order of Partenaires, which lets ChoisirPartenaire use the combo index as it
  // is.
  for (const TypeInfosPartenaireENT& p : FModele.Partenaires)
    ComboBoxSocleENT->addItem(QString::fromStdString(p.StrNomAffiche));
  // Qt selects the first item added to an empty combo box, so the model's choice, possibly -1 for
  // none, has to be set explicitly. It is done before connecting because the handler uses
  // BtnExporter, which the constructor creates later.
  ComboBoxSocleENT->setCurrentIndex(FModele.PartenaireChoisi);
  QObject::connect(ComboBoxSocleENT, &QComboBox::currentIndexChanged, [this](int AIndex) {
    FModele.ChoisirPartenaire(AIndex);
    MettreAJourBoutons();
  });
  LabelMessageSocleENT = new QLabel(QString::fromStdString(LabelMessageSocleENTTexte), PanelSocleENT);
  LabelMessageSocleENT->setWordWrap(true);
  for (QWidget* w : {static_cast<QWidget*>(LabelChoixSocleENT), static_cast<QWidget*>(ComboBoxSocleENT),
                     static_cast<QWidget*>(LabelMessageSocleENT)})
    socle->addWidget(w);
  // The panel is built even when it is not wanted, so its controls exist in every mode and only
  // visibility changes.
  PanelSocleENT->setVisible(FModele.PanelSocleENT);
  AColonne.addWidget(PanelSocleENT);
  // The periods.
  PanelPeriode = new QWidget(Client());
  auto* periode = new QHBoxLayout(PanelPeriode);
  periode->setContentsMargins(0, 0, 0, 0);
  LabelChoixPeriode = new QLabel(QStringLiteral("Période : "), PanelPeriode);
  ComboBoxPeriode = new TNvbsSkinComboBox(PanelPeriode);
  ComboBoxPeriode->setObjectName("ComboBoxPeriode");
  // The number is not stored in the combo; ChoisirPeriode finds it again from the index, so the
  // items must keep the order of Periodes.
  for (const auto& [nom, numero] : FModele.Periodes) ComboBoxPeriode->addItem(QString::fromStdString(nom));
  // Set before the connection for the same reason as the partner: the handler needs a button that
  // does not exist yet.
  ComboBoxPeriode->setCurrentIndex(FModele.PeriodeChoisie);
  QObject::connect(ComboBoxPeriode, &QComboBox::currentIndexChanged, [this](int AIndex) {
    FModele.ChoisirPeriode(AIndex);
    MettreAJourBoutons();
  });
  periode->addWidget(LabelChoixPeriode);
  periode->addWidget(ComboBoxPeriode, 1);
  PanelPeriode->setVisible(FModele.PanelPeriode);
  AColonne.addWidget(PanelPeriode);
}

// The message; for the dBase export its four lines, each beside its picture.
void TFicheExportation::ConstruirePanelText(QVBoxLayout& AColonne) {
  PanelText = new QWidget(Client());
  auto* ligne = new QHBoxLayout(PanelText);
  ligne->setContentsMargins(0, 0, 0, 0);
  auto* images = new QVBoxLayout();
  images->setSpacing(0);
  // When the date panel is shown, the message already stands beside the date, so it is not
  // repeated here.
  std::string texte = FModele.PanelDateValidite ? std::string() : FModele.LabelMessage;
  // The line break goes between lines only: starting from an empty text, "a" and "b" give "a", a
  // break and "b", with no blank first line.
  for (const std::string& l : FModele.LignesMessage) texte += (texte.empty() ? "" : "\n") + l;
  LabelMessage = new QLabel(QString::fromStdString(texte), PanelText);
  LabelMessage->setObjectName("LabelMessage");
  // Wrapping is turned off when there are status lines, because a line folded in two would push
  // the following ones away from their pictures.
  LabelMessage->setWordWrap(FModele.LignesMessage.empty());
  // Pointers to the members let one loop create the four labels and fill the matching fields.
  // Their order is that of LignesMessageTamBrix.
  QLabel** champs[] = {&Imageservice, &ImageZYV, &ImageQueService, &ImagePasExporter};
  const char* noms[] = {"Imageservice", "ImageZYV", "ImageQueService", "ImagePasExporter"};
  for (size_t i = 0; i < std::size(champs); ++i) {
    QLabel* image = new QLabel(PanelText);
    image->setObjectName(noms[i]);
    // With no spacing between the pictures, a height of one text line puts picture i beside line
    // i.
    image->setFixedSize(16, LabelMessage->fontMetrics().lineSpacing());
    // A picture that cannot be loaded leaves an empty label of the same height, so those after it
    // keep their alignment.
    if (UniqueObjet<TGraphique> graphique(
            ChargerGraphiqueDepuisRessource(ClasseGraphique<TNvPngImage>(), ImagesMessageTamBrix[i]));
        graphique && !graphique->Vide()) {
      QPixmap pixmap = QPixmap::fromImage(graphique->Image());
      pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255)));  // fuchsia: the ground
      image->setPixmap(pixmap);
    }
    image->setVisible(!FModele.LignesMessage.empty());
    images->addWidget(image);
    *champs[i] = image;
  }
  // Pushes the pictures to the top, where the text is aligned as well.
  images->addStretch();
  ligne->addLayout(images);
  ligne->addWidget(LabelMessage, 1, Qt::AlignTop);
  PanelText->setVisible(!texte.empty());
  AColonne.addWidget(PanelText);
}

void TFicheExportation::MettreAJourBoutons() { BtnExporter->setEnabled(FModele.ExportPossible()); }

// A refusal leaves the window open with its content. Fermer comes after Exporter because a web
// address has to override the destination once the path has been accepted.
void TFicheExportation::BtnExporterClick() {
  if (!FModele.Exporter()) return;
  FModele.Fermer();
  done(QDialog::Accepted);
}

// Builds the model from the current base and runs the form modally. Without a base or a calendar
// the period list is empty, and the combo holds just its prompt.
bool ChoisirDestinationExportation(TExportation& AExportation) {
  std::vector<std::pair<std::string, uint32_t>> periodes;
  if (TBaseXiZYV* base = BaseZyvCourante(); base && base->FPeriodeCalendrier)
    for (uint32_t n : base->FPeriodeCalendrier->NumerosArticles())
      periodes.emplace_back(std::string(base->FPeriodeCalendrier->Get(n).Libelle), n);
  // Declared before the form, which keeps a reference to it, so the form is destroyed first.
  TModeleFicheExportation modele(AExportation, std::move(periodes),
                                 AExportation.Environnement().PeriodeExportApplication(), ListePartenairesENT());
  // Without a base the callback stays unset, a case Exporter tests for before calling it.
  if (TBaseXiZYV* base = BaseZyvCourante())
    modele.EnregistrerNumeroHebergement = [base](uint32_t AEtablissement, const std::string& ANumero) {
      AppelServiceEtablissementBase_ModifierNumeroHebergementEtablissement(*base, AEtablissement, ANumero);
    };
  TFicheExportation fiche(modele);
  return fiche.exec() == QDialog::Accepted;
}

namespace {

// The operator's boxes and dialog, the writers' operator views.
class TVueExportationOperateur : public IVueExportation, public IVueExportHeberge {
 public:
  void Alerte(const std::string& AMessage) override {
    AfficherMessageOperateur(std::string(), AMessage, TypeMessageOperateur::Alerte);
  }
  void Information(const std::string& AMessage, const std::string& ATitre) override {
    AfficherMessageOperateur(ATitre, AMessage);
  }
  bool Confirmation(const std::string& AMessage, const std::string& ATitre) override {
    return DemanderConfirmationOperateur(ATitre, AMessage);
  }
  // Links the export back to the form above: when the export asks its view for a destination, the
  // dialog opens.
  bool ChoisirDestination(TExportation& AExportation) override { return ChoisirDestinationExportation(AExportation); }
  // The views returned here are members of this object, so the references last as long as it does.
  IVueTransfertGEP& VueTransfertGEP() override { return FTransfertGEP; }
  IVueExportCharlemagne& VueCharlemagne() override { return FCharlemagne; }
  // The object implements the hosted view itself, hence the reference to itself.
  IVueExportHeberge& VueHeberge() override { return *this; }
  // IVueExportHeberge
  bool Question(const std::string& AMessage, const std::string& ATitre) override {
    return DemanderConfirmationOperateur(ATitre, AMessage);
  }
  // Shares its name with the question above but asks nothing: this overload shows a message and
  // returns no answer.
  void Confirmation(const std::string& AMessage) override { AfficherMessageOperateur(std::string(), AMessage); }

 private:
  TVueTransfertGEPOperateur FTransfertGEP;
  TVueExportCharlemagneOperateur FCharlemagne;
};

}  // namespace

// Gives the establishment an export starts with, 0 when the choice does not apply. In a base with
// several, a dBase export that is not hosted takes the current one, so 3 gives 3 and 0 gives
// TousEtablissementsExport. GEP returns the current one even if it is 0; a hosted dBase export and
// the other types give 0.
uint32_t EtablissementExportDuMenu(TypeModeImportExport AType, bool AVersServeurHeberge, bool AMultiEtablissement,
                                   uint32_t ACourant) {
  if (!AMultiEtablissement) return 0;
  if (AType == TypeModeImportExport::ExportDBase && !AVersServeurHeberge)
    return ACourant != 0 ? ACourant : TousEtablissementsExport;
  if (AType == TypeModeImportExport::ExportGEP) return ACourant;
  return 0;
}

// Starts an export from a menu command: picks the establishment, prepares the operator's view and
// environment, then launches. Without a current base it returns false and shows nothing.
bool ExporterAvecFenetres(TypeModeImportExport AType, const std::string& ADossierDonnees, bool AVersServeurHeberge,
                          bool AVersSocleENT) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const uint32_t etablissement = EtablissementExportDuMenu(AType, AVersServeurHeberge, EstMultiEtablissement(base),
                                                           NumeroEtablissementCourant(*base));
  // Declared before the environment, which is built on it, so the view is destroyed last.
  TVueExportationOperateur vue;
  TEnvironnementExportationBase environnement(vue, ADossierDonnees);
  // Only the dBase export has this availability check, and it comes before the launch so that a
  // refusal opens no destination window.
  if (AType == TypeModeImportExport::ExportDBase && !ExportTamBrixDisponible(environnement, true)) return false;
  return LancerExportation(environnement, AType, etablissement, TypeSousModeExport::TSME_Aucun, true,
                           AVersServeurHeberge, AVersSocleENT);
}

}  // namespace nv
