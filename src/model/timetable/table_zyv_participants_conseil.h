// Table units of the persons who take part in class councils without being teachers, pupils or
// parents: the council chairs (`TXiPresidentConseil`; a council course names its chair) and the other
// participants who may be convened (`TXiAutreParticipantConseil`). Both keep a civility, a name, a
// function and contact details; within each table a surname and first name designate one person
// (letter case aside), while a chair and an other participant may share a name. A new person has no
// civility and no contact details (the emptied record).
//
// No state beyond the articles; the civility and contact tables are borrowed. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/table_declaration.h"
#include "model/timetable/place_et_duree.h"

namespace nv {

// The fields, tables, references and look-ups both tables share.
#define NV_PARTICIPANT_CONSEIL(E)                              \
  E(Champ, uint32_t, Ident)                                    \
  E(Champ, uint32_t, NumeroCivilite)                           \
  E(Champ, std::string, Nom)                                   \
  E(Champ, std::string, Prenom)                                \
  E(Champ, std::string, Fonction)                              \
  E(Champ, uint32_t, NumeroCoordonnees)                        \
  E(Table, Civilite)                                           \
  E(Table, Coordonnees)                                        \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")               \
  E(Reference, "NumeroCivilite", Civilite, NullAutorise)       \
  E(Reference, "NumeroCoordonnees", Coordonnees, NullAutorise) \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom) \
  E(Liste, NumerosArticlesDeCiviliteNumero, NumeroCivilite)    \
  E(Liste, NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)

#define NV_TABLE_PresidentConseil(E) NV_PARTICIPANT_CONSEIL(E)
#define NV_TABLE_AutreParticipantConseil(E) \
  NV_PARTICIPANT_CONSEIL(E)                 \
  E(Index, Fonction, NonUnique, "Fonction")

NV_TABLE(PresidentConseil)
NV_TABLE(AutreParticipantConseil)

class TXiPresidentConseil : public TXiPresidentConseil_Base {
  NV_CLASSE(TXiPresidentConseil, TXiPresidentConseil_Base)
 public:
  using TXiPresidentConseil_Base::TXiPresidentConseil_Base;
};

class TXiAutreParticipantConseil : public TXiAutreParticipantConseil_Base {
  NV_CLASSE(TXiAutreParticipantConseil, TXiAutreParticipantConseil_Base)
 public:
  using TXiAutreParticipantConseil_Base::TXiAutreParticipantConseil_Base;
};

}  // namespace nv
