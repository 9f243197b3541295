/*
 * Checks, for a table seen only through its untyped interface, that what its storage object writes
 * reads back as the same data. Both entry points take a snapshot of the live articles keyed by
 * ident and write the datum to bytes, then empty the table, read the bytes back and compare. The
 * table is the shared state: it must hold articles on entry, and the snapshots must be taken
 * before it is emptied. Idents are the keys, so the comparisons do not depend on article numbers
 * staying the same across a reload.
 */
#include "storage/shared/support/conformite_stockage.h"

#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/support/textes_erreurs.h"
#include "core/type_info.h"
#include "kernel/index_xi.h"
#include "kernel/net_donnees.h"
#include "kernel/xi.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/support/conformite_tables.h"

namespace nv::test {

namespace {

// Used for both the allocation and the release of a record: memory obtained with an explicit
// alignment has to be given back with the same one.
constexpr std::align_val_t AlignementEnregistrement{alignof(std::max_align_t)};

// A record of the table in memory of its own: fresh (what the record type's value-initialisation makes
// for a record that owns memory, zero bytes for a plain one), or raw bytes all 0xA5 (a plain record only).
class TEnregistrementBrut {
 public:
  // With AOctetsA5 the initialiser is skipped, yet the destructor still finalises the block. That
  // is why a managed record must not be built this way: its finaliser would take the 0xA5 bytes
  // for live members.
  TEnregistrementBrut(TXiClientServeur_& ATable, bool AOctetsA5) : FGestion(ATable.GestionContenu()) {
    FContenu = ::operator new(Taille(), AlignementEnregistrement);
    if (AOctetsA5)
      std::memset(FContenu, 0xA5, Taille());
    else
      FGestion.FProcInitialise(FContenu);
  }
  // A copy would finalise and free the same block twice.
  TEnregistrementBrut(const TEnregistrementBrut&) = delete;
  TEnregistrementBrut& operator=(const TEnregistrementBrut&) = delete;
  ~TEnregistrementBrut() {
    FGestion.FProcFinalise(FContenu, false);
    ::operator delete(FContenu, AlignementEnregistrement);
  }
  void* Contenu() const { return FContenu; }

 private:
  size_t Taille() const { return static_cast<size_t>(FGestion.FTailleContenu); }
  const TypeGestionContenuArticle& FGestion;
  void* FContenu;
};

bool MemesContenus(TXiClientServeur_& ATable, const void* A, const void* B) {
  const TypeGestionContenuArticle& gestion = ATable.GestionContenu();
  return MemesValeurs(static_cast<const uint8_t*>(A), static_cast<const uint8_t*>(B), gestion.FTypeInfo,
                      static_cast<size_t>(gestion.FTailleContenu));
}

// The record's field "Ident" (every stored record has one).
uint32_t IdentDuContenu(TXiClientServeur_& ATable, const void* AContenu) {
  // The field is found by name at run time, since the record type is unknown here. Without it the
  // test fails but goes on with ident 0, so the articles of such a table would all share one key.
  const TTypeInfo* type = ATable.GestionContenu().FTypeInfo;
  if (type)
    for (const TChampType& c : type->Champs)
      if (std::strcmp(c.Nom, "Ident") == 0) {
        uint32_t ident = 0;
        std::memcpy(&ident, static_cast<const uint8_t*>(AContenu) + c.Offset, sizeof ident);
        return ident;
      }
  ADD_FAILURE() << "no field Ident in the records of " << ATable.ClassName();
  return 0;
}

using TArticlesParIdent = std::map<uint32_t, TEnregistrementEssai>;

TArticlesParIdent ArticlesParIdentDe(TXiClientServeur_& ATable) {
  TArticlesParIdent articles;
  for (uint32_t numero : ATable.NumerosArticles()) {
    // The entries are compared after the table has been emptied, so they cannot merely point at
    // its contents.
    const void* contenu = ATable.ContenuArticle_(numero);
    articles.emplace(IdentDuContenu(ATable, contenu), TEnregistrementEssai(ATable, contenu));
  }
  return articles;
}

// The table holds the same articles (by ident) as AAvant; false, the failure reported, when one is
// missing or more.
bool MemesArticlesParIdent(TXiClientServeur_& ATable, const TArticlesParIdent& AAvant) {
  // False means that the sets of idents differ; a difference in contents is reported but still
  // gives true. Equal sizes alone prove nothing: {1, 2, 3} against {1, 2, 4} passes the size check
  // and stops at ident 3.
  const TArticlesParIdent apres = ArticlesParIdentDe(ATable);
  EXPECT_EQ(apres.size(), AAvant.size());
  if (apres.size() != AAvant.size()) return false;
  for (const auto& [ident, article] : AAvant) {
    auto it = apres.find(ident);
    EXPECT_NE(it, apres.end()) << "ident " << ident;
    if (it == apres.end()) return false;
    EXPECT_TRUE(MemesContenus(ATable, article.Contenu(), it->second.Contenu())) << "ident " << ident;
  }
  return true;
}

// The idents of the table's articles in the order of each of its indexes (the creation index first).
std::vector<std::vector<uint32_t>> IdentsParIndex(TXiClientServeur_& ATable) {
  std::vector<std::vector<uint32_t>> ordres;
  // The bound is inclusive because index 0 comes on top of the comparison indexes: with 2 of them,
  // i runs over 0, 1 and 2. A null index adds no entry, so a position in the result is not always
  // an index number.
  for (int32_t i = 0; i <= ATable.NombreIndexesComparaison(); ++i) {
    TIndexXi* index = ATable.IndexParNumero(i);
    if (!index) continue;
    std::vector<uint32_t>& idents = ordres.emplace_back();
    for (uint32_t numero : index->NumerosArticles()) idents.push_back(ATable.NumeroEnIdent(numero));
  }
  return ordres;
}

void VerifierConversionDeChaqueChamp(TXiClientServeur_& ATable, TNetXi& ANetXi) {
  if (!ANetXi.ConversionEcritChaqueChamp()) return;
  const bool plain = !ATable.GestionContenu().FIsManaged;
  for (uint32_t numero : ATable.NumerosArticles()) {
    SCOPED_TRACE("article " + std::to_string(numero));
    TByteDynArray net;
    // An article its storage does not write is not read either.
    if (ANetXi.SerialiserArticle_(ATable.ContenuArticle_(numero), net, TypeNetCommande::C, numero)) {
      ANetXi.ClearNetArticle(net, false, 0);
      continue;
    }
    // Gives the error as text, empty when there is none, so that conversions into differently
    // prepared records can be compared by outcome as well as by contents.
    const auto convertir = [&](void* AContenu) {
      IPtr<IErreur> erreur =
          ANetXi.DeserialiserArticle_(TOctetsNetArticle(net.data(), net.size()), AContenu, TypeNetCommande::C);
      return erreur ? TexteErreur(erreur) : std::string();
    };
    TEnregistrementBrut neuf(ATable, false);
    const std::string erreur = convertir(neuf.Contenu());
    TEnregistrementEssai misEnPlace(ATable);
    EXPECT_EQ(convertir(misEnPlace.Contenu()), erreur);
    EXPECT_TRUE(MemesContenus(ATable, neuf.Contenu(), misEnPlace.Contenu())) << "over the table's set-up";
    // A field the conversion left alone would keep 0xA5 here and the fresh record's value there,
    // so the comparison shows it.
    if (plain) {
      TEnregistrementBrut autre(ATable, true);
      EXPECT_EQ(convertir(autre.Contenu()), erreur);
      EXPECT_TRUE(MemesContenus(ATable, neuf.Contenu(), autre.Contenu())) << "over bytes 0xA5";
    }
    ANetXi.ClearNetArticle(net, false, 0);
  }
}

}  // namespace

void VerifierStockage(TXiClientServeur_& ATable, TNetXi& ANetXi, const TFabriqueFormatter& AFormatter) {
  SCOPED_TRACE(ANetXi.NomDonnee());
  // An empty table would write no record, leaving nothing to convert or to cut.
  ASSERT_GT(ATable.NombreArticles(), 0u);
  // Comes first because it works on the articles still in the table.
  VerifierConversionDeChaqueChamp(ATable, ANetXi);
  const TArticlesParIdent avant = ArticlesParIdentDe(ATable);
  const uint32_t compteur = ATable.CompteurIdent();
  const std::string octets = EcrireDonnee(ANetXi, AFormatter);
  TNetBase* base = ANetXi.NetBase();
  ASSERT_NE(base, nullptr);
  const bool client = base->EstDansEtat(ebEnChargementDepuisStream);
  base->ActiverEtatBase(ebEnChargementDepuisStream);

  ATable.Vider();
  ASSERT_NO_THROW(LireDonnee(ANetXi, octets, AFormatter));
  if (!MemesArticlesParIdent(ATable, avant)) return;
  EXPECT_EQ(ATable.CompteurIdent(), compteur);
  EXPECT_EQ(EcrireDonnee(ANetXi, AFormatter), octets);

  // Starts right after the 8-byte header and stops one byte short of the whole: 100 bytes give the
  // cuts 8 to 99. Each cut reads its prefix again, so the cost grows roughly with the square of
  // the data's size; keep the table small.
  for (size_t coupure = 8; coupure < octets.size(); ++coupure) {
    ATable.Vider();
    EXPECT_THROW(LireDonnee(ANetXi, octets.substr(0, coupure), AFormatter), EExceptionLectureFichier)
        << "cut at " << coupure << " of " << octets.size();
  }
  // The last cut leaves no complete data, so a full read gives the caller its articles back.
  ATable.Vider();
  LireDonnee(ANetXi, octets, AFormatter);
  // A state that was already on at entry belongs to the caller and stays on.
  if (!client) base->DesactiverEtatBase(ebEnChargementDepuisStream);
}

void VerifierLectureEnSerie(TXiClientServeur_& ATable, TNetXi& ANetXi, const TFabriqueFormatter& AFormatter) {
  SCOPED_TRACE(ANetXi.NomDonnee());
  ASSERT_TRUE(ANetXi.LectureEnSerie());
  ASSERT_GT(ATable.NombreArticles(), 600u);
  const TArticlesParIdent avant = ArticlesParIdentDe(ATable);
  // Taken as idents, before the table is emptied, so that the orders can be compared after the
  // reload.
  const auto ordres = IdentsParIndex(ATable);
  const uint32_t compteur = ATable.CompteurIdent();
  const std::string octets = EcrireDonnee(ANetXi, AFormatter);
  TNetBase* base = ANetXi.NetBase();
  ASSERT_NE(base, nullptr);
  const bool client = base->EstDansEtat(ebEnChargementDepuisStream);
  base->ActiverEtatBase(ebEnChargementDepuisStream);
  ATable.Vider();
  ASSERT_NO_THROW(LireDonnee(ANetXi, octets, AFormatter));
  // Put back before the comparisons, so that their early return leaves the base's state as it was
  // found.
  if (!client) base->DesactiverEtatBase(ebEnChargementDepuisStream);
  if (!MemesArticlesParIdent(ATable, avant)) return;
  EXPECT_EQ(ATable.CompteurIdent(), compteur);
  EXPECT_EQ(IdentsParIndex(ATable), ordres);
  EXPECT_EQ(EcrireDonnee(ANetXi, AFormatter), octets);
}

}  // namespace nv::test
