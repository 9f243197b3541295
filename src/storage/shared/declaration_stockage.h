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
// new record (TNetXi::ConversionEcritChaqueChamp). A block layout without strings, of the record's size,
// whose reading copies each stored field's bytes as they are to the same offset of the record (copies of
// numbers into fields of their own type, of raw bytes into fields of their size: no truth value,
// enumeration, string, reference, value table, constant, hook or ignored field), is the record byte for
// byte: its class says so to the kernel (TypeInfosArticle::NetArticleEstLeRecord), whose load then
// copies the stored records themselves.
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

// The templates the expansions instantiate, the constants of the entries and the conversions, the
// expansions themselves; their helpers and the entry points follow.
#include "storage/shared/declaration_stockage_conversions.h"
#include "storage/shared/declaration_stockage_expansions.h"
#include "storage/shared/declaration_stockage_modeles.h"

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
  template bool TCodecsTable::EcritChaqueChamp<TCodecsTable::Id::L>();                                        \
  template bool TCodecsTable::EstLeRecord<TCodecsTable::Id::L>();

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
      /* Whether layout D's reading copies every field of the record as it is stored (stockage::ChampsTelsQuels). */  \
      template <Id D>                                                                                                 \
      static bool EstLeRecord();                                                                                      \
      /* The stored fields of every layout as their reading writes the record. */                                     \
      static std::span<const ::nv::stockage::TChampEcrit<Id>> ChampsEcrits();                                         \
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
      static const bool chaque = ::nv::stockage::EcritChaqueChamp<Id>(::nv::InfoTypeOuNul<TypeArticle>(),             \
                                                                      sizeof(TypeArticle), ChampsEcrits(), D);        \
      return chaque;                                                                                                  \
    }                                                                                                                 \
    template <TCodecsNet##X::Id D>                                                                                    \
    bool TCodecsNet##X::EstLeRecord() {                                                                               \
      static const bool telQuel = EcritChaqueChamp<D>() && ::nv::stockage::ChampsTelsQuels<Id>(ChampsEcrits(), D);    \
      return telQuel;                                                                                                 \
    }                                                                                                                 \
    std::span<const ::nv::stockage::TChampEcrit<TCodecsNet##X::Id>> TCodecsNet##X::ChampsEcrits() {                   \
      /* Where each stored field lands in a record (the layout's fields may name elements of arrays). */              \
      static const auto ecrits = [] {                                                                                 \
        [[maybe_unused]] TypeArticle a{};                                                                             \
        return std::to_array<::nv::stockage::TChampEcrit<Id>>(                                                        \
            {NV_STOCKAGE_##X(NV_TSW){Id::Aucune, 0, 0, false, false}});                                               \
      }();                                                                                                            \
      return ecrits;                                                                                                  \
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
