// The places taken of each resource, kept up to date by hooks on the course and relation tables.
#include "engine/placement/places_prises_ressources.h"

#include <algorithm>
#include <span>

#include "core/conversion_dynamique.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "kernel/xi.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using PPlacesPrisesRessources = TypeParenteCours;

constexpr S TousStatuts[] = {S::EnseignementNormal, S::EnseignementRemplacement, S::EnseignementAnnule,
                             S::EnseignementPermanence, S::ConseilDeClasse};

// Whether the course's own record takes nothing, whatever its father.
bool NePrendRien(const TypeCours& ACours) {
  return ACours.Parente == PPlacesPrisesRessources::CoursPere || !EstPlace(ACours.Etat) || ACours.Duree == 0 ||
         ACours.DomaineCours.ValeurMasquee() == 0;
}

// What the three hooks share: the state, and everything forgotten (`Tout`) by an emptying, a series of
// creations taken whole (a load) and a rollback.
class THookPlacesPrises : public THookXi {
  NV_CLASSE(THookPlacesPrises, THookXi)
 public:
  explicit THookPlacesPrises(std::shared_ptr<TPlacesPrisesRessources> AEtat) : Etat(std::move(AEtat)) {}
  std::shared_ptr<TPlacesPrisesRessources> Etat;

  void HookVider() override { Tout(); }
  uint32_t HookAvantCreationsEnSerie(uint32_t, std::span<void* const> AContenus) override {
    return static_cast<uint32_t>(AContenus.size());
  }
  void HookApresCreationsEnSerie(uint32_t, uint32_t) override { Tout(); }
  TObject* HookInitTrans() override { return nullptr; }
  void HookRollback(TObject*) override { Tout(); }
  void HookCommit(TObject*) override {}

 protected:
  virtual void Tout() = 0;
};

// The course table's hook: a course placed that took nothing adds to its resources; any other change of
// what a course takes marks its resources, and a change of its state or place its children's.
class THookPlacesPrisesCours : public THookPlacesPrises {
  NV_CLASSE(THookPlacesPrisesCours, THookPlacesPrises)
 public:
  using THookPlacesPrises::THookPlacesPrises;

  bool HookAvantModification(uint32_t ANumero, const void* AStocke, const void* ANouveau) override {
    const auto& a = *static_cast<const TypeCours*>(AStocke);
    const auto& b = *static_cast<const TypeCours*>(ANouveau);
    FEnAttente = 0;
    if (EstPlace(a.Etat) == EstPlace(b.Etat) && a.Place == b.Place && a.Duree == b.Duree &&
        a.DomaineCours == b.DomaineCours && a.Parente == b.Parente && a.NumeroCoursPere == b.NumeroCoursPere)
      return true;
    FEnAttente = ANumero;
    // The children of a course (whatever its parentage) stand from its place while it is placed.
    FFils = EstPlace(a.Etat) != EstPlace(b.Etat) || a.Place != b.Place;
    FAjout = NePrendRien(a) && a.Parente == b.Parente && a.NumeroCoursPere == b.NumeroCoursPere;
    return true;
  }
  void HookApresModification(uint32_t ANumero) override {
    if (FEnAttente != ANumero) return;
    FEnAttente = 0;
    Etat->CoursChange(ANumero, FAjout, FFils);
  }
  void HookApresCreation(uint32_t ANumero) override { Etat->CoursChange(ANumero, false, true); }
  bool HookAvantDestruction(uint32_t ANumero, const void*) override {
    FDetruit = ANumero;
    return true;
  }
  void HookApresDestruction(uint32_t ANumero) override {
    if (FDetruit == ANumero) Etat->CoursChange(ANumero, false, true);
    FDetruit = 0;
  }

 protected:
  void Tout() override { Etat->InvaliderTout(); }

 private:
  uint32_t FEnAttente = 0, FDetruit = 0;
  bool FAjout = false, FFils = false;
};

// The relation table's hook: a relation created or deleted, or moved to another course or resource,
// marks its resources.
class THookPlacesPrisesRelations : public THookPlacesPrises {
  NV_CLASSE(THookPlacesPrisesRelations, THookPlacesPrises)
 public:
  THookPlacesPrisesRelations(TBaseXiZYV& ABase, std::shared_ptr<TPlacesPrisesRessources> AEtat)
      : THookPlacesPrises(std::move(AEtat)), FBase(ABase) {}

  void HookApresCreation(uint32_t ANumero) override {
    if (const auto* r = FBase.FRelationCoursRessource->Contenu(ANumero)) {
      Etat->Invalider(r->GenreRessource, r->NumeroRessource);
      Etat->OublierRelationsDuCours(r->NumeroCours);
      Etat->OublierRelationsDeRessource(r->GenreRessource, r->NumeroRessource);
    }
  }
  bool HookAvantModification(uint32_t, const void* AStocke, const void* ANouveau) override {
    const auto& a = *static_cast<const TypeRelationCoursRessource*>(AStocke);
    const auto& b = *static_cast<const TypeRelationCoursRessource*>(ANouveau);
    if (a.NumeroCours != b.NumeroCours || a.GenreRessource != b.GenreRessource ||
        a.NumeroRessource != b.NumeroRessource) {
      Etat->Invalider(a.GenreRessource, a.NumeroRessource);
      Etat->Invalider(b.GenreRessource, b.NumeroRessource);
      Etat->OublierRelationsDuCours(a.NumeroCours);
      Etat->OublierRelationsDuCours(b.NumeroCours);
      Etat->OublierRelationsDeRessource(a.GenreRessource, a.NumeroRessource);
      Etat->OublierRelationsDeRessource(b.GenreRessource, b.NumeroRessource);
    } else if (a.DomaineRelation != b.DomaineRelation) {
      Etat->OublierRelationsDeRessource(a.GenreRessource, a.NumeroRessource);
    }
    return true;
  }
  bool HookAvantDestruction(uint32_t, const void* AStocke) override {
    const auto& a = *static_cast<const TypeRelationCoursRessource*>(AStocke);
    Etat->Invalider(a.GenreRessource, a.NumeroRessource);
    Etat->OublierRelationsDuCours(a.NumeroCours);
    Etat->OublierRelationsDeRessource(a.GenreRessource, a.NumeroRessource);
    return true;
  }

 protected:
  void Tout() override {
    Etat->InvaliderTout();
    Etat->OublierRelations();
  }

 private:
  TBaseXiZYV& FBase;
};

// The room and room-group tables' hook: any change forgets the rooms' trees.
class THookPlacesPrisesSalles : public THookPlacesPrises {
  NV_CLASSE(THookPlacesPrisesSalles, THookPlacesPrises)
 public:
  using THookPlacesPrises::THookPlacesPrises;

  void HookApresCreation(uint32_t) override { Tout(); }
  void HookApresModification(uint32_t) override { Tout(); }
  void HookApresDestruction(uint32_t) override { Tout(); }

 protected:
  void Tout() override { Etat->OublierSalles(); }
};

// Room groups nest on two levels; a climb longer than this has met a cycle.
constexpr size_t NiveauxSallesMax = 8;

template <class H>
H* HookDe(TXi& ATable) {
  const TXi::THooks& hooks = ATable.Hooks();
  for (auto i = hooks.rbegin(); i != hooks.rend(); ++i)
    if (auto* hook = ConversionDynamique<H>(*i)) return hook;
  return nullptr;
}

}  // namespace

bool ApportCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeApportCours& AApport) {
  const TypeCours* cours = ABase.FCours->Contenu(ANumeroCours);
  if (!cours || NePrendRien(*cours)) return false;
  if (cours->Parente == PPlacesPrisesRessources::CoursFils && !ABase.FCours->Contenu(cours->NumeroCoursPere))
    return false;
  AApport.Place = ABase.FCours->PlaceVraie(*cours);
  AApport.Duree = cours->Duree;
  AApport.Semaines = cours->DomaineCours.ValeurMasquee();
  AApport.Famille = cours->Parente == PPlacesPrisesRessources::CoursFils ? cours->NumeroCoursPere : ANumeroCours;
  AApport.Cours = ANumeroCours;
  return true;
}

void AjouterApport(TypePlacesPrises& APrises, const TypeApportCours& AApport) {
  const uint64_t fin = uint64_t{AApport.Place} + AApport.Duree;
  if (fin > TPlacesPrisesRessources::PlacesMax) {
    APrises.Deborde = true;
    return;
  }
  if (APrises.Places.size() < fin) APrises.Places.resize(fin);
  for (uint32_t p = AApport.Place; p < fin; ++p) {
    TypePlacePrise& place = APrises.Places[p];
    constexpr uint32_t plusieurs = TPlacesPrisesRessources::FamillesMultiples;
    if (place.Semaines == 0) {
      place.Famille = AApport.Famille;
      place.Cours = AApport.Cours;
      place.Cours2 = 0;
    } else {
      if (place.Famille != AApport.Famille) place.Famille = plusieurs;
      // The set of courses there, kept sorted while it holds two at most.
      const uint32_t c = AApport.Cours;
      if (place.Cours != plusieurs && c != place.Cours && c != place.Cours2) {
        if (place.Cours2 != 0) {
          place.Cours = plusieurs;
          place.Cours2 = 0;
        } else if (c < place.Cours) {
          place.Cours2 = place.Cours;
          place.Cours = c;
        } else {
          place.Cours2 = c;
        }
      }
    }
    place.Semaines |= AApport.Semaines;
  }
}

TypePlacesPrises CalculerPlacesPrises(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  TypePlacesPrises prises;
  TypeApportCours apport;
  ABase.FRelationCoursRessource->ParcourirRelationsDeRessource(
      AGenre, ANumero, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
        if (ApportCours(ABase, ARelation.NumeroCours, apport)) AjouterApport(prises, apport);
        return false;
      });
  return prises;
}

bool TPlacesPrisesRessources::DansLaTable(TypeGenreRessource AGenre, uint32_t ANumero) {
  const TXiClientServeur_* table = FBase.TableDuGenreRessource(AGenre);
  return table && ANumero <= table->NumeroMax();
}

TPlacesPrisesRessources::TEntree* TPlacesPrisesRessources::Entree(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                  bool ACreer) {
  const size_t genre = static_cast<size_t>(AGenre);
  if (genre >= FEntrees.size()) return nullptr;
  // A number past the table's (read from a damaged relation) is never kept: it would size the entries.
  if (ACreer && !DansLaTable(AGenre, ANumero)) return nullptr;
  std::vector<TEntree>& entrees = FEntrees[genre];
  if (ANumero >= entrees.size()) {
    if (!ACreer) return nullptr;
    entrees.resize(std::max<size_t>(ANumero + 1, entrees.size() * 2));
  }
  return &entrees[ANumero];
}

const TypePlacesPrises& TPlacesPrisesRessources::Lire(TypeGenreRessource AGenre, uint32_t ANumero) {
  // A resource read before, without a change since: the usual case, answered at once.
  const size_t genre = static_cast<size_t>(AGenre);
  if (genre < FEntrees.size() && ANumero < FEntrees[genre].size() && FEntrees[genre][ANumero].Valide)
    return FEntrees[genre][ANumero].Prises;
  TEntree* entree = Entree(AGenre, ANumero, true);
  if (!entree) {
    FHorsTable = static_cast<size_t>(AGenre) < FEntrees.size() ? CalculerPlacesPrises(FBase, AGenre, ANumero)
                                                               : TypePlacesPrises{};
    return FHorsTable;
  }
  if (!entree->Valide) {
    entree->Prises = CalculerPlacesPrises(FBase, AGenre, ANumero);
    entree->Valide = true;
  }
  return entree->Prises;
}

bool TPlacesPrisesRessources::PriseParAutres(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APlace,
                                             uint32_t ADuree, uint64_t ASemaines, uint32_t AFamille1,
                                             uint32_t AFamille2, std::vector<uint32_t>* ACours) {
  if (ACours) ACours->clear();
  const TypePlacesPrises& prises = Lire(AGenre, ANumero);
  if (prises.Deborde) return true;
  const size_t fin = std::min<uint64_t>(uint64_t{APlace} + ADuree, prises.Places.size());
  bool prise = false;
  for (size_t p = APlace; p < fin; ++p) {
    const TypePlacePrise& place = prises.Places[p];
    if ((place.Semaines & ASemaines) == 0 ||
        (place.Famille != FamillesMultiples && (place.Famille == AFamille1 || place.Famille == AFamille2)))
      continue;
    prise = true;
    if (!ACours) return true;
    if (place.Cours == FamillesMultiples) {
      ACours->clear();
      return true;
    }
    ACours->push_back(place.Cours);
    if (place.Cours2 != 0) ACours->push_back(place.Cours2);
  }
  if (ACours && ACours->size() > 1) {
    std::sort(ACours->begin(), ACours->end());
    ACours->erase(std::unique(ACours->begin(), ACours->end()), ACours->end());
  }
  return prise;
}

TPlacesPrisesRessources::TSalle& TPlacesPrisesRessources::Salle(uint32_t ASalle) {
  TSalle* trouvee = &FSalleHorsTable;
  if (DansLaTable(TypeGenreRessource::Salle, ASalle)) {
    if (ASalle >= FSalles.size()) FSalles.resize(std::max<size_t>(ASalle + 1, FSalles.size() * 2));
    trouvee = &FSalles[ASalle];
  } else {
    FSalleHorsTable = {};
  }
  TSalle& salle = *trouvee;
  if (salle.Connue) return salle;
  salle.Connue = true;
  TSauvegardeCourants sauvegarde{FBase.FSalle};
  uint32_t racine = FBase.FRelationSalles->NumeroGroupeDeSallesRacine(ASalle);
  if (racine == 0) racine = ASalle;
  ParcoursSallesDeGroupeDeSalles(
      FBase, racine,
      [&] {
        salle.Arbre.push_back(FBase.FSalle->NumArticleCourant());
        return false;
      },
      SallesSimples | GroupesDeSalles | Recursion);
  salle.Arbre.push_back(racine);
  std::vector<uint32_t> montee;
  for (uint32_t s = ASalle; s != 0 && montee.size() < NiveauxSallesMax;
       s = FBase.FRelationSalles->NumeroGroupeDeSalles(s)) {
    if (std::find(montee.begin(), montee.end(), s) != montee.end()) break;
    montee.push_back(s);
    const auto* article = FBase.FSalle->GetArticle(s);
    salle.PlusieursOccurrences = salle.PlusieursOccurrences || (article && article->FContenu.NombreDOccurences > 1);
  }
  return salle;
}

const std::vector<uint32_t>& TPlacesPrisesRessources::RelationsDuCours(uint32_t ANumeroCours) {
  TRelations* relations = &FRelationsHorsTable;
  if (ANumeroCours <= FBase.FCours->NumeroMax()) {
    if (ANumeroCours >= FRelationsDuCours.size())
      FRelationsDuCours.resize(std::max<size_t>(ANumeroCours + 1, FRelationsDuCours.size() * 2));
    relations = &FRelationsDuCours[ANumeroCours];
  } else {
    FRelationsHorsTable = {};
  }
  if (!relations->Connues) {
    TypeRelationCoursRessource masque{};
    masque.NumeroCours = ANumeroCours;
    const std::span<const uint32_t> numeros =
        FBase.FRelationCoursRessource->FIndexParCoursEtRessource->NumerosEgaux(&masque, 1);
    relations->Numeros.assign(numeros.begin(), numeros.end());
    relations->Connues = true;
  }
  return relations->Numeros;
}

const std::vector<TypeRelationDeRessource>& TPlacesPrisesRessources::RelationsDeRessource(TypeGenreRessource AGenre,
                                                                                          uint32_t ANumero) {
  TEntree* entree = Entree(AGenre, ANumero, true);
  if (entree && entree->RelationsConnues) return entree->Relations;
  std::vector<TypeRelationDeRessource>& gardees = entree ? entree->Relations : FRelationsRessourceHorsTable;
  gardees.clear();
  TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;
  TypeRelationCoursRessource masque{};
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  for (uint32_t numero : relations.FIndexParRessourceEtCours->NumerosEgaux(&masque, 2))
    if (const auto* relation = relations.GetArticle(numero))
      gardees.push_back({numero, relation->FContenu.NumeroCours, relation->FContenu.DomaineRelation.ValeurMasquee()});
  if (entree) entree->RelationsConnues = true;
  return gardees;
}

void TPlacesPrisesRessources::OublierRelations() {
  FRelationsDuCours.clear();
  for (std::vector<TEntree>& entrees : FEntrees)
    for (TEntree& entree : entrees) entree.RelationsConnues = false;
}

const std::vector<uint32_t>& TPlacesPrisesRessources::SallesDeLArbre(uint32_t ASalle) { return Salle(ASalle).Arbre; }

bool TPlacesPrisesRessources::AtteintPlusieursOccurrences(uint32_t ASalle) {
  return Salle(ASalle).PlusieursOccurrences;
}

void TPlacesPrisesRessources::Invalider(TypeGenreRessource AGenre, uint32_t ANumero) {
  if (TEntree* entree = Entree(AGenre, ANumero, false)) {
    entree->Valide = false;
    entree->Prises = {};
  }
}

void TPlacesPrisesRessources::InvaliderTout() {
  for (std::vector<TEntree>& entrees : FEntrees) entrees.clear();
}

void TPlacesPrisesRessources::InvaliderRelationsDuCours(uint32_t ANumeroCours) {
  FBase.FRelationCoursRessource->ParcourirRelationsDuCours(
      ANumeroCours, G::Professeur, 0, 1, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
        Invalider(ARelation.GenreRessource, ARelation.NumeroRessource);
        return false;
      });
}

void TPlacesPrisesRessources::CoursChange(uint32_t ANumeroCours, bool AAjouter, bool AFils) {
  TypeApportCours apport;
  if (AAjouter && ApportCours(FBase, ANumeroCours, apport)) {
    FBase.FRelationCoursRessource->ParcourirRelationsDuCours(
        ANumeroCours, G::Professeur, 0, 1, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
          TEntree* entree = Entree(ARelation.GenreRessource, ARelation.NumeroRessource, false);
          if (entree && entree->Valide) AjouterApport(entree->Prises, apport);
          return false;
        });
  } else if (!AAjouter) {
    InvaliderRelationsDuCours(ANumeroCours);
  }
  if (!AFils) return;
  TypeCours masque{};
  masque.Parente = PPlacesPrisesRessources::CoursFils;
  masque.NumeroCoursPere = ANumeroCours;
  for (S statut : TousStatuts) {
    masque.StatutCours = statut;
    FBase.FCours->FIndexParStatutParenteEtPere->ParcourirEgaux(masque, 0, [&](uint32_t AFils) {
      InvaliderRelationsDuCours(AFils);
      return false;
    });
  }
}

TPlacesPrisesRessources* PlacesPrisesRessources(TBaseXiZYV& ABase) {
  if (!ABase.FCours || !ABase.FRelationCoursRessource || !ABase.FSalle || !ABase.FRelationSalles) return nullptr;
  auto* cours = HookDe<THookPlacesPrisesCours>(*ABase.FCours);
  auto* relations = HookDe<THookPlacesPrisesRelations>(*ABase.FRelationCoursRessource);
  auto* salles = HookDe<THookPlacesPrisesSalles>(*ABase.FSalle);
  auto* groupes = HookDe<THookPlacesPrisesSalles>(*ABase.FRelationSalles);
  if (cours && relations && salles && groupes && cours->Etat == relations->Etat && cours->Etat == salles->Etat &&
      cours->Etat == groupes->Etat)
    return cours->Etat.get();
  const TXi* tables[] = {ABase.FCours, ABase.FRelationCoursRessource, ABase.FSalle, ABase.FRelationSalles};
  for (const TXi* table : tables)
    if (table->InfosTransaction()) return nullptr;
  auto etat = std::make_shared<TPlacesPrisesRessources>(ABase);
  ABase.FCours->AjouterHook(Creer<THookPlacesPrisesCours>(etat));
  ABase.FRelationCoursRessource->AjouterHook(Creer<THookPlacesPrisesRelations>(ABase, etat));
  ABase.FSalle->AjouterHook(Creer<THookPlacesPrisesSalles>(etat));
  ABase.FRelationSalles->AjouterHook(Creer<THookPlacesPrisesSalles>(etat));
  return etat.get();
}

}  // namespace nv
