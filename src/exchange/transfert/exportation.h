// The export engine (`TExportation`): one export of the open base towards an outside program, the GEP or
// PROSEC transfer files, the whole base as dBase files for the marks product (into a folder, to an ENT
// platform, or uploaded to the hosted service) or the Charlemagne text file. It checks that the base can
// be exported, has the destination chosen, and calls the writer of the kind. `LancerExportation` runs
// one from a menu: the automatic tasks held, the application in exclusive mode, both released after.
//
// Everything the engine reads of the base, shows or asks, and every writer it calls, goes through its
// environment (`IEnvironnementExportation`): the program gives the one over the current base and its
// operator (exportation_base.h), the clock included, so that a test fixes the date.
//
// The base-name check file "BaseZyV.ini" (section "Section" + the recipient's name, key "NomCompletBase")
// remembers the base last exported; a manual export of another base while the automatic export is active
// asks whether to go on, and any answer but Yes switches the automatic export off.
//
// No process-wide state of its own (the exchange kind it sets at creation is the GEP exchanges').
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/interface.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "exchange/gep/collection_flux_import_export.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_taches_auto.h"
#include "model/shared/destinataire_export.h"
#include "model/timetable/types_cours.h"

namespace nv {

NV_ENUM(TypeDestinationExport, uint8_t, DE_Local, DE_Distant, DE_SocleENT)
NV_ENUM(TypeSousModeExport, uint8_t, TSME_Aucun)

inline constexpr uint32_t TousEtablissementsExport = 0xFFFFFFFF;

inline constexpr const char* CleSessionExportTamBrix = "Export TamBrix";
inline constexpr const char* CleSessionExportSocleENT = "Export Socle ENT";
inline constexpr const char* CleSessionExportSocleENTPartenaire = "Export Socle ENT Partenaire";
inline constexpr const char* CleSessionExportHebergeActif = "Export TamBrix Heberge Actif";
inline constexpr const char* CleSessionExportCharlemagne = "Export Charlemagne";
inline constexpr const char* CleSessionBaseGEP = "Base GEP";

inline constexpr const char* NomFichierVerificationBase = "BaseZyV.ini";
inline constexpr const char* CleNomCompletBase = "NomCompletBase";
inline constexpr const char* NomCompletBaseInconnu = "NoInfo";

inline constexpr const char* MsgExportTamBrixDisponibleLe = "L'export vers TAMBRIX sera disponible à partir du %s.";
inline constexpr const char* MsgEtablissementNonAutoriseSocleENT =
    "Votre établissement n'est pas autorisé à exporter vers le socle ENT choisi.";
inline constexpr const char* TitreExportSocleENTImpossible = "Export vers socle ENT impossible";
inline constexpr const char* TitreExportSocleENT = "Export vers socle ENT";
inline constexpr const char* MsgModeExclusifExport = "Export";
// The courses' diagnostics that keep a course out of the export, and those that export its marking only.
inline constexpr uint16_t DiagnosticsCoursNonExporte = 0x16D;
inline constexpr uint16_t DiagnosticsCoursSeulementNotation = 0x10;

// An establishment of the base as the engine sees it.
struct TypeEtablissementExportation {
  uint32_t Numero = 0;  // EtablissementBase number
  std::string Nom;
  std::string NumeroRNESconet;
  std::string NumeroRNE;  // its establishment record's
  TDateTime DateFichiersSconet = 0;
  std::string NumeroHebergement;
};

// A course as the update of the export statuses sees it.
struct TypeCoursStatutExport {
  uint32_t Numero = 0;
  bool EnseignementNormal = true;
  bool Fils = false;
  TypeStatusExportationTamBrix Statut = TypeStatusExportationTamBrix::STB_ExporterNotation;
  uint16_t Diagnostics = 0;
  bool DeLEtablissement = true;  // at least one class of the establishment exported (always without a filter)
};

// The courses the dBase export counts (normal teaching, not a child course, of the establishment
// exported): in all and by export status.
struct TypeComptesCoursExport {
  uint32_t Total = 0;
  uint32_t ParStatut[4] = {};  // by TypeStatusExportationTamBrix
  uint32_t Nombre(TypeStatusExportationTamBrix AStatut) const { return ParStatut[static_cast<size_t>(AStatut)]; }
};
TypeComptesCoursExport ComptesCoursParStatutExport(const std::vector<TypeCoursStatutExport>& ACours);

// The courses of the list to mark not exported (any diagnostic of 0x16D) and to export with their
// marking only (else 0x10): normal teaching, not a child course, not already not exported.
void ListesStatutsExportTamBrix(const std::vector<TypeCoursStatutExport>& ACours, TCardinalDynArray& ANonExportes,
                                TCardinalDynArray& ASeulementNotation);

class TExportation;

// What the engine reads, shows, asks and calls.
class IEnvironnementExportation {
 public:
  virtual ~IEnvironnementExportation() = default;
  virtual TDateTime Maintenant() = 0;
  // The expert option that lifts the delay of the export to the marks product.
  virtual bool DebloquerTamBrixPourSortie() = 0;

  // The base.
  virtual TDateTime PremiereDateAnnee() = 0;
  virtual TDateTime DerniereDateAnnee() = 0;
  // In number order.
  virtual std::vector<TypeEtablissementExportation> Etablissements() = 0;
  virtual uint32_t EtablissementPrincipal() = 0;
  virtual uint32_t SequencesParJour() = 0;
  virtual uint32_t DureePlaceMinutes() = 0;
  virtual TypeVersionImportGEP VersionImportGEP() = 0;
  virtual uint32_t NombrePeriodesCalendrier() = 0;
  // The base's current calendar period, and the application's current export period.
  virtual uint32_t PeriodeCalendrierBase() = 0;
  virtual uint32_t PeriodeExportApplication() = 0;
  // Every course with its export status; DeLEtablissement tells those having a class of AEtablissement
  // (every course for TousEtablissementsExport).
  virtual std::vector<TypeCoursStatutExport> CoursStatutsExport(uint32_t AEtablissement) = 0;
  virtual std::string FichierBase() = 0;
  virtual std::string DossierProgramme() = 0;
  virtual std::string CheminBaseGEP(uint32_t AEtablissement) = 0;
  virtual std::string LireValeurSession(const std::string& ANom) = 0;
  virtual void EcrireValeurSession(const std::string& ANom, const std::string& AValeur) = 0;

  // The operator.
  virtual void Alerte(const std::string& AMessage) = 0;
  virtual void Information(const std::string& AMessage, const std::string& ATitre) = 0;
  virtual bool Confirmation(const std::string& AMessage, const std::string& ATitre) = 0;
  // The export dialog (or the file dialog of Charlemagne without periods); false when cancelled.
  virtual bool ChoisirDestination(TExportation& AExportation) = 0;

  // The application.
  virtual void MettreEnAttenteTachesAuto(bool AEnAttente) = 0;
  virtual bool ChangeModeExclusif(bool AOn) = 0;
  virtual bool ServeurReseauActif() = 0;
  virtual bool ExportAutoTamBrixActif() = 0;
  // Switches the automatic export off and saves the base.
  virtual void DesactiverExportAutoTamBrix() = 0;

  // The writers.
  virtual bool EcrireFichiersGEP(uint32_t APeriode, const std::string& ADossier, uint32_t AEtablissement) = 0;
  virtual bool EcrireCharlemagne(const std::string& AFichier, uint32_t APeriode) = 0;
  // The base export's collection (the courses prepared, the statuses updated, the groups added), inside a
  // transaction undone after; nil when nothing was produced.
  virtual IPtr<ICollectionFluxImportExport> GenererCollection(TExportation& AExportation,
                                                              const std::string& ANomDestinataire) = 0;
  virtual bool EcrireEnveloppe(ICollectionFluxImportExport& ACollection, const std::string& AFichier,
                               const std::vector<uint32_t>& AEtablissements,
                               const std::vector<TypeInfosDestinataireExport>& ADestinataires) = 0;
  // The hosted export, the collection generated by AGenerer when the service is ready.
  virtual bool EnvoyerServeurHeberge(TExportation& AExportation,
                                     const std::function<IPtr<ICollectionFluxImportExport>()>& AGenerer,
                                     bool AAvecMessageServeurSucces) = 0;
};

class TExportation {
 public:
  TExportation(IEnvironnementExportation& AEnvironnement, TypeModeImportExport ATypeExport,
               TypeSousModeExport ASousTypeExport = TypeSousModeExport::TSME_Aucun);
  // The application's exchange kind back to the one before.
  ~TExportation();
  TExportation(const TExportation&) = delete;
  TExportation& operator=(const TExportation&) = delete;

  TypeModeImportExport FTypeExport;
  TypeDestinationExport FDestinationExport = TypeDestinationExport::DE_Local;
  TypeSousModeExport FSousTypeExport;
  uint32_t FNumeroPeriodeCalendrierExport = 0;
  std::string FFileOrPathToExport;
  bool FBaseAvecPeriodeCalendrier = false;
  std::string FNumeroHebergement;
  std::string FAdresseServiceWeb;
  TypeSocleEntPartenaire FSocleEntPartenaire = TypeSocleEntPartenaire::TSEP_Aucun;

  uint32_t NumeroEtablissement() const { return FNumeroEtablissement; }
  bool AvecFiltreEtablissement() const { return FAvecFiltreEtablissement; }
  // The filter on exactly when the value is not 0xFFFFFFFF and the base holds several establishments.
  void SetNumeroEtablissement(uint32_t AValeur);
  TDateTime DateValiditeExportationTamBrix() const { return FDateValiditeExportationTAMBRIX; }
  // Kept between the school year's first and last dates.
  void SetDateValiditeExportationTamBrix(TDateTime AValeur);

  // Runs the export; false when refused, cancelled or failed (the GEP writers report on their own).
  bool Exporter(bool AExportManuel, bool AAvecMessageServeurSucces);
  std::string GetTitre() const;
  std::string GetFileOrPathParDefaut();
  bool GetServeurHebergeParDefaut();
  static bool EstUneAdresseHttpDeServiceWeb(const std::string& AAdresse);
  static std::string GetRepertoireTemporaireServiceWeb();
  TCardinalDynArray GetEtablissementsBaseTraites();
  // The courses the export counts, by status (those of the establishment with the filter on).
  TypeComptesCoursExport CompterCoursParStatutExport();
  static bool VerifierCoherenceDepartementPourSocleEntPartenaire(IEnvironnementExportation& AEnvironnement,
                                                                 TypeSocleEntPartenaire ASocleEntPartenaire,
                                                                 const TCardinalDynArray& AListeEtablissement,
                                                                 bool AAvecMessage);
  static bool ExportENTPossible(IEnvironnementExportation& AEnvironnement, TypeSocleEntPartenaire ASocleEntPartenaire,
                                const TCardinalDynArray& AListeEtablissement, bool AAvecMessage);

  // The checks before an export, their messages shown together; false when refused.
  bool VerifierAvantExport();
  // The base-name check and the collection; false when the operator declines the question.
  bool GenererBaseExport(IPtr<ICollectionFluxImportExport>& AFlux, const std::string& AFichierVerification,
                         const std::string& ANomDestinataire, bool AExportManuel);
  IEnvironnementExportation& Environnement() { return FEnvironnement; }

 private:
  bool ChoisirDestination();
  bool ExporterBaseDansDossier(bool AExportManuel);
  bool ExporterBaseVersServeurHeberge(bool AExportManuel, bool AAvecMessageServeurSucces);

  IEnvironnementExportation& FEnvironnement;
  uint32_t FNumeroEtablissement = TousEtablissementsExport;
  bool FAvecFiltreEtablissement = false;
  TDateTime FDateValiditeExportationTAMBRIX = 0;
  TypeModeImportExport FModePrecedent;
};

// Availability of the export to the marks product: the expert option, or after 7 July 2010; otherwise
// false and, with the message, the date it opens.
bool ExportTamBrixDisponible(IEnvironnementExportation& AEnvironnement, bool AAvecMessage);

// An export from a menu (establishment 0: the main one).
bool LancerExportation(IEnvironnementExportation& AEnvironnement, TypeModeImportExport AType, uint32_t AEtablissement,
                       TypeSousModeExport ASousType, bool AExportManuel, bool AVersServeurHeberge, bool AVersSocleENT);

// The value of a key of a section of an ini file; ADefaut when the file, section or key is missing.
std::string LireValeurIni(const std::string& AFichier, const std::string& ASection, const std::string& ACle,
                          const std::string& ADefaut);
// Writes the value, the file made or its other lines kept; false when it cannot be written.
bool EcrireValeurIni(const std::string& AFichier, const std::string& ASection, const std::string& ACle,
                     const std::string& AValeur);

}  // namespace nv
