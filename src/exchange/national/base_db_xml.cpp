// The XML exchange base: the import frame, the files and tables it opens, the trace and the wait window.
#include "exchange/national/base_db_xml.h"

#include <sys/stat.h>

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "app/application_commune.h"
#include "core/extensions.h"
#include "core/formatter.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"
#include "exchange/objectdb/referentiel.h"
#include "exchange/objectdb/transitoires.h"

namespace nv {

namespace {

// The two closing lines of an import, used by Importer alone. The French text is the default, and
// the string is loaded at the moment it is shown.
const TChaineRessource& GTraitementOK =
    DeclarerChaineRessource("BaseDbXML", "ImportExportTraitementOK", "Le traitement s'est terminé correctement.");
const TChaineRessource& GTraitementEnEchec =
    DeclarerChaineRessource("BaseDbXML", "ImportExportTraitementEnEchec", "Le traitement a échoué.");

constexpr double SecondesParJour = 86400.0;
// 1970-01-01 as a TDateTime.
constexpr double JourUnix = 25569.0;

// Collects the tables of a walk, in its order.
class TCollecteTables : public TCustomTraiterInstance {
  // Lets Traiter take the list of tables first and process them once the walk is over, instead of
  // working inside the walk.
  NV_CLASSE(TCollecteTables, TCustomTraiterInstance)
 public:
  // Borrowed pointers: the base keeps the tables.
  std::vector<TTableDbXML*> FTables;
  bool TraiterInstance(TObject* AInstance) override {
    // varies: every table of an exchange base is a TTableDbXML, other tables are passed over.
    if (auto* table = ConversionDynamique<TTableDbXML>(AInstance)) FTables.push_back(table);
    return false;
  }
};

// Works byte by byte, so a letter coded on several bytes is not folded as a letter. The lambda
// takes an unsigned char because std::tolower has undefined behaviour on a negative char.
std::string Minuscules(std::string ATexte) {
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ATexte;
}

}  // namespace

// Seconds since 1970 are turned into days and added to JourUnix: noon on 1970-01-01, 43200
// seconds, gives 25569.5. The result is in UTC, and 0 when the file cannot be examined.
TDateTime DateCreationFichier(const std::string& AChemin) {
  struct statx infos {};
  if (statx(AT_FDCWD, AChemin.c_str(), 0, STATX_BTIME | STATX_MTIME, &infos) != 0) return 0;
  // Not every file system records a creation time. The mask tells whether the kernel filled it in;
  // otherwise the modification time stands in.
  const statx_timestamp& t = (infos.stx_mask & STATX_BTIME) ? infos.stx_btime : infos.stx_mtime;
  return JourUnix + (static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9) / SecondesParJour;
}

// --- the wait window ---------------------------------------------------------------------------------

IPtr<IEcranPatienceImport> CreerEcranPatienceImport() {
  // Three things can be missing: the extension, its factory interface, or the window the factory
  // returns. Each one leads to the displayless version below, so callers need no null test.
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IFabriqueEcranPatienceImport::IID);
  if (IPtr<IFabriqueEcranPatienceImport> fabrique =
          extension ? Supports<IFabriqueEcranPatienceImport>(extension.get()) : IPtr<IFabriqueEcranPatienceImport>())
    if (IPtr<IEcranPatienceImport> ecran = fabrique->CreerEcranPatience()) return ecran;
  return IPtr<IEcranPatienceImport>(Creer<TEcranPatienceSansAffichage>());
}

std::string TitreDlgPatience(const std::string& AEchange) {
  return FormaterMessage(TexteTraduitOuDefaut(CleTitreDlgPatience, DefautTitreDlgPatience), {AEchange});
}

// FJournal keeps the line exactly as received, while the event log gets it without its line ends,
// such as the "\r\n" that AddTrace appends. A blank line is therefore kept in FJournal but not
// logged.
void TEcranPatienceSansAffichage::Tracer(const std::string& ALigne) {
  FJournal += ALigne;
  std::string ligne = ALigne;
  while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
  if (ligne.empty()) return;
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement("Application", PrioriteInformations, ligne, std::string(), 1);
}

void TEcranPatienceSansAffichage::AfficherMessage(const std::string& AMessage) {
  FMessages.push_back(AMessage);
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement("Application", PrioriteInformations, AMessage, std::string(), 1);
}

// --- files, tables, articles --------------------------------------------------------------------------

std::string TFichierXML::CheminAMemoriser() { return std::filesystem::path(FChemin).parent_path().string(); }

void TArticleDbXML::DeclarerIndexParDefaut(TTable& ATable) {
  ATable.AjouterIndexDeNumero(IndexNumeroArticleTableXi(), "NumeroArticleTableXi", {{0, dtTriCroissant, 0}},
                              ruiSansRegle);
}

TTableDbXML* TArticleDbXML::GetTableDeTypeArticle(TypeClasseArticleDbXML AArticle) {
  // An article without a base finds no table. Otherwise the search goes through the base, which
  // remembers the tables already found.
  return FBaseDbXML ? FBaseDbXML->TrouverTableDeTypeArticle(AArticle) : nullptr;
}

// The status carries TS_TRACEDEBUG and not TS_TRACEUSER, unlike the missing-file error of
// ChargerFichiers.
IPtr<IErreurStatut> TArticleDbXML::CreateWarningTransfertGEP() {
  return IPtr<IErreurStatut>(
      ::nv::Creer<TErreurStatut>(FormaterMessage(MsgWarningTransfertGEP, {ClassName(), TraceDebug()}),
                                 TypeErreurStatuts{TS_WARNING, TS_TRACEDEBUG}));
}

TPrototypeArticleDbXML::TPrototypeArticleDbXML(TypeClasseArticleDbXML AClasse)
    // exact: every article class of an exchange base descends from TArticleDbXML.
    : FArticle(static_cast<TArticleDbXML*>(TArticle::CreerTransitoire(AClasse, nullptr, AucunArticle))) {}

// The transient article belongs to this object and is given back through LibererTransitoire, not
// delete. Pointers to it must not outlive the prototype.
TPrototypeArticleDbXML::~TPrototypeArticleDbXML() { FArticle->LibererTransitoire(); }

// --- the base -----------------------------------------------------------------------------------------

TBaseDbXML::TBaseDbXML() : TBase("TBaseDbXML", true), FTraceur(Creer<TCustomTraceur>()) {}

TBaseDbXML::~TBaseDbXML() {
  LibererCopiesDeRecherche();
  FEcranPatience = nullptr;
  FListeDesFichiers.clear();
}

// Created on first use and then kept by the base, so repeated calls give the same window. The
// pointer returned is borrowed.
IEcranPatienceImport* TBaseDbXML::GetEcranPatience() {
  if (!FEcranPatience) FEcranPatience = CreerEcranPatienceImport();
  return FEcranPatience.get();
}

void TBaseDbXML::AjouterFichier(std::vector<TypeClasseFichierXML>& AListDefinitionFichier,
                                TypeClasseFichierXML AFichierClasse) {
  AListDefinitionFichier.push_back(AFichierClasse);
}

void TBaseDbXML::AjouterTable(std::vector<TDefinitionTable>& AListDefinitionTables, TypeClasseTableDbXML ATableClasse,
                              TypeClasseArticleDbXML AArticleClasse) {
  AListDefinitionTables.push_back({ATableClasse, AArticleClasse});
  // Called with the entry already stored in the list. The reference holds only until the next
  // push_back, so it must not be kept.
  RedefinirTable(AListDefinitionTables.back());
}

IPtr<IErreurStatut> TBaseDbXML::OuvrirFichiers() {
  std::vector<TypeClasseFichierXML> classes;
  // The order of declaration is the order in which ChargerFichiers reads the files. A class
  // without a factory is skipped.
  DeclarerLesFichiers(classes);
  for (const auto& classe : classes)
    if (classe.Fabrique) FListeDesFichiers.emplace_back(classe.Fabrique());
  return nullptr;
}

IPtr<IErreurStatut> TBaseDbXML::FermerFichiers() {
  FListeDesFichiers.clear();
  return nullptr;
}

IPtr<IErreurStatut> TBaseDbXML::OuvrirTables() {
  // These caches hold plain pointers to tables found earlier, so they are emptied before new
  // tables are opened.
  FTablesParClasse.clear();
  FDerniereClasse = nullptr;
  FDerniereTable = nullptr;
  std::vector<TDefinitionTable> definitions;
  DeclarerLesTables(definitions);
  // A definition lacking either of its two classes opens nothing. The result of the call is not
  // kept here; tables are found again through ChercherTable.
  for (const auto& definition : definitions)
    if (definition.FClasseTable && definition.FClasseArticle) definition.FClasseTable(definition.FClasseArticle, this);
  return nullptr;
}

// Searches in three stages, cheapest first: the last class asked for, the map, then ChercherTable.
// Repeated requests for one class, as when reading many records in a row, stop at the first.
TTableDbXML* TBaseDbXML::TrouverTableDeTypeArticle(TypeClasseArticleDbXML AArticleType) {
  if (!AArticleType) return nullptr;
  if (AArticleType == FDerniereClasse) return FDerniereTable;
  const auto it = FTablesParClasse.find(AArticleType);
  TTableDbXML* table = it != FTablesParClasse.end() ? it->second : nullptr;
  if (!table) {
    // varies: an exchange base's tables are TTableDbXML, a table another code made here is not.
    table = ConversionDynamique<TTableDbXML>(ChercherTable(AArticleType));
    // A failure is not remembered, so a table opened later is still found.
    if (!table) return nullptr;
    FTablesParClasse[AArticleType] = table;
  }
  FDerniereClasse = AArticleType;
  FDerniereTable = table;
  return table;
}

// One copy per class, created at the first request and shared by all later ones: a caller may find
// in it the values left by the previous use. It lives until LibererCopiesDeRecherche, which
// ChargerFichiers calls after reading.
TArticleDbXML* TBaseDbXML::CopieDeRecherche(TypeClasseArticleDbXML AClasse) {
  TArticleDbXML*& copie = FCopiesDeRecherche[AClasse];
  // exact: every article class of an exchange base descends from TArticleDbXML.
  if (!copie) copie = static_cast<TArticleDbXML*>(TArticle::CreerTransitoire(AClasse, nullptr, AucunArticle));
  return copie;
}

void TBaseDbXML::LibererCopiesDeRecherche() {
  for (auto& [classe, copie] : FCopiesDeRecherche) copie->LibererTransitoire();
  FCopiesDeRecherche.clear();
}

// Compares without regard to case and returns the first file that matches. The pointer holds until
// FermerFichiers.
TFichierXML* TBaseDbXML::TrouverFichierDeNoeudRacine(const std::string& ANoeudRacine) {
  const std::string cherche = Minuscules(ANoeudRacine);
  for (auto& fichier : FListeDesFichiers)
    if (Minuscules(fichier->FNoeudRacine) == cherche) return fichier.get();
  return nullptr;
}

// When FListTableALire is set it decides alone and FListTableAFiltrer is ignored. Set but empty,
// it filters out every table.
bool TBaseDbXML::EstUneTableAFiltrer(const TClasse* AClassArticle) {
  auto contient = [AClassArticle](const std::vector<const TClasse*>& AListe) {
    return std::find(AListe.begin(), AListe.end(), AClassArticle) != AListe.end();
  };
  if (FListTableALire) return !contient(*FListTableALire);
  return contient(FListTableAFiltrer);
}

void TBaseDbXML::PatienceStepIt() {
  IEcranPatienceImport* ecran = GetEcranPatience();
  ecran->SetNumeroOperation(ecran->NumeroOperation() + 1);
}

// Nothing is traced when FAvecTrace is off. Otherwise the tracer gets each line, while the window
// gets only user messages that differ from the last one shown: A, A, B, A appears there as A, B,
// A.
void TBaseDbXML::AddTrace(TypeStatutTrace ATypeStatut, const std::string& AMessage, bool AMessageUtilisateur, int32_t) {
  if (!FAvecTrace) return;
  std::string ligne = ATypeStatut == ST_WARNING ? PrefixeTraceWarning
                      : ATypeStatut == ST_ERROR ? PrefixeTraceErreur
                                                : "";
  ligne += AMessage;
  if (!FTraceur) FTraceur.reset(Creer<TCustomTraceur>());
  FTraceur->TracerChaine(ligne);
  // The comparison uses the text without its prefix, so a warning and then an error with the same
  // words show only once in the window.
  if (!AMessageUtilisateur || AMessage == FStrMessageLastTrace) return;
  FStrMessageLastTrace = AMessage;
  GetEcranPatience()->Tracer(ligne + "\r\n");
  TraiterMessagesEnSauvantCourants();
}

void TBaseDbXML::AddTrace(const IPtr<IErreurStatut>& AErreur) {
  if (!AErreur || !AErreur->GetEstTrace()) return;
  // Error is tested before warning, so a status carrying both is traced as an error.
  const TypeStatutTrace type = AErreur->GetEstErreur() ? ST_ERROR : AErreur->GetEstWarning() ? ST_WARNING : ST_OK;
  AddTrace(type, AErreur->GetMessage(), AErreur->GetEstTraceUser());
}

void TBaseDbXML::AddTraceBlank() { AddTrace(ST_OK, std::string(), true); }

IPtr<IErreurStatut> TBaseDbXML::Traiter() {
  IPtr<IErreurStatut> erreur = PreTraitement();
  // Any status returned here stops the processing, a warning included; the tolerance for warnings
  // below applies to the tables only.
  if (erreur) return erreur;
  UniqueObjet<TCollecteTables> collecte(Creer<TCollecteTables>());
  ParcourirTables(collecte.get());
  for (TTableDbXML* table : collecte->FTables) {
    if (EstUneTableAFiltrer(table->ClasseArticle())) continue;
    erreur = table->PreTraitement(this);
    // Traiter runs for a table only when its PreTraitement returned no status at all.
    if (!erreur) erreur = table->Traiter(this);
    if (!erreur) continue;
    // An error or a cancellation ends the whole run, and PostTraitement is not called. Other
    // statuses are traced and the next table is taken.
    if (erreur->GetEstErreur() || erreur->GetEstAnnulation()) return erreur;
    AddTrace(erreur);
    erreur = nullptr;
  }
  return PostTraitement();
}

// AAnnulation stays true until the user has confirmed the choice of files, so leaving the dialog
// reports a cancellation with no error.
IPtr<IErreurStatut> TBaseDbXML::ChargerFichiers(bool& AAnnulation) {
  AAnnulation = true;
  IPtr<IErreurStatut> resultat;
  std::string dossier = LireCheminMemorise();
  if (!ChoisirLesFichiers(FListeDesFichiers, dossier)) {
    ApresChargementFichiers();
    return resultat;
  }
  // One reader serves all the files, which is why its associations are emptied and set again
  // before each one.
  UniqueObjet<TDbXMLReader> lecteur(Creer<TDbXMLReader>(this, nullptr, nullptr, nullptr));
  AAnnulation = false;
  IEcranPatienceImport* ecran = GetEcranPatience();
  ecran->Afficher();
  bool fichierManquant = false;
  for (auto& fichier : FListeDesFichiers) {
    // Any status left by the previous file, whatever its severity, stops the reading.
    if (resultat) break;
    if (!fichier->FAImporter) continue;
    std::error_code erreur;
    // The overload taking an error code does not throw: an unreachable path or a folder simply
    // counts as a missing file.
    if (!std::filesystem::is_regular_file(fichier->FChemin, erreur)) {
      // Shown in the trace too, so that a traced import names the file it missed.
      resultat = Creer<TErreurStatut>(FormaterMessage(MsgFichierXMLInexistant, {fichier->FChemin}),
                                      TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
      fichierManquant = true;
      break;
    }
    ecran->SetTexte(std::filesystem::path(fichier->FChemin).filename().string());
    // Overwritten for each file read, so the folder remembered at the end is that of the last one.
    dossier = fichier->CheminAMemoriser();
    lecteur->ViderAssociations();
    fichier->InitialisationAssociationCleBase1erNiveau(*lecteur);
    lecteur->InitialisationNoeudRacine();
    AddTrace(ST_OK, FormaterMessage(MsgImportationFichier, {fichier->FChemin}), true);
    resultat = lecteur->Lire(fichier->FChemin, fichier->FSchema);
  }
  ecran->SetTexte(MsgImportTermine);
  lecteur.reset();
  LibererCopiesDeRecherche();
  // With a missing file the remembered folder is left as it was.
  if (!fichierManquant) {
    EcrireCheminMemorise(dossier);
    ApresChargementFichiers();
  }
  return resultat;
}

// Runs the import in order: choice of data, opening, loading, creation of the new base,
// processing, construction. Each step runs only if those before it left no error. Problems are
// reported to the user here, so the value returned is null even after a failure.
IPtr<IErreurStatut> TBaseDbXML::Importer(bool& AAnnulation) {
  AAnnulation = false;
  if (!ChoisirDonneesUtilisateur()) return nullptr;
  IPtr<IErreurStatut> erreur = OuvrirFichiers();
  if (!erreur) erreur = OuvrirTables();
  // Captures erreur and AAnnulation by reference, so it reports their values at the time of the
  // call and not those at this point.
  auto rapporter = [this, &erreur, &AAnnulation]() {
    FermerFichiers();
    IEcranPatienceImport* ecran = GetEcranPatience();
    if (erreur) {
      AddTrace(erreur);
      // With the trace on, the failure is shown as trace lines. With it off, AddTrace does
      // nothing, so a message is shown instead, once the window is hidden. A success without trace
      // gives no message.
      if (FAvecTrace) {
        AddTraceBlank();
        AddTrace(ST_ERROR, ChargerChaineRessource(GTraitementEnEchec), true);
      } else {
        if (ecran->EstVisible()) ecran->Masquer();
        ecran->AfficherMessage(erreur->GetMessage() + "\r\n" + ChargerChaineRessource(GTraitementEnEchec));
      }
    } else {
      AddTraceBlank();
      AddTrace(ST_OK, ChargerChaineRessource(GTraitementOK), true);
    }
    if (FAvecTrace && !AAnnulation) {
      ecran->Afficher();
      ecran->TerminerTraitement();
      ecran->Masquer();
    }
    if (ecran->EstVisible()) ecran->Masquer();
  };
  try {
    if (!erreur) {
      // The base is in the loading state only while the files are read; it is valid again before
      // Traiter works on its tables.
      SetEtat(EI_EnChargement);
      erreur = ChargerFichiers(AAnnulation);
      SetEtat(EI_Valide);
      if (!AAnnulation && !erreur) {
        IEcranPatienceImport* ecran = GetEcranPatience();
        if (ecran->EstVisible()) ecran->Masquer();
        if (CreerLaNouvelleBase()) {
          erreur = Traiter();
          if (!erreur) erreur = ConstruireBase();
        } else {
          AAnnulation = true;
        }
      }
    }
  } catch (...) {
    // Files are closed and the window hidden before the exception goes on to the caller.
    rapporter();
    throw;
  }
  rapporter();
  return nullptr;
}

// A warning is traced and then cleared, so it does not count as a failure of the transfer. If its
// status is not one shown to the user, FSignaleWarningToUser records that there was one. The
// result is true only for an error, which stays in FErreur.
bool TTransfertArticle::TraiterInstance(TObject* AInstance) {
  FErreur = FTransferer(AInstance);
  if (FErreur && FErreur->GetEstWarning()) {
    FTracer(FErreur);
    if (!FErreur->GetEstTraceUser()) FSignaleWarningToUser = true;
    FErreur = nullptr;
  }
  return FErreur && FErreur->GetEstErreur();
}

}  // namespace nv
