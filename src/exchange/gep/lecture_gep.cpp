// The catalogue of a GEP folder and its reading driver.
#include "exchange/gep/lecture_gep.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "app/application_commune.h"
#include "core/fichiers.h"
#include "core/heures.h"
#include "core/journaux_evenements.h"
#include "core/valeurs_session.h"

namespace nv {
namespace {
namespace lecture_gep_detail {

// True while a TLectureGEP lives; its constructor tests and sets it, its destructor clears it. A
// plain bool is enough because readings stay on the main thread.
bool GLectureEnCours = false;

// One bit per variant, so that a file can belong to several: VA | VB | VE is 1 + 2 + 16 = 19, and
// testing it against VD (8) gives 0.
enum Variante : uint8_t { VA = 1, VB = 2, VC = 4, VD = 8, VE = 16 };

// VerifierDate marks the files whose date takes part in the comparison of VerifierDatesFichiers;
// Variantes holds the bits of the variants that list the file.
struct TypeFichierCatalogue {
  const char* Nom;
  const char* Commentaire;
  bool VerifierDate;
  uint8_t Variantes;
};

// The files in creation order; variant D takes only "F_UAA.DBF" and the pupils' files from here.
constexpr TypeFichierCatalogue Fichiers[] = {
    {"F_UAA.DBF", "(Identité Etablissement)", false, VA | VB | VC | VD},
    {"F_UAM.DBF", "(Type Etablissement)", false, VA},
    {"X_CST.DBF", "(Constantes)", true, VA | VB},
    {"X_TMT.DBF", "(Liste des matières)", true, VA | VB | VE},
    {"F_TMT.DBF", "(Si matière ETP)", false, VA},
    {"X_ALT.DBF", "(Liste des alternances)", true, VA | VB},
    {"X_TMC.DBF", "(Liste des modalités)", true, VA | VB},
    {"X_IND.DBF", "(Liste des professeurs)", true, VA | VB | VC | VE},
    {"F_TSA.DBF", "(AHE)", false, VA | VC},
    {"F_TGR.DBF", "(grades)", false, VA | VC},
    {"F_TMO.DBF", "(modalités de service)", false, VA | VC},
    {"F_TMA.DBF", "(modalités d'affectation)", false, VA | VC},
    {"F_TFC.DBF", "(fonctions)", false, VA | VC},
    {"F_SAF.DBF", "(natures de support)", false, VA | VC},
    {"F_OCC.DBF", "(supports)", false, VA | VC},
    {"F_ECH.DBF", "(grades)", false, VA | VC},
    {"F_NTE.DBF", "(inspection)", false, VA | VC},
    {"F_MSE.DBF", "(modalites de service)", false, VA | VC},
    {"F_WIND.DBF", "(liens avec professeur)", false, VA | VC},
    {"F_WVSD.DBF", "(AHE-E)", false, VA | VC},
    {"F_AFF.DBF", "(modalites d'affectation)", false, VA | VC},
    {"F_AGT.DBF", "(grades)", false, VA | VC},
    {"X_DIV.DBF", "(Liste des classes)", true, VA | VB | VE},
    {"X_GRO.DBF", "(Liste des groupes)", true, VA | VB | VE},
    {"X_GPD.DBF", "(Liens groupes/classes)", true, VA | VB | VE},
    {"X_TIH.DBF", "(Liste des indemnités P.P.)", true, VA | VB},
    {"X_MEF.DBF", "(Liste des MEF)", true, VA | VB},
    {"X_DAF.DBF", "(Liens MEF/classe)", true, VA | VB},
    {"X_PRG.DBF", "(Liens MEF/matière)", true, VA | VB},
    {"F_PRG.DBF", "(Durée service, min, max et dédoublée)", false, VA},
    {"F_TCDP.DBF", "(Lieux)", false, VA | VD},
    {"F_TABN.DBF", "(Régime)", false, VA | VD},
    {"F_ERE.DBF", "(Responsables des élèves)", false, VA | VD},
    {"F_ELE.DBF", "(Liste des élèves)", false, VA | VD},
    {"F_EAG.DBF", "(Liens Groupes/Elève)", false, VA | VD},
    {"X_SAL.DBF", "(Liste des salles)", true, VA | VB | VE},
    {"X_MEN.DBF", "(Liste des services)", true, VA | VB | VE},
    {"F_MEN.DBF", "(Discipline des services)", false, VA | VB},
    {"F_TDI.DBF", "(Libellé discipline)", false, VA},
    {"F_CAL.DBF", "(Calendrier)", false, VA},
};

// Variant D's lists, named with the prefix the caller chose and read by the readers of the X files.
constexpr TypeFichierCatalogue FichiersPrefixes[] = {
    {"TMT.DBF", "(Liste des matières)", true, VD},    {"DIV.DBF", "(Liste des classes)", true, VD},
    {"MEF.DBF", "(Liste des MEF)", true, VD},         {"DAF.DBF", "(Liens MEF/classe)", true, VD},
    {"PRG.DBF", "(Liens MEF/matière)", true, VD},     {"GRO.DBF", "(Liste des groupes)", true, VD},
    {"GPD.DBF", "(Liens groupes/classes)", true, VD},
};

// A father and its children in link order: '?' before an optional child, '%' for variant D's prefix.
struct TypeLiens {
  // Pere is a datum, not a file, and a child is either a file or another datum. The links must
  // form no cycle, because the catalogue is walked recursively through them.
  const char* Pere;
  std::initializer_list<const char*> Fils;
};

// The only mandatory child is "X_IND.DBF"; the details that follow it are read after it, in this
// order.
const char* const Professeurs[] = {"X_IND.DBF",  "?F_TSA.DBF",  "?F_TGR.DBF",  "?F_TMO.DBF", "?F_TMA.DBF",
                                   "?F_TFC.DBF", "?F_SAF.DBF",  "?F_OCC.DBF",  "?F_ECH.DBF", "?F_NTE.DBF",
                                   "?F_MSE.DBF", "?F_WIND.DBF", "?F_WVSD.DBF", "?F_AFF.DBF", "?F_AGT.DBF"};

// The order of Donnees is the order of reading, since the driver follows creation order. A datum
// must therefore stand after those it depends on: "Liens groupe/classe" lists its own file before
// "Groupes" and "Classes", and finds both already read only because they come earlier in Donnees.
struct TypeVarianteCatalogue {
  std::initializer_list<const char*> Donnees;
  std::initializer_list<TypeLiens> Liens;
};

// "Professeurs" of A and C take the list above; "Constantes" and "X_CST.DBF" go for the set 64.
const TypeVarianteCatalogue VarianteA = {
    {"Etablissement",
     "Constantes",
     "Matières",
     "Alternances",
     "Modalités",
     "Professeurs",
     "Classes",
     "Groupes",
     "Liens groupe/classe",
     "Indemnités P.P.",
     "MEF",
     "Liens MEF/classe",
     "Liens MEF/matière",
     "Responsables",
     "Elèves",
     "Liens Groupes/Elève",
     "Salles",
     "Services",
     "Libellés disciplines",
     "Calendrier"},
    {{"Constantes", {"X_CST.DBF"}},
     {"Matières", {"X_TMT.DBF", "?F_TMT.DBF"}},
     {"Alternances", {"X_ALT.DBF"}},
     {"Modalités", {"X_TMC.DBF"}},
     {"Professeurs", {}},
     {"Classes", {"X_DIV.DBF", "?Professeurs"}},
     {"Groupes", {"X_GRO.DBF"}},
     {"Liens groupe/classe", {"X_GPD.DBF", "Groupes", "Classes"}},
     {"Indemnités P.P.", {"X_TIH.DBF"}},
     {"MEF", {"X_MEF.DBF", "?Indemnités P.P."}},
     {"Liens MEF/classe", {"X_DAF.DBF", "MEF", "Classes"}},
     {"Liens MEF/matière", {"X_PRG.DBF", "?F_PRG.DBF", "MEF", "Matières"}},
     // The pupils have no link to "MEF" here, where variant D has one: the national files name a pupil's
     // MEF through his class.
     {"Elèves", {"?F_TCDP.DBF", "?F_TABN.DBF", "?Classes", "?Matières", "?Responsables", "F_ELE.DBF"}},
     {"Liens Groupes/Elève", {"F_EAG.DBF", "Groupes", "Elèves"}},
     {"Responsables", {"F_ERE.DBF"}},
     {"Salles", {"X_SAL.DBF"}},
     {"Services", {"X_MEN.DBF", "?F_MEN.DBF", "Matières", "?Modalités", "Professeurs", "Classes", "Groupes"}},
     {"Libellés disciplines", {"?F_TDI.DBF"}},
     {"Etablissement", {"F_UAA.DBF", "F_UAM.DBF"}},
     {"Calendrier", {"?F_CAL.DBF"}}}};

// Unlike variant A, "F_MEN.DBF" is mandatory for the services here, and no child is optional.
const TypeVarianteCatalogue VarianteB = {
    {"Etablissement", "Constantes", "Matières", "Alternances", "Modalités", "Professeurs", "Classes", "Groupes",
     "Liens groupe/classe", "Indemnités P.P.", "MEF", "Liens MEF/classe", "Liens MEF/matière", "Salles", "Services"},
    {{"Etablissement", {"F_UAA.DBF"}},
     {"Constantes", {"X_CST.DBF"}},
     {"Matières", {"X_TMT.DBF"}},
     {"Alternances", {"X_ALT.DBF"}},
     {"Modalités", {"X_TMC.DBF"}},
     {"Professeurs", {"X_IND.DBF"}},
     {"Classes", {"X_DIV.DBF"}},
     {"Groupes", {"X_GRO.DBF"}},
     {"Liens groupe/classe", {"X_GPD.DBF", "Groupes", "Classes"}},
     {"Indemnités P.P.", {"X_TIH.DBF"}},
     {"MEF", {"X_MEF.DBF"}},
     {"Liens MEF/classe", {"X_DAF.DBF", "MEF", "Classes"}},
     {"Liens MEF/matière", {"X_PRG.DBF", "MEF", "Matières"}},
     {"Salles", {"X_SAL.DBF"}},
     {"Services", {"X_MEN.DBF", "F_MEN.DBF", "Matières", "Professeurs", "Classes", "Groupes"}}}};

// The empty child list of "Professeurs" is the mark that makes DecrireFichiersGEP put the
// Professeurs array in its place.
const TypeVarianteCatalogue VarianteC = {{"Etablissement", "Professeurs"},
                                         {{"Etablissement", {"F_UAA.DBF"}}, {"Professeurs", {}}}};

// "Responsables" stands before "Elèves", and within "Elèves" the file "F_ELE.DBF" comes last, so
// the pupils are read once what they refer to has been.
const TypeVarianteCatalogue VarianteD = {
    {"Etablissement", "Matières", "Classes", "MEF", "Liens MEF/classe", "Liens MEF/matière", "Groupes",
     "Liens groupe/classe", "Responsables", "Elèves", "Liens Groupes/Elève"},
    {{"Etablissement", {"F_UAA.DBF"}},
     {"Matières", {"%TMT.DBF"}},
     {"Classes", {"%DIV.DBF"}},
     {"MEF", {"%MEF.DBF"}},
     {"Liens MEF/classe", {"%DAF.DBF", "MEF", "Classes"}},
     {"Liens MEF/matière", {"%PRG.DBF", "MEF", "Matières"}},
     {"Groupes", {"%GRO.DBF"}},
     {"Liens groupe/classe", {"%GPD.DBF", "Groupes", "Classes"}},
     {"Elèves", {"?F_TCDP.DBF", "?F_TABN.DBF", "?Classes", "?Matières", "?MEF", "?Responsables", "F_ELE.DBF"}},
     {"Liens Groupes/Elève", {"F_EAG.DBF", "Groupes", "Elèves"}},
     {"Responsables", {"F_ERE.DBF"}}}};

// The variant of the PROSEC mode; it has no "Etablissement" datum and each of its links is
// mandatory.
const TypeVarianteCatalogue VarianteE = {
    {"Matières", "Professeurs", "Classes", "Groupes", "Liens groupe/classe", "Salles", "Services"},
    {{"Matières", {"X_TMT.DBF"}},
     {"Professeurs", {"X_IND.DBF"}},
     {"Classes", {"X_DIV.DBF"}},
     {"Groupes", {"X_GRO.DBF"}},
     {"Liens groupe/classe", {"X_GPD.DBF", "Groupes", "Classes"}},
     {"Salles", {"X_SAL.DBF"}},
     {"Services", {"X_MEN.DBF", "Matières", "Professeurs", "Classes", "Groupes"}}}};

// The names must match the spelling of the variants exactly, accents included:
// AjouterFichierOuDonnee relies on this to leave the pupils' data inactive outside the pupils'
// modes.
bool EstDonneeEleves(const std::string& ANom) {
  return ANom == "Elèves" || ANom == "Responsables" || ANom == "Liens Groupes/Elève";
}

bool EstTraitementEleves(uint16_t AModes) {
  return (AModes & (TGImporterEleves | TGMiseAJourEleves | TGSynchroEleves)) != 0;
}

// Only ASCII letters are folded; the bytes of an accented letter must match exactly.
char Minuscule(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

bool EgauxSansCasse(const std::string& A, const std::string& B) {
  return A.size() == B.size() &&
         std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) { return Minuscule(X) == Minuscule(Y); });
}

// The file in the folder itself: the exact spelling, else the first entry equal ignoring case.
std::string FichierDuDossier(const std::filesystem::path& ADossier, const std::string& ANom) {
  // The error code keeps a missing or unreadable folder from raising: the iterator is then at its
  // end and the answer is empty. When several entries differ only by case, the one kept depends on
  // the order in which the system lists them.
  std::error_code erreur;
  const std::filesystem::path exact = ADossier / ANom;
  if (std::filesystem::is_regular_file(exact, erreur)) return exact.string();
  for (std::filesystem::directory_iterator it(ADossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
    if (EgauxSansCasse(it->path().filename().string(), ANom) && it->is_regular_file(erreur)) return it->path().string();
  }
  return {};
}

}  // namespace lecture_gep_detail
}  // namespace

namespace lec = lecture_gep_detail;

// Keeps the counter at the highest number met after a leading letter, so that generated numbers
// can start beyond those of the files. With the counter at 7, "A12" raises it to 12, then "B5"
// leaves it at 12. An empty code, or one that starts with a digit, is ignored.
void ActualiserNumeroServiceGEPAGenerer(const std::string& ACode, IActionsLectureGEP& AActions) {
  const char premier = ACode.empty() ? '\0' : ACode.front();
  if (!((premier >= 'A' && premier <= 'Z') || (premier >= 'a' && premier <= 'z'))) return;
  const char* debut = ACode.data() + 1;
  const char* fin = ACode.data() + ACode.size();
  uint32_t numero = 0;
  const auto [arret, erreur] = std::from_chars(debut, fin, numero);
  // The whole rest of the code must be digits that fit in 32 bits: "A" alone, "A12B" and
  // "A99999999999" each raise EConvertError, which ends a reading in progress.
  if (debut == fin || erreur != std::errc() || arret != fin)
    throw EConvertError("'" + ACode.substr(1) + "' n'est pas une valeur entière correcte");
  if (numero > AActions.NumeroServiceGEPAGenerer()) AActions.ModifierNumeroServiceGEPAGenerer(numero);
}

// Reads the RNE from the first record only: when that record is marked deleted or its field is
// empty, the answer is false and no other record is tried.
bool LireRNEFichierUAA(const std::string& ADossier, std::string& ARNE) {
  ARNE.clear();
  std::string chemin;
  if (!ADossier.empty()) {
    std::filesystem::path dossier = std::filesystem::path(ADossier).lexically_normal();
    // A trailing separator leaves a path without a file name: "/data/gep/" must become
    // "/data/gep", otherwise its parent_path would be the folder itself and not "/data". The
    // parent is searched first, then the folder.
    if (!dossier.has_filename() && dossier.has_parent_path()) dossier = dossier.parent_path();
    chemin = TrouverFichierDansDossierGEP(dossier.parent_path().string(), "F_UAA.DBF");
    if (chemin.empty()) chemin = TrouverFichierDansDossierGEP(dossier.string(), "F_UAA.DBF");
  }
  if (chemin.empty()) return false;
  try {
    IPtr<TFichierDBase> fichier;
    if (!OuvrirFichierDBase(chemin, fichier)) return false;
    TStream* flux = fichier->Flux();
    // An empty file has no record to read, and ARNE stays empty.
    if (flux && fichier->Entete().NombreArticles > 0) {
      flux->SetPosition(fichier->Entete().OffsetArticles);
      fichier->SetNumeroArticle(1);
      // The first byte of a dBase record is its deletion mark; a value from DBArticleSupprime
      // upwards passes the record over.
      if (fichier->LireArticleDB() && static_cast<uint8_t>(fichier->Article()[0]) < DBArticleSupprime)
        LireChaineDBase(*fichier, "UAARNE", ARNE, true);
    }
  } catch (const EDBError& e) {
    // A database fault is shown to the operator and turned into a plain false; ARNE is emptied
    // again because the field may have been partly read.
    AfficherMessageOperateur(std::string(), e.Message(), TypeMessageOperateur::Erreur);
    ARNE.clear();
    return false;
  }
  return !ARNE.empty();
}

void EcrireCheminBaseGEP(const std::string& ARNE, const std::string& AChemin) {
  if (!ARNE.empty()) EcrireValeurSession("ExportBaseGEP " + ARNE, AChemin);
}

// The establishment's own folder goes first; without an RNE, or when nothing is remembered for it,
// the last folder read, kept by TLectureDossierGEP::Lire under "Base GEP", is given.
std::string LireCheminBaseGEP(const std::string& ARNE) {
  std::string chemin = ARNE.empty() ? std::string() : LireValeurSession("ExportBaseGEP " + ARNE);
  return chemin.empty() ? LireValeurSession("Base GEP") : chemin;
}

std::string TrouverFichierDansDossierGEP(const std::string& ADossier, const std::string& ANom) {
  return ADossier.empty() ? std::string() : lec::FichierDuDossier(ADossier, ANom);
}

// Searches the folder, then each folder above it, and the nearest match wins: from
// "/data/gep/2024" it tries that folder, "/data/gep", "/data" and "/". A file lying higher up thus
// counts as found for the catalogue.
std::string TrouverFichierGEP(const std::string& ADossier, const std::string& ANom) {
  if (ADossier.empty()) return {};
  std::filesystem::path dossier = std::filesystem::path(ADossier).lexically_normal();
  if (!dossier.has_filename() && dossier.has_parent_path()) dossier = dossier.parent_path();
  for (;;) {
    std::string trouve = lec::FichierDuDossier(dossier, ANom);
    if (!trouve.empty()) return trouve;
    std::filesystem::path parent = dossier.parent_path();
    // The root is its own parent, and a relative path ends on an empty one; without both tests the
    // loop would not stop.
    if (parent.empty() || parent == dossier) return {};
    dossier = std::move(parent);
  }
}

TLectureGEP::TLectureGEP(uint16_t AModesTraitementGEP, TypeModeImportExport AModeImportGEP)
    : ModesTraitementGEP(AModesTraitementGEP), ModeImportGEP(AModeImportGEP) {
  // The test comes before the flag is set: when it throws, the destructor does not run, and the
  // flag of the living reading stays up.
  if (lec::GLectureEnCours) throw EExceptionLectureGEP(MsgLectureGEPEnCours);
  lec::GLectureEnCours = true;
}

TLectureGEP::~TLectureGEP() { lec::GLectureEnCours = false; }

// A file that is catalogued but was not found is inactive and answers false, as does a name the
// catalogue does not hold.
bool TLectureGEP::FichierTrouve(const std::string& ANomFichier) {
  TXiFichierOuDonnee& fichiers = FCatalogue.Fichiers();
  for (uint32_t n : fichiers.NumerosArticles()) {
    const StructFichierOuDonnee* f = fichiers.Contenu(n);
    if (f && f->EstFichier && f->Actif && lec::EgauxSansCasse(f->NomFichierOuDonnee, ANomFichier)) return true;
  }
  return false;
}

// A second reader for the same name replaces the first. The catalogue copies the reader, so a
// change made after DecrireFichiersGEP has no effect until the next description.
void TLectureGEP::DefinirLecteur(const std::string& ANomFichier, TypeActionDBase ALecteur) {
  FLecteurs[ANomFichier] = std::move(ALecteur);
}

// Adds to ANombreTrouves without resetting it, so the caller supplies the starting value.
void TLectureGEP::AjouterFichierOuDonnee(const std::string& ANom, const std::string& ACommentaire,
                                         int32_t& ANombreTrouves, const std::string& ADossier,
                                         const TypeActionDBase& AConversion, bool AVerifierDate, bool AEstFichier) {
  StructFichierOuDonnee& f = FCatalogue.FichierCourant();
  // The current article is a buffer used again for each entry; clearing it keeps the date or path
  // of the previous one from passing into this one.
  f = StructFichierOuDonnee{};
  f.EstFichier = AEstFichier;
  f.NomFichierOuDonnee = ANom;
  f.Conversion = AConversion;
  if (AEstFichier) {
    const std::string trouve = TrouverFichierGEP(ADossier, ANom);
    f.Actif = !trouve.empty();
    // A missing file keeps the path where it was expected in the folder, but stays inactive and is
    // not read.
    f.NomComplet = f.Actif ? trouve : (std::filesystem::path(ADossier) / ANom).string();
    f.VerifierDate = AVerifierDate;
    f.Commentaire = ACommentaire;
    if (f.Actif) {
      f.DateFichier = TFile::CreationTime(f.NomComplet);
      ++ANombreTrouves;
    }
  } else {
    // Outside the pupils' modes the three pupils' data are catalogued but inactive, so the driver
    // passes them over.
    f.Actif = !lec::EstDonneeEleves(ANom) || lec::EstTraitementEleves(ModesTraitementGEP);
  }
  FCatalogue.Fichiers().CreerArticleCourant();
}

// Both ends must already be in the catalogue, as they are looked up by name. When either is absent
// the link is dropped without a word, so files and data have to be added before the links.
void TLectureGEP::AjouterLiaison(bool AObligatoire, const std::string& APere, const std::string& AFils) {
  if (!AObligatoire && !AvecLiensFacultatifs) return;
  TXiFichierOuDonnee& fichiers = FCatalogue.Fichiers();
  TIndexXi* noms = fichiers.IndexParNumero(1);
  auto numero = [&](const std::string& ANom) -> uint32_t {
    if (ANom.empty()) return 0;
    // The name is written into the current article, which serves as the search key, so whatever
    // that article held is lost.
    fichiers.ArticleCourant().NomFichierOuDonnee = ANom;
    fichiers.ChercherCourant(noms);
    return fichiers.Resultat() == 1 ? fichiers.NumArticleCourant() : 0;
  };
  const uint32_t pere = numero(APere);
  if (!pere) return;
  const uint32_t fils = numero(AFils);
  if (!fils) return;
  FCatalogue.LiaisonCourante() = StructLiaison{AObligatoire, pere, fils};
  FCatalogue.Liaisons().CreerArticleCourant();
}

// Builds the catalogue afresh: data first, then files, then links, and last the removal of data
// left without children. The answer is false only when no mode is set; files not found do not
// change it.
bool TLectureGEP::DecrireFichiersGEP(const std::string& ADossier, bool ALireFichiersX, int32_t& ANombreTrouves) {
  if (ModesTraitementGEP == 0) return false;
  FCatalogue.CreerTableFichiersOuDonnees();
  FCatalogue.CreerTableLiaisons();
  FDossier = ADossier;
  const uint16_t m = ModesTraitementGEP;
  const bool gep = ModeImportGEP == TypeModeImportExport::ImportGEP;
  const bool sansConstantes = m == TGImporterBaseGEPSupplementaire;
  const std::string prefixe = ALireFichiersX ? "X_" : "F_";
  auto lecteur = [&](const std::string& ANom) -> TypeActionDBase {
    auto it = FLecteurs.find(ANom);
    if (it != FLecteurs.end() && it->second) return it->second;
    // A file without a reader gets one that answers false, so its records are gone through without
    // effect.
    return [](TFichierDBase&) { return false; };
  };
  auto ajouterVariante = [&](const lec::TypeVarianteCatalogue& AVariante, uint8_t ABit) {
    for (const char* donnee : AVariante.Donnees) {
      if (sansConstantes && std::string_view(donnee) == "Constantes") continue;
      AjouterFichierOuDonnee(donnee, {}, ANombreTrouves, ADossier, {}, false, false);
    }
    for (const lec::TypeFichierCatalogue& f : lec::Fichiers) {
      if (!(f.Variantes & ABit)) continue;
      if (sansConstantes && std::string_view(f.Nom) == "X_CST.DBF") continue;
      // The prefixed lists are placed just before "F_TCDP.DBF", the first of the pupils' files,
      // after "F_UAA.DBF".
      if (ABit == lec::VD && std::string_view(f.Nom) == "F_TCDP.DBF") {
        for (const lec::TypeFichierCatalogue& p : lec::FichiersPrefixes) {
          AjouterFichierOuDonnee(prefixe + p.Nom, p.Commentaire, ANombreTrouves, ADossier,
                                 lecteur(std::string("X_") + p.Nom), true, true);
        }
      }
      AjouterFichierOuDonnee(f.Nom, f.Commentaire, ANombreTrouves, ADossier, lecteur(f.Nom), f.VerifierDate, true);
    }
    for (const lec::TypeLiens& liens : AVariante.Liens) {
      if (std::string_view(liens.Pere) == "Professeurs" && liens.Fils.size() == 0) {
        for (const char* fils : lec::Professeurs) {
          const bool obligatoire = fils[0] != '?';
          AjouterLiaison(obligatoire, liens.Pere, obligatoire ? fils : fils + 1);
        }
        continue;
      }
      for (const char* fils : liens.Fils) {
        const bool obligatoire = fils[0] != '?';
        std::string nom = obligatoire ? fils : fils + 1;
        // The '?' has been taken off by now, so '%' is first: "%TMT.DBF" becomes "X_TMT.DBF" or
        // "F_TMT.DBF", the name under which the file was added above.
        if (nom[0] == '%') nom = prefixe + nom.substr(1);
        AjouterLiaison(obligatoire, liens.Pere, nom);
      }
    }
  };
  // Variants A, D and E ask for one bit among several, whereas B and C require the mode to be
  // exactly theirs.
  if (gep && (m & (TGConstruireBasePROECO | TGConstruireBase | TGImporterBaseGEPSupplementaire)))
    ajouterVariante(lec::VarianteA, lec::VA);
  if (gep && m == TGEtablirCorrespondances) ajouterVariante(lec::VarianteB, lec::VB);
  if (gep && m == TGImporterVSEnseignants) ajouterVariante(lec::VarianteC, lec::VC);
  if (gep && lec::EstTraitementEleves(m)) ajouterVariante(lec::VarianteD, lec::VD);
  if (ModeImportGEP == TypeModeImportExport::ImportPROSEC &&
      (m & (TGConstruireBasePROECO | TGEtablirCorrespondances | TGConstruireBase)))
    ajouterVariante(lec::VarianteE, lec::VE);
  SupprimerDonneesSansFichier();
  return true;
}

// A datum loses its last child when, for example, AvecLiensFacultatifs is false: "Calendrier" has
// only an optional file, so it goes. The links from its fathers are destroyed first, since they
// hold the number of the article about to disappear.
void TLectureGEP::SupprimerDonneesSansFichier() {
  FCatalogue.ParcourirFichiersOuDonnees([&] {
    if (!FCatalogue.FichierCourant().EstFichier && FCatalogue.NombreFichiersFils() == 0) {
      FCatalogue.ParcourirPeres([&] {
        FCatalogue.Liaisons().DetruireArticleCourant();
        return false;
      });
      FCatalogue.Fichiers().DetruireArticleCourant();
    }
    return false;
  });
}

// Works on the current entry and goes down the mandatory links: without "X_GRO.DBF", "Groupes"
// lacks a file, and so does "Liens groupe/classe". An optional child is not examined, and an
// inactive entry counts as missing.
bool TLectureGEP::ManqueFichierObligatoire() {
  const StructFichierOuDonnee& f = FCatalogue.FichierCourant();
  if (!f.Actif) return true;
  if (f.EstFichier) return false;
  return FCatalogue.ParcourirFils(
      [&] { return FCatalogue.LiaisonCourante().Obligatoire && ManqueFichierObligatoire(); });
}

bool TLectureGEP::EstLieObligatoirement() {
  // The links whose father it is, then those whose child it is.
  if (FCatalogue.ParcourirFils([&] { return FCatalogue.LiaisonCourante().Obligatoire; })) return true;
  return FCatalogue.ParcourirPeres([&] { return FCatalogue.LiaisonCourante().Obligatoire; });
}

// Appends the children's article numbers to the two lists without emptying them. On a file it
// lists nothing and answers whether that file is inactive.
bool TLectureGEP::ListerFichiersDeDonneeCourante() {
  if (FCatalogue.FichierCourant().EstFichier) return !FCatalogue.FichierCourant().Actif;
  FCatalogue.ParcourirFils([&] {
    (FCatalogue.LiaisonCourante().Obligatoire ? FichiersObligatoiresDeDonnee : FichiersFacultatifsDeDonnee)
        .push_back(FCatalogue.Fichiers().NumArticleCourant());
    return false;
  });
  return false;
}

int32_t TLectureGEP::NombreDonnees() {
  int32_t nombre = 0;
  FCatalogue.ParcourirFichiersOuDonnees([&] {
    if (!FCatalogue.FichierCourant().EstFichier) ++nombre;
    return false;
  });
  return nombre;
}

// Counts 20 per row, with mandatory and optional children side by side: an unfolded datum with 3
// mandatory children and 1 optional takes 60, a folded or unknown one 20. The current article is
// saved and restored so that a walk in progress is not disturbed.
int32_t TLectureGEP::HauteurLigneDonnee(uint32_t ADonnee) {
  TXiFichierOuDonnee& fichiers = FCatalogue.Fichiers();
  fichiers.SauverCourant();
  int32_t hauteur = 20;
  if (fichiers.AccederParNumero(ADonnee) && fichiers.ArticleCourant().EstDeploye) {
    int32_t obligatoires = 0;
    int32_t facultatifs = 0;
    FCatalogue.ParcourirFils([&] {
      ++(FCatalogue.LiaisonCourante().Obligatoire ? obligatoires : facultatifs);
      return false;
    });
    hauteur = 20 * std::max(obligatoires, facultatifs);
  }
  fichiers.RestaurerCourant();
  return hauteur;
}

// A file counts only if it was found, is marked for the check, has a date and has no inactive
// datum among its fathers. Callers read the current file straight afterwards, so the walk over the
// fathers must leave it in place.
bool TLectureGEP::CompteDansLaDate() {
  const StructFichierOuDonnee& f = FCatalogue.FichierCourant();
  if (!f.EstFichier || !f.Actif || !f.VerifierDate || f.DateFichier <= 0) return false;
  return !FCatalogue.ParcourirPeres([&] {
    const StructFichierOuDonnee& pere = FCatalogue.FichierCourant();
    return !pere.EstFichier && !pere.Actif;
  });
}

bool TLectureGEP::VerifierDatesFichiers(bool ADemander, const std::string& ADetail, uint32_t AEtablissementBase,
                                        IActionsLectureGEP& AActions) {
  TDateTime reference = 0;
  // Each date is compared with the first one met, not with the others: gaps of +10 and -10 pass,
  // although those two files are 20 apart. The walk stops at the first gap above 15.
  const bool ecart = FCatalogue.ParcourirFichiersOuDonnees([&] {
    if (!CompteDansLaDate()) return false;
    const TDateTime date = FCatalogue.FichierCourant().DateFichier;
    if (reference == 0) reference = date;
    return std::abs(TCustomTime::DifferenceDateTime(date, reference)) > 15;
  });
  // The question is put only when there is a gap and ADemander is true; otherwise the work goes on
  // without it.
  const bool poursuivre =
      !(ecart && ADemander) || AActions.ConfirmerPoursuite(MsgPoursuivreMiseEnCorrespondance, ADetail);
  if (poursuivre) {
    // Reset to 0 first, so that the loop below ends on the latest date of these files and not on
    // an older stored one. After a refusal the stored date is untouched.
    AActions.ModifierDateFichiersSconet(AEtablissementBase, 0);
    FCatalogue.ParcourirFichiersOuDonnees([&] {
      if (!CompteDansLaDate()) return false;
      const TDateTime date = FCatalogue.FichierCourant().DateFichier;
      const TDateTime actuelle = AActions.DateFichiersSconet(AEtablissementBase);
      if (actuelle == 0 || actuelle < date) AActions.ModifierDateFichiersSconet(AEtablissementBase, date);
      return false;
    });
  }
  return poursuivre;
}

// Reads the children of the current entry in link order, going down into data. AFaits, kept sorted
// for the binary search, holds the entries already done, so "Classes", shared by several data, is
// read once.
void TLectureGEP::LireFichiersDeDonnee(std::vector<uint32_t>& AFaits) {
  FCatalogue.ParcourirFils([&] {
    const uint32_t numero = FCatalogue.Fichiers().NumArticleCourant();
    if (std::binary_search(AFaits.begin(), AFaits.end(), numero)) return false;
    // A copy, because reading and recursion move the current article while the name, path and
    // reader are still needed.
    const StructFichierOuDonnee f = FCatalogue.FichierCourant();
    if (f.EstFichier) {
      if (!f.Actif) return false;
      const std::string origine = f.NomFichierOuDonnee + " <- " + f.NomComplet;
      // Noted before the reading, so a file whose reading fails is still listed, as the last one.
      FOrigines.push_back(origine);
      FFichiersLus.push_back(f.NomFichierOuDonnee);
      if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
        journaux->AjouterEvenement("GEP", PrioriteInformations, "Lecture d'un fichier GEP", origine, 1);
      TraiterFichierDBase(f.NomComplet, f.Conversion);
    } else {
      // A nested datum that lacks a mandatory file is passed over whole and not marked as done.
      if (ManqueFichierObligatoire()) return false;
      LireFichiersDeDonnee(AFaits);
    }
    // The position is sought after the recursion, which may have inserted entries of its own.
    AFaits.insert(std::upper_bound(AFaits.begin(), AFaits.end(), numero), numero);
    return false;
  });
}

// Exceptions raised while the files are read do not reach the caller: they show only through
// AbandonLectureGEP, to be tested after the call.
void TLectureGEP::LireFichiersGEP(uint32_t AEtablissementBase, IActionsLectureGEP& AActions) {
  const uint16_t m = ModesTraitementGEP;
  EtablissementBase = AEtablissementBase;
  FOrigines.clear();
  FFichiersLus.clear();
  if (m & (TGEtablirCorrespondances | TGConstruireBase | TGImporterBaseGEPSupplementaire)) {
    const std::string detail =
        "Tous les fichiers " + AActions.NomProduit() + " n'ont pas la même date ou la même heure !";
    // Building or supplementing a base never asks about dates; only the matching of data does, and
    // a refusal returns before the GEP tables are emptied.
    const bool demander = !(m & (TGConstruireBase | TGImporterBaseGEPSupplementaire));
    if (!VerifierDatesFichiers(demander, detail, AEtablissementBase, AActions) && demander) {
      AbandonLectureGEP = true;
      return;
    }
  }
  const uint16_t lecture = TGConstruireBasePROECO | TGEtablirCorrespondances | TGConstruireBase | TGImporterEleves |
                           TGMiseAJourEleves | TGSynchroEleves;
  if (m & (lecture | TGImporterBaseGEPSupplementaire)) AActions.ViderTablesGEP(m);
  try {
    // The per-reading state and the version are set before the first file, because the readers
    // consult them.
    AActions.ModifierNumeroServiceGEPAGenerer(0);
    DonneesMEFLues = false;
    DisciplineCreeeDepuisF_MEN = false;
    AActions.DeterminerVersionImportGEP(FDossier);
    VersionImportGEP = AActions.VersionImportGEP();
    CalendrierGEPLu = false;
    std::vector<uint32_t> faits;
    TXiFichierOuDonnee& fichiers = FCatalogue.Fichiers();
    TIndexXi* creation = fichiers.IndexParNumero(0);
    for (bool present = fichiers.AccederAuPremier(creation); present; present = fichiers.Avancer(creation)) {
      // File entries pass here too, but have no children: a file is read only through a datum
      // linked to it.
      if (!fichiers.ArticleCourant().Actif) continue;
      // Raised before the children of "MEF" are read, so their readers already see it true, and it
      // then stays true for the data that follow.
      DonneesMEFLues = DonneesMEFLues || fichiers.ArticleCourant().NomFichierOuDonnee == "MEF";
      LireFichiersDeDonnee(faits);
    }
  } catch (...) {
    AbandonLectureGEP = true;
    // A half-read set of tables is emptied again, except when the only mode is
    // TGImporterBaseGEPSupplementaire, which is not in this mask.
    if (m & lecture) AActions.ViderTablesGEP(TGConstruireBasePROECO);
  }
}

}  // namespace nv
