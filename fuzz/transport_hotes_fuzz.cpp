// Fuzz target of the host records: arbitrary bytes read as a server record of the size received (the
// four known sizes and every other), and as a client record; every text of the records is then read.
//
// No input may raise: short strings received with lengths beyond their capacity are made readable.
// A crash, an out-of-bounds read (the converter must never read beyond the size it is given) or an
// exception escaping is a finding.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "net/transport/hotes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nv;
  // An exact copy, so that a read beyond the size is seen.
  const std::vector<uint8_t> recu(data, data + size);
  TypeEnvoiHostServeur serveur;
  ConvertirBufferEnTypeEnvoiHostServeur(recu.data(), recu.size(), serveur);
  std::string textes = serveur.NomFichier.AnsiVersChaine() + serveur.Host.AnsiVersChaine() +
                       serveur.VersionBase.NomApplication.AnsiVersChaine();
  if (size >= sizeof(TypeEnvoiHostClient)) {
    TypeEnvoiHostClient client;
    std::memcpy(static_cast<void*>(&client), recu.data(), sizeof client);
    NormaliserChaines(client);
    textes += client.Host.AnsiVersChaine() + client.Version.NomApplication.AnsiVersChaine();
  }
  return textes.size() > size * 4 + 1024 ? 1 : 0;
}
