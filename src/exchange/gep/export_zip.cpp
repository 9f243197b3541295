// The export's zip in memory: libzip over a buffer source, the archive written into the source when its
// bytes are asked for, then opened again on them for further entries.
#include "exchange/gep/export_zip.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace nv {

namespace {

[[noreturn]] void RefuserArchiveExport(const char* ARaison) {
  std::string message = MsgExportZipImpossible;
  message.replace(message.find("%s"), 2, ARaison);
  throw EExportZip(message);
}

}  // namespace

TExportZip::TExportZip() {
  zip_error_t erreur;
  zip_error_init(&erreur);
  FSource = zip_source_buffer_create(nullptr, 0, 0, &erreur);
  zip_error_fini(&erreur);
  if (!FSource) RefuserArchiveExport("mémoire");
  Ouvrir();
}

TExportZip::~TExportZip() {
  if (FZipper) zip_discard(FZipper);
  if (FSource) zip_source_free(FSource);
}

void TExportZip::Ouvrir() {
  zip_error_t erreur;
  zip_error_init(&erreur);
  // The archive takes a reference on the source; ours keeps it alive once the archive is written.
  zip_source_keep(FSource);
  FZipper = zip_open_from_source(FSource, FStream.Size() == 0 ? ZIP_CREATE | ZIP_TRUNCATE : 0, &erreur);
  if (!FZipper) {
    zip_source_free(FSource);
    const std::string raison = zip_error_strerror(&erreur);
    zip_error_fini(&erreur);
    RefuserArchiveExport(raison.c_str());
  }
  zip_error_fini(&erreur);
}

void TExportZip::AjouterDonnee(const std::string& ANom, TStream& AContenu) {
  if (!FZipper) Ouvrir();
  FAJour = false;
  AContenu.SetPosition(0);
  const int64_t taille = AContenu.Size();
  void* octets = taille > 0 ? std::malloc(static_cast<size_t>(taille)) : nullptr;
  if (taille > 0 && !octets) RefuserArchiveExport("mémoire");
  if (taille > 0) AContenu.ReadBuffer(octets, taille);
  // The source frees the copy with itself.
  zip_source_t* source = zip_source_buffer(FZipper, octets, static_cast<zip_uint64_t>(taille), 1);
  if (!source) {
    std::free(octets);
    RefuserArchiveExport(zip_strerror(FZipper));
  }
  if (zip_file_add(FZipper, ANom.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    RefuserArchiveExport(zip_strerror(FZipper));
  }
}

TStream& TExportZip::Flux() {
  if (FAJour) return FStream;
  if (FZipper) {
    if (zip_close(FZipper) < 0) {
      const std::string raison = zip_strerror(FZipper);
      zip_discard(FZipper);
      FZipper = nullptr;
      RefuserArchiveExport(raison.c_str());
    }
    FZipper = nullptr;
  }
  FStream.Clear();
  zip_stat_t etat;
  if (zip_source_stat(FSource, &etat) == 0 && (etat.valid & ZIP_STAT_SIZE) && etat.size > 0) {
    if (zip_source_open(FSource) < 0) RefuserArchiveExport("lecture");
    FStream.SetSize(static_cast<int64_t>(etat.size));
    const zip_int64_t lus = zip_source_read(FSource, FStream.Memory(), etat.size);
    zip_source_close(FSource);
    if (lus != static_cast<zip_int64_t>(etat.size)) RefuserArchiveExport("lecture");
  }
  FStream.SetPosition(0);
  FAJour = true;
  return FStream;
}

}  // namespace nv
