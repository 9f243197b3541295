// Table units of the pupils as the timetable knows them:
// - `TXiEleve`: one article per pupil: names, numbers, birth data, the schooling of the current and the
//   previous year (whose MEFs are the timetable's), the national pupil it comes from (several pupils may
//   name one), the name of its national division (matched by name, case-sensitively, never by number),
//   leaving date and reason, delegate, transport and selection flags, default establishment, contact.
// - `TXiResponsablesEleve`: at most one article per pupil naming its two responsible persons, their
//   kinship links and their invitation and information flags. The same person may be named twice: the
//   look-ups then list it, or the pupil, twice.
// - `TXiRelationMatiereEleve`: the subjects a pupil follows in the current or the previous year, each
//   at most once per year, with their order and election modality.
//
// A new pupil has the main establishment, no national pupil-database identifier (`IdPrv` 0xFFFFFFFF)
// and, in both years, the empty exit regime (both years are initialised by the national pupils' table,
// so both pupil tables start alike). Today's date is the table's clock. Look-ups answer 0, False, an
// empty list or default contact data for a missing article. The tables given to the constructors are
// borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/timetable/infos_eleve.h"
#include "model/timetable/types_cours.h"

namespace nv {

#define NV_TABLE_Eleve(E)                                                           \
  E(Champ, uint32_t, Ident)                                                         \
  E(Champ, TypeChaineCourte25, Nom)                                                 \
  E(Champ, TypeChaineCourte25, Prenom)                                              \
  E(Champ, TypeChaineCourte25, Prenom2)                                             \
  E(Champ, TypeChaineCourte25, Prenom3)                                             \
  E(Champ, TypeChaineCourte16, NumeroNational)                                      \
  E(Champ, TypeInfoNaissance, InfoNaissance)                                        \
  E(Champ, TypeInfosAnnees, InfosAnnees)                                            \
  E(Champ, TypeChaineCourte16, NomDivisionGEP)                                      \
  E(Champ, uint32_t, NumeroEleveGEP)                                                \
  E(Champ, uint32_t, NumeroProvenance)                                              \
  E(Champ, uint32_t, NumeroMotifDeSortie)                                           \
  E(Champ, TypeChaineCourte11, NumeroDansEtablissement)                             \
  E(Champ, TDateTime, DateSortieEtablissement)                                      \
  E(Champ, bool, EstDelegue)                                                        \
  E(Champ, bool, AdhesionTransport)                                                 \
  E(Champ, bool, EstExtrait)                                                        \
  E(Champ, uint32_t, IdPrv)                                                         \
  E(Champ, uint32_t, NumeroDefautEtablissement)                                     \
  E(Champ, uint32_t, NumeroCoordonnees)                                             \
  E(Table, Coordonnees)                                                             \
  E(Table, DivisionGEP)                                                             \
  E(Table, EleveGEP)                                                                \
  E(Table, EtablissementBase)                                                       \
  E(Table, MEF)                                                                     \
  E(Table, MotifDeSortie)                                                           \
  E(Table, Pays)                                                                    \
  E(Table, Provenance)                                                              \
  E(Table, RegimeEleve)                                                             \
  E(Table, RegimeSortie)                                                            \
  E(Table, StatutEleve)                                                             \
  E(Table, Ville)                                                                   \
  E(Index, NomPrenomEtDate, Unique, "Nom", "Prenom", "InfoNaissance.Date")          \
  E(Index, EleveGEP, NonUnique, "NumeroEleveGEP")                                   \
  E(Index, EstExtraitNomEtPrenom, NonUnique, "!EstExtrait", "Nom", "Prenom")        \
  E(Index, NumeroNational, NonUnique, "NumeroNational")                             \
  E(Index, NumeroDansEtablissement, NonUnique, "NumeroDansEtablissement")           \
  E(Index, IdPrv, NonUnique, "IdPrv")                                               \
  E(Reference, "NumeroCoordonnees", Coordonnees, NullAutorise)                      \
  E(Reference, "NumeroEleveGEP", EleveGEP, NullAutorise)                            \
  E(Reference, "NumeroDefautEtablissement", EtablissementBase, NullAutorise)        \
  E(Reference, "InfosAnnees[*].NumeroMEF", MEF, NullAutorise)                       \
  E(Reference, "NumeroMotifDeSortie", MotifDeSortie, NullAutorise)                  \
  E(Reference, "InfoNaissance.NumeroPaysNaissance", Pays, NullAutorise)             \
  E(Reference, "InfoNaissance.NumeroPaysNat", Pays, NullAutorise)                   \
  E(Reference, "NumeroProvenance", Provenance, NullAutorise)                        \
  E(Reference, "InfosAnnees[*].NumeroRegimeEleve", RegimeEleve, NullAutorise)       \
  E(Reference, "InfosAnnees[*].NumeroRegimeSortie", RegimeSortie, NullInterdit)     \
  E(Reference, "InfosAnnees[*].NumeroStatutEleve", StatutEleve, NullAutorise)       \
  E(Reference, "InfoNaissance.NumeroVilleNaissance", Ville, NullAutorise)           \
  E(Liste, NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)                   \
  E(Liste, NumerosArticlesDEleveGEPNumero, NumeroEleveGEP)                          \
  E(Liste, NumerosArticlesDeDefautEtablissementNumero, NumeroDefautEtablissement)   \
  E(Liste, NumerosArticlesDeMotifDeSortieNumero, NumeroMotifDeSortie)               \
  E(Liste, NumerosArticlesDePaysNaissanceNumero, InfoNaissance.NumeroPaysNaissance) \
  E(Liste, NumerosArticlesDePaysNatNumero, InfoNaissance.NumeroPaysNat)             \
  E(Liste, NumerosArticlesDeProvenanceNumero, NumeroProvenance)                     \
  E(Liste, NumerosArticlesDeVilleNaissanceNumero, InfoNaissance.NumeroVilleNaissance)

NV_TABLE(Eleve)

class TXiEleve : public TAvecAnneesEleve<TXiEleve_Base> {
  NV_CLASSE(TXiEleve, TXiEleve_Base)
 public:
  using TAvecAnneesEleve<TXiEleve_Base>::TAvecAnneesEleve;

  // The emptied record, both years initialised as a national pupil's, the main establishment, IdPrv
  // 0xFFFFFFFF.
  void InitialiserArticle(TypeEleve& AEleve) override;

  // The pupils whose NomDivisionGEP is exactly (case included) the name of national division n,
  // ascending; empty when the division does not exist.
  TCardinalDynArray NumerosArticlesDeDivisionGEPNumero(uint32_t ANumero);
  // The pupil has left by ADate (0: today): its leaving date is set and strictly earlier. False for a
  // missing pupil.
  bool LEleveNumeroEstSortiDeLEtablissement(uint32_t ANumeroEleve, TDateTime ADate);
  // The delegates, ascending, and their number.
  TCardinalDynArray NumerosArticlesDelegues();
  uint32_t NombreTotalElevesDelegues() { return static_cast<uint32_t>(NumerosArticlesDelegues().size()); }
  // The pupil's contact record; a new contact record's defaults when the pupil or its record is missing.
  TypeCoordonnees GetCoordonnees(uint32_t ANumero);
};

// Which responsibles of a pupil a look-up answers.
NV_ENUM(TypeIndiceRechercheResponsable, uint8_t, tRechercheNone, tRecherche1, tRecherche2, tRechercheTous)

#define NV_TABLE_ResponsablesEleve(E)                               \
  E(Champ, uint32_t, Ident)                                         \
  E(Champ, uint32_t, NumeroEREGEP)                                  \
  E(Champ, uint32_t, NumeroResponsable1)                            \
  E(Champ, uint32_t, NumeroLienParente1)                            \
  E(Champ, bool, Responsable1Convoque)                              \
  E(Champ, bool, DestinataireInfosEleve1)                           \
  E(Champ, uint32_t, NumeroResponsable2)                            \
  E(Champ, uint32_t, NumeroLienParente2)                            \
  E(Champ, bool, Responsable2Convoque)                              \
  E(Champ, bool, DestinataireInfosEleve2)                           \
  E(Champ, uint32_t, NumeroEleve)                                   \
  E(Champ, bool, RencontresSeparees)                                \
  E(Table, Eleve)                                                   \
  E(Table, LienParente)                                             \
  E(Table, Responsable)                                             \
  E(Index, Eleve, Unique, "NumeroEleve")                            \
  E(Index, Responsable1, NonUnique, "NumeroResponsable1")           \
  E(Index, Responsable2, NonUnique, "NumeroResponsable2")           \
  E(Reference, "NumeroEleve", Eleve, NullInterdit)                  \
  E(Reference, "NumeroLienParente1", LienParente, NullAutorise)     \
  E(Reference, "NumeroLienParente2", LienParente, NullAutorise)     \
  E(Reference, "NumeroResponsable1", Responsable, NullAutorise)     \
  E(Reference, "NumeroResponsable2", Responsable, NullAutorise)     \
  E(Cle, NumeroArticleDEleveNumero, Eleve, NumeroEleve)             \
  E(Liste, NumerosArticlesDEleveNumero, NumeroEleve)                \
  E(Liste, NumerosArticlesDeLienParente1Numero, NumeroLienParente1) \
  E(Liste, NumerosArticlesDeLienParente2Numero, NumeroLienParente2) \
  E(Liste, NumerosArticlesDeResponsable1Numero, NumeroResponsable1) \
  E(Liste, NumerosArticlesDeResponsable2Numero, NumeroResponsable2)

NV_TABLE(ResponsablesEleve)

class TXiResponsablesEleve : public TXiResponsablesEleve_Base {
  NV_CLASSE(TXiResponsablesEleve, TXiResponsablesEleve_Base)
 public:
  using TXiResponsablesEleve_Base::NumerosArticlesDEleveNumero;
  using TXiResponsablesEleve_Base::TXiResponsablesEleve_Base;

  // The emptied record; both responsibles receive the pupil's information.
  void InitialiserArticle(TypeResponsablesEleve& LArticle) override;

  // The pupil's responsibles articles, by a walk of the creation order; the selector does not filter.
  TCardinalDynArray NumerosArticlesDEleveNumero(uint32_t ANumeroEleve,
                                                TypeIndiceRechercheResponsable AIndiceRechercheResponsable);
  // The pupil's responsibles the selector asks for, the first one first; a person named twice comes
  // twice. The invited form keeps only those whose invitation flag is set.
  TCardinalDynArray NumerosResponsablesDEleveNumero(uint32_t ANumeroEleve,
                                                    TypeIndiceRechercheResponsable AIndiceRechercheResponsable);
  TCardinalDynArray NumerosResponsablesConvoquesDEleveNumero(
      uint32_t ANumeroEleve, TypeIndiceRechercheResponsable AIndiceRechercheResponsable);
  uint32_t NumeroResponsable1DEleveNumero(uint32_t ANumeroEleve);
  uint32_t NumeroResponsable2DEleveNumero(uint32_t ANumeroEleve);
  uint32_t NombreResponsablesDeEleveNumero(uint32_t ANumeroEleve, TypeIndiceRechercheResponsable AIndiceResponsable) {
    return static_cast<uint32_t>(NumerosResponsablesDEleveNumero(ANumeroEleve, AIndiceResponsable).size());
  }
  // The pupils of whom the person is first responsible (index 3 order), then those of whom it is second
  // (index 4 order); a pupil of whom it is both comes twice.
  TCardinalDynArray NumerosElevesDeResponsableNumero(uint32_t ANumeroResponsable);
  uint32_t NombreDElevesDeResponsableNumero(uint32_t ANumeroResponsable) {
    return static_cast<uint32_t>(NumerosElevesDeResponsableNumero(ANumeroResponsable).size());
  }
  // The articles naming the person first or second, each once, ascending.
  TCardinalDynArray NumerosArticlesDeResponsable1ou2DeNumero(uint32_t ANumero);
  // The pupil's responsibles article when it names that person first (second); else 0.
  uint32_t NumeroResponsablesEleveDEleveEtResp1Numero(uint32_t ANumeroEleve, uint32_t ANumeroResponsable1);
  uint32_t NumeroResponsablesEleveDEleveEtResp2Numero(uint32_t ANumeroEleve, uint32_t ANumeroResponsable2);

 private:
  TCardinalDynArray Responsables(uint32_t ANumeroEleve, TypeIndiceRechercheResponsable ASelecteur, bool AConvoques);
  uint32_t ArticleDEleveSi(uint32_t ANumeroEleve, uint32_t TypeResponsablesEleve::*AChamp, uint32_t ANumero);
};

#define NV_TABLE_RelationMatiereEleve(E)                                                                            \
  E(Champ, uint32_t, Ident)                                                                                         \
  E(Champ, uint32_t, NumeroMatiere)                                                                                 \
  E(Champ, uint32_t, NumeroEleve)                                                                                   \
  E(Champ, uint32_t, Ordre)                                                                                         \
  E(Champ, TypeGenreAnnee, GenreAnnee)                                                                              \
  E(Champ, TypeModaliteDElection, ModaliteDElection)                                                                \
  E(Table, Eleve)                                                                                                   \
  E(Table, Matiere)                                                                                                 \
  E(Index, GenreAnneeEleveEtMatiere, Unique, "GenreAnnee", "NumeroEleve", "NumeroMatiere")                          \
  E(Index, GenreAnneeEleveEtOrdre, NonUnique, "GenreAnnee", "NumeroEleve", "Ordre")                                 \
  E(Index, GenreAnneeMatiereEtEleve, NonUnique, "GenreAnnee", "NumeroMatiere", "NumeroEleve")                       \
  E(Reference, "NumeroEleve", Eleve, NullInterdit)                                                                  \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                                              \
  E(Cle, NumeroArticleDeGenreAnneeEleveEtMatiere, GenreAnneeEleveEtMatiere, GenreAnnee, NumeroEleve, NumeroMatiere) \
  E(Liste, NumerosArticlesDEleveNumero, NumeroEleve)                                                                \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)

NV_TABLE(RelationMatiereEleve)

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
  NV_CLASSE(TXiRelationMatiereEleve, TXiRelationMatiereEleve_Base)
 public:
  using TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base;

  // The pupil's links of that year whose Ordre is at least AOrdre, in index 3 order (by Ordre).
  TCardinalDynArray NumerosArticlesDEleveNumeroSurGenreAnnee(uint32_t ANumero, TypeGenreAnnee AGenreAnnee,
                                                             uint32_t AOrdre);
};

}  // namespace nv
