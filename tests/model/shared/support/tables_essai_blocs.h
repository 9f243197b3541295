// The thirteen ordinary tables of the test set of twenty declarations: tables of the size of the school
// base's (eleven fields, three indexes, two references, three lookups), each referring to the two
// declared before it.
#pragma once

#include <string>

#include "model/shared/support/tables_essai.h"

namespace nv {

// Declares thirteen tables that differ only in their name and in the two tables each refers to.
// Each is a list macro of entries, then an NV_TABLE line that takes the table name, then a class
// deriving from the _Base type of that name. The references form a chain, an optional one to the
// table two steps back and a required one to the table just before, which starts from EssaiSalle
// and EssaiEtiquette. The ascending order of the declarations therefore matters: each table names
// only tables already declared. The definitions are expanded separately, in tables_essai_2.cpp.
#define NV_TABLE_EssaiBloc08(E)                                      \
  E(Champ, uint32_t, Ident)                                          \
  E(Champ, TypeChaineCourte40, Nom)                                  \
  E(Champ, TypeChaineCourte30, Prenom)                               \
  E(Champ, std::string, Commentaire)                                 \
  E(Champ, int32_t, Ordre)                                           \
  E(Champ, bool, EstActif)                                           \
  E(Champ, TypeGenreEssai, Genre)                                    \
  E(Champ, TColor, Couleur)                                          \
  E(Champ, double, Coefficient)                                      \
  E(Champ, uint32_t, NumeroEssaiSalle)                               \
  E(Champ, uint32_t, NumeroEssaiEtiquette)                           \
  E(Table, EssaiSalle)                                               \
  E(Table, EssaiEtiquette)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                     \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                   \
  E(Index, EssaiSalle, NonUnique, "NumeroEssaiSalle", "Nom")         \
  E(Reference, "NumeroEssaiSalle", EssaiSalle, NullAutorise)         \
  E(Reference, "NumeroEssaiEtiquette", EssaiEtiquette, NullInterdit) \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)       \
  E(Liste, NumerosArticlesDeEssaiSalleNumero, NumeroEssaiSalle)      \
  E(Liste, NumerosArticlesDeEssaiEtiquetteNumero, NumeroEssaiEtiquette)
// NV_TABLE is given only the name EssaiBloc08, so the list macro has to be called NV_TABLE_
// followed by exactly that name and be defined before this line. The list is mere text until it is
// expanded with some E, so a wrong entry goes unnoticed until then.
NV_TABLE(EssaiBloc08)
class TXiEssaiBloc08 : public TXiEssaiBloc08_Base {
  // The constructors of the base are inherited rather than replaced by a default one. EssaiCours
  // and EssaiEleve, the other tables with Table entries, do the same, while the tables without a
  // Table entry declare a default constructor. A table that gains or loses its Table entries
  // changes form here too.
  NV_CLASSE(TXiEssaiBloc08, TXiEssaiBloc08_Base)
 public:
  using TXiEssaiBloc08_Base::TXiEssaiBloc08_Base;
};

// EssaiEtiquette, required in EssaiBloc08, becomes optional here, and the required reference moves
// on to EssaiBloc08. An article that respects both declarations thus needs an EssaiBloc08 article,
// which itself needs an EssaiEtiquette article: two articles to create first.
#define NV_TABLE_EssaiBloc09(E)                                         \
  E(Champ, uint32_t, Ident)                                             \
  E(Champ, TypeChaineCourte40, Nom)                                     \
  E(Champ, TypeChaineCourte30, Prenom)                                  \
  E(Champ, std::string, Commentaire)                                    \
  E(Champ, int32_t, Ordre)                                              \
  E(Champ, bool, EstActif)                                              \
  E(Champ, TypeGenreEssai, Genre)                                       \
  E(Champ, TColor, Couleur)                                             \
  E(Champ, double, Coefficient)                                         \
  E(Champ, uint32_t, NumeroEssaiEtiquette)                              \
  E(Champ, uint32_t, NumeroEssaiBloc08)                                 \
  E(Table, EssaiEtiquette)                                              \
  E(Table, EssaiBloc08)                                                 \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                        \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                      \
  E(Index, EssaiEtiquette, NonUnique, "NumeroEssaiEtiquette", "Nom")    \
  E(Reference, "NumeroEssaiEtiquette", EssaiEtiquette, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc08", EssaiBloc08, NullInterdit)          \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)          \
  E(Liste, NumerosArticlesDeEssaiEtiquetteNumero, NumeroEssaiEtiquette) \
  E(Liste, NumerosArticlesDeEssaiBloc08Numero, NumeroEssaiBloc08)
// This line comes after the whole EssaiBloc08 group because two kinds of entry in the list, Table
// and Reference, name that table.
NV_TABLE(EssaiBloc09)
class TXiEssaiBloc09 : public TXiEssaiBloc09_Base {
  // Inherited constructors pass their arguments to the base and know nothing of this class, so a
  // data member added here would need its own default initialiser.
  NV_CLASSE(TXiEssaiBloc09, TXiEssaiBloc09_Base)
 public:
  using TXiEssaiBloc09_Base::TXiEssaiBloc09_Base;
};

// In the Ordre index the ! reverses the field it precedes, as it does for the capacities of
// EssaiSalle, listed largest first. Articles with (EstActif, Ordre) of (false, 1), (true, 2) and
// (true, 1) are thus listed as (true, 1), (true, 2), (false, 1): the active ones first, then by
// ascending Ordre.
#define NV_TABLE_EssaiBloc10(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc08)                           \
  E(Champ, uint32_t, NumeroEssaiBloc09)                           \
  E(Table, EssaiBloc08)                                           \
  E(Table, EssaiBloc09)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc08, NonUnique, "NumeroEssaiBloc08", "Nom")    \
  E(Reference, "NumeroEssaiBloc08", EssaiBloc08, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc09", EssaiBloc09, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc08Numero, NumeroEssaiBloc08) \
  E(Liste, NumerosArticlesDeEssaiBloc09Numero, NumeroEssaiBloc09)
// From this table on, both targets come from this header, so the two groups above must be declared
// before it. EssaiBloc08 is now the optional target and EssaiBloc09 the required one.
NV_TABLE(EssaiBloc10)
class TXiEssaiBloc10 : public TXiEssaiBloc10_Base {
  NV_CLASSE(TXiEssaiBloc10, TXiEssaiBloc10_Base)
 public:
  using TXiEssaiBloc10_Base::TXiEssaiBloc10_Base;
};

// NomEtPrenom is unique on the pair, not on each field: ("Martin", "Anne") and ("Martin", "Paul")
// can both exist, but a second ("Martin", "Anne") breaks the rule. Test data that gives every
// article the same Nom must therefore vary Prenom.
#define NV_TABLE_EssaiBloc11(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc09)                           \
  E(Champ, uint32_t, NumeroEssaiBloc10)                           \
  E(Table, EssaiBloc09)                                           \
  E(Table, EssaiBloc10)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc09, NonUnique, "NumeroEssaiBloc09", "Nom")    \
  E(Reference, "NumeroEssaiBloc09", EssaiBloc09, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc10", EssaiBloc10, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc09Numero, NumeroEssaiBloc09) \
  E(Liste, NumerosArticlesDeEssaiBloc10Numero, NumeroEssaiBloc10)
// The Cle entry names its index first and then the fields in the order of that index, here Nom
// then Prenom. It gives one article number, which relies on the index being unique; the Liste
// entries can give several numbers for one value.
NV_TABLE(EssaiBloc11)
class TXiEssaiBloc11 : public TXiEssaiBloc11_Base {
  NV_CLASSE(TXiEssaiBloc11, TXiEssaiBloc11_Base)
 public:
  using TXiEssaiBloc11_Base::TXiEssaiBloc11_Base;
};

// Field names appear in two forms: as quoted text in the Index and Reference entries, and as bare
// names in the Champ, Cle and Liste entries. Renaming a field means changing both forms, and a
// plain rename of identifiers does not reach the quoted ones.
#define NV_TABLE_EssaiBloc12(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc10)                           \
  E(Champ, uint32_t, NumeroEssaiBloc11)                           \
  E(Table, EssaiBloc10)                                           \
  E(Table, EssaiBloc11)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc10, NonUnique, "NumeroEssaiBloc10", "Nom")    \
  E(Reference, "NumeroEssaiBloc10", EssaiBloc10, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc11", EssaiBloc11, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc10Numero, NumeroEssaiBloc10) \
  E(Liste, NumerosArticlesDeEssaiBloc11Numero, NumeroEssaiBloc11)
// Everything expanded from the list belongs to this single source line, so a compiler message
// about a bad entry is reported here, and the entry at fault has to be found through the macro
// expansion.
NV_TABLE(EssaiBloc12)
class TXiEssaiBloc12 : public TXiEssaiBloc12_Base {
  // The first argument is the class itself and the second its direct base, in that order. Both
  // have to follow when a group is copied under another name.
  NV_CLASSE(TXiEssaiBloc12, TXiEssaiBloc12_Base)
 public:
  using TXiEssaiBloc12_Base::TXiEssaiBloc12_Base;
};

// Only the optional reference has an index led by its number, EssaiBloc11, which then sorts by Nom
// the articles pointing at the same target. The required number, NumeroEssaiBloc12, is in no
// declared index, although both numbers have a Liste lookup. The tables so cover a lookup with an
// index on its field and one without.
#define NV_TABLE_EssaiBloc13(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc11)                           \
  E(Champ, uint32_t, NumeroEssaiBloc12)                           \
  E(Table, EssaiBloc11)                                           \
  E(Table, EssaiBloc12)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc11, NonUnique, "NumeroEssaiBloc11", "Nom")    \
  E(Reference, "NumeroEssaiBloc11", EssaiBloc11, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc12", EssaiBloc12, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc11Numero, NumeroEssaiBloc11) \
  E(Liste, NumerosArticlesDeEssaiBloc12Numero, NumeroEssaiBloc12)
// Each Reference target also has a Table entry in the list, so the two kinds are changed together.
// The reference of EssaiCours to itself uses ReferenceInterne instead and has no Table entry.
NV_TABLE(EssaiBloc13)
class TXiEssaiBloc13 : public TXiEssaiBloc13_Base {
  NV_CLASSE(TXiEssaiBloc13, TXiEssaiBloc13_Base)
 public:
  using TXiEssaiBloc13_Base::TXiEssaiBloc13_Base;
};

// EssaiBloc12 can be reached in two ways: directly through the optional number, and through the
// required EssaiBloc13 article, which has its own NumeroEssaiBloc12. No entry ties the two
// together: if that EssaiBloc13 article points at number 5, this one may still hold 7, or 0 for no
// reference.
#define NV_TABLE_EssaiBloc14(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc12)                           \
  E(Champ, uint32_t, NumeroEssaiBloc13)                           \
  E(Table, EssaiBloc12)                                           \
  E(Table, EssaiBloc13)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc12, NonUnique, "NumeroEssaiBloc12", "Nom")    \
  E(Reference, "NumeroEssaiBloc12", EssaiBloc12, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc13", EssaiBloc13, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc12Numero, NumeroEssaiBloc12) \
  E(Liste, NumerosArticlesDeEssaiBloc13Numero, NumeroEssaiBloc13)
// EssaiBloc12 and EssaiBloc13 are both declared above, and the next two tables will in turn refer
// to this one, first as required and then as optional.
NV_TABLE(EssaiBloc14)
class TXiEssaiBloc14 : public TXiEssaiBloc14_Base {
  NV_CLASSE(TXiEssaiBloc14, TXiEssaiBloc14_Base)
 public:
  using TXiEssaiBloc14_Base::TXiEssaiBloc14_Base;
};

// A comment cannot be placed between the entries with two slashes: the backslash joins the lines
// before comments are removed, so the rest of the list would vanish into it. Remarks on an entry
// go above the macro.
#define NV_TABLE_EssaiBloc15(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc13)                           \
  E(Champ, uint32_t, NumeroEssaiBloc14)                           \
  E(Table, EssaiBloc13)                                           \
  E(Table, EssaiBloc14)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc13, NonUnique, "NumeroEssaiBloc13", "Nom")    \
  E(Reference, "NumeroEssaiBloc13", EssaiBloc13, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc14", EssaiBloc14, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc13Numero, NumeroEssaiBloc13) \
  E(Liste, NumerosArticlesDeEssaiBloc14Numero, NumeroEssaiBloc14)
// The last entry of the list ends without a backslash. An entry added after it needs one on the
// line before, or the macro stops early and the new line becomes stray code in the namespace.
NV_TABLE(EssaiBloc15)
class TXiEssaiBloc15 : public TXiEssaiBloc15_Base {
  NV_CLASSE(TXiEssaiBloc15, TXiEssaiBloc15_Base)
 public:
  using TXiEssaiBloc15_Base::TXiEssaiBloc15_Base;
};

// When a group is copied to make the next table, the optional target is named eight times in the
// list (field, table, index name and field, reference field and target, lookup name and field) and
// the required one six times, since it has no index. Here these are EssaiBloc14 and EssaiBloc15.
#define NV_TABLE_EssaiBloc16(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc14)                           \
  E(Champ, uint32_t, NumeroEssaiBloc15)                           \
  E(Table, EssaiBloc14)                                           \
  E(Table, EssaiBloc15)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc14, NonUnique, "NumeroEssaiBloc14", "Nom")    \
  E(Reference, "NumeroEssaiBloc14", EssaiBloc14, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc15", EssaiBloc15, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc14Numero, NumeroEssaiBloc14) \
  E(Liste, NumerosArticlesDeEssaiBloc15Numero, NumeroEssaiBloc15)
// The table name is also repeated outside the list: in the name of the macro, here, in the class
// and its base, in NV_CLASSE and in the inherited constructors, and once more in
// tables_essai_2.cpp.
NV_TABLE(EssaiBloc16)
class TXiEssaiBloc16 : public TXiEssaiBloc16_Base {
  NV_CLASSE(TXiEssaiBloc16, TXiEssaiBloc16_Base)
 public:
  using TXiEssaiBloc16_Base::TXiEssaiBloc16_Base;
};

// The first name in an Index entry is the name of the index and the quoted ones are its fields.
// Ordre is thus both a field and an index that begins with another field, EstActif, and the index
// called EssaiBloc15 sorts by NumeroEssaiBloc15 and then Nom.
#define NV_TABLE_EssaiBloc17(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc15)                           \
  E(Champ, uint32_t, NumeroEssaiBloc16)                           \
  E(Table, EssaiBloc15)                                           \
  E(Table, EssaiBloc16)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc15, NonUnique, "NumeroEssaiBloc15", "Nom")    \
  E(Reference, "NumeroEssaiBloc15", EssaiBloc15, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc16", EssaiBloc16, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc15Numero, NumeroEssaiBloc15) \
  E(Liste, NumerosArticlesDeEssaiBloc16Numero, NumeroEssaiBloc16)
// Genre is a plain field in these tables. In EssaiAbsence a field of the same type chooses the
// table that a number refers to, but no entry here uses it that way.
NV_TABLE(EssaiBloc17)
class TXiEssaiBloc17 : public TXiEssaiBloc17_Base {
  NV_CLASSE(TXiEssaiBloc17, TXiEssaiBloc17_Base)
 public:
  using TXiEssaiBloc17_Base::TXiEssaiBloc17_Base;
};

// The required references make a long chain: an EssaiBloc18 article needs one of EssaiBloc17, and
// so on down to EssaiBloc08 and EssaiEtiquette. That is eleven articles to create first, ten in
// these tables and one label; the optional numbers can stay at 0.
#define NV_TABLE_EssaiBloc18(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc16)                           \
  E(Champ, uint32_t, NumeroEssaiBloc17)                           \
  E(Table, EssaiBloc16)                                           \
  E(Table, EssaiBloc17)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc16, NonUnique, "NumeroEssaiBloc16", "Nom")    \
  E(Reference, "NumeroEssaiBloc16", EssaiBloc16, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc17", EssaiBloc17, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc16Numero, NumeroEssaiBloc16) \
  E(Liste, NumerosArticlesDeEssaiBloc17Numero, NumeroEssaiBloc17)
// Removing a table from the middle of the chain breaks the two that follow it: for this one,
// EssaiBloc19, which requires it, and EssaiBloc20, which may refer to it.
NV_TABLE(EssaiBloc18)
class TXiEssaiBloc18 : public TXiEssaiBloc18_Base {
  NV_CLASSE(TXiEssaiBloc18, TXiEssaiBloc18_Base)
 public:
  using TXiEssaiBloc18_Base::TXiEssaiBloc18_Base;
};

// Only EssaiBloc20 refers to this table, and as its required target; the earlier tables of this
// header are each the target of two later ones.
#define NV_TABLE_EssaiBloc19(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc17)                           \
  E(Champ, uint32_t, NumeroEssaiBloc18)                           \
  E(Table, EssaiBloc17)                                           \
  E(Table, EssaiBloc18)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc17, NonUnique, "NumeroEssaiBloc17", "Nom")    \
  E(Reference, "NumeroEssaiBloc17", EssaiBloc17, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc18", EssaiBloc18, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc17Numero, NumeroEssaiBloc17) \
  E(Liste, NumerosArticlesDeEssaiBloc18Numero, NumeroEssaiBloc18)
// EssaiBloc17 appears here for the last time as a target; the list after this one moves on to
// EssaiBloc18 and EssaiBloc19.
NV_TABLE(EssaiBloc19)
class TXiEssaiBloc19 : public TXiEssaiBloc19_Base {
  NV_CLASSE(TXiEssaiBloc19, TXiEssaiBloc19_Base)
 public:
  using TXiEssaiBloc19_Base::TXiEssaiBloc19_Base;
};

// This is the end of the chain: no table of the set refers to EssaiBloc20, so no reference
// declared in the set holds back the deletion of its articles. A further table in the same pattern
// would take EssaiBloc19 as its optional target and EssaiBloc20 as its required one.
#define NV_TABLE_EssaiBloc20(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, TypeChaineCourte40, Nom)                               \
  E(Champ, TypeChaineCourte30, Prenom)                            \
  E(Champ, std::string, Commentaire)                              \
  E(Champ, int32_t, Ordre)                                        \
  E(Champ, bool, EstActif)                                        \
  E(Champ, TypeGenreEssai, Genre)                                 \
  E(Champ, TColor, Couleur)                                       \
  E(Champ, double, Coefficient)                                   \
  E(Champ, uint32_t, NumeroEssaiBloc18)                           \
  E(Champ, uint32_t, NumeroEssaiBloc19)                           \
  E(Table, EssaiBloc18)                                           \
  E(Table, EssaiBloc19)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                  \
  E(Index, Ordre, NonUnique, "!EstActif", "Ordre")                \
  E(Index, EssaiBloc18, NonUnique, "NumeroEssaiBloc18", "Nom")    \
  E(Reference, "NumeroEssaiBloc18", EssaiBloc18, NullAutorise)    \
  E(Reference, "NumeroEssaiBloc19", EssaiBloc19, NullInterdit)    \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)    \
  E(Liste, NumerosArticlesDeEssaiBloc18Numero, NumeroEssaiBloc18) \
  E(Liste, NumerosArticlesDeEssaiBloc19Numero, NumeroEssaiBloc19)
// With the seven tables of tables_essai.h this makes the twentieth declaration, so adding or
// removing a group changes the total that the head comments of both headers give.
NV_TABLE(EssaiBloc20)
class TXiEssaiBloc20 : public TXiEssaiBloc20_Base {
  // The class adds nothing to its base but its own name and the inherited constructors; what sets
  // the table apart is all in its list.
  NV_CLASSE(TXiEssaiBloc20, TXiEssaiBloc20_Base)
 public:
  using TXiEssaiBloc20_Base::TXiEssaiBloc20_Base;
};

}  // namespace nv
