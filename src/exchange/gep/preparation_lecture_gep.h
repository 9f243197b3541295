// What surrounds a reading of a GEP folder on the current base: the GEP tables cleared before it by the
// processing under way (`ViderTablesGEP`), the mark of a base built from GEP files, the tolerant look-ups
// of GEP divisions and groups by name the readers use, the choice of the establishment the files belong
// to (`ControlerEtablissementFichiersGEP`), and the reading's outside changes over the base's services
// (`TActionsLectureGEPBase`, the `IActionsLectureGEP` the server program registers).
//
// Clearing: in a base of one establishment whole tables are emptied (`Vider`: each article deleted through
// the table's network side, journalled and notified as any deletion, without the services) or through the
// services, in the order of the steps; in a base
// of two or more, only the current establishment's articles go, through the services. A service that
// refuses leaves its articles: its failure is ignored.
//
// State: the registered actions alone (`ActionsLectureGEPEnregistrees`). Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/gep/lecture_gep.h"

namespace nv {

class TBaseXiZYV;

// The GEP tables of the current base cleared for the processing set AModes.
void ViderTablesGEP(uint16_t AModes);
void ViderTablesGEP(TBaseXiZYV& ABase, uint16_t AModes);

// The GEP parameters record that the base was (or was not) built from GEP files, through their service.
void MarquerBaseCreeeAPartirDePROECO(bool AValeur);

// The GEP division (resp. group) of the current establishment with that name made current: by the exact
// name, then the first whose stored name trimmed equals the name, then by the trimmed name; false when
// all three fail. A division is a whole one, never a class part.
bool AccederDivisionGEPParNomSouple(const std::string& ANom);
bool AccederGroupeGEPParNomSouple(const std::string& ANom);
// The class part of the current establishment with that name (16 characters kept).
bool AccederPartieDivisionGEPParNom(const std::string& ANom);

// The handling code `ControlerEtablissementImporte` takes for a processing: 1 the main establishment,
// 2 a supplementary one, 3 to 6 and 11 the establishment expected brought to the files' RNE; 0 for none.
uint32_t TraitementEtablissementDeTraitementGEP(TypeTraitementGEP ATraitement);

// The establishment-base article the files of the folder belong to (AEtablissement), for the reading's
// processing: the RNE of its establishment file when the catalogue has an active "Etablissement" kind,
// else the main establishment in a base of one (for a supplementary base the establishment entered by
// the operator, `SaisirEtablissement`), else AEtablissementAttendu. For a build, a supplementary base or
// correspondences, every establishment of the base then takes the construction origin GEP.
bool ControlerEtablissementFichiersGEP(TLectureGEP& ALecture, const std::string& ADossier, uint32_t& AEtablissement,
                                       uint32_t AEtablissementAttendu, IActionsLectureGEP& AActions);

// The base establishment a folder's files belong to when the caller expects none: the one bearing the
// national number of the folder's establishment file, else the current one, else the main one (which then
// takes that number as the files are read); 0 without a current base.
uint32_t EtablissementAttenduDossierGEP(const std::string& ADossier);

// The reading's outside changes on the current base: the establishment's date through its service, the
// GEP tables cleared as above, the service-number counter and the version through the GEP parameters'
// service, the product name of the current exchange; the confirmation and the establishment entry go to
// the operator's boxes (no entry window in the server: the entry is cancelled).
class TActionsLectureGEPBase : public IActionsLectureGEP {
 public:
  bool ConfirmerPoursuite(const std::string& AQuestion, const std::string& ADetail) override;
  TDateTime DateFichiersSconet(uint32_t AEtablissementBase) override;
  void ModifierDateFichiersSconet(uint32_t AEtablissementBase, TDateTime ADate) override;
  void ViderTablesGEP(uint16_t AModes) override;
  uint32_t NumeroServiceGEPAGenerer() override;
  void ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) override;
  void DeterminerVersionImportGEP(const std::string& ADossier) override;
  std::string NomProduit() override;
  TypeVersionImportGEP VersionImportGEP() override;
};

// The actions the server program registers for the readings it runs (the GEP window and the national
// engines take them from here); nil before.
void EnregistrerActionsLectureGEP();
IActionsLectureGEP* ActionsLectureGEPEnregistrees();

}  // namespace nv
