// The user-base manager: opening, creating, streaming and replacing the user-profiles file.
#include "app/gestion_base_utilisateurs.h"

#include <filesystem>
#include <iostream>
#include <utility>

#include "app/application_norvane.h"
#include "core/binary_formatter.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/garde_echec.h"
#include "kernel/net_fichier.h"

namespace nv {

namespace {

TAfficheurMessageInformation& AfficheurCourant() {
  static TAfficheurMessageInformation afficheur;
  return afficheur;
}

std::string NomSansDossier(const std::string& ANomFichier) {
  return std::filesystem::path(ANomFichier).filename().string();
}

// The text of a file-lock failure: its result's message, else its own.
std::string TexteVerrouillage(const EExceptionVerrouillageFichier& AException) {
  if (IPtr<IResultat> resultat = AException.GetResultat()) return resultat->GetMessage();
  return AException.Message();
}

IPtr<IFormatter> FormateurFlux(TStream* AStream) {
  return IPtr<IFormatter>(Creer<TBinaryFormatterWithSize>(nullptr, true, AStream, false, nullptr));
}

}  // namespace

TAfficheurMessageInformation DefinirAfficheurMessageInformation(TAfficheurMessageInformation AAfficheur) {
  TAfficheurMessageInformation precedent = std::move(AfficheurCourant());
  AfficheurCourant() = std::move(AAfficheur);
  return precedent;
}

void AfficherMessageInformation(const std::string& ATexte) {
  if (AfficheurCourant()) return AfficheurCourant()(ATexte);
  if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance())
    application->AfficherMessage(std::string(), ATexte);
  else
    std::cerr << ATexte << std::endl;
}

// ---------------------------------------------------------------------------------------------------
// TGestionBaseUtilisateurs

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(IInstanciateurBase* AInstanciateurBase,
                                                   const std::string& ANomFichier)
    : TObjetInterfacable(true), FInstanciateur(AInstanciateurBase) {
  if (!ANomFichier.empty()) FNomFichier = TPath::Make(RepertoireExecutable(), ANomFichier);
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() {
  // Both bases are freed even when closing the file fails; nothing may leave a destructor.
  try {
    LibererBases();
  } catch (...) {
  }
}

bool TGestionBaseUtilisateurs::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IGestionBaseUtilisateurs>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TGestionBaseUtilisateurs::InstancierPaire(uint32_t ARang, TBaseXiUtilisateurs*& ABaseXi,
                                               TNetBaseUtilisateurs*& ANetBase) {
  ABaseXi = nullptr;
  ANetBase = nullptr;
  if (!FInstanciateur) throw EInvalidCast(MsgTranstypageIncorrect);
  TBaseXi* baseXi = nullptr;
  TNetBase* netBase = nullptr;
  FInstanciateur->InstancierBaseEtNetBase(ARang, baseXi, netBase);
  auto* baseUti = ConversionDynamique<TBaseXiUtilisateurs>(baseXi);
  auto* netBaseUti = ConversionDynamique<TNetBaseUtilisateurs>(netBase);
  if (!baseUti || !netBaseUti) {
    if (netBase) {
      netBase->SetBaseXi(nullptr);
      netBase->Free();
    }
    if (baseXi) baseXi->Free();
    throw EInvalidCast(MsgTranstypageIncorrect);
  }
  netBaseUti->SetBaseXi(baseUti);
  ABaseXi = baseUti;
  ANetBase = netBaseUti;
}

void TGestionBaseUtilisateurs::LibererPaire(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase,
                                            bool AFermer) {
  if (ANetBase) {
    TNetBaseUtilisateurs* netBase = std::exchange(ANetBase, nullptr);
    {
      auto liberation = EnCasDEchec([&] {
        netBase->SetBaseXi(nullptr);
        netBase->Free();
        if (ABaseXi) std::exchange(ABaseXi, nullptr)->Free();
      });
      if (AFermer) netBase->FermerBase();
    }
    netBase->SetBaseXi(nullptr);
    netBase->Free();
  }
  if (ABaseXi) std::exchange(ABaseXi, nullptr)->Free();
}

void TGestionBaseUtilisateurs::InstancierBases() {
  InstancierPaire(0, FBaseXiUTI, FNetBaseUTI);
  FNetBaseUTI->SetGestionnaireResultatVerrouillageFichiers(Creer<TGestionnaireResultatVerrouillageFichierUTI>());
}

void TGestionBaseUtilisateurs::LibererBases() { LibererPaire(FBaseXiUTI, FNetBaseUTI, true); }

void TGestionBaseUtilisateurs::InstancierBasesTemporaires(TBaseXiUtilisateurs*& ABaseXi,
                                                          TNetBaseUtilisateurs*& ANetBase) {
  InstancierPaire(1, ABaseXi, ANetBase);
}

bool TGestionBaseUtilisateurs::LireBaseUtilisateurs(const std::string& ANomFichier,
                                                    const std::vector<TypeModeOuvertureFichier>& AStrategies,
                                                    std::string& AMessage) {
  AMessage.clear();
  try {
    if (!FNetBaseUTI) throw Exception(MsgLectureBaseUtilisateursImpossible);
    FNetBaseUTI->LireBaseDepuisFichiers(ANomFichier, AStrategies);
    // A journal torn by a crash opened the base: each cut goes to the program's journal.
    if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance())
      for (const std::string& ligne : FNetBaseUTI->JournauxTronques()) application->Tracer(1, ligne);
    return true;
  } catch (const EExceptionVerrouillageFichier& e) {
    AMessage = TexteVerrouillage(e);
  } catch (const std::exception&) {
    AMessage = FormaterMessage(MsgLectureBaseUtilisateursImpossible, {NomSansDossier(ANomFichier)});
  }
  return false;
}

bool TGestionBaseUtilisateurs::OuvrirBase(bool AVerifierEcriture) {
  if (FNomFichier.empty()) return false;
  bool resultat = false;
  std::string message;
  std::error_code ec;
  if (std::filesystem::exists(FNomFichier, ec)) {
    std::vector<TypeModeOuvertureFichier> strategies;
    if (!FNetBaseUTI)
      strategies = {};
    else if (FNetBaseUTI->AutoriseVerrouillageLectureSeule())
      strategies = {GOF_LectureEcriture, GOF_LectureSeule};
    else
      strategies = FNetBaseUTI->StrategiesParDefaut();
    resultat = LireBaseUtilisateurs(FNomFichier, strategies, message);
  } else {
    try {
      if (!FNetBaseUTI) throw Exception(MsgLectureBaseUtilisateursImpossible);
      FNetBaseUTI->CreerBaseAvecFichiers(
          FNomFichier,
          {FNetBaseUTI->AutoriseVerrouillageLectureSeule() ? GOF_LectureEcriture : GOF_LectureEcritureExclusive});
      resultat = true;
    } catch (const EExceptionVerrouillageFichier& e) {
      message = TexteVerrouillage(e);
    } catch (const std::exception&) {
      message = FormaterMessage(MsgLectureBaseUtilisateursImpossible, {FNomFichier});
    }
  }
  if (!resultat) {
    if (!message.empty()) AfficherMessageInformation(message);
  } else if (AVerifierEcriture) {
    resultat = VerifierEcriture();
  }
  return resultat;
}

bool TGestionBaseUtilisateurs::VerifierEcriture() {
  if (!FNetBaseUTI) return false;
  switch (FNetBaseUTI->ModeOuvertureFichier()) {
    case GOF_Aucun:
    case GOF_LectureSeule:
    case GOF_LectureSeuleExclusive: return true;
    default: break;
  }
  try {
    FNetBaseUTI->EcrireBase();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TGestionBaseUtilisateurs::SerialiserVersFlux(TStream* AStream, bool APartielle) {
  IPtr<IFormatter> formateur = FormateurFlux(AStream);
  if (APartielle)
    FNetBaseUTI->SerialiserDonnees(
        std::vector<std::string>(std::begin(DonneesPartiellesUtilisateurs), std::end(DonneesPartiellesUtilisateurs)),
        formateur.get());
  else
    FNetBaseUTI->SerialiserBase(formateur.get());
  FNetBaseUTI->SerialiserDonneesMemoire(formateur.get(), APartielle);
}

void TGestionBaseUtilisateurs::DeserialiserDepuisFlux(TStream* AStream, bool ALireBase) {
  AStream->SetPosition(0);
  IPtr<IFormatter> formateur = FormateurFlux(AStream);
  if (ALireBase)
    FNetBaseUTI->LireBaseDepuisStream(formateur.get());
  else
    FusionnerAvec(formateur.get());
  FNetBaseUTI->DeserialiserDonneesMemoire(formateur.get());
}

void TGestionBaseUtilisateurs::FusionnerAvec(IFormatter* AFormateur) {
  TBaseXiUtilisateurs* baseTemporaire = nullptr;
  TNetBaseUtilisateurs* netBaseTemporaire = nullptr;
  InstancierBasesTemporaires(baseTemporaire, netBaseTemporaire);
  {
    auto liberation = EnCasDEchec([&] { LibererPaire(baseTemporaire, netBaseTemporaire, false); });
    netBaseTemporaire->LireBaseDepuisStream(AFormateur);
    FBaseXiUTI->Desynchroniser();
    // The tables are synchronised again whatever the merge did, so that a failed merge never leaves
    // the process's base detached from its storage.
    {
      auto resynchronisation = EnCasDEchec([&] { FBaseXiUTI->Synchroniser(); });
      FBaseXiUTI->FusionnerAvec(baseTemporaire);
      FNetBaseUTI->GererArticlesInitiaux(true);
    }
    FBaseXiUTI->Synchroniser();
  }
  LibererPaire(baseTemporaire, netBaseTemporaire, false);
}

bool TGestionBaseUtilisateurs::RemplacerDepuisFichier(const std::string& ANomFichier) {
  LibererBases();
  InstancierBases();
  std::string message;
  bool resultat = LireBaseUtilisateurs(ANomFichier, {GOF_LectureEcritureExclusive}, message);
  if (resultat) {
    // A copy that could not be saved is a failed replacement: the current file is kept and the
    // operator told, rather than the replacement reported as done.
    try {
      FNetBaseUTI->EnregistrerUneCopieSous(FNomFichier, false);
    } catch (const std::exception& e) {
      resultat = false;
      message = e.what();
    }
  }
  if (!resultat && !message.empty()) AfficherMessageInformation(message);
  LibererBases();
  InstancierBases();
  OuvrirBase(false);
  return resultat;
}

TStream* TGestionBaseUtilisateurs::GetFluxFichier() { return FNetBaseUTI ? FNetBaseUTI->FluxFichier() : nullptr; }

// ---------------------------------------------------------------------------------------------------
// TGestionnaireResultatVerrouillageFichierUTI

bool TGestionnaireResultatVerrouillageFichierUTI::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IGestionResultatVerrouillageFichier>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TGestionnaireResultatVerrouillageFichierUTI::GestionEchecVerrouillage(
    TNetBase* ANetBase, TypeModeOuvertureFichier, TypeModeOuvertureFichier AProchainMode,
    const TListeNetFichiers& AListeFichierEnEchec) {
  std::string nom;
  if (!AListeFichierEnEchec.empty() && AListeFichierEnEchec.front())
    nom = AListeFichierEnEchec.front()->GetNomFichier();
  TraiterResultatsVerrouillage(ANetBase, nom, AProchainMode != GOF_Aucun);
}

void TGestionnaireResultatVerrouillageFichierUTI::TraiterResultatsVerrouillage(TNetBase* ANetBase,
                                                                               const std::string& ANomFichier,
                                                                               bool AIgnorer) {
  if (AIgnorer) return;
  const std::string fichier = !ANomFichier.empty() ? ANomFichier : (ANetBase ? ANetBase->GetNomBase() : std::string());
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status etat = fs::status(fichier, ec);
  const char* modele = MsgPasDeDroitsEcriture;
  if (!ec && fs::exists(etat))
    modele = (etat.permissions() & fs::perms::owner_write) == fs::perms::none ? MsgFichierLectureSeule
                                                                              : MsgFichierEnCoursDUtilisation;
  throw EExceptionVerrouillageFichier(
      IPtr<IResultat>(Creer<TErreur>(FormaterMessage(modele, {NomSansDossier(fichier)}))));
}

// ---------------------------------------------------------------------------------------------------

ITableUtilisateurs* GetTableUtilisateurs() {
  try {
    IPtr<IGestionBaseUtilisateurs> gestion = Supports<IGestionBaseUtilisateurs>(
        TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
    if (!gestion) return nullptr;
    TBaseXiUtilisateurs* base = gestion->GetBaseXiUTI();
    return base ? base->TableUtilisateurs() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace nv
