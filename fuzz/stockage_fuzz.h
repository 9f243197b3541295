// What the fuzz targets of the shared tables' storage share: a base opened as a file of a given product
// and version, one datum of it read from the fuzzer's bytes through the storage class that version
// registers, then what was read written again by the current class.
//
// A refused datum raises the file exceptions of the storage (EExceptionLectureFichier and the errors
// gathered by the datum); any other exception escaping, a crash, an out-of-bounds access or a leak is a
// finding.
#pragma once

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

namespace fuzz_stockage {

inline nv::TypeVersion Version(const uint32_t (&ANumeros)[4]) {
  nv::TypeVersion v;
  nv::ViderVersion(v);
  nv::StringEnNomApplication(v, "FUZZ");
  v.NoVersion = ANumeros[0];
  v.NoSousVersion = ANumeros[1];
  v.NoRelease = ANumeros[2];
  v.NoSousRelease = ANumeros[3];
  return v;
}

inline nv::IPtr<nv::IFormatter> FormatterBase(nv::TStream& AFlux) {
  nv::IPtr<nv::IBinaryFormatter> binaire(nv::Creer<nv::TBinaryFormatter>(nullptr, false, &AFlux, false));
  return nv::IPtr<nv::IFormatter>(nv::ClasseNetFormatter<nv::TNetDatabaseFormatter>()->CreateFromStream(binaire.get()));
}

// Reads ADonnee from the bytes [ADonnees, ADonnees + ATaille) as a file of AProduit at version ANumeros
// stores it (the class AInstanciation registers for that file), then writes what was read with the
// class of version AEcriture, where there is one. A read class missing is a finding. The base of tables
// is a TBase (the shared school base, or the product's).
template <class TBase = nv::TBaseXiDrv>
void LireEtRecrire(nv::TNetBaseTables::TInstanciation AInstanciation, nv::TypeProduitNorvane AProduit,
                   const uint32_t (&ANumeros)[4], const uint32_t (&AEcriture)[4], const char* ADonnee,
                   const uint8_t* ADonnees, size_t ATaille) {
  using namespace nv;
  TBase* baseXi = Creer<TBase>(0);
  TNetBaseTables* netBase = Creer<TNetBaseTables>(0, baseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(),
                                                  std::vector<TNetBaseTables::TInstanciation>{AInstanciation},
                                                  &TNetControleBase::CreateControleBase);
  netBase->SetBaseXi(baseXi);
  netBase->DefinirVersionEcriture(Version(AEcriture));
  netBase->SetProduitLu(AProduit);
  netBase->SetVersion(Version(ANumeros), true);
  TNetXi* netXi = netBase->NetXiParNomDonnee(ADonnee);
  if (!netXi) __builtin_trap();
  bool lue = true;
  {
    TStringStream flux(std::string(reinterpret_cast<const char*>(ADonnees), ATaille));
    try {
      netXi->DeserialiserTout(FormatterBase(flux).get(), nullptr);
    } catch (const EExceptionNet&) {
      lue = false;
    }
  }
  // What was read (all of it, or the articles before a refusal) is written by the current class.
  netBase->SetVersion(Version(AEcriture), false);
  // After a refused read, the articles loaded with an unresolved mandatory reference are refused again
  // by the write (the errors gathered by the datum); a clean read that cannot be written is a finding.
  if (TNetXi* courante = netBase->NetXiParNomDonnee(ADonnee)) {
    TMemoryStream sortie;
    try {
      courante->SerialiserTout(FormatterBase(sortie).get(), nullptr);
    } catch (const EExceptionNet&) {
      if (lue) throw;
    }
    if (lue && sortie.Size() < 8) __builtin_trap();
  }
  Liberer(netBase);
  Liberer(baseXi);
  TServicesApplication::Invoquer(S_Defaut);
}

// The case among ANombre that the datum's first bytes choose, and how many bytes the choice took (0:
// too short to choose). Up to 255 cases the first byte alone chooses, modulo their number, so that a
// seed is its case's number followed by the datum. Beyond, a first byte below 255 is its case and 255 is
// followed by a second byte choosing among the cases from the 256th on.
inline size_t ChoisirCas(const uint8_t* data, size_t size, size_t ANombre, size_t& ACas) {
  if (size == 0 || ANombre == 0) return 0;
  if (ANombre <= 255 || data[0] < 255) {
    ACas = data[0] % ANombre;
    return 1;
  }
  if (size < 2) return 0;
  ACas = 255 + data[1] % (ANombre - 255);
  return 2;
}

}  // namespace fuzz_stockage
