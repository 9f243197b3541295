// The export dialog (`TFicheExportation`, caption the export's title): where an export goes, and for the
// dBase export from which date its timetable applies. `TModeleFicheExportation` is its behaviour without
// widgets, over the export engine (exchange/transfert/exportation.h): the panels of each kind, the target
// shown (the hosting number for the hosted export, else the default target), the ENT partners and the
// calendar periods offered, "Exporter" enabled accordingly, the validity date kept in the school year, and
// on "Exporter" the ENT check and the target remembered in the session values; on closing, a web address
// typed as the target makes the export a hosted one at that address.
//
// Ownership: the form's controls are its children; the engine is borrowed. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "engine/domain/etablissements.h"
#include "exchange/transfert/exportation.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_bs_saisies.h"
#include "ui/controls/skinned/nv_calendrier.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

inline constexpr const char* LabelExporterVersHeberge = "Exporter vers un serveur hébergé par Norvane";
inline constexpr const char* LabelNumeroHebergementTexte = "N° hébergement : ";
inline constexpr const char* LabelChoixSocleENTTexte = "Choisissez votre socle ENT : ";
inline constexpr const char* LabelMessageSocleENTTexte =
    "Seuls les socles ayant signé un accord garantissant la confidentialité des données sont présents dans cette "
    "liste ";

// The four lines of the dBase export's message, by export status: the picture beside each.
inline constexpr const char* ImagesMessageTamBrix[4] = {"CoursExportTBCours&Service", "CoursExportTBCours",
                                                        "CoursExportTBService", "CocheCroixRouge"};
inline constexpr const char* MsgTamBrixSeulementService =
    "- Créer uniquement le service de notation correspondant (%d/%d),";
// The four lines of the message (seven blanks before each): the courses of each status over the total.
std::vector<std::string> LignesMessageTamBrix(const TypeComptesCoursExport& AComptes);

class TModeleFicheExportation {
 public:
  // APeriodes: every period of every calendar in order (name, number); APeriodeAffichee the displayed one.
  TModeleFicheExportation(TExportation& AExportation, std::vector<std::pair<std::string, uint32_t>> APeriodes,
                          uint32_t APeriodeAffichee, std::vector<TypeInfosPartenaireENT> APartenaires);

  std::string Titre;
  bool Heberge = false;  // the destination line in its hosted form
  bool PanelSocleENT = false, PanelPeriode = false, PanelDateValidite = false;
  std::string LabelExporterDans, Chemin;
  std::string LabelTitre, LabelMessage;
  // The dBase export: the establishment exported (with the filter) and the courses by export status,
  // one line a picture of ImagesMessageTamBrix.
  std::string LabelTitre1;
  std::vector<std::string> LignesMessage;
  std::vector<TypeInfosPartenaireENT> Partenaires;
  int PartenaireChoisi = -1;
  // The first line is the invitation to choose.
  std::vector<std::pair<std::string, uint32_t>> Periodes;
  int PeriodeChoisie = 0;

  void ChoisirPartenaire(int AIndex);
  void ChoisirPeriode(int AIndex);
  TDateTime DateValidite() const { return FExportation.DateValiditeExportationTamBrix(); }
  void SetDateValidite(TDateTime ADate) { FExportation.SetDateValiditeExportationTamBrix(ADate); }
  TDateTime PremiereDate() const { return FExportation.Environnement().PremiereDateAnnee(); }
  TDateTime DerniereDate() const { return FExportation.Environnement().DerniereDateAnnee(); }
  bool ExportPossible() const;
  // Stores a hosting number typed for the hosted export on a base establishment; unset, nothing is stored.
  std::function<void(uint32_t, const std::string&)> EnregistrerNumeroHebergement;
  // The establishments that take the typed hosting number: the main one in a base of one establishment,
  // the one exported when the export has one, else every establishment.
  std::vector<uint32_t> EtablissementsNumeroHebergement() const;
  // "Exporter": false when the ENT check refuses; else the target remembered and the engine given it.
  bool Exporter();
  // The closing: a web address as the target makes the export a hosted one.
  void Fermer();
  // The browse button: a folder (with its trailing delimiter) for GEP, PROSEC and the dBase exports, the
  // text file for Charlemagne; false when cancelled, the target unchanged.
  bool Parcourir();

 private:
  bool DBase() const { return FExportation.FTypeExport == TypeModeImportExport::ExportDBase; }
  bool SocleENT() const { return DBase() && FExportation.FDestinationExport == TypeDestinationExport::DE_SocleENT; }

  TExportation& FExportation;
};

class TFicheExportation : public TNvSkinFormArrondie {
 public:
  explicit TFicheExportation(TModeleFicheExportation& AModele, QWidget* AOwner = nullptr);

  std::string GetFichierOrPathChoisi() const { return EditPath->text().toStdString(); }
  void SetFichierOrPathChoisi(const std::string& AValeur) { EditPath->setText(QString::fromStdString(AValeur)); }
  void BtnExporterClick();

  QLabel *LabelExporterDans, *LabelNumeroHebergement, *LabelChoixSocleENT, *LabelMessageSocleENT, *LabelChoixPeriode,
      *LabelTitre, *LabelMessage, *LabelTitre2, *LabelTitre1;
  // Beside the dBase export's four lines.
  QLabel *Imageservice, *ImageZYV, *ImageQueService, *ImagePasExporter;
  TNvbsSkinEdit* EditPath;
  TNvbsSkinButton *BtnParcourir, *BtnExporter, *BtnAnnuler;
  TNvbsSkinComboBox *ComboBoxSocleENT, *ComboBoxPeriode;
  QWidget *PanelSocleENT, *PanelPeriode, *PanelTitre2, *PanelText;
  TNvbsSkinDateEdit* EditDateValidite;

 private:
  void ConstruirePanelsChoix(QVBoxLayout& AColonne);
  void ConstruirePanelText(QVBoxLayout& AColonne);
  void MettreAJourBoutons();

  TModeleFicheExportation& FModele;
};

// The dialog over the engine, shown modally; false when cancelled.
bool ChoisirDestinationExportation(TExportation& AExportation);

// The establishment a menu command exports (0: the main one): for GEP and the dBase exports to a folder or
// to an ENT platform, with several establishments in the base, the current one (ACourant, 0 when none),
// which for those dBase exports means every establishment when none is current.
uint32_t EtablissementExportDuMenu(TypeModeImportExport AType, bool AVersServeurHeberge, bool AMultiEtablissement,
                                   uint32_t ACourant);

// An export from the main window's menu over the current base (`LancerExportation`): the operator's
// boxes, the dialog and the writers' operator views; ADossierDonnees the server's data folder. The
// dBase exports (to a folder, to an ENT platform, to the hosted service) only once
// `ExportTamBrixDisponible` (its message shown otherwise). False when nothing was exported.
bool ExporterAvecFenetres(TypeModeImportExport AType, const std::string& ADossierDonnees,
                          bool AVersServeurHeberge = false, bool AVersSocleENT = false);

}  // namespace nv
