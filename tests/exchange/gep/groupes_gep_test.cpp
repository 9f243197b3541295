// The GEP model routines over groups on a small product base made current, the services answered by
// recording doubles: the group of a course's classes and parts found or created, the occupation of a
// resource at a course's places, whether courses accept a group, the correspondence of a group to a GEP
// group, the service correspondences and pupils a GEP group governs, and the meetings' unavailable places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/gep/modele_gep.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;

std::string Mot(G AGenre) {
  switch (AGenre) {
    case G::Classe: return "Classe";
    case G::PartieDivision: return "PartieDivision";
    default: return "genre " + std::to_string(static_cast<int>(AGenre));
  }
}

// The services the routines call, each call noted; the group creations make their article in the table.
class TServicesEssai : public TObjetInterfacable,
                       public virtual test::TNonAttendu<IServiceGroupe>,
                       public virtual test::TNonAttendu<IServiceRelationGroupeComposante>,
                       public virtual test::TNonAttendu<IServiceClasse>,
                       public virtual test::TNonAttendu<IServiceRelationCoursServiceGEP>,
                       public virtual test::TNonAttendu<IServiceRelationRessourceEleve> {
  NV_CLASSE(TServicesEssai, TObjetInterfacable)
 public:
  explicit TServicesEssai(test::TBaseZyvCourante& ABase) : TObjetInterfacable(false), B(ABase) {}
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override {
    Appels.push_back("Groupe.Creer " + ANom);
    ANumeroCree = B.Article(*B->FGroupe, [&](TypeGroupe& g) { g.Nom = TypeChaineCourte16(ANom); });
  }
  void Creer(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre, uint32_t& ANumeroCree) override {
    Appels.push_back("Composante " + std::to_string(AGroupe) + " " + Mot(AGenre) + " " + std::to_string(AComposante));
    B.Composante(AGroupe, AGenre, AComposante);
    ANumeroCree = B->FRelationGroupeComposante->NombreArticles();
  }
  void ModifierDivisionGEP(uint32_t AClasse, uint32_t ADivision) override {
    Appels.push_back("Classe.ModifierDivisionGEP " + std::to_string(AClasse) + " " + std::to_string(ADivision));
  }
  void SupprimerCorrespondancesRessource(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AGroupe) override {
    Appels.push_back("SupprimerCorrespondancesRessource " + Mot(AGenre) + " " + std::to_string(ARessource) + " " +
                     std::to_string(AGroupe));
  }
  IPtr<IResultat> CreationRelationRessourceEleve(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                                 bool AGestionEleveDelegue) override {
    Appels.push_back("CreationRelationRessourceEleve " + std::to_string(AEleve) + " " + Mot(AGenre) + " " +
                     std::to_string(ARessource) + " " + std::to_string(AGestionEleveDelegue));
    return nullptr;
  }
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceGroupe>(this, iid, obj) ||
           TrouverInterface<IServiceRelationGroupeComposante>(this, iid, obj) ||
           TrouverInterface<IServiceClasse>(this, iid, obj) ||
           TrouverInterface<IServiceRelationCoursServiceGEP>(this, iid, obj) ||
           TrouverInterface<IServiceRelationRessourceEleve>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  test::TBaseZyvCourante& B;
};

class GroupesGEP : public ::testing::Test {
 protected:
  GroupesGEP() : Services(Base) {
    // Every week of the year, odd weeks A and even weeks B.
    TypeDomainesFrequences frequences{};
    frequences[0] = TypeDomaine::DomainePlein();
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) frequences[w % 2 == 1 ? 1 : 2].Inclure(w);
    Base->FParametresAnnee->InitialiserFrequences(frequences, {}, true);
    if (!Base->ListeProxies()) {
      FListe.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.operator->(), FListe.get());
    }
    Publier<IServiceGroupe>();
    Publier<IServiceRelationGroupeComposante>();
    Publier<IServiceClasse>();
    Publier<IServiceRelationCoursServiceGEP>();
    Publier<IServiceRelationRessourceEleve>();
  }
  ~GroupesGEP() override {
    for (const TGUID& iid : FPublies) Base->ListeProxies()->SetProxy(iid, nullptr);
  }
  template <class I>
  void Publier() {
    Base->ListeProxies()->SetProxy(I::IID, test::NouveauProxy(I::IID, static_cast<I*>(&Services)));
    FPublies.push_back(I::IID);
  }

  uint32_t Classe(const std::string& ANom, uint32_t ADivisionGEP = 0) {
    return Base.Article(*Base->FClasse, [&](TypeClasse& c) {
      c.Nom = TypeChaineCourte16(ANom);
      c.NumeroDivisionGEP = ADivisionGEP;
    });
  }
  // A course of normal teaching placed at APlace for ADuree places on the weeks.
  uint32_t CoursPlace(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines = TypeDomaine::DomainePlein(),
                      TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    return Base.Article(*Base->FCours, [&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.Etat = TypeEtatCours::Pose;
      c.Place = APlace;
      c.Duree = ADuree;
      c.DomaineCours = ASemaines;
      c.DomainePotentiel = ASemaines;
      c.Periode = TypeGenrePeriode::SemaineAB;
    });
  }

  test::TBaseZyvCourante Base;
  TServicesEssai Services;

 private:
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  std::vector<TGUID> FPublies;
};

// The group of exactly the course's classes and parts is found; otherwise one is made through the
// services, named after its components; none without class or part.
TEST_F(GroupesGEP, LeGroupeDuCoursEstTrouveOuCree) {
  const uint32_t a = Classe("3A"), b = Classe("3B");
  const uint32_t partie = Base.Article(*Base->FPartieDeClasse, [&](TypePartieDeClasse& p) {
    p.Nom = "GR1";
    p.NumeroClasse = a;
  });
  const uint32_t deA = Base.Article(*Base->FGroupe, [](TypeGroupe& g) { g.Nom = TypeChaineCourte16("A seule"); });
  Base.Composante(deA, G::Classe, a);
  const uint32_t deAB = Base.Article(*Base->FGroupe, [](TypeGroupe& g) { g.Nom = TypeChaineCourte16("A et B"); });
  Base.Composante(deAB, G::Classe, a);
  Base.Composante(deAB, G::Classe, b);
  // A group named like the one to make.
  Base.Article(*Base->FGroupe, [](TypeGroupe& g) { g.Nom = TypeChaineCourte16("3A+GR1"); });
  struct Cas {
    const char* Nom;
    std::vector<std::pair<G, uint32_t>> Ressources;
    uint32_t Attendu;  // 0: made, or none when Appels is empty
    std::vector<std::string> Appels;
  };
  const std::vector<Cas> cas{
      {"une classe", {{G::Classe, a}}, deA, {}},
      {"deux classes", {{G::Classe, b}, {G::Classe, a}}, deAB, {}},
      {"une classe et une partie",
       {{G::Classe, a}, {G::PartieDivision, partie}},
       0,
       {"Groupe.Creer 3A+GR12", "Composante * Classe " + std::to_string(a),
        "Composante * PartieDivision " + std::to_string(partie)}},
      {"ni classe ni partie", {{G::Professeur, 1}}, 0, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Services.Appels.clear();
    const uint32_t cours = CoursPlace(0, 1);
    for (const auto& [genre, numero] : c.Ressources) Base.Relation(cours, genre, numero);
    const uint32_t groupe = GroupeDuCours(cours, TypeDomaine::DomainePlein());
    if (c.Attendu != 0) {
      EXPECT_EQ(groupe, c.Attendu);
    }
    std::vector<std::string> attendus = c.Appels;
    for (std::string& appel : attendus)
      if (const size_t etoile = appel.find('*'); etoile != std::string::npos)
        appel.replace(etoile, 1, std::to_string(groupe));
    EXPECT_EQ(Services.Appels, attendus);
    if (c.Attendu == 0 && c.Appels.empty()) {
      EXPECT_EQ(groupe, 0u);
    }
    if (!c.Appels.empty()) {
      ASSERT_NE(groupe, 0u);
      // Made once: the course finds it the next time.
      Services.Appels.clear();
      EXPECT_EQ(GroupeDuCours(cours, TypeDomaine::DomainePlein()), groupe);
      EXPECT_TRUE(Services.Appels.empty());
    }
  }
  EXPECT_EQ(GroupeDuCours(0, TypeDomaine::DomainePlein()), 0u);
}

// A resource is free at a course's places when no resource of its walk holds another course there on
// the weeks asked; a teacher of two occurrences stays free until the course needs both.
TEST_F(GroupesGEP, RessourceOccupeeParCours) {
  const uint32_t classe = Classe("3A");
  const uint32_t groupe = Base.Groupe();
  Base.Composante(groupe, G::Classe, classe);
  const auto professeur = [&](const char* ANom, uint32_t AOccurrences) {
    return Base.Article(*Base->FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = ANom;
      p.NombreDoccurences = AOccurrences;
    });
  };
  const uint32_t seul = professeur("MARTIN", 1), double_ = professeur("DURAND", 2);
  ASSERT_NE(double_, 0u);
  const TypeDomaine debut = TypeDomaine::DepuisValeur(0x7FEull);  // weeks 1 to 10
  const uint32_t autre = CoursPlace(10, 2, debut);
  Base.Relation(autre, G::Classe, classe);
  Base.Relation(autre, G::Professeur, seul);
  Base.Relation(autre, G::Professeur, double_);
  const uint32_t cours = CoursPlace(11, 1);
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Ressource;
    uint32_t Place, Duree;
    TypeDomaine Semaines;
    bool Libre;
  };
  const TypeDomaine plus_tard = TypeDomaine::DeSemaine(20);
  const std::vector<Cas> cas{
      {"la classe a l'autre cours", G::Classe, classe, 11, 1, TypeDomaine::DomainePlein(), false},
      {"le groupe par sa classe", G::Groupe, groupe, 9, 2, TypeDomaine::DomainePlein(), false},
      {"une autre place", G::Groupe, groupe, 12, 3, TypeDomaine::DomainePlein(), true},
      {"d'autres semaines", G::Groupe, groupe, 10, 2, plus_tard, true},
      {"aucune semaine", G::Classe, classe, 10, 2, TypeDomaine::DomaineVide(), true},
      {"un professeur seul", G::Professeur, seul, 10, 1, TypeDomaine::DomainePlein(), false},
      {"un professeur de deux occurrences", G::Professeur, double_, 10, 1, TypeDomaine::DomainePlein(), true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(RessourceOccupeeParCours(c.Genre, c.Ressource, TypeGenrePeriode::SemaineAB, false, 0, cours, c.Semaines,
                                       c.Place, c.Duree),
              c.Libre);
  }
  // The other course left out, the place is free.
  EXPECT_TRUE(RessourceOccupeeParCours(G::Classe, classe, TypeGenrePeriode::SemaineAB, false, 0, autre,
                                       TypeDomaine::DomainePlein(), 10, 2));
  // The course needs both occurrences of the teacher: he is short of them.
  Base.Relation(cours, G::Professeur, double_);
  Base.Relation(cours, G::Professeur, double_);
  EXPECT_FALSE(RessourceOccupeeParCours(G::Professeur, double_, TypeGenrePeriode::SemaineAB, false, 0, cours,
                                        TypeDomaine::DomainePlein(), 10, 1));
}

// Every normal course of the group's classes has the group on its weeks or room for it.
TEST_F(GroupesGEP, LesCoursAcceptentLeGroupe) {
  const uint32_t a = Classe("3A"), b = Classe("3B");
  const uint32_t groupe = Base.Groupe();
  Base.Composante(groupe, G::Classe, a);
  Base.Composante(groupe, G::Classe, b);
  const uint32_t deA = CoursPlace(0, 2);
  Base.Relation(deA, G::Classe, a);
  EXPECT_TRUE(CoursAcceptentGroupe(groupe, 0));
  // A course of the other class at the same place: the group cannot join the first.
  const uint32_t deB = CoursPlace(1, 1);
  Base.Relation(deB, G::Classe, b);
  EXPECT_FALSE(CoursAcceptentGroupe(groupe, 0));
  // Both hold the group already.
  Base.Relation(deA, G::Groupe, groupe);
  Base.Relation(deB, G::Groupe, groupe);
  EXPECT_TRUE(CoursAcceptentGroupe(groupe, 0));
  // A course of another status is not looked at.
  const uint32_t remplacement =
      CoursPlace(0, 2, TypeDomaine::DomainePlein(), TypeStatutCours::EnseignementRemplacement);
  Base.Relation(remplacement, G::Classe, a);
  EXPECT_TRUE(CoursAcceptentGroupe(groupe, 0));
}

// A group matches its GEP group when its first component names the composition's first division and
// every component names one of its divisions; a class of a division's name is given it on the way.
TEST_F(GroupesGEP, LeGroupeCorrespondAuGroupeGEP) {
  const auto division = [&](const char* ANom) {
    return Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) { d.Nom = TypeChaineCourte16(ANom); });
  };
  const uint32_t d3a = division("3A"), d3b = division("3B"), d3c = division("3C");
  const uint32_t gep = Base.Article(*Base->FGroupeGEP, [](TypeGroupeGEP& g) { g.Nom = TypeChaineCourte16("LATIN"); });
  for (uint32_t d : {d3a, d3b})
    Base.Article(*Base->FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& r) {
      r.GenreRelationRessourceGEP = TypeGenreRelationRessourceGEP::tgr_GroupeComposante;
      r.NumeroGroupe = gep;
      r.NumeroDivision = d;
    });
  const uint32_t a = Classe("3A", d3a), bNom = Classe("3B"), c = Classe("3C", d3c), bAutre = Classe("4B", d3b);
  const auto groupe = [&](std::vector<uint32_t> AClasses) {
    const uint32_t g = Base.Groupe();
    for (uint32_t classe : AClasses) Base.Composante(g, G::Classe, classe);
    return g;
  };
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Classes;
    bool Correspond;
    std::vector<std::string> Appels;
  };
  const std::vector<Cas> cas{
      {"les deux divisions", {a, bAutre}, true, {}},
      {"une classe du nom d'une division",
       {a, bNom},
       true,
       {"Classe.ModifierDivisionGEP " + std::to_string(bNom) + " " + std::to_string(d3b)}},
      {"une classe hors de la composition", {a, c}, false, {}},
      {"la premiere composante n'est pas la premiere division", {bAutre}, false, {}},
      {"sans composante", {}, false, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    Services.Appels.clear();
    EXPECT_EQ(GroupeCorrespondAuGroupeGEP(groupe(k.Classes), gep), k.Correspond);
    EXPECT_EQ(Services.Appels, k.Appels);
  }
  EXPECT_FALSE(GroupeCorrespondAuGroupeGEP(groupe({a}), 0));
  // The engine's port answers the same.
  EnregistrerEchangesGEPModele();
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IEchangesGEPMoteur::IID); }
  } retrait;
  EXPECT_TRUE(GetEchangesGEPMoteur()->GroupeCorrespondAuGroupeGEP(groupe({a, bAutre}), gep));
}

// A group from a GEP group: its parts' service correspondences deleted, and its parts' pupils linked to a
// GEP pupil outside the GEP group handed to the pupils' service.
TEST_F(GroupesGEP, CeQueLeGroupeGEPGouverne) {
  const uint32_t classe = Classe("3A");
  const uint32_t partie = Base.Partie(classe);
  const uint32_t gep = Base.Article(*Base->FGroupeGEP, [](TypeGroupeGEP& g) { g.Nom = TypeChaineCourte16("LATIN"); });
  const uint32_t sansGEP = Base.Groupe();
  const uint32_t duGEP = Base.Article(*Base->FGroupe, [&](TypeGroupe& g) {
    g.Nom = TypeChaineCourte16("LAT");
    g.NumeroGroupeGEP = gep;
  });
  for (uint32_t g : {sansGEP, duGEP}) {
    Base.Composante(g, G::Classe, classe);
    Base.Composante(g, G::PartieDivision, partie);
  }
  Base->FGroupe->AccederParNumero(sansGEP);
  SupprimerCorrespondancesGroupeCourant();
  EXPECT_TRUE(Services.Appels.empty());
  Base->FGroupe->AccederParNumero(duGEP);
  SupprimerCorrespondancesGroupeCourant();
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"SupprimerCorrespondancesRessource PartieDivision " +
                                                       std::to_string(partie) + " " + std::to_string(duGEP)}));

  const auto eleve = [&](uint32_t AEleveGEP) {
    const uint32_t e = Base.Article(*Base->FEleve, [&](TypeEleve& x) {
      x.Nom = "ELEVE" + std::to_string(AEleveGEP);
      x.NumeroEleveGEP = AEleveGEP;
    });
    Base.Membre(G::PartieDivision, partie, e);
    return e;
  };
  const uint32_t dedans = 5, dehors = 6;
  Base.Article(*Base->FRelationGroupeEleveGEP, [&](TypeRelationGroupeEleveGEP& r) {
    r.NumeroEleveGEP = dedans;
    r.NumeroGroupeGEP = gep;
  });
  eleve(dedans);
  const uint32_t passe = eleve(dehors);
  eleve(0);
  Services.Appels.clear();
  AffecterElevesGroupeSelonGEP(sansGEP);
  EXPECT_TRUE(Services.Appels.empty());
  AffecterElevesGroupeSelonGEP(duGEP);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"CreationRelationRessourceEleve " + std::to_string(passe) +
                                                       " PartieDivision " + std::to_string(partie) + " 0"}));
}

// The places of a session unavailable to a teacher or a guardian, by the session's record or theirs.
TEST_F(GroupesGEP, PlacesIndisponiblesDesRencontres) {
  using R = TypeGenreRencontre;
  const uint32_t session = Base.Article(*Base->FSessionRencontre, [](TypeSessionRencontre& s) {
    s.Libelle = TypeChaineCourte25("Rencontre");
    s.DebutSession = 100;
    s.Duree = 10;
  });
  const auto indisponible = [&](R AGenre, uint32_t AElement, std::vector<uint32_t> AMinutes) {
    Base.Article(*Base->FDisponibiliteRencontre, [&](TypeDisponibiliteRencontre& d) {
      d.NumeroSessionRencontre = session;
      d.GenreElement = AGenre;
      d.NumeroElement = AElement;
      for (uint32_t minute : AMinutes) AffecterMinuteIndisponible(d.Indisponibilites, minute, true);
    });
  };
  indisponible(R::GR_Session, session, {100, 101});
  indisponible(R::GR_Professeur, 7, {101, 102, 200});
  indisponible(R::GR_Responsable, 8, {109, 110});
  struct Cas {
    R Genre;
    uint32_t Element;
    uint32_t Session;
    uint32_t Nombre;
  };
  for (const Cas& c : std::vector<Cas>{{R::GR_Professeur, 7, session, 3},
                                       {R::GR_Responsable, 8, session, 3},
                                       {R::GR_Professeur, 9, session, 2},
                                       {R::GR_Rencontre, 7, session, 0},
                                       {R::GR_Professeur, 7, session + 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.Element));
    EXPECT_EQ(NombrePlacesIndisponiblesRencontre(c.Genre, c.Element, c.Session), c.Nombre);
  }
  EXPECT_TRUE(ChercherDisponibiliteRencontre(session, 7, R::GR_Professeur));
  EXPECT_EQ(Base->FDisponibiliteRencontre->ArticleCourant().NumeroElement, 7u);
  EXPECT_FALSE(ChercherDisponibiliteRencontre(session, 7, R::GR_Responsable));
}

TEST_F(GroupesGEP, MEFsDUneMatiereEtPonderationParDefaut) {
  const auto relation = [&](uint32_t AMatiere, uint32_t AMEF) {
    Base.Article(*Base->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMatiere = AMatiere;
      r.NumeroMEF = AMEF;
    });
  };
  relation(3, 12);
  relation(3, 11);
  relation(3, 12);
  relation(4, 13);
  EnsembleCardinal mefs;
  mefs.Add(99);
  TRelationMatiereMEF::EnsembleMEFsDeMatiereNumero(3, mefs);
  EXPECT_TRUE(mefs.EqualsValues(std::vector<uint32_t>{11, 12}));
  TRelationMatiereMEF::EnsembleMEFsDeMatiereNumero(5, mefs);
  EXPECT_EQ(mefs.Count(), 0);
  const uint32_t neutre = Base.Article(*Base->FPonderation, [](TypePonderation&) {});
  Base->FPonderation->SetNumeroPonderationNeutre(neutre);
  EXPECT_EQ(PonderationParDefaut(), neutre);
}

}  // namespace NV_FICHIER
}  // namespace nv
