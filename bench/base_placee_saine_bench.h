// The placed generated base (base_generee_bench.h) as a real product base holds it: a new product base (with the
// predefined articles of its tables, on its file) into which the placed base is written, its teachers and classes
// given live references by the tests' maker of records, then made sound (`Assainir`). It then verifies clean but
// for what a benchmark breaks on purpose. `Ecrire` writes a plan into a new product base without making it sound.
// Ownership: the caller's `bench_base_zyv::Base` owns the base. Threads: the main thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base_generee_bench.h"
#include "base_produit_bench.h"
#include "engine/domain/parametrage_creation_base.h"
#include "model/params/requetes_domaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace bench_base_saine {

using G = nv::TypeGenreRessource;
namespace gen = bench_base_generee;

// A live record of the table, made when it has none.
template <class TXi>
uint32_t UnArticle(TXi* ATable, uint32_t& AIdent) {
  const nv::TCardinalDynArray numeros = ATable->NumerosArticles();
  if (!numeros.empty()) return numeros.front();
  typename TXi::TypeArticle a;
  ATable->InitialiserArticle(a);
  a.Ident = ++AIdent;
  return ATable->CreerArticle(a);
}

// The base as a real one is: every course refers to live records where the checks allow no 0, a normal course's
// potential weeks are whole periods of its calendar, a father's real distribution is its own (personalised), and
// a father holds every resource of its children (the generated base gives a father its class only, a child its
// part, teacher and room, and leaves the rest to 0), and every relation of a normal course holds whole periods of
// the course's calendar (the course's weeks of the year say which it is taught in) and the empty alternation.
inline void Assainir(nv::TBaseXiZYV& B) {
  uint32_t ident = 900000;
  const uint32_t matiere = UnArticle(B.FMatiere, ident), ponderation = UnArticle(B.FPonderation, ident),
                 alternance = UnArticle(B.FAlternance, ident), modalite = UnArticle(B.FModalite, ident);
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    if (!B.FCours->GetArticle(k)) continue;
    nv::TypeCours c = B.FCours->Get(k);
    for (auto [membre, valeur] :
         {std::pair{&nv::TypeCours::NumeroMatiere, matiere}, std::pair{&nv::TypeCours::NumeroPonderation, ponderation},
          std::pair{&nv::TypeCours::NumeroAlternance, alternance}, std::pair{&nv::TypeCours::NumeroModalite, modalite}})
      if (c.*membre == 0) c.*membre = valeur;
    if (c.StatutCours == nv::TypeStatutCours::EnseignementNormal && B.FRequetesDomaines)
      c.DomainePotentiel = B.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(c.DomainePotentiel,
                                                                                                   c.NumeroCalendrier);
    const bool pere = c.Parente == nv::TypeParenteCours::CoursPere;
    if (pere != (c.ModeRepartitionReel != nv::TypeModeRepartition::Aucun))
      c.ModeRepartitionReel = pere ? nv::TypeModeRepartition::Personnalise : nv::TypeModeRepartition::Aucun;
    B.FCours->ModifierArticle(k, c);
  }
  if (!B.FRelationCoursRessource) return;
  // The children's relations the father lacks, copied to the father (read first: the table grows).
  std::vector<nv::TypeRelationCoursRessource> manquantes;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    if (!B.FCours->GetArticle(k)) continue;
    const nv::TypeCours c = B.FCours->Get(k);
    if (c.Parente != nv::TypeParenteCours::CoursFils || c.NumeroCoursPere == k) continue;
    const nv::TCardinalDynArray duPere = B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(c.NumeroCoursPere);
    for (uint32_t r : B.FRelationCoursRessource->NumerosArticlesDeCoursNumero(k)) {
      nv::TypeRelationCoursRessource relation = B.FRelationCoursRessource->Get(r);
      if (relation.GenreRessource == G::Groupe || relation.GenreRessource == G::PartieDivision) continue;
      const bool tenue = std::any_of(duPere.begin(), duPere.end(), [&](uint32_t AAutre) {
        const nv::TypeRelationCoursRessource autre = B.FRelationCoursRessource->Get(AAutre);
        return autre.GenreRessource == relation.GenreRessource && autre.NumeroRessource == relation.NumeroRessource;
      });
      const bool dejaVue = std::any_of(manquantes.begin(), manquantes.end(), [&](const auto& AAutre) {
        return AAutre.NumeroCours == c.NumeroCoursPere && AAutre.GenreRessource == relation.GenreRessource &&
               AAutre.NumeroRessource == relation.NumeroRessource;
      });
      if (tenue || dejaVue) continue;
      relation.NumeroCours = c.NumeroCoursPere;
      relation.Ident = ++ident;
      manquantes.push_back(relation);
    }
  }
  for (const nv::TypeRelationCoursRessource& relation : manquantes) B.FRelationCoursRessource->CreerArticle(relation);
  for (uint32_t r : B.FRelationCoursRessource->NumerosArticles()) {
    nv::TypeRelationCoursRessource relation = B.FRelationCoursRessource->Get(r);
    if (relation.NumeroAlternance == 0) relation.NumeroAlternance = B.FAlternance->NumeroArticleVide();
    const auto* article = B.FCours->GetArticle(relation.NumeroCours);
    const nv::TypeCours* cours = article ? &article->FContenu : nullptr;
    if (cours && cours->StatutCours == nv::TypeStatutCours::EnseignementNormal && B.FRequetesDomaines) {
      const nv::TypeDomaine periodes = B.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(
          relation.DomaineRelation, cours->NumeroCalendrier);
      if (!periodes.EstVide()) relation.DomaineRelation = periodes;
    }
    B.FRelationCoursRessource->ModifierArticle(r, relation);
  }
}

// Creates on ANom a new product base (the placed grid, the predefined articles of its tables) and writes the
// placed plan into it as it is, its teachers and classes made by the tests' maker of records.
inline void Ecrire(bench_base_zyv::Base& ABase, const std::string& ANom, const gen::Plan& APlan) {
  ABase.Communs = std::make_unique<nv::test::TServicesTablesCommunes>(ABase.NetBase, ABase.BaseXi);
  ABase.Produit = std::make_unique<nv::test::TServicesTablesZYV>(ABase.BaseXi);
  nv::TParametrageCreationBaseZYV parametrage(false);
  parametrage.SetParametresGrilleNouvelleBase(gen::GrillePlacee());
  nv::IPtr<nv::IErreur> erreur;
  ABase.NetBase->CreerBaseAvecFichiers(ANom, {nv::GOF_LectureEcritureExclusive}, &parametrage, nullptr, 0, 0, nullptr,
                                       erreur);
  bench_base_zyv::Verifier(erreur, "création de la base");
  // A product base requires of a teacher and a class live references (constraints, logins): the tests' maker of
  // records gives them.
  nv::test::TFabriqueArticles fabrique(*ABase.BaseXi, nv::test::JeuZYV());
  gen::RemplirBasePlacee(*ABase.BaseXi, APlan, [&]<class TTable, class T>(TTable& ATable, T& AArticle) {
    if constexpr (std::is_same_v<T, nv::TypeProfesseur> || std::is_same_v<T, nv::TypeClasse>)
      AArticle = fabrique.Nouveau(ATable.ClassName(), true).template Copie<T>();
  });
}

// Creates on ANom the product base of the placed generated base (at its benchmark size), made sound.
inline void Creer(bench_base_zyv::Base& ABase, const std::string& ANom) {
  Ecrire(ABase, ANom, gen::Planifier(gen::TailleBench));
  Assainir(*ABase.BaseXi);
}

}  // namespace bench_base_saine
