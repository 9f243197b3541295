// Storage of the two tables that only the marks product's older bases hold, read and never written:
// - "ENUMERATION" (`TNetEnumerationTBXAvant11_0_0`, 44-byte blocks without article marker), in the
//   bases older than 10.0.0.0 (four numbers compared);
// - "TEXTE": texts cut into 264-byte pieces chained by the ident of the next piece
//   (`TNetTexteTBXAvant11_0_0`, bases older than 11.0.0), or one article per text read field by field
//   after its marker (`TNetTexteTbxAvant1200`, from 11.0.0 to before 12.0.0.0).
// No other base registers them. When a file holds one, its instantiator adds the in-memory table to the
// base first (model/shared/table_drv_anciennes_tbx.h).
//
// The pieces of a text are joined once the table is read: each first piece (one that no piece names as
// its next) takes the texts of the pieces its chain reaches, in chain order, and those pieces are
// deleted. A chain is followed while its next ident names an article not yet used: it stops at a
// missing piece and at a piece met before (a loop, or a piece that another text already took), so that
// every piece is used once. A piece named as next by some piece whose chain never reaches it (its first
// piece is missing, or the chain is a loop without entry) stays an article of its own.
//
// Ownership: the chaining belongs to the storage object, from the start of a read to its end.
// Threads: the base's.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

#include "model/shared/table_drv_anciennes_tbx.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

class TBaseXiDrv;

// The chaining of the pieces read, and their joining.
class TChainagePiecesTexte {
 public:
  virtual ~TChainagePiecesTexte() = default;
  // Forgets the chaining of an earlier read.
  void CommencerChainage();
  // The piece AIdent continues with the piece AIdentSuivant (not 0).
  void Chainer(uint32_t AIdent, uint32_t AIdentSuivant);
  // Joins the texts of the table through its storage object (see the top of this file), then forgets
  // the chaining; the first refusal of the storage object, nil when none.
  IPtr<IErreur> JoindrePieces(TNetXi& ANetXi);

 private:
  std::unordered_map<uint32_t, uint32_t> FChainageIdents;  // ident -> ident of the next piece
  std::set<uint32_t> FEnsembleSuivants;                    // idents named as a next piece
};

// The storage class of the pieces: the chaining starts with each read and the join ends it.
template <class B>
class TJointurePiecesTexte : public B, public TChainagePiecesTexte {
 public:
  using B::B;
  void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) override {
    B::FaireAvantLectureDonnee(AErreur);
    CommencerChainage();
  }
  void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) override {
    B::FaireApresLectureDonnee(AErreur);
    IPtr<IErreur> erreur = JoindrePieces(*this);
    if (!AErreur) AErreur = erreur;
  }
};

struct TReglesNetTexteTbxAvant1200 {
  // The ident of the next piece of a text (0: the last piece), recorded for the join.
  static void Suivant(stockage::TContexteCodec& AContexte, const uint32_t& AIdentSuivant,
                      TypeTexteTbxAvant1200& AArticle);
};

// The text of the legacy text of that ident; empty for ident 0, for an ident no text has and for a base
// without legacy texts. AXiReferencant: the table that asks (the reading table of the conversion).
std::string StrTexteDIdent(TBaseXiDrv* ABaseXiDrv, uint32_t AIDentTexte, TXiClientServeur_* AXiReferencant);

// clang-format off
#define NV_STOCKAGE_EnumerationTbxAvant11_0_0(E)                                                          \
  E(Nom, "ENUMERATION")                                                                                   \
  E(TableAjoutee)                                                                                         \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 10, 0, 0, 0)                                                      \
                                                                                                          \
  E(Ancienne, TBXAvant11_0_0, TNetEnumerationTBXAvant11_0_0, "TypeNetEnumerationTBXAvant11_0_0", Bloc, 44) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, TBXAvant11_0_0, 4, A(35), Libelle, Libelle, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 40, Enum, Genre, Genre, Copie)                                                 \
  E(Bourrage, TBXAvant11_0_0, 41, 3)

#define NV_STOCKAGE_TexteTbxAvant1200(E)                                                                  \
  E(Nom, "TEXTE")                                                                                         \
  E(Regles, TReglesNetTexteTbxAvant1200)                                                                  \
  E(TableAjoutee)                                                                                         \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                         \
  E(Choix, TBXAvant1200, PNV_TAMBRIX, 12, 0, 0, 0)                                                        \
                                                                                                          \
  E(Ancienne, TBXAvant11_0_0, TNetTexteTBXAvant11_0_0, "TypeNetTexteTBXAvant11_0_0", Bloc, 264,            \
    TJointurePiecesTexte)                                                                                 \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, TBXAvant11_0_0, 4, A(255), Chaine, Chaine, Copie)                                              \
  E(Crochet, TBXAvant11_0_0, 260, Cardinal, IdentSuivant, Suivant)                                        \
                                                                                                          \
  E(Ancienne, TBXAvant1200, TNetTexteTbxAvant1200, "TypeNetTexteTbxAvant1200", ParChamps, 8)              \
  E(Champ, TBXAvant1200, 0, Cardinal, Ident, Ident, Copie)                                                \
  E(Champ, TBXAvant1200, 4, Chaine, Chaine, Chaine, Copie)
// clang-format on

NV_STOCKAGE(EnumerationTbxAvant11_0_0)
NV_STOCKAGE(TexteTbxAvant1200)

}  // namespace nv
