// Storage of the class councils, convocations, other participants, hindering courses and the old
// parents of councils: the codecs made from the declarations, the convened people by kind and the
// delegate guardians made of old parents.
#include "storage/timetable/net_table_zyv_conseils_classe.h"

#include "core/flux.h"
#include "kernel/convertisseurs.h"
#include "kernel/proxies_services.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"

namespace nv {

// Turns the kind and Ident stored in a convocation into the person convened and back, and makes a
// delegate guardian of each old council parent. The convocation hooks of the three layouts differ
// only in where the Ident lies and in whether old council pupils and parents go through
// translators; they share one conversion. That conversion depends on the parents' one: a parent
// first has its guardian marked or created, then its Ident recorded in the base's converter, where
// convocations before the 14 format look it up. Parents must therefore be converted before those
// convocations are read.
NV_TABLE_DEFINITIONS(ParentDEleveConseil)

namespace {

// Reading and writing both ask this, so they agree on which kinds carry an Ident; a kind added on
// one side alone would lose its person or read a meaningless one.
bool ConvoqueStocke(TypeGenreParticipantConseil AGenre) {
  return AGenre == TypeGenreParticipantConseil::pcEleve || AGenre == TypeGenreParticipantConseil::pcParentDEleve ||
         AGenre == TypeGenreParticipantConseil::pcAutre;
}

// The person convened of a known kind (old pupils and parents through their translators when asked).
void ConvertirConvoque(stockage::TContexteCodec& AContexte, uint8_t AGenre, uint32_t AIdent,
                       TypeConvocationConseil& AArticle, bool AAnciensConseils) {
  // Tested before the cast, so that no value outside the enumeration reaches the article: an
  // unknown kind is reported and both kind and person keep their initial values.
  if (AGenre >= NbValeurs<TypeGenreParticipantConseil>()) {
    AContexte.AjouterErreur(MsgErreurLectureFlux, true);
    return;
  }
  const auto genre = static_cast<TypeGenreParticipantConseil>(AGenre);
  // Set before the person is looked up: an Ident that leads nowhere still leaves the kind on the
  // article.
  AArticle.GenreConvoque = genre;
  // For the other kinds the stored Ident is ignored, whatever it holds.
  if (!ConvoqueStocke(genre)) return;
  if (AAnciensConseils && genre == TypeGenreParticipantConseil::pcEleve) {
    // An old Ident numbers a row of the former council table, not a current pupil; looked up
    // directly, it could designate somebody else.
    AArticle.NumeroConvoque = NumeroEleveDIdentEleveConseilAvant1400(AContexte, AIdent);
    if (AArticle.NumeroConvoque == 0) AContexte.AjouterErreur(MsgEleveReferenceInexistant, true);
    return;
  }
  if (AAnciensConseils && genre == TypeGenreParticipantConseil::pcParentDEleve) {
    AArticle.NumeroConvoque = NumeroResponsableDIdentParentDEleveConseilAvant1400(AContexte, AIdent);
    if (AArticle.NumeroConvoque == 0) AContexte.AjouterErreur(MsgParentEleveReferenceInexistant, true);
    return;
  }
  AArticle.NumeroConvoque =
      ConvertirIdentEnNumero(stockage::TableVue(AContexte, stockage::TableDuGenre(AContexte, genre)), AIdent, true,
                             AContexte.Xi(), AContexte.Erreur, false, 0);
}

// Puts the table back on its current article when it goes out of scope, whatever happened.
class TCourantSauve {
 public:
  explicit TCourantSauve(TXiCourant& ATable) : FTable(ATable) { FTable.SauverCourant(); }
  ~TCourantSauve() { FTable.RestaurerCourant(); }
  // A copy would restore the current article a second time for a single save.
  TCourantSauve(const TCourantSauve&) = delete;
  TCourantSauve& operator=(const TCourantSauve&) = delete;

 private:
  TXiCourant& FTable;
};

}  // namespace

// --- convocations ---

void TReglesNetConvocationConseil::Convoque(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 5>& AOctets,
                                            TypeConvocationConseil& AArticle) {
  // The five bytes start at 8 in the 14-byte record: the kind at 8, the Ident at 9 to 12, just
  // before the obligatory flag at 13.
  ConvertirConvoque(AContexte, AOctets[0], stockage::LireValeur<uint32_t>(AOctets.data() + 1), AArticle, false);
}

void TReglesNetConvocationConseil::Convoque(stockage::TContexteCodec& AContexte, const TypeConvocationConseil& AArticle,
                                            std::array<uint8_t, 5>& AOctets) {
  AOctets[0] = static_cast<uint8_t>(AArticle.GenreConvoque);
  // A kind without a stored person writes 0, and its number is not converted, so it raises no
  // error.
  const uint32_t ident =
      ConvoqueStocke(AArticle.GenreConvoque)
          ? ConvertirNumeroEnIdent(stockage::TableDuGenre(AContexte, AArticle.GenreConvoque), AArticle.NumeroConvoque,
                                   true, AContexte.Xi(), AContexte.Erreur, false, 0)
          : 0;
  stockage::EcrireValeur<uint32_t>(AOctets.data() + 1, ident);
}

void TReglesNetConvocationConseil::Convoque1500(stockage::TContexteCodec& AContexte,
                                                const std::array<uint8_t, 8>& AOctets,
                                                TypeConvocationConseil& AArticle) {
  // In the aligned record the Ident starts at 8 + 4 = 12; the three bytes after the kind are
  // skipped.
  ConvertirConvoque(AContexte, AOctets[0], stockage::LireValeur<uint32_t>(AOctets.data() + 4), AArticle, false);
}

void TReglesNetConvocationConseil::Convoque140001(stockage::TContexteCodec& AContexte,
                                                  const std::array<uint8_t, 8>& AOctets,
                                                  TypeConvocationConseil& AArticle) {
  // Same bytes as the other 16-byte layout, but true sends pupils and parents through their
  // translators.
  ConvertirConvoque(AContexte, AOctets[0], stockage::LireValeur<uint32_t>(AOctets.data() + 4), AArticle, true);
}

// --- hindering courses ---

void TReglesNetCoursGenantSession::EstGenant(stockage::TContexteCodec& /*AContexte*/, const bool& AEstGenant,
                                             TypeCoursGenantSession& AArticle) {
  AArticle.Priorite = AEstGenant ? TypePrioriteCoursGenant::pcgObligatoire : TypePrioriteCoursGenant::pcgNonObligatoire;
}

// --- old parents ---

std::string MessageResponsableDejaDelegue(uint32_t ANumeroResponsable) {
  std::string texte = MsgResponsableDejaDelegue;
  // Relies on the constant holding "%d": without it, find gives npos and replace throws. Number 12
  // ends the message with "delegue 12".
  texte.replace(texte.find("%d"), 2, std::to_string(ANumeroResponsable));
  return texte;
}

void ConvertirParentDEleveConseilEnResponsable(TBaseXiDrv* ABase, TDictionnaireConvertisseurs* AConvertisseurs,
                                               const TypeParentDEleveConseil& AParent) {
  TXiResponsable* responsables = ABase ? ABase->FResponsable : nullptr;
  if (!responsables) return;
  // Taken before any access to the guardians, so the current article is restored on the early
  // returns and on the exception below as well.
  const TCourantSauve courant(*responsables);
  uint32_t numero = 0;
  if (AParent.NumeroResponsable != 0) {
    TypeResponsable r;
    // A parent naming a guardian the table does not hold is left untranslated; none is created in
    // its place.
    if (!responsables->TryGet(AParent.NumeroResponsable, r)) return;
    // Thrown outside the try below, so it reaches the caller before any translation is recorded. A
    // second parent naming the same guardian ends here too, the first having set the flag.
    if (r.EstDelegue) throw Exception(MessageResponsableDejaDelegue(AParent.NumeroResponsable));
    r.EstDelegue = true;
    responsables->ModifierCS(AParent.NumeroResponsable, r);
    numero = AParent.NumeroResponsable;
  } else {
    try {
      TypeResponsable r;
      // The initial values supply what an old parent does not hold, such as situation, profession
      // and numbers of children.
      responsables->InitialiserArticle(r);
      // "AA BB CC" gives the name "AA" and the first names "BB CC".
      ScinderNomEtPrenoms(static_cast<std::string>(AParent.Nom), r.Nom, r.Prenoms);
      TypeCoordonnees coordonnees;
      if (ABase->FCoordonnees) ABase->FCoordonnees->InitialiserArticle(coordonnees);
      // The service returns the new guardian's number in its last argument, numero, which decides
      // below whether the parent is translated.
      IPtr<IServiceResponsable> service;
      GetService(ABase->ListeProxies(), service);
      // The parent's own civility, which the guardian keeps.
      service->CreerAvecInfosCompletAuthDefaut(r.Nom, r.Prenoms, r.NumeroSituation, AParent.NumeroCivilite,
                                               r.EstExtrait, r.NumeroProfession, r.IdentSconet, true,
                                               r.DestinataireInfosGenerales, r.NbEnfantsACharge, r.NbEnfantsSecondDegre,
                                               r.NbEnfantsEtablissement, coordonnees, numero);
    } catch (...) {
      // Also discards a number received before the failure.
      numero = 0;  // no guardian: the parent is not translated
    }
  }
  // Covers a failed creation, and a number that the table does not know, before it is made
  // current.
  if (numero == 0 || !responsables->GetArticle(numero)) return;
  responsables->AccederParNumero(numero);
  // Translater gives 0 for an Ident not yet known, so the first translation of an Ident is kept.
  // The translator itself is added before the read, by FaireAvantLectureDonnee; without converters
  // the guardian is still made.
  if (AConvertisseurs && AConvertisseurs->Translater(NomTranslateurParentDEleveConseilAvant1400, AParent.Ident) == 0)
    AConvertisseurs->AjouterTranslation(NomTranslateurParentDEleveConseilAvant1400, AParent.Ident, numero);
}

// One line for each NV_STOCKAGE of the header.
NV_STOCKAGE_DEFINITIONS(ConseilDeClasse)
NV_STOCKAGE_DEFINITIONS(ConvocationConseil)
NV_STOCKAGE_DEFINITIONS(AutreParticipantConseil)
NV_STOCKAGE_DEFINITIONS(CoursGenantSession)
NV_STOCKAGE_DEFINITIONS(ParentDEleveConseil)

}  // namespace nv
