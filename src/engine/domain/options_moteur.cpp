// The expert options of the engine and of the product, and their binding.
#include "engine/domain/options_moteur.h"

#include "engine/domain/options_expert.h"
#include "engine/domain/repartiteur_cours_complexe.h"

namespace nv {

// Keeps the current values of the expert options and ties each one to its dotted key, default and
// description in an option set. Two functions do the binding: one covers the two engine options,
// the other goes through the product's whole list and takes in those same two variables. Neither
// reads nor checks a value itself; both pass the variable, the default and the caller's mode on to
// the wrapper. Until a binding changes them, the current values equal the defaults they are copied
// from.
TypeOptionsExpertMoteur OptionsExpertMoteurCourantes = OptionsExpertMoteurParDefaut;

// `o` must stay a reference: Bind has to receive the process variable that the engine reads, and a
// local copy would leave that variable unchanged. LierOptionsExpert binds the same two variables
// under the same key constants but with its own description texts, so a new engine option has to
// be considered in both functions.
void LierOptionsExpertMoteur(TOptionsWrapper& AOptions, TypeModeLiaison AMode) {
  TypeOptionsExpertMoteur& o = OptionsExpertMoteurCourantes;
  const TypeOptionsExpertMoteur& d = OptionsExpertMoteurParDefaut;
  AOptions.AddSubTree("evaluateur");
  AOptions.Bind(CleActiverSurdiagnostics, o.ActiverSurdiagnostics, d.ActiverSurdiagnostics,
                "activation des surdiagnostics", AMode);
  AOptions.AddSubTree("dev");
  AOptions.Bind(CleSansTestTop, o.SansTestTop, d.SansTestTop,
                "évaluation des ressources sans taux d'occupation, trous d'une demi-heure pesés trois fois", AMode);
}

// Copied from the defaults, so code that reads an option before any binding still finds usable
// values, for example 30000 for TimeoutPlacement and 2 for PassesResoluteur.
TypeOptionsExpert OptionsExpertCourantes = OptionsExpertParDefaut;

// The short names pair current values with defaults: `o` with `d`, `m` with `dm`, `c` with `dc`.
// Each call must name the same field on both sides. Many fields share a type, so pairing
// o.TimeoutPlacement with d.TimeoutResoluteur would compile without a word and give the key the
// wrong default.
void LierOptionsExpert(TOptionsWrapper& AOptions, TypeModeLiaison AMode) {
  TypeOptionsExpert& o = OptionsExpertCourantes;
  const TypeOptionsExpert& d = OptionsExpertParDefaut;
  TypeOptionsExpertMoteur& m = OptionsExpertMoteurCourantes;
  const TypeOptionsExpertMoteur& dm = OptionsExpertMoteurParDefaut;
  TypeOptionsCoursComplexes& c = OptionsCoursComplexesCourantes;
  const TypeOptionsCoursComplexes& dc = OptionsCoursComplexesParDefaut;
  TOptionsWrapper& w = AOptions;

  // This key and the next have no dotted prefix, so they are bound before the first sub-tree is
  // declared.
  w.Bind(CleOptionDebug, o.Debug, d.Debug, "active le mode de debug (accès aux menus + infos détaillées)", AMode);
  w.Bind("DebloquerTambrixPourSortie", o.DebloquerSortieExterne, d.DebloquerSortieExterne,
         "Desactive le délai d'export ver tambrix (7/7/2010)", AMode);
  w.AddSubTree("trace");
  w.Bind("trace.actif", o.TraceActif, d.TraceActif, "activation des traces", AMode);
  w.AddSubTree("affichage");
  w.Bind("affichage.numero_cours", o.AffichageNumeroCours, d.AffichageNumeroCours, "affiche le numéro des cours",
         AMode);
  w.Bind("affichage.place_cours", o.AffichagePlaceCours, d.AffichagePlaceCours,
         "affiche le numéro de place dans la fiche cours", AMode);
  w.Bind("affichage.plusieurs_conseils", o.AffichagePlusieursConseils, d.AffichagePlusieursConseils,
         "(option italienne) si true, on peut créer plusieurs conseils pour une classe au sein d'une même session",
         AMode);
  w.AddSubTree("evaluateur");
  // Bound through `m`, not `o`: the variable belongs to the engine's own options, and a second
  // field in TypeOptionsExpert would not be the one the engine reads.
  w.Bind(CleActiverSurdiagnostics, m.ActiverSurdiagnostics, dm.ActiverSurdiagnostics, "activation des surdiagnostics",
         AMode);
  w.Bind("evaluateur.tracer_lundi_neweval", o.TracerLundiNouvelleEvaluation, d.TracerLundiNouvelleEvaluation,
         "tracer nouvelles évaluations lundi matin", AMode);
  w.AddSubTree("placementauto");
  // Both time-outs are in milliseconds: the defaults are 30 seconds for 30000 and 5 minutes for
  // 300000. The unit appears in the description text alone, not in the field name or type.
  w.Bind(CleTimeoutPlacement, o.TimeoutPlacement, d.TimeoutPlacement, "timeout placement d'un cours (en ms)", AMode);
  w.Bind("placementauto.timeout_resoluteur", o.TimeoutResoluteur, d.TimeoutResoluteur,
         "timeout résoluteur intégré (en ms)", AMode);
  w.Bind("placementauto.passes_resoluteur", o.PassesResoluteur, d.PassesResoluteur, "nb passes résoluteur intégré",
         AMode);
  w.Bind("placementauto.delai_max_reevaluation", o.DelaiMaxReevaluation, d.DelaiMaxReevaluation,
         "délai maximum avant réévaluation", AMode);
  w.AddSubTree("optimisation");
  // A set is bound by address, with its byte size and type information, instead of through the
  // plain Bind. The sizeof, the InfoType argument and the two fields must all refer to the same
  // set type; when the type of the field changes, change all of them together.
  w.BindSet("optimisation.parametres_amelioration", &o.ParametresAmelioration, &d.ParametresAmelioration,
            "paramètres expérimentaux pour l'amélioration", sizeof(TypeParamsAmeliorationOptim),
            InfoType<TypeParamsAmeliorationOptim>(), AMode);
  // Seconds here and for the next key, unlike the milliseconds of the placement time-outs. A value
  // of 30000 carried over from there would mean more than eight hours.
  w.Bind("optimisation.duree_max", o.DureeMaxOptimisation, d.DureeMaxOptimisation,
         "durée max optimisation (en secondes)", AMode);
  w.Bind("optimisation.periode_actualisation", o.PeriodeActualisation, d.PeriodeActualisation,
         "période actualisation graphe (en secondes)", AMode);
  w.AddSubTree("multicalcul");
  w.Bind(CleLimiteCalculsMulticalcul, o.LimiteCalculsMulticalcul, d.LimiteCalculsMulticalcul,
         "nombre max de calculs du multicalcul", AMode);
  w.AddSubTree("dev");
  w.Bind("dev.traces_moteur", o.TracesMoteur, d.TracesMoteur, "traces de mise au point du moteur", AMode);
  w.Bind("dev.traces_affichage", o.TracesAffichage, d.TracesAffichage, "traces de mise au point de l'affichage", AMode);
  w.Bind("dev.breakpoint", o.PointsDArret, d.PointsDArret, "activation des points d'arrêt", AMode);
  w.Bind("dev.desactiver_sauvegarde_forcee", o.DesactiverSauvegardeForcee, d.DesactiverSauvegardeForcee,
         "désactive sauvegarde forcée à l'ouverture de base", AMode);
  w.Bind("dev.FicheCoursSurListeAbsence", o.FicheCoursSurListeAbsence, d.FicheCoursSurListeAbsence,
         "Afficher la fiche cours sur la sélection dans la liste des absences", AMode);
  // Like the over-diagnostics, this goes through `m`, although its neighbours in the "dev" group
  // are fields of `o`.
  w.Bind(CleSansTestTop, m.SansTestTop, dm.SansTestTop,
         "(absence de) test du TOP des ressources pour l'evaluation des cours", AMode);
  w.AddSubTree("impression");
  w.Bind("impression.tracecadre", o.ImpressionTraceCadre, d.ImpressionTraceCadre, "debug impression", AMode);
  w.Bind("impression.infos_fiche", o.ImpressionInfosFiche, d.ImpressionInfosFiche,
         "afficher parametres ouverture fiche", AMode);
  // The last sub-tree declared at this point is "impression", so it is the prefix in the key, not
  // the position of the call, that names the group.
  w.Bind("dev.AvecChoixLogin", o.AvecChoixLogin, d.AvecChoixLogin, "Mode login choix possible", AMode);
  w.Bind("repartitionsalles.avec_messagebox_confirmation", o.RepartitionAvecConfirmation, d.RepartitionAvecConfirmation,
         "messages de confirmation pour debuggage fin", AMode);
  w.Bind("repartitionsalles.avec_arrangement_final_salles", o.RepartitionArrangementFinal,
         d.RepartitionArrangementFinal, "passe finale pour occuper les prioritaires libres", AMode);
  w.Bind("repartitionsalles.ventiler_salles", o.RepartitionVentilerSalles, d.RepartitionVentilerSalles,
         "utiliser les salles libres de préférence (sans doute obsolète)", AMode);
  w.Bind("repartitionsalles.attirer_salles_domaine_voisin", o.RepartitionAttirerSallesVoisines,
         d.RepartitionAttirerSallesVoisines, "algo réutilisant même salle entre cours fractionnés", AMode);
  // The text opposes two orders that can disagree: a lot of 2 hours over 10 weeks has the larger
  // product (20 against 12) than one of 3 hours over 4 weeks, but the smaller duration.
  w.Bind("repartitionsalles.priorite_lot_duree_globale", o.RepartitionPrioriteDureeGlobale,
         d.RepartitionPrioriteDureeGlobale, "traite les lots par durée * semaines au lieu de durée puis semaines",
         AMode);
  w.AddSubTree("GestionUtilisateurs");
  // The option is worded negatively and defaults to true, so it must be set to false to keep the
  // user management in single-user mode.
  w.Bind("GestionUtilisateurs.sans_en_monoposte", o.SansGestionUtilisateursEnMonoposte,
         d.SansGestionUtilisateursEnMonoposte, "enlève profils/mdp/login en monoposte", AMode);
  w.AddSubTree("CoursComplexes");
  w.Bind("CoursComplexes.SimulerGenererGroupesDesOuvertureFiche", o.SimulerGenererGroupesOuvertureFiche,
         d.SimulerGenererGroupesOuvertureFiche, "Rajouter des précisions de noms de groupes à l'ouverture de la fiche",
         AMode);
  // Bound through `c`, the complex-course options. By its text the limit itself is still accepted:
  // with N at 3, three new parts allow the reuse and four prevent it.
  w.Bind("CoursComplexes.LimiteNbPartiesCompletantPartition", c.LimiteNbPartiesCompletantPartition,
         dc.LimiteNbPartiesCompletantPartition,
         "Ne pas réutiliser une partition s'il faut y créer plus de N nouvelles parties", AMode);
}

}  // namespace nv
