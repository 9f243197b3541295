// Storage of the courses ("COURS"): the current 93-byte block, the 92-byte layout of the 15 format
// (without the yellow lock) and the three 104-byte aligned layouts of the older formats, which differ
// only by their bytes 99 and 100 (the one-block print and the teachers' sessions print). Every layout is
// one block without strings.
//
// Older layouts: the week sets are bare 7-byte sets (the domain's eighth byte is 0), the placement state
// is of the older enumeration (the two placed states become `Pose`; an unknown value leaves the initial
// state), the subject is mandatory only for a normal lesson, the export status to the national service
// keeps the initial value ("may be exported"); the 1303 layout has neither print setting, which keep
// their initial values (no one-block print, no teachers' sessions print).
//
// After a course is loaded, whatever the layout: a course that is not a child is its own father; a
// child takes the father its course relation names (none is known yet while the courses load: the
// course relations, read after them, set it); the course identifier counter is raised to the course's
// identifier. After a creation or modification command on a course, the counter is raised again and a
// course without father gets the one its relation gives (itself when none). A deletion does nothing
// beyond the common step.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/modification_champs.h"
#include "model/timetable/table_zyv_cours.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

// The work after a course is loaded (AArticle: its record as loaded; APere, when given, the
// modification of the courses' field NumeroCoursPere alone, which writes the father) and after a
// command on it.
void CompleterCoursApresChargement(TBaseXiZYV* ABase, uint32_t ANumero, const TypeCours& AArticle,
                                   const TModificationChamps* APere = nullptr);
// The modification of the field NumeroCoursPere alone of the base's courses, kept in AModification for
// a load (made again when the courses' table is another); nil without courses.
const TModificationChamps* ModificationPereCours(TBaseXiZYV* ABase, std::optional<TModificationChamps>& AModification);
void CompleterCoursApresCommande(TBaseXiZYV* ABase, uint32_t ANumero);

// A stored table of the same base whose records name courses by Ident and are read before the courses:
// told once the courses of the file are loaded.
class TAttenteChargementCours {
 public:
  virtual ~TAttenteChargementCours() = default;
  virtual void ApresChargementCours() = 0;
};
// Tells every such table of the base, in registration order.
void SignalerChargementCours(TNetBase* ANetBase);

// Every layout: the after-load work, and the tables waiting for the courses told once all are loaded.
template <class B>
class TApresChargementCours : public B {
 public:
  using B::B;
  // Read in series: the after-load work changes the course itself (through indexes that are not
  // unique) and keeps the highest identifier.
  using TSerieAdmise = TApresChargementCours;
  IPtr<IErreur> FaireApresChargementArticle(const uint8_t* ANet, uint32_t ANumero, const void* AArticle) override {
    IPtr<IErreur> erreur = B::FaireApresChargementArticle(ANet, ANumero, AArticle);
    if (AArticle)
      CompleterCoursApresChargement(this->BaseXiZYV(), ANumero, *static_cast<const TypeCours*>(AArticle),
                                    ModificationPere());
    return erreur;
  }
  void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) override {
    FPere.reset();
    B::FaireApresLectureDonnee(AErreur);
    SignalerChargementCours(this->NetBase());
  }

 private:
  // The father of each loaded course is written by a modification of that field alone, made once for
  // the courses' table of the load (the hooks that follow other fields are left out).
  const TModificationChamps* ModificationPere() { return ModificationPereCours(this->BaseXiZYV(), FPere); }
  std::optional<TModificationChamps> FPere;
};

// The current layout: the after-load work, and the work after a creation or modification command.
template <class B>
class TApresCommandeCours : public TApresChargementCours<B> {
 public:
  using TApresChargementCours<B>::TApresChargementCours;
  // Read in series: as its base; the work after a command is not a load's.
  using TSerieAdmise = TApresCommandeCours;
  void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override {
    if (ACommande != TypeNetCommande::S) CompleterCoursApresCommande(this->BaseXiZYV(), ANumero);
    TApresChargementCours<B>::FaireApresNetModificationArticle(ACommande, ANumero);
  }
};

// The placement state of the older enumeration (failed, imposed, always placed, placed, to place): both
// placed states are `Pose`; another value leaves AEtatCours as it is. Courses and meetings share it.
void AffecterEtatCoursAvant1500(uint8_t AEtat, TypeEtatCours& AEtatCours);

struct TReglesNetCours {
  // The older layouts: the subject is mandatory for a normal lesson only.
  static bool MatiereObligatoireSiNormal(const TypeCours& AArticle, TypeNetCommande ACommande);
  // The older enumeration of the placement state (failed, imposed, always placed, placed, to place).
  static void EtatAvant1500(stockage::TContexteCodec& AContexte, const uint8_t& AEtat, TypeCours& AArticle);
  // The 1304 layout: the one-block print as a truth value (grouping alone, or nothing).
  static void MonoBlocBooleen(stockage::TContexteCodec& AContexte, const bool& AMonoBloc, TypeCours& AArticle);
};

// clang-format off
// The fields common to the current and the 92-byte layouts (bytes 0 to 91).
#define NV_STOCKAGE_COURS_92(E, L)                                                                      \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Enum, StatutCours, StatutCours, Copie)                                                 \
  E(Champ, L, 5, Brut(1), ChoixSemaine, ChoixSemaine, Copie)                                            \
  E(Champ, L, 6, Brut(8), DomaineCours, DomaineCours, Copie)                                            \
  E(Champ, L, 14, Brut(8), DomainePotentiel, DomainePotentiel, Copie)                                   \
  E(Champ, L, 22, Cardinal, Place, Place, Copie)                                                        \
  E(Champ, L, 26, Cardinal, Duree, Duree, Copie)                                                        \
  E(Champ, L, 30, Cardinal, IdentLibelle, NumeroLibelle, Ident(LibelleCours, Non, Non, 0))              \
  E(Champ, L, 34, Enum, Etat, Etat, Copie)                                                              \
  E(Champ, L, 35, Enum, Periode, Periode, Copie)                                                        \
  E(Champ, L, 36, Enum, RaisonEchec, RaisonEchec, Copie)                                                \
  E(Champ, L, 37, Enum, ModeRepartition, ModeRepartition, Copie)                                        \
  E(Champ, L, 38, Enum, ModeRepartitionReel, ModeRepartitionReel, Copie)                                \
  E(Champ, L, 39, Enum, Parente, Parente, Copie)                                                        \
  E(Champ, L, 40, Cardinal, IdentifiantCours, IdentifiantCours, Copie)                                  \
  E(Champ, L, 44, Enum, ModaliteDElection, ModaliteDElection, Copie)                                    \
  E(Champ, L, 45, Booleen, AvecInterClasse, AvecInterClasse, Copie)                                     \
  E(Champ, L, 46, Brut(2), InfosCours, InfosCours, Copie)                                               \
  E(Champ, L, 48, Double, DerniereModif, DerniereModif, Copie)                                          \
  E(Champ, L, 56, Booleen, Fractionnable, Fractionnable, Copie)                                         \
  E(Champ, L, 57, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))                   \
  E(Champ, L, 61, Cardinal, IdentSite, NumeroSite, Ident(Site, Non, Non, 0))                            \
  E(Champ, L, 65, Cardinal, IdentPonderation, NumeroPonderation, Ident(Ponderation, Oui, Non, 0))       \
  E(Champ, L, 69, Cardinal, IdentAlternance, NumeroAlternance, Ident(Alternance, Oui, Non, 0))          \
  E(Champ, L, 73, Cardinal, IdentModalite, NumeroModalite, Ident(Modalite, Oui, Non, 0))                \
  E(Champ, L, 77, Cardinal, IdentCalendrier, NumeroCalendrier, Ident(Calendrier, Non, Non, 0))          \
  E(Champ, L, 81, Booleen, CoursFilsVolatiles, CoursFilsVolatiles, Copie)                               \
  E(Champ, L, 82, Cardinal, IdentPresident, NumeroPresident, Ident(PresidentConseil, Non, Non, 0))      \
  E(Champ, L, 86, Enum, StatusExportationTamBrix, StatusExportationTamBrix, Copie)                      \
  E(Champ, L, 87, Enum, StatutExportationSTSWEB, StatutExportationSTSWEB, Copie)                        \
  E(Champ, L, 88, Booleen, CoEnseignement, CoEnseignement, Copie)                                       \
  E(Champ, L, 89, Booleen, PersonnaliseForce, PersonnaliseForce, Copie)                                 \
  E(Champ, L, 90, Brut(1), ImpressionMonoBloc, ImpressionMonoBloc, Copie)                               \
  E(Champ, L, 91, Enum, ImpressionSeancesProfs, ImpressionSeancesProfs, Copie)

// The fields common to the three 104-byte layouts (all but bytes 99 and 100).
#define NV_STOCKAGE_COURS_104(E, L)                                                                     \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Enum, StatutCours, StatutCours, Copie)                                                 \
  E(Champ, L, 5, Brut(1), ChoixSemaine, ChoixSemaine, Copie)                                            \
  E(Champ, L, 6, Brut(7), DomaineCours, DomaineCours, Semaines)                                         \
  E(Champ, L, 13, Brut(7), DomainePotentiel, DomainePotentiel, Semaines)                                \
  E(Champ, L, 20, Cardinal, Place, Place, Copie)                                                        \
  E(Champ, L, 24, Cardinal, Duree, Duree, Copie)                                                        \
  E(Champ, L, 28, Cardinal, IdentLibelle, NumeroLibelle, Ident(LibelleCours, Non, Non, 0))              \
  E(Ignore, L, 32, Booleen, EnGroupe)                                                                   \
  E(Ignore, L, 33, Booleen, EstAlterne)                                                                 \
  E(Crochet, L, 34, Octet, Etat, EtatAvant1500)                                                         \
  E(Champ, L, 35, Enum, Periode, Periode, Copie)                                                        \
  E(Champ, L, 36, Enum, RaisonEchec, RaisonEchec, Copie)                                                \
  E(Champ, L, 37, Enum, ModeRepartition, ModeRepartition, Copie)                                        \
  E(Champ, L, 38, Enum, ModeRepartitionReel, ModeRepartitionReel, Copie)                                \
  E(Champ, L, 39, Enum, Parente, Parente, Copie)                                                        \
  E(Champ, L, 40, Cardinal, IdentifiantCours, IdentifiantCours, Copie)                                  \
  E(Champ, L, 44, Enum, ModaliteDElection, ModaliteDElection, Copie)                                    \
  E(Champ, L, 45, Booleen, AvecInterClasse, AvecInterClasse, Copie)                                     \
  E(Champ, L, 46, Brut(2), InfosCours, InfosCours, Copie)                                               \
  E(Champ, L, 48, Double, DerniereModif, DerniereModif, Copie)                                          \
  E(Champ, L, 56, Booleen, Fractionnable, Fractionnable, Copie)                                         \
  E(Bourrage, L, 57, 3)                                                                                 \
  E(Champ, L, 60, Cardinal, IdentMatiere, NumeroMatiere,                                                \
    Ident(Matiere, Si(MatiereObligatoireSiNormal), Non, 0))                                             \
  E(Ignore, L, 64, Cardinal, IdentDiscipline)                                                           \
  E(Champ, L, 68, Cardinal, IdentSite, NumeroSite, Ident(Site, Non, Non, 0))                            \
  E(Champ, L, 72, Cardinal, IdentPonderation, NumeroPonderation, Ident(Ponderation, Oui, Non, 0))       \
  E(Champ, L, 76, Cardinal, IdentAlternance, NumeroAlternance, Ident(Alternance, Oui, Non, 0))          \
  E(Champ, L, 80, Cardinal, IdentModalite, NumeroModalite, Ident(Modalite, Oui, Non, 0))                \
  E(Champ, L, 84, Cardinal, IdentCalendrier, NumeroCalendrier, Ident(Calendrier, Non, Non, 0))          \
  E(Champ, L, 88, Booleen, CoursFilsVolatiles, CoursFilsVolatiles, Copie)                               \
  E(Bourrage, L, 89, 3)                                                                                 \
  E(Champ, L, 92, Cardinal, IdentPresident, NumeroPresident, Ident(PresidentConseil, Non, Non, 0))      \
  E(Champ, L, 96, Enum, StatusExportationTamBrix, StatusExportationTamBrix, Copie)                      \
  E(Champ, L, 97, Booleen, CoEnseignement, CoEnseignement, Copie)                                       \
  E(Champ, L, 98, Booleen, PersonnaliseForce, PersonnaliseForce, Copie)                                 \
  E(Bourrage, L, 101, 3)

#define NV_STOCKAGE_Cours(E)                                                                            \
  E(Nom, "COURS")                                                                                       \
  E(Regles, TReglesNetCours)                                                                            \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1303, TousProduits, 13, 0, 3, 0)                                                     \
  E(Choix, ZYVAvant1304, TousProduits, 13, 0, 4, 0)                                                     \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                     \
                                                                                                        \
  E(Courante, TNetCours, "TypeNetCours", Bloc, 93, TApresCommandeCours)                                 \
  NV_STOCKAGE_COURS_92(E, Courante)                                                                     \
  E(Champ, Courante, 92, Booleen, VerrouJaune, VerrouJaune, Copie)                                      \
                                                                                                        \
  E(Ancienne, ZYVAvant1600, TNetCoursZYVAvant1600, "TypeNetCoursZYVAvant1600", Bloc, 92,                \
    TApresChargementCours)                                                                              \
  NV_STOCKAGE_COURS_92(E, ZYVAvant1600)                                                                 \
                                                                                                        \
  E(Ancienne, ZYVAvant1500, TNetCoursZYVAvant1500, "TypeNetCoursZYVAvant1500", Bloc, 104,               \
    TApresChargementCours)                                                                              \
  NV_STOCKAGE_COURS_104(E, ZYVAvant1500)                                                                \
  E(Champ, ZYVAvant1500, 99, Brut(1), ImpressionMonoBloc, ImpressionMonoBloc, Copie)                    \
  E(Champ, ZYVAvant1500, 100, Enum, ImpressionSeancesProfs, ImpressionSeancesProfs, Copie)              \
                                                                                                        \
  E(Ancienne, ZYVAvant1304, TNetCoursZYVAvant1304, "TypeNetCoursZYVAvant1304", Bloc, 104,               \
    TApresChargementCours)                                                                              \
  NV_STOCKAGE_COURS_104(E, ZYVAvant1304)                                                                \
  E(Crochet, ZYVAvant1304, 99, Booleen, ImpressionMonoBloc, MonoBlocBooleen)                            \
  E(Champ, ZYVAvant1304, 100, Enum, ImpressionSeancesProfs, ImpressionSeancesProfs, Copie)              \
                                                                                                        \
  E(Ancienne, ZYVAvant1303, TNetCoursZYVAvant1303, "TypeNetCoursZYVAvant1303", Bloc, 104,               \
    TApresChargementCours)                                                                              \
  NV_STOCKAGE_COURS_104(E, ZYVAvant1303)                                                                \
  E(Ignore, ZYVAvant1303, 99, Octet, ImpressionMonoBloc)                                               \
  E(Ignore, ZYVAvant1303, 100, Octet, ImpressionSeancesProfs)
// clang-format on

NV_STOCKAGE(Cours)

}  // namespace nv
