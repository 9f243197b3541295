// The generic storage class of a table: `TNetXiDrvType<Type<X>, layout>` over the storage of the shared
// school tables, `TNetXiCommunProduitsType<Type<X>, layout>` over the storage common to the maker's
// products, `TNetXiMonoFichierType<Type<X>, layout>` over the kernel's single-file table (no article
// marker unless the storage class sets it). All are `TNetXiTypeSur<storage base, record, layout>`: it describes the
// layout's net record to the kernel and forwards the kernel's untyped operations to the layout's codecs
// (declaration_stockage.h).
//
// - The net record is the layout's declared size. A block layout is moved by the kernel as one block; a
//   field-by-field layout is read and written here, field by field in stored order, its strings kept in
//   the storage object's reserve (reserve_chaines_net.h) and released when the record is finalised.
// - Reading a record: a formatter that falls short (or raises: a string longer than what remains, an
//   ordinal out of range) refuses the record as a whole with EExceptionLectureFichier, which stops the
//   reading of the base; the strings taken so far are given back.
// - Converting: the typed DeserialiserArticle / SerialiserArticle (virtual, for hand-written storage
//   classes) call the codecs with the record's error result; an older layout is never written (its
//   SerialiserArticle converts nothing). A storage object without in-memory table converts each record
//   into a record of its own that no table receives (its hooks may fill other tables).
//
// - A record of a call (stockage::IArticleParChamps) of a current field-by-field layout goes between the
//   in-memory record and the formatter field by field, converted as the stored record would be, its
//   std::string fields read and written where they lie in the record; the rest of the stored record only
//   holds what is read for the second pass (references and hooks). A class whose policy redefines a
//   conversion or transfer of a record keeps the stored record's path.
//
// Ownership: the reserve is the storage object's. Threads: the base's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "core/binary_formatter.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/garde_echec.h"
#include "kernel/net_donnees.h"
#include "model/shared/net_xi_drv.h"
#include "storage/shared/encodages_stockes.h"
#include "storage/shared/reserve_chaines_net.h"

namespace nv {

inline constexpr const char* MsgTailleNetArticleInattendue = "%s : article net de %s octets au lieu de %s";
// The parent of the errors a conversion of an older record meets while splitting it into other tables.
inline constexpr const char* MsgPbConversionBase = "Pb conversion base";

// Adds a conversion problem of the record being read: the text under its own parent "Pb conversion base",
// itself under the record's error when the record already has one (so that parent is never lost).
inline void AjouterPbConversion(IPtr<IErreur>& AErreur, const std::string& ATexte) {
  IPtr<IErreur> probleme;
  AjouterSousErreur(NouvelleErreur(ATexte), probleme, MsgPbConversionBase);
  if (AErreur)
    AjouterSousErreur(probleme, AErreur, MsgPbConversionBase);
  else
    AErreur = probleme;
}

namespace stockage {

// A record of a call (a record parameter of a service) between its in-memory record and the formatter, for
// the storage classes whose current layout is written field by field: the bytes and the record of the stored
// record's path (SerialiserArticle_ then EcrireNetArticle_; LireNetArticle_ then DeserialiserArticle_),
// converted straight, without a stored record whose strings go into the reserve and out again.
class IArticleParChamps {
 public:
  // Whether the records of this storage take these transfers: its layout is the current one, field by field,
  // and its class converts as its declaration says (no policy redefines a conversion or transfer).
  virtual bool ArticleParChampsDirect() const = 0;
  // AArticle written on AFormatter: true. False when a conversion gave an error, raised, or the formatter
  // refused a value: the stored record's path then raises what it raises, the bytes written so far going with
  // the abandoned call.
  virtual bool EcrireArticleParChamps(IFormatter* AFormatter, const void* AArticle, TypeNetCommande ACommande) = 0;
  // The record at the formatter's position converted into AArticle; the conversion's error result (nil when
  // all went well). When the formatter falls short: EExceptionLectureFichier as LireNetArticle_ raises it,
  // AArticle left as it was when AEnPlace (a value the caller holds), else partly read.
  virtual IPtr<IErreur> LireArticleParChamps(IFormatter* AFormatter, void* AArticle, TypeNetCommande ACommande,
                                             bool AEnPlace) = 0;

 protected:
  ~IArticleParChamps() = default;
};

}  // namespace stockage

template <class TBase, class T, class D>
class TNetXiTypeSur : public TBase, public stockage::IArticleParChamps {
 public:
  using TypeArticle = T;
  using Disposition = D;
  using TBase::TBase;

  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    TBase::InitialiserInfosArticle(AInfos);
    AInfos.TailleNetArticle = D::Taille;
    AInfos.TailleNetArticlePersistanteFixe = !D::ParChamps;
    AInfos.NetArticleAvecFinalisation = D::AvecChaines;
    // A class that converts as its declaration says, of a layout that copies each field as it is stored.
    AInfos.NetArticleEstLeRecord = ConvertitSelonDeclaration() && D::EstLeRecord();
  }

  IPtr<IErreur> DeserialiserArticle_(TOctetsNetArticle ANetArticle, void* AXiArticle,
                                     TypeNetCommande ACommande) override {
    if (ANetArticle.size() != static_cast<size_t>(D::Taille)) return ErreurTaille(ANetArticle.size());
    if (!AXiArticle) {
      // No in-memory table: the conversion runs on a record of its own, which no table receives.
      T article{};
      return DeserialiserArticle(ANetArticle.data(), article, ACommande);
    }
    return DeserialiserArticle(ANetArticle.data(), *static_cast<T*>(AXiArticle), ACommande);
  }
  IPtr<IErreur> SerialiserArticle_(const void* AXiArticle, TByteDynArray& ANetArticle, TypeNetCommande ACommande,
                                   uint32_t ANumero) override {
    if (D::AvecChaines) FinaliserNetArticle(ANetArticle);
    ANetArticle.assign(static_cast<size_t>(D::Taille), 0);
    return SerialiserArticle(*static_cast<const T*>(AXiArticle), ANetArticle.data(), ACommande, ANumero);
  }

  // The stored record into the in-memory record; the record's error result (nil when all went well).
  virtual IPtr<IErreur> DeserialiserArticle(const uint8_t* ANetArticle, T& AArticle, TypeNetCommande ACommande) {
    IPtr<IErreur> erreur;
    stockage::TContexteCodec contexte(*this, FReserve, ACommande, erreur);
    if (FEnLecture) contexte.Vues = &FVues;
    D::Decoder(contexte, ANetArticle, AArticle);
    return erreur;
  }
  // The in-memory record into a zeroed stored record (the current layout only).
  virtual IPtr<IErreur> SerialiserArticle(const T& AArticle, uint8_t* ANetArticle, TypeNetCommande ACommande,
                                          uint32_t /*ANumero*/) {
    IPtr<IErreur> erreur;
    if constexpr (D::Ecrite) {
      stockage::TContexteCodec contexte(*this, FReserve, ACommande, erreur);
      D::Encoder(contexte, AArticle, ANetArticle);
    } else {
      (void)AArticle;
      (void)ANetArticle;
      (void)ACommande;
    }
    return erreur;
  }

  void FinaliserNetArticle(TByteDynArray& ANetArticle) override {
    if (ANetArticle.size() == static_cast<size_t>(D::Taille)) D::Finaliser(ANetArticle.data(), FReserve);
  }

  // A block layout: the kernel's bytes (in place when they can be); field by field: read into ATampon.
  TOctetsNetArticle LireNetArticle_(IFormatter* AFormatter, TByteDynArray& ATampon) override {
    const TOctetsNetArticle octets = TBase::LireNetArticle_(AFormatter, ATampon);
    if constexpr (!D::ParChamps) {
      return octets;
    } else {
      FinaliserNetArticle(ATampon);
      ATampon.assign(static_cast<size_t>(D::Taille), 0);
      std::string message;
      bool lu = false;
      try {
        stockage::TFluxChamps flux = Flux(AFormatter);
        lu = D::LireChamps(flux, ATampon.data(), FReserve);
      } catch (const std::exception& e) {
        message = e.what();
      }
      if (!lu) {
        FinaliserNetArticle(ATampon);
        Refuser<EExceptionLectureFichier>(MsgErreurLectureNetArticle, message);
      }
      return ATampon;
    }
  }
  void EcrireNetArticle_(IFormatter* AFormatter, const TByteDynArray& ANetArticle) override {
    TBase::EcrireNetArticle_(AFormatter, ANetArticle);
    if constexpr (D::ParChamps) {
      std::string message;
      bool ecrit = false;
      try {
        stockage::TFluxChamps flux = Flux(AFormatter);
        ecrit =
            ANetArticle.size() == static_cast<size_t>(D::Taille) && D::EcrireChamps(flux, ANetArticle.data(), FReserve);
      } catch (const std::exception& e) {
        message = e.what();
      }
      if (!ecrit) Refuser<EExceptionEcritureFichier>(MsgErreurEcritureNetArticle, message);
    }
  }

  // While the datum is read, the conversions look each table up once (stockage::TTablesVues).
  void LireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    FVues.Oublier();
    FEnLecture = true;
    {
      auto finLecture = EnCasDEchec([&] { FEnLecture = false; });
      TBase::LireDonnees(AFormatter, AErreur);
    }
    FEnLecture = false;
  }

  // The class made by the declaration of the layout tells (declaration_stockage.h); a class made otherwise
  // keeps the stored record's path.
  virtual bool ConvertitSelonDeclaration() const { return false; }

  bool ArticleParChampsDirect() const override {
    if constexpr (D::ParChamps && D::Ecrite)
      return ConvertitSelonDeclaration();
    else
      return false;
  }
  bool EcrireArticleParChamps(IFormatter* AFormatter, const void* AArticle, TypeNetCommande ACommande) override {
    if constexpr (D::ParChamps && D::Ecrite) {
      IPtr<IErreur> erreur;
      stockage::TContexteCodec contexte(*this, FReserve, ACommande, erreur);
      bool ecrit = false;
      try {
        IPtr<IBinaryFormatter> binaire;
        stockage::TFluxChamps flux = FluxAppel(AFormatter, binaire);
        ecrit = D::EcrireArticle(flux, contexte, *static_cast<const T*>(AArticle));
      } catch (...) {
        ecrit = false;
      }
      return ecrit && !erreur;
    } else {
      (void)AFormatter;
      (void)AArticle;
      (void)ACommande;
      return false;
    }
  }
  IPtr<IErreur> LireArticleParChamps(IFormatter* AFormatter, void* AArticle, TypeNetCommande ACommande,
                                     bool AEnPlace) override {
    IPtr<IErreur> erreur;
    if constexpr (D::ParChamps && D::Ecrite) {
      T& cible = *static_cast<T*>(AArticle);
      std::optional<T> copie;
      if (AEnPlace) copie.emplace(cible);
      T& article = AEnPlace ? *copie : cible;
      // The stored record of the fields that are not copied straight; its strings given back whatever happens.
      struct TNet {
        uint8_t Octets[D::Taille] = {};
        TReserveChainesNet& Reserve;
        explicit TNet(TReserveChainesNet& AReserve) : Reserve(AReserve) {}
        ~TNet() { D::Finaliser(Octets, Reserve); }
      } net(FReserve);
      std::string message;
      bool lu = false;
      try {
        IPtr<IBinaryFormatter> binaire;
        stockage::TFluxChamps flux = FluxAppel(AFormatter, binaire);
        lu = D::LireArticle(flux, net.Octets, FReserve, article);
      } catch (const std::exception& e) {
        message = e.what();
      }
      if (!lu) Refuser<EExceptionLectureFichier>(MsgErreurLectureNetArticle, message);
      stockage::TContexteCodec contexte(*this, FReserve, ACommande, erreur);
      if (FEnLecture) contexte.Vues = &FVues;
      D::DecoderApresLecture(contexte, net.Octets, article);
      if (AEnPlace) cible = std::move(*copie);
    } else {
      (void)AFormatter;
      (void)AArticle;
      (void)ACommande;
      (void)AEnPlace;
    }
    return erreur;
  }

  TReserveChainesNet& Reserve() { return FReserve; }

 protected:
  TReserveChainesNet FReserve;

 private:
  stockage::TFluxChamps Flux(IFormatter* AFormatter) {
    stockage::TFluxChamps flux;
    flux.F = AFormatter;
    if (AFormatter == this->FFormatterBoucle) {
      flux.B = this->FBinaireBoucle.get();
      flux.Concret = this->FConcretBoucle;
    } else {
      FBinaire = Supports<IBinaryFormatter>(AFormatter);
      flux.B = FBinaire.get();
    }
    return flux;
  }
  IPtr<IErreur> ErreurTaille(size_t ATaille) {
    return NouvelleErreur(FormaterMessage(MsgTailleNetArticleInattendue,
                                          {this->NomDonnee(), std::to_string(ATaille), std::to_string(D::Taille)}));
  }
  // The table's message, followed by the cause when there is one.
  template <class E>
  [[noreturn]] void Refuser(const char* AModele, const std::string& ACause) {
    std::string message = FormaterMessage(AModele, {this->NomDonnee()});
    if (!ACause.empty()) message += " : " + ACause;
    throw E(IPtr<IResultat>(NouvelleErreur(message).get()));
  }

  // The fields of a call's record through AFormatter: the raw-bytes interface of the binary formatter object
  // behind it when there is one, else the one it answers, held in ABinaire for the transfer.
  stockage::TFluxChamps FluxAppel(IFormatter* AFormatter, IPtr<IBinaryFormatter>& ABinaire) {
    stockage::TFluxChamps flux;
    flux.F = AFormatter;
    if (TBinaryFormatter* concret = this->FormatterConcret(AFormatter)) {
      flux.B = concret;
    } else {
      ABinaire = Supports<IBinaryFormatter>(AFormatter);
      flux.B = ABinaire.get();
    }
    return flux;
  }

  IPtr<IBinaryFormatter> FBinaire;  // the raw-bytes interface outside the kernel's loops
  stockage::TTablesVues FVues;
  bool FEnLecture = false;
};

template <class T, class D>
class TNetXiDrvType : public TNetXiTypeSur<TNetXiDrv, T, D> {
  NV_CLASSE(TNetXiDrvType, TNetXiDrv)
 public:
  using TNetXiTypeSur<TNetXiDrv, T, D>::TNetXiTypeSur;
};

template <class T, class D>
class TNetXiCommunProduitsType : public TNetXiTypeSur<TNetXiCommunProduits, T, D> {
  NV_CLASSE(TNetXiCommunProduitsType, TNetXiCommunProduits)
 public:
  using TNetXiTypeSur<TNetXiCommunProduits, T, D>::TNetXiTypeSur;
};

// The kernel's single-file table under a declared storage class: the description the kernel starts
// from (no article marker), which the storage class may change.
class TNetXiMonoFichierDecrit : public TNetXiMonoFichier {
  NV_CLASSE(TNetXiMonoFichierDecrit, TNetXiMonoFichier)
 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;
  void InitialiserInfosArticle(TypeInfosArticle& /*AInfos*/) override {}
};

template <class T, class D>
class TNetXiMonoFichierType : public TNetXiTypeSur<TNetXiMonoFichierDecrit, T, D> {
  NV_CLASSE(TNetXiMonoFichierType, TNetXiMonoFichierDecrit)
 public:
  using TNetXiTypeSur<TNetXiMonoFichierDecrit, T, D>::TNetXiTypeSur;
};

}  // namespace nv
