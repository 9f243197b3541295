// Storage of the countries, the calendar periods, the reasons for leaving and the folder objects: the
// codecs made from the declarations, the origins of the older articles, the whole-year period and the
// predefined and example folder objects.
#include "storage/shared/net_table_drv_pays.h"

#include <string_view>

#include "core/chaines.h"
#include "core/domaine.h"
#include "core/textes_traduits.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_dossiers.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

namespace {

using OPC = TypeOrigineCreationPeriodeCalendrier;
using OOD = TypeOrigineCreationObjetDossier;
using GCD = TypeGenreCategorieDossier;

// Equality by the locale's rules without regard to case, so "trimestre 1" equals "Trimestre 1".
// Nothing is trimmed here: the folder object lookup trims its label beforehand, while the period
// lookup passes it as it is.
bool MemeLibellePays(std::string_view A, std::string_view B) {
  return ComparerChainesSelonLocale(A, B, TypeComparaisonLocale::IgnorerCasse) == 0;
}

// The resource strings of the internship objects.
const TChaineRessource& GEnvoiCourrier = DeclarerChaineRessource("StockageDrv_Pays", "EnvoiCourrier", "Envoi courrier");
// This string and the three below name example objects, whereas GEnvoiCourrier names the
// predefined one. Their French defaults also appear among the CD_Stage rows of
// OrigineCreationObjetDossierDeLibelle, which is how an older record with such a label gets its
// origin back; a default changed here should keep its former text there.
const TChaineRessource& GEnvoiFax = DeclarerChaineRessource("StockageDrv_Pays", "EnvoiFax", "Envoi fax");
const TChaineRessource& GVisiteEntreprise =
    DeclarerChaineRessource("StockageDrv_Pays", "VisiteEntreprise", "Visite entreprise");
const TChaineRessource& GAppelTelephonique =
    DeclarerChaineRessource("StockageDrv_Pays", "AppelTelephonique", "Appel téléphonique");
const TChaineRessource& GAutres = DeclarerChaineRessource("StockageDrv_Pays", "Autres", "Autres");

// An ordinal stored on four bytes: its low byte, refused when the enumeration has no such value.
template <class E>
E EnumerationDOrdinal(stockage::TContexteCodec& AContexte, uint32_t AOrdinal) {
  // The three upper bytes take no part in the check: 0x00000102 is read as 2.
  const auto octet = static_cast<uint8_t>(AOrdinal & 0xFF);
  // Tested before the cast, so that no value outside the enumeration is ever built. The bound
  // supposes ordinals that run from 0 without gaps: with 5 values, 4 passes and 5 is refused.
  if (octet >= NbValeurs<E>()) {
    AContexte.AjouterErreur(MsgErreurLectureFlux, true);
    // The callers store this result without looking at the error, so after a refusal the field
    // holds the value of ordinal 0.
    return E{};
  }
  return static_cast<E>(octet);
}

}  // namespace

// Older records have no origin, so it is deduced from the label, by trying the whole year, the
// three terms, the two half-years and then the weekly names. The country matters only for the
// terms and half-years: "Quadrimestre 1" gives OCPC_Expl_Semestriel for ITALIE but
// OCPC_Utilisateur elsewhere. A label that matches nothing, an empty one included, is taken as the
// user's own.
TypeOrigineCreationPeriodeCalendrier OrigineCreationPeriodeCalendrierDeLibelle(const std::string& ALibelle,
                                                                               TypePaysDistribution APays) {
  // Each country must fill all three terms and both half-years. An omitted name would be a null
  // pointer, which the loops below would turn into a string_view, and that is undefined.
  struct TNoms {
    const char* Trimestres[3];
    const char* Semestres[2];
  };
  static constexpr TNoms italie{{"Trimestre 1", "Trimestre 2", "Trimestre 3"}, {"Quadrimestre 1", "Quadrimestre 2"}};
  static constexpr TNoms paysBas{{"Trimester 1", "Trimester 2", "Trimester 3"}, {"Semestre 1", "Semestre 2"}};
  static constexpr TNoms angleterre{{"Term 1", "Term 2", "Term 3"}, {"Semester 1", "Semester 2"}};
  static constexpr TNoms autres{{"Trimestre 1", "Trimestre 2", "Trimestre 3"}, {"Semestre 1", "Semestre 2"}};
  // A country without names of its own takes those of autres. The reference points to a static
  // table, so nothing is copied.
  const TNoms& noms = APays == ITALIE ? italie : APays == PAYSBAS ? paysBas : APays == ANGLETERRE ? angleterre : autres;
  // Tested against the same constant that TrouverOuCreerAnneeComplete gives to a new period,
  // whatever the country.
  if (MemeLibellePays(ALibelle, LibelleAnneeComplete)) return OPC::OCPC_Pre_AnneeComplete;
  for (const char* nom : noms.Trimestres)
    if (MemeLibellePays(ALibelle, nom)) return OPC::OCPC_Expl_Trimestriel;
  for (const char* nom : noms.Semestres)
    if (MemeLibellePays(ALibelle, nom)) return OPC::OCPC_Expl_Semestriel;
  // Case is ignored here too, so "f" also counts as weekly.
  if (MemeLibellePays(ALibelle, "F")) return OPC::OCPC_Expl_Hebdo;
  // Exact text comparison with the plain decimal form: "7" is weekly, while "07", "7 " and "53"
  // fall through to the user's origin.
  for (uint32_t semaine = 1; semaine <= 52; ++semaine)
    if (ALibelle == std::to_string(semaine)) return OPC::OCPC_Expl_Hebdo;
  return OPC::OCPC_Utilisateur;
}

// Gives an older object its origin from its category and label together, by a search through a
// fixed table where the first matching row wins. With CD_Sante, " accident " gives
// OCOD_Expl_Sante_Accident; with CD_Social the same text matches no row and stays
// OCOD_Utilisateur.
TypeOrigineCreationObjetDossier OrigineCreationObjetDossierDeLibelle(TypeGenreCategorieDossier AGenre,
                                                                     const std::string& ALibelle) {
  // The labels are the French texts and are not translated, so an object stored under a translated
  // label is treated as the user's. Two labels, "Courrier envoyé" and "Envoi courrier", lead to
  // the same predefined origin.
  static constexpr struct {
    GCD Genre;
    const char* Libelle;
    OOD Origine;
  } noms[] = {
      {GCD::CD_Comportement, "Violence physique", OOD::OCOD_Expl_Comportement_ViolencePhysique},
      {GCD::CD_Comportement, "Insulte", OOD::OCOD_Expl_Comportement_Insulte},
      {GCD::CD_Comportement, "Dégradation", OOD::OCOD_Expl_Comportement_Degradation},
      {GCD::CD_Comportement, "Incivisme", OOD::OCOD_Expl_Comportement_Incivisme},
      {GCD::CD_Comportement, "Dissipation", OOD::OCOD_Expl_Comportement_Dissipation},
      {GCD::CD_Sante, "Accident", OOD::OCOD_Expl_Sante_Accident},
      {GCD::CD_Sante, "Longue maladie", OOD::OCOD_Expl_Sante_Maladie},
      {GCD::CD_Sante, "Hospitalisation", OOD::OCOD_Expl_Sante_Hospitalisation},
      {GCD::CD_Social, "Accident d'un parent", OOD::OCOD_Expl_Social_AccidentParent},
      {GCD::CD_Social, "Décès dans la fratrie", OOD::OCOD_Expl_Social_DecesFratrie},
      {GCD::CD_Social, "Décès d'un parent", OOD::OCOD_Expl_Social_DecesPArent},
      {GCD::CD_Social, "Déménagement", OOD::OCOD_Expl_Social_Demenagement},
      {GCD::CD_Social, "Divorce/Séparation", OOD::OCOD_Expl_Social_Divorce},
      {GCD::CD_Social, "Maladie d'un parent", OOD::OCOD_Expl_Social_MaladieParent},
      {GCD::CD_Stage, "Courrier envoyé", OOD::OCOD_Pre_Stage_EnvoieCourrier},
      {GCD::CD_Stage, "Envoi courrier", OOD::OCOD_Pre_Stage_EnvoieCourrier},
      {GCD::CD_Stage, "Envoi fax", OOD::OCOD_Expl_Stage_EnvoiFax},
      {GCD::CD_Stage, "Visite entreprise", OOD::OCOD_Expl_Stage_VisiteEntreprise},
      {GCD::CD_Stage, "Appel téléphonique", OOD::OCOD_Expl_Stage_AppelTel},
      {GCD::CD_Stage, "Autres", OOD::OCOD_Expl_Stage_Autres},
  };
  // Trimming serves the comparison only; LibelleAncien stores the label with its spaces.
  const std::string_view libelle = Rogner(ALibelle);
  for (const auto& n : noms)
    if (n.Genre == AGenre && MemeLibellePays(libelle, n.Libelle)) return n.Origine;
  return OOD::OCOD_Utilisateur;
}

// Used for the layouts that carry only the root label: it fills both the label and the origin,
// which the record does not give.
void TReglesNetPeriodeCalendrier::RacineAncienne(stockage::TContexteCodec&, const std::string& ARacine,
                                                 TypePeriodeCalendrier& AArticle) {
  AArticle.LibelleRacine = TypeChaineCourte25(ARacine);
  // The label is read back from the short string, not taken from ARacine, so that the origin
  // agrees with the text the article really keeps. The names compared are those of the current
  // country, which is not read from the record.
  AArticle.OrigineCreation = OrigineCreationPeriodeCalendrierDeLibelle(static_cast<std::string>(AArticle.LibelleRacine),
                                                                       PaysDistributionCourant());
}

// Reading direction: the record holds four bytes where the article holds an enumeration. An
// unknown ordinal adds an error to the context and leaves the origin at its zero value.
void TReglesNetObjetDossier::Origine(stockage::TContexteCodec& AContexte, const uint32_t& AOrdinal,
                                     TypeObjetDossier& AArticle) {
  AArticle.OrigineCreation = EnumerationDOrdinal<OOD>(AContexte, AOrdinal);
}
// Writing direction, told apart from the reading one by which argument is const. No check is
// needed, since the value comes from the article; the widened ordinal has its upper bytes at zero
// as long as it fits in one byte, which the reader relies on.
void TReglesNetObjetDossier::Origine(stockage::TContexteCodec&, const TypeObjetDossier& AArticle, uint32_t& AOrdinal) {
  AOrdinal = static_cast<uint32_t>(AArticle.OrigineCreation);
}
// Same check as for the origin, with the bound of the category enumeration. In an older record the
// label rule depends on the value set here.
void TReglesNetObjetDossier::Genre(stockage::TContexteCodec& AContexte, const uint32_t& AOrdinal,
                                   TypeObjetDossier& AArticle) {
  AArticle.GenreCategorieDossier = EnumerationDOrdinal<GCD>(AContexte, AOrdinal);
}
void TReglesNetObjetDossier::Genre(stockage::TContexteCodec&, const TypeObjetDossier& AArticle, uint32_t& AOrdinal) {
  AOrdinal = static_cast<uint32_t>(AArticle.GenreCategorieDossier);
}
// The category must already be in the article when this runs, because the origin is searched
// within that category. If the label were handled first, "Insulte" would be looked up under
// whatever category the article held before, and could end as OCOD_Utilisateur.
void TReglesNetObjetDossier::LibelleAncien(stockage::TContexteCodec&, const std::string& ALibelle,
                                           TypeObjetDossier& AArticle) {
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = OrigineCreationObjetDossierDeLibelle(AArticle.GenreCategorieDossier, ALibelle);
}

// The period is recognised by its origin and not by its label, so it is still found after a
// renaming. The result is 0 when the table is not attached, or when a search alone finds nothing.
uint32_t TGestionnaireArticlesInitiauxPeriodeCalendrier::TrouverOuCreerAnneeComplete(bool AChercherSeulement) {
  TXiPeriodeCalendrier* periodes = FBaseXiDrv->FPeriodeCalendrier;
  if (!periodes) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "PERIODECALENDRIER (Année complète)";
  // The closures hold references to this method's locals, so the row must be used before the
  // method returns, as it is by the call at the end.
  ligne.ParOrigine = [&] {
    return periodes->NumeroArticleDOrigineCreationSaufUtilisateur(OPC::OCPC_Pre_AnneeComplete);
  };
  // The service is fetched inside the closure, so a pass that only searches or that finds the
  // period does not ask for it.
  ligne.Creer = [&] {
    IPtr<IServicePeriodeCalendrier> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    // The domain covers the whole range, converted to its weekly form before it is handed over.
    service->Creer(OPC::OCPC_Pre_AnneeComplete, LibelleAnneeComplete,
                   TypeDomaine::DomainePlein().EnDomaineHebdomadaire(), 0, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// The number is recorded in both modes, so the table gets 0 when the period is missing and only a
// search was asked for.
void TGestionnaireArticlesInitiauxPeriodeCalendrier::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiPeriodeCalendrier* periodes = FBaseXiDrv->FPeriodeCalendrier;
  if (!periodes) return;
  periodes->_Affecter_NumeroAnneeComplete(TrouverOuCreerAnneeComplete(AChercherSeulement));
}

// Looks in two steps: first by origin, which survives a change of label, then by category and
// label through TrouverOuCreer, which creates the object if it may. ARenommer concerns only an
// object found by origin. The colour and the mandatory flag serve only at creation; an existing
// object keeps its own.
uint32_t TGestionnaireArticlesInitiauxObjetDossier::TrouverOuCreerObjetDossier(
    bool AChercherSeulement, TypeOrigineCreationObjetDossier AOrigine, TypeGenreCategorieDossier AGenre,
    const std::string& ALibelle, bool AObligatoire, TColor ACouleur, bool ARenommer) {
  TXiObjetDossier* objets = FBaseXiDrv->FObjetDossier;
  if (!objets) return 0;
  const auto service = [&] {
    IPtr<IServiceObjetDossier> s;
    GetService(FBaseXiDrv->ListeProxies(), s);
    return s;
  };
  // The article saved with the row's label and category; its origin and the rest stay as stored.
  const auto renommer = [&](uint32_t ANumero) {
    // Starts from the stored article because Modifier is given a whole one: a blank model would
    // lose the colour, the mandatory flag and the origin.
    TypeObjetDossier article = objets->Get(ANumero);
    article.Libelle = ALibelle;
    article.GenreCategorieDossier = AGenre;
    service()->Modifier(ANumero, article);
  };
  TLignePredefinie ligne;
  ligne.Nom = "OBJETDOSSIER (" + ALibelle + ")";
  // Both the category and the label are needed, since the same label may stand under another
  // category.
  ligne.ParLibelle = [&] { return objets->NumeroArticleDeGenreCategorieDossierEtLibelle(AGenre, ALibelle); };
  ligne.MarquerOrigine = renommer;
  ligne.Creer = [&] {
    TypeObjetDossier modele;
    // Must come before the assignments below, which replace the defaults it sets.
    objets->InitialiserArticle(modele);
    modele.OrigineCreation = AOrigine;
    modele.GenreCategorieDossier = AGenre;
    modele.Libelle = ALibelle;
    modele.DossierObligatoire = AObligatoire;
    modele.Couleur = ACouleur;
    uint32_t numero = 0;
    service()->Creer(modele, numero);
    return numero;
  };
  // A nonzero number means found. The row prepared above is then left unused, except for its name.
  if (const uint32_t numero = objets->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine)) {
    // A search alone must change nothing, so the renaming is skipped even when it is asked for.
    if (ARenommer && !AChercherSeulement) {
      // A second row whose lookup simply returns the number already known, so that TrouverOuCreer
      // takes its "found" path and runs the renaming. Creer can stay unset because the number is
      // nonzero in this branch.
      TLignePredefinie renommage;
      renommage.Nom = ligne.Nom;
      renommage.ParLibelle = [numero] { return numero; };
      renommage.MarquerOrigine = renommer;
      TrouverOuCreer(renommage, false);
    }
    return numero;
  }
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// Keeps the number of the predefined internship object in the table, 0 included when a search
// finds none. Its label is the translated resource string, and FRenommerEnvoiCourrier decides
// whether an object already found by origin is given that label again.
void TGestionnaireArticlesInitiauxObjetDossier::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiObjetDossier* objets = FBaseXiDrv->FObjetDossier;
  if (!objets) return;
  objets->SetNumeroEnvoiCourrierStage(TrouverOuCreerObjetDossier(AChercherSeulement, OOD::OCOD_Pre_Stage_EnvoieCourrier,
                                                                 GCD::CD_Stage, ChargerChaineRessource(GEnvoiCourrier),
                                                                 false, 0x00808000, FRenommerEnvoiCourrier));
}

// Examples are added only to a table that started empty, so that examples the user has deleted do
// not come back while other objects remain. The count is the caller's figure and is not read again
// here, so an object created in the meantime does not change the decision.
void TGestionnaireArticlesInitiauxObjetDossier::GererArticlesExemples(uint32_t ANombreArticlesInitiaux) {
  if (!FBaseXiDrv->FObjetDossier || ANombreArticlesInitiaux != 0) return;
  // The translated text of a key; the French one while no dictionary knows the key.
  const auto cle = [](const char* ACle, const char* AFrancais) {
    // An empty result is how an unknown key shows itself, so a label never ends up blank for lack
    // of a translation.
    std::string texte = TexteTraduit(ACle);
    return texte.empty() ? std::string(AFrancais) : texte;
  };
  // Built at each call and not static, because the labels depend on the translations loaded at
  // that moment. The internship rows take their text from resource strings, the others from
  // dictionary keys. The predefined mail object is absent: GererArticlesPreExistants handles it.
  const struct {
    OOD Origine;
    std::string Libelle;
    GCD Genre;
    bool Obligatoire;
    TColor Couleur;
  } exemples[] = {
      {OOD::OCOD_Expl_Social_AccidentParent, cle("TbxObjetDossierAccident", "Accident d'un parent"), GCD::CD_Social,
       false, 0x00FFFFFF},
      {OOD::OCOD_Expl_Social_DecesFratrie, cle("TbxObjetDossierDecesFratrie", "Décès dans la fratrie"), GCD::CD_Social,
       false, 0x00FFFFFF},
      {OOD::OCOD_Expl_Social_DecesPArent, cle("TbxObjetDossierDecesPArent", "Décès d'un parent"), GCD::CD_Social, false,
       0x00FFFFFF},
      {OOD::OCOD_Expl_Social_Demenagement, cle("TbxObjetDossierDemenagement", "Déménagement"), GCD::CD_Social, false,
       0x00FFFFFF},
      {OOD::OCOD_Expl_Social_Divorce, cle("TbxObjetDossierDivorce", "Divorce/Séparation"), GCD::CD_Social, false,
       0x00FFFFFF},
      {OOD::OCOD_Expl_Social_MaladieParent, cle("TbxObjetDossierMaladie", "Maladie d'un parent"), GCD::CD_Social, false,
       0x00FFFFFF},
      {OOD::OCOD_Expl_Sante_Accident, cle("TbxObjetDossierAccidentSante", "Accident"), GCD::CD_Sante, false,
       0x00FFFFFF},
      {OOD::OCOD_Expl_Sante_Maladie, cle("TbxObjetDossierMaladieSante", "Longue maladie"), GCD::CD_Sante, false,
       0x00FFFFFF},
      {OOD::OCOD_Expl_Sante_Hospitalisation, cle("TbxObjetDossierHospitalisation", "Hospitalisation"), GCD::CD_Sante,
       false, 0x00FFFFFF},
      {OOD::OCOD_Expl_Comportement_ViolencePhysique, cle("TbxObjetDossierViolencePhy", "Violence physique"),
       GCD::CD_Comportement, true, 0x000000FF},
      {OOD::OCOD_Expl_Comportement_Insulte, cle("TbxObjetDossierInsulte", "Insulte"), GCD::CD_Comportement, true,
       0x00FF0000},
      {OOD::OCOD_Expl_Comportement_Degradation, cle("TbxObjetDossierDegradation", "Dégradation"), GCD::CD_Comportement,
       true, 0x0000FFFF},
      {OOD::OCOD_Expl_Comportement_Incivisme, cle("TbxObjetDossierIncivisme", "Incivisme"), GCD::CD_Comportement, false,
       0x00008000},
      {OOD::OCOD_Expl_Comportement_Dissipation, cle("TbxObjetDossierDissipation", "Dissipation"), GCD::CD_Comportement,
       false, 0x00808000},
      {OOD::OCOD_Expl_Stage_EnvoiFax, ChargerChaineRessource(GEnvoiFax), GCD::CD_Stage, false, 0x00808000},
      {OOD::OCOD_Expl_Stage_VisiteEntreprise, ChargerChaineRessource(GVisiteEntreprise), GCD::CD_Stage, false,
       0x00808000},
      {OOD::OCOD_Expl_Stage_AppelTel, ChargerChaineRessource(GAppelTelephonique), GCD::CD_Stage, false, 0x00808000},
      {OOD::OCOD_Expl_Stage_Autres, ChargerChaineRessource(GAutres), GCD::CD_Stage, false, 0x00808000},
  };
  // Creation is allowed and renaming is not, so an example whose origin is already present is left
  // as it stands and no second one is made.
  for (const auto& e : exemples)
    TrouverOuCreerObjetDossier(false, e.Origine, e.Genre, e.Libelle, e.Obligatoire, e.Couleur, false);
}

// One line for each of the four tables stored here. They stand outside the unnamed namespace,
// whose helpers are private to this source.
NV_STOCKAGE_DEFINITIONS(Pays)
NV_STOCKAGE_DEFINITIONS(PeriodeCalendrier)
NV_STOCKAGE_DEFINITIONS(MotifDeSortie)
NV_STOCKAGE_DEFINITIONS(ObjetDossier)

}  // namespace nv
