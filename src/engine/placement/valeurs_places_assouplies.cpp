// Relaxed per-place values: the violation lists, the weighing of a forbid against the relaxations and
// the violation manager (the relaxed counters and the maker of the engine's values:
// valeurs_intermediaires_assouplies.cpp).
#include "engine/placement/valeurs_places_assouplies.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "engine/placement/assouplissements.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations_requetes.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

namespace {

// The week alone; empty outside 1 to 52.
TypeDomaine SemaineSeule(int32_t ASemaine) {
  if (ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return {};
  return TypeDomaine::DepuisValeur(uint64_t{1} << ASemaine);
}

[[noreturn]] void TranstypageIncorrect(const TObject& AObjet) {
  throw EInvalidCast(std::string("Transtypage incorrect : ") + AObjet.ClassType().Nom);
}

// Two identities byte for byte, as the plain class merges them.
inline bool MemeIdentite(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B) {
  uint64_t a[2], b[2];
  std::memcpy(a, &A, sizeof a);
  std::memcpy(b, &B, sizeof b);
  return ((a[0] ^ b[0]) | (a[1] ^ b[1])) == 0;
}

// A plain violation the relaxed values fill again when they reuse it. It declares no class of its own
// (its class reference is the plain one) and keeps the plain rules: to its readers it is a plain
// violation.
class TViolationReutilisable final : public TViolationPotentielle {
 public:
  explicit TViolationReutilisable(const TypePreViolation& APreViolation) : TViolationPotentielle(APreViolation) {}

  // As the constructor fills it, on the weeks given.
  void Reprendre(const TypePreViolation& APreViolation, const TypeDomaine& ASemaines) {
    FIdentite = APreViolation.FIdentite;
    FDomaine = ASemaines;
    FDebutDP = APreViolation.FDebutDP;
    FDureeDP = APreViolation.FDureeDP;
    FDebutComplicite = APreViolation.FDebutComplicite;
    FDureeComplicite = APreViolation.FDureeComplicite;
  }
};

}  // namespace

TValeursPlacesAssouplies* CommeValeursPlacesAssouplies(TValeursPlaces* AValeurs) {
  if (!AValeurs) return nullptr;
  if (!AValeurs->InheritsFrom(TValeursPlacesAssouplies::ClasseStatique())) TranstypageIncorrect(*AValeurs);
  return static_cast<TValeursPlacesAssouplies*>(AValeurs);
}

// --- TValeursPlacesAssouplies: life ---------------------------------------------------------------------

TValeursPlacesAssouplies::TValeursPlacesAssouplies(const TypeInfoGrilleCalcul& AInfoBase, TReservesValeurs& AReserves,
                                                   TJeuDAssouplissements* AAssouplissements, TBaseXiZYV* ABase)
    : TValeursPlaces(AInfoBase, AReserves),
      FAssouplissements(AAssouplissements),
      FBase(ABase),
      FViolations(AInfoBase.PlacesParSemaine),
      FPlaceListee(AInfoBase.PlacesParSemaine, 0) {
  FPlacesAvecViolations.reserve(AInfoBase.PlacesParSemaine);
}

TValeursPlacesAssouplies::TValeursPlacesAssouplies(const TValeursPlacesAssouplies& AModele)
    : TValeursPlacesAssouplies(AModele.InfoBase(), AModele.Reserves(), AModele.FAssouplissements, AModele.FBase) {}

TValeursPlacesAssouplies::~TValeursPlacesAssouplies() {
  // A relaxed counter table still attached to these values would point at nothing.
  Reserves().ReserveValeursIntermediairesAssouplies.DetacherDe(*this);
}

// Without a violable these values forbid as the plain ones; a kind derived from them may not.
inline bool TValeursPlacesAssouplies::EstDeCetteClasse() const {
  return &ClassType() == &TValeursPlacesAssouplies::ClasseStatique();
}

void TValeursPlacesAssouplies::Initialiser(const TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                                           const TypeDomaine& ADomaine, bool AAvecSurDiagnostic) {
  // Forgotten first: the out-of-grid forbids of the initialisation are plain ones.
  FContrainteViolable = nullptr;
  FPlageDerivee = false;
  FPrimitiveSimple = EstDeCetteClasse();
  FGestion = nullptr;
  FDecision.Valide = false;
  FClasseConnue = false;
  TValeursPlaces::Initialiser(AContexte, ADiagnostics, ADomaine, AAvecSurDiagnostic);
  LibererViolations();
}

IGestionViolations* TValeursPlacesAssouplies::Gestion() const {
  if (!FBase) return nullptr;
  // GestionViolationsCourante, its cast made again only when the slot holds another object: the same
  // object of the same dynamic type gives the same manager.
  const TObject* objet = EtatMoteur(*FBase).Objet(TypeObjetMoteur::GestionViolationsCourante);
  if (!objet) return nullptr;
  const std::type_info* type = &typeid(*objet);
  if (objet != FObjetGestion || type != FTypeObjetGestion) {
    FGestionTrouvee = GestionViolationsCourante(*FBase);
    FObjetGestion = objet;
    FTypeObjetGestion = type;
  }
  return FGestionTrouvee;
}

// The helpers a forbid runs at each place are inline, used only in this file: in a position-independent
// build a member defined out of line is called, never inlined.
inline uint32_t TValeursPlacesAssouplies::CoursEvalueNumero() const {
  return Contexte ? Contexte->CoursAEvaluer.Numero : 0;
}

void TValeursPlacesAssouplies::SetContrainteViolable(TViolable* AViolable) {
  FContrainteViolable = nullptr;
  FPlageDerivee = false;
  FPrimitiveSimple = EstDeCetteClasse();
  FGestion = nullptr;
  FDecision.Valide = false;
  FClasseConnue = false;
  if (!AViolable || !DiagnosticsViolables.Contient(AViolable->DiagnosticPourViolation())) return;
  IGestionViolations* gestion = Gestion();
  if (gestion && (gestion->GestionActive() || gestion->RetenirViolationsPotentielles())) {
    FContrainteViolable = AViolable;
    FGestion = gestion;
    // Range forbids under the violable are weighed in one pass, unless a kind derived from these values
    // weighs each start its own way.
    FPlageDerivee = FPrimitiveSimple;
    FPrimitiveSimple = false;
  }
}

void TValeursPlacesAssouplies::Copier(const TValeursPlaces& ASource) {
  if (&ASource == this) return;
  if (!ASource.InheritsFrom(TValeursPlacesAssouplies::ClasseStatique())) TranstypageIncorrect(ASource);
  TValeursPlaces::Copier(ASource);
  if (!FAssouplissements) FAssouplissements = static_cast<const TValeursPlacesAssouplies&>(ASource).FAssouplissements;
  FDecision.Valide = false;
  LibererViolations();
}

// --- counters -------------------------------------------------------------------------------------------

TValeursIntermediaires* TValeursPlacesAssouplies::InstancierValeursIntermediaires() {
  TReserveVI& reserve = Reserves().ReserveValeursIntermediairesAssouplies;
  if (TValeursIntermediaires* libre = reserve.ChercherInstance(*this)) return libre;
  UniqueObjet<TValeursIntermediaires> nouvelle(Creer<TValeursIntermediairesAssouplies>(*this));
  TValeursIntermediaires* resultat = nouvelle.get();
  reserve.AjouterInstance(std::move(nouvelle));
  return resultat;
}

void TValeursPlacesAssouplies::ViderValeursIntermediaires() {
  Reserves().ReserveValeursIntermediairesAssouplies.Vider();
  TValeursPlaces::ViderValeursIntermediaires();
}

// --- the violation lists --------------------------------------------------------------------------------

inline void TValeursPlacesAssouplies::NoterPlaceAvecViolations(uint32_t APlace) {
  if (FPlaceListee[APlace]) return;
  FPlaceListee[APlace] = 1;
  FPlacesAvecViolations.push_back(APlace);
}

void TValeursPlacesAssouplies::LibererViolationsALaPlace(uint32_t APlace) {
  TypeListeViolations& liste = FViolations[APlace];
  if (liste.AvecAutres) {
    for (uint32_t i = 0; i < liste.Nombre; ++i) {
      TypeViolationGardee& gardee = liste.Gardees[i];
      if (!gardee.Reutilisable) gardee.Objet.reset();
    }
    liste.AvecAutres = false;
  }
  liste.Nombre = 0;
}

void TValeursPlacesAssouplies::LibererViolations() {
  FListeParcours = nullptr;
  FIndiceParcours = 0;
  for (uint32_t p : FPlacesAvecViolations) {
    LibererViolationsALaPlace(p);
    FPlaceListee[p] = 0;
  }
  FPlacesAvecViolations.clear();
}

TViolationPotentielle* TValeursPlacesAssouplies::Fusionner(uint32_t APlace, const TViolationPotentielle& AViolation) {
  const TypeListeViolations& liste = FViolations[APlace];
  for (uint32_t i = 0; i < liste.Nombre; ++i) {
    const TypeViolationGardee& gardee = liste.Gardees[i];
    TViolationPotentielle* v = gardee.Objet.get();
    if (gardee.Reutilisable ? MemeIdentite(v->Identite(), AViolation.Identite()) : v->EstFusionnableAvec(&AViolation)) {
      v->SetDomaine(v->Domaine() + AViolation.Domaine());
      return v;
    }
  }
  return nullptr;
}

namespace {

// Whether a kept violation of another class takes a plain violation of the pre-violation on the weeks: it
// decides by itself, on a violation made for the question.
[[gnu::noinline]] bool FusionnableAvecAutreClasse(const TViolationPotentielle& AGardee,
                                                  const TypePreViolation& APreViolation, const TypeDomaine& ASemaines) {
  TypePreViolation pre = APreViolation;
  pre.FDomaine = ASemaines;
  const TViolationPotentielle candidate(pre);
  return AGardee.EstFusionnableAvec(&candidate);
}

}  // namespace

inline TViolationPotentielle* TValeursPlacesAssouplies::FusionnerPreViolation(uint32_t APlace,
                                                                              const TypePreViolation& APreViolation,
                                                                              const TypeDomaine& ASemaines) {
  const TypeListeViolations& liste = FViolations[APlace];
  for (uint32_t i = 0; i < liste.Nombre; ++i) {
    const TypeViolationGardee& gardee = liste.Gardees[i];
    TViolationPotentielle* v = gardee.Objet.get();
    if (gardee.Reutilisable ? MemeIdentite(v->Identite(), APreViolation.FIdentite)
                            : FusionnableAvecAutreClasse(*v, APreViolation, ASemaines)) {
      v->SetDomaine(v->Domaine() + ASemaines);
      return v;
    }
  }
  return nullptr;
}

TViolationPotentielle* TValeursPlacesAssouplies::Garder(uint32_t APlace, UniqueObjet<TViolationPotentielle> AViolation,
                                                        bool AReutilisable) {
  NoterPlaceAvecViolations(APlace);
  TypeListeViolations& liste = FViolations[APlace];
  if (liste.Nombre == liste.Gardees.size()) {
    liste.Gardees.push_back({});
  } else if (liste.Gardees[liste.Nombre].Objet) {
    TypeViolationGardee libre = std::move(liste.Gardees[liste.Nombre]);
    liste.Gardees.push_back(std::move(libre));
  }
  TypeViolationGardee& gardee = liste.Gardees[liste.Nombre++];
  gardee.Objet = std::move(AViolation);
  gardee.Reutilisable = AReutilisable;
  liste.AvecAutres |= !AReutilisable;
  return gardee.Objet.get();
}

inline TViolationPotentielle* TValeursPlacesAssouplies::GarderViolationSimple(uint32_t APlace,
                                                                              const TypePreViolation& APreViolation,
                                                                              const TypeDomaine& ASemaines) {
  TypeListeViolations& liste = FViolations[APlace];
  if (liste.Nombre < liste.Gardees.size()) {
    if (TViolationPotentielle* libre = liste.Gardees[liste.Nombre].Objet.get()) {
      NoterPlaceAvecViolations(APlace);
      static_cast<TViolationReutilisable*>(libre)->Reprendre(APreViolation, ASemaines);
      ++liste.Nombre;
      return libre;
    }
  }
  TypePreViolation pre = APreViolation;
  pre.FDomaine = ASemaines;
  return Garder(APlace, UniqueObjet<TViolationPotentielle>(Creer<TViolationReutilisable>(pre)), true);
}

inline bool TValeursPlacesAssouplies::ClasseDeclaree(TypeDiagnostic ADiagnostic) {
  if (!FClasseConnue || FDiagnosticClasse != ADiagnostic) {
    FDiagnosticClasse = ADiagnostic;
    FClasseDeclaree = TViolationPotentielle::ClasseViolationDeclaree(ADiagnostic) != nullptr;
    FClasseConnue = true;
  }
  return FClasseDeclaree;
}

TViolationPotentielle* TValeursPlacesAssouplies::AjouterViolationALaPlace(
    const TypeDomaine& ADomaine, uint32_t APlace, UniqueObjet<TViolationPotentielle> AViolation) {
  if (!AViolation || APlace >= FViolations.size()) return nullptr;
  AViolation->SetDomaine(AViolation->Domaine() * ADomaine);
  if (AViolation->Domaine().EstVide()) return nullptr;
  if (TViolationPotentielle* gardee = Fusionner(APlace, *AViolation)) return gardee;
  return Garder(APlace, std::move(AViolation));
}

inline TViolationPotentielle* TValeursPlacesAssouplies::AjouterViolationDuViolable(const TypeDomaine& ADomaine,
                                                                                   uint32_t APlace, int32_t& AIncrement,
                                                                                   TypeDeltaSeuilViolation& ADelta) {
  // What the violable's `SurRequeteViolation` gives, read where it stands: the plain class needs no copy
  // of the pre-violation.
  const TViolable& violable = *FContrainteViolable;
  const TypePreViolation& pre = violable.PreViolation;
  ADelta = violable.DeltaSeuilViolation;
  AIncrement = 0;
  if (APlace >= FViolations.size() || ClasseDeclaree(pre.FIdentite.FDiagnostic))
    return AjouterViolationALaPlace(
        ADomaine, APlace, UniqueObjet<TViolationPotentielle>(TViolationPotentielle::InstancierViolation(pre)));
  // The plain class: a violation merged into a kept one is never made, and a new one reuses the storage
  // of an earlier evaluation's.
  const TypeDomaine semaines = pre.FDomaine * ADomaine;
  if (semaines.EstVide()) return nullptr;
  if (TViolationPotentielle* gardee = FusionnerPreViolation(APlace, pre, semaines)) return gardee;
  return GarderViolationSimple(APlace, pre, semaines);
}

void TValeursPlacesAssouplies::TransfererViolationsDe(TValeursPlacesAssouplies& ASource, const TypeDomaine&,
                                                      uint32_t APlace) {
  if (&ASource == this || APlace >= FViolations.size()) return;
  LibererViolationsALaPlace(APlace);
  if (APlace >= ASource.FViolations.size()) return;
  TypeListeViolations& source = ASource.FViolations[APlace];
  TypeListeViolations& cible = FViolations[APlace];
  // Each violation changes places with the entry after the target's violations: the source keeps the
  // target's reusable ones out of use.
  for (uint32_t i = 0; i < source.Nombre; ++i) {
    TypeViolationGardee& v = source.Gardees[i];
    if (cible.Nombre == cible.Gardees.size()) cible.Gardees.push_back({});
    std::swap(cible.Gardees[cible.Nombre++], v);
    cible.AvecAutres |= !cible.Gardees[cible.Nombre - 1].Reutilisable;
  }
  source.Nombre = 0;
  source.AvecAutres = false;
  if (cible.Nombre != 0) NoterPlaceAvecViolations(APlace);
}

// --- the relaxed path -----------------------------------------------------------------------------------

TValeursPlacesAssouplies::TypeEvaluationViolation TValeursPlacesAssouplies::EvaluerViolation(
    const TypeDomaine& ADomaine, uint32_t APlace) {
  TypeEvaluationViolation resultat;
  resultat.Refusees = ADomaine;
  if (!FContrainteViolable) return resultat;
  bool pesee = false;
  const uint64_t acceptees = PeserViolation(ADomaine, APlace, resultat.Increment, pesee);
  if (pesee) {
    resultat.Acceptees = TypeDomaine::DepuisValeur(acceptees);
    resultat.Refusees = TypeDomaine::DepuisValeur(ADomaine.ValeurMasquee() & ~acceptees);
  }
  return resultat;
}

inline uint64_t TValeursPlacesAssouplies::PeserViolation(const TypeDomaine& ADomaine, uint32_t APlace,
                                                         int32_t& AIncrement, bool& APesee, TypePeseePlage* APlage) {
  TypeDeltaSeuilViolation delta;
  const TViolationPotentielle* gardee = AjouterViolationDuViolable(ADomaine, APlace, AIncrement, delta);
  APesee = gardee != nullptr;
  if (!gardee) return 0;
  if (!APlage) return SemainesViolationAcceptees(ADomaine, *gardee, delta, APlace) & ADomaine.ValeurMasquee();
  // The accepted weeks lie within the kept violation's weeks asked, and the decision reads the violation's
  // identity and weeks only: the same ones at the next start of the range are accepted on the same weeks.
  const uint64_t domaine = gardee->Domaine().ValeurMasquee();
  const uint64_t semaines = domaine & ADomaine.ValeurMasquee();
  TypePeseePlage& p = *APlage;
  if (!p.Valide || p.Semaines != semaines || p.DomaineViolation != domaine ||
      !MemeIdentite(p.Identite, gardee->Identite())) {
    p.Acceptees = SemainesViolationAcceptees(ADomaine, *gardee, delta, APlace) & ADomaine.ValeurMasquee();
    p.Identite = gardee->Identite();
    p.DomaineViolation = domaine;
    p.Semaines = semaines;
    p.Valide = true;
  }
  return p.Acceptees;
}

inline const TValeursPlacesAssouplies::TypeDecision& TValeursPlacesAssouplies::Decider(
    const TViolationPotentielle& AViolation, const TypeDomaine& ASemaines) {
  const TypeIdentiteViolation& identite = AViolation.Identite();
  const uint32_t saufCours = CoursEvalueNumero();
  IGestionViolations* gestion = FContrainteViolable ? FGestion : Gestion();
  TypeDecision& d = FDecision;
  // The relaxation is the only part of the decision the violation's own weeks choose.
  if (FContrainteViolable && d.Valide && d.SaufCours == saufCours && d.Semaines == ASemaines &&
      MemeIdentite(d.Identite, identite) &&
      (d.DomaineViolation == AViolation.Domaine() ||
       d.Assouplissement == (FAssouplissements ? FAssouplissements->Element(&AViolation) : nullptr))) {
    // The forced record read by the relaxation is the one found for this identity.
    if (!d.Forcees.EstVide()) {
      const TypeViolationForcee* courante = gestion->ViolationForceeCourante();
      if (!courante || !MemeIdentite(courante->FIdentite, d.IdentiteForcee))
        gestion->ChercherViolationForcee(d.IdentiteForcee);
    }
    return d;
  }
  return DeciderANouveau(AViolation, ASemaines);
}

const TValeursPlacesAssouplies::TypeDecision& TValeursPlacesAssouplies::DeciderANouveau(
    const TViolationPotentielle& AViolation, const TypeDomaine& ASemaines) {
  const TypeIdentiteViolation& identite = AViolation.Identite();
  const uint32_t saufCours = CoursEvalueNumero();
  IGestionViolations* gestion = FContrainteViolable ? FGestion : Gestion();
  TypeDecision& d = FDecision;
  // Member by member: a decision built anew would fill its week sets byte by byte, then read them whole.
  d.Refusee = true;
  d.Forcees = d.Plus = TypeDomaine::DepuisValeur(0);
  d.IdentiteForcee = TypeIdentiteViolation();
  d.Valide = FContrainteViolable != nullptr;
  d.Identite = identite;
  d.DomaineViolation = AViolation.Domaine();
  d.Semaines = ASemaines;
  d.SaufCours = saufCours;
  d.Assouplissement = FAssouplissements ? FAssouplissements->Element(&AViolation) : nullptr;
  TAssouplissement* assouplissement = d.Assouplissement;
  if (!assouplissement || !gestion || !gestion->GestionActive()) return d;

  // The forced weeks and the forced violations of the resource.
  TypeReponsesGestion& r = Reponses(*gestion, identite, ASemaines, saufCours);
  int32_t autorisees = 0;
  if (r.Forcee) {
    d.IdentiteForcee = r.Forcee->FIdentite;
    d.Forcees = r.Forcee->FDomaineForce * ASemaines;
    autorisees = r.ForceesDeRessource;
    // The relaxation reads the forced record found as the current one.
    if (gestion->ViolationForceeCourante() != r.Forcee) gestion->ChercherViolationForcee(d.IdentiteForcee);
  }
  const bool jeuActif = FAssouplissements->JeuActif();
  if (jeuActif && assouplissement->GetActif())
    autorisees = std::max<int32_t>(autorisees, assouplissement->GetNbViolationsAutoriseesParRessource());
  if (autorisees <= 0) return d;
  if (r.Semblables < 0) r.Semblables = gestion->NombreDeViolationsSemblables(identite, ASemaines, saufCours);
  if (r.Semblables >= autorisees) return d;
  d.Refusee = false;

  // The weeks the plus threshold may grant.
  if (!jeuActif) return d;
  if (r.MemesJours < 0) r.MemesJours = gestion->ViolationSemblableMemesJours(identite, ASemaines, saufCours) ? 1 : 0;
  if (r.MemesJours != 0) return d;
  const uint32_t maximum =
      FBase && FBase->FParametresCalculateur ? FBase->FParametresCalculateur->MaxContraintesParRessource() : 0;
  if (maximum != 0 && r.Diagnostics < 0)
    r.Diagnostics = static_cast<int32_t>(
        std::min<uint32_t>(gestion->NombreDiagnosticsViolesPourRessource(
                               identite.FGenreRessource, identite.FNumeroRessource, ASemaines, saufCours),
                           static_cast<uint32_t>(std::numeric_limits<int32_t>::max())));
  const bool dansMaximum = maximum == 0 || static_cast<uint32_t>(r.Diagnostics) <= maximum;
  if (dansMaximum && assouplissement->ConditionEnPlus(identite)) d.Plus = ASemaines;
  return d;
}

namespace {

// The first entry of the pair of the answers' table (of ATaille entries, a power of 2) an answer goes in.
inline size_t PaireReponses(const TypeIdentiteViolation& AIdentite, uint64_t ASemaines, uint32_t ASaufCours,
                            size_t ATaille) {
  uint64_t mots[2];
  std::memcpy(mots, &AIdentite, sizeof mots);
  uint64_t h = (mots[0] * 0x9E3779B97F4A7C15u) ^ (mots[1] * 0xC2B2AE3D27D4EB4Fu) ^ (ASemaines * 0x165667B19E3779F9u) ^
               ASaufCours;
  h ^= h >> 29;
  return static_cast<size_t>(h) & (ATaille - 2);
}

}  // namespace

TValeursPlacesAssouplies::TypeReponsesGestion& TValeursPlacesAssouplies::Reponses(
    IGestionViolations& AGestion, const TypeIdentiteViolation& AIdentite, const TypeDomaine& ASemaines,
    uint32_t ASaufCours) {
  constexpr size_t TailleInitiale = 512, TailleMax = size_t{1} << 13;
  // The entries are marked with a generation of their own, taken anew whenever the manager or its stamp
  // changes: whatever values the stamps take, an entry of before is never read.
  const uint64_t estampille = AGestion.Estampille();
  if (&AGestion != FGestionReponses || estampille != FEstampilleReponses) {
    FGestionReponses = &AGestion;
    FEstampilleReponses = estampille;
    ++FGenerationReponses;
    FReponsesSousEstampille = 0;
  }
  const uint64_t generation = FGenerationReponses;
  if (FReponses.empty()) FReponses.resize(TailleInitiale);
  const uint64_t semaines = ASemaines.ValeurMasquee();
  const size_t paire = PaireReponses(AIdentite, semaines, ASaufCours, FReponses.size());
  for (size_t i = paire; i < paire + 2; ++i) {
    TypeReponsesGestion& r = FReponses[i];
    if (r.Generation == generation && r.Semaines == semaines && r.SaufCours == ASaufCours &&
        MemeIdentite(r.Identite, AIdentite))
      return r;
  }
  // A new answer: in the pair's entry of another generation, else in turn over the pair's two.
  if (++FReponsesSousEstampille > FReponses.size() / 2 && FReponses.size() < TailleMax) {
    // The answers of the stamp move into the table twice as large (those its pairs cannot take are dropped):
    // a table that grows while a first run of evaluations asks does not ask them all again.
    std::vector<TypeReponsesGestion> anciennes(FReponses.size() * 2);
    anciennes.swap(FReponses);
    uint32_t gardees = 0;
    for (const TypeReponsesGestion& a : anciennes) {
      if (a.Generation != generation) continue;
      const size_t p = PaireReponses(a.Identite, a.Semaines, a.SaufCours, FReponses.size());
      const size_t libre = FReponses[p].Generation != generation ? p : p + 1;
      if (FReponses[libre].Generation == generation) continue;
      FReponses[libre] = a;
      ++gardees;
    }
    FReponsesSousEstampille = gardees;
    return Reponses(AGestion, AIdentite, ASemaines, ASaufCours);
  }
  size_t choisie = paire + (FReponsesSousEstampille & 1);
  if (FReponses[paire].Generation != generation)
    choisie = paire;
  else if (FReponses[paire + 1].Generation != generation)
    choisie = paire + 1;
  TypeReponsesGestion& r = FReponses[choisie];
  r.Generation = generation;
  r.Identite = AIdentite;
  r.Semaines = semaines;
  r.SaufCours = ASaufCours;
  r.Forcee = nullptr;
  r.ForceesDeRessource = 0;
  r.Semblables = r.Diagnostics = -1;
  r.MemesJours = -1;
  if (!AGestion.AViolationsForcees()) return r;
  const TypeViolationForcee* forcee = AGestion.ChercherViolationForcee(AIdentite);
  if (!forcee && AIdentite.FGenreRessource == TypeGenreRessource::PartieDivision && FBase && FBase->FPartieDeClasse) {
    TypeIdentiteViolation classe = AIdentite;
    classe.FGenreRessource = TypeGenreRessource::Classe;
    classe.FNumeroRessource = FBase->FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(AIdentite.FNumeroRessource);
    if (classe.FNumeroRessource != 0) forcee = AGestion.ChercherViolationForcee(classe);
  }
  if (forcee && forcee->FDomaineForce.Rencontre(ASemaines)) {
    r.Forcee = forcee;
    r.ForceesDeRessource = AGestion.NombreDeViolationsForceesFixeesPourRessource(
        forcee->FIdentite.FGenreRessource, forcee->FIdentite.FNumeroRessource, ASemaines);
  }
  return r;
}

TypeDomaine TValeursPlacesAssouplies::DomaineViolationAcceptee(const TypeDomaine& ADomaine,
                                                               const TViolationPotentielle& AViolation,
                                                               const TypeDeltaSeuilViolation& ADelta, uint32_t APlace) {
  return TypeDomaine::DepuisValeur(SemainesViolationAcceptees(ADomaine, AViolation, ADelta, APlace));
}

inline uint64_t TValeursPlacesAssouplies::SemainesViolationAcceptees(const TypeDomaine& ADomaine,
                                                                     const TViolationPotentielle& AViolation,
                                                                     const TypeDeltaSeuilViolation& ADelta,
                                                                     uint32_t APlace) {
  // Only weeks of the violation kept can be accepted: a week accepted outside them would be a violation
  // nobody records.
  const TypeDecision& decision = Decider(AViolation, AViolation.Domaine() * ADomaine);
  if (decision.Refusee) return 0;
  uint64_t plus = decision.Plus.ValeurMasquee();
  uint64_t forcees = decision.Forcees.ValeurMasquee();
  if (!ADelta.FRespecte) {
    if (plus && !decision.Assouplissement->DansSeuilPlus(ADelta)) plus = 0;
    if (forcees && !decision.Assouplissement->DansSeuilForce(ADelta, decision.Forcees)) forcees = 0;
  }
  TValeursIntermediaires* responsable =
      FContrainteViolable ? FContrainteViolable->ValeursIntermediairesResponsable : nullptr;
  if (plus && responsable && responsable->InheritsFrom(TValeursIntermediairesAssouplies::ClasseStatique())) {
    TypeDomaine acceptees;
    static_cast<TValeursIntermediairesAssouplies*>(responsable)
        ->ReincrementerDomaine(TypeDomaine::DepuisValeur(plus), APlace, acceptees, TypeDomaine::DepuisValeur(forcees));
    return acceptees.ValeurMasquee();
  }
  return plus | forcees;
}

TDiagnostics* TValeursPlacesAssouplies::StoreAssouplis() const {
  if (!FBase) return DiagnosticsAssouplis();
  return static_cast<TDiagnostics*>(EtatMoteur(*FBase).Objet(TypeObjetMoteur::DiagnosticsAssouplis));
}

void TValeursPlacesAssouplies::RendreSuspectes(const TypeDomaine& AAcceptees, const TypeDomaine& ARaisons,
                                               uint32_t APlace, int32_t AIncrement, TypeDiagnostic ACauseDiagno,
                                               TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs) {
  AjouterRaison(ARaisons, APlace, ACauseDiagno);
  IncrementerValeur(AAcceptees, APlace, AIncrement);
  AjouterSuspectes(AAcceptees, APlace);
  if (!FDiagnostics) return;
  if (TDiagnostics* assouplis = StoreAssouplis())
    assouplis->Ajouter(AAcceptees, APlace, ACauseDiagno, AGenreDiagno, AArgs ? AArgs->Mat1 : 0,
                       AArgs ? AArgs->Mat2 : 0);
}

bool TValeursPlacesAssouplies::InterdireSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                                     TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs) {
  if (FContrainteViolable && DiagnosticsViolables.Contient(ACauseDiagno)) {
    const TypeDomaine semaine = SemaineSeule(ASemaine);
    if (!semaine.EstVide()) {
      int32_t increment = 0;
      bool pesee = false;
      if (PeserViolation(semaine, APlace, increment, pesee) != 0) {
        RendreSuspectes(semaine, semaine, APlace, increment, ACauseDiagno, AGenreDiagno, AArgs);
        return true;
      }
    }
  }
  return TValeursPlaces::InterdireSemainePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
}

TypeDomaine TValeursPlacesAssouplies::InterdireDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                            TypeDiagnostic ACauseDiagno,
                                                            TypeGenreDiagnostic AGenreDiagno,
                                                            const TypeArgsEtendus* AArgs) {
  // Most forbids come without a violable (the occupation): they go straight to the plain forbid, without
  // the weighing's frame.
  if (ADomaine.ValeurMasquee() == 0) return TypeDomaine::DepuisValeur(0);
  if (!FContrainteViolable)
    return TValeursPlaces::InterdireDomainePlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
  return InterdireDomainePlaceViolable(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
}

inline TypeDomaine TValeursPlacesAssouplies::InterdireSousViolable(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                   TypeDiagnostic ACauseDiagno,
                                                                   TypeGenreDiagnostic AGenreDiagno,
                                                                   const TypeArgsEtendus* AArgs,
                                                                   TypePeseePlage* APlage) {
  // The weeks as words: a week set filled member by member and then read whole would wait on its stores.
  const uint64_t demandees = ADomaine.ValeurMasquee();
  int32_t increment = 0;
  bool pesee = false;
  const uint64_t acceptees = PeserViolation(ADomaine, APlace, increment, pesee, APlage);
  // Nothing accepted: the weeks asked forbidden (as given when nothing was weighed).
  if (acceptees == 0)
    return TValeursPlaces::InterdireDomainePlace(pesee ? TypeDomaine::DepuisValeur(demandees) : ADomaine, APlace,
                                                 ACauseDiagno, AGenreDiagno, AArgs);
  // The plain forbid of the refused weeks and the accepted ones made suspect, in one pass: every week asked
  // suspect with the reason, the refused ones impossible with the courses in the way, then the stores told
  // in that order.
  const uint64_t refusees = demandees & ~acceptees;
  const TypeDomaine interdites = TypeDomaine::DepuisValeur(refusees);
  const TypeDomaine suspectes = TypeDomaine::DepuisValeur(acceptees);
  AjouterImpossiblesEtSuspectes(interdites, TypeDomaine::DepuisValeur(demandees), APlace);
  AjouterRaison(ADomaine, APlace, ACauseDiagno);
  if (refusees != 0 && AArgs && !AArgs->Genants.empty()) AjouterGenants(interdites, APlace, AArgs->Genants);
  if (increment != 0) IncrementerValeur(suspectes, APlace, increment);
  if (FDiagnostics) {
    if (refusees != 0)
      FDiagnostics->Ajouter(interdites, APlace, ACauseDiagno, AGenreDiagno, AArgs ? AArgs->Mat1 : 0,
                            AArgs ? AArgs->Mat2 : 0);
    if (TDiagnostics* assouplis = StoreAssouplis())
      assouplis->Ajouter(suspectes, APlace, ACauseDiagno, AGenreDiagno, AArgs ? AArgs->Mat1 : 0,
                         AArgs ? AArgs->Mat2 : 0);
  }
  return interdites;
}

TypeDomaine TValeursPlacesAssouplies::InterdireDomainePlaceViolable(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                    TypeDiagnostic ACauseDiagno,
                                                                    TypeGenreDiagnostic AGenreDiagno,
                                                                    const TypeArgsEtendus* AArgs) {
  return InterdireSousViolable(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
}

TypeDomaine TValeursPlacesAssouplies::InterdirePlageDomaine(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                            uint32_t ADuree, const TMasqueCours* AMasque,
                                                            const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                                            TypeGenreDiagnostic AGenreDiagno,
                                                            const TypeArgsEtendus& AArgs) {
  if (!FContrainteViolable)
    return TValeursPlaces::InterdirePlageDomaine(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, ACauseDiagno,
                                                 AGenreDiagno, AArgs);
  // Under a violable, the range in one pass: each start weighed and forbidden where it stands, without a
  // call per start (the walk gives no start an empty week set). A relaxed counter responsible for the
  // forbid weighs each start on its own thresholds; otherwise a start whose kept violation is the last
  // one weighed takes its accepted weeks.
  const TViolable& violable = *FContrainteViolable;
  TValeursIntermediaires* responsable = violable.ValeursIntermediairesResponsable;
  TypePeseePlage pesee;
  TypePeseePlage* plage =
      responsable && responsable->InheritsFrom(TValeursIntermediairesAssouplies::ClasseStatique()) ? nullptr : &pesee;
  const TypePreViolation& pre = violable.PreViolation;
  if (!plage || FDiagnostics || ClasseDeclaree(pre.FIdentite.FDiagnostic))
    return ParcourirPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](const TypeDomaine& w, uint32_t p) {
      return InterdireSousViolable(w, p, ACauseDiagno, AGenreDiagno, &AArgs, plage);
    });
  // The plain class of violation, no store to tell, no counter: what the start's own forbid does, with what
  // the violable gives read once for the range.
  const uint64_t semainesPre = pre.FDomaine.ValeurMasquee();
  const TypeDeltaSeuilViolation& delta = violable.DeltaSeuilViolation;
  const size_t nombreListes = FViolations.size();
  return ParcourirPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](const TypeDomaine& w, uint32_t p) {
    const uint64_t demandees = w.ValeurMasquee();
    const uint64_t semaines = semainesPre & demandees;
    uint64_t acceptees = 0;
    if (semaines != 0 && p < nombreListes) {
      const TypeDomaine s = TypeDomaine::DepuisValeur(semaines);
      TViolationPotentielle* gardee = FusionnerPreViolation(p, pre, s);
      if (!gardee) gardee = GarderViolationSimple(p, pre, s);
      const uint64_t domaine = gardee->Domaine().ValeurMasquee();
      const uint64_t pesees = domaine & demandees;
      if (!pesee.Valide || pesee.Semaines != pesees || pesee.DomaineViolation != domaine ||
          !MemeIdentite(pesee.Identite, gardee->Identite())) {
        pesee.Acceptees = SemainesViolationAcceptees(w, *gardee, delta, p) & demandees;
        pesee.Identite = gardee->Identite();
        pesee.DomaineViolation = domaine;
        pesee.Semaines = pesees;
        pesee.Valide = true;
      }
      acceptees = pesee.Acceptees;
    }
    const uint64_t refusees = demandees & ~acceptees;
    const TypeDomaine interdites = TypeDomaine::DepuisValeur(refusees);
    AjouterImpossiblesEtSuspectes(interdites, w, p);
    AjouterRaison(w, p, ACauseDiagno);
    if (refusees != 0 && !AArgs.Genants.empty()) AjouterGenants(interdites, p, AArgs.Genants);
    return interdites;
  });
}

// --- violations noted elsewhere than where they are decided --------------------------------------------

void TValeursPlacesAssouplies::NoterViolationDelocalisee(const TypeDomaine& ADomaine, uint32_t APlace) {
  if (!FContrainteViolable || APlace >= NombrePlaces()) return;
  const TypeDomaine semaines = ADomaine - PlacesSuspectes().GetDomaine(APlace);
  if (semaines.EstVide()) return;
  int32_t increment = 0;
  TypeDeltaSeuilViolation delta;
  AjouterViolationDuViolable(semaines, APlace, increment, delta);
}

void TValeursPlacesAssouplies::NoterViolationDelocalisee(int32_t ASemaine, uint32_t APlace) {
  NoterViolationDelocalisee(SemaineSeule(ASemaine), APlace);
}

void TValeursPlacesAssouplies::ViolationDelocalisee(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                    uint32_t ADuree, const TMasqueCours* AMasque,
                                                    const TTableauDomaine* AExclus, TypeDiagnostic,
                                                    TypeGenreDiagnostic) {
  if (!FContrainteViolable) return;
  ParcourirPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](const TypeDomaine& w, uint32_t p) {
    NoterViolationDelocalisee(w, p);
    return TypeDomaine();
  });
}

void TValeursPlacesAssouplies::ViolationDelocalisee(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                                    const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                                                    TypeDiagnostic, TypeGenreDiagnostic) {
  if (!FContrainteViolable) return;
  ParcourirPlage(ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](int32_t w, uint32_t p) {
    NoterViolationDelocalisee(w, p);
    return false;
  });
}

}  // namespace nv
