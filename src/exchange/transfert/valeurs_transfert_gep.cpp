// The names, numbers and records the GEP transfer files share (valeurs_transfert_gep.h).
#include "exchange/transfert/valeurs_transfert_gep.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "core/date_heure.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/ponderations_calendriers.h"
#include "engine/domain/predicats_cours_ressource.h"
#include "engine/domain/relation_cours_ressource.h"
#include "exchange/gep/noms_gep.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_visu_cours.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv::transfert_gep_detail {

namespace {

using G = TypeGenreRessource;

// Built once, on the first call, and returned by reference, so callers may keep the reference.
const TypeDomaine& AnneeEntiere() {
  static const TypeDomaine annee = TypeDomaine::DomainePlein();
  return annee;
}

// One class of the current establishment is enough, so a course shared between establishments
// passes for each of them.
bool DeLEtablissementCourant(TBaseXiZYV& ABase, uint32_t ACours) {
  return ABase.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(ACours,
                                                                                    NumeroEtablissementCourant(ABase));
}

// The current course (its table's) put back at the end of a scope.
struct TCoursCourantSauve {
  TXiCours& T;
  explicit TCoursCourantSauve(TXiCours& ATable) : T(ATable) { T.SauverCourant(); }
  ~TCoursCourantSauve() { T.RestaurerCourant(); }
};

// What the GEP and PROSEC course files both ask of a course; the course is made current.
const TypeServiceEVS* LigneDuCoursEnvoye(TBaseXiZYV& ABase, uint32_t ACours, TypeServiceEVS& ALigne) {
  TXiServiceEVS* services = TableServicesEVS();
  const TypeCours c = ABase.FCours->Get(ACours);
  if (!services || c.NumeroServiceEVS == 0 || !services->Existe(c.NumeroServiceEVS)) return nullptr;
  // Only placed or imposed courses have a position to send.
  if (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose) return nullptr;
  // A parent course is dropped here while its child courses are not, so a split course goes out
  // through its children.
  if (c.Parente == TypeParenteCours::CoursPere || c.StatutCours != TypeStatutCours::EnseignementNormal) return nullptr;
  ALigne = services->Get(c.NumeroServiceEVS);
  if (ALigne.NumeroMatiere == 0 || ALigne.NumeroGroupe == 0) return nullptr;
  return &ALigne;
}

// Reads the current course, so the caller must have moved to it. A single teacher row standing for
// several occurrences counts as 1 in the first test and is refused by the second.
bool UnSeulProfesseur(TBaseXiZYV& ABase) {
  return NombreRessourcesDuGenreDuCoursCourantSurDomaine(G::Professeur, AnneeEntiere()) == 1 &&
         !CoursCourantAUneRessourceMultiOccurrences(ABase, G::Professeur, AnneeEntiere());
}

// The name sent for the course's one room on the full year; blank otherwise or for a room group.
std::string SalleDuCours(TBaseXiZYV& ABase, uint32_t ACours) {
  if (NombreRessourcesDuGenreDuCoursCourantSurDomaine(G::Salle, AnneeEntiere()) != 1) return {};
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  // The search moves the relation table's current record, which is put back before the room is
  // examined so that every return leaves it unchanged.
  relations.SauverCourant();
  uint32_t salle = 0;
  if (AccederNiemeRelationDuGenreDeCoursSurDomaine(G::Salle, ACours, 1, AnneeEntiere()))
    salle = relations.Get(relations.NumArticleCourant()).NumeroRessource;
  relations.RestaurerCourant();
  if (salle == 0 || !ABase.FSalle->Existe(salle) || ABase.FSalle->Get(salle).NombreDOccurences != 1) return {};
  return NomEnvoyePourSalle(salle);
}

// The teacher counts for the main-teacher and activity files: its GEP teacher, used, not an "X" or "E"
// individual. The GEP teacher, 0 when it does not count.
uint32_t ProfesseurGEPRetenu(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  const uint32_t q = ProfesseurGEPDeProfesseurDansEtablissement(AProfesseur, NumeroEtablissementCourant(ABase));
  if (q == 0 || !ABase.FProfesseurGEP->Existe(q) || !ProfesseurUtilisePourGEP(ABase, AProfesseur)) return 0;
  const std::string individu = ABase.FProfesseurGEP->Get(q).NumeroIndividu.VersChaine();
  // An empty individual number passes this test; only a first letter "X" or "E" excludes the
  // teacher.
  if (!individu.empty() && (individu[0] == 'X' || individu[0] == 'E')) return 0;
  return q;
}

std::string IndividuGEP(TBaseXiZYV& ABase, uint32_t AProfesseurGEP) {
  return ABase.FProfesseurGEP->Existe(AProfesseurGEP)
             ? ABase.FProfesseurGEP->Get(AProfesseurGEP).NumeroIndividu.VersChaine()
             : std::string();
}

}  // namespace

// With an empty folder the bare name is returned, which the system resolves against the current
// directory.
std::string CheminTransfert(const std::string& ADossier, const std::string& ANom) {
  return ADossier.empty() ? ANom : (std::filesystem::path(ADossier) / ANom).string();
}

// Pads on the left and never cuts: 7 on 3 digits gives "007", while 12345 on 4 stays "12345". A
// column of fixed width therefore depends on the range of its value.
std::string Chiffres(uint32_t AValeur, size_t ALargeur) {
  std::string texte = std::to_string(AValeur);
  if (texte.size() < ALargeur) texte.insert(0, ALargeur - texte.size(), '0');
  return texte;
}

// Hours to two decimals: 100 minutes give 1.67.
double Heures(TypeDuree ADuree) { return std::round(ADuree.EnJours() * 24 * 100) / 100; }

// The name of the linked GEP group comes first; a missing link or an empty name falls back on the
// name built for this transfer. The result is empty when the tables are not built, so callers need
// `ConstruireNomsGroupesGEP` to have run.
std::string NomEnvoyePourGroupe(TBaseXiZYV& ABase, uint32_t AGroupe) {
  if (!ABase.FGroupe->Existe(AGroupe)) return {};
  const uint32_t groupeGEP = ABase.FGroupe->Get(AGroupe).NumeroGroupeGEP;
  if (groupeGEP != 0) {
    const std::string nom = ABase.FRequetesVisuGroupeGEP->StrNomGroupeGEP(groupeGEP);
    if (!nom.empty()) return nom;
  }
  const TypeGroupeVersGEP* a = TableGroupesVersGEP() ? TableGroupesVersGEP()->DeNumero(AGroupe) : nullptr;
  return a ? a->Nom : std::string();
}

// Valid only between the building and the freeing of the name tables; outside that span, or for a
// room not in the table, the name is empty.
std::string NomEnvoyePourSalle(uint32_t ASalle) {
  const TypeSalleVersGEP* a = TableSallesVersGEP() ? TableSallesVersGEP()->DeNumero(ASalle) : nullptr;
  return a ? a->Nom : std::string();
}

std::string NomDivisionGEP(TBaseXiZYV& ABase, uint32_t ADivisionGEP) {
  return ADivisionGEP != 0 && ABase.FDivisionGEP->Existe(ADivisionGEP)
             ? ABase.FDivisionGEP->Get(ADivisionGEP).Nom.VersChaine()
             : std::string();
}

std::string NomEnvoyePourClasse(TBaseXiZYV& ABase, uint32_t AClasse) {
  if (!ABase.FClasse->Existe(AClasse)) return {};
  const TypeClasse c = ABase.FClasse->Get(AClasse);
  // A class linked to a division takes that division's name or nothing: if the division no longer
  // exists the result is empty, not the class's own name.
  return c.NumeroDivisionGEP != 0 ? NomDivisionGEP(ABase, c.NumeroDivisionGEP) : c.Nom.VersChaine();
}

std::string NomDisciplineGEP(TBaseXiZYV& ABase, uint32_t ADiscipline) {
  if (!ABase.FDiscipline->Existe(ADiscipline)) return {};
  const uint32_t gep = ABase.FDiscipline->Get(ADiscipline).NumeroDisciplineGEP;
  return gep != 0 && ABase.FDisciplineGEP->Existe(gep) ? ABase.FDisciplineGEP->Get(gep).Nom.VersChaine()
                                                       : std::string();
}

std::string NumeroIndividu(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  return IndividuGEP(ABase, ProfesseurGEPDeProfesseurDansEtablissement(AProfesseur, NumeroEtablissementCourant(ABase)));
}

std::string CodeModaliteDElection(TypeModaliteDElection AModalite) {
  switch (AModalite) {
    case TypeModaliteDElection::Sans: return "S";
    case TypeModaliteDElection::Obligatoire: return "O";
    case TypeModaliteDElection::Facultative: return "F";
    case TypeModaliteDElection::Normale: return "N";
    case TypeModaliteDElection::Extra: return "X";
    // Not the same as `Sans`, which sends "S": here the code stays empty.
    case TypeModaliteDElection::SansModalite: break;
  }
  return {};
}

// Only the first constants record counts. 0 means that there is none, so a caller must not divide
// by the result unchecked.
uint32_t SemainesAnnuellesGEP(TBaseXiZYV& ABase) {
  if (!ABase.FConstanteGEP) return 0;
  const std::vector<uint32_t> constantes = ABase.FConstanteGEP->NumerosArticles();
  return constantes.empty() ? 0 : ABase.FConstanteGEP->Get(constantes.front()).NombreSemainesAnnuelles;
}

// Without several establishments the teacher's first course settles it; with several, the search
// goes on until a course of the current one is found.
bool ProfesseurUtilisePourGEP(TBaseXiZYV& ABase, uint32_t AProfesseur) {
  if (!ABase.FProfesseur->EstUnProfReel(AProfesseur)) return false;
  const bool plusieurs = EstMultiEtablissement(&ABase);
  for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(G::Professeur, AProfesseur, AnneeEntiere()))
    if (!plusieurs || DeLEtablissementCourant(ABase, cours)) return true;
  return false;
}

// Filters the courses, then walks each one place by place. AMEFNonConforme is only ever set to
// true here, so the caller must initialise it.
std::vector<TEnregistrementGEP> EnregistrementsCoursGEP(const TContexteGEP& C, bool& AMEFNonConforme) {
  std::vector<TEnregistrementGEP> lignes;
  TBaseXiZYV& base = C.Base;
  TXiCours& cours = *base.FCours;
  TXiAlternance& alternances = *base.FAlternance;
  const TParametresGrille& grille = *base.FParametresGrille;
  // Kept at 1 or more because it divides in the `COUSEQ` computation.
  const uint32_t pps = std::max(1u, grille.PlacesParSequence());
  const uint32_t spj = grille.SequencesParJour();
  const uint32_t ppj = grille.PlacesParJour();
  const bool plusieurs = EstMultiEtablissement(&base);
  const std::vector<uint32_t> numerosAlternances = alternances.NumerosArticles();
  const uint32_t premiereAlternance = numerosAlternances.empty() ? 0 : numerosAlternances.front();
  const TCoursCourantSauve sauve(cours);
  // These two tables are restored by hand before the return, not by a destructor: a new early
  // return in the loop would leave their current records moved.
  alternances.SauverCourant();
  base.FAlternanceGEP->SauverCourant();
  const bool depuisGEP = true;
  for (uint32_t numero : cours.NumerosArticles()) {
    TypeServiceEVS ligne;
    if (!LigneDuCoursEnvoye(base, numero, ligne)) continue;
    if (plusieurs && !DeLEtablissementCourant(base, numero)) continue;
    // The teacher count below reads the current course, not a number passed to it.
    cours.AccederParNumero(numero);
    if (!UnSeulProfesseur(base)) continue;
    const TypeCours c = cours.Get(numero);
    // Courses without an alternation, with the first one of the table, or with one that no longer
    // exists are skipped; so are those whose code has no GEP counterpart.
    if (c.NumeroAlternance == 0 || c.NumeroAlternance == premiereAlternance || !alternances.Existe(c.NumeroAlternance))
      continue;
    TypeAlternance alternance = alternances.Get(c.NumeroAlternance);
    if (!ChercherAlternanceGEPParCode(alternance.Code.VersChaine())) continue;
    // The check stops once one course has failed, as a single flag serves the whole transfer.
    if (!AMEFNonConforme && ModaliteCoursIncoherente(&depuisGEP)) AMEFNonConforme = true;
    // `SalleDuCours` below depends on the current course, so it is set again after the MEF check.
    cours.AccederParNumero(numero);
    // A course held in one week only swaps "Q" for "Q1" in week A or "Q2" in week B. When that
    // code is not in the table, "Q" is kept.
    if (c.Periode != TypeGenrePeriode::SemaineAB && alternance.Code.VersChaine() == "Q" &&
        AccederAlternanceParCode(c.Periode == TypeGenrePeriode::SemaineA ? "Q1" : "Q2"))
      alternance = alternances.Get(alternances.NumArticleCourant());
    const std::string mennum = NumeroServicePourGEP(c.NumeroServiceEVS);
    const std::string salle = SalleDuCours(base, numero);
    const uint32_t debut = cours.PlaceVraie(numero);
    // `ppj` does not change in the loop: testing it in the condition skips the whole course when
    // the grid has no places, before the modulo by `ppj` below.
    for (uint32_t p = debut; ppj != 0; ++p) {
      if (p >= debut + c.Duree) break;
      const int32_t jourHebdo = static_cast<int32_t>(base.FRequetesPlaces->PlaceZYVEnJourHebdo(p));
      // Reaching Sunday ends the course's records, as does the thirteenth sequence of a day in the
      // next test; the rest of the course is not sent.
      if (grille.JourHebdoEnJourSemaineSysteme(jourHebdo) == Dimanche) break;
      if (p % ppj >= 12 * pps) break;
      // With one place per sequence, each place yields two half-sequences: place 3 of a
      // 10-sequence day gives 6 % 20, so "07" then "08". With two places per sequence a place is
      // itself a half-sequence, and place 3 gives "04" alone.
      for (uint32_t demi = 0; demi < (pps == 1 ? 2u : 1u); ++demi)
        lignes.push_back({{"MENNUM", Texte(mennum)},
                          {"COUJOU", Texte(std::to_string(jourHebdo + 1))},
                          {"COUSEQ", Texte(Chiffres((p * 2 / pps) % (spj * 2) + demi + 1, 2))},
                          {"ALTCOD", Texte(alternance.Code.VersChaine())},
                          {"ALTNUM", Nombre(alternance.Numerateur)},
                          {"SALCOD", Texte(salle)},
                          {"COUSED", Texte("01")},
                          {"COUSEF", Texte("36")}});
    }
  }
  base.FAlternanceGEP->RestaurerCourant();
  alternances.RestaurerCourant();
  return lignes;
}

// Unlike the GEP form, one record covers the whole course, with its start and its length in
// places.
std::vector<TEnregistrementGEP> EnregistrementsCoursPROSEC(const TContexteGEP& C) {
  TBaseXiZYV& base = C.Base;
  TXiCours& cours = *base.FCours;
  const TParametresGrille& grille = *base.FParametresGrille;
  const uint32_t ppj = grille.PlacesParJour();
  // The first record describes the grid and not a course: 20 places a day and 2 per sequence give
  // `COUSEQ` "020" and `COUNBSQ` "02".
  std::vector<TEnregistrementGEP> lignes{
      {{"COUSEQ", Texte(Chiffres(ppj, 3))}, {"COUNBSQ", Texte(Chiffres(grille.PlacesParSequence(), 2))}}};
  const TCoursCourantSauve sauve(cours);
  for (uint32_t numero : cours.NumerosArticles()) {
    TypeServiceEVS ligne;
    if (!LigneDuCoursEnvoye(base, numero, ligne)) continue;
    cours.AccederParNumero(numero);
    const TypeCours c = cours.Get(numero);
    // `DansDomaine` must have been computed for the period beforehand;
    // `EcrireFichiersTransfertGEP` does so in PROSEC mode.
    if (!UnSeulProfesseur(base) || !c.DansDomaine) continue;
    const uint32_t s = cours.PlaceVraie(numero);
    // The day counts from 1 and the place in the day from 0: place 23 with 20 places a day gives
    // day "2", place "003". A grid without places falls back on day 1 with the raw place.
    TEnregistrementGEP e{{"COUJOU", Texte(std::to_string(ppj ? s / ppj + 1 : 1))},
                         {"COUSEQ", Texte(Chiffres(ppj ? s % ppj : s, 3))},
                         {"COUNBSQ", Texte(Chiffres(c.Duree, 2))},
                         {"MATIMN", Texte(StrCodeMatiereGEP(ligne.NumeroMatiere))},
                         {"MOCOCO", Texte(ligne.NumeroModalite ? StrCodeModaliteGEP(ligne.NumeroModalite) : "")},
                         {"SALCOD", Texte(SalleDuCours(base, numero))}};
    // `NumeroGroupe` is a key into a different table for each kind, so the kind must be tested
    // before the number is used. Both sorts of group send "G"; classes and divisions send "D".
    switch (ligne.GenreGroupe) {
      case TypeGenreGroupe::GroupeZyV:
        e.push_back({"ELSTCO", Texte(NomEnvoyePourGroupe(base, ligne.NumeroGroupe))});
        e.push_back({"ELSTTY", Texte("G")});
        break;
      case TypeGenreGroupe::ClasseZyV:
        e.push_back({"ELSTCO", Texte(NomEnvoyePourClasse(base, ligne.NumeroGroupe))});
        e.push_back({"ELSTTY", Texte("D")});
        break;
      case TypeGenreGroupe::GroupeGEP:
        e.push_back({"ELSTCO", Texte(base.FRequetesVisuGroupeGEP->StrNomGroupeGEP(ligne.NumeroGroupe))});
        e.push_back({"ELSTTY", Texte("G")});
        break;
      case TypeGenreGroupe::DivisionGEP:
        e.push_back({"ELSTCO", Texte(NomDivisionGEP(base, ligne.NumeroGroupe))});
        e.push_back({"ELSTTY", Texte("D")});
        break;
    }
    // Without a teacher on the service row the column is absent from the record, not sent empty.
    if (ligne.NumeroProfesseur) e.push_back({"NUMIND", Texte(NumeroIndividu(base, ligne.NumeroProfesseur))});
    lignes.push_back(std::move(e));
  }
  return lignes;
}

// Gathers one article per teacher and division, then writes them in the order of the map's key, by
// GEP teacher and then by division, whatever the order of the classes.
std::vector<TEnregistrementGEP> EnregistrementsProfsPrincipaux(const TContexteGEP& C) {
  TBaseXiZYV& base = C.Base;
  struct TProfPrincipal {
    uint32_t MEFStat4;
    uint32_t Ordre;
  };
  std::map<std::pair<uint32_t, uint32_t>, TProfPrincipal> articles;  // by (GEP teacher, GEP division)
  const std::vector<uint32_t> relations = base.FRelationDivisionMEFGEP->NumerosArticles();
  for (uint32_t classe : base.FClasse->NumerosArticles()) {
    const TypeClasse c = base.FClasse->Get(classe);
    if (c.NumeroDivisionGEP == 0) continue;
    const uint32_t profs[2] = {c.NumeroProfPrincipal, c.NumeroProfPrincipal2};
    for (uint32_t ordre = 1; ordre <= 2; ++ordre) {
      if (profs[ordre - 1] == 0) continue;
      const uint32_t q = ProfesseurGEPRetenu(base, profs[ordre - 1]);
      // The first article found stays: a teacher entered as both first and second main teacher of
      // a class keeps order 1, and a later class of the same division does not replace it.
      if (q == 0 || articles.count({q, c.NumeroDivisionGEP})) continue;
      // The division's MEF relations in the order of their division key.
      std::vector<std::pair<uint32_t, uint32_t>> mefs;
      for (uint32_t r : relations) {
        const auto rel = base.FRelationDivisionMEFGEP->Get(r);
        if (rel.NumeroDivision == c.NumeroDivisionGEP) mefs.push_back({rel.NumeroMEF, r});
      }
      // Sorted by MEF number, then by relation number, so the MEF chosen does not depend on the
      // order of the relation table.
      std::sort(mefs.begin(), mefs.end());
      for (const auto& m : mefs) {
        if (!base.FMEFGEP->Existe(m.first)) continue;
        const uint32_t stat4 = base.FMEFGEP->Get(m.first).NumeroMEFStat4;
        if (stat4 == 0 || !base.FMEFStat4GEP->Existe(stat4)) continue;
        // The first MEF with an existing MEFStat4 is taken. If none has one, no article is stored
        // and the teacher has no record for this division.
        articles[{q, c.NumeroDivisionGEP}] = {stat4, ordre};
        break;
      }
    }
  }
  std::vector<TEnregistrementGEP> lignes;
  for (const auto& [cle, a] : articles)
    lignes.push_back({{"NUMIND", Texte(IndividuGEP(base, cle.first))},
                      {"DIVCOD", Texte(NomDivisionGEP(base, cle.second))},
                      {"MEFST4", Texte(base.FMEFStat4GEP->Get(a.MEFStat4).Code.VersChaine())},
                      {"DIVORD", Texte(std::to_string(a.Ordre))}});
  return lignes;
}

// Writes at most one record per GEP teacher, for the first activity coded "110" or "6312" in
// ascending activity number.
std::vector<TEnregistrementGEP> EnregistrementsActivites(const TContexteGEP& C) {
  TBaseXiZYV& base = C.Base;
  std::map<uint32_t, std::vector<std::pair<uint32_t, TypeDuree>>> activitesParProf;  // by teacher, by activity
  for (uint32_t r : base.FRelationProfAHE->NumerosArticles()) {
    const auto rel = base.FRelationProfAHE->Get(r);
    activitesParProf[rel.NumeroProfesseur].push_back({rel.NumeroAHE, rel.DureeAHE});
  }
  std::vector<TEnregistrementGEP> lignes;
  std::vector<uint32_t> vus;
  for (uint32_t professeur : base.FProfesseur->NumerosArticles()) {
    const uint32_t q = ProfesseurGEPRetenu(base, professeur);
    // Several teachers can lead to one GEP teacher. `vus` is filled only when a record is written,
    // so one without a matching activity does not block the next.
    if (q == 0 || std::find(vus.begin(), vus.end(), q) != vus.end()) continue;
    auto activites = activitesParProf[professeur];
    std::sort(activites.begin(), activites.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [ahe, duree] : activites) {
      if (!base.FAHE->Existe(ahe)) continue;
      const std::string code = base.FAHE->Get(ahe).Code.VersChaine();
      if (code != "110" && code != "6312") continue;
      vus.push_back(q);
      const double minutes = std::round(duree.EnJours() * 1440);
      // The code is cut to 3 characters, "6312" becoming "631". The duration is rounded to the
      // minute first, then to hundredths of an hour: 50 minutes give 0.83.
      lignes.push_back({{"NUMIND", Texte(IndividuGEP(base, q))},
                        {"VSERCO", Texte(code.substr(0, 3))},
                        {"VSDNBU", Nombre(std::round(minutes / 60 * 100) / 100)}});
      break;
    }
  }
  return lignes;
}

}  // namespace nv::transfert_gep_detail
