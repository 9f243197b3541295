// Fuzz target of the stored tables of the shared base beside the subjects: the marks product's legacy
// enumerations ("ENUMERATION") and texts ("TEXTE", pieces joined after the read), the medical acts
// ("ACTEMEDICAL") and the external files ("FICHIEREXTERNE"). The first byte chooses the datum and the
// file the base is opened as, so the storage class and layout; the other bytes are the datum (table
// header, then the stored articles), read through that class with a database formatter, as a base
// file's data block is. What was read is then written again by the current class, where there is one.
//
// A refused datum raises the file exceptions of the storage (EExceptionLectureFichier and the errors
// gathered by the datum); any other exception escaping, a crash, an out-of-bounds access, a chain of
// pieces followed for ever or a leak is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/services_application.h"
#include "kernel/controle_base.h"
#include "kernel/formatters_net.h"
#include "model/shared/base_xi_drv.h"
#include "storage/shared/net_base_tables.h"
#include "storage/shared/net_table_cp_fichier_externe.h"
#include "storage/shared/net_table_drv_acte_medical.h"
#include "storage/shared/net_table_drv_anciennes_tbx.h"

namespace {

struct TCas {
  const char* Donnee;
  nv::TNetBaseTables::TInstanciation Instanciation;
  nv::TypeProduitNorvane Produit;
  uint32_t Numeros[4];
};
// The datum and file a first byte stands for, one per layout.
constexpr TCas Cas[] = {
    {"ENUMERATION", &nv::TInstanciateurEnumerationTbxAvant11_0_0::Instancier, nv::PNV_TAMBRIX, {9, 0, 0, 0}},
    {"TEXTE", &nv::TInstanciateurTexteTbxAvant1200::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"TEXTE", &nv::TInstanciateurTexteTbxAvant1200::Instancier, nv::PNV_TAMBRIX, {11, 5, 0, 0}},
    {"ACTEMEDICAL", &nv::TInstanciateurActeMedical::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"ACTEMEDICAL", &nv::TInstanciateurActeMedical::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"FICHIEREXTERNE", &nv::TInstanciateurFichierExterneDRV::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"FICHIEREXTERNE", &nv::TInstanciateurFichierExterneDRV::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
};
constexpr uint32_t VersionEcriture[4] = {16, 0, 3, 1};

nv::TypeVersion Version(const uint32_t (&ANumeros)[4]) {
  nv::TypeVersion v;
  nv::ViderVersion(v);
  nv::StringEnNomApplication(v, "FUZZ");
  v.NoVersion = ANumeros[0];
  v.NoSousVersion = ANumeros[1];
  v.NoRelease = ANumeros[2];
  v.NoSousRelease = ANumeros[3];
  return v;
}

nv::IPtr<nv::IFormatter> FormatterBase(nv::TStream& AFlux) {
  nv::IPtr<nv::IBinaryFormatter> binaire(nv::Creer<nv::TBinaryFormatter>(nullptr, false, &AFlux, false));
  return nv::IPtr<nv::IFormatter>(nv::ClasseNetFormatter<nv::TNetDatabaseFormatter>()->CreateFromStream(binaire.get()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  if (size == 0) return 0;
  const TCas& cas = Cas[data[0] % std::size(Cas)];
  TBaseXiDrv* baseXi = Creer<TBaseXiDrv>(0);
  TNetBaseTables* netBase = Creer<TNetBaseTables>(0, baseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(),
                                                  std::vector<TNetBaseTables::TInstanciation>{cas.Instanciation},
                                                  &TNetControleBase::CreateControleBase);
  netBase->SetBaseXi(baseXi);
  netBase->DefinirVersionEcriture(Version(VersionEcriture));
  netBase->SetProduitLu(cas.Produit);
  netBase->SetVersion(Version(cas.Numeros), true);
  TNetXi* netXi = netBase->NetXiParNomDonnee(cas.Donnee);
  if (!netXi) __builtin_trap();
  bool lue = true;
  {
    TStringStream flux(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
      netXi->DeserialiserTout(FormatterBase(flux).get(), nullptr);
    } catch (const EExceptionNet&) {
      lue = false;
    }
  }
  // What was read (all of it, or the articles before a refusal) is written by the current class.
  netBase->SetVersion(Version(VersionEcriture), false);
  if (TNetXi* courante = netBase->NetXiParNomDonnee(cas.Donnee)) {
    TMemoryStream sortie;
    courante->SerialiserTout(FormatterBase(sortie).get(), nullptr);
    if (lue && sortie.Size() < 8) __builtin_trap();
  }
  Liberer(netBase);
  Liberer(baseXi);
  TServicesApplication::Invoquer(S_Defaut);
  return 0;
}
