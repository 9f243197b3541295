// Storage of the subject-MEF relations ("RELATIONMATIEREMEF": the current 85-byte block, the 85-byte
// layout before 16, the 88-byte aligned ones before 15 and 14, the last without mother), their
// mother-daughter links ("RELATIONRELATIONSMATIEREMEF"), the forecast structures' relations
// ("RELATIONSTRUCTUREMATIEREMEF") and the disciplines of the forecast structures
// ("RELATIONDISCIPLINESTRUCTUREPRV": 17 bytes, 21 before 15.0.99, 24 aligned before 15, the old layouts
// holding a class or forecast class that is not read). Every layout is one block.
//
// Mothers: a mother relation is its own mother; the stored byte `EstMere` says so, written True exactly
// when the relation's number is its mother's (for a command, whose record carries no number, the number
// of the relation of that Ident). A relation created while a file loads has no mother at first; after it
// is created a relation stored as a mother names itself, and each mother-daughter link read afterwards
// gives its daughter the link's mother (a link to a missing daughter changes nothing). A command
// received while the base is open, and a modification in the older layouts that store a mother, convert
// the stored mother at once; the 14 layout stores none, and a modification keeps the one the relation
// had.
//
// Older layouts: the discipline is mandatory, and the old empty discipline (the one without name) reads
// as the initial one; the structures' disciplines do the same with an optional discipline.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "storage/timetable/net_relations_zyv.h"

namespace nv {

inline constexpr size_t OffsetEstMereRelationMatiereMEF = 81;

// After a relation is loaded: a relation stored as a mother names itself.
void NommerMereLueCommeSaPropreMere(TBaseXiZYV* ABase, uint32_t ANumero, const uint8_t* ANet,
                                    const TypeRelationMatiereMEF& AArticle);
// After a mother-daughter link is loaded: the daughter, when it exists, takes the link's mother.
void DonnerMereALaRelationFille(TBaseXiZYV* ABase, const TypeRelationRelationsMatiereMEF& ALien);

// Every layout of the relations: the mother after loading; the current one writes `EstMere`.
template <class B>
class TMereRelationMatiereMEF : public B {
 public:
  using B::B;
  // Read in series: the mother names itself within its own article, whatever the rest of the series.
  using TSerieAdmise = TMereRelationMatiereMEF;
  IPtr<IErreur> FaireApresChargementArticle(const uint8_t* ANet, uint32_t ANumero, const void* AArticle) override {
    IPtr<IErreur> erreur = B::FaireApresChargementArticle(ANet, ANumero, AArticle);
    if (AArticle && ANet)
      NommerMereLueCommeSaPropreMere(this->BaseXiZYV(), ANumero, ANet,
                                     *static_cast<const TypeRelationMatiereMEF*>(AArticle));
    return erreur;
  }
  IPtr<IErreur> SerialiserArticle(const TypeRelationMatiereMEF& AArticle, uint8_t* ANet, TypeNetCommande ACommande,
                                  uint32_t ANumero) override {
    IPtr<IErreur> erreur = B::SerialiserArticle(AArticle, ANet, ACommande, ANumero);
    if constexpr (B::Disposition::Ecrite) {
      uint32_t numero = ANumero;
      if (numero == 0 && this->XiObj()) numero = this->XiObj()->IdentEnNumero(AArticle.Ident);
      ANet[OffsetEstMereRelationMatiereMEF] = numero != 0 && numero == AArticle.NumeroRelationMere ? 1 : 0;
    }
    return erreur;
  }
};

// The 14 layout: a creation has no mother; a modification keeps the relation's.
template <class B>
class TMereRelationMatiereMEFAvant1400 : public TMereRelationMatiereMEF<B> {
 public:
  using TMereRelationMatiereMEF<B>::TMereRelationMatiereMEF;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, TypeRelationMatiereMEF& AArticle,
                                    TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur = TMereRelationMatiereMEF<B>::DeserialiserArticle(ANet, AArticle, ACommande);
    if (ACommande == TypeNetCommande::C) AArticle.NumeroRelationMere = 0;
    return erreur;
  }
};

// Both layouts of the links: the daughter's mother after loading.
template <class B>
class TApresChargementRelationRelationsMatiereMEF : public B {
 public:
  using B::B;
  // Read in series: the after-load work changes the relations, another table.
  using TSerieAdmise = TApresChargementRelationRelationsMatiereMEF;
  IPtr<IErreur> FaireApresChargementArticle(const uint8_t* ANet, uint32_t ANumero, const void* AArticle) override {
    IPtr<IErreur> erreur = B::FaireApresChargementArticle(ANet, ANumero, AArticle);
    if (AArticle)
      DonnerMereALaRelationFille(this->BaseXiZYV(), *static_cast<const TypeRelationRelationsMatiereMEF*>(AArticle));
    return erreur;
  }
};

struct TReglesNetRelationMatiereMEF {
  // The hooks look into their own table only through TableVue (a father or mother converted outside a
  // load): a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The current layout: the mother, converted unless a file is loading a creation (none then).
  static void Mere(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeRelationMatiereMEF& AArticle);
  static void Mere(stockage::TContexteCodec& AContexte, const TypeRelationMatiereMEF& AArticle, uint32_t& AIdent);
  // The layouts before 16 and 15: the mother converted for a command other than a creation, else none.
  static void MereSaufCreation(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                               TypeRelationMatiereMEF& AArticle);
  // The older layouts: a mandatory discipline, the old empty one reading as the initial discipline.
  static void DisciplineAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                  TypeRelationMatiereMEF& AArticle);
};

struct TReglesNetRelationDisciplineStructurePRV {
  // The older layouts: an optional discipline, the old empty one reading as the initial discipline.
  static void DisciplineAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                  TypeRelationDisciplineStructurePRV& AArticle);
};

// clang-format off
// Bytes 24 to 84 (all but the references) of the current layout and of those before 16 and 15.
#define NV_STOCKAGE_RELATION_MATIERE_MEF_VALEURS(E, L)                                                  \
  E(Champ, L, 24, Cardinal, Effectif, Effectif, Copie)                                                  \
  E(Champ, L, 28, Cardinal, EffectifParGroupe, EffectifParGroupe, Copie)                                \
  NV_STOCKAGE_RELATION_MATIERE_MEF_DUREES(E, L)
#define NV_STOCKAGE_RELATION_MATIERE_MEF_DUREES(E, L)                                                   \
  E(Champ, L, 32, Brut(8), DureeMinimum, DureeMinimum, Copie)                                           \
  E(Champ, L, 40, Brut(8), DureeMaximum, DureeMaximum, Copie)                                           \
  E(Champ, L, 48, Brut(8), DureeDedoublee, DureeDedoublee, Copie)                                       \
  E(Champ, L, 56, Brut(8), DureeClasseEtablissement, DureeClasseEtablissement, Copie)                   \
  E(Champ, L, 64, Brut(8), DureeDedoubleeEtablissement, DureeDedoubleeEtablissement, Copie)             \
  E(Champ, L, 72, Brut(8), DureeReduiteEtablissement, DureeReduiteEtablissement, Copie)                 \
  E(Champ, L, 80, Enum, ModaliteDElection, ModaliteDElection, Copie)                                    \
  E(Ignore, L, 81, Booleen, EstMere)                                                                    \
  E(Champ, L, 82, Booleen, DepuisGEP, DepuisGEP, Copie)                                                 \
  E(Champ, L, 83, Booleen, Desactivee, Desactivee, Copie)                                               \
  E(Champ, L, 84, Booleen, CreationManuelle, CreationManuelle, Copie)
#define NV_STOCKAGE_RELATION_MATIERE_MEF_REFERENCES(E, L, Discipline)                                   \
  E(Champ, L, 4, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))                    \
  E(Champ, L, 8, Cardinal, IdentMEF, NumeroMEF, Ident(MEF, Oui, Non, 0))                                \
  E(Champ, L, 12, Cardinal, IdentPonderation, NumeroPonderation, Ident(Ponderation, Oui, Non, 0))       \
  Discipline
#define NV_STOCKAGE_RelationMatiereMEF(E)                                                               \
  E(Nom, "RELATIONMATIEREMEF")                                                                          \
  E(Regles, TReglesNetRelationMatiereMEF)                                                               \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                              \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                     \
                                                                                                        \
  E(Courante, TNetRelationMatiereMEF, "TypeNetRelationMatiereMEF", Bloc, 85, TMereRelationMatiereMEF)   \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Crochet, Courante, 20, Cardinal, IdentRelationMere, Mere)                                           \
  NV_STOCKAGE_RELATION_MATIERE_MEF_REFERENCES(E, Courante,                                              \
    E(Champ, Courante, 16, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(Discipline, Non, Non, 0))) \
  NV_STOCKAGE_RELATION_MATIERE_MEF_VALEURS(E, Courante)                                                 \
                                                                                                        \
  E(Ancienne, ZYVAvant1600, TNetRelationMatiereMEFZYVAvant1600, "TypeNetRelationMatiereMEFZYVAvant1600", Bloc, 85, \
    TMereRelationMatiereMEF)                                                                            \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Crochet, ZYVAvant1600, 20, Cardinal, IdentRelationMere, MereSaufCreation)                           \
  NV_STOCKAGE_RELATION_MATIERE_MEF_REFERENCES(E, ZYVAvant1600,                                          \
    E(Crochet, ZYVAvant1600, 16, Cardinal, IdentDiscipline, DisciplineAvant1600))                       \
  NV_STOCKAGE_RELATION_MATIERE_MEF_VALEURS(E, ZYVAvant1600)                                             \
                                                                                                        \
  E(Ancienne, ZYVAvant1500, TNetRelationMatiereMEFZYVAvant1500, "TypeNetRelationMatiereMEFZYVAvant1500", Bloc, 88, \
    TMereRelationMatiereMEF)                                                                            \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Crochet, ZYVAvant1500, 20, Cardinal, IdentRelationMere, MereSaufCreation)                           \
  NV_STOCKAGE_RELATION_MATIERE_MEF_REFERENCES(E, ZYVAvant1500,                                          \
    E(Crochet, ZYVAvant1500, 16, Cardinal, IdentDiscipline, DisciplineAvant1600))                       \
  NV_STOCKAGE_RELATION_MATIERE_MEF_VALEURS(E, ZYVAvant1500)                                             \
  E(Bourrage, ZYVAvant1500, 85, 3)                                                                      \
                                                                                                        \
  E(Ancienne, ZYVAvant1400, TNetRelationMatiereMEFZYVAvant1400, "TypeNetRelationMatiereMEFZYVAvant1400", Bloc, 88, \
    TMereRelationMatiereMEFAvant1400)                                                                   \
  E(Champ, ZYVAvant1400, 0, Cardinal, Ident, Ident, Copie)                                              \
  NV_STOCKAGE_RELATION_MATIERE_MEF_REFERENCES(E, ZYVAvant1400,                                          \
    E(Crochet, ZYVAvant1400, 16, Cardinal, IdentDiscipline, DisciplineAvant1600))                       \
  E(Champ, ZYVAvant1400, 20, Cardinal, Effectif, Effectif, Copie)                                       \
  E(Champ, ZYVAvant1400, 24, Cardinal, EffectifParGroupe, EffectifParGroupe, Copie)                     \
  E(Bourrage, ZYVAvant1400, 28, 4)                                                                      \
  NV_STOCKAGE_RELATION_MATIERE_MEF_DUREES(E, ZYVAvant1400)                                              \
  E(Bourrage, ZYVAvant1400, 85, 3)

#define NV_STOCKAGE_RelationRelationsMatiereMEF(E)                                                      \
  E(Nom, "RELATIONRELATIONSMATIEREMEF")                                                                 \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationRelationsMatiereMEF, "TypeNetRelationRelationsMatiereMEF", Bloc, 12,          \
    TApresChargementRelationRelationsMatiereMEF)                                                        \
  NV_STOCKAGE_LIENS_DEUX(E, Courante, IdentRelationMere, NumeroRelationMere, RelationMatiereMEF,        \
                         IdentRelationFille, NumeroRelationFille, RelationMatiereMEF)                   \
  E(Ancienne, ZYVAvant1500, TNetRelationRelationsMatiereMEFZYVAvant1500,                                \
    "TypeNetRelationRelationsMatiereMEFZYVAvant1500", Bloc, 12, TApresChargementRelationRelationsMatiereMEF) \
  NV_STOCKAGE_LIENS_DEUX(E, ZYVAvant1500, IdentRelationMere, NumeroRelationMere, RelationMatiereMEF,    \
                         IdentRelationFille, NumeroRelationFille, RelationMatiereMEF)

#define NV_STOCKAGE_RelationStructureMatiereMEF(E)                                                      \
  NV_STOCKAGE_RELATION_DEUX(E, "RELATIONSTRUCTUREMATIEREMEF", RelationStructureMatiereMEF,              \
                            IdentStructure, NumeroStructure, StructurePRV,                              \
                            IdentRelationMatiereMef, NumeroRelationMatiereMEF, RelationMatiereMEF)

#define NV_STOCKAGE_RELATION_DISCIPLINE_STRUCTURE(E, L, Discipline)                                     \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentStructure, NumeroStructure, Ident(StructurePRV, Oui, Non, 0))           \
  E(Champ, L, 8, Cardinal, IndiceStructure, IndiceStructure, Copie)                                     \
  Discipline
#define NV_STOCKAGE_RelationDisciplineStructurePRV(E)                                                   \
  E(Nom, "RELATIONDISCIPLINESTRUCTUREPRV")                                                              \
  E(Regles, TReglesNetRelationDisciplineStructurePRV)                                                   \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 15, 0, 99)                                                       \
  E(Courante, TNetRelationDisciplineStructurePRV, "TypeNetRelationDisciplineStructurePRV", Bloc, 17)    \
  NV_STOCKAGE_RELATION_DISCIPLINE_STRUCTURE(E, Courante,                                                \
    E(Champ, Courante, 12, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(Discipline, Non, Non, 0))) \
  E(Champ, Courante, 16, Enum, GenreStructure, GenreStructure, Copie)                                   \
  E(Ancienne, ZYVAvant1600, TNetRelationDisciplineStructurePRVZYVAvant1600,                             \
    "TypeNetRelationDisciplineStructurePRVZYVAvant1600", Bloc, 21)                                      \
  NV_STOCKAGE_RELATION_DISCIPLINE_STRUCTURE(E, ZYVAvant1600,                                            \
    E(Crochet, ZYVAvant1600, 12, Cardinal, IdentDiscipline, DisciplineAvant1600))                       \
  E(Ignore, ZYVAvant1600, 16, Cardinal, IdentClassePrev)                                                \
  E(Champ, ZYVAvant1600, 20, Enum, GenreStructure, GenreStructure, Copie)                               \
  E(Ancienne, ZYVAvant1500, TNetRelationDisciplineStructurePRVZYVAvant1500,                             \
    "TypeNetRelationDisciplineStructurePRVZYVAvant1500", Bloc, 24)                                      \
  NV_STOCKAGE_RELATION_DISCIPLINE_STRUCTURE(E, ZYVAvant1500,                                            \
    E(Crochet, ZYVAvant1500, 12, Cardinal, IdentDiscipline, DisciplineAvant1600))                       \
  E(Ignore, ZYVAvant1500, 16, Cardinal, IdentClasse)                                                    \
  E(Champ, ZYVAvant1500, 20, Enum, GenreStructure, GenreStructure, Copie)                               \
  E(Bourrage, ZYVAvant1500, 21, 3)
// clang-format on

NV_STOCKAGE(RelationMatiereMEF)
NV_STOCKAGE(RelationRelationsMatiereMEF)
NV_STOCKAGE(RelationStructureMatiereMEF)
NV_STOCKAGE(RelationDisciplineStructurePRV)

}  // namespace nv
