// The common layer of the application chain (see application_commune.h).
#include "app/application_commune.h"

#include <QCoreApplication>

#include "app/instances_poste.h"
#include "app/traduction.h"
#include "core/conversion_dynamique.h"
#include "core/extensions.h"
#include "core/journaux_evenements.h"
#include "kernel/net_base_trans.h"

namespace nv {

namespace {

// Both hooks are replaced together by SetCrochetsTraiterMessages. Calling an empty std::function
// throws, so each one is tested before its call.
std::function<void()> GCrochetAvant;
std::function<void()> GCrochetApres;

}  // namespace

bool TModeCommitApplication::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IModeCommitApplication>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

IPtr<IModeCommitApplication> GetModeCommitApplication() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IModeCommitApplication::IID);
  // With nothing registered the answer is an empty pointer, which ModeCommitApplication turns into
  // cCommitLocal.
  return extension ? Supports<IModeCommitApplication>(extension.get()) : IPtr<IModeCommitApplication>();
}

TypeModeCommit ModeCommitApplication() {
  IPtr<IModeCommitApplication> mode = GetModeCommitApplication();
  // The registry is consulted at each call, so a mode registered later counts from the next
  // question on.
  return mode ? mode->GetModeCommit() : cCommitLocal;
}

namespace {
// The network bases allow modifications only in the application's commit mode 0: they ask it here.
const bool GModeCommitDesBases =
    (TNetBaseTrans::DefinirFonctionModeCommit([] { return static_cast<int32_t>(ModeCommitApplication()); }), true);
}  // namespace

bool TApplicationCommuneNorvane::ChangeModeExclusif(bool AOn, const std::string& AChaineCommande, bool AbSilencieux) {
  // The call is virtual: a subclass that overrides only the five-parameter form also receives the
  // short one.
  return ChangeModeExclusif(AOn, AE_ChangementManuelMode, true, AChaineCommande, AbSilencieux);
}

bool TApplicationCommuneNorvane::ChangeModeExclusif(bool, TypeActionExclusive, bool, const std::string&, bool) {
  return true;
}

void TApplicationCommuneNorvane::AfficherMessageSimple(const std::string& ATitre, const std::string& AMessage) {
  if (FFenetresMessages)
    FFenetresMessages->AfficherMessageSkinne(ATitre, AMessage, TypeMessageOperateur::Information);
  else
    TApplicationNorvane::AfficherMessageSimple(ATitre, AMessage);
}

void TApplicationCommuneNorvane::AfficherMessage(const std::string& ATitre, const std::string& AMessage) {
  if (!FFenetresMessages) {
    // The qualified name calls the inherited version directly; an unqualified call would come back
    // here without end.
    TApplicationDBNorvane::AfficherMessage(ATitre, AMessage);
    return;
  }
  std::string caption;
  if (IPtr<IInformationApplication> information = GetInformationApplication())
    caption = information->GetNomApplication();
  // The message stays one trace line whatever breaks it contains: "Copie faite" gives the lines
  // "Copie faite" and "Fin de traitement". The caption stays empty when there is no application
  // information.
  FFenetresMessages->AfficherFenetrePatience(caption, ATitre,
                                             {AMessage + "\r\n", std::string(MsgFinDeTraitement) + "\r\n"});
}

void TApplicationCommuneNorvane::LancerApplication() {
  TApplicationDBNorvane::LancerApplication();
  // The operator sees the text before the exception carries the same one up; the launch then stops
  // with no default commit mode registered.
  if (!ModuleDeRessourcesCharge()) {
    AfficherMessageSimple(std::string(), MsgModuleRessourcesIntrouvable);
    throw Exception(MsgModuleRessourcesIntrouvable);
  }
  // Testing first keeps a mode that was registered earlier, including the one left by a previous
  // launch.
  if (!TSingletonDictionnaireExtensions::GetExtension(IModeCommitApplication::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(
        IModeCommitApplication::IID, static_cast<IModeCommitApplication*>(Creer<TModeCommitApplication>()));
}

void TApplicationCommuneNorvane::TraiterErreurVerification(const IPtr<IVerifiable>& AVerifiable,
                                                           const IPtr<IErreur>& AErreur) {
  if (!AVerifiable || !AErreur) return;
  if (AVerifiable->GetOptionsVerification().Contient(OV_AvecMessage))
    AfficherMessage(MsgTitreErreurBaseDeDonnees, TexteResultatAvecDetail(AErreur.get()));
}

std::string TApplicationCommuneNorvane::TitreApplication() const {
  std::string chemin = LigneDeCommande().empty() ? std::string() : LigneDeCommande().front();
  if (chemin.empty()) return Nom();
  const size_t barre = chemin.find_last_of('/');
  // With "/opt/zyv/serveur" the last slash is at 8 and the title is "serveur"; a name without a
  // slash is kept whole.
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

bool TApplicationCommuneNorvane::InstanceDejaLancee(const std::string& ANom, const std::string& AClasseFenetre) {
  return TInstancesPoste::InstanceDejaLancee(ANom, AClasseFenetre, TitreApplication());
}

void TApplicationCommuneNorvane::VerifierNombreInstances(bool AAvecMessage, const std::string& ANom,
                                                         const std::string& AClasseFenetre, int32_t ANombreMax) {
  // The refusal text goes through the virtual AfficherMessageSimple with an empty title. The
  // lambda holds this, so it must not be called once the application is destroyed.
  TInstancesPoste::VerifierNombreInstances(
      AAvecMessage, ANom, AClasseFenetre, ANombreMax, TitreApplication(),
      [this](const std::string& AMessage) { AfficherMessageSimple({}, AMessage); });
}

TApplicationCommuneNorvane& ApplicationCommuneCourante() {
  auto* application = ConversionDynamique<TApplicationCommuneNorvane>(&ApplicationCourante());
  if (!application) throw EInvalidCast(MsgTranstypageIncorrect);
  return *application;
}

namespace {

IFenetresMessages* FenetresMessagesDeLApplication() {
  // Unlike ApplicationCommuneCourante, another class of application gives null here instead of an
  // exception, which lets the callers fall back on the journals. The pointer is borrowed from the
  // application.
  auto* application = ConversionDynamique<TApplicationCommuneNorvane>(TInstanceApplicationNorvane::Instance());
  return application ? application->FenetresMessages() : nullptr;
}

void JournaliserBoite(const char* APriorite, const std::string& ADescription, const std::string& ATitre,
                      const std::string& AMessage) {
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement("Application", APriorite, ADescription.empty() ? ATitre : ADescription,
                               ATitre.empty() ? AMessage : ATitre + " : " + AMessage, 1);
}

}  // namespace

void AfficherMessageOperateur(const std::string& ATitre, const std::string& AMessage, TypeMessageOperateur AGenre) {
  if (IFenetresMessages* fenetres = FenetresMessagesDeLApplication()) {
    fenetres->AfficherMessageSkinne(ATitre, AMessage, AGenre);
    return;
  }
  const char* priorite = AGenre == TypeMessageOperateur::Erreur   ? PrioriteAnomalie
                         : AGenre == TypeMessageOperateur::Alerte ? PrioriteAvertissement
                                                                  : PrioriteInformations;
  JournaliserBoite(priorite, std::string(), ATitre, AMessage);
}

bool DemanderConfirmationOperateur(const std::string& ATitre, const std::string& AMessage) {
  if (IFenetresMessages* fenetres = FenetresMessagesDeLApplication())
    return fenetres->DemanderConfirmationSkinnee(ATitre, AMessage);
  // The description takes the place the title would have had, so the entry records the Cancel
  // answer; the title still opens the text.
  JournaliserBoite(PrioriteAvertissement, MsgQuestionSansOperateur, ATitre, AMessage);
  return false;
}

void SetCrochetsTraiterMessages(std::function<void()> AAvant, std::function<void()> AApres) {
  GCrochetAvant = std::move(AAvant);
  GCrochetApres = std::move(AApres);
}

void TraiterMessagesEnSauvantCourants() {
  // This runs before the guard exists: if the hook throws, neither the events nor the "after" hook
  // run.
  if (GCrochetAvant) GCrochetAvant();
  struct TApres {
    // The destructor runs on normal return and during unwinding alike. It is implicitly noexcept,
    // so an exception leaving the "after" hook would terminate the program.
    ~TApres() {
      if (GCrochetApres) GCrochetApres();
    }
  } apres;
  // Without a Qt application object no event is processed, but both hooks still run.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

std::string TexteResultatAvecDetail(IResultat* AResultat) {
  if (!AResultat) return {};
  std::string texte = AResultat->GetMessage();
  const IResultats descendants = AResultat->Descendants();
  if (descendants.empty()) return texte;
  texte += "\r\n\r\nDétail :\r\n";
  // Message "Échec" with descendants "A" and "" gives "Échec", an empty line, "Détail :", an empty
  // line, "A" and a final empty line. A null descendant counts as an empty message.
  for (const IPtr<IResultat>& descendant : descendants)
    texte += "\r\n" + (descendant ? descendant->GetMessage() : std::string());
  return texte;
}

}  // namespace nv
