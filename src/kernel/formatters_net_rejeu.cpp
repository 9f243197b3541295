// The database formatter's replay of a journal: each command block read through the command kept for
// its class name, and the runs of article blocks of the tables met before applied in place, each block
// compared with its table's laid-out bytes (see formatters_net.h).
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/octets.h"
#include "kernel/commandes_modification.h"
#include "kernel/formats_commandes.h"
#include "kernel/formatters_net.h"
#include "kernel/internal/formatters_net_outils.h"
#include "kernel/net_donnees.h"

namespace nv {

using namespace internal;

void TNetDatabaseFormatter::LireCommandeARejouer(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) {
  ACommande = nullptr;
  AErreur = nullptr;
  Liberer(FCommandeNonReemployee);
  const int32_t taille = LireTailleCommande();
  const std::optional<std::string_view> nom = ChaineEnPlace();
  if (nom) {
    for (TCommandeReemployee& c : FCommandesReemployees) {
      if (c.Nom != *nom) continue;
      // The class name met before: its command reads the block again, as the object reader would.
      LireEnPlace(static_cast<int32_t>(4 + nom->size()));
      // The datum's name of an article block, for the replay in place of the next ones.
      const std::optional<std::string_view> donnee = c.Article ? ChaineEnPlace() : std::nullopt;
      // The common article block in one step: the bytes are then read exactly to the block's end.
      if (c.Article && c.Article->LireJournalEnPlace(this, int64_t{taille} - 4 - static_cast<int64_t>(nom->size()))) {
        if (donnee) RetenirTableRejouee(*nom, *donnee, c.Article);
        ACommande = c.Commande;
        return;
      }
      // The size counts from before the name.
      const int64_t apresTaille = GetStream()->Position() - 4 - static_cast<int64_t>(nom->size());
      try {
        TLectureAvecExceptions avecExceptions(this);
        TNiveauObjet niveau(*this);
        c.Lecture.Lire(this);
      } catch (const EExceptionNet&) {
        throw;
      } catch (const std::exception& e) {
        IPtr<IErreur> cause = NouvelleErreur(e.what());
        LeverLectureStream(FormaterMessage(MsgLireCommande, {NomFichier()}), cause.get());
      }
      if (!TailleConforme(apresTaille, taille)) LeverLectureStream(FormaterMessage(MsgLireCommande, {NomFichier()}));
      if (donnee) RetenirTableRejouee(*nom, *donnee, c.Article);
      ACommande = c.Commande;
      return;
    }
  }
  // A name met for the first time: the block is read as an object; its command is kept for the next
  // blocks of that name.
  const std::string octets = nom ? std::string(*nom) : std::string();
  // The datum's name that follows the class name, where it lies.
  std::optional<std::string_view> donnee;
  if (nom)
    if (const uint8_t* avant = VoirEnPlace(static_cast<int32_t>(8 + nom->size()))) {
      const auto longueur = LirePetitBoutiste<int32_t>(avant + 4 + nom->size());
      if (longueur >= 0 && longueur <= ResteEnPlace() - 8 - static_cast<int64_t>(nom->size()))
        donnee =
            std::string_view(reinterpret_cast<const char*>(avant) + 8 + nom->size(), static_cast<size_t>(longueur));
    }
  TCommandeModification* commande = LireObjetCommande(GetStream()->Position(), taille);
  if (!nom) {
    FCommandeNonReemployee = commande;
    ACommande = commande;
    return;
  }
  // Read through as the object reader reads it: its canonical interface, the journal's format.
  IPtr<IInterface> interface = Supports<IInterface>(ConversionDynamique<IInterface>(commande));
  const TypeClasseFormatSerialisation format = FClasse->FormatCommandes();
  TCommandeModificationArticle* article = nullptr;
  if (format == TFSFichierCommandes::ClasseFormat() &&
      &commande->ClassType() == &TCommandeModificationArticle::ClasseStatique())
    article = static_cast<TCommandeModificationArticle*>(commande);
  FCommandesReemployees.push_back(
      TCommandeReemployee{octets, commande, format->PreparerLecture(interface.get()), article});
  if (article && donnee) RetenirTableRejouee(octets, *donnee, article);
  commande->SetLectureEnPlace(true);
  ACommande = commande;
}

namespace {

// The first 8 bytes at AOctets as one word, the bytes past the first ALongueur masked off (8 bytes
// may be read there).
uint64_t MotDebut(const uint8_t* AOctets, size_t ALongueur) {
  const auto mot = LirePetitBoutiste<uint64_t>(AOctets);
  return ALongueur >= 8 ? mot : mot & ((uint64_t{1} << (8 * ALongueur)) - 1);
}

// The same for bytes that may be fewer than 8 (zeros past their end).
uint64_t MotDebut(std::string_view AOctets) {
  uint8_t huit[8] = {};
  std::memcpy(huit, AOctets.data(), std::min<size_t>(AOctets.size(), 8));
  return LirePetitBoutiste<uint64_t>(huit);
}

// The slot of a name's first word among 2^ABits.
size_t HacherMot(uint64_t AMot, int ABits) { return static_cast<size_t>((AMot * 0x9E3779B97F4A7C15u) >> (64 - ABits)); }

}  // namespace

void TNetDatabaseFormatter::RetenirTableRejouee(std::string_view AClasse, std::string_view ANom,
                                                TCommandeModificationArticle* ACommande) {
  if (FNomClasseArticle != AClasse) {
    // One article command per formatter: its class name is the one of the reused article command.
    if (!FNomClasseArticle.empty()) return;
    FNomClasseArticle = std::string(AClasse);
  }
  for (const TTableRejouee& t : FTablesRejouees)
    if (t.Nom == ANom) return;
  // The command's datum was checked to be a net table when the block was read.
  auto* table = ConversionDynamique<TNetXiTrans>(ACommande->NetDonnee());
  if (!table) return;
  TTableRejouee t{std::string(ANom), table, MotDebut(ANom), -1, 0, 0, {}, {}, {}, {}, -1};
  // The bytes of a block: the tag (count, "CMD"), the size, the class name (count, bytes), the datum's
  // name (count, bytes), the kind, the snapshot's length, then the snapshot: ident, size, record.
  constexpr int32_t tailleTag = TailleTag(TagCommande);
  const auto longueurClasse = static_cast<int64_t>(FNomClasseArticle.size());
  const TypeInfosArticle& infos = table->InfosArticle();
  const int32_t tailleTable = infos.TailleNetArticle;
  const auto longueurNom = static_cast<int64_t>(ANom.size());
  const int64_t taille = 4 + longueurClasse + 4 + longueurNom + 4 + 4 + 8 + tailleTable;
  if (infos.TailleNetArticlePersistanteFixe && !infos.NetArticleAvecFinalisation && tailleTable >= 0 &&
      taille <= INT32_MAX - tailleTag - 4) {
    t.LongueurNom = static_cast<int32_t>(longueurNom);
    t.TailleTable = tailleTable;
    t.TailleTotale = static_cast<int32_t>(tailleTag + 4 + taille);
    std::string entete(static_cast<size_t>(tailleTag), '\0');
    EcrirePetitBoutiste(entete.data(), tailleTag - 4);
    std::memcpy(entete.data() + 4, TagCommande, static_cast<size_t>(tailleTag - 4));
    uint8_t quatre[4];
    const auto ajouter = [&](int64_t AValeur) {
      EcrirePetitBoutiste(quatre, static_cast<int32_t>(AValeur));
      entete.append(reinterpret_cast<const char*>(quatre), 4);
    };
    ajouter(taille);
    ajouter(longueurClasse);
    entete += FNomClasseArticle;
    ajouter(longueurNom);
    entete += ANom;
    // The mask of the last 16 bytes as bytes too: both sides are compared as they lie in memory.
    const size_t reste = entete.size() % 16;
    std::string masque(reste == 0 ? 16 : reste, '\xFF');
    masque.resize(16, '\0');
    std::memcpy(&t.MasqueDernier.Mots, masque.data(), 16);
    entete.resize((entete.size() + 15) / 16 * 16, '\0');
    t.Seizes.resize(entete.size() / 16);
    for (size_t k = 0; k < t.Seizes.size(); ++k) std::memcpy(&t.Seizes[k].Mots, entete.data() + 16 * k, 16);
  }
  int32_t& place = FTablesParMot[HacherMot(t.Debut, BitsTablesParMot)];
  place = place == 0 ? static_cast<int32_t>(FTablesRejouees.size()) + 1 : -1;
  FTablesRejouees.push_back(std::move(t));
}

// How many modifications copied in place wait before their tables replay them.
constexpr int32_t FenetreRejeu = 128;

// How far ahead of the block being replayed its bytes are fetched.
constexpr int64_t DistanceLectureAvance = 2048;

// The table of a datum's name by the hash of its first word (AMot), those that share a hash slot by a
// scan from the last one found; null when none.
TNetDatabaseFormatter::TTableRejouee* TNetDatabaseFormatter::TableDuNom(uint64_t AMot, int32_t ALongueur) {
  const int32_t place = FTablesParMot[HacherMot(AMot, BitsTablesParMot)];
  if (place > 0) {
    TTableRejouee& m = FTablesRejouees[static_cast<size_t>(place - 1)];
    return m.Debut == AMot && m.LongueurNom == ALongueur ? &m : nullptr;
  }
  if (place == 0) return nullptr;
  const size_t n = FTablesRejouees.size();
  for (size_t k = 0; k < n; ++k) {
    size_t i = FDerniereRejouee + k;
    if (i >= n) i -= n;
    TTableRejouee& m = FTablesRejouees[i];
    if (m.Debut != AMot || m.LongueurNom != ALongueur) continue;
    FDerniereRejouee = i;
    return &m;
  }
  return nullptr;
}

// The table of a block of the common article form at AOctets (AReste bytes from there), null for any
// other block.
[[gnu::always_inline]] inline TNetDatabaseFormatter::TTableRejouee* TNetDatabaseFormatter::TableDuBloc(
    const uint8_t* AOctets, int64_t AReste, int32_t AAvantNom, TTableRejouee* APrecedente) {
  // The table of the name's bytes (8 bytes may be read past the name: the kind and the length follow
  // it): first the one that followed the previous block's table last time.
  const auto longueurNom = LirePetitBoutiste<int32_t>(AOctets + AAvantNom - 4);
  if (longueurNom < 0) return nullptr;
  const uint64_t motNom = MotDebut(AOctets + AAvantNom, static_cast<size_t>(longueurNom));
  TTableRejouee* motif = nullptr;
  if (APrecedente && APrecedente->Suivante >= 0) {
    TTableRejouee& m = FTablesRejouees[static_cast<size_t>(APrecedente->Suivante)];
    if (m.Debut == motNom && m.LongueurNom == longueurNom) motif = &m;
  }
  if (!motif) motif = TableDuNom(motNom, longueurNom);
  if (motif && APrecedente) APrecedente->Suivante = static_cast<int32_t>(motif - FTablesRejouees.data());
  if (!motif || motif->TailleTotale > AReste) return nullptr;
  // Every byte up to the end of the name (tag, size, class name, datum's name) as the table's, 16 at
  // a time (up to 15 bytes past the name are read: the kind, the lengths and the ident follow it).
  const TypeSeize* seizes = motif->Seizes.data();
  const size_t dernier = motif->Seizes.size() - 1;
  TypeMots16 ecart{};
  TypeMots16 lus;
  for (size_t k = 0; k < dernier; ++k) {
    std::memcpy(&lus, AOctets + 16 * k, 16);
    ecart |= lus ^ seizes[k].Mots;
  }
  std::memcpy(&lus, AOctets + 16 * dernier, 16);
  ecart |= (lus & motif->MasqueDernier.Mots) ^ seizes[dernier].Mots;
  if ((ecart[0] | ecart[1]) != 0) return nullptr;
  const uint8_t* apresNom = AOctets + AAvantNom + longueurNom;
  const auto commande = LirePetitBoutiste<int32_t>(apresNom);
  const int32_t tailleTable = motif->TailleTable;
  if (commande < 0 || commande > static_cast<int32_t>(TypeNetCommande::S) ||
      LirePetitBoutiste<int32_t>(apresNom + 4) != 8 + tailleTable ||
      LirePetitBoutiste<int32_t>(apresNom + 12) != tailleTable)
    return nullptr;
  return motif;
}

void TNetDatabaseFormatter::RejouerFenetre(IPtr<IErreur>& AErreur, const std::string& AMessage) {
  if (FNbEnAttente == 0) return;
  std::vector<std::pair<uint32_t, IPtr<IErreur>>> erreurs;
  // A table leaves the window once its run is replayed whole: should anything raise, the window left is
  // replayed again (a run of copies replayed twice leaves what it leaves once).
  while (!FTablesEnAttente.empty()) {
    TTableRejouee* t = FTablesEnAttente.back();
    const std::span<const TypeModificationRejouee> commandes(t->EnAttente);
    for (size_t k = 0; k < commandes.size();) {
      IPtr<IErreur> erreur;
      k += t->Table->RejouerModificationsEnPlace(t->Rejeu, commandes.subspan(k), t->TailleTable, erreur);
      if (erreur && erreur->GetEstUneErreur()) erreurs.emplace_back(commandes[k - 1].Rang, std::move(erreur));
    }
    t->EnAttente.clear();
    FTablesEnAttente.pop_back();
  }
  FNbEnAttente = 0;
  std::sort(erreurs.begin(), erreurs.end(),
            [](const auto& AUne, const auto& AAutre) { return AUne.first < AAutre.first; });
  for (auto& e : erreurs) AjouterSousErreur(e.second, AErreur, AMessage);
}

int32_t TNetDatabaseFormatter::RejouerArticlesEnPlace(IPtr<IErreur>& AErreur, const std::string& AMessage) {
  if (FTablesRejouees.empty()) return 0;
  // The blocks' layout is the one RetenirTableRejouee laid out for each table.
  constexpr int32_t tailleTag = TailleTag(TagCommande);
  const int32_t avantNom = tailleTag + 4 + 4 + static_cast<int32_t>(FNomClasseArticle.size()) + 4;
  // At most 2 GiB in one run (the rest in the next).
  int64_t reste = std::min<int64_t>(ResteEnPlace(), INT32_MAX);
  const uint8_t* octets = reste > 0 ? VoirEnPlace(static_cast<int32_t>(reste)) : nullptr;
  if (!octets) return 0;
  // The blocks applied are taken from the stream together when the loop ends, an error escaping
  // included: the position then lies at the tag of the first block left.
  const uint8_t* const debut = octets;
  const auto prendre = [&] {
    if (octets != debut) LireEnPlace(static_cast<int32_t>(octets - debut));
  };
  int32_t rejoues = 0;
  TTableRejouee* precedente = nullptr;
  // What each table answers for the whole run (the previous run may have left the base in another
  // state).
  for (TTableRejouee& t : FTablesRejouees) {
    t.Rejeu = t.Table->PreparerRejeu();
    t.EnAttente.clear();
  }
  FTablesEnAttente.clear();
  FNbEnAttente = 0;
  try {
    while (reste >= avantNom + 8) {
      // The bytes some twenty blocks ahead are fetched while this one is applied: the file was read in
      // long before, and a block is read only once.
      if (reste > DistanceLectureAvance + 64) {
        __builtin_prefetch(octets + DistanceLectureAvance);
        __builtin_prefetch(octets + DistanceLectureAvance + 64);
      }
      TTableRejouee* motif = TableDuBloc(octets, reste, avantNom, precedente);
      if (!motif) break;
      precedente = motif;
      const uint8_t* bloc = octets + avantNom + motif->LongueurNom + 8;
      octets += motif->TailleTotale;
      reste -= motif->TailleTotale;
      const auto rang = static_cast<uint32_t>(rejoues++);
      const auto nature = static_cast<TypeNetCommande>(LirePetitBoutiste<int32_t>(bloc - 8));
      const auto ident = LirePetitBoutiste<uint32_t>(bloc);
      const uint8_t* record = bloc + 8;
      // A modification copied in place whose record keeps its ident waits in the window.
      if (motif->Rejeu.CopieEnPlace && nature == TypeNetCommande::M &&
          LirePetitBoutiste<uint32_t>(record + motif->Rejeu.OffsetIdent) == ident) {
        if (motif->EnAttente.empty()) FTablesEnAttente.push_back(motif);
        motif->EnAttente.push_back(TypeModificationRejouee{ident, rang, record});
        if (++FNbEnAttente == FenetreRejeu) RejouerFenetre(AErreur, AMessage);
        continue;
      }
      RejouerFenetre(AErreur, AMessage);
      IPtr<IErreur> erreur = motif->Table->RejouerCommandeArticle(
          motif->Rejeu, nature, ident, TOctetsNetArticle(record, static_cast<size_t>(motif->TailleTable)));
      if (erreur && erreur->GetEstUneErreur()) AjouterSousErreur(erreur, AErreur, AMessage);
    }
  } catch (...) {
    prendre();
    RejouerFenetre(AErreur, AMessage);
    throw;
  }
  prendre();
  RejouerFenetre(AErreur, AMessage);
  return rejoues;
}

}  // namespace nv
