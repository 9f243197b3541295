// The routines of the meeting sessions.
#include "engine/placement/rencontres_sessions.h"

#include <algorithm>
#include <cmath>

#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

bool TSessionRencontre::SessionHorsDate(const TypeSessionRencontre& AArticle, TDateTime ADebut, TDateTime AFin) {
  // Cutting both sides to whole days keeps the two bounds inclusive: a session at 45000.75 with
  // AFin at 45000.0 compares 45000 with 45000 and stays inside the year.
  const double jour = std::trunc(AArticle.Jour);
  return jour < std::trunc(ADebut) || jour > std::trunc(AFin);
}

TCardinalDynArray TSessionRencontre::GetTableauSessionsRencontreHorsAnneeScolaire(TBaseXiZYV& ABase,
                                                                                  TDateTime ANouvelDateDebut,
                                                                                  TDateTime ANouvelDateFin) {
  TCardinalDynArray resultat;
  TXiSessionRencontre& sessions = *ABase.FSessionRencontre;
  // The walk only gathers numbers and changes no record, so a caller can delete the sessions
  // afterwards without disturbing the index being read.
  for (uint32_t numero : sessions.FIndexParLibelle->NumerosArticles()) {
    const TypeSessionRencontre* session = sessions.Contenu(numero);
    if (session && SessionHorsDate(*session, ANouvelDateDebut, ANouvelDateFin)) resultat.push_back(numero);
  }
  return resultat;
}

std::string TSessionRencontre::StrLibelleSessionCourante(TBaseXiZYV& ABase) {
  TXiSessionRencontre& sessions = *ABase.FSessionRencontre;
  const TypeSessionRencontre* session = sessions.Contenu(sessions.NumArticleCourant());
  // The label is copied into a string of its own, so the result does not depend on the record
  // staying in memory.
  return session ? std::string(session->Libelle) : std::string();
}

uint32_t TSessionRencontre::NumeroPeriodeCalendrierParDefaut(TBaseXiZYV& ABase) {
  const TXiPeriodeCalendrier* periodes = ABase.FSessionRencontre->FTablePeriodeCalendrier;
  return periodes ? periodes->NumeroAnneeComplete() : 0;
}

bool TSessionRencontre::ClasseCouranteDansListe(TBaseXiZYV& ABase, const TCardinalDynArray& AListe) {
  return std::find(AListe.begin(), AListe.end(), ABase.FClasse->NumArticleCourant()) != AListe.end();
}

bool TSessionRencontre::EleveConcerneParSessionCourante(TBaseXiZYV& ABase, uint32_t ANumeroEleve) {
  TXiSessionRencontre& sessions = *ABase.FSessionRencontre;
  const uint32_t numeroSession = sessions.NumArticleCourant();
  const TypeSessionRencontre* session = sessions.Contenu(numeroSession);
  // This test also guards the reads of the session below. A session earlier today still passes:
  // 45000.375 against a clock at 45000.75 gives 45000 on both sides.
  if (!session || std::trunc(session->Jour) < std::trunc(sessions.Maintenant())) return false;
  const uint32_t classe = ABase.FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve);
  // Class 0 means no class was found, so the link lookup is skipped and the pupil's own meetings
  // decide.
  if (classe != 0 &&
      ABase.FRelationClasseSessionRencontre->LaClasseNumeroEstLieeALaSessionNumero(classe, numeroSession))
    return true;
  // One meeting is enough, even when the pupil's last class is not linked to the session.
  return !ABase.FRencontre->NumerosArticlesDEleveNumeroDeSessionNumero(ANumeroEleve, numeroSession).empty();
}

void TSessionRencontre::AjouterSessionCouranteALaListe(TBaseXiZYV& ABase, TCardinalDynArray& AListe) {
  TXiSessionRencontre& sessions = *ABase.FSessionRencontre;
  // The number is appended without looking for it in the list, so a second call for the same
  // session adds it again.
  if (sessions.Contenu(sessions.NumArticleCourant())) AListe.push_back(sessions.NumArticleCourant());
}

bool TSessionRencontre::ElementEgalReference(uint32_t AElement, uint32_t AReference, uint32_t& AResultat) {
  const bool egal = AElement == AReference;
  // A result of 0 does not by itself mean a mismatch: 7 against 9 gives 0 and false, but 0 against
  // 0 gives 0 and true.
  AResultat = egal ? AElement : 0;
  return egal;
}

bool TSessionRencontre::ElementIdentite(uint32_t AElement, uint32_t& AResultat, int32_t& ADecalage1,
                                        int32_t& ADecalage2) {
  AResultat = AElement;
  ADecalage1 = 0;
  ADecalage2 = 0;
  return true;
}

}  // namespace nv
