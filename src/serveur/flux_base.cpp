// The stream contents of the base and of the users' parameter files.
#include "serveur/flux_base.h"

#include <filesystem>
#include <system_error>

#include "core/binary_formatter.h"
#include "kernel/net_fichier.h"

namespace nv {

namespace {

// Readers and writers both get their formatter here, so the two directions keep the same format.
IPtr<IBinaryFormatter> Formateur(TStream& AFlux) {
  return IPtr<IBinaryFormatter>(Creer<TBinaryFormatterWithSize>(nullptr, true, &AFlux, false, nullptr));
}

}  // namespace

bool LireBaseDepuisFlux(TNetBase& ABase, TStream& AFlux) {
  try {
    IPtr<IBinaryFormatter> f = Formateur(AFlux);
    std::string nom;
    // The name is not used, but it precedes the base in the stream and must be consumed for the
    // base to be read from its right position.
    f->ReadString(nom);
    IPtr<IErreur> erreur;
    ABase.LireBaseDepuisStream(f.get(), nullptr, erreur);
    // Both conditions count: the read may return an error object without raising, or end without
    // the base being loaded.
    return !erreur && ABase.GetEstChargee();
  } catch (...) {
    return false;
  }
}

void EcrireBaseDansFlux(TNetBase& ABase, TStream& AFlux) {
  try {
    IPtr<IBinaryFormatter> f = Formateur(AFlux);
    // The order mirrors LireBaseDepuisFlux: name first, then base.
    f->WriteString(ABase.GetNomBase());
    ABase.SerialiserBase(f.get(), true);
  } catch (...) {
  }
}

void EcrireFichierUtilisateurDansFlux(TStream& AFlux, const std::string& ANomBase, uint8_t AGenreUtilisateur,
                                      uint32_t AIdentUtilisateur) {
  try {
    const std::string nom = NomFichierParametresUtilisateur(ANomBase, AGenreUtilisateur, AIdentUtilisateur);
    std::error_code e;
    if (!std::filesystem::is_regular_file(nom, e)) {
      const uint32_t vide = 0;
      // Four zero bytes, written without the formatter, stand for the missing file.
      AFlux.WriteBuffer(&vide, sizeof vide);
      return;
    }
    TFileStream fichier(nom, fmOpenRead | fmShareDenyWrite);
    Formateur(AFlux)->WriteStream(fichier);
  } catch (...) {
  }
}

bool LireFichierUtilisateurDepuisFlux(TStream& AFlux, const std::string& ANomBase, uint8_t AGenreUtilisateur,
                                      uint32_t AIdentUtilisateur) {
  namespace fs = std::filesystem;
  const fs::path nom(NomFichierParametresUtilisateur(ANomBase, AGenreUtilisateur, AIdentUtilisateur));
  fs::path provisoire = nom;
  // The temporary file sits in the same folder as the target, so the rename stays within one file
  // system and can replace the old file in one step.
  provisoire += ".recu";
  std::error_code e;
  try {
    TMemoryStream valeur;
    // The whole value is read into memory first; a negative result leaves the disk untouched.
    if (Formateur(AFlux)->ReadStream(valeur) < 0) return false;
    // The error code is not tested here: if the folder is missing, opening the temporary file
    // below fails instead.
    fs::create_directories(nom.parent_path(), e);
    {
      // The inner block closes the file before it is renamed.
      TFileStream fichier(provisoire.string(), fmCreate);
      fichier.WriteBuffer(valeur.Contenu().data(), static_cast<int64_t>(valeur.Contenu().size()));
    }
    fs::rename(provisoire, nom, e);
    if (!e) return true;
  } catch (...) {
  }
  // Reached after an exception or a failed rename. This overload reports through `e` rather than
  // throwing, and a temporary file that was never created does no harm.
  fs::remove(provisoire, e);
  return false;
}

}  // namespace nv
