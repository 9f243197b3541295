// The templates the expansions of a stored layout's declaration instantiate (declaration_stockage.h,
// which includes this header; a unit includes that one): the description of each layout and of its
// stored fields, the checks the compiler makes of them, the string transfers of field-by-field
// layouts, the storage bases a table may take, and what a declaration leaves unsaid.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/type_info.h"
#include "kernel/net_base_trans.h"
#include "storage/shared/encodages_stockes.h"
#include "storage/shared/net_xi_drv_type.h"

namespace nv::stockage {

// One layout: name, declared size, form, whether it is the one written.
template <class Id>
struct TInfoDisposition {
  Id Disposition{};
  const char* Nom = "";
  int32_t Taille = 0;
  bool ParChamps = false;
  bool Ecrite = false;
};

// The place of one stored field in its layout's net record.
template <class Id>
struct TIntervalle {
  Id Disposition{};
  int32_t Offset = 0;
  int32_t Taille = 0;
  bool Chaine = false;
};

// The offset of AChamp, a field (or part of a field) of ARecord, from the record's start.
template <class R, class C>
size_t DecalageDans(const R& ARecord, const C& AChamp) {
  return static_cast<size_t>(static_cast<const char*>(static_cast<const void*>(&AChamp)) -
                             static_cast<const char*>(static_cast<const void*>(&ARecord)));
}

// A stored field of a layout as its reading writes the record: the record's bytes it writes, whether it
// writes them whatever the stored value; or a hook of the layout (Crochet). TelQuel: the field's stored
// bytes, at OffsetStocke in the net record, are copied as they are (CopieTelleQuelle); false for a
// field that is not read (Ignore).
template <class Id>
struct TChampEcrit {
  Id Disposition{};
  size_t Offset = 0;
  size_t Taille = 0;
  bool Toujours = false;
  bool Crochet = false;
  size_t OffsetStocke = 0;
  bool TelQuel = false;
};

// Whether the reading of layout ADisposition writes each field of the record (of ATaille bytes, its
// fields as its type information lists them) whole whatever the stored values, so that no field keeps
// what the record held before: false for a layout with a hook, a field some byte of which only a
// conversion that may leave it alone writes (or none), and a type without fields or whose fields do
// not account for the record but for alignment (a field the information does not list, a union).
template <class Id>
bool EcritChaqueChamp(const TTypeInfo* AType, size_t ATaille, std::span<const TChampEcrit<Id>> AEcrits,
                      Id ADisposition) {
  if (!AType || AType->Champs.empty()) return false;
  std::vector<bool> ecrits(ATaille, false);
  for (const TChampEcrit<Id>& e : AEcrits) {
    if (e.Disposition != ADisposition) continue;
    if (e.Crochet) return false;
    if (!e.Toujours || e.Offset > ATaille || e.Taille > ATaille - e.Offset) continue;
    std::fill_n(ecrits.begin() + static_cast<std::ptrdiff_t>(e.Offset), e.Taille, true);
  }
  std::vector<TChampType> champs = AType->Champs;
  std::sort(champs.begin(), champs.end(), [](const TChampType& a, const TChampType& b) { return a.Offset < b.Offset; });
  // Alignment leaves less than a double's size between two fields and after the last one.
  constexpr size_t Alignement = 8;
  size_t fin = 0;
  for (const TChampType& champ : champs) {
    if (champ.Offset < fin || champ.Offset - fin >= Alignement || champ.Offset > ATaille ||
        champ.Taille > ATaille - champ.Offset)
      return false;
    for (size_t i = champ.Offset; i < champ.Offset + champ.Taille; ++i)
      if (!ecrits[i]) return false;
    fin = champ.Offset + champ.Taille;
  }
  return ATaille - fin < Alignement;
}

// Whether the reading of layout ADisposition, which writes each field of the record (EcritChaqueChamp),
// copies each stored field as it is at the record's same offset: the record's bytes are then the net
// record's, but for the alignment between fields (TypeInfosArticle::NetArticleEstLeRecord).
template <class Id>
bool ChampsTelsQuels(std::span<const TChampEcrit<Id>> AEcrits, Id ADisposition) {
  return std::all_of(AEcrits.begin(), AEcrits.end(), [&](const TChampEcrit<Id>& e) {
    return e.Disposition != ADisposition || (e.TelQuel && e.Offset == e.OffsetStocke);
  });
}

template <class Id, size_t N>
constexpr TInfoDisposition<Id> InfoDe(const TInfoDisposition<Id> (&AInfos)[N], Id ADisposition) {
  for (const auto& info : AInfos)
    if (info.Disposition == ADisposition) return info;
  return {};
}

template <class Id, size_t N>
constexpr bool AvecChaines(const TIntervalle<Id> (&AIntervalles)[N], Id ADisposition) {
  for (const auto& i : AIntervalles)
    if (i.Disposition == ADisposition && i.Chaine) return true;
  return false;
}

enum class TypeDefautDisposition : uint8_t { Aucun, Chevauchement, Trou, Total, ChaineDansBloc };

// What is wrong with a layout's fields: they must tile its net record from 0 to the declared size.
template <class Id, size_t N>
constexpr TypeDefautDisposition DefautDisposition(const TIntervalle<Id> (&AIntervalles)[N], Id ADisposition,
                                                  int32_t ATaille, bool AParChamps) {
  std::array<TIntervalle<Id>, N> champs{};
  size_t nombre = 0;
  for (const auto& i : AIntervalles)
    if (i.Disposition == ADisposition) champs[nombre++] = i;
  for (size_t i = 1; i < nombre; ++i)
    for (size_t j = i; j > 0 && champs[j].Offset < champs[j - 1].Offset; --j) std::swap(champs[j], champs[j - 1]);
  int32_t fin = 0;
  for (size_t i = 0; i < nombre; ++i) {
    if (champs[i].Chaine && !AParChamps) return TypeDefautDisposition::ChaineDansBloc;
    if (champs[i].Offset < fin) return TypeDefautDisposition::Chevauchement;
    if (champs[i].Offset > fin) return TypeDefautDisposition::Trou;
    fin = champs[i].Offset + champs[i].Taille;
  }
  return fin == ATaille ? TypeDefautDisposition::Aucun : TypeDefautDisposition::Total;
}

// Whether a stored field of encoding TE and a record field of type M meet as they are: a string of the
// reserve (TEncChaine) and a std::string field, which the formatter's string transfer reads and writes
// straight in the record.
template <class TE, class M>
inline constexpr bool ChaineTelleQuelle =
    std::conjunction_v<std::is_same<TE, TEncChaine>, std::is_same<std::remove_cvref_t<M>, std::string>>;

// A std::string field through the formatter's string transfer, where it lies in the record (-1 for a field
// of another type, which never takes this way: see ChaineTelleQuelle).
template <class M>
int32_t EcrireChaineTelleQuelle(TFluxChamps& AFlux, const M& AChamp) {
  if constexpr (std::is_same_v<M, std::string>)
    return AFlux.F->WriteString(AChamp);
  else
    return -1;
}
template <class M>
int32_t LireChaineTelleQuelle(TFluxChamps& AFlux, M& AChamp) {
  if constexpr (std::is_same_v<M, std::string>)
    return AFlux.F->ReadString(AChamp);
  else
    return -1;
}

// The stored value AValeur of encoding TE through the formatter, as EcrireFlux writes its field of a stored
// record that Ecrire filled; a string of the reserve's encoding is written where it lies, without a string
// of the reserve.
template <class TE>
int32_t EcrireValeurFlux(TFluxChamps& AFlux, const typename TE::Valeur& AValeur, TContexteCodec& AContexte) {
  if constexpr (std::is_same_v<TE, TEncChaine>) {
    return AFlux.F->WriteString(AValeur);
  } else {
    // The field of a stored record, its handle given back whatever happens.
    struct TCase {
      uint8_t Octets[TE::Taille] = {};
      TReserveChainesNet& Reserve;
      explicit TCase(TReserveChainesNet& AReserve) : Reserve(AReserve) {}
      ~TCase() { TE::Finaliser(Octets, Reserve); }
    } champ(AContexte.Reserve);
    TE::Ecrire(champ.Octets, AValeur, AContexte);
    return TE::EcrireFlux(AFlux, champ.Octets, AContexte.Reserve);
  }
}

// Whether the storage class C, generic class G through its policy, converts its records as the declaration
// says: its policy redefines none of the conversions and transfers of a record.
#define NV_TS_MEME(C, G, F) std::is_same_v<decltype(&C::F), decltype(&G::F)>
#define NV_TS_CONVERTIT_SELON_DECLARATION(C, G)                                           \
  (NV_TS_MEME(C, G, InitialiserInfosArticle) && NV_TS_MEME(C, G, DeserialiserArticle_) && \
   NV_TS_MEME(C, G, SerialiserArticle_) && NV_TS_MEME(C, G, DeserialiserArticle) &&       \
   NV_TS_MEME(C, G, SerialiserArticle) && NV_TS_MEME(C, G, FinaliserNetArticle) &&        \
   NV_TS_MEME(C, G, LireNetArticle_) && NV_TS_MEME(C, G, EcrireNetArticle_))

// A layout of a table as the generic storage class sees it.
template <class TCodecs, auto D>
struct TDispositionNet {
  using TypeArticle = typename TCodecs::TypeArticle;
  static constexpr TInfoDisposition<decltype(D)> Info = InfoDe(TCodecs::Infos, D);
  static constexpr const char* Nom = Info.Nom;
  static constexpr int32_t Taille = Info.Taille;
  static constexpr bool ParChamps = Info.ParChamps;
  static constexpr bool Ecrite = Info.Ecrite;
  static constexpr bool AvecChaines = stockage::AvecChaines(TCodecs::Intervalles, D);

  static void Decoder(TContexteCodec& AContexte, const uint8_t* ANet, TypeArticle& AArticle) {
    TCodecs::template Decoder<D>(AContexte, ANet, AArticle);
  }
  static void Encoder(TContexteCodec& AContexte, const TypeArticle& AArticle, uint8_t* ANet) {
    TCodecs::template Encoder<D>(AContexte, AArticle, ANet);
  }
  static bool LireChamps(TFluxChamps& AFlux, uint8_t* ANet, TReserveChainesNet& AReserve) {
    return TCodecs::template LireChamps<D>(AFlux, ANet, AReserve);
  }
  static bool EcrireChamps(TFluxChamps& AFlux, const uint8_t* ANet, TReserveChainesNet& AReserve) {
    return TCodecs::template EcrireChamps<D>(AFlux, ANet, AReserve);
  }
  static void Finaliser(uint8_t* ANet, TReserveChainesNet& AReserve) { TCodecs::template Finaliser<D>(ANet, AReserve); }
  static bool EcrireArticle(TFluxChamps& AFlux, TContexteCodec& AContexte, const TypeArticle& AArticle) {
    return TCodecs::template EcrireArticle<D>(AFlux, AContexte, AArticle);
  }
  static bool LireArticle(TFluxChamps& AFlux, uint8_t* ANet, TReserveChainesNet& AReserve, TypeArticle& AArticle) {
    return TCodecs::template LireArticle<D>(AFlux, ANet, AReserve, AArticle);
  }
  static void DecoderApresLecture(TContexteCodec& AContexte, const uint8_t* ANet, TypeArticle& AArticle) {
    TCodecs::template DecoderApresLecture<D>(AContexte, ANet, AArticle);
  }
  // Whether the layout's net record is the in-memory record byte for byte (ChampsTelsQuels, of a block
  // without strings of the record's size).
  static bool EstLeRecord() {
    return !ParChamps && !AvecChaines && Taille == static_cast<int32_t>(sizeof(TypeArticle)) &&
           TCodecs::template EstLeRecord<D>();
  }
};

// The storage bases a table may take.
struct TFamilleDrv {
  template <class T, class D>
  using Type = TNetXiDrvType<T, D>;
};
struct TFamilleCommunProduits {
  template <class T, class D>
  using Type = TNetXiCommunProduitsType<T, D>;
};
struct TFamilleMonoFichier {
  template <class T, class D>
  using Type = TNetXiMonoFichierType<T, D>;
};

// The layout a declaration writes (its current one); AAucune when it has none.
template <class Id, size_t N>
constexpr Id DispositionEcrite(const TInfoDisposition<Id> (&AInfos)[N], Id AAucune) {
  for (const auto& info : AInfos)
    if (info.Ecrite) return info.Disposition;
  return AAucune;
}

// What a declaration leaves unsaid.
struct TDefautsStockage {
  using TRegles = void;
  using TFamille = TFamilleDrv;
  static constexpr bool SansTable = false;
};

// Whether the hooks of the rules R may run in series (see the top of this file).
template <class R>
constexpr bool CrochetsEnSerie() {
  if constexpr (requires { R::CrochetsEnSerie; })
    return R::CrochetsEnSerie;
  else
    return false;
}

// Whether a layout's class P, its generic class G through its policy, may be read in series: without a
// policy, yes; with one, when the policy names itself TSerieAdmise (see the top of this file).
template <class P, class G>
constexpr bool PolitiqueEnSerie() {
  if constexpr (std::is_same_v<P, G>)
    return true;
  else if constexpr (requires { typename P::TSerieAdmise; })
    return std::is_same_v<typename P::TSerieAdmise, P>;
  else
    return false;
}

// Makes a name depend on a template parameter, so that it is looked up only where it is used.
template <class T, auto>
struct TDependant {
  using Type = T;
};

}  // namespace nv::stockage
