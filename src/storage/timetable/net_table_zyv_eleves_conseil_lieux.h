// Storage of two tables that only this product's files older than 14 hold, read and never written:
// "ELEVECONSEIL" (the pupils who sat on class councils: a name typed as family name then first names,
// a class, possibly a pupil) and "LIEU" (places, used as pupils' birthplaces). No base has them: when a
// file holds them, the instantiator adds their in-memory table to the base being read (`TXiEleveConseil`,
// `TXiLieu`), and their content is folded into the current tables.
//
// Each council pupil makes a pupil a delegate: the pupil it names (a pupil who is a delegate already is
// refused with the article: "Vivoveda: eleve est deja delegue %d"), else a compatible existing pupil or
// one created through the pupils' service from the trimmed name (the text before the first space the
// family name, the rest the first names, each cut to 25). The base being read keeps the old council
// pupil's Ident -> pupil, for the readers of the old council tables, and pupil -> class (the first class
// met), for the conversions after the read (`TElevesConseilAvant1400`, emptied when the table's read
// starts).
//
// The old pupils hand their birthplace to `TXiLieu` while they are read; after the read,
// `ConvertirAncienLieuDesEleveAvant1400EnVille` gives them the town of that place (found or made from
// its label, once per place) through the pupils' service. The places' storage registers a converter,
// "LieuxDeNaissanceElevesAvant1400", whose work after the read does it; the pupils recorded are then
// forgotten, so that a later call changes nothing.
//
// Ownership: the maps are a transactional singleton of the base being read. Threads: the base's.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "core/chaine_courte.h"
#include "kernel/convertisseurs.h"
#include "kernel/objets_transactionnels.h"
#include "model/shared/table_declaration.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

class TBaseXiZYV;

inline constexpr const char* MsgEleveDejaDelegue = "Vivoveda: eleve est deja delegue %d";
inline constexpr const char* NomConvertisseurLieuxNaissance = "LieuxDeNaissanceElevesAvant1400";

#define NV_TABLE_EleveConseil(E)                       \
  E(Champ, uint32_t, Ident)                            \
  E(Champ, TypeChaineCourte30, Nom)                    \
  E(Champ, uint32_t, NumeroEleve)                      \
  E(Champ, uint32_t, NumeroClasse)                     \
  E(Index, ClasseEtNom, Unique, "NumeroClasse", "Nom") \
  E(Index, Nom, NonUnique, "Nom")                      \
  E(Index, Eleve, NonUnique, "NumeroEleve")

NV_TABLE(EleveConseil)

class TXiEleveConseil : public TXiEleveConseil_Base {
  NV_CLASSE(TXiEleveConseil, TXiEleveConseil_Base)
 public:
  TXiEleveConseil() = default;
};

#define NV_TABLE_Lieu(E)                \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte30, Libelle) \
  E(Champ, uint32_t, NumeroPays)        \
  E(Index, Libelle, Unique, "Libelle")  \
  E(Index, Pays, NonUnique, "NumeroPays")

NV_TABLE(Lieu)

class TXiLieu : public TXiLieu_Base {
  NV_CLASSE(TXiLieu, TXiLieu_Base)
 public:
  TXiLieu() = default;

  // Records that the pupil of that Ident was born at the place of that Ident.
  void MemoriserLieuEleveAvant1400DIdent(uint32_t AIdentLieu, uint32_t AIdentEleve);
  // Every recorded pupil still in the base gets the town of its place (0 when the place gives none),
  // place by place in increasing Ident; a failure of the service is swallowed. The records are then
  // forgotten.
  void ConvertirAncienLieuDesEleveAvant1400EnVille(TBaseXiZYV* ABaseXiZYV);
  // The town of a place, found or made from its label once and then remembered; 0 for a place that
  // does not exist or gives no town.
  uint32_t NumeroVilleDeLieu(uint32_t AIdentLieu, TBaseXiZYV* ABaseXiZYV);

 private:
  std::map<uint32_t, uint32_t> FVillesDeLieu;            // place number -> town number
  std::map<uint32_t, std::set<uint32_t>> FElevesDeLieu;  // place Ident -> pupil Idents
};

// After the read, the birth towns of the old pupils (TXiLieu::ConvertirAncienLieuDesEleveAvant1400EnVille
// on the base's places, when it has them).
class TConvertisseurLieuxNaissance : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  NV_CLASSE(TConvertisseurLieuxNaissance, TObjetInterfacable)
 public:
  explicit TConvertisseurLieuxNaissance(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
  void TraiterPostLecture() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TBaseXi* FBaseXi;  // not owned
};

// What the base being read keeps of its old council pupils.
class TElevesConseilAvant1400 : public TObjetTransactionnel {
  NV_CLASSE(TElevesConseilAvant1400, TObjetTransactionnel)
 public:
  TElevesConseilAvant1400() = default;
  void Initialiser() override;
  // Each records a pair only when its key has none yet.
  void MemoriserEleve(uint32_t AIdentEleveConseil, uint32_t ANumeroEleve);
  void MemoriserClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse);

  std::map<uint32_t, uint32_t> EleveDIdentEleveConseil;  // old council pupil Ident -> pupil number
  std::map<uint32_t, uint32_t> ClasseDEleve;             // pupil number -> class number

 protected:
  TObjetTransactionnel* CreerBackup() const override;
  void RestaurerDepuisBackup(const TObjetTransactionnel& ABackup) override;
};

// The pupil recorded for an old council pupil's Ident while the base was read; 0 when none (also for
// a base that read no old council pupil).
uint32_t GetNumeroEleveDIdentEleveConseilAvant1400(TBaseXi* ABaseXi, uint32_t AIdentEleveConseil);
// The class recorded for a pupil made a delegate from an unlinked council pupil; 0 when none.
uint32_t GetNumeroClasseDEleveConseilAvant1400(TBaseXi* ABaseXi, uint32_t ANumeroEleve);
// Every pupil -> class recorded so (empty when none).
std::map<uint32_t, uint32_t> ClassesDElevesConseilAvant1400(TBaseXi* ABaseXi);

// The delegate work on each council pupil loaded (see the top of this file); raises for a pupil who is
// a delegate already.
void ConvertirEleveConseil(TNetXi& ATable, const TypeEleveConseil& AEleveConseil);

template <class B>
class TConversionEleveConseil : public B {
 public:
  using B::B;
  void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) override;
  IPtr<IErreur> FaireApresChargementArticle(const uint8_t* ANet, uint32_t ANumero, const void* AArticle) override {
    IPtr<IErreur> erreur = B::FaireApresChargementArticle(ANet, ANumero, AArticle);
    if (AArticle) ConvertirEleveConseil(*this, *static_cast<const TypeEleveConseil*>(AArticle));
    return erreur;
  }
};

// Empties the base's council-pupil maps.
void OublierElevesConseilAvant1400(TBaseXi* ABaseXi);

template <class B>
void TConversionEleveConseil<B>::FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) {
  B::FaireAvantLectureDonnee(AErreur);
  OublierElevesConseilAvant1400(this->BaseXi());
}

// clang-format off
#define NV_STOCKAGE_EleveConseil(E)                                                                      \
  E(Nom, "ELEVECONSEIL")                                                                                 \
  E(Famille, ZYV)                                                                                        \
  E(TableAjoutee)                                                                                        \
  E(Choix, ZYVAvant14, TousProduits, 14)                                                                 \
  E(Ancienne, ZYVAvant14, TNetEleveConseilZYVAvant14, "TypeNetEleveConseilZYVAvant14", Bloc, 44,         \
    TConversionEleveConseil)                                                                             \
  E(Champ, ZYVAvant14, 0, Cardinal, Ident, Ident, Copie)                                                 \
  E(Champ, ZYVAvant14, 4, A(30), Nom, Nom, Copie)                                                        \
  E(Ignore, ZYVAvant14, 35, Octet, NonLu)                                                                \
  E(Champ, ZYVAvant14, 36, Cardinal, IdentEleve, NumeroEleve, Ident(Eleve, Non, Non, 0))                 \
  E(Champ, ZYVAvant14, 40, Cardinal, IdentClasse, NumeroClasse, Ident(Classe, Oui, Non, 0))

#define NV_STOCKAGE_Lieu(E)                                                                              \
  E(Nom, "LIEU")                                                                                         \
  E(Famille, ZYV)                                                                                        \
  E(TableAjoutee)                                                                                        \
  E(Choix, ZYVAvant14, TousProduits, 14)                                                                 \
  E(Convertisseur, NomConvertisseurLieuxNaissance, TConvertisseurLieuxNaissance, TousProduits, 14)       \
  E(Ancienne, ZYVAvant14, TNetLieuZYVAvant14, "TypeNetLieuZYVAvant14", Bloc, 40)                         \
  E(Champ, ZYVAvant14, 0, Cardinal, Ident, Ident, Copie)                                                 \
  E(Champ, ZYVAvant14, 4, A(30), Libelle, Libelle, Copie)                                                \
  E(Ignore, ZYVAvant14, 35, Octet, NonLu)                                                                \
  E(Champ, ZYVAvant14, 36, Cardinal, IdentPays, NumeroPays, Ident(Pays, Non, Non, 0))
// clang-format on

NV_STOCKAGE(EleveConseil)
NV_STOCKAGE(Lieu)

}  // namespace nv
