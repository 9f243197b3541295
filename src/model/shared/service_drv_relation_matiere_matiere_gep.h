// The service of the links between subjects and national subjects (`IServiceRelationMatiereMatiereGEP`),
// as far as it is called so far: the creation of a link by the conversion of an older marks-product
// base. The shared-table services complete and implement this interface.
#pragma once

#include <cstdint>
#include <string>

#include "core/interface.h"

namespace nv {

struct IServiceRelationMatiereMatiereGEP : virtual IInterface {
  static constexpr TGUID IID = Guid("{EFF20587-CA7D-4FDF-B798-12C364C6F972}");
  // Links the subject and the national subject, recording the national code and registration number
  // (6 characters kept of each); ANumeroCree: the new link.
  virtual void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP, const std::string& ACodeMatiereGEP,
                     const std::string& AMatriculeMatiereGEP, uint32_t& ANumeroCree) = 0;
};

}  // namespace nv
