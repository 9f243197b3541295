// Table unit of the external files (`TXiFichierExterne`), common to the maker's products: one article
// per document kept on disk beside the base (letter templates, sent letters): its kind (`Genre`), its
// path relative to the kind's folder, its size and its MD5 digest when it was recorded, so that the
// server can tell whether the file on disk still matches the base, serve its content and find the
// articles whose file is gone. Where each kind's files live comes only from the configuration of the
// base (core/fichiers_externes.h), made on first use by the factory the application sets.
//
// Paths. A stored relative path may use "\" or "/" between its parts. A path that would leave the kind's
// folder (absolute, with a drive, holding "..", or a NUL) is refused by `CreerCS` / `ModifierCS`
// (`EExceptionCheminFichierExterne`) and, should one be stored all the same (local creation, a file of
// another program), counts as a missing file in every path, size and stream operation; so does a file
// reached through a link that leads outside the kind's folder, and any file of a kind the configuration
// does not know. A recorded path resolves on disk part by part ignoring letter case, the rule of the
// path index, so that a file recorded in another case is reachable and never taken for obsolete.
//
// Digests are 32 upper-case hexadecimal digits (core/empreintes.h), the same when recording and when
// checking. Reading a file denies writes to other opens of it (the sharing modes of file streams).
//
// Ownership: the configuration and its factory are counted references held by the table.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/fichiers_externes.h"
#include "core/objet_serialisable.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// The kinds of external file of the shared base's configuration.
inline constexpr uint32_t GFEX_LettreType = 2;
inline constexpr uint32_t GFEX_LettreEnvoyee = 3;

NV_EXCEPTION(EExceptionCheminFichierExterne, Exception)

#define NV_TABLE_FichierExterne(E)                                 \
  E(Champ, uint32_t, Ident)                                        \
  E(Champ, uint32_t, Genre)                                        \
  E(Champ, std::string, CheminRelatif)                             \
  E(Champ, int64_t, Taille)                                        \
  E(Champ, std::string, Checksum)                                  \
  E(Index, GenreEtCheminRelatif, Unique, "Genre", "CheminRelatif") \
  E(Cle, NumeroArticleDeGenreEtCheminRelatif, GenreEtCheminRelatif, Genre, CheminRelatif)

NV_TABLE(FichierExterne)

// A set of relative paths compared as the path index compares them: "\" and "/" alike, letter case
// ignored.
struct TComparaisonCheminsRelatifs {
  bool operator()(const std::string& A, const std::string& B) const;
};
using TEnsembleCheminsRelatifs = std::set<std::string, TComparaisonCheminsRelatifs>;

class TXiFichierExterne : public TXiFichierExterne_Base {
  NV_CLASSE(TXiFichierExterne, TXiFichierExterne_Base)
 public:
  TXiFichierExterne() = default;

  // --- configuration ---
  void SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne> AInstanciateur) {
    FInstanciateurConfiguration = std::move(AInstanciateur);
  }
  const IPtr<IInstanciateurConfigurationFichierExterne>& InstanciateurConfiguration() const {
    return FInstanciateurConfiguration;
  }
  // The configuration, made first by the factory; nil while no factory is set.
  IPtr<IConfigurationFichierExterne> GetConfiguration();
  // Drops the configuration, makes a new one and prepares it for the named base.
  void ResetConfiguration(const std::string& ANomBase);
  // The configuration's kinds (nil without configuration) and transaction folder (empty without).
  TAssociationCardinalObjet* GetAssociationGenreInformations();
  std::string GetRacineRepertoireTransaction();
  // A kind's folders; empty for a kind the configuration does not know.
  std::string GetRepertoireRacinePourGenre(uint32_t AGenre);
  std::string GetSousRepertoireGenrePourGenre(uint32_t AGenre);
  std::string GetRepertoireRacinePrincipalPourGenre(uint32_t AGenre);
  // The configured kinds whose options hold AOption, in kind order.
  std::vector<uint32_t> GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne AOption);
  bool ExisteFichiersExternesASynchroniser();
  // The article exists and its kind is configured to be synchronised.
  bool EstUnFichierExterneASynchroniser(uint32_t ANumero);

  // --- articles and paths ---
  // An article of that kind has that path, case ignored.
  bool FichierExisteDejaEnBase(uint32_t AGenre, const std::string& ACheminRelatif);
  // The same, and ANumeroFichier is the article only when its path is spelled exactly so (0 otherwise).
  bool FichierExisteDejaEnBase(uint32_t AGenre, const std::string& ACheminRelatif, uint32_t& ANumeroFichier);
  // The part of the path after its last delimiter; empty when missing.
  std::string NomFichier(uint32_t ANumero) const;
  // The article's rank in the path index (from 1); 0 when missing.
  uint32_t Rang(uint32_t ANumero);
  // The file's path on disk: the kind's folder joined with the recorded path, each part resolved
  // ignoring case; empty when missing, when the path leaves the folder or the kind is unknown.
  std::string CheminComplet(uint32_t ANumero);
  // The recorded path, or the kind's sub-folder joined with it; empty when missing.
  std::string CheminRelatif(uint32_t ANumero, bool AAvecRepertoireGenre);
  // ACheminComplet without as many characters as ACheminRacine has once given a trailing delimiter
  // (the caller passes a path under that root).
  static std::string MakeCheminRelatif(const std::string& ACheminComplet, const std::string& ACheminRacine);
  // Whether a relative path stays inside its kind's folder.
  static bool EstCheminRelatifSur(const std::string& ACheminRelatif);
  // The recorded size; 0 when missing.
  int64_t TailleFichier(uint32_t ANumero) const;
  // The size of the file on disk; 0 when there is none.
  int64_t TailleFichierSurDisque(uint32_t ANumero);
  // True when missing; false when the new content has the same size and digest; otherwise true only
  // for a new content with a size and a digest.
  bool LeFichierPhysiqueExterneAEteModifie(uint32_t ANumero, const TypeFichierExterne& ANouveauContenu) const;
  // The article exists and the new path differs from its own, case ignored.
  bool LeFichierPhysiqueExterneAEteRenomme(uint32_t ANumero, const TypeFichierExterne& ANouveauContenu) const;
  // The articles of a kind, by path.
  std::vector<uint32_t> GetListeFichiersExternesDuGenre(uint32_t AGenre);
  // The paths of AListeFichiersBase (relative to ARepertoireRacineBase) whose file exists under
  // ARepertoireRecherche (the root when empty), sub-folders included, links to folders not followed.
  // Answered as spelled in AListeFichiersBase.
  static TEnsembleCheminsRelatifs GetListeFichiersPhysiquesExistantsEnBase(
      const TEnsembleCheminsRelatifs& AListeFichiersBase, const std::string& ARepertoireRacineBase,
      const std::string& ARepertoireRecherche = std::string());
  // The articles of a kind whose file is not on disk, in increasing number; none without a disk scan
  // when the kind has no article.
  std::vector<uint32_t> GetListeFichiersExternesObsoletesDuGenre(uint32_t AGenre);

  // --- content ---
  // The whole file, when its size and digest are the recorded ones. Otherwise raises the external-file
  // result (EResultat carrying a TResultatFichierExterne): CRFEX_ArticleInexistant,
  // CRFEX_FichierInexistant, CRFEX_FichierVerrouille (held by another open that lets nobody read it
  // denying writes), CRFEX_FichierDesynchroniseBase, CRFEX_ErreurCopieFlux or CRFEX_ErreurIndetermine.
  // The stream is positioned at its end.
  UniqueObjet<TFluxSerialisable> GetStream(uint32_t ANumero);
  // ASynchrone: a file exists and has the recorded size and digest. True when the check was made (also
  // when no file exists); false when the file could not be read.
  bool FichierSynchroneBase(uint32_t ANumero, bool& ASynchrone);

 protected:
  void VerifierAvantCreationCS(const void* AContenu) override;
  void VerifierAvantModificationCS(uint32_t ANumero, const void* AContenu) override;

 private:
  TInfosGenreFichierExterne* InfosDuGenre(uint32_t AGenre);
  static void VerifierChemin(const TypeFichierExterne& AArticle);

  IPtr<IInstanciateurConfigurationFichierExterne> FInstanciateurConfiguration;
  IPtr<IConfigurationFichierExterne> FConfiguration;
};

}  // namespace nv
