// The trial tables of the storage tests, each declared once (memory table and stored layouts) as a
// table of the school base would be:
// - "ESSAIBLOC": a block layout (numbers, a wide short string, an enumeration, a double, raw bytes, a
//   reference by genre) and an older aligned layout (an ANSI string, padding, a value table, a
//   constant, an ignored field) chosen for this product's files before 15;
// - "ESSAICHAMPS": a field-by-field layout whose stored order differs from its declared one (two
//   strings, an enumeration, a double, a wide short string, a reference);
// - teachers (the clean-up of the preferred subject) and national subjects (the conversion of older
//   marks-product bases), without storage.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/nomenclature_matieres_gep.h"
#include "model/shared/table_declaration.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// Macro lists describe four memory tables, and two further lists map EssaiBloc and EssaiChamps to
// stored records by byte offset. Each table list is expanded before the class deriving from its
// generated base, and the storage lists come last because they name fields of those tables and the
// value table of the rules struct. Offsets, padding and ignored fields must add up to the declared
// record size: in the current EssaiBloc the wide string runs from 4 to 46, and the eight raw bytes
// run from 64 to 72.
NV_ENUM(TypeGenreEssaiStocke, uint8_t, gesMatiere, gesBloc, gesAutre)

// --- memory tables -------------------------------------------------------------------------------------

#define NV_TABLE_EssaiBloc(E)                       \
  E(Champ, uint32_t, Ident)                         \
  E(Champ, TypeChaineCourte20, Nom)                 \
  E(Champ, TypeGenreEssaiStocke, Genre)             \
  E(Champ, bool, Actif)                             \
  E(Champ, double, Coefficient)                     \
  E(Champ, uint32_t, NumeroRessource)               \
  E(Champ, int32_t, Rang)                           \
  E(Champ, uint64_t, Semaines)                      \
  E(Index, Nom, Unique, "Nom")                      \
  E(Index, Rang, NonUnique, "Rang", "!Actif")       \
  E(Index, Ressource, NonUnique, "NumeroRessource") \
  E(ReferenceDuGenre, "NumeroRessource", Genre, NullAutorise)
NV_TABLE(EssaiBloc)
class TXiEssaiBloc : public TXiEssaiBloc_Base {
  NV_CLASSE(TXiEssaiBloc, TXiEssaiBloc_Base)
 public:
  TXiEssaiBloc() = default;
  // A new article is active, of rank -1.
  void InitialiserArticle(TypeEssaiBloc& AArticle) override {
    // Runs before the two assignments, so that whatever it writes into the record cannot replace
    // the active flag and the rank set below.
    ViderArticle(AArticle);
    // The current layout copies this flag at offset 47, while the older one pairs it with the
    // constant false, so a true value is not carried through that layout.
    AArticle.Actif = true;
    // The rank is signed, and both stored layouts give it a four-byte Integer (offset 60, or 28 in
    // the older one), so -1 needs no conversion.
    AArticle.Rang = -1;
  }
};

// The two texts are std::string here, unlike the bounded Nom of EssaiBloc. The NomEtCode key takes
// its fields in the order of the index: "A" with code "1" and "A" with code "2" are two distinct
// entries, whereas repeating the same pair would break uniqueness. The reference to EssaiBloc may
// be null.
#define NV_TABLE_EssaiChamps(E)                            \
  E(Champ, uint32_t, Ident)                                \
  E(Champ, std::string, Nom)                               \
  E(Champ, std::string, Commentaire)                       \
  E(Champ, TypeGenreEssaiStocke, Genre)                    \
  E(Champ, bool, Actif)                                    \
  E(Champ, double, Poids)                                  \
  E(Champ, uint32_t, NumeroEssaiBloc)                      \
  E(Champ, TypeChaineCourte6, Code)                        \
  E(Table, EssaiBloc)                                      \
  E(Index, NomEtCode, Unique, "Nom", "Code")               \
  E(Index, Bloc, NonUnique, "NumeroEssaiBloc")             \
  E(Reference, "NumeroEssaiBloc", EssaiBloc, NullAutorise) \
  E(Cle, NumeroArticleDeNomEtCode, NomEtCode, Nom, Code)
// Must stay above the class, which derives from the base generated here. The list names another
// table, and the class takes over the base's constructors instead of declaring a default one as
// TXiEssaiBloc does.
NV_TABLE(EssaiChamps)
class TXiEssaiChamps : public TXiEssaiChamps_Base {
  NV_CLASSE(TXiEssaiChamps, TXiEssaiChamps_Base)
 public:
  using TXiEssaiChamps_Base::TXiEssaiChamps_Base;
};

// The list below names Matiere as a linked table, so the class has to be declared before that list
// is expanded; its full definition is not needed in this header.
class TXiMatiere;
// The preferred subject may not be null, unlike the references of the two tables above, so an
// article here needs a real subject. The index on the name is not unique: two teachers of the same
// name can coexist.
#define NV_TABLE_EssaiProfesseur(E)     \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte20, Nom)     \
  E(Champ, uint32_t, NumeroMatierePref) \
  E(Table, Matiere)                     \
  E(Index, Nom, NonUnique, "Nom")       \
  E(Reference, "NumeroMatierePref", Matiere, NullInterdit)
NV_TABLE(EssaiProfesseur)
class TXiEssaiProfesseur : public TXiEssaiProfesseur_Base {
  NV_CLASSE(TXiEssaiProfesseur, TXiEssaiProfesseur_Base)
 public:
  using TXiEssaiProfesseur_Base::TXiEssaiProfesseur_Base;
};

// National subjects of establishment 1 (the main one), standing for the national subjects' table.
#define NV_TABLE_EssaiMatiereGEP(E)                                                                 \
  E(Champ, uint32_t, Ident)                                                                         \
  E(Champ, uint32_t, NumeroEtablissementBase)                                                       \
  E(Champ, TypeChaineCourte6, Matricule)                                                            \
  E(Champ, TypeChaineCourte6, Code)                                                                 \
  E(Champ, TypeChaineCourte25, Libelle)                                                             \
  E(Index, EtablissementEtCode, Unique, "NumeroEtablissementBase", "Code")                          \
  E(Index, EtablissementEtMatricule, Unique, "NumeroEtablissementBase", "Matricule")                \
  E(Cle, NumeroArticleDEtablissementBaseEtCode, EtablissementEtCode, NumeroEtablissementBase, Code) \
  E(Cle, NumeroArticleDEtablissementBaseEtMatricule, EtablissementEtMatricule, NumeroEtablissementBase, Matricule)
NV_TABLE(EssaiMatiereGEP)
class TXiEssaiMatiereGEP : public TXiEssaiMatiereGEP_Base, public TNomenclatureMatieresGEP {
  // The class is both a table and a subject nomenclature: the overrides below answer the
  // nomenclature's questions from the table's own keys and articles.
  NV_CLASSE(TXiEssaiMatiereGEP, TXiEssaiMatiereGEP_Base)
 public:
  TXiEssaiMatiereGEP() = default;

  // Fixed at 1, so articles meant to count as those of the main establishment must carry 1 in
  // NumeroEtablissementBase.
  uint32_t NumeroEtablissementPrincipal() override { return 1; }
  uint32_t NumeroDEtablissementEtMatricule(uint32_t AEtablissement, const std::string& AMatricule) override {
    // Goes through the unique index on establishment and matricule, so at most one article can
    // answer for a pair. The establishment is part of the key: a matricule held by establishment 2
    // does not answer for establishment 1.
    return NumeroArticleDEtablissementBaseEtMatricule(AEtablissement, AMatricule);
  }
  uint32_t NumeroDEtablissementEtCode(uint32_t AEtablissement, const std::string& ACode) override {
    // Same path as the matricule search but on the other unique index. Uniqueness covers the pair,
    // so the code "MA" may exist once in establishment 1 and once more in establishment 2.
    return NumeroArticleDEtablissementBaseEtCode(AEtablissement, ACode);
  }
  // Returns a string of its own, so the caller keeps a valid code even if the article changes
  // afterwards.
  std::string CodeDe(uint32_t ANumero) override { return Get(ANumero).Code; }
  // Records "<matricule>/<code>/<label>" and creates the article; raises for a code of CodesRefuses.
  uint32_t CreerMatiereGEP(TListeProxiesServicesInvocables* AProxies, uint32_t AEtablissement,
                           const std::string& AMatricule, const std::string& ACode,
                           const std::string& ALibelle) override;

  // Public, so that a test can compare the requested creations, in their order, with the ones it
  // expects.
  std::vector<std::string> Creations;
  // Empty by default, which refuses nothing; a test puts the codes in before the conversion that
  // is to meet the refusal.
  std::set<std::string> CodesRefuses;
};

// --- stored layouts ------------------------------------------------------------------------------------

// The value table of the older block layout: stored genres 10, 20, 30.
struct TReglesNetEssaiBloc {
  // The stored numbers are not the enumeration's own values, so a plain copy of the byte would
  // give a wrong genre: a stored 20 has to become gesBloc. The older layout names this table for
  // its byte at offset 32, and finds it through the Regles entry of its storage list.
  static constexpr stockage::TPaireValeurs<uint8_t, TypeGenreEssaiStocke> GenresAnciens[] = {
      {10, TypeGenreEssaiStocke::gesMatiere},
      {20, TypeGenreEssaiStocke::gesBloc},
      {30, TypeGenreEssaiStocke::gesAutre}};
};

// clang-format off
#define NV_STOCKAGE_EssaiBloc(E)                                                                           \
  E(Nom, "ESSAIBLOC")                                                                                      \
  E(Regles, TReglesNetEssaiBloc)                                                                           \
  E(Choix, ZYVAvant1500, PNV_ZYV, 15)                                                                      \
  E(Courante, TNetEssaiBloc, "TypeNetEssaiBloc", Bloc, 72)                                                 \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, W(20), Nom, Nom, Copie)                                                            \
  E(Champ, Courante, 46, Enum, Genre, Genre, Copie)                                                        \
  E(Champ, Courante, 47, Booleen, Actif, Actif, Copie)                                                     \
  E(Champ, Courante, 48, Double, Coefficient, Coefficient, Copie)                                          \
  E(Champ, Courante, 56, Cardinal, IdentRessource, NumeroRessource, IdentDuGenre(Genre, Non, Non, 0))      \
  E(Champ, Courante, 60, Integer, Rang, Rang, Copie)                                                       \
  E(Champ, Courante, 64, Brut(8), Semaines, Semaines, Copie)                                               \
                                                                                                           \
  E(Ancienne, ZYVAvant1500, TNetEssaiBlocZYVAvant1500, "TypeNetEssaiBlocZYVAvant1500", Bloc, 48)           \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                                 \
  E(Champ, ZYVAvant1500, 4, A(20), Nom, Nom, Copie)                                                        \
  E(Bourrage, ZYVAvant1500, 25, 3)                                                                         \
  E(Champ, ZYVAvant1500, 28, Integer, Rang, Rang, Copie)                                                   \
  E(Champ, ZYVAvant1500, 32, Octet, GenreAncien, Genre, Valeurs(GenresAnciens))                            \
  E(Champ, ZYVAvant1500, 33, Octet, Drapeau, Actif, Constante(false))                                      \
  E(Ignore, ZYVAvant1500, 34, Word, Reserve)                                                               \
  E(Bourrage, ZYVAvant1500, 36, 4)                                                                         \
  E(Champ, ZYVAvant1500, 40, Double, Coefficient, Coefficient, Copie)

// The entries are deliberately not sorted by offset: Genre at 12 comes before Nom at 4, and Code
// at 28 before IdentEssaiBloc at 24. Sorting them would remove the case this table exists for.
// Each Chaine has a four-byte slot, too small for a text of free length, hence fields handled one
// by one. The six-character wide string takes 14 bytes, from 28 to 42, and six bytes of padding
// complete the 48.
#define NV_STOCKAGE_EssaiChamps(E)                                                                         \
  E(Nom, "ESSAICHAMPS")                                                                                    \
  E(Courante, TNetEssaiChamps, "TypeNetEssaiChamps", ParChamps, 48)                                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 12, Enum, Genre, Genre, Copie)                                                        \
  E(Champ, Courante, 4, Chaine, Nom, Nom, Copie)                                                           \
  E(Champ, Courante, 8, Chaine, Commentaire, Commentaire, Copie)                                           \
  E(Champ, Courante, 13, Booleen, Actif, Actif, Copie)                                                     \
  E(Bourrage, Courante, 14, 2)                                                                             \
  E(Champ, Courante, 16, Double, Poids, Poids, Copie)                                                      \
  E(Champ, Courante, 28, W(6), Code, Code, Copie)                                                          \
  E(Champ, Courante, 24, Cardinal, IdentEssaiBloc, NumeroEssaiBloc, Ident(EssaiBloc, Non, Non, 0))         \
  E(Bourrage, Courante, 42, 6)
// clang-format on

NV_STOCKAGE(EssaiBloc)
NV_STOCKAGE(EssaiChamps)

}  // namespace nv
