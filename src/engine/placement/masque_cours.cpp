// The mask of a course for one resource, from the course's relations (and its children's).
#include "engine/placement/masque_cours.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/groupes.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/poids_cours.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_relation_cours.h"

namespace nv {

namespace {
using G = TypeGenreRessource;
// Weeks 1 to 52.
TypeDomaine Annee() { return TypeDomaine::DomainePlein(); }

// A part of a mask made anew in place, as a new mask has it (every value 0, no week).
template <class T>
void Refaire(T& AValeur) {
  std::destroy_at(&AValeur);
  std::construct_at(&AValeur);
}

}  // namespace

bool RessourceContient(TBaseXiZYV& ABase, G AGenre1, uint32_t ANumero1, G AGenre2, uint32_t ANumero2) {
  if (GenresRessourcesIncompatibles(AGenre1, AGenre2)) return false;
  if (AGenre1 == AGenre2 && ANumero1 == ANumero2) return true;
  switch (AGenre1) {
    case G::Groupe:
      return (AGenre2 == G::Classe || AGenre2 == G::PartieDivision) &&
             ABase.FRelationGroupeComposante->LeGroupeNumeroALaComposanteDuGenreNumero(ANumero1, AGenre2, ANumero2);
    case G::Classe:
      return AGenre2 == G::PartieDivision &&
             ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumero2) == ANumero1;
    case G::PartieDivision:
      if (AGenre2 == G::Classe) return ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumero1) == ANumero2;
      return AGenre2 == G::PartieDivision && ABase.FRelationPartiesDeClasse->PartiesLiees(ANumero1, ANumero2);
    case G::Salle: return AGenre2 == G::Salle && ABase.FRelationSalles->LaSalleFaitPartieDuGroupe(ANumero2, ANumero1);
    default: return false;
  }
}

TMasqueCours::TMasqueCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                           uint32_t ANoRessourceApres, G AGenreRessourceAvant, G AGenreRessourceApres,
                           bool ASurUneSeulePlace, const TypeDomaine& ADomaine)
    : FBase(ABase), FGenreRessourceAvant(AGenreRessourceAvant), FGenreRessourceApres(AGenreRessourceApres) {
  Calculer(ANumeroCours, ANoRessourceAvant, ANoRessourceApres, AGenreRessourceAvant, AGenreRessourceApres,
           ASurUneSeulePlace, ADomaine);
}

void TMasqueCours::Calculer(uint32_t ANumeroCours, uint32_t ANoRessourceAvant, uint32_t ANoRessourceApres,
                            G AGenreRessourceAvant, G AGenreRessourceApres, bool ASurUneSeulePlace,
                            const TypeDomaine& ADomaine) {
  FNumeroCours = ANumeroCours;
  FNoRessourceAvant = ANoRessourceAvant;
  FNoRessourceApres = ANoRessourceApres;
  FGenreRessourceAvant = AGenreRessourceAvant;
  FGenreRessourceApres = AGenreRessourceApres;
  FDomaine = ADomaine;
  FDuree = 0;
  FCoursPere = false;
  FCoursPereEnHebdo = false;
  Refaire(FPoidsHebdomadaires);
  Refaire(FDureesHebdomadaires);
  Refaire(FPlacesDebut);
  Refaire(FPlacesFin);
  TXiCours& cours = *FBase.FCours;
  TSauvegardeCourants sauvegarde{&cours};
  const auto* article = cours.GetArticle(ANumeroCours);
  if (!article || !cours.AccederParNumero(ANumeroCours)) return;
  const TypeCours c = article->FContenu;
  FDuree = ASurUneSeulePlace ? 1 : c.Duree;
  if (FDuree > FCapacite) {
    FTable = std::make_unique<TypeMasqueALaPlace[]>(FDuree);
    FCapacite = FDuree;
  } else {
    for (uint32_t k = 0; k < FDuree; ++k) Refaire(FTable[k]);
  }
  FPlacesDebut.Initialiser(static_cast<int32_t>(FDuree), ADomaine);
  FDomaine = c.DomainePotentiel * ADomaine * Annee();
  if (FDomaine.EstVide()) return;
  if (c.Parente == TypeParenteCours::CoursPere) {
    FCoursPere = true;
    FCoursPereEnHebdo = c.Periode == TypeGenrePeriode::SemaineAB;
    // Each child of the father's links, the course and link tables on it (as ParcoursFilsDuCoursCourant
    // visits them), walked without a list.
    TXiRelationCours& liens = *FBase.FRelationCours;
    TSauvegardeCourants sauvegardeLiens{&liens};
    liens.ParcourirLiensDeCoursPere(ANumeroCours, [&](uint32_t ALien) {
      const auto* lien = liens.GetArticle(ALien);
      if (!lien || !cours.AccederParNumero(lien->FContenu.NumeroCoursFils)) return false;
      liens.AccederParNumero(ALien);
      RemplirMasqueCoursCourant();
      return false;
    });
  } else {
    FCoursPere = false;
    if (c.Parente == TypeParenteCours::CoursFils)
      if (const auto* pere = cours.GetArticle(c.NumeroCoursPere))
        FCoursPereEnHebdo = pere->FContenu.Periode == TypeGenrePeriode::SemaineAB;
    RemplirMasqueCoursCourant();
  }
}

void TMasqueCours::RemplirMasqueCoursCourant() {
  const TypeCours c = FBase.FCours->Get(FBase.FCours->NumArticleCourant());
  TypeDomaine d = c.DomainePotentiel * FDomaine * Annee();
  if (c.Parente == TypeParenteCours::CoursFils && FCoursPereEnHebdo && FCoursPere) {
    TypeDomaine quinzaine;
    DomaineDuGenrePeriode(FBase, c.Periode, quinzaine);
    d = d * quinzaine;
  }
  if (d.EstVide()) return;
  ParcoursRessourcesDistinctesDuCoursCourant(
      FBase, d, [&](TypeRessourceParcourue& R) { return RemplirMasquePourRessource(R, d); });
}

bool TMasqueCours::RemplirMasquePourRessource(const TypeRessourceParcourue& R, const TypeDomaine& ADomaineParcours) {
  // The weeks of the resource's relations in the course (all of them for a resource of several).
  const TypeDomaine d = R.Domaine * ADomaineParcours * Annee();
  if (d.EstVide()) return false;
  const uint32_t numeroCours = FBase.FCours->NumArticleCourant();
  const TypeCours c = FBase.FCours->Get(numeroCours);
  const uint32_t debut = FCoursPere && c.Parente == TypeParenteCours::CoursFils ? c.Place : 0;
  const uint32_t fin = std::min(debut + c.Duree, FDuree);
  if (FNoRessourceApres == 0 || RessourceContient(FBase, FGenreRessourceApres, FNoRessourceApres, R.Genre, R.Numero))
    for (uint32_t k = debut; k < fin; ++k) FTable[k].NombreNecessairesALaPlace.Ajouter(1, d);
  if (FNoRessourceAvant != 0 &&
      !RessourcesEnRelation(FBase, FGenreRessourceAvant, FNoRessourceAvant, R.Genre, R.Numero))
    return false;
  const uint32_t poids = R.Genre == G::Classe || R.Genre == G::PartieDivision
                             ? PoidsCours(FBase, R.Genre, R.Numero, numeroCours, FNoRessourceApres == 0)
                             : 0;
  for (uint32_t k = debut; k < fin; ++k) Ajouter(d, k, numeroCours, poids);
  return false;
}

void TMasqueCours::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ANumeroCours, uint32_t APoids) {
  const TypeDomaine d = ADomaine * Annee();
  if (ANumeroCours == 0 || d.EstVide() || APlace >= FDuree) return;
  TypeMasqueALaPlace& place = FTable[APlace];
  FDureesHebdomadaires.Ajouter(1, d - place.DomaineALaPlace);
  FPoidsHebdomadaires.Ajouter(static_cast<int32_t>(APoids), d);
  place.DomaineALaPlace = place.DomaineALaPlace + d;
  const int32_t cours = static_cast<int32_t>(ANumeroCours);
  const int32_t bas = place.NumeroCoursALaPlace.ValeurExtreme(d, 0);
  const int32_t haut = place.NumeroCoursALaPlace.ValeurExtreme(d, 1);
  const bool autre = (haut != 0 && haut != cours) || (bas != 0 && bas != cours);
  PourChaqueSemaine(d, [&](int w) {
    const int32_t v = place.NumeroCoursALaPlace.Valeur(w);
    place.NumeroCoursALaPlace.ModifierValeur(w, autre && v != 0 && v != cours ? PlusieursCours : cours);
    FPlacesDebut.ModifierValeur(w, std::min(FPlacesDebut.Valeur(w), static_cast<int32_t>(APlace)));
    FPlacesFin.ModifierValeur(w, std::max(FPlacesFin.Valeur(w), static_cast<int32_t>(APlace)));
  });
}

TypeDomaine TMasqueCours::GetDomaine(uint32_t APlace) const {
  return APlace < FDuree ? FTable[APlace].DomaineALaPlace : TypeDomaine();
}

uint32_t TMasqueCours::GetNombreNecessairesHebdomadaire(int ASemaine, uint32_t APlace) const {
  return APlace < FDuree ? static_cast<uint32_t>(FTable[APlace].NombreNecessairesALaPlace.Valeur(ASemaine)) : 0;
}

uint32_t TMasqueCours::GetNombreNecessaires(const TypeDomaine& ADomaine, uint32_t APlace) const {
  if (APlace >= FDuree || (ADomaine * Annee()).EstVide()) return 0;
  return static_cast<uint32_t>(FTable[APlace].NombreNecessairesALaPlace.ValeurExtreme(ADomaine, 1));
}

uint32_t TMasqueCours::GetNumeroCoursHebdomadaire(int ASemaine, uint32_t APlace) const {
  return APlace < FDuree ? static_cast<uint32_t>(FTable[APlace].NumeroCoursALaPlace.Valeur(ASemaine)) : 0;
}

uint32_t TMasqueCours::GetNumeroCours(const TypeDomaine& ADomaine, uint32_t APlace) const {
  if (APlace >= FDuree || (ADomaine * Annee()).EstVide()) return 0;
  return static_cast<uint32_t>(FTable[APlace].NumeroCoursALaPlace.ValeurExtreme(ADomaine, 1));
}

bool TMasqueCours::EstVide() const {
  for (uint32_t k = 0; k < FDuree; ++k)
    if (!(FTable[k].DomaineALaPlace * Annee()).EstVide()) return false;
  return true;
}

EnsemblePlacesJour TMasqueCours::MasqueHebdomadaire(int ASemaine, uint32_t APremierePlace) const {
  EnsemblePlacesJour places;
  for (uint32_t k = 0; k < FDuree; ++k)
    if (FTable[k].DomaineALaPlace.Contient(ASemaine)) places.Inclure(APremierePlace + k);
  return places;
}

std::string TMasqueCours::InfosDebug(const TypeDomaine& ADomaine, const std::string& ATitre) const {
  const TypeDomaine semaines = ADomaine * FDomaine * Annee();
  std::string texte = ATitre;
  if (!ATitre.empty()) texte += "\r\n";
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%6s", "");
  texte += tampon;
  PourChaqueSemaine(semaines, [&](int w) {
    std::snprintf(tampon, sizeof tampon, "%4d ", w);
    texte += tampon;
  });
  for (uint32_t k = 0; k < FDuree; ++k) {
    std::snprintf(tampon, sizeof tampon, "\r\n%3d : ", static_cast<int>(k));
    texte += tampon;
    PourChaqueSemaine(semaines, [&](int w) {
      std::snprintf(tampon, sizeof tampon, "%4d ", FTable[k].NumeroCoursALaPlace.Valeur(w));
      texte += tampon;
    });
  }
  return texte;
}

}  // namespace nv
