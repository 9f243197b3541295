// The expansions of a stored layout's declaration (declaration_stockage.h, which includes this header
// and runs them over the list `NV_STOCKAGE_<X>(E)`; a unit includes that one): for each expansion, one
// handler per entry kind, empty where the expansion has nothing to say. The helpers they call are in
// declaration_stockage.h.
#pragma once

// The enumeration of the layouts.
#define NV_TSN(K, ...) NV_TSN_##K(__VA_ARGS__)
// Each expansion needs a handler for each entry kind, even an empty one: the kind is pasted onto
// the prefix, so a kind without a handler would stay in the code as an unknown name followed by
// its arguments.
#define NV_TSN_Nom(...)
#define NV_TSN_Regles(...)
#define NV_TSN_Famille(...)
#define NV_TSN_Choix(...)
// The entry of the current layout carries no layout name, so its handlers supply the fixed name
// Courante; Ancienne takes its name from its first argument. Ancienne(L2, ...) thus gives "L2,",
// and the enumerators stand in list order. Other entries name their layout by one of these
// enumerators, so a misspelt name does not compile.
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
// The argument is pasted, not used as a type: Famille(Abc) names ::nv::stockage::TFamilleAbc.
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
// Only a list holding this entry gets the member from this expansion. The macro takes no
// arguments, so the entry must be written SansTable().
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
// The class and whatever follows the size are dropped here. Courante(TClasse, "Nom", ParChamps,
// 24) gives {Id::Courante, "Nom", 24, true, true}: the first flag is the form (false for Bloc),
// the last marks the current layout. The form is pasted too, so it has to be the bare word Bloc or
// ParChamps.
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
// Fields, hooks and ignored entries all claim their place through their encoding, so none of them
// repeats a size that could disagree with it.
#define NV_TSI_Champ(L, Off, Enc, NomS, Membre, Conv) NV_TS_INTERVALLE(L, Off, NV_TS_ENC_##Enc)
#define NV_TSI_Crochet(L, Off, Enc, NomS, H) NV_TS_INTERVALLE(L, Off, NV_TS_ENC_##Enc)
#define NV_TSI_Ignore(L, Off, Enc, NomS) NV_TS_INTERVALLE(L, Off, NV_TS_ENC_##Enc)
// Padding has no encoding to take a size from, so the entry gives the number itself: Bourrage(L2,
// 6, 2) gives {Id::L2, (6), (2), false}.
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
// One row per field: its place and size in the record a, whether the conversion writes it for any
// stored value, the hook mark (false), its stored offset, and whether its bytes are copied
// unchanged. Pasting joins the prefix to the first word of Conv, and the conversion's own
// arguments then go to that macro: with Valeurs(T), NV_TS_ECRIT_Valeurs(T) gives false, so such a
// field does not count as surely written. With Copie, the last member depends on CopieTelleQuelle
// alone.
#define NV_TSW_Champ(L, Off, Enc, NomS, Membre, Conv)                                                      \
  {Id::L,                                                                                                  \
   ::nv::stockage::DecalageDans(a, a.Membre),                                                              \
   sizeof(a.Membre),                                                                                       \
   NV_TS_ECRIT_##Conv,                                                                                     \
   false,                                                                                                  \
   (Off),                                                                                                  \
   NV_TS_COPIE_##Conv &&                                                                                   \
       ::nv::stockage::CopieTelleQuelle<::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, decltype(a.Membre)>, \
                                        std::remove_cvref_t<decltype(a.Membre)>>},
// A hook receives the whole record, so no single field can be named for it: the row has a zero
// place and size, and only its fifth member, true, tells it from the row of an ignored field. The
// two members left out take their defaults.
#define NV_TSW_Crochet(L, ...) {Id::L, 0, 0, false, true},
#define NV_TSW_Ignore(L, ...) {Id::L, 0, 0, false, false},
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
// The class is left out, as the checks bear on the name, the form and the size. The word Courante
// is passed as the layout because the entry has none of its own.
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
// The arguments after the size, which the description and the checks drop, are used here: they go
// on to NV_TS_CLASSE behind the layout and the class.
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
// The same handlers serve both passes, the pass number being put in front of the entry's
// arguments. References come second because some read the record: IdentDuGenre uses a.G, which
// must already hold its value. If G is a plain field, pass 1 has filled it even where the list
// puts it after the reference.
#define NV_TSL2(K, ...) NV_TSL_##K(2, __VA_ARGS__)
#define NV_TSL_Nom(...)
#define NV_TSL_Regles(...)
#define NV_TSL_Famille(...)
#define NV_TSL_Choix(...)
#define NV_TSL_Courante(...)
#define NV_TSL_Ancienne(...)
// The statements survive only in the layout D being read and in the conversion's own pass: for
// Copie the test is 1 == P, so pass 2 drops the field. Copie first tries LireDirect, and a true
// result ends the field; otherwise the value is read into v and converted into m. For the other
// conversions the direct flag is false, so LireDirect is not called. The braces of each entry keep
// TE, m, v and nomStocke local, so entries can follow one another. nomStocke serves the error
// message of Valeurs alone, hence maybe_unused.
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
// A hook entry has no field of the record, so its encoding is chosen with void in place of a field
// type. It runs in pass 2 and can rely on the fields set by pass 1.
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
// There is no direct path here: every value goes through v. It starts value-initialized, so a
// conversion that does not set it still stores a defined value; after Valeurs reports an unknown
// value, for instance, Ecrire runs all the same. The NV_TS_ECONV_ macros end with their own
// semicolon, which is why none stands before TE::Ecrire; a new conversion must do the same.
#define NV_TSE_Champ(P, L, Off, Enc, NomS, Membre, Conv)                          \
  if constexpr (D == Id::L && NV_TS_PASSE_##Conv == P) {                          \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, decltype(a.Membre)>; \
    [[maybe_unused]] constexpr const char* nomStocke = #NomS;                     \
    [[maybe_unused]] const auto& m = a.Membre;                                    \
    typename TE::Valeur v{};                                                      \
    NV_TS_ECONV_##Conv TE::Ecrire(n + (Off), v, c);                               \
  }
// The hook is called by the same name as in reading but with its last two arguments swapped: (c,
// a, v) here, (c, value, a) there. Rules for a layout that is both read and written must accept
// both calls.
#define NV_TSE_Crochet(P, L, Off, Enc, NomS, H)                     \
  if constexpr (D == Id::L && P == 2) {                             \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, void>; \
    typename TE::Valeur v{};                                        \
    R::H(c, a, v);                                                  \
    TE::Ecrire(n + (Off), v, c);                                    \
  }
// Nothing is written for an ignored field or for padding, so their bytes keep what the buffer n
// held before the call.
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
// Here the order of the list counts, not the offsets: fields come from the formatter one after the
// other, and Off only says where each one lands in the stored record. Moving an entry would shift
// what every later field receives. The field's type is taken from TypeArticle, so no record object
// is needed.
#define NV_TSFL_Champ(L, Off, Enc, NomS, Membre, Conv) \
  NV_TS_FLUX(LireFlux, L, Off, NV_TS_ENC_##Enc, decltype(TypeArticle::Membre))
#define NV_TSFL_Crochet(L, Off, Enc, NomS, H) NV_TS_FLUX(LireFlux, L, Off, NV_TS_ENC_##Enc, void)
// An ignored field must still be read, or the next field would start on its data.
#define NV_TSFL_Ignore(L, Off, Enc, NomS) NV_TS_FLUX(LireFlux, L, Off, NV_TS_ENC_##Enc, void)
// Padding has a place in the stored record but none in the stream, so nothing is read for it.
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
// This must go through the same entries in the same order as NV_TSFL, ignored fields included, or
// what is written could not be read back.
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
// One pass is enough, since the record is complete and const: a reference can be converted before
// or after the field it depends on. A string that qualifies skips v and its copy; any other field
// is converted into v and then written. A negative result makes the enclosing function return
// false at once, and what was already sent to f stays there.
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
// The hook fills v as in the writing pass, in its list position rather than after the plain
// fields, because the stream has to follow the stored order.
#define NV_TSEA_Crochet(L, Off, Enc, NomS, H)                            \
  if constexpr (D == Id::L) {                                            \
    using TE = ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, void>;      \
    typename TE::Valeur v{};                                             \
    R::H(c, a, v);                                                       \
    if (::nv::stockage::EcrireValeurFlux<TE>(f, v, c) < 0) return false; \
  }
// The in-memory record has no value for an ignored field, yet the reader expects one. A zeroed
// stored image of TE::Taille bytes is therefore written through the encoding, which keeps the
// following fields in place.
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
// A string taken by the first branch goes straight to a.Membre, and its slot in n is never filled.
// NV_TSLB_Champ must therefore skip exactly the same fields: converting one of them from n would
// overwrite the string just read. The two conditions have to change together.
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
// A hook's value waits in n, even when it is a string, because the hook runs only in pass 2, after
// the whole record has been read.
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
// This is the negated condition of NV_TSLA_Champ around the ordinary pass 1 handler, which does
// the layout test itself. A reference such as Ident passes the outer test, since its pass is 2,
// and is then dropped by the inner one, 2 == 1. It stays in n for pass 2.
#define NV_TSLB_Champ(L, Off, Enc, NomS, Membre, Conv)                                              \
  if constexpr (!(NV_TS_PASSE_##Conv == 1 && NV_TS_DIRECT_##Conv &&                                 \
                  ::nv::stockage::ChaineTelleQuelle<                                                \
                      ::nv::stockage::EncodagePour<NV_TS_ENC_##Enc, decltype(TypeArticle::Membre)>, \
                      decltype(TypeArticle::Membre)>)) {                                            \
    NV_TSL_Champ(1, L, Off, Enc, NomS, Membre, Conv)                                                \
  }
// Hooks belong to pass 2, so this first pass has nothing to do for them.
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
// Only the layout, the offset and the encoding matter here; the stored name, the field and the
// conversion fall into the unused variable arguments.
#define NV_TSZ_Champ(L, Off, Enc, ...) NV_TS_FINALISER(L, Off, NV_TS_ENC_##Enc)
#define NV_TSZ_Crochet(L, Off, Enc, ...) NV_TS_FINALISER(L, Off, NV_TS_ENC_##Enc)
// Ignored fields are included because field-by-field reading puts their value in n as well, though
// no conversion ever takes it.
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
// Each entry adds one "&&" term, so the expansion must follow an expression such as true. With
// Copie the term is !(D == Id::L && false), which is true and changes nothing. With Crochet(H) it
// becomes false when D is this layout and CrochetsEnSerie<R>() is false, and the whole condition
// fails.
#define NV_TSO_Champ(L, Off, Enc, NomS, Membre, Conv) &&!(D == Id::L && NV_TSOC_##Conv)
// This is the same rule as for a conversion hook, written the other way round: entries of other
// layouts pass, and one of layout D passes only if the rules admit hooks in series.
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
// Of all the conversions, only the hook depends on the rules. A new conversion needs its own
// NV_TSOC_ line, like its lines in the pass, direct, written and copied tables, since every one of
// these names is built by pasting.
#define NV_TSOC_Crochet(...) !::nv::stockage::CrochetsEnSerie<R>()

// The factories of the classes and the codecs of their layouts.
#define NV_TSX(K, ...) NV_TSX_##K(__VA_ARGS__)
#define NV_TSX_Nom(...)
#define NV_TSX_Regles(...)
#define NV_TSX_Famille(...)
#define NV_TSX_Choix(...)
// The current layout gets more than the older ones: besides its factory and NV_TS_INSTANCIER,
// Encoder is explicitly instantiated for it, as are the call functions of NV_TS_INSTANCIER_APPEL.
// The expansion emits definitions, so it belongs in one unit per table.
#define NV_TSX_Courante(Classe, ...)                                                                           \
  NV_TS_FABRIQUE(Classe)                                                                                       \
  NV_TS_INSTANCIER(Courante)                                                                                   \
  template void TCodecsTable::Encoder<TCodecsTable::Id::Courante>(::nv::stockage::TContexteCodec&,             \
                                                                  const TCodecsTable::TypeArticle&, uint8_t*); \
  NV_TS_INSTANCIER_APPEL(Courante)
// No Encoder is instantiated here for an older layout.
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
// The first test that matches returns, so the order of the Choix entries is part of their meaning:
// an entry covering more files must come after the narrower ones it overlaps, or those are never
// reached. What follows the expansion handles the case where none matches.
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
// The address of Creer is returned, not an object, so nothing is built at this point. A choix
// equal to none of the listed layouts passes every test and reaches the code after the expansion.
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
// The table is added only when a layout was chosen, the in-memory base exists and it holds no
// table of this class yet, so running this twice on one base adds a single table. With Aucune the
// first test stops the evaluation and ABase is not read.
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
// The arguments after the class are optional. Gestionnaire(TGest) builds the manager from the base
// alone; Gestionnaire(TGest, Prod, 3) also passes the result of Correspond(produit, ::nv::Prod,
// version, {3}). __VA_OPT__ removes both the comma and the second argument when there is nothing
// to pass.
#define NV_TSA_Gestionnaire(Classe, ...)    \
  if (netXi && ABase->BaseXi())             \
    netXi->SetGestionnaireArticlesInitiaux( \
        ::nv::Creer<Classe>(ABase->BaseXi() __VA_OPT__(, NV_TS_SELON_FICHIER(__VA_ARGS__))));
// A separate macro is needed to split the product from the versions, which arrive together in
// __VA_ARGS__. It may stand after its user, as macros are looked up when the list is expanded.
#define NV_TS_SELON_FICHIER(P, ...) ::nv::stockage::Correspond(produit, ::nv::P, version, {__VA_ARGS__})
#define NV_TSA_SansTable(...)
#define NV_TSA_TableAjoutee(...)
// All four numbers are required. Without a net table the entry does nothing.
#define NV_TSA_VersionCreation(A, B, C, D) \
  if (netXi) netXi->SetVersionCreation(A, B, C, D);
// The converter is created and registered only if the net table has a converter list and the file
// matches P and the versions given. Nothing here checks whether Nom is already registered.
#define NV_TSA_Convertisseur(Nom, Classe, P, ...)                                                               \
  if (netXi && netXi->Convertisseurs() && ::nv::stockage::Correspond(produit, ::nv::P, version, {__VA_ARGS__})) \
    netXi->Convertisseurs()->AjouterTranslateur(Nom, ::nv::Creer<Classe>(ABase->BaseXi()));
// For a name that several declarations share: the converter is added only if Get(Nom) finds none,
// so the first matching declaration to run registers it and the later ones leave it alone.
#define NV_TSA_ConvertisseurPartage(Nom, Classe, P, ...)                        \
  if (netXi && netXi->Convertisseurs() && !netXi->Convertisseurs()->Get(Nom) && \
      ::nv::stockage::Correspond(produit, ::nv::P, version, {__VA_ARGS__}))     \
    netXi->Convertisseurs()->AjouterTranslateur(Nom, ::nv::Creer<Classe>(ABase->BaseXi()));
