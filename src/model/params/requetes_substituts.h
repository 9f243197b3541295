// The substitute, cancellation, class-part link and resource-pupil queries of the timetable base.
//
// A normal course can be replaced on some weeks by substitute courses (replacement, cancelled or
// supervision courses linked to it by the course-substitute relations): the initial course of a
// substitute is the normal course its first relation names, its substitution domain the weeks of that
// relation. A substitute without initial course is an orphan.
//
// `TRequetesSubstituts` compares a substitute with its initial course (`TypeDifferencesSubstitut`, then
// the first rule of `DifferencesSubstitut2ComparaisonSubstitut` that applies), lists the substitutes of
// a course, tells whether a course is kept, in supervision or cancelled on weeks (by cause) and which
// teachers of a substitute are replacement teachers. `TRequetesAnnulationsCours` gives the weeks a
// cancellation is expected on and the places a teacher is freed by a class's absence.
// `TRequetesRelationPartiesDeClasse` tells whether two class parts may be linked (not when they share a
// group, nor when a normal course of the second part holds the first, or a sibling does, or the first
// part or its class has another course at its time); `TRequetesRelationRessourceEleve` whether a pupil
// may join a class part (of its own class and linkable with its other parts).
//
// Substitutes and courses named in the arguments are read strictly (EExceptionArticleInexistant),
// except the initial course of a substitute and the rows, courses and parts of a link test.
// No state; the tables are not owned. No operation changes a table or moves a current article.
// Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/associations.h"
#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {

// Bit n of the stored set is the value of ordinal n (dsMemesPlacesExactes is bit 0, value 1).
NV_ENUM(TypeDifferenceSubstitut, uint8_t, dsMemesPlacesExactes, dsPlacesIncluses, dsMemeDuree, dsDomaineInclus,
        dsMemesRessources, dsMemesEleves, dsRemplacementSimple, dsOrphelin, dsAvecProfsInclus, dsMemeMatiere,
        dsPlacesIncluant, dsAvecElevesInclus, dsMemesProfs, dsMemesSalles, dsAvecSallesIncluses, dsElevesEnCommun)
using TypeDifferencesSubstitut = TEnsemble<TypeDifferenceSubstitut, 16>;

NV_ENUM(TypeComparaisonSubstitut, uint8_t, csSubstitutMaintenuIdentique, csSubstitutMaintenu, csSubstitutDeplace,
        csSubstitutMemesRessources, csSubstitutRemplaceIdentique, csSubstitutRemplace, csSubstitutOrphelin,
        csSubstitutRessourceAbsente, csSubstitutModifie)

NV_ENUM(TypeFiltreCoursSubstituts, uint8_t, fcsIgnorerMaintenus, fcsIgnorerPermanence)
using TypeFiltresCoursSubstituts = TEnsemble<TypeFiltreCoursSubstituts, 2>;

// The place argument that stands for any place.
inline constexpr uint32_t PlaceQuelconque = 4294967295u;

class TRequetesSubstituts : public TRequetesXi {
  NV_CLASSE(TRequetesSubstituts, TRequetesXi)
 public:
  TRequetesSubstituts(TXiCours* AXiCours, TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                      TXiRelationCoursRessource* AXiRelationCoursRessource, TXiAnnulationCours* AXiAnnulationCours,
                      TRequetesRessource* ARequetesRessource, TRequetesPlaces* ARequetesPlaces,
                      TParametresAnnee* AParametresAnnee, TRequetesSessionsConseil* ARequetesSessionsConseil,
                      TRequetesConseils* ARequetesConseils);

  // The differences of the substitute on ADomaineRessources with its initial course on the
  // substitution domain; {dsOrphelin} without initial course.
  TypeDifferencesSubstitut ComparerSubstitutEtCoursInitial(uint32_t ANumeroSubstitut,
                                                           const TypeDomaine& ADomaineRessources) const;
  static TypeComparaisonSubstitut DifferencesSubstitut2ComparaisonSubstitut(const TypeDifferencesSubstitut& ADiff);
  bool LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(uint32_t ANumeroSubstitut, const TypeDomaine& ADomaine) const;
  TCardinalDynArray NumerosSubstitutsPourCoursNumeroSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                               const TypeFiltresCoursSubstituts& AFiltre) const;
  // Over the substitutes of the course on the domain that are not kept (at the place unless
  // PlaceQuelconque): strictly every one, else at least one, meets the condition of the operation.
  bool LeCoursNumeroEstEnPermanenceSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAuSensStrict,
                                                uint32_t APlace) const;
  bool LeCoursNumeroEstMaintenuParAumoinsUnProfSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                            bool AAuSensStrict, uint32_t APlace) const;
  bool LeCoursNumeroEstMaintenuSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAuSensStrict,
                                            uint32_t APlace) const;
  bool LeProfEstRemplacantDansSubstitut(uint32_t AProf, uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                        TypeDeterminationRemplacement ADeterminationRemplacement) const;
  // Outside the initial course's weeks or places; false without initial course.
  bool LeSubstitutNumeroEstDeplace(uint32_t ANumeroSubstitut) const;
  // Adds, for each substitute where the teacher replaces between the two dates, the weeks it does.
  void AjouterRemplacementsPourProf(uint32_t AProf, TDateTime ADateDebut, TDateTime ADateFin,
                                    TypeDeterminationRemplacement ADeterminationRemplacement,
                                    bool ACompterUniquementSurAbsences,
                                    TAssociationCardinalDomaine& AAssoSubstitutDomaine) const;
  TypeDomaine DomaineAnnulationCoursNumeroPourDomaine(uint32_t ANumeroCours, const TypeCausesAnnulationCours& AFiltre,
                                                      const TypeDomaine& ADomaineFiltre) const;
  TypeDomaine DomaineAnnulationCoursNumero(uint32_t ANumeroCours, const TypeCausesAnnulationCours& AFiltre) const;
  bool CoursEstAnnuleSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                const TypeCausesAnnulationCours& AFiltre) const;
  bool CoursEstAnnuleSurToutLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                      const TypeCausesAnnulationCours& AFiltre) const;
  TCardinalDynArray ProfsAyantDisparuDansSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine) const;

 private:
  template <class FCondition>
  bool SubstitutsRemplissent(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAuSensStrict, uint32_t APlace,
                             FCondition ACondition) const;
  // The initial course when it exists; 0 otherwise.
  uint32_t CoursInitial(uint32_t ANumeroSubstitut) const;

  TXiCours* FXiCours;
  TXiRelationCoursSubstitut* FXiRelationCoursSubstitut;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiAnnulationCours* FXiAnnulationCours;
  TRequetesRessource* FRequetesRessource;
  TRequetesPlaces* FRequetesPlaces;
  TParametresAnnee* FParametresAnnee;
  TRequetesSessionsConseil* FRequetesSessionsConseil;
  TRequetesConseils* FRequetesConseils;
};

class TRequetesAnnulationsCours : public TRequetesXi {
  NV_CLASSE(TRequetesAnnulationsCours, TRequetesXi)
 public:
  TRequetesAnnulationsCours(TXiAnnulationCours* AXiAnnulationCours, TXiCours* AXiCours,
                            TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                            TXiRelationCoursRessource* AXiRelationCoursRessource,
                            TXiAbsenceRessource* AXiAbsenceRessource, TRequetesRessource* ARequetesRessource,
                            TRequetesPlaces* ARequetesPlaces, TRequetesAbsenceRessource* ARequetesAbsenceRessource);

  TypeDomaine DomaineAttenduPourAnnulation(uint32_t ANumeroAnnulationCours) const;
  // The timetable places of the course that the teacher is freed on in the week by a class's or part's
  // absence: not those of the teacher's own absences, nor those of a substitute the teacher gives.
  EnsembleCardinal EnsemblePlacesZyVAvecProfNumeroLibreDuCoursAnnuleParAbsenceDeClasse(uint32_t ASemaine,
                                                                                       uint32_t ANumeroProfesseur,
                                                                                       uint32_t ANumeroCours) const;
  EnsembleCardinal EnsemblePlacesLibereesParAbsenceDeClassePourLeProfesseur(uint32_t ASemaine,
                                                                            uint32_t ANumeroProfesseur) const;

 private:
  TXiAnnulationCours* FXiAnnulationCours;
  TXiCours* FXiCours;
  TXiRelationCoursSubstitut* FXiRelationCoursSubstitut;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiAbsenceRessource* FXiAbsenceRessource;
  TRequetesRessource* FRequetesRessource;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesAbsenceRessource* FRequetesAbsenceRessource;
};

class TRequetesRelationPartiesDeClasse : public TRequetesXi {
  NV_CLASSE(TRequetesRelationPartiesDeClasse, TRequetesXi)
 public:
  TRequetesRelationPartiesDeClasse(TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                                   TXiRelationCoursRessource* AXiRelationCoursRessource, TXiCours* AXiCours,
                                   TXiPartieDeClasse* AXiPartieDeClasse, TRequetesRessource* ARequetesRessource);

  bool LeLienEntreLesPartiesNEstPasPossible(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) const;
  TCardinalDynArray NumerosCoursInterdisantLiensEntresParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) const;

 private:
  // The relation of part 2 forbids the link with part 1.
  bool LaRelationInterditLeLien(uint32_t ANumeroRelation, uint32_t ANumeroPartie1) const;
  TCardinalDynArray RelationsDePartie(uint32_t ANumeroPartie) const;

  TXiRelationGroupeComposante* FXiRelationGroupeComposante;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiCours* FXiCours;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TRequetesRessource* FRequetesRessource;
};

class TRequetesRelationRessourceEleve : public TRequetesXi {
  NV_CLASSE(TRequetesRelationRessourceEleve, TRequetesXi)
 public:
  TRequetesRelationRessourceEleve(TXiPartieDeClasse* AXiPartieDeClasse,
                                  TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                  TRequetesRelationPartiesDeClasse* ARequetesRelationPartiesDeClasse);

  bool LElevePeutEtreAjouteDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie) const;

 private:
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
  TRequetesRelationPartiesDeClasse* FRequetesRelationPartiesDeClasse;
};

}  // namespace nv
