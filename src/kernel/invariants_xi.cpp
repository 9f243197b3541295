// The checker of a table's invariants (see invariants_xi.h).
#include "kernel/invariants_xi.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "core/conversion_dynamique.h"
#include "kernel/index_xi.h"
#include "kernel/xi.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

namespace {

using enum TypeModeIndexation;

// The parameter is 64-bit and signed, so 32-bit counts, tags and article numbers of either sign
// reach the text without wrapping.
std::string NombreInvariantsXi(int64_t AValeur) { return std::to_string(AValeur); }

// Used only in fault texts. A mode outside the three enumerators gives "?", so a corrupt value can
// still be reported.
const char* TexteMode(TypeModeIndexation AMode) {
  switch (AMode) {
    case modeNonIndexe: return "non indexé";
    case modeUnique: return "unique";
    case modeNonUnique: return "non unique";
  }
  return "?";
}

// The levels of a stack are walked at most this many times, so that a level that names itself as its
// own parent ends the walk.
constexpr int32_t NiveauxAuPlusInvariantsXi = 1 << 16;

// One run of the checker over one table. The passes share state: Niveaux fills FTagsNiveaux, which
// Numerotation uses to judge article tags, and Numerotation sets FNumerotationSaine, which
// IndexCreation reads. Faults are appended as they are found, so those already listed survive an
// exception in a later pass.
class TVerificationXi {
 public:
  // FCs is null when the table is not a client-server one. FEmplacements is a view of the table's
  // slots, taken once, so the table must not change during the run.
  TVerificationXi(TXi& AXi, std::string_view ANom, std::vector<std::string>& AFautes)
      : FXi(AXi),
        FCs(ConversionDynamique<TXiClientServeur_>(&AXi)),
        FPrefixe("Table " + (ANom.empty() ? AXi.ClassName() : std::string(ANom)) + " : "),
        FFautes(AFautes),
        FEmplacements(AXi.Emplacements()) {}

  // The order matters. Niveaux must come first, or TagValide would refuse the tag of every article
  // touched in an open level; Numerotation must precede IndexCreation, which does nothing until
  // the numbering is known to be sound.
  void Verifier() {
    Niveaux();
    Numerotation();
    IndexCreation();
    IndexComparaison();
    if (FCs) {
      Idents();
      Referencements();
    }
  }

 private:
  void Faute(const std::string& ATexte) { FFautes.push_back(FPrefixe + ATexte); }
  // The record of live article ANumero; null for 0, a hole or a number beyond the table.
  const void* Contenu(uint32_t ANumero) const { return FXi.ContenuArticle_(ANumero); }

  // The stack of open levels: their tags, their backups.
  void Niveaux() {
    if (FXi.NbDemandesTransaction() < 0)
      Faute("compte de niveaux demandés négatif (" + NombreInvariantsXi(FXi.NbDemandesTransaction()) + ")");
    // The walk goes from the innermost level outwards, through the saved state of each level's
    // parent. A level seen before proves a loop: if a level's parent state names that same level,
    // the second pass fails to insert it and the walk ends.
    std::unordered_set<const TInfosTransaction*> vus;
    int32_t profondeur = 0;
    for (const TInfosTransaction* niveau = FXi.InfosTransaction(); niveau; ++profondeur) {
      if (profondeur == NiveauxAuPlusInvariantsXi || !vus.insert(niveau).second) {
        Faute("la pile des niveaux de transaction boucle");
        break;
      }
      const int32_t tag = niveau->TagTransactionCourante();
      const std::string nom = "le niveau de transaction de tag " + NombreInvariantsXi(tag);
      // Articles carry a level's tag plus 1 or plus 2, so tags spaced by 4 never share a value:
      // level 4 covers 5 and 6, level 8 covers 9 and 10.
      if (tag <= 0 || tag % 4 != 0) Faute(nom + " n'a pas un tag multiple de 4 positif");
      if (std::find(FTagsNiveaux.begin(), FTagsNiveaux.end(), tag) != FTagsNiveaux.end())
        Faute(nom + " est ouvert deux fois");
      // Recorded before the backups are checked, because a backed-up article may carry the tag of
      // this very level. A faulty tag is recorded too, so its articles are not reported a second
      // time for it.
      FTagsNiveaux.push_back(tag);
      Sauvegardes(*niveau, nom);
      const TEtatXi* parent = niveau->AncienXi();
      // Without the parent's state there is no way to reach the outer levels, so the walk stops
      // here.
      if (!parent) {
        Faute(nom + " n'a pas l'état de son parent");
        break;
      }
      // The table itself holds only the current count of requested levels; those of the enclosing
      // levels are in the saved states, hence this check on each step.
      if (parent->NBDemandesTransaction < 0)
        Faute(nom + " garde un compte de niveaux demandés négatif (" +
              NombreInvariantsXi(parent->NBDemandesTransaction) + ")");
      // The outermost level's parent state has no level, and that null ends the loop.
      niveau = parent->FInfosTransaction;
    }
    // The two counts below hold only with no level open: an open level may legitimately keep
    // backups, and with them more article objects than live articles.
    if (FXi.InfosTransaction()) return;
    if (const int32_t backups = FXi.AllocateurBackups().NbElemsAlloues(); backups != 0)
      Faute(NombreInvariantsXi(backups) + " copies de sauvegarde vivent hors de tout niveau de transaction");
    if (const int32_t objets = FXi.AllocateurArticles().NbElemsAlloues();
        objets != static_cast<int64_t>(FXi.NombreArticles()))
      Faute(NombreInvariantsXi(objets) + " objets d'articles vivent pour " + NombreInvariantsXi(FXi.NombreArticles()) +
            " articles, hors de tout niveau de transaction");
  }

  // The backups of a level: distinct, of distinct articles, each article tagged as backed up in that
  // level or in a level inside it (the levels seen so far).
  void Sauvegardes(const TInfosTransaction& ANiveau, const std::string& ANom) {
    // Two sets, since a copy held twice and an article saved twice are separate faults.
    std::unordered_set<const TArticleXi_*> backups, articles;
    for (const TypeBackupArticleXi& s : ANiveau.BackupsARestaurerSurRollback()) {
      // The entry is skipped after the report because the article is dereferenced just below.
      if (!s.FBackup || !s.FArticle) {
        Faute(ANom + " tient une sauvegarde sans copie ou sans article");
        continue;
      }
      const std::string article = "l'article " + NombreInvariantsXi(s.FArticle->FNumero);
      if (!backups.insert(s.FBackup).second) Faute(ANom + " tient deux fois la copie de " + article);
      if (!articles.insert(s.FArticle).second) Faute(ANom + " sauvegarde deux fois " + article);
      // Plus 2 is the mark of a backed-up article. With levels 8 (inner) and 4 (outer) open, an
      // article saved by level 4 may carry 6 or 10, since the inner level may have saved it again;
      // one saved by level 8 must carry 10.
      const bool marque = std::any_of(FTagsNiveaux.begin(), FTagsNiveaux.end(),
                                      [&](int32_t ATag) { return s.FArticle->FTag == ATag + 2; });
      if (!marque)
        Faute(article + ", sauvegardé par " + ANom + ", porte le tag " + NombreInvariantsXi(s.FArticle->FTag) +
              " et non celui d'une sauvegarde de ce niveau ou d'un niveau intérieur");
    }
  }

  // 0 and -2 are valid whatever the levels. Otherwise the tag must be that of an open level plus 1
  // or 2: with level 4 alone open, 5 and 6 pass, while 4 and 7 do not.
  bool TagValide(int32_t ATag) const {
    if (ATag == 0 || ATag == -2) return true;
    return std::any_of(FTagsNiveaux.begin(), FTagsNiveaux.end(),
                       [&](int32_t ANiveau) { return ATag == ANiveau + 1 || ATag == ANiveau + 2; });
  }

  // The numbers, the holes and the slots.
  void Numerotation() {
    // Compared with the count at the end, this tells whether this pass itself found a fault,
    // whatever the earlier passes reported.
    const size_t fautesAvant = FFautes.size();
    const std::span<const uint32_t> trous = FXi.Trous();
    // The sum is made in 64 bits so that a corrupt count cannot wrap to a small S. Five articles
    // and two holes give S = 7.
    const uint64_t s = uint64_t{FXi.NombreArticles()} + trous.size();
    const size_t places = FEmplacements.size();
    if (s > places)
      Faute("S = " + NombreInvariantsXi(static_cast<int64_t>(s)) + " (" + NombreInvariantsXi(FXi.NombreArticles()) +
            " articles, " + NombreInvariantsXi(static_cast<int64_t>(trous.size())) + " trous) dépasse les " +
            NombreInvariantsXi(static_cast<int64_t>(places)) + " places de la liste des articles");
    // One entry more than the slots, so that a number 1..places is its own index; entry 0 stays
    // unused.
    std::vector<uint8_t> estTrou(places + 1, 0);
    uint32_t precedent = 0;
    for (const uint32_t trou : trous) {
      // Equality is a fault too, so a hole listed twice is caught here: in 3, 3 the second one is
      // reported.
      if (trou <= precedent)
        Faute("le trou " + NombreInvariantsXi(trou) + " suit le trou " + NombreInvariantsXi(precedent) +
              " (trous non croissants)");
      precedent = trou;
      // The last number S must be a live article, so a hole stops at S - 1: with S = 7 the holes
      // lie in 1..6.
      if (trou == 0 || trou >= s)
        Faute("le trou " + NombreInvariantsXi(trou) +
              " n'est pas entre 1 et S - 1 = " + NombreInvariantsXi(static_cast<int64_t>(s) - 1));
      // A corrupt hole number may lie beyond the array, so it is marked only when it falls within
      // the slots.
      if (trou >= 1 && trou <= places) estTrou[trou] = 1;
    }
    int64_t vivants = 0;
    std::unordered_set<const TArticleXi_*> objets;
    // The loop covers the whole slot list, not just 1..S, to find articles left beyond S. When S
    // exceeds the slots it ends at the last slot, that excess being reported already.
    for (size_t n = 1; n <= places; ++n) {
      const TArticleXi_* article = FEmplacements[n - 1];
      const std::string numero = NombreInvariantsXi(static_cast<int64_t>(n));
      if (n <= s) {
        // Each number up to S must be exactly one of the two, article or hole, so both and neither
        // are faults.
        if (article && estTrou[n]) Faute("le numéro " + numero + " est à la fois un article et un trou");
        if (!article && !estTrou[n]) Faute("le numéro " + numero + " n'est ni un article ni un trou");
      } else if (article) {
        Faute("la place " + numero + ", au-delà de S = " + NombreInvariantsXi(static_cast<int64_t>(s)) +
              ", tient un article");
      }
      if (!article) continue;
      ++vivants;
      if (!objets.insert(article).second) Faute("l'objet de l'article " + numero + " est aussi à une autre place");
      if (article->FNumero != n)
        Faute("la place " + numero + " tient un article numéroté " + NombreInvariantsXi(article->FNumero));
      // Tested before TagValide so that a freed object gets its own text rather than that of an
      // unknown tag.
      if (article->FTag == -1)
        Faute("l'article " + numero + " est un objet libéré");
      else if (!TagValide(article->FTag))
        Faute("l'article " + numero + " porte le tag " + NombreInvariantsXi(article->FTag) +
              ", qui n'est ni 0, ni -2, ni celui d'un niveau ouvert");
    }
    // Articles found beyond S are counted too, so this compares the table's count with everything
    // its slot list really holds.
    if (vivants != FXi.NombreArticles())
      Faute("la table compte " + NombreInvariantsXi(FXi.NombreArticles()) + " articles, sa liste en tient " +
            NombreInvariantsXi(vivants));
    FNumerotationSaine = FFautes.size() == fautesAvant;
  }

  // A table without a creation index is not at fault.
  void IndexCreation() {
    TIndexCreation_* index = FXi.IndexCreation();
    if (!index) return;
    if (index->Xi() != &FXi) Faute("l'index de création est celui d'une autre table");
    // The comparisons below rest on the live numbers. With a faulty numbering they would only
    // report the same damage again under another name.
    if (!FNumerotationSaine) return;
    // The counts are compared first; the lists of numbers are built and compared only when the
    // counts agree.
    if (index->NombreArticlesIndex() != FXi.NombreArticles())
      Faute("l'index de création compte " + NombreInvariantsXi(index->NombreArticlesIndex()) + " articles pour " +
            NombreInvariantsXi(FXi.NombreArticles()));
    else if (index->NumerosArticles() != FXi.NumerosArticles())
      Faute("l'index de création ne donne pas les numéros vivants dans l'ordre");
  }

  // The ident index is recognised by its address before its number is looked at, so it bears that
  // name even when it also has a number.
  std::string NomIndex(TIndexComparaison_& AIndex) const {
    if (FCs && &AIndex == FCs->IndexParIdent()) return "l'index des idents";
    if (AIndex.Num() > 0) return "l'index " + NombreInvariantsXi(AIndex.Num());
    if (auto* interne = ConversionDynamique<TIndexComparaisonInterne_>(&AIndex))
      return "l'index de référencement (" + interne->ToString() + ")";
    return "l'index sans numéro " + AIndex.ClassName();
  }

  // The hooks, the array of comparison indexes, then the entries of each comparison index.
  void IndexComparaison() {
    std::unordered_set<const THookXi*> crochets;
    std::vector<TIndexComparaison_*> index;
    for (THookXi* crochet : FXi.Hooks()) {
      if (!crochet) {
        Faute("un crochet est nul");
        continue;
      }
      // Skipping a repeated hook means its entries are checked once, not reported twice over.
      if (!crochets.insert(crochet).second) {
        Faute("le crochet " + crochet->ClassName() + " est deux fois parmi les crochets");
        continue;
      }
      // Other kinds of hooks are left out: only comparison indexes have entries to check.
      if (auto* i = ConversionDynamique<TIndexComparaison_>(crochet)) index.push_back(i);
    }
    for (int32_t n = 1; n <= FXi.NombreIndexesComparaison(); ++n) {
      TIndexComparaison_* i = FXi.IndexComparaison(n);
      // An empty entry is allowed: a number need not have an index.
      if (!i) continue;
      // Entry N is index number N: an index made without a number (0) is declared under none.
      if (i->Num() != n)
        Faute("l'index déclaré sous le numéro " + NombreInvariantsXi(n) + " se dit " + NombreInvariantsXi(i->Num()));
      // Such an index is reported but its entries are not examined, since the loop below goes
      // through the hooks only.
      if (!crochets.count(i))
        Faute("l'index " + NombreInvariantsXi(n) + " n'est pas un crochet de la table : il ne la suit pas");
    }
    for (TIndexComparaison_* i : index) {
      const std::string nom = NomIndex(*i);
      if (i->Xi() != &FXi) Faute(nom + " est celui d'une autre table");
      // The reverse of the check above: from the index to the table's entry for its number. It
      // catches two indexes that claim one number, as only one of them can be the entry.
      if (i->Num() > 0 && FXi.IndexComparaison(i->Num()) != i)
        Faute(nom + " n'est pas celui que la table connaît sous ce numéro");
      // Checking entries computes modes, keys and images from records that may be damaged.
      // Catching here loses only the rest of this index; the following ones are still checked.
      try {
        Entrees(*i, nom);
      } catch (const std::exception& e) {
        Faute(nom + " : la vérification a levé " + e.what());
      } catch (...) {
        Faute(nom + " : la vérification a levé une exception");
      }
    }
  }

  // What an index holds against the live articles, its order and its key images.
  void Entrees(TIndexComparaison_& AIndex, const std::string& ANom) {
    // Counts the appearances of each article, placed and pending together, indexed by article
    // number.
    std::vector<uint8_t> vu(FEmplacements.size() + 1, 0);
    const auto tenir = [&](uint32_t ANumero, const char* AOu) {
      // This test also protects the access to vu below: Contenu answers null for a number beyond
      // the table, so vu is indexed only with the number of a live article.
      if (!Contenu(ANumero)) {
        Faute(ANom + " tient " + AOu + " le numéro " + NombreInvariantsXi(ANumero) + ", qui n'est pas un article");
        return false;
      }
      // A duplicate still answers true, because the number does designate a live article.
      if (vu[ANumero]++) Faute(ANom + " tient deux fois l'article " + NombreInvariantsXi(ANumero));
      return true;
    };
    const std::span<const uint32_t> places = AIndex.ArticlesTries().Valeurs();
    for (const uint32_t numero : places) tenir(numero, "parmi ses articles placés");
    // The pending list is read as it stands, without placing its articles. The mode is asked only
    // for a live article, as tenir comes first in the condition.
    for (const uint32_t numero : AIndex.ArticlesModifies().Valeurs())
      if (tenir(numero, "parmi ses articles à placer") && AIndex.ModeIndexation(Contenu(numero)) == modeNonIndexe)
        Faute("l'article " + NombreInvariantsXi(numero) + " attend d'être placé dans " + ANom +
              " mais il n'y est pas indexé");
    for (size_t n = 1; n <= FEmplacements.size(); ++n) {
      const void* contenu = FEmplacements[n - 1] ? Contenu(static_cast<uint32_t>(n)) : nullptr;
      if (!contenu) continue;
      const TypeModeIndexation mode = AIndex.ModeIndexation(contenu);
      // Being placed or pending is enough, since both lists fed vu. If article 4 is live, indexed
      // and in neither list, it is reported missing.
      if (mode != modeNonIndexe && !vu[n])
        Faute("l'article " + NombreInvariantsXi(static_cast<int64_t>(n)) + " manque à " + ANom);
      if (mode == modeNonIndexe && vu[n])
        Faute("l'article " + NombreInvariantsXi(static_cast<int64_t>(n)) + ", non indexé, figure dans " + ANom);
    }
    // Only placed articles have a rank and a key image, so the pending ones take no part in these
    // two checks.
    Ordre(AIndex, ANom, places);
    Images(AIndex, ANom, places);
  }

  // Neighbours in the order of the index: key, then mode (unique first), then number.
  void Ordre(TIndexComparaison_& AIndex, const std::string& ANom, std::span<const uint32_t> ANumeros) {
    // Written as i + 1 < size because size - 1 would wrap on an empty index.
    for (size_t i = 0; i + 1 < ANumeros.size(); ++i) {
      const uint32_t a = ANumeros[i], b = ANumeros[i + 1];
      const void* contenuA = Contenu(a);
      const void* contenuB = Contenu(b);
      // Numbers that are not live were reported by Entrees; without a record there is no key to
      // compare.
      if (!contenuA || !contenuB) continue;
      const std::string paire = "les articles " + NombreInvariantsXi(a) + " et " + NombreInvariantsXi(b) + " (rangs " +
                                NombreInvariantsXi(static_cast<int64_t>(i) + 1) + " et " +
                                NombreInvariantsXi(static_cast<int64_t>(i) + 2) + ") de " + ANom;
      const int comparaison = AIndex.ComparaisonArticles(contenuA, contenuB, 0);
      // With the keys themselves out of order, the tie rules on mode and number mean nothing for
      // this pair.
      if (comparaison > 0) {
        Faute(paire + " ne sont pas dans l'ordre de ses clés");
        continue;
      }
      if (comparaison < 0) continue;
      const TypeModeIndexation modeA = AIndex.ModeIndexation(contenuA), modeB = AIndex.ModeIndexation(contenuB);
      // Reached only for equal keys. It relies on modeUnique being below modeNonUnique in the
      // enumeration. Articles 3 then 7, both non-unique, are in order; 7 then 3 is a fault of
      // number order; a non-unique one before a unique one is a fault of mode order, whatever the
      // numbers.
      if (modeA > modeB)
        Faute(paire + ", de même clé, sont dans l'ordre des modes " + TexteMode(modeA) + " puis " + TexteMode(modeB));
      else if (modeA == modeUnique && modeB == modeUnique)
        Faute(paire + " sont uniques et de même clé");
      else if (modeA == modeB && a > b)
        Faute(paire + ", non uniques et de même clé, ne sont pas dans l'ordre des numéros");
    }
  }

  void Images(TIndexComparaison_& AIndex, const std::string& ANom, std::span<const uint32_t> ANumeros) {
    // An index with no prefix function keeps no images to compare.
    if (!AIndex.Prefixe().Defini()) return;
    const std::span<const uint32_t> images = AIndex.Prefixes();
    // Image i belongs to placed article i. With different lengths that pairing is lost, and the
    // loop below could read past the end of the articles.
    if (images.size() != ANumeros.size()) {
      Faute(ANom + " garde " + NombreInvariantsXi(static_cast<int64_t>(images.size())) + " images de clés pour " +
            NombreInvariantsXi(static_cast<int64_t>(ANumeros.size())) + " articles placés");
      return;
    }
    // The image is recomputed from the live record, which reveals one left stale after a change of
    // key.
    for (size_t i = 0; i < images.size(); ++i)
      if (const void* contenu = Contenu(ANumeros[i]); contenu && images[i] != AIndex.Prefixe().Calculer(contenu))
        Faute(ANom + " garde pour l'article " + NombreInvariantsXi(ANumeros[i]) + " l'image " +
              NombreInvariantsXi(images[i]) + ", qui n'est pas celle de sa clé");
  }

  // The ident index of the ident mode, the idents against the counter, and no ident twice under a
  // unique ident index.
  void Idents() {
    const int32_t mode = FCs->ModeGestionIdent();
    TIndexComparaison_* index = FCs->IndexParIdent();
    // Mode 0 means no idents: an ident index is then a fault, and there is nothing else to check.
    if (mode == 0) {
      if (index) Faute("la table ne gère pas d'ident mais a un index des idents");
      return;
    }
    if (!index) {
      Faute("la table gère des idents (mode " + NombreInvariantsXi(mode) + ") sans index des idents");
      return;
    }
    // Mode 1 asks for an index unique for all articles, mode 2 for one that is uniform but not
    // unique. Other modes get neither check.
    if (mode == 1 && !index->UniformementUnique()) Faute("l'index des idents n'est pas unique");
    if (mode == 2 && (!index->Uniforme() || index->UniformementUnique()))
      Faute("l'index des idents n'est pas uniformément non unique");
    // Maps each ident to the first article found with it; filled in mode 1 only.
    std::unordered_map<uint32_t, uint32_t> parIdent;
    for (size_t n = 1; n <= FEmplacements.size(); ++n) {
      const void* contenu = FEmplacements[n - 1] ? Contenu(static_cast<uint32_t>(n)) : nullptr;
      if (!contenu) continue;
      const auto numero = static_cast<uint32_t>(n);
      const uint32_t ident = FCs->GetIdent_(contenu);
      // An ident equal to the counter is valid; only one above it is a fault.
      if (ident > FCs->CompteurIdent())
        Faute("l'article " + NombreInvariantsXi(numero) + " a l'ident " + NombreInvariantsXi(ident) +
              ", au-delà du compteur d'idents " + NombreInvariantsXi(FCs->CompteurIdent()));
      if (mode != 1) continue;
      // The map keeps the first article, so each later duplicate is paired with it: articles 2, 5
      // and 9 with one ident give the faults 2 and 5, then 2 and 9.
      const auto [premier, nouveau] = parIdent.emplace(ident, numero);
      if (!nouveau)
        Faute("les articles " + NombreInvariantsXi(premier->second) + " et " + NombreInvariantsXi(numero) +
              " ont le même ident " + NombreInvariantsXi(ident));
    }
  }

  // The tables a reference points to.
  static std::vector<TXiClientServeur_*> Destinations(const TReferencement& AReference) {
    // The const_cast serves only to find the reference's kind; nothing is modified. The tables
    // answered may be null, and a reference of neither kind yields an empty list.
    if (auto* simple = ConversionDynamique<TReferencementSimple>(const_cast<TReferencement*>(&AReference)))
      return {simple->FTableDest};
    if (auto* parGenre = ConversionDynamique<TReferencementParGenre>(const_cast<TReferencement*>(&AReference)))
      return parGenre->FTables;
    return {};
  }

  // The table's references and the inverse references it lists.
  void Referencements() {
    for (TReferencement* reference : FCs->Referencements()) {
      if (!reference) {
        Faute("une référence est nulle");
        continue;
      }
      // A reference without a field is named "?" so that its other faults can still be reported.
      const std::string nom = "la référence " + (reference->FChamp ? reference->FChamp->NomChamp() : std::string("?"));
      if (reference->FOwner != FCs) Faute(nom + " est celle d'une autre table");
      const std::vector<THookXi*>& crochets = FCs->Hooks();
      // The search index must be among the hooks, as it is through them that an index follows the
      // table's articles.
      if (!reference->FIndexRecherche)
        Faute(nom + " n'a pas d'index de recherche");
      else if (std::find(crochets.begin(), crochets.end(), reference->FIndexRecherche) == crochets.end())
        Faute(nom + " cherche dans un index qui n'est pas un crochet de la table");
      for (TXiClientServeur_* destination : Destinations(*reference)) {
        if (!destination) continue;
        const std::vector<TReferencement*>& inverses = destination->ReferencementsInverses();
        const auto fois = std::count(inverses.begin(), inverses.end(), reference);
        // Exactly one is required: 0 means the destination does not know the reference, 2 or more
        // that it lists it repeatedly.
        if (fois != 1)
          Faute(nom + " figure " + NombreInvariantsXi(fois) + " fois parmi les références inverses de " +
                destination->ClassName());
      }
    }
    // The other direction: each inverse reference listed here must point to this table and also be
    // listed by the table that owns it.
    for (TReferencement* inverse : FCs->ReferencementsInverses()) {
      if (!inverse) {
        Faute("une référence inverse est nulle");
        continue;
      }
      const std::vector<TXiClientServeur_*> destinations = Destinations(*inverse);
      const std::string nom = "la référence inverse " + inverse->ToString();
      if (std::find(destinations.begin(), destinations.end(), FCs) == destinations.end())
        Faute(nom + " ne pointe pas vers la table");
      // A reference without an owner has no list to be found in, so it falls under the same fault.
      const std::vector<TReferencement*>* propres = inverse->FOwner ? &inverse->FOwner->Referencements() : nullptr;
      if (!propres || std::find(propres->begin(), propres->end(), inverse) == propres->end())
        Faute(nom + " n'est pas parmi les références de sa table");
    }
  }

  TXi& FXi;
  // The same table as FXi seen as a client-server one, or null; Idents and Referencements run only
  // when it is set.
  TXiClientServeur_* FCs;
  std::string FPrefixe;
  // Belongs to InvariantsXi and must outlive this object.
  std::vector<std::string>& FFautes;
  // Slot i holds article number i + 1, or null when empty.
  std::span<TArticleXi_* const> FEmplacements;
  // Tags of the open levels, innermost first. While Niveaux runs it holds only the levels walked
  // so far, which is what Sauvegardes relies on.
  std::vector<int32_t> FTagsNiveaux;
  // False until Numerotation ends without a fault, so the creation index is never compared with a
  // numbering that was not checked.
  bool FNumerotationSaine = false;
};

}  // namespace

// The list lives outside the checker, so when a pass raises, the faults found before it are kept
// and the exception is added as one more text. The passes after it are then not run.
std::vector<std::string> InvariantsXi(TXi& ATable, std::string_view ANom) {
  std::vector<std::string> fautes;
  TVerificationXi verification(ATable, ANom, fautes);
  try {
    verification.Verifier();
  } catch (const std::exception& e) {
    fautes.push_back("la vérification de la table a levé " + std::string(e.what()));
  } catch (...) {
    fautes.push_back("la vérification de la table a levé une exception");
  }
  return fautes;
}

}  // namespace nv
