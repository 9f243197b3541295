// A record of a call through the straight transfers of its storage (stockage::IArticleParChamps) and through its
// stored record, the two ways the record serialiser of the calls takes: the bytes written are the same, or both
// refuse the record; read back into a record holding other values, straight and in place, the record, the error text
// and the bytes consumed are the same, and cut anywhere both refuse it with the same text, the record read in place
// left as it was; no string stays in the storage's reserve. Header only; gtest assertions; one thread.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/support/octets.h"
#include "core/support/textes_erreurs.h"
#include "kernel/net_donnees.h"
#include "model/shared/support/conformite_tables.h"
#include "storage/shared/net_xi_drv_type.h"
#include "storage/shared/reserve_chaines_net.h"
#include "storage/shared/support/conformite_stockage.h"

namespace nv::test {

// What one transfer gave: the bytes written or how many were read, and the text of its error ("!" and the exception's
// text for an exception).
struct TTransfertArticle {
  std::string Octets;
  int64_t Lus = 0;
  std::string Erreur;
};

// The storage's straight transfers; nil when it has none.
inline stockage::IArticleParChamps* ParChamps(TNetXi& ANetXi) {
  // varies: a storage object of any class
  return dynamic_cast<stockage::IArticleParChamps*>(&ANetXi);
}

// The record written through its stored record: SerialiserArticle_, then EcrireNetArticle_.
inline TTransfertArticle EcrireParArticleNet(TNetXi& ANetXi, const void* AArticle,
                                             const TFabriqueFormatter& AFormatter) {
  TTransfertArticle t;
  TStringStream flux;
  {
    IPtr<IFormatter> formatter = AFormatter(flux);
    TByteDynArray net;
    try {
      IPtr<IErreur> erreur = ANetXi.SerialiserArticle_(AArticle, net, TypeNetCommande::M, 0);
      if (erreur)
        t.Erreur = TexteErreur(erreur);
      else
        ANetXi.EcrireNetArticle_(formatter.get(), net);
    } catch (const std::exception& e) {
      t.Erreur = "!" + TexteException(e);
    }
    ANetXi.ClearNetArticle(net, false, 0);
  }
  t.Octets = flux.DataString();
  return t;
}

// The record written straight; Erreur "refusé" when the transfer leaves it to the stored record.
inline TTransfertArticle EcrireParChamps(TNetXi& ANetXi, const void* AArticle, const TFabriqueFormatter& AFormatter) {
  TTransfertArticle t;
  TStringStream flux;
  {
    IPtr<IFormatter> formatter = AFormatter(flux);
    if (!ParChamps(ANetXi)->EcrireArticleParChamps(formatter.get(), AArticle, TypeNetCommande::M)) t.Erreur = "refusé";
  }
  t.Octets = flux.DataString();
  return t;
}

// The bytes read into AArticle through the stored record: LireNetArticle_, then DeserialiserArticle_.
inline TTransfertArticle LireParArticleNet(TNetXi& ANetXi, const std::string& AOctets, void* AArticle,
                                           const TFabriqueFormatter& AFormatter) {
  TTransfertArticle t;
  TStringStream flux(AOctets);
  IPtr<IFormatter> formatter = AFormatter(flux);
  TByteDynArray tampon;
  try {
    const TOctetsNetArticle net = ANetXi.LireNetArticle_(formatter.get(), tampon);
    t.Erreur = TexteErreur(ANetXi.DeserialiserArticle_(net, AArticle, TypeNetCommande::M));
  } catch (const std::exception& e) {
    t.Erreur = "!" + TexteException(e);
  }
  ANetXi.ClearNetArticle(tampon, false, 0);
  t.Lus = flux.Position();
  return t;
}

// The bytes read into AArticle straight (in place or not).
inline TTransfertArticle LireParChamps(TNetXi& ANetXi, const std::string& AOctets, void* AArticle,
                                       const TFabriqueFormatter& AFormatter, bool AEnPlace) {
  TTransfertArticle t;
  TStringStream flux(AOctets);
  IPtr<IFormatter> formatter = AFormatter(flux);
  try {
    t.Erreur =
        TexteErreur(ParChamps(ANetXi)->LireArticleParChamps(formatter.get(), AArticle, TypeNetCommande::M, AEnPlace));
  } catch (const std::exception& e) {
    t.Erreur = "!" + TexteException(e);
  }
  t.Lus = flux.Position();
  return t;
}

// AArticle written both ways (the same bytes, or both refused), then its bytes read back both ways, whole and cut at
// every byte, into records that start as AAutre. Answers the bytes written (empty when refused).
template <class T>
std::string VerifierArticleParChamps(TNetXi& ANetXi, const TReserveChainesNet& AReserve, const T& AArticle,
                                     const T& AAutre, const TFabriqueFormatter& AFormatter) {
  SCOPED_TRACE(ANetXi.NomDonnee());
  stockage::IArticleParChamps* parChamps = ParChamps(ANetXi);
  EXPECT_TRUE(parChamps && parChamps->ArticleParChampsDirect());
  if (!parChamps) return std::string();
  const TTransfertArticle net = EcrireParArticleNet(ANetXi, &AArticle, AFormatter);
  const TTransfertArticle champs = EcrireParChamps(ANetXi, &AArticle, AFormatter);
  EXPECT_EQ(AReserve.NombreVivantes(), 0u);
  EXPECT_EQ(champs.Erreur.empty(), net.Erreur.empty()) << net.Erreur;
  if (!net.Erreur.empty()) return std::string();
  EXPECT_EQ(Hex(champs.Octets), Hex(net.Octets));
  // Every cut of the first and last 256 bytes, and every 997th between (a long text's bytes are alike).
  const size_t taille = net.Octets.size();
  for (size_t coupure = 0; coupure <= taille; ++coupure) {
    if (coupure >= 256 && coupure + 256 < taille && coupure % 997 != 0) continue;
    SCOPED_TRACE("cut at " + std::to_string(coupure) + " of " + std::to_string(net.Octets.size()));
    const std::string octets = net.Octets.substr(0, coupure);
    T parNet = AAutre;
    T droit = AAutre;
    T enPlace = AAutre;
    const TTransfertArticle lu = LireParArticleNet(ANetXi, octets, &parNet, AFormatter);
    const TTransfertArticle luDroit = LireParChamps(ANetXi, octets, &droit, AFormatter, false);
    const TTransfertArticle luEnPlace = LireParChamps(ANetXi, octets, &enPlace, AFormatter, true);
    EXPECT_EQ(luDroit.Erreur, lu.Erreur);
    EXPECT_EQ(luEnPlace.Erreur, lu.Erreur);
    EXPECT_TRUE(MemesEnregistrements(enPlace, parNet));
    if (coupure == net.Octets.size()) {
      EXPECT_EQ(lu.Erreur, "");
      EXPECT_EQ(luDroit.Lus, lu.Lus);
      EXPECT_EQ(luEnPlace.Lus, lu.Lus);
      EXPECT_TRUE(MemesEnregistrements(droit, parNet));
    } else {
      EXPECT_EQ(lu.Erreur.substr(0, 1), "!");
    }
    EXPECT_EQ(AReserve.NombreVivantes(), 0u);
  }
  return net.Octets;
}

}  // namespace nv::test
