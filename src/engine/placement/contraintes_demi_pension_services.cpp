// The half-board constraints: the meal-service constraint over the cousins (TContrainteDeDemiPension), its
// counters of the services each start keeps, the half-day records it writes and the priority bonus.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/internal/demi_pension_outils.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/requetes_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using O = TypeOptionEvaluation;
using demi_pension::BaseDe;
using demi_pension::JourRepas;
using demi_pension::JoursMax;
using demi_pension::MasqueDeSemaine;
using demi_pension::NombreJours;
using demi_pension::ParSemaine;

constexpr uint32_t SansMatin = 0xFFFFFFFFu;
constexpr int32_t BonusServicesPrioritaires = 10;

// Whether the evaluation is that of a heterogeneous father (seen class part by class part).
bool PereHeterogene(const TContrainte& AContrainte, const TContexteContraintesCours& AContexte) {
  const TJeuDeContraintes* jeu = AContrainte.Jeu();
  if (jeu && jeu->InheritsFrom(TJeuDeContraintesCours::ClasseStatique()))
    return static_cast<const TJeuDeContraintesCours*>(jeu)->EstCoursPereHeterogene(AContexte.CoursAEvaluer.Numero);
  return AContexte.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere;
}

}  // namespace

// --- TContrainteDeDemiPension ------------------------------------------------------------------------

TContrainteDeDemiPension::TContrainteDeDemiPension(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                   TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

TypeDiagnostic TContrainteDeDemiPension::CauseDemiPension(TypeDiagnostic ADiagnostic, uint32_t AJour) const {
  const TContexteContraintesCours* contexte = ContexteCours();
  if (contexte && contexte->DiagnosticsInactifs().Contient(ADiagnostic)) return D::DiagAucun;
  if (AJour >= JoursMax || !FJoursConcernesRessource.Contient(static_cast<TypeJourSemaine>(AJour))) return D::DiagAucun;
  return ADiagnostic;
}

bool TContrainteDeDemiPension::CoursCouvreToujoursDemiPension(const TypeDomaine& ADomaine) const {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseDe(*this);
  if (!contexte || !base || !base->FParametresGrille) return false;
  const TParametresGrille& grille = *base->FParametresGrille;
  const TypeDemiPension& dp = grille.DemiPension();
  const int64_t placesParJour = grille.PlacesParJour();
  int64_t debutMax = 0, finMin = placesParJour;
  const BitSet actifs = ServicesDemiPensionActifs(dp);
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
    if (!actifs.Contient(i)) continue;
    debutMax = std::max<int64_t>(debutMax, dp.FServices[i].FDebutService);
    finMin = std::min<int64_t>(finMin, dp.FServices[i].FFinService);
  }
  // A block of length L starting from a to b covers every service.
  const auto couvre = [&](int64_t a, int64_t b, int64_t l) { return debutMax < a + l && b < l + finMin; };
  const int64_t duree = contexte->CoursAEvaluer.Duree;
  if (!PereHeterogene(*this, *contexte)) return couvre(0, placesParJour, duree);
  const auto* cours = base->FCours->GetArticle(contexte->CoursAEvaluer.Numero);
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  if (!cours || cours->FContenu.CoursFilsVolatiles || !masque) return false;
  bool trouve = false;
  ParSemaine(ADomaine, [&](int w) {
    if (trouve) return;
    const int32_t premiere = masque->PlacesDebut().Valeur(w), derniere = masque->PlacesFin().Valeur(w);
    const EnsemblePlacesJour places = masque->MasqueHebdomadaire(w, 0);
    if (derniere < premiere || places.EstVide()) return;  // the father has no course that week
    int64_t plusLongue = 0, suite = 0;
    for (uint32_t k = 0; k < masque->Duree(); ++k) {
      suite = places.Contient(k) ? suite + 1 : 0;
      plusLongue = std::max(plusLongue, suite);
    }
    trouve = couvre(premiere, placesParJour + derniere - duree + 1, plusLongue);
  });
  return trouve;
}

bool TContrainteDeDemiPension::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  TBaseXiZYV* base = BaseDe(*this);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!base || !contexte || !base->FParametresGrille || !base->FParametresGrille->DemiPension().FActivation)
    return false;
  const G genre = contexte->RessourceAEvaluer.Genre;
  const uint32_t numero = contexte->RessourceAEvaluer.Numero;
  if (genre == G::Salle) return false;
  if (genre == G::Professeur) {
    const auto* professeur = base->FProfesseur->GetArticle(numero);
    if (!professeur || professeur->FContenu.NombreDoccurences != 1) return false;
  }
  if (CoursCouvreToujoursDemiPension(ADomaine)) return false;
  FJoursConcernesRessource = {};
  if ((genre == G::Professeur || genre == G::Classe || genre == G::PartieDivision) && base->FRequetesContraintes)
    FJoursConcernesRessource = base->FRequetesContraintes->JoursConcernesDemiPension(genre, numero);
  return true;
}

bool TContrainteDeDemiPension::PreparerBornes(const TValeursPlaces& AValeursPlaces) {
  FBornes = TypeBornes();
  TBaseXiZYV* base = BaseDe(*this);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!base || !base->FParametresGrille || !contexte) return false;
  const TParametresGrille& grille = *base->FParametresGrille;
  const TypeDemiPension& dp = grille.DemiPension();
  const TypeInfoGrilleCalcul& info = AValeursPlaces.InfoBase();
  TypeBornes& b = FBornes;
  b.PlacesParJour = info.PlacesParJour;
  b.Jours = NombreJours(info);
  b.Duree = contexte->CoursAEvaluer.Duree;
  b.Debut = std::min(dp.FDebutDemiPension, b.PlacesParJour);
  b.Fin = std::min(dp.FFinDemiPension, b.PlacesParJour);
  b.Actifs = ServicesDemiPensionActifs(dp);
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
    b.DebutService[i] = std::min(dp.FServices[i].FDebutService, b.PlacesParJour);
    b.FinService[i] = std::min(dp.FServices[i].FFinService, b.PlacesParJour);
  }
  for (uint32_t j = 0; j < b.Jours; ++j) {
    b.JourRepas[j] = JourRepas(grille, j);
    b.CausePasDeService[j] = CauseDemiPension(D::DiagDemiPensionPasDeService, j);
    b.CauseMaxima[j] = CauseDemiPension(D::DiagDemiPensionMaximaDepasses, j);
  }
  uint32_t bas = b.Fin;
  b.FinBonus = b.Debut;
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
    if (!b.Actifs.Contient(i)) continue;
    bas = std::min(bas, b.DebutService[i]);
    b.FinBonus = std::max(b.FinBonus, b.FinService[i]);
  }
  b.PremierBonus = bas < b.Duree ? 0 : bas + 1 - b.Duree;
  if (AValeursPlaces.InheritsFrom(TValeursPlacesAssouplies::ClasseStatique()))
    b.ParSemaine = static_cast<const TValeursPlacesAssouplies&>(AValeursPlaces).ContrainteViolable() != nullptr;
  if (b.PlacesParJour != 0 && b.Duree != 0 && b.Duree <= b.PlacesParJour) return true;
  // Nothing to count: the cousins and the end see no grid.
  FBornes = TypeBornes();
  return false;
}

uint32_t TContrainteDeDemiPension::ClasserSemaines(const TMasqueCours* AMasque, const TypeDomaine& ADomaine) {
  const TypeBornes& b = FBornes;
  const uint32_t departs = b.PlacesParJour - b.Duree + 1;
  // A week's kind is told by its first and last offsets and the offsets it holds: for a course of at
  // most 64 places a word of them per week, gathered offset by offset from the mask's weeks (the full
  // set is made once per kind); a longer course compares the sets themselves.
  struct TypeCleSemaine {
    int32_t Premiere = 1;
    int32_t Derniere = 0;
    uint64_t Places = 0;
    bool operator==(const TypeCleSemaine&) const = default;
  };
  std::array<TypeCleSemaine, TypeDomaine::SemaineMax + 1> cles{};
  const bool parMot = !AMasque || AMasque->Duree() <= 64;
  if (parMot && AMasque) {
    const TFixedArrayOfTypeValeur& debuts = AMasque->PlacesDebut();
    const TFixedArrayOfTypeValeur& fins = AMasque->PlacesFin();
    ParSemaine(ADomaine, [&](int w) { cles[w] = {debuts.Valeur(w), fins.Valeur(w), 0}; });
    for (uint32_t k = 0; k < AMasque->Duree(); ++k)
      for (uint64_t reste = AMasque->GetDomaine(k).ValeurMasquee() & ADomaine.ValeurMasquee(); reste != 0;
           reste &= reste - 1)
        cles[std::countr_zero(reste)].Places |= uint64_t{1} << k;
  }
  std::array<int32_t, TypeDomaine::SemaineMax> representants{};
  uint32_t genres = 0;
  FCouvertures.clear();
  ParSemaine(ADomaine, [&](int w) {
    uint32_t g = 0;
    if (parMot) {
      while (g < genres && !(cles[representants[g]] == cles[w])) ++g;
    } else {
      const TypeMasqueSemaine semaine = MasqueDeSemaine(AMasque, w);
      while (g < genres && !(FMasquesGenres[g] == semaine)) ++g;
    }
    FGenresSemaines[w] = static_cast<uint8_t>(g);
    if (g < genres) return;
    const TypeMasqueSemaine& m = FMasquesGenres[g] = MasqueDeSemaine(AMasque, w);
    representants[genres++] = w;
    FCouvertures.resize(size_t{genres} * b.PlacesParJour);
    BitSet* couverts = FCouvertures.data() + size_t{g} * b.PlacesParJour;
    for (uint32_t s = 0; s < departs; ++s)
      for (uint32_t k = 0; k < b.Duree; ++k) {
        if (AMasque && !m.Places.Contient(k)) continue;
        for (uint32_t i = 0; i < NombreServicesDemiPension; ++i)
          if (b.Actifs.Contient(i) && b.DebutService[i] <= s + k && s + k < b.FinService[i]) couverts[s].Inclure(i);
      }
  });
  return genres;
}

uint32_t TContrainteDeDemiPension::GrouperSemainesRepas(TypeInfoDP* AInfos, bool AProfesseur, uint32_t AGenres,
                                                        const TypeDomaine& ADomaine, TypeGroupesServices& AGroupes) {
  const TypeBornes& b = FBornes;
  uint32_t nombreGroupes = 0;
  if (!b.AvecFenetre() || b.ParSemaine || AGenres > 1) {
    ParSemaine(ADomaine, [&](int w) {
      TypeInfoDP& infoDP = AInfos[w - 1];
      infoDP.ServicesLibres = AProfesseur ? b.Actifs : BitSet::DeMot(infoDP.ServicesNonPleins.Bits & b.Actifs.Bits);
      if (!b.AvecFenetre()) return;
      const BitSet libres = infoDP.ServicesLibres;
      uint32_t g = 0;
      if (!b.ParSemaine)
        while (g < nombreGroupes && !(AGroupes[g].Genre == FGenresSemaines[w] && AGroupes[g].Libres == libres)) ++g;
      else
        g = nombreGroupes;
      if (g == nombreGroupes) AGroupes[nombreGroupes++] = {FGenresSemaines[w], libres, 0};
      AGroupes[g].Semaines |= uint64_t{1} << w;
    });
  } else if (AProfesseur) {
    // One kind of week and every active service free: the domain's weeks are one group.
    ParSemaine(ADomaine, [&](int w) { AInfos[w - 1].ServicesLibres = b.Actifs; });
    if (!ADomaine.EstVide()) AGroupes[nombreGroupes++] = {0, b.Actifs, ADomaine.ValeurMasquee()};
  } else {
    // One kind of week: the weeks go by their free services, the groups in the order of their first
    // weeks (that of the walk above).
    std::array<uint64_t, size_t{1} << NombreServicesDemiPension> parLibres{};
    ParSemaine(ADomaine, [&](int w) {
      const uint32_t libres = AInfos[w - 1].ServicesNonPleins.Bits & b.Actifs.Bits;
      AInfos[w - 1].ServicesLibres = BitSet::DeMot(libres);
      parLibres[libres & (parLibres.size() - 1)] |= uint64_t{1} << w;
    });
    for (uint32_t l = 0; l < parLibres.size(); ++l)
      if (parLibres[l] != 0) AGroupes[nombreGroupes++] = {0, BitSet::DeMot(l), parLibres[l]};
    std::sort(AGroupes.begin(), AGroupes.begin() + nombreGroupes,
              [](const TypeGroupeServices& AUn, const TypeGroupeServices& AAutre) {
                return std::countr_zero(AUn.Semaines) < std::countr_zero(AAutre.Semaines);
              });
  }
  return nombreGroupes;
}

void TContrainteDeDemiPension::EcrireLignesServices(const TypeJourServices& AJour, const TypeGroupesServices& AGroupes,
                                                    uint32_t ANombreGroupes, uint32_t APremier, uint32_t ADernier) {
  const TypeBornes& b = FBornes;
  const uint32_t departs = b.PlacesParJour - b.Duree + 1;
  // Each row of the day the counters are read at is written once for the year: 0 but on the weeks of
  // the groups, where a start reaching the window holds what it keeps of the services (the active
  // ones, and the group's free ones), forbidden below where it keeps none of them. The lanes of each
  // group's weeks are all ones.
  using TypeLigne = std::array<int32_t, TValeursIntermediaires::Semaines>;
  std::array<TypeLigne, TypeDomaine::SemaineMax> couloirs;
  for (uint32_t g = 0; g < ANombreGroupes; ++g)
    couloirs[g] = TValeursIntermediaires::CouloirsDomaine(TypeDomaine::DepuisValeur(AGroupes[g].Semaines));
  for (uint32_t s = APremier; s < ADernier; ++s) {
    const uint32_t p = AJour.Debut + s;
    TypeLigne tous, libres;
    if (ANombreGroupes == 0 || p < AJour.PremierDepart || p > AJour.FinFenetre) {
      tous.fill(0);
      libres.fill(0);
    } else {
      // The first group's weeks set the row (the groups' weeks are apart), the others' join it.
      for (uint32_t g = 0; g < ANombreGroupes; ++g) {
        const uint32_t couvre = s < departs ? FCouvertures[size_t{AGroupes[g].Genre} * b.PlacesParJour + s].Bits : 0;
        const uint32_t gardeTous = b.Actifs.Bits & ~couvre, gardeLibres = AGroupes[g].Libres.Bits & ~couvre;
        const auto valeurTous = static_cast<int32_t>(gardeTous);
        const auto valeurLibres = static_cast<int32_t>(gardeLibres);
        if (g == 0) {
          for (uint32_t i = 0; i < TValeursIntermediaires::Semaines; ++i) {
            tous[i] = valeurTous & couloirs[0][i];
            libres[i] = valeurLibres & couloirs[0][i];
          }
        } else {
          for (uint32_t i = 0; i < TValeursIntermediaires::Semaines; ++i) {
            tous[i] |= valeurTous & couloirs[g][i];
            libres[i] |= valeurLibres & couloirs[g][i];
          }
        }
      }
    }
    AJour.TousServices->AffecterLigne(p, tous);
    AJour.ServicesLibres->AffecterLigne(p, libres);
  }
}

void TContrainteDeDemiPension::CompterServicesGroupe(TValeursPlaces& AValeursPlaces, const TypeJourServices& AJour,
                                                     const TypeGroupeServices& AGroupe, bool ADirectes) {
  const TypeBornes& b = FBornes;
  const uint32_t departs = b.PlacesParJour - b.Duree + 1;
  const auto genre = TypeGenreDiagnostic::DiagnoPourRessource;
  TValeursIntermediaires* tousServices = AJour.TousServices;
  TValeursIntermediaires* servicesLibres = AJour.ServicesLibres;
  const TypeDomaine semaines = TypeDomaine::DepuisValeur(AGroupe.Semaines);
  const BitSet libres = AGroupe.Libres;
  if (libres.EstVide() && AJour.CauseMaxima != D::DiagAucun) {
    if (b.ParSemaine)
      AValeursPlaces.Interdire(std::countr_zero(AGroupe.Semaines), AJour.Debut + b.Debut, AJour.FinFenetre, b.Duree,
                               nullptr, nullptr, AJour.CauseMaxima, genre, false);
    else
      AValeursPlaces.Interdire(semaines, AJour.Debut + b.Debut, AJour.FinFenetre, b.Duree, nullptr, nullptr,
                               AJour.CauseMaxima, genre, false);
  }
  // Every start reaching the window holds the services it would leave free: a start loses those its
  // course covers on the week, and goes when it loses its last one.
  const BitSet* couverts = FCouvertures.data() + size_t{AGroupe.Genre} * b.PlacesParJour;
  if (ADirectes) {
    // The rows are written: a start that keeps none of its services falls on every week of the
    // group, as the primitive taking them from the services it held would find it.
    for (uint32_t p = AJour.PremierDepart; p <= AJour.FinFenetre; ++p) {
      const uint32_t s = p - AJour.Debut;
      const BitSet couvre = s < departs ? couverts[s] : BitSet{};
      if (!b.Actifs.EstVide() && (b.Actifs.Bits & ~couvre.Bits) == 0)
        tousServices->ValeursPlaces()->InterdirePlace(semaines, p, AJour.CausePasDeService, genre, false);
      if (!libres.EstVide() && (libres.Bits & ~couvre.Bits) == 0)
        servicesLibres->ValeursPlaces()->InterdirePlace(semaines, p, AJour.CauseMaxima, genre, false);
    }
    return;
  }
  for (uint64_t reste = AGroupe.Semaines; reste != 0; reste &= reste - 1) {
    const int w = std::countr_zero(reste);
    tousServices->IncrementerBits(w, AJour.PremierDepart, AJour.FinFenetre, b.Actifs);
    if (!libres.EstVide()) servicesLibres->IncrementerBits(w, AJour.PremierDepart, AJour.FinFenetre, libres);
  }
  for (uint32_t s = 0; s < departs; ++s) {
    if (couverts[s].EstVide()) continue;
    const BitSet couvertsLibres = BitSet::DeMot(couverts[s].Bits & libres.Bits);
    if (b.ParSemaine) {
      const int w = std::countr_zero(AGroupe.Semaines);
      tousServices->RetirerBitsSemainePlace(w, AJour.Debut + s, AJour.CausePasDeService, genre, couverts[s]);
      if (!couvertsLibres.EstVide())
        servicesLibres->RetirerBitsSemainePlace(w, AJour.Debut + s, AJour.CauseMaxima, genre, couvertsLibres);
    } else {
      tousServices->RetirerBitsDomainePlace(semaines, AJour.Debut + s, AJour.CausePasDeService, genre, couverts[s]);
      if (!couvertsLibres.EstVide())
        servicesLibres->RetirerBitsDomainePlace(semaines, AJour.Debut + s, AJour.CauseMaxima, genre, couvertsLibres);
    }
  }
}

void TContrainteDeDemiPension::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  DimensionnerValeursIntermediaires(2);
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  TValeursIntermediaires* tousServices = ValeursIntermediairesNumero(0);
  TValeursIntermediaires* servicesLibres = ValeursIntermediairesNumero(1);
  TContexteContraintesCours* contexte = ContexteCours();
  // Without a grid to count on, the counters are never read.
  if (!PreparerBornes(AValeursPlaces)) return;
  const TypeBornes& b = FBornes;
  if (contexte->OptionsEvaluation.Contient(O::oeAvecDiagnostic)) AValeursPlaces.ViderPlacesJusteNotifiees();
  const bool professeur = contexte->RessourceAEvaluer.Genre == G::Professeur;
  // Per kind of week (the weeks of equal offsets), the services the course covers from each start of a
  // day (a start loses them).
  const uint32_t genres = ClasserSemaines(contexte->CoursAEvaluerPlus.Masque, ADomaine);
  // The weeks of a day treated alike: the same kind and the same free services (each week alone when
  // the relaxed values weigh it on its own).
  TypeGroupesServices groupes;
  // The plain counters (not relaxed ones) are written directly when the weeks go together.
  const bool directes = !b.ParSemaine && &tousServices->ClassType() == &TValeursIntermediaires::ClasseStatique() &&
                        &servicesLibres->ClassType() == &TValeursIntermediaires::ClasseStatique();
  // The plain counters are read only on the evaluated meal days, at the starts reaching the window and
  // at those the priority bonus looks at (see Finaliser): only those are written, each row whole.
  const uint32_t premier = std::min(b.Debut < b.Duree ? 0 : b.Debut - b.Duree + 1, b.PremierBonus);
  const uint32_t dernier = std::min(std::max(b.AvecFenetre() ? b.Fin : 0, b.FinBonus), b.PlacesParJour);
  if (!directes) {
    tousServices->InitialiserValeurs(0, ADomaine);
    servicesLibres->InitialiserValeurs(0, ADomaine);
  }
  for (uint32_t j = 0; j < b.Jours; ++j) {
    if (!b.JourRepas[j] || !contexte->JourEstAEvaluer(j)) continue;
    const uint32_t debutJour = j * b.PlacesParJour;
    PlagerViolation(debutJour, debutJour + b.PlacesParJour - 1, TypePlageViolation::pvJournee, SansMatin, SansMatin);
    const TypeJourServices jour{tousServices,
                                servicesLibres,
                                debutJour,
                                b.Debut < b.Duree ? debutJour : debutJour + b.Debut - b.Duree + 1,
                                debutJour + b.Fin - 1,
                                b.CausePasDeService[j],
                                b.CauseMaxima[j]};
    TypeInfoDP* infos = contexte->InfosDP.data() + IndiceJourSemaine(j, 1);  // element w - 1: week w
    const uint32_t nombreGroupes = GrouperSemainesRepas(infos, professeur, genres, ADomaine, groupes);
    if (directes) EcrireLignesServices(jour, groupes, nombreGroupes, premier, dernier);
    for (uint32_t g = 0; g < nombreGroupes; ++g) CompterServicesGroupe(AValeursPlaces, jour, groupes[g], directes);
  }
}

void TContrainteDeDemiPension::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseDe(*this);
  if (!base) return;
  const uint32_t numero = base->FCours->NumArticleCourant();
  if (const auto* cousin = base->FCours->GetArticle(numero))
    AppliquerCousin(AValeursPlaces, numero, cousin->FContenu, ADomaine);
}

void TContrainteDeDemiPension::AppliquerCousin(TValeursPlaces& AValeursPlaces, uint32_t /*ANumeroCousin*/,
                                               const TypeCours& ACousin, const TypeDomaine& ADomaine) {
  TContexteContraintesCours* contexte = ContexteCours();
  const TypeBornes& b = FBornes;
  if (!contexte || b.PlacesParJour == 0 || ACousin.Duree == 0) return;
  const TypeCours* cousin = &ACousin;
  const uint32_t place = contexte->PlaceVraieCousin(*cousin);
  if (place >= AValeursPlaces.InfoBase().PlacesParSemaine) return;
  const uint32_t j = place / b.PlacesParJour, creneau = place % b.PlacesParJour;
  if (j >= b.Jours || !b.JourRepas[j] || !contexte->JourEstAEvaluer(j)) return;
  const uint32_t debutJour = j * b.PlacesParJour;
  const uint64_t derniere = uint64_t{creneau} + cousin->Duree - 1;
  BitSet occupes;
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i)
    if (b.Actifs.Contient(i) && creneau < b.FinService[i] && derniere >= b.DebutService[i]) occupes.Inclure(i);
  // A cousin taking no service changes nothing: its violation's range (made again for each cousin) is
  // only set for one that may forbid.
  if (occupes.EstVide()) return;
  PlagerViolation(debutJour, debutJour + b.PlacesParJour - 1, TypePlageViolation::pvJournee, SansMatin, SansMatin);
  const TTableauDomaine* genants = contexte->Genants();
  const TypeDiagnostic causePasDeService = b.CausePasDeService[j];
  const TypeDiagnostic causeMaxima = b.CauseMaxima[j];
  const auto genre = TypeGenreDiagnostic::DiagnoPourRessource;
  TValeursIntermediaires* tousServices = ValeursIntermediairesNumero(0);
  TValeursIntermediaires* servicesLibres = ValeursIntermediairesNumero(1);
  ParSemaine(ADomaine, [&](int w) {
    BitSet& libres = contexte->InfosDP[IndiceJourSemaine(j, w)].ServicesLibres;
    libres = BitSet::DeMot(libres.Bits & ~occupes.Bits);
  });
  if (!b.AvecFenetre()) return;
  // The cousin takes the services it covers from every start reaching the window, on all its weeks at
  // once (week by week when the relaxed values weigh each week on its own).
  const uint32_t debut = debutJour + b.Debut, fin = debutJour + b.Fin - 1;
  if (b.ParSemaine) {
    ParSemaine(ADomaine, [&](int w) {
      tousServices->DecrementerBits(w, debut, fin, b.Duree, nullptr, occupes, genants, causePasDeService, genre, false);
      servicesLibres->DecrementerBits(w, debut, fin, b.Duree, nullptr, occupes, genants, causeMaxima, genre, false);
    });
  } else {
    tousServices->DecrementerBits(ADomaine, debut, fin, b.Duree, nullptr, occupes, genants, causePasDeService, genre,
                                  false);
    servicesLibres->DecrementerBits(ADomaine, debut, fin, b.Duree, nullptr, occupes, genants, causeMaxima, genre,
                                    false);
  }
}

const TypeEntreesDJ& TContrainteDeDemiPension::EntreesDJ(const TypeCleEntreesDJ& ACle,
                                                         const TypeDemiPension& ADemiPension) {
  for (const TypeEntreesGardees& gardees : FEntreesGardees)
    if (gardees.Cle == ACle) return gardees.Entrees;
  TypeEntreesGardees* nouvelles = nullptr;
  if (FEntreesGardees.size() < NombreEntreesGardees) {
    nouvelles = &FEntreesGardees.emplace_back();
  } else {
    nouvelles = &FEntreesGardees[FProchainesEntreesRemplacees];
    FProchainesEntreesRemplacees = (FProchainesEntreesRemplacees + 1) % NombreEntreesGardees;
  }
  nouvelles->Cle = ACle;
  demi_pension::RemplirEntreesDJ(nouvelles->Entrees, ACle.Avant, BitSet::DeMot(ACle.Libres), ADemiPension,
                                 ACle.PlacesParJour, ACle.Duree, ACle.Masque, ACle.Entier);
  return nouvelles->Entrees;
}

void TContrainteDeDemiPension::EcrireInfosDJ(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                             TContexteContraintesCours& AContexte,
                                             const TypeDemiPension& ADemiPension) {
  const TypeBornes& b = FBornes;
  const TypeDemiPension& dp = ADemiPension;
  // The records of the days and weeks evaluated are written whole below, the others emptied.
  uint8_t evalues = 0;
  for (uint32_t j = 0; j < b.Jours; ++j)
    if (AContexte.JourEstAEvaluer(j)) evalues = static_cast<uint8_t>(evalues | 1u << j);
  AContexte.ViderInfosDJSauf(evalues, ADomaine);
  const bool entier = !PereHeterogene(*this, AContexte);
  const bool avecDiagnostic = AContexte.OptionsEvaluation.Contient(O::oeAvecDiagnostic);
  const auto genre = TypeGenreDiagnostic::DiagnoPourRessource;
  // The entries of a day and week depend on its free services and its week's kind only: the first
  // day and week of each pair computes them into a list of the context, which the others show (over
  // every day of the week). Per kind and set of free services, the day and week computed (-1: none yet),
  // for the kinds met in Initialiser.
  constexpr uint32_t EnsemblesServices = 1u << NombreServicesDemiPension;
  uint32_t genresVus = 0;
  ParSemaine(ADomaine, [&](int w) { genresVus = std::max<uint32_t>(genresVus, FGenresSemaines[w] + 1u); });
  std::array<int16_t, (TypeDomaine::SemaineMax + 1) * EnsemblesServices> modeles;
  std::fill_n(modeles.begin(), size_t{genresVus} * EnsemblesServices, int16_t{-1});
  TypeCleEntreesDJ cle;
  cle.DebutDemiPension = dp.FDebutDemiPension;
  cle.FinDemiPension = dp.FFinDemiPension;
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
    cle.DebutService[i] = dp.FServices[i].FDebutService;
    cle.FinService[i] = dp.FServices[i].FFinService;
  }
  cle.PlacesParJour = b.PlacesParJour;
  cle.Duree = b.Duree;
  cle.Entier = entier;
  for (uint32_t j = 0; j < b.Jours; ++j) {
    if ((evalues >> j & 1) == 0) continue;
    const uint32_t debutJour = j * b.PlacesParJour;
    // The reason given to the window's places on the weeks every start covering them was just forbidden
    // (the blue range of the whole evaluation of this resource).
    const TypeDiagnostic causePasDeService = b.CausePasDeService[j];
    if (avecDiagnostic && dp.FFinDemiPension != 0 && b.AvecFenetre() && causePasDeService != D::DiagAucun)
      AValeursPlaces.NotifierPlageBleue(ADomaine, debutJour + b.Debut, debutJour + b.Fin - 1, b.Duree,
                                        causePasDeService, genre);
    // The day's records and free services from week 1 (element w - 1: week w).
    TypeInfoDJ* gardes = AContexte.InfosDJGardes(j);
    if (!b.JourRepas[j]) {
      const TypeInfoDJ sansRepas{{dp.FFinDemiPension, dp.FDebutDemiPension}, {}, {}};
      ParSemaine(ADomaine, [&](int w) { gardes[w - 1] = sansRepas; });
      continue;
    }
    const TypeInfoDP* infosDP = AContexte.InfosDP.data() + IndiceJourSemaine(j, 1);
    const TypeInfoDJ* infosDJ = AContexte.InfosDJ().data();
    ParSemaine(ADomaine, [&](int w) {
      TypeInfoDJ& info = gardes[w - 1];
      const BitSet libres = infosDP[w - 1].ServicesLibres;
      const uint8_t genreSemaine = FGenresSemaines[w];
      int16_t& modele = modeles[size_t{genreSemaine} * EnsemblesServices + (libres.Bits & (EnsemblesServices - 1))];
      if (modele >= 0) {
        info = infosDJ[static_cast<size_t>(modele)];
        return;
      }
      modele = static_cast<int16_t>(IndiceJourSemaine(j, w));
      info.DJAvant = FenetreServicesCompatibles(dp, libres, 0, 0);
      cle.Avant = info.DJAvant;
      cle.Libres = libres.Bits;
      cle.Masque = FMasquesGenres[genreSemaine];
      const TypeEntreesDJ& gardees = EntreesDJ(cle, dp);
      TypeEntreesDJ& entrees = AContexte.NouvellesEntreesDJ();
      entrees.DJApres.assign(gardees.DJApres.begin(), gardees.DJApres.end());
      entrees.DJEmpietees.assign(gardees.DJEmpietees.begin(), gardees.DJEmpietees.end());
      TContexteContraintesCours::PoserEntreesDJ(info, entrees);
    });
  }
}

void TContrainteDeDemiPension::AjouterBonusPrioritaires(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                                        const TContexteContraintesCours& AContexte) {
  const TypeBornes& b = FBornes;
  const auto genre = TypeGenreDiagnostic::DiagnoPourRessource;
  const uint32_t premier = b.PremierBonus, haut = b.FinBonus;
  const TValeursIntermediaires* servicesLibres = ValeursIntermediairesNumero(1);
  // The lanes of the domain's weeks, all ones (element w - 1: week w).
  std::array<int32_t, TypeDomaine::SemaineMax> dansDomaine;
  for (uint32_t i = 0; i < TypeDomaine::SemaineMax; ++i)
    dansDomaine[i] = -static_cast<int32_t>(ADomaine.ValeurMasquee() >> (i + 1) & 1);
  for (uint32_t j = 0; j < b.Jours && haut != 0; ++j) {
    if (!b.JourRepas[j] || !AContexte.JourEstAEvaluer(j)) continue;
    const uint32_t debutJour = j * b.PlacesParJour;
    // The day's priority services of every week, read once for all its starts.
    std::array<uint32_t, TypeDomaine::SemaineMax> prioritaires;
    const TypeInfoDP* infos = AContexte.InfosDP.data() + IndiceJourSemaine(j, 1);
    for (uint32_t i = 0; i < TypeDomaine::SemaineMax; ++i) prioritaires[i] = infos[i].ServicesPrioritaires.Bits;
    for (uint32_t s = premier; s <= haut - 1; ++s) {
      const uint32_t place = debutJour + s;
      const int32_t* valeurs = servicesLibres->LigneValeurs(place);
      // Whether every week of the domain keeps them, or none, in one fixed-length pass over the lanes
      // (run on vector registers); the weeks are read one by one only when some do.
      int32_t toutes = -1, une = 0;
      for (uint32_t i = 0; i < TypeDomaine::SemaineMax; ++i) {
        const int32_t garde = -static_cast<int32_t>((prioritaires[i] & ~static_cast<uint32_t>(valeurs[i])) == 0);
        toutes &= garde | ~dansDomaine[i];
        une |= garde & dansDomaine[i];
      }
      if (une == 0) continue;
      uint64_t semaines = ADomaine.ValeurMasquee();
      if (toutes == 0) {
        semaines = 0;
        for (uint64_t reste = ADomaine.ValeurMasquee(); reste != 0; reste &= reste - 1) {
          const int w = std::countr_zero(reste);
          semaines |= static_cast<uint64_t>((prioritaires[w - 1] & ~static_cast<uint32_t>(valeurs[w - 1])) == 0) << w;
        }
      }
      if (semaines != 0)
        AValeursPlaces.IncrementerPlace(TypeDomaine::DepuisValeur(semaines), place, BonusServicesPrioritaires,
                                        D::DiagAucun, genre);
    }
  }
}

void TContrainteDeDemiPension::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseDe(*this);
  if (contexte && base && base->FParametresGrille && FBornes.PlacesParJour != 0) {
    EcrireInfosDJ(AValeursPlaces, ADomaine, *contexte, base->FParametresGrille->DemiPension());
    // The bonus of the start places that keep every priority service free, for a class or a part, on
    // the meal days (a day without meal service has no service to keep free).
    const G genreRessource = contexte->RessourceAEvaluer.Genre;
    if (genreRessource == G::Classe || genreRessource == G::PartieDivision)
      AjouterBonusPrioritaires(AValeursPlaces, ADomaine, *contexte);
  }
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace nv
