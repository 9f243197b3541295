// The council-session and class-council queries.
#include "model/params/requetes_conseils.h"

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

bool EstPlace(const TypeCours& ACours) { return EstPlace(ACours.Etat); }
bool EstProfOuSalle(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Salle;
}
// A session place [e, e + duration - 1] meets the course's places (signed: a zero duration ends before).
bool Chevauche(const TypePlaceEtDuree& APlace, const TypeCours& ACours) {
  const int64_t e = APlace.Place, c = ACours.Place;
  return e < c + static_cast<int64_t>(ACours.Duree) && e + static_cast<int64_t>(APlace.Duree) - 1 >= c;
}
TCardinalDynArray EnTableau(const ListeCardinal& AListe) { return AListe.ToArray(); }

}  // namespace

// --- TRequetesSessionsConseil ---

TRequetesSessionsConseil::TRequetesSessionsConseil(TXiSessionConseil* AXiSessionConseil,
                                                   TXiConseilDeClasse* AXiConseilDeClasse, TXiCours* AXiCours,
                                                   TXiCoursGenantSession* AXiCoursGenantSession,
                                                   TXiRelationCoursRessource* AXiRelationCoursRessource,
                                                   TParametresGrille* AParametresGrille,
                                                   TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
                                                   TRequetesRessource* ARequetesRessource)
    : FXiSessionConseil(AXiSessionConseil),
      FXiConseilDeClasse(AXiConseilDeClasse),
      FXiCours(AXiCours),
      FXiCoursGenantSession(AXiCoursGenantSession),
      FXiRelationCoursRessource(AXiRelationCoursRessource),
      FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesRessource(ARequetesRessource) {}

bool TRequetesSessionsConseil::ReglePasSessionSousMultipleDePasZyVRespectee(uint32_t ANbrePlacesParSequence) const {
  const uint32_t pps = FParametresGrille->PlacesParSequence();
  return ANbrePlacesParSequence != 0 && pps != 0 && ANbrePlacesParSequence % pps == 0;
}

int32_t TRequetesSessionsConseil::PlaceSession(int32_t APlaceRelativeAZyV, int32_t APlacesParSequenceSession,
                                               int32_t AOffsetSequences) const {
  const int32_t pps = static_cast<int32_t>(FParametresGrille->PlacesParSequence());
  if (pps == 0) return 0;
  if (APlacesParSequenceSession > 0 &&
      ReglePasSessionSousMultipleDePasZyVRespectee(static_cast<uint32_t>(APlacesParSequenceSession)))
    return (APlacesParSequenceSession / pps) * (APlaceRelativeAZyV - AOffsetSequences * pps);
  return APlacesParSequenceSession * (APlaceRelativeAZyV / pps - AOffsetSequences);
}

void TRequetesSessionsConseil::RepartirLesSessionsSurModificationPlageDates(TypeInfosModificationDatesSession& AInfos,
                                                                            uint32_t ANoSession,
                                                                            bool ASansVerificationVerrouillage) const {
  AInfos.ConseilsADepositionner.clear();
  AInfos.ConseilsVerrouilles.clear();
  TypeSessionConseil session;
  if (!FXiSessionConseil->TryGet(ANoSession, session)) return;
  for (uint32_t conseil : FXiConseilDeClasse->NumerosArticlesDeSessionNumero(ANoSession)) {
    const auto* article = FXiConseilDeClasse->GetArticle(conseil);
    if (!article) continue;
    TypeCours cours;
    if (!FXiCours->TryGet(article->FContenu.NumeroCours, cours) || !EstPlace(cours)) continue;
    const uint32_t jour = session.DureeParJour != 0 ? cours.Place / session.DureeParJour : 0;
    const TDateTime date =
        std::floor(FParametresGrille->DatePlusXJoursOuvres(static_cast<int32_t>(jour), std::floor(session.DateDebut)));
    if (date >= std::floor(AInfos.Debut) && date <= std::floor(AInfos.Fin)) continue;
    if (ASansVerificationVerrouillage || cours.Etat == TypeEtatCours::Pose)
      AInfos.ConseilsADepositionner.push_back(conseil);
    else
      AInfos.ConseilsVerrouilles.push_back(conseil);
  }
}

TypeDomaine TRequetesSessionsConseil::DomaineDeSession(uint32_t ANumeroSession) const {
  const auto* article = FXiSessionConseil->GetArticle(ANumeroSession);
  if (!article) return TypeDomaine::DomaineVide();
  return TMethodesDomaine::CreerDepuisDates(article->FContenu.DateDebut, article->FContenu.DateFin,
                                            FParametresAnnee->DateDebutPremiereSemaine());
}

bool TRequetesSessionsConseil::TraductionEnPlaceDansJourConseil(uint32_t ANumeroSession, uint32_t& APlaceDansJour,
                                                                uint32_t& ADuree) const {
  const auto* article = FXiSessionConseil->GetArticle(ANumeroSession);
  if (!article) return false;
  const TypeSessionConseil& session = article->FContenu;
  const uint64_t pps = FParametresGrille->PlacesParSequence();
  if (pps == 0) {
    ADuree = 0;
    return false;
  }
  uint64_t p = APlaceDansJour, d = ADuree;
  const uint64_t r = session.PlaceRelativeAZyV;
  if (p < r) {
    if (r >= p + d) {
      ADuree = 0;
      return false;
    }
    d = d + p - r;
    p = 0;
  } else {
    p -= r;
  }
  p = p * session.PlacesParSequence / pps;
  d = (d * session.PlacesParSequence + pps - 1) / pps;
  if (p >= session.DureeParJour) {
    APlaceDansJour = static_cast<uint32_t>(std::min<uint64_t>(p, UINT32_MAX));
    ADuree = 0;
    return false;
  }
  if (p + d > session.DureeParJour) d = session.DureeParJour - p;
  APlaceDansJour = static_cast<uint32_t>(p);
  ADuree = static_cast<uint32_t>(d);
  return true;
}

TPlaceEtDureeDynArray TRequetesSessionsConseil::TableauPlaceEtDureeZyvDansSession(
    uint32_t ANumeroSession, const TypePlaceEtDuree& APlaceEtDureeZyv) const {
  TPlaceEtDureeDynArray resultat;
  const auto* article = FXiSessionConseil->GetArticle(ANumeroSession);
  const uint32_t ppj = FParametresGrille->PlacesParJour();
  if (!article || ppj == 0) return resultat;
  const TypeSessionConseil session = article->FContenu;
  uint32_t p = APlaceEtDureeZyv.Place % ppj, d = APlaceEtDureeZyv.Duree;
  if (!TraductionEnPlaceDansJourConseil(ANumeroSession, p, d)) return resultat;
  const TDateTime debut = std::floor(session.DateDebut);
  const int64_t w0 = FRequetesPlaces->DateEnIJoursOuvres(debut);
  const int64_t w = FRequetesPlaces->PlaceZYVEnJourHebdo(APlaceEtDureeZyv.Place);
  TDateTime t = debut + static_cast<double>(w - w0);
  if (t < debut) t += 7;
  const TDateTime premiere = FParametresAnnee->DateDebutPremiereSemaine();
  // Only the dates of the year's weeks can be taken: the walk starts at week 1 and ends after the last
  // week, whatever dates a stored session holds.
  if (t < premiere) t += 7 * std::ceil((premiere - t) / 7);
  const TDateTime fin = std::min<TDateTime>(session.DateFin, premiere + 7.0 * TypeDomaine::SemaineMax);
  for (; t <= fin; t += 7) {
    // A session place stands for one date: its weeks are that date's week (within the placement's).
    const TypeDomaine semaine = TMethodesDomaine::CreerDepuisDate(t, premiere, false, true) * APlaceEtDureeZyv.Domaine;
    if (semaine.EstVide()) continue;
    const int32_t ouvres = FParametresGrille->NombreJoursOuvres(debut, t);
    if (ouvres <= 0) continue;
    resultat.push_back(TypePlaceEtDuree::Create(static_cast<uint32_t>(ouvres - 1) * session.DureeParJour + p, d,
                                                APlaceEtDureeZyv.Periode, semaine));
  }
  return resultat;
}

TypeDomaine TRequetesSessionsConseil::DomaineAnnulationSurSessionConseilCoursNumero(uint32_t ANumeroCours) const {
  TypeDomaine resultat;
  for (uint32_t genant : FXiCoursGenantSession->NumerosArticlesDeCoursNumero(ANumeroCours)) {
    const auto* article = FXiCoursGenantSession->GetArticle(genant);
    if (!article || article->FContenu.Priorite != TypePrioriteCoursGenant::pcgAnnule) continue;
    TPlaceEtDureeDynArray places;
    if (!LeCoursNumeroEstGenantPotentielPourLaSession(ANumeroCours, article->FContenu.NumeroSession, places)) continue;
    for (const TypePlaceEtDuree& e : places) resultat = resultat + e.Domaine;
  }
  return resultat;
}

bool TRequetesSessionsConseil::LeCoursNumeroEstGenantPotentielPourLaSession(
    uint32_t ANumeroCours, uint32_t ANumeroSession, TPlaceEtDureeDynArray& APlacesEtDureesDansSession) const {
  APlacesEtDureesDansSession =
      TableauPlaceEtDureeZyvDansSession(ANumeroSession, FXiCours->PlaceVraieEtDuree(ANumeroCours));
  if (APlacesEtDureesDansSession.empty()) return false;
  const TCardinalDynArray conseils = FXiConseilDeClasse->NumerosArticlesDeSessionNumero(ANumeroSession);
  for (const TypePlaceEtDuree& e : APlacesEtDureesDansSession)
    for (uint32_t conseil : conseils) {
      const auto* article = FXiConseilDeClasse->GetArticle(conseil);
      if (!article) continue;
      ListeGenreRessourceEtNumero ressources;
      FXiRelationCoursRessource->ListeRessourcesDeCoursNumero(article->FContenu.NumeroCours, false, false, false,
                                                              TypeDomaine::DomainePlein(), ressources);
      for (const TypeGenreRessourceEtNumero& r : ressources)
        if (FRequetesRessource->ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(r.Genre, r.Numero, ANumeroCours,
                                                                                   e.Domaine, false, true, true))
          return true;
    }
  return false;
}

// --- TRequetesConseils ---

TRequetesConseils::TRequetesConseils(TXiConseilDeClasse* AXiConseilDeClasse, TXiSessionConseil* AXiSessionConseil,
                                     TXiHoraireSession* AXiHoraireSession, TXiCours* AXiCours, TXiClasse* AXiClasse,
                                     TXiRelationCoursRessource* AXiRelationCoursRessource,
                                     TXiConvocationConseil* AXiConvocationConseil,
                                     TParametresGrille* AParametresGrilles,
                                     TRequetesSessionsConseil* ARequetesSessionsConseil)
    : FXiConseilDeClasse(AXiConseilDeClasse),
      FXiSessionConseil(AXiSessionConseil),
      FXiHoraireSession(AXiHoraireSession),
      FXiCours(AXiCours),
      FXiClasse(AXiClasse),
      FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiConvocationConseil(AXiConvocationConseil),
      FParametresGrille(AParametresGrilles),
      FRequetesSessionsConseil(ARequetesSessionsConseil) {}

uint32_t TRequetesConseils::ConseilDeCoursDansSession(uint32_t ANumeroCours, uint32_t ANumeroSession) const {
  const uint32_t conseil = FXiConseilDeClasse->NumeroArticleDeCoursNumero(ANumeroCours);
  if (conseil == 0) return 0;
  const auto* article = FXiConseilDeClasse->GetArticle(conseil);
  return article && article->FContenu.NumeroSession == ANumeroSession ? conseil : 0;
}

void TRequetesConseils::ConseilsDeRessource(uint32_t ANumeroSession, TypeGenreRessource AGenreRessource,
                                            uint32_t ANumeroRessource, bool ASltObligatoires, ListeCardinal* AConseils,
                                            TCardinalDynArray* ARelations) const {
  for (uint32_t relation :
       FXiRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(ANumeroRessource, AGenreRessource)) {
    const auto* article = FXiRelationCoursRessource->GetArticle(relation);
    if (!article || (ASltObligatoires && !article->FContenu.RessourceObligatoire)) continue;
    const auto* cours = FXiCours->GetArticle(article->FContenu.NumeroCours);
    if (!cours || cours->FContenu.StatutCours != TypeStatutCours::ConseilDeClasse) continue;
    const uint32_t conseil = ConseilDeCoursDansSession(article->FContenu.NumeroCours, ANumeroSession);
    if (conseil == 0) continue;
    if (AConseils) AConseils->Add(conseil);
    if (ARelations) ARelations->push_back(relation);
  }
}

ListeCardinal TRequetesConseils::GetListeConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    bool ASltObligatoires) const {
  ListeCardinal conseils;
  ConseilsDeRessource(ANumeroSession, AGenreRessource, ANumeroRessource, ASltObligatoires, &conseils, nullptr);
  return conseils;
}

TCardinalDynArray TRequetesConseils::GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    bool ASltObligatoires) const {
  return EnTableau(GetListeConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(ANumeroSession, AGenreRessource,
                                                                                ANumeroRessource, ASltObligatoires));
}

TCardinalDynArray TRequetesConseils::GetTableauRelationsCoursRessourcesAvecRessourceDansUnConseil(
    uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const {
  TCardinalDynArray relations;
  ConseilsDeRessource(ANumeroSession, AGenreRessource, ANumeroRessource, false, nullptr, &relations);
  return relations;
}

ListeCardinal TRequetesConseils::GetListeConseilsDePresidentNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                                      uint32_t ANumeroPresident) const {
  ListeCardinal conseils;
  for (uint32_t cours : FXiCours->NumerosArticlesDePresidentNumero(ANumeroPresident)) {
    const auto* article = FXiCours->GetArticle(cours);
    if (!article || article->FContenu.StatutCours != TypeStatutCours::ConseilDeClasse) continue;
    if (const uint32_t conseil = ConseilDeCoursDansSession(cours, ANumeroSession)) conseils.Add(conseil);
  }
  return conseils;
}

TCardinalDynArray TRequetesConseils::GetTableauConseilsDePresidentNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, uint32_t ANumeroPresident) const {
  return EnTableau(GetListeConseilsDePresidentNumeroPourLaSessionNumero(ANumeroSession, ANumeroPresident));
}

ListeCardinal TRequetesConseils::GetListeConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
    bool ASltObligatoires) const {
  ListeCardinal conseils;
  for (uint32_t convocation :
       FXiConvocationConseil->NumerosArticlesDeConvoqueNumeroEtGenre(ANumeroConvoque, AGenreConvoque)) {
    const auto* article = FXiConvocationConseil->GetArticle(convocation);
    if (!article || (ASltObligatoires && !article->FContenu.EstObligatoire)) continue;
    const auto* conseil = FXiConseilDeClasse->GetArticle(article->FContenu.NumeroConseil);
    if (conseil && conseil->FContenu.NumeroSession == ANumeroSession) conseils.Add(article->FContenu.NumeroConseil);
  }
  return conseils;
}

TCardinalDynArray TRequetesConseils::GetTableauConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
    bool ASltObligatoires) const {
  return EnTableau(GetListeConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(ANumeroSession, AGenreConvoque,
                                                                                 ANumeroConvoque, ASltObligatoires));
}

TCardinalDynArray TRequetesConseils::NumerosConseilsDeClasseDeClasseNumero(uint32_t ANumeroClasse) const {
  TCardinalDynArray conseils;
  for (uint32_t cours : FXiRelationCoursRessource->NumerosCoursDeRessource(
           TypeGenreRessource::Classe, ANumeroClasse, TypeEnsembleStatut{TypeStatutCours::ConseilDeClasse},
           TypeDomaine::DomainePlein(), TypeEnsembleParenteCours{}, false))
    if (const uint32_t conseil = FXiConseilDeClasse->NumeroArticleDeCoursNumero(cours)) conseils.push_back(conseil);
  std::sort(conseils.begin(), conseils.end());
  conseils.erase(std::unique(conseils.begin(), conseils.end()), conseils.end());
  return conseils;
}

TCardinalDynArray TRequetesConseils::NumerosConseilsDeClasseAVenirDeClasseNumero(uint32_t ANumeroClasse) const {
  TCardinalDynArray conseils = NumerosConseilsDeClasseDeClasseNumero(ANumeroClasse);
  std::erase_if(conseils, [this](uint32_t c) { return LeConseilNumeroEstPasse(c); });
  return conseils;
}

bool TRequetesConseils::LeConseilNumeroEstPasse(uint32_t ANumeroConseil) const {
  const auto* conseil = FXiConseilDeClasse->GetArticle(ANumeroConseil);
  if (!conseil) return true;
  const auto* session = FXiSessionConseil->GetArticle(conseil->FContenu.NumeroSession);
  if (!session) return true;
  const TDateTime maintenant = FHorloge();
  if (std::floor(maintenant) >= session->FContenu.DateFin) return true;
  const auto* cours = FXiCours->GetArticle(conseil->FContenu.NumeroCours);
  if (!cours || !EstPlace(cours->FContenu)) return false;
  const uint32_t dpj = session->FContenu.DureeParJour;
  const uint32_t jour = dpj != 0 ? cours->FContenu.Place / dpj : 0;
  const uint32_t place = dpj != 0 ? cours->FContenu.Place % dpj : cours->FContenu.Place;
  const TDateTime debut = std::floor(FParametresGrille->DatePlusXJoursOuvres(static_cast<int32_t>(jour),
                                                                             std::floor(session->FContenu.DateDebut))) +
                          FXiHoraireSession->HoraireDeSessionPlaceEtPosition(conseil->FContenu.NumeroSession, place,
                                                                             TypePositionPlage::H_Debut);
  return debut != 0 && maintenant > debut;
}

TCardinalDynArray TRequetesConseils::NumerosConvocationConseilGenreParticipantNumeroDansConseilsAVenir(
    TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque) const {
  const TDateTime maintenant = FHorloge();
  TCardinalDynArray resultat;
  for (uint32_t session : FXiSessionConseil->FIndexParDateFin->NumerosArticles()) {
    const auto* article = FXiSessionConseil->GetArticle(session);
    if (!article || article->FContenu.DateFin < maintenant) continue;
    for (uint32_t convocation : FXiConvocationConseil->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(
             session, ANumeroConvoque, AGenreConvoque))
      resultat.push_back(convocation);
  }
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

bool TRequetesConseils::ConseilChevauche(uint32_t ANumeroConseil, const TPlaceEtDureeDynArray& APlaces,
                                         TypeDomaine* ADomaineTouche) const {
  const auto* conseil = FXiConseilDeClasse->GetArticle(ANumeroConseil);
  if (!conseil) return false;
  const auto* cours = FXiCours->GetArticle(conseil->FContenu.NumeroCours);
  if (!cours || !EstPlace(cours->FContenu)) return false;
  bool trouve = false;
  for (const TypePlaceEtDuree& e : APlaces)
    if (Chevauche(e, cours->FContenu)) {
      trouve = true;
      if (!ADomaineTouche) return true;
      *ADomaineTouche = *ADomaineTouche + e.Domaine;
    }
  return trouve;
}

bool TRequetesConseils::RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(
    uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    const TypePlaceEtDuree& APlaceEtDuree, bool ASltObligatoires) const {
  const TPlaceEtDureeDynArray places =
      FRequetesSessionsConseil->TableauPlaceEtDureeZyvDansSession(ANumeroSession, APlaceEtDuree);
  if (places.empty()) return false;
  ListeCardinal conseils;
  ConseilsDeRessource(ANumeroSession, AGenreRessource, ANumeroRessource, ASltObligatoires, &conseils, nullptr);
  for (uint32_t conseil : conseils)
    if (ConseilChevauche(conseil, places, nullptr)) return true;
  return false;
}

bool TRequetesConseils::RessourceNumeroDuGenreOccupeeParUnConseilALaPlace(TypeGenreRessource AGenreRessource,
                                                                          uint32_t ANumeroRessource,
                                                                          const TypePlaceEtDuree& APlaceEtDuree,
                                                                          bool ASltObligatoires) const {
  for (uint32_t session : ListeSessionsCandidatesSurPlaceEtDuree(APlaceEtDuree))
    if (RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(session, AGenreRessource, ANumeroRessource,
                                                                   APlaceEtDuree, ASltObligatoires))
      return true;
  return false;
}

bool TRequetesConseils::UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(uint32_t ANumeroCours,
                                                                                  uint32_t ANumeroSession) const {
  const auto* cours = FXiCours->GetArticle(ANumeroCours);
  if (!cours || cours->FContenu.StatutCours == TypeStatutCours::ConseilDeClasse) return false;
  const TypeDomaine domaineCours = cours->FContenu.DomaineCours;
  TypePlaceEtDuree pd = FXiCours->PlaceVraieEtDuree(ANumeroCours);
  for (uint32_t relation : FXiRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(
           ANumeroCours, FRequetesSessionsConseil->DomaineDeSession(ANumeroSession))) {
    const auto* r = FXiRelationCoursRessource->GetArticle(relation);
    if (!r || !EstProfOuSalle(r->FContenu.GenreRessource)) continue;
    pd.Domaine = domaineCours * r->FContenu.DomaineRelation;
    if (RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(ANumeroSession, r->FContenu.GenreRessource,
                                                                   r->FContenu.NumeroRessource, pd, true))
      return true;
  }
  return false;
}

TypeDomaine TRequetesConseils::DomaineAnnulationSurConseilDeClasseCoursNumero(uint32_t ANumeroCours,
                                                                              const TypeDomaine& ADomaineFiltre) const {
  TypeDomaine resultat;
  const auto* cours = FXiCours->GetArticle(ANumeroCours);
  const uint32_t ppj = FParametresGrille->PlacesParJour();
  if (!cours || cours->FContenu.StatutCours == TypeStatutCours::ConseilDeClasse || ppj == 0) return resultat;
  const TypePlaceEtDuree pd = FXiCours->PlaceVraieEtDuree(ANumeroCours);
  for (uint32_t session : FXiSessionConseil->NumerosArticles()) {
    const TypeDomaine w = FRequetesSessionsConseil->DomaineDeSession(session) * pd.Domaine * ADomaineFiltre;
    if (w.EstVide()) continue;
    if (FXiSessionConseil->Get(session).PlaceRelativeAZyV >= static_cast<uint64_t>(pd.Place % ppj) + pd.Duree) continue;
    for (uint32_t relation : FXiRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(ANumeroCours, w)) {
      const auto* r = FXiRelationCoursRessource->GetArticle(relation);
      if (!r || !EstProfOuSalle(r->FContenu.GenreRessource)) continue;
      TypePlaceEtDuree pdRelation = pd;
      pdRelation.Domaine = w * r->FContenu.DomaineRelation;
      const TPlaceEtDureeDynArray places =
          FRequetesSessionsConseil->TableauPlaceEtDureeZyvDansSession(session, pdRelation);
      if (places.empty()) continue;
      ListeCardinal conseils;
      ConseilsDeRessource(session, r->FContenu.GenreRessource, r->FContenu.NumeroRessource, true, &conseils, nullptr);
      for (uint32_t conseil : conseils) ConseilChevauche(conseil, places, &resultat);
    }
  }
  return resultat;
}

TCardinalDynArray TRequetesConseils::NumerosCoursConseilsAPlacerPourSession(uint32_t ANumeroSession,
                                                                            bool AUniquementExtraits) const {
  TypeCours masque{};
  masque.StatutCours = TypeStatutCours::ConseilDeClasse;
  masque.DansDomaine = true;
  TCardinalDynArray resultat;
  for (uint32_t cours : FXiCours->FIndexParStatutExtraitEtatEtParente->TrouverNumeros(masque, 2)) {
    const auto* article = FXiCours->GetArticle(cours);
    if (!article ||
        (article->FContenu.Etat != TypeEtatCours::EnEchec && article->FContenu.Etat != TypeEtatCours::APoser))
      continue;
    const uint32_t conseil = ConseilDeCoursDansSession(cours, ANumeroSession);
    if (conseil == 0) continue;
    if (AUniquementExtraits && !FXiConseilDeClasse->Get(conseil).EstExtrait) continue;
    resultat.push_back(cours);
  }
  return resultat;
}

ListeCardinal TRequetesConseils::ListeDesEchecsDeConseilPourSession(uint32_t ANumeroSession) const {
  ListeCardinal echecs;
  for (uint32_t conseil : FXiConseilDeClasse->NumerosArticlesDeSessionNumero(ANumeroSession)) {
    const auto* article = FXiConseilDeClasse->GetArticle(conseil);
    if (!article) continue;
    const auto* cours = FXiCours->GetArticle(article->FContenu.NumeroCours);
    if (cours && cours->FContenu.Etat == TypeEtatCours::EnEchec) echecs.Add(article->FContenu.NumeroCours);
  }
  return echecs;
}

bool TRequetesConseils::LeProfNumeroEstProfPrincipalDuConseilNumero(uint32_t ANoProfesseur, uint32_t ANoConseil) const {
  const auto* conseil = FXiConseilDeClasse->GetArticle(ANoConseil);
  if (!conseil || !FXiCours->Existe(conseil->FContenu.NumeroCours)) return false;
  return LeProfNumeroEstProfPrincipalDuConseilDeCoursNumero(ANoProfesseur, conseil->FContenu.NumeroCours);
}

bool TRequetesConseils::LeProfNumeroEstProfPrincipalDuConseilDeCoursNumero(uint32_t ANoProfesseur,
                                                                           uint32_t ANoCours) const {
  for (uint32_t classe : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(
           ANoCours, TypeGenreRessource::Classe, TypeDomaine::DomainePlein()))
    if (FXiClasse->LeProfNumeroEstProfPrincipalDeClasse(ANoProfesseur, classe)) return true;
  return false;
}

TCardinalDynArray TRequetesConseils::ListeSessionsCandidatesSurPlaceEtDuree(
    const TypePlaceEtDuree& APlaceEtDuree) const {
  TCardinalDynArray sessions;
  const uint32_t ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return sessions;
  const uint64_t fin = static_cast<uint64_t>(APlaceEtDuree.Place % ppj) + APlaceEtDuree.Duree;
  for (uint32_t session : FXiSessionConseil->NumerosArticles()) {
    if ((FRequetesSessionsConseil->DomaineDeSession(session) * APlaceEtDuree.Domaine).EstVide()) continue;
    if (FXiSessionConseil->Get(session).PlaceRelativeAZyV < fin) sessions.push_back(session);
  }
  return sessions;
}

}  // namespace nv
