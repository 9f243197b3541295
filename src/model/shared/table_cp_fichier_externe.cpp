// Generated part and rules of the external files table: configuration, paths resolved ignoring case
// inside their kind's folder, checks of files against their recorded size and digest.
#include "model/shared/table_cp_fichier_externe.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/empreintes.h"
#include "core/exceptions_serialisables.h"
#include "core/fichiers.h"
#include "core/flux.h"

namespace nv {

// Turns external-file articles into real paths on disk and compares the files found there with the
// size and digest recorded in the base. Each disk operation starts from an article number, takes
// the root folder of its kind from the lazily made configuration and goes through CheminComplet,
// which answers an empty string for whatever cannot be reached inside that folder. Callers
// downstream read that empty string as a missing file, so sizes, streams and synchronisation
// checks share one rule. Writing is guarded separately: the checks before creation and
// modification refuse a path that EstCheminRelatifSur rejects.
NV_TABLE_DEFINITIONS(FichierExterne)

namespace fs = std::filesystem;

namespace {

bool EstDelimiteur(char ACar) { return ACar == '/' || ACar == '\\'; }

// The parts of a relative path, "\" and "/" alike, empty parts and "." left out.
std::vector<std::string> Parties(const std::string& AChemin) {
  // "Lettres\.\/Modele.doc" gives "Lettres" and "Modele.doc". A ".." part is kept as it stands,
  // because EstCheminRelatifSur looks for it in this result.
  std::vector<std::string> parties;
  std::string partie;
  // The added '/' closes the last part, which would otherwise never be pushed when the path ends
  // without a delimiter.
  for (char c : AChemin + '/') {
    if (!EstDelimiteur(c)) {
      partie += c;
      continue;
    }
    if (!partie.empty() && partie != ".") parties.push_back(partie);
    partie.clear();
  }
  return parties;
}

std::string AvecBarres(std::string AChemin) {
  std::replace(AChemin.begin(), AChemin.end(), '\\', '/');
  return AChemin;
}

bool EgauxSansCasseIndex(const std::string& A, const std::string& B) {
  return ComparerChainesSelonLocale(A, B, TypeComparaisonLocale::IgnorerCasse) == 0;
}

// The folder joined with the parts of ARelatif, each part taken as spelled on disk when an entry of
// that exact name exists, else the first entry equal to it ignoring case (in byte order of the names),
// else as given.
fs::path ResoudreSansCasse(const fs::path& ARacine, const std::string& ARelatif) {
  // Works from the root down, since each folder must be resolved before its entries can be listed
  // for the next part. ARacine itself is used as given. The result may name a file that does not
  // exist, so callers still have to test it.
  fs::path chemin = ARacine;
  for (const std::string& partie : Parties(ARelatif)) {
    std::error_code ec;
    const fs::path exact = chemin / partie;
    // The exact name goes first: it spares a folder listing and settles the choice when "A.doc"
    // and "a.doc" stand side by side. symlink_status looks at the entry itself, so a link whose
    // target is gone still counts as found here.
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec) {
      chemin = exact;
      continue;
    }
    std::vector<std::string> egaux;
    // An unreadable or absent folder sets ec and ends the loop with no match, and the part is then
    // kept as given instead of raising an exception.
    for (fs::directory_iterator it(chemin, ec), fin; !ec && it != fin; it.increment(ec)) {
      const std::string nom = it->path().filename().string();
      if (EgauxSansCasseIndex(nom, partie)) egaux.push_back(nom);
    }
    // Directory order is unspecified, so taking the smallest name makes the answer the same on
    // each call: with "MODELE.doc" and "Modele.doc" on disk and "modele.doc" asked, "MODELE.doc"
    // wins.
    chemin = egaux.empty() ? exact : chemin / *std::min_element(egaux.begin(), egaux.end());
  }
  return chemin;
}

// A path ending in a delimiter iterates with an empty last element, which would make DansLeDossier
// fail on a root such as "/base/lettres/". The has_relative_path test stops at "/", whose file
// name is empty too and whose parent is itself, so the loop ends.
fs::path SansDelimiteurFinal(fs::path AChemin) {
  while (AChemin.has_relative_path() && AChemin.filename().empty()) AChemin = AChemin.parent_path();
  return AChemin;
}

// AChemin, its links followed, lies inside ARacine (whose links are followed too).
bool DansLeDossier(const fs::path& ARacine, const fs::path& AChemin) {
  std::error_code ec1, ec2;
  // weakly_canonical accepts a path whose end does not exist, so a missing file can still be
  // placed relative to the root. An error on either side answers false.
  const fs::path racine = SansDelimiteurFinal(fs::weakly_canonical(ARacine, ec1));
  const fs::path chemin = SansDelimiteurFinal(fs::weakly_canonical(AChemin, ec2));
  if (ec1 || ec2) return false;
  auto r = racine.begin();
  auto c = chemin.begin();
  // Comparing whole elements, not characters, keeps "/base/lettres2/a.doc" out of "/base/lettres".
  // The root itself counts as inside.
  for (; r != racine.end(); ++r, ++c)
    if (c == chemin.end() || *r != *c) return false;
  return true;
}

// Folders and other special entries answer false, and an error is read as no file. This also
// covers an empty recorded path, which CheminComplet resolves to the kind's folder itself.
bool EstFichier(const std::string& AChemin) {
  std::error_code ec;
  return !AChemin.empty() && fs::is_regular_file(AChemin, ec);
}

}  // namespace

// Paths of which neither sorts before the other are one key: "Lettres\A.doc" and "lettres/a.doc"
// occupy a single place in the set, and the spelling inserted first stays.
bool TComparaisonCheminsRelatifs::operator()(const std::string& A, const std::string& B) const {
  return ComparerChainesSelonLocale(AvecBarres(A), AvecBarres(B), TypeComparaisonLocale::IgnorerCasse) < 0;
}

// --- configuration ---

IPtr<IConfigurationFichierExterne> TXiFichierExterne::GetConfiguration() {
  // Without a factory nothing is stored, so a later call tries again once one is set. Setting
  // another factory does not replace a configuration already made; ResetConfiguration does.
  if (!FConfiguration && FInstanciateurConfiguration) FConfiguration = FInstanciateurConfiguration->Instancier();
  return FConfiguration;
}

void TXiFichierExterne::ResetConfiguration(const std::string& ANomBase) {
  // The old reference must go first, otherwise GetConfiguration would hand back the existing
  // object and that one would be initialised again. Initialiser is called here, not on the lazy
  // path.
  FConfiguration = nullptr;
  if (IPtr<IConfigurationFichierExterne> configuration = GetConfiguration()) configuration->Initialiser(ANomBase);
}

TAssociationCardinalObjet* TXiFichierExterne::GetAssociationGenreInformations() {
  IPtr<IConfigurationFichierExterne> configuration = GetConfiguration();
  return configuration ? configuration->GetAssociationGenreInformations() : nullptr;
}

std::string TXiFichierExterne::GetRacineRepertoireTransaction() {
  IPtr<IConfigurationFichierExterne> configuration = GetConfiguration();
  return configuration ? configuration->GetRacineRepertoireTransaction() : std::string();
}

// The pointer returned is not counted. The local reference ends with the call, and FConfiguration
// is what still holds the configuration afterwards, so do not keep the pointer across
// ResetConfiguration.
TInfosGenreFichierExterne* TXiFichierExterne::InfosDuGenre(uint32_t AGenre) {
  IPtr<IConfigurationFichierExterne> configuration = GetConfiguration();
  return configuration ? configuration->InfosDuGenre(AGenre) : nullptr;
}

std::string TXiFichierExterne::GetRepertoireRacinePourGenre(uint32_t AGenre) {
  TInfosGenreFichierExterne* infos = InfosDuGenre(AGenre);
  return infos ? infos->GetRepertoireRacine() : std::string();
}

std::string TXiFichierExterne::GetSousRepertoireGenrePourGenre(uint32_t AGenre) {
  TInfosGenreFichierExterne* infos = InfosDuGenre(AGenre);
  return infos ? infos->SousRepertoireGenre() : std::string();
}

std::string TXiFichierExterne::GetRepertoireRacinePrincipalPourGenre(uint32_t AGenre) {
  TInfosGenreFichierExterne* infos = InfosDuGenre(AGenre);
  return infos ? infos->RepertoireRacinePrincipal() : std::string();
}

std::vector<uint32_t> TXiFichierExterne::GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne AOption) {
  std::vector<uint32_t> genres;
  TAssociationCardinalObjet* association = GetAssociationGenreInformations();
  if (!association) return genres;
  uint32_t genre = 0;
  TObject* objet = nullptr;
  for (bool encore = association->PremierCoupleParCle(genre, objet); encore;
       encore = association->CoupleSuivantParCle(genre, objet)) {
    // An entry that is not a TInfosGenreFichierExterne converts to null and is skipped.
    const auto* infos = ConversionDynamique<TInfosGenreFichierExterne>(objet);
    if (infos && infos->Options().Contient(AOption)) genres.push_back(genre);
  }
  return genres;
}

bool TXiFichierExterne::ExisteFichiersExternesASynchroniser() {
  return !GetListeGenreFichiersExternes(OGFEX_ASynchroniser).empty();
}

bool TXiFichierExterne::EstUnFichierExterneASynchroniser(uint32_t ANumero) {
  const TArticleXi<TypeFichierExterne>* article = GetArticle(ANumero);
  if (!article) return false;
  TInfosGenreFichierExterne* infos = InfosDuGenre(article->FContenu.Genre);
  return infos && infos->Options().Contient(OGFEX_ASynchroniser);
}

// --- articles and paths ---

bool TXiFichierExterne::FichierExisteDejaEnBase(uint32_t AGenre, const std::string& ACheminRelatif) {
  return NumeroArticleDeGenreEtCheminRelatif(AGenre, ACheminRelatif) != 0;
}

bool TXiFichierExterne::FichierExisteDejaEnBase(uint32_t AGenre, const std::string& ACheminRelatif,
                                                uint32_t& ANumeroFichier) {
  // Cleared before the search so that the caller never reads an old number after a failure. The
  // return value follows the exact spelling: with "Modele.doc" recorded, asking for "modele.doc"
  // gives 0 and false, although the two-argument form answers true.
  ANumeroFichier = 0;
  if (FichierExisteDejaEnBase(AGenre, ACheminRelatif)) {
    TypeFichierExterne masque{};
    masque.Genre = AGenre;
    masque.CheminRelatif = ACheminRelatif;
    TypeIter<TypeFichierExterne> iter = FIndexParGenreEtCheminRelatif->InitSearch(masque);
    if (iter.Suivant() && iter.FArticle->FContenu.Genre == AGenre &&
        iter.FArticle->FContenu.CheminRelatif == ACheminRelatif)
      ANumeroFichier = iter.Numero();
  }
  return ANumeroFichier != 0;
}

std::string TXiFichierExterne::NomFichier(uint32_t ANumero) const {
  const TArticleXi<TypeFichierExterne>* article = GetArticle(ANumero);
  if (!article) return std::string();
  const std::string& chemin = article->FContenu.CheminRelatif;
  // The reverse search stops on the last delimiter, and base() is the character just after it:
  // "2024\mars\a.doc" gives "a.doc". With no delimiter, base() is the beginning and the whole path
  // is returned; a path ending in a delimiter gives an empty name.
  const auto fin = std::find_if(chemin.rbegin(), chemin.rend(), EstDelimiteur);
  return std::string(fin.base(), chemin.end());
}

uint32_t TXiFichierExterne::Rang(uint32_t ANumero) {
  return GetArticle(ANumero) ? FIndexParGenreEtCheminRelatif->RangDuNumero(ANumero) : 0;
}

std::string TXiFichierExterne::CheminComplet(uint32_t ANumero) {
  const TArticleXi<TypeFichierExterne>* article = GetArticle(ANumero);
  // Three barriers in order: the text of the path is checked before the disk is touched, then an
  // unknown kind is turned away by its empty root, and last the resolved path is checked with its
  // links followed. The last one needs the resolved spelling, since a link may be recorded in
  // another letter case.
  if (!article || !EstCheminRelatifSur(article->FContenu.CheminRelatif)) return std::string();
  const std::string racine = GetRepertoireRacinePourGenre(article->FContenu.Genre);
  if (racine.empty()) return std::string();
  const fs::path chemin = ResoudreSansCasse(racine, article->FContenu.CheminRelatif);
  return DansLeDossier(racine, chemin) ? chemin.string() : std::string();
}

std::string TXiFichierExterne::CheminRelatif(uint32_t ANumero, bool AAvecRepertoireGenre) {
  const TArticleXi<TypeFichierExterne>* article = GetArticle(ANumero);
  if (!article) return std::string();
  if (!AAvecRepertoireGenre) return article->FContenu.CheminRelatif;
  return TPath::Make(GetSousRepertoireGenrePourGenre(article->FContenu.Genre), article->FContenu.CheminRelatif);
}

std::string TXiFichierExterne::MakeCheminRelatif(const std::string& ACheminComplet, const std::string& ACheminRacine) {
  // For root "C:\Docs", 7 characters plus 1 for the missing delimiter make 8, so "C:\Docs\a\b.doc"
  // gives "a\b.doc"; root "C:\Docs\" already counts 8. The text of the root is not compared, only
  // its length, and a path no longer than that gives an empty string.
  size_t longueur = ACheminRacine.size();
  if (ACheminRacine.empty() || !EstDelimiteur(ACheminRacine.back())) ++longueur;
  return longueur < ACheminComplet.size() ? ACheminComplet.substr(longueur) : std::string();
}

bool TXiFichierExterne::EstCheminRelatifSur(const std::string& ACheminRelatif) {
  // The tests read text only, so they hold for files that do not exist. ".." is refused as a whole
  // part: "a/../b" fails while "a..b" passes. The second character catches drives, also in the
  // form "C:a.doc" without a delimiter. An empty path passes.
  if (ACheminRelatif.find('\0') != std::string::npos) return false;
  if (!ACheminRelatif.empty() && EstDelimiteur(ACheminRelatif.front())) return false;
  if (ACheminRelatif.size() >= 2 && ACheminRelatif[1] == ':') return false;
  for (const std::string& partie : Parties(ACheminRelatif))
    if (partie == "..") return false;
  return true;
}

int64_t TXiFichierExterne::TailleFichier(uint32_t ANumero) const {
  const TArticleXi<TypeFichierExterne>* article = GetArticle(ANumero);
  return article ? article->FContenu.Taille : 0;
}

int64_t TXiFichierExterne::TailleFichierSurDisque(uint32_t ANumero) {
  const std::string chemin = CheminComplet(ANumero);
  if (!EstFichier(chemin)) return 0;
  std::error_code ec;
  // The file may disappear after the EstFichier test; the error code then gives 0 instead of an
  // exception.
  const auto taille = fs::file_size(chemin, ec);
  return ec ? 0 : static_cast<int64_t>(taille);
}

bool TXiFichierExterne::LeFichierPhysiqueExterneAEteModifie(uint32_t ANumero,
                                                            const TypeFichierExterne& ANouveauContenu) const {
  const TArticleXi<TypeFichierExterne>* article = GetArticle(ANumero);
  if (!article) return true;
  if (article->FContenu.Taille == ANouveauContenu.Taille && article->FContenu.Checksum == ANouveauContenu.Checksum)
    return false;
  // A new content of size 0 or without a digest does not count as a change: 120 bytes recorded
  // against 0 bytes and an empty digest answers false.
  return ANouveauContenu.Taille > 0 && !ANouveauContenu.Checksum.empty();
}

bool TXiFichierExterne::LeFichierPhysiqueExterneAEteRenomme(uint32_t ANumero,
                                                            const TypeFichierExterne& ANouveauContenu) const {
  const TArticleXi<TypeFichierExterne>* article = GetArticle(ANumero);
  return article && !EgauxSansCasseIndex(article->FContenu.CheminRelatif, ANouveauContenu.CheminRelatif);
}

std::vector<uint32_t> TXiFichierExterne::GetListeFichiersExternesDuGenre(uint32_t AGenre) {
  std::vector<uint32_t> numeros;
  TypeFichierExterne masque{};
  masque.Genre = AGenre;
  // Only Genre is filled in the mask. The loop itself stops at the first article of another kind,
  // which is enough because the index keeps a kind's articles together.
  TypeIter<TypeFichierExterne> iter = FIndexParGenreEtCheminRelatif->InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.Genre == AGenre) numeros.push_back(iter.Numero());
  return numeros;
}

TEnsembleCheminsRelatifs TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(
    const TEnsembleCheminsRelatifs& AListeFichiersBase, const std::string& ARepertoireRacineBase,
    const std::string& ARepertoireRecherche) {
  TEnsembleCheminsRelatifs trouves;
  // The root is passed unchanged through the recursion while the searched folder goes down, so
  // that names found at any depth are cut relative to the same root as the recorded paths.
  const std::string dossier = ARepertoireRecherche.empty() ? ARepertoireRacineBase : ARepertoireRecherche;
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code ecType;
    // The type is read without following links, which keeps a link pointing back to a parent
    // folder from causing endless recursion.
    if (it->symlink_status(ecType).type() == fs::file_type::directory) {
      trouves.merge(
          GetListeFichiersPhysiquesExistantsEnBase(AListeFichiersBase, ARepertoireRacineBase, it->path().string()));
      continue;
    }
    const auto present = AListeFichiersBase.find(MakeCheminRelatif(it->path().string(), ARepertoireRacineBase));
    // The element of the base set is inserted, not the name read on disk, so the answer keeps the
    // recorded spelling.
    if (present != AListeFichiersBase.end()) trouves.insert(*present);
  }
  return trouves;
}

std::vector<uint32_t> TXiFichierExterne::GetListeFichiersExternesObsoletesDuGenre(uint32_t AGenre) {
  std::vector<uint32_t> obsoletes;
  const std::vector<uint32_t> numeros = GetListeFichiersExternesDuGenre(AGenre);
  if (numeros.empty()) return obsoletes;
  TEnsembleCheminsRelatifs enBase;
  for (uint32_t numero : numeros) enBase.insert(GetArticle(numero)->FContenu.CheminRelatif);
  // A kind without a root folder is not scanned. CheminComplet is then empty for each of its
  // articles, so the whole list is reported as obsolete.
  const std::string racine = GetRepertoireRacinePourGenre(AGenre);
  const TEnsembleCheminsRelatifs presents =
      racine.empty() ? TEnsembleCheminsRelatifs() : GetListeFichiersPhysiquesExistantsEnBase(enBase, racine);
  for (uint32_t numero : numeros) {
    const std::string& chemin = GetArticle(numero)->FContenu.CheminRelatif;
    // A file the scan does not meet (behind a link to a folder) is still there when its path reaches it;
    // one met through a link that leads outside the folder is not.
    const std::string complet = CheminComplet(numero);
    if (complet.empty() || (!presents.contains(chemin) && !EstFichier(complet))) obsoletes.push_back(numero);
  }
  // The numbers come in path order from the index; sorting puts them in increasing order.
  std::sort(obsoletes.begin(), obsoletes.end());
  return obsoletes;
}

// --- content ---

UniqueObjet<TFluxSerialisable> TXiFichierExterne::GetStream(uint32_t ANumero) {
  const TArticleXi<TypeFichierExterne>* article = GetArticle(ANumero);
  if (!article) TResultatFichierExterne::RaiseException(CRFEX_ArticleInexistant);
  try {
    const std::string chemin = CheminComplet(ANumero);
    if (chemin.empty()) TResultatFichierExterne::RaiseException(CRFEX_FichierInexistant);
    UniqueObjet<TFileStream> fichier;
    try {
      fichier.reset(Creer<TFileStream>(chemin, static_cast<uint16_t>(fmOpenRead | fmShareDenyWrite)));
    } catch (const EFOpenError&) {
      // The same open error covers two cases, told apart by testing the file again: if it is still
      // there, another open is holding it.
      TResultatFichierExterne::RaiseException(EstFichier(chemin) ? CRFEX_FichierVerrouille : CRFEX_FichierInexistant);
    }
    UniqueObjet<TFluxSerialisable> flux(Creer<TFluxSerialisable>());
    try {
      flux->CopyFrom(*fichier, 0);
    } catch (const Exception&) {
      TResultatFichierExterne::RaiseException(CRFEX_ErreurCopieFlux);
    }
    // Size is compared first, so the digest is computed only when the sizes agree. Both are taken
    // from the copy in memory, which means that the content checked is the very content returned.
    if (flux->Size() == article->FContenu.Taille &&
        TCryptageInternet::HashageMd5Stream(*flux) == article->FContenu.Checksum)
      return flux;
    TResultatFichierExterne::RaiseException(CRFEX_FichierDesynchroniseBase);
  } catch (const EResultat&) {
    // The results raised inside the block pass through here unchanged; without this handler, the
    // general one below would turn each of them into CRFEX_ErreurIndetermine.
    throw;
  } catch (...) {
    TResultatFichierExterne::RaiseException(CRFEX_ErreurIndetermine);
  }
}

bool TXiFichierExterne::FichierSynchroneBase(uint32_t ANumero, bool& ASynchrone) {
  const std::string chemin = CheminComplet(ANumero);
  // The return value tells whether the check could be made, and ASynchrone holds its answer. No
  // file means true with ASynchrone false, while a file that cannot be opened or read means false
  // with ASynchrone false.
  ASynchrone = EstFichier(chemin);
  if (!ASynchrone) return true;
  try {
    const TypeFichierExterne article = Get(ANumero);
    TFileStream fichier(chemin, static_cast<uint16_t>(fmOpenRead | fmShareDenyWrite));
    if (fichier.Size() != article.Taille) {
      ASynchrone = false;
      return true;
    }
    const std::string empreinte = TCryptageInternet::HashageMd5Stream(fichier);
    // An empty digest for a file that has bytes is treated as a failed read. The exception leads
    // to the handler below, so the caller gets "not checked" instead of "different".
    if (empreinte.empty() && fichier.Size() != 0) throw EReadError(MsgErreurLectureFlux);
    ASynchrone = empreinte == article.Checksum;
    return true;
  } catch (...) {
    ASynchrone = false;
    return false;
  }
}

// --- checks ---

void TXiFichierExterne::VerifierChemin(const TypeFichierExterne& AArticle) {
  if (!EstCheminRelatifSur(AArticle.CheminRelatif))
    throw EExceptionCheminFichierExterne("Chemin de fichier externe hors du dossier de son genre : " +
                                         AArticle.CheminRelatif);
}

void TXiFichierExterne::VerifierAvantCreationCS(const void* AContenu) {
  // The inherited checks run first. AContenu must point to a TypeFichierExterne, as the cast
  // cannot verify it; an exception from VerifierChemin leaves through this method.
  TXiFichierExterne_Base::VerifierAvantCreationCS(AContenu);
  VerifierChemin(*static_cast<const TypeFichierExterne*>(AContenu));
}

void TXiFichierExterne::VerifierAvantModificationCS(uint32_t ANumero, const void* AContenu) {
  TXiFichierExterne_Base::VerifierAvantModificationCS(ANumero, AContenu);
  VerifierChemin(*static_cast<const TypeFichierExterne*>(AContenu));
}

}  // namespace nv
