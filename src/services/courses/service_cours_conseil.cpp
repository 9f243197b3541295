/*
 * Changes the state, place, duration, chair and change date of class council courses. Each change
 * has the same shape: LireCoursConseil checks and reads the course, the method edits that copy,
 * and DoModifierCours writes it back. The methods on a table of courses run the single-course
 * method for each number, so the same conditions hold there. No state is kept between calls.
 */
#include "services/courses/service_cours_conseil.h"

#include "core/horloge.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceCoursConseilDeClasse)

namespace {

using OCoursConseil = TypeOptionOperationTableau;
using E = TypeEtatCours;

}  // namespace

const TActionDeclaree TServiceCoursConseilDeClasse::Actions[5] = {
    {MethodeDe<IServiceCoursConseilDeClasse>("DepositionnerCoursConseil"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursConseilDeClasse>("DepositionnerTableauCoursConseil"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursConseilDeClasse>("DeverrouillerCoursConseil"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursConseilDeClasse>("VerrouillerCoursConseil"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceCoursConseilDeClasse>("ModifieEtatPlaceEtDureeCoursConseil"), TypeDroitDe::DE_Modifier}};

// AVerifier runs before the status is known, so a bad argument raises its error even for a course
// that is not a council's.
template <class F>
bool TServiceCoursConseilDeClasse::LireCoursConseil(uint32_t ANumero, TypeCours& ACours, F AVerifier) {
  TXi::VerifierReference(FBaseXiZYV->FCours, ANumero, false);
  AVerifier();
  ACours = FBaseXiZYV->FCours->Get(ANumero);
  return ACours.StatutCours == TypeStatutCours::ConseilDeClasse;
}

bool TServiceCoursConseilDeClasse::LireCoursConseil(uint32_t ANumero, TypeCours& ACours) {
  return LireCoursConseil(ANumero, ACours, [] {});
}

void TServiceCoursConseilDeClasse::DepositionnerCoursConseil(uint32_t ANoCoursConseil) {
  TypeCours cours;
  // A council already waiting to be placed is left alone too, which spares a rewrite that would
  // change its date.
  if (!LireCoursConseil(ANoCoursConseil, cours) || cours.Etat == E::Impose || cours.Etat == E::APoser) return;
  cours.Etat = E::APoser;
  cours.Place = PlaceConseilNonPlace;
  DoModifierCours(ANoCoursConseil, cours);
}

IPtr<IResultat> TServiceCoursConseilDeClasse::DepositionnerTableauCoursConseil(const TCardinalDynArray& ATableauCours,
                                                                               OCoursConseil AOption) {
  return TableauStandard(TypeOperationTableau::Modification, ATableauCours, AOption,
                         SansResultat([this](uint32_t n) { DepositionnerCoursConseil(n); }));
}

void TServiceCoursConseilDeClasse::DeverrouillerCoursConseil(uint32_t ANoCoursConseil) {
  TypeCours cours;
  // Only Impose goes back to Pose, and the place is kept. Together with VerrouillerCoursConseil
  // this is a switch between two states; APoser is reached by neither.
  if (!LireCoursConseil(ANoCoursConseil, cours) || cours.Etat != E::Impose) return;
  cours.Etat = E::Pose;
  DoModifierCours(ANoCoursConseil, cours);
}

void TServiceCoursConseilDeClasse::VerrouillerCoursConseil(uint32_t ANoCoursConseil) {
  TypeCours cours;
  if (!LireCoursConseil(ANoCoursConseil, cours) || cours.Etat != E::Pose) return;
  cours.Etat = E::Impose;
  DoModifierCours(ANoCoursConseil, cours);
}

void TServiceCoursConseilDeClasse::ModifierDerniereModifCoursConseil(uint32_t ANoCoursConseil,
                                                                     TDateTime ADerniereModif) {
  TypeCours cours;
  if (!LireCoursConseil(ANoCoursConseil, cours)) return;
  // Two writes that must stand together: the first sends the unchanged course through the writer,
  // the second replaces only the date. The course is read again in between so that the second
  // write keeps whatever the first one stored.
  EnTransaction(*this, [&] {
    DoModifierCours(ANoCoursConseil, cours);
    // The writer dates every rewrite: the date given goes over its own.
    TypeCours ecrit = FBaseXiZYV->FCours->Get(ANoCoursConseil);
    ecrit.DerniereModif = ADerniereModif;
    FBaseXiZYV->FCours->ModifierCS(ANoCoursConseil, ecrit);
  });
}

void TServiceCoursConseilDeClasse::ModifierPresidentConseilCoursConseil(uint32_t ANoCoursConseil,
                                                                        uint32_t ANumeroPresident) {
  TypeCours cours;
  // The chair is checked through the callback, thus after the course number: when both are wrong,
  // the error is about the course.
  if (!LireCoursConseil(ANoCoursConseil, cours,
                        [&] { TXi::VerifierReference(FBaseXiZYV->FPresidentConseil, ANumeroPresident, true); }))
    return;
  cours.NumeroPresident = ANumeroPresident;
  DoModifierCours(ANoCoursConseil, cours);
}

IPtr<IResultat> TServiceCoursConseilDeClasse::ModifierPresidentConseilTableauCoursConseils(
    const TCardinalDynArray& ATableauCours, uint32_t ANumeroPresident, OCoursConseil AOption) {
  return TableauStandard(TypeOperationTableau::Modification, ATableauCours, AOption,
                         SansResultat([&](uint32_t n) { ModifierPresidentConseilCoursConseil(n, ANumeroPresident); }));
}

// Sets the three values whatever the current state, so unlike DepositionnerCoursConseil it also
// changes a locked council.
void TServiceCoursConseilDeClasse::ModifieEtatPlaceEtDureeCoursConseil(uint32_t ANoCoursConseil, E AEtatConseil,
                                                                       uint32_t APlace, uint32_t ADuree) {
  TypeCours cours;
  if (!LireCoursConseil(ANoCoursConseil, cours)) return;
  cours.Etat = AEtatConseil;
  // APlace counts only for a state that EstPlace accepts. For another state, a place of 12 is
  // dropped and 0xFFFF is written, while the duration is stored in both cases.
  cours.Place = EstPlace(AEtatConseil) ? APlace : PlaceConseilNonPlace;
  cours.Duree = ADuree;
  DoModifierCours(ANoCoursConseil, cours);
}

}  // namespace nv
