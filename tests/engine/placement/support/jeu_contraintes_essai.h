// The fixture of the course-constraint tests, on a small test base (`TBaseZyvEssai`).
//
// `TMoteurEssai`: the base (made the current base when asked), the engine's state of that base with its
// two diagnostics stores, the per-place values over its grid (`V`), makers of courses (`CreerCours`: a
// child linked to its father, the resources held on its weeks), of rooms on a site and of travel records
// between sites, and readers of what the values forbid: the start places impossible on a week (with a
// reason), the values a week holds; `ImpossiblesParJour` reads any values day by day.
// `TJeuContraintesEssai` adds a course-constraint set holding the constraints a test gives
// (`NouveauJeu`) and the set's evaluation of a course into the values (`Evaluer`, `EvaluerDans`).
// `GrilleEnSequences` gives the base a grid of sequences.
//
// Order of building: the base, the current-base holder, the test's preparation of the base (what the
// engine's state reads: its grid), the engine's state (the grid figures read from the base), the
// values; the set when the test makes it. Order of release: the set, the values, then the base, whose
// engine state frees what is left (the holder gives the base back to the base list first).
// Ownership: the fixture owns the base, the values and the set (which owns its constraints). Threads:
// one, the base's.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/parametres_nouvelle_base.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

// A course as a test makes it: what the tests vary, the rest as the engine reads a course (its weeks
// both its course weeks and its potential ones).
struct TypeCoursEssai {
  TypeEtatCours Etat = TypeEtatCours::APoser;
  uint32_t Place = 0;  // a child's relative to its father
  uint32_t Duree = 1;
  TypeDomaine Semaines = SemainesEssai(1, 52);
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
  TypeParenteCours Parente = TypeParenteCours::CoursSimple;
  uint32_t Pere = 0;  // a child's father, the link made; 0: the course is its own father
  TypeStatutCours Statut = TypeStatutCours::EnseignementNormal;
  std::vector<std::pair<TypeGenreRessource, uint32_t>> Ressources = {};  // held on its weeks
  std::function<void(TypeCours&)> Completer = nullptr;                   // other fields, before creation
};

inline uint32_t CreerCoursEssai(TBaseZyvEssai& B, const TypeCoursEssai& ACours) {
  TypeCours k = B.NouveauCours();
  k.StatutCours = ACours.Statut;
  k.Etat = ACours.Etat;
  k.Place = ACours.Place;
  k.Duree = ACours.Duree;
  k.DomaineCours = ACours.Semaines;
  k.DomainePotentiel = ACours.Semaines;
  k.Periode = ACours.Periode;
  k.Parente = ACours.Parente;
  if (ACours.Completer) ACours.Completer(k);
  const uint32_t numero = B.CreerCours(k);
  k = B->FCours->Get(numero);
  k.NumeroCoursPere = ACours.Pere != 0 ? ACours.Pere : numero;
  B->FCours->ModifierArticle(numero, k);
  if (ACours.Pere != 0)
    B.Article(B->FRelationCours, [&](TypeRelationCours& ALien) {
      ALien.NumeroCoursPere = ACours.Pere;
      ALien.NumeroCoursFils = numero;
    });
  for (const auto& [genre, ressource] : ACours.Ressources) B.Relation(numero, genre, ressource, ACours.Semaines);
  return numero;
}

// Monday to Friday in ASequences sequences of APlacesParSequence places a day; the year's weeks follow.
inline void GrilleEnSequences(TBaseZyvEssai& B, uint32_t ASequences, uint32_t APlacesParSequence) {
  TypeParametresGrilleNouvelleBase valeurs;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
  valeurs.JoursOuvres = GrilleLundiVendredi.Ouvres;
  valeurs.PremierJourSemaine = GrilleLundiVendredi.PremierJour;
  valeurs.SequencesParJour = ASequences;
  valeurs.PlacesParSequence = APlacesParSequence;
  B.Grille->InitialiserParametresGrille(valeurs);
  B.Annee->CalculerSemainesAnneeScolaire();
}

// The start places impossible on the week with the cause, day by day: "3:0123 4:89" (slots 0 to 3 of
// Thursday, 8 and 9 of Friday).
inline std::string ImpossiblesParJour(const TValeursPlaces& AValeurs, TypeDiagnostic ACause, int ASemaine = 1) {
  std::string vue;
  const TypeInfoGrilleCalcul& g = AValeurs.InfoBase();
  for (uint32_t d = 0; d < g.JoursParSemaine; ++d) {
    std::string creneaux;
    for (uint32_t l = 0; l < g.PlacesParJour; ++l) {
      const uint32_t p = d * g.PlacesParJour + l;
      if (AValeurs.DomaineImpossible(p).Contient(ASemaine) &&
          AValeurs.DomaineDuDiagnostic(p, ACause).Contient(ASemaine))
        creneaux += std::to_string(l);
    }
    if (creneaux.empty()) continue;
    if (!vue.empty()) vue += ' ';
    vue += std::to_string(d) + ":" + creneaux;
  }
  return vue;
}

class TMoteurEssai {
 public:
  // What a test changes in the base before the engine's state reads it.
  using TPreparation = std::function<void(TBaseZyvEssai&)>;

  explicit TMoteurEssai(bool ACourante = false, const TPreparation& APreparer = nullptr)
      : FEtatConstruit(ConstruireEtat(ACourante, APreparer)) {}
  TMoteurEssai(const TMoteurEssai&) = delete;
  TMoteurEssai& operator=(const TMoteurEssai&) = delete;

  const TypeInfoGrilleCalcul& Grille() const { return EtatMoteur(*B).InfoGrilleCalcul(); }
  TDiagnostics* Diagnostics(TypeObjetMoteur AStore = TypeObjetMoteur::DiagnosticsCourants) const {
    return static_cast<TDiagnostics*>(EtatMoteur(*B).Objet(AStore));
  }

  uint32_t CreerCours(const TypeCoursEssai& ACours) { return CreerCoursEssai(B, ACours); }
  // A room of one occurrence on the site.
  uint32_t SalleSurSite(uint32_t ASite) {
    const uint32_t salle = B.Salle();
    TypeSalle s = B->FSalle->Get(salle);
    s.NumeroSite = ASite;
    B->FSalle->ModifierArticle(salle, s);
    return salle;
  }
  // A travel record from site ADe to site AVers lasting that many places.
  void TrajetEntreSites(uint32_t ADe, uint32_t AVers, double APlaces) {
    TypeTrajetSite trajet{};
    trajet.Ident = ++B.FIdent;
    trajet.NumeroSiteA = ADe;
    trajet.NumeroSiteB = AVers;
    trajet.DureeTrajet = B.Grille->NombrePlacesEnDuree(APlaces);
    B->FTrajetSite->CreerArticle(trajet);
  }
  void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AModifier) {
    TypeCours k = B->FCours->Get(ACours);
    AModifier(k);
    B->FCours->ModifierArticle(ACours, k);
  }

  // The start places impossible on the week (with that reason unless DiagAucun), as ranges "a-b,c".
  std::string Places(int ASemaine, TypeDiagnostic ACause = TypeDiagnostic::DiagAucun) const {
    std::string texte;
    const uint32_t places = V.InfoBase().PlacesParSemaine;
    auto retenue = [&](uint32_t p) {
      return p < places && !V.Possible(ASemaine, p) &&
             (ACause == TypeDiagnostic::DiagAucun || V.DomaineDuDiagnostic(p, ACause).Contient(ASemaine));
    };
    for (uint32_t p = 0; p < places; ++p) {
      if (!retenue(p)) continue;
      uint32_t fin = p;
      while (retenue(fin + 1)) ++fin;
      if (!texte.empty()) texte += ",";
      texte += fin == p ? std::to_string(p) : std::to_string(p) + "-" + std::to_string(fin);
      p = fin;
    }
    return texte;
  }
  // The places whose value on the week is not 0, as "place:value" in place order.
  std::string Valeurs(int ASemaine) const {
    std::string texte;
    for (uint32_t p = 0; p < V.InfoBase().PlacesParSemaine; ++p)
      if (const int32_t v = V.GetValeur(ASemaine, p); v != 0)
        texte += (texte.empty() ? "" : " ") + std::to_string(p) + ":" + std::to_string(v);
    return texte;
  }

  TBaseZyvEssai B;

 private:
  bool ConstruireEtat(bool ACourante, const TPreparation& APreparer) {
    if (ACourante) FCourante.emplace(B);
    if (APreparer) APreparer(B);
    TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
    EtatMoteur(*B).Construire(*B, fabriques);
    return true;
  }

  std::optional<TBaseZyvCouranteEssai> FCourante;  // made before the state; gives the base back after V goes
  bool FEtatConstruit;

 public:
  TValeursPlaces V{Grille(), EtatMoteur(*B).Reserves()};
};

class TJeuContraintesEssai : public TMoteurEssai {
 public:
  using TMoteurEssai::TMoteurEssai;

  // A set holding the constraints given at their stages (the set takes them), in place of the last one.
  TJeuDeContraintesCours& NouveauJeu(std::initializer_list<std::pair<uint8_t, TContrainte*>> AContraintes,
                                     bool APourSubstituts = false) {
    Jeu.reset();
    Jeu.reset(Creer<TJeuDeContraintesCours>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(),
                                            APourSubstituts));
    for (const auto& [niveau, contrainte] : AContraintes) Jeu->AjouterContraintes(niveau, {contrainte});
    return *Jeu;
  }

  // The set's evaluation of the course on the weeks, into the values given or the fixture's.
  void EvaluerDans(TValeursPlaces& AValeurs, uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecDiagnostic = false,
                   const TypeDiagnostics& AInactifs = {},
                   TypeModeEvaluationCours AMode = TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles) {
    Jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, AMode, AAvecDiagnostic, AInactifs, AValeurs);
  }
  void Evaluer(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecDiagnostic = false,
               const TypeDiagnostics& AInactifs = {},
               TypeModeEvaluationCours AMode = TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles) {
    EvaluerDans(V, ACours, ADomaine, AAvecDiagnostic, AInactifs, AMode);
  }
  // The place (and its day) a single-place evaluation judges.
  void PlaceUnique(uint32_t APlace) {
    TContexteContraintesCours& contexte = Jeu->ContexteCours();
    contexte.CoursAEvaluer.PlaceUnique = APlace;
    contexte.CoursAEvaluerPlus.JourUnique = Grille().PlacesParJour ? APlace / Grille().PlacesParJour : 0;
  }

  UniqueObjet<TJeuDeContraintesCours> Jeu;
};

}  // namespace nv::test
