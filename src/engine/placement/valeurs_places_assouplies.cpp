// Relaxed per-place values: the violation lists, the weighing of a forbid against the relaxations and
// the violation manager, the relaxed counters and their pool, the maker of the engine's values.
#include "engine/placement/valeurs_places_assouplies.h"

#include <algorithm>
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

TValeursPlacesAssouplies* CommeAssouplies(TValeursPlaces* AValeurs) {
  if (!AValeurs) return nullptr;
  if (!AValeurs->InheritsFrom(TValeursPlacesAssouplies::ClasseStatique())) TranstypageIncorrect(*AValeurs);
  return static_cast<TValeursPlacesAssouplies*>(AValeurs);
}

}  // namespace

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

void TValeursPlacesAssouplies::Initialiser(const TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                                           const TypeDomaine& ADomaine, bool AAvecSurDiagnostic) {
  // Forgotten first: the out-of-grid forbids of the initialisation are plain ones.
  FContrainteViolable = nullptr;
  FGestion = nullptr;
  FDecision.Valide = false;
  TValeursPlaces::Initialiser(AContexte, ADiagnostics, ADomaine, AAvecSurDiagnostic);
  LibererViolations();
}

IGestionViolations* TValeursPlacesAssouplies::Gestion() const {
  return FBase ? GestionViolationsCourante(*FBase) : nullptr;
}

uint32_t TValeursPlacesAssouplies::CoursEvalueNumero() const { return Contexte ? Contexte->CoursAEvaluer.Numero : 0; }

void TValeursPlacesAssouplies::SetContrainteViolable(TViolable* AViolable) {
  FContrainteViolable = nullptr;
  FGestion = nullptr;
  FDecision.Valide = false;
  if (!AViolable || !DiagnosticsViolables.Contient(AViolable->DiagnosticPourViolation())) return;
  IGestionViolations* gestion = Gestion();
  if (gestion && (gestion->GestionActive() || gestion->RetenirViolationsPotentielles())) {
    FContrainteViolable = AViolable;
    FGestion = gestion;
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

void TValeursPlacesAssouplies::NoterPlaceAvecViolations(uint32_t APlace) {
  if (FPlaceListee[APlace]) return;
  FPlaceListee[APlace] = 1;
  FPlacesAvecViolations.push_back(APlace);
}

void TValeursPlacesAssouplies::LibererViolationsALaPlace(uint32_t APlace) { FViolations[APlace].clear(); }

void TValeursPlacesAssouplies::LibererViolations() {
  FListeParcours = nullptr;
  FIndiceParcours = 0;
  for (uint32_t p : FPlacesAvecViolations) {
    FViolations[p].clear();
    FPlaceListee[p] = 0;
  }
  FPlacesAvecViolations.clear();
}

TViolationPotentielle* TValeursPlacesAssouplies::Fusionner(uint32_t APlace, const TViolationPotentielle& AViolation) {
  for (const UniqueObjet<TViolationPotentielle>& gardee : FViolations[APlace]) {
    if (gardee && gardee->EstFusionnableAvec(&AViolation)) {
      gardee->SetDomaine(gardee->Domaine() + AViolation.Domaine());
      return gardee.get();
    }
  }
  return nullptr;
}

TViolationPotentielle* TValeursPlacesAssouplies::Garder(uint32_t APlace,
                                                        UniqueObjet<TViolationPotentielle> AViolation) {
  NoterPlaceAvecViolations(APlace);
  TypeListeViolations& liste = FViolations[APlace];
  liste.push_back(std::move(AViolation));
  return liste.back().get();
}

TViolationPotentielle* TValeursPlacesAssouplies::AjouterViolationALaPlace(
    const TypeDomaine& ADomaine, uint32_t APlace, UniqueObjet<TViolationPotentielle> AViolation) {
  if (!AViolation || APlace >= FViolations.size()) return nullptr;
  AViolation->SetDomaine(AViolation->Domaine() * ADomaine);
  if (AViolation->Domaine().EstVide()) return nullptr;
  if (TViolationPotentielle* gardee = Fusionner(APlace, *AViolation)) return gardee;
  return Garder(APlace, std::move(AViolation));
}

TViolationPotentielle* TValeursPlacesAssouplies::AjouterViolationDuViolable(const TypeDomaine& ADomaine,
                                                                            uint32_t APlace, int32_t& AIncrement,
                                                                            TypeDeltaSeuilViolation& ADelta) {
  TypePreViolation pre;
  FContrainteViolable->SurRequeteViolation(pre, ADelta, AIncrement);
  if (APlace >= FViolations.size() || TViolationPotentielle::ClasseViolationDeclaree(pre.FIdentite.FDiagnostic))
    return AjouterViolationALaPlace(
        ADomaine, APlace, UniqueObjet<TViolationPotentielle>(TViolationPotentielle::InstancierViolation(pre)));
  // The plain class: a violation merged into a kept one is never made (most forbids repeat one).
  pre.FDomaine = pre.FDomaine * ADomaine;
  if (pre.FDomaine.EstVide()) return nullptr;
  const TViolationPotentielle candidate(pre);
  if (TViolationPotentielle* gardee = Fusionner(APlace, candidate)) return gardee;
  return Garder(APlace, UniqueObjet<TViolationPotentielle>(Creer<TViolationPotentielle>(pre)));
}

TViolationPotentielle* TValeursPlacesAssouplies::PremiereViolationALaPlace(uint32_t APlace) {
  FIndiceParcours = 0;
  FListeParcours = APlace < FViolations.size() ? &FViolations[APlace] : nullptr;
  return ViolationSuivanteMemePlace();
}

TViolationPotentielle* TValeursPlacesAssouplies::ViolationSuivanteMemePlace() {
  if (!FListeParcours) return nullptr;
  while (FIndiceParcours < FListeParcours->size())
    if (TViolationPotentielle* v = (*FListeParcours)[FIndiceParcours++].get()) return v;
  return nullptr;
}

void TValeursPlacesAssouplies::TransfererViolationsDe(TValeursPlacesAssouplies& ASource, const TypeDomaine&,
                                                      uint32_t APlace) {
  if (&ASource == this || APlace >= FViolations.size()) return;
  LibererViolationsALaPlace(APlace);
  if (APlace >= ASource.FViolations.size()) return;
  TypeListeViolations& source = ASource.FViolations[APlace];
  TypeListeViolations& cible = FViolations[APlace];
  for (UniqueObjet<TViolationPotentielle>& v : source)
    if (v) cible.push_back(std::move(v));
  source.clear();
  if (!cible.empty()) NoterPlaceAvecViolations(APlace);
}

// --- the relaxed path -----------------------------------------------------------------------------------

TValeursPlacesAssouplies::TypeEvaluationViolation TValeursPlacesAssouplies::EvaluerViolation(
    const TypeDomaine& ADomaine, uint32_t APlace) {
  TypeEvaluationViolation resultat;
  resultat.Refusees = ADomaine;
  if (!FContrainteViolable) return resultat;
  TypeDeltaSeuilViolation delta;
  if (const TViolationPotentielle* gardee = AjouterViolationDuViolable(ADomaine, APlace, resultat.Increment, delta)) {
    resultat.Acceptees = DomaineViolationAcceptee(ADomaine, *gardee, delta, APlace) * ADomaine;
    resultat.Refusees = ADomaine - resultat.Acceptees;
  }
  return resultat;
}

const TValeursPlacesAssouplies::TypeDecision& TValeursPlacesAssouplies::Decider(const TViolationPotentielle& AViolation,
                                                                                const TypeDomaine& ASemaines) {
  const TypeIdentiteViolation& identite = AViolation.Identite();
  const uint32_t saufCours = CoursEvalueNumero();
  IGestionViolations* gestion = FContrainteViolable ? FGestion : Gestion();
  TypeDecision& d = FDecision;
  if (FContrainteViolable && d.Valide && d.SaufCours == saufCours && d.DomaineViolation == AViolation.Domaine() &&
      d.Semaines == ASemaines && std::memcmp(&d.Identite, &identite, sizeof identite) == 0) {
    // The forced record read by the relaxation is the one found for this identity.
    if (!d.Forcees.EstVide()) {
      const TypeViolationForcee* courante = gestion->ViolationForceeCourante();
      if (!courante || std::memcmp(&courante->FIdentite, &d.IdentiteForcee, sizeof d.IdentiteForcee) != 0)
        gestion->ChercherViolationForcee(d.IdentiteForcee);
    }
    return d;
  }
  d = TypeDecision();
  d.Valide = FContrainteViolable != nullptr;
  d.Identite = identite;
  d.DomaineViolation = AViolation.Domaine();
  d.Semaines = ASemaines;
  d.SaufCours = saufCours;
  d.Assouplissement = FAssouplissements ? FAssouplissements->Element(&AViolation) : nullptr;
  TAssouplissement* assouplissement = d.Assouplissement;
  if (!assouplissement || !gestion || !gestion->GestionActive()) return d;

  // The forced weeks and the forced violations of the resource.
  int32_t autorisees = 0;
  if (gestion->AViolationsForcees()) {
    const TypeViolationForcee* forcee = gestion->ChercherViolationForcee(identite);
    if (!forcee && identite.FGenreRessource == TypeGenreRessource::PartieDivision && FBase && FBase->FPartieDeClasse) {
      TypeIdentiteViolation classe = identite;
      classe.FGenreRessource = TypeGenreRessource::Classe;
      classe.FNumeroRessource = FBase->FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(identite.FNumeroRessource);
      if (classe.FNumeroRessource != 0) forcee = gestion->ChercherViolationForcee(classe);
    }
    if (forcee) {
      const TypeDomaine w = forcee->FDomaineForce * ASemaines;
      if (!w.EstVide()) {
        d.IdentiteForcee = forcee->FIdentite;
        d.Forcees = w;
        autorisees = gestion->NombreDeViolationsForceesFixeesPourRessource(
            d.IdentiteForcee.FGenreRessource, d.IdentiteForcee.FNumeroRessource, ASemaines);
      }
    }
  }
  const bool jeuActif = FAssouplissements->JeuActif();
  if (jeuActif && assouplissement->GetActif())
    autorisees = std::max<int32_t>(autorisees, assouplissement->GetNbViolationsAutoriseesParRessource());
  if (autorisees <= 0) return d;
  if (gestion->NombreDeViolationsSemblables(identite, ASemaines, saufCours) >= autorisees) return d;
  d.Refusee = false;

  // The weeks the plus threshold may grant.
  if (jeuActif && !gestion->ViolationSemblableMemesJours(identite, ASemaines, saufCours)) {
    const uint32_t maximum =
        FBase && FBase->FParametresCalculateur ? FBase->FParametresCalculateur->MaxContraintesParRessource() : 0;
    const bool dansMaximum =
        maximum == 0 || gestion->NombreDiagnosticsViolesPourRessource(
                            identite.FGenreRessource, identite.FNumeroRessource, ASemaines, saufCours) <= maximum;
    if (dansMaximum && assouplissement->ConditionEnPlus(identite)) d.Plus = ASemaines;
  }
  return d;
}

TypeDomaine TValeursPlacesAssouplies::DomaineViolationAcceptee(const TypeDomaine& ADomaine,
                                                               const TViolationPotentielle& AViolation,
                                                               const TypeDeltaSeuilViolation& ADelta, uint32_t APlace) {
  // Only weeks of the violation kept can be accepted: a week accepted outside them would be a violation
  // nobody records.
  const TypeDecision& decision = Decider(AViolation, AViolation.Domaine() * ADomaine);
  if (decision.Refusee) return {};
  TypeDomaine plus = decision.Plus;
  TypeDomaine forcees = decision.Forcees;
  if (!ADelta.FRespecte) {
    if (!plus.EstVide() && !decision.Assouplissement->DansSeuilPlus(ADelta)) plus = {};
    if (!forcees.EstVide() && !decision.Assouplissement->DansSeuilForce(ADelta, forcees)) forcees = {};
  }
  TValeursIntermediaires* responsable =
      FContrainteViolable ? FContrainteViolable->ValeursIntermediairesResponsable : nullptr;
  if (!plus.EstVide() && responsable && responsable->InheritsFrom(TValeursIntermediairesAssouplies::ClasseStatique())) {
    TypeDomaine acceptees;
    static_cast<TValeursIntermediairesAssouplies*>(responsable)->ReincrementerDomaine(plus, APlace, acceptees, forcees);
    return acceptees;
  }
  return plus + forcees;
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
      const TypeEvaluationViolation evaluation = EvaluerViolation(semaine, APlace);
      if (!evaluation.Acceptees.EstVide()) {
        RendreSuspectes(semaine, semaine, APlace, evaluation.Increment, ACauseDiagno, AGenreDiagno, AArgs);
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
  if (ADomaine.EstVide()) return {};
  if (!FContrainteViolable)
    return TValeursPlaces::InterdireDomainePlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
  const TypeEvaluationViolation evaluation = EvaluerViolation(ADomaine, APlace);
  TypeDomaine interdites;
  if (!evaluation.Refusees.EstVide())
    interdites = TValeursPlaces::InterdireDomainePlace(evaluation.Refusees, APlace, ACauseDiagno, AGenreDiagno, AArgs);
  if (!evaluation.Acceptees.EstVide())
    RendreSuspectes(evaluation.Acceptees, ADomaine, APlace, evaluation.Increment, ACauseDiagno, AGenreDiagno, AArgs);
  return interdites;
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

// --- TValeursIntermediairesAssouplies -------------------------------------------------------------------

TValeursIntermediairesAssouplies::TValeursIntermediairesAssouplies(TValeursPlacesAssouplies& AValPlaces)
    : TValeursIntermediaires(AValPlaces),
      FDomaineInterdictionFerme(AValPlaces.NombrePlaces()),
      FSeuilsAssouplis(AValPlaces.NombrePlaces()) {
  // Until its first initialisation a table forbids as a plain one does.
  FSeuilsAssouplis.InitialiserValeurs(1, TypeDomaine::DomainePlein());
}

TValeursIntermediairesAssouplies::~TValeursIntermediairesAssouplies() = default;

TValeursPlacesAssouplies* TValeursIntermediairesAssouplies::ValeursPlaces() const {
  TValeursPlaces* valeurs = TValeursIntermediaires::ValeursPlaces();
  if (valeurs != FValeursVerifiees) FValeursVerifiees = CommeAssouplies(valeurs);
  return static_cast<TValeursPlacesAssouplies*>(valeurs);
}

template <class F>
auto TValeursIntermediairesAssouplies::CommeResponsable(F&& AAction) {
  const TValeursPlacesAssouplies* valeurs = ValeursPlaces();
  TViolable* violable = valeurs ? valeurs->ContrainteViolable() : nullptr;
  if (!violable) return AAction();
  struct TypeGarde {
    TViolable* Violable;
    TValeursIntermediaires* Avant;
    ~TypeGarde() { Violable->ValeursIntermediairesResponsable = Avant; }
  } garde{violable, std::exchange(violable->ValeursIntermediairesResponsable, this)};
  return AAction();
}

void TValeursIntermediairesAssouplies::InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) {
  TValeursIntermediaires::InitialiserValeurs(AValeur, ADomaine);
  FSeuilsAssouplis.InitialiserValeurs(1, ADomaine);
  FDomaineInterdictionFerme.Vider();
  FAssouplissement = nullptr;
  const TValeursPlacesAssouplies* valeurs = ValeursPlaces();
  if (!valeurs || !valeurs->ContrainteViolable() || !valeurs->Contexte) return;
  const TJeuDAssouplissements* jeu = valeurs->Assouplissements();
  if (jeu && jeu->JeuActif())
    FAssouplissement = jeu->Element(valeurs->ContrainteViolable()->DiagnosticPourViolation(),
                                    valeurs->Contexte->RessourceAEvaluer.Genre, ADomaine);
}

void TValeursIntermediairesAssouplies::AffecterValeur(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
  TValeursIntermediaires::AffecterValeur(ASemaine, APlace, AValeur);
  if (AValeur < FSeuilsAssouplis.GetValeur(ASemaine, APlace))
    FSeuilsAssouplis.AffecterValeur(ASemaine, APlace, AValeur);
}

void TValeursIntermediairesAssouplies::AffecterValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur) {
  TValeursIntermediaires::AffecterValeur(ADomaine, APlace, AValeur);
  if (AValeur < FSeuilsAssouplis.ValeurMax(ADomaine, APlace))
    FSeuilsAssouplis.AffecterValeur(ADomaine, APlace, AValeur);
}

uint64_t TValeursIntermediairesAssouplies::DecrementerEtTesterSemaines(uint64_t ASemaines, uint32_t APlace,
                                                                       int32_t AValeur) {
  const TValeursPlaces* valeurs = TValeursIntermediaires::ValeursPlaces();
  if (!valeurs || ASemaines == 0) return 0;
  // -AValeur, the most negative Integer standing for minus infinity.
  const int32_t oppose = AValeur == std::numeric_limits<int32_t>::min() ? MaxInt : -AValeur;
  int32_t* ligne = Ligne(APlace);
  uint64_t sous = 0;
  for (uint64_t mot = ASemaines; mot; mot &= mot - 1) {
    const int w = std::countr_zero(mot);
    int32_t& v = ligne[w - 1];
    v = Somme(v, oppose);
    if (v < FSeuilsAssouplis.GetValeur(w, APlace)) sous |= uint64_t{1} << w;
  }
  return sous & ~valeurs->PlacesJusteImpossibles().GetDomaine(APlace).ValeurMasquee();
}

bool TValeursIntermediairesAssouplies::DecrementerSemainePlace(int32_t ASemaine, uint32_t APlace,
                                                               TypeDiagnostic ACauseDiagno,
                                                               TypeGenreDiagnostic AGenreDiagno,
                                                               const TypeArgsEtendus& AArgs) {
  if (DecrementerEtTesterSemaines(SemaineSeule(ASemaine).ValeurMasquee(), APlace, AArgs.Integer) == 0) return false;
  CommeResponsable([&] {
    ValeursPlaces()->InterdirePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, false, AArgs.Genants, AArgs.Mat1,
                                    AArgs.Mat2);
  });
  return true;
}

TypeDomaine TValeursIntermediairesAssouplies::DecrementerDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                      TypeDiagnostic ACauseDiagno,
                                                                      TypeGenreDiagnostic AGenreDiagno,
                                                                      const TypeArgsEtendus& AArgs) {
  const uint64_t sous = DecrementerEtTesterSemaines(ADomaine.ValeurMasquee(), APlace, AArgs.Integer);
  if (sous == 0) return {};
  const TypeDomaine semaines = TypeDomaine::DepuisValeur(sous);
  CommeResponsable([&] {
    ValeursPlaces()->InterdirePlace(semaines, APlace, ACauseDiagno, AGenreDiagno, false, AArgs.Genants, AArgs.Mat1,
                                    AArgs.Mat2);
  });
  return semaines;
}

bool TValeursIntermediairesAssouplies::RetirerBitsSemainePlace(int32_t ASemaine, uint32_t APlace,
                                                               TypeDiagnostic ACauseDiagno,
                                                               TypeGenreDiagnostic AGenreDiagno, BitSet ABits) {
  return CommeResponsable([&] {
    return TValeursIntermediaires::RetirerBitsSemainePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, ABits);
  });
}

TypeDomaine TValeursIntermediairesAssouplies::RetirerBitsDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                      TypeDiagnostic ACauseDiagno,
                                                                      TypeGenreDiagnostic AGenreDiagno, BitSet ABits) {
  return CommeResponsable([&] {
    return TValeursIntermediaires::RetirerBitsDomainePlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, ABits);
  });
}

bool TValeursIntermediairesAssouplies::ReincrementerSemaine(int32_t ASemaine, uint32_t APlace, bool AForcee,
                                                            TViolable* AViolable) {
  int32_t increment = 0;
  if (FAssouplissement && AViolable &&
      FAssouplissement->CalculerReincrement(static_cast<uint32_t>(ASemaine), APlace, AForcee, AViolable, increment)) {
    FSeuilsAssouplis.IncrementerValeur(ASemaine, APlace, -increment);
    return true;
  }
  FDomaineInterdictionFerme.Ajouter(ASemaine, APlace);
  return false;
}

bool TValeursIntermediairesAssouplies::Reincrementer(int32_t ASemaine, uint32_t APlace, bool AForcee) {
  if (!SemaineValide(ASemaine) || APlace >= NombrePlaces()) return false;
  if (FDomaineInterdictionFerme.Present(APlace, ASemaine)) return false;
  const TValeursPlacesAssouplies* valeurs = ValeursPlaces();
  TViolable* violable = valeurs ? valeurs->ContrainteViolable() : nullptr;
  return CommeResponsable([&] { return ReincrementerSemaine(ASemaine, APlace, AForcee, violable); });
}

void TValeursIntermediairesAssouplies::ReincrementerDomaine(const TypeDomaine& AP, uint32_t APlace,
                                                            TypeDomaine& AAcceptees, const TypeDomaine& AF) {
  AAcceptees = {};
  if (APlace >= NombrePlaces()) return;
  const uint64_t candidates = (AP + AF - FDomaineInterdictionFerme.GetDomaine(APlace)).ValeurMasquee();
  if (candidates == 0) return;
  const TValeursPlacesAssouplies* valeurs = ValeursPlaces();
  TViolable* violable = valeurs ? valeurs->ContrainteViolable() : nullptr;
  const uint64_t forcees = AF.ValeurMasquee();
  uint64_t acceptees = 0;
  CommeResponsable([&] {
    for (uint64_t mot = candidates; mot; mot &= mot - 1) {
      const int w = std::countr_zero(mot);
      if (ReincrementerSemaine(w, APlace, (forcees >> w & 1) != 0, violable)) acceptees |= uint64_t{1} << w;
    }
  });
  AAcceptees = TypeDomaine::DepuisValeur(acceptees);
}

// --- the engine's values --------------------------------------------------------------------------------

TObject* FabriquerValeursPlacesCourantes(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoGrille) {
  TEtatMoteur& etat = EtatMoteur(ABase);
  TObject* objet = etat.Objet(TypeObjetMoteur::JeuDAssouplissementsCourant);
  auto* jeu = objet && objet->InheritsFrom(TJeuDAssouplissements::ClasseStatique())
                  ? static_cast<TJeuDAssouplissements*>(objet)
                  : nullptr;
  // The counters of the previous grid go: those of the relaxed pool, then the plain ones.
  TReservesValeurs& reserves = etat.Reserves();
  reserves.ReserveValeursIntermediairesAssouplies.Vider();
  reserves.ReserveValeursIntermediaires.Vider();
  return Creer<TValeursPlacesAssouplies>(AInfoGrille, reserves, jeu, &ABase);
}

}  // namespace nv
