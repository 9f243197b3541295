// The constants of the entries of a stored layout's declaration and the conversions of a stored field
// (declaration_stockage.h, which includes this header and says what each entry means; a unit includes
// that one): forms, flags, encodings, the pass of each conversion and its reading and writing
// statements.
#pragma once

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

// Whether a reading conversion copies the stored value into the record's field (CopieTelleQuelle then
// tells whether its bytes are copied as they are).
#define NV_TS_COPIE_Copie true
#define NV_TS_COPIE_Semaines false
#define NV_TS_COPIE_Constante(...) false
#define NV_TS_COPIE_Valeurs(...) false
#define NV_TS_COPIE_Ident(...) false
#define NV_TS_COPIE_IdentSens(...) false
#define NV_TS_COPIE_IdentDuGenre(...) false
#define NV_TS_COPIE_Crochet(...) false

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
