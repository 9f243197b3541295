// The selection form's lists that are not plain resource lists, below the windows: the lines of a subject
// with its conformity to the MEF of the course's classes, the weightings and modalities with their
// conformity to the national service rules, the opening and closing of a class's partitions and of a
// partition's parts, and the caller's MEF-list handler.
//
// Tree lines: a class line, its partition lines and their part lines share the class's
// `ValeurTriRessource`; a partition line (`EstPartition`) carries its partition's rank in
// `ValeurTriPartition`, and a part line (a line of `PartieDivision` that is no partition) that rank too
// with its own in `ValeurTriPartie`, so that index 3 keeps each tree together.
//
// Conformity of a subject: the national (or product) data are asked through `IDonneesConformiteMEF`; the
// product's data are read here (`TDonneesConformiteMEFProduit`), the national ones by the layer of the
// national look-ups, above this library.
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/domain/table_selection.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TBaseXiZYV;

// --- subjects ---

// What the conformity of a subject asks of the MEF data, national or the product's.
struct IDonneesConformiteMEF {
  virtual ~IDonneesConformiteMEF() = default;
  // The subject's subject for the class's establishment in the data (the national subject, or the subject
  // itself for the product's data); 0 when none.
  virtual uint32_t MatiereDeClasse(uint32_t AMatiere, uint32_t AClasse) = 0;
  // The MEF of the class; none: the class has no MEF.
  virtual std::vector<uint32_t> MEFsDeClasse(uint32_t AClasse) = 0;
  // A relation (active, for the product's) of that subject, MEF and election mode exists.
  virtual bool RelationExiste(uint32_t AMatiereDonnees, uint32_t AMEF, TypeModaliteDElection AModalite) = 0;
  // The election modes of the subject's relations (of its linked national subjects), in any order.
  virtual std::vector<TypeModaliteDElection> ModalitesDeMatiere(uint32_t AMatiere) = 0;
};

// The product's MEF data of a base: a class's MEF from the class-MEF relations, the subject itself for
// every class, the subject-MEF relations that are not deactivated.
class TDonneesConformiteMEFProduit : public IDonneesConformiteMEF {
 public:
  explicit TDonneesConformiteMEFProduit(TBaseXiZYV& ABase) : FBase(ABase) {}
  uint32_t MatiereDeClasse(uint32_t AMatiere, uint32_t AClasse) override;
  std::vector<uint32_t> MEFsDeClasse(uint32_t AClasse) override;
  bool RelationExiste(uint32_t AMatiereDonnees, uint32_t AMEF, TypeModaliteDElection AModalite) override;
  std::vector<TypeModaliteDElection> ModalitesDeMatiere(uint32_t AMatiere) override;

 private:
  TBaseXiZYV& FBase;
};

// A class's conformity to the MEF of the course's subjects (its lines in a course sheet's lists of classes
// and parts): undefined when the class has no MEF, conforming when one of its MEF has a relation, of any
// election mode, with the subject of one of AMatieres for the class, else not conforming.
TypeConformiteMEF ConformiteClasseMatieres(IDonneesConformiteMEF& ADonnees, uint32_t AClasse,
                                           std::span<const uint32_t> AMatieres);

struct TypeLigneMatiere {
  TypeConformiteMEF Conformite = TypeConformiteMEF::cfIndefinie;
  TypeModaliteDElection Modalite = TypeModaliteDElection::SansModalite;
  bool operator==(const TypeLigneMatiere&) const = default;
};

// The lines of a subject with the MEF conformity (no two alike, in the order found):
//   - with classes, for each election mode m from 0 to 5: every class matching (its subject has a relation
//     with one of its MEF for m) gives (cfConforme, m); some but not all give a plain line (cfIndefinie, 0)
//     when non-conforming subjects are shown or some class has no MEF; no mode matching any class gives,
//     when non-conforming subjects are shown, (cfNonConforme, 0), or (cfIndefinie, 0) when some class has
//     no MEF;
//   - without classes, one (cfConforme, m) per mode of the subject's relations in increasing order, none
//     giving (cfNonConforme, 0) when non-conforming subjects are shown.
std::vector<TypeLigneMatiere> LignesMatiereConformite(IDonneesConformiteMEF& ADonnees, uint32_t AMatiere,
                                                      std::span<const uint32_t> AClasses, bool AAvecNonConformes);
// Without the conformity: one line per distinct mode found in the subject's relations, in increasing
// order; one plain line when none is found.
std::vector<TypeLigneMatiere> LignesMatiereParModalites(std::span<const TypeModaliteDElection> AModalites);

// --- weightings and modalities ---

// A weighting conforms when, with the national conformity, it comes from the national service file or
// is the neutral weighting; or when its rate equals the rate of a weighting from the national file.
bool PonderationConforme(TBaseXiZYV& ABase, uint32_t APonderation, bool AAvecConformiteSTSWEB);
// A modality conforms when, with the co-teaching conformity, its national modality allows co-teaching.
bool ModaliteConforme(TBaseXiZYV& ABase, uint32_t AModalite, bool AAvecConformiteCoEnseignement);
// The lines of kind 14 (a line for no weighting first when the choice of no item is allowed) and of kind
// 15, each in the table's order of values or codes: `EstCoche` conforming, `EstExtrait` conforming or
// the non-conforming shown; the national conformity from the main establishment's origin (built from
// the national service file).
void RemplirPonderations(TContexteSelection& AContexte, TBaseXiZYV& ABase);
void RemplirModalites(TContexteSelection& AContexte, TBaseXiZYV& ABase);
// "Conformes à STSWEB" / "Conformes au coenseignement": the kind's option flips, every line's `EstExtrait`
// is derived again (the line for no item stays shown).
void BasculerNonConformes(TContexteSelection& AContexte, TypeGenreSelection AGenre);

// --- class trees ---

// The classes of the planning (kinds 4 and 16 while the planning display is open): the planning's
// resource rows make the mother of a class row a taken class and the daughter of a class-part row a taken
// part; every class but the reserved empty one (extracted only, with `UniquementExtraits` of kind 4) gets
// its hidden partitions that keep a part not taken, each with its hidden parts not taken (`Niveau` 1 and
// 2), then its class line (free and available when not taken, `AvecPartition` when a partition was
// listed); a taken class with no such partition is left out. Lines stored without category.
void RemplirClassesPlanning(TContexteSelection& AContexte, TBaseXiZYV& ABase);

// The partitions and parts of the current class outside a course sheet (kind 5), only while the pupils' list
// is current (list kind 4): a line per partition (`EstPartition`, shown, available, not free, its rank)
// and a line per part (shown, available, not free, its partition's rank and its own), stored without
// category; then the lines of the resources the current pupil belongs to are ticked (`EstCoche`).
inline constexpr int32_t GenreListeEleves = 4;
void RemplirPartiesDeClasseCourante(TContexteSelection& AContexte, TBaseXiZYV& ABase);

// After a selection change on line ALigne: a class line flips the shown flag of each of its partition
// lines, hiding the parts of a partition it hides; a partition line flips each of its part lines. Nothing
// for another line.
void OuvrirFermerSousLignes(TXiSelection& ATable, uint32_t ALigne);

// --- the caller's MEF list ---

struct TypeObjetMEFSelection {
  uint8_t Etat = 0;
  uint8_t Genre = 0;
};
// Row 1 sets every state to 1; row r from 2 cycles the state of object r - 2: 0 to 1, 1 to 2 for an
// object of kind 2 (else to 0), 2 to 0. Nothing for a row past the objects.
void GererSelectionMEF(std::span<TypeObjetMEFSelection> AObjets, uint32_t ARang);

}  // namespace nv
