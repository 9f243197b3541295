// Groups of pupils, relations between resources, collecting routines and service calls.
#include "engine/domain/groupes.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/domain/acces_articles.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/liste_net_bases.h"
#include "kernel/xi_courant.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

using G = TypeGenreRessource;

namespace {

// Families decide which kinds may be compared at all: groups, classes and class parts share one,
// teachers and rooms each have their own. A kind outside the five handled here falls to Aucune,
// which GenresRessourcesIncompatibles refuses even against itself.
enum class TypeFamilleGenre { Professeurs, Eleves, Salles, Aucune };
TypeFamilleGenre Famille(G AGenre) {
  switch (AGenre) {
    case G::Professeur: return TypeFamilleGenre::Professeurs;
    case G::Groupe:
    case G::Classe:
    case G::PartieDivision: return TypeFamilleGenre::Eleves;
    case G::Salle: return TypeFamilleGenre::Salles;
  }
  return TypeFamilleGenre::Aucune;
}

}  // namespace

bool TGroupe::ExisteAuMoinsUneComposante(TBaseXiZYV& ABase, uint32_t ANumero) {
  return !ABase.FRelationGroupeComposante->NumerosArticlesDeGroupeNumero(ANumero).empty();
}

// The exported name wins when it is filled in; otherwise the group's own name stands in, so the
// result is empty only when both are.
std::string TGroupe::StrNomTAMBRIXexporte(const TypeGroupe& AGroupe) {
  const std::string exporte = AGroupe.NomTAMBRIX.VersChaine();
  return exporte.empty() ? AGroupe.Nom.VersChaine() : exporte;
}

// Number 0 and a number without article both give an empty string, which a caller cannot tell from
// a group whose two names are empty.
std::string TGroupe::StrNomTAMBRIXexporte(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* article = ANumero != 0 ? ABase.FGroupe->GetArticle(ANumero) : nullptr;
  return article ? StrNomTAMBRIXexporte(article->FContenu) : std::string();
}

// The search key is a zeroed record in which only the GEP number is set. Several groups may carry
// the same number, and this gives a single one; ParcoursGroupesDeGroupeGEP goes through them all.
uint32_t TGroupe::DeGroupeGEP(TBaseXiZYV& ABase, uint32_t ANoGroupeGEP) {
  TypeGroupe masque{};
  masque.NumeroGroupeGEP = ANoGroupeGEP;
  return ABase.FGroupe->FIndexParGroupeGEP->TrouverNumero(masque, 1);
}

uint32_t NombreGroupes(TBaseXiZYV& ABase) { return ABase.FGroupe->NombreArticles(); }

uint32_t NombreComposantesDuGroupeCourant(TBaseXiZYV& ABase) {
  return static_cast<uint32_t>(
      ABase.FRelationGroupeComposante->NumerosArticlesDeGroupeNumero(ABase.FGroupe->NumArticleCourant()).size());
}

uint32_t NombreClassesDeGroupe(TBaseXiZYV& ABase, uint32_t ANumeroGroupe) {
  uint32_t nombre = 0;
  ParcoursClassesDeGroupe(ABase, ANumeroGroupe, RoutineCompter(nombre));
  return nombre;
}

// A size of 0 and the absence of a current group are both shown as "-".
std::string StrEffectifGroupeCourant(TBaseXiZYV& ABase) {
  const auto* article = ABase.FGroupe->GetArticle(ABase.FGroupe->NumArticleCourant());
  const uint32_t effectif = article ? article->FContenu.Effectif : 0;
  return effectif == 0 ? std::string("-") : std::to_string(effectif);
}

bool AccederGroupeDeNom(TBaseXiZYV& ABase, const TypeChaineCourte16& ANom) {
  return Positionner(*ABase.FGroupe, ABase.FGroupe->NumeroArticleDeNom(ANom));
}

bool AccederGroupeDeGroupeGEP(TBaseXiZYV& ABase, uint32_t ANoGroupeGEP) {
  return Positionner(*ABase.FGroupe, TGroupe::DeGroupeGEP(ABase, ANoGroupeGEP));
}

// The component comes first in the parameters but last in the table's lookup. Both numbers are
// plain uint32_t, so swapping them would compile and search for another relation.
bool AccederRelationGroupeComposante(TBaseXiZYV& ABase, uint32_t ANumeroComposante, TypeGenreRessource AGenreComposante,
                                     uint32_t ANumeroGroupe) {
  return Positionner(*ABase.FRelationGroupeComposante,
                     ABase.FRelationGroupeComposante->NumeroArticleDeGroupeEtComposante(ANumeroGroupe, AGenreComposante,
                                                                                        ANumeroComposante));
}

// AFlags says which tests to run and the answer uses the same bits. A clear bit in the answer
// therefore means either "no" or "not asked": with AFlags = EtatGroupeVide alone, the courses are
// not visited and EtatGroupeAvecCours stays clear whatever the group has.
uint8_t EtatGroupeCourant(TBaseXiZYV& ABase, uint8_t AFlags) {
  const uint32_t groupe = ABase.FGroupe->NumArticleCourant();
  uint8_t etat = 0;
  // Without the test against 0, a table with no current article would pass for the empty group if
  // the empty article's number were 0 too.
  if ((AFlags & EtatGroupeVide) && groupe != 0 && groupe == ABase.FGroupe->NumeroArticleVide()) etat |= EtatGroupeVide;
  if (AFlags & EtatGroupeAvecCours) {
    TypeOptionsParcoursCours options;
    options.Forcer = true;
    options.IgnorerDomaine = true;
    options.SansFusion = true;
    if (ParcoursCoursDeRessourceSurDomaine(ABase, G::Groupe, groupe, TypeStatutCours::EnseignementNormal,
                                           TypeDomaine::DomainePlein(), options, RoutineExiste()))
      etat |= EtatGroupeAvecCours;
  }
  return etat;
}

// The numbers are gathered in a local list before ARoutine is first called, so the list handed to
// the visit does not depend on what the routine does to the index.
bool ParcoursGroupesDeGroupeGEP(TBaseXiZYV& ABase, uint32_t ANoGroupeGEP, const TRoutineArticle& ARoutine) {
  TCardinalDynArray groupes =
      parcours_detail::Croissants(ABase.FGroupe->NumerosArticlesDeGroupeGEPNumero(ANoGroupeGEP));
  return parcours_detail::VisiterArticles(*ABase.FGroupe, groupes, parcours_detail::Tous, ARoutine, nullptr);
}

bool ParcoursGroupesDuGroupeGEPCourant(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine) {
  return ParcoursGroupesDeGroupeGEP(ABase, ABase.FGroupeGEP->NumArticleCourant(), ARoutine);
}

uint32_t NombreGroupesDuGroupeGEPCourant(TBaseXiZYV& ABase) {
  uint32_t nombre = 0;
  ParcoursGroupesDuGroupeGEPCourant(ABase, RoutineCompter(nombre));
  return nombre;
}

// The test reads the class table's current article, so it relies on the visit making each class
// current before calling it.
bool GroupeCourantAUneClasseDeLEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement) {
  return ParcoursClassesDeGroupeCourant(ABase, [&] {
    const auto* classe = ABase.FClasse->GetArticle(ABase.FClasse->NumArticleCourant());
    return classe && classe->FContenu.NumeroEtablissement == ANumeroEtablissement;
  });
}

// Compares contents kind by kind, so the order in which components were recorded plays no part. A
// group made of class 4 and part 7 does not match a set holding class 4 alone, and a group without
// components matches only five empty sets.
bool GroupeCourantAMemesComposantes(TBaseXiZYV& ABase, const TypeEnsemblesRessources& AComposantes) {
  TypeEnsemblesRessources composantes;
  ListeGenreRessourceEtNumero liste;
  ABase.FRelationGroupeComposante->ListeComposantesDuGroupe(ABase.FGroupe->NumArticleCourant(), liste);
  for (const TypeGenreRessourceEtNumero& c : liste) AjouterAuxCinqEnsembles(composantes, c.Genre, c.Numero);
  const auto valeurs = [](const EnsembleCardinal& AEnsemble) {
    std::vector<uint32_t> v;
    for (uint32_t n : AEnsemble) v.push_back(n);
    return v;
  };
  for (size_t i = 0; i < NombreGenresRessource; ++i)
    if (valeurs(composantes.Ensembles[i]) != valeurs(AComposantes.Ensembles[i])) return false;
  return true;
}

// Containment is wider than a direct component: a part also counts through a linked part or its
// whole class, and a class through one of its parts. Other kinds always answer false.
// RessourcesEnRelation, by contrast, looks at direct components only.
bool GroupeContientRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroGroupe) {
  TXiRelationGroupeComposante& composantes = *ABase.FRelationGroupeComposante;
  const auto aLaComposante = [&](G AGenreComposante, uint32_t ANumeroComposante) {
    return composantes.LeGroupeNumeroALaComposanteDuGenreNumero(ANumeroGroupe, AGenreComposante, ANumeroComposante);
  };
  if (AGenre == G::PartieDivision) {
    if (aLaComposante(G::PartieDivision, ANumero)) return true;
    // If part 12 is linked to part 15 and the group holds only 15, the group is still said to
    // contain 12.
    for (uint32_t liee : ABase.FRelationPartiesDeClasse->ListePartiesLiees(ANumero))
      if (aLaComposante(G::PartieDivision, liee)) return true;
    // A group that has the whole class as component covers each part of it; a part number without
    // article ends here with false.
    const auto* partie = ABase.FPartieDeClasse->GetArticle(ANumero);
    return partie && aLaComposante(G::Classe, partie->FContenu.NumeroClasse);
  }
  if (AGenre == G::Classe) {
    if (aLaComposante(G::Classe, ANumero)) return true;
    TypeOptionsParcoursRessource options;
    options.AvecLies = true;
    // The visit may hand over resources of other kinds than parts, hence the test on the kind
    // before the component is looked up.
    return ParcoursRessourceNumero(
        ABase, G::Classe, ANumero,
        [&](TypeRessourceParcourue& ARessource) {
          return ARessource.Genre == G::PartieDivision && aLaComposante(G::PartieDivision, ARessource.Numero);
        },
        nullptr, options);
  }
  return false;
}

// Callback for a resource visit whose Donnees must point to a TypeDonneesComposanteCommune; the
// cast is unchecked, so another type there would be misread. True means that the visited group
// shares a component with donnees->Groupe.
bool GroupeVisiteAComposanteCommune(TypeRessourceParcourue& ARessource) {
  auto* donnees = static_cast<TypeDonneesComposanteCommune*>(ARessource.Donnees);
  if (!donnees || !donnees->Base || ARessource.Genre != G::Groupe) return false;
  // The reference group would match itself through its own components, so the caller can ask to
  // leave it out.
  if (donnees->IgnorerLeGroupe && ARessource.Numero == donnees->Groupe) return false;
  ListeGenreRessourceEtNumero liste;
  donnees->Base->FRelationGroupeComposante->ListeComposantesDuGroupe(ARessource.Numero, liste);
  // Sharing follows the wide rule of GroupeContientRessource: a visited group holding class 4
  // matches a reference group that holds only a part of class 4.
  for (const TypeGenreRessourceEtNumero& c : liste)
    if (GroupeContientRessource(*donnees->Base, c.Genre, c.Numero, donnees->Groupe)) return true;
  return false;
}

bool GenresRessourcesIncompatibles(TypeGenreRessource AGenre1, TypeGenreRessource AGenre2) {
  const TypeFamilleGenre f1 = Famille(AGenre1), f2 = Famille(AGenre2);
  return f1 == TypeFamilleGenre::Aucune || f2 == TypeFamilleGenre::Aucune || f1 != f2;
}

// The answer does not depend on the order of the two resources, since the pair is put in one order
// before the tests. Two different groups, classes or teachers are never in relation.
bool RessourcesEnRelation(TBaseXiZYV& ABase, TypeGenreRessource AGenre1, uint32_t ANumero1, TypeGenreRessource AGenre2,
                          uint32_t ANumero2) {
  if (GenresRessourcesIncompatibles(AGenre1, AGenre2)) return false;
  // Identity is enough and existence is not checked, so the same kind with number 0 on both sides
  // answers true.
  if (AGenre1 == AGenre2 && ANumero1 == ANumero2) return true;
  // Each pair once, the kinds in their order.
  if (static_cast<uint8_t>(AGenre2) < static_cast<uint8_t>(AGenre1)) {
    // Numbers must move with their kinds: part 12 against class 4 becomes class 4 against part 12.
    // The tests below are written only for Groupe before Classe before PartieDivision, so
    // reordering the enumeration would make them miss pairs.
    std::swap(AGenre1, AGenre2);
    std::swap(ANumero1, ANumero2);
  }
  if (AGenre1 == G::Groupe && (AGenre2 == G::Classe || AGenre2 == G::PartieDivision))
    return ABase.FRelationGroupeComposante->LeGroupeNumeroALaComposanteDuGenreNumero(ANumero1, AGenre2, ANumero2);
  if (AGenre1 == G::Classe && AGenre2 == G::PartieDivision) {
    const auto* partie = ABase.FPartieDeClasse->GetArticle(ANumero2);
    return partie && partie->FContenu.NumeroClasse == ANumero1;
  }
  if (AGenre1 == G::PartieDivision && AGenre2 == G::PartieDivision)
    return ABase.FRelationPartiesDeClasse->PartiesLiees(ANumero1, ANumero2);
  // Membership between rooms has a direction, container and member, so it is asked both ways.
  if (AGenre1 == G::Salle && AGenre2 == G::Salle)
    return ABase.FRelationSalles->LaSalleFaitPartieDuGroupe(ANumero1, ANumero2) ||
           ABase.FRelationSalles->LaSalleFaitPartieDuGroupe(ANumero2, ANumero1);
  return false;
}

std::string StrGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case G::Professeur: return "Professeur";
    case G::Groupe: return "Groupe";
    case G::Classe: return "Classe";
    case G::PartieDivision: return "PartieDivision";
    case G::Salle: return "Salle";
  }
  return "???";
}

// Only teachers and rooms are counted; for the other kinds the answer is false without looking at
// the article.
bool RessourceCouranteAPlusieursOccurrences(TBaseXiZYV& ABase, TypeGenreRessource AGenre) {
  if (AGenre != G::Professeur && AGenre != G::Salle) return false;
  return NombreOccurrencesRessourceCourante(ABase, AGenre) > 1;
}

// Both rank functions below take their index from here, so the rank of the current article and the
// rank of a given number are measured in the same order and can be compared.
int32_t NumeroIndexNomDuGenre(TypeGenreRessource AGenre) { return Famille(AGenre) == TypeFamilleGenre::Aucune ? 0 : 2; }

// 0 stands both for a kind without table and for whatever the table itself reports as 0, so
// callers must not take it for an article.
uint32_t NumeroArticleCourantDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre) {
  TXiCourant* table = ABase.TableDuGenreRessource(AGenre);
  return table ? table->NumArticleCourant() : 0;
}

uint32_t RangArticleCourantDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre) {
  TXiCourant* table = ABase.TableDuGenreRessource(AGenre);
  return table ? FenetreRangArticleCourant(table->Fenetre(), NumeroIndexNomDuGenre(AGenre)) : 0;
}

uint32_t RangNumeroDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  TXiCourant* table = ABase.TableDuGenreRessource(AGenre);
  return table ? FenetreRangDuNumero(table->Fenetre(), ANumero, NumeroIndexNomDuGenre(AGenre)) : 0;
}

// The collecting routines answer false whatever they add, because in a visit used as a search, as
// in GroupeCourantAUneClasseDeLEtablissement, true means "found".
bool AjouterGroupeCourant(TBaseXiZYV& ABase, EnsembleCardinal& AGroupes) {
  AGroupes.Add(ABase.FGroupe->NumArticleCourant());
  return false;
}

// Unlike the set version, the array keeps the order of the calls and any group met twice.
bool AjouterGroupeCourantAuTableau(TBaseXiZYV& ABase, TCardinalDynArray& AGroupes) {
  AGroupes.push_back(ABase.FGroupe->NumArticleCourant());
  return false;
}

bool AjouterRelationGroupeComposanteCourante(TBaseXiZYV& ABase, EnsembleCardinal& ARelations) {
  ARelations.Add(ABase.FRelationGroupeComposante->NumArticleCourant());
  return false;
}

// The kind's value is the index of its set, so the enumeration and the array must stay in step. A
// value beyond the last set is dropped silently, and the false answer does not report it.
bool AjouterAuxCinqEnsembles(TypeEnsemblesRessources& AEnsembles, TypeGenreRessource AGenre, uint32_t AValeur) {
  const auto rang = static_cast<size_t>(AGenre);
  if (rang < NombreGenresRessource) AEnsembles.Ensembles[rang].Add(AValeur);
  return false;
}

// Gathers the groups that have the current class or part as a direct component; links between
// parts are not followed.
bool AjouterGroupesDeRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, EnsembleCardinal& AGroupes) {
  if (AGenre != G::Classe && AGenre != G::PartieDivision) return false;
  for (uint32_t groupe :
       ABase.FRelationGroupeComposante->ListeGroupesDeComposante(AGenre, NumeroArticleCourantDuGenre(ABase, AGenre)))
    AGroupes.Add(groupe);
  return false;
}

// Here Donnees must point to an EnsembleCardinal, not to the structure
// GroupeVisiteAComposanteCommune expects. Classes accumulate over the whole visit; teachers, rooms
// and parts without article add nothing.
bool AjouterClassesDeRessourceParcourue(TBaseXiZYV& ABase, TypeRessourceParcourue& ARessource) {
  auto* classes = static_cast<EnsembleCardinal*>(ARessource.Donnees);
  if (!classes) return false;
  switch (ARessource.Genre) {
    case G::Groupe: {
      // The table's routine empties the set it fills: the group's classes are gathered apart.
      EnsembleCardinal duGroupe;
      ABase.FRelationGroupeComposante->EnsembleClassesDeComposantesDeGroupeNumero(ARessource.Numero, duGroupe);
      for (uint32_t classe : duGroupe) classes->Add(classe);
      break;
    }
    case G::Classe: classes->Add(ARessource.Numero); break;
    case G::PartieDivision:
      if (const auto* partie = ABase.FPartieDeClasse->GetArticle(ARessource.Numero))
        classes->Add(partie->FContenu.NumeroClasse);
      break;
    default: break;
  }
  return false;
}

IPtr<IServiceCours> GetServiceCours(TBaseXi& ABase) { return ABase.GetService<IServiceCours>(); }

IPtr<IServiceRessourceCoursDirect> GetServiceRessourceCoursDirect(TBaseXi& ABase) {
  return ABase.GetService<IServiceRessourceCoursDirect>();
}

// Gives the new relation's number, or 0 when the base or the service is not there or the service
// leaves the number unset. An exception from the service goes through to the caller, unlike in the
// precision routine below.
uint32_t CreerRelationCoursRessourceParService(uint32_t ARangBase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                               uint32_t ANumeroRessource, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvDeRang(ARangBase);
  if (!base) return 0;
  IPtr<IServiceRessourceCoursDirect> service = GetServiceRessourceCoursDirect(*base);
  if (!service) return 0;
  TypeRelationCoursRessource relation;
  // The defaults are laid down first, then the four known fields; in the other order the
  // initialisation could wipe them.
  base->FRelationCoursRessource->InitialiserArticle(relation);
  relation.NumeroCours = ANumeroCours;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ANumeroRessource;
  relation.DomaineRelation = ADomaine;
  uint32_t cree = 0;
  service->CreerSurModele(relation, cree);
  return cree;
}

// True means only that the service was found and its call returned without a standard exception.
// The base is looked up outside the try block, so an exception raised there still reaches the
// caller.
bool AppelServiceRessourceCoursDirect_ModifierPrecisionDeRelation(uint32_t ARangBase, uint32_t ANumeroRelation,
                                                                  TypePrecisionsRelation APrecisions,
                                                                  uint32_t ANumeroMatiere, uint32_t ANumeroAlternance,
                                                                  uint32_t ANumeroPonderation,
                                                                  const std::string& ANomGroupe) {
  TBaseXiZYV* base = BaseZyvDeRang(ARangBase);
  if (!base) return false;
  try {
    IPtr<IServiceRessourceCoursDirect> service = GetServiceRessourceCoursDirect(*base);
    if (!service) return false;
    service->ModifierPrecisionDeRelation(ANumeroRelation, APrecisions, ANumeroMatiere, ANumeroAlternance,
                                         ANumeroPonderation, ANomGroupe);
    return true;
  } catch (const std::exception&) {
    // The caller is told by the answer; the relation stays as it was.
    return false;
  }
}

}  // namespace nv
