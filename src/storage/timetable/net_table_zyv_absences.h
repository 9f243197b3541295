// Storage of the resources' absences ("ABSENCERESSOURCE"), the courses' cancellations
// ("ANNULATIONCOURS"), the availabilities ("DISPONIBILITE") and the meeting unavailabilities
// ("DISPONIBILITERENCONTRE").
//
// An absence is stored field by field (its memo is a string): Ident, first and last places, reason,
// kind of resource (one raw byte), resource, memo; its two older layouts are blocks without memo. The
// other tables are blocks in every layout; the layouts of files before 14.0.99.0 are aligned and hold
// bare 7-byte week sets.
//
// The resource of an absence, the article of an availability and the element of a meeting
// unavailability are references whose table follows the kind stored beside them; a kind designating no
// table gives 0 with "Ressource inexistante", "ArticleDispo référencé inexistant" or
// "ElementDuGenreRencontre référencé inexistante", reading or writing. A cancellation names its
// absence only for the cause `gcaAbsence` (optional on reading, mandatory on writing); the older
// layouts store a signed cause code instead (> 0 the absence's Ident, 0 manual, -1 to make room, -2
// temporary, below: the cause of a new record). A deletion command applied to a cancellation converts
// nothing.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"
#include "storage/timetable/references_genre_zyv.h"

namespace nv {

// A storage class whose record converts nothing for a deletion command (the errors cleared).
template <class B>
class TSansConversionPourSuppression : public B {
 public:
  using B::B;
  // Read in series: a load converts the record alone, as without the policy.
  using TSerieAdmise = TSansConversionPourSuppression;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    if (ACommande == TypeNetCommande::S) return {};
    return B::DeserialiserArticle(ANet, AArticle, ACommande);
  }
};

struct TReglesNetAnnulationCours {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The absence of the cause gcaAbsence (optional reading, mandatory writing); 0 for another cause.
  static void Cause(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeAnnulationCours& AArticle);
  static void Cause(stockage::TContexteCodec& AContexte, const TypeAnnulationCours& AArticle, uint32_t& AIdent);
  // The signed cause code of the older layouts.
  static void CodeCause(stockage::TContexteCodec& AContexte, const int32_t& ACode, TypeAnnulationCours& AArticle);
};

// clang-format off
#define NV_STOCKAGE_ABSENCE_BLOC(E, L, OffRessource)                                                    \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, PlaceDebut, PlaceDebut, Copie)                                               \
  E(Champ, L, 8, Cardinal, PlaceFin, PlaceFin, Copie)                                                   \
  E(Champ, L, 12, Cardinal, IdentMotif, NumeroMotif, Ident(MotifAbsenceRessource, Oui, Non, 0))         \
  E(Champ, L, 16, Octet, GenreRessource, GenreRessource, Copie)                                         \
  E(Champ, L, OffRessource, Cardinal, IdentRessource, NumeroRessource,                                  \
    IdentDuGenre(GenreRessource, Oui, Non, 0, MsgRessourceInexistante))

#define NV_STOCKAGE_AbsenceRessource(E)                                                                 \
  E(Nom, "ABSENCERESSOURCE")                                                                            \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                     \
  E(Courante, TNetAbsenceRessource, "TypeNetAbsenceRessource", ParChamps, 25)                           \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Cardinal, PlaceDebut, PlaceDebut, Copie)                                        \
  E(Champ, Courante, 8, Cardinal, PlaceFin, PlaceFin, Copie)                                            \
  E(Champ, Courante, 12, Cardinal, IdentMotif, NumeroMotif, Ident(MotifAbsenceRessource, Oui, Non, 0))  \
  E(Champ, Courante, 16, Brut(1), GenreRessource, GenreRessource, Copie)                                \
  E(Champ, Courante, 17, Cardinal, IdentRessource, NumeroRessource,                                     \
    IdentDuGenre(GenreRessource, Oui, Non, 0, MsgRessourceInexistante))                                 \
  E(Champ, Courante, 21, Chaine, MemoAbsence, MemoAbsence, Copie)                                       \
  E(Ancienne, ZYVAvant1600, TNetAbsenceZYVAvant1600, "TypeNetAbsenceZYVAvant1600", Bloc, 21)            \
  NV_STOCKAGE_ABSENCE_BLOC(E, ZYVAvant1600, 17)                                                         \
  E(Ancienne, ZYVAvant1500, TNetAbsenceZYVAvant1500, "TypeNetAbsenceZYVAvant1500", Bloc, 24)            \
  NV_STOCKAGE_ABSENCE_BLOC(E, ZYVAvant1500, 20)                                                         \
  E(Bourrage, ZYVAvant1500, 17, 3)

#define NV_STOCKAGE_AnnulationCours(E)                                                                  \
  E(Nom, "ANNULATIONCOURS")                                                                             \
  E(Regles, TReglesNetAnnulationCours)                                                                  \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 15, 0, 99, 0)                                                    \
  E(Courante, TNetAnnulationCours, "TypeNetAnnulationCours", Bloc, 21, TSansConversionPourSuppression)  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Cardinal, IdentCours, NumeroCours, Ident(Cours, Oui, Non, 0))                   \
  E(Champ, Courante, 8, Enum, GenreCauseAnnulation, GenreCauseAnnulation, Copie)                        \
  E(Crochet, Courante, 9, Cardinal, IdentCauseAnnulation, Cause)                                        \
  E(Champ, Courante, 13, Brut(8), DomaineAnnulation, DomaineAnnulation, Copie)                          \
  E(Ancienne, ZYVAvant1600, TNetAnnulationCoursZYVAvant1600, "TypeNetAnnulationCoursZYVAvant1600", Bloc, 20, \
    TSansConversionPourSuppression)                                                                     \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1600, 4, Cardinal, IdentCours, NumeroCours, Ident(Cours, Oui, Non, 0))               \
  E(Crochet, ZYVAvant1600, 8, Integer, IdentCauseAnnulation, CodeCause)                                 \
  E(Champ, ZYVAvant1600, 12, Brut(8), DomaineAnnulation, DomaineAnnulation, Copie)                      \
  E(Ancienne, ZYVAvant1500, TNetAnnulationCoursZYVAvant1500, "TypeNetAnnulationCoursZYVAvant1500", Bloc, 20, \
    TSansConversionPourSuppression)                                                                     \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Cardinal, IdentCours, NumeroCours, Ident(Cours, Oui, Non, 0))               \
  E(Crochet, ZYVAvant1500, 8, Integer, IdentCauseAnnulation, CodeCause)                                 \
  E(Champ, ZYVAvant1500, 12, Brut(7), DomaineAnnulation, DomaineAnnulation, Semaines)                   \
  E(Bourrage, ZYVAvant1500, 19, 1)

#define NV_STOCKAGE_Disponibilite(E)                                                                    \
  E(Nom, "DISPONIBILITE")                                                                               \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetDisponibilite, "TypeNetDisponibilite", Bloc, 26)                                      \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Octet, GenreArticle, GenreArticle, Copie)                                       \
  E(Champ, Courante, 5, Cardinal, IdentArticle, NumeroArticle,                                          \
    IdentDuGenre(GenreArticle, Oui, Non, 0, MsgArticleDispoInexistant))                                 \
  E(Champ, Courante, 9, Cardinal, PlaceDebut, PlaceDebut, Copie)                                        \
  E(Champ, Courante, 13, Cardinal, PlaceFin, PlaceFin, Copie)                                           \
  E(Champ, Courante, 17, Enum, GenreDisponibilite, GenreDisponibilite, Copie)                           \
  E(Champ, Courante, 18, Brut(8), DomaineDisponibilite, DomaineDisponibilite, Copie)                    \
  E(Ancienne, ZYVAvant1500, TNetDisponibiliteZYVAvant1500, "TypeNetDisponibiliteZYVAvant1500", Bloc, 28) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Octet, GenreArticle, GenreArticle, Copie)                                   \
  E(Bourrage, ZYVAvant1500, 5, 3)                                                                       \
  E(Champ, ZYVAvant1500, 8, Cardinal, IdentArticle, NumeroArticle,                                      \
    IdentDuGenre(GenreArticle, Oui, Non, 0, MsgArticleDispoInexistant))                                 \
  E(Champ, ZYVAvant1500, 12, Cardinal, PlaceDebut, PlaceDebut, Copie)                                   \
  E(Champ, ZYVAvant1500, 16, Cardinal, PlaceFin, PlaceFin, Copie)                                       \
  E(Champ, ZYVAvant1500, 20, Enum, GenreDisponibilite, GenreDisponibilite, Copie)                       \
  E(Champ, ZYVAvant1500, 21, Brut(7), DomaineDisponibilite, DomaineDisponibilite, Semaines)

#define NV_STOCKAGE_DISPONIBILITE_RENCONTRE_193(E, L)                                                   \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentSessionRencontre, NumeroSessionRencontre, Ident(SessionRencontre, Oui, Non, 0)) \
  E(Champ, L, 8, Cardinal, IdentElement, NumeroElement,                                                 \
    IdentDuGenre(GenreElement, Oui, Non, 0, MsgElementRencontreInexistant))                             \
  E(Champ, L, 12, Octet, GenreElement, GenreElement, Copie)                                             \
  E(Champ, L, 13, Brut(180), Indisponibilites, Indisponibilites, Copie)

#define NV_STOCKAGE_DisponibiliteRencontre(E)                                                           \
  E(Nom, "DISPONIBILITERENCONTRE")                                                                      \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetDisponibiliteRencontre, "TypeNetDisponibiliteRencontre", Bloc, 193)                   \
  NV_STOCKAGE_DISPONIBILITE_RENCONTRE_193(E, Courante)                                                  \
  E(Ancienne, ZYVAvant1500, TNetDisponibiliteRencontreZYVAvant1500,                                     \
    "TypeNetDisponibiliteRencontreZYVAvant1500", Bloc, 196)                                             \
  NV_STOCKAGE_DISPONIBILITE_RENCONTRE_193(E, ZYVAvant1500)                                              \
  E(Bourrage, ZYVAvant1500, 193, 3)
// clang-format on

NV_STOCKAGE(AbsenceRessource)
NV_STOCKAGE(AnnulationCours)
NV_STOCKAGE(Disponibilite)
NV_STOCKAGE(DisponibiliteRencontre)

}  // namespace nv
