// The export engine (exportation.h).
#include "exchange/transfert/exportation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "engine/domain/etablissements.h"

namespace nv {

namespace {

constexpr const char* SautLigne = "\r\n";

// The translated text of a key, its French text when none, each "%s" given its argument.
std::string Traduit(const char* ACle, const char* ADefaut, std::initializer_list<std::string_view> AArguments = {}) {
  return FormaterMessage(TexteTraduitOuDefaut(ACle, ADefaut), AArguments);
}

std::string NomProduitEchange() {
  const std::string nom = NomLogicielAdministratif();
  return nom.empty() ? std::string("GEP") : nom;
}

bool DossierExiste(const std::string& AChemin) {
  std::error_code erreur;
  return !AChemin.empty() && std::filesystem::is_directory(AChemin, erreur);
}

// The folder of a file with its trailing delimiter.
std::string DossierDe(const std::string& AFichier) {
  const std::string dossier = std::filesystem::path(AFichier).parent_path().string();
  return dossier.empty() ? dossier : dossier + "/";
}

std::string Rogner(std::string ATexte) {
  while (!ATexte.empty() && (ATexte.back() == '\r' || ATexte.back() == ' ' || ATexte.back() == '\t')) ATexte.pop_back();
  const size_t debut = ATexte.find_first_not_of(" \t");
  return debut == std::string::npos ? std::string() : ATexte.substr(debut);
}

bool CommencePar(const std::string& ATexte, std::string_view APrefixe) {
  if (ATexte.size() < APrefixe.size()) return false;
  for (size_t i = 0; i < APrefixe.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(ATexte[i])) != std::toupper(static_cast<unsigned char>(APrefixe[i])))
      return false;
  return true;
}

}  // namespace

// --- The check file ---

std::string LireValeurIni(const std::string& AFichier, const std::string& ASection, const std::string& ACle,
                          const std::string& ADefaut) {
  std::ifstream fichier(AFichier, std::ios::binary);
  std::string ligne;
  bool dansSection = false;
  while (std::getline(fichier, ligne)) {
    ligne = Rogner(ligne);
    if (!ligne.empty() && ligne.front() == '[') {
      dansSection = ligne == "[" + ASection + "]";
    } else if (dansSection) {
      const size_t egal = ligne.find('=');
      if (egal != std::string::npos && Rogner(ligne.substr(0, egal)) == ACle) return Rogner(ligne.substr(egal + 1));
    }
  }
  return ADefaut;
}

bool EcrireValeurIni(const std::string& AFichier, const std::string& ASection, const std::string& ACle,
                     const std::string& AValeur) {
  std::vector<std::string> lignes;
  {
    std::ifstream lecture(AFichier, std::ios::binary);
    std::string ligne;
    while (std::getline(lecture, ligne)) lignes.push_back(Rogner(ligne));
  }
  const std::string entete = "[" + ASection + "]", valeur = ACle + "=" + AValeur;
  auto section = std::find(lignes.begin(), lignes.end(), entete);
  if (section == lignes.end()) {
    if (!lignes.empty() && !lignes.back().empty()) lignes.emplace_back();
    lignes.push_back(entete);
    lignes.push_back(valeur);
  } else {
    auto fin = std::find_if(section + 1, lignes.end(), [](const std::string& l) { return !l.empty() && l[0] == '['; });
    auto cle = std::find_if(section + 1, fin, [&](const std::string& l) {
      const size_t egal = l.find('=');
      return egal != std::string::npos && Rogner(l.substr(0, egal)) == ACle;
    });
    if (cle != fin)
      *cle = valeur;
    else
      lignes.insert(section + 1, valeur);
  }
  std::ofstream ecriture(AFichier, std::ios::binary | std::ios::trunc);
  for (const std::string& l : lignes) ecriture << l << SautLigne;
  ecriture.flush();
  return static_cast<bool>(ecriture);
}

// --- Statuses ---

void ListesStatutsExportTamBrix(const std::vector<TypeCoursStatutExport>& ACours, TCardinalDynArray& ANonExportes,
                                TCardinalDynArray& ASeulementNotation) {
  for (const TypeCoursStatutExport& cours : ACours) {
    if (!cours.EnseignementNormal || cours.Fils || cours.Statut == TypeStatusExportationTamBrix::STB_NonExporte)
      continue;
    if ((cours.Diagnostics & DiagnosticsCoursNonExporte) != 0)
      ANonExportes.push_back(cours.Numero);
    else if ((cours.Diagnostics & DiagnosticsCoursSeulementNotation) != 0)
      ASeulementNotation.push_back(cours.Numero);
  }
}

TypeComptesCoursExport ComptesCoursParStatutExport(const std::vector<TypeCoursStatutExport>& ACours) {
  TypeComptesCoursExport comptes;
  for (const TypeCoursStatutExport& cours : ACours) {
    if (!cours.EnseignementNormal || cours.Fils || !cours.DeLEtablissement) continue;
    ++comptes.Total;
    ++comptes.ParStatut[static_cast<size_t>(cours.Statut)];
  }
  return comptes;
}

// --- Availability ---

bool ExportTamBrixDisponible(IEnvironnementExportation& AEnvironnement, bool AAvecMessage) {
  const TDateTime ouverture = EncoderDate(2010, 7, 7);
  if (AEnvironnement.DebloquerTamBrixPourSortie() || AEnvironnement.Maintenant() > ouverture) return true;
  if (AAvecMessage)
    AEnvironnement.Information(FormaterMessage(MsgExportTamBrixDisponibleLe, {FormaterDate("d mmmm yyyy", ouverture)}),
                               std::string());
  return false;
}

// --- The engine ---

TExportation::TExportation(IEnvironnementExportation& AEnvironnement, TypeModeImportExport ATypeExport,
                           TypeSousModeExport ASousTypeExport)
    : FTypeExport(ATypeExport),
      FSousTypeExport(ASousTypeExport),
      FEnvironnement(AEnvironnement),
      FModePrecedent(ModeImportExport()) {
  FNumeroPeriodeCalendrierExport = FEnvironnement.PeriodeExportApplication();
  SetDateValiditeExportationTamBrix(JourEntier(FEnvironnement.Maintenant()));
  SetModeImportExport(ATypeExport);
}

TExportation::~TExportation() { SetModeImportExport(FModePrecedent); }

void TExportation::SetNumeroEtablissement(uint32_t AValeur) {
  FNumeroEtablissement = AValeur;
  FAvecFiltreEtablissement = AValeur != TousEtablissementsExport && FEnvironnement.Etablissements().size() > 1;
}

void TExportation::SetDateValiditeExportationTamBrix(TDateTime AValeur) {
  const TDateTime premiere = FEnvironnement.PremiereDateAnnee(), derniere = FEnvironnement.DerniereDateAnnee();
  FDateValiditeExportationTAMBRIX = AValeur < premiere ? premiere : AValeur > derniere ? derniere : AValeur;
}

std::string TExportation::GetTitre() const {
  switch (FTypeExport) {
    case TypeModeImportExport::ExportGEP: return TexteTraduitOuDefaut("WinExportationTitreGEP", "Export vers GEP");
    case TypeModeImportExport::ExportPROSEC:
      return TexteTraduitOuDefaut("WinExportationTitrePROSEC", "Export vers PROSEC");
    case TypeModeImportExport::ExportDBase:
      return FDestinationExport == TypeDestinationExport::DE_SocleENT
                 ? std::string(TitreExportSocleENT)
                 : TexteTraduitOuDefaut("WinExportationTitreTamBrix", "Export vers TAMBRIX");
    case TypeModeImportExport::ExportCharlemagne:
      return TexteTraduitOuDefaut("WinExportationTitreCharlemagne", "Export vers Charlemagne");
    default: return std::string();
  }
}

bool TExportation::EstUneAdresseHttpDeServiceWeb(const std::string& AAdresse) {
  return CommencePar(AAdresse, "HTTP://") || CommencePar(AAdresse, "HTTPS://");
}

std::string TExportation::GetRepertoireTemporaireServiceWeb() {
  std::error_code erreur;
  return std::filesystem::temp_directory_path(erreur).string();
}

bool TExportation::GetServeurHebergeParDefaut() {
  return FEnvironnement.LireValeurSession(CleSessionExportHebergeActif) == "1";
}

std::string TExportation::GetFileOrPathParDefaut() {
  const std::string dossierBase = DossierDe(FEnvironnement.FichierBase());
  switch (FTypeExport) {
    case TypeModeImportExport::ExportGEP: {
      const std::string gep = FEnvironnement.CheminBaseGEP(FNumeroEtablissement == TousEtablissementsExport
                                                               ? FEnvironnement.EtablissementPrincipal()
                                                               : FNumeroEtablissement);
      return DossierExiste(gep) ? gep : dossierBase;
    }
    case TypeModeImportExport::ExportDBase: {
      const std::string valeur = FEnvironnement.LireValeurSession(
          FDestinationExport == TypeDestinationExport::DE_SocleENT ? CleSessionExportSocleENT
                                                                   : CleSessionExportTamBrix);
      if (EstUneAdresseHttpDeServiceWeb(valeur) || DossierExiste(valeur)) return valeur;
      return dossierBase;
    }
    case TypeModeImportExport::ExportCharlemagne: {
      const std::string valeur = FEnvironnement.LireValeurSession(CleSessionExportCharlemagne);
      if (!valeur.empty() && DossierExiste(std::filesystem::path(valeur).parent_path().string())) return valeur;
      std::filesystem::path fichier = std::filesystem::path(FEnvironnement.FichierBase()).filename();
      fichier.replace_extension(".TXT");
      return (std::filesystem::path(FEnvironnement.DossierProgramme()) / fichier).string();
    }
    default: return dossierBase;
  }
}

TCardinalDynArray TExportation::GetEtablissementsBaseTraites() {
  if (FAvecFiltreEtablissement) return {FNumeroEtablissement};
  TCardinalDynArray numeros;
  for (const TypeEtablissementExportation& e : FEnvironnement.Etablissements()) numeros.push_back(e.Numero);
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

TypeComptesCoursExport TExportation::CompterCoursParStatutExport() {
  return ComptesCoursParStatutExport(
      FEnvironnement.CoursStatutsExport(FAvecFiltreEtablissement ? FNumeroEtablissement : TousEtablissementsExport));
}

bool TExportation::VerifierCoherenceDepartementPourSocleEntPartenaire(IEnvironnementExportation& AEnvironnement,
                                                                      TypeSocleEntPartenaire ASocleEntPartenaire,
                                                                      const TCardinalDynArray& AListeEtablissement,
                                                                      bool AAvecMessage) {
  std::vector<std::string> departements;
  if (!DepartementsAutorisesPartenaire(static_cast<uint8_t>(ASocleEntPartenaire), departements)) return true;
  const std::vector<TypeEtablissementExportation> etablissements = AEnvironnement.Etablissements();
  size_t testes = 0;
  bool tous = true;
  for (uint32_t numero : AListeEtablissement) {
    auto e = std::find_if(etablissements.begin(), etablissements.end(),
                          [&](const TypeEtablissementExportation& x) { return x.Numero == numero; });
    if (e == etablissements.end()) continue;
    const std::string rne = e->NumeroRNESconet.empty() ? e->NumeroRNE : e->NumeroRNESconet;
    ++testes;
    if (std::find(departements.begin(), departements.end(), rne.substr(0, 3)) == departements.end()) tous = false;
  }
  const bool possible = testes > 0 && tous;
  if (!possible && AAvecMessage)
    AEnvironnement.Information(MsgEtablissementNonAutoriseSocleENT, TitreExportSocleENTImpossible);
  return possible;
}

bool TExportation::ExportENTPossible(IEnvironnementExportation& AEnvironnement,
                                     TypeSocleEntPartenaire ASocleEntPartenaire,
                                     const TCardinalDynArray& AListeEtablissement, bool AAvecMessage) {
  return VerifierCoherenceDepartementPourSocleEntPartenaire(AEnvironnement, ASocleEntPartenaire, AListeEtablissement,
                                                            AAvecMessage);
}

bool TExportation::VerifierAvantExport() {
  if (FTypeExport == TypeModeImportExport::ExportDBase && FDestinationExport != TypeDestinationExport::DE_SocleENT &&
      !ExportTamBrixDisponible(FEnvironnement, false))
    return false;
  std::vector<std::string> messages;
  bool refuse = false;
  if (FTypeExport == TypeModeImportExport::ExportGEP) {
    if (FEnvironnement.SequencesParJour() > 12)
      messages.push_back(Traduit("WinExportationAttentionCoursPlaces",
                                 "Attention : seuls les cours placés sur les 12 premières séquences seront exportés."));
    const uint32_t duree = FEnvironnement.DureePlaceMinutes();
    if (duree != 60 && duree != 30) {
      messages.push_back(Traduit("WinExportationGepConvertir30Ou1H",
                                 "L'export est impossible :%sla durée d'une place doit être d'une heure ou d'une "
                                 "demi-heure.",
                                 {SautLigne}));
      refuse = true;
    }
  }
  if (FTypeExport == TypeModeImportExport::ExportGEP || FTypeExport == TypeModeImportExport::ExportPROSEC) {
    const uint32_t numero = FNumeroEtablissement == TousEtablissementsExport ? FEnvironnement.EtablissementPrincipal()
                                                                             : FNumeroEtablissement;
    TDateTime date = 0;
    for (const TypeEtablissementExportation& e : FEnvironnement.Etablissements())
      if (e.Numero == numero) date = e.DateFichiersSconet;
    const TypeVersionImportGEP version = FEnvironnement.VersionImportGEP();
    if (date == 0 || (version != TypeVersionImportGEP::GEP9 && version != VersionImportGEPParDefaut)) {
      const std::string produit = NomProduitEchange();
      messages.push_back(Traduit("WinExportationGEPDonneesNonConformes",
                                 "Les données ne sont pas conformes à %s.%sFaites d'abord une importation depuis %s.",
                                 {produit, SautLigne, produit}));
      refuse = true;
    }
  }
  if (!messages.empty()) {
    std::string texte;
    for (const std::string& m : messages) texte += (texte.empty() ? "" : SautLigne) + m;
    FEnvironnement.Alerte(texte);
  }
  return !refuse;
}

bool TExportation::ChoisirDestination() {
  FBaseAvecPeriodeCalendrier = FEnvironnement.NombrePeriodesCalendrier() >= 2;
  if (FTypeExport == TypeModeImportExport::ExportCharlemagne && !FBaseAvecPeriodeCalendrier)
    FFileOrPathToExport = GetFileOrPathParDefaut();
  return FEnvironnement.ChoisirDestination(*this);
}

bool TExportation::Exporter(bool AExportManuel, bool AAvecMessageServeurSucces) {
  if (!VerifierAvantExport()) return false;
  // The whole year and the base's period for GEP and the dBase export; PROSEC keeps the application's.
  if (FTypeExport == TypeModeImportExport::ExportGEP || FTypeExport == TypeModeImportExport::ExportDBase)
    FNumeroPeriodeCalendrierExport = FEnvironnement.PeriodeCalendrierBase();
  if (FFileOrPathToExport.empty() && (FNumeroHebergement.empty() || AExportManuel) && !ChoisirDestination())
    return false;
  switch (FTypeExport) {
    case TypeModeImportExport::ExportGEP:
    case TypeModeImportExport::ExportPROSEC:
      return FEnvironnement.EcrireFichiersGEP(FNumeroPeriodeCalendrierExport, FFileOrPathToExport,
                                              FNumeroEtablissement == TousEtablissementsExport
                                                  ? FEnvironnement.EtablissementPrincipal()
                                                  : FNumeroEtablissement);
    case TypeModeImportExport::ExportCharlemagne:
      return FEnvironnement.EcrireCharlemagne(FFileOrPathToExport, FNumeroPeriodeCalendrierExport);
    case TypeModeImportExport::ExportDBase:
      return FDestinationExport == TypeDestinationExport::DE_Distant
                 ? ExporterBaseVersServeurHeberge(AExportManuel, AAvecMessageServeurSucces)
                 : ExporterBaseDansDossier(AExportManuel);
    default: return false;
  }
}

bool TExportation::GenererBaseExport(IPtr<ICollectionFluxImportExport>& AFlux, const std::string& AFichierVerification,
                                     const std::string& ANomDestinataire, bool AExportManuel) {
  AFlux = nullptr;
  const std::string section = "Section" + (ANomDestinataire.empty() ? std::string("TAMBRIX") : ANomDestinataire);
  const std::string stocke = LireValeurIni(AFichierVerification, section, CleNomCompletBase, NomCompletBaseInconnu);
  const std::string courant = FEnvironnement.FichierBase();
  if (AExportManuel && !FEnvironnement.ServeurReseauActif() && FEnvironnement.ExportAutoTamBrixActif() &&
      stocke != NomCompletBaseInconnu && stocke != courant &&
      !FEnvironnement.Confirmation(
          Traduit("WinExportation/MessagePourChangerActivation",
                  "La dernière base exportée est %s.%sVoulez-vous garder l'export automatique pour la base %s ?",
                  {stocke, SautLigne, courant}),
          TexteTraduitOuDefaut("WinExportation/TitrePourChangerActivation", "Export automatique"))) {
    FEnvironnement.DesactiverExportAutoTamBrix();
    return false;
  }
  EcrireValeurIni(AFichierVerification, section, CleNomCompletBase, courant);
  AFlux = FEnvironnement.GenererCollection(*this, ANomDestinataire);
  return true;
}

bool TExportation::ExporterBaseDansDossier(bool AExportManuel) {
  const std::string dossier = FFileOrPathToExport;
  std::vector<TypeInfosDestinataireExport> destinataires;
  TypeInfosDestinataireExport infos;
  if (InfosDestinataireExportPartenaire(static_cast<uint8_t>(TypeSocleEntPartenaire::TSEP_NORVANE), infos))
    destinataires.push_back(infos);
  std::string nom;
  if (FDestinationExport == TypeDestinationExport::DE_SocleENT) {
    if (InfosDestinataireExportPartenaire(static_cast<uint8_t>(FSocleEntPartenaire), infos)) {
      destinataires.push_back(infos);
      nom = infos.Nom;
    }
    if (!ExportENTPossible(FEnvironnement, FSocleEntPartenaire, GetEtablissementsBaseTraites(), false)) return false;
  } else if (InfosDestinataireExportPartenaire(static_cast<uint8_t>(TypeSocleEntPartenaire::TSEP_TAMBRIX), infos)) {
    destinataires.push_back(infos);
    nom = infos.Nom;
  } else {
    nom = "TAMBRIX";
  }
  IPtr<ICollectionFluxImportExport> collection;
  const std::string verification = (std::filesystem::path(dossier) / NomFichierVerificationBase).string();
  if (!GenererBaseExport(collection, verification, nom, AExportManuel) || !collection) return false;
  const std::string fichier = (std::filesystem::path(dossier) / FormaterMessage("ZYV_%s.xml", {nom})).string();
  return FEnvironnement.EcrireEnveloppe(*collection, fichier, GetEtablissementsBaseTraites(), destinataires);
}

bool TExportation::ExporterBaseVersServeurHeberge(bool AExportManuel, bool AAvecMessageServeurSucces) {
  const std::string verification =
      (std::filesystem::path(FEnvironnement.DossierProgramme()) / NomFichierVerificationBase).string();
  return FEnvironnement.EnvoyerServeurHeberge(
      *this,
      [&]() -> IPtr<ICollectionFluxImportExport> {
        IPtr<ICollectionFluxImportExport> collection;
        if (!GenererBaseExport(collection, verification, "TAMBRIX", AExportManuel)) return nullptr;
        return collection;
      },
      AAvecMessageServeurSucces);
}

// --- From a menu ---

bool LancerExportation(IEnvironnementExportation& AEnvironnement, TypeModeImportExport AType, uint32_t AEtablissement,
                       TypeSousModeExport ASousType, bool AExportManuel, bool AVersServeurHeberge, bool AVersSocleENT) {
  TExportation exportation(AEnvironnement, AType, ASousType);
  exportation.SetNumeroEtablissement(AEtablissement == 0 ? AEnvironnement.EtablissementPrincipal() : AEtablissement);
  if (AVersServeurHeberge) {
    exportation.FDestinationExport = TypeDestinationExport::DE_Distant;
    if (AExportManuel)
      for (const TypeEtablissementExportation& e : AEnvironnement.Etablissements())
        if (e.Numero == exportation.NumeroEtablissement()) exportation.FNumeroHebergement = e.NumeroHebergement;
  } else {
    exportation.FDestinationExport =
        AVersSocleENT ? TypeDestinationExport::DE_SocleENT : TypeDestinationExport::DE_Local;
  }
  AEnvironnement.MettreEnAttenteTachesAuto(true);
  struct TLiberation {
    IEnvironnementExportation& Environnement;
    bool Exclusif = false;
    ~TLiberation() {
      try {
        if (Exclusif) Environnement.ChangeModeExclusif(false);
      } catch (...) {
        // Leaving the mode must not hide the export's own outcome.
      }
      Environnement.MettreEnAttenteTachesAuto(false);
    }
  } liberation{AEnvironnement};
  liberation.Exclusif = AEnvironnement.ChangeModeExclusif(true);
  if (!liberation.Exclusif) return false;
  return exportation.Exporter(AExportManuel, true);
}

}  // namespace nv
