// The meeting set and its seven rules.
#include "engine/placement/rencontres_contraintes.h"

#include <algorithm>
#include <unordered_set>

#include "engine/domain/parcours_articles.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using GD = TypeGenreDiagnostic;
constexpr int32_t Semaine = 1;

TypeDomaine DomaineRencontres() {
  TypeDomaine d;
  d.Inclure(Semaine);
  return d;
}

// The end of the session [S, S + L) on the grid.
uint32_t FinSession(const TypeSessionRencontre& ASession) {
  // The sum is made in 64 bits so that a start and a duration near the 32-bit limit cannot wrap
  // before the clip. The result is exclusive: a session at 1380 lasting 120 gives 1440, and its
  // last usable minute is 1439.
  return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{ASession.DebutSession} + ASession.Duree, MinutesParJour));
}

// The duration evaluated, kept on the grid.
uint32_t DureeEvaluee(const TContexteContraintes& AContexte) {
  return std::min(AContexte.CoursAEvaluer.Duree, MinutesParJour);
}

// The rules of a session's or a person's availability record: each unavailable minute of the session
// forbids the starts covering it.
void AppliquerIndisponibilites(TBaseXiZYV& ABase, const TJeuDeContraintesRencontres& AJeu, TypeGenreRencontre AGenre,
                               uint32_t ANumeroElement, TValeursPlaces& AValeursPlaces) {
  TXiDisponibiliteRencontre& disponibilites = *ABase.FDisponibiliteRencontre;
  // Number 0 means the element has no availability record in this session, and then nothing is
  // forbidden.
  const uint32_t numero = disponibilites.NumeroArticleParSessionEtElement(AJeu.NumeroSession(), AGenre, ANumeroElement);
  const TypeDisponibiliteRencontre* article = numero ? disponibilites.Contenu(numero) : nullptr;
  if (!article) return;
  // Cause and kind are chosen from the kind stored in the record, not from AGenre, which only
  // serves to find it. A kind outside the three cases leaves the cause at DiagAucun.
  D cause = D::DiagAucun;
  GD genre = GD::DiagnoPourCours;
  switch (article->GenreElement) {
    case TypeGenreRencontre::GR_Professeur:
    case TypeGenreRencontre::GR_Responsable:
      cause = D::DiagIndisponibiliteDureRessource;
      genre = GD::DiagnoPourRessource;
      break;
    case TypeGenreRencontre::GR_Session: cause = D::DiagIndisponibiliteCours; break;
    default: break;
  }
  if (cause == D::DiagAucun) return;  // a forbid without a cause does nothing
  const TypeSessionRencontre& session = AJeu.Session();
  const uint32_t d = DureeEvaluee(AJeu.ContexteRencontres());
  const uint32_t fin = FinSession(session);
  // Only minutes inside the session are looked at, so a minute marked unavailable outside it has
  // no effect. With a duration of 20, an unavailable minute 600 rules out the starts 581 to 600.
  for (uint32_t p = session.DebutSession; p < fin; ++p)
    if (MinuteIndisponible(article->Indisponibilites, p))
      AValeursPlaces.InterdireSurPlace(Semaine, p, d, nullptr, cause, genre);
}

}  // namespace

// The figures must stay consistent with each other: 24 sequences of 60 places make the 1440 places
// of the day, a week is that one day, and each Moins1 field is its count less one. Changing one
// means changing its partners.
TypeInfoGrilleCalcul InfoGrilleRencontres() {
  TypeInfoGrilleCalcul info;
  info.JoursParSemaine = 1;
  info.JoursParSemaineMoins1 = 0;
  info.SequencesParJour = 24;
  info.PlacesParSequence = 60;
  info.PlacesParJour = MinutesParJour;
  info.PlacesParJourMoins1 = MinutesParJour - 1;
  info.PlacesParSemaine = MinutesParJour;
  info.PlacesParSemaineMoins1 = MinutesParJour - 1;
  info.BitsetsParSemaine = MotsIndisponibiliteRencontre;
  info.BitsetsParSemaineMoins1 = MotsIndisponibiliteRencontre - 1;
  return info;
}

// --- the set ----------------------------------------------------------------------------------------

TJeuDeContraintesRencontres::TJeuDeContraintesRencontres(TBaseXiZYV* ABase, TContexteContraintes* AContexte)
    : TJeuDeContraintes(ABase, AContexte, TypeDiagnostics()) {
  // AppliquerPersonne releases the list before filling it, even the first time, so the list needs
  // a releasable state from construction on.
  InitTableauIndices(FListeCousins);
}

TJeuDeContraintesRencontres::~TJeuDeContraintesRencontres() { LibererTableauIndices(FListeCousins); }

// Filters the person's meetings of the session down to the cousins, makes the person the context's
// resource, then runs the resource stages. It runs once per person, and the effects of successive
// persons add up in the same AValeursPlaces.
void TJeuDeContraintesRencontres::AppliquerPersonne(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    const TCardinalDynArray& ARencontres,
                                                    TValeursPlaces& AValeursPlaces) {
  TXiRencontre& rencontres = *BaseXiZYV()->FRencontre;
  TContexteContraintes& contexte = ContexteRencontres();
  const uint32_t evaluee = contexte.CoursAEvaluer.Numero;
  std::vector<uint32_t> cousins;
  cousins.reserve(ARencontres.size());
  for (uint32_t numero : ARencontres) {
    // Without this, a meeting that is already placed would be blocked by its own current place.
    if (numero == evaluee) continue;
    const TypeRencontre* r = rencontres.Contenu(numero);
    // Numbers without a record are dropped along with the meetings that are neither imposed nor
    // placed.
    if (r && (r->Etat == TypeEtatCours::Impose || r->Etat == TypeEtatCours::Pose)) cousins.push_back(numero);
  }
  // The list still belongs to the previous person; it is released before the member is
  // overwritten, as no other pointer to it is kept here.
  LibererTableauIndices(FListeCousins);
  FListeCousins = CreerTableauIndicesDepuisValeurs(cousins);
  // Must come before the stages run: the rules read the person's kind and number from the context
  // to pick the availability record, the gap and the grouping weights.
  contexte.RessourceAEvaluer = {AGenre, ANumero};
  AppliquerNiveauxRessource(AValeursPlaces, DomaineRencontres(), FListeCousins);
}

// Fills the set's session and priority and the context from the current meeting, then initialises
// the values on that context. It has to run before any stage, because the rules take the duration,
// the options and the session from what it stores.
TypeRencontre TJeuDeContraintesRencontres::PreparerEvaluation(TypeModeEvaluationRencontre AModeEvaluation,
                                                              TDiagnostics* ADiagnostics,
                                                              const TypeDiagnostics& ADiagnosticsInactifs,
                                                              TValeursPlaces& AValeursPlaces) {
  TBaseXiZYV& base = *BaseXiZYV();
  TXiRencontre& rencontres = *base.FRencontre;
  const uint32_t numero = rencontres.NumArticleCourant();
  // A copy, not a reference: the stage 3 rules later move the table's current article, while the
  // caller still needs this meeting's teacher.
  const TypeRencontre m = rencontres.ArticleCourant();
  FNumeroSession = m.NumeroSessionRencontre;
  const TypeSessionRencontre* session = base.FSessionRencontre->Contenu(FNumeroSession);
  // A session number without a record gives a default session, so the rules can read Session()
  // without testing for null.
  FSession = session ? *session : TypeSessionRencontre{};
  // The priority is only asked for when the number has a record; otherwise PR1 stands in.
  // Deplacable compares the cousins with this value.
  FPrioriteEvaluee = rencontres.Contenu(numero) ? rencontres.Priorite(numero) : TypePrioriteRencontre::PR1;

  TContexteContraintes& contexte = ContexteRencontres();
  // The options are rebuilt from empty on each evaluation, so that a failure-solution run does not
  // leave its option set for the next best-place run.
  contexte.OptionsEvaluation = TypeOptionsEvaluation();
  if (ADiagnostics) contexte.OptionsEvaluation.Inclure(TypeOptionEvaluation::oeAvecDiagnostic);
  if (AModeEvaluation == TypeModeEvaluationRencontre::meEvaluerRencontreSolutionEchec)
    contexte.OptionsEvaluation.Inclure(TypeOptionEvaluation::oeAvecSolutionEchec);
  contexte.OptionsEvaluation.Inclure(TypeOptionEvaluation::oeAvecMeilleurePlace);
  contexte.CoursAEvaluer = {numero, std::min(m.Duree, MinutesParJour), m.NonUrgence, MinutesParJour};
  // Stages 0 and 1 concern the meeting itself, so no person is named yet; AppliquerPersonne
  // replaces this for the later stages.
  contexte.RessourceAEvaluer = {GenreRessourceRencontre, 0};
  contexte.SetDiagnosticsInactifs(ADiagnosticsInactifs);
  AValeursPlaces.Initialiser(&contexte, ADiagnostics, DomaineRencontres(), false);
  return m;
}

// Prepares the evaluation, runs the stages that concern the meeting alone, then those of each
// person taking part, and validates once everything has been written.
void TJeuDeContraintesRencontres::AppliquerContraintesRencontreCourante(TypeModeEvaluationRencontre AModeEvaluation,
                                                                        TDiagnostics* ADiagnostics,
                                                                        const TypeDiagnostics& ADiagnosticsInactifs,
                                                                        TValeursPlaces& AValeursPlaces) {
  TBaseXiZYV& base = *BaseXiZYV();
  TXiRencontre& rencontres = *base.FRencontre;
  // Puts the meeting table back on its current article on every way out, exceptions included.
  TSauvegardeCourants courants{&rencontres};
  const uint32_t numero = rencontres.NumArticleCourant();
  const TypeRencontre m = PreparerEvaluation(AModeEvaluation, ADiagnostics, ADiagnosticsInactifs, AValeursPlaces);
  const TypeDomaine domaine = DomaineRencontres();
  // These two stages must run before the first AppliquerPersonne, while the context's resource is
  // still the meeting itself.
  AppliquerNiveau(0, AValeursPlaces, domaine);
  AppliquerNiveau(1, AValeursPlaces, domaine);

  // The teacher, then each responsable in the order of the relations.
  if (m.NumeroProfesseur != 0)
    AppliquerPersonne(
        GenreRessourceProfesseurRencontre, m.NumeroProfesseur,
        rencontres.NumerosArticlesDeProfesseurNumeroPourLaSessionNumero(m.NumeroProfesseur, FNumeroSession),
        AValeursPlaces);
  // The relations are read by number, so this table's current article is not moved and needs no
  // guard.
  TXiRelationRencontreResponsable& liens = *base.FRelationRencontreResponsable;
  for (uint32_t lien : liens.NumerosArticlesDeRencontreNumero(numero)) {
    const TypeRelationRencontreResponsable* r = liens.Contenu(lien);
    if (!r) continue;
    AppliquerPersonne(GenreRessourceResponsableRencontre, r->NumeroResponsable,
                      liens.NumerosRencontresDeResponsableEtSessionRencontre(r->NumeroResponsable, FNumeroSession),
                      AValeursPlaces);
  }
  // The destructor and the next evaluation release the same list again, so a release must leave it
  // in a state that can be released once more.
  LibererTableauIndices(FListeCousins);
  // Comes last, since validation has to see the forbids and costs of the teacher and of all the
  // responsables.
  AValeursPlaces.ValiderSurContexte();
}

// --- the rules over the cousins -----------------------------------------------------------------------

void TContrainteIndirecteRencontre::AppliquerSurCousins(const TypeTableauIndices& ACousins,
                                                        TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TXiRencontre& rencontres = *BaseXiZYV()->FRencontre;
  {
    // The inner block ends this guard before Finaliser runs, so Finaliser finds the evaluated
    // meeting current again, not the last cousin. Initialiser and Finaliser run even when the list
    // is empty.
    TSauvegardeCourants courant{&rencontres};
    Initialiser(AValeursPlaces, ADomaine);
    // A cousin the table cannot move to is skipped, since Appliquer would otherwise read whichever
    // meeting was current before.
    for (uint32_t i = 0; i < ACousins.NombreElements; ++i)
      if (rencontres.AccederParNumero(ACousins.Table[i])) Appliquer(AValeursPlaces, ADomaine);
  }
  TSauvegardeCourants courant{&rencontres};
  Finaliser(AValeursPlaces, ADomaine);
}

// --- stage 1 ------------------------------------------------------------------------------------------

void TContrainteHorsGrille::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
  const auto& jeu = static_cast<const TJeuDeContraintesRencontres&>(*Jeu());
  const uint32_t d = DureeEvaluee(*Contexte());
  const uint32_t fin = FinSession(jeu.Session());
  // A one-minute meeting fits at every start of the session, so there is nothing to forbid. The
  // test on fin also keeps fin - 1 from wrapping below zero.
  if (d < 2 || fin == 0) return;
  // First start whose meeting would end after the session. With an end at 600 and a duration of
  // 20, the start 580 still ends exactly at 600, so the range is 581 to 599. A meeting longer than
  // the whole range up to fin forbids from 0.
  const uint32_t debut = fin + 1 > d ? fin + 1 - d : 0;
  AValeursPlaces.Interdire(Semaine, debut, fin - 1, 0, nullptr, nullptr, D::DiagHorsGrille, GD::DiagnoPourCours, false);
}

void TContrainteChevauchementHeures::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
  const auto& jeu = static_cast<const TJeuDeContraintesRencontres&>(*Jeu());
  const uint32_t d = DureeEvaluee(*Contexte());
  // A one-minute meeting cannot lie on both sides of an hour.
  if (d < 2) return;
  const TypeSessionRencontre& session = jeu.Session();
  const uint64_t finSession = uint64_t{session.DebutSession} + session.Duree;
  // Visits each full hour b strictly after the session's start, up to its end included, and
  // forbids the starts before b whose meeting ends after it. A session starting at 1000 has 1020
  // as its first b; a duration of 20 forbids 1001 to 1019, while 1000 ends exactly on the hour and
  // stays open. A duration above 60 forbids every start in the 60 minutes before b.
  for (uint64_t b = (session.DebutSession / 60 + 1) * uint64_t{60}; b <= finSession && b <= MinutesParJour; b += 60)
    for (uint64_t p = b + 1 > d ? b + 1 - d : 0; p < b; ++p)
      AValeursPlaces.InterdirePlace(Semaine, static_cast<uint32_t>(p), D::DiagHorsGrille, GD::DiagnoPourCours, false);
}

void TContrainteIndisponibilitesSessionRencontre::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
  const auto& jeu = static_cast<const TJeuDeContraintesRencontres&>(*Jeu());
  // The session is an element of its own availability table, so its number serves both as session
  // and as element.
  AppliquerIndisponibilites(*BaseXiZYV(), jeu, TypeGenreRencontre::GR_Session, jeu.NumeroSession(), AValeursPlaces);
}

// --- stage 2 ------------------------------------------------------------------------------------------

void TContrainteIndisponibilitesRessourceRencontre::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
  const auto& jeu = static_cast<const TJeuDeContraintesRencontres&>(*Jeu());
  const TypeRessourceContexte& ressource = Contexte()->RessourceAEvaluer;
  // Any kind other than responsable is read as the teacher; this holds because AppliquerPersonne
  // sets only those two kinds before stage 2.
  const TypeGenreRencontre genre = ressource.Genre == GenreRessourceResponsableRencontre
                                       ? TypeGenreRencontre::GR_Responsable
                                       : TypeGenreRencontre::GR_Professeur;
  AppliquerIndisponibilites(*BaseXiZYV(), jeu, genre, ressource.Numero, AValeursPlaces);
}

// --- stage 3 ------------------------------------------------------------------------------------------

TContrainteSuccessionRencontre::TContrainteSuccessionRencontre(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics)
    : TContrainteIndirecteRencontre(ABase, ADiagnostics, nullptr), FGenants(MinutesParJour) {}

// The gap depends on the kind of person, so one session can ask for different gaps for teachers
// and responsables. Other kinds get 0, which makes the rule not applicable.
uint32_t TContrainteSuccessionRencontre::Ecart() const {
  const auto& jeu = static_cast<const TJeuDeContraintesRencontres&>(*Jeu());
  switch (Contexte()->RessourceAEvaluer.Genre) {
    case GenreRessourceProfesseurRencontre: return jeu.Session().DureeInterRencontresProfesseurs;
    case GenreRessourceResponsableRencontre: return jeu.Session().DureeInterRencontresResponsables;
    default: return 0;
  }
}

bool TContrainteSuccessionRencontre::Applicable(const TypeDomaine& ADomaine) {
  // A zero gap must not reach Appliquer: both of its ranges would then end one place before they
  // begin.
  return TContrainteIndirecteRencontre::Applicable(ADomaine) && Ecart() != 0;
}

// Writes the gap on both sides of one cousin. For a cousin at 600 lasting 15, an evaluated
// duration of 10 and a gap of 5, the minutes kept free are 595 to 599 before it, and the starts
// refused after it are 615 to 619.
void TContrainteSuccessionRencontre::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
  const TypeRencontre& c = BaseXiZYV()->FRencontre->ArticleCourant();
  const TypeSessionRencontre& session = JeuRencontres().Session();
  const uint64_t s = session.DebutSession, fin = FinSession(session);
  const uint64_t d = DureeEvaluee(*Contexte()), g = Ecart(), q = c.Place, e = c.Duree;
  // A place beyond the day means the cousin has no usable place on the grid.
  if (q >= MinutesParJour) return;
  // The array is a member reused for every cousin, so the previous cousin's overlapping starts
  // must be cleared first.
  FGenants.Vider();
  const uint64_t finC = std::min<uint64_t>(q + e, MinutesParJour);
  // Collects the starts that overlap the cousin: 591 to 614 in the example above, since 590 ends
  // exactly at 600. They go to the forbid before the cousin, where the meeting's duration could
  // otherwise reach into them.
  for (uint64_t p = std::max(s, q + 1 > d ? q + 1 - d : 0); p < finC; ++p)
    FGenants.Ajouter(Semaine, static_cast<uint32_t>(p));
  if (s < q) {
    // Clipped to the session's start; the test on g avoids an unsigned wrap when the cousin lies
    // closer to midnight than the gap.
    const uint64_t debut = std::max(s, q > g ? q - g : 0);
    AValeursPlaces.Interdire(Semaine, static_cast<uint32_t>(debut), static_cast<uint32_t>(q - 1),
                             static_cast<uint32_t>(d), nullptr, &FGenants, D::DiagIndisponibiliteSoupleCours,
                             GD::DiagnoPourRessource, true);
  }
  // When the cousin ends at or after the session's end no start remains behind it, and the clip to
  // fin - 1 would give a reversed range.
  if (q + e < fin) {
    const uint64_t derniere = std::min(q + e + g - 1, fin - 1);
    AValeursPlaces.Interdire(Semaine, static_cast<uint32_t>(q + e), static_cast<uint32_t>(derniere), 0, nullptr,
                             nullptr, D::DiagIndisponibiliteSoupleCours, GD::DiagnoPourRessource, true);
  }
}

// Decides between a cost and a forbid in Appliquer. The cousin must be placed but not imposed,
// must pass the urgency, duration and priority tests, and must not close a loop of displacements.
bool TContrainteNonSimultaneiteRessourceRencontre::Deplacable(const TypeRencontre& ACousin,
                                                              uint32_t ANumeroCousin) const {
  if (ACousin.Etat != TypeEtatCours::Pose) return false;
  const TypeCoursAEvaluer& evaluee = Contexte()->CoursAEvaluer;
  // Both halves must hold to refuse: with equal NonUrgence, a meeting of 10 minutes cannot take
  // off one of 15, but one of 15 can. A lower NonUrgence on the evaluated meeting lifts the
  // duration condition.
  if (evaluee.NonUrgence >= ACousin.NonUrgence && evaluee.Duree < ACousin.Duree) return false;
  TXiRencontre& rencontres = *BaseXiZYV()->FRencontre;
  // A cousin whose priority compares below that of the evaluated meeting stays put; an equal
  // priority passes.
  if (rencontres.Priorite(ANumeroCousin) < JeuRencontres().PrioriteEvaluee()) return false;
  // The chain of displacements from the cousin must end on a meeting nobody displaced, without meeting the
  // evaluated one or coming back on itself.
  TAssociationCardinalCardinal& deposePar = JeuRencontres().DeposePar();
  // Seeded with the cousin so that a return to it is caught too. If 7 leads to 4, 4 to 9 and 9 to
  // 0, the cousin may move; if 9 leads back to 7, it may not. Without the set such a loop would
  // never end.
  std::unordered_set<uint32_t> vues{ANumeroCousin};
  for (uint32_t x = ANumeroCousin;;) {
    const uint32_t y = deposePar.GetValeur(x);
    if (y == 0) return true;
    if (y == evaluee.Numero || !vues.insert(y).second) return false;
    x = y;
  }
}

void TContrainteNonSimultaneiteRessourceRencontre::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
  TXiRencontre& rencontres = *BaseXiZYV()->FRencontre;
  const uint32_t numero = rencontres.NumArticleCourant();
  const TypeRencontre& c = rencontres.ArticleCourant();
  // A zero duration occupies no minute, and the inclusive end computed below would fall before the
  // place, or wrap at place 0.
  if (c.Place >= MinutesParJour || c.Duree == 0) return;
  // The cause separates an imposed cousin from a placed one, so the diagnostic shows which kind
  // holds the minutes.
  const D cause = c.Etat == TypeEtatCours::Impose ? D::DiagOccupeVerrouilleDure
                  : c.Etat == TypeEtatCours::Pose ? D::DiagOccupe
                                                  : D::DiagAucun;
  const uint32_t d = DureeEvaluee(*Contexte());
  // Last occupied minute, inclusive: a cousin at 1430 lasting 20 is clipped to 1439.
  const uint32_t fin = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{c.Place} + c.Duree, MinutesParJour)) - 1;
  const uint32_t genants[] = {numero};
  // Only a failure-solution run may trade the conflict for a cost, weighted by the cousin's
  // NonUrgence. In every other case the minutes are forbidden and the cousin is named as the one
  // in the way.
  if (Contexte()->OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecSolutionEchec) && Deplacable(c, numero))
    AValeursPlaces.Incrementer(Semaine, c.Place, fin, d, nullptr, c.NonUrgence, nullptr, cause,
                               GD::DiagnoPourRessource);
  else
    AValeursPlaces.Interdire(Semaine, c.Place, fin, d, nullptr, nullptr, cause, GD::DiagnoPourRessource, true, genants);
}

// Resets the state for a new person. The first place starts at its maximum and the release at 0,
// so any cousin's values replace them through min and max, and a release still at 0 tells
// Finaliser there is nothing to group around.
void TContrainteQualiteRessourceRencontre::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteIndirecteRencontre::Initialiser(AValeursPlaces, ADomaine);
  FPlaceDebutPresence = MinutesParJour;
  FPlaceLiberation = 0;
  FDistance.fill({DistanceInconnue, DistanceInconnue});
}

// Writes no value itself: it keeps the distances up to date cousin by cousin, in whatever order
// they come, for Finaliser to turn into costs.
void TContrainteQualiteRessourceRencontre::Appliquer(TValeursPlaces&, const TypeDomaine&) {
  const TypeRencontre& c = BaseXiZYV()->FRencontre->ArticleCourant();
  const TypeSessionRencontre& session = JeuRencontres().Session();
  const int64_t s = session.DebutSession, fin = FinSession(session);
  const int64_t d = DureeEvaluee(*Contexte()), q = c.Place, e = c.Duree;
  if (q >= MinutesParJour) return;
  const int64_t finC = std::min<int64_t>(q + e, MinutesParJour);
  // A pair of zeros marks a start overlapping a cousin. The walks below stop on these marks, so
  // they must be set first.
  for (int64_t p = std::max<int64_t>(0, q - d + 1); p < finC; ++p) FDistance[p] = {0, 0};
  FPlaceDebutPresence = std::min(FPlaceDebutPresence, static_cast<uint32_t>(q));
  FPlaceLiberation = std::max(FPlaceLiberation, static_cast<uint32_t>(finC));
  // Walks back from the start that ends flush against this cousin, numbering the distance after as
  // 1, 2, 3 until an overlapping start or the session's start. The second loop derives the
  // distance before from the length n: in a run of four starts the distances after are 4, 3, 2, 1
  // from left to right, and the distances before 1, 2, 3, 4.
  if (q >= d) {
    uint32_t n = 0;
    int64_t p = q - d;
    for (; p >= s && FDistance[p].second != 0; --p) FDistance[p].second = ++n;
    for (int64_t r = q - d; r > p; --r) FDistance[r].first = n + 1 - FDistance[r].second;
  }
  // The mirror walk, forward from the cousin's end. A cousin falling inside a run already numbered
  // renumbers both halves, which is why the order of the cousins does not matter.
  if (q <= static_cast<int64_t>(MinutesParJour) - d) {
    uint32_t n = 0;
    int64_t p = finC;
    for (; p < fin && FDistance[p].first != 0; ++p) FDistance[p].first = ++n;
    for (int64_t r = finC; r < p; ++r) FDistance[r].second = n + 1 - FDistance[r].first;
  }
}

// Turns the gathered bounds and distances into costs once all cousins are known. Starts outside
// the span of the person's meetings use the weight f, starts in the gaps between them use h.
void TContrainteQualiteRessourceRencontre::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteIndirecteRencontre::Finaliser(AValeursPlaces, ADomaine);
  // No cousin had a usable place, so no start is preferred over another.
  if (FPlaceLiberation == 0) return;
  const TypeGenreRessource genre = Contexte()->RessourceAEvaluer.Genre;
  const TParametresCalculateur* parametres = BaseXiZYV()->FParametresCalculateur;
  const TypeRegroupementRencontre regroupement =
      parametres ? parametres->RegroupementRencontres() : TypeRegroupementRencontre();
  // Both weights are negative, so the value of a start falls as its distance grows; the grouping
  // option makes f six or seven times stronger. Any other kind keeps zeros and adds nothing.
  int64_t f = 0, h = 0;
  if (genre == GenreRessourceProfesseurRencontre) {
    f = regroupement.Contient(TypeElementRegroupementRencontre::rrProfs) ? -30 : -5;
    h = -1;
  } else if (genre == GenreRessourceResponsableRencontre) {
    f = regroupement.Contient(TypeElementRegroupementRencontre::rrResponsables) ? -35 : -5;
    h = -1;
  }
  const TypeSessionRencontre& session = JeuRencontres().Session();
  const int64_t s = session.DebutSession, fin = FinSession(session), d = DureeEvaluee(*Contexte());
  const int64_t debut = FPlaceDebutPresence, liberation = FPlaceLiberation;
  // The products are made in 64 bits and clamped before narrowing, because an unknown distance is
  // close to the top of the 32-bit range.
  auto ajouter = [&](int64_t p, int64_t valeur) {
    valeur = std::clamp<int64_t>(valeur, -MaxInt, MaxInt);
    AValeursPlaces.IncrementerPlace(Semaine, static_cast<uint32_t>(p), static_cast<int32_t>(valeur), D::DiagAucun,
                                    GD::DiagnoPourRessource);
  };
  // The two sides are symmetric. With a duration of 10, a span from 600 to 615 and f at -5, the
  // flush starts 590 and 615 both get -50, and moving ten minutes further away on either side
  // gives -100.
  if (f != 0) {
    for (int64_t p = s; p <= debut - d; ++p) ajouter(p, f * (debut - p));
    for (int64_t p = liberation; p < fin; ++p) ajouter(p, f * (d + p - liberation));
  }
  // Inside the span, overlapping starts are skipped. A gap with a single possible start has
  // distances 1 and 1 and costs 0; in a gap of four, the outer starts get -3 and the inner ones
  // -4, so a start against a neighbour beats one in the middle.
  if (h != 0)
    for (int64_t p = debut + 1; p <= liberation - 2 && p < MinutesParJour; ++p) {
      const int64_t a = FDistance[p].first, b = FDistance[p].second;
      if (a != 0) ajouter(p, h * (2 * std::min(a, b) + std::max(a, b) - 3));
    }
}

// --- building -----------------------------------------------------------------------------------------

TJeuDeContraintesRencontres* ConstruireJeuDeContraintesRencontres(TBaseXiZYV& ABase) {
  // The set takes ownership of the context created here; the caller receives the set itself as a
  // plain pointer.
  auto* jeu = new TJeuDeContraintesRencontres(&ABase, new TContexteContraintes(InfoGrilleRencontres()));
  TBaseXiZYV* b = &ABase;
  // The stage numbers must match the calls in AppliquerContraintesRencontreCourante: stage 1 runs
  // once per meeting, the later ones once per person. The first two rules share DiagHorsGrille, so
  // that diagnostic alone does not tell the session's end from a full hour.
  jeu->AjouterContraintes(1,
                          {new TContrainteHorsGrille(b, {D::DiagHorsGrille}, nullptr),
                           new TContrainteChevauchementHeures(b, {D::DiagHorsGrille}, nullptr),
                           new TContrainteIndisponibilitesSessionRencontre(b, {D::DiagIndisponibiliteCours}, nullptr)});
  jeu->AjouterContraintes(
      2, {new TContrainteIndisponibilitesRessourceRencontre(b, {D::DiagIndisponibiliteDureRessource}, nullptr)});
  // The grouping rule declares no diagnostic because it only adds costs.
  jeu->AjouterContraintes(
      3, {new TContrainteNonSimultaneiteRessourceRencontre(b, {D::DiagOccupe, D::DiagOccupeVerrouilleDure}, nullptr),
          new TContrainteSuccessionRencontre(b, {D::DiagIndisponibiliteSoupleCours}),
          new TContrainteQualiteRessourceRencontre(b, TypeDiagnostics(), nullptr)});
  return jeu;
}

}  // namespace nv
