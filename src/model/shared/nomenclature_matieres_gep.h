// What the conversion of an older marks-product base needs of the national (GEP) subjects
// (`TNomenclatureMatieresGEP`): the main establishment of the base, the national subject of an
// establishment by registration number or by code, a national subject's code, and the creation of a
// national subject through its service. The national subjects' table implements it and the shared base
// answers it (`TBaseXiDrv::NomenclatureMatieresGEP`); until that table exists the base has none and the
// conversion creates no national subject.
//
// Codes and registration numbers are compared as the table's indexes compare them; a text longer than
// the field is cut to it first. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

namespace nv {

class TListeProxiesServicesInvocables;

class TNomenclatureMatieresGEP {
 public:
  virtual ~TNomenclatureMatieresGEP() = default;
  // The main establishment of the base (0 when the base has none).
  virtual uint32_t NumeroEtablissementPrincipal() = 0;
  // The national subject of that establishment and registration number (or code); 0 when none.
  virtual uint32_t NumeroDEtablissementEtMatricule(uint32_t AEtablissement, const std::string& AMatricule) = 0;
  virtual uint32_t NumeroDEtablissementEtCode(uint32_t AEtablissement, const std::string& ACode) = 0;
  // The code of a national subject.
  virtual std::string CodeDe(uint32_t ANumero) = 0;
  // Creates, through the national subjects' service of the proxy list, a national subject with the
  // table's defaults and these fields (the label cut to 25 characters); the new number. Raises on
  // failure.
  virtual uint32_t CreerMatiereGEP(TListeProxiesServicesInvocables* AProxies, uint32_t AEtablissement,
                                   const std::string& AMatricule, const std::string& ACode,
                                   const std::string& ALibelle) = 0;
};

}  // namespace nv
