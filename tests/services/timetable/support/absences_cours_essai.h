// The fixture of the tests of the absences, the cancellations, the tags and the national course links
// (`TAbsencesCoursEssai`): a current product base (engine/domain/support/base_zyv_courante.h) with a grid
// of 5 days of 8 places (the morning to place 4, the meal break at places 3 and 4) and the school year from
// Monday 2 September 2024 (week 1) to Friday 4 July 2025, the product's local proxy list made current for
// the base, and one recording double (`TServicesCoursEssai`) in place of the services not built yet that
// these services call: the substitutes', the direct cancellations', the direct resource relations', the
// course interface's, the national services' and the groups'. Each call is noted as a line
// ("Substitut.AnnulerCours 4 [5] gcaAbsence 1 1"), then applied to the tables as the service would (a
// cancellation row made, widened or narrowed, relations deleted, a group name cleared, a course's label
// changed), or refused when the test names the call (`Refus`). The replacing teachers the substitutes'
// service answers are the test's (`Remplacants`: teacher, substitute course).
//
// Makers: teachers, classes, class parts, groups and their components, reasons (a teacher status per
// genre), placed courses with their relations on weeks, substitute relations, absences written as they
// stand, bank holidays, tags and a course's tag for a week; the annual place of a day and slot of a week;
// the weeks a course is tagged on and the cancellation rows as text. Places: day x 8 + slot.
//
// Ownership: the test owns the fixture; the doubles are not counted. One thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/service_table.h"

namespace nv::test {

// The weeks as a list "[3,4]".
inline std::string TexteSemaines(const TypeDomaine& ADomaine) {
  std::string texte = "[";
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (ADomaine.Contient(w)) texte += (texte.size() > 1 ? "," : "") + std::to_string(w);
  return texte + "]";
}
inline std::string TexteNumeros(const TCardinalDynArray& ANumeros) {
  std::string texte = "[";
  for (uint32_t n : ANumeros) texte += (texte.size() > 1 ? "," : "") + std::to_string(n);
  return texte + "]";
}

// The message of what the call raised; empty when it raised nothing.
template <class F>
std::string MessageErreur(F&& AAppel) {
  try {
    AAppel();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

class TServicesCoursEssai : public TObjetInterfacable,
                            public virtual TNonAttendu<IServiceSubstitut>,
                            public virtual TNonAttendu<IServiceAnnulationCoursDirect>,
                            public virtual TNonAttendu<IServiceRessourceCoursDirect>,
                            public virtual TNonAttendu<IServiceCours> {
  NV_CLASSE(TServicesCoursEssai, TObjetInterfacable)
 public:
  explicit TServicesCoursEssai(TBaseXiZYV* ABase) : TObjetInterfacable(false), Nationaux(*this, ABase), B(ABase) {}

  // The national services' and the groups' doubles, apart (their methods share names with the others').
  class TNationauxEssai : public TObjetInterfacable,
                          public virtual TNonAttendu<IServiceServiceGEP>,
                          public virtual TNonAttendu<IServiceGroupe> {
    NV_CLASSE(TNationauxEssai, TObjetInterfacable)
   public:
    TNationauxEssai(TServicesCoursEssai& AJournal, TBaseXiZYV* ABase)
        : TObjetInterfacable(false), J(AJournal), B(ABase) {}
    void ModifierTraite(uint32_t AService, bool ATraite) override {
      J.Noter("ServiceGEP.ModifierTraite", std::to_string(AService) + " " + std::to_string(ATraite));
    }
    void ModifierGEPGroupe(uint32_t AGroupe, uint32_t AGroupeGEP) override {
      J.Noter("Groupe.ModifierGEPGroupe", std::to_string(AGroupe) + " " + std::to_string(AGroupeGEP));
      TypeGroupe groupe = B->FGroupe->Get(AGroupe);
      groupe.NumeroGroupeGEP = AGroupeGEP;
      B->FGroupe->ModifierCS(AGroupe, groupe);
    }
    void MettreAJourContratDeClasse(uint32_t AClasse) override {
      J.Noter("Groupe.MettreAJourContratDeClasse", std::to_string(AClasse));
    }

   protected:
    bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
      return TrouverInterface<IServiceServiceGEP, IServiceGroupe>(this, iid, obj) ||
             TObjetInterfacable::ObtenirInterface(iid, obj);
    }

   private:
    TServicesCoursEssai& J;
    TBaseXiZYV* B;
  };

  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    Proxy<IServiceSubstitut>(AListe, this);
    Proxy<IServiceAnnulationCoursDirect>(AListe, this);
    Proxy<IServiceRessourceCoursDirect>(AListe, this);
    Proxy<IServiceCours>(AListe, this);
    Proxy<IServiceServiceGEP>(AListe, &Nationaux);
    Proxy<IServiceGroupe>(AListe, &Nationaux);
  }

  std::vector<std::string> Appels;
  std::string Refus;  // the call refused ("Cours.ModifierLibelle"), after it is noted
  // The replacing teachers and their substitutes, answered for every course.
  std::vector<std::pair<uint32_t, uint32_t>> Remplacants;

  // IServiceSubstitut
  void AnnulerCours(uint32_t ACours, TypeDomaine ADomaine, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                    bool AAuto) override {
    Noter("Substitut.AnnulerCours", std::to_string(ACours) + " " + TexteSemaines(ADomaine) + " " + Nom(AGenre) + " " +
                                        std::to_string(ACause) + " " + std::to_string(AAuto));
    AjouterAnnulation(ACours, AGenre, ACause, ADomaine);
  }
  bool DesannulerCours(uint32_t ACours, TypeDomaine ADomaine, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                       bool AStandard) override {
    Noter("Substitut.DesannulerCours", std::to_string(ACours) + " " + TexteSemaines(ADomaine) + " " + Nom(AGenre) +
                                           " " + std::to_string(ACause) + " " + std::to_string(AStandard));
    if (const uint32_t a = B->FAnnulationCours->NumeroArticleDeCoursEtCauseAnnulation(ACours, AGenre, ACause))
      ModifierAnnulation(a, ADomaine, {});
    return true;
  }
  void EnleverDomaineDeSubstitutNumero(uint32_t ASubstitut, TypeDomaine ADomaine, uint32_t ACours) override {
    Noter("Substitut.EnleverDomaineDeSubstitutNumero",
          std::to_string(ASubstitut) + " " + TexteSemaines(ADomaine) + " " + std::to_string(ACours));
  }
  void AjouterRemplacantsPourCours(uint32_t ACours, TypeDomaine ADomaine, TypeDeterminationRemplacement,
                                   TMultiAssociationCardinalCardinal* AAssociation, TTableauIndices*,
                                   TTableauIndices*) override {
    Noter("Substitut.AjouterRemplacantsPourCours", std::to_string(ACours) + " " + TexteSemaines(ADomaine));
    if (AAssociation)
      for (const auto& [prof, substitut] : Remplacants) AAssociation->SetValeur(prof, substitut);
  }

  // IServiceAnnulationCoursDirect
  uint32_t Creer(uint32_t ACours, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                 const TypeDomaineHebdomadaire& ADomaine) override {
    Noter("AnnulationDirecte.Creer", std::to_string(ACours) + " " + Nom(AGenre) + " " + std::to_string(ACause) + " " +
                                         TexteSemaines(TypeDomaine::DepuisDomaineHebdomadaire(ADomaine)));
    return AjouterAnnulation(ACours, AGenre, ACause, TypeDomaine::DepuisDomaineHebdomadaire(ADomaine));
  }
  void ModifierDomaine(uint32_t AAnnulation, const TypeDomaineHebdomadaire& AEnleve,
                       const TypeDomaineHebdomadaire& AAjoute) override {
    const TypeDomaine enleve = TypeDomaine::DepuisDomaineHebdomadaire(AEnleve),
                      ajoute = TypeDomaine::DepuisDomaineHebdomadaire(AAjoute);
    Noter("AnnulationDirecte.ModifierDomaine",
          std::to_string(AAnnulation) + " -" + TexteSemaines(enleve) + " +" + TexteSemaines(ajoute));
    ModifierAnnulation(AAnnulation, enleve, ajoute);
  }
  IPtr<IResultat> ModifierDomaineTableau(const TCardinalDynArray& AAnnulations, const TypeDomaineHebdomadaire& AEnleve,
                                         const TypeDomaineHebdomadaire& AAjoute, TypeOptionOperationTableau) override {
    const TypeDomaine enleve = TypeDomaine::DepuisDomaineHebdomadaire(AEnleve),
                      ajoute = TypeDomaine::DepuisDomaineHebdomadaire(AAjoute);
    Noter("AnnulationDirecte.ModifierDomaineTableau",
          TexteNumeros(AAnnulations) + " -" + TexteSemaines(enleve) + " +" + TexteSemaines(ajoute));
    for (uint32_t a : AAnnulations) ModifierAnnulation(a, enleve, ajoute);
    return {};
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& AAnnulations, TypeOptionOperationTableau) override {
    Noter("AnnulationDirecte.SupprimerTableau", TexteNumeros(AAnnulations));
    for (uint32_t a : AAnnulations) B->FAnnulationCours->DetruireCS(a);
    return {};
  }

  // IServiceRessourceCoursDirect
  IPtr<IResultat> SupprimerRelations(const TCardinalDynArray& ARelations, TypeOptionOperationTableau) override {
    Noter("RessourceDirecte.SupprimerRelations", TexteNumeros(ARelations));
    for (uint32_t r : ARelations) B->FRelationCoursRessource->DetruireCS(r);
    return {};
  }
  void ModifierPrecisionDeRelation(uint32_t ARelation, TypePrecisionsRelation APrecisions, uint32_t, uint32_t, uint32_t,
                                   const std::string& ANomGroupe) override {
    Noter("RessourceDirecte.ModifierPrecisionDeRelation",
          std::to_string(ARelation) + " " +
              std::to_string(APrecisions.Contient(TypePrecisionRelation::cccNomGroupeRelation)) + " [" + ANomGroupe +
              "]");
    TypeRelationCoursRessource relation = B->FRelationCoursRessource->Get(ARelation);
    relation.NomGroupe = ANomGroupe;
    B->FRelationCoursRessource->ModifierCS(ARelation, relation);
  }

  // IServiceCours
  TypeRefusMultiple ModifierLibelle(const TCardinalDynArray& ACours, uint32_t ALibelle, TypeDomaine ADomaine) override {
    Noter("Cours.ModifierLibelle",
          TexteNumeros(ACours) + " " + std::to_string(ALibelle) + " " + TexteSemaines(ADomaine));
    if (RefusCours) return {{TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE, 1}};
    for (uint32_t c : ACours) {
      TypeCours cours = B->FCours->Get(c);
      cours.NumeroLibelle = ALibelle;
      B->FCours->ModifierCS(c, cours);
    }
    return {};
  }
  bool RefusCours = false;  // the course interface answers a refusal

  TNationauxEssai Nationaux;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceSubstitut, IServiceAnnulationCoursDirect, IServiceRessourceCoursDirect,
                            IServiceCours>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <class I, class D>
  static void Proxy(TListeProxiesServicesInvocables* AListe, D* ADouble) {
    AListe->SetProxy(I::IID, NouveauProxy(I::IID, static_cast<I*>(ADouble)));
  }
  void Noter(const std::string& AAppel, const std::string& AArguments) {
    Appels.push_back(AAppel + " " + AArguments);
    if (Refus == AAppel) throw Exception("refusé : " + AAppel);
  }
  static std::string Nom(TypeGenreCauseAnnulation AGenre) {
    static const char* const noms[] = {"gcaTemporaire", "gcaPourFairePlace", "gcaManuelle", "gcaAbsence"};
    return noms[static_cast<size_t>(AGenre)];
  }
  uint32_t AjouterAnnulation(uint32_t ACours, TypeGenreCauseAnnulation AGenre, uint32_t ACause,
                             const TypeDomaine& ADomaine) {
    if (const uint32_t a = B->FAnnulationCours->NumeroArticleDeCoursEtCauseAnnulation(ACours, AGenre, ACause)) {
      ModifierAnnulation(a, {}, ADomaine);
      return a;
    }
    TypeAnnulationCours annulation{};
    B->FAnnulationCours->InitialiserArticle(annulation);
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = AGenre;
    annulation.NumeroCauseAnnulation = ACause;
    annulation.DomaineAnnulation = ADomaine;
    return B->FAnnulationCours->CreerCS(annulation);
  }
  void ModifierAnnulation(uint32_t AAnnulation, const TypeDomaine& AEnleve, const TypeDomaine& AAjoute) {
    TypeAnnulationCours annulation = B->FAnnulationCours->Get(AAnnulation);
    annulation.DomaineAnnulation = (annulation.DomaineAnnulation - AEnleve) + AAjoute;
    B->FAnnulationCours->ModifierCS(AAnnulation, annulation);
  }
  TBaseXiZYV* B;
};

class TAbsencesCoursEssai {
 public:
  static constexpr uint32_t PlacesParJour = 8;
  static constexpr uint32_t PlacesSemaineComplete = 7 * PlacesParJour;

  // ARang: the base's rank (one other than 0, the default, is a simulation base, which publishes nothing).
  explicit TAbsencesCoursEssai(uint32_t ARang = 9) : B(ARang), Services(B.operator->()) {
    DefinirSemaineEtAnneeEssai(B);
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    TSetupBaseXi::SetListeProxies(B.operator->(), Liste.get());
    Services.Enregistrer(Liste.get());
  }
  ~TAbsencesCoursEssai() { TSetupBaseXi::SetListeProxies(B.operator->(), nullptr); }
  TAbsencesCoursEssai(const TAbsencesCoursEssai&) = delete;
  TAbsencesCoursEssai& operator=(const TAbsencesCoursEssai&) = delete;

  template <class I>
  IPtr<I> Service() {
    return ServiceDeListe<I>(Liste.get());
  }

  // The annual place of a slot of a day (0: Monday) of a week.
  static uint32_t Annuelle(uint32_t ASemaine, uint32_t AJour, uint32_t ACreneau) {
    return (ASemaine - 1) * PlacesSemaineComplete + AJour * PlacesParJour + ACreneau;
  }
  static uint32_t Place(uint32_t AJour, uint32_t ACreneau) { return AJour * PlacesParJour + ACreneau; }

  uint32_t Prof(const std::string& ANom = "Prof") {
    return B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = ANom; });
  }
  // A reason whose status for teachers is the one given (the pupils' resources: AbsEleve).
  uint32_t Motif(const std::string& ALibelle, TypeStatutMotif AStatutProfs = TypeStatutMotif::Personnel) {
    return B.Article(*B->FMotifAbsenceRessource, [&](TypeMotifAbsenceRessource& m) {
      m.Libelle = ALibelle;
      for (TypeStatutMotif& s : m.StatutMotif.Elements) s = TypeStatutMotif::AbsEleve;
      m.StatutMotif[TypeGenreRessource::Professeur] = AStatutProfs;
    });
  }
  struct RelationEssai {
    TypeGenreRessource Genre;
    uint32_t Numero;
  };
  // A normal course placed at the place on the weeks, its relations on the same weeks.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines, std::vector<RelationEssai> ARelations,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    const uint32_t cours = B.Article(*B->FCours, [&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.Etat = TypeEtatCours::Pose;
      c.Place = APlace;
      c.Duree = ADuree;
      c.DomaineCours = ASemaines;
      c.DomainePotentiel = ASemaines;
      c.DansDomaine = true;
    });
    for (const RelationEssai& r : ARelations) B.Relation(cours, r.Genre, r.Numero, ASemaines);
    return cours;
  }
  uint32_t Substitution(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ASemaines) {
    return B.Article(*B->FRelationCoursSubstitut, [&](TypeRelationCoursSubstitut& r) {
      r.NumeroCoursNormal = ANormal;
      r.NumeroCoursSubstitut = ASubstitut;
      r.Domaine = ASemaines;
    });
  }
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin, uint32_t AMotif,
                   const std::string& AMemo = {}) {
    return B.Article(*B->FAbsenceRessource, [&](TypeAbsenceRessource& a) {
      a.GenreRessource = AGenre;
      a.NumeroRessource = ARessource;
      a.PlaceDebut = ADebut;
      a.PlaceFin = AFin;
      a.NumeroMotif = AMotif;
      a.MemoAbsence = AMemo;
    });
  }
  uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
    return B.Article(*B->FJourFerie, [&](TypeJourFerie& f) {
      f.DateDebut = ADebut;
      f.DateFin = AFin;
    });
  }
  // The absences as "resource debut..fin" lines, by increasing start.
  std::vector<std::string> TexteAbsences() {
    std::vector<std::pair<uint32_t, std::string>> lignes;
    for (uint32_t n : B->FAbsenceRessource->NumerosArticles()) {
      const TypeAbsenceRessource a = B->FAbsenceRessource->Get(n);
      lignes.push_back({a.PlaceDebut, std::to_string(a.NumeroRessource) + " " + std::to_string(a.PlaceDebut) + ".." +
                                          std::to_string(a.PlaceFin) +
                                          (a.MemoAbsence.empty() ? "" : " " + a.MemoAbsence)});
    }
    std::sort(lignes.begin(), lignes.end());
    std::vector<std::string> texte;
    for (const auto& l : lignes) texte.push_back(l.second);
    return texte;
  }

  // A tag of that reason; a course's tag for a week.
  uint32_t Etiquette(const std::string& ARaison = "Sortie") {
    return B.Article(*B->FEtiquetteCours, [&](TypeEtiquetteCours& e) { e.Raison = ARaison; });
  }
  void Etiqueter(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
    B.Article(*B->FRelationCoursEtiquette, [&](TypeRelationCoursEtiquette& r) {
      r.NumeroCours = ACours;
      r.NumeroEtiquetteCours = AEtiquette;
      r.Semaine = ASemaine;
    });
  }
  // The weeks the course has a tag for.
  std::vector<uint32_t> SemainesEtiquetees(uint32_t ACours) {
    std::vector<uint32_t> semaines;
    for (uint32_t n : B->FRelationCoursEtiquette->NumerosArticlesDeCoursNumero(ACours))
      semaines.push_back(B->FRelationCoursEtiquette->Get(n).Semaine);
    return semaines;
  }
  // The cancellation rows as "course cause number [weeks]".
  std::vector<std::string> TexteAnnulations() {
    std::vector<std::string> lignes;
    for (uint32_t n : B->FAnnulationCours->NumerosArticles()) {
      const TypeAnnulationCours a = B->FAnnulationCours->Get(n);
      lignes.push_back(std::to_string(a.NumeroCours) + " " + std::to_string(static_cast<int>(a.GenreCauseAnnulation)) +
                       " " + std::to_string(a.NumeroCauseAnnulation) + " " + TexteSemaines(a.DomaineAnnulation));
    }
    return lignes;
  }

  TBaseZyvCourante B;
  TServicesCoursEssai Services;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
};

}  // namespace nv::test
