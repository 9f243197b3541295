// A timetable base made current for the test's life (`TBaseZyvCourante`): registered at a rank of its
// own in the process's list of bases (by default the first from 9 that holds none, so that holders made
// one inside another each have their own; a rank asked for that already holds a base is refused, since
// the two would share it and the second's end would free the first's) and put back to the previous
// current rank and freed afterwards,
// for the model routines that work on the current base. Its grid is Monday to Friday (Monday first), ten
// places a day, unless the test sets another (`DefinirGrille`). The enciphering of the tests is installed
// for the holder's life, since setting up a new base makes logins. Makers of records with the table's
// defaults and an ident of their own (`Article`), and of the few articles the size, part and group tests
// need.
//
// `TEcoleEssai` fills such a base with a small school whose every number it keeps: a grid of 5 days of
// 8 places, the school year from Monday 2 September 2024 to Friday 4 July 2025 with odd weeks A and
// even weeks B, a public holiday, two calendars of their periods, the four meal services, two sites,
// subjects with class rules, three teachers (the first of two occurrences), two classes of two parts
// each with their parts linked across the classes, a group, rooms with a room of three occurrences inside
// an outer room group, placed courses (a parent with two children among them, no resource held twice at
// a place) and one availability of each genre. `DefinirSemaineEtAnneeEssai` gives a base its week and year
// (and a half-board) alone.
// Threads: one.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/domaine.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base_trans.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

class TInstanciateurZyvCourant : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurZyvCourant, TObjetInterfacable)
 public:
  TInstanciateurZyvCourant() : TObjetInterfacable(true) {}
  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = Creer<TBaseXiZYV>(ARang);
    ANetBase = Creer<TNetBaseMonoFichier>(ARang, ABaseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(), nullptr,
                                          nullptr);
    ANetBase->SetBaseXi(ABaseXi);
  }
  TNetBase* GetNetBasePubliee() override { throw Exception("Aucune base publiée"); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInstanciateurBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TBaseZyvCourante {
 public:
  // At the first rank from 9 that holds no base.
  TBaseZyvCourante() : TBaseZyvCourante(RangLibreDepuis(9)) {}
  // At the rank given; std::logic_error when it holds a base already.
  explicit TBaseZyvCourante(uint32_t ARang) : FRang(ARang), FRangPrecedent(RangBaseCourante()) {
    if (NetBaseDeRangAssignee(FRang))
      throw std::logic_error("rank " + std::to_string(FRang) +
                             " already holds a base: give each current base of a test a rank of its own");
    IPtr<IInstanciateurBase> instanciateur(Creer<TInstanciateurZyvCourant>());
    ListeNetBasesGlobale()->GetNetBase(FRang, instanciateur.get());
    SetRangBaseCourante(FRang);
    B = BaseZyvCourante();
    if (!B) throw std::logic_error("no timetable base at the rank");
    DefinirGrille(GrilleLundiVendredi);
  }
  ~TBaseZyvCourante() {
    SetRangBaseCourante(FRangPrecedent);
    LibererNetBaseDeRang(FRang);
  }
  TBaseZyvCourante(const TBaseZyvCourante&) = delete;
  TBaseZyvCourante& operator=(const TBaseZyvCourante&) = delete;

  TBaseXiZYV* operator->() const { return B; }
  uint32_t Rang() const { return FRang; }

  void DefinirGrille(const TGrilleEssai& AGrille) {
    TypeParametresGrilleNouvelleBase valeurs;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    valeurs.JoursOuvres = AGrille.Ouvres;
    valeurs.PremierJourSemaine = AGrille.PremierJour;
    valeurs.SequencesParJour = AGrille.PlacesParJour;
    valeurs.PlacesParSequence = 1;
    Grille()->InitialiserParametresGrille(valeurs);
  }
  TParametresGrille* Grille() const { return BlocParametresDeClasse<TParametresGrille>(B); }

  // A record of the table with its defaults and an ident of its own, changed by AModifier: above the
  // table's next ident too, so that it never takes the ident of a record a service or a fabric made first.
  template <class T, class F>
  uint32_t Article(T& ATable, F AModifier) {
    typename T::TypeArticle article;
    ATable.InitialiserArticle(article);
    article.Ident = std::max(++FIdent, ATable.CompteurIdent() + 1);
    AModifier(article);
    const auto numero = ATable.CreerArticle(article);
    // As a load leaves it: the table's next ident above the ones given here, so that a service creating
    // a record afterwards gets a free one.
    if (article.Ident > ATable.CompteurIdent()) ATable.SetCompteurIdent(article.Ident);
    return numero;
  }
  uint32_t Classe(uint32_t AEffectif = 0) {
    return Article(*B->FClasse, [&](TypeClasse& c) {
      c.Nom = "C" + std::to_string(FIdent);
      c.Effectif = AEffectif;
    });
  }
  uint32_t Partie(uint32_t AClasse, uint32_t AEffectif = 0, uint32_t APartition = 0) {
    return Article(*B->FPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.Nom = "P" + std::to_string(FIdent);
      p.NumeroClasse = AClasse;
      p.NumeroPartition = APartition;
      p.Effectif = AEffectif;
    });
  }
  uint32_t Groupe(uint32_t AEffectif = 0) {
    return Article(*B->FGroupe, [&](TypeGroupe& g) {
      g.Nom = "G" + std::to_string(FIdent);
      g.Effectif = AEffectif;
    });
  }
  void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    Article(*B->FRelationGroupeComposante, [&](TypeRelationGroupeComposante& c) {
      c.NumeroGroupe = AGroupe;
      c.GenreComposante = AGenre;
      c.NumeroComposante = ANumero;
    });
  }
  // A pupil's membership of a class or a part (the pupil record itself is not needed).
  void Membre(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AEleve) {
    Article(*B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = AGenre;
      r.NumeroRessource = ANumero;
      r.NumeroEleve = AEleve;
    });
  }
  uint32_t Cours(TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    const uint32_t numero = Article(*B->FCours, [&](TypeCours& c) {
      c.Parente = AParente;
      c.NumeroCoursPere = APere;
    });
    if (APere != 0)
      Article(*B->FRelationCours, [&](TypeRelationCours& l) {
        l.NumeroCoursPere = APere;
        l.NumeroCoursFils = numero;
      });
    return numero;
  }
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                    const TypeDomaine& ASemaines = TypeDomaine::DomainePlein()) {
    return Article(*B->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
      r.NumeroCours = ACours;
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.DomaineRelation = ASemaines;
    });
  }

  TBaseXiZYV* B = nullptr;

 private:
  static uint32_t RangLibreDepuis(uint32_t APremier) {
    uint32_t rang = APremier;
    while (NetBaseDeRangAssignee(rang)) ++rang;
    return rang;
  }

  TChiffrementTestInstalle FChiffrement;  // before the base, gone after it
  uint32_t FRang, FRangPrecedent;
  uint32_t FIdent = 0;
};

// The small school of the engine's tests, written into a current base (see the top of this file). Place
// numbers: day x 8 + place of the day; the morning is places 0 to 2, the meal break 3 and 4.
struct TEcoleEssai {
  static constexpr uint32_t Jours = 5, PlacesParJour = 8;
  static inline const TGrilleEssai Grille{
      "Monday to Friday, 8 places", Lundi, {true, true, true, true, true, false, false}, PlacesParJour};
  static inline const TDateTime PremierJour = JourEssai(2024, 9, 2), DernierJour = JourEssai(2025, 7, 4);
  // Monday of week 11.
  static inline const TDateTime JourFerie = JourEssai(2024, 11, 11);

  explicit TEcoleEssai(TBaseZyvCourante& ABase) : B(ABase) {
    ABase.DefinirGrille(Grille);
    CreerAnnee();
    CreerCalendriers();
    CreerStructure();
    CreerSalles();
    CreerMatieres();
    CreerCours();
    CreerDisponibilites();
  }

  // The weeks of the year, the weeks A and B.
  TypeDomaine SemainesAnnee, SemainesA, SemainesB;
  uint32_t Ferie = 0;
  uint32_t Calendrier1 = 0, Calendrier2 = 0;   // terms, then semesters
  std::vector<uint32_t> Periodes1, Periodes2;  // the periods of each calendar
  uint32_t SitePrincipal = 0, SiteAnnexe = 0;
  std::array<uint32_t, 3> Profs{};  // Profs[0] has two occurrences
  std::array<uint32_t, 2> Classes{};
  std::array<uint32_t, 4> Parties{};        // two of each class, in class order
  uint32_t Groupe = 0;                      // Classes[0] and Parties[2]
  std::array<uint32_t, 5> SallesSimples{};  // 0 to 2 in Salle3, 3 beside it in GroupeSalles
  uint32_t Salle3 = 0, GroupeSalles = 0;    // three occurrences; Salle3 and SallesSimples[3]
  std::array<uint32_t, 3> Matieres{};
  std::vector<uint32_t> Regles;  // subject rules of the classes
  uint32_t CoursDouble = 0;      // Profs[0] twice (weeks A, weeks B), Classes[0], Salle3
  uint32_t Pere = 0;             // Classes[1]; its children Fils[0] (Parties[2]) and Fils[1] (Parties[3])
  std::array<uint32_t, 2> Fils{};
  uint32_t CoursGroupe = 0;  // weeks A: Groupe, Profs[1], SallesSimples[0]
  uint32_t CoursB = 0;       // weeks B at the same place: Profs[2], Parties[1], SallesSimples[1]
  uint32_t CoursAnnexe = 0;  // Profs[0], Parties[0], SallesSimples[4] (on the annex site)
  // The availability of each genre (by TypeGenreDisponibilite), its genre of article and article.
  struct Dispo {
    TypeGenreDisponibilite Genre;
    TypeGenreArticleDispo GenreArticle;
    uint32_t Article, Numero;
  };
  std::vector<Dispo> Dispos;

 private:
  uint32_t Place(uint32_t AJour, uint32_t APlace) const { return AJour * PlacesParJour + APlace; }

  void CreerAnnee() {
    TParametresAnnee* annee = B->FParametresAnnee;
    annee->SetHorloge(&MaintenantEssai);
    annee->SetFichierVacances("/nonexistent/vacances.xml");
    annee->SetPremiereEtDerniereDate(PremierJour, DernierJour, true);
    SemainesAnnee = SemainesEssai(1, 44);
    for (int w = 1; w <= 44; ++w) (w % 2 == 1 ? SemainesA : SemainesB).Inclure(w);
    annee->InitialiserFrequences({SemainesAnnee, SemainesA, SemainesB}, {}, true);
    Ferie = B.Article(*B->FJourFerie, [&](TypeJourFerie& f) {
      f.DateDebut = JourFerie;
      f.DateFin = JourFerie + 0.99;
    });
    // The four meal services, over the break of places 3 and 4.
    TypeDemiPension dp = B.Grille()->DemiPension();
    dp.FActivation = true;
    dp.FDebutDemiPension = 3;
    dp.FFinDemiPension = 5;
    for (uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
      dp.FServices[s].FDebutService = 3 + s / 2;
      dp.FServices[s].FFinService = 4 + s / 2;
      dp.FServices[s].FEffectifService = 120 - 20 * s;
      dp.FServices[s].FServiceActif = true;
    }
    B.Grille()->InitialiserDemiPension(dp);
  }

  void CreerCalendriers() {
    const uint32_t alternance = B.Article(*B->FAlternance, [](TypeAlternance& a) { a.Code = "Std"; });
    auto calendrier = [&](uint32_t ARang, TypeModeleCalendrier AModele, const char* ALibelle) {
      return B.Article(*B->FCalendrier, [&](TypeCalendrier& c) {
        c.Rang = ARang;
        c.ModeleCalendrier = AModele;
        c.Libelle = ALibelle;
      });
    };
    auto periode = [&](uint32_t ACalendrier, const char* ALibelle, int ADebut, int AFin) {
      const uint32_t p = B.Article(*B->FPeriodeCalendrier, [&](TypePeriodeCalendrier& c) {
        c.Libelle = ALibelle;
        c.DomainePeriode = SemainesEssai(ADebut, AFin);
      });
      B.Article(*B->FRelationAlternancePeriodeCalendrierCalendrier,
                [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                  l.NumeroAlternance = alternance;
                  l.NumeroCalendrier = ACalendrier;
                  l.NumeroPeriodeCalendrier = p;
                });
      return p;
    };
    Calendrier1 = calendrier(1, TypeModeleCalendrier::Trimestriel, "Trimestres");
    Calendrier2 = calendrier(2, TypeModeleCalendrier::Semestriel, "Semestres");
    Periodes1 = {periode(Calendrier1, "T1", 1, 14), periode(Calendrier1, "T2", 15, 28),
                 periode(Calendrier1, "T3", 29, 44)};
    Periodes2 = {periode(Calendrier2, "S1", 1, 22), periode(Calendrier2, "S2", 23, 44)};
  }

  void CreerStructure() {
    auto site = [&](const char* ANom, TypeOrigineCreationSite AOrigine) {
      return B.Article(*B->FSite, [&](TypeSite& s) {
        s.Nom = ANom;
        s.OrigineCreation = AOrigine;
      });
    };
    SitePrincipal = site("Principal", TypeOrigineCreationSite::OCS_Pre_Principal);
    B->FSite->SetNumeroSitePrincipal(SitePrincipal);
    SiteAnnexe = site("Annexe", TypeOrigineCreationSite::OCS_Utilisateur);
    for (uint32_t i = 0; i < Profs.size(); ++i)
      Profs[i] = B.Article(*B->FProfesseur, [&](TypeProfesseur& p) {
        p.Nom = "Prof " + std::to_string(i + 1);
        p.NombreDoccurences = i == 0 ? 2 : 1;
      });
    for (uint32_t c = 0; c < Classes.size(); ++c) {
      Classes[c] = B.Classe(25);
      TypeClasse classe = B->FClasse->Get(Classes[c]);
      classe.NumeroCalendrier = c == 0 ? Calendrier1 : Calendrier2;
      B->FClasse->ModifierArticle(Classes[c], classe);
      const uint32_t partition = B.Article(*B->FPartition, [&](TypePartition& p) {
        p.Nom = "Groupes " + std::to_string(c + 1);
        p.NumeroClasse = Classes[c];
      });
      for (uint32_t i = 0; i < 2; ++i) Parties[2 * c + i] = B.Partie(Classes[c], 12, partition);
    }
    for (uint32_t i = 0; i < 2; ++i)
      B.Article(*B->FRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& l) {
        l.NumeroPartie1 = Parties[i];
        l.NumeroPartie2 = Parties[2 + i];
      });
    Groupe = B.Groupe(37);
    B.Composante(Groupe, TypeGenreRessource::Classe, Classes[0]);
    B.Composante(Groupe, TypeGenreRessource::PartieDivision, Parties[2]);
  }

  void CreerSalles() {
    auto salle = [&](const std::string& ANom, uint32_t AOccurrences, uint32_t ASite) {
      return B.Article(*B->FSalle, [&](TypeSalle& s) {
        s.Nom = ANom;
        s.NombreDOccurences = AOccurrences;
        s.NumeroSite = ASite;
      });
    };
    auto membre = [&](uint32_t AGroupe, uint32_t ASalle) {
      B.Article(*B->FRelationSalles, [&](TypeRelationSalles& l) {
        l.NumeroGroupe = AGroupe;
        l.NumeroSalle = ASalle;
      });
    };
    for (uint32_t i = 0; i < SallesSimples.size(); ++i)
      SallesSimples[i] = salle("S" + std::to_string(i + 1), 1, i == 4 ? SiteAnnexe : SitePrincipal);
    Salle3 = salle("Labo", 3, SitePrincipal);
    GroupeSalles = salle("Sciences", 4, SitePrincipal);
    for (uint32_t i = 0; i < 3; ++i) membre(Salle3, SallesSimples[i]);
    membre(GroupeSalles, Salle3);
    membre(GroupeSalles, SallesSimples[3]);
  }

  void CreerMatieres() {
    const char* codes[] = {"MATHS", "FRANC", "EPS"};
    for (uint32_t i = 0; i < Matieres.size(); ++i)
      Matieres[i] = B.Article(*B->FMatiere, [&](TypeMatiere& m) {
        m.Code = codes[i];
        m.Libelle = codes[i];
      });
    auto regle = [&](uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, TypeIncompatibiliteMatiereClasse AGenre,
                     uint32_t AMaxHeures) {
      Regles.push_back(B.Article(*B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
        r.NumeroClasse = AClasse;
        r.NumeroMatiere1 = AMatiere1;
        r.NumeroMatiere2 = AMatiere2;
        r.Incompatibilite = AGenre;
        r.MaxHeures = AMaxHeures;
      }));
    };
    regle(Classes[0], Matieres[0], Matieres[1], TypeIncompatibiliteMatiereClasse::MemeDemiJournee, 0);
    regle(Classes[1], Matieres[2], Matieres[2], TypeIncompatibiliteMatiereClasse::MaxHJournee, 2);
    for (uint32_t classe : Classes)
      B.Article(*B->FRelationClasseMatiere, [&](TypeRelationClasseMatiere& r) {
        r.NumeroClasse = classe;
        r.NumeroMatiere = Matieres[0];
        r.Poids = 4;
      });
  }

  // A placed course: its record, its parent link and its relations (genre, number, weeks).
  struct RelationEssai {
    TypeGenreRessource Genre;
    uint32_t Numero;
    TypeDomaine Semaines;
  };
  uint32_t CoursPlace(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode, uint32_t AMatiere,
                      std::vector<RelationEssai> ARelations, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                      uint32_t APere = 0) {
    const TypeDomaine semaines = APeriode == TypeGenrePeriode::SemaineA   ? SemainesA
                                 : APeriode == TypeGenrePeriode::SemaineB ? SemainesB
                                                                          : SemainesAnnee;
    const uint32_t cours = B.Article(*B->FCours, [&](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.Etat = TypeEtatCours::Pose;
      c.Place = APlace;
      c.Duree = ADuree;
      c.Periode = APeriode;
      c.DomaineCours = semaines;
      c.DomainePotentiel = semaines;
      c.DansDomaine = true;
      c.NumeroMatiere = AMatiere;
      c.Parente = AParente;
      c.NumeroCoursPere = APere;
    });
    if (APere != 0)
      B.Article(*B->FRelationCours, [&](TypeRelationCours& l) {
        l.NumeroCoursPere = APere;
        l.NumeroCoursFils = cours;
      });
    for (const RelationEssai& r : ARelations) B.Relation(cours, r.Genre, r.Numero, r.Semaines * semaines);
    return cours;
  }

  void CreerCours() {
    using G = TypeGenreRessource;
    using P = TypeGenrePeriode;
    const TypeDomaine tout = SemainesAnnee;
    CoursDouble = CoursPlace(Place(0, 0), 2, P::SemaineAB, Matieres[0],
                             {{G::Professeur, Profs[0], SemainesA},
                              {G::Professeur, Profs[0], SemainesB},
                              {G::Classe, Classes[0], tout},
                              {G::Salle, Salle3, tout}});
    Pere = CoursPlace(Place(1, 0), 2, P::SemaineAB, Matieres[2], {{G::Classe, Classes[1], tout}},
                      TypeParenteCours::CoursPere);
    for (uint32_t i = 0; i < 2; ++i)
      Fils[i] = CoursPlace(0, 2, P::SemaineAB, Matieres[2],
                           {{G::PartieDivision, Parties[2 + i], tout},
                            {G::Professeur, Profs[1 + i], tout},
                            {G::Salle, SallesSimples[3 + i], tout}},
                           TypeParenteCours::CoursFils, Pere);
    CoursGroupe =
        CoursPlace(Place(2, 0), 1, P::SemaineA, Matieres[1],
                   {{G::Groupe, Groupe, tout}, {G::Professeur, Profs[1], tout}, {G::Salle, SallesSimples[0], tout}});
    CoursB = CoursPlace(
        Place(2, 0), 1, P::SemaineB, Matieres[1],
        {{G::PartieDivision, Parties[1], tout}, {G::Professeur, Profs[2], tout}, {G::Salle, SallesSimples[1], tout}});
    CoursAnnexe = CoursPlace(
        Place(3, 5), 2, P::SemaineAB, Matieres[0],
        {{G::PartieDivision, Parties[0], tout}, {G::Professeur, Profs[0], tout}, {G::Salle, SallesSimples[4], tout}});
  }

  void CreerDisponibilites() {
    auto dispo = [&](TypeGenreDisponibilite AGenre, TypeGenreArticleDispo AGenreArticle, uint32_t AArticle,
                     uint32_t ADebut, uint32_t AFin) {
      Dispos.push_back({AGenre, AGenreArticle, AArticle, B.Article(*B->FDisponibilite, [&](TypeDisponibilite& d) {
                          d.GenreArticle = AGenreArticle;
                          d.NumeroArticle = AArticle;
                          d.GenreDisponibilite = AGenre;
                          d.PlaceDebut = ADebut;
                          d.PlaceFin = AFin;
                          d.DomaineDisponibilite = SemainesAnnee;
                        })});
    };
    using D = TypeGenreDisponibilite;
    using A = TypeGenreArticleDispo;
    dispo(D::GD_Voeu, A::GA_Classe, Classes[0], Place(0, 0), Place(0, 2));
    dispo(D::GD_IndisponibiliteSouple, A::GA_Professeur, Profs[2], Place(2, 5), Place(2, 7));
    dispo(D::GD_IndisponibiliteDure, A::GA_Professeur, Profs[1], Place(4, 0), Place(4, 7));
    dispo(D::GD_Priorite1, A::GA_Salle, SallesSimples[4], Place(3, 5), Place(3, 7));
    dispo(D::GD_Priorite2, A::GA_Cours, CoursAnnexe, Place(3, 5), Place(3, 6));
  }

  TBaseZyvCourante& B;
};

// The week and the year of `TEcoleEssai` without its school: its grid, its year on the test clock (no
// holidays file) and a half-board from place 3 to place 5.
inline void DefinirSemaineEtAnneeEssai(TBaseZyvCourante& ABase) {
  ABase.DefinirGrille(TEcoleEssai::Grille);
  TParametresAnnee* annee = ABase->FParametresAnnee;
  annee->SetHorloge(&MaintenantEssai);
  annee->SetFichierVacances("/nonexistent/vacances.xml");
  annee->SetPremiereEtDerniereDate(TEcoleEssai::PremierJour, TEcoleEssai::DernierJour, true);
  TypeDemiPension dp = ABase.Grille()->DemiPension();
  dp.FDebutDemiPension = 3;
  dp.FFinDemiPension = 5;
  ABase.Grille()->InitialiserDemiPension(dp);
}

}  // namespace nv::test
