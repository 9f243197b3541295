// The service of the subjects table (`IServiceMatiere`), as far as it is called so far: the creation
// that the subjects' initial-articles manager asks for. The shared-table services complete this
// interface and implement it; callers reach it through the base's proxies (GetServiceMatiere).
#pragma once

#include <cstdint>
#include <string>

#include "core/interface.h"
#include "model/shared/table_famille.h"

namespace nv {

struct IServiceMatiere : virtual IInterface {
  static constexpr TGUID IID = Guid("{EAC648A8-4D88-4286-8112-393EB9E6ED5F}");
  // Creates a subject of that label, code and meta-subject (the colour and the default sub-subjects
  // are accepted and not used); ANumeroCree: the new subject. Raises on failure.
  virtual void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere,
                     TColor ACouleur, bool AvecSousMatieresParDefaut, uint32_t& ANumeroCree) = 0;
};

}  // namespace nv
