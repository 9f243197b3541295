// The convocations to the class councils and the unavailabilities of the councils and of their
// participants (model/timetable/service_zyv_conseils.h), on the table-service pattern over the product's
// base (services/shared/service_table.h), registered for the product's clients (mask 2):
// - a convocation names a council and a participant (a genre and a number in that genre's table, both
//   checked), with a flag saying whether the presence is obligatory;
// - a council's unavailabilities and a participant's in a session are ranges of session places, both
//   ends included. Their add and remove (`AjouterIndisponibilite...`, `EnleverIndisponibilite...`) keep an
//   owner's ranges disjoint and non-adjacent through one routine (`TPlagesIndisponibilite`): adding merges
//   the range with those it overlaps or touches, removing cuts and splits. Each add and remove runs in a
//   transaction of its own, nested in the caller's: a failure leaves the owner's ranges as they were.
//   `ModifierPlaces` refuses a start after the end (`EArgumentInvalide`, nothing written); a participant's
//   ranges shift by days with `DecalerIndispoParticipantSurModification`.
//
// Rights: convocations `DQ_Conseil`, their obligatory flag `DQ_Conseil_CaractereObligatoire`; the councils'
// unavailabilities `DQ_Conseil_IndispoParticipant`; the participants' the same, or
// `DQ_Conseil_IndispoProfesseur` where the participant's genre is a teacher.
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "services/shared/service_table.h"

namespace nv {

// One owner's ranges, as the add and remove see them: its records in a stable order, the range of one,
// and the deletion and creation of one through the owner's service.
struct TPlagesIndisponibilite {
  std::function<TCardinalDynArray()> Numeros;
  std::function<void(uint32_t ANumero, uint32_t& ADebut, uint32_t& AFin)> Plage;
  std::function<void(uint32_t ANumero)> Supprimer;
  std::function<void(uint32_t ADebut, uint32_t AFin)> Creer;
};
// Removes [ADebut, AFin] from the owner's ranges: each range it overlaps is deleted and its parts outside
// recreated. A range that overlaps nothing changes nothing.
void EnleverPlage(const TPlagesIndisponibilite& APlages, uint32_t ADebut, uint32_t AFin);
// Adds [ADebut, AFin]: the range merged with those it overlaps or touches; nothing changes when one range
// already holds it.
void AjouterPlage(const TPlagesIndisponibilite& APlages, uint32_t ADebut, uint32_t AFin);

class TServiceConvocationConseil : public TServiceTable<TServiceConvocationConseil, IServiceConvocationConseil,
                                                        TypeConvocationConseil, TServiceZYV> {
  NV_CLASSE(TServiceConvocationConseil, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceConvocationConseil";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static constexpr std::span<const TActionDeclaree> Actions{};
  static const TSujetDeclare Sujets[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeConvocationConseil>* TableDe(TBaseXiZYV& ABase) { return ABase.FConvocationConseil; }

  void CreerSurModele(TypeConvocationConseil& AConvocationConseil, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroConseil, TypeGenreParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroConvocationConseil) override;
  void ModifierRessourceConvoquee(uint32_t ANumeroConvocationConseil, TypeGenreParticipantConseil AGenreParticipant,
                                  uint32_t ANumeroParticipant) override;
  void ModifierEstObligatoire(uint32_t ANumeroConvocationConseil, bool AEstObligatoire) override;
};

class TServiceIndisponibiliteConseil
    : public TServiceTable<TServiceIndisponibiliteConseil, IServiceIndisponibiliteConseil, TypeIndisponibiliteConseil,
                           TServiceZYV> {
  NV_CLASSE(TServiceIndisponibiliteConseil, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceIndisponibiliteConseil";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[2];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeIndisponibiliteConseil>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FIndisponibiliteConseil;
  }

  void CreerSurModele(TypeIndisponibiliteConseil& AIndisponibiliteConseil, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroIndisponibiliteConseil) override;
  void ModifierPlaces(uint32_t ANumeroIndisponibiliteConseil, uint32_t APlaceDebut, uint32_t APlaceFin) override;
  void EnleverIndisponibiliteAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AEffaceDebut,
                                       uint32_t AEffaceFin) override;
  void AjouterIndisponibiliteAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AAjoutDebut,
                                       uint32_t AAjoutFin) override;

 private:
  TPlagesIndisponibilite PlagesDuConseil(uint32_t ANumeroConseil);
};

class TServiceIndisponibiliteParticipantConseil
    : public TServiceTable<TServiceIndisponibiliteParticipantConseil, IServiceIndisponibiliteParticipantConseil,
                           TypeIndisponibiliteParticipantConseil, TServiceZYV> {
  NV_CLASSE(TServiceIndisponibiliteParticipantConseil, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceIndisponibiliteParticipantConseil";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[4];
  static const TSujetParGenreDeclare SujetsParGenre[3];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeIndisponibiliteParticipantConseil>* TableDe(TBaseXiZYV& ABase) {
    return ABase.FIndisponibiliteParticipantConseil;
  }

  void CreerSurModele(TypeIndisponibiliteParticipantConseil& AIndisponibiliteParticipantConseil,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSession, uint32_t APlaceDebut, uint32_t APlaceFin,
             TypeGenreParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroIndisponibiliteParticipantConseil) override;
  void ModifierPlaces(uint32_t ANumeroIndisponibiliteParticipantConseil, uint32_t APlaceDebut,
                      uint32_t APlaceFin) override;
  void EnleverIndisponibiliteAuParticipantConseil(uint32_t ANumeroSession,
                                                  TypeGenreParticipantConseil AGenreParticipant,
                                                  uint32_t ANumeroParticipant, uint32_t AEffaceDebut,
                                                  uint32_t AEffaceFin) override;
  void AjouterIndisponibiliteAuParticipantConseil(uint32_t ANumeroSession,
                                                  TypeGenreParticipantConseil AGenreParticipant,
                                                  uint32_t ANumeroParticipant, uint32_t AAjoutDebut,
                                                  uint32_t AAjoutFin) override;
  void DecalerIndispoParticipantSurModification(uint32_t ANumeroIndisponibiliteParticipantConseil,
                                                int32_t AOffSetDateDebut, int32_t ADureeParJourSession) override;

 private:
  TPlagesIndisponibilite PlagesDuParticipant(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                             uint32_t ANumeroParticipant);
};

}  // namespace nv
