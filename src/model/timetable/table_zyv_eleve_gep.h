// Table units of the pupils as the national files describe them, beside the timetable's own pupils
// (which point to them):
// - `TXiEleveGEP`: the national pupils: names, numbers, birth data, the schooling of the current and the
//   previous year (whose MEFs are national MEFs), division, address, leaving date and reason.
// - `TXiResponsablesEleveGEP`: for one national identifier of a pupil's responsibles, the two national
//   responsible persons and their kinship links. It lives in memory only: the record has no `Ident`
//   (the table keeps no ident index), the stored layouts leave the table out, and a base read from a
//   file starts with it empty. `NumeroResponsablesEleveGEP` and `ATraiter` of a national pupil are
//   memory-only fields too: the stored form of a national pupil leaves them out, so a pupil read back has
//   0 and False there.
// - `TXiRelationGroupeEleveGEP`: which national groups each national pupil belongs to.
// - `TXiRelationMatiereEleveGEP`: the national subjects of each national pupil, by rank, with their
//   election modality (one subject may come twice at two ranks).
//
// A new national pupil has no national pupil-database identifier (`IdPrv` 0xFFFFFFFF) and, in both
// years, the empty exit regime of the exit-regime table (0 until its initial-articles manager has
// recorded it). Today's date is the table's clock. Look-ups answer 0, False or an empty list for a
// missing article. The tables given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/infos_eleve.h"
#include "model/timetable/types_cours.h"

namespace nv {

#define NV_TABLE_ResponsablesEleveGEP(E)                                  \
  E(Champ, uint32_t, NumeroEREGEP)                                        \
  E(Champ, uint32_t, NumeroResponsableGEP1)                               \
  E(Champ, uint32_t, NumeroResponsableGEP2)                               \
  E(Champ, uint32_t, NumeroLienParente1)                                  \
  E(Champ, uint32_t, NumeroLienParente2)                                  \
  E(Table, LienParente)                                                   \
  E(Table, ResponsableGEP)                                                \
  E(Index, NumeroEREGEP, Unique, "NumeroEREGEP")                          \
  E(Index, ResponsableGEP1, NonUnique, "NumeroResponsableGEP1")           \
  E(Index, ResponsableGEP2, NonUnique, "NumeroResponsableGEP2")           \
  E(Reference, "NumeroLienParente1", LienParente, NullAutorise)           \
  E(Reference, "NumeroLienParente2", LienParente, NullAutorise)           \
  E(Reference, "NumeroResponsableGEP1", ResponsableGEP, NullAutorise)     \
  E(Reference, "NumeroResponsableGEP2", ResponsableGEP, NullAutorise)     \
  E(Cle, NumeroArticleDEREGEPNumero, NumeroEREGEP, NumeroEREGEP)          \
  E(Liste, NumerosArticlesDeLienParente1Numero, NumeroLienParente1)       \
  E(Liste, NumerosArticlesDeLienParente2Numero, NumeroLienParente2)       \
  E(Liste, NumerosArticlesDeResponsableGEP1Numero, NumeroResponsableGEP1) \
  E(Liste, NumerosArticlesDeResponsableGEP2Numero, NumeroResponsableGEP2) \
  E(ModeGestionIdent, NonIndexe)

NV_TABLE(ResponsablesEleveGEP)

class TXiResponsablesEleveGEP : public TXiResponsablesEleveGEP_Base {
  NV_CLASSE(TXiResponsablesEleveGEP, TXiResponsablesEleveGEP_Base)
 public:
  using TXiResponsablesEleveGEP_Base::TXiResponsablesEleveGEP_Base;
  // Every field 0 (the family's emptied record).
};

#define NV_TABLE_EleveGEP(E)                                                          \
  E(Champ, uint32_t, Ident)                                                           \
  E(Champ, TypeChaineCourte25, Nom)                                                   \
  E(Champ, TypeChaineCourte25, Prenom)                                                \
  E(Champ, TypeChaineCourte25, Prenom2)                                               \
  E(Champ, TypeChaineCourte25, Prenom3)                                               \
  E(Champ, TypeChaineCourte11, NumeroDansEtablissement)                               \
  E(Champ, uint32_t, NumeroResponsablesEleveGEP)                                      \
  E(Champ, TypeChaineCourte16, NumeroNational)                                        \
  E(Champ, TypeInfoNaissance, InfoNaissance)                                          \
  E(Champ, TypeInfosAnnees, InfosAnnees)                                              \
  E(Champ, uint32_t, NumeroDivision)                                                  \
  E(Champ, TypeChaineCourte20, Telephone)                                             \
  E(Champ, bool, AvecSMS)                                                             \
  E(Champ, TypeChaineCourte32, Adresse1)                                              \
  E(Champ, TypeChaineCourte32, Adresse2)                                              \
  E(Champ, TypeChaineCourte32, Adresse3)                                              \
  E(Champ, TypeChaineCourte32, Adresse4)                                              \
  E(Champ, TypeChaineCourte5, CodePostal)                                             \
  E(Champ, uint32_t, NumeroVille)                                                     \
  E(Champ, uint32_t, NumeroPays)                                                      \
  E(Champ, uint32_t, NumeroProvenance)                                                \
  E(Champ, uint32_t, NumeroMotifDeSortie)                                             \
  E(Champ, TypeChaineCourte60, EMail)                                                 \
  E(Champ, TDateTime, DateSortieEtablissement)                                        \
  E(Champ, bool, ATraiter)                                                            \
  E(Champ, bool, AdhesionTransport)                                                   \
  E(Champ, uint32_t, IdPrv)                                                           \
  E(Table, DivisionGEP)                                                               \
  E(Table, MEFGEP)                                                                    \
  E(Table, MotifDeSortie)                                                             \
  E(Table, Pays)                                                                      \
  E(Table, Provenance)                                                                \
  E(Table, RegimeEleve)                                                               \
  E(Table, RegimeSortie)                                                              \
  E(Table, ResponsablesEleveGEP)                                                      \
  E(Table, StatutEleve)                                                               \
  E(Table, Ville)                                                                     \
  E(Index, NomPrenomEtDate, Unique, "Nom", "Prenom", "InfoNaissance.Date")            \
  E(Index, NumeroDansEtablissement, NonUnique, "NumeroDansEtablissement")             \
  E(Index, NumeroResponsablesEleveGEP, NonUnique, "NumeroResponsablesEleveGEP")       \
  E(Index, NumeroNational, NonUnique, "NumeroNational")                               \
  E(Reference, "NumeroDivision", DivisionGEP, NullAutorise)                           \
  E(Reference, "InfosAnnees[*].NumeroMEF", MEFGEP, NullAutorise)                      \
  E(Reference, "NumeroMotifDeSortie", MotifDeSortie, NullAutorise)                    \
  E(Reference, "InfoNaissance.NumeroPaysNaissance", Pays, NullAutorise)               \
  E(Reference, "InfoNaissance.NumeroPaysNat", Pays, NullAutorise)                     \
  E(Reference, "NumeroPays", Pays, NullAutorise)                                      \
  E(Reference, "NumeroProvenance", Provenance, NullAutorise)                          \
  E(Reference, "InfosAnnees[*].NumeroRegimeEleve", RegimeEleve, NullAutorise)         \
  E(Reference, "InfosAnnees[*].NumeroRegimeSortie", RegimeSortie, NullInterdit)       \
  E(Reference, "NumeroResponsablesEleveGEP", ResponsablesEleveGEP, NullAutorise)      \
  E(Reference, "InfosAnnees[*].NumeroStatutEleve", StatutEleve, NullAutorise)         \
  E(Reference, "InfoNaissance.NumeroVilleNaissance", Ville, NullAutorise)             \
  E(Reference, "NumeroVille", Ville, NullAutorise)                                    \
  E(Liste, NumerosArticlesDeDivisionNumero, NumeroDivision)                           \
  E(Liste, NumerosArticlesDeMotifDeSortieNumero, NumeroMotifDeSortie)                 \
  E(Liste, NumerosArticlesDePaysNaissanceNumero, InfoNaissance.NumeroPaysNaissance)   \
  E(Liste, NumerosArticlesDePaysNatNumero, InfoNaissance.NumeroPaysNat)               \
  E(Liste, NumerosArticlesDePaysNumero, NumeroPays)                                   \
  E(Liste, NumerosArticlesDeProvenanceNumero, NumeroProvenance)                       \
  E(Liste, NumerosArticlesDeResponsablesEleveGEPNumero, NumeroResponsablesEleveGEP)   \
  E(Liste, NumerosArticlesDeVilleNaissanceNumero, InfoNaissance.NumeroVilleNaissance) \
  E(Liste, NumerosArticlesDeVilleNumero, NumeroVille)

NV_TABLE(EleveGEP)

class TXiEleveGEP : public TAvecAnneesEleve<TXiEleveGEP_Base> {
  NV_CLASSE(TXiEleveGEP, TXiEleveGEP_Base)
 public:
  using TAvecAnneesEleve<TXiEleveGEP_Base>::TAvecAnneesEleve;

  // The entry emptied (numbers 0, Redoublant False, dates 0, NomClasse empty), then the empty exit
  // regime.
  void InitialiserInfoAnnee(TypeInfoAnnee& AInfoAnnee);
  // InitialiserInfoAnnee on the current year, then on the previous one.
  void InitialiserInfosAnnees(TypeInfosAnnees& AInfosAnnees);
  // The emptied record, both years initialised, IdPrv 0xFFFFFFFF.
  void InitialiserArticle(TypeEleveGEP& AEleveGEP) override;
  // The pupil has left by ADate (0: today): its leaving date is set and strictly earlier. False for a
  // missing pupil.
  bool AQuitteLEtablissement(uint32_t ANumeroEleveGEP, TDateTime ADate);
};

#define NV_TABLE_RelationGroupeEleveGEP(E)                                                        \
  E(Champ, uint32_t, Ident)                                                                       \
  E(Champ, uint32_t, NumeroEleveGEP)                                                              \
  E(Champ, uint32_t, NumeroGroupeGEP)                                                             \
  E(Table, EleveGEP)                                                                              \
  E(Table, GroupeGEP)                                                                             \
  E(Index, EleveGEPEtGroupeGEP, Unique, "NumeroEleveGEP", "NumeroGroupeGEP")                      \
  E(Index, GroupeGEPEtEleveGEP, NonUnique, "NumeroGroupeGEP", "NumeroEleveGEP")                   \
  E(Reference, "NumeroEleveGEP", EleveGEP, NullInterdit)                                          \
  E(Reference, "NumeroGroupeGEP", GroupeGEP, NullInterdit)                                        \
  E(Cle, NumeroArticleDEleveGEPEtGroupeGEP, EleveGEPEtGroupeGEP, NumeroEleveGEP, NumeroGroupeGEP) \
  E(Liste, NumerosArticlesDEleveGEPNumero, NumeroEleveGEP)                                        \
  E(Liste, NumerosArticlesDeGroupeGEPNumero, NumeroGroupeGEP)

NV_TABLE(RelationGroupeEleveGEP)

class TXiRelationGroupeEleveGEP : public TXiRelationGroupeEleveGEP_Base {
  NV_CLASSE(TXiRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP_Base)
 public:
  using TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base;

  // The groups of a pupil, ascending; the pupils of a group, ascending.
  TCardinalDynArray NumerosGroupesGEPDEleveGEPNumero(uint32_t ANumero);
  TCardinalDynArray NumerosElevesGEPDeGroupeGEPNumero(uint32_t ANumero);
};

#define NV_TABLE_RelationMatiereEleveGEP(E)                                                                        \
  E(Champ, uint32_t, Ident)                                                                                        \
  E(Champ, uint32_t, Rang)                                                                                         \
  E(Champ, uint32_t, NumeroEleveGEP)                                                                               \
  E(Champ, uint32_t, NumeroMatiereGEP)                                                                             \
  E(Champ, TypeModaliteDElection, ModaliteDElection)                                                               \
  E(Table, EleveGEP)                                                                                               \
  E(Table, MatiereGEP)                                                                                             \
  E(Index, EleveGEPRangEtMatiereGEP, Unique, "NumeroEleveGEP", "Rang", "NumeroMatiereGEP")                         \
  E(Reference, "NumeroEleveGEP", EleveGEP, NullInterdit)                                                           \
  E(Reference, "NumeroMatiereGEP", MatiereGEP, NullInterdit)                                                       \
  E(Cle, NumeroArticleDEleveGEPRangEtMatiereGEP, EleveGEPRangEtMatiereGEP, NumeroEleveGEP, Rang, NumeroMatiereGEP) \
  E(Liste, NumerosArticlesDEleveGEPNumero, NumeroEleveGEP)                                                         \
  E(Liste, NumerosArticlesDeMatiereGEPNumero, NumeroMatiereGEP)

NV_TABLE(RelationMatiereEleveGEP)

class TXiRelationMatiereEleveGEP : public TXiRelationMatiereEleveGEP_Base {
  NV_CLASSE(TXiRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP_Base)
 public:
  using TXiRelationMatiereEleveGEP_Base::TXiRelationMatiereEleveGEP_Base;
};

}  // namespace nv
