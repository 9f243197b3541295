// Generated parts and rules of the forecast teachers and of their grouping links.
#include "model/timetable/table_zyv_professeur_previsionnel.h"

#include <vector>

#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"

namespace nv {

// Keeps the forecast positions and the links that group them, and answers which positions lie
// under or above a given one and which belong to a teacher. The link table holds father-child
// pairs and reads the position table it was given to check that a position exists or to scan its
// teacher indexes. Walks down follow the links with a work list, not recursion; the way up is a
// single look-up by child.
NV_TABLE_DEFINITIONS(ProfesseurPrevisionnel)
NV_TABLE_DEFINITIONS(RelationProfesseurPrevisionnel)

namespace {

using TPosition = TypeProfesseurPrevisionnel;
using TLien = TypeRelationProfesseurPrevisionnel;

}  // namespace

// --- Forecast teachers ---

void TXiProfesseurPrevisionnel::InitialiserArticle(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) {
  ViderArticle(AProfesseurPrevisionnel);
  AProfesseurPrevisionnel.NumeroDiscipline = 0;
}

void TXiProfesseurPrevisionnel::InitialiserPourRepartition(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) {
  AProfesseurPrevisionnel.EtatService = TypeEtatServiceRepart::NonAttribue;
  AProfesseurPrevisionnel.CauseEchec = TypeCauseEchecRepart::ceInconnu;
  AProfesseurPrevisionnel.EstRattache = false;
}

uint32_t TXiProfesseurPrevisionnel::NumeroAlignementMatiere(uint32_t ANumero) {
  const TArticleXi<TPosition>* position = GetArticle(ANumero);
  return position ? position->FContenu.NumeroAlignementMatiere : 0;
}

// Goes from the position to its subject alignment and from there to the subject. The 0 answer
// doesn't tell a grouping from a missing record; EstRegroupement on the record does.
uint32_t TXiProfesseurPrevisionnel::NumeroMatiere(uint32_t ANumero) {
  const uint32_t alignement = NumeroAlignementMatiere(ANumero);
  if (alignement == 0) return 0;
  const TArticleXi<TypeAlignementMatierePrevisionnel>* article =
      FTableAlignementMatierePrevisionnel->GetArticle(alignement);
  return article ? article->FContenu.NumeroMatiere : 0;
}

// --- Grouping links ---

TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosFilssDePereNumero(uint32_t ANumero) {
  // The children come straight from the links, without a check that the positions exist;
  // NumerosFilsDeProfesseurPrevisionnel makes that check itself.
  return ChampsDesLiensDe(*FIndexParPereEtFils, ANumero, &TLien::NumeroPere, &TLien::NumeroFils);
}

EnsembleCardinal TXiRelationProfesseurPrevisionnel::EnsembleRelationsDeProfesseurPrevisionnelPere(
    uint32_t ANumeroProfesseurPrev) {
  // The children are not read: a link to a missing position still has its own links followed. Each
  // position's links are followed once, so a loop of links ends.
  EnsembleCardinal liens, vus;
  // The start counts as seen, so a loop back to it doesn't put it on the list again, though the
  // closing link is still collected: links 1 (10 to 11), 2 (11 to 12) and 3 (12 to 10) give 1, 2,
  // 3 from position 10.
  vus.Add(ANumeroProfesseurPrev);
  std::vector<uint32_t> aVoir{ANumeroProfesseurPrev};
  while (!aVoir.empty()) {
    const uint32_t pere = aVoir.back();
    aVoir.pop_back();
    for (uint32_t lien : NumerosArticlesDePereNumero(pere)) {
      liens.Add(lien);
      const uint32_t enfant = GetArticleEx(lien)->FContenu.NumeroFils;
      // Add tells whether the number was new, and only a new child is queued; this is what bounds
      // the walk.
      if (vus.Add(enfant)) aVoir.push_back(enfant);
    }
  }
  return liens;
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosFilsDeProfesseurPrevisionnel(
    uint32_t ANumeroProfesseurPrev) {
  // Two sets are needed: vus stops repeated visits and includes the start, while fils is the
  // answer and must not.
  EnsembleCardinal fils, vus;
  vus.Add(ANumeroProfesseurPrev);
  std::vector<uint32_t> aVoir{ANumeroProfesseurPrev};
  while (!aVoir.empty()) {
    const uint32_t pere = aVoir.back();
    aVoir.pop_back();
    for (uint32_t enfant : NumerosFilssDePereNumero(pere)) {
      // The test comes before the child is queued, so a missing position cuts off its branch: with
      // links 10 to 11, 10 to 12 and 12 to 13, and 12 missing, position 10 gives 11 only.
      if (!FTableProfesseurPrevisionnel->Existe(enfant)) continue;
      if (enfant != ANumeroProfesseurPrev) fils.Add(enfant);
      if (vus.Add(enfant)) aVoir.push_back(enfant);
    }
  }
  return fils.ToArray();
}

uint32_t TXiRelationProfesseurPrevisionnel::NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(
    uint32_t ANumeroFils) {
  // Climbs one level only: with links 10 to 11 and 11 to 12, position 12 gives 11, not 10.
  const TArticleXi<TLien>* lien = GetArticle(NumeroArticleDeFilsNumero(ANumeroFils));
  return lien ? lien->FContenu.NumeroPere : ANumeroFils;
}

namespace {

// The positions of teacher ANumero along an index whose first field is AChamp, in index order, those a
// link's child left out without AAvecLesFils, and only those AGarder keeps.
template <class FGarder>
TCardinalDynArray PositionsDuProfesseur(TXiRelationProfesseurPrevisionnel& ALiens, TIndexComparaison<TPosition>& AIndex,
                                        uint32_t ANumero, uint32_t TPosition::*AChamp, bool AAvecLesFils,
                                        FGarder AGarder) {
  // AChamp must be the first field of AIndex: the positions of one teacher then stand together,
  // and the loop can stop at the first that has another number.
  TPosition masque{};
  masque.*AChamp = ANumero;
  TCardinalDynArray numeros;
  TypeIter<TPosition> iter = AIndex.InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.*AChamp == ANumero)
    if (AGarder(iter.FArticle->FContenu) &&
        (AAvecLesFils || !ALiens.ProfesseurPrevisionnelNumeroEstFils(iter.Numero())))
      numeros.push_back(iter.Numero());
  return numeros;
}

}  // namespace

// For one wished teacher the index orders by proposed teacher, then subject alignment, so the
// numbers needn't ascend: position 7 with proposed teacher 3 comes before position 5 with proposed
// teacher 9.
TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(
    uint32_t ANumeroProfesseur, bool AAvecLesFils) {
  return PositionsDuProfesseur(*this, *FTableProfesseurPrevisionnel->FIndexParProfSouhaiteProfProposeEtAlignement,
                               ANumeroProfesseur, &TPosition::NumeroProfSouhaite, AAvecLesFils,
                               [](const TPosition&) { return true; });
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosProfesseursPrevisionnelDeProfesseurProposeNumero(
    uint32_t ANumeroProfesseur, bool AAvecLesFils) {
  return PositionsDuProfesseur(*this, *FTableProfesseurPrevisionnel->FIndexParProfProposeProfSouhaiteEtAlignement,
                               ANumeroProfesseur, &TPosition::NumeroProfPropose, AAvecLesFils,
                               [](const TPosition&) { return true; });
}

TCardinalDynArray
TXiRelationProfesseurPrevisionnel::NumerosProfesseurPrevisionnelDeProfProposeNumeroSiProfDeLaDisciplineObligatoire(
    uint32_t ANumeroProfPropose, bool AAvecLesFils) {
  return PositionsDuProfesseur(*this, *FTableProfesseurPrevisionnel->FIndexParProfProposeProfSouhaiteEtAlignement,
                               ANumeroProfPropose, &TPosition::NumeroProfPropose, AAvecLesFils,
                               [](const TPosition& p) { return p.ProfDeLaDiscipline; });
}

}  // namespace nv
