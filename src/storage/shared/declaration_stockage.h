// The declaration of a table's stored layouts, written once beside its in-memory declaration
// (`NV_TABLE_<X>`, model/shared/table_declaration.h), from which the compiler makes the codecs of every
// layout, the current storage class, one read-only class per older layout and the instantiator that
// chooses among them. There is no generator: the declaration is a list macro read by several expansions.
//
// A table X is declared by `NV_STOCKAGE_<X>(E)`, a list of entries `E(Kind, ...)`:
//
//   E(Nom, "MATIERE")                       stored name of the table's datum
//   E(Regles, TReglesNet<X>)                the class of the named hooks, predicates and value tables
//                                           (static members), when the entries name any
//   E(Famille, Drv | CommunProduits | MonoFichier)
//                                           the storage base (default Drv: TNetXiDrv; CommunProduits:
//                                           TNetXiCommunProduits, for the tables of every product;
//                                           MonoFichier: the kernel's TNetXiMonoFichier, no article
//                                           marker unless the storage class sets it)
//   E(Choix, L, P, n1 [, n2, n3, n4])       in order, first match wins: a file of product P (PNV_... or
//                                           TousProduits) whose version is below n1.n2... on as many
//                                           numbers is read with layout L; otherwise the current one,
//                                           and a table without a current layout (one that only older
//                                           files hold) is not registered at all
//   E(TableAjoutee)                         the in-memory table is not one of the base's own: when a
//                                           layout is chosen the instantiator creates it and adds it to
//                                           the base (unless the base has a table of that class)
//   E(SansTable)                            the datum has no in-memory table: its stored articles are
//                                           converted (into other tables, by the rules' hooks) and none
//                                           is created
//   E(VersionCreation, n1, n2, n3, n4)      the version in which the datum first exists in base files
//   E(Courante, TNet<X>, "TypeNet<X>", Bloc | ParChamps, size [, Policy])
//   E(Ancienne, L, TNet<X><Prod>Avant<v>, "TypeNet<X>...", Bloc | ParChamps, size [, Policy])
//                                           the current layout and each older one: class, name, form
//                                           (one block, or field by field in stored order), declared
//                                           size; a policy is a class template the class derives
//                                           through (hand-written hooks of the storage class)
//   E(Champ, L, offset, enc, StoredName, Field, conversion)
//   E(Crochet, L, offset, enc, StoredName, Hook)
//                                           a stored field at its offset in the layout's net record,
//                                           given to a named hook instead of a record field
//   E(Ignore, L, offset, enc, StoredName)   a stored field that is not read (written as zero)
//   E(Bourrage, L, offset, size)            alignment padding
//   E(Gestionnaire, Class [, P, n1 ...])    the initial-articles manager, attached whatever the file;
//                                           with a product and version, it is made with a second
//                                           argument: whether the file is of P and below that version
//   E(Convertisseur, "Name", Class, P, n1 [, ...])
//   E(ConvertisseurPartage, "Name", Class, P, n1 [, ...])
//                                           a converter added under its name while an older file of
//                                           that product and version is read (Partage: skipped when
//                                           another table added the name already)
//
// Encodings (encodages_stockes.h): Cardinal, Integer, Word, Octet, Booleen, Double, Int64, Enum,
// Brut(k), A(n) (ANSI short string of capacity n), ASat(n) (the same, a length byte beyond n reading the
// n characters of the slot), ASlot(k) (ANSI short string in a k-byte slot), W(n)
// (wide short string of capacity n), Chaine (field-by-field layouts only: a reserve handle in the record,
// the formatter's string on the stream).
// Conversions: Copie; Ident(Y, mandatory, tolerated, default) with the same flags both ways, or
// IdentSens(Y, m, t, d, m', t', d') with reading then writing flags (mandatory: Oui, Non or Si(Predicate)
// of the rules, `bool P(const Type<X>&, TypeNetCommande)`; tolerated: Oui or Non) against the table
// TXi<Y> of the base; IdentDuGenre(GenreField, m, t, d [, Text]) against the table the record's genre
// designates in the base's association of genres to tables (the genre field is converted first): a genre
// designating no table gives 0 and, with a Text, adds that text as the record's error in either direction,
// without one nothing (the one conversion of every reference whose table follows a kind field);
// Valeurs(Table) through a table of `TPaireValeurs` of the rules; Constante(value); Semaines, a bare
// 7-byte week set (Brut(7)) into a `TypeDomaine` whose eighth byte is 0; Crochet(Hook), the
// rules' `void Hook(TContexteCodec&, const Stored&, Type<X>&)` reading and `void Hook(TContexteCodec&,
// const Type<X>&, Stored&)` writing (only the current layout is ever written).
// A record is converted in two passes, each in list order: the plain fields (copies, constants, value
// tables), then the references and hooks, which may read the fields already converted. A layout whose
// reading writes each field of the record whatever the stored values (no hook, no field left to a value
// table alone) is read by a load into the new article's record as made, without the table's set-up of a
// new record (TNetXi::ConversionEcritChaqueChamp).
// A layout's stored articles are read in series (TNetXi::LectureEnSerie: the articles of a series are
// converted before any of them is in the table, then enter it together). A reference into the table
// itself, named or chosen by genre, asks the articles read before it into the table first
// (TNetXi::VoirTableChargee): the series then ends before the article that makes it, which the next
// one reads again. Hooks and policies are hand-written and say so themselves: a layout with a hook is
// read in series when its rules say `static constexpr bool CrochetsEnSerie = true;` (each hook that
// looks into the table itself calls VoirTableChargee first; none counts on the after-load work of
// another article), and a layout with a policy when the policy names itself `using TSerieAdmise =
// <policy>;` (its conversion looks into the table only through VoirTableChargee, and its after-load
// work may wait for the rest of the series); a policy derived from an admitted one is not admitted
// unless it names itself too.
//
// Checks made by the compiler: an unknown record field, layout or referenced table; for each layout,
// fields that overlap, an undeclared gap, a total that is not the declared size, a string field in a
// block layout; a stored value that cannot go into its field.
//
// Then, in namespace nv: `NV_STOCKAGE(X)` in the unit's header (after the rules, policies, manager and
// converter classes are declared) and `NV_STOCKAGE_DEFINITIONS(X)` in its .cpp, after the headers of the
// referenced tables. The table-specific names live in the inline namespace `NvStockageNet<X>`.
#pragma once

#include <algorithm>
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
// writes them whatever the stored value; or a hook of the layout (Crochet).
template <class Id>
struct TChampEcrit {
  Id Disposition{};
  size_t Offset = 0;
  size_t Taille = 0;
  bool Toujours = false;
  bool Crochet = false;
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

// --- constants of the entries ---

#define NV_TS_FORME_Bloc false
#define NV_TS_FORME_ParChamps true
#define NV_TS_OUI_Oui true
#define NV_TS_OUI_Non false
#define NV_TS_OBL_Oui true
#define NV_TS_OBL_Non false
#define NV_TS_OBL_Si(P) R::P(a, c.Commande)

#define NV_TS_ENC_Cardinal ::nv::stockage::TEncCardinal
#define NV_TS_ENC_Integer ::nv::stockage::TEncInteger
#define NV_TS_ENC_Word ::nv::stockage::TEncWord
#define NV_TS_ENC_Octet ::nv::stockage::TEncOctet
#define NV_TS_ENC_Booleen ::nv::stockage::TEncBooleen
#define NV_TS_ENC_Double ::nv::stockage::TEncDouble
#define NV_TS_ENC_Int64 ::nv::stockage::TEncInt64
#define NV_TS_ENC_Enum ::nv::stockage::TEncEnum
#define NV_TS_ENC_Chaine ::nv::stockage::TEncChaine
#define NV_TS_ENC_Brut(K) ::nv::stockage::TEncBrut<K>
#define NV_TS_ENC_A(N) ::nv::stockage::TEncAnsi<N>
#define NV_TS_ENC_ASlot(K) ::nv::stockage::TEncAnsiCase<K>
#define NV_TS_ENC_ASat(N) ::nv::stockage::TEncAnsiBornee<N>
#define NV_TS_ENC_W(N) ::nv::stockage::TEncLarge<N>

// The pass of a conversion: 1 plain fields, 2 references and hooks.
#define NV_TS_PASSE_Copie 1
#define NV_TS_PASSE_Semaines 1
#define NV_TS_PASSE_Constante(...) 1
#define NV_TS_PASSE_Valeurs(...) 1
#define NV_TS_PASSE_Ident(...) 2
#define NV_TS_PASSE_IdentSens(...) 2
#define NV_TS_PASSE_IdentDuGenre(...) 2
#define NV_TS_PASSE_Crochet(...) 2

// Whether a conversion may read the stored field straight into the record's field (LireDirect).
#define NV_TS_DIRECT_Copie true
#define NV_TS_DIRECT_Semaines false
#define NV_TS_DIRECT_Constante(...) false
#define NV_TS_DIRECT_Valeurs(...) false
#define NV_TS_DIRECT_Ident(...) false
#define NV_TS_DIRECT_IdentSens(...) false
#define NV_TS_DIRECT_IdentDuGenre(...) false
#define NV_TS_DIRECT_Crochet(...) false

// Whether a reading conversion writes the record's field whatever the stored value (a value table leaves a
// value it does not know as the field was, a conversion hook writes what it writes).
#define NV_TS_ECRIT_Copie true
#define NV_TS_ECRIT_Semaines true
#define NV_TS_ECRIT_Constante(...) true
#define NV_TS_ECRIT_Valeurs(...) false
#define NV_TS_ECRIT_Ident(...) true
#define NV_TS_ECRIT_IdentSens(...) true
#define NV_TS_ECRIT_IdentDuGenre(...) true
#define NV_TS_ECRIT_Crochet(...) false

// Reading conversions: the stored value v (of encoding TE) into the field m of the record a.
#define NV_TS_LCONV_Copie ::nv::stockage::Affecter(m, std::move(v));
#define NV_TS_LCONV_Semaines ::nv::stockage::Affecter(m, ::nv::stockage::DomaineDeSemaines(v));
#define NV_TS_LCONV_Constante(K) \
  (void)v;                       \
  ::nv::stockage::Affecter(m, K);
#define NV_TS_LCONV_Valeurs(T)                                                                                        \
  if (!::nv::stockage::TraduireLue(R::T, v, m))                                                                       \
    c.AjouterErreur(                                                                                                  \
        ::nv::FormaterMessage(::nv::stockage::MsgValeurStockeeInconnue, {::nv::stockage::TexteValeur(v), nomStocke}), \
        true);
#define NV_TS_LCONV_Ident(Y, O, T, Df) \
  NV_TS_LIRE_IDENT(::nv::stockage::TableVue(c, ::nv::stockage::TableDe<TXi##Y>(c)), O, T, Df)
#define NV_TS_LCONV_IdentSens(Y, O, T, Df, OE, TE2, DfE) \
  NV_TS_LIRE_IDENT(::nv::stockage::TableVue(c, ::nv::stockage::TableDe<TXi##Y>(c)), O, T, Df)
#define NV_TS_LCONV_IdentDuGenre(G, O, T, Df, ...)                                                       \
  ::nv::stockage::Affecter(m, ::nv::stockage::NumeroDuGenre(c, a.G, v, NV_TS_OBL_##O, NV_TS_OUI_##T, Df, \
                                                            ::nv::stockage::TexteSansTable(__VA_ARGS__)));
#define NV_TS_LIRE_IDENT(Table, O, T, Df) \
  ::nv::stockage::Affecter(               \
      m, ::nv::ConvertirIdentEnNumero(Table, v, NV_TS_OBL_##O, c.Xi(), c.Erreur, NV_TS_OUI_##T, Df));
#define NV_TS_LCONV_Crochet(H) R::H(c, v, a);

// Writing conversions: the field m of the record a into the stored value v.
#define NV_TS_ECONV_Copie ::nv::stockage::Extraire(m, v);
#define NV_TS_ECONV_Semaines ::nv::stockage::Extraire(::nv::stockage::SemainesDeDomaine(m), v);
#define NV_TS_ECONV_Constante(K) v = static_cast<typename TE::Valeur>(K);
#define NV_TS_ECONV_Valeurs(T)                                                                                       \
  if (!::nv::stockage::TraduireEcrite(R::T, m, v))                                                                   \
    c.AjouterErreur(                                                                                                 \
        ::nv::FormaterMessage(::nv::stockage::MsgValeurSansEquivalent, {::nv::stockage::TexteValeur(m), nomStocke}), \
        false);
#define NV_TS_ECONV_Ident(Y, O, T, Df) NV_TS_ECRIRE_IDENT(::nv::stockage::TableDe<TXi##Y>(c), O, T, Df)
#define NV_TS_ECONV_IdentSens(Y, O, T, Df, OE, TE2, DfE) \
  NV_TS_ECRIRE_IDENT(::nv::stockage::TableDe<TXi##Y>(c), OE, TE2, DfE)
#define NV_TS_ECONV_IdentDuGenre(G, O, T, Df, ...)                              \
  v = ::nv::stockage::IdentDuGenre(c, a.G, m, NV_TS_OBL_##O, NV_TS_OUI_##T, Df, \
                                   ::nv::stockage::TexteSansTable(__VA_ARGS__));
#define NV_TS_ECRIRE_IDENT(Table, O, T, Df) \
  v = ::nv::ConvertirNumeroEnIdent(Table, m, NV_TS_OBL_##O, c.Xi(), c.Erreur, NV_TS_OUI_##T, Df);
#define NV_TS_ECONV_Crochet(H) R::H(c, a, v);

// --- the expansions: one handler per entry kind, empty where the expansion has nothing to say ---

// The enumeration of the layouts.
#define NV_TSN(K, ...) NV_TSN_##K(__VA_ARGS__)
#define NV_TSN_Nom(...)
#define NV_TSN_Regles(...)
#define NV_TSN_Famille(...)
#define NV_TSN_Choix(...)
#define NV_TSN_Courante(...) Courante,
#define NV_TSN_Ancienne(L, ...) L,
#define NV_TSN_Champ(...)
#define NV_TSN_Crochet(...)
#define NV_TSN_Ignore(...)
#define NV_TSN_Bourrage(...)
#define NV_TSN_Gestionnaire(...)
#define NV_TSN_SansTable(...)
#define NV_TSN_TableAjoutee(...)
#define NV_TSN_VersionCreation(...)
#define NV_TSN_Convertisseur(...)
#define NV_TSN_ConvertisseurPartage(...)

// The stored name, the rules, the storage base.
#define NV_TSNOM(K, ...) NV_TSNOM_##K(__VA_ARGS__)
#define NV_TSNOM_Nom(N) static constexpr const char* NomStocke = N;
#define NV_TSNOM_Regles(C) using TRegles = C;
#define NV_TSNOM_Famille(F) using TFamille = ::nv::stockage::TFamille##F;
#define NV_TSNOM_Choix(...)
#define NV_TSNOM_Courante(...)
#define NV_TSNOM_Ancienne(...)
#define NV_TSNOM_Champ(...)
#define NV_TSNOM_Crochet(...)
#define NV_TSNOM_Ignore(...)
#define NV_TSNOM_Bourrage(...)
#define NV_TSNOM_Gestionnaire(...)
#define NV_TSNOM_TableAjoutee(...)
#define NV_TSNOM_SansTable() static constexpr bool SansTable = true;
#define NV_TSNOM_VersionCreation(...)
#define NV_TSNOM_Convertisseur(...)
#define NV_TSNOM_ConvertisseurPartage(...)

// The description of each layout.
#define NV_TSD(K, ...) NV_TSD_##K(__VA_ARGS__)
#define NV_TSD_Nom(...)
#define NV_TSD_Regles(...)
#define NV_TSD_Famille(...)
#define NV_TSD_Choix(...)
#define NV_TSD_Courante(Classe, Nom, Forme, Taille, ...) {Id::Courante, Nom, Taille, NV_TS_FORME_##Forme, true},
#define NV_TSD_Ancienne(L, Classe, Nom, Forme, Taille, ...) {Id::L, Nom, Taille, NV_TS_FORME_##Forme, false},
#define NV_TSD_Champ(...)
#define NV_TSD_Crochet(...)
#define NV_TSD_Ignore(...)
#define NV_TSD_Bourrage(...)
#define NV_TSD_Gestionnaire(...)
#define NV_TSD_SansTable(...)
#define NV_TSD_TableAjoutee(...)
#define NV_TSD_VersionCreation(...)
#define NV_TSD_Convertisseur(...)
#define NV_TSD_ConvertisseurPartage(...)

// The place of every stored field.
#define NV_TSI(K, ...) NV_TSI_##K(__VA_ARGS__)
#define NV_TSI_Nom(...)
#define NV_TSI_Regles(...)
#define NV_TSI_Famille(...)
#define NV_TSI_Choix(...)
#define NV_TSI_Courante(...)
#define NV_TSI_Ancienne(...)
#define NV_TSI_Champ(L, Off, Enc, NomS, Membre, Conv) NV_TS_INTERVALLE(L, Off, NV_TS_ENC_##Enc)
#define NV_TSI_Crochet(L, Off, Enc, NomS, H) NV_TS_INTERVALLE(L, Off, NV_TS_ENC_##Enc)
#define NV_TSI_Ignore(L, Off, Enc, NomS) NV_TS_INTERVALLE(L, Off, NV_TS_ENC_##Enc)
#define NV_TSI_Bourrage(L, Off, T) {Id::L, (Off), (T), false},
#define NV_TSI_Gestionnaire(...)
#define NV_TSI_SansTable(...)
#define NV_TSI_TableAjoutee(...)
#define NV_TSI_VersionCreation(...)
#define NV_TSI_Convertisseur(...)
#define NV_TSI_ConvertisseurPartage(...)

// The record's fields each layout's reading writes (see EcritChaqueChamp).
#define NV_TSW(K, ...) NV_TSW_##K(__VA_ARGS__)
#define NV_TSW_Nom(...)
#define NV_TSW_Regles(...)
#define NV_TSW_Famille(...)
#define NV_TSW_Choix(...)
#define NV_TSW_Courante(...)
#define NV_TSW_Ancienne(...)
#define NV_TSW_Champ(L, Off, Enc, NomS, Membre, Conv) \
  {Id::L, ::nv::stockage::DecalageDans(a, a.Membre), sizeof(a.Membre), NV_TS_ECRIT_##Conv, false},
#define NV_TSW_Crochet(L, ...) {Id::L, 0, 0, false, true},
#define NV_TSW_Ignore(...)
#define NV_TSW_Bourrage(...)
#define NV_TSW_Gestionnaire(...)
#define NV_TSW_SansTable(...)
#define NV_TSW_TableAjoutee(...)
#define NV_TSW_VersionCreation(...)
#define NV_TSW_Convertisseur(...)
#define NV_TSW_ConvertisseurPartage(...)

// The checks of each layout.
#define NV_TSV(K, ...) NV_TSV_##K(__VA_ARGS__)
#define NV_TSV_Nom(...)
#define NV_TSV_Regles(...)
#define NV_TSV_Famille(...)
#define NV_TSV_Choix(...)
#define NV_TSV_Courante(Classe, Nom, Forme, Taille, ...) NV_TS_VERIFIER(Courante, Nom, Forme, Taille)
#define NV_TSV_Ancienne(L, Classe, Nom, Forme, Taille, ...) NV_TS_VERIFIER(L, Nom, Forme, Taille)
#define NV_TSV_Champ(...)
#define NV_TSV_Crochet(...)
#define NV_TSV_Ignore(...)
#define NV_TSV_Bourrage(...)
#define NV_TSV_Gestionnaire(...)
#define NV_TSV_SansTable(...)
#define NV_TSV_TableAjoutee(...)
#define NV_TSV_VersionCreation(...)
#define NV_TSV_Convertisseur(...)
#define NV_TSV_ConvertisseurPartage(...)

// The storage class of each layout.
#define NV_TSC(K, ...) NV_TSC_##K(__VA_ARGS__)
#define NV_TSC_Nom(...)
#define NV_TSC_Regles(...)
#define NV_TSC_Famille(...)
#define NV_TSC_Choix(...)
#define NV_TSC_Courante(Classe, Nom, Forme, Taille, ...) NV_TS_CLASSE(Courante, Classe, __VA_ARGS__)
#define NV_TSC_Ancienne(L, Classe, Nom, Forme, Taille, ...) NV_TS_CLASSE(L, Classe, __VA_ARGS__)
#define NV_TSC_Champ(...)
#define NV_TSC_Crochet(...)
#define NV_TSC_Ignore(...)
#define NV_TSC_Bourrage(...)
#define NV_TSC_Gestionnaire(...)
#define NV_TSC_SansTable(...)
#define NV_TSC_TableAjoutee(...)
#define NV_TSC_VersionCreation(...)
#define NV_TSC_Convertisseur(...)
#define NV_TSC_ConvertisseurPartage(...)

// Reading: the statements of one pass (1 plain fields, 2 references and hooks).
#define NV_TSL1(K, ...) NV_TSL_##K(1, __VA_ARGS__)
#define NV_TSL2(K, ...) NV_TSL_##K(2, __VA_ARGS__)
#define NV_TSL_Nom(...)
#define NV_TSL_Regles(...)
#define NV_TSL_Famille(...)
#define NV_TSL_Choix(...)
#define NV_TSL_Courante(...)
#define NV_TSL_Ancienne(...)
#define NV_TSL_Champ(P, L, Off, Enc, NomS, Membre, Conv)                          \
  if constexpr (D == Id::L && NV_TS_PASSE_##Conv == P) {                          \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, decltype(a.Membre)>; \
    [[maybe_unused]] constexpr const char* nomStocke = #NomS;                     \
    [[maybe_unused]] auto& m = a.Membre;                                          \
    if (!(NV_TS_DIRECT_##Conv && ::nv::stockage::LireDirect<TE>(n + (Off), m))) { \
      typename TE::Valeur v = TE::Lire(n + (Off), c);                             \
      NV_TS_LCONV_##Conv                                                          \
    }                                                                             \
  }
#define NV_TSL_Crochet(P, L, Off, Enc, NomS, H)                     \
  if constexpr (D == Id::L && P == 2) {                             \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, void>; \
    R::H(c, TE::Lire(n + (Off), c), a);                             \
  }
#define NV_TSL_Ignore(...)
#define NV_TSL_Bourrage(...)
#define NV_TSL_Gestionnaire(...)
#define NV_TSL_SansTable(...)
#define NV_TSL_TableAjoutee(...)
#define NV_TSL_VersionCreation(...)
#define NV_TSL_Convertisseur(...)
#define NV_TSL_ConvertisseurPartage(...)

// Writing: the same, the other way.
#define NV_TSE1(K, ...) NV_TSE_##K(1, __VA_ARGS__)
#define NV_TSE2(K, ...) NV_TSE_##K(2, __VA_ARGS__)
#define NV_TSE_Nom(...)
#define NV_TSE_Regles(...)
#define NV_TSE_Famille(...)
#define NV_TSE_Choix(...)
#define NV_TSE_Courante(...)
#define NV_TSE_Ancienne(...)
#define NV_TSE_Champ(P, L, Off, Enc, NomS, Membre, Conv)                          \
  if constexpr (D == Id::L && NV_TS_PASSE_##Conv == P) {                          \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, decltype(a.Membre)>; \
    [[maybe_unused]] constexpr const char* nomStocke = #NomS;                     \
    [[maybe_unused]] const auto& m = a.Membre;                                    \
    typename TE::Valeur v{};                                                      \
    NV_TS_ECONV_##Conv TE::Ecrire(n + (Off), v, c);                               \
  }
#define NV_TSE_Crochet(P, L, Off, Enc, NomS, H)                     \
  if constexpr (D == Id::L && P == 2) {                             \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, void>; \
    typename TE::Valeur v{};                                        \
    R::H(c, a, v);                                                  \
    TE::Ecrire(n + (Off), v, c);                                    \
  }
#define NV_TSE_Ignore(...)
#define NV_TSE_Bourrage(...)
#define NV_TSE_Gestionnaire(...)
#define NV_TSE_SansTable(...)
#define NV_TSE_TableAjoutee(...)
#define NV_TSE_VersionCreation(...)
#define NV_TSE_Convertisseur(...)
#define NV_TSE_ConvertisseurPartage(...)

// Field-by-field reading, in list order (the stored order).
#define NV_TSFL(K, ...) NV_TSFL_##K(__VA_ARGS__)
#define NV_TSFL_Nom(...)
#define NV_TSFL_Regles(...)
#define NV_TSFL_Famille(...)
#define NV_TSFL_Choix(...)
#define NV_TSFL_Courante(...)
#define NV_TSFL_Ancienne(...)
#define NV_TSFL_Champ(L, Off, Enc, NomS, Membre, Conv) \
  NV_TS_FLUX(LireFlux, L, Off, NV_TS_ENC_##Enc, decltype(TypeArticle::Membre))
#define NV_TSFL_Crochet(L, Off, Enc, NomS, H) NV_TS_FLUX(LireFlux, L, Off, NV_TS_ENC_##Enc, void)
#define NV_TSFL_Ignore(L, Off, Enc, NomS) NV_TS_FLUX(LireFlux, L, Off, NV_TS_ENC_##Enc, void)
#define NV_TSFL_Bourrage(...)
#define NV_TSFL_Gestionnaire(...)
#define NV_TSFL_SansTable(...)
#define NV_TSFL_TableAjoutee(...)
#define NV_TSFL_VersionCreation(...)
#define NV_TSFL_Convertisseur(...)
#define NV_TSFL_ConvertisseurPartage(...)

// Field-by-field writing, in list order (the stored order).
#define NV_TSFE(K, ...) NV_TSFE_##K(__VA_ARGS__)
#define NV_TSFE_Nom(...)
#define NV_TSFE_Regles(...)
#define NV_TSFE_Famille(...)
#define NV_TSFE_Choix(...)
#define NV_TSFE_Courante(...)
#define NV_TSFE_Ancienne(...)
#define NV_TSFE_Champ(L, Off, Enc, NomS, Membre, Conv) \
  NV_TS_FLUX(EcrireFlux, L, Off, NV_TS_ENC_##Enc, decltype(TypeArticle::Membre))
#define NV_TSFE_Crochet(L, Off, Enc, NomS, H) NV_TS_FLUX(EcrireFlux, L, Off, NV_TS_ENC_##Enc, void)
#define NV_TSFE_Ignore(L, Off, Enc, NomS) NV_TS_FLUX(EcrireFlux, L, Off, NV_TS_ENC_##Enc, void)
#define NV_TSFE_Bourrage(...)
#define NV_TSFE_Gestionnaire(...)
#define NV_TSFE_SansTable(...)
#define NV_TSFE_TableAjoutee(...)
#define NV_TSFE_VersionCreation(...)
#define NV_TSFE_Convertisseur(...)
#define NV_TSFE_ConvertisseurPartage(...)

// A record of a call written straight from the in-memory record, in list order (the stored order): each
// field converted as the writing pass converts it and written as its stored field would be, a string
// field of a std::string copied straight from the record.
#define NV_TSEA(K, ...) NV_TSEA_##K(__VA_ARGS__)
#define NV_TSEA_Nom(...)
#define NV_TSEA_Regles(...)
#define NV_TSEA_Famille(...)
#define NV_TSEA_Choix(...)
#define NV_TSEA_Courante(...)
#define NV_TSEA_Ancienne(...)
#define NV_TSEA_Gestionnaire(...)
#define NV_TSEA_SansTable(...)
#define NV_TSEA_TableAjoutee(...)
#define NV_TSEA_VersionCreation(...)
#define NV_TSEA_Convertisseur(...)
#define NV_TSEA_ConvertisseurPartage(...)
#define NV_TSEA_Champ(L, Off, Enc, NomS, Membre, Conv)                                                \
  if constexpr (D == Id::L) {                                                                         \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, decltype(a.Membre)>;                     \
    [[maybe_unused]] constexpr const char* nomStocke = #NomS;                                         \
    [[maybe_unused]] const auto& m = a.Membre;                                                        \
    if constexpr (NV_TS_DIRECT_##Conv && ::nv::stockage::ChaineTelleQuelle<TE, decltype(a.Membre)>) { \
      if (::nv::stockage::EcrireChaineTelleQuelle(f, m) < 0) return false;                            \
    } else {                                                                                          \
      typename TE::Valeur v{};                                                                        \
      NV_TS_ECONV_##Conv if (::nv::stockage::EcrireValeurFlux<TE>(f, v, c) < 0) return false;         \
    }                                                                                                 \
  }
#define NV_TSEA_Crochet(L, Off, Enc, NomS, H)                            \
  if constexpr (D == Id::L) {                                            \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, void>;      \
    typename TE::Valeur v{};                                             \
    R::H(c, a, v);                                                       \
    if (::nv::stockage::EcrireValeurFlux<TE>(f, v, c) < 0) return false; \
  }
#define NV_TSEA_Ignore(L, Off, Enc, NomS)                           \
  if constexpr (D == Id::L) {                                       \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, void>; \
    const uint8_t zero[TE::Taille] = {};                            \
    if (TE::EcrireFlux(f, zero, c.Reserve) < 0) return false;       \
  }
#define NV_TSEA_Bourrage(...)

// A record of a call read from the formatter in list order: a string field of a std::string that the
// first pass copies straight into the record, every other field into the stored record n, as
// field-by-field reading reads it.
#define NV_TSLA(K, ...) NV_TSLA_##K(__VA_ARGS__)
#define NV_TSLA_Nom(...)
#define NV_TSLA_Regles(...)
#define NV_TSLA_Famille(...)
#define NV_TSLA_Choix(...)
#define NV_TSLA_Courante(...)
#define NV_TSLA_Ancienne(...)
#define NV_TSLA_Gestionnaire(...)
#define NV_TSLA_SansTable(...)
#define NV_TSLA_TableAjoutee(...)
#define NV_TSLA_VersionCreation(...)
#define NV_TSLA_Convertisseur(...)
#define NV_TSLA_ConvertisseurPartage(...)
#define NV_TSLA_Champ(L, Off, Enc, NomS, Membre, Conv)                                       \
  if constexpr (D == Id::L) {                                                                \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, decltype(TypeArticle::Membre)>; \
    if constexpr (NV_TS_PASSE_##Conv == 1 && NV_TS_DIRECT_##Conv &&                          \
                  ::nv::stockage::ChaineTelleQuelle<TE, decltype(TypeArticle::Membre)>) {    \
      if (::nv::stockage::LireChaineTelleQuelle(f, a.Membre) < 0) return false;              \
    } else {                                                                                 \
      if (TE::LireFlux(f, n + (Off), r) < 0) return false;                                   \
    }                                                                                        \
  }
#define NV_TSLA_Crochet(L, Off, Enc, NomS, H) NV_TS_FLUX(LireFlux, L, Off, NV_TS_ENC_##Enc, void)
#define NV_TSLA_Ignore(L, Off, Enc, NomS) NV_TS_FLUX(LireFlux, L, Off, NV_TS_ENC_##Enc, void)
#define NV_TSLA_Bourrage(...)

// The first pass of the conversion of what NV_TSLA read into the stored record (the strings it copied
// into the record are converted already).
#define NV_TSLB(K, ...) NV_TSLB_##K(__VA_ARGS__)
#define NV_TSLB_Nom(...)
#define NV_TSLB_Regles(...)
#define NV_TSLB_Famille(...)
#define NV_TSLB_Choix(...)
#define NV_TSLB_Courante(...)
#define NV_TSLB_Ancienne(...)
#define NV_TSLB_Gestionnaire(...)
#define NV_TSLB_SansTable(...)
#define NV_TSLB_TableAjoutee(...)
#define NV_TSLB_VersionCreation(...)
#define NV_TSLB_Convertisseur(...)
#define NV_TSLB_ConvertisseurPartage(...)
#define NV_TSLB_Champ(L, Off, Enc, NomS, Membre, Conv)                                              \
  if constexpr (!(NV_TS_PASSE_##Conv == 1 && NV_TS_DIRECT_##Conv &&                                 \
                  ::nv::stockage::ChaineTelleQuelle<                                                \
                      ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, decltype(TypeArticle::Membre)>, \
                      decltype(TypeArticle::Membre)>)) {                                            \
    NV_TSL_Champ(1, L, Off, Enc, NomS, Membre, Conv)                                                \
  }
#define NV_TSLB_Crochet(...)
#define NV_TSLB_Ignore(...)
#define NV_TSLB_Bourrage(...)

// The release of the strings of a net record.
#define NV_TSZ(K, ...) NV_TSZ_##K(__VA_ARGS__)
#define NV_TSZ_Nom(...)
#define NV_TSZ_Regles(...)
#define NV_TSZ_Famille(...)
#define NV_TSZ_Choix(...)
#define NV_TSZ_Courante(...)
#define NV_TSZ_Ancienne(...)
#define NV_TSZ_Champ(L, Off, Enc, ...) NV_TS_FINALISER(L, Off, NV_TS_ENC_##Enc)
#define NV_TSZ_Crochet(L, Off, Enc, ...) NV_TS_FINALISER(L, Off, NV_TS_ENC_##Enc)
#define NV_TSZ_Ignore(L, Off, Enc, ...) NV_TS_FINALISER(L, Off, NV_TS_ENC_##Enc)
#define NV_TSZ_Bourrage(...)
#define NV_TSZ_Gestionnaire(...)
#define NV_TSZ_SansTable(...)
#define NV_TSZ_TableAjoutee(...)
#define NV_TSZ_VersionCreation(...)
#define NV_TSZ_Convertisseur(...)
#define NV_TSZ_ConvertisseurPartage(...)

// Series reading: each hook of rules that do not admit it rules it out for its layout.
#define NV_TSO(K, ...) NV_TSO_##K(__VA_ARGS__)
#define NV_TSO_Nom(...)
#define NV_TSO_Regles(...)
#define NV_TSO_Famille(...)
#define NV_TSO_Choix(...)
#define NV_TSO_Courante(...)
#define NV_TSO_Ancienne(...)
#define NV_TSO_Champ(L, Off, Enc, NomS, Membre, Conv) &&!(D == Id::L && NV_TSOC_##Conv)
#define NV_TSO_Crochet(L, ...) &&(D != Id::L || ::nv::stockage::CrochetsEnSerie<R>())
#define NV_TSO_Ignore(...)
#define NV_TSO_Bourrage(...)
#define NV_TSO_Gestionnaire(...)
#define NV_TSO_SansTable(...)
#define NV_TSO_TableAjoutee(...)
#define NV_TSO_VersionCreation(...)
#define NV_TSO_Convertisseur(...)
#define NV_TSO_ConvertisseurPartage(...)
#define NV_TSOC_Copie false
#define NV_TSOC_Semaines false
#define NV_TSOC_Constante(...) false
#define NV_TSOC_Valeurs(...) false
#define NV_TSOC_Ident(...) false
#define NV_TSOC_IdentSens(...) false
#define NV_TSOC_IdentDuGenre(...) false
#define NV_TSOC_Crochet(...) !::nv::stockage::CrochetsEnSerie<R>()

// The factories of the classes and the codecs of their layouts.
#define NV_TSX(K, ...) NV_TSX_##K(__VA_ARGS__)
#define NV_TSX_Nom(...)
#define NV_TSX_Regles(...)
#define NV_TSX_Famille(...)
#define NV_TSX_Choix(...)
#define NV_TSX_Courante(Classe, ...)                                                                           \
  NV_TS_FABRIQUE(Classe)                                                                                       \
  NV_TS_INSTANCIER(Courante)                                                                                   \
  template void TCodecsTable::Encoder<TCodecsTable::Id::Courante>(::nv::stockage::TContexteCodec&,             \
                                                                  const TCodecsTable::TypeArticle&, uint8_t*); \
  NV_TS_INSTANCIER_APPEL(Courante)
#define NV_TSX_Ancienne(L, Classe, ...) \
  NV_TS_FABRIQUE(Classe)                \
  NV_TS_INSTANCIER(L)
#define NV_TSX_Champ(...)
#define NV_TSX_Crochet(...)
#define NV_TSX_Ignore(...)
#define NV_TSX_Bourrage(...)
#define NV_TSX_Gestionnaire(...)
#define NV_TSX_SansTable(...)
#define NV_TSX_TableAjoutee(...)
#define NV_TSX_VersionCreation(...)
#define NV_TSX_Convertisseur(...)
#define NV_TSX_ConvertisseurPartage(...)

// The tests of the instantiator, in order.
#define NV_TSK(K, ...) NV_TSK_##K(__VA_ARGS__)
#define NV_TSK_Nom(...)
#define NV_TSK_Regles(...)
#define NV_TSK_Famille(...)
#define NV_TSK_Choix(L, P, ...) \
  if (::nv::stockage::Correspond(produit, ::nv::P, version, {__VA_ARGS__})) return TCodecsTable::Id::L;
#define NV_TSK_Courante(...)
#define NV_TSK_Ancienne(...)
#define NV_TSK_Champ(...)
#define NV_TSK_Crochet(...)
#define NV_TSK_Ignore(...)
#define NV_TSK_Bourrage(...)
#define NV_TSK_Gestionnaire(...)
#define NV_TSK_SansTable(...)
#define NV_TSK_TableAjoutee(...)
#define NV_TSK_VersionCreation(...)
#define NV_TSK_Convertisseur(...)
#define NV_TSK_ConvertisseurPartage(...)

// The factory of the chosen layout.
#define NV_TSB(K, ...) NV_TSB_##K(__VA_ARGS__)
#define NV_TSB_Nom(...)
#define NV_TSB_Regles(...)
#define NV_TSB_Famille(...)
#define NV_TSB_Choix(...)
#define NV_TSB_Courante(Classe, ...) \
  if (choix == TCodecsTable::Id::Courante) return &Classe::Creer;
#define NV_TSB_Ancienne(L, Classe, ...) \
  if (choix == TCodecsTable::Id::L) return &Classe::Creer;
#define NV_TSB_Champ(...)
#define NV_TSB_Crochet(...)
#define NV_TSB_Ignore(...)
#define NV_TSB_Bourrage(...)
#define NV_TSB_Gestionnaire(...)
#define NV_TSB_SansTable(...)
#define NV_TSB_TableAjoutee(...)
#define NV_TSB_VersionCreation(...)
#define NV_TSB_Convertisseur(...)
#define NV_TSB_ConvertisseurPartage(...)

// The in-memory table the instantiator adds to the base.
#define NV_TST(K, ...) NV_TST_##K(__VA_ARGS__)
#define NV_TST_Nom(...)
#define NV_TST_Regles(...)
#define NV_TST_Famille(...)
#define NV_TST_Choix(...)
#define NV_TST_Courante(...)
#define NV_TST_Ancienne(...)
#define NV_TST_Champ(...)
#define NV_TST_Crochet(...)
#define NV_TST_Ignore(...)
#define NV_TST_Bourrage(...)
#define NV_TST_Gestionnaire(...)
#define NV_TST_Convertisseur(...)
#define NV_TST_ConvertisseurPartage(...)
#define NV_TST_VersionCreation(...)
#define NV_TST_SansTable(...)
#define NV_TST_TableAjoutee()                                      \
  if (choix != TCodecsTable::Id::Aucune && ABase->BaseXi() &&      \
      !ABase->BaseXi()->TableDeClasse(TTableXi::ClasseStatique())) \
    ABase->BaseXi()->AjouterTable(::nv::Creer<TTableXi>());

// The manager and the converters of the instantiator.
#define NV_TSA(K, ...) NV_TSA_##K(__VA_ARGS__)
#define NV_TSA_Nom(...)
#define NV_TSA_Regles(...)
#define NV_TSA_Famille(...)
#define NV_TSA_Choix(...)
#define NV_TSA_Courante(...)
#define NV_TSA_Ancienne(...)
#define NV_TSA_Champ(...)
#define NV_TSA_Crochet(...)
#define NV_TSA_Ignore(...)
#define NV_TSA_Bourrage(...)
#define NV_TSA_Gestionnaire(Classe, ...)    \
  if (netXi && ABase->BaseXi())             \
    netXi->SetGestionnaireArticlesInitiaux( \
        ::nv::Creer<Classe>(ABase->BaseXi() __VA_OPT__(, NV_TS_SELON_FICHIER(__VA_ARGS__))));
#define NV_TS_SELON_FICHIER(P, ...) ::nv::stockage::Correspond(produit, ::nv::P, version, {__VA_ARGS__})
#define NV_TSA_SansTable(...)
#define NV_TSA_TableAjoutee(...)
#define NV_TSA_VersionCreation(A, B, C, D) \
  if (netXi) netXi->SetVersionCreation(A, B, C, D);
#define NV_TSA_Convertisseur(Nom, Classe, P, ...)                                                               \
  if (netXi && netXi->Convertisseurs() && ::nv::stockage::Correspond(produit, ::nv::P, version, {__VA_ARGS__})) \
    netXi->Convertisseurs()->AjouterTranslateur(Nom, ::nv::Creer<Classe>(ABase->BaseXi()));
#define NV_TSA_ConvertisseurPartage(Nom, Classe, P, ...)                        \
  if (netXi && netXi->Convertisseurs() && !netXi->Convertisseurs()->Get(Nom) && \
      ::nv::stockage::Correspond(produit, ::nv::P, version, {__VA_ARGS__}))     \
    netXi->Convertisseurs()->AjouterTranslateur(Nom, ::nv::Creer<Classe>(ABase->BaseXi()));

// --- helpers of the expansions ---

#define NV_TS_INTERVALLE(L, Off, TEnc) {Id::L, (Off), TEnc::Taille, TEnc::Chaine},
#define NV_TS_DEFAUT(L, Forme, Taille) \
  ::nv::stockage::DefautDisposition(Intervalles, Id::L, Taille, NV_TS_FORME_##Forme)
#define NV_TS_VERIFIER(L, Nom, Forme, Taille)                                                            \
  static_assert(NV_TS_DEFAUT(L, Forme, Taille) != ::nv::stockage::TypeDefautDisposition::Chevauchement,  \
                "fields overlap in " Nom);                                                               \
  static_assert(NV_TS_DEFAUT(L, Forme, Taille) != ::nv::stockage::TypeDefautDisposition::Trou,           \
                "undeclared gap between fields in " Nom);                                                \
  static_assert(NV_TS_DEFAUT(L, Forme, Taille) != ::nv::stockage::TypeDefautDisposition::Total,          \
                "the fields of " Nom " do not end at its declared size");                                \
  static_assert(NV_TS_DEFAUT(L, Forme, Taille) != ::nv::stockage::TypeDefautDisposition::ChaineDansBloc, \
                "a string field in the block layout " Nom);
#define NV_TS_CLASSE(L, Classe, ...)                                                                           \
  using Classe##_Generique =                                                                                   \
      TCodecsTable::TFamille::Type<TCodecsTable::TypeArticle,                                                  \
                                   ::nv::stockage::TDispositionNet<TCodecsTable, TCodecsTable::Id::L>>;        \
  using Classe##_Parent = __VA_OPT__(__VA_ARGS__ <) Classe##_Generique __VA_OPT__(>);                          \
  class Classe : public Classe##_Parent {                                                                      \
    NV_CLASSE(Classe, Classe##_Parent)                                                                         \
   public:                                                                                                     \
    using Classe##_Parent::Classe##_Parent;                                                                    \
    /* The factory given to AjouterNetXiMF. */                                                                 \
    static ::nv::TNetXi* Creer(::nv::TNetBase* ANetBase, ::nv::TBaseXi* ABaseXi, ::nv::TXiClientServeur_* AXi, \
                               const std::string& ANomTable);                                                  \
    bool LectureEnSerie() const override {                                                                     \
      return TCodecsTable::EnSerie<TCodecsTable::Id::L>() &&                                                   \
             ::nv::stockage::PolitiqueEnSerie<Classe##_Parent, Classe##_Generique>();                          \
    }                                                                                                          \
    bool AvecApresChargement() const override { return ::nv::RedefinitApresChargement<Classe>(); }             \
    bool ConvertitSelonDeclaration() const override {                                                          \
      return NV_TS_CONVERTIT_SELON_DECLARATION(Classe, Classe##_Generique);                                    \
    }                                                                                                          \
    bool ConversionEcritChaqueChamp() const override {                                                         \
      return ConvertitSelonDeclaration() && TCodecsTable::EcritChaqueChamp<TCodecsTable::Id::L>();             \
    }                                                                                                          \
  };
#define NV_TS_FLUX(Op, L, Off, TEnc, M)                                               \
  if constexpr (D == Id::L) {                                                         \
    if (::nv::stockage::EncodagePour<TEnc, M>::Op(f, n + (Off), r) < 0) return false; \
  }
#define NV_TS_FINALISER(L, Off, TEnc) \
  if constexpr (D == Id::L) TEnc::Finaliser(n + (Off), r);
#define NV_TS_FABRIQUE(Classe)                                                                                \
  ::nv::TNetXi* Classe::Creer(::nv::TNetBase* ANetBase, ::nv::TBaseXi* ABaseXi, ::nv::TXiClientServeur_* AXi, \
                              const std::string& ANomTable) {                                                 \
    return ::nv::Creer<Classe>(ANetBase, ABaseXi, AXi, ANomTable);                                            \
  }
#define NV_TS_INSTANCIER(L)                                                                                   \
  template void TCodecsTable::Decoder<TCodecsTable::Id::L>(::nv::stockage::TContexteCodec&, const uint8_t*,   \
                                                           TCodecsTable::TypeArticle&);                       \
  template bool TCodecsTable::LireChamps<TCodecsTable::Id::L>(::nv::stockage::TFluxChamps&, uint8_t*,         \
                                                              ::nv::TReserveChainesNet&);                     \
  template bool TCodecsTable::EcrireChamps<TCodecsTable::Id::L>(::nv::stockage::TFluxChamps&, const uint8_t*, \
                                                                ::nv::TReserveChainesNet&);                   \
  template void TCodecsTable::Finaliser<TCodecsTable::Id::L>(uint8_t*, ::nv::TReserveChainesNet&);            \
  template bool TCodecsTable::EnSerie<TCodecsTable::Id::L>();                                                 \
  template bool TCodecsTable::EcritChaqueChamp<TCodecsTable::Id::L>();

#define NV_TS_INSTANCIER_APPEL(L)                                                                                      \
  template bool TCodecsTable::EcrireArticle<TCodecsTable::Id::L>(                                                      \
      ::nv::stockage::TFluxChamps&, ::nv::stockage::TContexteCodec&, const TCodecsTable::TypeArticle&);                \
  template bool TCodecsTable::LireArticle<TCodecsTable::Id::L>(::nv::stockage::TFluxChamps&, uint8_t*,                 \
                                                               ::nv::TReserveChainesNet&, TCodecsTable::TypeArticle&); \
  template void TCodecsTable::DecoderApresLecture<TCodecsTable::Id::L>(::nv::stockage::TContexteCodec&,                \
                                                                       const uint8_t*, TCodecsTable::TypeArticle&);

// --- the entry point of the header ---

#define NV_STOCKAGE(X)                                                                                                \
  inline namespace NvStockageNet##X {                                                                                 \
    struct TCodecsNet##X : ::nv::stockage::TDefautsStockage {                                                         \
      using TypeArticle = Type##X;                                                                                    \
      enum class Id : uint8_t { NV_STOCKAGE_##X(NV_TSN) Aucune };                                                     \
      NV_STOCKAGE_##X(NV_TSNOM) static constexpr ::nv::stockage::TInfoDisposition<Id> Infos[] = {                     \
          NV_STOCKAGE_##X(NV_TSD)};                                                                                   \
      /* The current layout; Aucune for a table that only older files hold. */                                        \
      static constexpr Id ParDefaut = ::nv::stockage::DispositionEcrite(Infos, Id::Aucune);                           \
      static constexpr ::nv::stockage::TIntervalle<Id> Intervalles[] = {NV_STOCKAGE_##X(NV_TSI)};                     \
      NV_STOCKAGE_##X(NV_TSV) /* The codecs of each layout, defined by NV_STOCKAGE_DEFINITIONS. */                    \
          template <Id D>                                                                                             \
          static void Decoder(::nv::stockage::TContexteCodec& c, const uint8_t* n, TypeArticle& a);                   \
      template <Id D>                                                                                                 \
      static void Encoder(::nv::stockage::TContexteCodec& c, const TypeArticle& a, uint8_t* n);                       \
      template <Id D>                                                                                                 \
      static bool LireChamps(::nv::stockage::TFluxChamps& f, uint8_t* n, ::nv::TReserveChainesNet& r);                \
      template <Id D>                                                                                                 \
      static bool EcrireChamps(::nv::stockage::TFluxChamps& f, const uint8_t* n, ::nv::TReserveChainesNet& r);        \
      template <Id D>                                                                                                 \
      static void Finaliser(uint8_t* n, ::nv::TReserveChainesNet& r);                                                 \
      /* A record of a call straight to and from the formatter (the current layout only). */                          \
      template <Id D>                                                                                                 \
      static bool EcrireArticle(::nv::stockage::TFluxChamps& f, ::nv::stockage::TContexteCodec& c,                    \
                                const TypeArticle& a);                                                                \
      template <Id D>                                                                                                 \
      static bool LireArticle(::nv::stockage::TFluxChamps& f, uint8_t* n, ::nv::TReserveChainesNet& r,                \
                              TypeArticle& a);                                                                        \
      template <Id D>                                                                                                 \
      static void DecoderApresLecture(::nv::stockage::TContexteCodec& c, const uint8_t* n, TypeArticle& a);           \
      /* Whether layout D's articles may be read in series. */                                                        \
      template <Id D>                                                                                                 \
      static bool EnSerie();                                                                                          \
      /* Whether layout D's reading writes every field of the record (stockage::EcritChaqueChamp). */                 \
      template <Id D>                                                                                                 \
      static bool EcritChaqueChamp();                                                                                 \
    };                                                                                                                \
    using TCodecsTable = TCodecsNet##X;                                                                               \
    NV_STOCKAGE_##X(                                                                                                  \
        NV_TSC) /* Chooses the storage class of the file being opened and registers it (see the top of this file). */ \
        class TInstanciateur##X {                                                                                     \
     public:                                                                                                          \
      static ::nv::TNetXi* Instancier(::nv::TNetBaseMonoFichier* ABase);                                              \
    };                                                                                                                \
  }

// --- the entry point of the .cpp ---

#define NV_STOCKAGE_DEFINITIONS(X)                                                                                    \
  inline namespace NvStockageNet##X {                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    void TCodecsNet##X::Decoder(::nv::stockage::TContexteCodec& c, const uint8_t* n, TypeArticle& a) {                \
      using R [[maybe_unused]] = typename ::nv::stockage::TDependant<TRegles, D>::Type;                               \
      NV_STOCKAGE_##X(NV_TSL1) NV_STOCKAGE_##X(NV_TSL2)                                                               \
    }                                                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    void TCodecsNet##X::Encoder(::nv::stockage::TContexteCodec& c, const TypeArticle& a, uint8_t* n) {                \
      using R [[maybe_unused]] = typename ::nv::stockage::TDependant<TRegles, D>::Type;                               \
      NV_STOCKAGE_##X(NV_TSE1) NV_STOCKAGE_##X(NV_TSE2)                                                               \
    }                                                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    bool TCodecsNet##X::LireChamps(::nv::stockage::TFluxChamps& f, uint8_t* n, ::nv::TReserveChainesNet& r) {         \
      NV_STOCKAGE_##X(NV_TSFL) return true;                                                                           \
    }                                                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    bool TCodecsNet##X::EcrireChamps(::nv::stockage::TFluxChamps& f, const uint8_t* n, ::nv::TReserveChainesNet& r) { \
      NV_STOCKAGE_##X(NV_TSFE) return true;                                                                           \
    }                                                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    bool TCodecsNet##X::EcrireArticle(::nv::stockage::TFluxChamps& f, ::nv::stockage::TContexteCodec& c,              \
                                      const TypeArticle& a) {                                                         \
      using R [[maybe_unused]] = typename ::nv::stockage::TDependant<TRegles, D>::Type;                               \
      NV_STOCKAGE_##X(NV_TSEA) return true;                                                                           \
    }                                                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    bool TCodecsNet##X::LireArticle(::nv::stockage::TFluxChamps& f, uint8_t* n, ::nv::TReserveChainesNet& r,          \
                                    TypeArticle& a) {                                                                 \
      NV_STOCKAGE_##X(NV_TSLA) return true;                                                                           \
    }                                                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    void TCodecsNet##X::DecoderApresLecture(::nv::stockage::TContexteCodec& c, const uint8_t* n, TypeArticle& a) {    \
      using R [[maybe_unused]] = typename ::nv::stockage::TDependant<TRegles, D>::Type;                               \
      NV_STOCKAGE_##X(NV_TSLB) NV_STOCKAGE_##X(NV_TSL2)                                                               \
    }                                                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    bool TCodecsNet##X::EnSerie() {                                                                                   \
      using R [[maybe_unused]] = typename ::nv::stockage::TDependant<TRegles, D>::Type;                               \
      return true NV_STOCKAGE_##X(NV_TSO);                                                                            \
    }                                                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    bool TCodecsNet##X::EcritChaqueChamp() {                                                                          \
      static const bool chaque = [] {                                                                                 \
        /* Where each stored field lands in a record (the layout's fields may name elements of arrays). */            \
        [[maybe_unused]] TypeArticle a{};                                                                             \
        const ::nv::stockage::TChampEcrit<Id> ecrits[] = {NV_STOCKAGE_##X(NV_TSW){Id::Aucune, 0, 0, false, false}};   \
        return ::nv::stockage::EcritChaqueChamp<Id>(::nv::InfoTypeOuNul<TypeArticle>(), sizeof(TypeArticle), ecrits,  \
                                                    D);                                                               \
      }();                                                                                                            \
      return chaque;                                                                                                  \
    }                                                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    void TCodecsNet##X::Finaliser([[maybe_unused]] uint8_t* n, [[maybe_unused]] ::nv::TReserveChainesNet& r){         \
        NV_STOCKAGE_##X(NV_TSZ)} NV_STOCKAGE_##X(NV_TSX)::nv::TNetXi*                                                 \
        TInstanciateur##X::Instancier(::nv::TNetBaseMonoFichier* ABase) {                                             \
      if (!ABase) return nullptr;                                                                                     \
      [[maybe_unused]] const ::nv::TypeProduitNorvane produit = ABase->ProduitLu();                                   \
      [[maybe_unused]] const ::nv::TypeVersion version = ABase->GetVersion();                                         \
      const TCodecsTable::Id choix = [&]() -> TCodecsTable::Id {                                                      \
        NV_STOCKAGE_##X(NV_TSK) return TCodecsTable::ParDefaut;                                                       \
      }();                                                                                                            \
      const ::nv::TNetXiClass classe = [&]() -> ::nv::TNetXiClass { NV_STOCKAGE_##X(NV_TSB) return nullptr; }();      \
      using TTableXi [[maybe_unused]] = TXi##X;                                                                       \
      NV_STOCKAGE_##X(NV_TST)::nv::TNetXi* netXi = ABase->AjouterNetXiMF(                                             \
          classe, TCodecsTable::SansTable ? nullptr : &TXi##X::ClasseStatique(), TCodecsTable::NomStocke);            \
      NV_STOCKAGE_##X(NV_TSA) return netXi;                                                                           \
    }                                                                                                                 \
  }
