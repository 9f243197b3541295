// The engine's part of the server's after-load steps: the application's reinitialisation of the main
// base tells the violation manager of the base's engine state once a load, never for a silent load, and
// the relaxation set follows whether management is on; row 9 takes the volatile flag off the fathers whose
// children admit more arrangements than the engine enumerates, on bases older than 13.0.2.5 only; row 3
// brings every course's parentage to its father-child relations and leaves a consistent base as it is;
// row 12 renumbers the idents of the courses and their relations once a counter reaches the threshold,
// whatever the version; on a base older than 14.0.1.14 row 13 runs the course verifier, mending, and on one
// older than 15.0.1.2 row 21 clears the identifier a child shares with a brother.
#include <gtest/gtest.h>

#include <set>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "engine/domain/verificateur_cours.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/requetes_domaines.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/etapes_choisies_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class GestionCompteuse : public TGestionViolations {
  NV_CLASSE(GestionCompteuse, TGestionViolations)
 public:
  using TGestionViolations::TGestionViolations;
  void ApresChargementBase() override {
    ++Appels;
    TGestionViolations::ApresChargementBase();
  }
  int Appels = 0;
};

TEST(EtapesApresChargementMoteur, TheReinitialisationTellsTheViolationManagerOnceALoadUnlessSilent) {
  TBaseZyvEssai B;
  TEtatMoteur& etat = EtatMoteur(*B);
  // The state owns what its slots hold and frees it with the base.
  auto* gestion = Creer<GestionCompteuse>(*B, nullptr);
  etat.EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, gestion);
  TJeuDAssouplissements* jeu = ConstruireJeuDAssouplissements(*B);
  etat.EchangerObjet(TypeObjetMoteur::JeuDAssouplissementsCourant, jeu);
  B->FParametresCalculateur->SetViolationsActives(false);

  struct Cas {
    bool Silencieux;
    int Appels;
  };
  int attendus = 0;
  for (const Cas& c : {Cas{false, 1}, Cas{true, 0}, Cas{false, 1}}) {
    SCOPED_TRACE(c.Silencieux);
    jeu->SetJeuActif(true);
    TEtapesApresChargementServeur etapes(*B);
    etapes.SetSilencieux(c.Silencieux);
    TCorrectionsApresChargement corrections(etapes, TContexteApresChargement{});
    corrections.TraiterApresLectureBase(VersionEcritureZYV(), c.Silencieux);
    attendus += c.Appels;
    EXPECT_EQ(gestion->Appels, attendus);
    EXPECT_FALSE(jeu->JeuActif()) << "the set follows management, off";
  }
  TContexteApresChargement autreRang;
  autreRang.RangBase = 1;
  TEtapesApresChargementServeur etapes(*B);
  TCorrectionsApresChargement corrections(etapes, autreRang);
  corrections.TraiterApresLectureBase(VersionEcritureZYV(), false);
  EXPECT_EQ(gestion->Appels, attendus) << "a base of another rank: no reinitialisation";
}

TEST(EtapesApresChargementMoteur, Row9DropsTheVolatileFlagPastTheArrangementThresholdOnOldBases) {
  struct Cas {
    const char* Nom;
    uint32_t DureePere;
    std::vector<uint32_t> DureesFils;  // children sharing nothing: the product of their positions
    TypeVersion V;
    bool Volatils;
  };
  const std::vector<Cas> cas = {
      {"121 arrangements, 13.0.2.4", 11, {1, 1}, VersionZYV(13, 0, 2, 4), false},
      {"120 arrangements, 13.0.2.4", 12, {1, 3}, VersionZYV(13, 0, 2, 4), true},
      {"121 arrangements, 13.0.2.5", 11, {1, 1}, VersionZYV(13, 0, 2, 5), true},
      {"121 arrangements, 16.0.3.0", 11, {1, 1}, VersionZYV(16, 0, 3, 0), true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseZyvEssai B;
    const uint32_t pere = CreerCoursEssai(B, {.Duree = c.DureePere,
                                              .Parente = TypeParenteCours::CoursPere,
                                              .Completer = [](TypeCours& k) { k.CoursFilsVolatiles = true; }});
    for (uint32_t duree : c.DureesFils)
      CreerCoursEssai(B, {.Duree = duree, .Parente = TypeParenteCours::CoursFils, .Pere = pere});
    const uint32_t simple =
        CreerCoursEssai(B, {.Duree = 11, .Completer = [](TypeCours& k) { k.CoursFilsVolatiles = true; }});
    EtapesChoisies etapes(*B, {TypeEtapeApresChargement::L09_FilsVolatils});
    TCorrectionsApresChargement corrections(etapes, TContexteApresChargement{});
    corrections.CorrigerSelonVersion(c.V);
    EXPECT_EQ(B->FCours->Get(pere).CoursFilsVolatiles, c.Volatils);
    EXPECT_TRUE(B->FCours->Get(simple).CoursFilsVolatiles) << "not a father: left alone";
  }
}

TEST(EtapesApresChargementMoteur, Row3BringsEachCoursesParentageToItsRelations) {
  using Pa = TypeParenteCours;
  TBaseZyvEssai B;
  const uint32_t pere = CreerCoursEssai(B, {.Parente = Pa::CoursPere});
  const uint32_t fils = CreerCoursEssai(B, {.Parente = Pa::CoursFils, .Pere = pere});
  const uint32_t pereSansFils = CreerCoursEssai(B, {.Parente = Pa::CoursPere});
  const uint32_t filsSansLien = CreerCoursEssai(B, {.Parente = Pa::CoursFils, .Pere = pere});
  const uint32_t simpleAvecFils = CreerCoursEssai(B, {});
  const uint32_t simpleLie = CreerCoursEssai(B, {});
  B.Article(B->FRelationCours, [&](TypeRelationCours& ALien) {
    ALien.NumeroCoursPere = simpleAvecFils;
    ALien.NumeroCoursFils = simpleLie;
  });
  // filsSansLien was made with a father relation: take it away, its record still naming the father.
  for (uint32_t lien : B->FRelationCours->NumerosArticles())
    if (B->FRelationCours->Get(lien).NumeroCoursFils == filsSansLien) B->FRelationCours->DetruireArticle(lien);

  EtapesChoisies etapes(*B, {TypeEtapeApresChargement::L03_ParenteCours});
  TCorrectionsApresChargement corrections(etapes, TContexteApresChargement{});
  corrections.CorrigerSelonVersion(VersionZYV(14, 0, 1, 0));
  struct Attendu {
    const char* Nom;
    uint32_t Cours;
    Pa Parente;
    uint32_t Pere;
  };
  const Attendu attendus[] = {
      {"father", pere, Pa::CoursPere, pere},
      {"child", fils, Pa::CoursFils, pere},
      {"father without child", pereSansFils, Pa::CoursSimple, pereSansFils},
      {"child without relation", filsSansLien, Pa::CoursSimple, filsSansLien},
      {"simple listed as a father", simpleAvecFils, Pa::CoursPere, simpleAvecFils},
      {"simple listed as a child", simpleLie, Pa::CoursFils, simpleAvecFils},
  };
  for (const Attendu& a : attendus) {
    EXPECT_EQ(B->FCours->Get(a.Cours).Parente, a.Parente) << a.Nom;
    EXPECT_EQ(B->FCours->Get(a.Cours).NumeroCoursPere, a.Pere) << a.Nom;
  }
  const auto parentes = [&] {
    std::vector<std::pair<Pa, uint32_t>> liste;
    for (uint32_t numero : B->FCours->NumerosArticles())
      liste.emplace_back(B->FCours->Get(numero).Parente, B->FCours->Get(numero).NumeroCoursPere);
    return liste;
  };
  const auto avant = parentes();
  corrections.CorrigerSelonVersion(VersionZYV(16, 0, 3, 11));
  EXPECT_EQ(parentes(), avant) << "a consistent base is left as it is";
}

TEST(EtapesApresChargementMoteur, Row12RenumbersCoursesAndRelationsPastTheThresholdAtAnyVersion) {
  for (bool auSeuil : {true, false}) {
    SCOPED_TRACE(auSeuil ? "course counter at the threshold" : "counters low");
    TBaseZyvCourante B;
    std::vector<uint32_t> cours, relations;
    for (uint32_t ident : {4294967190u, 4294967100u, 4294967194u}) {
      TypeCours k;
      B->FCours->InitialiserArticle(k);
      k.Ident = ident;
      cours.push_back(B->FCours->CreerArticle(k));
      TypeRelationCoursRessource r;
      B->FRelationCoursRessource->InitialiserArticle(r);
      r.Ident = ident - 1000;
      r.NumeroCours = cours.back();
      relations.push_back(B->FRelationCoursRessource->CreerArticle(r));
    }
    B->FCours->SetCompteurIdent(auSeuil ? SeuilRenumerotationIdents : SeuilRenumerotationIdents - 1);
    B->FRelationCoursRessource->SetCompteurIdent(4294967194u - 999);
    EtapesChoisies etapes(*B.B, {TypeEtapeApresChargement::L12_RenumeroterIdents});
    TCorrectionsApresChargement corrections(etapes, TContexteApresChargement{});
    corrections.CorrigerSelonVersion(VersionZYV(16, 0, 3, 11));
    if (!auSeuil) {
      EXPECT_EQ(B->FCours->Get(cours[0]).Ident, 4294967190u) << "below the threshold: nothing";
      continue;
    }
    EXPECT_EQ(B->FCours->Get(cours[0]).Ident, 2u);
    EXPECT_EQ(B->FCours->Get(cours[1]).Ident, 1u);
    EXPECT_EQ(B->FCours->Get(cours[2]).Ident, 3u);
    EXPECT_EQ(B->FCours->CompteurIdent(), 4u);
    EXPECT_EQ(B->FRelationCoursRessource->Get(relations[1]).Ident, 1u);
    EXPECT_EQ(B->FRelationCoursRessource->Get(relations[2]).Ident, 3u);
    EXPECT_EQ(B->FRelationCoursRessource->CompteurIdent(), 4u);
  }
}

// A base of each version broken in the ways rows 13 and 21 mend, run through rows 3, 13 and 21: a course
// of no length and a child running past its father (row 13 alone sees them), two children of one father
// sharing an identifier (both rows see them; the first child listed loses it). A child of another father
// with that identifier and a third brother with another one are no duplicates; the other courses are
// sound and stay as they are.
TEST(EtapesApresChargementMoteur, Rows13And21MendWhatTheyFindOnOldBasesOnly) {
  using Pa = TypeParenteCours;
  struct Cas {
    const char* Nom;
    TypeVersion V;
    bool Ligne13;
    bool Ligne21;
  };
  const Cas cas[] = {
      {"14.0.1.0: rows 13 and 21", VersionZYV(14, 0, 1, 0), true, true},
      {"14.0.1.13: rows 13 and 21", VersionZYV(14, 0, 1, 13), true, true},
      {"14.0.1.14: row 21 alone", VersionZYV(14, 0, 1, 14), false, true},
      {"15.0.1.1: row 21 alone", VersionZYV(15, 0, 1, 1), false, true},
      {"15.0.1.2: neither", VersionZYV(15, 0, 1, 2), false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseZyvEssai B;
    const TArticlesReserves reserves = EnregistrerArticlesReserves(*B);
    const uint32_t prof = B.Professeur();
    B.Annee->SetDomainesFrequences(TypeFrequencePlace::H, TypeDomaine::DomainePlein());
    const TypeDomaine potentiel =
        B->FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(TypeDomaine::DomainePlein(), 0);
    // A sound unplaced course with a teacher; a child is linked to its father, at its place in it.
    const auto cours = [&](uint32_t ADuree, Pa AParente = Pa::CoursSimple, uint32_t APere = 0, uint32_t APlace = 0,
                           uint32_t AIdentifiant = 0) {
      TypeCours k = B.NouveauCours();
      k.NumeroMatiere = reserves.MatiereVide;
      k.NumeroPonderation = reserves.PonderationNeutre;
      k.NumeroAlternance = reserves.AlternanceVide;
      k.NumeroModalite = reserves.ModaliteCG;
      k.Duree = ADuree;
      k.Parente = AParente;
      k.Etat = TypeEtatCours::APoser;
      k.Place = APere != 0 ? APlace : B->FParametresGrille->PlacesParSemaine();
      k.Periode = TypeGenrePeriode::SemaineQ;
      k.DomainePotentiel = potentiel;
      k.IdentifiantCours = AIdentifiant;
      if (AParente == Pa::CoursPere) k.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      const uint32_t numero = B.CreerCours(k);
      k = B->FCours->Get(numero);
      k.NumeroCoursPere = APere != 0 ? APere : numero;
      B->FCours->ModifierArticle(numero, k);
      if (APere != 0)
        B.Article(B->FRelationCours, [&](TypeRelationCours& ALien) {
          ALien.NumeroCoursPere = APere;
          ALien.NumeroCoursFils = numero;
        });
      B.Relation(numero, TypeGenreRessource::Professeur, prof, TypeDomaine::DomainePlein());
      return numero;
    };
    const uint32_t pere = cours(4, Pa::CoursPere);
    const uint32_t aine = cours(1, Pa::CoursFils, pere, 0, 9);
    const uint32_t cadet = cours(1, Pa::CoursFils, pere, 1, 9);
    const uint32_t autreIdentifiant = cours(1, Pa::CoursFils, pere, 2, 8);
    const uint32_t autrePere = cours(4, Pa::CoursPere);
    const uint32_t cousin = cours(1, Pa::CoursFils, autrePere, 0, 9);
    const uint32_t debordant = cours(3, Pa::CoursFils, autrePere, 2);
    const uint32_t sansDuree = cours(0);
    const uint32_t sain = cours(2);
    TServicesMoteurEssai services;
    services.Enregistrer(&*B);

    EtapesChoisies etapes(*B, {TypeEtapeApresChargement::L03_ParenteCours, TypeEtapeApresChargement::L13_VerifierCours,
                               TypeEtapeApresChargement::L21_IdentifiantCoursFils});
    TCorrectionsApresChargement corrections(etapes, TContexteApresChargement{});
    corrections.CorrigerSelonVersion(c.V);

    const bool uneLigne = c.Ligne13 || c.Ligne21;
    EXPECT_EQ(B->FCours->Get(aine).IdentifiantCours, uneLigne ? 0u : 9u);
    EXPECT_EQ(B->FCours->Get(cadet).IdentifiantCours, 9u) << "its brother cleared: no longer a duplicate";
    EXPECT_EQ(B->FCours->Get(autreIdentifiant).IdentifiantCours, 8u);
    EXPECT_EQ(B->FCours->Get(cousin).IdentifiantCours, 9u) << "another father's child";
    std::vector<std::string> appels;
    if (uneLigne) appels.push_back("CoursDirect.DoModifierCours " + std::to_string(aine));
    // The course of no duration goes through the direct course service, with its teacher relation.
    if (c.Ligne13) appels.push_back("CoursDirect.DoSupprimerCours " + std::to_string(sansDuree));
    EXPECT_EQ(services.Appels, appels);
    EXPECT_EQ(B->FCours->Existe(sansDuree), !c.Ligne13);
    EXPECT_EQ(B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(sansDuree).empty(), c.Ligne13);
    EXPECT_EQ(B->FCours->Get(debordant).Duree, c.Ligne13 ? 2u : 3u) << "cut to its father's end";
    for (uint32_t n : {pere, autrePere, sain}) EXPECT_TRUE(B->FCours->Existe(n)) << n;
    EXPECT_EQ(B->FCours->Get(sain).Duree, 2u);
    EXPECT_EQ(B->FCours->Get(pere).Duree, 4u);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
