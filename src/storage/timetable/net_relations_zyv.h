// The common shape of the timetable's relation tables: the stored record begins with its Ident, then
// the Idents of the articles it links (mandatory unless a table says otherwise), then its plain values;
// the current layout is packed, the layout before the 15 format (`ZYVAvant1500`, chosen for files below
// 14.0.99.0, whatever product wrote them) is aligned and, for a record of Cardinals, the same bytes.
//
// `NV_STOCKAGE_RELATION_DEUX` declares a whole table of that shape linking two articles (12 bytes in
// both layouts), as a list `E(...)` to be the table's `NV_STOCKAGE_<X>`; a table with more fields writes
// its own rows and may use `NV_STOCKAGE_LIENS_DEUX` for its first 12 bytes. A policy that leaves the
// older layouts' records without the manual-creation flag is given here as well.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "kernel/net_donnees.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

// clang-format off
// Ident, then the two linked articles in list order (so are their errors reported).
#define NV_STOCKAGE_LIENS_DEUX(E, L, S1, F1, T1, S2, F2, T2)                                            \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, S1, F1, Ident(T1, Oui, Non, 0))                                              \
  E(Champ, L, 8, Cardinal, S2, F2, Ident(T2, Oui, Non, 0))

#define NV_STOCKAGE_RELATION_DEUX(E, NomStocke, X, S1, F1, T1, S2, F2, T2)                              \
  E(Nom, NomStocke)                                                                                     \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNet##X, "TypeNet" #X, Bloc, 12)                                                          \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, S1, F1, T1, S2, F2, T2)                                           \
  E(Ancienne, ZYVAvant1500, TNet##X##ZYVAvant1500, "TypeNet" #X "ZYVAvant1500", Bloc, 12)               \
  NV_STOCKAGE_LIENS_DEUX(E, ZYVAvant1500, S1, F1, T1, S2, F2, T2)
// clang-format on

namespace nv {

// An older layout without the manual-creation flag: the record read is marked as not made by hand.
template <class B>
class TSansCreationManuelle : public B {
 public:
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    AArticle.CreationManuelle = false;
    return erreur;
  }
};

}  // namespace nv
