// The automatic-task parameter block (`TParametresTachesAuto`, stored as "PTA"): the settings of the
// scheduled tasks of a base (automatic backup, automatic archiving, automatic exports towards the marks
// product and towards a digital-workspace platform), each held twice: one copy for the single-user
// program, one for the client-server program, chosen by each setter's ASurParametresClientServeur.
//
// Setters follow the modification protocol of every block (descripteurs_parametres.h): "CS" (the
// copy) first, then the fields that differ from that copy; when one differs the whole record is
// stored and, after the command, the block's subscribers are told through the base's publisher
// (`TPublisherParametresBase`, operation cNotifApresModification) under the setter's notification name
// ("PEXPORTTB", "PSAUVEGARDE", "PCPTRSAUVEGARDE", "PARCHIVAGE", "PSEEXPORT"), the argument pointing at
// the copy's flag. Identifier 2 is not used.
//
// The folders here are only texts: the tasks that write there confine them to configured folders. The
// default folder of an installed version is read from the registry (core/registre.h: the user's
// hive, key "Software\Norvane\ZYV\<version>.0\Session" or "...\ZYV Serveur\..." , value "Chemin
// executable"); a missing value gives an empty folder.
//
// Ownership: owned by the base's list of blocks. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/duree.h"
#include "core/registre.h"
#include "core/type_info.h"
#include "kernel/parametres_base.h"
#include "model/params/types_parametres.h"

namespace nv {

NV_ENUM(TypeOptionArchivage, uint8_t, oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture)
NV_ENUM(TypeModificationExportAutoTB, uint8_t, MEATB_ZYV, MEATB_ABS)
NV_ENUM(TypeSocleEntPartenaire, uint8_t, TSEP_Aucun, TSEP_NORVANE, TSEP_TAMBRIX, TSEP_IntegrateurTest, TSEP_RENNES,
        TSEP_KOSMOS, TSEP_SCOLASTANCE, TSEP_CHARLEMAGNE, TSEP_LIBERSCOL, TSEP_ENT02)

using TypeOptionsArchivage = TEnsemble<TypeOptionArchivage, 3>;
using TypeModificationsExportAutoTB = TEnsemble<TypeModificationExportAutoTB, 2>;
// The set's byte as the Cardinal's low byte, with no other check.
using TMethodesOptionsArchivage = TMethodesSetOf<TypeOptionsArchivage, &MasqueSansFiltre>;
using TMethodesModificationsExportAutoTB = TMethodesSetOf<TypeModificationsExportAutoTB, &MasqueSansFiltre>;

struct TypeParametresSauvegarde {
  bool SauvegardeActive = false;
  int32_t FrequenceSauvegarde = 24;
  std::string RepertoireSauvegarde;
  int32_t CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde = 0;
  bool operator==(const TypeParametresSauvegarde&) const = default;
};

struct TypeArchivageAutomatique {
  bool Activation = false;
  TypeOptionsArchivage OptionsArchivage{TypeOptionArchivage::oaQuotidien};
  uint32_t HeureArchivage = 780;  // minutes: 13:00
  std::string Repertoire;
  uint32_t NombreMax = 15;
  bool operator==(const TypeArchivageAutomatique&) const = default;
};

struct TypeExportAutoTamBrix {
  bool Activer = false;
  TypeModificationsExportAutoTB TypeModif{TypeModificationExportAutoTB::MEATB_ZYV,
                                          TypeModificationExportAutoTB::MEATB_ABS};
  bool ExportOnSave = false;
  bool ExportPourTousEtabs = false;
  uint32_t HeureExport = 480;  // minutes: 08:00
  bool HeureFixe = true;
  TypeDuree PeriodeExport = TypeDuree::Create(1);  // compared with the durations' tolerance
  bool operator==(const TypeExportAutoTamBrix&) const = default;
};

struct TypeExportAutoSocleEnt : TypeExportAutoTamBrix {
  TypeSocleEntPartenaire SocleEntPartenaire = TypeSocleEntPartenaire::TSEP_Aucun;
  bool operator==(const TypeExportAutoSocleEnt&) const = default;
};

struct TypeValeursTachesAuto {
  TypeParametresSauvegarde SauvegardeAutomatiqueMONOPOSTE, SauvegardeAutomatiqueSERVEUR;
  TypeArchivageAutomatique ArchivageAutomatiqueMONOPOSTE, ArchivageAutomatiqueSERVEUR;
  TypeExportAutoTamBrix ExportAutoTamBrixMONOPOSTE, ExportAutoTamBrixCLIENTSERVEUR;
  TypeExportAutoSocleEnt ExportAutoSocleEntMONOPOSTE, ExportAutoSocleEntCLIENTSERVEUR;
  bool operator==(const TypeValeursTachesAuto&) const = default;
};

inline constexpr const char* NotifExportTamBrix = "PEXPORTTB";
inline constexpr const char* NotifSauvegarde = "PSAUVEGARDE";
inline constexpr const char* NotifCompteurSauvegarde = "PCPTRSAUVEGARDE";
inline constexpr const char* NotifArchivage = "PARCHIVAGE";
inline constexpr const char* NotifExportSocleEnt = "PSEEXPORT";

inline constexpr const char* CleRepertoireSauvegardeDefaut = "WinSauvegardeDefautDir";
inline constexpr const char* CleRepertoireArchivageDefaut = "WinArchivageEtSauvegardeDefautDir";
inline constexpr const char* NomValeurCheminExecutable = "Chemin executable";

class TParametresTachesAuto : public TParametresBase {
  NV_CLASSE(TParametresTachesAuto, TParametresBase)
 public:
  enum : int32_t {
    idSetExportationTamBrix = 0,
    idSetSauvegarde = 1,
    idSetSauvegardeCompteur = 3,
    idSetArchivage = 4,
    idSetExportationSocleEnt = 5
  };

  // Both copies of the four records take their defaults; no transaction, command or notification.
  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  static TypeParametresSauvegarde ParametresParDefaultSauvegarde() { return {}; }
  static TypeArchivageAutomatique ParametresParDefaultArchivage() { return {}; }
  static TypeExportAutoTamBrix ParametresParDefaultExportTamBrix() { return {}; }
  static TypeExportAutoSocleEnt ParametresParDefaultExportSocleEnt() { return {}; }

  // The program's folder followed by the translated folder name.
  static std::string RepertoireSauvegardeParDefaut();
  static std::string RepertoireArchivageParDefaut();
  // The folder of an installed version read from the registry, followed by the translated folder
  // name; empty when the registry holds none.
  static std::string RepertoireSauvegardeParDefautDeLaVersion(uint32_t AVersion, bool ASurParametresClientServeur,
                                                              TRegistre& ARegistre);
  static std::string RepertoireArchivageParDefautDeLaVersion(uint32_t AVersion, bool ASurParametresClientServeur,
                                                             TRegistre& ARegistre);
  static std::string RepertoireSauvegardeParDefautDeLaVersion(uint32_t AVersion, bool ASurParametresClientServeur);
  static std::string RepertoireArchivageParDefautDeLaVersion(uint32_t AVersion, bool ASurParametresClientServeur);
  // The registry key of an installed version's session.
  static std::string CleRegistreSessionDeLaVersion(uint32_t AVersion, bool ASurParametresClientServeur);

  // 0: "CS", then the changed ones of "AC", "MO", "ON", "TE", "HE", "HF", "PE"; notifies "PEXPORTTB".
  void SetExportationTamBrix(bool ASurParametresClientServeur, const TypeExportAutoTamBrix& AValeur);
  // 1: "CS", then the changed ones of "AC", "FR", "RE", "CD", "DD"; notifies "PSAUVEGARDE".
  void SetSauvegarde(bool ASurParametresClientServeur, const TypeParametresSauvegarde& AValeur);
  // 3: "CS" and "CD", both always; notifies "PCPTRSAUVEGARDE".
  void SetSauvegardeCompteur(bool ASurParametresClientServeur, int32_t ACompteurDerniereSauvegarde);
  // 4: "CS", then the changed ones of "AC", "OA", "HA", "RE", "MX"; notifies "PARCHIVAGE".
  void SetArchivage(bool ASurParametresClientServeur, const TypeArchivageAutomatique& AValeur);
  // 5: the keys of 0, then "TB"; notifies "PSEEXPORT".
  void SetExportationSocleEnt(bool ASurParametresClientServeur, const TypeExportAutoSocleEnt& AValeur);

  const TypeValeursTachesAuto& Valeurs() const { return FValeurs; }
  const TypeParametresSauvegarde& Sauvegarde(bool ASurParametresClientServeur) const {
    return ASurParametresClientServeur ? FValeurs.SauvegardeAutomatiqueSERVEUR
                                       : FValeurs.SauvegardeAutomatiqueMONOPOSTE;
  }
  const TypeArchivageAutomatique& Archivage(bool ASurParametresClientServeur) const {
    return ASurParametresClientServeur ? FValeurs.ArchivageAutomatiqueSERVEUR : FValeurs.ArchivageAutomatiqueMONOPOSTE;
  }
  const TypeExportAutoTamBrix& ExportAutoTamBrix(bool ASurParametresClientServeur) const {
    return ASurParametresClientServeur ? FValeurs.ExportAutoTamBrixCLIENTSERVEUR : FValeurs.ExportAutoTamBrixMONOPOSTE;
  }
  const TypeExportAutoSocleEnt& ExportAutoSocleEnt(bool ASurParametresClientServeur) const {
    return ASurParametresClientServeur ? FValeurs.ExportAutoSocleEntCLIENTSERVEUR
                                       : FValeurs.ExportAutoSocleEntMONOPOSTE;
  }

 private:
  friend struct TSettersTachesAuto;
  // Tells the subscribers that the copy of ASurParametresClientServeur changed under ANom.
  void Notifier(const char* ANom, bool ASurParametresClientServeur);

  TypeValeursTachesAuto FValeurs;
};

}  // namespace nv
