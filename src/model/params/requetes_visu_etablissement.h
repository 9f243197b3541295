// The display strings of establishments and of the base's own schools:
// - `TRequetesVisuEtablissement`: an establishment's name alone, with its department's code, with its
//   department and town, its town and department, and the formatted name (RNE code, acronym, name,
//   town as asked);
// - `TRequetesVisuEtablissementBase`: a base establishment's name (that of its establishment), its
//   hosting number and its export path.
//
// The address parts come from the establishment queries (the code of the department as stored). A
// number that designates no live record (0 included) gives the empty text.
// No state; the tables and queries are read, not owned. Ownership: the base's list of queries.
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/base_xi.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"

namespace nv {

class TRequetesVisuEtablissement : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuEtablissement, TRequetesVisu)
 public:
  TRequetesVisuEtablissement(TXiEtablissement* AXiEtablissement, TRequetesEtablissement* ARequetesEtablissement)
      : FXiEtablissement(AXiEtablissement), FRequetesEtablissement(ARequetesEtablissement) {}

  std::string StrNomSimple(uint32_t ANumero) const;
  // "Name (075)"; the name alone without a department code.
  std::string StrNomEtCodeDepartement(uint32_t ANumero) const;
  // "075-Name (Town)"; without a town, "075-Name".
  std::string StrDepartementNomEtVille(uint32_t ANumero) const;
  // "Town(075)", the parentheses there even when both parts are empty.
  std::string StrVilleEtDepartement(uint32_t ANumero) const;
  // ["RNE - "] ["acronym "] name [" - town"]: the code with AAvecCode, the town with AAvecLieu, each
  // only when not empty.
  std::string StrNomFormate(uint32_t ANumero, bool AAvecCode, bool AAvecLieu) const;

 private:
  TXiEtablissement* FXiEtablissement;
  TRequetesEtablissement* FRequetesEtablissement;
};

class TRequetesVisuEtablissementBase : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuEtablissementBase, TRequetesVisu)
 public:
  TRequetesVisuEtablissementBase(TXiEtablissementBase* AXiEtablissementBase, TXiEtablissement* AXiEtablissement,
                                 TRequetesEtablissement* ARequetesEtablissement,
                                 TRequetesEtablissementBase* ARequetesEtablissementBase,
                                 TRequetesVisuEtablissement* ARequetesVisuEtablissement)
      : FXiEtablissementBase(AXiEtablissementBase),
        FXiEtablissement(AXiEtablissement),
        FRequetesEtablissement(ARequetesEtablissement),
        FRequetesEtablissementBase(ARequetesEtablissementBase),
        FRequetesVisuEtablissement(ARequetesVisuEtablissement) {}

  // The name of the base establishment's establishment; empty when either does not exist.
  std::string StrNom(uint32_t ANumero) const;
  std::string StrNumeroHebergement(uint32_t ANumero) const;
  std::string StrCheminExportSocleEnt(uint32_t ANumero) const;

 private:
  TXiEtablissementBase* FXiEtablissementBase;
  TXiEtablissement* FXiEtablissement;              // held for the displays; not read here
  TRequetesEtablissement* FRequetesEtablissement;  // likewise
  TRequetesEtablissementBase* FRequetesEtablissementBase;
  TRequetesVisuEtablissement* FRequetesVisuEtablissement;  // likewise
};

}  // namespace nv
