/*
 * Manages the meetings of a session: their fields, their wishes, the responsibles attached to them
 * and their places. Plain setters change one field through ModifierStandard, and the array forms
 * run the single form on each number through Tableau. Changing a wish goes further: the record is
 * written, its indispensability recomputed, and a meeting that has become optional loses its
 * place. Places are withdrawn through the solver's functions, some of which act on the current
 * record of the meetings table, so that record has to be selected first. Separating, reuniting and
 * shifting combine these steps inside a transaction.
 */
#include "services/timetable/service_rencontre.h"

#include <cstdlib>

#include "engine/domain/parcours_articles.h"
#include "engine/placement/construction_contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/rencontres_calculateur.h"
#include "model/params/requetes_rencontres.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRencontre)

namespace {

using O = TypeOptionOperationTableau;
using E = TypeEtatCours;
using Q = TypeDroitQuoi;
using V = TypeVerificationModification;

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// Both conditions are needed because state and place have separate setters: a meeting in state
// Pose whose place is still PlaceRencontreAucune does not count as placed. The comparison relies
// on real places being below that marker.
bool EstPlacee(const TypeRencontre& ARencontre) {
  return (ARencontre.Etat == E::Impose || ARencontre.Etat == E::Pose) && ARencontre.Place < PlaceRencontreAucune;
}

}  // namespace

// Gives the kind of right each method calls for; the subject it bears on is declared apart, in
// Sujets. The three session-wide methods that move or withdraw places stand in both tables.
const TActionDeclaree TServiceRencontre::Actions[9] = {
    {MethodeDe<IServiceRencontre>("MAJDElevePourSession"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRencontre>("ActualiserDeClassePourSession"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRencontre>("SeparerResponsablesDElevePourSession"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRencontre>("ReunirResponsablesDElevePourSession"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRencontre>("Dupliquer"), TypeDroitDe::DE_Creer},
    {MethodeDe<IServiceRencontre>("ActualiserDeSession"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRencontre>("DepositionnerHorsSession"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRencontre>("DepositionnerSession"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRencontre>("RecalerPlaceApresModifDebutSession"), TypeDroitDe::DE_Modifier}};

// Ties methods to a narrower subject than the meeting as a whole: place, duration, or the wishes
// of one side. A single setter and its array form carry the same subject, so a change to one entry
// normally concerns its twin as well.
const TSujetDeclare TServiceRencontre::Sujets[15] = {
    {MethodeDe<IServiceRencontre>("ModifierPlace"), Q::DQ_Rencontre_Place},
    {MethodeDe<IServiceRencontre>("ModifierMeilleurePlace"), Q::DQ_Rencontre_Place},
    {MethodeDe<IServiceRencontre>("ModifierNonUrgence"), Q::DQ_Rencontre_Place},
    {MethodeDe<IServiceRencontre>("ModifierEtat"), Q::DQ_Rencontre_Place},
    {MethodeDe<IServiceRencontre>("ModifierEtatTableau"), Q::DQ_Rencontre_Place},
    {MethodeDe<IServiceRencontre>("DepositionnerHorsSession"), Q::DQ_Rencontre_Place},
    {MethodeDe<IServiceRencontre>("DepositionnerSession"), Q::DQ_Rencontre_Place},
    {MethodeDe<IServiceRencontre>("RecalerPlaceApresModifDebutSession"), Q::DQ_Rencontre_Place},
    {MethodeDe<IServiceRencontre>("ModifierDuree"), Q::DQ_Rencontre_Duree},
    {MethodeDe<IServiceRencontre>("ModifierDureeTableau"), Q::DQ_Rencontre_Duree},
    {MethodeDe<IServiceRencontre>("ModifierVoeuEleve"), Q::DQ_Rencontre_DesiderataParent},
    {MethodeDe<IServiceRencontre>("ModifierVoeuEleveTableau"), Q::DQ_Rencontre_DesiderataParent},
    {MethodeDe<IServiceRencontre>("ModifierVoeuProfesseur"), Q::DQ_Rencontre_DesiderataProfesseur},
    {MethodeDe<IServiceRencontre>("ModifierVoeuProfesseurTableau"), Q::DQ_Rencontre_DesiderataProfesseur},
    {MethodeDe<IServiceRencontre>("ModifierEstIndispensableDe"), Q::DQ_Rencontre_Desiderata}};

// What refers to a meeting, removed before it: its responsibles' links, and the unavailabilities of the
// meeting itself, which would otherwise keep it from being deleted.
const TCascadeZYV TServiceRencontre::Cascades[2] = {
    {"its responsibles' links",
     [](TBaseXiZYV& b, uint32_t m) { return b.FRelationRencontreResponsable->NumerosArticlesDeRencontreNumero(m); },
     SupprimerParService<IServiceRelationRencontreResponsable>},
    {"its own unavailabilities",
     [](TBaseXiZYV& b, uint32_t m) {
       // The genre goes with the number because the table holds unavailabilities of several kinds
       // of element, and a number alone would not tell a meeting from another element bearing the
       // same one.
       return b.FDisponibiliteRencontre->NumerosArticlesDElementNumeroEtGenre(m, TypeGenreRencontre::GR_Rencontre);
     },
     SupprimerParService<IServiceDisponibiliteRencontre>}};

// Adapts an action without a result to TableauStandard, which expects one for each element: an
// empty pointer is handed back each time. An element fails by an exception from AUnique, and
// AOption tells TableauStandard how to treat it.
template <class F>
IPtr<IResultat> TServiceRencontre::Tableau(TypeOperationTableau AOperation, const TCardinalDynArray& ANumeros,
                                           O AOption, F AUnique) {
  return TableauStandard(AOperation, ANumeros, AOption, [&](uint32_t n) {
    AUnique(n);
    return IPtr<IResultat>();
  });
}

// --- the solver -----------------------------------------------------------------------------------------

void TServiceRencontre::Depositionner(uint32_t ANumeroRencontre) {
  // State and place are reset together by the solver's function; using ModifierEtat and
  // ModifierPlace instead would write the two fields without going through it.
  PoserRencontreNumero(*FBaseXiZYV, ANumeroRencontre, E::APoser, PlaceRencontreAucune, nullptr, true);
}

// Withdraws the place only if this responsible is blocked at it; otherwise the meeting stays as it
// is.
void TServiceRencontre::DepositionnerSiResponsableBloque(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  // AccederParNumero changes the current record of the table, on which the two solver calls below
  // depend. The guard is taken first so that it holds the caller's position, not the one selected
  // here.
  TSauvegardeCourants courants{&rencontres};
  if (!rencontres.AccederParNumero(ANumeroRencontre)) return;
  if (RessourceBloqueeSurRencontreCourante(*FBaseXiZYV, ANumeroResponsable))
    PoserRencontreAvecCalculateur(*FBaseXiZYV, E::APoser, PlaceRencontreAucune, nullptr, true);
}

// Expects the new wish to be in the table already, since EstFacultative is given a number and not
// a record. For a meeting in state Pose whose wishes now make it optional, the flag becomes false
// and the place is withdrawn; if it is still required, the flag becomes true and the place is
// kept.
void TServiceRencontre::ActualiserIndispensabilite(uint32_t ANumeroRencontre) {
  const bool indispensable = !FBaseXiZYV->FRencontre->EstFacultative(ANumeroRencontre);
  ModifierEstIndispensableDe(ANumeroRencontre, indispensable);
  // Tests the state alone, unlike EstPlacee, so a meeting marked Pose without a place is also
  // brought back to APoser.
  const TypeRencontre rencontre = Table()->Get(ANumeroRencontre);
  if (!indispensable && (rencontre.Etat == E::Impose || rencontre.Etat == E::Pose)) Depositionner(ANumeroRencontre);
}

uint32_t TServiceRencontre::ClasseDeLEleve(uint32_t ANumeroEleve) {
  // A pupil without a class gives 0, which is replaced by the number of the class table's empty
  // record, so that the meeting's class field designates a record of that table.
  const uint32_t classe = FBaseXiZYV->FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve);
  return classe != 0 ? classe : FBaseXiZYV->FClasse->NumeroArticleVide();
}

// --- creations and deletions ----------------------------------------------------------------------------

void TServiceRencontre::CreerSurModele(TypeRencontre& ARencontre, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARencontre);
}

void TServiceRencontre::Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
                              uint32_t& ANumeroCree) {
  // The duration is copied from the session at creation; a later change of the session's default
  // does not reach meetings that already exist by this path.
  const uint32_t duree = FBaseXiZYV->FSessionRencontre->Get(ANumeroSessionRencontre).DureeRencontreParDefaut;
  ANumeroCree = CreerStandard([&](TypeRencontre& r) {
    r.NumeroSessionRencontre = ANumeroSessionRencontre;
    r.NumeroEleve = ANumeroEleve;
    r.NumeroProfesseur = ANumeroProfesseur;
    // The class is likewise fixed at creation from the pupil's latest membership. The subject is
    // not set here and is left to ModifierMatiere.
    r.NumeroClasse = ClasseDeLEleve(ANumeroEleve);
    r.Duree = duree;
  });
}

void TServiceRencontre::Supprimer(uint32_t ANumeroRencontre) { SupprimerStandard(ANumeroRencontre); }

void TServiceRencontre::Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t& ANumeroCree) {
  // Works on a copy of the whole record, so session, pupil, teacher, class, duration and wishes
  // follow. The links to responsibles are rows of another table and do not: the caller attaches
  // whoever the copy is for.
  TypeRencontre copie = Table()->Get(ANumeroRencontreSrc);
  // Place and state are reset together, because a copy left in state Pose would claim the slot the
  // source occupies.
  copie.Place = PlaceRencontreAucune;
  copie.MeilleurePlace = PlaceRencontreAucune;
  copie.Etat = E::APoser;
  // A new record: it takes the table's next ident, not the source's.
  copie.Ident = 0;
  ANumeroCree = CreerSurModeleStandard(copie);
}

// --- fields ---------------------------------------------------------------------------------------------

void TServiceRencontre::ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) {
  // Checked before the write, so that an unknown subject leaves the meeting unchanged. In the
  // array form the check is repeated for each element.
  TXi::VerifierReference(FBaseXiZYV->FMatiere, ANumeroMatiere, false);
  ModifierStandard(
      ANumeroRencontre, [&](TypeRencontre& r) { r.NumeroMatiere = ANumeroMatiere; }, V::Aucune);
}

IPtr<IResultat> TServiceRencontre::ModifierMatiereTableau(const TCardinalDynArray& ATableauRencontres,
                                                          uint32_t ANumeroMatiere, O AOption) {
  return Tableau(TypeOperationTableau::Modification, ATableauRencontres, AOption,
                 [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiere); });
}

void TServiceRencontre::ModifierClasse(uint32_t ANumeroRencontre, uint32_t ANumeroClasse) {
  TXi::VerifierReference(FBaseXiZYV->FClasse, ANumeroClasse, false);
  ModifierStandard(
      ANumeroRencontre, [&](TypeRencontre& r) { r.NumeroClasse = ANumeroClasse; }, V::Aucune);
}

// Writes the place and nothing else: the state stays as it was and no obstacle is looked for.
// RecalerRencontre relies on this and does its own evaluation afterwards.
void TServiceRencontre::ModifierPlace(uint32_t ANumeroRencontre, uint32_t APlace) {
  ModifierStandard(
      ANumeroRencontre, [&](TypeRencontre& r) { r.Place = APlace; }, V::Aucune);
}

void TServiceRencontre::ModifierDuree(uint32_t ANumeroRencontre, uint32_t ADuree) {
  // A duration out of bounds is ignored without an error, as the clients expect.
  if (ADuree < DureeMinimum || ADuree > DureeMaximum) return;
  ModifierStandard(
      ANumeroRencontre, [&](TypeRencontre& r) { r.Duree = ADuree; }, V::Aucune);
}

IPtr<IResultat> TServiceRencontre::ModifierDureeTableau(const TCardinalDynArray& ATableauRencontres, uint32_t ADuree,
                                                        O AOption) {
  // A duration out of bounds raises nothing in ModifierDuree, so it does not count as a failure
  // for AOption: the array runs to its end with no duration changed.
  return Tableau(TypeOperationTableau::Modification, ATableauRencontres, AOption,
                 [&](uint32_t n) { ModifierDuree(n, ADuree); });
}

void TServiceRencontre::ModifierMeilleurePlace(uint32_t ANumeroRencontre, uint32_t AMeilleurePlace) {
  ModifierStandard(
      ANumeroRencontre, [&](TypeRencontre& r) { r.MeilleurePlace = AMeilleurePlace; }, V::Aucune);
}

void TServiceRencontre::ModifierNonUrgence(uint32_t ANumeroRencontre, int32_t ANonUrgence) {
  ModifierStandard(
      ANumeroRencontre, [&](TypeRencontre& r) { r.NonUrgence = ANonUrgence; }, V::Aucune);
}

// Leaves the place alone. Going to APoser this way keeps the old number in Place, whereas
// Depositionner clears both.
void TServiceRencontre::ModifierEtat(uint32_t ANumeroRencontre, TypeEtatCours AEtat) {
  ModifierStandard(
      ANumeroRencontre, [&](TypeRencontre& r) { r.Etat = AEtat; }, V::Aucune);
}

IPtr<IResultat> TServiceRencontre::ModifierEtatTableau(const TCardinalDynArray& ATableauRencontres, TypeEtatCours AEtat,
                                                       O AOption) {
  return Tableau(TypeOperationTableau::Modification, ATableauRencontres, AOption,
                 [&](uint32_t n) { ModifierEtat(n, AEtat); });
}

// Shared path of the pupil's and the teacher's wishes. AModifier changes one field of a copy, and
// the whole record is written back, so nothing else may write the meeting between the reading and
// ModifierCS.
template <class F>
void TServiceRencontre::ModifierVoeu(uint32_t ANumeroRencontre, F AModifier) {
  TypeRencontre rencontre = Table()->Get(ANumeroRencontre);
  EnTransaction(*this, [&] {
    AModifier(rencontre);
    Table()->ModifierCS(ANumeroRencontre, rencontre);
    // Has to follow the write, or the flag would be computed from the former wish. Being in the
    // same transaction, the wish, the flag and a withdrawn place go together.
    ActualiserIndispensabilite(ANumeroRencontre);
  });
}

void TServiceRencontre::ModifierVoeuEleve(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) {
  ModifierVoeu(ANumeroRencontre, [&](TypeRencontre& r) { r.VoeuEleve = AVoeuEleve; });
}

IPtr<IResultat> TServiceRencontre::ModifierVoeuEleveTableau(const TCardinalDynArray& ATableauRencontres,
                                                            TypeVoeuRencontre AVoeuEleve, O AOption) {
  return Tableau(TypeOperationTableau::Modification, ATableauRencontres, AOption,
                 [&](uint32_t n) { ModifierVoeuEleve(n, AVoeuEleve); });
}

void TServiceRencontre::ModifierVoeuProfesseur(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur) {
  ModifierVoeu(ANumeroRencontre, [&](TypeRencontre& r) { r.VoeuProfesseur = AVoeuProfesseur; });
}

IPtr<IResultat> TServiceRencontre::ModifierVoeuProfesseurTableau(const TCardinalDynArray& ATableauRencontres,
                                                                 TypeVoeuRencontre AVoeuProfesseur, O AOption) {
  return Tableau(TypeOperationTableau::Modification, ATableauRencontres, AOption,
                 [&](uint32_t n) { ModifierVoeuProfesseur(n, AVoeuProfesseur); });
}

// Sets the flag directly, without withdrawing a place. The value lasts until the next change of
// wish, when ActualiserIndispensabilite computes it again.
void TServiceRencontre::ModifierEstIndispensableDe(uint32_t ANumeroRencontre, bool AEstIndispensable) {
  ModifierStandard(
      ANumeroRencontre, [&](TypeRencontre& r) { r.EstIndispensable = AEstIndispensable; }, V::Aucune);
}

void TServiceRencontre::ModifierCreationManuelleDe(uint32_t ANumeroRencontre, bool ACreationManuelle) {
  ModifierStandard(
      ANumeroRencontre, [&](TypeRencontre& r) { r.CreationManuelle = ACreationManuelle; }, V::Aucune);
}

void TServiceRencontre::ModifierMatiereModifieeParUtilisateurDe(uint32_t ANumeroRencontre,
                                                                bool AMatiereModifieeParUtilisateur) {
  ModifierStandard(
      ANumeroRencontre, [&](TypeRencontre& r) { r.MatiereModifieeParUtilisateur = AMatiereModifieeParUtilisateur; },
      V::Aucune);
}

// --- the responsibles of a pupil's meetings -------------------------------------------------------------

void TServiceRencontre::SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
  // Suppose meeting 12 is shared by responsibles 3 and 5. The link from 12 to 5 is deleted, an
  // unplaced copy, say 40, is created and linked to 5, while 12 keeps 3 and its place.
  TXi::VerifierReference(FBaseXiZYV->FEleve, ANumeroEleve, false);
  TXi::VerifierReference(FBaseXiZYV->FSessionRencontre, ANumeroSession, false);
  // Meetings that are not common for this session end the call without an error, so separating
  // twice does not make a second set of copies.
  if (!FBaseXiZYV->FRequetesRencontres->LesRencontresDeLEleveNumeroSontCommunesPourLaSessionNumero(ANumeroEleve,
                                                                                                   ANumeroSession))
    return;
  EnTransaction(*this, [&] {
    const TCardinalDynArray responsables = FBaseXiZYV->FResponsablesEleve->NumerosResponsablesDEleveNumero(
        ANumeroEleve, TypeIndiceRechercheResponsable::tRechercheTous);
    // Leaves the lambda, not an error: with fewer than two responsibles there is nobody to
    // separate. Beyond two, the first two of the list are dealt with and the others keep their
    // links to the original meetings.
    if (responsables.size() < 2) return;
    const uint32_t second = responsables[1];
    TXiRelationRencontreResponsable& liens = *FBaseXiZYV->FRelationRencontreResponsable;
    IPtr<IServiceRelationRencontreResponsable> service =
        ServiceDeListe<IServiceRelationRencontreResponsable>(ListeProxies());
    // The second responsible leaves each of the first's meetings for a copy of his own.
    for (uint32_t rencontre : liens.NumerosRencontresDeResponsableNumeroPourLEleveNumeroEtLaSessionNumero(
             responsables[0], ANumeroEleve, ANumeroSession)) {
      // The second responsible may be missing from this meeting; there is then no link to delete,
      // but he still receives his copy.
      if (const uint32_t lien = liens.NumeroArticleDeRencontreEtResponsable(rencontre, second); lien != 0)
        service->Supprimer(lien);
      uint32_t copie = 0;
      Dupliquer(rencontre, copie);
      uint32_t cree = 0;
      service->Creer(copie, second, cree);
    }
  });
}

void TServiceRencontre::ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
  TXi::VerifierReference(FBaseXiZYV->FEleve, ANumeroEleve, false);
  TXi::VerifierReference(FBaseXiZYV->FSessionRencontre, ANumeroSession, false);
  EnTransaction(*this, [&] {
    uint32_t premier = FBaseXiZYV->FResponsablesEleve->NumeroResponsable1DEleveNumero(ANumeroEleve);
    uint32_t second = FBaseXiZYV->FResponsablesEleve->NumeroResponsable2DEleveNumero(ANumeroEleve);
    // Zero stands for an absent responsible. Both are needed, since the steps below move one onto
    // the meetings of the other.
    if (premier == 0 || second == 0) return;
    TXiRelationRencontreResponsable& liens = *FBaseXiZYV->FRelationRencontreResponsable;
    auto rencontresDe = [&](uint32_t AResponsable) {
      return liens.NumerosRencontresDeResponsableNumeroPourLEleveNumeroEtLaSessionNumero(AResponsable, ANumeroEleve,
                                                                                         ANumeroSession);
    };
    // The meetings kept are those of a responsible who has some.
    if (rencontresDe(premier).empty()) std::swap(premier, second);
    // Clears the second's side first. If the first has meeting 12 and the second has 40 alone, 40
    // is deleted here and 12 then receives the second. A meeting they already share is only
    // detached here, and is linked again in the next loop.
    for (uint32_t rencontre : rencontresDe(second)) SupprimerOuDetacherResponsable(rencontre, second);
    IPtr<IServiceRelationRencontreResponsable> service =
        ServiceDeListe<IServiceRelationRencontreResponsable>(ListeProxies());
    for (uint32_t rencontre : rencontresDe(premier)) {
      if (!liens.LaRencontreNumeroALeResponsableNumero(rencontre, second)) {
        uint32_t cree = 0;
        service->Creer(rencontre, second, cree);
      }
      // The place was chosen without regard to the newcomer, so it is withdrawn if he is blocked
      // then; the link has to exist before this test.
      DepositionnerSiResponsableBloque(rencontre, second);
    }
  });
}

void TServiceRencontre::SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
  // The result depends on how many links remain, so repeating the call is not neutral. With links
  // {3, 5}, a first call for 5 leaves {3}; a second call for 5 finds a single link and deletes the
  // meeting.
  TXi::VerifierReference(FBaseXiZYV->FResponsable, ANumeroResponsable, true);
  TXi::VerifierReference(Table(), ANumeroRencontre, false);
  EnTransaction(*this, [&] {
    TXiRelationRencontreResponsable& liens = *FBaseXiZYV->FRelationRencontreResponsable;
    // A meeting left with a single responsible goes, whoever he is.
    if (liens.NumerosArticlesDeRencontreNumero(ANumeroRencontre).size() == 1) {
      // The remaining link needs no separate deletion: it belongs to the cascades declared for a
      // meeting.
      Supprimer(ANumeroRencontre);
      return;
    }
    // Zero means this responsible is not attached. The meeting is then left unchanged, as is one
    // that has no link at all.
    if (const uint32_t lien = liens.NumeroArticleDeRencontreEtResponsable(ANumeroRencontre, ANumeroResponsable);
        lien != 0)
      ServiceDeListe<IServiceRelationRencontreResponsable>(ListeProxies())->Supprimer(lien);
  });
}

IPtr<IResultat> TServiceRencontre::SupprimerOuDetacherResponsableTableau(const TCardinalDynArray& ATableauRencontre,
                                                                         uint32_t ANumeroResponsable, O AOption) {
  return Tableau(TypeOperationTableau::Suppression, ATableauRencontre, AOption,
                 [&](uint32_t n) { SupprimerOuDetacherResponsable(n, ANumeroResponsable); });
}

// --- places in the session ------------------------------------------------------------------------------

void TServiceRencontre::DepositionnerHorsSession(uint32_t ANumeroSession) {
  TXi::VerifierReference(FBaseXiZYV->FSessionRencontre, ANumeroSession, false);
  // The bounds come from the stored session, so a new start or length has to be saved before this
  // call to be taken into account. A start of 100 and a duration of 20 give the limits 100 and
  // 120.
  const TypeSessionRencontre session = FBaseXiZYV->FSessionRencontre->Get(ANumeroSession);
  EnTransaction(*this, [&] {
    for (uint32_t rencontre : FBaseXiZYV->FRencontre->NumerosArticlesDeSessionRencontreNumero(ANumeroSession))
      if (FBaseXiZYV->FRencontre->RencontreNumeroHorsSession(rencontre, session.DebutSession,
                                                             session.DebutSession + session.Duree))
        Depositionner(rencontre);
  });
}

void TServiceRencontre::DepositionnerSession(uint32_t ANumeroSession) {
  TXi::VerifierReference(FBaseXiZYV->FSessionRencontre, ANumeroSession, false);
  // Makes no distinction of state: imposed meetings lose their place like the others.
  EnTransaction(*this, [&] {
    for (uint32_t rencontre : FBaseXiZYV->FRencontre->NumerosArticlesDeSessionRencontreNumero(ANumeroSession))
      Depositionner(rencontre);
  });
}

void TServiceRencontre::RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession, uint32_t ADebut) {
  TXi::VerifierReference(FBaseXiZYV->FSessionRencontre, ANumeroSession, false);
  // Measured from the start stored in the session to ADebut: stored 100 and ADebut 112 give 12,
  // ADebut 90 gives -10, and equal values give 0. The operands are widened to signed 64 bits
  // first, as an unsigned subtraction would wrap on an earlier start.
  const int64_t decalage = int64_t{ADebut} - int64_t{FBaseXiZYV->FSessionRencontre->Get(ANumeroSession).DebutSession};
  EnTransaction(*this, [&] {
    for (uint32_t rencontre : FBaseXiZYV->FRencontre->NumerosArticlesDeSessionRencontreNumero(ANumeroSession))
      RecalerRencontre(rencontre, decalage);
  });
}

void TServiceRencontre::RecalerRencontre(uint32_t ANumeroRencontre, int64_t ADecalage) {
  const TypeRencontre* rencontre = FBaseXiZYV->FRencontre->Contenu(ANumeroRencontre);
  // Unplaced meetings are left out: shifting PlaceRencontreAucune would turn the marker into an
  // ordinary number.
  if (!rencontre || !EstPlacee(*rencontre)) return;
  const auto place = static_cast<uint32_t>(std::llabs(int64_t{rencontre->Place} + ADecalage));
  // Written before the evaluation, so that the meeting is selected and judged at its new place.
  ModifierPlace(ANumeroRencontre, place);
  TXiRencontre& rencontres = *FBaseXiZYV->FRencontre;
  // The evaluation and the withdrawal below act on the current record, hence the selection by
  // number under this guard.
  TSauvegardeCourants courants{&rencontres};
  if (!rencontres.AccederParNumero(ANumeroRencontre)) return;
  // Only the hard obstacles are diagnosed at the new place.
  TypeDiagnostics inactifs =
      IntervalleDiagnostics(TypeDiagnostic::DiagAucun, TypeDiagnostic::DiagEnchainementImposeDemiJournee);
  // The set starts with the whole interval inactive, and the kinds listed here are taken out of
  // it, which makes them the ones examined.
  for (TypeDiagnostic actif :
       {TypeDiagnostic::DiagIndisponibiliteDureRessource, TypeDiagnostic::DiagOccupeCoursPrioritaire,
        TypeDiagnostic::DiagOccupe, TypeDiagnostic::DiagOccupeVerrouilleDure, TypeDiagnostic::DiagHorsGrille})
    inactifs.Exclure(actif);
  EvaluerRencontreAvecCalculateur(*FBaseXiZYV, TypeModeEvaluationRencontre::meEvaluerRencontreMeilleurePlace, true,
                                  inactifs, false);
  // Reads what the evaluation just above left in the calculator, so no other evaluation may come
  // between the two. The diagnostics are those accumulated over the resources at the new place.
  const TypeDiagnostics diagnostics = CalculateurRencontresCourant(*FBaseXiZYV)
                                          ->Diagnostics()
                                          .DiagnosticsCumulRessources(TypeDomaine::DomainePlein(), place);
  // Of the kinds examined, a hard unavailability is the one that costs the meeting its place,
  // along with straddling two full hours. An occupied slot alone does not: the meeting keeps the
  // shifted place and its state.
  if (diagnostics.Contient(TypeDiagnostic::DiagIndisponibiliteDureRessource) ||
      rencontres.LaRencontreNumeroEstAChevalSur2HeuresPleines(ANumeroRencontre))
    PoserRencontreAvecCalculateur(*FBaseXiZYV, E::APoser, PlaceRencontreAucune, nullptr, true);
}

}  // namespace nv
