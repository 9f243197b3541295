// Fuzz target of the stored subjects ("MATIERE"): the first byte chooses the file the base is opened as
// (this product's current format, its formats before 14, 15 and 16, the marks product's before 10.0.1,
// 11 and 12), and so the storage class and layout; the other bytes are the subjects' datum (table header,
// then the stored articles), read through that class with a database formatter, as a base file's data
// block is. The subjects read are then written again by the current class.
//
// A refused datum raises the file exceptions of the storage (EExceptionLectureFichier and the errors
// gathered by the datum); any other exception escaping, a crash, an out-of-bounds access or a leak is a
// finding. Run with -malloc_limit_mb to catch allocations that the input cannot justify.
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
#include "storage/shared/net_table_drv_matiere.h"

namespace {

struct TFichier {
  nv::TypeProduitNorvane Produit;
  uint32_t Numeros[4];
};
// The files a first byte stands for, one per layout.
constexpr TFichier Fichiers[] = {{nv::PNV_ZYV, {16, 0, 3, 1}},     {nv::PNV_ZYV, {13, 9, 9, 9}},
                                 {nv::PNV_ZYV, {14, 0, 50, 0}},    {nv::PNV_ZYV, {15, 0, 0, 0}},
                                 {nv::PNV_TAMBRIX, {10, 0, 0, 0}}, {nv::PNV_TAMBRIX, {10, 0, 5, 0}},
                                 {nv::PNV_TAMBRIX, {11, 5, 0, 0}}};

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
  const TFichier& fichier = Fichiers[data[0] % std::size(Fichiers)];
  TBaseXiDrv* baseXi = Creer<TBaseXiDrv>(0);
  TNetBaseTables* netBase =
      Creer<TNetBaseTables>(0, baseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(),
                            std::vector<TNetBaseTables::TInstanciation>{&TInstanciateurMatiere::Instancier},
                            &TNetControleBase::CreateControleBase);
  netBase->SetBaseXi(baseXi);
  netBase->DefinirVersionEcriture(Version(Fichiers[0].Numeros));
  netBase->SetProduitLu(fichier.Produit);
  netBase->SetVersion(Version(fichier.Numeros), true);
  TNetXi* matieres = netBase->NetXiParNomDonnee("MATIERE");
  bool lue = true;
  {
    TStringStream flux(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
      matieres->DeserialiserTout(FormatterBase(flux).get(), nullptr);
    } catch (const EExceptionNet&) {
      lue = false;
    }
  }
  // What was read (all of it, or the articles before a refusal) is written by the current class.
  netBase->SetVersion(Version(Fichiers[0].Numeros), false);
  TMemoryStream sortie;
  netBase->NetXiParNomDonnee("MATIERE")->SerialiserTout(FormatterBase(sortie).get(), nullptr);
  if (lue && sortie.Size() < 8) __builtin_trap();
  Liberer(netBase);
  Liberer(baseXi);
  TServicesApplication::Invoquer(S_Defaut);
  return 0;
}
