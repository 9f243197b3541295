// The user files of a network base: the ".util" file of one user's settings, read when the user
// arrives and written when the base closes or on request, and the ".imp" file of their print settings.
//
// The content of a ".util" file is written and read by the concrete base (LireInfosUtilisateur,
// EcrireInfosUtilisateur) with a binary formatter of the base's formatter class; this class only opens
// and creates the file. Reading and saving never raise: a user's settings are a convenience, never a
// reason to refuse a base. Threads: the base's thread.
#include <filesystem>

#include "core/disque_infos.h"
#include "core/fichiers.h"
#include "kernel/net_base.h"
#include "kernel/net_fichier.h"
#include "kernel/progression.h"

namespace nv {

namespace {

// The base's formatter class when a file object can create it, else the plain binary formatter (the
// database formatters of the base's own files are not plain stream formatters).
TBinaryFormatterClass ClasseFormatterUtilisateur(TBinaryFormatterClass AClasse) {
  return AClasse && TClassesFormatter::EstDeclaree(AClasse) ? AClasse : nullptr;
}

void Titre(IProgression* AProgression, const std::string& ATitre) {
  if (AProgression) AProgression->SetChangeTitre(ATitre);
}

}  // namespace

std::string TNetBase::GetNomFichierInfosUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur) {
  return NomFichierParametresUtilisateur(FNomBase, AGenreUtilisateur, AIdentUtilisateur);
}

std::string TNetBase::GetNomFichierImpressionUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur) {
  return NomFichierImpressionUtilisateur(FNomBase, AGenreUtilisateur, AIdentUtilisateur);
}

void TNetBase::InitialiserInfosUtilisateur(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetBase::LireInfosUtilisateur(IFormatter* /*AFormatter*/, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetBase::EcrireInfosUtilisateur(IFormatter* /*AFormatter*/, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetBase::FaireApresChargementUtilisateur(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetBase::ChargerInfosUtilisateurDepuisFichier(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                    IProgression* AProgression) {
  Titre(AProgression, MsgChargementParametresUtilisateur);
  const std::string nom = GetNomFichierInfosUtilisateur(AGenreUtilisateur, AIdentUtilisateur);
  IPtr<IErreur> erreur;
  try {
    if (!nom.empty() && TFile::Exists(nom)) {
      UniqueObjet<TFichierReseau> fichier(Creer<TFichierReseau>(
          nom, GOF_LectureSeule, ClasseFormatterUtilisateur(FFormatterClass), false, false, true));
      LireInfosUtilisateur(fichier->Formatter(), erreur);
      DeclencherEvenement(evt_FinLectureParametresUtilisateurs);
    } else {
      InitialiserInfosUtilisateur(erreur);
    }
  } catch (const std::exception&) {
    // A damaged or unreadable settings file leaves the user with the settings in memory.
  }
  DeclencherEvenement(evt_FinLectureParametresUtilisateurs);
  try {
    FaireApresChargementUtilisateur(erreur);
  } catch (const std::exception&) {
  }
}

void TNetBase::CopierInfosUtilisateurEnMemoireSous(const std::string& ANomFichierConfig, IProgression* AProgression) {
  Titre(AProgression, MsgEnregistrementParametresUtilisateurs);
  if (ANomFichierConfig.empty()) return;
  try {
    std::string message;
    if (!TDisqueInfos::LeDisqueEstPret(ANomFichierConfig, &message, false)) return;
    const std::string dossier = std::filesystem::path(ANomFichierConfig).parent_path().string();
    if (!dossier.empty()) TDirectory::CreateDirectory(dossier);
    UniqueObjet<TFichierReseau> fichier(Creer<TFichierReseau>(
        ANomFichierConfig, GOF_LectureEcriture, ClasseFormatterUtilisateur(FFormatterClass), true, true, false));
    IPtr<IErreur> erreur;
    EcrireInfosUtilisateur(fichier->Formatter(), erreur);
  } catch (const std::exception&) {
    // Saving a user's settings never stops the base.
  }
}

void TNetBase::SauvegarderInfosUtilisateurDansFichier(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                      IProgression* AProgression) {
  CopierInfosUtilisateurEnMemoireSous(GetNomFichierInfosUtilisateur(AGenreUtilisateur, AIdentUtilisateur),
                                      AProgression);
}

void TNetBase::FermerBaseAvecGestionParamUser(bool AEcrireParametresUtilisateur, uint8_t AGenreUtilisateur,
                                              uint32_t AIdentUtilisateur, IProgression* AProgression) {
  if (AEcrireParametresUtilisateur && GestionInfosUtilisateurs(false)) {
    try {
      SauvegarderInfosUtilisateurDansFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    } catch (const std::exception&) {
    }
  }
  FermerBase();
}

}  // namespace nv
