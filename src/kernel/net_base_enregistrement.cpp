// Saving a network base: the full save that rewrites every file and so folds the journal in, the save
// with the user's file, the save-as that moves the base to new files (whose locks the base takes over),
// the copy written under another name, and the operations on the files around a base on disk (search,
// copy, move, zip, delete).
//
// Invariants: a full rewrite of a file on disk goes through a new file renamed over the old one (the
// file object does it), so a failed save never destroys the last good copy; a failed copy leaves no file
// that it created on disk; the state flags set here never outlive the operation.
#include <algorithm>
#include <filesystem>

#include "core/chaines.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/formatter.h"
#include "core/garde_echec.h"
#include "kernel/compresseur_zip.h"
#include "kernel/net_base.h"
#include "kernel/net_fichier.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/progression.h"
#include "kernel/verrouillage_base.h"

namespace nv {

namespace {

namespace fs = std::filesystem;

inline constexpr const char* MsgErreurEcritureBase = "Erreur écriture base";
inline constexpr const char* MsgEnregistrementBaseEnCours = "Enregistrement base en cours";
inline constexpr const char* MsgCopieMemeFichier = "Appel EnregistrerUneCopieSous avec même fichier que la base source";
inline constexpr const char* MsgSuppressionResiduelsImpossible =
    "Impossible de supprimer les fichiers de meme nom avant écriture";
// LeverEntreesSorties fills the two %s of this message and the next in order: source name first,
// then target name.
inline constexpr const char* MsgErreurCopieFichier = "Erreur de copie du fichier %s en %s";
inline constexpr const char* MsgErreurRenommageFichier = "Erreur de renommage du fichier %s en %s";

// Both names are made absolute before the comparison, so a relative name and the full path of the
// same file compare equal, as do two spellings that differ in the case of ASCII letters.
bool MemeFichier(const std::string& A, const std::string& B) {
  return EgauxSansCasseAscii(TPath::GetFullPath(A), TPath::GetFullPath(B));
}

// Names are compared as written, ignoring case but without resolving paths, so the list and ANom
// must be in the same form: a bare file name does not match a full path.
bool Contient(const std::vector<std::string>& AListe, const std::string& ANom) {
  return std::any_of(AListe.begin(), AListe.end(), [&](const std::string& n) { return EgauxSansCasseAscii(n, ANom); });
}

void Retirer(std::vector<std::string>& AListe, const std::string& ANom) {
  AListe.erase(
      std::remove_if(AListe.begin(), AListe.end(), [&](const std::string& n) { return EgauxSansCasseAscii(n, ANom); }),
      AListe.end());
}

// The name of a file carried along from ASource's base to ACible's: the first occurrence of the
// source's base folder replaced by the target's.
std::string NomCible(const std::string& ANom, const std::string& ASource, const std::string& ACible) {
  // If the source folder is "/a/x" and the target folder "/b/y", "/a/x/u/f.cfg" becomes
  // "/b/y/u/f.cfg". What follows the folder part is kept, and a name that does not contain the
  // source folder comes back unchanged.
  const std::string dossierSource = DossierBase(ASource);
  const std::string dossierCible = DossierBase(ACible);
  std::string resultat = ANom;
  const size_t position = resultat.find(dossierSource);
  if (position != std::string::npos) resultat.replace(position, dossierSource.size(), dossierCible);
  return resultat;
}

[[noreturn]] void LeverEntreesSorties(const char* AModele, const std::string& A, const std::string& B) {
  throw EInOutError(FormaterMessage(AModele, {A, B}));
}

// Ranks without a file are skipped, so callers can use each pointer without a null test, but a
// position in the result is not necessarily a rank in the base. The base keeps ownership of the
// files.
std::vector<TNetFichier*> FichiersDe(const TNetBase* ABase) {
  std::vector<TNetFichier*> fichiers;
  for (int32_t i = 0; i < ABase->GetNbNetFichiers(); ++i)
    if (TNetFichier* f = ABase->NetFichierDeRang(i)) fichiers.push_back(f);
  return fichiers;
}

}  // namespace

// --- defaults of the hooks ---------------------------------------------------------------------------------

void TNetBase::SupprimerFichiersObsoletes(TArrayOfString* AListe) {
  // A null list is accepted. The result of each deletion is ignored, so a file that stays on disk
  // does not stop the save, and the list itself still belongs to the caller, EcrireBase, which
  // frees it.
  if (!AListe) return;
  for (int32_t i = 0; i < AListe->GetNombreElements(); ++i) TFile::Delete(AListe->Elements(i));
}

// Returning false means that no file was chosen, which EnregistrerSous turns into a user abandon.
// Without an override, a save-as therefore needs an AInfos that imposes the name, with
// FChoixUtilisateur false.
bool TNetBase::ChoixFichierEnregistrerSous(const std::string&, std::string& ANomFichier,
                                           bool& AAvecSuppressionFichiersResiduels) {
  ANomFichier.clear();
  AAvecSuppressionFichiersResiduels = false;
  return false;
}

// Each extension carries its leading dot, the form that fs::path::extension() returns and that
// ChercherFichiersBase compares.
std::vector<std::string> TNetBase::ExtensionsIgnorees() {
  return {".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg"};
}

// Mostly used as an exclusion list for ChercherFichiersBase, so that files the base writes or
// copies itself are not handled a second time as files around it.
std::vector<std::string> TNetBase::NomsNetFichiers() const {
  std::vector<std::string> noms;
  for (TNetFichier* f : FichiersDe(this)) noms.push_back(f->GetNomFichier());
  return noms;
}

// --- full save ----------------------------------------------------------------------------------------------

void TNetBase::EcrireBase(IFormatter* AFormatter, IProgression* AProgression,
                          IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // A null formatter means a save to the base's own files. With a formatter the same loop runs,
  // but the state flags, the locks, the identifier and the obsolete files are left alone.
  const bool versFichiers = AFormatter == nullptr;
  if (versFichiers) {
    DesactiverEtatBase(ebEnConversion);
    // The list is used once: it is freed and reset to null so that the next save does not delete
    // the same names again. Null is also how EnregistrerSous knows that there are no obsolete
    // files.
    if (FFichiersObsoletes) {
      SupprimerFichiersObsoletes(FFichiersObsoletes);
      delete FFichiersObsoletes;
      FFichiersObsoletes = nullptr;
    }
    ActiverEtatBase(ebEcritureDansFichierBase);
    // Each save to files draws a new identifier, before the first file is written.
    FIdentifiantBase = TNvFactoryGUID::CreateGUID();
  }
  try {
    OutilsNetBase::Valeur(AProgression, 0);
    // With 3 files and 12 tables the maximum is 15. The loop below advances by one per file, and
    // the progress object is also handed to Ecrire. It may be null, hence the test before this
    // direct call.
    if (AProgression) AProgression->SetValeurMax(static_cast<uint32_t>(GetNbNetFichiers() + GetNbNetTables()));
    if (versFichiers) {
      TypeOptionsVerrouillage options{ov_PasControleBase, ov_SeulementPasVerrouille};
      // The mode the base already has is the one strategy offered, so FModeOuvertureFichier must
      // be up to date before a save. The call sits inside the try so that an exception from
      // locking also clears the write flag.
      VerrouillerFichiers({FModeOuvertureFichier}, options, AGestionnaire);
    }
    // An error reported by one file does not stop the others: it is added under AErreur and the
    // loop goes on. The method can thus return normally with AErreur set, and callers must look at
    // it as well as catch exceptions.
    for (TNetFichier* fichier : FichiersDe(this)) {
      IPtr<IErreur> erreur;
      fichier->Ecrire(AFormatter, AProgression, true, erreur);
      AjouterSousErreur(erreur, AErreur, MsgErreurEcritureBase);
      OutilsNetBase::Progresser(AProgression, 1);
    }
    if (ISessionDeTravail* session = SessionDeTravail()) session->ReInitialiserSession();
  } catch (const EExceptionNet& e) {
    // The flag is cleared before leaving, since the line after the try is not reached. This
    // handler comes first to keep the structured error of the exception; the next one has just the
    // text of what(). The exception thrown carries the errors already gathered from the files too.
    if (versFichiers) DesactiverEtatBase(ebEcritureDansFichierBase);
    AjouterSousErreur(e.ResultatOuErreur(), AErreur, MsgErreurEcritureBase);
    throw EExceptionEcritureFichier(IPtr<IResultat>(AErreur));
  } catch (const std::exception& e) {
    if (versFichiers) DesactiverEtatBase(ebEcritureDansFichierBase);
    AjouterSousErreur(NouvelleErreur(e.what()), AErreur, MsgErreurEcritureBase);
    throw EExceptionEcritureFichier(IPtr<IResultat>(AErreur));
  }
  if (versFichiers) DesactiverEtatBase(ebEcritureDansFichierBase);
}

void TNetBase::SauvegarderBaseAvecInfosUtilisateurs(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                    IProgression* AProgression,
                                                    TypeOptionGestionInfosUtilisateurs AOption,
                                                    IGestionResultatVerrouillageFichier* AGestionnaire,
                                                    IPtr<IErreur>& AErreur) {
  if (AProgression) AProgression->SetChangeTitre(MsgEnregistrementBaseEnCours);
  // If this throws, the user's file is not written. AErreur describes the base alone: a failure on
  // the user's file is not reported through it.
  EcrireBase(nullptr, AProgression, AGestionnaire, AErreur);
  // oguForcerEcriture writes the user's file without asking GestionInfosUtilisateurs;
  // oguEcritureSiGere writes it if that call answers true.
  if (AOption == oguForcerEcriture || (AOption == oguEcritureSiGere && GestionInfosUtilisateurs(false))) {
    try {
      SauvegarderInfosUtilisateurDansFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    } catch (...) {
      // The user's file is a convenience: the base itself was saved.
    }
  }
}

// --- save as -------------------------------------------------------------------------------------------------

void TNetBase::EnregistrerSous(const TModeOuvertureFichierDynArray& AStrategiesOuverture, IProgression* AProgression,
                               uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                               const std::vector<std::string>& AExtensions, bool AExclusion,
                               bool AAvecFichiersUtilisateurs, TInfosFichierEnregistrerSous* AInfos,
                               IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // Read now because the save frees the list: by the time the surrounding files are carried over,
  // FFichiersObsoletes can no longer tell whether there was one.
  const bool avecObsoletes = FFichiersObsoletes != nullptr;
  // A second base opens and locks the target while this one keeps its name and its open files.
  // Until a target has been obtained, a failure leaves this base attached to its old files.
  UniqueObjet<TNetBase> copie(CreateCopie());
  copie->ActiverEtatBase(ebCopiePourEnregistrerSous);
  {
    // Runs when the block is left by an exception. The success path makes the same two calls
    // itself, at its end, because the state must last until the follow-up hooks have run.
    auto fin = EnCasDEchec([&] {
      DesactiverEtatBase(ebEnEnregistrerSous);
      OutilsNetBase::Masquer(AProgression);
    });
    // The old name, the user's file name and the list of files to carry along are all taken before
    // SetNomBase; afterwards the same calls would work from the new name.
    const std::string ancienNom = FNomBase;
    const std::string nomUtilisateur = GetNomFichierInfosUtilisateur(AGenreUtilisateur, AIdentUtilisateur);
    const std::vector<std::string> nomsFichiers = NomsNetFichiers();
    std::vector<std::string> aEmporter =
        ChercherFichiersBase(ancienNom, AExtensions, AExclusion, AAvecFichiersUtilisateurs, &nomsFichiers);
    const TModeOuvertureFichierDynArray strategies =
        AStrategiesOuverture.empty() ? copie->StrategiesOuvertureParDefaut() : AStrategiesOuverture;

    bool fichierChange = false;
    bool seulementExtension = false;
    std::string cible;
    // The loop ends with a locked target, with a target that is the current file, or with an
    // exception. A target that fails is asked for again if the user chooses it.
    for (;;) {
      bool suppression = false;
      const bool choixUtilisateur = !AInfos || AInfos->FChoixUtilisateur;
      if (choixUtilisateur) {
        // Thrown outside the inner try, so that an abandon leaves the method instead of being
        // swallowed by the handler that asks again.
        if (!ChoixFichierEnregistrerSous(AInfos ? AInfos->FInitialDir : std::string(), cible, suppression))
          throw EExceptionAbandonUtilisateur(IPtr<IResultat>());
      } else {
        cible = AInfos->FNomFichierControle;
        suppression = AInfos->FSuppressionFichiersResiduels;
      }
      // Choosing the current file turns the operation into a plain save: fichierChange stays false
      // and the move below is skipped.
      if (MemeFichier(cible, ancienNom)) break;
      try {
        // The old extension is put back on the target and the result compared with the old name.
        // From "/d/a.x", the target "/d/a.y" gives "/d/a.x", so true; "/d/b.y" gives "/d/b.x", so
        // false.
        seulementExtension =
            MemeFichier(fs::path(cible).replace_extension(fs::path(ancienNom).extension()).string(), ancienNom);
        copie->SetNomBase(cible);
        copie->VerrouillerFichiers(strategies, TypeOptionsVerrouillage(), AGestionnaire);
        // The first lock precedes any deletion, so a target whose locking throws keeps its files.
        // The files are then closed, deleted and locked again, which leaves the copy holding the
        // target's files for the handover.
        if (suppression) {
          copie->FermerFichiers();
          copie->SupprimerBase();
          copie->VerrouillerFichiers(strategies, TypeOptionsVerrouillage(), AGestionnaire);
        }
        fichierChange = true;
        break;
      } catch (...) {
        // An imposed name would fail in the same way at each turn, so its error goes to the
        // caller; only a name chosen by the user is worth asking for again.
        if (!choixUtilisateur) throw;
      }
    }

    if (fichierChange) {
      ActiverEtatBase(ebEnEnregistrerSous);
      // When just the extension changes and a list of obsolete files exists, the old control file
      // joins it, and the save below deletes it with the others. This has to happen before that
      // save, which consumes the list.
      if (seulementExtension && FFichiersObsoletes) FFichiersObsoletes->AjouterElement(ancienNom);
      // The old files are closed while the base still bears their name, and before the file
      // objects that held them receive the copy's.
      FermerFichiers();
      SetNomBase(cible);
      for (int32_t i = 0; i < GetNbNetFichiers(); ++i) {
        TNetFichier* fichier = NetFichierDeRang(i);
        TNetFichier* fichierCopie = copie->NetFichierDeRang(i);
        if (!fichier || !fichierCopie) continue;
        // The open file passes from the copy to the file of the same rank here, lock included,
        // without being closed in between. Detaching it from the copy is essential: the copy is
        // destroyed when this method ends and must not still refer to a file this base now uses.
        fichier->SetFichier(fichierCopie->GetFichier());
        fichierCopie->SetFichier(nullptr);
      }
      // The mode has to follow the files taken over, since EcrireBase asks for its locks with this
      // value.
      FModeOuvertureFichier = copie->ModeOuvertureFichier();
      if (FFichiersObsoletes) {
        for (int32_t i = 0; i < FFichiersObsoletes->GetNombreElements(); ++i)
          Retirer(aEmporter, FFichiersObsoletes->Elements(i));
        // If more than the extension changed, the old base lives on under its own name. Dropping
        // the list keeps the save below from deleting files that belong to it.
        if (!seulementExtension) {
          delete FFichiersObsoletes;
          FFichiersObsoletes = nullptr;
        }
      }
    }

    OutilsNetBase::Titre(AProgression, MsgEnregistrementBaseEnCours, true);
    SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur, AProgression, oguEcritureSiGere,
                                         AGestionnaire, AErreur);
    if (fichierChange && !avecObsoletes) {
      // This is the condition under which the save has just dealt with the user's file for the new
      // base, so the old one is not carried over on top of it.
      if (GestionInfosUtilisateurs(false)) Retirer(aEmporter, nomUtilisateur);
      // Runs after the save, with the list drawn up under the old name; names that have
      // disappeared since are skipped by the copy.
      CopierFichiersBaseVers(ancienNom, FNomBase, nullptr, &aEmporter, true, AErreur);
    }
    if (fichierChange) FaireApresEnregistrerSous(ancienNom, AProgression);
    OutilsNetBase::Masquer(AProgression);
    if (fichierChange) FaireApresChargementReussi();
  }
  DesactiverEtatBase(ebEnEnregistrerSous);
}

// --- copies ----------------------------------------------------------------------------------------------------

void TNetBase::EnregistrerUneCopieSous(const std::string& ANomFichierComplet, bool ASupprimerFichiersResiduels,
                                       IPtr<IErreur>& AErreur) {
  // An empty extension list without exclusion, and no user files, means that nothing but the
  // base's own files is written.
  EnregistrerUneCopieSous(ANomFichierComplet, {}, false, false, ASupprimerFichiersResiduels, AErreur);
}

void TNetBase::EnregistrerUneCopieSous(const std::string& ANomFichierComplet,
                                       const std::vector<std::string>& AExtensions, bool AExclusion,
                                       bool AAvecFichiersUtilisateurs, bool ASupprimerFichiersResiduels,
                                       IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  try {
    // Must come before anything touches the target: with ASupprimerFichiersResiduels set, the
    // steps below would delete the files of this very base.
    if (MemeFichier(ANomFichierComplet, FNomBase)) {
      AErreur = NouvelleErreur(MsgCopieMemeFichier);
      return;
    }
    bool complete = false;
    // These pointers belong to copie, so the clean-up that uses them has to run before
    // copie.reset().
    std::vector<TNetFichier*> crees;
    UniqueObjet<TNetBase> copie(CreateCopie());
    try {
      copie->SetNomBase(ANomFichierComplet);
      // If the old files cannot be removed, nothing has been created yet: crees is empty and the
      // clean-up deletes nothing.
      if (ASupprimerFichiersResiduels && !copie->SupprimerBase()) {
        AErreur = NouvelleErreur(MsgSuppressionResiduelsImpossible);
      } else {
        for (TNetFichier* fichier : FichiersDe(copie.get())) {
          fichier->CreerFichier(GOF_LectureEcriture, AErreur);
          // A file enters crees once its creation has succeeded. If the second of three fails, the
          // clean-up removes the first and leaves alone whatever stands under the other two names.
          if (AErreur) break;
          crees.push_back(fichier);
        }
        if (!AErreur) {
          // The copy gets an identifier of its own, so it is not taken for the base it comes from.
          copie->FIdentifiantBase = TNvFactoryGUID::CreateGUID();
          for (TNetFichier* fichier : crees) {
            fichier->Ecrire(nullptr, nullptr, true, AErreur);
            if (AErreur) break;
          }
          complete = !AErreur;
        }
      }
    } catch (const std::exception& e) {
      AErreur = NouvelleErreur(e.what());
    }
    // The files are closed before the clean-up deletes them; on success this releases the finished
    // copy.
    copie->FermerFichiers();
    // Only what this copy created goes: files that were there before it are not its own.
    if (!complete)
      for (TNetFichier* fichier : crees) fichier->SupprimerFichier();
    copie.reset();

    TNetFichier* controle = FichierControle();
    const std::string cibleAvecExtension =
        fs::path(ANomFichierComplet).replace_extension(fs::path(FNomBase).extension()).string();
    // The surrounding files follow if the copy is complete, this base's control file is open, and
    // the target differs by more than its extension. Copying "/d/a.x" to "/d/a.y" carries none:
    // they sit beside both bases already and bear the same stem.
    if (complete && controle && controle->GetFichier() && controle->IsValidHandleFichier() &&
        !MemeFichier(cibleAvecExtension, FNomBase)) {
      const std::vector<std::string> noms = NomsNetFichiers();
      const std::vector<std::string> annexes =
          ChercherFichiersBase(FNomBase, AExtensions, AExclusion, AAvecFichiersUtilisateurs, &noms);
      // A separate error object, because the base's copy is already complete: trouble with a
      // surrounding file does not make AErreur report the copy as failed.
      IPtr<IErreur> erreurAnnexes;
      CopierFichiersBaseVers(FNomBase, ANomFichierComplet, nullptr, &annexes, true, erreurAnnexes);
    }
  } catch (const std::exception& e) {
    AErreur = NouvelleErreur(e.what());
  }
}

// Works from the files of the base, through CopierFichier, whereas EnregistrerUneCopieSous creates
// new files and writes the base into them. ACopieOS is false when the base holds its files
// exclusively.
void TNetBase::CopierBase(const std::string& ANomCopie, IPtr<IErreur>& AErreur) {
  const std::vector<TNetFichier*> fichiers = FichiersDe(this);
  CopierFichiersBaseVers(FNomBase, ANomCopie, &fichiers, nullptr, FModeOuvertureFichier != GOF_LectureEcritureExclusive,
                         AErreur);
}

void TNetBase::CopierBase(const std::string& ANomCopie, const std::vector<std::string>& AExtensions, bool AExclusion,
                          bool AAvecFichiersUtilisateurs, IPtr<IErreur>& AErreur) {
  const std::vector<TNetFichier*> fichiers = FichiersDe(this);
  const std::vector<std::string> noms = NomsNetFichiers();
  // The base's own files are excluded here because they are already passed through fichiers;
  // without that, an extension list that matches them would copy them twice.
  const std::vector<std::string> annexes =
      ChercherFichiersBase(FNomBase, AExtensions, AExclusion, AAvecFichiersUtilisateurs, &noms);
  CopierFichiersBaseVers(FNomBase, ANomCopie, &fichiers, &annexes,
                         FModeOuvertureFichier != GOF_LectureEcritureExclusive, AErreur);
}

// Either list may be null, and its part is then skipped. ASource serves to translate the names of
// the surrounding files, not those of the base's own files.
void TNetBase::CopierFichiersBaseVers(const std::string& ASource, const std::string& ACible,
                                      const std::vector<TNetFichier*>* ANetFichiers,
                                      const std::vector<std::string>* AFichiersAnnexes, bool ACopieOS,
                                      IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  std::vector<std::string> copies;
  try {
    if (ANetFichiers) {
      const bool forcerSuffixe = ANetFichiers->size() > 1;
      // A first pass asks each file whether it can be copied, so a refusal is reported before
      // anything has been written.
      for (TNetFichier* fichier : *ANetFichiers) {
        fichier->CopierFichierPossible(ACible, forcerSuffixe, AErreur);
        if (AErreur) return;
      }
      for (TNetFichier* fichier : *ANetFichiers) {
        fichier->CopierFichier(ACible, ACopieOS, forcerSuffixe, AErreur);
        // With several files each takes its own suffix: the target "/d/b.x" with suffixes ".x" and
        // ".y" gives "/d/b.x" and "/d/b.y". A single file takes ACible exactly as given.
        const std::string nomCopie =
            forcerSuffixe ? fs::path(ACible).replace_extension(fichier->GetSuffixe()).string() : ACible;
        if (AErreur) {
          // A copy that stops half-way leaves none of its files behind.
          for (const std::string& nom : copies) TFile::Delete(nom);
          // The file that failed is not in copies yet, so what it may have left is deleted by
          // name.
          TFile::Delete(nomCopie);
          return;
        }
        copies.push_back(nomCopie);
      }
    }
    if (AFichiersAnnexes) {
      for (const std::string& nom : *AFichiersAnnexes) {
        // The list may be older than the copy: EnregistrerSous searches before its save and copies
        // after it. A file gone in the meantime is not an error.
        if (!TFile::Exists(nom)) continue;
        const std::string cible = NomCible(nom, ASource, ACible);
        // The translated name can lie in a folder that the target does not have yet, as with the
        // users' files.
        TDirectory::CreateDirectory(fs::path(cible).parent_path().string());
        if (!CopierFichierSysteme(nom, cible, false)) LeverEntreesSorties(MsgErreurCopieFichier, nom, cible);
      }
    }
  } catch (const std::exception& e) {
    AErreur = NouvelleErreur(e.what());
  }
}

// --- the files around a base -----------------------------------------------------------------------------------

std::vector<std::string> TNetBase::ChercherFichiersBase(const std::string& ANomFichierControle,
                                                        const std::vector<std::string>& AExtensions, bool AExclusion,
                                                        bool AAvecFichiersUtilisateurs,
                                                        const std::vector<std::string>* ANetFichiersExclus) {
  std::vector<std::string> resultat;
  std::error_code ec;
  // AExtensions lists what to take, or with AExclusion what to leave out. An empty list therefore
  // finds nothing without exclusion, and everything named after the base with it.
  if (AExclusion || !AExtensions.empty()) {
    const fs::path controle(TPath::GetFullPath(ANomFichierControle));
    const std::string nom = MinusculesAscii(controle.stem().string());
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entree : fs::directory_iterator(controle.parent_path(), ec)) {
      // is_regular_file follows links, so links need their own test to be left out.
      if (!entree.is_regular_file(ec) || entree.is_symlink(ec)) continue;
      const std::string nomFichier = MinusculesAscii(entree.path().filename().string());
      // The dot after the stem matters. For a base "plan.x", the names "plan", "plan.cfg" and
      // "plan.2.cfg" pass, but "plan2.cfg", which belongs to another base, does not.
      if (nomFichier != nom && nomFichier.rfind(nom + ".", 0) != 0) continue;
      const bool dansExtensions = Contient(AExtensions, entree.path().extension().string());
      // With the list {".cfg"}, "plan.cfg" is kept when AExclusion is false and skipped when it is
      // true; "plan.txt" is the reverse. Only the last extension counts, so "plan.2.cfg" is a
      // ".cfg".
      if (dansExtensions == AExclusion) continue;
      const std::string complet = entree.path().string();
      if (ANetFichiersExclus && Contient(*ANetFichiersExclus, complet)) continue;
      resultat.push_back(complet);
    }
  }
  // Just the folder of the mask is used. Its regular files are taken whatever AExtensions and
  // ANetFichiersExclus say, and subfolders are not entered.
  if (AAvecFichiersUtilisateurs) {
    const fs::path dossier = fs::path(MasqueFichiersUtilisateurs(ANomFichierControle)).parent_path();
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier, ec))
      if (entree.is_regular_file(ec) && !entree.is_symlink(ec)) resultat.push_back(entree.path().string());
  }
  // The order of a directory listing is unspecified; sorting gives callers the same order each
  // time for the same files.
  std::sort(resultat.begin(), resultat.end());
  return resultat;
}

void TNetBase::CopierFichiersBase(const std::string& ASource, const std::string& ACible, bool ADeplacer,
                                  const std::vector<std::string>& AExtensions, bool AAvecFichiersUtilisateurs,
                                  bool AExclusion, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // No exclusion list is given, so the base's own files are copied or moved too when their
  // extension is selected.
  const std::vector<std::string> fichiers =
      ChercherFichiersBase(ASource, AExtensions, AExclusion, AAvecFichiersUtilisateurs, nullptr);
  if (!ADeplacer) return CopierFichiersBaseVers(ASource, ACible, nullptr, &fichiers, true, AErreur);
  try {
    // Moving stops at the first failure, with an error that names the file; those already moved
    // stay at the target.
    for (const std::string& nom : fichiers) {
      const std::string cible = NomCible(nom, ASource, ACible);
      TDirectory::CreateDirectory(fs::path(cible).parent_path().string());
      if (!DeplacerFichierSysteme(nom, cible)) LeverEntreesSorties(MsgErreurRenommageFichier, nom, cible);
    }
  } catch (const std::exception& e) {
    AErreur = NouvelleErreur(e.what());
  }
}

bool TNetBase::ZipperFichiersBase(const std::string& ANomFichierControle, TCompresseurZip* AZipper,
                                  const std::vector<std::string>& AExtensions, bool AAvecFichiersUtilisateurs,
                                  bool AExclusion) {
  // In the loop the call stands to the left of &&, so a failure does not stop the remaining files
  // from being added; the result is true if all went in, or if there were none.
  bool resultat = true;
  for (const std::string& nom :
       ChercherFichiersBase(ANomFichierControle, AExtensions, AExclusion, AAvecFichiersUtilisateurs, nullptr))
    resultat = AZipper->AjouterFichier(nom, false) && resultat;
  return resultat;
}

bool TNetBase::SupprimerFichiersBase(const std::string& ANomFichierControle,
                                     const std::vector<std::string>& AExtensions, bool AExclusion,
                                     bool AAvecFichiersUtilisateurs) {
  // As with zipping, each file is tried even after a failure, and false means that at least one
  // could not be deleted.
  bool resultat = true;
  for (const std::string& nom :
       ChercherFichiersBase(ANomFichierControle, AExtensions, AExclusion, AAvecFichiersUtilisateurs, nullptr))
    resultat = TFile::Delete(nom) && resultat;
  return resultat;
}

bool TNetBase::ZipperBase(TCompresseurZip* AZipper) { return ZipperBase(AZipper, {}, false, false); }

bool TNetBase::ZipperBase(TCompresseurZip* AZipper, const std::vector<std::string>& AExtensions, bool AExclusion,
                          bool AAvecFichiersUtilisateurs) {
  try {
    bool resultat = true;
    for (TNetFichier* fichier : FichiersDe(this)) resultat = fichier->ZipperFichier(AZipper) && resultat;
    // Skipped when the search could find nothing. The names already zipped above are excluded so
    // that no file goes into the archive twice.
    if (!AExtensions.empty() || AExclusion || AAvecFichiersUtilisateurs) {
      const std::vector<std::string> noms = NomsNetFichiers();
      for (const std::string& nom :
           ChercherFichiersBase(FNomBase, AExtensions, AExclusion, AAvecFichiersUtilisateurs, &noms))
        resultat = AZipper->AjouterFichier(nom, false) && resultat;
    }
    return resultat;
  } catch (const EExceptionNet&) {
    // Passed on unchanged to keep its structured error; other standard exceptions are wrapped
    // below, so callers have a single type to handle.
    throw;
  } catch (const std::exception& e) {
    throw EExceptionNet(IPtr<IResultat>(NouvelleErreur(e.what())));
  }
}

// Stops at the first file that cannot be deleted, so after false some files may be gone and others
// still there.
bool TNetBase::SupprimerFichiers() {
  for (TNetFichier* fichier : FichiersDe(this))
    if (!fichier->SupprimerFichier()) return false;
  return true;
}

bool TNetBase::SupprimerBase() {
  const bool resultat = SupprimerFichiers();
  // The empty list without exclusion selects no file by extension, so this removes the users'
  // files alone. It runs once the base's own files are gone, and its result does not count in the
  // return value.
  if (resultat) SupprimerFichiersBase(FNomBase, {}, false, true);
  return resultat;
}

void TNetBase::SerialiserBase(IFormatter* AFormatter, bool AWithExceptions) {
  // The check runs in both cases; AWithExceptions decides whether a failure throws before anything
  // is serialised or the files are serialised all the same.
  if (!VerifierValiditeFichiersOuverts(true) && AWithExceptions)
    throw EExceptionEcritureFichier(IPtr<IResultat>(NouvelleErreur(MsgFichierOuvertInvalide)));
  for (TNetFichier* fichier : FichiersDe(this)) fichier->SerialiserFichier(AFormatter);
}

}  // namespace nv
