// Storage of two tables that came from the marks product: the school exams ("EXAMENSCOLAIRE", the
// series of the lower-secondary diploma, twenty of them predefined), stored as 413-byte blocks, and the
// items of the competence pillars ("ELEMENTPILIERDECOMPETENCE", a datum base files hold from 10.0.0.0
// on), stored field by field with their pillar mandatory. Both are read from the marks product's 11
// format (wide short strings) and from its formats before 11.0.0 (ANSI short strings).
//
// An older exam had no origin: it is given back by comparing its trimmed abbreviation and long label
// (as kept, 80 characters), case aside, with those of the predefined exams. An older item kept its label
// as the ident of a legacy text of the marks product (empty when absent).
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

inline void GetServiceExamenScolaire(TListeProxiesServicesInvocables* AListe, IPtr<IServiceExamenScolaire>& AService) {
  GetService(AListe, AService);
}

struct TExamenScolairePredefini {
  TypeOrigineCreationExamenScolaire Origine;
  const char* Abreviation;
  const char* LibelleCourt;
  const char* LibelleLong;
  const char* LibelleOption;
};
// The twenty predefined exams, by increasing origin (fixed texts, not translated).
extern const TExamenScolairePredefini ExamensScolairesPredefinis[20];

// The first predefined exam equal to both trimmed texts, case aside; a user exam when none.
TypeOrigineCreationExamenScolaire OrigineCreationExamenScolaireDe(const std::string& AAbreviation,
                                                                  const std::string& ALibelleLong);

struct TReglesNetExamenScolaire {
  // The older long label, then the origin the abbreviation (read already) and the label stand for.
  static void LibelleLongAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelleLong,
                                TypeExamenScolaire& AArticle);
};

struct TReglesNetElementPilierDeCompetence {
  // The legacy text of that ident as the label.
  static void LibelleTBX(stockage::TContexteCodec& AContexte, const uint32_t& AIdentLibelle,
                         TypeElementPilierDeCompetence& AArticle);
};

// The twenty predefined exams: each found by its origin, else by its abbreviation and long label (then
// given the origin unless only searching), else created unless only searching; every number, 0
// included, is registered as a predefined article.
class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxExamenScolaire, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  uint32_t TrouverOuCreerExamen(bool AChercherSeulement, const TExamenScolairePredefini& AExamen);
};

// clang-format off
#define NV_STOCKAGE_ExamenScolaire(E)                                                                      \
  E(Nom, "EXAMENSCOLAIRE")                                                                                 \
  E(Regles, TReglesNetExamenScolaire)                                                                      \
  E(Gestionnaire, TGestionnaireArticlesInitiauxExamenScolaire)                                             \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0, 0)                                                       \
                                                                                                           \
  E(Courante, TNetExamenScolaire, "TypeNetExamenScolaire", Bloc, 413)                                      \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                     \
  E(Champ, Courante, 5, W(20), Abreviation, Abreviation, Copie)                                            \
  E(Champ, Courante, 47, W(50), LibelleCourt, LibelleCourt, Copie)                                         \
  E(Champ, Courante, 149, W(80), LibelleLong, LibelleLong, Copie)                                          \
  E(Champ, Courante, 311, W(50), LibelleOption, LibelleOption, Copie)                                      \
                                                                                                           \
  E(Ancienne, TBXAvant12_0_0, TNetExamenScolaireTBXAvant12_0_0, "TypeNetExamenScolaireTBXAvant12_0_0", Bloc, 412) \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant12_0_0, 4, W(20), Abreviation, Abreviation, Copie)                                      \
  E(Champ, TBXAvant12_0_0, 46, W(50), LibelleCourt, LibelleCourt, Copie)                                   \
  E(Crochet, TBXAvant12_0_0, 148, W(80), LibelleLong, LibelleLongAncien)                                   \
  E(Champ, TBXAvant12_0_0, 310, W(50), LibelleOption, LibelleOption, Copie)                                \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetExamenScolaireTBXAvant11_0_0, "TypeNetExamenScolaireTBXAvant11_0_0", Bloc, 208) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, ASlot(21), Abreviation, Abreviation, Copie)                                  \
  E(Champ, TBXAvant11_0_0, 25, ASlot(51), LibelleCourt, LibelleCourt, Copie)                               \
  E(Crochet, TBXAvant11_0_0, 76, ASlot(81), LibelleLong, LibelleLongAncien)                                \
  E(Champ, TBXAvant11_0_0, 157, ASlot(51), LibelleOption, LibelleOption, Copie)

#define NV_STOCKAGE_ElementPilierDeCompetence(E)                                                           \
  E(Nom, "ELEMENTPILIERDECOMPETENCE")                                                                      \
  E(Regles, TReglesNetElementPilierDeCompetence)                                                           \
  E(VersionCreation, 10, 0, 0, 0)                                                                          \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0, 0)                                                       \
                                                                                                           \
  E(Courante, TNetElementPilierDeCompetence, "TypeNetElementPilierDeCompetence", ParChamps, 20)            \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Cardinal, IdentPilierDeCompetence, NumeroPilierDeCompetence,                       \
    Ident(PilierDeCompetence, Oui, Non, 0))                                                                \
  E(Champ, Courante, 8, Integer, Ordre, Ordre, Copie)                                                      \
  E(Champ, Courante, 12, Chaine, CodeReference, CodeReference, Copie)                                      \
  E(Champ, Courante, 16, Chaine, Libelle, Libelle, Copie)                                                  \
                                                                                                           \
  E(Ancienne, TBXAvant12_0_0, TNetElementPilierDeCompetenceTBXAvant12_0_0,                                 \
    "TypeNetElementPilierDeCompetenceTBXAvant12_0_0", Bloc, 38)                                            \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant12_0_0, 4, Cardinal, IdentPilierDeCompetence, NumeroPilierDeCompetence,                 \
    Ident(PilierDeCompetence, Oui, Non, 0))                                                                \
  E(Champ, TBXAvant12_0_0, 8, Integer, Ordre, Ordre, Copie)                                                \
  E(Champ, TBXAvant12_0_0, 12, W(10), CodeReference, CodeReference, Copie)                                 \
  E(Crochet, TBXAvant12_0_0, 34, Cardinal, IdentLibelle, LibelleTBX)                                       \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetElementPilierDeCompetenceTBXAvant11_0_0,                                 \
    "TypeNetElementPilierDeCompetenceTBXAvant11_0_0", Bloc, 28)                                            \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, Cardinal, IdentPilierDeCompetence, NumeroPilierDeCompetence,                 \
    Ident(PilierDeCompetence, Oui, Non, 0))                                                                \
  E(Champ, TBXAvant11_0_0, 8, Integer, Ordre, Ordre, Copie)                                                \
  E(Champ, TBXAvant11_0_0, 12, ASlot(12), CodeReference, CodeReference, Copie)                             \
  E(Crochet, TBXAvant11_0_0, 24, Cardinal, IdentLibelle, LibelleTBX)
// clang-format on

NV_STOCKAGE(ExamenScolaire)
NV_STOCKAGE(ElementPilierDeCompetence)

}  // namespace nv
