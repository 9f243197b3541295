// A timetable base for the queries' tests (`TBaseZyvEssai`): its registered grid and year blocks set to
// a grid of the test's choice (Monday to Friday, 10 places a day, afternoon from place 5, no free
// half-day by default) and to the school year from Monday 2 September 2024 to Friday 4 July 2025;
// makers of holidays, calendars, calendar periods (the full-year period among them) and links of an
// alternation, a period and a calendar; makers of teachers and rooms of a number of occurrences, classes,
// class parts, groups and their components, links of class parts, room groups (a room of two occurrences)
// and their members, courses of a status and parentage, course-resource relations on weeks and
// parent-child links of courses; partitions and their parts, relations of a record of the test's own or
// naming a subject, availabilities of an article, absences of a resource. Records are written as they
// stand (no reference check), each with its own ident.
// Threads: one.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "kernel/liste_net_bases.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

// A grid: first day of the week (system numbering, 1 = Sunday), working weekdays from that day, places
// per day.
struct TGrilleEssai {
  const char* Nom;
  uint32_t PremierJour;
  TypeJoursOuvres Ouvres;
  uint32_t PlacesParJour;
};
inline const TGrilleEssai GrilleLundiVendredi{
    "Monday to Friday", Lundi, {true, true, true, true, true, false, false}, 10};

inline TDateTime JourEssai(int AAnnee, int AMois, int AJour) { return EncoderDate(AAnnee, AMois, AJour); }
inline TypeDomaine SemainesEssai(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

struct TBaseZyvEssai {
  static inline const TDateTime PremierJour = JourEssai(2024, 9, 2), DernierJour = JourEssai(2025, 7, 4);

  TBaseZyvEssai() : Grille(B->FParametresGrille), Annee(B->FParametresAnnee) {
    Annee->SetHorloge(&MaintenantEssai);
    Annee->SetFichierVacances("/nonexistent/vacances.xml");
    DefinirGrille(GrilleLundiVendredi);
    DefinirAnnee(PremierJour, DernierJour);
  }

  TBaseXiZYV* operator->() const { return B.BaseXi; }
  TBaseXiZYV& operator*() const { return *B.BaseXi; }

  // The grid, with the afternoon from place 5 and no free half-day; the year's weeks follow it.
  void DefinirGrille(const TGrilleEssai& AGrille) {
    TypeParametresGrilleNouvelleBase valeurs;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    valeurs.JoursOuvres = AGrille.Ouvres;
    valeurs.PremierJourSemaine = AGrille.PremierJour;
    valeurs.SequencesParJour = AGrille.PlacesParJour;
    valeurs.PlacesParSequence = 1;
    Grille->InitialiserParametresGrille(valeurs);
    TypeDemiPension demiPension = Grille->DemiPension();
    demiPension.FDebutDemiPension = 5;
    demiPension.FFinDemiPension = 5;
    Grille->InitialiserDemiPension(demiPension);
    Grille->InitialiserJoursLibres({});
    Annee->CalculerSemainesAnneeScolaire();
  }
  void DefinirAnnee(TDateTime APremiere, TDateTime ADerniere) {
    Annee->SetPremiereEtDerniereDate(APremiere, ADerniere, true);
  }
  uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
    TypeJourFerie f{};
    f.DateDebut = ADebut;
    f.DateFin = AFin;
    return B->FJourFerie->CreerCS(f);
  }

  uint32_t Calendrier(uint32_t ARang, TypeModeleCalendrier AModele = TypeModeleCalendrier::Personnalise) {
    TypeCalendrier c;
    B->FCalendrier->InitialiserArticle(c);
    c.Rang = ARang;
    c.ModeleCalendrier = AModele;
    c.Libelle = "Calendrier " + std::to_string(ARang);
    return B->FCalendrier->CreerCS(c);
  }
  uint32_t Periode(const std::string& ALibelle, const TypeDomaine& ADomaine, bool ACloturee = false) {
    TypePeriodeCalendrier p;
    B->FPeriodeCalendrier->InitialiserArticle(p);
    p.Libelle = ALibelle;
    p.DomainePeriode = ADomaine;
    p.EstCloturee = ACloturee;
    return B->FPeriodeCalendrier->CreerCS(p);
  }
  // The full-year period (weeks 1 to 52), registered as such.
  uint32_t AnneeComplete() {
    const uint32_t annee = Periode("Année", SemainesEssai(1, 52));
    B->FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(annee);
    return annee;
  }
  uint32_t Alternance(const std::string& ACode) {
    TypeAlternance a;
    B->FAlternance->InitialiserArticle(a);
    a.Code = ACode;
    return B->FAlternance->CreerCS(a);
  }
  uint32_t Lien(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode) {
    TypeRelationAlternancePeriodeCalendrierCalendrier l;
    B->FRelationAlternancePeriodeCalendrierCalendrier->InitialiserArticle(l);
    l.NumeroAlternance = AAlternance;
    l.NumeroCalendrier = ACalendrier;
    l.NumeroPeriodeCalendrier = APeriode;
    return B->FRelationAlternancePeriodeCalendrierCalendrier->CreerCS(l);
  }

  // A record of ATable: its initial article with the next ident, filled by AModifier.
  template <class T, class F>
  uint32_t Creer(T* ATable, F AModifier) {
    typename T::TypeArticle article;
    ATable->InitialiserArticle(article);
    article.Ident = ++FIdent;
    AModifier(article);
    return ATable->CreerArticle(article);
  }

  uint32_t Professeur(uint32_t AOccurrences = 1) {
    TypeProfesseur p;
    B->FProfesseur->InitialiserArticle(p);
    p.Ident = ++FIdent;
    p.Nom = "Prof " + std::to_string(FIdent);
    p.NombreDoccurences = AOccurrences;
    return B->FProfesseur->CreerArticle(p);
  }
  uint32_t Salle(uint32_t AOccurrences = 1) {
    TypeSalle s;
    B->FSalle->InitialiserArticle(s);
    s.Ident = ++FIdent;
    s.Nom = "S" + std::to_string(FIdent);
    s.NombreDOccurences = AOccurrences;
    return B->FSalle->CreerArticle(s);
  }
  uint32_t Classe() {
    TypeClasse c;
    B->FClasse->InitialiserArticle(c);
    c.Ident = ++FIdent;
    c.Nom = "C" + std::to_string(FIdent);
    return B->FClasse->CreerArticle(c);
  }
  uint32_t Partie(uint32_t AClasse) {
    TypePartieDeClasse p;
    B->FPartieDeClasse->InitialiserArticle(p);
    p.Ident = ++FIdent;
    p.Nom = "P" + std::to_string(FIdent);
    p.NumeroClasse = AClasse;
    return B->FPartieDeClasse->CreerArticle(p);
  }
  uint32_t Groupe() {
    TypeGroupe g;
    B->FGroupe->InitialiserArticle(g);
    g.Ident = ++FIdent;
    g.Nom = "G" + std::to_string(FIdent);
    return B->FGroupe->CreerArticle(g);
  }
  uint32_t Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeRelationGroupeComposante c;
    B->FRelationGroupeComposante->InitialiserArticle(c);
    c.Ident = ++FIdent;
    c.NumeroGroupe = AGroupe;
    c.GenreComposante = AGenre;
    c.NumeroComposante = ANumero;
    return B->FRelationGroupeComposante->CreerArticle(c);
  }
  uint32_t LienParties(uint32_t APartie1, uint32_t APartie2) {
    TypeRelationPartiesDeClasse l;
    B->FRelationPartiesDeClasse->InitialiserArticle(l);
    l.Ident = ++FIdent;
    l.NumeroPartie1 = APartie1;
    l.NumeroPartie2 = APartie2;
    return B->FRelationPartiesDeClasse->CreerArticle(l);
  }
  uint32_t MembreDeGroupeDeSalles(uint32_t AGroupe, uint32_t ASalle) {
    TypeRelationSalles l;
    B->FRelationSalles->InitialiserArticle(l);
    l.Ident = ++FIdent;
    l.NumeroGroupe = AGroupe;
    l.NumeroSalle = ASalle;
    return B->FRelationSalles->CreerArticle(l);
  }
  // A course record with the table's defaults, to fill and give to CreerCours.
  TypeCours NouveauCours() {
    TypeCours c;
    B->FCours->InitialiserArticle(c);
    return c;
  }
  uint32_t CreerCours(TypeCours ACours) {
    ACours.Ident = ++FIdent;
    return B->FCours->CreerArticle(ACours);
  }
  uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    TypeCours c;
    B->FCours->InitialiserArticle(c);
    c.Ident = ++FIdent;
    c.StatutCours = AStatut;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    const uint32_t numero = B->FCours->CreerArticle(c);
    if (APere != 0) {
      TypeRelationCours lien;
      B->FRelationCours->InitialiserArticle(lien);
      lien.Ident = ++FIdent;
      lien.NumeroCoursPere = APere;
      lien.NumeroCoursFils = numero;
      B->FRelationCours->CreerArticle(lien);
    }
    return numero;
  }
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ASemaines) {
    TypeRelationCoursRessource r;
    B->FRelationCoursRessource->InitialiserArticle(r);
    r.Ident = ++FIdent;
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ASemaines;
    return B->FRelationCoursRessource->CreerArticle(r);
  }

  uint32_t Partition(uint32_t AClasse) {
    TypePartition p;
    B->FPartition->InitialiserArticle(p);
    p.Ident = ++FIdent;
    p.Nom = "Partition " + std::to_string(FIdent);
    p.NumeroClasse = AClasse;
    return B->FPartition->CreerArticle(p);
  }
  uint32_t PartieDePartition(uint32_t AClasse, uint32_t APartition) {
    TypePartieDeClasse p;
    B->FPartieDeClasse->InitialiserArticle(p);
    p.Ident = ++FIdent;
    p.Nom = "P" + std::to_string(FIdent);
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    return B->FPartieDeClasse->CreerArticle(p);
  }
  // A relation record with the table's defaults, to fill and give to CreerRelation.
  TypeRelationCoursRessource NouvelleRelation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r;
    B->FRelationCoursRessource->InitialiserArticle(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    return r;
  }
  uint32_t CreerRelation(TypeRelationCoursRessource ARelation) {
    ARelation.Ident = ++FIdent;
    return B->FRelationCoursRessource->CreerArticle(ARelation);
  }
  uint32_t Disponibilite(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo,
                         const TypeDomaine& ASemaines) {
    TypeDisponibilite d{};
    d.Ident = ++FIdent;
    d.GenreArticle = AGenre;
    d.NumeroArticle = ANumero;
    d.GenreDisponibilite = AGenreDispo;
    d.DomaineDisponibilite = ASemaines;
    d.PlaceDebut = 0;
    d.PlaceFin = 9;
    return B->FDisponibilite->CreerArticle(d);
  }
  // A relation that names its subject.
  uint32_t RelationDeMatiere(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                             const TypeDomaine& ASemaines, uint32_t AMatiere) {
    const uint32_t numero = Relation(ACours, AGenre, ARessource, ASemaines);
    TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(numero);
    r.NumeroMatiere = AMatiere;
    B->FRelationCoursRessource->ModifierArticle(numero, r);
    return numero;
  }
  // An absence reason of that label, its status for teachers and for classes, colour 0x123456.
  uint32_t Motif(const std::string& ALibelle, TypeStatutMotif AProf, TypeStatutMotif AClasse) {
    TypeMotifAbsenceRessource m;
    B->FMotifAbsenceRessource->InitialiserArticle(m);
    m.Ident = ++FIdent;
    m.Libelle = ALibelle;
    m.StatutMotif[TypeGenreRessource::Professeur] = AProf;
    m.StatutMotif[TypeGenreRessource::Classe] = AClasse;
    m.CouleurMotif = 0x123456;
    return B->FMotifAbsenceRessource->CreerArticle(m);
  }
  // An absence of the resource over the annual places, for a reason number (no reason record needed).
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APlaceDebut, uint32_t APlaceFin,
                   uint32_t AMotif = 1) {
    TypeAbsenceRessource a;
    B->FAbsenceRessource->InitialiserArticle(a);
    a.Ident = ++FIdent;
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.PlaceDebut = APlaceDebut;
    a.PlaceFin = APlaceFin;
    a.NumeroMotif = AMotif;
    return B->FAbsenceRessource->CreerArticle(a);
  }

  // A record of any table, with the table's defaults, filled by AFaire and created with its own ident.
  template <class TTable, class F>
  uint32_t Article(TTable* ATable, F AFaire) {
    typename TTable::TypeArticle article;
    ATable->InitialiserArticle(article);
    AFaire(article);
    article.Ident = ++FIdent;
    const auto numero = ATable->CreerArticle(article);
    // As a load leaves it: the table's next ident above the ones given here.
    if (article.Ident > ATable->CompteurIdent()) ATable->SetCompteurIdent(article.Ident);
    return numero;
  }
  // A council session over dates, its council day starting at a place of the timetable day.
  uint32_t Session(TDateTime ADebut, TDateTime AFin, uint32_t APlaceRelative, uint32_t APlacesParSequence,
                   uint32_t ADureeParJour) {
    return Article(B->FSessionConseil, [&](TypeSessionConseil& s) {
      s.Libelle = "Session " + std::to_string(FIdent + 1);
      s.DateDebut = ADebut;
      s.DateFin = AFin;
      s.PlaceRelativeAZyV = APlaceRelative;
      s.PlacesParSequence = APlacesParSequence;
      s.DureeParJour = ADureeParJour;
    });
  }
  // A council of a session for a council course.
  uint32_t Conseil(uint32_t ASession, uint32_t ACours, bool AEstExtrait = false) {
    return Article(B->FConseilDeClasse, [&](TypeConseilDeClasse& c) {
      c.NumeroSession = ASession;
      c.NumeroCours = ACours;
      c.EstExtrait = AEstExtrait;
    });
  }
  // The weeks of a course to place or placed, at a place, for a duration.
  uint32_t CoursPlace(TypeStatutCours AStatut, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                      const TypeDomaine& ASemaines) {
    TypeCours c = NouveauCours();
    c.StatutCours = AStatut;
    c.Etat = AEtat;
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.DansDomaine = true;
    return CreerCours(c);
  }
  // A reason of absence with its status for one genre.
  uint32_t Motif(const std::string& ALibelle, TypeGenreRessource AGenre, TypeStatutMotif AStatut) {
    return Article(B->FMotifAbsenceRessource, [&](TypeMotifAbsenceRessource& m) {
      m.Libelle = ALibelle;
      m.StatutMotif[AGenre] = AStatut;
    });
  }
  uint32_t RelationSubstitut(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ASemaines) {
    return Article(B->FRelationCoursSubstitut, [&](TypeRelationCoursSubstitut& r) {
      r.NumeroCoursNormal = ANormal;
      r.NumeroCoursSubstitut = ASubstitut;
      r.Domaine = ASemaines;
    });
  }
  uint32_t Annulation(uint32_t ACours, TypeGenreCauseAnnulation ACause, uint32_t ANumeroCause,
                      const TypeDomaine& ASemaines) {
    return Article(B->FAnnulationCours, [&](TypeAnnulationCours& a) {
      a.NumeroCours = ACours;
      a.GenreCauseAnnulation = ACause;
      a.NumeroCauseAnnulation = ANumeroCause;
      a.DomaineAnnulation = ASemaines;
    });
  }
  // Odd weeks make the first week of the fortnight, even weeks the second.
  void AlternerSemaines() {
    TypeDomainesFrequences frequences{};
    frequences[0] = SemainesEssai(1, 52);
    for (int w = 1; w <= 52; ++w) frequences[w % 2 == 1 ? 1 : 2].Inclure(w);
    Annee->InitialiserFrequences(frequences, {}, true);
  }
  // A placed course at a place, for a duration, on the weeks.
  uint32_t CoursPose(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines, TypeStatutCours AStatut,
                     TypeGenrePeriode APeriode) {
    TypeCours c = NouveauCours();
    c.StatutCours = AStatut;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = TypeEtatCours::Pose;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    c.Periode = APeriode;
    return CreerCours(c);
  }
  // An availability row from place ADebut to AFin of the week.
  uint32_t DisponibiliteSurPlaces(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo,
                                  const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin) {
    const uint32_t n = Disponibilite(AGenre, ANumero, AGenreDispo, ASemaines);
    TypeDisponibilite d = B->FDisponibilite->Get(n);
    d.PlaceDebut = ADebut;
    d.PlaceFin = AFin;
    B->FDisponibilite->ModifierArticle(n, d);
    return n;
  }
  // The Monday of a school week (week 1 starts on Monday 2 September 2024).
  static TDateTime LundiSemaine(int ASemaine) { return PremierJour + 7.0 * (ASemaine - 1); }

  TBaseEssai<TBaseXiZYV> B;
  uint32_t FIdent = 0;
  TParametresGrille* Grille;
  TParametresAnnee* Annee;
};

// Makes a test base the current base for the holder's life: the kernel's list of open bases holds it
// at rank ARang (which must be free), the previous current rank is put back at the end, and the list
// then frees the base, the test base letting go of it first. Declared after the test base it holds.
class TInstanciateurBaseEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurBaseEssai, TObjetInterfacable)
 public:
  TInstanciateurBaseEssai(TBaseXi* ABaseXi, TNetBase* ANetBase)
      : TObjetInterfacable(true), FBaseXi(ABaseXi), FNetBase(ANetBase) {}
  void InstancierBaseEtNetBase(uint32_t, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = FBaseXi;
    ANetBase = FNetBase;
  }
  TNetBase* GetNetBasePubliee() override { return nullptr; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInstanciateurBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXi* FBaseXi;
  TNetBase* FNetBase;
};

class TBaseZyvCouranteEssai {
 public:
  explicit TBaseZyvCouranteEssai(TBaseZyvEssai& ABase, uint32_t ARang = 7)
      : FBase(ABase), FRang(ARang), FRangPrecedent(RangBaseCourante()) {
    IPtr<IInstanciateurBase> instanciateur(Creer<TInstanciateurBaseEssai>(ABase.B.BaseXi, ABase.B.NetBase));
    ListeNetBasesGlobale()->GetNetBase(FRang, instanciateur.get());
    SetRangBaseCourante(FRang);
  }
  ~TBaseZyvCouranteEssai() {
    SetRangBaseCourante(FRangPrecedent);
    LibererNetBaseDeRang(FRang);
    FBase.B.BaseXi = nullptr;
    FBase.B.NetBase = nullptr;
  }
  TBaseZyvCouranteEssai(const TBaseZyvCouranteEssai&) = delete;
  TBaseZyvCouranteEssai& operator=(const TBaseZyvCouranteEssai&) = delete;

 private:
  TBaseZyvEssai& FBase;
  uint32_t FRang;
  uint32_t FRangPrecedent;
};

}  // namespace nv::test
