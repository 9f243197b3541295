// Storage of the competences ("COMPETENCE", a datum base files hold from 10.0.0.0 on): the current
// layout, field by field (the pillar element is mandatory), and the 28-byte layout of the marks
// product's bases older than 11.0.0, read only. Those bases kept the label as the ident of a legacy text
// and had no national identifier: the reader takes the label from the legacy texts, then the
// identifier and the optional flag from the fixed table of the 79 labels those bases could hold
// (`CorrespondanceLibelleCompetence`, exact text: letter case, blanks and punctuation count). A label
// the table does not hold, an empty one included, refuses the competence with "ID INVALID " followed by
// the label.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/shared/table_drv_competences.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

inline constexpr const char* MsgIdCompetenceInvalide = "ID INVALID ";

struct TCorrespondanceCompetence {
  const char* IDCompetence;
  bool Optionnel;
};

// The identifier and optional flag of a label of the older bases; none when the table has no such
// label.
std::optional<TCorrespondanceCompetence> CorrespondanceLibelleCompetence(std::string_view ALibelle);

struct TReglesNetCompetence {
  // The legacy text of that ident as the label, then its identifier and optional flag.
  static void LibelleTBX(stockage::TContexteCodec& AContexte, const uint32_t& AIdentLibelle, TypeCompetence& AArticle);
};

// clang-format off
#define NV_STOCKAGE_Competence(E)                                                                        \
  E(Nom, "COMPETENCE")                                                                                   \
  E(Regles, TReglesNetCompetence)                                                                        \
  E(VersionCreation, 10, 0, 0, 0)                                                                        \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
                                                                                                         \
  E(Courante, TNetCompetence, "TypeNetCompetence", ParChamps, 25)                                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Cardinal, IdentElementPilierDeCompetence, NumeroElementPilierDeCompetence,       \
    Ident(ElementPilierDeCompetence, Oui, Non, 0))                                                       \
  E(Champ, Courante, 8, Integer, Ordre, Ordre, Copie)                                                    \
  E(Champ, Courante, 12, Chaine, CodeReference, CodeReference, Copie)                                    \
  E(Champ, Courante, 16, Chaine, Libelle, Libelle, Copie)                                                \
  E(Champ, Courante, 20, Chaine, IDCompetence, IDCompetence, Copie)                                      \
  E(Champ, Courante, 24, Booleen, Optionnel, Optionnel, Copie)                                           \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetCompetenceTBXAvant11_0_0, "TypeNetCompetenceTBXAvant11_0_0", Bloc, 28) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, Cardinal, IdentElementPilierDeCompetence, NumeroElementPilierDeCompetence, \
    Ident(ElementPilierDeCompetence, Oui, Non, 0))                                                       \
  E(Champ, TBXAvant11_0_0, 8, Integer, Ordre, Ordre, Copie)                                              \
  E(Champ, TBXAvant11_0_0, 12, ASlot(12), CodeReference, CodeReference, Copie)                           \
  E(Crochet, TBXAvant11_0_0, 24, Cardinal, IdentLibelle, LibelleTBX)
// clang-format on

NV_STOCKAGE(Competence)

}  // namespace nv
