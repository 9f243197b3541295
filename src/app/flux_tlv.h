// The TLV property stream: a property tree as a compact binary stream of type-length-value records.
//
// Layout (little-endian, "Int32" signed 32-bit): the six bytes "TLVtlv", an Int32 count, then per
// property an Int32 name length N >= 1, N bytes of UTF-8 name, a one-byte kind tag (the ordinal of
// `TProprietes::TypeTypeProp`), an Int32 value size (absent for a nested tree) and the value: Integer
// and Cardinal 4 bytes, Int64 8, Extended the 10 bytes of the 80-bit real, String its UTF-8 bytes,
// Boolean 1 byte (0 or 1), Set 32 bytes, Blob its bytes, TDateTime the 8-byte double; a nested tree is
// a complete nested stream (header, count, properties) with no size field.
//
// Reading is defensive: a fixed-size value stored with another size is skipped and not set; an unknown
// tag is skipped and counted; a size or a length that goes past the end of the stream raises the
// stream's read error before anything is allocated; nested trees deeper than
// `ProfondeurMaxTLV` levels are refused. Nothing is rolled back on an error: the tree keeps the
// properties set before it. The saver does not own its stream; one thread at a time.
#pragma once

#include "app/sauvegardeur.h"

namespace nv {

class TStream;

NV_EXCEPTION(EExceptionSauvegardeurTLV, EExceptionSauvegardeur)

inline constexpr const char* EnteteTLV = "TLVtlv";
inline constexpr int ProfondeurMaxTLV = 256;

class TSauvegardeurTLV : public TSauvegardeur {
  NV_CLASSE(TSauvegardeurTLV, TSauvegardeur)
 public:
  explicit TSauvegardeurTLV(TStream& AStream) : FSTream(AStream) {}

  // Empties AProps, reads one stream from the current position; answers the number of properties
  // whose tag is unknown, those of nested trees included.
  int Lire(TProprietes& AProps) override;
  void Ecrire(const TProprietes* AProps) override;
  void Rewind() override;

  static int LireTLV(TProprietes& AProps, TStream& AStream);
  static void EcrireTLV(const TProprietes* AProps, TStream& AStream);
  static int MettreAJourTLV(TProprietes& APropsRef, TStream& AStream, TProprietes* APropsInconnues);

 private:
  int LireNiveau(TProprietes& AProps, int AProfondeur);
  // Bytes left between the position and the end of the stream.
  int64_t Reste();
  // Raises the stream's read error when fewer than ATaille bytes are left.
  void VerifierReste(int64_t ATaille);

  TStream& FSTream;
};

}  // namespace nv
