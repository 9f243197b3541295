// The database formatters of this product's files. `TWinFormatterZYV16` reads and writes the current
// format (signature 0x1045, UTF-8 texts, the base header after the file header, this product's files).
// `TListeNetFormatterClassZYV` writes new files with it and reads with it; the readers of the older
// formats join it as they are built.
//
// Threads: the descriptors are immutable; one thread per formatter (kernel/formatters_net.h).
#pragma once

#include <cstdint>

#include "kernel/format_fichier_base.h"
#include "kernel/formatters_net.h"

namespace nv {

class TWinFormatterZYV16 : public TNetDatabaseFormatter {
  NV_CLASSE(TWinFormatterZYV16, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static uint16_t SignatureFichier() { return ClasseFormatDeNom("TWinFormatterZYV16")->Signature; }
  static TypeProduitNorvane GetProduitNorvane() { return PNV_ZYV; }
};

class TListeNetFormatterClassZYV : public TListeNetFormatterClass {
  NV_CLASSE(TListeNetFormatterClassZYV, TListeNetFormatterClass)
 protected:
  void Initialiser() override {
    FNetFormatterEcriture = ClasseNetFormatter<TWinFormatterZYV16>();
    FNetFormattersClassLecture = {FNetFormatterEcriture};
  }
};

}  // namespace nv
