/*
 * Holds the state of an import window: the active table, the source settings, the preview with its
 * column-to-field mapping, the saved format and the run of the import. Setters write into the
 * simulation view, then pass through `Modifier`, which marks the format changed and, for most of
 * them, rebuilds the preview through `Rafraichir`. The preview sits in a planning frame or a
 * column frame, swapped by `AdapterCadre` to suit the active table's options. A text source reads
 * the open stream or the clipboard through the view, while an SQL or LDAP source is built here and
 * kept for the preview. `Importer` makes a second source for the run and copies the mapping from
 * the frame onto it.
 */
#include "exchange/import_produit/import_donnees.h"

#include <filesystem>
#include <utility>

#include "app/affichages_listes.h"
#include "app/proprietes.h"
#include "core/flux.h"
#include "core/valeurs_session.h"
#include "exchange/import_produit/import_zyv.h"
#include "exchange/importexport/source_ldap.h"
#include "exchange/importexport/source_sql.h"
#include "exchange/importexport/sources_texte.h"

namespace nv {

TModeleImportDonnees::TModeleImportDonnees(bool ASourceClipboard, std::string ADossierBase,
                                           TAfficheurErreurFormat AAfficherErreur)
    : TModeleImportDonnees(ASourceClipboard ? tsiClipboard : tsiTexteAvecSeparateur, std::move(ADossierBase),
                           std::move(AAfficherErreur)) {}

TModeleImportDonnees::TModeleImportDonnees(TypeSourceImport AGenre, std::string ADossierBase,
                                           TAfficheurErreurFormat AAfficherErreur)
    : FGenre(AGenre),
      FSourceClipboard(AGenre == tsiClipboard),
      FDossierBase(std::move(ADossierBase)),
      // The clipboard offers the text file's tables; its view takes its kind when the window shows.
      FViewBase(Creer<TViewImportBaseZYV>(FSourceClipboard ? tsiTexteAvecSeparateur : AGenre)),
      FViewSimul(Creer<TViewImportSimulationZYV>(FSourceClipboard ? tsiTexteAvecSeparateur : AGenre)),
      FSauvegardeProps(Creer<TImportExportSauvegardeFormat>(std::move(AAfficherErreur))),
      FCorrespSauvee(Creer<TCorrespondanceImport>(false)) {
  // A table must be active before the frame is chosen, because `AdapterCadre` reads the active
  // table's options.
  if (FViewBase->GetNombreTables() > 0) FViewBase->SetTableActive(0);
  AdapterCadre();
}

TModeleImportDonnees::~TModeleImportDonnees() {
  // The frames' models first: they refer to the views, the table and the saved mapping.
  FColonnes.reset();
  FPlanning.reset();
}

// Null without an active table, and also when that table is not a `TImport`; `Rafraichir` and
// `Importer` then do nothing.
TImport* TModeleImportDonnees::TableCourante() const {
  TImportExport* table = FViewBase->GetTable();
  return table && table->InheritsFrom(TImport::ClasseStatique()) ? static_cast<TImport*>(table) : nullptr;
}

// The mapping being edited in the frame, as opposed to `FCorrespSauvee`, which holds the one read
// from the format. Null if neither frame exists.
TCorrespondanceImport* TModeleImportDonnees::Correspondance() const {
  return FPlanning ? FPlanning->GetCorrespondance() : FColonnes ? FColonnes->GetCorrespondance() : nullptr;
}

// Leaves exactly one of the two frames alive. A frame already of the right kind is kept with its
// content; a new one stays blank until `Rafraichir` calls its `Init`.
void TModeleImportDonnees::AdapterCadre() {
  const bool planning = FViewBase->GetOptionsActivesTableCourante().Contient(toiPlanning);
  if (planning && !FPlanning) {
    FColonnes.reset();
    FPlanning = std::make_unique<TModeleSelectionPlanning>();
    FPlanning->SetSurListeChange([this] { SurModificationChamp(); });
  } else if (!planning && !FColonnes) {
    FPlanning.reset();
    FColonnes = std::make_unique<TModeleSelectionChamps>();
    if (SourceBase()) FColonnes->SetListeAvecSupression();
    FColonnes->SetSurListeChange([this] { SurModificationChamp(); });
  }
}

// The format remembered in the session is used, or the default file under `FDossierBase` when the
// session holds none. The table is selected first, since reading the format works on the views as
// they then stand.
void TModeleImportDonnees::ChoisirTableSelonMode() {
  int32_t position = FViewBase->ChoisirTableSelonContexte();
  // The list shown is not offered: the first table.
  if (position < 0 && FViewBase->GetNombreTables() > 0) position = 0;
  SelectionnerTable(position);
  FNomFichierFormatImport = LireValeurSession(ValeurSessionFormatImport);
  if (FNomFichierFormatImport.empty())
    FNomFichierFormatImport = (std::filesystem::path(FDossierBase) / FichierFormatImportParDefaut).string();
  FSauvegardeProps->LireLesParametresDImport(FNomFichierFormatImport, FViewBase.get(), FViewSimul.get(),
                                             FCorrespSauvee.get(), true);
}

// With -1 the active table stays, but its saved mapping and its frame are still brought up to
// date. Without a loaded format the saved mapping is emptied, so that the previous table's
// associations do not carry over.
void TModeleImportDonnees::SelectionnerTable(int32_t APosition) {
  if (APosition != -1) FViewBase->SetTableActive(APosition);
  if (FSauvegardeProps->FProprietes)
    FSauvegardeProps->LireLaCorrespondance(FViewBase.get(), FViewSimul.get(), FCorrespSauvee.get());
  else
    FCorrespSauvee->Vider();
  AdapterCadre();
}

// The constructor gave the clipboard the views of a separated text file; the source kind and the
// tab separator must be set here, before the refresh reads them.
void TModeleImportDonnees::Afficher() {
  if (FSourceClipboard) {
    FViewSimul->FTypeSource = tsiClipboard;
    FViewSimul->GetViewSourceTxt()->FSeparateurChamps = '\t';
  }
  Rafraichir(true);
}

// ARelire asks for the source to be read again; for an SQL or LDAP source, false rebinds the frame
// to the preview source already held, if there is one.
void TModeleImportDonnees::Rafraichir(bool ARelire) {
  TImport* table = TableCourante();
  if (table && SourceBase()) {
    RafraichirBase(table, ARelire);
    return;
  }
  // A text source needs an opened file, whereas the clipboard has no stream and goes on without
  // one.
  if (!table || (!FStream && !FSourceClipboard)) return;
  // The stream is only lent to the view: `FStream` keeps the ownership, which is why
  // `ChoisirFichier` detaches the view before closing it.
  if (FStream) FViewSimul->SetFichier(FStream.get(), FNomFichierSource);
  table->PreparerImport(FViewSimul->FOptionsFormat.get());
  TViewImportExportTable* vue = FViewBase->FViewTable.get();
  if (FPlanning)
    FPlanning->Init(FViewSimul.get(), vue, table, FCorrespSauvee.get(), ARelire);
  else
    FColonnes->Init(FViewSimul.get(), vue, table, FCorrespSauvee.get(), ARelire);
}

// In simulation the number of rows is the one set for the preview; otherwise it is -1, meaning all
// rows. AColonnes carries the columns to keep from an earlier source, and null means there is no
// earlier choice.
UniqueObjet<TSourceImport> TModeleImportDonnees::CreerSourceBase(bool EnSimulation,
                                                                 const std::vector<std::string>* AColonnes) const {
  const TViewImportSimulationZYV& vue = *FViewSimul;
  const int32_t lignes = EnSimulation ? vue.FViewSource->FNombreLignesASimuler : -1;
  if (FGenre == tsiSQL) {
    UniqueObjet<TSourceImportSQL> sql(Creer<TSourceImportSQL>(vue.FConnexion, vue.FRequete, vue.FOptionsFormat.get()));
    sql->InitialiserListeChamps();
    if (AColonnes) {
      // The columns chosen before that the result still has.
      std::vector<std::string> gardees;
      // The result follows the order of the earlier choice, with the names as the query now spells
      // them. Kept columns B, A against a result of A, C, B give B, A; a kept column that the
      // result lost is dropped, and a new one such as C is not added.
      for (const std::string& nom : *AColonnes)
        for (const std::string& colonne : sql->TousLesChampsSource())
          if (ComparerNomsChamps(nom, colonne) == 0) gardees.push_back(colonne);
      sql->SetListeChamps(gardees);
    }
    sql->FNombreLignes = lignes;
    return UniqueObjet<TSourceImport>(sql.release());
  }
  UniqueObjet<TSourceImportLDAP> ldap(
      Creer<TSourceImportLDAP>(vue.FLogin, vue.FMotDePasse, vue.FUrl, vue.FRacine, vue.FFiltre));
  ldap->FConnexionAnonyme = vue.FAnonyme;
  const TProprietes* general =
      FSauvegardeProps->FProprietes
          ? FSauvegardeProps->FProprietes->Get(NoeudGeneralFormat, static_cast<TProprietes*>(nullptr))
          : nullptr;
  // False without a loaded format or without its general node; the flag has to be given explicitly
  // in the format.
  ldap->FLiaisonEnClairAutorisee = general && general->Get("LIAISONENCLAIR", false);
  ldap->FNombreLignes = lignes;
  // The columns chosen before; else the class's attributes, mandatory first; else those the saved
  // mapping gives a field.
  if (!vue.FObjet.empty()) ldap->InitialiserListeChamps(vue.FObjet);
  // A list passed by the caller replaces the attributes just listed for the class, even when it is
  // empty.
  if (AColonnes) {
    ldap->SetListeChamps(*AColonnes);
  } else if (vue.FObjet.empty()) {
    // With neither a class nor an earlier choice, the names come from the saved mapping; entries
    // without an associated field are left out.
    std::vector<std::string> associees;
    for (const TCorrespondanceImportExport::TypeEntree& entree : FCorrespSauvee->Entrees())
      if (entree.Champ) associees.push_back(entree.Nom);
    ldap->SetListeChamps(associees);
  }
  return UniqueObjet<TSourceImport>(ldap.release());
}

void TModeleImportDonnees::RafraichirBase(TImport* ATable, bool ARelire) {
  ATable->PreparerImport(FViewSimul->FOptionsFormat.get());
  TViewImportExportTable* vue = FViewBase->FViewTable.get();
  if (!FColonnes) return;
  // The source is kept and only the frame is bound again, under `ApercuProtege` because reading
  // the kept source can fail by now.
  if (!ARelire && FSourceApercu) {
    ApercuProtege([&] {
      FColonnes->Init(FViewSimul.get(), vue, FSourceApercu.get(), ATable, FCorrespApercu.get(), FCorrespSauvee.get());
    });
    return;
  }
  const TViewImportSimulationZYV& reglages = *FViewSimul;
  // The login, the password and the anonymous flag are not part of the signature: changing them
  // rebuilds the source but keeps the chosen columns. Changing the query, or the LDAP filter,
  // gives another signature and drops that choice.
  const std::string signature =
      FGenre == tsiSQL ? reglages.FConnexion + '\n' + reglages.FRequete
                       : reglages.FUrl + '\n' + reglages.FRacine + '\n' + reglages.FObjet + '\n' + reglages.FFiltre;
  // The columns kept for the same connection and query, or directory, class and filter; any change of
  // those lists them all again.
  const bool garder = FSourceApercu != nullptr && signature == FSignatureApercu;
  const std::vector<std::string> colonnes = ColonnesApercu();
  FErreurSource.clear();
  // Settings still incomplete, such as a connection without a query, build no source: the preview
  // is empty and no error is reported.
  const bool renseignee =
      FGenre == tsiSQL ? !reglages.FConnexion.empty() && !reglages.FRequete.empty() : !reglages.FUrl.empty();
  UniqueObjet<TSourceImport> source;
  UniqueObjet<TCorrespondanceImport> correspondance;
  try {
    if (renseignee) {
      source = CreerSourceBase(true, garder ? &colonnes : nullptr);
      correspondance.reset(Creer<TCorrespondanceImport>(false));
    }
    // The frame leaves the previous source before it goes.
    FColonnes->Init(FViewSimul.get(), vue, source.get(), ATable, correspondance.get(), FCorrespSauvee.get());
  } catch (const EExceptionImportExport& e) {
    // The frame is rebound to nothing before the new source and mapping are freed, since its
    // `Init` may already have taken them.
    FErreurSource = e.what();
    FColonnes->Init(FViewSimul.get(), vue, nullptr, ATable, nullptr, FCorrespSauvee.get());
    source.reset();
    correspondance.reset();
  }
  // After a failure or incomplete settings the signature is empty and no source is held, so the
  // next refresh starts without an earlier column choice.
  FSignatureApercu = source ? signature : std::string();
  // The previous preview source is freed by this assignment, once the frame has been given the new
  // one.
  FSourceApercu = std::move(source);
  FCorrespApercu = std::move(correspondance);
}

// Runs an action that may read the preview source. Only `EExceptionImportExport` is turned into an
// empty preview with a message; another exception goes through to the caller.
void TModeleImportDonnees::ApercuProtege(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EExceptionImportExport& e) {
    // The source read no more (a server gone, a query refused now): the preview empty with the reason.
    FErreurSource = e.what();
    // The frame lets go of the source and the mapping here, before the resets below free them.
    FColonnes->Init(FViewSimul.get(), FViewBase->FViewTable.get(), nullptr, TableCourante(), nullptr,
                    FCorrespSauvee.get());
    FSourceApercu.reset();
    FCorrespApercu.reset();
    FSignatureApercu.clear();
  }
}

// Ignored without a column frame, without a preview source, or when the frame is not in deletion
// mode.
void TModeleImportDonnees::SupprimerColonne(int32_t ACol) {
  if (!FColonnes || !FSourceApercu || !FColonnes->ModeSuppression()) return;
  ApercuProtege([&] { FColonnes->SupprimerColonne(ACol); });
}

// The preview source comes only from `CreerSourceBase`, which makes an SQL or an LDAP one;
// whatever is not SQL can therefore be cast to LDAP. A third kind of source would need its own
// branch here.
std::vector<std::string> TModeleImportDonnees::ColonnesApercu() const {
  if (!FSourceApercu) return {};
  if (FSourceApercu->InheritsFrom(TSourceImportSQL::ClasseStatique()))
    return static_cast<TSourceImportSQL*>(FSourceApercu.get())->GetListeChamps();
  return static_cast<TSourceImportLDAP*>(FSourceApercu.get())->GetListeChamps();
}

// Returns false and leaves AChoix untouched when there is no preview source to list columns from.
bool TModeleImportDonnees::InitChoixColonnes(TModeleChoixColonnes& AChoix) const {
  if (!FSourceApercu) return false;
  AChoix.InitChamps(FSourceApercu.get());
  return true;
}

// Does not pass through `Modifier`: the frame applies the choice to the source in place, with no
// rebuild of that source.
void TModeleImportDonnees::ColonnesChoisies() {
  if (FColonnes && FSourceApercu) ApercuProtege([this] { FColonnes->ColonnesChoisies(); });
  FParametresModifies = true;
}

void TModeleImportDonnees::SetConnexion(const std::string& AConnexion) {
  FViewSimul->FConnexion = AConnexion;
  Modifier(true);
}

void TModeleImportDonnees::SetRequete(const std::string& ARequete) {
  FViewSimul->FRequete = ARequete;
  Modifier(true);
}

// Both values are set before the single refresh, so that the directory is not queried with a new
// address and the old root.
void TModeleImportDonnees::SetAnnuaire(const std::string& AUrl, const std::string& ARacine) {
  FViewSimul->FUrl = AUrl;
  FViewSimul->FRacine = ARacine;
  Modifier(true);
}

void TModeleImportDonnees::SetLiaison(bool AAnonyme, const std::string& ALogin, const std::string& AMotDePasse) {
  FViewSimul->FAnonyme = AAnonyme;
  FViewSimul->FLogin = ALogin;
  FViewSimul->FMotDePasse = AMotDePasse;
  Modifier(true);
}

void TModeleImportDonnees::SetObjet(const std::string& AObjet) {
  FViewSimul->FObjet = AObjet;
  Modifier(true);
}

void TModeleImportDonnees::SetFiltre(const std::string& AFiltre) {
  FViewSimul->FFiltre = AFiltre;
  Modifier(true);
}

// Returns false with the message in AErreur when the file does not open; the name is recorded even
// so, and no stream remains. The preview is not rebuilt here: the new frame waits for
// `Rafraichir`.
bool TModeleImportDonnees::ChoisirFichier(const std::string& AFichier, std::string& AErreur) {
  // The preview over the previous file goes with it (its source reads that stream), and that file is
  // closed before the new one opens: it denies writes, which would refuse the same file again.
  FColonnes.reset();
  FPlanning.reset();
  FViewSimul->SetFichier(nullptr, std::string());
  // The view must forget its source before the stream that source reads is freed.
  FViewSimul->FViewSource->FSource = nullptr;
  FStream.reset();
  AdapterCadre();
  bool ouvert = true;
  try {
    FStream.reset(Creer<TFileStream>(AFichier, fmOpenRead | fmShareDenyWrite));
  } catch (const std::exception& e) {
    FStream.reset();
    AErreur = e.what();
    ouvert = false;
  }
  // Compared with the file the table's view remembers (the format's last file).
  const std::string& precedent = FViewBase->FViewTable ? FViewBase->FViewTable->FNomFichier : FNomFichierSource;
  // The comparison has to come before the assignments below: `precedent` is a reference to a
  // string that they overwrite.
  if (AFichier != precedent) FParametresModifies = true;
  FNomFichierSource = AFichier;
  if (FViewBase->FViewTable) FViewBase->FViewTable->FNomFichier = AFichier;
  return ouvert;
}

// False is for settings that leave the preview as it is, such as closing after the import: the
// format is marked changed and nothing is read again.
void TModeleImportDonnees::Modifier(bool ARafraichir) {
  FParametresModifies = true;
  if (ARafraichir) Rafraichir(true);
}

// A nonzero code wins over the text. With code 0, the first character of AAutre is taken, so "|;"
// gives '|', and an empty AAutre leaves the current separator in place.
void TModeleImportDonnees::ChoisirSeparateur(char ACode, const std::string& AAutre) {
  if (!FViewSimul->GetViewSourceTxt()) return;
  if (ACode != 0)
    FViewSimul->GetViewSourceTxt()->FSeparateurChamps = ACode;
  else if (!AAutre.empty())
    FViewSimul->GetViewSourceTxt()->FSeparateurChamps = AAutre[0];
  Modifier(true);
}

// Unlike `ChoisirSeparateur`, an empty text clears the separator to '\0'.
void TModeleImportDonnees::SetAutre(const std::string& AAutre) {
  if (!FViewSimul->GetViewSourceTxt()) return;
  FViewSimul->GetViewSourceTxt()->FSeparateurChamps = AAutre.empty() ? '\0' : AAutre[0];
  Modifier(true);
}

// Without a text view the call is ignored, and the format is not marked changed.
void TModeleImportDonnees::SetLignesIgnorees(int32_t ANombre) {
  if (!FViewSimul->GetViewSourceTxt()) return;
  FViewSimul->GetViewSourceTxt()->FNePasImporterXPremieresLignes = ANombre;
  Modifier(true);
}

void TModeleImportDonnees::SetSauterLignes(bool ASauter) {
  if (!FViewSimul->GetViewSourceTxt()) return;
  FViewSimul->GetViewSourceTxt()->FAvecEntete = ASauter;
  Modifier(true);
}

// -1 stands for all the rows, and `ToutVisualiser` tests for that value; otherwise the preview
// stops at 10.
void TModeleImportDonnees::SetToutVisualiser(bool ATout) {
  FViewSimul->FViewSource->FNombreLignesASimuler = ATout ? -1 : 10;
  Modifier(true);
}

void TModeleImportDonnees::SetDureeEnSequence(bool AEnSequence) {
  FViewSimul->OptionsFormatZYV()->FDureeEnSequence = AEnSequence;
  Modifier(true);
}

void TModeleImportDonnees::SetFermerApresImport(bool AFermer) {
  FViewSimul->OptionsFormatZYV()->FFermerApresAction = AFermer;
  Modifier(false);
}

// Only the first character counts, and an empty text stores '\0'. The preview is not rebuilt.
void TModeleImportDonnees::SetSeparateurListe(const std::string& ASeparateur) {
  FViewSimul->OptionsFormatZYV()->FSeparateurListe = ASeparateur.empty() ? '\0' : ASeparateur[0];
  Modifier(false);
}

char TModeleImportDonnees::Separateur() const {
  // An SQL or LDAP source has no separator, nor lines to skip.
  const TViewSourceImportTxt* vue = FViewSimul->GetViewSourceTxt();
  return vue ? vue->FSeparateurChamps : '\0';
}

// Turns the number of skipped lines into a zero-based position: 1 to 5 give 0 to 4, so 3 gives 2.
// A number outside that range, such as 0 or 7, falls back to position 1, and a source without a
// text view gives 0.
int32_t TModeleImportDonnees::ElementLignesIgnorees() const {
  const TViewSourceImportTxt* vue = FViewSimul->GetViewSourceTxt();
  const int32_t nombre = vue ? vue->FNePasImporterXPremieresLignes : 1;
  return nombre >= 1 && nombre <= 5 ? nombre - 1 : 1;
}

bool TModeleImportDonnees::SauterLignes() const {
  const TViewSourceImportTxt* vue = FViewSimul->GetViewSourceTxt();
  return vue && vue->FAvecEntete;
}
bool TModeleImportDonnees::ToutVisualiser() const { return FViewSimul->FViewSource->FNombreLignesASimuler == -1; }
bool TModeleImportDonnees::FermerApresImport() const { return FViewSimul->OptionsFormatZYV()->FFermerApresAction; }
bool TModeleImportDonnees::DureeEnSequence() const { return FViewSimul->OptionsFormatZYV()->FDureeEnSequence; }
char TModeleImportDonnees::SeparateurListe() const { return FViewSimul->OptionsFormatZYV()->FSeparateurListe; }

// Depends on the active table's options, so the answer can change with each table selected.
bool TModeleImportDonnees::SeparateurListeVisible() const {
  return FViewBase->GetOptionsActivesTableCourante().Contient(toiAvecListe);
}

bool TModeleImportDonnees::DureeEnSequenceVisible() const {
  return FViewBase->GetOptionsActivesTableCourante().Contient(toiDureeEnSequence);
}

// The file name without its folder or last extension: "dir/abc.x" gives "abc".
std::string TModeleImportDonnees::NomFormat() const {
  return std::filesystem::path(FNomFichierFormatImport).stem().string();
}

// Returns the final report, or an empty string when there is no table, no source, or a table that
// makes no report. An exception during the run is passed on after the cleanup.
std::string TModeleImportDonnees::Importer(IPtr<IProgression> AProgression) {
  TImport* table = TableCourante();
  if (!table) return {};
  if (FStream) FViewSimul->SetFichier(FStream.get(), std::filesystem::path(FNomFichierSource).filename().string());
  table->PreparerImport(FViewSimul->FOptionsFormat.get());
  UniqueObjet<TSourceImport> source;
  UniqueObjet<TCorrespondanceImport> correspondance;
  std::string rapport;
  // The preview's source stays the view's once the import's own is freed.
  TSourceImport* const apercu = FViewSimul->FViewSource->FSource;
  try {
    if (SourceBase()) {
      // Every row of the columns the preview keeps.
      const std::vector<std::string> colonnes = ColonnesApercu();
      // An SQL or LDAP import needs a live preview source: without one, `source` stays null and
      // nothing is imported.
      if (FSourceApercu) source = CreerSourceBase(false, &colonnes);
    } else {
      source.reset(FViewSimul->InitSourceImport(false));
    }
    if (source) {
      // `InitialiserCorrespondance` hands back a new mapping through this pointer, and
      // `correspondance` then owns it.
      TCorrespondanceImport* fraiche = nullptr;
      source->InitialiserCorrespondance(fraiche);
      // A source without a line gives no correspondence: an empty one, nothing mapped.
      correspondance.reset(fraiche ? fraiche : Creer<TCorrespondanceImport>(true));
      if (const TCorrespondanceImport* cadre = Correspondance())
        for (int32_t i = 0; i < correspondance->NbChampsSources(); ++i) {
          const std::string nom = correspondance->GetChampSource(i);
          // Associations are carried over by column name, not by position, so the two sources need
          // not list their columns in the same order. A column without a field in the frame
          // receives none here.
          if (TChampImport* champ = cadre->GetAssocie(nom)) correspondance->Associer(nom, champ);
        }
      source->FProgression = AProgression;
      table->LancerImport(source.get(), correspondance.get(), nullptr);
      if (table->InheritsFrom(TImportAvecRapport::ClasseStatique()))
        rapport = static_cast<TImportAvecRapport*>(table)->RecupererRapportFinal();
    }
  } catch (...) {
    // The view gets the preview's source back before the import's own is freed, so it is not left
    // pointing at a destroyed object. The lists are refreshed on failure too, as rows may have
    // been imported before the exception.
    FViewSimul->FViewSource->FSource = apercu;
    correspondance.reset();
    source.reset();
    ActualiserListesAffichageCourant();
    throw;
  }
  FViewSimul->FViewSource->FSource = apercu;
  correspondance.reset();
  source.reset();
  ActualiserListesAffichageCourant();
  return rapport;
}

// The saved mapping is read back after writing, so that the next refresh starts from what was just
// stored and not from the mapping loaded earlier. The session then remembers the file for
// `ChoisirTableSelonMode`.
void TModeleImportDonnees::EnregistrerFormat(const std::string& AFichier) {
  FSauvegardeProps->EcrireLesParametresDImport(AFichier, FViewBase.get(), FViewSimul.get(), Correspondance());
  FParametresModifies = false;
  FSauvegardeProps->LireLaCorrespondance(FViewBase.get(), FCorrespSauvee.get());
  FNomFichierFormatImport = AFichier;
  EcrireValeurSession(ValeurSessionFormatImport, AFichier);
}

// Replaces the current settings and saved mapping with the file's, then calls `Rafraichir`
// directly, because `Modifier` would mark the freshly opened format as changed.
void TModeleImportDonnees::OuvrirFormat(const std::string& AFichier) {
  FSauvegardeProps->LireLesParametresDImport(AFichier, FViewBase.get(), FViewSimul.get(), FCorrespSauvee.get(), false);
  FNomFichierFormatImport = AFichier;
  EcrireValeurSession(ValeurSessionFormatImport, AFichier);
  FParametresModifies = false;
  Rafraichir(true);
}

}  // namespace nv
