// The selections of the resource lists: the slots' encoders and decoders, and a resource made current.
#include "engine/domain/selections_listes.h"

#include <array>

#include "kernel/index_xi.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {
namespace {
namespace selections_listes_codes {

using G = TypeGenreRessource;

constexpr uint8_t GenreSel(G AGenre) { return static_cast<uint8_t>(AGenre); }

// One element more than the slots: the last, index 19, takes every slot number out of range, so
// SelectionListe always has an element to refer to.
std::array<TypeSelectionListe, NombreSlotsListes + 1> GSelectionsListes;
G GModeListes = G::Professeur;
// Written together with the number below, and only once a resource has been accepted; until then
// the number stays 0.
G GGenreRendueCourante = G::Professeur;
uint32_t GNumeroRendueCourante = 0;

// Rank 0 stands for "no article": a missing table, number 0, an unknown number and a table without
// an ident index all give it, and the encoders turn it into a refusal.
uint32_t RangIdent(auto* ATable, uint32_t ANumero) {
  if (!ATable || ANumero == 0 || !ATable->Existe(ANumero) || !ATable->IndexParIdent()) return 0;
  return ATable->IndexParIdent()->RangDuNumero(ANumero);
}

// The way back from RangIdent. The rank is looked up in the index as it stands at decoding, so a
// code built on ranks designates the article that holds the rank at that moment.
uint32_t NumeroIdent(auto* ATable, uint32_t ARang) {
  if (!ATable || ARang == 0 || !ATable->IndexParIdent()) return 0;
  return ATable->IndexParIdent()->NumeroDuRang(ARang);
}

// Each article is only checked to exist; that the part belongs to the class is for the caller to
// ensure, as RendreRessourceCouranteDansListe does by asking the part for its class.
std::optional<int32_t> EncoderClasse(TBaseXiZYV& ABase, const TypeRessourceSelection& R) {
  if (R.GenreMere != GenreSel(G::Classe)) return std::nullopt;
  const uint32_t rangClasse = RangIdent(ABase.FClasse, R.NumeroMere);
  if (rangClasse == 0) return std::nullopt;
  uint32_t rangPartie = 0;
  // A part that is not found refuses the whole selection instead of falling back on the class; any
  // other daughter must be the class itself, same genre and same number.
  if (R.GenreFille == GenreSel(G::PartieDivision)) {
    rangPartie = RangIdent(ABase.FPartieDeClasse, R.NumeroFille);
    if (rangPartie == 0) return std::nullopt;
  } else if (R.GenreFille != GenreSel(G::Classe) || R.NumeroFille != R.NumeroMere) {
    return std::nullopt;
  }
  // Class rank 5 with part rank 2 gives 5 + 131072 = 131077, stored as -131078; the class alone
  // gives -6. The low 16 bits belong to the class, so its rank must stay below 65536 or it would
  // run into the part's half.
  return static_cast<int32_t>(~(rangClasse + rangPartie * 65536u));
}

std::optional<TypeRessourceSelection> DecoderClasse(TBaseXiZYV& ABase, int32_t ACode) {
  // Complementing again restores the two halves: -131078 gives 131077, class rank 5 and part rank
  // 2. Code -1 gives 0, hence class rank 0, which is refused.
  const uint32_t code = ~static_cast<uint32_t>(ACode);
  const uint32_t classe = NumeroIdent(ABase.FClasse, code & 0xFFFFu);
  if (classe == 0) return std::nullopt;
  TypeRessourceSelection r{classe, GenreSel(G::Classe), classe, GenreSel(G::Classe)};
  if (const uint32_t rangPartie = code >> 16; rangPartie != 0) {
    const uint32_t partie = NumeroIdent(ABase.FPartieDeClasse, rangPartie);
    if (partie == 0) return std::nullopt;
    r.NumeroFille = partie;
    r.GenreFille = GenreSel(G::PartieDivision);
  }
  return r;
}

std::optional<int32_t> EncoderGroupe(TBaseXiZYV& ABase, const TypeRessourceSelection& R) {
  if (R.GenreMere != GenreSel(G::Groupe)) return std::nullopt;
  const uint32_t rangGroupe = RangIdent(ABase.FGroupe, R.NumeroMere);
  if (rangGroupe == 0) return std::nullopt;
  // The group alone leaves the upper half at 0, which DecoderGroupe reads as "no component".
  if (R.GenreFille == GenreSel(G::Groupe) && R.NumeroFille == R.NumeroMere) return static_cast<int32_t>(rangGroupe);
  if ((R.GenreFille != GenreSel(G::Classe) && R.GenreFille != GenreSel(G::PartieDivision)) ||
      !ABase.FRelationGroupeComposante)
    return std::nullopt;
  // The code keeps the rank of the relation, not of the component: one rank is then enough for a
  // class or a class part, and the genre comes back from the relation when decoding.
  const uint32_t relation = ABase.FRelationGroupeComposante->NumeroArticleDeGroupeEtComposante(
      R.NumeroMere, static_cast<G>(R.GenreFille), R.NumeroFille);
  const uint32_t rangRelation = RangIdent(ABase.FRelationGroupeComposante, relation);
  if (rangRelation == 0) return std::nullopt;
  // Group rank 3 with relation rank 7 gives 3 + 458752 = 458755. There is no complement here,
  // unlike the classes, so the two decoders are not interchangeable.
  return static_cast<int32_t>(rangGroupe + rangRelation * 65536u);
}

std::optional<TypeRessourceSelection> DecoderGroupe(TBaseXiZYV& ABase, int32_t ACode) {
  const uint32_t code = static_cast<uint32_t>(ACode);
  const uint32_t groupe = NumeroIdent(ABase.FGroupe, code & 0xFFFFu);
  if (groupe == 0) return std::nullopt;
  TypeRessourceSelection r{groupe, GenreSel(G::Groupe), groupe, GenreSel(G::Groupe)};
  if (const uint32_t rangRelation = code >> 16; rangRelation != 0) {
    const uint32_t relation = NumeroIdent(ABase.FRelationGroupeComposante, rangRelation);
    TypeRelationGroupeComposante rgc{};
    // Relation ranks run over the relations of all groups, so one that belongs to another group
    // must be refused. The test for 0 has to come first: NumeroIdent gives 0 when the relation
    // table is missing, which keeps TryGet from being reached through a null pointer.
    if (relation == 0 || !ABase.FRelationGroupeComposante->TryGet(relation, rgc) || rgc.NumeroGroupe != groupe)
      return std::nullopt;
    r.NumeroFille = rgc.NumeroComposante;
    r.GenreFille = GenreSel(rgc.GenreComposante);
  }
  return r;
}

std::optional<int32_t> EncoderIdentique(TBaseXiZYV&, const TypeRessourceSelection& R, uint8_t AGenre,
                                        bool ATesterGenre) {
  // Number 0 is refused because the decoders read code 0 as no selection. The number is not looked
  // up in any table, so an encoded one need not exist.
  if (R.NumeroMere == 0 || R.NumeroMere != R.NumeroFille) return std::nullopt;
  if (ATesterGenre && (R.GenreMere != AGenre || R.GenreFille != AGenre)) return std::nullopt;
  return static_cast<int32_t>(R.NumeroMere);
}

// The mother may differ from the room here, whereas the encoder wants them equal: room 12 under
// root group 4 decodes to mother 4 and daughter 12, which EncoderSelectionListe refuses if passed
// back as it is.
std::optional<TypeRessourceSelection> DecoderSalle(TBaseXiZYV& ABase, int32_t ACode) {
  const uint32_t salle = static_cast<uint32_t>(ACode);
  if (!ABase.FSalle || salle == 0 || !ABase.FSalle->Existe(salle)) return std::nullopt;
  uint32_t racine = ABase.FRelationSalles ? ABase.FRelationSalles->NumeroGroupeDeSallesRacine(salle) : 0;
  // A room without a group, or a base without the relation table, is its own root.
  if (racine == 0) racine = salle;
  return TypeRessourceSelection{racine, GenreSel(G::Salle), salle, GenreSel(G::Salle)};
}

}  // namespace selections_listes_codes
}  // namespace

uint32_t SlotListeDeGenre(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur: return SlotListeProfesseurs;
    case TypeGenreRessource::Groupe: return SlotListeGroupes;
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision: return SlotListeClasses;
    case TypeGenreRessource::Salle: return SlotListeSalles;
    // Slot 0 has no encoder, so a genre that ends here makes RendreRessourceCouranteDansListe
    // return false.
    default: return 0;
  }
}

std::optional<int32_t> EncoderSelectionListe(TBaseXiZYV& ABase, uint32_t ASlot,
                                             const TypeRessourceSelection& ARessource) {
  switch (ASlot) {
    case SlotListeProfesseurs:
      return selections_listes_codes::EncoderIdentique(
          ABase, ARessource, selections_listes_codes::GenreSel(TypeGenreRessource::Professeur), true);
    case SlotListeClasses: return selections_listes_codes::EncoderClasse(ABase, ARessource);
    case SlotListeGroupes: return selections_listes_codes::EncoderGroupe(ABase, ARessource);
    case SlotListeSalles:
      return selections_listes_codes::EncoderIdentique(
          ABase, ARessource, selections_listes_codes::GenreSel(TypeGenreRessource::Salle), true);
    case SlotListeMatieres:
    case SlotListeCours:
    // The genres are not tested, and the 0 passed for the genre is ignored.
    case SlotListeMEF: return selections_listes_codes::EncoderIdentique(ABase, ARessource, 0, false);
    default: return std::nullopt;
  }
}

std::optional<TypeRessourceSelection> DecoderSelectionListe(TBaseXiZYV& ABase, uint32_t ASlot, int32_t ACode) {
  switch (ASlot) {
    case SlotListeMatieres:
    case SlotListeProfesseurs:
    case SlotListeCours:
    case SlotListeMEF: {
      const uint32_t numero = static_cast<uint32_t>(ACode);
      if (numero == 0) return std::nullopt;
      // No table is consulted, so the number may designate an article that is gone. Both genres
      // come back as 0 whatever they were at encoding.
      return TypeRessourceSelection{numero, 0, numero, 0};
    }
    case SlotListeClasses: return selections_listes_codes::DecoderClasse(ABase, ACode);
    case SlotListeGroupes: return selections_listes_codes::DecoderGroupe(ABase, ACode);
    case SlotListeSalles: return selections_listes_codes::DecoderSalle(ABase, ACode);
    default: return std::nullopt;
  }
}

TypeSelectionListe& SelectionListe(uint32_t ASlot) {
  return selections_listes_codes::GSelectionsListes[ASlot < NombreSlotsListes ? ASlot : NombreSlotsListes];
}

TypeGenreRessource ModeListes() { return selections_listes_codes::GModeListes; }
void DefinirModeListes(TypeGenreRessource AGenre) { selections_listes_codes::GModeListes = AGenre; }
TypeGenreRessource GenreRessourceRendueCourante() { return selections_listes_codes::GGenreRendueCourante; }
uint32_t NumeroRessourceRendueCourante() { return selections_listes_codes::GNumeroRendueCourante; }

bool RendreRessourceCouranteDansListe(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, bool AVider) {
  // Read before the mode is updated at the end: the mode in force on entry decides between the two
  // lists.
  const bool partieEnGroupes = AGenre == TypeGenreRessource::PartieDivision &&
                               selections_listes_codes::GModeListes == TypeGenreRessource::Groupe;
  const uint32_t slot = partieEnGroupes ? SlotListeGroupes : SlotListeDeGenre(AGenre);
  TypeRessourceSelection r{ANumero, selections_listes_codes::GenreSel(AGenre), ANumero,
                           selections_listes_codes::GenreSel(AGenre)};
  if (partieEnGroupes) {
    const TCardinalDynArray groupes = ABase.FRelationGroupeComposante
                                          ? ABase.FRelationGroupeComposante->ListeGroupesDeComposante(AGenre, ANumero)
                                          : TCardinalDynArray{};
    // Mother 0, for a part without a group, is not handled here: RangIdent gives it rank 0 and the
    // encoder refuses. The same goes for a part without a class below.
    r.NumeroMere = groupes.empty() ? 0 : groupes.front();
    r.GenreMere = selections_listes_codes::GenreSel(TypeGenreRessource::Groupe);
  } else if (AGenre == TypeGenreRessource::PartieDivision) {
    r.NumeroMere = ABase.FPartieDeClasse ? ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumero) : 0;
    r.GenreMere = selections_listes_codes::GenreSel(TypeGenreRessource::Classe);
  }
  // Encoding comes before any change, so a refusal leaves selections, mode and last resource as
  // they were.
  const std::optional<int32_t> code = EncoderSelectionListe(ABase, slot, r);
  if (!code) return false;
  TypeSelectionListe& selection = SelectionListe(slot);
  if (AVider) {
    selection.Selection.clear();
    selection.DonneesAffichees.clear();
  }
  // Both lists receive the same code, and without AVider it is appended with no search for an
  // equal one already there.
  selection.Selection.push_back(*code);
  selection.DonneesAffichees.push_back(*code);
  selections_listes_codes::GGenreRendueCourante = AGenre;
  selections_listes_codes::GNumeroRendueCourante = ANumero;
  // A part selected in group mode leaves the mode on groups, so the next part goes to the group
  // list too; outside it, a part sets the mode to classes.
  if (!partieEnGroupes)
    selections_listes_codes::GModeListes =
        AGenre == TypeGenreRessource::PartieDivision ? TypeGenreRessource::Classe : AGenre;
  return true;
}

}  // namespace nv
