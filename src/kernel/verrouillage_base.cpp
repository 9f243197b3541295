// Handlers of the outcome of locking a base's files, the recovery offer and the headless dialogs.
#include "kernel/verrouillage_base.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/chaines.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/formatter.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "kernel/formatters_net.h"
#include "kernel/net_base.h"
#include "kernel/net_fichier.h"
#include "kernel/progression.h"

namespace nv {

namespace {

void Journaliser(const std::string& ADescription, const std::string& ADetail) {
  try {
    // Nothing is written when no journals are available; the caller is not told, since reporting
    // is optional here.
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement("Base", PrioriteInformations, ADescription, ADetail, 1);
  } catch (...) {
    // Journalling never stops the operation that reports.
  }
}

// "dd/mm/yyyy hh:mm:ss", the system's default date-time text.
std::string DateHeureEnTexte(TDateTime ADate) {
  const double fraction = ADate - static_cast<double>(JourEntier(ADate));
  // Rounds to the nearest second: a fraction of 0.75 gives 64800, written 18:00:00. The modulo
  // keeps the hour under 24 when the rounding reaches 86400.
  const int secondes = static_cast<int>(fraction * 86400.0 + 0.5) % 86400;
  char heure[16];
  std::snprintf(heure, sizeof heure, " %02d:%02d:%02d", secondes / 3600, secondes / 60 % 60, secondes % 60);
  return DateEnChaineCourte(ADate) + heure;
}

// Wraps the text in an error result so that whoever catches the exception can read the reason.
// Being noreturn, it can end a function that is itself declared noreturn, as
// VerifierDroitsEcriture does.
[[noreturn]] void LeverVerrouillage(const std::string& AMessage) {
  throw EExceptionVerrouillageFichier(IPtr<IResultat>(NouvelleErreur(AMessage)));
}

}  // namespace

// --- headless dialogs -------------------------------------------------------------------------------------

bool TDialoguesOperateurSansFenetre::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IDialoguesOperateur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

bool TDialoguesOperateurSansFenetre::ProposerRecuperation(const std::string& ANomBase, TDateTime ADateBase,
                                                          const std::string& ANomRecuperation,
                                                          TDateTime ADateRecuperation) {
  // The two dates go into the detail so that a reader of the journal can see afterwards which copy
  // was newer and by how much.
  Journaliser("Il existe un fichier de récupération plus récent : réponse Non (sans fenêtre)",
              ANomBase + " (" + DateHeureEnTexte(ADateBase) + ") ; " + ANomRecuperation + " (" +
                  DateHeureEnTexte(ADateRecuperation) + ")");
  // False makes the handler's ProposerRecuperation leave the base name alone, so the opening goes
  // on with the base itself.
  return false;
}

void TDialoguesOperateurSansFenetre::AfficherInformation(const std::string& AMessage) {
  Journaliser(AMessage, std::string());
}

namespace {

// The dialogs registered in the extension registry; nil when none are.
IPtr<IDialoguesOperateur> DialoguesEnregistres() {
  // The registry hands back a plain IInterface, which has to be queried for the dialogs' own
  // interface before use.
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IDialoguesOperateur::IID);
  return extension ? Supports<IDialoguesOperateur>(extension.get()) : IPtr<IDialoguesOperateur>();
}

}  // namespace

// The callers below use the result without testing it, hence the fallback object. With nothing
// registered each call creates another one, so no state can be kept in it between calls.
IPtr<IDialoguesOperateur> GetDialoguesOperateur() {
  if (IPtr<IDialoguesOperateur> dialogues = DialoguesEnregistres()) return dialogues;
  return IPtr<IDialoguesOperateur>(Creer<TDialoguesOperateurSansFenetre>());
}

IPtr<IDialoguesOperateur> DefinirDialoguesOperateur(IDialoguesOperateur* ADialogues) {
  // Read before the removal below, which would otherwise lose the answer. A caller can pass the
  // returned pointer back later to restore the earlier dialogs.
  IPtr<IDialoguesOperateur> precedents = DialoguesEnregistres();
  IPtr<IDialoguesOperateur> nouveaux(ADialogues);  // alive until registered, even when counted from 0
  // The old registration goes first in both cases; with a nil argument this removal is the whole
  // effect, and GetDialoguesOperateur falls back to the headless dialogs.
  TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesOperateur::IID);
  if (nouveaux) TSingletonDictionnaireExtensions::AjouterExtension(IDialoguesOperateur::IID, nouveaux.get());
  return precedents;
}

IPtr<ITachesAutoZYV> GetExtensionTachesAutoZYV() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(ITachesAutoZYV::IID);
  if (!extension) return {};
  return Supports<ITachesAutoZYV>(extension.get());
}

bool FichierEnLectureSeule(const std::string& ANomFichier) {
  struct stat etat {};
  // A file that is missing or cannot be examined counts as not read-only, so callers that need the
  // difference must test existence themselves.
  if (::stat(ANomFichier.c_str(), &etat) != 0) return false;
  // One write bit for owner, group or others is enough to answer false: mode 0444 gives true, 0644
  // gives false. Only the mode bits are looked at, not the rights of the running process.
  return (etat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// --- the common handler -----------------------------------------------------------------------------------

bool TGestionnaireResultatVerrouillageFichier::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IGestionResultatVerrouillageFichier>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TGestionnaireResultatVerrouillageFichier::VerifierDroitsEcriture(const std::string& ANomFichier,
                                                                      bool AAfficherMessage) {
  std::string message;
  // Existence is tested first because FichierEnLectureSeule also answers false for a missing file,
  // which would then be reported as locked. An existing file with mode 0444 gets the read-only
  // text, one with 0644 the locked text, and a missing one the text about rights.
  if (TFile::Exists(ANomFichier)) {
    message = FichierEnLectureSeule(ANomFichier)
                  ? FormaterMessage(TexteTraduit("WinFichierLectureSeule_S"), {ANomFichier})
                  : FormaterMessage(TexteTraduit("WinFichierVerrouille_S"), {ANomFichier});
  } else {
    message = FormaterMessage(MsgDroitsEcritureFichier, {ANomFichier});
  }
  // Must come before the raise, since nothing after it runs.
  if (AAfficherMessage) GetDialoguesOperateur()->AfficherInformation(message);
  LeverVerrouillage(message);
}

void TGestionnaireResultatVerrouillageFichier::GestionReussiteVerrouillage(TNetBase* ANetBase,
                                                                           TypeModeOuvertureFichier AModeOuverture) {
  // Only the base of rank 0 opened for writing can lead to an offer; a nil base is accepted and
  // ignored.
  if (!ANetBase || AModeOuverture == GOF_LectureSeule || ANetBase->GetRangBase() != 0) return;
  // Any one of these states is enough to skip the offer.
  for (TypeEtatBase etat :
       {ebEnCreation, ebCopiePourEnregistrerSous, ebEcritureDansFichierBase, ebBaseChargee, ebEnEnregistrerSous})
    if (ANetBase->EstDansEtat(etat)) return;
  // A local copy, because ProposerRecuperation overwrites its argument: after a yes it holds the
  // recovery file's name, which the exception carries to the code that reopens.
  std::string nom = ANetBase->GetNomBase();
  if (ProposerRecuperation(nom)) throw EExceptionAbandonPourRecuperationBackup(nom, IPtr<IErreur>());
}

bool TGestionnaireResultatVerrouillageFichier::FichierRecuperationPlusRecent(const std::string& ANomBase,
                                                                             TDateTime& ADateBase,
                                                                             std::string& ANomRecuperation,
                                                                             TDateTime& ADateRecuperation) {
  // The outputs are reset first, but a false answer can still leave some of them filled, for
  // instance the recovery name when that file does not exist. They are meaningful only when the
  // answer is true.
  ANomRecuperation.clear();
  ADateBase = 0;
  ADateRecuperation = 0;
  try {
    IPtr<ITachesAutoZYV> taches = GetExtensionTachesAutoZYV();
    if (!taches || !taches->GetTachePlanifieeBackup()) return false;
    std::filesystem::path chemin(ANomBase);
    // The comparison ignores ASCII case, so ".ZYV" passes. A ".~zyv" file does not, so opening a
    // recovery copy never leads to a second offer.
    if (MinusculesAscii(chemin.extension().string()) != ExtensionBase || !TFile::Exists(ANomBase)) return false;
    // Only the extension changes, so the copy is looked for in the same folder: "compta.zyv" gives
    // "compta.~zyv".
    ANomRecuperation = chemin.replace_extension(ExtensionRecuperation).string();
    if (!TFile::Exists(ANomRecuperation)) return false;
    ADateBase = TFile::LastWriteTime(ANomBase);
    ADateRecuperation = TFile::LastWriteTime(ANomRecuperation);
    // Strictly newer: equal times give no offer, and neither does a base whose time is not above
    // zero.
    return ADateBase > 0 && ADateBase < ADateRecuperation;
  } catch (...) {
    // Any failure while looking for a copy counts as having none, so it cannot stop the opening of
    // a base that is already locked.
    return false;
  }
}

bool TGestionnaireResultatVerrouillageFichier::ProposerRecuperation(std::string& ANomBase) {
  TDateTime dateBase = 0;
  TDateTime dateRecuperation = 0;
  std::string nomRecuperation;
  if (!FichierRecuperationPlusRecent(ANomBase, dateBase, nomRecuperation, dateRecuperation)) return false;
  if (!GetDialoguesOperateur()->ProposerRecuperation(ANomBase, dateBase, nomRecuperation, dateRecuperation))
    return false;
  // Assigned only after a yes; on both false paths the caller's name is unchanged.
  ANomBase = nomRecuperation;
  return true;
}

// --- the server's handler ---------------------------------------------------------------------------------

void TGestionnaireResultatVerrouillageFichierServeur::GestionEchecVerrouillage(
    TNetBase* ANetBase, TypeModeOuvertureFichier AModeOuverture, TypeModeOuvertureFichier AProchainMode,
    const TListeNetFichiers& AListeFichierEnEchec) {
  // Stays empty when no failing file is given; otherwise only the first one is named in the
  // messages.
  std::string nom;
  if (!AListeFichierEnEchec.empty() && AListeFichierEnEchec.front())
    nom = AListeFichierEnEchec.front()->GetNomFichier();
  const bool enCreation = ANetBase && ANetBase->EstDansEtat(ebEnCreation);
  const bool copieEnregistrerSous = ANetBase && ANetBase->EstDansEtat(ebCopiePourEnregistrerSous);
  // This call does not return, so the code below runs only outside these two states. The message
  // is shown to the operator for the save-as copy alone, not for a plain creation.
  if (enCreation || copieEnregistrerSous) VerifierDroitsEcriture(nom, copieEnregistrerSous);
  if (AProchainMode == GOF_Aucun &&
      (AModeOuverture == GOF_LectureEcritureExclusive || AModeOuverture == GOF_LectureSeule)) {
    // Missing write permission explains a failed exclusive opening but not a failed read-only one,
    // which therefore gets the "in use" text.
    const bool lectureSeule = AModeOuverture == GOF_LectureEcritureExclusive && FichierEnLectureSeule(nom);
    LeverVerrouillage(TexteTraduit("WinFichier/LaBase") + " " + nom + " " +
                      TexteTraduit(lectureSeule ? "WinFichier/LectureSeuleOuvertureImpossible"
                                                : "WinFichier/UtilisationOuvertureImpossible"));
  }
  // The remaining cases, including those where another strategy was to follow, raise without a
  // message: this handler never returns normally.
  throw EExceptionVerrouillageFichier(IPtr<IResultat>());
}

// --- helpers shared by the loading and the saving ---------------------------------------------------------

namespace OutilsNetBase {

void Valeur(IProgression* AProgression, uint32_t AValeur) {
  if (AProgression) AProgression->SetValeur(AValeur);
}

void Progresser(IProgression* AProgression, uint32_t AVariation) {
  if (AProgression) AProgression->Progresser(AVariation);
}

void Masquer(IProgression* AProgression) {
  if (AProgression) AProgression->Masquer();
}

void Titre(IProgression* AProgression, const std::string& ATitre, bool AAfficher) {
  if (!AProgression) return;
  AProgression->SetChangeTitre(ATitre);
  if (AAfficher) AProgression->Afficher();
}

void Preparer(IProgression* AProgression, const std::string& ATitre, int32_t AMaximum) {
  if (!AProgression) return;
  AProgression->SetChangeTitre(ATitre);
  AProgression->SetValeur(0);
  // A negative maximum becomes 0; cast directly, -1 would turn into 4294967295.
  AProgression->SetValeurMax(static_cast<uint32_t>(std::max(AMaximum, 0)));
  AProgression->Afficher();
}

TArrayOfString* NouvelleListe(const std::vector<std::string>& ANoms) {
  auto* liste = new TArrayOfString(false);
  for (const std::string& nom : ANoms) liste->AjouterElement(nom);
  return liste;
}

void AjouterBaseRecente(const std::string& ANomBase) {
  try {
    // The nv:: prefix is required: without it the name would resolve to this very function, which
    // would call itself endlessly.
    if (RegistreApplication()) nv::AjouterBaseRecente(ANomBase);
  } catch (...) {
    // The recent bases are a convenience: a settings file that cannot be written changes nothing.
  }
}

int32_t InfosVersionFichierParNom(TNetBase* ABase, const std::string& ANomFichier, const TNetFormatterClass*& AClasse,
                                  TypeVersion& AVersion, TypeProduitNorvane& AProduit) {
  // Cleared before the early returns so that the caller never keeps a stale class; the version and
  // product are left untouched on those paths.
  AClasse = nullptr;
  IListeNetFormatterClass* liste = ABase->ListeNetFormatterClass();
  // Tested before the list, so a missing file gives -3 even when the base has no list.
  if (!TFile::Exists(ANomFichier)) return -3;
  if (!liste) return -1;
  return liste->InfosVersionFichierParNom(ANomFichier, AClasse, AVersion, AProduit);
}

int32_t InfosVersionFichierOuvert(TNetBase* ABase, TNetFichier* AFichier, const TNetFormatterClass*& AClasse,
                                  TypeVersion& AVersion, TypeProduitNorvane& AProduit) {
  AClasse = nullptr;
  IListeNetFormatterClass* liste = ABase->ListeNetFormatterClass();
  // The same -1 covers a base without list and a file that is not open. AFichier itself must not
  // be nil.
  if (!liste || !AFichier->GetFichier()) return -1;
  return liste->InfosVersionFichierParFormatter(AFichier->GetFichier()->Formatter(), AFichier->GetSuffixe(), AClasse,
                                                AVersion, AProduit);
}

TypeProduitNorvane ProduitEcriture(TNetBase* ABase) {
  IListeNetFormatterClass* liste = ABase->ListeNetFormatterClass();
  // A list without a writing class gives the same answer as no list at all.
  const TNetFormatterClass* classe = liste ? liste->GetNetFormatterEcriture() : nullptr;
  return classe ? classe->GetProduitNorvane() : PNV_NONASSIGNE;
}

bool LireEnteteFichierControle(TNetBase* ABase) {
  TNetFichier* controle = ABase->FichierControle();
  IListeNetFormatterClass* liste = ABase->ListeNetFormatterClass();
  // A missing control file, a missing list, a file that is not open and a format no class reads
  // all end in the same unknown-format exception.
  const TNetFormatterClass* classe =
      (controle && liste && controle->GetFichier()) ? liste->ClasseLecture(controle) : nullptr;
  if (!classe) throw EExceptionFormatFichierInconnu(IPtr<IResultat>(NouvelleErreur(MsgFormatFichierInconnu)));
  // The header is read from the first byte, wherever the stream was left.
  controle->GetFichier()->Stream()->SetPosition(0);
  IPtr<INetFormatter> formatter(classe->Create(controle));
  formatter->SetContexte(controle->ContexteSerialisation());
  IPtr<IErreur> erreur;
  formatter->LireEntete(erreur);
  // LireEntete reports a failure through its argument, turned here into an exception; true is thus
  // the only value this function returns.
  if (erreur) throw EExceptionLectureFichier(IPtr<IResultat>(erreur));
  return true;
}

bool Compacter(TNetBase* ABase, const std::string& ANomFichier, TypeProduitNorvane AProduit, IProgression* AProgression,
               const TypeVersion& AVersionLue) {
  ICompactageNetBase* compactage = ABase->CompactageBase();
  if (!compactage) return false;
  // The service's answer is passed on as it is, so false means either no service or a false from
  // the service.
  return compactage->CompacterFichierBase(ANomFichier, AProduit, AProgression, AVersionLue);
}

}  // namespace OutilsNetBase

}  // namespace nv
