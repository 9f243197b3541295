// Loading and creating a network base: analysis of the control file, locking of every file with a list
// of opening strategies and a handler of the outcome, reading of every file with the replay of its
// journal, the version change after reading an older base, the recovery through compaction of a journal
// that cannot be replayed, loading from a stream, reading only the parameters, and creating a base in
// memory and on disk.
//
// Invariants: a failed load leaves the files closed and the base closed and reinitialised; the states
// ebEnChargement, ebEnChargementDepuisStream and ebEnCreation never outlive the operation that set them.
#include <algorithm>
#include <filesystem>

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/fichiers.h"
#include "core/formatter.h"
#include "core/garde_echec.h"
#include "kernel/convertisseurs.h"
#include "kernel/net_base.h"
#include "kernel/net_donnees.h"
#include "kernel/net_fichier.h"
#include "kernel/verrouillage_base.h"

namespace nv {

namespace {

inline constexpr const char* MsgFichierNExistePas = "Le fichier n'existe pas !";
inline constexpr const char* MsgFichierUtiliseAutreProcessus = "Le fichier est utilisé par un autre processus";
inline constexpr const char* MsgFichierInvalide = "Fichier invalide";
inline constexpr const char* MsgLectureBaseUlterieure = "Lecture de base ultérieure impossible";
inline constexpr const char* MsgLectureDeLaBase = "Lecture de la base %s";
inline constexpr const char* MsgCreationDeLaBase = "Création de la base %s";
inline constexpr const char* MsgVersionUlterieure =
    "Cette base est illisible car enregistrée avec une version ultérieure !";
// Holds two %s placeholders. TexteCauseAbandonLecture hands the text over with both still in
// place, so whoever displays it has to fill them in.
inline constexpr const char* MsgCommandeSurConversion =
    "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec %s pour pouvoir "
    "l'ouvrir dans %s.";

// Restores a state flag on leaving a scope, whatever happens.
class TEtatTemporaire {
 public:
  TEtatTemporaire(TNetBase* ABase, TypeEtatBase AEtat) : FBase(ABase), FEtat(AEtat) { FBase->ActiverEtatBase(AEtat); }
  ~TEtatTemporaire() {
    try {
      // The flag is switched off whatever its value was before the constructor, so nesting two of
      // these for the same state would clear it when the inner one ends. Exceptions are swallowed
      // because this can run during stack unwinding, where a second exception would terminate the
      // program.
      FBase->DesactiverEtatBase(FEtat);
    } catch (...) {
    }
  }
  // A copy would switch the flag off at its own destruction, while the original scope is still
  // running.
  TEtatTemporaire(const TEtatTemporaire&) = delete;
  TEtatTemporaire& operator=(const TEtatTemporaire&) = delete;

 private:
  // Not owned; the base must outlive this object.
  TNetBase* FBase;
  TypeEtatBase FEtat;
};

}  // namespace

// --- hooks and their defaults -------------------------------------------------------------------------------

int32_t TNetBase::ControlerVersionFichier(int32_t, const TNetFormatterClass*, const TypeVersion& AVersion,
                                          IPtr<IErreur>& AErreur) {
  // Refuses a file whose version is higher than the one this base writes. A nonzero return makes
  // AnalyserFichierPourOuverture ignore the analysis code, so only AErreur then decides whether
  // the file is rejected; on 0 the code is still examined.
  if (VersionInferieure(GetVersionEcriture(), AVersion, 3)) {
    AErreur = NouvelleErreur(MsgLectureBaseUlterieure);
    return 1;
  }
  return 0;
}

TModeOuvertureFichierDynArray TNetBase::StrategiesOuvertureParDefaut() { return {GOF_LectureEcriture}; }

// Missing files do not count as lock failures: VerrouillerFichiers passes them here and can still
// succeed. By default they are ignored.
void TNetBase::TraiterFichiersManquants(const std::vector<TNetFichier*>&) {}

// An exception thrown from here rejects the load: LireBaseDepuisFichiers then closes the files and
// reinitialises the base.
void TNetBase::ControlerApresLecture() {}

void TNetBase::DecrireConversion(const TypeVersion& AVersionCible, std::string& ATitre) {
  ATitre = "Conversion de la base " + GetNomBase() + " en version " + VersionEnChaine(AVersionCible, false, 3);
}

void TNetBase::ListerFichiersObsoletes(TArrayOfString*) {}

void TNetBase::FaireApresChargementReussi() { OutilsNetBase::AjouterBaseRecente(FNomBase); }

bool TNetBase::PreparerChargement(TypeOptionsChargements) { return true; }

bool TNetBase::TerminerChargement(const TypeVersion&, TypeOptionsChargements, IProgression*) { return true; }

void TNetBase::TraiterApresChargementBase() {}

bool TNetBase::DeterminerMessageChargementImpossible(TypeCauseAbandonLecture, const TypeVersion&, std::string& AMessage,
                                                     std::string& ATitre) {
  // Returning false keeps the original exception. Returning true makes LireBaseDepuisFichiers
  // throw a new one with the same cause, built from AMessage and ATitre.
  AMessage.clear();
  ATitre.clear();
  return false;
}

void TNetBase::TexteCauseAbandonLecture(TypeCauseAbandonLecture ACause, std::string& AMessage) {
  // An empty message means that the cause has no text of its own here.
  AMessage.clear();
  if (ACause == VersionUlterieure)
    AMessage = MsgVersionUlterieure;
  else if (ACause == CommandeSurConversion)
    AMessage = MsgCommandeSurConversion;
}

// --- analysis and locking -------------------------------------------------------------------------------------

void TNetBase::AnalyserFichierPourOuverture(const std::string& ANomFichier, const TNetFormatterClass*& AFormatterClass,
                                            TypeVersion& AVersion, TypeProduitNorvane& AProduit) {
  // The outputs are reset first, so they hold defined values even when the analysis fails before
  // filling them.
  AFormatterClass = nullptr;
  ViderVersion(AVersion);
  AProduit = PNV_NONASSIGNE;
  const int32_t code = OutilsNetBase::InfosVersionFichierParNom(this, ANomFichier, AFormatterClass, AVersion, AProduit);
  IPtr<IErreur> erreur;
  // The code is translated only if the version check returned 0. An error set by that check is
  // thrown below in either case.
  if (ControlerVersionFichier(code, AFormatterClass, AVersion, erreur) == 0) {
    switch (code) {
      case -3: erreur = NouvelleErreur(MsgFichierNExistePas); break;
      case -2: erreur = NouvelleErreur(MsgFichierUtiliseAutreProcessus); break;
      case -1:
      case 1:
        // Code 1 is tolerated as long as a formatter class was recognised; -1 is invalid even with
        // one. Codes not listed in the switch, 0 among them, are accepted.
        if (code == -1 || !AFormatterClass) erreur = NouvelleErreur(MsgFichierInvalide);
        break;
      default: break;
    }
  }
  if (erreur) throw EExceptionNet(IPtr<IResultat>(erreur));
}

// Tries the strategies in order until one mode opens every file concerned. An attempt is all or
// nothing: after one failure all files are closed and those just created are deleted before the
// next mode is tried. An empty strategy list locks nothing, which is why the loading and creating
// methods substitute the default list beforehand.
void TNetBase::VerrouillerFichiers(const TModeOuvertureFichierDynArray& AStrategiesOuverture,
                                   TypeOptionsVerrouillage AOptions,
                                   IGestionResultatVerrouillageFichier* AGestionnaire) {
  // The handler given as argument takes precedence over the base's own. Both may be null, hence
  // the tests before each use.
  IPtr<IGestionResultatVerrouillageFichier> gestionnaire(
      AGestionnaire ? AGestionnaire : FGestionnaireResultatVerrouillageFichiers.get());
  // In these two states a missing file is created instead of being reported or skipped.
  const bool enCreation = EstDansEtat(ebEnCreation) || EstDansEtat(ebCopiePourEnregistrerSous);
  for (size_t s = 0; s < AStrategiesOuverture.size(); ++s) {
    const TypeModeOuvertureFichier mode = AStrategiesOuverture[s];
    // These three lists are rebuilt for each strategy, so a failure under one mode does not weigh
    // on the next.
    TListeNetFichiers echecs;
    std::vector<TNetFichier*> crees;
    std::vector<TNetFichier*> manquants;
    for (int32_t i = 0; i < GetNbNetFichiers(); ++i) {
      TNetFichier* fichier = NetFichierDeRang(i);
      if (!fichier) continue;
      if (AOptions.Contient(ov_PasControleBase) && fichier->EstFichierControle()) continue;
      // Files already open keep their current handle. If another file fails, however, the closing
      // loop further down closes these too.
      if (AOptions.Contient(ov_SeulementPasVerrouille) && fichier->GetFichier()) continue;
      // A file still open from an earlier lock is released before being opened again in the new
      // mode.
      fichier->FermerFichier();
      IPtr<IErreur> erreur;
      if (enCreation) {
        try {
          // Existence is tested before opening or creating, because afterwards the two cases could
          // no longer be told apart, and only files created here may be deleted on failure. The
          // test is inside the try, so an exception from it counts as a failure of this file.
          const bool existe = fichier->LeFichierExiste();
          if (existe)
            fichier->OuvrirFichier(mode, false, erreur);
          else
            fichier->CreerFichier(mode, erreur);
          if (erreur)
            echecs.push_back(fichier);
          else if (!existe)
            crees.push_back(fichier);
        } catch (const std::exception&) {
          echecs.push_back(fichier);
        }
      } else if (fichier->LeFichierExiste()) {
        try {
          fichier->OuvrirFichier(mode, false, erreur);
        } catch (const std::exception&) {
          // Only the presence of an error counts here: the handler receives the list of failed
          // files, not this text.
          if (!erreur) erreur = NouvelleErreur(FormaterMessage(MsgImpossibleOuvrirFichier, {fichier->GetNomFichier()}));
        }
        if (erreur) echecs.push_back(fichier);
      } else if (fichier->EstALire()) {
        // A missing file that is not to be read is passed over silently. One that is to be read is
        // created when the base is being written to its files, and otherwise listed as missing.
        if (EstDansEtat(ebEcritureDansFichierBase)) {
          try {
            fichier->CreerFichier(mode, erreur);
            if (erreur)
              echecs.push_back(fichier);
            else
              crees.push_back(fichier);
          } catch (const std::exception&) {
            echecs.push_back(fichier);
          }
        } else {
          manquants.push_back(fichier);
        }
      }
    }
    if (!manquants.empty()) TraiterFichiersManquants(manquants);
    if (echecs.empty()) {
      // Recorded only once every file is open, so that PasserALaVersionEcriture can later lock
      // again in the same mode.
      FModeOuvertureFichier = mode;
      if (gestionnaire) gestionnaire->GestionReussiteVerrouillage(this, mode);
      return;
    }
    // Closed one by one: the mode of the last successful lock stays as it was.
    for (int32_t i = 0; i < GetNbNetFichiers(); ++i)
      if (TNetFichier* fichier = NetFichierDeRang(i)) fichier->FermerFichier();
    // Runs after the closing loop, so no handle is still held on the files being deleted. Files
    // that existed before this attempt are not in the list and survive.
    for (TNetFichier* fichier : crees) fichier->SupprimerFichier();
    // With two strategies, the failure of the first (s = 0) announces the second as next; the
    // failure of the second (s = 1) announces GOF_Aucun, which tells the handler that nothing is
    // left to try.
    const TypeModeOuvertureFichier prochain =
        s + 1 < AStrategiesOuverture.size() ? AStrategiesOuverture[s + 1] : GOF_Aucun;
    if (gestionnaire) gestionnaire->GestionEchecVerrouillage(this, mode, prochain, echecs);
  }
}

// --- reading ----------------------------------------------------------------------------------------------------

void TNetBase::LireBase(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur) {
  // Reads every file, or the stream when AFormatter supplies one, and gathers two levels of
  // trouble: errors that let reading continue pile up under AErreur, while those that stop it
  // leave as EExceptionAbandonLecture carrying the same pile. Only
  // EExceptionLectureCommandesSurConversion passes through unchanged.
  static constexpr const char* MsgErreurLectureBase = "Erreur lecture base";
  AErreur = nullptr;
  FIdentifiantBase.clear();
  DeclencherNotifOpenClose(NotifAvantLectureBaseXi);
  const bool depuisStream = EstDansEtat(ebEnChargementDepuisStream);
  try {
    OutilsNetBase::Valeur(AProgression, 0);
    IPtr<IErreur> erreurEtape;
    FaireAvantLectureBase(erreurEtape);
    AjouterSousErreur(erreurEtape, AErreur, MsgErreurLectureBase);
    // Collects the names of the data met while reading, so that tables for which nothing was read
    // can be recognised afterwards.
    std::vector<std::string> donneesLues;
    // The base stops counting as loaded while its content is being replaced; the flag returns only
    // after the last reading step, so a failure leaves it off.
    DesactiverEtatBase(ebBaseChargee);
    {
      // This scope ends before the initial records are created and before FaireApresLectureBase,
      // which therefore run with ebEnChargement already off.
      TEtatTemporaire chargement(this, ebEnChargement);
      for (int32_t i = 0; i < GetNbNetFichiers(); ++i) {
        TNetFichier* fichier = NetFichierDeRang(i);
        IPtr<IErreur> erreurFichier;
        try {
          fichier->Lire(AFormatter, &donneesLues, AProgression, erreurFichier);
        } catch (const EExceptionFichierManquant& e) {
          // A missing file is only recorded and the loop goes on to the next one. The two handlers
          // that follow abort the whole reading instead.
          erreurFichier = e.Erreur();
        } catch (const EExceptionFormatFichierInconnu& e) {
          IPtr<IErreur> erreur = e.Erreur();
          throw EExceptionAbandonLecture(ErreurInconnue, erreur);
        } catch (const EExceptionLectureFichier& e) {
          IPtr<IErreur> erreur = e.Erreur();
          throw EExceptionAbandonLecture(ErreurInconnue, erreur);
        }
        AjouterSousErreur(erreurFichier, AErreur, MsgErreurLectureBase);
        // One step per file. The total announced by the callers also includes the tables: with 3
        // files and 12 tables it is 15, of which this loop accounts for 3.
        OutilsNetBase::Progresser(AProgression, 1);
      }
      // Runs once all files are read, still under ebEnChargement.
      if (FConvertisseurs) FConvertisseurs->TraiterPostLecture();
    }
    // A table whose name was not met during reading receives its initial records, as in a newly
    // created base. This must follow the reading loop, since the list is complete only then.
    for (TCustomNetTable* table : FNetTables)
      if (std::find(donneesLues.begin(), donneesLues.end(), table->NomDonnee()) == donneesLues.end())
        table->GererArticlesInitiaux(depuisStream);
    if (depuisStream && FPersonnalisationNetBase) FPersonnalisationNetBase->FaireApresLectureDepuisStream(this);
    // Cleared so that an error left by FaireAvantLectureBase is not attached a second time.
    erreurEtape = nullptr;
    FaireApresLectureBase(AProgression, erreurEtape);
    AjouterSousErreur(erreurEtape, AErreur, MsgErreurLectureBase);
    // Set before the event and the notification, so that their listeners find the base marked as
    // loaded.
    ActiverEtatBase(ebBaseChargee);
    DeclencherEvenement(evt_ChargementBaseChange);
    DeclencherNotifOpenClose(NotifApresLectureBaseXi);
  } catch (const EExceptionLectureCommandesSurConversion&) {
    // Must keep its type: LireBaseDepuisFichiers recognises it to attempt a compaction. This
    // handler stays ahead of the wider ones so that none of them can wrap it.
    throw;
  } catch (EExceptionAbandonLecture& e) {
    AjouterSousErreur(e.ResultatOuErreur(), AErreur, MsgErreurLectureBase);
    // Rebuilt around AErreur so that the errors gathered from earlier files travel with the fatal
    // one. Cause and title are carried over because LireBaseDepuisFichiers chooses its message
    // from the cause.
    EExceptionAbandonLecture abandon(e.Cause(), AErreur);
    abandon.SetTitre(e.Titre());
    throw abandon;
  } catch (const EExceptionNet& e) {
    AjouterSousErreur(e.ResultatOuErreur(), AErreur, MsgErreurLectureBase);
    throw EExceptionAbandonLecture(ErreurInconnue, AErreur);
  } catch (const std::exception& e) {
    AjouterSousErreur(NouvelleErreur(e.what()), AErreur, MsgErreurLectureBase);
    throw EExceptionAbandonLecture(ErreurInconnue, AErreur);
  }
}

void TNetBase::LireBaseDepuisStream(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur) {
  // Lives until the end of the method, so listeners of evt_FinLectureBase still see the stream
  // state. LireBase reads this same state to treat initial records and the personalisation
  // differently.
  TEtatTemporaire etat(this, ebEnChargementDepuisStream);
  LireBase(AFormatter, AProgression, AErreur);
  DeclencherEvenement(evt_FinLectureBase);
}

void TNetBase::OuvrirEtLireFichiers(const TModeOuvertureFichierDynArray& AStrategies, IProgression* AProgression,
                                    uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                    IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur) {
  // Locking comes first, as LireBase with a null formatter reads from the files opened here.
  VerrouillerFichiers(AStrategies, TypeOptionsVerrouillage(), AGestionnaire);
  OuvrirBase();
  PreparerChargement(TypeOptionsChargements());
  if (AProgression) {
    std::string titre;
    // A base read in version 2 by a program writing version 3 is announced as a conversion; with
    // equal versions the plain reading title is used.
    if (VersionInferieure(FVersionLue, GetVersionEcriture(), 3) || EstDansEtat(ebEnConversion))
      DecrireConversion(GetVersionEcriture(), titre);
    else
      titre = FormaterMessage(MsgLectureDeLaBase, {FNomBase});
    OutilsNetBase::Preparer(AProgression, titre, GetNbNetFichiers() + GetNbNetTables());
  }
  LireBase(nullptr, AProgression, AErreur);
  if (GestionInfosUtilisateurs(true))
    ChargerInfosUtilisateurDepuisFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
}

void TNetBase::PasserALaVersionEcriture(IGestionResultatVerrouillageFichier* AGestionnaire, bool& ALectureReussie) {
  // Evaluated before SetVersion changes the current version. When the versions match, the files
  // stay locked as they are and no obsolete list is built.
  const bool conversion = !VersionsEgales(GetVersionEcriture(), FVersionLue, 3);
  if (conversion) {
    delete FFichiersObsoletes;
    // Takes the file names as they stand under the version read; after SetVersion it would be too
    // late to know them. The base owns this list, so the previous one is freed first.
    FFichiersObsoletes = OutilsNetBase::NouvelleListe(NomsNetFichiers());
    ListerFichiersObsoletes(FFichiersObsoletes);
  }
  SetVersion(GetVersionEcriture(), false);
  if (!conversion) return;
  {
    // If locking again throws, the list is dropped and the caller's success flag is withdrawn,
    // which makes the guard in LireBaseDepuisFichiers close everything.
    auto abandon = EnCasDEchec([&] {
      delete FFichiersObsoletes;
      FFichiersObsoletes = nullptr;
      ALectureReussie = false;
    });
    TypeOptionsVerrouillage options;
    // The control file keeps the handle obtained by the first lock; the other files are closed and
    // reopened in the mode that succeeded then.
    options.Inclure(ov_PasControleBase);
    VerrouillerFichiers({FModeOuvertureFichier}, options, AGestionnaire);
  }
  if (FFichiersObsoletes) {
    // Names still in use under the new version are removed, leaving the obsolete ones. With a, b,
    // c before and a, c, d after, only b remains. An empty list is freed and set to null.
    for (const std::string& nom : NomsNetFichiers()) FFichiersObsoletes->SupprimerElement(nom);
    if (FFichiersObsoletes->GetNombreElements() == 0) {
      delete FFichiersObsoletes;
      FFichiersObsoletes = nullptr;
    }
  }
}

void TNetBase::LireBaseDepuisFichiers(const std::string& ANomFichierControle,
                                      const TModeOuvertureFichierDynArray& AStrategiesOuverture,
                                      IProgression* AProgression, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                      IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FModeOuvertureFichier = GOF_Aucun;
  const TNetFormatterClass* classe = nullptr;
  TypeVersion version{};
  TypeProduitNorvane produit = PNV_NONASSIGNE;
  // Throws for an unusable control file before the guard below exists; at this point no file has
  // been locked and the name and version of the base are untouched.
  AnalyserFichierPourOuverture(ANomFichierControle, classe, version, produit);
  FProduitLu = produit;
  SetVersion(version, true);
  SetNomBase(ANomFichierControle);
  TModeOuvertureFichierDynArray strategies = AStrategiesOuverture;
  if (strategies.empty()) strategies = StrategiesOuvertureParDefaut();

  bool lectureReussie = false;
  bool controleEchoue = false;
  bool compactagePossible = false;
  // A copy, because the steps below still need the version read after the base has moved to its
  // writing version or been reinitialised.
  const TypeVersion versionLue = FVersionLue;
  {
    auto fermeture = EnCasDEchec([&] {
      OutilsNetBase::Masquer(AProgression);
      // Covers a failure while reading, one while locking again after the version change, which
      // resets lectureReussie by reference, and one raised by ControlerApresLecture.
      if (!lectureReussie || controleEchoue) {
        FermerFichiers();
        FermerBase();
        ReInitialiserBaseChargee();
      }
    });
    try {
      OuvrirEtLireFichiers(strategies, AProgression, AGenreUtilisateur, AIdentUtilisateur, AGestionnaire, AErreur);
      lectureReussie = true;
      OutilsNetBase::Masquer(AProgression);
    } catch (const EExceptionLectureCommandesSurConversion&) {
      // A journal on an older base: a compaction may recover it below.
      compactagePossible = true;
    } catch (EExceptionAbandonLecture& e) {
      std::string message, titre;
      // ResterSilencieux bypasses the hook and leaves with its original exception, so no
      // replacement message is built for it.
      if (e.Cause() != ResterSilencieux &&
          DeterminerMessageChargementImpossible(e.Cause(), versionLue, message, titre)) {
        EExceptionAbandonLecture abandon(e.Cause(), NouvelleErreur(message));
        abandon.SetTitre(titre);
        throw abandon;
      }
      throw;
    }

    if (lectureReussie) {
      PasserALaVersionEcriture(AGestionnaire, lectureReussie);
      FaireApresChangementVersion(FVersion);
      {
        // The inner guard unwinds before the outer one, so the flag is already set when the
        // closing guard tests it.
        auto echecControle = EnCasDEchec([&] { controleEchoue = true; });
        ControlerApresLecture();
      }
      // Receives the version found in the file, not FVersion, which by now is the writing version.
      TerminerChargement(versionLue, TypeOptionsChargements(), AProgression);
      DeclencherEvenement(evt_FinLectureBase);
    }
  }
  OutilsNetBase::Masquer(AProgression);
  if (!lectureReussie) {
    // Reached without an exception only when the journal could not be replayed on an older base.
    // Everything is closed and reinitialised before the compaction works on the files and before
    // any new load.
    FermerFichiers();
    FermerBase();
    ReInitialiserBaseChargee();
    // After a successful compaction the whole load restarts from the control file. The nested call
    // runs its own success hook, hence the return that skips the one below.
    if (compactagePossible && OutilsNetBase::Compacter(this, ANomFichierControle, FProduitLu, AProgression, versionLue))
      LireBaseDepuisFichiers(ANomFichierControle, AStrategiesOuverture, AProgression, AGenreUtilisateur,
                             AIdentUtilisateur, AGestionnaire, AErreur);
    return;
  }
  FaireApresChargementReussi();
}

bool TNetBase::LireParametresSeulement(const std::string& ANomFichier) {
  if (!TFile::Exists(ANomFichier)) return false;
  try {
    const TNetFormatterClass* classe = nullptr;
    TypeVersion version{};
    TypeProduitNorvane produit = PNV_NONASSIGNE;
    AnalyserFichierPourOuverture(ANomFichier, classe, version, produit);
    FProduitLu = produit;
    SetVersion(version, false);
    SetNomBase(ANomFichier);
    // Passing null does not mean no handler: VerrouillerFichiers falls back on the one held by the
    // base.
    VerrouillerFichiers({GOF_LectureSeule}, TypeOptionsVerrouillage(), nullptr);
    OuvrirBase();
    return OutilsNetBase::LireEnteteFichierControle(this);
  } catch (...) {
    // Every exception becomes false, so the caller cannot tell an invalid file from a locked one.
    return false;
  }
}

int32_t TNetBase::InfosVersionFichier(const TNetFormatterClass*& AClasse, TypeVersion& AVersion,
                                      TypeProduitNorvane& AProduit) {
  AClasse = nullptr;
  ViderVersion(AVersion);
  AProduit = PNV_NONASSIGNE;
  TNetFichier* controle = FichierControle();
  // Uses the same codes as AnalyserFichierPourOuverture: -3 when there is no control file, -1 when
  // it exists but is not open. Otherwise the answer is read through the handle already open.
  if (!controle) return -3;
  if (!controle->GetFichier()) return -1;
  return OutilsNetBase::InfosVersionFichierOuvert(this, controle, AClasse, AVersion, AProduit);
}

// --- creating ---------------------------------------------------------------------------------------------------

void TNetBase::CreerBaseMemoire(IParametrageCreationBase* AParametrageCreationBase, bool AUniquementEnMemoire,
                                IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FProduitLu = OutilsNetBase::ProduitEcriture(this);
  SetVersion(GetVersionEcriture(), true);
  // Placed before OuvrirBase so that a failure during the opening itself also closes the base.
  auto fermeture = EnCasDEchec([&] { FermerBase(); });
  OuvrirBase();
  // The caller's settings are applied before the configuration and the initial records, so both
  // can take them into account.
  if (AParametrageCreationBase) AParametrageCreationBase->Parametrer(this);
  ConfigurationSurCreationBase();
  GererArticlesInitiaux(false);
  InitialiserInfosUtilisateur(AErreur);
  // With files to follow, the loaded state and the events are left to CreerFichiersBase, whose
  // rereading of the base raises them; doing it here as well would notify listeners twice.
  if (AUniquementEnMemoire) {
    ActiverEtatBase(ebBaseChargee);
    DeclencherEvenement(evt_ChargementBaseChange);
    DeclencherEvenement(evt_FinLectureBase);
    DeclencherEvenement(evt_FinLectureParametresUtilisateurs);
  }
}

// Expects the content to be in memory already. It writes that content to the files, reads it back
// along the normal loading path, then saves again so that changes made by the checks and by
// TerminerChargement reach the disk.
void TNetBase::CreerFichiersBase(const std::string& ANomFichierControle,
                                 const TModeOuvertureFichierDynArray& AStrategiesOuverture, IProgression* AProgression,
                                 IGestionResultatVerrouillageFichier* AGestionnaire, uint8_t AGenreUtilisateur,
                                 uint32_t AIdentUtilisateur, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  SetNomBase(ANomFichierControle);
  auto fermeture = EnCasDEchec([&] {
    OutilsNetBase::Masquer(AProgression);
    FermerBaseAvecGestionParamUser(false, AGenreUtilisateur, AIdentUtilisateur, nullptr);
    ReInitialiserBaseChargee();
  });
  // Needed before locking, since this state is what makes VerrouillerFichiers create the missing
  // files. Declared after the failure guard, it is destroyed first, so the base is closed with
  // ebEnCreation already off.
  TEtatTemporaire creation(this, ebEnCreation);
  TModeOuvertureFichierDynArray strategies = AStrategiesOuverture;
  if (strategies.empty()) strategies = StrategiesOuvertureParDefaut();
  VerrouillerFichiers(strategies, TypeOptionsVerrouillage(), AGestionnaire);
  if (AProgression) OutilsNetBase::Titre(AProgression, FormaterMessage(MsgCreationDeLaBase, {FNomBase}), true);
  SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur, nullptr, oguEcritureSiGere, AGestionnaire,
                                       AErreur);
  if (AProgression)
    OutilsNetBase::Preparer(AProgression, FormaterMessage(MsgLectureDeLaBase, {FNomBase}),
                            GetNbNetFichiers() + GetNbNetTables());
  OuvrirBase();
  PreparerChargement(TypeOptionsChargements());
  LireBase(nullptr, AProgression, AErreur);
  if (GestionInfosUtilisateurs(true))
    ChargerInfosUtilisateurDepuisFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
  ControlerApresLecture();
  // No conversion is possible here, so the current version also serves as the version read.
  TerminerChargement(FVersion, TypeOptionsChargements(), AProgression);
  // Must follow the check and TerminerChargement, otherwise what they changed would exist only in
  // memory.
  SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur, nullptr, oguEcritureSiGere, AGestionnaire,
                                       AErreur);
  FaireApresChargementReussi();
  DeclencherEvenement(evt_FinLectureBase);
  DeclencherEvenement(evt_FinLectureParametresUtilisateurs);
  OutilsNetBase::Masquer(AProgression);
}

void TNetBase::CreerBaseAvecFichiers(const std::string& ANomFichierControle,
                                     const TModeOuvertureFichierDynArray& AStrategiesOuverture,
                                     IParametrageCreationBase* AParametrageCreationBase, IProgression* AProgression,
                                     uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                     IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // Set before the creation in memory so that the settings and the configuration can already rely
  // on the base name.
  SetNomBase(ANomFichierControle);
  IPtr<IErreur> erreur;
  // False holds back the end-of-loading events until the files have been written and read again by
  // the next call.
  CreerBaseMemoire(AParametrageCreationBase, false, erreur);
  CreerFichiersBase(ANomFichierControle, AStrategiesOuverture, AProgression, AGestionnaire, AGenreUtilisateur,
                    AIdentUtilisateur, erreur);
}

}  // namespace nv
