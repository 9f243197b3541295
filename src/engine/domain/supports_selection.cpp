// The small routines of the selection form and the list displays: MEF states, common calendar of rubrics,
// overlap of a placed course, a resource of the current course replaced and the groups of a component
// taken off it, pole and link look-ups.
#include "engine/domain/supports_selection.h"

#include "engine/domain/acces_articles.h"
#include "engine/domain/conseils.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/matieres_fiche_cours.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/proxies_services.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/types_cours.h"

namespace nv {

// Moves an element to its next state and answers it. Genre 2 goes 0, 1, 2, 0; the other genres go
// 0, 1, 0. Any state above 1 returns to 0, whatever the genre.
uint8_t ChangerEtatSelectionMEF(TypeElementSelectionMEF& AElement) {
  switch (AElement.Etat) {
    case 0: AElement.Etat = 1; break;
    case 1: AElement.Etat = AElement.Genre == 2 ? 2 : 0; break;
    default: AElement.Etat = 0; break;
  }
  return AElement.Etat;
}

// Puts the same state on the whole list without looking at `Genre`; state 2 belongs to the cycle
// of genre 2 alone, so the caller chooses a state that suits the elements.
void FixerEtatSelectionMEF(std::vector<TypeElementSelectionMEF>& AElements, uint8_t AEtat) {
  for (TypeElementSelectionMEF& e : AElements) e.Etat = AEtat;
}

// Answers the calendar rank shared by the rubrics, 0 when none gives one, or 3 when they differ:
// ranks 1 and 1 give 1, ranks 1 and 2 give 3, and a later 1 or 2 leaves it at 3.
uint32_t CalendrierCommunDesRubriques(TBaseXiZYV& ABase, const std::vector<TRubrique*>& ARubriques) {
  uint32_t commun = 0;
  for (const TRubrique* r : ARubriques) {
    // Nil entries, rubrics without a resource and kinds other than group, class and part have no
    // say in the result.
    if (!r || r->NumeroRessource == 0) continue;
    if (r->GenreRubrique != TypeGenreRubrique::RubGroupe && r->GenreRubrique != TypeGenreRubrique::RubClasse &&
        r->GenreRubrique != TypeGenreRubrique::RubPartie)
      continue;
    const uint32_t calendrier = ABase.FRequetesRessource
                                    ? ABase.FRequetesRessource->NumeroCalendrier(
                                          GenreRessourceDeGenreRubrique(r->GenreRubrique), r->NumeroRessource)
                                    : 0;
    // A base without the calendar table gives rank 0, just as a missing query object gives
    // calendar 0 above.
    const uint32_t rang = ABase.FCalendrier ? ABase.FCalendrier->RangDuCalendrierOuZero(calendrier) : 0;
    if (commun == 0)
      commun = rang;
    else if (rang != commun)
      commun = 3;
  }
  return commun;
}

bool CoursPoseChevauche(TBaseXiZYV& ABase, uint32_t ACours, uint32_t APlace, uint32_t ADuree) {
  const auto* article = Article(ABase.FCours, ACours);
  // A course that does not exist or is not placed occupies nothing, so its `Place` is not
  // compared.
  if (!article || !EstPlace(article->FContenu.Etat)) return false;
  const TypeCours& c = article->FContenu;
  // Both intervals exclude their end. A course at place 10 with duration 2 holds 10 and 11: a
  // request at 12 does not overlap it, one at 11 does.
  return c.Place < APlace + ADuree && APlace < c.Place + c.Duree;
}

// Asks the course service to replace one resource of the current course on the given weeks.
// Nothing is answered: a missing service or one that raises leaves the caller to read the result
// in the base.
void ModifierRessourceDuCoursCourant(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ARemplacee,
                                     uint32_t ARemplacante, const TypeDomaine& ADomaine, bool AGererComposantes,
                                     bool AAussiDomaineCloture) {
  if (!ABase.FCours) return;
  TypeOptionsModifRessource options;
  // The option is a negative one, so it is set when the caller does not want the components
  // handled.
  if (!AGererComposantes) options.Inclure(TypeOptionModifRessource::cSansGererComposantes);
  if (AAussiDomaineCloture) options.Inclure(TypeOptionModifRessource::cAussiDomaineCloture);
  try {
    if (IPtr<IServiceCours> service = ABase.GetService<IServiceCours>())
      service->ModifierRessource(ABase.FCours->NumArticleCourant(), AGenre, ARemplacee, ARemplacante, ADomaine,
                                 options);
  } catch (const std::exception&) {
    // The course keeps its resource: the caller's list shows what the base holds.
  }
}

void RetirerGroupesDeLaComposante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                  const TypeDomaine& ADomaine) {
  using G = TypeGenreRessource;
  // Only a class or a class part is treated as a component here; any other kind, or number 0,
  // changes nothing.
  if (ANumero == 0 || (AGenre != G::Classe && AGenre != G::PartieDivision)) return;
  if (!ABase.FCours || !ABase.FRelationGroupeComposante) return;
  TXiCours& cours = *ABase.FCours;
  // Works on whichever course is current, which lets the same steps serve the course itself and
  // then each of its children.
  auto retirer = [&] {
    // The numbers are gathered before any removal, because removing a group changes the very
    // resources being walked.
    std::vector<uint32_t> groupes;
    ParcoursRessourcesDuGenreDuCoursCourantSurDomaine(ABase, G::Groupe, ADomaine, {},
                                                      [&](TypeRessourceParcourue& ARessource) {
                                                        groupes.push_back(ARessource.Numero);
                                                        return false;
                                                      });
    // Only the groups that contain the component are taken off, the replacement 0 standing for no
    // resource. Components are left unhandled and the closed weeks are included.
    for (const uint32_t groupe : groupes)
      if (ABase.FRelationGroupeComposante->LeGroupeNumeroALaComposanteDuGenreNumero(groupe, AGenre, ANumero))
        ModifierRessourceDuCoursCourant(ABase, G::Groupe, groupe, 0, ADomaine, false, true);
  };
  retirer();
  const auto* article = cours.GetArticle(cours.NumArticleCourant());
  // Only a parent course has children to treat; for the others the work is done.
  if (!article || article->FContenu.Parente != TypeParenteCours::CoursPere) return;
  // The children are listed first and treated afterwards, so that `retirer` does not run its own
  // walk and changes inside this one.
  std::vector<uint32_t> fils;
  ParcoursFilsDuCoursCourant(ABase, [&] {
    fils.push_back(cours.NumArticleCourant());
    return false;
  });
  const uint32_t pere = cours.NumArticleCourant();
  for (const uint32_t f : fils)
    if (cours.AccederParNumero(f)) retirer();
  // Puts the courses table back on the parent, where the caller had it.
  cours.AccederParNumero(pere);
}

// Tells whether the current resource of the kind is taken during the current class council.
// AStatuts is a mask of course statuses: the council bit looks for other councils of the same
// session, the teaching bits for lessons. The caller must have set the council table and the
// resource's table on their articles.
bool RessourceOccupeePendantConseil(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint8_t AStatuts) {
  using S = TypeStatutCours;
  if (!ABase.FConseilDeClasse || !ABase.FCours || !ABase.FSessionConseil) return false;
  // A copy, so that the council's course and session numbers stay at hand whatever the walks do to
  // the table.
  const TypeConseilDeClasse conseil = ABase.FConseilDeClasse->ArticleCourant();
  ABase.FCours->SauverCourant();
  ABase.FSessionConseil->SauverCourant();
  // Restores both positions on each way out, including the early returns and an exception from a
  // walk, in the reverse order of the saves.
  struct TRestaurer {
    TBaseXiZYV& B;
    ~TRestaurer() {
      B.FSessionConseil->RestaurerCourant();
      B.FCours->RestaurerCourant();
    }
  } restaurer{ABase};
  // A council whose course is missing or not placed has no time slot to compare, so nothing can
  // clash with it.
  if (!ABase.FCours->AccederParNumero(conseil.NumeroCours) || !EstPlace(ABase.FCours->ArticleCourant().Etat))
    return false;
  // Read now, since the walks below move the courses table off the council's course.
  const uint32_t place = ABase.FCours->ArticleCourant().Place, duree = ABase.FCours->ArticleCourant().Duree;
  ABase.FSessionConseil->AccederParNumero(conseil.NumeroSession);
  const TypeDomaine domaine = DomaineTravailCourant(&ABase);
  if (AStatuts & MasqueStatut(S::ConseilDeClasse)) {
    const bool occupee =
        ParcoursCoursDeRessourceCouranteSurDomaine(ABase, AGenre, S::ConseilDeClasse, domaine, {}, [&] {
          const uint32_t cours = ABase.FCours->NumArticleCourant();
          // The council's own course would overlap itself and always answer true.
          if (cours == conseil.NumeroCours) return false;
          const uint32_t autre = ABase.FConseilDeClasse->NumeroArticleDeCoursNumero(cours);
          const auto* article = autre ? Article(ABase.FConseilDeClasse, autre) : nullptr;
          // The council found is checked against the course it was looked up for, then must belong
          // to the same session: places are compared only within one session.
          return article && article->FContenu.NumeroCours == cours &&
                 article->FContenu.NumeroSession == conseil.NumeroSession &&
                 CoursPoseChevauche(ABase, cours, place, duree);
        });
    if (occupee) return true;
  }
  // Keeps only the four teaching statuses, so a council bit or another one does not start the
  // second walk.
  const uint8_t enseignement =
      AStatuts & (MasqueStatut(S::EnseignementNormal) | MasqueStatut(S::EnseignementRemplacement) |
                  MasqueStatut(S::EnseignementAnnule) | MasqueStatut(S::EnseignementPermanence));
  if (!enseignement) return false;
  return ParcoursCoursDesStatutsDeRessourceCouranteSurDomaine(ABase, AGenre, enseignement, domaine, {}, [&] {
    // Parent courses are passed over, without ending the walk.
    if (ABase.FCours->ArticleCourant().Parente == TypeParenteCours::CoursPere) return false;
    // Lessons are compared through their occurrences in the session, not through their own
    // `Place`. With a council at place 20 and duration 4, an occurrence at 22 clashes and one at
    // 24 does not.
    return ParcoursOccurrencesCoursDansSession(
        ABase, [&](uint32_t APlace, uint32_t ADuree) { return APlace < place + duree && place < APlace + ADuree; },
        nullptr);
  });
}

uint32_t CoordinateurDuPole(TBaseXiZYV& ABase, uint32_t APole) {
  // Pole 0 means none and is not looked up; it answers 0, as a pole that cannot be found does.
  const auto* pole = APole ? Article(ABase.FPoleDisciplinaire, APole) : nullptr;
  return pole ? pole->FContenu.NumeroCoordinateur : 0;
}

bool RelationPartiesDeClasseExiste(TBaseXiZYV& ABase, uint32_t APartie1, uint32_t APartie2) {
  TXiRelationPartiesDeClasse* table = ABase.FRelationPartiesDeClasse;
  // Not a pure test: when the relation is found, its table is left positioned on it.
  return table && Positionner(table, table->NumeroArticleDeParties1Et2(APartie1, APartie2));
}

bool RelationProfPoleExiste(TBaseXiZYV& ABase, uint32_t APole, uint32_t AProfesseur) {
  TXiRelationProfPoleDisciplinaire* table = ABase.FRelationProfPoleDisciplinaire;
  return table && Positionner(table, table->NumeroArticleDePoleEtProfesseur(APole, AProfesseur));
}

bool RelationProfPoleExisteSansDeplacer(TBaseXiZYV& ABase, uint32_t APole, uint32_t AProfesseur) {
  TXiRelationProfPoleDisciplinaire* table = ABase.FRelationProfPoleDisciplinaire;
  // Compares the number found with 0 instead of positioning, so a caller in the middle of using
  // the table keeps its current article.
  return table && table->NumeroArticleDePoleEtProfesseur(APole, AProfesseur) != 0;
}

IPtr<IServiceRelationClasseMEF> GetServiceRelationClasseMEF(TListeProxiesServicesInvocables* AListeProxies) {
  IPtr<IServiceRelationClasseMEF> service;
  GetService(AListeProxies, service);
  return service;
}

bool CreerRelationClasseMEF(TBaseXiZYV& ABase, uint32_t AClasse, uint32_t AMEF) {
  uint32_t cree = 0;
  try {
    GetServiceRelationClasseMEF(ABase.ListeProxies())->Creer(AClasse, AMEF, cree);
  } catch (const std::exception&) {
    return false;
  }
  // True requires the new relation to be current in its table as well; a false can therefore
  // follow a call that did not raise, when no number came back or the table could not reach it.
  return ABase.FRelationClasseMEF && cree != 0 && ABase.FRelationClasseMEF->AccederParNumero(cree);
}

}  // namespace nv
