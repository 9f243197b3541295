// Storage of next year's forecast alignments and courses, and of the old forecast of the bases before
// the 15 format:
// - "ALIGNEMENTPREVISIONNEL" and "ALIGNEMENTMATIEREPREVISIONNEL": 12-byte blocks, the same before 15;
// - "COURSPREVISIONNEL": field by field in the current format (the number of compositions first, the
//   Ident and the three references, then each composition: number of courses, the duration's 8 bytes,
//   fortnight, split); before 16 a 256-byte block of twelve slots (duration, number of courses, week
//   mode 3 for a fortnight, duration kind 1 for a split), each slot with courses giving a composition,
//   in slot order;
// - "SERVICECLASSEPREV", "RELATIONSERVICECLASSEPREVMATIEREMEF", "RELATIONSERVICESCLASSEPREV" and
//   "RELATIONALIGNEMENTMATIERE": only in files older than 14.0.99.0, read into tables of their own that
//   the instantiator adds to the base (model/timetable/table_zyv_previsionnel_ancien.h) for the forecast
//   conversion after the read; an old service's old empty discipline reads as the initial one.
//
// A stored number of compositions is outside input: one beyond what the datum's bytes can still hold
// refuses the record (EExceptionLectureFichier) before anything is read or allocated for it, and the
// compositions are read one by one, none allocated ahead. In a net record (as commands carry it) the
// compositions are held by the storage object: the record's last 4 bytes are the handle of their bytes
// in its reserve, released with the record.
//
// Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_previsionnel_ancien.h"
#include "storage/timetable/net_relations_zyv.h"

namespace nv {

// The bytes of one composition in the storage object's reserve (the stored order, without the count).
inline constexpr size_t TailleCompositionCoursPrevNet = 14;
// Offset of the compositions' handle in the current layout's net record.
inline constexpr size_t OffsetCompositionsCoursPrevNet = 20;

// The compositions of a forecast course as bytes, and back (a partial trailing composition is ignored).
std::string OctetsCompositions(const TypeListeCompositionCoursPrev& AListe);
void CompositionsDOctets(const std::string& AOctets, TypeListeCompositionCoursPrev& AListe);
// The compositions that follow the header of a stored course, read through the formatter: their bytes,
// or EExceptionLectureFichier (ANomDonnee in the message) for a count beyond the bytes left or a short read.
std::string LireCompositionsCoursPrev(IFormatter* AFormatter, IBinaryFormatter* ABinaire, int32_t ANombre,
                                      const std::string& ANomDonnee);
// Writes them; false when the formatter fell short.
bool EcrireCompositionsCoursPrev(IFormatter* AFormatter, IBinaryFormatter* ABinaire, const std::string& AOctets);

// The current layout of the forecast courses: the compositions after the header, held in the reserve.
template <class B>
class TCompositionsCoursPrevisionnel : public B {
 public:
  // Read in series: the compositions of a record go into the reserve with its other strings, and its
  // conversion reads them back before the next record is read.
  using TSerieAdmise = TCompositionsCoursPrevisionnel;
  using B::B;

  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    B::InitialiserInfosArticle(AInfos);
    AInfos.NetArticleAvecFinalisation = true;
  }
  void FinaliserNetArticle(TByteDynArray& ANetArticle) override {
    if (ANetArticle.size() == static_cast<size_t>(B::Disposition::Taille)) {
      uint8_t* poignee = ANetArticle.data() + OffsetCompositionsCoursPrevNet;
      this->FReserve.Liberer(stockage::LireValeur<uint32_t>(poignee));
      stockage::EcrireValeur<uint32_t>(poignee, 0);
    }
    B::FinaliserNetArticle(ANetArticle);
  }
  TOctetsNetArticle LireNetArticle_(IFormatter* AFormatter, TByteDynArray& ATampon) override {
    B::LireNetArticle_(AFormatter, ATampon);
    const int32_t nombre = stockage::LireValeur<int32_t>(ATampon.data());
    IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
    std::string octets = LireCompositionsCoursPrev(AFormatter, binaire.get(), nombre, this->NomDonnee());
    stockage::EcrireValeur<uint32_t>(ATampon.data() + OffsetCompositionsCoursPrevNet,
                                     this->FReserve.Ajouter(std::move(octets)));
    return ATampon;
  }
  void EcrireNetArticle_(IFormatter* AFormatter, const TByteDynArray& ANetArticle) override {
    B::EcrireNetArticle_(AFormatter, ANetArticle);
    IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
    const std::string& octets =
        this->FReserve.Texte(stockage::LireValeur<uint32_t>(ANetArticle.data() + OffsetCompositionsCoursPrevNet));
    if (!EcrireCompositionsCoursPrev(AFormatter, binaire.get(), octets))
      throw EExceptionEcritureFichier(
          IPtr<IResultat>(NouvelleErreur(FormaterMessage(MsgErreurEcritureNetArticle, {this->NomDonnee()})).get()));
  }
  IPtr<IErreur> SerialiserArticle_(const void* AXiArticle, TByteDynArray& ANetArticle, TypeNetCommande ACommande,
                                   uint32_t ANumero) override {
    FinaliserNetArticle(ANetArticle);
    return B::SerialiserArticle_(AXiArticle, ANetArticle, ACommande, ANumero);
  }
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, TypeCoursPrevisionnel& AArticle,
                                    TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    CompositionsDOctets(this->FReserve.Texte(stockage::LireValeur<uint32_t>(ANet + OffsetCompositionsCoursPrevNet)),
                        AArticle.ListeCompositions);
    return erreur;
  }
  IPtr<IErreur> SerialiserArticle(const TypeCoursPrevisionnel& AArticle, uint8_t* ANet, TypeNetCommande ACommande,
                                  uint32_t ANumero) override {
    IPtr<IErreur> erreur = B::SerialiserArticle(AArticle, ANet, ACommande, ANumero);
    stockage::EcrireValeur<uint32_t>(ANet + OffsetCompositionsCoursPrevNet,
                                     this->FReserve.Ajouter(OctetsCompositions(AArticle.ListeCompositions)));
    return erreur;
  }
};

struct TReglesNetCoursPrevisionnel {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The number of compositions: written from the list (read with them by the storage class).
  static void NombreCompositions(stockage::TContexteCodec& AContexte, const int32_t& ANombre,
                                 TypeCoursPrevisionnel& AArticle);
  static void NombreCompositions(stockage::TContexteCodec& AContexte, const TypeCoursPrevisionnel& AArticle,
                                 int32_t& ANombre);
  // Before 16: the twelve slots (durations at 0, numbers of courses at 96, week modes at 144, duration
  // kinds at 192 of these 240 bytes) into the compositions of the slots with courses.
  static void Emplacements(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 240>& AEmplacements,
                           TypeCoursPrevisionnel& AArticle);
};

struct TReglesNetServiceClassePrev {
  // The discipline (mandatory); the old empty discipline reads as the initial one.
  static void Discipline(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeServiceClassePrev& AArticle);
};

// clang-format off
#define NV_STOCKAGE_ALIGNEMENT_PREVISIONNEL(E, L)                                                       \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))                    \
  E(Champ, L, 8, Integer, Couleur, Couleur, Copie)
#define NV_STOCKAGE_AlignementPrevisionnel(E)                                                           \
  E(Nom, "ALIGNEMENTPREVISIONNEL")                                                                      \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetAlignementPrevisionnel, "TypeNetAlignementPrevisionnel", Bloc, 12)                    \
  NV_STOCKAGE_ALIGNEMENT_PREVISIONNEL(E, Courante)                                                      \
  E(Ancienne, ZYVAvant1500, TNetAlignementPrevisionnelZYVAvant1500, "TypeNetAlignementPrevisionnelZYVAvant1500", \
    Bloc, 12)                                                                                           \
  NV_STOCKAGE_ALIGNEMENT_PREVISIONNEL(E, ZYVAvant1500)

#define NV_STOCKAGE_AlignementMatierePrevisionnel(E)                                                    \
  NV_STOCKAGE_RELATION_DEUX(E, "ALIGNEMENTMATIEREPREVISIONNEL", AlignementMatierePrevisionnel,          \
                            IdentMatiere, NumeroMatiere, Matiere,                                       \
                            IdentAlignementPrevisionnel, NumeroAlignementPrev, AlignementPrevisionnel)

#define NV_STOCKAGE_COURS_PREVISIONNEL_256(E, L)                                                        \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Crochet, L, 16, Brut(240), Emplacements, Emplacements)                                              \
  E(Champ, L, 4, Cardinal, IdentNiveau, NumeroNiveau, Ident(Niveau, Non, Non, 0))                       \
  E(Champ, L, 8, Cardinal, IdentServicePrev, NumeroServicePrev, Ident(ServicePrevisionnel, Non, Non, 0)) \
  E(Champ, L, 12, Cardinal, IdentAlignementPrev, NumeroAlignementPrev, Ident(AlignementPrevisionnel, Non, Non, 0))
#define NV_STOCKAGE_CoursPrevisionnel(E)                                                                \
  E(Nom, "COURSPREVISIONNEL")                                                                           \
  E(Regles, TReglesNetCoursPrevisionnel)                                                                \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 15, 0, 99, 0)                                                    \
  E(Courante, TNetCoursPrevisionnel, "TypeNetCoursPrevisionnel", ParChamps, 24, TCompositionsCoursPrevisionnel) \
  E(Crochet, Courante, 0, Integer, NombreCompositions, NombreCompositions)                              \
  E(Champ, Courante, 4, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 8, Cardinal, IdentNiveau, NumeroNiveau, Ident(Niveau, Non, Non, 0))                \
  E(Champ, Courante, 12, Cardinal, IdentServicePrev, NumeroServicePrev, Ident(ServicePrevisionnel, Non, Non, 0)) \
  E(Champ, Courante, 16, Cardinal, IdentAlignementPrev, NumeroAlignementPrev,                           \
    Ident(AlignementPrevisionnel, Non, Non, 0))                                                         \
  E(Bourrage, Courante, 20, 4) /* the compositions' handle, read and written by the storage class */    \
  E(Ancienne, ZYVAvant1600, TNetCoursPrevisionnelZYVAvant1600, "TypeNetCoursPrevisionnelZYVAvant1600", Bloc, 256) \
  NV_STOCKAGE_COURS_PREVISIONNEL_256(E, ZYVAvant1600)                                                   \
  E(Ancienne, ZYVAvant1500, TNetCoursPrevisionnelZYVAvant1500, "TypeNetCoursPrevisionnelZYVAvant1500", Bloc, 256) \
  NV_STOCKAGE_COURS_PREVISIONNEL_256(E, ZYVAvant1500)

#define NV_STOCKAGE_ServiceClassePrev(E)                                                                \
  E(Nom, "SERVICECLASSEPREV")                                                                           \
  E(Regles, TReglesNetServiceClassePrev)                                                                \
  E(Famille, ZYV)                                                                                       \
  E(TableAjoutee)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Ancienne, ZYVAvant1500, TNetServiceClassePrevZYVAvant1500, "TypeNetServiceClassePrevZYVAvant1500", Bloc, 72) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Booleen, EstPere, EstPere, Copie)                                           \
  E(Bourrage, ZYVAvant1500, 5, 3)                                                                       \
  E(Champ, ZYVAvant1500, 8, Cardinal, IdentClassePrev, NumeroClassePrev, Ident(ClassePrev, Oui, Non, 0)) \
  E(Champ, ZYVAvant1500, 12, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Oui, Non, 0))        \
  E(Crochet, ZYVAvant1500, 16, Cardinal, IdentDiscipline, Discipline)                                   \
  E(Champ, ZYVAvant1500, 20, Cardinal, IdentModalite, NumeroModalite, Ident(Modalite, Non, Non, 0))     \
  E(Champ, ZYVAvant1500, 24, Cardinal, IdentPonderation, NumeroPonderation, Ident(Ponderation, Oui, Non, 0)) \
  E(Champ, ZYVAvant1500, 28, Booleen, Desactive, Desactive, Copie)                                      \
  E(Bourrage, ZYVAvant1500, 29, 3)                                                                      \
  E(Champ, ZYVAvant1500, 32, Cardinal, Effectif, Effectif, Copie)                                       \
  E(Bourrage, ZYVAvant1500, 36, 4)                                                                      \
  E(Champ, ZYVAvant1500, 40, Brut(8), DureeClasse, DureeClasse, Copie)                                  \
  E(Champ, ZYVAvant1500, 48, Brut(8), DureeReduite, DureeReduite, Copie)                                \
  E(Champ, ZYVAvant1500, 56, Brut(8), DureeDedoublee, DureeDedoublee, Copie)                            \
  E(Champ, ZYVAvant1500, 64, Cardinal, EffectifReduit, EffectifReduit, Copie)                           \
  E(Champ, ZYVAvant1500, 68, Enum, ModaliteDElection, ModaliteDElection, Copie)                         \
  E(Bourrage, ZYVAvant1500, 69, 3)

#define NV_STOCKAGE_ANCIENNE_RELATION_DEUX(E, NomStocke, X, Classe, S1, F1, T1, S2, F2, T2)             \
  E(Nom, NomStocke)                                                                                     \
  E(Famille, ZYV)                                                                                       \
  E(TableAjoutee)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Ancienne, ZYVAvant1500, Classe, "TypeNet" #X "ZYVAvant1500", Bloc, 12)                              \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Cardinal, S1, F1, Ident(T1, Oui, Non, 0))                                   \
  E(Champ, ZYVAvant1500, 8, Cardinal, S2, F2, Ident(T2, Oui, Non, 0))

#define NV_STOCKAGE_RelationServiceClassePrevMatiereMef(E)                                              \
  NV_STOCKAGE_ANCIENNE_RELATION_DEUX(E, "RELATIONSERVICECLASSEPREVMATIEREMEF", RelationServiceClassePrevMatiereMEF, \
    TNetRelationServiceClassePrevMatiereMEFZYVAvant1500, IdentServiceClassePrev, NumeroServiceClassePrev, \
    ServiceClassePrev, IdentRelationMatiereMef, NumeroRelationMatiereMef, RelationMatiereMEF)
#define NV_STOCKAGE_RelationServicesClassePrev(E)                                                       \
  NV_STOCKAGE_ANCIENNE_RELATION_DEUX(E, "RELATIONSERVICESCLASSEPREV", RelationServicesClassePrev,       \
    TNetRelationServicesClassePrevZYVAvant1500, IdentServicePere, NumeroServicePere, ServiceClassePrev,  \
    IdentServiceFils, NumeroServiceFils, ServiceClassePrev)
#define NV_STOCKAGE_RelationAlignementMatiere(E)                                                        \
  NV_STOCKAGE_ANCIENNE_RELATION_DEUX(E, "RELATIONALIGNEMENTMATIERE", RelationAlignementMatiere,         \
    TNetRelationAlignementMatiereZYVAvant1500, IdentProfesseur, NumeroProfesseur, Professeur,           \
    IdentAlignementMatiere, NumeroAlignementMatiere, AlignementMatierePrevisionnel)
// clang-format on

NV_STOCKAGE(AlignementPrevisionnel)
NV_STOCKAGE(AlignementMatierePrevisionnel)
NV_STOCKAGE(CoursPrevisionnel)
NV_STOCKAGE(ServiceClassePrev)
NV_STOCKAGE(RelationServiceClassePrevMatiereMef)
NV_STOCKAGE(RelationServicesClassePrev)
NV_STOCKAGE(RelationAlignementMatiere)

}  // namespace nv
