// The controls of the STS-Web export assistant's pages (fiches_stsweb.h): page 1's fixing buttons, the
// MEF page's choices, the group page's button, the modified groups' switch and list, the services'
// filters and list, the file to write with its save dialog, the service's host; each page's shown with it
// alone and refreshed from the page machine.
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "core/textes_traduits.h"
#include "exchange/national/import_export.h"
#include "exchange/national/services_sts_liste.h"
#include "ui/controls/dialogs/patience.h"
#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/server/fiches_stsweb.h"

namespace nv {

using enum TypePageAssistantSTSWEB;

namespace {

// Builds one hidden widget per assistant page that has controls, and shows the one matching the
// page machine's current page. CreerPages runs once from the form's constructor and registers the
// widgets in FPages; RafraichirPages then runs at each refresh, sets their visibility and reloads
// the current page's controls. The two lists hold no text: their drawing callbacks ask the
// assistant for each cell, so a change of data needs only a new row count and a repaint. Signals
// raised by code while controls are being filled must not be taken for operator choices, which
// shapes the signals connected and the FRemplissage flag.
QString QPageSTS(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// The parent owns the button, but the caller must still place it in a layout. ALargeur is a
// minimum width in pixels.
TNvbsSkinButton* BoutonPageSTS(QWidget* AParent, const char* ANom, const std::string& ATexte, int32_t ALargeur) {
  auto* b = new TNvbsSkinButton(AParent);
  b->setObjectName(ANom);
  b->SetCaption(ATexte);
  b->setMinimumSize(ALargeur, 24);
  return b;
}

// A list without sort cursors, of that many title rows.
void PreparerListePageSTS(TNvSkinListe& AListe, int32_t ATitres) {
  // Must run before any other sort setting, as it resets the number of sorts to none.
  AListe.SetNombreTris(0);
  TModeleListe& modele = AListe.Liste().Modele();
  modele.SetFixedCols(0);
  modele.SetFixedRows(ATitres);
  // The row count includes the title rows, so the list starts without data: with two title rows,
  // rows 0 and 1 are titles and data will begin at row 2.
  modele.SetRowCount(ATitres);
}

struct TColonneCorrectionSTS {
  const char* Nom;
  int32_t Largeur;
};
// The position in this table is also the index of the cell in an entry of FGroupesModifies.
// Columns 0 and 1, then 2 and 3, share a title on the first row, so reordering them would break
// both the texts and the spanning titles.
constexpr TColonneCorrectionSTS ColonnesCorrectionSTS[] = {{"Nom", 155}, {"Eff", 30}, {"NomSTS", 155}, {"EffSTS", 30}};

}  // namespace

// The wait window is endless, can be interrupted and has a secondary information line. The result
// is reference counted through IPtr.
IPtr<IProgression> CreerPatienceEnvoiSTSWEB() {
  const TNvPatienceOptions options{NvPOInfinie, NvPOAvecInterruption, NvPOInfoSecondaire};
  IPtr<IProgression> patience;
  CreerPatienceSkinnee(TitrePatienceEnvoiSTSWEB, options, false, patience);
  // The skinned creation may hand nothing back; the window is then built directly with the same
  // title and options, so the caller gets an object either way.
  if (!patience) patience = IPtr<IProgression>(new TNvSkinPatience(nullptr, TitrePatienceEnvoiSTSWEB, options));
  return patience;
}

// FDroite must be set beforehand, since the widget is appended to it. The object name is the
// enumeration value plus one: value 6 gives "Page7". The widget takes ownership of the layout,
// which the caller goes on filling afterwards.
QWidget* TFicheSTSWEBAssistantExport::AjouterPage(TypePageAssistantSTSWEB APage, QBoxLayout* ADisposition) {
  auto* w = new QWidget(Client());
  w->setObjectName(QPageSTS("Page" + std::to_string(static_cast<int32_t>(APage) + 1)));
  w->setLayout(ADisposition);
  ADisposition->setContentsMargins(0, 0, 0, 0);
  w->hide();
  FDroite->addWidget(w);
  // RafraichirPages finds the widgets through this map. Registering the same page twice would
  // replace the entry and leave the first widget hidden for good.
  FPages[APage] = w;
  return w;
}

void TFicheSTSWEBAssistantExport::CreerPages(QBoxLayout* ADroite) {
  // Set before the first AjouterPage, which inserts into this layout.
  FDroite = ADroite;
  // Page 1.
  auto* p1 = new QVBoxLayout();
  QWidget* w1 = AjouterPage(PA_AnneeRNE, p1);
  BtnChangerAnneeScolaire =
      BoutonPageSTS(w1, "BtnChangerAnneeScolaire", "Modifier l'année scolaire définie dans ZYV", 260);
  // The button only records the request in the page machine. If that finishes the assistant,
  // Rafraichir closes the form, and the parameters form is opened by the launching function
  // afterwards.
  BtnChangerAnneeScolaire->OnClick = [this](QObject*) {
    FAssistant.CliquerChangerAnneeScolaire();
    Rafraichir();
  };
  BtnChangerRNE = BoutonPageSTS(w1, "BtnChangerRNE", "Changer le numéro d'établissement défini dans ZYV", 260);
  BtnChangerRNE->OnClick = [this](QObject*) {
    FAssistant.CliquerChangerRNE();
    Rafraichir();
  };
  p1->addWidget(BtnChangerAnneeScolaire, 0, Qt::AlignLeft);
  p1->addWidget(BtnChangerRNE, 0, Qt::AlignLeft);
  // Page 7.
  auto* p7 = new QVBoxLayout();
  QWidget* w7 = AjouterPage(PA_CtrlMEF, p7);
  const char* choix[3] = {TexteMEFConserver, TexteMEFIgnorer, TexteMEFCorriger};
  // Index i becomes choice i + 1 for the assistant: the first radio sends 1 and the third sends 3.
  // RafraichirPages applies the same shift to tick the right one.
  for (int32_t i = 0; i < 3; ++i) {
    RadiosCtrlMEF[static_cast<size_t>(i)] = new QRadioButton(QPageSTS(choix[i]), w7);
    RadiosCtrlMEF[static_cast<size_t>(i)]->setObjectName(QPageSTS("RadioButtonCtrlMEF" + std::to_string(i + 1)));
    // clicked is emitted for the operator's action and not for setChecked, so the ticking done by
    // RafraichirPages does not come back here as a new choice.
    QObject::connect(RadiosCtrlMEF[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
      FAssistant.RadioButtonCtrlMEFExportClick(i + 1);
      Rafraichir();
    });
    p7->addWidget(RadiosCtrlMEF[static_cast<size_t>(i)]);
  }
  // Page 8.
  auto* p8 = new QVBoxLayout();
  QWidget* w8 = AjouterPage(PA_CtrlGroupe, p8);
  BtnCtrlGroupeShow = BoutonPageSTS(w8, "BtnCtrlGroupeShow", "Afficher les groupes modifiés.", 200);
  BtnCtrlGroupeShow->OnClick = [this](QObject*) {
    FAssistant.BtnCtrlGroupeShowClick();
    Rafraichir();
  };
  p8->addWidget(BtnCtrlGroupeShow, 0, Qt::AlignLeft);
  CreerPageGroupesModifies();
  CreerPageServices();
  // Page 12.
  auto* p12 = new QHBoxLayout();
  QWidget* w12 = AjouterPage(PA_ChoixFichier, p12);
  EditChoixFichierFilePath = new QLineEdit(w12);
  EditChoixFichierFilePath->setObjectName("EditChoixFichierFilePath");
  EditChoixFichierFilePath->setReadOnly(true);
  BtnChoixFichierParcourir = BoutonPageSTS(w12, "BtnChoixFichierParcourir", "&Parcourir", 90);
  p12->addWidget(EditChoixFichierFilePath, 1);
  p12->addWidget(BtnChoixFichierParcourir);
  ChoisirFichierExport = [this](const std::string& AChemin) {
    QFileDialog dialogue(this, "Exportation STSWEB", QPageSTS(AChemin),
                         QPageSTS(TexteTraduitOuDefaut("ImportExportMasqueFichierXML", "Fichiers XML (*.xml *.XML)")));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    // Added by Qt when the typed name has no extension: "export" becomes "export.XML".
    dialogue.setDefaultSuffix("XML");
    dialogue.setOption(QFileDialog::ReadOnly, false);
    dialogue.setLabelText(QFileDialog::Accept,
                          QPageSTS(TexteTraduitOuDefaut("FicExportationBtnExporter", "&Exporter")));
    // Proposes the current export path as the file name, so accepting at once keeps it.
    dialogue.selectFile(QPageSTS(AChemin));
    // A cancel and an empty selection both give an empty path, which the button's handler takes as
    // no change.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return std::string();
    return dialogue.selectedFiles().front().toStdString();
  };
  BtnChoixFichierParcourir->OnClick = [this](QObject*) {
    const std::string chemin = ChoisirFichierExport(FAssistant.FFilePathToExport);
    // The assistant's member holds the path and the read-only field merely displays it. A cancel
    // leaves the former path, and the refresh writes the field from the member.
    if (!chemin.empty()) FAssistant.FFilePathToExport = chemin;
    Rafraichir();
  };
  // Page 14.
  auto* p14 = new QVBoxLayout();
  QWidget* w14 = AjouterPage(PA_ParametresConnexion, p14);
  p14->addWidget(new QLabel("Vérifier si l'académie correspond bien", w14));
  EditAcademie = new QLineEdit(w14);
  EditAcademie->setObjectName("EditAcademie");
  // Hands the host over when editing ends rather than at each key, without the surrounding blanks.
  // The next button repeats this call for a text still being typed.
  QObject::connect(EditAcademie, &QLineEdit::editingFinished, this,
                   [this] { FAssistant.EditAcademieExit(EditAcademie->text().trimmed().toStdString()); });
  p14->addWidget(EditAcademie);
  // The function captures nothing from the form, so the assistant, which outlives the form, can
  // keep it.
  FAssistant.FCreerPatience = [] { return CreerPatienceEnvoiSTSWEB(); };
}

void TFicheSTSWEBAssistantExport::CreerPageGroupesModifies() {
  // Page 9.
  auto* p9 = new QVBoxLayout();
  QWidget* w9 = AjouterPage(PA_CorrectionGroupe, p9);
  p9->addWidget(new QLabel("Donner aux groupes ZYV le nom modifié transféré dans STSWEB.", w9));
  auto* radios = new QHBoxLayout();
  RadioCorrectionGroupeOui = new QRadioButton("OUI", w9);
  RadioCorrectionGroupeOui->setObjectName("RadioCorrectionGroupeOui");
  RadioCorrectionGroupeNon = new QRadioButton("NON", w9);
  RadioCorrectionGroupeNon->setObjectName("RadioCorrectionGroupeNon");
  // Both radios have the same parent, so Qt keeps them exclusive. No refresh is needed here, as
  // the click has already changed what is displayed.
  QObject::connect(RadioCorrectionGroupeOui, &QRadioButton::clicked, this,
                   [this] { FAssistant.RadioCorrectionGroupeOuiClick(RadioCorrectionGroupeOui->isChecked()); });
  QObject::connect(RadioCorrectionGroupeNon, &QRadioButton::clicked, this,
                   [this] { FAssistant.RadioCorrectionGroupeNonClick(RadioCorrectionGroupeNon->isChecked()); });
  radios->addWidget(RadioCorrectionGroupeOui);
  radios->addWidget(RadioCorrectionGroupeNon);
  radios->addStretch();
  p9->addLayout(radios);
  ListeCorrectionGroupe = new TNvSkinListe(w9);
  ListeCorrectionGroupe->setObjectName("ListeCorrectionGroupe");
  PreparerListePageSTS(*ListeCorrectionGroupe, 2);
  int32_t largeur = 0;
  for (int32_t c = 0; c < 4; ++c) {
    // The column is captured by value because the loop variable changes; each column gets its own
    // pair of drawing functions.
    const auto titre = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = ListeCorrectionGroupe->Liste().Canvas();
      if (!canvas) return;
      // The first row's text spans its half: each cell draws its part of it.
      QRect zone = ARect;
      if (ARow == 0) {
        // Columns are numbered from 1.
        const int32_t autre = ListeCorrectionGroupe->GetLargeurColonne(static_cast<uint32_t>((c ^ 1) + 1)) + 1;
        // An even column extends the text area to the right and an odd one to the left, so both
        // cells centre the same text in the same rectangle and their visible halves join.
        zone = c % 2 == 0 ? ARect.adjusted(0, 0, autre, 0) : ARect.adjusted(-autre, 0, 0, 0);
      }
      canvas->save();
      // Without the clip, the widened text would run over the neighbouring cell. The surrounding
      // save and restore keep the clip from reaching later drawing.
      canvas->setClipRect(ARect);
      canvas->fillRect(ARect, canvas->brush());
      DessinerTexte(*canvas, zone.adjusted(0, 2, 0, -2), TexteCelluleCorrectionGroupe(ARow, c),
                    DT_CENTER | DT_SINGLELINE | DT_VCENTER);
      canvas->restore();
    };
    // The list's row number is passed on unchanged: TexteCelluleCorrectionGroupe takes the two
    // title rows off itself.
    const auto cellule = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      if (QPainter* canvas = ListeCorrectionGroupe->Liste().Canvas())
        DessinerTexteAvecMarges(*canvas, ARect, 5, 2, TexteCelluleCorrectionGroupe(ARow, c), DT_LEFT);
    };
    ListeCorrectionGroupe->DefinirColonne(ColonnesCorrectionSTS[c].Nom, ColonnesCorrectionSTS[c].Largeur, titre,
                                          nullptr, cellule, nullptr);
    largeur += ColonnesCorrectionSTS[c].Largeur + 1;
  }
  // The four columns with one extra pixel each make 374, so the minimum width is 394.
  ListeCorrectionGroupe->setMinimumSize(largeur + 20, 200);
  p9->addWidget(ListeCorrectionGroupe, 1);
}

void TFicheSTSWEBAssistantExport::CreerPageServices() {
  // Page 11.
  auto* p11 = new QVBoxLayout();
  QWidget* w11 = AjouterPage(PA_ControleServices, p11);
  auto* filtres = new QHBoxLayout();
  CtrlServices_LblProf = new QLabel("Professeur :", w11);
  CtrlServices_LblProf->setToolTip("N'afficher que les services concernant le professeur :");
  CtrlServices_CbbProfs = new QComboBox(w11);
  CtrlServices_CbbProfs->setObjectName("CtrlServices_CbbProfs");
  CtrlServices_LblClasses = new QLabel("Classe :", w11);
  CtrlServices_LblClasses->setToolTip("N'afficher que les services concernant la classe :");
  CtrlServices_CbbClasses = new QComboBox(w11);
  CtrlServices_CbbClasses->setObjectName("CtrlServices_CbbClasses");
  for (QWidget* f : std::initializer_list<QWidget*>{CtrlServices_LblProf, CtrlServices_CbbProfs,
                                                    CtrlServices_LblClasses, CtrlServices_CbbClasses})
    filtres->addWidget(f);
  filtres->addStretch();
  p11->addLayout(filtres);
  // These signals also fire when code fills or clears the boxes; ChoisirFiltre ignores them while
  // FRemplissage is set.
  QObject::connect(CtrlServices_CbbProfs, &QComboBox::currentIndexChanged, this,
                   [this] { ChoisirFiltre(CtrlServices_CbbProfs, true); });
  QObject::connect(CtrlServices_CbbClasses, &QComboBox::currentIndexChanged, this,
                   [this] { ChoisirFiltre(CtrlServices_CbbClasses, false); });
  CtrlServices_Liste = new TNvSkinListe(w11);
  CtrlServices_Liste->setObjectName("CtrlServices_Liste");
  // Gives one title row and switches sorting off, so the sort count has to be set after this call.
  PreparerListePageSTS(*CtrlServices_Liste, 1);
  // One sort, its column chosen on the sort bar.
  CtrlServices_Liste->SetNombreTris(1);
  const std::vector<TDefinitionColonneServicesSTS>& colonnes = ColonnesServicesSTS();
  int32_t largeur = 0;
  for (size_t i = 0; i < colonnes.size(); ++i) {
    // The rank of the column definition is cast to TypeColonneServicesSTS below, so the
    // definitions must stay in the order of that enumeration.
    const int32_t c = static_cast<int32_t>(i);
    const bool aDroite = colonnes[i].ADroite;
    const auto titre = [this, c](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      if (QPainter* canvas = CtrlServices_Liste->Liste().Canvas())
        DessinerTexteAvecMarges(*canvas, ARect, 2, 2, TexteCelluleServices(ARow, c), DT_CENTER);
    };
    const auto cellule = [this, c, aDroite](QObject*, int32_t, int32_t ARow, QRect& ARect, TListZyVDrawState) {
      QPainter* canvas = CtrlServices_Liste->Liste().Canvas();
      const TAffZYVServicesSTS* table = FAssistant.TableServicesSTS();
      if (!canvas || !table || ARow < 1 || static_cast<size_t>(ARow) > table->NombreLignes()) return;
      const auto colonne = static_cast<TypeColonneServicesSTS>(c);
      canvas->save();
      // The red pen is set between save and restore, so it does not colour the cells drawn next.
      if (table->CelluleEnRouge(colonne, table->GetLigne(static_cast<size_t>(ARow - 1)))) canvas->setPen(Qt::red);
      DessinerTexteAvecMarges(*canvas, ARect, 5, 2, TexteCelluleServices(ARow, c), aDroite ? DT_RIGHT : DT_LEFT);
      canvas->restore();
    };
    CtrlServices_Liste->DefinirColonne(colonnes[i].Nom, colonnes[i].Largeur, titre, nullptr, cellule, nullptr);
    largeur += colonnes[i].Largeur + 1;
  }
  CtrlServices_Liste->SurAccederHint = [this](QObject*, uint32_t AColonne, uint32_t ALigne, std::string&, int32_t&) {
    // The column from 1, the data row from 1.
    const TAffZYVServicesSTS* table = FAssistant.TableServicesSTS();
    if (!table || ALigne < 1 || ALigne > table->NombreLignes() || AColonne < 1 ||
        AColonne > ColonnesServicesSTS().size())
      return std::string();
    return table->Hint(static_cast<TypeColonneServicesSTS>(AColonne - 1), table->GetLigne(ALigne - 1));
  };
  // Accepts the hint for every cell; the text itself is decided by the function above.
  CtrlServices_Liste->SurAutoriserHint = [](QObject*, uint32_t, const std::string&) { return true; };
  // The list only knows the name of the column chosen; the assistant does the sorting. The order
  // changes but not the number of lines, so a repaint is enough.
  CtrlServices_Liste->SurTrierColonnes = [this](void*, TypeTrisChanges) {
    FAssistant.TrierServices(CtrlServices_Liste->GetNomColonneTri(1));
    CtrlServices_Liste->Invalidate();
  };
  CtrlServices_Liste->setMinimumSize(largeur + 20, 220);
  p11->addWidget(CtrlServices_Liste, 1);
}

// Shows the widget of the current page, hides the others and reloads that page's controls. With no
// page, PA_Accueil is a mere placeholder and the APage test hides every widget.
void TFicheSTSWEBAssistantExport::RafraichirPages(const TDefinitionComportementPage* APage) {
  const TypePageAssistantSTSWEB courante = APage ? APage->FPageAssistant : PA_Accueil;
  for (const auto& [p, w] : FPages) w->setVisible(APage && p == courante);
  if (!APage) return;
  switch (courante) {
    case PA_AnneeRNE: {
      const auto& libelles = FAssistant.LibellesAnneeRNE();
      const bool echec = FAssistant.EnEchec(PA_AnneeRNE);
      for (const auto& [bouton, nom] :
           {std::pair<TNvbsSkinButton*, const char*>{BtnChangerAnneeScolaire, "BtnChangerAnneeScolaire"},
            {BtnChangerRNE, "BtnChangerRNE"}}) {
        const auto l = libelles.find(nom);
        // A button appears only if the page is in error and the assistant has a label of the same
        // name for it.
        bouton->setVisible(echec && l != libelles.end());
        // Without a label there is no caption or state to read; the button has just been hidden,
        // so the loop moves on.
        if (l == libelles.end()) continue;
        bouton->SetCaption(l->second.Texte);
        // The label's red flag marks the fault this button addresses, so a visible button may
        // still be disabled when the fault is the other one.
        bouton->setEnabled(l->second.Rouge);
      }
      break;
    }
    case PA_CtrlMEF:
      // A choice of 2 ticks the radio at index 1.
      for (size_t i = 0; i < RadiosCtrlMEF.size(); ++i)
        RadiosCtrlMEF[i]->setChecked(static_cast<int32_t>(i) + 1 == FAssistant.ChoixMEF());
      break;
    case PA_CtrlGroupe: BtnCtrlGroupeShow->setVisible(FAssistant.EnEchec(PA_CtrlGroupe)); break;
    case PA_CorrectionGroupe:
      // Both radios are set from the same stored setting, in opposition. Neither call raises
      // clicked, so the setting is not written back.
      RadioCorrectionGroupeOui->setChecked(RenommerGroupesSelonSTSWEB());
      RadioCorrectionGroupeNon->setChecked(!RenommerGroupesSelonSTSWEB());
      // Two title rows are added to the groups: three groups give five rows, with data in rows 2
      // to 4.
      ListeCorrectionGroupe->Liste().Modele().SetRowCount(static_cast<int32_t>(FAssistant.FGroupesModifies.size()) + 2);
      ListeCorrectionGroupe->Invalidate();
      break;
    case PA_ControleServices:
      // The table's address tells whether the displayed one is still current. Refilling at each
      // refresh would put the operator's filters back to their first entry.
      if (FServicesAffiches != FAssistant.TableServicesSTS()) RemplirServices();
      break;
    case PA_ChoixFichier: EditChoixFichierFilePath->setText(QPageSTS(FAssistant.FFilePathToExport)); break;
    case PA_ParametresConnexion:
      // While the operator is typing, the field has the focus and a refresh must not replace the
      // text with the host last recorded.
      if (!EditAcademie->hasFocus()) EditAcademie->setText(QPageSTS(FAssistant.FParametresEnvoi.Hote));
      break;
    default: break;
  }
}

// Loads the filters, the sort column and the row count for a new table, and remembers its address
// first so that the next refresh leaves the page alone.
void TFicheSTSWEBAssistantExport::RemplirServices() {
  FServicesAffiches = FAssistant.TableServicesSTS();
  // Clearing, adding and selecting entries change the current index and so raise the signals tied
  // to ChoisirFiltre. Without the flag, each would be applied as a filter halfway through the
  // filling.
  FRemplissage = true;
  for (const auto& [combo, items] : {std::pair{CtrlServices_CbbProfs, &FAssistant.ItemsProfs()},
                                     std::pair{CtrlServices_CbbClasses, &FAssistant.ItemsClasses()}}) {
    combo->clear();
    for (const auto& item : *items) combo->addItem(QPageSTS(item.first));
    // Selects the first entry, or none when the assistant offers no entries.
    combo->setCurrentIndex(items->empty() ? -1 : 0);
  }
  FRemplissage = false;
  const TAffZYVServicesSTS* table = FAssistant.TableServicesSTS();
  // Brings the sort bar in line with the order the assistant already uses for this table.
  if (table) CtrlServices_Liste->SetNomColonneTri(1, FAssistant.ColonneTriServices());
  // Counts the title row as well: 12 lines give 13 rows, and a missing table leaves the title
  // alone.
  CtrlServices_Liste->Liste().Modele().SetRowCount(1 + static_cast<int32_t>(table ? table->NombreLignes() : 0));
  CtrlServices_Liste->Invalidate();
}

// Serves both boxes, AProf telling which filter the index belongs to.
void TFicheSTSWEBAssistantExport::ChoisirFiltre(QComboBox* ACombo, bool AProf) {
  if (FRemplissage) return;
  const int32_t index = ACombo->currentIndex();
  // A false answer from the assistant leaves the list as it is; otherwise the number of lines may
  // have changed, so the row count is set again before the repaint.
  if (!(AProf ? FAssistant.ChoisirFiltreProf(index) : FAssistant.ChoisirFiltreClasse(index))) return;
  const TAffZYVServicesSTS* table = FAssistant.TableServicesSTS();
  CtrlServices_Liste->Liste().Modele().SetRowCount(1 + static_cast<int32_t>(table ? table->NombreLignes() : 0));
  CtrlServices_Liste->Invalidate();
}

// Rows 0 and 1 are titles, given without looking at the groups, and row 4 reads the group at rank
// 2. A row past the last group or a column outside 0 to 3 gives an empty text, so a late repaint
// after the list shrinks reads nothing out of range.
std::string TFicheSTSWEBAssistantExport::TexteCelluleCorrectionGroupe(int32_t ALigne, int32_t AColonne) const {
  if (ALigne < 2) return TAssistantExportSTSWEB::TitreCorrectionGroupe(ALigne, AColonne);
  const size_t rang = static_cast<size_t>(ALigne - 2);
  if (rang >= FAssistant.FGroupesModifies.size() || AColonne < 0 || AColonne > 3) return std::string();
  return FAssistant.FGroupesModifies[rang][static_cast<size_t>(AColonne)];
}

std::string TFicheSTSWEBAssistantExport::TexteCelluleServices(int32_t ALigne, int32_t AColonne) const {
  const std::vector<TDefinitionColonneServicesSTS>& colonnes = ColonnesServicesSTS();
  if (AColonne < 0 || static_cast<size_t>(AColonne) >= colonnes.size()) return std::string();
  if (ALigne == 0) return colonnes[static_cast<size_t>(AColonne)].Titre;
  const TAffZYVServicesSTS* table = FAssistant.TableServicesSTS();
  if (!table || ALigne < 1 || static_cast<size_t>(ALigne) > table->NombreLignes()) return std::string();
  return table->TexteCellule(static_cast<TypeColonneServicesSTS>(AColonne),
                             table->GetLigne(static_cast<size_t>(ALigne - 1)));
}

}  // namespace nv
