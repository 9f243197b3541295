// The lessons of a split complex course, as asked of the course services. Once the splitter has solved
// the precisions of a course (precisions_cours_complexe.h), the lessons (one child course per precision
// group), the partitions, the parts and the groups are created on the server side by
// `IServiceCoursComplexe.CreerSeancesCours`; `TInfoGenerationSeances` holds that request in plain values
// and `TInfoGenerationFromPrecisions` builds it from solved precisions.
//
// The request: the partitions to create (one per class to cut), the parts to create, the existing
// resources that bring pupils, one entry per primary teacher (subject, alternation, weighting, rooms)
// and one per precision group, in group order, whose pupils are positions in the existing resources
// (`Existe`) or in the parts to create. The service answers the group number of each lesson, in group
// order, and the child courses.
//
// Errors a client must see travel as serialisable exceptions (core/exceptions_serialisables.h), by
// class name: `ERepartitionCoursComplexe` (the request cannot be carried out; ValiderInfoGeneration
// raises it with the translated texts of its keys) and `ENommageRessource` (a created resource cannot
// be named). Both carry their message only; DeclarerErreursCoursComplexe declares them for reading.
//
// The routines work on the base given or on the current base (`BaseZyvCourante`); without a base or a
// service they answer 0 or false. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "core/exceptions_serialisables.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "kernel/interfaces_invocables.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"

namespace nv {

struct TypeAlternance;
struct TypeClasse;
struct TypeCours;
struct TypeGroupe;
struct TypeMatiere;
struct TypePartieDeClasse;
struct TypePartition;
struct TypePonderation;
struct TypeProfesseur;
struct TypeSalle;

class TBaseXiZYV;
class TPrecisionsCoursComplexe;

// A partition to create for a class.
struct TypeInfoPartition {
  uint32_t NoClasse = 0;
  TypeGenreGenerationAutomatiquePartie Genre = TypeGenreGenerationAutomatiquePartie::GAPAucun;
  std::string NomTmp;  // the partition's name
  bool operator==(const TypeInfoPartition&) const = default;
};

// A part to create.
struct TypeInfoPartie {
  std::string PrefixePartie;
  uint32_t NoClasseMere = 0;
  uint32_t NoPartition = 0;  // 0: the partition created for the class
  TypeGenreGenerationAutomatiquePartie GenreAuto = TypeGenreGenerationAutomatiquePartie::GAPAucun;
  uint32_t ValeurAuto = 0;
  bool operator==(const TypeInfoPartie&) const = default;
};

// What a primary teacher receives.
struct TypePrecisionProf {
  uint32_t NoProf = 0;
  uint32_t NoMatiere = 0;
  uint32_t NoAlternance = 0;  // 0: the default alternation
  uint32_t NoPonderation = 0;
  TCardinalDynArray Salles;  // room numbers
  bool operator==(const TypePrecisionProf&) const = default;
};

// Pupils of a group: with Existe, a position in the existing resources; without, in the parts to create.
struct TypeEntiteEleves {
  bool Existe = false;
  int32_t Ref = 0;
  bool operator==(const TypeEntiteEleves&) const = default;
};

struct TypePrecisionGroupe {
  std::string NomGroupePrecise;
  uint32_t GroupeReutilise = 0;
  std::vector<TypeEntiteEleves> LstEleves;
  bool operator==(const TypePrecisionGroupe&) const = default;
};

using TTabInfoPartition = std::vector<TypeInfoPartition>;
using TTabInfoPartie = std::vector<TypeInfoPartie>;
using TTabGenreRessourceEtNumero = std::vector<TypeGenreRessourceEtNumero>;
using TTabPrecisionProf = std::vector<TypePrecisionProf>;
using TTabPrecisionGroupe = std::vector<TypePrecisionGroupe>;

}  // namespace nv

NV_RECORD(nv::TypeInfoPartition, NoClasse, Genre, NomTmp)
NV_RECORD(nv::TypeInfoPartie, PrefixePartie, NoClasseMere, NoPartition, GenreAuto, ValeurAuto)
NV_RECORD(nv::TypePrecisionProf, NoProf, NoMatiere, NoAlternance, NoPonderation, Salles)
NV_RECORD(nv::TypeEntiteEleves, Existe, Ref)
NV_RECORD(nv::TypePrecisionGroupe, NomGroupePrecise, GroupeReutilise, LstEleves)

namespace nv {

// CreerSeancesCours: creates the partitions, parts, groups and lessons of the request; answers false
// when it refuses, else the group of each lesson in group order and the lessons.
// ChercherGroupeFinalCours: the group standing for the pupils of a lesson, 0 when none.
// Both may raise ERepartitionCoursComplexe or ENommageRessource.
#define NV_INTERFACE_IServiceCoursComplexe(E)                                                                          \
  E(Guid, "{3FA386B1-B71A-4EF5-B719-CE96DAF60D63}")                                                                    \
  E(Methode, CreerSeancesCours, bool, (Valeur, Numero(TypeCours), ANoCoursRacine), (Const, TypeDomaine, ADomaine),     \
    (Valeur, TypeModeRepartitionCours, AMode),                                                                         \
    (Const, TableauChamps(TypeInfoPartition, (NoClasse, Numero(TypeClasse))), ATabPartitionsACreer),                   \
    (Const,                                                                                                            \
     TableauChamps(TypeInfoPartie, (NoClasseMere, Numero(TypeClasse)), (NoPartition, Numero(TypePartition)),           \
                   (ValeurAuto, NumeroSelonGenre(GenreAuto, Aucune, TypeMatiere, Aucune, Aucune, Aucune, Aucune))),    \
     ATabPartiesACreer),                                                                                               \
    (Const,                                                                                                            \
     TableauChamps(TypeGenreRessourceEtNumero, (Numero, NumeroSelonGenre(Genre, TypeProfesseur, TypeGroupe,            \
                                                                         TypeClasse, TypePartieDeClasse, TypeSalle))), \
     ATabRessEleves),                                                                                                  \
    (Const,                                                                                                            \
     TableauChamps(TypePrecisionProf, (NoProf, Numero(TypeProfesseur)), (NoMatiere, Numero(TypeMatiere)),              \
                   (NoAlternance, Numero(TypeAlternance)), (NoPonderation, Numero(TypePonderation)),                   \
                   (Salles, Numeros(TypeSalle))),                                                                      \
     APrecisionsProf),                                                                                                 \
    (Const, TableauChamps(TypePrecisionGroupe, (GroupeReutilise, Numero(TypeGroupe))), APrecisionsGroupe),             \
    (Out, Numeros(TypeGroupe), ANumerosGroupesSeances), (Out, Numeros(TypeCours), ANumerosCoursFils))                  \
  E(Methode, ChercherGroupeFinalCours, Numero(TypeGroupe), (Valeur, Numero(TypeCours), ANoSeance),                     \
    (Const, std::string, APrefixeRequis), (Valeur, Numero(TypeMatiere), AMatiereCaracteristique))
NV_INTERFACE(IServiceCoursComplexe, IInterface)

// The naming of a created resource failed.
class ENommageRessource : public EExceptionSerialisable {
  NV_EXCEPTION_SERIALISABLE(ENommageRessource, EExceptionSerialisable)
};

// A complex-course request cannot be carried out.
class ERepartitionCoursComplexe : public EExceptionSerialisable {
  NV_EXCEPTION_SERIALISABLE(ERepartitionCoursComplexe, EExceptionSerialisable)
};

// Declares both exceptions' meta-information (reading them back by class name needs it).
void DeclarerErreursCoursComplexe();

// Keys of the translated texts of ValiderInfoGeneration.
inline constexpr const char* CleModeQPourCoursQ = "WinRepartitionCoursComplexeModeQPourCoursQ";
inline constexpr const char* CleModeQRequiert2Groupes = "WinRepartitionCoursComplexeModeQRequiert2Groupes";
inline constexpr const char* CleDureeInsuffisantePourAlternance =
    "WinRepartitionCoursComplexeDureeInsuffisantePourAlternance";
inline constexpr const char* MsgPrecisionsIncoherentes = "Les précisions de ce cours sont incohérentes.";
inline constexpr const char* MsgCoursARepartirInexistant = "Le cours à répartir n'existe plus.";
inline constexpr const char* MsgModeRepartitionIncoherent = "Mode de répartition incohérent";

// The request of CreerSeancesCours.
struct TypeRawInfoGenerationSeances {
  bool FValide = false;
  uint32_t FNoCoursRacine = 0;
  TypeDomaine FDomaine;
  TypeModeRepartitionCours FMode = TypeModeRepartitionCours::rModeRepartitionQuelconque;
  TTabInfoPartition FTabPartitionsACreer;
  TTabInfoPartie FTabPartiesACreer;
  TTabGenreRessourceEtNumero FTabRessEleves;
  TTabPrecisionProf FPrecisionsProf;
  TTabPrecisionGroupe FPrecisionsGroupe;
  bool operator==(const TypeRawInfoGenerationSeances&) const = default;
};

class TInfoGenerationSeances {
 public:
  using TypeInfoPartition = nv::TypeInfoPartition;
  using TypeInfoPartie = nv::TypeInfoPartie;
  using TypePrecisionProf = nv::TypePrecisionProf;
  using TypePrecisionGroupe = nv::TypePrecisionGroupe;
  using TypeEntiteEleves = nv::TypeEntiteEleves;

  // Every field empty: the empty week set, the mode rModeRepartitionQuelconque.
  TInfoGenerationSeances() = default;
  TInfoGenerationSeances(uint32_t ANoCoursRacine, const TypeDomaine& ADomaine, TypeModeRepartitionCours AMode,
                         TTabInfoPartition ATabPartitionsACreer, TTabInfoPartie ATabPartiesACreer,
                         TTabGenreRessourceEtNumero ATabRessEleves, TTabPrecisionProf APrecisionsProf,
                         TTabPrecisionGroupe APrecisionsGroupe);
  virtual ~TInfoGenerationSeances() = default;

  void Clear() { FVal = {}; }
  void Valider() { FVal.FValide = true; }
  int32_t GetNbPartitionACreer() const { return static_cast<int32_t>(FVal.FTabPartitionsACreer.size()); }
  int32_t GetNbPartiesACreer() const { return static_cast<int32_t>(FVal.FTabPartiesACreer.size()); }
  int32_t GetNbPrecisionsProf() const { return static_cast<int32_t>(FVal.FPrecisionsProf.size()); }
  int32_t GetNbRessEleves() const { return static_cast<int32_t>(FVal.FTabRessEleves.size()); }
  int32_t GetNbGroupesDePrecisions() const { return static_cast<int32_t>(FVal.FPrecisionsGroupe.size()); }

  TypeRawInfoGenerationSeances FVal;
};

// The request built from solved precisions (see the routines' file for the rules).
class TInfoGenerationFromPrecisions : public TInfoGenerationSeances {
 public:
  TInfoGenerationFromPrecisions(TBaseXiZYV& ABase, const TPrecisionsCoursComplexe& APrec,
                                TypeModeRepartitionCours AMode);
};

// The kind of a partition from its name: the naming block's halves, thirds and girls-and-boys partition
// names (ignoring case), GAPAutre for any other.
TypeGenreGenerationAutomatiquePartie GenreDeNomPartition(TBaseXiZYV& ABase, const std::string& ANom);
// The base's proxy of the service; nil when none is registered.
IPtr<IServiceCoursComplexe> GetServiceCoursComplexe(TBaseXiZYV& ABase);
// False when there is nothing to create; raises ERepartitionCoursComplexe when the request cannot be
// carried out; true when valid.
bool ValiderInfoGeneration(TBaseXiZYV& ABase, const TInfoGenerationSeances& AInfo);
// Sends the request; false when the service refuses it or is missing. Marks the lessons' groups as
// extracted and gives each precision group the name of its lesson's group. The service's exceptions
// reach the caller.
bool CreerSeancesDepuisInfo(TBaseXiZYV& ABase, const TInfoGenerationSeances& AInfo, TPrecisionsCoursComplexe& APrec);
// The service's final group of the lesson, marked as extracted; 0 without a service.
uint32_t ChercherGroupeFinalCoursEtMarquer(uint32_t ANoSeance, const std::string& APrefixeRequis,
                                           uint32_t AMatiereCaracteristique);
// Does the lesson need a group of its own for its pupils?
bool SeanceDemandeGroupeFinal(uint32_t ANoSeance, const TypeDomaine& ADomaine);
// The final group of the lesson; 0, without asking the service, when it needs none.
uint32_t ChercherGroupeFinalSeance(uint32_t ANoSeance, const TypeDomaine& ADomaine);

}  // namespace nv
