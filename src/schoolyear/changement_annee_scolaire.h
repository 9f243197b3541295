// The change of school year (`TChangementAnneeScolaire`): the open base moved to the next year, with the
// new first and last dates and, group by group, what the old year keeps (courses, councils, calendars and
// their periods, subject constraints, unavailabilities, resource constraints, students, sent letters).
// Week numbers are kept (week 1 is the new year's first week): domains are cut to the new number of weeks
// or run on to it, never shifted.
//
// - The options (`TypeChangementAnneeScolaire`) and their defaults: the window's (the week of today to the
//   week 364 - 2 days later, everything kept, councils unplaced, only the students' history kept, the
//   letters kept) and those the menu command starts from (`InitialiserParametresChangementAnneeScolaire`:
//   the dates of the establishment's holiday zone when asked, else the first week start from 1 September
//   of this year for 364 days; the base's number of calendars).
// - The dates (`ControlerDatesChangementAnnee`): both real dates, the last not before the first; the
//   window keeps the year between 21 and 363 days after its start (`RecalerDateFin`, `RecalerDateDebut`).
// - `Valider`: the exclusive mode taken ("Le changement d'année scolaire"; refused: nothing done, the
//   answer is Cancel, 2, and the reason is told), the new dates stored through the year-parameters
//   service, the display engine told, the change run under the wait window, the current period and the
//   working weeks refreshed; the exclusive mode is left at the end, also after an exception. Answers 1.
// - `ChangerAnneeScolaire`: the 22 steps in their order (holidays and absences deleted, the fortnights
//   recomputed for the new dates and the old ones put back while the courses are treated, councils and
//   students, the courses treated under the compaction lock, the unavailabilities re-cut and carried, the
//   new fortnights stored, meetings outside the year deleted, the periods carried, the courses off their
//   fortnight treated, alternations recomputed, the resets asked for, letters and arrangements deleted;
//   last, always, the compaction unlocked and run). A routine that fails does not stop the change: the
//   change goes on, and at its end the routines that failed are named in one message and the journal. A
//   service call made outside a routine that raises skips the remaining steps, the compaction still
//   unlocked and run; the exception goes on to the caller.
// - `TraiterCoursSurChangementAnneeScolaire`: every normal course that is not a child deleted or carried:
//   its potential weeks cut to the new year or run on to it (the full domain when they cover it), its
//   placed weeks kept to its fortnight's (unplaced when none remain or when asked), its relations adapted,
//   rooms removed, parent courses made simple, and with two calendars and periods not kept, placed again.
//
// The list display of slot 7 is held during the change and released and refreshed after it, also after an
// exception; the students' step clears the selection of the current kind's list and refreshes it (both
// through app/affichages_listes.h, which does nothing without registered displays).
//
// The operator's side (`ISuiviChangementAnnee`) is optional: the wait window, the messages, the display
// engine and the recomputed periods are its business; without it the messages go to the journal only.
//
// Ownership: the base and the follower are borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/types_cours.h"

namespace nv {

enum class TypeEnumereDisponibilites : uint8_t { dis_Conserver, dis_Reinitialiser, dis_Supprimer };

struct TypeChangementAnneeScolaire {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  bool ConserverLesCours = true;
  bool ConserverUniquementCoursSimples = false;
  bool DepositionnerLesCours = false;
  bool EnleverLesSalles = false;
  bool DepersonnaliserCoursComplexes = false;
  bool ConserverLesConseils = true;
  bool DepositionnerLesConseils = true;
  bool ConserverLesPeriodes = true;
  bool ConserverContraintesMatieres = true;
  bool ConserverLesSalles = true;
  bool ConserverLesContraintesDesProfesseurs = true;
  bool ConserverLesContraintesDesClasses = true;
  bool ConserverLesEleves = true;
  bool TransfererInfosScolariteEleves = true;
  bool IgnorerElevesSortisDEtablissement = true;
  uint32_t NombreDeCalendriersActifs = 1;
  TypeEnumereDisponibilites IndisponibilitesProfesseurs = TypeEnumereDisponibilites::dis_Conserver;
  TypeEnumereDisponibilites IndisponibilitesClasses = TypeEnumereDisponibilites::dis_Conserver;
  TypeDomaine DomaineReferenceCalendrier1;
  TypeDomaine DomaineReferenceCalendrier2;
  bool ConserverLettresEnvoyes = true;
  TDateTime DateLimiteSuppressionLettresEnvoyes = 0;
};

inline constexpr const char* MsgRaisonChangementAnneeScolaire = "Le changement d'année scolaire";
inline constexpr const char* MsgModeExclusifRefuseChangementAnnee =
    "Le changement d'année scolaire est annulé : le mode exclusif n'a pas pu être pris";
inline constexpr const char* MsgRoutinesEnEchecChangementAnnee =
    "Le changement d'année scolaire s'est poursuivi malgré l'échec de : %s";
inline constexpr const char* CleDateInvalideChangementAnnee = "FicChangementAnneeScolaireDateInvalide";
inline constexpr const char* MsgDateInvalideChangementAnnee = "Date invalide";
inline constexpr const char* MsgDateFinAvantDebutChangementAnnee =
    "La date de fin de la nouvelle année précède sa date de début";
inline constexpr const char* CategorieJournalChangementAnnee = "ChangementAnneeScolaire";
// The modal answers of the validation.
inline constexpr int ResultatChangementAnneeFait = 1;
inline constexpr int ResultatChangementAnneeAnnule = 2;

// The grid's first day of the week on or before ADate; the last day of that week on or after it.
TDateTime DebutDeSemaine(const TBaseXiZYV* ABase, TDateTime ADate);
TDateTime FinDeSemaine(const TBaseXiZYV* ABase, TDateTime ADate);
// The first grid week start on or after the first of month AMois of the year of AAujourdhui.
TDateTime PremierDebutDeSemaineDuMois(const TBaseXiZYV* ABase, int AMois, TDateTime AAujourdhui);

void InitialiserParametresParDefaut(const TBaseXiZYV* ABase, TypeChangementAnneeScolaire& AParametres,
                                    TDateTime AAujourdhui);
TypeChangementAnneeScolaire InitialiserParametresChangementAnneeScolaire(TBaseXiZYV* ABase, bool AAvecZone,
                                                                         TDateTime AAujourdhui);
// Empty when both are dates and the last is not before the first; otherwise the message.
std::string ControlerDatesChangementAnnee(TDateTime ADateDebut, TDateTime ADateFin);
// The window's coupling: the start moved to its week start, the end kept between 21 and 363 days after
// it; and the symmetric for a new end.
void RecalerDateFin(const TBaseXiZYV* ABase, TDateTime& ADebut, TDateTime& AFin);
void RecalerDateDebut(const TBaseXiZYV* ABase, TDateTime& ADebut, TDateTime& AFin);

// The operator's side of the change.
struct ISuiviChangementAnnee {
  virtual ~ISuiviChangementAnnee() = default;
  virtual void DebutAttente() {}
  virtual void FinAttente() {}
  // A message for the operator (the journal has it already).
  virtual void Signaler(const std::string& AMessage) { (void)AMessage; }
  // The display engine told of the new year.
  virtual void NotifierChangementAnneeScolaire() {}
  // The current period and the working period domains recomputed after the change, for the display.
  virtual void PeriodesRecalculees() {}
  // Step n (1 to 22) begins.
  virtual void Etape(int ANumero) { (void)ANumero; }
};

class TChangementAnneeScolaire {
 public:
  explicit TChangementAnneeScolaire(TBaseXiZYV& ABase, ISuiviChangementAnnee* ASuivi = nullptr)
      : FBase(ABase), FSuivi(ASuivi) {}

  int Valider(const TypeChangementAnneeScolaire& AParametres);
  void ChangerAnneeScolaireAvecAttente(const TypeChangementAnneeScolaire& AParametres, TDateTime AAnciennePremiereDate,
                                       TDateTime AAncienneDerniereDate);
  void ChangerAnneeScolaire(const TypeChangementAnneeScolaire& AParametres, TDateTime AAnciennePremiereDate,
                            TDateTime AAncienneDerniereDate);
  void TraiterCoursSurChangementAnneeScolaire(const TypeChangementAnneeScolaire& AParametres, int32_t ANouveauNb,
                                              int32_t AAncienNb, const TypeDomainesFrequences& AFrequences);
  // The routines that failed during the last change, in step order.
  const std::vector<std::string>& RoutinesEnEchec() const { return FEchecs; }

 private:
  // The week counts and the fortnights the first steps give the others.
  struct TSemaines {
    int32_t Nouveau = 0, Ancien = 0;
    TypeDomainesFrequences Anciennes{}, Nouvelles{};
  };
  TSemaines EtapesAvantCours(const TypeChangementAnneeScolaire& AParametres, TDateTime AAnciennePremiereDate,
                             TDateTime AAncienneDerniereDate);
  void EtapesSousVerrou(const TypeChangementAnneeScolaire& AParametres, const TSemaines& ASemaines);
  void AdapterRelations(const TypeChangementAnneeScolaire& AParametres, uint32_t ACours, const TypeDomaine& AD,
                        int32_t N, int32_t A);
  void Replacer(uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace, TypeGenrePeriode AQuinzaine,
                const TypeDomainesFrequences& AF);
  // Runs a routine's answer: a false one is noted under ANom.
  void Routine(bool AReussie, const char* ANom);
  void Etape(int ANumero);
  void Signaler(const std::string& AMessage, bool AAvertissement);
  void TraiterCours(const TypeChangementAnneeScolaire& AParametres, uint32_t ACours, int32_t ANouveauNb,
                    int32_t AAncienNb, const TypeDomainesFrequences& AFrequences, uint32_t ACalendrier1,
                    uint32_t ACalendrier2);

  TBaseXiZYV& FBase;
  ISuiviChangementAnnee* FSuivi;
  std::vector<std::string> FEchecs;
};

}  // namespace nv
