// The engine's picture of one resource over the weeks and days, and the day record's reads.
#include "engine/placement/occupation_ressource.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_disponibilites.h"
#include "engine/placement/cousins.h"
#include "engine/placement/types_moteur.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {
constexpr size_t Matin = static_cast<size_t>(TypeZoneJournee::ZMatin);
constexpr size_t DemiPension = static_cast<size_t>(TypeZoneJournee::ZDemiPension);
constexpr size_t ApresMidi = static_cast<size_t>(TypeZoneJournee::ZApresMidi);

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Sets of places

void EnsemblePlacesJour::InclureIntervalle(uint32_t APremiere, uint32_t ADerniere) {
  for (uint32_t p = APremiere; p <= ADerniere && p < 256; ++p) Inclure(p);
}

void EnsemblePlacesJour::Unir(const EnsemblePlacesJour& AAutre) {
  for (size_t i = 0; i < Octets.size(); ++i) Octets[i] = static_cast<uint8_t>(Octets[i] | AAutre.Octets[i]);
}

void EnsemblePlacesJour::Retirer(const EnsemblePlacesJour& AAutre) {
  for (size_t i = 0; i < Octets.size(); ++i) Octets[i] = static_cast<uint8_t>(Octets[i] & ~AAutre.Octets[i]);
}

bool EnsemblePlacesJour::EstVide() const {
  for (uint8_t o : Octets)
    if (o) return false;
  return true;
}

int32_t EnsemblePlacesJour::Nombre() const {
  int32_t n = 0;
  for (uint8_t o : Octets) n += std::popcount(o);
  return n;
}

int32_t EnsemblePlacesJour::Premiere() const {
  for (size_t i = 0; i < Octets.size(); ++i)
    if (Octets[i]) return static_cast<int32_t>(i * 8) + std::countr_zero(Octets[i]);
  return -1;
}

int32_t EnsemblePlacesJour::Derniere() const {
  for (size_t i = Octets.size(); i-- > 0;)
    if (Octets[i]) return static_cast<int32_t>(i * 8) + 7 - std::countl_zero(Octets[i]);
  return -1;
}

EnsemblePlacesJour operator+(EnsemblePlacesJour a, const EnsemblePlacesJour& b) {
  a.Unir(b);
  return a;
}

// ---------------------------------------------------------------------------------------------------
// The grid and its zones

TypeGrilleOccupation TypeGrilleOccupation::DeParametres(const TParametresGrille& AGrille) {
  TypeGrilleOccupation g;
  g.PlacesParJour = AGrille.PlacesParJour();
  g.PlacesParSequence = AGrille.PlacesParSequence();
  g.DemiPensionActive = AGrille.DemiPension().FActivation;
  g.DebutDemiPension = AGrille.DemiPension().FDebutDemiPension;
  g.FinDemiPension = AGrille.DemiPension().FFinDemiPension;
  g.JoursDemiPension = AGrille.JoursConcernesDemiPension();
  return g;
}

TypePlacesZone TypePlacesZone::DeGrille(const TypeGrilleOccupation& AGrille) {
  TypePlacesZone z;
  z.Debut[Matin] = 0;
  z.Fin[Matin] = AGrille.DebutDemiPension == 0 ? 0 : AGrille.DebutDemiPension - 1;
  z.Debut[DemiPension] = AGrille.DebutDemiPension;
  z.Fin[DemiPension] = AGrille.FinDemiPension == 0 ? AGrille.DebutDemiPension : AGrille.FinDemiPension - 1;
  z.Debut[ApresMidi] = AGrille.FinDemiPension;
  z.Fin[ApresMidi] = AGrille.PlacesParJour;
  return z;
}

// ---------------------------------------------------------------------------------------------------
// The occupation

TOccupationRessource::TOccupationRessource(const TypeGrilleOccupation& AGrille, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource)
    : FGrille(AGrille),
      FNumeroRessource(ANumeroRessource),
      FGenreRessource(AGenreRessource),
      FDomaineEvaluation(ADomaineEvaluation * TypeDomaine::DomainePlein()),
      FNombrePlaces(ANombrePlaces),
      FPlacesZones(TypePlacesZone::DeGrille(AGrille)) {
  ViderJours();
}

TOccupationRessource::TOccupationRessource(TBaseXiZYV& ABase, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource)
    : TOccupationRessource(ABase.FParametresGrille ? TypeGrilleOccupation::DeParametres(*ABase.FParametresGrille)
                                                   : TypeGrilleOccupation{},
                           ANombrePlaces, ADomaineEvaluation, AGenreRessource, ANumeroRessource) {
  TypeGenreRessource genre = AGenreRessource;
  uint32_t numero = ANumeroRessource;
  if (numero == 0)
    if (TXiClientServeur_* table = ABase.TableDuGenreRessource(genre)) numero = table->NumArticleCourant();
  if (genre == TypeGenreRessource::PartieDivision && numero != 0) {
    genre = TypeGenreRessource::Classe;
    numero = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(numero);
  }
  Initialiser(genre, numero);
  if (numero == 0) return;
  AjouterIndisponibilitesRessource(ABase);

  // One addition per course, with the weeks of all its relations with the resource (two for a teacher
  // of two occurrences), in the order the walk first meets the courses.
  std::vector<uint32_t> ordre;
  std::vector<std::pair<uint32_t, TypeDomaine>> semaines;
  TypeOptionsParcoursCours options;
  options.SansFusion = true;
  ParcoursCoursDeRessourceSurDomaine(
      ABase, genre, numero, TypeStatutCours::EnseignementNormal, FDomaineEvaluation, options, [&] {
        const uint32_t cours = ABase.FCours->NumArticleCourant();
        const TypeDomaine relation =
            ABase.FRelationCoursRessource->Get(ABase.FRelationCoursRessource->NumArticleCourant()).DomaineRelation;
        for (auto& [numeroCours, domaine] : semaines)
          if (numeroCours == cours) {
            domaine = domaine + relation;
            return false;
          }
        semaines.emplace_back(cours, relation);
        return false;
      });
  for (const auto& [cours, relation] : semaines) {
    const auto* article = ABase.FCours->GetArticle(cours);
    if (!article) continue;
    const TypeCours& c = article->FContenu;
    if (c.Parente == TypeParenteCours::CoursPere || (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose))
      continue;
    const uint32_t place = ABase.FCours->PlaceVraie(c);
    AjouterOccupation(place, place + c.Duree - 1, FDomaineEvaluation * relation * c.DomaineCours);
  }
}

void TOccupationRessource::AjouterIndisponibilitesRessource(TBaseXiZYV& ABase) {
  if (FNumeroRessource == 0) return;
  const std::pair<TypeGenreDisponibilite, void (TOccupationRessource::*)(uint32_t, uint32_t, const TypeDomaine&)>
      genres[] = {
          {TypeGenreDisponibilite::GD_Voeu, &TOccupationRessource::AjouterVoeu},
          {TypeGenreDisponibilite::GD_IndisponibiliteSouple, &TOccupationRessource::AjouterIndisponibiliteSouple},
          {TypeGenreDisponibilite::GD_IndisponibiliteDure, &TOccupationRessource::AjouterIndisponibilite}};
  for (const auto& [genre, ajouter] : genres)
    ParcoursDisponibilitesDuGenreDeRessource(
        ABase, FGenreRessource, FNumeroRessource, genre, false, FDomaineEvaluation, false, [&] {
          const TypeDisponibilite d = ABase.FDisponibilite->Get(ABase.FDisponibilite->NumArticleCourant());
          (this->*ajouter)(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
          return false;
        });
}

void TOccupationRessource::AjouterOccupationDesCoursDeRelation(TBaseXiZYV& ABase,
                                                               std::span<const uint32_t> ARelations) {
  for (uint32_t numeroRelation : ARelations) {
    const auto* relation = ABase.FRelationCoursRessource->GetArticle(numeroRelation);
    if (!relation) continue;
    const auto* article = ABase.FCours->GetArticle(relation->FContenu.NumeroCours);
    if (!article) continue;
    const TypeCours& c = article->FContenu;
    if (c.Parente == TypeParenteCours::CoursPere || c.StatutCours != TypeStatutCours::EnseignementNormal ||
        (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose))
      continue;
    const uint32_t place = ABase.FCours->PlaceVraie(c);
    AjouterOccupation(place, place + c.Duree - 1,
                      FDomaineEvaluation * relation->FContenu.DomaineRelation * c.DomaineCours);
  }
}

void TOccupationRessource::AjouterOccupationDesCoursCousins(TBaseXiZYV& ABase) {
  if (FNumeroRessource == 0) return;
  const TCardinalDynArray relations =
      CousinsDeRessourceEnTableau(ABase, FGenreRessource, FNumeroRessource, {TypeStatutCours::EnseignementNormal},
                                  FDomaineEvaluation, TFiltreCousin::FiltreNonPerePlace, nullptr, true, false);
  AjouterOccupationDesCoursDeRelation(ABase, relations);
}

void TOccupationRessource::ViderJours() {
  for (uint32_t d = 0; d < NombreJoursHebdo; ++d) {
    FVariantes[d].reserve(4);
    FVariantes[d].assign(1, {TypeOccupationParJour{}, TypeDomaine::SemaineMax});
  }
  for (auto& semaine : FVarianteDeSemaine) semaine.fill(0);
}

void TOccupationRessource::Initialiser(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
  ViderJours();
  FGenreRessource = AGenreRessource;
  FNumeroRessource = ANumeroRessource;
  FAvecIndispoSouples = true;
}

template <class F>
void TOccupationRessource::ModifierJour(const TypeDomaine& ASemaines, uint32_t AJour, F&& AModifier) {
  std::vector<TypeVarianteJour>& variantes = FVariantes[AJour];
  uint64_t restantes = ASemaines.ValeurMasquee();
  while (restantes != 0) {
    const uint8_t variante = FVarianteDeSemaine[std::countr_zero(restantes) - 1][AJour];
    uint64_t groupe = 0;
    uint8_t nombre = 0;
    for (uint64_t r = restantes; r != 0; r &= r - 1) {
      const int w = std::countr_zero(r);
      if (FVarianteDeSemaine[w - 1][AJour] != variante) continue;
      groupe |= uint64_t{1} << w;
      ++nombre;
    }
    restantes &= ~groupe;
    if (variante != 0 && variantes[variante].Semaines == nombre) {
      AModifier(variantes[variante].Jour, nombre);
      continue;
    }
    variantes[variante].Semaines = static_cast<uint8_t>(variantes[variante].Semaines - nombre);
    const TypeOccupationParJour copie = variantes[variante].Jour;
    variantes.push_back({copie, nombre});
    const auto nouvelle = static_cast<uint8_t>(variantes.size() - 1);
    for (uint64_t r = groupe; r != 0; r &= r - 1) FVarianteDeSemaine[std::countr_zero(r) - 1][AJour] = nouvelle;
    AModifier(variantes.back().Jour, nombre);
  }
}

void TOccupationRessource::AjouterPlaces(EnsemblePlacesJour TypeOccupationParJour::*AEnsemble, uint32_t APremiere,
                                         uint32_t ADerniere, const TypeDomaine& ASemaines) {
  const TypeDomaine semaines = ASemaines * FDomaineEvaluation;
  if (semaines.EstVide() || ADerniere < APremiere || FGrille.PlacesParJour == 0) return;
  // A day's places at once.
  for (uint32_t p = APremiere; p <= ADerniere;) {
    const uint32_t jour = p / FGrille.PlacesParJour;
    if (jour >= NombreJoursHebdo) break;
    const uint32_t fin = std::min(ADerniere, (jour + 1) * FGrille.PlacesParJour - 1);
    ModifierJour(semaines, jour, [&](TypeOccupationParJour& AJour, uint8_t) {
      for (uint32_t q = p; q <= fin; ++q) (AJour.*AEnsemble).Inclure(q % FGrille.PlacesParJour);
    });
    p = fin + 1;
  }
}

void TOccupationRessource::AjouterVoeu(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) {
  AjouterPlaces(&TypeOccupationParJour::Voeu, APremiere, ADerniere, ASemaines);
}

void TOccupationRessource::AjouterIndisponibilite(uint32_t APremiere, uint32_t ADerniere,
                                                  const TypeDomaine& ASemaines) {
  AjouterPlaces(&TypeOccupationParJour::Indisponible, APremiere, ADerniere, ASemaines);
}

void TOccupationRessource::AjouterIndisponibiliteSouple(uint32_t APremiere, uint32_t ADerniere,
                                                        const TypeDomaine& ASemaines) {
  AjouterPlaces(&TypeOccupationParJour::IndispoSouple, APremiere, ADerniere, ASemaines);
}

void TOccupationRessource::AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ASemaines) {
  const TypeDomaine semaines = ASemaines * FDomaineEvaluation;
  const uint32_t ppj = FGrille.PlacesParJour;
  if (semaines.EstVide() || ppj == 0 || APlaceFin < APlaceDebut) return;
  const uint32_t jour = APlaceDebut / ppj;
  if (jour >= NombreJoursHebdo) return;
  const uint32_t s = APlaceDebut % ppj;
  const uint32_t e = APlaceFin % ppj;
  const uint32_t longueur = APlaceFin - APlaceDebut + 1;

  FDureeCoursRecenses += static_cast<uint32_t>(semaines.NombreSemaines()) * longueur;

  const uint32_t debutDP = FGrille.DebutDemiPension;
  const uint32_t finDP = FGrille.FinDemiPension;
  std::array<bool, NombreZonesJournee> touchees{};
  if (debutDP > s) {
    touchees[Matin] = true;
    if (debutDP <= e) touchees[DemiPension] = true;
  }
  if (finDP <= e) {
    touchees[ApresMidi] = true;
    if (finDP > s) touchees[DemiPension] = true;
  }
  if (!touchees[Matin] && !touchees[ApresMidi]) touchees[DemiPension] = true;
  const bool courte = e - s + 1 < 2 * FGrille.PlacesParSequence;

  ModifierJour(semaines, jour, [&](TypeOccupationParJour& j, uint8_t ASemaines) {
    // The score, against the day as it was before this course, for each of its weeks.
    for (uint32_t p = s; p < s + longueur; ++p)
      FScorePlacesCours += ASemaines * (j.IndispoSouple.Contient(p) ? 4u : j.Voeu.Contient(p) ? 1u : 2u);
    for (size_t z = 0; z < NombreZonesJournee; ++z)
      if (touchees[z]) ++j.NBCours[z];
    for (size_t z : {Matin, DemiPension, ApresMidi}) {
      if (!touchees[z]) continue;
      if (z == DemiPension) {
        j.CoursIsole[Matin] = false;
        j.CoursIsole[ApresMidi] = false;
        break;
      }
      j.CoursIsole[z] = j.NBCours[z] == 1 && j.NBCours[DemiPension] == 0 && courte;
    }
    j.PlacesOccupees.InclureIntervalle(s, e);
    if (FGrille.DemiPensionActive && FGrille.JoursDemiPension[jour] && j.NBCours[Matin] > 0 &&
        j.NBCours[ApresMidi] > 0 && finDP > 0) {
      EnsemblePlacesJour repas;
      if (finDP > debutDP) repas.InclureIntervalle(debutDP, finDP - 1);
      j.Indisponible.Unir(repas);
      j.Voeu.Retirer(repas);
    }
  });
}

TypeOccupationParJour TOccupationRessource::GetOccupationJour(int ASemaine, uint32_t AJour) const {
  if (ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax || AJour >= NombreJoursHebdo) return {};
  return JourLu(ASemaine, AJour);
}

TypeJoursParZone TOccupationRessource::OccupationHebdomadaireParZone(int ASemaine) const {
  TypeJoursParZone jours{};
  if (ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return jours;
  for (uint32_t d = 0; d < NombreJoursHebdo; ++d)
    for (size_t z = 0; z < NombreZonesJournee; ++z)
      if (JourLu(ASemaine, d).NBCours[z] > 0) jours[z] = static_cast<EnsembleJours>(jours[z] | 1u << d);
  return jours;
}

TypeJoursParZone TOccupationRessource::OccupationHebdomadaireParZone(const TypeDomaine& ASemaines) const {
  TypeJoursParZone jours{};
  PourChaqueSemaine(ASemaines, [&](int w) {
    const TypeJoursParZone semaine = OccupationHebdomadaireParZone(w);
    for (size_t z = 0; z < NombreZonesJournee; ++z) jours[z] = static_cast<EnsembleJours>(jours[z] | semaine[z]);
  });
  return jours;
}

std::array<TypeJoursParZone, TypeDomaine::SemaineMax> TOccupationRessource::OccupationAnnuelleParZone(
    const TypeDomaine& ASemaines) const {
  std::array<TypeJoursParZone, TypeDomaine::SemaineMax> annee{};
  PourChaqueSemaine(ASemaines, [&](int w) { annee[w - 1] = OccupationHebdomadaireParZone(w); });
  return annee;
}

// ---------------------------------------------------------------------------------------------------
// The day record

bool ZoneOccupee(const TypeOccupationParJour& AJour, TypeZoneJournee AZone) {
  return AJour.NBCours[static_cast<size_t>(AZone)] > 0;
}

bool JourneeOccupee(const TypeOccupationParJour& AJour) { return !AJour.PlacesOccupees.EstVide(); }

int32_t NombreDemiJourneesLibres(const TypeOccupationParJour& AJour, bool AIgnorerMatin, bool AIgnorerApresMidi) {
  int32_t libres = 0;
  if (!AIgnorerMatin && AJour.NBCours[Matin] == 0) ++libres;
  if (!AIgnorerApresMidi && AJour.NBCours[ApresMidi] == 0) ++libres;
  if (libres == 2 && AJour.NBCours[DemiPension] > 0) libres = 1;
  return libres;
}

int32_t PlacesLibresDansZonesTravaillees(const TypeGrilleOccupation& AGrille, const TypeOccupationParJour& AJour) {
  const int32_t ppj = static_cast<int32_t>(AGrille.PlacesParJour);
  const int32_t debutDP = static_cast<int32_t>(AGrille.DebutDemiPension);
  const int32_t finDP = static_cast<int32_t>(AGrille.FinDemiPension);
  int32_t libres = ppj;
  if (AJour.NBCours[Matin] == 0) libres -= debutDP;
  if (AJour.NBCours[ApresMidi] == 0) libres -= ppj - finDP;
  if (AJour.NBCours[DemiPension] == 0) libres -= finDP - debutDP;
  const EnsemblePlacesJour prises = PlacesPrises(AJour);
  for (int32_t p = 0; p < 256; ++p) {
    if (!prises.Contient(static_cast<uint32_t>(p))) continue;
    const size_t zone = p < debutDP ? Matin : p < finDP ? DemiPension : ApresMidi;
    if (AJour.NBCours[zone] > 0) --libres;
  }
  return libres;
}

EnsemblePlacesJour PlacesPrises(const TypeOccupationParJour& AJour) {
  return AJour.Indisponible + AJour.PlacesOccupees;
}

}  // namespace nv
