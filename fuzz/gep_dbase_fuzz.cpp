// Fuzz target of the dBase reader: arbitrary bytes read as a dBase III file, then every record handed
// to an action that reads each field the way its kind allows (text both with and without conversion,
// numbers, dates), and every field also asked for by number and by a name it does not have.
//
// A header that does not describe its bytes is refused with EDBError; a number or a date whose text is
// not one raises EConvertError, a name that an earlier field of another kind carries raises EDBError; no
// other exception may escape. A crash, an exception escaping, a read
// past the end of the bytes (AddressSanitizer), or more records handed over than the header counts is a
// finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/flux.h"
#include "exchange/gep/fichier_dbase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  auto flux = std::make_unique<TMemoryStream>();
  // The bytes are borrowed: a read past their end is a read past the fuzzer's buffer.
  flux->Emprunter(data, static_cast<int64_t>(size));
  IPtr<TFichierDBase> fichier;
  try {
    fichier = IPtr<TFichierDBase>(Creer<TFichierDBase>("F_FUZZ.DBF", std::move(flux)));
  } catch (const EDBError&) {
    return 0;
  }
  int32_t vus = 0;
  size_t lus = 0;
  ParcourirArticlesDBase(*fichier, [&](TFichierDBase& f) {
    ++vus;
    for (int32_t n = 1; n <= f.NombreChamps(); ++n) {
      TInfoChampDBase* champ = f.ChampDuNumero(n);
      if (f.GetChampDuNom(champ->NomChamp(), false) == nullptr) __builtin_trap();
      try {
        std::string texte;
        switch (champ->Genre()) {
          case DBCHAINE:
            LireChaineDBase(f, champ->NomChamp(), texte, true);
            lus += texte.size();
            LireChaineDBase(f, champ->NomChamp(), texte, false);
            break;
          case DBNUM: {
            double nombre = 0;
            LireNombreDBase(f, champ->NomChamp(), nombre);
            break;
          }
          case DBDATE: {
            TDateTime date = 0;
            LireDateDBase(f, champ->NomChamp(), date);
            break;
          }
          default: champ->TransfererValeur(false, texte, true); break;
        }
        lus += texte.size();
      } catch (const EConvertError&) {
      } catch (const EDBError&) {
        // Two fields of one name: the name finds the first, which may be of another kind.
      }
    }
    try {
      std::string absent;
      LireChaineDBase(f,
                      "\x01"
                      "ABSENT",
                      absent, true);
    } catch (const EDBError&) {
      // The file may name a field so, of another kind.
    }
    return false;
  });
  if (vus > fichier->Entete().NombreArticles) __builtin_trap();
  return lus > size * 8 + 1024 ? 1 : 0;
}
