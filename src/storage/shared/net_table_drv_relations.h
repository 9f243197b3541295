// Storage of four link tables of the shared base, each record one block without strings: the links
// between an alternation, a calendar period and a calendar ("RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"),
// the medical information of a pupil's medical file with its reminder date ("RELATIONDOSSIERINFOMEDICALE",
// a datum base files hold from 10.0.0.0 on), the links between a subject and a national subject
// ("RELATIONMATIEREMATIEREGEP") and between a competence stage and a competence pillar
// ("RELATIONPALIERPILIERDECOMPETENCE").
//
// The calendar links this product wrote before 16 held no creation origin: their readers deduce it from
// the linked alternation, period and calendar (`OrigineCreationRAPCCDeduite`).
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The origin of a calendar link from what it links (numbers of the base's tables, 0 for no calendar):
// - a missing alternation or period: a user's link;
// - the empty alternation on the whole year: the empty link without calendar, else the predefined link
//   of the whole year;
// - a link of another alternation, or without an existing calendar: the example link of a yearly
//   alternation (H, Q, Q1, Q2) on the whole year, else a user's link;
// - the empty alternation in a calendar: the example link of the calendar's model when the period is
//   that model's example period (term, half-year, week), else the predefined link of a period.
TypeOrigineCreationRAPCC OrigineCreationRAPCCDeduite(TBaseXiDrv* ABaseXi, uint32_t ANumeroAlternance,
                                                     uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier);

// The older calendar links: the record converted, then its origin deduced.
template <class B>
class TOrigineRAPCCDeduite : public B {
 public:
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    AArticle.OrigineCreation = OrigineCreationRAPCCDeduite(this->BaseXiDrv(), AArticle.NumeroAlternance,
                                                           AArticle.NumeroPeriodeCalendrier, AArticle.NumeroCalendrier);
    return erreur;
  }
};

// The empty link (the empty alternation on the whole year, outside any calendar): found by its origin,
// else (unless only searching) created through the links' service; its number (0 when none) becomes the
// table's empty article. Then, unless only searching, the service creates the links of the yearly
// alternations outside any calendar.
class TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier
    : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier,
            TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticleVide(bool AChercherSeulement) override;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The empty link found by its origin, any other by what it links; created when missing unless only
  // searching; 0 when none.
  uint32_t TrouverOuCreerRelation(bool AChercherSeulement, TypeOrigineCreationRAPCC AOrigine,
                                  uint32_t ANumeroAlternance, uint32_t ANumeroPeriodeCalendrier,
                                  uint32_t ANumeroCalendrier);
};

// clang-format off
// The three links of a calendar link from offset O on.
#define NV_STOCKAGE_LIENS_RAPCC(E, L, O)                                                                 \
  E(Champ, L, O, Cardinal, IdentAlternance, NumeroAlternance, Ident(Alternance, Oui, Non, 0))            \
  E(Champ, L, O + 4, Cardinal, IdentPeriode, NumeroPeriodeCalendrier, Ident(PeriodeCalendrier, Oui, Non, 0)) \
  E(Champ, L, O + 8, Cardinal, IdentCalendrier, NumeroCalendrier, Ident(Calendrier, Non, Non, 0))

#define NV_STOCKAGE_RelationAlternancePeriodeCalendrierCalendrier(E)                                     \
  E(Nom, "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER")                                                \
  E(Gestionnaire, TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier)            \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNetRelationAlternancePeriodeCalendrierCalendrier,                                         \
    "TypeNetRelationAlternancePeriodeCalendrierCalendrier", Bloc, 17)                                    \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  NV_STOCKAGE_LIENS_RAPCC(E, Courante, 5)                                                                \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetRelationAlternancePeriodeCalendrierZYVAvant1500,                         \
    "TypeNetRelationAlternancePeriodeCalendrierZYVAvant1500", Bloc, 16, TOrigineRAPCCDeduite)            \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  NV_STOCKAGE_LIENS_RAPCC(E, ZYVAvant1500, 4)                                                            \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetRelationAlternancePeriodeCalendrierZYVAvant1600,                         \
    "TypeNetRelationAlternancePeriodeCalendrierZYVAvant1600", Bloc, 16, TOrigineRAPCCDeduite)            \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  NV_STOCKAGE_LIENS_RAPCC(E, ZYVAvant1600, 4)

// The older layout is aligned on the reminder date: 4 bytes of padding before it.
#define NV_STOCKAGE_RelationDossierInfoMedical(E)                                                        \
  E(Nom, "RELATIONDOSSIERINFOMEDICALE")                                                                  \
  E(VersionCreation, 10, 0, 0, 0)                                                                        \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
                                                                                                         \
  E(Courante, TNetRelationDossierInfoMedical, "TypeNetRelationDossierInfoMedical", Bloc, 20)             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Cardinal, IdentDossierMedical, NumeroDossierMedical, Ident(DossierMedical, Oui, Non, 0)) \
  E(Champ, Courante, 8, Cardinal, IdentInfoMedicale, NumeroInfoMedicale, Ident(InfoMedicale, Oui, Non, 0)) \
  E(Champ, Courante, 12, Double, DateRappel, DateRappel, Copie)                                          \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetRelationDossierInfoMedicalTBXAvant11_0_0,                              \
    "TypeNetRelationDossierInfoMedicalTBXAvant11_0_0", Bloc, 24)                                         \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, Cardinal, IdentDossierMedical, NumeroDossierMedical, Ident(DossierMedical, Oui, Non, 0)) \
  E(Champ, TBXAvant11_0_0, 8, Cardinal, IdentInfoMedicale, NumeroInfoMedicale, Ident(InfoMedicale, Oui, Non, 0)) \
  E(Bourrage, TBXAvant11_0_0, 12, 4)                                                                     \
  E(Champ, TBXAvant11_0_0, 16, Double, DateRappel, DateRappel, Copie)

// The older national code and registration number are ANSI texts, cut to 6 characters.
#define NV_STOCKAGE_RelationMatiereMatiereGEP(E)                                                         \
  E(Nom, "RELATIONMATIEREMATIEREGEP")                                                                    \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
                                                                                                         \
  E(Courante, TNetRelationMatiereMatiereGEP, "TypeNetRelationMatiereMatiereGEP", Bloc, 40)               \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))              \
  E(Champ, Courante, 8, Cardinal, IdentMatiereGEP, NumeroMatiereGEP, Ident(MatiereGEP, Oui, Non, 0))     \
  E(Champ, Courante, 12, W(6), CodeMatiereGEP, CodeMatiereGEP, Copie)                                    \
  E(Champ, Courante, 26, W(6), MatriculeMatiereGEP, MatriculeMatiereGEP, Copie)                          \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetRelationMatiereMatiereGEPZYVAvant1500,                                   \
    "TypeNetRelationMatiereMatiereGEPZYVAvant1500", Bloc, 28)                                            \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))          \
  E(Champ, ZYVAvant1500, 8, Cardinal, IdentMatiereGEP, NumeroMatiereGEP, Ident(MatiereGEP, Oui, Non, 0)) \
  E(Champ, ZYVAvant1500, 12, A(6), CodeMatiereGEP, CodeMatiereGEP, Copie)                                \
  E(Champ, ZYVAvant1500, 19, ASlot(9), MatriculeMatiereGEP, MatriculeMatiereGEP, Copie)

#define NV_STOCKAGE_RelationPalierPilierDeCompetence(E)                                                  \
  E(Nom, "RELATIONPALIERPILIERDECOMPETENCE")                                                             \
  E(Courante, TNetRelationPalierPilierDeCompetence, "TypeNetRelationPalierPilierDeCompetence", Bloc, 12) \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Cardinal, IdentPalier, NumeroPalier, Ident(Palier, Oui, Non, 0))                 \
  E(Champ, Courante, 8, Cardinal, IdentPilierDeCompetence, NumeroPilierDeCompetence, Ident(PilierDeCompetence, Oui, Non, 0))
// clang-format on

NV_STOCKAGE(RelationAlternancePeriodeCalendrierCalendrier)
NV_STOCKAGE(RelationDossierInfoMedical)
NV_STOCKAGE(RelationMatiereMatiereGEP)
NV_STOCKAGE(RelationPalierPilierDeCompetence)

}  // namespace nv
