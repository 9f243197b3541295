// The class list's columns: the rows of a class and of a class part.
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/date_heure.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/accumulateurs_statistiques.h"
#include "engine/domain/classes.h"
#include "engine/domain/colonnes_listes.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/familles.h"
#include "engine/domain/occupation.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/professeurs.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "engine/placement/moteur_statistiques.h"
#include "engine/placement/taux_occupation.h"
#include "model/params/requetes_modification_ressource.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"

namespace nv {
namespace {
namespace cellules_classes {

using G = TypeGenreRessource;
using C = TypeContexteCellules;
using V = TypeVideColonne;
using L = TypeLectureSeuleColonne;
using P = TBaseXiZYV&;
using N = uint32_t;

TypeClasse ClasseColonne(P ABase, N ANumero) {
  // The record is value-initialised, so without a class table the cells work on a defined default
  // record and not on indeterminate values. The column routines below rely on this and do not test
  // for a missing class themselves.
  TypeClasse c{};
  if (ABase.FClasse) ABase.FClasse->TryGet(ANumero, c);
  return c;
}

TypePartieDeClasse PartieColonne(P ABase, N ANumero) {
  // Same rule as `ClasseColonne`, for the rows that stand for a class part.
  TypePartieDeClasse p{};
  if (ABase.FPartieDeClasse) ABase.FPartieDeClasse->TryGet(ANumero, p);
  return p;
}

// The class's establishment: its kind's label, its name and, after " - ", its RNE code; empty when the
// class names no establishment of the base.
std::string EtablissementClasseColonne(P ABase, N ANumero) {
  TypeEtablissementBase base{};
  TypeEtablissement etablissement{};
  const TypeClasse classe = ClasseColonne(ABase, ANumero);
  // The link has two steps: the class names a record of `FEtablissementBase`, and that record
  // names the establishment. The order of the tests matters, since the second `TryGet` uses the
  // number the first one has just filled in.
  if (!ABase.FEtablissementBase || !ABase.FEtablissement || classe.NumeroEtablissement == 0 ||
      !ABase.FEtablissementBase->TryGet(classe.NumeroEtablissement, base) ||
      !ABase.FEtablissement->TryGet(base.NumeroEtablissement, etablissement))
    return {};
  // The kind is optional. When it cannot be read, the name and the code are still shown after the
  // separating space.
  TypeGenreEtablissement genre{};
  if (ABase.FGenreEtablissement && etablissement.NumeroGenreEtablissement != 0)
    ABase.FGenreEtablissement->TryGet(etablissement.NumeroGenreEtablissement, genre);
  return genre.Libelle.VersChaine() + " " + etablissement.Nom + " - " + etablissement.NumeroRNE;
}

TypeContraintesClasse ContraintesClasseColonne(P ABase, N ANumero) {
  TypeContraintesClasse c{};
  // A class without constraints (number 0) answers the default record, so the sort keys built on
  // it need no special case.
  const TypeClasse classe = ClasseColonne(ABase, ANumero);
  if (ABase.FContraintesClasse && classe.NumeroContraintes != 0)
    ABase.FContraintesClasse->TryGet(classe.NumeroContraintes, c);
  return c;
}

// A routine of the model on the current class, the class table put on the row's class.
template <std::string (*Routine)()>
std::string SurClasse(P ABase, const C&, N ANumero) {
  // The routines passed in take no argument and read the current class, so the table must stand on
  // the row's class before the call; otherwise every row would show the same class. If positioning
  // fails the cell is empty. The table is left on this row's class afterwards.
  if (!Positionner(ABase.FClasse, ANumero)) return {};
  return Routine();
}

// Durations are held as fractions of a day, so the result is rounded to a whole second instead of
// truncated: 1 h 30 is 0.0625 day and gives 5400.
int64_t SecondesClasse(TypeDuree ADuree) { return std::llround(ADuree.EnJours() * 86400.0); }
// A value of 0 takes the largest key, which puts rows without a value after the filled ones in
// ascending order.
int64_t MaxSiNulCleColonne(int64_t AValeur) { return AValeur == 0 ? ValeurTriMaximale : AValeur; }
// The same key for each row, for columns whose key carries no order of its own.
int64_t ZeroClasse(P, const C&, N) { return 0; }

TypeStatistique StatsColonneClasse(P ABase, G AGenre, N ANumero) {
  // The engine is a temporary made for this single read, so a cell that compares two resources
  // goes through here twice.
  return MoteurStatistiques(ABase).GetStatsRessource(static_cast<uint32_t>(AGenre), ANumero);
}

template <uint32_t TypeStatistique::*Champ>
std::string MoyenneStatClasse(P ABase, const C&, N ANumero) {
  // The field is a template argument, so one body serves each gap and isolation statistic and the
  // column table only names the field. The text divides by the weeks of the statistic; the sort
  // key from `StatClasse` is the undivided field.
  const TypeStatistique s = StatsColonneClasse(ABase, G::Classe, ANumero);
  return StrMoyenneParSemaine(s, s.*Champ);
}

template <uint32_t TypeStatistique::*Champ>
int64_t StatClasse(P ABase, const C&, N ANumero) {
  return StatsColonneClasse(ABase, G::Classe, ANumero).*Champ;
}

// A part's statistic against its class's.
template <uint32_t TypeStatistique::*Champ>
std::string EcartStatPartie(P ABase, const C&, N ANumero) {
  const TypeStatistique partie = StatsColonneClasse(ABase, G::PartieDivision, ANumero);
  // The part's record supplies the number of its class, whose statistic is the reference for the
  // difference. The weeks come from the part's statistic, which is the one handed to
  // `StrEcartParSemaine`.
  const TypeStatistique classe = StatsColonneClasse(ABase, G::Classe, PartieColonne(ABase, ANumero).NumeroClasse);
  return StrEcartParSemaine(partie, partie.*Champ, classe.*Champ);
}

template <uint32_t TypeStatistique::*Champ>
int64_t StatPartie(P ABase, const C&, N ANumero) {
  // The key is the part's own raw value, not the difference from the class that the text shows.
  return StatsColonneClasse(ABase, G::PartieDivision, ANumero).*Champ;
}

int32_t NbTrousClasse(P ABase, N ANumero) {
  // Without the preferences table the built-in default is used; with it, `GetOrDefault` settles
  // the case of a class that has no entry.
  return ABase.FPrefsOptim ? ABase.FPrefsOptim->GetOrDefault(G::Classe, ANumero).NbTrous
                           : TXiPrefsOptim::NbTrousParDefaut;
}

TypeDuree DureeTrousParSemaine(P ABase, G AGenre, N ANumero) {
  const TypeStatistique s = StatsColonneClasse(ABase, AGenre, ANumero);
  // Zero weeks would mean a division by zero, and without the grid there is no length for a place;
  // both give a zero duration.
  if (s.NBSemaines == 0 || !ABase.FParametresGrille) return TypeDuree{};
  // The cast comes before the division so that a fraction of a place survives: 9 places of gaps
  // over 6 weeks are 1.5 places, which is 1 h 30 with places of one hour. An integer division
  // would give 1.
  return TOutilDuree::NombrePlacesEnDuree(ABase.FParametresGrille->DureePlace(),
                                          static_cast<double>(DureeTotaleTrous(s)) / s.NBSemaines);
}

// The level key: the number the level's text reads, 0 without one; in by-level mode its complement
// (-2147483647 without one).
int64_t CleNiveauClasse(P ABase, const C& AContexte, N ANumero) {
  const std::string texte = ABase.FRequetesVisuRessource ? ABase.FRequetesVisuRessource->StrNiveauClasse(ANumero) : "";
  if (texte.empty()) return AContexte.ParNiveau ? -ValeurTriMaximale : 0;
  // `atoi` reads the leading digits and stops at the first other character, so "6A" gives 6 and a
  // text that does not start with a number gives 0.
  const int32_t valeur = std::atoi(texte.c_str());
  // The complement is -value - 1, which reverses the order: levels 6 and 3 become -7 and -4, so 6
  // comes first. Classes without a level hold -2147483647 in this mode and come before them all.
  return AContexte.ParNiveau ? ~valeur : valeur;
}

uint32_t EffectifSaisiOuCalculeClasse(G AGenre, uint32_t ASaisi, N ANumero) {
  // The entered size is passed in by the caller, so the same rule serves classes and parts
  // although their records differ. The computed size is asked for only when the entered one is 0.
  return ASaisi != 0 ? ASaisi : TEffectif::EffectifCalculeDeRessourceNumero(AGenre, ANumero);
}

std::string DerniereModifClasse(P ABase, TypeGenreRessourceEx AGenre, N ANumero) {
  if (!ABase.FRequetesModificationRessource) return {};
  // Only changes of kind `gmrEdt` within the chosen period are counted, so the cell depends on the
  // period selected and not on the whole history.
  const TDateTime date = ABase.FRequetesModificationRessource->DerniereDateDeModificationRessourceNumeroDuGenre(
      AGenre, ANumero, DomainePeriodeChoisie(&ABase), TypeGenreModificationRessource::gmrEdt);
  // Date 0 stands for "no change found" and is shown as an empty cell instead of being formatted
  // as a date.
  return date == 0 ? std::string() : DateEnChaineCourte(date);
}

std::string OccupationTexteClasse(G AGenre, N ANumero) { return StrOccupationRessource(AGenre, ANumero); }
int64_t OccupationSecondesClasse(G AGenre, N ANumero) {
  // The key is the occupation in whole seconds, so rows are ordered by length and not by the
  // characters of the text.
  TypeDuree d{};
  OccupationRessource(AGenre, ANumero, d);
  return SecondesClasse(d);
}

std::string ProfsPrincipauxColonneClasse() {
  // Takes no argument because `SurClasse` accepts only such routines. The base is therefore
  // fetched again from `BaseZyvCourante`, not handed down from the cell.
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? StrProfsPrincipauxClasseCourante(*base, TypeNomEtPrenomProfesseur::Prof_Civ_Nom_Prenom, false, ", ")
              : std::string();
}

// The class's MEFs joined by ", ": their code on the services' display of the course preparation, else
// their long label.
std::string MEFsColonneClasse(P ABase, const C& AContexte, N ANumero) {
  if (!ABase.FRelationClasseMEF || !ABase.FMEF) return {};
  // The display address alone decides between code and long label, so the same class can show two
  // different texts in two lists.
  const bool codes = AContexte.AdresseAffichage == "PRER.PREPARATIONCOURS.SERV";
  std::string texte;
  for (uint32_t relation : ABase.FRelationClasseMEF->NumerosArticlesDeClasseNumero(ANumero)) {
    const TypeMEF* mef = ABase.FMEF->Contenu(ABase.FRelationClasseMEF->Get(relation).NumeroMEF);
    // A relation whose MEF is not found is skipped before the separator is added, so no stray ", "
    // appears.
    if (!mef) continue;
    if (!texte.empty()) texte += ", ";
    texte += codes ? std::string(mef->Code) : std::string(mef->LibelleLong);
  }
  return texte;
}

int32_t TauxOccupationClasse(P ABase, N ANumero) {
  // The rate is taken over the current working domain, whereas the date of last change uses the
  // chosen period.
  return TauxOccupationRessource(ABase, G::Classe, ANumero, 0, DomaineTravailCourant(&ABase));
}

using D = TDescripteurColonne;

// Each row gives the name, the text routine, the key routine, the rule for an empty cell, the
// editing rule and the alignment. The position of a row matters: `ColonnesPartiesConstruites`
// replaces entries by index, so inserting, removing or moving a column here means adapting the
// indices there as well as the size 35 in both tables.
const std::array<D, 35> GColonnesClasses = {{
    {"ColClasseBidon", nullptr, nullptr, V::Jamais, L::LectureSeule, AlignementGauche},
    {"ColClasseNom", &SurClasse<&StrNomClasseCourante>, &ZeroClasse, V::Jamais, L::RegleNom, AlignementGauche},
    {"ColClasseEff",
     [](P b, const C&, N n) {
       return b.FRequetesVisuRessource ? b.FRequetesVisuRessource->StrEffectifClasse(n) : std::string();
     },
     [](P b, const C&, N n) { return MaxSiNulCleColonne(ClasseColonne(b, n).Effectif); }, V::ValeurNulle, L::Editable,
     AlignementDroite},
    {"ColClasseEffSaisi",
     [](P b, const C&, N n) {
       // Same text and same key as `ColClasseEff`: both show the entered size, and a change to one
       // column does not reach the other.
       return b.FRequetesVisuRessource ? b.FRequetesVisuRessource->StrEffectifClasse(n) : std::string();
     },
     [](P b, const C&, N n) { return MaxSiNulCleColonne(ClasseColonne(b, n).Effectif); }, V::ValeurNulle, L::Editable,
     AlignementDroite},
    {"ColClasseEffCalcule",
     [](P, const C&, N n) { return std::to_string(TEffectif::EffectifCalculeDeRessourceNumero(G::Classe, n)); },
     [](P, const C&, N n) { return MaxSiNulCleColonne(TEffectif::EffectifCalculeDeRessourceNumero(G::Classe, n)); },
     V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColClasseNiv",
     [](P b, const C&, N n) {
       return b.FRequetesVisuRessource ? b.FRequetesVisuRessource->StrNiveauClasse(n) : std::string();
     },
     &CleNiveauClasse, V::TexteVide, L::Editable, AlignementGauche},
    {"ColClasseFamille",
     [](P b, const C&, N n) { return StrSousFamilleDesCouleurs(b, TypeGenreFamille::FamClasse, n); }, nullptr,
     V::TexteVide, L::Editable, AlignementGauche},
    {"ColClasseDP", [](P b, const C&, N n) { return StrJoursDemiPensionClasse(b, n); }, nullptr, V::TexteVide,
     L::Editable, AlignementGauche},
    {"ColClasseMEF", &MEFsColonneClasse, nullptr, V::TexteVide, L::Editable, AlignementGauche},
    {"ColClasseMh", &SurClasse<&StrMaxHeuresClasseCourante>,
     [](P b, const C&, N n) -> int64_t {
       const TypeContraintesClasse c = ContraintesClasseColonne(b, n);
       // The three limits are packed so that the day weighs most, then the morning, then the
       // afternoon: 6, 4 and 3 places give 6000 + 400 + 3 = 6403. When all three are 0 the sum is
       // 0 and the class sorts last.
       return MaxSiNulCleColonne(int64_t{c.MaxHeuresParJour} * 1000 + int64_t{c.MaxHeuresMatin} * 100 +
                                 c.MaxHeuresApresMidi);
     },
     V::Jamais, L::Editable, AlignementCentre},
    {"ColClasseJEG", &SurClasse<&StrJoursEcourtesClasseCourante>,
     [](P b, const C&, N n) { return JoursEcourtesCleColonne(ContraintesClasseColonne(b, n)); }, V::ValeurNulle,
     L::Editable, AlignementCentre},
    {"ColClasseOcc", [](P, const C&, N n) { return OccupationTexteClasse(G::Classe, n); },
     [](P, const C&, N n) { return OccupationSecondesClasse(G::Classe, n); }, V::Jamais, L::LectureSeule,
     AlignementDroite},
    {"ColClasseCalendrier", &SurClasse<&StrNomCalendrierClasseCourante>, nullptr, V::TexteVide, L::Editable,
     AlignementGauche},
    {"ColClasseProfPrincipal", &SurClasse<&ProfsPrincipauxColonneClasse>, nullptr, V::TexteVide, L::Editable,
     AlignementGauche},
    {"ColClasseHS", nullptr, &ZeroClasse, V::Jamais, L::LectureSeule, AlignementGauche},
    {"ColClasseTrousToleres",
     [](P b, const C&, N n) { return TOutilDuree::DureeEnChaine(TypeDuree::Create(NbTrousClasse(b, n) / 24.0)); },
     [](P b, const C&, N n) -> int64_t { return NbTrousClasse(b, n); }, V::Jamais, L::Editable, AlignementDroite},
    {"ColClasseTrouGlobal", &MoyenneStatClasse<&TypeStatistique::FTrousGlobal>,
     &StatClasse<&TypeStatistique::FTrousGlobal>, V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColClasseTrouCumul",
     [](P b, const C&, N n) { return TOutilDuree::DureeEnChaine(DureeTrousParSemaine(b, G::Classe, n)); },
     [](P b, const C&, N n) { return SecondesClasse(DureeTrousParSemaine(b, G::Classe, n)); }, V::Jamais,
     L::LectureSeule, AlignementDroite},
    {"ColClasseTrouDemiHeure", &MoyenneStatClasse<&TypeStatistique::FTrousDemiHeure>,
     &StatClasse<&TypeStatistique::FTrousDemiHeure>, V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColClasseTrou1h", &MoyenneStatClasse<&TypeStatistique::FTrous1h>, &StatClasse<&TypeStatistique::FTrous1h>,
     V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColClasseTrouNh", &MoyenneStatClasse<&TypeStatistique::FTrousNh>, &StatClasse<&TypeStatistique::FTrousNh>,
     V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColClasseCoursIsoles", &MoyenneStatClasse<&TypeStatistique::CoursIsoles>,
     &StatClasse<&TypeStatistique::CoursIsoles>, V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColClasseDemiJour", &MoyenneStatClasse<&TypeStatistique::DJLibres>, &StatClasse<&TypeStatistique::DJLibres>,
     V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColClasseInfos", &SurClasse<&StrInfosClasseCourante>, nullptr, V::TexteVide, L::Editable, AlignementGauche},
    {"ColClasseTOP",
     [](P b, const C&, N n) {
       // The sort key is the negated rate, so the fullest classes come first in ascending order.
       // It is widened to 64 bits before the sign changes, because the lowest 32-bit value has no
       // positive counterpart in 32 bits.
       return StrTauxOccupationColonne(TauxOccupationClasse(b, n), std::numeric_limits<int32_t>::min(),
                                       ValeurTriMaximale - 1);
     },
     [](P b, const C&, N n) { return -int64_t{TauxOccupationClasse(b, n)}; }, V::Jamais, L::LectureSeule,
     AlignementDroite},
    {"ColClasseDJT", &SurClasse<&StrMaxDemiJourneesClasseCourante>,
     [](P b, const C&, N n) -> int64_t {
       const TypeContraintesClasse c = ContraintesClasseColonne(b, n);
       int64_t v = 0;
       // 8 means "no limit" and adds nothing. 4 mornings and 3 afternoons give 43000; 8 and 3 give
       // 3000; 8 and 8 give 0, which the `ValeurNulle` rule of this column is there to recognise.
       // Up to 9 afternoons stay below the weight of one morning.
       if (c.MaxMatinsTravailles != 8) v += int64_t{c.MaxMatinsTravailles} * 10000;
       if (c.MaxApresMidisTravailles != 8) v += int64_t{c.MaxApresMidisTravailles} * 1000;
       return v;
     },
     V::ValeurNulle, L::Editable, AlignementCentre},
    {"ColClasseTravDemi", nullptr,
     [](P b, const C&, N n) -> int64_t { return ContraintesClasseColonne(b, n).TravailEnDemiJournee ? 0 : 1; },
     V::CleUn, L::Editable, AlignementGauche},
    {"ColClasseNomDivisionGEP",
     [](P b, const C&, N n) {
       // `StrNomDivisionGEP` works on a record and not on the current class, so this column leaves
       // the table where it stands. The existence test keeps the default record of a missing class
       // away from it.
       return b.FClasse && b.FClasse->Existe(n) ? modele::TClasse::StrNomDivisionGEP(ClasseColonne(b, n))
                                                : std::string();
     },
     nullptr, V::TexteVide, L::Editable, AlignementGauche},
    {"ColClasseEtablissement", [](P b, const C&, N n) { return EtablissementClasseColonne(b, n); }, nullptr,
     V::TexteVide, L::Editable, AlignementGauche},
    {"ColClasseDerniereModif",
     [](P b, const C&, N n) { return DerniereModifClasse(b, TypeGenreRessourceEx::greClasse, n); }, &ZeroClasse,
     V::Jamais, L::Editable, AlignementCentre},
    {"ColClasseEvaluationZYV",
     [](P b, const C&, N n) {
       // The score is computed here for the text and once more below for the key; nothing is kept
       // between the two calls.
       return std::to_string(MoteurStatistiques(b).CalculerScoreRessource(static_cast<uint32_t>(G::Classe), n));
     },
     [](P b, const C&, N n) -> int64_t {
       return MoteurStatistiques(b).CalculerScoreRessource(static_cast<uint32_t>(G::Classe), n);
     },
     V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColClasseCritere1AvOptim", [](P, const C&, N) { return std::string("0"); }, &ZeroClasse, V::Jamais,
     L::LectureSeule, AlignementDroite},
    {"ColClasseCritere2AvOptim", [](P, const C&, N) { return std::string("0"); }, &ZeroClasse, V::Jamais,
     L::LectureSeule, AlignementDroite},
    {"ColClasseEffSaisiOuCalcule",
     [](P b, const C&, N n) {
       const uint32_t e = EffectifSaisiOuCalculeClasse(G::Classe, ClasseColonne(b, n).Effectif, n);
       // A size of 0 is shown as a blank, and its key below is the largest one, so blank rows come
       // after those with a size.
       return e == 0 ? std::string() : std::to_string(e);
     },
     [](P b, const C&, N n) {
       return MaxSiNulCleColonne(EffectifSaisiOuCalculeClasse(G::Classe, ClasseColonne(b, n).Effectif, n));
     },
     V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColClasseCouleur", nullptr, [](P b, const C&, N n) -> int64_t { return ClasseColonne(b, n).Couleur; }, V::Jamais,
     L::Editable, AlignementCentre},
}};

// Class-part rows: the columns listed below, every other one empty and read-only.
D VideColonnePartie(const char* ANom) {
  // The name is the only thing that varies. There is no text routine and each key is 0, so sorting
  // on such a column cannot tell two parts apart.
  return {ANom, nullptr, &ZeroClasse, V::TexteVide, L::LectureSeule, AlignementGauche};
}

template <uint32_t TypeStatistique::*Champ>
D EcartPartie(const char* ANom) {
  // The text and the key are bound to the same field: the text is the difference between the part
  // and its class, the key the part's own value.
  return {ANom, &EcartStatPartie<Champ>, &StatPartie<Champ>, V::Jamais, L::LectureSeule, AlignementDroite};
}

std::array<D, 35> ColonnesPartiesConstruites() {
  std::array<D, 35> colonnes;
  // The array holds nothing usable until this loop has run. Taking the names from the class table
  // gives both tables the same column at the same index, and the assignments below must keep to
  // that.
  for (size_t i = 0; i < colonnes.size(); ++i) colonnes[i] = VideColonnePartie(GColonnesClasses[i].Nom);
  // Captures nothing, so it converts to the plain function pointer the descriptor holds, and two
  // columns can share it.
  const auto effectifPartie = [](P b, const C&, N n) {
    return b.FRequetesVisuRessource ? b.FRequetesVisuRessource->StrEffectifPartieDeClasse(n) : std::string();
  };
  // The name is read straight from the part's record, so no table has to be positioned. Unlike the
  // class name, which follows `RegleNom`, it is simply editable.
  colonnes[1] = {"ColClasseNom", [](P b, const C&, N n) { return std::string(PartieColonne(b, n).Nom); },
                 &ZeroClasse,    V::Jamais,
                 L::Editable,    AlignementGauche};
  // Both size columns show the part's size text but have a constant key, where the class rows sort
  // on the size itself.
  colonnes[2] = {"ColClasseEff", effectifPartie, &ZeroClasse, V::Jamais, L::Editable, AlignementDroite};
  colonnes[3] = {"ColClasseEffSaisi", effectifPartie, &ZeroClasse, V::Jamais, L::Editable, AlignementDroite};
  // Same computing as for a class, with the kind `PartieDivision`; the kind has to match the
  // number, since parts and classes are numbered in separate tables.
  colonnes[4] = {"ColClasseEffCalcule",
                 [](P, const C&, N n) {
                   return std::to_string(TEffectif::EffectifCalculeDeRessourceNumero(G::PartieDivision, n));
                 },
                 [](P, const C&, N n) {
                   return MaxSiNulCleColonne(TEffectif::EffectifCalculeDeRessourceNumero(G::PartieDivision, n));
                 },
                 V::Jamais,
                 L::LectureSeule,
                 AlignementDroite};
  colonnes[11] = {"ColClasseOcc",
                  [](P, const C&, N n) { return OccupationTexteClasse(G::PartieDivision, n); },
                  [](P, const C&, N n) { return OccupationSecondesClasse(G::PartieDivision, n); },
                  V::Jamais,
                  L::LectureSeule,
                  AlignementDroite};
  // Index 17, the cumulated gaps, is passed over between this line and the next, so it keeps the
  // blank descriptor from the loop above.
  colonnes[16] = EcartPartie<&TypeStatistique::FTrousGlobal>("ColClasseTrouGlobal");
  colonnes[18] = EcartPartie<&TypeStatistique::FTrousDemiHeure>("ColClasseTrouDemiHeure");
  colonnes[19] = EcartPartie<&TypeStatistique::FTrous1h>("ColClasseTrou1h");
  colonnes[20] = EcartPartie<&TypeStatistique::FTrousNh>("ColClasseTrouNh");
  colonnes[21] = EcartPartie<&TypeStatistique::CoursIsoles>("ColClasseCoursIsoles");
  colonnes[22] = EcartPartie<&TypeStatistique::DJLibres>("ColClasseDemiJour");
  // Asks for the changes of the part itself (`grePartieDivision`), not of its class, and is
  // read-only where the class column is editable.
  colonnes[29] = {"ColClasseDerniereModif",
                  [](P b, const C&, N n) { return DerniereModifClasse(b, TypeGenreRessourceEx::grePartieDivision, n); },
                  &ZeroClasse,
                  V::Jamais,
                  L::LectureSeule,
                  AlignementCentre};
  colonnes[33] = {
      "ColClasseEffSaisiOuCalcule",
      [](P b, const C&, N n) {
        // The entered size comes from the part's own record, and the fallback computes the size of
        // the part, never that of its class.
        const uint32_t e = EffectifSaisiOuCalculeClasse(G::PartieDivision, PartieColonne(b, n).Effectif, n);
        return e == 0 ? std::string() : std::to_string(e);
      },
      [](P b, const C&, N n) {
        return MaxSiNulCleColonne(EffectifSaisiOuCalculeClasse(G::PartieDivision, PartieColonne(b, n).Effectif, n));
      },
      V::Jamais,
      L::LectureSeule,
      AlignementDroite};
  return colonnes;
}

// Must stay below `GColonnesClasses`. Objects at namespace scope in one source file are
// initialised in the order of their definitions, and the function called here reads the names of
// that table.
const std::array<D, 35> GColonnesPartiesDeClasse = ColonnesPartiesConstruites();

}  // namespace cellules_classes
}  // namespace

// The span refers to a table that lives as long as the program, so callers can keep it without
// copying. It is read-only and shared by all callers.
std::span<const TDescripteurColonne> ColonnesClasses() { return cellules_classes::GColonnesClasses; }
// Same length and same column order as `ColonnesClasses`, so a list can mix class rows and part
// rows and use one index for both.
std::span<const TDescripteurColonne> ColonnesPartiesDeClasse() { return cellules_classes::GColonnesPartiesDeClasse; }

}  // namespace nv
