/*
 * Finds class councils, works out whether a resource or participant is free for one, and manages
 * the courses that hinder a council session. Many routines come in two forms: one takes the base,
 * the other fetches BaseZyvCourante and gives a neutral result when there is none. The tables
 * carry a current record, which walks and lookups move, and TSauvegardeCourants puts it back where
 * callers must not notice. Some questions write to the base: an availability check may create a
 * relation for its own duration, and asking for a hindering course may create its record.
 */
#include "engine/domain/conseils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/date_heure.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/occupation_conseils.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/enregistrements_directs.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_substituts.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

// The first relation of (course, resource) in the course's relations; 0 when none.
uint32_t PremiereRelation(TBaseXiZYV& ABase, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                          bool AAvecSemaines) {
  for (uint32_t n : ABase.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours)) {
    const auto* r = ABase.FRelationCoursRessource->GetArticle(n);
    if (!r || r->FContenu.GenreRessource != AGenre || r->FContenu.NumeroRessource != ANumero) continue;
    // A relation without a single week is passed over when the caller asks for weeks, so the
    // availability check treats it as no relation at all. UnConseilConvoqueLaRessource passes
    // false and accepts it.
    if (AAvecSemaines && (r->FContenu.DomaineRelation * TypeDomaine::DomainePlein()).EstVide()) continue;
    return n;
  }
  return 0;
}

// The councils of the session ordered as the session-course index: by course, then by number.
TCardinalDynArray ConseilsParCours(TBaseXiZYV& ABase, uint32_t ANumeroSession) {
  // The numbers are collected before the walk begins, so a routine may delete councils while
  // ParcoursConseils goes through the list.
  TCardinalDynArray conseils = ABase.FConseilDeClasse->NumerosArticlesDeSessionNumero(ANumeroSession);
  auto cours = [&](uint32_t c) {
    const auto* a = ABase.FConseilDeClasse->GetArticle(c);
    // A council that can no longer be read sorts under course 0, ahead of the others, and the walk
    // then skips it.
    return a ? a->FContenu.NumeroCours : 0u;
  };
  std::sort(conseils.begin(), conseils.end(), [&](uint32_t a, uint32_t b) {
    const uint32_t ca = cours(a), cb = cours(b);
    // The council number breaks ties between councils of the same course. Without it std::sort,
    // which is not stable, could leave them in any order.
    return ca != cb ? ca < cb : a < b;
  });
  return conseils;
}

bool ParcoursConseils(TBaseXiZYV& ABase, uint32_t ANumeroSession, bool ASeulementPlaces,
                      const TRoutineConseil& ARoutine) {
  // Both tables are restored at the end of the walk, also when the routine stops it early or
  // throws. The session table is neither moved nor saved.
  TSauvegardeCourants sauvegarde{ABase.FConseilDeClasse, ABase.FCours};
  for (uint32_t conseil : ConseilsParCours(ABase, ANumeroSession)) {
    if (!ABase.FConseilDeClasse->AccederParNumero(conseil)) continue;  // deleted by an earlier routine
    // A council whose course is missing is left out, because the routine is entitled to read the
    // current course.
    if (!ABase.FCours->AccederParNumero(ABase.FConseilDeClasse->ArticleCourant().NumeroCours)) continue;
    if (ASeulementPlaces && !EstPlace(ABase.FCours->ArticleCourant().Etat)) continue;
    // The routine runs with the council and its course as current records. A true answer from it
    // ends the walk and becomes the result, so false means that no council satisfied it.
    if (ARoutine()) return true;
  }
  return false;
}

bool CreerCoursGenantsPourSession(TBaseXiZYV& ABase, uint32_t ANumeroSession) {
  // Session 0 is refused before the guarded call, so the service is not asked to work without a
  // session.
  return ANumeroSession != 0 &&
         AppelGarde<IServiceCoursGenantSession>(
             ABase, [&](IServiceCoursGenantSession& AService) { AService.CreerPourSession(ANumeroSession); });
}

}  // namespace

// --- TConseilsDeClasse ---

bool TConseilsDeClasse::Get(uint32_t ANumero, TypeConseilDeClasse& AConseil) {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* article = base ? base->FConseilDeClasse->GetArticle(ANumero) : nullptr;
  // The output is written in both cases: a failed search leaves a default record, not the values
  // the caller had there before.
  AConseil = article ? article->FContenu : TypeConseilDeClasse{};
  return article != nullptr;
}

// A missing council and a default record look the same here; callers that must tell them apart use
// the form that returns a bool, or Existe.
TypeConseilDeClasse TConseilsDeClasse::Get(uint32_t ANumero) {
  TypeConseilDeClasse conseil;
  Get(ANumero, conseil);
  return conseil;
}

bool TConseilsDeClasse::Existe(uint32_t ANumero) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && ANumero != 0 && base->FConseilDeClasse->Existe(ANumero);
}

// The number found by the index is accepted only when its record really names this course;
// otherwise 0. The same check is repeated wherever a council is looked up by its course.
uint32_t TConseilsDeClasse::DuCours(uint32_t ANumeroCours) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || ANumeroCours == 0) return 0;
  const uint32_t conseil = base->FConseilDeClasse->NumeroArticleDeCoursNumero(ANumeroCours);
  const auto* article = conseil ? base->FConseilDeClasse->GetArticle(conseil) : nullptr;
  return article && article->FContenu.NumeroCours == ANumeroCours ? conseil : 0;
}

// This query and the four that follow only pass their arguments on to FRequetesConseils. An empty
// list comes back when the base or that object is missing, which the caller cannot tell from a
// real absence of councils.
TCardinalDynArray TConseilsDeClasse::GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, bool ASltObligatoires) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FRequetesConseils) return {};
  return base->FRequetesConseils->GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
      ANumeroSession, AGenreRessource, ANumeroRessource, ASltObligatoires);
}

TCardinalDynArray TConseilsDeClasse::GetTableauConseilsDePresidentNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                                            uint32_t ANumeroPresident) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FRequetesConseils) return {};
  return base->FRequetesConseils->GetTableauConseilsDePresidentNumeroPourLaSessionNumero(ANumeroSession,
                                                                                         ANumeroPresident);
}

ListeCardinal TConseilsDeClasse::GetListeConseilsDePresidentNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                                      uint32_t ANumeroPresident) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FRequetesConseils) return {};
  return base->FRequetesConseils->GetListeConseilsDePresidentNumeroPourLaSessionNumero(ANumeroSession,
                                                                                       ANumeroPresident);
}

TCardinalDynArray TConseilsDeClasse::GetTableauConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
    bool ASltObligatoires) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FRequetesConseils) return {};
  return base->FRequetesConseils->GetTableauConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
      ANumeroSession, AGenreConvoque, ANumeroConvoque, ASltObligatoires);
}

ListeCardinal TConseilsDeClasse::GetListeConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
    bool ASltObligatoires) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FRequetesConseils) return {};
  return base->FRequetesConseils->GetListeConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
      ANumeroSession, AGenreConvoque, ANumeroConvoque, ASltObligatoires);
}

// --- Council routines ---

bool AccederConseilDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroConseil) {
  if (ANumeroConseil == 0 || !ABase.FConseilDeClasse->AccederParNumero(ANumeroConseil)) return false;
  const TypeConseilDeClasse& conseil = ABase.FConseilDeClasse->ArticleCourant();
  // The two numbers are copied before the other tables move, so the rest does not depend on the
  // reference to the current council.
  const uint32_t cours = conseil.NumeroCours, session = conseil.NumeroSession;
  // The result is kept and tested last, so the session is positioned even when the course is
  // missing. True requires all three records. Nothing is restored here: whoever needs the old
  // positions saves them first, as UnConseilConvoqueLaRessource does.
  const bool coursTrouve = ABase.FCours->AccederParNumero(cours);
  return ABase.FSessionConseil->AccederParNumero(session) && coursTrouve;
}

bool AccederConseilDeClasse(uint32_t ANumeroConseil) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && AccederConseilDeClasse(*base, ANumeroConseil);
}

namespace {
void OccupationConseilDeBase(TBaseXiZYV& ABase, uint32_t ANumeroConseil, TypeOccupationConseil& AOccupation) {
  // The output is cleared first, so a missing council leaves an empty occupation and not the one
  // of an earlier call.
  AOccupation = TypeOccupationConseil{};
  const auto* conseil = ABase.FConseilDeClasse->GetArticle(ANumeroConseil);
  if (!conseil) return;
  ConstruireOccupationConseil(ABase, ANumeroConseil, false, true, AOccupation);
  // The zone is the span of places that the council's own course takes, given by its place and
  // length. It is updated only when that course exists, on top of the occupation built just
  // before.
  if (const auto* cours = ABase.FCours->GetArticle(conseil->FContenu.NumeroCours))
    MettreAJourZoneOccupation(ABase, {cours->FContenu.Place, cours->FContenu.Duree}, AOccupation);
}

// The zone mark of the participant the lookup gives at the council course's place, under the mask;
// 0 for a missing council or an unplaced course.
template <class FChercher>
uint8_t MarqueAuConseil(TBaseXiZYV& ABase, uint32_t ANumeroConseil, uint8_t AMasque, FChercher&& AChercher) {
  const auto* conseil = ABase.FConseilDeClasse->GetArticle(ANumeroConseil);
  const auto* cours = conseil ? ABase.FCours->GetArticle(conseil->FContenu.NumeroCours) : nullptr;
  // The place of an unplaced course has no meaning, so the answer is 0 before any occupation is
  // built, which also spares that work.
  if (!cours || !EstPlace(cours->FContenu.Etat)) return 0;
  const uint32_t place = cours->FContenu.Place;
  // The lookup returns a pointer into this local occupation, so the mark has to be read before the
  // function ends.
  TypeOccupationConseil occupation;
  OccupationConseilDeBase(ABase, ANumeroConseil, occupation);
  const TypeOccupationParticipant* participant = AChercher(occupation);
  // The mark is read at the first place of the course, after checking that the array reaches it.
  // Only the bits in the mask come back: marks 0101 under mask 0100 give 0100, and under mask 0010
  // give 0.
  return participant && place < participant->Marques.size() ? participant->Marques[place] & AMasque : 0;
}

// Deletes a temporary relation on every way out.
class TRelationTemporaire {
 public:
  TRelationTemporaire(TBaseXiZYV& ABase, uint32_t ANumero) : FBase(ABase), FNumero(ANumero) {}
  ~TRelationTemporaire() {
    // Number 0 means that no relation was created, either because the resource already had one or
    // because the creation gave none, so there is nothing to delete.
    if (FNumero == 0) return;
    // A destructor must not let an exception out: it would end the program, and this one may run
    // while another exception is already unwinding. A failed deletion is therefore swallowed.
    try {
      SupprimerRelationTemporaire(FBase, FNumero);
    } catch (...) {
    }
  }
  // A copy would hold the same number and delete the relation a second time, so copying is
  // forbidden.
  TRelationTemporaire(const TRelationTemporaire&) = delete;
  TRelationTemporaire& operator=(const TRelationTemporaire&) = delete;

 private:
  TBaseXiZYV& FBase;
  uint32_t FNumero;
};
}  // namespace

// The caller's structure is always reset, to empty when there is no current base, otherwise by the
// shared routine.
void OccupationConseil(uint32_t ANumeroConseil, TypeOccupationConseil& AOccupation) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) {
    AOccupation = TypeOccupationConseil{};
    return;
  }
  OccupationConseilDeBase(*base, ANumeroConseil, AOccupation);
}

uint8_t DisponibiliteRessourcePourConseil(TypeGenreRessource AGenre, uint32_t ANumeroRessource, bool AObligatoire,
                                          uint8_t AMasque, uint32_t ANumeroConseil) {
  // A result of 0 covers no base, no council, an unplaced course and a participant without marks,
  // so it does not by itself prove that the resource was examined.
  TBaseXiZYV* base = BaseZyvCourante();
  return base
             ? DisponibiliteRessourcePourConseil(*base, AGenre, ANumeroRessource, AObligatoire, AMasque, ANumeroConseil)
             : 0;
}

uint8_t DisponibiliteRessourcePourConseil(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                          bool AObligatoire, uint8_t AMasque, uint32_t ANumeroConseil) {
  TBaseXiZYV* base = &ABase;
  // Declared before the temporary relation's guard and so destroyed after it: the relation is
  // deleted first, then the four current records are put back, whatever the deletion moved.
  TSauvegardeCourants sauvegarde{base->FRelationCoursRessource, base->FCours, base->FSessionConseil,
                                 base->FConseilDeClasse};
  const auto* conseil = base->FConseilDeClasse->GetArticle(ANumeroConseil);
  if (!conseil || !base->FCours->Existe(conseil->FContenu.NumeroCours)) return 0;
  const uint32_t cours = conseil->FContenu.NumeroCours;
  uint32_t temporaire = 0;
  // A resource that already takes part in the council with at least one week keeps its existing
  // relation, including that relation's obligatory flag. AObligatoire counts only for the relation
  // created here.
  if (PremiereRelation(*base, cours, AGenre, ANumeroRessource, true) == 0) {
    temporaire = CreerRelationCoursRessource(*base, cours, ANumeroRessource, AGenre, 0, TypeDomaine::DomainePlein());
    if (temporaire != 0) {
      // The creation call takes no obligatory flag, so the new relation is read back, changed and
      // stored before the occupation is built, which is when its content matters.
      TypeRelationCoursRessource relation = base->FRelationCoursRessource->Get(temporaire);
      relation.RessourceObligatoire = AObligatoire;
      base->FRelationCoursRessource->ModifierArticle(temporaire, relation);
    }
  }
  // The guard lives until the return value has been computed. The occupation is therefore built
  // while the resource still belongs to the council, and the relation disappears afterwards.
  TRelationTemporaire suppression(*base, temporaire);
  return MarqueAuConseil(*base, ANumeroConseil, AMasque, [&](TypeOccupationConseil& AOccupation) {
    return ParticipantDeRessource(AGenre, ANumeroRessource, AOccupation);
  });
}

uint8_t DisponibiliteParticipantPourConseil(TypeGenreParticipantConseil AGenre, uint32_t ANumeroParticipant,
                                            uint32_t ANumeroConseil, uint8_t AMasque) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? DisponibiliteParticipantPourConseil(*base, AGenre, ANumeroParticipant, ANumeroConseil, AMasque) : 0;
}

// Unlike the resource form, this one adds no relation: a participant who is not found in the
// council's occupation gets 0. The council number comes before the mask here and after it in the
// resource form; both are unsigned integers, so the compiler accepts them swapped.
uint8_t DisponibiliteParticipantPourConseil(TBaseXiZYV& ABase, TypeGenreParticipantConseil AGenre,
                                            uint32_t ANumeroParticipant, uint32_t ANumeroConseil, uint8_t AMasque) {
  TBaseXiZYV* base = &ABase;
  TSauvegardeCourants sauvegarde{base->FRelationCoursRessource, base->FCours, base->FSessionConseil,
                                 base->FConseilDeClasse};
  // Teachers are searched as resources, presidents by a walk over the participants, and the other
  // kinds through ParticipantConvoque.
  return MarqueAuConseil(
      *base, ANumeroConseil, AMasque, [&](TypeOccupationConseil& AOccupation) -> TypeOccupationParticipant* {
        switch (AGenre) {
          case TypeGenreParticipantConseil::pcProfesseur:
            return ParticipantDeRessource(TypeGenreRessource::Professeur, ANumeroParticipant, AOccupation);
          case TypeGenreParticipantConseil::pcPresident:
            return ParcoursParticipants(AOccupation, [&](TypeOccupationParticipant& p) {
              // Number 0 is excluded so that asking for no president does not match a participant
              // whose number is also 0. The kind is checked too, because numbers of different
              // kinds may coincide.
              return p.Numero == ANumeroParticipant && ANumeroParticipant != 0 &&
                     p.Genre == TypeGenreOccupant::goPresident;
            });
          default: return ParticipantConvoque(AGenre, ANumeroParticipant, AOccupation);
        }
      });
}

// The zone marks of a participant are laid out as the diagnostics of a council place: another council
// placed (`DConseil`) or locked (`DConseilVerrouille`) there, the participant obligatory in it
// (`DConseilObligatoire`), unavailable (`DIndisponible`), held by one of its own courses (`DCoursGenant`).
static_assert(MarqueAutreConseilPose == 1u << static_cast<unsigned>(TypeDiagnosticConseil::DConseil));
// These checks tie each mark to the bit of its diagnostic at compile time. EnDiagnostics copies
// the byte without translating it, so moving a mark or reordering the diagnostics stops the build
// instead of changing the meaning.
static_assert(MarqueAutreConseilImpose == 1u << static_cast<unsigned>(TypeDiagnosticConseil::DConseilVerrouille));
static_assert(MarqueObligatoire == 1u << static_cast<unsigned>(TypeDiagnosticConseil::DConseilObligatoire));
static_assert(MarqueIndisponible == 1u << static_cast<unsigned>(TypeDiagnosticConseil::DIndisponible));
static_assert(MarqueCoursPropre == 1u << static_cast<unsigned>(TypeDiagnosticConseil::DCoursGenant));

namespace {
// The marks become the first octet as they are; the other octets, if there are some, keep their
// default value.
TypeDiagnosticsConseil EnDiagnostics(uint8_t AMarques) {
  TypeDiagnosticsConseil diagnostics;
  diagnostics.Octets[0] = AMarques;
  return diagnostics;
}
}  // namespace

TypeDiagnosticsConseil DiagnosticsConseilAvecParticipant(TBaseXiZYV& ABase, TypeGenreParticipantConseil AGenre,
                                                         uint32_t ANumeroParticipant, uint32_t ANumeroConseil,
                                                         TypeDiagnosticsConseil ADiagnostics) {
  // ADiagnostics serves as a mask: only the diagnostics set in its first octet can appear in the
  // result, and one that was not asked for comes back clear.
  return EnDiagnostics(
      DisponibiliteParticipantPourConseil(ABase, AGenre, ANumeroParticipant, ANumeroConseil, ADiagnostics.Octets[0]));
}

TypeDiagnosticsConseil DiagnosticsConseilAvecRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                                       uint32_t ANumeroRessource, bool AObligatoire,
                                                       TypeDiagnosticsConseil ADiagnostics, uint32_t ANumeroConseil) {
  // The same masking applies, with the resource given a temporary relation if it has none, so a
  // resource can be tried on a council before it is added to it.
  return EnDiagnostics(DisponibiliteRessourcePourConseil(ABase, AGenre, ANumeroRessource, AObligatoire,
                                                         ADiagnostics.Octets[0], ANumeroConseil));
}

bool ParcoursConseilsDeSession(uint32_t ANumeroSession, const TRoutineConseil& ARoutine) {
  TBaseXiZYV* base = BaseZyvCourante();
  // False means that the walk ran to its end or that there is no current base.
  return base && ParcoursConseils(*base, ANumeroSession, false, ARoutine);
}

// Only councils whose course is placed reach the routine, which can therefore use the place of the
// current course.
bool ParcoursConseilsPlacesDeSession(TBaseXiZYV& ABase, uint32_t ANumeroSession, const TRoutineConseil& ARoutine) {
  return ParcoursConseils(ABase, ANumeroSession, true, ARoutine);
}

bool ParcoursConseilsPlacesDeSession(uint32_t ANumeroSession, const TRoutineConseil& ARoutine) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && ParcoursConseils(*base, ANumeroSession, true, ARoutine);
}

bool ParcoursConseilsDeRessourceCourante(TypeGenreRessource AGenre, const TRoutineConseil& ARoutine) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  // The session is read once, before the walk, so a routine that moves the session table does not
  // change which councils are kept.
  const uint32_t session = base->FSessionConseil->NumArticleCourant();
  return ParcoursCoursDeRessourceCouranteSurDomaine(
      *base, AGenre, TypeStatutCours::ConseilDeClasse, TypeDomaine::DomainePlein(), {}, [&]() {
        const uint32_t cours = base->FCours->NumArticleCourant();
        const uint32_t conseil = base->FConseilDeClasse->NumeroArticleDeCoursNumero(cours);
        const auto* article = conseil ? base->FConseilDeClasse->GetArticle(conseil) : nullptr;
        // The index answer is checked against the course, then the session is compared, since the
        // resource's council courses may belong to other sessions. Returning false here is the
        // same answer as a routine that wants the walk to continue.
        if (!article || article->FContenu.NumeroCours != cours || article->FContenu.NumeroSession != session)
          return false;
        // The council table is restored after each call of the routine. The current course is not
        // touched, as it belongs to the surrounding walk.
        TSauvegardeCourants sauvegarde{base->FConseilDeClasse};
        base->FConseilDeClasse->AccederParNumero(conseil);
        return ARoutine();
      });
}

bool UnConseilConvoqueLaRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                  const TCardinalDynArray& AConseils) {
  // AccederConseilDeClasse moves the council, course and session tables for each number in the
  // list, so they are saved here once for the whole loop.
  TSauvegardeCourants sauvegarde{ABase.FCours, ABase.FConseilDeClasse, ABase.FSessionConseil,
                                 ABase.FRelationCoursRessource};
  for (uint32_t conseil : AConseils) {
    if (!AccederConseilDeClasse(ABase, conseil)) continue;
    const uint32_t relation =
        PremiereRelation(ABase, ABase.FCours->NumArticleCourant(), AGenre, ANumeroRessource, false);
    // Only the first relation of the resource in each course decides, weeks or not. A resource
    // invited without obligation does not stop the search, and an empty list gives false.
    if (relation != 0 && ABase.FRelationCoursRessource->Get(relation).RessourceObligatoire) return true;
  }
  return false;
}

bool UnConseilConvoqueLaRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                  const TCardinalDynArray& AConseils) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && UnConseilConvoqueLaRessource(*base, AGenre, ANumeroRessource, AConseils);
}

// --- Hindering courses ---

namespace {
uint32_t NumeroCoursGenant(TBaseXiZYV& ABase, uint32_t ANumeroSession, uint32_t ANumeroCours) {
  const uint32_t n = ABase.FCoursGenantSession->NumeroArticleDeSessionEtCours(ANumeroSession, ANumeroCours);
  const auto* article = n ? ABase.FCoursGenantSession->GetArticle(n) : nullptr;
  // Both keys of the record found are compared again, and a record that differs counts as absent.
  return article && article->FContenu.NumeroSession == ANumeroSession && article->FContenu.NumeroCours == ANumeroCours
             ? n
             : 0;
}

bool AccederOuCreerCoursGenant(TBaseXiZYV& ABase, uint32_t ANumeroSession, uint32_t ANumeroCours) {
  const uint32_t n = NumeroCoursGenant(ABase, ANumeroSession, ANumeroCours);
  // An existing record is made current as it stands; its priority is not touched.
  if (n != 0) return ABase.FCoursGenantSession->AccederParNumero(n);
  return AppelGardeCreation<IServiceCoursGenantSession>(
             ABase, *ABase.FCoursGenantSession, [&](IServiceCoursGenantSession& AService, uint32_t& ACree) {
               // A record created on demand starts as pcgObligatoire, so a course that was never
               // examined for a session becomes an obligatory one at the first question.
               AService.Creer(ANumeroSession, ANumeroCours, TypePrioriteCoursGenant::pcgObligatoire, ACree);
             }) != 0;
}

bool ObtenirCoursGenant(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSession,
                        TypeCoursGenantSession& ACoursGenant) {
  // The lookup moves the table, and may add a record to it; the saver hides the move from the
  // caller, but a created record remains.
  TSauvegardeCourants sauvegarde{ABase.FCoursGenantSession};
  if (!AccederOuCreerCoursGenant(ABase, ANumeroSession, ANumeroCours)) return false;
  // ArticleCourant is read directly after the lookup, which relies on the found or new record
  // being the current one. The copy is made before the saver puts the old position back.
  ACoursGenant = ABase.FCoursGenantSession->ArticleCourant();
  return true;
}
}  // namespace

// Pure search: no record is created. On success the table stays on the record found, and when
// there is none the table is not moved.
bool AccederCoursGenantSession(uint32_t ANumeroSession, uint32_t ANumeroCours) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const uint32_t n = NumeroCoursGenant(*base, ANumeroSession, ANumeroCours);
  return n != 0 && base->FCoursGenantSession->AccederParNumero(n);
}

// Course comes before session here, the reverse of AccederCoursGenantSession just above. Both are
// uint32_t, so a swapped call compiles. The output is left untouched when the answer is false.
bool CoursGenantSessionDeCours(uint32_t ANumeroCours, uint32_t ANumeroSession, TypeCoursGenantSession& ACoursGenant) {
  TBaseXiZYV* base = BaseZyvCourante();
  const uint32_t n = base ? NumeroCoursGenant(*base, ANumeroSession, ANumeroCours) : 0;
  if (n == 0) return false;
  ACoursGenant = base->FCoursGenantSession->Get(n);
  return true;
}

bool AccederCoursGenantSessionParPriorite(uint32_t ANumeroSession, TypePrioriteCoursGenant APriorite,
                                          uint32_t ANumeroCours) {
  TBaseXiZYV* base = BaseZyvCourante();
  const uint32_t n = base ? NumeroCoursGenant(*base, ANumeroSession, ANumeroCours) : 0;
  // The priority is compared through a read by number, so a record with another priority leaves
  // the current position where it was.
  return n != 0 && base->FCoursGenantSession->Get(n).Priorite == APriorite &&
         base->FCoursGenantSession->AccederParNumero(n);
}

bool AccederOuCreerCoursGenantSession(uint32_t ANumeroSession, uint32_t ANumeroCours) {
  TBaseXiZYV* base = BaseZyvCourante();
  // No saver here: the table is left on the record, which is the purpose of the call.
  return base && AccederOuCreerCoursGenant(*base, ANumeroSession, ANumeroCours);
}

bool ObtenirCoursGenantSession(uint32_t ANumeroCours, uint32_t ANumeroSession, TypeCoursGenantSession& ACoursGenant) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && ObtenirCoursGenant(*base, ANumeroCours, ANumeroSession, ACoursGenant);
}

// pcgAnnule is also the answer when the record can be neither found nor created. Asking for the
// priority of an unknown pair is not a plain read, since it goes through the creation.
TypePrioriteCoursGenant PrioriteCoursGenantSession(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSession) {
  TypeCoursGenantSession genant;
  return ObtenirCoursGenant(ABase, ANumeroCours, ANumeroSession, genant) ? genant.Priorite
                                                                         : TypePrioriteCoursGenant::pcgAnnule;
}

TypePrioriteCoursGenant PrioriteCoursGenantSession(uint32_t ANumeroCours, uint32_t ANumeroSession) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? PrioriteCoursGenantSession(*base, ANumeroCours, ANumeroSession) : TypePrioriteCoursGenant::pcgAnnule;
}

uint8_t EtatCoursGenantSession(uint32_t ANumeroSession, TypePrioriteCoursGenant APriorite, uint32_t ANumeroCours) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  const uint32_t n = NumeroCoursGenant(*base, ANumeroSession, ANumeroCours);
  if (n != 0) return base->FCoursGenantSession->Get(n).Priorite == APriorite ? 1 : 0;
  // The creation path moves the hindering course table, so its position is saved just before. The
  // search above works by number and needs no saver.
  TSauvegardeCourants sauvegarde{base->FCoursGenantSession};
  return AccederOuCreerCoursGenant(*base, ANumeroSession, ANumeroCours) ? 1 : 0;
}

bool CreerCoursGenantsPourSessionCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  // Works on the current session of the base; with no current session the number 0 is refused and
  // the result is false.
  return base && CreerCoursGenantsPourSession(*base, base->FSessionConseil->NumArticleCourant());
}

bool CreerCoursGenantsPourToutesSessions() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  // With no session at all there is nothing to fail, and the result is true.
  bool resultat = true;
  // The creation stands on the left of the && so that it runs for each session, even after a
  // failure. The other order would stop creating at the first one that fails.
  for (uint32_t session : base->FSessionConseil->NumerosArticles())
    resultat = CreerCoursGenantsPourSession(*base, session) && resultat;
  return resultat;
}

// --- Occurrences of a course inside a session ---

bool ParcoursOccurrencesCoursDansSession(TBaseXiZYV& ABase, const TRoutineOccurrenceSession& ARoutine,
                                         const TypeCausesAnnulationCours* AFiltre) {
  // The course and the session are both taken from the current records, so the caller positions
  // them first.
  const uint32_t numeroCours = ABase.FCours->NumArticleCourant();
  const uint32_t numeroSession = ABase.FSessionConseil->NumArticleCourant();
  if (numeroCours == 0 || numeroSession == 0) return false;
  // Course and session are copied, because the calls below and the routine itself may move the
  // tables.
  const TypeCours cours = ABase.FCours->ArticleCourant();
  if (!EstPlace(cours.Etat)) return false;
  const TypeSessionConseil session = ABase.FSessionConseil->ArticleCourant();

  // A council's own course has a single occurrence, and only in the session the council belongs
  // to. Its true place and length are passed unconverted, and the cancellation filter is not
  // consulted.
  if (cours.StatutCours == TypeStatutCours::ConseilDeClasse) {
    const uint32_t conseil = ABase.FConseilDeClasse->NumeroArticleDeCoursNumero(numeroCours);
    const auto* article = conseil ? ABase.FConseilDeClasse->GetArticle(conseil) : nullptr;
    if (!article || article->FContenu.NumeroCours != numeroCours || article->FContenu.NumeroSession != numeroSession)
      return false;
    return ARoutine(ABase.FCours->PlaceVraie(cours), cours.Duree);
  }
  // Courses of other statuses have no occurrence in a session.
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal &&
      cours.StatutCours != TypeStatutCours::EnseignementRemplacement)
    return false;

  TSauvegardeCourants sauvegarde{ABase.FCoursGenantSession};
  // A teaching course needs its hindering record for this session, created if necessary; when it
  // cannot be had, no occurrence is reported.
  if (!AccederOuCreerCoursGenant(ABase, numeroSession, numeroCours)) return false;
  const uint32_t ppj = ABase.FParametresGrille->PlacesParJour();
  // The number of places per day is the divisor used just below, so a grid without places stops
  // here.
  if (ppj == 0 || !ABase.FRequetesSessionsConseil || !ABase.FRequetesPlaces) return false;
  const uint32_t placeVraie = ABase.FCours->PlaceVraie(cours);
  // The remainder keeps the place inside the day: with 10 places a day, place 23 is place 3 of its
  // day.
  uint32_t place = placeVraie % ppj, duree = cours.Duree;
  // A course that does not translate into the session's day yields no occurrence.
  if (!ABase.FRequetesSessionsConseil->TraductionEnPlaceDansJourConseil(numeroSession, place, duree)) return false;

  // The time of day is dropped, so the dates walked below fall on whole days.
  const TDateTime debut = std::floor(session.DateDebut);
  const int64_t jourDebut = ABase.FRequetesPlaces->DateEnIJoursOuvres(debut);
  const int64_t jourCours = ABase.FRequetesPlaces->PlaceZYVEnJourHebdo(placeVraie);
  // The course's day is set relative to the first day of the session. With day 3 for the session
  // and day 1 for the course the date falls 2 days before the start, and the next line moves it to
  // 5 days after.
  TDateTime date = debut + static_cast<double>(jourCours - jourDebut);
  if (date < debut) date += 7;
  // Only the dates of the year's weeks are walked, whatever dates a stored session holds.
  const TDateTime premiere = ABase.FParametresAnnee->DateDebutPremiereSemaine();
  // Whole weeks are added, so the weekday is kept: a date 10 days too early gives ceil(10 / 7) = 2
  // weeks, that is 14 days, and lands 4 days after the first week begins.
  if (date < premiere) date += 7 * std::ceil((premiere - date) / 7);
  // The end is the earlier of the session's end and the end of the span of SemaineMax weeks, which
  // keeps the loop finite and within the weeks a domain can hold.
  const TDateTime fin = std::min<TDateTime>(session.DateFin, premiere + 7.0 * TypeDomaine::SemaineMax);
  for (; date <= fin; date += 7) {
    const TypeDomaine semaine = TMethodesDomaine::CreerDepuisDate(date, premiere, false, true);
    // A week in which the course is not held has no occurrence.
    if ((semaine * cours.DomaineCours).EstVide()) continue;
    // A null filter keeps cancelled occurrences; with a filter, a week is dropped when the course
    // is cancelled in it for one of the given causes.
    if (AFiltre && ABase.FRequetesSubstituts &&
        ABase.FRequetesSubstituts->CoursEstAnnuleSurDomaine(numeroCours, semaine, *AFiltre))
      continue;
    const int32_t ouvres = ABase.FParametresGrille->NombreJoursOuvres(debut, date);
    // The count starts at 1 for the first day of the session. A count of 0 has to be discarded,
    // since the subtraction below is converted to an unsigned number.
    if (ouvres <= 0) continue;
    // The position counts from the start of the session: on its third open day, with 20 places per
    // session day and place 4, it is 2 * 20 + 4 = 44. A true answer from the routine ends the
    // walk.
    if (ARoutine(static_cast<uint32_t>(ouvres - 1) * session.DureeParJour + place, duree)) return true;
  }
  return false;
}

bool ParcoursOccurrencesCoursDansSession(const TRoutineOccurrenceSession& ARoutine,
                                         const TypeCausesAnnulationCours* AFiltre) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base && ParcoursOccurrencesCoursDansSession(*base, ARoutine, AFiltre);
}

TXiClientServeur_* TableDuGenreRessourceEx(TypeGenreRessourceEx AGenre) {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->TableDuGenreRessourceEx(AGenre) : nullptr;
}

// The resource is the current record of the table of its kind, so the caller positions that table
// first. An empty text means no table, no record or no date in the given weeks.
std::string StrDerniereModificationRessource(TypeGenreRessourceEx AGenre, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  TXiClientServeur_* table = base ? base->TableDuGenreRessourceEx(AGenre) : nullptr;
  if (!table || !base->FModificationRessource) return {};
  const uint32_t n = base->FModificationRessource->NumeroArticleDeGenreModificationEtRessource(
      AGenre, table->NumArticleCourant(), TypeGenreModificationRessource::gmrEdt);
  const auto* article = n ? base->FModificationRessource->GetArticle(n) : nullptr;
  if (!article) return {};
  // The latest date wins among the weeks of ADomaine. Weeks count from 1 and the array from 0,
  // hence the index minus one.
  TDateTime derniere = 0;
  for (int semaine = 1; semaine <= NombreSemainesDates; ++semaine)
    if (ADomaine.Contient(semaine)) derniere = std::max(derniere, article->FContenu.DatesModification[semaine - 1]);
  if (derniere <= 0) return {};
  int heure = 0, minute = 0, seconde = 0, milliseconde = 0;
  DecoderHeure(derniere, heure, minute, seconde, milliseconde);
  char texte[16];
  // Each part is padded to two digits, so 9 h 7 min 3 s gives 090703. With the year first, the
  // fixed width makes the text order the same as the time order.
  std::snprintf(texte, sizeof texte, "%02d%02d%02d", heure, minute, seconde);
  return FormaterDate("yyyymmdd", derniere) + texte;
}

// The teacher is the current record of FProfesseur; callers that ask about another one must move
// the table first, as the ColProfCns column does.
uint32_t NombreConseilsProfesseurCourant(uint32_t ANumeroSession, bool AObligatoiresSeuls) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FProfesseur || !base->FSessionConseil) return 0;
  const uint32_t professeur = base->FProfesseur->NumArticleCourant();
  const auto compter = [&](uint32_t ASession) {
    return static_cast<uint32_t>(TConseilsDeClasse::GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
                                     ASession, TypeGenreRessource::Professeur, professeur, AObligatoiresSeuls)
                                     .size());
  };
  // Session 0 asks for the sum over the sessions: 2 councils in one and 3 in another give 5. Any
  // other number is counted alone.
  if (ANumeroSession != 0) return compter(ANumeroSession);
  uint32_t total = 0;
  for (uint32_t session : base->FSessionConseil->NumerosArticles()) total += compter(session);
  return total;
}

}  // namespace nv
