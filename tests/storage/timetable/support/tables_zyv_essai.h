// The fixture of the product tables' storage tests that read as a client does: the fixture of the stored
// tables (tables_stockees_zyv_essai.h) read as a client's (the initial articles are only looked for, so
// that the articles read are those given; a test runs a manager itself), with a civility of a name.
//
// Ownership: the fixture owns the base (TStockageZYV) and the record maker. Header only; one thread.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_civilite.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/tables_stockees_zyv_essai.h"

namespace nv::test {

struct TTablesZYVClientEssai : TTablesZYVEssai {
  TTablesZYVClientEssai(const std::vector<TNetBaseTables::TInstanciation>& AInstanciations, const TypeVersion& AVersion)
      : TTablesZYVEssai(AInstanciations, AVersion) {
    F.NetBase->ActiverEtatBase(ebEnChargementDepuisStream);
  }
  // The Ident of a new civility of that name.
  uint32_t Civilite(const std::string& ANom) {
    const uint32_t numero = Fabrique.Creer("TXiCivilite", true);
    TypeCivilite c = F.BaseXi->FCivilite->Get(numero);
    c.Nom = ANom;
    F.BaseXi->FCivilite->ModifierCS(numero, c);
    return F.BaseXi->FCivilite->NumeroEnIdent(numero);
  }
};

// A string of a field-by-field record: its byte count, then its UTF-8 bytes.
inline std::string Texte(const std::string& ATexte) { return Entier(static_cast<int32_t>(ATexte.size())) + ATexte; }

}  // namespace nv::test
