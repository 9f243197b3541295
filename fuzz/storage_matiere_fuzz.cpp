// Fuzz target of the stored subjects ("MATIERE"): the first byte chooses the file the base is opened as
// (this product's current format, its formats before 14, 15 and 16, the marks product's before 10.0.1,
// 11 and 12), and so the storage class and layout; the other bytes are the subjects' datum (table header,
// then the stored articles), read through that class with a database formatter, as a base file's data
// block is. The subjects read are then written again by the current class.
//
// A refused datum raises the file exceptions of the storage (EExceptionLectureFichier and the errors
// gathered by the datum); any other exception escaping, a crash, an out-of-bounds access or a leak is a
// finding. Run with -malloc_limit_mb to catch allocations that the input cannot justify.
#include "stockage_fuzz.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const TFichier& fichier = Fichiers[data[0] % std::size(Fichiers)];
  fuzz_stockage::LireEtRecrire(&nv::TInstanciateurMatiere::Instancier, fichier.Produit, fichier.Numeros,
                               Fichiers[0].Numeros, "MATIERE", data + 1, size - 1);
  return 0;
}
