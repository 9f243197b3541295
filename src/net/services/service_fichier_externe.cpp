// The external-file service and the external-file configurations.
#include "net/services/service_fichier_externe.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/chaines.h"
#include "core/empreintes.h"
#include "core/exceptions_serialisables.h"
#include "core/fichiers.h"
#include "core/garde_echec.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"
#include "net/services/exceptions_services.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

fs::path Canonique(const fs::path& AChemin, bool& AErreur) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(AChemin, ec);
  if (ec) AErreur = true;
  while (p.has_relative_path() && p.filename().empty()) p = p.parent_path();
  return p;
}

// AChemin, its links followed, is ARacine or lies under it (whose links are followed too).
bool SousLaRacine(const fs::path& ARacine, const fs::path& AChemin) {
  bool erreur = false;
  const fs::path racine = Canonique(ARacine, erreur);
  const fs::path chemin = Canonique(AChemin, erreur);
  if (erreur) return false;
  const auto [r, c] = std::mismatch(racine.begin(), racine.end(), chemin.begin(), chemin.end());
  return r == racine.end();
}

std::string AvecBarres(std::string AChemin) {
  std::replace(AChemin.begin(), AChemin.end(), '\\', '/');
  return AChemin;
}

[[noreturn]] void ArticleInexistant(TXiFichierExterne* ATable) {
  IPtr<TResultatBaseArticleInexistant> resultat(Creer<TResultatBaseArticleInexistant>());
  resultat->SetTables(nullptr, ATable);
  throw EResultat(IPtr<IResultat>(resultat.get()));
}

int64_t TailleDe(TStream* AStream) { return AStream ? AStream->Size() : 0; }
std::string ChecksumDe(TStream* AStream) {
  if (!AStream) return std::string();
  return TCryptageInternet::HashageMd5Stream(*AStream).substr(0, TailleMaxChecksumFichierExterne);
}

// Runs ACorps in a transaction committed at its end, rolled back when it raises.
template <class F>
void DansTransaction(IPtr<ITransactionBase> ATransaction, F&& ACorps) {
  {
    auto annulation = EnCasDEchec([&] { ATransaction->Rollback(); });
    ACorps();
  }
  ATransaction->Commit();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TServiceFichierExterne

TServiceFichierExterne::TServiceFichierExterne(TListeProxiesServicesInvocables* AListeProxies,
                                               TXiFichierExterne* ATableFichierExterne, IControleBase* AControleBase,
                                               TBaseXi* ABaseXi)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi),
      FTableFichierExterne(ATableFichierExterne),
      FControleBase(AControleBase) {}

bool TServiceFichierExterne::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceFichierExterne>(this, iid, obj) ||
         TServicesBaseTransactionnel::ObtenirInterface(iid, obj);
}

void TServiceFichierExterne::DefinirProxies() {
  AjouterProxy(IServiceFichierExterne::IID, IPtr<IProxyServiceInvocable>(Creer<TProxyServiceLocal>()),
               VisibiliteLocale);
}

TypeFichierExterne TServiceFichierExterne::Article(uint32_t ANumero) {
  TypeFichierExterne article;
  if (ANumero == 0 || !FTableFichierExterne->TryGet(ANumero, article)) ArticleInexistant(FTableFichierExterne);
  return article;
}

std::string TServiceFichierExterne::CheminSur(uint32_t AGenre, const std::string& ACheminRelatif) {
  const std::string racine = FTableFichierExterne->GetRepertoireRacinePourGenre(AGenre);
  if (racine.empty()) throw EArgumentInvalide(FormaterMessage(MsgGenreFichierExterneInconnu, {std::to_string(AGenre)}));
  if (ACheminRelatif.empty() || !TXiFichierExterne::EstCheminRelatifSur(ACheminRelatif))
    throw EArgumentInvalide(FormaterMessage(MsgCheminFichierExterneRefuse, {ACheminRelatif}));
  const fs::path chemin = fs::path(racine) / AvecBarres(ACheminRelatif);
  bool erreur = false;
  // The root itself ("." or "a/.") names no file of it.
  if (!SousLaRacine(racine, chemin) || Canonique(chemin, erreur) == Canonique(racine, erreur))
    throw EArgumentInvalide(FormaterMessage(MsgCheminFichierExterneRefuse, {ACheminRelatif}));
  return chemin.string();
}

std::string TServiceFichierExterne::CheminArticle(uint32_t ANumero) {
  const std::string chemin = FTableFichierExterne->CheminComplet(ANumero);
  if (chemin.empty())
    throw EArgumentInvalide(
        FormaterMessage(MsgCheminFichierExterneRefuse, {FTableFichierExterne->CheminRelatif(ANumero, false)}));
  return chemin;
}

std::string TServiceFichierExterne::RepertoireTransaction() {
  const std::string racine = FTableFichierExterne->GetRacineRepertoireTransaction();
  if (racine.empty()) return std::string();
  return (fs::path(racine) / NomRepertoireTransaction).string();
}

UniqueObjet<TMemoryStream> TServiceFichierExterne::PrendreSauvegarde(uint32_t ANumero) {
  if (FControleBase && FControleBase->GetSauverModifications()) return nullptr;
  try {
    const std::string chemin = FTableFichierExterne->CheminComplet(ANumero);
    if (chemin.empty()) return nullptr;
    TFileStream fichier(chemin, static_cast<uint16_t>(fmOpenRead | fmShareDenyWrite));
    UniqueObjet<TMemoryStream> copie(Creer<TMemoryStream>());
    copie->CopyFrom(fichier, 0);
    return copie;
  } catch (...) {
    return nullptr;
  }
}

void TServiceFichierExterne::ConserverSauvegarde(uint32_t AIdent, TMemoryStream* ASauvegarde) {
  if (!ASauvegarde) return;
  const std::string dossier = RepertoireTransaction();
  if (dossier.empty()) return;
  std::error_code ec;
  fs::create_directories(dossier, ec);
  const std::string nom = (fs::path(dossier) / std::to_string(AIdent)).string();
  // Created exclusively: an existing copy holds an older content and stays.
  const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string_view octets = ASauvegarde->Contenu();
  size_t ecrits = 0;
  while (ecrits < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    ecrits += static_cast<size_t>(n);
  }
  ::close(fd);
  // A cut copy would restore a cut file: none is better.
  if (ecrits != octets.size()) fs::remove(nom, ec);
}

void TServiceFichierExterne::EcrireFichierPhysique(const std::string& AChemin, TStream* AStream) {
  std::error_code ec;
  const fs::path dossier = fs::path(AChemin).parent_path();
  if (!dossier.empty()) {
    fs::create_directories(dossier, ec);
    if (ec || !fs::is_directory(dossier, ec)) TResultatFichierExterne::RaiseException(CRFEX_ErreurCreationRepertoire);
  }
  TFileStream fichier(AChemin, static_cast<uint16_t>(fmCreate | fmShareExclusive));
  if (AStream && AStream->Size() > 0) fichier.CopyFrom(*AStream, 0);
}

void TServiceFichierExterne::AvantEcritureFichier(const std::string&, TFluxSerialisable*) {}

void TServiceFichierExterne::CreerArticleFichier(const std::string& ACheminRelatif, uint32_t AGenre,
                                                 uint32_t& ANumeroCree, const std::string& AChecksum, int64_t ATaille) {
  TypeFichierExterne article;
  FTableFichierExterne->InitialiserArticle(article);
  article.Genre = AGenre;
  article.CheminRelatif = ACheminRelatif;
  article.Taille = ATaille;
  article.Checksum = AChecksum.substr(0, TailleMaxChecksumFichierExterne);
  ANumeroCree = FTableFichierExterne->CreerCS(article);
}

void TServiceFichierExterne::AjouterFichier(const std::string& ACheminRelatif, uint32_t AGenre, uint32_t& ANumeroCree,
                                            TFluxSerialisable* AStream) {
  // Without content the article stands for a file that may already lie in the kind's folder: nothing is
  // written, so only the path's form is checked (the kinds may not be configured yet while a base is
  // read).
  std::string chemin;
  if (AStream)
    chemin = CheminSur(AGenre, ACheminRelatif);
  else if (ACheminRelatif.empty() || !TXiFichierExterne::EstCheminRelatifSur(ACheminRelatif))
    throw EArgumentInvalide(FormaterMessage(MsgCheminFichierExterneRefuse, {ACheminRelatif}));
  AvantEcritureFichier(ACheminRelatif, AStream);
  DansTransaction(CreerTransaction(false), [&] {
    uint32_t numero = 0;
    CreerArticleFichier(ACheminRelatif, AGenre, numero, ChecksumDe(AStream), TailleDe(AStream));
    if (AStream) EcrireFichierPhysique(chemin, AStream);
    ANumeroCree = numero;
  });
}

void TServiceFichierExterne::AjouterFichierExistant(const std::string& ACheminRelatif, uint32_t AGenre,
                                                    uint32_t& ANumeroCree, TFluxSerialisable* AStream) {
  const std::string chemin = CheminSur(AGenre, ACheminRelatif);
  std::error_code ec;
  if (!fs::is_regular_file(chemin, ec)) return;
  AvantEcritureFichier(ACheminRelatif, AStream);
  DansTransaction(CreerTransaction(false), [&] {
    uint32_t numero = 0;
    CreerArticleFichier(ACheminRelatif, AGenre, numero, ChecksumDe(AStream), TailleDe(AStream));
    ANumeroCree = numero;
  });
}

void TServiceFichierExterne::EcrireFichier(uint32_t ANumero, TFluxSerialisable* AStream, bool ASansMiseAJourArticle) {
  TypeFichierExterne article = Article(ANumero);
  if (!AStream) throw EArgumentInvalide(MsgFluxFichierExterneAbsent);
  const std::string chemin = CheminArticle(ANumero);
  AvantEcritureFichier(article.CheminRelatif, AStream);
  if (!ASansMiseAJourArticle) {
    // Kept before the file changes: should the article's update fail, the copy still brings back the
    // content of the last save.
    UniqueObjet<TMemoryStream> sauvegarde = PrendreSauvegarde(ANumero);
    ConserverSauvegarde(article.Ident, sauvegarde.get());
  }
  EcrireFichierPhysique(chemin, AStream);
  if (ASansMiseAJourArticle) return;
  AStream->Seek(0, soBeginning);
  article.Taille = AStream->Size();
  article.Checksum = ChecksumDe(AStream);
  FTableFichierExterne->ModifierCS(ANumero, article);
}

void TServiceFichierExterne::RenommerFichier(uint32_t ANumero, const std::string& ANouveauCheminRelatif) {
  TypeFichierExterne article = Article(ANumero);
  // Both paths checked before anything changes.
  CheminSur(article.Genre, ANouveauCheminRelatif);
  CheminArticle(ANumero);
  IPtr<ITransactionBase> transaction = CreerTransaction(false);
  UniqueObjet<TMemoryStream> sauvegarde;
  {
    auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
    sauvegarde = PrendreSauvegarde(ANumero);
    const std::string ancien = article.CheminRelatif;
    article.CheminRelatif = ANouveauCheminRelatif;
    FTableFichierExterne->ModifierCS(ANumero, article);
    if (!RenommerFichierPhysique(ancien, ANouveauCheminRelatif, article.Genre))
      TResultatFichierExterne::RaiseException(CRFEX_ErreurRenommageFichierPhysique);
  }
  transaction->Commit();
  ConserverSauvegarde(article.Ident, sauvegarde.get());
}

void TServiceFichierExterne::SupprimerFichier(uint32_t ANumero, bool ATolererFichierAbsent) {
  const TypeFichierExterne article = Article(ANumero);
  IPtr<ITransactionBase> transaction = CreerTransaction(false);
  UniqueObjet<TMemoryStream> sauvegarde;
  {
    auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
    sauvegarde = PrendreSauvegarde(ANumero);
    const std::string chemin = FTableFichierExterne->CheminComplet(ANumero);
    std::error_code ec;
    const bool supprime = !chemin.empty() && fs::remove(chemin, ec) && !ec;
    const bool encoreLa = !chemin.empty() && fs::exists(fs::symlink_status(chemin, ec));
    if (!supprime && (encoreLa || !ATolererFichierAbsent))
      TResultatFichierExterne::RaiseException(CRFEX_ErreurSuppressionFichierPhysique);
  }
  transaction->Commit();
  ConserverSauvegarde(article.Ident, sauvegarde.get());
  FTableFichierExterne->DetruireCS(ANumero);
}

bool TServiceFichierExterne::RenommerFichierPhysique(const std::string& AAncienCheminRelatif,
                                                     const std::string& ANouveauCheminRelatif, uint32_t AGenre) {
  const std::string ancien = CheminSur(AGenre, AAncienCheminRelatif);
  const std::string nouveau = CheminSur(AGenre, ANouveauCheminRelatif);
  std::error_code ec;
  // Another file already there is never replaced (the same file under another case is renamed).
  if (fs::exists(fs::symlink_status(nouveau, ec)) && !fs::equivalent(ancien, nouveau, ec)) return false;
  const fs::path dossier = fs::path(nouveau).parent_path();
  fs::create_directories(dossier, ec);
  ec.clear();
  fs::rename(ancien, nouveau, ec);
  return !ec;
}

bool TServiceFichierExterne::SupprimerFichierPhysique(uint32_t ANumero) {
  if (ANumero == 0 || !FTableFichierExterne->GetArticle(ANumero)) return false;
  const std::string chemin = FTableFichierExterne->CheminComplet(ANumero);
  std::error_code ec;
  return !chemin.empty() && fs::remove(chemin, ec) && !ec;
}

void TServiceFichierExterne::ViderInfosFichier(uint32_t ANumero) {
  TypeFichierExterne article;
  if (ANumero == 0 || !FTableFichierExterne->TryGet(ANumero, article)) return;
  article.Taille = 0;
  article.Checksum.clear();
  FTableFichierExterne->ModifierCS(ANumero, article);
}

bool TServiceFichierExterne::MettreAJourInfosFichier(uint32_t ANumero, TFluxSerialisable* AStream) {
  TypeFichierExterne article = Article(ANumero);
  if (!AStream) ArticleInexistant(FTableFichierExterne);
  AStream->Seek(0, soBeginning);
  article.Taille = AStream->Size();
  article.Checksum = ChecksumDe(AStream);
  FTableFichierExterne->ModifierCS(ANumero, article);
  return true;
}

void TServiceFichierExterne::ViderSauvegardesTransaction() {
  const std::string dossier = RepertoireTransaction();
  std::error_code ec;
  if (dossier.empty() || !fs::is_directory(fs::symlink_status(dossier, ec))) return;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code ecType;
    if (it->symlink_status(ecType).type() != fs::file_type::directory) fs::remove(it->path(), ecType);
  }
}

void TServiceFichierExterne::MettreDeCote(const std::string& AFichier, const std::string& ARaison) {
  const fs::path source(AFichier);
  const fs::path dossier =
      fs::path(FTableFichierExterne->GetRacineRepertoireTransaction()) / NomRepertoireTransactionEcartes;
  std::error_code ec;
  fs::create_directories(dossier, ec);
  fs::path cible = dossier / source.filename();
  for (int i = 1; fs::exists(fs::symlink_status(cible, ec)); ++i)
    cible = dossier / (source.filename().string() + "." + std::to_string(i));
  int erreur = 0;
  const bool deplace = DeplacerFichierSysteme(source.string(), cible.string(), &erreur);
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(CategorieJournalFichiersExternes, PrioriteAnomalie,
                               FormaterMessage(MsgSauvegardeTransactionEcartee, {source.filename().string()}),
                               ARaison + (deplace ? " -> " + cible.string() : " (déplacement impossible)"), 1);
}

void TServiceFichierExterne::RestaurerSauvegardesTransaction() {
  const std::string dossier = RepertoireTransaction();
  std::error_code ec;
  if (dossier.empty() || !fs::is_directory(fs::symlink_status(dossier, ec))) return;
  std::vector<fs::path> fichiers;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code ecType;
    if (it->symlink_status(ecType).type() == fs::file_type::regular) fichiers.push_back(it->path());
  }
  std::sort(fichiers.begin(), fichiers.end());
  for (const fs::path& fichier : fichiers) {
    std::string raison;
    try {
      const std::string nom = fichier.filename().string();
      uint32_t ident = 0;
      const bool nombre = !nom.empty() && nom.size() <= 10 &&
                          std::all_of(nom.begin(), nom.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                          std::stoull(nom) <= UINT32_MAX;
      if (nombre) ident = static_cast<uint32_t>(std::stoull(nom));
      const uint32_t numero = ident != 0 ? FTableFichierExterne->IdentEnNumero(ident) : 0;
      if (numero == 0) {
        raison = "aucun fichier externe de cet identifiant";
      } else {
        UniqueObjet<TFluxSerialisable> contenu(Creer<TFluxSerialisable>());
        {
          TFileStream lu(fichier.string(), static_cast<uint16_t>(fmOpenRead | fmShareDenyWrite));
          contenu->CopyFrom(lu, 0);
        }
        contenu->Seek(0, soBeginning);
        EcrireFichier(numero, contenu.get(), true);
      }
    } catch (const std::exception& e) {
      raison = e.what();
    } catch (...) {
      raison = "erreur";
    }
    if (!raison.empty()) MettreDeCote(fichier.string(), raison);
  }
  ViderSauvegardesTransaction();
}

void TServiceFichierExterne::SupprimerFichiersObsoletes() {
  TAssociationCardinalObjet* genres = FTableFichierExterne->GetAssociationGenreInformations();
  if (!genres) return;
  std::vector<uint32_t> aSynchroniser;
  uint32_t genre = 0;
  TObject* objet = nullptr;
  for (bool encore = genres->PremierCoupleParCle(genre, objet); encore;
       encore = genres->CoupleSuivantParCle(genre, objet)) {
    // varies: the association holds objects of any class
    const auto* infos = dynamic_cast<const TInfosGenreFichierExterne*>(objet);
    if (infos && infos->Options().Contient(OGFEX_ASynchroniser) &&
        infos->Options().Contient(OGFEX_SuppressionFichiersObsoletes))
      aSynchroniser.push_back(genre);
  }
  for (uint32_t g : aSynchroniser) {
    TEnsembleCheminsRelatifs enBase;
    for (uint32_t numero : FTableFichierExterne->GetListeFichiersExternesDuGenre(g))
      enBase.insert(FTableFichierExterne->CheminRelatif(numero, false));
    const fs::path racine = FTableFichierExterne->GetRepertoireRacinePourGenre(g);
    std::error_code ec;
    if (racine.empty() || !fs::is_directory(racine, ec)) continue;
    // Depth first: a folder is looked at once its content was.
    auto parcourir = [&](auto&& AParcourir, const fs::path& ADossier) -> void {
      std::vector<fs::directory_entry> entrees;
      for (fs::directory_iterator it(ADossier, ec), fin; !ec && it != fin; it.increment(ec)) entrees.push_back(*it);
      ec.clear();
      for (const fs::directory_entry& entree : entrees) {
        std::error_code ecEntree;
        if (entree.symlink_status(ecEntree).type() == fs::file_type::directory) {
          AParcourir(AParcourir, entree.path());
          if (fs::is_empty(entree.path(), ecEntree) && !ecEntree) fs::remove(entree.path(), ecEntree);
          continue;
        }
        const std::string relatif = entree.path().lexically_relative(racine).generic_string();
        if (!enBase.contains(relatif)) fs::remove(entree.path(), ecEntree);
      }
    };
    parcourir(parcourir, racine);
  }
}

// ---------------------------------------------------------------------------------------------------
// Configurations

TConfigurationFichierExterne::TConfigurationFichierExterne(TBaseXi* ABaseXi)
    : TObjetInterfacable(true),
      FAssociationGenreInformations(Creer<TAssociationCardinalObjet>(true, false)),
      FBaseXi(ABaseXi) {}

bool TConfigurationFichierExterne::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IConfigurationFichierExterne>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

TInfosGenreFichierExterne* TConfigurationFichierExterne::InfosDuGenre(uint32_t AGenre) {
  // varies: the association holds objects of any class
  return dynamic_cast<TInfosGenreFichierExterne*>(FAssociationGenreInformations->GetValeur(AGenre));
}

void TConfigurationFichierExterne::Initialiser(const std::string&) { FAssociationGenreInformations->Vider(); }

void TConfigurationFichierExterne::AvantAjoutGenre(TInfosGenreFichierExterne&) {}

void TConfigurationFichierExterne::AjouterGenre(TInfosGenreFichierExterne* AInfos) {
  UniqueObjet<TInfosGenreFichierExterne> infos(AInfos);
  AvantAjoutGenre(*infos);
  FAssociationGenreInformations->SetValeur(infos->Genre(), infos.get());
  infos.release();
}

void TConfigurationFichierExterneDRV::Initialiser(const std::string& ANomBase) {
  TConfigurationFichierExterne::Initialiser(ANomBase);
  FRepertoireRacineExecutable = FRacineDonnee.empty() ? RepertoireExecutable() : FRacineDonnee;
  AjouterGenre(new TInfosGenreFichierExterne(GFEX_LettreType, FRepertoireRacineExecutable,
                                             SousRepertoireTraduit("RepertoireLettreType", "LettresTypes")));
  AjouterGenre(new TInfosGenreFichierExterne(GFEX_LettreEnvoyee, FRepertoireRacineExecutable,
                                             SousRepertoireTraduit("RepertoireLettreEnvoyee", "LettresEnvoyees")));
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneDRV::Instancier() {
  return IPtr<IConfigurationFichierExterne>(Creer<TConfigurationFichierExterneDRV>(BaseXi(), FRepertoireRacine));
}

}  // namespace nv
