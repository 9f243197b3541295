/*
 * Two services store forecast structures and the discipline links that hang from them. Plain edits
 * go through the inherited standard helpers, which receive a lambda writing the changed fields
 * into a record. The two count setters share ModifierNombre, which writes the count and can then
 * reconcile the links inside the same transaction. That reconciliation creates and deletes links
 * through the link service, not directly in the table. CreerDeRelationMatiereMEF works out its
 * values from a subject-MEF relation and ends in the ordinary Creer.
 */
#include "services/timetable/services_structures_prv.h"

#include <exception>

#include "engine/domain/previsionnel.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceStructurePRV)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationDisciplineStructurePRV)

namespace {

using GD = TypeGenreDureePrev;
using GS = TypeGenreStructure;

}  // namespace

// --- forecast structures ----------------------------------------------------------------------------------

const TCascadeZYV TServiceStructurePRV::Cascades[2] = {
    {"its discipline links deleted through IServiceRelationDisciplineStructurePRV",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationDisciplineStructurePRV->NumerosArticlesDeStructureNumero(n); },
     SupprimerParService<IServiceRelationDisciplineStructurePRV>},
    {"its links to subject-MEF relations deleted through IServiceRelationStructureMatiereMEF",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationStructureMatiereMEF->NumerosArticlesDeStructureNumero(n); },
     SupprimerParService<IServiceRelationStructureMatiereMEF>}};

void TServiceStructurePRV::CreerSurModele(TypeStructurePRV& AStructurePRV, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AStructurePRV);
}

void TServiceStructurePRV::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere,
                                 uint32_t ANumeroDiscipline, uint32_t ANumeroPonderation, double ADureeMEF,
                                 TypeGenreDureePrev AGenreDuree, TypeModaliteDElection AModalite,
                                 uint32_t& ANumeroCree) {
  // The lambda names eight fields and leaves the others as CreerStandard supplies them.
  // NombreClasses and NombreGroupes are among those others: the counts are given afterwards
  // through ModifierNombreClasses and ModifierNombreGroupes, or at creation through
  // CreerSurModele.
  ANumeroCree = CreerStandard([&](TypeStructurePRV& s) {
    s.NumeroNiveau = ANumeroNiveau;
    s.NumeroMatiere = ANumeroMatiere;
    s.NumeroSousMatiere = ANumeroSousMatiere;
    s.NumeroDiscipline = ANumeroDiscipline;
    s.NumeroPonderation = ANumeroPonderation;
    s.DureeMEF = TypeDuree{ADureeMEF};
    s.GenreDuree = AGenreDuree;
    s.Modalite = AModalite;
  });
}

// What is deleted along with the structure is declared in Cascades, not here. A new kind of record
// depending on a structure needs an entry there, with the array's size changed in the header too.
void TServiceStructurePRV::Supprimer(uint32_t ANumeroStructurePRV) { SupprimerStandard(ANumeroStructurePRV); }

void TServiceStructurePRV::ModifierNiveau(uint32_t ANumeroStructurePRV, uint32_t ANumeroNiveau) {
  // The check comes before the write, so a level it rejects leaves the structure as it was.
  TXi::VerifierReference(FBaseXiZYV->FNiveau, ANumeroNiveau, true);
  ModifierStandard(ANumeroStructurePRV, [&](TypeStructurePRV& s) { s.NumeroNiveau = ANumeroNiveau; });
}

void TServiceStructurePRV::ModifierMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroMatiere) {
  ModifierStandard(ANumeroStructurePRV, [&](TypeStructurePRV& s) { s.NumeroMatiere = ANumeroMatiere; });
}

void TServiceStructurePRV::ModifierSousMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroSousMatiere) {
  // The special value must be recognised before the reference check, because it is no subject's
  // number and would be looked up in FMatiere like any other.
  const bool propre = ANumeroSousMatiere == SousMatiereCorrigeeStructurePRV();
  if (!propre) TXi::VerifierReference(FBaseXiZYV->FMatiere, ANumeroSousMatiere, false);
  // The special value itself is not stored: it is replaced by the subject the record holds at this
  // moment. With subject 12, the structure gets sub-subject 12. A later ModifierMatiere to 15
  // writes just NumeroMatiere in its lambda, so a caller wanting the sub-subject to follow must
  // set it again.
  ModifierStandard(ANumeroStructurePRV,
                   [&](TypeStructurePRV& s) { s.NumeroSousMatiere = propre ? s.NumeroMatiere : ANumeroSousMatiere; });
}

void TServiceStructurePRV::ModifierDiscipline(uint32_t ANumeroStructurePRV, uint32_t ANumeroDiscipline) {
  ModifierStandard(ANumeroStructurePRV, [&](TypeStructurePRV& s) { s.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceStructurePRV::ModifierPonderation(uint32_t ANumeroStructurePRV, uint32_t ANumeroPonderation) {
  TXi::VerifierReference(FBaseXiZYV->FPonderation, ANumeroPonderation, false);
  ModifierStandard(ANumeroStructurePRV, [&](TypeStructurePRV& s) { s.NumeroPonderation = ANumeroPonderation; });
}

void TServiceStructurePRV::ModifierDureeMEF(uint32_t ANumeroStructurePRV, double ADureeMEF) {
  ModifierStandard(ANumeroStructurePRV, [&](TypeStructurePRV& s) { s.DureeMEF = TypeDuree{ADureeMEF}; });
}

void TServiceStructurePRV::ModifierNombre(uint32_t ANumeroStructurePRV, TypeGenreStructure AGenre, uint32_t ANombre,
                                          bool AActualiser) {
  // The whole record is read and one count replaced, so writing it back keeps the other count and
  // the remaining fields.
  TypeStructurePRV structure = Table()->Get(ANumeroStructurePRV);
  (AGenre == GS::GS_Classe ? structure.NombreClasses : structure.NombreGroupes) = ANombre;
  // The order matters: ActualiserRelationsDiscipline reads the counts back from the table, so the
  // new count must be written first. Without AActualiser the links stay as they are, even if their
  // number no longer matches the count.
  EnTransaction(*this, [&] {
    Table()->ModifierCS(ANumeroStructurePRV, structure);
    if (AActualiser) ActualiserRelationsDiscipline(ANumeroStructurePRV);
  });
}

void TServiceStructurePRV::ModifierNombreClasses(uint32_t ANumeroStructurePRV, uint32_t ANombreClasses,
                                                 bool AActualiserRelationsDiscipline) {
  ModifierNombre(ANumeroStructurePRV, GS::GS_Classe, ANombreClasses, AActualiserRelationsDiscipline);
}

void TServiceStructurePRV::ModifierNombreGroupes(uint32_t ANumeroStructurePRV, uint32_t ANombreGroupes,
                                                 bool AActualiserRelationsDiscipline) {
  // With the flag set, the links of the classes are reconciled as well as those of the groups,
  // since the update goes through both genres whichever count changed.
  ModifierNombre(ANumeroStructurePRV, GS::GS_Groupe, ANombreGroupes, AActualiserRelationsDiscipline);
}

void TServiceStructurePRV::ActualiserRelationsDiscipline(uint32_t ANumeroStructurePRV) {
  TBaseXiZYV& b = *FBaseXiZYV;
  IPtr<IServiceRelationDisciplineStructurePRV> liens =
      ServiceDeListe<IServiceRelationDisciplineStructurePRV>(ListeProxies());
  for (GS genre : {GS::GS_Classe, GS::GS_Groupe}) {
    TypeStructurePRV structure;
    // The structure is read again for each genre, because the link service has run in between. If
    // it is no longer there, the update stops without an error.
    if (!Table()->TryGet(ANumeroStructurePRV, structure)) return;
    TCardinalDynArray existants;
    TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
        b, ANumeroStructurePRV, genre, existants);
    // For 3 wanted and 5 existing links, the loop below deletes positions 3 and 4 of the array,
    // the fourth and fifth links. Which links go therefore depends on the order in which the array
    // was filled.
    const size_t voulus = genre == GS::GS_Classe ? structure.NombreClasses : structure.NombreGroupes;
    // A link that cannot be deleted or created is left as it is: nothing of this reaches the caller.
    for (size_t k = voulus; k < existants.size(); ++k) {
      // Each link has its own try block, so a failure on one does not prevent the following ones
      // from being handled.
      try {
        liens->Supprimer(existants[k]);
      } catch (const std::exception&) {
      }
    }
    // Enough links already exist, so there is nothing to create and the relations need not be
    // read.
    if (existants.size() >= voulus) continue;
    // The discipline of the structure's first subject-MEF relation; nothing without one.
    const TCardinalDynArray relations =
        b.FRelationStructureMatiereMEF->NumerosRelationsMatiereMEFDeStructureNumero(ANumeroStructurePRV);
    TypeRelationMatiereMEF relation;
    // Leaving this genre with continue, not return, still lets the other genre delete its surplus
    // links.
    if (relations.empty() || !b.FRelationMatiereMEF->TryGet(relations.front(), relation)) continue;
    // Ranks start at 1, unlike the array positions above. With 2 existing links and 4 wanted,
    // ranks 3 and 4 are created. Numbering continues from how many links were found, not from the
    // highest rank stored.
    for (size_t k = existants.size() + 1; k <= voulus; ++k) {
      try {
        uint32_t cree = 0;
        liens->Creer(ANumeroStructurePRV, static_cast<uint32_t>(k), relation.NumeroDiscipline, genre, cree);
      } catch (const std::exception&) {
      }
    }
  }
}

void TServiceStructurePRV::ModifierModalite(uint32_t ANumeroStructurePRV, TypeModaliteDElection AModalite) {
  ModifierStandard(ANumeroStructurePRV, [&](TypeStructurePRV& s) { s.Modalite = AModalite; });
}

void TServiceStructurePRV::CreerDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                                     uint32_t& ANumeroCree) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Cleared first, so that the early return below reports 0 and not a value left by the caller.
  ANumeroCree = 0;
  TXi::VerifierReference(b.FRelationMatiereMEF, ANumeroRelationMatiereMEF, false);
  const TypeRelationMatiereMEF relation = b.FRelationMatiereMEF->Get(ANumeroRelationMatiereMEF);
  TypeMEF mef;
  // A missing MEF or one without a level is not an error: nothing is created, and the caller must
  // test the number for 0.
  if (!b.FMEF->TryGet(relation.NumeroMEF, mef) || mef.NumeroNiveau == 0) return;
  uint32_t matiere = 0, sousMatiere = 0;
  b.FRelationMatiereMEF->MatieresDeRelationMatiereMEF(ANumeroRelationMatiereMEF, matiere, sousMatiere);
  // These two defaults hold when no branch below applies, so a structure is still created, with no
  // duration.
  TypeDuree duree{};
  GD genre = GD::gdpClasse;
  // The kind is kept only with a positive duration. Asking for gdpDedoublee when the relation
  // holds 1.5 gives 1.5 and gdpDedoublee; when it holds 0, the result is 0 and gdpClasse, not a
  // zero gdpDedoublee.
  if (AGenreDuree == GD::gdpDedoublee && relation.DureeDedoubleeEtablissement > 0.0) {
    duree = relation.DureeDedoubleeEtablissement;
    genre = GD::gdpDedoublee;
  } else if (AGenreDuree == GD::gdpClasse && relation.DureeClasseEtablissement > 0.0) {
    // The genre is not set here because it already starts as gdpClasse.
    duree = relation.DureeClasseEtablissement;
  } else if (AGenreDuree == GD::gdpReduite && relation.DureeReduiteEtablissement > 0.0) {
    duree = relation.DureeReduiteEtablissement;
    genre = GD::gdpReduite;
  }
  // The duration is unwrapped to a double because Creer takes one and wraps it again.
  Creer(mef.NumeroNiveau, matiere, sousMatiere, relation.NumeroDiscipline, relation.NumeroPonderation, duree.FValeur,
        genre, relation.ModaliteDElection, ANumeroCree);
}

// --- discipline links of the structures -------------------------------------------------------------------

void TServiceRelationDisciplineStructurePRV::CreerSurModele(
    TypeRelationDisciplineStructurePRV& ARelationDisciplineStructurePRV, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationDisciplineStructurePRV);
}

void TServiceRelationDisciplineStructurePRV::Creer(uint32_t ANumeroStructure, uint32_t AIndiceStructure,
                                                   uint32_t ANumeroDiscipline, TypeGenreStructure AGenreStructure,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationDisciplineStructurePRV& r) {
    r.NumeroStructure = ANumeroStructure;
    // The rank is stored as the caller gives it, with no comparison here with the structure's
    // count. ActualiserRelationsDiscipline passes ranks counted from 1 within each genre.
    r.IndiceStructure = AIndiceStructure;
    r.NumeroDiscipline = ANumeroDiscipline;
    r.GenreStructure = AGenreStructure;
  });
}

void TServiceRelationDisciplineStructurePRV::Supprimer(uint32_t ANumeroRelationDisciplineStructurePRV) {
  SupprimerStandard(ANumeroRelationDisciplineStructurePRV);
}

void TServiceRelationDisciplineStructurePRV::ModifierDiscipline(uint32_t ANumeroRelationDisciplineStructurePRV,
                                                                uint32_t ANumeroDiscipline) {
  // Only the discipline can be changed on an existing link. To move a link to another structure,
  // rank or genre, delete it and create a new one.
  ModifierStandard(ANumeroRelationDisciplineStructurePRV,
                   [&](TypeRelationDisciplineStructurePRV& r) { r.NumeroDiscipline = ANumeroDiscipline; });
}

}  // namespace nv
