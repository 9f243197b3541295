// Text streams: a file stream, a memory stream and a read-only stream over bytes given (the program's
// resources), each able to hand its whole content back as text (`LireContenu`) and, for the first two,
// to be rewritten with a text (`EcrireContenu`).
//
// `LireContenu` moves to the start; an empty stream gives the empty text; otherwise the byte-order
// mark at the start decides the encoding (UTF-8, UTF-16 LE or BE), else the default encoding given
// (UTF-8 when none), and the bytes after the mark are decoded into UTF-8. It answers the number of
// bytes of the stream. `EcrireContenu` truncates the stream, writes nothing for the empty text, and
// otherwise the encoding's byte-order mark then the encoded text; it answers the number of bytes
// written.
//
// Ownership and threads: as every stream; the encodings are not owned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/chaines.h"
#include "core/flux.h"

namespace nv {

namespace flux_texte {
int64_t LireContenu(TStream& AFlux, std::string& AResultat, TEncodage* AEncodageDefaut);
int64_t EcrireContenu(TStream& AFlux, const std::string& ATexte, TEncodage* AEncodage);
}  // namespace flux_texte

class TFichierTexte : public TFileStream {
  NV_CLASSE(TFichierTexte, TFileStream)
 public:
  using TFileStream::TFileStream;
  int64_t LireContenu(std::string& AResultat, TEncodage* AEncodageDefaut = nullptr) {
    return flux_texte::LireContenu(*this, AResultat, AEncodageDefaut);
  }
  int64_t EcrireContenu(const std::string& ATexte, TEncodage* AEncodage = nullptr) {
    return flux_texte::EcrireContenu(*this, ATexte, AEncodage);
  }
};

class TFluxMemoireTexte : public TMemoryStream {
  NV_CLASSE(TFluxMemoireTexte, TMemoryStream)
 public:
  TFluxMemoireTexte() = default;
  int64_t LireContenu(std::string& AResultat, TEncodage* AEncodageDefaut = nullptr) {
    return flux_texte::LireContenu(*this, AResultat, AEncodageDefaut);
  }
  int64_t EcrireContenu(const std::string& ATexte, TEncodage* AEncodage = nullptr) {
    return flux_texte::EcrireContenu(*this, ATexte, AEncodage);
  }
};

// A resource's bytes, read only.
class TRessourceTexte : public TStringStream {
  NV_CLASSE(TRessourceTexte, TStringStream)
 public:
  explicit TRessourceTexte(std::string_view AOctets) : TStringStream(AOctets) {}
  int64_t LireContenu(std::string& AResultat, TEncodage* AEncodageDefaut = nullptr) {
    return flux_texte::LireContenu(*this, AResultat, AEncodageDefaut);
  }
};

}  // namespace nv
